// The side windows the menu and the form's side controls open that are not the side
// subsystem's: the delivery data and the query window.
#include "voucher/services/Servicios.h"

#include "platform/helper/ClsVistaConsulta.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/side/FrmDatosReparto.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace voucher {

namespace {

QString lineas(std::initializer_list<std::pair<const char*, QString>> valores) {
  QStringList l;
  for (const auto& [nombre, valor] : valores) l << QLatin1String(nombre) + QStringLiteral(": ") + valor;
  return l.join(QLatin1Char('\n'));
}

}  // namespace

void Servicios::FrmDatosReparto() { form.DatosReparto().show(); }

void Servicios::MuestraConsulta(const QString& Sql, const QString& CadenaConexion, const QString& Titulo) {
  helper::vistaConsulta().MuestraConsulta(Sql, CadenaConexion, Titulo);
}

}  // namespace voucher
