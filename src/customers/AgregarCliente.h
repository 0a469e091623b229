#pragma once
// A new customer account from the occasional-customer dialog's data (or the shared "Consumidor
// Final" account): an existing customer with the same document is reused; otherwise the
// account's MA_CUENTAS row and its MA_CUENTASADIC row go in together, in one transaction, under
// the next code below the customers' heading.

#include <QString>

namespace customers {

// The dialog's fields, by the column names the dialog binds them to; texts as typed.
struct DatosCliente {
  QString CONTACTO, FANTASIA, CALLE, LOCALIDAD, CPOSTAL, PROVINCIA, IVA, DOCUMENTOTIPO, NUMERO_DOCUMENTO, MAIL, FAX;
};

// The next code below the heading `Titulo`: the greatest customer code with that prefix plus one,
// zero-filled to the chart of accounts' complete width. Empty when it cannot be computed (errors
// through the common error routine "UltimoClienteProveedor").
QString UltimoClienteProveedor(const QString& Titulo);

// The document's second spelling: a 13-character one without its "-", "/" and "."; any other as
// 2 + "-" + 8 + "-" + the last character.
QString SegundaFormaDocumento(const QString& documento);

// gCodigo becomes the code of the customer found by document, or of the account created once
// both rows are committed; it stays as it was when no code could be computed or the code is
// taken, and becomes empty when the rows could not be written (the database's first error is
// shown).
void AgregarCliente(const DatosCliente& d, bool ConsFinal, QString& gCodigo);

}  // namespace customers
