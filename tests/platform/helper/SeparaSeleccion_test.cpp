// The file dialog's answer with several files: the folder and each name, or one whole path.
#include "platform/helper/ClsDialogoArchivo.h"

#include <gtest/gtest.h>

namespace {

QString nul(const char* texto, int largo) { return QString::fromLatin1(texto, largo); }

TEST(SeparaSeleccion, CarpetaYNombresOUnaRuta) {
  EXPECT_EQ(helper::SeparaSeleccion(QString()), QStringList());
  EXPECT_EQ(helper::SeparaSeleccion(QStringLiteral("/x/y.pdf")), QStringList{QStringLiteral("/x/y.pdf")});
  EXPECT_EQ(helper::SeparaSeleccion(nul("/x/\0a\0b", 8)), (QStringList{QStringLiteral("/x/a"), QStringLiteral("/x/b")}));
  EXPECT_EQ(helper::SeparaSeleccion(nul("/x\0a\0b\0\0", 9)), (QStringList{QStringLiteral("/x/a"), QStringLiteral("/x/b")}));
  EXPECT_EQ(helper::SeparaSeleccion(nul("C:\\d\0a", 6)), QStringList{QStringLiteral("C:\\d\\a")});
}

}  // namespace
