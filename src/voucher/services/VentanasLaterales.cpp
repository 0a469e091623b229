// The side windows the menu and the form's side controls open that are not the side
// subsystem's: the delivery data and the query window.
#include "voucher/services/Servicios.h"

#include "platform/helper/ClsVistaConsulta.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/side/FrmDatosReparto.h"

namespace voucher {

void Servicios::FrmDatosReparto() { form.DatosReparto().show(); }

void Servicios::MuestraConsulta(const QString& Sql, const QString& CadenaConexion, const QString& Titulo) {
  helper::vistaConsulta().MuestraConsulta(Sql, CadenaConexion, Titulo);
}

}  // namespace voucher
