// The save transaction's window-free parts: the batch text, the balance check of an entry and
// its refusal, the placeholders of the pending-difference script, the delivery note's stock
// decision and the answer to a failure while the statement list is assembled.
#include "voucher/save/LoteGrabacion.h"

#include "data/Session.h"

#include "data/DB_Dll.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"

namespace voucher {

namespace {

const QString kCR = QStringLiteral("\r");

}  // namespace

int RespuestaArmado(rt::RuntimeError& e, bool& HuboError) {
  const int respuesta = data::gDB().TratamientoErrores(e, 18, QStringLiteral("ACTUALIZAR DATOS"));
  if (respuesta == rt::kRespuestaReintentar) return respuesta;
  HuboError = true;
  return 0;
}

QString ArmaLote(const QStringList& Lista, const QString& Eliminaciones, const QString& ScriptCCosto,
                 const QString& Cola) {
  qsizetype largo = Eliminaciones.size() + ScriptCCosto.size() + Cola.size() + 32;
  for (const QString& s : Lista) largo += s.size() + 1;
  QString t;
  t.reserve(largo);
  t += QStringLiteral("BEGIN TRANSACTION ") + kCR + kCR;
  t += Eliminaciones;
  t += ScriptCCosto + kCR + kCR;
  for (const QString& s : Lista) {
    t += kCR;
    t += s;
  }
  t += kCR + kCR + Cola;
  t += kCR;
  return t;
}

bool AsientoBalancea(rt::Money Debe, rt::Money Haber, rt::Money Tolerancia) {
  return Debe == Haber || (Debe - Haber).abs() <= Tolerancia;
}

QString MensajeAsientoNoBalancea(const QString& Listado, rt::Money Debe, rt::Money Haber) {
  const auto plano = [](rt::Money m) { return rt::CStr(rt::Value(m)); };
  return QStringLiteral("Atencion el asiento no Balancea Verifique los datos ingresados!!!!") + kCR + Listado +
         QStringLiteral("\r\nDebe") + plano(Debe) + QStringLiteral("  Haber: ") + plano(Haber) +
         QStringLiteral(" Diferencia: ") + plano(Debe - Haber);
}

QString ReemplazaMarcasNCPE(const QString& Script, int32_t NumeroAsiento, int64_t Numero) {
  QString s = Script;
  s.replace(QStringLiteral("'@AAAAAA@'"), QString::number(NumeroAsiento), Qt::CaseInsensitive);
  s.replace(QStringLiteral("@NNNNNN@"), QStringLiteral("%1").arg(Numero, 8, 10, QLatin1Char('0')), Qt::CaseInsensitive);
  return s;
}

bool DescargaStockRemito(const CasoDescargaRemito& c) {
  bool descarga = !c.DescargaStockxReparto;
  if (c.RemitosReparto) descarga = false;
  if (c.RemitoTR) descarga = false;
  if (descarga) descarga = c.DescargaStockRemitos;
  if (c.DevolucionEnComodato) descarga = true;
  if (c.RemitoTransferencia) descarga = true;
  if (c.DevolucionProveedores) descarga = true;
  return descarga;
}

}  // namespace voucher
