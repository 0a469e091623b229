/*
 * Asks for a unit of measure and its equivalence in a modal dialog and leaves the answer in UD and
 * Equiv. The buttons and the keys Return, Escape and F5 lead to the same three handlers. Accepting
 * checks the unit against its table and then the equivalence, and fills the two members only if
 * both pass; cancelling empties them. The lookup only fills the unit box, so its result goes
 * through the same check on accepting.
 */
#include "stock/FrmPideEquivalencia.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace stock {

namespace {

const QString kAviso = QStringLiteral("Aviso al Usuario");
constexpr int kF5 = ui::vbKeyF1 + 4;

// The dialog owns the button as its parent. Auto-default is off because Return is handled by the
// form's key handler, not by whichever button Qt would choose.
QPushButton* boton(QDialog* d, const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, d);
  b->setObjectName(QLatin1String(nombre));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

FrmPideEquivalencia::FrmPideEquivalencia(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmPideEquivalencia"));
  setWindowTitle(QStringLiteral("Equivalencia"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  lblArticulo = new QLabel(QString::fromUtf8("Artículo:"), this);
  // The object name carries an accent that the member name lacks, so a search by name must use the
  // accented form.
  lblArticulo->setObjectName(QString::fromUtf8("lblArtículo"));
  lblArticulo->setAlignment(Qt::AlignCenter);
  QFont negrita = lblArticulo->font();
  negrita.setBold(true);
  negrita.setPointSize(12);
  lblArticulo->setFont(negrita);
  QPalette azul = lblArticulo->palette();
  azul.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
  lblArticulo->setPalette(azul);
  Label1 = new QLabel(QStringLiteral("UD:"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  txtUD = new QLineEdit(this);
  txtUD->setObjectName(QStringLiteral("txtUD"));
  txtUD->setMaxLength(4);
  Label2 = new QLabel(QStringLiteral("Equivalencia"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  txtEquiv = new QLineEdit(this);
  txtEquiv->setObjectName(QStringLiteral("txtEquiv"));
  // The limit counts characters, not digits: "12.5" fits, while "12.55" loses its last digit.
  txtEquiv->setMaxLength(4);
  cmdAceptar = boton(this, "cmdAceptar", QStringLiteral("Aceptar"));
  cmdCancelar = boton(this, "cmdCancelar", QStringLiteral("Cancelar"));
  // Created without a caption; the icon and the tool tip are what identify it.
  cmdConsultar = boton(this, "cmdConsultar", QString());
  cmdConsultar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdConsultar->setToolTip(QStringLiteral("Consultar unidades [F5]"));

  auto* grilla = new QGridLayout(this);
  grilla->addWidget(lblArticulo, 0, 0, 1, 3);
  grilla->addWidget(Label1, 1, 0);
  grilla->addWidget(txtUD, 1, 1);
  grilla->addWidget(cmdConsultar, 1, 2);
  grilla->addWidget(Label2, 2, 0);
  grilla->addWidget(txtEquiv, 2, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(cmdAceptar);
  botones->addWidget(cmdCancelar);
  grilla->addLayout(botones, 3, 0, 1, 3);
  grilla->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border

  connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { cmdConsultar_Click(); });

  // The form sees every key of its controls first.
  ui::KeyHandlers teclas;
  // Return accepts even when the focus is on Cancelar, because every control goes through this
  // handler. Escape is taken here because QDialog's own handling would only reject, leaving UD and
  // Equiv with their earlier contents. KeyCode is set to 0 before each call, as the call may close
  // the dialog.
  teclas.KeyDown = [this](QWidget*, int& KeyCode, int) {
    switch (KeyCode) {
      case ui::vbKeyReturn: KeyCode = 0; cmdAceptar_Click(); break;
      case ui::vbKeyEscape: KeyCode = 0; cmdCancelar_Click(); break;
      case kF5: KeyCode = 0; cmdConsultar_Click(); break;
      default: break;
    }
  };
  auto* previa = new ui::KeyEvents(teclas, this);
  // The dialog itself is attached along with its controls, so the keys also work when none of the
  // controls has the focus.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(txtUD), static_cast<QWidget*>(txtEquiv),
                     static_cast<QWidget*>(cmdAceptar), static_cast<QWidget*>(cmdCancelar),
                     static_cast<QWidget*>(cmdConsultar)})
    previa->attach(w);
  txtEquiv->installEventFilter(this);
}

void FrmPideEquivalencia::showEvent(QShowEvent* event) {
  // Centring is done on the first show only; a dialog shown again keeps its position.
  if (!cargado_) {
    cargado_ = true;
    Form_Load();
  }
  QDialog::showEvent(event);
}

bool FrmPideEquivalencia::eventFilter(QObject* watched, QEvent* event) {
  // Entering the equivalence selects it, so that typing replaces the proposal; after the focus
  // has settled, or a mouse click would place the caret over the selection.
  if (watched == txtEquiv && event->type() == QEvent::FocusIn)
    QMetaObject::invokeMethod(txtEquiv, &QLineEdit::selectAll, Qt::QueuedConnection);
  return QDialog::eventFilter(watched, event);
}

void FrmPideEquivalencia::Form_Load() { helper::utiles().CentraFormulario(*this); }

// Each failed check shows a message and returns with the dialog still open and the members
// untouched.
void FrmPideEquivalencia::cmdAceptar_Click() {
  if (!data::gDB().ExisteEnTabla(QStringLiteral("V_TA_Unidad"), txtUD->text(), QStringLiteral("IDUNIDAD"), nullptr,
                                 rt::Value(int32_t(8)), QString(), true)) {
    ui::MsgBox(QStringLiteral("La unidad de medida informada es incorrecta!!!"), ui::vbInformation, kAviso);
    return;
  }
  const QString equiv = txtEquiv->text();
  // The empty text has its own test, so acceptance does not depend on how IsNumeric judges it.
  if (equiv.isEmpty() || !rt::IsNumeric(rt::Value(equiv))) {
    ui::MsgBox(QStringLiteral("La equivalencia informada es incorrecta!!!"), ui::vbInformation, kAviso);
    return;
  }
  // The equivalence is handed over as the text typed, not as a number, so converting it is left to
  // the reader of Equiv.
  UD = txtUD->text();
  Equiv = equiv;
  accept();
}

void FrmPideEquivalencia::cmdCancelar_Click() {
  // The members are cleared before closing, so values from an earlier acceptance cannot be taken
  // for a new answer.
  UD.clear();
  Equiv.clear();
  reject();
}

void FrmPideEquivalencia::cmdConsultar_Click() {
  lookup::Lib_ClsCons3& consulta = lookup::gConsulta();
  // The lookup object is shared, so the field to return must be set before each search; the answer
  // is then read from ValorDevuelto.
  consulta.CampoDevuelto = QStringLiteral("Idunidad");
  QString busqueda, condicion;
  consulta.ConsultaSearch(QStringLiteral("V_TA_UNIDAD"), nullptr, QString(), busqueda, condicion, QString(), false,
                          QString());
  // The result replaces whatever was typed, and the box's limit of 4 characters applies to it as
  // well.
  txtUD->setText(rt::Trim(rt::toText(consulta.ValorDevuelto)));
}

}  // namespace stock
