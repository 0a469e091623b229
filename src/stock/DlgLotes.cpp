/*
 * Builds the shared window and carries a typed quantity or code from the floating editor into the
 * grid. A key on the grid opens TxtEdit over the current cell. CierraEditor is the only way its
 * text gets back, so the toolbar, the Accept button, a cell change and returning focus all go
 * through it. The derived dialog supplies the checks, the movement after a key and the Accept
 * action.
 */
#include "stock/DlgLotes.h"

#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Units.h"
#include "platform/runtime/Value.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace stock {

DlgLotes::DlgLotes(int ColCantidad, int ColDisponible, int ColCopia, const QString& TextoAceptar, QWidget* parent)
    : QDialog(parent), GrillaLotes(ColCantidad, ColDisponible, ColCopia) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* columna = new QVBoxLayout(this);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
  const struct {
    QStyle::StandardPixmap icono;
    const char* consejo;
  } botones[] = {{QStyle::SP_ArrowDown, "Llenar las demas celdas con el valor de las seleccionadas"},
                 {QStyle::SP_DialogResetButton, "Blanquear las Celdas a partir de la celda seleccionada"},
                 {QStyle::SP_BrowserReload, "Proponer Automaticamente"}};
  // The toolbar numbers its buttons from 1, so index 0 becomes Toolbar1_1 and calls
  // Toolbar1_ButtonClick(1).
  for (int i = 0; i < 3; ++i) {
    QAction* a = Toolbar1->addAction(style()->standardIcon(botones[i].icono), QString());
    a->setObjectName(QStringLiteral("Toolbar1_%1").arg(i + 1));
    a->setToolTip(QLatin1String(botones[i].consejo));
    connect(a, &QAction::triggered, this, [this, i] {
      // A pending edit is committed first; if its text is refused, the editor is dropped and the
      // button does nothing.
      if (CierraEditor(false)) Toolbar1_ButtonClick(i + 1);
    });
  }
  LblArticulo = new QLabel(this);
  LblArticulo->setObjectName(QStringLiteral("lblArticulo"));
  VistaMSFlexGrid1 = new ui::FlexGridView(MSFlexGrid1, this);
  VistaMSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  VistaMSFlexGrid1->setMinimumSize(480, 220);
  // The editor is a sibling of the grid, not its child, so it is placed in the dialog's
  // coordinates: grid origin plus cell offset.
  TxtEdit = new ui::FlexGridEditor(VistaMSFlexGrid1->parentWidget());
  TxtEdit->setObjectName(QStringLiteral("TxtEdit"));
  TxtEdit->setFrame(false);
  TxtEdit->hide();
  CmdAceptar = new QPushButton(TextoAceptar, this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter, which here moves
  // through the grid, would press one of them.
  for (QPushButton* b : {CmdAceptar, CmdCancelar}) b->setAutoDefault(false);
  columna->addWidget(Toolbar1);
  columna->addWidget(LblArticulo);
  columna->addWidget(VistaMSFlexGrid1, 1);
  auto* pie = new QHBoxLayout;
  pie->addStretch();
  pie->addWidget(CmdAceptar);
  pie->addWidget(CmdCancelar);
  columna->addLayout(pie);

  // Refused text stops the acceptance and leaves the editor open for correction.
  connect(CmdAceptar, &QPushButton::clicked, this, [this] {
    if (CierraEditor(true)) Aceptar();
  });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  VistaMSFlexGrid1->KeyPress = [this](int& KeyAscii) {
    MSFlexGrid1_KeyPress(KeyAscii);
    KeyAscii = 0;
  };
  // Leaving the cell, or the grid taking the focus back, commits the editor through its check.
  VistaMSFlexGrid1->LeaveCell = [this] { CierraEditor(false); };
  VistaMSFlexGrid1->GotFocus = [this] { CierraEditor(false); };
  TxtEdit->KeyDown = [this](int& KeyCode, int) { txtEdit_KeyDown(KeyCode); };
  TxtEdit->KeyPress = [this](int& KeyAscii) {
    // Escape bypasses the character filter, which may change the key it is given.
    if (KeyAscii == ui::vbKeyEscape) return;
    common::gTexto().ClsDatosOk(*TxtEdit, KeyAscii);
  };
}

void DlgLotes::showEvent(QShowEvent* event) {
  helper::utiles().CentraFormulario(*this);
  data::ConfiguraFormulario(*this);
  QDialog::showEvent(event);
}

// MsflexGridEdt decides whether the key may open an editor on this cell, and with what starting
// text and caret; on false the editor stays as it was.
void DlgLotes::MSFlexGrid1_KeyPress(int KeyAscii) {
  const Propiedades p = Text_Propiedades(MSFlexGrid1.Col());
  TxtEdit->setDataField(p.DataField);
  TxtEdit->setMaxLength(p.MaxLength);
  TxtEdit->setTag(QString());
  QString texto;
  int caret = 0;
  if (!MsflexGridEdt(KeyAscii, texto, caret)) return;
  TxtEdit->setText(texto);
  TxtEdit->setSelStart(caret);
  ui::FlexGridView& v = *VistaMSFlexGrid1;
  ui::Move(TxtEdit, v.Left() + v.CellLeft(), v.Top() + v.CellTop(), v.CellWidth(), v.CellHeight());
  TxtEdit->show();
  TxtEdit->raise();
  // Scrolls one row down when the cell's lower edge falls below the grid's height.
  if (v.Height() < v.CellTop() + v.CellHeight()) MSFlexGrid1.setTopRow(MSFlexGrid1.TopRow() + 1);
  TxtEdit->setFocus();
}

bool DlgLotes::CierraEditor(bool QuedaAbierto) {
  // No visible editor means nothing is pending, which counts as success, so callers need not check
  // first.
  if (!TxtEdit->isVisible()) return true;
  if (!CampoValida(TxtEdit->text(), TxtEdit->DataField())) {
    // Refused: kept open for the key that asked, else dropped and the cell keeps its text.
    if (QuedaAbierto) TxtEdit->setFocus();
    else TxtEdit->hide();
    return false;
  }
  // The text goes to the current Row and Col, so the editor must be closed before either of them
  // changes.
  MSFlexGrid1.setTextMatrix(MSFlexGrid1.Row(), MSFlexGrid1.Col(), TxtEdit->text());
  TxtEdit->hide();
  return true;
}

void DlgLotes::txtEdit_KeyDown(int& KeyCode) {
  if (!common::gTexto().ClsValidar(KeyCode)) return;
  // The key is saved because KeyCode is zeroed at once, which consumes it even when the text is
  // refused.
  const int tecla = KeyCode;
  KeyCode = 0;
  if (!CierraEditor(true)) return;
  // The editor is already hidden here, so the grid's GotFocus handler finds nothing to commit a
  // second time.
  VistaMSFlexGrid1->setFocus();
  EditKeyCode(tecla);
}

void DlgLotes::EnfocaAceptar() { CmdAceptar->setFocus(); }

void DlgLotes::cmdCancelar_Click() {
  // Hiding comes first so that no focus or cell event during the close can commit the abandoned
  // text.
  TxtEdit->hide();
  reject();
}

// Only white space starts a new word: "TORNILLO 3MM ZINCADO" becomes "Tornillo 3mm Zincado",
// because the digit already ends the start of its word.
void DlgLotes::MuestraArticulo(const QString& Descripcion) {
  QString t = Descripcion.toLower();
  bool inicio = true;
  for (QChar& c : t) {
    if (inicio && c.isLetter()) c = c.toUpper();
    inicio = c.isSpace();
  }
  LblArticulo->setText(t);
}

// The result carries its own quotes, so queries join it in as it stands.
QString DlgLotes::Literal(const QString& Valor) { return data::gDB().SQLValue(rt::Value(Valor), QStringLiteral("'")); }

}  // namespace stock
