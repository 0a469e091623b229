// The replay of a change into the points of sale and the group company, over SQLite files: the
// families and exception flags, a point of sale that does not answer, inserts with their exact
// values, updates of what differs (letter case included), deletes, the operations mask and the
// group settings.
#include "replication/GruposEmp.h"

#include "common/ConexionBaseRemota.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/SettingsFixture.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "replication/Replicacion.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace gruposemp_test {
namespace {

// Makes an SQL text literal, doubling inner quotes: D'Angelo becomes 'D''Angelo'. It works on a
// copy because replace() edits the string in place.
QString lit(const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\''); }

// The leading blanks are part of the key; the same text has to be used to insert, find and delete
// the row.
const QString kArticulo = QStringLiteral("                       A1");

// The main database with five points of sale and a group company, each a file of its own.
struct Red {
  struct Punto {
    const char* flags;  // columns and values of V_TA_TPV besides the connection
  };
  // Point 1 has no restriction, 2 is excepted from prices, 3 has BAJA set, 4 has no flag but fails
  // to connect, and 5 is excepted from articles. The expected lists in the tests follow this
  // order.
  Red() : principal(QString()) {
    script = settingstest::abre(data::gDB(), principal);
    // Each text ends the column list of the INSERT below and opens its values; its %1 takes the
    // seven connection values.
    const char* puntos[] = {"BAJA, OL_ExceptoPrecios) VALUES (%1, 0, NULL", "BAJA, OL_ExceptoPrecios) VALUES (%1, 0, 1",
                            "BAJA, OL_ExceptoPrecios) VALUES (%1, 1, NULL", "BAJA, OL_ExceptoPrecios) VALUES (%1, 0, NULL",
                            "BAJA, OL_ExceptoArticulos) VALUES (%1, 0, 1"};
    for (int i = 0; i < 5; ++i) {
      destinos.push_back(std::make_unique<testsupport::TestDatabase>());
      // The inner text is completed first: the number replaces both of its %1, giving '1',
      // 'Sucursal 1', and the quoted file path then takes %2. The finished text goes into the
      // flags text.
      principal.execute(QStringLiteral("INSERT INTO V_TA_TPV (Codigo, Descripcion, Server, Dbname, Usuario, Password, INTERNET, ") +
                        QString::fromLatin1(puntos[i])
                            .arg(QStringLiteral("'%1', 'Sucursal %1', 'SQLITE', %2, '', '', 0").arg(i + 1).arg(lit(destinos.back()->path()))) +
                        QStringLiteral(")"));
    }
    grupo = std::make_unique<testsupport::TestDatabase>();
    cfg(QStringLiteral("GRP_Deshabilitado"), QStringLiteral("0"));
    // Only articles are listed for the group company, so prices must not reach it.
    cfg(QStringLiteral("GRP_Tablas"), QStringLiteral(" "), QStringLiteral("|V_MA_ARTICULOS|"));
    // One character for each operation, all allowed here; a test below narrows it to "100".
    cfg(QStringLiteral("GRP_Tipos"), QStringLiteral("111"));
    cfg(QStringLiteral("GRP_Server"), QStringLiteral("SQLITE:1433"));
    cfg(QStringLiteral("GRP_Base"), grupo->path());
    // The fourth point of sale does not answer.
    anterior = common::setAbreConexionRemota([this](data::DB_Dll& central) {
      // A failed connection is told only by the open flag left false: no exception is thrown. The
      // path is looked up at each call, so destinos must still be alive whenever a connection is
      // opened.
      if (central.gDbName == destinos[3]->path()) {
        central.gOpenFlag = false;
        return;
      }
      central.OpenServerADODB(false, 3, QString(), true, false);
    });
  }
  // The previous opener goes back first, because the one installed holds a pointer to this object.
  // The connections are closed here, before the members that own the database files are destroyed.
  ~Red() {
    common::setAbreConexionRemota(anterior);
    // A test may end without having opened one or the other, hence the check of the flag.
    for (data::DB_Dll* b : {&data::gDBGrupo(), &data::gDBCentral()})
      if (b->gOpenFlag) {
        b->gCnn().Close();
        b->gOpenFlag = false;
      }
    data::Session::reset();
  }
  // Deletes before inserting, so that a setting changed halfway through a test keeps a single row.
  void cfg(const QString& clave, const QString& valor, const QString& aux = QString()) {
    principal.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = ") + lit(clave));
    principal.execute(settingstest::fila(clave, valor, aux));
  }
  // Replaces the row in the main database only; nothing travels until replica() is called.
  void articulo(const QString& descripcion) {
    principal.execute(QStringLiteral("DELETE FROM V_MA_ARTICULOS WHERE IDARTICULO = ") + lit(kArticulo));
    principal.execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PRECIO1, SUSPENDIDO) VALUES (") +
                      lit(kArticulo) + QStringLiteral(", ") + lit(descripcion) + QStringLiteral(", 1234.56, 0)"));
  }
  // The key must already be an SQL literal with its quotes, as lit() gives it. Action 2 inserts or
  // updates, 3 deletes, and 0 leaves the targets as they are.
  void replica(const char* tabla, long accion = 2, const QString& clave = lit(kArticulo)) {
    QString t = QLatin1String(tabla);
    replication::ActualizaGEmpresas(t, accion, clave, QString(), QString(), QString(), QString(), QString(), QString());
  }
  // The article as each target holds it: its description, or "-" when it is not there.
  QStringList enDestinos(const QString& sql = QStringLiteral("SELECT DESCRIPCION, PRECIO1 FROM V_MA_ARTICULOS")) {
    // Always six entries: the five points of sale in order of code, then the group company, which
    // the tests read with last().
    QStringList r;
    std::vector<testsupport::TestDatabase*> todos;
    for (auto& d : destinos) todos.push_back(d.get());
    todos.push_back(grupo.get());
    for (testsupport::TestDatabase* d : todos) {
      db::Recordset rs;
      rs.Open(sql, &d->connection());
      // Only the first row is looked at, enough for tests with one article. The price is read back
      // with a decimal comma, so 1234.56 becomes "1234,56".
      r << (rs.EOF() ? QStringLiteral("-") : db::fieldText(rs, "DESCRIPCION") + u'|' + db::fieldText(rs, "PRECIO1"));
    }
    return r;
  }

  testsupport::TestDatabase principal;
  std::shared_ptr<dbtest::EngineScript> script;
  // Held by pointer, so the databases stay where they are while the vector grows.
  std::vector<std::unique_ptr<testsupport::TestDatabase>> destinos;
  std::unique_ptr<testsupport::TestDatabase> grupo;
  common::AbreConexionRemota anterior;
  testsupport::ScriptedDialogs dialogs;
};

}  // namespace

TEST(ActualizaGEmpresas, UnArticuloLlegaADondeDebe) {
  Red r;
  r.articulo(QStringLiteral("D'Angelo 1,5 kg"));
  // The box must be scripted before the call, since it is raised during it. Each replay that
  // reaches the points of sale needs its own.
  r.dialogs.expectMsgBox().prompt(QStringLiteral("No se pudo conectar al Punto de ventas Sucursal 4")).answer(ui::vbOK);
  r.replica("V_MA_ARTICULOS");
  const QString a = QStringLiteral("D'Angelo 1,5 kg|1234,56");
  // The price exception of point 2 does not hold back an article, even though the row carries a
  // price. Points 3, 4 and 5 get nothing, for BAJA, the failed connection and the article
  // exception.
  EXPECT_EQ(r.enDestinos(), (QStringList{a, a, "-", "-", "-", a}));
  // Nothing remaining means that the box for the fourth point did appear.
  EXPECT_EQ(r.dialogs.remaining(), 0);

  // Only what differs travels, a change of letter case too; the same again sends nothing.
  r.articulo(QStringLiteral("D'ANGELO 1,5 kg"));
  r.script->sent.clear();
  r.dialogs.expectMsgBox().prompt(QStringLiteral("No se pudo conectar al Punto de ventas Sucursal 4")).answer(ui::vbOK);
  // The "@admin_" prefix leads to the same table and the same targets as the bare name.
  r.replica("@admin_V_MA_ARTICULOS");
  const QString b = QStringLiteral("D'ANGELO 1,5 kg|1234,56");
  EXPECT_EQ(r.enDestinos(), (QStringList{b, b, "-", "-", "-", b}));

  // A delete reaches the same targets; action 0 writes nothing.
  r.dialogs.expectMsgBox().prompt(QStringLiteral("No se pudo conectar al Punto de ventas Sucursal 4")).answer(ui::vbOK);
  // Even an action that writes nothing tries the connections, which is why the box is expected
  // here too.
  r.replica("V_MA_ARTICULOS", 0);
  EXPECT_EQ(r.enDestinos(), (QStringList{b, b, "-", "-", "-", b}));
  r.dialogs.expectMsgBox().prompt(QStringLiteral("No se pudo conectar al Punto de ventas Sucursal 4")).answer(ui::vbOK);
  r.replica("V_MA_ARTICULOS", 3);
  EXPECT_EQ(r.enDestinos(), (QStringList{"-", "-", "-", "-", "-", "-"}));
}

TEST(ActualizaGEmpresas, FamiliasYMascaraDelGrupo) {
  Red r;
  // Must follow the constructor of Red, which sets "111"; cfg() replaces that row.
  r.cfg(QStringLiteral("GRP_Tipos"), QStringLiteral("100"));  // the group company takes inserts only
  r.principal.execute(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', ") +
                      lit(kArticulo) + QStringLiteral(", 'UN  ', 'V', 10)"));
  r.dialogs.expectMsgBox().prompt(QStringLiteral("No se pudo conectar al Punto de ventas Sucursal 4")).answer(ui::vbOK);
  QString t = QStringLiteral("V_MA_PRECIOS");
  // The key values go in the order the catalogue gives for this table, IDLISTA, TipoLista,
  // IDARTICULO, which is not the order of the INSERT above.
  replication::ActualizaGEmpresas(t, 2, QStringLiteral("'   1'"), QStringLiteral("'V'"), lit(kArticulo), QString(), QString(),
                                  QString(), QString());
  QStringList precios;
  for (auto& d : r.destinos) precios << QString::number(d->count(QStringLiteral("V_MA_PRECIOS")));
  // Point 5 takes the price because its exception covers articles only, while point 2 is stopped
  // by its price exception.
  EXPECT_EQ(precios, (QStringList{"1", "0", "0", "0", "1"}));  // prices go to 1 and 5; none to the group (not listed)
  EXPECT_EQ(r.grupo->count(QStringLiteral("V_MA_PRECIOS")), 0);

  r.articulo(QStringLiteral("Pan"));
  r.dialogs.expectMsgBox().prompt(QStringLiteral("No se pudo conectar al Punto de ventas Sucursal 4")).answer(ui::vbOK);
  r.replica("V_MA_ARTICULOS");
  // The first replay found no row in the group company and inserted "Pan", which "100" allows.
  // This second one would be an update there, so the group keeps the old text while point 1 takes
  // the new one.
  r.articulo(QStringLiteral("Pan lactal"));
  r.dialogs.expectMsgBox().prompt(QStringLiteral("No se pudo conectar al Punto de ventas Sucursal 4")).answer(ui::vbOK);
  r.replica("V_MA_ARTICULOS");
  EXPECT_EQ(r.enDestinos().last(), QStringLiteral("Pan|1234,56"));  // no update in the group company
  EXPECT_EQ(r.enDestinos().first(), QStringLiteral("Pan lactal|1234,56"));

  // Settings always go to every point of sale that answers.
  r.cfg(QStringLiteral("ALGO"), QStringLiteral("x"));
  r.dialogs.expectMsgBox().prompt(QStringLiteral("No se pudo conectar al Punto de ventas Sucursal 4")).answer(ui::vbOK);
  r.replica("TA_CONFIGURACION", 2, QStringLiteral("'ALGO'"));
  QStringList ajustes;
  // count() is given a condition after the table name, so that only this key is counted and not
  // other settings the target may hold.
  for (auto& d : r.destinos) ajustes << QString::number(d->count(QStringLiteral("TA_CONFIGURACION WHERE Clave = 'ALGO'")));
  // Neither exception flag holds back settings, so points 2 and 5 take them; point 3, with BAJA
  // set, still does not.
  EXPECT_EQ(ajustes, (QStringList{"1", "1", "0", "0", "1"}));
  // A table no family holds goes nowhere, without a word.
  r.replica("V_MV_CPTE", 2, QStringLiteral("'FC'"));
}

// The key of V_MA_ARTICULOS is the single column IDARTICULO, so a value in the second place has no
// column to go with. The action is a delete, where a condition built without that value could
// reach rows nobody asked for.
TEST(ActualizaGEmpresas, ClaveSinColumnaNoEnviaNada) {
  Red r;
  r.articulo(QStringLiteral("Pan"));
  QString t = QStringLiteral("V_MA_ARTICULOS");
  replication::ActualizaGEmpresas(t, 3, QString(), QStringLiteral("'x'"), QString(), QString(), QString(), QString(), QString());
  // The refusal is left as one row in AUX_ERR of the main database.
  EXPECT_EQ(r.principal.count(QStringLiteral("AUX_ERR")), 1);
  // No box is scripted in this test, not even the one for the fourth point of sale.
  EXPECT_EQ(r.dialogs.remaining(), 0);
}

TEST(CondicionReplica, ArmadoDeLaCondicion) {
  // Keys and values are paired by position over six places; the unused ones stay empty and add
  // nothing to the condition.
  const QString claves[6] = {QStringLiteral("TC"), QStringLiteral("IDCOMPROBANTE"), QString(), QString(), QString(), QString()};
  const auto con = [&](const QString& condicion, const QString& v1, const QString& v2) {
    const QString valores[6] = {v1, v2, QString(), QString(), QString(), QString()};
    return replication::CondicionReplica(condicion, claves, valores);
  };
  EXPECT_EQ(con(QString(), QString(), QString()), QString());
  // A bare condition gets " WHERE " in front.
  EXPECT_EQ(con(QStringLiteral("x=1"), QString(), QString()), QStringLiteral(" WHERE x=1"));
  // One that already begins with "where" is returned untouched, its blank and lower case included,
  // so the word is not doubled.
  EXPECT_EQ(con(QStringLiteral(" where x=1"), QString(), QString()), QStringLiteral(" where x=1"));
  EXPECT_EQ(con(QString(), QStringLiteral("'FC'"), QStringLiteral("'1'")), QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '1'"));
  // A gap in the first place must not leave a stray AND. The expected text says "Where" and not
  // "WHERE", and the comparison is exact.
  EXPECT_EQ(con(QString(), QString(), QStringLiteral("'1'")), QStringLiteral(" Where IDCOMPROBANTE = '1'"));
}

TEST(ObtieneConfigGrupos, SegunLaConfiguracion) {
  settingstest::SesionPrueba s;
  // Deletes first, so each call replaces the setting and the steps below build on one another.
  const auto pon = [&](const char* clave, const QString& valor, const QString& aux = QString()) {
    s.db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = '%1'").arg(QLatin1String(clave)));
    if (!valor.isNull()) s.db.execute(settingstest::fila(QLatin1String(clave), valor, aux));
  };
  EXPECT_FALSE(replication::ObtieneConfigGrupos(QStringLiteral("V_MA_ARTICULOS")));  // missing
  pon("GRP_Deshabilitado", QStringLiteral("1"));
  pon("GRP_Tablas", QStringLiteral(" "), QStringLiteral("|V_MA_ARTICULOS|"));
  // The table is listed, but the disabling setting wins over the list.
  EXPECT_FALSE(replication::ObtieneConfigGrupos(QStringLiteral("V_MA_ARTICULOS")));
  pon("GRP_Deshabilitado", QStringLiteral("0"));
  EXPECT_TRUE(replication::ObtieneConfigGrupos(QStringLiteral("v_ma_articulos")));
  pon("GRP_Tablas", QStringLiteral(" "), QStringLiteral("V_MA_PRECIOS|V_MA_ARTICULOS"));
  EXPECT_FALSE(replication::ObtieneConfigGrupos(QStringLiteral("V_MA_ARTICULOS")));  // the last one without its "|"
  // A name counts when a "|" follows it; this one opens the list without a "|" before it.
  EXPECT_TRUE(replication::ObtieneConfigGrupos(QStringLiteral("V_MA_PRECIOS")));
  // Accepted although the list does not name it, but only while there is a list: with ValorAux
  // null, below, it is refused.
  EXPECT_TRUE(replication::ObtieneConfigGrupos(QStringLiteral("V_MV_CPTEINSUMOS")));
  pon("GRP_Tablas", QStringLiteral(" "), QString());
  EXPECT_FALSE(replication::ObtieneConfigGrupos(QStringLiteral("V_MV_CPTEINSUMOS")));
  // This table is accepted even with nothing listed.
  EXPECT_TRUE(replication::ObtieneConfigGrupos(QStringLiteral("ma_cuentas_servicios")));
  pon("GRP_Tablas", QStringLiteral(" "), QStringLiteral("|MA_CUENTAS|"));
  pon("GRP_CHECKS", QStringLiteral("1x0"));
  data::Session::current().ParametroAdicional = QStringLiteral("1");
  // ParametroAdicional acts as a position in GRP_CHECKS counted from one: "1" meets the "1" of
  // "1x0" and passes, "2" meets the "x" and is refused, though MA_CUENTAS is listed both times.
  EXPECT_TRUE(replication::ObtieneConfigGrupos(QStringLiteral("MA_CUENTAS")));
  data::Session::current().ParametroAdicional = QStringLiteral("2");
  EXPECT_FALSE(replication::ObtieneConfigGrupos(QStringLiteral("MA_CUENTAS")));
}

// The embedded engine reads "[db].DBO.table" as its own table only when db is its own database.
TEST(ActualizaGEmpresas, NombreDeTresPartesSoloDeLaPropiaBase) {
  // One row is put in so that a count of 1 proves the table was really read.
  testsupport::TestDatabase db(QStringLiteral("INSERT INTO V_TA_TPV (Codigo, Descripcion) VALUES ('1', 'Uno')\n"));
  EXPECT_EQ(db.count(QStringLiteral("[") + db.path() + QStringLiteral("].DBO.V_TA_TPV")), 1);
  // Another database's name has to fail; if it fell back to the engine's own table, a statement
  // sent to the wrong base would go unnoticed.
  EXPECT_ANY_THROW(db.count(QStringLiteral("[OTRA_BASE].DBO.V_TA_TPV")));
}
}  // namespace gruposemp_test
