// The sending account: which source wins field by field (a table over the pure choice), the
// operator's row and the settings read from the database with their passwords encrypted or as
// stored before, and the installation's default account.
#include "EnvioFixture.h"
#include "data/Secrets.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "sending/CuentaCorreo.h"

#include <QHash>
#include <gtest/gtest.h>

namespace cuentacorreo_test {
using namespace enviotest;
using namespace sending;

namespace {

// The key asked for is put in lower case, so the tables handed in here need lower-case keys. A key
// that is absent answers one space, not an empty text, so the choice under test has to take a
// blank as no value. The table is captured by copy and lives as long as the reader.
LectorCfg ajustes(QHash<QString, QString> valores) {
  return [valores](const QString& clave) { return valores.value(clave.toLower(), QStringLiteral(" ")); };
}

// The server's name carries spaces on both sides, and the expected account has it without them: a
// value taken from the settings is trimmed.
const QHash<QString, QString> kAjustes{{QStringLiteral("email_server"), QStringLiteral(" Gmail ")},
                                       {QStringLiteral("email_usuario"), QStringLiteral("cfg@x.ar")},
                                       {QStringLiteral("email_password"), QStringLiteral("clave-cfg")},
                                       {QStringLiteral("email_otroserver"), QStringLiteral("smtp.cfg")},
                                       {QStringLiteral("email_de"), QStringLiteral("de-cfg@x.ar")}};
// The fields go in the order user, host, password, which is not the order of CuentaMail.
const CuentaDefecto kDefecto{QStringLiteral("def@x.ar"), QStringLiteral("smtp.def"), QStringLiteral("clave-def")};

// Each row gives the operator's columns and the settings, and states the whole account expected.
// The default account is the same for all of them.
TEST(EligeCuentaMail, CadaCampoDeSuFuente) {
  struct Caso {
    const char* nombre;
    // No value means that the operator has no row at all. That is a different input from a row
    // with null or blank columns, yet all three must end in the settings' account.
    std::optional<ColumnasUsuarioMail> fila;
    QHash<QString, QString> cfg;
    CuentaMail esperada;
  };
  const ColumnasUsuarioMail vacia{};
  const ColumnasUsuarioMail blancos{QStringLiteral("  "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                    QStringLiteral(" ")};
  // Only the login is filled, so the result mixes sources: the user from the row, and the server,
  // password, host and sender from the settings.
  const ColumnasUsuarioMail soloLogin{QString(), QStringLiteral("op@x.ar"), QString(), QString(), QString()};
  // The trailing space in the server's name is kept in the result. Columns of the operator's row
  // are used as read, unlike the trimmed settings.
  const ColumnasUsuarioMail completa{QStringLiteral("Hotmail "), QStringLiteral("op@x.ar"), QStringLiteral("clave-op"),
                                     QStringLiteral("smtp.op"), QStringLiteral("de-op@x.ar")};
  const CuentaMail deAjustes{QStringLiteral("Gmail"), QStringLiteral("cfg@x.ar"), QStringLiteral("clave-cfg"),
                             QStringLiteral("smtp.cfg"), QStringLiteral("de-cfg@x.ar")};
  // The last two rows have no login in either source. Server, user, password and host then change
  // together to the default account, with the server set to Otro, even where the row or the
  // settings had a server, password or host of their own. The sender is still chosen by itself:
  // the operator's if there is one, else the settings'.
  const Caso casos[] = {
      {"sin fila", std::nullopt, kAjustes, deAjustes},
      {"columnas nulas", vacia, kAjustes, deAjustes},
      {"columnas en blanco", blancos, kAjustes, deAjustes},
      {"solo el login", soloLogin, kAjustes,
       {QStringLiteral("Gmail"), QStringLiteral("op@x.ar"), QStringLiteral("clave-cfg"), QStringLiteral("smtp.cfg"),
        QStringLiteral("de-cfg@x.ar")}},
      {"fila completa, tal como se leyó", completa, kAjustes,
       {QStringLiteral("Hotmail "), QStringLiteral("op@x.ar"), QStringLiteral("clave-op"), QStringLiteral("smtp.op"),
        QStringLiteral("de-op@x.ar")}},
      {"sin login en ningún lado: la cuenta por defecto, remitente de los ajustes",
       ColumnasUsuarioMail{QStringLiteral("Gmail"), QString(), QStringLiteral("p"), QStringLiteral("h"), QString()},
       {{QStringLiteral("email_server"), QStringLiteral("Gmail")},
        {QStringLiteral("email_password"), QStringLiteral("x")},
        {QStringLiteral("email_de"), QStringLiteral("de-cfg@x.ar")}},
       {QStringLiteral("Otro"), QStringLiteral("def@x.ar"), QStringLiteral("clave-def"), QStringLiteral("smtp.def"),
        QStringLiteral("de-cfg@x.ar")}},
      {"sin login, remitente del operador",
       ColumnasUsuarioMail{QString(), QString(), QString(), QString(), QStringLiteral("de-op@x.ar")},
       {},
       {QStringLiteral("Otro"), QStringLiteral("def@x.ar"), QStringLiteral("clave-def"), QStringLiteral("smtp.def"),
        QStringLiteral("de-op@x.ar")}},
  };
  for (const Caso& c : casos) {
    // The fields are compared one by one, each with the row's name, so a failure tells which field
    // took the wrong source.
    const CuentaMail r = EligeCuentaMail(c.fila, ajustes(c.cfg), kDefecto);
    EXPECT_EQ(r.MailServidor, c.esperada.MailServidor) << c.nombre;
    EXPECT_EQ(r.MailUsuario, c.esperada.MailUsuario) << c.nombre;
    EXPECT_EQ(r.MailPassword, c.esperada.MailPassword) << c.nombre;
    EXPECT_EQ(r.MailOtroServidor, c.esperada.MailOtroServidor) << c.nombre;
    EXPECT_EQ(r.MailDe, c.esperada.MailDe) << c.nombre;
  }
}

// The values are placed between quotes without escaping, so a caller must double an apostrophe
// itself.
QString usuario(const QString& nombre, const QString& login, const QString& clave) {
  return QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, email_usuario, email_Password) VALUES ('%1', 'KQ000PR', "
                        "0, '%2', '%3')\n")
      .arg(nombre, login, clave);
}

// A password may be stored encrypted or in plain text, and the account must come out the same. The
// apostrophe inside it shows that the round trip leaves such characters alone.
TEST(CargaCuenta, LaClaveDelOperadorCifradaOGuardadaAntesSeLeeIgual) {
  for (const bool cifrada : {true, false}) {
    // Encryption gets the real password, with one apostrophe. The plain form has it doubled only
    // because it goes straight into the SQL text, so the column too ends up with one.
    const QString guardada =
        cifrada ? data::secretos::Cifra(QStringLiteral("email_Password"), QStringLiteral("s3cr'eta")) : QStringLiteral("s3cr''eta");
    // The logged-in name has spaces and lower case while the row says ANA; the row must be found
    // all the same.
    Sesion s(usuario(QStringLiteral("ANA"), QStringLiteral("ana@x.ar"), guardada), false, QStringLiteral(" ana "));
    const CuentaMail c = CargaCuenta();
    EXPECT_EQ(c.MailUsuario, QStringLiteral("ana@x.ar"));
    EXPECT_EQ(c.MailPassword, QStringLiteral("s3cr'eta")) << cifrada;
  }
}

TEST(CargaCuenta, LaClaveDeLosAjustesSeGuardaCifradaYLaAnteriorSeLeeIgual) {
  // No operator row is added here, so the login and password come from the settings.
  Sesion s(cfg(QStringLiteral("email_usuario"), QStringLiteral("cfg@x.ar")) +
           cfg(QStringLiteral("email_password"), QStringLiteral("plana")));
  // A password written as plain text is read back as it stands; the encrypted one below takes the
  // same path.
  EXPECT_EQ(CargaCuenta().MailPassword, QStringLiteral("plana"));
  ASSERT_TRUE(data::GrabaCfg(QStringLiteral("email_password"), rt::Value(QStringLiteral("nueva"))));
  // This reads the raw column, to see what was stored and not what the settings reader makes of
  // it.
  const QString guardada = s.columna(QStringLiteral("EMAIL_PASSWORD"), QStringLiteral("Valor")).textValue();
  EXPECT_TRUE(data::secretos::EstaCifrado(guardada)) << guardada.toStdString();
  EXPECT_FALSE(guardada.contains(QStringLiteral("nueva")));
  EXPECT_EQ(CargaCuenta().MailPassword, QStringLiteral("nueva"));
}

TEST(CargaCuenta, SinLoginLaCuentaPorDefectoDeLaInstalacion) {
  // Only the sender is set. With no login in the session, the user, host and password have to come
  // from the installation's three keys.
  Sesion s(cfg(QStringLiteral("eMail_De"), QStringLiteral("ventas@x.ar")));
  ASSERT_TRUE(data::GrabaConfiguracionInstalacion(QStringLiteral("MailUsuarioDefecto"), QStringLiteral("envios@inst.ar")));
  ASSERT_TRUE(data::GrabaConfiguracionInstalacion(QStringLiteral("MailServidorDefecto"), QStringLiteral("smtp.inst.ar")));
  ASSERT_TRUE(data::GrabaConfiguracionInstalacion(QStringLiteral("MailClaveDefecto"), QStringLiteral("clave-inst")));
  const CuentaMail c = CargaCuenta();
  // The account has been read already, so the keys are emptied before the checks and a failed
  // check cannot leave them set for later tests.
  for (const char* clave : {"MailUsuarioDefecto", "MailServidorDefecto", "MailClaveDefecto"})
    data::GrabaConfiguracionInstalacion(QLatin1String(clave), QString());
  EXPECT_EQ(c.MailServidor, QStringLiteral("Otro"));
  EXPECT_EQ(c.MailUsuario, QStringLiteral("envios@inst.ar"));
  EXPECT_EQ(c.MailOtroServidor, QStringLiteral("smtp.inst.ar"));
  EXPECT_EQ(c.MailPassword, QStringLiteral("clave-inst"));
  EXPECT_EQ(c.MailDe, QStringLiteral("ventas@x.ar"));
  // The default password's key has to count as a secret one.
  EXPECT_TRUE(data::EsClaveConfiguracionSecreta(QStringLiteral("MailClaveDefecto")));
}

TEST(ModoPrueba, EnCualquierLetra) {
  EXPECT_TRUE(EsModoPrueba(QStringLiteral("EMAIL_PRUEBA")));
  EXPECT_TRUE(EsModoPrueba(QStringLiteral("email_prueba")));
  // The whole text must match: a longer word that starts the same way is not test mode, and
  // neither is an empty text.
  EXPECT_FALSE(EsModoPrueba(QStringLiteral("Email_Prueba2")));
  EXPECT_FALSE(EsModoPrueba(QString()));
}

}  // namespace
}  // namespace cuentacorreo_test
