// The last stage of a stored article line: in the timber trade, the new row folded into an
// equal earlier row; otherwise the row's completion (packages, kilograms, cubic metres, the
// proforma and exempt-by-law flags, an order line's cost, the base-unit quantities).
#include "voucher/loading/CargaComprobante.h"

#include "platform/runtime/StepProtocol.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "stock/Stock.h"
#include "voucher/loading/FilaArticulo.h"

#include <iterator>

namespace voucher {

namespace {

namespace colA = common::ColArticulo;
using namespace carga;
using common::sinBlancos::es;

}  // namespace

bool CargaComprobante::fusionaMadera(int Fila) {
  ui::FlexGrid& g = grillaArticulos();
  auto& u = helper::utiles();
  const int n = Fila;
  const auto celda = [&](int fila, int col) { return g.TextMatrix(fila, col).trimmed(); };
  if (celda(n, colA::IdArticulo) == QLatin1String("*")) return false;
  // Every earlier row is compared: the new row's keys are read once.
  constexpr int kClaves[] = {colA::IdArticulo, colA::UD, colA::Espesor, colA::Ancho, colA::Importe_Ud};
  QString claves[std::size(kClaves)];
  for (size_t c = 0; c < std::size(kClaves); ++c) claves[c] = celda(n, kClaves[c]);
  int k = 0;
  for (int16_t i = 1; i < n; ++i) {
    bool igualFila = true;
    for (size_t c = 0; c < std::size(kClaves); ++c)
      if (QStringView(g.TextMatrix(i, kClaves[c])).trimmed().compare(claves[c], Qt::CaseInsensitive) != 0) {
        igualFila = false;
        break;
      }
    if (igualFila) {
      k = i;
      break;
    }
  }
  if (k == 0) return false;

  // Everything is worked out before the first cell is written: a failure leaves both rows whole.
  const auto dbl = [&](int fila, int col) { return u.TextoADouble(g.TextMatrix(fila, col)); };
  const auto cur = [&](int fila, int col) { return u.TextoACurrency(g.TextMatrix(fila, col)); };
  const double qk = dbl(k, colA::Cant), qn = dbl(n, colA::Cant);
  // The length weighted by quantity: the numerator goes through its text, as it always did.
  const double numLargo = u.TextoADouble(textoNumero(dbl(k, colA::AuxCoeficiente) * qk + dbl(n, colA::AuxCoeficiente) * qn));
  const double largo = divide(numLargo, qk + qn);
  const QString textoLargo = textoNumero(largo);
  const rt::Money equiv = cur(n, colA::CantEquiv) + cur(k, colA::CantEquiv);
  // The unit price weighted by quantity: products and sums in Currency, the quotient in Double.
  const rt::Money cqk = rt::Money::fromDouble(qk), cqn = rt::Money::fromDouble(qn);
  const rt::Money numPrecio = cur(k, colA::Importe) * cqk + cur(n, colA::Importe) * cqn;
  const rt::Money denPrecio = cqk + cqn;
  if (denPrecio == rt::Money()) divide(0, 0);
  const rt::Money precio = rt::Money::fromDouble(numPrecio / denPrecio);
  const rt::Money total = cur(n, colA::Total) + cur(k, colA::Total);

  FilaArticulo fk(g, k);
  fk.pon(colA::AuxCoeficiente, textoLargo);
  fk.ponMoneda(colA::LargoAnt, u.TextoACurrency(textoLargo));
  fk.ponMoneda(colA::CantEquiv, equiv);
  fk.ponMoneda(colA::Cant, cqn + cqk);
  fk.ponMoneda(colA::Importe, precio);
  fk.ponMoneda(colA::Total, total);
  fk.ponMoneda(colA::AuxPrecioSinIVA, precio);
  g.setRows(g.Rows() - 1);
  return true;
}

void CargaComprobante::completaFila(rt::StepRunner& paso, int Fila) {
  FilaArticulo f(grillaArticulos(), Fila);
  const auto articulo = [&](const char* nombre) { return articuloHallado_ ? recortado(rsArticulo_, nombre) : QString(); };

  // 1. Packages: an order line sold by the kilogram loaded as an origin carries them in its
  // equivalence; 2. kilograms and cubic metres as stored.
  paso([&] { f.pon(colA::CANT_BL, texto(rsLineas_, conversionKilos() ? "Equiv_UDBase" : "Cant_BL")); });
  paso([&] { f.pon(colA::CANT_KG, texto(rsLineas_, "CANT_KG")); });
  paso([&] { f.pon(colA::CANT_M3, texto(rsLineas_, "CANT_M3")); });

  // 3. Proformas: "PROFORMA" marks an exempt article, "PROFORMA" and a text the line's VAT text.
  if (es(a_.CpteDestino, "FP") || es(a_.CpteDestino, "NCFP")) {
    paso([&] {
      const QString d = articulo("Descripabrev");
      if (d.compare(QLatin1String("PROFORMA"), Qt::CaseInsensitive) == 0)
        f.pon(colA::AuxEsExento, QStringLiteral("1"));
      else if (d.size() > 8 && d.left(8).compare(QLatin1String("PROFORMA"), Qt::CaseInsensitive) == 0)
        f.pon(colA::IVA, d.mid(8));
    });
  }
  // 4. Exempt by law for a customer of VAT condition 3.
  paso([&] {
    if (es(texto(cabecera(), "CondicionIva"), "3") && es(articulo("procedencia"), "EXENTO LEY"))
      f.pon(colA::AuxEsExento, QStringLiteral("1"));
  });
  // 5. An order line stored without a cost takes the master's.
  paso([&] {
    if (texto(rsLineas_, "TC").compare(QLatin1String("NP"), Qt::CaseInsensitive) != 0 || f.comoMoneda(colA::Costo) != rt::Money())
      return;
    const rt::Value id = valor(rsLineas_, "IdArticulo");
    if (id.isNull()) rt::raiseInvalidUseOfNull();
    f.pon(colA::Costo, data::gDB().DatosTabla(QStringLiteral("V_MA_ARTICULOS"), rt::toText(id), QStringLiteral("Costo"),
                                              QStringLiteral("IdArticulo")));
  });
  // 6. The row's quantities in packages, cubic metres and kilograms from its units.
  paso([&] {
    ui::FlexGrid& g = f.grilla();
    g.setRow(Fila);
    stock::ConvierteGrillaUnidadBase(g);
  });
  // 7. The stored package count wins when the operator gives it.
  if (cfg_.PideBultosAPP) paso([&] { f.pon(colA::CANT_BL, texto(rsLineas_, "Cant_BL")); });
}

}  // namespace voucher
