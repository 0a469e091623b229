// The business unit, cash box and point of sale changed in the middle of a session. Every step
// ignores its errors and the command always runs to its end.
#include "voucher/header/Cabecera.h"

#include "data/DatosEmpresa.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/RuntimeError.h"
#include "totals/clsTotales.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/services/Servicios.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

template <typename F>
void sinError(F&& f) {
  try {
    f();
  } catch (const rt::RuntimeError&) {
  } catch (const std::exception&) {
  }
}

}  // namespace

void Cabecera::Mnu_CambiarUnidadNegocio_Click() {
  data::Session& s = data::Session::current();
  QLineEdit* sucursal = form.CampoCabecera(QStringLiteral("SUCURSAL"));
  QString tc;
  sinError([&] { tc = form.tipos().FNTC(); });
  QString pdv = sucursal ? sucursal->text() : QString();
  bool elegido = false;
  sinError([&] { elegido = form.servicios().FrmUnegocio(tc, estado.EsModoFacturaElectronica, pdv); });
  // Closed without choosing: the header keeps its point of sale.
  if (!elegido && sucursal) pdv = sucursal->text();
  sinError([&] { s.UnegocioSesion = helper::utiles().AjustaCodigo(s.UnegocioSesion, 4); });
  sinError([&] {
    QString razon, cuit, inicio, ingresos, condicion, puntoVenta, domicilio;
    data::ObtieneDatosEmpresa(s.UnegocioSesion, razon, cuit, inicio, ingresos, condicion, puntoVenta, domicilio);
  });
  // The letter of the next voucher follows the unit in force.
  sinError([&] { estado.CondicionIVAEmpresa = s.CondIvaEmpresaTexto; });
  sinError([&] { form.Totales().mUnegocio = s.UnegocioSesion; });
  sinError([&] {
    if (form.LblUneg) form.LblUneg->setText(s.UnegocioSesion);
  });
  sinError([&] {
    if (sucursal && pdv.trimmed().compare(sucursal->text().trimmed(), Qt::CaseInsensitive) != 0)
      sucursal->setText(pdv.trimmed());
  });
  sinError([&] {
    estado.PuntoVenta = sucursal ? sucursal->text() : QString();
    estado.PuntoVentaElegido = estado.PuntoVenta;
  });
  sinError([&] { form.arranque().CargarDescUnegocio(estado.PuntoVentaElegido); });
}

}  // namespace voucher
