#pragma once
// The system's FTP client: one session and at most one connection to the document server, files
// moved in blocks of 255 bytes with FileTransferProgress after each, a folder listed into a
// cDirList, folder trees walked and created, and the text of the last error kept
// (label + " error code: " + number + " Message: " + text; a refusal of the server carries the
// server's reply instead). Progress goes to FrmNotificacionRecepcioon in notification mode
// (OcultarMsg), else to FrmMsg.
//
// Every host needs explicit FTPS (AUTH TLS, certificate verified) unless the installation lists
// it among its plain-FTP hosts (FtpServidoresSinTls). No password is shown or logged.

#include "platform/ftp/SesionFtp.h"
#include "sending/ftp/cDirList.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace sending {

class cFTP : public QObject {
  Q_OBJECT

 public:
  cFTP();
  ~cFTP() override;

  QVariant pProxyName;
  QVariant pProxyPass;
  bool OcultarMsg = false;

  cDirList& Directory();
  QString GetLastErrorMessage() const { return ultimoError_; }
  // The last failure in the operator's words, as the session says it: the server named, what
  // failed (the login, TLS refused or cut, the certificate, the listing, a transfer) and what to
  // check; the server's reply is inside it, never alone. Empty before any failure.
  QString MotivoFalla() const { return motivo_; }
  void CloseConnection();
  bool SimpleFTPPutFile(const QString& sLocal, const QString& sRemote);
  bool RenameFTPFile(const QString& sExisting, const QString& sNewName);
  bool CreateFTPDirectory(const QString& sDirectory);
  bool RemoveFTPDirectory(const QString& sDirectory);
  bool DeleteFTPFile(const QString& sRemote);
  // The port a number (0 takes 21); a text that is not one raises 13, one beyond 65535 raises 6.
  bool OpenConnection(const QString& sServer, const QString& sUser, const QString& sPassword, const QVariant& sPort);
  bool FTPUploadFile(const QString& sLocal, const QString& sRemote);
  static QString MuestraMB(int32_t sum, int32_t size);
  bool FTPDownloadFile(const QString& sLocal, const QString& sRemote);
  bool SimpleFTPGetFile(const QString& sLocal, const QString& sRemote);
  QString GetFTPDirectory();
  bool SetFTPDirectory(const QString& sDir);
  void FtpCreaArbolDirectorios(const QString& sDir);
  int32_t GetFTPFileSize(const QString& sFile);
  // The listing of the current folder; nothing for an empty folder or a failure.
  cDirList* GetDirectoryListing(const QString& sFilter);
  // Why the last listing failed, in the operator's words; empty when it was read (an empty
  // folder included), so a caller tells a failure from a folder with nothing in it.
  QString FalloListado() const { return falloListado_; }
  void SetTransferASCII() { s_.binario = false; }
  void SetTransferBinary() { s_.binario = true; }
  void SetModeActive() { s_.pasivo = false; }
  void SetModePassive() { s_.pasivo = true; }

  // The session (time-outs, for tests).
  ftp::SesionFtp& sesion() { return s_; }

 Q_SIGNALS:
  void FileTransferProgress(int32_t lCurrentBytes, int32_t lTotalBytes);

 private:
  void SetLastErrorMessage(long numero, const QString& etiqueta);
  // A failure on this side (a local file, no connection): its last error text and its reason.
  void fallaLocal(const QString& etiqueta, long numero, const QString& texto);
  void falla(const QString& etiqueta) { SetLastErrorMessage(s_.UltimoError(), etiqueta); }
  void inicioProgreso(int32_t total);
  void muestraProgreso(int32_t hechos, int32_t total);
  // Raises the event once for every block boundary crossed up to `hechos`.
  void avanza(qint64 hechos, qint64& anterior, int32_t total);

  ftp::SesionFtp s_;
  QString ultimoError_;
  QString motivo_;
  QString falloListado_;
  std::optional<cDirList> directorio_;
  qint64 ultimoTamano_ = -1;  // the last size asked, whole
};

}  // namespace sending
