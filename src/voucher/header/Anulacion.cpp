// A cancelled voucher whose number is typed again, deleted with all that hangs on it in one
// transaction so that its number can be saved anew; the log rows frame the attempt.
#include "voucher/header/Cabecera.h"
#include "voucher/header/ReglasRelaciones.h"

#include "common/AccionesCpte.h"
#include "common/Codigos.h"
#include "common/ManejaError.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "voucher/FrmMvVentas.h"

#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

using common::sinBlancos::es;

// The statements here are built by joining text, so each typed or read value passes through this
// quoting before it enters the SQL.
QString q(const QString& texto) { return db::textLiteral(texto); }


// A voucher the tax authority authorised is a legal record: never deleted.
bool TieneCae(const QString& TC, const QString& IdComprobante) {
  // Several rows may match the voucher. The loop ends at the first one with a nonblank CAE, and a
  // row whose CAE is blank does not count as authorised. The type is adjusted to 4 characters
  // before it is compared.
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS WHERE TC = ") +
                q(helper::utiles().AjustaCodigo(TC.trimmed(), 4)) + QStringLiteral(" AND IDCOMPROBANTE = ") + q(IdComprobante);
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  bool cae = false;
  for (; rs.State() != 0 && !rs.EOF() && !cae; rs.MoveNext()) cae = !db::fieldText(rs, "CAE").trimmed().isEmpty();
  base.CierraRecordset(rs);
  return cae;
}

}  // namespace

namespace relaciones {

// Builds the text and runs nothing; AnulacionCompleta executes it. The parts come in order: the
// receipts applied to the voucher, the voucher it applied, its own rows, then marks left in other
// tables.
QString ScriptAnulacion(const DatosAnulacion& d) {
  const helper::ClsUtiles& u = helper::utiles();
  const QString& T = d.TC;
  // Point of sale "0001", number "00000123" and letter "A" give the key "000100000123A".
  const QString K = d.Sucursal + d.Numero + d.Letra;
  // Some tables know a voucher by three separate columns and others by the joined key, so each
  // condition is prepared in both shapes. The _ORIGEN variant finds the rows in which this voucher
  // is the one applied to.
  const QString cpte = QStringLiteral(" AND SUCURSAL = ") + q(d.Sucursal) + QStringLiteral(" AND NUMERO = ") + q(d.Numero) +
                       QStringLiteral(" AND LETRA = ") + q(d.Letra);
  const QString origen = QStringLiteral(" AND SUCURSAL_ORIGEN = ") + q(d.Sucursal) + QStringLiteral(" AND NUMERO_ORIGEN = ") +
                         q(d.Numero) + QStringLiteral(" AND LETRA_ORIGEN = ") + q(d.Letra);
  // Rows of the same voucher with another IdComplemento are outside this condition and stay.
  const QString fila = QStringLiteral(" AND IDCOMPROBANTE = ") + q(K) + QStringLiteral(" AND IdComplemento = 0");
  QString s;
  // The carriage return keeps consecutive statements apart in the single text that is sent.
  auto agrega = [&s](const QString& sentencia) { s += sentencia + QLatin1Char('\r'); };

  // Only CBCT receipts are removed along with the voucher, with their accounting entries and all
  // their applications. For vouchers of other types only the link goes, through the delete by
  // origin further down.
  for (const AplicacionRecibida& a : d.Aplicaciones) {
    if (!es(a.TC, "CBCT")) continue;
    const QString cobro = QStringLiteral(" AND SUCURSAL = ") + q(a.Sucursal) + QStringLiteral(" AND NUMERO = ") + q(a.Numero) +
                          QStringLiteral(" AND LETRA = ") + q(a.Letra);
    agrega(QStringLiteral("DELETE MV_ASIENTOS WHERE TC = 'CBCT'") + cobro);
    agrega(QStringLiteral("DELETE MV_APLICACION WHERE TC = 'CBCT'") + cobro);
    agrega(QStringLiteral("DELETE MV_APLICACION WHERE TCO_ORIGEN = ") + q(u.AjustaCodigo(T.trimmed())) + origen);
  }
  // An applied NP or RM is not deleted: it loses its finished mark and date, so it is open again.
  // Any other applied type is left as it is.
  if (es(d.TipoAplicado, "NP") || es(d.TipoAplicado, "RM"))
    agrega(QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0, FECHAFINALIZACION = NULL WHERE TC = ") + q(d.TipoAplicado) +
           QStringLiteral(" AND IDCOMPROBANTE = ") + q(d.ClaveAplicado));

  const QString tc = QStringLiteral(" WHERE TC = ") + q(T);
  agrega(QStringLiteral("DELETE V_MV_STOCK") + tc + fila);
  agrega(QStringLiteral("DELETE V_MV_CPTEINSUMOS") + tc + fila);
  agrega(QStringLiteral("DELETE V_MV_CPTETAREAS") + tc + fila);
  // Only the observations of type OC go with the voucher.
  agrega(QStringLiteral("DELETE V_MV_CPTE_OBSERV") + tc + fila + QStringLiteral(" AND TIPO_OBS = 'OC'"));
  agrega(QStringLiteral("DELETE V_MV_CPTE") + tc + fila);
  // Links are deleted in both directions: here those where this voucher is the origin, in the next
  // statement those where it is the one applying.
  agrega(QStringLiteral("DELETE MV_APLICACION WHERE TCO_ORIGEN = ") + q(T) + origen);
  agrega(QStringLiteral("DELETE MV_APLICACION") + tc + cpte);
  agrega(QStringLiteral("DELETE MV_ASIENTOS") + tc + cpte);
  agrega(QStringLiteral("DELETE V_MV_CTROL_CPTE") + tc + cpte);
  agrega(QStringLiteral("DELETE V_MV_RESERVAS") + tc + QStringLiteral(" AND IDCOMPROBANTE=") + q(K));

  // Bonus and mutual rows outlive the voucher: only their reference to it is cleared, so that they
  // do not point to a deleted key.
  if (es(T, "NC")) agrega(QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC=NULL WHERE IDNC = ") + q(K));
  if (es(T, "FC")) agrega(QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA=NULL WHERE FACTURA= ") + q(K));
  // For a debit note over an NCPE, the entries of the NCPE lose their reconciled mark, and the
  // entries that name it as their origin are deleted.
  if (es(T, "ND") && es(d.TipoAplicado, "NCPE")) {
    agrega(QStringLiteral("UPDATE MV_ASIENTOS SET CONCILIADO = 0 WHERE TC = 'NCPE' AND SUCURSAL = ") + q(d.ApSucursal) +
           QStringLiteral(" AND NUMERO = ") + q(d.ApNumero) + QStringLiteral(" AND LETRA = ") + q(d.ApLetra));
    agrega(QStringLiteral("DELETE MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE' AND CPTE_ORIGEN = ") +
           q(d.ApSucursal + d.ApNumero + d.ApLetra));
  }
  return s;
}

}  // namespace relaciones

// Refuses an authorised voucher, logs the start, gathers the applied receipts, builds the script
// and runs it. The voucher is given by the arguments, but the one it applied is read from the
// form, so the header must still show it.
bool Cabecera::AnulacionCompleta(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra) {
  const QString K = Sucursal + Numero + Letra;
  relaciones::DatosAnulacion d{TC, Sucursal, Numero, Letra};
  // Without the label the applied type is empty, and the script then reopens no order or delivery
  // note.
  d.TipoAplicado = form.lblTC ? form.lblTC->text().trimmed() : QString();
  d.ApSucursal = form.TextoCaja("AP_SUCURSAL");
  d.ApNumero = form.TextoCaja("AP_NUMERO");
  d.ApLetra = form.TextoCaja("AP_LETRA");
  d.ClaveAplicado = (d.ApSucursal + d.ApNumero + d.ApLetra).trimmed();

  // This check comes before the start is logged and before the script is built: a refusal leaves
  // only its own error row.
  if (TieneCae(TC, K)) {
    QString proceso = QStringLiteral("Anulacion Automatica Rechazada: comprobante autorizado (CAE)");
    common::RegistraError(QStringLiteral(" ") + TC + K, proceso, 0, QString());
    return false;
  }

  // Both rows are written before the script runs, so that an attempt which then fails is on record
  // too.
  common::RegistraAccion(TC, K, QStringLiteral("0"), false, false, data::gDB().programa(), form.TextoCaja("CUENTA"), false);
  QString proceso = QStringLiteral("Inicia Anulacion Automatica");
  common::RegistraError(QStringLiteral(" ") + TC + K, proceso, 0, QString());

  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM MV_APLICACION WHERE TCO_ORIGEN = ") +
                q(helper::utiles().AjustaCodigo(TC.trimmed(), 4)) + QStringLiteral(" AND SUCURSAL_ORIGEN = ") + q(Sucursal) +
                QStringLiteral(" AND NUMERO_ORIGEN = ") + q(Numero) + QStringLiteral(" AND LETRA_ORIGEN = ") + q(Letra) +
                QStringLiteral(" ");
  // The applications must be read now: the script needs each receipt's key and itself deletes
  // these rows.
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext())
    d.Aplicaciones.push_back({db::fieldText(rs, "TC"), db::fieldText(rs, "Sucursal"), db::fieldText(rs, "Numero"), db::fieldText(rs, "Letra")});
  base.CierraRecordset(rs);

  const QString script = relaciones::ScriptAnulacion(d);
  // The script runs from a copy, so that the log row below holds the text as it was built,
  // whatever the call does with its argument.
  QString lote = script;
  bool fallo = false;
  long nativo = 0;
  common::gActualizarDatosScript2(lote, fallo, nativo);
  proceso = QStringLiteral("Eliminacion Automatica");
  // Written whether the script succeeded or not; the result reaches the caller only through the
  // return value.
  common::RegistraError(script, proceso, 0, QString());
  return !fallo;
}

}  // namespace voucher
