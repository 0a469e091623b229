#pragma once

#include <QString>

class QWidget;

/* Planted: declarations bracketed as they must be. */
#pragma GCC visibility push(default)
namespace a {
QString Exportada();
}  // namespace a
#pragma GCC visibility pop
