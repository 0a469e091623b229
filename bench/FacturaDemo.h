#pragma once
// The demo database of a save benchmark and a cash invoice to C0001 typed on the loaded form.

#include "BaseDemo.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <utility>

namespace benchdemo {

// A line cell given as the operator types it into the cell editor; false when it is refused.
inline bool celda(voucher::FrmMvVentas& f, int fila, int columna, const QString& texto) {
  f.MSFlexGrid2.setRow(fila);
  f.MSFlexGrid2.setCol(columna);
  f.mCmnCptes.TextPropiedades(*f.txtEdit2, columna);
  f.txtEdit2->setText(texto);
  return f.validacion().CampoValida(*f.txtEdit2);
}

// The demo database in `carpeta` with the A series past its stored invoices, as the main
// connection of a fresh session of the operator DEMO, and the form loaded on it with an "FC" in
// cash to C0001 of `lineas` lines (1001 and 1002 by turns). False when the load or a box refused.
inline bool abreFacturaContado(const QTemporaryDir& carpeta, ui::DialogService& dialogos,
                               std::unique_ptr<voucher::FrmMvVentas>& form, int lineas) {
  qputenv("VENTAS_HOME", carpeta.path().toUtf8());
  qputenv("VENTAS_TMP", carpeta.path().toUtf8());
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") +
                         QDir(carpeta.path()).filePath(QStringLiteral("demo.db")) + QLatin1Char(';');
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaDemo(c);
    long n = 0;
    c.Execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"), &n);
    // The demo's printed A invoice holds 10 lines.
    c.Execute(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CANTLINEAS = 1000 WHERE TC = 'FC' AND LETRA = 'A'"), &n);
    // Both articles in stock for every line: a voucher's lines of an article taking it below
    // zero ask for an authorisation the save does not give.
    c.Execute(QStringLiteral("UPDATE STK_SALDOS_UNIDADES SET STOCK = 100000 WHERE IDARTICULO IN ('                     1001', "
                             "'                     1002')"),
              &n);
    c.Close();
  }
  ui::installDialogService(&dialogos);
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(cadena);
  base.gConnString = cadena;
  base.gServidor = QStringLiteral("SQLITE");
  base.gOpenFlag = true;
  base.gUsuario = QStringLiteral("DEMO");
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().UnegocioSesion = QStringLiteral("   1");
  form = std::make_unique<voucher::FrmMvVentas>();
  voucher::FrmMvVentas& f = *form;
  f.estado.pLlamadaInterna = true;
  bool cargado = f.arranque().Form_Load().iniciado();
  f.tipos().DetalleOn(true);
  f.SSTab1->setCurrentIndex(1);
  f.estado.PermiteModificarPrecio = true;
  for (auto [g, cols] : {std::pair{&f.MSFlexGrid1, 24}, {&f.MSFlexGrid2, 117}, {&f.MSFlexGrid3, 7}}) {
    g->setFixedCols(0);
    g->setCols(cols);
    g->setRows(2);
    g->setColWidth(-1, 600);
    g->setRow(1);
    g->setCol(0);
  }
  f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  f.CampoCabecera(QStringLiteral("Fecha"))->setText(QStringLiteral("15/03/2024"));
  QLineEdit& cuenta = *f.CampoCabecera(QStringLiteral("CUENTA"));
  cuenta.setText(QStringLiteral("C0001"));
  cargado = cargado && f.validacion().CampoValida(cuenta);
  // Opened by the operator (a form that opens this one never sells in cash), a cash sale.
  f.estado.pLlamadaInterna = false;
  QLineEdit& condicion = *f.CampoCabecera(QStringLiteral("IDCOND_CPRA_VTA"));
  condicion.setText(QStringLiteral("1"));
  cargado = cargado && f.validacion().CampoValida(condicion);
  f.MSFlexGrid2.setRows(lineas + 1);
  for (int r = 1; r <= lineas && cargado; ++r) {
    cargado = celda(f, r, common::ColArticulo::IdArticulo, r % 2 ? QStringLiteral("1001") : QStringLiteral("1002"));
    if (!cargado) std::fprintf(stderr, "line %d refused\n", r);
  }
  return cargado;
}

// The form, the session and the dialog service let go, in that order.
inline void cierra(std::unique_ptr<voucher::FrmMvVentas>& form) {
  form.reset();
  data::Session::reset();
  ui::installDialogService(nullptr);
}

}  // namespace benchdemo
