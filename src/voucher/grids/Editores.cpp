// The cell editors' remaining events: the type-ahead code search on key release, the article
// editor's validation when it is left by other means than its keys; and the kind of article
// search the toolbar's menu chooses, kept in the INI file for the next voucher and run.
#include "voucher/grids/Grillas.h"

#include "common/BuscaCodigo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/reset/ConfigCpte.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>

namespace voucher {

namespace {

// The search box passes its own failures over.
void buscaCodigo(FrmMvVentas& form, QLineEdit& editor, int KeyCode, const QString* lista) {
  try {
    ui::CodeSearchPopup& busqueda = *form.BusquedaCodigo2;
    busqueda.CadenaConexion = data::gDB().gConnString;
    busqueda.Usuario = data::Session::current().UsuarioLogeado;
    busqueda.TextoBusqueda = editor.text();
    if (lista) busqueda.ListaPrecios = *lista;
    common::BuscaCodigoTabla(busqueda, editor, KeyCode, QStringLiteral("0"));
  } catch (const rt::RuntimeError&) {
  }
}

struct TipoConsulta {
  const char* tag;
  const char* tooltip;
};
// By item, from 1.
constexpr TipoConsulta kTipos[] = {
    {"NM", "Consulta de Artículos Standard"},
    {"MP", "Selección Multiple de Articulos"},
    {"NA", "Búsqueda con Agrupación"},
    {"NAA", "Búsqueda con Agrupación Maestro de Articulos"},
    {"CT", "Consulta de Articulos con Marca"},
};

}  // namespace

void Grillas::txtEdit_KeyUp(int& KeyCode, int) {
  if (form.BusquedaCodigo2 && form.TxtEdit) buscaCodigo(form, *form.TxtEdit, KeyCode, nullptr);
}

void Grillas::TxtEdit2_KeyUp(int& KeyCode, int) {
  // Barcode mode: codes come read whole, the search would only get in the way.
  if (form.ChkCodigoBarra && form.ChkCodigoBarra->checkState() == Qt::Checked) return;
  if (!form.BusquedaCodigo2 || !form.txtEdit2) return;
  const QLineEdit* caja = form.CampoCabecera(QStringLiteral("idlista"));
  const QString lista = caja ? caja->text() : QString();
  buscaCodigo(form, *form.txtEdit2, KeyCode, &lista);
}

void Grillas::txtEdit3_KeyUp(int&, int) {}

void Grillas::TxtEdit2_Validate(bool& Cancel) {
  Cancel = false;  // the focus goes where the operator sent it, accepted or not
  if (estado.mRevalidando || estado.ValidandoEditorArticulo) return;
  // Enter, Up and Down validated the cell already (the editor's CausesValidation is then off);
  // the grid taking the focus has written the editor back and hidden it, as it always did.
  if (!form.txtEdit2->CausesValidation() || form.txtEdit2->isHidden()) return;
  // Only the operator's moves (a click, Tab, a shortcut): the form's own focus moves carry on
  // with the cell.
  const int r = estado.RazonSalidaEditorArticulo;
  if (r != Qt::MouseFocusReason && r != Qt::TabFocusReason && r != Qt::BacktabFocusReason && r != Qt::ShortcutFocusReason)
    return;
  // A box the validation opens takes the focus out of the window: that is no leave. Nor is a
  // move to the grid, the last prices, the packages pop-up or the quick-entry bar (where the grid
  // sends the focus in barcode mode), which carry on with the cell.
  const QWidget* ahora = QApplication::focusWidget();
  if (!ahora || ahora->window() != form.window()) return;
  for (const QWidget* propio : {static_cast<const QWidget*>(form.VistaMSFlexGrid2), static_cast<const QWidget*>(form.List3),
                                static_cast<const QWidget*>(form.PctBLKG),
                                static_cast<const QWidget*>(form.FrmCB)})
    if (propio && (ahora == propio || propio->isAncestorOf(ahora))) return;
  estado.ValidandoEditorArticulo = true;
  form.validacion().CampoValida(*form.txtEdit2);
  estado.ValidandoEditorArticulo = false;
}

void Grillas::TBarTipoConsulta_ButtonMenuClick(int Index) {
  if (Index >= 1 && Index <= static_cast<int>(std::size(kTipos))) {
    const TipoConsulta& t = kTipos[Index - 1];
    ui::setTag(form.TBarTipoConsulta, QLatin1String(t.tag));
    const QString tip = QString::fromUtf8(t.tooltip);
    form.TBarTipoConsulta->setToolTip(tip);
    if (QAction* boton = form.TBarTipoConsulta->findChild<QAction*>(QStringLiteral("TipoConsulta"))) boton->setToolTip(tip);
  }
  helper::archivoIni().GrabaIni(QLatin1String(kIniVentas), QStringLiteral("TipoConsulta"),
                                QStringLiteral("TipoConsultaFacturador"), ui::Tag(form.TBarTipoConsulta));
}

}  // namespace voucher
