/*
 * Keeps one process-wide opener function that AbreUrl tries first; while it is empty, addresses go
 * to the desktop, and MotivoSinNavegador repeats the xdg-open check to choose its message.
 */
#include "sending/UrlOpener.h"

#include <QDesktopServices>
#include <QStandardPaths>

namespace sending {

namespace {
// A static inside a function is built on first use, so a static object elsewhere can install an
// opener without depending on start-up order.
AbridorUrl& abridor() {
  static AbridorUrl a;
  return a;
}
}  // namespace

AbridorUrl setAbridorUrl(AbridorUrl nuevo) {
  AbridorUrl anterior = std::move(abridor());
  abridor() = std::move(nuevo);
  return anterior;
}

bool AbreUrl(const QUrl& url) {
  if (abridor()) return abridor()(url);
  // The desktop hands the address to its browser through xdg-open: without it nothing opens.
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) return false;
  return QDesktopServices::openUrl(url);
}

QString MotivoSinNavegador() {
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
    return QStringLiteral("No se pudo abrir el navegador: falta el programa xdg-open, que entrega la dirección al "
                          "navegador del escritorio. Instale el paquete xdg-utils (sudo apt install xdg-utils) y "
                          "vuelva a intentarlo.");
  return QStringLiteral("No se pudo abrir el navegador: el escritorio no tiene un navegador para direcciones web.");
}

}  // namespace sending
