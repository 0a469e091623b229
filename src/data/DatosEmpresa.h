#pragma once
// The company data that vouchers print and that taxes depend on: those of a business unit
// (v_ta_unidadNegocio and its "_UN_" settings) when the unit has a tax number of its own, else
// the company-wide settings. Keeps the company's VAT condition in the session.

#include <QString>

namespace data {

// The seven results are filled only where the caller passes them empty. Has no error handling
// of its own: a failing lookup, or a VAT condition that is no whole number (an absent setting
// reads " "), raises to the caller after CondIvaEmpresaTexto has been set.
void ObtieneDatosEmpresa(const QString& UNegocio, QString& RazonSocial, QString& Cuit, QString& InicioActividades,
                         QString& IngresosBrutos, QString& CondicionIva, QString& PuntoVenta, QString& Domicilio);

}  // namespace data
