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
#include "platform/runtime/Money.h"

#include <QString>
#include <QStringList>

namespace rt {
class StepRunner;
}

namespace voucher {

struct EntradaPreparacion;

// Whether a voucher letter suits the customer's VAT condition ("1", "5": A, C, M; "3", "4": B, C;
// any other condition takes every letter).
bool LetraAdmitida(const QString& CondicionIva, const QString& Letra);
// One line of the price-difference report: CR LF, the code left-justified in 25, a blank, the
// loaded price as its cell shows it right-justified in 15, two blanks, today's price right-justified
// in 15.
QString LineaDiferenciaPrecio(const QString& Codigo, const QString& Cargado, rt::Money Actual);
// An entry's free text in the pieces of 45 characters its text lines take; at least one piece.
QStringList TrozosDeTexto(const QString& Texto);
// A bonus book's net amount: Total over 1 + the VAT rate (with the surcharge rate for the
// conditions "2" and "6"), in double, rounded half to even to four decimals.
rt::Money NetoBono(rt::Money Total, double AlicuotaIVA, double AlicuotaIVARec, const QString& CondicionIva);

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
  // A source in another currency loaded without converting: the voucher is in its currency.
  QString MonedaFuente;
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

  // Today's price without VAT of article line `fila` from the header's list and class (the
  // list's own messages shown); TieneIVA and PrecioConIVA when the list price includes VAT.
  virtual rt::Money PrecioActual(int fila, bool& TieneIVA, rt::Money& PrecioConIVA);

  // The ids of the pending books of the account picked in the bonus-book window ("": none).
  virtual QString EligeBonos(const QString& Cuenta);

  // The certificate of progress picked from the list of Sql ("": none chosen).
  virtual QString EligeCertificadoAvance(const QString& Sql);

 protected:
  // A refusal: its one message, the form given back.
  void Rechaza(const QString& Mensaje, int Estilo, const QString& Titulo);
  // The checks of each kind of source (its header row open in RsCptePendiente).
  virtual Verificacion VerificaPresupuesto(CargaEnCurso& c);
  virtual Verificacion VerificaRemito(CargaEnCurso& c);
  virtual Verificacion VerificaPedido(CargaEnCurso& c);
  // The source's lines into the grids through the stored-voucher loader.
  void cargaFuente(CargaEnCurso& c, bool ConvertirMoneda, const QString& WhrTareas);
  // The voucher put in the source's currency at the source's rate (a load kept unconverted).
  void MonedaDeLaFuente(CargaEnCurso& c);
  void ConvierteMoneda(CargaEnCurso& c, const QString& Moneda);
  void disponeGrillas();
  // The header box of a column (none: nothing).
  void pone(const char* campo, const QString& texto);
  void poneAplicado(const QString& IdCpte);
  // The passes over the article lines.
  void PasoPedido(CargaEnCurso& c);
  void StockDisponible(CargaEnCurso& c);
  void ReingresaLinea(int fila);
  void CantidadesPreparadas(CargaEnCurso& c);
  void LotesPreparados(CargaEnCurso& c);
  void CantidadesCertificadas(CargaEnCurso& c);
  SalidaBonos DebitosProveedor(CargaEnCurso& c);

 private:
  void recorrido(CargaEnCurso& c);
  EntradaPreparacion entrada(const CargaEnCurso& c);
  bool elige(CargaEnCurso& c);
  void certificadoAvance(CargaEnCurso& c);
  void despuesDeElegir(CargaEnCurso& c);
};

}  // namespace voucher
