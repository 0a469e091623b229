#pragma once
// Helpers of the voucher form's widget tests.

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace vouchertest {

// The grids laid out as the voucher's line record has them (the layout's own routine fills
// more), every column 600 twips wide.
inline void disponeGrillas(voucher::FrmMvVentas& f, int lineas = 1) {
  struct {
    ui::FlexGrid* g;
    int cols;
  } grillas[] = {{&f.MSFlexGrid1, 24}, {&f.MSFlexGrid2, 117}, {&f.MSFlexGrid3, 7}};
  for (auto& x : grillas) {
    x.g->setFixedCols(0);
    x.g->setCols(x.cols);
    x.g->setRows(lineas + 1);
    x.g->setColWidth(-1, 600);
    x.g->setRow(1);
    x.g->setCol(0);
  }
}

// The form loaded and open for entry on the article tab, as an operator gets it, with the
// price editable (test operators have no rights row) and the grids laid out. False when the
// load failed.
inline bool abreParaEntrada(voucher::FrmMvVentas& f) {
  f.estado.pLlamadaInterna = true;
  const bool cargado = f.arranque().Form_Load().iniciado();
  f.tipos().DetalleOn(true);  // the load leaves the voucher closed
  f.SSTab1->setCurrentIndex(1);
  f.estado.PermiteModificarPrecio = true;
  disponeGrillas(f);
  return cargado;
}

// The form shown as the active window, so that keys and focus behave as on a desktop.
inline bool muestraActivo(voucher::FrmMvVentas& f) {
  f.show();
  f.activateWindow();
  return QTest::qWaitForWindowActive(&f);
}

// A cell of the article grid typed as the operator does: the editor over the cell, the text, and
// the cell's rule. The rule's answer.
inline bool entraEnGrilla(voucher::FrmMvVentas& f, int fila, int columna, const QString& texto) {
  ui::FlexGrid& g = f.MSFlexGrid2;
  if (g.Rows() <= fila) g.setRows(fila + 1);
  g.setRow(fila);
  g.setCol(columna);
  f.mCmnCptes.TextPropiedades(*f.txtEdit2, columna);
  f.txtEdit2->setText(texto);
  return f.validacion().CampoValida(*f.txtEdit2);
}

// An "FC" of letter A on the demo's price list 1 and warehouse 1 to a registered customer's VAT
// condition, dated `fecha`, typed by the demo's operator. False when the type is not listed.
inline bool cabeceraFacturaDemo(voucher::FrmMvVentas& f, const char* fecha) {
  const int fc = f.tipos().ObtieneIndexTC(QStringLiteral("FC"));
  if (fc < 0) return false;
  f.CmbTC->setCurrentIndex(fc);
  for (const auto& [campo, valor] : {std::pair{"CONDICIONIVA", "1"}, {"CLASEPR", "1"}, {"IDLISTA", "1"}, {"fecha", fecha},
                                     {"IdDeposito", "   1"}, {"LETRA", "A"}})
    f.CampoCabecera(QLatin1String(campo))->setText(QLatin1String(valor));
  f.estado.MonedaCpte = QStringLiteral("1");
  data::gDB().gUsuario = QStringLiteral("DEMO");
  f.ChkUltimosDiez->setCheckState(Qt::Unchecked);
  return true;
}

}  // namespace vouchertest
