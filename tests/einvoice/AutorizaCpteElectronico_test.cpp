// The electronic-invoice road against the simulator: the request bodies it sends (read back from
// the simulator's journal, whose own consistency checks must pass), how each answer of the
// service is judged, the number check with its correction, the journal of grants, and what is
// stopped before anything is sent.
#include "einvoice/AutorizaCpteElectronico.h"

#include "accounting/EstadoAst.h"
#include "einvoice/AccesoWS.h"
#include "einvoice/DiarioCAE.h"
#include "einvoice/EinvoiceFixture.h"
#include "einvoice/EstadoFE.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "einvoice/PasosFE.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/ws/WSAA.h"
#include "support/Texto.h"
#include "support/ws_sim/SimuladorWS.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace autorizacpteelectronico_test {
using namespace einvoice;
using einvoicetest::cfg;
using einvoicetest::esperaCorta;
using testsupport::wssim::SimuladorWS;

namespace {

rt::Money m(double d) { return rt::Money::fromDouble(d); }

// The number of rows touched is dropped, so a statement that matches nothing goes unnoticed here.
// The tests also use it to open and roll back a transaction around a run, as a save does.
void ejecuta(QString sql) {
  long filas = 0;
  data::gDB().EjecutaConsultaSQL(sql, filas);
}

// The road with the common error routine answered by the test.
class RutaPrueba : public AutorizacionFE {
 public:
  explicit RutaPrueba(QStringList& f) : fallas(f) {}
  // Held by reference because the object itself is handed over to fijaAutorizacionFE and the test
  // keeps no hold on it. The list belongs to the fixture, which must take this object out of
  // service before the list dies.
  QStringList& fallas;

 protected:
  // Answers at once instead of asking an operator, so a run that hits an unexpected failure ends
  // by itself. An empty list after a refused run therefore means that the refusal was an expected
  // one and did not pass through here.
  int ManejaError(const rt::RuntimeError& e) override {
    fallas << e.description();
    return 3;  // Abort
  }
};

// The simulator, a session pointed at it, a voucher B of point of sale 3 whose number is the
// next one.
struct Ruta {
  // Builds a voucher that is granted as it stands, so each test changes only what it is about. The
  // session's settings are made from the simulator's own addresses and certificates, which is why
  // the simulator has to exist first.
  Ruta()
      : sim(testsupport::freshFolder(QStringLiteral("ws_sim"))),
        sesion(cfg(QStringLiteral("WSAA_URL"), sim.urlWsaa()) + cfg(QStringLiteral("WSFE_URL"), sim.urlWsfe()) +
               cfg(QStringLiteral("CUIT"), QStringLiteral("20-12345678-9")) +
               cfg(QStringLiteral("RUTA_CRT"), sim.certificadoEmisor()) +
               cfg(QStringLiteral("RUTA_ARCHIVOPRIVADA"), sim.claveEmisor())) {
    // Removing the folder drops the access ticket kept by an earlier run. Tests that count
    // loginCms calls need to begin without one, or the first run would find a ticket and not log
    // in.
    QDir(rt::programFolder()).removeRecursively();
    QDir().mkpath(rt::programFolder());
    // QFile::copy neither creates the folder nor overwrites a file, so this has to follow the
    // removal and the mkpath above.
    QFile::copy(sim.certificadoCA(), rt::programFile(QStringLiteral("afip_ca_info_homo.crt")));
    // A run that fails leaves its window open with its log in it. Releasing it here keeps that
    // text out of the DetalleError that this test reads.
    LiberaDisplayFE();
    fijaAutorizacionFE(std::make_unique<RutaPrueba>(fallas));
    estadoFE().gEsExportacion = false;
    c.TC = QStringLiteral("FC");
    c.Sucursal = QStringLiteral("0003");
    c.Numero = QStringLiteral("00001234");
    c.Letra = QStringLiteral("B");
    c.concepto = 1;
    c.tipoDocCliente = QStringLiteral("96");
    c.nroDocCliente = QStringLiteral("12345678");
    c.fechaComprobante = QStringLiteral("20260615");
    c.idMonedaAFIP = QStringLiteral("PES");
    c.cotizacionMonedaAFIP = QStringLiteral("1.000");
    c.CondicionIVAReceptorId = 5;
    // The amounts agree with each other: 21 % of the net 1000 is 210, and 1000 + 210 gives the
    // total 1210. A case that changes one of them has to bring the total along.
    c.importeNetoGravado = m(1000);
    c.importeNetoGravadoBI1 = m(1000);
    c.importeIva1 = m(210);
    c.AlicIva1 = m(21);
    c.importeTotal = m(1210);
    // Type 6 is the invoice of letter B. The last number granted at point of sale 3 is 1233, so
    // the voucher's 00001234 is the one that follows.
    sim.fijaUltimo(6, 3, 1233);
    // The numbering book of point of sale 3, which a numbering error corrects.
    ejecuta(QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, A_SUC_DEFAULT, "
                           "A_ULTIMO_NRO, B_SUC_DEFAULT, B_ULTIMO_NRO) VALUES ('FC', %1, 'Factura', 'ventas', 'ABC', 3, 1, "
                           "3, 1234)")
                .arg(accounting::estadoAst().TalonarioActual));
  }
  // The test's route goes first, since it refers to fallas, a member that is destroyed only after
  // this body. Qt delivers deleteLater requests from an event loop, and none is running here, so
  // the last line delivers them by hand; otherwise old objects would live on into the next test.
  ~Ruta() {
    fijaAutorizacionFE(nullptr);
    fijaFabricasWS({});
    LiberaDisplayFE();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Uses the same c on every call, so calling it twice presents the same voucher again, as an
  // operator who retries a save would. A verifica of 1 selects the verification mode, which asks
  // for no CAE.
  ResCpteEleC corre(int16_t verifica = 0) {
    QString unidad = QStringLiteral("   1");
    return AutorizaCpteElectronico(c, unidad, verifica);
  }

  // The detail of the last CAE request sent.
  ws::XmlNodo detalle() {
    ws::XmlNodo raiz;
    for (const SimuladorWS::Pedido& p : sim.diario())
      if (p.operacion == QLatin1String("FECAESolicitar")) ws::leeXml(p.cuerpo, raiz);
    // The pointer leads into raiz, which dies on return, so the node is handed back as a copy.
    // When no CAE request was sent the result is an empty node, and a check on one of its fields
    // then fails on the comparison instead of crashing.
    const ws::XmlNodo* d = raiz.busca(QStringLiteral("FECAEDetRequest"));
    return d ? *d : ws::XmlNodo();
  }
  std::string campo(const char* n) { return str(detalle().valor(QLatin1String(n))); }

  // Declared before sesion on purpose: members are built in the order of declaration, and the text
  // that sesion receives is read from sim. They are destroyed in reverse, so the session ends
  // while the simulator still exists.
  SimuladorWS sim;
  einvoicetest::Sesion sesion;
  QStringList fallas;
  clsCpteElect c;
};

// Turns each row of the named list into one text, its fields joined in the order they were sent,
// such as "Id=3 BaseImp=1000.00 Importe=0.00". A single comparison thus checks names, values and
// order together. A list that is absent gives an empty result, which is how a case proves that no
// rows were sent.
QStringList nombres(const ws::XmlNodo& d, const char* lista) {
  QStringList r;
  if (const ws::XmlNodo* l = d.hijo(QLatin1String(lista)))
    for (const ws::XmlNodo& h : l->hijos) {
      QStringList campos;
      for (const ws::XmlNodo& x : h.hijos) campos << x.nombre + QLatin1Char('=') + x.texto;
      r << campos.join(QLatin1Char(' '));
    }
  return r;
}

}  // namespace

// ---- The request bodies ----

TEST(CrearFacturaWSFE, CadaVoucherLlevaSusFilasYElServicioLoAcepta) {
  // prepara alters the fixture's default voucher before the run, and verifica reads the request
  // that went out. What is common to all cases, being granted and moving the series on, is checked
  // once in the loop.
  struct Caso {
    const char* nombre;
    std::function<void(clsCpteElect&)> prepara;
    std::function<void(Ruta&)> verifica;
  };
  const Caso casos[] = {
      {"letra C con no gravado 100",
       [](clsCpteElect& c) {
         c.Letra = QStringLiteral("C");
         c.importeNetoGravado = c.importeNetoGravadoBI1 = c.importeIva1 = c.AlicIva1 = rt::Money();
         c.importeNetoNoGravado = m(100);
         c.importeTotal = m(100);
       },
       [](Ruta& r) {
         // With letter C the untaxed 100 travels as ImpNeto and ImpTotConc stays at 0. The amounts
         // of VAT were cleared above, and no Iva list may appear.
         EXPECT_EQ(r.campo("ImpTotConc"), "0");
         EXPECT_EQ(r.campo("ImpNeto"), "100.00");
         EXPECT_TRUE(nombres(r.detalle(), "Iva").isEmpty());
       }},
      {"letra A sin IVA: una fila a tasa 0",
       [](clsCpteElect& c) {
         c.Letra = QStringLiteral("A");
         // Letter A takes the receiver conditions 1, 6, 13 and 16. The fixture's 5 belongs to
         // letter B and would be refused with 10242, so each case of letter A sets its own.
         c.CondicionIVAReceptorId = 1;
         // Only the tax and its rate are cleared. The base importeNetoGravadoBI1 stays at 1000,
         // and that is what must come out as a row of Id 3 with 0.00 of tax.
         c.importeIva1 = c.AlicIva1 = rt::Money();
         c.importeTotal = m(1000);
       },
       [](Ruta& r) { EXPECT_EQ(nombres(r.detalle(), "Iva"), QStringList{"Id=3 BaseImp=1000.00 Importe=0.00"}); }},
      {"solo el IVA 3",
       [](clsCpteElect& c) {
         // Empties the first slot, base included, so that it leaves no row of its own. The third
         // slot carries the whole net: 10.5 % of 1000 is 105, sent under Id 4, and the total is
         // 1105.
         c.importeIva1 = c.AlicIva1 = c.importeNetoGravadoBI1 = rt::Money();
         c.importeIva3 = m(105);
         c.AlicIva3 = m(10.5);
         c.importeNetoGravadoBI3 = m(1000);
         c.importeTotal = m(1105);
       },
       [](Ruta& r) { EXPECT_EQ(nombres(r.detalle(), "Iva"), QStringList{"Id=4 BaseImp=1000.00 Importe=105.00"}); }},
      {"dolares a 985,5 cobrados en pesos",
       [](clsCpteElect& c) {
         c.idMonedaAFIP = QStringLiteral("DOL");
         c.cotizacionMonedaAFIP = QStringLiteral("985,500");
         c.CanMisMonExt = QStringLiteral("N");
       },
       [](Ruta& r) {
         // The rate is written with a decimal comma and three decimals, "985,500", and must leave
         // with a point and two, 985.50.
         EXPECT_EQ(r.campo("MonCotiz"), "985.50");
         EXPECT_EQ(r.campo("CanMisMonExt"), "N");
       }},
      {"dolares cobrados en dolares",
       [](clsCpteElect& c) {
         c.idMonedaAFIP = QStringLiteral("DOL");
         c.cotizacionMonedaAFIP = QStringLiteral("1000,000");
         c.CanMisMonExt = QStringLiteral("S");
       },
       [](Ruta& r) { EXPECT_EQ(r.campo("CanMisMonExt"), "S"); }},
      {"pesos: sin CanMisMonExt, consumidor final 5",
       [](clsCpteElect&) {},
       [](Ruta& r) {
         // In pesos the element has to be missing altogether, not sent empty.
         EXPECT_FALSE(r.detalle().hijo(QStringLiteral("CanMisMonExt")));
         EXPECT_EQ(r.campo("CondicionIVAReceptorId"), "5");
         // The fixture's "1.000" is one peso with three decimals, not one thousand: here the point
         // is read as the decimal mark.
         EXPECT_EQ(r.campo("MonCotiz"), "1.00");
       }},
      {"monotributo en factura A",
       [](clsCpteElect& c) {
         c.Letra = QStringLiteral("A");
         c.CondicionIVAReceptorId = 6;
       },
       [](Ruta& r) { EXPECT_EQ(r.campo("CondicionIVAReceptorId"), "6"); }},
      {"impuestos internos 10 sobre 1000",
       [](clsCpteElect& c) {
         // The 10 of internal taxes raises the total from 1210 to 1220. The rate in the row is
         // worked out from the amounts, 10 over the net 1000, which gives 1.00 per cent, and
         // ImpTrib adds up the rows of the list.
         c.importeImpuestosInternos = m(10);
         c.importeTotal = m(1220);
       },
       [](Ruta& r) {
         EXPECT_EQ(nombres(r.detalle(), "Tributos"),
                   QStringList{"Id=4 Desc=IMPUESTOS INTERNOS BaseImp=1000.00 Alic=1.00 Importe=10.00"});
         EXPECT_EQ(r.campo("ImpTrib"), "10.00");
       }},
      {"asociado 201 lleva su fecha",
       [](clsCpteElect& c) {
         c.TC = QStringLiteral("NC");
         c.Letra = QStringLiteral("A");
         c.CondicionIVAReceptorId = 1;
         // The flag changes the type of the associated invoice as well: FC of letter A goes as 201
         // here and as 1 in the next case. The Cuit of the row is the issuer's, taken from the
         // settings without its dashes.
         c.pEsMiPyMEsFCE = true;
         c.TCAplicacion = QStringLiteral("FC");
         c.SucursalAplicacion = QStringLiteral("0003");
         c.NumeroAplicacion = QStringLiteral("00000007");
         c.FechaAplicacion = QStringLiteral("20260601");
       },
       [](Ruta& r) {
         EXPECT_EQ(nombres(r.detalle(), "CbtesAsoc"),
                   QStringList{"Tipo=201 PtoVta=0003 Nro=00000007 Cuit=20123456789 CbteFch=20260601"});
         // A MiPyME note: the rejection flag, no transmission system.
         EXPECT_EQ(nombres(r.detalle(), "Opcionales"), QStringList{"Id=22 Valor=N"});
       }},
      {"asociado 1 sin fecha",
       [](clsCpteElect& c) {
         c.TC = QStringLiteral("ND");
         c.Letra = QStringLiteral("A");
         c.CondicionIVAReceptorId = 1;
         c.TCAplicacion = QStringLiteral("FC");
         c.SucursalAplicacion = QStringLiteral("0003");
         c.NumeroAplicacion = QStringLiteral("00000007");
         // The date is given here too, so its absence from the row shows that it is left out for
         // an associated voucher of type 1, and not that there was none to send.
         c.FechaAplicacion = QStringLiteral("20260601");
       },
       [](Ruta& r) { EXPECT_EQ(nombres(r.detalle(), "CbtesAsoc"), QStringList{"Tipo=1 PtoVta=0003 Nro=00000007 Cuit=20123456789"}); }},
      {"asociado 3 sin fecha",
       [](clsCpteElect& c) {
         c.TC = QStringLiteral("ND");
         c.Letra = QStringLiteral("A");
         c.CondicionIVAReceptorId = 1;
         c.TCAplicacion = QStringLiteral("NC");
         c.SucursalAplicacion = QStringLiteral("0003");
         c.NumeroAplicacion = QStringLiteral("00000008");
         c.FechaAplicacion = QStringLiteral("20260601");
       },
       [](Ruta& r) { EXPECT_EQ(nombres(r.detalle(), "CbtesAsoc"), QStringList{"Tipo=3 PtoVta=0003 Nro=00000008 Cuit=20123456789"}); }},
      {"factura MiPyME con SCA",
       [](clsCpteElect& c) {
         c.Letra = QStringLiteral("A");
         c.CondicionIVAReceptorId = 1;
         c.pEsMiPyMEsFCE = true;
         // The account number goes out under Id 2101 and the transmission system under Id 27. The
         // lists are compared in order, so swapping the two rows would fail the case.
         c.CbuEmisor = QStringLiteral("0110599520000001234567");
         c.SistemaDeTransmisionMiPymeFCE = QStringLiteral("SCA");
         c.fechaVencimientoPago = QStringLiteral("20260715");
       },
       [](Ruta& r) {
         EXPECT_EQ(nombres(r.detalle(), "Opcionales"), (QStringList{"Id=2101 Valor=0110599520000001234567", "Id=27 Valor=SCA"}));
       }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Ruta r;
    k.prepara(r.c);
    // Has to come after prepara, which may have changed the letter, the kind of voucher or the
    // MiPyME flag. The fixture set the last number for type 6 only, so the series of the type that
    // results is set to 1233 here; otherwise 1234 would not be the next number.
    const int16_t tipo = ObtieneTipoCpteAFIP(r.c.TC, r.c.Letra, r.c.pEsMiPyMEsFCE ? 1 : 0);
    r.sim.fijaUltimo(tipo, 3, 1233);
    const ResCpteEleC res = r.corre();
    EXPECT_TRUE(res.success) << str(res.Mensaje) << "\n" << str(res.DetalleError);
    EXPECT_EQ(res.Cae.size(), 14);
    EXPECT_TRUE(res.DetalleError.isEmpty());
    k.verifica(r);
    // The grant is checked from the service's side too: its series for this type moved from 1233
    // to 1234.
    EXPECT_EQ(r.sim.ultimo(tipo, 3), 1234);
  }
}

// ---- The judgement ----

TEST(AutorizaCpteElectronico, ElPrimerComprobanteSoloAceptaElUno) {
  // The number must be the last one plus one, also when the series is empty. With 0 as the last, 1
  // passes and 2 is refused. UltimoNumero is filled only in the refused run, where "0" is a real
  // answer and differs from the empty text of a success.
  for (int numero : {1, 2}) {
    Ruta r;
    r.sim.fijaUltimo(6, 3, 0);
    r.c.Numero = QString::number(numero).rightJustified(8, QLatin1Char('0'));
    const ResCpteEleC res = r.corre();
    EXPECT_EQ(res.success, numero == 1) << numero << str(res.Mensaje);
    EXPECT_EQ(res.UltimoNumero, numero == 1 ? QString() : QStringLiteral("0"));
  }
}

TEST(AutorizaCpteElectronico, UnNumeroQueNoSigueAvanzaLaNumeracionAunqueLaTransaccionSeDeshaga) {
  Ruta r;
  // The service expects 1240 + 1 = 1241 while the voucher brings 1234, so the run stops before a
  // CAE is requested.
  r.sim.fijaUltimo(6, 3, 1240);
  ejecuta(QStringLiteral("BEGIN TRANSACTION"));
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_EQ(res.Mensaje, QStringLiteral("ERROR EN LA NUMERACION, Vuelva a intentarlo..."));
  // UltimoNumero reports the last number of the service, 1240, whereas the numbering book is later
  // moved to the number after it, 1241.
  EXPECT_EQ(res.UltimoNumero, QStringLiteral("1240"));
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FECAESolicitar")), 0);
  // Nothing written inside the transaction the save rolls back.
  EXPECT_TRUE(HayCorreccionNumeracion());
  ejecuta(QStringLiteral("ROLLBACK TRANSACTION"));
  // The correction was held back while the transaction was open, because the rollback would have
  // undone it. Only now, with the transaction gone, can it be written so that it lasts.
  EXPECT_TRUE(AplicaCorreccionNumeracion());
  EXPECT_EQ(r.sesion.db.firstValue(QStringLiteral("SELECT B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC'"),
                                   QStringLiteral("B_ULTIMO_NRO"))
                .intValue(),
            1241);
  // Two above the last one fails the same way; a higher number recorded stays.
  r.sim.fijaUltimo(6, 3, 1231);
  EXPECT_EQ(r.corre().Mensaje, QStringLiteral("ERROR EN LA NUMERACION, Vuelva a intentarlo..."));
  EXPECT_FALSE(HayCorreccionNumeracion());  // applied at once: no transaction was open
  // With 1231 as the last number the correction would be 1232, which is below the 1241 already in
  // the book. The book is never moved backwards by it, so 1241 remains.
  EXPECT_EQ(r.sesion.db.firstValue(QStringLiteral("SELECT B_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC'"),
                                   QStringLiteral("B_ULTIMO_NRO"))
                .intValue(),
            1241);
}

TEST(AutorizaCpteElectronico, ErroresDelUltimoNumeroSonElMensajeConSuCodigo) {
  Ruta r;
  SimuladorWS::Guion g;
  g.mensajes = {{QStringLiteral("1000"), QStringLiteral("Usuario no autorizado a realizar esta operacion")}};
  r.sim.guion(QStringLiteral("FECompUltimoAutorizado"), g);
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_EQ(res.Mensaje, QStringLiteral("Errores del servicio: 1000: Usuario no autorizado a realizar esta operacion"));
  // The same text that is returned as Mensaje closes the log as its "* ERROR: " line, ended by a
  // carriage return and line feed.
  EXPECT_TRUE(res.DetalleError.endsWith(QStringLiteral("* ERROR: Errores del servicio: 1000: Usuario no autorizado a realizar "
                                                       "esta operacion\r\n")))
      << str(res.DetalleError);
  // isVisibleTo asks whether the button would show if the window did, so the check does not depend
  // on the window being on screen.
  EXPECT_TRUE(DisplayFE().cmdCerrar->isVisibleTo(&DisplayFE()));
}

TEST(AutorizaCpteElectronico, UnRechazoDevuelveSusCodigosYTextosYObservacionesSonExito) {
  // As the service sends a rejection (under Errors/Err), and with the voucher's observations.
  struct Caso {
    SimuladorWS::Guion::Tipo tipo;
    const char* mensaje;
  } casos[] = {{SimuladorWS::Guion::Tipo::Rechazo,
                "Errores del servicio: 10013: Documento invalido para el tipo de comprobante"},
               {SimuladorWS::Guion::Tipo::RechazoConObservaciones,
                "Observaciones del servicio: 10013: Documento invalido para el tipo de comprobante"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.mensaje);
    Ruta r;
    SimuladorWS::Guion g;
    g.tipo = k.tipo;
    g.mensajes = {{QStringLiteral("10013"), QStringLiteral("Documento invalido para el tipo de comprobante")}};
    r.sim.guion(QStringLiteral("FECAESolicitar"), g);
    const ResCpteEleC res = r.corre();
    EXPECT_FALSE(res.success);
    // The prefix tells where the service put its reasons: "Errores" when they came as errors,
    // "Observaciones" when they came with the voucher. Code and text are the same in both cases.
    EXPECT_EQ(res.Mensaje, QString::fromUtf8(k.mensaje));
    EXPECT_TRUE(res.DetalleError.contains(QStringLiteral("10013: Documento invalido")));
    EXPECT_TRUE(res.Cae.isEmpty());
    // The request is shown without the ticket.
    EXPECT_TRUE(res.DetalleError.contains(QStringLiteral("REQ:"))) << str(res.DetalleError);
    // The request carries the token, so it has to be taken out before the text reaches the log. It
    // is compared with the token of the very component that made the request.
    EXPECT_FALSE(res.DetalleError.contains(WSFEv1Actual()->token));
    // A refusal that was read whole settles the request, so no entry may remain that a later run
    // would reuse or ask about.
    EXPECT_TRUE(LeeDiarioCAE().isEmpty());
  }
  {
    Ruta r;
    SimuladorWS::Guion g;
    // Observations without a rejection come together with a CAE, so the run must count as granted
    // although the service sent messages.
    g.tipo = SimuladorWS::Guion::Tipo::Observaciones;
    g.mensajes = {{QStringLiteral("10063"), QStringLiteral("Factura individual, DocTipo: 80")}};
    r.sim.guion(QStringLiteral("FECAESolicitar"), g);
    const ResCpteEleC res = r.corre();
    EXPECT_TRUE(res.success) << str(res.Mensaje);
    EXPECT_FALSE(res.Cae.isEmpty());
    EXPECT_FALSE(DisplayFEAbierta());  // released on success
  }
}

TEST(AutorizaCpteElectronico, SinCondicionDeIvaElServicioRechazaCon10246YConUnaInvalida10242) {
  struct Caso {
    int16_t condicion;
    const char* letra;
    const char* codigo;
  } casos[] = {{0, "B", "10246"}, {1, "B", "10242"}, {6, "B", "10242"}, {5, "A", "10242"}};
  for (const Caso& k : casos) {
    Ruta r;
    r.c.CondicionIVAReceptorId = k.condicion;
    r.c.Letra = QLatin1String(k.letra);
    // The series has to be ready for the letter in use, type 1 for A and 6 for B. Otherwise the
    // number check would stop the voucher first and the service would never judge its condition.
    r.sim.fijaUltimo(QLatin1String(k.letra) == QLatin1String("A") ? 1 : 6, 3, 1233);
    const ResCpteEleC res = r.corre();
    EXPECT_FALSE(res.success) << k.condicion;
    EXPECT_TRUE(res.Mensaje.contains(QStringLiteral("Condicion Frente al IVA del receptor"))) << str(res.Mensaje);
    EXPECT_TRUE(res.DetalleError.contains(QLatin1String(k.codigo))) << k.condicion;
  }
  // A foreign currency without the same-currency flag is refused too.
  Ruta r;
  r.c.idMonedaAFIP = QStringLiteral("DOL");
  r.c.cotizacionMonedaAFIP = QStringLiteral("1000,000");
  EXPECT_FALSE(r.corre().success);
}

TEST(AutorizaCpteElectronico, LasCondicionesDeIvaDelServicioPorClase) {
  Ruta r;
  // A complete run comes first because it leaves WSFEv1Actual with a component that is logged in,
  // which the queries below need.
  ASSERT_TRUE(r.corre().success);
  auto fe = WSFEv1Actual();
  QList<int> b;
  for (const auto& c : fe->FEParamGetCondicionIvaReceptor(QStringLiteral("B"))) b << c.id;
  // These lists are the ground for the conditions chosen elsewhere in the tests: 5 is good for
  // letter B only, 1 and 6 for letter A only.
  EXPECT_EQ(b, (QList<int>{4, 5, 7, 8, 9, 10, 15}));
  QList<int> a;
  for (const auto& c : fe->FEParamGetCondicionIvaReceptor(QStringLiteral("A"))) a << c.id;
  EXPECT_EQ(a, (QList<int>{1, 6, 13, 16}));
}

// ---- Stopped before anything is sent ----

TEST(AutorizaCpteElectronico, UnCuitMalOUnImpuestoSinNetoNoMandanNada) {
  {
    Ruta r;
    // The document type has to be in the table to be taken as a CUIT. A code that is not there
    // goes out as 99, as the journal test shows for 96.
    ejecuta(QStringLiteral("INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES ('80', 'CUIT')"));
    r.c.tipoDocCliente = QStringLiteral("80");
    // By the usual modulo 11 rule the digit for 20-12345678 is 6: the weighted sum is 148, the
    // remainder 5, and 11 - 5 = 6. The 0 given here is therefore wrong.
    r.c.nroDocCliente = QStringLiteral("20-12345678-0");
    const ResCpteEleC res = r.corre();
    EXPECT_EQ(res.Mensaje, QStringLiteral("El Cuit informado no es valido, verifiquelo y vuelva a intentarlo"));
    EXPECT_EQ(r.sim.cuenta(QStringLiteral("FECAESolicitar")), 0);
  }
  {
    Ruta r;
    // Leaves 1000 untaxed plus 30 of perceptions, 1030 in all. With the taxed net at zero the
    // perception has no base to be declared on, and the message names that tax so that the
    // operator knows which one to look at.
    r.c.importeNetoGravado = r.c.importeNetoGravadoBI1 = r.c.importeIva1 = rt::Money();
    r.c.importeNetoNoGravado = m(1000);
    r.c.importePercepciones = m(30);
    r.c.importeTotal = m(1030);
    const ResCpteEleC res = r.corre();
    EXPECT_FALSE(res.success);
    EXPECT_TRUE(res.Mensaje.contains(QStringLiteral("PERCEP IIBB PCIA DE BS AS"))) << str(res.Mensaje);
    EXPECT_EQ(r.sim.cuenta(QStringLiteral("FECAESolicitar")), 0);
    EXPECT_TRUE(r.fallas.isEmpty());  // not the error path: the ticket stays
    EXPECT_TRUE(QFile::exists(rt::programFile(QStringLiteral("20123456789_HOMO.xml"))));
  }
}

// ---- The journal of grants ----

TEST(AutorizaCpteElectronico, UnCAEOtorgadoQueNoSeGraboSeReusaEnLaProximaGrabacion) {
  Ruta r;
  const ResCpteEleC primero = r.corre();
  ASSERT_TRUE(primero.success) << str(primero.Mensaje);
  const QList<OtorgamientoCAE> diario = LeeDiarioCAE();
  // The lines below index the first entry, so a wrong size has to end the test here.
  ASSERT_EQ(diario.size(), 1);
  EXPECT_EQ(diario[0].cae, primero.Cae);
  EXPECT_EQ(diario[0].numero, 1234);
  EXPECT_EQ(diario[0].total, QStringLiteral("1210.00"));
  EXPECT_EQ(diario[0].documento, QStringLiteral("99/12345678"));  // 96 is no code of the tables

  // The save failed after the grant: the same voucher again gets the same CAE, nothing asked.
  const ResCpteEleC segundo = r.corre();
  EXPECT_TRUE(segundo.success) << str(segundo.Mensaje);
  EXPECT_EQ(segundo.Cae, primero.Cae);
  EXPECT_EQ(segundo.vtoCae, primero.vtoCae);
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FECAESolicitar")), 1);

  // Another total is another voucher: the number is taken, the grant shown to the operator and
  // kept as shown (the series goes on past it).
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectMsgBox().promptContains(QStringLiteral("CAE ") + primero.Cae + QStringLiteral(", fecha 15/06/2026, total $ 1210.00"));
  // The journal holds 1210.00 for this number, so 1211 no longer matches and the CAE must not be
  // passed on to it. The service's last number is already 1234, hence the numbering error.
  r.c.importeTotal = m(1211);
  EXPECT_EQ(r.corre().Mensaje, QStringLiteral("ERROR EN LA NUMERACION, Vuelva a intentarlo..."));
  // Nothing left in the script proves that the message box did appear; a run that skipped it would
  // otherwise go unnoticed.
  EXPECT_EQ(dialogs.remaining(), 0);
  ASSERT_EQ(LeeDiarioCAE().size(), 1);
  EXPECT_EQ(LeeDiarioCAE()[0].estado, OtorgamientoCAE::Mostrado);
  // Removes by type, point of sale and number, which is what a finished save needs, and works on
  // an entry already marked as shown.
  QuitaCAE(6, 3, 1234);
  EXPECT_TRUE(LeeDiarioCAE().isEmpty());
}

TEST(AutorizaCpteElectronico, UnaFallaInesperadaConAbortarDevuelveElRegistroLleno) {
  Ruta r;
  // The journal cannot be written: the grant must not leave unrecorded.
  QDir().mkpath(RutaDiarioCAE());
  // A folder now stands at the journal's path, so it cannot be opened as a file and the run goes
  // to the error routine, whose answer of 3 makes it return.
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  ASSERT_EQ(r.fallas.size(), 1);
  EXPECT_TRUE(res.DetalleError.contains(QStringLiteral("* Verifique la ruta del certificado y clave"))) << str(res.DetalleError);
  EXPECT_TRUE(res.DetalleError.contains(QStringLiteral("* Verifique el CUIT 20-12345678-9")));
  EXPECT_FALSE(QFile::exists(rt::programFile(QStringLiteral("20123456789_HOMO.xml"))));  // the ticket goes
  // Frees the path again, so that later tests can write their journal.
  QDir(RutaDiarioCAE()).removeRecursively();
}

TEST(AutorizaCpteElectronico, ElModoVerificacionNoPideCAE) {
  Ruta r;
  // In this mode the service is only asked whether it is alive. The result is not a success, so a
  // caller cannot take it for a grant, and the number series is not even read.
  const ResCpteEleC res = r.corre(1);
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FECompUltimoAutorizado")), 0);
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FEDummy")), 1);
  EXPECT_FALSE(res.success);
}

TEST(AutorizaCpteElectronico, UnRechazoSinTextoDaSuCodigoYDesatendidoNoMuestraLaVentana) {
  Ruta r;
  // The flag is global and the fixture does not reset it, so it is put back right after the run
  // and before the checks.
  estadoFE().gCptesAutomaticos = true;
  SimuladorWS::Guion g;
  g.tipo = SimuladorWS::Guion::Tipo::Rechazo;
  g.mensajes = {{QStringLiteral("10013"), QString()}};
  r.sim.guion(QStringLiteral("FECAESolicitar"), g);
  const ResCpteEleC res = r.corre();
  estadoFE().gCptesAutomaticos = false;
  EXPECT_FALSE(res.success);
  // Without a text the code still has to reach the operator, so the message keeps its separator
  // with nothing after it.
  EXPECT_EQ(res.Mensaje, QStringLiteral("Errores del servicio: 10013: ")) << str(res.Mensaje);
  EXPECT_TRUE(res.DetalleError.contains(QStringLiteral("Solicitando Cae"))) << str(res.DetalleError);
  EXPECT_TRUE(res.DetalleError.contains(QStringLiteral("RESP:")));
  // The window exists and gathers the log even when nobody is there to see it. What the unattended
  // mode takes away is only its showing.
  ASSERT_TRUE(DisplayFEAbierta());
  EXPECT_FALSE(DisplayFE().isVisible());
}

TEST(AutorizaCpteElectronico, UnaFallaInesperadaDesatendidaAvisaEnLaCajaTemporizadaYEsElMensaje) {
  Ruta r;
  testsupport::ScriptedDialogs dialogs;
  // The box has to be announced before the run, because it is modal and the run would wait on it.
  dialogs.expectModal().form(QStringLiteral("FrmMsgBox")).title(QStringLiteral("ATENCION"));
  estadoFE().gCptesAutomaticos = true;
  QDir().mkpath(RutaDiarioCAE());
  const ResCpteEleC res = r.corre();
  estadoFE().gCptesAutomaticos = false;
  QDir(RutaDiarioCAE()).removeRecursively();
  EXPECT_EQ(dialogs.remaining(), 0);
  EXPECT_FALSE(res.success);
  // Here the advice is part of Mensaje itself, while the attended run above is checked for it in
  // DetalleError.
  EXPECT_TRUE(res.Mensaje.contains(QStringLiteral("\r\n* Verifique la ruta del certificado y clave\r\n* "))) << str(res.Mensaje);
  EXPECT_TRUE(res.Mensaje.endsWith(QStringLiteral("* CIERRE ESTA PANTALLA Y VUELVA A INTENTARLO         *")));
  EXPECT_EQ(DisplayFE().texto(), res.Mensaje + QStringLiteral("\r\n"));  // the log replaced
}

// ---- Requests left without an answer, tickets the service no longer takes ----

TEST(AutorizaCpteElectronico, UnPedidoSinRespuestaSeConsultaAntesDeSeguir) {
  struct Caso {
    const char* nombre;
    SimuladorWS::Guion::Tipo tipo;
    bool otorgado;  // the service granted it while its answer never came
  } casos[] = {{"otorgado y sin respuesta", SimuladorWS::Guion::Tipo::OtorgaYCalla, true},
               {"nunca leido", SimuladorWS::Guion::Tipo::Silencio, false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Ruta r;
    // Cuts the wait for an answer down to one second, the figure that the expected message quotes,
    // so the silent service does not hold up the tests.
    esperaCorta();
    // A script serves one call and is then used up, so the next request of the same operation is
    // answered normally.
    r.sim.guion(QStringLiteral("FECAESolicitar"), SimuladorWS::Guion{k.tipo, {}});
    const ResCpteEleC cortado = r.corre();
    EXPECT_FALSE(cortado.success);
    // The stalled service in the operator's words.
    EXPECT_TRUE(cortado.Mensaje.startsWith(QStringLiteral("El servicio de facturación electrónica de la AFIP (WSFEv1) en "
                                                          "127.0.0.1 no respondió en 1 segundos")))
        << str(cortado.Mensaje);
    ASSERT_EQ(LeeDiarioCAE().size(), 1);
    // The intent is written down before the request goes out, so it survives when no answer comes.
    // The state Pedido is what makes the next run ask first.
    EXPECT_EQ(LeeDiarioCAE()[0].estado, OtorgamientoCAE::Pedido);

    // The same voucher again: the service is asked what became of it first.
    const ResCpteEleC otra = r.corre();
    EXPECT_TRUE(otra.success) << str(otra.Mensaje) << str(otra.DetalleError);
    EXPECT_EQ(r.sim.cuenta(QStringLiteral("FECompConsultar")), 1);
    // If the service had granted it, the query brings the CAE and the count stays at 1. If it
    // never read the request, nothing was granted and a second request is right, which makes 2.
    EXPECT_EQ(r.sim.cuenta(QStringLiteral("FECAESolicitar")), k.otorgado ? 1 : 2);  // never asked twice for one grant
    ASSERT_EQ(r.sim.otorgados().size(), 1);
    EXPECT_EQ(otra.Cae, r.sim.otorgados()[0].cae);
  }
}

TEST(AutorizaCpteElectronico, SinPoderConsultarUnPedidoPendienteNoSePideOtroNumero) {
  Ruta r;
  esperaCorta();
  r.sim.guion(QStringLiteral("FECAESolicitar"), SimuladorWS::Guion{SimuladorWS::Guion::Tipo::OtorgaYCalla, {}});
  EXPECT_FALSE(r.corre().success);
  // The pending entry stays unsettled when the query itself fails. Going on would risk a second
  // grant for the same sale, so the run has to stop here.
  r.sim.guion(QStringLiteral("FECompConsultar"), SimuladorWS::Guion{SimuladorWS::Guion::Tipo::Http500, {}});
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_TRUE(res.Mensaje.startsWith(QStringLiteral("No se pudo consultar al servicio de facturación electrónica si autorizó "
                                                    "el comprobante 0003-00001234")))
      << str(res.Mensaje);
  EXPECT_TRUE(res.Mensaje.contains(QStringLiteral("HTTP 500")));
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FECompUltimoAutorizado")), 1);  // the series not even looked at
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("FECAESolicitar")), 1);
  // The entry is kept, so the next attempt asks again instead of forgetting the request.
  EXPECT_EQ(LeeDiarioCAE().size(), 1);
}

TEST(AutorizaCpteElectronico, UnTicketQueElServicioYaNoTomaSeRenuevaUnaVez) {
  for (const char* op : {"FECompUltimoAutorizado", "FECAESolicitar"}) {
    SCOPED_TRACE(op);
    Ruta r;
    ASSERT_TRUE(r.corre().success);  // a ticket kept
    // The first run used up 1234, so the second needs the number after it.
    r.c.Numero = QStringLiteral("00001235");
    const QString viejo = ws::LeeTicketAcceso(rt::programFile(QStringLiteral("20123456789_HOMO.xml")));
    r.sim.guion(QLatin1String(op), SimuladorWS::Guion{SimuladorWS::Guion::Tipo::TicketVencido, {}});
    const ResCpteEleC res = r.corre();
    EXPECT_TRUE(res.success) << str(res.Mensaje) << str(res.DetalleError);
    // One login for the first run and one for the renewal. The refused operation is repeated with
    // the new ticket inside the same call to corre.
    EXPECT_EQ(r.sim.cuenta(QStringLiteral("loginCms")), 2);
    EXPECT_EQ(r.sim.otorgados().size(), 2);
    EXPECT_NE(ws::LeeTicketAcceso(rt::programFile(QStringLiteral("20123456789_HOMO.xml"))), viejo);
    EXPECT_TRUE(r.fallas.isEmpty());
  }
  // Refused again right after a new login: no third login, the service's reason.
  Ruta r;
  // Two scripts are queued: one for the first request and one for its repetition after the new
  // login. The run has to give up then, or a service that keeps refusing would have it log in
  // again and again.
  r.sim.guion(QStringLiteral("FECAESolicitar"), SimuladorWS::Guion{SimuladorWS::Guion::Tipo::TicketVencido, {}});
  r.sim.guion(QStringLiteral("FECAESolicitar"), SimuladorWS::Guion{SimuladorWS::Guion::Tipo::TicketVencido, {}});
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_TRUE(res.Mensaje.startsWith(QStringLiteral("Errores del servicio: 600: ValidacionDeToken"))) << str(res.Mensaje);
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("loginCms")), 2);
  EXPECT_TRUE(r.sim.otorgados().isEmpty());
}

TEST(AutorizaCpteElectronico, ElTicketSeCompartePorLaBaseYSinElYaAutenticadoDiceCuandoHabraOtro) {
  Ruta r;
  ASSERT_TRUE(r.corre().success);
  const QString archivo = rt::programFile(QStringLiteral("20123456789_HOMO.xml"));
  // Kept sealed where every station reads it.
  const QString sellado = rt::toText(r.sesion.db.firstValue(QStringLiteral("SELECT Ticket FROM FE_TICKETS_ACCESO WHERE Cuit = "
                                                                          "'20123456789' AND Ambiente = 'HOMOLOGACION' AND "
                                                                          "Servicio = 'wsfe'"),
                                                            QStringLiteral("Ticket")));
  ASSERT_FALSE(sellado.isEmpty());
  // The names of the ticket's fields are not readable in the stored text, which shows that it was
  // not saved as plain XML.
  EXPECT_FALSE(sellado.contains(QStringLiteral("token")));

  // Another station, without the file: the shared ticket, no login.
  QFile::remove(archivo);
  r.c.Numero = QStringLiteral("00001235");
  EXPECT_TRUE(r.corre().success);
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("loginCms")), 1);
  // The shared ticket is also written back to the local file, so this station has it at hand for
  // its next run.
  EXPECT_TRUE(QFile::exists(archivo));

  // Neither the file nor the shared copy while the service holds the ticket: told when a new
  // one can be had, nothing asked.
  QFile::remove(archivo);
  // With both copies gone the simulator still counts its ticket as valid and refuses a new login.
  ejecuta(QStringLiteral("DELETE FROM FE_TICKETS_ACCESO"));
  r.c.Numero = QStringLiteral("00001236");
  const ResCpteEleC res = r.corre();
  EXPECT_FALSE(res.success);
  EXPECT_TRUE(res.Mensaje.startsWith(QStringLiteral("El servicio de autenticación de la AFIP (WSAA) ya entregó un ticket de "
                                                    "acceso vigente para el CUIT 20-12345678-9")))
      << str(res.Mensaje);
  EXPECT_TRUE(res.Mensaje.contains(QStringLiteral("a más tardar el ")));
  EXPECT_TRUE(res.Mensaje.contains(QStringLiteral("El CEE ya posee un TA valido")));
  // Only 1234 and 1235 were granted; 1236 was not.
  EXPECT_EQ(r.sim.otorgados().size(), 2);
  EXPECT_TRUE(r.fallas.isEmpty());
}

// The shared ticket keeps its own generation and expiration times as the login service wrote
// them, and a station takes it only while those times say it lives.
TEST(AutorizaCpteElectronico, ElTicketCompartidoGuardaSusPropiasFechasYSeJuzgaPorEllas) {
  Ruta r;
  ASSERT_TRUE(r.corre().success);
  const QString archivo = rt::programFile(QStringLiteral("20123456789_HOMO.xml"));
  // Used here only as a reader of the ticket's XML, to compare its times with the columns of the
  // table.
  ws::WSAA leido;
  leido.AnalizarXml(ws::LeeTicketAcceso(archivo));
  const QString donde = QStringLiteral(" FROM FE_TICKETS_ACCESO WHERE Cuit = '20123456789' AND Servicio = 'wsfe'");
  const auto columna = [&](const char* c) {
    return rt::toText(r.sesion.db.firstValue(QStringLiteral("SELECT ") + QLatin1String(c) + donde, QLatin1String(c)));
  };
  // Without this check the two comparisons below would also pass if both sides were empty.
  EXPECT_FALSE(leido.ObtenerTagXml(QStringLiteral("expirationTime")).isEmpty());
  EXPECT_EQ(str(columna("Generado")), str(leido.ObtenerTagXml(QStringLiteral("generationTime"))));
  EXPECT_EQ(str(columna("Vence")), str(leido.ObtenerTagXml(QStringLiteral("expirationTime"))));

  // Expired by its own time: another station does not take it and logs in.
  ejecuta(QStringLiteral("UPDATE FE_TICKETS_ACCESO SET Vence = '2020-01-01T00:00:00.000-03:00'"));
  QFile::remove(archivo);
  // The simulator has to let go of its ticket as well, or it would refuse the login as it does
  // when one is still valid. The local file is removed above so that the only ticket on offer is
  // the expired shared one.
  r.sim.venceTickets();
  r.c.Numero = QStringLiteral("00001235");
  const ResCpteEleC res = r.corre();
  EXPECT_TRUE(res.success) << str(res.Mensaje);
  EXPECT_EQ(r.sim.cuenta(QStringLiteral("loginCms")), 2);
}
}  // namespace autorizacpteelectronico_test
