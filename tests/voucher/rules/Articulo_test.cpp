// The article line filled from the article record, on a SQLite fixture: the cost and its VAT,
// exemptions, lots, units, the exchange rate, the family check, the last ten sales, the
// re-validation and the error protocol.
#include "voucher/pricing/PreciosFixture.h"

#include "data/DB_Dll.h"
#include "platform/db/Recordset.h"
#include "support/Texto.h"
#include "voucher/header/Cabecera.h"
#include "voucher/rules/Reglas.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace articulo_test {
using namespace preciostest;

namespace {

// The family check, recorded with the family it found on the line; it may refuse.
class CabeceraFamilia : public voucher::Cabecera {
 public:
  using Cabecera::Cabecera;
  // One entry for each call, so the list shows how many times the check ran as well as what it
  // saw.
  QStringList familias;
  bool rechaza = false;
  // Reads column 84 of the current row at the moment of the call. A family written after the check
  // would therefore be recorded as whatever the cell held before.
  void ValidaFamilia() override {
    familias << form.MSFlexGrid2.TextMatrix(form.MSFlexGrid2.Row(), 84);
    if (rechaza) estado.mErrorValidacion = true;
  }
};

// The leading blanks are part of the code. The insert, the query and column 0 of the line share
// this constant so that they match exactly.
const char* kCodigo = "                     7001";

// An article row: the fixed columns and the test's own.
QString articulo(const QString& columnas, const QString& valores) {
  // The two lists must agree in number and order. Values go into the SQL as written, so text
  // brings its own quotes and NULL goes bare. The closing newline lets further statements be
  // appended.
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable") +
         (columnas.isEmpty() ? QString() : QStringLiteral(", ") + columnas) + QStringLiteral(") VALUES ('") +
         QLatin1String(kCodigo) + QStringLiteral("', 'ARTICULO', 'UN  ', 0, 0") +
         (valores.isEmpty() ? QString() : QStringLiteral(", ") + valores) + QStringLiteral(")\n");
}

// Currency 2 is worth 1000 on the date that the fixture puts in the header. The conversions
// expected below rest on it: a cost of 2.5 becomes 2500.
const QString kCotizacion = QStringLiteral(
    "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES ('2024-03-15T00:00:00', 1, 1000, 0, 0, 0)\n");

// A form with one article line ready to fill: an invoice in currency 1 for account C0001. Tests
// change what they need after construction and then call asigna.
struct FormArticulo : FormPrecios {
  explicit FormArticulo(const QString& filas) : FormPrecios(filas + kCotizacion) {
    f.CmbTC->addItem(QStringLiteral("Factura    FC"));
    f.estado.MonedaCpte = QStringLiteral("1");
    f.CampoCabecera(QStringLiteral("fecha"))->setText(QStringLiteral("15/03/2024"));
    f.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0001"));
    // Off by default, so the tests that are not about the last ten sales skip that lookup.
    f.ChkUltimosDiez->setCheckState(Qt::Unchecked);
    pon({{0, kCodigo}, {6, "   3"}});
  }
  // `columnas`: what the lookup returned (its case-barcode search puts the barcode's unit first,
  // as IDUNIDAD).
  db::Recordset registro(const QString& columnas) {
    // The row is always found by kCodigo, not by what column 0 holds, so a test can change the
    // line's code and still fill it from this article.
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM V_MA_ARTICULOS WHERE IDARTICULO = '") +
                  QLatin1String(kCodigo) + QStringLiteral("'");
    data::gDB().AbrirRecordset(sql, rs);
    return rs;
  }
  void asigna(const QString& condicionEmpresa = QStringLiteral("1"), const QString& columnas = QStringLiteral("*")) {
    db::Recordset rs = registro(columnas);
    // Guards against a fixture row that was not inserted. A failed ASSERT leaves this helper only,
    // and the calling test goes on to its own checks.
    ASSERT_FALSE(rs.EOF());
    f.reglas().AsignaRSArtic(rs, condicionEmpresa);
  }
  // Being a member initializer, this runs after the base form is built and before the
  // constructor's body, so the recording header is in place when the body fills in the fields.
  CabeceraFamilia& cabecera = f.instala<CabeceraFamilia>();
};

// Each case gives the article's values, the company's condition and the voucher's currency, then
// the four cells expected. Where the stored cost includes VAT, the tax is taken out: 121 / 1,21 =
// 100 at the general rate, or 110,5 / 1,105 = 100 at the article's own rate for company 7. Company
// 5 keeps the stored cost.
TEST(AsignaRSArtic, CostoIvaYExencion) {
  struct Caso {
    const char* nombre;
    const char* columnas;
    const char* valores;
    const char* empresa;
    // Goes to PIVA. Where it is used, it applies even if the article's own rate is 0, as the first
    // case shows.
    double tasaGeneral;
    bool costoConIva;
    const char* condicionCliente;
    const char* monedaCpte;
    const char* c18;
    const char* c35;
    const char* c40;
    // The factor applied to the cost. A cost of 2.5 in currency 2 gives 2500 with 1000 here on a
    // voucher in currency 1, and stays 2,5 with 1 on a voucher in currency 2. An article without
    // currency also gets 1.
    const char* c94;
  } casos[] = {
      {"tasa 0 con costo con IVA: sale a la tasa general", "TasaIVA, COSTO, Exento, Moneda", "0, 121, 0, '1'", "1", 21, true, "1",
       "1", "0", "21", "100", "1"},
      {"costo sin IVA: queda", "TasaIVA, COSTO, Exento, Moneda", "10.5, 121, 0, '1'", "1", 21, false, "1", "1", "0", "21", "121",
       "1"},
      {"empresa 5: el costo guardado", "TasaIVA, COSTO, Exento, Moneda", "10.5, 121, 0, '1'", "5", 0, true, "1", "1", "0", "21",
       "121", "1"},
      {"empresa 7: la tasa del articulo", "TasaIVA, COSTO, Exento, Moneda", "10.5, 110.5, 0, '1'", "7", 0, true, "1", "1", "0",
       "21", "100", "1"},
      {"Exento nulo: 18 en 0 y el costo guardado", "TasaIVA, COSTO, Exento, Moneda", "21, 121, NULL, '1'", "1", 21, true, "1", "1",
       "0", "21", "121", "1"},
      {"Exento verdadero: 18 en -1 y 35 en 0", "TasaIVA, COSTO, Exento, Moneda, procedencia", "21, 121, 1, '1', 'NACIONAL'", "1",
       21, true, "1", "1", "-1", "0", "121", "1"},
      {"exento por ley: 18 en 1 y 35 queda", "TasaIVA, COSTO, Exento, Moneda, procedencia", "21, 121, 0, '1', 'EXENTO LEY'", "1",
       21, true, "3", "1", "1", "21", "100", "1"},
      {"costo en dolares en comprobante en pesos", "TasaIVA, COSTO, Exento, Moneda", "21, 2.5, 0, '2'", "1", 21, false, "1", "1",
       "0", "21", "2500", "1000"},
      {"comprobante en dolares", "TasaIVA, COSTO, Exento, Moneda", "21, 2.5, 0, '2'", "1", 21, false, "1", "2", "0", "21", "2,5",
       "1"},
      {"sin moneda en comprobante en pesos", "TasaIVA, COSTO, Exento, Moneda", "21, 7, 0, ''", "1", 21, false, "1", "1", "0", "21",
       "7", "1"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // A new form and database for each case, so no cell or setting carries over from the one
    // before.
    FormArticulo t(articulo(QLatin1String(k.columnas), QLatin1String(k.valores)));
    t.f.estado.PIVA = k.tasaGeneral;
    t.f.estado.MaestroArticuloCostoConIVA = k.costoConIva;
    t.f.estado.MonedaCpte = QLatin1String(k.monedaCpte);
    t.condicion(QLatin1String(k.condicionCliente));
    // Starts column 35 at a known rate. An article at 10.5 still ends with 21 there, so the
    // article's rate does not replace it, while an article marked Exento turns it to 0.
    t.pon({{35, "21"}});
    t.asigna(QLatin1String(k.empresa));
    EXPECT_EQ(str(t.c(18)), k.c18);
    EXPECT_EQ(str(t.c(35)), k.c35);
    EXPECT_EQ(str(t.c(40)), k.c40);
    EXPECT_EQ(str(t.c(94)), k.c94);
  }
}

// Fills many columns at once, with a different text in most of them so that a swapped pair shows.
// The blanks round the values tell the trimmed fields from those copied as they are: ' FI01 '
// arrives as "FI01", but ' P-1 ' keeps its blanks.
TEST(AsignaRSArtic, CopiaElRegistroEnLaLinea) {
  FormArticulo t(articulo(
      QStringLiteral("Impuestos, iTc, CodigoArtProveedor, UsaSerie, Perecedero, UsaTalle, idRubro, idTipo, CuentaContable, "
                     "codigobarra, UMCB4, PuntoMaximo, PuntoPedido, IdFamilia, Moneda, COSTO, Espesor, Ancho, SexoDefault, "
                     "ColorDefault, StockOferta, TasaIVA, Exento"),
      QStringLiteral("1.5, 9, ' P-1 ', 1, 0, 1, '  10', '   2', ' 4.1.1 ', '   779', 'CJ  ', 40, 5.5, ' FI01 ', '1', 3, 2, "
                     "10, '3', '50', 12, 21, 0")));
  // Set before the fill. The "*" expected in column 32 matches no value of the record.
  t.f.estado.ModoComodato = true;
  t.asigna();
  // Pairs of column and text. Flags stored as 1 read back as "-1", and decimals use a comma, so
  // 5.5 is "5,5". The "   3" in column 75 is the text the fixture put in column 6, not a value of
  // the article.
  const std::pair<int, const char*> esperado[] = {
      {9, "1"},     {32, "*"},   {42, "1,5"},   {95, "9"},    {18, "0"},     {99, " P-1 "}, {21, "-1"},  {22, "0"},
      {48, "0"},    {63, "-1"},  {27, "10"},    {26, "2"},    {41, "4.1.1"}, {79, "779"},   {96, "0"},   {102, "CJ"},
      {74, "40"},   {73, "5,5"}, {75, "   3"},  {84, "FI01"}, {90, "1"},     {93, "1"},     {94, "1"},   {40, "3"},
      {3, "2"},     {4, "10"},   {101, "3"},    {100, "50"},  {105, "12"},
  };
  for (const auto& [columna, texto] : esperado) EXPECT_EQ(str(t.c(columna)), texto) << "columna " << columna;
  // The family check sees the family already written.
  EXPECT_EQ(t.cabecera.familias, QStringList{QStringLiteral("FI01")});
}

// The master's internal and fuel taxes are pesos: a voucher in dollars takes them at its own
// rate (at the day's when it holds none); a voucher in pesos as they are.
TEST(AsignaRSArtic, LosImpuestosPorUnidadALaCotizacionDelComprobante) {
  // The amounts are divided by the rate: 96 / 1200 = 0,08 and 9 / 1200 = 0,0075. With 0 on the
  // voucher the day's 1000 is used, giving 0,096 and 0,009. In currency 1 the 0 has no effect.
  struct Caso {
    const char* moneda;
    int cotizacion;
    const char* impuestos, *itc;
  } casos[] = {
      {"1", 0, "96", "9"},
      {"2", 1200, "0,08", "0,0075"},
      {"2", 0, "0,096", "0,009"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.moneda) + " a " + std::to_string(k.cotizacion));
    FormArticulo t(articulo(QStringLiteral("Impuestos, iTc, Moneda, TasaIVA, Exento, COSTO"), QStringLiteral("96, 9, '1', 21, 0, 0")));
    t.f.estado.MonedaCpte = QLatin1String(k.moneda);
    t.f.estado.CotizacionCpte = rt::Money::fromUnits(k.cotizacion);
    t.asigna();
    EXPECT_EQ(str(t.c(42)), k.impuestos);
    EXPECT_EQ(str(t.c(95)), k.itc);
  }
}

// With automatic assignment off, UsaLote alone decides column 22. With it on, UsaLote no longer
// counts and NO_CONTROLA_STOCK decides, a null there acting like 0.
TEST(AsignaRSArtic, LotesAutomaticos) {
  struct Caso {
    const char* nombre;
    bool automatico;
    const char* usaLote;
    const char* noControla;
    const char* c22;
  } casos[] = {
      {"segun el articulo", false, "1", "NULL", "-1"},
      {"sin lotes", false, "0", "1", "0"},
      {"automaticos: todos", true, "0", "NULL", "-1"},
      {"automaticos, sin control de stock", true, "1", "1", "-0"},
      {"automaticos, controla stock", true, "0", "0", "-1"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormArticulo t(articulo(QStringLiteral("UsaLote, NO_CONTROLA_STOCK, COSTO, TasaIVA"),
                            QLatin1String(k.usaLote) + QStringLiteral(", ") + QLatin1String(k.noControla) + QStringLiteral(", 1, 21")));
    t.f.estado.AsignacionAutomaticaDeLoteING = k.automatico;
    t.asigna();
    EXPECT_EQ(str(t.c(22)), k.c22);
  }
}

// Column 5 takes the record's unit only when the article asks for an equivalence. Column 96 then
// marks the line with -1, except on an order, where the unit changes but the mark stays 0.
TEST(AsignaRSArtic, UnidadSegunEquivalenciaYPedido) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* pide;
    const char* c5;
    const char* c96;
    // The last case overrides this with a query that returns IDUNIDAD twice, the barcode's unit
    // first and the article's own after it through the star. Expecting CJ10 means that the first
    // one must be read.
    const char* columnas = "*";
  } casos[] = {
      {"pide equivalencia: la unidad del articulo", "Factura    FC", "1", "UN", "-1"},
      {"no la pide: la unidad queda", "Factura    FC", "0", "previa", "0"},
      {"pedido por su codigo: la unidad del articulo, sin equivalencia", "Nota de Pedido    NP", "1", "UN", "0"},
      {"pedido por el codigo de barras de la caja: su unidad", "Nota de Pedido    NP", "1", "CJ10", "0",
       "ISNULL(UD_TTE, IDUNIDAD) AS IDUNIDAD, *, IDUNIDAD AS UDBASE"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormArticulo t(articulo(QStringLiteral("PIDEEQUIVALENCIA, UD_TTE, COSTO, TasaIVA"),
                            QLatin1String(k.pide) + QStringLiteral(", 'CJ10', 1, 21")));
    // The fixture has already added an invoice type, which would stay selected. Once the list is
    // empty, the item added next becomes the current one.
    t.f.CmbTC->clear();
    t.f.CmbTC->addItem(QString::fromUtf8(k.tipo));
    t.pon({{5, "previa"}});
    t.asigna(QStringLiteral("1"), QString::fromUtf8(k.columnas));
    EXPECT_EQ(str(t.c(5)), k.c5);
    EXPECT_EQ(str(t.c(96)), k.c96);
  }
}

// With a fourth code, its unit goes to column 5 and the article's own unit to column 14. Without
// one, or when revalidating, column 5 is left alone and column 14 is filled only if it was empty.
TEST(AsignaRSArtic, MadereraYRevalidacion) {
  struct Caso {
    const char* nombre;
    bool revalidando;
    const char* umcb4;
    const char* c14antes;
    const char* c5;
    const char* c14;
  } casos[] = {
      {"pasa a la unidad del cuarto codigo", false, "'M2  '", "", "M2", "UN"},
      {"sin cuarto codigo: la unidad queda, 14 solo si estaba vacia", false, "NULL", "ML", "previa", "ML"},
      {"sin cuarto codigo y 14 vacia", false, "NULL", "", "previa", "UN"},
      {"revalidando: no cambia de unidad, 14 vacia se llena", true, "'M2  '", "", "previa", "UN"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormArticulo t(articulo(QStringLiteral("UMCB4, COSTO, TasaIVA"), QLatin1String(k.umcb4) + QStringLiteral(", 1, 21")));
    t.maderera(true);
    t.f.estado.mRevalidando = k.revalidando;
    // Old values that the fill must either keep or replace. "viejo" in column 40 can only
    // disappear if the cost is written.
    t.pon({{5, "previa"}, {14, k.c14antes}, {40, "viejo"}});
    t.asigna();
    EXPECT_EQ(str(t.c(5)), k.c5);
    EXPECT_EQ(str(t.c(14)), k.c14);
    EXPECT_EQ(str(t.c(40)), "1");  // everything else is written again
  }
}

// Sale number i falls on day i of the month with quantity i, so a quantity read back names its
// sale and its age. Keep the count within the 30 days of November.
QString ventas(int cantidad) {
  QString sql;
  for (int i = 1; i <= cantidad; ++i) {
    const QString id = QStringLiteral("0001%1B").arg(i, 8, 10, QLatin1Char('0'));
    sql += QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha) VALUES ('FC', '%1', 0, "
                          "'C0001', 'CLIENTE', '2026-11-%2T00:00:00')\n")
               .arg(id)
               .arg(i, 2, 10, QLatin1Char('0'));
    // Tied to its header by the same TC, IDCOMPROBANTE and IDCOMPLEMENTO. The base type FC is
    // stored, which is what a voucher of type FC-C has to find.
    sql += QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IDUNIDAD, CANTIDAD, "
                          "IMPORTE_S_IVA, AlicIVA) VALUES ('FC', '%1', 0, '%2', 'UN  ', %3, 100, 21)\n")
               .arg(id, QLatin1String(kCodigo))
               .arg(i);
  }
  return sql;
}

// Of twelve sales the ten newest are kept, newest first, so the quantities run from 12 down to 3
// and sales 1 and 2 drop out.
TEST(AsignaRSArtic, UltimasDiezVentas) {
  FormArticulo t(articulo(QStringLiteral("COSTO, TasaIVA"), QStringLiteral("1, 21")) + ventas(12));
  t.f.CmbTC->clear();
  t.f.CmbTC->addItem(QStringLiteral("Factura Contado    FC-C"));  // a variant finds the lines of its base type
  t.f.ChkUltimosDiez->setCheckState(Qt::Checked);
  t.asigna();
  // A reference to the form's own recordset, not a copy, so the checks after each later fill see
  // whatever that fill did to it.
  db::Recordset& rs = t.f.LrcsUltimosPrecios;
  ASSERT_NE(rs.State(), 0);
  QStringList cantidades;
  for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext()) cantidades << rt::toText(rs.value(QStringLiteral("CANTIDAD")));
  EXPECT_EQ(cantidades, (QStringList{"12", "11", "10", "9", "8", "7", "6", "5", "4", "3"}));

  // A skipped lookup leaves the rows of the last one.
  struct Caso {
    const char* nombre;
    bool marcado, revalidando;
    const char* codigo;
  } saltos[] = {
      {"casilla sin marcar", false, false, kCodigo},
      {"codigo de descripcion libre", true, false, " ** "},
      {"revalidando", true, true, kCodigo},
  };
  // The cases share one form, so each sets the box, the flag and the code again and depends on
  // nothing from the case before.
  for (const Caso& k : saltos) {
    SCOPED_TRACE(k.nombre);
    // Empties the table first. A lookup that did run would come back with no rows, so a count of
    // 10 proves that it was skipped.
    t.ejecuta(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
    t.f.ChkUltimosDiez->setCheckState(k.marcado ? Qt::Checked : Qt::Unchecked);
    t.f.estado.mRevalidando = k.revalidando;
    t.pon({{0, k.codigo}});
    t.asigna();
    EXPECT_EQ(rs.RecordCount(), 10);
  }
}

// The doubled quote in the UPDATE is SQL's escape, so the stored account is O'BRIEN, just as the
// header field has it. Put into the query unescaped, the apostrophe would end the text early. The
// "1" in column 9 shows that the line was filled as well.
TEST(AsignaRSArtic, CuentaConApostrofoSeBuscaComoSeEscribio) {
  FormArticulo t(articulo(QStringLiteral("COSTO, TasaIVA"), QStringLiteral("1, 21")) + ventas(1) +
                 QStringLiteral("UPDATE V_MV_CPTE SET CUENTA = 'O''BRIEN'\n"));
  t.f.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("O'BRIEN"));
  t.f.ChkUltimosDiez->setCheckState(Qt::Checked);
  t.asigna();
  EXPECT_EQ(t.f.LrcsUltimosPrecios.RecordCount(), 1);
  EXPECT_EQ(str(t.c(9)), "1");
}

// A refusal only raises mErrorValidacion and does not stop the fill. The article is exempt, so a
// later step must still put 0 in column 35.
TEST(AsignaRSArtic, FamiliaRechazadaSigueLlenando) {
  FormArticulo t(articulo(QStringLiteral("IdFamilia, COSTO, TasaIVA, Exento, procedencia"), QStringLiteral("'F2', 1, 21, 1, 'X'")));
  t.cabecera.rechaza = true;
  t.asigna();
  EXPECT_TRUE(t.f.estado.mErrorValidacion);
  EXPECT_EQ(str(t.c(35)), "0");  // the steps after the family check ran
}

// Each bad value raises a message with its runtime error number: 94 for a null, 13 for text that
// is not a number. Ignoring it goes on with 0 in place of the value, and aborting leaves the line
// as it was.
TEST(AsignaRSArtic, ProtocoloDeErrores) {
  struct Caso {
    const char* nombre;
    const char* valores;  // TasaIVA, COSTO
    const char* error;
    int respuesta;
    const char* c9;
    const char* c40;
  } casos[] = {
      {"tasa nula, ignorar: sigue con tasa 0", "NULL, 121", "(94)", ui::vbIgnore, "1", "121"},
      {"tasa no numerica, ignorar", "'diez', 121", "(13)", ui::vbIgnore, "1", "121"},
      {"tasa nula, anular: deja la linea como estaba", "NULL, 121", "(94)", ui::vbAbort, "", "viejo"},
      {"costo nulo, ignorar: costo 0", "21, NULL", "(94)", ui::vbIgnore, "1", "0"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormArticulo t(articulo(QStringLiteral("TasaIVA, COSTO, Exento"), QLatin1String(k.valores) + QStringLiteral(", 0")));
    // Makes the rate matter to the cost. With the failed rate taken as 0 there is no tax to
    // remove, and 121 stays 121.
    t.f.estado.MaestroArticuloCostoConIVA = true;
    // Known contents for the abort case, which must find both cells untouched. After an ignore,
    // the "1" in column 9 shows that the fill went on.
    t.pon({{9, ""}, {40, "viejo"}});
    // The answer has to be scripted before asigna, since the message opens in the middle of the
    // fill.
    t.dialogs.expectMsgBox().promptContains(QLatin1String(k.error)).answer(k.respuesta);
    t.asigna();
    EXPECT_EQ(str(t.c(9)), k.c9);
    EXPECT_EQ(str(t.c(40)), k.c40);
  }
}

}  // namespace
}  // namespace articulo_test
