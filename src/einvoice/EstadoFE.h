#pragma once
// What the electronic invoicing knows of the run it works in.
//
// - `gCptesAutomaticos`: vouchers are generated without an operator (the voucher form's
//   unattended mode hands it over whenever it changes): the progress window is never shown.
// - The edition of the family program that runs, chosen by a start-up option (never by the
//   executable's name): the deferred-processing and viewer editions also run the roads without
//   showing the window, and closing the window in the deferred-processing edition turns the
//   fiscal test mode on (the fiscal module's gModoPruebaFiscal).

#include <QString>

namespace einvoice {

enum class Edicion { Ventas, ProcesoDiferido, VisorComprobantes };

struct EstadoFE {
  bool gCptesAutomaticos = false;
  // The voucher being authorised is an export voucher (the form's flag, handed over before each
  // authorisation): the electronic road passes it to the export road.
  bool gEsExportacion = false;
};

// The session's values (Session::current()'s).
EstadoFE& estadoFE();

// The edition lasts the whole process (a restart of the start-up keeps it).
Edicion edicion();
void setEdicion(Edicion e);
// "--diferido" and "--visor" select their editions; false for any other text.
bool EdicionDeOpcion(const QString& opcion, Edicion& e);

// Whether a road runs without showing its window: generated vouchers, the deferred-processing
// edition, and the viewer edition when the road's service runs unattended there (the
// electronic-invoice service does).
bool CorridaDesatendida(bool desatendidaEnVisor);

}  // namespace einvoice
