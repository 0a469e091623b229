// Filling a combo or list box from a recordset: entries of 200 + 25 characters, rows without a
// text skipped, no rows keeping the list, a null key stopping the fill with a message.
#include "common/Rt_BusquedaTextual.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace rt_busquedatextual_test {
namespace {

const char kTabla[] = "CREATE TABLE T_LISTA (Orden int NOT NULL PRIMARY KEY, Texto varchar(250) NULL, Clave varchar(30) NULL)";

// Members are destroyed in reverse order, so the recordset goes before the database whose
// connection it uses. Keep db first: the constructor opens rs on it.
struct Lista {
  // filas holds one INSERT per line, or nothing for an empty table. ORDER BY fixes the order in
  // which the rows reach the list.
  explicit Lista(const QString& filas) : db(filas, QString::fromLatin1(kTabla)) {
    rs.Open(QStringLiteral("SELECT Texto, Clave FROM T_LISTA ORDER BY Orden"), &db.connection());
  }
  testsupport::TestDatabase db;
  db::Recordset rs;
  testsupport::ScriptedDialogs dialogs;
};

QStringList entradas(const QListWidget& l) {
  QStringList e;
  for (int i = 0; i < l.count(); ++i) e << l.item(i)->text();
  return e;
}

TEST(LlenaListaRapida, EntradasDeTextoYClaveEnUnaPasada) {
  Lista f(QStringLiteral("INSERT INTO T_LISTA VALUES (1, 'ACME', '   3')\n"
                         "INSERT INTO T_LISTA VALUES (2, NULL, '   9')\n"
                         "INSERT INTO T_LISTA VALUES (3, 'D''ANGELO', '12')\n"));
  QListWidget lista;
  lista.addItem(QStringLiteral("vieja"));
  // The column names are given in another letter case than in the SELECT and must still be found.
  // The old entry goes, and row 2 is left out for its null text.
  ASSERT_TRUE(common::LlenaListaRapida(lista, f.rs, QStringLiteral("texto"), QStringLiteral("CLAVE")));
  const QStringList e = entradas(lista);
  ASSERT_EQ(e.size(), 2);
  // The key keeps its own leading spaces when set to the right: its 4 characters follow 21 spaces,
  // and 200 + 25 gives the 225 checked below.
  EXPECT_EQ(e[0], QStringLiteral("ACME").leftJustified(200) + QStringLiteral("   3").rightJustified(25));
  EXPECT_EQ(e[1].left(200).trimmed(), QStringLiteral("D'ANGELO"));
  EXPECT_EQ(e[1].mid(200).trimmed(), QStringLiteral("12"));
  for (const QString& x : e) EXPECT_EQ(x.size(), 225);
  EXPECT_EQ(lista.currentRow(), 0);
  EXPECT_TRUE(lista.updatesEnabled());

  // The same into a combo box.
  QComboBox combo;
  // The recordset is not reopened, so the fill must go back to the first row by itself after the
  // pass above.
  ASSERT_TRUE(common::LlenaListaRapida(combo, f.rs, QStringLiteral("Texto"), QStringLiteral("Clave")));
  EXPECT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.currentIndex(), 0);
}

TEST(LlenaListaRapida, SinFilasLaListaQuedaYOtrosControlesNoSeLlenan) {
  Lista f{QString()};
  QListWidget lista;
  lista.addItem(QStringLiteral("anterior"));
  EXPECT_FALSE(common::LlenaListaRapida(lista, f.rs, QStringLiteral("Texto"), QStringLiteral("Clave")));
  EXPECT_EQ(entradas(lista), QStringList{QStringLiteral("anterior")});

  // This recordset has a row, so the false below comes from the kind of control and not from an
  // empty result.
  Lista g(QStringLiteral("INSERT INTO T_LISTA VALUES (1, 'ACME', '3')\n"));
  QLineEdit caja;
  EXPECT_FALSE(common::LlenaListaRapida(caja, g.rs, QStringLiteral("Texto"), QStringLiteral("Clave")));
}

TEST(LlenaListaRapida, UnaClaveNulaDetieneElLlenadoConLasEntradasAnteriores) {
  Lista f(QStringLiteral("INSERT INTO T_LISTA VALUES (1, 'ACME', '3')\n"
                         "INSERT INTO T_LISTA VALUES (2, 'BOSCH', NULL)\n"
                         "INSERT INTO T_LISTA VALUES (3, 'CIMA', '5')\n"));
  f.dialogs.expectMsgBox().style(16);
  QListWidget lista;
  EXPECT_FALSE(common::LlenaListaRapida(lista, f.rs, QStringLiteral("Texto"), QStringLiteral("Clave")));
  ASSERT_EQ(lista.count(), 1);
  EXPECT_EQ(lista.item(0)->text().left(200).trimmed(), QStringLiteral("ACME"));
  // Painting must be switched on again also when the fill stops early, or the list would no longer
  // repaint.
  EXPECT_TRUE(lista.updatesEnabled());
}

}  // namespace
}  // namespace rt_busquedatextual_test
