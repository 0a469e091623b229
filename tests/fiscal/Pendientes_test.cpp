// What a crash left between a fiscal voucher's commit and its print, settled against the
// controller: a voucher the unit closed stays as stored, one it never printed is annulled with
// this program's statements from what the row says of it and logged "Error Fiscal" (or kept, or
// told, as the row says), one it printed but the books annulled asks for a credit note with the
// controller's ticket number, and with the unit silent the voucher keeps waiting. Each case tells
// the operator with the number and the total; another station's row is not this controller's to
// settle. A row an older version left with its statements is settled by today's annulment.
#include "fiscal/PendientesFiscales.h"

#include "fiscal/Conexion.h"

#include "Apoyo.h"

#include "data/DB_Dll.h"
#include "fiscal/Registros.h"
#include "platform/db/Literals.h"
#include "platform/db/SchemaLoader.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/Texto.h"

#include <sqlite3.h>
#include <gtest/gtest.h>

namespace pendientes_test {
using testsupport::ScriptedDialogs;

namespace {

// The stored ticket TK 0001-00000042 B of 1.815 to the final consumer, paid in cash by CBCT
// 0001-00000020 X, made from the order NP 0001-00000007 X: its header, entry and stock row, the
// collection's entry, the order closed.
const char kTicket[] =
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Nombre, IMPORTE, ANULADA) VALUES ('TK', '000100000042B', 0, "
    "'Consumidor Final', 1815, %1)\n"
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IMPORTE, FINALIZADA) VALUES ('NP', '000100000007X', 0, 1815, 1)\n"
    "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, CabNombre) VALUES (1, "
    "'TK', '0001', '00000042', 'B', '1110100001', 'D', 1815, 'Consumidor Final')\n"
    "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, CabNombre) VALUES (1, "
    "'CBCT', '0001', '00000020', 'X', '1110100001', 'D', 1815, 'Consumidor Final')\n"
    "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, CANTIDAD) VALUES ('TK', "
    "'000100000042B', 0, '   1', '                     1001', 'UN', -1)";

// What the ticket's annulment left: annulled, its entry's and its collection's amounts and name,
// its stock row, the order.
const char kAnulado[] =
    "SELECT (SELECT ANULADA FROM V_MV_CPTE WHERE TC = 'TK') || ' ' || (SELECT group_concat(TRIM(TC) || ':' || CAST(Importe AS "
    "INTEGER) || ':' || CabNombre, ',') FROM (SELECT * FROM MV_ASIENTOS ORDER BY TC DESC)) || ' ' || (SELECT ANULADO FROM "
    "V_MV_STOCK) || ' ' || (SELECT FINALIZADA FROM V_MV_CPTE WHERE TC = 'NP') AS V";

common::DatosAnulacion ticket() {
  common::DatosAnulacion d;
  d.TC = QStringLiteral("TK");
  d.IdComprobante = QStringLiteral("000100000042B");
  d.Nombre = QStringLiteral("Consumidor Final");
  d.Total = rt::Money::fromUnits(1815);
  d.TCCobranza = QStringLiteral("CBCT");
  d.IdCobranza = QStringLiteral("000100000020X");
  d.TotalCobrado = rt::Money::fromUnits(1815);
  d.TCAplicado = QStringLiteral("NP");
  d.IdAplicado = QStringLiteral("000100000007X");
  return d;
}

// The row as the version before this one wrote it: its annulment's statements joined, one of
// them naming a column the schema has since dropped.
QString filaAntigua(const QString& id) {
  const QStringList sentencias{
      QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1  WHERE TC = 'TK  ' AND IDCOMPROBANTE = '%1'").arg(id),
      QStringLiteral("UPDATE MV_ASIENTOS SET Importe = 0, CABIMPORTE = 0, LIVA_RETIRADA = 0, CabNombre = 'Anulado ** Consumidor "
                     "Final', DETALLE = '%1Anulado ** Importe (1815) **' WHERE TC = 'TK  ' AND SUCURSAL = '0001' AND NUMERO = "
                     "'00000042' AND LETRA = 'B' ")
          .arg(QString(2, QChar(0xFF))),
      QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = 1 WHERE TC = 'TK  ' AND IDCOMPROBANTE = '%1'").arg(id),
      QStringLiteral("UPDATE MV_ASIENTOS SET Importe = 0, CABIMPORTE = 0, LIVA_RETIRADA = 0, CabNombre = 'Anulado ** Consumidor "
                     "Final', DETALLE = '%1Anulado ** Importe (1815) **' WHERE TC = 'CBCT' AND SUCURSAL = '0001' AND NUMERO = "
                     "'00000020' AND LETRA = 'X'")
          .arg(QString(2, QChar(0xFF))),
      QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 0 WHERE TC = 'NP  ' AND IDCOMPROBANTE = '000100000007X' "),
      QStringLiteral("DELETE MV_FISCAL_PENDIENTE WHERE TC = 'TK  ' AND IDCOMPROBANTE = '%1'").arg(id),
  };
  return QStringLiteral("INSERT INTO MV_FISCAL_PENDIENTE (TC, IDCOMPROBANTE, ESTACION, TOTAL, TCCOBRANZA, IDCOBRANZA, ANULACION) "
                        "VALUES ('TK', '000100000042B', %1, 1815, 'CBCT', '000100000020X', %2)")
      .arg(db::textLiteral(fiscal::ClaveEstacion()), db::textLiteral(sentencias.join(QChar(0x1E))));
}

}  // namespace

TEST(PendientesFiscales, CadaVoucherQueEsperaSeResuelveContraElControlador) {
  using D = fiscal::DesenlacePendiente;
  const QString anulado = QStringLiteral("1 TK:0:Anulado ** Consumidor Final,CBCT:0:Anulado ** Consumidor Final 1 0");
  const QString intacto = QStringLiteral("0 TK:1815:Consumidor Final,CBCT:1815:Consumidor Final 0 1");
  enum Fila { Hoy, Antigua, AntiguaDeOtro };
  struct Caso {
    const char* nombre;
    int ultimoDelControlador;  // the last ticket B the unit closed
    bool anuladoEnLibros;
    bool unidadCallada;
    Fila fila;
    const char* accion;
    D::Tipo tipo;
    const char* aviso;
    QString queda;  // the books after
    bool quedaPendiente;
  };
  const Caso casos[] = {
      {"cerrado por el controlador", 42, false, false, Hoy, fiscal::kAnular, D::Impreso,
       "queda grabado con el número del controlador (0001-00000042)", intacto, false},
      {"nunca impreso", 41, false, false, Hoy, fiscal::kAnular, D::Anulado, "no llegó a imprimirlo: se anuló (Error Fiscal)",
       anulado, false},
      {"nunca impreso, la fila dice conservarlo", 41, false, false, Hoy, fiscal::kConservar, D::Conservado,
       "queda grabado como está", intacto, false},
      {"nunca impreso, la fila dice avisar", 41, false, false, Hoy, fiscal::kAvisar, D::Avisado, "No se anula solo", intacto,
       true},
      // The older version's statements are not replayed (one names a column gone since): today's
      // annulment, from what they say of the voucher.
      {"nunca impreso, fila de la versión anterior", 41, false, false, Antigua, nullptr, D::Anulado,
       "no llegó a imprimirlo: se anuló (Error Fiscal)", anulado, false},
      {"fila de la versión anterior que no dice el comprobante", 41, false, false, AntiguaDeOtro, nullptr, D::Avisado,
       "Lo dejó una versión anterior del programa", intacto, true},
      {"impreso y anulado en los libros", 42, true, false, Hoy, fiscal::kAnular, D::ImpresoAnulado,
       "Emita una nota de crédito por el ticket 0001-00000042 del controlador fiscal", QString(), false},
      {"el controlador no responde", 41, false, true, Hoy, fiscal::kAnular, D::SinRespuesta, "que no respondió", intacto, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    apoyo::ConSimulador s;
    testsupport::TestDatabase base(QString::fromLatin1(kTicket).arg(c.anuladoEnLibros ? 1 : 0));
    data::gDB().gCnn().Open(base.connectionString());
    data::gDB().gOpenFlag = true;
    fiscal::estadoFiscal().RegistroImpresoraFiscal = fiscal::decodificaImpresoraFiscal(
        apoyo::impresora({{"Estacion", apoyo::clave()}, {"Modelo", "HASAR SMH/P-615F"}, {"Puerto", "COM1"}}));
    fiscal::AsignarCom();
    s.nucleo.puntoDeVenta(1);
    s.nucleo.ultimoNumero(QStringLiteral("BC"), c.ultimoDelControlador);
    // The save's row; and another station's, left alone.
    if (c.fila == Hoy) {
      const QString alta = fiscal::SentenciaAltaPendiente(ticket(), c.accion);
      EXPECT_FALSE(alta.contains(QStringLiteral("UPDATE"))) << "the row holds data, not statements";
      base.execute(alta);
    } else {
      base.execute(filaAntigua(c.fila == Antigua ? QStringLiteral("000100000042B") : QStringLiteral("000100000043B")));
    }
    base.execute(QStringLiteral("INSERT INTO MV_FISCAL_PENDIENTE (TC, IDCOMPROBANTE, ESTACION, TOTAL) VALUES "
                                "('TK', '000100000043B', 'OTRA|PC', 10)"));
    if (c.unidadCallada) s.nucleo.fallas({.dejaDeResponderEn = 1, .numeroError = 8001});
    ScriptedDialogs dialogos;
    dialogos.allowUnasked();
    dialogos.expectMsgBox().promptContains(QString::fromUtf8(c.aviso)).title(QStringLiteral("AVISO AL OPERADOR"));
    const QList<D> hechos = fiscal::ResuelvePendientesFiscales();
    ASSERT_EQ(hechos.size(), 1);
    EXPECT_EQ(hechos.at(0).tipo, c.tipo);
    EXPECT_TRUE(hechos.at(0).texto.contains(QStringLiteral("TK 0001-00000042 B (total $ 1.815,00)"))) << str(hechos.at(0).texto);
    EXPECT_EQ(dialogos.remaining(), 0);
    for (const auto& a : dialogos.asked())
      if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << str(a.prompt);
    if (!c.queda.isNull()) EXPECT_EQ(str(rt::toText(base.firstValue(QLatin1String(kAnulado), QStringLiteral("V")))), str(c.queda));
    EXPECT_EQ(base.count(QStringLiteral("MV_FISCAL_PENDIENTE WHERE IDCOMPROBANTE = '000100000042B'")), c.quedaPendiente ? 1 : 0);
    EXPECT_EQ(base.count(QStringLiteral("MV_FISCAL_PENDIENTE WHERE ESTACION = 'OTRA|PC'")), 1);
    EXPECT_EQ(base.count(QStringLiteral("V_MV_CPTEACCIONES WHERE SYSTEMUSER = 'Error Fiscal'")), c.tipo == D::Anulado ? 2 : 0);
    data::gDB().gCnn().Close();
  }
}

// The row an older version left (its table without today's columns) survives the upgrade whole,
// its statements kept for the start to read.
TEST(PendientesFiscales, LaFilaDeLaVersionAnteriorSobreviveALaActualizacion) {
  testsupport::TestDatabase referencia;
  testsupport::TestDatabase base(QString::fromLatin1(kTicket).arg(0));
  base.execute(QStringLiteral("DROP TABLE MV_FISCAL_PENDIENTE"));
  sqlite3* h = static_cast<db::sqlite::SqliteEngine*>(base->engine())->handle();
  ASSERT_EQ(sqlite3_exec(h,
                         "CREATE TABLE MV_FISCAL_PENDIENTE (TC varchar(4) NOT NULL, IDCOMPROBANTE varchar(13) NOT NULL, ESTACION "
                         "varchar(254) NOT NULL, TOTAL money NULL, TCCOBRANZA varchar(4) NULL, IDCOBRANZA varchar(13) NULL, "
                         "ANULACION text NULL, FECHAHORA datetime NULL, CONSTRAINT PK_MV_FISCAL_PENDIENTE PRIMARY KEY (TC, "
                         "IDCOMPROBANTE)); PRAGMA user_version = 0",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  base.execute(filaAntigua(QStringLiteral("000100000042B")));
  const QString fila = QStringLiteral("SELECT TC || ' ' || IDCOMPROBANTE || ' ' || TOTAL || ' ' || IDCOBRANZA || ' ' || ANULACION AS V "
                                      "FROM MV_FISCAL_PENDIENTE");
  const QString antes = rt::toText(base.firstValue(fila, QStringLiteral("V")));
  ASSERT_TRUE(antes.contains(QStringLiteral("FINALIZADA = 0")));
  ASSERT_TRUE(db::SchemaLoader::upgrade(base.connection(), db::SchemaLoader::sourceSchemaFolder(), referencia.path()));
  EXPECT_EQ(base.count(QStringLiteral("MV_FISCAL_PENDIENTE")), 1);
  EXPECT_EQ(str(rt::toText(base.firstValue(fila, QStringLiteral("V")))), str(antes));
  EXPECT_EQ(base.count(QStringLiteral("MV_FISCAL_PENDIENTE WHERE ACCION IS NULL")), 1);
}
}  // namespace pendientes_test
