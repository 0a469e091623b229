#pragma once

// Planted: a header without the visibility lines.
namespace a {
int Oculta();
}  // namespace a
