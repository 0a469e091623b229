// The action-log row of a save: its code, its cut and trimmed texts, and the statement returned
// or run at once.
#include "stock/AccionesCpte.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsSistema.h"
#include "stock/StockFixture.h"
#include "support/Texto.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <map>
#include <string>

namespace accionescpte_test {
namespace {

// Splits the generated INSERT into column and value pairs. Values stay as written in the SQL,
// quotes included, so the tests can tell a text from a number.
std::map<std::string, std::string> columnas(const QString& insert) {
  const QRegularExpression re(QStringLiteral(R"(^ INSERT INTO V_MV_CPTEACCIONES \(([^)]*)\) VALUES \((.*)\)$)"));
  const auto m = re.match(insert);
  std::map<std::string, std::string> r;
  // A statement of another shape gives an empty map, which the callers notice as a wrong size or
  // as an exception from at().
  if (!m.hasMatch()) return r;
  const QStringList nombres = m.captured(1).split(QLatin1Char(','));
  QStringList valores;
  QString actual;
  bool enTexto = false;
  for (const QChar c : m.captured(2)) {
    // Tracks whether the scan is inside a text, so its commas do not split it: 'a,b',0 gives two
    // values, 'a,b' and 0. A doubled quote flips the flag twice and changes nothing.
    if (c == QLatin1Char('\'')) enTexto = !enTexto;
    if (c == QLatin1Char(',') && !enTexto) {
      valores << actual;
      actual.clear();
    } else {
      actual += c;
    }
  }
  // The last value has no comma after it, so it is added here.
  valores << actual;
  for (qsizetype i = 0; i < nombres.size() && i < valores.size(); ++i) r[str(nombres[i])] = str(valores[i]);
  return r;
}

class FilaAccion : public ::testing::Test {
 protected:
  stocktest::SesionStock sesion;
  // The session member is built before this body runs, so the user and the extra parameter are set
  // on a session already prepared.
  FilaAccion() {
    data::Session::current().UsuarioLogeado = QStringLiteral("ANA");
    data::Session::current().ParametroAdicional = QStringLiteral("DevolucionEnComodato");
  }
  // Asks for the statement without running it, by passing true before sql, and leaves the
  // arguments that vary to the test.
  QString sentencia(bool alta, bool modificacion, const QString& asiento = QString(),
                    const QString& cuenta = QStringLiteral("C0001"), const QString& lote = QString()) {
    QString sql;
    stock::ActualizaBuchon(QStringLiteral("FC"), QStringLiteral("000100000025A"), QStringLiteral("0"), alta,
                           modificacion, true, sql, asiento, cuenta, lote);
    return sql;
  }
};

TEST_F(FilaAccion, LasDoceColumnasEnSuOrden) {
  const QString sql = sentencia(true, false);
  const auto c = columnas(sql);
  // Stops here if a column is missing, since the at() calls below would throw.
  ASSERT_EQ(c.size(), 12u) << str(sql);
  // The order is checked on the raw text because the map sorts its keys.
  EXPECT_TRUE(sql.startsWith(QLatin1String(" INSERT INTO V_MV_CPTEACCIONES (TC,IdComprobante,IdComplemento,Tipo_accion,"
                                           "FECHAHORA,Usuario,PC,SYSTEMUSER,NUMEROASIENTO,Proceso,ProcesoLote,Cuenta)")));
  // The voucher type is padded with spaces to four characters.
  EXPECT_EQ(c.at("TC"), "'FC  '");
  EXPECT_EQ(c.at("IdComprobante"), "'000100000025A'");
  EXPECT_EQ(c.at("IdComplemento"), "0");
  EXPECT_EQ(c.at("Usuario"), "'ANA'");
  EXPECT_EQ(c.at("PC"), "'" + str(helper::sistema().NombreEquipo()) + "'");
  EXPECT_EQ(c.at("SYSTEMUSER"), "'V_MV_VENTAS'");
  const std::string proceso = c.at("Proceso");
  EXPECT_EQ(proceso.size(), 257u);  // a field of 255 between quotes
  // The process text starts with the same name as SYSTEMUSER, followed by the extra parameter set
  // in the fixture.
  EXPECT_EQ(proceso.rfind("'V_MV_VENTAS DevolucionEnComodato ", 0), 0u);
  EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^'\d\d/\d\d/\d\d \d\d:\d\d'$)"))
                  .match(QString::fromStdString(c.at("FECHAHORA")))
                  .hasMatch());
}

// A new record gives A even when it is also marked as modified, a modification alone gives M, and
// neither gives B. An empty or non-numeric entry number becomes 0. The account keeps at most 15
// characters and the lot 25. In the last row the leading spaces do not use up the 15: the 14
// letters and one space fit, and that space is then trimmed.
TEST_F(FilaAccion, CodigoAsientoCuentaYLote) {
  struct Caso {
    bool alta, modificacion;
    const char* asiento;
    const char* cuenta;
    const char* lote;
    const char* tipo;
    const char* numero;
    const char* cuentaLuego;
    const char* loteLuego;
  } casos[] = {
      {true, true, "", "C1", "", "'A'", "0", "'C1'", "''"},
      {false, true, "12", " C1 ", " P ", "'M'", "12", "'C1'", "'P'"},
      {false, false, "x", "1234567890123456789", "12345678901234567890123456789", "'B'", "0", "'123456789012345'",
       "'1234567890123456789012345'"},
      {true, false, "", "  ABCDEFGHIJKLMN   X", "", "'A'", "0", "'ABCDEFGHIJKLMN'", "''"},  // cut, then trimmed
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.cuenta);
    const auto c = columnas(sentencia(k.alta, k.modificacion, QString::fromUtf8(k.asiento), QString::fromUtf8(k.cuenta),
                                      QString::fromUtf8(k.lote)));
    EXPECT_EQ(c.at("Tipo_accion"), k.tipo);
    EXPECT_EQ(c.at("NUMEROASIENTO"), k.numero);
    EXPECT_EQ(c.at("Cuenta"), k.cuentaLuego);
    EXPECT_EQ(c.at("ProcesoLote"), k.loteLuego);
  }
}

TEST_F(FilaAccion, UnComplementoQueNoEsNumeroNoEntraEnLaSentencia) {
  QString sql;
  stock::ActualizaBuchon(QStringLiteral("FC"), QStringLiteral("X"), QStringLiteral("0); DELETE FROM MA_CUENTAS; --"),
                         true, false, true, sql, QString(), QString(), QString());
  // The complement is written without quotes, so text that is not a number has to be replaced by 0
  // to keep it out of the SQL.
  EXPECT_EQ(columnas(sql).at("IdComplemento"), "0");
}

TEST_F(FilaAccion, EjecutadaEnElActoDejaLaSentenciaDelLlamador) {
  // A marker value, to show that running the row at once does not write to the caller's string.
  QString sql = QStringLiteral("lo de antes");
  stock::ActualizaBuchon(QStringLiteral("FC"), QStringLiteral("000100000025A"), QStringLiteral("0"), false, true, false,
                         sql, QStringLiteral("7"), QStringLiteral("C0001"), QString());
  EXPECT_EQ(str(sql), "lo de antes");
  // The row is looked up in the database itself, as the call hands back no statement to inspect in
  // this mode.
  EXPECT_EQ(sesion.db.count(QStringLiteral("V_MV_CPTEACCIONES WHERE TC = 'FC' AND Tipo_accion = 'M' AND "
                                           "NUMEROASIENTO = 7 AND Cuenta = 'C0001'")),
            1);
}

}  // namespace
}  // namespace accionescpte_test
