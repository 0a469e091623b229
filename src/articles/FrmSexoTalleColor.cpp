// The size-colour distribution of a model: its window, the list of variants with their stock,
// the floating quantity editor and its keys, and the check of the total against the quantity
// first typed.
#include "articles/FrmSexoTalleColor.h"

#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Units.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace articles {

namespace {

const helper::ClsUtiles& u() { return helper::utiles(); }

QPushButton* boton(QDialog* d, const char* nombre, const char* texto) {
  auto* b = new QPushButton(QString::fromUtf8(texto), d);
  b->setObjectName(QLatin1String(nombre));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would press one;
  // here Enter belongs to the quantity editor.
  b->setAutoDefault(false);
  return b;
}

// The sex or side letter of a variant code: the last of "|D|", "|I|", "|H|", "|M|", "|U|" it holds.
QString letraSexo(const QString& codigo) {
  // Both bars are required and case is ignored, though the result is upper case: "a|m|40" gives
  // "M", "A|M" gives nothing. The loop runs on after a match, so "A|H|U|" gives "U".
  QString letra;
  for (const char* l : {"D", "I", "H", "M", "U"})
    if (codigo.contains(QLatin1Char('|') + QLatin1String(l) + QLatin1Char('|'), Qt::CaseInsensitive)) letra = QLatin1String(l);
  return letra;
}

}  // namespace

// Returns the quoted pattern with its ESCAPE clause, ready to follow LIKE. The model AB_1 gives
// 'AB\_1|%' ESCAPE '\'. The closing bar keeps model 10 from taking 100|M|40, and leaves out the
// bare article 10 itself.
QString PatronVariantes(const QString& IdArticulo) {
  // "\" escapes itself and every LIKE wildcard, "[" included (a character class elsewhere).
  QString patron;
  for (const QChar ch : IdArticulo.trimmed()) {
    if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_') || ch == QLatin1Char('['))
      patron += QLatin1Char('\\');
    patron += ch;
  }
  patron += QStringLiteral("|%");
  return db::textLiteral(patron) + QStringLiteral(" ESCAPE '\\'");
}

// The column is left-trimmed because the pattern starts at the code's first non-blank character.
QString SentenciaVariantes(const QString& IdArticulo) {
  // "> ''" rather than "<> ''": the same rows, and the index on TalleDefault serves it; ordered
  // by the trimmed code so that the key's order does not draw the engine into a whole scan.
  return QStringLiteral("SELECT IDARTICULO, DESCRIPCION, TalleDefault FROM V_MA_ARTICULOS with(nolock) WHERE LTRIM(IDARTICULO) LIKE ") +
         PatronVariantes(IdArticulo) + QStringLiteral(" AND TalleDefault > '' ORDER BY LTRIM(IDARTICULO)");
}

QString SentenciaCodigosConTalle() {
  return QStringLiteral("SELECT LTRIM(IDARTICULO) AS IDARTICULO FROM V_MA_ARTICULOS with(nolock) WHERE TalleDefault > ''");
}

// Each part of a code that ends just before a bar counts as a model: "AB|M|40" adds "ab" and
// "ab|m", and "ABC" adds nothing. This agrees with the model-plus-bar pattern of PatronVariantes.
// The set holds folded text, so a code must be trimmed and case-folded before it is looked up.
QSet<QString> ModelosConVariantes(const QStringList& CodigosConTalle) {
  QSet<QString> modelos;
  for (const QString& codigo : CodigosConTalle) {
    const QString plegado = codigo.trimmed().toCaseFolded();
    for (qsizetype p = plegado.indexOf(QLatin1Char('|')); p >= 0; p = plegado.indexOf(QLatin1Char('|'), p + 1))
      modelos.insert(plegado.left(p));
  }
  return modelos;
}

// ---- Window ----

FrmSexoTalleColor::FrmSexoTalleColor(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSexoTalleColor"));
  setWindowTitle(QStringLiteral("Detalle de producto sexo/talle/color"));
  // The controls sit at fixed positions with no layout, so the window must not be resized or
  // maximized.
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~(Qt::WindowMinMaxButtonsHint));
  setFixedSize(rt::twipsToPixels(QSize(7200, 5400)));
  VistaMSFlexGrid1 = new ui::FlexGridView(MSFlexGrid1, this);
  VistaMSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  ui::Move(VistaMSFlexGrid1, 60, 60, 7080, 3900);
  lbldetalle = new QLabel(QStringLiteral("Articulo:"), this);
  lbldetalle->setObjectName(QStringLiteral("lbldetalle"));
  lbldetalle->setAutoFillBackground(true);
  QPalette p = lbldetalle->palette();
  p.setColor(QPalette::Window, Qt::black);
  p.setColor(QPalette::WindowText, Qt::green);
  lbldetalle->setPalette(p);
  ui::Move(lbldetalle, 60, 4020, 7080, 420);
  CmdAceptar = boton(this, "CmdAceptar", "&Aceptar");
  ui::Move(CmdAceptar, 3960, 4560, 1500, 420);
  CmdCancelar = boton(this, "CmdCancelar", "&Cancelar");
  ui::Move(CmdCancelar, 5640, 4560, 1500, 420);
  // A single editor serves the whole grid. It is a child of the window, not of the grid view, so
  // its position has to add the view's offset to the cell's.
  txtEdit = new ui::FlexGridEditor(this);
  txtEdit->setObjectName(QStringLiteral("txtEdit"));
  txtEdit->setFrame(false);
  QPalette e = txtEdit->palette();
  e.setColor(QPalette::Base, rt::colorFromBgr(0xD0FFFF));
  txtEdit->setPalette(e);
  txtEdit->hide();
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  // The window sees its keys first: F2 accepts, the Cancel key (Ctrl+Break) cancels.
  auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(f2, &QShortcut::activated, this, [this] { CmdAceptar_Click(); });
  // Ctrl+Break can arrive as the Cancel key or as Ctrl+Pause, so both are bound.
  for (const QKeySequence& k : {QKeySequence(Qt::Key_Cancel), QKeySequence(Qt::CTRL | Qt::Key_Pause)}) {
    auto* c = new QShortcut(k, this);
    connect(c, &QShortcut::activated, this, [this] { CmdCancelar_Click(); });
  }
  // Comes last because its handlers use the view, the label and the editor made above.
  conectaGrilla();
}

FrmSexoTalleColor::~FrmSexoTalleColor() {
  // The grid's store is a member: its view goes first.
  delete VistaMSFlexGrid1;
}

// pArticulo and DepositoBuscado must be set before this, since the list and its stock are read
// here. A failure to centre the window is ignored.
void FrmSexoTalleColor::Form_Load() {
  rt::pasaPorAlto<rt::TodaFalla>([&] { u().CentraFormulario(*this); });
  generar();
}

void FrmSexoTalleColor::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The starting cell and focus are set on the first show alone; a later show leaves the
  // operator's position as it was.
  if (activado_) return;
  activado_ = true;
  if (MSFlexGrid1.Rows() > 1) MSFlexGrid1.setRow(1);
  MSFlexGrid1.setCol(kColCantidad);
  VistaMSFlexGrid1->setFocus();
}

void FrmSexoTalleColor::keyPressEvent(QKeyEvent* event) {
  // Takes F2 when it arrives as a plain key press and not through the shortcut.
  if (event->key() == Qt::Key_F2) {
    CmdAceptar_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FrmSexoTalleColor::closeEvent(QCloseEvent* event) {
  // Closing from the title bar counts as a cancel, so both results are dropped.
  pAceptar = false;
  pCantCero = false;
  QDialog::closeEvent(event);
}

// ---- The list ----

void FrmSexoTalleColor::generar() {
  InicializaGrid();
  cargarArticulos();
  rt::pasaPorAlto<rt::TodaFalla>([] { helper::progreso().Cierra(); });
}

// Leaves the header and one blank row. cargarArticulos relies on that: it writes to the last row
// and then adds a new blank one.
void FrmSexoTalleColor::InicializaGrid() {
  MSFlexGrid1.Clear();
  MSFlexGrid1.setCols(kColumnas);
  MSFlexGrid1.setRows(2);
  MSFlexGrid1.setFixedRows(1);
  MSFlexGrid1.setFixedCols(1);
  // Entries follow the kCol constants, with widths in twips. The first three columns are 0 or 1
  // wide: out of sight, yet their text is still read for the duplicate test and the label.
  const struct {
    const char* titulo;
    int ancho;
  } columnas[kColumnas] = {{"", 0},       {"Codigo", 1},     {"Descripcion", 1}, {"S/L", 400},
                           {"T/M", 1200}, {"Color", 1600}, {"Cantidad", 900},  {"Stock", 900}};
  for (int c = 0; c < kColumnas; ++c) {
    MSFlexGrid1.setTextMatrix(0, c, QString::fromUtf8(columnas[c].titulo));
    MSFlexGrid1.setColWidth(c, columnas[c].ancho);
  }
}

// Unlike SentenciaVariantes, this also takes variants with no TalleDefault. The stock of each row
// is asked for with a query of its own while this recordset is still open.
void FrmSexoTalleColor::cargarArticulos() {
  data::DB_Dll& db = data::gDB();
  db::Recordset rs;
  // A failure ends the list silently; the rows filled so far stay.
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO LIKE ") + PatronVariantes(pArticulo) +
                  QStringLiteral(" ORDER BY IDARTICULO");
    db.AbrirRecordset(sql, rs);
    if (rs.State() != db::adStateOpen) return;
    // Reads a field trimmed, with an absent column counting as empty.
    const auto campo = [&rs](const char* nombre) { return db::fieldText(rs, nombre, db::Blanks::Trimmed, db::Absent::ColumnEmpty); };
    for (; !rs.EOF(); rs.MoveNext()) {
      const QString codigo = campo("IdArticulo");
      bool repetido = false;
      // A code already listed, ignoring case, is skipped, so each variant has one quantity cell
      // and one stock figure.
      for (int r = 1; r < MSFlexGrid1.Rows() && !repetido; ++r)
        repetido = MSFlexGrid1.TextMatrix(r, kColArticulo).trimmed().compare(codigo, Qt::CaseInsensitive) == 0;
      if (repetido) continue;
      // The last row is the blank one. After three articles the grid has five rows: the header,
      // rows 1 to 3, and blank row 4.
      const int r = MSFlexGrid1.Rows() - 1;
      MSFlexGrid1.setTextMatrix(r, kColArticulo, codigo);
      MSFlexGrid1.setTextMatrix(r, kColDescripcion, campo("Descripcion"));
      MSFlexGrid1.setTextMatrix(r, kColSexo, letraSexo(codigo));
      MSFlexGrid1.setTextMatrix(r, kColTalle, campo("TalleDefault"));
      MSFlexGrid1.setTextMatrix(r, kColColor, campo("ColorDefault"));
      MSFlexGrid1.setTextMatrix(r, kColCantidad, QString());
      MSFlexGrid1.setTextMatrix(r, kColStock, rt::CStr(rt::Value(obtnerStock(codigo))));
      // The red is more than decoration: MsflexGridEdt reads this colour to turn down a double
      // click on a suspended article.
      if (common::TextoABooleano(campo("suspendido"), false))
        for (int c = 1; c < kColumnas; ++c) MSFlexGrid1.setCellBackColor(r, c, kRojo);
      MSFlexGrid1.setRows(MSFlexGrid1.Rows() + 1);
    }
  });
  // Runs after a failed load as well, and is wrapped apart so that trouble in closing does not
  // escape either.
  rt::pasaPorAlto<rt::TodaFalla>([&] { db.CierraRecordset(rs); });
}

// With GROUP BY, a variant that has no stock rows yields no row at all, not a null sum, and the
// result stays 0. A database error is not caught here; during loading it ends the list in
// cargarArticulos.
double FrmSexoTalleColor::obtnerStock(const QString& Codigo) {
  data::DB_Dll& db = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT SUM(STOCK) AS STOCK FROM STK_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
                db::textLiteral(u().AjustaCodigo(Codigo, 25)) + QStringLiteral(" AND deposito = ") +
                db::textLiteral(u().AjustaCodigo(DepositoBuscado, 4)) + QStringLiteral(" GROUP BY IDARTICULO");
  db.AbrirRecordset(sql, rs);
  double stock = 0;
  if (rs.State() == db::adStateOpen && !rs.EOF()) stock = u().TextoADouble(db::fieldText(rs, "STOCK"));
  db.CierraRecordset(rs);
  return stock;
}

// ---- The quantity editor ----

void FrmSexoTalleColor::conectaGrilla() {
  ui::FlexGridView& v = *VistaMSFlexGrid1;
  // A typed key opens the editor and is then zeroed, so the grid does not act on it as well.
  v.KeyPress = [this](int& KeyAscii) {
    MsflexGridEdt(KeyAscii);
    KeyAscii = 0;
  };
  // Sent as a space so that the editor opens on the cell's present text; the flag turns on the
  // test for suspended and blank rows.
  v.DblClick = [this] { MsflexGridEdt(ui::vbKeySpace, true); };
  // Moving off the cell with the editor open stores what was typed.
  v.LeaveCell = [this] {
    if (txtEdit->isVisible()) PonEditorEnCelda();
  };
  v.EnterCell = [this] {
    if (!txtEdit->isVisible()) txtEdit->clear();
    const int r = MSFlexGrid1.Row();
    lbldetalle->setText(QStringLiteral("Articulo: ") +
                        (r >= 0 && r < MSFlexGrid1.Rows() ? MSFlexGrid1.TextMatrix(r, kColDescripcion) : QString()));
  };
  // Focus back on the grid means the editor has lost it, so its text is stored.
  v.GotFocus = [this] {
    if (txtEdit->isVisible()) PonEditorEnCelda();
  };
  txtEdit->KeyDown = [this](int& KeyCode, int Shift) {
    // Keys that ClsValidar does not accept stay with the editor. The others are copied and zeroed
    // first, so the editor ignores them and EditKeyCode does the work.
    if (!common::gTexto().ClsValidar(KeyCode)) return;
    const int tecla = KeyCode;
    KeyCode = 0;
    EditKeyCode(tecla, Shift);
  };
  txtEdit->KeyPress = [this](int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) {
      KeyAscii = 0;
      return;
    }
    // Point and comma both become the configured decimal symbol, and a second one is dropped. With
    // a comma configured, "12" and then "." gives "12,"; another "." changes nothing.
    if (KeyAscii == '.' || KeyAscii == ',') {
      const QString simbolo = common::gTexto().SimboloDec();
      KeyAscii = txtEdit->text().contains(simbolo) ? 0 : simbolo.at(0).unicode();
    }
  };
}

// Opens the editor over the current quantity cell; other columns ignore the call. Return first
// steps down a row, unless it is already on the last, and edits there.
void FrmSexoTalleColor::MsflexGridEdt(int KeyAscii, bool DobleClick) {
  if (MSFlexGrid1.Col() != kColCantidad) return;
  if (KeyAscii == ui::vbKeyReturn && MSFlexGrid1.Row() < MSFlexGrid1.Rows() - 1) {
    MSFlexGrid1.setRow(MSFlexGrid1.Row() + 1);
    MSFlexGrid1.setCol(kColCantidad);
  }
  const int r = MSFlexGrid1.Row();
  if (DobleClick &&
      (MSFlexGrid1.cellBackColor(r, kColCantidad) == kRojo || MSFlexGrid1.TextMatrix(r, kColArticulo).trimmed().isEmpty()))
    return;
  // Control keys and space (0 to 32) keep the cell's text and put the caret at its end, 1000 being
  // past the length of a quantity. Another key replaces the text: "5" opens the editor with "5"
  // and the caret after it.
  if (KeyAscii >= 0 && KeyAscii <= ui::vbKeySpace) {
    txtEdit->setText(MSFlexGrid1.Text());
    txtEdit->setSelStart(1000);
  } else {
    txtEdit->setText(QString(QChar(KeyAscii)));
    txtEdit->setSelStart(1);
  }
  ui::FlexGridView& v = *VistaMSFlexGrid1;
  ui::Move(txtEdit, v.Left() + v.CellLeft(), v.Top() + v.CellTop(), v.CellWidth(), v.CellHeight());
  // The row is remembered because the grid's current row may have changed by the time
  // PonEditorEnCelda stores the text.
  txtEdit->setProperty("ventas_fila", r);
  txtEdit->show();
  txtEdit->raise();
  sigueCursor();
  txtEdit->setFocus();
}

// Writes to the remembered row, or to the current one when none is remembered, and not to the
// header. Hiding the editor is what stops LeaveCell, GotFocus and EditKeyCode from storing the
// same text twice, since they test its visibility first.
void FrmSexoTalleColor::PonEditorEnCelda() {
  const int r = txtEdit->property("ventas_fila").isValid() ? txtEdit->property("ventas_fila").toInt() : MSFlexGrid1.Row();
  if (r > 0 && r < MSFlexGrid1.Rows()) MSFlexGrid1.setTextMatrix(r, kColCantidad, txtEdit->text());
  txtEdit->setProperty("ventas_fila", QVariant());
  txtEdit->hide();
}

// Scrolls by one row when the current cell ends below the view: in a view 260 high, a cell at 250
// that is 20 high ends at 270, so the top row advances.
void FrmSexoTalleColor::sigueCursor() {
  ui::FlexGridView& v = *VistaMSFlexGrid1;
  if (v.Height() < v.CellTop() + v.CellHeight()) MSFlexGrid1.setTopRow(MSFlexGrid1.TopRow() + 1);
}

// Stores the edit before moving, so that the text lands in the row where it was typed, and then
// scrolls if the new row is out of view.
void FrmSexoTalleColor::EditKeyCode(int KeyCode, int) {
  // Error 5 (a hidden control focused) passes without a word.
  common::StepRunner paso(QStringLiteral("EditKeyCode"), 18, [](const rt::RuntimeError& e, int b, const QString& r) {
    return e.number() == rt::kErrInvalidProcedureCall ? rt::kRespuestaIgnorar : common::ManejaError(e, b, r);
  });
  paso.ejecuta([&] {
    paso([&] {
      // Focusing the grid can already store the text through GotFocus; the visibility test covers
      // the case where it has not.
      VistaMSFlexGrid1->setFocus();
      if (txtEdit->isVisible()) PonEditorEnCelda();
    });
    paso([&] {
      // The last row is the blank one, and Return and Down stop there. Up stops at the first row
      // below the fixed header.
      const int ultima = MSFlexGrid1.Rows() - 1;
      const int fila = MSFlexGrid1.Row();
      if (KeyCode == ui::vbKeyReturn) {
        if (MSFlexGrid1.Col() == kColCantidad && fila < ultima) MSFlexGrid1.setRow(fila + 1);
      } else if (KeyCode == ui::vbKeyUp) {
        if (fila > MSFlexGrid1.FixedRows()) MSFlexGrid1.setRow(fila - 1);
      } else if (KeyCode == ui::vbKeyDown) {
        if (fila < ultima) {
          MSFlexGrid1.setRow(fila + 1);
          MSFlexGrid1.setCol(kColCantidad);
        }
      }
    });
    paso([&] { sigueCursor(); });
  });
}

// ---- Accept and cancel ----

void FrmSexoTalleColor::CmdAceptar_Click() {
  pCantCero = false;
  rt::Money suma;
  // Added as rt::Money and converted once at the end, because adding doubles could make 0.1 + 0.2
  // differ from an original of 0.3.
  for (int r = 1; r < MSFlexGrid1.Rows(); ++r) suma += u().TextoACurrency(MSFlexGrid1.TextMatrix(r, kColCantidad));
  const double total = suma.toDouble();
  // With an original of 10, typing 4 and 6 is accepted at once; 4 and 5 ask first, and No leaves
  // the window open with the figures in place. Nothing typed shows the notice and sets pCantCero.
  // If the original is also 0 the totals agree, and pCantCero stays false.
  if (total != pCantOriginal) {
    if (suma != rt::Money()) {
      const QString pregunta =
          QString::fromUtf8("La cantidad informada es distinta a la cantidad original. ¿Continuar?") + QStringLiteral("\r\n") +
          QStringLiteral("Cantidad Original : ") + rt::CStr(rt::Value(pCantOriginal)) + QStringLiteral(" | Cantidad Ingresada : ") +
          rt::CStr(rt::Value(total));
      if (ui::MsgBox(pregunta, ui::vbYesNo + ui::vbInformation, QStringLiteral("Aviso")) == ui::vbNo) return;
    } else {
      ui::MsgBox(QStringLiteral("La cantidad informada es 0. Se ajustaran las cantidades"), ui::vbInformation + ui::vbOKOnly,
                 QStringLiteral("Aviso"));
      // Lets the opener tell an accepted total of zero from an ordinary acceptance, as pAceptar is
      // true in both.
      pCantCero = true;
    }
  }
  pAceptar = true;
  accept();
}

void FrmSexoTalleColor::CmdCancelar_Click() {
  // Both flags are lowered before the dialog ends, so the opener finds them settled when its modal
  // call returns.
  pCantCero = false;
  pAceptar = false;
  reject();
}

}  // namespace articles
