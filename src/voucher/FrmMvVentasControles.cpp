// The window's controls outside the detail area, built once with the window: the header's text-box
// array TXTFIELDS (each box known by its DataField, with its Tag, the table its lookups read, its
// maximum length and the label beside it), the controls the voucher-type adaptation works on
// (exemption and distribution boxes, print destination, the order and print toolbars, the
// observations frame, the menus), those the new voucher resets, and the window's own.
#include "voucher/FrmMvVentas.h"
#include "voucher/bulk/InsercionMasiva.h"

#include "common/BuscaCodigo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/CajaNotas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/DisposicionVentana.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/types/Tipos.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <vector>

namespace voucher {

namespace {

// Builds a named child control. T must take a parent widget in its constructor and have setText,
// as QLabel, QPushButton, QCheckBox, QLineEdit and CajaNotas do here. The parent owns the result,
// and no layout place is given: the caller adds it to one.
template <typename T>
T* control(QWidget* padre, const char* nombre, const QString& texto = QString()) {
  auto* c = new T(padre);
  c->setObjectName(QLatin1String(nombre));
  c->setText(texto);
  return c;
}

// The title beside a box.
QLabel* tituloDe(QGridLayout*, QWidget* caja) { return FrmMvVentas::TituloDeCaja(caja); }

// The kinds of article search, in the order of the menu of TBarTipoConsulta's first button.
struct TipoConsulta {
  // The key goes into the menu action's data and the text is what the operator reads. The text
  // holds accented letters and is decoded as UTF-8, so it must not go through QLatin1String.
  const char* clave;
  const char* texto;
};
constexpr TipoConsulta kTiposConsulta[] = {
    {"NM", "Consulta de Artículos Standard"},
    {"MP", "Selección Multiple de Artículos"},
    {"NA", "Búsqueda con Agrupación (Listas de Precios de Proveedores)"},
    {"NAA", "Búsqueda con Agrupación (Según Articulos)"},
    {"CT", "Búsqueda c/Visualización de marcas"},
};

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
  auto* c = new QCheckBox(texto, padre);
  c->setObjectName(QLatin1String(nombre));
  return c;
}

// The parent passed here owns the action but does not show it; the caller still has to call
// addAction on the toolbar. With pulsable set, each click flips the action's checked state before
// triggered is emitted, so a handler reads the new state.
QAction* accion(QWidget* padre, const char* nombre, const QString& texto, bool pulsable = false) {
  auto* a = new QAction(texto, padre);
  a->setObjectName(QLatin1String(nombre));
  a->setToolTip(texto);
  a->setCheckable(pulsable);
  return a;
}

// The box layout that holds `w`, searched from `raiz` down.
QBoxLayout* cajaDe(QLayout* raiz, QWidget* w) {
  // Widgets and spacers return a null layout(), so the recursion below ends here for them.
  if (!raiz) return nullptr;
  for (int i = 0; i < raiz->count(); ++i) {
    QLayoutItem* item = raiz->itemAt(i);
    // If w sits directly in a layout that is not a box, such as a grid, the cast gives null and
    // the caller sees it as not found.
    if (item->widget() == w) return qobject_cast<QBoxLayout*>(raiz);
    // Depth first through nested layouts. A layout installed on a child widget is not entered,
    // because the item of a widget returns no layout; the search must start from the layout of the
    // widget that holds the row.
    if (QBoxLayout* hallada = cajaDe(item->layout(), w)) return hallada;
  }
  return nullptr;
}

}  // namespace

// Builds what the new voucher resets. The header boxes, the detail tabs and TxtAux2 must exist
// already, and construyeControlesTipo should have run, since FrmReparto and its caption come from
// there.
void FrmMvVentas::construyeControlesNuevo() {
  // ChkLote is created further down, so a non-null pointer means the controls are already there.
  // Without this a second call would add another row, another toolbar and further registry
  // entries.
  if (ChkLote) return;
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  auto* grilla = qobject_cast<QGridLayout*>(FrmEnc->layout());

  // Titles of boxes the header already shows.
  lblDevoluciones = tituloDe(grilla, CampoCabecera(QStringLiteral("Devoluciones")));
  lblOC = tituloDe(grilla, CampoCabecera(QStringLiteral("NroComprobanteAsociado")));
  LblImputacion = tituloDe(grilla, CampoCabecera(QStringLiteral("CodigoImputacion")));
  // A box may have no caption, so each pointer is checked before it is renamed, and users of these
  // members must expect null as well.
  if (lblDevoluciones) lblDevoluciones->setObjectName(QStringLiteral("lblDevoluciones"));
  if (lblOC) lblOC->setObjectName(QStringLiteral("lblOC"));
  // The empty name matches any label, and the search stops at direct children, so this gives the
  // "Reparto:" caption that construyeControlesTipo puts in the frame. If the frame is not built
  // yet, lblReparto keeps its earlier value.
  if (auto* reparto = FrmEnc->findChild<QFrame*>(QStringLiteral("FrmReparto")))
    lblReparto = reparto->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  if (lblReparto) lblReparto->setObjectName(QStringLiteral("lblReparto"));

  // A row of the header for the customer's data and the reset's labels.
  auto* fila = new QFrame(FrmEnc);
  fila->setObjectName(QStringLiteral("FrmDatosCliente"));
  auto* caja = new QHBoxLayout(fila);
  caja->setContentsMargins(0, 0, 0, 0);
  LblClasificacion = control<QLabel>(fila, "LblClasificacion");
  LblClasificacion->setAutoFillBackground(true);
  CmdSaldo = control<QPushButton>(fila, "CmdSaldo", QStringLiteral("0.00"));
  CmdSaldo->setToolTip(QStringLiteral("Saldo del cliente"));
  cmdRecalComision = control<QPushButton>(fila, "cmdRecalComision", QStringLiteral("Recalcular"));
  CmdLista = control<QPushButton>(fila, "CmdLista", QStringLiteral(".."));
  CmdLista->setToolTip(QStringLiteral("Ver un detalle de los Articulos de la Lista Seleccionada"));
  lblDescVencimiento = control<QLabel>(fila, "lblDescVencimiento");
  LblUneg = control<QLabel>(fila, "LblUneg");
  LblUneg->setToolTip(QStringLiteral("Unidad de negocio"));
  LblMsj = control<QLabel>(fila, "LblMsj", QStringLiteral("..."));
  TxtCliente = control<CajaNotas>(fila, "TxtCliente", QStringLiteral("..."));
  // Room for three lines of text and 10 pixels more: with a line spacing of 16 the box may grow to
  // 58 pixels, so a long note does not stretch the header row.
  TxtCliente->setMaximumHeight(TxtCliente->fontMetrics().lineSpacing() * 3 + 10);
  TxtCliente->setToolTip(QStringLiteral("Observaciones del cliente"));
  ChkLote = control<QCheckBox>(fila, "ChkLote", QStringLiteral("Lote"));
  ChkLote->setChecked(true);
  // An explicit hide() holds when the widget is later added to the row and the window is shown, so
  // the box stays checked and out of sight until some code shows it.
  ChkLote->hide();
  cmdAbrirInfoRep = control<QPushButton>(fila, "cmdAbrirInfoRep", QStringLiteral("Info. Reposición"));
  cmdAbrirInfoRep->setToolTip(QStringLiteral("Información de Reposición"));
  PicQR = control<QPushButton>(fila, "PicQR", QStringLiteral("QR"));
  PicQR->hide();
  connect(PicQR, &QPushButton::clicked, this, [this] { insercionMasiva().MnuQR_Click(); });
  // Placed over the form by its button, outside the layouts.
  frmInfoRep = new QFrame(this);
  frmInfoRep->setObjectName(QStringLiteral("frmInfoRep"));
  frmInfoRep->setFrameShape(QFrame::Box);
  frmInfoRep->setAutoFillBackground(true);
  {
    auto* marco = new QVBoxLayout(frmInfoRep);
    auto* arriba = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("  Información de Reposición"), frmInfoRep);
    titulo->setObjectName(QStringLiteral("lblInfoRep"));
    cmdCerrarInfo = new QPushButton(QStringLiteral("X"), frmInfoRep);
    cmdCerrarInfo->setObjectName(QStringLiteral("cmdCerrarInfo"));
    arriba->addWidget(titulo, 1);
    arriba->addWidget(cmdCerrarInfo);
    marco->addLayout(arriba);
    // The view is a widget over the form's MSFlexGrid5 store; rows and texts are changed in the
    // store, not in the view.
    VistaMSFlexGrid5 = new ui::FlexGridView(MSFlexGrid5, frmInfoRep);
    VistaMSFlexGrid5->setObjectName(QStringLiteral("MSFlexGrid5"));
    marco->addWidget(VistaMSFlexGrid5, 1);
  }
  frmInfoRep->hide();
  // The lambdas call cabecera() at the moment of the click instead of keeping a pointer, so the
  // header's subsystem is not needed while the controls are built.
  connect(cmdAbrirInfoRep, &QPushButton::clicked, this, [this] { cabecera().cmdAbrirInfoRep_Click(); });
  connect(cmdCerrarInfo, &QPushButton::clicked, this, [this] { cabecera().cmdCerrarInfo_Click(); });
  connect(CmdLista, &QPushButton::clicked, this, [this] { cabecera().CmdLista_Click(); });
  connect(cmdRecalComision, &QPushButton::clicked, this, [this] { cabecera().cmdRecalComision_Click(); });
  connect(CmdSaldo, &QPushButton::clicked, this, [this] { cabecera().CmdSaldo_Click(); });
  lblOperativa = control<QLabel>(fila, "lblOperativa", QString());
  // The order of this list is the order from left to right. The element type is spelled out
  // because the pointers are of different classes and could not be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{LblClasificacion, CmdSaldo, cmdRecalComision, CmdLista,
                                                    lblDescVencimiento, LblUneg, LblMsj, TxtCliente, ChkLote,
                                                    cmdAbrirInfoRep, lblOperativa})
    caja->addWidget(w);
  // The business unit of the header's point of sale, beside the session's unit.
  LblDescPDV = control<QLabel>(fila, "LblDescPDV", QStringLiteral("..."));
  // LblUneg is at position 5 of the row, so this label enters at 6 and pushes LblMsj to 7.
  caja->insertWidget(caja->indexOf(LblUneg) + 1, LblDescPDV);
  caja->addStretch(1);
  // rowCount() is one past the last row, so the frame goes below the existing boxes and spans the
  // full width.
  if (grilla) grilla->addWidget(fila, grilla->rowCount(), 0, 1, grilla->columnCount());

  // The price-list and price-class titles. The price list's is the header's own "Lista"
  // caption beside its box, so that hiding the title hides what the operator sees.
  int indice = 100;
  for (const char* campo : {"IdLista", "NombreClases"}) {
    // A field that already has a title is skipped without using up an index: with both missing
    // they get 100 and 101, with IdLista present NombreClases gets 100.
    if (TituloCampo(QLatin1String(campo))) continue;
    QLabel* propio = qstrcmp(campo, "IdLista") == 0 ? tituloDe(grilla, CampoCabecera(QStringLiteral("IDLISTA"))) : nullptr;
    // Indexes from 100 keep clear of the LblTitulo array's index 0, which construyeControlesTipo
    // gives to "Aplicacion"; two labels must not share an index.
    auto* t = registro.add(propio ? propio : new QLabel(QString(), fila), QStringLiteral("LblTitulo"), indice++,
                           QLatin1String(ui::kLabel));
    t->setObjectName(QStringLiteral("LblTitulo"));
    ui::setDataField(t, QLatin1String(campo));
    // A caption taken from the header stays beside its box; a new label goes just left of
    // CmdLista. If both are new, the order is IdLista, NombreClases, CmdLista.
    if (!propio) caja->insertWidget(caja->indexOf(CmdLista), t);
  }

  // Quick-entry price and the article's description, after the quantity.
  if (QWidget* pagina = TxtAux2->parentWidget()) {
    TxtAux3 = control<QLineEdit>(pagina, "TxtAux3");
    LblDescAux = control<QLabel>(pagina, "LblDescAux");
    QBoxLayout* barra = nullptr;
    if (auto* v = qobject_cast<QBoxLayout*>(pagina->layout()))
      for (int i = 0; i < v->count() && !barra; ++i)
        if (auto* l = qobject_cast<QBoxLayout*>(v->itemAt(i)->layout()); l && l->indexOf(TxtAux2) >= 0) barra = l;
    // Without a row holding TxtAux2 the two controls still exist, so code that uses them works,
    // but they have no place in a layout.
    if (barra) {
      // construyeDetalle lays TxtAux1, TxtAux2 and ChkMarca at 0, 1 and 2. The new box therefore
      // goes in at 2 and the description at 3, and ChkMarca moves to 4.
      const int despues = barra->indexOf(TxtAux2) + 1;
      barra->insertWidget(despues, TxtAux3, 1);
      barra->insertWidget(despues + 1, LblDescAux, 2);
    }
  }

  // Each tab's caption over its page.
  for (int i = 0; i < static_cast<int>(lblEncabezadoTAB.size()) && i < SSTab1->count(); ++i) {
    QWidget* pagina = SSTab1->widget(i);
    // The registry index is the tab's own index, counted from 0, the same as the position in
    // lblEncabezadoTAB. The loop stops at the shorter of the array and the tabs.
    auto* l = registro.add(new QLabel(pagina), QStringLiteral("lblEncabezadoTAB"), i, QLatin1String(ui::kLabel));
    l->setObjectName(QStringLiteral("lblEncabezadoTAB"));
    if (auto* v = qobject_cast<QBoxLayout*>(pagina->layout())) v->insertWidget(0, l);
    lblEncabezadoTAB[static_cast<size_t>(i)] = l;
  }

  // The article-search toolbar: its first button's menu picks the kind.
  TBarTipoConsulta = new QToolBar(this);
  TBarTipoConsulta->setObjectName(QStringLiteral("TBarTipoConsulta"));
  MnuTipoConsulta = new QMenu(TBarTipoConsulta);
  MnuTipoConsulta->setObjectName(QStringLiteral("MnuTipoConsulta"));
  for (const TipoConsulta& t : kTiposConsulta) {
    QAction* a = MnuTipoConsulta->addAction(QString::fromUtf8(t.texto));
    // The key is kept apart from the caption, so a caption can be reworded without changing the
    // kind it stands for.
    a->setData(QLatin1String(t.clave));
  }
  QAction* consulta = TBarTipoConsulta->addAction(QStringLiteral("Tipo de Consulta"));
  consulta->setObjectName(QStringLiteral("TipoConsulta"));
  // setMenu does not take ownership; the menu is destroyed with the toolbar, its parent.
  consulta->setMenu(MnuTipoConsulta);
  addToolBar(Qt::TopToolBarArea, TBarTipoConsulta);

}

// Builds the controls of the voucher-type adaptation. FrmEnc must have a grid layout, and the
// three grid views and FrmDetalle must exist, so it comes after construyeGrillas. It has no check
// for a second call and must run once.
void FrmMvVentas::construyeControlesTipo() {
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  auto* grilla = qobject_cast<QGridLayout*>(FrmEnc->layout());
  // Read before anything is added: with rows 0 to 5 in place it gives 6, the new row's index.
  const int fila = grilla->rowCount();

  auto* aplicacion = registro.add(new QLabel(QStringLiteral("Aplicacion"), FrmEnc), QStringLiteral("LblTitulo"), 0,
                                  QLatin1String(ui::kLabel));
  aplicacion->setObjectName(QStringLiteral("LblTitulo"));
  ui::setDataField(aplicacion, QStringLiteral("Aplicacion"));
  // One row of its own across the header, as the rows of boxes: laid in the type row's columns,
  // its frames widened those columns past a 1280-pixel screen.
  auto* filaTipo = new QHBoxLayout;
  filaTipo->addWidget(aplicacion);

  auto* exentos = new QFrame(FrmEnc);
  exentos->setObjectName(QStringLiteral("FrmExentos"));
  auto* filaExentos = new QHBoxLayout(exentos);
  filaExentos->setContentsMargins(0, 0, 0, 0);
  filaExentos->addWidget(new QLabel(QStringLiteral("EXENTO DE IVA EN"), exentos));
  ChkServiciosExentos = casilla(exentos, "ChkServiciosExentos", QStringLiteral("Servicios "));
  ChkInsumosExentos = casilla(exentos, "ChkInsumosExentos", QStringLiteral("Articulos"));
  ChkOtrosExentos = casilla(exentos, "ChkOtrosExentos", QStringLiteral("Otros Conceptos"));
  for (QCheckBox* c : {ChkServiciosExentos, ChkInsumosExentos, ChkOtrosExentos}) filaExentos->addWidget(c);
  ChkMiPymeRechazado = casilla(exentos, "ChkMiPymeRechazado", QStringLiteral("R"));
  ChkMiPymeRechazado->setToolTip(QStringLiteral("Comprobante MiPyme Rechazado"));
  ChkMiPymeRechazado->hide();
  filaExentos->addWidget(ChkMiPymeRechazado);
  filaTipo->addWidget(exentos);

  auto* reparto = new QFrame(FrmEnc);
  reparto->setObjectName(QStringLiteral("FrmReparto"));
  auto* filaReparto = new QHBoxLayout(reparto);
  filaReparto->setContentsMargins(0, 0, 0, 0);
  filaReparto->addWidget(new QLabel(QStringLiteral("Reparto:"), reparto));
  txtReparto = new QLineEdit(reparto);
  txtReparto->setObjectName(QStringLiteral("txtReparto"));
  // This box is registered under its own name and not in TXTFIELDS, so its DataField and Tag are
  // set by hand here.
  ui::setDataField(txtReparto, QStringLiteral("IDREPARTO"));
  ui::setTag(txtReparto, QStringLiteral("V_MV_REPARTO"));
  registro.add(txtReparto, QStringLiteral("txtReparto"), -1, QLatin1String(ui::kTextBox));
  filaReparto->addWidget(txtReparto);
  ChkReparto = casilla(reparto, "ChkReparto", QStringLiteral("&Incluir en Reparto"));
  ChkReparto->hide();
  filaReparto->addWidget(ChkReparto);
  filaTipo->addSpacing(12);
  filaTipo->addWidget(reparto);

  LblDestinoDefault = new QLabel(QStringLiteral("Destino: "), FrmEnc);
  LblDestinoDefault->setObjectName(QStringLiteral("LblDestinoDefault"));
  filaTipo->addSpacing(12);
  filaTipo->addWidget(LblDestinoDefault, 1);
  grilla->addLayout(filaTipo, fila, 0, 1, grilla->columnCount());

  // The grids' views (built with the detail tabs) join the form's registry.
  int n = 0;
  for (QTableView* vista : {static_cast<QTableView*>(VistaMSFlexGrid1), static_cast<QTableView*>(VistaMSFlexGrid2),
                            static_cast<QTableView*>(VistaMSFlexGrid3)}) {
    // Positions count from 0 while the grids' names count from 1: VistasGrillas[0] is
    // VistaMSFlexGrid1.
    VistasGrillas[static_cast<size_t>(n++)] = vista;
    registro.add(vista, vista->objectName());
  }

  // The observations frame below the detail: the remarks boxes move there.
  FrmObserv = new QFrame(FrmDetalle->parentWidget());
  FrmObserv->setObjectName(QStringLiteral("FrmObserv"));
  auto* observ = new QHBoxLayout(FrmObserv);
  observ->setContentsMargins(0, 0, 0, 0);
  for (const char* campo : {"CONCEPTO", "recomendado_por"}) {
    // The header's own box is moved, not copied, so pointers to it and its registry entry stay
    // valid. A field without a box is skipped together with its caption.
    QLineEdit* caja = CampoCabecera(QLatin1String(campo));
    if (!caja) continue;
    if (QLabel* titulo = TituloDeCaja(caja)) {
      titulo->setParent(FrmObserv);
      observ->addWidget(titulo);
      if (QLatin1String(campo) == QLatin1String("recomendado_por")) {
        titulo->setObjectName(QStringLiteral("lblTituloRecomendadoPor"));
        lblTituloRecomendadoPor = titulo;
      }
    }
    caja->setParent(FrmObserv);
    observ->addWidget(caja, 1);
  }
  // The central layout's second item must be the box layout that holds FrmDetalle; the frame is
  // inserted right after it. With another kind of layout the frame is left unplaced.
  if (auto* cuerpo = qobject_cast<QBoxLayout*>(centralWidget()->layout()->itemAt(1)->layout()))
    cuerpo->insertWidget(cuerpo->indexOf(FrmDetalle) + 1, FrmObserv);

  TBPedidos = new QToolBar(this);
  TBPedidos->setObjectName(QStringLiteral("TBPedidos"));
  TBPedidos->addAction(accion(TBPedidos, "TomaPedido", QStringLiteral("Tomar Pedido")));
  TBPedidos->addAction(accion(TBPedidos, "Reposicion", QStringLiteral("Pedido de Reposicion")));
  addToolBar(Qt::TopToolBarArea, TBPedidos);

  TbarImp = new QToolBar(this);
  TbarImp->setObjectName(QStringLiteral("TbarImp"));
  TbarImp->addAction(accion(TbarImp, "Imprimir", QStringLiteral("Imprimir Comprobante"), true));
  TbarImp->addAction(accion(TbarImp, "FijarFecha", QStringLiteral("Fijar Fecha de Facturación"), true));
  TbarImp->addAction(accion(TbarImp, "FijarCliente", QStringLiteral("Fijar Cliente"), true));
  // The fourth button and the one that is not checkable: it runs an action and has no state to
  // hold, so it is connected here with its number.
  QAction* usuario = accion(TbarImp, "CambiarUsuario", QStringLiteral("Cambiar usuario"));
  connect(usuario, &QAction::triggered, this, [this] { cabecera().TbarImp_ButtonClick(4); });
  TbarImp->addAction(usuario);
  TbarImp->addAction(accion(TbarImp, "Mensaje", QStringLiteral("Mensaje"), true));
  // The other four are connected by position, so all five must be on the toolbar before this loop.
  // An action inserted among them would shift the numbers that TbarImp_ButtonClick receives.
  for (int n : {1, 2, 3, 5})
    connect(Boton(TbarImp, n), &QAction::triggered, this, [this, n] { cabecera().TbarImp_ButtonClick(n); });
  addToolBar(Qt::TopToolBarArea, TbarImp);

}

// Completes the window with what depends on the detail area: ChkCodigoBarra, LblTotal and List3
// must exist, so construyeGrillas runs first.
void FrmMvVentas::construyeVentana() {
  // The weighing button and the total's caption go in the row of the bar-code box and the total.
  CMdPesar = new QPushButton(QStringLiteral("Pesar F11"), ChkCodigoBarra->parentWidget());
  CMdPesar->setObjectName(QStringLiteral("CMdPesar"));
  CMdPesar->hide();
  Label2 = new ui::EtiquetaColor(QStringLiteral("Total"), LblTotal->parentWidget());
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setColores(Qt::black, Qt::white);  // the total panel's, with LblTotal
  if (QBoxLayout* fila = cajaDe(FrmDetalle->layout(), ChkCodigoBarra)) {
    fila->insertWidget(fila->indexOf(ChkCodigoBarra) + 1, CMdPesar);
    // Looked up after the button went in, because that insertion shifts the row. From
    // construyeGrillas the total is at 3; with CMdPesar at 1 it is at 4, and Label2 takes 4 and
    // pushes it to 5. A position of -1 means the total is in another row.
    const int total = fila->indexOf(LblTotal);
    if (total >= 0) fila->insertWidget(total, Label2);
  }

  ui::KeyHandlers teclas;
  // KeyCode is passed by reference, so the handler can change the key. List3 gets its keys here
  // because conectaEventos leaves them out.
  teclas.KeyDown = [this](QWidget*, int& KeyCode, int Shift) { reinicio().List3_KeyDown(KeyCode, Shift); };
  (new ui::KeyEvents(std::move(teclas), this))->attach(List3);

  // The constants are in twips, 1440 to the inch: at 96 dots per inch 15 twips make a pixel, so
  // 12000 would be 800 pixels.
  setMinimumSize(rt::twipsToPixels(QSize(kAnchoMinimoVentana, kAltoMinimoVentana)));
}

}  // namespace voucher
