// The customer's gross-income perception on the form: the header's code by point of sale, and
// the voucher's rate from the agency (a local server), the province's and the city's registry
// files (written here), with the operator's boxes scripted.
#include "data/Secrets.h"
#include "data/Session.h"
#include "platform/runtime/Money.h"
#include "platform/ui/DialogService.h"
#include "platform/ws/Inet.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "totals/TotalesEntorno.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/rules/ModIIBBRetPercOnLine.h"
#include "voucher/rules/Reglas.h"
#include "voucher/rules/frmStatusPeticionRentas.h"
#include "voucher/types/CatalogoTC.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace percepcion_test {
using testsupport::LocalHttpServer;
using vouchertest::cfg;

namespace {

// Gives a reference into the session's totals state, so a test can read the rate and also set one
// that is already held.
QString& alicuota() { return data::estado<totals::EstadoTotales>().AlicuotaIIBB; }

// The readers run for real; which ones were asked for what is recorded.
class ReglasPadron : public voucher::Reglas {
 public:
  using Reglas::Reglas;
  // The order counts as well as the content: the tests compare whole lists to see which registry
  // was asked, for what, and when the rule stopped.
  QStringList lecturas;
  int32_t BuscaCuitPadronIIBBPciaBsAs(QString& Archivo, QString& Cuit, QString& E, QString& D, QString& H,
                                      rt::Money& P, rt::Money& R) override {
    // Noted before the reader runs, since that one rewrites Cuit. This is why the expected entries
    // show the customer's number with its dashes.
    lecturas << QStringLiteral("Pcia ") + Cuit;
    return Reglas::BuscaCuitPadronIIBBPciaBsAs(Archivo, Cuit, E, D, H, P, R);
  }
  int32_t BuscaCuitPadronIIBBAGIP(QString& Archivo, QString& Cuit, QString& E, QString& D, QString& H, rt::Money& P,
                                  rt::Money& R) override {
    // The same as for the province: note first, then the real search.
    lecturas << QStringLiteral("AGIP ") + Cuit;
    return Reglas::BuscaCuitPadronIIBBAGIP(Archivo, Cuit, E, D, H, P, R);
  }
};

// The province's fixed layout, so a CUIT of eleven digits and a rate of four characters are needed
// to keep the records at 56 bytes. The validity dates are parameters because some cases need a
// file that is out of date.
QByteArray registroPcia(const QByteArray& cuit, const QByteArray& alicuota, const QByteArray& desde = "01032024",
                        const QByteArray& hasta = "31032024") {
  return "P;25022024;" + desde + ";" + hasta + ";" + cuit + ";D;S;N;" + alicuota + ";00\r\n";
}
// The same dates in the city's layout; a case that needs an expired file only changes the last two
// arguments.
QByteArray lineaCiudad(const QByteArray& cuit, const QByteArray& alicuota, const QByteArray& desde = "01032024",
                       const QByteArray& hasta = "31032024") {
  return "26022024;" + desde + ";" + hasta + ";" + cuit + ";D;S;N;" + alicuota + ";0,00;RAZON\r\n";
}

// The shortest reply the reader takes for a success: a rate and a receipt number.
QByteArray exito(const QByteArray& tasa) {
  return "<DFEServicioConsulta><contribuyentes><contribuyente><alicuotaPercepcion>" + tasa +
         "</alicuotaPercepcion></contribuyente></contribuyentes><numeroComprobante>9</numeroComprobante>"
         "</DFEServicioConsulta>";
}

// C0001 has an ordinary code, 2, and one for the agency's point of sale, 3, stored with blanks in
// front that the header does not show. C0002 has neither. Both have the same document number, so a
// difference between them comes from the codes alone.
const QString kCuenta =
    QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, TIPOVISTA, NUMERO_DOCUMENTO, RETIBR_IDRetencion) VALUES "
                   "('C0001', 'Juan Perez', 'CL', '20-12345678-6', '   2')\n"
                   "INSERT INTO MA_CUENTASADIC (CODIGO, RETIBR_IdRetencion, RETIBR_IdRetencionOnLine) VALUES "
                   "('C0001', '   2', '   3')\n"
                   "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, TIPOVISTA, NUMERO_DOCUMENTO) VALUES "
                   "('C0002', 'Sin Codigos', 'CL', '20-12345678-6')\n"
                   "INSERT INTO MA_CUENTASADIC (CODIGO) VALUES ('C0002')\n");

// The session is the base class and so exists before the form, a member, is built. The settings
// and accounts passed to it are already there when the form starts.
struct Percepcion : vouchertest::SesionVentas {
  explicit Percepcion(const QString& filas = QString())
      : SesionVentas(cfg(QStringLiteral("AGENTEDERETENCION"), QStringLiteral("SI")) + kCuenta + filas) {
    // A rate that is already held keeps the rule from asking or reading, so one left by an earlier
    // test would spoil this one.
    alicuota().clear();
    tipo("FC");
    pon("CUENTA", "C0001");
    pon("SUCURSAL", "0001");
    pon("Fecha", "15/03/2024");
    pon("DOCUMENTONUMERO", "20-12345678-6");
    // A mark that is no real code: X afterwards means the rule did not touch the header, while an
    // empty text means that it found no code.
    pon("RETIBR_IdRetencion", "X");
    // Short limits, so a server that does not answer cannot hold a test for long.
    f.Inet1.setTimeouts(2000, 3000);
  }
  void tipo(const char* codigo) {
    // Keeps the combo's own change signals from reaching the form while the type is put in place.
    const QSignalBlocker quieto(f.CmbTC);
    f.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Comprobante"), QLatin1String(codigo)));
    // Selects the entry just added, so a second call in the same test changes the type.
    f.CmbTC->setCurrentIndex(f.CmbTC->count() - 1);
  }
  void pon(const char* campo, const char* texto) { f.CampoCabecera(QLatin1String(campo))->setText(QString::fromUtf8(texto)); }
  std::string cabecera() { return str(f.CampoCabecera(QStringLiteral("RETIBR_IdRetencion"))->text()); }
  // The agency at the local server, asked online.
  void agencia(const LocalHttpServer& server) {
    // Registered before the password is ciphered and the settings are stored.
    voucher::RegistraClavesRentas();
    setCfg(QStringLiteral("URLRentas"), server.url(QStringLiteral("/rentas")));
    setCfg(QStringLiteral("UserRentas"), QStringLiteral("usuario"));
    setCfg(QStringLiteral("PasswordRentas"), data::secretos::Cifra(QStringLiteral("PasswordRentas"), QStringLiteral("clave")));
    setCfg(QStringLiteral("UsaIIBBRetPercOnLine"), QStringLiteral("SI"));
  }
  // The month's registry files with their contents; an empty content writes no file.
  void provincia(const QByteArray& datos, const char* mes = "032024") {
    // The path ends in a separator because the province's file name is put straight behind it. The
    // setting is made even when no file is written.
    setCfg(QStringLiteral("RUTA_PADRON_IIBB_PCIA_BSAS"), dirPcia.path() + QLatin1Char('/'));
    if (!datos.isEmpty()) escribe(dirPcia.filePath(QStringLiteral("PadronRGSPer") + QLatin1String(mes) + QStringLiteral(".txt")), datos);
  }
  void ciudad(const QByteArray& datos, const char* mes = "032024") {
    setCfg(QStringLiteral("UsaIIBBRetPercAGIP"), QStringLiteral("SI"));
    // Without the separator: the city's lookup adds its own.
    setCfg(QStringLiteral("RUTA_PADRON_IIBB_AGIP"), dirAgip.path());
    if (!datos.isEmpty()) escribe(dirAgip.filePath(QStringLiteral("ARDJU008") + QLatin1String(mes) + QStringLiteral(".txt")), datos);
  }
  static void escribe(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
  }
  // Goes through the form's own rules object, which is the recording one installed below.
  void corre() { f.reglas().VerificaAlicPerc(); }

  QTemporaryDir dirPcia, dirAgip;
  // Declared before the form, so the scripted boxes are there when the form is built and still
  // there when it is destroyed.
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  // Needs f, so it has to stay declared after it; members are initialised in the order of
  // declaration.
  ReglasPadron& reglas = f.instala<ReglasPadron>();
};

}  // namespace

TEST(VerificaAlicPerc, TiposSinPercepcionYEmpresaQueNoPercibe) {
  // These types have no perception: the rate is emptied and the header's code stays. One type is
  // in lower case to show that case does not matter.
  for (const char* tc : {"NP", "rm", "REC", "PR", "FP", "NCFP"}) {
    Percepcion t;
    t.tipo(tc);
    alicuota() = QStringLiteral("7");
    t.corre();
    EXPECT_TRUE(alicuota().isEmpty()) << tc;
    EXPECT_EQ(t.cabecera(), "X") << tc;
  }
  Percepcion t;
  // A company that is not an agent leaves the rule earlier: here even the rate of 7 is kept.
  t.setCfg(QStringLiteral("AGENTEDERETENCION"), QStringLiteral("NO"));
  alicuota() = QStringLiteral("7");
  t.corre();
  EXPECT_EQ(str(alicuota()), "7");
  EXPECT_EQ(t.cabecera(), "X");
}

TEST(VerificaAlicPerc, CodigoDelPuntoDeVentaYAlicuotaRetenida) {
  struct {
    // Points of sale are compared by value: " 0001 " and "1" are the same. A match gives the
    // account's code 3; a different number, an empty setting and no setting at all give 2.
    const char* rentas;  // nullptr: no setting
    const char* sucursal;
    const char* codigo;
  } casos[] = {
      {"1", "0001", "3"}, {"1", "1", "3"}, {" 0001 ", "1", "3"}, {"1", "0002", "2"}, {"", "0001", "2"}, {nullptr, "0001", "2"},
  };
  for (const auto& c : casos) {
    LocalHttpServer server;
    Percepcion t;
    // Agency and registry are both ready to answer, so that their not being used is due to the
    // held rate and not to a missing setting.
    t.agencia(server);
    t.provincia(registroPcia("20123456786", "3,50"));
    if (c.rentas) t.setCfg(QStringLiteral("PuntoVentaRentas"), QLatin1String(c.rentas));
    t.pon("SUCURSAL", c.sucursal);
    alicuota() = QStringLiteral("7");
    t.corre();
    EXPECT_EQ(t.cabecera(), c.codigo) << c.sucursal;
    EXPECT_EQ(str(alicuota()), "7");  // held: nothing asked or read
    EXPECT_TRUE(t.reglas.lecturas.isEmpty());
    EXPECT_EQ(server.connections(), 0);
  }
  // An account without rows: an empty code.
  Percepcion t;
  // The X is replaced by an empty text, so the header is written even when the account is not
  // found.
  t.pon("CUENTA", "C9999");
  alicuota() = QStringLiteral("7");
  t.corre();
  EXPECT_EQ(t.cabecera(), "");
}

TEST(VerificaAlicPerc, OtroPuntoDeVentaLeeLaProvinciaSinPreguntarNiConsultar) {
  LocalHttpServer server;
  Percepcion t;
  t.agencia(server);
  // The voucher's point of sale is 2 and the agency's 1, so no query is made although online
  // queries are switched on.
  t.setCfg(QStringLiteral("PuntoVentaRentas"), QStringLiteral("1"));
  t.pon("SUCURSAL", "0002");
  t.provincia(registroPcia("20111111112", "1,00") + registroPcia("20123456786", "3,50"));
  // Would turn the rate into 1,75 if the city's file were read.
  t.ciudad(lineaCiudad("20123456786", "1,75"));
  t.corre();
  EXPECT_EQ(str(alicuota()), "3,5");
  EXPECT_EQ(t.cabecera(), "2");
  EXPECT_EQ(server.connections(), 0);
  // The city's registry is only for the agency's point of sale.
  EXPECT_EQ(t.reglas.lecturas, (QStringList{QStringLiteral("Pcia ELPRIMERO"), QStringLiteral("Pcia 20-12345678-6")}));
}

TEST(VerificaAlicPerc, SinCodigosNoSeConsultaNiSeLeeLaProvincia) {
  LocalHttpServer server;
  Percepcion t;
  t.agencia(server);
  t.pon("CUENTA", "C0002");
  // Has this customer at 3,50, a rate that would show if the province were read for an account
  // without codes.
  t.provincia(registroPcia("20123456786", "3,50"));
  t.ciudad(lineaCiudad("20123456786", "1,75"));
  // existe() comes first, so the instance is only asked for when there is one.
  const bool habia = voucher::frmStatusPeticionRentas::existe() && voucher::frmStatusPeticionRentas::instancia().isVisible();
  t.corre();
  EXPECT_FALSE(habia);
  EXPECT_EQ(server.connections(), 0);
  EXPECT_EQ(t.reglas.lecturas, (QStringList{QStringLiteral("AGIP ELPRIMERO"), QStringLiteral("AGIP 20-12345678-6")}));
  // The city's reading does not depend on the account's codes.
  EXPECT_EQ(str(alicuota()), "1,75");
  EXPECT_EQ(t.cabecera(), "");
}

TEST(VerificaAlicPerc, LaConsultaPideElMesDelComprobanteConLaVentanaDeEspera) {
  struct {
    const char* fecha;
    const char* desde;
    const char* hasta;
  } casos[] = {{"15/03/2024", "20240301", "20240331"}, {"10/02/2024", "20240201", "20240229"}};
  for (const auto& c : casos) {
    LocalHttpServer server;
    server.script({200, exito("3.50"), 0, LocalHttpServer::Mode::Answer, true});
    Percepcion t;
    t.agencia(server);
    t.pon("Fecha", c.fecha);
    // The server holds its answer until the window is seen up while the request is out.
    bool visible = false;
    QString mensaje;
    // corre() does not return until the rule is over, so the window can only be watched from a
    // timer that fires while the rule waits.
    QTimer sondeo;
    sondeo.setInterval(10);
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
      // Goes on polling until the request has reached the server and the window is on screen;
      // releasing sooner could end the query before the window was seen.
      if (server.requests().isEmpty() || !voucher::frmStatusPeticionRentas::existe() ||
          !voucher::frmStatusPeticionRentas::instancia().isVisible())
        return;
      visible = true;
      mensaje = voucher::frmStatusPeticionRentas::instancia().lblMensaje->text();
      // Stopped before the release, so the answer is let go only once.
      sondeo.stop();
      server.release();
    });
    // Started before the rule, which then holds the test until the answer is in.
    sondeo.start();
    t.corre();
    sondeo.stop();
    EXPECT_TRUE(visible) << c.fecha;
    EXPECT_EQ(str(mensaje), "Solicitando Alícuota de IIBB");
    // The rule puts the window away itself; the instance stays.
    EXPECT_FALSE(voucher::frmStatusPeticionRentas::instancia().isVisible());
    EXPECT_EQ(str(alicuota()), "3,5") << c.fecha;
    EXPECT_EQ(t.cabecera(), "2");  // no agency point of sale is set: the ordinary code
    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray cuerpo = server.requests().first().body;
    EXPECT_TRUE(cuerpo.contains(QByteArray("<fechaDesde>") + c.desde + "</fechaDesde><fechaHasta>" + c.hasta + "</fechaHasta>"))
        << cuerpo.constData();
    EXPECT_TRUE(cuerpo.contains("<cuitContribuyente>20123456786</cuitContribuyente>"));
    EXPECT_TRUE(t.reglas.lecturas.isEmpty());
  }
}

TEST(VerificaAlicPerc, RespuestaVaciaOFallidaPreguntaPorElPadron) {
  const QString cierre = QStringLiteral("\r\n\r\nError en la petición, no se pudo obtener la alícuota de percepción!!!");
  struct {
    const char* que;
    LocalHttpServer::Mode modo;
    QByteArray cuerpo;
    // The question about the registry is only asked when the province's file is configured;
    // without it the rate stays empty and no box follows.
    bool conPadron;
    int respuesta;  // to the question
    const char* caja;     // the agency's box, or nullptr
    // One box per character; the characters themselves mean nothing. Each missing pair of tags
    // costs one: a reply without a type gives one box, a reply without type or message two.
    const char* falla5;   // number of failure-5 boxes before it
    const char* alicuota;
  } casos[] = {
      {"vacia, No", LocalHttpServer::Mode::Drop, "", true, ui::vbNo, nullptr, "", ""},
      {"vacia, Si", LocalHttpServer::Mode::Drop, "", true, ui::vbYes, nullptr, "", "3,5"},
      {"vacia sin padron", LocalHttpServer::Mode::Drop, "", false, 0, nullptr, "", ""},
      {"error", LocalHttpServer::Mode::Answer,
       "<r><tipoError>2</tipoError><mensajeError>CUIT inexistente</mensajeError></r>", true, ui::vbNo,
       "2\r\nCUIT inexistente", "", ""},
      {"error sin tipo", LocalHttpServer::Mode::Answer, "<r><mensajeError>Sin tipo</mensajeError></r>", false, 0,
       "\r\nSin tipo", "1", ""},
      {"error sin pares", LocalHttpServer::Mode::Answer, "Service Unavailable", false, 0, "\r\n", "11", ""},
  };
  for (const auto& c : casos) {
    LocalHttpServer server;
    // The same error status throughout; what separates the cases is the body or its absence. An
    // empty reply shows no agency box and goes straight to the question.
    server.script({500, c.cuerpo, 0, c.modo});
    Percepcion t;
    t.agencia(server);
    if (c.conPadron) t.provincia(registroPcia("20123456786", "3,50"));
    // The boxes are scripted in the order the rule shows them: the failures, the agency's text,
    // the question.
    for (char _ : std::string(c.falla5))
      t.dialogs.expectMsgBox()
          .prompt(QStringLiteral("ERROR5 Llamada a procedimiento o argumento no válidos"))
          .style(ui::vbCritical)
          .title(QStringLiteral("ATENCION"));
    if (c.caja)
      t.dialogs.expectMsgBox().prompt(QString::fromUtf8(c.caja) + cierre).style(ui::vbCritical).title(QStringLiteral("Atención - Rentas"));
    if (c.conPadron)
      t.dialogs.expectMsgBox()
          .prompt(QStringLiteral("Desea Buscar por Padron?"))
          .style(ui::vbYesNo)
          .title(QStringLiteral("Aviso al operador"))
          .answer(c.respuesta);
    t.corre();
    // Yes reads the 3,50 of the registry; No leaves the rate empty.
    EXPECT_EQ(str(alicuota()), c.alicuota) << c.que;
    // A failed query is not repeated.
    EXPECT_EQ(server.requests().size(), 1) << c.que;
  }
}

TEST(VerificaAlicPerc, ServidorMudoCuentaComoVacioYLasTeclasNoLleganANada) {
  LocalHttpServer server;
  // The server takes the request and never answers, so only the time limit can end the wait.
  server.script({200, {}, 0, LocalHttpServer::Mode::Silence});
  Percepcion t;
  t.agencia(server);
  // Shorter than the fixture's limits, yet long enough for several ticks of 20 ms.
  t.f.Inet1.setTimeouts(300, 1500);
  // The window's dots tick faster than their half second, so that the wait holds several
  // ticks; the test counts them. Keys typed at the first tick arrive during the wait.
  auto& ventana = voucher::frmStatusPeticionRentas::instancia();
  // The window is shared with other tests, so its interval is kept and put back afterwards.
  const int intervalo = ventana.Timer1.interval();
  ventana.Timer1.setInterval(20);
  // A box outside the form, to show that the wait discards keys for other widgets too.
  QLineEdit otra;
  int ticks = 0;
  QString puntos;
  const QMetaObject::Connection tic = QObject::connect(&ventana.Timer1, &QTimer::timeout, [&] {
    if (++ticks == 1) {
      for (int i = 0; i < 3; ++i) {
        // Posted events belong to the queue, which deletes them, so they are created with new. The
        // key sent directly at the end can live on the stack.
        QCoreApplication::postEvent(&otra, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        QCoreApplication::postEvent(&otra, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
      }
    } else if (ticks == 2) {
      puntos = ventana.lblProgress->text();  // the second tick's dots
    }
  });
  t.corre();
  QObject::disconnect(tic);
  ventana.Timer1.setInterval(intervalo);
  // Delivers whatever is still queued. Keys that had only been put off would now appear as "aaa",
  // so an empty box shows that they were dropped.
  QCoreApplication::processEvents();
  EXPECT_GE(ticks, 2);             // timers ran during the wait
  EXPECT_FALSE(puntos.isEmpty());  // and so did the dots
  EXPECT_EQ(str(otra.text()), "");
  EXPECT_TRUE(alicuota().isEmpty());
  // The same keys reach the box once the rule is over.
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  // The counterpart of the check above: the box does accept a key, so its being empty was due to
  // the wait.
  QCoreApplication::sendEvent(&otra, &tecla);
  EXPECT_EQ(str(otra.text()), "a");
}

TEST(VerificaAlicPerc, PadronProvincialYSuVigencia) {
  // The dates come from the file's first record: the issue 25022024 is shown as 25/02/2024,
  // followed by the two ends of the validity.
  const QString vencido = QStringLiteral(
      "Atención el archivo padrón de contribuyentes Pcia de BS AS esta desactualizado, su fecha de emision es: 25/02/2024 y "
      "las alicuotas informadas son validas para comprobantes emitidos entre 01/03/2024 y 31/03/2024, verifiquelo en "
      "configuracion y vuelva a intentarlo!!!");
  struct {
    const char* que;
    const char* fecha;
    // The file's name follows the voucher's month while its records stay valid for March only. A
    // voucher of 01/04 therefore finds its file and finds it one day out of date.
    const char* mes;
    const char* noValida;
    const char* cuit;
    bool aviso;
    // Both ends of the validity count as inside. A customer who is absent gets "0", whereas an
    // expired file leaves the rate empty.
    const char* alicuota;
  } casos[] = {
      {"desde", "01/03/2024", "032024", nullptr, "20123456786", false, "1,75"},
      {"hasta", "31/03/2024", "032024", nullptr, "20123456786", false, "1,75"},
      {"ausente", "15/03/2024", "032024", nullptr, "20999999999", false, "0"},
      {"un dia despues", "01/04/2024", "042024", nullptr, "20123456786", true, ""},
      {"sin validar", "01/04/2024", "042024", "SI", "20123456786", false, "1,75"},
  };
  for (const auto& c : casos) {
    Percepcion t;
    t.pon("Fecha", c.fecha);
    t.pon("DOCUMENTONUMERO", c.cuit);
    t.provincia(registroPcia("20111111112", "1,00") + registroPcia("20123456786", "1,75") +
                    registroPcia("20222222223", "2,00"),
                c.mes);
    // The city would give its own rate; after an out-of-date province file it is not read.
    if (c.aviso) t.ciudad(lineaCiudad("20123456786", "4,00", "01012024", "31122024"), c.mes);
    // With SI the same expired file is used without a box.
    if (c.noValida) t.setCfg(QStringLiteral("AgenteRecaudacionIIBBNoValidaFechaPadron"), QLatin1String(c.noValida));
    if (c.aviso) t.dialogs.expectMsgBox().prompt(vencido).style(ui::vbCritical).title(QStringLiteral("Atención!"));
    t.corre();
    EXPECT_EQ(str(alicuota()), c.alicuota) << c.que;
    // Only the first record was read: the dates stop the rule before the customer is looked up.
    if (c.aviso) EXPECT_EQ(t.reglas.lecturas, (QStringList{QStringLiteral("Pcia ELPRIMERO")})) << c.que;
  }
}

TEST(VerificaAlicPerc, LaCiudadReemplazaSoloCuandoTieneElCuit) {
  struct {
    const char* que;
    // When false the agency is not configured, so the scripted answer is never asked for and the
    // city stands alone.
    bool enLinea;
    QByteArray ciudad;
    // The agency's 3,5 gives way only to a line with the customer's CUIT in a valid file. Without
    // an earlier rate, a CUIT missing from the city gives "0".
    const char* alicuota;
  } casos[] = {
      {"agencia y ciudad", true, lineaCiudad("20123456786", "1,75"), "1,75"},
      {"ciudad sin el cuit", true, lineaCiudad("20999999999", "1,75"), "3,5"},
      {"solo la ciudad, sin el cuit", false, lineaCiudad("20999999999", "1,75"), "0"},
      {"ciudad vencida", true, lineaCiudad("20123456786", "1,75", "01012024", "31012024"), "3,5"},
  };
  for (const auto& c : casos) {
    LocalHttpServer server;
    server.script({200, exito("3.50")});
    Percepcion t;
    if (c.enLinea) t.agencia(server);
    t.ciudad(c.ciudad);
    // The case is picked by its name, so a change of the text in the table has to be made here
    // too.
    if (QLatin1String(c.que) == QLatin1String("ciudad vencida"))
      t.dialogs.expectMsgBox()
          .promptContains(QStringLiteral("padrón de contribuyentes de la Ciudad de BS AS (AGIP) esta desactualizado"))
          .style(ui::vbCritical)
          .title(QStringLiteral("Atención!"));
    t.corre();
    EXPECT_EQ(str(alicuota()), c.alicuota) << c.que;
  }
}

TEST(VerificaAlicPerc, RutaInvalidaPasaEnSilencioYElLectorAvisa) {
  Percepcion t;
  t.setCfg(QStringLiteral("UsaIIBBRetPercAGIP"), QStringLiteral("SI"));
  // A folder that does not exist, with a character that Windows does not allow in names. The rule
  // itself says nothing; the box comes from the reader when the month's file is not there.
  const QString ruta = t.dirAgip.path() + QStringLiteral("/a|b");
  t.setCfg(QStringLiteral("RUTA_PADRON_IIBB_AGIP"), ruta);
  t.dialogs.expectMsgBox()
      .prompt(QStringLiteral("No existe el archivo ") + ruta + QStringLiteral("/ARDJU008032024.txt"))
      .style(ui::vbInformation)
      .title(QStringLiteral("Atención"));
  t.corre();
  // The first reading found nothing, so there is none for the customer and the rate stays empty.
  EXPECT_EQ(t.reglas.lecturas, (QStringList{QStringLiteral("AGIP ELPRIMERO")}));
  EXPECT_TRUE(alicuota().isEmpty());
}

TEST(VerificaAlicPerc, SoloSeExaminanLos4096PrimerosYUnaPeticionRechazadaNoLeeLaAnterior) {
  LocalHttpServer server;
  // The comment takes 5007 bytes, so the success begins beyond the 4096 that are examined. In that
  // first part neither error tag appears, which gives the two failure boxes and then the agency's
  // box.
  server.script({200, "<!--" + QByteArray(5000, 'x') + "-->" + exito("3.50")});
  Percepcion t;
  t.agencia(server);
  // The success marker lies past the part examined: a failure without its tags.
  t.dialogs.expectMsgBox().prompt(QStringLiteral("ERROR5 Llamada a procedimiento o argumento no válidos")).times(2);
  t.dialogs.expectMsgBox().promptContains(QStringLiteral("no se pudo obtener la alícuota")).title(QStringLiteral("Atención - Rentas"));
  t.corre();
  EXPECT_TRUE(alicuota().isEmpty());

  // The next query is refused before it starts: the rest of the earlier reply is not read.
  t.setCfg(QStringLiteral("URLRentas"), QString());
  t.dialogs.expectMsgBox().promptContains(QStringLiteral("ERROR35751 ")).style(ui::vbCritical).title(QStringLiteral("ATENCION"));
  t.corre();
  EXPECT_TRUE(alicuota().isEmpty());
  // Still the first request only: the refused one did not reach the server.
  EXPECT_EQ(server.requests().size(), 1);
}
}  // namespace percepcion_test
