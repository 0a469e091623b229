/*
 * Runs a dialog for browsing a server's folders and moving, renaming, creating and deleting
 * entries there, all through the one cFTP it owns. Connecting reads the fields, goes to the root
 * folder, lists it and saves the connection data for the next time the form is built. Handlers
 * take the selected row through elegido, call the client, and show either a success message or the
 * client's last error. RefrescaListaFTP then rebuilds the list, which destroys its rows, so no
 * handler may use a row pointer after it. During a transfer the client's signal moves the progress
 * bar.
 */
#include "sending/ftp/frmMainFTP.h"

#include "data/Secrets.h"
#include "platform/helper/ClsDialogoArchivo.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QTreeWidget>

namespace sending {

namespace {

constexpr char kClaveSecreto[] = "FTP_CLIENTE_PASSWORD";
const QString kCarpeta = QStringLiteral("dir");
const QString kArchivo = QStringLiteral("file");

// A QPointer becomes null by itself when the window is destroyed, whoever destroys it, so
// VentanaFTP can then build a new one and VentanaFTPAbierta answers correctly. As a local static
// it is created at first use.
QPointer<frmMainFTP>& ventana() {
  static QPointer<frmMainFTP> v;
  return v;
}

QString segundos(double s) { return rt::Format(rt::Value(s), QStringLiteral("###,##0.00")); }

}  // namespace

frmMainFTP& VentanaFTP() {
  if (!ventana()) ventana() = new frmMainFTP;
  return *ventana();
}

bool VentanaFTPAbierta() { return !ventana().isNull(); }

// Closing first lets closeEvent end the connection; the delete then empties the shared pointer. If
// the window is already gone by that point, data() is null and the delete does nothing.
void CierraFrmMainFTP() {
  if (!ventana()) return;
  ventana()->close();
  delete ventana().data();
}

QString frmMainFTP::ArchivoConexion() { return rt::programFile(QStringLiteral("ClienteFTP.ini")); }

frmMainFTP::frmMainFTP(QWidget* parent) : QDialog(parent), mFTP_(std::make_unique<cFTP>()) {
  // The fields must exist before the saved values are put into them.
  construye();
  QSettings ini(ArchivoConexion(), QSettings::IniFormat);
  ini.beginGroup(QStringLiteral("Settings"));
  txtServer_->setText(ini.value(QStringLiteral("Server")).toString());
  txtUser_->setText(ini.value(QStringLiteral("User")).toString());
  // A stored password that cannot be decrypted leaves the field blank instead of stopping the form
  // from opening; the operator types it again and the next successful connection saves it.
  try {
    txtPassword_->setText(data::secretos::Descifra(QLatin1String(kClaveSecreto), ini.value(QStringLiteral("Password")).toString()));
  } catch (const rt::RuntimeError&) {
    txtPassword_->clear();
  }
  // A new cFTP starts in active and ASCII mode, so both are switched here before any connection is
  // made.
  mFTP_->SetModePassive();
  mFTP_->SetTransferBinary();
  connect(mFTP_.get(), &cFTP::FileTransferProgress, this, &frmMainFTP::mFTP_FileTransferProgress);
  setWindowTitle(QStringLiteral("No Conectado."));
}

frmMainFTP::~frmMainFTP() { mFTP_->CloseConnection(); }

void frmMainFTP::closeEvent(QCloseEvent* e) {
  mFTP_->CloseConnection();
  QDialog::closeEvent(e);
}

void frmMainFTP::construye() {
  setObjectName(QStringLiteral("frmMainFTP"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The layout is given in twips, 15 to a pixel, so the form measures 595 by 479 pixels. The
  // window cannot be resized, so the fixed positions below need no layout manager.
  setFixedSize(rt::twipsToPixels(QSize(8925, 7185)));
  auto& r = ui::WidgetRegistry::of(this);
  const auto pon = [](QWidget* w, int l, int t, int a, int h) { ui::Move(w, l, t, a, h); };
  auto* conexion = r.add(new QGroupBox(QStringLiteral("Propiedades de Conexion"), this), QStringLiteral("Frame1"));
  pon(conexion, 120, 60, 4300, 2200);
  // Builds one row of the connection box: a label set 40 twips lower than its field to line up
  // with the text, and the field, registered under its name. With oculto the typed characters are
  // masked.
  const auto campo = [&](const char* nombre, const QString& etiqueta, int top, bool oculto) {
    auto* l = new QLabel(etiqueta, conexion);
    pon(l, 120, top + 40, 1100, 285);
    auto* e = r.add(new QLineEdit(conexion), QLatin1String(nombre));
    pon(e, 1300, top, 2850, 315);
    if (oculto) e->setEchoMode(QLineEdit::Password);
    return e;
  };
  txtServer_ = campo("txtServer", QStringLiteral("Server:"), 300, false);
  txtUser_ = campo("txtUser", QStringLiteral("Usuario:"), 660, false);
  txtPassword_ = campo("txtPassword", QStringLiteral("Password:"), 1020, true);
  campo("TxtProxy", QStringLiteral("Proxy:"), 1380, true);
  campo("TxtProxyPass", QStringLiteral("Password:"), 1740, true);

  auto* modo = r.add(new QGroupBox(QStringLiteral("Modo de Transferecia de archivos"), this), QStringLiteral("Frame2"));
  pon(modo, 4500, 60, 4300, 1000);
  auto* optBin = r.add(new QRadioButton(QStringLiteral("Transferencia de archivos binarios"), modo), QStringLiteral("optBin"));
  pon(optBin, 120, 280, 4000, 300);
  optBin->setChecked(true);
  auto* optAscii = r.add(new QRadioButton(QStringLiteral("Transferencia de archivos ASCII"), modo), QStringLiteral("optAscii"));
  pon(optAscii, 120, 620, 4000, 300);
  auto* conex = r.add(new QGroupBox(QStringLiteral("Modo de conexion"), this), QStringLiteral("Frame3"));
  pon(conex, 4500, 1120, 4300, 1000);
  auto* optActive = r.add(new QRadioButton(QStringLiteral("Conexion Activa"), conex), QStringLiteral("optActive"));
  pon(optActive, 120, 280, 4000, 300);
  optActive->setChecked(true);
  auto* optPassive = r.add(new QRadioButton(QStringLiteral("Conexion Pasiva"), conex), QStringLiteral("optPassive"));
  pon(optPassive, 120, 620, 4000, 300);
  // clicked is raised by the user's click and not by setChecked, so checking a button in code does
  // not change the client's mode.
  connect(optBin, &QRadioButton::clicked, this, [this] { mFTP_->SetTransferBinary(); });
  connect(optAscii, &QRadioButton::clicked, this, [this] { mFTP_->SetTransferASCII(); });
  connect(optActive, &QRadioButton::clicked, this, [this] { mFTP_->SetModeActive(); });
  connect(optPassive, &QRadioButton::clicked, this, [this] { mFTP_->SetModePassive(); });

  const auto boton = [&](const char* nombre, const QString& texto, int l, int t, int a, void (frmMainFTP::*accion)()) {
    auto* b = r.add(new QPushButton(texto, this), QLatin1String(nombre));
    // In a QDialog push buttons are auto-default, and Enter in a text field would press one of
    // them. Turning that off leaves Enter in txtDir_ to its own handler.
    b->setAutoDefault(false);
    pon(b, l, t, a, 375);
    connect(b, &QPushButton::clicked, this, accion);
    return b;
  };
  boton("cmdConnect", QStringLiteral("&Conectar"), 120, 2340, 2000, &frmMainFTP::cmdConnect_Click);
  boton("cmdDisconnect", QStringLiteral("&Desconectar"), 2200, 2340, 2000, &frmMainFTP::cmdDisconnect_Click);
  txtDir_ = r.add(new QLineEdit(this), QStringLiteral("TxtDir"));
  pon(txtDir_, 120, 2800, 8680, 315);
  lv_ = r.add(new QTreeWidget(this), QStringLiteral("lv"));
  lv_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Last Accessed"), QStringLiteral("Attributes")});
  lv_->setRootIsDecorated(false);
  pon(lv_, 120, 3180, 8680, 2600);
  connect(lv_, &QTreeWidget::itemDoubleClicked, this, [this] { lv_DblClick(); });
  boton("cmdDownload", QStringLiteral("Bajar Archivo del Servidor"), 120, 5900, 2800, &frmMainFTP::cmdDownload_Click);
  boton("cmdDelete", QStringLiteral("Eliminar Item"), 3060, 5900, 2800, &frmMainFTP::cmdDelete_Click);
  boton("cmdRefresh", QStringLiteral("Refrescar Lista"), 6000, 5900, 2800, &frmMainFTP::RefrescaListaFTP);
  boton("cmdUpload", QStringLiteral("Subir Archivo al Server"), 120, 6340, 2800, &frmMainFTP::cmdUpload_Click);
  boton("cmdRename", QStringLiteral("Renombrar Archivo"), 3060, 6340, 2800, &frmMainFTP::cmdRename_Click);
  boton("cmdCreateDir", QStringLiteral("Crear un Directorio"), 6000, 6340, 2800, &frmMainFTP::cmdCreateDir_Click);
  pb_ = r.add(new QProgressBar(this), QStringLiteral("pb"));
  pon(pb_, 120, 6780, 8680, 300);
  pb_->hide();
  // Enter is passed on as key code 13, the only one TxtDir_KeyPress acts on.
  connect(txtDir_, &QLineEdit::returnPressed, this, [this] {
    int k = 13;
    TxtDir_KeyPress(k);
  });
}

// Seconds since midnight with milliseconds as the fraction, so 00:01:30.500 is 90.5. A Reloj that
// has been set replaces the system clock, which lets a caller fix the times shown.
double frmMainFTP::ahora() const {
  if (Reloj) return Reloj();
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void frmMainFTP::cmdConnect_Click() {
  const QString servidor = txtServer_->text(), usuario = txtUser_->text(), clave = txtPassword_->text();
  bool ok = false;
  QString motivo;
  // A failed connection arrives in two ways: false, with the reason in MotivoFalla, or an error
  // raised for a port that is not a number or is out of range. Both end in ok and motivo, so one
  // message serves them.
  try {
    ok = mFTP_->OpenConnection(servidor, usuario, clave, Puerto);
    motivo = mFTP_->MotivoFalla();
  } catch (const rt::RuntimeError& e) {
    ok = false;
    motivo = e.description();
  }
  if (!ok) {
    // What failed and what to check, as the client says it: the bare words tell nothing.
    ui::MsgBox(QStringLiteral("No se pudo conectar") + (motivo.isEmpty() ? QString() : QStringLiteral(":\r\n") + motivo),
               ui::vbCritical, QStringLiteral("Aviso al Operador"));
    return;
  }
  mFTP_->SetFTPDirectory(QStringLiteral("/"));
  setWindowTitle(QStringLiteral("Conectado a ") + servidor + QStringLiteral(" como ") + usuario + QStringLiteral(" a la hora: ") +
                 QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
  RefrescaListaFTP();
  // Saved only after a successful connection, so mistyped data does not replace values that
  // worked. The password is encrypted before it reaches the file.
  QSettings ini(ArchivoConexion(), QSettings::IniFormat);
  ini.beginGroup(QStringLiteral("Settings"));
  ini.setValue(QStringLiteral("Server"), servidor);
  ini.setValue(QStringLiteral("User"), usuario);
  ini.setValue(QStringLiteral("Password"), data::secretos::Cifra(QLatin1String(kClaveSecreto), clave));
  // Writes the file to disk now, so that it exists when its permissions are narrowed to the owner.
  ini.sync();
  QFile::setPermissions(ArchivoConexion(), QFile::ReadOwner | QFile::WriteOwner);
}

void frmMainFTP::cmdDisconnect_Click() {
  mFTP_->CloseConnection();
  lv_->clear();
  setWindowTitle(QStringLiteral("No Conectado"));
}

// Reads the current folder and its entries and rebuilds the list from them. The pointer
// GetDirectoryListing returns is not needed: Directory() gives the same list, or an empty one
// after a failure or for an empty folder.
void frmMainFTP::RefrescaListaFTP() {
  txtDir_->setText(mFTP_->GetFTPDirectory().trimmed());
  mFTP_->GetDirectoryListing(QStringLiteral("*.*"));
  lv_->clear();
  // A listing that failed is told, not shown as an empty folder.
  if (!mFTP_->FalloListado().isEmpty())
    ui::MsgBox(QStringLiteral("No se pudo leer la carpeta ") + txtDir_->text() + QStringLiteral(" del servidor FTP:\r\n") +
                   mFTP_->FalloListado(),
               ui::vbExclamation, QStringLiteral("Aviso al Operador"));
  const QIcon carpeta = style()->standardIcon(QStyle::SP_DirIcon);
  const QIcon archivo = style()->standardIcon(QStyle::SP_FileIcon);
  // Added before the entries and whatever the listing gave, so the operator can go up even from a
  // folder that is empty or could not be read. It is marked as a folder so that a double click
  // enters it.
  auto* arriba = new QTreeWidgetItem(lv_, {QStringLiteral("..")});
  arriba->setIcon(0, carpeta);
  arriba->setData(0, Qt::UserRole, kCarpeta);
  for (const cDirItem& e : mFTP_->Directory()) {
    auto* i = new QTreeWidgetItem(lv_, {e.Filename});
    if (e.Directory) {
      i->setIcon(0, carpeta);
      i->setData(0, Qt::UserRole, kCarpeta);
      i->setText(1, QStringLiteral("< DIRECTORIO >"));
      // Folders stop here and keep the date and attribute columns blank.
      continue;
    }
    i->setIcon(0, archivo);
    i->setData(0, Qt::UserRole, kArchivo);
    i->setText(1, QString::number(e.FileSize));
    i->setText(2, QLocale().toString(e.LastWriteTime, QLocale::ShortFormat));
    const std::pair<bool, const char*> marcas[] = {{e.Archive, " A "}, {e.Compressed, " C "}, {e.Directory, " D "},
                                                   {e.Hidden, " H "},  {e.Normal, " N "},     {e.Offline, " O "},
                                                   {e.ReadOnly, " R "}, {e.System, " S "},    {e.Temporary, " T "}};
    QString a;
    // Every mark keeps its place, with a dash where the flag is off. An entry that has only
    // Archive set shows " A " followed by eight " - ".
    for (const auto& [puesta, marca] : marcas) a += puesta ? QLatin1String(marca) : QStringLiteral(" - ");
    i->setText(3, a);
  }
}

// Gives the current row, or null when there is none, when it is the ".." row, or when it is a
// folder and the caller does not take folders. Callers treat null as nothing to do and return
// without a message.
QTreeWidgetItem* frmMainFTP::elegido(bool aceptaCarpeta) const {
  QTreeWidgetItem* i = lv_->currentItem();
  if (!i || i->text(0) == QLatin1String("..")) return nullptr;
  if (!aceptaCarpeta && i->data(0, Qt::UserRole).toString() == kCarpeta) return nullptr;
  return i;
}

void frmMainFTP::lv_DblClick() {
  QTreeWidgetItem* i = lv_->currentItem();
  if (!i) {
    RefrescaListaFTP();
    return;
  }
  if (i->data(0, Qt::UserRole).toString() == kCarpeta) {
    // The text is the folder's name, or ".." to go up a level. The list is read again even if the
    // change fails, so the path shown is the one the client reports.
    mFTP_->SetFTPDirectory(i->text(0));
    RefrescaListaFTP();
    return;
  }
  cmdDownload_Click();
  RefrescaListaFTP();
}

void frmMainFTP::TxtDir_KeyPress(int& KeyAscii) {
  if (KeyAscii != 13) return;
  // After a refused change the typed path stays in the field and the list stays as it was, so the
  // operator can correct the text.
  if (mFTP_->SetFTPDirectory(txtDir_->text())) RefrescaListaFTP();
}

void frmMainFTP::cmdDownload_Click() {
  QTreeWidgetItem* i = elegido(false);
  if (!i) return;
  // The listed name is the server's: it is not offered as a local name unless it is one.
  if (!ftp::EsNombreDeArchivo(i->text(0))) {
    ui::MsgBox(QStringLiteral("El servidor FTP listó un nombre que no es de un archivo de la carpeta: ") + i->text(0), ui::vbExclamation,
               QStringLiteral("Aviso al Operador"));
    return;
  }
  helper::ClsDialogoArchivo& d = helper::dialogoArchivo();
  // The dialog's name works in both directions: it goes in as the suggestion and is read back
  // afterwards as the chosen path. An empty one skips the transfer.
  d.NombreArchivo = i->text(0);
  d.Titulo = QStringLiteral("Guardar como");
  d.MuestraGuardar();
  const QString local = d.NombreArchivo.trimmed();
  pb_->show();
  // Taken after the dialog has closed, so the time spent choosing a name is not counted in the
  // seconds shown.
  const double inicio = ahora();
  if (!local.isEmpty()) {
    if (mFTP_->FTPDownloadFile(local, i->text(0)))
      ui::MsgBox(QStringLiteral("Bajada completada en ") + segundos(ahora() - inicio) + QStringLiteral(" Segundos."), ui::vbOKOnly);
    else
      ui::MsgBox(mFTP_->GetLastErrorMessage(), ui::vbOKOnly);
  }
  pb_->hide();
  RefrescaListaFTP();
}

void frmMainFTP::cmdUpload_Click() {
  helper::ClsDialogoArchivo& d = helper::dialogoArchivo();
  // The dialog object is shared with the download, so a name left from an earlier use is cleared
  // before it opens.
  d.NombreArchivo.clear();
  d.Titulo = QStringLiteral("Subir archivo");
  d.MuestraAbrir();
  const QString local = d.NombreArchivo;
  // Only the last part of the path goes to the server, so "C:/datos/a.txt" is stored as "a.txt" in
  // the current remote folder.
  const QString remoto = QFileInfo(local).fileName().trimmed();
  pb_->show();
  const double inicio = ahora();
  if (!local.isEmpty() && !remoto.isEmpty()) {
    if (mFTP_->FTPUploadFile(local, remoto))
      ui::MsgBox(QStringLiteral("Subida de archivos completa en ") + segundos(ahora() - inicio) + QStringLiteral(" segundos."),
                 ui::vbOKOnly);
    else
      ui::MsgBox(mFTP_->GetLastErrorMessage(), ui::vbOKOnly);
  }
  pb_->hide();
  RefrescaListaFTP();
}

void frmMainFTP::cmdRename_Click() {
  // Folders and the ".." row are refused here, so only files get renamed.
  QTreeWidgetItem* i = elegido(false);
  if (!i) return;
  const QString nuevo = ui::InputBox(QStringLiteral("Por favor ingrese un nuevo nombre para este archivo:")).trimmed();
  if (nuevo.isEmpty()) return;
  if (mFTP_->RenameFTPFile(i->text(0), nuevo)) {
    ui::MsgBox(QStringLiteral("Se ha renombrado al archivo correctamente"), ui::vbOKOnly);
    RefrescaListaFTP();
  } else {
    ui::MsgBox(mFTP_->GetLastErrorMessage(), ui::vbOKOnly);
  }
}

void frmMainFTP::cmdCreateDir_Click() {
  // The text is trimmed before the test, so an answer of blanks counts as empty and creates
  // nothing.
  const QString nombre = ui::InputBox(QStringLiteral("Por Favor ingrese el nombre para el directorio:")).trimmed();
  if (nombre.isEmpty()) return;
  if (mFTP_->CreateFTPDirectory(nombre)) {
    ui::MsgBox(QStringLiteral("El Directorio ") + nombre + QStringLiteral(" fue creado correctamente"), ui::vbInformation);
    RefrescaListaFTP();
  } else {
    ui::MsgBox(mFTP_->GetLastErrorMessage(), ui::vbOKOnly);
  }
}

void frmMainFTP::cmdDelete_Click() {
  QTreeWidgetItem* i = elegido(true);
  if (!i) return;
  // Copied because the name is used in the question, the command and the closing message, without
  // depending on the row.
  const QString nombre = i->text(0);
  if (ui::MsgBox(QStringLiteral("Esta usted seguro que desea eliminar ") + nombre + QStringLiteral("?"), ui::vbYesNo | ui::vbQuestion,
                 QStringLiteral("Delete?")) == ui::vbNo)
    return;
  const bool carpeta = i->data(0, Qt::UserRole).toString() == kCarpeta;
  // FTP has separate commands for removing a folder and deleting a file, so the kind stored in the
  // row when it was listed decides which one is sent.
  const bool ok = carpeta ? mFTP_->RemoveFTPDirectory(nombre) : mFTP_->DeleteFTPFile(nombre);
  if (!ok) {
    ui::MsgBox(mFTP_->GetLastErrorMessage(), ui::vbOKOnly);
    return;
  }
  ui::MsgBox(carpeta ? QStringLiteral("El directorio ") + nombre + QStringLiteral(" fue eliminado correctamente")
                     : QStringLiteral("El Archivo ") + nombre + QStringLiteral(" fue eliminado correctamente."),
             ui::vbInformation);
  // Comes last because it clears the list, after which i no longer points to a row.
  RefrescaListaFTP();
}

void frmMainFTP::mFTP_FileTransferProgress(int32_t lCurrentBytes, int32_t lTotalBytes) {
  pb_->setMaximum(qMax(lTotalBytes, 0));
  pb_->setMinimum(0);
  // The bar moves only for counts below the total: a file of 600 bytes sets 255 and 510, and the
  // closing event of 600 leaves the value alone. The transfer handlers hide the bar once they have
  // shown their message.
  if (lCurrentBytes < lTotalBytes) pb_->setValue(lCurrentBytes);
}

}  // namespace sending
