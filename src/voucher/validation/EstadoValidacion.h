#pragma once
// The field validation's section of the voucher form's state (FormState): what its routines keep
// between calls. (mCampoInvalido is mErrorValidacion, mValidandoCpte mRevalidando, mCondIvaEmpresa
// CondicionIVAEmpresa; docs/voucher/README.md.)

#include <QString>

namespace voucher {

struct EstadoValidacion {
  // Lines are entered by the program (imports, drafts, the QR reader, order taking, the
  // load-from toolbar, the quick-entry boxes, the invoice pre-checks): a refusal shows no box.
  bool mCargaAutomatica = false;
  // Set on every validation: the voucher type, and point of sale + number + letter as typed.
  QString mTCActual;
  QString mCpteActual;
  // The account box's text (untrimmed) as it stood when the general checks last passed.
  QString mCuentaValidada;
  // The header deposit as its rule last accepted it; empty until then.
  QString mDepositoAnterior;

  // ---- Lots of incoming lines: the dispatch, origin and customs last entered, kept for the
  // next line whose own lot column is empty ----
  QString mLoteDespacho;
  QString mLoteOrigen;
  QString mLoteAduana;

  // ---- The customer account rule and its load ----
  bool mCreditoAvisado = false;    // the credit warning was shown for the current customer
  double mDescuentoCliente = 0;    // the customer's discount (Descuento)
  bool PedidoDesdeFormulario = false;  // the order was taken from an order-form template
  bool mEsTransferencia = false;   // the voucher is a transfer to the distribution centre
};

}  // namespace voucher
