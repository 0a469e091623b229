#pragma once
// The credit request of a saved sale: the number of instalments on the voucher header
// (ADICIONALDMD) and one "SC" voucher per instalment, which is a number taken from the SC book
// (point of sale "0001", letter "X") and a two-line entry in MV_ASIENTOS: a debit on the
// customer, a credit on the account of the setting CtaSolicitudCredito.
//
// All or nothing: the header count and every instalment run in one transaction on the main
// connection, each instalment numbered inside it (so it sees the SC number and the entry number
// the one before took). A duplicate key (a number another workstation took meanwhile) rolls the
// whole request back and runs it again with fresh numbers, at most kIntentosSolicitud times; any
// other failure rolls everything back and tells the operator. Dates reach SQL only as date
// literals, never as the workstation's short-date text.

#include "platform/runtime/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

namespace payments {

inline constexpr int kIntentosSolicitud = 5;
inline constexpr int kDiasEntreCuotas = 30;

// The instalment amounts of a total: total / n in floating point, rounded to four decimals (half
// to even); the last one carries the rounding difference, so that they add up to the total. No
// instalments for n <= 0.
QList<rt::Money> ImportesCuotas(rt::Money Total, int Cuotas);

// The date of instalment `Cuota` (from 1): the base date plus 30 days per instalment.
QDate FechaCuota(const QDate& Base, int Cuota);

// "UPDATE V_MV_CPTE SET ADICIONALDMD='3' WHERE TC='FC' and idcomprobante='000100001234A'",
// every value a text literal.
QString SentenciaAdicionalDMD(const QString& TC, const QString& IdComprobante, int16_t Valor);

// How one instalment ended.
struct ResultadoCuota {
  enum Estado {
    Grabada,    // its rows are written inside the request's transaction
    Duplicada,  // a duplicate key: rolled back, the request may run again with fresh numbers
    Fallida,    // a database error: rolled back; Descripcion holds the first error
    Rechazada,  // a step failed (the operator was told) or the SC books are used up: rolled back
  };
  Estado estado = Grabada;
  QString Descripcion;
  long Nativo = 0;
};

class ModSolicitudCredito {
 public:
  virtual ~ModSolicitudCredito() = default;

  // Records the credit request of the saved voucher `TC` / `IdComprobante` in `Cuotas`
  // instalments. With 0 or fewer only the count is written. The voucher row, its Importe,
  // FECHAESTFIN (a date) and Cuenta are read first: a missing row or a base date that is null
  // or no date stops here with a message and nothing written. True when the request committed.
  bool SolicitudCredito(int16_t& Cuotas, QString& IdComprobante, QString& TC);

  // Executes the header count (SentenciaAdicionalDMD) on the main connection; a failure is
  // reported by EjecutaConsultaSQL and left in the connection's error collection.
  void ActualizaAdicionalDMD(const QString& TC, const QString& IdComprobante, int16_t Valor);

  // Numbers and writes one instalment inside the request's open transaction: the SC number, the
  // fiscal period, journal and entry number of its date, the debit and credit rows, the book's
  // counter and its control row, as one batch nested in that transaction. Steps go through the
  // common error routine under "GeneraCpteSC" (4 repeats, 5 goes on, anything else leaves); a
  // step that failed, even one passed over, or a database error rolls the whole transaction
  // back. Dates are the workstation's short-date texts.
  ResultadoCuota GeneraCpteSC(rt::Money& Importe, QString& Vencimiento, QString& Fecha, QString& Cuenta,
                              QString& Cuota, QString& IdComprobante, QString& TC);

 protected:
  // Called at the start of each attempt of a request (from 1), before its transaction begins.
  virtual void AntesDelIntento(int Intento) { (void)Intento; }
  // Called, as a step of GeneraCpteSC, once the instalment's SC number is read and before its
  // rows are written.
  virtual void CuotaNumerada(const QString& Sucursal, const QString& Numero, const QString& Letra) {
    (void)Sucursal;
    (void)Numero;
    (void)Letra;
  }
};

}  // namespace payments
