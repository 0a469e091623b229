// The demo's electronic invoice B typed on the loaded form, authorised by the simulator of the
// tax authority and saved with "Imprimir" pressed, its copies sent to "E-M@ail", and mailed by the
// demo's invoice rule to the local SMTP server: it prints on its electronic form (the demo names
// no forms folder), each copy in a file of its own, and so does the mailed attachment, with the
// CAE, its due date and a QR code that zbarimg reads back as the voucher's thirteen values.
#include "voucher/DemoFormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/printing/RenderizadorPdf.h"

#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Startup.h"
#include "einvoice/AccesoWS.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "platform/helper/ClsReportes.h"
#include "platform/report/RenderizadorQt.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "support/SmtpSink.h"
#include "support/TestEnvironment.h"
#include "support/ws_sim/SimuladorWS.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"
#include "sending/ArchivosCorreo.h"
#include "sending/EstadoEnvio.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

namespace facturaelectronicaimpresa_test {
namespace {

using testsupport::wssim::SimuladorWS;

// Waits with no time limit and hands back standard output alone. The exit code is not looked at,
// so a tool that cannot start gives an empty string, which shows up as a failed expectation in the
// caller.
QString salida(const QString& programa, const QStringList& argumentos) {
  QProcess p;
  p.start(programa, argumentos);
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The QR's values: the published address's "p" parameter, base64 of a JSON object.
QJsonObject valoresQr(const QString& pdf) {
  // Removed with its contents on return, so one PDF's page image can never be read as another's.
  QTemporaryDir dir;
  // With -singlefile the image is named exactly p.png, with no page number added, which is the
  // name handed to zbarimg below.
  salida(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                      dir.filePath(QStringLiteral("p"))});
  // The page's codes, one a line: the QR and the CAE's bar code.
  const QStringList leidos =
      salida(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), dir.filePath(QStringLiteral("p.png"))}).split(u'\n');
  // Tells the QR from the bar code. It works as a line start because --raw prints each code's data
  // without its symbology name in front.
  const QString prefijo = QStringLiteral("https://www.afip.gob.ar/fe/qr/?p=");
  QString leido;
  for (const QString& l : leidos)
    if (l.trimmed().startsWith(prefijo)) leido = l.trimmed();
  // A page with no readable QR gives an empty object, so the test fails at its count of thirteen
  // values and not here.
  if (leido.isEmpty()) return {};
  // Percent decoding must come before base64: the padding and the signs "+" and "/" may travel
  // escaped in an address, as "%3D" for "=".
  const QString p = QUrl::fromPercentEncoding(leido.mid(prefijo.size()).toLatin1());
  return QJsonDocument::fromJson(QByteArray::fromBase64(p.toLatin1())).object();
}

// The attachment of that name in a received message, written to a file of the folder.
QString adjunto(const QByteArray& mensaje, const QByteArray& nombre, const QTemporaryDir& carpeta) {
  const QByteArray pdf = testsupport::SmtpSink::adjunto(mensaje, nombre);
  QFile f(carpeta.filePath(QString::fromLatin1(nombre)));
  // A missing attachment and a file that cannot be opened both give a null path, which the test
  // asserts against before using it.
  if (pdf.isEmpty() || !f.open(QIODevice::WriteOnly)) return {};
  f.write(pdf);
  // The file is closed as f goes out of scope, so the bytes are on disk before pdftotext opens the
  // path. The folder belongs to the caller and must outlive that use.
  return f.fileName();
}

}  // namespace

// Settings, certificates, forms and the mail account are put in place first, then one voucher is
// typed and saved, and what the save left in the database, the renderer and the mail sink is
// compared.
TEST(FacturaElectronicaImpresa, LaFacturaBDeLaDemoConSuCaeVencimientoYQr) {
  // Declared first so that it is destroyed last, after the form and the session that talk to it.
  // The number given here is the one the QR's "cuit" must show.
  SimuladorWS sim(testsupport::freshFolder(QStringLiteral("ws_sim_impresion")), QStringLiteral("30000000000"));
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogs;
  // Both service addresses and the issuer's certificate and key come from the simulator, so they
  // are written before the form is opened.
  for (const auto& [clave, valor] : {std::pair{"WSAA_URL", sim.urlWsaa()}, std::pair{"WSFE_URL", sim.urlWsfe()},
                                     std::pair{"RUTA_CRT", sim.certificadoEmisor()},
                                     std::pair{"RUTA_ARCHIVOPRIVADA", sim.claveEmisor()}})
    demo.db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = ") + vouchertest::lit(valor) + QStringLiteral(" WHERE Clave = ") +
                    vouchertest::lit(QLatin1String(clave)));
  // Its copies to files, as a mail takes them.
  demo.db.execute(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET DestinoDefault = 'E-M@ail' WHERE TC = 'FC'"));
  QDir().mkpath(rt::programFolder());
  // Files left in the program folder by an earlier run are cleared so that they cannot mix with
  // this one.
  for (const QString& f : QDir(rt::programFolder()).entryList({QStringLiteral("*.xml"), QStringLiteral("cae_otorgados.txt")}))
    QFile::remove(rt::programFile(f));
  // QFile::copy does not overwrite, so the old certificate has to go before this simulator's is
  // copied.
  QFile::remove(rt::programFile(QStringLiteral("afip_ca_info_homo.crt")));
  QFile::copy(sim.certificadoCA(), rt::programFile(QStringLiteral("afip_ca_info_homo.crt")));
  const QDir propios(QStringLiteral(VENTAS_SOURCE_DIR "/reports"));
  for (const QString& n : propios.entryList(QDir::Files)) QFile::copy(propios.filePath(n), QDir(rt::programFolder()).filePath(n));
  helper::reportes().CarpetaReportes = rt::programFolder();
  einvoice::LiberaDisplayFE();
  // The operator must be the row of TA_USUARIOS that receives the mail account further down.
  data::gDB().gUsuario = QStringLiteral("DEMO");
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().UnegocioSesion = QStringLiteral("   1");
  // The demo operator's mail account on the local server and the demo's invoice rule on.
  QDir(sending::CarpetaTemporalCorreo() + QStringLiteral("E-MAILS")).removeRecursively();
  testsupport::SmtpSink sink;
  data::GrabaConfiguracionInstalacion(QStringLiteral("MailCertificadosCA"), sink.certificado());
  // The sink must already exist, as its user, password and port go into the settings. The two
  // texts are replaced in one arg call, the port in a second.
  demo.db.execute(QStringLiteral("UPDATE TA_USUARIOS SET email_usuario = '%1', email_Password = '%2' WHERE NOMBRE = 'DEMO'\n"
                                 "UPDATE TA_CONFIGURACION SET Valor = '%3' WHERE Clave = 'email_puerto'\n"
                                 "UPDATE v_ma_email SET Baja = 0 WHERE CodigoActivador = 'FC'")
                      .arg(testsupport::SmtpSink::usuario(), testsupport::SmtpSink::clave())
                      .arg(sink.puerto()));
  sending::estadoEnvio().ModoEnvioMail = 0;
  voucher::FrmMvVentas f;
  ASSERT_TRUE(data::CargaParametros().completa() && vouchertest::abreParaEntrada(f));
  f.estado.pLlamadaInterna = false;

  f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  // The kind is chosen as EFC but stored as FC, which is why the queries and the attachment's name
  // below say FC.
  f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("EFC")));
  // A fixed day, typed day first: 02/04/2024 has to come back from the QR as 2024-04-02.
  f.CampoCabecera(QStringLiteral("Fecha"))->setText(QStringLiteral("02/04/2024"));
  f.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C9999"));
  ASSERT_TRUE(f.validacion().CampoValida(*f.CampoCabecera(QStringLiteral("CUENTA"))));
  ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, common::ColArticulo::IdArticulo, QStringLiteral("1001")));
  voucher::FrmMvVentas::Boton(f.TbarImp, 1)->setChecked(true);
  f.CampoCabecera(QStringLiteral("SOLICITANTE"))->setText(QStringLiteral("consumidor@example.com"));
  const QString id = f.CampoCabecera(QStringLiteral("SUCURSAL"))->text() + f.CampoCabecera(QStringLiteral("NUMERO"))->text() +
                     f.CampoCabecera(QStringLiteral("LETRA"))->text();
  // Branch 0003, number 00000001 and letter B. The queries below carry this identifier as a
  // literal, so another number would make them look for the wrong voucher.
  ASSERT_EQ(id.toStdString(), "000300000001B");
  // Must be installed before the save, which is what prints. Being declared after the form, it
  // gives the previous renderer back before the form is destroyed.
  vouchertest::RenderizadorPdf r;
  bool contado = true;
  // Dialogs are scripted before the click because they open inside it: first the totals, then the
  // message box.
  dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado));
  dialogs.expectModal().form(QStringLiteral("FrmMsgBox"));  // "Mensaje Enviado correctamente"
  f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  // Shared settings and factories are reset before the next ASSERT, since a failing one leaves the
  // test at once and would skip them.
  data::GrabaConfiguracionInstalacion(QStringLiteral("MailCertificadosCA"), QString());
  einvoice::LiberaDisplayFE();
  einvoice::fijaFabricasWS({});
  ASSERT_FALSE(f.estado.mDatosConError);

  // Each query must name its column V. Trimming drops any padding so that the lengths checked
  // below are those of the value itself.
  const auto valor = [&](const char* sql) { return rt::toText(demo.db.firstValue(QLatin1String(sql), QStringLiteral("V"))).trimmed(); };
  const QString cae = valor("SELECT CAE AS V FROM V_MV_CPTE_ELECTRONICOS WHERE IDCOMPROBANTE = '000300000001B'");
  const QString vto = valor("SELECT VtoCAE AS V FROM V_MV_CPTE_ELECTRONICOS WHERE IDCOMPROBANTE = '000300000001B'");
  // Read from the saved voucher, so the QR's amount is checked against what was stored and not
  // against a price written here.
  const double total = rt::CDbl(demo.db.firstValue(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = "
                                                                  "'000300000001B'"),
                                                   QStringLiteral("V")));
  // Both lengths are checked before the due date is cut by position.
  ASSERT_EQ(cae.size(), 14);
  ASSERT_EQ(vto.size(), 8);
  // Year, month and day without separators become the printed form: 20240412 gives 12/04/2024.
  const QString vence = vto.mid(6, 2) + QLatin1Char('/') + vto.mid(4, 2) + QLatin1Char('/') + vto.left(4);

  // The demo's two copies, on the electronic form, each in its own file; then the mail's exports.
  ASSERT_GE(r.impresos.size(), 3);
  // The mail's exports are in this list too, so they must use the same form.
  for (const QString& forma : r.impresos) EXPECT_EQ(forma.toLower().toStdString(), "efc-b.rpt");
  ASSERT_NE(r.pdfs[0], r.pdfs[1]);
  // The mail's attachment, the voucher's print.
  const auto m = sink.mensajes();
  ASSERT_EQ(m.size(), 1);
  // Has to live until the loop ends, as the attachment's path points into it.
  QTemporaryDir recibidos;
  const QString correo = adjunto(m[0], "C9999_FC1.PDF", recibidos);
  ASSERT_FALSE(correo.isEmpty()) << m[0].left(1500).toStdString();
  const char* etiquetas[] = {"ORIGINAL", "DUPLICADO", "correo"};
  // The third PDF is the one taken out of the received message, not the renderer's own export, so
  // the sending is covered as well.
  const QString pdfs[] = {r.pdfs[0], r.pdfs[1], correo};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(etiquetas[i]);
    // -layout pads columns with runs of blanks; simplified() reduces them to one, so texts from
    // neighbouring boxes such as "B FACTURA" can be matched.
    const QString t = salida(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfs[i], QStringLiteral("-")}).simplified();
    for (const QString& e : {QStringLiteral("B FACTURA"), QStringLiteral("COD. 06"), QStringLiteral("Nº 0003-00000001"),
                             QStringLiteral("CAE Nº: ") + cae, QStringLiteral("Fecha de Vto. de CAE: ") + vence,
                             QStringLiteral("Comprobante Autorizado")})
      EXPECT_TRUE(t.contains(e)) << e.toStdString() << "\n" << t.toStdString();
    // Only the two printed copies carry their label; "correo" merely names the third in the trace.
    if (i < 2) EXPECT_TRUE(t.contains(QLatin1String(etiquetas[i]))) << t.toStdString();
    const QJsonObject q = valoresQr(pdfs[i]);
    // Ten values are compared one by one below; the count also catches a missing or an added one
    // among the rest.
    EXPECT_EQ(q.size(), 13) << QJsonDocument(q).toJson().toStdString();
    EXPECT_EQ(q.value(QStringLiteral("ver")).toInt(), 1);
    EXPECT_EQ(q.value(QStringLiteral("fecha")).toString(), QStringLiteral("2024-04-02"));
    // Too large for a 32-bit int, for which toInt would return its default of 0.
    EXPECT_EQ(q.value(QStringLiteral("cuit")).toVariant().toLongLong(), 30000000000LL);
    EXPECT_EQ(q.value(QStringLiteral("ptoVta")).toInt(), 3);
    EXPECT_EQ(q.value(QStringLiteral("tipoCmp")).toInt(), 6);
    EXPECT_EQ(q.value(QStringLiteral("nroCmp")).toInt(), 1);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("importe")).toDouble(), total);
    EXPECT_EQ(q.value(QStringLiteral("moneda")).toString(), QStringLiteral("PES"));
    EXPECT_EQ(q.value(QStringLiteral("tipoCodAut")).toString(), QStringLiteral("E"));
    // Compared as text, whether the JSON holds the code as a number or as a string.
    EXPECT_EQ(q.value(QStringLiteral("codAut")).toVariant().toString(), cae);
  }
}
}  // namespace facturaelectronicaimpresa_test
