#pragma once
// Where the sending window hands an address to the desktop (the WhatsApp Web address): the
// desktop's browser through QDesktopServices unless a test installs a recorder.

#include <QString>
#include <QUrl>

#include <functional>

namespace sending {

using AbridorUrl = std::function<bool(const QUrl&)>;
// Returns the one it replaces; an empty one restores the desktop's.
AbridorUrl setAbridorUrl(AbridorUrl abridor);
// False when nothing took the address (no xdg-open, no browser).
bool AbreUrl(const QUrl& url);
// Why an address did not open, for the operator.
QString MotivoSinNavegador();

}  // namespace sending
