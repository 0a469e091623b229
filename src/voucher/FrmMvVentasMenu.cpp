// The form's menu bar: one table of item, caption, shortcut and command. A shortcut acts as a
// click; a disabled or hidden item ignores it (Qt's own rule for actions).
#include "voucher/FrmMvVentas.h"
#include "voucher/bulk/InsercionMasiva.h"

#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/actions/Acciones.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

namespace voucher {

namespace {

using Comando = void (*)(FrmMvVentas&);

// One row of a menu table, read only by construyeMenu. The caption, not the name, decides the kind
// of row: "-" makes a separator, and any other text makes an action that needs a command.
struct ItemMenu {
  const char* nombre;    // the control's name; "-" rows are separators named so
  const char* texto;     // caption, "&" and trailing blanks included
  QKeyCombination atajo;
  // Being a pointer to member, it lets a constant table say which field of the form receives the
  // action. A null on a row that is not a separator sends the action to the next free slot of
  // MnuComprobante1 instead.
  QAction* FrmMvVentas::*miembro;  // where the form keeps the item; nullptr for none
  // The lambdas in the tables capture nothing, so they convert to plain function pointers and get
  // the form as their argument. Null is allowed only on separators, which are never connected.
  Comando comando;
};

// Marks a row without a shortcut; construyeMenu compares against it and then leaves the action's
// shortcut unset.
constexpr QKeyCombination kSinAtajo{};
constexpr QKeyCombination ctrl(Qt::Key k) { return QKeyCombination(Qt::ControlModifier, k); }

// For commands known only by name: the text goes to ComandoMenu as it stands, so the compiler does
// not notice a misspelt one.
void lateral(FrmMvVentas& f, const char* item) { f.servicios().ComandoMenu(QLatin1String(item)); }

// One button of the load-from toolbar; the header's code search is put away first.
void pendiente(FrmMvVentas& f, int boton) {
  f.cargaPendientes().OcultaBusquedaCodigo();
  f.cargaPendientes().TbrCargaCpte_ButtonClick(boton);
}

// Row order is menu order. The three MnuComprobante1 rows have no member of their own and are
// numbered as they come, 0, 1 and 2, the same indexes their commands pass to
// MnuComprobante1_Click. Inserting or moving such a row shifts the slots, so the passed index must
// be changed with it.
const ItemMenu kOperaciones[] = {
    {"mnuGrabar", "Grabar", QKeyCombination(Qt::Key_F2), &FrmMvVentas::mnuGrabar,
     [](FrmMvVentas& f) { f.acciones().UtilKit1_click(QStringLiteral("GRABAR")); }},
    {"MnuSep0", "-", kSinAtajo, nullptr, nullptr},
    {"MnuComprobante1", "Comprobante FACTURA", ctrl(Qt::Key_A), nullptr, [](FrmMvVentas& f) { f.cabecera().MnuComprobante1_Click(0); }},
    {"MnuComprobante1", "Comprobante PROFORMA", ctrl(Qt::Key_S), nullptr, [](FrmMvVentas& f) { f.cabecera().MnuComprobante1_Click(1); }},
    {"MnuComprobante1", "Comprobante NOTA DE CREDITO", ctrl(Qt::Key_N), nullptr,
     [](FrmMvVentas& f) { f.cabecera().MnuComprobante1_Click(2); }},
    {"MnuSep1", "-", kSinAtajo, nullptr, nullptr},
    {"mnu_CbzaCtaCte", "Cobranza en Cuenta Corriente", ctrl(Qt::Key_U), &FrmMvVentas::mnu_CbzaCtaCte,
     [](FrmMvVentas& f) { f.cabecera().mnu_CbzaCtaCte_Click(); }},
    {"MnuEgresosCaja", "Egresos de caja", ctrl(Qt::Key_P), &FrmMvVentas::MnuEgresosCaja,
     [](FrmMvVentas& f) { lateral(f, "MnuEgresosCaja"); }},
    {"MnuTransParciales", "Transferencias de dinero", ctrl(Qt::Key_G), &FrmMvVentas::MnuTransParciales,
     [](FrmMvVentas& f) { f.cabecera().MnuTransParciales_Click(); }},
    {"MnuComprobante6", "Abrir Cajon ", ctrl(Qt::Key_J), &FrmMvVentas::MnuComprobante6,
     [](FrmMvVentas& f) { f.cabecera().MnuComprobante6_Click(); }},
    {"mnusep5", "-", kSinAtajo, nullptr, nullptr},
    {"MnuImportar", "Insertar desde un archivo de texto", ctrl(Qt::Key_I), &FrmMvVentas::MnuImportar,
     [](FrmMvVentas& f) { f.insercionMasiva().importar(); }},
    {"MnuInsertar", "Insertar Articulos utilizando Filtros", QKeyCombination(Qt::Key_F6), &FrmMvVentas::MnuInsertar,
     [](FrmMvVentas& f) { f.insercionMasiva().TBPedidos_ButtonClick(QStringLiteral("Reposicion")); }},
    {"MnuInsertarBorrador", "Insertar Articulos utilizando el Borrador de Carga", ctrl(Qt::Key_B),
     &FrmMvVentas::MnuInsertarBorrador, [](FrmMvVentas& f) { f.insercionMasiva().MnuInsertarBorrador_Click(); }},
    {"Mnu_LeerBalanza", "Leer Balanza", QKeyCombination(Qt::Key_F11), &FrmMvVentas::Mnu_LeerBalanza,
     [](FrmMvVentas& f) { f.CMdPesar->click(); }},
    {"Mnu_ConfigBalanza", "Configurar &Balanza", kSinAtajo, &FrmMvVentas::Mnu_ConfigBalanza,
     [](FrmMvVentas& f) { lateral(f, "Mnu_ConfigBalanza"); }},
    {"MnuRelacionadosVenta", "Articulos Relacionados por Venta", kSinAtajo, &FrmMvVentas::MnuRelacionadosVenta,
     [](FrmMvVentas& f) { lateral(f, "MnuRelacionadosVenta"); }},
    {"MnuQR", "Lector QR", ctrl(Qt::Key_Q), &FrmMvVentas::MnuQR, [](FrmMvVentas& f) { f.insercionMasiva().MnuQR_Click(); }},
    {"mnuGrabarAnchocol", "Grabar configuracion Ancho Columnas actual", kSinAtajo, &FrmMvVentas::mnuGrabarAnchocol,
     [](FrmMvVentas& f) { f.reinicio().mnuGrabarAnchocol_Click(); }},
    {"MnuDatosZona", "Datos de Entrega y Zona", kSinAtajo, &FrmMvVentas::MnuDatosZona,
     [](FrmMvVentas& f) { lateral(f, "MnuDatosZona"); }},
    {"Mnu_mododetrabajo", "Configurar modo de trabajo", kSinAtajo, &FrmMvVentas::Mnu_mododetrabajo,
     [](FrmMvVentas& f) { lateral(f, "Mnu_mododetrabajo"); }},
    {"Mnu_CambiarUnidadNegocio", "Cambiar Unidad de Negocio y Punto de Venta", kSinAtajo,
     &FrmMvVentas::Mnu_CambiarUnidadNegocio, [](FrmMvVentas& f) { f.cabecera().Mnu_CambiarUnidadNegocio_Click(); }},
    {"Mnu_CambiarUsuarios", "Cambiar de Usuario", kSinAtajo, &FrmMvVentas::Mnu_CambiarUsuarios,
     [](FrmMvVentas& f) { f.tipos().CambiaUsuario(); }},
    {"mnuFhOperativa", "Fecha Operativa", kSinAtajo, &FrmMvVentas::mnuFhOperativa,
     [](FrmMvVentas& f) { f.cabecera().mnuFhOperativa_Click(); }},
    {"mnuCierreZ", "Cierre Z", ctrl(Qt::Key_Z), &FrmMvVentas::mnuCierreZ, [](FrmMvVentas& f) { lateral(f, "mnuCierreZ"); }},
    {"mnusep", "-", kSinAtajo, nullptr, nullptr},
    {"MnuSalir", "&Salir", kSinAtajo, &FrmMvVentas::MnuSalir,
     [](FrmMvVentas& f) { f.acciones().UtilKit1_click(QStringLiteral("CERRAR")); }},
};

// Each action here has its own member. The numbering of memberless rows restarts with each menu,
// so one added here would take slot 0 of MnuComprobante1 and replace the action stored from the
// first table.
const ItemMenu kConsultas[] = {
    {"MnuBuscarClientes", "Cambiar / Buscar Clientes", ctrl(Qt::Key_D), &FrmMvVentas::MnuBuscarClientes,
     [](FrmMvVentas& f) { lateral(f, "MnuBuscarClientes"); }},
    {"MnuClienteAfip", "Buscar Cliente por CUIT en AFIP", ctrl(Qt::Key_F), &FrmMvVentas::MnuClienteAfip,
     [](FrmMvVentas& f) { f.cabecera().MnuClienteAfip_Click(); }},
    {"MnuSep2", "-", kSinAtajo, nullptr, nullptr},
    {"MnuDetalleDeuda", "Detalle Deuda Cliente", ctrl(Qt::Key_L), &FrmMvVentas::MnuDetalleDeuda,
     [](FrmMvVentas& f) { lateral(f, "MnuDetalleDeuda"); }},
    {"MnuUltimosPrecios", "Ultimos 10 precios del Articulo", ctrl(Qt::Key_O), &FrmMvVentas::MnuUltimosPrecios,
     [](FrmMvVentas& f) { lateral(f, "MnuUltimosPrecios"); }},
    {"MnuFichaStock", "Consultar Ficha de Movimientos del Articulo", ctrl(Qt::Key_H), &FrmMvVentas::MnuFichaStock,
     [](FrmMvVentas& f) { f.cabecera().CmdFicha_Click(); }},
    {"mnumaestroart", "Consultar Articulos en Base Maestra", kSinAtajo, &FrmMvVentas::mnumaestroart,
     [](FrmMvVentas& f) { lateral(f, "mnumaestroart"); }},
    {"MnuSep100", "-", kSinAtajo, nullptr, nullptr},
    {"Mnu_UltimosEmitidos", "Consulta Ultimos Comprobantes Emitidos", ctrl(Qt::Key_T), &FrmMvVentas::Mnu_UltimosEmitidos,
     [](FrmMvVentas& f) { f.cabecera().Mnu_UltimosEmitidos_Click(); }},
    {"Mnu_VerificarNumeracioneFC", "Verificar numeracion eFC", kSinAtajo, &FrmMvVentas::Mnu_VerificarNumeracioneFC,
     [](FrmMvVentas& f) { lateral(f, "Mnu_VerificarNumeracioneFC"); }},
};

// These rows mostly press a button of the load-from toolbar by number, and the numbers do not
// follow the menu's order: the first row, Ordenes de Trabajo, is button 2, while Presupuestos is
// button 1.
const ItemMenu kPendientes[] = {
    {"MnuOrdenesdeTrabajo", "Ordenes de Trabajo", QKeyCombination(Qt::Key_F7), &FrmMvVentas::MnuOrdenesdeTrabajo,
     [](FrmMvVentas& f) { pendiente(f, 2); }},
    {"MnuOperRemitosPendientes", "Remitos Pendientes", QKeyCombination(Qt::Key_F8), &FrmMvVentas::MnuOperRemitosPendientes,
     [](FrmMvVentas& f) {
       // A button of a disabled toolbar cannot be pressed.
       if (f.TbrCargaCpte->isEnabled()) pendiente(f, 3);
     }},
    {"MnuOperRemitosPendientesContado", "Remitos Pendientes CONTADO", ctrl(Qt::Key_F8),
     &FrmMvVentas::MnuOperRemitosPendientesContado,
     [](FrmMvVentas& f) {
       // This row presses the same button 3 as plain Remitos Pendientes; the flag, raised before
       // the press, is what tells the two apart.
       f.estado.CargaRemitosContado = true;
       f.cargaPendientes().OcultaBusquedaCodigo();
       try {
         f.cargaPendientes().TbrCargaCpte_ButtonClick(3);
       } catch (...) {
         // The flag must also come down when the load fails, or a later plain F8 would still run
         // with it set. The exception is then passed on unchanged.
         f.estado.CargaRemitosContado = false;
         throw;
       }
       f.estado.CargaRemitosContado = false;
     }},
    {"MnuNotasdePedido", "Notas de Pedido", QKeyCombination(Qt::Key_F9), &FrmMvVentas::MnuNotasdePedido,
     [](FrmMvVentas& f) {
       f.cargaPendientes().OcultaBusquedaCodigo();
       // Both fields are emptied before button 4 is pressed, so nothing left in them by an earlier
       // load is there when it runs. This extra step is why the row does not go through pendiente.
       f.mCmnCptes.NPP_Cliente.clear();
       f.mCmnCptes.NPP_IDCpte.clear();
       f.cargaPendientes().TbrCargaCpte_ButtonClick(4);
     }},
    {"MnuPresupuestos", "Presupuestos", QKeyCombination(Qt::Key_F12), &FrmMvVentas::MnuPresupuestos,
     [](FrmMvVentas& f) { pendiente(f, 1); }},
    {"MnuBonos", "Bonos ", kSinAtajo, &FrmMvVentas::MnuBonos, [](FrmMvVentas& f) { pendiente(f, 5); }},
    {"MnuMutuales", "Mutuales", ctrl(Qt::Key_M), &FrmMvVentas::MnuMutuales, [](FrmMvVentas& f) { pendiente(f, 6); }},
    {"MnuProforma", "Proformas", QKeyCombination(Qt::ShiftModifier, Qt::Key_F11), &FrmMvVentas::MnuProforma,
     [](FrmMvVentas& f) { pendiente(f, 7); }},
    {"mnuFacturasTr", "Entregas", kSinAtajo, &FrmMvVentas::mnuFacturasTr,
     [](FrmMvVentas& f) { f.cargaPendientes().TbrCargaCpte_ButtonClick(8); }},
};

// The menu's shortcuts go before a text box's own keys (Ctrl+Z is the Z closing, not an undo),
// as the menu's accelerators did; a disabled or hidden item leaves the key to the box.
class AtajosDelMenu : public QObject {
 public:
  // Installed on the application rather than on the form, because a popup list is a separate
  // window whose events never pass through the form. The form is the parent and deletes the filter
  // with itself.
  explicit AtajosDelMenu(FrmMvVentas& form) : QObject(&form), form_(form) { qApp->installEventFilter(this); }

 protected:
  // Returning true ends the event here; false lets it go on as usual. For a key typed in the
  // form's own window the filter only clears the way for Qt's shortcut handling, while for a key
  // typed in a popup it starts the action itself.
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    // The filter sees every event of the application, so everything but the two key events leaves
    // at once.
    if (evento->type() != QEvent::ShortcutOverride && evento->type() != QEvent::KeyPress) return false;
    // Key events also pass through window objects that are not widgets; those are let through, and
    // the key is handled when it reaches the widget.
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w) return false;
    // A list opened by one of the form's boxes is a window of its own, where the window's
    // shortcuts do not reach: the key closes it and goes to the menu.
    QWidget* ventana = w->window();
    // A popup counts only if its parent widget sits directly in this form's window. Popups of
    // other windows keep their keys.
    const bool emergente = ventana != &form_ && ventana->windowType() == Qt::Popup && ventana->parentWidget() &&
                           ventana->parentWidget()->window() == &form_;
    if (ventana != &form_ && !emergente) return false;
    // In the form's own window the override step is enough, so the key press that may follow is
    // left alone.
    if (!emergente && evento->type() != QEvent::ShortcutOverride) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    // Plain typing (a scanner's burst too) is no shortcut of the menu: only keys with a modifier
    // and the function keys are looked up.
    const bool funcion = k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F35;
    // Shift alone does not qualify a key, but a function key qualifies with or without modifiers:
    // Ctrl+Z and Shift+F11 go on to the search, Shift+A stops here.
    if (!funcion && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    // The modifiers are part of the sequence, so F8 and Ctrl+F8 find different items, as do F11
    // and Shift+F11.
    const QKeySequence tecla(k->keyCombination());
    // The actions belong to the menus, which belong to the menu bar, so the recursive search
    // reaches them all. Searching at each key means the current enabled and visible state is what
    // counts.
    for (QAction* a : form_.menuBar()->findChildren<QAction*>()) {
      if (a->isEnabled() && a->isVisible() && a->shortcut() == tecla) {
        if (!emergente) {
          // An override left ignored tells Qt that no widget claims the key, so the shortcut
          // fires. Returning true keeps the event from the text box, which could otherwise accept
          // it and take the key as its own editing command.
          evento->ignore();
          return true;
        }
        // One keystroke can arrive first as an override and then as a press. Acting only on the
        // press keeps the command from running twice.
        if (evento->type() == QEvent::KeyPress) {
          ventana->close();
          // Queued, so the command starts from the event loop after the popup has closed and this
          // key event has ended, not from inside the filter.
          QMetaObject::invokeMethod(a, &QAction::trigger, Qt::QueuedConnection);
        }
        // Accepting the override makes Qt deliver the key as an ordinary press, which comes back
        // to this filter and does the work above.
        evento->accept();
        return true;
      }
    }
    return false;
  }

 private:
  FrmMvVentas& form_;
};

}  // namespace

// Needs CMdPesar to exist already, since its parent also becomes the parent of the stock button
// created at the end.
void FrmMvVentas::construyeMenu() {
  // A generic lambda, because the tables are arrays of different lengths and the reference keeps
  // each one's size for the loop.
  const auto llena = [this](QMenu* menu, const auto& items) {
    int comprobante = 0;
    for (const ItemMenu& item : items) {
      const QString nombre = QLatin1String(item.nombre);
      if (QLatin1String(item.texto) == QLatin1String("-")) {
        menu->addSeparator()->setObjectName(nombre);
        // Skips the rest for a separator, whose command is null and must not be connected.
        continue;
      }
      QAction* a = menu->addAction(QString::fromUtf8(item.texto));
      if (item.miembro) {
        this->*item.miembro = a;
        a->setObjectName(nombre);
      } else {
        // The memberless actions share one name in the table, so the number is added to tell them
        // apart: MnuComprobante1_0, MnuComprobante1_1, MnuComprobante1_2.
        a->setObjectName(nombre + QStringLiteral("_%1").arg(comprobante));
        MnuComprobante1[static_cast<size_t>(comprobante++)] = a;
      }
      if (item.atajo != kSinAtajo) a->setShortcut(QKeySequence(item.atajo));
      const Comando comando = item.comando;
      // A menu click and a shortcut both arrive as triggered, so one connection serves both. The
      // function pointer is captured by value and does not depend on the loop's reference.
      connect(a, &QAction::triggered, this, [this, comando] { comando(*this); });
    }
  };
  MnuOperaciones = menuBar()->addMenu(QStringLiteral("Operaciones"));
  MnuOperaciones->setObjectName(QStringLiteral("MnuOperaciones"));
  llena(MnuOperaciones, kOperaciones);
  MnuConsultas = menuBar()->addMenu(QStringLiteral("Consultas"));
  MnuConsultas->setObjectName(QStringLiteral("MnuConsultas"));
  llena(MnuConsultas, kConsultas);
  MnuPendientes = menuBar()->addMenu(QStringLiteral("Pendientes"));
  MnuPendientes->setObjectName(QStringLiteral("MnuPendientes"));
  llena(MnuPendientes, kPendientes);
  // Must come after the Pendientes table is loaded, which is what sets this pointer.
  mnuFacturasTr->setVisible(false);
  new AtajosDelMenu(*this);

  // The stock card's button shares the menu's command; hidden as designed.
  CmdFicha = new QPushButton(QStringLiteral("F.Stock"), CMdPesar->parentWidget());
  CmdFicha->setObjectName(QStringLiteral("CmdFicha"));
  CmdFicha->setToolTip(QStringLiteral("Ver Ficha de Stock del producto seleccionado"));
  CmdFicha->hide();
  // Calls the command directly rather than through the menu action, so the action's enabled state
  // has no effect on the button.
  connect(CmdFicha, &QPushButton::clicked, this, [this] { cabecera().CmdFicha_Click(); });
}

}  // namespace voucher
