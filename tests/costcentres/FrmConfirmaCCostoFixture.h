#pragma once
// The confirmation window over a test database: cost centres A1, B2, C3 and the heading T0;
// PROPIA with its own 33,33/33,33/33,34 asking no confirmation, TABLA distributed by table 0001
// (A1 60, B2 40, no confirmation) whatever its own rows say, UNEG split by business unit from its
// first row, UNEG2 whose flag is on a later row only, SOLOUSA marked as using cost centres
// without any, CONFIRMA whose own split asks for confirmation.

#include "CCostoFixture.h"

#include "costcentres/FrmConfirmaCCosto.h"

#include "data/Session.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace cctest {

inline const QString kCentros = QStringLiteral(
    "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION, TITULO) VALUES ('A1', 'Mostrador', 0)\n"
    "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION, TITULO) VALUES ('B2', 'Taller', NULL)\n"
    "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION, TITULO) VALUES ('C3', 'Oficina', 0)\n"
    "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION, TITULO) VALUES ('T0', 'Comercial', 1)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST, USACCOSTOS) VALUES ('PROPIA', 'Ventas propias', NULL, 1)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST, USACCOSTOS) VALUES ('TABLA', 'Ventas por tabla', '0001', 1)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST, USACCOSTOS) VALUES ('UNEG', 'Por unidad', NULL, 1)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST, USACCOSTOS) VALUES ('UNEG2', 'Unidad tarde', NULL, 1)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST, USACCOSTOS) VALUES ('SOLOUSA', 'Sin centros', NULL, 1)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST, USACCOSTOS) VALUES ('NADA', 'Nada', NULL, 0)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CC_DIST, USACCOSTOS) VALUES ('CONFIRMA', 'Confirma', NULL, 1)\n"
    "INSERT INTO MA_CUENTAS_CCDIST (CODIGO, NOMBRE, CONCEPTO, CCOSTO, PORCENTAJE, PIDECONFIRMACION) VALUES ('0001', 'Ventas', 'Mostrador y taller', 'A1', 60, 1)\n"
    "INSERT INTO MA_CUENTAS_CCDIST (CODIGO, NOMBRE, CONCEPTO, CCOSTO, PORCENTAJE, PIDECONFIRMACION) VALUES ('0001', 'Ventas', 'Mostrador y taller', 'B2', 40, 1)\n"
    "INSERT INTO MA_CUENTAS_CCDIST (CODIGO, NOMBRE, CONCEPTO, CCOSTO, PORCENTAJE, PIDECONFIRMACION) VALUES ('0002', 'Oficina', 'Todo', 'C3', 100, 0)\n"
    "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, PIDECONFIRMACION, VARIABLEPORUD) VALUES ('PROPIA', 'A1', 33.33, 1, 0)\n"
    "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, PIDECONFIRMACION, VARIABLEPORUD) VALUES ('PROPIA', 'B2', 33.33, 1, 0)\n"
    "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, PIDECONFIRMACION, VARIABLEPORUD) VALUES ('PROPIA', 'C3', 33.34, 1, 0)\n"
    "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, PIDECONFIRMACION, VARIABLEPORUD) VALUES ('TABLA', 'C3', 100, 0, 0)\n"
    "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, PIDECONFIRMACION, VARIABLEPORUD) VALUES ('UNEG', 'A1', 100, 1, 1)\n"
    "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, PIDECONFIRMACION, VARIABLEPORUD) VALUES ('UNEG2', 'A1', 100, 1, 0)\n"
    "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, PIDECONFIRMACION, VARIABLEPORUD) VALUES ('UNEG2', 'B2', 0, 1, 1)\n"
    "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, PIDECONFIRMACION, VARIABLEPORUD) VALUES ('CONFIRMA', 'A1', 50, 0, 0)\n"
    "INSERT INTO MA_CUENTASCCOSTO (CODIGO, CCOSTO, PORCENTAJE, PIDECONFIRMACION, VARIABLEPORUD) VALUES ('CONFIRMA', 'B2', 50, 0, 0)\n"
    "INSERT INTO MA_CUENTASCCOSTO_UNEG (CODIGO, UNEGOCIO, CCOSTO, PORCENTAJE) VALUES ('UNEG', '   1', 'C3', 100)\n"
    "INSERT INTO MA_CUENTASCCOSTO_UNEG (CODIGO, UNEGOCIO, CCOSTO, PORCENTAJE) VALUES ('UNEG2', '   1', 'C3', 100)\n");

struct Dialogo : Base {
  explicit Dialogo(const QString& mas = QString()) : Base(kCentros + mas) {
    data::Session::current().UnegocioSesion = QStringLiteral("1");
    f = std::make_unique<costcentres::FrmConfirmaCCosto>();
  }
  // Loads the account's line of `importe`.
  bool carga(const char* cuenta, double importe) {
    QString c = QLatin1String(cuenta), dist, actual;
    return f->CargarCcostos(c, rt::Money::fromDouble(importe), dist, actual);
  }
  QString celda(int r, int c) const { return f->FgCCosto.TextMatrix(r, c); }
  // Column `c` of every data row.
  QStringList columna(int c) const {
    QStringList r;
    for (int i = 1; i < f->FgCCosto.Rows(); ++i) r << celda(i, c);
    return r;
  }
  void muestra() {
    f->show();
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f.get(), 1000);
  }
  std::unique_ptr<costcentres::FrmConfirmaCCosto> f;
};

}  // namespace cctest
