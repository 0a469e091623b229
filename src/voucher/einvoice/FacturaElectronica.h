#pragma once
// The voucher form's electronic invoicing: while a voucher is saved, inside its transaction, the
// request built from the header, the three grids and the totals object, its authorisation by the
// electronic-invoice road (einvoice/AutorizaCpteElectronico.h), and the statements that record
// the CAE, returned for the save to run before it commits.
//
// Beyond the service's own data, every request carries the buyer's VAT condition as the service
// codes it (TA_CONDIVA.CodigoAFIP, or the condition's own code when that is one of the service's)
// and, in a foreign currency, whether it is collected in that same currency (docs/einvoice.md).

#include "einvoice/ResCpteEleC.h"
#include "einvoice/clsCpteElect.h"
#include "voucher/Subsistema.h"

#include <QString>

namespace voucher {

class FacturaElectronica : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // `Sentencias` the statements that record the CAE (CR LF separated), or empty: then `Mensaje`
  // says why (the road's message; empty when the voucher is not electronic or the road gave
  // none; untouched when the export data were not given).
  virtual void PreparaFCElectronica(QString& Sentencias, QString& Mensaje);
  // The stored voucher's date as "YYYYMMDD", empty when it is not on file.
  QString ObtieneFechaComprobanteYYYYMMDD(const QString& TC, const QString& Sucursal, const QString& Numero,
                                          const QString& Letra);

  // The request from the form; false when it cannot be sent: `Motivo` says why, empty when the
  // operator gave up (the export data).
  bool ArmaCpteElect(einvoice::clsCpteElect& c, QString& Motivo);
  // The statements that record a granted CAE (the form's members already hold it).
  QString SentenciasCAE(const einvoice::clsCpteElect& c);

  // The export data of an export invoice, asked of the operator in the export data dialog (its
  // boxes emptied, its lists as the last invoice left them); false when not given.
  virtual bool PideDatosExportacion(einvoice::clsCpteElect& c);

  // The numbering check of the electronic points of sale (einvoice/NumeracionFE.h), the form's
  // export flag handed over: at start-up, from the menu and from CorrigeDuplicado.
  virtual void VerificaNumeracionFE(const QString& TC);
  // Whether the voucher (base type, point of sale + number + letter) is already authorised
  // (V_MV_CPTE_ELECTRONICOS); a failing query raises to the save.
  virtual bool FEExisteCpte(const QString& TC, const QString& IdComprobante);
  // After FEExisteCpte said yes: the type's numbering moved past that number (a higher one stays),
  // so the renumbering of the save does not hand the same number out again.
  void SaltaNumeroAutorizado(const QString& TC, const QString& IdComprobante);
  // After the road refused the voucher's number, with the save rolled back: the numbering
  // checked, the next number into "NUMERO", and for an electronic invoice whose new number a
  // stored voucher holds, the offer to move that voucher (Reglas::RenumeraPorElectronica).
  // Never raises; each failed step is logged and the next one runs.
  virtual void CorrigeDuplicado();

  // What the save tells after its outcome: the rollback of a refused voucher (a numbering
  // correction the road left is written then), the commit (the grant's journal line goes), a
  // failure after the grant (the operator is shown the CAE, kept in the journal).
  void TrasRechazo();
  void TrasGrabacion();
  void TrasFallaConCAE();

 protected:
  // The road (tests answer in its place).
  virtual einvoice::ResCpteEleC Autoriza(einvoice::clsCpteElect& c);
  // The buyer's VAT condition as the service codes it; 0 when it has none.
  int16_t CondicionIVAReceptor();
  // "S" or "N" for a foreign currency, empty for pesos.
  QString MismaMonedaExtranjera(const QString& Moneda);

 private:
  // The grant's observations, stored with the voucher, and what the operator is told once it is
  // saved.
  QString observacionesCAE_;
  QStringList avisosCAE_;
};

}  // namespace voucher
