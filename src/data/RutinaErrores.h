#pragma once
// The common error routine as the data layer reaches it. The routine itself (box, KVERR.LOG
// line) lives in common, above this layer; common installs it here at start-up
// (common::InstalaServiciosComunes). Until then, or when a test installs nothing, a failure
// goes to the helper library's error dialog, so no failure of a data routine passes silently.

#include "platform/runtime/RuntimeError.h"

#include <QString>
#include <functional>

namespace data {

// error, message-box style, routine name -> the answer pressed (4 repeat, 5 go on, else leave).
using RutinaErrores = std::function<int(const rt::RuntimeError& error, int botones, const QString& rutina)>;

// Installs the routine; an empty one restores the helper library's dialog. Returns the one it
// replaces, so a test can put it back.
RutinaErrores setRutinaErrores(RutinaErrores rutina);

// Hands a trapped failure to the installed routine and returns its answer.
int ManejaError(const rt::RuntimeError& error, int botones = 18, const QString& rutina = QString());

}  // namespace data
