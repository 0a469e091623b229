// Line counts against the printed form's capacity, and the per-grid counts of the status bar.
#include "ClsCmnCptesFixture.h"
#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace clscmncpteslineas_test {
using ui::FlexGrid;

namespace {

// lineas goes into the statement as raw SQL, so the caller picks the form of the stored value: 10
// is a number, 'doce' with its own quotes is text, and a null QString becomes NULL. The closing
// newline lets several rows be joined into one script.
QString capacidad(int id, const QString& tc, const QString& letra, const QString& lineas,
                  const QString& usuario = QString()) {
  return QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, CANTLINEAS) VALUES (") +
         QString::number(id) + QStringLiteral(", ") + vouchertest::lit(tc) + QStringLiteral(", ") + vouchertest::lit(letra) +
         QStringLiteral(", ") + vouchertest::lit(usuario) + QStringLiteral(", ") + (lineas.isNull() ? QStringLiteral("NULL") : lineas) +
         QStringLiteral(")\n");
}

// A grid of `lineas` counted lines (codes in column 0) and, after them, `blancos` rows whose
// code is blank but whose other columns are filled.
FlexGrid grilla(int lineas, int blancos = 0, int columnas = common::ColArticulo::kColumnas) {
  // Row 0 is the header, so 3 lines and 1 blank make 6 rows: the header, A0 to A2, the blank one
  // and the empty last one.
  FlexGrid g(1, columnas);
  for (int i = 0; i < lineas; ++i) g.AddItem(QStringLiteral("A%1\tDescripcion").arg(i));
  // The code is three spaces rather than an empty text, so a count that tested for emptiness
  // without trimming would take the row. The seven tabs after the description put the 5 in column
  // 8.
  for (int i = 0; i < blancos; ++i) g.AddItem(QStringLiteral("   \tSolo descripcion\t\t\t\t\t\t\t5"));
  g.AddItem(QString());  // the empty line at the end
  return g;
}

// The base receives the rows in its constructor, before dialogs exists, and dialogs is destroyed
// before the base.
struct Sesion : vouchertest::SesionVentas {
  explicit Sesion(const QString& filas = QString()) : SesionVentas(filas) {}
  testsupport::ScriptedDialogs dialogs;
};

TEST(ValidaCantidadLineasCpte, CapacidadDeLaTabla) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* letra;
    int tareas, articulos, otros;
    // Lines the caller is about to add. They weigh in the result but not in usadas: 10 lines and 1
    // more give false with usadas still 10.
    int32_t agregar;
    bool resultado;
    int16_t cantLineas;                    // after the call
    std::optional<int16_t> usadas;         // empty: untouched
  };
  // ND is inserted with ID 5 before ID 4, so taking the first row stored instead of the lowest ID
  // would give 30 and not 20. The quoted capacities are texts, with a decimal comma where they
  // have decimals.
  const QString filas = capacidad(1, "FC", "A", "10") + capacidad(2, "FC", "B", "0") + capacidad(3, "FC", "C", QString()) +
                        capacidad(5, "ND", "A", "30", "PC1|juan") + capacidad(4, "ND", "A", "20", "PC2|ana") +
                        capacidad(6, "NC", "A", "'doce'") + capacidad(7, "F'C", "A", "3") + capacidad(8, "RM", "R", "'10,5'") +
                        capacidad(9, "RM", "X", "'11,5'");
  // The three grids share one capacity: 3 + 5 + 2 = 10 fits in 10, and one more does not. A
  // capacity of 0, NULL, unreadable or without a row means no limit: the result is true, cant
  // becomes 0 and usadas is not written. Halves go to the even neighbour, so 10,5 allows 10 lines
  // and 11,5 allows 12.
  const std::vector<Caso> casos = {
      {"diez lineas, ninguna mas", "FC", "A", 3, 5, 2, 0, true, 10, 10},
      {"diez lineas y una mas", "FC", "A", 3, 5, 2, 1, false, 10, 10},
      {"nueve lineas y una mas", "FC", "A", 0, 9, 0, 1, true, 10, 9},
      {"sin fila", "FC", "X", 0, 50, 0, 1, true, 0, std::nullopt},
      {"capacidad 0", "FC", "B", 0, 50, 0, 1, true, 0, std::nullopt},
      {"capacidad nula", "FC", "C", 0, 50, 0, 1, true, 0, std::nullopt},
      {"la fila de ID menor, sea quien sea el usuario", "ND", "A", 0, 21, 0, 0, false, 20, 21},
      {"texto que no es numero", "NC", "A", 0, 50, 0, 0, true, 0, std::nullopt},
      {"tipo con comilla", "F'C", "A", 0, 4, 0, 0, false, 3, 4},
      {"medio redondea al par, abajo", "RM", "R", 0, 10, 0, 0, true, 10, 10},
      {"medio redondea al par, arriba", "RM", "X", 0, 12, 0, 0, true, 12, 12},
  };
  Sesion s(filas);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new instance per case, so nothing read for one voucher type can reach the next.
    voucher::ClsCmnCptes cmn;
    // Each grid also carries blank-code rows, which must not show up in usadas.
    const FlexGrid t = grilla(c.tareas, 1, 24), a = grilla(c.articulos, 2), o = grilla(c.otros, 1, 7);
    // Starting values that no case expects: 99 shows that cant is overwritten even when there is
    // no limit, and -7 shows whether usadas was touched.
    int16_t cant = 99, usadas = -7;
    // With the last argument false the capacity comes from the table and cant is purely an output.
    EXPECT_EQ(cmn.ValidaCantidadLineasCpte(QString::fromLatin1(c.tc), QString::fromLatin1(c.letra), &t, &a, &o, cant,
                                           usadas, c.agregar, false),
              c.resultado);
    EXPECT_EQ(cant, c.cantLineas);
    EXPECT_EQ(usadas, c.usadas.value_or(-7));
  }
}

TEST(ValidaCantidadLineasCpte, ElectronicoYLineasAnteriores) {
  Sesion s(capacidad(1, "FC", "A", "10"));
  voucher::ClsCmnCptes cmn;
  const FlexGrid muchas = grilla(500);
  int16_t cant = 10, usadas = 3;
  // An electronic voucher has no printed form to fill: 500 lines pass against a stored capacity of
  // 10, cant drops to 0 and usadas keeps its 3.
  cmn.esElectronica = true;
  EXPECT_TRUE(cmn.ValidaCantidadLineasCpte("FC", "A", nullptr, &muchas, nullptr, cant, usadas, 1, false));
  EXPECT_EQ(cant, 0);
  EXPECT_EQ(usadas, 3);
  cmn.esElectronica = false;

  // The table is not read: with its query made impossible, nothing fails.
  s.ejecuta(QStringLiteral("DROP TABLE TA_CONFIG_IMP_CPTE"));
  const FlexGrid seis = grilla(6);
  // With the last argument true, cant is an input holding the capacity of an earlier call. Zero
  // again means no limit, and usadas stays at 3 because that path does not report a count.
  cant = 0;
  EXPECT_TRUE(cmn.ValidaCantidadLineasCpte("FC", "A", nullptr, &seis, nullptr, cant, usadas, 1, true));
  EXPECT_EQ(usadas, 3);
  // Six lines against a capacity of 5: now usadas is written, and cant comes back as it went in.
  cant = 5;
  EXPECT_FALSE(cmn.ValidaCantidadLineasCpte("FC", "A", nullptr, &seis, nullptr, cant, usadas, 0, true));
  EXPECT_EQ(cant, 5);
  EXPECT_EQ(usadas, 6);
  cant = 6;
  EXPECT_TRUE(cmn.ValidaCantidadLineasCpte("FC", "A", nullptr, &seis, nullptr, cant, usadas, 0, true));
  // Had the dropped table been queried, the failure would have been reported in a dialog.
  EXPECT_TRUE(s.dialogs.asked().empty());
}

TEST(ValidaCantidadLineasCpte, MasDe32767LineasVanAlProtocolo) {
  Sesion s(capacidad(1, "FC", "A", "100"));
  voucher::ClsCmnCptes cmn;
  // One line more than an int16_t can hold, which raises the overflow, error 6.
  const FlexGrid muchas = grilla(32768);
  int16_t cant = 0, usadas = 0;
  // The answer has to be scripted before the call, since the dialog is raised inside it.
  s.dialogs.expectMsgBox().promptContains("(6)").answer(ui::vbAbort);
  EXPECT_FALSE(cmn.ValidaCantidadLineasCpte("FC", "A", nullptr, &muchas, nullptr, cant, usadas, 0, false));
  // The capacity was already read when the count overflowed, so cant holds 100 although the call
  // was aborted. usadas stops at the last value that fits.
  EXPECT_EQ(cant, 100);
  EXPECT_EQ(usadas, 32767);
  ASSERT_EQ(s.dialogs.asked().size(), 1u);
  EXPECT_TRUE(s.dialogs.asked()[0].title.contains("ValidaCantidadLineasCpte"));

  // Ignoring the overflow goes on with a count that cannot fit.
  s.dialogs.expectMsgBox().promptContains("(6)").answer(ui::vbIgnore);
  EXPECT_FALSE(cmn.ValidaCantidadLineasCpte("FC", "A", nullptr, &muchas, nullptr, cant, usadas, 0, false));
}

TEST(ValidaCantidadLineasCpte, UnaConsultaQueFallaDaFalso) {
  Sesion s;
  s.ejecuta(QStringLiteral("DROP TABLE TA_CONFIG_IMP_CPTE"));
  // The expectation below allows up to three dialogs; without this, answers left unused would
  // count against the test.
  s.dialogs.allowUnasked();
  voucher::ClsCmnCptes cmn;
  const FlexGrid a = grilla(1);
  int16_t cant = 0, usadas = 0;
  // The query's own report and then the service's; leaving at the first answer.
  s.dialogs.expectMsgBox().answer(ui::vbAbort).times(3);
  EXPECT_FALSE(cmn.ValidaCantidadLineasCpte("FC", "A", nullptr, &a, nullptr, cant, usadas, 0, false));
  // The number and order of the reports are not pinned down; it is enough that one of them carries
  // the service's name.
  bool delServicio = false;
  for (const auto& d : s.dialogs.asked()) delServicio = delServicio || d.title.contains("ValidaCantidadLineasCpte");
  EXPECT_TRUE(delServicio);
}

TEST(CuentaItems, CuentaLineasYSumaUnidades) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> articulos;  // code, quantity
    int32_t esperadoArticulos;
    double unidades;
  };
  // A line counts by its code and adds its quantity, so the 40 and the 3 on blank codes are left
  // out, while "abc" counts as a line worth 0. The decimals case needs a fixed-point sum: adding
  // 0,1 and 0,2 as doubles already gives slightly more than 0,3.
  const std::vector<Caso> casos = {
      {"uno y medio mas dos", {{"A1", "1,5"}, {"A2", " 2 "}}, 2, 3.5},
      {"codigo en blanco no suma", {{"A1", "1,5"}, {"  ", "40"}, {"", "3"}}, 1, 1.5},
      {"cantidad que no es numero", {{"A1", "abc"}, {"A2", "2"}}, 2, 2},
      {"cuatro decimales exactos", {{"A1", "0,1"}, {"A2", "0,2"}, {"A3", "0,0001"}}, 3, 0.3001},
      {"descripcion sola cuenta", {{"*", ""}, {"A1", "-1"}}, 2, -1},
  };
  voucher::ClsCmnCptes cmn;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    FlexGrid a(1, common::ColArticulo::kColumnas);
    for (const auto& [codigo, cantidad] : c.articulos) {
      // No empty row follows the last line here, so the count has to include row Rows() - 1.
      a.AddItem(QString());
      a.setTextMatrix(a.Rows() - 1, common::ColArticulo::IdArticulo, QString::fromLatin1(codigo));
      a.setTextMatrix(a.Rows() - 1, common::ColArticulo::Cant, QString::fromLatin1(cantidad));
    }
    const FlexGrid t = grilla(2, 1, 24), o = grilla(3, 0, 7);
    // Starting at -1 makes an output that was never written differ from a count of 0.
    int32_t tareas = -1, articulos = -1, otros = -1;
    double unidades = -1;
    // The return value is the sum of the three counts: 2 tasks and 3 other concepts, the 5, plus
    // the articles.
    EXPECT_EQ(cmn.CuentaItems(&t, &a, &o, tareas, articulos, otros, unidades), 5 + c.esperadoArticulos);
    EXPECT_EQ(tareas, 2);
    EXPECT_EQ(articulos, c.esperadoArticulos);
    EXPECT_EQ(otros, 3);
    EXPECT_EQ(unidades, c.unidades);
  }
}

TEST(CuentaItems, GrillasNulasCuentanCero) {
  voucher::ClsCmnCptes cmn;
  const FlexGrid t = grilla(2, 0, 24);
  int32_t tareas = -1, articulos = -1, otros = -1;
  double unidades = -1;
  // A null grid still sets its output to 0 instead of leaving the -1.
  EXPECT_EQ(cmn.CuentaItems(&t, nullptr, nullptr, tareas, articulos, otros, unidades), 2);
  EXPECT_EQ(articulos, 0);
  EXPECT_EQ(otros, 0);
  EXPECT_EQ(unidades, 0);
}

TEST(CuentaItems, UnaFallaVaAlProtocoloConSuNombre) {
  Sesion s;
  voucher::ClsCmnCptes cmn;
  FlexGrid a = grilla(3);
  // The bad quantity sits in the middle line, between a 2 and a 4, so the results tell where the
  // count stopped and whether it resumed.
  a.setTextMatrix(2, common::ColArticulo::Cant, QStringLiteral("1e30"));  // beyond a fixed-point amount
  a.setTextMatrix(1, common::ColArticulo::Cant, QStringLiteral("2"));
  a.setTextMatrix(3, common::ColArticulo::Cant, QStringLiteral("4"));
  // Left without a value on purpose of the checks below: the method has to start its outputs
  // itself, also when it ends in a failure.
  int32_t tareas, articulos, otros;
  double unidades;

  s.dialogs.expectMsgBox().answer(ui::vbAbort);
  EXPECT_EQ(cmn.CuentaItems(nullptr, &a, nullptr, tareas, articulos, otros, unidades), 0);
  ASSERT_EQ(s.dialogs.asked().size(), 1u);
  EXPECT_TRUE(s.dialogs.asked()[0].title.contains(QStringLiteral(" - CuentaItems& ")));
  // The failing line is already in the count, because its code is counted before its quantity is
  // converted; its units are not.
  EXPECT_EQ(articulos, 2);  // the partial count stays
  EXPECT_EQ(unidades, 2);

  s.dialogs.expectMsgBox().answer(ui::vbIgnore);
  // Ignoring skips just the bad quantity: 3 lines and 2 + 4 = 6 units. The totals start over, or
  // they would carry the 2 and 2 of the aborted call.
  EXPECT_EQ(cmn.CuentaItems(nullptr, &a, nullptr, tareas, articulos, otros, unidades), 3);
  EXPECT_EQ(unidades, 6);
}

// One instance keeps what it read of each row; after every edit its count must be the one a
// fresh instance makes of the whole grid.
TEST(CuentaItems, LoGuardadoDaLoMismoQueContarDeNuevo) {
  namespace col = common::ColArticulo;
  using Edicion = std::function<void(FlexGrid&)>;
  struct Caso {
    const char* nombre;
    Edicion edita;
  };
  FlexGrid a = grilla(6);
  // Rows 1 to 6 get 1,5 to 6,5, which is 24 units before the first edit; the empty last row is
  // left alone.
  for (int r = 1; r < a.Rows() - 1; ++r) a.setTextMatrix(r, col::Cant, QString::number(r) + QStringLiteral(",5"));
  // Held outside the cases so that the decimal point set by one edit lasts until a later one
  // resets it.
  std::optional<rt::RegionalGuard> regional;
  FlexGrid otra = grilla(2);
  otra.setTextMatrix(1, col::Cant, QStringLiteral("100"));
  // The edits pile up on the same grid, so their order matters: "su cantidad" fills the row added
  // just before it. The separator cases change no cell, only how its text reads, and "otra grilla
  // en su lugar" swaps the contents while the grid object stays the same. Amounts kept without
  // noticing either would be stale.
  const std::vector<Caso> casos = {
      {"sin cambios", [](FlexGrid&) {}},
      {"otra cantidad", [](FlexGrid& g) { g.setTextMatrix(3, col::Cant, QStringLiteral("10")); }},
      {"codigo borrado", [](FlexGrid& g) { g.setTextMatrix(2, col::IdArticulo, QStringLiteral("   ")); }},
      {"codigo puesto en la ultima", [](FlexGrid& g) { g.setTextMatrix(g.Rows() - 1, col::IdArticulo, QStringLiteral("X")); }},
      {"fila nueva al final", [](FlexGrid& g) { g.AddItem(QStringLiteral("N1")); }},
      {"su cantidad", [](FlexGrid& g) { g.setTextMatrix(g.Rows() - 1, col::Cant, QStringLiteral("2,25")); }},
      {"otra al final y su cantidad", [](FlexGrid& g) {
         g.AddItem(QStringLiteral("N3"));
         g.setTextMatrix(g.Rows() - 1, col::Cant, QStringLiteral("3"));
       }},
      {"fila nueva en medio", [](FlexGrid& g) { g.AddItem(QStringLiteral("N2"), 2); }},
      {"fila quitada", [](FlexGrid& g) { g.RemoveItem(1); }},
      {"otra columna", [](FlexGrid& g) { g.setTextMatrix(4, col::Descripcion, QStringLiteral("otra")); }},
      {"separador decimal punto", [&](FlexGrid&) { regional.emplace(rt::Regional::decimalPoint()); }},
      {"separador decimal coma", [&](FlexGrid&) { regional.reset(); }},
      {"otra grilla en su lugar", [&](FlexGrid& g) { g = otra; }},
      {"vaciada", [](FlexGrid& g) { g.setRows(1); }},
      {"filas otra vez", [](FlexGrid& g) {
         // After the emptying, new lines take row numbers that held other lines before, so what
         // was kept for those rows must not return.
         for (int i = 0; i < 3; ++i) g.AddItem(QStringLiteral("R%1").arg(i));
       }},
  };
  // Lives through all the cases, unlike nuevo, which is created inside the loop with nothing kept.
  voucher::ClsCmnCptes guardado;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.edita(a);
    int32_t t1, a1, o1, t2, a2, o2;
    // Different starting values, so two calls that both failed to write the units would not
    // compare as equal.
    double u1 = -1, u2 = -2;
    voucher::ClsCmnCptes nuevo;
    // The same grid as the tasks and the other concepts too: their lines are counted by code.
    EXPECT_EQ(guardado.CuentaItems(&a, &a, &a, t1, a1, o1, u1), nuevo.CuentaItems(&a, &a, &a, t2, a2, o2, u2));
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(o1, o2);
    EXPECT_EQ(a1, a2);
    EXPECT_EQ(u1, u2);
  }
}

TEST(CuentaItems, LaCantidadSeLeeComoLaLeeElAyudante) {
  // Signs, spaces, both separators, exponents and broken numbers. Fifteen nines exceed the largest
  // Currency, 922337203685477.5807, and fourteen do not.
  const char* textos[] = {"0",     "7",      "-7",   "1,5",   "1,25",    "0,0001", "12,34567", "1.5",   "1.234,5",
                          " 2 ",   "2 ",     "",     "   ",   "abc",     "1,",     ",5",       "-",     "--1",
                          "1e3",   "+3",     "1,2,3", "99999999999999", "999999999999999", "-0,5", "00012", "3,10"};
  for (const rt::Regional& r : {rt::Regional::esAR(), rt::Regional::decimalPoint()}) {
    const rt::RegionalGuard g(r);
    for (const char* t : textos) {
      SCOPED_TRACE(std::string(t) + " separador " + std::string(1, r.decimalSeparator.toLatin1()));
      const QString texto = QString::fromLatin1(t);
      // Zero stands for no error, so a text that only one of the two readers rejects shows up as a
      // difference.
      long errorAyudante = 0, errorPropio = 0;
      rt::Money ayudante, propio;
      try {
        ayudante = helper::utiles().TextoACurrency(texto);
      } catch (const rt::RuntimeError& e) {
        errorAyudante = e.number();
      }
      try {
        propio = voucher::CantidadDeLinea(texto);
      } catch (const rt::RuntimeError& e) {
        errorPropio = e.number();
      }
      // Compared by the raw stored amount, so no rounding to double can hide a difference in the
      // last decimal.
      EXPECT_EQ(propio.raw(), ayudante.raw());
      EXPECT_EQ(errorPropio, errorAyudante);
    }
  }
}

}  // namespace
}  // namespace clscmncpteslineas_test
