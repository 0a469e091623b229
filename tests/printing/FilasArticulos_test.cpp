// The article rows: the price shown with VAT by letter and kind, the lots with their dispatch and
// the voucher's lots row, the lumber-yard columns, the supplier's code; and the pending lines of
// a delivery note's order.
#include "data/Session.h"
#include "printing/ImpresionFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace filasarticulos_test {
using namespace impresiontest;

namespace {

// One article line of a voucher: the given columns and values (SQL literals).
QString linea(const QString& tc, const QString& id, const QString& columnas, const QString& valores) {
  // Substitutes the four arguments in one pass, so a percent sign inside valores is not expanded
  // again. The columns in columnas and the literals in valores must match one to one; columns not
  // named keep the table's default. The closing newline lets calls be joined with + into one setup
  // script.
  return QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, %3) VALUES ('%1', '%2', 0, %4)\n")
      .arg(tc, id, columnas, valores);
}

// The two arguments are treated differently: codigo is quoted here, while proveedor goes in raw
// and must bring its own SQL quotes, as in "' PRV-9 '".
QString articulo(const char* codigo, const char* proveedor) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, CodigoArtProveedor) VALUES ('%1', 'x', %2)\n")
      .arg(QLatin1String(codigo), QLatin1String(proveedor));
}

// The rows of one kind, the given columns.
QList<QStringList> de(Sesion& s, const QString& tipo, const QStringList& columnas) {
  // Tipo is asked for as an extra first column, used as the filter and then taken off, so callers
  // get just the columns they named, in their order.
  QStringList todas = columnas;
  todas.prepend(QStringLiteral("Tipo"));
  QList<QStringList> r;
  for (QStringList f : s.filasDe(todas)) {
    // takeFirst removes the type from the loop's own copy of the row, which is why the loop takes
    // f by value.
    if (f.takeFirst() == tipo) r << f;
  }
  return r;
}

// In the cases below these are the unit price as printed, the line total as printed and the unit
// price without VAT.
const QStringList kPrecios = {QStringLiteral("Columna5"), QStringLiteral("Columna6"), QStringLiteral("Columna7")};

// Sets the lumber-yard mode on the shared session for one scope. The initializer list saves the
// old value before the body overwrites it, and the destructor puts it back even when an ASSERT
// leaves the test early, so the mode does not leak into later tests.
struct Maderera {
  explicit Maderera(bool on) : antes(data::Session::current().ModoMaderera) { data::Session::current().ModoMaderera = on; }
  ~Maderera() { data::Session::current().ModoMaderera = antes; }
  bool antes;
};

}  // namespace

// A voucher without article lines gets the header row, whose Tipo is empty, and no title or
// separator for the missing block.
TEST(FilasArticulos, SinLineasNoHayBloque) {
  Sesion s(cpte(QStringLiteral("FC"), QStringLiteral("000100000001B")));
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), QStringLiteral("000100000001B"), 1));
  EXPECT_EQ(s.tipos(), QStringList{QString()});
}

// Decides when VAT is added to an article's printed price. Each case stores one line of quantity 2
// with Total 200, so the unit price and the line total can be followed separately.
TEST(FilasArticulos, PrecioConIvaSegunLetraYTipo) {
  struct Caso {
    const char* tc;
    const char* id;
    const char* importe;
    const char* sinIva;
    const char* alicuota;
    const char* roba;     // RobaIvaProforma, nullptr: absent
    const char* condicion;
    QStringList precios;  // Columna5, Columna6, Columna7
  };
  // FC and NC of letter B, in either case, add VAT when the rate is not zero and Importe equals
  // Importe_S_IVA: 100 at 21 gives 121,00 and the total 200 gives 242,00; at 10.5 they give 110,50
  // and 221,00. With Importe 121 against 100 the price already differs, so both amounts stay as
  // stored. ND and letter A add nothing. FP adds it with RobaIvaProforma on and CondicionIva 1,
  // but not with condition 5. Columna7 stays 100,00 throughout.
  const Caso casos[] = {
      {"FC", "000100000001B", "100", "100", "21", nullptr, "5", {"121,00", "242,00", "100,00"}},
      {"nc", "000100000001b", "100", "100", "21", nullptr, "5", {"121,00", "242,00", "100,00"}},
      {"FC", "000100000001A", "100", "100", "21", nullptr, "1", {"100,00", "200,00", "100,00"}},
      {"ND", "000100000001B", "100", "100", "21", nullptr, "5", {"100,00", "200,00", "100,00"}},
      {"FC", "000100000001B", "100", "100", "0", nullptr, "5", {"100,00", "200,00", "100,00"}},
      {"FC", "000100000001B", "121", "100", "21", nullptr, "5", {"121,00", "200,00", "100,00"}},
      {"FP", "000100000001X", "100", "100", "21", "si", "1", {"121,00", "242,00", "100,00"}},
      {"FP", "000100000001X", "100", "100", "21", "SI", "5", {"100,00", "200,00", "100,00"}},
      {"FP", "000100000001X", "100", "100", "21", nullptr, "1", {"100,00", "200,00", "100,00"}},
      {"FC", "000100000001B", "100", "100", "10.5", nullptr, "5", {"110,50", "221,00", "100,00"}},
  };
  for (const Caso& c : casos) {
    const QString tc = QLatin1String(c.tc), id = QLatin1String(c.id);
    // The UPDATE has no WHERE because the case's voucher is the one it has to reach. A null roba
    // adds an empty string to the script, which tests an absent setting and not one stored empty.
    Sesion s(cpte(tc, id) +
             QStringLiteral("UPDATE V_MV_CPTE SET CondicionIva = '%1'\n").arg(QLatin1String(c.condicion)) +
             linea(tc, id, QStringLiteral("IDARTICULO, Descripcion, CANTIDAD, Importe, Importe_S_IVA, AlicIVA, Total"),
                   QStringLiteral("'A1', 'Agua', 2, %1, %2, %3, 200")
                       .arg(QLatin1String(c.importe), QLatin1String(c.sinIva), QLatin1String(c.alicuota))) +
             (c.roba ? cfg(QStringLiteral("RobaIvaProforma"), QLatin1String(c.roba)) : QString()));
    ASSERT_TRUE(s.genera(tc, id, 1)) << c.tc << c.id;
    // Comparing with a list of one row also checks that the line produced exactly one "IN" row.
    EXPECT_EQ(de(s, QStringLiteral("IN"), kPrecios), (QList<QStringList>{c.precios})) << c.tc << " " << c.id << " " << c.alicuota;
  }
}

// Two lines cover opposite ends: A1 has an article record, a unit, a VAT rate and a NULL
// CANTIDAD_ORIGEN; ZZ9 has no article record, no unit, no rate and a description longer than the
// short column.
TEST(FilasArticulos, TextosColumnasYCodigoDelProveedor) {
  const QString id = QStringLiteral("000100000001A");
  // Eighty characters exceed the 50 of Columna16, so the test can tell the full description in
  // Columna2 from the cut one.
  const QString larga = QString(80, u'd');
  Sesion s(cpte(QStringLiteral("FC"), id) + articulo("A1", "' PRV-9 '") +
           linea(QStringLiteral("FC"), id,
                 QStringLiteral("IDARTICULO, Descripcion, IDUNIDAD, CANTIDAD, Importe, Importe_S_IVA, AlicIVA, Total, CANTIDAD_ORIGEN"),
                 QStringLiteral("'A1', ' Vino O''Higgins ', 'UN  ', 2.5, 10, 10, 10.5, 25, NULL")) +
           linea(QStringLiteral("FC"), id, QStringLiteral("IDARTICULO, Descripcion, CANTIDAD, Importe, Total, CANTIDAD_ORIGEN"),
                 QStringLiteral("'ZZ9', '%1', 1, 5, 5, 2.5").arg(larga)));
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), id, 1));
  const QList<QStringList> in = de(s, QStringLiteral("IN"),
                                   {"IDARTICULO", "Columna1", "Columna2", "Columna3", "Columna16", "COLUMNA17", "CANTIDAD_ORIGEN",
                                    "PieDePagina"});
  ASSERT_EQ(in.size(), 2);
  // The doubled apostrophe in the SQL stores a single one, which the printed text drops. The
  // description is trimmed, then padded to 50 in Columna16, while the unit keeps its trailing
  // blanks. The NULL origin quantity reads as 0, and the supplier's code arrives trimmed in
  // PieDePagina.
  EXPECT_EQ(in[0], (QStringList{"A1", "A1", "Vino OHiggins", "UN  ", QStringLiteral("Vino OHiggins").leftJustified(50), "10.5", "0",
                                "PRV-9"}));
  // Without an article record the supplier's code is empty and the row is still written; the
  // missing unit becomes empty text and the missing rate 0.
  EXPECT_EQ(in[1], (QStringList{"ZZ9", "ZZ9", larga, "", larga.left(50), "0", "2,5", ""}));
  // Numbers go in as numbers with a point, whatever the workstation writes.
  bool vista = false;
  // The rows read back show 2,5 with a comma, so the number format used in the INSERT can be
  // checked only on the text of the statement sent.
  for (const QString& t : s.script->sent)
    if (t.contains(QLatin1String("INSERT INTO AUX_MV_CPTE")) && t.contains(QLatin1String("'ZZ9'"))) {
      vista = true;
      // The tail of the statement holds CANTIDAD_ORIGEN, COLUMNA17, the description cut to 50 and
      // the supplier's code, in that order. A decimal comma would turn 2.5 into two values and
      // shift the columns after it.
      EXPECT_TRUE(t.endsWith(QLatin1String(",2.5,0,'") + larga.left(50) + QLatin1String("','')"))) << t.toStdString();
    }
  // Without this check the loop would pass silently if no statement matched.
  EXPECT_TRUE(vista);
}

// In this mode Columna16 takes UD_PR in place of the short description and COLUMNA17 takes
// IMPORTE_UD in place of the VAT rate: the line has rate 21, yet 4.25 is expected. The article
// does have a supplier's code, so an empty PieDePagina shows that it was not used.
TEST(FilasArticulos, ModoMadereraSinDescripcionCortaNiProveedor) {
  const QString id = QStringLiteral("000100000001A");
  Sesion s(cpte(QStringLiteral("FC"), id) + articulo("A1", "'PRV-9'") +
           linea(QStringLiteral("FC"), id, QStringLiteral("IDARTICULO, Descripcion, CANTIDAD, Importe, Total, AlicIVA, UD_PR, IMPORTE_UD"),
                 QStringLiteral("'A1', 'Tabla pino', 3, 10, 30, 21, 'M2', 4.25")));
  // Declared after s, so it is destroyed first and the mode is restored before the Sesion goes.
  Maderera m(true);
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), id, 1));
  EXPECT_EQ(de(s, QStringLiteral("IN"), {"Columna16", "COLUMNA17", "PieDePagina"}), (QList<QStringList>{{"M2", "4.25", ""}}));
  // Checks that the code is not even queried, which the empty column alone would not prove.
  for (const QString& t : s.script->sent) EXPECT_FALSE(t.contains(QLatin1String("CodigoArtProveedor"), Qt::CaseInsensitive)) << t.toStdString();
}

// Nro_Lote and Nro_Serie are parallel lists closed by bars: the nth quantity belongs to the nth
// lot. L1 has a full dispatch record, L3 one with NULL texts and L2 none, so the cases cover the
// three outcomes of the lookup.
TEST(FilasArticulos, LotesDespachoYFilaDeLotes) {
  struct Caso {
    const char* tc;
    const char* lotes;
    const char* cantidades;
    const char* columna8;  // trimmed
    QStringList xx;        // Seccion of the "XX" rows
    const char* zz;        // nullptr: no "ZZ" row
  };
  // In the first case L2 has quantity 0 and drops out, which leaves L1 alone with its dispatch
  // inside Columna8. Two remaining lots are joined by a space and show no dispatch. L3 alone gets
  // an "XX" row with its NULL texts left blank. Without quantities the list is printed as stored
  // and there is no "ZZ" row; "L1" without a bar still finds its dispatch, "L1|" does not. On an
  // NC the "ZZ" row joins the lots without the space.
  const Caso casos[] = {
      {"FC", "L1|L2|", "3|0|", "L1 /Aduana BA/Orig.China", {}, "L1"},
      {"FC", "L2|L3|", "1|2|", "L2 L3", {}, "L2 L3"},
      {"FC", "L3|", "1|", "L3", {"L3 -  Orig."}, "L3"},
      {"FC", "L1|", "", "L1|", {}, nullptr},  // no quantity: the raw list, its dispatch step finds nothing
      {"FC", "L1", "", "L1", {"L1 - Aduana BA Orig.China"}, nullptr},
      {"NC", "L2|L3|", "1|2|", "L2 L3", {}, "L2L3"},
      {"FC", "|", "", "|", {}, nullptr},
  };
  for (const Caso& c : casos) {
    const QString tc = QLatin1String(c.tc), id = QStringLiteral("000100000001A");
    // L1 is stored with trailing blanks on purpose: the lookup has to match it with the unpadded
    // lot of the line.
    Sesion s(cpte(tc, id) +
             QStringLiteral("INSERT INTO STK_DESPACHOS (NroLote, ControladoPor, Descripcion) VALUES ('L1   ', 'Aduana BA', 'China')\n"
                            "INSERT INTO STK_DESPACHOS (NroLote, ControladoPor, Descripcion) VALUES ('L3', NULL, NULL)\n") +
             linea(tc, id, QStringLiteral("IDARTICULO, Descripcion, CANTIDAD, Nro_Lote, Nro_Serie"),
                   QStringLiteral("'A1', 'Lampara', 3, '%1', '%2'").arg(QLatin1String(c.lotes), QLatin1String(c.cantidades))));
    ASSERT_TRUE(s.genera(tc, id, 1)) << c.lotes;
    const QList<QStringList> in = de(s, QStringLiteral("IN"), {"Columna8"});
    ASSERT_EQ(in.size(), 1) << c.lotes;
    // Columna8 is padded to 50, so the expected text is padded as well; the row's trailing blanks
    // are part of the comparison.
    EXPECT_EQ(in[0][0], QString::fromLatin1(c.columna8).leftJustified(50)) << c.tc << " " << c.lotes;
    QStringList xx;
    for (const QStringList& f : de(s, QStringLiteral("XX"), {"Seccion"})) xx << f[0];
    EXPECT_EQ(xx, c.xx) << c.tc << " " << c.lotes;
    const QList<QStringList> zz = de(s, QStringLiteral("ZZ"), {"Seccion"});
    // A null zz expects no row at all, which is different from a row with an empty Seccion.
    EXPECT_EQ(zz, c.zz ? QList<QStringList>{{QLatin1String(c.zz)}} : QList<QStringList>{}) << c.tc << " " << c.lotes;
  }
}

// The lot has 70 characters and quantity 1, so it counts as used and reaches both the article row
// and the lots row. Each is cut to 50; the "ZZ" row is not a way to read the full lot.
TEST(FilasArticulos, LoteLargoSeCortaEnLaColumna) {
  const QString id = QStringLiteral("000100000001A");
  const QString lote = QString(70, u'L');
  Sesion s(cpte(QStringLiteral("FC"), id) + linea(QStringLiteral("FC"), id, QStringLiteral("IDARTICULO, CANTIDAD, Nro_Lote, Nro_Serie"),
                                                 QStringLiteral("'A1', 1, '%1|', '1|'").arg(lote)));
  ASSERT_TRUE(s.genera(QStringLiteral("FC"), id, 1));
  EXPECT_EQ(de(s, QStringLiteral("IN"), {"Columna8"}), (QList<QStringList>{{lote.left(50)}}));
  EXPECT_EQ(de(s, QStringLiteral("ZZ"), {"Seccion"}), (QList<QStringList>{{lote.left(50)}}));
}

// A row that does not go in shows its box and leaves the build incomplete; the next line still
// prints.
TEST(FilasArticulos, FilaQueFallaSeMuestraYNoPasaPorCompleta) {
  const QString id = QStringLiteral("000100000001A");
  Sesion s(cpte(QStringLiteral("FC"), id) +
           linea(QStringLiteral("FC"), id, QStringLiteral("IDARTICULO, CANTIDAD"), QStringLiteral("'MALO', 1")) +
           linea(QStringLiteral("FC"), id, QStringLiteral("IDARTICULO, CANTIDAD"), QStringLiteral("'BUENO', 1")));
  // The pattern asks for the table and 'MALO' together, so the header and the 'BUENO' line go
  // through. A dot does not match a line break here, so the INSERT has to keep both on one line.
  s.script->failWhen.emplace_back(
      QRegularExpression(QStringLiteral("INSERT INTO AUX_MV_CPTE .*'MALO'")),
      QList<db::Error>{dbtest::TestEngine::error(db::err::kIntegrityViolation, 547, QStringLiteral("23000"), QStringLiteral("Fila rechazada"))});
  // The answer must be queued before genera runs, because the box opens in the middle of the
  // build.
  s.dialogos.expectMsgBox().promptContains(QStringLiteral("Fila rechazada")).answer(ui::vbOK);
  EXPECT_FALSE(s.genera(QStringLiteral("FC"), id, 1));
  EXPECT_EQ(de(s, QStringLiteral("IN"), {"Columna1"}), (QList<QStringList>{{"BUENO"}}));
}

// The block appears when three things hold together: the voucher is an RM, its origin is an NP and
// RETAIL is SI. Each of the other cases breaks one of them.
TEST(FilasPedidoPendiente, BloqueDeLoPendienteDelPedido) {
  struct Caso {
    const char* tc;
    const char* tcOrigen;  // nullptr: no origin
    const char* retail;    // nullptr: absent
    bool bloque;
  };
  // Case does not matter for the origin type or the setting, but blanks do: " SI" does not switch
  // the block on.
  const Caso casos[] = {
      {"RM", "NP", "SI", true},   {"RM", "np", "si", true},  {"RM", "NP", nullptr, false}, {"RM", "NP", "NO", false},
      {"RM", "NP", " SI", false}, {"FC", "NP", "SI", false}, {"RM", "PR", "SI", false},   {"RM", nullptr, "SI", false},
  };
  for (const Caso& c : casos) {
    const QString tc = QLatin1String(c.tc), id = QStringLiteral("000100000061R"), np = QStringLiteral("000100000060X");
    // Both origin columns are built as one piece of SQL, so a voucher without origin gets two
    // NULLs and not empty strings.
    const QString origen = c.tcOrigen ? QStringLiteral("'%1', '%2'").arg(QLatin1String(c.tcOrigen), np) : QStringLiteral("NULL, NULL");
    // The order has 5 of A1, 2.5 of A2 and 1 of A3; the voucher under test delivers 3 of A1 and 1
    // of A3. That gives one article delivered in part, one not at all and one in full.
    Sesion s(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TcOrigen, ComprobanteOrigen) VALUES ('%1', '%2', 0, %3)\n")
                 .arg(tc, id, origen) +
             QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('NP', '%1', 0)\n").arg(np) +
             linea(QStringLiteral("NP"), np, QStringLiteral("IDARTICULO, Descripcion, CANTIDAD, Importe, Total, Nro_Lote"),
                   QStringLiteral("'A1', 'Vino O''Higgins', 5, 10, 50, 'L1|L2|'")) +
             linea(QStringLiteral("NP"), np, QStringLiteral("IDARTICULO, Descripcion, CANTIDAD"), QStringLiteral("'A2', 'Queso', 2.5")) +
             linea(QStringLiteral("NP"), np, QStringLiteral("IDARTICULO, Descripcion, CANTIDAD"), QStringLiteral("'A3', 'Pan', 1")) +
             linea(tc, id, QStringLiteral("IDARTICULO, Descripcion, CANTIDAD"), QStringLiteral("'A1', 'Vino', 3")) +
             linea(tc, id, QStringLiteral("IDARTICULO, Descripcion, CANTIDAD"), QStringLiteral("'A3', 'Pan', 1")) +
             (c.retail ? cfg(QStringLiteral("RETAIL"), QLatin1String(c.retail)) : QString()));
    ASSERT_TRUE(s.genera(tc, id, 1)) << c.tc;
    QList<QStringList> in = de(s, QStringLiteral("IN"), {"Columna1", "Columna2", "Columna4", "Columna8", "CANTIDAD_ORIGEN"});
    // Only Columna8 is trimmed, at index 3 of the columns asked for above; changing that list
    // means changing this index.
    for (QStringList& f : in) f[3] = f[3].trimmed();  // the article rows' lot column is padded
    // The voucher's own lines come first in all cases; their CANTIDAD_ORIGEN was not given and
    // reads 0.
    QList<QStringList> esperadas = {{"A1", "Vino", "3", "", "0"}, {"A3", "Pan", "1", "", "0"}};
    // A3 was delivered in full and is left out. The other two follow with Columna4 at 0 and the
    // order's quantity in CANTIDAD_ORIGEN: A1 shows the 5 ordered and A2 shows 2,5. The lots
    // "L1|L2|" lose their bars and become "L1L2".
    if (c.bloque) esperadas << QStringList{"A1", "Vino OHiggins", "0", "L1L2", "5"} << QStringList{"A2", "Queso", "0", "", "2,5"};
    EXPECT_EQ(in, esperadas) << c.tc << " " << (c.tcOrigen ? c.tcOrigen : "-") << " " << (c.retail ? c.retail : "-");
    int titulos = 0;
    for (const QStringList& f : s.filasDe({QStringLiteral("Seccion")}))
      titulos += f[0].contains(QStringLiteral("(Sin Preparación)"));
    // The title is counted apart from the rows because it can be printed without them, as the next
    // test shows.
    EXPECT_EQ(titulos, c.bloque ? 1 : 0) << c.tc;
  }
}

// The order's 2 of A1 are all delivered, so the single "IN" row is the delivery's own and nothing
// is pending. The title is printed all the same, so its presence does not mean that rows follow.
TEST(FilasPedidoPendiente, TodoEntregadoDejaElBloqueVacio) {
  const QString id = QStringLiteral("000100000061R"), np = QStringLiteral("000100000060X");
  Sesion s(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TcOrigen, ComprobanteOrigen) VALUES ('RM', '%1', 0, 'NP', '%2')\n")
               .arg(id, np) +
           linea(QStringLiteral("NP"), np, QStringLiteral("IDARTICULO, CANTIDAD"), QStringLiteral("'A1', 2")) +
           linea(QStringLiteral("RM"), id, QStringLiteral("IDARTICULO, CANTIDAD"), QStringLiteral("'A1', 2")) +
           cfg(QStringLiteral("RETAIL"), QStringLiteral("SI")));
  ASSERT_TRUE(s.genera(QStringLiteral("RM"), id, 1));
  EXPECT_EQ(de(s, QStringLiteral("IN"), {"Columna1"}).size(), 1);
  int titulos = 0;
  for (const QStringList& f : s.filasDe({QStringLiteral("Seccion")})) titulos += f[0].contains(QStringLiteral("(Sin Preparación)"));
  EXPECT_EQ(titulos, 1);
}

// The demo's delivery note: its lamp of lot L1 with the customs dispatch, the paint of lot L2, the
// lots row, then what its order still has pending.
TEST(FilasArticulos, RemitoDeDemostracion) {
  Sesion s(cfg(QStringLiteral("RETAIL"), QStringLiteral("SI")), QString(), true);
  ASSERT_TRUE(s.genera(QStringLiteral("RM"), QStringLiteral("000200000061R"), 1));
  QStringList filas;
  // Keeps the article, dispatch and lots rows and flattens each to one string, which leaves titles
  // and separators out and checks the order of the rest.
  for (const QStringList& f : s.filasDe({QStringLiteral("Tipo"), QStringLiteral("Columna1"), QStringLiteral("Columna4"),
                                         QStringLiteral("Columna8"), QStringLiteral("Seccion")}))
    if (f[0] == u"IN" || f[0] == u"XX" || f[0] == u"ZZ") filas << (f[0] + u'|' + f[1].trimmed() + u'|' + f[2] + u'|' + f[3].trimmed() + u'|' + f[4]);
  // Article 6102 appears twice: once delivered with 3 units and once among the pending with
  // Columna4 at 0. The "ZZ" row gathers the lots of both delivered lines, and there is no "XX" row
  // because the dispatch of L1 is already in Columna8.
  EXPECT_EQ(filas, (QStringList{"IN|6102|3|L1 /Aduana de Buenos Aires/Orig.Despacho 24001IC04|",
                                "IN|6103|2|L2|", "ZZ||||L1 L2", "IN|6102|0||", "IN|1004|0||"}));
}
}  // namespace filasarticulos_test
