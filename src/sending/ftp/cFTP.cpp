/*
 * Drives one FTP session and turns its results into booleans, listings, progress and error texts.
 * OpenConnection picks plain or required TLS for the host before it connects; the other operations
 * then work on that same session. When the session refuses something, falla takes its error number
 * and words into ultimoError_ and motivo_, while fallaLocal fills the same two for trouble on this
 * side. Neither is cleared by a later success, so they mean something only right after a failed
 * call. Transfers report through avanza, which feeds both the progress window and the signal.
 */
#include "sending/ftp/cFTP.h"

#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/Startup.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "sending/ftp/VentanasFtp.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>

namespace sending {

namespace {
constexpr int kBloque = 255;
}

cFTP::cFTP() {
  s_.tamanoBloque = kBloque;
  s_.binario = false;
  s_.pasivo = false;
}

cFTP::~cFTP() { s_.Desconecta(); }

cDirList& cFTP::Directory() {
  if (!directorio_) directorio_.emplace();
  return *directorio_;
}

void cFTP::fallaLocal(const QString& etiqueta, long numero, const QString& texto) {
  ultimoError_ = etiqueta + QStringLiteral(" error code: ") + QString::number(numero) + QStringLiteral(" Message: ") + texto;
  motivo_ = texto;
}

// Fills two texts: motivo_ takes the session's words, or the server's reply when there are none,
// and ultimoError_ takes the bare reply for a refusal after login or else the labelled form. It
// must run before another session call, since it reads the session's last state.
void cFTP::SetLastErrorMessage(long numero, const QString& etiqueta) {
  motivo_ = s_.UltimoTexto().trimmed();
  if (motivo_.isEmpty()) motivo_ = s_.UltimaRespuesta().trimmed();
  // A login refused is the session's own words (the server named); an operation refused after it
  // keeps the server's reply as its last error.
  if (numero == ftp::kErrRespuesta && !s_.UltimaRespuesta().isEmpty() && etiqueta != QLatin1String("InternetConnect")) {
    ultimoError_ = s_.UltimaRespuesta();
    if (!OcultarMsg) {
      frmMsg().Label1->setText(ultimoError_);
      frmMsg().Label1->repaint();
    }
    return;
  }
  ultimoError_ = etiqueta + QStringLiteral(" error code: ") + QString::number(numero) + QStringLiteral(" Message: ") + s_.UltimoTexto();
}

void cFTP::CloseConnection() { s_.Desconecta(); }

bool cFTP::OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword, const QVariant& sPort) {
  bool ok = false;
  const int puerto = sPort.toString().trimmed().toInt(&ok);
  if (!ok) throw rt::RuntimeError(13, QStringLiteral("El puerto \"%1\" no es un número").arg(sPort.toString()), QStringLiteral("cFTP"));
  // Any TCP port (the old 16-bit field refused those above 32767, where free ports are).
  if (puerto < 0 || puerto > 65535)
    throw rt::RuntimeError(6, QStringLiteral("El puerto %1 está fuera de rango").arg(puerto), QStringLiteral("cFTP"));
  const data::ConfiguracionInstalacion inst = data::LeeConfiguracionInstalacion();
  bool plano = false;
  // Entries are split at commas, trimmed and compared whole, without regard to case: with "uno,
  // DOS" in the list, the server "dos" goes plain, while "dos.red" still requires TLS.
  for (const QString& h : inst.FtpServidoresSinTls.split(QLatin1Char(','), Qt::SkipEmptyParts))
    plano = plano || h.trimmed().compare(sServer.trimmed(), Qt::CaseInsensitive) == 0;
  s_.seguridad = plano ? ftp::Seguridad::Plano : ftp::Seguridad::Requerida;
  s_.archivoCA = inst.FtpCertificadosCA;
  if (s_.Conecta(sServer, sUser, sPassword, puerto)) return true;
  falla(QStringLiteral("InternetConnect"));
  return false;
}

bool cFTP::SimpleFTPPutFile(const QString& sLocal, const QString& sRemote) {
  QFile f(sLocal);
  if (!f.open(QIODevice::ReadOnly)) {
    fallaLocal(QStringLiteral("SimpleFtpPutFile"), 2, QStringLiteral("No se pudo abrir el archivo local"));
    return false;
  }
  if (s_.Sube(f, f.size(), sRemote, {})) return true;
  falla(QStringLiteral("SimpleFtpPutFile"));
  return false;
}

bool cFTP::SimpleFTPGetFile(const QString& sLocal, const QString& sRemote) {
  // QSaveFile writes to a temporary file and replaces the target only at commit, so a download
  // that breaks off leaves an existing local file as it was.
  QSaveFile f(sLocal);
  if (!f.open(QIODevice::WriteOnly)) {
    fallaLocal(QStringLiteral("SimpleFtpGetFile"), 2, QStringLiteral("No se pudo crear el archivo local"));
    return false;
  }
  if (s_.Baja(sRemote, f, {}) && f.commit()) return true;
  f.cancelWriting();
  falla(QStringLiteral("SimpleFtpGetFile"));
  return false;
}

bool cFTP::RenameFTPFile(const QString& sExisting, const QString& sNewName) {
  if (s_.Renombra(sExisting, sNewName)) return true;
  falla(QStringLiteral("RenameFTPFile"));
  return false;
}

bool cFTP::CreateFTPDirectory(const QString& sDirectory) {
  if (s_.CreaCarpeta(sDirectory)) return true;
  falla(QStringLiteral("CreateFTPDirectory"));
  return false;
}

bool cFTP::RemoveFTPDirectory(const QString& sDirectory) {
  if (s_.BorraCarpeta(sDirectory)) return true;
  falla(QStringLiteral("RemoveFTPDirectory"));
  return false;
}

bool cFTP::DeleteFTPFile(const QString& sRemote) {
  if (s_.BorraArchivo(sRemote)) return true;
  falla(QStringLiteral("DeleteFTPFile"));
  return false;
}

// An empty result means there is no connection, and only then is an error recorded here.
QString cFTP::GetFTPDirectory() {
  if (!s_.Conectada()) {
    fallaLocal(QStringLiteral("FtpGetCurrentDirectory"), 12029, QStringLiteral("No hay conexión FTP"));
    return QString();
  }
  return s_.CarpetaActual();
}

bool cFTP::SetFTPDirectory(const QString& sDir) {
  if (s_.CambiaCarpeta(sDir)) return true;
  falla(QStringLiteral("FtpSetCurrentDirectory"));
  return false;
}

void cFTP::FtpCreaArbolDirectorios(const QString& sDir) {
  const bool existe = s_.CambiaCarpeta(sDir);
  QStringList rutas;
  QString ruta;
  for (const QString& nivel : sDir.split(QLatin1Char('/'))) {
    if (nivel.trimmed().isEmpty()) continue;
    // Each level is added to the path before it, from the root: "a//b/" gives "/a" and then
    // "/a/b", as blank levels are skipped. Parents come first because a folder can only be created
    // inside one that exists.
    ruta += QLatin1Char('/') + nivel.trimmed();
    rutas << ruta;
  }
  for (const QString& r : rutas) {
    if (existe) {
      SetFTPDirectory(r);
    } else {
      SetFTPDirectory(r);
      CreateFTPDirectory(r);
      SetFTPDirectory(r);
    }
  }
}

// Returns the low 32 bits of the size and keeps the whole of it in ultimoTamano_: 5368709120 bytes
// return 1073741824. Negative answers from the session pass through unchanged, but only -2 records
// an error.
int32_t cFTP::GetFTPFileSize(const QString& sFile) {
  const qint64 n = s_.Tamano(sFile);
  ultimoTamano_ = n;
  if (n == -2) falla(QStringLiteral("FtpFindFirstFile"));
  return n < 0 ? int32_t(n) : int32_t(quint32(quint64(n) & 0xFFFFFFFFu));
}

cDirList* cFTP::GetDirectoryListing(const QString& sFilter) {
  // Dropping the old list first means that after a failure or an empty folder Directory() builds a
  // new empty one instead of showing the previous folder. Pointers returned by earlier calls stop
  // being valid here.
  directorio_.reset();
  falloListado_.clear();
  const auto l = s_.Lista(sFilter);
  if (!l) {
    falla(QStringLiteral("FtpFindFirstFile"));
    falloListado_ = s_.UltimoTexto().trimmed();
    if (falloListado_.isEmpty()) falloListado_ = s_.UltimaRespuesta().trimmed();
    // The text must not stay empty on a failure, because callers tell a failed listing from an
    // empty folder by this string alone.
    if (falloListado_.isEmpty()) falloListado_ = QStringLiteral("el servidor no respondió");
    return nullptr;
  }
  if (l->isEmpty()) return nullptr;
  cDirList& d = Directory();
  for (const ftp::Entrada& e : *l)
    d.Add(e.carpeta ? kAtributoCarpeta : kAtributoArchivo, e.creacion.toLocalTime(), e.acceso.toLocalTime(),
          e.escritura.toLocalTime(), int32_t(quint32(quint64(e.tamano) & 0xFFFFFFFFu)), e.nombre);
  return &d;
}

QString cFTP::MuestraMB(int32_t sum, int32_t size) {
  // Declared outside the guarded block, so a failure while formatting still returns a text, the
  // empty one. Sizes are divided twice by 1024: 1572864 bytes count as 1.5 MB.
  QString t;
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    const QString patron = QStringLiteral("###,###,###,###.#0");
    t = rt::Format(rt::Value(double(sum) / 1024 / 1024), patron) + QStringLiteral(" de ") +
        rt::Format(rt::Value(double(size) / 1024 / 1024), patron) + QStringLiteral(" MB");
  });
  return t;
}

void cFTP::inicioProgreso(int32_t total) {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    QProgressBar* pb = OcultarMsg ? frmNotificacionRecepcioon().pb : frmMsg().pb;
    // A negative total is raised to 0. With both ends of the range at 0, QProgressBar shows a busy
    // indicator instead of a percentage.
    pb->setMaximum(qMax(total, 0));
    pb->setMinimum(0);
    pb->setValue(0);
  });
}

void cFTP::muestraProgreso(int32_t hechos, int32_t total) {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    if (OcultarMsg) {
      frmNotificacionRecepcioon().pb->setValue(hechos);
      frmNotificacionRecepcioon().LblProgreso->setText(MuestraMB(hechos, total));
    } else {
      frmMsg().pb->setValue(hechos);
    }
  });
}

void cFTP::avanza(qint64 hechos, qint64& anterior, int32_t total) {
  // Starts at the first multiple of 255 above the previous count. With anterior 0 and hechos 600
  // it reports 255 and 510; the next call starts from 600 and so at 765. One large chunk can
  // therefore raise several events, and a small one none.
  for (qint64 b = (anterior / kBloque + 1) * kBloque; b <= hechos; b += kBloque) {
    muestraProgreso(int32_t(b), total);
    Q_EMIT FileTransferProgress(int32_t(b), total);
  }
  anterior = hechos;
}

bool cFTP::FTPUploadFile(const QString& sLocal, const QString& sRemote) {
  const QString local = sLocal.trimmed(), remoto = sRemote.trimmed();
  if (local.isEmpty() || remoto.isEmpty()) return false;
  QFile f(local);
  if (!f.open(QIODevice::ReadOnly)) {
    fallaLocal(QStringLiteral("FtpOpenFile:PutFile"), 2, QStringLiteral("No se pudo abrir el archivo local ") + local);
    return false;
  }
  const int32_t total = int32_t(f.size());
  inicioProgreso(total);
  qint64 anterior = 0;
  if (!s_.Sube(f, f.size(), remoto, [&](qint64 h) { avanza(h, anterior, total); })) {
    // anterior is still 0 only if no progress was reported, so the label tells a transfer that
    // never started from one cut while writing.
    falla(anterior == 0 ? QStringLiteral("FtpOpenFile:PutFile") : QStringLiteral("InternetWriteFile"));
    return false;
  }
  // The last block is usually a partial one that avanza does not report, so the full size is
  // announced here. A file of exactly 510 bytes announces 510 twice, and an empty one announces 0
  // of 0.
  muestraProgreso(total, total);
  Q_EMIT FileTransferProgress(total, total);
  return true;
}

bool cFTP::FTPDownloadFile(const QString& sLocal, const QString& sRemote) {
  const QString local = sLocal.trimmed(), remoto = sRemote.trimmed();
  if (local.isEmpty() || remoto.isEmpty()) return false;
  bool resultado = false;
  common::StepRunner paso(QStringLiteral("ftpdownloadfile"));
  paso.ejecuta([&] {
    int32_t total = 0;
    // This call also sets ultimoTamano_, which limits the download below, so it has to come before
    // the transfer.
    paso([&] { total = GetFTPFileSize(remoto); });
    if (total < 1) return;
    inicioProgreso(total);
    paso([&] {
      QSaveFile f(local);
      if (!f.open(QIODevice::WriteOnly))
        throw rt::RuntimeError(75, QStringLiteral("No se pudo crear el archivo ") + local, QStringLiteral("ftpdownloadfile"));
      qint64 anterior = 0;
      // No more than the size the server gave (whole, beyond the 32-bit field): an endless
      // answer would fill the disk.
      if (!s_.Baja(remoto, f, [&](qint64 h) { avanza(h, anterior, total); }, ultimoTamano_)) {
        f.cancelWriting();
        falla(anterior == 0 ? QStringLiteral("FtpOpenFile:GetFile") : QStringLiteral("InternetReadFile"));
        return;
      }
      if (!f.commit()) throw rt::RuntimeError(75, QStringLiteral("No se pudo escribir el archivo ") + local, QStringLiteral("ftpdownloadfile"));
      // Announces the end unless the blocks already did: 600 bytes gave 255 and 510 and still need
      // 600, while 510 bytes ended on a block boundary and need nothing more.
      if (total % kBloque != 0 || anterior < total) {
        muestraProgreso(total, total);
        Q_EMIT FileTransferProgress(total, total);
      }
      // Reached only after the commit, so true means the complete file is in place under its final
      // name.
      resultado = true;
    });
  });
  return resultado;
}

}  // namespace sending
