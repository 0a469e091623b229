// The point of sale of a proforma (the operator's) and of an electronic voucher (the business
// unit's, the operator's when it is one of the company's electronic points, or the settings').
// Neither traps errors: the voucher-type change passes them over, the numbering handles them.
#include "voucher/header/Cabecera.h"

#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/runtime/Conversions.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"

#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

// The operator's own point of sale; a failed read is empty.
QString sucursalOperador() {
  return data::gDB().DatosTabla(QStringLiteral("TA_USUARIOS"), data::Session::current().UsuarioLogeado, QStringLiteral("SucOT"),
                                QStringLiteral("Nombre"), rt::Value(int32_t(8)), QString(), true, true);
}

QString cfgRecortado(const char* clave) { return data::Cfg(QLatin1String(clave)).trimmed(); }

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

void Cabecera::SucursalFP() {
  const QString sucursal = sucursalOperador();
  if (rt::Val(sucursal) <= 0) return;
  estado.PuntoVenta = sucursal;
  if (QLineEdit* caja = form.CampoCabecera(QStringLiteral("SUCURSAL"))) caja->setText(estado.PuntoVenta);
}

void Cabecera::SucursalEFC() {
  data::DB_Dll& db = data::gDB();
  const QString unidad = form.LblUneg->text().trimmed();
  const auto deUnidad = [&](const char* columna) {
    return db.DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QLatin1String(columna), QStringLiteral("Codigo"));
  };
  const auto usaElectronica = [&] { return common::TextoABooleano(deUnidad("Usaefc"), false); };
  QLineEdit* caja = form.CampoCabecera(QStringLiteral("SUCURSAL"));
  const auto elegido = [&] { return estado.PuntoVentaElegido.trimmed().isEmpty() ? estado.PuntoVentaElectronico : estado.PuntoVentaElegido; };

  // The unit's own point of sale, as the table holds it.
  if (usaElectronica()) {
    estado.PuntoVentaElectronico = deUnidad("PDV").trimmed();
    if (!estado.PuntoVentaElectronico.trimmed().isEmpty()) {
      estado.PuntoVenta = elegido();
      if (caja) caja->setText(estado.PuntoVenta);
      form.mCmnCptes.esElectronica = true;
      return;
    }
  }

  // The operator's, when it is one of the company's electronic points of sale.
  const QString operador = sucursalOperador();
  if (rt::Val(operador) > 0) {
    for (const char* clave : {"PV_EFACTURA", "PV_EFACTURA1", "PV_EFACTURA2", "PV_EFACTURA3", "PV_EFACTURA4"}) {
      const QString pv = cfgRecortado(clave);
      if (!pv.isEmpty() && igual(pv, operador)) {
        estado.PuntoVentaElectronico = operador;
        break;
      }
    }
  }
  if (estado.PuntoVentaElectronico.trimmed().isEmpty()) estado.PuntoVentaElectronico = cfgRecortado("PV_eFactura");
  const QString credito = cfgRecortado("PV_eFacturaCredito");
  if (modulo().gEsMiPyMEsFCE) {
    if (!credito.isEmpty()) estado.PuntoVentaElectronico = credito;
  } else if (igual(estado.PuntoVentaElectronico, credito)) {
    // The credit invoices' point of sale is not for other electronic vouchers.
    estado.PuntoVentaElectronico = cfgRecortado("PV_eFactura");
  }
  if (modulo().gEsExportacion) estado.PuntoVentaElectronico = cfgRecortado("PV_eFacturaExportacion");

  if (estado.PuntoVentaElectronico.isEmpty()) {
    if (!usaElectronica()) return;
    estado.PuntoVentaElectronico = deUnidad("PDV");
    if (estado.PuntoVentaElectronico.isEmpty()) return;
  }
  estado.PuntoVentaElectronico = rt::Format(rt::Value(estado.PuntoVentaElectronico), QStringLiteral("0000"));
  estado.PuntoVenta = elegido();
  if (!estado.ModificacionFacturas && caja) caja->setText(estado.PuntoVenta);
  form.mCmnCptes.esElectronica = true;
}

}  // namespace voucher
