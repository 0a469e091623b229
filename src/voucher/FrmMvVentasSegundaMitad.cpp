// The second half of Form_Load, one routine per step. A step still empty here belongs to a
// subsystem whose own code fills it (opening the voucher named at start, the operator's rights,
// the point-of-sale link, ...).
#include "voucher/FrmMvVentas.h"

#include "data/CargaParametros.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/ui/DialogService.h"
#include "voucher/CatalogoTC.h"

#include <QComboBox>

using namespace data;

namespace voucher {

// Each step reads shared state (estado, modulo(), the session and the settings) and adapts the
// form to it, returning nothing, so a step's effect shows only in the widgets and flags it leaves
// behind. The steps with an empty body change nothing when called.
void FrmMvVentas::CpteLineaComandoOrigen() {}
void FrmMvVentas::EstadosGuardados() {}
void FrmMvVentas::ModosSegundaMitad() {}
void FrmMvVentas::FacturacionConsolidada() {}
void FrmMvVentas::ComprobanteAplicado() {}
void FrmMvVentas::ProcesaParametroAdicional() {}

void FrmMvVentas::AvisoModificacionFacturas() {
  if (!estado.ModificacionFacturas) return;
  const QString crlf = QStringLiteral("\r\n");
  // Only an OK button is offered and the answer is not read: this warns the operator but cannot
  // stop the load.
  ui::MsgBox(QStringLiteral("Se encuentra trabajando en Modo ") + crlf + QStringLiteral("MODIFICACION DE COMPROBANTES DE VENTAS") +
                 crlf + QStringLiteral("Esta opcion debe ser utilizada unicamente por usuarios avanzados del sistema") + crlf,
             ui::vbCritical + ui::vbOKOnly, QStringLiteral("ATENCION"));
}

void FrmMvVentas::BarraEstado() { MuestraBarraEstado(*sbStatusBar, QString()); }

void FrmMvVentas::ServidorTPVYPlantilla() {
  modulo().HayServidorTPV = ObtieneServidorTPV();
  // The flag is only raised here, never lowered, so a ModoAutomatico already set stays on whatever
  // this test gives.
  if (!estado.gIdForm.trimmed().isEmpty() && estado.SoloNotasPedidoCD) modulo().ModoAutomatico = true;
}

void FrmMvVentas::ListasDeUnTipo() {
  struct Unico {
    const char* modo;
    const char* descripcion;
  };
  // The first column serves twice: it is matched against the session's parameter and then becomes
  // the code of the single entry. The descriptions hold accented letters in UTF-8, hence fromUtf8
  // when they are used.
  static const Unico kUnicos[] = {{"NCFP", "Nota de Crédito Proforma"}, {"FP", "Factura Proforma"}, {"FC", "Factura"},
                                  {"NC", "Nota de Credito"},           {"ND", "Nota de Debito"},   {"REC", "Recepción de Equipo"},
                                  {"PR", "Presupuestos"}};
  // Replaces the whole list by one entry and locks it. SeleccionaTC(0) also runs CmbTC_Click, so
  // the form is already adapted to that type when the box is disabled.
  const auto unico = [this](const QString& descripcion, const QString& codigo) {
    CmbTC->clear();
    CmbTC->addItem(EntradaTC(descripcion, codigo));
    SeleccionaTC(0);
    CmbTC->setEnabled(false);
  };
  // The whole text must match, ignoring case; a parameter outside the table leaves the list as it
  // was.
  const QString& modo = Session::current().ParametroAdicional;
  for (const Unico& u : kUnicos)
    if (modo.compare(QLatin1String(u.modo), Qt::CaseInsensitive) == 0)
      unico(QString::fromUtf8(u.descripcion), QLatin1String(u.modo));
  // Placed after the table so that dispatch modes win: with parameter "FC" and EnvioRepuesto both
  // set, the list ends with "Remitos" alone.
  if (estado.EnvioRepuesto || estado.EnvioMantenimiento) unico(QStringLiteral("Remitos"), QStringLiteral("RM"));
}

void FrmMvVentas::ViajeLineaComando() {}
void FrmMvVentas::VerificaTPVenta() {}
void FrmMvVentas::LetraCentroDistribucion() {}
void FrmMvVentas::ConfirmaPrecioYUnegocio() {}
void FrmMvVentas::VerificaNumeracionFE() {}
void FrmMvVentas::CodPidePrecio() {}
void FrmMvVentas::DescuentoFinanciero() {}

void FrmMvVentas::BarraLista() {
  MensajeMedio(QString());
  UtilKit1->setListo(true);
  // Both settings are read once, so the two search boxes below get the same values.
  const bool articulos = CfgEsSi(Cfg(QStringLiteral("DeshabilitaBusquedaCodigoArt")));
  const bool codigos = CfgEsSi(Cfg(QStringLiteral("DeshabilitaBusquedaCodigo")));
  for (ui::CodeSearchPopup* caja : {BusquedaCodigo2, BusquedaCodigo1}) {
    caja->DeshabilitaArticulos = articulos;
    caja->DeshabilitaBusqueda = codigos;
  }
}

}  // namespace voucher
