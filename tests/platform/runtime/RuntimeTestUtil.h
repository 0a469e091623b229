#pragma once
// Shared bits of the runtime tests: the error number a call raises, and a fixture run once in
// es-AR and once in a decimal-point format, whose texts are written in es-AR notation and
// turned into the other format by swapping "," and ".".

#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"
#include "support/Raised.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>

namespace rttest {

using testsupport::raisedNumber;

class InBothFormats : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    guard_.emplace(pointFormat() ? rt::Regional::decimalPoint() : rt::Regional::esAR());
  }
  void TearDown() override { guard_.reset(); }

  static bool pointFormat() { return GetParam(); }
  // An es-AR text as the current format writes it.
  static QString loc(const QString& esAR) {
    if (!pointFormat()) return esAR;
    QString s = esAR;
    for (QChar& c : s) {
      if (c == u',') c = u'.';
      else if (c == u'.') c = u',';
    }
    return s;
  }

 private:
  std::optional<rt::RegionalGuard> guard_;
};

inline std::string formatName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "DecimalPoint" : "EsAR";
}

}  // namespace rttest
