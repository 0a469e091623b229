#pragma once
// An invoice for the demo customer open on the shown demo form, its article grid empty, for the
// bulk insertion tests; helpers to read the grid's lines back.

#include "support/Texto.h"
#include "voucher/DemoFormFixture.h"

#include "common/LineRecord.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/actions/Acciones.h"
#include "voucher/bulk/InsercionMasiva.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QStringList>

namespace bulktest {

namespace col = common::ColArticulo;

struct Comprobante : vouchertest::FormularioDemo {
  bool prepara(const char* tc = "FC", const char* cuenta = "C0001") {
    if (!cargado) return false;
    f.estado.pLlamadaInterna = false;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    const int i = f.tipos().ObtieneIndexTC(QLatin1String(tc));
    if (i < 0) return false;
    f.CmbTC->setCurrentIndex(i);
    Q_EMIT f.CmbTC->activated(i);
    if (!vouchertest::muestraActivo(f)) return false;
    caja("Fecha").setText(QStringLiteral("02/04/2024"));
    caja("CUENTA").setText(QLatin1String(cuenta));
    if (!f.validacion().CampoValida(caja("CUENTA"))) return false;
    ui::FlexGrid& g = f.MSFlexGrid2;
    if (g.Rows() < 2) g.setRows(2);
    g.setRow(1);
    g.setCol(col::IdArticulo);
    return true;
  }
  voucher::InsercionMasiva& bulk() { return f.insercionMasiva(); }
  // Each row after the header: "code|quantity" (the quantity as the cell holds it), the empty
  // rows as "|".
  QStringList filas() const {
    QStringList l;
    const ui::FlexGrid& g = f.MSFlexGrid2;
    for (int r = 1; r < g.Rows(); ++r)
      l << g.TextMatrix(r, col::IdArticulo).trimmed() + QLatin1Char('|') + g.TextMatrix(r, col::Cant).trimmed();
    return l;
  }
  QString celda(int fila, int columna) const { return f.MSFlexGrid2.TextMatrix(fila, columna).trimmed(); }
};

}  // namespace bulktest
