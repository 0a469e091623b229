/*
 * Runs stored procedure calls along two routes. On the embedded engine a procedure is a C++
 * function found by name in ProcedureRegistry, and db::Command checks the parameters, passes their
 * values in and copies the outputs back. For a server, the engine's base class builds a call text,
 * which a recording engine captures instead of sending. Failures are read twice, as the number of
 * the thrown DbError and as the entries left in the connection's error list. Procedures are added
 * to a shared registry, so each test registers its own under a distinct name before calling it.
 */
#include "platform/db/Command.h"

#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/runtime/Conversions.h"
#include "platform/db/sqlite/ProcedureRegistry.h"
#include "support/TestDatabase.h"
#include "support/Texto.h"

#include <gtest/gtest.h>

namespace command_test {
namespace {

// One INSERT per line. The doubled quote is SQL's escape, so the stored key is D'Angelo with a
// single quote.
const QString kSettings = QStringLiteral(
    "INSERT INTO TA_CONFIGURACION (Clave, Valor, ValorAux) VALUES ('DeshabilitaBusquedaCodigo', 'SI', 'aux')\n"
    "INSERT INTO TA_CONFIGURACION (Clave, Valor, ValorAux) VALUES ('D''Angelo', 'con apostrofe', NULL)\n");

// Builds a new command for every call, so no parameter carries over; the recordset returned has to
// outlive that local command. `size` is the declared length that the value is checked against.
std::unique_ptr<db::Recordset> llama(db::Connection& c, const QString& campo, int size = 50) {
  db::Command cmd;
  cmd.ActiveConnection = &c;
  cmd.CommandText = QStringLiteral("sp1_getCfg");
  cmd.CommandType = db::adCmdStoredProc;
  cmd.addParameter(QStringLiteral("@Campo"), db::adChar, db::adParamInput, size, rt::Value(campo));
  return cmd.Execute();
}

// Gives 0 when nothing was thrown. Only DbError is caught, so any other exception escapes and
// fails the test.
int32_t errorDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const db::DbError& e) {
    return e.number();
  }
  return 0;
}

TEST(Command, SettingsProcedureOnTheEmbeddedEngine) {
  testsupport::TestDatabase base(kSettings);
  // The stored key has capitals and the one asked for has none: the lookup ignores case.
  auto rs = llama(base.connection(), QStringLiteral("deshabilitabusquedacodigo"));
  ASSERT_FALSE(rs->EOF());
  EXPECT_EQ(rs->fieldCount(), 2);
  EXPECT_EQ(str(rt::toText(rs->value(QStringLiteral("Valor")))), "SI");
  EXPECT_EQ(str(rt::toText(rs->value(QStringLiteral("ValorAux")))), "aux");

  // The key arrives padded as an adChar(50) value would.
  rs = llama(base.connection(), QStringLiteral("D'Angelo").leftJustified(50));
  ASSERT_FALSE(rs->EOF());
  EXPECT_EQ(str(rt::toText(rs->value(QStringLiteral("Valor")))), "con apostrofe");
  EXPECT_TRUE(rs->value(QStringLiteral("ValorAux")).isNull());

  EXPECT_TRUE(llama(base.connection(), QStringLiteral("NoExiste"))->EOF());
  // A value is never SQL: this one looks its own text up.
  EXPECT_TRUE(llama(base.connection(), QStringLiteral("x' OR '1'='1"))->EOF());
}

TEST(Command, FailuresLeaveTheirMessages) {
  testsupport::TestDatabase base(kSettings);
  db::Connection& c = base.connection();

  db::Command desconocido;
  desconocido.ActiveConnection = &c;
  desconocido.CommandText = QStringLiteral("dbo.sp_NoExiste");
  // The thrown number is the general one for a syntax error; only the native error tells that the
  // procedure was not found.
  EXPECT_EQ(errorDe([&] { desconocido.Execute(); }), db::err::kSyntax);
  ASSERT_EQ(c.errors().Count(), 1);
  EXPECT_EQ(c.errors().first().nativeError, db::sqlite::kNativeProcedureNotFound);

  // 51 characters against the default size of 50: an input that is too long is refused, not cut,
  // unlike an output.
  EXPECT_EQ(errorDe([&] { llama(c, QString(51, 'x')); }), db::err::kMultipleStep);  // longer than its size
  // Still one entry after a second failure on the same connection: the list holds the last call's
  // errors and does not pile up.
  EXPECT_EQ(c.errors().Count(), 1);

  // Never opened, so the call fails before any procedure is looked for.
  db::Connection cerrada;
  EXPECT_EQ(errorDe([&] { llama(cerrada, QStringLiteral("x")); }), db::err::kConnectionClosed);

  // A procedure whose query fails passes the engine's messages on.
  db::sqlite::ProcedureRegistry::instance().add(
      QStringLiteral("sp_Roto"), [](db::Engine& e, const QList<rt::Value>&, db::ExecResult& r, db::Errors& errors) {
        return e.execute(QStringLiteral("SELECT * FROM NO_HAY_TABLA"), r, errors);
      });
  db::Command roto;
  roto.ActiveConnection = &c;
  // Brackets, owner and capitals differ from the registered sp_Roto, and the name still has to
  // reach it.
  roto.CommandText = QStringLiteral("[dbo].[SP_ROTO]");
  // The exact number is left to the engine; what matters is that the failure is thrown and its
  // message is listed.
  EXPECT_NE(errorDe([&] { roto.Execute(); }), 0);
  EXPECT_GE(c.errors().Count(), 1);
}

// Output parameters: the registered procedure sets them at their positions; what does not fit
// the parameter's size is cut as the server's buffer cuts it; an input-output value reaches the
// procedure; input parameters keep their values.
TEST(Command, OutputParametersOnTheEmbeddedEngine) {
  testsupport::TestDatabase base;
  QList<rt::Value> recibidos;
  db::sqlite::ProcedureRegistry::instance().add(
      QStringLiteral("sp_Salidas"), [&](db::Engine&, QList<rt::Value>& p, db::ExecResult&, db::Errors&) {
        // Copied before the outputs are written, so the checks below see what arrived. It is
        // captured by reference, so sp_Salidas may run only while this test does.
        recibidos = p;
        p[1] = rt::Value(QStringLiteral("servidor.ejemplo"));
        p[2] = rt::Value(QStringLiteral("0123456789"));
        p[3] = rt::Value::null();
        // Appends to what came in, so "ida+" proves that the value travelled both ways.
        p[4] = rt::Value(rt::toText(p[4]) + QStringLiteral("+"));
        return true;
      });
  db::Command cmd;
  cmd.ActiveConnection = &base.connection();
  cmd.CommandText = QStringLiteral("sp_Salidas");
  cmd.addParameter(QStringLiteral("@Cuenta"), db::adVarChar, db::adParamInput, 250, rt::Value(QStringLiteral("K1")));
  cmd.addParameter(QStringLiteral("@Servidor"), db::adVarChar, db::adParamOutput, 250, rt::Value());
  cmd.addParameter(QStringLiteral("@Corto"), db::adVarChar, db::adParamOutput, 4, rt::Value());
  // Starts with a text, to show both that it is not passed in and that the procedure's null
  // replaces it.
  cmd.addParameter(QStringLiteral("@Nada"), db::adVarChar, db::adParamOutput, 10, rt::Value(QStringLiteral("antes")));
  cmd.addParameter(QStringLiteral("@Ida"), db::adVarChar, db::adParamInputOutput, 10, rt::Value(QStringLiteral("ida")));
  auto rs = cmd.Execute();
  // The procedure produced no rows, so the recordset comes back closed and only the parameters
  // carry results.
  EXPECT_EQ(rs->State(), db::adStateClosed);
  ASSERT_EQ(recibidos.size(), 5);
  EXPECT_EQ(str(rt::toText(recibidos[0])), "K1");
  EXPECT_TRUE(recibidos[3].isNull());  // an output's value does not travel in
  EXPECT_EQ(str(rt::toText(recibidos[4])), "ida");
  EXPECT_EQ(str(rt::toText(cmd.Parameters[0].Value)), "K1");
  EXPECT_EQ(str(rt::toText(cmd.Parameters[1].Value)), "servidor.ejemplo");
  // Ten characters into a size of 4 leave the first four, with no error raised.
  EXPECT_EQ(str(rt::toText(cmd.Parameters[2].Value)), "0123");
  EXPECT_TRUE(cmd.Parameters[3].Value.isNull());
  EXPECT_EQ(str(rt::toText(cmd.Parameters[4].Value)), "ida+");

  // A failing call leaves the outputs as they were.
  db::Command roto = cmd;
  roto.CommandText = QStringLiteral("sp_NoHay");
  // A text unlike the one the first call left, so an output that was cleared or rewritten would
  // show.
  roto.Parameters[1].Value = rt::Value(QStringLiteral("previo"));
  EXPECT_EQ(errorDe([&] { roto.Execute(); }), db::err::kSyntax);
  EXPECT_EQ(str(rt::toText(roto.Parameters[1].Value)), "previo");
}

// What a server engine is sent: the call escape with every value bound.
class EngineGrabado : public db::Engine {
 public:
  QString name() const override { return QStringLiteral("Grabado"); }
  bool open(const db::ConnectOptions&, db::Errors&) override { return true; }
  void close() override {}
  bool isOpen() const override { return true; }
  bool isAlive() override { return true; }
  // Keeps nothing, so the recorded texts come from executeBound alone.
  bool execute(const QString&, db::ExecResult&, db::Errors&) override { return true; }
  int transactionCount() override { return 0; }
  bool setDefaultDatabase(const QString&, db::Errors&) override { return true; }
  void setCommandTimeout(int) override {}
  void setIsolationLevel(int) override {}
  bool tables(QStringList&, db::Errors&) override { return true; }
  bool columns(const QString&, QList<db::SchemaColumn>&, db::Errors&) override { return true; }
  QStringList primaryKey(const QString&, db::Errors&) override { return {}; }
  QString rowIdColumn() const override { return QString(); }
  bool executeBound(const QString& text, const QList<rt::Value>& parameters, db::ExecResult&,
                    db::Errors&) override {
    // Texts accumulate over the calls, while the values kept are those of the last call only.
    textos << text;
    valores = parameters;
    return true;
  }
  QStringList textos;
  QList<rt::Value> valores;
};

// callProcedure is inherited from db::Engine and ends in the recorder's executeBound. It writes
// one question mark per value, and drops the parentheses when there are none.
TEST(Command, ServerEnginesGetTheCallEscape) {
  EngineGrabado e;
  db::ExecResult r;
  db::Errors errors;
  EXPECT_TRUE(e.callProcedure(QStringLiteral("sp1_getCfg"), {rt::Value(QStringLiteral("Clave'1"))}, r, errors));
  EXPECT_TRUE(e.callProcedure(QStringLiteral("dbo.sp_Dos"), {rt::Value(1), rt::Value(2)}, r, errors));
  EXPECT_TRUE(e.callProcedure(QStringLiteral("sp_Nada"), {}, r, errors));
  // The first call's value, with its quote, appears nowhere in the text.
  EXPECT_EQ(str(e.textos.join(QStringLiteral(" | "))), "{call sp1_getCfg(?)} | {call dbo.sp_Dos(?, ?)} | {call sp_Nada}");
  EXPECT_TRUE(errors.isEmpty());

  // Only a procedure's name goes into the text.
  EXPECT_FALSE(e.callProcedure(QStringLiteral("sp1_getCfg(?)}; DROP TABLE x; {call y"), {}, r, errors));
  EXPECT_EQ(errors.Count(), 1);
  // Still three texts: the bad name was refused before anything reached the engine.
  EXPECT_EQ(e.textos.size(), 3);
}

// An engine that cannot bring outputs back refuses a call with them instead of leaving them empty;
// a call without outputs goes as before.
TEST(Command, EnginesWithoutOutputsRefuseThem) {
  EngineGrabado e;
  db::ExecResult r;
  db::Errors errors;
  // The flags after the value mark its direction: true, false for an input and false, true for an
  // output. The last number is the size.
  QList<db::ProcedureArgument> sinSalidas{{rt::Value(QStringLiteral("K1")), true, false, 250}};
  EXPECT_TRUE(e.callProcedureWithOutputs(QStringLiteral("sp_Cuenta"), sinSalidas, r, errors));
  EXPECT_EQ(str(e.textos.join(QStringLiteral(" | "))), "{call sp_Cuenta(?)}");
  QList<db::ProcedureArgument> conSalida{{rt::Value(QStringLiteral("K1")), true, false, 250}, {rt::Value(), false, true, 250}};
  EXPECT_FALSE(e.callProcedureWithOutputs(QStringLiteral("sp_Cuenta"), conSalida, r, errors));
  ASSERT_EQ(errors.Count(), 1);
  EXPECT_EQ(errors.first().number, db::err::kNotSupported);
  // One output is enough to refuse the whole call: only the first call's text was recorded.
  EXPECT_EQ(e.textos.size(), 1);
}

}  // namespace
}  // namespace command_test
