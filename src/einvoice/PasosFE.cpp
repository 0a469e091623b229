// The steps the road shares between the services, and the numbering correction.
#include "einvoice/PasosFE.h"

#include "accounting/ast.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "einvoice/AccesoWS.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/SegundoPlano.h"
#include "platform/ui/DialogService.h"

#include <optional>

namespace einvoice {

namespace {

// Settles requests to the tax authority that got no answer, checks a voucher's number against the
// service's last one, and defers writes that must not happen inside an open transaction. A grant's
// journal state steers it: Pedido makes LiquidaPendientesFE ask the service, Otorgado makes
// UltimoSinPendientesFE hold the series one back, and Mostrado lets the series go on while
// RevisaNumeroFE can still offer the grant to the operator. A refused number travels from
// RevisaNumeroFE through AnotaCorreccionNumeracion into a single static slot, which
// AplicaCorreccionNumeracion empties once hayTransaccion says no.
struct Correccion {
  QString tc, sucursal, numero, letra;
};

// One slot for the whole process: a second correction noted before the first is written replaces
// it.
std::optional<Correccion>& correccion() {
  static std::optional<Correccion> c;
  return c;
}

void progreso(const QString& linea) { DisplayFE().agregaMensaje(linea); }

// The open flag is tested first, so a closed connection is not asked for its transaction count.
bool hayTransaccion() {
  data::DB_Dll& db = data::gDB();
  return db.gOpenFlag && db.gCnn().transactionCount() > 0;
}

// Tells the operator (unless nobody is there) and the progress log.
void avisa(const QString& texto, bool desatendida) {
  // Each line of the text becomes its own progress entry, while the box below gets the text whole.
  for (const QString& l : texto.split(QStringLiteral("\r\n"))) progreso(l);
  if (!desatendida) ui::MsgBox(texto, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Aviso al operador"));
}

}  // namespace

QString DocumentoFE(int16_t tipoDoc, const QString& nro) { return QString::number(tipoDoc) + QLatin1Char('/') + nro; }

// RevisaNumeroFE compares this as text with the journal's total, so a change of format here
// ("1500.00" to "1500,00") would stop waiting grants from matching their sale.
QString TotalFE(const clsCpteElect& c) { return common::NormalizaDecimal(common::FmtMoneda(c.importeTotal, -3, false), 2, false); }

bool EsTipoExportacion(int tipoCbte) { return tipoCbte == 19 || tipoCbte == 20 || tipoCbte == 21; }

bool LiquidaPendientesFE(const std::function<bool(int tipoCbte)>& delServicio, const ConsultaPedidoCAE& consulta,
                         QString& motivo) {
  // Inside a transaction the journal is not carried to its table here; TrasTransaccionFE does that
  // once the transaction has ended.
  if (!hayTransaccion()) SincronizaDiarioCAE();
  for (const OtorgamientoCAE& o : LeeDiarioCAE()) {
    if (o.estado != OtorgamientoCAE::Pedido || !delServicio(o.tipoCbte)) continue;
    const QString pv = QString::number(o.puntoVenta).rightJustified(4, QLatin1Char('0'));
    // Point of sale 3, number 57, type 6 reads "0003-00000057 (tipo 6)".
    const QString cual = QStringLiteral("%1-%2 (tipo %3)").arg(pv).arg(o.numero, 8, 10, QLatin1Char('0')).arg(o.tipoCbte);
    RespuestaPedidoCAE q;
    // Capturing by reference holds because the call returns only after the work has finished. An
    // exception from the query comes out here and leaves the request as Pedido.
    EnSegundoPlano([&] { q = consulta(o); });
    if (q.estado == RespuestaPedidoCAE::Otorgado) {
      OtorgamientoCAE a = o;
      a.cae = q.cae;
      a.vencimiento = q.vencimiento;
      // The journal's own date wins; the service's fills it only when empty.
      if (a.fecha.isEmpty()) a.fecha = q.fecha;
      AnotaCAE(a);
      progreso(QStringLiteral("Pedido sin respuesta ") + cual + QStringLiteral(": autorizado con el CAE ") + q.cae);
      continue;
    }
    if (q.estado == RespuestaPedidoCAE::NoOtorgado) {
      // No longer Pedido, so the next run does not ask about this number again.
      AnotaEstadoCAE(o.tipoCbte, o.puntoVenta, o.numero, OtorgamientoCAE::NoOtorgado);
      progreso(QStringLiteral("Pedido sin respuesta ") + cual + QStringLiteral(": no fue autorizado"));
      continue;
    }
    // The first request the service cannot answer for ends the loop. It stays Pedido and is asked
    // again next time, while those settled before it keep their new state.
    motivo = QStringLiteral("No se pudo consultar al servicio de facturación electrónica si autorizó el comprobante ") +
             cual + QStringLiteral(" pedido antes sin respuesta: ") + q.motivo +
             QStringLiteral(". Vuelva a intentarlo cuando el servicio responda.");
    return false;
  }
  // Repeated because the loop may have added grants and states since the first one.
  if (!hayTransaccion()) SincronizaDiarioCAE();
  return true;
}

rt::Value UltimoSinPendientesFE(int16_t tipo, const QString& sucursal, const rt::Value& ultimo, QStringList& esperando) {
  // A null or zero last number means an empty series: nothing is looked up and the value goes back
  // as it came.
  const int n = ultimo.isNull() ? 0 : static_cast<int>(ultimo.intValue());
  const std::optional<OtorgamientoCAE> o = n > 0 ? BuscaCAE(tipo, sucursal.trimmed().toInt(), n) : std::nullopt;
  // With last number 120 and its grant still Otorgado the result is 119, so a book set to last
  // plus one waits at 120. A grant already marked Mostrado no longer holds it back.
  if (!o || o->estado != OtorgamientoCAE::Otorgado) return ultimo;
  const QString d = DescribeOtorgamiento(*o);
  if (!esperando.contains(d)) esperando << d;
  return rt::Value(static_cast<int32_t>(n - 1));
}

void AvisaPendientesFE(const QStringList& esperando, bool desatendida) {
  if (esperando.isEmpty()) return;
  avisa(QStringLiteral("Hay comprobantes autorizados por la AFIP que no quedaron grabados:\r\n") +
            esperando.join(QStringLiteral("\r\n")) +
            QStringLiteral("\r\nGrabe la misma venta (mismo tipo, punto de venta, total y documento del cliente) "
                           "para que tome ese CAE; otra venta lo deja en la lista de pendientes."),
        desatendida);
}

// With a last number of 120, 121 goes on, 1 to 120 are looked up in the journal, and 0 or 125 fall
// straight through to the correction, which sets the book to 121.
NumeroFE RevisaNumeroFE(const clsCpteElect& c, int16_t tipo, int32_t numero, int32_t ultimo, const QString& total,
                        const QString& doc, bool desatendida, ResCpteEleC& r) {
  const int pv = c.Sucursal.trimmed().toInt();
  if (numero == ultimo + 1) {
    // A grant shown earlier for a sale like this one (the series went on without it): the
    // operator says whether it is that sale, which then takes its own number, not a new CAE.
    if (desatendida) return NumeroFE::Siguiente;
    for (const OtorgamientoCAE& o : LeeDiarioCAE()) {
      // Total and document must match exactly as text, along with code and point of sale; grants
      // in other states are not offered here.
      if (o.estado != OtorgamientoCAE::Mostrado || o.tipoCbte != tipo || o.puntoVenta != pv || o.total != total ||
          o.documento != doc)
        continue;
      const QString nro = QString::number(o.numero).rightJustified(8, QLatin1Char('0'));
      if (ui::MsgBox(QStringLiteral("Esta venta coincide con un comprobante autorizado por la AFIP que no quedó "
                                    "grabado:\r\n") +
                         DescribeOtorgamiento(o) + QStringLiteral("\r\n¿Es la misma venta?"),
                     ui::vbYesNo | ui::vbQuestion, QStringLiteral("Aviso al operador")) == ui::vbYes) {
        // The road fails on purpose, so no second CAE is requested. Once the operator types the
        // old number, the next attempt enters the used-number branch below and takes the stored
        // CAE.
        r.success = false;
        r.Mensaje = QStringLiteral("Esta venta ya fue autorizada con el CAE ") + o.cae +
                    QStringLiteral(": cambie el número del comprobante a ") + nro +
                    QStringLiteral(" y vuelva a grabar; no se pide otro CAE.");
        return NumeroFE::Falla;
      }
    }
    return NumeroFE::Siguiente;
  }
  // A number already used: its own grant, when it is waiting for this very sale (the series'
  // last one, or an earlier one shown to the operator and typed in by hand).
  if (numero > 0 && numero <= ultimo) {
    const std::optional<OtorgamientoCAE> o = BuscaCAE(tipo, pv, numero);
    // The grant answers only for the same total and document; a used number alone is not enough to
    // hand over its CAE.
    if (o && o->conCAE() && o->total == total && o->documento == doc) {
      progreso(QStringLiteral("CAE Obtenido: ") + o->cae);
      r.success = true;
      r.Mensaje.clear();
      r.Cae = o->cae;
      r.vtoCae = o->vencimiento;
      return NumeroFE::Otorgado;
    }
    // Another sale: the grant stays in the list of pending ones, and the series goes on.
    if (o && o->estado == OtorgamientoCAE::Otorgado && numero == ultimo) {
      // Marking it Mostrado stops UltimoSinPendientesFE from holding the book at this number. The
      // code then falls through to the correction, so this attempt still fails and the sale must
      // be saved again with the next number.
      AnotaEstadoCAE(tipo, pv, numero, OtorgamientoCAE::Mostrado);
      avisa(QStringLiteral("El número autorizado por la AFIP no quedó grabado y esta venta es otra:\r\n") +
                DescribeOtorgamiento(*o) +
                QStringLiteral("\r\nQueda en la lista de comprobantes autorizados pendientes; la venta se graba "
                               "con el número siguiente."),
            desatendida);
    }
  }
  r.UltimoNumero = QString::number(ultimo);
  // The book moves to the number after the service's last one, whatever number the voucher
  // carried.
  AnotaCorreccionNumeracion(c.TC, c.Sucursal, QString::number(ultimo + 1), c.Letra);
  r.success = false;
  r.Mensaje = QStringLiteral("ERROR EN LA NUMERACION, Vuelva a intentarlo...");
  return NumeroFE::Falla;
}

bool RenuevaTicketFE(CaminoWS camino, const QStringList& errores, const QString& unidad, ResCpteEleC& r,
                     rt::StepRunner& paso, ContextoLogin& ctx) {
  for (const QString& e : errores) progreso(e);
  progreso(QStringLiteral("El servicio no acepta el ticket de acceso: se pide uno nuevo"));
  return RenuevaTicketAcceso(camino, unidad, r, paso, ctx);
}

bool HayCorreccionNumeracion() { return correccion().has_value(); }

void AnotaCorreccionNumeracion(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra) {
  // Stored first, then tried: with a transaction open the attempt does nothing and the correction
  // stays in the slot.
  correccion() = Correccion{tc, sucursal, numero, letra};
  AplicaCorreccionNumeracion();
}

// Call it only after the commit or rollback. The correction checks for an open transaction itself,
// but the journal is carried over here without that test.
void TrasTransaccionFE() {
  AplicaCorreccionNumeracion();
  AplicaTicketCompartido();
  SincronizaDiarioCAE();
}

bool AplicaCorreccionNumeracion() {
  if (!correccion() || hayTransaccion()) return false;
  // Copied and cleared before the write, so the same correction is not applied twice if this is
  // reached again meanwhile.
  Correccion c = *correccion();
  correccion().reset();
  QString script;
  accounting::ActualizaNumeroComprobante(c.tc, QStringLiteral("VENTAS"), c.sucursal, c.numero, c.letra, false, script,
                                         false, false);
  return true;
}

}  // namespace einvoice
