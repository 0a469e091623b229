// The upload of a document to the installation's document server (the FTP driver with the list
// file "ComandosI.txt" in the program folder) and its web link; the quotation anchor of the
// message; the special mail whose body is an HTML file.
#include "common/Archivos.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "sending/ArchivosCorreo.h"
#include "sending/EnlacePresupuesto.h"
#include "sending/FrmEnviar.h"
#include "sending/ftp/ComandosFTP.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace sending {

QString FrmEnviar::crearArchivo(const QString& ruta, const QString& dato, bool NoAgrega) {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    QFile f(common::RutaEnDisco(ruta));
    if (f.open(NoAgrega ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append)) f.write(rt::toCp1252(dato + QStringLiteral("\r\n")));
  });
  return QString();
}

QString FrmEnviar::ColorARGB(const QString& Color) { return ColorHTML(Color); }

QString FrmEnviar::uploadAdjuntoWeb(const QString& archivoOriginal, const QString& NombreArchivo, const QString& Ext,
                                    bool MantenerNombre, bool, bool) {
  const auto paso = [](auto&& f) { rt::pasaPorAlto<rt::TodaFalla>(f); };
  QString codigo;
  paso([&] { codigo = data::CfgKV(QStringLiteral("FTP_CODIGOCTA")); });
  if (codigo.trimmed().isEmpty()) {
    if (!pSilencioso) ui::MsgBox(QStringLiteral("Debe configurar el codigo de cliente!"), ui::vbInformation, QStringLiteral("Aviso"));
    return QString();
  }
  const data::ConfiguracionInstalacion inst = data::LeeConfiguracionInstalacion();
  QString nombre;
  paso([&] { nombre = NombreSubida(NombreArchivo, Ext, MantenerNombre, common::FechaServidor()); });
  const QString carpeta = helper::utiles().AgregaBarra(rt::programFolder());
  const QString copia = carpeta + nombre;
  paso([&] {
    if (!common::VerificaArchivo(archivoOriginal)) return;
    QFile::remove(copia);
    QFile::copy(common::RutaEnDisco(QString(archivoOriginal).remove(QLatin1Char('"'))), copia);
  });
  QString remota;
  paso([&] { remota = CarpetaRemotaDocumentos(codigo, QDate::currentDate()); });
  paso([&] {
    QCoreApplication::processEvents();
    QFile::remove(rt::programFile(QLatin1String(kArchivoComandos)));
    QCoreApplication::processEvents();
    crearArchivo(carpeta + QLatin1String(kArchivoComandos), nombre, false);
  });
  bool error = true;
  QString motivo;
  paso([&] {
    QString comando = ComandoSubida(inst.DocPuertoFtp.isEmpty() ? QStringLiteral("21") : inst.DocPuertoFtp, inst.DocServidorFtp,
                                    inst.DocUsuarioFtp, inst.DocClaveFtp, remota, carpeta);
    QString lista;
    EjecutaComandosFTP(comando, error, lista, &motivo);
    QCoreApplication::processEvents();
  });
  if (error) {
    // Where the link would be, the operator reads why it is not (the server, what to check).
    LinkDocumento = QStringLiteral("** Error al subir el archivo ") + nombre;
    if (!motivo.isEmpty()) LinkDocumento += QStringLiteral(": ") + motivo;
  } else {
    paso([&] { QFile::remove(copia); });
    const QString host = inst.DocHostWeb.isEmpty() ? inst.DocServidorFtp : inst.DocHostWeb;
    LinkDocumento = LinkDocumentoSubido(inst.DocEsquemaWeb.isEmpty() ? QStringLiteral("https") : inst.DocEsquemaWeb, host, codigo,
                                        QDate::currentDate(), nombre);
  }
  paso([&] {
    if (common::ExisteArchivo(copia)) QFile::remove(copia);
  });
  return QString();
}

void FrmEnviar::ObtenerLink(const QString&, const QString&, const QString&, bool CambiarLink, const QString&, const QString&) {
  if (!CambiarLink) return;
  const QString idc = QString::number(ObtenerIdContacto(para_->text()));
  const QString sinAncla = QuitaAncla(TextoMensaje());
  if (TC.compare(QStringLiteral("PR"), Qt::CaseInsensitive) == 0 &&
      GeneraLinkPresupuesto.trimmed().compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0)
    mensaje_->setPlainText(sinAncla + AnclaPresupuesto(ObtieneLinkPresupuestoWeb(Cuenta, idc.trimmed())));
}

void FrmEnviar::EnviarMail_Especial(const QString& Cuenta, const QString& Arch) {
  Carga();
  MostrarAntes = true;
  ArchivoWeb = Arch;
  data::DB_Dll& base = data::Session::current().gDB();
  de_->setText(base.DatosTabla(QStringLiteral("ta_usuarios"), data::Session::current().UsuarioLogeado, QStringLiteral("email_usuario"),
                               QStringLiteral("nombre")));
  para_->setText(base.DatosTabla(QStringLiteral("MA_CUENTASADIC"), Cuenta, QStringLiteral("mail"), QStringLiteral("Codigo")));
  QFile f(common::RutaEnDisco(Arch));
  if (f.open(QIODevice::ReadOnly)) mensaje_->setPlainText(rt::fromCp1252(f.readAll()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n')));
  rt::pasaPorAlto<rt::TodaFalla>([&] { GeneraEstiloCtrlDiff(CarpetaTemporalCorreo()); });
  txtAttach_->setText(Arch + QLatin1Char(';'));
  show();
}

}  // namespace sending
