// The taxpayer register's lookup: the VAT condition and province mappings, and the road against
// the simulator (login, query, the ticket kept and reused, the failures and the missing files).
#include "customers/ModCuitAFIP.h"

#include "customers/CustomersFixture.h"
#include "platform/runtime/Paths.h"
#include "support/TestEnvironment.h"
#include "support/ws_sim/SimuladorWS.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace padron_test {
using namespace customerstest;
using testsupport::wssim::SimuladorWS;

// The first value settles the case when it is AC, S or EX, whatever the second says. With N or NI
// the second decides: N or NI gives 2, S or nothing gives 5. An empty or unknown first value ends
// in 1, and small letters count the same as capitals.
TEST(ModCuitAFIP, CondicionDeIva) {
  const struct {
    const char* iva;
    const char* mono;
    const char* codigo;
  } casos[] = {{"ac", "", "1"}, {"S", "S", "1"}, {"NI", "S", "5"}, {"N", "NI", "2"}, {"ni", "n", "2"},
               {"NI", "", "5"}, {"EX", "S", "4"}, {"", "", "1"},   {"XX", "N", "1"}};
  for (const auto& c : casos)
    EXPECT_EQ(customers::CondicionIvaPadron(QLatin1String(c.iva), QLatin1String(c.mono)), QLatin1String(c.codigo))
        << c.iva << "/" << c.mono;
}

// The answer is the code as the table stores it, without padding: '  04' gives 04, not 4. The
// register's numbers differ from the table's, so 6 becomes 9 and 7 becomes 12, and a province
// whose code has no row gives an empty text.
TEST(ModCuitAFIP, CodigoDeProvincia) {
  const struct {
    const char* estados;  // TA_ESTADOS codes, "|" apart
    const char* prov;
    const char* codigo;
  } casos[] = {
      {"   4", "Cordoba", "4"},      {"  04", "Córdoba", "04"},  {"   1", "Cordoba", ""},   {"   9", "15", ""},
      {"   9", "6", "9"},            {"  12", "7", "12"},        {"   4", "CÓRDOBA", "4"},  {"   4", "CORDOBA", "4"},
      {"   2", "Entre Rios", "2"},   {"   5", "Rio", ""},         {"   0", "0", "0"},
  };
  for (const auto& c : casos) {
    QString filas;
    // The descriptions are X plus the code and match none of the names, so the answer can come
    // only from the mapping to codes.
    for (const QString& e : QString::fromLatin1(c.estados).split(QLatin1Char('|')))
      filas += QStringLiteral("INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('%1', 'X%1')\n").arg(e);
    settingstest::SesionPrueba s(filas);
    EXPECT_EQ(customers::CodProvincia(QString::fromUtf8(c.prov)), QLatin1String(c.codigo)) << c.prov;
  }
  // By description first, for names longer than three characters; accents count.
  settingstest::SesionPrueba s(QStringLiteral("INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('  77', 'Córdoba')\n"
                                              "INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('  78', 'Ros')\n"
                                              "INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   4', 'Cordoba')\n"));
  // Code 4, which the mapping gives for this name in the table above, is present here too; getting
  // 77 shows that the description is tried before the mapping.
  EXPECT_EQ(customers::CodProvincia(QStringLiteral("Córdoba")), QStringLiteral("77"));
  EXPECT_EQ(customers::CodProvincia(QStringLiteral("Ros")), QString());
}

namespace {

// The simulator, the company's files in the program folder and a session whose settings point
// at the simulator; no ticket of an earlier test.
struct Padron {
  // host() already needs the simulator's port while the session's settings are being built. That
  // works because sim is declared before sesion, and members are built in the order of their
  // declaration.
  explicit Padron(const QString& extra = QString())
      : sim(testsupport::freshFolder(QStringLiteral("ws_sim_padron"))),
        sesion(cfg(QStringLiteral("CuitSistemas"), QStringLiteral("20-12345678-9")) +
               cfg(QStringLiteral("HostLoginPadronAFIP"), host()) + cfg(QStringLiteral("HostPadronAFIP"), host()) + extra) {
    // QFile::copy does not overwrite, so an old file would stay in place and the copy would fail.
    // The last name is the kept ticket's: with it gone, each test begins by logging in.
    for (const char* f : {"Certificado.crt", "CPrivada.key", "afip_ca_info.crt", "20123456789_PADRON_A5.xml"})
      QFile::remove(enPrograma(f));
    QFile::copy(sim.certificadoEmisor(), enPrograma("Certificado.crt"));
    QFile::copy(sim.claveEmisor(), enPrograma("CPrivada.key"));
    QFile::copy(sim.certificadoCA(), enPrograma("afip_ca_info.crt"));
  }
  // The factories outlive the test, so the short time-out set in FallasDelPadron would otherwise
  // reach the tests after it.
  ~Padron() { customers::fijaFabricasPadron({}); }
  static QString enPrograma(const char* n) { return QDir(rt::programFolder()).filePath(QLatin1String(n)); }
  QString host() const { return QStringLiteral("127.0.0.1:") + QString::number(sim.puerto()); }

  struct Resultado {
    QStringList datos;  // name, address, locality, postal code, province, VAT
    bool fallo = false;
    QString texto;
  };
  // Gathers the lookup's eight output arguments into one value, so a test can compare all the data
  // at once, also after a failure.
  Resultado consulta(const QString& cuit) {
    Resultado r;
    QString n, d, l, cp, p, iva;
    customers::consultaPadronContribuyentesAFIP(cuit, n, d, l, cp, p, iva, r.fallo, r.texto);
    r.datos = {n, d, l, cp, p, iva};
    return r;
  }

  SimuladorWS sim;
  Sesion sesion;
};

}  // namespace

TEST(ModCuitAFIP, ElPadronDelSimuladorYElTicketGuardado) {
  Padron t;
  const auto r = t.consulta(QStringLiteral("20-12345678-6"));
  ASSERT_FALSE(r.fallo) << r.texto.toStdString();
  EXPECT_EQ(r.datos, (QStringList{"PEREZ JUAN", "AV COLON 1234", "CORDOBA", "5000", "CORDOBA", "1"}));
  // The CUIT goes without its dashes, on behalf of the company's.
  const auto pedidos = t.sim.diario();
  // A first lookup costs two requests, the login at index 0 and the query at index 1, which is why
  // the bodies are read from the second.
  ASSERT_EQ(pedidos.size(), 2);
  EXPECT_TRUE(pedidos[1].cuerpo.contains("<idPersona>20123456786</idPersona>"));
  EXPECT_TRUE(pedidos[1].cuerpo.contains("<cuitRepresentada>20123456789</cuitRepresentada>"));
  // The ticket stays for the next lookup, readable by its owner only.
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(Padron::enPrograma("20123456789_PADRON_A5.xml")).constData(), &st), 0);
  // The mask drops the file type bits that st_mode also carries; 0600 leaves reading and writing
  // to the owner and nothing to the others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const struct {
    const char* cuit;
    QStringList datos;
  } otros[] = {
      {"30712345671", {"DISTRIBUIDORA DEL PLATA S.R.L.", "TUCUMAN 455 PISO 3", "CIUDAD AUTONOMA BUENOS AIRES", "1049",
                       "CIUDAD AUTONOMA BUENOS AIRES", "1"}},
      {"27333333339", {"GOMEZ MARIA", "SAN MARTIN 77", "ROSARIO", "2000", "SANTA FE", "5"}},
      {"20444444445", {"LOPEZ CARLOS", "MITRE 10", "PARANA", "3100", "ENTRE RIOS", "4"}},
  };
  // These three find the ticket already stored. With the first lookup that makes four queries in
  // the simulator's count and still one login.
  for (const auto& o : otros) {
    const auto x = t.consulta(QLatin1String(o.cuit));
    EXPECT_FALSE(x.fallo) << o.cuit;
    EXPECT_EQ(x.datos, o.datos) << o.cuit;
  }
  EXPECT_EQ(t.sim.cuenta(QStringLiteral("loginCms")), 1);  // one ticket for every lookup
  EXPECT_EQ(t.sim.cuenta(QStringLiteral("getPersona")), 4);
}

TEST(ModCuitAFIP, FallasDelPadron) {
  Padron t;
  // A refusal by the service comes back as the failure flag and its text, with no box announced,
  // and the six outputs stay empty.
  auto r = t.consulta(QStringLiteral("20999999990"));
  EXPECT_TRUE(r.fallo);
  EXPECT_EQ(r.texto, QStringLiteral("No existe persona con ese Id"));
  EXPECT_EQ(r.datos, (QStringList{"", "", "", "", "", ""}));
  r = t.consulta(QStringLiteral("30500010912"));  // only its refusal
  EXPECT_TRUE(r.fallo);
  EXPECT_TRUE(r.texto.contains(QLatin1String("no registra impuestos"))) << r.texto.toStdString();
  // A register that does not answer ends within its time-out.
  customers::fijaFabricasPadron({{}, [] {
                                   // Only the query's client is replaced, with a limit of 300 ms.
                                   // The simulator is then told to keep silent on getPersona, so
                                   // the lookup can end in no other way than by running out of
                                   // time.
                                   auto p = std::make_shared<ws::WSSrPadronA5>();
                                   p->transferTimeoutMs = 300;
                                   return p;
                                 }});
  t.sim.guion(QStringLiteral("getPersona"), {SimuladorWS::Guion::Tipo::Silencio, {}});
  r = t.consulta(QStringLiteral("20123456786"));
  EXPECT_TRUE(r.fallo);
  EXPECT_FALSE(r.texto.isEmpty());
}

TEST(ModCuitAFIP, ArchivosYConfiguracionQueFaltan) {
  {
    Padron t;
    // Both files are missing but just the certificate's box is announced: it is checked first and
    // ends the lookup, so a second box for the key would be unexpected.
    QFile::remove(Padron::enPrograma("Certificado.crt"));
    QFile::remove(Padron::enPrograma("CPrivada.key"));
    t.sesion.dialogs.expectMsgBox().promptContains(QStringLiteral("La ruta informada del certificado (.crt) es incorrecta")).answer(ui::vbOK);
    EXPECT_TRUE(t.consulta(QStringLiteral("20123456786")).fallo);
    EXPECT_EQ(t.sim.diario().size(), 0);  // nothing sent
  }
  {
    Padron t;
    // With the certificate in place the check goes on to the key, which has its own message.
    QFile::remove(Padron::enPrograma("CPrivada.key"));
    t.sesion.dialogs.expectMsgBox().promptContains(QStringLiteral("clave privada (.key)")).answer(ui::vbOK);
    EXPECT_TRUE(t.consulta(QStringLiteral("20123456786")).fallo);
  }
  {
    // The authority's file is still in the program folder, but the path in the settings takes
    // precedence, so a wrong path fails instead of falling back to that copy.
    Padron t(cfg(QStringLiteral("rutaCertificadoAutCertificanteFE"), QStringLiteral("/no/existe.crt")));
    t.sesion.dialogs.expectMsgBox().promptContains(QStringLiteral("autoridad certificante(.crt)")).answer(ui::vbOK);
    EXPECT_TRUE(t.consulta(QStringLiteral("20123456786")).fallo);
  }
  {
    Padron t;
    // Without the company's CUIT there is nobody to ask on behalf of. This is reported through the
    // error text, which names the setting, and not through a box, and the simulator must have
    // received nothing.
    t.sesion.db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'CuitSistemas'"));
    const auto r = t.consulta(QStringLiteral("20123456786"));
    EXPECT_TRUE(r.fallo);
    EXPECT_TRUE(r.texto.contains(QLatin1String("CuitSistemas")));
    EXPECT_EQ(t.sim.diario().size(), 0);
  }
}
}  // namespace padron_test
