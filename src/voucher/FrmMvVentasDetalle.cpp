// The header's open and closed states (DetalleOn) and the controls the voucher-type adaptation
// works on: exemption and distribution boxes, print destination, the order and print toolbars,
// the detail tabs with the grids' views, the observations frame and the menus.
#include "voucher/FrmMvVentas.h"
#include "voucher/FrmMarca.h"
#include "platform/ui/FlexGridView.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/WidgetRegistry.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace voucher {

namespace {

// Voucher types are compared whole and without regard to case, so "fc" matches "FC" but "NCFP"
// does not match "FP".
bool es(const QString& tc, const char* codigo) { return tc.compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0; }

// The parent frame owns the box. The object name lets the control be found by name as well as
// through its member pointer.
QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
  auto* c = new QCheckBox(texto, padre);
  c->setObjectName(QLatin1String(nombre));
  return c;
}

// The action belongs to the widget passed as parent, but it appears on a toolbar only once the
// caller also adds it there. Pass pulsable for a button that stays pressed.
QAction* accion(QWidget* padre, const char* nombre, const QString& texto, bool pulsable = false) {
  auto* a = new QAction(texto, padre);
  a->setObjectName(QLatin1String(nombre));
  a->setToolTip(texto);
  a->setCheckable(pulsable);
  return a;
}

}  // namespace

// The caption is decoded as UTF-8 so that accents survive, while the object name must stay plain
// Latin-1. The menu owns the returned action.
QAction* FrmMvVentas::EntradaMenu(QMenu* menu, const char* nombre, const char* texto) {
  QAction* a = menu->addAction(QString::fromUtf8(texto));
  a->setObjectName(QLatin1String(nombre));
  return a;
}

// Buttons are counted from 1 in the order they were added: n = 5 reads botones[4]. A missing
// toolbar, n = 0 or a number past the end gives null, so callers must test the result.
QAction* FrmMvVentas::Boton(QToolBar* barra, int n) {
  if (!barra) return nullptr;
  const QList<QAction*> botones = barra->actions();
  return n >= 1 && n <= botones.size() ? botones[n - 1] : nullptr;
}

// Finds a header caption by the field it describes, not by its index in the LblTitulo array.
// Returns null when no caption carries that field. The const_cast is there only because the
// registry lookup wants a non-const widget.
QLabel* FrmMvVentas::TituloCampo(const QString& DataField) const {
  const ui::ControlArray titulos = ui::WidgetRegistry::of(const_cast<FrmMvVentas*>(this)).array(QStringLiteral("LblTitulo"));
  for (int i : titulos.indexes())
    if (ui::DataField(titulos(i)).compare(DataField, Qt::CaseInsensitive) == 0) return titulos.as<QLabel>(i);
  return nullptr;
}

// Meant to run once, after the header grid, the detail frame, the three grid views and the
// vouchers menu exist, since all of them are used here without a check. A second run would add
// every control again.
void FrmMvVentas::construyeControlesTipo() {
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  auto* grilla = qobject_cast<QGridLayout*>(FrmEnc->layout());
  // rowCount is the first row below the existing header, and all the new header controls share it:
  // the caption in column 0, exemptions in 1 to 3, distribution in 4 and 5, destination in 6 and
  // 7.
  const int fila = grilla->rowCount();

  auto* aplicacion = registro.add(new QLabel(QStringLiteral("Aplicacion"), FrmEnc), QStringLiteral("LblTitulo"), 0,
                                  QLatin1String(ui::kLabel));
  aplicacion->setObjectName(QStringLiteral("LblTitulo"));
  // The field name is what TituloCampo compares, so this caption can later be found as
  // "Aplicacion".
  ui::setDataField(aplicacion, QStringLiteral("Aplicacion"));
  grilla->addWidget(aplicacion, fila, 0);

  auto* exentos = new QFrame(FrmEnc);
  exentos->setObjectName(QStringLiteral("FrmExentos"));
  auto* filaExentos = new QHBoxLayout(exentos);
  filaExentos->setContentsMargins(0, 0, 0, 0);
  filaExentos->addWidget(new QLabel(QStringLiteral("EXENTO DE IVA EN"), exentos));
  ChkServiciosExentos = casilla(exentos, "ChkServiciosExentos", QStringLiteral("Servicios "));
  ChkInsumosExentos = casilla(exentos, "ChkInsumosExentos", QStringLiteral("Articulos"));
  ChkOtrosExentos = casilla(exentos, "ChkOtrosExentos", QStringLiteral("Otros Conceptos"));
  // Only these three boxes form the exemption set that DetalleOn ticks or clears together. The
  // MiPyme box added next stays out of it.
  for (QCheckBox* c : {ChkServiciosExentos, ChkInsumosExentos, ChkOtrosExentos}) filaExentos->addWidget(c);
  ChkMiPymeRechazado = casilla(exentos, "ChkMiPymeRechazado", QStringLiteral("R"));
  ChkMiPymeRechazado->setToolTip(QStringLiteral("Comprobante MiPyme Rechazado"));
  ChkMiPymeRechazado->hide();
  filaExentos->addWidget(ChkMiPymeRechazado);
  grilla->addWidget(exentos, fila, 1, 1, 3);

  auto* reparto = new QFrame(FrmEnc);
  reparto->setObjectName(QStringLiteral("FrmReparto"));
  auto* filaReparto = new QHBoxLayout(reparto);
  filaReparto->setContentsMargins(0, 0, 0, 0);
  filaReparto->addWidget(new QLabel(QStringLiteral("Reparto:"), reparto));
  txtReparto = new QLineEdit(reparto);
  txtReparto->setObjectName(QStringLiteral("txtReparto"));
  // The field name and tag are set before the box joins the registry, so whoever looks it up there
  // finds it already bound to IDREPARTO.
  ui::setDataField(txtReparto, QStringLiteral("IDREPARTO"));
  ui::setTag(txtReparto, QStringLiteral("V_MV_REPARTO"));
  registro.add(txtReparto, QStringLiteral("txtReparto"), -1, QLatin1String(ui::kTextBox));
  filaReparto->addWidget(txtReparto);
  ChkReparto = casilla(reparto, "ChkReparto", QStringLiteral("&Incluir en Reparto"));
  ChkReparto->hide();
  filaReparto->addWidget(ChkReparto);
  grilla->addWidget(reparto, fila, 4, 1, 2);

  LblDestinoDefault = new QLabel(QStringLiteral("Destino: "), FrmEnc);
  LblDestinoDefault->setObjectName(QStringLiteral("LblDestinoDefault"));
  grilla->addWidget(LblDestinoDefault, fila, 6, 1, 2);

  // The grids' views (built with the detail tabs) join the form's registry.
  int n = 0;
  // The casts give the braced list a single element type. The order fixes the slots: view 1 goes
  // to index 0 and view 3 to index 2.
  for (QTableView* vista : {static_cast<QTableView*>(VistaMSFlexGrid1), static_cast<QTableView*>(VistaMSFlexGrid2),
                            static_cast<QTableView*>(VistaMSFlexGrid3)}) {
    VistasGrillas[static_cast<size_t>(n++)] = vista;
    // Each view is registered under its own object name, so that name must have been set when the
    // view was built.
    registro.add(vista, vista->objectName());
  }

  // The observations frame below the detail: the remarks boxes move there.
  FrmObserv = new QFrame(FrmDetalle->parentWidget());
  FrmObserv->setObjectName(QStringLiteral("FrmObserv"));
  auto* observ = new QHBoxLayout(FrmObserv);
  observ->setContentsMargins(0, 0, 0, 0);
  for (const char* campo : {"CONCEPTO", "recomendado_por"}) {
    QLineEdit* caja = CampoCabecera(QLatin1String(campo));
    if (!caja) continue;
    // indexOf gives -1 when the box is not placed in the header grid. Then there is no caption to
    // move, and the box is only given its new parent.
    const int i = grilla->indexOf(caja);
    if (i >= 0) {
      int r = 0, c = 0, rs = 0, cs = 0;
      grilla->getItemPosition(i, &r, &c, &rs, &cs);
      // The caption is taken from the cell just left of the box: for a box at row 2, column 3, the
      // widget at row 2, column 2. Its text is copied into a new label before the old one is
      // deleted.
      if (QLayoutItem* titulo = grilla->itemAtPosition(r, c - 1)) {
        observ->addWidget(new QLabel(ui::Text(titulo->widget()), FrmObserv));
        delete titulo->widget();
      }
      // Removing a widget from a layout does not destroy it, so the same box, with its contents
      // and pointers to it, carries on in the new frame.
      grilla->removeWidget(caja);
    }
    caja->setParent(FrmObserv);
    // Stretch 1 gives the spare width to the boxes and leaves the captions at their natural size.
    observ->addWidget(caja, 1);
  }
  // Relies on the central layout already having a second item that is itself a box layout. With
  // FrmDetalle at index 1 of that layout, the frame goes in at index 2, directly below it.
  if (auto* cuerpo = qobject_cast<QBoxLayout*>(centralWidget()->layout()->itemAt(1)->layout()))
    cuerpo->insertWidget(cuerpo->indexOf(FrmDetalle) + 1, FrmObserv);

  TBPedidos = new QToolBar(this);
  TBPedidos->setObjectName(QStringLiteral("TBPedidos"));
  TBPedidos->addAction(accion(TBPedidos, "TomaPedido", QStringLiteral("Tomar Pedido")));
  TBPedidos->addAction(accion(TBPedidos, "Reposicion", QStringLiteral("Pedido de Reposicion")));
  addToolBar(Qt::TopToolBarArea, TBPedidos);

  TbarImp = new QToolBar(this);
  TbarImp->setObjectName(QStringLiteral("TbarImp"));
  // The true argument makes this a toggle that keeps its state between clicks. The user change
  // below is a plain command, so it is created without it.
  TbarImp->addAction(accion(TbarImp, "Imprimir", QStringLiteral("Imprimir Comprobante"), true));
  TbarImp->addAction(accion(TbarImp, "FijarFecha", QStringLiteral("Fijar Fecha de Facturación"), true));
  TbarImp->addAction(accion(TbarImp, "FijarCliente", QStringLiteral("Fijar Cliente"), true));
  QAction* usuario = accion(TbarImp, "CambiarUsuario", QStringLiteral("Cambiar usuario"));
  connect(usuario, &QAction::triggered, this, [this] { CambiaUsuario(); });
  TbarImp->addAction(usuario);
  TbarImp->addAction(accion(TbarImp, "Mensaje", QStringLiteral("Mensaje"), true));
  addToolBar(Qt::TopToolBarArea, TbarImp);

  const char* const kComprobantes[] = {"Comprobante FACTURA", "Comprobante PROFORMA", "Comprobante NOTA DE CREDITO"};
  for (int i = 0; i < 3; ++i) {
    QAction* a = mnuComprobantes->addAction(QLatin1String(kComprobantes[i]));
    a->setObjectName(QStringLiteral("MnuComprobante1_%1").arg(i));
    // The index is captured by value, because the loop variable is gone by the time the entry is
    // clicked. The handler receives 0 for the invoice, 1 for the proforma and 2 for the credit
    // note.
    connect(a, &QAction::triggered, this, [this, i] { MnuComprobante1_Click(i); });
    MnuComprobante1[static_cast<size_t>(i)] = a;
  }
  MnuComprobante6 = mnuComprobantes->addAction(QStringLiteral("Abrir Cajon "));
  MnuComprobante6->setObjectName(QStringLiteral("MnuComprobante6"));
  Mnu_CambiarUsuarios = mnuComprobantes->addAction(QStringLiteral("Cambiar de Usuario"));
  Mnu_CambiarUsuarios->setObjectName(QStringLiteral("Mnu_CambiarUsuarios"));
  // The toolbar button and this menu entry lead to the same CambiaUsuario, so a change there
  // affects both.
  connect(Mnu_CambiarUsuarios, &QAction::triggered, this, [this] { CambiaUsuario(); });

  QMenu* operaciones = menuBar()->addMenu(QStringLiteral("&Operaciones"));
  operaciones->setObjectName(QStringLiteral("mnuOperaciones"));
  // Capturing by reference is fine here because the helper is used only before this method
  // returns.
  const auto entrada = [&](const char* nombre, const char* texto) { return EntradaMenu(operaciones, nombre, texto); };
  MnuPresupuestos = entrada("MnuPresupuestos", "Cargar desde Presupuestos");
  MnuOrdenesdeTrabajo = entrada("MnuOrdenesdeTrabajo", "Cargar desde Orden de Trabajo");
  MnuOperRemitosPendientes = entrada("MnuOperRemitosPendientes", "Cargar desde Remitos");
  MnuOperRemitosPendientesContado = entrada("MnuOperRemitosPendientesContado", "Cargar desde Remitos Contado");
  MnuNotasdePedido = entrada("MnuNotasdePedido", "Cargar desde Notas de Pedido");
  MnuBonos = entrada("MnuBonos", "Bonos pendientes de facturar");
  MnuMutuales = entrada("MnuMutuales", "Mutuales pendientes de facturar");
  MnuProforma = entrada("MnuProforma", "Cargar desde Proforma");
}

// Despite the parameter's name, true opens the detail for editing and false closes it, leaving the
// header ready to choose an account. The steps build on each other: general state first, then
// voucher type, special modes and finally permissions, so later lines overrule earlier ones.
void FrmMvVentas::DetalleOn(bool Off) {
  const QString tc = FNTC();
  const ui::ControlArray txt = ui::WidgetRegistry::of(this).array(QStringLiteral("TXTFIELDS"));
  // A field absent from the header is skipped silently, which lets the lists below name fields
  // without checking each one.
  const auto habilita = [this](const char* campo, bool valor) {
    if (QLineEdit* caja = CampoCabecera(QLatin1String(campo))) caja->setEnabled(valor);
  };

  if (Off) {
    UtilKit1->setEdicion(3, true);
    for (int i : txt.indexes()) {
      QWidget* caja = txt(i);
      // With a locked header only DocumentoTipo stays enabled in this pass.
      caja->setEnabled(ui::DataField(caja).compare(QLatin1String("DocumentoTipo"), Qt::CaseInsensitive) == 0 ||
                       !estado.EncabezadoBloqueado);
    }
    UtilKit1->setEdicion(5, false);
    UtilKit1->setEdicion(2, true);
    UtilKit1->setEdicion(4, false);
    UtilKit1->setPermiteGrabar(true);
    UtilKit1->setEdicion(1, false);
    // Must follow the loop above: these fields are opened even when EncabezadoBloqueado has just
    // disabled them.
    for (const char* campo : {"Fecha", "IdCond_Cpra_Vta", "Nombre", "DOMICILIO", "IDPROVINCIA", "CODIGOPOSTAL", "LOCALIDAD",
                              "TELEFONO", "CONDICIONIVA", "DOCUMENTONUMERO"})
      habilita(campo, true);
  } else {
    for (int i : txt.indexes()) txt(i)->setEnabled(false);
    // In Qt a child of a disabled parent cannot take input, so the header frame has to be enabled
    // for field 0 to be usable. That field is the only one of the array this branch switches back
    // on.
    FrmEnc->setEnabled(true);
    if (QWidget* cuenta = txt(0)) cuenta->setEnabled(true);
    UtilKit1->setEdicion(5, true);
    UtilKit1->setEdicion(4, false);
    UtilKit1->setPermiteGrabar(false);
    UtilKit1->setEdicion(2, false);
    UtilKit1->setEdicion(1, true);
  }

  // In ModoComodato the voucher type combo keeps whatever state it had.
  if (!estado.ModoComodato) CmbTC->setEnabled(true);
  TbrCargaCpte->setEnabled(true);
  TbarImp->setEnabled(true);
  UtilKit1->setInicio(3, false);

  // The AP_ fields are open for types other than FP and FC. A credit note NCFP gets them, for
  // instance, unless ModificacionFacturas closes them again just below.
  const bool aplicados = !es(tc, "FP") && !es(tc, "FC");
  for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) habilita(campo, aplicados);
  if (estado.ModificacionFacturas)
    for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) habilita(campo, false);

  // In TPV mode the toolbar's visibility is left alone here, though its buttons are still adapted
  // below.
  if (!estado.EsModoTrabajoTPV)
    TbrCargaCpte->setVisible(es(tc, "NP") || es(tc, "TKFC") || es(tc, "RM") || es(tc, "FP") || es(tc, "FC"));
  const auto boton = [this](int n, bool visible) {
    if (QAction* b = Boton(TbrCargaCpte, n)) b->setVisible(visible);
  };
  // Buttons 5 and 6 are hidden on each call, so those shown for an earlier voucher type do not
  // linger. Only FC and supplier debits bring any of them back.
  boton(5, false);
  boton(6, false);
  if (es(tc, "RM")) {
    boton(2, false);
    boton(3, false);
  } else if (es(tc, "FC")) {
    QLineEdit* cuenta = CampoCabecera(QStringLiteral("CUENTA"));
    // Button 4 is withheld from an invoice whose account is the one held in CuentaCtroDist.
    if (cuenta && cuenta->text().compare(estado.CuentaCtroDist, Qt::CaseInsensitive) == 0) boton(4, false);
    boton(5, true);
    boton(6, true);
  } else if (es(tc, "NP")) {
    boton(2, false);
    boton(3, false);
    boton(4, false);
  } else {
    boton(3, true);
    boton(4, true);
  }
  // Placed after the voucher type choice because it overrules it: buttons 1 to 4 go, 5 is shown,
  // and the toolbar appears even for a type that would hide it.
  if (estado.DebitosProveedores) {
    TbrCargaCpte->setVisible(true);
    TbrCargaCpte->setEnabled(true);
    boton(5, true);
    for (int n : {4, 3, 2, 1}) boton(n, false);
  }

  FrmDetalle->setEnabled(Off);
  FrmObserv->setEnabled(Off);
  // This clears the disabling done field by field above. While the detail is closed, a box inside
  // the disabled FrmObserv still takes no input.
  habilita("Concepto", true);

  if (es(tc, "NCFP") || es(tc, "FP")) {
    // For proformas and their credit notes the three boxes follow the flag together:
    // RobaIvaProforma off ticks them all, on clears them all. Other types keep what was there.
    const bool exento = !estado.RobaIvaProforma;
    for (QCheckBox* c : {ChkServiciosExentos, ChkInsumosExentos, ChkOtrosExentos}) c->setChecked(exento);
  }

  // An advance invoice is entered only in the third tab (index 2). This comes after the toolbar
  // rules, so it hides the toolbar whatever they decided.
  if (estado.EsFacturaAnticipo) {
    TbrCargaCpte->setVisible(false);
    SSTab1->setTabVisible(0, false);
    SSTab1->setTabVisible(1, false);
    SSTab1->setTabVisible(2, true);
  } else {
    SSTab1->setTabVisible(0, estado.UsaServicios);
    SSTab1->setTabVisible(1, estado.UsaArticulos);
    SSTab1->setTabVisible(2, estado.UsaOtrosConceptos);
  }

  // These settings come last and apply in both states, so they have the final word over fields
  // opened or closed above.
  habilita("PorcRecargo", estado.PermiteRecargos);
  habilita("CLASEPR", data::Session::current().ModificaClasePrecio);
  habilita("IDLISTA", estado.DevolucionProveedores || estado.ModificaListaPrecios);
  habilita("IDCOND_CPRA_VTA", PermiteModificarCondicion(data::gDB().gUsuario));
}

}  // namespace voucher
