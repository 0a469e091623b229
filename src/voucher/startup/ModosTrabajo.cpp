/*
 * Turns the texts a voucher form is started with into settings on FormState. ObtieneModoTrabajo
 * cuts the mode out of the parameter string and LeeItemsComprobante reads the voucher items.
 * AsignaModoTrabajo then derives flags and tables from the mode, so it has to run after
 * LeeItemsComprobante, which can replace that mode. CalculaCpteDeLineaComando judges the items
 * already stored in the state. Nothing is kept here between calls.
 */
#include "voucher/startup/ModosTrabajo.h"

#include "common/Codigos.h"
#include "common/SqlBuilders.h"
#include "platform/runtime/Conversions.h"
#include "voucher/types/CatalogoTC.h"


namespace voucher {

namespace {

using common::es;

// A mode shorter than the prefix is compared whole and so does not match. This serves modes that
// carry data after their name, where a comparison of the full text would fail.
bool empiezaCon(const QString& modo, const char* prefijo) {
  const QLatin1String p(prefijo);
  return modo.left(p.size()).compare(p, Qt::CaseInsensitive) == 0;
}

QString item(const QString& linea, const char* nombre) {
  return common::ObtieneValorParametro(linea, QLatin1String(nombre), QStringLiteral("|"));
}

}  // namespace

QString ObtieneModoTrabajo(const QString& linea) {
  static const QLatin1String kItem("@ParametroAdicional");
  const qsizetype pos = linea.indexOf(kItem, 0, Qt::CaseInsensitive);
  if (pos < 0) return QString();
  const qsizetype desde = pos + kItem.size();
  // Without a ";" the value runs to the end of the string: "@ParametroAdicional=NP;x" and
  // "@ParametroAdicional=NP" both give "NP".
  const qsizetype fin = linea.indexOf(QLatin1Char(';'), pos);
  QString valor = fin < 0 ? linea.mid(desde) : linea.mid(desde, fin - desde);
  return valor.remove(QLatin1Char('=')).trimmed();
}

void LeeItemsComprobante(const QString& linea, FormState& s, QString& ParametroAdicional) {
  QString tc = item(linea, "@TC");
  QString forzado;
  if (tc.startsWith(QLatin1Char('*'))) {
    tc.remove(0, 1);
    forzado = QStringLiteral("FP");
  }
  // Tested after "*" has been stripped, so "*RM" gives type "RM" forced to "FP", while "*#RM"
  // loses both marks and ends forced to "TKFC".
  if (tc.startsWith(QLatin1Char('#'))) {
    tc.remove(0, 1);
    forzado = QStringLiteral("TKFC");
  }
  const QString sucursal = item(linea, "@Sucursal");
  const QString numero = item(linea, "@Numero");
  const QString letra = item(linea, "@Letra");
  const QString cliente = item(linea, "@Cliente");
  const bool descuento = item(linea, "@EsDescuentoFinanciero") == QLatin1String("1");
  rt::Money importe;
  // The amount is converted before the first write to the state, so a conversion that raises
  // leaves `s` and the mode as they were. Without the discount the item is not read at all.
  if (descuento) importe = rt::CCur(rt::Value(item(linea, "@ImporteAplicarNCDF")));

  s.TCLinea = tc;
  s.TCForzado = forzado;
  s.SucursalLinea = sucursal;
  s.NumeroLinea = numero;
  s.LetraLinea = letra;
  s.ClienteLinea = cliente;
  s.EsDescuentoFinanciero = descuento;
  s.ImporteAplicarNCDF = importe;
  // The mode takes the type without its mark: "*NC" hands on "NC".
  if (descuento) ParametroAdicional = tc;
}

void AsignaModoTrabajo(const QString& modo, FormState& s) {
  s.SoloRemitos = es(modo, "SoloRemitos");
  s.RemitosReparto = es(modo, "RemitosReparto");
  s.RemitoTR = es(modo, "RemitoTR");
  s.EnvioRepuesto = es(modo, "EnvioRepuesto");
  s.EnvioMantenimiento = es(modo, "EnvioMantenimiento");
  // The narrower delivery-note modes raise the general flag as well. These lines must follow the
  // plain assignment of SoloRemitos, which would otherwise clear it again.
  if (s.RemitosReparto || s.RemitoTR) s.SoloRemitos = true;

  s.SoloNotasPedido = es(modo, "SoloNotasPedido");
  s.ModificacionRemitos = es(modo, "ModificacionRemitos");
  if (s.ModificacionRemitos) s.SoloRemitos = true;
  s.ModificacionPedidos = es(modo, "ModificacionPedidos");
  if (s.ModificacionPedidos) s.SoloNotasPedido = true;
  s.ModificacionRecepcion = es(modo, "ModificacionRecepcion");
  s.ModificacionFacturas = es(modo, "ModificacionFacturas");

  s.SoloNotasPedidoCD = es(modo, "SoloNotasPedidoCD");
  s.RemitoTransferencia = es(modo, "RemitoTransferencia");
  s.DevolucionProveedores = es(modo, "DevolucionProveedores");

  s.DebitosProveedores = empiezaCon(modo, "DebitosProveedores");
  s.EDebitosProveedores = empiezaCon(modo, "EDebitosProveedores");
  // "EDebitosProveedores" begins with "E", so the prefix test for "DebitosProveedores" misses it
  // and the general flag has to be raised here.
  if (s.EDebitosProveedores) s.DebitosProveedores = true;

  // Customer-side defaults, written before the supplier cases below replace them. TablaCuentas has
  // no default here: outside those cases it keeps the value it came in with.
  s.SistemaCuenta = QStringLiteral("V");
  s.TablaMotivos = QStringLiteral("V_TA_MotivoVta");
  const auto ladoProveedores = [&s] {
    s.TablaCuentas = QStringLiteral("VT_Proveedores");
    s.SistemaCuenta = QStringLiteral("C");
    s.TablaMotivos = QStringLiteral("V_TA_MotivoCpra");
  };
  if (s.DevolucionProveedores || s.EnvioRepuesto) {
    s.SoloRemitos = true;
    ladoProveedores();
  }
  // Runs last so that a debit to suppliers ends with SoloRemitos off.
  if (s.DebitosProveedores) {
    s.SoloRemitos = false;
    ladoProveedores();
  }
}

bool CalculaCpteDeLineaComando(const FormState& s) {
  const QString tc = s.TCLinea.trimmed();
  if (tc.isEmpty()) return false;
  bool tipo = false;
  for (const char* t : {"PR", "NP", "OT", "RM", "FP"}) tipo = tipo || es(tc, t);
  return tipo && !s.SucursalLinea.isEmpty() && !s.NumeroLinea.isEmpty() && !s.LetraLinea.isEmpty() &&
         !s.ClienteLinea.isEmpty();
}

QStringList TiposElectronicos(bool exportacion, bool credito) {
  struct Tipo {
    const char* caption;
    const char* codigo;
  };
  static const Tipo kBase[] = {{"E-Factura", "EFC"}, {"E-Nota de Débito", "END"}, {"E-Nota de Crédito", "ENC"}};
  // The export group lists the credit note before the debit note.
  static const Tipo kExportacion[] = {
      {"E-Factura Exportación", "EEFC"}, {"E-Nota de Crédito Exportación", "EENC"}, {"E-Nota de Débito Exportación", "EEND"}};
  static const Tipo kCredito[] = {{"E-Factura de Crédito Electronica MiPyMEs", "EFCE"},
                                  {"E-Nota de Débito Electronica MiPyMEs", "ENDE"},
                                  {"E-Nota de Crédito Electronica MiPyMEs", "ENCE"}};
  QStringList r;
  const auto agrega = [&r](const auto& tipos) {
    // The captions hold accented letters in UTF-8 and need fromUtf8; the codes are plain ASCII.
    for (const Tipo& t : tipos) r << EntradaTC(QString::fromUtf8(t.caption), QLatin1String(t.codigo));
  };
  agrega(kBase);
  if (exportacion) agrega(kExportacion);
  if (credito) agrega(kCredito);
  return r;
}

bool EsModoIdForm(const QString& modo) { return modo.contains(QLatin1String("idform"), Qt::CaseInsensitive); }

}  // namespace voucher
