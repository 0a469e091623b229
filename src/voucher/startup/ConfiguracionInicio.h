#pragma once
// The settings the voucher form reads once at load, each into its own member of FormState (or
// of the session's EstadoVentas), in the order the load reads them. Every key goes through Cfg:
// an absent key reads " ", so a "SI" test is false, a not-"NO" test true, a trimmed text empty
// and a number 0. "SI" compares without regard to case and without trimming.
//
// A failure of the settings reader itself is handled inside Cfg; what raises here (an Integer
// out of range) goes to the caller's step.

#include "voucher/EstadoVentas.h"
#include "voucher/FormState.h"

#include <QString>

namespace voucher {

// "HabilitaGridTPV" and "Codigo_Cigarrillo".
void LeeConfigGrillaTPV(FormState& s);
// "VigenciaPresupuestos" and "LenDescripcion": whole numbers, 0 giving 15 and 100.
void LeeConfigVigencia(FormState& s, EstadoVentas& m);

// The captions of the company labels 0 and 1: the name; street, number and town separated by
// one blank, a line break and "Tel:" with the telephone.
struct TextosEmpresa {
  QString nombre;
  QString domicilio;
};
TextosEmpresa LeeTextosEmpresa();

// From "MostrarStockenConsultas" to "MuestraStockDeposito". The VAT rates stay 0, unread, for
// the company VAT conditions 5 and 7.
void LeeConfigPrimerBloque(FormState& s, EstadoVentas& m, int CondicionIVAEmpresa);
// From "FacturaNPPreparadas" to "ConsultaPorCodigo"; the destination business unit is emptied
// between "cfgRecargoTJTSinIVA" and "ConsultaPorCodigo".
void LeeConfigSegundoBloque(FormState& s);
void LeeConfigSinStock(FormState& s);  // "NoFacturaSinStock"
// "ModificaDescArt", "PreciosFinales", "PreciosFinalesNeto".
void LeeConfigPrecios(FormState& s);
// "RutaImagenes" trimmed; blank gives "Imagenes\ImagenesWeb\".
void LeeRutaImagenes(FormState& s);
// The currency entry "MonedaVentas" selects (n - 1 for n of 1 or more), -1 without one. Only
// with several currencies in use.
int16_t LeeIndiceMonedaVentas(bool MultiplesMonedas);

// The folder the pictures default to.
QString RutaImagenesPorDefecto();

}  // namespace voucher
