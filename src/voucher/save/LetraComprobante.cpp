// The letter of a new voucher from what decides it.
#include "voucher/save/LetraComprobante.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "platform/helper/ClsUtiles.h"

#include <initializer_list>

namespace voucher {

namespace {

using common::es;

}  // namespace

QString LetraComprobante(const EntradaLetra& e) {
  QString letra = accounting::ObtieneLetraComprobante(e.CondicionIVAEmpresa, e.CondicionIVACliente);
  if (letra == QLatin1String("B") && helper::utiles().TextoALong(e.CondicionIVACliente) == 7) letra = QStringLiteral("E");

  const QString letras = e.Letras.trimmed().toUpper();
  if (es(e.TC, {"FC", "NC", "ND"})) {
    if (!letras.isEmpty()) {
      if (letras.size() == 1) {
        letra = letras;
      } else if (letra == QLatin1String("A") && !letras.contains(QLatin1Char('A'))) {
        if (letras.contains(QLatin1Char('M'))) letra = QStringLiteral("M");
      } else if (!letras.contains(letra)) {
        letra = letras.left(1);
      }
    }
  } else if (es(e.TC, {"RM", "NP", "TK", "FP"})) {
    letra = letras.isEmpty() ? QStringLiteral("X") : letras.left(1);
    if (e.RemitoTR) letra = QStringLiteral("R");
  }
  if (e.TransferenciaX) letra = QStringLiteral("X");
  if (e.Interna && es(e.TC, {"RM", "FP"})) return QStringLiteral("X");
  if (e.Exportacion) letra = QStringLiteral("E");
  return letra;
}

}  // namespace voucher
