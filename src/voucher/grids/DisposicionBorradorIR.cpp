#include "voucher/grids/DisposicionBorradorIR.h"

#include "voucher/grids/ClsCmnCptes.h"

#include <memory>

namespace voucher {

void DisposicionBorradorIR::InicializaGrids(ui::FlexGrid& grilla, QWidget* editor, const QWidget& ventana) {
  ClsCmnCptes cmn;  // the window's own, as the search window creates it on first use
  cmn.InicializaGrids(nullptr, &grilla, nullptr, nullptr, editor, nullptr, MedidorVentana(&ventana), QStringLiteral("IR"));
}

void DisposicionBorradorIR::TextPropiedades(QLineEdit& editor, int columna) {
  ClsCmnCptes cmn;
  cmn.TextPropiedades(editor, columna);
}

void InstalaDisposicionBorrador() { articles::setDisposicionBorrador(std::make_shared<DisposicionBorradorIR>()); }

}  // namespace voucher
