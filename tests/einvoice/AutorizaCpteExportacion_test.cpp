// The export road against the simulator: the FEXAuthorize bodies it sends (the simulator's own
// checks of the id, the number and the items must pass), the judgement of each answer, the
// number and CUIT checks, the export log and the error path.
#include "einvoice/AutorizaCpteExportacion.h"

#include "accounting/EstadoAst.h"
#include "einvoice/AccesoWS.h"
#include "einvoice/AutorizaCpteElectronico.h"
#include "einvoice/DiarioCAE.h"
#include "einvoice/EinvoiceFixture.h"
#include "einvoice/EstadoFE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/ItemsFactura.h"
#include "einvoice/PasosFE.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Regional.h"
#include "platform/ws/WSAA.h"
#include "support/TestEnvironment.h"
#include "support/Texto.h"
#include "support/ws_sim/SimuladorWS.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace autorizacpteexportacion_test {
using namespace einvoice;
using einvoicetest::cfg;
using einvoicetest::esperaCorta;
using testsupport::wssim::SimuladorWS;

namespace {

rt::Money m(double d) { return rt::Money::fromDouble(d); }

void ejecuta(QString sql) {
  long filas = 0;
  data::gDB().EjecutaConsultaSQL(sql, filas);
}

class RutaPrueba : public AutorizacionFE {
 public:
  // The list is the fixture's, not a copy, because the route is given away to fijaAutorizacionFE
  // and can no longer be reached from the test.
  explicit RutaPrueba(QStringList& f) : fallas(f) {}
  QStringList& fallas;

 protected:
  // Notes the failure and answers for the operator. An empty list after a run shows that it did
  // not go through the error routine.
  int ManejaError(const rt::RuntimeError& e) override {
    fallas << e.description();
    return 3;  // Abort
  }
};

// The simulator, a session pointed at it, an export invoice of point of sale 3 whose number is
// the next one: two articles and an other concept, in dollars, written under es-AR.
struct RutaExpo {
  RutaExpo()
      : sim(testsupport::freshFolder(QStringLiteral("ws_sim"))),
        sesion(cfg(QStringLiteral("WSAA_URL"), sim.urlWsaa()) + cfg(QStringLiteral("WSFEX_URL_HOMO"), sim.urlWsfex()) +
               cfg(QStringLiteral("CUIT"), QStringLiteral("20-12345678-9")) +
               cfg(QStringLiteral("RUTA_CRT"), sim.certificadoEmisor()) +
               cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), sim.claveEmisor())),
        regional(rt::Regional{}) {
    QDir(rt::programFolder()).removeRecursively();
    QDir().mkpath(rt::programFolder());
    QFile::copy(sim.certificadoCA(), rt::programFile(QStringLiteral("afip_ca_info_homo.crt")));
    LiberaDisplayFE();
    fijaAutorizacionFE(std::make_unique<RutaPrueba>(fallas));
    // The entry point is the same as for the other vouchers; this flag is what sends it down the
    // export road. It is global, so the destructor has to switch it off for whatever test comes
    // next.
    estadoFE().gEsExportacion = true;
    c.TC = QStringLiteral("FC");
    c.Sucursal = QStringLiteral("0003");
    c.Numero = QStringLiteral("00000006");
    c.Letra = QStringLiteral("E");
    c.tipoDocCliente = QStringLiteral("3");
    c.nroDocCliente = QStringLiteral("12345678");
    c.fechaComprobante = QStringLiteral("20260615");
    c.idMonedaAFIP = QStringLiteral("DOL");
    c.cotizacionMonedaAFIP = QStringLiteral("985,500");
    // The sum of the three items: 250.50 + 1000 + 100. A case that changes the items has to keep
    // this in step.
    c.importeTotal = m(1350.5);
    c.tipoExportacion = m(1);
    c.paisDestino = m(203);
    c.NombreCliente = QStringLiteral("Importadora Sul Ltda");
    c.domicilioCliente = QStringLiteral("Rua Augusta 100 Sao Paulo");
    c.cuitPaisCliente = QStringLiteral("55000002207");
    c.idImpositivo = QStringLiteral("12.345.678/0001-90");
    c.incoterm = QStringLiteral("FOB");
    // The line total is given, not worked out here: 2.5 times 100.2 makes 250.5. The fractions are
    // deliberate, since they show whether a decimal comma slips into the request.
    AgregaItemFactura(c.itemsFactura, QStringLiteral("A1"), QStringLiteral("Yerba 1kg"), m(2.5), m(100.2),
                      QStringLiteral("7"), m(250.5));
    AgregaItemFactura(c.itemsFactura, QStringLiteral("A2"), QStringLiteral("Mate"), m(1), m(1000), QStringLiteral("7"),
                      m(1000));
    // The other concept has no unit of measure, so its Pro_umed goes out empty, and its code is
    // the two dashes.
    AgregaItemFactura(c.itemsFactura, QStringLiteral("--"), QStringLiteral("Flete"), m(1), m(100), QString(), m(100));
    // The last number of type 19 at point of sale 3 is 5, so the invoice's 00000006 follows it.
    sim.fijaUltimoExportacion(19, 3, 5);
    // The request id is a count apart from the voucher number. With 41 as the last one used, the
    // next request must carry 42.
    sim.fijaUltimoId(41);
    ejecuta(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, E_SUC_DEFAULT, "
                           "E_ULTIMO_NRO) VALUES ('FC', %1, 'Factura', 'ventas', 'E', 3, 6)")
                .arg(accounting::estadoAst().TalonarioActual));
  }
  // The replaced route is dropped before fallas, to which it refers, is destroyed. Pending
  // deleteLater requests are delivered by hand, since no event loop runs between tests.
  ~RutaExpo() {
    estadoFE().gEsExportacion = false;
    fijaAutorizacionFE(nullptr);
    fijaFabricasWS({});
    LiberaDisplayFE();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  ResCpteEleC corre() {
    QString unidad;
    int16_t verifica = 0;
    return AutorizaCpteElectronico(c, unidad, verifica);
  }

  // The Cmp of the last FEXAuthorize sent.
  ws::XmlNodo cmp() {
    ws::XmlNodo raiz;
    for (const SimuladorWS::Pedido& p : sim.diario())
      if (p.operacion == QLatin1String("FEXAuthorize")) ws::leeXml(p.cuerpo, raiz);
    // The pointer leads into the local tree, so the node is returned as a copy; if no FEXAuthorize
    // was sent it is an empty node.
    const ws::XmlNodo* d = raiz.busca(QStringLiteral("Cmp"));
    return d ? *d : ws::XmlNodo();
  }
  std::string campo(const char* n) { return str(cmp().valor(QLatin1String(n))); }
  // Tells an absent element from an empty one, which campo cannot do because it gives an empty
  // text for both.
  bool tiene(const char* n) { return cmp().hijo(QLatin1String(n)) != nullptr; }
  QStringList lista(const char* n) {
    QStringList r;
    // The copy must stay in a variable of its own, as l points into it. Looking up the child
    // directly on the temporary would leave the loop reading a node already destroyed.
    ws::XmlNodo d = cmp();
    if (const ws::XmlNodo* l = d.hijo(QLatin1String(n)))
      for (const ws::XmlNodo& h : l->hijos) {
        QStringList campos;
        for (const ws::XmlNodo& x : h.hijos) campos << x.nombre + QLatin1Char('=') + x.texto;
        r << campos.join(QLatin1Char(' '));
      }
    return r;
  }
  // The name of the log depends on the moment it was written, so the test finds it by its pattern
  // and joins whatever matches. No file at all gives an empty text.
  QString logExportacion() const {
    QString r;
    for (const QString& n : QDir(rt::programFolder()).entryList({QStringLiteral("FC_EXPORTACION_*.log")})) {
      QFile f(QDir(rt::programFolder()).filePath(n));
      if (f.open(QIODevice::ReadOnly)) r += QString::fromUtf8(f.readAll());
    }
    return r;
  }

  SimuladorWS sim;
  einvoicetest::Sesion sesion;
  // In force before the constructor's body writes the items, and until the fixture ends, so the
  // texts with decimal commas are written and read back under the same settings.
  rt::RegionalGuard regional;
  QStringList fallas;
  clsCpteElect c;
};

}  // namespace

// ---- The number forms ----

TEST(CrearFacturaWSFEX, LosNumerosVanConPuntoYLaFechaDePagoComoAnioMesDia) {
  // Sets the decimal comma for these conversions whatever the machine that runs the tests has
  // configured.
  const rt::RegionalGuard es(rt::Regional{});
  // A quantity keeps the decimals it has, from none up to the six of the next line, while an
  // amount is brought to exactly two.
  EXPECT_EQ(str(CantidadExportacion(QStringLiteral("2,5"))), "2.5");
  EXPECT_EQ(str(CantidadExportacion(QStringLiteral("0,333333"))), "0.333333");
  EXPECT_EQ(str(CantidadExportacion(QStringLiteral("3"))), "3");
  EXPECT_EQ(str(ImporteExportacion(QStringLiteral("1234,5"))), "1234.50");
  EXPECT_EQ(str(ImporteExportacion(QStringLiteral("0"))), "0.00");
  // The third decimal is rounded and not cut off, and away from zero: -12.345 becomes -12.35.
  EXPECT_EQ(str(ImporteExportacion(QStringLiteral("-12,345"))), "-12.35");
  // A text that is no number has to stop the voucher; turning it into 0.00 would declare a false
  // amount.
  EXPECT_THROW(ImporteExportacion(QStringLiteral("abc")), rt::RuntimeError);
  EXPECT_EQ(str(FechaPagoExportacion(QStringLiteral("20/07/2026"))), "20260720");
  // This is what an input mask leaves when no date was typed. It counts as no date, and so does 31
  // February in the next line.
  EXPECT_EQ(str(FechaPagoExportacion(QStringLiteral("  /  /    "))), "");
  EXPECT_EQ(str(FechaPagoExportacion(QStringLiteral("31/02/2026"))), "");
}

// ---- The request bodies ----

TEST(CrearFacturaWSFEX, CadaComprobanteLlevaSuCabeceraYElServicioLoAcepta) {
  // tipo is the type code that the voucher is expected to get: 19 for an invoice, 20 for a debit
  // note and 21 for a credit note.
  struct Caso {
    const char* nombre;
    std::function<void(clsCpteElect&)> prepara;
    int tipo;
    std::function<void(RutaExpo&)> verifica;
  };
  const Caso casos[] = {
      {"factura de bienes", [](clsCpteElect&) {}, 19,
       [](RutaExpo& r) {
         EXPECT_EQ(r.campo("Id"), "42");
         EXPECT_EQ(r.campo("Cbte_Tipo"), "19");
         EXPECT_EQ(r.campo("Cbte_nro"), "6");
         EXPECT_EQ(r.campo("Tipo_expo"), "1");
         // Sent for the goods invoice only. The cases of services, other exports and both kinds of
         // note check that the element is missing.
         EXPECT_EQ(r.campo("Permiso_existente"), "N");
         EXPECT_EQ(r.campo("Dst_cmp"), "203");
         EXPECT_EQ(r.campo("Imp_total"), "1350.50");
         EXPECT_EQ(r.campo("Moneda_ctz"), "985.50");
         EXPECT_EQ(r.campo("Moneda_Id"), "DOL");
         EXPECT_EQ(r.campo("Incoterms"), "FOB");
         // The fixture sets none of language, form of payment and comments, so this line and the
         // next two check the values used in their place.
         EXPECT_EQ(r.campo("Idioma_cbte"), "1");
         EXPECT_EQ(r.campo("Forma_pago"), "Efectivo");
         EXPECT_EQ(r.campo("Obs_comerciales"), "Sin Observaciones");
         EXPECT_FALSE(r.tiene("Fecha_pago"));
         EXPECT_FALSE(r.tiene("Cmps_asoc"));
         // The list's order, with points whatever the workstation writes.
         EXPECT_EQ(r.lista("Items"),
                   (QStringList{"Pro_codigo=A1 Pro_ds=Yerba 1kg Pro_qty=2.5 Pro_umed=7 Pro_precio_uni=100.20 "
                                "Pro_bonificacion=0.00 Pro_total_item=250.50",
                                "Pro_codigo=A2 Pro_ds=Mate Pro_qty=1 Pro_umed=7 Pro_precio_uni=1000.00 "
                                "Pro_bonificacion=0.00 Pro_total_item=1000.00",
                                "Pro_codigo=-- Pro_ds=Flete Pro_qty=1 Pro_umed= Pro_precio_uni=100.00 "
                                "Pro_bonificacion=0.00 Pro_total_item=100.00"}));
       }},
      {"servicios con fecha de pago",
       [](clsCpteElect& c) {
         // The typed date is day first, 20/07/2026, and goes out as 20260720. The goods invoice
         // above, without a payment date, sends no element.
         c.tipoExportacion = m(2);
         c.fechaPagoExportacion = QStringLiteral("20/07/2026");
       },
       19,
       [](RutaExpo& r) {
         EXPECT_FALSE(r.tiene("Permiso_existente"));
         EXPECT_EQ(r.campo("Fecha_pago"), "20260720");
       }},
      {"otros", [](clsCpteElect& c) { c.tipoExportacion = m(4); }, 19,
       [](RutaExpo& r) { EXPECT_FALSE(r.tiene("Permiso_existente")); }},
      {"una factura no manda comprobante asociado",
       [](clsCpteElect& c) {
         // The reference is filled in on purpose: an invoice has to ignore it, and only the credit
         // note below sends the same data.
         c.TCAplicacion = QStringLiteral("FC");
         c.SucursalAplicacion = QStringLiteral("0003");
         c.NumeroAplicacion = QStringLiteral("00000002");
       },
       19, [](RutaExpo& r) { EXPECT_FALSE(r.tiene("Cmps_asoc")); }},
      {"nota de credito con su factura y el CUIT del emisor",
       [](clsCpteElect& c) {
         c.TC = QStringLiteral("NC");
         c.TCAplicacion = QStringLiteral("FC");
         c.SucursalAplicacion = QStringLiteral("0003");
         c.NumeroAplicacion = QStringLiteral("00000002");
       },
       21,
       [](RutaExpo& r) {
         EXPECT_FALSE(r.tiene("Permiso_existente"));
         // The associated FC becomes type 19, the export invoice, and the CUIT is the issuer's
         // from the settings without dashes, not the customer's.
         EXPECT_EQ(r.lista("Cmps_asoc"),
                   QStringList{"Cbte_tipo=19 Cbte_punto_vta=0003 Cbte_nro=00000002 Cbte_cuit=20123456789"});
       }},
      {"nota de debito", [](clsCpteElect& c) { c.TC = QStringLiteral("ND"); }, 20,
       [](RutaExpo& r) { EXPECT_FALSE(r.tiene("Permiso_existente")); }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    RutaExpo r;
    k.prepara(r.c);
    // The fixture prepared the series of type 19 only. Notes have their own, which must also stand
    // at 5 for number 6 to follow.
    r.sim.fijaUltimoExportacion(k.tipo, 3, 5);
    const ResCpteEleC res = r.corre();
    EXPECT_TRUE(res.success) << str(res.Mensaje) << "\n" << str(res.DetalleError);
    EXPECT_EQ(res.Cae.size(), 14);
    EXPECT_EQ(res.vtoCae.size(), 8);
    EXPECT_TRUE(res.DetalleError.isEmpty());
    k.verifica(r);
    EXPECT_EQ(r.sim.ultimoExportacion(k.tipo, 3), 6);
    // The export road has its own service, so its check of life must not go to the other one.
    EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEDummy")), 0);
    EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEXDummy")), 1);
  }
}

TEST(CrearFacturaWSFEX, UnItemIncompletoVaAlCaminoDeErrorYAbortarDevuelveElDetalle) {
  RutaExpo r;
  // Adds a fourth item with two fields where the others have seven. It follows three good ones, so
  // the failure arises while the request is being put together, before anything is sent.
  r.c.itemsFactura += QStringLiteral("X|sin campos@");
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_EQ(r.fallas.size(), 1);
  EXPECT_TRUE(res.DetalleError.contains(QStringLiteral("* Verifique la ruta del certificado y clave"))) << str(res.DetalleError);
  EXPECT_TRUE(res.DetalleError.contains(QStringLiteral("* Verifique el CUIT 20-12345678-9")));
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEXAuthorize")), 0);
  // The export ticket is kept in a file of its own, marked _EX. The error routine discards it, so
  // the next run has to find or ask for another.
  EXPECT_FALSE(QFile::exists(rt::programFile(QStringLiteral("20123456789_HOMO_EX.xml"))));  // the ticket goes
}

// ---- The judgement ----

TEST(AutorizaCpteExportacion, ElPrimerComprobanteSoloAceptaElUno) {
  // An empty series accepts 1, which is 0 + 1, and refuses 2, reporting "0" as the last number.
  for (int numero : {1, 2}) {
    RutaExpo r;
    r.sim.fijaUltimoExportacion(19, 3, 0);
    r.c.Numero = QString::number(numero).rightJustified(8, QLatin1Char('0'));
    const ResCpteEleC res = r.corre();
    EXPECT_EQ(res.success, numero == 1) << numero << str(res.DetalleError);
    EXPECT_EQ(res.UltimoNumero, numero == 1 ? QString() : QStringLiteral("0"));
  }
}

TEST(AutorizaCpteExportacion, UnNumeroQueNoSigueAvanzaLaNumeracionAunqueLaTransaccionSeDeshaga) {
  RutaExpo r;
  // After 9 the service expects 10, and the invoice brings 6. UltimoNumero reports the 9, and the
  // book is set to the 10.
  r.sim.fijaUltimoExportacion(19, 3, 9);
  ejecuta(QStringLiteral("BEGIN TRANSACTION"));
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_EQ(res.Mensaje, QStringLiteral("ERROR EN LA NUMERACION, Vuelva a intentarlo..."));
  EXPECT_EQ(res.UltimoNumero, QStringLiteral("9"));
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEXAuthorize")), 0);
  ejecuta(QStringLiteral("ROLLBACK TRANSACTION"));
  // Written only after the rollback, which would have taken the correction away with the rest of
  // the save.
  EXPECT_TRUE(AplicaCorreccionNumeracion());
  EXPECT_EQ(r.sesion.db.firstValue(QStringLiteral("SELECT E_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC'"),
                                   QStringLiteral("E_ULTIMO_NRO"))
                .intValue(),
            10);
}

TEST(AutorizaCpteExportacion, UnCuitConDigitoMaloNoLlegaAlServicio) {
  RutaExpo r;
  ejecuta(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES ('80', 'CUIT')"));
  r.c.tipoDocCliente = QStringLiteral("80");
  // The check digit of 20-12345678 is 6 by the modulo 11 rule, not 0, so the document is refused
  // here without asking the service.
  r.c.nroDocCliente = QStringLiteral("20-12345678-0");
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_EQ(res.Mensaje, QStringLiteral("El Cuit informado no es valido, verifiquelo y vuelva a intentarlo"));
  // Not even the request id was asked for, so the check comes before that step too.
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEXGetLast_ID")), 0);
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEXAuthorize")), 0);
}

TEST(AutorizaCpteExportacion, ObservacionesRechazosYErroresDelServicio) {
  struct Caso {
    const char* nombre;
    SimuladorWS::Guion::Tipo tipo;
    QList<std::pair<QString, QString>> mensajes;
    bool exito;
    const char* linea;     // in the log; empty: none of the three
    bool enArchivo;        // the authority's message in the export log
    const char* mensaje;   // the operator's
  } casos[] = {
      {"observaciones 00", SimuladorWS::Guion::Tipo::Observaciones, {{QStringLiteral("00"), QString()}}, true, "", false, ""},
      {"observaciones", SimuladorWS::Guion::Tipo::Observaciones, {{QStringLiteral("17"), QStringLiteral("Revisar")}}, true,
       "Se asignó CAE pero con advertencias. Observación (motivos): 17: Revisar", false, ""},
      {"rechazo", SimuladorWS::Guion::Tipo::Rechazo, {{QStringLiteral("1560"), QStringLiteral("Pais invalido")}}, false,
       "No se asignó CAE (Rechazado). Observación (motivos): 1560: Pais invalido", false,
       "Rechazado por el servicio: 1560: Pais invalido"},
      {"error 7", SimuladorWS::Guion::Tipo::Errores, {{QStringLiteral("7"), QStringLiteral("Campo Dst_cmp invalido")}},
       false, "Error de AFIP : Campo Dst_cmp invalido", true, "7: Campo Dst_cmp invalido"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    RutaExpo r;
    SimuladorWS::Guion g;
    g.tipo = k.tipo;
    g.mensajes = k.mensajes;
    r.sim.guion(QStringLiteral("FEXAuthorize"), g);
    const ResCpteEleC res = r.corre();
    EXPECT_EQ(res.success, k.exito) << str(res.DetalleError);
    EXPECT_EQ(str(res.Mensaje), k.mensaje);
    const QString log = res.success ? QString() : res.DetalleError;
    if (!res.success) {
      EXPECT_TRUE(log.contains(QString::fromUtf8(k.linea))) << str(log);
      // The log closes with the operator's message, whatever other lines came before it.
      EXPECT_TRUE(log.endsWith(QStringLiteral("* ERROR: ") + res.Mensaje + QStringLiteral("\r\n"))) << str(log);
    } else {
      EXPECT_EQ(res.Cae.size(), 14);
    }
    // Only an error of the service is written to the export log, as its bare text: "Campo Dst_cmp
    // invalido", while the operator reads it with its code, "7: Campo Dst_cmp invalido".
    // Rejections and observations leave no file.
    if (k.enArchivo)
      EXPECT_EQ(str(r.logExportacion()), str(k.mensajes.first().second + QStringLiteral("\r\n")));
    else
      EXPECT_TRUE(r.logExportacion().isEmpty());
  }
}

// ---- Requests left without an answer, tickets the service no longer takes ----

TEST(AutorizaCpteExportacion, UnPedidoSinRespuestaSeConsultaYElMismoComprobanteTomaSuCAE) {
  struct Caso {
    const char* nombre;
    SimuladorWS::Guion::Tipo tipo;
    bool otorgado;  // the service granted it while its answer never came
  } casos[] = {{"otorgado y sin respuesta", SimuladorWS::Guion::Tipo::OtorgaYCalla, true},
               {"nunca leido", SimuladorWS::Guion::Tipo::Silencio, false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    RutaExpo r;
    esperaCorta();
    r.sim.guion(QStringLiteral("FEXAuthorize"), SimuladorWS::Guion{k.tipo, {}});
    EXPECT_FALSE(r.corre().success);
    ASSERT_EQ(LeeDiarioCAE().size(), 1);
    // The intent was recorded before sending, so it is there although no answer arrived. Its type
    // 19 marks it as one for the export service to settle.
    EXPECT_EQ(LeeDiarioCAE()[0].estado, OtorgamientoCAE::Pedido);
    EXPECT_EQ(LeeDiarioCAE()[0].tipoCbte, 19);
    EXPECT_EQ(r.sim.otorgados().size(), k.otorgado ? 1 : 0);

    // The program started again (a new window and components; the journal where it was): the
    // service is asked what became of the request before the series is looked at.
    LiberaDisplayFE();
    // Makes sure that the old objects are really gone before the second run, so that it can rely
    // on nothing but the journal.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const ResCpteEleC otra = r.corre();
    EXPECT_TRUE(otra.success) << str(otra.Mensaje) << str(otra.DetalleError);
    EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEXGetCMP")), 1);
    // A request already granted is recovered through the query and not repeated. One that the
    // service never read is sent a second time, which is harmless because there was no grant.
    EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEXAuthorize")), k.otorgado ? 1 : 2);  // never asked twice for one grant
    ASSERT_EQ(r.sim.otorgados().size(), 1);
    EXPECT_EQ(otra.Cae, r.sim.otorgados()[0].cae);
    EXPECT_EQ(r.sim.ultimoExportacion(19, 3), 6);
    // The pending entry turned into the grant; no second entry was added beside it.
    ASSERT_EQ(LeeDiarioCAE().size(), 1);
    EXPECT_EQ(LeeDiarioCAE()[0].cae, otra.Cae);
    // The electronic road's settlement leaves the export entries alone.
    EXPECT_FALSE(EsTipoExportacion(6));
  }
}

TEST(AutorizaCpteExportacion, SinPoderConsultarUnPedidoPendienteNoSePideOtroNumero) {
  RutaExpo r;
  esperaCorta();
  r.sim.guion(QStringLiteral("FEXAuthorize"), SimuladorWS::Guion{SimuladorWS::Guion::Tipo::OtorgaYCalla, {}});
  EXPECT_FALSE(r.corre().success);
  // The first run left a request of unknown fate, and now the query about it fails as well. The
  // run has to stop, because asking for a CAE again could give two for one sale.
  r.sim.guion(QStringLiteral("FEXGetCMP"), SimuladorWS::Guion{SimuladorWS::Guion::Tipo::Http500, {}});
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_TRUE(res.Mensaje.startsWith(QStringLiteral("No se pudo consultar al servicio de facturación electrónica si autorizó "
                                                    "el comprobante 0003-00000006 (tipo 19)")))
      << str(res.Mensaje);
  EXPECT_TRUE(res.Mensaje.contains(QStringLiteral("HTTP 500"))) << str(res.Mensaje);
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEXGetLast_CMP")), 1);  // the series not looked at again
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEXAuthorize")), 1);
  ASSERT_EQ(LeeDiarioCAE().size(), 1);
  // Still pending, so the next run will ask the service again.
  EXPECT_EQ(LeeDiarioCAE()[0].estado, OtorgamientoCAE::Pedido);
}

TEST(AutorizaCpteExportacion, UnTicketQueElServicioYaNoTomaSeRenuevaUnaVez) {
  const QString archivo = rt::programFile(QStringLiteral("20123456789_HOMO_EX.xml"));
  // Each of these calls can be the one that finds the ticket refused, and each has to renew it and
  // go on by itself.
  for (const char* op : {"FEXGetLast_CMP", "FEXGetLast_ID", "FEXAuthorize"}) {
    SCOPED_TRACE(op);
    RutaExpo r;
    ASSERT_TRUE(r.corre().success);  // a ticket kept
    r.c.Numero = QStringLiteral("00000007");
    const QString viejo = ws::LeeTicketAcceso(archivo);
    r.sim.guion(QLatin1String(op), SimuladorWS::Guion{SimuladorWS::Guion::Tipo::TicketVencido, {}});
    const ResCpteEleC res = r.corre();
    EXPECT_TRUE(res.success) << str(res.Mensaje) << str(res.DetalleError);
    // The first login belongs to the run that was granted, the second to the renewal.
    EXPECT_EQ(r.sim.cuenta(QStringLiteral("loginCms")), 2);
    EXPECT_EQ(r.sim.otorgados().size(), 2);
    EXPECT_EQ(r.sim.ultimoExportacion(19, 3), 7);
    EXPECT_NE(ws::LeeTicketAcceso(archivo), viejo);
    EXPECT_TRUE(res.DetalleError.isEmpty() || res.DetalleError.contains(QStringLiteral("se pide uno nuevo")));
    EXPECT_TRUE(r.fallas.isEmpty());
  }
  // Refused again right after a new login: no third login, nothing granted, the number free.
  RutaExpo r;
  // The first script refuses the request and the second its repetition with the new ticket, after
  // which the run must end.
  r.sim.guion(QStringLiteral("FEXAuthorize"), SimuladorWS::Guion{SimuladorWS::Guion::Tipo::TicketVencido, {}});
  r.sim.guion(QStringLiteral("FEXAuthorize"), SimuladorWS::Guion{SimuladorWS::Guion::Tipo::TicketVencido, {}});
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_TRUE(res.DetalleError.contains(QStringLiteral("ValidacionDeToken"))) << str(res.DetalleError);
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("loginCms")), 2);
  EXPECT_TRUE(r.sim.otorgados().isEmpty());
  ASSERT_EQ(LeeDiarioCAE().size(), 0);  // a refusal read whole settles its intent
}

// ---- The export log ----

// A token error about something else than the ticket (the login service still holds it): the
// login asked once more is refused as "already authenticated" and the road goes on with the
// ticket it had, file untouched; refused again, the operator reads the service's own code and
// text, and the next run, the service back, needs no login.
TEST(AutorizaCpteExportacion, UnErrorDeTicketConElTicketVigenteSigueConElMismo) {
  const QString archivo = rt::programFile(QStringLiteral("20123456789_HOMO_EX.xml"));
  using G = SimuladorWS::Guion;
  for (const char* op : {"FEXGetLast_CMP", "FEXGetLast_ID", "FEXAuthorize"}) {
    SCOPED_TRACE(op);
    RutaExpo r;
    ASSERT_TRUE(r.corre().success);
    r.c.Numero = QStringLiteral("00000007");
    const QString viejo = ws::LeeTicketAcceso(archivo);
    // TicketVivo makes the service complain about the token while the login service still holds it
    // as valid, unlike TicketVencido above.
    r.sim.guion(QLatin1String(op), G{G::Tipo::TicketVivo, {}});
    const ResCpteEleC res = r.corre();
    EXPECT_TRUE(res.success) << str(res.Mensaje) << str(res.DetalleError);
    EXPECT_EQ(r.sim.cuenta(QStringLiteral("loginCms")), 2);  // the second one refused
    EXPECT_EQ(str(ws::LeeTicketAcceso(archivo)), str(viejo));
    EXPECT_EQ(r.sim.ultimoExportacion(19, 3), 7);
  }
  RutaExpo r;
  ASSERT_TRUE(r.corre().success);
  r.c.Numero = QStringLiteral("00000007");
  const QString viejo = ws::LeeTicketAcceso(archivo);
  // One refusal for the request and one for its repetition, so that going on with the same ticket
  // does not help either.
  for (int i = 0; i < 2; ++i) r.sim.guion(QStringLiteral("FEXAuthorize"), G{G::Tipo::TicketVivo, {}});
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_TRUE(res.Mensaje.startsWith(QStringLiteral("1000: "))) << str(res.Mensaje);
  EXPECT_EQ(str(ws::LeeTicketAcceso(archivo)), str(viejo));
  EXPECT_TRUE(r.sim.otorgados().size() == 1);
  const ResCpteEleC otra = r.corre();
  EXPECT_TRUE(otra.success) << str(otra.Mensaje) << str(otra.DetalleError);
  // Still two: the login of the first run and the one that was refused. The last run used the
  // ticket kept in the file.
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("loginCms")), 2);
}

TEST(AutorizaCpteExportacion, ElArchivoDeExportacionSeNombraSinHoraYCreceAlFinal) {
  const QDateTime diez(QDate(2024, 12, 5), QTime(10, 7, 9));
  const QDateTime once(QDate(2024, 12, 5), QTime(11, 7, 9));
  // The name joins day, month, year, minute and second without leading zeros: 5, 12, 2024, 7 and
  // 9. The hour is not part of it, so 10:07:09 and 11:07:09 give the same file.
  EXPECT_EQ(str(NombreLogExportacion(diez)), "FC_EXPORTACION_512202479.log");
  EXPECT_EQ(NombreLogExportacion(once), NombreLogExportacion(diez));
  EXPECT_EQ(str(NombreLogExportacion(QDateTime(QDate(2025, 10, 31), QTime(0, 45, 30)))), "FC_EXPORTACION_311020254530.log");

  const QString dir = testsupport::freshFolder(QStringLiteral("log_expo"));
  const QString ruta = QDir(dir).filePath(NombreLogExportacion(diez));
  // The second line must be added after the first and not replace it, since different moments can
  // share one name.
  GrabaLog(ruta, QStringLiteral("primera"), false);
  GrabaLog(ruta, QStringLiteral("segunda"), false);
  // Opened without text mode, so the carriage returns are read as they were written.
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().toStdString(), "primera\r\nsegunda\r\n");
  // A folder that cannot be written loses the line silently.
  GrabaLog(QDir(dir).filePath(QStringLiteral("no/existe/x.log")), QStringLiteral("nada"), false);
}

TEST(AutorizaCpteExportacion, DesatendidaNoMuestraLaVentanaPeroElDetalleTieneCadaLinea) {
  RutaExpo r;
  estadoFE().gCptesAutomaticos = true;
  SimuladorWS::Guion g;
  g.tipo = SimuladorWS::Guion::Tipo::Rechazo;
  g.mensajes = {{QStringLiteral("1560"), QStringLiteral("Pais invalido")}};
  r.sim.guion(QStringLiteral("FEXAuthorize"), g);
  const ResCpteEleC res = r.corre();
  estadoFE().gCptesAutomaticos = false;
  EXPECT_FALSE(res.success);
  // These lines come from the connection, the number query, the request and the judgement, in that
  // order, so they show that the log was kept along the whole road while hidden.
  for (const char* l : {"Conectando al WSFEXv1", "Ult. Comprobante: 5", "Solicitando Cae", "Verificando"})
    EXPECT_TRUE(res.DetalleError.contains(QLatin1String(l))) << l << "\n" << str(res.DetalleError);
  ASSERT_TRUE(DisplayFEAbierta());
  EXPECT_FALSE(DisplayFE().isVisible());
}

TEST(AutorizaCpteExportacion, UnaFallaDelUltimoNumeroEsSuMotivoYNoSigue) {
  RutaExpo r;
  SimuladorWS::Guion g;
  g.tipo = SimuladorWS::Guion::Tipo::Http500;
  r.sim.guion(QStringLiteral("FEXGetLast_CMP"), g);
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_TRUE(res.Mensaje.contains(QStringLiteral("HTTP 500"))) << str(res.Mensaje);  // the fault, not an empty text
  // The failed query leaves 0 as the last number, which invoice 6 does not follow. The message
  // must nevertheless be the HTTP failure and not the numbering error, which would blame the
  // operator's number.
  EXPECT_TRUE(res.DetalleError.contains(QStringLiteral("Ult. Comprobante: 0"))) << str(res.DetalleError);
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEXAuthorize")), 0);
}

TEST(AutorizaCpteExportacion, UnaFallaDelPedidoDeCAEVaAlArchivoYEsElMensaje) {
  RutaExpo r;
  SimuladorWS::Guion g;
  // A SOAP fault is no judgement of the voucher: there is neither a CAE nor a list of reasons, and
  // the text of the failure itself has to serve as the message.
  g.tipo = SimuladorWS::Guion::Tipo::Fault;
  g.mensajes = {{QStringLiteral("soap:Server"), QStringLiteral("Servicio no disponible")}};
  r.sim.guion(QStringLiteral("FEXAuthorize"), g);
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_FALSE(res.Mensaje.isEmpty());
  EXPECT_TRUE(res.DetalleError.endsWith(QStringLiteral("* ERROR: ") + res.Mensaje + QStringLiteral("\r\n")));
  EXPECT_FALSE(res.DetalleError.contains(QStringLiteral("CAE Obtenido")));
  EXPECT_FALSE(r.logExportacion().isEmpty());  // the component's traceback
  EXPECT_TRUE(res.Cae.isEmpty());
}

TEST(AutorizaCpteExportacion, ElSimuladorGuardaLosNumerosDeExportacionEntreCorridas) {
  const QString archivo = QDir(testsupport::freshFolder(QStringLiteral("ultimos_expo"))).filePath(QStringLiteral("u.txt"));
  {
    // The inner block ends the first simulator before the second one reads the file. The grant of
    // number 6 has to be on disk by then.
    RutaExpo r;
    r.sim.fijaArchivoUltimos(archivo);
    ASSERT_TRUE(r.corre().success);
  }
  SimuladorWS otro(testsupport::freshFolder(QStringLiteral("ws_sim_2")));
  otro.fijaArchivoUltimos(archivo);
  EXPECT_EQ(otro.ultimoExportacion(19, 3), 6);
}
}  // namespace autorizacpteexportacion_test
