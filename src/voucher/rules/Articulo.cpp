// The article line filled from the article record (AsignaRSArtic): what the line keeps of the
// article (flags, units, family, stock points, measures and bands), its cost in the voucher's
// currency, the proforma VAT and the exemption by law, the family check and the customer's last
// ten sales of the article. The line's prices and totals come afterwards.
#include "voucher/rules/Reglas.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "data/Session.h"
#include "lookup/Monedas.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pricing/Precios.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QLineEdit>

namespace voucher {

namespace col = common::ColArticulo;

namespace {

// The field's value with Null read as an empty text. Names come as QStringLiteral: a name whose
// characters stay in one place is found again without looking through the columns.
rt::Value campoArt(const db::Recordset& rs, const QString& nombre) {
  return helper::utiles().ValorCampo(rs.value(nombre));
}


// "-1" when the field holds a true (non-zero) value, "0" when it is empty, Null or false.
QString marcaArt(const db::Recordset& rs, const QString& nombre) {
  const rt::Value v = campoArt(rs, nombre);
  if (rt::toText(v).isEmpty()) return QStringLiteral("0");
  return rt::CBool(v) ? QStringLiteral("-1") : QStringLiteral("0");
}

using common::es;

}  // namespace

void Reglas::AsignaRSArtic(db::Recordset& LrcsTemp, const QString& CondicionIvaEmpresa) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const helper::ClsUtiles& u = helper::utiles();
  const db::Recordset& rs = LrcsTemp;
  const bool maderera = data::Session::current().ModoMaderera;
  const auto pon = [&](int c, const QString& texto) { g.setTextMatrix(r, c, texto); };
  const auto celda = [&](int c) { return g.TextMatrix(r, c); };

  double tasa = 0;
  rt::Money costo;
  // The master's per-unit taxes (internal taxes, fuel tax) are pesos: a voucher in another
  // currency charges them at its rate, as it does its prices (96 pesos of a beer are not 96
  // dollars). Without a rate they stay as they are.
  const auto enMonedaCpte = [&](const QString& texto) {
    if (rt::Val(estado.MonedaCpte) <= 1) return texto;
    const rt::Money impuesto = u.TextoACurrency(texto);
    if (impuesto.isZero()) return texto;
    rt::Money cotizacion = estado.CotizacionCpte;
    if (!(cotizacion > rt::Money())) {
      QString moneda = estado.MonedaCpte, fecha = form.TextoCaja("fecha");
      cotizacion = lookup::ObtieneCotizacion(moneda, fecha);
    }
    if (!(cotizacion > rt::Money())) return texto;
    return rt::CStr(rt::Value(rt::Money::fromDouble(impuesto.toDouble() / cotizacion.toDouble())));
  };
  common::StepRunner paso(QStringLiteral("AsignaRSArtic"));
  paso.ejecuta([&] {
    // 1. The rate that takes VAT out of a VAT-inclusive cost: the general one for an article
    // without a rate and for a company of condition 5 (Null is no 0 and fails the conversion).
    paso([&] {
      const rt::Value t = rs.value(QStringLiteral("TasaIVA"));
      if (!t.isNull() && rt::CDbl(t) == 0) tasa = estado.PIVA;
      else if (es(rt::Trim(CondicionIvaEmpresa), "5")) tasa = estado.PIVA;
      else tasa = rt::CDbl(t);
    });
    paso([&] {
      pon(col::AuxCoeficiente, QStringLiteral("1"));
      pon(col::AuxTipoCoeficiente, QStringLiteral("*"));
    });
    paso([&] {
      pon(col::Impuestos, enMonedaCpte(db::fieldText(rs, "Impuestos")));
      pon(col::ITC, enMonedaCpte(db::fieldText(rs, "iTc")));
      pon(col::AuxEsExento, marcaArt(rs, QStringLiteral("Exento")));
      pon(col::CodProveedor, db::fieldText(rs, "codigoArtProveedor"));
    });
    paso([&] { form.precios().AsignaIvaProformaEspecial(static_cast<int16_t>(r), db::fieldText(rs, "Descripabrev")); });
    paso([&] { form.precios().ExentoPorLey(static_cast<int16_t>(r), db::fieldText(rs, "procedencia"), rt::Trim(form.TextoCaja("CONDICIONIVA"))); });
    paso([&] {
      pon(col::AuxPideSerie, marcaArt(rs, QStringLiteral("UsaSerie")));
      pon(col::AuxPidelote, marcaArt(rs, QStringLiteral("UsaLote")));
    });
    paso([&] {
      if (!estado.AsignacionAutomaticaDeLoteING) return;
      pon(col::AuxPidelote, QStringLiteral("-1"));
      // "-0": the automatic lot switched off for an article that controls no stock.
      if (marcaArt(rs, QStringLiteral("NO_CONTROLA_STOCK")) == QLatin1String("-1")) pon(col::AuxPidelote, QStringLiteral("-0"));
    });
    paso([&] {
      pon(col::Perecedero, marcaArt(rs, QStringLiteral("Perecedero")));
      pon(col::UsaTalle, marcaArt(rs, QStringLiteral("UsaTalle")));
    });
    paso([&] {
      pon(col::AuxRubroArticulo, db::fieldText(rs, "idRubro", db::Blanks::Trimmed));
      pon(col::AuxTipoArticulo, db::fieldText(rs, "idTipo", db::Blanks::Trimmed));
      pon(col::CuentaContable, db::fieldText(rs, "CuentaContable", db::Blanks::Trimmed));
      pon(col::CodigoBarras, db::fieldText(rs, "codigobarra", db::Blanks::Trimmed));
    });
    paso([&] {
      pon(col::PIDEEQUIVALENCIA, marcaArt(rs, QStringLiteral("PIDEEQUIVALENCIA")));
      if (celda(col::PIDEEQUIVALENCIA) == QLatin1String("-1")) pon(col::UD, db::fieldText(rs, "IdUnidad", db::Blanks::Trimmed));
    });
    paso([&] { pon(col::UMCB4, db::fieldText(rs, "UMCB4", db::Blanks::Trimmed)); });
    paso([&] {
      // An order is taken without the equivalence prompt, in the unit the code chose: the case
      // barcode's transport unit (the lookup's IdUnidad), the article's own unit for its plain
      // code. The transport unit on a plain code left the line in cases at the unit's price.
      if (!es(form.tipos().FNTC(), "NP")) return;
      pon(col::UD, db::fieldText(rs, "IdUnidad", db::Blanks::Trimmed));
      pon(col::PIDEEQUIVALENCIA, QStringLiteral("0"));
    });
    paso([&] {
      pon(col::PuntoMaximo, rt::CStr(rt::Value(u.TextoADouble(db::fieldText(rs, "PuntoMaximo")))));
      pon(col::PuntoPedido, rt::CStr(rt::Value(u.TextoADouble(db::fieldText(rs, "PuntoPedido")))));
    });
    paso([&] { pon(col::DepositoIngreso, celda(col::Dep)); });
    paso([&] { pon(col::IdFamilia, db::fieldText(rs, "IdFamilia", db::Blanks::Trimmed)); });
    paso([&] { pon(col::EnComodato, estado.ModoComodato ? QStringLiteral("1") : QStringLiteral("0")); });
    paso([&] {
      pon(col::Moneda, db::fieldText(rs, "Moneda"));
      pon(col::Cotizacion, QStringLiteral("1"));
    });
    // 18. The unit cost, without VAT when the master's costs include it (an exempt article, or
    // one whose exemption is unknown, keeps its stored cost).
    paso([&] {
      const rt::Value exento = rs.value(QStringLiteral("Exento"));
      const bool gravado = !exento.isNull() && !rt::toText(exento).isEmpty() && !rt::CBool(exento);
      if (gravado && estado.MaestroArticuloCostoConIVA)
        costo = totals::clsTotales::ImporteSinAlicIva(rt::CCur(rs.value(QStringLiteral("Costo"))), tasa);
      else
        costo = rt::CCur(rt::Value(rt::Trim(db::fieldText(rs, "Costo"))));
    });
    // 19. A cost in another currency on a voucher in pesos takes the rate of the voucher's date.
    paso([&] {
      QString moneda = db::fieldText(rs, "Moneda");
      if (rt::Val(moneda) == 1 || rt::Trim(estado.MonedaCpte) != QLatin1String("1")) return;
      QString fecha = form.TextoCaja("fecha");
      rt::Money cotizacion = lookup::ObtieneCotizacion(moneda, fecha);
      if (cotizacion.isZero()) cotizacion = rt::Money::fromUnits(1);  // no rate reads as 1
      pon(col::Cotizacion, rt::CStr(rt::Value(cotizacion)));
    });
    paso([&] { pon(col::Costo, rt::CStr(rt::Value(costo * u.TextoACurrency(celda(col::Cotizacion))))); });
    paso([&] {
      pon(col::Espesor, db::fieldText(rs, "Espesor"));
      pon(col::Ancho, db::fieldText(rs, "Ancho"));
      pon(col::SexoDefault, db::fieldText(rs, "SexoDefault"));
      pon(col::ColorDefault, db::fieldText(rs, "ColorDefault"));
      pon(col::stockoferta, db::fieldText(rs, "stockoferta"));
    });
    paso([&] { form.cabecera().ValidaFamilia(); });
    // 23. A skipped lookup keeps the rows of the previous one.
    paso([&] {
      if (estado.mRevalidando || !form.ChkUltimosDiez || form.ChkUltimosDiez->checkState() != Qt::Checked) return;
      if (u.EstaEnLista(rt::Trim(celda(col::IdArticulo)), {QStringLiteral("*"), QStringLiteral("**"), QStringLiteral("***")})) return;
      form.grillas().UltimosDiezPrecios();
    });
    paso([&] {
      const QString exento = celda(col::AuxEsExento);
      const bool marcado = exento == QLatin1String("1") || exento == QLatin1String("-1");
      if (marcado && !es(db::fieldText(rs, "procedencia"), "EXENTO LEY")) pon(col::IVA, QStringLiteral("0"));
    });
    paso([&] {
      if (estado.mRevalidando || !maderera || rt::Trim(celda(col::UMCB4)).isEmpty()) return;
      pon(col::Ud_Pr, db::fieldText(rs, "IdUnidad", db::Blanks::Trimmed));
      pon(col::UD, db::fieldText(rs, "UMCB4", db::Blanks::Trimmed));
    });
    paso([&] {
      if (maderera && rt::Trim(celda(col::Ud_Pr)).isEmpty()) pon(col::Ud_Pr, db::fieldText(rs, "IdUnidad", db::Blanks::Trimmed));
    });
  });
}

}  // namespace voucher
