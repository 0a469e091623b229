#pragma once
// The QR text dialog "QR": a multi-line box the reader types into (working as a keyboard),
// "F2 -  &Aceptar" (also F2) and "&Cancelar" (also Esc and the close box). Aceptar tells how it
// was closed; Texto gives the lines separated by CR LF, as the reader's Enter keys wrote them.

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

namespace voucher {

class FrmImportar : public QDialog {
 public:
  explicit FrmImportar(QWidget* parent = nullptr);

  bool Aceptar = false;
  QPlainTextEdit* txtqr = nullptr;
  QPushButton* CmdAceptar = nullptr;
  QPushButton* CmdCancelar = nullptr;

  QString Texto() const;
  void CmdAceptar_Click();
  void CmdCancelar_Click();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* e) override;
};

}  // namespace voucher
