#include "platform/ui/FrmInputContrasenia.h"

#include "platform/runtime/Units.h"
#include "platform/ui/AjusteTextos.h"
#include "platform/ui/WidgetRegistry.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace ui {

namespace {

QLabel* etiqueta(WidgetRegistry& r, QWidget* padre, const char* nombre, const QString& texto) {
  auto* l = r.add(new QLabel(texto, padre), QString::fromLatin1(nombre));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setAlignment(Qt::AlignCenter);
  l->setTextFormat(Qt::PlainText);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));  // dark blue
  l->setPalette(p);
  return l;
}

}  // namespace

FrmInputContrasenia::FrmInputContrasenia(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setObjectName(QStringLiteral("FrmInputContrasenia"));
  setModal(true);
  setFixedSize(rt::twipsToPixels(QSize(5055, 2505)));

  WidgetRegistry& r = WidgetRegistry::of(this);
  auto* cabecera = r.add(new QFrame(this), QStringLiteral("PicCabecera"), -1, QString::fromLatin1(kPictureBox));
  cabecera->setAutoFillBackground(true);
  QPalette blanco = cabecera->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  cabecera->setPalette(blanco);
  Move(cabecera, 0, 0, 5055, 1035);

  imgCandado_ = r.add(new QLabel(cabecera), QStringLiteral("ImgCandado"), -1, QString::fromLatin1(kPictureBox));
  imgCandado_->setScaledContents(true);
  imgCandado_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
  Move(imgCandado_, 120, 135, 720, 720);
  imgCandado_->setVisible(false);

  lblDescripcion_ = etiqueta(r, cabecera, "lblDescripcion", QStringLiteral("Ingrese la clave de autorizacion "));
  Move(lblDescripcion_, 960, 180, 3975, 285);
  label1_ = etiqueta(r, cabecera, "Label1", QStringLiteral("Ingrese la clave de autorizacion para Salir"));
  Move(label1_, 960, 540, 3975, 285);

  txtfields_ = r.add(new QLineEdit(this), QStringLiteral("txtfields"));
  txtfields_->setEchoMode(QLineEdit::Password);
  txtfields_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
  Move(txtfields_, 960, 1200, 3135, 315);

  cmdAceptar_ = r.add(new QPushButton(QStringLiteral("&Aceptar"), this), QStringLiteral("CmdAceptar"));
  Move(cmdAceptar_, 1560, 1800, 1215, 405);
  cmdAceptar_->setDefault(true);
  cmdAceptar_->setAutoDefault(true);
  cmdCancelar_ = r.add(new QPushButton(QStringLiteral("&Cancelar"), this), QStringLiteral("CmdCancelar"));
  Move(cmdCancelar_, 2880, 1800, 1215, 405);
  cmdCancelar_->setAutoDefault(false);

  connect(cmdAceptar_, &QPushButton::clicked, this, [this] {
    iAcepto = true;
    accept();
  });
  connect(cmdCancelar_, &QPushButton::clicked, this, &FrmInputContrasenia::reject);
  r.setTabIndex(txtfields_, 0);
}

void FrmInputContrasenia::reject() {
  iAcepto = false;
  QDialog::reject();
}

void FrmInputContrasenia::showEvent(QShowEvent* event) {
  if (!cargado_) {
    cargado_ = true;
    // The captions as the caller left them, in the font shown: the window widens to them.
    for (QLabel* l : {lblDescripcion_, label1_}) AnchoDeTexto(*l);
    if (QWidget* cabecera = label1_->parentWidget()) cabecera->resize(width(), cabecera->height());
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
      const QRect a = s->geometry();
      move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2);
    }
  }
  QDialog::showEvent(event);
  txtfields_->setFocus();
}

}  // namespace ui
