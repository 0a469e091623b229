// The business unit, cash box and point of sale changed in the middle of a session. Every step
// ignores its errors and the command always runs to its end.
#include "voucher/header/Cabecera.h"

#include "data/DatosEmpresa.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "totals/clsTotales.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/side/Laterales.h"
#include "voucher/services/Servicios.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

}  // namespace

void Cabecera::Mnu_CambiarUnidadNegocio_Click() {
  data::Session& s = data::Session::current();
  QLineEdit* sucursal = form.CampoCabecera(QStringLiteral("SUCURSAL"));
  QString tc;
  rt::pasaPorAlto<std::exception>([&] { tc = form.tipos().FNTC(); });
  QString pdv = sucursal ? sucursal->text() : QString();
  bool elegido = false;
  rt::pasaPorAlto<std::exception>([&] { elegido = form.laterales().FrmUnegocio(tc, estado.EsModoFacturaElectronica, pdv); });
  // Closed without choosing: the header keeps its point of sale.
  if (!elegido && sucursal) pdv = sucursal->text();
  rt::pasaPorAlto<std::exception>([&] { s.UnegocioSesion = helper::utiles().AjustaCodigo(s.UnegocioSesion, 4); });
  rt::pasaPorAlto<std::exception>([&] {
    QString razon, cuit, inicio, ingresos, condicion, puntoVenta, domicilio;
    data::ObtieneDatosEmpresa(s.UnegocioSesion, razon, cuit, inicio, ingresos, condicion, puntoVenta, domicilio);
  });
  // The letter of the next voucher follows the unit in force.
  rt::pasaPorAlto<std::exception>([&] { estado.CondicionIVAEmpresa = s.CondIvaEmpresaTexto; });
  rt::pasaPorAlto<std::exception>([&] { form.Totales().mUnegocio = s.UnegocioSesion; });
  rt::pasaPorAlto<std::exception>([&] {
    if (form.LblUneg) form.LblUneg->setText(s.UnegocioSesion);
  });
  rt::pasaPorAlto<std::exception>([&] {
    if (sucursal && pdv.trimmed().compare(sucursal->text().trimmed(), Qt::CaseInsensitive) != 0)
      sucursal->setText(pdv.trimmed());
  });
  rt::pasaPorAlto<std::exception>([&] {
    estado.PuntoVenta = sucursal ? sucursal->text() : QString();
    estado.PuntoVentaElegido = estado.PuntoVenta;
  });
  rt::pasaPorAlto<std::exception>([&] { form.arranque().CargarDescUnegocio(estado.PuntoVentaElegido); });
}

}  // namespace voucher
