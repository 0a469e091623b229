// The login stage against the simulator: where the issuer, the files and the environment come
// from, the ticket file (created owner-only, reused while it lives, replaced when it expires,
// never touched with the cache off), and what each bad setting or file stops before anything is
// sent.
#include "einvoice/AccesoWS.h"

#include "einvoice/EinvoiceFixture.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "platform/runtime/Paths.h"
#include "support/TestEnvironment.h"
#include "support/Texto.h"
#include "support/ws_sim/SimuladorWS.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

namespace accesows_test {
using namespace einvoice;
using einvoicetest::cfg;
using testsupport::wssim::SimuladorWS;

namespace {

// QDir::filePath returns an absolute name unchanged, so only relative names end up in the program
// folder.
QString enPrograma(const QString& nombre) { return QDir(rt::programFolder()).filePath(nombre); }

// Changes the settings of a session already open, so callers build an Acceso first. The stage run
// afterwards has to see the new values.
void ejecuta(QString sql) {
  long filas = 0;
  data::gDB().EjecutaConsultaSQL(sql, filas);
}

// A file that cannot be opened gives the same empty result as an empty file, so a test that must
// tell them apart also checks existence.
QByteArray contenido(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The simulator, its authority as the program folder's homologation CA, and a session whose
// settings point at it; every ticket file and window of an earlier test gone.
struct Acceso {
  // `rutaWsaa`: the login's path on the simulator, when not its homologation one.
  explicit Acceso(const QString& extra = QString(), const QString& rutaWsaa = QString())
      : sim(testsupport::freshFolder(QStringLiteral("ws_sim"))),
        sesion(cfg(QStringLiteral("WSAA_URL"), rutaWsaa.isEmpty() ? sim.urlWsaa() : sim.url(rutaWsaa)) +
               cfg(QStringLiteral("WSFE_URL"), sim.urlWsfe()) + cfg(QStringLiteral("CUIT"), QStringLiteral("20-12345678-9")) +
               cfg(QStringLiteral("RUTA_CRT"), sim.certificadoEmisor()) +
               cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), sim.claveEmisor()) +
               cfg(QStringLiteral("WSFEX_URL_HOMO"), sim.urlWsfex()) + extra) {
    // Folders are swept along with files because one test leaves a folder named like the ticket
    // file, which QFile::remove cannot delete. A leftover ticket would let the stage skip the
    // login that a later test counts.
    for (const QFileInfo& f : QDir(rt::programFolder()).entryInfoList({QStringLiteral("*.xml"), QStringLiteral("*.crt"), QStringLiteral("*.key")},
                                                                       QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
      f.isDir() ? QDir(f.filePath()).removeRecursively() : QFile::remove(f.filePath());
    // Has to follow the sweep, which deletes *.crt files; QFile::copy also refuses to overwrite an
    // existing target.
    QFile::copy(sim.certificadoCA(), enPrograma(QStringLiteral("afip_ca_info_homo.crt")));
    LiberaDisplayFE();
  }
  // The factories, the clock and the display window outlive this object, so they are put back here
  // or the next test would inherit them. No event loop runs between tests, so objects waiting on
  // deleteLater are deleted by sending those events by hand.
  ~Acceso() {
    fijaFabricasWS({});
    ws::WSAA::fijaReloj({});
    LiberaDisplayFE();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // One run of the stage; the faults the road's error path would get are kept.
  bool corre(CaminoWS camino = CaminoWS::Electronico, const QString& unidad = QString()) {
    // Result and context start fresh on each run, so a second run cannot pass on values left by
    // the first. fallas is not cleared and adds up over the runs of one Acceso.
    r = ResCpteEleC();
    ctx = ContextoLogin();
    bool sigue = false;
    rt::StepRunner paso(QStringLiteral("AutorizaCpteElectronico"), [this](rt::RuntimeError& e) {
      fallas << e.description();
      // The same answer that the "abandonar" case of the unwritable ticket test gives: the step is
      // given up.
      return 3;
    });
    // When the step is given up the assignment never happens, and sigue keeps its initial false.
    paso.ejecuta([&] { sigue = EtapaLogin(camino, unidad, r, paso, ctx); });
    return sigue;
  }

  // Must stay declared before sesion: members are built in declaration order, and the session's
  // settings take their addresses and file paths from the simulator.
  SimuladorWS sim;
  einvoicetest::Sesion sesion;
  ResCpteEleC r;
  ContextoLogin ctx;
  QStringList fallas;
};

}  // namespace

TEST(AccesoWS, ElPrimerLoginGuardaElTicketSoloParaElDuenoYElSegundoLoReusa) {
  Acceso a;
  // The 41 comes back at the end of this test from CompUltimoAutorizado, which shows that the
  // service accepts the ticket read from the file.
  a.sim.fijaUltimo(1, 2, 41);
  ASSERT_TRUE(a.corre()) << str(a.r.Mensaje);
  EXPECT_TRUE(a.fallas.isEmpty());
  EXPECT_EQ(a.sim.cuenta(QStringLiteral("loginCms")), 1);
  // The name is built from the CUIT without its hyphens, 20-12345678-9 giving 20123456789, plus
  // _HOMO for the homologation environment.
  const QString ruta = enPrograma(QStringLiteral("20123456789_HOMO.xml"));
  EXPECT_EQ(a.ctx.RutaTicket, ruta);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const QByteArray guardado = contenido(ruta);
  EXPECT_TRUE(guardado.endsWith("</loginTicketResponse>\r\n"));
  // Together with the ending checked above, a single newline means that the whole ticket is one
  // line closed by CRLF.
  EXPECT_EQ(guardado.count('\n'), 1);

  auto fe = WSFEv1Actual();
  ASSERT_TRUE(fe);
  EXPECT_EQ(fe->Cuit, QStringLiteral("20123456789"));
  EXPECT_FALSE(fe->token.isEmpty());
  EXPECT_FALSE(fe->LanzarExcepciones);
  const QString log = DisplayFE().texto();
  EXPECT_TRUE(log.startsWith(QStringLiteral("Creando Objecto WSAA\r\nCreando Objecto WSFEv1\r\nObteniendo Token y Firma\r\n")))
      << str(log);

  // The next run reads the ticket from its file: no access request, no connection to the login.
  a.sim.limpiaDiario();
  ASSERT_TRUE(a.corre()) << str(a.r.Mensaje);
  EXPECT_EQ(a.sim.cuenta(QStringLiteral("loginCms")), 0);
  // Byte for byte the same, so reusing a ticket does not rewrite its file.
  EXPECT_EQ(contenido(ruta), guardado);
  auto fe2 = WSFEv1Actual();
  ASSERT_NE(fe2, fe);  // a new component every run
  // Equal token and signature in a different component can only have come through the file, since
  // no login was counted in this run.
  EXPECT_EQ(fe2->token, fe->token);
  EXPECT_EQ(fe2->sign, fe->sign);
  // The reused ticket works with the service.
  fe2->Conectar(QString(), a.ctx.DireccionServicio);
  EXPECT_EQ(fe2->CompUltimoAutorizado(1, QStringLiteral("2")).intValue(), 41) << str(fe2->Excepcion);
  EXPECT_TRUE(fe2->ERRORES.isEmpty()) << str(fe2->ERRORES.join(QLatin1Char(' ')));
}

TEST(AccesoWS, UnTicketVencidoPideOtroYReescribeElArchivo) {
  Acceso a;
  ASSERT_TRUE(a.corre());
  const QString ruta = a.ctx.RutaTicket;
  const QByteArray primero = contenido(ruta);
  // One fixed instant 13 hours ahead, 46800 seconds, copied into both clocks below. The program's
  // clock makes the stored ticket expired; the simulator's has to agree, so that the new ticket is
  // issued for that same moment.
  const QDateTime despues = QDateTime::currentDateTime().addSecs(13 * 3600);
  ws::WSAA::fijaReloj([despues] { return despues; });
  a.sim.fijaReloj([despues] { return despues; });
  // Forgets the first login, so the 1 expected below is the second one alone.
  a.sim.limpiaDiario();
  ASSERT_TRUE(a.corre()) << str(a.r.Mensaje);
  EXPECT_EQ(a.sim.cuenta(QStringLiteral("loginCms")), 1);
  EXPECT_NE(contenido(ruta), primero);
  EXPECT_FALSE(WSFEv1Actual()->token.isEmpty());
}

TEST(AccesoWS, UnArchivoDeTicketIlegibleCuentaComoNinguno) {
  Acceso a;
  const QString ruta = enPrograma(QStringLiteral("20123456789_HOMO.xml"));
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Cut off inside the token: the elements are never closed, so the text is not well-formed XML
  // although a token value could be picked out of it.
  f.write("<loginTicketResponse><credentials><token>viejo\r\n");
  f.close();
  ASSERT_TRUE(a.corre()) << str(a.r.Mensaje);
  EXPECT_EQ(a.sim.cuenta(QStringLiteral("loginCms")), 1);
  EXPECT_NE(WSFEv1Actual()->token, QStringLiteral("viejo"));
  EXPECT_TRUE(contenido(ruta).startsWith("<loginTicketResponse"));
  // The new ticket replaces the old content whole; appending to it would leave the old token in
  // the file.
  EXPECT_FALSE(contenido(ruta).contains("viejo"));
}

TEST(AccesoWS, ConElCacheApagadoSeEntraCadaVezYElArchivoNoSeToca) {
  Acceso a(cfg(QStringLiteral("NoReutilizarTicketAcceso"), QStringLiteral("si")));
  a.sim.fijaDuracionTicket(0);  // so that the service takes the second login
  ASSERT_TRUE(a.corre()) << str(a.r.Mensaje);
  EXPECT_FALSE(QFileInfo::exists(enPrograma(QStringLiteral("20123456789_HOMO.xml"))));
  // An existing file is neither read nor rewritten.
  QFile f(enPrograma(QStringLiteral("20123456789_HOMO.xml")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("otro\r\n");
  f.close();
  ASSERT_TRUE(a.corre()) << str(a.r.Mensaje);
  // The log is not cleared between the two runs, so 2 means one login for each.
  EXPECT_EQ(a.sim.cuenta(QStringLiteral("loginCms")), 2);
  EXPECT_EQ(contenido(f.fileName()), "otro\r\n");
  EXPECT_FALSE(WSFEv1Actual()->token.isEmpty());
}

TEST(AccesoWS, HomoEnMayusculasEligeHomologacionYSuAutoridadAunqueElAjusteDigaOtra) {
  SimuladorWS otro;  // an authority that did not sign the simulator's server
  // The login path carries HOMO in capitals, and that alone has to select homologation. The
  // setting names an authority that did not sign the simulator's server, so a stage that obeyed it
  // could not complete the secure connection.
  Acceso a(cfg(QStringLiteral("rutaCertificadoAutCertificanteFE"), otro.certificadoCA()),
           QStringLiteral("/WSAAHOMO/ws/services/LoginCms?WSDL"));
  a.sim.fijaUltimo(1, 2, 0);
  ASSERT_TRUE(a.corre()) << str(a.r.Mensaje);
  EXPECT_EQ(a.ctx.Ambiente, QStringLiteral("HOMOLOGACION"));
  EXPECT_EQ(a.ctx.RutaCA, enPrograma(QStringLiteral("afip_ca_info_homo.crt")));
  EXPECT_EQ(QFileInfo(a.ctx.RutaTicket).fileName(), QStringLiteral("20123456789_HOMO.xml"));
}

TEST(AccesoWS, EnProduccionLaAutoridadEsElAjusteOElArchivoDelPrograma) {
  // Without "homo" in the login path the environment is production, even though the simulator is
  // still the one answering.
  const QString produccion = QStringLiteral("/wsaa/ws/services/LoginCms?wsdl");
  {
    QTemporaryDir dir;
    const QString ca = QDir(dir.path()).filePath(QStringLiteral("ca de produccion.crt"));
    Acceso a(QString(), produccion);
    ASSERT_TRUE(QFile::copy(a.sim.certificadoCA(), ca));
    // Inserted after the session is open because the file it names is a copy of the authority of
    // this simulator, which exists only once the Acceso is built. The spaces in the name have to
    // survive the trip through the settings.
    ejecuta(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) "
                                                  "VALUES ('DATOS', 'rutaCertificadoAutCertificanteFE', '%1', 0)").arg(ca));
    ASSERT_TRUE(a.corre()) << str(a.r.Mensaje);
    EXPECT_EQ(a.ctx.Ambiente, QStringLiteral("PRODUCCION"));
    EXPECT_EQ(a.ctx.RutaCA, ca);
    // The production ticket has no suffix, so it never shares a file with the homologation one,
    // 20123456789_HOMO.xml.
    EXPECT_EQ(QFileInfo(a.ctx.RutaTicket).fileName(), QStringLiteral("20123456789.xml"));
  }
  // Without the setting, the program folder's file; it is missing until it is put there.
  Acceso a(QString(), produccion);
  // The constructor copies only the homologation authority to the program folder, so the
  // production file is absent at this point.
  EXPECT_FALSE(a.corre());
  EXPECT_TRUE(a.r.Mensaje.startsWith(QStringLiteral("La ruta informada del certificado de la autoridad certificante")));
  EXPECT_EQ(a.sim.diario().size(), 0);
  ASSERT_TRUE(QFile::copy(a.sim.certificadoCA(), enPrograma(QStringLiteral("afip_ca_info.crt"))));
  // The same session succeeds as soon as the file is there, so the earlier failure is not
  // remembered.
  ASSERT_TRUE(a.corre()) << str(a.r.Mensaje);
  EXPECT_EQ(a.ctx.RutaCA, enPrograma(QStringLiteral("afip_ca_info.crt")));
}

TEST(AccesoWS, LasRutasRelativasSonDeLaCarpetaDelPrograma) {
  Acceso a;
  // The copies are written with capitals and the settings below name them in lower case, so on a
  // case-sensitive file system the search has to ignore case.
  ASSERT_TRUE(QFile::copy(a.sim.certificadoEmisor(), enPrograma(QStringLiteral("Emisor Demo.crt"))));
  ASSERT_TRUE(QFile::copy(a.sim.claveEmisor(), enPrograma(QStringLiteral("emisor demo.key"))));
  ejecuta(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = 'emisor demo.crt' WHERE Clave = 'RUTA_CRT'"));
  // The value carries its own double quotes around a name with a space; they have to be taken off
  // before the file is looked for.
  ejecuta(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = '\"emisor demo.key\"' WHERE Clave = 'RUTA_ARCHIVOPRIVADA'"));
  ASSERT_TRUE(a.corre()) << str(a.r.Mensaje);
  // The context keeps the setting as written, not the full path that it was resolved to.
  EXPECT_EQ(a.ctx.RutaCertificado, QStringLiteral("emisor demo.crt"));
  EXPECT_EQ(a.sim.cuenta(QStringLiteral("loginCms")), 1);
}

// Hyphens, spaces and slashes are dropped and dots stay: "20 12345678/9" becomes 20123456789,
// while "20.12345678.9" passes through unchanged into both the file name and the component.
TEST(AccesoWS, ElCuitDelArchivoYDelComponenteSonSusDigitosConLosPuntos) {
  struct Caso {
    const char* cuit;
    const char* archivo;
    const char* digitos;
  } casos[] = {
      {"20-12345678-9", "20123456789_HOMO.xml", "20123456789"},
      {"20 12345678/9", "20123456789_HOMO.xml", "20123456789"},
      {"20.12345678.9", "20.12345678.9_HOMO.xml", "20.12345678.9"},
  };
  for (const Caso& c : casos) {
    // The settings also hold a CUIT entry, added by Acceso. The case with dots shows that
    // WSFE_CUIT wins over it, because the expected name keeps the dots.
    Acceso a(cfg(QStringLiteral("WSFE_CUIT"), QLatin1String(c.cuit)));
    ASSERT_TRUE(a.corre()) << c.cuit << " " << str(a.r.Mensaje);
    EXPECT_EQ(str(QFileInfo(a.ctx.RutaTicket).fileName()), c.archivo);
    EXPECT_TRUE(QFileInfo::exists(a.ctx.RutaTicket)) << c.cuit;
    EXPECT_EQ(str(WSFEv1Actual()->Cuit), c.digitos);
    // CuitLeido stays as the setting has it, separators included; only the digits derived from it
    // go into the file name and the component.
    EXPECT_EQ(str(a.ctx.CuitLeido), c.cuit);
  }
}

TEST(AccesoWS, UnaUnidadConDatosPropiosUsaSuCertificadoYSinCuitElDeLosAjustes) {
  SimuladorWS sim0;  // only for its issuer files, made before the session opens
  // The unit codes are stored padded with blanks to four characters, '   1', while the runs below
  // ask for "1", so the stage has to match the two forms.
  QString filas = QStringLiteral(
                      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, Cuit, Usaefc, RUTA_CRT, RUTA_KEY) "
                      "VALUES ('   1', 'Propia', NULL, '1', '%1', '%2')\n"
                      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, Cuit, Usaefc, RUTA_CRT, RUTA_KEY) "
                      "VALUES ('   2', 'Sin certificado', '20-99999999-9', 'true', NULL, NULL)\n")
                      .arg(sim0.certificadoEmisor(), sim0.claveEmisor());
  Acceso a(filas + cfg(QStringLiteral("WSFE_CUIT"), QStringLiteral("20-11111111-1")));
  // The settings' certificate is not the one used: the unit's own is.
  QFile::remove(a.sim.certificadoEmisor());
  // The unit's certificate comes from sim0, whose authority this simulator does not accept. The
  // login is therefore sent, counted once below and refused over its signature, which shows whose
  // certificate signed it.
  ASSERT_FALSE(a.corre(CaminoWS::Electronico, QStringLiteral("1")));  // signed by another authority
  EXPECT_EQ(a.ctx.RutaCertificado, sim0.certificadoEmisor());
  // Unit 1 has a NULL Cuit, so the one in the settings is used, still with its hyphens.
  EXPECT_EQ(a.ctx.CuitLeido, QStringLiteral("20-11111111-1"));
  EXPECT_EQ(a.ctx.CuitDigitos, QStringLiteral("20111111111"));
  EXPECT_EQ(a.sim.cuenta(QStringLiteral("loginCms")), 1);
  EXPECT_EQ(a.r.Mensaje, QStringLiteral("Firma inválida o algoritmo no soportado"));

  a.sim.limpiaDiario();
  EXPECT_FALSE(a.corre(CaminoWS::Electronico, QStringLiteral("2")));
  // Nothing follows the line break where the path would go, so the unit's own empty certificate
  // was taken and the settings' path was not used in its place.
  EXPECT_EQ(str(a.r.Mensaje), "La ruta informada del certificado (.crt) es incorrecta, verifiquelo y vuelva a intentarlo \r\n");
  // A CUIT taken from the unit reaches the context already without hyphens, unlike the one from
  // the settings above.
  EXPECT_EQ(a.ctx.CuitLeido, QStringLiteral("20999999999"));
  EXPECT_EQ(a.sim.diario().size(), 0);
}

TEST(AccesoWS, AjustesYArchivosQueFaltanDetienenSinEnviarNada) {
  const QString modo = QStringLiteral(
      "No ha informado el modo de operacion del modulo de facturacion electronica, verifiquelo y vuelva a intentarlo");
  // Each case spoils a single setting of an otherwise working session. The export case spoils
  // WSFE_URL as well but expects no message, since that road uses another service address.
  struct Caso {
    const char* nombre;
    QString clave, valor;
    CaminoWS camino;
    QString mensaje;  // empty: the stage goes on
  } casos[] = {
      {"sin WSAA_URL", QStringLiteral("WSAA_URL"), QStringLiteral("  "), CaminoWS::Electronico, modo},
      {"sin WSFE_URL", QStringLiteral("WSFE_URL"), QString(), CaminoWS::Electronico, modo},
      {"la exportacion no necesita WSFE_URL", QStringLiteral("WSFE_URL"), QString(), CaminoWS::Exportacion, QString()},
      {"sin certificado", QStringLiteral("RUTA_CRT"), QStringLiteral("/no/existe.crt"), CaminoWS::Electronico,
       QStringLiteral("La ruta informada del certificado (.crt) es incorrecta, verifiquelo y vuelva a intentarlo \r\n/no/existe.crt")},
      {"sin clave", QStringLiteral("RUTA_ARCHIVOPRIVADA"), QStringLiteral("\"/no/existe.key\""), CaminoWS::Electronico,
       QStringLiteral("La ruta de la clave privada (.key) informada es incorrecta, verifiquelo y vuelva a intentarlo \r\n\"/no/existe.key\"")},
  };
  for (const Caso& c : casos) {
    Acceso a;
    // A null QString writes SQL NULL, while the two blanks of the first case are written as quoted
    // text; both have to count as a missing address. Testing isEmpty() here would not separate
    // NULL from an empty text.
    const QString valor = c.valor.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(c.valor);
    const QString sql = QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = %1 WHERE Clave = '%2'").arg(valor, c.clave);
    ejecuta(sql);
    const bool sigue = a.corre(c.camino);
    EXPECT_EQ(sigue, c.mensaje.isEmpty()) << c.nombre;
    EXPECT_EQ(str(a.r.Mensaje), str(c.mensaje)) << c.nombre;
    // Holds also for the case that goes on: passing the login stage does not yet mark the result
    // as successful.
    EXPECT_FALSE(a.r.success) << c.nombre;
    // The case that goes on does log in, so an empty log is only required when the stage stopped.
    if (!sigue) EXPECT_EQ(a.sim.diario().size(), 0) << c.nombre;
  }
  // The authority's file of homologation missing from the program folder.
  Acceso a;
  QFile::remove(enPrograma(QStringLiteral("afip_ca_info_homo.crt")));
  EXPECT_FALSE(a.corre());
  EXPECT_EQ(str(a.r.Mensaje), "La ruta informada del certificado de la autoridad certificante(.crt) es incorrecta, "
                              "verifiquelo y vuelva a intentarlo");
  EXPECT_EQ(a.sim.diario().size(), 0);
}

TEST(AccesoWS, UnComponenteQueFaltaDetieneConSuMensaje) {
  // An empty factory slot leaves the normal component in place; a factory that returns a null
  // pointer plays the one that could not be created.
  struct Caso {
    FabricasWS fabricas;
    CaminoWS camino;
    const char* mensaje;
  } casos[] = {
      {{[] { return std::shared_ptr<ws::WSAA>(); }, {}, {}}, CaminoWS::Electronico,
       "No se encuentra la biblioteca WSAA.DLL o la misma no esta registrada correctamente, verifiquelo y vuelva a intentarlo"},
      {{{}, [] { return std::shared_ptr<ws::WSFEv1>(); }, {}}, CaminoWS::Electronico,
       "No se encuentra la biblioteca WSFEv1.DLL o la misma no esta registrada correctamente, verifiquelo y vuelva a intentarlo"},
      {{{}, {}, [] { return std::shared_ptr<ws::WSFEXv1>(); }}, CaminoWS::Exportacion,
       "No se encuentra la biblioteca WSFEXv1.DLL o la misma no esta registrada correctamente, verifiquelo y vuelva a intentarlo"},
  };
  for (const Caso& c : casos) {
    Acceso a;
    // Replaces the factories globally, and the destructor of this pass's Acceso restores them
    // before the next pass begins.
    fijaFabricasWS(c.fabricas);
    EXPECT_FALSE(a.corre(c.camino));
    EXPECT_EQ(str(a.r.Mensaje), c.mensaje);
  }
}

// A ticket file that cannot be written goes to the road's error path; the ticket is not lost:
// a retry writes again without logging in again, and ignoring goes on with the ticket.
TEST(AccesoWS, UnTicketQueNoSePuedeGrabarVaAlCaminoDeErrorSinPerderElTicket) {
  struct Caso {
    const char* nombre;
    // Receives the path of the blocking folder, so an answer can clear the obstacle before it asks
    // for a retry.
    std::function<int(const QString& carpeta)> responde;
    bool sigue, archivo;
  } casos[] = {
      {"abandonar", [](const QString&) { return 3; }, false, false},
      {"ignorar", [](const QString&) { return rt::kRespuestaIgnorar; }, true, false},
      {"reintentar con lugar",
       [](const QString& carpeta) {
         // Frees the name, so the repeated write finds room for a file.
         QDir(carpeta).removeRecursively();
         return rt::kRespuestaReintentar;
       },
       true, true},
  };
  for (const Caso& c : casos) {
    Acceso a;
    const QString ruta = enPrograma(QStringLiteral("20123456789_HOMO.xml"));
    ASSERT_TRUE(QDir().mkpath(ruta));  // a folder where the file should go
    QStringList fallas;
    bool sigue = false;
    // Built here instead of calling corre(), whose handler gives a fixed answer; each case needs
    // its own.
    rt::StepRunner paso(QStringLiteral("AutorizaCpteElectronico"), [&](rt::RuntimeError& e) {
      fallas << e.description();
      return c.responde(ruta);
    });
    paso.ejecuta([&] { sigue = EtapaLogin(CaminoWS::Electronico, QString(), a.r, paso, a.ctx); });
    EXPECT_EQ(sigue, c.sigue) << c.nombre;
    // One fault for each case: the retry succeeds at its second attempt, and ignoring does not
    // bring the same fault back.
    ASSERT_EQ(fallas.size(), 1) << c.nombre;
    EXPECT_TRUE(fallas.first().startsWith(QStringLiteral("Error de acceso a la ruta o el archivo"))) << c.nombre;
    EXPECT_TRUE(a.r.Mensaje.isEmpty()) << c.nombre;  // the error path, not a message of the stage
    // The login is not repeated with the write. A retry that ran the whole stage again would count
    // 2 here.
    EXPECT_EQ(a.sim.cuenta(QStringLiteral("loginCms")), 1) << c.nombre;
    // When the folder was not removed it still exists under that name, so asking only whether the
    // path exists would pass wrongly.
    EXPECT_EQ(QFileInfo(ruta).isFile(), c.archivo) << c.nombre;
    if (c.sigue) EXPECT_FALSE(WSFEv1Actual()->token.isEmpty()) << c.nombre;
  }
}

TEST(AccesoWS, ElCaminoDeExportacionUsaSuServicioYSuArchivo) {
  Acceso a;
  a.sim.fijaUltimoExportacion(19, 3, 5);
  ASSERT_TRUE(a.corre(CaminoWS::Exportacion)) << str(a.r.Mensaje);
  // The _EX suffix keeps the export ticket apart from 20123456789_HOMO.xml, the electronic one for
  // the same CUIT.
  EXPECT_EQ(QFileInfo(a.ctx.RutaTicket).fileName(), QStringLiteral("20123456789_HOMO_EX.xml"));
  EXPECT_EQ(a.ctx.DireccionServicio, a.sim.urlWsfex());
  auto fex = WSFEXv1Actual();
  ASSERT_TRUE(fex);
  EXPECT_TRUE(DisplayFE().texto().contains(QStringLiteral("Creando Objecto WSFEXv1\r\n")));
  fex->Conectar(QString(), a.ctx.DireccionServicio);
  EXPECT_EQ(fex->GetLastCMP(19, QStringLiteral("3")).intValue(), 5) << str(fex->Excepcion);
  EXPECT_EQ(fex->ErrCode, QStringLiteral("0")) << str(fex->ErrMsg);
  // Its ticket is of the export service: the electronic one is asked apart.
  ASSERT_TRUE(a.corre(CaminoWS::Electronico)) << str(a.r.Mensaje);
  // One login for each service: the second run found no electronic ticket and did not take the
  // export one.
  EXPECT_EQ(a.sim.cuenta(QStringLiteral("loginCms")), 2);

  // The built-in addresses when the settings hold none.
  ejecuta(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'WSFEX_URL_HOMO'"));
  // The argument chooses the environment: true gives the homologation host, false the production
  // one.
  EXPECT_EQ(DireccionWSFEX(true), QStringLiteral("https://wswhomo.afip.gov.ar/WSFEXv1/service.asmx?WSDL"));
  EXPECT_EQ(DireccionWSFEX(false), QStringLiteral("https://servicios1.afip.gov.ar/wsfexv1/service.asmx?WSDL"));
}

TEST(AccesoWS, BorrarElTicketLoQuitaSiExiste) {
  Acceso a;
  ASSERT_TRUE(a.corre());
  ASSERT_TRUE(QFileInfo::exists(a.ctx.RutaTicket));
  BorraTicketAcceso(a.ctx);
  EXPECT_FALSE(QFileInfo::exists(a.ctx.RutaTicket));
  BorraTicketAcceso(a.ctx);  // nothing left: nothing happens
  // A context that never went through the stage carries no ticket path, and deleting from it has
  // to be harmless too.
  BorraTicketAcceso(ContextoLogin());
}
}  // namespace accesows_test
