// The window's controls outside the detail area, built once with the window: the header's text-box
// array TXTFIELDS (each box known by its DataField, with its Tag, the table its lookups read, its
// maximum length and the label beside it), the controls the voucher-type adaptation works on
// (exemption and distribution boxes, print destination, the order and print toolbars, the
// observations frame, the menus), those the new voucher resets, and the window's own.
#include "voucher/FrmMvVentas.h"

#include "common/BuscaCodigo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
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

struct DefinicionCampo {
  int indice;
  const char* dataField;
  const char* tag;
  int largo;  // 0: any length
  const char* titulo;
};

// In the order the form shows them: customer, the voucher's own number, the applied voucher, the
// commercial terms, the remarks and the two perception codes.
constexpr DefinicionCampo kCampos[] = {
    {0, "CUENTA", "VT_CLIENTES", 15, "Cuenta"},
    {30, "SucursalCuenta", "MA_CUENTASSUC", 1, ""},
    {18, "Nombre", "", 100, "Nombre"},
    {1, "DOMICILIO", "", 100, "Domicilio"},
    {2, "LOCALIDAD", "", 100, "Localidad"},
    {3, "CODIGOPOSTAL", "", 10, "Codigo Postal"},
    {4, "IDPROVINCIA", "TA_ESTADOS", 4, "Provincia"},
    {17, "TELEFONO", "", 50, "Telefono"},
    {16, "CONDICIONIVA", "TA_CONDIVA", 4, "Condicion de IVA"},
    {5, "DOCUMENTOTIPO", "TA_TIPODOCUMENTO", 15, "Tipo de Documento"},
    {6, "DOCUMENTONUMERO", "", 15, "Numero de CUIT/CUIL/DNI"},
    {7, "SUCURSAL", "", 4, "Nro:"},
    {8, "NUMERO", "", 8, "Nro:"},
    {9, "LETRA", "", 1, "Nro:"},
    {11, "AP_SUCURSAL", "AP_COMPROBANTES", 4, "Aplic."},
    {12, "AP_NUMERO", "AP_COMPROBANTES", 8, "Aplic."},
    {13, "AP_LETRA", "AP_COMPROBANTES", 1, "Aplic."},
    {10, "Fecha", "fecha", 10, "Fecha"},
    {14, "IDCOND_CPRA_VTA", "V_TA_Cpra_Vta", 4, "Cond Venta:"},
    {19, "IdMotivoVta", "V_TA_MotivoVta", 4, "Motivo"},
    {21, "IDLISTA", "V_MA_PRECIOSCAB", 4, "Lista"},
    {20, "IdVendedor", "V_TA_VENDEDORES", 4, "Vendedor:"},
    {15, "CLASEPR", "CLASEPR", 0, "Cl.  Precio"},
    {26, "NroComprobanteAsociado", "", 10, "O de Compra"},
    {27, "CodigoImputacion", "IMPUTACION", 15, "Imputación"},
    {24, "PorcRecargo", "", 0, "% Recargo"},
    {22, "Devoluciones", "", 0, "&Devoluciones"},
    {25, "IDDEPOSITO", "V_TA_DEPOSITO", 10, "Deposito"},
    {31, "ADICIONALDMD", "V_MV_OTS", 0, "Adic:"},
    {23, "CONCEPTO", "", 255, "Observaciones"},
    {32, "recomendado_por", "", 50, "Otras"},
    {33, "SOLICITANTE", "", 50, "E-MAIL"},
    {28, "RETIVA_IdRetencion", "v_ta_percepcion", 10, "Codigo Percepcion de IVA"},
    {29, "RETIBR_IdRetencion", "v_ta_percepcion", 10, "Codigo Percepcion I.Btos."},
};

template <typename T>
T* control(QWidget* padre, const char* nombre, const QString& texto = QString()) {
  auto* c = new T(padre);
  c->setObjectName(QLatin1String(nombre));
  c->setText(texto);
  return c;
}

// The title the header grid shows left of a box.
QLabel* tituloDe(QGridLayout* grilla, QWidget* caja) {
  if (!grilla || !caja) return nullptr;
  const int i = grilla->indexOf(caja);
  if (i < 0) return nullptr;
  int r = 0, c = 0, rs = 0, cs = 0;
  grilla->getItemPosition(i, &r, &c, &rs, &cs);
  if (c == 0) return nullptr;
  QLayoutItem* item = grilla->itemAtPosition(r, c - 1);
  return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// The kinds of article search, in the order of the menu of TBarTipoConsulta's first button.
struct TipoConsulta {
  const char* clave;
  const char* texto;
};
constexpr TipoConsulta kTiposConsulta[] = {
    {"NM", "Consulta de Artículos Standard"},
    {"MP", "Selección Multiple de Articulos"},
    {"NA", "Búsqueda con Agrupación (Listas de Precios de Proveedores)"},
    {"NAA", "Búsqueda con Agrupación Maestro de Articulos"},
    {"CT", "Consulta de Articulos con Marca"},
};

QCheckBox* casilla(QWidget* padre, const char* nombre, const QString& texto) {
  auto* c = new QCheckBox(texto, padre);
  c->setObjectName(QLatin1String(nombre));
  return c;
}

QAction* accion(QWidget* padre, const char* nombre, const QString& texto, bool pulsable = false) {
  auto* a = new QAction(texto, padre);
  a->setObjectName(QLatin1String(nombre));
  a->setToolTip(texto);
  a->setCheckable(pulsable);
  return a;
}

// The box layout that holds `w`, searched from `raiz` down.
QBoxLayout* cajaDe(QLayout* raiz, QWidget* w) {
  if (!raiz) return nullptr;
  for (int i = 0; i < raiz->count(); ++i) {
    QLayoutItem* item = raiz->itemAt(i);
    if (item->widget() == w) return qobject_cast<QBoxLayout*>(raiz);
    if (QBoxLayout* hallada = cajaDe(item->layout(), w)) return hallada;
  }
  return nullptr;
}

}  // namespace

void FrmMvVentas::construyeCabecera(QWidget* contenedor, QGridLayout* grilla) {
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  // The code search of the header boxes: the box's text before its validation, then on key up
  // the search over the box (every use of the search box passes its failures over).
  ui::KeyHandlers teclas;
  teclas.KeyDown = [this](QWidget* control, int&, int) { BusquedaCodigo1->TextoKeyDown = ui::Text(control); };
  teclas.KeyUp = [this](QWidget* control, int& KeyCode, int) {
    try {
      ui::CodeSearchPopup& caja = *BusquedaCodigo1;
      caja.CadenaConexion = data::gDB().gConnString;
      caja.Usuario = data::Session::current().UsuarioLogeado;
      caja.TextoBusqueda = ui::Text(control);
      estado.mCampoActivo = control;
      common::BuscaCodigoTabla(caja, *control, KeyCode);
    } catch (const rt::RuntimeError&) {
    }
  };
  auto* eventos = new ui::KeyEvents(std::move(teclas), this);
  int n = 0;
  for (const DefinicionCampo& c : kCampos) {
    auto* caja = registro.add(new QLineEdit(contenedor), QStringLiteral("TXTFIELDS"), c.indice, QLatin1String(ui::kTextBox));
    caja->setObjectName(QStringLiteral("TXTFIELDS"));
    ui::setDataField(caja, QString::fromLatin1(c.dataField));
    ui::setTag(caja, QString::fromLatin1(c.tag));
    ui::setMaxLength(*caja, c.largo);
    eventos->attach(caja);
    const QString titulo = QString::fromUtf8(c.titulo);
    caja->setToolTip(titulo);
    const int fila = 1 + n / 4;
    const int columna = (n % 4) * 2;
    grilla->addWidget(new QLabel(titulo, contenedor), fila, columna);
    grilla->addWidget(caja, fila, columna + 1);
    ++n;
  }
}

void FrmMvVentas::construyeControlesNuevo() {
  if (ChkLote) return;
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  auto* grilla = qobject_cast<QGridLayout*>(FrmEnc->layout());

  // Titles of boxes the header already shows.
  lblDevoluciones = tituloDe(grilla, CampoCabecera(QStringLiteral("Devoluciones")));
  lblOC = tituloDe(grilla, CampoCabecera(QStringLiteral("NroComprobanteAsociado")));
  LblImputacion = tituloDe(grilla, CampoCabecera(QStringLiteral("CodigoImputacion")));
  if (lblDevoluciones) lblDevoluciones->setObjectName(QStringLiteral("lblDevoluciones"));
  if (lblOC) lblOC->setObjectName(QStringLiteral("lblOC"));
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
  cmdRecalComision = control<QPushButton>(fila, "cmdRecalComision", QStringLiteral("Recalcular Comisión"));
  CmdLista = control<QPushButton>(fila, "CmdLista", QStringLiteral("..."));
  CmdLista->setToolTip(QStringLiteral("Listas de precios"));
  lblDescVencimiento = control<QLabel>(fila, "lblDescVencimiento");
  LblUneg = control<QLabel>(fila, "LblUneg");
  LblUneg->setToolTip(QStringLiteral("Unidad de negocio"));
  LblMsj = control<QLabel>(fila, "LblMsj", QStringLiteral("..."));
  TxtCliente = control<QLineEdit>(fila, "TxtCliente", QStringLiteral("..."));
  TxtCliente->setToolTip(QStringLiteral("Observaciones del cliente"));
  ChkLote = control<QCheckBox>(fila, "ChkLote", QStringLiteral("Lote"));
  ChkLote->setChecked(true);
  ChkLote->hide();
  cmdAbrirInfoRep = control<QPushButton>(fila, "cmdAbrirInfoRep", QStringLiteral("Info. Reposición"));
  frmInfoRep = new QFrame(fila);
  frmInfoRep->setObjectName(QStringLiteral("frmInfoRep"));
  for (QWidget* w : std::initializer_list<QWidget*>{LblClasificacion, CmdSaldo, cmdRecalComision, CmdLista,
                                                    lblDescVencimiento, LblUneg, LblMsj, TxtCliente, ChkLote,
                                                    cmdAbrirInfoRep, frmInfoRep})
    caja->addWidget(w);
  caja->addStretch(1);
  if (grilla) grilla->addWidget(fila, grilla->rowCount(), 0, 1, grilla->columnCount());

  // The price-list and price-class titles.
  int indice = 100;
  for (const char* campo : {"IdLista", "NombreClases"}) {
    if (TituloCampo(QLatin1String(campo))) continue;
    auto* t = registro.add(new QLabel(QString(), fila), QStringLiteral("LblTitulo"), indice++, QLatin1String(ui::kLabel));
    t->setObjectName(QStringLiteral("LblTitulo"));
    ui::setDataField(t, QLatin1String(campo));
    caja->insertWidget(caja->indexOf(CmdLista), t);
  }

  // Quick-entry price and the article's description, after the quantity.
  if (QWidget* pagina = TxtAux2->parentWidget()) {
    TxtAux3 = control<QLineEdit>(pagina, "TxtAux3");
    LblDescAux = control<QLabel>(pagina, "LblDescAux");
    QBoxLayout* barra = nullptr;
    if (auto* v = qobject_cast<QBoxLayout*>(pagina->layout()))
      for (int i = 0; i < v->count() && !barra; ++i)
        if (auto* l = qobject_cast<QBoxLayout*>(v->itemAt(i)->layout()); l && l->indexOf(TxtAux2) >= 0) barra = l;
    if (barra) {
      const int despues = barra->indexOf(TxtAux2) + 1;
      barra->insertWidget(despues, TxtAux3, 1);
      barra->insertWidget(despues + 1, LblDescAux, 2);
    }
  }

  // Each tab's caption over its page.
  for (int i = 0; i < static_cast<int>(lblEncabezadoTAB.size()) && i < SSTab1->count(); ++i) {
    QWidget* pagina = SSTab1->widget(i);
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
    a->setData(QLatin1String(t.clave));
  }
  QAction* consulta = TBarTipoConsulta->addAction(QStringLiteral("Tipo de Consulta"));
  consulta->setObjectName(QStringLiteral("TipoConsulta"));
  consulta->setMenu(MnuTipoConsulta);
  addToolBar(Qt::TopToolBarArea, TBarTipoConsulta);

  // Entries of the insertion menu the reset enables again.
  QMenu* insertar = menuBar()->addMenu(QStringLiteral("&Insertar"));
  insertar->setObjectName(QStringLiteral("mnuInsertarArticulos"));
  const auto entrada = [&](const char* nombre, const char* texto) { return EntradaMenu(insertar, nombre, texto); };
  MnuImportar = entrada("MnuImportar", "Importar desde Archivo");
  MnuInsertar = entrada("MnuInsertar", "Insertar Artículos");
  MnuInsertarBorrador = entrada("MnuInsertarBorrador", "Insertar desde Borrador");
  Mnu_LeerBalanza = entrada("Mnu_LeerBalanza", "Leer Balanza");
  MnuUltimosPrecios = entrada("MnuUltimosPrecios", "Últimos Precios");
}

void FrmMvVentas::construyeControlesTipo() {
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  auto* grilla = qobject_cast<QGridLayout*>(FrmEnc->layout());
  const int fila = grilla->rowCount();

  auto* aplicacion = registro.add(new QLabel(QStringLiteral("Aplicacion"), FrmEnc), QStringLiteral("LblTitulo"), 0,
                                  QLatin1String(ui::kLabel));
  aplicacion->setObjectName(QStringLiteral("LblTitulo"));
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
  for (QTableView* vista : {static_cast<QTableView*>(VistaMSFlexGrid1), static_cast<QTableView*>(VistaMSFlexGrid2),
                            static_cast<QTableView*>(VistaMSFlexGrid3)}) {
    VistasGrillas[static_cast<size_t>(n++)] = vista;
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
    const int i = grilla->indexOf(caja);
    if (i >= 0) {
      int r = 0, c = 0, rs = 0, cs = 0;
      grilla->getItemPosition(i, &r, &c, &rs, &cs);
      if (QLayoutItem* titulo = grilla->itemAtPosition(r, c - 1)) {
        observ->addWidget(new QLabel(ui::Text(titulo->widget()), FrmObserv));
        delete titulo->widget();
      }
      grilla->removeWidget(caja);
    }
    caja->setParent(FrmObserv);
    observ->addWidget(caja, 1);
  }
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
  QAction* usuario = accion(TbarImp, "CambiarUsuario", QStringLiteral("Cambiar usuario"));
  connect(usuario, &QAction::triggered, this, [this] { tipos().CambiaUsuario(); });
  TbarImp->addAction(usuario);
  TbarImp->addAction(accion(TbarImp, "Mensaje", QStringLiteral("Mensaje"), true));
  addToolBar(Qt::TopToolBarArea, TbarImp);

  const char* const kComprobantes[] = {"Comprobante FACTURA", "Comprobante PROFORMA", "Comprobante NOTA DE CREDITO"};
  for (int i = 0; i < 3; ++i) {
    QAction* a = mnuComprobantes->addAction(QLatin1String(kComprobantes[i]));
    a->setObjectName(QStringLiteral("MnuComprobante1_%1").arg(i));
    connect(a, &QAction::triggered, this, [this, i] { cabecera().MnuComprobante1_Click(i); });
    MnuComprobante1[static_cast<size_t>(i)] = a;
  }
  MnuComprobante6 = mnuComprobantes->addAction(QStringLiteral("Abrir Cajon "));
  MnuComprobante6->setObjectName(QStringLiteral("MnuComprobante6"));
  Mnu_CambiarUsuarios = mnuComprobantes->addAction(QStringLiteral("Cambiar de Usuario"));
  Mnu_CambiarUsuarios->setObjectName(QStringLiteral("Mnu_CambiarUsuarios"));
  connect(Mnu_CambiarUsuarios, &QAction::triggered, this, [this] { tipos().CambiaUsuario(); });

  QMenu* operaciones = menuBar()->addMenu(QStringLiteral("&Operaciones"));
  operaciones->setObjectName(QStringLiteral("mnuOperaciones"));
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

void FrmMvVentas::construyeVentana() {
  // The weighing button and the total's caption go in the row of the bar-code box and the total.
  CMdPesar = new QPushButton(QStringLiteral("Pesar F11"), ChkCodigoBarra->parentWidget());
  CMdPesar->setObjectName(QStringLiteral("CMdPesar"));
  CMdPesar->hide();
  Label2 = new QLabel(QStringLiteral("Total"), LblTotal->parentWidget());
  Label2->setObjectName(QStringLiteral("Label2"));
  if (QBoxLayout* fila = cajaDe(FrmDetalle->layout(), ChkCodigoBarra)) {
    fila->insertWidget(fila->indexOf(ChkCodigoBarra) + 1, CMdPesar);
    const int total = fila->indexOf(LblTotal);
    if (total >= 0) fila->insertWidget(total, Label2);
  }

  mnuGrabarAnchocol = mnuComprobantes->addAction(QStringLiteral("Grabar configuracion Ancho Columnas actual"));
  mnuGrabarAnchocol->setObjectName(QStringLiteral("mnuGrabarAnchocol"));
  connect(mnuGrabarAnchocol, &QAction::triggered, this, [this] { reinicio().mnuGrabarAnchocol_Click(); });

  ui::KeyHandlers teclas;
  teclas.KeyDown = [this](QWidget*, int& KeyCode, int Shift) { reinicio().List3_KeyDown(KeyCode, Shift); };
  (new ui::KeyEvents(std::move(teclas), this))->attach(List3);

  setMinimumSize(rt::twipsToPixels(QSize(kAnchoMinimoVentana, kAltoMinimoVentana)));
}

}  // namespace voucher
