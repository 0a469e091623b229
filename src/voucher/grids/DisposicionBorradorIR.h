#pragma once
// The article search's selection grid laid out by the voucher's own grid layout, as the line
// record of the voucher type "IR". The program installs it once at start-up.

#include "articles/DisposicionBorrador.h"

namespace voucher {

class DisposicionBorradorIR : public articles::DisposicionBorrador {
 public:
  void InicializaGrids(ui::FlexGrid& grilla, QWidget* editor, const QWidget& ventana) override;
  void TextPropiedades(QLineEdit& editor, int columna) override;
};

// Installs it for every search window.
void InstalaDisposicionBorrador();

}  // namespace voucher
