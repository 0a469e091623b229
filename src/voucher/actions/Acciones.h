#pragma once
// The voucher form's commands: the action bar's handler UtilKit1_click, one action text
// ("NUEVO", "BORRAR", "GRABAR", "PLANILLA", "CONSULTAR", "REPORTE", "CERRAR", "CANCELAR",
// without regard to case), reached from the bar, F2 ("GRABAR"), the window's close ("CERRAR"),
// and code that saves as the operator would. Its steps run under "UtilKit1_click": an error 5
// is passed over silently, any other goes to the common error box (Retry repeats the step,
// Ignore goes on, anything else unlocks the form and leaves). A check that raised counts as a
// refusal and a save that raised as not saved, whatever was answered.
//
// "GRABAR" is the save's step list: its start and header prompts, the delivery data, the
// counted sale with the whole-voucher validation, the order's finalisation, the caption, then
// the later steps (SigueGrabacion). Exit A abandons (the form unlocked, the voucher as it was);
// exit B ends the save (FinGrabacion). State in EstadoAcciones.

#include "voucher/Subsistema.h"

#include "platform/runtime/Money.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace rt {
class StepRunner;
}
namespace costcentres {
class FrmAsientoNDPRoNCPE;
}

namespace voucher {

// The pending-differences form "Diferencias Pendientes" (accounting's): what the save hands it
// before showing it, and what it hands back when it closes (SQLTemp empty: cancelled).
struct AsientoNDPRoNCPE {
  QString TasaIVA, FechaFac, UnegFac, Tc_O, Cpte_O;
  QString Concepto, Proveedor;
  rt::Money ImporteFCC, ImporteOC;
  bool NDPR = false;
  QString SQLTemp, Suc, Nro, Letra, Asiento;
  // The window between its preparation and its display.
  std::shared_ptr<costcentres::FrmAsientoNDPRoNCPE> Ventana;
};


class Acciones : public Subsistema {
 public:
  using Subsistema::Subsistema;

  virtual void UtilKit1_click(const QString& Accion);
  // The action bar's key method.
  virtual void TeclaBarra(int16_t KeyCode);

  // ---- Checks the save transaction asks for (actions/GrabarLazo.cpp) ----
  // Every check runs; the last failing one's message is kept. False refuses the save.
  virtual void ValidacionesPrevias(QString& Mensaje, bool& Resultado);
  // A cash condition (0 days, or no row) needs means of payment, except for the types and
  // cases that never take them. False refuses the save; it sets HuboError and informs the
  // operator itself.
  virtual void ValidaCondCpraFinal(const QString& TC, const QString& CondicionVenta, bool& HuboError, bool& Resultado);

  // ---- The save after its caption: totals and payment (actions/GrabarTotales.cpp), the
  // save loop, the update step and the end of the save (actions/GrabarLazo.cpp) ----
  // Totals and payment window and the payment checks; false ends the save (exit B).
  virtual bool TotalesYPagos();
  // Return to supplier: the pending credit note's statements kept for the save (EstadoAcciones).
  virtual void DatosDevolucionProveedores();
  // The totals and payment window unloaded and dropped; errors ignored.
  void DescargarFormTotales();
  // The final article check: exempt lines get rate "0", forced prices are analysed; false
  // refuses (the article shown, mDatosConError set).
  virtual bool DatosValidos2();
  // The update step: the form locked, final prices to stored ones, ActualizarDatos, back,
  // unlocked. Once the first conversion ran the way back always runs.
  virtual void PasoActualizacion();
  // The article lines' final prices to stored prices (before the update) and back; nothing
  // unless PreciosFinales.
  void ConviertePreciosFinales(bool AntesDeActualizar);
  // What the save loop leaves: the voucher saved or failed (mDatosConError says which), the
  // save ended after too many renumberings, or abandoned by the final article check.
  enum class FinLazo { Sigue, Termina, Abandona };
  FinLazo LazoGrabacion();
  // A failed save: the surcharge line removed, the totals object released.
  void RamaFallida();
  // The end of every save past its start: window unloaded, flags cleared, batches moved on,
  // the opener answered, the form unlocked (or hidden after an unattended failure).
  virtual void TerminaGrabacion();

  // ---- The follow-on voucher (actions/CpteSiguiente.cpp) and the follow-up of a successful
  // save (actions/GrabarFin.cpp) ----
  // Whether the saved order (TC "NP", the header's key and customer) came out blocked by the
  // business policies; Observaciones gets its observations, Avisar tells the operator. Errors
  // under TratamientoErrores: Ignore goes on (a failed read of the mark is not blocked).
  virtual bool BloqueaPedidoPorPoliticas(bool Avisar, QString& Observaciones);
  // After a saved "FC-R" invoice or "RM-F" delivery note: the follow-on voucher offered, built
  // on the form and saved. Renumera: a taken number was accepted for it and a new one assigned,
  // the save loop runs again; Sigue otherwise (mDatosConError tells whether what the form holds
  // was saved).
  enum class FinSiguiente { Sigue, Renumera };
  virtual FinSiguiente CpteSiguiente();
  // The command line of the restart: the "@Password" values emptied, so that no secret shows
  // in the process list.
  static QString LineaSinClave(const QString& linea);
  // A new copy of the program with the form's command line (without password); the vouched-login
  // secret, when the installation has one, only in its environment.
  void ReiniciaPrograma();

  // ---- Called by the save after its commit ----
  // The coupons a saved sale earns (actions/Cupones.cpp), when "USA_CUPONES_DESCUENTO" is "SI":
  // granted by the first rule that applies, recorded, printed and logged. Reimprime is not read.
  virtual void ImprimeCupones(const QString& TC, const QString& IdComprobante, bool Reimprime);
  // The material and labour amounts of a quotation's article lines from the articles' current
  // prices (actions/MaterialesManoObra.cpp). Pregunta is not read: nothing is asked.
  virtual void ActualizaMaterialesManoObra(const QString& TC, const QString& IdComprobante, bool Pregunta);

  // ---- Post-sale coupons (actions/Cupones.cpp). Every step passes its errors over ----
  // The rule a saved voucher meets: coupons granted, report file, identity, option, printer.
  struct ReglaCupon {
    int32_t Cantidad = 0;
    QString Formulario;
    double IdRegla = 0;
    int32_t Opcion = 0;
    QString Impresora;
  };
  virtual bool ObtieneReglasCupon(const QString& TC, const QString& IdComprobante, ReglaCupon& Regla);
  // The company logo ("LOGOEMPRESA" of TA_LOGOS) into the rule's logo column.
  virtual void ObtieneLogoCupon(double IdRegla);
  // The printed-coupon row and its bar code; its identity, 0 when it was not recorded.
  virtual int32_t RegistraCuponImpreso(double IdRegla, const QString& Sucursal, int32_t Opcion);
  // The operator's print-buffer row refilled with the coupon.
  virtual void CargaAuxCupones(int32_t IdImpreso, double IdRegla);
  // The coupon row of the voucher action log.
  virtual void RegistraAccionCupon(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                                   const QString& Accion, const QString& NumeroAsiento, const QString& Periodo);
  // A raffle number taken for one coupon: the rule's counter raised and read back in one
  // transaction, so that two workstations never print the same number; the value before the
  // raise, or 0 when the range is spent or the counter could not be taken.
  virtual int32_t ReservaNumeroSorteo(double IdRegla);
  // The control number's random source, in [0, 1).
  virtual double Aleatorio();
  // Identity, point of sale (without leading zeros) and control number, zero-padded to 13.
  static QString CodigoBarraCupon(int32_t Identidad, const QString& Sucursal, int32_t Control);
  // The report's three printer texts from the rule's "first|second": first, first, second.
  static QStringList ImpresorasCupon(const QString& Impresora);

  // ---- Pieces of the handler, public for the save's later steps and for tests ----
  // The form's caption: heading, ten blanks, the type in capitals, " ** ", point of sale,
  // number and letter joined by "-", " **".
  QString TextoCaption() const;
  void ActualizaCaption();
  // Whether closing or cancelling needs the cancel password (set, a total, a counted type).
  bool PideClaveCancelar();
  // The cancel password asked and checked: true when accepted.
  bool ClaveCancelarAceptada();
  // The voucher has an amount: the last totalling's, or the one the form shows.
  bool HayImporte();
  // A voucher is being typed: it has an amount or an article line.
  bool HayDatosCargados();
  // The condition-of-sale days of the header's condition, as the entry of every action reads them.
  int16_t DiasCondicionVenta();
  // The busy refusal: the timed message, nothing else touched.
  void MensajeOcupado();
  // The form unlocked: header tabs and frame enabled, the bar ready, the handler no longer busy.
  void Desbloquea();

  // The workstation's print rows of the saved voucher, built by the printing library
  // (printing::GeneraAuxiliarComprobantes; the form's older callers name it in the singular):
  // false when the voucher was not found or a row could not be written (the failing step in
  // PasoImpresionFallido), and then nothing prints. The print after the save builds them here too.
  virtual bool GeneraAuxiliarComprobantes(const QString& TC, const QString& Sucursal, const QString& Numero,
                                          const QString& Letra, int16_t LineasSeparacion);

 protected:
  // ---- The save's steps (false: the save does not go on) ----
  // Start and header prompts; false abandons (exit A).
  bool InicioGrabacion();
  // Delivery data; false abandons (exit A).
  bool DatosRepartoGrabacion();
  // Identifiers, counted sale, currency notice and whole-voucher validation; false ends the
  // save (exit B).
  bool ContadoYValidacion();
  // Whether the applied order is finalised by this save.
  void FinalizacionPedido();
  // The steps after the caption: totals and payment, the save loop, then the failure branch or
  // the follow-up, and the end of the save.
  virtual void SigueGrabacion();
  // The follow-up of a successful save (actions/GrabarFin.cpp: the blocked-order notice, the
  // credit request, printing, sending, the new empty voucher, the restart); false when it ended
  // the action itself (the automatic-voucher close: the end of the save does not run).
  virtual bool FinGrabacion();
  // ---- The pending-differences window of a supplier return (actions/AsientoNDPRoNCPE.cpp) ----
  // The window "Diferencias Pendientes" (costcentres::FrmAsientoNDPRoNCPE)
  // made and prepared from Frm's rate, date and unit for a pending credit note (NDPR false) or
  // debit; then, with Frm's origin voucher, shown modally, its statements and numbers handed
  // back in Frm (SQLTemp empty: closed without saving) and the window released.
  virtual void GenerarNDPRoNCPE(AsientoNDPRoNCPE& Frm, bool NDPR, rt::Money ImporteFCC, rt::Money ImporteOC,
                                const QString& Proveedor, const QString& Concepto);
  virtual void FrmAsientoNDPRoNCPE(AsientoNDPRoNCPE& Frm);

  // The runner of the action under way (only while UtilKit1_click runs): the save's steps run
  // their statements under it.
  rt::StepRunner* paso_ = nullptr;

 private:
  void Grabar();
  // False when the deletion was refused as busy (the action ends without the common end).
  bool Borrar();
  void Cerrar();
  void Cancelar();
  void BloqueoCancelacion();
};

}  // namespace voucher
