// The header row of a save, its companion statements and the trip voucher: the row's literals
// and conditions as golden texts, the statement order, and the batch run on SQLite and read back.
#include "voucher/save/DatosCabecera.h"

#include "common/Scripts.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "voucher/VoucherFixture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace grabarcabecera_test {
using namespace voucher;
using vouchertest::SesionVentas;

namespace {

// A complete voucher that each test copies and changes in a few fields. The amounts agree with
// each other: 100 + 1000 + 0.5 = 1100.5 net, 231.1 of VAT at 21 and 1331.6 in total.
DatosCabecera datosBase() {
  DatosCabecera d;
  d.Fecha = QStringLiteral("17/12/2026");
  // The blanks are there to be trimmed; the column is read back as Ana.
  d.recomendado_por = QStringLiteral(" Ana ");
  d.CUENTA = QStringLiteral("C0001");
  d.SucursalCuenta = QStringLiteral("0");
  d.Nombre = QStringLiteral("Cliente Uno");
  d.DOMICILIO = QStringLiteral("Belgrano 100");
  d.LOCALIDAD = QStringLiteral("Rosario");
  // Eight characters, one more than the seven that are read back from the row.
  d.CODIGOPOSTAL = QStringLiteral("S2000ABC");
  d.IDPROVINCIA = QStringLiteral("21");
  d.CONCEPTO = QStringLiteral("Entrega urgente");
  d.TELEFONO = QStringLiteral("341-555");
  d.DOCUMENTOTIPO = QStringLiteral("80");
  d.DOCUMENTONUMERO = QStringLiteral("30-11111111-2");
  d.CLASEPR = QStringLiteral("1");
  d.IdMotivoVta = QStringLiteral("1");
  d.IdVendedor = QStringLiteral("3");
  d.IDDEPOSITO = QStringLiteral("1");
  d.IDLISTA = QStringLiteral("2");
  d.Devoluciones = QStringLiteral("0");
  // Left unpadded on purpose of the test data: the row must show 0001 and 00000025, the same parts
  // as in the key given by parametrosBase.
  d.sucursal = QStringLiteral("1");
  d.numero = QStringLiteral("25");
  d.letra = QStringLiteral("A");
  d.CodigoChofer = QStringLiteral("2");
  d.FechaReparto = QStringLiteral("18/12/2026");
  d.ZonaReparto = QStringLiteral("SUR");
  d.FNTC = QStringLiteral("FC");
  d.Usuario = QStringLiteral("DEMO");
  d.UNegocio = QStringLiteral("   1");
  // A fixed moment, so that the recording time and the closing date of an order can be compared as
  // exact texts.
  d.FechaHoraServidor = QDateTime(QDate(2026, 12, 17), QTime(10, 30, 5));
  d.Totales.importes.servicios = rt::Money::fromDouble(100);
  d.Totales.importes.repuestos = rt::Money::fromDouble(1000);
  d.Totales.importes.otros = rt::Money::fromDouble(0.5);
  d.Totales.importes.total = rt::Money::fromDouble(1331.6);
  d.Totales.importes.tasas[0].iva = rt::Money::fromDouble(231.1);
  d.Totales.importes.tasas[0].tasa = 21;
  d.Totales.importes.recargo.tasa = 10.5;
  d.Totales.importes.netoGravado = rt::Money::fromDouble(1100.5);
  d.Totales.mTotalKG = rt::Money::fromDouble(12.5);
  d.Totales.mTotalBL = rt::Money::fromDouble(3);
  d.Totales.mTotalM3 = rt::Money::fromDouble(0.25);
  return d;
}

// The key must describe the same voucher as the branch, number and letter in datosBase, because
// some statements use the key and others the parts.
ParametrosCabecera parametrosBase() {
  ParametrosCabecera p;
  p.TC = QStringLiteral("FC  ");
  p.SucNroLetra = QStringLiteral("000100000025A");
  p.CondIVA = QStringLiteral("1");
  p.CondVta = QStringLiteral("1");
  return p;
}

// Finds a column without regard to case. An empty optional means the column is not in the row,
// which differs from a column present with the literal Null or ''.
std::optional<QString> valor(const common::ListaParesSQL& pares, const QString& col) {
  for (const auto& p : pares)
    if (p.Campo.compare(col, Qt::CaseInsensitive) == 0) return p.Valor;
  return std::nullopt;
}

// One variation of the header row: prepara edits copies of the base data, esperados lists literals
// that must match, and ausentes names columns that must be left out of the statement altogether.
struct CasoFila {
  const char* nombre;
  std::function<void(DatosCabecera&, ParametrosCabecera&)> prepara;
  std::map<QString, QString> esperados;  // column -> literal
  QStringList ausentes;
};

class FilaCabecera : public ::testing::Test {
 protected:
  // Opened for each test, also for those that never mention it by name.
  SesionVentas sesion;
};

// Each case's columns and literals, on the base data and parameters.
void compruebaCasos(const std::vector<CasoFila>& casos) {
  for (const CasoFila& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Fresh copies for each case, because both prepara and ArmaParesCabecera can change them.
    DatosCabecera d = datosBase();
    ParametrosCabecera p = parametrosBase();
    c.prepara(d, p);
    common::ListaParesSQL pares;
    ArmaParesCabecera(d, p, pares);
    ASSERT_FALSE(pares.isEmpty());
    // The date is the first column whatever the case switches on.
    EXPECT_EQ(pares.first().Campo, QStringLiteral("Fecha"));
    for (const auto& [col, lit] : c.esperados) EXPECT_EQ(valor(pares, col), std::optional<QString>(lit)) << col.toStdString();
    for (const QString& col : c.ausentes) EXPECT_FALSE(valor(pares, col).has_value()) << col.toStdString();
  }
}

// The voucher of origin, the discounts, the texts and the dates.
TEST_F(FilaCabecera, OrigenDescuentosYTextos) {
  // The first apostrophe falls within the 50 characters kept and becomes a blank; the second lies
  // beyond the cut. The name column treats its apostrophe differently, doubling it so that it
  // survives.
  const QString dom60 = QStringLiteral("Calle D'Angelo 123456789012345678901234567890123456'7890123456");
  compruebaCasos({
      {"sin origen", [](auto&, auto&) {}, {}, {"TCOrigen", "ComprobanteOrigen"}},
      {"origen rms",
       [](auto&, auto& p) {
         // The type is accepted in small letters and loses its final S, so rms is stored as RM.
         p.AP_TC = QStringLiteral("rms");
         p.AP_SucNroLetra = QStringLiteral("000100000010R");
       },
       {{"TCOrigen", "'RM'"}, {"ComprobanteOrigen", "'000100000010R'"}},
       {}},
      {"origen OTS y PRS",
       [](auto&, auto& p) {
         // The same rule drops the S of OTS and leaves OT.
         p.AP_TC = QStringLiteral("OTS");
         p.AP_SucNroLetra = QStringLiteral("000100000010X");
       },
       {{"TCOrigen", "'OT'"}},
       {}},
      {"solo el tercer descuento, regional es-AR",
       [](auto& d, auto&) {
         // A discount adds its two columns only when it is in use, so the third can appear without
         // the first two. The literals use a decimal point even though the regional format uses a
         // comma.
         d.Totales.importes.porcDescuento[2] = 12.5;
         d.Totales.importes.impDescuento[2] = rt::Money::fromDouble(1234.5);
       },
       {{"PorcDescuento3", "12.5"}, {"ImpDescuento3", "1234.5"}},
       {"PorcDescuento1", "ImpDescuento1", "PorcDescuento2", "ImpDescuento2", "PorcDescuento4", "ImpDescuento4"}},
      {"un descuento negativo cuenta",
       [](auto& d, auto&) { d.Totales.importes.porcDescuento[0] = -5; },
       {{"PorcDescuento1", "-5"}, {"ImpDescuento1", "0"}},
       {}},
      {"domicilio de 60 cortado a 50, su apostrofo en blanco",
       [&](auto& d, auto&) { d.DOMICILIO = dom60; },
       {{"DOMICILIO", "'" + QString(dom60.left(50)).replace('\'', ' ') + "'"}},
       {}},
      {"nombre con apostrofo duplicado",
       [](auto& d, auto&) { d.Nombre = QStringLiteral(" O'Brien "); },
       {{"Nombre", "'O''Brien'"}},
       {}},
      {"vencimiento vacio Null, con fecha su literal",
       [](auto&, auto&) {},
       {{"FechaEstFin", "Null"}, {"Fecha", "'2026-12-17T00:00:00'"}},
       {}},
      {"vencimiento con fecha",
       [](auto& d, auto&) { d.lblDescVencimiento = QStringLiteral("16/01/2027"); },
       {{"FechaEstFin", "'2027-01-16T00:00:00'"}},
       {}},
  });
}

// Codes, amounts and the delivery run.
TEST_F(FilaCabecera, CodigosImportesYReparto) {
  compruebaCasos({
      {"vendedor, deposito y lista vacios Null; codigos ajustados",
       [](auto& d, auto&) {
         // Blanks count as empty for the seller, and both codes become Null. Codes that are
         // present are aligned to four places: list 2 becomes '   2', while the type is filled on
         // the right as 'FC  '.
         d.IdVendedor = QStringLiteral("  ");
         d.IDDEPOSITO.clear();
       },
       {{"IdVendedor", "Null"}, {"IdDeposito", "Null"}, {"IdLista", "'   2'"}, {"CondicionIva", "'   1'"}, {"TC", "'FC  '"}},
       {}},
      {"clase y devoluciones con punto",
       [](auto& d, auto&) {
         // The class keeps the number at the start of the text and drops the letters after it. The
         // returns value is typed with a comma and written with a point.
         d.CLASEPR = QStringLiteral("12.5abc");
         d.Devoluciones = QStringLiteral("12,5");
       },
       {{"ClasePrecio", "12.5"}, {"Devoluciones", "12.5"}},
       {}},
      {"importes y alicuotas como numeros",
       [](auto&, auto&) {},
       {{"Importe_S_IVA", "1100.5"}, {"AlicIva", "21"}, {"AlicIvaRec", "10.5"}, {"KG", "12.5"}, {"RETGAN_Importe", "0"}},
       {}},
      {"reparto: RM con clave de viaje de 13",
       [](auto& d, auto& p) {
         // With the delivery box marked and a number requested, a typed key that has 13 characters
         // once trimmed gives -2, the mark for a trip.
         p.TC = QStringLiteral("RM");
         d.ChkReparto = true;
         d.PideNroReparto = true;
         d.txtReparto = QStringLiteral(" 000100000003X ");
       },
       {{"IdReparto", "-2"}},
       {}},
      {"reparto: RM con numero de reparto",
       [](auto& d, auto& p) {
         // The typed key is the same as in the case above, but a delivery number of 4 is also
         // present, and that turns the result into -1.
         p.TC = QStringLiteral("RM");
         d.ChkReparto = true;
         d.PideNroReparto = true;
         d.IdRepartoCpte = 4;
         d.txtReparto = QStringLiteral("000100000003X");
       },
       {{"IdReparto", "-1"}},
       {}},
      {"reparto: FC que descarga, fijado por el origen",
       [](auto& d, auto& p) {
         // When the origin already fixed the delivery, the column is left out even though the box
         // is marked.
         p.DescargaStock = true;
         d.ChkReparto = true;
         d.RepartoFijadoPorOrigen = true;
       },
       {},
       {"IdReparto"}},
      {"reparto: sin marcar, pide numero",
       [](auto& d, auto&) {
         // With the box unmarked the voucher's own number, 7, is written directly instead of a
         // negative mark.
         d.PideNroReparto = true;
         d.IdRepartoCpte = 7;
       },
       {{"IdReparto", "7"}},
       {}},
      {"reparto: sin marcar, sin pedir numero", [](auto&, auto&) {}, {}, {"IdReparto"}},
  });
}

// The currency and the loan flags.
TEST_F(FilaCabecera, MonedaYComodato) {
  compruebaCasos({
      {"moneda oculta", [](auto&, auto&) {}, {}, {"Moneda", "Cotizacion"}},
      {"moneda visible",
       [](auto& d, auto& p) {
         // Both currency columns depend on this flag. With the currency hidden neither is written.
         d.MonedaVisible = true;
         d.CodigoMoneda = QStringLiteral("   2");
         p.Cotiza = rt::Money::fromDouble(350.25);
       },
       {{"Moneda", "'   2'"}, {"Cotizacion", "350.25"}},
       {}},
      {"DevolucionEnComodato",
       [](auto& d, auto& p) {
         // Together the two flags also finish the voucher. EnComodato alone writes its own column
         // and leaves FINALIZADA out.
         d.DevolucionEnComodato = true;
         p.EnComodato = true;
       },
       {{"EnComodato", "1"}, {"FINALIZADA", "1"}},
       {"Complementario"}},
      {"EnComodato", [](auto&, auto& p) { p.EnComodato = true; }, {{"EnComodato", "1"}}, {"FINALIZADA"}},
      {"DevolucionProveedores", [](auto& d, auto&) { d.DevolucionProveedores = true; }, {{"Complementario", "1"}}, {}},
  });
}

// The estimated start, the carrier and the business units.
TEST_F(FilaCabecera, InicioTransporteYUnidad) {
  // A PR has no estimated start. The other types shown take the delivery date, 18/12/2026, and
  // fall back to the voucher's date when it is empty.
  compruebaCasos({
      {"PR sin inicio estimado",
       [](auto&, auto& p) { p.TC = QStringLiteral("PR"); },
       {},
       {"FechaEstInicio"}},
      {"inicio estimado: la fecha de reparto",
       [](auto&, auto&) {},
       {{"FechaEstInicio", "'2026-12-18T00:00:00'"}},
       {}},
      {"inicio estimado: reparto vacio toma la fecha del comprobante",
       [](auto& d, auto&) { d.FechaReparto.clear(); },
       {{"FechaEstInicio", "'2026-12-17T00:00:00'"}},
       {}},
      {"transporte de proveedor",
       [](auto& d, auto&) {
         // The code belongs to a supplier, so the name and address come from the supplier's data
         // and the typed text is ignored. The address joins street, number and, after two blanks,
         // the town: 'Mitre 1450  Avellaneda'.
         d.CodigoTransporte = QStringLiteral("P0100");
         d.Transporte = {true, QStringLiteral("Transportes O'Sur"), QStringLiteral(" Mitre "), QStringLiteral("1450"),
                         QStringLiteral("Avellaneda")};
         d.TransporteReparto = QStringLiteral("no se usa");
       },
       {{"TRANSPORTE", "'P0100'"},
        {"TRANSPORTE_NOMBRE", "'Transportes O Sur'"},
        {"TRANSPORTE_DOMICILIO", "'Mitre 1450  Avellaneda'"}},
       {}},
      {"transporte que no es proveedor: el texto tecleado",
       [](auto& d, auto&) {
         // The code is not a supplier's, so the typed text is split by position: its first 100
         // characters are the name and the rest is the address. Replacing the apostrophe with one
         // blank keeps those positions.
         d.CodigoTransporte = QStringLiteral("Z9");
         d.TransporteReparto = QStringLiteral("Fletes D'Ugo").leftJustified(100) + QStringLiteral("Ruta 9");
       },
       {{"TRANSPORTE", "'Z9'"},
        {"TRANSPORTE_NOMBRE", "'" + QStringLiteral("Fletes D Ugo").leftJustified(100) + "'"},
        {"TRANSPORTE_DOMICILIO", "'Ruta 9'"}},
       {}},
      {"sin transporte", [](auto&, auto&) {}, {{"TRANSPORTE_NOMBRE", "''"}, {"TRANSPORTE_DOMICILIO", "''"}}, {"TRANSPORTE"}},
      {"unidad de destino, o la de la sesion",
       [](auto& d, auto&) { d.gUnegocioDestino = QStringLiteral("3"); },
       {{"UNEGOCIO_DESTINO", "'   3'"}, {"UNEGOCIO", "'   1'"}, {"SUCURSAL", "'0001'"}, {"NUMERO", "'00000025'"}, {"LETRA", "'A'"}},
       {}},
  });
}

// Everything that adds a column on gives 88 columns; everything off, 69.
void todoEncendido(DatosCabecera& d, ParametrosCabecera& p) {
  // Unlike the PR used for the smallest row, a RM also carries the estimated start.
  p.TC = QStringLiteral("RM");
  p.AP_TC = QStringLiteral("NP");
  p.AP_SucNroLetra = QStringLiteral("000100000042X");
  p.EnComodato = true;
  d.ChkReparto = true;
  // Each of the four percentages brings its amount column with it, which makes eight of the 19
  // columns between 69 and 88. The origin and the currency add two each.
  d.Totales.importes.porcDescuento[0] = 1;
  d.Totales.importes.porcDescuento[1] = 2;
  d.Totales.importes.porcDescuento[2] = 3;
  d.Totales.importes.porcDescuento[3] = 4;
  d.MonedaVisible = true;
  d.CodigoMoneda = QStringLiteral("   1");
  d.CodigoTransporte = QStringLiteral("P0100");
  d.CpteBloqueado = true;
  d.DevolucionEnComodato = true;
  d.DevolucionProveedores = true;
  d.NPSinAprobar = true;
}

TEST_F(FilaCabecera, LaFilaMayorTiene88ColumnasYLaMenor69) {
  DatosCabecera d = datosBase();
  ParametrosCabecera p = parametrosBase();
  common::ListaParesSQL pares;
  // PR gives the smallest row because it drops the estimated start that the base type FC would
  // have.
  p.TC = QStringLiteral("PR");
  ArmaParesCabecera(d, p, pares);
  EXPECT_EQ(pares.size(), 69);

  d = datosBase();
  p = parametrosBase();
  todoEncendido(d, p);
  // The list still holds the 69 pairs of the first call, and the count of 88 shows that
  // ArmaParesCabecera starts it again instead of appending.
  ArmaParesCabecera(d, p, pares);
  EXPECT_EQ(pares.size(), 88);
  EXPECT_EQ(pares[0].Campo, QStringLiteral("Fecha"));
  // When the delivery column is present it goes second, right after the date, and the recording
  // time closes the row. The INSERT text checked further down depends on this order.
  EXPECT_EQ(pares[1].Campo, QStringLiteral("IdReparto"));
  EXPECT_EQ(pares.last().Campo, QStringLiteral("FechaHora_Grabacion"));
}

// ArmaParesCabecera writes its corrections back into the data. A delivery date that is no date
// takes the voucher's date, and the apostrophe in the carrier becomes a blank. ElementoViaje reads
// both fields, so the header must be built before the trip.
TEST_F(FilaCabecera, ElTransporteTecleadoYLaFechaCorregidaQuedanParaElViaje) {
  DatosCabecera d = datosBase();
  ParametrosCabecera p = parametrosBase();
  d.FechaReparto = QStringLiteral("no es fecha");
  d.TransporteReparto = QStringLiteral("Fletes D'Ugo");
  common::ListaParesSQL pares;
  ArmaParesCabecera(d, p, pares);
  EXPECT_EQ(d.FechaReparto, QStringLiteral("17/12/2026"));
  EXPECT_EQ(d.TransporteReparto, QStringLiteral("Fletes D Ugo"));
}

// The voucher's own date has no fallback, unlike the delivery date, so a text that is no date
// stops the header with an exception.
TEST_F(FilaCabecera, UnaFechaDelComprobanteQueNoEsFechaFalla) {
  DatosCabecera d = datosBase();
  d.Fecha = QStringLiteral("32/13/2026");
  common::ListaParesSQL pares;
  EXPECT_ANY_THROW(ArmaParesCabecera(d, parametrosBase(), pares));
}

// ---- The companion statements ----

QStringList sentencias(const QStringList& lista) {
  // Removes the empty elements, among them the free one at the end of the list, leaving just the
  // statements to count and compare.
  QStringList r;
  for (const QString& s : lista)
    if (!s.isEmpty()) r << s;
  return r;
}

// Follows the two steps of a save: the pairs are built first and give the delivery decision, then
// both are used to write the statements. The optional callback is the point where a new trip adds
// its own.
QStringList armaLista(DatosCabecera& d, ParametrosCabecera& p, const std::function<void(QStringList&)>& viaje = {}) {
  common::ListaParesSQL pares;
  const DecisionReparto r = ArmaParesCabecera(d, p, pares);
  QStringList lista{QString()};
  AgregaSentenciasCabecera(lista, d, p, r, pares, viaje);
  // The pairs are used up by the INSERT and come back empty. The list must end in an empty
  // element, ready for the next statement.
  EXPECT_TRUE(pares.isEmpty());
  EXPECT_TRUE(lista.last().isEmpty());
  return lista;
}

// Switches on every optional statement used here and checks both their texts and their order,
// since several of them touch the same tables.
TEST_F(FilaCabecera, ConTodasLasCondicionesLasSentenciasVanEnElOrdenDeLosPasos) {
  DatosCabecera d = datosBase();
  ParametrosCabecera p = parametrosBase();
  p.TC = QStringLiteral("RM");
  // Given in small letters, yet the order is found and closed as 'NP'.
  p.AP_TC = QStringLiteral("np");
  p.AP_SucNroLetra = QStringLiteral("000100000042X");
  d.FNTC = QStringLiteral("RM");
  // An advance above zero is what produces the update of the advance invoice; the next test shows
  // that 0 and -3 do not.
  d.Totales.importes.anticipo = rt::Money::fromDouble(10);
  d.NroFCAnticipo = QStringLiteral("000100000001A");
  // With these three flags and the typed key the note joins an existing trip: its earlier links
  // are deleted and a new one is written with the voucher's total.
  d.EsRemitoViaje = true;
  d.ChkReparto = true;
  d.PideNroReparto = true;
  d.txtReparto = QStringLiteral("000100000003X");
  d.FacturacionAutomatica = true;
  d.PedidoConSaldo = true;
  d.FinalizarPedido = true;
  // A second trip key, not typed but received as a parameter. It gets its own link with amount 0,
  // and no deletion goes before it.
  d.IdViajeParametro = QStringLiteral("000100000009X");
  d.AdicionalesPeriodo = QStringLiteral("2026-12");
  // A marker instead of a real trip, enough to show where the callback's statements go: after the
  // header and the advance, and before the deletion of links.
  const QStringList lista =
      sentencias(armaLista(d, p, [](QStringList& l) { AgregaSentencia(l, QStringLiteral("-- viaje")); }));
  // Each text is the start of a statement, so the long INSERT of the header needs only its first
  // columns. The deletion must come after the trip's own statements, because it also removes the
  // link that ElementoViaje has just written for this note.
  const char* prefijos[] = {"INSERT INTO V_MV_CPTE (Fecha,IdReparto,",
                            "UPDATE V_MV_CPTE SET Anticipo = 2 WHERE TC = 'FC' AND IdComprobante = '000100000001A'",
                            "-- viaje",
                            "DELETE FROM MV_APLICACION WHERE TC = 'VJ' AND TCO_ORIGEN = 'RM' AND IDCOMPROBANTE = "
                            "'000100000025A' AND SUCURSAL_ORIGEN = '0001' AND NUMERO_ORIGEN = '00000025' AND LETRA_ORIGEN = 'A'",
                            "INSERT INTO MV_APLICACION (CUENTA,TC,SUCURSAL,NUMERO,LETRA,TCO_ORIGEN,SUCURSAL_ORIGEN,NUMERO_ORIGEN,"
                            "LETRA_ORIGEN,IMPORTE,IDCOMPROBANTE,IDCOMPROBANTE_ORIGEN,IDCOMPLEMENTO_ORIGEN) VALUES ('C0001','VJ',"
                            "'0001','00000003','X','RM','0001','00000025','A',1331.6,'000100000003X','000100000025A','0')",
                            "UPDATE MA_CUENTAS_AUTOCPTES SET FECHAULTMOV = '2026-12-17T00:00:00' WHERE CUENTA = 'C0001'",
                            "UPDATE MA_CUENTAS_AUTOCPTESDET SET NROULTIMACUOTA = NROULTIMACUOTA + 1 WHERE CUENTA = 'C0001' AND CUOTAS > 0",
                            "UPDATE V_MV_CPTE SET FINALIZADA = 1, FECHAFINALIZACION = '17/12/26 10:30' WHERE TC = 'NP' AND "
                            "IDCOMPROBANTE = '000100000042X'",
                            "INSERT INTO MV_APLICACION (CUENTA,TC,SUCURSAL,NUMERO,LETRA,TCO_ORIGEN,SUCURSAL_ORIGEN,NUMERO_ORIGEN,"
                            "LETRA_ORIGEN,IMPORTE,IDCOMPROBANTE,IDCOMPROBANTE_ORIGEN,IDCOMPLEMENTO_ORIGEN) VALUES ('C0001','VJ',"
                            "'0001','00000009','X','RM','0001','00000025','A',0,'000100000009X','000100000025A','0')",
                            "UPDATE V_MV_AdicionalesAFacturar SET FACTURADO = 1, OBSERVACIONES = 'RM 000100000025A' WHERE "
                            "CUENTA = 'C0001' AND PERIODO = '2026-12'"};
  // The count has to match before the loop, which uses the position in the list as the index into
  // the expected texts.
  ASSERT_EQ(lista.size(), int(std::size(prefijos))) << lista.join('\n').toStdString();
  for (int i = 0; i < lista.size(); ++i) EXPECT_TRUE(lista[i].startsWith(QLatin1String(prefijos[i]))) << lista[i].toStdString();
}

// Each case lacks at least one condition for its companion statement, so the header INSERT must be
// left alone in the list.
TEST_F(FilaCabecera, CadaCompaniaFaltaSinSuCondicion) {
  struct Caso {
    const char* nombre;
    std::function<void(DatosCabecera&, ParametrosCabecera&)> prepara;
  } casos[] = {
      {"ninguna condicion", [](auto&, auto&) {}},
      {"anticipo 0", [](auto& d, auto&) { d.NroFCAnticipo = QStringLiteral("000100000001A"); }},
      {"anticipo negativo", [](auto& d, auto&) { d.Totales.importes.anticipo = rt::Money::fromDouble(-3); }},
      {"origen que no es NP",
       [](auto& d, auto& p) {
         // Both order flags are on, but only an NP is closed in this way.
         p.AP_TC = QStringLiteral("RM");
         p.AP_SucNroLetra = QStringLiteral("000100000042X");
         d.PedidoConSaldo = d.FinalizarPedido = true;
       }},
      {"NP que no se finaliza",
       [](auto& d, auto& p) {
         // A pending balance is not enough; the order stays open until it is also marked to be
         // finished.
         p.AP_TC = QStringLiteral("NP");
         p.AP_SucNroLetra = QStringLiteral("000100000042X");
         d.PedidoConSaldo = true;
       }},
      {"viaje y periodo en blanco",
       [](auto& d, auto&) {
         // Keys made of blanks count as empty, so neither a trip link nor an update of the
         // additional charges is written.
         d.IdViajeParametro = QStringLiteral("   ");
         d.AdicionalesPeriodo = QStringLiteral("  ");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DatosCabecera d = datosBase();
    ParametrosCabecera p = parametrosBase();
    c.prepara(d, p);
    const QStringList lista = sentencias(armaLista(d, p));
    ASSERT_EQ(lista.size(), 1);
    EXPECT_TRUE(lista[0].startsWith(QLatin1String("INSERT INTO V_MV_CPTE (")));
  }
}

// In this mode the order is not closed, and the two flags change inside the data: PedidoConSaldo
// ends as false and FinalizarPedido as true. Code that reads them after this step sees the new
// values.
TEST_F(FilaCabecera, EnModoMadereraNoSeCierraElPedido) {
  DatosCabecera d = datosBase();
  ParametrosCabecera p = parametrosBase();
  p.AP_TC = QStringLiteral("NP");
  p.AP_SucNroLetra = QStringLiteral("000100000042X");
  d.PedidoConSaldo = true;
  d.FinalizarPedido = false;
  d.Maderera = true;
  const QStringList lista = sentencias(armaLista(d, p));
  EXPECT_EQ(lista.size(), 1);
  EXPECT_FALSE(d.PedidoConSaldo);
  EXPECT_TRUE(d.FinalizarPedido);
}

// ---- The batch on SQLite ----

class LoteCabecera : public ::testing::Test {
 protected:
  // One row for each companion statement to change. Two instalment rows share the account, one
  // with 6 instalments and one with 0, to check that the second is left alone.
  SesionVentas sesion{QStringLiteral(
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FINALIZADA) VALUES ('NP', '000100000042X', 0, 0)\n"
      "INSERT INTO MA_CUENTAS_AUTOCPTES (CUENTA, FECHAULTMOV) VALUES ('C0001', NULL)\n"
      "INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, CUOTAS, NROULTIMACUOTA) VALUES ('C0001', 6, 2)\n"
      "INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, CUOTAS, NROULTIMACUOTA) VALUES ('C0001', 0, 0)\n"
      "INSERT INTO V_MV_AdicionalesAFacturar (CUENTA, PERIODO, FACTURADO) VALUES ('C0001', '2026-12', 0)\n")};
  testsupport::ScriptedDialogs dialogos;

  // Runs the whole list as one batch and reports whether it finished without error. A failure also
  // raises a message, which a test must script in dialogos.
  bool corre(QStringList lista) {
    bool error = false;
    long nativo = 0;
    common::GActualizarDatoScript(lista, error, nativo);
    return !error;
  }
  rt::Value lee(const QString& sql, const char* campo) { return sesion.db.firstValue(sql, QLatin1String(campo)); }
};

// Writes the row with its optional columns on and reads the values back, which shows that every
// literal is accepted by its column.
TEST_F(LoteCabecera, LaFilaMayorSeLeeColumnaPorColumna) {
  DatosCabecera d = datosBase();
  ParametrosCabecera p = parametrosBase();
  todoEncendido(d, p);
  // Doubled inside the statement and read back with a single apostrophe.
  d.Nombre = QStringLiteral("O'Brien");
  d.Totales.importes.impDescuento[2] = rt::Money::fromDouble(1234.5);
  d.Totales.importes.porcDescuento[2] = 12.5;
  d.CLASEPR = QStringLiteral("2");
  d.Devoluciones = QStringLiteral("1,5");
  d.lblDescVencimiento = QStringLiteral("16/01/2027");
  p.Cotiza = rt::Money::fromDouble(350.25);
  ASSERT_TRUE(corre(armaLista(d, p)));
  // Texts as the program shows them: decimals with a comma and dates as day, month and year.
  // IdReparto is -1 because the box is marked and no number is requested, and UNEGOCIO_DESTINO
  // takes the session's unit because no other was given.
  const std::map<QString, QString> esperados = {
      {"Fecha", "17/12/2026"},           {"IdReparto", "-1"},        {"Chofer", "2"},
      {"FechaEstFin", "16/01/2027"},     {"recomendado_por", "Ana"}, {"TC", "RM"},
      {"CUENTA", "C0001"},               {"Nombre", "O'Brien"},      {"CODIGOPOSTAL", "S2000AB"},
      {"IDPROVINCIA", "21"},             {"Observaciones", "Entrega urgente"},
      {"DOCUMENTOTIPO", "80"},           {"ClasePrecio", "2"},       {"IdVendedor", "3"},
      {"TCOrigen", "NP"},                {"ComprobanteOrigen", "000100000042X"},
      {"ImporteInsumos", "1000"},        {"Importe", "1331,6"},      {"Importe_S_IVA", "1100,5"},
      {"AlicIvaRec", "10,5"},            {"PorcDescuento3", "12,5"}, {"ImpDescuento3", "1234,5"},
      {"Devoluciones", "1,5"},           {"Moneda", "1"},            {"Cotizacion", "350,25"},
      {"KG", "12,5"},                    {"M3", "0,25"},             {"FechaEstInicio", "18/12/2026"},
      {"TRANSPORTE", "P0100"},           {"IDPALM", "SUR"},          {"USUARIO", "DEMO"},
      {"UNEGOCIO", "1"},                 {"NUMERO", "00000025"},     {"EnComodato", "Verdadero"},
      {"BLOQUEADA", "Verdadero"},                {"FINALIZADA", "Verdadero"},        {"Complementario", "Verdadero"},
      {"APROBADO", "Verdadero"},
      {"IdComprobante", "000100000025A"}, {"IdComplemento", "0"},  {"SucursalCuenta", "0"},
      {"DOMICILIO", "Belgrano 100"},     {"Localidad", "Rosario"},   {"TELEFONO", "341-555"},
      {"DOCUMENTONUMERO", "30-11111111-2"}, {"CondicionIva", "1"}, {"IDCOND_CPRA_VTA", "1"},
      {"idmotivocpravta", "1"},          {"IdDeposito", "1"},        {"IdLista", "2"},
      {"ImporteServicios", "100"},       {"ImporteOtrosConceptos", "0,5"}, {"AlicIva", "21"},
      {"ImporteIVA", "231,1"},           {"ImporteIVARec", "0"},     {"AlicIva2", "0"},
      {"ImporteIVA2", "0"},              {"importeImpuestosInternos", "0"}, {"ITC", "0"},
      {"NetoGravado", "1100,5"},         {"NetoNoGravado", "0"},     {"PorcRecargo", "0"},
      {"PorcDescuento1", "1"},           {"ImpDescuento1", "0"},     {"PorcDescuento2", "2"},
      {"ImpDescuento2", "0"},            {"PorcDescuento4", "4"},    {"ImpDescuento4", "0"},
      {"ExentoIvaServicios", "Falso"},   {"ExentoIvaArticulos", "Falso"}, {"ExentoIvaOtros", "Falso"},
      {"Impreso", "Falso"},              {"NroComprobanteAsociado", ""}, {"Anticipo", "0"},
      {"ImpAnticipo", "0"},              {"NroAnticipo", ""},        {"RETGAN_Importe", "0"},
      {"RETIBR_Importe", "0"},           {"RETIVA_Importe", "0"},    {"BL", "3"},
      {"TRANSPORTE_NOMBRE", ""},         {"TRANSPORTE_DOMICILIO", ""}, {"UNEGOCIO_DESTINO", "1"},
      {"SUCURSAL", "0001"},              {"LETRA", "A"},             {"AdicionalDMD", ""},
      {"SOLICITANTE", ""},                 {"FechaHora_Grabacion", "17/12/2026 10:30:05"}};
  // Bit columns read back as the regional True.
  for (const auto& [col, texto] : esperados) {
    // The type RM picks out the new row, since the only voucher inserted beforehand is an NP.
    // Values are trimmed because several codes are stored with padding.
    const rt::Value v = lee(QStringLiteral("SELECT ") + col + QStringLiteral(" AS V FROM V_MV_CPTE WHERE TC = 'RM'"), "V");
    EXPECT_EQ(rt::toText(v).trimmed(), texto) << col.toStdString();
  }
}

TEST_F(LoteCabecera, LasCompaniasSeAplicanEnElLote) {
  DatosCabecera d = datosBase();
  ParametrosCabecera p = parametrosBase();
  p.AP_TC = QStringLiteral("NP");
  p.AP_SucNroLetra = QStringLiteral("000100000042X");
  d.FacturacionAutomatica = true;
  d.PedidoConSaldo = d.FinalizarPedido = true;
  d.AdicionalesPeriodo = QStringLiteral("2026-12");
  ASSERT_TRUE(corre(armaLista(d, p)));
  EXPECT_EQ(sesion.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NP' AND FINALIZADA = 1 AND FECHAFINALIZACION = '17/12/26 10:30'")), 1);
  // The row with 6 instalments goes from 2 to 3, and the row with 0 instalments keeps its 0.
  EXPECT_EQ(sesion.db.count(QStringLiteral("MA_CUENTAS_AUTOCPTESDET WHERE NROULTIMACUOTA = 3")), 1);
  EXPECT_EQ(sesion.db.count(QStringLiteral("MA_CUENTAS_AUTOCPTESDET WHERE CUOTAS = 0 AND NROULTIMACUOTA = 0")), 1);
  EXPECT_EQ(sesion.db.count(QStringLiteral("MA_CUENTAS_AUTOCPTES WHERE FECHAULTMOV IS NOT NULL")), 1);
  // Three blanks separate the type from the key: two fill FC to four places and one is the
  // separator.
  EXPECT_EQ(sesion.db.count(QStringLiteral("V_MV_AdicionalesAFacturar WHERE FACTURADO = 1 AND OBSERVACIONES = 'FC   000100000025A'")), 1);
}

// The batch is all or nothing. The last statement fails, and the header and the closing of the
// order, which come earlier, must be undone.
TEST_F(LoteCabecera, UnaSentenciaPosteriorQueFallaDejaElPedidoAbierto) {
  DatosCabecera d = datosBase();
  ParametrosCabecera p = parametrosBase();
  p.AP_TC = QStringLiteral("NP");
  p.AP_SucNroLetra = QStringLiteral("000100000042X");
  d.PedidoConSaldo = d.FinalizarPedido = true;
  QStringList lista = armaLista(d, p);
  // Added through AgregaSentencia after the list is complete, so every valid statement has its
  // turn before the error.
  AgregaSentencia(lista, QStringLiteral("INSERT INTO TABLA_QUE_NO_EXISTE (A) VALUES (1)"));
  dialogos.expectMsgBox().title(QLatin1String(common::kTituloAvisoOperador));
  EXPECT_FALSE(corre(lista));
  EXPECT_EQ(sesion.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NP' AND FINALIZADA = 0")), 1);
  // The header INSERT is the first statement, so its absence shows that the undo reaches back to
  // the start.
  EXPECT_EQ(sesion.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC'")), 0);
}

// The note joins the typed trip: its own earlier links go, another note's link whose trip key
// happens to equal this note's key stays.
TEST_F(LoteCabecera, UnirseAUnViajeBorraSoloLosEnlacesDeEsteRemito) {
  DatosCabecera d = datosBase();
  ParametrosCabecera p = parametrosBase();
  // The type, key and letter are changed together in both structures, because the deletion
  // compares the note's full key and also its separate parts.
  p.TC = QStringLiteral("RM");
  p.SucNroLetra = QStringLiteral("000100000025R");
  d.FNTC = QStringLiteral("RM");
  d.sucursal = QStringLiteral("1");
  d.numero = QStringLiteral("25");
  d.letra = QStringLiteral("R");
  d.ChkReparto = d.PideNroReparto = true;
  d.txtReparto = QStringLiteral("000100000003X");
  d.EsRemitoViaje = true;
  // This row has 000100000025R as its trip key, equal to the key of the note being saved, but its
  // origin is the note 0002-00000001-R. The origin's parts in the deletion are what keep it.
  sesion.ejecuta(QStringLiteral(
      "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
      "LETRA_ORIGEN, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN) VALUES ('C0002', 'VJ', '0001', '00000025', 'R', 'RM', '0002', "
      "'00000001', 'R', '000100000025R', '000200000001R')"));
  // A new trip, number 8, different from the typed trip, number 3. The numbering statement is
  // empty and no driver was found.
  DatosViaje v{QStringLiteral("0001"), QStringLiteral("00000008"), QString(), false, {}, {}, {}};
  // The element built by ElementoViaje holds the trip and its link together. It is added through
  // the callback and therefore runs before the deletion.
  ASSERT_TRUE(corre(armaLista(d, p, [&](QStringList& l) { AgregaSentencia(l, ElementoViaje(v, d, p.TC, p.SucNroLetra)); })));
  // The trip created in the same save keeps its row without a link.
  EXPECT_EQ(sesion.db.count(QStringLiteral("MV_VIAJES WHERE IDCOMPROBANTE = '000100000008X'")), 1);
  // The new trip's link stored the note's key in IDCOMPROBANTE and the trip's in
  // IDCOMPROBANTE_ORIGEN. The deletion looks for the note's key in the first of these, so that
  // link goes.
  EXPECT_EQ(sesion.db.count(QStringLiteral("MV_APLICACION WHERE IDCOMPROBANTE_ORIGEN = '000100000008X'")), 0);
  // The link that remains is the one to the typed trip, with the keys the other way round: the
  // trip in IDCOMPROBANTE and the note as the origin.
  EXPECT_EQ(sesion.db.count(QStringLiteral("MV_APLICACION WHERE IDCOMPROBANTE = '000100000003X' AND "
                                           "IDCOMPROBANTE_ORIGEN = '000100000025R' AND IMPORTE = 1331.6")),
            1);
  EXPECT_EQ(sesion.db.count(QStringLiteral("MV_APLICACION WHERE CUENTA = 'C0002'")), 1);
}

// ---- The trip voucher ----

TEST_F(FilaCabecera, LaClaveDelViaje) {
  // The branch is filled to four digits and the number to eight, then X is added. An empty number
  // or one made of zeros becomes 1, so 12 with no number gives 001200000001X.
  const struct {
    const char *suc, *nro, *clave;
  } casos[] = {{"1", "7", "000100000007X"}, {"0001", "00000000", "000100000001X"}, {"12", "", "001200000001X"}};
  for (const auto& c : casos) EXPECT_EQ(ClaveViaje(QLatin1String(c.suc), QLatin1String(c.nro)), QLatin1String(c.clave));
}

TEST_F(FilaCabecera, ElElementoDelViaje) {
  DatosCabecera d = datosBase();
  d.CUENTA = QStringLiteral(" C0001 ");
  d.CodigoChofer = QStringLiteral("3");
  d.TransporteReparto = QStringLiteral("  Fletes  ");
  // The false says that no driver was found, so x, y and z must not reach the statement: the
  // vehicle and the driver's name stay empty, while the code 3 is still written.
  DatosViaje sinChofer{QStringLiteral("0001"), QStringLiteral("00000007"), QStringLiteral("UPDATE numeracion"), false,
                       QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
  // One list element carries three statements separated by a carriage return, in the order
  // numbering, trip and link.
  const QStringList partes = ElementoViaje(sinChofer, d, QStringLiteral("RM"), QStringLiteral("000100000025R")).split('\r');
  ASSERT_EQ(partes.size(), 3);
  EXPECT_EQ(partes[0], QStringLiteral("UPDATE numeracion"));
  // The trip takes its date from the delivery date, its remarks from the trimmed carrier text, and
  // its kilos, bundles and volume from the totals.
  EXPECT_EQ(partes[1], QStringLiteral("INSERT INTO MV_VIAJES (TC,IDCOMPROBANTE,fecha,vehiculo,chofer,Nombre_chofer,Precinto,"
                                      "Observaciones,Total_kilos,Total_bultos,Total_m3) VALUES ('VJ','000100000007X',"
                                      "'2026-12-18T00:00:00','','   3','','','Fletes',12.5,3,0.25)"));
  // The origin's parts are cut from the key passed as an argument: the letter is R although the
  // data hold A. The account is trimmed and the amount is the voucher's total.
  EXPECT_EQ(partes[2], QStringLiteral("INSERT INTO MV_APLICACION (CUENTA,TC,SUCURSAL,NUMERO,LETRA,TCO_ORIGEN,SUCURSAL_ORIGEN,"
                                      "NUMERO_ORIGEN,LETRA_ORIGEN,IMPORTE,IDCOMPROBANTE,IDCOMPROBANTE_ORIGEN,"
                                      "IDCOMPLEMENTO_ORIGEN) VALUES ('C0001','VJ','0001','00000007','X','RM','0001',"
                                      "'00000025','R',1331.6,'000100000025R','000100000007X','0')"));
  // The same trip with a driver found. Surname and first name are trimmed and joined by a comma,
  // and the vehicle is filled in.
  DatosViaje conChofer = sinChofer;
  conChofer.ChoferEncontrado = true;
  conChofer.apellido = QStringLiteral("Perez");
  conChofer.Nombres = QStringLiteral("Juan ");
  conChofer.VEHICULO = QStringLiteral("Camion");
  EXPECT_TRUE(ElementoViaje(conChofer, d, QStringLiteral("RM"), QStringLiteral("000100000025R"))
                  .contains(QLatin1String("'Camion','   3','Perez, Juan',''")));
}

}  // namespace
}  // namespace grabarcabecera_test
