#include "data/DatosEmpresa.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

using namespace helper;

namespace data {

namespace {

bool vacio(const QString& s) { return rt::Trim(s).isEmpty(); }


}  // namespace

void ObtieneDatosEmpresa(const QString& UNegocio, QString& RazonSocial, QString& Cuit, QString& InicioActividades,
                         QString& IngresosBrutos, QString& CondicionIva, QString& PuntoVenta, QString& Domicilio) {
  if (!vacio(UNegocio)) {
    DB_Dll& base = gDB();
    db::Recordset rs;
    const QString codigo = utiles().AjustaCodigo(UNegocio);
    if (base.ExisteEnTabla(QStringLiteral("v_ta_unidadNegocio"), codigo, QStringLiteral("codigo"), &rs)) {
      RazonSocial = db::fieldText(rs, QStringLiteral("razon_social"));
      Cuit = db::fieldText(rs, QStringLiteral("Cuit"));
      const QString sufijo = rt::Trim(UNegocio);
      if (!vacio(Cuit)) {
        InicioActividades = rt::Trim(Cfg(QStringLiteral("INICIO_ACTIVIDADES_UN_") + sufijo));
        IngresosBrutos = rt::Trim(Cfg(QStringLiteral("INGRESOS_BRUTOS_UN_") + sufijo));
        CondicionIva = rt::Trim(Cfg(QStringLiteral("CONDICIONIVA_UN_") + sufijo));
        Domicilio = rt::Trim(Cfg(QStringLiteral("DOMICILIO_UN_") + sufijo));
      } else {
        RazonSocial.clear();
        InicioActividades.clear();
        IngresosBrutos.clear();
        CondicionIva.clear();
        Domicilio.clear();
      }
      PuntoVenta = rt::Trim(db::fieldText(rs, QStringLiteral("PDV")));
    }
    base.CierraRecordset(rs);
  }
  if (vacio(RazonSocial)) RazonSocial = Cfg(QStringLiteral("NOMBRE"));
  if (vacio(Cuit)) Cuit = Cfg(QStringLiteral("cuit"));
  if (vacio(InicioActividades)) InicioActividades = rt::Trim(Cfg(QStringLiteral("INICIOACTIVIDADES")));
  if (vacio(IngresosBrutos)) IngresosBrutos = rt::Trim(Cfg(QStringLiteral("NROINGRESOSBRUTOS")));
  if (vacio(CondicionIva)) CondicionIva = Cfg(QStringLiteral("CONDIVAEMPRESA"));
  if (vacio(Domicilio))
    Domicilio = Cfg(QStringLiteral("CALLE")) + QStringLiteral(" ") + Cfg(QStringLiteral("NUMERO")) +
                QStringLiteral("  ") + Cfg(QStringLiteral("PISO")) + QStringLiteral(" ") +
                Cfg(QStringLiteral("Departamento"));
  Session& s = Session::current();
  s.CondIvaEmpresaTexto = CondicionIva;
  s.CondIvaEmpresa = rt::CInt(rt::Value(CondicionIva));
  // As the settings load reads it: a company without a condition is a registered one, so a new
  // voucher does not change the letter the start-up gave.
  if (s.CondIvaEmpresa == 0) s.CondIvaEmpresa = 1;
}

}  // namespace data
