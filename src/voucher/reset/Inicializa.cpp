// inicializa: the form becomes an empty voucher of the type selected in CmbTC. Every save,
// "NUEVO", "CANCELAR" and the end of the load come here, so nothing is cached between
// vouchers: the settings rows are read again each time.
#include "voucher/reset/Reinicio.h"

#include "common/AccionesCpte.h"
#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/Scripts.h"
#include "common/StepRunner.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/DatosEmpresa.h"
#include "data/Session.h"
#include "lookup/Depositos.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/side/Laterales.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/types/TiposComprobante.h"
#include "voucher/validation/Validacion.h"
#include "fiscal/Conexion.h"

#include <QAction>
#include <utility>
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

int manejaErrorInicializa(const rt::RuntimeError& e, int botones, const QString& rutina) {
  if (e.number() == kErrImagenInvalida || e.number() == kErrArchivoNoEncontrado || e.number() == kErrArgumentoInvalido)
    return rt::kRespuestaIgnorar;
  return gDB().TratamientoErrores(e, botones, rutina);
}

void pulsa(QAction* boton, bool valor) {
  if (boton) boton->setChecked(valor);
}

bool pulsado(QAction* boton) { return boton && boton->isChecked(); }

void muestra(QWidget* w, bool visible) {
  if (w) w->setVisible(visible);
}

// The Reposicion button of the orders toolbar.
QAction* botonReposicion(QToolBar* barra) {
  for (QAction* a : barra->actions())
    if (a->objectName() == QLatin1String("Reposicion")) return a;
  return nullptr;
}

QLineEdit* caja(FrmMvVentas& form, const char* campo) { return form.CampoCabecera(QLatin1String(campo)); }
void texto(FrmMvVentas& form, const char* campo, const QString& valor) {
  if (QLineEdit* c = caja(form, campo)) c->setText(valor);
}

}  // namespace

void Reinicio::inicializa() {
  common::StepRunner paso(QStringLiteral("Inicializa"), 18, manejaErrorInicializa);
  paso.ejecuta([&] {
    marcasDelComprobante(paso);
    configuracionYEmpresa(paso);
    cabeceraYGrillas(paso);
    fechaYCuentaCD(paso);
    solapasYTotales(paso);
    botonesYListas(paso);
    pedidosYReparto(paso);
    puntoDeVenta(paso);
  });
}

void Reinicio::marcasDelComprobante(common::StepRunner& paso) {
  // Action bar, panels and per-voucher flags.
  paso([&] { form.UtilKit1->setListo(true); });
  paso([&] {
    if (form.chkDatosImg->isChecked()) form.laterales().InicializaDatosImagen();
  });
  paso([&] {
    estado.DivisionPedidoEnCurso = false;
    form.ChkMiPymeRechazado->hide();
    estado.ClaveNCDada.clear();
  });
  paso([&] {
    QPalette p = form.LblClasificacion->palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    form.LblClasificacion->setPalette(p);
  });
  paso([&] {
    estado.mCargandoGrilla = false;
    estado.CargandoPendientes = false;
    estado.SaldoCliente = QStringLiteral("No Obtenido");
    estado.mPedidoExistente = false;  // a stored order opened by its number belongs to the last voucher
  });
  paso([&] {
    for (QAction* a : {form.MnuImportar, form.MnuInsertar, form.MnuInsertarBorrador, form.Mnu_LeerBalanza, form.MnuUltimosPrecios})
      a->setEnabled(true);
  });
  paso([&] {
    estado.ConSolicitudCredito = false;
    estado.CuotasSolicitud = 0;
  });
  paso([&] {
    // The entry without its last four characters (the type code); no entry selected fails.
    const QString t = form.CmbTC->currentText();
    if (t.size() < 4)
      throw rt::RuntimeError(kErrArgumentoInvalido, QStringLiteral("Llamada a procedimiento o argumento no válidos"));
    form.setWindowTitle(QStringLiteral("Carga de Comprobantes") + QString(25, QLatin1Char(' ')) +
                        t.left(t.size() - 4).toUpper().trimmed());
  });
  paso([&] {
    estado.LugarEntrega.clear();
    estado.FechaEntrega.clear();
    estado.Viaje.clear();
    estado.mChoferReparto.clear();
    estado.DesdeRemitosDeReparto = false;
    estado.FacturandoPedidos = false;
  });
  paso([&] {
    form.CmdSaldo->setText(QStringLiteral("0.00"));
    form.LblMsj->setText(QStringLiteral("..."));
  });
  paso([&] {
    form.UtilKit1->setListo(true);
    form.cmdRecalComision->hide();
  });
  paso([&] { estado.FechaAnterior = form.TextoCaja("FECHA"); });
  paso([&] {
    estado.PorcDescuento1 = estado.PorcDescuento2 = estado.PorcDescuento3 = estado.PorcDescuento4 = 0;
    estado.MotivoAutorizacion.clear();
  });
  paso([&] {
    if (estado.Grabando) estado.CuentaAnterior = form.TextoCaja("CUENTA");
  });
  paso([&] {
    estado.CuentaEsProveedor = false;
    estado.AlicIvaOrigen = 0;
    estado.EsAlta = estado.EsBaja = estado.EsModificacion = false;
    estado.LineasBloqueadasOT = false;
    estado.CargadoPorParametro = false;
    estado.EncabezadoBloqueado = false;
    estado.mCapacidadLineas = {};
  });
  paso([&] {
    // What the last load from a pending voucher locked and marked.
    estado.DetalleBloqueado = estado.CodigosBloqueados = estado.CantidadesBloqueadas = estado.FacturaNPPreparada = false;
    estado.RemitoEnReparto = false;
    estado.ClaveCertificadoAvance.clear();
    // The delivery run a load took over is that voucher's: kept, the next vouchers were saved
    // with it.
    estado.IdRepartoCpte = 0;
  });
  paso([&] { estado.EsModoTrabajoTPV = form.arranque().fnEsModoTrabajoTPV(); });
}

void Reinicio::configuracionYEmpresa(common::StepRunner& paso) {
  Session& sesion = Session::current();
  // Settings and company data.
  paso([&] { LeeConfigCpte(1, 14); });
  paso([&] {
    QString razon, cuit, inicio, ingresos, condicion, puntoVenta, domicilio;
    // The VAT condition is kept even when the look-up fails after leaving it.
    try {
      ObtieneDatosEmpresa(sesion.UnegocioSesion, razon, cuit, inicio, ingresos, condicion, puntoVenta, domicilio);
    } catch (...) {
      estado.CondicionIVAEmpresa = sesion.CondIvaEmpresaTexto;
      throw;
    }
    estado.CondicionIVAEmpresa = sesion.CondIvaEmpresaTexto;
  });
  paso([&] { form.Totales().mUnegocio = sesion.UnegocioSesion; });
  paso([&] { LeeConfigCpte(15, 19); });
  paso([&] {
    estado.CptesOrigen.clear();
    estado.Zona = rt::Value(QString());
  });
  paso([&] {
    LeeConfigCpte(20, 21);
    form.ChkLote->setChecked(ControlesConfig.LoteTildado);
    if (ControlesConfig.LoteVisible) form.ChkLote->show();
    LeeConfigCpte(22, 32);
    estado.DesdeNPPreparada = false;
    estado.GrabaNP = false;
    LeeConfigCpte(33, 33);
    muestra(form.lblReparto, estado.PideNroReparto);
    muestra(form.txtReparto, estado.PideNroReparto);
    LeeConfigCpte(34, 34);
    for (const auto& [n, visible] : {std::pair{1, ControlesConfig.Presupuestos}, {2, ControlesConfig.OrdenesTrabajo},
                                     {4, ControlesConfig.NotasPedido}})
      if (QAction* b = form.Boton(form.TbrCargaCpte, n)) {
        b->setVisible(visible);
        // What the type's own buttons go back to when another type hid them (DetalleOn).
        b->setProperty(kVisibleSegunConfiguracion, visible);
      }
  });
  paso([&] {
    LeeConfigCpte(35, 35);
    if (QLabel* t = form.TituloCampo(QStringLiteral("NombreClases"))) t->setText(ControlesConfig.TituloClases);
  });
  paso([&] { estado.ValidoNP = false; });
  paso([&] {
    form.SSTab1->setTabVisible(0, estado.UsaServicios);
    form.SSTab1->setTabVisible(1, estado.UsaArticulos);
    form.SSTab1->setTabVisible(2, estado.UsaOtrosConceptos);
  });
}

void Reinicio::cabeceraYGrillas(common::StepRunner& paso) {
  // Header and grids.
  paso([&] { common::gTexto().ClsInicializa(form, 0, QStringLiteral("lblDesc")); });
  paso([&] {
    common::gTexto().ClsLimitaTextos(ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS")),
                                     estado.TablaCabecera, gDB().gConnString);
  });
  paso([&] { form.lblDescVencimiento->clear(); });
  paso([&] {
    for (QLineEdit* c : {form.TxtAux1, form.TxtAux2, form.TxtAux3}) c->clear();
    for (QLineEdit* c : {form.TxtAux2, form.TxtAux1}) {
      QPalette p = c->palette();
      p.setColor(QPalette::Base, Qt::white);
      p.setColor(QPalette::Text, Qt::black);
      c->setPalette(p);
    }
  });
  paso([&] {
    form.LblDescAux->clear();
    form.LBLDetalle->clear();
  });
  paso([&] {
    // Metric-compatible stand-ins of the fonts the grid was designed with; the layout then
    // sets its own size.
    if (estado.EsModoTrabajoTPV) {
      form.MSFlexGrid2.setFontName(QStringLiteral("Liberation Serif"));
      form.MSFlexGrid2.setFontSize(14);
    } else {
      form.MSFlexGrid2.setFontName(QStringLiteral("Liberation Sans"));
      form.MSFlexGrid2.setFontSize(8);
    }
  });
  paso([&] { form.mCmnCptes.esElectronica = false; });
  paso([&] {
    const MedidorVentana medidor(&form);
    form.mCmnCptes.InicializaGrids(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, form.TxtEdit, form.txtEdit2, form.txtEdit3, medidor, form.tipos().FNTC(),
                                   &form.MSFlexGrid4);
  });
  paso([&] { LeeAnchoColumnas(); });
  paso([&] {
    muestra(form.lblDevoluciones, ControlesConfig.Devoluciones);
    muestra(caja(form, "Devoluciones"), ControlesConfig.Devoluciones);
  });
  paso([&] {
    muestra(form.lblOC, estado.PideOrdenDeCompraFC);
    muestra(caja(form, "NroComprobanteAsociado"), estado.PideOrdenDeCompraFC);
  });
  paso([&] { form.lblTC->setText(QStringLiteral("...")); });
}

void Reinicio::fechaYCuentaCD(common::StepRunner& paso) {
  EstadoVentas& m = modulo();
  // Date.
  paso([&] {
    const QString anterior = estado.FechaAnterior;
    if (pulsado(form.Boton(form.TbarImp, 2)) && !anterior.trimmed().isEmpty() && rt::IsDate(rt::Value(anterior)))
      texto(form, "FECHA", anterior);
    else
      texto(form, "FECHA", common::FechaServidor().toString(QStringLiteral("dd/MM/yyyy")));
  });
  paso([&] {
    const QString operativa = m.FechaOperativa.trimmed();
    if (operativa.isEmpty()) return;
    texto(form, "FECHA", rt::IsDate(rt::Value(operativa)) ? rt::CDate(rt::Value(operativa)).toString(QStringLiteral("dd/MM/yyyy"))
                                                     : operativa);
  });

  // Orders to the distribution centre.
  paso([&] {
    if (!estado.SoloNotasPedidoCD) return;
    texto(form, "CUENTA", estado.CuentaCtroDist);
    form.setWindowTitle(QStringLiteral("Nota de Pedido a: "));
  });
}

void Reinicio::solapasYTotales(common::StepRunner& paso) {
  Session& sesion = Session::current();
  // Tab captions.
  paso([&] {
    LeeConfigCpte(36, 38);
    for (int i = 0; i < 3; ++i) form.SSTab1->setTabText(i, ControlesConfig.Solapas[static_cast<size_t>(i)]);
  });
  paso([&] { form.tipos().DetalleOn(false); });
  paso([&] {
    for (int i = 0; i < static_cast<int>(form.lblEncabezadoTAB.size()); ++i)
      if (QLabel* l = form.lblEncabezadoTAB[static_cast<size_t>(i)]) l->setText(form.SSTab1->tabText(i));
  });

  // Totals, tab and account.
  paso([&] { form.LblTotal->setText(common::FmtMoneda(rt::Money(), 2, true)); });
  paso([&] {
    form.Totales().mUnegocio = sesion.UnegocioSesion;
    form.Totales().inicializa();
  });
  paso([&] {
    for (QCheckBox* c : {form.ChkServiciosExentos, form.ChkInsumosExentos, form.ChkOtrosExentos}) c->setChecked(false);
  });
  paso([&] {
    for (int i = 0; i < form.SSTab1->count(); ++i)
      if (form.SSTab1->isTabVisible(i)) {
        form.SSTab1->setCurrentIndex(i);
        break;
      }
  });
  paso([&] { form.tipos().DetalleOn(false); });
  paso([&] {
    const bool proveedores = estado.DevolucionProveedores || estado.DebitosProveedores || estado.EnvioRepuesto;
    const QString prefijo = (proveedores ? sesion.TextoProveedores : sesion.TextoClientes).trimmed();
    if (QLineEdit* c = caja(form, "CUENTA")) {
      c->setText(prefijo);
      c->setCursorPosition(static_cast<int>(prefijo.size()));
    }
  });
  paso([&] { form.CmbTC->setFocus(); });
  paso([&] { form.TxtCliente->setText(QStringLiteral("...")); });
  paso([&] {
    if (!pulsado(form.Boton(form.TbarImp, 3)) || estado.CuentaAnterior.isEmpty() || !estado.Grabando) return;
    QLineEdit* cuenta = caja(form, "CUENTA");
    if (!cuenta) return;
    cuenta->setText(estado.CuentaAnterior);
    form.validacion().CampoValida(*cuenta);
    if (QLineEdit* condicion = caja(form, "IDCOND_CPRA_VTA")) condicion->setFocus();
  });
}

void Reinicio::botonesYListas(common::StepRunner& paso) {
  Session& sesion = Session::current();
  // Toggles, search and lists.
  paso([&] {
    const QString tc = form.tipos().FNTC();
    pulsa(form.Boton(form.TbarImp, 1), LeeIniImprime(sesion.ClaveEstacion, tc));
    pulsa(form.Boton(form.TbarImp, 5), LeeIniMensaje(sesion.ClaveEstacion, tc));
  });
  paso([&] { form.FrmObserv->show(); });
  paso([&] {
    const QList<QAction*> tipos = form.MnuTipoConsulta->actions();
    if (tipos.size() >= 3) tipos[2]->setVisible(ControlesConfig.ListasPreciosProveedores);
  });
  paso([&] {
    for (ui::FlexGrid* g : {&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3}) {
      g->setCol(0);
      g->setRow(1);
    }
  });
  paso([&] { form.tipos().ObtieneTabIndex(false); });
  paso([&] { ui::setTag(form.TBarTipoConsulta, LeeIniTipoConsulta()); });
  paso([&] {
    muestra(caja(form, "IDLISTA"), ControlesConfig.ListaPrecios);
    muestra(form.CmdLista, ControlesConfig.ListaPrecios);
    muestra(form.TituloCampo(QStringLiteral("IdLista")), ControlesConfig.ListaPrecios);
  });

  // Currency, branch and surcharge.
  paso([&] {
    estado.MonedaCpte.clear();
    estado.CotizacionCpte = rt::Money();
    if (form.CmbMoneda->count() > 0) form.CmbMoneda->setCurrentIndex(0);
    form.cabecera().CargaMonedaCotizacion();
  });
  paso([&] {
    LeeConfigCpte(39, 39);
    if (QLineEdit* c = caja(form, "SucursalCuenta")) c->setEnabled(ControlesConfig.SucursalCuenta);
  });
  paso([&] {
    if (QLineEdit* c = caja(form, "PorcRecargo")) c->setFocusPolicy(Qt::ClickFocus);
  });
  paso([&] {
    estado.SaldoClienteImporte = rt::Money();
    estado.LimiteCredito = rt::Money();
    estado.CuentaPrincipal.clear();
  });
  paso([&] {
    form.cmdAbrirInfoRep->hide();
    form.frmInfoRep->hide();
  });
}

void Reinicio::pedidosYReparto(common::StepRunner& paso) {
  // Orders and replenishment.
  paso([&] {
    QAction* reposicion = botonReposicion(form.TBPedidos);
    if (form.tipos().FNTC().compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0) {
      if (form.TextoCaja("CUENTA").trimmed().compare(estado.CuentaCtroDist, Qt::CaseInsensitive) == 0) {
        pulsa(form.Boton(form.TbarImp, 2), true);
        pulsa(form.Boton(form.TbarImp, 3), true);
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
    form.txtReparto->clear();
  });
  paso([&] {
    if (!estado.RemitosReparto) return;
    form.ChkReparto->setEnabled(false);
    form.ChkReparto->setChecked(true);
    form.ChkReparto->show();
  });
  paso([&] {
    if (!estado.HayControladorFiscal) return;
    fiscal::CierraControladorFiscal();
    fiscal::AsignarCom();
  });
}

void Reinicio::puntoDeVenta(common::StepRunner& paso) {
  Session& sesion = Session::current();
  // Point of sale, unit, deposit.
  paso([&] {
    if (form.TextoCaja("SUCURSAL").isEmpty() && !estado.SucursalDefault.trimmed().isEmpty())
      texto(form, "SUCURSAL", estado.SucursalDefault);
  });
  paso([&] { form.LblUneg->setText(sesion.UnegocioSesion); });
  paso([&] { texto(form, "IdDeposito", lookup::ObtieneDepositoDefault(sesion.UsuarioLogeado).trimmed()); });
  paso([&] { common::RegistraAccionCpte(QString(), QString(), QString(), false, true); });

  // Last touches.
  paso([&] { form.PctPercepciones->setVisible(data::EsAgentePercepcion()); });
  paso([&] { estado.VentaContado = true; });
  paso([&] {
    if (!estado.ModificaArtLuegoDeCargado) form.ChkCodigoBarra->setChecked(true);
  });
  paso([&] { form.arranque().DatosEmpresaPantalla(); });
  paso([&] { form.tipos().MensajeMedio(QString()); });
}

}  // namespace voucher
