// The entry row: which columns a line carries and their literals, the sequence and the totals,
// the statements run on SQLite and read back, and the writer over the form.
#include "voucher/save/Asiento.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "support/Raised.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/save/GrabacionFixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <optional>

namespace asientofilas_test {
using namespace voucher;
using rt::Money;

namespace {

Money m(double v) { return Money::fromDouble(v); }

// Base figures for the row tests; each test takes its own copy and changes what it needs. Some
// texts are deliberately raw: CONCEPTO and CUENTA carry outer blanks and IdVendedor, CONDICIONIVA
// and MotivoVta are unpadded, so the expected literals 'Venta mostrador', 'C0001' and '   3' prove
// the trimming and the padding to four characters.
FuenteAsiento fuente() {
  FuenteAsiento f;
  f.FECHA = QStringLiteral("05/03/2025");
  f.CONCEPTO = QStringLiteral(" Venta mostrador ");
  f.IdVendedor = QStringLiteral("3");
  f.CUENTA = QStringLiteral(" C0001 ");
  f.NOMBRE = QStringLiteral("Juan Perez");
  f.DOCUMENTONUMERO = QStringLiteral("20-12345678-6");
  f.CONDICIONIVA = QStringLiteral("1");
  f.lblDescVencimiento = QStringLiteral("04/04/2025");
  f.Moneda = QStringLiteral("   1");
  f.MotivoVta = QStringLiteral("1");
  f.CuentaCliente = QStringLiteral("C0001");
  f.Usuario = QStringLiteral("DEMO");
  f.IdCaja = QStringLiteral("1");
  f.Unegocio = QStringLiteral("   1");
  f.Hoy = QDate(2025, 3, 5);
  totals::ImportesComprobante& t = f.Totales.importes;
  t.total = m(1210);
  t.netoGravado = m(1000);
  t.netoNoGravado = m(50);
  // Part of the 50 above, not an addition to it. With ArtExentoaNoGrav set, this 30 moves between
  // two VAT book columns: 50 - 30 = 20 stays non-taxed and 7.5 + 30 = 37.5 becomes exempt.
  f.Totales.mNetoNOGravadoInsumos = m(30);
  t.tasas[0] = {21, m(1000), m(210), rt::Money()};
  t.impuestoInterno = m(7.5);
  t.percepcionIIBB = m(12.34);
  // A surcharge rate with no surcharge amount, enough to show that LIVA_ALICIVAREC is filled from
  // the rate itself.
  t.recargo.tasa = 10.5;
  return f;
}

// The entry's running state. Secuencia and both totals keep their defaults, so the first written
// line gets number 1; cabecera tells whether a line still has to carry the customer and VAT book
// columns.
DatosAsiento datos(bool cabecera = true) {
  DatosAsiento a;
  a.TC = QStringLiteral("FC");
  a.Sucursal = QStringLiteral("0001");
  a.Numero = QStringLiteral("00000025");
  a.Letra = QStringLiteral("A");
  a.TipoReg = QStringLiteral("V1");
  a.Periodo = QStringLiteral("2025");
  a.NumeroAsiento = 7;
  a.CabeceraPendiente = cabecera;
  return a;
}

LineaAsiento linea(const char* cuenta, const char* lado, double importe) {
  LineaAsiento l;
  l.Cuenta = QString::fromUtf8(cuenta);
  l.DebeHaber = QString::fromUtf8(lado);
  l.Importe = m(importe);
  return l;
}

// Finds a column whatever its case and returns its SQL literal. An absent column gives nullopt,
// which is different from a column present with the literal NULL, so tests can tell "not written"
// from "written as null". Dereference the result just for columns the row must carry.
std::optional<QString> valor(const common::ListaParesSQL& pares, const char* col) {
  for (const auto& p : pares)
    if (p.Campo.compare(QLatin1String(col), Qt::CaseInsensitive) == 0) return p.Valor;
  return std::nullopt;
}

// Keeps order and duplicates, so a test can check both the position of a column and that it
// appears once.
QStringList columnas(const common::ListaParesSQL& pares) {
  QStringList c;
  for (const auto& p : pares) c << p.Campo;
  return c;
}

}  // namespace

TEST(AsientoFilas, LineaDeCabeceraYLineasSiguientesEnOrden) {
  const FuenteAsiento f = fuente();
  const DatosAsiento a = datos();
  const auto cab = ParesLineaAsiento(f, a, linea("C0001", "D", 1210), true);
  // The whole list is compared in order. A header line has 47 columns: 21 common ones, 21 of
  // header (CabCuenta to LIVA_ALICIVA3) and 5 closing ones from Vencimiento on. A column added to
  // the row must be added here in its place, and the counts used further down move with it.
  EXPECT_EQ(columnas(cab),
            QStringList({"Fecha", "FechaSubDiario", "Mes_Operativo", "[NUMERO ASIENTO]", "Cuenta", "SucursalCuenta",
                         "Secuencia", "CabImporte", "[Debe-Haber]", "Importe", "Periodo", "TC", "Sucursal", "Numero",
                         "Letra", "Tipo_Reg", "Detalle", "Moneda", "cotizacion", "IdVendedor", "IdMotivo", "CabCuenta",
                         "CabNombre", "CabCuit", "CabCondIVA", "LIVA_TIPO", "LIVA_TOTAL", "LIVA_IMPNETOGRAV",
                         "LIVA_IMPNETONGRAV", "LIVA_IMPIVA", "LIVA_IMPIVAREC", "LIVA_IMPIVA2", "LIVA_IMPIVA3",
                         "LIVA_EXENTO", "LIVA_ITC", "LIVA_RET_GANANCIAS", "LIVA_RET_IBTOS", "LIVA_RET_PERC",
                         "LIVA_ALICIVA", "LIVA_ALICIVAREC", "LIVA_ALICIVA2", "LIVA_ALICIVA3", "Vencimiento",
                         "USUARIO_LOGEADO", "IdCajas", "Unegocio", "FechaHora_Grabacion"}));
  // The day comes first in the form's text, so 05/03/2025 is 5 March and the operating month is 3.
  // Month and codes are quoted as text, while the entry number and the amounts are bare numbers.
  EXPECT_EQ(*valor(cab, "Fecha"), QStringLiteral("'2025-03-05T00:00:00'"));
  EXPECT_EQ(*valor(cab, "Mes_Operativo"), QStringLiteral("'3'"));
  EXPECT_EQ(*valor(cab, "[NUMERO ASIENTO]"), QStringLiteral("7"));
  EXPECT_EQ(*valor(cab, "Detalle"), QStringLiteral("'Venta mostrador'"));
  EXPECT_EQ(*valor(cab, "Moneda"), QStringLiteral("'   1'"));
  EXPECT_EQ(*valor(cab, "IdVendedor"), QStringLiteral("'   3'"));
  EXPECT_EQ(*valor(cab, "IdMotivo"), QStringLiteral("'   1'"));
  EXPECT_EQ(*valor(cab, "CabCuenta"), QStringLiteral("'C0001'"));
  EXPECT_EQ(*valor(cab, "CabCondIVA"), QStringLiteral("'   1'"));
  EXPECT_EQ(*valor(cab, "LIVA_TIPO"), QStringLiteral("'Ventas'"));
  EXPECT_EQ(*valor(cab, "LIVA_RET_GANANCIAS"), QStringLiteral("0"));
  EXPECT_EQ(*valor(cab, "LIVA_ALICIVAREC"), QStringLiteral("10.5"));
  EXPECT_EQ(*valor(cab, "LIVA_ALICIVA2"), QStringLiteral("0"));
  EXPECT_EQ(*valor(cab, "Vencimiento"), QStringLiteral("'2025-04-04T00:00:00'"));

  const auto siguiente = ParesLineaAsiento(f, a, linea("4110100001", "H", 1000), false);
  EXPECT_FALSE(valor(siguiente, "CabCuenta"));
  EXPECT_FALSE(valor(siguiente, "LIVA_TOTAL"));
  // 47 - 21 = 26 columns: the later lines lose the header block and nothing else, so Vencimiento
  // and the closing columns remain.
  EXPECT_EQ(siguiente.size(), cab.size() - 21);
}

TEST(AsientoFilas, SecuenciaTotalesYCabeceraSoloEnLaPrimeraLineaEscrita) {
  struct Caso {
    const char* cuenta;
    const char* lado;
    double importe;
    int secuencia;  // 0: skipped
    bool cabecera;
  };
  const Caso casos[] = {
      {"  ", "D", 100, 0, false},          // blank account
      {"C0001", "D", 0, 0, false},         // zero amount
      {"C0001", "d", 1210, 1, true},       // the first written line carries the header
      {"2130100001", "H", 210, 2, false},
      {"4110100001", "h", 1000, 3, false},
      {"9999", "X", 5, 4, false},          // written, counted in neither total
  };
  const FuenteAsiento f = fuente();
  DatosAsiento a = datos();
  // The cases share one DatosAsiento and must run in this order, because SentenciaLineaAsiento
  // advances its sequence, adds to its totals and clears the pending header.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuenta);
    const QString sql = SentenciaLineaAsiento(f, a, linea(c.cuenta, c.lado, c.importe));
    // A skipped line uses up neither a number nor the header: after the blank account and the zero
    // amount, the third case is still number 1 and still carries CabCuenta.
    if (c.secuencia == 0) {
      EXPECT_TRUE(sql.isEmpty());
      continue;
    }
    EXPECT_TRUE(sql.startsWith(QStringLiteral("INSERT INTO MV_ASIENTOS (Fecha,FechaSubDiario,")));
    EXPECT_EQ(a.Secuencia, c.secuencia);
    EXPECT_EQ(sql.contains(QStringLiteral("CabCuenta")), c.cabecera);
  }
  // The side is read without regard to case: "d" 1210 makes the debit total, and "H" 210 plus "h"
  // 1000 the credit total. The 5 with side "X" is in neither, though its line was written as
  // number 4.
  EXPECT_EQ(a.TotalDebe, m(1210));
  EXPECT_EQ(a.TotalHaber, m(1210));
  EXPECT_FALSE(a.CabeceraPendiente);

  // A type that does not affect the VAT book: no line carries the header.
  DatosAsiento sinLibro = datos(false);
  EXPECT_FALSE(SentenciaLineaAsiento(f, sinLibro, linea("C0001", "D", 1210)).contains(QStringLiteral("LIVA_")));
}

TEST(AsientoFilas, SignoDelLibroDeIVAYExentosComoNoGravados) {
  struct Caso {
    int signo;
    bool exentoNoGravado;
    const char *total, *ngrav, *exento, *ibtos;
  };
  const Caso casos[] = {
      {1, false, "1210", "50", "7.5", "12.34"},
      {-1, false, "-1210", "-50", "-7.5", "-12.34"},
      {1, true, "1210", "20", "37.5", "12.34"},
      {-1, true, "-1210", "-20", "-37.5", "-12.34"},
  };
  for (const Caso& c : casos) {
    // Gives 1, -1, 2 and -2, a distinct trace for each of the four cases.
    SCOPED_TRACE(c.signo * (c.exentoNoGravado ? 2 : 1));
    FuenteAsiento f = fuente();
    f.Signo = c.signo;
    f.ArtExentoaNoGrav = c.exentoNoGravado;
    const auto p = ParesLineaAsiento(f, datos(), linea("C0001", "H", 1210), true);
    // Signo multiplies the VAT book amounts after the exempt part has been moved: in the last case
    // 50 - 30 = 20 and 7.5 + 30 = 37.5 are written as -20 and -37.5.
    EXPECT_EQ(*valor(p, "LIVA_TOTAL"), QLatin1String(c.total));
    EXPECT_EQ(*valor(p, "LIVA_IMPNETONGRAV"), QLatin1String(c.ngrav));
    EXPECT_EQ(*valor(p, "LIVA_EXENTO"), QLatin1String(c.exento));
    EXPECT_EQ(*valor(p, "LIVA_RET_IBTOS"), QLatin1String(c.ibtos));
    // The entry's own amounts and the rates keep their sign.
    EXPECT_EQ(*valor(p, "CabImporte"), QStringLiteral("1210"));
    EXPECT_EQ(*valor(p, "Importe"), QStringLiteral("1210"));
    EXPECT_EQ(*valor(p, "LIVA_ALICIVA"), QStringLiteral("21"));
  }
}

TEST(AsientoFilas, TextosEnBlancoNulosYComillas) {
  FuenteAsiento f = fuente();
  f.IdVendedor = QStringLiteral("  ");
  f.Usuario = QString();
  f.IdCaja = QStringLiteral(" ");
  f.NOMBRE = QStringLiteral("O'Brien");
  // Longer than the 200 characters kept in Detalle, with an apostrophe inside the part that is
  // kept.
  f.CONCEPTO = QStringLiteral("Pedido d'Angelo ") + QString(250, QLatin1Char('x'));
  // A due text that is no date is normal for a cash sale and becomes NULL, whereas a bad FECHA
  // raises an error.
  f.lblDescVencimiento = QStringLiteral("Contado");
  const auto p = ParesLineaAsiento(f, datos(), linea("41'10", "D", 1), true);
  EXPECT_EQ(*valor(p, "IdVendedor"), QStringLiteral("NULL"));
  EXPECT_EQ(*valor(p, "USUARIO_LOGEADO"), QStringLiteral("NULL"));
  EXPECT_EQ(*valor(p, "IdCajas"), QStringLiteral("NULL"));
  EXPECT_EQ(*valor(p, "Vencimiento"), QStringLiteral("NULL"));
  EXPECT_EQ(*valor(p, "CabNombre"), QStringLiteral("'O''Brien'"));
  EXPECT_EQ(*valor(p, "Cuenta"), QStringLiteral("'41''10'"));
  // The order matters: the text is cut to 200 first and the apostrophe removed afterwards, leaving
  // 199 characters. Removing it first would leave 200. Detalle drops the apostrophe, while
  // CabNombre and Cuenta double it.
  const QString detalle = (QStringLiteral("Pedido d'Angelo ") + QString(250, QLatin1Char('x'))).left(200).remove('\'');
  EXPECT_EQ(*valor(p, "Detalle"), QStringLiteral("'") + detalle + QStringLiteral("'"));

  struct Unidad {
    const char *unegocio, *literal;
  };
  // The word null in either spelling becomes SQL NULL without quotes, but an empty unit stays an
  // empty string. Other values are quoted as they come, padding included.
  for (const Unidad& u : {Unidad{"Null", "NULL"}, Unidad{"NULL", "NULL"}, Unidad{"", "''"}, Unidad{"   2", "'   2'"}}) {
    f.Unegocio = QString::fromUtf8(u.unegocio);
    EXPECT_EQ(*valor(ParesLineaAsiento(f, datos(), linea("1", "D", 1), false), "Unegocio"), QLatin1String(u.literal))
        << u.unegocio;
  }
}

TEST(AsientoFilas, LineasDeBancoTarjetaYOrigen) {
  FuenteAsiento f = fuente();
  f.LineasOrigen = true;
  f.TcOrigen = QStringLiteral("RM");
  f.CpteOrigen = QStringLiteral("000100000003X");
  LineaAsiento l = linea("1110100002", "D", 500);
  l.IdBanco = QStringLiteral("7");
  l.NroComprobanteBancario = QStringLiteral("123");
  l.Clearing = 48;
  l.ChPropio = true;
  l.Vencimiento = QDate(2025, 4, 10);
  l.EsTarjeta = true;
  l.TJ_NroSocio = QStringLiteral(" 4500 ");
  l.TJ_Cuotas = QStringLiteral("3");
  l.TJ_Observaciones = QStringLiteral("l'ultima");
  const auto p = ParesLineaAsiento(f, datos(false), l, false);
  const QStringList c = columnas(p);
  // The bank and card columns start at index 21, right after the common ones, because this line
  // has no header block.
  EXPECT_EQ(c.mid(21, 11), QStringList({"IdBanco", "NroComprobanteBancario", "Clearing", "ChPropio", "Vencimiento",
                                        "CuentaOrigen", "TJ_NroSocio", "TJ_NroCupon", "TJ_Cuotas", "TJ_Autorizo",
                                        "TJ_Observaciones"}));
  // The line's own due date, 10 April, takes the place of the voucher's 4 April, so the column is
  // named once in the INSERT.
  EXPECT_EQ(c.count(QStringLiteral("Vencimiento")), 1);
  EXPECT_EQ(*valor(p, "IdBanco"), QStringLiteral("'   7'"));
  EXPECT_EQ(*valor(p, "ChPropio"), QStringLiteral("1"));
  EXPECT_EQ(*valor(p, "Vencimiento"), QStringLiteral("'2025-04-10T00:00:00'"));
  EXPECT_EQ(*valor(p, "CuentaOrigen"), QStringLiteral("'C0001'"));
  EXPECT_EQ(*valor(p, "TJ_NroSocio"), QStringLiteral("'4500'"));
  EXPECT_EQ(*valor(p, "TJ_Cuotas"), QStringLiteral("3"));
  // Card remarks double the apostrophe, unlike Detalle, which drops it.
  EXPECT_EQ(*valor(p, "TJ_Observaciones"), QStringLiteral("'l''ultima'"));
  // The origin pair closes the row, after the recording time.
  EXPECT_EQ(c.mid(c.size() - 2), QStringList({"Tc_Origen", "CPTE_ORIGEN"}));
  EXPECT_EQ(*valor(p, "CPTE_ORIGEN"), QStringLiteral("'000100000003X'"));
}

TEST(AsientoFilas, FechaQueNoEsFechaYDesbordeDeSecuencia) {
  FuenteAsiento f = fuente();
  f.FECHA = QStringLiteral("31/02/2025");
  DatosAsiento a = datos();
  // 31 February fails the conversion before the state is touched: sequence, pending header and
  // totals stay as they were, so a failed line leaves no gap in the numbering.
  EXPECT_EQ(testsupport::raisedNumber([&] { SentenciaLineaAsiento(f, a, linea("C0001", "D", 1)); }), rt::kErrTypeMismatch);
  EXPECT_EQ(a.Secuencia, 0);
  EXPECT_TRUE(a.CabeceraPendiente);
  EXPECT_TRUE(a.TotalDebe.isZero());

  DatosAsiento lleno = datos(false);
  // The largest value of a 16-bit sequence. The next line raises an overflow instead of wrapping,
  // and the counter keeps 32767.
  lleno.Secuencia = 32767;
  EXPECT_EQ(testsupport::raisedNumber([&] { SentenciaLineaAsiento(fuente(), lleno, linea("C0001", "D", 1)); }), rt::kErrOverflow);
  EXPECT_EQ(lleno.Secuencia, 32767);
}

TEST(AsientoFilas, LasSentenciasCorrenYSeLeen) {
  vouchertest::SesionVentas s;
  FuenteAsiento f = fuente();
  f.Signo = -1;
  f.NOMBRE = QStringLiteral("O'Brien");
  f.Unegocio = QStringLiteral("null");
  DatosAsiento a = datos();
  // The three statements are built on the same state, so the first row holds the header and the
  // other two leave those columns unset.
  for (const LineaAsiento& l : {linea("C0001", "H", 1210), linea("2130100001", "D", 210),
                                linea("4110100001", "D", 1000)})
    s.ejecuta(SentenciaLineaAsiento(f, a, l));
  const QString fila = QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE SECUENCIA = 1");
  EXPECT_EQ(rt::toText(s.db.firstValue(fila, QStringLiteral("CabNombre"))), QStringLiteral("O'Brien"));
  // With Signo at -1 the book total is negative while CabImporte, an amount of the entry, stays
  // positive.
  EXPECT_EQ(rt::toMoney(s.db.firstValue(fila, QStringLiteral("LIVA_TOTAL"))), m(-1210));
  EXPECT_EQ(rt::toMoney(s.db.firstValue(fila, QStringLiteral("CabImporte"))), m(1210));
  EXPECT_EQ(rt::toMoney(s.db.firstValue(fila, QStringLiteral("LIVA_ALICIVAREC"))), m(10.5));
  EXPECT_EQ(rt::toLong(s.db.firstValue(fila, QStringLiteral("MES_OPERATIVO"))), 3);
  EXPECT_TRUE(s.db.firstValue(fila, QStringLiteral("Unegocio")).isNull());
  EXPECT_EQ(rt::toDate(s.db.firstValue(fila, QStringLiteral("FECHA"))).date(), QDate(2025, 3, 5));
  // Two of the three rows have no LIVA_TOTAL: the column was never named in their INSERT, so it
  // reads back as NULL.
  EXPECT_EQ(s.db.count(QStringLiteral("MV_ASIENTOS WHERE LIVA_TOTAL IS NULL AND [NUMERO ASIENTO] = 7")), 2);
  EXPECT_EQ(s.db.count(QStringLiteral("MV_ASIENTOS WHERE Importe > 0 AND TIPO_REG = 'V1' AND PERIODO = 2025")), 3);
}

TEST(AsientoFilas, GrabaLineaAsientoLeeElFormularioYAgregaALaLista) {
  grabaciontest::Form t;
  t.caja("FECHA").setText(QStringLiteral("05/03/2025"));
  t.caja("CUENTA").setText(QStringLiteral("C0001"));
  t.caja("CONCEPTO").setText(QStringLiteral("Mostrador"));
  t.form.estado.Grabacion.MotivoVta = QStringLiteral("   2");
  // The list always ends in an empty entry, the slot for the next statement. GrabaLineaAsiento
  // fills that slot and appends a new empty one.
  t.form.estado.ListaDeSentencias = QStringList{QString()};
  t.form.estado.mDatosAsiento = datos(false);
  t.form.estado.mLineaAsiento = linea("  ", "D", 5);
  // The blank account produces no statement, so the slot stays empty and the number unused. The
  // second call then writes into lista[0] with sequence 1, and the list grows to two entries.
  t.grabacion().GrabaLineaAsiento();
  t.form.estado.mLineaAsiento = linea("C0001", "D", 5);
  t.grabacion().GrabaLineaAsiento();
  const QStringList& lista = t.form.estado.ListaDeSentencias;
  ASSERT_EQ(lista.size(), 2);
  EXPECT_TRUE(lista.last().isEmpty());
  EXPECT_TRUE(lista[0].contains(QStringLiteral("'2025-03-05T00:00:00'")));
  EXPECT_TRUE(lista[0].contains(QStringLiteral("'Mostrador'")));
  EXPECT_TRUE(lista[0].contains(QStringLiteral(",'   2',")));  // the save's motive
  EXPECT_EQ(t.form.estado.mDatosAsiento.Secuencia, 1);
  EXPECT_EQ(t.form.estado.mDatosAsiento.TotalDebe, m(5));
}
}  // namespace asientofilas_test
