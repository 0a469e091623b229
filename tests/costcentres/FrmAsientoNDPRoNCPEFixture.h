#pragma once
// The pending-differences window over a test database: the supplier P1 (Proveedor Uno S.A.),
// the goods-difference account 1160 and the VAT account 1150 of the settings, a heading TIT, a
// means of payment CAJA, GASTO with the optional code G1, RESERV kept for the group JEFES (the
// operator DEMO is in VENTAS); the "NCPE" numbering X from 1 with its journal C1; the period 7
// of 2026; the purchase motive DEV for "NCPE" and OTRO for invoices only. Amounts with two
// decimals.

#include "CCostoFixture.h"

#include "costcentres/FrmAsientoNDPRoNCPE.h"

#include "common/Formato.h"
#include "data/Session.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace cctest {

inline const QString kPendientes = QStringLiteral(
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA) VALUES ('P1', 'Proveedor Uno', 'Proveedor Uno S.A.', 'PR')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo) VALUES ('1160', 'Diferencias de mercaderia', 0)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo) VALUES ('1150', 'IVA Credito Fiscal', 0)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo) VALUES ('TIT', 'Activo', 1)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago, Titulo) VALUES ('CAJA', 'Caja', 'EF', 0)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, Titulo) VALUES ('GASTO', 'Gastos varios', 'G1', 0)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, Titulo) VALUES ('RESERV', 'Reservada', 0)\n"
    "INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('RESERV', 'JEFES')\n"
    "INSERT INTO TA_USUARIOS (NOMBRE, GRUPO) VALUES ('DEMO', 'VENTAS')\n"
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, Externo, Modificanumeracion, X_SUC_DEFAULT, "
    "X_ULTIMO_NRO, X_NRO_DESDE, X_NRO_HASTA) VALUES ('NCPE', 1, 'NC Pendiente', 'COMPRAS', 'X', 'NO', 'NO', 1, 0, 1, 99999999)\n"
    "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('C1', 'Compras')\n"
    "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NCPE', 'C1')\n"
    "INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA]) VALUES (7, '2026-01-01T00:00:00', '2026-12-31T00:00:00')\n"
    "INSERT INTO Ta_CuentasIVA (CFI_IVARI) VALUES ('1150')\n"
    "INSERT INTO V_TA_MOTIVOCPRA (IDMOTIVOCPRA, Descripcion, HABILITADOPARA) VALUES ('DEV ', 'Devolucion', 'NCPE')\n"
    "INSERT INTO V_TA_MOTIVOCPRA (IDMOTIVOCPRA, Descripcion, HABILITADOPARA) VALUES ('OTRO', 'Otro', 'FC')\n"
    "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('CONTABLE', 'CuentaDifMercaderia', '1160')\n"
    "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('CONTABLE', 'CuentaDifMercaderiaIVA', '1150')\n");

struct Pendientes : Base {
  explicit Pendientes(const QString& mas = QString()) : Base(kPendientes + mas) {
    data::Session& s = data::Session::current();
    s.UsuarioLogeado = QStringLiteral("DEMO");
    s.UnegocioSesion = QStringLiteral("   1");
    s.IdCaja = QStringLiteral("1");
    decimales_ = common::formatoSettings().CantidadDecimales;
    common::formatoSettings().CantidadDecimales = QStringLiteral("2");
    f = std::make_unique<costcentres::FrmAsientoNDPRoNCPE>();
    f->TasaIVA = QStringLiteral("21");
    f->FechaFac = QStringLiteral("15/06/2026");
    f->UnegFac = QStringLiteral("'   1'");
  }
  ~Pendientes() {
    f.reset();
    common::formatoSettings().CantidadDecimales = decimales_;
  }
  // The supplier return of a net 100 (credit note side unless `ndpr`).
  void prepara(bool ndpr = false, double neto = 100) {
    f->GenerarNDPRoNCPE(ndpr, rt::Money::fromDouble(neto), rt::Money(), QStringLiteral("P1"),
                        QStringLiteral("Por Devolucion Remito: 0001 00000007R Proveedor Uno"));
    f->Tc_O = QStringLiteral("RM");
    f->Cpte_O = QStringLiteral("000100000007R");
  }
  QLineEdit& campo(const char* dataField) const { return *f->Campo(QLatin1String(dataField)); }
  QString texto(const char* dataField) const { return campo(dataField).text(); }
  // Leaving a box, as the focus moving on does.
  void sale(const char* dataField = "CONCEPTO") { f->Balancea(campo(dataField)); }
  // A character typed into a box through its key-press handling; the code left (0: refused).
  int teclea(const char* dataField, QChar c) {
    int k = c.unicode();
    f->txtFields_KeyPress(campo(dataField), k);
    return k;
  }
  bool grabarActivo() const { return f->Interruptor(costcentres::InterruptorBarra::PermiteGrabar); }

  std::unique_ptr<costcentres::FrmAsientoNDPRoNCPE> f;

 private:
  QString decimales_;
};

}  // namespace cctest
