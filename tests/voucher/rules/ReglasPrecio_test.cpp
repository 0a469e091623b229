// Price class, price list and special price rules: the class's range and re-totalling, the
// operator's classes, the task's hour value by class, a list's validity, label prices, the
// cigarette's internal taxes and the classification colour.
#include "voucher/validation/ValidacionFixture.h"

#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Units.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <gtest/gtest.h>

namespace reglasprecio_test {
using validaciontest::Form;

namespace {

// Opens the query on a local copy of the text, as AbrirRecordset is given a variable it could
// change while sql is constant.
db::Recordset abre(const QString& sql) {
  db::Recordset rs;
  QString texto = sql;
  data::gDB().AbrirRecordset(texto, rs);
  return rs;
}

}  // namespace

// An out-of-range class sets the error but the lines are still re-totalled with it. The class
// already in the box does nothing, except when an invoice applies a delivery note.
TEST(ValidaClase, RangoYReTotalizado) {
  struct Caso {
    const char* nombre;
    const char* clase;
    const char* caja;  // CLASEPR as it stands
    const char* tipo;
    const char* aplicado;
    bool revalidando;
    bool fuera;
    // The exact calls expected. The first number is 1 when the lines are priced again and 0 when
    // they are not, as in revalidation or an invoiced delivery note; then come the class and the
    // list, padded to four characters.
    QStringList totales;
  };
  const Caso casos[] = {
      {"9: se marca y re-totaliza igual", "9", "1", "FC", "", false, true, {QStringLiteral("TotalizarDetalleArticulos 1 9 [   1]")}},
      {"0 es el costo", "0", "1", "FC", "", false, false, {QStringLiteral("TotalizarDetalleArticulos 1 0 [   1]")}},
      {"2.5 redondea a 2", "2.5", "1", "FC", "", false, false, {QStringLiteral("TotalizarDetalleArticulos 1 2 [   1]")}},
      {"-1", "-1", "1", "FC", "", false, true, {QStringLiteral("TotalizarDetalleArticulos 1 -1 [   1]")}},
      {"la misma clase de la caja", "3", "3", "FC", "", false, false, {}},
      {"al validar no re-precia", "4", "3", "FC", "", true, false, {QStringLiteral("TotalizarDetalleArticulos 0 4 [   1]")}},
      {"remito facturado", "3", "3", "FC", "RM", false, false, {QStringLiteral("TotalizarDetalleArticulos 0 3 [   1]")}},
      {"remito en un pedido", "3", "3", "NP", "RM", false, false, {}},
  };
  for (const Caso& c : casos) {
    Form f;
    f.tipo("Comprobante", c.tipo);
    f.form.lblTC->setText(QLatin1String(c.aplicado));
    f.caja("CLASEPR").setText(QLatin1String(c.caja));
    f.caja("IDLISTA").setText(QStringLiteral("1"));
    // Has to be set before ValidaClase, which reads it to choose between 1 and 0: class 4 over 3
    // gives "0 4" here, not "1 4".
    f.form.estado.mRevalidando = c.revalidando;
    QString mensaje;
    f.form.reglas().ValidaClase(QLatin1String(c.clase), mensaje);
    EXPECT_EQ(f.form.estado.mErrorValidacion, c.fuera) << c.nombre;
    EXPECT_EQ(mensaje, c.fuera ? QStringLiteral("La Clase de Precio Informada es Incorrecta Debe ser de 1 a 8 o 0 para el costo")
                               : QString())
        << c.nombre;
    // The whole record is compared, so an empty list also proves that no re-totalling took place.
    EXPECT_EQ(f.registro, c.totales) << c.nombre;
  }
}

// An empty class is refused even for a user without restrictions. An empty clasepusa allows any
// class, such as 7, while a missing user row allows none. Blanks around the class are ignored, so
// " 3 " matches 3.
TEST(ValidaClasePRe, ClasesDelOperador) {
  struct Caso {
    const char* nombre;
    const char* fila;  // the operator's clasepusa; nullptr: no user row
    const char* clase;
    bool permitida;
  };
  const Caso casos[] = {
      {"vacia", "1,3", "", false},          {"1 de 1,3", "1,3", "1", true},  {"3 de 1,3", "1,3", " 3 ", true},
      {"2 de 1,3", "1,3", "2", false},      {"sin lista", "", "7", true},    {"sin fila de usuario", nullptr, "1", false},
      {"vacia sin lista", "", "", false},
  };
  for (const Caso& c : casos) {
    Form f;
    data::gDB().gUsuario = QStringLiteral("OPER");
    if (c.fila)
      f.ejecuta(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, clasepusa) VALUES ('OPER', 'KQ000PR', ") +
                vouchertest::lit(QLatin1String(c.fila)) + QStringLiteral(")"));
    EXPECT_EQ(f.form.reglas().ValidaClasePRe(QLatin1String(c.clase)), c.permitida) << c.nombre;
  }
  // The row fills the cache without its commas; later calls search it as a text.
  Form f(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, clasepusa) VALUES ('OPER', 'KQ000PR', '1,3')"));
  data::gDB().gUsuario = QStringLiteral("OPER");
  // The order of these calls matters. The first one searches the row's "1,3", does not find "13"
  // and stores the classes without the comma; the next one searches the stored "13" and accepts
  // the very same argument.
  EXPECT_FALSE(f.form.reglas().ValidaClasePRe(QStringLiteral("13")));
  EXPECT_EQ(data::Session::current().ClasesPrecioUsuario, QStringLiteral("13"));
  EXPECT_TRUE(f.form.reglas().ValidaClasePRe(QStringLiteral("13")));
  EXPECT_FALSE(f.form.reglas().ValidaClasePRe(QStringLiteral("2")));
}

// Class 0 takes the cost and classes 1 to 8 their own hour value, seeded as 100 times the class.
// Anything else falls back to the plain ValorHora: 9, an empty box and also " 3", since the class
// is not trimmed here.
TEST(ValorHoraT, ElValorDeLaClaseDeLaCabecera) {
  struct Caso {
    const char* clase;
    double valor;
  };
  const Caso casos[] = {{"0", 50}, {"1", 100}, {"3", 300}, {" 3", 100}, {"8", 800}, {"9", 100}, {"", 100}};
  Form f(QStringLiteral(
      "INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, Costo, ValorHora, ValorHora2, ValorHora3, ValorHora4, ValorHora5, "
      "ValorHora6, ValorHora7, ValorHora8) VALUES ('T1', 'Service', 50, 100, 200, 300, 400, 500, 600, 700, 800)"));
  for (const Caso& c : casos) {
    f.caja("CLASEPR").setText(QLatin1String(c.clase));
    db::Recordset rs = abre(QStringLiteral("SELECT * FROM V_TA_TAREAS"));
    EXPECT_EQ(f.form.reglas().ValorHoraT(rs), rt::Money::fromDouble(c.valor)) << "[" << c.clase << "]";
  }
  // A row without the class's column keeps the plain hour value.
  f.caja("CLASEPR").setText(QStringLiteral("5"));
  // Class 5 needs ValorHora5, which this query does not select, so the result is the 100 of
  // ValorHora instead of an error.
  db::Recordset corto = abre(QStringLiteral("SELECT IDTAREA, ValorHora FROM V_TA_TAREAS"));
  EXPECT_EQ(f.form.reglas().ValorHoraT(corto), rt::Money::fromDouble(100));
}

// Both ends of the period count as valid and a NULL date leaves its end open. The dates are built
// from the local clock, so the rule must see the same day for the cases ending or starting today
// to hold.
TEST(ValidaLista, VigenciaSobreLaFechaDelServidor) {
  const QDate hoy = QDate::currentDate();
  const auto fecha = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
  struct Caso {
    const char* nombre;
    QDate desde, hasta;
    bool vigente;
  };
  const Caso casos[] = {
      {"hasta hoy", hoy.addDays(-30), hoy, true},
      {"vencida ayer", hoy.addDays(-31), hoy.addDays(-1), false},
      {"desde manana", hoy.addDays(1), hoy.addDays(30), false},
      {"sin fechas", QDate(), QDate(), true},
      {"solo desde", hoy, QDate(), true},
  };
  for (const Caso& c : casos) {
    Form f;
    // A missing date becomes an unquoted NULL; inside quotes it would be a text and not an absent
    // value.
    const auto valor = [](const QDate& d) {
      return d.isValid() ? QStringLiteral("'") + d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("'") : QStringLiteral("NULL");
    };
    f.ejecuta(QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, VIGENCIADESDE, VIGENCIAHASTA) VALUES ('   1', ") + valor(c.desde) +
              QStringLiteral(", ") + valor(c.hasta) + QStringLiteral(")"));
    db::Recordset rs = abre(QStringLiteral("SELECT * FROM V_MA_PRECIOSCAB"));
    QString mensaje;
    EXPECT_EQ(f.form.reglas().ValidaLista(mensaje, rs), c.vigente) << c.nombre;
    EXPECT_EQ(f.form.estado.mErrorValidacion, !c.vigente) << c.nombre;
    // The message is compared only on a refusal. Both refused cases have the two dates set, so
    // fecha never has to format an invalid one.
    if (!c.vigente)
      EXPECT_EQ(mensaje, QStringLiteral("La lista de precios ingresada no está bajo los períodos de vigencia.\r\nVigencia Desde: ") +
                             fecha(c.desde) + QStringLiteral("\r\n VigenciaHasta: ") + fecha(c.hasta))
          << c.nombre;
  }
}

// The label is divided by the VAT-inclusive price: 150 / 100 gives quantity 1.5 at price 100. For
// 0.004 / 100 the quantity would round to zero, so it becomes 1 and the label itself stays as the
// price. Without a price the label also stays, with quantity 1, but column 8 is not written.
TEST(ValidaPrecioEsp, ElPrecioDeEtiquetaSeVuelveCantidadYPrecio) {
  struct Caso {
    const char* nombre;
    double etiqueta, conIva, sinIva;
    double cantidad;
    const char* precio;  // column 16 afterwards
    const char* col8;
  };
  const Caso casos[] = {
      {"150 sobre 100", 150, 100, 82.6446, 1.5, "100", "1,5"},
      {"0,004 sobre 100: cantidad 1", 0.004, 100, 82.6446, 1, "0,004", "1"},
      {"sin precio", 150, 0, 0, 1, "150", ""},
  };
  for (const Caso& c : casos) {
    Form f;
    common::formatoSettings().CantidadDecimales = QStringLiteral("2");
    ui::FlexGrid& g = f.form.MSFlexGrid2;
    g.setRow(1);
    // Column 18 needs a value that reads as a boolean; the next test leaves the row blank and
    // expects an exception. The 21 in column 35 agrees with the prices, as 82.6446 plus 21 % is
    // 100.
    g.setTextMatrix(1, 18, QStringLiteral("0"));
    g.setTextMatrix(1, 35, QStringLiteral("21"));
    rt::Money precio = rt::Money::fromDouble(c.etiqueta), calculado;
    double cantidad = 0;
    f.form.reglas().ValidaPrecioEsp(precio, rt::Money::fromDouble(c.conIva), rt::Money::fromDouble(c.sinIva), cantidad,
                                    QStringLiteral("4"), calculado);
    EXPECT_DOUBLE_EQ(cantidad, c.cantidad) << c.nombre;
    EXPECT_EQ(g.TextMatrix(1, 16), QLatin1String(c.precio)) << c.nombre;
    EXPECT_EQ(g.TextMatrix(1, 8), QLatin1String(c.col8)) << c.nombre;
    // An empty col8 marks the case without a price, where the edit box and column 29 are not
    // checked.
    if (*c.col8) {
      EXPECT_EQ(f.form.TxtAux2->text(), QLatin1String(c.col8)) << c.nombre;
      EXPECT_EQ(g.TextMatrix(1, 29), QLatin1String(c.precio)) << c.nombre;
    }
  }
}

TEST(ValidaPrecioEsp, UnaExencionQueNoEsBooleanaLlegaAlLlamador) {
  Form f;
  f.form.MSFlexGrid2.setRow(1);
  rt::Money precio = rt::Money::fromDouble(150), calculado;
  double cantidad = 0;
  // The conversion error must leave ValidaPrecioEsp as rt::RuntimeError; catching it inside the
  // rule would change what callers receive.
  EXPECT_THROW(f.form.reglas().ValidaPrecioEsp(precio, rt::Money::fromDouble(100), rt::Money(), cantidad, QStringLiteral("4"), calculado),
               rt::RuntimeError);
}

// The quantity goes to column 8 of the current row and to the edit box, with a decimal comma. Zero
// must leave the cell blank, which is why it is tried first, before 3.25 fills the same cell.
TEST(EspecialPDV, SoloUnaCantidadDistintaDeCero) {
  Form f;
  f.form.MSFlexGrid2.setRow(2);
  double cero = 0;
  f.form.reglas().EspecialPDV(cero);
  EXPECT_EQ(f.form.MSFlexGrid2.TextMatrix(2, 8), QString());
  double tres = 3.25;
  f.form.reglas().EspecialPDV(tres);
  EXPECT_EQ(f.form.MSFlexGrid2.TextMatrix(2, 8), QStringLiteral("3,25"));
  EXPECT_EQ(f.form.TxtAux2->text(), QStringLiteral("3,25"));
}

// The argument is 1054 in every case and only column 0 of the row varies, so it is the article in
// the grid that decides. It is compared without its surrounding blanks.
TEST(EspecialCigarrillo, ImpuestosInternosDelArticuloConfigurado) {
  struct Caso {
    const char* articulo;
    const char* queda;
  };
  const Caso casos[] = {{"1054", "681,00"}, {" 1054 ", "681,00"}, {"2001", "antes"}, {"", "antes"}};
  for (const Caso& c : casos) {
    Form f;
    common::formatoSettings().CantidadDecimales = QStringLiteral("2");
    f.form.estado.CodigoCigarrillo = QStringLiteral("1054");
    ui::FlexGrid& g = f.form.MSFlexGrid2;
    g.setRow(1);
    g.setTextMatrix(1, 0, QLatin1String(c.articulo));
    // A marker that the rule would not write, so an untouched cell can be told from one that was
    // cleared.
    g.setTextMatrix(1, 42, QStringLiteral("antes"));
    f.form.reglas().EspecialCigarrillo(QStringLiteral("1054"));
    EXPECT_EQ(g.TextMatrix(1, 42), QLatin1String(c.queda)) << "[" << c.articulo << "]";
  }
}

// The stored text is a colour number with red in the lowest byte, so 255 is pure red. When
// painting is off or the colour is empty, the text becomes that of the button face; "rojo" is not
// a number, so the label gets the button face but the text is returned as it was.
TEST(Clasifica, ElColorDeLaClasificacionDelCliente) {
  const QColor cara = rt::colorFromBgr(rt::vbButtonFace);
  struct Caso {
    const char* pinta;
    const char* color;
    QColor esperado;
    const char* queda;
  };
  const Caso casos[] = {
      {"SI", "&H00C0FFC0", QColor(0xC0, 0xFF, 0xC0), "&H00C0FFC0"},
      {"SI", "255", QColor(255, 0, 0), "255"},
      {"NO", "&H00C0FFC0", cara, "&H8000000F"},
      {"SI", "rojo", cara, "rojo"},
      {"SI", "", cara, "&H8000000F"},
  };
  for (const Caso& c : casos) {
    // The customer stores the classification as ' 1' and the table has it as '   1', so the row is
    // found only if the code is padded to four characters first.
    Form f(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, clasificacion) VALUES ('C0001', ' 1')\n"
                          "INSERT INTO TA_CLASIFICACIONES (codigo, Color) VALUES ('   1', ") +
           vouchertest::lit(QLatin1String(c.color)) + QStringLiteral(")"));
    f.setCfg(QStringLiteral("PintaPorClasificacion"), QLatin1String(c.pinta));
    QString color;
    f.form.reglas().Clasifica(QStringLiteral("C0001"), color);
    EXPECT_EQ(color, QLatin1String(c.queda)) << c.color;
    EXPECT_EQ(f.form.LblClasificacion->palette().color(QPalette::Window), c.esperado) << c.color;
  }
}
}  // namespace reglasprecio_test
