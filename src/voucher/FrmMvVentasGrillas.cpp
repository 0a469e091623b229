// The detail grids and their floating cell editors: the views on the grids' stores, opening an
// editor over a cell (MsflexGridEdt), leaving it with Enter, Up or Down (EditKeyCode), the
// unit equivalence of an article line, and the focus handling of the other-concepts editor
// and of the header boxes. The rules themselves are in ReglasEdicion (no window needed).
#include "voucher/FrmMvVentas.h"

#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/ExisteCliPro.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/LayoutFence.h"
#include "platform/ui/WidgetRegistry.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMarca.h"
#include "voucher/ReglasEdicion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QLayout>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace data;
using namespace helper;

namespace voucher {

namespace {

// The form's error protocol of these routines: error 5 passes silently, any other goes to the
// data-access error dialog under the routine's name.
rt::StepRunner pasosDe(const QString& rutina) {
  // The handler keeps its own copy of the routine's name, because the runner is returned by value
  // and outlives this call. An error other than 5 takes its answer from the dialog.
  return rt::StepRunner(rutina, [rutina](rt::RuntimeError& e) -> int {
    if (e.number() == 5) return rt::kRespuestaIgnorar;
    return gDB().TratamientoErrores(e, 18, rutina);
  });
}

// Field names are compared without regard to case, so "ARTIMPORTE" matches "ArtImporte".
bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Runs a handler after the widget has taken its focus in.
class AlRecibirFoco : public QObject {
 public:
  // The form is the QObject parent, so Qt deletes the filter together with it and the callback is
  // not left pointing at a form that is gone.
  AlRecibirFoco(QObject* padre, std::function<void(QWidget*)> f) : QObject(padre), f_(std::move(f)) {}
  // Calling event() directly does not pass through the event filters again, so this does not call
  // itself. The callback then runs on a box that has already finished its own focus work.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::FocusIn || !o->isWidgetType()) return false;
    o->event(e);  // the box's own focus handling first, so that the selection set here stays
    f_(static_cast<QWidget*>(o));
    // Returning true stops the normal delivery. With false the box would handle the same focus
    // event a second time, after the callback, and could undo its selection.
    return true;
  }

 private:
  std::function<void(QWidget*)> f_;
};

// What the rules ask of the form.
class EntornoForm : public EntornoEdicion {
 public:
  // Holds a plain reference, so the object must not outlive the form. MsflexGridEdt and
  // EditKeyCode build it on the stack for one call.
  explicit EntornoForm(FrmMvVentas& f) : f_(f) {}
  bool PuedeModificarImporte(const QString& IdTarea) override { return f_.PuedeModificarImporte(IdTarea); }
  // Answers whether one more line fits in the voucher. The "Factura por Cuenta y Orden" type is
  // accepted before anything is counted; other types go through ValidaCantidadLineasCpte.
  bool AdmiteLinea() override {
    if (f_.CmbTC->currentText().contains(QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive)) return true;
    QLineEdit* letra = f_.CampoCabecera(QStringLiteral("LETRA"));
    // A voucher without a LETRA box is treated as one with an empty letter.
    const QString tc = f_.FNTC(), l = letra ? letra->text().trimmed() : QString();
    // With the marker at 0 the capacity comes from its table: read once per voucher for each
    // type and letter, then passed in as known (-1).
    FormState& e = f_.estado;
    // This is a reference into the form's state, so a capacity stored here survives this
    // short-lived object. inicializa clears it for the next voucher.
    FormState::CapacidadLineas& cap = e.mCapacidadLineas;
    // One type and letter pair is remembered at a time. If the capacity was read for letter A, a
    // second line with A reuses it; changing the letter to B fails the comparison and the capacity
    // is read again, replacing the one for A.
    const bool conocida = e.mLineasAnteriores == 0 && cap.leida && cap.TC == tc && cap.Letra == l;
    int CantLineas = conocida ? cap.CantLineas : 0, CantLineasUsadas = 0;
    // The 1 is the line about to be added. CantLineas goes in holding the remembered capacity, or
    // 0 when it is not known, and comes back holding what the check used, which is then kept for
    // the next call.
    const bool admite = f_.ValidaCantidadLineasCpte(tc, l, CantLineas, CantLineasUsadas, 1,
                                                    conocida ? -1 : e.mLineasAnteriores);
    // An electronic voucher reads nothing (it has no limit).
    if (!conocida && e.mLineasAnteriores == 0 && !f_.mCmnCptes.esElectronica) cap = {tc, l, CantLineas, true};
    return admite;
  }
  void ObtieneCoeficienteEquivalencia(int Fila) override { f_.ObtieneCoeficienteEquivalencia(Fila); }

 private:
  FrmMvVentas& f_;
};

}  // namespace

// Needs SSTab1 to have its three pages already, each with a vertical box layout. The views come
// first because the marker and the price list are children of the article view's holder, and
// conectaEventos follows once the views and editors it dereferences exist.
void FrmMvVentas::construyeGrillas(QWidget* contenedor, QLayout* cuerpo) {
  // Each grid's view goes into its page of the detail tabs (the article page keeps its
  // quick-entry bar and brand frame above the grid).
  struct Pagina {
    // The table holds the addresses of the form's pointers, not their values: the views and
    // editors do not exist yet, and the loop fills the members through these addresses.
    ui::FlexGrid* store;
    ui::FlexGridView** vista;
    ui::FlexGridEditor** editor;
    const char* nombre;
    const char* editorNombre;
  } paginas[] = {{&MSFlexGrid1, &VistaMSFlexGrid1, &TxtEdit, "MSFlexGrid1", "TxtEdit"},
                 {&MSFlexGrid2, &VistaMSFlexGrid2, &txtEdit2, "MSFlexGrid2", "txtEdit2"},
                 {&MSFlexGrid3, &VistaMSFlexGrid3, &txtEdit3, "MSFlexGrid3", "txtEdit3"}};
  // Row i of the table belongs to tab i: tab 0 has MSFlexGrid1, tab 1 MSFlexGrid2 and tab 2
  // MSFlexGrid3. inicializa shows and hides the tabs by the same numbers, so the two orders must
  // stay in step.
  for (int i = 0; i < 3; ++i) {
    const Pagina& p = paginas[i];
    QWidget* hoja = SSTab1->widget(i);
    auto* caja = qobject_cast<QVBoxLayout*>(hoja->layout());
    // The view and what floats over it (editor, calculation marker, last prices, packages)
    // share a holder without a layout: showing or hiding a floating box lays nothing out again.
    auto* marco = new ui::LayoutFence(hoja);
    marco->setObjectName(QLatin1String(p.nombre) + QStringLiteral("_Marco"));
    auto* vista = new ui::FlexGridView(*p.store, marco);
    vista->setObjectName(QLatin1String(p.nombre));
    marco->setWidget(vista);
    // On the page that holds the brand frame the grid goes right below it: with the frame at
    // position 1, the grid is inserted at 2. On the other pages it goes in at 0. The stretch of 1
    // lets the grid take the spare height.
    const int despuesDe = FrmMarca && hoja == FrmMarca->parentWidget() ? caja->indexOf(FrmMarca) + 1 : 0;
    caja->insertWidget(despuesDe, marco, 1);
    // The editor floats over the view, in the same container, outside any layout.
    auto* editor = new ui::FlexGridEditor(marco);
    editor->setObjectName(QLatin1String(p.editorNombre));
    // MsflexGridEdt reads this height back when it moves the editor over a cell, so the box stays
    // one row high whatever the cell.
    editor->setFixedHeight(vista->rowHeightPixels());
    editor->raise();
    *p.vista = vista;
    *p.editor = editor;
  }
  // Starts on the article page; inicializa later selects the first tab left visible by the
  // settings.
  SSTab1->setCurrentIndex(1);

  // Must come after the loop, since VistaMSFlexGrid2 is filled there. MsflexGridEdt gives the
  // marker another parent when it opens an editor that lives in a different holder.
  PicCalc = new QLabel(QStringLiteral("="), VistaMSFlexGrid2->parentWidget());
  PicCalc->setObjectName(QStringLiteral("PicCalc"));
  PicCalc->setToolTip(QStringLiteral("Este campo permite realizar calculos (EJ: 7+3 * 5 )"));
  // A square with the row height as its side, so that it sits beside the editor without covering
  // the next row.
  PicCalc->setFixedSize(VistaMSFlexGrid2->rowHeightPixels(), VistaMSFlexGrid2->rowHeightPixels());
  PicCalc->setAlignment(Qt::AlignCenter);
  PicCalc->hide();

  // The focus handlers of this editor are set here and its key handlers in conectaEventos; a
  // change to its wiring has to look at both places.
  txtEdit3->GotFocus = [this] { txtEdit3_GotFocus(); };
  txtEdit3->LostFocus = [this] { txtEdit3_LostFocus(); };

  PctBLKG = new QFrame(contenedor);
  PctBLKG->setObjectName(QStringLiteral("PctBLKG"));
  // Starts hidden, and TXTFIELDS_GotFocus hides it again when a header box takes the focus.
  PctBLKG->hide();
  construyeBultos();

  auto* pie = new QHBoxLayout;
  ChkCodigoBarra = new QCheckBox(QStringLiteral("Cod.Barra"), contenedor);
  ChkCodigoBarra->setObjectName(QStringLiteral("ChkCodigoBarra"));
  LblTotal = new QLabel(contenedor);
  LblTotal->setObjectName(QStringLiteral("LblTotal"));
  LblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LblTotal->setStyleSheet(QStringLiteral("font-size: 18pt; font-weight: bold;"));
  ChkUltimosDiez = new QCheckBox(QStringLiteral("10"), contenedor);
  ChkUltimosDiez->setObjectName(QStringLiteral("ChkUltimosDiez"));
  // The last prices show under the price editor, over the grid.
  List3 = new QListWidget(VistaMSFlexGrid2->parentWidget());
  List3->setObjectName(QStringLiteral("List3"));
  List3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // each entry's price sits past what shows
  List3->hide();
  // Dereferences the three views and the three editors, so it cannot be moved above the loop that
  // creates them.
  conectaEventos();
  pie->addWidget(ChkCodigoBarra);
  pie->addWidget(ChkUltimosDiez);
  // The stretch takes the free width and pushes the total to the right edge.
  pie->addStretch(1);
  pie->addWidget(LblTotal);
  // A plain QLayout has no addLayout, so the footer row needs a box layout. The status bar below
  // goes in through addWidget, which QLayout itself offers.
  if (auto* v = qobject_cast<QBoxLayout*>(cuerpo)) v->addLayout(pie);

  // StatB: 1 message, 2 items, 3 units, 4 detail of the line, then the keyed panels and the
  // amount last.
  // A panel's new text lays out the bar alone, not the window: the bar takes the width it is
  // given (panels past it are cut off at the right edge).
  auto* marcoStatB = new ui::LayoutFence(contenedor);
  marcoStatB->setObjectName(QStringLiteral("StatB_Marco"));
  marcoStatB->setPassedHints(Qt::Vertical);
  BarraStatB = new QStatusBar(marcoStatB);
  BarraStatB->setObjectName(QStringLiteral("StatB"));
  BarraStatB->setSizeGripEnabled(false);
  marcoStatB->setWidget(BarraStatB);
  cuerpo->addWidget(marcoStatB);
  // The order gives the panels their numbers. The first four have no key and are reached by
  // position, so "Stock" becomes panel 5 and "Total" panel 10; inserting a key in the middle
  // shifts the ones after it.
  for (const char* k : {"", "", "", "", "Stock", "M3", "BL", "KG", "NETO", "Total"}) StatB.Add(QLatin1String(k));
  // Connects the panels to the real bar once they have been added. liberaGrillas undoes this link
  // before the widgets go.
  StatB.Attach(BarraStatB);

  // The header boxes' got-focus.
  const ui::ControlArray txt = ui::WidgetRegistry::of(this).array(QStringLiteral("TXTFIELDS"));
  // One filter object serves the whole array; the box that got the focus is told apart by its
  // index.
  auto* foco = new AlRecibirFoco(this, [this](QWidget* w) { TXTFIELDS_GotFocus(ui::Index(w)); });
  // Goes over the indexes the array reports instead of counting from 0, so the numbering need not
  // be continuous.
  for (int i : txt.indexes()) txt(i)->installEventFilter(foco);
}

// The lambdas hold the form's pointer, which is why liberaGrillas clears those of the editors
// before the form's members disappear. The views and editors must exist when this runs.
void FrmMvVentas::conectaEventos() {
  // The controls' events go to the form's handlers.
  ui::FlexGridView& g1 = *VistaMSFlexGrid1;
  g1.Click = [this] { MSFlexGrid1_Click(); };
  g1.DblClick = [this] { MSFlexGrid1_DblClick(); };
  g1.EnterCell = [this] { MSFlexGrid1_EnterCell(); };
  g1.LeaveCell = [this] { MSFlexGrid1_LeaveCell(); };
  g1.GotFocus = [this] { MSFlexGrid1_GotFocus(); };
  // The key travels by reference, here and in the other key events, so what the handler writes
  // into it is seen by the view that raised the event.
  g1.KeyDown = [this](int& k, int s) { MSFlexGrid1_KeyDown(k, s); };
  g1.KeyPress = [this](int& k) { MSFlexGrid1_KeyPress(k); };
  ui::FlexGridView& g2 = *VistaMSFlexGrid2;
  g2.Click = [this] { MSFlexGrid2_Click(); };
  g2.DblClick = [this] { MSFlexGrid2_DblClick(); };
  g2.EnterCell = [this] { MSFlexGrid2_EnterCell(); };
  g2.LeaveCell = [this] { MSFlexGrid2_LeaveCell(); };
  g2.GotFocus = [this] { MSFlexGrid2_GotFocus(); };
  g2.KeyDown = [this](int& k, int s) { MSFlexGrid2_KeyDown(k, s); };
  g2.KeyPress = [this](int& k) { MSFlexGrid2_KeyPress(k); };
  ui::FlexGridView& g3 = *VistaMSFlexGrid3;
  g3.Click = [this] { MSFlexGrid3_Click(); };
  g3.DblClick = [this] { MSFlexGrid3_DblClick(); };
  g3.EnterCell = [this] { MSFlexGrid3_EnterCell(); };
  g3.LeaveCell = [this] { MSFlexGrid3_LeaveCell(); };
  g3.GotFocus = [this] { MSFlexGrid3_GotFocus(); };
  g3.KeyDown = [this](int& k, int s) { MSFlexGrid3_KeyDown(k, s); };
  g3.KeyPress = [this](int& k) { MSFlexGrid3_KeyPress(k); };
  TxtEdit->GotFocus = [this] { txtEdit_GotFocus(); };
  TxtEdit->LostFocus = [this] { txtEdit_LostFocus(); };
  TxtEdit->KeyDown = [this](int& k, int s) { txtEdit_KeyDown(k, s); };
  TxtEdit->KeyPress = [this](int& k) { txtEdit_KeyPress(k); };
  txtEdit2->GotFocus = [this] { TxtEdit2_GotFocus(); };
  txtEdit2->LostFocus = [this] { TxtEdit2_LostFocus(); };
  txtEdit2->KeyDown = [this](int& k, int s) { TxtEdit2_KeyDown(k, s); };
  txtEdit2->KeyPress = [this](int& k) { TxtEdit2_KeyPress(k); };
  // Of the three editors, this is the one that gets a Change handler here.
  txtEdit2->Change = [this] { TxtEdit2_Change(); };
  // GotFocus and LostFocus of this editor were already set in construyeGrillas.
  txtEdit3->KeyDown = [this](int& k, int s) { txtEdit3_KeyDown(k, s); };
  txtEdit3->KeyPress = [this](int& k) { txtEdit3_KeyPress(k); };
  // List3's keys are wired with the window's events.
}

// Must run while the form's members are still alive. Left to Qt, the child widgets would be
// destroyed by the base class destructor, after the grid stores they work on had already gone.
void FrmMvVentas::liberaGrillas() {
  StatB.Attach(nullptr);
  // The editors lose their focus while the window goes: their handlers must not reach the
  // members already gone.
  for (ui::FlexGridEditor* e : {TxtEdit, txtEdit2, txtEdit3}) {
    // An editor is null when the grids were not built; there is nothing to disconnect then.
    if (!e) continue;
    e->GotFocus = nullptr;
    e->LostFocus = nullptr;
    e->Change = nullptr;
    e->KeyDown = nullptr;
    e->KeyPress = nullptr;
  }
  // Deletes the views while their stores still exist. The pointers are set to null through their
  // addresses, so Vista answers nullptr from then on instead of a dead view.
  for (ui::FlexGridView** v : {&VistaMSFlexGrid1, &VistaMSFlexGrid2, &VistaMSFlexGrid3}) {
    delete *v;
    *v = nullptr;
  }
}

// Compares addresses, not contents: the argument must be the form's own store. A copy of it, or
// another grid such as MSFlexGrid4, gives nullptr.
ui::FlexGridView* FrmMvVentas::Vista(const ui::FlexGrid& Grilla) const {
  if (&Grilla == &MSFlexGrid1) return VistaMSFlexGrid1;
  if (&Grilla == &MSFlexGrid2) return VistaMSFlexGrid2;
  if (&Grilla == &MSFlexGrid3) return VistaMSFlexGrid3;
  return nullptr;
}

// The opposite path to Vista: it starts from the view and goes by its name. Renaming a view
// therefore cuts it off from its editor, and callers must be ready for nullptr.
ui::FlexGridEditor* FrmMvVentas::EditorDe(const ui::FlexGridView& Grilla) const {
  switch (GrillaDeNombre(Grilla.Name())) {
    case voucher::Grilla::Tareas: return TxtEdit;
    case voucher::Grilla::Articulos: return txtEdit2;
    case voucher::Grilla::OtrosConceptos: return txtEdit3;
    case voucher::Grilla::Ninguna: break;
  }
  return nullptr;
}

// Built on first use and kept, so later calls share one object and its state. The environment is
// created first because clsTotales receives a reference to it, and it has to live as long as the
// totals do.
totals::clsTotales& FrmMvVentas::Totales() {
  if (!mTotales) {
    mEntornoTotales = totals::CreaTotalesEntorno();
    mTotales = std::make_unique<totals::clsTotales>(*mEntornoTotales);
  }
  return *mTotales;
}

void FrmMvVentas::pintaFoco(QLineEdit& Caja) {
  const Session& s = Session::current();
  QPalette p = Caja.palette();
  // A session background of 0 counts as not configured and gives way to 0xFFFF00. The value is in
  // blue-green-red order, so that is full blue and green without red: cyan. The text colour has no
  // such fallback, and 0 there is black.
  p.setColor(QPalette::Base, rt::colorFromBgr(s.ColorFondoFoco == 0 ? 0xFFFF00 : s.ColorFondoFoco));
  p.setColor(QPalette::Text, rt::colorFromBgr(s.ColorTextoFoco));
  Caja.setPalette(p);
}

namespace {
// The counterpart of pintaFoco for a box that loses the focus. It sets fixed white and black
// instead of restoring whatever colours the box had before.
void pintaBlanco(QLineEdit& Caja) {
  QPalette p = Caja.palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  Caja.setPalette(p);
}
}  // namespace

// ---- Opening an editor ----

void FrmMvVentas::MsflexGridEdt(ui::FlexGridView& Grilla, QLineEdit& Editor, int16_t& KeyAscii) {
  // The editor is opened in small steps: ask whether the cell may be edited, filter the key, fill
  // the box, place and show it, set its properties, scroll, give it the focus and show the marker.
  // The grid is identified by its name, as in EditorDe.
  const voucher::Grilla cual = GrillaDeNombre(Grilla.Name());
  ui::FlexGrid& g = Grilla.grid();
  EntornoForm entorno(*this);
  rt::StepRunner paso = pasosDe(QStringLiteral("MsflexGridEdt"));
  paso.ejecuta([&] {
    // Starts as false, so a check that fails with an error counts as a refusal and the editor
    // stays closed.
    bool editable = false;
    // The rules get the form's state and can ask back through entorno, for example whether one
    // more line fits.
    paso([&] { editable = CeldaEditable(cual, g, estado, entorno); });
    if (!editable) return;  // a refused cell says nothing and keeps the key
    paso([&] {
      // ClsDatosOk takes an int, so the key goes through a copy and is then written back to the
      // caller's variable. The next step tests the value as it stands after this call.
      int k = KeyAscii;
      common::gTexto().ClsDatosOk(Editor, k);
      KeyAscii = static_cast<int16_t>(k);
    });
    paso([&] {
      // Codes 0 to 32 are the control keys and the space: they open the cell with its present text
      // and the cursor at the end. Any other key starts a new text. On a cell with "12.50", Enter
      // (13) shows "12.50", while the key 7 (55) replaces it with "7".
      if (KeyAscii >= 0 && KeyAscii <= 32) {
        Editor.setText(g.Text());
        Editor.deselect();
        Editor.setCursorPosition(static_cast<int>(Editor.text().size()));  // SelStart 1000
      } else {
        Editor.setText(QString(QChar(static_cast<char16_t>(KeyAscii))));
        Editor.deselect();
        // The cursor goes after the typed character, so the next key continues the text instead of
        // landing in front of it.
        Editor.setCursorPosition(1);
      }
    });
    paso([&] {
      // Editor and view share a parent, so the view's position plus the cell's offset gives the
      // editor's place: a view at 10 with the cell at 120 puts it at 130. The width is the cell's
      // and the height stays the editor's own.
      ui::Move(&Editor, Grilla.Left() + Grilla.CellLeft(), Grilla.Top() + Grilla.CellTop(), Grilla.CellWidth(),
               ui::Height(&Editor));
      Editor.show();
      Editor.raise();
    });
    // Prepares the box for the column being edited. In the third grid txtEdit3_GotFocus does it
    // again when the focus arrives.
    paso([&] { TextPropiedades(Editor, g.Col()); });
    paso([&] {
      // Scrolls by one row when the bottom of the cell falls below the view. With a height of 300,
      // a cell starting at 290 and 20 high ends at 310, so a top row of 4 becomes 5.
      if (Grilla.Height() < Grilla.CellTop() + Grilla.CellHeight()) g.setTopRow(g.TopRow() + 1);
    });
    // Comes after show(), because Qt does not give the focus to a hidden widget at once. It also
    // sets off the editor's GotFocus handler.
    paso([&] { Editor.setFocus(Qt::OtherFocusReason); });
    paso([&] {
      const QString campo = ui::DataField(&Editor);
      // The calculation marker goes with these two fields; an editor opened on another field does
      // not bring it up.
      if (igual(campo, QStringLiteral("ArtImporte")) || igual(campo, QStringLiteral("Cantidad"))) {
        // setParent hides the widget and resets its position, which is why the move and the show()
        // have to follow it.
        if (PicCalc->parentWidget() != Editor.parentWidget()) PicCalc->setParent(Editor.parentWidget());
        // Puts the marker against the editor's right edge: an editor at 130 with a width of 80
        // places it at 210.
        ui::Move(PicCalc, ui::Left(&Editor) + ui::Width(&Editor), ui::Top(&Editor));
        PicCalc->show();
        PicCalc->raise();
      }
    });
  });
}

// ---- Leaving an editor ----

void FrmMvVentas::DevuelveEditor(ui::FlexGridView& Grilla) {
  // Writes the editor's text into the grid's current cell and hides the editor. It must run before
  // the cursor moves, or the text would land in the new cell.
  ui::FlexGridEditor* editor = EditorDe(Grilla);
  // A hidden editor has nothing to hand back. Without this test an old text left in the box would
  // overwrite the current cell.
  if (!editor || !editor->isVisible()) return;
  ui::FlexGrid& g = Grilla.grid();
  // In the other-concepts grid a row that carries an IdBono keeps its cell, and the typed text is
  // dropped. txtEdit3_LostFocus applies the same rule, so both must change together.
  const bool generada = GrillaDeNombre(Grilla.Name()) == voucher::Grilla::OtrosConceptos &&
                        !g.TextMatrix(g.Row(), common::ColOtroConcepto::IdBono).trimmed().isEmpty();
  if (!generada) g.setText(editor->text());
  editor->hide();
  if (editor == txtEdit2) PicCalc->hide();
}

void FrmMvVentas::EditKeyCode(ui::FlexGridView& Grilla, QLineEdit& Editor, int KeyCode, int) {
  // The box is not needed from the caller, as DevuelveEditor finds it through the view. The order
  // is fixed: focus back to the grid, text into the cell, cursor moved, view scrolled, total
  // worked out again.
  Q_UNUSED(Editor);
  // With this flag off the key does nothing at all here: the editor stays open and the cursor
  // stays where it is.
  if (!estado.ModificaArtLuegoDeCargado) return;
  const voucher::Grilla cual = GrillaDeNombre(Grilla.Name());
  ui::FlexGrid& g = Grilla.grid();
  EntornoForm entorno(*this);
  const Session& sesion = Session::current();
  ContextoEdicion c;
  c.Maderera = sesion.ModoMaderera;
  c.MadTiras = sesion.UnidadesMaderera[0].trimmed();
  c.MadHojas = sesion.UnidadesMaderera[4].trimmed();
  // A partly checked box counts as ticked. The context is filled before processEvents below, so
  // the rules work with the values from the moment of the key.
  c.CodigoBarra = ChkCodigoBarra->checkState() != Qt::Unchecked;
  rt::StepRunner paso = pasosDe(QStringLiteral("EditKeyCode"));
  paso.ejecuta([&] {
    paso([&] {
      // The focus leaves the editor first, and the queued events run while the cursor is still on
      // the edited cell. A LostFocus handler that writes to the current cell, like that of
      // txtEdit3, therefore writes to the right one.
      Grilla.setFocus(Qt::OtherFocusReason);
      QCoreApplication::processEvents();
      DevuelveEditor(Grilla);
    });
    // Starts as Cierre, so that if the move fails and the runner goes on, the scroll and the total
    // are still done.
    FinMovimiento fin = FinMovimiento::Cierre;
    paso([&] { fin = MueveCursor(cual, g, KeyCode, estado, c, entorno); });
    // Any other answer from the rules ends here, without scrolling or a new total.
    if (fin != FinMovimiento::Cierre) return;
    paso([&] {
      // The same one-row scroll as in MsflexGridEdt, now for the cell the cursor has moved to.
      if (Grilla.Height() < Grilla.CellTop() + Grilla.CellHeight()) g.setTopRow(g.TopRow() + 1);
    });
    paso([&] {
      const ui::ControlArray txt = ui::WidgetRegistry::of(this).array(QStringLiteral("TXTFIELDS"));
      common::Dll_Texto& t = common::gTexto();
      // Finds a header box by its field name and gives its text, so the totals do not depend on
      // the index numbers of the array.
      auto campo = [&](const char* nombre) { return ui::Text(txt(t.ClsID(QLatin1String(nombre), txt))); };
      // The total is worked out over the three grids, not just the edited one, and after the text
      // has been stored, so it includes the new value. A partly checked exemption box counts as
      // ticked.
      const rt::Money total = Totales().ObtieneImporte(
          &MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, campo("CONDICIONIVA"), campo("LETRA"), campo("RETIBR_IDRetencion"),
          campo("RETIVA_IDRetencion"), ChkServiciosExentos->checkState() != Qt::Unchecked,
          ChkInsumosExentos->checkState() != Qt::Unchecked, ChkOtrosExentos->checkState() != Qt::Unchecked);
      MuestraImporte(rt::CStr(rt::Value(total)), QString());
    });
  });
}

// ---- Unit equivalence ----

void FrmMvVentas::ObtieneCoeficienteEquivalencia() { ObtieneCoeficienteEquivalencia(MSFlexGrid2.Row()); }

// Fills CantEquiv of the row from its quantity and the coefficient between its two units. Say
// s_ta_equiv holds 12 from box to piece: a line of 5 boxes gives 5 * 12 = 60 pieces, and a line of
// 60 pieces gives 60 / 12 = 5 boxes.
void FrmMvVentas::ObtieneCoeficienteEquivalencia(int Fila) {
  using namespace common;
  // With the flag off, both the row's CantEquiv and the stored coefficient keep their earlier
  // values.
  if (!estado.ConfirmaUDEquiv) return;
  ui::FlexGrid& g = MSFlexGrid2;
  DB_Dll& db = gDB();
  const QString codigo = utiles().AjustaCodigo(g.TextMatrix(Fila, ColArticulo::IdArticulo).trimmed(), 25);
  const QString ud = utiles().AjustaCodigo(g.TextMatrix(Fila, ColArticulo::UD).trimmed(), 4);
  const QString udEquiv = utiles().AjustaCodigo(g.TextMatrix(Fila, ColArticulo::UDEquiv).trimmed(), 4);
  // Reads the coefficient for one direction, from unit "de" to unit "a". An empty answer is taken
  // below as no such row.
  auto lee = [&](const QString& de, const QString& a) {
    const QString condicion = QStringLiteral("idunidad = ") + db.SQLValue(rt::Value(de), QStringLiteral("'")) +
                              QStringLiteral(" AND idunidad_equiv = ") + db.SQLValue(rt::Value(a), QStringLiteral("'"));
    return db.DatosTabla(QStringLiteral("s_ta_equiv"), codigo, QStringLiteral("Coeficiente"), QStringLiteral("idarticulo"),
                         rt::Value(int32_t(8)), condicion, true);
  };
  QString texto = lee(ud, udEquiv);
  bool invertido = false;
  // The direction asked for comes first. The reverse row is read when that gives nothing, and
  // invertido then turns the product into a division.
  if (texto.isEmpty()) {
    texto = lee(udEquiv, ud);
    invertido = true;
  }
  rt::Money coef = utiles().TextoACurrency(texto);
  // No row in either direction, or a coefficient of 0, counts as 1: the equivalent quantity equals
  // the quantity. Clearing invertido selects the product, and the division below cannot meet a
  // zero.
  if (coef.isZero()) {
    coef = rt::Money::fromDouble(1);
    invertido = false;
  }
  // The coefficient is kept as it was read, also for the reverse direction: 12 in the example, not
  // 1/12.
  estado.CoefEquivalencia = coef;
  const rt::Money cantidad = utiles().TextoACurrency(g.TextMatrix(Fila, ColArticulo::Cant).trimmed());
  // The division is done in double and the product in Money, so rounding can differ between the
  // two directions.
  if (invertido) g.setTextMatrix(Fila, ColArticulo::CantEquiv, rt::CStr(rt::Value(cantidad.toDouble() / coef.toDouble())));
  else g.setTextMatrix(Fila, ColArticulo::CantEquiv, rt::CStr(rt::Value(cantidad * coef)));
}

// ---- Focus of the other-concepts editor and of the header boxes ----

void FrmMvVentas::txtEdit3_GotFocus() {
  txtEdit3->setCausesValidation(true);
  pintaFoco(*txtEdit3);
  // Records which box has the focus; the header boxes set the same field in TXTFIELDS_GotFocus.
  estado.mCampoActivo = txtEdit3;
  TextPropiedades(*txtEdit3, MSFlexGrid3.Col());
}

void FrmMvVentas::txtEdit3_LostFocus() {
  pintaBlanco(*txtEdit3);
  // Writes to whatever cell is current at this moment, so the grid's cursor must not move before
  // the editor has lost the focus. A row with an IdBono is left as it is, as in DevuelveEditor.
  if (MSFlexGrid3.TextMatrix(MSFlexGrid3.Row(), common::ColOtroConcepto::IdBono).trimmed().isEmpty())
    MSFlexGrid3.setText(txtEdit3->text());
}

// Called by the AlRecibirFoco filter after the box has done its own focus handling, so the
// selection made at the end stays.
void FrmMvVentas::TXTFIELDS_GotFocus(int Index) {
  QLineEdit* caja = ui::WidgetRegistry::of(this).as<QLineEdit>(QStringLiteral("TXTFIELDS"), Index);
  // An index without a line edit behind it is passed over, and the previous active box remains
  // recorded.
  if (!caja) return;
  ui::setCausesValidation(caja, true);
  // The Tag decides whether the action bar offers a look-up: an empty Tag switches it off for this
  // box.
  UtilKit1->setPermiteConsulta(!ui::Tag(caja).isEmpty());
  estado.mIndiceCampo = static_cast<int16_t>(Index);
  PctBLKG->hide();
  estado.mCampoActivo = caja;
  pintaFoco(*caja);
  // Selects from the start for the length of the trimmed text, so typing replaces the content:
  // with "1234" followed by two spaces, four characters are selected.
  caja->setSelection(0, static_cast<int>(caja->text().trimmed().size()));
}

// ---- Neighbours' services, least form ----

void FrmMvVentas::TextPropiedades(QLineEdit& Caja, int Columna) { mCmnCptes.TextPropiedades(Caja, Columna); }

bool FrmMvVentas::ValidaCantidadLineasCpte(const QString& TC, const QString& Letra, int& CantLineas, int& CantLineasUsadas,
                                           int Agragarle, int LineasAnteriores) {
  // The service below works with 16-bit counters, so both values go through local copies and are
  // handed back to the caller afterwards.
  int16_t cant = static_cast<int16_t>(CantLineas), usadas = static_cast<int16_t>(CantLineasUsadas);
  // What matters in LineasAnteriores is whether it is zero: 0 goes in as false, and the -1 that
  // AdmiteLinea sends for a known capacity goes in as true, like a positive count.
  const bool r = mCmnCptes.ValidaCantidadLineasCpte(TC, Letra, &MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, cant, usadas,
                                                    Agragarle, LineasAnteriores != 0);
  CantLineas = cant;
  CantLineasUsadas = usadas;
  return r;
}

void FrmMvVentas::MuestraImporte(const QString& Importe, const QString& neto) {
  Totales().MuestraImporte(Importe, &StatB, LblTotal, neto);
}

bool FrmMvVentas::PuedeModificarImporte(const QString& IdTarea) { return lookup::PuedeModificarImporte(IdTarea); }

}  // namespace voucher
