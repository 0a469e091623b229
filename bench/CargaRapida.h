#pragma once
// A voucher form of priced lines with the quick-entry bar on its header's values, not shown, and a
// scan through that bar: what the scan benchmarks share.

#include "common/LineRecord.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <utility>

namespace benchdemo {

namespace col = common::ColArticulo;

// An invoice A in pesos of a registered company (21 %), its header's values typed, codes read as
// barcodes.
inline void cabeceraDeFactura(voucher::FrmMvVentas& form) {
  form.estado.CondicionIVAEmpresa = QStringLiteral("1");
  form.estado.PIVA = 21;
  form.estado.MonedaCpte = QStringLiteral("1");
  form.estado.SistemaCuenta = QStringLiteral("V");
  form.CmbTC->addItem(QStringLiteral("Factura    FC"));
  form.ChkUltimosDiez->setCheckState(Qt::Unchecked);
  form.ChkCodigoBarra->setChecked(true);
  for (const auto& [campo, valor] : {std::pair{"CONDICIONIVA", "1"}, {"CLASEPR", "1"}, {"IDLISTA", "1"}, {"Fecha", "15/03/2024"},
                                     {"IdDeposito", "   1"}, {"LETRA", "A"}})
    form.CampoCabecera(QLatin1String(campo))->setText(QLatin1String(valor));
}

// The form with `lineas` priced lines and the quick-entry bar on the header's values.
inline void preparaForm(voucher::FrmMvVentas& form, int lineas) {
  cabeceraDeFactura(form);
  form.MSFlexGrid1 = ui::FlexGrid(2, 40);
  form.MSFlexGrid3 = ui::FlexGrid(2, 10);
  ui::FlexGrid& g = form.MSFlexGrid2;
  g.setFixedCols(0);
  g.setCols(col::kColumnas);
  g.setRows(lineas + 1);
  for (int r = 1; r <= lineas; ++r) {
    g.setTextMatrix(r, col::IdArticulo, QString::number(r * 300));
    g.setTextMatrix(r, col::Cant, QStringLiteral("1"));
    g.setTextMatrix(r, col::Importe, QStringLiteral("100"));
    g.setTextMatrix(r, col::IVA, QStringLiteral("21"));
  }
}

// One scan into `form` of `lineas` lines: the code confirmed, the quantity left. False when the
// line was not completed (the grid grows by the line and the empty row after it).
inline bool escanea(voucher::FrmMvVentas& form, int lineas, const QString& codigo) {
  form.TxtAux1->setText(codigo);
  int enter = 13;
  form.cabecera().TxtAux1_KeyPress(enter);
  form.cabecera().TxtAux2_LostFocus();
  return form.MSFlexGrid2.Rows() == lineas + 3;
}

// Back to `lineas` lines, the last row empty, as the next scan finds it.
inline void vuelve(voucher::FrmMvVentas& form, int lineas) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  g.setRows(lineas + 1);
  for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(lineas, c, QString());
  g.setTextMatrix(lineas, col::IdArticulo, QString::number(lineas * 300));
  g.setTextMatrix(lineas, col::Cant, QStringLiteral("1"));
  g.setTextMatrix(lineas, col::Importe, QStringLiteral("100"));
  g.setTextMatrix(lineas, col::IVA, QStringLiteral("21"));
}

}  // namespace benchdemo
