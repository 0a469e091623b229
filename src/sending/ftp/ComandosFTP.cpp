/*
 * Runs an FTP job from a command string. EjecutaComandosFTP cuts the string into a Trabajo,
 * connects through conecta and picks one branch by file name and mode. The branches share that
 * Trabajo and one cFTP client; the first failure reason is kept in the job and told after the run.
 * Progress goes through rotula to the observer and the notification window. Because events are
 * processed between files, a flag keeps a second job from starting inside the first.
 */
#include "sending/ftp/ComandosFTP.h"

#include "common/Archivos.h"
#include "data/Startup.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "sending/ftp/VentanasFtp.h"
#include "sending/ftp/cFTP.h"
#include "sending/ftp/frmMainFTP.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>

namespace sending {

// For "SERVER=abc;" and the key SERVER the match is at 0, the value starts at 0 + 6 + 1 = 7 and
// the ";" is at 10, giving "abc". As the key's text is matched anywhere, PROXY has to stand before
// PROXYPASS in the string, and no earlier value may contain a later key's name.
QString ValorComando(const QString& comando, const QString& clave) {
  const int i = comando.indexOf(clave, 0, Qt::CaseInsensitive);
  if (i < 0) return QString();
  const int desde = i + int(clave.size()) + 1;
  const int hasta = comando.indexOf(QLatin1Char(';'), desde);
  if (hasta < 0)
    throw rt::RuntimeError(5, QStringLiteral("Falta el \";\" que cierra el valor de %1").arg(clave), QStringLiteral("EjecutaComandosFTP"));
  return comando.mid(desde, hasta - desde);
}

namespace {

// Set for the length of a job and read at the start of the next.
bool& enCurso() {
  static bool v = false;
  return v;
}

// State of one job. archivo and linea are kept up to date while files are walked, because the
// error box shows them.
struct Trabajo {
  QString download, server, usuario, password, puerto, archivo, dirWeb, dirDestino, proxy, proxyPass;
  QString linea;
  bool conectado = false;
  // Why the job did not do all it was asked, as the client said it; told once at its end.
  QString motivo;
  void falla(const cFTP& c) {
    // Only the first reason is kept; later failures do not replace it.
    if (motivo.isEmpty()) motivo = c.MotivoFalla();
  }
};

ObservadorNotificacion& observador() {
  static ObservadorNotificacion o;
  return o;
}

// The observer is told before the window is touched. The labels are repainted directly, since a
// transfer may start before the event loop runs again.
void rotula(const QString& caption, const QString& titulo, const QString& info) {
  if (observador()) observador()(caption, titulo, info);
  FrmNotificacionRecepcioon& n = frmNotificacionRecepcioon();
  n.setWindowTitle(caption);
  n.LblTitulo->setText(titulo);
  n.LblTitulo->repaint();
  n.LblInfo->setText(info);
  n.LblInfo->repaint();
}

void muestra() { MuestraNotificacion(frmNotificacionRecepcioon(), 0, 220, 5, 6375, 2190); }

// Lets pending events run between transfers. Clicks are handled here too, which is why enCurso is
// needed.
void unaVuelta() { QCoreApplication::processEvents(); }

// Connects, then prepares both ends, and is called again before a retry. A switch to the fallback
// host stays in t.server, so later reconnections begin with it. When both hosts refuse, the two
// reasons are joined.
void conecta(cFTP& c, Trabajo& t) {
  t.conectado = false;
  if (c.OpenConnection(t.server, t.usuario, t.password, t.puerto)) {
    t.conectado = true;
  } else {
    QString motivo = c.MotivoFalla();
    const QString alternativo = data::LeeConfiguracionInstalacion().FtpServidorAlternativo.trimmed();
    if (!alternativo.isEmpty()) {
      t.server = alternativo;
      t.conectado = c.OpenConnection(t.server, t.usuario, t.password, t.puerto);
      if (!t.conectado) motivo += QStringLiteral("\r\n") + c.MotivoFalla();
    }
    if (!t.conectado && t.motivo.isEmpty()) t.motivo = motivo;
  }
  if (!t.conectado) return;
  if (t.dirWeb.trimmed().isEmpty()) t.dirWeb = QStringLiteral("/");
  // A blank folder becomes "/" and "fotos" becomes "/fotos".
  if (!t.dirWeb.startsWith(QLatin1Char('/'))) t.dirWeb = QLatin1Char('/') + t.dirWeb;
  // The folder is created before it is entered, and entered again after each reconnection, because
  // a new session does not keep the previous one's folder.
  c.FtpCreaArbolDirectorios(t.dirWeb);
  c.SetFTPDirectory(t.dirWeb);
  const QString local = common::RutaEnDisco(t.dirDestino);
  if (!t.dirDestino.trimmed().isEmpty() && !QFileInfo::exists(local)) {
    // mkdir makes one level only, so the parent must exist. The folder is then open to its owner
    // alone.
    QDir().mkdir(local);
    QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

// No separator is added: dirDestino must end with its own. Uploads read from this path too,
// despite the name.
QString local(const Trabajo& t, const QString& nombre) { return common::RutaEnDisco(t.dirDestino + nombre); }

// Uploads the files named in the list, one per line. carpeta is a reference, so the caller gets it
// back with its final separator. error arrives as true, and one uploaded file is enough to clear
// it.
void subeLista(cFTP& c, Trabajo& t, bool& error, QString& carpeta, rt::StepRunner& paso) {
  carpeta = helper::utiles().AgregaBarra(carpeta);
  t.archivo = carpeta + QLatin1String(kArchivoComandos);
  QStringList lineas;
  paso([&] {
    QFile f(common::RutaEnDisco(t.archivo));
    if (!f.open(QIODevice::ReadOnly))
      throw rt::RuntimeError(53, QStringLiteral("No se pudo abrir la lista %1").arg(t.archivo), QStringLiteral("EjecutaComandosFTP"));
    QString texto = rt::fromCp1252(f.readAll());
    // One final line break is dropped so it does not count as a line: "a\r\nb\r\n" gives two, and
    // the title reads "1 de 2". Blank lines inside the list are skipped but still counted.
    if (texto.endsWith(QLatin1String("\r\n"))) texto.chop(2);
    else if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    lineas = texto.isEmpty() ? QStringList() : texto.split(QRegularExpression(QStringLiteral("\r?\n")));
  });
  const int n = int(lineas.size());
  for (int i = 1; i <= n; ++i) {
    t.linea = lineas[i - 1];
    if (t.linea.isEmpty()) continue;
    const QString titulo = QStringLiteral("Subiendo %1 de %2").arg(i).arg(n);
    paso([&] {
      rotula(QStringLiteral("||FTP Subiendo||"), titulo, QStringLiteral("Subiendo ") + t.linea);
      muestra();
      unaVuelta();
    });
    // Declared outside the step: if the upload raises, it stays false and the retry below still
    // applies.
    bool subido = false;
    paso([&] { subido = c.FTPUploadFile(local(t, t.linea), t.linea); });
    if (subido) {
      error = false;
    } else {
      paso([&] {
        rotula(QStringLiteral("||FTP Subiendo||"), titulo, QStringLiteral("** FALLO  ") + t.linea);
        // The first failure is not recorded as a reason. One is kept only if the reconnection
        // fails, which conecta notes itself, or if the second upload does.
        conecta(c, t);
        if (t.conectado) {
          rotula(QStringLiteral("||FTP Subiendo||"), titulo, QStringLiteral("** REINTENTANDO  ") + t.linea);
          if (c.FTPUploadFile(local(t, t.linea), t.linea)) {
            error = false;
            rotula(QStringLiteral("||FTP Subiendo||"), titulo, QStringLiteral("** OK  ") + t.linea);
          } else {
            t.falla(c);
          }
        }
        muestra();
      });
    }
    unaVuelta();
  }
}

// Uploads the files directly inside the folder, hidden ones included, without going into
// subfolders. A failed file gets one reconnection and one more try, then the next follows.
void subeTodos(cFTP& c, Trabajo& t, rt::StepRunner& paso) {
  const QDir d(common::RutaEnDisco(t.dirDestino.isEmpty() ? QStringLiteral(".") : t.dirDestino));
  for (const QString& nombre : d.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
    t.archivo = nombre;
    paso([&] {
      rotula(QStringLiteral("||FTP Subiendo||"), QStringLiteral("Subiendo Información"), QStringLiteral("Subiendo ") + nombre);
      muestra();
      unaVuelta();
      if (!c.FTPUploadFile(local(t, nombre), nombre)) {
        rotula(QStringLiteral("||FTP Subiendo||"), QStringLiteral("Subiendo "), QStringLiteral("** FALLO  ") + nombre);
        conecta(c, t);
        if (t.conectado && !c.FTPUploadFile(local(t, nombre), nombre)) t.falla(c);
        muestra();
      }
      unaVuelta();
    });
  }
}

void bajaTodos(cFTP& c, Trabajo& t, rt::StepRunner& paso) {
  paso([&] { c.GetDirectoryListing(QStringLiteral("*.*")); });
  // A listing that failed (cut at its bound, refused) is not an empty folder: the operator is told.
  if (!c.FalloListado().isEmpty()) {
    t.motivo = QStringLiteral("No se bajó ningún archivo de ") + t.dirWeb +
               QStringLiteral(": no se pudo leer la carpeta del servidor FTP.\r\n") + c.FalloListado();
    return;
  }
  // A copy is walked, so the loop does not depend on the client's own list while files are
  // downloaded.
  const QList<cDirItem> items(c.Directory().begin(), c.Directory().end());
  QStringList rechazados;
  for (const cDirItem& i : items) {
    if (i.Directory) continue;
    t.archivo = i.Filename.trimmed();
    // The name is the server's: one that would write outside the destination is not taken.
    if (!ftp::EsNombreDeArchivo(t.archivo)) {
      rechazados << t.archivo;
      continue;
    }
    paso([&] {
      // A failed download is noted and the loop goes on, without a reconnection. Rejected names
      // are gathered and told together after the loop.
      if (!c.FTPDownloadFile(local(t, t.archivo), t.archivo)) t.falla(c);
    });
  }
  if (!rechazados.isEmpty())
    paso([&] {
      ui::MsgBox(QStringLiteral("El servidor FTP listó nombres que no son de un archivo de la carpeta; no se bajaron:\r\n") +
                     rechazados.join(QStringLiteral("\r\n")),
                 ui::vbExclamation, QStringLiteral("Atencion"));
    });
}

}  // namespace

ObservadorNotificacion setObservadorNotificacion(ObservadorNotificacion o) {
  ObservadorNotificacion anterior = std::move(observador());
  observador() = std::move(o);
  return anterior;
}

// Motivo is emptied and HuboError set before any early return, so a blank command or a job refused
// because another is running also leaves them defined.
void EjecutaComandosFTP(QString& ComandoFTP, bool& HuboError, QString& CarpetaLista, QString* Motivo) {
  if (Motivo) Motivo->clear();
  if (CarpetaLista.isEmpty()) CarpetaLista = helper::utiles().AgregaBarra(rt::programFolder());
  HuboError = true;
  if (ComandoFTP.trimmed().isEmpty()) {
    VentanaFTP().show();
    return;
  }
  if (enCurso()) return;  // one job at a time: a second one waits for nobody
  enCurso() = true;
  // The destructor clears the flag on every way out, exceptions included; otherwise no later job
  // could start.
  struct Fin {
    ~Fin() { enCurso() = false; }
  } fin;

  Trabajo t;
  cFTP c;
  // The box's answer goes back to the runner. It reads t by reference, so it shows the file being
  // handled when the step failed.
  rt::StepRunner paso(QStringLiteral("EjecutaComandosFTP"), [&](rt::RuntimeError& e) {
    return ui::MsgBox(QStringLiteral("Error ") + e.description() + QStringLiteral("\r\nArchivo:") + t.archivo +
                          QStringLiteral("\r\nDest: ") + t.dirDestino + QStringLiteral("\r\nimagen: ") + t.linea +
                          QStringLiteral("\r\nDirWeb ") + t.dirWeb,
                      ui::vbAbortRetryIgnore, QStringLiteral("Atencion"));
  });
  const bool completo = paso.ejecuta([&] {
    paso([&] {
      t.download = ValorComando(ComandoFTP, QStringLiteral("DOWNLOAD"));
      t.server = ValorComando(ComandoFTP, QStringLiteral("SERVER"));
      t.usuario = ValorComando(ComandoFTP, QStringLiteral("USUARIO"));
      t.password = ValorComando(ComandoFTP, QStringLiteral("PASSWORD"));
      t.puerto = ValorComando(ComandoFTP, QStringLiteral("PUERTO"));
      t.archivo = ValorComando(ComandoFTP, QStringLiteral("ARCHIVO"));
      t.dirWeb = ValorComando(ComandoFTP, QStringLiteral("DIRWEB"));
      t.dirDestino = ValorComando(ComandoFTP, QStringLiteral("DIRDESTINO"));
      t.proxy = ValorComando(ComandoFTP, QStringLiteral("PROXY"));
      t.proxyPass = ValorComando(ComandoFTP, QStringLiteral("PROXYPASS"));
    });
    paso([&] {
      // A blank port becomes 21, the standard FTP control port.
      if (t.puerto.trimmed().isEmpty()) t.puerto = QStringLiteral("21");
      c.OcultarMsg = true;
      c.pProxyName = t.proxy;
      c.pProxyPass = t.proxyPass;
      c.SetModePassive();
      c.SetTransferBinary();
    });
    paso([&] { conecta(c, t); });
    // Leaves the lambda only; the reason noted by conecta is still told below.
    if (!t.conectado) return;
    const QString modo = t.download.trimmed().toUpper();
    if (t.archivo.compare(QStringLiteral("TODOS"), Qt::CaseInsensitive) == 0) {
      if (modo == QLatin1String("SI")) bajaTodos(c, t, paso);
      else subeTodos(c, t, paso);
    } else if (t.archivo.compare(QLatin1String(kArchivoComandos), Qt::CaseInsensitive) == 0) {
      subeLista(c, t, HuboError, CarpetaLista, paso);
    } else if (modo == QLatin1String("SI")) {
      paso([&] {
        rotula(QStringLiteral("||FTP Descargando||"), QStringLiteral("Descargando Información"), QStringLiteral("Descargando ") + t.archivo);
        muestra();
        if (!c.FTPDownloadFile(local(t, t.archivo), t.archivo)) t.falla(c);
      });
    } else if (modo == QLatin1String("NO")) {
      paso([&] {
        rotula(QStringLiteral("||FTP Subiendo||"), QStringLiteral("Subiendo Información"), QStringLiteral("Subiendo ") + t.archivo);
        muestra();
        if (!c.FTPUploadFile(local(t, t.archivo), t.archivo)) t.falla(c);
      });
    } else if (modo == QLatin1String("BORRAR")) {
      paso([&] {
        if (!c.DeleteFTPFile(t.archivo)) t.falla(c);
      });
    }
  });
  // A run that did not complete stops here, with no reason told and the notification not closed.
  if (!completo) return;
  if (!t.motivo.isEmpty()) {
    if (Motivo) *Motivo = t.motivo;
    else rt::pasaPorAlto<rt::TodaFalla>([&] { ui::MsgBox(t.motivo, ui::vbExclamation, QStringLiteral("Atencion")); });
  }
  rt::pasaPorAlto<rt::TodaFalla>([&] { MuestraNotificacion(frmNotificacionRecepcioon(), 1, 220, 5, 6375, 2190); });
  rt::pasaPorAlto<rt::TodaFalla>([&] { CierraFrmMainFTP(); });
}

}  // namespace sending
