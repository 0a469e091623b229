#pragma once
// What the save transaction works out without a window: the batch text joined from the
// statement list and the texts that go in front of it and after it, the balance check of an
// entry, the placeholders of the pending-difference script, and the delivery note's stock
// decision.

#include "platform/runtime/Money.h"
#include "voucher/save/EstadoGrabacion.h"

#include <QString>
#include <QStringList>

namespace rt {
class RuntimeError;
}

namespace voucher {

// The answer to an unexpected failure while the statement list is assembled (the data-access
// dialog): Retry runs the step again; any other answer ends the save with HuboError, since a
// step passed over would commit the voucher without its statements.
int RespuestaArmado(rt::RuntimeError& e, bool& HuboError);

// What a step of the assembly may change (the list, the entry, its listing, the collection),
// taken before the step so that a Retry starts it again from there.
class PuntoArmado {
 public:
  explicit PuntoArmado(EstadoGrabacion& e)
      : e_(e), lista_(e.ListaDeSentencias), asiento_(e.mDatosAsiento), linea_(e.mLineaAsiento),
        listado_(e.ListadoAsiento), cobranza_(e.Cobranza) {}
  void vuelve() {
    e_.ListaDeSentencias = lista_;
    e_.mDatosAsiento = asiento_;
    e_.mLineaAsiento = linea_;
    e_.ListadoAsiento = listado_;
    e_.Cobranza = cobranza_;
  }

 private:
  EstadoGrabacion& e_;
  QStringList lista_;
  DatosAsiento asiento_;
  LineaAsiento linea_;
  QString listado_;
  EstadoCobranza cobranza_;
};

// "BEGIN TRANSACTION ", CR, CR, the deletes of a stored voucher, the cost-centre script, CR, CR,
// then CR + entry for every entry of the list, then CR, CR and the tail, then CR. Empty entries
// give empty lines. CR is the single character 13.
QString ArmaLote(const QStringList& Lista, const QString& Eliminaciones, const QString& ScriptCCosto,
                 const QString& Cola);

// An entry balances when its sides are equal or differ by no more than the tolerance.
bool AsientoBalancea(rt::Money Debe, rt::Money Haber, rt::Money Tolerancia);

// The sales entry's refusal: the heading, CR, the listing, CR LF, "Debe", the debit total,
// "  Haber: ", the credit total, " Diferencia: ", their difference (plain decimal text).
QString MensajeAsientoNoBalancea(const QString& Listado, rt::Money Debe, rt::Money Haber);

// The pending-difference script with its placeholders filled: "'@AAAAAA@'" (with its
// apostrophes) by the entry number as a plain whole number, "@NNNNNN@" by the number in 8
// digits; both found without regard to case.
QString ReemplazaMarcasNCPE(const QString& Script, int32_t NumeroAsiento, int64_t Numero);

// What decides whether a delivery note ("RM") posts its stock, each later one overriding.
struct CasoDescargaRemito {
  bool DescargaStockxReparto = false;  // the setting, as the form read it
  bool RemitosReparto = false;         // work modes
  bool RemitoTR = false;
  bool DescargaStockRemitos = false;   // the setting reads "SI"
  bool DevolucionEnComodato = false;
  bool RemitoTransferencia = false;
  bool DevolucionProveedores = false;
};
bool DescargaStockRemito(const CasoDescargaRemito& c);

}  // namespace voucher
