// The invoicing components: the bodies they send, byte for byte, and what they read from the
// simulator's answers (numbers, CAE, rejections, the service's checks).
#include "platform/ws/WSFEv1.h"

#include "platform/runtime/Regional.h"
#include "platform/ws/WSAA.h"
#include "platform/ws/WSFEXv1.h"
#include "support/ws_sim/SimuladorWS.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wsfev1_test {
using rt::Money;
using testsupport::LocalHttpServer;
using testsupport::wssim::SimuladorWS;

namespace {

// Start of every envelope the body tests expect. Each test appends the operation's element and
// closes Body and Envelope itself, with a final line feed. The comparison is exact, so a space or
// line break added here makes those tests fail.
const QByteArray kCabecera =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
    "<soap:Body>";
// Holds the same token, sign and CUIT that conTicketFijo sets, so the two must change together.
// FEXGetLast_CMP can't reuse it, because that operation nests its own fields inside Auth.
const QByteArray kAuth = "<Auth><Token>TK</Token><Sign>SG</Sign><Cuit>20123456789</Cuit></Auth>";

// Skips the login and gives the component a constant ticket, so the body it sends can be predicted
// to the last byte. It takes any component with token, sign, Cuit and Conectar; here both the
// domestic and the export one.
template <typename C>
void conTicketFijo(C& c, const LocalHttpServer& server) {
  c.token = QStringLiteral("TK");
  c.sign = QStringLiteral("SG");
  c.Cuit = QStringLiteral("20123456789");
  // The address carries ?WSDL, yet the request line checked below has only the path: the query
  // must not reach the POST.
  c.Conectar(QString(), server.url(QStringLiteral("/wsfev1/service.asmx?WSDL")));
}

// Runs the whole login against the simulator: builds the access request for the service, signs it
// with the simulator's certificate and key, and exchanges it for the ticket's XML. The check is an
// EXPECT because gtest's ASSERT macros can't be used in a function that returns a value; after a
// failed login the caller goes on with an empty ticket.
QString ticket(SimuladorWS& sim, const QString& servicio) {
  ws::WSAA wsaa;
  wsaa.Conectar(QString(), sim.urlWsaa(), QString(), QString(), sim.certificadoCA());
  const QString t =
      wsaa.LoginCMS(wsaa.SignTRA(wsaa.CreateTRA(servicio, 36000), sim.certificadoEmisor(), sim.claveEmisor()));
  EXPECT_FALSE(t.isEmpty()) << wsaa.Excepcion.toStdString();
  return t;
}

// Connects a component with a ticket from a real login. The service and the address are separate
// arguments, so a test can present the ticket of one service at the address of another.
template <typename C>
void conectado(C& c, SimuladorWS& sim, const QString& servicio, const QString& url) {
  ws::WSAA wsaa;
  // LoginCMS answers the ticket as text; parsing it is what fills the token and sign copied below.
  wsaa.AnalizarXml(ticket(sim, servicio));
  c.token = wsaa.token;
  c.sign = wsaa.sign;
  c.Cuit = QStringLiteral("20123456789");
  c.Conectar(QString(), url, QString(), QString(), sim.certificadoCA());
}

// A voucher A of 1210 (1000 net, 210 VAT at 21 %), number `n` of point of sale 2.
void facturaA(ws::WSFEv1& fe, int n, const QString& total = QStringLiteral("1210.00")) {
  // Starts the voucher, with n as both first and last number. It has to run before any row is
  // added, since starting a voucher drops the rows of the one before. A caller's own total
  // replaces only ImpTotal: with 1210.01 the parts still add up to 1210.00.
  fe.CrearFactura(1, 80, QStringLiteral("20111111112"), 1, QStringLiteral("2"), n, n, total, QStringLiteral("0.00"),
                  QStringLiteral("1000.00"), QStringLiteral("210.00"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                  QStringLiteral("20260310"), QString(), QString(), QString(), QStringLiteral("PES"),
                  QStringLiteral("1.00"), 0);
  fe.DatosReceptor(1, QString());  // a registered buyer, pesos
  // The row's 210 equals the VAT total given above. The service compares the two, so a further VAT
  // row is enough to have the voucher rejected.
  fe.AgregarIva(5, Money::fromUnits(1000), Money::fromUnits(210));
}

}  // namespace

// Checks the exact requests against a server that answers 200 with something that is not SOAP.
// What counts is what was sent, so the results of the calls are mostly ignored.
TEST(WSFEv1, CuerposDeUltimoAutorizadoYDelPedidoDeCae) {
  LocalHttpServer server;
  server.script({200, "<x/>"});
  ws::WSFEv1 fe;
  conTicketFijo(fe, server);
  // The point of sale is text and travels as written: "2" here, "0002" in the voucher further
  // down. The call takes the type first, but the body puts PtoVta before CbteTipo.
  fe.CompUltimoAutorizado(1, QStringLiteral("2"));
  ASSERT_EQ(server.requests().size(), 1);
  auto r = server.requests().first();
  EXPECT_EQ(r.requestLine, "POST /wsfev1/service.asmx HTTP/1.1");
  EXPECT_EQ(r.header("SOAPAction"), "\"http://ar.gov.afip.dif.FEV1/FECompUltimoAutorizado\"");
  EXPECT_EQ(r.header("Content-Type"), "text/xml; charset=utf-8");
  EXPECT_EQ(r.body.toStdString(), QByteArray(kCabecera + "<FECompUltimoAutorizado xmlns=\"http://ar.gov.afip.dif.FEV1/\">" + kAuth +
                        "<PtoVta>2</PtoVta><CbteTipo>1</CbteTipo></FECompUltimoAutorizado></soap:Body></soap:Envelope>\n").toStdString());
  // The answer is no envelope: a fault, nothing raised.
  EXPECT_FALSE(fe.Excepcion.isEmpty());

  // Every member of the assembly, the 20 arguments of CrearFactura in their order; empty dates
  // are left out, the amounts go in the service's order (net, exempt, taxes, VAT).
  fe.CrearFactura(3, 80, QStringLiteral("20111111112"), 201, QStringLiteral("0002"), 15, 15, QStringLiteral("1331.00"),
                  QStringLiteral("0"), QStringLiteral("1000.00"), QStringLiteral("210.00"), QStringLiteral("121.00"),
                  QStringLiteral("0.00"), QStringLiteral("20260310"), QStringLiteral("20260410"),
                  QStringLiteral("20260301"), QString(), QStringLiteral("DOL"), QStringLiteral("985.50"), 0);
  // The two values end up as CondicionIVAReceptorId and CanMisMonExt, right after the currency's
  // rate.
  fe.DatosReceptor(1, QStringLiteral("N"));
  fe.AgregarCmpAsoc(201, QStringLiteral("0002"), QStringLiteral("00000014"), QStringLiteral("20123456789"),
                    QStringLiteral("20260305"));
  // The optional data are added before the VAT and the taxes but come last in the body. The groups
  // have a fixed order (associated vouchers, taxes, VAT, optional data), while the rows inside a
  // group keep the order of the calls.
  fe.AgregarOpcional(2101, QStringLiteral("0110599520000001234567"));
  fe.AgregarOpcional(27, QStringLiteral("SCA"));
  // Row amounts are written with two decimals: 1000.004 must come out as 1000.00. The voucher's
  // totals are text and pass unchanged, which is why ImpTotConc stays "0".
  fe.AgregarIva(5, Money::fromDouble(1000.004), Money::fromUnits(210));
  // The two tax rows, 10 and 111, make the 121.00 of ImpTrib, and 1000 + 210 + 121 gives the total
  // of 1331.00. The rates also get two decimals: 1 becomes 1.00 and 11.1 becomes 11.10.
  fe.AgregarTributo(4, QStringLiteral("IMPUESTOS INTERNOS"), Money::fromUnits(1000), 1, Money::fromUnits(10));
  fe.AgregarTributo(2, QStringLiteral("PERCEP IIBB PCIA DE BS AS"), Money::fromUnits(1000), 11.1,
                    Money::fromUnits(111));
  fe.CAESolicitar();
  ASSERT_EQ(server.requests().size(), 2);
  r = server.requests().last();
  EXPECT_EQ(r.header("SOAPAction"), "\"http://ar.gov.afip.dif.FEV1/FECAESolicitar\"");
  // The dates change places between the call and the body: the payment due date 20260410 is passed
  // before the service start 20260301 but written after it. The end of service was empty, so its
  // element is missing altogether.
  EXPECT_EQ(r.body.toStdString(), QByteArray(
            kCabecera + "<FECAESolicitar xmlns=\"http://ar.gov.afip.dif.FEV1/\">" + kAuth +
                "<FeCAEReq><FeCabReq><CantReg>1</CantReg><PtoVta>0002</PtoVta><CbteTipo>201</CbteTipo></FeCabReq>"
                "<FeDetReq><FECAEDetRequest><Concepto>3</Concepto><DocTipo>80</DocTipo><DocNro>20111111112</DocNro>"
                "<CbteDesde>15</CbteDesde><CbteHasta>15</CbteHasta><CbteFch>20260310</CbteFch>"
                "<ImpTotal>1331.00</ImpTotal><ImpTotConc>0</ImpTotConc><ImpNeto>1000.00</ImpNeto>"
                "<ImpOpEx>0.00</ImpOpEx><ImpTrib>121.00</ImpTrib><ImpIVA>210.00</ImpIVA>"
                "<FchServDesde>20260301</FchServDesde><FchVtoPago>20260410</FchVtoPago>"
                "<MonId>DOL</MonId><MonCotiz>985.50</MonCotiz><CanMisMonExt>N</CanMisMonExt>"
                "<CondicionIVAReceptorId>1</CondicionIVAReceptorId>"
                "<CbtesAsoc><CbteAsoc><Tipo>201</Tipo><PtoVta>0002</PtoVta><Nro>00000014</Nro><Cuit>20123456789</Cuit>"
                "<CbteFch>20260305</CbteFch></CbteAsoc></CbtesAsoc>"
                "<Tributos><Tributo><Id>4</Id><Desc>IMPUESTOS INTERNOS</Desc><BaseImp>1000.00</BaseImp>"
                "<Alic>1.00</Alic><Importe>10.00</Importe></Tributo>"
                "<Tributo><Id>2</Id><Desc>PERCEP IIBB PCIA DE BS AS</Desc><BaseImp>1000.00</BaseImp>"
                "<Alic>11.10</Alic><Importe>111.00</Importe></Tributo></Tributos>"
                "<Iva><AlicIva><Id>5</Id><BaseImp>1000.00</BaseImp><Importe>210.00</Importe></AlicIva></Iva>"
                "<Opcionales><Opcional><Id>2101</Id><Valor>0110599520000001234567</Valor></Opcional>"
                "<Opcional><Id>27</Id><Valor>SCA</Valor></Opcional></Opcionales>"
                "</FECAEDetRequest></FeDetReq></FeCAEReq></FECAESolicitar></soap:Body></soap:Envelope>\n").toStdString());
  // A new voucher forgets the rows of the previous one.
  facturaA(fe, 16);
  // Voucher 16 has a VAT row but no taxes or associated vouchers. The search is for the bare
  // element names, so even an empty group left in the body would fail.
  fe.CAESolicitar();
  EXPECT_FALSE(server.requests().last().body.contains("Tributos"));
  EXPECT_FALSE(server.requests().last().body.contains("CbtesAsoc"));
}

// The simulator keeps one last number for each pair of voucher type and point of sale. "2" and
// "0002" have to reach the same counter, and a pair without vouchers answers 0, not null, so a
// caller can tell "none yet" from a failed query.
TEST(WSFEv1, UltimoAutorizadoDelSimuladorPorCodigoYPuntoDeVenta) {
  SimuladorWS sim;
  sim.fijaUltimo(1, 2, 41);
  sim.fijaUltimo(6, 2, 7);
  ws::WSFEv1 fe;
  conectado(fe, sim, QStringLiteral("wsfe"), sim.urlWsfe());
  EXPECT_EQ(fe.CompUltimoAutorizado(1, QStringLiteral("2")).intValue(), 41);
  EXPECT_EQ(fe.CompUltimoAutorizado(6, QStringLiteral("0002")).intValue(), 7);
  EXPECT_EQ(fe.CompUltimoAutorizado(11, QStringLiteral("2")).intValue(), 0);
  EXPECT_TRUE(fe.ERRORES.isEmpty());
  EXPECT_TRUE(fe.Excepcion.isEmpty());

  // The service's own errors come in ERRORES and the number is null.
  using G = SimuladorWS::Guion;
  // Scripts the simulator's answer for this operation. Code and text are given apart, and the
  // component joins them as "code: text".
  sim.guion(QStringLiteral("FECompUltimoAutorizado"), G{G::Tipo::Errores, {{QStringLiteral("10015"), QStringLiteral("Punto de venta inexistente")}}});
  EXPECT_TRUE(fe.CompUltimoAutorizado(1, QStringLiteral("2")).isNull());
  EXPECT_EQ(fe.ERRORES, QStringList{QStringLiteral("10015: Punto de venta inexistente")});
  EXPECT_TRUE(fe.Excepcion.isEmpty());

  // A ticket of another service is refused by the service.
  ws::WSFEv1 otro;
  // The login for wsfex succeeds; it is the invoicing address that turns the ticket down. The
  // refusal arrives as an ordinary service error, so the number is null.
  conectado(otro, sim, QStringLiteral("wsfex"), sim.urlWsfe());
  EXPECT_TRUE(otro.CompUltimoAutorizado(1, QStringLiteral("2")).isNull());
  ASSERT_EQ(otro.ERRORES.size(), 1);
  EXPECT_TRUE(otro.ERRORES.first().startsWith(QStringLiteral("600: ValidacionDeToken")));
}

// The order of the cases matters, as they share one component and one counter. The counter starts
// at 41 and a rejection must not move it, so 42 is still the next number when "correcto" is
// reached. That grant then makes 43 valid, the same number refused earlier as a skipped one.
TEST(WSFEv1, ElPedidoDeCaeSeAutorizaOSeRechazaPorLosControlesDelServicio) {
  SimuladorWS sim;
  sim.fijaUltimo(1, 2, 41);
  ws::WSFEv1 fe;
  conectado(fe, sim, QStringLiteral("wsfe"), sim.urlWsfe());

  // Each rejected case breaks a single rule. With the last number at 41, 41 repeats and 43 skips;
  // 1210.01 is not 1000 + 210; an extra VAT row of 1 makes 211 against 210; a tax row of 5 stands
  // against an ImpTrib of 0.
  struct Caso {
    const char* nombre;
    int numero;
    QString total;
    int ivaExtra;  // another VAT row of this amount
    int tributo;   // a tax row of this amount that the taxes' total does not hold
    QString err;   // the error code of a rejection (under Errors/Err, as the service sends it); empty: granted
  } casos[] = {
      {"numero repetido", 41, QStringLiteral("1210.00"), 0, 0, QStringLiteral("10016")},
      {"numero salteado", 43, QStringLiteral("1210.00"), 0, 0, QStringLiteral("10016")},
      {"total mal sumado", 42, QStringLiteral("1210.01"), 0, 0, QStringLiteral("10048")},
      {"alicuotas que no suman el IVA", 42, QStringLiteral("1210.00"), 1, 0, QStringLiteral("10018")},
      {"tributos que no suman ImpTrib", 42, QStringLiteral("1210.00"), 0, 5, QStringLiteral("10051")},
      {"correcto", 42, QStringLiteral("1210.00"), 0, 0, QString()},
      {"el siguiente", 43, QStringLiteral("1210.00"), 0, 0, QString()},
  };
  for (const Caso& c : casos) {
    facturaA(fe, c.numero, c.total);
    // Extra rows go in after facturaA, which would otherwise discard them.
    if (c.ivaExtra) fe.AgregarIva(4, Money::fromUnits(10), Money::fromUnits(c.ivaExtra));
    // The row is consistent in itself, as 0.5 % of 1000 is 5; only the voucher's tax total
    // disagrees with it.
    if (c.tributo) fe.AgregarTributo(2, QStringLiteral("PERCEP"), Money::fromUnits(1000), 0.5, Money::fromUnits(c.tributo));
    const QString cae = fe.CAESolicitar();
    // A rejection is a valid answer of the service, so Excepcion stays empty in all the cases.
    EXPECT_TRUE(fe.Excepcion.isEmpty()) << c.nombre;
    if (c.err.isEmpty()) {
      EXPECT_TRUE(fe.ERRORES.isEmpty()) << c.nombre;
      EXPECT_EQ(cae.size(), 14) << c.nombre;
      EXPECT_EQ(fe.Resultado, QStringLiteral("A")) << c.nombre;
      EXPECT_EQ(fe.vencimiento.size(), 8) << c.nombre;
      // Looks at the simulator's side too: the grant has to be recorded there, or the next case
      // would be refused for its number.
      EXPECT_EQ(sim.ultimo(1, 2), c.numero) << c.nombre;
    } else {
      EXPECT_TRUE(cae.isEmpty()) << c.nombre;
      EXPECT_EQ(fe.Resultado, QStringLiteral("R")) << c.nombre;
      // Has to be an ASSERT: first() on an empty list is not allowed, and the next check calls it.
      ASSERT_FALSE(fe.ERRORES.isEmpty()) << c.nombre;
      EXPECT_TRUE(fe.ERRORES.first().startsWith(c.err + QStringLiteral(": "))) << c.nombre << " " << fe.ERRORES.first().toStdString();
      EXPECT_TRUE(fe.OBSERVACIONES.isEmpty()) << c.nombre;
      EXPECT_TRUE(fe.XMLResponse.contains(QStringLiteral("<Msg>"))) << c.nombre;
    }
  }
  // XMLRequest holds the last request sent, here that of the final case.
  EXPECT_TRUE(fe.XMLRequest.contains(QStringLiteral("<CbteDesde>43</CbteDesde>")));
}

// Scripts one kind of answer after another on the same component. Between some calls no new
// voucher is built, so these also show that a voucher stays assembled after a call and can be sent
// again.
TEST(WSFEv1, RespuestasGuionadasDelPedidoDeCae) {
  SimuladorWS sim;
  using G = SimuladorWS::Guion;
  ws::WSFEv1 fe;
  conectado(fe, sim, QStringLiteral("wsfe"), sim.urlWsfe());

  sim.guion(QStringLiteral("FECAESolicitar"), G{G::Tipo::Errores, {{QStringLiteral("10000"), QStringLiteral("Error uno")},
                                                                    {QStringLiteral("10001"), QStringLiteral("Error dos")}}});
  facturaA(fe, 1);
  EXPECT_TRUE(fe.CAESolicitar().isEmpty());
  EXPECT_EQ(fe.ERRORES, (QStringList{QStringLiteral("10000: Error uno"), QStringLiteral("10001: Error dos")}));
  EXPECT_EQ(fe.Resultado, QStringLiteral("R"));

  // Sends voucher 1 again as it was assembled above. An observation alone doesn't reject: the CAE
  // comes with result A and the remark goes to Obs. The two errors of the previous call must be
  // gone from ERRORES.
  sim.guion(QStringLiteral("FECAESolicitar"), G{G::Tipo::Observaciones, {{QStringLiteral("10217"), QStringLiteral("Aviso")}}});
  EXPECT_EQ(fe.CAESolicitar().size(), 14);
  EXPECT_EQ(fe.Resultado, QStringLiteral("A"));
  EXPECT_EQ(fe.Obs, QStringLiteral("10217: Aviso"));
  EXPECT_TRUE(fe.ERRORES.isEmpty());

  // Only the fault's text reaches Excepcion; its code "x" does not appear.
  sim.guion(QStringLiteral("FECAESolicitar"), G{G::Tipo::Fault, {{QStringLiteral("x"), QStringLiteral("Falla del servidor")}}});
  facturaA(fe, 2);
  EXPECT_TRUE(fe.CAESolicitar().isEmpty());
  EXPECT_EQ(fe.Excepcion, QStringLiteral("Falla del servidor"));
  // Voucher 1 was granted and voucher 2 met the fault, so the last number is still 1.
  EXPECT_EQ(sim.ultimo(1, 2), 1);

  // A rejection with the voucher's observations: read with their codes, no errors.
  sim.guion(QStringLiteral("FECAESolicitar"),
            G{G::Tipo::RechazoConObservaciones, {{QStringLiteral("10013"), QStringLiteral("Documento invalido")}}});
  EXPECT_TRUE(fe.CAESolicitar().isEmpty());
  EXPECT_EQ(fe.Resultado, QStringLiteral("R"));
  EXPECT_EQ(fe.OBSERVACIONES, QStringList{QStringLiteral("10013: Documento invalido")});
  EXPECT_TRUE(fe.ERRORES.isEmpty());

  // The token no longer taken: Err 600, told apart as a token error.
  sim.guion(QStringLiteral("FECAESolicitar"), G{G::Tipo::TicketVencido, {}});
  EXPECT_TRUE(fe.CAESolicitar().isEmpty());
  ASSERT_EQ(fe.ERRORES.size(), 1);
  EXPECT_TRUE(fe.ERRORES.first().startsWith(QStringLiteral("600: ValidacionDeToken"))) << fe.ERRORES.first().toStdString();
  EXPECT_TRUE(fe.ErrorDeTicket());
  // The fault, the rejection and the token error all leave the counter at 1, so number 2 is still
  // free.
  EXPECT_EQ(sim.ultimo(1, 2), 1);
}

TEST(WSFEv1, LaConsultaDeUnComprobanteDaSuCAEOElError602) {
  SimuladorWS sim;
  ws::WSFEv1 fe;
  conectado(fe, sim, QStringLiteral("wsfe"), sim.urlWsfe());
  facturaA(fe, 1);
  const QString cae = fe.CAESolicitar();
  ASSERT_EQ(cae.size(), 14);
  // Issued under "2" and queried under "0002": both name the same voucher. The request writes
  // type, number and point of sale, not the order of the arguments.
  const ws::WSFEv1::Consulta q = fe.CompConsultar(1, QStringLiteral("0002"), 1);
  EXPECT_TRUE(q.existe);
  EXPECT_EQ(q.cae, cae);
  EXPECT_EQ(q.vencimiento, fe.vencimiento);
  EXPECT_EQ(q.resultado, QStringLiteral("A"));
  EXPECT_EQ(q.total, QStringLiteral("1210.00"));
  EXPECT_EQ(q.docNro, QStringLiteral("20111111112"));
  EXPECT_TRUE(fe.XMLRequest.contains(QStringLiteral("<FeCompConsReq><CbteTipo>1</CbteTipo><CbteNro>1</CbteNro>"
                                                    "<PtoVta>0002</PtoVta></FeCompConsReq>")))
      << fe.XMLRequest.toStdString();

  // A voucher that doesn't exist is reported by existe and by error 602, and ErrorDeTicket must
  // stay false: that keeps "not issued" apart from "log in again".
  const ws::WSFEv1::Consulta no = fe.CompConsultar(1, QStringLiteral("0002"), 2);
  EXPECT_FALSE(no.existe);
  ASSERT_EQ(fe.ERRORES.size(), 1);
  EXPECT_TRUE(fe.ERRORES.first().startsWith(QStringLiteral("602: "))) << fe.ERRORES.first().toStdString();
  EXPECT_FALSE(fe.ErrorDeTicket());
}

// Two simulators use the same file in turn. The inner block destroys the first before the second
// starts, so anything the second knows can only come from the file.
TEST(WSFEv1, LosCAEDelSimuladorNoSeRepitenAlVolverAArrancar) {
  QTemporaryDir dir;
  const QString archivo = dir.filePath(QStringLiteral("ultimos.txt"));
  QString primero;
  {
    SimuladorWS sim;
    sim.fijaArchivoUltimos(archivo);
    ws::WSFEv1 fe;
    conectado(fe, sim, QStringLiteral("wsfe"), sim.urlWsfe());
    facturaA(fe, 1);
    primero = fe.CAESolicitar();
    ASSERT_FALSE(primero.isEmpty());
  }
  SimuladorWS sim;
  sim.fijaArchivoUltimos(archivo);
  ws::WSFEv1 fe;
  conectado(fe, sim, QStringLiteral("wsfe"), sim.urlWsfe());
  EXPECT_TRUE(fe.CompConsultar(1, QStringLiteral("2"), 1).existe);  // the grants kept
  // Number 2 is accepted only if the last number, 1, was restored; with a counter at 0 it would be
  // refused as skipped.
  facturaA(fe, 2);
  const QString segundo = fe.CAESolicitar();
  ASSERT_FALSE(segundo.isEmpty());
  // Compared as numbers, since 14 digits fit in 64 bits. Strictly greater excludes both a repeated
  // CAE and a sequence that starts over.
  EXPECT_GT(segundo.toLongLong(), primero.toLongLong());
}

TEST(WSFEXv1, CuerposDeUltimoNumeroYDeLaAutorizacion) {
  // Under the Argentine format the comma is the decimal sign, so the quantity "2,5" given below
  // has to travel as 2.5.
  rt::RegionalGuard regional(rt::Regional::esAR());
  LocalHttpServer server;
  server.script({200, "<x/>"});
  ws::WSFEXv1 fex;
  conTicketFijo(fex, server);
  fex.GetLastCMP(19, QStringLiteral("0003"));
  ASSERT_EQ(server.requests().size(), 1);
  auto r = server.requests().first();
  EXPECT_EQ(r.header("SOAPAction"), "\"http://ar.gov.afip.dif.fexv1/FEXGetLast_CMP\"");
  // Here the type and the point of sale go inside Auth, after the CUIT, unlike in the domestic
  // service.
  EXPECT_EQ(r.body.toStdString(), QByteArray(kCabecera + "<FEXGetLast_CMP xmlns=\"http://ar.gov.afip.dif.fexv1/\"><Auth><Token>TK</Token>"
                                "<Sign>SG</Sign><Cuit>20123456789</Cuit><Cbte_Tipo>19</Cbte_Tipo>"
                                "<Pto_venta>0003</Pto_venta></Auth></FEXGetLast_CMP></soap:Body></soap:Envelope>\n").toStdString());

  // The 21 arguments in their order; the item's numbers in the workstation's format travel with
  // a point; an empty shipping permit and payment date are left out.
  fex.CrearFactura(21, QStringLiteral("0003"), 8, QStringLiteral("20260310"), QStringLiteral("2500.00"),
                   Money::fromUnits(2), QString(), Money::fromUnits(203), QStringLiteral("Joao & Cia"),
                   QStringLiteral("50000000016"), QStringLiteral("Rua 76 Alagoas"), QStringLiteral("PJ-1"),
                   QStringLiteral("DOL"), QStringLiteral("985.50"), QStringLiteral("Sin Observaciones"),
                   QStringLiteral("Sin Observaciones"), QStringLiteral("Efectivo"), QStringLiteral("FOB"), 1, QString(),
                   QString());
  // The last two arguments are the item's total and its discount, but the body writes the discount
  // first: 2500 lands in Pro_total_item and 0 in Pro_bonificacion. The amounts agree, 2.5 by 1000.
  fex.AgregarItem(QStringLiteral("A1"), QStringLiteral("Servicio"), QStringLiteral("2,5"), QStringLiteral("7"),
                  QStringLiteral("1000"), QStringLiteral("2500"), QStringLiteral("0"));
  fex.AgregarCmpAsoc(19, QStringLiteral("0003"), QStringLiteral("00000007"), QStringLiteral("20123456789"));
  fex.Authorize(QStringLiteral("57"));
  ASSERT_EQ(server.requests().size(), 2);
  r = server.requests().last();
  EXPECT_EQ(r.header("SOAPAction"), "\"http://ar.gov.afip.dif.fexv1/FEXAuthorize\"");
  // The ampersand of the customer's name must be escaped or the XML would be malformed. The Money
  // codes 2 and 203 are written without decimals, and the associated voucher comes before the
  // items although it was added after them.
  EXPECT_EQ(r.body.toStdString(), QByteArray(
            kCabecera + "<FEXAuthorize xmlns=\"http://ar.gov.afip.dif.fexv1/\">" + kAuth +
                "<Cmp><Id>57</Id><Fecha_cbte>20260310</Fecha_cbte><Cbte_Tipo>21</Cbte_Tipo><Punto_vta>0003</Punto_vta>"
                "<Cbte_nro>8</Cbte_nro><Tipo_expo>2</Tipo_expo><Dst_cmp>203</Dst_cmp><Cliente>Joao &amp; Cia</Cliente>"
                "<Cuit_pais_cliente>50000000016</Cuit_pais_cliente><Domicilio_cliente>Rua 76 Alagoas</Domicilio_cliente>"
                "<Id_impositivo>PJ-1</Id_impositivo><Moneda_Id>DOL</Moneda_Id><Moneda_ctz>985.50</Moneda_ctz>"
                "<Obs_comerciales>Sin Observaciones</Obs_comerciales><Imp_total>2500.00</Imp_total>"
                "<Obs>Sin Observaciones</Obs><Cmps_asoc><Cmp_asoc><Cbte_tipo>19</Cbte_tipo>"
                "<Cbte_punto_vta>0003</Cbte_punto_vta><Cbte_nro>00000007</Cbte_nro><Cbte_cuit>20123456789</Cbte_cuit>"
                "</Cmp_asoc></Cmps_asoc><Forma_pago>Efectivo</Forma_pago><Incoterms>FOB</Incoterms>"
                "<Idioma_cbte>1</Idioma_cbte><Items><Item><Pro_codigo>A1</Pro_codigo><Pro_ds>Servicio</Pro_ds>"
                "<Pro_qty>2.5</Pro_qty><Pro_umed>7</Pro_umed><Pro_precio_uni>1000</Pro_precio_uni>"
                "<Pro_bonificacion>0</Pro_bonificacion><Pro_total_item>2500</Pro_total_item></Item></Items>"
                "</Cmp></FEXAuthorize></soap:Body></soap:Envelope>\n").toStdString());
}

// The export service keeps two sequences: the voucher number by type and point of sale, and the
// request identifier. Each is set and read on its own.
TEST(WSFEXv1, UltimoNumeroIdYAutorizacionContraElSimulador) {
  SimuladorWS sim;
  sim.fijaUltimoExportacion(19, 3, 7);
  sim.fijaUltimoId(56);
  ws::WSFEXv1 fex;
  conectado(fex, sim, QStringLiteral("wsfex"), sim.urlWsfex());
  ASSERT_TRUE(fex.Dummy()) << fex.Excepcion.toStdString();
  EXPECT_EQ(fex.GetLastCMP(19, QStringLiteral("3")).intValue(), 7);
  // Success is the code "0", not an empty text.
  EXPECT_EQ(fex.ErrCode, QStringLiteral("0"));
  EXPECT_EQ(fex.GetLastCMP(20, QStringLiteral("3")).intValue(), 0);
  EXPECT_EQ(fex.GetLastID().intValue(), 56);

  // Builds a voucher with one item of 1 by 100, equal to the total; only the number varies.
  auto factura = [&](int nro) {
    fex.CrearFactura(19, QStringLiteral("0003"), nro, QStringLiteral("20260310"), QStringLiteral("100.00"),
                     Money::fromUnits(1), QStringLiteral("N"), Money::fromUnits(203), QStringLiteral("Cliente"),
                     QStringLiteral("50000000016"), QStringLiteral("Calle 1"), QString(), QStringLiteral("DOL"),
                     QStringLiteral("1.00"), QStringLiteral("Sin Observaciones"), QStringLiteral("Sin Observaciones"),
                     QStringLiteral("Efectivo"), QStringLiteral("FOB"), 1, QString(), QStringLiteral("20260320"));
    fex.AgregarItem(QStringLiteral("A1"), QStringLiteral("Bien"), QStringLiteral("1"), QStringLiteral("7"),
                    QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("0"));
  };
  // A used identifier is the service's error answer: no fault, no CAE.
  factura(8);
  // 56 is the last identifier set above, so it counts as used. The result is an empty text, not
  // null, which is kept for a call that got no usable answer.
  const rt::Value repetido = fex.Authorize(QStringLiteral("56"));
  EXPECT_EQ(repetido.textValue(), QString());
  EXPECT_EQ(fex.ErrCode, QStringLiteral("1535"));
  EXPECT_FALSE(fex.ErrMsg.isEmpty());
  EXPECT_TRUE(fex.Excepcion.isEmpty());

  // The same voucher 8 goes out again with a fresh identifier, without being rebuilt: the refusal
  // neither cleared it nor used up its number.
  const rt::Value cae = fex.Authorize(QStringLiteral("57"));
  ASSERT_TRUE(cae.isText());
  EXPECT_EQ(cae.textValue().size(), 14);
  EXPECT_EQ(fex.Resultado, QStringLiteral("A"));
  EXPECT_EQ(fex.vencimiento.size(), 8);
  EXPECT_EQ(sim.ultimoExportacion(19, 3), 8);

  using G = SimuladorWS::Guion;
  sim.guion(QStringLiteral("FEXAuthorize"), G{G::Tipo::Rechazo, {{QStringLiteral("01"), QStringLiteral("Observado")}}});
  factura(9);
  EXPECT_EQ(fex.Authorize(QStringLiteral("58")).textValue(), QString());
  EXPECT_EQ(fex.Resultado, QStringLiteral("R"));
  EXPECT_EQ(fex.Obs, QStringLiteral("01: Observado"));

  // A fault answers null.
  sim.guion(QStringLiteral("FEXAuthorize"), G{G::Tipo::Http500, {}});
  // Null against the empty text of the refusals above is how a caller tells a failed call from a
  // rejected voucher.
  EXPECT_TRUE(fex.Authorize(QStringLiteral("59")).isNull());
  EXPECT_FALSE(fex.Excepcion.isEmpty());
}
}  // namespace wsfev1_test
