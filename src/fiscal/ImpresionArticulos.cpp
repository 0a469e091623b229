// The article lines (V_MV_CPTEINSUMOS) and the other-concept lines (V_MV_CPTE_OBSERV of kind
// "OC") of a fiscal voucher: one item per row, the price by the voucher's letter.
#include "fiscal/ImpresionFiscal.h"

#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"

#include "common/Codigos.h"
#include "data/Settings.h"
#include "platform/runtime/Conversions.h"

#include <cmath>

namespace fiscal {

namespace {

using common::sinBlancos::es;

// Only an explicit zero counts as taxed: "0" gives true, while Null, blank text or a nonzero
// number give false, so an unset Exento prints as exempt.
bool gravado(const rt::Value& exento) {
  if (exento.isNull()) return false;
  return !rt::toText(exento).trimmed().isEmpty() && rt::toDouble(exento) == 0;
}

// The unit price and its base without VAT after the line discount.
struct Precio {
  double precio = 0, base = 0;
  int16_t decimales = 4;
};

}  // namespace

// The row's amounts are worked out as doubles and written to the item as text only at the end;
// Articulos then has ImprimeItemFiscal send it.
void ImpresionCpteFiscal::ArmaArticulo(const db::Recordset& rs) {
  DatosItemFiscal& item = r_.ItemFiscal;
  const RegImpresoraFiscal& registro = estadoFiscal().RegistroImpresoraFiscal;
  QString texto = es(registro.CodigoEnDescripcion, "S")
                      ? CampoDe(rs, "IdArticulo").trimmed() + QLatin1Char(' ') + CampoDe(rs, "Descripcion").trimmed()
                      : CampoDe(rs, "Descripcion").trimmed();
  const QString unidad = data::Cfg(QStringLiteral("PFIncluyeUnidad")).trimmed().toUpper();
  // The unit goes in front before the text is fitted, so it uses up part of the width and a cut
  // falls on the end of the description: "UN" and "TORNILLO" give "UN -TORNILLO".
  if (unidad == QLatin1String("S") || unidad == QLatin1String("SI")) texto = CampoDe(rs, "IdUnidad") + QStringLiteral(" -") + texto;
  item.DescripcionItem = AjustaDescripcionFiscal(texto, AnchoDescripcionFiscal(), es(registro.DescripcionLarga, "S"));
  for (QString& adicional : item.DescripcionAdicional) adicional.clear();

  const double cantidad = NumeroDe(rs, "Cantidad");
  // The sign travels apart from the quantity: a Cantidad of -2 is sent as 2 with "R", and as
  // operation 109 on the second generation.
  const bool negativo = cantidad < 0;
  item.SignoItem = negativo ? QStringLiteral("R") : QStringLiteral("M");
  item.CantidadItem = TextoFiscal(TextoNumero(std::fabs(cantidad)), 5, 3);

  const double p = NumeroDe(rs, "Importe"), n = NumeroDe(rs, "Importe_S_IVA"), d = NumeroDe(rs, "PorcDto");
  const double t = NumeroDe(rs, "Impuestos");
  const bool descuento = d > 0;
  const bool letraA = r_.LetraCpte.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0;
  Precio x;
  // A PorcDto of 10 turns an Importe of 121 into 108.9 and an Importe_S_IVA of 100 into 90; a
  // percentage of zero or less leaves both as stored.
  const double pd = descuento ? p - p * d / 100 : p, nd = descuento ? n - n * d / 100 : n;
  if (letraA) {
    x.precio = r_.PreciosFinales ? nd : pd;
    x.base = nd;
    // A discount can need more than two decimals: 10 % off 12.35 is 11.115. The other letters keep
    // the default of four from Precio.
    x.decimales = descuento ? 4 : 2;
  } else {
    // The second generation takes final prices with the internal taxes in them.
    const double suma = r_.segunda && !r_.PreciosFinales ? t : 0;
    // With pd 108.9, nd 90 and internal taxes of 5, the price becomes 113.9 and the base 95; the
    // line discount does not reduce the taxes added here.
    x.precio = pd + suma;
    x.base = nd + suma;
  }
  item.PrecioItem = TextoFiscal(TextoNumero(x.precio), 7, x.decimales);
  item.PrecioBaseItem = TextoFiscal(TextoNumero(x.base), 7, x.decimales);

  const bool taxed = gravado(rs.value(QStringLiteral("Exento")));
  // An exempt line's rate: 00.00 (as "0000" reads in two and two digits).
  QString alicuota = QStringLiteral("0");
  if (taxed) {
    const rt::Value& propia = rs.value(QStringLiteral("alicIva"));
    // The line's own rate wins only when it is above zero; Null or 0 on a taxed line falls back to
    // the voucher's rate.
    alicuota = !propia.isNull() && NumeroDe(rs, "alicIva") > 0 ? CampoDe(rs, "alicIva").trimmed() : r_.AlicuotaIva;
  }
  item.AlicuotaItem = TextoFiscal(alicuota, 2, 2);
  item.ImpInternosItem = TextoFiscal(TextoNumero(t), 9, 8);
  if (r_.segunda) {
    item.CodigoItem = CampoDe(rs, "IdArticulo").trimmed();
    item.OperacionItem = negativo ? 109 : 77;
    item.CondicionIvaItem = taxed ? 7 : 2;
  }
}

// There is no quantity or exempt flag to read here: the quantity is fixed at 1, so the whole
// amount is the unit price, and the VAT condition follows from comparing the two amounts.
void ImpresionCpteFiscal::ArmaOtroConcepto(const db::Recordset& rs) {
  DatosItemFiscal& item = r_.ItemFiscal;
  const RegImpresoraFiscal& registro = estadoFiscal().RegistroImpresoraFiscal;
  item.DescripcionItem =
      AjustaDescripcionFiscal(CampoDe(rs, "Observacion").trimmed(), AnchoDescripcionFiscal(), es(registro.DescripcionLarga, "S"));
  for (QString& adicional : item.DescripcionAdicional) adicional.clear();
  // Both amounts become Money first, so the equality test below compares amounts and not raw
  // doubles.
  const rt::Money importe = rt::Money::fromDouble(NumeroDe(rs, "Importe"));
  const rt::Money sinIva = rt::Money::fromDouble(NumeroDe(rs, "Importe_S_IVA"));
  // Reads back the mode PuertoYModos set for this voucher, so the header has to run before the
  // lines.
  const bool letraA = r_.segunda ? r_.BaseImporteFiscal == 66 : prnFiscal().HASAR1().PreciosSinIVA();
  // The amount goes without its sign, which SignoItem carries: -121 with -100 before VAT sends 100
  // and "R" when prices go without VAT, 121 and "R" otherwise.
  item.PrecioItem = TextoFiscal((letraA ? sinIva : importe).abs().toPlainString(), 7, 2);
  // Equal amounts mean there is no VAT in the line: 50 and 50 give "0000", while 121 and 100 give
  // the voucher's rate.
  const bool sinTasa = importe == sinIva;
  item.AlicuotaItem = sinTasa ? QStringLiteral("0000") : r_.AlicuotaIva;
  const bool negativo = sinIva.isNegative();
  item.SignoItem = negativo ? QStringLiteral("R") : QStringLiteral("M");
  item.CantidadItem = TextoFiscal(QStringLiteral("1"), 5, 3);
  item.ImpInternosItem = TextoFiscal(QStringLiteral("0"), 9, 8);
  if (r_.segunda) {
    item.CodigoItem = QStringLiteral("obs");
    item.CondicionIvaItem = sinTasa ? 2 : 7;
    item.OperacionItem = negativo ? 109 : 77;
  }
}

void ImpresionCpteFiscal::Articulos() {
  db::Recordset rs;
  Abre(QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS ") + r_.FiltroCpte + QStringLiteral(" ORDER BY ID"), rs);
  for (; !rs.EOF(); rs.MoveNext()) {
    Paso([&] { ArmaArticulo(rs); });
    ImprimeItemFiscal();
    // The first line that leaves the flag false ends the pass, and the remaining rows are not
    // sent.
    if (!r_.ImpresionOk) return;
  }
}

void ImpresionCpteFiscal::OtrosConceptos() {
  db::Recordset rs;
  // FiltroCpte already opens with WHERE, so the kind is added with AND.
  Abre(QStringLiteral("SELECT * FROM V_MV_CPTE_Observ ") + r_.FiltroCpte + QStringLiteral(" AND Tipo_Obs = 'OC' ") +
           QStringLiteral(" ORDER BY ID"),
       rs);
  for (; !rs.EOF(); rs.MoveNext()) {
    Paso([&] { ArmaOtroConcepto(rs); });
    ImprimeItemFiscal();
    if (!r_.ImpresionOk) return;
  }
}

}  // namespace fiscal
