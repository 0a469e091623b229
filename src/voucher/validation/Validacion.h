#pragma once
// Field-by-field validation: every header box, txtReparto, cell editor and quick-entry box is
// checked by CampoValida when the operator leaves it (true: accepted; a refusal sets
// mErrorValidacion and has already been shown, or written into the line under
// mCargaAutomatica). The frame prepares the working values (ContextoValidacion), runs the
// checks every field has, dispatches on the field name through one table (TablaReglasCampo, in
// order, case ignored) and ends by accepting or refusing; errors follow the "CAMPO_VALIDA"
// protocol. A field whose rule has not landed keeps the least behaviour: a grid box's text goes
// into its grid's current cell, any other field is accepted.

#include "voucher/Subsistema.h"

#include <QString>

#include <vector>

class QLineEdit;

namespace rt {
class RuntimeError;
}

namespace voucher {

struct ContextoValidacion;
class Validacion;

// One entry of the dispatch: the field name (compared without regard to case) and its rule,
// null while the rule has not landed. A later rule fills its entry's pointer.
struct ReglaCampo {
  const char* campo;
  void (Validacion::*regla)(ContextoValidacion&);
};
// The whole table, in dispatch order.
const std::vector<ReglaCampo>& TablaReglasCampo();
// The entry of a field name (-1 when none): the first match wins.
int IndiceReglaCampo(const QString& Campo);

class Validacion : public Subsistema {
 public:
  using Subsistema::Subsistema;

  virtual bool CampoValida(QLineEdit& Control);
  // Copies of the current article line: unit into 69 (and 14 outside timber mode), length into
  // 86, unit price into 15.
  void AchicoCampoValida();

  // ---- Rules of the header code and applied-voucher fields ----
  // The code of the field checked against the table its box's tag names; refuses when missing.
  void ValidaCodigoCampo(ContextoValidacion& c);
  void ValidaMotivoVta(ContextoValidacion& c);
  void ValidaCodigoCabecera(ContextoValidacion& c);  // document type and province
  void ValidaDepositoCabecera(ContextoValidacion& c);
  void ValidaAPSucursal(ContextoValidacion& c);
  void ValidaAPNumero(ContextoValidacion& c);
  void ValidaAPLetra(ContextoValidacion& c);
  void AceptaSinControl(ContextoValidacion& c);
  // The account box, least form until the account rule lands (CuentaCliente.cpp): the account
  // found fills the header (AsignaDatosclienteTXT), an unknown one blanks the customer block.
  void ValidaCuentaMinima(ContextoValidacion& c);

  // Refuses the field with the message: sets it and mErrorValidacion and leaves the rule.
  [[noreturn]] void Rechaza(ContextoValidacion& c, const QString& Mensaje);

 private:
  void prologo(ContextoValidacion& c);
  void formaMinima(ContextoValidacion& c);
  void muestraRechazo(ContextoValidacion& c);
  int reportaError(ContextoValidacion& c, const rt::RuntimeError& e, int botones);
  void marcaLinea(ContextoValidacion& c);
};

}  // namespace voucher
