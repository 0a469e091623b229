// The installer's recomputation through the real program, on the file the older program made: the
// program brings it up when it opens it, every balance the shop had stays (the opening adjustment
// and the customers' opening entries written for what no movement explained) and it says what it
// wrote; run again it writes nothing; a balance changed by hand afterwards stays too.
#include "platform/db/Connection.h"
#include "support/BaseAnterior.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace recalculasaldos_test {
namespace {

struct Salida {
  int codigo = -1;
  QString texto, error;
};

Salida recalcula(const QString& archivo) {
  const QString casa = testsupport::freshFolder(QStringLiteral("recalcula-casa"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("VENTAS_HOME"), casa);
  env.insert(QStringLiteral("VENTAS_TMP"), casa);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(VENTAS_BINARY),
          {QStringLiteral("--recalcula-saldos"), QStringLiteral("@Server=SQLITE;@DbName=") + archivo + QLatin1Char(';')});
  Salida s;
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    return s;
  }
  s.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  s.texto = QString::fromUtf8(p.readAllStandardOutput());
  s.error = QString::fromUtf8(p.readAllStandardError());
  return s;
}

}  // namespace

TEST(RecalculaSaldos, LaBaseDeLaVersionAnteriorConservaCadaSaldoYDiceQueEscribio) {
  const QString archivo = testsupport::freshFolder(QStringLiteral("recalcula-anterior")) + QStringLiteral("/anterior.db");
  ASSERT_EQ(testsupport::creaBaseAnterior(archivo).toStdString(), "");
  const QMap<QString, double> antes = testsupport::saldosDelComercio(archivo);
  ASSERT_EQ(antes.value(QStringLiteral("u|1002|UN|1")), 40);

  const Salida primera = recalcula(archivo);
  ASSERT_EQ(primera.codigo, 0) << primera.error.toStdString();
  EXPECT_TRUE(primera.texto.contains(QStringLiteral("Movimientos de apertura de stock: 74, de 51 artículos.")))
      << primera.texto.toStdString();
  EXPECT_TRUE(primera.texto.contains(QStringLiteral("Asientos de saldo inicial de clientes: 2."))) << primera.texto.toStdString();
  EXPECT_EQ(testsupport::saldosCambiados(antes, testsupport::saldosDelComercio(archivo)).toStdString(), "");

  const Salida segunda = recalcula(archivo);
  ASSERT_EQ(segunda.codigo, 0) << segunda.error.toStdString();
  EXPECT_TRUE(segunda.texto.contains(QStringLiteral("Movimientos de apertura de stock: 0, de 0 artículos.")))
      << segunda.texto.toStdString();
  EXPECT_TRUE(segunda.texto.contains(QStringLiteral("Asientos de saldo inicial de clientes: 0."))) << segunda.texto.toStdString();

  // Changed by hand (an import): the next recomputation keeps it, with an opening of its own.
  {
    db::Connection c;
    c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QLatin1Char(';'));
    c.Execute(QStringLiteral("UPDATE STK_SALDOS_UNIDADES SET STOCK = 55 WHERE IDARTICULO = '                     1002' AND "
                             "IDDEPOSITO = '   1'"));
    c.Close();
  }
  const QMap<QString, double> aMano = testsupport::saldosDelComercio(archivo);
  const Salida tercera = recalcula(archivo);
  ASSERT_EQ(tercera.codigo, 0) << tercera.error.toStdString();
  EXPECT_TRUE(tercera.texto.contains(QStringLiteral("Movimientos de apertura de stock: 1, de 1 artículo.")))
      << tercera.texto.toStdString();
  EXPECT_EQ(testsupport::saldosCambiados(aMano, testsupport::saldosDelComercio(archivo)).toStdString(), "");
  EXPECT_EQ(testsupport::saldosDelComercio(archivo).value(QStringLiteral("u|1002|UN|1")), 55);
}
}  // namespace recalculasaldos_test
