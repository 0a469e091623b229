/*
 * Turns one toolbar press into the picker key, the SQL filter and the consolidated-pick decision
 * that its caller acts on. PreparaCarga starts from a default Preparacion and hands it by
 * reference to the helper of the pressed button, which fills in what differs from the defaults.
 * The helpers build their filters through AgregaCondicion, so a condition can be added without
 * knowing whether another one came before it. The other public functions are independent text
 * helpers for the steps around the pick: joining a further condition, reducing a key to its type,
 * formatting a complement number and wording the question.
 */
#include "voucher/loadfrom/PreparacionCarga.h"

#include "common/Codigos.h"
#include "platform/db/Literals.h"

#include <QStringList>

namespace voucher {

namespace {

using common::sinBlancos::es;

QString cuentaIgual(const QString& cuenta) { return QStringLiteral(" CUENTA = ") + db::textLiteral(cuenta); }

// An empty box and the title account both give false, and the callers then add no account
// condition. The title account is matched without regard to case.
bool tieneCuenta(const EntradaPreparacion& e) {
  return !e.CuentaCarga.isEmpty() && e.CuentaCarga.compare(e.TituloClientes, Qt::CaseInsensitive) != 0;
}

void presupuestos(const EntradaPreparacion& e, Preparacion& p) {
  p.TipoPendiente = QStringLiteral("PR/PENDIENTES");
  if (tieneCuenta(e)) p.FiltroPendientes = AgregaCondicion(p.FiltroPendientes, cuentaIgual(e.CuentaCarga));
  // Quotations have no consolidated default: the pick is either asked for or stays at No.
  if (e.ConsolidadoPROpcional) p.consolidado = Consolidado::Pregunta;
  p.TipoConsolidado = QStringLiteral("PR");
}

void ordenesTrabajo(const EntradaPreparacion& e, Preparacion& p) {
  QString& f = p.FiltroPendientes;
  // The first match wins, so the two settings outrank the type of the voucher being made. With
  // RequiereAprobacionLiquidacion at "SI" and TipoBase "PR", the filter still asks for finished
  // and approved orders, not for the unfinished ones of the third case.
  if (es(e.RequiereAprobacionLiquidacion, "SI"))
    f = QStringLiteral(" (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND (APROBADO = 1)");
  else if (es(e.OTFacturaTareasParciales, "SI"))
    f = QStringLiteral("  (IDCOMPLEMENTO = 0)");
  else if (es(e.TipoBase, "PR") || es(e.TipoBase, "RM"))
    f = QStringLiteral(" (FINALIZADA = 0) AND (IDCOMPLEMENTO = 0)");
  else
    f = QStringLiteral(" (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0)");
  // Accounts beginning with "2" list every work order.
  if (tieneCuenta(e) && !e.CuentaCarga.startsWith(QLatin1Char('2'))) f = AgregaCondicion(f, cuentaIgual(e.CuentaCarga));
  // An empty box does not begin with "2" either, so the amount condition also applies when no
  // account was entered.
  if (es(e.OcultarOTImporte0EnConsulta, "SI") && !e.CuentaCaja.startsWith(QLatin1Char('2')))
    f = AgregaCondicion(f, QStringLiteral(" Importe > 0"));
  p.TipoPendiente = QStringLiteral("OT/PENDIENTES");
  p.TipoConsolidado = QStringLiteral("OT");
  p.FijaConsolidadoPorDefecto = e.EnvioRepuesto;
  // A default outranks the question: with ConsolidadoPorDefecto and ConsolidadoOTOpcional both
  // set, the result is Si and the operator is not asked.
  if (e.ConsolidadoPorDefecto || e.EnvioRepuesto)
    p.consolidado = Consolidado::Si;
  else if (e.ConsolidadoOTOpcional)
    p.consolidado = Consolidado::Pregunta;
}

void remitos(const EntradaPreparacion& e, Preparacion& p) {
  // Leaves before a key or filter is set, so RechazaPedido is the only sign the caller gets of why
  // TipoPendiente is empty.
  if (es(e.TipoBase, "NP")) {
    p.RechazaPedido = true;
    return;
  }
  QString& f = p.FiltroPendientes;
  p.TipoPendiente = QStringLiteral("RM/PENDIENTES");
  p.TipoConsolidado = QStringLiteral("RM");
  if (tieneCuenta(e)) f = AgregaCondicion(f, cuentaIgual(e.CuentaCarga));
  static const char* const kVentas[] = {"FC", "FP", "TK", "TKFC", "NC", "ND"};
  bool venta = false;
  for (const char* t : kVentas) venta = venta || es(e.TipoBase, t);
  // The centre's own account is excluded only for the sales types above, and only when that
  // account is known; other base types list its delivery notes too.
  if (venta && !e.CuentaCtroDist.trimmed().isEmpty())
    f = AgregaCondicion(f, QStringLiteral(" CUENTA <> ") + db::textLiteral(e.CuentaCtroDist.trimmed()));
  const QString y = QStringLiteral(" and ");
  const QString blanco = QStringLiteral(" ");
  // One of these two conditions is added in both cases, so the filter is not blank after this
  // point. The IS NULL part is needed because in SQL a NULL compared with 0 is not true, and such
  // rows would vanish from the list. The parentheses keep the OR from spilling into the conditions
  // joined by AND.
  f = AgregaCondicion(f,
                      e.DevolucionEnComodato ? QStringLiteral("  (ENCOMODATO = 1 ) and FINALIZADA = 0 ")
                                             : QStringLiteral("  (ENCOMODATO = 0 OR ENCOMODATO IS NULL)"),
                      y, blanco);
  if (e.RemitosContado) f = AgregaCondicion(f, QStringLiteral("  (fecha=fechaestfin)"), y, blanco);
  if (e.ConsolidadoPorDefecto)
    p.consolidado = Consolidado::Si;
  else if (e.ConsolidadoRMOpcional)
    p.consolidado = Consolidado::Pregunta;
}

void pedidos(const EntradaPreparacion& e, Preparacion& p) {
  QString& f = p.FiltroPendientes;
  p.TipoPendiente = QStringLiteral("NP");
  // An order in parts keeps the plain "NP" key with no filter, and FiltroOC stays false because
  // the function ends here.
  if (e.PedidoEnPartes) {
    p.SinSelector = true;
    return;
  }
  if (e.SoloPedidosPreparados) p.TipoPendiente = QStringLiteral("NP/PENDIENTES");
  if (tieneCuenta(e)) {
    f = AgregaCondicion(f, cuentaIgual(e.CuentaCarga));
    // Nested under the account test: in this mode the UNEGOCIO condition is added only together
    // with an account.
    if (!e.UnegocioDestino.trimmed().isEmpty() && e.ModoPedidosCD)
      f = AgregaCondicion(f, QStringLiteral(" UNEGOCIO = ") + db::textLiteral(e.UnegocioDestino) +
                                 QStringLiteral(" AND FECHAFINALIZACION IS NULL "));
  }
  if (e.EsTransferencia)
    f = AgregaCondicion(f, QStringLiteral(" UNEGOCIO_DESTINO = ") + db::textLiteral(e.UnegocioSesion) +
                               QStringLiteral(" AND FECHAFINALIZACION IS NULL "));
  // These two modes leave the rest of the narrowing to the order filter window, whose condition
  // UneFiltroOC joins on. In the other modes the state conditions are fixed here.
  if (e.ModoPedidosCD || e.EsTransferencia)
    p.FiltroOC = true;
  else
    f = AgregaCondicion(f, QStringLiteral(" CUENTA <> ") + db::textLiteral(e.CuentaCtroDist.trimmed()) +
                               QStringLiteral(" AND (FINALIZADA = 0 AND ANULADA = 0 AND BLOQUEADA = 0) "));
}

// Proformas and transport notes: the account condition, with no title-account exemption.
void conCuentaDelSelector(const EntradaPreparacion& e, Preparacion& p, const char* clave) {
  // The key is set before the empty-account return, so without an account the result still names a
  // list, just an unfiltered one.
  p.TipoPendiente = QLatin1String(clave);
  if (e.CuentaCarga.isEmpty()) return;
  // The transport list is read from V_MV_Stock, which its statement selects and groups by
  // CUENTAPROVEEDOR, hence the different column.
  const bool transporte = es(p.TipoPendiente, "RM/TRANSPORTE");
  p.FiltroPendientes = AgregaCondicion(
      p.FiltroPendientes, (transporte ? QStringLiteral(" CUENTAPROVEEDOR = ") : QStringLiteral(" CUENTA = ")) +
                              db::textLiteral(e.CuentaCarga));
}

}  // namespace

// Nothing is parenthesised here, so a condition containing OR must bring its own parentheses. With
// C as " Importe > 0", an empty filter gives " Importe > 0" and "A = 1" gives "A = 1 AND  Importe
// > 0".
QString AgregaCondicion(const QString& Filtro, const QString& C, const QString& union_, const QString& vacio) {
  if (Filtro.trimmed().isEmpty()) return Filtro + vacio + C;
  return Filtro + union_ + C;
}

QString UneFiltroOC(const QString& Filtro, const QString& Whr) {
  if (!Filtro.trimmed().isEmpty()) return Filtro + Whr;
  int i = 0;
  while (i < Whr.size() && Whr[i].isSpace()) ++i;
  // The blank is part of the test, so a column name that merely begins with "and" is kept. For an
  // empty filter, "  AND CUENTA = 1" becomes "CUENTA = 1".
  if (Whr.mid(i, 4).compare(QLatin1String("and "), Qt::CaseInsensitive) == 0) return Filtro + Whr.mid(i + 4);
  return Filtro + Whr;
}

QString TipoDeClave(const QString& Clave) {
  static const char* const kClaves[][2] = {{"PR/PENDIENTES", "PR"}, {"OT/PENDIENTES", "OT"}, {"NP/PENDIENTES", "NP"},
                                           {"RM/PENDIENTES", "RM"}, {"FP/PENDIENTES", "FP"}, {"RM/TRANSPORTE", "RM"}};
  for (const auto& k : kClaves)
    if (es(Clave, k[0])) return QLatin1String(k[1]);
  return Clave;
}

QString ComplementoCarga(const QString& IdComplemento) {
  // Its leading digits, as a number (an empty or non-numeric text is 0).
  const QString t = IdComplemento.trimmed();
  int i = 0;
  bool negativo = false;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) negativo = t[i++] == QLatin1Char('-');
  qlonglong n = 0;
  // The bound is tested before each digit is added, so n stays below ten thousand million and
  // cannot overflow. "12345678901" stops after ten digits and gives " 1234567890"; "12A" stops at
  // the letter and gives " 12".
  for (; i < t.size() && t[i].isDigit() && n < 1000000000LL; ++i) n = n * 10 + t[i].digitValue();
  // The minus sign takes the place of the leading blank: "-5" stays "-5", while "-0" falls through
  // and gives " 0".
  if (negativo && n != 0) return QString::number(-n);
  return QLatin1Char(' ') + QString::number(n);
}

QString PreguntaConsolidado(const QString& Tipo) {
  QStringList l;
  if (es(Tipo, "PR")) {
    l = {QStringLiteral("¿Desea realizar una consulta de presupuestos consolidados?"), QStringLiteral("¿Confirma?"),
         QStringLiteral("SI = Consulta de Presupuestos Consolidados"), QStringLiteral("NO = Consulta de Presupuestos Individual")};
  } else if (es(Tipo, "OT")) {
    l = {QStringLiteral("¿Desea realizar una consulta de Ordenes de trabajo consolidados?"),
         QStringLiteral("Esta opción le permitirá aplicar varias Ordenes de trabajo sobre un mismo comprobante (ej. RM/FC) "
                        "realizando un consolidado de los artículos contenidos en cada Orden de trabajo"),
         QStringLiteral("¿Confirma?"), QStringLiteral("SI = Consulta de Ordenes de trabajo Consolidados"),
         QStringLiteral("NO = Consulta de Ordenes de trabajo Individual")};
  } else {
    l = {QStringLiteral("¿Desea realizar una consulta de remitos consolidados?"),
         QStringLiteral("Esta opción le permitirá aplicar varios remitos sobre un mismo comprobante (ej. FC) realizando un "
                        "consolidado de los artículos contenidos en cada remito"),
         QStringLiteral("¿Confirma?"), QStringLiteral("SI = Consulta de Remitos Consolidados"),
         QStringLiteral("NO = Consulta de Remitos Individual")};
  }
  return l.join(QStringLiteral("\r\n"));
}

// A button outside 1 to 8 gives the defaults: an empty key, no filter and no consolidated pick.
// Buttons 5 and 6 only raise their flag.
Preparacion PreparaCarga(const EntradaPreparacion& e) {
  Preparacion p;
  switch (e.Boton) {
    case 1: presupuestos(e, p); break;
    case 2: ordenesTrabajo(e, p); break;
    case 3: remitos(e, p); break;
    case 4: pedidos(e, p); break;
    case 5: p.Bonos = true; break;
    case 6: p.Mutuales = true; break;
    case 7: conCuentaDelSelector(e, p, "FP/PENDIENTES"); break;
    case 8: conCuentaDelSelector(e, p, "RM/TRANSPORTE"); break;
    default: break;
  }
  return p;
}

}  // namespace voucher
