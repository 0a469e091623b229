#include "platform/helper/ClsSistema.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

using namespace helper;

TEST(ClsSistema, MachineFactsAreAnswered) {
  EXPECT_FALSE(sistema().NombreEquipo().isEmpty());
  EXPECT_FALSE(sistema().UsuarioWindows().isEmpty());
  EXPECT_FALSE(sistema().CarpetaTemporal().isEmpty());
}

TEST(ClsSistema, PreparaVentanaReplacesWindowsFontsOnTheFormAndItsControls) {
  QWidget form;
  form.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  auto* etiqueta = new QLabel(&form);
  etiqueta->setFont(QFont(QStringLiteral("Courier New"), 10, QFont::Bold));
  auto* otra = new QLabel(&form);
  otra->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));

  sistema().PreparaVentana(form);

  EXPECT_EQ(form.font().family(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(etiqueta->font().family(), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(etiqueta->font().pointSize(), 10);  // size and weight stay
  EXPECT_EQ(etiqueta->font().weight(), QFont::Bold);
  EXPECT_EQ(otra->font().family(), QStringLiteral("DejaVu Sans"));  // not a Windows face: kept
}
