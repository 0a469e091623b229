#include "sending/UrlOpener.h"

#include <QDesktopServices>

namespace sending {

namespace {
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

bool AbreUrl(const QUrl& url) { return abridor() ? abridor()(url) : QDesktopServices::openUrl(url); }

}  // namespace sending
