// The expression evaluator and its formula language on any text: no crash, no hang and no
// runaway recursion. Errors of the text itself (overflow, type mismatch, out of stack space)
// are the evaluator's answers and count as handled.
#include "FuzzSupport.h"
#include "common/cFormulas.h"
#include "platform/runtime/RuntimeError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 2048) return 0;  // a cell holds far less; longer texts only slow the search
  const fuzz::Parts in(data, size);
  common::cFormulas f;
  // Part 1: a user function's parameters and formula; part 2: the text evaluated.
  if (in.count() > 2) f.NewFunction(QStringLiteral("F"), in.text(0), in.text(1));
  const QString text = in.text(in.count() > 2 ? 2 : 0);
  try {
    f.Calcular(text);
  } catch (const rt::RuntimeError&) {
  }
  try {
    f.Formula(text);
  } catch (const rt::RuntimeError&) {
  }
  return 0;
}
