// Neighbours of the voucher key's rules: the fiscal controller's numbering, the delivery run and the renumbering of a stored voucher.
#include "voucher/services/Servicios.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Value.h"

namespace voucher {

namespace {

QString literalClave(const QString& texto) { return data::gDB().SQLValue(rt::Value(texto), QStringLiteral("'")); }

}  // namespace

// Least form until the fiscal printer lands: without a controller driver nothing answers.

bool Servicios::ValidaReparto(const QString& Valor, QString& Mensaje, bool& Invalido, int16_t& IdReparto) {
  Invalido = false;
  if (Valor.isEmpty()) return true;
  QString sql = QStringLiteral("SELECT IDCOMPROBANTE FROM MV_VIAJES with(nolock) WHERE TC = 'VJ' AND IDCOMPROBANTE = ") +
                literalClave(Valor) + QStringLiteral(" AND (ANULADO IS NULL OR ANULADO = 0)");
  if (!data::gDB().HayFila(sql)) {
    Invalido = true;
    Mensaje = QStringLiteral("El reparto informado es inexistente o se encuentra finalizado!!!");
    return false;
  }
  IdReparto = Valor.size() == 13 ? int16_t(0) : static_cast<int16_t>(Valor.toInt());
  return true;
}

}  // namespace voucher
