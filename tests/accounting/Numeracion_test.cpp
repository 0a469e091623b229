#include "AstFixture.h"
#include "accounting/EstadoAst.h"
#include "accounting/ast.h"
#include "common/Scripts.h"
#include "platform/db/SchemaLoader.h"
#include "support/ScriptedDialogs.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace numeracion_test {
namespace {

using asttest::config;
using asttest::serie;
using asttest::SesionAst;
using testsupport::ScriptedDialogs;

const QString kSeries =
    serie("FC", 1, {{"LETRAS", "'AB'"}, {"SISTEMA", "'VENTAS'"}, {"A_SUC_DEFAULT", "3"}, {"A_ULTIMO_NRO", "125"},
                    {"A_NRO_DESDE", "1"}, {"A_NRO_HASTA", "99999999"}}) +
    serie("TK", 1, {{"LETRAS", "'B'"}, {"SISTEMA", "'Ventas'"}, {"B_SUC_DEFAULT", "3"}, {"B_ULTIMO_NRO", "40"},
                    {"B_NRO_DESDE", "1"}, {"B_NRO_HASTA", "99999999"}}) +
    serie("CI", 1, {{"LETRAS", "'X'"}, {"SISTEMA", "'Contable'"}, {"X_SUC_DEFAULT", "3"}, {"X_ULTIMO_NRO", "7"},
                    {"X_NRO_DESDE", "1"}, {"X_NRO_HASTA", "1000"}});

rt::Value contador(SesionAst& s, const char* tc, const char* columna) {
  const rt::Value v = s.valor(QStringLiteral("SELECT %1 AS C FROM V_TA_CPTE WHERE CODIGO = '%2'").arg(QLatin1String(columna), QLatin1String(tc)),
                 "C");
  return v.isNumeric() ? rt::Value(int64_t(rt::toLong(v))) : v;  // whatever integer kind the engine gives
}

struct Registro {
  QString tc;
  QString letra;
  QString script;
};

Registro registra(const QString& tc, const QString& sistema, const QString& suc, const QString& nro, const QString& letra,
                  bool script, bool siempre = false, bool soloControl = false) {
  Registro r{tc, letra, QString()};
  accounting::ActualizaNumeroComprobante(r.tc, sistema, suc, nro, r.letra, script, r.script, siempre, soloControl);
  return r;
}

// ---- Recording a used number ----

TEST(ActualizaNumeroComprobante, ModoDirectoNuncaVuelveAtras) {
  SesionAst s(kSeries);
  ScriptedDialogs dialogs;
  Registro r = registra(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("0003"), QStringLiteral("126"),
                        QStringLiteral("A"), false);
  EXPECT_EQ(contador(s, "FC", "A_ULTIMO_NRO"), rt::Value(int64_t(126)));
  EXPECT_EQ(r.script, QString());
  const QString cuando = rt::toText(contador(s, "FC", "FechaHora_Modificacion"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d$")).match(cuando).hasMatch()) << cuando.toStdString();
  s.db.execute(QStringLiteral("UPDATE V_TA_CPTE SET FechaHora_Modificacion = 'antes' WHERE CODIGO = 'FC'"));
  registra(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("0003"), QStringLiteral("120"), QStringLiteral("A"), false);
  EXPECT_EQ(contador(s, "FC", "A_ULTIMO_NRO"), rt::Value(int64_t(126)));
  EXPECT_EQ(contador(s, "FC", "FechaHora_Modificacion"), rt::Value("antes")) << "the row is left as it was";
  registra(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("0004"), QStringLiteral("900"), QStringLiteral("A"), false);
  EXPECT_EQ(contador(s, "FC", "A_ULTIMO_NRO"), rt::Value(int64_t(126))) << "another point of sale records nothing";
  EXPECT_TRUE(dialogs.asked().empty());
}

TEST(ActualizaNumeroComprobante, TipoQueCompartelaSerie) {
  SesionAst s(kSeries + config(QStringLiteral("NUM_FC"), QStringLiteral("TK")));
  ScriptedDialogs dialogs;
  Registro r = registra(QStringLiteral("FC"), QStringLiteral("Ventas"), QStringLiteral("0003"), QStringLiteral("41"),
                        QStringLiteral("B"), true, true);
  EXPECT_EQ(r.tc, QStringLiteral("FC")) << "the caller keeps its type";
  EXPECT_TRUE(r.script.contains(QLatin1String("UPDATE V_TA_CPTE SET B_ULTIMO_NRO = 41 WHERE CODIGO = 'TK  '")))
      << r.script.toStdString();
  EXPECT_TRUE(r.script.contains(QLatin1String("VALUES ('TK  ', '0003', '00000040', 'B')"))) << r.script.toStdString();
  registra(QStringLiteral("FC"), QStringLiteral("Ventas"), QStringLiteral("0003"), QStringLiteral("41"), QStringLiteral("B"), false);
  EXPECT_EQ(contador(s, "TK", "B_ULTIMO_NRO"), rt::Value(int64_t(41)));
  EXPECT_EQ(contador(s, "FC", "B_ULTIMO_NRO"), rt::Value::null());
}

TEST(ActualizaNumeroComprobante, GuionExacto) {
  SesionAst s(kSeries);
  ScriptedDialogs dialogs;
  const QString update = QStringLiteral(
      "UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 126 WHERE CODIGO = 'FC  ' AND TALONARIO = 1 AND (A_ULTIMO_NRO IS NULL OR "
      "A_ULTIMO_NRO < 126)");
  const QString control =
      QStringLiteral("\r\nINSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('FC  ', '0003', '00000125', 'A')\r\n");
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* sistema;
    const char* numero;
    const char* letra;
    bool siempre, soloControl;
    QString esperado;
  } casos[] = {
      {"always-record", "FC", "VENTAS", "126", "A", true, false, update + control},
      {"Ventas without always-record: the update alone", "FC", "VENTAS", "126", "A", false, false, update},
      {"control row only", "FC", "VENTAS", "126", "A", true, true, control},
      {"control row only, not recorded", "FC", "VENTAS", "126", "A", false, true, QString()},
      {"older number: the control row alone", "FC", "VENTAS", "100", "A", true, false,
       QStringLiteral("\r\nINSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('FC  ', '0003', '00000099', 'A')\r\n")},
      {"accounting series records its control row", "CI", "Contable", "8", "", false, false,
       QStringLiteral("UPDATE V_TA_CPTE SET X_ULTIMO_NRO = 8 WHERE CODIGO = 'CI  ' AND TALONARIO = 1 AND (X_ULTIMO_NRO IS NULL "
                      "OR X_ULTIMO_NRO < 8)\r\nINSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('CI  ', "
                      "'0003', '00000007', 'X')\r\n")},
  };
  for (const Caso& c : casos) {
    const Registro r = registra(QString::fromLatin1(c.tc), QString::fromLatin1(c.sistema), QStringLiteral("3"),
                                QString::fromLatin1(c.numero), QString::fromLatin1(c.letra), true, c.siempre, c.soloControl);
    EXPECT_EQ(r.script, c.esperado) << c.nombre;
  }
  EXPECT_EQ(contador(s, "FC", "A_ULTIMO_NRO"), rt::Value(int64_t(125))) << "script mode changes nothing";
  const Registro x = registra(QStringLiteral("CI"), QStringLiteral("Contable"), QStringLiteral("3"), QStringLiteral("8"),
                              QString(), true);
  EXPECT_EQ(x.letra, QStringLiteral("X")) << "an empty letter is X in the caller's variable";
}

TEST(ActualizaNumeroComprobante, ElLoteDeLaGrabacionDecide) {
  SesionAst s(kSeries);
  ScriptedDialogs dialogs;
  const QString voucher = QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('FC', '000300000125A')");
  // A batch that fails leaves the counter and the control table alone.
  dialogs.expectMsgBox().title(QString::fromLatin1(common::kTituloAvisoOperador));
  Registro r = registra(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("0003"), QStringLiteral("126"),
                        QStringLiteral("A"), true, true);
  bool error = false;
  long nativo = 0;
  common::GActualizarDatoScript({voucher, r.script, QStringLiteral("INSERT INTO NO_EXISTE VALUES (1)")}, error, nativo);
  EXPECT_TRUE(error);
  EXPECT_EQ(contador(s, "FC", "A_ULTIMO_NRO"), rt::Value(int64_t(125)));
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_CTROL_CPTE")), 0);
  // The same batch committed moves both.
  common::GActualizarDatoScript({voucher, r.script}, error, nativo);
  EXPECT_FALSE(error);
  EXPECT_EQ(contador(s, "FC", "A_ULTIMO_NRO"), rt::Value(int64_t(126)));
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_CTROL_CPTE WHERE NUMERO = '00000125'")), 1);
}

TEST(ActualizaNumeroComprobante, UnGuionViejoNoBajaElContador) {
  SesionAst s(kSeries);
  ScriptedDialogs dialogs;
  // Both workstations built their scripts when the counter stood at 125.
  const Registro lento = registra(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("0003"),
                                  QStringLiteral("126"), QStringLiteral("A"), true);
  const Registro rapido = registra(QStringLiteral("FC"), QStringLiteral("VENTAS"), QStringLiteral("0003"),
                                   QStringLiteral("130"), QStringLiteral("A"), true);
  auto otra = s.db.openAnother();
  otra->Execute(QStringLiteral("BEGIN TRANSACTION"));
  otra->Execute(rapido.script);
  otra->Execute(QStringLiteral("COMMIT TRANSACTION"));
  bool error = false;
  long nativo = 0;
  common::GActualizarDatoScript({lento.script}, error, nativo);
  EXPECT_FALSE(error);
  EXPECT_EQ(contador(s, "FC", "A_ULTIMO_NRO"), rt::Value(int64_t(130)));
}

TEST(ActualizaNumeroComprobante, TablaDeComprobantesDeLaFamilia) {
  SesionAst s(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Externo) VALUES ('RC', 9, 'SI')\n"
                             "INSERT INTO TA_Comprobantes (CODIGO, SISTEMA, TALONARIO, A_SUC_DEFAULT, A_ULTIMO_NRO) "
                             "VALUES ('RC', 'COMPRAS', 1, 2, 50)\n"));
  ScriptedDialogs dialogs;
  accounting::estadoAst().TalonarioActual = 1;
  Registro r = registra(QStringLiteral("RC"), QStringLiteral(" COMPRAS "), QStringLiteral("2"), QStringLiteral("60"),
                        QStringLiteral("A"), true, false, true);
  EXPECT_EQ(r.script, QStringLiteral("UPDATE TA_Comprobantes SET A_ULTIMO_NRO = 60 WHERE CODIGO = 'RC  ' AND SISTEMA = "
                                     "'COMPRAS' AND TALONARIO = 1 AND (A_ULTIMO_NRO IS NULL OR A_ULTIMO_NRO < 60)"));
  registra(QStringLiteral("RC"), QStringLiteral("COMPRAS"), QStringLiteral("2"), QStringLiteral("40"), QStringLiteral("A"), false);
  EXPECT_EQ(rt::toLong(s.valor(QStringLiteral("SELECT A_ULTIMO_NRO FROM TA_Comprobantes"), "A_ULTIMO_NRO")), 50)
      << "never back, in this table too";
  registra(QStringLiteral("RC"), QStringLiteral("COMPRAS"), QStringLiteral("2"), QStringLiteral("61"), QStringLiteral("A"), false);
  EXPECT_EQ(rt::toLong(s.valor(QStringLiteral("SELECT A_ULTIMO_NRO FROM TA_Comprobantes"), "A_ULTIMO_NRO")), 61);
  // Series in neither table: an external type empties the script.
  accounting::estadoAst().TalonarioActual = 4;
  r.script = QStringLiteral("previo");
  accounting::ActualizaNumeroComprobante(r.tc, QStringLiteral("COMPRAS"), QStringLiteral("2"), QStringLiteral("61"), r.letra,
                                         true, r.script, false, false);
  EXPECT_EQ(r.script, QString());
}

TEST(ActualizaNumeroComprobante, TipoDesconocido) {
  SesionAst s;
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox()
      .prompt(QStringLiteral("Error en grabación del Comprobante, no se ha encontrado el comprobante configurado"))
      .style(ui::vbCritical)
      .title(QStringLiteral("ATENCION"));
  const Registro r = registra(QStringLiteral("Q'Z"), QStringLiteral("VENTAS"), QStringLiteral("1"), QStringLiteral("2"),
                              QStringLiteral("A"), true, true);
  EXPECT_EQ(r.script, QString());
  EXPECT_EQ(r.tc, QStringLiteral("Q'Z"));
}

// ---- The next free number ----

struct Propuesta {
  QString sucursal, numero, letra;
  bool modifica = false;
};

Propuesta propone(const QString& tc, bool verifica = true, const QString& letra = QStringLiteral("X")) {
  Propuesta p;
  p.letra = letra;
  accounting::Obtener_Nro_Comprobante(tc, p.sucursal, p.numero, p.letra, p.modifica, verifica, QString(), QString(), false);
  return p;
}

QString unaSerie(const char* tc, const char* letra, int ultimo) {
  return serie(QString::fromLatin1(tc), 1,
               {{"LETRAS", QStringLiteral("'%1'").arg(QLatin1String(letra))},
                {QStringLiteral("%1_SUC_DEFAULT").arg(QLatin1String(letra)), "1"},
                {QStringLiteral("%1_ULTIMO_NRO").arg(QLatin1String(letra)), QString::number(ultimo)},
                {QStringLiteral("%1_NRO_HASTA").arg(QLatin1String(letra)), "999999999"}});
}

TEST(ObtenerNroComprobante, DondeSeBuscaElNumeroTomado) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* letra;
    int ultimo;
    QString filas;
    const char* esperado;
  } casos[] = {
      {"trip taken: after the highest trip", "VJ", "X", 5,
       "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('VJ', '000100000005X')\n"
       "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('VJ', '000100000009X')\n"
       "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('VJ', '000200000050X')\n",
       "00000010"},
      {"trip free: stays", "VJ", "X", 5, "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('VJ', '000100000009X')\n",
       "00000005"},
      {"stock adjustment taken", "AJP", "X", 3,
       "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('AJP', '000100000003X')\n"
       "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE) VALUES ('AJP', '000100000004X')\n",
       "00000005"},
      {"invoice with entry lines", "FC", "A", 7,
       asttest::asiento("FC", "0001", "00000007", "A", 3, 1) + asttest::asiento("FC", "0001", "00000012", "A", 3, 2),
       "00000013"},
      {"lower case type", "fc", "A", 7, asttest::asiento("FC", "0001", "00000007", "A", 3, 1), "00000008"},
      {"receipt: after the stored receipt", "CBFP", "X", 20,
       asttest::asiento("CBFP", "0001", "00000020", "X", 3, 1) +
           "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('CBFP', '000100000021X')\n",
       "00000022"},
      {"receipt: the entry number is past the stored one", "CBFP", "X", 20,
       asttest::asiento("CBFP", "0001", "00000020", "X", 3, 1) +
           "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('CBFP', '000100000019X')\n",
       "00000021"},
      {"purchase order: below 99999999", "OC", "X", 42,
       "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA) VALUES ('OC', '000100000042X', '0001', "
       "'00000042', 'X')\n"
       "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA) VALUES ('OC', '000199999999X', '0001', "
       "'99999999', 'X')\n",
       "00000043"},
      {"invoice without entry lines stays", "FC", "A", 7, QString(), "00000007"},
  };
  for (const Caso& c : casos) {
    SesionAst s(unaSerie(c.tc, c.letra, c.ultimo) + c.filas);
    ScriptedDialogs dialogs;
    const Propuesta p = propone(QString::fromLatin1(c.tc), true, QString::fromLatin1(c.letra));
    EXPECT_EQ(p.sucursal, QStringLiteral("0001")) << c.nombre;
    EXPECT_EQ(p.numero, QString::fromLatin1(c.esperado)) << c.nombre;
  }
}

TEST(ObtenerNroComprobante, SinVerificarYTipoVacio) {
  SesionAst s(unaSerie("FC", "A", 7) + asttest::asiento("FC", "0001", "00000007", "A", 3, 1));
  ScriptedDialogs dialogs;
  EXPECT_EQ(propone(QStringLiteral("FC"), false, QStringLiteral("A")).numero, QStringLiteral("00000007"));
  s.guion->enviados.clear();
  Propuesta p;
  p.numero = QStringLiteral("igual");
  accounting::Obtener_Nro_Comprobante(QString(), p.sucursal, p.numero, p.letra, p.modifica, true, QString(), QString(), false);
  EXPECT_EQ(p.numero, QStringLiteral("igual"));
  EXPECT_TRUE(s.guion->enviados.isEmpty());
}

TEST(ObtenerNroComprobante, NumeroSinAsientoLiberaSuControl) {
  SesionAst s(unaSerie("CMV", "X", 9) +
              "INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('CMV', '0001', '00000009', 'X')\n"
              "INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('CMV', '0001', '00000008', 'X')\n"
              "INSERT INTO V_MV_CTROL_CPTE (TC, SUCURSAL, NUMERO, LETRA) VALUES ('FC', '0001', '00000009', 'X')\n");
  ScriptedDialogs dialogs;
  EXPECT_EQ(propone(QStringLiteral("CMV")).numero, QStringLiteral("00000009"));
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_CTROL_CPTE")), 2);
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_CTROL_CPTE WHERE TC = 'CMV' AND NUMERO = '00000009'")), 0);
}

TEST(ObtenerNroComprobante, MasAllaDe99999999SeRechaza) {
  SesionAst s(unaSerie("FC", "A", 7) + asttest::asiento("FC", "0001", "00000007", "A", 3, 1) +
              asttest::asiento("FC", "0001", "99999999", "A", 3, 2));
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().prompt(QStringLiteral("Ha ocurrido el Siguiente Error (6) El número de comprobante supera 99999999"))
      .answer(ui::vbAbort);
  const Propuesta p = propone(QStringLiteral("FC"), true, QStringLiteral("A"));
  EXPECT_EQ(p.numero, QStringLiteral("00000007")) << "the number stays as it stood";
}

TEST(ExisteComprobante, ConYSinRecordset) {
  SesionAst s(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE) VALUES ('RM', '000100000003X')\n"));
  ScriptedDialogs dialogs;
  EXPECT_TRUE(accounting::ExisteComprobante(QStringLiteral("RM"), QStringLiteral("000100000003X")));
  EXPECT_FALSE(accounting::ExisteComprobante(QStringLiteral("RM"), QStringLiteral("000100000004X")));
  db::Recordset rs;
  ASSERT_TRUE(accounting::ExisteComprobante(QStringLiteral("RM"), QStringLiteral("000100000003X"), &rs));
  EXPECT_EQ(rs.value(QStringLiteral("IDCOMPROBANTE")), rt::Value("000100000003X"));
  EXPECT_FALSE(accounting::ExisteComprobante(QStringLiteral("R'M"), QStringLiteral("000100000003X"), &rs)) << "reopened";
}

// ---- On the demo database ----

TEST(NumeracionDemo, FacturaPropuestaRegistradaYSiguiente) {
  SesionAst s;
  db::SchemaLoader::applyDemo(s.db.connection(), db::SchemaLoader::sourceDemoFolder());
  ScriptedDialogs dialogs;
  Propuesta p = propone(QStringLiteral("FC"), true, QStringLiteral("*A"));
  EXPECT_EQ(p.sucursal + QLatin1Char('-') + p.numero + p.letra, QStringLiteral("0001-00000001A"));
  QString tc = QStringLiteral("FC"), letra = p.letra, script;
  accounting::ActualizaNumeroComprobante(tc, QStringLiteral("VENTAS"), p.sucursal, QStringLiteral("00000002"), letra, false,
                                         script, false, false);
  p = propone(QStringLiteral("FC"), true, QStringLiteral("*A"));
  EXPECT_EQ(p.sucursal + QLatin1Char('-') + p.numero + p.letra, QStringLiteral("0001-00000002A"));
}

}  // namespace
}  // namespace numeracion_test
