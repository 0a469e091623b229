// One article line brought into its unit and priced (CalculaLineaArticulo), and the lumber-yard
// quantity in the price unit (CalculaMedidasLinea). Both work on the article grid's current row
// and trap nothing: a failed conversion or a division by zero reaches the caller's protocol.
#include "voucher/pricing/Precios.h"

#include "accounting/ast.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "stock/Stock.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace col = common::ColArticulo;
using helper::utiles;

namespace {

// The lumber-yard units and factors of the session, trimmed.
struct UnidadesMadera {
  bool modo = false;
  QString tiras, p2, ml, m2, hojas;
  QString factorMLP2, factorM2P2, factorMLM2;
};

UnidadesMadera unidadesMadera() {
  const data::Session& s = data::Session::current();
  UnidadesMadera u;
  u.modo = s.ModoMaderera;
  u.tiras = rt::Trim(s.UnidadesMaderera[0]);
  u.p2 = rt::Trim(s.UnidadesMaderera[1]);
  u.ml = rt::Trim(s.UnidadesMaderera[2]);
  u.m2 = rt::Trim(s.UnidadesMaderera[3]);
  u.hojas = rt::Trim(s.UnidadesMaderera[4]);
  u.factorMLP2 = rt::Trim(s.UnidadesMaderera[5]);
  u.factorM2P2 = rt::Trim(s.UnidadesMaderera[6]);
  u.factorMLM2 = rt::Trim(s.UnidadesMaderera[7]);
  return u;
}

bool mismaUnidad(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A unit code of the session: an unset code (empty) names no unit.
bool esUnidad(const QString& texto, const QString& unidad) { return !unidad.isEmpty() && mismaUnidad(texto, unidad); }

// Strips and sheets are priced and counted as linear metres.
QString comoMetroLineal(const QString& unidad, const UnidadesMadera& u) {
  return esUnidad(unidad, u.tiras) || esUnidad(unidad, u.hojas) ? u.ml : unidad;
}

bool esPieza(const QString& texto, const UnidadesMadera& u) { return esUnidad(texto, u.tiras) || esUnidad(texto, u.hojas); }

bool esDeMadera(const QString& unidad, const UnidadesMadera& u) {
  return esUnidad(unidad, u.p2) || esUnidad(unidad, u.ml) || esUnidad(unidad, u.m2) || esUnidad(unidad, u.tiras) ||
         esUnidad(unidad, u.hojas);
}

QString texto(rt::Money m) { return rt::CStr(rt::Value(m)); }
QString texto(double d) { return rt::CStr(rt::Value(d)); }

// 1 / m, the reciprocal a floating-point quotient multiplies by; a zero divisor raises 11.
double reciproca(rt::Money m) { return rt::Money::fromUnits(1) / m; }
double reciproca(double d) {
  if (d == 0) throw rt::RuntimeError(rt::kErrDivisionByZero, QStringLiteral("División por cero"));
  return 1.0 / d;
}

// A length of 0 counts as 1 where it divides or multiplies.
double largoUtil(double largo) { return largo == 0 ? 1.0 : largo; }

}  // namespace

int Precios::CasoLineaArticulo() const {
  const ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const auto celda = [&](int c) { return g.TextMatrix(r, c); };
  const bool pedidoPreparado =
      rt::Trim(form.lblTC->text()).compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0 && estado.SoloPedidosPreparados;
  if (celda(col::PIDEEQUIVALENCIA) == QLatin1String("-1") && !utiles().TextoACurrency(celda(col::CantEquiv)).isZero() &&
      !utiles().TextoACurrency(celda(col::Cant)).isZero() && !pedidoPreparado)
    return 1;
  const QString B = rt::Trim(celda(col::IdUnidadBase));
  const QString U = rt::Trim(celda(col::UD));
  if (U.isEmpty()) return 0;
  const UnidadesMadera u = unidadesMadera();
  const QString U1 = comoMetroLineal(U, u);
  const QString P1 = comoMetroLineal(rt::Trim(celda(col::Ud_Pr)), u);
  if (u.modo && esDeMadera(P1, u) && esDeMadera(U1, u)) return 2;
  const QString V = rt::Trim(celda(col::IdUnidadGrabada));
  if (!mismaUnidad(B, U)) return mismaUnidad(V, U) ? 0 : 3;
  return !mismaUnidad(V, U) && !V.isEmpty() ? 4 : 5;
}

void Precios::RetotalizaConLinea(QString& Letra, const QString& CondIva) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  totals::clsTotales& t = form.Totales();
  const bool exentos = form.ChkInsumosExentos->checkState() == Qt::Checked;
  t.TotalizaLineaArticulos(g, g.Row(), Letra, g.TextMatrix(g.Row(), col::IdArticulo), false, false, exentos, true,
                           form.tipos().FNTC(), estado.RobaIvaProforma);
  form.grillas().MuestraImporte(texto(TotalComprobante(CondIva)), QString());
}

void Precios::RetotalizaSinLinea() {
  const rt::Money total =
      form.Totales().ObtieneImporte(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, QString(), QString(), QString(),
                                    QString(), false, false, false);
  form.Totales().MuestraImporte(texto(total), &form.StatB, nullptr, QString());
}

void Precios::CompletaLinea(QString& Letra, bool Exento, bool ExentoArticulos, const QString& CondIva) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const auto celda = [&](int c) { return g.TextMatrix(r, c); };
  totals::clsTotales& t = form.Totales();
  if (utiles().TextoADouble(rt::Trim(celda(col::IVA))) == 0) g.setTextMatrix(r, col::IVA, texto(estado.PIVA));
  g.setTextMatrix(r, col::Importe, common::FmtMoneda(celda(col::Importe), -1, false, 0));
  const rt::Money sinIva = t.ImporteSinIvaSegunLetra(utiles().TextoACurrency(celda(col::Importe)), Letra, Exento,
                                                     ExentoArticulos, utiles().TextoADouble(celda(col::IVA)));
  g.setTextMatrix(r, col::AuxPrecioSinIVA, texto(sinIva));
  QString conIva;
  if (rt::CInt(rt::Value(celda(col::AuxEsExento))) == -1)
    conIva = common::FmtMoneda(celda(col::AuxPrecioSinIVA), -1, false, 0);
  else if (rt::Trim(Letra).compare(QLatin1String("B"), Qt::CaseInsensitive) == 0)
    conIva = celda(col::Importe);
  else if (celda(col::AuxListaConIVA) != QLatin1String("-1"))
    conIva = common::FmtMoneda(texto(totals::clsTotales::ImporteConIva(utiles().TextoACurrency(celda(col::AuxPrecioSinIVA)),
                                                                       utiles().TextoADouble(celda(col::IVA)))),
                               -1, false, 0);
  else
    conIva = QStringLiteral("0");
  g.setTextMatrix(r, col::AuxPrecioConIVA, conIva);
  RetotalizaConLinea(Letra, CondIva);
}

void Precios::CalculaLineaArticulo(bool& LargoCambiado, QLineEdit* Control, const QString& Celda) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const auto celda = [&](int c) { return g.TextMatrix(r, c); };
  const auto dinero = [&](int c) { return utiles().TextoACurrency(celda(c)); };
  const auto numero = [&](int c) { return utiles().TextoADouble(celda(c)); };
  const auto pon = [&](int c, const QString& t) { g.setTextMatrix(r, c, t); };
  totals::clsTotales& t = form.Totales();

  QLineEdit* condicion = form.CampoCabecera(QStringLiteral("CONDICIONIVA"));
  const QString C = condicion ? condicion->text() : QString();
  QString L = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, C);
  const bool E = common::TextoABooleano(celda(col::AuxEsExento), true);
  const bool X = form.ChkInsumosExentos->checkState() == Qt::Checked;

  const int caso = CasoLineaArticulo();
  if (caso == 0) return;

  if (caso == 1) {
    const double k = dinero(col::Cant) / dinero(col::CantEquiv);
    pon(col::AuxCoeficiente, texto(k));
    pon(col::AuxTipoCoeficiente, QStringLiteral("*"));
    pon(col::CantidadBase, celda(col::Cant));
    pon(col::Cant, celda(col::CantEquiv));
    pon(col::UD, celda(col::UDEquiv));
    pon(col::UDEquiv, celda(col::IdUnidadBase));
    for (int c : {col::Importe, col::Costo, col::Precio_Lista})
      pon(c, texto(stock::AplicaCoeficiente(dinero(c), QStringLiteral("*"), k)));
    pon(col::AuxPrecioSinIVA, texto(t.ImporteSinIvaSegunLetra(dinero(col::Importe), L, E, X, numero(col::IVA))));
    pon(col::Impuestos, texto(stock::AplicaCoeficiente(dinero(col::Impuestos), QStringLiteral("*"), k)));
    if (Control && Celda.compare(QLatin1String("cantidad"), Qt::CaseInsensitive) == 0) Control->setText(celda(col::Cant));
    RetotalizaConLinea(L, C);
    return;
  }

  if (caso == 2) {
    const UnidadesMadera u = unidadesMadera();
    const QString ud = celda(col::UD), udp = celda(col::Ud_Pr);
    const QString U1 = comoMetroLineal(rt::Trim(ud), u);
    const QString P1 = comoMetroLineal(rt::Trim(udp), u);
    rt::Money T = dinero(col::Espesor), W = dinero(col::Ancho);
    if (esUnidad(ud, u.hojas)) {
      T = T / 2.54;
      W = W / 2.54;
    }
    const double G1 = largoUtil(numero(col::AuxCoeficiente));
    const double GA1 = largoUtil(numero(col::LargoAnt));
    if (dinero(col::Importe_Ud).isZero()) pon(col::Importe_Ud, texto(dinero(col::Importe)));
    rt::Money P = dinero(col::Importe_Ud);
    if (esPieza(udp, u)) P = P / (esPieza(ud, u) && LargoCambiado ? GA1 : G1);
    if (esUnidad(ud, u.hojas) && dinero(col::AuxCoeficiente).isZero() && dinero(col::Ancho).isZero() &&
        dinero(col::Espesor) > rt::Money() && esUnidad(udp, u.m2)) {
      P = P * dinero(col::Espesor);
    } else {
      const rt::Money FMLP2 = utiles().TextoACurrency(u.factorMLP2);
      const rt::Money FM2P2 = utiles().TextoACurrency(u.factorM2P2);
      const rt::Money FMLM2 = utiles().TextoACurrency(u.factorMLM2);
      const auto par = [&](const QString& p, const QString& l) { return esUnidad(P1, p) && esUnidad(U1, l); };
      if (par(u.p2, u.ml))
        P = P * T * W * FMLP2;
      else if (par(u.p2, u.m2))
        P = P * T * FM2P2;
      else if (par(u.ml, u.m2))
        P = rt::Money::fromDouble(P.toDouble() * reciproca(W) * reciproca(FMLM2));
      else if (par(u.ml, u.p2))
        P = rt::Money::fromDouble(P.toDouble() * reciproca(T) * reciproca(W) * reciproca(FMLP2));
      else if (par(u.m2, u.ml))
        P = P * W * FMLM2;
      else if (par(u.m2, u.p2))
        P = rt::Money::fromDouble(P.toDouble() * reciproca(T) * reciproca(FM2P2));
      if (esPieza(ud, u)) P = P * G1;
    }
    pon(col::Importe, texto(P));
    CompletaLinea(L, E, X, C);
    return;
  }

  if (caso == 5) {
    // The typed price read strictly: an empty or non-numeric price is the caller's error.
    rt::Money P = rt::CCur(rt::Value(celda(col::Importe)));
    if (estado.PreciosFinales) {
      const QString tc = form.tipos().FNTC();
      const bool proformaSinIva = (mismaUnidad(tc, QStringLiteral("FP")) || mismaUnidad(tc, QStringLiteral("NCFP"))) &&
                                  !estado.RobaIvaProforma;
      if (rt::Trim(C) != QLatin1String("7") && !proformaSinIva) {
        P = P - (dinero(col::Impuestos) + dinero(col::ITC));
        P = t.ImporteSinIvaSegunLetra(P, L, E, X, numero(col::IVA));
      }
    } else {
      P = t.ImporteSinIvaSegunLetra(dinero(col::Importe), L, E, X, numero(col::IVA));
    }
    pon(col::Importe, texto(dinero(col::Importe)));
    pon(col::PrecioSinIVAAnterior, texto(dinero(col::PrecioSinIVAAnterior)));
    pon(col::AuxPrecioSinIVA, texto(P));
    pon(col::AuxCoeficiente, QStringLiteral("1"));
    pon(col::AuxTipoCoeficiente, QStringLiteral("*"));
    if (utiles().TextoADouble(rt::Trim(celda(col::IVA))) == 0) pon(col::IVA, texto(estado.PIVA));
    pon(col::AuxPrecioConIVA, texto(totals::clsTotales::ImporteConIva(P, numero(col::IVA))));
    stock::ConvierteGrillaUnidadBase(g);
    RetotalizaConLinea(L, C);
    return;
  }

  // Cases 3 and 4: the line's amounts through the unit equivalence.
  QString unidad = celda(col::UD);
  QString referencia = caso == 3 ? rt::Trim(celda(col::IdUnidadBase)) : rt::Trim(celda(col::IdUnidadGrabada));
  QString operador;
  double k = 0;
  bool sinUnidad = false;
  if (!stock::IdArticuloTieneEquivalencias(rt::Trim(celda(col::IdArticulo)), unidad, operador, referencia, k, sinUnidad)) {
    pon(col::AuxCoeficiente, QStringLiteral("1"));
    pon(col::AuxTipoCoeficiente, QStringLiteral("*"));
    estado.mErrorValidacion = true;
    ui::MsgBox(QStringLiteral("La Unidad Informada no Tiene Equivalencias con la unidad Base"), ui::vbOKOnly,
               ui::applicationTitle());
    return;
  }
  pon(col::AuxCoeficiente, texto(k));
  pon(col::AuxTipoCoeficiente, operador);
  if (caso == 3) {
    for (int c : {col::Importe, col::Costo, col::Impuestos, col::ITC, col::PrecioSinIVAAnterior, col::AuxPrecioSinIVA,
                  col::Total, col::TotalFinal, col::AuxPrecioConIVA})
      pon(c, texto(stock::AplicaCoeficiente(dinero(c), operador, k)));
    RetotalizaSinLinea();
    return;
  }
  for (int c : {col::Importe, col::Costo}) pon(c, texto(stock::AplicaCoeficiente(dinero(c), operador, k)));
  CompletaLinea(L, E, X, C);
}

void Precios::CalculaMedidasLinea(bool& LargoCambiado) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const auto celda = [&](int c) { return g.TextMatrix(r, c); };
  const UnidadesMadera u = unidadesMadera();
  const QString ud = celda(col::UD), udp = celda(col::Ud_Pr);
  const QString U1 = comoMetroLineal(rt::Trim(ud), u);
  const QString P1 = comoMetroLineal(rt::Trim(udp), u);
  if (!u.modo || !esDeMadera(P1, u) || !esDeMadera(U1, u)) return;

  const rt::Money E = utiles().TextoACurrency(celda(col::Espesor));
  const rt::Money W = utiles().TextoACurrency(celda(col::Ancho));
  const double L = largoUtil(utiles().TextoADouble(celda(col::AuxCoeficiente)));
  const double L0 = largoUtil(utiles().TextoADouble(celda(col::LargoAnt)));
  const rt::Money FMLP2 = utiles().TextoACurrency(u.factorMLP2);
  const rt::Money FM2P2 = utiles().TextoACurrency(u.factorM2P2);
  const rt::Money FMLM2 = utiles().TextoACurrency(u.factorMLM2);
  rt::Money Q = utiles().TextoACurrency(celda(col::Cant));

  // Pieces are told by the cells as they stand, before strips and sheets count as metres.
  if (esPieza(ud, u) && esPieza(udp, u))
    Q = rt::Money::fromDouble(reciproca(LargoCambiado ? L0 : L) * Q.toDouble());
  else if (esPieza(udp, u))
    Q = rt::Money::fromDouble(reciproca(L) * Q.toDouble());

  const auto par = [&](const QString& p, const QString& l) { return esUnidad(P1, p) && esUnidad(U1, l); };
  if (par(u.p2, u.ml))
    Q = Q * E * W * FMLP2;
  else if (par(u.p2, u.m2))
    Q = Q * E * FM2P2;
  else if (par(u.ml, u.m2))
    Q = rt::Money::fromDouble(reciproca(FMLM2) * (reciproca(W) * Q.toDouble()));
  else if (par(u.ml, u.p2))
    Q = rt::Money::fromDouble(reciproca(FMLP2) * (reciproca(W) * (reciproca(E) * Q.toDouble())));
  else if (par(u.m2, u.ml))
    Q = Q * W * FMLM2;
  else if (par(u.m2, u.p2))
    Q = rt::Money::fromDouble(reciproca(FM2P2) * (reciproca(E) * Q.toDouble()));

  if (esPieza(ud, u)) Q = Q * L;
  g.setTextMatrix(r, col::CantEquiv, texto(Q));
}

}  // namespace voucher
