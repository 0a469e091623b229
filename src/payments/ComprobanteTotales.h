#pragma once
// The voucher form as the totals and payment window sees it: the other-concepts lines that
// hold the card surcharge, the surcharge line the acceptance adds, the print toolbar's toggles
// and the unattended modes. The voucher form implements it; tests give a small fake.

#include "platform/runtime/Money.h"

namespace ui {
class FlexGrid;
}

namespace payments {

class ComprobanteTotales {
 public:
  virtual ~ComprobanteTotales() = default;

  // The voucher's other-concepts lines (MSFlexGrid3); surcharge lines read "Recargo".
  virtual ui::FlexGrid& GrillaOtrosConceptos() = 0;
  // Adds the accepted card surcharge to the voucher as an other-concepts line.
  virtual void AgregoRegargo(rt::Money importe) = 0;
  // Presses button `boton` of the print toolbar TbarImp: 1 print on save, 5 message.
  virtual void PresionaBotonImp(int boton) = 0;
  // The form runs one of its automatic-voucher modes: the window accepts itself when shown.
  virtual bool ModoAutomatico() const = 0;
  // The supplier-debit batch runs: the window accepts itself whenever it is activated.
  virtual bool DebitosProveedoresAuto() const = 0;
};

}  // namespace payments
