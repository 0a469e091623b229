#include "common/UCTecladoNum.h"

#include "platform/runtime/Regional.h"
#include "platform/runtime/Units.h"
#include "support/Texto.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace uctecladonum_test {
using common::UCTecladoNum;

namespace {

// The keys of the keypad: digits, "." the decimal key, "S" Supr, "K" OK.
void pulsa(UCTecladoNum& t, const char* teclas) {
  for (const char* c = teclas; *c; ++c) {
    if (*c == 'S') {
      QTest::mouseClick(t.CmdBorrar(), Qt::LeftButton);
    } else if (*c == 'K') {
      QTest::mouseClick(t.CmdAceptar(), Qt::LeftButton);
    } else {
      QPushButton* key = t.CmbBoton(*c == '.' ? 10 : *c - '0');
      QTest::mousePress(key, Qt::LeftButton);
      QTest::mouseRelease(key, Qt::LeftButton);
    }
  }
}

class TecladoNum : public ::testing::Test {
 protected:
  rt::RegionalGuard regional_{rt::Regional::esAR()};
};

TEST_F(TecladoNum, KeysBuildTheAmount) {
  struct Caso {
    const char* teclas;
    const char* importe;
  };
  const Caso casos[] = {
      {"12.5", "12,5"},      // the decimal key writes the workstation's symbol
      {"12.5.", "12,5"},     // once
      {"1.2.3", "1,23"},
      {"12S", "1"},
      {"SS", ""},
      {"7.K", "7"},          // OK normalises
      {"12.50K", "12,5"},
      {"75K5", "5"},         // the first key after OK starts a new amount
      {"75K.5", ",5"},
  };
  for (const Caso& c : casos) {
    UCTecladoNum t;
    pulsa(t, c.teclas);
    EXPECT_EQ(str(t.TxtImporte()->text()), c.importe) << c.teclas;
  }
}

TEST_F(TecladoNum, AmountTypedReadsBackAsTyped) {
  UCTecladoNum t;
  pulsa(t, "12.5K");
  EXPECT_EQ(str(t.TxtImporte()->text()), "12,5");  // 12.5 read as es-AR would be 125
}

TEST_F(TecladoNum, EventsOnEveryChangeAndOnOK) {
  UCTecladoNum t;
  QStringList eventos;
  QObject::connect(&t, &UCTecladoNum::ValorTecleado, [&](const QString& v) { eventos << QStringLiteral("V:") + v; });
  QObject::connect(&t, &UCTecladoNum::OKPulsado, [&] { eventos << QStringLiteral("OK"); });

  pulsa(t, "S");  // nothing to delete: no event
  EXPECT_TRUE(eventos.isEmpty());
  pulsa(t, "7.K");
  EXPECT_EQ(str(eventos.join(' ')), "V:7 V:7, V:7 OK");
  eventos.clear();
  t.setImporte(QStringLiteral("3"));
  t.TeclaPulsada();
  t.TeclaOK();
  EXPECT_EQ(str(eventos.join(' ')), "V:3 V:3 OK");
  eventos.clear();
  QTest::keyClicks(t.TxtImporte(), QStringLiteral("4a"));  // typing is not filtered
  EXPECT_EQ(str(eventos.join(' ')), "V:34 V:34a");
  EXPECT_FALSE(t.Tecleando());  // keyboard typing leaves it
}

TEST_F(TecladoNum, HeldKeysArePaintedGreen) {
  UCTecladoNum t;
  const QColor verde = rt::colorFromBgr(0x0000FF00);
  const QColor normal = rt::colorFromBgr(rt::vbButtonFace);
  EXPECT_EQ(UCTecladoNum::colorDe(t.CmbBoton(4)), normal);

  QTest::keyPress(t.TxtImporte(), Qt::Key_4, Qt::KeypadModifier);  // key code 100
  EXPECT_EQ(UCTecladoNum::colorDe(t.CmbBoton(4)), verde);
  QTest::keyRelease(t.TxtImporte(), Qt::Key_4, Qt::KeypadModifier);
  EXPECT_EQ(UCTecladoNum::colorDe(t.CmbBoton(4)), normal);

  t.ColorTeclaPresionada(8, true);
  EXPECT_EQ(UCTecladoNum::colorDe(t.CmdBorrar()), verde);
  t.ColorTeclaPresionada(8, false);
  t.ColorTeclaPresionada(57, true);
  EXPECT_EQ(UCTecladoNum::colorDe(t.CmbBoton(9)), verde);
  t.ColorTeclaPresionada(65, true);  // no key of its own: nothing else painted
  int verdes = 0;
  for (int i = 0; i <= 10; ++i) verdes += UCTecladoNum::colorDe(t.CmbBoton(i)) == verde;
  EXPECT_EQ(verdes, 1);

  // A digit key is green while the mouse holds it.
  QTest::mousePress(t.CmbBoton(2), Qt::LeftButton);
  EXPECT_EQ(UCTecladoNum::colorDe(t.CmbBoton(2)), verde);
  QTest::mouseRelease(t.CmbBoton(2), Qt::LeftButton);
  EXPECT_EQ(UCTecladoNum::colorDe(t.CmbBoton(2)), normal);
}

TEST_F(TecladoNum, LayoutInTwips) {
  rt::setLogicalDpi(96);
  UCTecladoNum t;
  EXPECT_EQ(rt::pixelsToTwips(t.width()), 3720);
  EXPECT_EQ(rt::pixelsToTwips(t.height()), 3420);
  EXPECT_EQ(str(t.CmbBoton(10)->text()), ".");
  EXPECT_EQ(str(t.CmdBorrar()->text()), "Supr");
  EXPECT_EQ(rt::pixelsToTwips(t.CmdAceptar()->height()), 2295);
  EXPECT_EQ(rt::pixelsToTwips(t.CmbBoton(0)->x()), 960);
  EXPECT_EQ(rt::pixelsToTwips(t.CmbBoton(0)->y()), 2640);
  rt::setLogicalDpi(0);
}

}  // namespace
}  // namespace uctecladonum_test
