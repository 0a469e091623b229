/*
 * Builds a fixed-size modal box with a message, a title and one of five stacked pictures, and
 * closes it on a button press or when a countdown runs out. Both public functions go through
 * muestra, which fills the box's public fields, chooses the picture and runs the box through the
 * dialog service. The first show centres the box and writes its texts; the countdown starts from
 * Espera, so that field must be set before showing.
 */
#include "platform/ui/FrmMsgBox.h"

#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/TeclasEnOrden.h"
#include "platform/ui/WidgetRegistry.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <exception>

namespace ui {

namespace {

// Pictures standing for the platform's critical, information, question and exclamation icons,
// and a neutral one.
QPixmap imagen(int index, const QStyle* style) {
  // The order must match the numbers imagenDeEstilo returns; the index is not checked, so callers
  // stay within 0-4.
  static const QStyle::StandardPixmap kIconos[] = {QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxInformation,
                                                   QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxWarning,
                                                   QStyle::SP_DesktopIcon};
  return style->standardIcon(kIconos[index]).pixmap(48, 48);
}

// The screen's own origin is added so the box lands on its monitor: a 400-wide box on a 1920-wide
// screen starting at x = 1920 goes to 1920 + 760 = 2680.
void centraEnPantalla(QWidget& w) {
  const QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  w.move(area.x() + (area.width() - w.width()) / 2, area.y() + (area.height() - w.height()) / 2);
}

}  // namespace

FrmMsgBox::FrmMsgBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("FrmMsgBox"));
  Titulo = QStringLiteral("Aviso al operador");
  setWindowTitle(Titulo);
  setModal(true);
  const QSize tamano = rt::twipsToPixels(QSize(5775, 2250));
  setFixedSize(tamano);

  WidgetRegistry& r = WidgetRegistry::of(this);
  for (int i = 0; i < 5; ++i) {
    auto* img = r.add(new QLabel(this), QStringLiteral("Image1"), i, QString::fromLatin1(kPictureBox));
    img->setScaledContents(true);
    img->setPixmap(imagen(i, style()));
    Move(img, 180, 240, 720, 720);
    img->setVisible(i == 4);
    image1_[static_cast<std::size_t>(i)] = img;
  }
  lblMensaje_ = r.add(new QLabel(QStringLiteral("Atencion!"), this), QStringLiteral("LblMensaje"));
  lblMensaje_->setAlignment(Qt::AlignCenter);
  lblMensaje_->setWordWrap(true);
  // Plain text keeps a message containing "<" or "&" from being read as markup.
  lblMensaje_->setTextFormat(Qt::PlainText);
  Move(lblMensaje_, 1080, 120, 4515, 1095);

  line1_ = r.add(new QFrame(this), QStringLiteral("Line1"), -1, QStringLiteral("Line"));
  line1_->setFrameShape(QFrame::HLine);
  line1_->setFrameShadow(QFrame::Sunken);
  Move(line1_, 120, 1320, 5535, 30);

  cmdAceptar_ = r.add(new QPushButton(QStringLiteral("&Aceptar"), this), QStringLiteral("CmdAceptar"));
  Move(cmdAceptar_, 4200, 1500, 1335, 405);
  cmdAceptar_->setDefault(true);
  cmdAceptar_->setAutoDefault(true);
  connect(cmdAceptar_, &QPushButton::clicked, this, &FrmMsgBox::aceptar);

  timer_.setSingleShot(true);
  // Hiding a dialog ends its exec() loop, so a timeout returns control to the caller without going
  // through aceptar.
  connect(&timer_, &QTimer::timeout, this, [this] { hide(); });
}

// Changing Titulo or Mensaje shows nothing until this runs; repaint() draws the label at once
// instead of waiting for the event loop.
void FrmMsgBox::ActualizarLeyenda() {
  setWindowTitle(Titulo);
  lblMensaje_->setText(Mensaje);
  lblMensaje_->repaint();
}

// An index outside 0-4 leaves every picture hidden.
void FrmMsgBox::muestraImagen(int index) {
  for (int i = 0; i < 5; ++i) image1_[static_cast<std::size_t>(i)]->setVisible(i == index);
}

// The whole value is compared, without masking: 16 + 1 = 17 gives 4, not 0.
int FrmMsgBox::imagenDeEstilo(int estilo) {
  switch (estilo) {
    case vbCritical: return 0;
    case vbInformation: return 1;
    case vbQuestion: return 2;
    case vbExclamation: return 3;
    default: return 4;
  }
}

void FrmMsgBox::showEvent(QShowEvent* event) {
  if (!cargado_) {
    cargado_ = true;
    centraEnPantalla(*this);
    ActualizarLeyenda();
  }
  QDialog::showEvent(event);
  // Seconds become milliseconds (5 gives 5000); a countdown already running is not restarted by
  // another show event.
  if (Espera > 0 && !timer_.isActive()) timer_.start(Espera * 1000);
}

void FrmMsgBox::aceptar() {
  // Stopped first, so a late timeout cannot hide the box if it is shown again.
  timer_.stop();
  setWindowTitle(QStringLiteral("ATENCION"));
  // Mensaje keeps its text, but later shows don't rewrite the label: reusing the box takes a call
  // to ActualizarLeyenda.
  lblMensaje_->clear();
  accept();
}

namespace {

void muestra(const QString& mensaje, int imagenVisible, const QString& titulo, int segundos) {
  // Only exceptions derived from std::exception are swallowed; others reach the caller.
  try {
    FrmMsgBox box(QApplication::activeWindow());
    box.Mensaje = mensaje;
    box.Titulo = titulo;
    box.Espera = segundos;
    box.muestraImagen(imagenVisible);
    box.ActualizarLeyenda();
    // A box that closes by itself was not typed at: the keys typed meanwhile are the form's.
    soloRespuestas(box, segundos > 0);
    dialogs().showModal(box);
  } catch (const std::exception&) {
  }
}

}  // namespace

void MuestraMensajeTemporal(const QString& Mensaje, const QString& Titulo, int Segundos) {
  muestra(Mensaje, 4, Titulo, Segundos);
}

void MuestraMensajeTemporalIcono(const QString& Mensaje, int Icono, const QString& Titulo, int Segundos) {
  muestra(Mensaje, FrmMsgBox::imagenDeEstilo(Icono), Titulo, Segundos);
}

}  // namespace ui
