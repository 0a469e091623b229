// The window's own events: activation, the key preview, the last-prices list's Enter, the layout
// on resize and the closing asked for. These handlers skip a failing statement and go on, as
// the window's events always did; the unload steps (FrmMvVentasAcciones.cpp) report theirs.
#include "voucher/FrmMvVentas.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/DisposicionVentana.h"
#include "voucher/FrmMarca.h"
#include "voucher/VistaPreviaTeclas.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <exception>
#include <vector>

namespace voucher {

namespace {

// One statement of a window event: its failure is passed over.
template <typename F>
void salta(F&& f) {
  // The statements after a failing one in the same call are dropped with it, so steps that must
  // run independently each get their own call. Exceptions of other types still leave the event.
  try {
    f();
  } catch (const rt::RuntimeError&) {
  } catch (const std::exception&) {
  }
}

// The box layout that holds `w`, searched from `raiz` down.
QBoxLayout* cajaDe(QLayout* raiz, QWidget* w) {
  if (!raiz) return nullptr;
  // Depth first through nested layouts only: item->layout() is null for a widget or a spacer,
  // which ends that branch at the null check. A widget held by a layout that is not a box, such as
  // a grid, yields null as well.
  for (int i = 0; i < raiz->count(); ++i) {
    QLayoutItem* item = raiz->itemAt(i);
    if (item->widget() == w) return qobject_cast<QBoxLayout*>(raiz);
    if (QBoxLayout* hallada = cajaDe(item->layout(), w)) return hallada;
  }
  return nullptr;
}

int twips(int pixeles) { return rt::pixelsToTwips(pixeles); }
// isHidden() reports explicit hiding, so a child counts with its height even while the window
// itself is not on screen yet.
int altoSiVisible(const QWidget* w) { return w && !w->isHidden() ? twips(w->height()) : 0; }

}  // namespace

// The form sees each key before the control it goes to: installed on the application while the
// window is the active one. A key event climbs from the focused control to its parents and passes
// here at each step; only the first receiver counts.
class FiltroVistaPrevia : public QObject {
 public:
  // The form is the parent, so a filter still installed when the form is destroyed goes with it.
  explicit FiltroVistaPrevia(FrmMvVentas& f) : QObject(&f), f_(f) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    // An application filter also receives the key events of objects that are not widgets, such as
    // the native window; those pass untouched.
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (w != &f_ && !f_.isAncestorOf(w)) return false;
    QWidget* foco = QApplication::focusWidget();
    // With the focus inside the form, only the delivery to the focused widget counts; otherwise
    // only the one to the form itself. If an edit ignores a key, its parent receives it next, but
    // w then differs from foco and the key is not handled twice.
    if (foco && (foco == &f_ || f_.isAncestorOf(foco)) ? w != foco : w != &f_) return false;
    // True swallows the key before the control sees it.
    return f_.previaTecla(*static_cast<QKeyEvent*>(e));
  }

 private:
  FrmMvVentas& f_;
};

void FrmMvVentas::construyeVentana() {
  // The weighing button and the total's caption go in the row of the bar-code box and the total.
  CMdPesar = new QPushButton(QStringLiteral("Pesar F11"), ChkCodigoBarra->parentWidget());
  CMdPesar->setObjectName(QStringLiteral("CMdPesar"));
  // It stays hidden until LimpioPantalla shows it for point-of-sale work.
  CMdPesar->hide();
  Label2 = new QLabel(QStringLiteral("Total"), LblTotal->parentWidget());
  Label2->setObjectName(QStringLiteral("Label2"));
  if (QBoxLayout* fila = cajaDe(FrmDetalle->layout(), ChkCodigoBarra)) {
    fila->insertWidget(fila->indexOf(ChkCodigoBarra) + 1, CMdPesar);
    // The total's position is read after the button went in, since that insertion shifts it. With
    // the box at 0 and the total at 1, the button takes 1, the total moves to 2 and the caption is
    // inserted at 2, just before it. A total outside this row gives -1, which insertWidget would
    // take as "append".
    const int total = fila->indexOf(LblTotal);
    if (total >= 0) fila->insertWidget(total, Label2);
  }

  mnuGrabarAnchocol = mnuComprobantes->addAction(QStringLiteral("Grabar configuracion Ancho Columnas actual"));
  mnuGrabarAnchocol->setObjectName(QStringLiteral("mnuGrabarAnchocol"));
  connect(mnuGrabarAnchocol, &QAction::triggered, this, [this] { mnuGrabarAnchocol_Click(); });

  ui::KeyHandlers teclas;
  teclas.KeyDown = [this](QWidget*, int& KeyCode, int Shift) { List3_KeyDown(KeyCode, Shift); };
  (new ui::KeyEvents(std::move(teclas), this))->attach(List3);

  setMinimumSize(rt::twipsToPixels(QSize(kAnchoMinimoVentana, kAltoMinimoVentana)));
}

// ---- Activate ----

bool FrmMvVentas::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    // The filter is in place before the base class and Form_Activate run, so keys are previewed
    // from the start of the activation.
    instalaVistaPrevia(true);
    const bool r = QMainWindow::event(e);
    Form_Activate();
    return r;
  }
  if (e->type() == QEvent::WindowDeactivate || e->type() == QEvent::Hide) instalaVistaPrevia(false);
  return QMainWindow::event(e);
}

void FrmMvVentas::instalaVistaPrevia(bool instala) {
  // A non-null filtroTeclas_ means installed. Repeated activations, or a deactivation followed by
  // a hide, therefore change nothing, and a key never meets two filters.
  if (instala == (filtroTeclas_ != nullptr)) return;
  if (instala) {
    filtroTeclas_ = new FiltroVistaPrevia(*this);
    qApp->installEventFilter(filtroTeclas_);
  } else {
    qApp->removeEventFilter(filtroTeclas_);
    delete filtroTeclas_;
    filtroTeclas_ = nullptr;
  }
}

void FrmMvVentas::Form_Activate() {
  salta([&] {
    if (chkDatosImg && chkDatosImg->isChecked()) InicializaDatosImagen();
  });
  salta([&] { DatosEmpresaPantalla(); });
  bool puntoDeVenta = false;
  salta([&] {
    QLineEdit* cuenta = CampoCabecera(QStringLiteral("Cuenta"));
    // Assigned last: if reading the account fails, the flag stays false and the point-of-sale
    // steps are skipped.
    puntoDeVenta = cuenta && !cuenta->text().trimmed().isEmpty() && estado.EsModoTrabajoTPV;
  });
  if (!puntoDeVenta) return;
  salta([&] { LimpioPantalla(); });
  salta([&] { DetalleAplicacion(); });
  salta([&] {
    if (!estado.PrimeraActivacion) return;
    // Cleared before the first field is focused and validated, so a failure there does not repeat
    // the step at the next activation.
    estado.PrimeraActivacion = false;
    const ui::ControlArray txt = ui::WidgetRegistry::of(this).array(QStringLiteral("TXTFIELDS"));
    if (QLineEdit* primero = txt.as<QLineEdit>(0)) {
      primero->setFocus();
      CampoValida(*primero);
    }
  });
  salta([&] { ChkCodigoBarra->setChecked(true); });
  // The focus comes here after the first field's validation, so the operator ends in this box at
  // every point-of-sale activation.
  salta([&] { TxtAux1->setFocus(); });
  salta([&] { LeeAnchoColumnas(); });
}

void FrmMvVentas::LimpioPantalla() {
  // The search-type toolbar comes with the article search; found by name until then.
  QWidget* tipoConsulta = findChild<QWidget*>(QStringLiteral("TBarTipoConsulta"));
  for (QWidget* w : {static_cast<QWidget*>(TbrCargaCpte), static_cast<QWidget*>(TBPedidos),
                     static_cast<QWidget*>(ChkUltimosDiez), static_cast<QWidget*>(chkDatosImg), tipoConsulta})
    if (w) w->hide();
  if (CMdPesar) CMdPesar->show();
  for (int n : {2, 3})
    if (QAction* b = Boton(TbarImp, n)) b->setVisible(false);
}

// ---- Key preview ----

bool FrmMvVentas::previaTecla(QKeyEvent& e) {
  int KeyCode = ui::keyCodeOf(e);
  if (KeyCode == 0) return false;
  Form_KeyDown(KeyCode, ui::shiftOf(e.modifiers()));
  // A handler consumes a key by setting its code to 0, as the tab change in Form_KeyDown does; any
  // other value lets the key reach the control.
  return KeyCode == 0;
}

void FrmMvVentas::TeclaBarra(int16_t KeyCode) { UtilKit1->TeclaAccion(KeyCode); }

void FrmMvVentas::Form_KeyDown(int& KeyCode, int Shift) {
  EstadoVistaPrevia visto;
  salta([&] { visto.BusquedaCabecera = BusquedaCodigo1 && !BusquedaCodigo1->isHidden(); });
  salta([&] { visto.BusquedaGrilla = BusquedaCodigo2 && !BusquedaCodigo2->isHidden(); });
  const int16_t codigo = static_cast<int16_t>(KeyCode);
  switch (VistaPreviaTecla(KeyCode, Shift, visto)) {
    case AccionTecla::SiguientePestana: {
      KeyCode = 0;
      salta([&] {
        std::vector<bool> visibles;
        for (int i = 0; i < SSTab1->count(); ++i) visibles.push_back(SSTab1->isTabVisible(i));
        const int siguiente = SiguientePestanaVisible(SSTab1->currentIndex(), visibles);
        // A negative index means there is no tab to move to; the current one stays and its grid
        // still gets the focus below.
        if (siguiente >= 0) SSTab1->setCurrentIndex(siguiente);
      });
      const int tab = SSTab1->currentIndex();
      // Read again after the move. The arrays below cover tabs 0 to 2, so any other tab, or none
      // (-1), leaves grids and focus alone.
      if (tab < 0 || tab > 2) break;
      ui::FlexGrid* grillas[] = {&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3};
      ui::FlexGridView* vistas[] = {VistaMSFlexGrid1, VistaMSFlexGrid2, VistaMSFlexGrid3};
      // Row, column and focus are separate steps: a grid that refuses row 1 still gets its column
      // and the focus.
      salta([&] { grillas[tab]->setRow(1); });
      salta([&] { grillas[tab]->setCol(0); });
      salta([&] {
        if (vistas[tab]) vistas[tab]->setFocus();
      });
      break;
    }
    case AccionTecla::Ninguna:
      break;
    case AccionTecla::Barra:
      salta([&] { TeclaBarra(codigo); });
      break;
    case AccionTecla::F5Cabecera:
      salta([&] {
        const ui::ControlArray txt = ui::WidgetRegistry::of(this).array(QStringLiteral("TXTFIELDS"));
        if (QLineEdit* campo = txt.as<QLineEdit>(estado.mIndiceCampo)) campo->setText(BusquedaCodigo1->CodigoF5());
      });
      // The bar receives the key even if filling the field failed.
      salta([&] { TeclaBarra(codigo); });
      break;
    case AccionTecla::F5Grilla:
      for (QLineEdit* editor : {static_cast<QLineEdit*>(TxtEdit), static_cast<QLineEdit*>(txtEdit2)})
        salta([&] {
          // Leaves only this editor's step; the loop goes on with the other one.
          if (!editor || editor->isHidden()) return;
          editor->setFocus();
          editor->setText(BusquedaCodigo2->CodigoF5());
        });
      salta([&] { TeclaBarra(codigo); });
      break;
  }
}

void FrmMvVentas::List3_KeyDown(int& KeyCode, int) {
  if (KeyCode != ui::vbKeyReturn) return;
  salta([&] {
    QListWidgetItem* elegido = List3->currentItem();
    // Position 399 is the 400th character, where TxtEdit2_Change repeats the price: an entry
    // padded to 399 and followed by "125.5" gives "125.5". The heading is shorter than that, so
    // choosing it, or having no current entry, empties the editor.
    txtEdit2->setText(elegido ? elegido->text().mid(399).trimmed() : QString());
  });
  salta([&] {
    QPalette p = txtEdit2->palette();
    p.setColor(QPalette::Base, rt::colorFromBgr(0xFFFFFF));
    txtEdit2->setPalette(p);
  });
  // Hidden after the text is set, because TxtEdit2_Change shows the list for a non-empty price.
  salta([&] { List3->hide(); });
  salta([&] { txtEdit2->setFocus(); });
  salta([&] { CampoValida(*txtEdit2); });
}

// ---- Resize ----

void FrmMvVentas::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  Form_Resize();
}

void FrmMvVentas::Form_Resize() {
  // The resize() below can raise another resize event; the flag makes that nested call return at
  // once instead of computing the layout again.
  if (ajustandoTamano_) return;
  ajustandoTamano_ = true;
  salta([&] {
    // What the window's borders and title add to the client area; the measures below use the outer
    // size, while resize() takes the client size.
    const QSize marco = frameGeometry().size() - size();
    MedidasVentana m;
    m.Ancho = twips(frameGeometry().width());
    m.Alto = twips(frameGeometry().height());
    m.AltoStatB = altoSiVisible(BarraStatB);
    m.AltoSbStatusBar = altoSiVisible(sbStatusBar);
    m.AltoFrmEnc = altoSiVisible(FrmEnc);
    m.AltoFrmMarca = altoSiVisible(FrmMarca);
    m.AnchoBarra = twips(UtilKit1->width());
    // The height kept from an earlier layout is preferred over the frame's current one, which
    // serves only while none has been stored.
    m.AltoFrmDetalle = estado.AltoFrmDetalle > 0 ? estado.AltoFrmDetalle : twips(FrmDetalle->height());
    m.AltoLBLDetalle = altoSiVisible(LBLDetalle);
    m.TopSSTab1 = twips(SSTab1->parentWidget()->y() + SSTab1->y());  // the top of its holder
    // The grid's top on its page: it sits at the top of its holder.
    m.TopMSFlexGrid2 = VistaMSFlexGrid2 ? twips(VistaMSFlexGrid2->parentWidget()->y() + VistaMSFlexGrid2->y()) : 0;
    m.AltoChkMarca = twips(ChkMarca->height());
    m.LeftChkMarca = twips(ChkMarca->x());
    m.AnchoChkMarca = twips(ChkMarca->width());
    m.AnchoLblTotal = twips(LblTotal->width());
    m.AnchoLabel2 = Label2 ? twips(Label2->width()) : 0;
    const DisposicionVentana d = CalculaDisposicion(m);
    estado.AltoFrmDetalle = d.AltoFrmDetalle;
    // Too small a window snaps back to the smallest size.
    if (d.Ancho != m.Ancho || d.Alto != m.Alto) {
      const QSize exterior = rt::twipsToPixels(QSize(d.Ancho, d.Alto));
      // The outer size is raised to the minimum plus the borders, then the borders are taken off.
      // With a minimum of 800x600, borders of 16x39 and a computed 700x500, it becomes 816x639
      // outside and 800x600 for resize().
      resize(exterior.expandedTo(minimumSize() + marco) - marco);
    }
    // The frames, tabs and grids inside are placed by the detail area's layouts, which give them
    // the room these twips describe.
  });
  // Outside the guarded step, so a failure in the layout cannot leave later resizes ignored.
  ajustandoTamano_ = false;
}

// ---- Closing ----

void FrmMvVentas::Form_QueryUnload(int& Cancel, int) {
  salta([&] {
    if (FrmDisplayFacturacionElectronica) {
      QWidget* w = FrmDisplayFacturacionElectronica;
      // The member is emptied before the close, so code run by that close no longer finds the
      // window.
      FrmDisplayFacturacionElectronica = nullptr;
      w->close();
    }
  });
  // Cleared first, so that only what happens during this closing can cancel it.
  estado.mErrorValidacion = false;
  enQueryUnload_ = true;
  salta([&] {
    // Interactive work closes through the bar's action, which may ask the operator; automatic work
    // resets and unloads directly.
    if (!modulo().ModoAutomatico) {
      UtilKit1_click(QStringLiteral("CERRAR"));
    } else {
      inicializa();
      Form_Unload(0);
    }
  });
  enQueryUnload_ = false;
  if (estado.mErrorValidacion) {
    Cancel = 1;
    return;
  }
  // Reached only when the closing was not cancelled. A form opened by an internal call, or a run
  // in automatic mode, leaves the program running.
  if (!estado.pLlamadaInterna && !modulo().ModoAutomatico) TerminaPrograma(0);
}

}  // namespace voucher
