// The article lines of a save: the row's literals and conditions, the source voucher's updates,
// the lots grouped, and the batch run on SQLite and read back.
#include "voucher/save/DatosCabecera.h"
#include "voucher/save/DatosLineas.h"

#include "common/LineRecord.h"
#include "common/Scripts.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/ui/FlexGrid.h"
#include "stock/AccionesCpte.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"
#include "voucher/VoucherFixture.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <map>
#include <string>

namespace grabarlineas_test {
using namespace voucher;
using vouchertest::SesionVentas;
namespace col = common::ColArticulo;

namespace {

// Column -> literal of one INSERT (literals may hold commas between their quotes).
std::map<std::string, std::string> columnas(const QString& insert) {
  // The first parenthesis opens the column list and the next closing one ends it, which holds
  // because column names contain no parentheses.
  const qsizetype a = insert.indexOf(QLatin1Char('('));
  const qsizetype b = insert.indexOf(QLatin1Char(')'), a);
  const QStringList nombres = insert.mid(a + 1, b - a - 1).split(QLatin1Char(','));
  // The 8 is the length of "VALUES (", so v points at the first character of the first literal.
  const qsizetype v = insert.indexOf(QLatin1String("VALUES ("), b) + 8;
  QStringList valores;
  QString actual;
  bool enTexto = false;
  // Stops before the last character, the closing parenthesis; the statement must therefore end in
  // it, with nothing after.
  for (qsizetype i = v; i < insert.size() - 1; ++i) {
    const QChar c = insert[i];
    // The quotes stay in the value, which is why expected literals carry them. A doubled
    // apostrophe flips the flag twice and leaves it as it was.
    if (c == QLatin1Char('\'')) enTexto = !enTexto;
    // A comma separates values only outside quotes: '2,5' stays one literal, while 3,1 is two.
    if (c == QLatin1Char(',') && !enTexto) {
      valores << actual;
      actual.clear();
    } else {
      actual += c;
    }
  }
  // The last literal has no comma after it, so it is added here.
  valores << actual;
  std::map<std::string, std::string> r;
  for (qsizetype i = 0; i < nombres.size() && i < valores.size(); ++i) r[str(nombres[i])] = str(valores[i]);
  return r;
}

// The list starts with an empty entry, so the blanks are dropped to let the tests count and index
// real statements.
QStringList sinVacios(const QStringList& l) {
  QStringList r;
  for (const QString& s : l)
    if (!s.isEmpty()) r << s;
  return r;
}

// One article line of 1001: 3 units at 100 with 21% VAT, warehouse 1, list 2.
void llenaLinea(ui::FlexGrid& g, int r, const char* articulo = "1001") {
  g.setTextMatrix(r, col::IdArticulo, QString::fromUtf8(articulo));
  g.setTextMatrix(r, col::Descripcion, QStringLiteral("Tornillo"));
  g.setTextMatrix(r, col::Lista, QStringLiteral("2"));
  g.setTextMatrix(r, col::UD, QStringLiteral("UN"));
  g.setTextMatrix(r, col::Dep, QStringLiteral("1"));
  g.setTextMatrix(r, col::Cant, QStringLiteral("3"));
  // The equivalence is quantity over equivalent quantity, here 3 / 3 = 1. The coefficient is also
  // 1 and feeds CantidadUD, so the two can be told apart only in cases that change one of them.
  g.setTextMatrix(r, col::AuxCoeficiente, QStringLiteral("1"));
  g.setTextMatrix(r, col::CantEquiv, QStringLiteral("3"));
  g.setTextMatrix(r, col::Importe, QStringLiteral("100"));
  g.setTextMatrix(r, col::Total, QStringLiteral("300"));
  g.setTextMatrix(r, col::AuxEsExento, QStringLiteral("0"));
  g.setTextMatrix(r, col::AuxPrecioSinIVA, QStringLiteral("100"));
  // 300 plus 21% is 363.
  g.setTextMatrix(r, col::TotalFinal, QStringLiteral("363"));
  g.setTextMatrix(r, col::IVA, QStringLiteral("21"));
  // Cells hold numbers with a decimal comma; the SQL literal must come out as 60.5.
  g.setTextMatrix(r, col::Costo, QStringLiteral("60,5"));
  g.setTextMatrix(r, col::IdUnidadBase, QStringLiteral("UN"));
}

// The type goes in twice, padded to four in TC for the stored key and bare in FNTC. Some rules
// follow one and some the other, so a test that changes only one of them is choosing which rule it
// exercises.
DatosLineas datos(const char* tc = "FC") {
  DatosLineas d;
  d.TC = QString::fromUtf8(tc).leftJustified(4);
  d.FNTC = QString::fromUtf8(tc);
  d.SucNroLetra = QStringLiteral("000100000025A");
  d.CondIVA = QStringLiteral("   1");
  // The fallback rate for a taxed line whose own rate is 0.
  d.PIVA = 21;
  d.IdCaja = QStringLiteral("1");
  return d;
}

class LineasCpte : public ::testing::Test {
 protected:
  SesionVentas sesion;
  // Row 0 is the header, so two rows leave room for a single article line, in row 1.
  ui::FlexGrid g{2, col::kColumnas};

  // Builds the statements from the grid as it stands, without running them. Each call starts a new
  // list, so a test can change a cell or a setting and ask again.
  QStringList sentencias(const DatosLineas& d) {
    // The same starting point the save's first step leaves: a list with one empty entry.
    QStringList lista{QString()};
    AgregaSentenciasLineas(lista, g, d);
    return sinVacios(lista);
  }
};

TEST_F(LineasCpte, LaFilaCompletaDeUnaLinea) {
  llenaLinea(g, 1);
  const QStringList s = sentencias(datos());
  ASSERT_EQ(s.size(), 1);
  // The complete text fixes the column order and the form of each literal. Article, list,
  // warehouse and cash box codes are padded on the left, units and the voucher type on the right,
  // and numbers go unquoted with a decimal point.
  EXPECT_EQ(str(s[0]),
            "INSERT INTO V_MV_CPTEINSUMOS (TC,IdComprobante,IdComplemento,IdArticulo,Descripcion,Nro_Lote,Nro_Serie,"
            "IdUnidad,IdUnidadBase,Cantidad,CantidadUD,EQUIV_UDBASE,Costo,Importe,Importe_S_IVA,Impuestos,ITC,Total,"
            "Exento,IdLista,PorcDto,ImporteDto,AlicIVA,TotalFinal,IdCaja,Presentacion,PrecioOld,CANTIDAD_ORIGEN,"
            "Secuencia,IdDeposito,CANTIDADPREPARADA,CANTIDADAFACTURAR,CANTIDADPREPARADAUD,StockAct,CANT_BL,CANT_KG,"
            "CANT_M3) VALUES ('FC  ','000100000025A',0,'                     1001','Tornillo','','','UN  ','UN  ',"
            "3,1,1,60.5,100,100,0,0,300,0,'   2',0,0,"
            "21,363,'   1','',0,0,1,'   1',0,0,0,0,0,0,0)");
}

// Each case changes the base line or the save's data and names the columns it decides.
TEST_F(LineasCpte, CadaCondicionDecideSusColumnas) {
  struct Caso {
    const char* nombre;
    // Applied on top of llenaLinea and datos, so whatever a case does not touch keeps its base
    // value.
    std::function<void(ui::FlexGrid&, DatosLineas&)> cambia;
    std::map<std::string, std::string> esperado;  // "-" : the column is absent
  } casos[] = {
      {"base", [](ui::FlexGrid&, DatosLineas&) {},
       {{"IdOrigen", "-"}, {"ControladoPor", "-"}, {"AlicIVARec", "-"}, {"Espesor", "-"}, {"UD_PR", "-"}}},
      {"sin unidad, base ni deposito",
       [](ui::FlexGrid& g, DatosLineas&) {
         // A unit holding just a blank counts as empty and is written as NULL, like the empty base
         // unit and warehouse.
         g.setTextMatrix(1, col::UD, QStringLiteral(" "));
         g.setTextMatrix(1, col::IdUnidadBase, QString());
         g.setTextMatrix(1, col::Dep, QString());
       },
       {{"IdUnidad", "NULL"}, {"IdUnidadBase", "NULL"}, {"IdDeposito", "NULL"}}},
      {"lista de la cabecera",
       [](ui::FlexGrid& g, DatosLineas& d) {
         // The row's own list comes first; the header's is used when the cell is empty. With
         // neither, as in the next case, the column is NULL.
         g.setTextMatrix(1, col::Lista, QString());
         d.IdListaCabecera = QStringLiteral("7");
       },
       {{"IdLista", "'   7'"}}},
      {"sin lista", [](ui::FlexGrid& g, DatosLineas&) { g.setTextMatrix(1, col::Lista, QString()); },
       {{"IdLista", "NULL"}}},
      {"tasa 0 no exenta toma PIVA", [](ui::FlexGrid& g, DatosLineas&) { g.setTextMatrix(1, col::IVA, QStringLiteral("0")); },
       {{"AlicIVA", "21"}}},
      {"tasa 0 exenta",
       [](ui::FlexGrid& g, DatosLineas&) {
         // The same 0 rate as in the case before, but the exempt mark keeps it at 0 instead of
         // taking the 21 of PIVA. The mark is -1 in the grid and 1 in the table.
         g.setTextMatrix(1, col::IVA, QStringLiteral("0"));
         g.setTextMatrix(1, col::AuxEsExento, QStringLiteral("-1"));
       },
       {{"AlicIVA", "0"}, {"Exento", "1"}}},
      {"proforma", [](ui::FlexGrid&, DatosLineas& d) { d.FNTC = QStringLiteral("FP"); }, {{"AlicIVA", "0"}}},
      {"proforma que roba IVA",
       [](ui::FlexGrid&, DatosLineas& d) {
         // FNTC alone makes it a proforma, since TC is still "FC  ". Its rate is written as 0
         // unless RobaIvaProforma is on, which keeps the line's 21.
         d.FNTC = QStringLiteral("FP");
         d.RobaIvaProforma = true;
       },
       {{"AlicIVA", "21"}}},
      {"devolucion en comodato", [](ui::FlexGrid&, DatosLineas& d) { d.DevolucionEnComodato = true; },
       {{"Cantidad", "-3"}}},
      {"equivalente 0",
       [](ui::FlexGrid& g, DatosLineas&) { g.setTextMatrix(1, col::CantEquiv, QStringLiteral("0")); },
       {{"EQUIV_UDBASE", "1"}}},
      {"equivalente 2", [](ui::FlexGrid& g, DatosLineas&) { g.setTextMatrix(1, col::CantEquiv, QStringLiteral("2")); },
       {{"EQUIV_UDBASE", "1.5"}}},
      {"origen del lote", [](ui::FlexGrid& g, DatosLineas&) { g.setTextMatrix(1, col::Lote_Origen, QStringLiteral(" CH ")); },
       {{"IdOrigen", "'CH  '"}}},
      {"recargo de IVA",
       [](ui::FlexGrid& g, DatosLineas& d) {
         // The surcharge column is part of the INSERT only when it applies; the base case expects
         // it to be absent.
         d.CondIVA = QStringLiteral("   2");
         g.setTextMatrix(1, col::RecargoIVANoInscripto, QStringLiteral("10,5"));
       },
       {{"AlicIVARec", "10.5"}}},
      {"recargo pero exento -1",
       [](ui::FlexGrid& g, DatosLineas& d) {
         d.CondIVA = QStringLiteral("6");
         g.setTextMatrix(1, col::AuxEsExento, QStringLiteral("-1"));
       },
       {{"AlicIVARec", "-"}}},
      {"bultos pedidos", [](ui::FlexGrid& g, DatosLineas&) {
         // The packages asked for are written twice: as the text '2,5', comma kept, in
         // ControladoPor and as the number 2.5 in CANT_BL.
         g.setTextMatrix(1, col::PIDEEQUIVALENCIA, QStringLiteral("-1"));
         g.setTextMatrix(1, col::CANT_BL, QStringLiteral("2,5"));
       },
       {{"ControladoPor", "'2,5'"}, {"CANT_BL", "2.5"}}},
      {"bultos en la misma unidad", [](ui::FlexGrid&, DatosLineas& d) { d.UnidadBL = QStringLiteral("un"); },
       {{"ControladoPor", "'3'"}}},
      {"maderera",
       [](ui::FlexGrid& g, DatosLineas& d) {
         // For timber the coefficient takes the place of the quotient: 3,2 becomes EQUIV_UDBASE,
         // where 3 / 3 would have given 1. The size and per-unit price columns appear too, absent
         // from an ordinary line.
         d.Maderera = true;
         g.setTextMatrix(1, col::Espesor, QStringLiteral("2"));
         g.setTextMatrix(1, col::Ancho, QStringLiteral("4"));
         g.setTextMatrix(1, col::AuxCoeficiente, QStringLiteral("3,2"));
         g.setTextMatrix(1, col::Ud_Pr, QStringLiteral("P2"));
         g.setTextMatrix(1, col::Importe_Ud, QStringLiteral("9"));
       },
       {{"Espesor", "2"}, {"Ancho", "4"}, {"UD_PR", "'P2  '"}, {"IMPORTE_UD", "9"},
        {"EQUIV_UDBASE", "3.2"}, {"CantidadUD", "3.2"}}},
      {"remito con pedidos por facturar",
       [](ui::FlexGrid&, DatosLineas& d) {
         // A delivery note whose orders are still to be invoiced starts with its 3 units pending.
         // The next case, the same note without the setting, starts with 0.
         d.TC = QStringLiteral("RM  ");
         d.FacturacionPedidosGorve = true;
       },
       {{"CANTIDADAFACTURAR", "3"}, {"CANTIDADPREPARADAUD", "3"}, {"CANTIDADPREPARADA", "0"}}},
      {"remito sin el ajuste", [](ui::FlexGrid&, DatosLineas& d) { d.TC = QStringLiteral("RM  "); },
       {{"CANTIDADAFACTURAR", "0"}, {"CANTIDADPREPARADAUD", "0"}}},
      {"descripcion con apostrofe y larga",
       [](ui::FlexGrid& g, DatosLineas& d) {
         // Trimming and removing the apostrophe both before the cut to 9 would leave "DAngelo l".
         // The expected "DAngelo" shows that the limit also counts characters that are dropped
         // from the result.
         g.setTextMatrix(1, col::Descripcion, QStringLiteral(" D'Angelo largo "));
         d.LenDescripcion = 9;
       },
       {{"Descripcion", "'DAngelo'"}}},
      {"descripcion NULL", [](ui::FlexGrid& g, DatosLineas&) { g.setTextMatrix(1, col::Descripcion, QStringLiteral("null")); },
       {{"Descripcion", "NULL"}}},
      {"solo descripcion", [](ui::FlexGrid& g, DatosLineas&) { g.setTextMatrix(1, col::IdArticulo, QStringLiteral("*")); },
       {{"IdArticulo", "'*                        '"}, {"Descripcion", "'Tornillo'"}}},
      {"importes de la tarificacion",
       [](ui::FlexGrid&, DatosLineas& d) {
         // The pricing callbacks override the grid's amounts: Importe becomes 99 instead of 100,
         // and ImporteBruto receives the proportional perception, 363 + 5 = 368.
         d.ProporcionalPercep = rt::Money::fromUnits(5);
         d.ImporteLinea = [](int, rt::Money) { return rt::Money::fromUnits(99); };
         d.ImporteBruto = [](int, rt::Money p) { return rt::Money::fromUnits(363) + p; };
       },
       {{"Importe", "99"}, {"TotalFinal", "368"}}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // A new grid for each case, so cells changed by one do not reach the next.
    g = ui::FlexGrid(2, col::kColumnas);
    llenaLinea(g, 1);
    DatosLineas d = datos();
    k.cambia(g, d);
    const QStringList s = sentencias(d);
    ASSERT_FALSE(s.isEmpty());
    const auto c = columnas(s[0]);
    for (const auto& [columna, valor] : k.esperado) {
      SCOPED_TRACE(columna);
      // An absent column and a NULL one are different results: "-" wants no such column, while
      // "NULL" is compared as a literal.
      if (valor == "-") {
        EXPECT_EQ(c.count(columna), 0u);
      } else {
        // Stops here if the column is missing, since at() would throw on the next line.
        ASSERT_EQ(c.count(columna), 1u);
        EXPECT_EQ(c.at(columna), valor);
      }
    }
  }
}

// Secuencia is the grid's row number, not a running count, so skipping row 3 leaves a gap: 1, 2,
// 4. The updates of a source voucher find a line by that number, so closing the gap would change
// what they match.
TEST_F(LineasCpte, SoloLasFilasConCodigoYConSuNumeroDeFila) {
  g = ui::FlexGrid(1, col::kColumnas);
  EXPECT_TRUE(sentencias(datos()).isEmpty());  // only the header row
  g = ui::FlexGrid(5, col::kColumnas);
  llenaLinea(g, 1);
  llenaLinea(g, 2, "1002");
  llenaLinea(g, 4);
  // A description without an article code is not a line. A comment line needs "*" as its code, as
  // in the case "solo descripcion".
  g.setTextMatrix(3, col::Descripcion, QStringLiteral("sin codigo"));
  const QStringList s = sentencias(datos());
  ASSERT_EQ(s.size(), 3);
  EXPECT_EQ(columnas(s[0]).at("Secuencia"), "1");
  EXPECT_EQ(columnas(s[1]).at("Secuencia"), "2");
  EXPECT_EQ(columnas(s[2]).at("Secuencia"), "4");
}

// Two kinds of update can follow the INSERT. Reducing takes three statements and depends on
// preparadas for an order and on gorve for a delivery note. Preparing takes one, for an invoice
// from an order or quotation, and needs the source line's sequence. A voucher made from one of its
// own type updates nothing.
TEST_F(LineasCpte, LasActualizacionesDelOrigenSegunElCaso) {
  struct Caso {
    const char* nombre;
    const char* fntc;
    const char* apTC;
    bool gorve, preparadas;
    const char* secuenciaOrigen;
    int actualizaciones;
  } casos[] = {
      {"sin origen", "FC", "", true, true, "2", 0},
      {"FC de NP, reduce", "FC", "NP  ", false, true, "", 3},
      {"NP de NP no reduce", "NP", "NP  ", false, true, "", 0},
      {"FC de RM, reduce", "FC", "RM  ", true, false, "", 3},
      {"RM de RM no reduce", "RM", "RM  ", true, false, "", 0},
      {"FC de RM sin el ajuste", "FC", "RM  ", false, false, "2", 0},
      {"FC de NP, prepara", "FC", "NP  ", false, false, "2", 1},
      {"FC de PR, prepara", "FC", "PR  ", false, false, "2", 1},
      {"FC de NP sin secuencia", "FC", "NP  ", false, false, " ", 0},
      {"NP de PR no prepara", "NP", "PR  ", false, false, "2", 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    g = ui::FlexGrid(2, col::kColumnas);
    llenaLinea(g, 1);
    // A blank sequence, " ", rules out preparing, because that update has to name one line.
    // Reducing works without it, as its cases with "" show.
    g.setTextMatrix(1, col::AuxSecuenciaOrigen, QString::fromUtf8(k.secuenciaOrigen));
    DatosLineas d = datos(k.fntc);
    d.AP_TC = QString::fromUtf8(k.apTC);
    d.AP_SucNroLetra = QStringLiteral("000100000007X");
    d.FacturacionPedidosGorve = k.gorve;
    d.FacturaNPPreparadas = k.preparadas;
    const QStringList s = sentencias(d);
    // The line's own INSERT comes first, hence the 1 added and the loop below starting at 1.
    ASSERT_EQ(s.size(), 1 + k.actualizaciones);
    for (int i = 1; i < s.size(); ++i) EXPECT_TRUE(s[i].startsWith(QLatin1String("UPDATE V_MV_CPTEINSUMOS SET ")));
  }
}

TEST_F(LineasCpte, LasActualizacionesDelOrigenSeEscribenAsi) {
  llenaLinea(g, 1);
  g.setTextMatrix(1, col::AuxSecuenciaOrigen, QStringLiteral("2"));
  DatosLineas d = datos();
  d.AP_TC = QStringLiteral("NP  ");
  // The apostrophe checks the quoting of the source key: it is doubled in the condition, not
  // removed as it is in a description.
  d.AP_SucNroLetra = QStringLiteral("0001000000'7X");
  d.DevolucionEnComodato = true;  // the source still takes the positive quantity
  d.FacturaNPPreparadas = true;
  QStringList s = sentencias(d);
  ASSERT_EQ(s.size(), 4);
  // Reducing looks for the article within the source voucher and does not name a sequence, so the
  // condition fits every line of that article there.
  const std::string clave = " WHERE TC = 'NP  ' AND IDCOMPROBANTE = '0001000000''7X' AND IDarticulo = '                     1001'";
  // The two subtractions use different figures: 3 is the quantity and 1 the coefficient.
  EXPECT_EQ(str(s[1]), "UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = CANTIDADAFACTURAR - 3, "
                       "CANTIDADAFACTURARUD = CANTIDADAFACTURARUD - 1, RECEPCION = -999" + clave);
  // These two statements bring a negative remainder back to 0. They must run after the
  // subtraction, since before it there would be nothing to correct.
  EXPECT_EQ(str(s[2]), "UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = 0" + clave + " AND CANTIDADAFACTURAR < 0");
  EXPECT_EQ(str(s[3]), "UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURARUD = 0" + clave + " AND CANTIDADAFACTURARUD < 0");
  // The same line and source, with this setting off, prepare instead of reducing.
  d.FacturaNPPreparadas = false;
  s = sentencias(d);
  ASSERT_EQ(s.size(), 2);
  // ISNULL is needed because NULL + 3 is NULL in SQL and the quantity would be lost. What is left
  // to invoice goes straight to 0, whatever the quantity, and the sequence limits the change to
  // one source line.
  EXPECT_EQ(str(s[1]), "UPDATE V_MV_CPTEINSUMOS SET CANTIDADPREPARADA = ISNULL(CANTIDADPREPARADA, 0) + 3, "
                       "CANTIDADPREPARADAUD = ISNULL(CANTIDADPREPARADAUD, 0) + 1, CANTIDADAFACTURAR = 0, "
                       "CANTIDADAFACTURARUD = 0, RECEPCION = -999" + clave + " AND Secuencia = 2");
}

// Lots and quantities are parallel lists between bars, paired by position. In the first case A has
// 2 and 5 and B has 3, so they merge into A 7 and B 3, in order of first appearance. Letter case
// does not separate lots: "a" adds to "A" and the first spelling stays.
TEST_F(LineasCpte, LosLotesAgrupadosConSusCantidades) {
  struct Caso {
    const char* pideSerie;
    const char* pideLote;
    const char* lotes;
    const char* cantidades;
    const char* lotesLuego;
    const char* cantidadesLuego;
  } casos[] = {
      {"0", "0", "|A|B|A|", "|2|3|5|", "|A|B|", "|7|3|"},
      {"0", "0", "|A|a|", "|1.5|2|", "|A|", "|3.5|"},  // merged as first met
      {"0", "0", "|A|B|C|", "|1|", "|A|B|C|", "|1|0|0|"},  // a longer lot list: 0
      {"0", "1", "", "", "|", "|"},      // lot-managed with no lots yet
      {"-1", "0", "", "", "|", "|"},
      {"0", "0", "", "|4|", "", ""},     // neither lots nor series
      {"0", "0", "|A||B|", "|1|9|2|", "|A|B|", "|1|2|"},  // an empty lot is dropped
      {"0", "0", "|A|B|", "|x|2,5|", "|A|B|", "|0|2|"},   // read from the start, "." decimals
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.lotes) + " / " + k.cantidades);
    // Either mark, here as -1 or 1, makes an empty list come back as a single bar. With both at 0
    // and no lots, the two results are empty even if quantities were given.
    g.setTextMatrix(1, col::AuxPideSerie, QString::fromUtf8(k.pideSerie));
    g.setTextMatrix(1, col::AuxPidelote, QString::fromUtf8(k.pideLote));
    g.setTextMatrix(1, col::AuxNroLote, QString::fromUtf8(k.lotes));
    g.setTextMatrix(1, col::AuxNroSerie, QString::fromUtf8(k.cantidades));
    // Filled beforehand to prove that old content is replaced, also when the result is empty.
    QString lotes = QStringLiteral("viejo"), cantidades = QStringLiteral("viejo");
    AgrupaLotesFila(g, 1, lotes, cantidades);
    EXPECT_EQ(str(lotes), k.lotesLuego);
    EXPECT_EQ(str(cantidades), k.cantidadesLuego);
  }
}

// Each lot takes 7 characters with its bar, so 60 of them and the final bar make 421, cut to 250.
// The quantities take 60 x 2 + 1 = 121 and stay whole.
TEST_F(LineasCpte, LasListasDeLaFilaSeCortanA250) {
  llenaLinea(g, 1);
  QString lotes, cantidades;
  for (int i = 0; i < 60; ++i) {
    // Two digits with a leading zero keep the names distinct and equally long; repeated names
    // would be merged and the list would shrink.
    lotes += QStringLiteral("|LOTE%1").arg(i, 2, 10, QLatin1Char('0'));
    cantidades += QStringLiteral("|1");
  }
  g.setTextMatrix(1, col::AuxNroLote, lotes + QLatin1Char('|'));
  g.setTextMatrix(1, col::AuxNroSerie, cantidades + QLatin1Char('|'));
  const auto c = columnas(sentencias(datos())[0]);
  EXPECT_EQ(c.at("Nro_Lote").size(), 252u);  // 250 and the quotes
  EXPECT_EQ(c.at("Nro_Serie").size(), 121u + 2u);
}

// ---- The batch on SQLite ----

class LoteLineas : public LineasCpte {
 protected:
  testsupport::ScriptedDialogs dialogos;

  void corre(const QStringList& lista) {
    bool error = false;
    long nativo = 0;
    common::GActualizarDatoScript(lista, error, nativo);
    // A failure here ends corre() but not the test that called it, so the checks after the call
    // still run.
    ASSERT_FALSE(error);
  }
  // Reads one field of the first row, so the query should narrow the result to the row that
  // matters.
  rt::Value lee(const QString& sql, const char* campo) { return sesion.db.firstValue(sql, QLatin1String(campo)); }
};

TEST_F(LoteLineas, LaFilaSeLeeComoSeEscribio) {
  g = ui::FlexGrid(5, col::kColumnas);
  llenaLinea(g, 1);
  llenaLinea(g, 2, "1002");
  llenaLinea(g, 4);
  // L1 appears twice with 1 each, so the stored lists must read |L1|L2| and |2|1|.
  g.setTextMatrix(2, col::AuxNroLote, QStringLiteral("|L1|L2|L1|"));
  g.setTextMatrix(2, col::AuxNroSerie, QStringLiteral("|1|1|1|"));
  // The empty warehouse has to arrive in the table as a real NULL, not as an empty text.
  g.setTextMatrix(2, col::Dep, QString());
  DatosLineas d = datos();
  d.DevolucionEnComodato = true;
  corre(sentencias(d));
  // The type is written as 'FC  ' and searched as 'FC', so the count also expects trailing blanks
  // not to matter in the comparison.
  EXPECT_EQ(sesion.db.count(QStringLiteral("V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000025A'")), 3);
  const QString fila2 = QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE Secuencia = 2");
  EXPECT_EQ(str(rt::toText(lee(fila2, "Nro_Lote"))), "|L1|L2|");
  EXPECT_EQ(str(rt::toText(lee(fila2, "Nro_Serie"))), "|2|1|");
  EXPECT_TRUE(lee(fila2, "IdDeposito").isNull());
  EXPECT_EQ(rt::toDouble(lee(fila2, "Cantidad")), -3);
  EXPECT_EQ(rt::toDouble(lee(fila2, "AlicIVA")), 21);
  EXPECT_EQ(sesion.db.count(QStringLiteral("V_MV_CPTEINSUMOS WHERE Secuencia = 4")), 1);
  // Row 3 of the grid is empty, so no line may carry its number.
  EXPECT_EQ(sesion.db.count(QStringLiteral("V_MV_CPTEINSUMOS WHERE Secuencia = 3")), 0);
}

// Starting from 5, the invoices of 2 and 1 leave 5 - 2 - 1 = 2. The other count falls by the
// coefficient, 1 each time, whatever the quantity: 5 - 1 - 1 = 3.
TEST_F(LoteLineas, DosFacturasReducenLoQueQuedaDelPedido) {
  sesion.ejecuta(QStringLiteral(
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Secuencia, CANTIDADAFACTURAR, "
      "CANTIDADAFACTURARUD) VALUES ('NP  ', '000100000007X', 0, '                     1001', 1, 5, 5)\n"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Secuencia, CANTIDADAFACTURAR, "
      "CANTIDADAFACTURARUD) VALUES ('NP  ', '000100000008X', 0, '                     1001', 1, 5, 5)\n"));
  DatosLineas d = datos();
  d.AP_TC = QStringLiteral("NP  ");
  d.AP_SucNroLetra = QStringLiteral("000100000007X");
  d.FacturaNPPreparadas = true;
  llenaLinea(g, 1);
  g.setTextMatrix(1, col::Cant, QStringLiteral("2"));
  corre(sentencias(d));
  g.setTextMatrix(1, col::Cant, QStringLiteral("1"));
  // The second invoice needs its own key, while the source stays the same order.
  d.SucNroLetra = QStringLiteral("000100000026A");
  corre(sentencias(d));
  const QString origen = QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '000100000007X'");
  EXPECT_EQ(rt::toDouble(lee(origen, "CANTIDADAFACTURAR")), 2);
  EXPECT_EQ(rt::toDouble(lee(origen, "CANTIDADAFACTURARUD")), 3);
  EXPECT_EQ(rt::toDouble(lee(origen, "RECEPCION")), -999);
  // Another order of the article is left alone; more than what is left stops at 0.
  EXPECT_EQ(sesion.db.count(QStringLiteral("V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '000100000008X' AND CANTIDADAFACTURAR = 5")), 1);
  // 2 - 9 is -7, which the statements after the subtraction turn into 0.
  g.setTextMatrix(1, col::Cant, QStringLiteral("9"));
  corre(sentencias(d));
  EXPECT_EQ(rt::toDouble(lee(origen, "CANTIDADAFACTURAR")), 0);
}

// The order holds the same article on two lines, so type, voucher and article match both and only
// the sequence tells them apart.
TEST_F(LoteLineas, LaPreparacionTocaSoloSuSecuencia) {
  sesion.ejecuta(QStringLiteral(
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Secuencia, CANTIDADAFACTURAR, "
      "CANTIDADPREPARADA) VALUES ('NP  ', '000100000007X', 0, '                     1001', 1, 3, 1)\n"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Secuencia, CANTIDADAFACTURAR) "
      "VALUES ('NP  ', '000100000007X', 0, '                     1001', 2, 3)\n"));
  DatosLineas d = datos();
  d.AP_TC = QStringLiteral("NP  ");
  d.AP_SucNroLetra = QStringLiteral("000100000007X");
  llenaLinea(g, 1);
  // More than the 3 pending: the prepared quantity still takes the full 4 and the pending one ends
  // at 0, not at -1.
  g.setTextMatrix(1, col::Cant, QStringLiteral("4"));
  g.setTextMatrix(1, col::AuxSecuenciaOrigen, QStringLiteral("2"));
  corre(sentencias(d));
  const QString base = QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '000100000007X' AND Secuencia = ");
  EXPECT_EQ(rt::toDouble(lee(base + QStringLiteral("2"), "CANTIDADPREPARADA")), 4);  // NULL counts 0
  EXPECT_EQ(rt::toDouble(lee(base + QStringLiteral("2"), "CANTIDADAFACTURAR")), 0);
  EXPECT_EQ(rt::toDouble(lee(base + QStringLiteral("1"), "CANTIDADPREPARADA")), 1);
  EXPECT_EQ(rt::toDouble(lee(base + QStringLiteral("1"), "CANTIDADAFACTURAR")), 3);
  // An order saved from a quotation touches nothing of it.
  d = datos("NP");
  d.AP_TC = QStringLiteral("PR  ");
  d.AP_SucNroLetra = QStringLiteral("000100000007X");
  // The row still has its source sequence, so it is the voucher type that rules the update out and
  // leaves just the INSERT.
  EXPECT_EQ(sentencias(d).size(), 1);
}

// The road to a saved invoice on the demo database: header, lines and log in one batch.
TEST(FacturaDelDemo, CabeceraLineasYAccionEnUnaTransaccion) {
  vouchertest::SesionDemo demo;
  testsupport::ScriptedDialogs dialogos;
  DatosCabecera c;
  c.Fecha = QStringLiteral("17/12/2026");
  c.CUENTA = QStringLiteral("C0001");
  c.Nombre = QStringLiteral("Juan Perez");
  // The header takes branch and number as typed, while the key in p.SucNroLetra is already padded:
  // 0001 + 00000077 + B.
  c.sucursal = QStringLiteral("1");
  c.numero = QStringLiteral("77");
  c.letra = QStringLiteral("B");
  c.FNTC = QStringLiteral("FC");
  c.Usuario = QStringLiteral("DEMO");
  c.UNegocio = QStringLiteral("   1");
  c.FechaHoraServidor = QDateTime(QDate(2026, 12, 17), QTime(10, 30));
  ParametrosCabecera p;
  p.TC = QStringLiteral("FC  ");
  p.SucNroLetra = QStringLiteral("000100000077B");
  p.CondIVA = QStringLiteral("   1");
  p.CondVta = QStringLiteral("1");
  common::ListaParesSQL pares;
  // This fills pares and returns a decision, and AgregaSentenciasCabecera needs both, so it has to
  // run first.
  const DecisionReparto r = ArmaParesCabecera(c, p, pares);
  QStringList lista{QString()};
  AgregaSentenciasCabecera(lista, c, p, r, pares, {});

  ui::FlexGrid g(3, col::kColumnas);
  llenaLinea(g, 1, "1001");
  llenaLinea(g, 2, "1002");
  DatosLineas d = datos();
  // The lines must carry the header's key. Without this they would keep the default of datos(),
  // 000100000025A, and belong to another voucher.
  d.SucNroLetra = p.SucNroLetra;
  AgregaSentenciasLineas(lista, g, d);
  QString accion;
  // The log statement comes back as text in accion and is appended to the same list, so it is
  // stored with the header and the lines instead of apart from them.
  stock::ActualizaBuchon(p.TC, p.SucNroLetra, QStringLiteral("0"), true, false, true, accion, QString(), c.CUENTA,
                         QString());
  AgregaSentencia(lista, accion);

  bool error = false;
  long nativo = 0;
  // The single run for the whole voucher; the counts below look for one header, two lines and one
  // log entry under the same key.
  common::GActualizarDatoScript(lista, error, nativo);
  ASSERT_FALSE(error);
  testsupport::TestDatabase& db = demo.db;
  EXPECT_EQ(db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000077B'")), 1);
  EXPECT_EQ(db.count(QStringLiteral("V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000077B'")), 2);
  // Checks that the second grid row kept its own article and number, which the total of two lines
  // would not show.
  EXPECT_EQ(db.count(QStringLiteral("V_MV_CPTEINSUMOS WHERE IDCOMPROBANTE = '000100000077B' AND Secuencia = 2 AND "
                                    "IDARTICULO = '                     1002'")),
            1);
  EXPECT_EQ(db.count(QStringLiteral("V_MV_CPTEACCIONES WHERE TC = 'FC' AND IdComprobante = '000100000077B' AND "
                                    "Tipo_accion = 'A' AND Cuenta = 'C0001'")),
            1);
}

}  // namespace
}  // namespace grabarlineas_test
