#pragma once
// The voucher form's state: every member the system names, with its names and types. A plain
// struct so that the logic that needs no window (the command-line reader, the voucher-type list,
// FNTC, the settings readers) works on it alone, and tests build one directly. Each subsystem of
// the form keeps its section in a struct of its own folder (startup/EstadoArranque.h, ...), a
// base of this one, so that members keep their plain names (`estado.SoloRemitos`) and two
// subsystems built side by side never edit one block; a name given twice does not compile. What
// every routine of the form shares stays here. The window's controls are not here
// (FrmMvVentas.h); the module-wide values are on the session (EstadoVentas.h).
//
// Names that other documents give differently are listed in docs/voucher/README.md.

#include "voucher/actions/EstadoAcciones.h"
#include "voucher/bulk/EstadoInsercion.h"
#include "voucher/einvoice/EstadoFacturaElectronica.h"
#include "voucher/grids/EstadoGrillas.h"
#include "voucher/header/EstadoCabecera.h"
#include "voucher/pending/EstadoPendientes.h"
#include "voucher/loadfrom/EstadoCargaPendientes.h"
#include "voucher/pricing/EstadoPrecios.h"
#include "voucher/reset/EstadoReinicio.h"
#include "voucher/rules/EstadoReglas.h"
#include "voucher/save/EstadoGrabacion.h"
#include "voucher/startup/EstadoArranque.h"
#include "voucher/types/EstadoTipos.h"
#include "voucher/validation/EstadoClave.h"
#include "voucher/validation/EstadoValidacion.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace voucher {

// One base per line, so that a subsystem's section comes and goes without touching another's.
struct FormState : EstadoArranque,
                   EstadoTipos,
                   EstadoReinicio,
                   EstadoGrillas,
                   EstadoCabecera,
                   EstadoAcciones,
                   EstadoValidacion,
                   EstadoClave,
                   EstadoReglas,
                   EstadoPrecios,
                   EstadoGrabacion,
                   EstadoFacturaElectronica,
                   EstadoInsercion,
                   EstadoPendientes,
                   EstadoCargaPendientes {
  // ---- Public members: set by a form that opens the voucher form, or read back by it ----
  bool pLlamadaInterna = false;      // opened by another form: the start-up is not run again
  QString gLineaDeComando;           // the parameter string (the program's own when not opened by a form)
  QString gIdForm;                   // an order-form template a calling form names
  bool PEsModificacionCpte = false;  // voucher-change mode
  bool gAutorizacionNP = false;      // opened to authorise an order
  QString gUnegocioDestino;          // destination business unit, emptied at load
  bool CancelNDAuto = false;         // stops the supplier-debit batch
  bool pAceptar = false;             // results for the opening form
  bool pCancelar = false;
  bool EsModoTrabajoTPV = false;     // the workstation works in point-of-sale mode
  QString pSistemaDeTransmisionMiPymeFCE;  // a MiPyME credit voucher's " SCA" or " ADC"; empty: none chosen
  // The save's totals step reads it: an order-authorising opener asks the form to close when done.
  bool pCerrar = false;
  // Set by the task-data window while it fills a line: the additional-data dialog is not offered.
  bool SonAdicionales = false;

  // ---- Form flags shared by every routine of the form ----
  bool mCargandoGrilla = false;   // the program itself fills or walks the article grid
  bool mRevalidando = false;      // every field and line is validated again
  bool mImportando = false;       // lines are inserted in bulk
  bool mTotalAlFinal = false;     // the lines of a file go in untotalled: the voucher is totalled after the last
  bool mAccionAlFinal = false;    // a line of the file held back its action row, written after the last line
  int mAccionesEnEspera = 0;      // open holds of one key press's action rows (Validacion::EsperaAcciones)
  // The row held back while a key press lasts: its total and the entry row it was for.
  struct AccionEnEspera {
    bool pendiente = false;
    QString texto;
    QString fechaHoraEntrada;
  } mAccionEnEspera;
  bool mErrorValidacion = false;  // the last field validation refused its field
  bool mDatosConError = false;    // the voucher failed a check or its save failed; a close is refused meanwhile
  bool mDescuentoAutorizado = false;   // a supervisor authorised this voucher's forced prices
  QWidget* mCampoActivo = nullptr;  // the control the validation and the search command work on
  int16_t mIndiceCampo = 0;       // TXTFIELDS index of the header field that last got the focus
};

}  // namespace voucher
