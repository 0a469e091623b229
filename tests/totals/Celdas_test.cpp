// Cell texts read as the totals read them: every text gives what the runtime's CCur and CDbl
// give (the same value, or the same error), in both regional formats, short cut or not.
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"
#include "totals/Celdas.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <string>

namespace totals::test {
namespace celdas_test {
namespace {

// The value's bits, or "error N".
template <typename F>
std::string lee(F&& f) {
  try {
    return f();
  } catch (const rt::RuntimeError& e) {
    return "error " + std::to_string(e.number());
  }
}

std::string bits(double v) { return std::to_string(std::bit_cast<uint64_t>(v)); }

TEST(CeldasNumericas, ReadAsTheRuntimeConversionsReadThem) {
  const char* textos[] = {
      "0", "-0", "7", "007", "100", "-3", "21", "12,5", ",5", "-,5", "7,", "0,0001", "0,1", "0,3", "2,675",
      "-1234,5678", "1,23456",  // five decimals: rounded half to even as an amount
      "99999999999999", "999999999999999", "1234567890123456", "922337203685477,5807", "922337203685477,5808",
      "1.5", "1.500,25", "1,5E3", "2e-2", " 2", "2 ", "(3)", "3-", "+4", "$5", "-", "--1", "1,2,3", "abc", ",",
      "&H10", "0,30000000000000004"};
  const struct {
    const char* nombre;
    rt::Regional regional;
  } formatos[] = {{"es-AR", rt::Regional::esAR()}, {"decimal point", rt::Regional::decimalPoint()}};
  for (const auto& formato : formatos) {
    rt::RegionalGuard guard(formato.regional);
    for (const char* t : textos) {
      SCOPED_TRACE(std::string(formato.nombre) + " \"" + t + "\"");
      const QString texto = QString::fromLatin1(t);
      EXPECT_EQ(lee([&] { return std::to_string(celda::importe(texto).raw()); }),
                lee([&] { return std::to_string(rt::CCur(rt::Value(texto)).raw()); }));
      EXPECT_EQ(lee([&] { return bits(celda::numero(texto)); }),
                lee([&] { return bits(rt::CDbl(rt::Value(texto))); }));
    }
  }
}

TEST(CeldasNumericas, BlankCellsReadZero) {
  for (const char* t : {"", " ", "   ", "\t"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(celda::importe(QString::fromLatin1(t)).raw(), 0);
    EXPECT_EQ(bits(celda::numero(QString::fromLatin1(t))), bits(0.0));
  }
}

// A rate written as text: what the seven significant digits read back as a double give, whole
// rates (written straight from their digits) and others alike, in both regional formats.
TEST(CeldasNumericas, RatesWrittenAsTheirSevenDigits) {
  const float tasas[] = {0.0f, -0.0f, 21.0f, 10.5f, 27.0f, -21.0f, 0.1f, 2.5f, 9999999.0f, 10000000.0f,
                         16777216.0f, 1234567.0f, -1234567.0f, 123456.7f, 1e-5f};
  for (const rt::Regional& regional : {rt::Regional::esAR(), rt::Regional::decimalPoint()}) {
    rt::RegionalGuard guard(regional);
    for (float t : tasas) {
      SCOPED_TRACE(std::to_string(t));
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(t));
      EXPECT_EQ(celda::textoSimple(t), rt::CStr(rt::Value(std::strtod(buf, nullptr))));
    }
  }
}

}  // namespace
}  // namespace celdas_test
}  // namespace totals::test
