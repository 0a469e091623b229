#include "AstFixture.h"
#include "accounting/ast.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace letra_test {
namespace {

using asttest::config;
using asttest::SesionAst;
using testsupport::ScriptedDialogs;

TEST(ObtieneLetraComprobante, CondicionesDeEmpresaYCliente) {
  SesionAst s;
  ScriptedDialogs dialogs;
  s.guion->relojServidor = QDateTime(QDate(2024, 5, 1), QTime(10, 0));
  struct Caso {
    const char* empresa;
    const char* cliente;
    const char* letra;
  } casos[] = {{"2", "1", "C"},   {"1.5", "1", "C"}, {"1", "", "A"},  {"1", "0", "A"},   {"1", "1", "A"},
               {"1", "2", "A"},   {"1", "x", "A"},   {"1", "3", "B"}, {"1", "4", "B"},   {"1", "6", "B"},
               {"1", "7", "B"},   {"1", "9", "B"},   {"1.0", "3", "B"}, {" 1", "5", "A"}};
  for (const Caso& c : casos)
    EXPECT_EQ(accounting::ObtieneLetraComprobante(QString::fromLatin1(c.empresa), QString::fromLatin1(c.cliente)),
              QString::fromLatin1(c.letra))
        << c.empresa << " / " << c.cliente;
}

TEST(ObtieneLetraComprobante, MonotributoSegunElRelojDelServidor) {
  SesionAst s;
  ScriptedDialogs dialogs;
  s.guion->relojServidor = QDateTime(QDate(2021, 6, 30), QTime(23, 59));
  EXPECT_EQ(accounting::ObtieneLetraComprobante(QStringLiteral("1"), QStringLiteral("5")), QStringLiteral("B"));
  s.guion->relojServidor = QDateTime(QDate(2021, 7, 1), QTime(0, 0));
  EXPECT_EQ(accounting::ObtieneLetraComprobante(QStringLiteral("1"), QStringLiteral("5")), QStringLiteral("A"));
}

TEST(FechaOperativaValida, RangoDeMarzo) {
  const QString desde = QStringLiteral("Verifique la configuración FECHA DESDE en Fechas Operativas Posibles");
  const QString hasta = QStringLiteral("Verifique la configuración FECHA HASTA en Fechas Operativas Posibles");
  auto fecha = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); };
  {
    SesionAst s(config(QStringLiteral("FECHAOPERDESDE"), QStringLiteral("01/03/2024")) +
                config(QStringLiteral("FECHAOPERHASTA"), QStringLiteral("31/03/2024")));
    ScriptedDialogs dialogs;
    EXPECT_TRUE(accounting::FechaOperativaValida(fecha(2024, 3, 1)));
    EXPECT_TRUE(accounting::FechaOperativaValida(fecha(2024, 3, 31)));
    EXPECT_FALSE(accounting::FechaOperativaValida(fecha(2024, 2, 29)));
    EXPECT_FALSE(accounting::FechaOperativaValida(fecha(2024, 4, 1)));
    EXPECT_FALSE(accounting::FechaOperativaValida(QDateTime(QDate(2024, 3, 31), QTime(10, 0)))) << "full date and time";
  }
  {
    SesionAst s(config(QStringLiteral("FECHAOPERHASTA"), QStringLiteral("31/03/2024")));
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox().prompt(desde).style(ui::vbCritical).title(QStringLiteral("AVISO AL OPERADOR")).times(2);
    EXPECT_TRUE(accounting::FechaOperativaValida(fecha(2024, 3, 15)));
    EXPECT_FALSE(accounting::FechaOperativaValida(fecha(2024, 4, 1)));
  }
  {
    SesionAst s(config(QStringLiteral("FECHAOPERDESDE"), QStringLiteral("no es fecha")));
    ScriptedDialogs dialogs;
    dialogs.expectMsgBox().prompt(desde);
    dialogs.expectMsgBox().prompt(hasta);
    EXPECT_FALSE(accounting::FechaOperativaValida(QDateTime::currentDateTime()));
  }
}

}  // namespace
}  // namespace letra_test
