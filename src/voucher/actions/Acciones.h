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

#include <QString>

#include <cstdint>

namespace rt {
class StepRunner;
}

namespace voucher {

class Acciones : public Subsistema {
 public:
  using Subsistema::Subsistema;

  virtual void UtilKit1_click(const QString& Accion);
  // The action bar's key method.
  virtual void TeclaBarra(int16_t KeyCode);

  // ---- Checks the save asks for (actions/ServiciosGrabacion.cpp); least forms until the
  // save's last checks land: both let the voucher be saved ----
  // False refuses the save with the message to show.
  virtual void ValidacionesPrevias(QString& Mensaje, bool& Resultado);
  // False refuses the save; it sets HuboError and informs the operator itself.
  virtual void ValidaCondCpraFinal(const QString& TC, const QString& CondicionVenta, bool& HuboError, bool& Resultado);

  // ---- Pieces of the handler, public for the save's later steps and for tests ----
  // The form's caption: heading, ten blanks, the type in capitals, " ** ", point of sale,
  // number and letter joined by "-", " **".
  QString TextoCaption() const;
  void ActualizaCaption();
  // Whether closing or cancelling needs the cancel password (set, a total, a counted type).
  bool PideClaveCancelar();
  // The cancel password asked and checked: true when accepted.
  bool ClaveCancelarAceptada();
  // The condition-of-sale days of the header's condition, as the entry of every action reads them.
  int16_t DiasCondicionVenta();
  // The busy refusal: the timed message, nothing else touched.
  void MensajeOcupado();
  // The form unlocked: header tabs and frame enabled, the bar ready, the handler no longer busy.
  void Desbloquea();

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
  // The steps after the caption: totals and payment, the save loop, the follow-up. Least form
  // until they land: the save ends unlocked.
  virtual void SigueGrabacion();
  // The end of a save (exit B). Least form until it lands: the save's flags cleared and the
  // form unlocked.
  virtual void FinGrabacion();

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
