// The two-row accounting entry of a voucher that invoices mutual-society items, recorded under
// the mutual-society voucher type with the next number of its series, and that series' advance.
// Missing settings make no entry and say nothing; nothing is trapped here.
#include "voucher/pending/AplicacionPendientes.h"

#include "accounting/ast.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "totals/clsTotales.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/save/DatosCabecera.h"
#include "voucher/types/Tipos.h"

#include <QDate>
#include <QDateTime>

namespace voucher {

namespace {

// Quotes a value as an SQL text literal. The dates, the month and the time stamp of the rows below
// pass through it too, so they reach the table as text.
QString lit(const QString& s) { return db::textLiteral(s); }

}  // namespace

// Builds the entry as SQL text and hands it to AgregaSentencia with the caller's list. It also
// leaves the type and the full number of the mutual-society voucher in estado, for code that needs
// them after this call.
void AplicacionPendientes::GeneraAsientoMutuales(QStringList& ListaDeSentencias) {
  helper::ClsUtiles& u = helper::utiles();
  data::Session& s = data::Session::current();
  const QString tipo = data::Cfg(QStringLiteral("TCMUTUALES")).trimmed();
  const QString aFacturar = data::Cfg(QStringLiteral("CuentaMutualesAFacturar")).trimmed();
  const QString aImputar = data::Cfg(QStringLiteral("CuentaMutualesAImputar")).trimmed();
  // All three settings are needed, since each of the two rows takes one account and both take the
  // type. Leaving here comes before any write to estado, so its two mutual-society fields keep
  // whatever they held.
  if (tipo.isEmpty() || aFacturar.isEmpty() || aImputar.isEmpty()) return;
  estado.TCCpteMutuales = tipo;
  const QString fecha = form.TextoCaja("FECHA");
  const QDate dia = QDate::fromString(fecha.trimmed(), QStringLiteral("dd/MM/yyyy"));
  // The month of this date numbers the entry and fills Mes_Operativo, so a text that is no real
  // date, such as 31/02/2024, ends the method with error 13. The caller receives it, and by then
  // no sentence has been added.
  if (!dia.isValid()) throw rt::RuntimeError(13, QStringLiteral("No coinciden los tipos"), QStringLiteral("GeneraAsientoMutuales"));
  const QString motivo = u.AjustaCodigo(form.TextoCaja("IDMOTIVOVTA").trimmed(), 4);
  // Kept as text because it is used twice, in the numbering call and as the Periodo column.
  const QString periodo = QString::number(estado.Grabacion.Periodo).trimmed();
  // The journal follows from the mutual-society type, not from the form's voucher. The same value
  // picks the numbering and fills Tipo_Reg, so the two agree.
  const QString diario = accounting::ObtieneTipoRegCont(tipo);
  // As the entry has always been numbered: two past the journal's next free number.
  const int32_t asiento = accounting::ValidaTCRegistraciones(dia.month(), rt::Value(periodo), diario) + 2;
  QString suc, nro, letra;
  bool modifica = false;
  // The three strings go in empty and are read from here on as branch, number and letter, so this
  // call must come before the identifier, the rows and the series advance.
  accounting::Obtener_Nro_Comprobante(tipo, suc, nro, letra, modifica, true, QString(), s.UnegocioSesion, false);
  // Joined with no separators, in the order branch, number, letter: 0001, 00000123 and A would
  // give 000100000123A.
  estado.IdCpteMutuales = suc + nro + letra;
  const rt::Money total = form.Totales().mTotal;
  // Names the form's own voucher, not the mutual-society one: a type FC numbered 0001-00000012-A
  // reads "Por FC  0001-00000012-A". The cut to 200 characters comes before the apostrophes are
  // removed, so the final text can only be shorter.
  QString detalle = (QStringLiteral("Por ") + form.tipos().FNTC() + QStringLiteral("  ") + form.TextoCaja("sucursal") +
                     QStringLiteral("-") + form.TextoCaja("numero") + QStringLiteral("-") + form.TextoCaja("Letra"))
                        .left(200);
  detalle.remove(QLatin1Char('\''));
  const QString vendedor = form.TextoCaja("IdVendedor").trimmed();
  // Writes one INSERT. The two rows differ only in the account, the sequence and the side; the
  // rest is captured from the method, so both carry the same entry number, voucher and total.
  const auto fila = [&](const QString& cuenta, int secuencia, const char* lado) {
    // Columns and values are matched by position alone, 25 in each list. A column added, dropped
    // or moved here needs the same change at the same place in valores.
    const QStringList columnas{"Fecha", "FechaSubDiario", "Mes_Operativo", "[NUMERO ASIENTO]", "Cuenta", "Secuencia",
                               "CabImporte", "[Debe-Haber]", "Importe", "Periodo", "TC", "Sucursal", "Numero", "Letra",
                               "Tipo_Reg", "Detalle", "Moneda", "cotizacion", "IdVendedor", "IdMotivo", "USUARIO_LOGEADO",
                               "IdCajas", "Unegocio", "FechaHora_Grabacion", "Tc_Origen"};
    // Seller, user and cash desk become an unquoted NULL when blank. The business unit works
    // differently: the session holds the word Null for none, in upper or lower case, and that word
    // is what is tested.
    const QStringList valores{lit(fecha), lit(fecha), lit(QString::number(dia.month())), db::numberLiteral(int64_t(asiento)),
                              lit(cuenta), db::numberLiteral(secuencia), db::numberLiteral(total), lit(QLatin1String(lado)),
                              db::numberLiteral(total), lit(periodo), lit(tipo), lit(suc), lit(nro), lit(letra), lit(diario),
                              lit(detalle), lit(u.AjustaCodigo(estado.Grabacion.Moneda, 4)),
                              db::numberLiteral(estado.Grabacion.Cotizacion),
                              vendedor.isEmpty() ? QStringLiteral("NULL") : lit(u.AjustaCodigo(vendedor, 4)), lit(motivo),
                              s.UsuarioLogeado.trimmed().isEmpty() ? QStringLiteral("NULL") : lit(u.AjustaCodigo(s.UsuarioLogeado, 50)),
                              s.IdCaja.trimmed().isEmpty() ? QStringLiteral("NULL") : lit(u.AjustaCodigo(s.IdCaja, 4)),
                              s.UnegocioSesion.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0 ? QStringLiteral("NULL")
                                                                                                         : lit(s.UnegocioSesion),
                              lit(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))),
                              lit(QStringLiteral("MUTL"))};
    return QStringLiteral("INSERT INTO MV_ASIENTOS (") + columnas.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
           valores.join(QLatin1Char(',')) + QStringLiteral(")");
  };
  // Debit first on the account to impute, credit second on the account to invoice, both for the
  // voucher's total. A total of 1500 gives D 1500 and H 1500, so the entry balances.
  QString asientoTexto = fila(aImputar, 1, "D") + QStringLiteral("\r\n") + fila(aFacturar, 2, "H") + QStringLiteral("\r\n");
  // Working copies for the next call, so that tipo and letra stay as the rows used them;
  // numeracion is empty until that call has run.
  QString tc = tipo, l = letra, numeracion;
  // The number is read as a value, raised by one and written without decimals or leading zeros:
  // 00000123 is passed as 124.
  accounting::ActualizaNumeroComprobante(tc, QStringLiteral("Contable"), suc, QString::number(rt::Val(nro) + 1, 'f', 0), l, true,
                                         numeracion, false, false);
  // The two rows and the series advance are added in a single call, as one text, so the entry is
  // not listed without the step that moves its number on.
  AgregaSentencia(ListaDeSentencias, asientoTexto + QStringLiteral("\r\n") + numeracion);
}

}  // namespace voucher
