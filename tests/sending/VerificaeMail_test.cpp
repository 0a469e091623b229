// The voucher mail: the recipients by voucher kind, the attachments written by the real renderer
// on the demo company's invoice in each format, the payment order's certificates, and the rule or
// forced mail filling the window and sending at once or showing it.
#include "EnvioFixture.h"
#include "data/Startup.h"
#include "platform/helper/ClsReportes.h"
#include "platform/report/RenderizadorQt.h"
#include "platform/runtime/Paths.h"
#include "sending/ArchivosCorreo.h"
#include "sending/EstadoEnvio.h"
#include "sending/FrmEnviar.h"
#include "sending/MailsComprobante.h"
#include "support/SmtpSink.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace verificaemail_test {
using namespace enviotest;
using namespace sending;

namespace {

// A voucher is turned into a mail: its recipients are looked up, its report is printed to files in
// a send folder, and VerificaeMail fills the window, then sends or shows it. The tests use the
// demo company's data. Impresora supplies the real report renderer where true files matter;
// Ventana records prints, sends and links instead where only the decisions matter. Account, type,
// screen flag and forced flag are passed as variables that the calls may change, so several tests
// check them afterwards. ModoEnvioMail is state outside the window and is set before each
// automatic or forced send.
const QString kId = QStringLiteral("000300000101A");

// The two flags are spliced in without quotes, so the text NULL becomes a real SQL null. The line
// break at the end separates statements when several are joined.
QString contacto(const char* email, const char* cuenta, const char* pgcb, const char* ot) {
  return QStringLiteral("INSERT INTO MA_CONTACTOS (email, CuentaRel, mailPGCB, MAILOT) VALUES ('%1', '%2', %3, %4)\n")
      .arg(QLatin1String(email), QLatin1String(cuenta), QLatin1String(pgcb), QLatin1String(ot));
}

TEST(ObtieneMailsComprobante, LosContactosQueTomanCadaClaseOLaCuenta) {
  // C1 has the same address twice, to show that duplicates are kept, and its account mail ends in
  // a semicolon that the result must not carry.
  Sesion s(contacto("a@x.ar", "C1", "1", "NULL") + contacto("a@x.ar", "C1", "1", "0") + contacto("b@x.ar", "C1", "0", "1") +
           contacto("c@x.ar", "C2", "1", "1") +
           QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, mail) VALUES ('C1', 'cuenta@x.ar;')\n"
                          "INSERT INTO MA_CUENTASADIC (CODIGO, mail) VALUES ('C3', 'tres@x.ar')\n"));
  const struct {
    const char* tc;
    const char* cuenta;
    const char* mails;
  } casos[] = {{"FC", "C1", "a@x.ar;a@x.ar"}, {"cb", "C1", "a@x.ar;a@x.ar"}, {"OT", "C1", "cuenta@x.ar"},
               {"OT", "C2", "c@x.ar"},        {"FC", "C3", "tres@x.ar"},      {"FC", "C9", ""}};
  for (const auto& c : casos)
    EXPECT_EQ(ObtieneMailsComprobante(QLatin1String(c.tc), QLatin1String(c.cuenta)), QLatin1String(c.mails)) << c.tc << c.cuenta;
}

// Prints through the renderer of the program into the send folder.
struct Impresora {
  Impresora() {
    const QDir origen(QStringLiteral(VENTAS_SOURCE_DIR "/reports"));
    // QFile::copy does not overwrite, so a form already in the program folder stays, and a later
    // Impresora brings back one that a test has deleted.
    for (const QString& n : origen.entryList(QDir::Files)) QFile::copy(origen.filePath(n), rt::programFile(n));
    // The renderer in place before is kept, so that the destructor can put it back.
    anterior = helper::instalaRenderizadorReportes(&r);
    helper::reportes().CarpetaReportes = rt::programFolder();
  }
  // The body runs before the members are destroyed, so r is no longer installed when it goes away.
  ~Impresora() { helper::instalaRenderizadorReportes(anterior); }
  report::RenderizadorQt r;
  helper::RenderizadorReportes* anterior = nullptr;
};

struct SesionDemo : Sesion {
  // The true asks the base for the demo company's data; the rows in filas are added for the single
  // test.
  explicit SesionDemo(const QString& filas = QString()) : Sesion(filas, true) {
    data::Session::current().ClaveEstacion = QStringLiteral("PC1|ANA");
  }
};

TEST(ArmaAdjuntoComprobante, LaFacturaEnCadaFormato) {
  struct Caso {
    const char* formato;
    QStringList archivos;  // in the send folder, besides the page file
    const char* adjunto;
    int codigo;  // the format code the attachment's print was given
  };
  // A blank format gives PDF in capitals, and a typed one keeps its own case as the extension.
  // Both PDF cases leave the RPT they were made from in the folder, while XLS leaves just itself.
  const Caso casos[] = {
      {" ", {"C0002_FC1.PDF", "C0002_FC1.RPT"}, "C0002_FC1.PDF", 7},
      {"pdf", {"C0002_FC1.RPT", "C0002_FC1.pdf"}, "C0002_FC1.pdf", 7},
      {"XLS", {"C0002_FC1.XLS"}, "C0002_FC1.XLS", 25},
  };
  for (const Caso& c : casos) {
    // Two mails of one second share their folder: each case starts without the earlier ones.
    QDir(CarpetaTemporalCorreo() + QStringLiteral("E-MAILS")).removeRecursively();
    SesionDemo s(cfg(QStringLiteral("eMail_formatoadjunto"), QLatin1String(c.formato)));
    Impresora imp;
    FrmEnviar v;
    QString cuenta = QStringLiteral("C0002"), tc = QStringLiteral("FC"), pagina;
    // The attachment's path is returned and the page file's path comes back through the last
    // argument.
    const QString adjunto = v.ArmaAdjuntoComprobante(cuenta, tc, kId, false, pagina);
    EXPECT_EQ(adjunto, v.CarpetaEnvio + QLatin1Char('/') + QLatin1String(c.adjunto)) << c.formato;
    EXPECT_EQ(pagina, v.CarpetaEnvio + QStringLiteral("/C0002_FC.htm"));
    EXPECT_EQ(helper::reportes().PrintFileType, c.codigo) << c.formato;
    QStringList esperados = c.archivos;
    esperados << QStringLiteral("C0002_FC.htm");
    // Sorted to match the listing by name, where capitals come first: C0002_FC.htm, then
    // C0002_FC1.RPT, then C0002_FC1.pdf.
    esperados.sort();
    EXPECT_EQ(QDir(v.CarpetaEnvio).entryList(QDir::Files, QDir::Name), esperados) << c.formato;
    // The voucher's own print: its number, and the company formulas the printing gathers.
    if (adjunto.endsWith(QStringLiteral("PDF"), Qt::CaseInsensitive)) {
      // The number is printed as branch and number with a hyphen, so 0003 and 00000101 from kId
      // read 0003-00000101.
      const QString texto = textoPdf(adjunto);
      EXPECT_TRUE(texto.contains(QStringLiteral("0003-00000101"))) << texto.toStdString();
      EXPECT_TRUE(texto.contains(QStringLiteral("Comercio Demo S.A."))) << texto.toStdString();
    }
    EXPECT_TRUE(v.CarpetaEnvio.contains(QStringLiteral("/E-MAILS/ENVIOS/")));
    // Neither the group nor other users may read the folder, since it holds customers' vouchers.
    EXPECT_EQ(QFileInfo(v.CarpetaEnvio).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    // The window unloaded, its mail sent or given up: the send folder goes, and its date's.
    const QString carpeta = v.CarpetaEnvio;
    // The window was not loaded until now, so it is loaded first to give the unload something to
    // undo.
    v.Carga();
    v.Descarga();
    EXPECT_FALSE(QFileInfo::exists(carpeta)) << c.formato;
    // The parent is the folder of the date, removed once empty; ENVIOS above it stays for later
    // sends.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(carpeta).path())) << c.formato;
    EXPECT_TRUE(QFileInfo::exists(CarpetaTemporalCorreo() + QStringLiteral("E-MAILS/ENVIOS")));
  }
}

// The window with the prints, the send and the link recorded.
class Ventana : public FrmEnviar {
 public:
  void ImprimirComprobante(const QString& TC, const QString& Id, const QString& a, const QString& b, QStringList& c,
                           QString& Seleccion, QStringList& d, int16_t& Destino, bool e, const QString& f, const QString& Reporte,
                           bool& g, bool h) override {
    // Recorded before the real print can change the arguments it takes by reference. The type
    // comes first and the destination last, so tests can check them with startsWith and endsWith.
    impresiones << QStringLiteral("%1|%2|%3|%4|%5").arg(TC, Id, Reporte, Seleccion).arg(Destino);
    if (imprimeDeVerdad) {
      FrmEnviar::ImprimirComprobante(TC, Id, a, b, c, Seleccion, d, Destino, e, f, Reporte, g, h);
      return;
    }
    // What a print to a file leaves: the file the report object points at.
    if (Destino == helper::ClsReportes::DestinoArchivo()) escribe(helper::reportes().PrintFileName, "impreso");
  }
  // The fields as they leave (the window is unloaded, and so emptied, afterwards).
  bool EnviarPyMail() override {
    ++envios;
    // The order of the values must follow the members of enviado, as they are assigned by
    // position.
    enviado = {De()->text(), Para()->text(), Asunto()->text(), TextoMensaje(), txtAttach()->text()};
    // Reporting success lets VerificaeMail go on as after a delivered mail, without any
    // connection.
    return true;
  }
  struct {
    QString de, para, asunto, mensaje, adjunto;
  } enviado;
  void ObtenerLink(const QString& Suc, const QString& Nro, const QString& Letra, bool, const QString&, const QString&) override {
    // The three parts are joined without a separator, which gives back the full voucher id.
    links << Suc + Nro + Letra;
  }
  bool imprimeDeVerdad = false;  // the voucher printing itself, to the files
  QStringList impresiones;
  int envios = 0;
  QStringList links;
};

TEST(ArmaAdjuntoComprobante, CompraSinCuentaYCertificadosDeLaOrdenDePago) {
  // The payment order has 10 of gross income, 0 of income tax and 5 in LIVA_Ret_Perc, so just two
  // certificates are due. RPT attaches the print file itself, so the short text that Ventana
  // writes is enough.
  SesionDemo s(cfg(QStringLiteral("eMail_formatoadjunto"), QStringLiteral("RPT")) +
               QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, LIVA_Ret_IBtos, LIVA_Ret_Ganancias, "
                              "LIVA_Ret_Perc) VALUES ('OPG', '0001', '00000007', 'X', 'P0001', 10, 0, 5)\n"));
  s.dialogos.allowUnasked();
  {
    Ventana v;
    // A blank account is replaced by the voucher id, which then serves as the start of the file
    // name and as the value in the report's selection. The type keeps its lower case.
    QString cuenta = QStringLiteral("  "), tc = QStringLiteral("fcc"), pagina;
    const QString adjunto = v.ArmaAdjuntoComprobante(cuenta, tc, kId, false, pagina);
    EXPECT_EQ(cuenta, kId);
    EXPECT_TRUE(adjunto.endsWith(QStringLiteral("/") + kId + QStringLiteral("_fcc1.RPT"))) << adjunto.toStdString();
    // One voucher prints twice: once for the page file and once for the attachment.
    ASSERT_EQ(v.impresiones.size(), 2);
    EXPECT_TRUE(v.impresiones[0].contains(QStringLiteral("|{C_MV_CPTE.CUENTA}= '") + kId + QStringLiteral("'|")));
  }
  Ventana v;
  QString cuenta = QStringLiteral("P0001"), tc = QStringLiteral("OPG"), pagina;
  const QString lista = v.ArmaAdjuntoComprobante(cuenta, tc, QStringLiteral("000100000007X"), false, pagina);
  const QStringList partes = lista.split(QLatin1Char(';'));
  // The list holds the order first, then the IBR and IVA certificates; nothing is added for the
  // retention that is 0.
  ASSERT_EQ(partes.size(), 3) << lista.toStdString();
  EXPECT_TRUE(partes[0].endsWith(QStringLiteral("P0001_OPG1.RPT")));
  EXPECT_TRUE(partes[1].endsWith(QStringLiteral("P0001_IBR1.RPT")));
  EXPECT_TRUE(partes[2].endsWith(QStringLiteral("P0001_IVA1.RPT")));
  // The certificates are printed under types of their own, and the caller's type must come back
  // unchanged.
  EXPECT_EQ(tc, QStringLiteral("OPG"));
  // Three documents at two prints each.
  EXPECT_EQ(v.impresiones.size(), 6);
}

// Without retentions the order's attachment alone; on screen, the income-tax certificate still
// prints to its file while the order goes to the screen.
TEST(ArmaAdjuntoComprobante, OrdenDePagoSinRetencionesYGananciasSiempreAArchivo) {
  // Only number 00000008 has a retention, 7 of income tax. The first block asks for 00000009,
  // which has no row, and so gets no certificate.
  SesionDemo s(cfg(QStringLiteral("eMail_formatoadjunto"), QStringLiteral("RPT")) +
               QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, LIVA_Ret_IBtos, LIVA_Ret_Ganancias, "
                              "LIVA_Ret_Perc) VALUES ('PG', '0001', '00000008', 'X', 'P0001', 0, 7, 0)\n"));
  {
    Ventana v;
    QString cuenta = QStringLiteral("P0001"), tc = QStringLiteral("PG"), pagina;
    const QString lista = v.ArmaAdjuntoComprobante(cuenta, tc, QStringLiteral("000100000009X"), false, pagina);
    EXPECT_TRUE(lista.endsWith(QStringLiteral("/P0001_PG1.RPT"))) << lista.toStdString();
    EXPECT_FALSE(lista.contains(QLatin1Char(';')));
    EXPECT_EQ(v.impresiones.size(), 2);
  }
  Ventana v;
  QString cuenta = QStringLiteral("P0001"), tc = QStringLiteral("PG"), pagina;
  // The true asks for the screen. Only the order obeys it; the income-tax certificate goes to a
  // file on both of its prints.
  v.ArmaAdjuntoComprobante(cuenta, tc, QStringLiteral("000100000008X"), true, pagina);
  ASSERT_EQ(v.impresiones.size(), 4);
  const QString pantalla = QString::number(helper::ClsReportes::DestinoPantalla());
  const QString archivo = QString::number(helper::ClsReportes::DestinoArchivo());
  // Prints 0 and 1 are the order's, 2 and 3 the certificate's, each checked by its type at the
  // start and its destination at the end.
  for (int i : {0, 1}) EXPECT_TRUE(v.impresiones[i].startsWith(QStringLiteral("PG|")) && v.impresiones[i].endsWith(QLatin1Char('|') + pantalla));
  for (int i : {2, 3}) EXPECT_TRUE(v.impresiones[i].startsWith(QStringLiteral("GAN|")) && v.impresiones[i].endsWith(QLatin1Char('|') + archivo));
}

// A type whose report file is missing: the print says so, nothing is attached, and the mail sent
// at once leaves without it; the page file never written is not deleted with an error.
TEST(VerificaeMail, SinElReporteDelTipoSeEnviaSinAdjunto) {
  // Folders of an earlier test within the same second would be shared, and a saved report left
  // there could be found by the conversion.
  QDir(CarpetaTemporalCorreo() + QStringLiteral("E-MAILS")).removeRecursively();
  SesionDemo s;
  Impresora imp;
  const QDir programa(rt::programFolder());
  // The demo's invoice is electronic: neither its form nor the electronic one.
  for (const QString& n : programa.entryList({QStringLiteral("FC*"), QStringLiteral("eFC*")}, QDir::Files))
    QFile::remove(programa.filePath(n));
  // Each of the two prints tells of the missing form; the conversion then finds no saved report.
  for (int i = 0; i < 2; ++i) {
    // Each print shows two boxes, first for the file and then for the form, so with the one for
    // the conversion five are expected, in this order.
    s.dialogos.expectMsgBox().promptContains(QStringLiteral("No se encuentra el Archivo ")).title(QStringLiteral("Aviso al Operador"));
    s.dialogos.expectMsgBox()
        .prompt(QStringLiteral("No se encuentra el Formulario ") + rt::programFile(QStringLiteral("FC-A.rpt")))
        .title(QStringLiteral("Atención"));
  }
  s.dialogos.expectMsgBox().promptContains(QStringLiteral("No se encontró el Reporte: ")).title(QStringLiteral("Aviso al Operador!!!"));
  estadoEnvio().ModoEnvioMail = 1;
  Ventana v;
  // The real printing must run here, because the recorded one would write the files whose absence
  // is being tested.
  v.imprimeDeVerdad = true;
  v.Carga();
  v.ChkAutomatico()->setChecked(true);
  QString cuenta = QStringLiteral("C0002"), tc = QStringLiteral("FC");
  bool pantalla = false, forzar = false;
  v.VerificaeMail(cuenta, tc, kId, pantalla, forzar, QStringLiteral("fijo@x.ar"));
  // A failed first print does not stop the second one, nor the send that follows.
  EXPECT_EQ(v.impresiones.size(), 2);
  EXPECT_EQ(v.envios, 1);
  EXPECT_TRUE(v.txtAttach()->text().isEmpty()) << v.txtAttach()->text().toStdString();
  EXPECT_TRUE(v.archAdjunto.isEmpty());
  // None of the expected boxes may be left over, which proves that each of the five was shown.
  EXPECT_EQ(s.dialogos.remaining(), 0);
}

// sin and de go into the SQL as they are, so a caller can pass NULL or must bring its own quotes;
// the activator and the subject are quoted here. Para is the same in every rule.
QString regla(const QString& activador, const QString& sin, const QString& de, const QString& asunto) {
  return QStringLiteral("INSERT INTO v_ma_email (CodigoActivador, Baja, SinConfirmacion, De, Para, Asunto, Mensaje) VALUES ('%1', 0, %2, "
                        "%3, 'regla@x.ar', '%4', 'Adjuntamos su comprobante')\n")
      .arg(activador, sin, de, asunto);
}

QString baseRpt() { return cfg(QStringLiteral("eMail_formatoadjunto"), QStringLiteral("RPT")); }

TEST(VerificaeMail, ConModoAutomaticoSeEnviaSinMostrarse) {
  SesionDemo s(baseRpt());
  estadoEnvio().ModoEnvioMail = 1;
  Ventana v;
  v.Carga();
  // Ticked after Carga, because loading presents the window as new.
  v.ChkAutomatico()->setChecked(true);
  v.Asunto()->setText(QStringLiteral("Su factura"));
  QString cuenta = QStringLiteral("C0002"), tc = QStringLiteral("FC");
  bool pantalla = true, forzar = false;
  // The call starts with the screen asked for and nothing forced. The automatic mode turns both
  // round, so it comes back with forzar true and pantalla false.
  v.VerificaeMail(cuenta, tc, kId, pantalla, forzar, QStringLiteral("fijo@x.ar"));
  EXPECT_TRUE(forzar);
  EXPECT_FALSE(pantalla);
  EXPECT_EQ(v.envios, 1);
  EXPECT_FALSE(v.Cargado());
  // The address given to the call is the one used, and a subject already typed is kept.
  EXPECT_EQ(v.enviado.para, QStringLiteral("fijo@x.ar"));
  EXPECT_EQ(v.enviado.asunto, QStringLiteral("Su factura"));
  EXPECT_TRUE(v.enviado.adjunto.endsWith(QStringLiteral("C0002_FC1.RPT")));
  EXPECT_EQ(s.dialogos.asked().size(), 0u);
  // The next voucher, of another customer, finds the window as new: its own recipients and subject.
  estadoEnvio().ModoEnvioMail = 1;
  v.Carga();
  v.ChkAutomatico()->setChecked(true);
  cuenta = QStringLiteral("C0001");
  tc = QStringLiteral("FC");
  // The first call left it true, so it is reset to let the automatic mode decide again.
  forzar = false;
  v.VerificaeMail(cuenta, tc, QStringLiteral("000300000102A"), pantalla, forzar, QString());
  EXPECT_EQ(v.envios, 2);
  // With no address given, the recipients come from the customer's own data, and with no subject
  // typed one is built from the type and id.
  EXPECT_EQ(v.enviado.para, QStringLiteral("jperez@example.com;compras@example.com"));
  EXPECT_TRUE(v.enviado.asunto.startsWith(QStringLiteral("FC 000300000102A "))) << v.enviado.asunto.toStdString();
  EXPECT_TRUE(v.enviado.adjunto.endsWith(QStringLiteral("C0001_FC1.RPT")));
  // After the send the window is unloaded and emptied, the automatic tick included, so nothing
  // passes to the next voucher.
  EXPECT_TRUE(v.Para()->text().isEmpty());
  EXPECT_FALSE(v.ChkAutomatico()->isChecked());
}

TEST(VerificaeMail, UnaReglaLlenaLaVentanaYSinConfirmacionNulaLaMuestra) {
  // The activator list is searched as text: FC is not an entry of its own in "NC,FCC", but it is
  // found inside FCC, so the rule applies. Its null SinConfirmacion means that the window is shown
  // first.
  SesionDemo s(baseRpt() + regla(QStringLiteral("NC,FCC"), QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("Factura")));
  Ventana v;
  v.De()->setText(QStringLiteral("antes@x.ar"));
  QString asunto, de, para, mensaje;
  // The fields are copied while the window is open, because they are emptied by the time
  // VerificaeMail returns. Leaving with 0 sends nothing.
  s.dialogos.expectModal().form(QStringLiteral("FrmEnviar")).answer([&](QDialog&) {
    asunto = v.Asunto()->text();
    de = v.De()->text();
    para = v.Para()->text();
    mensaje = v.TextoMensaje();
    return 0;
  });
  QString cuenta = QStringLiteral("C0002"), tc = QStringLiteral("FC");
  bool pantalla = false, forzar = false;
  v.VerificaeMail(cuenta, tc, kId, pantalla, forzar, QString());
  // The rule's subject is followed by the type and id in brackets, a blank and the customer's
  // name, which is read from the demo data.
  EXPECT_EQ(asunto, QStringLiteral("Factura(FC 000300000101A) ") +
                        s.db.firstValue(QStringLiteral("SELECT descripcion FROM MA_CUENTAS WHERE CODIGO = 'C0002'"),
                                        QStringLiteral("descripcion"))
                            .textValue());
  // A null sender in the rule leaves the field empty instead of keeping the address set before the
  // call.
  EXPECT_TRUE(de.isEmpty());
  EXPECT_FALSE(para.isEmpty());
  EXPECT_EQ(mensaje, QStringLiteral("Adjuntamos su comprobante"));
  EXPECT_TRUE(v.MostrarAntes);
  EXPECT_EQ(v.envios, 0);
  EXPECT_FALSE(v.Cargado());
}

TEST(VerificaeMail, SinReglaNiForzadoNadaYElTipoEntraComoTexto) {
  SesionDemo s(baseRpt() + regla(QStringLiteral("FXC"), QStringLiteral("1"), QStringLiteral("'de@x.ar'"), QStringLiteral("A")));
  Ventana v;
  // In a LIKE pattern the underscore stands for any character, so "F_" would match the rule's FXC.
  // It must be taken literally and find no rule.
  QString cuenta = QStringLiteral("C0002"), tc = QStringLiteral("F_");
  bool pantalla = false, forzar = false;
  v.VerificaeMail(cuenta, tc, kId, pantalla, forzar, QString());
  EXPECT_TRUE(v.impresiones.isEmpty());
  EXPECT_EQ(v.envios, 0);
  // Quotes in the type must stay part of the value compared. If they ended the SQL text, the
  // condition would hold for each row and the rule would apply.
  tc = QStringLiteral("X' OR '1'='1");
  v.VerificaeMail(cuenta, tc, kId, pantalla, forzar, QString());
  EXPECT_TRUE(v.impresiones.isEmpty());
  EXPECT_FALSE(v.Cargado());
}

TEST(VerificaeMail, EnPantallaConReglaSoloImprime) {
  SesionDemo s(baseRpt() + regla(QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("'de@x.ar'"), QStringLiteral("A")));
  Ventana v;
  QString cuenta = QStringLiteral("C0002"), tc = QStringLiteral("FC");
  bool pantalla = true, forzar = false;
  v.VerificaeMail(cuenta, tc, kId, pantalla, forzar, QString());
  // Both prints of the pair go to the screen, and the rule fills no mail. Unlike after a send, the
  // window stays loaded.
  ASSERT_EQ(v.impresiones.size(), 2);
  EXPECT_TRUE(v.impresiones[0].endsWith(QStringLiteral("|") + QString::number(helper::ClsReportes::DestinoPantalla())));
  EXPECT_EQ(v.envios, 0);
  EXPECT_TRUE(v.Cargado());
  EXPECT_TRUE(v.De()->text().isEmpty() || v.De()->text() != QStringLiteral("de@x.ar"));
}

TEST(VerificaeMail, UnPresupuestoConElLinkYUnForzadoSinTipo) {
  SesionDemo s(baseRpt() + cfg(QStringLiteral("GeneralinkPrespuesto"), QStringLiteral("si")) +
               regla(QStringLiteral("PR"), QStringLiteral("1"), QStringLiteral("'de@x.ar'"), QStringLiteral("Presupuesto")));
  Ventana v;
  QString cuenta = QStringLiteral("C0002"), tc = QStringLiteral("PR");
  bool pantalla = false, forzar = false;
  v.VerificaeMail(cuenta, tc, QStringLiteral("000100000009X"), pantalla, forzar, QString());
  // One link is asked for, with the id split into 0001, 00000009 and X and joined again by the
  // recording.
  EXPECT_EQ(v.links, QStringList{QStringLiteral("000100000009X")});
  EXPECT_EQ(v.envios, 1);
  EXPECT_EQ(v.enviado.de, QStringLiteral("de@x.ar"));

  // Forced without a type: no attachment, no page file to delete, no box.
  Ventana w;
  QString vacio;
  bool f = true;
  estadoEnvio().ModoEnvioMail = 1;
  // The forced flag alone is enough to send: without a type there is no voucher to print, and so
  // nothing to attach.
  w.VerificaeMail(cuenta, vacio, kId, pantalla, f, QString());
  EXPECT_TRUE(w.impresiones.isEmpty());
  EXPECT_EQ(w.envios, 1);
  EXPECT_TRUE(w.txtAttach()->text().isEmpty());
}

}  // namespace

namespace {

// The whole road on the demo company: the invoice forced with the automatic mode, its PDF made
// by the program's renderer, sent over STARTTLS to the local SMTP server and logged.
TEST(DemoCorreoComprobante, LaFacturaLlegaConSuPdfYQuedaRegistrada) {
  testsupport::SmtpSink sink;
  // The local server's certificate has to be accepted before the send, or STARTTLS would fail.
  data::GrabaConfiguracionInstalacion(QStringLiteral("MailCertificadosCA"), sink.certificado());
  SesionDemo s;
  // The user's address and password are made those the local server expects, and the port is the
  // one it listens on. The session then takes DEMO as its user, so that this row is used.
  s.db.execute(QStringLiteral("UPDATE TA_USUARIOS SET email_usuario = '%1', email_Password = '%2' WHERE NOMBRE = 'DEMO'\n"
                              "UPDATE TA_CONFIGURACION SET Valor = '%3' WHERE Clave = 'email_puerto'\n")
                   .arg(testsupport::SmtpSink::usuario(), testsupport::SmtpSink::clave())
                   .arg(sink.puerto()));
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  Impresora imp;
  estadoEnvio().ModoEnvioMail = 1;
  FrmEnviar v;
  v.Carga();
  v.ChkAutomatico()->setChecked(true);
  // The real send reports through one message window, which has to be answered for the call to
  // return.
  s.dialogos.expectModal().form(QStringLiteral("FrmMsgBox"));
  QString cuenta = QStringLiteral("C0002"), tc = QStringLiteral("FC");
  bool pantalla = false, forzar = false;
  v.VerificaeMail(cuenta, tc, kId, pantalla, forzar, QStringLiteral("cliente@example.com"));
  // Blanked before the assertions, because a failed ASSERT_EQ leaves the test at once and the
  // setting would remain for later tests.
  data::GrabaConfiguracionInstalacion(QStringLiteral("MailCertificadosCA"), QString());
  const auto m = sink.mensajes();
  ASSERT_EQ(m.size(), 1);
  EXPECT_TRUE(m[0].contains("X-Sink-TLS: yes"));
  EXPECT_TRUE(m[0].contains("filename=\"C0002_FC1.PDF\""));
  // The file's start falls on a base64 boundary, so its first bytes encode the same each time. The
  // last character also takes two bits from the byte after the hyphen, which are the same for any
  // digit.
  EXPECT_TRUE(m[0].contains("JVBERi0"));  // "%PDF-" in base64
  // The log row must agree with what was delivered: state OK, the voucher's type and the address
  // given to the call.
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_EMAILMOV WHERE Status = 'OK' AND TC = 'FC' AND Para = 'cliente@example.com'")), 1);
  EXPECT_FALSE(v.Cargado());
}

}  // namespace
}  // namespace verificaemail_test
