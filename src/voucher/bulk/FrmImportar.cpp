/*
 * Shows a text box that collects scanned or typed lines, with one button to accept and one to
 * cancel. Keys pressed in the box pass through the event filter first, which sends F2 and Escape
 * to keyPressEvent and leaves the rest to the box. Both keys end in the same click handlers as the
 * buttons, so Aceptar and the dialog result agree whichever is used.
 */
#include "voucher/bulk/FrmImportar.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Units.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace voucher {

namespace {

QRect twips(int x, int y, int w, int h) { return rt::twipsToPixels(QRect(x, y, w, h)); }

}  // namespace

FrmImportar::FrmImportar(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmImportar"));
  setWindowTitle(QStringLiteral("QR"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(rt::twipsToPixels(QSize(4680, 3645)));

  txtqr = new QPlainTextEdit(this);
  txtqr->setObjectName(QStringLiteral("txtqr"));
  txtqr->setGeometry(twips(120, 120, 4455, 3015));
  txtqr->setFrameShape(QFrame::NoFrame);
  txtqr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtqr->installEventFilter(this);  // the form sees F2 before the box

  CmdAceptar = new QPushButton(QStringLiteral("F2 -  &Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setGeometry(twips(360, 3240, 1455, 375));
  // Keeps Enter from clicking a button, as a reader may send one after each code.
  CmdAceptar->setAutoDefault(false);
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdCancelar->setGeometry(twips(2760, 3240, 1455, 375));
  CmdCancelar->setAutoDefault(false);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  helper::utiles().CentraFormulario(*this);
}

// The box gives its lines separated by a bare LF, so "A", LF, "B" comes out as "A", CR LF, "B"; an
// empty box gives an empty text.
QString FrmImportar::Texto() const {
  QString t = txtqr->toPlainText();
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return t;
}

void FrmImportar::CmdAceptar_Click() {
  Aceptar = true;
  accept();
}

void FrmImportar::CmdCancelar_Click() {
  // Set explicitly, so that a dialog accepted earlier does not still read as accepted.
  Aceptar = false;
  reject();
}

// Called by the event filter for the text box, and by Qt when the focus is on a button.
void FrmImportar::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F2) {
    CmdAceptar_Click();
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    CmdCancelar_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool FrmImportar::eventFilter(QObject* objeto, QEvent* e) {
  if (objeto == txtqr && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
    // Both event types let through above are QKeyEvent objects, which makes this cast valid.
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_F2 || k == Qt::Key_Escape) {
      // The key is the dialog's, not a shortcut of the window behind it.
      if (e->type() == QEvent::ShortcutOverride) {
        // Qt asks with ShortcutOverride before it tries shortcuts; accepting it makes the key
        // arrive again as a KeyPress, and only that one acts.
        e->accept();
        return true;
      }
      // Handled here and then consumed, so the box never sees the key and the dialog does not get
      // it twice.
      keyPressEvent(static_cast<QKeyEvent*>(e));
      return true;
    }
  }
  return QDialog::eventFilter(objeto, e);
}

}  // namespace voucher
