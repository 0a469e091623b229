// The header text-box rules (CampoValida2), run by the field validation on every accepted header
// box: points of sale kept for electronic vouchers, the letter of a stored electronic voucher,
// the imputation account, the price class, the CUIT, the customer's VAT condition and the
// seller. They show their own refusals ("Aviso al operador"); errors go to "CAMPO_VALIDA2", and
// one that ends the rules refuses the box.
#include "voucher/rules/Reglas.h"

#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Cuit.h"
#include "lookup/Periodos.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pricing/Precios.h"
#include "voucher/save/Grabacion.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace data;

namespace voucher {

namespace {

// Leaves the rules with the refusal message set.
struct RechazoReglas {};

using common::es;

const QString kAvisoElectronica = QStringLiteral(
    "\r\nLAS FACTURAS ELECTRONICAS NO DEBERIAN MODIFICARSE, SI CONTINUA QUEDARA REGISTRADO EL CAMBIO\r\n-CONTINUA?");

// The points of sale kept for electronic vouchers, in the order they are tried.
constexpr const char* kPuntosElectronicos[] = {"PV_eFacturaCredito", "PV_EFACTURA",  "PV_EFACTURA1",          "PV_EFACTURA2",
                                               "PV_EFACTURA3",       "PV_EFACTURA4", "PV_eFacturaExportacion"};

QString literal(const QString& texto) { return gDB().SQLValue(rt::Value(texto), QStringLiteral("'")); }


}  // namespace

void Reglas::rechaza(QString& Mensaje, const QString& texto) {
  Mensaje = texto;
  estado.mErrorValidacion = true;
  throw RechazoReglas{};
}

bool Reglas::porCuentaYOrden() const {
  return form.CmbTC && form.CmbTC->currentText().left(30).trimmed().compare(QLatin1String("Factura por Cuenta y Orden"),
                                                                              Qt::CaseInsensitive) == 0;
}

void Reglas::enfocaMSFlexGrid2() {
  ui::FlexGridView* vista = form.VistaMSFlexGrid2;
  if (vista && vista->isVisible() && vista->isEnabled()) vista->setFocus();
}

// The account an other concept is charged to: by its code or its optional code, imputable.
void Reglas::validaCodigoImputacion(QLineEdit& Texto, QString& Valor, QString& Mensaje) {
  if (Valor.isEmpty()) return;
  db::Recordset rs;
  if (!common::BuscaEnTabla(QStringLiteral("MA_CUENTAS"), Valor, QStringLiteral("CODIGO"), &rs)) {
    if (!common::BuscaEnTabla(QStringLiteral("MA_CUENTAS"), Valor, QStringLiteral("CODIGOOPCIONAL"), &rs))
      rechaza(Mensaje, QStringLiteral("Codigo de Cuenta Inexistente "));
    Texto.setText(db::fieldText(rs, "Codigo"));
    Valor = Texto.text();
  }
  if (!lookup::CuentaHabilitadaUsuario(Session::current().UsuarioLogeado, Valor))
    rechaza(Mensaje, QStringLiteral("La Cuenta: ") + Valor + QStringLiteral(" está reservada."));
  if (rt::Val(db::fieldText(rs, "Titulo")) == 1)
    rechaza(Mensaje, QStringLiteral("Codigo de Cuenta no Imputable"));
  if (!db::fieldText(rs, "TipoVista").isEmpty())
    rechaza(Mensaje, QStringLiteral("Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser de un Cliente, "
                                    "Proveedor o de Bancos"));
  if (!db::fieldText(rs, "MedioDePago").isEmpty())
    rechaza(Mensaje, QStringLiteral("Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser utilizada como "
                                    "medios de pago"));
  if (form.LblImputacion) form.LblImputacion->setText(db::fieldText(rs, "Descripcion"));
}

// The price class: valid, existing (0 is the cost) and allowed to the operator.
void Reglas::validaClasePrecio(QString& Valor, QString& Mensaje) {
  ValidaClase(Valor, Mensaje);
  if (Mensaje.isEmpty()) Mensaje = QStringLiteral("Error al validar clase de precio");
  if (estado.mErrorValidacion) rechaza(Mensaje, Mensaje);
  QLabel* nombre = form.TituloCampo(QStringLiteral("NombreClases"));
  if (Valor.trimmed() != QLatin1String("0")) {
    db::Recordset rs;
    if (!common::BuscaEnTabla(QStringLiteral("TA_CONFIGURACION"), QStringLiteral("NOM_PCLASE") + Valor.trimmed(),
                              QStringLiteral("CLAVE"), &rs))
      rechaza(Mensaje, QStringLiteral("La clase informada no existe!!!"));
    if (nombre) nombre->setText(db::fieldText(rs, "Valor").trimmed());
  } else if (nombre) {
    nombre->setText(QStringLiteral("Costo"));
  }
  estado.mErrorValidacion = false;
  if (!ValidaClasePRe(Valor)) rechaza(Mensaje, QStringLiteral("Usted no esta autorizado para utilizar esta clase de precio"));
}

void Reglas::CampoValida2(QLineEdit& Texto, const QString& CondicionIVACliente) {
  const auto caja = [this](const char* campo) { return form.CampoCabecera(QLatin1String(campo)); };
  const auto texto = [&](const char* campo) {
    QLineEdit* b = caja(campo);
    return b ? b->text() : QString();
  };
  QString Mensaje;
  bool termino = false;  // an error ended the rules
  common::StepRunner paso(QStringLiteral("CAMPO_VALIDA2"), 18, [&](const rt::RuntimeError& e, int botones, const QString&) {
    helper::progreso().Cierra();
    if (estado.mCargaAutomatica) {
      QString proceso = QStringLiteral("CAMPO_VALIDA2");
      common::RegistraError(QString(), proceso, e.number(), e.description());
      return 0;
    }
    helper::utiles().RelojArena(0);
    return gDB().TratamientoErrores(e, botones, QStringLiteral("CAMPO_VALIDA2"));
  });
  const auto preguntaElectronica = [&](const QString& mensaje) {
    Mensaje = mensaje;
    if (ui::MsgBox(mensaje + kAvisoElectronica, ui::vbCritical + ui::vbYesNo, QStringLiteral("ATENCION")) != ui::vbYes)
      rechaza(Mensaje, mensaje);
  };

  try {
    termino = !paso.ejecuta([&] {
      const QString clave = texto("SUCURSAL") + texto("NUMERO") + texto("LETRA");
      estado.mErrorValidacion = false;
      QString Valor = Texto.text().trimmed();
      const QString Campo = ui::DataField(&Texto).trimmed();
      ui::setTag(&form, ui::Tag(&Texto).trimmed());

      if (es(Campo, "SUCURSAL")) {
        paso([&] {
          const QString tc = form.tipos().FNTC();
          if (modulo().gEsElectronica) return;
          const QString sucursal = texto("SUCURSAL").trimmed();
          bool reservada = false;
          for (const char* clavePV : kPuntosElectronicos)
            if (sucursal.compare(gDB().Cfg(QLatin1String(clavePV)), Qt::CaseInsensitive) == 0) {
              reservada = true;
              break;
            }
          if (reservada && (es(tc, "FC") || es(tc, "NC") || es(tc, "ND")))
            preguntaElectronica(QStringLiteral("La sucursal ") + sucursal + QStringLiteral(" Esta configurado para factura electronica "));
        });
      } else if (es(Campo, "LETRA")) {
        paso([&] {
          if (!estado.ModificacionFacturas) return;
          const QString filtro = QStringLiteral("tc = ") + literal(form.tipos().FNTC()) + QStringLiteral(" AND idcomprobante = ") +
                                 literal(clave);
          if (common::BuscaEnTabla(QStringLiteral("v_mv_cpte_electronicos"), QString(), QString(), nullptr, common::kTipoTexto, filtro))
            preguntaElectronica(QStringLiteral("Los comprobantes electronicos no se pueden modificar!"));
        });
      } else if (es(Campo, "CodigoImputacion")) {
        paso([&] { validaCodigoImputacion(Texto, Valor, Mensaje); });
      } else if (es(Campo, "CLASEPR")) {
        paso([&] { validaClasePrecio(Valor, Mensaje); });
      } else if (es(Campo, "DOCUMENTONUMERO")) {
        paso([&] {
          if (!lookup::ValidaCuit(Valor, texto("DOCUMENTOTIPO"))) rechaza(Mensaje, QStringLiteral("Numero de CUIT/CUIL incorrecto!"));
          enfocaMSFlexGrid2();
        });
      } else if (es(Campo, "CONDICIONIVA")) {
        paso([&] {
          const QString tabla = ui::Tag(&Texto);
          ui::setTag(&form, tabla);
          bool error = false;
          db::Recordset rs;
          form.tipos().ValidaCodigoTabla(Campo, Texto.text(), tabla, error, Mensaje, &Texto, rs);
          if (error) rechaza(Mensaje, Mensaje);
        });
        paso([&] {
          if (!estado.mRevalidando) form.grabacion().AsignarNumeroComprobante(false);
        });
        paso([&] {
          Precios& precios = form.precios();
          bool recalcular = false;
          int16_t clase = 0;
          QString lista;
          precios.TotalizarDetalleArticulos(recalcular, clase, lista);
          precios.TotalizarDetalleTareas();
          QString condEmpresa = estado.CondicionIVAEmpresa;
          QString condCliente = CondicionIVACliente;
          precios.TotalizarDetalleOtrosConceptos(condEmpresa, condCliente);
        });
      } else if (es(Campo, "IdVendedor")) {
        db::Recordset rs;
        paso([&] {
          if (!Valor.isEmpty()) {
            if (!common::BuscaEnTabla(QStringLiteral("V_TA_VENDEDORES"), Valor, QStringLiteral("IDVENDEDOR"), &rs))
              rechaza(Mensaje, QStringLiteral("El Vendedor Informado no existe"));
            form.cabecera().CargarDeposito();
          } else if (estado.VendedorObligatorio && estado.mRevalidando && !estado.DevolucionProveedores &&
                     !estado.SoloNotasPedidoCD && !porCuentaYOrden()) {
            rechaza(Mensaje, QStringLiteral("El campo Vendedor es obligatorio."));
          }
        });
        paso([&] {
          if (!es(form.tipos().FNTC(), "NC")) {
            bool excedido = false;
            form.cabecera().CreditoExcedido(texto("CUENTA"), excedido);
          }
        });
        paso([&] {
          if (!Valor.isEmpty()) validaDescVendedor(rs);
        });
      }
    });
  } catch (const RechazoReglas&) {
    helper::progreso().Cierra();
    if (estado.mCargaAutomatica) return;
    helper::utiles().RelojArena(0);
    ui::MsgBox(Mensaje, ui::vbCritical + ui::vbOKOnly, QStringLiteral("Aviso al operador"));
    return;
  }
  // An error that ended the rules refuses the box; its report was the only message.
  if (termino) estado.mErrorValidacion = true;
}

}  // namespace voucher
