// The detail grids' floating cell editors: opening an editor over a cell (MsflexGridEdt), leaving
// it with Enter, Up or Down (EditKeyCode), the unit equivalence of an article line, and the focus
// handling of the other-concepts editor. The rules themselves are in ReglasEdicion (no window
// needed).
#include "voucher/grids/Grillas.h"

#include "common/Dll_Texto.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/ExisteCliPro.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/FlexGridView.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/ReglasEdicion.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace data;
using namespace helper;

namespace voucher {

namespace {

// The form's error protocol of these routines: error 5 passes silently, any other goes to the
// data-access error dialog under the routine's name.
rt::StepRunner pasosDe(const QString& rutina) {
  return rt::StepRunner(rutina, [rutina](rt::RuntimeError& e) -> int {
    if (e.number() == 5) return rt::kRespuestaIgnorar;
    return gDB().TratamientoErrores(e, 18, rutina);
  });
}

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Which grid a view is: the form's own views by address (every cell move asks), any other by name.
voucher::Grilla grillaDe(const FrmMvVentas& f, const ui::FlexGridView& v) {
  if (&v == f.VistaMSFlexGrid2) return voucher::Grilla::Articulos;
  if (&v == f.VistaMSFlexGrid1) return voucher::Grilla::Tareas;
  if (&v == f.VistaMSFlexGrid3) return voucher::Grilla::OtrosConceptos;
  return GrillaDeNombre(v.Name());
}

// Raised only when a sibling stacked above it, shown or not, lies where it is: a raise repaints it
// and tells its siblings (the editor and the calculator button beside it would take turns).
void alFrente(QWidget& w) {
  const QWidget* padre = w.parentWidget();
  if (!padre) {
    w.raise();
    return;
  }
  const QObjectList& hijos = padre->children();
  const QRect area = w.geometry();
  for (qsizetype n = hijos.lastIndexOf(&w) + 1; n > 0 && n < hijos.size(); ++n) {
    const QObject* hijo = hijos[n];
    if (!hijo->isWidgetType()) continue;
    const QWidget* otro = static_cast<const QWidget*>(hijo);
    if (!otro->isWindow() && otro->geometry().intersects(area)) {
      w.raise();
      return;
    }
  }
}

// The current cell reaches below the view: entering and leaving an editor scroll the view one row.
bool bajoLaVista(const ui::FlexGridView& v) { return v.Height() < v.CellTop() + v.CellHeight(); }

// What the rules ask of the form.
class EntornoForm : public EntornoEdicion {
 public:
  explicit EntornoForm(FrmMvVentas& f) : f_(f) {}
  bool PuedeModificarImporte(const QString& IdTarea) override { return f_.grillas().PuedeModificarImporte(IdTarea); }
  bool AdmiteLinea() override {
    if (f_.CmbTC->currentText().contains(QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive)) return true;
    QLineEdit* letra = f_.CampoCabecera(QStringLiteral("LETRA"));
    const QString tc = f_.tipos().FNTC(), l = letra ? letra->text().trimmed() : QString();
    // With the marker at 0 the capacity comes from its table: read once per voucher for each
    // type and letter, then passed in as known (-1). Only a read that succeeded is kept: after a
    // failure (ignored or not) the next line reads again.
    FormState& e = f_.estado;
    EstadoGrillas::CapacidadLineas& cap = e.mCapacidadLineas;
    const bool conocida = e.mLineasAnteriores == 0 && cap.leida && cap.TC == tc && cap.Letra == l;
    int CantLineas = conocida ? cap.CantLineas : 0, CantLineasUsadas = 0;
    f_.mCmnCptes.CapacidadLeida = false;
    const bool admite = f_.grillas().ValidaCantidadLineasCpte(tc, l, CantLineas, CantLineasUsadas, 1,
                                                              conocida ? -1 : e.mLineasAnteriores);
    // An electronic voucher reads nothing (it has no limit).
    if (!conocida && e.mLineasAnteriores == 0 && !f_.mCmnCptes.esElectronica && f_.mCmnCptes.CapacidadLeida)
      cap = {tc, l, CantLineas, true};
    return admite;
  }
  void ObtieneCoeficienteEquivalencia(int Fila) override { f_.grillas().ObtieneCoeficienteEquivalencia(Fila); }

 private:
  FrmMvVentas& f_;
};

void pintaBlanco(QLineEdit& Caja) {
  QPalette p = Caja.palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  Caja.setPalette(p);
}

}  // namespace

void Grillas::pintaFoco(QLineEdit& Caja) {
  const Session& s = Session::current();
  QPalette p = Caja.palette();
  p.setColor(QPalette::Base, rt::colorFromBgr(s.ColorFondoFoco == 0 ? 0xFFFF00 : s.ColorFondoFoco));
  p.setColor(QPalette::Text, rt::colorFromBgr(s.ColorTextoFoco));
  Caja.setPalette(p);
}

// ---- Opening an editor ----

void Grillas::MsflexGridEdt(ui::FlexGridView& Grilla, QLineEdit& Editor, int16_t& KeyAscii) {
  abreEditor(Grilla, Editor, &KeyAscii);
}

void Grillas::AbreEditorArticulo() {
  if (!form.VistaMSFlexGrid2) return;
  abreEditor(*form.VistaMSFlexGrid2, *form.txtEdit2, nullptr);
  if (form.MSFlexGrid2.Col() == common::ColArticulo::Cant) PideBLKG();
}

// With no key (a line the program enters) the cell opens as on a double click; its space would
// only go through the key mask to be spent, and a mask's writes are undone by the cell's text.
void Grillas::abreEditor(ui::FlexGridView& Grilla, QLineEdit& Editor, int16_t* Tecla) {
  const voucher::Grilla cual = grillaDe(form, Grilla);
  ui::FlexGrid& g = Grilla.grid();
  EntornoForm entorno(form);
  int16_t doble = 32;
  int16_t& KeyAscii = Tecla ? *Tecla : doble;
  rt::StepRunner paso = pasosDe(QStringLiteral("MsflexGridEdt"));
  paso.ejecuta([&] {
    bool editable = false;
    paso([&] { editable = CeldaEditable(cual, g, estado, entorno); });
    if (!editable) return;  // a refused cell says nothing and keeps the key
    const bool calculo = &Editor == form.txtEdit2 && cual == voucher::Grilla::Articulos &&
                         (g.Col() == common::ColArticulo::Cant || g.Col() == common::ColArticulo::Importe);
    if (&Editor == form.txtEdit2) {
      estado.TecleadoRechazado.clear();
      estado.TecleadoTomado = false;
    }
    if (Tecla) {
      paso([&] {
        // A quantity or a price opens with arithmetic too ("(2+3)*4"); a letter is refused there
        // as in the open cell, and remembered for the Enter to answer.
        if (calculo && KeyAscii > 32) {
          if (!TeclaDeCalculo(KeyAscii)) {
            estado.TecleadoRechazado += QChar(static_cast<char16_t>(KeyAscii));
            KeyAscii = 0;
          } else {
            estado.TecleadoTomado = true;
          }
          return;
        }
        int k = KeyAscii;
        common::gTexto().ClsDatosOk(Editor, k);
        KeyAscii = static_cast<int16_t>(k);
      });
    }
    paso([&] {
      if (&Editor == form.txtEdit2) estado.EditorPorVaciar = false;  // the cell's text replaces it
      if (KeyAscii >= 0 && KeyAscii <= 32) {
        Editor.setText(g.Text());
        // SelStart 1000; each call would end the editor's change anew when nothing moves.
        if (Editor.hasSelectedText()) Editor.deselect();
        if (const int fin = static_cast<int>(Editor.text().size()); Editor.cursorPosition() != fin) Editor.setCursorPosition(fin);
        // Backspace opens the cell and also does its work: the operator's key is not spent.
        if (KeyAscii == ui::vbKeyBack) Editor.backspace();
      } else {
        Editor.setText(QString(QChar(static_cast<char16_t>(KeyAscii))));
        Editor.deselect();
        Editor.setCursorPosition(1);
      }
    });
    paso([&] {
      ui::Move(&Editor, Grilla.Left() + Grilla.CellLeft(), Grilla.Top() + Grilla.CellTop(), Grilla.CellWidth(),
               ui::Height(&Editor));
      Editor.show();
      alFrente(Editor);
    });
    paso([&] { TextPropiedades(Editor, g.Col()); });
    paso([&] {
      if (!vistaAlFinal(cual) && bajoLaVista(Grilla)) g.setTopRow(g.TopRow() + 1);
    });
    paso([&] { Editor.setFocus(Qt::OtherFocusReason); });
    paso([&] {
      const QString campo = ui::DataField(&Editor);
      if (igual(campo, QStringLiteral("ArtImporte")) || igual(campo, QStringLiteral("Cantidad"))) {
        if (form.PicCalc->parentWidget() != Editor.parentWidget()) form.PicCalc->setParent(Editor.parentWidget());
        colocaCalculadora(Editor);
        form.PicCalc->show();
        alFrente(*form.PicCalc);
      }
    });
  });
}

bool Grillas::vistaAlFinal(voucher::Grilla cual) const {
  return estado.mTotalAlFinal && cual == voucher::Grilla::Articulos;
}

void Grillas::colocaCalculadora(const QLineEdit& Editor) {
  ui::Move(form.PicCalc, ui::Left(&Editor) + ui::Width(&Editor), ui::Top(&Editor));
}

void Grillas::AlcanzaCursorArticulos() {
  ui::FlexGridView* vista = form.VistaMSFlexGrid2;
  if (!vista) return;
  ui::FlexGrid& g = form.MSFlexGrid2;
  if (bajoLaVista(*vista)) {
    // One row at a time the view stops at the first top row that shows the cursor's row whole.
    // The rows are all of one height: that top is as many rows down as the row reaches below.
    const int alto = std::max(1, vista->CellHeight());
    const int exceso = vista->CellTop() + vista->CellHeight() - vista->Height();
    const int primera = g.TopRow();
    g.setTopRow(std::min(primera + (exceso + alto - 1) / alto, std::max(primera + 1, g.Row())));
    while (bajoLaVista(*vista) && g.TopRow() < g.Row()) {
      const int antes = g.TopRow();
      g.setTopRow(antes + 1);
      if (g.TopRow() == antes) break;  // the last page
    }
  }
  // An editor left open on a refused cell goes where its cell now is.
  ui::FlexGridEditor* editor = form.txtEdit2;
  if (!editor || !editor->isVisible()) return;
  ui::Move(editor, vista->Left() + vista->CellLeft(), vista->Top() + vista->CellTop(), vista->CellWidth(), ui::Height(editor));
  if (form.PicCalc->isVisible() && form.PicCalc->parentWidget() == editor->parentWidget()) colocaCalculadora(*editor);
}

// ---- Leaving an editor ----

void Grillas::DevuelveEditor(ui::FlexGridView& Grilla) {
  ui::FlexGridEditor* editor = form.EditorDe(Grilla);
  if (!editor || !editor->isVisible()) return;
  ui::FlexGrid& g = Grilla.grid();
  const bool generada = grillaDe(form, Grilla) == voucher::Grilla::OtrosConceptos &&
                        !g.TextMatrix(g.Row(), common::ColOtroConcepto::IdBono).trimmed().isEmpty();
  if (!generada) g.setText(editor->text());
  editor->hide();
  if (editor == form.txtEdit2) form.PicCalc->hide();
}

bool Grillas::ConfirmaEditorAbierto() {
  struct Abierto {
    ui::FlexGridView* vista;
    void (Grillas::*enter)(int&, int);
  };
  const Abierto editores[] = {{form.VistaMSFlexGrid2, &Grillas::TxtEdit2_KeyDown},
                              {form.VistaMSFlexGrid1, &Grillas::txtEdit_KeyDown},
                              {form.VistaMSFlexGrid3, &Grillas::txtEdit3_KeyDown}};
  for (const Abierto& a : editores) {
    ui::FlexGridEditor* editor = a.vista ? form.EditorDe(*a.vista) : nullptr;
    if (!editor || !editor->isVisible()) continue;
    // Nothing typed into it: the cell keeps the value it was given.
    const bool rechazos = editor == form.txtEdit2 && !estado.TecleadoRechazado.isEmpty();
    if (!rechazos && editor->text() == a.vista->grid().Text()) continue;
    estado.mErrorValidacion = false;
    int tecla = ui::vbKeyReturn;
    (this->*a.enter)(tecla, 0);
    if (estado.mErrorValidacion || editor->isVisible()) return false;
  }
  return true;
}

void Grillas::EditKeyCode(ui::FlexGridView& Grilla, QLineEdit& Editor, int KeyCode, int) {
  Q_UNUSED(Editor);
  if (!estado.ModificaArtLuegoDeCargado) return;
  const voucher::Grilla cual = grillaDe(form, Grilla);
  ui::FlexGrid& g = Grilla.grid();
  EntornoForm entorno(form);
  const Session& sesion = Session::current();
  ContextoEdicion c;
  c.Maderera = sesion.ModoMaderera;
  c.MadTiras = sesion.UnidadesMaderera[0].trimmed();
  c.MadHojas = sesion.UnidadesMaderera[4].trimmed();
  c.CodigoBarra = form.ChkCodigoBarra->checkState() != Qt::Unchecked;
  rt::StepRunner paso = pasosDe(QStringLiteral("EditKeyCode"));
  paso.ejecuta([&] {
    paso([&] {
      Grilla.setFocus(Qt::OtherFocusReason);
      // A file's lines leave their events to the import's own passes, a few per second. The
      // operator's keys typed ahead wait for the move: run here, an F2 would save the voucher
      // before its line is closed and the move would land on the next voucher's grid.
      if (!estado.mTotalAlFinal) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      DevuelveEditor(Grilla);
    });
    FinMovimiento fin = FinMovimiento::Cierre;
    paso([&] {
      if (!estado.mTotalAlFinal || cual != voucher::Grilla::Articulos) {
        fin = MueveCursor(cual, g, KeyCode, estado, c, entorno);
        return;
      }
      // A file's line crosses its cells unseen: the panels (status bar, counts, side panels) of
      // the cell it reaches show before anything changes it again (MostrarPanelesPendientes),
      // those of the cells in between never. The mark of the row left stays, as it also writes
      // the row's base quantity.
      MuestraMarca();
      const QScopedValueRollback<bool> agregando(estado.AgregandoLinea, true);  // however the move ends
      estado.PanelesPendientes = true;
      fin = MueveCursor(cual, g, KeyCode, estado, c, entorno);
    });
    if (fin != FinMovimiento::Cierre) return;
    paso([&] {
      if (!vistaAlFinal(cual) && bajoLaVista(Grilla)) g.setTopRow(g.TopRow() + 1);
    });
    if (estado.mTotalAlFinal) return;
    paso([&] {
      const ui::ControlArray txt = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
      common::Dll_Texto& t = common::gTexto();
      // The box of the field as the form keeps it; a field no box carries reads the first box.
      auto campo = [&](const char* nombre) {
        if (const QLineEdit* caja = form.CampoCabecera(QLatin1String(nombre))) return caja->text();
        return ui::Text(txt(t.ClsID(QLatin1String(nombre), txt)));
      };
      const rt::Money total = form.Totales().ObtieneImporte(
          &form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, campo("CONDICIONIVA"), campo("LETRA"), campo("RETIBR_IDRetencion"),
          campo("RETIVA_IDRetencion"), form.ChkServiciosExentos->checkState() != Qt::Unchecked,
          form.ChkInsumosExentos->checkState() != Qt::Unchecked, form.ChkOtrosExentos->checkState() != Qt::Unchecked);
      MuestraImporte(rt::CStr(rt::Value(total)), QString());
    });
  });
}

void Grillas::MostrarPanelesPendientes() {
  if (!std::exchange(estado.PanelesPendientes, false)) return;
  // What the last cell left and the one entered show, as their own events would have shown it.
  if (form.ChkUltimosDiez && form.ChkUltimosDiez->checkState() != Qt::Unchecked) UltimosDiezPrecios();
  if (!estado.mRevalidando && !estado.AgregandoLinea) panelesCeldaArticulo();
}

void Grillas::VaciaEditorArticulo() {
  if (!std::exchange(estado.EditorPorVaciar, false)) return;
  ui::FlexGridEditor* editor = form.txtEdit2;
  if (editor && !editor->isVisible() && !editor->text().isEmpty()) editor->setText(QString());
}

// ---- Unit equivalence ----

void Grillas::ObtieneCoeficienteEquivalencia() { ObtieneCoeficienteEquivalencia(form.MSFlexGrid2.Row()); }

void Grillas::ObtieneCoeficienteEquivalencia(int Fila) {
  using namespace common;
  if (!estado.ConfirmaUDEquiv) return;
  ui::FlexGrid& g = form.MSFlexGrid2;
  DB_Dll& db = gDB();
  const QString codigo = utiles().AjustaCodigo(g.TextMatrix(Fila, ColArticulo::IdArticulo).trimmed(), 25);
  const QString ud = utiles().AjustaCodigo(g.TextMatrix(Fila, ColArticulo::UD).trimmed(), 4);
  const QString udEquiv = utiles().AjustaCodigo(g.TextMatrix(Fila, ColArticulo::UDEquiv).trimmed(), 4);
  auto lee = [&](const QString& de, const QString& a) {
    const QString condicion = QStringLiteral("idunidad = ") + db.SQLValue(rt::Value(de), QStringLiteral("'")) +
                              QStringLiteral(" AND idunidad_equiv = ") + db.SQLValue(rt::Value(a), QStringLiteral("'"));
    return db.DatosTabla(QStringLiteral("s_ta_equiv"), codigo, QStringLiteral("Coeficiente"), QStringLiteral("idarticulo"),
                         rt::Value(int32_t(8)), condicion, true);
  };
  QString texto = lee(ud, udEquiv);
  bool invertido = false;
  if (texto.isEmpty()) {
    texto = lee(udEquiv, ud);
    invertido = true;
  }
  rt::Money coef = utiles().TextoACurrency(texto);
  if (coef.isZero()) {
    coef = rt::Money::fromDouble(1);
    invertido = false;
  }
  estado.CoefEquivalencia = coef;
  const rt::Money cantidad = utiles().TextoACurrency(g.TextMatrix(Fila, ColArticulo::Cant).trimmed());
  if (invertido) g.setTextMatrix(Fila, ColArticulo::CantEquiv, rt::CStr(rt::Value(cantidad.toDouble() / coef.toDouble())));
  else g.setTextMatrix(Fila, ColArticulo::CantEquiv, rt::CStr(rt::Value(cantidad * coef)));
}

// ---- Focus of the other-concepts editor and of the header boxes ----

void Grillas::txtEdit3_GotFocus() {
  form.txtEdit3->setCausesValidation(true);
  pintaFoco(*form.txtEdit3);
  estado.mCampoActivo = form.txtEdit3;
  TextPropiedades(*form.txtEdit3, form.MSFlexGrid3.Col());
}

void Grillas::txtEdit3_LostFocus() {
  pintaBlanco(*form.txtEdit3);
  if (form.MSFlexGrid3.TextMatrix(form.MSFlexGrid3.Row(), common::ColOtroConcepto::IdBono).trimmed().isEmpty())
    form.MSFlexGrid3.setText(form.txtEdit3->text());
}

// ---- Neighbours' services, least form ----

void Grillas::TextPropiedades(QLineEdit& Caja, int Columna) { form.mCmnCptes.TextPropiedades(Caja, Columna); }

bool Grillas::ValidaCantidadLineasCpte(const QString& TC, const QString& Letra, int& CantLineas, int& CantLineasUsadas,
                                           int Agragarle, int LineasAnteriores) {
  int16_t cant = static_cast<int16_t>(CantLineas), usadas = static_cast<int16_t>(CantLineasUsadas);
  const bool r = form.mCmnCptes.ValidaCantidadLineasCpte(TC, Letra, &form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, cant, usadas,
                                                         Agragarle, LineasAnteriores != 0);
  CantLineas = cant;
  CantLineasUsadas = usadas;
  return r;
}

void Grillas::MuestraImporte(const QString& Importe, const QString& neto) {
  form.Totales().MuestraImporte(Importe, &form.StatB, form.LblTotal, neto);
}

bool Grillas::PuedeModificarImporte(const QString& IdTarea) { return lookup::PuedeModificarImporte(IdTarea); }

}  // namespace voucher
