#pragma once

// Planted: a declaration ahead of the push.
namespace a {
int Antes();
}  // namespace a
#pragma GCC visibility push(default)
namespace a {
int Despues();
}  // namespace a
#pragma GCC visibility pop
