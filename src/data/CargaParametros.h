#pragma once
// The settings that voucher entry consults again and again, read once into the session
// (CargaParametros), the reload of the operator-dependent ones after the login and after a
// change of operator, and the small questions other subsystems ask of the settings table.
//
// Fail closed: a setting that cannot be read (no main connection, a failed query) never passes
// for a value. The safety settings (the authorisation prompts PideClave_StockNeg,
// PideClave_MarkUpBase, PideClave_LimiteCredito, the password of the partial-text article
// search and the account block) stay on, and the result names what could not be read so that
// the start-up reports it (ReportaFallaCargaParametros) instead of going on silently.

#include <QString>
#include <QStringList>
#include <functional>

namespace data {

class Session;

struct ResultadoCargaParametros {
  bool sinConexion = false;  // no main connection: nothing was read
  QStringList fallidas;      // settings (or "TA_USUARIOS") that could not be read
  bool completa() const { return !sinConexion && fallidas.isEmpty(); }
  // The operator's text for an incomplete load; empty when complete.
  QString mensaje() const;
};

// The start-up's load, before the login, for the operator known then (UsuarioLogeado of the
// command line).
ResultadoCargaParametros CargaParametros();
// After the login and after a change of operator: the proforma setting, the operator's row of
// TA_USUARIOS (UNegocio, verproforma, clasepusa) for UsuarioLogeado, and the company data of
// the resulting business unit.
ResultadoCargaParametros CargaParametrosUsuario();
// Shows the failure of an incomplete load ("Aviso al Operador"); nothing when complete.
void ReportaFallaCargaParametros(const ResultadoCargaParametros& resultado);

// Called at the end of each load with the session just filled (common keeps the formatting's
// copy of the amount decimals with it). Returns the one it replaces.
using AvisoCargaParametros = std::function<void(const Session&)>;
AvisoCargaParametros setAvisoCargaParametros(AvisoCargaParametros aviso);

// The workstation's currency digits, in place of the platform's locale: the setting
// "DigitosMoneda_" + the computer name, else "DigitosMoneda"; 2 when neither holds a number
// from 0 to 4. CargaParametros puts it into rt::regional().currencyDigits.
int DigitosMonedaEstacion();

// Whether the executable name is one of the family's sales programs (their amounts use
// "CantidadDecimalesVentas" when it is above 0).
bool EsProgramaVentas(const QString& programa);

// True when the rate equals one of PIVA, PIVAREC, PIVADIF, PIVADIF1, PIVADIF2.
bool ObtieneAlicuotasIVA(float Alicuota);
// True when "TPV_SERVER" holds a server.
bool ObtieneServidorTPV();
// The accounts reserved for discounts, perceptions and taxes as a quoted, comma-separated list
// for an SQL IN list (last read first); empty when none is set.
QString CargaCuentasImpuestos();
bool EsAdminCentral(const QString& Usuario);
// For the session's business unit.
bool EsAgentePercepcion();
bool EsAgenteRetencionGanancias();

}  // namespace data
