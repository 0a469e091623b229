// The load-from toolbar: the kind's filters, the road of stages of a press, the lock given back
// at every end, the pick's first checks, and the pending-order filter window.
#include "voucher/loadfrom/FixtureCarga.h"

#include "data/Session.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/ActionBar.h"
#include "support/Texto.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/loadfrom/FrmFiltroOCPend.h"
#include "voucher/loadfrom/PreparacionCarga.h"
#include "voucher/loading/Carga.h"
#include "voucher/services/Servicios.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>

namespace cargapendientes_test {
namespace {

using cargatest::Registro;
using cargatest::Toolbar;
using voucher::Consolidado;
using voucher::EntradaPreparacion;
using voucher::FrmMvVentas;

// ---- The filters per kind ----

TEST(PreparaCarga, FiltroYConsultaPorBotonAjustesYModos) {
  struct Caso {
    const char* nombre;
    int boton;
    std::function<void(EntradaPreparacion&)> ajusta;
    const char* tipo;
    const char* filtro;
    Consolidado consolidado;
  } casos[] = {
      {"presupuestos de la cuenta", 1, [](auto&) {}, "PR/PENDIENTES", " CUENTA = 'C1'", Consolidado::No},
      {"la cuenta titulo no filtra", 1, [](auto& e) { e.CuentaCarga = QStringLiteral("tit"); }, "PR/PENDIENTES", "", Consolidado::No},
      {"apostrofe en la cuenta", 1, [](auto& e) { e.CuentaCarga = QStringLiteral("O'N"); }, "PR/PENDIENTES", " CUENTA = 'O''N'",
       Consolidado::No},
      {"presupuestos consolidados opcionales", 1, [](auto& e) { e.ConsolidadoPROpcional = true; }, "PR/PENDIENTES",
       " CUENTA = 'C1'", Consolidado::Pregunta},
      {"ot finalizadas", 2, [](auto&) {}, "OT/PENDIENTES", " (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND  CUENTA = 'C1'",
       Consolidado::No},
      {"ot aprobadas, cuenta 2...", 2,
       [](auto& e) {
         e.RequiereAprobacionLiquidacion = QStringLiteral(" si ");
         e.OcultarOTImporte0EnConsulta = QStringLiteral("SI");
         e.CuentaCarga = e.CuentaCaja = QStringLiteral("2001");
       },
       "OT/PENDIENTES", " (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND (APROBADO = 1)", Consolidado::No},
      {"ot parciales sin cuenta, sin importe 0", 2,
       [](auto& e) {
         e.OTFacturaTareasParciales = QStringLiteral("SI");
         e.OcultarOTImporte0EnConsulta = QStringLiteral("SI");
         e.CuentaCarga = e.CuentaCaja = QString();
       },
       "OT/PENDIENTES", "  (IDCOMPLEMENTO = 0) AND  Importe > 0", Consolidado::No},
      {"ot para un remito", 2, [](auto& e) { e.TipoBase = QStringLiteral("RM"); }, "OT/PENDIENTES",
       " (FINALIZADA = 0) AND (IDCOMPLEMENTO = 0) AND  CUENTA = 'C1'", Consolidado::No},
      {"ot en envio de repuestos", 2, [](auto& e) { e.EnvioRepuesto = true; }, "OT/PENDIENTES",
       " (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND  CUENTA = 'C1'", Consolidado::Si},
      {"ot consolidadas opcionales", 2, [](auto& e) { e.ConsolidadoOTOpcional = true; }, "OT/PENDIENTES",
       " (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND  CUENTA = 'C1'", Consolidado::Pregunta},
      {"remitos contado sin cuenta", 3,
       [](auto& e) {
         e.RemitosContado = true;
         e.CuentaCarga.clear();
       },
       "RM/PENDIENTES", "   (ENCOMODATO = 0 OR ENCOMODATO IS NULL) and   (fecha=fechaestfin)", Consolidado::No},
      {"remitos sin el centro de distribucion", 3, [](auto& e) { e.CuentaCtroDist = QStringLiteral(" CD "); }, "RM/PENDIENTES",
       " CUENTA = 'C1' AND  CUENTA <> 'CD' and   (ENCOMODATO = 0 OR ENCOMODATO IS NULL)", Consolidado::No},
      {"remito para remito: el centro no se excluye", 3,
       [](auto& e) {
         e.CuentaCtroDist = QStringLiteral("CD");
         e.TipoBase = QStringLiteral("RM");
       },
       "RM/PENDIENTES", " CUENTA = 'C1' and   (ENCOMODATO = 0 OR ENCOMODATO IS NULL)", Consolidado::No},
      {"devolucion en comodato", 3, [](auto& e) { e.DevolucionEnComodato = true; }, "RM/PENDIENTES",
       " CUENTA = 'C1' and   (ENCOMODATO = 1 ) and FINALIZADA = 0 ", Consolidado::No},
      {"remitos consolidados por defecto", 3, [](auto& e) { e.ConsolidadoPorDefecto = true; }, "RM/PENDIENTES",
       " CUENTA = 'C1' and   (ENCOMODATO = 0 OR ENCOMODATO IS NULL)", Consolidado::Si},
      {"remitos consolidados opcionales", 3, [](auto& e) { e.ConsolidadoRMOpcional = true; }, "RM/PENDIENTES",
       " CUENTA = 'C1' and   (ENCOMODATO = 0 OR ENCOMODATO IS NULL)", Consolidado::Pregunta},
      {"pedidos abiertos", 4, [](auto& e) { e.CuentaCtroDist = QStringLiteral("CD"); }, "NP",
       " CUENTA = 'C1' AND  CUENTA <> 'CD' AND (FINALIZADA = 0 AND ANULADA = 0 AND BLOQUEADA = 0) ", Consolidado::No},
      {"solo preparados", 4, [](auto& e) { e.SoloPedidosPreparados = true; }, "NP/PENDIENTES",
       " CUENTA = 'C1' AND  CUENTA <> '' AND (FINALIZADA = 0 AND ANULADA = 0 AND BLOQUEADA = 0) ", Consolidado::No},
      {"pedidos al centro de distribucion", 4,
       [](auto& e) {
         e.ModoPedidosCD = true;
         e.UnegocioDestino = QStringLiteral("0002");
       },
       "NP", " CUENTA = 'C1' AND  UNEGOCIO = '0002' AND FECHAFINALIZACION IS NULL ", Consolidado::No},
      {"transferencia", 4,
       [](auto& e) {
         e.EsTransferencia = true;
         e.CuentaCarga.clear();
         e.UnegocioSesion = QStringLiteral("O'1");
       },
       "NP", " UNEGOCIO_DESTINO = 'O''1' AND FECHAFINALIZACION IS NULL ", Consolidado::No},
      {"proformas: la cuenta titulo filtra", 7, [](auto& e) { e.CuentaCarga = QStringLiteral("TIT"); }, "FP/PENDIENTES",
       " CUENTA = 'TIT'", Consolidado::No},
      {"remitos de transporte", 8, [](auto&) {}, "RM/TRANSPORTE", " CUENTAPROVEEDOR = 'C1'", Consolidado::No},
      {"transporte sin cuenta", 8, [](auto& e) { e.CuentaCarga.clear(); }, "RM/TRANSPORTE", "", Consolidado::No},
  };
  for (const Caso& c : casos) {
    EntradaPreparacion e;
    e.Boton = c.boton;
    e.CuentaCarga = e.CuentaCaja = QStringLiteral("C1");
    e.TituloClientes = QStringLiteral("TIT");
    e.TipoBase = QStringLiteral("FC");
    c.ajusta(e);
    const voucher::Preparacion p = voucher::PreparaCarga(e);
    EXPECT_EQ(str(p.TipoPendiente), c.tipo) << c.nombre;
    EXPECT_EQ(str(p.FiltroPendientes), c.filtro) << c.nombre;
    EXPECT_EQ(p.consolidado, c.consolidado) << c.nombre;
  }
}

TEST(PreparaCarga, SaltosDeLaPreparacion) {
  EntradaPreparacion e;
  e.CuentaCarga = QStringLiteral("C1");
  e.Boton = 3;
  e.TipoBase = QStringLiteral("np");
  voucher::Preparacion p = voucher::PreparaCarga(e);
  EXPECT_TRUE(p.RechazaPedido);
  EXPECT_TRUE(p.FiltroPendientes.isEmpty());
  e.Boton = 2;
  EXPECT_FALSE(voucher::PreparaCarga(e).RechazaPedido);  // work orders load into an order
  e.Boton = 4;
  e.PedidoEnPartes = true;
  p = voucher::PreparaCarga(e);
  EXPECT_TRUE(p.SinSelector);
  EXPECT_EQ(str(p.TipoPendiente), "NP");
  e.PedidoEnPartes = false;
  e.EsTransferencia = true;
  EXPECT_TRUE(voucher::PreparaCarga(e).FiltroOC);
  e.Boton = 2;
  e.EnvioRepuesto = true;
  EXPECT_TRUE(voucher::PreparaCarga(e).FijaConsolidadoPorDefecto);
  e.Boton = 5;
  EXPECT_TRUE(voucher::PreparaCarga(e).Bonos);
  e.Boton = 6;
  EXPECT_TRUE(voucher::PreparaCarga(e).Mutuales);
}

TEST(PreparaCarga, ClavesComplementosYFiltroDePedidos) {
  EXPECT_EQ(str(voucher::TipoDeClave(QStringLiteral("rm/transporte"))), "RM");
  EXPECT_EQ(str(voucher::TipoDeClave(QStringLiteral("FP/PENDIENTES"))), "FP");
  EXPECT_EQ(str(voucher::TipoDeClave(QStringLiteral("NCPE"))), "NCPE");
  EXPECT_EQ(str(voucher::TipoDeClave(QStringLiteral("NP"))), "NP");
  EXPECT_EQ(str(voucher::ComplementoCarga(QString())), " 0");
  EXPECT_EQ(str(voucher::ComplementoCarga(QStringLiteral("003"))), " 3");
  EXPECT_EQ(str(voucher::ComplementoCarga(QStringLiteral("12x"))), " 12");
  // Nothing before the window's condition: its leading "and" goes, or the database refuses it.
  const QString whr = QStringLiteral(" and SUBSTRING(IDCOMPROBANTE, 5, 8) = '00000234' ");
  EXPECT_EQ(str(voucher::UneFiltroOC(QString(), whr)), "SUBSTRING(IDCOMPROBANTE, 5, 8) = '00000234' ");
  EXPECT_EQ(str(voucher::UneFiltroOC(QStringLiteral(" CUENTA = 'C1'"), whr)),
            " CUENTA = 'C1' and SUBSTRING(IDCOMPROBANTE, 5, 8) = '00000234' ");
  EXPECT_EQ(str(voucher::UneFiltroOC(QStringLiteral(" "), QString())), " ");
  EXPECT_EQ(voucher::PreguntaConsolidado(QStringLiteral("PR")).count(QStringLiteral("\r\n")), 3);
  EXPECT_EQ(voucher::PreguntaConsolidado(QStringLiteral("RM")).count(QStringLiteral("\r\n")), 4);
}

// ---- The press on the real form ----

const char kFiltroRM[] = " CUENTA = 'C1' and   (ENCOMODATO = 0 OR ENCOMODATO IS NULL)";

TEST(CargaPendientes, EtapasDeCadaCamino) {
  struct Caso {
    const char* nombre;
    int boton;
    std::function<void(Toolbar&)> prepara;
    QStringList etapas;
  } casos[] = {
      {"remito: todas las etapas con la revalorizacion", 3, [](Toolbar&) {},
       {QStringLiteral("Consulta RM/PENDIENTES [%1]").arg(QLatin1String(kFiltroRM)),
        "VerificaComprobante RM 000100000001R| 0", "CargaLineas", "PasoArticulos", "CompletaEncabezado", "RevalorizaArticulos",
        "DiferenciasProveedor", "CierraCarga"}},
      {"presupuesto: sin revalorizacion", 1, [](Toolbar& t) { t.selector->id = QStringLiteral("000100000001P"); },
       {"Consulta PR/PENDIENTES [ CUENTA = 'C1']", "VerificaComprobante PR 000100000001P| 0", "CargaLineas", "PasoArticulos",
        "CompletaEncabezado", "DiferenciasProveedor", "CierraCarga"}},
      {"no esta en los comprobantes", 7,
       [](Toolbar& t) { t.carga->verificacion = voucher::CargaPendientes::Verificacion::NoEncontrado; },
       {"Consulta FP/PENDIENTES [ CUENTA = 'C1']", "VerificaComprobante FP 000100000001R| 0", "DiferenciasProveedor",
        "CierraCarga"}},
      {"rechazado", 3, [](Toolbar& t) { t.carga->verificacion = voucher::CargaPendientes::Verificacion::Rechazado; },
       {QStringLiteral("Consulta RM/PENDIENTES [%1]").arg(QLatin1String(kFiltroRM)), "VerificaComprobante RM 000100000001R| 0"}},
      {"selector cancelado", 3, [](Toolbar& t) { t.selector->id = QStringLiteral("  "); },
       {QStringLiteral("Consulta RM/PENDIENTES [%1]").arg(QLatin1String(kFiltroRM))}},
      {"remitos consolidados", 3, [](Toolbar& t) { t.form.estado.FacRMConsDefault = true; },
       {QStringLiteral("SeleccionaPendientes RM [%1]").arg(QLatin1String(kFiltroRM)), "RevalorizaArticulos"}},
      {"ot consolidadas aceptadas", 2,
       [](Toolbar& t) {
         t.form.estado.FacOTConsOpcional = true;
         t.dialogs.expectMsgBox()
             .promptContains(QStringLiteral("Ordenes de trabajo consolidados?"))
             .style(ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2)
             .title(QStringLiteral("Atención"))
             .answer(ui::vbYes);
       },
       {"SeleccionaPendientes OT [ (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND  CUENTA = 'C1']"}},
      {"ot individual", 2,
       [](Toolbar& t) {
         t.form.estado.FacOTConsOpcional = true;
         t.dialogs.expectMsgBox().answer(ui::vbNo);
         t.selector->complemento = QStringLiteral("003");
       },
       {"Consulta OT/PENDIENTES [ (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND  CUENTA = 'C1']",
        "VerificaComprobante OT 000100000001R| 3", "CargaLineas", "PasoArticulos", "CompletaEncabezado", "RevalorizaArticulos",
        "DiferenciasProveedor", "CierraCarga"}},
      {"mutuales", 6, [](Toolbar&) {}, {"CargarMutuales"}},
      {"bonos", 5, [](Toolbar&) {}, {"CargaBonos"}},
      {"notas de credito de proveedores", 5,
       [](Toolbar& t) { t.carga->bonos = voucher::CargaPendientes::SalidaBonos::AlSelector; },
       {"CargaBonos", "Consulta NCPE [ AND SECUENCIA = 1]", "VerificaComprobante NCPE 000100000001R| 0", "CargaLineas",
        "PasoArticulos", "CompletaEncabezado", "DiferenciasProveedor", "CierraCarga"}},
      {"diferencia entregada por el arranque", 5,
       [](Toolbar& t) { t.carga->bonos = voucher::CargaPendientes::SalidaBonos::ADiferencias; },
       {"CargaBonos", "DiferenciasProveedor", "CierraCarga"}},
      {"pedido en curso de un pedido", 3,
       [](Toolbar& t) {
         t.tipo("NP");
         t.dialogs.expectMsgBox().prompt(QStringLiteral("NO PUEDE GENERAR UN PEDIDO BASADO EN UN REMITO!!!")).style(ui::vbOKOnly);
       },
       {}},
      {"transporte: otro boton", 3,
       [](Toolbar& t) {
         t.tipo("RM-O");
         t.dialogs.expectMsgBox()
             .prompt(QStringLiteral("No puede seleccionar este comprobante para los remitos de transporte"))
             .style(ui::vbInformation)
             .title(QStringLiteral("Aviso"));
       },
       {}},
      {"transporte anulado", 8,
       [](Toolbar& t) {
         t.tipo("RM-O");
         t.selector->id = QStringLiteral("000100000007R");
         t.dialogs.expectMsgBox()
             .prompt(QStringLiteral("El Comprobante seleccionado fue anulado previamente!!!!"))
             .style(ui::vbCritical)
             .title(QStringLiteral("Aviso al Operador!!!"));
       },
       {"Consulta RM/TRANSPORTE [ CUENTAPROVEEDOR = 'C1']"}},
      {"transporte con entregas", 8,
       [](Toolbar& t) {
         t.tipo("RM-O");
         t.selector->id = QStringLiteral("000100000008R");
       },
       {"Consulta RM/TRANSPORTE [ CUENTAPROVEEDOR = 'C1']", "CopiaRemitoTransporte", "DiferenciasProveedor", "CierraCarga"}},
      {"transporte sin filas de stock", 8,
       [](Toolbar& t) {
         t.tipo("RM-O");
         t.selector->id = QStringLiteral("000100000009R");
       },
       {"Consulta RM/TRANSPORTE [ CUENTAPROVEEDOR = 'C1']", "DiferenciasProveedor", "CierraCarga"}},
  };
  for (const Caso& c : casos) {
    Toolbar t;
    c.prepara(t);
    EXPECT_EQ(str(t.pulsa(c.boton).join(QLatin1Char('|'))), str(c.etapas.join(QLatin1Char('|')))) << c.nombre;
    EXPECT_EQ(t.dialogs.remaining(), 0) << c.nombre;
  }
}

TEST(CargaPendientes, ConLaBarraBloqueadaNadaCambia) {
  Toolbar t;
  t.form.estado.CuentaAnterior = QStringLiteral("C9");
  t.form.estado.RemitoEnReparto = true;
  t.form.TbrCargaCpte->setEnabled(false);
  t.carga->TbrCargaCpte_ButtonClick(3);
  EXPECT_TRUE(t.r.isEmpty());
  EXPECT_EQ(str(t.form.estado.CuentaAnterior), "C9");
  EXPECT_TRUE(t.form.estado.RemitoEnReparto);
  EXPECT_FALSE(t.form.TbrCargaCpte->isEnabled());
}

TEST(CargaPendientes, ElSelectorCanceladoConservaElTransporteYElCertificado) {
  Toolbar t;
  t.form.estado.ComplementoOrigen = QStringLiteral("2");
  t.form.estado.ClaveCertificadoAvance = QStringLiteral("RM000100000003R   1");
  t.form.estado.CuentaAnterior = QStringLiteral("C9");
  t.selector->id.clear();
  t.pulsa(1);
  EXPECT_EQ(str(t.form.estado.ComplementoOrigen), "2");
  EXPECT_EQ(str(t.form.estado.ClaveCertificadoAvance), "RM000100000003R   1");
  EXPECT_TRUE(t.form.estado.CuentaAnterior.isEmpty());  // the copied account is no change of customer
  // A pick empties them.
  t.selector->id = QStringLiteral("000100000001P");
  t.pulsa(1);
  EXPECT_TRUE(t.form.estado.ComplementoOrigen.isEmpty());
  EXPECT_TRUE(t.form.estado.ClaveCertificadoAvance.isEmpty());
}

TEST(CargaPendientes, PedidoEnPartesSoloParaElBotonDePedidos) {
  Toolbar t;
  t.form.mCmnCptes.NPP_Cliente = QStringLiteral("C1");
  t.form.mCmnCptes.NPP_IDCpte = QStringLiteral("000100000900X");
  EXPECT_EQ(t.pulsa(4), (Registro{"VerificaComprobante NP 000100000900X|0", "CargaLineas", "PasoArticulos", "CompletaEncabezado",
                                  "RevalorizaArticulos", "DiferenciasProveedor", "CierraCarga"}));
  // A quotation the operator picked stays the quotation.
  t.selector->id = QStringLiteral("000100000001P");
  EXPECT_EQ(t.pulsa(1).mid(0, 2),
            (Registro{"Consulta PR/PENDIENTES [ CUENTA = 'C1']", "VerificaComprobante PR 000100000001P| 0"}));
}

TEST(CargaPendientes, CertificadosDeAvance) {
  Toolbar t;
  t.form.estado.usaCertificadoAvance = true;
  t.carga->certificado = QStringLiteral("3");
  t.pulsa(3);
  EXPECT_EQ(str(t.form.estado.ClaveCertificadoAvance), "RM000100000001R   3");
  EXPECT_TRUE(t.carga->sqlCertificado.contains(QStringLiteral("CUENTAPROVEEDOR = 'C1' AND (CONTROLADOPOR = '' OR")));
  EXPECT_TRUE(t.carga->sqlCertificado.contains(QStringLiteral("tc = 'RM' and idcomprobante = '000100000001R'")));

  // None chosen: the message, and the note loads whole.
  t.caja("CUENTA").clear();
  t.carga->certificado.clear();
  t.dialogs.expectMsgBox()
      .prompt(QStringLiteral("NO HAY CERTIFICADOS DE AVANCE REGISTRADOS, SE EMITE EL COMPROBANTE POR EL TOTAL"))
      .style(ui::vbOKOnly + ui::vbQuestion)
      .title(QStringLiteral("ATENCION"));
  const Registro r = t.pulsa(3);
  EXPECT_TRUE(t.carga->sqlCertificado.contains(QStringLiteral("CUENTAPROVEEDOR = ''")));
  EXPECT_TRUE(t.form.estado.ClaveCertificadoAvance.isEmpty());
  EXPECT_EQ(r.last(), QStringLiteral("CierraCarga"));
}

TEST(CargaPendientes, ErroresDeUnaEtapa) {
  struct Caso {
    const char* nombre;
    int respuesta;
    const char* etapas;
  } casos[] = {
      // Abort ends the press; the form is given back all the same.
      {"anular", ui::vbAbort, "VerificaComprobante,CargaLineas"},
      {"reintentar repite solo esa etapa", ui::vbRetry,
       "VerificaComprobante,CargaLineas,CargaLineas,PasoArticulos,CompletaEncabezado,RevalorizaArticulos,DiferenciasProveedor,"
       "CierraCarga"},
      {"ignorar sigue con la proxima", ui::vbIgnore,
       "VerificaComprobante,CargaLineas,PasoArticulos,CompletaEncabezado,RevalorizaArticulos,DiferenciasProveedor,CierraCarga"},
  };
  for (const Caso& c : casos) {
    Toolbar t;
    t.carga->fallaEn = QStringLiteral("CargaLineas");
    t.dialogs.expectMsgBox()
        .promptContains(QStringLiteral("Ha ocurrido el Siguiente Error (5)"))
        .style(ui::vbAbortRetryIgnore + ui::vbCritical)
        .title(QStringLiteral("TbarCargaCpte - TbarCargaCpte Aviso al operador!!! "))
        .answer(c.respuesta);
    Registro r = t.pulsa(3).mid(1);
    for (QString& s : r) s = s.section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(r.join(QLatin1Char(',')), QLatin1String(c.etapas)) << c.nombre;
  }
}

TEST(CargaPendientes, ElFiltroDePedidosSeUneAlDelSelector) {
  Toolbar t;
  t.form.estado.SoloNotasPedidoCD = true;
  t.caja("CUENTA").clear();
  t.dialogs.expectModal().form(QStringLiteral("FrmFiltroOCPend")).drive([](QDialog& d) {
    auto& w = static_cast<voucher::FrmFiltroOCPend&>(d);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ingrese el pedido buscado"));
    EXPECT_FALSE(w.TXTFIELDS[3]->isVisible());
    w.TXTFIELDS[1]->setText(QStringLiteral("234"));
    w.cmdOK->click();
  });
  EXPECT_EQ(str(t.pulsa(4).value(0)), "Consulta NP [SUBSTRING(IDCOMPROBANTE, 5, 8) = '00000234' ]");
}

TEST(CargaPendientes, EnvioDeRepuestosConsolidaLosRemitosDeAhiEnMas) {
  Toolbar t;
  t.form.estado.EnvioRepuesto = true;
  EXPECT_EQ(t.pulsa(2).first().section(QLatin1Char(' '), 0, 1), QStringLiteral("SeleccionaPendientes OT"));
  t.form.estado.EnvioRepuesto = false;
  EXPECT_EQ(t.pulsa(3).first().section(QLatin1Char(' '), 0, 1), QStringLiteral("SeleccionaPendientes RM"));
}

TEST(CargaPendientes, BarraYCandado) {
  Toolbar t;
  // The buttons press their loads.
  t.r.clear();
  voucher::FrmMvVentas::Boton(t.form.TbrCargaCpte, 6)->trigger();
  EXPECT_EQ(t.r, Registro{"CargarMutuales"});
  EXPECT_EQ(voucher::FrmMvVentas::Boton(t.form.TbrCargaCpte, 1)->toolTip(), QStringLiteral("(F12) - Cargar desde Presupuestos"));
  // The lock takes all four and gives them back.
  t.carga->HabilitaGrabar(false);
  EXPECT_FALSE(t.form.SSTab1->isEnabled() || t.form.FrmEnc->isEnabled() || t.form.TbrCargaCpte->isEnabled() ||
               t.form.UtilKit1->PermiteGrabar());
  t.carga->HabilitaGrabar(true);
  EXPECT_TRUE(t.habilitado());
}

// ---- The pending-order filter window ----

struct Filtro {
  explicit Filtro(bool desdeVentas, bool exportacion = false, const char* titulo = nullptr) {
    w.DesdeVentas = desdeVentas;
    w.esExportacion = exportacion;
    if (titulo) w.setWindowTitle(QLatin1String(titulo));
    w.show();
  }
  void escribe(const char* suc, const char* nro, const char* letra) {
    w.TXTFIELDS[0]->setText(QString::fromUtf8(suc));
    w.TXTFIELDS[1]->setText(QString::fromUtf8(nro));
    w.TXTFIELDS[2]->setText(QString::fromUtf8(letra));
  }
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmFiltroOCPend w;
};

TEST(FrmFiltroOCPend, CondicionSobreLasPartesDelNumero) {
  struct Caso {
    const char* suc;
    const char* nro;
    const char* letra;
    const char* whr;
  } casos[] = {
      {"1", "234", "A",
       " and SUBSTRING(IDCOMPROBANTE, 1, 4) = '0001'  and SUBSTRING(IDCOMPROBANTE, 5, 8) = '00000234'  and "
       "SUBSTRING(IDCOMPROBANTE, 13, 1) = 'A' "},
      {"", "234", "", " and SUBSTRING(IDCOMPROBANTE, 5, 8) = '00000234' "},
      {"", "", "", ""},
      // A quote stays inside its literal: still one comparison.
      {"", "2'3", "", " and SUBSTRING(IDCOMPROBANTE, 5, 8) = '2''3' "},
  };
  for (const Caso& c : casos) {
    Filtro f(true);
    EXPECT_EQ(f.w.windowTitle(), QStringLiteral("Ingrese el pedido buscado"));
    f.escribe(c.suc, c.nro, c.letra);
    f.w.cmdOK->click();
    EXPECT_EQ(str(f.w.Whr), c.whr) << c.nro;
    EXPECT_FALSE(f.w.isVisible());
  }
  Filtro f(true);
  f.escribe("1", "234", "A");
  f.w.cmdOK->click();
  EXPECT_EQ(str(f.w.TXTFIELDS[0]->text() + f.w.TXTFIELDS[1]->text()), "000100000234");
}

TEST(FrmFiltroOCPend, EnterRellenaYPasaAlSiguiente) {
  Filtro f(true);
  f.w.activateWindow();
  f.w.TXTFIELDS[0]->setFocus();
  f.w.TXTFIELDS[0]->setText(QStringLiteral("7"));
  QTest::keyClick(f.w.TXTFIELDS[0], Qt::Key_Return);
  EXPECT_EQ(f.w.TXTFIELDS[0]->text(), QStringLiteral("0007"));
  f.w.TXTFIELDS[1]->setText(QStringLiteral("ab"));
  QTest::keyClick(f.w.TXTFIELDS[1], Qt::Key_Return);
  EXPECT_EQ(f.w.TXTFIELDS[1]->text(), QStringLiteral("ab"));  // no number: as typed
}

TEST(FrmFiltroOCPend, RechazosYCancelacion) {
  {
    Filtro f(true);
    f.escribe("1", "", "");
    f.dialogs.expectMsgBox().prompt(QStringLiteral("Debe informar la letra")).style(ui::vbInformation).title(QStringLiteral("Atencion"));
    f.w.cmdOK->click();
    EXPECT_TRUE(f.w.isVisible());
  }
  struct Caso {
    bool exportacion;
    const char* tipo;
    const char* lista;  // empty: accepted
  } casos[] = {{false, "tk", "FC / ND / NC / TK / TKFC"}, {false, "NC", ""}, {false, "TKFC", ""}, {true, "TK", "FC / ND / NC"},
               {true, "NC", ""}};
  for (const Caso& c : casos) {
    Filtro f(false, c.exportacion, "INGRESE EL NUMERO DE COMPROBANTE APLICADO");
    EXPECT_TRUE(f.w.TXTFIELDS[3]->isVisible());
    EXPECT_EQ(f.w.TXTFIELDS[3]->text(), QStringLiteral("FC"));
    EXPECT_EQ(f.w.lblTitulo[1]->text(), c.exportacion ? QStringLiteral("( FC / ND / NC )") : QStringLiteral("( FC / ND / TK / TKFC )"));
    f.w.Whr = QStringLiteral("antes");
    f.w.TXTFIELDS[3]->setText(QLatin1String(c.tipo));
    f.escribe("2", "31", "B");
    if (*c.lista)
      f.dialogs.expectMsgBox()
          .prompt(QStringLiteral("TIPO DE COMPROBANTE INCORRECTO\r\nPOSIBLES VALORES\r\n") + QLatin1String(c.lista))
          .style(ui::vbInformation)
          .title(QStringLiteral("Atencion"));
    f.w.cmdOK->click();
    EXPECT_EQ(f.w.isVisible(), *c.lista != 0) << c.tipo;
    if (*c.lista) EXPECT_EQ(str(f.w.Whr), "antes") << c.tipo;
  }
  Filtro f(true);
  f.escribe("1", "2", "A");
  f.w.TXTFIELDS[3]->setText(QStringLiteral("FC"));
  f.w.Whr = QStringLiteral("antes");
  f.w.cmdCancel->click();
  EXPECT_TRUE(f.w.Whr.isEmpty());
  EXPECT_EQ(str(f.w.TXTFIELDS[0]->text() + f.w.TXTFIELDS[1]->text() + f.w.TXTFIELDS[2]->text()), "");
  EXPECT_EQ(f.w.TXTFIELDS[3]->text(), QStringLiteral("FC"));
  EXPECT_FALSE(f.w.isVisible());
}

TEST(FrmFiltroOCPend, OtroTituloOcultaElTipo) {
  Filtro f(false, false, "Filtro de OCs Pendientes");
  EXPECT_FALSE(f.w.TXTFIELDS[3]->isVisible());
  EXPECT_FALSE(f.w.lblTitulo[0]->isVisible());
}

}  // namespace
}  // namespace cargapendientes_test
