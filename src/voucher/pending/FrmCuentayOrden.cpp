// The consignment settlement's filter dialog and its lookups.
#include "voucher/pending/FrmCuentayOrden.h"

#include "lookup/Lib_ClsCons3.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"

#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace voucher {

namespace {

// Builds the filter dialog from a table of boxes, where the tag stored on each box decides which
// lookup Consultar runs for it. Focus events caught by eventFilter keep actual_ on the box in use,
// and both Consultar and siguiente work from that pointer. The same filter hands the action keys
// pressed in a box to keyPressEvent, so they act alike in a box and on the dialog. Aceptar copies
// the boxes into the public members and then checks the dates, while Salir empties the date
// members before it rejects.
struct Definicion {
  const char* titulo;
  const char* tag;
  const char* campo;
  int largo;
  int fila, columna;
};
// In the index order of the boxes; placed two dates side by side, then one per row.
constexpr Definicion kCajas[] = {{"Fecha Desde:", "FECHA", "FDESDE", 10, 0, 0},     {"Hasta:", "FECHA", "FHASTA", 10, 0, 2},
                                 {"Rubros:", "TA_RUBROS", "RUBROS", 0, 1, 0},        {"Proveedor:", "vt_proveedores", "PROVEEDOR", 0, 3, 0},
                                 {"U.Negocio:", "V_TA_UNIDADNEGOCIO", "UNEGOCIO", 0, 4, 0}, {"Familia:", "V_TA_FAMILIAS", "FAMILIA", 0, 2, 0}};

// The day must exist in the calendar: "31/02/2024" fails, and so does an empty text.
bool esFecha(const QString& t) { return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid(); }

// Each value is trimmed before joining: " 3 " and "7" with "," give "3,7". An empty list gives an
// empty text.
QString unidos(const QStringList& valores, const QString& separador) {
  QStringList r;
  for (const QString& v : valores) r << v.trimmed();
  return r.join(separador);
}

}  // namespace

FrmCuentayOrden::FrmCuentayOrden(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCuentayOrden"));
  setWindowTitle(QStringLiteral("Filtros de Carga"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* raiz = new QVBoxLayout(this);
  auto* botones = new QHBoxLayout;
  cmdAceptar = new QPushButton(QStringLiteral("[F2] Aceptar"), this);
  cmdConsultar = new QPushButton(QStringLiteral("[F5] Consultar"), this);
  cmdSalir = new QPushButton(QStringLiteral("[Esc] Salir"), this);
  for (QPushButton* b : {cmdAceptar, cmdConsultar, cmdSalir}) {
    b->setMinimumHeight(rt::twipsToPixels(600.0));
    // With auto-default off, Enter does not click a button and stays free to move to the next box.
    b->setAutoDefault(false);
    // A click on a button leaves the focus, and so the cyan highlight, in the box the user was in.
    b->setFocusPolicy(Qt::NoFocus);
    botones->addWidget(b);
  }
  cmdAceptar->setObjectName(QStringLiteral("cmdAceptar"));
  cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
  cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
  raiz->addLayout(botones);
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::StyledPanel);
  auto* marco = new QVBoxLayout(Frame1);
  marco->addWidget(new QLabel(QStringLiteral("Filtros de Selección"), Frame1));
  auto* grilla = new QGridLayout;
  marco->addLayout(grilla);
  raiz->addWidget(Frame1);
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  // Text1 and kCajas share the index, so a box added to one must be added to the other at the same
  // position.
  for (int i = 0; i < int(Text1.size()); ++i) {
    const Definicion& d = kCajas[i];
    auto* caja = new QLineEdit(Frame1);
    caja->setObjectName(QStringLiteral("Text1_%1").arg(i));
    // A length of 0 in the table leaves the line edit's own limit in place.
    if (d.largo > 0) caja->setMaxLength(d.largo);
    ui::setDataField(caja, QLatin1String(d.campo));
    ui::setTag(caja, QLatin1String(d.tag));
    registro.add(caja, QStringLiteral("Text1"), i);
    caja->installEventFilter(this);
    grilla->addWidget(new QLabel(QLatin1String(d.titulo), Frame1), d.fila, d.columna);
    // The dates share row 0 and span one column each; a box alone on its row spans columns 1 to 3,
    // which lines it up with the end of the second date.
    grilla->addWidget(caja, d.fila, d.columna + 1, 1, d.columna == 0 && d.fila > 0 ? 3 : 1);
    Text1[size_t(i)] = caja;
  }
  // Consultar and siguiente need a current box even before the first focus event arrives.
  actual_ = Text1[0];
  connect(cmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { Consultar(); });
  connect(cmdSalir, &QPushButton::clicked, this, [this] { Salir(); });
}

// Gives nullptr for a name no box has. Aceptar uses the result directly, so the names it asks for
// must stay those of kCajas.
QLineEdit* FrmCuentayOrden::Caja(const char* DataField) const {
  for (QLineEdit* c : Text1)
    if (ui::DataField(c).compare(QLatin1String(DataField), Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

void FrmCuentayOrden::Aceptar() {
  FDesde = Caja("FDESDE")->text();
  FHasta = Caja("FHASTA")->text();
  Rubros = Caja("RUBROS")->text();
  Proveedor = Caja("PROVEEDOR")->text();
  UNegocio = Caja("UNEGOCIO")->text();
  // Consultar joins the families with ", ", so "A, B" is kept here as "A,B", the form the other
  // lists already have.
  Familia = Caja("FAMILIA")->text().remove(QLatin1Char(' '));
  if (esFecha(FDesde) && esFecha(FHasta)) {
    accept();
    return;
  }
  ui::MsgBox(QStringLiteral("Debe ingresar un formato de fecha válido!!!"), ui::vbInformation, QStringLiteral("Aviso al Usuario"));
}

// Only the members are emptied, so a caller that reads the dates finds none after leaving; the
// boxes keep their texts.
void FrmCuentayOrden::Salir() {
  FDesde.clear();
  FHasta.clear();
  reject();
}

void FrmCuentayOrden::Consultar() {
  // Held locally so that the result returns to the box the lookup started from, even if focus
  // events change actual_ meanwhile.
  QLineEdit* caja = actual_;
  const QString tag = ui::Tag(caja);
  const auto es = [&](const char* t) { return tag.compare(QLatin1String(t), Qt::CaseInsensitive) == 0; };
  lookup::Lib_ClsCons3& c = lookup::gConsulta();
  QString campo, where;
  // A failing lookup leaves the box as it was; the dialog goes on.
  rt::pasaPorAlto<std::exception>([&] {
    // Tags are compared without regard to case, since the table writes some in capitals and some
    // in small letters.
    if (es("v_ta_familias")) {
      c.Checks = true;
      c.CampoDevuelto = QStringLiteral("IDFAMILIA");
      std::optional<QStringList> devueltos = QStringList();
      c.ConsultaSearch(QStringLiteral("SELECT IDFAMILIA, DESCRIPCION FROM V_TA_FAMILIAS ORDER BY IDFAMILIA "), &devueltos, QString(),
                       campo, where, QString(), true, caja->text());
      // Without a value the box keeps its text; a list that is present but empty clears it.
      if (c.Valores.has_value()) caja->setText(unidos(*c.Valores, QStringLiteral(", ")));
    } else if (es("FECHA")) {
      QString fecha = caja->text();
      helper::utiles().PideFecha(fecha);
      caja->setText(fecha);
    } else if (es("VT_PROVEEDORES")) {
      c.CampoDevuelto = QStringLiteral("codigo");
      c.ConsultaSearch(QStringLiteral("VT_PROVEEDORES"), nullptr, QString(), campo, where);
      caja->setText(rt::toText(c.ValorDevuelto).trimmed());
    } else if (es("V_TA_UNIDADNEGOCIO") || es("TA_RUBROS")) {
      c.Checks = true;
      // Two boxes share this branch: the rubros tag reads the view V_TA_RUBROS by IDRUBRO, the
      // other its own view by CODIGO.
      c.CampoDevuelto = es("TA_RUBROS") ? QStringLiteral("IDRUBRO") : QStringLiteral("CODIGO");
      c.ConsultaSearch(es("TA_RUBROS") ? QStringLiteral("V_TA_RUBROS") : QStringLiteral("V_TA_UNIDADNEGOCIO"), nullptr, QString(), campo,
                       where);
      if (c.Valores.has_value()) caja->setText(unidos(*c.Valores, QStringLiteral(",")));
    }
  });
  // Stands outside the guarded block, so the focus moves on whether the lookup gave values, gave
  // none or failed.
  siguiente();
}

// Follows the index order, not the rows on screen: U.Negocio (4) goes to Familia (5), placed
// higher up, and from there (5 + 1) % 6 = 0 returns to the first date.
void FrmCuentayOrden::siguiente() {
  for (size_t i = 0; i < Text1.size(); ++i)
    if (Text1[i] == actual_) {
      Text1[(i + 1) % Text1.size()]->setFocus();
      // Uses the index again because setFocus may already have changed actual_ through
      // eventFilter; the assignment covers the case where no focus event comes.
      actual_ = Text1[(i + 1) % Text1.size()];
      return;
    }
}

void FrmCuentayOrden::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_F2: Aceptar(); return;
    case Qt::Key_F5: Consultar(); return;
    case Qt::Key_Escape: Salir(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: siguiente(); return;
    default: QDialog::keyPressEvent(e);
  }
}

bool FrmCuentayOrden::eventFilter(QObject* o, QEvent* e) {
  auto* caja = qobject_cast<QLineEdit*>(o);
  if (caja && e->type() == QEvent::FocusIn) {
    actual_ = caja;
    caja->setStyleSheet(QStringLiteral("background-color: cyan"));
    caja->selectAll();
  } else if (caja && e->type() == QEvent::FocusOut) {
    caja->setStyleSheet(QStringLiteral("background-color: white"));
  } else if (caja && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F5 || k->key() == Qt::Key_Escape || k->key() == Qt::Key_Return ||
        k->key() == Qt::Key_Enter) {
      // The key ends here. If it went on and the line edit left it unhandled, Qt would offer it to
      // the dialog and the action would run twice.
      keyPressEvent(k);
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace voucher
