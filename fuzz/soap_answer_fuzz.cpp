// The services' answers as the components read them, on any bytes: the reader ends whatever the
// nesting (a deeper text is refused, never a crash), and a tree it gives, written back and read
// again, is the same tree.
#include "FuzzSupport.h"
#include "platform/ws/SoapHttp.h"

#include <QCoreApplication>

namespace {

bool iguales(const ws::XmlNodo& a, const ws::XmlNodo& b) {
  if (a.nombre != b.nombre || a.texto != b.texto || a.hijos.size() != b.hijos.size()) return false;
  for (qsizetype i = 0; i < a.hijos.size(); ++i)
    if (!iguales(a.hijos[i], b.hijos[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024 * 1024) return 0;
  QByteArray xml(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // A short input stands for a run of nesting: "<a>" as many times as its first bytes say.
  if (size >= 1 && size <= 4 && data[0] == '#') {
    xml.clear();
    const int niveles = size > 1 ? (data[1] << 12) | (size > 2 ? data[2] << 4 : 0) : 400000;
    for (int i = 0; i < niveles; ++i) xml += "<a>";
  }
  ws::XmlNodo raiz;
  QString error;
  if (!ws::leeXml(xml, raiz, &error)) return 0;
  (void)raiz.busca(QStringLiteral("Errors"));
  (void)raiz.todos(QStringLiteral("Err"));
  ws::XmlNodo otra;
  const QByteArray escrito = ws::escribeXml(raiz);
  FUZZ_CHECK(ws::leeXml(escrito, otra, &error), QStringLiteral("the tree written back does not read: ") + error);
  FUZZ_CHECK(iguales(raiz, otra), QStringLiteral("the tree changed on reading back: ") + fuzz::shown(QString::fromUtf8(escrito)));
  return 0;
}
