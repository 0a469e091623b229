// The window's own events: activation, the key preview, the last-prices list's Enter, the layout
// on resize and the closing asked for. These handlers skip a failing statement and go on, as
// the window's events always did; the unload steps (Cierre.cpp) report theirs.
#include "voucher/reset/Reinicio.h"

#include "platform/runtime/StepProtocol.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/grids/FrmMarca.h"
#include "voucher/reset/DisposicionVentana.h"
#include "voucher/reset/VistaPreviaTeclas.h"
#include "voucher/side/Laterales.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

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

int twips(int pixeles) { return rt::pixelsToTwips(pixeles); }
// A null or hidden widget measures 0, so it takes no room in the layout. isHidden, unlike
// isVisible, still counts a bar whose window has not been shown yet.
int altoSiVisible(const QWidget* w) { return w && !w->isHidden() ? twips(w->height()) : 0; }

}  // namespace

// The form sees each key before the control it goes to: installed on the application while the
// window is the active one. A key event climbs from the focused control to its parents and passes
// here at each step; only the first receiver counts.
class FiltroVistaPrevia : public QObject {
 public:
  // The form is the filter's parent, so a filter still installed when the form is destroyed goes
  // with it.
  explicit FiltroVistaPrevia(FrmMvVentas& f) : QObject(&f), f_(f) {}

  // Returning true stops the key before its receiver gets it; false lets it go on as usual.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    // isAncestorOf holds only within one window, so keys typed in a dialog opened over the form
    // are left alone.
    if (w != &f_ && !f_.isAncestorOf(w)) return false;
    QWidget* foco = QApplication::focusWidget();
    // With the focus inside the form only the focused widget's turn counts; otherwise only the
    // form's own. An Enter that a line edit ignores comes here again for its frame and then for
    // the form, and both are passed over, so the key acts once.
    if (foco && (foco == &f_ || f_.isAncestorOf(foco)) ? w != foco : w != &f_) return false;
    return f_.reinicio().previaTecla(*static_cast<QKeyEvent*>(e));
  }

 private:
  FrmMvVentas& f_;
};

bool Reinicio::VistaPreviaActiva() const { return estado.FiltroTeclas != nullptr; }

void Reinicio::instalaVistaPrevia(bool instala) {
  // Asking for the state already in force does nothing, so two activations in a row cannot install
  // two filters and have a key handled twice.
  if (instala == (estado.FiltroTeclas != nullptr)) return;
  if (instala) {
    estado.FiltroTeclas = new FiltroVistaPrevia(form);
    qApp->installEventFilter(estado.FiltroTeclas);
  } else {
    qApp->removeEventFilter(estado.FiltroTeclas);
    delete estado.FiltroTeclas;
    // The pointer doubles as the installed flag that VistaPreviaActiva reads, so it must go back
    // to null with the filter.
    estado.FiltroTeclas = nullptr;
  }
}

// Each step has its own guard, so a failing one leaves the later ones to run. If the test for the
// point of sale itself fails, puntoDeVenta stays false and the handler ends after the company
// data.
void Reinicio::Form_Activate() {
  rt::pasaPorAlto<std::exception>([&] {
    if (form.chkDatosImg && form.chkDatosImg->isChecked()) form.laterales().InicializaDatosImagen();
  });
  rt::pasaPorAlto<std::exception>([&] { form.arranque().DatosEmpresaPantalla(); });
  bool puntoDeVenta = false;
  rt::pasaPorAlto<std::exception>([&] {
    QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("Cuenta"));
    puntoDeVenta = cuenta && !cuenta->text().trimmed().isEmpty() && estado.EsModoTrabajoTPV;
  });
  if (!puntoDeVenta) return;
  rt::pasaPorAlto<std::exception>([&] { LimpioPantalla(); });
  rt::pasaPorAlto<std::exception>([&] { form.tipos().DetalleAplicacion(); });
  rt::pasaPorAlto<std::exception>([&] {
    if (!estado.PrimeraActivacion) return;
    // Cleared before the work, so a failure in the focus or the validation below is not repeated
    // at the next activation.
    estado.PrimeraActivacion = false;
    const ui::ControlArray txt = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
    if (QLineEdit* primero = txt.as<QLineEdit>(0)) {
      primero->setFocus();
      form.validacion().CampoValida(*primero);
    }
  });
  rt::pasaPorAlto<std::exception>([&] { form.ChkCodigoBarra->setChecked(true); });
  // Comes after the first field's validation, so the focus is asked for here last, on the first
  // activation as on later ones.
  rt::pasaPorAlto<std::exception>([&] { form.TxtAux1->setFocus(); });
  rt::pasaPorAlto<std::exception>([&] { LeeAnchoColumnas(); });
}

void Reinicio::LimpioPantalla() {
  // The search-type toolbar comes with the article search; found by name until then.
  QWidget* tipoConsulta = form.findChild<QWidget*>(QStringLiteral("TBarTipoConsulta"));
  for (QWidget* w : {static_cast<QWidget*>(form.TbrCargaCpte), static_cast<QWidget*>(form.TBPedidos),
                     static_cast<QWidget*>(form.ChkUltimosDiez), static_cast<QWidget*>(form.chkDatosImg), tipoConsulta})
    if (w) w->hide();
  if (form.CMdPesar) form.CMdPesar->show();
  for (int n : {2, 3})
    if (QAction* b = form.Boton(form.TbarImp, n)) b->setVisible(false);
}

// ---- Key preview ----

bool Reinicio::previaTecla(QKeyEvent& e) {
  int KeyCode = ui::keyCodeOf(e);
  // A key without a code must leave here: after Form_KeyDown a 0 means swallowed, and the control
  // would lose the key.
  if (KeyCode == 0) return false;
  Form_KeyDown(KeyCode, ui::shiftOf(e.modifiers()));
  return KeyCode == 0;
}

void Reinicio::Form_KeyDown(int& KeyCode, int Shift) {
  // Both flags start false, so a search box whose state cannot be read counts as not shown.
  EstadoVistaPrevia visto;
  rt::pasaPorAlto<std::exception>([&] { visto.BusquedaCabecera = form.BusquedaCodigo1 && !form.BusquedaCodigo1->isHidden(); });
  rt::pasaPorAlto<std::exception>([&] { visto.BusquedaGrilla = form.BusquedaCodigo2 && !form.BusquedaCodigo2->isHidden(); });
  // The bar gets this constant copy, so KeyCode keeps its value and the focused control still
  // receives the key after the bar has acted. Only the tab change sets it to 0.
  const int16_t codigo = static_cast<int16_t>(KeyCode);
  switch (VistaPreviaTecla(KeyCode, Shift, visto)) {
    case AccionTecla::SiguientePestana: {
      // Set outside the guards, so the key is swallowed even when the tab change fails or no tab
      // is visible.
      KeyCode = 0;
      rt::pasaPorAlto<std::exception>([&] {
        std::vector<bool> visibles;
        for (int i = 0; i < form.SSTab1->count(); ++i) visibles.push_back(form.SSTab1->isTabVisible(i));
        // With tabs 0 and 2 visible and 1 hidden, tab 0 leads to 2, and tab 2 wraps round to 0.
        const int siguiente = SiguientePestanaVisible(form.SSTab1->currentIndex(), visibles);
        if (siguiente >= 0) form.SSTab1->setCurrentIndex(siguiente);
      });
      // Read again after the change, so the grid chosen is that of the tab really shown. Tabs past
      // 2 have no entry in the two arrays below, whose orders must match.
      const int tab = form.SSTab1->currentIndex();
      if (tab < 0 || tab > 2) break;
      ui::FlexGrid* grillas[] = {&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3};
      ui::FlexGridView* vistas[] = {form.VistaMSFlexGrid1, form.VistaMSFlexGrid2, form.VistaMSFlexGrid3};
      rt::pasaPorAlto<std::exception>([&] { grillas[tab]->setRow(1); });
      rt::pasaPorAlto<std::exception>([&] { grillas[tab]->setCol(0); });
      rt::pasaPorAlto<std::exception>([&] {
        if (vistas[tab]) vistas[tab]->setFocus();
      });
      break;
    }
    case AccionTecla::Ninguna:
      break;
    case AccionTecla::Barra:
      rt::pasaPorAlto<std::exception>([&] { form.acciones().TeclaBarra(codigo); });
      break;
    case AccionTecla::F5Cabecera:
      rt::pasaPorAlto<std::exception>([&] {
        const ui::ControlArray txt = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
        // The code goes into the field before the bar receives F5, so the bar's method finds it
        // there. mIndiceCampo tells which header field takes it.
        if (QLineEdit* campo = txt.as<QLineEdit>(estado.mIndiceCampo)) campo->setText(form.BusquedaCodigo1->CodigoF5());
      });
      rt::pasaPorAlto<std::exception>([&] { form.acciones().TeclaBarra(codigo); });
      break;
    case AccionTecla::F5Grilla:
      // The guard sits inside the loop, so a failure with the first editor does not keep the
      // second from its code.
      for (QLineEdit* editor : {static_cast<QLineEdit*>(form.TxtEdit), static_cast<QLineEdit*>(form.txtEdit2)})
        rt::pasaPorAlto<std::exception>([&] {
          if (!editor || editor->isHidden()) return;
          editor->setFocus();
          editor->setText(form.BusquedaCodigo2->CodigoF5());
        });
      rt::pasaPorAlto<std::exception>([&] { form.acciones().TeclaBarra(codigo); });
      break;
  }
}

void Reinicio::List3_KeyDown(int& KeyCode, int) {
  if (KeyCode != ui::vbKeyReturn) return;
  rt::pasaPorAlto<std::exception>([&] {
    QListWidgetItem* elegido = form.List3->currentItem();
    // The value is read from the 400th character of the row on, so whatever fills the list must
    // keep it at that offset. A shorter row, or no chosen row, empties the editor.
    form.txtEdit2->setText(elegido ? elegido->text().mid(399).trimmed() : QString());
  });
  rt::pasaPorAlto<std::exception>([&] {
    QPalette p = form.txtEdit2->palette();
    p.setColor(QPalette::Base, rt::colorFromBgr(0xFFFFFF));
    form.txtEdit2->setPalette(p);
  });
  rt::pasaPorAlto<std::exception>([&] { form.List3->hide(); });
  rt::pasaPorAlto<std::exception>([&] { form.txtEdit2->setFocus(); });
  // Validation runs last, once the editor holds the new text and has been given the focus.
  rt::pasaPorAlto<std::exception>([&] { form.validacion().CampoValida(*form.txtEdit2); });
}

void Reinicio::Form_Resize() {
  // The resize call below can raise another resize event while this one is still running; the flag
  // makes that inner call return at once instead of recursing.
  if (estado.AjustandoTamano) return;
  estado.AjustandoTamano = true;
  rt::pasaPorAlto<std::exception>([&] {
    // What the window frame adds to the client area. The measures are of the outer window, while
    // resize takes a client size.
    const QSize marco = form.frameGeometry().size() - form.size();
    MedidasVentana m;
    m.Ancho = twips(form.frameGeometry().width());
    m.Alto = twips(form.frameGeometry().height());
    m.AltoStatB = altoSiVisible(form.BarraStatB);
    m.AltoSbStatusBar = altoSiVisible(form.sbStatusBar);
    m.AltoFrmEnc = altoSiVisible(form.FrmEnc);
    m.AltoFrmMarca = altoSiVisible(form.FrmMarca);
    m.AnchoBarra = twips(form.UtilKit1->width());
    // After the first pass the height comes from the previous result, not from the widget, which
    // the layouts may have stretched meanwhile.
    m.AltoFrmDetalle = estado.AltoFrmDetalle > 0 ? estado.AltoFrmDetalle : twips(form.FrmDetalle->height());
    m.AltoLBLDetalle = altoSiVisible(form.LBLDetalle);
    m.TopSSTab1 = twips(form.SSTab1->parentWidget()->y() + form.SSTab1->y());  // the top of its holder
    // The grid's top on its page: it sits at the top of its holder.
    m.TopMSFlexGrid2 = form.VistaMSFlexGrid2 ? twips(form.VistaMSFlexGrid2->parentWidget()->y() + form.VistaMSFlexGrid2->y()) : 0;
    m.AltoChkMarca = twips(form.ChkMarca->height());
    m.LeftChkMarca = twips(form.ChkMarca->x());
    m.AnchoChkMarca = twips(form.ChkMarca->width());
    m.AnchoLblTotal = twips(form.LblTotal->width());
    m.AnchoLabel2 = form.Label2 ? twips(form.Label2->width()) : 0;
    const DisposicionVentana d = CalculaDisposicion(m);
    estado.AltoFrmDetalle = d.AltoFrmDetalle;
    // Too small a window snaps back to the smallest size.
    if (d.Ancho != m.Ancho || d.Alto != m.Alto) {
      const QSize exterior = rt::twipsToPixels(QSize(d.Ancho, d.Alto));
      // In pixels: with a minimum client size of 800x600, a frame of 16x39 and an outer size of
      // 780x700 asked for, the outer size grows to 816x700 and the client becomes 800x661.
      form.resize(exterior.expandedTo(form.minimumSize() + marco) - marco);
    }
    // The frames, tabs and grids inside are placed by the detail area's layouts, which give them
    // the room these twips describe.
  });
  // Outside the guard, so a failed measure does not leave later resizes ignored.
  estado.AjustandoTamano = false;
}

// ---- Closing ----

void Reinicio::Form_QueryUnload(int& Cancel, int) {
  rt::pasaPorAlto<std::exception>([] { einvoice::LiberaDisplayFE(); });
  // A flag left by an earlier check must not keep the window: only this close's refusal does.
  estado.mDatosConError = false;
  // Marks the span in which the closing steps run; it is cleared below even when one of them
  // throws.
  estado.EnQueryUnload = true;
  rt::pasaPorAlto<std::exception>([&] {
    // An attended window closes through the action bar's own command, which can refuse; an
    // automatic run resets the voucher and unloads directly.
    if (!modulo().ModoAutomatico) {
      form.acciones().UtilKit1_click(QStringLiteral("CERRAR"));
    } else {
      inicializa();
      Form_Unload(0);
    }
  });
  estado.EnQueryUnload = false;
  // The flag was cleared before the steps, so finding it set means one of them refused the close.
  // The program's end below is then not reached.
  if (estado.mDatosConError) {
    Cancel = 1;
    return;
  }
  // A form opened from inside the program, or an automatic run, closes without ending the program.
  if (!estado.pLlamadaInterna && !modulo().ModoAutomatico) form.TerminaPrograma(0);
}

}  // namespace voucher
