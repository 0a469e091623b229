// The least save transaction, until the full one lands: the voucher's header row and its
// companion statements run as one transaction. A taken number is the database's duplicate key.
#include "voucher/save/Grabacion.h"

#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Errors.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

namespace voucher {

void Grabacion::PasosGrabacion() {
  ValoresGrabacion& v = estado.Grabacion;
  rt::StepRunner paso(QStringLiteral("ACTUALIZAR DATOS"), [](rt::RuntimeError& e) {
    return data::gDB().TratamientoErrores(e, 18, QStringLiteral("ACTUALIZAR DATOS"));
  });
  const bool armada = paso.ejecuta([&] {
    paso([&] {
      QString tc = v.TC, clave = v.IdComprobante, condIva = v.CondicionIVA, condVta = v.CondicionVenta,
              aplicado = v.IdAplicado;
      rt::Money cotiza = v.Cotizacion;
      rt::Value descarga(v.DescargaStock);
      bool comodato = estado.ModoComodato;
      ActualizaDetalleComprobante(estado.ListaDeSentencias, tc, clave, condIva, condVta, aplicado, v.TCOrigen, cotiza,
                                  descarga, comodato);
    });
  });
  if (!armada) {
    estado.mDatosConError = true;
    return;
  }
  bool fallo = false;
  long nativo = 0;
  QString lote, texto;
  // The duplicate key shows no box: the operator is asked instead. The batch rolled itself back.
  common::GActualizarDatoScript(estado.ListaDeSentencias, fallo, nativo, true, false, lote, texto);
  if (!fallo) {
    estado.mIdCpteGrabado = v.IdComprobante;
    return;
  }
  if (nativo == db::native::kDuplicateKey) {
    const int respuesta = ui::MsgBox(QStringLiteral("desea que el sistema Cambie Automaticamente el Número "),
                                     ui::vbYesNo | ui::vbQuestion, QStringLiteral("Aviso al Operador"));
    if (respuesta == ui::vbYes)
      estado.mRenumerar = true;
    else
      estado.mDatosConError = true;
    return;
  }
  // Recorded, rolled back and shown by the batch.
  estado.mDatosConError = true;
}

}  // namespace voucher
