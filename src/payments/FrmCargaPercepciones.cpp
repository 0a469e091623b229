// The dialog of gross-income perceptions per province: the province list, adding, replacing
// and removing items, the sum taken on Aceptar, and its keys (Enter walks province, amount and
// back; F2 accepts; nothing cancels from the keyboard).
#include "payments/FrmCargaPercepciones.h"

#include "common/ManejaError.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

namespace payments {

namespace {

// Compared with the result of ui::keyCodeOf, not with a Qt::Key value.
constexpr int kKeyF2 = 113;
// Each entry's text is the description, this many blanks and then the code. LlenarComboProvincias
// writes that layout and DescripcionElegida cuts at the same width, so both must use this
// constant. "Salta" with code "0017" reads back as the first 200 characters, trimmed to "Salta",
// and the last four, "0017". A description longer than 200 characters reads back cut to 200.
constexpr int kAnchoDescripcion = 200;

// The QPointer turns null by itself when the dialog is destroyed. Deleting it twice is therefore
// harmless, and instancia() can tell that it has to build a new one.
QPointer<FrmCargaPercepciones>& unica() {
  static QPointer<FrmCargaPercepciones> dialogo;
  return dialogo;
}

// The run's dialog goes with the application, not after it.
void destruyeUnica() { delete unica().data(); }

}  // namespace

FrmCargaPercepciones& FrmCargaPercepciones::instancia() {
  QPointer<FrmCargaPercepciones>& d = unica();
  if (!d) {
    d = new FrmCargaPercepciones;
    // The dialog is created without a parent, so no other widget deletes it. The post routine does
    // so while the application object is being destroyed.
    qAddPostRoutine(destruyeUnica);
    helper::utiles().CentraFormulario(*d);
    d->LlenarComboProvincias();
  }
  return *d;
}

FrmCargaPercepciones::FrmCargaPercepciones(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCargaPercepciones"));
  setWindowTitle(QStringLiteral("Carga de Percepciones"));
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  construye();
}

// The order matters at both ends. The size is set before setFixedSize freezes it, and the event
// filters go in last, because findChildren sees only the widgets that exist by then; a control
// created after that loop would not have its keys previewed.
void FrmCargaPercepciones::construye() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  ui::Move(this, 0, 0, 6945, 5070);
  setFixedSize(size());
  CmbProvincias = r.add(new QComboBox(this), QStringLiteral("CmbProvincias"));
  ui::Move(CmbProvincias, 120, 120, 4455, 315);
  txtImporte = r.add(new QLineEdit(this), QStringLiteral("txtImporte"));
  ui::Move(txtImporte, 4680, 120, 1455, 285);
  // Takes the member pointer by reference, so that one helper creates and stores both image
  // buttons.
  auto imagen = [&](QToolButton*& b, const char* nombre, const QString& ayuda, QStyle::StandardPixmap icono, int left) {
    b = r.add(new QToolButton(this), QLatin1String(nombre), -1, QLatin1String(ui::kPictureBox));
    b->setToolTip(ayuda);
    b->setIcon(style()->standardIcon(icono));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    ui::Move(b, left, 120, 240, 240);
  };
  imagen(imgAgregar, "imgAgregar", QStringLiteral("Agregar Item"), QStyle::SP_FileDialogNewFolder, 6360);
  imagen(imgEliminar, "imgEliminar", QStringLiteral("Eliminar Item"), QStyle::SP_TrashIcon, 6600);
  LstPercepciones = r.add(new QTreeWidget(this), QStringLiteral("LstPercepciones"));
  LstPercepciones->setRootIsDecorated(false);
  LstPercepciones->setHeaderLabels({QStringLiteral("Provincia"), QStringLiteral("Descripcion"), QStringLiteral("Percepcion")});
  ui::Move(LstPercepciones, 15, 600, 6840, 3975);
  CmdAceptar = r.add(new QPushButton(QStringLiteral("&Aceptar"), this), QStringLiteral("CmdAceptar"));
  ui::Move(CmdAceptar, 1725, 4680, 1575, 255);
  CmdCancelar = r.add(new QPushButton(QStringLiteral("&Cancelar"), this), QStringLiteral("CmdCancelar"));
  ui::Move(CmdCancelar, 3645, 4680, 1575, 255);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then click
  // one of them. Here Enter belongs to the walk between province and amount in eventFilter.
  CmdAceptar->setAutoDefault(false);
  CmdCancelar->setAutoDefault(false);

  connect(imgAgregar, &QToolButton::clicked, this, [this] { imgAgregar_Click(); });
  connect(imgEliminar, &QToolButton::clicked, this, [this] { imgEliminar_Click(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  // Key preview: the dialog sees its controls' keys first.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// The recordset is declared outside the steps and closed after them, so the closing does not
// depend on the last step having been reached. It is closed only if it is open.
void FrmCargaPercepciones::LlenarComboProvincias() {
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  const QString rutina = QStringLiteral("LlenarComboProvincias()");
  rt::StepRunner paso(rutina, [rutina](rt::RuntimeError& e) { return common::ManejaError(e, 18, rutina); });
  paso.ejecuta([&] {
    paso([&] { CmbProvincias->clear(); });
    paso([&] {
      QString sql = QStringLiteral("SELECT * FROM TA_ESTADOS ORDER BY DESCRIPCION");
      base.AbrirRecordset(sql, rs);
    });
    paso([&] {
      while (rs.State() != 0 && !rs.EOF()) {
        const QString codigo = rt::Trim(rt::toText(rs.value(QStringLiteral("Codigo"))));
        const QString descripcion = rt::toText(rs.value(QStringLiteral("Descripcion")));
        // Only the last four characters of a code are kept, in the text and in the item data
        // alike: "12345" becomes "2345".
        CmbProvincias->addItem(descripcion + QString(kAnchoDescripcion, QLatin1Char(' ')) + codigo.right(4), codigo.right(4));
        rs.MoveNext();
      }
    });
    // Adding items to an empty combo selects the first one. Clearing the selection makes the user
    // choose a province, which imgAgregar_Click insists on.
    paso([&] { CmbProvincias->setCurrentIndex(-1); });
  });
  if (rs.State() != 0) base.CierraRecordset(rs);
}

// Reads the code from the visible text. A code shorter than four characters brings some of the
// padding blanks with it, so "7" is cut out as three blanks and "7" and then trimmed.
QString FrmCargaPercepciones::CodigoElegido() const {
  if (CmbProvincias->currentIndex() < 0) return QString();
  return rt::Trim(CmbProvincias->currentText().right(4));
}

QString FrmCargaPercepciones::DescripcionElegida() const {
  if (CmbProvincias->currentIndex() < 0) return QString();
  return rt::Trim(CmbProvincias->currentText().left(kAnchoDescripcion));
}

// Both checks come before the list is touched, and the inputs are cleared only at the end. A
// refused entry therefore stays on screen to be corrected.
void FrmCargaPercepciones::imgAgregar_Click() {
  if (CmbProvincias->currentIndex() < 0) {
    ui::MsgBox(QStringLiteral("Debe seleccionar una provincia, verifiquelo y vuelva a intentarlo!!!"), ui::vbCritical,
               QStringLiteral("Aviso al operador!!!"));
    return;
  }
  // The leading number of the text, with a point as the decimal separator.
  if (rt::Val(txtImporte->text()) == 0) {
    ui::MsgBox(QStringLiteral("Debe Informar un importe, verifiquelo y vuelva a intentarlo!!!"), ui::vbCritical,
               QStringLiteral("Aviso al operador!!!"));
    return;
  }
  const QString codigo = CodigoElegido();
  QTreeWidgetItem* item = nullptr;
  // A province has one item at most. Entering it again replaces the amount instead of adding to
  // it: 100 and then 50 leaves 50.
  for (int i = 0; i < LstPercepciones->topLevelItemCount() && !item; ++i) {
    QTreeWidgetItem* it = LstPercepciones->topLevelItem(i);
    if (rt::Trim(it->text(0)).compare(codigo, Qt::CaseInsensitive) == 0) item = it;
  }
  if (!item) {
    // Passing the list as the parent appends the item and makes the list its owner.
    item = new QTreeWidgetItem(LstPercepciones, QStringList{codigo});
    item->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
  }
  item->setText(1, DescripcionElegida());
  item->setText(2, txtImporte->text());
  CmbProvincias->setCurrentIndex(-1);
  txtImporte->clear();
}

void FrmCargaPercepciones::imgEliminar_Click() {
  QTreeWidgetItem* item = LstPercepciones->currentItem();
  // In a tree widget the current item need not be selected, so both conditions are tested before
  // anything is deleted.
  if (!item || !item->isSelected()) {
    ui::MsgBox(QStringLiteral("Debe seleccionar un item para poder eliminarlo"), ui::vbCritical,
               QStringLiteral("Aviso al Operador!!!"));
    return;
  }
  // Deleting a QTreeWidgetItem also takes it out of its tree, so no separate removal is needed.
  if (ui::MsgBox(QStringLiteral("Realmente desea eliminar el item seleccionado?"), ui::vbYesNo | ui::vbQuestion,
                 QString()) == ui::vbYes)
    delete item;
}

void FrmCargaPercepciones::CmdAceptar_Click() {
  // The dialog object is reused, so the sum restarts from zero; otherwise a second acceptance
  // would add to the first. Items "100" and "25.5" give 125.5.
  pTotalPercepciones = rt::Money();
  for (int i = 0; i < LstPercepciones->topLevelItemCount(); ++i)
    pTotalPercepciones += rt::CCur(rt::Value(rt::Val(LstPercepciones->topLevelItem(i)->text(2))));
  pAcepto = true;
  done(QDialog::Accepted);
}

// The total keeps the value of the last acceptance and the list keeps its edits. A caller must
// look at pAcepto before using pTotalPercepciones.
void FrmCargaPercepciones::CmdCancelar_Click() {
  pAcepto = false;
  done(QDialog::Rejected);
}

// Closing through the frame is a cancel; Escape is no key of this dialog.
void FrmCargaPercepciones::reject() { CmdCancelar_Click(); }

void FrmCargaPercepciones::closeEvent(QCloseEvent* event) {
  // The event is refused so that the dialog closes by one route only: CmdCancelar_Click sets
  // pAcepto, and done() hides the window.
  event->ignore();
  CmdCancelar_Click();
}

// Returns true when the key is used up. That covers Escape, which does nothing here but must not
// reach QDialog, where it would call reject().
bool FrmCargaPercepciones::teclaDialogo(QKeyEvent* k) {
  if (ui::keyCodeOf(*k) == kKeyF2) {
    CmdAceptar_Click();
    return true;
  }
  return k->key() == Qt::Key_Escape;
}

void FrmCargaPercepciones::keyPressEvent(QKeyEvent* event) {
  if (teclaDialogo(event)) return;
  QDialog::keyPressEvent(event);
}

// F2 and Escape are tested first, so they work from any control. Only then does Enter get its
// meaning for the combo and the amount box; other keys go on to the control.
bool FrmCargaPercepciones::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* k = static_cast<QKeyEvent*>(event);
  if (teclaDialogo(k)) return true;
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (enter && watched == CmbProvincias) {
    txtImporte->setFocus(Qt::OtherFocusReason);
    return true;
  }
  if (enter && watched == txtImporte) {
    // The focus returns to the province whether the item was added or refused.
    imgAgregar_Click();
    CmbProvincias->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace payments
