// The closing of a fiscal voucher: the discount and perceptions, the controller's subtotal,
// the payments and the close; a credit note's close by model; a document without fiscal kind.
#include "fiscal/ImpresionFiscal.h"

#include "common/Codigos.h"
#include "fiscal/AyudasFiscales.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"

#include "platform/fiscal/Trama.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

namespace fiscal {

namespace {

// The close of a credit note on these models is command 129.
constexpr int kCierreNotaCredito = 129;

bool esModelo(std::initializer_list<const char*> nombres) {
  return common::es(estadoFiscal().RegistroImpresoraFiscal.Modelo.trimmed(), nombres);
}

// The open fiscal document bit of the controller's last answer.
bool documentoFiscalAbierto(const controlador::PrimeraGeneracion& h) {
  bool ok = false;
  const uint estado = h.CampoRespuesta(2).trimmed().toUInt(&ok, 16);
  return ok && (estado & controlador::kFisDocumentoFiscalAbierto);
}

}  // namespace

void ImpresionCpteFiscal::DescuentoYPercepciones(bool facturable) {
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  const bool provincia20 = Campo("idProvincia").trimmed() == QLatin1String("20");
  if (r_.ImporteDescuento > rt::Money())
    Paso([&] { h.DescuentoGeneral(QStringLiteral(" Descuento "), ImporteCierre(r_.ImporteDescuento, facturable ? 3 : 2), true); });
  if (r_.RETIBR_Importe > 0)
    Paso([&] { h.Percepcion(provincia20 ? QStringLiteral("IBtos.SC: ") : QStringLiteral("Perc.IB: "), r_.RETIBR_Importe); });
  if (r_.RetIVA_importe > 0) {
    if (facturable)
      Paso([&] { h.Percepcion(QStringLiteral("Perc.IVA: "), r_.RetIVA_importe); });
    else
      Paso([&] { h.PercepcionIVA(QStringLiteral("Perc.IVA: "), r_.RetIVA_importe, 0); });
  }
}

void ImpresionCpteFiscal::CierreNotaCredito2() {
  controlador::SegundaGeneracion& kv = prnFiscal().hasarkv();
  if (r_.ImporteDescuento > rt::Money())
    Paso([&] { kv.ImprimirDescuentoItem(QStringLiteral("Descuento"), ImporteCierre(r_.ImporteDescuento, 2), 48, r_.BaseImporteFiscal); });
  if (r_.RETIBR_Importe > 0)
    Paso([&] { kv.ImprimirOtrosTributos(7, QStringLiteral("Percepción Ingresos Brutos ...."), 1, r_.RETIBR_Importe); });
  if (r_.RetIVA_importe > 0)
    Paso([&] { kv.ImprimirOtrosTributos(6, QStringLiteral("Percepción IVA ...."), 1, r_.RetIVA_importe); });
  Paso([&] { kv.CerrarDocumento(0, QString()); });
  r_.ErrorFiscal = false;
}

void ImpresionCpteFiscal::CierreNotaCredito() {
  if (r_.segunda) return CierreNotaCredito2();
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  DescuentoYPercepciones(false);
  if (esModelo({"HASAR SMH/P-715F", "HASAR SMH/PT-272F"})) {
    Paso([&] { h.EnviarComando(ComandoFiscal(kCierreNotaCredito, {})); });
    Paso([&] { r_.ImpresionOk = ListoSinPapel(); });
  } else if (esModelo({"HASAR SMH/P-441F"})) {
    Paso([&] { h.EnviarComando(ComandoFiscal(kCierreNotaCredito, {})); });
    Paso([&] { r_.ImpresionOk = Listo(); });
  } else {
    Paso([&] { h.CerrarDNFH(); });
    Paso([&] { r_.ImpresionOk = Listo(); });
  }
  if (!r_.ImpresionOk) AbortaImpresionFiscal();
  r_.ErrorFiscal = false;
}

void ImpresionCpteFiscal::Pagos() {
  const std::pair<const char*, rt::Money> pagos[] = {
      {r_.segunda ? "Efectivo" : "Efectivo ", r_.ImporteEfectivo},
      {"Cheques ", r_.ImporteCheques},
      {"Tarjeta ", r_.ImporteTarjeta},
  };
  for (const auto& pago : pagos) {
    const rt::Money importe = pago.second;
    if (importe <= rt::Money() || !r_.ImpresionOk) continue;
    const QString t = QLatin1String(pago.first);
    if (r_.segunda)
      Paso([&] { prnFiscal().hasarkv().ImprimirPago(t, ImporteCierre(importe, 2), 84, 48); });
    else
      Paso([&] { prnFiscal().HASAR1().ImprimirPago(t, ImporteCierre(importe, 2)); });
  }
}

void ImpresionCpteFiscal::CobraTotalFiscal() {
  // The customer pays what the controller prints: its rounding of the ticket, which the save's
  // adjustment stores afterwards, is taken in cash; a wider difference is no rounding and
  // is refused after the close.
  if (r_.TotalFiscal.isZero() || r_.ImporteEfectivo <= rt::Money() || r_.ImporteCheques > rt::Money() ||
      r_.ImporteTarjeta > rt::Money())
    return;
  const rt::Money total = r_.TotalFiscal.rounded(DecimalesImportes());
  const rt::Money diferencia = total - rt::Money::fromDouble(NumeroDe(r_.Cpte, "Importe"));
  if (diferencia.isZero() || diferencia.abs() > ToleranciaRedondeo()) return;
  if (r_.ImporteEfectivo + diferencia > rt::Money()) r_.ImporteEfectivo += diferencia;
}

void ImpresionCpteFiscal::CierraComprobante1() {
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  Paso([&] { h.CerrarComprobanteFiscal(); });
  bool listo = true;
  Paso([&] { listo = !h.IndicadorError() && !h.IndicadorErrorMecanico(); });
  if (listo) return;
  // The controller's own document state tells whether the close went through: a closed
  // document is printed and must not be annulled; an open one is cancelled and fails.
  bool abierto = true;
  QString estado;
  Paso([&] {
    abierto = documentoFiscalAbierto(h);
    estado = h.DescripcionEstado(estadoFiscal().gErrorControlador);
  });
  if (abierto) {
    CancelaDocumento();
    AbortaImpresionFiscal();
  }
  ui::MsgBox(QStringLiteral("El comprobante fiscal se cerró, pero el controlador informa: ") + estado,
             ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Aviso al operador"));
}

void ImpresionCpteFiscal::Redondeo2() {
  controlador::SegundaGeneracion& kv = prnFiscal().hasarkv();
  r_.TotalFiscal = r_.TotalFiscal.rounded(DecimalesImportes());
  const rt::Money guardado = rt::Money::fromDouble(NumeroDe(r_.Cpte, "Importe"));
  if (guardado == r_.TotalFiscal) return;
  const rt::Money diferencia = guardado - r_.TotalFiscal;
  // A difference wider than the lines' rounding is a line the controller lost or added.
  if (diferencia.abs() > ToleranciaRedondeo()) {
    CancelaDocumento();
    TotalesDistintos(guardado, QStringLiteral("El comprobante fiscal se ha cancelado."));
  }
  if (diferencia > rt::Money())
    Paso([&] { kv.ImprimirAjuste(QStringLiteral("Redondeo"), ImporteCierre(diferencia, 2), 48, r_.BaseImporteFiscal, QString(), 7, 82); });
  else
    Paso([&] {
      kv.ImprimirAjuste(QStringLiteral("Ajuse por Redondeo"), ImporteCierre(-diferencia, 2), 48, r_.BaseImporteFiscal, QString(), 7, 68);
    });
  Paso([&] { r_.TotalFiscal = rt::Money::fromDouble(kv.ConsultarSubtotal(78).subtotal()); });
}

void ImpresionCpteFiscal::CierreConDescuento2() {
  controlador::SegundaGeneracion& kv = prnFiscal().hasarkv();
  const bool provincia20 = Campo("idProvincia").trimmed() == QLatin1String("20");
  if (r_.ImporteDescuento > rt::Money())
    Paso([&] {
      kv.ImprimirAjuste(QStringLiteral("Bonificacion General"), ImporteCierre(r_.ImporteDescuento, 3), 48, r_.BaseImporteFiscal,
                        QString(), 7, 66);
    });
  if (r_.RETIBR_Importe > 0)
    Paso([&] {
      kv.ImprimirOtrosTributos(7, provincia20 ? QStringLiteral("IBtos.SC: ....") : QStringLiteral("Percepción Ingresos Brutos ...."),
                               1, r_.RETIBR_Importe);
    });
  if (r_.RetIVA_importe > 0)
    Paso([&] { kv.ImprimirOtrosTributos(6, QStringLiteral("Percepción IVA ...."), 1, r_.RetIVA_importe); });
  Paso([&] { r_.TotalFiscal = rt::Money::fromDouble(kv.ConsultarSubtotal(78).subtotal()); });
  Redondeo2();
  Pagos();
  Paso([&] { kv.CerrarDocumento(0, QString()); });
  r_.ErrorFiscal = false;
}

void ImpresionCpteFiscal::CierreConDescuento() {
  if (r_.segunda) {
    CierreConDescuento2();
  } else {
    controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
    DescuentoYPercepciones(true);
    Paso([&] {
      double items = 0, total = 0, iva = 0, pagado = 0;
      h.Subtotal(false, items, total, iva, pagado, 0);
      r_.TotalFiscal = rt::Money::fromDouble(total);
    });
    Paso([&] { r_.ImpresionOk = Listo(); });
    // Not ready after the subtotal: closing it would leave a printed voucher the save annuls.
    if (!r_.ImpresionOk) {
      CancelaDocumento();
      AbortaImpresionFiscal();
    }
    CobraTotalFiscal();
    Pagos();
    CierraComprobante1();
    r_.ErrorFiscal = false;
  }
  AjusteImportes();
}

void ImpresionCpteFiscal::CierreSinTipo() {
  Paso([&] { prnFiscal().HASAR1().CerrarDNFH(); });
  // The ready check follows the close, so a refused close is no printed voucher.
  Paso([&] { r_.ImpresionOk = Listo(); });
  if (r_.ImpresionOk) r_.ErrorFiscal = false;
}

}  // namespace fiscal
