// The conversion of the system's texts for SQLite: each rule by input and expected text, the
// splitting of batches, the constructs that must fail loudly, the schema conversion, and
// random quoted texts that must come through unchanged.
#include "platform/db/sqlite/SqliteEngine.h"
#include "platform/db/sqlite/TSqlDialect.h"

#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace tsqldialect_test {
namespace {

using db::sqlite::ColumnTypeLookup;
using db::sqlite::Conversion;
using db::sqlite::convertBatch;
using db::sqlite::convertSchema;
using db::sqlite::Statement;
using Kind = db::sqlite::Statement::Kind;

// Declared types of the columns the cases name.
const QHash<QString, QString>& fixtureTypes() {
  // Keys must be upper case in the form TABLE.COLUMN, because fixtureLookupFn raises both names
  // before it asks; a key added in lower case would not be found. The types steer the expected
  // texts: FECHA is datetime, so '15/03/2024' compared with it becomes '2024-03-15 00:00:00',
  // while the same text against OBSERVACIONES, a varchar, stays as written.
  static const QHash<QString, QString> types = {
      {"V_MV_CPTE.TC", "varchar(4)"},          {"V_MV_CPTE.IDCOMPROBANTE", "varchar(13)"},
      {"V_MV_CPTE.FECHA", "datetime"},         {"V_MV_CPTE.IMPORTE", "money"},
      {"V_MV_CPTE.OBSERVACIONES", "varchar(100)"}, {"V_MV_CPTE.MES_OPERATIVO", "int"},
      {"V_MV_CPTE.SUCURSAL", "varchar(4)"},    {"V_MV_CPTE.NUMERO", "varchar(8)"},
      {"V_MV_CPTE.LETRA", "char(1)"},          {"MA_CUENTAS_SALDOS.CUENTA", "varchar(10)"},
      {"MA_CUENTAS_SALDOS.SALDO", "money"},    {"MA_CUENTAS_SALDOS.IDVENDEDOR", "varchar(4)"},
      {"TA_COTIZACION.ID", "int"},             {"TA_COTIZACION.FECHA_HORA", "datetime"},
      {"V_MA_ARTICULOS.IDARTICULO", "varchar(25)"}, {"V_MA_ARTICULOS.DESCRIPCION", "varchar(60)"},
      {"V_MA_ARTICULOS.PRECIO", "money"},      {"V_TA_PERIODOS.PERIODO", "varchar(6)"},
      {"V_TA_PERIODOS.FECHA DESDE", "datetime"}, {"V_TA_PERIODOS.FECHA HASTA", "datetime"},
      {"V_MV_COMANDACAB.FECHA", "smalldatetime"}, {"V_MV_COMANDACAB.MESA", "int"},
      {"MV_RENUMERA.ID", "INTEGER"},           {"MV_RENUMERA.TC", "varchar(4)"},
      {"MV_RENUMERA.NUMERO ASIENTO", "varchar(8)"},
  };
  return types;
}

// Answers two kinds of question through one signature: with a column name it gives that column's
// declared type, with an empty column it gives the table's column names in order, joined by
// commas. Names match in any case, so ("v_mv_cpte", "Fecha") looks up "V_MV_CPTE.FECHA" and gives
// "datetime". An unknown name gives an empty text.
QString fixtureLookupFn(const QString& table, const QString& column) {
  if (column.isEmpty()) {
    // Only tables that a case fills without naming its columns need a list here. The order counts,
    // as values are matched to columns by position: in VALUES ('15/03/2024', 4) the first value
    // belongs to FECHA and so turns into a stored date.
    if (table.compare("V_MV_COMANDACAB", Qt::CaseInsensitive) == 0) return QStringLiteral("FECHA,MESA");
    // The identity column ID is listed along with the others, and its fixture type is INTEGER. The
    // case that selects two values into MV_RENUMERA expects the list [TC], [NUMERO ASIENTO], so
    // the converter has to find out for itself that ID takes no value. Names with blanks stand
    // here without brackets; the comma alone separates them.
    if (table.compare("MV_RENUMERA", Qt::CaseInsensitive) == 0) return QStringLiteral("ID,TC,NUMERO ASIENTO");
    return QString();
  }
  // A name holding a blank needs no special care: "FECHA DESDE" is looked up as
  // "V_TA_PERIODOS.FECHA DESDE". For a key that is not in the table value() returns an empty text,
  // and this is how the cases over T, U or MV_ASIENTOS exercise the rules for unknown types.
  return fixtureTypes().value(table.toUpper() + u'.' + column.toUpper());
}

// Shared by most tests below. The map behind it is a local static filled at the first call, so
// building this object at namespace scope depends on no initialization order. Changing one fixture
// type can change the expected text of cases in several tests.
const ColumnTypeLookup kLookup = fixtureLookupFn;

// One row of the rule table. The input must convert to exactly one statement of kind Plain; inputs
// that split, or that turn into transaction statements, belong in the batch cases further down.
struct RuleCase {
  // Shown by SCOPED_TRACE when a check fails, so it should tell its row from the others; it plays
  // no part in the comparison.
  const char* rule;
  const char* in;
  // The whole converted text, compared character by character, blanks included. Runs of blanks,
  // line breaks and comments in the input come out as one blank, but no blank is added where the
  // input had none: VALUES('15/03/2024 21:15', 4) keeps its bracket against the word.
  const char* out;
};

// One statement in, one statement out.
const RuleCase kRules[] = {
    // hints
    {"nolock after table", "SELECT VALOR, valoraux FROM TA_CONFIGURACION with(nolock)  WHERE CLAVE = 'X'",
     "SELECT VALOR, valoraux FROM TA_CONFIGURACION WHERE CLAVE = 'X'"},
    {"nolock upper case with blanks", "SELECT * FROM V_MV_CPTE a WITH ( NOLOCK ) WHERE a.TC = 'FA'",
     "SELECT * FROM V_MV_CPTE a WHERE a.TC = 'FA'"},
    {"several hints", "SELECT * FROM T WITH (NOLOCK, INDEX(IX_T)) INNER JOIN U WITH(ROWLOCK) ON T.A = U.A",
     "SELECT * FROM T INNER JOIN U ON T.A = U.A"},
    {"old form without WITH", "SELECT * FROM T (NOLOCK) WHERE A = B", "SELECT * FROM T WHERE A = B"},
    {"NOLOCK as an alias stays", "select max(fecha) as Fh from v_mv_cpte NOLOCK where tc = 'FA'",
     "select max(fecha) as Fh from v_mv_cpte NOLOCK where tc = 'FA'"},
    // TOP
    {"top with order by", "SELECT TOP 1 * FROM V_MV_CPTE with(nolock)  WHERE TC = 'FA' ORDER BY IDCOMPROBANTE DESC",
     "SELECT * FROM V_MV_CPTE WHERE TC = 'FA' ORDER BY IDCOMPROBANTE DESC LIMIT 1"},
    {"top in brackets", "SELECT TOP (10) TC FROM V_MV_CPTE GROUP BY TC", "SELECT TC FROM V_MV_CPTE GROUP BY TC LIMIT (10)"},
    // a HAVING on a grouped column filters the rows first, as the server's planner does
    {"having on a grouped column",
     "SELECT TOP 100 PERCENT TC, SUCURSAL, MAX(FECHA) AS FECHA FROM MV_ASIENTOS with(nolock) WHERE Importe > 0 GROUP BY TC, SUCURSAL HAVING TC = N'FC'",
     "SELECT TC, SUCURSAL, MAX(FECHA) AS FECHA FROM MV_ASIENTOS WHERE (TC = 'FC') AND (__num(Importe, 'int', 'varchar') > 0) GROUP BY TC, SUCURSAL"},
    {"having without where", "SELECT A FROM T GROUP BY A HAVING A = 'x' ORDER BY A", "SELECT A FROM T WHERE (A = 'x') GROUP BY A ORDER BY A"},
    {"having on an aggregate stays", "SELECT A FROM T GROUP BY A HAVING COUNT(*) = 1", "SELECT A FROM T GROUP BY A HAVING COUNT(*) = 1"},
    {"having on a column not grouped stays", "SELECT A FROM T GROUP BY A HAVING B = 'x'", "SELECT A FROM T GROUP BY A HAVING B = 'x'"},
    {"having with two conditions stays", "SELECT A FROM T GROUP BY A HAVING A = 'x' AND A = 'y'",
     "SELECT A FROM T GROUP BY A HAVING A = 'x' AND A = 'y'"},
    {"top 100 percent dropped", "SELECT     TOP 100 PERCENT IdFamilia, Descripcion FROM V_TA_FAMILIAS ORDER BY 1",
     "SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS ORDER BY 1"},
    {"top 0", "SELECT TOP 0 * FROM AUX_MV_CPTEQR", "SELECT * FROM AUX_MV_CPTEQR LIMIT 0"},
    {"top distinct", "SELECT DISTINCT TOP 5 TC FROM V_MV_CPTE", "SELECT DISTINCT TC FROM V_MV_CPTE LIMIT 5"},
    {"top in a scalar subquery",
     "SELECT x, (Select top 1 v.c from v with(nolock) where v.a = x order by v.b desc) AS y FROM t",
     "SELECT x, (Select v.c from v where v.a = x order by v.b desc LIMIT 1) AS y FROM t"},
    {"top in a derived table", "SELECT * FROM ( SELECT TOP 50 * FROM V_MV_CPTE ORDER BY FECHA DESC ) as a WHERE a.TC = 'FA'",
     "SELECT * FROM ( SELECT * FROM V_MV_CPTE ORDER BY FECHA DESC LIMIT 50 ) as a WHERE a.TC = 'FA'"},
    {"top in a union member", "SELECT TOP 2 TC FROM V_MV_CPTE UNION SELECT TC FROM V_MV_CPTE",
     "SELECT * FROM (SELECT TC FROM V_MV_CPTE LIMIT 2) UNION SELECT TC FROM V_MV_CPTE"},
    // owner prefixes and brackets
    {"dbo prefixes and three-part names",
     "SELECT dbo.V_MV_Stock.TC FROM dbo.V_MV_Stock LEFT OUTER JOIN DBO.MV_APLICACION ON dbo.MV_APLICACION.ID = dbo.V_MV_Stock.ID",
     "SELECT V_MV_Stock.TC FROM V_MV_Stock LEFT OUTER JOIN MV_APLICACION ON MV_APLICACION.ID = V_MV_Stock.ID"},
    {"bracketed dbo", "SELECT * FROM [dbo].[MA_CUENTAS]", "SELECT * FROM [MA_CUENTAS]"},
    {"database and owner", "SELECT A, B FROM [EMPRESA1].DBO.V_MV_CPTE", "SELECT A, B FROM main.V_MV_CPTE"},
    {"database with empty owner", "SELECT A FROM EMPRESA1..V_MV_CPTE", "SELECT A FROM main.V_MV_CPTE"},
    {"brackets kept", "SELECT MAX([NUMERO ASIENTO]) AS [NRO_ASIENTO] FROM MV_ASIENTOS",
     "SELECT MAX([NUMERO ASIENTO]) AS [NRO_ASIENTO] FROM MV_ASIENTOS"},
    {"double-quoted name as bracket", "SELECT \"DEBE-HABER\" FROM MV_ASIENTOS", "SELECT [DEBE-HABER] FROM MV_ASIENTOS"},
    {"bracket holding ]]", "SELECT [a]]b] FROM T", "SELECT \"a]b\" FROM T"},
    {"dbo inside a quoted text stays", "SELECT 'dbo.T with(nolock) TOP 1' FROM T", "SELECT 'dbo.T with(nolock) TOP 1' FROM T"},
    // literals
    {"unicode prefix", "SELECT * FROM V_MV_Stock WHERE (TC = N'RM') AND (IDVIAJE = n'TTE')",
     "SELECT * FROM V_MV_Stock WHERE (TC = 'RM') AND (IDVIAJE = 'TTE')"},
    {"doubled apostrophes kept", "SELECT 'it''s' FROM T", "SELECT 'it''s' FROM T"},
    {"comments dropped", "SELECT A -- the code\nFROM T /* outer /* nested */ still */ WHERE B = 'b'",
     "SELECT A FROM T WHERE B = 'b'"},
    {"binary literal", "UPDATE T SET B = 0x0AFF", "UPDATE T SET B = X'0AFF'"},
    {"not-less operators", "SELECT A FROM V_MV_CPTE WHERE MES_OPERATIVO !< 2 AND MES_OPERATIVO !> 3",
     "SELECT A FROM V_MV_CPTE WHERE MES_OPERATIVO >= 2 AND MES_OPERATIVO <= 3"},
    // functions
    {"getdate", "select  getDate() as fecha", "select datetime('now','localtime') as fecha"},
    {"current_timestamp", "SELECT CURRENT_TIMESTAMP", "SELECT datetime('now','localtime')"},
    {"isnull", "SELECT isnull(VT.CantidadAplicada,0) FROM VT", "SELECT IFNULL(VT.CantidadAplicada,0) FROM VT"},
    {"len ignores trailing blanks", "SELECT * FROM a WHERE (Len(LTrim(RTrim(a.IdFamilia))) < Len(b.IdFamilia))",
     "SELECT * FROM a WHERE (length(rtrim(LTrim(RTrim(a.IdFamilia)))) < length(rtrim(b.IdFamilia)))"},
    {"substring", "SELECT A FROM T WHERE SUBSTRING(IDCOMPROBANTE, 1, 4)= '0001'",
     "SELECT A FROM T WHERE substr(IDCOMPROBANTE, 1, 4) COLLATE SRVCI= '0001'"},
    {"charindex keeps its arguments", "SELECT A FROM T WHERE CHARINDEX('V',HABILITADOPARA,1)>0",
     "SELECT A FROM T WHERE CHARINDEX('V',HABILITADOPARA,1)>0"},
    {"right and left",
     "select right(Clave,1) as Codigo, left(Valor, 2) from ta_configuracion where clave like '%NOM_PCLASE%'",
     "select __right(Clave,1) as Codigo, substr(Valor, 1, 2) from ta_configuracion where clave like '%NOM_PCLASE%'"},
    {"left join is not the function", "SELECT * FROM A LEFT JOIN B ON LEFT(A.X, 2) = B.Y",
     "SELECT * FROM A LEFT JOIN B ON substr(A.X, 1, 2) = B.Y"},
    {"convert style 103", "SELECT CONVERT(NVARCHAR, FECHA, 103) FROM V_MV_CPTE",
     "SELECT __convert('nvarchar', FECHA, 103) FROM V_MV_CPTE"},
    {"convert styles 108 112 120",
     "SELECT CONVERT(varchar(8), FECHA, 108), CONVERT(char(8), FECHA, 112), CONVERT(varchar(19), FECHA, 120) FROM V_MV_CPTE",
     "SELECT __convert('varchar(8)', FECHA, 108), __convert('char(8)', FECHA, 112), __convert('varchar(19)', FECHA, 120) FROM V_MV_CPTE"},
    {"convert to int and datetime", "SELECT CONVERT(INT, A), CONVERT(datetime, '15/03/2024', 103) FROM T",
     "SELECT __convert('int', A), __convert('datetime', '15/03/2024', 103) FROM T"},
    {"cast", "SELECT CAST(A AS int), CAST(B AS varchar(10)), CAST(C AS money), CAST(D AS datetime) FROM T",
     "SELECT __convert('int', A), __convert('varchar(10)', B), __convert('money', C), __convert('datetime', D) FROM T"},
    {"date functions", "SELECT DATEADD(dd, 1, FECHA), DATEDIFF(month, FECHA, GETDATE()), DATEPART(yyyy, FECHA), YEAR(FECHA), MONTH(FECHA), DAY(FECHA) FROM V_MV_CPTE",
     "SELECT dateadd('day', 1, FECHA), datediff('month', FECHA, datetime('now','localtime')), datepart('year', FECHA), YEAR(FECHA), MONTH(FECHA), DAY(FECHA) FROM V_MV_CPTE"},
    {"solo fecha compared with a date text",
     "SELECT top 1 * FROM TA_COTIZACION WITH(NOLOCK) WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = '15/03/2024' AND ID = (SELECT MAX(ID) FROM TA_COTIZACION WITH(NOLOCK) WHERE DBO.FN_SOLO_FECHA(FECHA_HORA) = '15/03/2024')",
     "SELECT * FROM TA_COTIZACION WHERE FN_SOLO_FECHA(FECHA_HORA) = '2024-03-15 00:00:00' AND ID = (SELECT MAX(ID) FROM TA_COTIZACION WHERE FN_SOLO_FECHA(FECHA_HORA) = '2024-03-15 00:00:00') LIMIT 1"},
    {"explicit accent-insensitive collation", "SELECT A FROM T WHERE B = 'x' COLLATE Latin1_General_CI_AI",
     "SELECT A FROM T WHERE B = 'x' COLLATE SRVCIAI"},
    // "+"
    {"plus joins known texts", "SELECT TC + IDCOMPROBANTE FROM V_MV_CPTE WHERE (TC + IDCOMPROBANTE <> ' ')",
     "SELECT (TC || IDCOMPROBANTE) FROM V_MV_CPTE WHERE ((TC || IDCOMPROBANTE) COLLATE SRVCI <> ' ')"},
    {"plus chain of texts", "SELECT * FROM V_MV_CPTE WHERE TC = ' ' AND SUCURSAL + NUMERO + LETRA = ' '",
     "SELECT * FROM V_MV_CPTE WHERE TC = ' ' AND ((SUCURSAL || NUMERO) || LETRA) COLLATE SRVCI = ' '"},
    {"plus adds known numbers", "UPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + 12.5 WHERE CUENTA = '1'",
     "UPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + 12.5 WHERE CUENTA = '1'"},
    {"plus of unknown kinds decides on the values", "SELECT V.DESCRIPCION + ' - ' + ISNULL(T.Descripcion, '') FROM V LEFT JOIN T ON T.A = V.A",
     "SELECT __add(__add(V.DESCRIPCION, ' - '), IFNULL(T.Descripcion, '')) FROM V LEFT JOIN T ON T.A = V.A"},
    {"plus with products binds after them", "SELECT A + B * 2, (A + 1) * 3 - C FROM T",
     "SELECT __add(A, B * 2), (__add(A, 1)) * 3 - C FROM T"},
    {"plus inside a scalar subquery", "INSERT INTO T (A) VALUES ((SELECT MAX(TALONARIO)+1 FROM V_TA_CPTE WHERE CODIGO='NP'))",
     "INSERT INTO T (A) VALUES ((SELECT __add(MAX(TALONARIO), 1) FROM V_TA_CPTE WHERE CODIGO='NP'))"},
    {"a product is a number", "SELECT A * -1 + 2, -A + B FROM T", "SELECT A * -1 + 2, __add(-A, B) FROM T"},
    {"text plus number adds", "SELECT DESCRIPCION + PRECIO FROM V_MA_ARTICULOS",
     "SELECT __add(DESCRIPCION, PRECIO) FROM V_MA_ARTICULOS"},
    {"plus in a LIKE pattern", "SELECT * FROM T WHERE A LIKE '%' + B + '%'", "SELECT * FROM T WHERE A LIKE __add(__add('%', B), '%')"},
    // joins
    {"right outer and comma joins",
     "SELECT a.IDARTICULO FROM dbo.V_MV_CPTE c RIGHT OUTER JOIN dbo.V_MA_ARTICULOS a ON a.IDARTICULO = c.TC, V_TA_PERIODOS p WHERE p.PERIODO = c.NUMERO",
     "SELECT a.IDARTICULO FROM V_MV_CPTE c RIGHT OUTER JOIN V_MA_ARTICULOS a ON a.IDARTICULO = c.TC, V_TA_PERIODOS p WHERE p.PERIODO = c.NUMERO"},
    {"character 255 in a text", "SELECT * FROM V_MV_CPTE WHERE (TC = '\xC3\xBFRS' OR TC = '')",
     "SELECT * FROM V_MV_CPTE WHERE (TC = '\xC3\xBFRS' OR TC = '')"},
    // DELETE, INSERT
    {"delete without from", "DELETE V_MV_STOCK WHERE TC = 'FA'", "DELETE FROM V_MV_STOCK WHERE TC = 'FA'"},
    {"delete with from stays", "DELETE FROM Aux_MV_Cpte where USUARIO = 'A'", "DELETE FROM Aux_MV_Cpte where USUARIO = 'A'"},
    {"insert without into", "INSERT T (A) VALUES (1)", "INSERT INTO T (A) VALUES (1)"},
    {"truncate", "TRUNCATE TABLE dbo.AUX_X", "DELETE FROM AUX_X"},
    // identity, transactions count
    {"identity with table", "SELECT @@IDENTITY as last_id from V_MV_PUNTOS_IMPRESOS", "SELECT last_insert_rowid() as last_id"},
    {"identity alone", "SELECT @@IDENTITY", "SELECT last_insert_rowid()"},
    {"scope identity", "SELECT SCOPE_IDENTITY() AS ID", "SELECT last_insert_rowid() AS ID"},
    {"trancount", "SELECT @@TRANCOUNT", "SELECT __trancount()"},
    // the server's column naming
    {"alias = expression", "SELECT Total = SUM(IMPORTE), [Cant] = COUNT(*) FROM V_MV_CPTE",
     "SELECT SUM(IMPORTE) AS Total, COUNT(*) AS [Cant] FROM V_MV_CPTE"},
    // date texts in date contexts
    {"date compared with a datetime column", "SELECT * FROM V_MV_CPTE WHERE FECHA >= '15/03/2024' AND FECHA < '16/03/2024 10:30'",
     "SELECT * FROM V_MV_CPTE WHERE FECHA >= '2024-03-15 00:00:00' AND FECHA < '2024-03-16 10:30:00'"},
    {"date literal on the left", "SELECT * FROM V_MV_CPTE WHERE '15/03/2024' <= FECHA",
     "SELECT * FROM V_MV_CPTE WHERE '2024-03-15 00:00:00' <= FECHA"},
    {"date through an alias and iso forms", "SELECT * FROM V_MV_CPTE c WHERE c.FECHA = '2024-03-05T08:09:10' OR c.FECHA = '20240305'",
     "SELECT * FROM V_MV_CPTE c WHERE c.FECHA = '2024-03-05 08:09:10' OR c.FECHA = '2024-03-05 00:00:00'"},
    {"bracketed date columns", "select * from V_TA_PERIODOS where [FECHA DESDE] <= '01/02/2024' and [FECHA HASTA] >= '01/02/2024'",
     "select * from V_TA_PERIODOS where [FECHA DESDE] <= '2024-02-01 00:00:00' and [FECHA HASTA] >= '2024-02-01 00:00:00'"},
    {"between dates", "SELECT * FROM V_MV_CPTE WHERE FECHA BETWEEN '01/03/2024' AND '31/03/2024 23:59:59' AND TC = 'FA'",
     "SELECT * FROM V_MV_CPTE WHERE FECHA BETWEEN '2024-03-01 00:00:00' AND '2024-03-31 23:59:59' AND TC = 'FA'"},
    {"iso dates at the calendar's edges",
     "SELECT * FROM V_MV_CPTE WHERE FECHA IN ('2024-02-29', '2000-02-29T23:59:59', '1753-01-01 00:00:00', "
     "'9999-12-31T00:00:00')",
     "SELECT * FROM V_MV_CPTE WHERE FECHA IN ('2024-02-29 00:00:00', '2000-02-29 23:59:59', '1753-01-01 00:00:00', "
     "'9999-12-31 00:00:00')"},
    {"date in a list", "SELECT * FROM V_MV_CPTE WHERE FECHA IN ('01/03/2024', '02/03/2024')",
     "SELECT * FROM V_MV_CPTE WHERE FECHA IN ('2024-03-01 00:00:00', '2024-03-02 00:00:00')"},
    {"date assigned", "UPDATE V_MV_CPTE SET FECHA = '05/01/2024 7:05:09', OBSERVACIONES = '05/01/2024' WHERE IDCOMPROBANTE = '1'",
     "UPDATE V_MV_CPTE SET FECHA = '2024-01-05 07:05:09', OBSERVACIONES = '05/01/2024' WHERE IDCOMPROBANTE = '1'"},
    {"date inserted", "INSERT INTO V_MV_COMANDACAB (FECHA, MESA) VALUES('15/03/2024 21:15', 4)",
     "INSERT INTO V_MV_COMANDACAB (FECHA, MESA) VALUES('2024-03-15 21:15:00', 4)"},
    {"date inserted without a column list", "INSERT INTO V_MV_COMANDACAB VALUES ('15/03/2024', 4)",
     "INSERT INTO V_MV_COMANDACAB VALUES ('2024-03-15 00:00:00', 4)"},
    {"date inserted by a select", "INSERT INTO V_MV_COMANDACAB (MESA, FECHA) SELECT MESA, '15/03/2024' FROM V_MV_COMANDACAB WHERE MESA = 1",
     "INSERT INTO V_MV_COMANDACAB (MESA, FECHA) SELECT MESA, '2024-03-15 00:00:00' FROM V_MV_COMANDACAB WHERE MESA = 1"},
    {"jet date literal", "SELECT * FROM V_MV_CPTE WHERE FECHA = #15/03/2024# ", "SELECT * FROM V_MV_CPTE WHERE FECHA = '2024-03-15 00:00:00'"},
    {"insert without a column list leaves the identity out",
     "INSERT INTO MV_RENUMERA SELECT TC, '2' FROM MV_RENUMERA WHERE [NUMERO ASIENTO] = '1'",
     "INSERT INTO MV_RENUMERA ([TC], [NUMERO ASIENTO]) SELECT TC, '2' FROM MV_RENUMERA WHERE [NUMERO ASIENTO] = '1'"},
    {"empty text as a date is the first day", "UPDATE V_MV_CPTE SET FECHA = '' WHERE TC = ''",
     "UPDATE V_MV_CPTE SET FECHA = '1900-01-01 00:00:00' WHERE TC = ''"},
    {"date text as the other value of a date", "SELECT ISNULL(FECHA, '01/01/1900') FROM V_MV_CPTE WHERE ISNULL(FECHA, '') < '15/03/2024'",
     "SELECT IFNULL(FECHA, '1900-01-01 00:00:00') FROM V_MV_CPTE WHERE IFNULL(FECHA, '1900-01-01 00:00:00') < '2024-03-15 00:00:00'"},
    {"date text for a text column stays", "SELECT * FROM V_MV_CPTE WHERE OBSERVACIONES = '15/03/2024'",
     "SELECT * FROM V_MV_CPTE WHERE OBSERVACIONES = '15/03/2024'"},
    {"date text in an unknown context stays", "SELECT '15/03/2024', LEN('15/03/2024') FROM T",
     "SELECT '15/03/2024', length(rtrim('15/03/2024')) FROM T"},
    // implicit conversions and collation of expressions
    {"trimmed text compared with a number", "SELECT * FROM V_TA_PERIODOS WHERE RTRIM(LTRIM(PERIODO)) = 3",
     "SELECT * FROM V_TA_PERIODOS WHERE __num(RTRIM(LTRIM(PERIODO)), 'int', 'varchar') = 3"},
    {"text column compared with a number", "SELECT * FROM V_TA_PERIODOS WHERE PERIODO = 3 OR PERIODO IN (4, 5) OR PERIODO BETWEEN 6 AND 7",
     "SELECT * FROM V_TA_PERIODOS WHERE __num(PERIODO, 'int', 'varchar') = 3 OR __num(PERIODO, 'int', 'varchar') IN (4, 5) OR __num(PERIODO, 'int', 'varchar') BETWEEN 6 AND 7"},
    {"number column compared with a number stays", "SELECT * FROM V_MV_CPTE WHERE MES_OPERATIVO = 3",
     "SELECT * FROM V_MV_CPTE WHERE MES_OPERATIVO = 3"},
    {"trimmed text compared with a text", "SELECT * FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(IDARTICULO)) ='abc'",
     "SELECT * FROM V_MA_ARTICULOS WHERE LTRIM(RTRIM(IDARTICULO)) COLLATE SRVCI ='abc'"},
    {"column compared with a text keeps its own collation", "SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = 'abc'",
     "SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = 'abc'"},
    // CASE, EXISTS and nesting
    {"text expressions order as the server's texts", "SELECT A FROM V_MA_ARTICULOS ORDER BY RTRIM(DESCRIPCION) DESC, 1, PRECIO",
     "SELECT A FROM V_MA_ARTICULOS ORDER BY RTRIM(DESCRIPCION) COLLATE SRVCI DESC, 1, PRECIO"},
    {"a column named OUTPUT", "UPDATE T SET OUTPUT = 1 WHERE OUTPUT = '2'", "UPDATE T SET OUTPUT = 1 WHERE OUTPUT = '2'"},
    {"case", "SELECT CASE WHEN OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS OBSERVACIONES FROM V_MV_CPTE",
     "SELECT CASE WHEN OBSERVACIONES IS NULL THEN COMENTARIOS ELSE OBSERVACIONES END AS OBSERVACIONES FROM V_MV_CPTE"},
    {"case result joined", "SELECT CASE WHEN A = 1 THEN 'x' ELSE 'y' END + 'z' FROM T",
     "SELECT (CASE WHEN __num(A, 'int', 'varchar') = 1 THEN 'x' ELSE 'y' END || 'z') FROM T"},
    {"exists subquery", "SELECT * FROM T WHERE NOT EXISTS (SELECT TOP 1 * FROM U WITH(NOLOCK) WHERE U.A = T.A)",
     "SELECT * FROM T WHERE NOT EXISTS (SELECT * FROM U WHERE U.A = T.A LIMIT 1)"},
    // DDL at run time
    {"alter add with named default", "ALTER TABLE dbo.MA_X ADD StockOferta money Null CONSTRAINT DF_MA_X_StockOferta DEFAULT (0)",
     "ALTER TABLE MA_X ADD COLUMN StockOferta money DEFAULT (0)"},
    {"alter add not null text", "ALTER TABLE dbo.MA_X ADD NUEVO varchar(10) Not Null CONSTRAINT DF_MA_X_NUEVO DEFAULT ('x')",
     "ALTER TABLE MA_X ADD COLUMN NUEVO varchar(10) COLLATE SRVCI NOT NULL DEFAULT ('x') CONSTRAINT [CK_LEN_NUEVO] CHECK (length(NUEVO) <= 10 OR length(rtrim(NUEVO, ' ')) <= 10)"},
    {"alter add not null without default", "ALTER TABLE MA_X ADD CANT int NOT NULL",
     "ALTER TABLE MA_X ADD COLUMN CANT int NOT NULL DEFAULT 0"},
    {"alter add date not null without default", "ALTER TABLE MA_X ADD FECHA datetime NOT NULL",
     "ALTER TABLE MA_X ADD COLUMN FECHA datetime NOT NULL DEFAULT '1900-01-01 00:00:00'"},
    {"drop table", "DROP TABLE dbo.AUX_X", "DROP TABLE AUX_X"},
    {"drop index of a table", "DROP INDEX MA_X.IX_MA_X_A", "DROP INDEX IX_MA_X_A"},
};

TEST(TSqlDialectRules, ConvertEachConstruct) {
  // The cases do not depend on each other, as each one is a batch of its own. A failed ASSERT ends
  // the whole test and hides the rows after it, while a failed EXPECT lets the loop go on, so a
  // wrong text in one row still leaves the others checked.
  for (const RuleCase& c : kRules) {
    SCOPED_TRACE(c.rule);
    // The lookup decides what "+" becomes. TC + IDCOMPROBANTE are both varchar in the fixture and
    // give (TC || IDCOMPROBANTE); SALDO + 12.5 are both numbers and stay as they are;
    // V.DESCRIPCION belongs to a table V without types, so the choice is put off to run time
    // through __add(V.DESCRIPCION, ' - ').
    const Conversion conv = convertBatch(QString::fromUtf8(c.in), kLookup);
    ASSERT_TRUE(conv.ok) << conv.error.toStdString();
    // Holds also for rewrites that move whole clauses: TOP 1 goes from the front of a SELECT to a
    // LIMIT 1 at its end, inside the brackets when it is a subquery. In a union member the limited
    // SELECT is wrapped in SELECT * FROM (...), because in SQLite a LIMIT belongs to the whole
    // compound and not to one of its members.
    ASSERT_EQ(conv.statements.size(), 1);
    const Statement& st = conv.statements.first();
    EXPECT_EQ(st.kind, Kind::Plain);
    // COLLATE SRVCI appears in these texts only where an expression is compared or ordered. In
    // SQLite a plain column brings its declared collation to a comparison, but the result of a
    // function or of || brings none and would be compared byte by byte. So IDARTICULO = 'abc'
    // stays bare, while LTRIM(RTRIM(IDARTICULO)) gets the collation written out.
    EXPECT_EQ(st.text.toStdString(), c.out);
    // The original is the input apart from blanks at its ends, which is why the expected side is
    // trimmed: the case with the date between # signs ends in a blank.
    EXPECT_EQ(st.original, QString::fromUtf8(c.in).trimmed());
  }
}

// The latest value of each group through an index: written so only where an index steps from
// group to group and each group's latest row is all the query needs; any other shape is the
// plain grouping.
TEST(TSqlDialectRules, LatestOfEachGroupThroughAnIndexOnlyWhereItFits) {
  // Gives types by column name alone, whatever the table. It knows nothing of indexes, since a
  // question for them finds no entry and gets an empty text, so converting with this lookup yields
  // the plain grouping that serves as the reference for the refused shapes.
  const ColumnTypeLookup tipos = [](const QString&, const QString& column) {
    static const QHash<QString, QString> t = {{"TC", "varchar(4)"}, {"SUCURSAL", "varchar(4)"}, {"NUMERO", "varchar(8)"},
                                              {"FECHA", "datetime"}, {"IMPORTE", "money"}};
    return t.value(column.toUpper());
  };
  // Adds the answer on indexes to the types of tipos. The question comes as an ordinary call whose
  // column name is kIndexKeys. In the answer ";" separates indexes, "," the columns of one index
  // in key order, and "!" follows a column that cannot be null. tipos is captured by reference and
  // must outlive this lookup, as it does here.
  const ColumnTypeLookup conIndices = [&](const QString& table, const QString& column) {
    if (column != QLatin1String(db::sqlite::kIndexKeys)) return tipos(table, column);
    // Two indexes: the first is of no use for these queries, so the converter has to go on to the
    // second. That one fits: with TC fixed to 'FC' its next key SUCURSAL steps from group to
    // group.
    if (table == QLatin1String("T_ASI")) return QStringLiteral("NUMERO!;TC!,SUCURSAL!,FECHA,Importe");
    // SUCURSAL lacks the "!" here. The walk starts from MIN and goes on with "greater than the
    // last one", and neither finds a null, so a group whose SUCURSAL is null would be lost; the
    // case over T_NULA expects the plain grouping.
    if (table == QLatin1String("T_NULA")) return QStringLiteral("TC!,SUCURSAL,FECHA");
    // Same columns, but the free column SUCURSAL leads and the fixed TC comes second. The case
    // over T_ORDEN expects the plain grouping, so the order of the keys matters and not just their
    // presence.
    if (table == QLatin1String("T_ORDEN")) return QStringLiteral("SUCURSAL!,TC!,FECHA");
    // V_ASI and T_X end here: no index is known for them, as for a view, and the plain grouping
    // has to stay.
    return QString();
  };
  // Tail shared by most cases. It begins with a blank because it is appended straight after the
  // table name. Its HAVING on the grouped column TC moves in front of the WHERE condition, which
  // is how TC becomes fixed and SUCURSAL is left as the one free group column.
  const QString cola = QStringLiteral(" WHERE Importe > 0 GROUP BY TC, SUCURSAL HAVING TC = N'FC'");
  // One query with the form it has to take. Some texts are put together from a literal and cola,
  // which is why the input is a QString and not a plain character pointer.
  struct Caso {
    const char* que;
    QString in;
    // True when the text must walk the index through __grupos, false when it must equal the plain
    // grouping exactly.
    bool porIndice;
  };
  const Caso casos[] = {
      {"type fixed by the HAVING", QStringLiteral("SELECT TOP 100 PERCENT TC, SUCURSAL, MAX(FECHA) AS FECHA FROM T_ASI with(nolock)") + cola, true},
      {"type fixed by the WHERE", QStringLiteral("SELECT SUCURSAL, MAX(FECHA) FROM T_ASI WHERE TC = 'FC' AND Importe > 0 GROUP BY TC, SUCURSAL"), true},
      {"one group column, no condition", QStringLiteral("SELECT TC, MAX(FECHA) FROM T_ASI GROUP BY TC"), true},
      {"free column may be null", QStringLiteral("SELECT TC, SUCURSAL, MAX(FECHA) FROM T_NULA") + cola, false},
      {"index led by the free column", QStringLiteral("SELECT TC, SUCURSAL, MAX(FECHA) FROM T_ORDEN") + cola, false},
      {"no index (a view)", QStringLiteral("SELECT TC, SUCURSAL, MAX(FECHA) FROM V_ASI") + cola, false},
      {"two free columns", QStringLiteral("SELECT TC, MAX(FECHA) FROM T_ASI WHERE Importe > 0 GROUP BY TC, SUCURSAL"), false},
      {"a count needs every row", QStringLiteral("SELECT TC, SUCURSAL, COUNT(*) FROM T_ASI") + cola, false},
      {"latest of two columns", QStringLiteral("SELECT TC, SUCURSAL, MAX(FECHA), MAX(Importe) FROM T_ASI") + cola, false},
      {"latest of an expression", QStringLiteral("SELECT TC, SUCURSAL, MAX(Importe + 1) FROM T_ASI") + cola, false},
      {"a column not grouped", QStringLiteral("SELECT TC, NUMERO, MAX(FECHA) FROM T_ASI") + cola, false},
      {"an OR in the condition",
       QStringLiteral("SELECT TC, SUCURSAL, MAX(FECHA) FROM T_ASI WHERE TC = 'FC' OR Importe > 0 GROUP BY TC, SUCURSAL"), false},
      {"type among two", QStringLiteral("SELECT TC, SUCURSAL, MAX(FECHA) FROM T_ASI WHERE (TC = 'FC' OR TC = 'NC') GROUP BY TC, SUCURSAL"), false},
      {"ordered", QStringLiteral("SELECT TC, SUCURSAL, MAX(FECHA) FROM T_ASI") + cola + QStringLiteral(" ORDER BY SUCURSAL"), false},
      {"distinct", QStringLiteral("SELECT DISTINCT TC, SUCURSAL, MAX(FECHA) FROM T_ASI") + cola, false},
      {"top", QStringLiteral("SELECT TOP 3 TC, SUCURSAL, MAX(FECHA) FROM T_ASI") + cola, false},
      {"a join", QStringLiteral("SELECT TC, SUCURSAL, MAX(FECHA) FROM T_ASI a JOIN T_X b ON a.TC = b.TC") + cola, false},
      {"a HAVING left as such", QStringLiteral("SELECT TC, SUCURSAL, MAX(FECHA) FROM T_ASI GROUP BY TC, SUCURSAL HAVING MAX(FECHA) > 0"), false},
  };
  // Each refused case varies one thing of a shape that fits, such as a second aggregate, an ORDER
  // BY, a DISTINCT or a join. A new condition for the index form should get a row of its own here,
  // so that a failure names the condition that broke.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const Conversion conv = convertBatch(c.in, conIndices);
    ASSERT_TRUE(conv.ok) << conv.error.toStdString();
    const QString text = conv.statements.first().text;
    // The prefix alone tells the two forms apart, since the plain grouping has no recursive part.
    // Comparing it with the flag checks both directions: a fitting query that is left plain fails
    // just as a query rewritten against the rules does.
    EXPECT_EQ(text.startsWith(QStringLiteral("WITH RECURSIVE __grupos")), c.porIndice) << text.toStdString();
    if (!c.porIndice) {
      // A refused query must come out exactly as with a lookup that knows no index, so an attempt
      // that is given up halfway may leave no trace in the text.
      EXPECT_EQ(text, convertBatch(c.in, tipos).statements.first().text);
    }
  }
  // Takes the first case by position, so a row inserted before it breaks this check. The walk
  // starts at the smallest SUCURSAL and asks for the next greater one: rows with '0001', '0001'
  // and '0003' give '0001', '0003' and then null, which ends it. For each value one rowid is
  // picked, the row with the latest FECHA. With no matching row, MIN is null at once and no group
  // comes out.
  EXPECT_EQ(convertBatch(casos[0].in, conIndices).statements.first().text.toStdString(),
            "WITH RECURSIVE __grupos(v) AS (SELECT MIN([SUCURSAL]) FROM T_ASI WHERE ((TC = 'FC') AND (Importe > 0)) UNION ALL "
            "SELECT (SELECT MIN([SUCURSAL]) FROM T_ASI WHERE ((TC = 'FC') AND (Importe > 0)) AND [SUCURSAL] > __grupos.v) "
            "FROM __grupos WHERE __grupos.v IS NOT NULL) SELECT TC, SUCURSAL, MAX(FECHA) AS FECHA FROM T_ASI NOT INDEXED "
            "WHERE ((TC = 'FC') AND (Importe > 0)) AND rowid IN (SELECT (SELECT rowid FROM T_ASI WHERE ((TC = 'FC') AND "
            "(Importe > 0)) AND [SUCURSAL] = __grupos.v ORDER BY [FECHA] DESC LIMIT 1) FROM __grupos WHERE __grupos.v IS NOT "
            "NULL) GROUP BY TC, SUCURSAL");
  // The third case, again by position: without a condition the inner SELECTs start their WHERE
  // directly with the step on [TC], and no empty condition or stray AND may be left behind. The
  // outer GROUP BY stays, so the aggregate and its column name need no rewriting; it now sees one
  // row for each group.
  EXPECT_EQ(convertBatch(casos[2].in, conIndices).statements.first().text.toStdString(),
            "WITH RECURSIVE __grupos(v) AS (SELECT MIN([TC]) FROM T_ASI UNION ALL SELECT (SELECT MIN([TC]) FROM T_ASI WHERE "
            "[TC] > __grupos.v) FROM __grupos WHERE __grupos.v IS NOT NULL) SELECT TC, MAX(FECHA) FROM T_ASI NOT INDEXED "
            "WHERE rowid IN (SELECT (SELECT rowid FROM T_ASI WHERE [TC] = __grupos.v ORDER BY [FECHA] DESC LIMIT 1) FROM "
            "__grupos WHERE __grupos.v IS NOT NULL) GROUP BY TC");
}

// A batch that creates a table knows that table's columns but has no engine to ask for indexes:
// its grouped latest value stays the plain grouping (it used to call the missing lookup).
TEST(TSqlDialectRules, LatestOfEachGroupWithoutAnEngineStaysPlain) {
  // Called without a lookup, so whatever is known about T_LOCAL comes from the CREATE TABLE in the
  // same batch. Both columns are NOT NULL and TC is the one group column, a shape that would fit
  // the index form if an index were known.
  const Conversion conv = convertBatch(QStringLiteral(
      "CREATE TABLE T_LOCAL (TC varchar(4) NOT NULL, FECHA datetime NOT NULL)\n"
      "SELECT TC, MAX(FECHA) FROM T_LOCAL GROUP BY TC"));
  ASSERT_TRUE(conv.ok) << conv.error.toStdString();
  // The CREATE TABLE counts as a statement, so the SELECT under test is the last of the two.
  ASSERT_EQ(conv.statements.size(), 2);
  EXPECT_FALSE(conv.statements.last().text.startsWith(QStringLiteral("WITH RECURSIVE __grupos")));
  // Checks that the grouping is really there; the check before it would also pass on an empty or
  // cut text.
  EXPECT_TRUE(conv.statements.last().text.contains(QStringLiteral("GROUP BY"))) << conv.statements.last().text.toStdString();
}

// The save's plain INSERTs come with their bound form: it must be what the engine would read
// from the converted text itself (dates in the stored form, quotes undone, signs kept apart).
TEST(TSqlDialectRules, PlainInsertsComeBoundAsTheirTextReads) {
  // The values go through the forms a literal can take: a negative decimal, an N prefix, a doubled
  // quote with ";" and "--" inside the text, an empty date, NULL, several rows, a plus sign, a
  // whole number too long for 64 bits and an exponent.
  for (const char* in : {
           "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, IMPORTE) VALUES ('FA', 'A0001', '15/03/2024', -12.5)",
           "INSERT V_MV_CPTE (TC, OBSERVACIONES, MES_OPERATIVO) VALUES (N'NC', 'd''Angelo; -- no', 202403)",
           "INSERT INTO V_MV_CPTE (TC, FECHA, IMPORTE) VALUES ('FA', '', NULL), ('ND', '2024-03-15T10:20:30', +3)",
           "INSERT INTO V_MV_CPTE (TC, MES_OPERATIVO) VALUES ('FA', 99999999999999999999)",
           "INSERT INTO V_MV_CPTE (TC, IMPORTE) VALUES ('FA', 1e3)",
       }) {
    SCOPED_TRACE(in);
    const Conversion conv = convertBatch(QString::fromUtf8(in), kLookup);
    ASSERT_TRUE(conv.ok) << conv.error.toStdString();
    ASSERT_EQ(conv.statements.size(), 1);
    const Statement& st = conv.statements.first();
    // Filled by insertLiterals and declared inside the loop, so nothing read from one statement
    // can reach the check of the next.
    QString normalized;
    QList<rt::Value> values;
    // Reads the converted text and not the input, which gives a second, independent way to the
    // bound form: '15/03/2024' has already become '2024-03-15 00:00:00' by the time it is read
    // here, and the conversion must have bound that same text.
    const bool reads = db::sqlite::insertLiterals(st.text, normalized, values);
    // Both sides must agree on whether the statement can be bound at all. When insertLiterals
    // refuses the text, the conversion must have left its list of values empty, which tells the
    // caller to run the text itself.
    EXPECT_EQ(!st.values.isEmpty(), reads) << st.text.toStdString();
    if (!reads) continue;
    EXPECT_EQ(st.boundText.toStdString(), normalized.toStdString());
    // The order of the values counts as well as the values, as they are bound by position. For
    // several rows the list holds the rows one after the other.
    EXPECT_EQ(st.values, values);
  }
}

// A batch reads the head of repeated INSERTs once: each statement must still come out as it
// would alone, whatever its values and whichever head came before it.
TEST(TSqlDialectRules, RepeatedInsertHeadsConvertAsEachAlone) {
  // The order of these rows is the test. The first four share one head with different values, 'FE'
  // swaps two columns, 'FF' has two rows, 'FH' differs by one blank in the head, 'FI' leaves INTO
  // out, 'FK' has a function among its values, and 'FL' and 'FM' come back to the first head after
  // something else has been in between.
  const char* statements[] = {
      "INSERT INTO V_MV_CPTE (TC, OBSERVACIONES, FECHA) VALUES ('FA', '15/03/2024', '16/03/2024')",
      "INSERT INTO V_MV_CPTE (TC, OBSERVACIONES, FECHA) VALUES ('FB', 'texto', '')",
      "INSERT INTO V_MV_CPTE (TC, OBSERVACIONES, FECHA) VALUES ('FC', NULL, NULL)",
      "INSERT INTO V_MV_CPTE (TC, OBSERVACIONES, FECHA) VALUES (N'FD', 'x''y', '2024-03-15T10:20:30')",
      "INSERT INTO V_MV_CPTE (TC, FECHA, OBSERVACIONES) VALUES ('FE', '17/03/2024', '18/03/2024')",
      "INSERT INTO V_MV_CPTE (TC, OBSERVACIONES, FECHA) VALUES ('FF', '19/03/2024', '20/03/2024'), ('FG', '', '')",
      "INSERT INTO V_MV_CPTE  (TC, OBSERVACIONES, FECHA) VALUES ('FH', '', '21/03/2024')",
      "INSERT V_MV_CPTE (TC, OBSERVACIONES, FECHA) VALUES ('FI', '', '22/03/2024')",
      "INSERT INTO V_MV_CPTE (TC, OBSERVACIONES, FECHA) VALUES ('FJ', -1, 2)",
      "INSERT INTO V_MV_CPTE (TC, OBSERVACIONES, FECHA) VALUES ('FK', 'a', GETDATE())",
      "INSERT INTO V_MV_CPTE (TC, OBSERVACIONES, FECHA) VALUES ('FL', 'b', '23/03/2024')",
      "INSERT INTO TA_COTIZACION (ID, FECHA_HORA) VALUES (1, '24/03/2024 10:00')",
      "INSERT INTO V_MV_CPTE (TC, OBSERVACIONES, FECHA) VALUES ('FM', 'c', '25/03/2024')",
  };
  QString batch;
  QList<Statement> alone;
  for (const char* in : statements) {
    // Converted in a batch of its own, where no earlier head exists, so this result cannot depend
    // on anything remembered from another statement.
    const Conversion one = convertBatch(QString::fromUtf8(in), kLookup);
    ASSERT_TRUE(one.ok) << one.error.toStdString();
    ASSERT_EQ(one.statements.size(), 1);
    alone << one.statements.first();
    // A lone carriage return ends each statement, as in the save's batches. It must not become
    // part of a statement, since the originals are compared below with those of the statements
    // converted alone.
    batch += QString::fromUtf8(in) + u'\r';
  }
  const Conversion all = convertBatch(batch, kLookup);
  ASSERT_TRUE(all.ok) << all.error.toStdString();
  // Must be an ASSERT, because the loop below indexes both lists with the same i.
  ASSERT_EQ(all.statements.size(), alone.size());
  for (qsizetype i = 0; i < alone.size(); ++i) {
    SCOPED_TRACE(statements[i]);
    // Shows that remembering a head does not carry a decision about a value along. For 'FA' the
    // text '15/03/2024' stays in OBSERVACIONES and '16/03/2024' becomes a date in FECHA; for 'FE',
    // whose columns are swapped, '17/03/2024' is the one converted and '18/03/2024' stays.
    EXPECT_EQ(all.statements[i].text.toStdString(), alone[i].text.toStdString());
    EXPECT_EQ(all.statements[i].boundText.toStdString(), alone[i].boundText.toStdString());
    // An equal text is not enough, as a statement that runs in bound form runs with these values;
    // for the ones that cannot be bound both lists have to be empty.
    EXPECT_EQ(all.statements[i].values, alone[i].values);
    EXPECT_EQ(all.statements[i].original, alone[i].original);
  }
}

// A save's batch read without the conversion gives what the conversion gives: the same
// statements, each INSERT in the same bound text with the same values. Anything else is left
// to the conversion, also what the splitter would cut elsewhere.
TEST(TSqlDialectPlainBatches, ReadAsTheConversionBindsThem) {
  // A batch and whether the reader must take it. For a taken batch no expected text is written
  // down: the conversion of the same batch is the expectation.
  struct Case {
    const char* batch;
    bool plain;
  };
  // The rows cover both ways of going wrong. A taken batch that reads differently would store
  // other data; a batch that should be refused, such as one with '31/02/2024' in a date column or
  // with a table name GO alone at the start of a line, would slip past an error or a cut that the
  // conversion makes.
  const Case cases[] = {
      {"BEGIN TRANSACTION \r\r\rINSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, IMPORTE) VALUES ('FA', 'A0001', "
       "'15/03/2024', -12.5)\rINSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA, IMPORTE) VALUES ('FB', 'A0002', '', "
       "- 3)\r",
       true},
      {"INSERT V_MV_CPTE (TC, OBSERVACIONES, MES_OPERATIVO) VALUES (N'NC', 'd''Angelo; -- no', 202403);;"
       "INSERT INTO V_MV_CPTE (TC,FECHA) VALUES (N'ñandú',N'2024-03-15T10:20:30'); COMMIT TRAN",
       true},
      {"INSERT INTO V_MV_CPTE (TC, FECHA, IMPORTE) VALUES ('FA', '', NULL), ('ND', '2024-03-15T10:20:30', +3)\r"
       "INSERT INTO [V_MV_CPTE] ([TC], FECHA) /* nota */ VALUES ('FA' , '16/03/2024')",
       true},
      {"BEGIN DISTRIBUTED TRAN t1 INSERT INTO TA_COTIZACION (ID, FECHA_HORA) VALUES (1, '24/03/2024 10:00') "
       "COMMIT WORK\rCOMMIT",
       true},
      {"INSERT INTO V_MV_CPTE (TC, IMPORTE) VALUES ('FA', 1e3)\rINSERT INTO V_MV_CPTE (TC, IMPORTE) VALUES ('FB', .5)",
       true},
      // Quotes doubled at either end, runs of blanks, tabs, line breaks and comments between the
      // values, an exponent after a decimal, whole numbers on both sides of 18 digits.
      {"INSERT INTO V_MV_CPTE (TC, OBSERVACIONES, IMPORTE, MES_OPERATIVO) VALUES ('''a''''',   'b' , 12.50 ,\t7), "
       "('',/* c */'x''y', 2.5e1,--\r123456789012345678), ('z''' ,\r\n'', 0.0, 1234567890123456789)",
       true},
      // Decimals of up to 15 digits and beyond.
      {"INSERT INTO V_MV_CPTE (TC, IMPORTE) VALUES ('a', 0.1), ('b', 935.625), ('c', 123456789.012345), "
       "('d', 1234567890.1234567), ('e', 7.), ('f', 0.000000000000003), ('g', 99999999999999.9)",
       true},
      // A long row list (its bound text past any first room), NULLs among the values, a date
      // column whose first text is no date.
      {"INSERT INTO V_MV_CPTE (TC, FECHA, IMPORTE) VALUES ('a', 'sin fecha', 1), ('b', '2024-03-15', NULL), "
       "('c', NULL, 2.25), ('d', '15/03/2024', -4), ('e', '', 5.5), ('f', NULL, NULL), ('g', '2024-03-16', 7), "
       "('h', 'x', 8), ('i', NULL, 9.75), ('j', '2024-03-17T01:02:03', 10), ('k', NULL, 11), ('l', '', 12)",
       true},
      // Signs, NULL in either case and blanks of every kind around the values and the rows.
      {"INSERT INTO V_MV_CPTE (TC, IMPORTE, MES_OPERATIVO) VALUES('a',-\t7,null) ,\n( 'b' , + 2.5 ,NULL ),('c',-0,\r\n1)",
       true},
      // Left to the conversion.
      {"INSERT INTO V_MV_CPTE (TC, MES_OPERATIVO) VALUES ('FA', 12abc)", false},
      {"INSERT INTO V_MV_CPTE (TC, MES_OPERATIVO) VALUES ('FA', NULLX)", false},
      {"INSERT INTO V_MV_CPTE (TC, MES_OPERATIVO) VALUES ('FA', -=3)", false},
      {"INSERT INTO V_MV_CPTE (TC, MES_OPERATIVO) VALUES ('FA', 7", false},
      {"INSERT INTO V_MV_CPTE (TC, MES_OPERATIVO) VALUES ('FA', 99999999999999999999)", false},
      {"INSERT INTO V_MV_CPTE (TC, FECHA) VALUES ('FA', '31/02/2024')", false},
      {"INSERT INTO V_MV_CPTE (TC, FECHA) VALUES ('FA', GETDATE())", false},
      {"INSERT INTO V_MV_CPTE (TC, IMPORTE) VALUES ('FA', NULL)\rUPDATE V_MV_CPTE SET IMPORTE = 1", false},
      {"INSERT INTO V_MV_CPTE (TC) SELECT 'FA'", false},
      {"INSERT INTO dbo.V_MV_CPTE (TC) VALUES ('FA')", false},
      {"INSERT INTO V_MV_CPTE (TC) VALUES (NULL)", false},
      {"INSERT INTO V_MV_CPTE (TC, IMPORTE) VALUES ('FA', 0x1F)", false},
      {"INSERT INTO V_MV_CPTE (TC) VALUES ('FA') WHERE 1 = 1", false},
      {"INSERT INTO V_MV_CPTE (TC) VALUES ('sin cerrar)", false},
      {"INSERT INTO\rGO (TC) VALUES ('FA')", false},
      {"BEGIN\rINSERT INTO V_MV_CPTE (TC) VALUES ('FA')\rEND", false},
      {"ROLLBACK TRANSACTION", false},
      {"SELECT 1", false},
      {"", false},
  };
  // One reader serves all the cases, taken and refused in turn, so items or values left over from
  // an earlier batch would show up as a difference.
  db::sqlite::PlainInsertBatch reader;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.batch);
    const QString batch = QString::fromUtf8(c.batch);
    const bool read = reader.read(batch, kLookup);
    EXPECT_EQ(read, c.plain);
    // A refused batch has nothing more to check: the caller is then expected to use the
    // conversion, and the reader's items say nothing about the batch.
    if (!read) continue;
    const Conversion conv = convertBatch(batch, kLookup);
    // A batch the reader takes must also convert. If it did not, the reader would be running
    // something the conversion reports as an error.
    ASSERT_TRUE(conv.ok) << conv.error.toStdString();
    QList<Statement> statements;
    // Statements that do nothing are left out of the expectation, because the reader lists only
    // what has to run. BEGIN and COMMIT have kinds of their own and stay on both sides.
    for (const Statement& st : conv.statements)
      if (st.kind != Kind::Noop) statements << st;
    ASSERT_EQ(reader.items().size(), size_t(statements.size()));
    for (size_t i = 0; i < reader.items().size(); ++i) {
      const auto& item = reader.items()[i];
      const Statement& st = statements[qsizetype(i)];
      // Kinds are compared as numbers so that a failure prints something readable, and position by
      // position, so a COMMIT read one place too early fails here.
      EXPECT_EQ(int(item.kind), int(st.kind)) << i;
      // Only Plain items have a text and values; for Begin and Commit the kind says everything.
      if (item.kind != Kind::Plain) continue;
      EXPECT_EQ(reader.boundText(item).toString().toStdString(), st.boundText.toStdString());
      QList<rt::Value> values;
      // An item knows how many literals it has, and literals(item) gives the first of them. For
      // two rows of three values the count is six, in the order in which they are written.
      for (int k = 0; k < item.literalCount; ++k) values << reader.value(reader.literals(item)[k]);
      EXPECT_EQ(values, st.values);
    }
  }
}

// A save's batch whose INSERTs in front are read without the conversion and whose other
// statements after them are converted alone runs what the whole batch's conversion gives: the
// same statements in the same order, the same texts, bound forms and values. Where the reader
// cannot tell where its part ends, the whole batch is left to the conversion; a rest that does
// not convert fails as the whole batch does.
TEST(TSqlDialectPlainBatches, InsertsInFrontAndTheRestConvertedAloneGiveTheWholeConversion) {
  // A batch and the place where the reader must stop. The expected remainder is given by its first
  // words only, as the text after them is checked through its conversion.
  struct Case {
    const char* what;
    const char* batch;
    const char* rest;  // how the part left to the conversion starts; nullptr: no such part
  };
  // In the first row the reader stops at an UPDATE of V_TA_CPTE, a table whose columns have no
  // types in the fixture. An UPDATE of the same shape over V_MV_CPTE, whose types are known, is
  // read in the next test. The INSERT between the two UPDATEs is plain, yet it belongs to the
  // remainder, since the order of the statements must be kept.
  const Case cases[] = {
      {"the save: numbering UPDATEs among the last INSERTs",
       "BEGIN TRANSACTION \n\n\n\n\nINSERT INTO V_MV_CPTE (TC,IDCOMPROBANTE,FECHA,IMPORTE) VALUES ('FC  ',"
       "'000100000004A','2024-03-15T00:00:00',225000)\n\nINSERT INTO V_MV_CPTE (TC,IDCOMPROBANTE,FECHA,IMPORTE) VALUES "
       "('FC  ','000100000004A','15/03/2024',907.5)\nUPDATE V_TA_CPTE SET A_ULTIMO_NRO = 2 WHERE CODIGO = 'CBCT' AND "
       "TALONARIO = 1 AND (A_ULTIMO_NRO IS NULL OR A_ULTIMO_NRO < 2)\n\nINSERT INTO V_MV_CPTE (TC,FECHA) VALUES "
       "('CBCT','2024-03-15T00:00:00')\nUPDATE V_TA_CPTE SET A_ULTIMO_NRO = 5 WHERE CODIGO = 'FC  '\n\n\n\n",
       "UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 2"},
      {"semicolons and statement words inside quotes",
       "INSERT INTO V_MV_CPTE (TC, OBSERVACIONES) VALUES ('FA', 'a; UPDATE x; b');UPDATE V_MV_CPTE SET "
       "OBSERVACIONES = ';DELETE' + 'x' WHERE TC = 'FA';;INSERT INTO V_MV_CPTE (TC) VALUES ('FB')",
       "UPDATE V_MV_CPTE SET OBSERVACIONES"},
      {"brackets and comments before the rest",
       "INSERT INTO [V_MV_CPTE] ([TC]) VALUES ('FA') /* UPDATE [x] /* 'nested */ */ -- DELETE\r\n"
       "DELETE [V_MV_CPTE] WHERE [TC] = 'x'",
       "DELETE [V_MV_CPTE]"},
      {"on the same line",
       "INSERT INTO V_MV_CPTE (TC) VALUES ('FA') SELECT TC FROM V_MV_CPTE WHERE TC = 'FA'", "SELECT TC"},
      {"an INSERT the reader does not take, and plain ones after it",
       "BEGIN TRAN\rINSERT INTO V_MV_CPTE (TC) VALUES ('FA')\rINSERT INTO V_MV_CPTE (TC, FECHA) VALUES ('FB', "
       "GETDATE())\rINSERT INTO V_MV_CPTE (TC, IMPORTE) VALUES ('FC', -1)\rCOMMIT TRAN",
       "INSERT INTO V_MV_CPTE (TC, FECHA) VALUES ('FB', GETDATE"},
      {"an INSERT ... SELECT after them",
       "INSERT INTO V_MV_CPTE (TC) VALUES ('FA')\rINSERT INTO V_MV_CPTE (TC) SELECT TC FROM V_MV_CPTE UNION "
       "SELECT 'FB'", "INSERT INTO V_MV_CPTE (TC) SELECT"},
      {"IF ... ELSE after them",
       "BEGIN TRANSACTION\rINSERT INTO V_MV_CPTE (TC) VALUES ('FA')\rIF EXISTS (SELECT 1 FROM V_MV_CPTE WHERE TC = "
       "'FA') UPDATE V_MV_CPTE SET IMPORTE = 1 WHERE TC = 'FA' ELSE INSERT INTO V_MV_CPTE (TC, IMPORTE) VALUES ('FA', "
       "1)\rCOMMIT TRANSACTION",
       "IF EXISTS"},
      {"doubled quotes and N texts",
       "INSERT INTO V_MV_CPTE (TC, OBSERVACIONES) VALUES (N'ñandú', 'd''Angelo')\rDELETE FROM V_MV_CPTE WHERE "
       "OBSERVACIONES = 'd''Angelo; GO'",
       "DELETE FROM V_MV_CPTE"},
      {"a BEGIN that opens a block", "INSERT INTO V_MV_CPTE (TC) VALUES ('FA')\rBEGIN\rUPDATE V_MV_CPTE SET TC = "
       "'FB'\rEND", "BEGIN\rUPDATE"},
      // The whole batch to the conversion.
      {"a GO line", "INSERT INTO V_MV_CPTE (TC) VALUES ('FA')\rGO\rUPDATE V_MV_CPTE SET TC = 'FB'", nullptr},
      {"a word that is no statement's", "INSERT INTO V_MV_CPTE (TC) VALUES ('FA') WHERE 1 = 1", nullptr},
      {"SQLite's own statement", "INSERT INTO V_MV_CPTE (TC) VALUES ('FA')\rPRAGMA foreign_keys", nullptr},
      {"another statement first", "UPDATE V_MV_CPTE SET TC = 'FB'\rINSERT INTO V_MV_CPTE (TC) VALUES ('FA')",
       nullptr},
      {"all plain", "BEGIN TRAN\rINSERT INTO V_MV_CPTE (TC) VALUES ('FA')\rCOMMIT", nullptr},
      // A rest that does not convert.
      {"a date that is none in a later INSERT",
       "INSERT INTO V_MV_CPTE (TC) VALUES ('FA')\rINSERT INTO V_MV_CPTE (TC, FECHA) VALUES ('FA', '31/02/2024')",
       "INSERT INTO V_MV_CPTE (TC, FECHA)"},
      {"a quote left open in the rest",
       "INSERT INTO V_MV_CPTE (TC) VALUES ('FA')\rUPDATE V_MV_CPTE SET TC = 'open", "UPDATE V_MV_CPTE SET TC"},
  };
  // Compares every part that running a statement depends on, plus the original text. It serves
  // only for the statements after the cut, where both sides come from the conversion and are
  // filled in completely.
  const auto same = [](const Statement& a, const Statement& b, qsizetype i) {
    EXPECT_EQ(int(a.kind), int(b.kind)) << i;
    EXPECT_EQ(a.text.toStdString(), b.text.toStdString()) << i;
    EXPECT_EQ(a.boundText.toStdString(), b.boundText.toStdString()) << i;
    EXPECT_EQ(a.values, b.values) << i;
    EXPECT_EQ(a.original.toStdString(), b.original.toStdString()) << i;
    EXPECT_EQ(a.returnsRows, b.returnsRows) << i;
  };
  // Drops the statements that do nothing, so that both sides list only what runs. Without this a
  // SET NOCOUNT or the like in a batch would shift the positions on the side that has it.
  const auto running = [](const QList<Statement>& all) {
    QList<Statement> out;
    for (const Statement& st : all)
      if (st.kind != Kind::Noop) out << st;
    return out;
  };
  db::sqlite::PlainInsertBatch reader;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString batch = QString::fromUtf8(c.batch);
    // A true result means that the front could be read. rest() then tells where the remainder
    // begins, or is negative when the reader took the batch to its end.
    const bool read = reader.readPrefix(batch, kLookup);
    if (!c.rest) {
      // Without an expected remainder there are two right outcomes: the reader refuses, as with
      // the GO line, or it takes everything, as with the batch that is plain throughout. What it
      // may not do is stop in the middle.
      EXPECT_TRUE(!read || reader.rest() < 0);
      // When the prefix turns out to be the whole batch, read() has to take the batch too; the two
      // entry points may not disagree on what is plain.
      if (read) EXPECT_TRUE(reader.read(batch, kLookup));
      continue;
    }
    ASSERT_TRUE(read);
    ASSERT_GE(reader.rest(), 0);
    EXPECT_FALSE(reader.read(QString(batch), kLookup)) << "read() still takes whole plain batches only";
    // Repeated because the call of read() just before used the same reader; rest() and items()
    // below must belong to a successful prefix read.
    ASSERT_TRUE(reader.readPrefix(batch, kLookup));
    // The position counts the characters of the QString, not bytes, so it is applied to batch and
    // not to the UTF-8 text of the case. With 'ñandú' in front of the cut the two would differ by
    // two.
    const QString restText = batch.mid(reader.rest());
    db::tsql::Scanner scan(restText);
    db::tsql::Token first;
    ASSERT_TRUE(scan.next(first));
    EXPECT_TRUE(restText.mid(first.pos).startsWith(QString::fromUtf8(c.rest))) << restText.toStdString();
    const Conversion whole = convertBatch(batch, kLookup);
    // The remainder goes through the conversion with nothing in front of it, as it would at run
    // time. It must therefore need nothing from the INSERTs that the reader has already dealt
    // with.
    const Conversion rest = convertBatch(restText, kLookup);
    // A remainder that fails has to fail as the whole batch does. If only the whole batch failed,
    // the INSERTs in front would run although the batch as written is an error.
    EXPECT_EQ(rest.ok, whole.ok) << whole.error.toStdString() << " / " << rest.error.toStdString();
    if (!whole.ok || !rest.ok) continue;
    QList<Statement> parts;
    // Builds statements from the reader's items so that both parts can stand in one list. Just the
    // kind, the bound text and the values are filled in; the other members keep their defaults and
    // must not be compared.
    for (const auto& item : reader.items()) {
      Statement st;
      st.kind = item.kind;
      if (item.kind == Kind::Plain) {
        st.boundText = reader.boundText(item).toString();
        for (int k = 0; k < item.literalCount; ++k) st.values << reader.value(reader.literals(item)[k]);
      }
      parts << st;
    }
    // Taken before the remainder is appended: positions below it came from the reader, the others
    // from the conversion.
    const qsizetype inFront = parts.size();
    parts << running(rest.statements);
    const QList<Statement> expected = running(whole.statements);
    // A statement lost or run twice at the cut shows up here, before the positions are compared.
    ASSERT_EQ(parts.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
      if (i < inFront) {
        EXPECT_EQ(int(parts[i].kind), int(expected[i].kind)) << i;
        EXPECT_EQ(parts[i].boundText.toStdString(), expected[i].boundText.toStdString()) << i;
        EXPECT_EQ(parts[i].values, expected[i].values) << i;
      } else {
        // Behind the cut both sides are full conversions, so all members have to agree, among them
        // text, original and returnsRows.
        same(parts[i], expected[i], i);
      }
    }
  }
}

// The UPDATEs among a save's INSERTs (its number series moved on) are read as the conversion
// writes them: the whole batch comes as its conversion runs it, an UPDATE as its converted text
// with nothing bound. Another UPDATE, or one the conversion writes otherwise, is left to the
// conversion from its start; one that does not convert fails as the whole batch does.
TEST(TSqlDialectPlainBatches, UpdatesReadAsTheConversionWritesThem) {
  // One UPDATE with the answer to whether the reader takes it. The text is put between two INSERTs
  // inside a transaction, so these rows also check that reading goes on after an UPDATE.
  struct Case {
    const char* what;
    const char* update;
    bool read;
  };
  // Neighbouring rows repeat a shape with other values on purpose. The numbering comes twice, with
  // 5 and then 6, and SET OBSERVACIONES comes with 'nota', '15/03/2024' and ''. If the reader
  // keeps what it learnt of a shape, it still has to judge each value anew.
  const Case cases[] = {
      {"the numbering",
       "UPDATE V_MV_CPTE SET MES_OPERATIVO = 5 WHERE TC = 'FC  ' AND MES_OPERATIVO = 1 AND (MES_OPERATIVO IS NULL OR "
       "MES_OPERATIVO < 5)",
       true},
      {"its shape again with other values",
       "UPDATE V_MV_CPTE SET MES_OPERATIVO = 6 WHERE TC = 'FB  ' AND MES_OPERATIVO = 2 AND (MES_OPERATIVO IS NULL OR "
       "MES_OPERATIVO < 6)",
       true},
      {"dates set and compared, a sign, NULL, brackets, line breaks, a doubled quote",
       "UPDATE [V_MV_CPTE] SET [FECHA] = '15/03/2024', IMPORTE = -12.5,\r\n  OBSERVACIONES = NULL WHERE FECHA <= "
       "'2024-03-16T10:00:00' AND TC <> 'x''y'",
       true},
      {"a date column's text that is no date", "UPDATE V_MV_CPTE SET FECHA = 'sin fecha' WHERE TC = 'FA'", true},
      {"a text column's text, then one that looks like a date, then a blank one",
       "UPDATE V_MV_CPTE SET OBSERVACIONES = 'nota' WHERE TC = 'FA'", true},
      {"a text column's text that looks like a date", "UPDATE V_MV_CPTE SET OBSERVACIONES = '15/03/2024' WHERE TC = 'FA'", true},
      {"a text column's blank text", "UPDATE V_MV_CPTE SET OBSERVACIONES = '' WHERE TC = 'FA'", true},
      // Left to the conversion.
      {"a number against a text column", "UPDATE V_MV_CPTE SET IMPORTE = 1 WHERE TC = 1", false},
      {"no WHERE", "UPDATE V_MV_CPTE SET IMPORTE = 1", false},
      {"an OR", "UPDATE V_MV_CPTE SET IMPORTE = 1 WHERE TC = 'a' OR TC = 'b'", false},
      {"an expression", "UPDATE V_MV_CPTE SET IMPORTE = IMPORTE + 1 WHERE TC = 'a'", false},
      {"a comment", "UPDATE V_MV_CPTE SET IMPORTE = 1 /* x */ WHERE TC = 'a'", false},
      {"an N text", "UPDATE V_MV_CPTE SET TC = N'a' WHERE TC = 'b'", false},
      {"a FROM", "UPDATE V_MV_CPTE SET IMPORTE = 1 FROM V_MV_CPTE WHERE TC = 'a'", false},
      {"an owner", "UPDATE dbo.V_MV_CPTE SET IMPORTE = 1 WHERE TC = 'a'", false},
      {"a condition the other way round", "UPDATE V_MV_CPTE SET IMPORTE = 1 WHERE (MES_OPERATIVO < 5 OR MES_OPERATIVO IS NULL)",
       false},
      // Not converted: the whole batch fails.
      {"a date that is none", "UPDATE V_MV_CPTE SET FECHA = '31/02/2024' WHERE TC = 'a'", false},
  };
  db::sqlite::PlainInsertBatch reader;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString batch = QStringLiteral("BEGIN TRANSACTION\nINSERT INTO V_MV_CPTE (TC, IMPORTE) VALUES ('FA', 1)\n") +
                          QString::fromUtf8(c.update) +
                          QStringLiteral("\nINSERT INTO V_MV_CPTE (TC, IMPORTE) VALUES ('FB', 2)\nCOMMIT TRANSACTION");
    // The BEGIN and the first INSERT can be read in every row, so the prefix read succeeds even
    // where the UPDATE is not taken; the rows differ in where it stops.
    ASSERT_TRUE(reader.readPrefix(batch, kLookup));
    const Conversion whole = convertBatch(batch, kLookup);
    // The refused rows are those whose converted text would not be a plain copy, or whose form the
    // reader does not know. TC = 1 is one: TC is varchar, and a text column against a number is
    // written with __num around it.
    if (!c.read) {
      ASSERT_GE(reader.rest(), 0);
      const QString restText = batch.mid(reader.rest()).trimmed();
      // The cut must lie before the word UPDATE. A cut inside the statement would run half of it
      // or hand the conversion a fragment.
      EXPECT_TRUE(restText.startsWith(QString::fromUtf8(c.update))) << restText.toStdString();
      // For '31/02/2024' both sides are expected to fail, for the other refused rows both are
      // expected to convert; comparing the two results covers either case without a second flag.
      EXPECT_EQ(convertBatch(restText, kLookup).ok, whole.ok);
      continue;
    }
    // A negative position means that nothing is left over: the UPDATE, the INSERT after it and the
    // COMMIT have all been read.
    EXPECT_LT(reader.rest(), 0);
    ASSERT_TRUE(whole.ok) << whole.error.toStdString();
    QList<Statement> expected;
    for (const Statement& st : whole.statements)
      if (st.kind != Kind::Noop) expected << st;
    ASSERT_EQ(reader.items().size(), size_t(expected.size()));
    for (size_t i = 0; i < reader.items().size(); ++i) {
      const auto& item = reader.items()[i];
      const Statement& st = expected[qsizetype(i)];
      EXPECT_EQ(int(item.kind), int(st.kind)) << i;
      if (item.kind != Kind::Plain) continue;
      QList<rt::Value> values;
      // For an UPDATE the count is zero and the list stays empty, in line with the conversion,
      // which binds nothing for it either; its literals are part of the text.
      for (int k = 0; k < item.literalCount; ++k) values << reader.value(reader.literals(item)[k]);
      // An UPDATE runs its converted text as it stands; an INSERT its bound form.
      EXPECT_EQ(reader.boundText(item).toString().toStdString(),
                (st.values.isEmpty() ? st.text : st.boundText).toStdString()) << i;
      EXPECT_EQ(values, st.values) << i;
    }
  }
}

// A table made again in the same text with another type for a column: the INSERTs after it
// read the new type, not the one of the same head before.
TEST(TSqlDialectRules, InsertHeadAfterTheTableChangesReadsTheNewTypes) {
  // T_HEAD is not in the fixture, so its types can only come from the statements of this batch.
  // The head "INSERT INTO T_HEAD (F)" is the same in all three INSERTs, so only the table's
  // changed definition can tell their readings apart.
  const Conversion conv = convertBatch(QStringLiteral(
      "CREATE TABLE T_HEAD (F varchar(20))\r"
      "INSERT INTO T_HEAD (F) VALUES ('15/03/2024')\r"
      "DROP TABLE T_HEAD\r"
      "CREATE TABLE T_HEAD (F datetime)\r"
      "INSERT INTO T_HEAD (F) VALUES ('15/03/2024')\r"
      "ALTER TABLE T_HEAD ADD G datetime NULL\r"
      "INSERT INTO T_HEAD (F) VALUES ('16/03/2024')"), kLookup);
  ASSERT_TRUE(conv.ok) << conv.error.toStdString();
  QStringList inserts;
  // Leaves out the CREATE, DROP and ALTER statements, so that the three INSERTs can be addressed
  // by position.
  for (const Statement& st : conv.statements)
    if (st.text.startsWith(QLatin1String("INSERT"))) inserts << st.text;
  ASSERT_EQ(inserts.size(), 3);
  // F is varchar(20) at this point, and a text that looks like a date is just text for such a
  // column.
  EXPECT_EQ(inserts[0].toStdString(), "INSERT INTO T_HEAD (F) VALUES ('15/03/2024')");
  // The same input text as the first INSERT, but F is now datetime, so the value takes the stored
  // form. A reading remembered from the first table would leave '15/03/2024' here.
  EXPECT_EQ(inserts[1].toStdString(), "INSERT INTO T_HEAD (F) VALUES ('2024-03-15 00:00:00')");
  // The ALTER adds G and touches nothing else: after it F must still be known as datetime.
  EXPECT_EQ(inserts[2].toStdString(), "INSERT INTO T_HEAD (F) VALUES ('2024-03-16 00:00:00')");
}

TEST(TSqlDialectRules, SelectsReturnRowsAndOthersDoNot) {
  // The flag tells the caller whether to expect a result set. The WITH row matters because such a
  // statement does not begin with SELECT and still returns rows.
  const struct {
    const char* in;
    bool rows;
  } cases[] = {{"SELECT 1", true}, {"select * from T", true}, {"WITH a AS (SELECT 1 AS x) SELECT x FROM a", true},
               {"UPDATE T SET A = 1", false}, {"INSERT INTO T (A) VALUES (1)", false}, {"DELETE T", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    // Converted without a lookup: whether rows come back depends on the form of the statement and
    // not on column types.
    const Conversion conv = convertBatch(QString::fromUtf8(c.in));
    ASSERT_TRUE(conv.ok) << conv.error.toStdString();
    ASSERT_EQ(conv.statements.size(), 1);
    EXPECT_EQ(conv.statements.first().returnsRows, c.rows);
  }
}

TEST(TSqlDialectRules, WithoutLookupBareColumnsTrustTheirAffinity) {
  // Without column types, "+" decides on the values and a column compared with a number keeps
  // its index; an expression still gets the number reading.
  const Conversion conv = convertBatch("SELECT A + B FROM T WHERE ID = 5 AND RTRIM(C) = 3");
  ASSERT_TRUE(conv.ok) << conv.error.toStdString();
  // ID = 5 stays bare, so an index on ID remains usable, while RTRIM(C) = 3 has no index to lose
  // and is read as a number. With a lookup that does not know the column the choice is another:
  // kLookup has no type for Importe of MV_ASIENTOS, and the rule table expects __num around it.
  EXPECT_EQ(conv.statements.first().text, "SELECT __add(A, B) FROM T WHERE ID = 5 AND __num(RTRIM(C), 'int', 'varchar') = 3");
}

// ---------------------------------------------------------------------------------------------

struct Expected {
  // Checked for each statement, also for those without a text of their own, such as Begin, Commit
  // and Noop.
  Kind kind;
  const char* text;  // Plain only
};

// A batch with all the statements it must split into. The list type is a vector because the rows
// have different lengths.
struct BatchCase {
  const char* name;
  const char* in;
  // In the order of execution, with the statements that do nothing included: SET NOCOUNT ON, GO,
  // SELECT 1, GO and SET NOCOUNT OFF make five entries, four of them Noop.
  std::vector<Expected> out;
};

TEST(TSqlDialectBatches, SplitIntoStatements) {
  // No row relies on line breaks alone, since statements also follow one another on one line. A
  // SELECT is the hard one: after INSERT INTO T (A) or UNION ALL it continues the statement, after
  // CREATE TABLE or CREATE INDEX it begins a new one, and after ALTER VIEW ... AS it is the body
  // of the view.
  const BatchCase cases[] = {
      {"the save batch: BEGIN, CR CR, CR before each statement",
       "BEGIN TRANSACTION \r\r\rINSERT INTO V_MV_COMANDACAB (FECHA, MESA) VALUES ('15/03/2024', 1)\rUPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + 5 WHERE CUENTA = 'X'\rDELETE V_MV_STOCK WHERE TC = 'FA'\r",
       {{Kind::Begin, ""},
        {Kind::Plain, "INSERT INTO V_MV_COMANDACAB (FECHA, MESA) VALUES ('2024-03-15 00:00:00', 1)"},
        {Kind::Plain, "UPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + 5 WHERE CUENTA = 'X'"},
        {Kind::Plain, "DELETE FROM V_MV_STOCK WHERE TC = 'FA'"}}},
      {"a statement over several lines",
       "SELECT A\r\nFROM T\r\nWHERE B = 'b'\r\nORDER BY A\nUPDATE T\nSET A = 2\nWHERE B = 'b'",
       {{Kind::Plain, "SELECT A FROM T WHERE B = 'b' ORDER BY A"}, {Kind::Plain, "UPDATE T SET A = 2 WHERE B = 'b'"}}},
      {"insert ... select and union on new lines",
       "INSERT INTO T (A)\nSELECT A FROM U\nUNION ALL\nSELECT B FROM V\nINSERT INTO T (A) VALUES (1)\nSELECT A FROM T",
       {{Kind::Plain, "INSERT INTO T (A) SELECT A FROM U UNION ALL SELECT B FROM V"},
        {Kind::Plain, "INSERT INTO T (A) VALUES (1)"},
        {Kind::Plain, "SELECT A FROM T"}}},
      {"keywords inside quotes and brackets do not split",
       "INSERT INTO T (A, [SELECT X]) VALUES ('a\rUPDATE b\rDELETE', 'x; y')\rSELECT 1",
       {{Kind::Plain, "INSERT INTO T (A, [SELECT X]) VALUES ('a\rUPDATE b\rDELETE', 'x; y')"}, {Kind::Plain, "SELECT 1"}}},
      {"semicolons and empty statements",
       "SELECT 1; SELECT 2;; ;SELECT 3;",
       {{Kind::Plain, "SELECT 1"}, {Kind::Plain, "SELECT 2"}, {Kind::Plain, "SELECT 3"}}},
      {"statements on one line",
       "UPDATE T SET A = 1 WHERE B = '2' UPDATE T SET A = 3 WHERE B = '4'",
       {{Kind::Plain, "UPDATE T SET A = 1 WHERE B = '2'"}, {Kind::Plain, "UPDATE T SET A = 3 WHERE B = '4'"}}},
      {"subquery on its own line stays",
       "SELECT A FROM T WHERE B IN\n(SELECT B\nFROM U)",
       {{Kind::Plain, "SELECT A FROM T WHERE B IN (SELECT B FROM U)"}}},
      {"transaction statements",
       "BEGIN TRAN\nCOMMIT\nBEGIN TRANSACTION\nCOMMIT TRANSACTION\nBEGIN TRAN\nROLLBACK TRAN\nROLLBACK TRANSACTION\nCOMMIT TRAN",
       {{Kind::Begin, ""}, {Kind::Commit, ""}, {Kind::Begin, ""}, {Kind::Commit, ""}, {Kind::Begin, ""},
        {Kind::Rollback, ""}, {Kind::Rollback, ""}, {Kind::Commit, ""}}},
      {"SET NOCOUNT and GO",
       "SET NOCOUNT ON\nGO\nSELECT 1\nGO\nSET NOCOUNT OFF",
       {{Kind::Noop, ""}, {Kind::Noop, ""}, {Kind::Plain, "SELECT 1"}, {Kind::Noop, ""}, {Kind::Noop, ""}}},
      {"constraint drops with semicolons",
       "ALTER TABLE dbo.MV_X DROP CONSTRAINT FK_MV_X_A; ALTER TABLE dbo.MV_X DROP CONSTRAINT FK_MV_X_B;",
       {{Kind::Noop, ""}, {Kind::Noop, ""}}},
      {"alter on two lines",
       "ALTER TABLE MV_X\nDROP CONSTRAINT FK_MV_X_A\nALTER TABLE MV_X\nDROP COLUMN B",
       {{Kind::Noop, ""}, {Kind::Plain, "ALTER TABLE MV_X DROP COLUMN B"}}},
      {"a select after table statements is a statement of its own",
       "CREATE TABLE AUX_T (A int)\nSELECT A FROM AUX_T\nALTER TABLE AUX_T ADD B int\nSELECT B FROM AUX_T\n"
       "CREATE INDEX IX_AUX_T ON AUX_T (A)\nSELECT 1\nALTER VIEW V_AUX AS\nSELECT A FROM AUX_T\nDROP TABLE AUX_T",
       {{Kind::Plain, "CREATE TABLE AUX_T (A int)"}, {Kind::Plain, "SELECT A FROM AUX_T"},
        {Kind::Plain, "ALTER TABLE AUX_T ADD COLUMN B int"}, {Kind::Plain, "SELECT B FROM AUX_T"},
        {Kind::Plain, "CREATE INDEX IX_AUX_T ON AUX_T (A)"}, {Kind::Plain, "SELECT 1"},
        {Kind::Plain, "DROP VIEW IF EXISTS V_AUX"}, {Kind::Plain, "CREATE VIEW V_AUX AS SELECT A FROM AUX_T"},
        {Kind::Plain, "DROP TABLE AUX_T"}}},
      {"case with else is no IF's else",
       "SELECT CASE WHEN A = 'x' THEN 1 ELSE 2 END FROM T\nDELETE T",
       {{Kind::Plain, "SELECT CASE WHEN A = 'x' THEN 1 ELSE 2 END FROM T"}, {Kind::Plain, "DELETE FROM T"}}},
      {"if not exists insert (several per batch)",
       "if not exists(select idrubro from v_ta_rubros where idrubro = 'R1') insert into v_ta_rubros (idrubro, descripcion) values ('R1', 'Uno')\r"
       "if not exists(select idrubro from v_ta_rubros where idrubro = 'R2')\rinsert into v_ta_rubros (idrubro, descripcion)\rvalues ('R2', 'Dos')",
       {{Kind::Plain, "insert into v_ta_rubros (idrubro, descripcion) SELECT 'R1', 'Uno' WHERE (not exists(select idrubro from v_ta_rubros where idrubro = 'R1'))"},
        {Kind::Plain, "insert into v_ta_rubros (idrubro, descripcion) SELECT 'R2', 'Dos' WHERE (not exists(select idrubro from v_ta_rubros where idrubro = 'R2'))"}}},
      {"if exists update else insert",
       "if exists (select * from ma_cuentas_saldos where cuenta = '1' and idvendedor = 'V' ) UPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + 10 WHERE cuenta = '1' and idvendedor = 'V' else insert into MA_CUENTAS_SALDOS (cuenta,SALDO,idvendedor) values ('1', 10, 'V')",
       {{Kind::Plain, "insert into MA_CUENTAS_SALDOS (cuenta,SALDO,idvendedor) SELECT '1', 10, 'V' WHERE NOT COALESCE((exists (select * from ma_cuentas_saldos where cuenta = '1' and idvendedor = 'V' )), 0)"},
        {Kind::Plain, "UPDATE MA_CUENTAS_SALDOS SET SALDO = SALDO + 10 WHERE changes() = 0 AND (cuenta = '1' and idvendedor = 'V')"}}},
      {"if not exists insert else update",
       "IF NOT EXISTS (SELECT 1 FROM T WHERE A = 'k') INSERT INTO T (A, B) VALUES ('k', 1) ELSE UPDATE T SET B = B + 1 WHERE A = 'k'",
       {{Kind::Plain, "INSERT INTO T (A, B) SELECT 'k', 1 WHERE (NOT EXISTS (SELECT 1 FROM T WHERE A = 'k'))"},
        {Kind::Plain, "UPDATE T SET B = __add(B, 1) WHERE changes() = 0 AND (A = 'k')"}}},
      {"if not exists with a select list, two blanks, insert with a column list (the print's dispatch rows)",
       "if not exists(select Usuario,TC,SECCION from Aux_MV_Cpte where Usuario = 'PC1' and Tipo = 'XX' and SECCION = 'L1 - A Orig.B')  "
       "INSERT INTO Aux_MV_Cpte(Usuario,TC,Tipo,SECCION) VALUES ('PC1','FC  ','XX','L1 - A Orig.B')",
       {{Kind::Plain, "INSERT INTO Aux_MV_Cpte(Usuario,TC,Tipo,SECCION) SELECT 'PC1','FC  ','XX','L1 - A Orig.B' WHERE (not exists(select "
                      "Usuario,TC,SECCION from Aux_MV_Cpte where Usuario = 'PC1' and Tipo = 'XX' and SECCION = 'L1 - A Orig.B'))"}}},
      {"if exists update alone",
       "IF EXISTS (SELECT 1 FROM T WHERE A = 'k') UPDATE T SET B = 1",
       {{Kind::Plain, "UPDATE T SET B = 1 WHERE (EXISTS (SELECT 1 FROM T WHERE A = 'k'))"}}},
      {"if not exists insert select",
       "IF NOT EXISTS (SELECT 1 FROM T WHERE A = 'k') INSERT INTO T (A) SELECT TOP 1 A FROM U ORDER BY A",
       {{Kind::Plain, "INSERT INTO T (A) SELECT * FROM (SELECT A FROM U ORDER BY A LIMIT 1) WHERE (NOT EXISTS (SELECT 1 FROM T WHERE A = 'k'))"}}},
  };
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Conversion conv = convertBatch(QString::fromUtf8(c.in), kLookup);
    ASSERT_TRUE(conv.ok) << conv.error.toStdString();
    // The count of statements need not match what was written. ALTER VIEW becomes a DROP VIEW IF
    // EXISTS and a CREATE VIEW, and an IF with an ELSE becomes two statements that run one after
    // the other.
    ASSERT_EQ(conv.statements.size(), qsizetype(c.out.size()));
    for (size_t i = 0; i < c.out.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(conv.statements[qsizetype(i)].kind, c.out[i].kind);
      if (c.out[i].kind == Kind::Plain) {
        // For IF ... ELSE the INSERT is expected first and the UPDATE is tied to changes() = 0,
        // whichever branch was written first. With the row present the INSERT adds nothing,
        // changes() is 0 and the UPDATE applies. With the row absent the INSERT adds it, changes()
        // is 1 and the UPDATE does nothing, so a new balance of 10 is not raised to 20.
        EXPECT_EQ(conv.statements[qsizetype(i)].text.toStdString(), c.out[i].text);
      }
      // Also holds for Noop and for each half of a rewritten pair, so whatever statement is
      // running, there is a source text to show with it.
      EXPECT_FALSE(conv.statements[qsizetype(i)].original.isEmpty());
    }
  }
}

TEST(TSqlDialectBatches, EmptyTextHasNoStatements) {
  // None of these is an error: no text, only blanks, only a comment, and only semicolons. A GO
  // line is another matter, as it gives a Noop in the batch cases.
  for (const char* in : {"", "  \r\n ", "-- only a comment\r", ";;"}) {
    const Conversion conv = convertBatch(QString::fromUtf8(in));
    EXPECT_TRUE(conv.ok);
    EXPECT_TRUE(conv.statements.isEmpty()) << in;
  }
}

TEST(TSqlDialectBatches, OriginalKeepsTheStatementAsWritten) {
  // Has blanks and carriage returns between the statements and a comment behind the last one, so
  // it shows what an original leaves out at its ends.
  const Conversion conv = convertBatch("BEGIN TRANSACTION \r\r\rDELETE T WHERE A = N'x' -- note\r", kLookup);
  ASSERT_TRUE(conv.ok);
  ASSERT_EQ(conv.statements.size(), 2);
  EXPECT_EQ(conv.statements[0].original, "BEGIN TRANSACTION");
  // The N prefix and the missing FROM are kept in the original while the converted text has
  // changed both; the comment and the line end after the statement are not part of it.
  EXPECT_EQ(conv.statements[1].original, "DELETE T WHERE A = N'x'");
  EXPECT_EQ(conv.statements[1].text, "DELETE FROM T WHERE A = 'x'");
}

// ---------------------------------------------------------------------------------------------

TEST(TSqlDialectFailures, UnsupportedConstructsFailWithTheStatement) {
  // Many of these would run in SQLite with another meaning, or fail there with a message that does
  // not name the cause, so the conversion has to stop them itself. The date rows use the edges of
  // the calendar: 29 February in 2023 and in 1900, neither a leap year, 31 April, month 13, hour
  // 24, minute 60, and the last day before 1753.
  const struct {
    const char* in;
    const char* what;  // part of the message
  } cases[] = {
      {"EXEC DBO.KV_OC_PENDIENTE 'art','dep'", "KV_OC_PENDIENTE"},
      {"execute kv_rp_otro '1', '01/01/2024'", "kv_rp_otro"},
      {"EXEC kv_rp_chequespendiente @Cuenta", "kv_rp_chequespendiente"},
      {"INSERT INTO T (A) EXEC sp_x", "sp_x"},
      {"MERGE T USING U ON T.A = U.A WHEN MATCHED THEN DELETE;", "MERGE"},
      {"INSERT INTO T (A) OUTPUT inserted.A VALUES (1)", "OUTPUT"},
      {"DELETE FROM T OUTPUT deleted.A WHERE A = 1", "OUTPUT"},
      {"SELECT * FROM #TEMP", "#"},
      {"SELECT A INTO #T FROM U", "INTO"},
      {"DECLARE @x int", "DECLARE"},
      {"SELECT * FROM T WHERE A = @codigo", "@codigo"},
      {"SET @x = 1", "Variables"},
      {"SELECT TOP 10 PERCENT * FROM T", "PERCENT"},
      {"SELECT TOP 5 WITH TIES * FROM T ORDER BY A", "TIES"},
      {"UPDATE TOP (1) T SET A = 1", "TOP"},
      {"UPDATE a SET A = 1 FROM T a INNER JOIN U ON U.X = a.X", "FROM"},
      {"DELETE T FROM T INNER JOIN U ON U.X = T.X", "FROM"},
      {"IF EXISTS (SELECT 1 FROM T) BEGIN DELETE T END", "BEGIN"},
      {"IF EXISTS (SELECT 1 FROM T) SELECT 1", "IF"},
      {"IF EXISTS (SELECT 1 FROM T) UPDATE T SET A = 1 ELSE DELETE T", "ELSE"},
      {"BEGIN TRY SELECT 1 END TRY", "BEGIN"},
      {"SELECT * FROM V_MV_CPTE WHERE FECHA = '31/02/2024'", "31/02/2024"},
      {"SELECT * FROM V_MV_CPTE WHERE FECHA = '2023-02-29'", "2023-02-29"},
      {"SELECT * FROM V_MV_CPTE WHERE FECHA = '1900-02-29T10:00:00'", "1900-02-29"},
      {"SELECT * FROM V_MV_CPTE WHERE FECHA = '1752-12-31'", "1752-12-31"},
      {"SELECT * FROM V_MV_CPTE WHERE FECHA = '2024-04-31'", "2024-04-31"},
      {"SELECT * FROM V_MV_CPTE WHERE FECHA = '2024-13-01'", "2024-13-01"},
      {"SELECT * FROM V_MV_CPTE WHERE FECHA = '2024-05-01T24:00:00'", "2024-05-01"},
      {"SELECT * FROM V_MV_CPTE WHERE FECHA = '2024-05-01 10:60:00'", "2024-05-01"},
      {"SELECT A FROM T WHERE (B = 1", "Paréntesis"},
      {"SELECT 'abc FROM T", "comillas"},
      {"SELECT [abc FROM T", "corchetes"},
      {"SELECT A FROM T /* open", "Comentario"},
      {"SELECT A ? B FROM T", "?"},
      {"SELECT CONVERT(geography, A) FROM T", "geography"},
      {"SELECT DATEADD(fortnight, 1, A) FROM T", "fortnight"},
      {"ALTER TABLE T ALTER COLUMN A varchar(20)", "ALTER COLUMN"},
      {"ALTER TABLE T ADD ID int NOT NULL PRIMARY KEY", "PRIMARY KEY"},
      {"CREATE PROCEDURE P AS SELECT 1", "CREATE"},
      {"SELECT A FROM T CROSS APPLY F(T.A)", "APPLY"},
      {"SET ROWCOUNT 10", "ROWCOUNT"},
      {"USE OTRA_BASE", "USE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const Conversion conv = convertBatch(QString::fromUtf8(c.in), kLookup);
    // The dates fail only because FECHA is datetime in the fixture. The same texts against a text
    // column are ordinary texts and would convert.
    EXPECT_FALSE(conv.ok);
    EXPECT_TRUE(conv.statements.isEmpty());
    // The case of the letters is ignored, as the message may repeat a word in the spelling of the
    // statement or in its own. The expected words are read as UTF-8 because some of the messages
    // have accents.
    EXPECT_TRUE(conv.error.contains(QString::fromUtf8(c.what), Qt::CaseInsensitive)) << conv.error.toStdString();
    // The message must end in the statement it is about. Nine characters are enough to recognise
    // it: for the first row they are "EXEC DBO.". This works because each row holds a single
    // statement that starts at its first character.
    EXPECT_TRUE(conv.error.contains(QStringLiteral(". Sentencia: ") + QString::fromUtf8(c.in).left(9))) << conv.error.toStdString();
  }
}

// Texts the server refuses as well, or that the conversion would otherwise run as nothing: each
// is an error of the batch, never a rewrite that means something else.
TEST(TSqlDialectFailures, TextsWithoutSenseAreErrors) {
  // The rows with a number other than 0 have a clause after one that must follow it, also inside a
  // derived table and behind a UNION. The rows with 0 are statements with words left over or
  // lacking, which a lenient reader would take for a statement to skip.
  const struct {
    const char* in;
    const char* what;  // part of the message
    int native;        // the server's number when the server refuses the text too
  } cases[] = {
      {"SELECT A FROM T ORDER BY A + B WHERE N = 1", "'WHERE'", 156},
      {"SELECT A FROM T GROUP BY A WHERE N = 1", "'WHERE'", 156},
      {"SELECT A FROM T HAVING COUNT(*) > 1 WHERE N = 1", "'WHERE'", 156},
      {"SELECT A FROM T ORDER BY A GROUP BY A", "'GROUP'", 156},
      {"SELECT A FROM T WHERE A = 1 WHERE B = 2", "'WHERE'", 156},
      {"SELECT * FROM (SELECT A FROM T ORDER BY A WHERE B = 1) x", "'WHERE'", 156},
      {"SELECT A FROM T UNION SELECT B FROM U ORDER BY B WHERE B = 1", "'WHERE'", 156},
      {"SELECT A FROM T V = 'X' ORDER x'' ORDER BY A WHERE V = 'x'", "'ORDER'", 156},
      {"ALTER TABLE T DROP X Y Z", "DROP", 0},
      {"ALTER TABLE T DROP COLUMN A B", "DROP", 0},
      {"ALTER TABLE T NOCHECK CONSTRAINT A B", "CONSTRAINT", 0},
      {"ALTER TABLE T ADD CONSTRAINT DF_T_A DEFAULT 0", "DEFAULT", 0},
      {"ALTER TABLE T ADD CONSTRAINT FK_T FOREIGN KEY (A) B", "REFERENCES", 0},
      {"SET NOCOUNT ON OFF", "NOCOUNT", 0},
      {"SET NOCOUNT", "NOCOUNT", 0},
      {"SET TRANSACTION ISOLATION LEVEL FAST", "TRANSACTION", 0},
      {"SET DATEFIRST 9", "DATEFIRST", 0},
      {"TRUNCATE TABLE T X", "TRUNCATE", 0},
      {"CHECKPOINT T", "CHECKPOINT", 0},
      // A type's length that is no number would carry the statement's texts into the type.
      {"UPDATE T SET B=CONVERT(char('),'-'c'),)", "Tipo de dato", 0},
      {"SELECT CAST(A AS varchar('x')) FROM T", "Tipo de dato", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const Conversion conv = convertBatch(QString::fromUtf8(c.in), kLookup);
    EXPECT_FALSE(conv.ok);
    // The list must be empty and not shortened: a caller that looked only at the statements would
    // otherwise run a part of the batch.
    EXPECT_TRUE(conv.statements.isEmpty());
    // Compared exactly, so a text that only this conversion refuses must report 0 and may not pose
    // as an error of the server.
    EXPECT_EQ(conv.nativeError, c.native);
    EXPECT_TRUE(conv.error.contains(QString::fromUtf8(c.what), Qt::CaseInsensitive)) << conv.error.toStdString();
  }
  // The same words where they belong still convert.
  for (const char* ok : {"SELECT A, COUNT(*) FROM T WHERE N = 1 GROUP BY A HAVING COUNT(*) > 1 ORDER BY A",
                         "ALTER TABLE T DROP CONSTRAINT FK_1, COLUMN B", "ALTER TABLE T DROP FK_1",
                         "ALTER TABLE T NOCHECK CONSTRAINT ALL", "ALTER TABLE T CHECK CONSTRAINT FK_1, FK_2",
                         "ALTER TABLE T ADD CONSTRAINT DF_T_A DEFAULT (0) FOR A",
                         "SET ANSI_NULLS, QUOTED_IDENTIFIER ON", "SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED",
                         "SET IDENTITY_INSERT dbo.T ON", "SET DEADLOCK_PRIORITY LOW", "SET LOCK_TIMEOUT -1",
                         "TRUNCATE TABLE dbo.T", "CHECKPOINT",
                         "SELECT CONVERT(varchar(10), A), CONVERT(decimal(18, 2), B), CAST(A AS nvarchar(max)) FROM T"}) {
    // The counterpart of the failures above, such as the clauses in their right order, a DROP with
    // a list, and type lengths that are a number, a pair of numbers or max. It keeps the checks
    // from growing so strict that they refuse statements in normal use.
    const Conversion conv = convertBatch(QString::fromUtf8(ok), kLookup);
    EXPECT_TRUE(conv.ok) << ok << ": " << conv.error.toStdString();
  }
}

// Two literals one against the other are two tokens, as the server reads them.
TEST(TSqlDialectRules, AdjacentLiteralsStayApart) {
  // Dropping the N without putting a blank in its place would change the meaning: 'a'N'b' would
  // become 'a''b', which SQL reads as the one text a'b. With the blank there remain two tokens,
  // 'a' and 'b'. The last row makes sure that a quote doubled inside one text is not pulled apart.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"SELECT 'a'N'b' FROM T", "SELECT 'a' 'b' FROM T"},
      {"INSERT INTO T (A, B) VALUES ('a'N'b', 1)", "INSERT INTO T (A, B) VALUES ('a' 'b', 1)"},
      {"SELECT N'a'N'b'", "SELECT 'a' 'b'"},
      {"SELECT 'it''s'", "SELECT 'it''s'"},
  };
  for (const auto& c : cases) {
    const Conversion conv = convertBatch(QString::fromUtf8(c.in), kLookup);
    ASSERT_TRUE(conv.ok) << c.in << ": " << conv.error.toStdString();
    // Two literals next to each other are still within one statement; the blank between them may
    // not be taken for a boundary.
    ASSERT_EQ(conv.statements.size(), 1);
    EXPECT_EQ(conv.statements.first().text.toStdString(), c.out);
  }
}

TEST(TSqlDialectFailures, AFailingStatementFailsTheWholeBatch) {
  // The failing EXEC stands between two statements that would convert. If the first INSERT were
  // handed out, it would run inside a transaction whose remaining statements never come.
  const Conversion conv = convertBatch("BEGIN TRANSACTION \r\r\rINSERT INTO T (A) VALUES (1)\rEXEC sp_x\rDELETE T", kLookup);
  EXPECT_FALSE(conv.ok);
  EXPECT_TRUE(conv.statements.isEmpty());
  // The message names the statement that failed and not the beginning of the batch.
  EXPECT_TRUE(conv.error.contains("EXEC sp_x"));
}

// ---------------------------------------------------------------------------------------------

TEST(TSqlDialectSchema, ConvertsTheServerSchema) {
  // The table expectations follow a few rules. An IDENTITY column becomes INTEGER PRIMARY KEY
  // AUTOINCREMENT; a key constraint on that same column is then dropped, and one on other columns
  // turns into UNIQUE, since a table has room for one primary key. NULL is not written, being the
  // default, and named defaults lose their names.
  const struct {
    const char* name;
    const char* in;
    // Text columns with a length get a CHECK because SQLite does not enforce the length in
    // varchar(10). Blanks at the end do not count: ten letters and two blanks have length 12, but
    // 10 after rtrim, and pass. A null passes too, as a CHECK fails only on a false result.
    const char* out;
  } cases[] = {
      {"types kept, text columns collated, identity key",
       "CREATE TABLE [dbo].[MA_CUENTAS_SALDOS] (\n  [ID] [int] IDENTITY (1, 1) NOT NULL ,\n  [CUENTA] [varchar] (10) NOT NULL ,\n"
       "  [SALDO] [money] NULL CONSTRAINT [DF_SALDO] DEFAULT (0),\n  [LETRA] char(1) NULL,\n  [DESCRIPCION] nvarchar(60) NULL,\n"
       "  [OBS] text NULL, [ALTA] [datetime] NULL DEFAULT (getdate()), [ACTIVO] bit NOT NULL DEFAULT ((1)),\n"
       "  [TASA] decimal(18, 4) NULL, [FOTO] image NULL, [CANT] smallint NULL, [GRANDE] bigint NULL, [CHICO] tinyint NULL,\n"
       "  [VF] float NULL, [VR] real NULL, [VN] numeric(10,2) NULL, [SD] smalldatetime NULL, [VB] varbinary(50) NULL,\n"
       "  CONSTRAINT [PK_MA_CUENTAS_SALDOS] PRIMARY KEY CLUSTERED ([ID])\n) ON [PRIMARY]",
       "CREATE TABLE [MA_CUENTAS_SALDOS] ([ID] INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, [CUENTA] varchar(10) COLLATE SRVCI NOT NULL CONSTRAINT [CK_LEN_CUENTA] CHECK (length([CUENTA]) <= 10 OR length(rtrim([CUENTA], ' ')) <= 10), "
       "[SALDO] money DEFAULT (0), [LETRA] char(1) COLLATE SRVCI CONSTRAINT [CK_LEN_LETRA] CHECK (length([LETRA]) <= 1 OR length(rtrim([LETRA], ' ')) <= 1), [DESCRIPCION] nvarchar(60) COLLATE SRVCI CONSTRAINT [CK_LEN_DESCRIPCION] CHECK (length([DESCRIPCION]) <= 60 OR length(rtrim([DESCRIPCION], ' ')) <= 60), [OBS] text COLLATE SRVCI, "
       "[ALTA] datetime DEFAULT (datetime('now','localtime')), [ACTIVO] bit NOT NULL DEFAULT ((1)), [TASA] decimal(18,4), [FOTO] image, "
       "[CANT] smallint, [GRANDE] bigint, [CHICO] tinyint, [VF] float, [VR] real, [VN] numeric(10,2), [SD] smalldatetime, [VB] varbinary(50))"},
      {"identity that is not the key: the key becomes unique",
       "CREATE TABLE AUX_MV_CPTE (Id int IDENTITY(1,1) NOT NULL, USUARIO varchar(20) NOT NULL, TC varchar(4) NOT NULL,\n"
       "CONSTRAINT PK_AUX PRIMARY KEY NONCLUSTERED (USUARIO, TC))",
       "CREATE TABLE AUX_MV_CPTE (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, USUARIO varchar(20) COLLATE SRVCI NOT NULL CONSTRAINT [CK_LEN_USUARIO] CHECK (length(USUARIO) <= 20 OR length(rtrim(USUARIO, ' ')) <= 20), "
       "TC varchar(4) COLLATE SRVCI NOT NULL CONSTRAINT [CK_LEN_TC] CHECK (length(TC) <= 4 OR length(rtrim(TC, ' ')) <= 4), CONSTRAINT PK_AUX UNIQUE (USUARIO, TC))"},
      {"inline key, unique, foreign key, check, accent-insensitive column",
       "CREATE TABLE MV_X (CODIGO varchar(10) NOT NULL PRIMARY KEY, NOMBRE varchar(40) COLLATE Latin1_General_CI_AI NULL UNIQUE,\n"
       "IDCUENTA varchar(10) NULL REFERENCES MA_CUENTAS (CODIGO), IMPORTE money NOT NULL CHECK (IMPORTE >= 0),\n"
       "DESDE datetime NOT NULL DEFAULT ('01/01/2000'),\n"
       "CONSTRAINT FK_MV_X FOREIGN KEY (IDCUENTA) REFERENCES dbo.MA_CUENTAS (CODIGO) ON DELETE CASCADE NOT FOR REPLICATION)",
       "CREATE TABLE MV_X (CODIGO varchar(10) PRIMARY KEY COLLATE SRVCI NOT NULL CONSTRAINT [CK_LEN_CODIGO] CHECK (length(CODIGO) <= 10 OR length(rtrim(CODIGO, ' ')) <= 10), NOMBRE varchar(40) COLLATE SRVCIAI UNIQUE CONSTRAINT [CK_LEN_NOMBRE] CHECK (length(NOMBRE) <= 40 OR length(rtrim(NOMBRE, ' ')) <= 40), "
       "IDCUENTA varchar(10) COLLATE SRVCI REFERENCES MA_CUENTAS (CODIGO) CONSTRAINT [CK_LEN_IDCUENTA] CHECK (length(IDCUENTA) <= 10 OR length(rtrim(IDCUENTA, ' ')) <= 10), IMPORTE money NOT NULL CHECK (IMPORTE >= 0), "
       "DESDE datetime NOT NULL DEFAULT ('2000-01-01 00:00:00'), "
       "CONSTRAINT FK_MV_X FOREIGN KEY (IDCUENTA) REFERENCES MA_CUENTAS (CODIGO) ON DELETE CASCADE)"},
      {"index", "CREATE UNIQUE NONCLUSTERED INDEX [IX_MV_X] ON [dbo].[MV_X] ([NOMBRE] ASC, [CODIGO]) INCLUDE (IMPORTE) WITH (PAD_INDEX = OFF) ON [PRIMARY]",
       "CREATE UNIQUE INDEX [IX_MV_X] ON [MV_X] ([NOMBRE] ASC, [CODIGO])"},
      {"view with its select converted",
       "CREATE VIEW dbo.V_TA_FAMILIAS AS\nSELECT TOP 100 PERCENT IdFamilia, Descripcion + ' ' AS D FROM dbo.TA_FAMILIAS WITH (NOLOCK) ORDER BY IdFamilia",
       "CREATE VIEW V_TA_FAMILIAS AS SELECT IdFamilia, __add(Descripcion, ' ') AS D FROM TA_FAMILIAS ORDER BY IdFamilia"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Called without a lookup, so just the text itself can give types. In the view row TA_FAMILIAS
    // is unknown, which is why Descripcion + ' ' becomes __add there; the test after this one
    // creates the table first and gets ||.
    const Conversion conv = convertSchema(QString::fromUtf8(c.in));
    ASSERT_TRUE(conv.ok) << conv.error.toStdString();
    // A table with its keys and constraints stays one statement; nothing is moved into a separate
    // CREATE INDEX.
    ASSERT_EQ(conv.statements.size(), 1);
    EXPECT_EQ(conv.statements.first().text.toStdString(), c.out);
  }
}

TEST(TSqlDialectSchema, SchemaFileStatementsAndTheirOwnColumnTypes) {
  // Statements apart by GO, ";" or just new lines; tables created earlier give the column types.
  const char* file =
      "SET ANSI_NULLS ON\nGO\nSET QUOTED_IDENTIFIER ON\nGO\nUSE [VENTAS]\nGO\n"
      "CREATE TABLE TA_FAMILIAS (IdFamilia varchar(10) NOT NULL, Descripcion varchar(50) NULL, Alta datetime NULL)\nGO\n\n"
      "CREATE INDEX IX_FAM ON TA_FAMILIAS (Descripcion);\n"
      "INSERT INTO TA_FAMILIAS (IdFamilia, Descripcion, Alta) VALUES ('01', 'Uno', '01/02/2024')\n"
      "CREATE VIEW V_FAM AS SELECT IdFamilia + Descripcion AS C FROM TA_FAMILIAS\n";
  // Contains USE, which fails in an ordinary batch but has to pass here, because a schema file
  // begins with such lines. The CREATE VIEW follows the INSERT with neither GO nor ";" between
  // them, only a new line.
  const Conversion conv = convertSchema(QString::fromUtf8(file));
  ASSERT_TRUE(conv.ok) << conv.error.toStdString();
  QStringList plain;
  for (const Statement& s : conv.statements)
    if (s.kind == Kind::Plain) plain << s.text;
  // The four are the table, the index, the row and the view; the SET lines, USE and GO must not be
  // among them. When the count is wrong the message shows the texts that came out.
  ASSERT_EQ(plain.size(), 4) << plain.join('\n').toStdString();
  EXPECT_EQ(plain[1], "CREATE INDEX IX_FAM ON TA_FAMILIAS (Descripcion)");
  // Alta was declared datetime a few statements earlier, so the text is read day first, as 1
  // February. 'Uno' goes to a varchar column and stays.
  EXPECT_EQ(plain[2], "INSERT INTO TA_FAMILIAS (IdFamilia, Descripcion, Alta) VALUES ('01', 'Uno', '2024-02-01 00:00:00')");
  // Both columns are known as varchar from the table in the same file, so "+" is settled as || at
  // conversion time and the view needs no call of __add.
  EXPECT_EQ(plain[3], "CREATE VIEW V_FAM AS SELECT (IdFamilia || Descripcion) AS C FROM TA_FAMILIAS");
}

TEST(TSqlDialectSchema, ConvertedSchemaRunsOnSqlite) {
  // The pieces lean on each other: the foreign key names MA_CUENTAS, MV_X has an identity beside a
  // key of two other columns, and the view joins both tables. The statements have to run in this
  // order on one connection.
  const char* file =
      "CREATE TABLE dbo.MA_CUENTAS (CODIGO varchar(10) NOT NULL, NOMBRE varchar(40) NULL, CONSTRAINT PK_MA_CUENTAS PRIMARY KEY (CODIGO))\nGO\n"
      "CREATE TABLE dbo.MV_X (Id int IDENTITY(1,1) NOT NULL, IDCUENTA varchar(10) NOT NULL, FECHA datetime NULL DEFAULT (getdate()),\n"
      " IMPORTE money NOT NULL DEFAULT (0), CONSTRAINT PK_MV_X PRIMARY KEY (IDCUENTA, FECHA),\n"
      " CONSTRAINT FK_MV_X FOREIGN KEY (IDCUENTA) REFERENCES dbo.MA_CUENTAS (CODIGO))\nGO\n"
      "CREATE UNIQUE INDEX IX_MA_CUENTAS_NOMBRE ON dbo.MA_CUENTAS (NOMBRE)\nGO\n"
      "CREATE VIEW dbo.V_MV_X AS SELECT TOP 100 PERCENT x.Id, c.NOMBRE FROM dbo.MV_X x WITH (NOLOCK) INNER JOIN dbo.MA_CUENTAS c ON c.CODIGO = x.IDCUENTA\nGO\n";
  const Conversion conv = convertSchema(QString::fromUtf8(file));
  ASSERT_TRUE(conv.ok) << conv.error.toStdString();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  // The collations only need to exist for the schema to be accepted.
  auto ci = [](void*, int la, const void* a, int lb, const void* b) {
    // Compares the common length first and then lets the shorter text come first, which is a valid
    // total order. The lengths are passed in because SQLite does not promise a closing zero byte
    // after the texts it hands to a collation.
    const int r = memcmp(a, b, size_t(std::min(la, lb)));
    return r != 0 ? r : la - lb;
  };
  // Has to be registered before the loop: SQLite refuses to build an index, those behind keys and
  // UNIQUE included, on a column whose collation it does not know. SRVCIAI is not needed, as no
  // column of this file asks for it.
  sqlite3_create_collation(db, "SRVCI", SQLITE_UTF8, nullptr, ci);
  for (const Statement& s : conv.statements) {
    // GO lines come out as Noop and have nothing to execute.
    if (s.kind != Kind::Plain) continue;
    char* err = nullptr;
    // A failure is recorded and the loop goes on, so that one bad statement does not hide the
    // result of the others, although those that depend on it may then fail as well.
    EXPECT_EQ(sqlite3_exec(db, s.text.toUtf8().constData(), nullptr, nullptr, &err), SQLITE_OK)
        << s.text.toStdString() << ": " << (err ? err : "");
    // sqlite3_exec allocates the message and leaves it to the caller to free. On success the
    // pointer stays null, and sqlite3_free accepts that.
    sqlite3_free(err);
  }
  sqlite3_close(db);
}

// ---------------------------------------------------------------------------------------------

QString randomText(QRandomGenerator& rng) {
  // The pieces are the marks and words the converter reacts to: both kinds of quotes, brackets,
  // comment marks, line ends, hints, TOP, GO and a date. Inside a literal none of them may have
  // any effect. The letters outside ASCII take more than one byte in UTF-8.
  static const QString pieces[] = {"'", "''", "\"", "[", "]", "--", "/*", "*/", "\r", "\n", "\r\n", " ", ";", "N'",
                                   "with(nolock)", "TOP 1", "dbo.", "+", "GO", "SELECT", "UPDATE", "ñ", "Ñandú",
                                   "Córdoba", "€", "ÿ", "\t", "@@IDENTITY", "15/03/2024", "%", "_", "(", ")", "x", "7"};
  QString s;
  // Gives 0 to 11 pieces, so the empty text occurs as well.
  const int n = int(rng.bounded(12));
  for (int i = 0; i < n; ++i) {
    // About one piece in four is a single character from 0x20 to 0x26F. The range leaves out the
    // zero character, which would end the text early in the C calls of SQLite, and stays far below
    // the surrogates, so every result can be written as UTF-8 and read back.
    if (rng.bounded(4) == 0) s += QChar(char16_t(0x20 + rng.bounded(0x250)));
    else s += pieces[rng.bounded(int(std::size(pieces)))];
  }
  return s;
}

// Writes a text as an SQL literal by doubling its apostrophes: it's becomes 'it''s'. This is the
// one escape needed, since neither dialect gives a backslash or a line break inside quotes a
// special meaning.
QString sqlLiteral(const QString& text) {
  QString q = text;
  // The doubling must come before the outer quotes are added, or those would be doubled too.
  q.replace('\'', "''");
  return '\'' + q + '\'';
}

TEST(TSqlDialectFuzz, QuotedTextsComeThroughUnchanged) {
  // The fixed seed gives the same texts in every run, so a failure can be repeated. Changing the
  // seed, the list of pieces or the order of the calls changes all the cases that follow.
  QRandomGenerator rng(20240315);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  // The columns use SQLite's default collation, so no collation has to be registered for this
  // connection. varchar gives them text affinity, and a random text like "7" is stored and read
  // back as text.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE T (A varchar(200), B varchar(200))", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int round = 0; round < 400; ++round) {
    const QString a = randomText(rng);
    const QString b = randomText(rng);
    const QString la = sqlLiteral(a), lb = sqlLiteral(b);
    // Literals in the places where the converter treats them differently: as values, with a line
    // break between them, in a SELECT list, in a condition and in an assignment. The plain INSERT
    // must stay first, because texts[0] is the one that is executed further down.
    const QStringList texts = {
        "INSERT INTO T (A, B) VALUES (" + la + ", " + lb + ")",
        "INSERT INTO T (A, B) VALUES (" + la + ",\r" + lb + ")",
        "INSERT INTO T (A, B) SELECT " + la + ", " + lb,
        "SELECT " + la + " AS X, " + lb + " FROM T with(nolock) WHERE A = " + la,
        "UPDATE T SET B = " + lb + " WHERE A = " + la,
    };
    for (const QString& sql : texts) {
      // The BEGIN in front and the carriage returns give the random text the surroundings of a
      // real save, where a splitter that looked inside quotes would cut at a "\rUPDATE" or a GO
      // line.
      const Conversion conv = convertBatch("BEGIN TRANSACTION \r\r\r" + sql + "\r", kLookup);
      ASSERT_TRUE(conv.ok) << sql.toStdString() << " -> " << conv.error.toStdString();
      // Exactly BEGIN and the one statement. A third entry would mean that something inside a
      // literal was taken for a boundary.
      ASSERT_EQ(conv.statements.size(), 2) << sql.toStdString();
      const QString out = conv.statements[1].text;
      // Looks for the literal with its quotes and doubled apostrophes, so a date, a hint or a
      // comment mark inside it may not have been rewritten or removed. T has no types in the
      // fixture, which is why even a lone '15/03/2024' has to stay.
      EXPECT_TRUE(out.contains(la)) << sql.toStdString() << "\n" << out.toStdString();
      EXPECT_TRUE(out.contains(lb)) << sql.toStdString() << "\n" << out.toStdString();
    }
    // And the value stored is the value written.
    const Conversion ins = convertBatch(texts[0], kLookup);
    ASSERT_TRUE(ins.ok);
    // Leaves exactly one row for the SELECT below, so the values read back are those of this round
    // and not of an earlier one.
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM T", nullptr, nullptr, nullptr), SQLITE_OK);
    // The temporary byte array lives until the call has returned, so the pointer remains valid for
    // as long as SQLite reads from it.
    ASSERT_EQ(sqlite3_exec(db, ins.statements[0].text.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT A, B FROM T", -1, &st, nullptr), SQLITE_OK);
    // Must be an ASSERT: the columns read below have values only while the statement stands on a
    // row.
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The pointer belongs to the statement and ends with it, so it is copied into a QString before
    // sqlite3_finalize. An empty text comes back as a pointer to an empty string and equals the
    // empty QString that randomText can return.
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), a);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))), b);
    // Ends the read before the next round deletes and inserts again; a statement left open would
    // also keep sqlite3_close from closing the connection.
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
}

}  // namespace
}  // namespace tsqldialect_test
