// Cost, margin, VAT rate and sale price follow each other: the price from cost and margin, or
// the margin from price and cost. Amounts are rt::Money (four decimals); a quotient or a
// product with a rate factor is worked in double and rounded half to even. Each step that
// fails is passed over and the next runs with the values as they are (a cost of 0 leaves the
// margin "0").
#include "articles/FrmArtAlta.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"

#include <QCheckBox>
#include <QLineEdit>

namespace articles {

namespace {

template <typename F>
void paso(F&& f) {
  rt::pasaPorAlto<rt::TodaFalla>(std::forward<F>(f));
}

using common::sinBlancos::es;

}  // namespace

void FrmArtAlta::CalculaPrecio(const QString& Campo, bool Utilidad) {
  const bool precioDesdeCosto = Utilidad || es(Campo, "Costo");
  const bool margenDesdePrecio = !Utilidad && (es(Campo, "Precio") || es(Campo, "Utl_P1"));
  if (!precioDesdeCosto && !margenDesdePrecio) return;

  EstadoArtAlta& e = estado();
  const helper::ClsUtiles& u = helper::utiles();
  QLineEdit* costo = this->Campo(QStringLiteral("Costo"));
  QLineEdit* precio = this->Campo(QStringLiteral("Precio"));
  QLineEdit* tasa = this->Campo(QStringLiteral("TasaIVA"));
  QLineEdit* margen = this->Campo(QStringLiteral("Utl_P1"));
  rt::Money C, P, T;
  paso([&] { C = u.TextoACurrency(costo->text()); });
  paso([&] { P = u.TextoACurrency(precio->text()); });
  paso([&] { T = u.TextoACurrency(tasa->text()); });
  // A zero or blank rate computes with the default rate; the box stays as it is.
  if (T == rt::Money()) paso([&] { T = u.TextoACurrency(data::gDB().Cfg(QStringLiteral("PIVA"))); });
  QCheckBox* exento = CampoChk(QStringLiteral("Exento"));
  const bool conIva = !(exento && exento->isChecked()) && e.PrecioConIva;
  const double factorIva = T.toDouble() / 100.0 + 1.0;

  if (precioDesdeCosto) {
    rt::Money U;
    paso([&] { U = u.TextoACurrency(margen->text()); });
    if (U <= rt::Money()) return;
    paso([&] { P = C + (C * U) / 100.0; });
    if (conIva) paso([&] { P = P * factorIva; });
    paso([&] { precio->setText(common::FmtMoneda(P, -1, false, 0)); });
    e.UltimoPrecio = P;
    return;
  }

  if (conIva) paso([&] { P = P / factorIva; });
  rt::Money U;
  paso([&] {
    const rt::Money cien = P * 100.0;
    U = rt::Money::fromDouble(cien / C - 100.0);
  });
  paso([&] { U = common::RedondeaMoneda(U); });
  paso([&] { margen->setText(C < P ? rt::CStr(rt::Value(U)) : QStringLiteral("0")); });
}

}  // namespace articles
