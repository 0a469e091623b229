// The line passes of the fiscal print (tasks, articles, other concepts) and the texts from the
// header row (restaurant, purchase order, balance): each row's item as built, and the passes
// on the simulator.
#include "ImpresionFixture.h"

#include "platform/runtime/Conversions.h"

namespace lineas_test {
using namespace impresiontest;

namespace {

// The item a row becomes, read as the passes build it.
class Armado : public fiscal::ImpresionCpteFiscal {
 public:
  using ImpresionCpteFiscal::ImpresionCpteFiscal;
  // Runs only the step that builds a task's item, so nothing is sent to the printer. The item
  // comes back as a copy, which lets callers use a temporary Armado and still read the fields
  // afterwards.
  fiscal::DatosItemFiscal tarea(const db::Recordset& rs) {
    ArmaTarea(rs);
    return r_.ItemFiscal;
  }
  fiscal::DatosItemFiscal articulo(const db::Recordset& rs) {
    ArmaArticulo(rs);
    return r_.ItemFiscal;
  }
  fiscal::DatosItemFiscal otro(const db::Recordset& rs) {
    ArmaOtroConcepto(rs);
    return r_.ItemFiscal;
  }
};

// Fixture of the line tests. A test that checks one built item uses fila for the row, estado for
// the print state and registro for the widths; a test that prints a whole ticket uses conArticulo
// or its own inserts and goes through imprimeTodo.
class Lineas : public Impresion {
 protected:
  // The table holds this one row (of the invoice 000100000011B); rs is left on it.
  void fila(const char* tabla, const QString& columnas, const QString& valores, db::Recordset& rs) {
    // The table is emptied first because the SELECT below has no WHERE: a row left by an earlier
    // case of the same loop could otherwise be the one that is read.
    base.execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
    // columnas and valores are pasted into the SQL as they are, so they must list the same columns
    // in the same order, and the caller puts the quotes around text values. TC is written padded
    // to four characters.
    base.execute(QStringLiteral("INSERT INTO ") + QLatin1String(tabla) + QStringLiteral(" (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ") +
                 columnas + QStringLiteral(") VALUES ('FC  ', '000100000011B', 0, ") + valores + QLatin1Char(')'));
    QString sql = QStringLiteral("SELECT * FROM ") + QLatin1String(tabla);
    data::gDB().AbrirRecordset(sql, rs, &data::gDB().gCnn(), 0, 1, -1, true);
    // A fatal assertion can only stand in a function that returns void, which is why the recordset
    // is handed back through a parameter.
    ASSERT_FALSE(rs.EOF());
  }
  // The state of a print of the invoice, as the header leaves it.
  fiscal::EjecucionFiscal estado(bool segunda, const char* letra = "B", bool finales = false) {
    // The key is the one fila writes, so the state and the row belong to the same invoice.
    fiscal::EjecucionFiscal r = ejecucion("FC", "000100000011B");
    r.segunda = segunda;
    r.LetraCpte = QLatin1String(letra);
    r.PreciosFinales = finales;
    // This is the receipt's own rate, expected in the item when a row brings none: an article with
    // alicIva 0 and a task with a null AlicIVA both end with 21.00.
    r.AlicuotaIva = QStringLiteral("21.00");
    r.BaseImporteFiscal = QLatin1String(letra) == QLatin1String("A") ? 66 : 84;
    return r;
  }
  // The ticket 000100000042B with one article of 121, its stored total.
  void conArticulo() {
    // Only the total of the header is updated, so the row with ID 1 must already be in the base.
    // The article is one unit of 121, which makes the lines and the total agree.
    base.execute(QStringLiteral(
        "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IdArticulo, Descripcion, Cantidad, Importe, "
        "Importe_S_IVA, Exento, alicIva) VALUES ('TK  ', '000100000042B', 0, '1045', 'Tornillo', 1, 121, 100, 0, 21)\n"
        "UPDATE V_MV_CPTE SET Importe = 121 WHERE ID = 1"));
  }
  // These settings live in the global fiscal state and outlast the test that wrote them. All three
  // are set on each call, so that a case cannot inherit a width or a flag from the one before.
  void registro(const char* ancho, const char* codigo, const char* larga) {
    fiscal::RegImpresoraFiscal& reg = fiscal::estadoFiscal().RegistroImpresoraFiscal;
    reg.AnchoDescripcion = QLatin1String(ancho);
    reg.CodigoEnDescripcion = QLatin1String(codigo);
    reg.DescripcionLarga = QLatin1String(larga);
  }
};

// Builds a text of exact length from A to Z repeated, so that a shorter text is always the start
// of a longer one. texto(21) ends in U and texto(22) adds a V, hence cutting the second to 21 must
// give the first. A length of 0 gives an empty text.
QString texto(int largo) {
  QString t;
  for (int i = 0; t.size() < largo; ++i) t += QChar(u'A' + i % 26);
  return t;
}

}  // namespace

// Checks the order of the parts, which is unit and dash, then code and space, then description,
// and that the cut falls on the whole text and not on the description alone.
TEST_F(Lineas, ElTextoDeUnArticuloConSusPrefijosYSuAncho) {
  modelo("HASAR SMH/P-615F");
  struct Caso {
    const char* nombre;
    const char* ancho;
    const char* codigo;
    const char* larga;
    const char* unidad;  // PFIncluyeUnidad
    QString descripcion;
    QString esperado;
  };
  // With width 10 the code and its space take 5 places, so TORNILLO keeps only 5 letters: "1045
  // TORNI". An empty width, 0, 1 or letters all give 21, and the long description raises the limit
  // to 50. Each limit is tried at its exact length and one above it.
  const Caso casos[] = {
      {"unidad, código y texto", "", "S", "", "SI", QStringLiteral("TORNILLO"), QStringLiteral("UN -1045 TORNILLO")},
      {"la unidad sola con S", "", "", "", "s", QStringLiteral("TORNILLO"), QStringLiteral("UN -TORNILLO")},
      {"21 caracteres enteros", "", "", "", "NO", texto(21), texto(21)},
      {"22 se cortan a 21", "", "", "", "", texto(22), texto(21)},
      {"larga: 50 enteros", "", "", "S", "", texto(50), texto(50)},
      {"larga: 51 se cortan a 50", "", "", "S", "", texto(51), texto(50)},
      {"ancho 0 es 21", "0", "", "", "", texto(22), texto(21)},
      {"ancho 1 es 21", "1", "", "", "", texto(22), texto(21)},
      {"ancho de letras es 21", "AB", "", "", "", texto(22), texto(21)},
      {"ancho 10 con el código", "10", "S", "", "", QStringLiteral("TORNILLO"), QStringLiteral("1045 TORNI")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // SI and a lower-case s both turn the unit on, while NO and an empty value leave it out. The
    // value is written for every case, the empty ones too, so the previous setting does not stay.
    configura("PFIncluyeUnidad", c.unidad);
    registro(c.ancho, c.codigo, c.larga);
    db::Recordset rs;
    fila("V_MV_CPTEINSUMOS", QStringLiteral("IdArticulo, IdUnidad, Descripcion, Cantidad, Importe, Importe_S_IVA, Exento"),
         QStringLiteral("'1045', 'UN', '") + c.descripcion + QStringLiteral("', 1, 121, 100, 0"), rs);
    fiscal::EjecucionFiscal r = estado(false);
    EXPECT_EQ(Armado(r).articulo(rs).DescripcionItem, c.esperado);
  }
}

// The sign never stays in the quantity: -2 becomes 00002.000 with sign R, and the price is
// unchanged. An exempt row gets rate 00.00 even when it carries 10.5 of its own.
TEST_F(Lineas, ElPrecioDeUnArticuloSegunLetraYGeneracion) {
  modelo("HASAR SMH/P-615F");
  registro("", "", "");
  struct Caso {
    const char* nombre;
    bool segunda;
    const char* letra;
    bool finales;
    // The text goes into the INSERT without quotes, so a case can also pass NULL, as the one
    // without discount does for PorcDto.
    const char* valores;  // Cantidad, Importe, Importe_S_IVA, PorcDto, Impuestos, Exento, alicIva
    const char* cantidad;
    const char* precio;
    const char* base;
    const char* alicuota;
    const char* signo;
    const char* internos;
    int operacion;  // second generation
    int condicion;
  };
  // Letter A with final prices takes both prices from the net amount: 100 less 10% is 90. Without
  // final prices the price comes from the gross amount, 121 less 10% is 108.9, and the base stays
  // at 90. A discount of -5 is ignored. The number of decimals matters too: the first case expects
  // four, while the same setup with a null discount expects two.
  const Caso casos[] = {
      {"A, precios finales, descuento", false, "A", true, "1, 121, 100, 10, 0, 0, 21", "00001.000", "0000090.0000",
       "0000090.0000", "21.00", "M", "000000000.00000000", 0, 0},
      {"A, precios finales, sin descuento", false, "A", true, "1, 121, 100, NULL, 0, 0, 21", "00001.000", "0000100.00",
       "0000100.00", "21.00", "M", "000000000.00000000", 0, 0},
      {"A, sin precios finales, descuento", false, "A", false, "1, 121, 100, 10, 0, 0, 21", "00001.000", "0000108.9000",
       "0000090.0000", "21.00", "M", "000000000.00000000", 0, 0},
      {"B sin descuento", false, "B", false, "1, 121, 100, 0, 0, 0, 21", "00001.000", "0000121.0000", "0000100.0000",
       "21.00", "M", "000000000.00000000", 0, 0},
      {"descuento negativo no cuenta", false, "B", false, "1, 121, 100, -5, 0, 0, 21", "00001.000", "0000121.0000",
       "0000100.0000", "21.00", "M", "000000000.00000000", 0, 0},
      {"cantidad negativa", false, "B", false, "-2, 121, 100, 0, 0, 0, 21", "00002.000", "0000121.0000", "0000100.0000",
       "21.00", "R", "000000000.00000000", 0, 0},
      {"exento", false, "B", false, "1, 100, 100, 0, 0, 1, 10.5", "00001.000", "0000100.0000", "0000100.0000", "00.00",
       "M", "000000000.00000000", 0, 0},
      {"sin alícuota propia: la del comprobante", false, "B", false, "1, 121, 100, 0, 0, 0, 0", "00001.000",
       "0000121.0000", "0000100.0000", "21.00", "M", "000000000.00000000", 0, 0},
      {"alícuota propia", false, "B", false, "1, 110.5, 100, 0, 0, 0, 10.5", "00001.000", "0000110.5000",
       "0000100.0000", "10.50", "M", "000000000.00000000", 0, 0},
      {"impuestos internos", false, "B", false, "1, 121, 100, 0, 12.5, 0, 21", "00001.000", "0000121.0000",
       "0000100.0000", "21.00", "M", "000000012.50000000", 0, 0},
      {"segunda, B, internos sumados", true, "B", false, "1, 121, 100, 0, 5, 0, 21", "00001.000", "0000126.0000",
       "0000105.0000", "21.00", "M", "000000005.00000000", 77, 7},
      {"segunda, B, precios finales", true, "B", true, "1, 121, 100, 0, 5, 0, 21", "00001.000", "0000121.0000",
       "0000100.0000", "21.00", "M", "000000005.00000000", 77, 7},
      {"segunda, negativa y exenta", true, "B", false, "-2, 100, 100, 0, 0, 1, 0", "00002.000", "0000100.0000",
       "0000100.0000", "00.00", "R", "000000000.00000000", 109, 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    db::Recordset rs;
    fila("V_MV_CPTEINSUMOS", QStringLiteral("IdArticulo, Descripcion, Cantidad, Importe, Importe_S_IVA, PorcDto, Impuestos, Exento, alicIva"),
         QStringLiteral("'1045', 'TORNILLO', ") + QLatin1String(c.valores), rs);
    // The generation decides where internal taxes go. In the first, 12.5 travels apart and the
    // price stays 121. In the second, 5 is added to both prices, giving 126 and 105, unless prices
    // are final, when they stay at 121 and 100. The internal tax field carries the amount in each
    // of these cases.
    fiscal::EjecucionFiscal r = estado(c.segunda, c.letra, c.finales);
    const fiscal::DatosItemFiscal i = Armado(r).articulo(rs);
    EXPECT_EQ(i.CantidadItem, QLatin1String(c.cantidad));
    EXPECT_EQ(i.PrecioItem, QLatin1String(c.precio));
    EXPECT_EQ(i.PrecioBaseItem, QLatin1String(c.base));
    EXPECT_EQ(i.AlicuotaItem, QLatin1String(c.alicuota));
    EXPECT_EQ(i.SignoItem, QLatin1String(c.signo));
    EXPECT_EQ(i.ImpInternosItem, QLatin1String(c.internos));
    // The first-generation cases carry 0 in operacion and condicion only to fill the struct; those
    // zeros are not compared.
    if (c.segunda) {
      EXPECT_EQ(i.OperacionItem, c.operacion);
      EXPECT_EQ(i.CondicionIvaItem, c.condicion);
      EXPECT_EQ(i.CodigoItem, QStringLiteral("1045"));
    }
  }
}

// These rows have no quantity, so one unit is always expected, and the sign comes from the amount:
// -121 goes out as 121 with R.
TEST_F(Lineas, OtrosConceptos) {
  modelo("HASAR SMH/P-615F");
  registro("", "", "");
  struct Caso {
    const char* nombre;
    bool segunda;
    bool letraA;
    const char* valores;  // Importe, Importe_S_IVA
    const char* precio;
    const char* alicuota;
    const char* signo;
    int condicion, operacion;
  };
  // The two amounts tell whether there is tax: 121 against 100 gives 21.00, while 50 against 50
  // gives a rate of "0000", not the "00.00" of an exempt article. In the second generation, equal
  // amounts give condition 2 and different ones 7. The sign alone moves the operation, 77 for
  // positive and 109 for negative.
  const Caso casos[] = {
      {"con IVA, letra B: el importe", false, false, "121, 100", "0000121.00", "21.00", "M", 0, 0},
      {"con IVA, letra A: sin IVA", false, true, "121, 100", "0000100.00", "21.00", "M", 0, 0},
      {"importes iguales: sin alícuota", false, false, "50, 50", "0000050.00", "0000", "M", 0, 0},
      {"negativo: absoluto y R", false, false, "-121, -100", "0000121.00", "21.00", "R", 0, 0},
      {"segunda, iguales: condición 2", true, false, "50, 50", "0000050.00", "0000", "M", 2, 77},
      {"segunda, negativo, letra A", true, true, "-121, -100", "0000100.00", "21.00", "R", 7, 109},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    db::Recordset rs;
    fila("V_MV_CPTE_OBSERV", QStringLiteral("Tipo_Obs, Observacion, Importe, Importe_S_IVA"),
         QStringLiteral("'OC', 'Flete', ") + QLatin1String(c.valores), rs);
    fiscal::EjecucionFiscal r = estado(c.segunda, c.letraA ? "A" : "B");
    // The property belongs to the shared printer control and keeps its value between cases, so it
    // is set each time, in step with the letter of the state.
    fiscal::prnFiscal().HASAR1().PreciosSinIVA(c.letraA);
    const fiscal::DatosItemFiscal i = Armado(r).otro(rs);
    EXPECT_EQ(i.DescripcionItem, QStringLiteral("Flete"));
    EXPECT_EQ(i.CantidadItem, QStringLiteral("00001.000"));
    EXPECT_EQ(i.PrecioItem, QLatin1String(c.precio));
    EXPECT_EQ(i.AlicuotaItem, QLatin1String(c.alicuota));
    EXPECT_EQ(i.SignoItem, QLatin1String(c.signo));
    EXPECT_EQ(i.ImpInternosItem, QStringLiteral("000000000.00000000"));
    if (c.segunda) {
      // The row brings no code of its own, so the second generation expects this fixed one for
      // other concepts.
      EXPECT_EQ(i.CodigoItem, QStringLiteral("obs"));
      EXPECT_EQ(i.CondicionIvaItem, c.condicion);
      EXPECT_EQ(i.OperacionItem, c.operacion);
    }
  }
}

// Tasks share the item format with articles but differ in their rules: the width also cuts the
// further texts, the quantity comes from a time in minutes, and the price follows the control's
// property.
TEST_F(Lineas, Tareas) {
  modelo("HASAR SMH/P-615F");
  struct Caso {
    const char* nombre;
    const char* ancho;
    const char* codigo;
    const char* larga;
    bool sinIva;  // property 26
    const char* valores;  // Descripcion, ValorHora, ValorHora_S_IVA, Exento, AlicIVA
    const char* texto;
    QStringList adicionales;
    const char* precio;
    const char* alicuota;
  };
  // The code and its space take 3 of the 10 places, which leaves "Reparac". The description has 19
  // characters, so width 19 leaves it whole. In the long form the item text is just the code, and
  // the description is cut in pieces of 8; the two expected pieces cover its first 16 characters.
  // A null Exento counts as exempt, so its rate is 00.00 although the row says 21.
  const Caso casos[] = {
      {"ancho 10 con el código", "10", "S", "", false, "'Reparacion de motor', 121, 100, '0', 21", "T1 Reparac", {},
       "0000121.00", "21.00"},
      {"tan largo como el ancho: entero", "19", "", "", false, "'Reparacion de motor', 121, 100, '0', 21",
       "Reparacion de motor", {}, "0000121.00", "21.00"},
      {"larga: el código, los trozos aparte", "8", "", "S", false, "'Reparacion de motor', 121, 100, '0', 21", "T1",
       {QStringLiteral("REPARACI"), QStringLiteral("ON DE MO")}, "0000121.00", "21.00"},
      {"precio sin IVA para la A", "", "", "", true, "'Mano de obra', 121, 100, '0', NULL", "Mano de obra", {},
       "0000100.00", "21.00"},
      {"exenta", "", "", "", false, "'Mano de obra', 100, 100, '1', 10.5", "Mano de obra", {}, "0000100.00", "00.00"},
      {"exento nulo es exenta", "", "", "", false, "'Mano de obra', 100, 100, NULL, 21", "Mano de obra", {},
       "0000100.00", "00.00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    registro(c.ancho, c.codigo, c.larga);
    // The state below keeps letter B in every case, so the price of 100 in the case without IVA is
    // due to this property and not to the letter.
    fiscal::prnFiscal().HASAR1().PreciosSinIVA(c.sinIva);
    db::Recordset rs;
    // The task code is stored with a trailing blank, yet "T1 Reparac" has a single space after it:
    // the code must be trimmed before it is joined.
    fila("V_MV_CPTETAREAS", QStringLiteral("IdTarea, Descripcion, ValorHora, ValorHora_S_IVA, Exento, AlicIVA"),
         QStringLiteral("'T1 ', ") + QLatin1String(c.valores), rs);
    fiscal::EjecucionFiscal r = estado(false);
    Armado a(r);
    fiscal::DatosItemFiscal i = a.tarea(rs);
    EXPECT_EQ(i.DescripcionItem, QLatin1String(c.texto));
    // The item routine cleans the further texts; the pass hands them as cut.
    QStringList adicionales;
    // Empty entries are skipped, so an expected empty list means that no further text was filled
    // in, whatever the number of entries.
    for (const QString& t : i.DescripcionAdicional)
      if (!t.isEmpty()) adicionales << t.toUpper();
    EXPECT_EQ(adicionales, c.adicionales);
    // These rows leave Horas out, and a task without time counts as one unit.
    EXPECT_EQ(i.CantidadItem, QStringLiteral("00001.000"));
    EXPECT_EQ(i.PrecioItem, QLatin1String(c.precio));
    EXPECT_EQ(i.AlicuotaItem, QLatin1String(c.alicuota));
    EXPECT_EQ(i.SignoItem, QStringLiteral("M"));
    EXPECT_EQ(i.ImpInternosItem, QStringLiteral("000000000.00000000"));
  }
  // The task's time goes as hours: a task of 90 minutes is 1.5 units of its hourly value.
  for (const auto& [minutos, cantidad] : {std::pair{"90", "00001.500"}, {"80", "00001.333"}, {"0", "00001.000"}}) {
    db::Recordset rs;
    // The minutes are divided by 60 and kept to three decimals: 80 gives 1.333. Zero minutes does
    // not give a quantity of 0 but one unit, the same as a row without a time.
    fila("V_MV_CPTETAREAS", QStringLiteral("IdTarea, Descripcion, Horas, ValorHora, ValorHora_S_IVA, Exento, AlicIVA"),
         QStringLiteral("'T1', 'Mano de obra', %1, 121, 100, '0', 21").arg(QLatin1String(minutos)), rs);
    fiscal::EjecucionFiscal r = estado(false);
    EXPECT_EQ(Armado(r).tarea(rs).CantidadItem, QLatin1String(cantidad)) << minutos;
  }
  // The second generation: code, condition and operation.
  registro("", "", "");
  db::Recordset rs;
  fila("V_MV_CPTETAREAS", QStringLiteral("IdTarea, Descripcion, ValorHora, ValorHora_S_IVA, Exento, AlicIVA"),
       QStringLiteral("'T1 ', 'Mano de obra', 100, 100, '1', 21"), rs);
  // The exempt flag wins over the rate of 21 in the row: condition 2 is the value an exempt
  // article gets, and 77 is the operation of a line that is not negative.
  fiscal::EjecucionFiscal r = estado(true, "A");
  const fiscal::DatosItemFiscal i = Armado(r).tarea(rs);
  EXPECT_EQ(i.CodigoItem, QStringLiteral("T1"));
  EXPECT_EQ(i.CondicionIvaItem, 2);
  EXPECT_EQ(i.OperacionItem, 77);
}

// A ticket with a task, two articles (one returned) and an other concept: each goes out in its
// order through the item routine.
TEST_F(Lineas, LasPasadasImprimenEnSuOrden) {
  modelo("HASAR SMH/P-615F");
  // Two rows must stay out of the print: article 9999, which belongs to another ticket, and the
  // observation of type OB, which is a note and not a concept. The total matches the rest: 60.5 +
  // 2 x 12.1 - 1.21 + 12.1 = 95.59.
  base.execute(QStringLiteral(
      "INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, ValorHora, ValorHora_S_IVA, Exento, AlicIVA) "
      "VALUES ('TK  ', '000100000042B', 0, 'T1', 'Colocacion', 60.5, 50, '0', 21)\n"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IdArticulo, Descripcion, Cantidad, Importe, Importe_S_IVA, Exento, alicIva) "
      "VALUES ('TK  ', '000100000042B', 0, '1045', 'Tornillo', 2, 12.1, 10, 0, 21)\n"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IdArticulo, Descripcion, Cantidad, Importe, Importe_S_IVA, Exento, alicIva) "
      "VALUES ('TK  ', '000100000042B', 0, '1046', 'Tuerca', -1, 1.21, 1, 0, 21)\n"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IdArticulo, Descripcion, Cantidad, Importe, Importe_S_IVA, Exento, alicIva) "
      "VALUES ('TK  ', '000100000043B', 0, '9999', 'De otro', 1, 1, 1, 0, 21)\n"
      "INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA) "
      "VALUES ('TK  ', '000100000042B', 0, 'OC', 'Flete', 12.1, 10)\n"
      "INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA) "
      "VALUES ('TK  ', '000100000042B', 0, 'OB', 'Una nota', 0, 0)\n"
      "UPDATE V_MV_CPTE SET Importe = 95.59 WHERE ID = 1"));
  ScriptedDialogs dialogos;
  const fiscal::EjecucionFiscal r = imprimeTodo("TK", "000100000042B");
  EXPECT_FALSE(r.ErrorFiscal);
  // Only the item, return and closing calls are compared. The article with quantity -1 leaves as a
  // return with its positive price, between the other lines and not at the end, and the closing
  // comes after all of them.
  EXPECT_EQ(de("HASAR1", {"10", "50", "9"}),
            lineas({"10 ImprimirItem(COLOCACION, 1, 60.5, 21, 0)", "10 ImprimirItem(TORNILLO, 2, 12.1, 21, 0)",
                    "50 DevolucionDescuento(TUERCA, 1.21, True)", "10 ImprimirItem(FLETE, 1, 12.1, 21, 0)",
                    "9 CerrarComprobanteFiscal"}));
  // The return counts as a printed line like the three items; the closing does not.
  EXPECT_EQ(r.LineasImpresas, 4);
}

TEST_F(Lineas, UnComprobanteSinFilasNoImprimeLineas) {
  modelo("HASAR SMH/P-615F");
  ScriptedDialogs dialogos;
  fiscal::EjecucionFiscal r = ejecucion("TK", "000100000042B");
  // A local subclass runs the three passes on their own, without the header before them or the
  // closing after them, so any call recorded would come from a pass.
  struct Pasadas : fiscal::ImpresionCpteFiscal {
    using ImpresionCpteFiscal::ImpresionCpteFiscal;
    void corre() {
      // No header step runs here, so the filter that ties the passes to the ticket is set by hand,
      // with TC padded as it is stored.
      r_.FiltroCpte = QStringLiteral(" WHERE TC = 'TK  ' AND IDCOMPROBANTE = '000100000042B' AND IDCOMPLEMENTO = 0");
      // Starts as true so that the check after the run shows that finding no rows is not taken as
      // a failure.
      r_.ImpresionOk = true;
      Tareas();
      Articulos();
      OtrosConceptos();
    }
  } pasadas(r);
  pasadas.corre();
  EXPECT_TRUE(r.ImpresionOk);
  EXPECT_EQ(r.LineasImpresas, 0);
  EXPECT_TRUE(s.de("HASAR1").isEmpty());
}

// Prints the same ticket once per case, changing only the program, the balance setting, the
// purchase order and the sale condition, and compares where each text lands around the article.
TEST_F(Lineas, TextosDeLaCabecera) {
  struct Caso {
    const char* nombre;
    const char* programa;
    const char* saldoTK;
    const char* orden;     // NROCOMPROBANTEASOCIADO, nullptr: Null
    const char* condicion; // IdCOND_CPRA_VTA
    std::string esperado;  // the text calls, one a line
  };
  // A null order and an empty one print nothing, but one of blanks still prints its heading with
  // nothing behind it; " OC-77 " loses its outer blanks. The balance needs both the setting and a
  // condition with days: 30 prints it, CO with 0 days does not.
  const Caso casos[] = {
      {"comanda: mesa y mozo sin limpiar", "qb_v_mv_comanda", "NO", nullptr, "CO", "12 ImprimirTextoFiscal(Mesa:m1 Mozo: V1)"},
      {"otro programa: sin mesa", "V_MV_VENTAS", "NO", nullptr, "CO", ""},
      {"orden de compra de blancos", "V_MV_VENTAS", "NO", "   ", "CO", "10 ImprimirItem(ORDEN DE COMPRA , 0, 0, 21, 0)"},
      {"orden de compra", "V_MV_VENTAS", "NO", " OC-77 ", "CO", "10 ImprimirItem(ORDEN DE COMPRA OC-77, 0, 0, 21, 0)"},
      {"orden vacía: nada", "V_MV_VENTAS", "NO", "", "CO", ""},
      // The balance as the workstation writes numbers (here a decimal comma).
      {"saldo a crédito", "V_MV_VENTAS", "SI", nullptr, "30", "10 ImprimirItem(SALDO ACTUAL -1500,5, 0, 0, 21, 0)"},
      {"saldo de contado: nada", "V_MV_VENTAS", "si", nullptr, "CO", ""},
      {"sin mostrar saldo", "V_MV_VENTAS", "NO", nullptr, "30", ""},
  };
  // The account has an apostrophe, so the balance is found only if the name is escaped in the
  // query. The condition is stored as '  30' while the ticket says '30', so the lookup has to
  // match them despite the padding.
  base.execute(QStringLiteral("UPDATE V_TA_CPRA_VTA SET CantidadDias = 0 WHERE IDCOND_CPRA_VTA = 'CO'\n"
                              "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('  30', '30 dias', 30)\n"
                              "INSERT INTO VE_SALDOSCTA (Cuenta, Saldo) VALUES ('O''Brien', -1500.5)\n"
                              "UPDATE V_MV_CPTE SET Cuenta = 'O''Brien', Transporte = 'm1' WHERE ID = 1"));
  conArticulo();
  const std::string articulo = "10 ImprimirItem(TORNILLO, 1, 121, 21, 0)";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The program name is global to the data layer and decides whether table and waiter are
    // printed.
    data::gDB().setPrograma(QLatin1String(c.programa));
    configura("muestraSaldoTK", c.saldoTK);
    // The null pointer must become an SQL NULL without quotes; an empty text becomes '' instead,
    // and the two are separate cases.
    base.execute(QStringLiteral("UPDATE V_MV_CPTE SET NROCOMPROBANTEASOCIADO = ") +
                 (c.orden ? QStringLiteral("'%1'").arg(QLatin1String(c.orden)) : QStringLiteral("NULL")) +
                 QStringLiteral(", IdCOND_CPRA_VTA = '%1' WHERE ID = 1").arg(QLatin1String(c.condicion)));
    modelo("HASAR SMH/P-615F");
    ScriptedDialogs dialogos;
    imprimeTodo("TK", "000100000042B");
    // The call number at the start of the expected text gives its place: a 12, the table and
    // waiter, goes before the article, and the other texts go after it. The line break is added
    // only beside a text, so an empty expectation leaves the article alone.
    const std::string mesa = c.esperado.rfind("12 ", 0) == 0 ? c.esperado + "\n" : std::string();
    const std::string texto = mesa.empty() && !c.esperado.empty() ? "\n" + c.esperado : std::string();
    EXPECT_EQ(de("HASAR1", {"10", "12"}), mesa + articulo + texto);
  }
  // Puts back the sales program for the tests that follow. The checks in the loop are EXPECT,
  // which do not leave the test, so this line is reached after a mismatch too.
  data::gDB().setPrograma(data::DB_Dll::programaVentas());
}

// In this generation the table and waiter go through another call, which takes a second argument
// after the text.
TEST_F(Lineas, SegundaGeneracionMesaConAtributos) {
  data::gDB().setPrograma(QLatin1String(fiscal::kProgramaComandaH));
  base.execute(QStringLiteral("UPDATE V_MV_CPTE SET Transporte = '4' WHERE ID = 1"));
  conArticulo();
  modelo("HASAR SMH/PT-250F");
  ScriptedDialogs dialogos;
  imprimeTodo("TK", "000100000042B");
  // The operation number is taken from its constant and kept in a named string, because the filter
  // below holds a pointer into it.
  const std::string op = QString::number(controlador::kOpImprimirTextoFiscal2).toStdString();
  // The filter lets through only the text call, so the article of the ticket does not appear in
  // the comparison.
  EXPECT_EQ(de("hasarkv", {op.c_str()}), op + " ImprimirTextoFiscal(Mesa:4 Mozo: V1, 48)");
  data::gDB().setPrograma(data::DB_Dll::programaVentas());
}
}  // namespace lineas_test
