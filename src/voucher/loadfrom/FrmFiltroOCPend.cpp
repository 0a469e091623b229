/*
 * Asks for a voucher number in parts and turns them into an SQL condition on fixed positions of
 * IDCOMPROBANTE. The window title decides the mode: with the applied-voucher caption the type box
 * is shown, otherwise it is hidden. Flags and caption must therefore be set before the window is
 * shown, when showEvent runs the one-time load and then the activation. Enter in a box pads it and
 * moves on; OK validates, pads again and builds Whr, while cancelling empties it.
 */
#include "voucher/loadfrom/FrmFiltroOCPend.h"

#include "data/FormSetup.h"
#include "platform/db/Literals.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace voucher {

namespace {

// Compared whole with the window title in Form_Activate, so a caller that wants the type box must
// set exactly this text.
const char kCaptionAplicado[] = "INGRESE EL NUMERO DE COMPROBANTE APLICADO";
const char kCrLf[] = "\r\n";

// The bound field name and the most characters its box accepts. The first three lengths, 4 + 8 +
// 1, make up the 13 characters that cmdOK_Click compares.
struct Caja {
  const char* campo;
  int largo;
};
// By position in the array: the save reads them so.
constexpr Caja kCajas[] = {{"SUCURSAL", 4}, {"NUMERO", 8}, {"LETRA", 1}, {"TC", 4}};

}  // namespace

FrmFiltroOCPend::FrmFiltroOCPend(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFiltroOCPend"));
  setWindowTitle(QStringLiteral("Filtro de OCs Pendientes"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  for (int i = 0; i < 4; ++i) {
    auto* c = new QLineEdit(this);
    c->setObjectName(QStringLiteral("TxtFields_%1").arg(i));
    c->setMaxLength(kCajas[i].largo);
    // caja finds a box by this field name, so it must be set before anything asks for one.
    ui::setDataField(c, QLatin1String(kCajas[i].campo));
    c->installEventFilter(this);
    TXTFIELDS[i] = c;
  }
  const char* const titulos[] = {"Tipo de  Comprobante:", "( FC / ND / TK / TKFC )", "", "", "Numero Comprobante:"};
  for (int i = 0; i < 5; ++i) {
    lblTitulo[i] = new QLabel(QString::fromUtf8(titulos[i]), this);
    lblTitulo[i]->setObjectName(QStringLiteral("lblTitulo_%1").arg(i));
  }
  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setAutoDefault(false);
  cmdCancel = new QPushButton(QStringLiteral("X"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setAutoDefault(false);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  // The type on the first line; point of sale, number and letter side by side on the second,
  // the buttons to their right.
  auto* g = new QGridLayout(this);
  g->addWidget(lblTitulo[0], 0, 0);
  g->addWidget(TXTFIELDS[3], 0, 1);
  g->addWidget(lblTitulo[1], 0, 2, 1, 3);
  g->addWidget(lblTitulo[4], 1, 0);
  g->addWidget(TXTFIELDS[0], 1, 1);
  g->addWidget(TXTFIELDS[1], 1, 2);
  g->addWidget(TXTFIELDS[2], 1, 3);
  g->addWidget(cmdOK, 1, 4);
  g->addWidget(cmdCancel, 1, 5);
  // Labels 2 and 3 have no text and no place in the grid; they exist only to keep the array
  // positions.
  lblTitulo[2]->hide();
  lblTitulo[3]->hide();
  // The type comes first although it is the last box in the array. This order also drives Enter,
  // which moves the focus with focusNextChild.
  setTabOrder(TXTFIELDS[3], TXTFIELDS[0]);
  setTabOrder(TXTFIELDS[0], TXTFIELDS[1]);
  setTabOrder(TXTFIELDS[1], TXTFIELDS[2]);
  setTabOrder(TXTFIELDS[2], cmdOK);
  setTabOrder(cmdOK, cmdCancel);
  rt::pasaPorAlto<rt::TodaFalla>([&] { data::ConfiguraFormulario(*this); });
}

// Finds a box by its bound field, ignoring case, and gives null for an unknown name. Callers use
// the result unchecked, so the names they pass must stay in step with kCajas.
QLineEdit* FrmFiltroOCPend::caja(const char* campo) const {
  for (QLineEdit* c : TXTFIELDS)
    if (ui::DataField(c).compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

// With 4 digits " 12 " becomes "0012", while "12345" is not cut. Empty, negative or non-numeric
// text comes back untouched, so an empty box stays empty and does not turn into zeros.
QString FrmFiltroOCPend::RellenaCeros(const QString& texto, int digitos) {
  bool ok = false;
  const qlonglong n = texto.trimmed().toLongLong(&ok);
  if (!ok || n < 0) return texto;
  return QString::number(n).rightJustified(digitos, QLatin1Char('0'));
}

void FrmFiltroOCPend::showEvent(QShowEvent* event) {
  // The callers set their members and the caption between creating and showing the window.
  if (!cargado_) {
    cargado_ = true;
    Form_Load();
  }
  // Runs on every show and after the load, because Form_Load may change the title that it tests.
  Form_Activate();
  QDialog::showEvent(event);
}

void FrmFiltroOCPend::Form_Load() {
  Whr.clear();
  // The order load leaves before the type is preset. Its type box stays empty, so OK skips the
  // type check for it.
  if (DesdeVentas) {
    setWindowTitle(QStringLiteral("Ingrese el pedido buscado"));
    return;
  }
  caja("TC")->setText(QStringLiteral("FC"));
  lblTitulo[1]->setText(esExportacion ? QStringLiteral("( FC / ND / NC )") : QStringLiteral("( FC / ND / TK / TKFC )"));
}

void FrmFiltroOCPend::Form_Activate() {
  const bool aplicado = windowTitle() == QLatin1String(kCaptionAplicado);
  caja("TC")->setVisible(aplicado);
  lblTitulo[0]->setVisible(aplicado);
  lblTitulo[1]->setVisible(aplicado);
  // The type goes back to FC each time the window is shown in this mode, even if another was typed
  // before.
  if (aplicado) caja("TC")->setText(QStringLiteral("FC"));
}

// Handles Enter, main or keypad, in the four boxes: a point of sale or number is padded with zeros
// and the focus moves on. Returning true keeps the key from reaching the box or the dialog.
bool FrmFiltroOCPend::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    auto* c = qobject_cast<QLineEdit*>(objeto);
    if (c && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
      rt::pasaPorAlto<rt::TodaFalla>([&] {
        if (c == caja("SUCURSAL")) c->setText(RellenaCeros(c->text(), 4));
        if (c == caja("NUMERO")) c->setText(RellenaCeros(c->text(), 8));
        focusNextChild();
      });
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Checks the input, pads it and builds the condition. A wrong type or a missing letter shows a
// message and leaves the window open.
void FrmFiltroOCPend::cmdOK_Click() {
  const QString tipo = caja("TC")->text().trimmed();
  if (!tipo.isEmpty()) {
    const QStringList validos = esExportacion ? QStringList{QStringLiteral("FC"), QStringLiteral("ND"), QStringLiteral("NC")}
                                              : QStringList{QStringLiteral("FC"), QStringLiteral("ND"), QStringLiteral("NC"),
                                                            QStringLiteral("TK"), QStringLiteral("TKFC")};
    // The comparison is case-sensitive: "fc" is refused. The check also applies while the box is
    // hidden, since Form_Load may have put FC in it.
    if (!validos.contains(tipo)) {
      ui::MsgBox(QStringLiteral("TIPO DE COMPROBANTE INCORRECTO") + QLatin1String(kCrLf) + QStringLiteral("POSIBLES VALORES") +
                     QLatin1String(kCrLf) + validos.join(QStringLiteral(" / ")),
                 ui::vbInformation, QStringLiteral("Atencion"));
      return;
    }
  }
  Whr.clear();
  QLineEdit* sucursal = caja("SUCURSAL");
  QLineEdit* numero = caja("NUMERO");
  QLineEdit* letra = caja("LETRA");
  // A point of sale needs its letter, but a number alone is accepted and searches across all
  // points of sale and letters.
  if (!sucursal->text().isEmpty() && letra->text().trimmed().isEmpty()) {
    ui::MsgBox(QStringLiteral("Debe informar la letra"), ui::vbInformation, QStringLiteral("Atencion"));
    return;
  }
  // Padded again because the operator may click OK without pressing Enter in the boxes, and the
  // comparison below needs full-width parts.
  sucursal->setText(RellenaCeros(sucursal->text(), 4));
  numero->setText(RellenaCeros(numero->text(), 8));
  // Start and length of each part, counted from 1. Typing 1, 25 and A compares positions 1-4 with
  // 0001, 5-12 with 00000025 and 13 with A.
  const struct {
    QLineEdit* c;
    int desde, largo;
  } partes[] = {{sucursal, 1, 4}, {numero, 5, 8}, {letra, 13, 1}};
  for (const auto& p : partes) {
    // A blank part adds no comparison, so with nothing typed Whr stays empty and restricts
    // nothing.
    if (p.c->text().trimmed().isEmpty()) continue;
    Whr += QStringLiteral(" and SUBSTRING(IDCOMPROBANTE, %1, %2) = ").arg(p.desde).arg(p.largo) + db::textLiteral(p.c->text()) +
           QLatin1Char(' ');
  }
  accept();
}

// The boxes are emptied as well as Whr because they can be read after the window closes; the type
// box keeps its text.
void FrmFiltroOCPend::cmdCancel_Click() {
  Whr.clear();
  caja("SUCURSAL")->clear();
  caja("NUMERO")->clear();
  caja("LETRA")->clear();
  reject();
}

}  // namespace voucher
