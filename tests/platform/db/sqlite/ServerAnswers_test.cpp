// Statements run through db::Connection on SQLite: each gives the rows the server gives, or
// fails with the server's number and words. A third answer (rows where the server fails, other
// rows, an error the server does not give) is the fault these tables look for.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/sqlite/SqliteFunctions.h"
#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace serveranswers_test {
namespace {

// A and AN hold the same kind of text as varchar and nvarchar, because the server's messages name
// the declared type. T_IDENT starts empty, so its first stored row gets number 1.
const QString kSchema = QStringLiteral(
    "CREATE TABLE T_SRV (ID int NOT NULL PRIMARY KEY, A varchar(10) NULL, AN nvarchar(10) NULL, N int NULL, "
    "M money NULL, F datetime NULL)\n"
    "CREATE TABLE T_IDENT (ID int IDENTITY(1,1) NOT NULL, X varchar(5) NULL)\n");

// Row 1 holds a text that is no number; the others hold numbers written as texts.
const QString kRows = QStringLiteral(
    "INSERT INTO T_SRV (ID, A, AN, N, M, F) VALUES (1, 'aB', N'aB', 1, 1.5, '2024-03-01 10:30:00')\n"
    "INSERT INTO T_SRV (ID, A, AN, N, M, F) VALUES (2, '7', N'7', 7, 2.25, NULL)\n"
    "INSERT INTO T_SRV (ID, A, AN, N, M, F) VALUES (3, ' 7 ', N' 7 ', 7, NULL, NULL)\n"
    "INSERT INTO T_SRV (ID, A, AN, N, M, F) VALUES (4, '9999999999', N'', 2, NULL, NULL)\n");

// Turns a value into the text the tables compare. The kind decides the form, so expected texts
// must follow it: a date without a time part still prints midnight, as in "2024-03-05 00:00:00".
QString shown(const rt::Value& v) {
  switch (v.kind()) {
    case rt::Value::Kind::Null: return QStringLiteral("NULL");
    case rt::Value::Kind::Boolean: return v.boolValue() ? QStringLiteral("1") : QStringLiteral("0");
    case rt::Value::Kind::Integer:
    case rt::Value::Kind::Long:
    // The three integer widths print alike, so an expected "7" does not tell an int from a bigint.
    case rt::Value::Kind::LongLong: return QString::number(v.intValue());
    // Fifteen significant digits hide rounding noise in the last bits: LOG(10) prints as
    // 2.30258509299405, and EXP(LOG(20)) can be expected as plain 20.
    case rt::Value::Kind::Double: return QString::number(v.doubleValue(), 'g', 15);
    case rt::Value::Kind::Currency: return v.moneyValue().toPlainString();
    case rt::Value::Kind::Date:
      // Milliseconds are printed only when they are not zero, so whole seconds keep the shorter
      // form.
      return v.dateValue().toString(v.dateValue().time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                                 : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case rt::Value::Kind::Text: return v.textValue();
    default: return v.debugString();
  }
}

// The rows as "a|b;c|d", or "#<native> <description>" of the first error.
QString answer(db::Connection& c, const QString& sql) {
  // Reading the rows is inside the try as well: an error raised while moving through them gives
  // the error alone, and the rows gathered until then are dropped.
  try {
    std::unique_ptr<db::Recordset> rs = c.Execute(sql);
    QStringList rows;
    // A statement without rows, such as an UPDATE, may leave no recordset or a closed one (state
    // 0). Both give an empty answer, the same as a SELECT that finds nothing.
    while (rs && rs->State() != 0 && !rs->EOF()) {
      QStringList row;
      for (int i = 0; i < rs->fieldCount(); ++i) row << shown(rs->value(i));
      // The separators are not escaped: the answer "a|" of the RTRIM case is one column whose text
      // ends in a bar, not two columns.
      rows << row.join(u'|');
      rs->MoveNext();
    }
    return rows.join(u';');
  } catch (const db::DbError&) {
    // An exception with no recorded error gets a text that no expected answer equals, so such a
    // case fails instead of passing unnoticed.
    if (c.errors().isEmpty()) return QStringLiteral("#? sin errores");
    // Only the first error counts; further ones of the same batch are not compared.
    return QStringLiteral("#%1 %2").arg(c.errors().first().nativeError).arg(c.errors().first().description);
  }
}

struct Case {
  const char* sql;
  // The start-only form still fixes the native number, since "#0 " is part of the compared text.
  // It serves messages whose ending is not spelled out, like the refusal of FORMAT.
  const char* expected;  // rows, or "#<native> <description>"; "#0 ..." matches the start only
};

// GoogleTest builds a new fixture object for each test, so every table of cases starts from the
// schema and rows above. Within one table the cases share the database and run in order, and a
// case may rely on what an earlier one wrote.
class ServerAnswers : public ::testing::Test {
 protected:
  // The rows come first and the schema second, the reverse of the order in which they depend on
  // each other.
  ServerAnswers() : db_(kRows, kSchema) {}

  // Runs the cases in the order written and goes on after a mismatch, so one run reports every
  // wrong answer of the table.
  void expectAll(std::initializer_list<Case> cases) {
    for (const Case& k : cases) {
      // Adds the statement to any failure message below, which would otherwise show only the two
      // answers.
      SCOPED_TRACE(k.sql);
      const QString got = answer(db_.connection(), QString::fromUtf8(k.sql));
      const QString want = QString::fromUtf8(k.expected);
      if (want.startsWith(QLatin1String("#0 "))) EXPECT_TRUE(got.startsWith(want)) << got.toStdString();
      else EXPECT_EQ(got.toStdString(), want.toStdString());
    }
  }

  testsupport::TestDatabase db_;
};

// When a text meets a number, the text is converted to the number's type, and that type picks the
// error: 'aB' against 1 is 245 (int), against 1.5 is 8114 (numeric), and in a list holding 2e0 it
// is 8114 (float). '9999999999' is a number but exceeds 2147483647, hence 248 instead of 245.
TEST_F(ServerAnswers, TextsComparedWithNumbersConvertOrFailAsTheServer) {
  // The ID conditions keep row 1, whose 'aB' cannot convert, out of the cases that expect rows.
  // Text against text compares as written: A = '7' counts one row, since ' 7 ' begins with a
  // blank, while A = 7 finds both. The text '7.5' fails against an int column although it is a
  // number, and BETWEEN '2' AND '6' finds only row 4, where N is 2.
  expectAll({
      {"SELECT CASE WHEN A IN (1) THEN 'y' ELSE 'n' END FROM T_SRV WHERE ID = 1",
       "#245 Error de conversión al convertir el valor varchar 'aB' al tipo de datos int."},
      {"SELECT ID FROM T_SRV WHERE ID = 1 AND A = 1", "#245 Error de conversión al convertir el valor varchar 'aB' al tipo de datos int."},
      {"SELECT ID FROM T_SRV WHERE ID = 1 AND AN = 1", "#245 Error de conversión al convertir el valor nvarchar 'aB' al tipo de datos int."},
      {"SELECT ID FROM T_SRV WHERE ID = 1 AND A BETWEEN 1 AND 2", "#245 Error de conversión al convertir el valor varchar 'aB' al tipo de datos int."},
      {"SELECT ID FROM T_SRV WHERE ID = 1 AND 1 = LTRIM(A)", "#245 Error de conversión al convertir el valor varchar 'aB' al tipo de datos int."},
      {"SELECT ID FROM T_SRV WHERE ID = 1 AND A = 1.5", "#8114 Error al convertir el tipo de datos varchar a numeric."},
      {"SELECT ID FROM T_SRV WHERE ID = 1 AND A IN (1, 2e0)", "#8114 Error al convertir el tipo de datos varchar a float."},
      {"SELECT ID FROM T_SRV WHERE ID = 4 AND A = 1", "#248 La conversión del valor varchar '9999999999' ha desbordado una columna int."},
      {"SELECT ID FROM T_SRV WHERE ID = 4 AND AN = 0", "4"},  // an empty text is 0 as an int
      // Texts that are numbers still convert: blanks around them count for nothing.
      {"SELECT ID FROM T_SRV WHERE ID IN (2, 3) AND A = 7 ORDER BY ID", "2;3"},
      {"SELECT ID FROM T_SRV WHERE ID IN (2, 3) AND A IN (7, 8) ORDER BY ID", "2;3"},
      {"SELECT ID FROM T_SRV WHERE ID IN (2, 3) AND A = 7.0 ORDER BY ID", "2;3"},
      {"SELECT ID FROM T_SRV WHERE ID = 2 AND A BETWEEN 6 AND 8", "2"},
      {"SELECT COUNT(*) FROM T_SRV WHERE A = '7'", "1"},  // text with text: no conversion
      // A quoted text against a number column converts to the column's type.
      {"SELECT ID FROM T_SRV WHERE N = ' 7 ' ORDER BY ID", "2;3"},
      {"SELECT ID FROM T_SRV WHERE ID = 'x'", "#245 Error de conversión al convertir el valor varchar 'x' al tipo de datos int."},
      {"SELECT ID FROM T_SRV WHERE '7.5' = N", "#245 Error de conversión al convertir el valor varchar '7.5' al tipo de datos int."},
      {"SELECT ID FROM T_SRV WHERE M = '2.25'", "2"},
      {"SELECT ID FROM T_SRV WHERE M > N'x'", "#8114 Error al convertir el tipo de datos nvarchar a money."},
      {"SELECT ID FROM T_SRV WHERE N IN ('1', ' 2') ORDER BY ID", "1;4"},
      {"SELECT ID FROM T_SRV WHERE N IN ('1', 'x')", "#245 Error de conversión al convertir el valor varchar 'x' al tipo de datos int."},
      {"SELECT ID FROM T_SRV WHERE N BETWEEN '2' AND '6'", "4"},
      {"SELECT ID FROM T_SRV WHERE N BETWEEN '2' AND 'x'", "#245 Error de conversión al convertir el valor varchar 'x' al tipo de datos int."},
      // "+" and CONVERT convert the same way.
      {"SELECT A + 1 FROM T_SRV WHERE ID = 1", "#245 Error de conversión al convertir el valor varchar 'aB' al tipo de datos int."},
      {"SELECT A + 1 FROM T_SRV WHERE ID = 3", "8"},
      {"SELECT CONVERT(int, A) FROM T_SRV WHERE ID = 1", "#245 Error de conversión al convertir el valor varchar 'aB' al tipo de datos int."},
      {"SELECT CAST('12.5' AS int)", "#245 Error de conversión al convertir el valor varchar '12.5' al tipo de datos int."},
      {"SELECT CAST(A AS int) FROM T_SRV WHERE ID = 4", "#248 La conversión del valor varchar '9999999999' ha desbordado una columna int."},
      {"SELECT CAST(300 AS tinyint)", "#8115 Error de desbordamiento aritmético al convertir expression al tipo de datos tinyint."},
      {"SELECT CAST(A AS decimal(10, 2)) FROM T_SRV WHERE ID = 1", "#8114 Error al convertir el tipo de datos varchar a numeric."},
      {"SELECT CAST(A AS money) FROM T_SRV WHERE ID = 1", "#8114 Error al convertir el tipo de datos varchar a money."},
      {"SELECT CAST(A AS datetime) FROM T_SRV WHERE ID = 1",
       "#241 Error de conversión al convertir la fecha y/u hora a partir de una cadena de caracteres."},
  });
}

// SQLite's own log(X) is base 10 and its two-argument form takes the base first; here LOG(X) is
// the natural logarithm and the base comes second, so LOG(8, 2) is 3. A datetime counts in steps
// of 1/300 second, which is why .998 reads back as .997. The average of an int column is cut to an
// int, 17 / 4 = 4, and nulls are left out: M gives (1.5 + 2.25) / 2 = 1.875.
TEST_F(ServerAnswers, FunctionsKeepTheServerMeaning) {
  expectAll({
      {"SELECT LOG(10)", "2.30258509299405"},
      {"SELECT LOG(8, 2)", "3"},
      {"SELECT LOG(100, 10)", "2"},
      {"SELECT LOG10(1000)", "3"},
      {"SELECT LOG(0)", "#3623 Se produjo una operación de punto flotante no válida."},
      {"SELECT FORMAT(F, 'MMMM') FROM T_SRV WHERE ID = 1", "#0 La instrucción no se puede convertir: La función FORMAT no está soportada"},
      {"SELECT FORMAT(1234.5, 'f')", "#0 La instrucción no se puede convertir: La función FORMAT no está soportada"},
      {"SELECT CONVERT(varchar(23), CONVERT(DATETIME, '2006-12-12T15:50:59.997', 126), 121)", "2006-12-12 15:50:59.997"},
      {"SELECT CONVERT(varchar(23), CONVERT(DATETIME, '2006-12-12T15:50:59.998', 126), 121)", "2006-12-12 15:50:59.997"},
      {"SELECT CONVERT(varchar(23), DATEADD(ms, 5, '2024-01-01 00:00:00'), 121)", "2024-01-01 00:00:00.005"},
      {"SELECT AVG(N) FROM T_SRV", "4"},  // 17 / 4 of an int column
      {"SELECT AVG(M) FROM T_SRV", "1.875"},
  });
}

// Two kinds of refusal are kept apart. Error 529 depends on the pair of types alone, whatever the
// value, and holds for a literal as for the int column N. Error 8169 depends on the value: 'abc'
// is no identifier, while one in braces converts and comes back in upper case without them. As
// datetime, 0 is 1900-01-01, so 1 is the day after.
TEST_F(ServerAnswers, CastsTheServerRefusesAreRefused) {
  expectAll({
      {"SELECT CAST(1 AS date)", "#529 No se permite la conversión explícita del tipo de datos int a date."},
      {"SELECT CAST(1 AS datetime2)", "#529 No se permite la conversión explícita del tipo de datos int a datetime2."},
      {"SELECT CONVERT(time, 1)", "#529 No se permite la conversión explícita del tipo de datos int a time."},
      {"SELECT CAST(1 AS datetimeoffset)", "#529 No se permite la conversión explícita del tipo de datos int a datetimeoffset."},
      {"SELECT CAST(1 AS uniqueidentifier)", "#529 No se permite la conversión explícita del tipo de datos int a uniqueidentifier."},
      {"SELECT CAST(1 AS xml)", "#529 No se permite la conversión explícita del tipo de datos int a xml."},
      {"SELECT CAST(1.5 AS date)", "#529 No se permite la conversión explícita del tipo de datos numeric a date."},
      {"SELECT CAST(N AS date) FROM T_SRV WHERE ID = 1", "#529 No se permite la conversión explícita del tipo de datos int a date."},
      {"SELECT CAST('abc' AS uniqueidentifier)", "#8169 Error de conversión al convertir una cadena de caracteres en uniqueidentifier."},
      {"SELECT CAST('{6f9619ff-8b86-d011-b42d-00c04fc964ff}' AS uniqueidentifier)", "6F9619FF-8B86-D011-B42D-00C04FC964FF"},
      // What the server converts still converts: a number to datetime counts days from 1900.
      {"SELECT CAST(1 AS datetime)", "1900-01-02 00:00:00"},
      {"SELECT CAST('2024-03-05' AS date)", "2024-03-05 00:00:00"},
  });
}

// SQLite would accept many of these texts: a comparison is a value there, so 1 < 2 gives 1, and
// TRUE and FALSE are 1 and 0. Each has to fail instead, with 102 naming a symbol or 156 naming a
// keyword.
TEST_F(ServerAnswers, WhatIsNoServerTextIsTheServerError) {
  // The COUNT(*) of T_IDENT must stay behind the two INSERTs: its 0 shows that neither stored a
  // row, the one inside a transaction included.
  expectAll({
      {"SELECT 1 < 2", "#102 Sintaxis incorrecta cerca de '<'."},
      {"SELECT ID, N >= 2 FROM T_SRV", "#102 Sintaxis incorrecta cerca de '>='."},
      {"SELECT (1 = 1)", "#102 Sintaxis incorrecta cerca de '='."},
      {"SELECT ISNULL(N < 2, 0) FROM T_SRV", "#102 Sintaxis incorrecta cerca de '<'."},
      {"SELECT A IS NULL FROM T_SRV", "#156 Sintaxis incorrecta cerca de la palabra clave 'IS'."},
      {"SELECT A LIKE 'a%' FROM T_SRV", "#156 Sintaxis incorrecta cerca de la palabra clave 'LIKE'."},
      {"SELECT NOT 1", "#156 Sintaxis incorrecta cerca de la palabra clave 'NOT'."},
      // TRUE and FALSE are names to the server, never 1 and 0.
      {"SELECT TRUE", "#207 El nombre de columna 'TRUE' no es válido."},
      {"SELECT ID FROM T_SRV WHERE N = FALSE", "#207 El nombre de columna 'FALSE' no es válido."},
      {"INSERT INTO T_IDENT (X) VALUES (TRUE)", "#207 El nombre de columna 'TRUE' no es válido."},
      {"BEGIN TRANSACTION\r\rINSERT INTO T_IDENT (X) VALUES (false)\rCOMMIT TRANSACTION", "#207 El nombre de columna 'false' no es válido."},
      {"SELECT COUNT(*) FROM T_IDENT", "0"},
      // Conditions where the server takes them, and the server's "alias = value".
      {"SELECT CASE WHEN N >= 2 THEN 'si' ELSE 'no' END FROM T_SRV WHERE ID = 1", "no"},
      {"SELECT ID FROM T_SRV WHERE EXISTS (SELECT 1 FROM T_SRV WHERE N > 5) AND ID = 1", "1"},
      {"SELECT IIF(N > 5, 'a', 'b') FROM T_SRV WHERE ID = 2", "a"},
      {"SELECT a = N FROM T_SRV WHERE ID = 2", "7"},
  });
  // The row text "7" rules out a comparison, which would give 0 or 1, but does not show the
  // column's name. Reading the field as "a" proves that the left side became the alias.
  std::unique_ptr<db::Recordset> rs = db_->Execute(QStringLiteral("SELECT a = N FROM T_SRV WHERE ID = 2"));
  EXPECT_EQ(rs->value(QStringLiteral("a")), rt::Value(int32_t(7)));
}

// SQLite falls back to a text when a name in double quotes matches no column, so "NO_HAY" would
// come back as a value; the last case demands error 207 instead.
TEST_F(ServerAnswers, OwnerNamesInDoubleQuotesReadAsBracketed) {
  // The order matters: the UPDATE answers nothing, and the bracketed SELECT after it reads the 8
  // it wrote.
  expectAll({
      {"SELECT \"N\" FROM \"dbo\".\"T_SRV\" WHERE \"ID\" = 2", "7"},
      {"SELECT \"T_SRV\".\"N\" FROM \"dbo\".\"T_SRV\" WHERE \"dbo\".\"T_SRV\".\"ID\" = 2", "7"},
      {"UPDATE \"dbo\".\"T_SRV\" SET \"N\" = 8 WHERE \"ID\" = 2", ""},
      {"SELECT N FROM [dbo].[T_SRV] WHERE ID = 2", "8"},
      // A quoted name is a name, never a text.
      {"SELECT \"NO_HAY\" FROM T_SRV WHERE ID = 2", "#207 El nombre de columna 'NO_HAY' no es válido."},
  });
}

// The server's meaning of every function of the table, each by an example of the server's
// documentation or its plain definition; the names SQLite knows itself are the ones at risk.
struct Meaning {
  // Used only to check coverage, not tied to the statement beside it. It must match the name in
  // the engine's table exactly, case included. Several entries may share one name, and a name that
  // the table lacks still has its statement run.
  const char* name;
  const char* sql;
  // The current date-time differs on every run, so "~date" checks its form and not its value.
  const char* expected;  // as in Case; "~date" for a current date-time
};

// All entries share one database and run in order: scope_identity expects 1 because no earlier
// entry stores a row in T_IDENT. Argument types decide many results: POWER(2, -1) is 0 among ints
// but 0.5 from a float, and DEGREES(1) is 57 while DEGREES(1.00) is 57.3. AVG(DISTINCT N) is (1 +
// 2 + 7) / 3 cut to 3. DATEDIFF counts boundaries crossed, so two adjacent days around New Year
// are one year apart. Names SQLite knows but the server does not, such as IFNULL, LENGTH and
// SUBSTR, must be refused.
const Meaning kMeanings[] = {
    {"convert", "SELECT CONVERT(int, ' 12 '), CONVERT(varchar(10), CAST('2024-03-05' AS datetime), 103)", "12|05/03/2024"},
    {"cast", "SELECT CAST('12' AS int) + 1", "13"},
    {"isnull", "SELECT ISNULL(NULL, 'x')", "x"},
    {"ifnull", "SELECT IFNULL(NULL, 1)", "#195 'IFNULL' no es un nombre de función integrada reconocido."},
    {"coalesce", "SELECT COALESCE(NULL, NULL, 3)", "3"},
    {"nullif", "SELECT NULLIF(1, 1), NULLIF(2, 1)", "NULL|2"},
    {"nullif", "SELECT NULLIF(1)", "#174 La función nullif requiere 2 argumentos."},
    {"max", "SELECT MAX(N) FROM T_SRV", "7"},
    {"max", "SELECT MAX(1, 2)", "#174 La función max requiere 1 argumentos."},
    {"min", "SELECT MIN(N) FROM T_SRV", "1"},
    {"min", "SELECT MIN(N, 0) FROM T_SRV", "#174 La función min requiere 1 argumentos."},
    {"isnumeric", "SELECT ISNUMERIC('12.5'), ISNUMERIC('abc')", "1|0"},
    {"isdate", "SELECT ISDATE('20240229'), ISDATE('20230229')", "1|0"},
    {"len", "SELECT LEN('ab  '), LEN(' ab')", "2|3"},
    {"substring", "SELECT SUBSTRING('abcdef', 2, 3)", "bcd"},
    {"left", "SELECT LEFT('abcdef', 2)", "ab"},
    {"right", "SELECT RIGHT('abcdef', 2)", "ef"},
    {"charindex", "SELECT CHARINDEX('B', 'abcb', 3)", "4"},
    {"upper", "SELECT UPPER('ñandú')", "ÑANDÚ"},
    {"lower", "SELECT LOWER('ÁRBOL')", "árbol"},
    {"replace", "SELECT REPLACE('abcdefghicde', 'cde', 'xxx')", "abxxxfghixxx"},
    {"replicate", "SELECT REPLICATE('0', 4)", "0000"},
    {"space", "SELECT 'a' + SPACE(2) + 'b'", "a  b"},
    {"str", "SELECT STR(123.45, 6, 1)", " 123.5"},
    {"reverse", "SELECT REVERSE('abc')", "cba"},
    {"stuff", "SELECT STUFF('abcdef', 2, 3, 'ijklmn')", "aijklmnef"},
    {"concat", "SELECT CONCAT('a', 1, NULL, 'b')", "a1b"},
    {"ascii", "SELECT ASCII('A')", "65"},
    {"rtrim", "SELECT RTRIM('a  ') + '|'", "a|"},
    {"ltrim", "SELECT LTRIM('  a')", "a"},
    {"trim", "SELECT TRIM('  a  ') + '|'", "a|"},
    {"char", "SELECT CHAR(65), CHAR(128), CHAR(241), CHAR(256)", "A|€|ñ|NULL"},
    {"char", "SELECT CHAR(255) + 'RS'", "ÿRS"},
    {"nchar", "SELECT NCHAR(241), NCHAR(8364), NCHAR(65536)", "ñ|€|NULL"},
    {"substr", "SELECT SUBSTR('abc', 1, 2)", "#195 'SUBSTR' no es un nombre de función integrada reconocido."},
    {"length", "SELECT LENGTH('abc')", "#195 'LENGTH' no es un nombre de función integrada reconocido."},
    {"unicode", "SELECT UNICODE('ñu')", "241"},
    {"patindex", "SELECT PATINDEX('%ter%', 'interesting data')", "3"},
    {"patindex", "SELECT PATINDEX('%en_ure%', 'Please ensure the door is locked!'), PATINDEX('abc%', 'xabc')", "8|0"},
    {"format", "SELECT FORMAT(1, 'N')", "#0 La instrucción no se puede convertir: La función FORMAT no está soportada"},
    {"round", "SELECT ROUND(123.9994, 3), ROUND(123.4545, 2), ROUND(748.58, -2)", "123.999|123.45|700"},
    {"round", "SELECT ROUND(2.5)", "#189 La función round requiere entre 2 y 3 argumentos."},
    {"count", "SELECT COUNT(*), COUNT(M) FROM T_SRV", "4|2"},
    {"sum", "SELECT SUM(N) FROM T_SRV", "17"},
    {"avg", "SELECT AVG(N), AVG(DISTINCT N) FROM T_SRV", "4|3"},
    {"floor", "SELECT FLOOR(123.45), FLOOR(-123.45)", "123|-124"},
    {"ceiling", "SELECT CEILING(123.45), CEILING(-123.45)", "124|-123"},
    {"abs", "SELECT ABS(-1), ABS(-2.5)", "1|2.5"},
    {"abs", "SELECT ABS('x')", "#8114 Error al convertir el tipo de datos varchar a float."},
    {"sign", "SELECT SIGN(-125), SIGN(0), SIGN(2.5)", "-1|0|1"},
    {"sign", "SELECT SIGN('x')", "#8114 Error al convertir el tipo de datos varchar a float."},
    {"power", "SELECT POWER(2, 10), POWER(2, -1), POWER(CAST(2 AS float), -1)", "1024|0|0.5"},
    // A decimal keeps its scale: POWER(2.0, -100.0) is 0.0, POWER(2.5, 2) is 6.3.
    {"power", "SELECT POWER(2.0, -100.0), POWER(2.5, 2), POWER(M, 2) FROM T_SRV WHERE ID = 1", "0|6.3|2.25"},
    {"sqrt", "SELECT SQRT(16)", "4"},
    {"sqrt", "SELECT SQRT(-1)", "#3623 Se produjo una operación de punto flotante no válida."},
    {"exp", "SELECT EXP(0), EXP(LOG(20))", "1|20"},
    {"acos", "SELECT ACOS(1)", "0"},
    {"acos", "SELECT ACOS(2)", "#3623 Se produjo una operación de punto flotante no válida."},
    {"asin", "SELECT ASIN(0)", "0"},
    {"log", "SELECT LOG(EXP(1)), LOG(8, 2)", "1|3"},
    {"log10", "SELECT LOG10(100)", "2"},
    {"degrees", "SELECT DEGREES(PI() / 2), DEGREES(1), DEGREES(1.00)", "90|57|57.3"},
    {"radians", "SELECT RADIANS(1), RADIANS(CAST(180 AS float)), RADIANS(180.0)", "0|3.14159265358979|3.1"},
    {"getdate", "SELECT GETDATE()", "~date"},
    {"sysdatetime", "SELECT SYSDATETIME()", "~date"},
    {"getutcdate", "SELECT GETUTCDATE()", "~date"},
    {"dateadd", "SELECT CONVERT(varchar(19), DATEADD(month, 1, '20060831'), 120)", "2006-09-30 00:00:00"},
    {"datediff", "SELECT DATEDIFF(year, '2005-12-31', '2006-01-01'), DATEDIFF(day, '2024-03-01', '2024-02-28')", "1|-2"},
    {"datepart", "SELECT DATEPART(year, '2007-04-30'), DATEPART(dayofyear, '2007-04-30')", "2007|120"},
    {"datename", "SELECT DATENAME(month, '2024-03-15')", "Marzo"},
    {"year", "SELECT YEAR('2007-04-30')", "2007"},
    {"month", "SELECT MONTH('2007-04-30')", "4"},
    {"day", "SELECT DAY('2007-04-30')", "30"},
    {"fn_solo_fecha", "SELECT CONVERT(varchar(19), DBO.FN_SOLO_FECHA(F), 120) FROM T_SRV WHERE ID = 1", "2024-03-01 00:00:00"},
    {"scope_identity", "INSERT INTO T_IDENT (X) VALUES ('a') SELECT SCOPE_IDENTITY()", "1"},
    {"newid", "SELECT LEN(CAST(NEWID() AS varchar(36)))", "36"},
    {"like", "SELECT CASE WHEN 'ÁRBOL' LIKE 'á%' THEN 1 ELSE 0 END", "1"},
    // The helpers of converted texts are no names of the server.
    {"__add", "SELECT __add(1, 2)", "#195 '__add' no es un nombre de función integrada reconocido."},
    {"__num", "SELECT __num('7')", "#195 '__num' no es un nombre de función integrada reconocido."},
    {"__trancount", "SELECT __trancount()", "#195 '__trancount' no es un nombre de función integrada reconocido."},
};

// Two passes: first each function the engine lists must have an entry in the table above, then
// every entry is run. A function added to the engine without an example therefore fails here by
// name.
TEST(ServerFunctionMeanings, EveryFunctionOfTheTableHasTheServerMeaning) {
  QSet<QString> covered;
  for (const Meaning& m : kMeanings) covered.insert(QString::fromLatin1(m.name));
  // The check goes one way only, from the engine's list to the examples; entries such as "__add",
  // there to be refused, need no counterpart.
  for (const db::sqlite::ServerFunction& f : db::sqlite::serverFunctions())
    EXPECT_TRUE(covered.contains(QString::fromLatin1(f.name))) << "no case for " << f.name;

  testsupport::TestDatabase db(kRows, kSchema);
  // Anchored at the start only, so a millisecond part after the seconds still matches.
  static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"));
  for (const Meaning& m : kMeanings) {
    SCOPED_TRACE(m.sql);
    const QString got = answer(db.connection(), QString::fromUtf8(m.sql));
    const QString want = QString::fromUtf8(m.expected);
    // Exact comparison is the last resort, after the two special forms; a marker misspelt in the
    // table would be compared as plain text and fail.
    if (want == QLatin1String("~date")) EXPECT_TRUE(date.match(got).hasMatch()) << got.toStdString();
    else if (want.startsWith(QLatin1String("#0 "))) EXPECT_TRUE(got.startsWith(want)) << got.toStdString();
    else EXPECT_EQ(got.toStdString(), want.toStdString());
  }
}

}  // namespace
}  // namespace serveranswers_test
