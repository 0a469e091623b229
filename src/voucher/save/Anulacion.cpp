// The annulment of a saved voucher whose fiscal print failed: the voucher stays, marked annulled,
// its entry zeroed, its applications and reservations gone, its stock rows annulled and whatever
// the save tied to it freed. Everything runs as one transaction, so a failure part-way leaves the
// voucher exactly as it was saved.
#include "voucher/save/Grabacion.h"

#include "common/Codigos.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "fiscal/PendientesFiscales.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"

#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {
namespace anulacion {

QString literal(const QString& s) { return data::gDB().SQLValue(rt::Value(s), QStringLiteral("'")); }

using common::es;

// Every amount of an entry row and of its VAT-book columns, zeroed.
const char* const kCerosAsiento =
    "Importe = 0, CABIMPORTE = 0, LIVA_ImpNetoGrav = 0, LIVA_ImpNetoNGrav = 0, LIVA_EXENTO = 0, LIVA_ImpIVA = 0, "
    "LIVA_ImpIVARec = 0, LIVA_ImpIVA2 = 0, LIVA_ImpIVA3 = 0, LIVA_ImpIVA4 = 0, LIVA_Ret_Perc = 0, LIVA_Ret_IBtos = 0, "
    "LIVA_Ret_Ganancias = 0, LIVA_TOTAL = 0, ";

QString partes(const QString& id) {
  return QStringLiteral(" AND SUCURSAL = ") + literal(id.mid(0, 4)) + QStringLiteral(" AND NUMERO = ") +
         literal(id.mid(4, 8)) + QStringLiteral(" AND LETRA = ") + literal(id.mid(12, 1));
}

}  // namespace anulacion
}  // namespace

QString Grabacion::NombreAnulado(const QString& Nombre) {
  QString n = (QStringLiteral("Anulado ** ") + Nombre.trimmed()).trimmed();
  if (n.size() > 50) n = n.left(50);
  return n.trimmed();
}

QString Grabacion::DetalleAnulado(rt::Money Importe) {
  // The amount goes through text and back, as the operator would read it.
  const rt::Money leido = helper::utiles().TextoACurrency(rt::CStr(rt::Value(Importe)));
  return (QString(2, QChar(0xFF)) + QStringLiteral("Anulado ") + QStringLiteral("** Importe (") +
          rt::CStr(rt::Value(leido)) + QStringLiteral(") ** "))
      .trimmed();
}

QStringList Grabacion::SentenciasAnulacion(const QString& TC, const QString& IdComprobante) {
  using namespace anulacion;
  const QString tc = TC.trimmed();
  const QString tc4 = literal(helper::utiles().AjustaCodigo(tc, 4));
  const QString id = literal(IdComprobante);
  const QString suc = literal(IdComprobante.mid(0, 4)), nro = literal(IdComprobante.mid(4, 8)),
                letra = literal(IdComprobante.mid(12, 1));
  const rt::Money total = form.mTotales ? form.mTotales->mTotal : rt::Money();

  QStringList l;
  l << QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 ") + QStringLiteral(" WHERE TC = ") + tc4 +
           QStringLiteral(" AND IDCOMPROBANTE = ") + id;
  l << QStringLiteral("UPDATE MV_ASIENTOS SET ") + QLatin1String(kCerosAsiento) + QStringLiteral("CabNombre = ") +
           literal(NombreAnulado(form.TextoCaja("Nombre"))) + QStringLiteral(", DETALLE = ") +
           literal(DetalleAnulado(total)) + QStringLiteral(" WHERE TC = ") + tc4 + QStringLiteral(" AND SUCURSAL = ") +
           suc + QStringLiteral(" AND NUMERO = ") + nro + QStringLiteral(" AND LETRA = ") + letra + QStringLiteral(" ");
  l << QStringLiteral("DELETE MV_APLICACION WHERE TC = ") + tc4 + QStringLiteral(" AND SUCURSAL = ") + suc +
           QStringLiteral(" AND NUMERO = ") + nro + QStringLiteral(" AND LETRA = ") + letra + QStringLiteral(" ");
  l << QStringLiteral("DELETE MV_APLICACION WHERE TCO_ORIGEN = ") + tc4 + QStringLiteral(" AND SUCURSAL_ORIGEN = ") +
           suc + QStringLiteral(" AND NUMERO_ORIGEN = ") + nro + QStringLiteral(" AND LETRA_ORIGEN = ") + letra +
           QStringLiteral(" ");
  l << QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = 1 WHERE TC = ") + tc4 + QStringLiteral(" AND IDCOMPROBANTE = ") +
           id;
  // An annulled voucher commits no stock for delivery.
  l << QStringLiteral("DELETE V_MV_RESERVAS WHERE TC = ") + tc4 + QStringLiteral(" AND IDCOMPROBANTE = ") + id;
  if (es(tc, "NC"))
    l << QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC=NULL WHERE IDNC = ") + id + QStringLiteral("\r");
  if (es(tc, "FC"))
    l << QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA=NULL WHERE FACTURA= ") + id + QStringLiteral("\r");
  if (es(tc, "ND") && form.lblTC && es(form.lblTC->text().trimmed(), "NCPE")) {
    const QString apSuc = form.TextoCaja("AP_Sucursal"), apNro = form.TextoCaja("AP_Numero"), apLetra = form.TextoCaja("AP_Letra");
    l << QStringLiteral("UPDATE MV_ASIENTOS SET CONCILIADO = 0 WHERE TC = 'NCPE' AND SUCURSAL = ") + literal(apSuc) +
             QStringLiteral(" AND NUMERO = ") + literal(apNro) + QStringLiteral(" AND LETRA = ") + literal(apLetra) +
             QStringLiteral("\r");
    l << QStringLiteral("DELETE MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE' AND CPTE_ORIGEN = ") +
             literal(apSuc + apNro + apLetra);
  }
  return l;
}

QStringList Grabacion::SentenciasAnulacionCompleta(const QString& TC, const QString& IdComprobante,
                                                   const QString& IdCobranza, const QString& AP_TC,
                                                   const QString& AP_SucNroLetra) {
  using namespace anulacion;
  QStringList l = SentenciasAnulacion(TC, IdComprobante);
  if (!IdCobranza.trimmed().isEmpty()) {
    // Named as the collection entry wrote them.
    const QString tcCobranza =
        estado.Cobranza.TCCobranza.trimmed().isEmpty() ? QStringLiteral("CBCT") : estado.Cobranza.TCCobranza.trimmed();
    // The collection entry keeps its accounts and loses its amounts; its rows carry the same
    // annulled name as the voucher's.
    const rt::Money cobrado = form.mTotales ? form.mTotales->mTotalCobrado : rt::Money();
    l << QStringLiteral("UPDATE MV_ASIENTOS SET ") + QLatin1String(kCerosAsiento) + QStringLiteral("CabNombre = ") +
             literal(NombreAnulado(form.TextoCaja("Nombre"))) + QStringLiteral(", DETALLE = ") +
             literal(DetalleAnulado(cobrado)) + QStringLiteral(" WHERE TC = ") +
             literal(helper::utiles().AjustaCodigo(tcCobranza, 4)) + partes(IdCobranza.trimmed());
  }
  const QString apTc = AP_TC.trimmed();
  if (!apTc.isEmpty() && apTc != QLatin1String("...") && !AP_SucNroLetra.trimmed().isEmpty())
    l << QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0 WHERE TC = ") +
             literal(helper::utiles().AjustaCodigo(apTc, 4)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
             literal(AP_SucNroLetra) + QStringLiteral(" ");
  l << fiscal::SentenciaBorraPendiente(TC, IdComprobante);
  return l;
}

bool Grabacion::AnulaComprobante(const QString& TC, const QString& IdComprobante, const QString& IdCobranza,
                                 const QString& AP_TC, const QString& AP_SucNroLetra) {
  QStringList l = SentenciasAnulacionCompleta(TC, IdComprobante, IdCobranza, AP_TC, AP_SucNroLetra);
  bool fallo = false;
  long nativo = 0;
  common::GActualizarDatoScript(l, fallo, nativo);
  return !fallo;
}

void Grabacion::GeneraScriptAnulacion(const QString& TC, const QString& IdComprobante) {
  AnulaComprobante(TC, IdComprobante, QString(), QString(), QString());
}

}  // namespace voucher
