// The stock level of a line against its depot's limits (clock fixed), and the package count.
#include "voucher/pricing/PreciosFixture.h"

#include "stock/FrmPideEquivalencia.h"
#include "support/Texto.h"

#include <QDate>
#include <gtest/gtest.h>

namespace stocklinea_test {
namespace {

using namespace preciostest;

// The line pricing with the workstation's clock pinned to 1 June 2030.
class PreciosReloj : public voucher::Precios {
 public:
  using Precios::Precios;
  // The limits carry only day and month, and the cases below show them completed with this clock's
  // year, not the voucher's: a voucher of 15/12/2029 falls outside 01/12 to 31/12. Moving this
  // date to another year would change which windows apply.
  QDate hoy = QDate(2030, 6, 1);
  QDate FechaReloj() const override { return hoy; }
};

// Builds one row of limits for an article and depot, with both codes adjusted to the 25 and 4
// characters of their columns. A null pointer becomes SQL NULL and any text goes in between
// quotes, so a missing limit (nullptr) and a limit of zero ("0") are different inputs and the
// tests use both.
QString limites(const char* codigo, const char* deposito, const char* minimo, const char* maximo, const char* desde,
                const char* hasta, const char* minimoV, const char* maximoV) {
  const auto v = [](const char* t) { return t ? QStringLiteral("'") + QString::fromUtf8(t) + QStringLiteral("'") : QStringLiteral("NULL"); };
  return QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo, DDMM_DESDE, DDMM_HASTA, Minimo_DDMM, "
                        "Maximo_DDMM) VALUES (") +
         vouchertest::lit(helper::utiles().AjustaCodigo(QString::fromUtf8(codigo), 25)) + QStringLiteral(", ") +
         vouchertest::lit(helper::utiles().AjustaCodigo(QString::fromUtf8(deposito), 4)) + QStringLiteral(", ") + v(minimo) +
         QStringLiteral(", ") + v(maximo) + QStringLiteral(", ") + v(desde) + QStringLiteral(", ") + v(hasta) + QStringLiteral(", ") +
         v(minimoV) + QStringLiteral(", ") + v(maximoV) + QStringLiteral(")\n");
}

// The colour a level without a colour of its own paints, 0xFFFFFF. It is checked apart from
// FlexGrid::kDefaultColor, which the tests below expect of a cell that was not painted at all.
constexpr ui::FlexGrid::OleColor kBlanco = 16777215;

// Gives the four stock levels the distinct colours 11, 22, 33 and 44, so that a cell's colour
// alone tells which branch ran: 11 for stock with no minimum, 22 for stock above it, 33 for stock
// below it, and the fourth for stock equal to it.
struct FormStock : FormPrecios {
  explicit FormStock(const QString& filas = QString()) : FormPrecios(filas) {
    f.estado.StkNivel1 = rt::Value(int32_t(11));
    f.estado.StkNivel2 = rt::Value(int32_t(22));
    f.estado.StkNivel3 = rt::Value(int32_t(33));
    f.estado.StkNivel4 = rt::Value(int32_t(44));
    pon({{col::IdArticulo, "7001"}, {col::Dep, "1"}, {col::UD, "UN"}, {col::IdUnidadBase, "UN"}, {col::Cant, "1"}});
    fecha("15/12/2030");
    // The current-article panel, refreshed as the column moves, also writes column 76.
    f.estado.AgregandoLinea = true;
    art().setRow(1);
    // The cursor starts on the quantity column, which is also the cell that gets painted. The
    // tests read Col() afterwards to check that the validation put the column back.
    art().setCol(col::Cant);
  }
  void fecha(const char* d) { f.CampoCabecera(QStringLiteral("Fecha"))->setText(QString::fromUtf8(d)); }
  void valida() { f.precios().ValidaStockDepositoFecha(art(), false); }
  ui::FlexGrid::OleColor color() { return art().cellBackColor(1, col::Cant); }
  // This initializer runs after the FormPrecios base is built and before the constructor body, so
  // the pinned clock is already installed when the line and the date are written.
  PreciosReloj& precios = f.instala<PreciosReloj>();
};

// A window replaces the ordinary limits only when both its days are present and the voucher's date
// lies between them, ends included. With the clock in 2030, 01/12 to 31/01 becomes 1 December 2030
// to 31 January 2030, which holds no date, so the ordinary 3 and 20 are used and a stock of 5
// paints 22. Inside 01/12 to 31/12 the minimum is 10 and the same stock paints 33.
TEST(ValidaStockDepositoFecha, LimitesDelDepositoPorFechaDelComprobante) {
  struct Caso {
    const char* nombre;
    QString fila;  // the article's row of limits in depot 1, if any
    const char* fecha;
    const char* stock;
    // What the line held before the call. These values survive when the article has no row of
    // limits or when the limits that apply are zero, and the colour is then worked out from them:
    // stock 5 against a kept minimum of 7 gives 33.
    const char* antes73;
    const char* antes74;
    const char* c73;
    const char* c74;
    ui::FlexGrid::OleColor color;
  };
  const Caso casos[] = {
      {"sin fila: lo que la linea tenia", QString(), "15/12/2030", "2", "3", "9", "3", "9", 33},
      {"dentro de la ventana de este anio", limites("7001", "1", "3", "20", "01/12", "31/12", "10", "40"), "15/12/2030", "5", "", "",
       "10", "40", 33},
      {"un diciembre anterior queda fuera", limites("7001", "1", "3", "20", "01/12", "31/12", "10", "40"), "15/12/2029", "5", "", "", "3",
       "20", 22},
      {"los extremos cuentan", limites("7001", "1", "3", "20", "01/12", "15/12", "10", "40"), "15/12/2030", "5", "", "", "10", "40", 33},
      {"una ventana que cruza el anio no rige", limites("7001", "1", "3", "20", "01/12", "31/01", "10", "40"), "15/12/2030", "5", "", "",
       "3", "20", 22},
      {"un dia vacio ignora la ventana", limites("7001", "1", "3", "20", "01/12", nullptr, "10", "40"), "15/12/2030", "5", "", "", "3",
       "20", 22},
      {"ventana en cero: lo que la linea tenia", limites("7001", "1", "0", "0", "01/12", "31/12", "0", "0"), "15/12/2030", "5", "7", "8",
       "7", "8", 33},
      {"otro deposito no cuenta", limites("7001", "2", "3", "20", nullptr, nullptr, nullptr, nullptr), "15/12/2030", "5", "", "", "", "",
       11},
  };
  for (const Caso& c : casos) {
    FormStock t(c.fila);
    t.pon({{col::AuxStockDisponible, c.stock}, {col::PuntoPedido, c.antes73}, {col::PuntoMaximo, c.antes74}});
    t.fecha(c.fecha);
    t.valida();
    EXPECT_EQ(str(t.c(col::PuntoPedido)), c.c73) << c.nombre;
    EXPECT_EQ(str(t.c(col::PuntoMaximo)), c.c74) << c.nombre;
    EXPECT_EQ(t.color(), c.color) << c.nombre;
    EXPECT_EQ(t.art().Col(), col::Cant) << c.nombre;
    // An error inside the validation would show as a dialog, so an empty list means that the null
    // day and the crossing window are handled as ordinary cases and not through the error box.
    EXPECT_TRUE(t.dialogs.asked().empty()) << c.nombre;
  }
}

// The depot is looked for on the line, then in the header, and with both empty the first one
// serves. The minimums 3 and 6 differ so that the value in PuntoPedido names the depot used; the
// maximum of 0 does not stop the minimum from being taken.
TEST(ValidaStockDepositoFecha, DepositoDeLaLineaDeLaCabeceraOElPrimero) {
  const QString filas = limites("7001", "1", "3", "0", nullptr, nullptr, nullptr, nullptr) +
                        limites("7001", "2", "6", "0", nullptr, nullptr, nullptr, nullptr);
  struct Caso {
    const char* linea;
    const char* cabecera;
    const char* minimo;
  } casos[] = {{"2", "1", "6"}, {"", "2", "6"}, {"", "", "3"}};
  for (const Caso& c : casos) {
    FormStock t(filas);
    t.pon({{col::Dep, c.linea}, {col::AuxStockDisponible, "5"}});
    t.f.CampoCabecera(QStringLiteral("IDDEPOSITO"))->setText(QString::fromUtf8(c.cabecera));
    t.valida();
    EXPECT_EQ(str(t.c(col::PuntoPedido)), c.minimo) << c.linea << "/" << c.cabecera;
  }
}

// Both cases must leave before anything is written. The row of limits exists and the line has a
// quantity, so going on would fill the minimum and the base quantity and paint the cell. A code
// made only of blanks counts as no code.
TEST(ValidaStockDepositoFecha, SinCodigoOPuntoDeVenta9990NadaSeLeeNiPinta) {
  for (const char* caso : {"codigo", "9990"}) {
    FormStock t(limites("7001", "1", "3", "20", nullptr, nullptr, nullptr, nullptr));
    if (QLatin1String(caso) == QLatin1String("codigo")) t.pon({{col::IdArticulo, "  "}});
    else t.f.CampoCabecera(QStringLiteral("SUCURSAL"))->setText(QStringLiteral("9990"));
    t.pon({{col::AuxStockDisponible, "5,50"}});
    t.valida();
    EXPECT_EQ(str(t.c(col::PuntoPedido)), "") << caso;
    EXPECT_EQ(str(t.c(col::AuxStockDisponible)), "5,50") << caso;
    EXPECT_EQ(str(t.c(col::CantidadBase)), "") << caso;
    EXPECT_EQ(t.color(), ui::FlexGrid::kDefaultColor) << caso;
    EXPECT_EQ(t.art().Col(), col::Cant) << caso;
  }
}

// With no row of limits, the minimum is the one already on the line. An empty minimum counts as
// zero in the equality check: stock 0 takes the fourth level, while stock 5 takes the first. A
// negative stock is compared like any other, so -1 against 3 is below the minimum.
TEST(ValidaStockDepositoFecha, ColorPorStockContraElMinimo) {
  struct Caso {
    const char* stock;
    const char* minimo;
    ui::FlexGrid::OleColor color;
  } casos[] = {{"5", "", 11}, {"5", "3", 22}, {"2", "3", 33}, {"3", "3", kBlanco}, {"0", "", kBlanco}, {"-1", "3", 33}};
  for (const Caso& c : casos) {
    FormStock t;
    t.f.estado.StkNivel4 = rt::Value(int32_t(0));  // no colour set: white
    t.pon({{col::AuxStockDisponible, c.stock}, {col::PuntoPedido, c.minimo}});
    t.valida();
    EXPECT_EQ(t.color(), c.color) << c.stock << "/" << c.minimo;
  }
}

// The coefficient applies only when the line's unit differs from the base unit UN, compared
// without regard to case: "un" keeps its 2 although the coefficient is 1000. "*" multiplies (2 by
// 1000 is 2000), "/" divides (10 by 4 is 2,5), and an unknown operator leaves the quantity as it
// was.
TEST(ValidaStockDepositoFecha, CantidadEnLaUnidadBase) {
  struct Caso {
    const char* ud;
    const char* op;
    const char* k;
    const char* cant;
    const char* base;
  } casos[] = {{"CJ", "*", "1000", "2", "2000"}, {"CJ", "/", "4", "10", "2,5"}, {"cj", "?", "4", "10", "10"},
               {"un", "*", "1000", "2", "2"},    {"CJ", "*", "0,5", "2,5", "1,25"}};
  for (const Caso& c : casos) {
    FormStock t;
    t.pon({{col::UD, c.ud}, {col::AuxTipoCoeficiente, c.op}, {col::AuxCoeficiente, c.k}, {col::Cant, c.cant},
           {col::AuxStockDisponible, "1"}});
    t.valida();
    EXPECT_EQ(str(t.c(col::CantidadBase)), c.base) << c.ud << c.op << c.k;
  }
}

// A failure goes to the data-access error box: Retry runs the step again, Ignore goes on with
// the next, anything else leaves without painting or restoring the column.
TEST(ValidaStockDepositoFecha, FallasAlCuadroDeErrores) {
  {
    // A null ordinary minimum raises error 94, invalid use of null. Retry repeats the same read
    // and fails again, hence two boxes; Ignore then moves on to the maximum, which is read as 20.
    FormStock t(limites("7001", "1", nullptr, "20", nullptr, nullptr, nullptr, nullptr));
    t.dialogs.expectMsgBox().promptContains(QStringLiteral("(94)")).answer(ui::vbRetry);
    t.dialogs.expectMsgBox().promptContains(QStringLiteral("(94)")).answer(ui::vbIgnore);
    t.pon({{col::AuxStockDisponible, "5"}});
    t.valida();
    EXPECT_EQ(str(t.c(col::PuntoMaximo)), "20");
    EXPECT_EQ(t.color(), 11);  // no minimum read
    EXPECT_EQ(t.art().Col(), col::Cant);
  }
  {
    // A day that cannot be turned into a date raises error 13, type mismatch. Ignoring it leaves
    // the ordinary limits in force, so 5 against a minimum of 3 paints 22.
    FormStock t(limites("7001", "1", "3", "20", "3x/12", "31/12", "10", "40"));
    t.dialogs.expectMsgBox().promptContains(QStringLiteral("(13)")).answer(ui::vbIgnore);
    t.pon({{col::AuxStockDisponible, "5"}});
    t.valida();
    EXPECT_EQ(str(t.c(col::PuntoPedido)), "3");
    EXPECT_EQ(t.color(), 22);
  }
  {
    // A missing limit while the window applies.
    FormStock t(limites("7001", "1", "3", "20", "01/12", "31/12", nullptr, "40"));
    t.dialogs.expectMsgBox().promptContains(QStringLiteral("(13)")).answer(ui::vbAbort);
    t.pon({{col::AuxStockDisponible, "5"}});
    t.valida();
    // The ordinary minimum of 3 is not written either: the abort comes before any limit reaches
    // the line.
    EXPECT_EQ(str(t.c(col::PuntoPedido)), "");
    EXPECT_EQ(t.color(), ui::FlexGrid::kDefaultColor);
    EXPECT_EQ(t.art().Col(), col::Cant);  // left at once: the column was never moved
  }
  {
    FormStock t;
    t.dialogs.expectMsgBox().promptContains(QStringLiteral("(11)")).answer(ui::vbIgnore);
    t.pon({{col::UD, "CJ"}, {col::AuxTipoCoeficiente, "/"}, {col::AuxCoeficiente, "0"}, {col::Cant, "10"}, {col::AuxStockDisponible, "1"}});
    t.valida();
    EXPECT_EQ(str(t.c(col::CantidadBase)), "");
    // This 11 is the colour of the first level, not the number of the division error. Ignoring the
    // division by zero leaves the base quantity empty but still lets the cell be painted.
    EXPECT_EQ(t.color(), 11);
  }
  {
    FormStock t;
    // A level colour that is not a number fails only at the painting step, so the abort leaves the
    // cell with its default colour.
    t.f.estado.StkNivel1 = rt::Value(QStringLiteral("rojo"));
    t.dialogs.expectMsgBox().promptContains(QStringLiteral("(13)")).answer(ui::vbAbort);
    t.pon({{col::AuxStockDisponible, "1"}});
    t.valida();
    EXPECT_EQ(t.color(), ui::FlexGrid::kDefaultColor);
  }
}

// ---- The package count ----

struct FormBultos : FormPrecios {
  explicit FormBultos(const QString& filas = QString())
      : FormPrecios(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('BL  ', 'BULTO')\n") + filas) {
    // The session holds the package unit without padding, while the table row above has it padded
    // to four characters.
    data::Session::current().UnidadBL = QStringLiteral("BL");
    pon({{col::IdArticulo, "7004"}, {col::Descripcion, "GASEOSA"}, {col::UD, "UN"}, {col::Cant, "10"}, {col::PIDEEQUIVALENCIA, "-1"}});
    art().setRow(1);
  }
  // The dialog scripted: what it was offered, then accepted with `equiv` or cancelled.
  void responde(const QString& equiv, bool acepta = true) {
    // The script must be registered before PideEquivalenciaUnidad runs, because the dialog is
    // modal and is answered inside that call. It keeps the proposal before overwriting the box,
    // and writes into this fixture, which therefore has to outlive the call.
    dialogs.expectModal().form(QStringLiteral("FrmPideEquivalencia")).drive([this, equiv, acepta](QDialog& d) {
      auto& dlg = static_cast<stock::FrmPideEquivalencia&>(d);
      articulo = dlg.lblArticulo->text();
      unidad = dlg.txtUD->text();
      propuesta = dlg.txtEquiv->text();
      if (!acepta) return dlg.cmdCancelar_Click();
      dlg.txtEquiv->setText(equiv);
      dlg.cmdAceptar_Click();
    });
  }
  QString articulo, unidad, propuesta;
};

// The coefficient goes into the SQL as a bare number and so needs a decimal point ("0.25"), unlike
// the grid texts, which use a comma. The article is fixed to 7004, the one FormBultos puts on its
// line.
QString equivalencia(const char* de, const char* a, const char* coef) {
  return QStringLiteral("INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES (") +
         vouchertest::lit(helper::utiles().AjustaCodigo(QStringLiteral("7004"), 25)) + QStringLiteral(", ") +
         vouchertest::lit(helper::utiles().AjustaCodigo(QString::fromUtf8(de), 4)) + QStringLiteral(", ") +
         vouchertest::lit(helper::utiles().AjustaCodigo(QString::fromUtf8(a), 4)) + QStringLiteral(", ") + QString::fromUtf8(coef) +
         QStringLiteral(")\n");
}

// The proposal is the quantity converted to packages and rounded up: 10 by 0.25, or 10 divided by
// 4 when only the inverse exists, is 2,5 and gives 3. With no equivalence the quantity is offered
// unrounded.
TEST(PideEquivalenciaUnidad, PropuestaDesdeLaEquivalenciaDelArticulo) {
  struct Caso {
    const char* nombre;
    QString filas;
    const char* cant;
    const char* propuesta;
  } casos[] = {
      {"de la unidad al bulto", equivalencia("UN", "BL", "0.25"), "10", "3"},
      {"solo la inversa", equivalencia("BL", "UN", "4"), "10", "3"},
      {"exacta", equivalencia("BL", "UN", "5"), "10", "2"},
      {"sin equivalencia: la cantidad", QString(), "2,5", "2,5"},
      {"mas de cuatro cifras, entera", equivalencia("UN", "BL", "1"), "40000,5", "40001"},
  };
  for (const Caso& c : casos) {
    FormBultos t(c.filas);
    t.pon({{col::Cant, c.cant}});
    t.responde(QStringLiteral("3"));
    t.f.precios().PideEquivalenciaUnidad();
    EXPECT_EQ(str(t.propuesta), c.propuesta) << c.nombre;
    EXPECT_EQ(str(t.unidad), "BL") << c.nombre;
    EXPECT_EQ(str(t.articulo), "7004 - GASEOSA") << c.nombre;
    // The answer is 3 whatever was proposed, so the "exacta" case, which proposes 2, shows that
    // the operator's figure is the one stored. The line's own unit and quantity are kept beside
    // it.
    EXPECT_EQ(str(t.c(col::CANT_BL)), "3") << c.nombre;
    EXPECT_EQ(str(t.c(col::UDEquiv)), "UN") << c.nombre;
    EXPECT_EQ(str(t.c(col::CantEquiv)), c.cant) << c.nombre;
  }
}

TEST(PideEquivalenciaUnidad, SinPreguntaYCancelada) {
  {
    // Not asked for, or served by the packages-and-kilograms entry: nothing changes.
    for (const auto& [columna, texto] : {std::pair{col::PIDEEQUIVALENCIA, "0"}, {col::UMCB4, "KG"}}) {
      FormBultos t;
      t.pon({{columna, texto}});
      t.f.precios().PideEquivalenciaUnidad();
      EXPECT_EQ(str(t.c(col::CANT_BL)), "") << columna;
      EXPECT_EQ(str(t.c(col::UDEquiv)), "") << columna;
    }
  }
  {
    FormBultos t;
    // A line already in packages, whatever its case, needs no question: its quantity is the
    // package count. No dialog is scripted here.
    t.pon({{col::UD, "bl"}, {col::Cant, "4"}});
    t.f.precios().PideEquivalenciaUnidad();
    EXPECT_EQ(str(t.c(col::CANT_BL)), "4");
    EXPECT_EQ(str(t.c(col::CantEquiv)), "4");
    EXPECT_EQ(str(t.c(col::UDEquiv)), "bl");
  }
  {
    FormBultos t(equivalencia("UN", "BL", "0.25"));
    // The earlier count of 9 shows that cancelling clears the packages instead of keeping the old
    // figure, while the unit and quantity are still recorded.
    t.pon({{col::CANT_BL, "9"}});
    t.responde(QString(), false);
    t.f.precios().PideEquivalenciaUnidad();
    EXPECT_EQ(str(t.c(col::CANT_BL)), "");
    EXPECT_EQ(str(t.c(col::UDEquiv)), "UN");
    EXPECT_EQ(str(t.c(col::CantEquiv)), "10");
  }
}

// Rounds towards positive infinity: 2.01 gives 3 and -2.5 gives -2, while whole numbers stay as
// they are. 40000.5 exceeds the 32767 of a 16-bit integer.
TEST(RedondearEntero, TechoSinLimiteDeDieciseisBits) {
  struct Caso {
    double v;
    int64_t r;
  } casos[] = {{2.01, 3}, {3, 3}, {-2.5, -2}, {40000.5, 40001}, {0, 0}, {-3, -3}, {0.0001, 1}};
  FormPrecios t;
  for (const Caso& c : casos) {
    double v = c.v;
    EXPECT_EQ(t.f.precios().redondearEntero(v), c.r) << c.v;
  }
}

}  // namespace
}  // namespace stocklinea_test
