#include "platform/runtime/Regional.h"

namespace rt {

namespace {
Regional& current() {
  static Regional r = Regional::esAR();
  return r;
}
}  // namespace

const Regional& regional() { return current(); }
void setRegional(const Regional& r) { current() = r; }

}  // namespace rt
