// The voucher-type list of the form: FNTC and its services, what a selection does, and the
// adaptation of the form to the chosen type (DetalleAplicacion).
#include "voucher/FrmMvVentas.h"

#include "data/PasswordHash.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "voucher/CatalogoTC.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FrmInputContrasenia.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"
#include "voucher/TiposComprobante.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolBar>

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

using namespace data;
using namespace helper;

namespace voucher {

namespace {

// Statements of a handler that ignores errors: a failing one is skipped.
template <typename F>
void sinError(F&& f) {
  // Only rt::RuntimeError is swallowed; any other exception still leaves the handler. What f did
  // before throwing is not undone.
  try {
    f();
  } catch (const rt::RuntimeError&) {
  }
}

// Ignores case but does not trim: "nc" equals "NC", while "NC " does not.
bool es(const QString& tc, const char* codigo) { return tc.compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0; }

bool empiezaCon(const QString& texto, const char* prefijo) { return texto.startsWith(QLatin1String(prefijo), Qt::CaseInsensitive); }

}  // namespace

// Positions match those of the combo, so an index found in this list can go straight to
// SeleccionaTC.
QStringList FrmMvVentas::EntradasTC() const {
  QStringList l;
  for (int i = 0; i < CmbTC->count(); ++i) l << CmbTC->itemText(i);
  return l;
}

// More than a getter: each call also refreshes mCmnCptes.esElectronica from the module flag and
// may set the point of sale through CampoSucursal9999.
QString FrmMvVentas::FNTC() {
  const ResultadoFNTC r = voucher::FNTC(CmbTC->currentText(), estado, modulo());
  // The line limit of the printed form does not bind an electronic voucher.
  mCmnCptes.esElectronica = modulo().gEsElectronica;
  if (r.sucursal9999) CampoSucursal9999();
  return r.tc;
}

int16_t FrmMvVentas::ObtieneIndexTC(const QString& TcDefault) const { return voucher::ObtieneIndexTC(EntradasTC(), TcDefault); }

bool FrmMvVentas::existeCpteTabla(const QString& TC) { return voucher::existeCpteTabla(TC); }

void FrmMvVentas::BuscaCpteDefault() {
  QString codigo;
  // If the lookup fails, codigo stays empty and the selection is still tried; an index out of
  // range is then swallowed too, and the current entry stays.
  sinError([&] { codigo = CpteDefaultEstacion(sistema().NombreEquipo()); });
  sinError([&] { SeleccionaTC(ObtieneIndexTC(codigo)); });
}

void FrmMvVentas::MensajeMedio(const QString& Mensaje) {
  const Banner b = voucher::MensajeMedio(Mensaje, estado, Session::current().ParametroAdicional);
  lblplinto->setText(b.texto);
  lblplinto->setVisible(b.visible);
  // A hidden banner keeps its former colours; they are set again when it next becomes visible.
  if (!b.visible) return;
  QPalette p = lblplinto->palette();
  p.setColor(QPalette::Window, rt::colorFromBgr(b.fondo));
  p.setColor(QPalette::WindowText, rt::colorFromBgr(b.letra));
  lblplinto->setPalette(p);
}

void FrmMvVentas::SeleccionaTC(int indice) {
  // A database without voucher types leaves the list empty: nothing to select, nothing to say.
  if (CmbTC->count() == 0) return;
  // With three entries, 0 to 2 are valid; -1 or 3 throws before the combo is touched, so a caller
  // that ignores the error keeps the old selection.
  if (indice < 0 || indice >= CmbTC->count())
    throw rt::RuntimeError(380, QStringLiteral("El valor de la propiedad no es válido"), QStringLiteral("CmbTC"));
  {
    // Signals are held back so that the handler runs through the explicit call below, once, even
    // when the index is already the current one and Qt would emit nothing.
    const QSignalBlocker bloqueo(CmbTC);
    CmbTC->setCurrentIndex(indice);
  }
  CmbTC_Click();
}

// Each step has its own sinError, so one that fails does not stop those after it. If FNTC throws,
// tc stays empty and the FP step is skipped.
void FrmMvVentas::CmbTC_Click() {
  QString tc;
  sinError([&] { UtilKit1->setPermiteConsulta(false); });
  sinError([&] { tc = FNTC(); });
  sinError([&] {
    if (modulo().gEsElectronica) SucursalEFC();
  });
  sinError([&] {
    if (tc == QLatin1String("FP")) SucursalFP();
  });
  sinError([&] { DetalleAplicacion(); });
  sinError([&] {
    const QString texto = CmbTC->currentText();
    // Cuts the last four characters, so a 40-character entry keeps its first 36 before trimming.
    // With fewer than four the count is negative and left() returns the whole text.
    const QString descripcion = texto.left(texto.size() - 4).trimmed().toUpper();
    const QString blancos(25, QLatin1Char(' '));
    if (estado.ModificacionFacturas && CmbTC->currentIndex() >= 0)
      setWindowTitle(QStringLiteral("MODIFICACION de Comprobantes") + blancos + descripcion);
    else
      setWindowTitle(QStringLiteral("Carga de Comprobantes") + blancos + descripcion);
  });
  sinError([&] { DetalleOn(false); });
}

void FrmMvVentas::DetalleAplicacion() {
  Session& sesion = Session::current();
  const QString tc = FNTC();

  // Totales() is called before mTotales is dereferenced, and the type and business unit are set
  // before VerAlicIVA; keep this order.
  Totales();
  mTotales->mTc = tc;
  mTotales->mUnegocio = sesion.UnegocioSesion;
  mTotales->VerAlicIVA();

  ChkMiPymeRechazado->setVisible(es(tc, "NC") && modulo().gEsMiPyMEsFCE);

  // Final-consumer account.
  const QString cuentaCF = Cfg(QStringLiteral("CuentaConsunmidorFinal")).trimmed();
  QString consumidorFinal = cuentaCF;
  QLineEdit* cuenta = CampoCabecera(QStringLiteral("Cuenta"));
  // In this mode the distribution centre's account replaces the configured one and overwrites the
  // field at once, whatever it held.
  if (estado.SoloNotasPedidoCD) {
    consumidorFinal = estado.CuentaCtroDist;
    if (cuenta) cuenta->setText(estado.CuentaCtroDist);
  }
  // True when the account is empty or holds just the session's customer prefix, that is, when no
  // account has been entered. It reads the field anew on each call.
  const auto soloPrefijo = [&] {
    const QString c = cuenta ? cuenta->text().trimmed() : QString();
    return c.isEmpty() || c.compare(sesion.TextoClientes.trimmed(), Qt::CaseInsensitive) == 0;
  };
  QLabel* aplicacion = TituloCampo(QStringLiteral("Aplicacion"));
  if (!es(tc, "TKFC") && !es(tc, "TK") && !es(tc, "FP") && !es(tc, "FC")) {
    if (aplicacion) aplicacion->setText(QStringLiteral("Aplicacion"));
    lblTC->setVisible(false);
  } else {
    if (aplicacion) aplicacion->setText(QStringLiteral("Cpte Asoc."));
    lblTC->setVisible(true);
    // TK always counts as cash, TKFC and FC only with EsFacturaContado, and FP never.
    const bool contado = es(tc, "TK") || ((es(tc, "TKFC") || es(tc, "FC")) && estado.EsFacturaContado);
    if (contado && cuenta && soloPrefijo()) cuenta->setText(consumidorFinal);
  }
  // Applies to every type, but only over an empty or prefix-only field, so an account already
  // entered survives a change of type.
  if (!cuentaCF.isEmpty() && cuenta && soloPrefijo()) cuenta->setText(consumidorFinal);

  const bool exentos = (es(tc, "NCFP") || es(tc, "FP")) && !estado.RobaIvaProforma;
  // Set both ways: going from FP to FC clears the three boxes, including ticks made by hand.
  for (QCheckBox* c : {ChkServiciosExentos, ChkInsumosExentos, ChkOtrosExentos}) c->setChecked(exentos);

  // Distribution box.
  const bool repartos = CfgEsSi(Cfg(QStringLiteral("UsaModuloRepartos")));
  const bool fijar = CfgEsSi(Cfg(QStringLiteral("FijarEgresoPorReparto")));
  // With the fixed setting the box is ticked and locked; otherwise it is unlocked and keeps its
  // present tick.
  const auto muestraReparto = [&] {
    ChkReparto->setVisible(true);
    if (fijar) {
      ChkReparto->setChecked(true);
      ChkReparto->setEnabled(false);
    } else {
      ChkReparto->setEnabled(true);
    }
  };
  const auto ocultaReparto = [&] {
    ChkReparto->setChecked(false);
    ChkReparto->setVisible(false);
  };
  // Types that take stock out show the box if the distribution module is in use. Credit notes do
  // not take stock out, so NC and NCFP also need IncluirEnRepartoNC; NP ends up hidden.
  if (EsEgresoStock(tc)) {
    if (!repartos)
      ocultaReparto();
    else
      muestraReparto();
  } else if (CfgEsSi(Cfg(QStringLiteral("IncluirEnRepartoNC"))) && (es(tc, "NCFP") || es(tc, "NC")) && repartos) {
    muestraReparto();
  } else {
    ocultaReparto();
  }

  if (QAction* toma = TBPedidos->findChild<QAction*>(QStringLiteral("TomaPedido"))) toma->setEnabled(es(tc, "NP"));

  // Invoice on behalf of a third party: entered against a supplier account.
  const QString& modo = sesion.ParametroAdicional;
  // In these supplier and dispatch modes the account tables are left untouched. In the others both
  // branches assign all four fields, so leaving the third-party invoice restores the customer
  // tables.
  if (!empiezaCon(modo, "DebitosProveedores") && !empiezaCon(modo, "EDebitosProveedores") &&
      !empiezaCon(modo, "DevolucionProveedores") && !empiezaCon(modo, "EnvioRepuesto")) {
    // The code alone is not enough, since a plain invoice is FC too; the description is taken from
    // the first 30 characters of the entry.
    if (CmbTC->currentText().left(30).trimmed().compare(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive) == 0 &&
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

  // These overrides must follow the general rule above. RemitoTR comes last and wins: with both
  // flags on, the box ends unticked and hidden.
  if (estado.RemitosReparto) {
    ChkReparto->setEnabled(false);
    ChkReparto->setChecked(true);
    ChkReparto->setVisible(true);
  }
  QAction* desdeFactura = Boton(TbrCargaCpte, 8);
  if (estado.RemitoTR) {
    ChkReparto->setVisible(false);
    ChkReparto->setChecked(false);
  }
  mnuFacturasTr->setVisible(estado.RemitoTR);
  if (desdeFactura) desdeFactura->setVisible(estado.RemitoTR);

  // RemitoTR overrides the type: a TK gives "X", but "R" when that flag is on.
  QString letra = es(tc, "FP") || es(tc, "TK") ? QStringLiteral("X") : QStringLiteral("B");
  if (estado.RemitoTR) letra = QStringLiteral("R");
  estado.LetraDestino = letra;

  if (estado.EnvioRepuesto || estado.EnvioMantenimiento) {
    // All eight buttons are turned off first, then number 2 alone is brought back.
    for (int n = 1; n <= 8; ++n)
      if (QAction* b = Boton(TbrCargaCpte, n)) {
        b->setEnabled(false);
        b->setVisible(false);
      }
    if (QAction* b = Boton(TbrCargaCpte, 2)) {
      b->setEnabled(true);
      b->setVisible(true);
    }
    for (QAction* m : {MnuOperRemitosPendientes, MnuOperRemitosPendientesContado, MnuPresupuestos, MnuBonos, MnuMutuales,
                       MnuProforma, mnuFacturasTr, MnuNotasdePedido})
      m->setEnabled(false);
  }

  {
    QString impresora, destino, usuario;
    int16_t copias = 0;
    int32_t lineas = 0;
    // usuario goes in empty, so the lookup uses the current station; of the results only the
    // destination is shown here.
    ObtieneImpresoraComprobante(tc, letra, impresora, copias, lineas, destino, usuario);
    LblDestinoDefault->setText(QStringLiteral("Destino: ") + destino);
  }

  // The credit-note password, once per voucher.
  if ((es(tc, "NCFP") || es(tc, "NC")) && estado.ClaveNCDada.isEmpty() && !estado.ClaveCancelar.isEmpty() &&
      estado.PedirClaveNC) {
    // Revalidation leaves here without prompting, and so without renumbering.
    if (estado.mRevalidando) return;
    QString texto;
    estado.PidiendoClave = true;
    const bool acepto = PideClave(texto);
    estado.PidiendoClave = false;
    if (acepto) {
      const bool valida = claves::VerificaClaveCancelar(texto, estado.ClaveCancelar);
      if (valida) {
        // Keeping the accepted password makes the outer condition false on later runs, so it is
        // not asked again while ClaveNCDada is filled.
        estado.ClaveNCDada = texto.trimmed();
        claves::BorraTexto(texto);
      } else {
        claves::BorraTexto(texto);
        ui::MsgBox(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"), ui::vbCritical, QStringLiteral("ATENCION"));
        // Index 0 selects the invoice type, which runs this method again from the top. The return
        // keeps this outer run, whose tc is still the credit note, from going on to the numbering.
        MnuComprobante1_Click(0);
        return;
      }
    } else {
      MnuComprobante1_Click(0);
    }
  }

  // The number is left alone while revalidating.
  if (!estado.mRevalidando) AsignarNumeroComprobante(false);
}

// Returns whether the prompt was accepted; Texto is empty on cancel, but may also be empty on
// acceptance, so callers must test the result. The box is cleared before showing and again after
// reading, so the password does not stay in the widget.
bool FrmMvVentas::PideClave(QString& Texto) {
  ui::FrmInputContrasenia prompt(this);
  prompt.ImgCandado()->setVisible(true);
  prompt.txtfields()->clear();
  ui::dialogs().showModal(prompt);
  Texto = prompt.iAcepto ? prompt.txtfields()->text() : QString();
  prompt.txtfields()->clear();
  return prompt.iAcepto;
}

}  // namespace voucher
