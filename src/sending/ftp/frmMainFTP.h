#pragma once
// The interactive FTP client window: connect with server, user and password (remembered per
// user in the program folder's "ClienteFTP.ini", the password encrypted), browse the remote
// folders, upload, download, rename, delete and create folders, with a progress bar during a
// transfer. ".." is never deleted, renamed or downloaded.

#include "sending/ftp/cFTP.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace sending {

class frmMainFTP : public QDialog {
  Q_OBJECT

 public:
  explicit frmMainFTP(QWidget* parent = nullptr);
  ~frmMainFTP() override;

  cFTP& mFTP() { return *mFTP_; }
  // The port of the connection (the family's client always uses 21).
  int Puerto = 21;
  // Seconds since midnight, with fractions (tests pin it).
  std::function<double()> Reloj;

  void cmdConnect_Click();
  void cmdDisconnect_Click();
  void RefrescaListaFTP();
  void cmdCreateDir_Click();
  void cmdDelete_Click();
  void cmdRename_Click();
  void cmdDownload_Click();
  void cmdUpload_Click();
  void lv_DblClick();
  void TxtDir_KeyPress(int& KeyAscii);
  void mFTP_FileTransferProgress(int32_t lCurrentBytes, int32_t lTotalBytes);

  QLineEdit* txtServer() const { return txtServer_; }
  QLineEdit* txtUser() const { return txtUser_; }
  QLineEdit* txtPassword() const { return txtPassword_; }
  QLineEdit* TxtDir() const { return txtDir_; }
  QTreeWidget* lv() const { return lv_; }
  QProgressBar* pb() const { return pb_; }

  // The remembered connection's file.
  static QString ArchivoConexion();

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void construye();
  QTreeWidgetItem* elegido(bool aceptaCarpeta) const;
  double ahora() const;

  std::unique_ptr<cFTP> mFTP_;
  QLineEdit* txtServer_ = nullptr;
  QLineEdit* txtUser_ = nullptr;
  QLineEdit* txtPassword_ = nullptr;
  QLineEdit* txtDir_ = nullptr;
  QTreeWidget* lv_ = nullptr;
  QProgressBar* pb_ = nullptr;
};

// The window's shared instance (made on first use), whether it exists, and its closing.
frmMainFTP& VentanaFTP();
bool VentanaFTPAbierta();
void CierraFrmMainFTP();

}  // namespace sending
