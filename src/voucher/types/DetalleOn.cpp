// The header's open and closed states (DetalleOn): boxes found by data field, later steps
// overriding earlier ones.
#include "voucher/types/Tipos.h"
#include "voucher/types/TiposComprobante.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"

#include <QAction>
#include <QVariant>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace voucher {

namespace {

using common::es;

}  // namespace

void Tipos::DetalleOn(bool Off) {
  const QString tc = FNTC();
  const ui::ControlArray txt = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
  const auto habilita = [this](const char* campo, bool valor) {
    if (QLineEdit* caja = form.CampoCabecera(QLatin1String(campo))) caja->setEnabled(valor);
  };

  if (Off) {
    form.UtilKit1->setEdicion(3, true);
    for (int i : txt.indexes()) {
      QWidget* caja = txt(i);
      caja->setEnabled(ui::DataField(caja).compare(QLatin1String("DocumentoTipo"), Qt::CaseInsensitive) == 0 ||
                       !estado.EncabezadoBloqueado);
    }
    form.UtilKit1->setEdicion(5, false);
    form.UtilKit1->setEdicion(2, true);
    form.UtilKit1->setEdicion(4, false);
    form.UtilKit1->setPermiteGrabar(true);
    form.UtilKit1->setEdicion(1, false);
    for (const char* campo : {"Fecha", "IdCond_Cpra_Vta", "Nombre", "DOMICILIO", "IDPROVINCIA", "CODIGOPOSTAL", "LOCALIDAD",
                              "TELEFONO", "CONDICIONIVA", "DOCUMENTONUMERO"})
      habilita(campo, true);
  } else {
    for (int i : txt.indexes()) txt(i)->setEnabled(false);
    form.FrmEnc->setEnabled(true);
    if (QWidget* cuenta = txt(0)) cuenta->setEnabled(true);
    form.UtilKit1->setEdicion(5, true);
    form.UtilKit1->setEdicion(4, false);
    form.UtilKit1->setPermiteGrabar(false);
    form.UtilKit1->setEdicion(2, false);
    form.UtilKit1->setEdicion(1, true);
  }

  if (!estado.ModoComodato) form.CmbTC->setEnabled(true);
  form.TbrCargaCpte->setEnabled(true);
  form.TbarImp->setEnabled(true);
  form.UtilKit1->setInicio(3, false);

  const bool aplicados = !es(tc, "FP") && !es(tc, "FC");
  for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) habilita(campo, aplicados);
  if (estado.ModificacionFacturas)
    for (const char* campo : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) habilita(campo, false);

  if (!estado.EsModoTrabajoTPV)
    form.TbrCargaCpte->setVisible(es(tc, "NP") || es(tc, "TKFC") || es(tc, "RM") || es(tc, "FP") || es(tc, "FC"));
  const auto boton = [this](int n, bool visible) {
    if (QAction* b = form.Boton(form.TbrCargaCpte, n)) b->setVisible(visible);
  };
  boton(5, false);
  boton(6, false);
  // The buttons an earlier type hid (an order hides 2, 3 and 4) come back as the settings
  // left them, so an invoice after an order still loads orders and delivery notes.
  for (int n : {2, 3, 4})
    if (QAction* b = form.Boton(form.TbrCargaCpte, n)) {
      const QVariant base = b->property(kVisibleSegunConfiguracion);
      b->setVisible(!base.isValid() || base.toBool());
    }
  if (es(tc, "RM")) {
    boton(2, false);
    boton(3, false);
  } else if (es(tc, "FC")) {
    QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
    if (cuenta && cuenta->text().compare(estado.CuentaCtroDist, Qt::CaseInsensitive) == 0) boton(4, false);
    boton(5, true);
    boton(6, true);
  } else if (es(tc, "NP")) {
    boton(2, false);
    boton(3, false);
    boton(4, false);
  } else {
    boton(3, true);
    boton(4, true);
  }
  if (estado.DebitosProveedores) {
    form.TbrCargaCpte->setVisible(true);
    form.TbrCargaCpte->setEnabled(true);
    boton(5, true);
    for (int n : {4, 3, 2, 1}) boton(n, false);
  }

  form.FrmDetalle->setEnabled(Off);
  form.FrmObserv->setEnabled(Off);
  habilita("Concepto", true);

  if (es(tc, "NCFP") || es(tc, "FP")) {
    const bool exento = !estado.RobaIvaProforma;
    for (QCheckBox* c : {form.ChkServiciosExentos, form.ChkInsumosExentos, form.ChkOtrosExentos}) c->setChecked(exento);
  }

  if (estado.EsFacturaAnticipo) {
    form.TbrCargaCpte->setVisible(false);
    form.SSTab1->setTabVisible(0, false);
    form.SSTab1->setTabVisible(1, false);
    form.SSTab1->setTabVisible(2, true);
  } else {
    form.SSTab1->setTabVisible(0, estado.UsaServicios);
    form.SSTab1->setTabVisible(1, estado.UsaArticulos);
    form.SSTab1->setTabVisible(2, estado.UsaOtrosConceptos);
  }

  habilita("PorcRecargo", estado.PermiteRecargos);
  habilita("CLASEPR", data::Session::current().ModificaClasePrecio);
  habilita("IDLISTA", estado.DevolucionProveedores || estado.ModificaListaPrecios);
  habilita("IDCOND_CPRA_VTA", form.cabecera().PermiteModificarCondicion(data::gDB().gUsuario));
}

}  // namespace voucher
