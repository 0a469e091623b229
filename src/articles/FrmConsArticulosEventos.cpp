// The handlers of the result list, the two trees and the search and filter boxes: which search
// each one starts, how a category key is split, the list's sorting, and the keys that move the
// operator between the list, the quick search and the filter boxes.
#include "articles/FrmConsArticulos.h"

#include "articles/ModExportarExcel.h"
#include "common/Dll_Texto.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace articles {

namespace {

// Text between the first "|" and the next one; the rest cut at that next "|".
QString parte(QString& resto) {
  const qsizetype a = resto.indexOf(QLatin1Char('|'));
  if (a < 0) return QString();
  const qsizetype b = resto.indexOf(QLatin1Char('|'), a + 1);
  if (b < 0) return QString();
  const QString p = resto.mid(a + 1, b - a - 1);
  resto = resto.mid(b);
  return p;
}

void colores(QWidget* w, bool foco) {
  const data::Session& s = data::Session::current();
  QPalette p = w->palette();
  p.setColor(QPalette::Base, foco ? rt::colorFromBgr(s.ColorFondoFoco) : QColor(Qt::white));
  p.setColor(QPalette::Text, foco ? rt::colorFromBgr(s.ColorTextoFoco) : QColor(Qt::black));
  w->setPalette(p);
}

}  // namespace

void FrmConsArticulos::ExtraeRubroTipoProveedor(const QString& Clave, QString& Rubro, QString& Tipo, QString& Familia,
                                                QString& Proveedor) {
  Rubro.clear();
  Tipo.clear();
  Familia.clear();
  Proveedor.clear();
  common::StepRunner paso(QStringLiteral("ExtraeRubroTipoProveedor"));
  paso.ejecuta([&] {
    paso([&] {
      QString resto = Clave.mid(1);
      for (QString* p : {&Rubro, &Tipo, &Proveedor}) {
        if (resto.trimmed().isEmpty()) break;
        *p = parte(resto);
      }
    });
  });
}

void FrmConsArticulos::conectaEventos() {
  connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { TreeView1_NodeClick(n); });
  connect(TreeView2, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n) { TreeView2_NodeClick(n); });
  connect(TreeView1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* n) { TreeView1_Collapse(n); });
  connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int) { Encolumnar(5); });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int c) { ListView1_ColumnClick(c); });
  connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ListView1_ItemClick(); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ListView1_DblClick(); });
  connect(CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
  connect(CmdFichaStock, &QPushButton::clicked, this, [this] { AbreProgramaArticulo(true); });
  connect(CmdMaestroart, &QPushButton::clicked, this, [this] { AbreProgramaArticulo(false); });
  connect(cmdDescargar, &QPushButton::clicked, this, [this] { cmdDescargar_Click(); });
  connect(cmdAsignarImagenes, &QPushButton::clicked, this, [this] { cmdAsignarImagenes_Click(); });
  connect(cmdCatAgregar, &QPushButton::clicked, this, [this] { cmdCatAgregar_Click(); });
  connect(cmdCatQuitar, &QPushButton::clicked, this, [this] { cmdCatQuitar_Click(); });
  connect(cmdCatAdd, &QPushButton::clicked, this, [this] { cmdCatAdd_Click(); });
  connect(chkImagenes, &QCheckBox::clicked, this, [this] { Form_Resize(); });
  connect(CmdExpExcel, &QPushButton::clicked, this, [this] { ExportarListViewExcel(*ListView1, true, false, -1, -1, -1); });
  for (QRadioButton* o : OptSearch)
    connect(o, &QRadioButton::clicked, this, [this] { rt::pasaPorAlto<rt::TodaFalla>([&] { ListView1->setFocus(); }); });
}

// Focus, keys and Enter of the search boxes, the filter boxes and the list; true when taken.
bool FrmConsArticulos::eventoControl(QObject* watched, QEvent* event) {
  const QEvent::Type tipo = event->type();
  auto* caja = qobject_cast<QLineEdit*>(watched);
  const bool esCampo = caja && txtFields.contains(caja);
  if (tipo == QEvent::FocusIn) {
    if (esCampo) {
      CmdConsultar->setEnabled(!ui::Tag(caja).isEmpty());
      TxtActivo = caja;
      colores(caja, true);
    } else if (caja == TxtBarCode || caja == TxtBusqueda) {
      colores(caja, true);
      const QString t = caja->text().trimmed();
      caja->setSelection(0, static_cast<int>(t.size()));
    }
    return false;
  }
  if (tipo == QEvent::FocusOut) {
    // Another window coming to the front (the wait window of a query) is no leaving of the box.
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason) return false;
    if (esCampo) {
      colores(caja, false);
      const int i = ui::Index(caja);
      if (i == 3 || i == 7 || i == 8) cargarArticulos(QString(), QString(), QString(), QString(), QString(), true, true);
    } else if (caja == TxtBarCode || caja == TxtBusqueda) {
      colores(caja, false);
    }
    return false;
  }
  if (tipo != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(event);
  const int tecla = ui::keyCodeOf(*k);
  const int shift = ui::shiftOf(k->modifiers());
  if (esCampo) return txtFields_KeyDown(*caja, tecla, shift);
  if (caja == TxtBarCode && tecla == ui::vbKeyReturn) {
    TxtBarCode_KeyPress();
    return true;
  }
  if (caja == TxtBusqueda && tecla == ui::vbKeyReturn) {
    CmdAceptarBusqueda_Click();
    return true;
  }
  if (watched == ListView1) return ListView1_KeyDown(tecla, shift);
  return false;
}

bool FrmConsArticulos::txtFields_KeyDown(QLineEdit& Caja, int KeyCode, int Shift) {
  Q_UNUSED(Shift);
  common::Dll_Texto& texto = common::gTexto();
  if (!texto.ClsValidar(KeyCode)) return false;
  CampoValida(Caja);
  ui::setCausesValidation(&Caja, true);
  if (!lHayError) texto.ClsKeyDown(KeyCode);
  return true;
}

void FrmConsArticulos::TxtBarCode_KeyPress() {
  const QString t = TxtBarCode->text().trimmed();
  if (t.isEmpty()) return;
  cargarArticulos(QString(), QString(), QString(), QString(),
                  QStringLiteral("   codigobarra = ") + db::textLiteral(helper::utiles().AjustaCodigo(t, 25)), true, false);
}

bool FrmConsArticulos::ListView1_KeyDown(int KeyCode, int Shift) {
  if (KeyCode == ui::vbKeyReturn) {
    rt::pasaPorAlto<rt::TodaFalla>([&] { MuestraCantidad(false); });
    return true;
  }
  if (Shift != 0 || common::gTexto().ClsValidar(KeyCode)) return false;
  if (!((KeyCode >= 65 && KeyCode <= 90) || (KeyCode >= 49 && KeyCode <= 57))) return false;
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    TxtBusqueda->setText(QString(QChar(KeyCode)));
    TxtBusqueda->setFocus();
    TxtBusqueda->setCursorPosition(1);
  });
  return true;
}

void FrmConsArticulos::ListView1_ColumnClick(int Columna) {
  mOrdenDescendente = !mOrdenDescendente;
  ListView1->setSortingEnabled(false);
  ListView1->sortItems(Columna, mOrdenDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
  ListView1->header()->setSortIndicatorShown(true);
  ListView1->header()->setSortIndicator(Columna, mOrdenDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QString FrmConsArticulos::codigoElegido() const {
  QTreeWidgetItem* i = ListView1->currentItem();
  return i ? i->text(0) : QString();
}

void FrmConsArticulos::ListView1_Click() {
  rt::pasaPorAlto<rt::TodaFalla>([&] { MuestraDatosArticulo(codigoElegido()); });
}

void FrmConsArticulos::ListView1_ItemClick() {
  QTreeWidgetItem* i = ListView1->currentItem();
  if (!i) return;
  MuestraDatosArticulo(i->text(0));
  CargaArticulosSimilares(i->text(0));
  LblSimilares->setText(QStringLiteral("Articulos Similares a ") + i->text(0) + QStringLiteral(" | ") + i->text(1));
}

void FrmConsArticulos::ListView1_DblClick() {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    MuestraDatosArticulo(codigoElegido());
    MuestraCantidad(false);
  });
}

void FrmConsArticulos::TreeView1_NodeClick(QTreeWidgetItem* Node) {
  if (!Node) return;
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    QString r, t, f, p;
    ExtraeRubroTipoProveedor(clave(Node), r, t, f, p);
    QString w;
    bool busqueda = false, repetir = false;
    cargarArticulos(r, t, f, p, w, busqueda, repetir);
    TreeView1->scrollToItem(Node);
    ListView1->setFocus();
  });
}

void FrmConsArticulos::TreeView2_NodeClick(QTreeWidgetItem* Node) {
  if (!Node) return;
  cargarArticulos(QString(), QString(), clave(Node).mid(1), QString(), QString(), false, false);
  TreeView2->scrollToItem(Node);
}

void FrmConsArticulos::TreeView1_Collapse(QTreeWidgetItem* Node) {
  if (Node && clave(Node).compare(QLatin1String("D|"), Qt::CaseInsensitive) == 0) Node->setExpanded(true);
}

}  // namespace articles
