#pragma once
// The load-from toolbar (TbrCargaCpte) of the voucher form: one press is one load of the voucher
// being made from a pending voucher of a kind (quotations, work orders, delivery notes, orders,
// bonus books, mutual-society items, proformas, transport delivery notes). The press locks the
// form, builds the kind's filter, asks the consolidated question or the pick, and runs the
// stages of the load in their fixed order; every end gives the form back. Errors of the press
// and its stages go to one trap, "TbarCargaCpte": Retry repeats the failing step, Ignore goes on
// with the next, any other answer ends the press (the form given back all the same).

#include "voucher/Subsistema.h"

#include "platform/db/Recordset.h"

#include <QString>

namespace rt {
class StepRunner;
}

namespace voucher {

struct EntradaPreparacion;

// The load state of one press, handed to each stage.
struct CargaEnCurso {
  int Boton = 0;
  QString CuentaCarga;              // the account box, trimmed, read at the press
  QString TipoPendiente;            // the picker key; after the pick, the source's type code
  QString FiltroPendientes;         // the condition handed to the picker
  QString IdCptePendiente;          // IDCOMPROBANTE of the source (point of sale, number, letter)
  QString IdComplementoPendiente;   // its IDCOMPLEMENTO with a leading blank (" 0"); "0" for an order in parts
  db::Recordset RsCptePendiente;    // the source's header row
  rt::StepRunner* paso = nullptr;   // the press's error protocol
};

class CargaPendientes : public Subsistema {
 public:
  using Subsistema::Subsistema;

  enum class Verificacion { Rechazado, NoEncontrado, Aprobado };
  enum class SalidaBonos { Terminada, AlSelector, ADiferencias };

  // The press of button Boton (1 to 8); ignored on a disabled toolbar.
  virtual void TbrCargaCpte_ButtonClick(int Boton);
  // The editing lock: the detail tabs, the header frame, the save command and the toolbar, each
  // set even when another fails.
  virtual void HabilitaGrabar(bool Habilitar);
  // The header's code search, when showing, puts its code into the box that last had the focus
  // and hides.
  virtual void OcultaBusquedaCodigo();

  // ---- The stages of a load, in the order the road runs them ----
  // The picked voucher checked against its kind: refused (one message, nothing loaded), not
  // found in the stored vouchers, or passed with RsCptePendiente open on its header.
  virtual Verificacion VerificaComprobante(CargaEnCurso& c);
  // The transport delivery note's pending deliveries copied in (the transport mode).
  virtual void CopiaRemitoTransporte(CargaEnCurso& c);
  virtual void CargaLineas(CargaEnCurso& c);
  virtual void PasoArticulos(CargaEnCurso& c);
  virtual void CompletaEncabezado(CargaEnCurso& c);
  virtual void RevalorizaArticulos(CargaEnCurso& c);
  virtual void DiferenciasProveedor(CargaEnCurso& c);
  virtual void CierraCarga(CargaEnCurso& c);
  // Button 5: done here, or on to the pick with "NCPE", or on to the supplier differences with
  // a voucher handed over by the start-up.
  virtual SalidaBonos CargaBonos(CargaEnCurso& c);

  // The certificate of progress picked from the list of Sql ("": none chosen).
  virtual QString EligeCertificadoAvance(const QString& Sql);

 private:
  void recorrido(CargaEnCurso& c);
  EntradaPreparacion entrada(const CargaEnCurso& c);
  bool elige(CargaEnCurso& c);
  void certificadoAvance(CargaEnCurso& c);
  void despuesDeElegir(CargaEnCurso& c);
};

}  // namespace voucher
