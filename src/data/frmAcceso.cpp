/*
 * Builds a modal form for connection data and keeps its server box and file button in step with
 * the chosen engine. The constructor creates and lays out the widgets and connects their signals
 * last. From then on a change of engine runs plataformaCambiada, which remembers the previous
 * engine and the typed server between calls, and the file button runs buscaBaseDatos. Nothing here
 * opens a connection: the two buttons record the outcome in Aceptar and close the form, and the
 * entries stay in the public widgets.
 */
#include "data/frmAcceso.h"

#include "platform/helper/ClsDialogoArchivo.h"
#include "platform/helper/ClsUtiles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace helper;

namespace data {

namespace {

QLabel* etiqueta(const QString& texto, const char* nombre, QWidget* parent) {
  auto* l = new QLabel(texto, parent);
  l->setObjectName(QLatin1String(nombre));
  return l;
}

QLineEdit* caja(const char* nombre, QWidget* parent) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(QLatin1String(nombre));
  return t;
}

}  // namespace

frmAcceso::frmAcceso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmAcceso"));
  setWindowTitle(QStringLiteral("Control de Acceso"));
  setModal(true);

  LblUsuario = etiqueta(QStringLiteral("&Usuario"), "LblUsuario", this);
  TxtUserId = caja("TxtUserId", this);
  LblContrasena = etiqueta(QStringLiteral("&Contraseña"), "LblContrasena", this);
  TxtUserPassword = caja("TxtUserPassword", this);
  TxtUserPassword->setEchoMode(QLineEdit::Password);
  // The mask is "*" whatever the desktop style would draw.
  TxtUserPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  LblBaseDatos = etiqueta(QStringLiteral("&Base de Datos"), "LblBaseDatos", this);
  TxtDbName = caja("TxtDbName", this);
  CmdBuscarDb = new QToolButton(this);
  CmdBuscarDb->setObjectName(QStringLiteral("CmdBuscarDb"));
  CmdBuscarDb->setText(QStringLiteral("..."));
  CmdBuscarDb->setToolTip(QStringLiteral("Buscar Base de Datos"));
  // Matches the engine selected at the start, SQL Server; plataformaCambiada enables it for
  // SQLite.
  CmdBuscarDb->setEnabled(false);
  LblServidor = etiqueta(QStringLiteral("&Servidor"), "LblServidor", this);
  TxtServidor = caja("TxtServidor", this);
  LblPlataforma = etiqueta(QStringLiteral("Motor de Base"), "LblPlataforma", this);
  CboPlataformaDB = new QComboBox(this);
  CboPlataformaDB->setObjectName(QStringLiteral("CboPlataformaDB"));
  // The order must follow the Plataforma enum, because plataformaCambiada compares the list index
  // with kSqlite (2, the third entry).
  CboPlataformaDB->addItems({QStringLiteral("SQL Server"), QStringLiteral("ORACLE"), QStringLiteral("SQLite")});
  CboPlataformaDB->setEditable(false);

  // The "&" in a label works as a shortcut only through its buddy: Alt+U puts the focus in
  // TxtUserId.
  LblUsuario->setBuddy(TxtUserId);
  LblContrasena->setBuddy(TxtUserPassword);
  LblBaseDatos->setBuddy(TxtDbName);
  LblServidor->setBuddy(TxtServidor);
  LblPlataforma->setBuddy(CboPlataformaDB);

  CmdAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setDefault(true);
  CmdAceptar->setAutoDefault(true);
  CmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  // With this off, Enter pressed while Cancelar has the focus goes to the default button, Aceptar;
  // the space bar still presses Cancelar.
  CmdCancelar->setAutoDefault(false);

  auto* grid = new QGridLayout;
  int row = 0;
  for (auto [label, field] : {std::pair<QLabel*, QWidget*>{LblUsuario, TxtUserId}, {LblContrasena, TxtUserPassword}}) {
    grid->addWidget(label, row++, 0, 1, 2);
    grid->addWidget(field, row++, 0, 1, 2);
  }
  grid->addWidget(LblBaseDatos, row++, 0, 1, 2);
  // The row number does not advance here, so the file button lands beside the box in column 1.
  grid->addWidget(TxtDbName, row, 0);
  grid->addWidget(CmdBuscarDb, row++, 1);
  grid->addWidget(LblServidor, row++, 0, 1, 2);
  grid->addWidget(TxtServidor, row++, 0, 1, 2);
  grid->addWidget(LblPlataforma, row++, 0, 1, 2);
  grid->addWidget(CboPlataformaDB, row++, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  TxtDbName->setMinimumWidth(280);  // room for a file path

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CmdAceptar);
  buttons->addWidget(CmdCancelar);

  auto* main = new QVBoxLayout(this);
  main->addLayout(grid);
  main->addSpacing(8);
  main->addLayout(buttons);
  // The window keeps to the layout's size hint, so the minimum width of the database box also sets
  // how wide the form is.
  main->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(TxtUserId, TxtUserPassword);
  setTabOrder(TxtUserPassword, TxtDbName);
  setTabOrder(TxtDbName, CmdBuscarDb);
  setTabOrder(CmdBuscarDb, TxtServidor);
  setTabOrder(TxtServidor, CboPlataformaDB);
  setTabOrder(CboPlataformaDB, CmdAceptar);
  setTabOrder(CmdAceptar, CmdCancelar);

  connect(CmdAceptar, &QPushButton::clicked, this, [this] {
    // Set before accept(), which ends a running exec(), so whoever waited there finds the flag
    // already updated.
    Aceptar = true;
    accept();  // hides the form
  });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] {
    Aceptar = false;
    reject();
  });
  // Connected after addItems, whose first entry moves the index from -1 to 0; that change must not
  // reach the handler.
  connect(CboPlataformaDB, &QComboBox::currentIndexChanged, this, &frmAcceso::plataformaCambiada);
  connect(CmdBuscarDb, &QToolButton::clicked, this, &frmAcceso::buscaBaseDatos);
}

void frmAcceso::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for example on restoring a minimized window;
  // the form then stays where the operator left it.
  if (!event->spontaneous()) utiles().CentraFormulario(*this);
  // The operator is known when the box is filled: what is left to type is his password.
  (TxtUserId->text().trimmed().isEmpty() ? TxtUserId : TxtUserPassword)->setFocus(Qt::OtherFocusReason);
}

void frmAcceso::plataformaCambiada(int index) {
  const bool sqlite = index == kSqlite;
  // Only a real switch into SQLite saves the server text; saving again while already there would
  // replace it with "SQLITE". Moving between SQL Server and ORACLE enters neither branch and keeps
  // the text.
  if (sqlite && plataformaAnterior_ != kSqlite) {
    servidorTecleado_ = TxtServidor->text();
    TxtServidor->setText(QStringLiteral("SQLITE"));
  } else if (!sqlite && plataformaAnterior_ == kSqlite) {
    // The saved text can itself be "SQLITE" if the box was filled before the engine was chosen.
    // That names no server, so the box is emptied; a saved "SRV1" comes back as typed.
    TxtServidor->setText(servidorTecleado_.trimmed().compare(QLatin1String("SQLITE"), Qt::CaseInsensitive) == 0
                             ? QString()
                             : servidorTecleado_);
  }
  TxtServidor->setReadOnly(sqlite);
  CmdBuscarDb->setEnabled(sqlite);
  plataformaAnterior_ = index;
}

void frmAcceso::buscaBaseDatos() {
  ClsDialogoArchivo dialogo;
  dialogo.Titulo = QStringLiteral("Buscar Base de Datos");
  dialogo.Filtro = QStringLiteral("Base de Datos SQLite|*.db;*.sqlite;*.sqlite3;*.db3|Todos los archivos|*");
  dialogo.NombreArchivo = TxtDbName->text().trimmed();
  // NombreArchivo carries the current path in and the chosen one out; when the dialog returns
  // false the box keeps its text.
  if (dialogo.MuestraAbrir()) TxtDbName->setText(dialogo.NombreArchivo);
}

}  // namespace data
