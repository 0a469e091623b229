// The right side of a receipt row: the current entry line classified by its account (retentions
// and discounts to totals; cash, "DC", cheque, bank, debit and card means into the row), the
// first that holds winning; a line that is none of them gives way to the next line.
#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "printing/IMP_Recibos.h"

namespace printing {

namespace {

bool igual(const QString& a, const QString& b) {
  return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}
using common::sinBlancos::es;

QString textoCampo(const db::Recordset& rs, const char* campo) {
  return rt::CStr(helper::utiles().ValorCampo(rs.value(QLatin1String(campo))));
}

}  // namespace

QString EsCuentaRetencion(const QString& Cuenta, const QString& Tipo) {
  if (Cuenta.trimmed().isEmpty()) return QString();
  QString sql = QStringLiteral("SELECT Codigo FROM MA_CUENTAS with(nolock) WHERE Codigo = ") + db::textLiteral(Cuenta) +
                QStringLiteral(" AND MedioDePago = ") + db::textLiteral(Tipo);
  db::Recordset rs;
  data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  return rs.EOF() ? QString() : Cuenta;
}

QString GeneradorRecibo::FormatoMedio(rt::Money importe) {
  return rt::Format(rt::Value(importe), QStringLiteral("########0.00"));
}

void GeneradorRecibo::CargaMedioDePago() {
  const helper::ClsUtiles& u = helper::utiles();
  db::Recordset& as = e_.Asientos;
  for (;;) {
    const QString cuenta = textoCampo(as, "Cuenta");
    const QString cuentaAplicacion =
        e_.Aplicaciones.State() != db::adStateClosed && !e_.Aplicaciones.EOF()
            ? rt::CStr(u.ValorCampo(e_.Aplicaciones.value(QStringLiteral("CUENTA"))))
            : QString();

    // The line on the filter's own account is held back (a cheque still prints).
    bool salto = !e_.Cuenta.isEmpty() && igual(cuenta, e_.Cuenta) && igual(cuenta, cuentaAplicacion);
    if (!salto && igual(cuenta, e_.Cuenta)) {
      QString descripcion;
      salto = accounting::EsCuentaEfectivo(QString(), descripcion, cuenta);
    }
    if (!salto && igual(e_.CuentaDescuento, e_.Cuenta)) e_.CuentaDescuento.clear();
    if (e_.Concepto.trimmed().isEmpty()) e_.Concepto = textoCampo(as, "Detalle").trimmed();

    const rt::Money importe = u.TextoACurrency(textoCampo(as, "Importe"));
    if (!EsCuentaRetencion(cuenta, QStringLiteral("RO")).isEmpty()) {
      const bool suss = data::Cfg(QStringLiteral("CTA_RET_OTRA_") + cuenta.trimmed()).compare(QLatin1String("SU"), Qt::CaseInsensitive) == 0;
      (suss ? e_.RetSUSS : e_.RetOtras) += importe;
      return;
    }
    if (!EsCuentaRetencion(cuenta, QStringLiteral("RI")).isEmpty()) {
      e_.RetIVA += importe;
      return;
    }
    if (!EsCuentaRetencion(cuenta, QStringLiteral("RB")).isEmpty()) {
      e_.RetIBrutos += importe;
      return;
    }
    if (!EsCuentaRetencion(cuenta, QStringLiteral("RG")).isEmpty()) {
      e_.RetGanancias += importe;
      return;
    }
    if (!cuenta.trimmed().isEmpty() && igual(cuenta, e_.CuentaDescuento)) {
      e_.Descuentos += importe;
      return;
    }
    QString descripcion;
    if (!salto && accounting::EsCuentaEfectivo(QString(), descripcion, cuenta)) {
      EscribeEfectivo(descripcion);
      return;
    }
    // The class tests of the second form may put the account found in their argument.
    QString codigo = cuenta;
    const bool cheque = accounting::EsCuentaCheque(QString(), descripcion, cuenta) ||
                        accounting::EsCuentaBanco(QString(), codigo = cuenta, QString(), descripcion);
    if (cheque || (!salto && accounting::EsCuentaDB(QString(), codigo = cuenta, QString(), descripcion))) {
      EscribeChequeBancoDebito(descripcion);
      return;
    }
    if (!salto && accounting::EsCuentaTarjeta(QString(), descripcion, cuenta)) {
      EscribeTarjeta(descripcion);
      return;
    }
    if (!salto && accounting::EsCuentaDC(QString(), codigo = cuenta, QString(), descripcion)) {
      EscribeEfectivo(descripcion);
      return;
    }
    as.MoveNext();
    if (as.EOF()) return;
  }
}

// Cash and "DC" means: signed by the document's kind and the line's side, with its currency.
void GeneradorRecibo::EscribeEfectivo(const QString& descripcion) {
  const helper::ClsUtiles& u = helper::utiles();
  const db::Recordset& as = e_.Asientos;
  const rt::Money importe = u.TextoACurrency(textoCampo(as, "Importe"));
  const QString lado = textoCampo(as, "Debe-Haber");
  const bool pago = es(e_.TC, "PG") || es(e_.TC, "OPG") || es(e_.TC, "PGFP");
  const bool niega = ((es(e_.TC, "CB") || es(e_.TC, "CBFP")) && es(lado, "H")) ||
                     (!e_.LideranAsientos && pago && es(lado, "D"));
  const rt::Money firmado = niega ? -importe : importe;
  const rt::Value moneda = as.value(QStringLiteral("Moneda"));
  const rt::Value cotizacion = as.value(QStringLiteral("Cotizacion"));

  FilaRecibo& f = e_.Fila;
  f.asigna(QStringLiteral("COLUMNA4"), descripcion);
  f.asigna(QStringLiteral("COLUMNA8"), FormatoMedio(firmado));
  if (!moneda.isNull()) f.asigna(QStringLiteral("COLUMNA10"), rt::CStr(moneda));
  if (!cotizacion.isNull()) f.asigna(QStringLiteral("COLUMNA12"), rt::CStr(cotizacion));
  if (e_.LideranAsientos) {
    if (u.TextoACurrency(textoCampo(as, "Moneda")) > rt::Money::fromUnits(1)) {
      // A quotation of zero or none has no quotient: neither column is written.
      const rt::Money cot = u.TextoACurrency(textoCampo(as, "Cotizacion"));
      if (cot != rt::Money()) {
        const QString cantidad = rt::CStr(rt::Value(importe / cot));
        f.asigna(QStringLiteral("COLUMNA13"), cantidad);
        f.asigna(QStringLiteral("COLUMNA6"), QStringLiteral("Cotiz: ") + rt::CStr(cotizacion) +
                                                 QStringLiteral(" Cant: ") + cantidad);
      }
    } else {
      f.asigna(QStringLiteral("COLUMNA13"), textoCampo(as, "Importe"));
    }
  }
  e_.TotalMediosPago += firmado;
}

void GeneradorRecibo::ImporteMedio() {
  const rt::Money importe = helper::utiles().TextoACurrency(textoCampo(e_.Asientos, "Importe"));
  e_.Fila.asigna(QStringLiteral("COLUMNA8"), FormatoMedio(importe));
  e_.Fila.asigna(QStringLiteral("COLUMNA10"), QStringLiteral("   1"));
  e_.TotalMediosPago += importe;
}

// Cheque, bank and debit means: number (with the drawer's tax id when asked), bank, due date.
void GeneradorRecibo::EscribeChequeBancoDebito(const QString& descripcion) {
  const db::Recordset& as = e_.Asientos;
  const rt::Value propio = as.value(QStringLiteral("ChPropio"));
  const bool esPropio = !propio.isNull() && !propio.isEmpty() && rt::CBool(propio);
  QString numero = textoCampo(as, "NroComprobanteBancario").toUpper();
  const QString cuit = textoCampo(as, "TJ_Observaciones").trimmed();
  if (e_.IncluirCuitLibrador && !cuit.isEmpty())
    numero += QStringLiteral(" (") + helper::utiles().QuitaCaracteres(cuit, QStringLiteral("-"), QStringLiteral("/")) +
              QLatin1Char(')');
  const QString banco = textoCampo(as, "IdBanco");
  const QString nombre = banco.trimmed().isEmpty()
                             ? QString()
                             : data::gDB().DatosTabla(QStringLiteral("V_TA_BANCOS"), banco, QStringLiteral("DESCRIPCION"),
                                                      QStringLiteral("IDBANCO"));
  FilaRecibo& f = e_.Fila;
  f.asigna(QStringLiteral("COLUMNA4"), descripcion + (esPropio ? QStringLiteral("(Propio)") : QString()));
  f.asigna(QStringLiteral("COLUMNA5"), numero);
  f.asigna(QStringLiteral("COLUMNA6"), banco + QLatin1Char('-') + nombre);
  f.asigna(QStringLiteral("COLUMNA7"), textoCampo(as, "Vencimiento"));
  ImporteMedio();
}

// Card means: always "(Propio)", coupon, member (a null member leaves the column null), instalments.
void GeneradorRecibo::EscribeTarjeta(const QString& descripcion) {
  const db::Recordset& as = e_.Asientos;
  const rt::Value socio = as.value(QStringLiteral("TJ_NroSocio"));
  FilaRecibo& f = e_.Fila;
  f.asigna(QStringLiteral("COLUMNA4"), descripcion + QStringLiteral("(Propio)"));
  f.asigna(QStringLiteral("COLUMNA5"), textoCampo(as, "TJ_NroCupon").toUpper());
  f.asigna(QStringLiteral("COLUMNA6"), socio.isNull() ? rt::Value::null() : rt::Value(QStringLiteral("Socio: ") + rt::CStr(socio)));
  f.asigna(QStringLiteral("COLUMNA7"), QStringLiteral(" N\u00BA Cuotas ") + textoCampo(as, "TJ_Cuotas"));
  ImporteMedio();
}

}  // namespace printing
