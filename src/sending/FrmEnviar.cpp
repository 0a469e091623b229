/*
 * Builds the mail and WhatsApp window in code, loads and unloads it, and serves its keys, buttons
 * and send reports. Carga runs Form_Load, which turns a report attachment into a PDF, reads the
 * sending account and then fills in the message, the sender and the contact. The send button hands
 * over to EnviarPyMail, and MensajeEnviado or EnvioFallido records the outcome through
 * RegistrarEnvio. Descarga and closeEvent both lead to Form_Unload, which clears temporary files
 * and empties the controls. The flag cargado_ pairs a load with one unload, while the automatic
 * mode and the picked addresses live in the session's EstadoEnvio.
 */
#include "sending/FrmEnviar.h"

#include "common/Archivos.h"
#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/helper/ClsDialogoArchivo.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FrmMsgBox.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/ArchivosCorreo.h"
#include "sending/EstadoEnvio.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>

#include <memory>

namespace sending {

namespace {

// Runs one step and passes over its failure, so the steps after it still run. A return inside the
// lambda ends that step alone, not the method around it; a method that must stop has to carry the
// result out in a variable, as cmdSend_Click does.
template <typename F>
void paso(F&& f) {
  rt::pasaPorAlto<rt::TodaFalla>(std::forward<F>(f));
}

// Text made up of spaces or line breaks counts as empty too.
bool blanco(const QString& t) { return t.trimmed().isEmpty(); }

QString programa() { return data::Session::current().gDB().programa().trimmed(); }

// An empty configured name is refused before the comparison, so it cannot match a program whose
// own name is empty as well. Outer spaces and case do not count: " Tareas " matches "TAREAS".
bool esPrograma(const QString& configurado) {
  return !configurado.trimmed().isEmpty() && configurado.trimmed().compare(programa(), Qt::CaseInsensitive) == 0;
}

}  // namespace

// Asks the current session at each call, so after a change of session the next call works on the
// new session's state. Call it again rather than keeping the reference.
EstadoEnvio& estadoEnvio() { return data::Session::current().estado<EstadoEnvio>(); }

bool FrmEnviar::EsFacturacionAutomatica() {
  return esPrograma(data::LeeConfiguracionInstalacion().ProgramaFacturacionAutomatica);
}

bool FrmEnviar::EsTareasProgramadas() { return esPrograma(data::LeeConfiguracionInstalacion().ProgramaTareasProgramadas); }

FrmEnviar::FrmEnviar(QWidget* parent) : QDialog(parent) { construye(); }

FrmEnviar::~FrmEnviar() = default;

// ---- Controls ----------------------------------------------------------------------------

void FrmEnviar::construye() {
  setObjectName(QStringLiteral("FrmEnviar"));
  setWindowTitle(QStringLiteral("Formulario Envio de eMail"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Sizes and positions in this method are in twips. At 15 twips to the pixel, 14010 x 10185 comes
  // to 934 x 679 pixels.
  setFixedSize(rt::twipsToPixels(QSize(14010, 10185)));
  // Controls are registered under a name and found again by it, with as<> further down and array
  // in txtfields. Changing one of these strings means changing its lookups too.
  auto& r = ui::WidgetRegistry::of(this);
  const auto grupo = [&](const char* nombre, const QString& titulo, QWidget* padre, int l, int t, int w, int h) {
    auto* g = r.add(new QGroupBox(titulo, padre), QLatin1String(nombre));
    ui::Move(g, l, t, w, h);
    return g;
  };
  const auto boton = [&](const char* nombre, const QString& texto, QWidget* padre, int l, int t, int w, int h) {
    auto* b = r.add(new QPushButton(texto, padre), QLatin1String(nombre));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in a text box
    // would then press one of them.
    b->setAutoDefault(false);
    ui::Move(b, l, t, w, h);
    return b;
  };
  // The calls pass -1 as index for a box that stands alone, and the position in the array for one
  // of the txtfields.
  const auto linea = [&](const char* nombre, int indice, QWidget* padre, int l, int t, int w, int h) {
    auto* e = r.add(new QLineEdit(padre), QLatin1String(nombre), indice);
    ui::Move(e, l, t, w, h);
    return e;
  };
  const auto etiqueta = [&](const QString& texto, QWidget* padre, int l, int t, int w, int h) {
    auto* e = new QLabel(texto, padre);
    ui::Move(e, l, t, w, h);
    return e;
  };

  frameMetodo_ = grupo("Frame1", QStringLiteral("Método de envío"), this, 120, 0, 11775, 855);
  optEmail_ = r.add(new QRadioButton(QStringLiteral("Email"), frameMetodo_), QStringLiteral("optMetodoEnvio"), 0);
  ui::Move(optEmail_, 600, 300, 1500, 375);
  optEmail_->setChecked(true);
  optWhatsapp_ = r.add(new QRadioButton(QStringLiteral("Whatsapp"), frameMetodo_), QStringLiteral("optMetodoEnvio"), 1);
  ui::Move(optWhatsapp_, 2700, 300, 1800, 375);
  chkAutomatico_ = r.add(new QCheckBox(QStringLiteral("ENVIO AUTOMATICO"), frameMetodo_), QStringLiteral("ChkAutomatico"));
  chkAutomatico_->setToolTip(QStringLiteral("No pide confirmacion"));
  ui::Move(chkAutomatico_, 5000, 300, 2600, 375);
  lblMailWSapp_ = r.add(new QLabel(QStringLiteral("..."), frameMetodo_), QStringLiteral("LblMailWSapp"));
  QFont negrita = lblMailWSapp_->font();
  negrita.setBold(true);
  negrita.setPointSizeF(12);
  lblMailWSapp_->setFont(negrita);
  ui::Move(lblMailWSapp_, 7800, 300, 3800, 375);

  frameDatos_ = grupo("Frame2", QStringLiteral("Datos de email"), this, 120, 960, 11775, 1095);
  etiqueta(QStringLiteral(" De:"), frameDatos_, 120, 300, 600, 285);
  de_ = linea("txtfields", 0, frameDatos_, 720, 260, 4600, 315);
  de_->setStyleSheet(QStringLiteral("background-color: #E0E0E0"));
  etiqueta(QStringLiteral("Para:"), frameDatos_, 120, 660, 600, 285);
  para_ = linea("txtfields", 1, frameDatos_, 720, 620, 4600, 315);
  etiqueta(QStringLiteral("Contacto"), frameDatos_, 5400, 300, 900, 285);
  txtNombre_ = linea("TxtNombre", -1, frameDatos_, 6300, 260, 1800, 315);
  txtNombre_->setToolTip(QStringLiteral("Nombre del contacto"));
  txtCargo_ = linea("TxtCargo", -1, frameDatos_, 8150, 260, 1500, 315);
  txtCargo_->setToolTip(QStringLiteral("Cargo"));
  txtTelefono_ = linea("TxtTelefono", -1, frameDatos_, 9700, 260, 1900, 315);
  txtTelefono_->setToolTip(QStringLiteral("Telefono"));
  cmdConsultar_ = boton("CmdConsultar", QStringLiteral("[F5] Consultar"), frameDatos_, 5400, 620, 1900, 375);
  cmdSend_ = boton("cmdSend", QStringLiteral("[F2] Enviar Email"), frameDatos_, 7400, 620, 2100, 375);
  cmdExit_ = boton("cmdExit", QStringLiteral("[ESC] Salir"), frameDatos_, 9600, 620, 2000, 375);
  txtServer_ = linea("txtServer", -1, frameDatos_, 0, 0, 100, 100);
  txtServer_->hide();
  for (QLineEdit* e : {de_, para_}) ui::setMaxLength(*e, 150);
  // The data field is the key by which txtfields(campo) finds a box. The array runs 0 De, 1 Para,
  // 2 Asunto, 3 Mensaje and 4 RutaImagen, the last one placed in the WhatsApp frame.
  ui::setDataField(de_, QStringLiteral("De"));
  ui::setDataField(para_, QStringLiteral("Para"));

  frameMensaje_ = grupo("Frame3", QStringLiteral("Mensaje"), this, 120, 2160, 11775, 6735);
  asunto_ = linea("txtfields", 2, frameMensaje_, 120, 300, 11535, 315);
  ui::setMaxLength(*asunto_, 250);
  ui::setDataField(asunto_, QStringLiteral("Asunto"));
  txtAttach_ = linea("txtAttach", -1, frameMensaje_, 120, 700, 9000, 315);
  ui::setDataField(txtAttach_, QStringLiteral("Adjunto"));
  txtAttach_->setStyleSheet(QStringLiteral("background-color: #C0FFC0"));
  cmdBrowse_ = boton("cmdBrowse", QStringLiteral("Agregar"), frameMensaje_, 9200, 680, 1200, 375);
  cmdBrowse_->setToolTip(QStringLiteral("Buscar"));
  cmdAbrir_ = boton("CmdAbrir", QStringLiteral("Abrir"), frameMensaje_, 10450, 680, 1200, 375);
  mensaje_ = r.add(new QPlainTextEdit(frameMensaje_), QStringLiteral("txtfields"), 3);
  ui::setDataField(mensaje_, QStringLiteral("Mensaje"));
  mensaje_->setFont(QFont(QStringLiteral("Arial"), 8));
  mensaje_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ui::Move(mensaje_, 120, 1200, 11535, 5460);
  webBrowser1_ = r.add(new QTextBrowser(frameMensaje_), QStringLiteral("WebBrowser1"));
  // Shares its top, 1200, with the message box and is created after it, so the preview lies over
  // the message while it is visible.
  ui::Move(webBrowser1_, 0, 1200, 11655, 5520);
  webBrowser1_->setAcceptDrops(false);
  webBrowser1_->hide();  // shown by the account step when there is a preview to show

  frameEstado_ = grupo("Frame4", QStringLiteral("Estado"), this, 120, 9000, 11775, 1095);
  lblProgress_ = r.add(new QLabel(QStringLiteral("%"), frameEstado_), QStringLiteral("lblProgress"));
  lblProgress_->setFrameShape(QFrame::Box);
  lblProgress_->setAlignment(Qt::AlignCenter);
  ui::Move(lblProgress_, 120, 300, 1200, 375);
  lstStatus_ = r.add(new QListWidget(frameEstado_), QStringLiteral("lstStatus"));
  lstStatus_->setStyleSheet(QStringLiteral("background-color: #808080; color: white"));
  ui::Move(lstStatus_, 1440, 240, 10200, 780);

  // Takes the same space as the e-mail, message and status frames together: 960 + 9135 = 10095,
  // which is also where the status frame ends (9000 + 1095). One layout therefore has to be hidden
  // while the other shows.
  frameWhatsapp_ = grupo("frameWhatsapp", QStringLiteral("Datos de Whatsapp"), this, 120, 960, 11775, 9135);
  frameWhatsapp_->hide();
  auto* paraW = linea("txtParaWhatsapp", -1, frameWhatsapp_, 120, 300, 4000, 315);
  ui::setMaxLength(*paraW, 150);
  auto* mensajeW = r.add(new QPlainTextEdit(frameWhatsapp_), QStringLiteral("txtMensajeWhatsapp"));
  ui::Move(mensajeW, 120, 700, 11535, 6000);
  boton("CmdCopiar", QStringLiteral("Copiar mensaje"), frameWhatsapp_, 120, 6800, 1900, 375);
  auto* aviso = r.add(new QLabel(QStringLiteral("COPIADO"), frameWhatsapp_), QStringLiteral("lblAviso"));
  ui::Move(aviso, 2100, 6800, 1200, 375);
  aviso->hide();
  cmdEnviarWhatsapp_ = boton("cmdEnviarWhatsapp", QStringLiteral("[F2] Enviar Mensaje"), frameWhatsapp_, 4200, 300, 2200, 375);
  cmdConsultarContacto_ = boton("cmdConsultarContacto", QStringLiteral("[F5] Consultar"), frameWhatsapp_, 6500, 300, 2000, 375);
  boton("cmdSalir", QStringLiteral("[ESC] Salir"), frameWhatsapp_, 8600, 300, 2000, 375);
  boton("cmdPegar", QStringLiteral("Pegar imagen"), frameWhatsapp_, 120, 7300, 1900, 375);
  boton("CmdBuscar", QStringLiteral("Buscar"), frameWhatsapp_, 2100, 7300, 1400, 375);
  boton("cmdAbrirImg", QStringLiteral("Abrir"), frameWhatsapp_, 3600, 7300, 1400, 375);
  auto* picLogo = r.add(new QLabel(frameWhatsapp_), QStringLiteral("PicLogo"));
  ui::Move(picLogo, 120, 7800, 11295, 4095);
  picLogo->setAlignment(Qt::AlignCenter);
  auto* imglogo = r.add(new QLabel(frameWhatsapp_), QStringLiteral("imglogo"));
  imglogo->hide();
  connect(r.as<QPushButton>(QStringLiteral("cmdPegar")), &QPushButton::clicked, this, [this] { cmdPegar_Click(); });
  connect(r.as<QPushButton>(QStringLiteral("CmdBuscar")), &QPushButton::clicked, this, [this] { CmdBuscar_Click(); });
  connect(r.as<QPushButton>(QStringLiteral("cmdAbrirImg")), &QPushButton::clicked, this, [this] { cmdAbrirImg_Click(); });
  auto* rutaImagen = linea("txtfields", 4, frameWhatsapp_, 5100, 7300, 4000, 315);
  ui::setDataField(rutaImagen, QStringLiteral("RutaImagen"));
  rutaImagen->hide();

  // Created last among the window's frames, so it is stacked above them when shown.
  frmEspera_ = r.add(new QFrame(this), QStringLiteral("frmEspera"));
  frmEspera_->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
  ui::Move(frmEspera_, 120, 1920, 11775, 2175);
  etiqueta(QStringLiteral("SUBIENDO ARCHIVO"), frmEspera_, 240, 240, 11000, 400);
  etiqueta(QStringLiteral("Aguarde por favor"), frmEspera_, 240, 800, 11000, 400);
  etiqueta(QStringLiteral("Al enviar mensaje, el sistema pedirá que tenga abierto WhatsApp Web"), frmEspera_, 240, 1400, 11000, 400);
  frmEspera_->hide();

  connect(cmdSend_, &QPushButton::clicked, this, [this] { cmdSend_Click(); });
  connect(cmdExit_, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
  connect(cmdBrowse_, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
  connect(cmdAbrir_, &QPushButton::clicked, this, [this] { CmdAbrir_Click(); });
  connect(cmdConsultar_, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
  connect(cmdEnviarWhatsapp_, &QPushButton::clicked, this, [this] { cmdEnviarWhatsapp_Click(); });
  connect(cmdConsultarContacto_, &QPushButton::clicked, this, [this] { cmdConsultarContacto_Click(); });
  connect(r.as<QPushButton>(QStringLiteral("CmdCopiar")), &QPushButton::clicked, this, [this] { CmdCopiar_Click(); });
  connect(r.as<QPushButton>(QStringLiteral("cmdSalir")), &QPushButton::clicked, this, [this] { CmdSalir_Click(); });
  connect(optEmail_, &QRadioButton::clicked, this, [this] { optMetodoEnvio_Click(0); });
  connect(optWhatsapp_, &QRadioButton::clicked, this, [this] { optMetodoEnvio_Click(1); });
  // Lets eventFilter see the recipient box lose the focus, which starts the contact lookup.
  para_->installEventFilter(this);
  instalaIndicaciones();
}

// The registry takes a non-const window, hence the cast. ClsID turns the field name into a
// position in the array, and the result is a plain QWidget because entry 3 is a QPlainTextEdit and
// the others are QLineEdit.
QWidget* FrmEnviar::txtfields(const QString& campo) const {
  const ui::ControlArray a = ui::WidgetRegistry::of(const_cast<FrmEnviar*>(this)).array(QStringLiteral("txtfields"));
  return a(common::gTexto().ClsID(campo, a));
}

// The message goes through TextoMensaje so that callers get it with CR LF line ends; the other
// fields are read as they stand.
QString FrmEnviar::TextoCampo(const QString& campo) const {
  QWidget* w = txtfields(campo);
  return w == mensaje_ ? TextoMensaje() : ui::Text(w);
}

void FrmEnviar::AsignaCampo(const QString& campo, const QString& texto) { ui::setText(txtfields(campo), texto); }

// toPlainText separates lines with a single LF, so each LF becomes CR LF: "a", LF, "b" goes from
// three characters to four.
QString FrmEnviar::TextoMensaje() const {
  return mensaje_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// ---- Life --------------------------------------------------------------------------------

namespace {
// Created at the first call and not at program start, since a QWidget needs the QApplication to
// exist.
FrmEnviar& frmEnviarPorDefecto() {
  static std::unique_ptr<FrmEnviar> f;
  if (!f) f = std::make_unique<FrmEnviar>();
  return *f;
}

// Returns a reference to the pointer, so the same function serves to read the installed window and
// to replace it. nullptr means that the default one is in use.
FrmEnviar*& instalada() {
  static FrmEnviar* v = nullptr;
  return v;
}
}  // namespace

FrmEnviar& frmEnviar() { return instalada() ? *instalada() : frmEnviarPorDefecto(); }

// Keep the returned pointer and pass it back to undo the change. It is nullptr when the default
// window was in use, and passing that restores the default.
FrmEnviar* instalaFrmEnviar(FrmEnviar* ventana) {
  FrmEnviar* anterior = instalada();
  instalada() = ventana;
  return anterior;
}

// The flag is set before Form_Load, so a step that leads back here, for example by showing the
// window, does not start a second load.
void FrmEnviar::Carga() {
  if (cargado_) return;
  cargado_ = true;
  Form_Load();
}

// Loading comes before the base handler so that the boxes are filled when the window appears. A
// window already loaded by Carga is not loaded again.
void FrmEnviar::showEvent(QShowEvent* evento) {
  Carga();
  QDialog::showEvent(evento);
}

// The order matters: the account must be read before the empty sender box can take its address,
// and the contact check comes last, when the fields are filled. Each step stands alone, so a
// missing account, for instance, does not keep the message from loading.
void FrmEnviar::Form_Load() {
  paso([&] {
    if (pSilencioso) setWindowState(windowState() | Qt::WindowMinimized);
  });
  paso([&] {
    // Looks for ".RPT" in any case. Once exported, archAdjunto names the PDF, so a later load does
    // not convert it again. If the export throws, the rest of the step is skipped and archAdjunto
    // still names the report.
    if (!archAdjunto.contains(QStringLiteral(".RPT"), Qt::CaseInsensitive)) return;
    QString extension = QStringLiteral("PDF");
    const QString pdf = ArmaArchivoTemporal(QString(), extension);
    ExportarReporteArchivo(archAdjunto, pdf, 31);
    archAdjunto = pdf;
    txtAttach_->setText(pdf);
  });
  paso([&] {
    ui::Move(frameWhatsapp_, 120, 960);
    ui::Move(frmEspera_, 120, 1920);
  });
  paso([&] { GeneraLinkPresupuesto = data::Cfg(QStringLiteral("GeneralinkPrespuesto")); });
  paso([&] { CargaCuentaMail(); });
  paso([&] { CargaMensaje(); });
  // A sender already put in the box by the caller wins over the account's address.
  paso([&] {
    if (blanco(de_->text())) de_->setText(cuenta.MailDe);
  });
  paso([&] { mensaje_->setVisible(true); });
  paso([&] { VerificarContacto(); });
}

// The flag is cleared before Form_Unload so that the unload work runs once per load, even if
// Descarga is called during it or afterwards.
void FrmEnviar::closeEvent(QCloseEvent* evento) {
  if (cargado_) {
    cargado_ = false;
    Form_Unload();
  }
  QDialog::closeEvent(evento);
}

// Also serves a window that was loaded but not shown, as in an automatic send: the unload work
// runs and done is skipped. For a modal window, done makes exec return Rejected. A close event
// that follows finds cargado_ already false.
void FrmEnviar::Descarga() {
  if (cargado_) {
    cargado_ = false;
    Form_Unload();
  }
  if (isVisible()) done(QDialog::Rejected);
  hide();
}

void FrmEnviar::Form_Unload() {
  paso([&] { pSalir = true; });
  paso([&] {
    // The flag is used up here, and the return leaves just this step: EnvioManual stays as the
    // WhatsApp exit set it, while the folder, the footer page and the controls are still dealt
    // with below.
    if (salidaPanelMensajeria_) {
      salidaPanelMensajeria_ = false;
      return;
    }
    Rtf_Html_EliminarTemp(ArchivoWeb);
    EnvioManual = false;
  });
  paso([&] { BorraCarpetaEnvio(); });
  // The footer page is made again for each mail: none stays in the temporary folder.
  paso([&] { QFile::remove(common::RutaEnDisco(CarpetaTemporalCorreo() + QStringLiteral("PiePag.htm"))); });
  paso([&] { RestableceControles(); });
}

// The voucher's send folder (E-MAILS/ENVIOS/<date>/<time>), its mail sent or given up: its
// files go, and its date's folder when it is left empty.
void FrmEnviar::BorraCarpetaEnvio() {
  // The member is copied and emptied first, so the same folder is not tried again at the next
  // unload, whatever happens below.
  const QString carpeta = CarpetaEnvio;
  CarpetaEnvio.clear();
  if (carpeta.trimmed().isEmpty()) return;
  const QString ruta = QDir::cleanPath(common::RutaEnDisco(carpeta));
  // Guards the recursive delete. cleanPath has already resolved ".." and turned the separators
  // into "/", so the test sees the real path. ".../E-MAILS/ENVIOS/<date>/<time>" passes;
  // ".../E-MAILS/ENVIOS" itself does not, because cleanPath leaves no slash at its end.
  if (!ruta.contains(QStringLiteral("/E-MAILS/ENVIOS/"))) return;
  QDir(ruta).removeRecursively();
  // The attachment went with it: the next load must not convert a file that is gone.
  if (QDir::cleanPath(common::RutaEnDisco(archAdjunto)).startsWith(ruta + QLatin1Char('/'))) archAdjunto.clear();
  // The parent is worked out from the path text, so it does not matter that the folder itself is
  // gone. The date's folder stays while another voucher of that day still has its own folder in
  // it.
  QDir fecha = QFileInfo(ruta).dir();
  if (fecha.exists() && fecha.isEmpty()) fecha.rmdir(fecha.absolutePath());
}

// An unloaded window opens again as new: only the public members keep their values. A text
// left in a box would go with the next mail (a voucher's recipients or subject to the next
// customer, whose own are only filled into empty boxes).
void FrmEnviar::RestableceControles() {
  // Searches the whole widget tree, hidden boxes included, so a text box added to construye is
  // emptied without being named here. Labels, lists and check boxes need a line of their own.
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->clear();
  for (QPlainTextEdit* e : findChildren<QPlainTextEdit*>()) e->clear();
  chkAutomatico_->setChecked(false);
  lblMailWSapp_->setText(QStringLiteral("..."));
  lstStatus_->clear();
  lblProgress_->setText(QStringLiteral("%"));
  ImagenLogo = QImage();
  PicLogo()->clear();
  // setChecked does not emit clicked, the signal that construye connects, so the layout change has
  // to be called by hand after it.
  optEmail_->setChecked(true);
  optMetodoEnvio_Click(0);
  frmEspera_->hide();
  webBrowser1_->hide();
}

// ---- Account and texts -------------------------------------------------------------------

void FrmEnviar::CargaCuentaMail() {
  // Emptied first so that a failure in CargaCuenta leaves a blank account and not the one from the
  // previous load.
  cuenta = CuentaMail{};
  cuenta = CargaCuenta();
  helper::utiles().CentraFormulario(*this);
  // One empty entry makes UBoundDestinatarios return 1, which MensajeEnviado reads as "no multiple
  // pick".
  estadoEnvio().ListaDestinatarios = QStringList{QString()};
  webBrowser1_->setAcceptDrops(false);
  // The preview needs both an HTML file and a window that the operator sees first. The test after
  // this block hides it again for a send started by hand, even when both hold.
  if (!ArchivoWeb.isEmpty() && MostrarAntes) {
    ui::Move(webBrowser1_, 10, ui::Top(webBrowser1_), ui::Width(this) - 260, ui::Height(webBrowser1_));
    webBrowser1_->setVisible(true);
    webBrowser1_->setSource(QUrl::fromLocalFile(ArchivoWeb));
  }
  if (ArchivoWeb.isEmpty() || EnvioManual) webBrowser1_->setVisible(false);
  mensaje_->setVisible(true);
  // Visibility as the window will show it: the window itself may not be shown yet.
  const bool vista = !webBrowser1_->isHidden();
  // With the preview visible the message box shrinks from 5460 to 1260 twips in height. In the
  // scheduled-tasks program the message keeps its size and the preview moves to the message's top
  // with the full 5460.
  if (!EsTareasProgramadas()) {
    ui::Move(mensaje_, ui::Left(mensaje_), ui::Top(mensaje_), ui::Width(mensaje_), vista ? 1260 : 5460);
  } else {
    ui::Move(webBrowser1_, ui::Left(webBrowser1_), ui::Top(mensaje_), ui::Width(webBrowser1_), 5460);
  }
}

// Text already in the box is kept. Otherwise the user's saved text is tried, and the "Nombre"
// setting is the last resort.
void FrmEnviar::CargaMensaje() {
  if (blanco(TextoMensaje())) {
    QString texto;
    if (!EsFacturacionAutomatica()) {
      QString aux;
      // The key joins the user and the program with nothing between them: user ANA in program
      // VENTAS reads "UM_ANAVENTAS". Automatic invoicing skips this, so its messages do not carry
      // an operator's text.
      data::Cfg(QStringLiteral("UM_") + data::Session::current().UsuarioLogeado.trimmed() + programa(), aux);
      texto = aux;
    }
    // A saved text that holds "http:" is dropped whole, and the fallback below then fills the box.
    if (texto.contains(QStringLiteral("http:"), Qt::CaseInsensitive)) texto.clear();
    mensaje_->setPlainText(texto);
  }
  // If "Nombre" is blank too, the box holds just two line breaks, which blanco still counts as
  // empty.
  if (blanco(TextoMensaje()))
    mensaje_->setPlainText(QStringLiteral("\r\n\r\n") + data::Cfg(QStringLiteral("Nombre")).trimmed());
}

// ---- Buttons and keys --------------------------------------------------------------------

void FrmEnviar::cmdSend_Click() {
  // Set before the send, and also when the box is not ticked, so that a 2 left by an earlier exit
  // does not remain.
  paso([&] { estadoEnvio().ModoEnvioMail = chkAutomatico_->isChecked() ? 1 : 0; });
  // Carries the result out of the step below. It becomes true before the message box opens, so the
  // send is held back even if showing the box or setting the focus fails.
  bool sinAsunto = false;
  paso([&] {
    if (!blanco(asunto_->text())) return;
    sinAsunto = true;
    ui::MsgBox(QStringLiteral("Debe informar el asunto del mensaje"), ui::vbInformation, QStringLiteral("Aviso al operador!"));
    asunto_->setFocus();
  });
  if (sinAsunto) return;
  paso([&] { EnviarPyMail(); });
}

// The mode is set to 2 before unloading, so code that resumes when the modal window ends already
// finds it.
void FrmEnviar::cmdExit_Click() {
  estadoEnvio().ModoEnvioMail = 2;
  EnvioManual = false;
  pSalir = true;
  Descarga();
}

void FrmEnviar::cmdBrowse_Click() {
  helper::ClsDialogoArchivo& d = helper::dialogoArchivo();
  d.NombreArchivo.clear();
  d.Filtro = QStringLiteral(
      "All Files (*.*)|*.*|HTML Files (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml|Images (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif");
  d.Titulo = QStringLiteral("Select File Attachment(s)");
  d.MultiSeleccion = true;
  const bool elegido = d.MuestraAbrir();
  // The dialog object is borrowed from helper, not made here, so multiple selection is switched
  // off again before either way out.
  d.MultiSeleccion = false;
  if (!elegido) {
    if (!pSilencioso)
      ui::MsgBox(QStringLiteral("No se eligió ningún archivo para adjuntar"), ui::vbCritical, QStringLiteral("Error"));
    return;
  }
  // New picks are added to what the box holds, joined by ";": "a.pdf" with picks "b.jpg" and
  // "c.gif" gives "a.pdf;b.jpg;c.gif". A cancelled dialog returns earlier and leaves the box
  // unchanged.
  QString lista = txtAttach_->text();
  for (const QString& ruta : helper::SeparaSeleccion(d.NombreArchivo))
    lista = lista.isEmpty() ? ruta : lista + QLatin1Char(';') + ruta;
  txtAttach_->setText(lista);
}

// The keys press the button of the layout in use. click() does nothing on a disabled button, so F2
// cannot start a send while the send button is disabled, yet the key still counts as handled.
bool FrmEnviar::Form_KeyDown(int tecla) {
  const bool email = optEmail_->isChecked();
  switch (tecla) {
    case Qt::Key_F2: (email ? cmdSend_ : cmdEnviarWhatsapp_)->click(); return true;
    case Qt::Key_F5: (email ? cmdConsultar_ : cmdConsultarContacto_)->click(); return true;
    case Qt::Key_Escape:
      if (email) cmdExit_->click();
      return true;
    default: return false;
  }
}

// A handled key is not passed on. This matters for Escape, which QDialog would otherwise answer by
// rejecting the dialog itself.
void FrmEnviar::keyPressEvent(QKeyEvent* evento) {
  if (Form_KeyDown(evento->key())) {
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

// Watches without consuming: the event goes on to the box, which needs it for its own focus
// handling.
bool FrmEnviar::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == para_ && evento->type() == QEvent::FocusOut) TXTFIELDS_LostFocus(1);
  return QDialog::eventFilter(objeto, evento);
}

// Index 1 is the recipient. A changed address may belong to another contact, so the contact fields
// are looked up again before the link is refreshed.
void FrmEnviar::TXTFIELDS_LostFocus(int indice) {
  if (indice != 1) return;
  VerificarContacto();
  ObtenerLink(QString(), QString(), QString(), true, QString(), QString());
}

// ---- Reports after a send ----------------------------------------------------------------

void FrmEnviar::MensajeEnviado() {
  // Logged before the branches below, so the quiet way out for a send with IdEvento is recorded
  // too.
  RegistrarEnvio(false, QString(), QString(), false);
  if (!IdEvento.isEmpty()) {
    lblProgress_->clear();
    // Hides without unloading: cargado_ stays true and the fields keep their content until
    // Descarga or a close event.
    hide();
    return;
  }
  // The notice is for a single recipient: the reset list counts 1 and shows it, while three picked
  // addresses count 3 and do not.
  if (estadoEnvio().UBoundDestinatarios() < 2 && !pSilencioso)
    ui::MuestraMensajeTemporal(QStringLiteral("Mensaje Enviado correctamente"), QStringLiteral("Aviso del mail"), 2);
  lblProgress_->clear();
}

void FrmEnviar::MensajeNoEnviado() {
  EnvioFallido(QStringLiteral("No se pudo enviar el correo, verifique la configuracion de la cuenta"));
}

// Without MostrarAntes, or in silent mode, the reason goes to the log alone. The log comes last,
// so the cursor and the send button are already restored if writing it fails.
void FrmEnviar::EnvioFallido(const QString& razon) {
  if (MostrarAntes && !pSilencioso)
    ui::MsgBox(QStringLiteral("El envío del Email falló por las posibles razones:: \r\n") + razon, ui::vbOKOnly);
  lblProgress_->clear();
  unsetCursor();
  cmdSend_->setEnabled(true);
  RegistrarEnvio(true, razon, QString(), false);
}

void FrmEnviar::MuestraProgreso(int porcentaje) { lblProgress_->setText(QString::number(porcentaje) + QLatin1Char('%')); }

void FrmEnviar::AgregaEstado(const QString& linea) {
  lstStatus_->addItem(linea);
  // The new row is made current so that currentItem can give it to scrollToItem. The selection and
  // the current row are then cleared, leaving the list scrolled to its end with no row
  // highlighted.
  lstStatus_->setCurrentRow(lstStatus_->count() - 1);
  lstStatus_->scrollToItem(lstStatus_->currentItem());
  lstStatus_->clearSelection();
  lstStatus_->setCurrentRow(-1);
}

}  // namespace sending
