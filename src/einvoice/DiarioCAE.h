#pragma once
// The journal of CAE requests and grants not yet known to be stored with their voucher.
//
// Two places hold it:
// - "cae_otorgados.txt" in the program folder (owner-only), the station's write-ahead log: the
//   intent (type, point of sale, number, total, document) is appended and flushed to disk before
//   the request leaves, the grant as soon as the answer is read, on the thread that read it. A
//   line's first field is its state; the latest line of a voucher wins.
// - the table FE_CAE_PENDIENTES, shared by every station: what the file holds is carried there
//   whenever no transaction is open on the main connection (the save's transaction would take it
//   back with the voucher, and a second connection would wait on the voucher's locks), and the
//   file's lines go once their row is written.
//
// A pending entry is settled before anything moves a series (PendientesCAE, the road's
// LiquidaPendientesFE): an intent without an answer is asked of the service (FECompConsultar); a
// grant is reused by the same sale saved again (same type, point of sale, total and document), or
// shown to the operator and kept, marked as shown, until it is stored.

#include <QList>
#include <QString>

#include <optional>

namespace einvoice {

struct OtorgamientoCAE {
  enum Estado : char {
    Pedido = 'P',      // asked, no answer read
    Otorgado = 'A',    // granted, no voucher stored yet: the book waits at its number
    Mostrado = 'M',    // granted, no voucher, shown to the operator: the series went on
    NoOtorgado = 'N',  // the service has no voucher of that number: settled
    Grabado = 'G',     // stored with its voucher: settled
  };
  int tipoCbte = 0;
  int puntoVenta = 0;
  int numero = 0;
  QString cae;
  QString vencimiento;
  QString total;      // two decimals and a point
  QString documento;  // the service's document code, "/", the document number
  QString fecha;      // the voucher's date, "YYYYMMDD"
  char estado = Otorgado;

  bool pendiente() const { return estado == Pedido || estado == Otorgado || estado == Mostrado; }
  bool conCAE() const { return estado == Otorgado || estado == Mostrado; }
};

QString RutaDiarioCAE();
// Appends one line and flushes it to disk; a journal that cannot be written raises (error 75),
// so no request leaves and no CAE is handed on unrecorded.
void AnotaPedidoCAE(const OtorgamientoCAE& o);  // the intent, state Pedido
void AnotaCAE(const OtorgamientoCAE& o);        // the grant, state Otorgado
// A new state for a voucher's entry (the rest of the entry as it stood).
void AnotaEstadoCAE(int tipoCbte, int puntoVenta, int numero, OtorgamientoCAE::Estado estado);
// The entry as given, state included; the file alone (no database), so any thread may call it.
void AnotaEntradaCAE(const OtorgamientoCAE& o);

// Every pending entry, the file's and the table's, latest state per voucher.
QList<OtorgamientoCAE> LeeDiarioCAE();
// That voucher's pending entry, when there is one.
std::optional<OtorgamientoCAE> BuscaCAE(int tipoCbte, int puntoVenta, int numero);
// The voucher is stored: its entry settled (the file's line now, the table's row once no
// transaction is open). Best effort: an entry left only offers its CAE again.
void QuitaCAE(int tipoCbte, int puntoVenta, int numero);

// Carries the file's lines into the table when no transaction is open on the main connection,
// and drops the entries whose voucher is stored (V_MV_CPTE_ELECTRONICOS with that CAE). Never
// raises; false when something stayed in the file.
bool SincronizaDiarioCAE();

// "FC B 0003-00000005 CAE 76000000000005 del 02/04/2024 por $ 1210.00", for the operator.
QString DescribeOtorgamiento(const OtorgamientoCAE& o);

}  // namespace einvoice
