// On the demo database, through the loaded form and "GRABAR" as the action bar runs it: an invoice
// of customer C0001 is saved and mailed to the local SMTP server with its own print attached as
// a PDF (read back with pdftotext) and one "OK" row in the send log; by the invoices' mail rule
// turned on, by the "Mensaje" button with the automatic sending chosen, and by the button with the
// sending window shown, checked and sent with F2. The same window switched to WhatsApp uploads the
// PDF to the local FTP server and hands the browser the address with its link.
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/SettingsFixture.h"
#include "data/Startup.h"
#include "platform/helper/ClsReportes.h"
#include "platform/report/RenderizadorQt.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/ArchivosCorreo.h"
#include "sending/EstadoEnvio.h"
#include "sending/FrmEnviar.h"
#include "sending/FtpFixture.h"
#include "sending/UrlOpener.h"
#include "support/ScriptedDialogs.h"
#include "support/SmtpSink.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace democorreo_test {
namespace {

namespace col = common::ColArticulo;

QString textoPdf(const QByteArray& pdf) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("adjunto.pdf"));
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(pdf);
  f.close();
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {ruta, QStringLiteral("-")});
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct Demo : vouchertest::SesionDemo {
  // The mail account on the test SMTP server when one is given.
  explicit Demo(const testsupport::SmtpSink* sink) {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    // The demo operator's account on the test server.
    if (sink)
      db.execute(QStringLiteral("UPDATE TA_USUARIOS SET email_usuario = '%1', email_Password = '%2' WHERE NOMBRE = 'DEMO'\n"
                                "UPDATE TA_CONFIGURACION SET Valor = '%3' WHERE Clave = 'email_puerto'\n")
                     .arg(testsupport::SmtpSink::usuario(), testsupport::SmtpSink::clave())
                     .arg(sink->puerto()));
    // The shipped layouts in the program folder, as the program installs them.
    const QDir propios(QStringLiteral(VENTAS_SOURCE_DIR "/reports"));
    for (const QString& n : propios.entryList(QDir::Files)) QFile::copy(propios.filePath(n), rt::programFile(n));
    helper::reportes().CarpetaReportes = rt::programFolder();
    anterior = helper::instalaRenderizadorReportes(&renderizador);
    cargado = vouchertest::abreParaEntrada(f);
  }
  ~Demo() {
    helper::instalaRenderizadorReportes(anterior);
    sending::estadoEnvio().ModoEnvioMail = 0;
  }

  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }

  // An invoice to C0001 with one unit of article 1001, on account, without the print after save.
  void factura() {
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001")));
    voucher::FrmMvVentas::Boton(f.TbarImp, 1)->setChecked(false);
    contado = caja("IDCOND_CPRA_VTA").text().trimmed() == QLatin1String("1");
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado));
    id = caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text();
  }

  report::RenderizadorQt renderizador;
  helper::RenderizadorReportes* anterior = nullptr;
  testsupport::ScriptedDialogs dialogs;
  bool cargado = false;
  bool contado = false;
  QString id;
  voucher::FrmMvVentas f;
};

}  // namespace

TEST(CorreoDemo, LaFacturaGrabadaLlegaConSuImpresionAdjunta) {
  struct Caso {
    const char* nombre;
    bool regla;    // the demo's invoice rule turned on
    bool mensaje;  // the "Mensaje" button pressed
    int modo;      // ModoEnvioMail before the save
    bool ventana;  // the sending window shown for the operator
    bool sinMail;  // the voucher's e-mail box emptied: the contacts that take invoices
    const char* asunto;
    QStringList para;
  };
  const QStringList cliente{QStringLiteral("jperez@example.com")};
  const QStringList contactos{QStringLiteral("jperez@example.com"), QStringLiteral("compras@example.com")};
  const Caso casos[] = {
      {"regla sin confirmacion", true, false, 0, false, false, "Factura(FC 000100000004A) ", cliente},
      {"regla, a los contactos", true, false, 0, false, true, "Factura(FC 000100000004A) ", contactos},
      {"boton Mensaje con envio automatico", false, true, 1, false, false, "FC 000100000004A ", cliente},
      {"boton Mensaje con la ventana", false, true, 0, true, true, "FC 000100000004A ", contactos},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Two mails of one second share their send folder: each case starts without the earlier ones.
    QDir(sending::CarpetaTemporalCorreo() + QStringLiteral("E-MAILS")).removeRecursively();
    testsupport::SmtpSink sink;
    data::GrabaConfiguracionInstalacion(QStringLiteral("MailCertificadosCA"), sink.certificado());
    Demo d(&sink);
    ASSERT_TRUE(d.cargado);
    if (c.regla) d.db.execute(QStringLiteral("UPDATE v_ma_email SET Baja = 0 WHERE CodigoActivador = 'FC'"));
    d.factura();
    ASSERT_FALSE(HasFatalFailure());
    // The customer's own address, which the account brought into the voucher's e-mail box.
    ASSERT_EQ(d.caja("SOLICITANTE").text(), cliente[0]);
    if (c.sinMail) d.caja("SOLICITANTE").clear();
    voucher::FrmMvVentas::Boton(d.f.TbarImp, 5)->setChecked(c.mensaje);
    sending::estadoEnvio().ModoEnvioMail = c.modo;
    QString para, adjuntoVentana;
    if (c.ventana)
      d.dialogs.expectModal().form(QStringLiteral("FrmEnviar")).answer([&](QDialog&) {
        sending::FrmEnviar& v = sending::frmEnviar();
        para = v.Para()->text();
        adjuntoVentana = v.txtAttach()->text();
        v.Form_KeyDown(Qt::Key_F2);
        return 0;
      });
    d.dialogs.expectModal().form(QStringLiteral("FrmMsgBox"));  // "Mensaje Enviado correctamente"
    d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    data::GrabaConfiguracionInstalacion(QStringLiteral("MailCertificadosCA"), QString());
    ASSERT_EQ(d.id, QStringLiteral("000100000004A"));
    EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000004A'")), 1);
    EXPECT_EQ(d.dialogs.remaining(), 0);
    if (c.ventana) {
      EXPECT_EQ(para, c.para.join(QLatin1Char(';')));
      EXPECT_TRUE(adjuntoVentana.endsWith(QStringLiteral("/C0001_FC1.PDF"))) << adjuntoVentana.toStdString();
    }
    const auto m = sink.mensajes();
    ASSERT_EQ(m.size(), 1);
    for (const QString& a : contactos)
      EXPECT_EQ(m[0].contains(a.toUtf8()), c.para.contains(a)) << a.toStdString() << "\n" << m[0].left(600).toStdString();
    EXPECT_TRUE(m[0].contains(QByteArray("Subject: ") + c.asunto)) << m[0].left(800).toStdString();
    const QString pdf = textoPdf(testsupport::SmtpSink::adjunto(m[0], "C0001_FC1.PDF"));
    for (const char* esperado : {"FACTURA", "0001-00000004", "Juan Perez", "Comercio Demo S.A."})
      EXPECT_TRUE(pdf.contains(QLatin1String(esperado))) << esperado << "\n" << pdf.toStdString();
    EXPECT_EQ(d.db.count(QStringLiteral("V_MA_EMAILMOV WHERE Status = 'OK' AND TC = 'FC'")), 1);
    // The mail sent, its send folder (attachments and page file) is gone with its date's; the
    // window is unloaded and empty for the next voucher.
    EXPECT_TRUE(sending::frmEnviar().CarpetaEnvio.isEmpty());
    EXPECT_EQ(QDir(sending::CarpetaTemporalCorreo() + QStringLiteral("E-MAILS/ENVIOS")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_FALSE(sending::frmEnviar().Cargado());
    EXPECT_TRUE(sending::frmEnviar().Para()->text().isEmpty());
  }
}

namespace {

// The document server on the local FTP server, as the demo command sets it.
struct ServidorDocumentos : ftptest::Servidor {
  ServidorDocumentos() {
    data::GrabaConfiguracionInstalacion(QStringLiteral("DocServidorFtp"), QStringLiteral("127.0.0.1"));
    data::GrabaConfiguracionInstalacion(QStringLiteral("DocPuertoFtp"), QString::number(puerto()));
    data::GrabaConfiguracionInstalacion(QStringLiteral("DocUsuarioFtp"), usuario());
    data::GrabaConfiguracionInstalacion(QStringLiteral("DocClaveFtp"), clave());
  }
  ~ServidorDocumentos() {
    for (const char* k : {"DocServidorFtp", "DocPuertoFtp", "DocUsuarioFtp", "DocClaveFtp"})
      data::GrabaConfiguracionInstalacion(QLatin1String(k), QString());
  }
};

}  // namespace

TEST(CorreoDemo, LaVentanaPasadaAWhatsappSubeElPdfYAbreElEnlace) {
  QDir(sending::CarpetaTemporalCorreo() + QStringLiteral("E-MAILS")).removeRecursively();
  ServidorDocumentos srv;
  QList<QUrl> urls;
  sending::AbridorUrl anterior = sending::setAbridorUrl([&](const QUrl& u) {
    urls << u;
    return true;
  });
  Demo d(nullptr);
  ASSERT_TRUE(d.cargado);
  settingstest::abre(data::gDBEstadisticas(), d.db);
  d.factura();
  ASSERT_FALSE(HasFatalFailure());
  voucher::FrmMvVentas::Boton(d.f.TbarImp, 5)->setChecked(true);
  QString texto;
  d.dialogs.expectModal().form(QStringLiteral("FrmEnviar")).answer([&](QDialog&) {
    sending::FrmEnviar& v = sending::frmEnviar();
    auto& r = ui::WidgetRegistry::of(&v);
    v.optMetodoEnvio(1)->click();
    texto = r.as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"))->toPlainText();
    r.as<QLineEdit>(QStringLiteral("txtParaWhatsapp"))->setText(QStringLiteral("11 2345-6789"));
    v.Form_KeyDown(Qt::Key_F2);
    v.CmdSalir_Click();
    return 0;
  });
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  sending::setAbridorUrl(std::move(anterior));
  EXPECT_EQ(d.dialogs.remaining(), 0);
  const QString mes = QDate::currentDate().toString(QStringLiteral("yyyyMM"));
  const QString prefijo = QStringLiteral("Link del documento : https://127.0.0.1/Clientes/123/") + mes + QStringLiteral("/FC000100000004A_");
  EXPECT_TRUE(texto.contains(prefijo)) << texto.toStdString();
  const QDir remota(srv.enRaiz(QStringLiteral("DOC_ONLINE/123/") + mes));
  const QStringList subidos = remota.entryList({QStringLiteral("FC000100000004A_*.PDF")}, QDir::Files);
  ASSERT_EQ(subidos.size(), 1) << remota.path().toStdString();
  EXPECT_TRUE(ftptest::lee(remota.filePath(subidos[0])).startsWith("%PDF"));
  EXPECT_TRUE(texto.contains(subidos[0]));
  ASSERT_EQ(urls.size(), 1);
  const QUrlQuery q(urls[0]);
  EXPECT_EQ(q.queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded), QStringLiteral("+5491123456789"));
  EXPECT_TRUE(q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded).contains(subidos[0]));
  EXPECT_EQ(d.db.count(QStringLiteral("V_MA_EMAILMOV WHERE CuentaEmail = 'Whatsapp'")), 1);
  EXPECT_FALSE(sending::frmEnviar().Cargado());
}
}  // namespace democorreo_test
