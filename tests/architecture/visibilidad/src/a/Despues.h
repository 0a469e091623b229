#pragma once

// Planted: a declaration after the pop.
#pragma GCC visibility push(default)
namespace a {
int Dentro();
}  // namespace a
#pragma GCC visibility pop
int Despues();
