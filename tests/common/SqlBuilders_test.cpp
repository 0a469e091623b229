#include "ScriptsTestSupport.h"
#include "common/Scripts.h"
#include "common/SqlBuilders.h"
#include "data/Session.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace sqlbuilders_test {
using namespace data;

namespace {

using common::ParesSQL;
using common::ParSQL;

QStringList campos() {
  QStringList out;
  for (const ParSQL& p : ParesSQL()) out << p.Campo;
  return out;
}
QStringList literales() {
  QStringList out;
  for (const ParSQL& p : ParesSQL()) out << p.Valor;
  return out;
}

class Constructores : public ::testing::Test {
 protected:
  void SetUp() override { Session::reset(); }
  void TearDown() override {
    ParesSQL().clear();
    Session::reset();
  }
};

// ---- AgregaValorSQL ----

TEST_F(Constructores, AgregaValorSQLEscribeCadaValorComoLiteral) {
  struct Caso {
    const char* valor;
    const char* tipo;
    const char* literal;
    const char* variableDespues;  // the caller's variable afterwards
  } casos[] = {
      {"O'Brien", "'", "'O''Brien'", "O'Brien"},
      {"''", "'", "''''''", "''"},
      {"", "'", "''", ""},
      {"Juan", "'", "'Juan'", "Juan"},
      {"null", "'", "Null", "null"},
      {"NuLl", "@", "Null", "NuLl"},
      {"NULL", "", "Null", "NULL"},
      {"12,5", "@", "12.5", "12,5"},
      {"1.234,56", "@", "1234.56", "1.234,56"},
      {"", "@", "0", ""},
      {"getdate()", "", "getdate()", "getdate()"},
      // Outside a text literal a quote is dropped: it must not open a literal.
      {"1'5", "@", "15", "15"},
      {"x' OR '1'='1", "", "x OR 1=1", "x OR 1=1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    QString valor = QString::fromUtf8(c.valor);
    common::AgregaValorSQL(QStringLiteral("COL"), valor, QString::fromUtf8(c.tipo), true);
    ASSERT_EQ(ParesSQL().size(), 1);
    EXPECT_EQ(ParesSQL()[0].Campo, QStringLiteral("COL"));
    EXPECT_EQ(ParesSQL()[0].Valor, QString::fromUtf8(c.literal));
    EXPECT_EQ(valor, QString::fromUtf8(c.variableDespues));
  }
}

TEST_F(Constructores, ElPrimerParConReinicioEmpiezaLaLista) {
  common::AgregaValorSQL(QStringLiteral("VIEJO"), QStringLiteral("x"), QStringLiteral("'"), true);
  common::AgregaValorSQL(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("@"), true);
  common::AgregaValorSQL(QStringLiteral("B"), QStringLiteral("dos"), QStringLiteral("'"), false);
  common::AgregaValorSQL(QStringLiteral("C"), QStringLiteral("NULL"), QStringLiteral("'"), false);
  EXPECT_EQ(campos(), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(literales(), (QStringList{"1", "'dos'", "Null"}));
}

// ---- ArmaSentencia and ArmaInsert ----

void dosPares() {
  common::AgregaValorSQL(QStringLiteral("NOMBRE"), QStringLiteral("O'Brien"), QStringLiteral("'"), true);
  common::AgregaValorSQL(QStringLiteral("TOTAL"), QStringLiteral("10,5"), QStringLiteral("@"), false);
}

TEST_F(Constructores, ArmaSentenciaEscribeUpdateEInsert) {
  struct Caso {
    const char* nombre;
    bool actualiza;
    const char* condicion;
    const char* sentencia;
    const char* condicionDespues;
  } casos[] = {
      {"update sin WHERE", true, "ID = 5", "UPDATE T SET NOMBRE = 'O''Brien',TOTAL = 10.5  WHERE ID = 5",
       " WHERE ID = 5"},
      {"update con WHERE", true, " WHERE ID = 5", "UPDATE T SET NOMBRE = 'O''Brien',TOTAL = 10.5  WHERE ID = 5",
       " WHERE ID = 5"},
      {"update con where en minusculas", true, "where id=5", "UPDATE T SET NOMBRE = 'O''Brien',TOTAL = 10.5 where id=5",
       "where id=5"},
      {"insert", false, "", "INSERT INTO T (NOMBRE,TOTAL) VALUES ('O''Brien',10.5)", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    dosPares();
    QStringList lista;
    QString condicion = QString::fromUtf8(c.condicion);
    common::ArmaSentencia(ParesSQL(), lista, QStringLiteral("T"), c.actualiza, condicion);
    EXPECT_EQ(lista, (QStringList{QString::fromUtf8(c.sentencia), QString()})) << "the list ends with an empty entry";
    EXPECT_EQ(condicion, QString::fromUtf8(c.condicionDespues));
    ASSERT_EQ(ParesSQL().size(), 1) << "one empty pair is left";
    EXPECT_TRUE(ParesSQL()[0].Campo.isEmpty());
    EXPECT_TRUE(ParesSQL()[0].Valor.isEmpty());
  }
}

TEST_F(Constructores, ArmaSentenciaAgregaDetrasDeLaEntradaVaciaYPuedeConservarLosPares) {
  QStringList lista;
  dosPares();
  common::ArmaSentencia(ParesSQL(), lista, QStringLiteral("A"), false, QString(), true);
  EXPECT_EQ(ParesSQL().size(), 2) << "kept";
  common::ArmaSentencia(ParesSQL(), lista, QStringLiteral("B"), false);
  EXPECT_EQ(lista, (QStringList{QStringLiteral("INSERT INTO A (NOMBRE,TOTAL) VALUES ('O''Brien',10.5)"), QString(),
                                QStringLiteral("INSERT INTO B (NOMBRE,TOTAL) VALUES ('O''Brien',10.5)"), QString()}));
}

TEST_F(Constructores, ArmaInsertAgregaColumnasYValores) {
  for (bool limpia : {true, false}) {
    SCOPED_TRACE(limpia);
    dosPares();
    QString sql = QStringLiteral("INSERT INTO X ");
    common::ArmaInsert(sql, ParesSQL(), limpia);
    EXPECT_EQ(sql, QStringLiteral("INSERT INTO X (NOMBRE,TOTAL) VALUES ('O''Brien',10.5)"));
    EXPECT_EQ(ParesSQL().size(), limpia ? 0 : 2);
  }
}

// ---- AgregaCampoSQL: the literal follows the column's type ----

const QString kTablaCampos = QStringLiteral(
    "CREATE TABLE PRUEBA_CAMPOS (ID int NOT NULL PRIMARY KEY, CODIGO varchar(4) NULL, NOMBRE varchar(50) NULL,\n"
    "  CANT int NULL, PRECIO money NULL, ACTIVO bit NULL, FECHA datetime NULL, RATIO float NULL,\n"
    "  DATOS varbinary(20) NULL)\n"
    "GO\n");

TEST_F(Constructores, AgregaCampoSQLEligeElLiteralPorElTipoDeLaColumna) {
  scriptstest::SesionScripts s(QString(), kTablaCampos);
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM PRUEBA_CAMPOS WHERE 1 = 0"), &s.db.connection());
  struct Caso {
    const char* columna;
    const char* valor;
    const char* literal;
  } casos[] = {
      {"CODIGO", "1", "'   1'"},        // a code of digits stands at the right
      {"CODIGO", " ab ", "'ab  '"},
      {"CODIGO", "   ", "Null"},
      {"NOMBRE", "  Juan  ", "'Juan'"},
      {"NOMBRE", "O'Brien", "'O''Brien'"},
      {"NOMBRE", "", "Null"},
      {"NOMBRE", "null", "Null"},
      {"CANT", "12", "12"},
      {"CANT", "Null", "Null"},
      {"RATIO", "0,25", "0.25"},
      {"PRECIO", "1.234,5", "1234.5"},
      {"ACTIVO", "", "'0'"},
      {"ACTIVO", "no", "'0'"},
      {"ACTIVO", "Falso", "'0'"},
      {"ACTIVO", "N", "'0'"},
      {"ACTIVO", "0", "'0'"},
      {"ACTIVO", "S", "'1'"},
      {"ACTIVO", "x", "'1'"},
      {"FECHA", "16/12/2025", "'2025-12-16T00:00:00'"},
      {"FECHA", "16/12/2025 15:04:05", "'2025-12-16T15:04:05'"},
      {"FECHA", "31/02/2025", "Null"},
      {"FECHA", "", "Null"},
      {"DATOS", "abc", "'abc'"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.columna) + " " + c.valor);
    QString columna = QString::fromUtf8(c.columna);
    common::AgregaCampoSQL(rs, columna, QString::fromUtf8(c.valor), true);
    ASSERT_EQ(ParesSQL().size(), 1);
    EXPECT_EQ(ParesSQL()[0].Campo, columna);
    EXPECT_EQ(ParesSQL()[0].Valor, QString::fromUtf8(c.literal));
  }
  QString conCorchetes = QStringLiteral("[NOMBRE]");
  common::AgregaCampoSQL(rs, conCorchetes, QStringLiteral("a"), true);
  EXPECT_EQ(conCorchetes, QStringLiteral("NOMBRE"));
  EXPECT_EQ(ParesSQL()[0].Campo, QStringLiteral("NOMBRE"));

  QString ausente = QStringLiteral("NO_EXISTE");
  EXPECT_THROW(common::AgregaCampoSQL(rs, ausente, QStringLiteral("a"), true), rt::RuntimeError);
  rs.Close();
}

TEST_F(Constructores, UnaFilaArmadaConLosConstructoresSeGuardaComoSeEscribio) {
  scriptstest::SesionScripts s(QString(), kTablaCampos);
  testsupport::ScriptedDialogs dialogs;
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM PRUEBA_CAMPOS WHERE 1 = 0"), &s.db.connection());
  const QList<QPair<QString, QString>> valores = {
      {QStringLiteral("ID"), QStringLiteral("1")},         {QStringLiteral("CODIGO"), QStringLiteral("7")},
      {QStringLiteral("NOMBRE"), QStringLiteral("O'Brien")}, {QStringLiteral("CANT"), QStringLiteral("3")},
      {QStringLiteral("PRECIO"), QStringLiteral("12,34")},  {QStringLiteral("ACTIVO"), QStringLiteral("SI")},
      {QStringLiteral("FECHA"), QStringLiteral("05/03/2024 14:07:00")}, {QStringLiteral("RATIO"), QString()},
  };
  bool primero = true;
  for (const auto& [columna, valor] : valores) {
    QString c = columna;
    common::AgregaCampoSQL(rs, c, valor, primero);
    primero = false;
  }
  rs.Close();
  QStringList lista;
  common::ArmaSentencia(ParesSQL(), lista, QStringLiteral("PRUEBA_CAMPOS"), false);
  common::AgregaValorSQL(QStringLiteral("NOMBRE"), QStringLiteral("D'Angelo"), QStringLiteral("'"), true);
  common::ArmaSentencia(ParesSQL(), lista, QStringLiteral("PRUEBA_CAMPOS"), true, QStringLiteral("ID = 1"));
  bool huboError = true;
  long nativo = 0;
  common::GActualizarDatoScript(lista, huboError, nativo);
  ASSERT_FALSE(huboError) << nativo;

  const QList<scriptstest::Fila> filas = s.leer(QStringLiteral("SELECT * FROM PRUEBA_CAMPOS"));
  ASSERT_EQ(filas.size(), 1);
  const scriptstest::Fila& f = filas[0];
  EXPECT_EQ(scriptstest::texto(f, "CODIGO"), QStringLiteral("   7"));
  EXPECT_EQ(scriptstest::texto(f, "NOMBRE"), QStringLiteral("D'Angelo"));
  EXPECT_EQ(rt::toLong(f.value(QStringLiteral("CANT"))), 3);
  EXPECT_EQ(rt::toMoney(f.value(QStringLiteral("PRECIO"))), rt::toMoney(rt::Value(QStringLiteral("12,34"))));
  EXPECT_TRUE(rt::toBool(f.value(QStringLiteral("ACTIVO"))));
  EXPECT_EQ(rt::toDate(f.value(QStringLiteral("FECHA"))), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
  EXPECT_EQ(rt::toDouble(f.value(QStringLiteral("RATIO"))), 0.0) << "an empty number is 0";
}

TEST_F(Constructores, LosTextosDeAfueraVuelvenTalCualDesdeLaBase) {
  scriptstest::SesionScripts s(QString(), kTablaCampos);
  testsupport::ScriptedDialogs dialogs;
  const QStringList valores = {
      QStringLiteral("O'Brien"),
      QStringLiteral("x'); DELETE FROM PRUEBA_CAMPOS; --"),
      QStringLiteral("línea\runo\r\ndos\nfin"),  // line breaks inside a literal of the batch
      QStringLiteral("-- no es comentario"),
      QStringLiteral("[corchetes] y \"comillas\""),
      QStringLiteral("BEGIN TRANSACTION"),
      QStringLiteral("ñandú 50% _ \\"),
  };
  QStringList lista;
  for (int i = 0; i < valores.size(); ++i) {
    common::AgregaValorSQL(QStringLiteral("ID"), QString::number(i + 1), QStringLiteral("@"), true);
    common::AgregaValorSQL(QStringLiteral("NOMBRE"), valores[i], QStringLiteral("'"), false);
    common::ArmaSentencia(ParesSQL(), lista, QStringLiteral("PRUEBA_CAMPOS"), false);
  }
  bool huboError = true;
  long nativo = 0;
  common::GActualizarDatoScript(lista, huboError, nativo);
  ASSERT_FALSE(huboError) << nativo;
  const QList<scriptstest::Fila> filas = s.leer(QStringLiteral("SELECT ID, NOMBRE FROM PRUEBA_CAMPOS ORDER BY ID"));
  ASSERT_EQ(filas.size(), valores.size());
  for (int i = 0; i < valores.size(); ++i) EXPECT_EQ(scriptstest::texto(filas[i], "NOMBRE"), valores[i]) << i;
}

// ---- ArmaCondicion ----

TEST_F(Constructores, ArmaCondicionCitaCadaValor) {
  const QString col = QStringLiteral(" idarticulo ");
  struct Caso {
    const char* nombre;
    QStringList valores;
    const char* comilla;
    bool nulos, omiteVacios;
    const char* condicion;
  } casos[] = {
      {"dos articulos", {"A1", "B2"}, "'", false, false, " idarticulo ='A1' OR  idarticulo ='B2'"},
      {"apostrofo", {"O'B"}, "'", false, false, " idarticulo ='O''B'"},
      {"intento de inyeccion", {"x' OR '1'='1"}, "'", false, false, " idarticulo ='x'' OR ''1''=''1'"},
      {"con nulos", {"A1"}, "'", true, false, " idarticulo ='A1' OR  idarticulo  is null "},
      {"omite vacios", {"A1", "  ", "B2"}, "'", false, true, " idarticulo ='A1' OR  idarticulo ='B2'"},
      {"conserva vacios", {"A1", " "}, "'", false, false, " idarticulo ='A1' OR  idarticulo =' '"},
      {"numeros", {"1,5", "2"}, "@", false, false, " idarticulo =1.5 OR  idarticulo =2"},
      {"sin comilla se cita igual", {"A1"}, "", false, false, " idarticulo ='A1'"},
      {"sin valores", {}, "'", true, false, "1=1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(common::ArmaCondicion(col, QStringLiteral("="), c.valores, QStringLiteral(" OR "),
                                    QString::fromUtf8(c.comilla), c.nulos, c.omiteVacios),
              QString::fromUtf8(c.condicion));
  }
}

// ---- Small text helpers ----

TEST_F(Constructores, BuscaEnArregloSinDistinguirMayusculas) {
  const QStringList arreglo = {"a", "B", "c", "b"};
  struct Caso {
    const char* texto;
    int inicio;
    int indice;
  } casos[] = {{"b", 0, 1}, {"b", 2, 3}, {"C", 0, 2}, {"z", 0, -1}, {"a", 1, -1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " " + std::to_string(c.inicio));
    EXPECT_EQ(common::BuscaEnArreglo(arreglo, QString::fromUtf8(c.texto), c.inicio), c.indice);
  }
  for (int fuera : {-1, 4}) {
    try {
      common::BuscaEnArreglo(arreglo, QStringLiteral("a"), fuera);
      ADD_FAILURE() << "no error for start " << fuera;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), rt::kErrSubscriptOutOfRange);
    }
  }
}

TEST_F(Constructores, TieneComilla) {
  EXPECT_TRUE(common::TieneComilla(QStringLiteral("O'Brien")));
  EXPECT_FALSE(common::TieneComilla(QStringLiteral("O\"Brien")));
  EXPECT_FALSE(common::TieneComilla(QString()));
}

TEST_F(Constructores, AdaptaSQLOracleSoloCambiaLasConexionesOracle) {
  struct Caso {
    const char* conexion;
    const char* sql;
    const char* resultado;
  } casos[] = {
      {"Provider=SQLOLEDB;Server=srv", "SELECT TOP 1 * FROM T", "SELECT TOP 1 * FROM T"},
      {"Provider=SQLOLEDB;Server=srv", "len", "len"},
      {"Provider=SQLOLEDB;Server=srv;Database=ORACLE_VENTAS", "SELECT TOP 1 * FROM T", "SELECT TOP 1 * FROM T"},
      {"Provider=OraOLEDB.Oracle.1;Data Source=x", "len", "LENGTH"},
      {"Provider=OraOLEDB.Oracle.1;Data Source=x", " Len ", "LENGTH"},
      {"Provider=OraOLEDB.Oracle.1;Data Source=x", "COUNT", "COUNT"},
      {"Provider=OraOLEDB.Oracle.1;Data Source=x", "SELECT TOP 10 * FROM T with(nolock)",
       "SELECT  *  FROM T with(nolock) WHERE ROWNUM <=  10 "},
      {"Provider=OraOLEDB.Oracle.1;Data Source=x", "select top 1 * from AUX_ERR",
       "select  *  from AUX_ERR WHERE ROWNUM <=  1 "},
      {"Provider=OraOLEDB.Oracle.1;Data Source=x", "SELECT * FROM T", "SELECT * FROM T"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    gDB().gConnString = QString::fromUtf8(c.conexion);
    EXPECT_EQ(common::AdaptaSQLOracle(QString::fromUtf8(c.sql)), QString::fromUtf8(c.resultado));
  }
  gDB().gConnString = QStringLiteral("Provider=OraOLEDB.Oracle.1");
  EXPECT_THROW(common::AdaptaSQLOracle(QStringLiteral("SELECT TOP 5 A, B FROM T")), rt::RuntimeError);
}

TEST_F(Constructores, ObtieneValorParametro) {
  const QString voucher = QStringLiteral("@TC=FC|@Sucursal==0001|@Numero= 00000123 |@Letra=A");
  struct Caso {
    const char* clave;
    const char* terminador;
    const char* valor;
  } casos[] = {
      {"@tc", "|", "FC"},
      {"@SUCURSAL", "|", "0001"},
      {"@Numero", "|", "00000123"},
      {"@Letra", "|", ""},   // no terminator follows
      {"@Cliente", "|", ""},  // absent
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    EXPECT_EQ(common::ObtieneValorParametro(voucher, QString::fromUtf8(c.clave), QString::fromUtf8(c.terminador)),
              QString::fromUtf8(c.valor));
  }
  EXPECT_EQ(common::ObtieneValorParametro(QStringLiteral("@Server=srv;@DbName=base;"), QStringLiteral("@dbname"),
                                          QStringLiteral(";")),
            QStringLiteral("base"));
}

TEST_F(Constructores, ObtieneToken) {
  struct Caso {
    const char* texto;
    int posicion;
    const char* separador;
    const char* item;
  } casos[] = {
      {"a; b ;c", 2, ";", "b"}, {" a;b; ", 3, ";", ""}, {"a;b;", 3, ";", ""},  {"a;b", 0, ";", ""},
      {"a;b", 3, ";", ""},      {"a;;c", 2, ";", ""},   {"a;;c", 3, ";", "c"}, {"1x2X3", 3, "x", "3"},
      {"  solo  ", 1, ",", "solo"}, {"", 1, ",", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " " + std::to_string(c.posicion));
    EXPECT_EQ(common::ObtieneToken(QString::fromUtf8(c.texto), c.posicion, QString::fromUtf8(c.separador)),
              QString::fromUtf8(c.item));
  }
}

}  // namespace
}  // namespace sqlbuilders_test
