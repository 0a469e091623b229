#pragma once
// The steps the authorisation road (CaminoFE.h) takes the same way for every service: the
// journal's requests settled before anything moves a series, the numbering check's last number
// kept at a grant still waiting for its voucher, the voucher's number checked against the
// service's last one and the journal, one more login after a token error; and the numbering
// correction a refused voucher leaves, written once no transaction is open.

#include "einvoice/DiarioCAE.h"
#include "einvoice/ResCpteEleC.h"
#include "einvoice/clsCpteElect.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace rt {
class StepRunner;
}

namespace einvoice {

struct ContextoLogin;
enum class CaminoWS;

// The export codes (19, 20, 21) are the export service's, every other code the electronic one's.
bool EsTipoExportacion(int tipoCbte);
// The journal's forms of a voucher's document ("code/number") and total (two decimals, a point).
QString DocumentoFE(int16_t tipoDoc, const QString& nro);
QString TotalFE(const clsCpteElect& c);

// What a road's service says of a request whose answer was never read: granted (its CAE), not
// granted (the number is free), or it could not say (`motivo`, the service's words).
struct RespuestaPedidoCAE {
  enum Estado { Otorgado, NoOtorgado, SinRespuesta };
  Estado estado = SinRespuesta;
  QString cae, vencimiento, fecha, motivo;
};
using ConsultaPedidoCAE = std::function<RespuestaPedidoCAE(const OtorgamientoCAE&)>;
// Settles the service's requests of the journal (those of the voucher codes `delServicio` takes)
// before anything moves a series: each one without an answer asked through `consulta` (on a
// worker thread); a grant journaled, a number not granted settled. False (and `motivo`) when the
// service could not say: the road must stop there.
bool LiquidaPendientesFE(const std::function<bool(int tipoCbte)>& delServicio, const ConsultaPedidoCAE& consulta,
                         QString& motivo);
// The numbering check's last number of a series: one before a grant still waiting for its
// voucher (its description added to `esperando`), so the book waits at the grant's number; and
// the operator told of those grants.
rt::Value UltimoSinPendientesFE(int16_t tipo, const QString& sucursal, const rt::Value& ultimo, QStringList& esperando);
void AvisaPendientesFE(const QStringList& esperando, bool desatendida);
// A token error of the road's service: the login stage again, the ticket in use kept aside
// (RenuevaTicketAcceso). False when the login did not end well (its own outcome in `r`).
bool RenuevaTicketFE(CaminoWS camino, const QStringList& errores, const QString& unidad, ResCpteEleC& r,
                     rt::StepRunner& paso, ContextoLogin& ctx);
// The voucher's number against the service's last one and the journal: the next one goes on
// (after asking the operator about a shown grant like this sale); a used number whose grant is
// this very sale's is answered with that CAE (in `r`); otherwise the numbering is corrected and
// the road fails (`r.Mensaje`).
enum class NumeroFE { Siguiente, Otorgado, Falla };
NumeroFE RevisaNumeroFE(const clsCpteElect& c, int16_t tipo, int32_t numero, int32_t ultimo, const QString& total,
                        const QString& doc, bool desatendida, ResCpteEleC& r);

// The numbering correction the last refused voucher left: recorded at once when no transaction
// was open, else kept until AplicaCorreccionNumeracion is called with none open (the save calls
// it right after its rollback). True when one was applied.
bool HayCorreccionNumeracion();
// What waits for the save's transaction to end, written once it has (commit or rollback): the
// numbering correction, the shared ticket, the journal of grants carried to its table.
void TrasTransaccionFE();
// Records that the numbering of (tc, sucursal, letra) must reach `numero`, at once or after the
// rollback as said above.
void AnotaCorreccionNumeracion(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra);
bool AplicaCorreccionNumeracion();

}  // namespace einvoice
