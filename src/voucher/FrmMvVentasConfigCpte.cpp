// The controls a new voucher resets that the rest of the form does not build, the settings rows
// read for each voucher, and the least form of the services the reset calls in other
// subsystems (virtual: tests fake them, the subsystems replace them).
#include "voucher/FrmMvVentas.h"

#include "data/CargaParametros.h"
#include "data/Session.h"
#include "lookup/Depositos.h"
#include "lookup/Monedas.h"
#include "platform/helper/ClsSistema.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/ConfiguracionInicio.h"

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
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace voucher {

namespace {

// T needs a constructor taking a parent and a setText, as QLabel, QLineEdit, QPushButton and
// QCheckBox have; a QFrame has no setText, so frmInfoRep is built by hand below. The parent owns
// the control.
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
  // indexOf sees only the grid's own items, so a box inside a nested row layout gives -1, and
  // getItemPosition must not be asked about that.
  if (i < 0) return nullptr;
  int r = 0, c = 0, rs = 0, cs = 0;
  grilla->getItemPosition(i, &r, &c, &rs, &cs);
  // A box in the first column has no cell to its left. Otherwise the neighbour is taken: a box at
  // row 2, column 3 gives the label at row 2, column 2, or null when that cell is empty or holds
  // something other than a label.
  if (c == 0) return nullptr;
  QLayoutItem* item = grilla->itemAtPosition(r, c - 1);
  return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// The kinds of article search, in the order of the menu of TBarTipoConsulta's first button.
struct TipoConsulta {
  const char* clave;
  const char* texto;
};
// The order counts: construyeCargaRapida passes a chosen entry's place plus one to its handler, so
// NM arrives as 1 and CT as 5. Inserting or moving a row changes the numbers the handler receives.
constexpr TipoConsulta kTiposConsulta[] = {
    {"NM", "Consulta de Artículos Standard"},
    {"MP", "Selección Multiple de Articulos"},
    {"NA", "Búsqueda con Agrupación (Listas de Precios de Proveedores)"},
    {"NAA", "Búsqueda con Agrupación Maestro de Articulos"},
    {"CT", "Consulta de Articulos con Marca"},
};

}  // namespace

void FrmMvVentas::construyeControlesNuevo() {
  // ChkLote doubles as the mark that the controls exist: it is set further down, so a second call
  // returns here instead of adding the row, the toolbar and the menu again. The first call must
  // come before construyeCargaRapida, which uses TxtAux3, LblDescAux and MnuTipoConsulta made
  // here.
  if (ChkLote) return;
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  auto* grilla = qobject_cast<QGridLayout*>(FrmEnc->layout());

  // Titles of boxes the header already shows.
  lblDevoluciones = tituloDe(grilla, CampoCabecera(QStringLiteral("Devoluciones")));
  lblOC = tituloDe(grilla, CampoCabecera(QStringLiteral("NroComprobanteAsociado")));
  // Either title may be null when the grid has no label beside the box, hence the checks.
  if (lblDevoluciones) lblDevoluciones->setObjectName(QStringLiteral("lblDevoluciones"));
  if (lblOC) lblOC->setObjectName(QStringLiteral("lblOC"));
  // The empty name matches a label of any name; the search stops at the frame's direct children,
  // so a label nested deeper is not taken.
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
  // Ticked although hidden: code that reads the box finds it set, and the operator cannot change
  // it while it stays out of sight.
  ChkLote->setChecked(true);
  ChkLote->hide();
  cmdAbrirInfoRep = control<QPushButton>(fila, "cmdAbrirInfoRep", QStringLiteral("Info. Reposición"));
  frmInfoRep = new QFrame(fila);
  frmInfoRep->setObjectName(QStringLiteral("frmInfoRep"));
  // The list's order is the order on screen, from left to right; the stretch after it takes the
  // spare width and keeps the controls together.
  for (QWidget* w : std::initializer_list<QWidget*>{LblClasificacion, CmdSaldo, cmdRecalComision, CmdLista,
                                                    lblDescVencimiento, LblUneg, LblMsj, TxtCliente, ChkLote,
                                                    cmdAbrirInfoRep, frmInfoRep})
    caja->addWidget(w);
  caja->addStretch(1);
  // rowCount() is the first row past the existing ones, so nothing already in the header is
  // covered, and the frame spans the full width.
  if (grilla) grilla->addWidget(fila, grilla->rowCount(), 0, 1, grilla->columnCount());

  // The price-list and price-class titles.
  int indice = 100;
  for (const char* campo : {"IdLista", "NombreClases"}) {
    // A title that already exists is kept. The index advances only for those created: if IdLista
    // has one, NombreClases gets 100, otherwise 101.
    if (TituloCampo(QLatin1String(campo))) continue;
    auto* t = registro.add(new QLabel(QString(), fila), QStringLiteral("LblTitulo"), indice++, QLatin1String(ui::kLabel));
    t->setObjectName(QStringLiteral("LblTitulo"));
    ui::setDataField(t, QLatin1String(campo));
    // The place of CmdLista is looked up on each pass, so the second title lands after the first
    // and both stand before the button.
    caja->insertWidget(caja->indexOf(CmdLista), t);
  }

  // Quick-entry price and the article's description, after the quantity.
  if (QWidget* pagina = TxtAux2->parentWidget()) {
    TxtAux3 = control<QLineEdit>(pagina, "TxtAux3");
    LblDescAux = control<QLabel>(pagina, "LblDescAux");
    // The bar is the row directly inside the page's layout that holds TxtAux2. If none is found,
    // the two controls still exist as children of the page, but no layout places them.
    QBoxLayout* barra = nullptr;
    if (auto* v = qobject_cast<QBoxLayout*>(pagina->layout()))
      for (int i = 0; i < v->count() && !barra; ++i)
        if (auto* l = qobject_cast<QBoxLayout*>(v->itemAt(i)->layout()); l && l->indexOf(TxtAux2) >= 0) barra = l;
    if (barra) {
      // With TxtAux2 at place 3, the price goes to 4 and the description to 5, the description
      // with twice the price's stretch.
      const int despues = barra->indexOf(TxtAux2) + 1;
      barra->insertWidget(despues, TxtAux3, 1);
      barra->insertWidget(despues + 1, LblDescAux, 2);
    }
  }

  // Each tab's caption over its page.
  for (int i = 0; i < static_cast<int>(lblEncabezadoTAB.size()) && i < SSTab1->count(); ++i) {
    // The loop ends at the shorter of the label array and the tabs, so i is valid for both and
    // also serves as the label's index in the registry.
    QWidget* pagina = SSTab1->widget(i);
    auto* l = registro.add(new QLabel(pagina), QStringLiteral("lblEncabezadoTAB"), i, QLatin1String(ui::kLabel));
    l->setObjectName(QStringLiteral("lblEncabezadoTAB"));
    // Place 0 puts the caption above whatever the page already holds.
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
  // setMenu does not take ownership; the menu lives as long as the toolbar, its parent.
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

void FrmMvVentas::LeeConfigCpte(int desde, int hasta) {
  DestinoConfig d{estado, ControlesConfig, modulo()};
  LeeFilasConfigCpte(desde, hasta, d);
}

void FrmMvVentas::InicializaDatosImagen() {}  // the article data panel lands with its subsystem

bool FrmMvVentas::fnEsModoTrabajoTPV() {
  // The qualification is needed: inside the class the bare name finds this member, which takes no
  // arguments, and hides the namespace's function.
  return voucher::fnEsModoTrabajoTPV(estado, helper::sistema().NombreEquipo());
}

QString FrmMvVentas::ObtieneDepositoDefault(const QString& Usuario, bool DepositoDiferencias) {
  // Both locals serve only the lookup's parameter list and are dropped on return, so the caller
  // gets the deposit alone.
  QString motivo;
  bool bloquea = false;
  return lookup::ObtieneDepositoDefault(Usuario, DepositoDiferencias, motivo, bloquea);
}

// Entry 0 gives currency "1", entry 1 gives "2", so the combo's order must match the currency
// codes. With nothing selected (-1) the currency already in estado stays.
void FrmMvVentas::CargaMonedaCotizacion() {
  // The voucher's currency is the selected entry's position plus one, at the header's date.
  if (CmbMoneda->currentIndex() >= 0) estado.MonedaCpte = QString::number(CmbMoneda->currentIndex() + 1);
  // The lookup gets a copy, so estado.MonedaCpte keeps its value whatever becomes of the argument.
  // The date stays empty if the header has no such box.
  QString moneda = estado.MonedaCpte;
  QString fecha;
  if (QLineEdit* caja = CampoCabecera(QStringLiteral("FECHA"))) fecha = caja->text();
  estado.CotizacionCpte = lookup::ObtieneCotizacion(moneda, fecha);
  CmbMoneda->setToolTip(QStringLiteral("Imprime equivalencia en la moneda seleccionada, Cotización: ") +
                        estado.CotizacionCpte.toPlainString());
}

void FrmMvVentas::CierraControladorFiscal() {}  // no fiscal printer until its driver lands

void FrmMvVentas::DatosEmpresaPantalla() {
  // Both texts are read before either label is touched, so a failed read leaves the labels as they
  // were and the window carries on.
  try {
    const TextosEmpresa t = LeeTextosEmpresa();
    LblEmpresa[0]->setText(t.nombre);
    LblEmpresa[1]->setText(t.domicilio);
  } catch (const rt::RuntimeError&) {
  }
}

// Without the data:: prefix this would call itself without end.
bool FrmMvVentas::EsAgentePercepcion() { return data::EsAgentePercepcion(); }

}  // namespace voucher
