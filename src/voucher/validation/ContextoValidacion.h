#pragma once
// The working values of one field validation, made by CampoValida's prologue before the field's
// rule runs. A nested validation gets its own; both share the form's state.

#include "platform/db/Recordset.h"
#include "platform/runtime/Money.h"

#include <QString>

#include <cstdint>

class QLineEdit;

namespace voucher {

struct ContextoValidacion {
  explicit ContextoValidacion(QLineEdit& control) : Texto(control) {}

  QLineEdit& Texto;              // the control being validated
  QString Valor;                 // its text, trimmed (a rule may change it)
  QString Campo;                 // its DataField, trimmed: the field name
  QString Mensaje;               // the refusal message
  bool SinIncluirIVA = false;    // a proforma of final prices that keeps its VAT out
  rt::Money PrecioEsp;
  QString AP_SucNroLetra;        // the applied voucher, joined untrimmed
  bool FacturacionRemitos = false;
  bool FacturacionPedidos = false;
  bool FacturacionOTS = false;
  QString CondicionIVACliente;
  int16_t ClasePrecio = 0;
  QString ListaPrecio;           // fitted to 4
  db::Recordset LrcsTemp;        // the validation's one recordset, left on the row a lookup found

  // ---- What travels with a special price, and the quantity a typed code carried ----
  bool ListaConIVA = false;
  rt::Money PrecioConIVA;
  rt::Money ImporteSinIVA;
  rt::Money PrecioCal;
  double CantidadEsp = 0;
  float Espesor = 0;
  rt::Money Ancho;
  QString ColorDefault;
  QString SexoDefault;
};

// Thrown by a rule that refuses its field (message and flag already set); CampoValida catches it.
struct RechazoCampo {};
// Thrown by a rule that ends the whole validation at once: the field counts as accepted and the
// acceptance steps (the header text-box rules, the description labels) do not run.
struct FinValidacion {};

}  // namespace voucher
