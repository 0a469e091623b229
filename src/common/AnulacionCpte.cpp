#include "common/AnulacionCpte.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace common {

namespace {

QString literal(const QString& s) { return data::gDB().SQLValue(rt::Value(s), QStringLiteral("'")); }

QString tipo4(const QString& tc) { return literal(helper::utiles().AjustaCodigo(tc.trimmed(), 4)); }

// Every amount of an entry row and of its VAT-book columns, zeroed.
const char* const kCerosAsiento =
    "Importe = 0, CABIMPORTE = 0, LIVA_ImpNetoGrav = 0, LIVA_ImpNetoNGrav = 0, LIVA_EXENTO = 0, LIVA_ImpIVA = 0, "
    "LIVA_ImpIVARec = 0, LIVA_ImpIVA2 = 0, LIVA_ImpIVA3 = 0, LIVA_ImpIVA4 = 0, LIVA_Ret_Perc = 0, LIVA_Ret_IBtos = 0, "
    "LIVA_Ret_Ganancias = 0, LIVA_TOTAL = 0, ";

QString partes(const QString& id) {
  return QStringLiteral(" AND SUCURSAL = ") + literal(id.mid(0, 4)) + QStringLiteral(" AND NUMERO = ") +
         literal(id.mid(4, 8)) + QStringLiteral(" AND LETRA = ") + literal(id.mid(12, 1));
}

}  // namespace

QString NombreAnulado(const QString& Nombre) {
  QString n = (QStringLiteral("Anulado ** ") + Nombre.trimmed()).trimmed();
  if (n.size() > 50) n = n.left(50);
  return n.trimmed();
}

QString DetalleAnulado(rt::Money Importe) {
  // The amount goes through text and back, as the operator would read it.
  const rt::Money leido = helper::utiles().TextoACurrency(rt::CStr(rt::Value(Importe)));
  return (QString(2, QChar(0xFF)) + QStringLiteral("Anulado ") + QStringLiteral("** Importe (") +
          rt::CStr(rt::Value(leido)) + QStringLiteral(") ** "))
      .trimmed();
}

QStringList SentenciasAnulacion(const DatosAnulacion& d) {
  const QString tc = d.TC.trimmed(), tc4 = tipo4(tc);
  const QString id = literal(d.IdComprobante);
  const QString donde = QStringLiteral(" WHERE TC = ") + tc4 + partes(d.IdComprobante) + QStringLiteral(" ");

  QStringList l;
  l << QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 ") + QStringLiteral(" WHERE TC = ") + tc4 +
           QStringLiteral(" AND IDCOMPROBANTE = ") + id;
  l << QStringLiteral("UPDATE MV_ASIENTOS SET ") + QLatin1String(kCerosAsiento) + QStringLiteral("CabNombre = ") +
           literal(NombreAnulado(d.Nombre)) + QStringLiteral(", DETALLE = ") + literal(DetalleAnulado(d.Total)) + donde;
  l << QStringLiteral("DELETE MV_APLICACION") + donde;
  l << QStringLiteral("DELETE MV_APLICACION WHERE TCO_ORIGEN = ") + tc4 + QStringLiteral(" AND SUCURSAL_ORIGEN = ") +
           literal(d.IdComprobante.mid(0, 4)) + QStringLiteral(" AND NUMERO_ORIGEN = ") + literal(d.IdComprobante.mid(4, 8)) +
           QStringLiteral(" AND LETRA_ORIGEN = ") + literal(d.IdComprobante.mid(12, 1)) + QStringLiteral(" ");
  l << QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = 1 WHERE TC = ") + tc4 + QStringLiteral(" AND IDCOMPROBANTE = ") + id;
  // An annulled voucher commits no stock for delivery.
  l << QStringLiteral("DELETE V_MV_RESERVAS WHERE TC = ") + tc4 + QStringLiteral(" AND IDCOMPROBANTE = ") + id;
  if (sinBlancos::es(tc, "NC")) l << QStringLiteral("UPDATE V_MV_BONOS_DETALLE SET IDNC=NULL WHERE IDNC = ") + id + QStringLiteral("\r");
  if (sinBlancos::es(tc, "FC")) l << QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA=NULL WHERE FACTURA= ") + id + QStringLiteral("\r");
  if (sinBlancos::es(tc, "ND") && !d.IdNCPE.trimmed().isEmpty()) {
    l << QStringLiteral("UPDATE MV_ASIENTOS SET CONCILIADO = 0 WHERE TC = 'NCPE'") + partes(d.IdNCPE) + QStringLiteral("\r");
    l << QStringLiteral("DELETE MV_ASIENTOS WHERE TC_ORIGEN = 'NCPE' AND CPTE_ORIGEN = ") + literal(d.IdNCPE);
  }
  if (!d.IdCobranza.trimmed().isEmpty()) {
    // Named as the collection entry wrote them; it keeps its accounts and loses its amounts, its
    // rows carry the same annulled name as the voucher's.
    const QString tcCobranza = d.TCCobranza.trimmed().isEmpty() ? QStringLiteral("CBCT") : d.TCCobranza.trimmed();
    l << QStringLiteral("UPDATE MV_ASIENTOS SET ") + QLatin1String(kCerosAsiento) + QStringLiteral("CabNombre = ") +
             literal(NombreAnulado(d.Nombre)) + QStringLiteral(", DETALLE = ") + literal(DetalleAnulado(d.TotalCobrado)) +
             QStringLiteral(" WHERE TC = ") + tipo4(tcCobranza) + partes(d.IdCobranza.trimmed());
  }
  const QString apTc = d.TCAplicado.trimmed();
  if (!apTc.isEmpty() && apTc != QLatin1String("...") && !d.IdAplicado.trimmed().isEmpty())
    l << QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0 WHERE TC = ") + tipo4(apTc) +
             QStringLiteral(" AND IDCOMPROBANTE = ") + literal(d.IdAplicado) + QStringLiteral(" ");
  return l;
}

}  // namespace common
