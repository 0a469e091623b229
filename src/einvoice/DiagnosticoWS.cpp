#include "einvoice/DiagnosticoWS.h"

#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"

#include <QFile>

namespace einvoice {

QString ValorTagXML(const QString& texto, const QString& inicio, const QString& fin) {
  if (inicio.isEmpty() || fin.isEmpty()) return QString();
  const qsizetype a = texto.indexOf(inicio, 0, Qt::CaseInsensitive);
  if (a < 0) return QString();
  const qsizetype desde = a + inicio.size();
  const qsizetype b = texto.indexOf(fin, desde, Qt::CaseInsensitive);
  if (b < 0) return QString();
  return texto.mid(desde, b - desde);
}

QString PedidoSinTicket(const ws::ServicioSoap& c) {
  QString pedido = c.XMLRequest;
  if (!c.token.isEmpty()) pedido.remove(c.token);
  if (!c.sign.isEmpty()) pedido.remove(c.sign);
  return pedido;
}

void GrabaExcepcionFE(const ws::ServicioSoap& c) {
  if (c.Excepcion.isEmpty()) return;
  QFile f(rt::programFile(QStringLiteral("excepcion.txt")));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  const QString fin = QStringLiteral("\r\n");
  f.write(rt::toCp1252(c.Excepcion + fin + c.Traceback + fin + PedidoSinTicket(c) + fin + c.XMLResponse + fin));
}

}  // namespace einvoice
