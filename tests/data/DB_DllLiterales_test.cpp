/*
 * Pins the SQL text that DB_Dll builds: literals, type classes, object names and the ALTER TABLE
 * sentence. The tests for literals, types and names call functions without opening a connection
 * and compare the result with a table of expected strings. The AddField tests open a fake
 * connection through dbtest::abreFalso and judge the method by the sentences its script recorded,
 * since AddField's own result is not looked at. A refused name must leave that record empty and
 * show a message box, which ScriptedDialogs answers.
 */
#include "DbDllTestEngine.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace db_dllliterales_test {
namespace {

// The marker decides the form of the literal: "@" gives a number, "'" a quoted text or date, and
// an empty marker the bare text. Null follows the marker too, so it is 0 as a number and NULL in
// the other two forms.
TEST(SQLValue, LiteralesPorMarca) {
  DB_Dll d;
  struct Caso {
    rt::Value valor;
    const char* marca;
    const char* esperado;
  };
  // Numbers held as text are read with a decimal comma, so "1.234,5" drops its point and gives
  // 1234.5. "-0,00004" rounds to zero at four decimals and must lose its minus sign as well. In a
  // quoted text each apostrophe is doubled: one leading apostrophe becomes two, and with the
  // opening quote the literal starts with three.
  const Caso casos[] = {
      {rt::Value::null(), "@", "0"},
      {rt::Value::null(), "'", "NULL"},
      {rt::Value::null(), "", "NULL"},
      {rt::Value("12,5"), "@", "12.5"},             // regional comma becomes a point
      {rt::Value(12.5), "@", "12.5"},
      {rt::Value("1.234,5"), "@", "1234.5"},        // no thousands separator survives
      {rt::Value("-0,00004"), "@", "0"},            // four decimals, as an amount
      {rt::Value("abc"), "@", "0"},                 // not a number: never raw text without quotes
      {rt::Value(int32_t(7)), "@", "7"},
      {rt::Value("O'Brien"), "'", "'O''Brien'"},
      {rt::Value(""), "'", "''"},
      {rt::Value("'; DROP TABLE x --"), "'", "'''; DROP TABLE x --'"},
      {rt::Value(QDate(2024, 1, 31)), "'", "'2024-01-31T00:00:00'"},  // not the day/month text
      {rt::Value(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9))), "'", "'2024-03-05T07:08:09'"},
      {rt::Value("a + b"), "", "a + b"},            // no quoting asked
  };
  for (const Caso& c : casos)
    EXPECT_EQ(d.SQLValue(c.valor, QString::fromUtf8(c.marca)), QString::fromUtf8(c.esperado))
        << c.valor.debugString().toStdString() << " marca " << c.marca;
}

TEST(ClasesDeTipo, CadaCodigoEnSuClase) {
  struct Caso {
    int codigo;
    // At most one of these is true in a row; codes 72, 128 and 12 belong to no class and have all
    // five false.
    bool fecha, texto, numero, moneda, booleano;
    const char* comilla;
  };
  const Caso casos[] = {
      {7, true, false, false, false, false, "'"},    {133, true, false, false, false, false, "'"},
      {134, true, false, false, false, false, "'"},  {135, true, false, false, false, false, "'"},
      {137, true, false, false, false, false, "'"},  {64, true, false, false, false, false, "'"},
      {8, false, true, false, false, false, "'"},    {129, false, true, false, false, false, "'"},
      {130, false, true, false, false, false, "'"},  {200, false, true, false, false, false, "'"},
      {201, false, true, false, false, false, "'"},  {202, false, true, false, false, false, "'"},
      {203, false, true, false, false, false, "'"},  {2, false, false, true, false, false, ""},
      {3, false, false, true, false, false, ""},     {4, false, false, true, false, false, ""},
      {5, false, false, true, false, false, ""},     {14, false, false, true, false, false, ""},
      {16, false, false, true, false, false, ""},    {17, false, false, true, false, false, ""},
      {18, false, false, true, false, false, ""},    {19, false, false, true, false, false, ""},
      {20, false, false, true, false, false, ""},    {21, false, false, true, false, false, ""},
      {131, false, false, true, false, false, ""},   {6, false, false, false, true, false, ""},
      {11, false, false, false, false, true, ""},    {72, false, false, false, false, false, ""},
      {128, false, false, false, false, false, ""},  {12, false, false, false, false, false, ""},
  };
  // Each code goes through all five predicates, so a code that slips into a second class fails
  // even if its own class still answers true. Code 6 shows why: it is currency and must not count
  // as numeric. The quote goes with dates and texts alone.
  for (const Caso& c : casos) {
    EXPECT_EQ(DB_Dll::adodate(c.codigo), c.fecha) << c.codigo;
    EXPECT_EQ(DB_Dll::ADOText(c.codigo), c.texto) << c.codigo;
    EXPECT_EQ(DB_Dll::ADONumeric(c.codigo), c.numero) << c.codigo;
    EXPECT_EQ(DB_Dll::ADOCurrency(c.codigo), c.moneda) << c.codigo;
    EXPECT_EQ(DB_Dll::ADOBoolean(c.codigo), c.booleano) << c.codigo;
    EXPECT_EQ(DB_Dll::ADOComilla(c.codigo), QString::fromUtf8(c.comilla)) << c.codigo;
  }
}

TEST(NombresDeObjetos, Reglas) {
  struct Caso {
    const char* nombre;
    const char* conCorchetes;
    const char* sinConexion;
    const char* sinCorchetes;
    const char* sinDueno;
    const char* carpeta;
  };
  // A blank is what calls for brackets, unless the name already has them. The arrow cuts off the
  // connection together with the blank before it. StripOwner looks at the point and knows nothing
  // of paths, so "base.mdb" leaves "mdb". The folder comes back without its last separator, for
  // both slash styles, and is empty when there is no separator.
  const Caso casos[] = {
      {"MA_CUENTAS", "MA_CUENTAS", "MA_CUENTAS", "MA_CUENTAS", "MA_CUENTAS", ""},
      {"Mis Datos", "[Mis Datos]", "Mis Datos", "Mis Datos", "Mis Datos", ""},
      {"[Mis Datos]", "[Mis Datos]", "[Mis Datos]", "Mis Datos", "[Mis Datos]", ""},
      {"dbo.MA_CUENTAS", "dbo.MA_CUENTAS", "dbo.MA_CUENTAS", "dbo.MA_CUENTAS", "MA_CUENTAS", ""},
      {"Tabla ->Conexion", "[Tabla ->Conexion]", "Tabla", "Tabla ->Conexion", "Tabla ->Conexion", ""},
      {"C:\\datos\\base.mdb", "C:\\datos\\base.mdb", "C:\\datos\\base.mdb", "C:\\datos\\base.mdb", "mdb",
       "C:\\datos"},
      {"/srv/ventas/base.db", "/srv/ventas/base.db", "/srv/ventas/base.db", "/srv/ventas/base.db", "db",
       "/srv/ventas"},
  };
  for (const Caso& c : casos) {
    const QString n = QString::fromUtf8(c.nombre);
    EXPECT_EQ(DB_Dll::AddBrackets(n), QString::fromUtf8(c.conCorchetes)) << c.nombre;
    EXPECT_EQ(DB_Dll::StripConnect(n), QString::fromUtf8(c.sinConexion)) << c.nombre;
    EXPECT_EQ(DB_Dll::StripBrackets(n), QString::fromUtf8(c.sinCorchetes)) << c.nombre;
    // StripOwner writes its result back into its argument, so it gets a copy; n must still hold
    // the whole name for StripFileName.
    QString variable = n;
    EXPECT_EQ(DB_Dll::StripOwner(variable), QString::fromUtf8(c.sinDueno)) << c.nombre;
    EXPECT_EQ(variable, QString::fromUtf8(c.sinDueno)) << "the argument changes too";
    EXPECT_EQ(DB_Dll::StripFileName(n), QString::fromUtf8(c.carpeta)) << c.nombre;
  }
}

// With one point, true asks for the part after it and false for the part before it. With two
// points the first part is removed and the remaining pair is returned whole, even though false was
// asked.
TEST(NombresDeObjetos, StSTF) {
  QString dos = QStringLiteral("base.dbo.TABLA");
  EXPECT_EQ(DB_Dll::stSTF(dos, false), QStringLiteral("dbo.TABLA"));
  EXPECT_EQ(dos, QStringLiteral("dbo.TABLA")) << "two points strip the first part in the caller's variable";
  QString uno = QStringLiteral("dbo.TABLA");
  EXPECT_EQ(DB_Dll::stSTF(uno, true), QStringLiteral("TABLA"));
  // This also shows that the call before left uno whole: had it been cut to "TABLA", there would
  // be no owner to return.
  EXPECT_EQ(DB_Dll::stSTF(uno, false), QStringLiteral("dbo"));
  QString ninguno = QStringLiteral("TABLA");
  EXPECT_EQ(DB_Dll::stSTF(ninguno, true), QStringLiteral("TABLA"));
  try {
    DB_Dll::stSTF(ninguno, false);
    ADD_FAILURE() << "a name without a point has no owner part";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), rt::kErrInvalidProcedureCall);
  }
  // A lone opening bracket has no name inside, and "->x" has none before the arrow. Both raise an
  // error instead of yielding an empty name.
  EXPECT_THROW(DB_Dll::StripBrackets(QStringLiteral("[")), rt::RuntimeError);
  EXPECT_THROW(DB_Dll::StripConnect(QStringLiteral("->x")), rt::RuntimeError);
}

TEST(AddField, ArmaLaSentencia) {
  struct Caso {
    const char* tabla;
    const char* campo;
    const char* tipo;
    bool nulos;
    // Without a value no constraint is written, and the sentence ends in the blank after Null. A
    // value goes between the parentheses as it stands, so getdate() remains an expression and not
    // a quoted text.
    std::optional<QString> porDefecto;
    const char* esperado;
  };
  const Caso casos[] = {
      // Two blanks between the null part and the constraint.
      {"MA_ARTICULOS", "Peso", "money", false, QStringLiteral("0"),
       "ALTER TABLE dbo.MA_ARTICULOS ADD Peso money Not Null  CONSTRAINT DF_MA_ARTICULOS_Peso DEFAULT (0)"},
      {"TA_USUARIOS", "Nota", "varchar(20)", true, std::nullopt, "ALTER TABLE dbo.TA_USUARIOS ADD Nota varchar(20) Null "},
      // The names stand as given in the statement, trimmed in the constraint's name.
      {" TA_USUARIOS ", " Nota ", "int", false, QStringLiteral("1"),
       "ALTER TABLE dbo. TA_USUARIOS  ADD  Nota  int Not Null  CONSTRAINT DF_TA_USUARIOS_Nota DEFAULT (1)"},
      {"[Mis Datos]", "Alta", "datetime", true, QStringLiteral("getdate()"),
       "ALTER TABLE dbo.[Mis Datos] ADD Alta datetime Null  CONSTRAINT DF_[Mis Datos]_Alta DEFAULT (getdate())"},
  };
  // Every row gets its own object and script, so the record holds just that row's sentence. The
  // size is asserted first because sent[0] is read next.
  for (const Caso& c : casos) {
    DB_Dll d;
    auto s = dbtest::abreFalso(d);
    d.AddField(QString::fromUtf8(c.tabla), QString::fromUtf8(c.campo), QString::fromUtf8(c.tipo), c.nulos, c.porDefecto);
    ASSERT_EQ(s->sent.size(), 1) << c.tabla;
    EXPECT_EQ(s->sent[0], QString::fromUtf8(c.esperado));
  }
}

TEST(AddField, RechazaNombresQueNoSonIdentificadores) {
  // A blank is refused only outside brackets: "T X" fails here while "[Mis Datos]" is accepted in
  // the test above. Inside brackets a doubled closing bracket is refused as well.
  const char* malos[] = {"T; DROP TABLE TA_USUARIOS", "T--", "", "1T", "T X", "[a]]b]"};
  for (const char* m : malos) {
    DB_Dll d;
    auto s = dbtest::abreFalso(d);
    d.setArchivoErrores(QString());
    testsupport::ScriptedDialogs dialogs;
    dialogs.expectMsgBox().promptContains(QStringLiteral("no es un nombre")).title(QStringLiteral("DB_Dll - errAddField Aviso al operador!!! ")).answer(ui::vbOK);
    dialogs.expectMsgBox().promptContains(QStringLiteral("no es un nombre")).answer(ui::vbOK);
    // The same bad name is tried first as table and then as field, with a good name in the other
    // place, so each argument is shown to be checked by itself. One message box is scripted for
    // each call.
    d.AddField(QString::fromUtf8(m), QStringLiteral("C"), QStringLiteral("int"), true);
    d.AddField(QStringLiteral("T"), QString::fromUtf8(m), QStringLiteral("int"), true);
    EXPECT_TRUE(s->sent.isEmpty()) << m;
  }
}

}  // namespace
}  // namespace db_dllliterales_test
