// The voucher-type list of the form: FNTC and its services, what a selection does, and the
// adaptation of the form to the chosen type (DetalleAplicacion).
#include "voucher/types/Tipos.h"

#include "common/Codigos.h"
#include "data/PasswordHash.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "printing/ImpresoraComprobante.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/types/TiposComprobante.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolBar>

using namespace data;
using namespace helper;

namespace voucher {

namespace {

using common::es;

bool empiezaCon(const QString& texto, const char* prefijo) { return texto.startsWith(QLatin1String(prefijo), Qt::CaseInsensitive); }

}  // namespace

QStringList Tipos::EntradasTC() const {
  QStringList l;
  for (int i = 0; i < form.CmbTC->count(); ++i) l << form.CmbTC->itemText(i);
  return l;
}

QString Tipos::FNTC() {
  EstadoVentas& m = modulo();
  const ResultadoFNTC r = voucher::FNTC(form.CmbTC->currentText(), estado, m);
  // The line limit of the printed form does not bind an electronic voucher.
  form.mCmnCptes.esElectronica = m.gEsElectronica;
  if (r.sucursal9999) form.cabecera().CampoSucursal9999();
  return r.tc;
}

int16_t Tipos::ObtieneIndexTC(const QString& TcDefault) const { return voucher::ObtieneIndexTC(EntradasTC(), TcDefault); }

bool Tipos::existeCpteTabla(const QString& TC) { return voucher::existeCpteTabla(TC); }

void Tipos::BuscaCpteDefault() {
  QString codigo;
  rt::pasaPorAlto<rt::RuntimeError>([&] { codigo = CpteDefaultEstacion(sistema().NombreEquipo()); });
  rt::pasaPorAlto<rt::RuntimeError>([&] { SeleccionaTC(ObtieneIndexTC(codigo)); });
}

void Tipos::MensajeMedio(const QString& Mensaje) {
  const Banner b = voucher::MensajeMedio(Mensaje, estado, Session::current().ParametroAdicional);
  form.lblplinto->setText(b.texto);
  form.lblplinto->setVisible(b.visible);
  if (!b.visible) return;
  QPalette p = form.lblplinto->palette();
  p.setColor(QPalette::Window, rt::colorFromBgr(b.fondo));
  p.setColor(QPalette::WindowText, rt::colorFromBgr(b.letra));
  form.lblplinto->setPalette(p);
}

void Tipos::SeleccionaTC(int indice) {
  // A database without voucher types leaves the list empty: nothing to select, nothing to say.
  if (form.CmbTC->count() == 0) return;
  if (indice < 0 || indice >= form.CmbTC->count())
    throw rt::RuntimeError(380, QStringLiteral("El valor de la propiedad no es válido"), QStringLiteral("CmbTC"));
  {
    const QSignalBlocker bloqueo(form.CmbTC);
    form.CmbTC->setCurrentIndex(indice);
  }
  form.cabecera().CmbTC_Click();
}

// The distribution box: shown for a stock issue or, when configured, a credit note.
void Tipos::CajaReparto(const QString& tc) {
  const bool repartos = CfgEsSi(Cfg(QStringLiteral("UsaModuloRepartos")));
  const bool fijar = CfgEsSi(Cfg(QStringLiteral("FijarEgresoPorReparto")));
  const auto muestraReparto = [&] {
    form.ChkReparto->setVisible(true);
    if (fijar) {
      form.ChkReparto->setChecked(true);
      form.ChkReparto->setEnabled(false);
    } else {
      form.ChkReparto->setEnabled(true);
    }
  };
  const auto ocultaReparto = [&] {
    form.ChkReparto->setChecked(false);
    form.ChkReparto->setVisible(false);
  };
  if (form.cabecera().EsEgresoStock(tc)) {
    if (!repartos)
      ocultaReparto();
    else
      muestraReparto();
  } else if (CfgEsSi(Cfg(QStringLiteral("IncluirEnRepartoNC"))) && (es(tc, "NCFP") || es(tc, "NC")) && repartos) {
    muestraReparto();
  } else {
    ocultaReparto();
  }
}

// The credit-note password, once per voucher. False: the routine ends there.
bool Tipos::ClaveNotaCredito(const QString& tc) {
  if ((es(tc, "NCFP") || es(tc, "NC")) && estado.ClaveNCDada.isEmpty() && !estado.ClaveCancelar.isEmpty() &&
      estado.PedirClaveNC) {
    if (estado.mRevalidando) return false;
    QString texto;
    estado.PidiendoClave = true;
    const bool acepto = PideClave(texto);
    estado.PidiendoClave = false;
    if (acepto) {
      const bool valida = claves::VerificaClaveCancelar(texto, estado.ClaveCancelar);
      if (valida) {
        estado.ClaveNCDada = texto.trimmed();
        claves::BorraTexto(texto);
      } else {
        claves::BorraTexto(texto);
        ui::MsgBox(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"), ui::vbCritical, QStringLiteral("ATENCION"));
        form.cabecera().MnuComprobante1_Click(0);
        return false;
      }
    } else {
      form.cabecera().MnuComprobante1_Click(0);
    }
  }
  return true;
}

void Tipos::DetalleAplicacion() {
  Session& sesion = Session::current();
  const QString tc = FNTC();

  form.Totales();
  form.mTotales->mTc = tc;
  form.mTotales->mUnegocio = sesion.UnegocioSesion;
  form.mTotales->VerAlicIVA();

  form.ChkMiPymeRechazado->setVisible(es(tc, "NC") && modulo().gEsMiPyMEsFCE);

  // Final-consumer account.
  const QString cuentaCF = Cfg(QStringLiteral("CuentaConsunmidorFinal")).trimmed();
  QString consumidorFinal = cuentaCF;
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("Cuenta"));
  if (estado.SoloNotasPedidoCD) {
    consumidorFinal = estado.CuentaCtroDist;
    if (cuenta) cuenta->setText(estado.CuentaCtroDist);
  }
  const auto soloPrefijo = [&] {
    const QString c = cuenta ? cuenta->text().trimmed() : QString();
    return c.isEmpty() || c.compare(sesion.TextoClientes.trimmed(), Qt::CaseInsensitive) == 0;
  };
  QLabel* aplicacion = form.TituloCampo(QStringLiteral("Aplicacion"));
  if (!es(tc, "TKFC") && !es(tc, "TK") && !es(tc, "FP") && !es(tc, "FC")) {
    if (aplicacion) aplicacion->setText(QStringLiteral("Aplicacion"));
    form.lblTC->setVisible(false);
  } else {
    if (aplicacion) aplicacion->setText(QStringLiteral("Cpte Asoc."));
    form.lblTC->setVisible(true);
    const bool contado = es(tc, "TK") || ((es(tc, "TKFC") || es(tc, "FC")) && estado.EsFacturaContado);
    if (contado && cuenta && soloPrefijo()) cuenta->setText(consumidorFinal);
  }
  if (!cuentaCF.isEmpty() && cuenta && soloPrefijo()) cuenta->setText(consumidorFinal);

  const bool exentos = (es(tc, "NCFP") || es(tc, "FP")) && !estado.RobaIvaProforma;
  for (QCheckBox* c : {form.ChkServiciosExentos, form.ChkInsumosExentos, form.ChkOtrosExentos}) c->setChecked(exentos);

  CajaReparto(tc);

  if (QAction* toma = form.TBPedidos->findChild<QAction*>(QStringLiteral("TomaPedido"))) toma->setEnabled(es(tc, "NP"));

  // Invoice on behalf of a third party: entered against a supplier account.
  const QString& modo = sesion.ParametroAdicional;
  if (!empiezaCon(modo, "DebitosProveedores") && !empiezaCon(modo, "EDebitosProveedores") &&
      !empiezaCon(modo, "DevolucionProveedores") && !empiezaCon(modo, "EnvioRepuesto")) {
    if (form.CmbTC->currentText().left(30).trimmed().compare(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive) == 0 &&
        es(tc, "FC")) {
      estado.TablaCuentas = QStringLiteral("VT_Proveedores");
      estado.SistemaCuenta = QStringLiteral("C");
      estado.TablaMotivos = QStringLiteral("V_TA_MotivoCpra");
      estado.DebitosProveedores = true;
    } else {
      estado.TablaCuentas = QStringLiteral("VT_Clientes");
      estado.SistemaCuenta = QStringLiteral("V");
      estado.TablaMotivos = QStringLiteral("V_TA_MotivoVta");
      estado.DebitosProveedores = false;
    }
  }

  if (estado.RemitosReparto) {
    form.ChkReparto->setEnabled(false);
    form.ChkReparto->setChecked(true);
    form.ChkReparto->setVisible(true);
  }
  QAction* desdeFactura = form.Boton(form.TbrCargaCpte, 8);
  if (estado.RemitoTR) {
    form.ChkReparto->setVisible(false);
    form.ChkReparto->setChecked(false);
  }
  form.mnuFacturasTr->setVisible(estado.RemitoTR);
  if (desdeFactura) desdeFactura->setVisible(estado.RemitoTR);

  QString letra = es(tc, "FP") || es(tc, "TK") ? QStringLiteral("X") : QStringLiteral("B");
  if (estado.RemitoTR) letra = QStringLiteral("R");
  estado.LetraDestino = letra;

  if (estado.EnvioRepuesto || estado.EnvioMantenimiento) {
    for (int n = 1; n <= 8; ++n)
      if (QAction* b = form.Boton(form.TbrCargaCpte, n)) {
        b->setEnabled(false);
        b->setVisible(false);
      }
    if (QAction* b = form.Boton(form.TbrCargaCpte, 2)) {
      b->setEnabled(true);
      b->setVisible(true);
    }
    for (QAction* m : {form.MnuOperRemitosPendientes, form.MnuOperRemitosPendientesContado, form.MnuPresupuestos, form.MnuBonos, form.MnuMutuales,
                       form.MnuProforma, form.mnuFacturasTr, form.MnuNotasdePedido})
      m->setEnabled(false);
  }

  {
    QString impresora, destino;
    int16_t copias = 0, lineas = 0;
    printing::ObtieneImpresoraComprobante(tc, letra, impresora, copias, lineas, destino);
    form.LblDestinoDefault->setText(QStringLiteral("Destino: ") + destino);
  }

  if (!ClaveNotaCredito(tc)) return;

  if (!estado.mRevalidando) form.grabacion().AsignarNumeroComprobante(false);
}

bool Tipos::PideClave(QString& Texto) {
  ui::FrmInputContrasenia prompt(&form);
  prompt.ImgCandado()->setVisible(true);
  prompt.txtfields()->clear();
  ui::dialogs().showModal(prompt);
  Texto = prompt.iAcepto ? prompt.txtfields()->text() : QString();
  prompt.txtfields()->clear();
  return prompt.iAcepto;
}

}  // namespace voucher
