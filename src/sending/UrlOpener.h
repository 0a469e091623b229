#pragma once
// Where the sending window hands an address to the desktop (the WhatsApp Web address): the
// desktop's browser through QDesktopServices unless a test installs a recorder.

#include <QUrl>

#include <functional>

namespace sending {

using AbridorUrl = std::function<bool(const QUrl&)>;
// Returns the one it replaces; an empty one restores the desktop's.
AbridorUrl setAbridorUrl(AbridorUrl abridor);
bool AbreUrl(const QUrl& url);

}  // namespace sending
