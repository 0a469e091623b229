#pragma once
// The read-only multi-line box of the customer's notes (TxtCliente), with a vertical scroll bar,
// read and written as a text box is.

#include <QPlainTextEdit>

namespace voucher {

class CajaNotas : public QPlainTextEdit {
 public:
  explicit CajaNotas(QWidget* parent = nullptr) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  QString text() const { return toPlainText(); }
  void setText(const QString& texto) { setPlainText(texto); }
};

}  // namespace voucher
