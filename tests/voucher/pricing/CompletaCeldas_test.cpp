// The article line's cells completed: unit, presentation, type and base unit from the article
// record; the list's prices rounded into the line; the VAT rate and the prices without and with
// VAT from the price, the letter and the final-price setting.
#include "voucher/pricing/PreciosFixture.h"

#include "data/DB_Dll.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "support/Texto.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace completaceldas_test {
using namespace preciostest;
using vouchertest::cfg;

namespace {

// Exercises the three steps that complete an article line's cells, each called directly on a form
// whose database is seeded with the rows it needs. AchicoCampoValida1 copies unit, presentation
// and type description from an open article record, AchicoCampoValida3 stores the list's two
// prices rounded, and AchicoCampoValida2 derives VAT rate, net price and price with VAT from what
// the cells already hold. The tests fill those cells first, because the steps share state through
// the grid. Type descriptions are also remembered while a PasadaCfg object is alive, so the
// lifetime of that object matters.
const QString kTipos = QStringLiteral("INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   2', 'CAFETERA ANDINA')\n");

// The unit and the presentation are stored with surrounding blanks so that a test can tell whether
// a cell was trimmed. The article code is written out at its full padded width, the same text that
// abre looks for.
QString articuloCaja(const char* tipo) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, Presentacion, SUSPENDIDO, pesable) "
                        "VALUES ('                     4001', 'CAFE', 'CJ  ', ") +
         vouchertest::lit(QString::fromUtf8(tipo)) + QStringLiteral(", ' BOLSA 5 KG ', 0, 0)\n");
}

db::Recordset abre() {
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = '                     4001'");
  data::gDB().AbrirRecordset(sql, rs);
  return rs;
}

TEST(AchicoCampoValida1, UnidadPresentacionTipoYUnidadBase) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* udBase;
    const char* ud43;
    const char* ud69;
    const char* marca;
  } casos[] = {
      // Found by its box's barcode: the line's unit is the box, its prices refer to the base unit.
      {"codigo de barras de la caja", "   2", "UN", "UN", "UN", "CAFETERA ANDINA"},
      {"sin unidad base: la del articulo sin recortar, 69 queda", "   2", " ", "CJ  ", "previa", "CAFETERA ANDINA"},
      {"tipo sin fila", "   9", "UN", "UN", "UN", ""},
  };
  // Column 5 takes the record's unit trimmed, while column 43 takes the base unit passed in. When
  // that is blank, column 43 gets the record's "CJ  " with its blanks and column 69 is not
  // written.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    FormPrecios t(kTipos + articuloCaja(k.tipo));
    // Old texts are planted to tell a cleared cell from an untouched one: for a type without a row
    // column 61 must end up empty, not keep "vieja".
    t.pon({{69, "previa"}, {61, "vieja"}});
    db::Recordset rs = abre();
    ASSERT_FALSE(rs.EOF());
    t.f.precios().AchicoCampoValida1(rs, QString::fromUtf8(k.udBase));
    EXPECT_EQ(str(t.c(5)), "CJ");
    EXPECT_EQ(str(t.c(62)), "BOLSA 5 KG");
    EXPECT_EQ(str(t.c(61)), k.marca);
    EXPECT_EQ(str(t.c(43)), k.ud43);
    EXPECT_EQ(str(t.c(69)), k.ud69);
  }
}

TEST(AchicoCampoValida1, UnPasoQueFallaNoDetieneLosDemas) {
  // A record without the presentation column: that step is skipped without a word.
  FormPrecios t(kTipos + articuloCaja("   2"));
  db::Recordset rs;
  // The presentation is left out of the query, so reading it fails. Column 62 keeps its old text,
  // and the unit, type and base unit are still written, which means a failure in one step must be
  // contained in that step.
  QString sql = QStringLiteral("SELECT IDARTICULO, IDUNIDAD, idTipo FROM V_MA_ARTICULOS");
  data::gDB().AbrirRecordset(sql, rs);
  t.pon({{62, "antes"}});
  t.f.precios().AchicoCampoValida1(rs, QStringLiteral("UN"));
  EXPECT_EQ(str(t.c(5)), "CJ");
  EXPECT_EQ(str(t.c(62)), "antes");
  EXPECT_EQ(str(t.c(61)), "CAFETERA ANDINA");
  EXPECT_EQ(str(t.c(43)), "UN");
}

TEST(AchicoCampoValida1, ElTipoSeLeeUnaVezPorPasadaYCadaCodigoElSuyo) {
  // A file's lines of one type read it once within the pass; another type is its own, and a
  // description changed meanwhile counts from the next pass.
  FormPrecios t(kTipos + QStringLiteral("INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   3', 'MOLINO')\n") +
                articuloCaja("   2"));
  // Changes the article's type, opens the record again and returns the description that the step
  // writes to column 61. The fresh record matters, as one opened earlier would still carry the
  // former type.
  const auto marca = [&](const char* tipo) {
    long filas = 0;
    QString sql = QStringLiteral("UPDATE V_MA_ARTICULOS SET idTipo = ") + vouchertest::lit(QString::fromUtf8(tipo));
    data::gDB().EjecutaConsultaSQL(sql, filas);
    db::Recordset rs = abre();
    t.f.precios().AchicoCampoValida1(rs, QStringLiteral("UN"));
    return str(t.c(61));
  };
  const auto renombra = [](const char* descripcion) {
    long filas = 0;
    QString sql = QStringLiteral("UPDATE V_TA_TIPOARTICULO SET Descripcion = ") + vouchertest::lit(QString::fromUtf8(descripcion)) +
                  QStringLiteral(" WHERE IdTipo = '   2'");
    data::gDB().EjecutaConsultaSQL(sql, filas);
  };
  {
    // While this object lives, a description is read once for each type code: after the rename,
    // type 2 still answers with the old text, whereas 3 is looked up for itself and 9, which has
    // no row, gives an empty text instead of the previous one. Leaving the block ends the pass.
    const data::PasadaCfg pasada;
    EXPECT_EQ(marca("   2"), "CAFETERA ANDINA");
    renombra("CAFETERA NUEVA");
    EXPECT_EQ(marca("   2"), "CAFETERA ANDINA");
    EXPECT_EQ(marca("   3"), "MOLINO");
    EXPECT_EQ(marca("   9"), "");
  }
  // A new pass starts with nothing remembered, so the renamed description is read from the table.
  const data::PasadaCfg otra;
  EXPECT_EQ(marca("   2"), "CAFETERA NUEVA");
}

TEST(AchicoCampoValida3, RedondeaAlosDecimalesDeImporte) {
  struct Caso {
    const char* sinIva;
    const char* conIva;
    bool conIvaLista;
    const char* c19;
    const char* c29;
    const char* c28;
  } casos[] = {
      {"10,12345", "12,24537", false, "10,12", "12,25", "0"},
      {"10,10", "12,221", true, "10,1", "12,22", "-1"},
  };
  // 10,12345 is stored as 10,12 and 12,24537 as 12,25. The cells hold the plain number, so 10,10
  // appears as 10,1, and the flag for a list with VAT is written as -1 or 0.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.sinIva);
    FormPrecios t;  // amounts to the regional two decimals
    rt::Money sin = dinero(k.sinIva), con = dinero(k.conIva);
    t.f.precios().AchicoCampoValida3(sin, con, k.conIvaLista);
    EXPECT_EQ(str(t.c(19)), k.c19);
    EXPECT_EQ(str(t.c(80)), k.c19);
    EXPECT_EQ(str(t.c(29)), k.c29);
    EXPECT_EQ(str(t.c(28)), k.c28);
    // The caller's two amounts are rounded as well, not just the cells, so whatever it computes
    // next agrees with what the line shows.
    EXPECT_EQ(sin, dinero(k.c19));
    EXPECT_EQ(con, dinero(k.c29));
  }
}

TEST(AchicoCampoValida2, TasaLetraYPreciosFinales) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* cliente;  // VAT condition: 1 letter A, 4 letter B
    bool finales, robaIva, sinIncluir;
    const char* dtf;
    const char* precioEsp;
    std::initializer_list<std::pair<int, const char*>> celdas;
    const char* c16;
    const char* c19;
    const char* c29;
    const char* c35;
  } casos[] = {
      {"tasa 0 en factura: la general", "Factura    FC", "1", false, false, false, "Cantidad", "0",
       {{35, "0"}, {18, "0"}, {16, "100"}, {28, "0"}}, "100,00", "100", "121,00", "21"},
      {"tasa 0 en proforma que roba IVA", "Proforma    FP", "1", false, true, false, "Cantidad", "0",
       {{35, "0"}, {18, "0"}, {16, "100"}, {28, "0"}}, "100,00", "100", "100,00", "0"},
      {"linea exenta: tasa 0 y 29 igual a 19", "Factura    FC", "1", false, false, false, "Cantidad", "0",
       {{35, "21"}, {18, "1"}, {16, "100"}, {28, "0"}}, "100,00", "100", "100,00", "0"},
      {"letra B 121", "Factura    FC", "4", false, false, false, "ArtImporte", "0",
       {{35, "21"}, {18, "0"}, {16, "121"}, {28, "0"}}, "121,00", "100", "121,00", "21"},
      {"letra A 100, lista sin IVA", "Factura    FC", "1", false, false, false, "ArtImporte", "0",
       {{35, "21"}, {18, "0"}, {16, "100"}, {28, "0"}}, "100,00", "100", "121,00", "21"},
      {"letra A 100, lista con IVA: 29 queda", "Factura    FC", "1", false, false, false, "ArtImporte", "0",
       {{35, "21"}, {18, "0"}, {16, "100"}, {28, "-1"}, {29, "118"}}, "100,00", "100", "118", "21"},
      // Final prices: the typed price loses the fuel tax; the totals object reads A as B.
      {"precios finales, B, 130 con ITC 9", "Factura    FC", "4", true, false, false, "ArtImporte", "0",
       {{35, "21"}, {18, "0"}, {16, "130"}, {42, "0"}, {95, "9"}, {28, "0"}}, "121", "100", "121", "21"},
      {"precios finales, A, lista con IVA", "Factura    FC", "1", true, false, false, "ArtImporte", "0",
       {{35, "21"}, {18, "0"}, {16, "130"}, {42, "0"}, {95, "9"}, {28, "-1"}}, "121", "100", "121", "21"},
      {"precios finales, otra celda sin precio especial", "Factura    FC", "1", true, false, false, "Cantidad", "0",
       {{35, "21"}, {18, "0"}, {16, "130,456"}, {19, "107,8149"}, {28, "-1"}, {29, "130,456"}}, "130,46", "107,8149",
       "130,456", "21"},
      {"precios finales, otra celda con precio especial", "Factura    FC", "4", true, false, false, "Cantidad", "50",
       {{35, "21"}, {18, "0"}, {16, "121"}, {42, "0"}, {95, "0"}, {28, "0"}}, "121", "100", "121", "21"},
  };
  // Letter B takes the VAT out of the typed price, 121 / 1,21 = 100, and letter A adds it, 100 x
  // 1,21 = 121, unless the list already carries VAT, when the 118 in column 29 stays. With final
  // prices the 9 in column 95 comes off first: 130 - 9 = 121, then 121 / 1,21 = 100. That happens
  // when the price cell was edited or a special price is given; otherwise the cells keep their
  // figures and column 16 is merely formatted, 130,456 to 130,46.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // The final-price choice goes both into the settings and into the form's state, and the two
    // have to agree, because the totals take it from the settings.
    FormPrecios t(cfg(QStringLiteral("PreciosFinales"), k.finales ? QStringLiteral("SI") : QStringLiteral("NO")));
    t.f.CmbTC->addItem(QString::fromUtf8(k.tipo));
    t.f.estado.PreciosFinales = k.finales;
    t.f.estado.RobaIvaProforma = k.robaIva;
    t.pon(k.celdas);
    bool sinIncluir = k.sinIncluir;
    t.f.precios().AchicoCampoValida2(sinIncluir, QString::fromUtf8(k.dtf), dinero(k.precioEsp), QString::fromUtf8(k.cliente));
    EXPECT_EQ(str(t.c(16)), k.c16);
    EXPECT_EQ(str(t.c(19)), k.c19);
    EXPECT_EQ(str(t.c(29)), k.c29);
    EXPECT_EQ(str(t.c(35)), k.c35);
  }
}

TEST(AchicoCampoValida2, ClienteExentoYSinIncluirIva) {
  // Articles exempt for the customer on letter B keep the price; a proforma without VAT keeps
  // its empty rate.
  FormPrecios t;  // amounts to the regional two decimals
  t.f.CmbTC->addItem(QStringLiteral("Proforma    FP"));
  // Without this mark letter B would reduce 121 to a net 100. With it, 121 goes to both price
  // columns.
  t.f.ChkInsumosExentos->setCheckState(Qt::Checked);
  t.pon({{35, "0"}, {18, "0"}, {16, "121"}, {28, "0"}});
  // Asks for a proforma without VAT: the rate of 0 is then a real value and must not be replaced
  // by the general rate, as happens on an invoice.
  bool sinIncluir = true;
  t.f.precios().AchicoCampoValida2(sinIncluir, QStringLiteral("ArtImporte"), rt::Money(), QStringLiteral("4"));
  EXPECT_EQ(str(t.c(35)), "0");
  EXPECT_EQ(str(t.c(19)), "121");
  EXPECT_EQ(str(t.c(29)), "121,00");
}

}  // namespace
}  // namespace completaceldas_test
