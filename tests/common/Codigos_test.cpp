#include "common/Codigos.h"

#include <QString>
#include <gtest/gtest.h>

namespace codigos_test {
namespace {

// Each flavour differs only in what it cuts around the text: nothing, any white space, or the
// space character alone.
struct Caso {
  const char* texto;
  bool tal, sinBlancos, sinEspacios;
};

TEST(Codigos, CadaSaborCortaLoSuyo) {
  const Caso casos[] = {
      {"FC", true, true, true},       {"fc", true, true, true},       {"Fc", true, true, true},
      {" FC ", false, true, true},    {"FC  ", false, true, true},    {"\tFC", false, true, false},
      {"FC\r\n", false, true, false}, {" \tFC", false, true, false},  {"F C", false, false, false},
      {"FCE", false, false, false},   {"", false, false, false},      {"   ", false, false, false},
  };
  for (const Caso& c : casos) {
    const QString t = QString::fromLatin1(c.texto);
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(common::es(t, "FC"), c.tal);
    EXPECT_EQ(common::sinBlancos::es(t, "FC"), c.sinBlancos);
    EXPECT_EQ(common::sinEspacios::es(t, "FC"), c.sinEspacios);
    // A list answers as its members would.
    EXPECT_EQ(common::es(t, {"NC", "FC"}), c.tal);
    EXPECT_EQ(common::sinBlancos::es(t, {"NC", "FC"}), c.sinBlancos);
    EXPECT_EQ(common::sinEspacios::es(t, {"NC", "FC"}), c.sinEspacios);
  }
  EXPECT_FALSE(common::es(QStringLiteral("FC"), {}));
  EXPECT_TRUE(common::sinEspacios::es(QStringLiteral("   "), ""));
}

}  // namespace
}  // namespace codigos_test
