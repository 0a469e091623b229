#include "einvoice/CodigoBarraCAE.h"

#include "einvoice/EmisorFE.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

namespace einvoice {

QString ArmaCodigoBarraCAE(const QString& unidad, const QString& tc, const QString& sucursal, const QString& letra,
                           const QString& cae, const QString& vtoCae, int16_t mipyme) {
  QString codigo = CuitEmisorFE(unidad);
  codigo.remove(QLatin1Char('.'));
  codigo += QStringLiteral("%1").arg(ObtieneTipoCpteAFIP(tc, letra, mipyme), 2, 10, QLatin1Char('0'));
  codigo += rt::Format(rt::Value(rt::Val(sucursal)), QStringLiteral("0000"));
  codigo += cae;
  codigo += vtoCae;
  return codigo + DigitoVerificador(codigo);
}

QString DigitoVerificador(const QString& digitos) {
  int impares = 0, pares = 0;
  for (qsizetype i = 0; i < digitos.size(); ++i) {
    const QChar c = digitos.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) rt::raiseTypeMismatch(QStringLiteral("DigitoVerificador"));
    // Position i + 1: odd positions are the even indexes.
    (i % 2 == 0 ? impares : pares) += c.unicode() - '0';
  }
  const int t = 3 * impares + pares;
  return QString::number((10 - t % 10) % 10);
}

}  // namespace einvoice
