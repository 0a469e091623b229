// The last stage of a source's article row: lots and series, the line's own exemption, the rate
// (or a purchase source's list price and supplier code), the grand total, the quantity still
// open, the source number; for a full load the measures, the white-locked measure cells, the
// price unit and the merge of a repeated article; then the row converted to the base unit.
#include "voucher/pending/AplicacionPendientes.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGrid.h"
#include "stock/Stock.h"
#include "voucher/FormState.h"
#include "voucher/pending/FilaOrigen.h"

namespace voucher {

namespace colA = common::ColArticulo;
using common::sinBlancos::es;

namespace {

constexpr ui::FlexGrid::OleColor kBlanco = 0xFFFFFF;

// Codes made of one to three asterisks mark text lines, which the merge neither folds nor uses as
// a target.
bool esLineaDeTexto(const QString& codigo) {
  const QString c = codigo.trimmed();
  return c == QLatin1String("*") || c == QLatin1String("**") || c == QLatin1String("***");
}

// The colour call takes no coordinates and acts on the current cell, so column and row are set
// first. The grid's current cell stays moved afterwards.
void bloquea(ui::FlexGrid& g, int fila, int col) {
  g.setCol(col);
  g.setRow(fila);
  g.setCellForeColor(kBlanco);
}

}  // namespace

// The order of the stages matters. The quantities stage picks or adds the last row and works out
// CantAplicada, the attributes stage leaves PideMedidas and the tax and total cells, and the lots
// stage reads all of these. Each stage finds its row as the last one of the grid, so nothing may
// add a row between them.
void AplicacionPendientes::FilaArticuloOrigen(OrigenCarga& o) {
  using namespace origen;
  cantidadesFila(o);
  atributosFila(o);
  lotesFila(o);
  if (!o.SoloRepuestos) (*o.paso)([&] { fusionaFila(o); });
  (*o.paso)([&] {
    ui::FlexGrid& g = *o.MSFlexGrid2;
    g.setRow(g.Rows() - 1);
    stock::ConvierteGrillaUnidadBase(g);
  });
}

void AplicacionPendientes::lotesFila(OrigenCarga& o) {
  using namespace origen;
  ui::FlexGrid& g = *o.MSFlexGrid2;
  const db::Recordset& l = o.LrcsInsumos;
  rt::StepRunner& paso = *o.paso;
  const int n = g.Rows() - 1;
  const auto pon = [&](int col, const QString& t) { g.setTextMatrix(n, col, t); };
  // For an NP source the lot, series and origin cells are left untouched.
  if (!es(o.TC, "NP")) {
    paso([&] { pon(colA::AuxNroLote, recortado(l, "Nro_Lote")); });
    paso([&] { pon(colA::AuxNroSerie, recortado(l, "Nro_Serie")); });
    paso([&] { pon(colA::Lote_Aduana, recortado(l, "ControladoPor")); });
    paso([&] { pon(colA::Lote_Origen, recortado(l, "IdOrigen")); });
  }
  paso([&] { pon(colA::AuxEsExento, textoBandera(bandera(l, "Exento").value_or(false))); });
  // Takes Impuestos per unit and Total for the whole line: 21 of tax on a quantity of 3 with a
  // total of 300 gives 363. It reads the cells, not the recordset, so the earlier stages must have
  // filled them.
  const auto granTotal = [&] {
    const rt::Money total = moneda(g.TextMatrix(n, colA::Impuestos)) * rt::CDbl(rt::Value(g.TextMatrix(n, colA::Cant))) +
                            moneda(g.TextMatrix(n, colA::Total));
    pon(colA::TotalFinal, textoMoneda(total));
  };
  if (!o.EsSistemaCompras) {
    paso([&] { pon(colA::IVA, recortado(l, "alicIva")); });
    paso(granTotal);
  } else {
    paso([&] {
      if (!esNulo(l, "Precio_Lista")) pon(colA::Precio_Lista, rt::toText(valor(l, "Precio_Lista")));
    });
    paso(granTotal);
    paso([&] { pon(colA::CodProveedorCargado, texto(l, "codigoArtProveedor")); });
  }
  // Starts from the stored quantity, not from the Cant cell, which the quantities stage may have
  // raised to 0. With 10 stored and 4 applied it writes 6.
  paso([&] {
    const double cantidad = esNulo(l, "Cantidad") ? 0.0 : rt::CDbl(valor(l, "Cantidad"));
    pon(colA::AuxRestoPorAplicar, textoNumero(cantidad - o.CantAplicada));
  });
  paso([&] { pon(colA::IdCpteCargado, o.SucNroLetra.trimmed()); });
  if (o.SoloRepuestos) return;
  bool porMedidas = false;
  paso([&] {
    // The master row the attributes stage read holds it; without one the master is asked by the
    // stored code.
    QString pide = (o.PideMedidas ? *o.PideMedidas
                                  : data::gDB().DatosTabla(QStringLiteral("V_MA_ARTICULOS"), texto(l, "IdArticulo"),
                                                           QStringLiteral("PIDEMEDIDAS"), QStringLiteral("IDARTICULO")))
                       .trimmed();
    // An article without the flag, or without a master row, counts as one that takes no measures.
    if (pide.isEmpty()) pide = QStringLiteral("FALSO");
    porMedidas = common::TextoABooleano(pide, true);
    pon(colA::PideMedidas, porMedidas ? QStringLiteral("1") : QStringLiteral("0"));
  });
  if (porMedidas) {
    paso([&] { pon(colA::Espesor, recortado(l, "Espesor")); });
    paso([&] { pon(colA::Ancho, recortado(l, "Ancho")); });
    paso([&] { pon(colA::IdUnidadGrabada, recortado(l, "IdUnidad")); });
    // Only a row in the first of the session's UnidadesMaderera, compared without case, keeps its
    // coefficient open; in other units the cell is locked.
    paso([&] {
      const QString tiras = data::Session::current().UnidadesMaderera[0];
      if (g.TextMatrix(n, colA::UD).compare(tiras, Qt::CaseInsensitive) == 0)
        pon(colA::AuxCoeficiente, recortado(l, "Equiv_UDBase"));
      else
        bloquea(g, n, colA::AuxCoeficiente);
    });
  } else {
    for (int col : {colA::Espesor, colA::Ancho, colA::AuxCoeficiente}) paso([&] { bloquea(g, n, col); });
  }
  paso([&] { pon(colA::Ud_Pr, recortado(l, "Ud_Pr")); });
  paso([&] { pon(colA::Importe_Ud, recortado(l, "Importe_Ud")); });
}

// Folds the last row into the first earlier row that matches it and returns true, or returns false
// and leaves both in place. Averages are weighted by quantity, and the upper row is the one that
// survives.
bool AplicacionPendientes::fusionaFila(OrigenCarga& o) {
  using namespace origen;
  ui::FlexGrid& g = *o.MSFlexGrid2;
  const int n = g.Rows() - 1;
  // Blanks and case are ignored, and two empty cells match, so rows without lot or series can
  // still be merged.
  const auto mismo = [&](int i, int col) {
    return g.TextMatrix(i, col).trimmed().compare(g.TextMatrix(n, col).trimmed(), Qt::CaseInsensitive) == 0;
  };
  if (esLineaDeTexto(g.TextMatrix(n, colA::IdArticulo))) return false;
  // Row 0 is not compared, and the upper bound stops short of the new row so that it never matches
  // itself.
  for (int i = 1; i <= g.Rows() - 2; ++i) {
    if (esLineaDeTexto(g.TextMatrix(i, colA::IdArticulo))) continue;
    // A row of another lot, series or warehouse keeps its own quantity apart.
    if (!mismo(i, colA::IdArticulo) || !mismo(i, colA::UD) || !mismo(i, colA::AuxNroLote) || !mismo(i, colA::AuxNroSerie) ||
        !mismo(i, colA::Dep))
      continue;
    const rt::Money qi = moneda(g.TextMatrix(i, colA::Cant));
    const rt::Money qn = moneda(g.TextMatrix(n, colA::Cant));
    const rt::Money suma = qi + qn;
    // Quantities that add up to nothing leave no weight to average by: both rows stay.
    if (suma == rt::Money()) return false;
    // For example, 2 units at 100 and 3 at 110 give (200 + 330) / 5 = 106. All three averages are
    // computed before any cell is written, so a value that fails to read stops the merge with both
    // rows intact.
    const auto promedio = [&](int col) {
      return (moneda(g.TextMatrix(i, col)) * qi + moneda(g.TextMatrix(n, col)) * qn) / suma;
    };
    const double coef = promedio(colA::AuxCoeficiente);
    const double precio = promedio(colA::Importe);
    const double neto = promedio(colA::AuxPrecioSinIVA);
    g.setTextMatrix(i, colA::AuxCoeficiente, common::FmtMoneda(textoNumero(coef), -1, false, 0));
    g.setTextMatrix(i, colA::CantEquiv,
                    textoMoneda(moneda(g.TextMatrix(n, colA::CantEquiv)) + moneda(g.TextMatrix(i, colA::CantEquiv))));
    g.setTextMatrix(i, colA::Cant, textoMoneda(qn + qi));
    g.setTextMatrix(i, colA::Importe, common::FmtMoneda(textoMoneda(rt::Money::fromDouble(precio)), -1, false, 0));
    g.setTextMatrix(i, colA::AuxPrecioSinIVA, common::FmtMoneda(textoMoneda(rt::Money::fromDouble(neto)), -1, false, 0));
    // The last row can go only now, since the sum of CantEquiv above still reads from it. From
    // here on n points past the end of the grid, hence the immediate return.
    g.setRows(g.Rows() - 1);
    return true;
  }
  return false;
}

}  // namespace voucher
