// The credit-limit filter at the start of a save: refuse, ask, or pass; a confirmed excess is
// recorded as an automatic authorisation (MA_CLAVEPIN) that the save writes with the voucher.
#include "voucher/save/Grabacion.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/types/Tipos.h"

#include <QDateTime>
#include <QLineEdit>

using namespace data;

namespace voucher {

namespace {

bool tipoControlado(const QString& tc) { return common::es(tc, {"RM", "FP", "FC"}); }

}  // namespace

bool Grabacion::FiltroCreditoExcedido(QString& SqlCreditoExcedido) {
  estado.mDatosConError = false;
  const QString tc = form.tipos().FNTC().trimmed();
  if (!tipoControlado(tc)) return true;

  estado.LimiteExcedido = false;
  bool excedido = false;
  form.cabecera().CreditoExcedido(form.TextoCaja("CUENTA"), excedido);
  if (!excedido) return true;

  helper::ClsUtiles& u = helper::utiles();
  const QString condicion = u.AjustaCodigo(form.TextoCaja("IdCond_Cpra_Vta").trimmed(), 4);
  const int dias = u.TextoAInteger(
      gDB().DatosTabla(QStringLiteral("V_TA_Cpra_Vta"), condicion, QStringLiteral("CantidadDias"), QStringLiteral("IDCOND_CPRA_VTA")));

  const Session& sesion = Session::current();
  bool autoriza = false;
  const auto pregunta = [&] {
    const QString mensaje = QStringLiteral("Credito Excedido!!!!\r\n\r\n"
                                           "El sistema le permitira continuar, generando un informe para su posterior auditoria..."
                                           "\r\n\r\n-Desdea continuar...?");
    if (ui::MsgBox(mensaje, ui::vbYesNo | ui::vbQuestion, QStringLiteral("Aviso al Operador!")) == ui::vbYes)
      autoriza = true;
    else
      estado.mDatosConError = true;
  };
  if (dias <= 1) {
    pregunta();
  } else if (sesion.PideClaveCredito) {
    return true;
  } else if (estado.LimiteCreditoSoloAviso) {
    pregunta();
  } else {
    estado.mDatosConError = true;
    ui::MsgBox(QStringLiteral("No puede Grabar el comprobante con el Credito Excedido!"), ui::vbInformation,
               QStringLiteral("Aviso al Operador!"));
  }

  if (autoriza) {
    const auto lit = [](const QString& t) { return gDB().SQLValue(rt::Value(t), QStringLiteral("'")); };
    const QDateTime ahora = QDateTime::currentDateTime();
    const QString clave = (form.TextoCaja("SUCURSAL") + form.TextoCaja("NUMERO") + form.TextoCaja("LETRA")).trimmed();
    SqlCreditoExcedido =
        QStringLiteral(" INSERT INTO MA_CLAVEPIN (FECHASOLICITUD,HORASOLICITUD,TC,IDCOMPROBANTE,MOTIVO,Mensaje_1,Autorizado,"
                       "Mensaje_2,usuario) ") +
        QStringLiteral(" VALUES(") + lit(ahora.toString(QStringLiteral("dd/MM/yy"))) + QLatin1Char(',') +
        lit(ahora.toString(QStringLiteral("HH:mm"))) + QLatin1Char(',') + lit(tc) + QLatin1Char(',') + lit(clave) +
        QLatin1Char(',') + lit(QStringLiteral("02")) + QLatin1Char(',') + lit(QStringLiteral("Credito Excedido")) +
        QStringLiteral(",1,") + lit(QChar(0xA0) + QStringLiteral("La configuracion del sistema lo autoriza automaticamente")) +
        QLatin1Char(',') + lit(sesion.UsuarioLogeado) + QLatin1Char(')');
  }
  return !estado.mDatosConError;
}

}  // namespace voucher
