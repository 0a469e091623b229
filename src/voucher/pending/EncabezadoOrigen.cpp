// The header of a source voucher copied into the voucher form's header (AsignaDatosEncabezadoCpte):
// the customer (validated, whatever the validation says), its data, the tax identity where the
// source has it, the warehouse checked against the operator's business unit, the commercial
// codes, the currency and the discounts. Each read or assignment is a step under the data layer's
// error dialog.
#include "voucher/pending/AplicacionPendientes.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Depositos.h"
#include "platform/db/FieldText.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

QString recortado(const db::Recordset& rs, const char* nombre) {
  return db::fieldText(rs, nombre, db::Blanks::Kept, db::Absent::ColumnEmpty).trimmed();
}
bool esNulo(const db::Recordset& rs, const char* nombre) {
  const QString n = QLatin1String(nombre);
  return !rs.hasField(n) || rs.value(n).isNull();
}

QLineEdit& caja(const FrmMvVentas& form, const char* campo) {
  QLineEdit* c = form.CampoCabecera(QLatin1String(campo));
  if (!c) throw rt::RuntimeError(340, QStringLiteral("El elemento de la matriz de controles no existe"));
  return *c;
}

}  // namespace

void AplicacionPendientes::AsignaDatosEncabezadoCpte(db::Recordset& LrcsTemp) {
  const QString rutina = QStringLiteral("AsignaDatosEncabezadoCpte");
  rt::StepRunner paso(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  db::Recordset& r = LrcsTemp;
  if (r.State() == 0 || r.EOF()) return;  // a load that handed back no header: nothing to copy
  // Always copied, a Null emptying the box.
  const auto copia = [&](const char* campo, const char* columna) {
    paso([&] { caja(form, campo).setText(recortado(r, columna)); });
  };
  // Copied only where the source has a value.
  const auto copiaSiHay = [&](const char* campo, const char* columna) {
    paso([&] {
      if (!esNulo(r, columna)) caja(form, campo).setText(recortado(r, columna));
    });
  };
  paso.ejecuta([&] {
    bool guarda = false;
    paso([&] {
      guarda = caja(form, "CUENTA").text().startsWith(QLatin1Char('2')) &&
               form.lblTC->text().startsWith(QLatin1String("OT"), Qt::CaseInsensitive) &&
               form.tipos().FNTC().trimmed().compare(QLatin1String("RM"), Qt::CaseInsensitive) == 0;
    });
    if (guarda) return;  // work orders into a delivery note of a "2..." account keep the header
    copia("CUENTA", "Cuenta");
    copia("SucursalCuenta", "SucursalCuenta");
    paso([&] { form.validacion().CampoValida(caja(form, "SucursalCuenta")); });
    copia("Nombre", "nombre");
    copia("TELEFONO", "Telefono");
    copia("DOMICILIO", "Domicilio");
    copia("LOCALIDAD", "Localidad");
    copia("CODIGOPOSTAL", "CODIGOPOSTAL");
    copia("IDPROVINCIA", "idProvincia");
    copiaSiHay("CONDICIONIVA", "CondicionIva");
    copiaSiHay("DOCUMENTOTIPO", "documentotipo");
    copiaSiHay("DOCUMENTONUMERO", "DOCUMENTONUMERO");
    copia("NroComprobanteAsociado", "NROCOMPROBANTEASOCIADO");
    copia("SOLICITANTE", "solicitante");
    copia("CONCEPTO", "comentarios");
    copia("CLASEPR", "ClasePrecio");
    copiaDeposito(r, paso);
    copiaSiHay("IdMotivoVta", "IdMotivoCpraVta");
    copiaSiHay("IDCOND_CPRA_VTA", "IdCOND_CPRA_VTA");
    copiaSiHay("CLASEPR", "ClasePrecio");
    copiaSiHay("IdVendedor", "IdVendedor");
    copiaSiHay("IDLISTA", "IdLista");
    copiaMoneda(r, paso);
    auto& u = helper::utiles();
    paso([&] { estado.PorcDescuento1 = u.TextoADouble(recortado(r, "PORCDESCUENTO1")); });
    paso([&] { estado.PorcDescuento2 = u.TextoADouble(recortado(r, "porcdescuento2")); });
    paso([&] { estado.PorcDescuento3 = u.TextoADouble(recortado(r, "porcdescuento3")); });
    paso([&] { estado.PorcDescuento4 = u.TextoADouble(recortado(r, "PORCDESCUENTO4")); });
  });
}

void AplicacionPendientes::copiaDeposito(db::Recordset& r, rt::StepRunner& paso) {
  if (esNulo(r, "IdDeposito")) return;
  paso([&] { caja(form, "IDDEPOSITO").setText(recortado(r, "IdDeposito")); });
  paso([&] {
    QLineEdit& deposito = caja(form, "IDDEPOSITO");
    if (!lookup::DepositoPerteneceUnegocio(estado.UnegocioUsuario, deposito.text()))
      deposito.setText(lookup::ObtieneDepositoDefault(data::Session::current().UsuarioLogeado).trimmed());
  });
}

void AplicacionPendientes::copiaMoneda(db::Recordset& r, rt::StepRunner& paso) {
  if (!data::Session::current().MultiplesMonedas || !form.CmbMoneda || !form.CmbMoneda->isEnabled()) return;
  paso([&] {
    const QString moneda = recortado(r, "Moneda");
    estado.MonedaCpte = moneda.isEmpty() ? QStringLiteral("1") : moneda;
  });
  paso([&] { estado.MonedaPrecios = estado.MonedaCpte; });
  rt::Money cotizacion;
  paso([&] { cotizacion = helper::utiles().TextoACurrency(recortado(r, "Cotizacion")); });
  paso([&] {
    // The lines are already priced in it, so the list's change asks nothing.
    const int indice = int(rt::Val(estado.MonedaCpte)) - 1;
    if (indice < 0 || indice >= form.CmbMoneda->count())
      throw rt::RuntimeError(380, QStringLiteral("El valor de la propiedad no es válido"), QStringLiteral("CmbMoneda"));
    form.CmbMoneda->setCurrentIndex(indice);
    form.cabecera().CmbMoneda_Click();
  });
  // The list's change puts the day's rate in; the voucher keeps the source's.
  paso([&] {
    estado.CotizacionCpte = cotizacion;
    estado.MonedaCotizada = estado.MonedaCpte.trimmed();
  });
}

}  // namespace voucher
