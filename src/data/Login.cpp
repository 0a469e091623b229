#include "data/Login.h"

#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/PasswordHash.h"
#include "data/RutinaErrores.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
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

namespace {

constexpr int kErrValorPropiedad = 380;

QString textoCampo(const rt::Value& v) { return rt::toText(utiles().ValorCampo(v)); }

// The rows of `nombre` that this program reads, its own system code first. A group of operators
// is no operator: it never logs in.
QString consultaUsuario(const QString& nombre) {
  return QStringLiteral("SELECT * FROM TA_USUARIOS WHERE NOMBRE = ") + db::textLiteral(nombre.trimmed()) +
         QStringLiteral(" AND (SISTEMA = 'kq000pr' OR SISTEMA = 'ORSA') AND (ESGRUPO = 0 OR ESGRUPO IS NULL)"
                        " ORDER BY CASE WHEN SISTEMA = 'ORSA' THEN 1 ELSE 0 END");
}

// Opens `sql` on gDB; a query that could not run (the data-access object has shown why) raises,
// so that no failure reads as "no such operator".
void abre(QString sql, db::Recordset& rs) {
  gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  if (rs.State() != db::adStateOpen)
    throw rt::RuntimeError(3704, QStringLiteral("No se pudo leer la tabla de usuarios"), QStringLiteral("Login"));
}

void cierra(db::Recordset& rs) {
  try {
    gDB().CierraRecordset(rs);
  } catch (const rt::RuntimeError&) {
  }
}

struct Autenticado {
  const Session* sesion = nullptr;
  QString nombre;
};
Autenticado& autenticado() {
  static Autenticado a;
  return a;
}

}  // namespace

bool ValidaUsuarioClave(QString& nombre, const QString& clave) {
  db::Recordset rs;
  bool ok = false;
  try {
    abre(consultaUsuario(nombre), rs);
    if (!rs.EOF()) {
      rs.MoveFirst();
      ok = claves::VerificaClave(clave, textoCampo(rs.value(QStringLiteral("Password"))));
    }
  } catch (...) {
    cierra(rs);
    throw;
  }
  cierra(rs);
  if (ok) Session::current().UsuarioLogeado = nombre;
  return ok;
}

bool ExisteUsuarioSistema(const QString& nombre) {
  if (nombre.trimmed().isEmpty()) return false;
  db::Recordset rs;
  bool existe = false;
  try {
    abre(consultaUsuario(nombre), rs);
    existe = !rs.EOF();
  } catch (...) {
    cierra(rs);
    throw;
  }
  cierra(rs);
  return existe;
}

bool EsAdministrador(const QString& nombre) {
  if (nombre.trimmed().isEmpty()) return false;
  db::Recordset rs;
  bool admin = false;
  try {
    abre(consultaUsuario(nombre), rs);
    if (!rs.EOF()) admin = rt::Val(textoCampo(rs.value(QStringLiteral("Administrador")))) == 1;
  } catch (const rt::RuntimeError&) {
    admin = false;  // unknown rights are no rights
  }
  cierra(rs);
  return admin;
}

void MarcaOperadorAutenticado(const QString& nombre) {
  autenticado().sesion = &Session::current();
  autenticado().nombre = nombre.trimmed();
}

bool EsOperadorAutenticado(const QString& nombre) {
  const Autenticado& a = autenticado();
  return a.sesion == &Session::current() && !a.nombre.isEmpty() &&
         a.nombre.compare(nombre.trimmed(), Qt::CaseInsensitive) == 0;
}

void OlvidaOperadorAutenticado() { autenticado() = Autenticado(); }

void RecargaDatosOperador() {
  // The rights first: whatever happens to the settings, no earlier operator's rights remain.
  gDB().gEsAdmin = EsAdministrador(Session::current().UsuarioLogeado);
  const ResultadoCargaParametros r = CargaParametrosUsuario();
  ReportaFallaCargaParametros(r);
}

QString TextoDemasiadosIntentos() {
  return QStringLiteral("Demasiados intentos para iniciar sesión!") + QStringLiteral("\r\n") +
         QStringLiteral("Comuniquese con el administrador de sistemas");
}

// ---- Frm_LoginV ----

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
  db::Recordset rs;
  try {
    abre(QStringLiteral("SELECT * FROM TA_USUARIOS WHERE SISTEMA = 'KQ000PR' AND ESGRUPO = 0 ORDER BY NOMBRE"), rs);
    LstUsuarios->clear();
    while (!rs.EOF()) {
      try {
        LstUsuarios->addItem(textoCampo(rs.value(QStringLiteral("nombre"))));
      } catch (const rt::RuntimeError& e) {
        if (e.number() != kErrValorPropiedad) throw;
      }
      rs.MoveNext();
    }
    if (LstUsuarios->count() > 0) LstUsuarios->setCurrentRow(0);
  } catch (const rt::RuntimeError&) {
    // The dialog shows with what it has.
  }
  cierra(rs);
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
  bool ok = false;
  bool hayFila = false;
  QString caja;
  db::Recordset rs;
  try {
    abre(QStringLiteral("SELECT * FROM TA_USUARIOS WHERE NOMBRE = ") + db::textLiteral(seleccionado) +
             QStringLiteral(" AND SISTEMA = 'KQ000PR'"),
         rs);
    if (!rs.EOF()) {
      hayFila = true;
      ok = claves::VerificaClave(tecleada, textoCampo(rs.value(QStringLiteral("Password"))));
      Usuario = textoCampo(rs.value(QStringLiteral("nombre"))).trimmed();
      caja = textoCampo(rs.value(QStringLiteral("IdCaja")));
    }
  } catch (const rt::RuntimeError& e) {
    // The check could not be made: nothing is admitted and nothing counted.
    claves::BorraTexto(tecleada);
    cierra(rs);
    data::ManejaError(e, ui::vbOKOnly | ui::vbCritical, QStringLiteral("CmdAceptar_Click"));
    return;
  }
  claves::BorraTexto(tecleada);
  cierra(rs);
  OK = ok;
  if (hayFila) Cancelar = false;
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
