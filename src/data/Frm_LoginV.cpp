#include "data/Frm_LoginV.h"

#include "data/FormSetup.h"
#include "data/Login.h"
#include "data/RutinaErrores.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace helper;

namespace data {

Frm_LoginV::Frm_LoginV(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Frm_LoginV"));
  setWindowTitle(QStringLiteral("Introduzca contraseña"));
  setModal(true);

  FraUsuarios = new QGroupBox(this);
  FraUsuarios->setObjectName(QStringLiteral("FraUsuarios"));
  ImgUsuarios = new QLabel(FraUsuarios);
  ImgUsuarios->setObjectName(QStringLiteral("ImgUsuarios"));
  ImgUsuarios->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
  LblUsuarios = new QLabel(QStringLiteral("Usuarios del Sistema"), FraUsuarios);
  LblUsuarios->setObjectName(QStringLiteral("LblUsuarios"));
  LblUsuarios->setAlignment(Qt::AlignCenter);
  QFont negrita = LblUsuarios->font();
  negrita.setBold(true);
  LblUsuarios->setFont(negrita);
  LstUsuarios = new QListWidget(FraUsuarios);
  LstUsuarios->setObjectName(QStringLiteral("LstUsuarios"));
  LstUsuarios->setSelectionMode(QAbstractItemView::SingleSelection);

  auto* cabecera = new QHBoxLayout;
  cabecera->addWidget(ImgUsuarios);
  cabecera->addWidget(LblUsuarios, 1);
  auto* arriba = new QVBoxLayout(FraUsuarios);
  arriba->addLayout(cabecera);
  arriba->addWidget(LstUsuarios);

  FraClave = new QGroupBox(this);
  FraClave->setObjectName(QStringLiteral("FraClave"));
  LblContrasenia = new QLabel(QStringLiteral("Contraseña"), FraClave);
  LblContrasenia->setObjectName(QStringLiteral("LblContrasenia"));
  txtContrasenia = new QLineEdit(FraClave);
  txtContrasenia->setObjectName(QStringLiteral("txtContrasenia"));
  txtContrasenia->setEchoMode(QLineEdit::Password);
  LblContrasenia->setBuddy(txtContrasenia);
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), FraClave);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdCancelar = new QPushButton(QStringLiteral("Cancelar"), FraClave);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  // Enter in the password box accepts (the event filter); no button is pressed by Enter besides.
  for (QPushButton* b : {CmdAceptar, CmdCancelar}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }

  auto* abajo = new QVBoxLayout(FraClave);
  abajo->addWidget(LblContrasenia);
  abajo->addWidget(txtContrasenia);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(CmdAceptar);
  botones->addWidget(CmdCancelar);
  abajo->addLayout(botones);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(FraUsuarios);
  principal->addWidget(FraClave);
  principal->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(LstUsuarios, txtContrasenia);
  setTabOrder(txtContrasenia, CmdAceptar);
  setTabOrder(CmdAceptar, CmdCancelar);

  txtContrasenia->installEventFilter(this);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });

  Form_Load();
}

void Frm_LoginV::Form_Load() {
  try {
    ConfiguraFormulario(*this);
  } catch (const rt::RuntimeError&) {
  }
  adjustSize();
  utiles().CentraFormulario(*this);
  LstUsuarios->clear();
  LstUsuarios->addItems(OperadoresDelPrograma());
  if (LstUsuarios->count() > 0) LstUsuarios->setCurrentRow(0);
}

void Frm_LoginV::CmdAceptar_Click() {
  const QString seleccionado =
      LstUsuarios->currentItem() ? LstUsuarios->currentItem()->text().trimmed() : QString();
  if (seleccionado.isEmpty()) {
    ui::MsgBox(QStringLiteral("No ha seleccionado un Usuario"), ui::vbCritical, QStringLiteral("Contraseñas"));
    return;
  }
  QString tecleada = txtContrasenia->text();
  txtContrasenia->clear();
  VerificacionOperador v;
  try {
    v = VerificaClaveOperador(seleccionado, tecleada);
  } catch (const rt::RuntimeError& e) {
    // The check could not be made: nothing is admitted and nothing counted.
    data::ManejaError(e, ui::vbOKOnly | ui::vbCritical, QStringLiteral("CmdAceptar_Click"));
    return;
  }
  Usuario = v.usuario;
  const QString caja = v.caja;
  OK = v.ok;
  if (v.hayFila) Cancelar = false;
  if (!OK) {
    ui::MsgBox(QStringLiteral("Clave Incorrecta"), ui::vbInformation, QStringLiteral("Atención"));
    ++intentos_;
    if (const auto& registra = serviciosInicio().RegistraIntentoFallido) registra(seleccionado);
    if (intentos_ >= kIntentosIngreso) {
      ui::MsgBox(TextoDemasiadosIntentos(), ui::vbCritical, QStringLiteral("Atencion!"));
      DemasiadosIntentos = true;
      Cancelar = false;
      done(QDialog::Rejected);
    }
    return;
  }
  Session& s = Session::current();
  s.UsuarioLogeado = Usuario.trimmed();
  s.IdCaja = utiles().AjustaCodigo(caja, 4);
  MarcaOperadorAutenticado(s.UsuarioLogeado);
  RecargaDatosOperador();
  accept();
}

void Frm_LoginV::CmdCancelar_Click() { reject(); }

void Frm_LoginV::reject() {
  Cancelar = true;
  OK = false;
  txtContrasenia->clear();
  QDialog::reject();
}

bool Frm_LoginV::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtContrasenia && event->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(event)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
      CmdAceptar_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace data
