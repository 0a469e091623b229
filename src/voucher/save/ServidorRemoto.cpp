// A saved order passed on: its batch replayed on the point-of-sale server, and the order sent to
// the central server in the order-sending mode.
#include "voucher/save/Grabacion.h"

#include "common/ManejaError.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Errors.h"
#include "platform/ui/FrmMsgBox.h"
#include "replication/Nube.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QCoreApplication>
#include <QLabel>

namespace voucher {

namespace {
namespace remoto {

void corre(data::DB_Dll& base, const QString& texto) {
  QString sql = texto;
  long filas = 0;
  base.EjecutaConsultaSQL(sql, filas);
}

}  // namespace remoto
}  // namespace

void Grabacion::GrabaEnServerRemoto(const QString& SqlOrig) {
  try {
    data::DB_Dll& r = data::gDBRemoto();
    if (!r.gOpenFlag) return;
    if (form.LblMsj) form.LblMsj->setText(QStringLiteral("ACTUALIZANDO SERVIDOR... ESPERE.."));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    remoto::corre(r, SqlOrig);
    const db::Errors errores = r.gCnn().errors();
    if (errores.isEmpty()) {
      remoto::corre(r, QStringLiteral("COMMIT TRANSACTION"));
      return;
    }
    const db::Error primero = errores.first();
    if (primero.nativeError != 0) {
      remoto::corre(r, QStringLiteral("ROLLBACK TRANSACTION"));
      // The order now lives on the main database only: the refusal is kept on record there.
      QString proceso = QStringLiteral("GrabaEnServerRemoto");
      common::RegistraError(SqlOrig, proceso, primero.nativeError, primero.description);
      return;
    }
    // No native number: the link is lost, and the rest of the run does without the server.
    r.gOpenFlag = false;
    if (form.LblMsj) form.LblMsj->setText(QStringLiteral("Servidor: NO CONECTADO"));
    remoto::corre(r, QStringLiteral("ROLLBACK TRANSACTION"));
  } catch (...) {
  }
}

void Grabacion::verificarEnvioRemoto(const QString& TC, const QString& IdComprobante) {
  if (form.tipos().FNTC().compare(QLatin1String("NP"), Qt::CaseInsensitive) != 0 || !estado.SoloNotasPedidoCD) return;
  bool error = false;
  QString mensaje;
  if (replication::EnviaPedidoServidorCentral(TC, IdComprobante, error))
    mensaje = QStringLiteral("Pedido enviado a servidor central.");
  else if (error)
    mensaje = QStringLiteral("No se pudo enviar el pedido al servidor central.");
  else
    return;
  ui::MuestraMensajeTemporalIcono(mensaje, 64, QStringLiteral("Aviso"), 0);
}

}  // namespace voucher
