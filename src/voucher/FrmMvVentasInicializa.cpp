// inicializa: the form becomes an empty voucher of the type selected in CmbTC. Every save,
// "NUEVO", "CANCELAR" and the end of the load come here, so nothing is cached between
// vouchers: the settings rows are read again each time.
#include "voucher/FrmMvVentas.h"

#include "common/AccionesCpte.h"
#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/Scripts.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/DatosEmpresa.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>

using namespace data;

namespace voucher {

namespace {

// Errors the reset passes over: an invalid picture, a missing file, an invalid argument (no
// voucher type selected).
constexpr long kErrImagenInvalida = 481;
constexpr long kErrArchivoNoEncontrado = 53;
constexpr long kErrArgumentoInvalido = 5;

// The three ignored numbers get no message. A voucher type that is too short, for example, raises
// 5 further down and is passed over; an error 13 would go to the data-access dialog with the
// buttons and routine name received here.
int manejaErrorInicializa(const rt::RuntimeError& e, int botones, const QString& rutina) {
  if (e.number() == kErrImagenInvalida || e.number() == kErrArchivoNoEncontrado || e.number() == kErrArgumentoInvalido)
    return rt::kRespuestaIgnorar;
  return gDB().TratamientoErrores(e, botones, rutina);
}

// A missing button is passed over, so a toolbar without it does not stop the reset.
void pulsa(QAction* boton, bool valor) {
  if (boton) boton->setChecked(valor);
}

// A missing button counts as not pressed, so the steps that depend on it take their default path.
bool pulsado(QAction* boton) { return boton && boton->isChecked(); }

// Accepts a null widget, because the header boxes are looked up by field name and may not be
// there.
void muestra(QWidget* w, bool visible) {
  if (w) w->setVisible(visible);
}

// The Reposicion button of the orders toolbar.
QAction* botonReposicion(QToolBar* barra) {
  // The button is found by its object name, so renaming the action makes this return nullptr;
  // inicializa tests for that before using it.
  for (QAction* a : barra->actions())
    if (a->objectName() == QLatin1String("Reposicion")) return a;
  return nullptr;
}

}  // namespace

// The order of the steps matters. The old date and account are saved before the header is reset,
// settings are read before the controls that follow them, and grids and captions are ready before
// a tab is chosen. Moving a step can make it work with values of the previous voucher.
void FrmMvVentas::inicializa() {
  // Runs outside the step runner, so an error here goes to the caller and not through
  // manejaErrorInicializa.
  construyeControlesNuevo();
  Session& sesion = Session::current();
  EstadoVentas& m = modulo();
  // Header boxes are looked up by field name. For a name without a box, the two helpers below
  // write nothing and give an empty text.
  const auto caja = [this](const char* campo) { return CampoCabecera(QLatin1String(campo)); };
  const auto texto = [&](const char* campo, const QString& valor) {
    if (QLineEdit* c = caja(campo)) c->setText(valor);
  };
  const auto textoDe = [&](const char* campo) {
    QLineEdit* c = caja(campo);
    return c ? c->text() : QString();
  };

  common::StepRunner paso(QStringLiteral("Inicializa"), 18, manejaErrorInicializa);
  paso.ejecuta([&] {
    // Action bar, panels and per-voucher flags.
    paso([&] { UtilKit1->setListo(true); });
    paso([&] {
      if (chkDatosImg->isChecked()) InicializaDatosImagen();
    });
    paso([&] {
      estado.DivisionPedidoEnCurso = false;
      ChkMiPymeRechazado->hide();
      estado.ClaveNCDada.clear();
    });
    paso([&] {
      QPalette p = LblClasificacion->palette();
      // Takes the label's background back to the application's button colour, removing whatever
      // colour the last voucher left on it.
      p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
      LblClasificacion->setPalette(p);
    });
    paso([&] {
      estado.mCargandoGrilla = false;
      estado.CargandoPendientes = false;
      estado.SaldoCliente = QStringLiteral("No Obtenido");
    });
    paso([&] {
      for (QAction* a : {MnuImportar, MnuInsertar, MnuInsertarBorrador, Mnu_LeerBalanza, MnuUltimosPrecios})
        a->setEnabled(true);
    });
    paso([&] {
      estado.ConSolicitudCredito = false;
      estado.CuotasSolicitud = 0;
    });
    paso([&] {
      // The entry without its last four characters (the type code); no entry selected fails.
      const QString t = CmbTC->currentText();
      // Checked first because t.size() - 4 would be negative for a shorter text. The error is one
      // of the ignored ones, so the window keeps its title and the reset goes on. "Pedido" plus a
      // four-character code gives "PEDIDO" in the title.
      if (t.size() < 4)
        throw rt::RuntimeError(kErrArgumentoInvalido, QStringLiteral("Llamada a procedimiento o argumento no válidos"));
      setWindowTitle(QStringLiteral("Carga de Comprobantes") + QString(25, QLatin1Char(' ')) +
                     t.left(t.size() - 4).toUpper().trimmed());
    });
    paso([&] {
      estado.LugarEntrega.clear();
      estado.FechaEntrega.clear();
      estado.Viaje.clear();
      estado.DesdeRemitosDeReparto = false;
    });
    paso([&] {
      CmdSaldo->setText(QStringLiteral("0.00"));
      LblMsj->setText(QStringLiteral("..."));
    });
    paso([&] {
      UtilKit1->setListo(true);
      cmdRecalComision->hide();
    });
    // Must be read before the header is reset further down; the date step puts it back when the
    // second button of TbarImp is pressed.
    paso([&] { estado.FechaAnterior = textoDe("FECHA"); });
    paso([&] {
      estado.PorcDescuento1 = estado.PorcDescuento2 = estado.PorcDescuento3 = estado.PorcDescuento4 = 0;
      estado.MotivoAutorizacion.clear();
    });
    paso([&] {
      // The account is kept when the reset follows a save. In other cases the earlier value stays,
      // and the step that restores it tests Grabando as well.
      if (estado.Grabando) estado.CuentaAnterior = textoDe("CUENTA");
    });
    paso([&] {
      estado.CuentaEsProveedor = false;
      estado.AlicIvaOrigen = 0;
      estado.EsAlta = estado.EsBaja = estado.EsModificacion = false;
      estado.LineasBloqueadasOT = false;
      estado.CargadoPorParametro = false;
      estado.EncabezadoBloqueado = false;
      // Forgets the line capacity that AdmiteLinea remembers, so the next voucher reads it again
      // even with the same type and letter.
      estado.mCapacidadLineas = {};
    });
    // Known before the grids are prepared, because the font of the article grid depends on it.
    paso([&] { estado.EsModoTrabajoTPV = fnEsModoTrabajoTPV(); });

    // Settings and company data.
    paso([&] { LeeConfigCpte(1, 14); });
    paso([&] {
      // These strings are needed for the call alone and are dropped. What the voucher keeps is the
      // condition text found in the session afterwards.
      QString razon, cuit, inicio, ingresos, condicion, puntoVenta, domicilio;
      // The VAT condition is kept even when the look-up fails after leaving it.
      try {
        ObtieneDatosEmpresa(sesion.UnegocioSesion, razon, cuit, inicio, ingresos, condicion, puntoVenta, domicilio);
      } catch (...) {
        estado.CondicionIVAEmpresa = sesion.CondIvaEmpresaTexto;
        // Throws the same error on, so the runner still deals with it after the condition has been
        // stored.
        throw;
      }
      estado.CondicionIVAEmpresa = sesion.CondIvaEmpresaTexto;
    });
    // On the first reset this call also creates the totals object, through Totales().
    paso([&] { Totales().mUnegocio = sesion.UnegocioSesion; });
    paso([&] { LeeConfigCpte(15, 19); });
    paso([&] {
      estado.CptesOrigen.clear();
      estado.Zona = rt::Value(QString());
    });
    paso([&] {
      // The settings are read in rising ranges, from 1 to 39 over the whole routine, and the
      // controls are set between the reads. A control must stay below the read that supplies its
      // value, or it would show the setting of the previous voucher.
      LeeConfigCpte(20, 21);
      ChkLote->setChecked(ControlesConfig.LoteTildado);
      if (ControlesConfig.LoteVisible) ChkLote->show();
      LeeConfigCpte(22, 32);
      estado.DesdeNPPreparada = false;
      estado.GrabaNP = false;
      LeeConfigCpte(33, 33);
      muestra(lblReparto, estado.PideNroReparto);
      muestra(txtReparto, estado.PideNroReparto);
      LeeConfigCpte(34, 34);
      // Each of these buttons is tested on its own, so a toolbar lacking one still gets the others
      // set.
      if (QAction* b = Boton(TbrCargaCpte, 1)) b->setVisible(ControlesConfig.Presupuestos);
      if (QAction* b = Boton(TbrCargaCpte, 2)) b->setVisible(ControlesConfig.OrdenesTrabajo);
      if (QAction* b = Boton(TbrCargaCpte, 4)) b->setVisible(ControlesConfig.NotasPedido);
    });
    paso([&] {
      LeeConfigCpte(35, 35);
      if (QLabel* t = TituloCampo(QStringLiteral("NombreClases"))) t->setText(ControlesConfig.TituloClases);
    });
    paso([&] { estado.ValidoNP = false; });
    paso([&] {
      // Tabs 0, 1 and 2 are the pages of MSFlexGrid1, MSFlexGrid2 and MSFlexGrid3, in the order
      // construyeGrillas gave them. The first one left visible is selected further down.
      SSTab1->setTabVisible(0, estado.UsaServicios);
      SSTab1->setTabVisible(1, estado.UsaArticulos);
      SSTab1->setTabVisible(2, estado.UsaOtrosConceptos);
    });

    // Header and grids.
    paso([&] { common::gTexto().ClsInicializa(*this, 0, QStringLiteral("lblDesc")); });
    paso([&] {
      common::gTexto().ClsLimitaTextos(ui::WidgetRegistry::of(this).array(QStringLiteral("TXTFIELDS")),
                                       estado.TablaCabecera, gDB().gConnString);
    });
    paso([&] { lblDescVencimiento->clear(); });
    paso([&] {
      for (QLineEdit* c : {TxtAux1, TxtAux2, TxtAux3}) c->clear();
      for (QLineEdit* c : {TxtAux2, TxtAux1}) {
        QPalette p = c->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        c->setPalette(p);
      }
    });
    paso([&] {
      LblDescAux->clear();
      LBLDetalle->clear();
    });
    paso([&] {
      // Metric-compatible stand-ins of the fonts the grid was designed with; the layout then
      // sets its own size.
      if (estado.EsModoTrabajoTPV) {
        MSFlexGrid2.setFontName(QStringLiteral("Liberation Serif"));
        MSFlexGrid2.setFontSize(14);
      } else {
        MSFlexGrid2.setFontName(QStringLiteral("Liberation Sans"));
        MSFlexGrid2.setFontSize(8);
      }
    });
    // Cleared before the grids are prepared, so the mark of an electronic voucher does not pass to
    // the next one. AdmiteLinea reads it to decide whether a capacity is worth remembering.
    paso([&] { mCmnCptes.esElectronica = false; });
    paso([&] {
      const MedidorVentana medidor(this);
      mCmnCptes.InicializaGrids(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, TxtEdit, txtEdit2, txtEdit3, medidor, FNTC(),
                                &MSFlexGrid4);
    });
    // Comes after InicializaGrids, so the column widths are applied to grids that have already
    // been laid out.
    paso([&] { LeeAnchoColumnas(); });
    paso([&] {
      muestra(lblDevoluciones, ControlesConfig.Devoluciones);
      muestra(caja("Devoluciones"), ControlesConfig.Devoluciones);
    });
    paso([&] {
      muestra(lblOC, estado.PideOrdenDeCompraFC);
      muestra(caja("NroComprobanteAsociado"), estado.PideOrdenDeCompraFC);
    });
    paso([&] { lblTC->setText(QStringLiteral("...")); });

    // Date.
    paso([&] {
      const QString anterior = estado.FechaAnterior;
      // The previous date returns when three things hold: the button is pressed, the text is not
      // blank, and it is a date. Otherwise the server's date is used, not the clock of the
      // workstation.
      if (pulsado(Boton(TbarImp, 2)) && !anterior.trimmed().isEmpty() && rt::IsDate(rt::Value(anterior)))
        texto("FECHA", anterior);
      else
        texto("FECHA", common::FechaServidor().toString(QStringLiteral("dd/MM/yyyy")));
    });
    paso([&] {
      // Runs after the step above, so an operating date wins over both the previous date and the
      // server's. A blank one leaves the box as it is.
      const QString operativa = m.FechaOperativa.trimmed();
      if (operativa.isEmpty()) return;
      // A value that can be read as a date is rewritten as day, month and year; a text that cannot
      // goes into the box as it stands.
      texto("FECHA", rt::IsDate(rt::Value(operativa)) ? rt::CDate(rt::Value(operativa)).toString(QStringLiteral("dd/MM/yyyy"))
                                                       : operativa);
    });

    // Orders to the distribution centre.
    paso([&] {
      // For these orders the title set from CmbTC near the start is replaced, so this step has to
      // come after it.
      if (!estado.SoloNotasPedidoCD) return;
      texto("CUENTA", estado.CuentaCtroDist);
      setWindowTitle(QStringLiteral("Nota de Pedido a: "));
    });

    // Tab captions.
    paso([&] {
      // Read right before use: the three captions come from these settings and go to the tabs in
      // the same order.
      LeeConfigCpte(36, 38);
      for (int i = 0; i < 3; ++i) SSTab1->setTabText(i, ControlesConfig.Solapas[static_cast<size_t>(i)]);
    });
    paso([&] { DetalleOn(false); });
    paso([&] {
      // Copies the captions from the tabs themselves, so it must follow the step that sets them.
      // Labels that do not exist are skipped.
      for (int i = 0; i < static_cast<int>(lblEncabezadoTAB.size()); ++i)
        if (QLabel* l = lblEncabezadoTAB[static_cast<size_t>(i)]) l->setText(SSTab1->tabText(i));
    });

    // Totals, tab and account.
    paso([&] { LblTotal->setText(common::FmtMoneda(rt::Money(), 2, true)); });
    paso([&] {
      // The business unit is set again right before the totals are reset, so that the reset runs
      // with the unit of the session.
      Totales().mUnegocio = sesion.UnegocioSesion;
      Totales().inicializa();
    });
    paso([&] {
      // EditKeyCode passes these three boxes to the totals; one left ticked would exempt lines of
      // the next voucher.
      for (QCheckBox* c : {ChkServiciosExentos, ChkInsumosExentos, ChkOtrosExentos}) c->setChecked(false);
    });
    paso([&] {
      // Selects the first visible page: with tab 0 hidden and tab 1 visible, it is tab 1. With no
      // visible page the current one is left alone.
      for (int i = 0; i < SSTab1->count(); ++i)
        if (SSTab1->isTabVisible(i)) {
          SSTab1->setCurrentIndex(i);
          break;
        }
    });
    paso([&] { DetalleOn(false); });
    paso([&] {
      // One of the three supplier flags is enough to start the account with the suppliers' prefix;
      // without them it is the customers'.
      const bool proveedores = estado.DevolucionProveedores || estado.DebitosProveedores || estado.EnvioRepuesto;
      const QString prefijo = (proveedores ? sesion.TextoProveedores : sesion.TextoClientes).trimmed();
      if (QLineEdit* c = caja("CUENTA")) {
        c->setText(prefijo);
        // The cursor goes behind the prefix so that typing continues it: a prefix of three
        // characters leaves the cursor at 3.
        c->setCursorPosition(static_cast<int>(prefijo.size()));
      }
    });
    // The focus starts on the voucher type; the step that restores the account may move it on to
    // IDCOND_CPRA_VTA.
    paso([&] { CmbTC->setFocus(); });
    paso([&] { TxtCliente->setText(QStringLiteral("...")); });
    paso([&] {
      // The account returns when the third button is pressed, an account was saved, and the reset
      // comes from a save. It has to stay after the prefix step, which would overwrite it.
      if (!pulsado(Boton(TbarImp, 3)) || estado.CuentaAnterior.isEmpty() || !estado.Grabando) return;
      QLineEdit* cuenta = caja("CUENTA");
      if (!cuenta) return;
      cuenta->setText(estado.CuentaAnterior);
      // Setting the text from code does not validate the field, so the validation is called
      // explicitly, before the focus goes on to the sale condition.
      CampoValida(*cuenta);
      if (QLineEdit* condicion = caja("IDCOND_CPRA_VTA")) condicion->setFocus();
    });

    // Toggles, search and lists.
    paso([&] {
      // Both settings are stored for the workstation and the voucher type, so a change of type can
      // change the state of the buttons.
      const QString tc = FNTC();
      pulsa(Boton(TbarImp, 1), LeeIniImprime(sesion.ClaveEstacion, tc));
      pulsa(Boton(TbarImp, 5), LeeIniMensaje(sesion.ClaveEstacion, tc));
    });
    paso([&] { FrmObserv->show(); });
    paso([&] {
      // The third entry is touched if the menu has at least three, so a shorter menu is left as it
      // is.
      const QList<QAction*> tipos = MnuTipoConsulta->actions();
      if (tipos.size() >= 3) tipos[2]->setVisible(ControlesConfig.ListasPreciosProveedores);
    });
    paso([&] {
      for (ui::FlexGrid* g : {&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3}) {
        g->setCol(0);
        g->setRow(1);
      }
    });
    paso([&] { ObtieneTabIndex(false); });
    paso([&] { TBarTipoConsulta->setProperty("Tag", LeeIniTipoConsulta()); });
    paso([&] {
      // The box, its button and its caption follow one setting, so none of them is left showing
      // without the others.
      muestra(caja("IDLISTA"), ControlesConfig.ListaPrecios);
      muestra(CmdLista, ControlesConfig.ListaPrecios);
      muestra(TituloCampo(QStringLiteral("IdLista")), ControlesConfig.ListaPrecios);
    });

    // Currency, branch and surcharge.
    paso([&] {
      estado.MonedaCpte.clear();
      estado.CotizacionCpte = rt::Money();
      // An empty list has no entry 0 to select. CargaMonedaCotizacion runs after the choice either
      // way, once the old currency and rate have been cleared.
      if (CmbMoneda->count() > 0) CmbMoneda->setCurrentIndex(0);
      CargaMonedaCotizacion();
    });
    paso([&] {
      LeeConfigCpte(39, 39);
      if (QLineEdit* c = caja("SucursalCuenta")) c->setEnabled(ControlesConfig.SucursalCuenta);
    });
    paso([&] {
      // The box can still be reached with the mouse, but the Tab key passes over it.
      if (QLineEdit* c = caja("PorcRecargo")) c->setFocusPolicy(Qt::ClickFocus);
    });
    paso([&] {
      estado.SaldoClienteImporte = rt::Money();
      estado.LimiteCredito = rt::Money();
      estado.CuentaPrincipal.clear();
    });
    paso([&] {
      cmdAbrirInfoRep->hide();
      frmInfoRep->hide();
    });

    // Orders and replenishment.
    paso([&] {
      QAction* reposicion = botonReposicion(TBPedidos);
      // For another type the button is enabled again, which undoes the disabling left by an
      // earlier NP voucher.
      if (FNTC().compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0) {
        // With the distribution centre's account, both buttons are pressed so that later resets
        // keep the date and, after a save, the account: these are the buttons tested in the steps
        // above.
        if (textoDe("CUENTA").trimmed().compare(estado.CuentaCtroDist, Qt::CaseInsensitive) == 0) {
          pulsa(Boton(TbarImp, 2), true);
          pulsa(Boton(TbarImp, 3), true);
        } else if (reposicion) {
          reposicion->setEnabled(false);
        }
      } else if (reposicion) {
        reposicion->setEnabled(true);
      }
    });

    // Delivery run and fiscal printer.
    paso([&] {
      estado.LimiteExcedido = false;
      txtReparto->clear();
    });
    paso([&] {
      // Without this flag the box keeps its state. With it, the box is ticked and locked, so the
      // user can see it but not change it.
      if (!estado.RemitosReparto) return;
      ChkReparto->setEnabled(false);
      ChkReparto->setChecked(true);
      ChkReparto->show();
    });
    paso([&] {
      // The controller is closed before AsignarCom runs, so the port is not assigned while the
      // previous connection is still open.
      if (!estado.HayControladorFiscal) return;
      CierraControladorFiscal();
      AsignarCom();
    });

    // Point of sale, unit, deposit.
    paso([&] {
      // The default branch fills an empty box and does not replace a value put there by an earlier
      // step; a blank default is not written.
      if (textoDe("SUCURSAL").isEmpty() && !estado.SucursalDefault.trimmed().isEmpty())
        texto("SUCURSAL", estado.SucursalDefault);
    });
    paso([&] { LblUneg->setText(sesion.UnegocioSesion); });
    // Unlike the branch, the deposit is written whatever the box holds, so each reset returns to
    // the user's default.
    paso([&] { texto("IdDeposito", ObtieneDepositoDefault(sesion.UsuarioLogeado, false).trimmed()); });
    paso([&] { common::RegistraAccionCpte(QString(), QString(), QString(), false, true); });

    // Last touches.
    paso([&] { PctPercepciones->setVisible(EsAgentePercepcion()); });
    paso([&] { estado.VentaContado = true; });
    paso([&] {
      // With this flag off, EditKeyCode returns before moving the cursor, and the reset leaves
      // bar-code entry ticked. With the flag on, the user's own choice stays.
      if (!estado.ModificaArtLuegoDeCargado) ChkCodigoBarra->setChecked(true);
    });
    paso([&] { DatosEmpresaPantalla(); });
    paso([&] { MensajeMedio(QString()); });
  });
}

}  // namespace voucher
