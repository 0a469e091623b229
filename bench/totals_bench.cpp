// Totalling a 1,000-line article grid: the article pass of the voucher totalling, the whole
// totals-only road (ObtieneImporte), and the re-totalling of every line. Time per line is the
// "per_line" counter. And ObtieneImporte of a 200-line voucher with both perception codes on
// the program's environment over SQLite, as it runs on every keystroke.
#include "BaseDemo.h"
#include "Escala.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "common/LineRecord.h"
#include "platform/runtime/Regional.h"
#include "platform/ui/FlexGrid.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QTemporaryDir>

namespace {

namespace CA = common::ColArticulo;
const int kLineas = benchmain::tamano(1000);

// Fixed answers in place of the configuration and the database, so the benchmarks that use it time
// the arithmetic and the grid access alone.
class Entorno : public totals::TotalesEntorno {
 public:
  QString Cfg(const QString& clave) override {
    // The key is upper-cased first, so callers may write it in any case. The rates come back as
    // text with a decimal comma, which is why the regional settings have to be in place before
    // totalling.
    const QString k = clave.toUpper();
    if (k == QLatin1String("PIVA")) return QStringLiteral("21");
    if (k == QLatin1String("PIVAREC")) return QStringLiteral("10,5");
    // An unlisted key gives one space, not an empty string; code that tests for emptiness without
    // trimming sees a value.
    return QStringLiteral(" ");
  }
  std::optional<QString> CuitUnidadNegocio(const QString&) override { return std::nullopt; }
  std::optional<bool> TareaExenta(const QString&) override { return false; }
  int ManejaError(const rt::RuntimeError&, const QString&) override { return 3; }
};

// The totals window as a batch run has it: it keeps what it is handed and shows nothing.
class VentanaMuda : public totals::VentanaTotales {
 public:
  void setApTC(const QString&) override {}
  void setApCpte(const QString&) override {}
  // The tax condition is one of the few things that can be read back as it was set; the text boxes
  // read as empty whatever was written to them.
  QString pCondicionIVA() const override { return condicion_; }
  void setPCondicionIVA(const QString& c) override { condicion_ = c; }
  void Show() override {}
  void Hide() override {}
  void Unload() override {}
  void CalcularTotales(bool, bool) override {}
  void InicializaGrids() override {}
  void MediosPagoDefault() override {}
  void ObtieneTotales(bool&) override {}
  void setTabVisible(int, bool) override {}
  void setCampoHabilitado(const QString&, bool) override {}
  void setTextoCampo(const QString&, const QString&) override {}
  QString texto(totals::CajaTotales) const override { return QString(); }
  void setTexto(totals::CajaTotales, const QString&) override {}
  QString ChkNoPasarACosto() const override { return QStringLiteral("0"); }
  // The reference points into the window itself, so it is valid only while the window lives.
  ui::FlexGrid& MSFlexGrid2() override { return pagos_; }

 private:
  QString condicion_;
  ui::FlexGrid pagos_;
};

// Hands over a factory, not a window: each call of the result makes a new silent window, owned by
// whoever receives the pointer.
totals::CreaVentanaTotales muda() {
  return [] { return std::make_unique<VentanaMuda>(); };
}

// A grid with a mix of cases, so that the totalling takes its different branches. Row 0 stays
// empty and the lines run from 1 to kLineas. Row 165, for example, has quantity 5,5, rate 10,5, a
// discount of 10, the exempt mark and taxes of 12,75, since 165 divides by 5, 11 and 3.
ui::FlexGrid grillaArticulos() {
  ui::FlexGrid g(kLineas + 1, CA::kColumnas);
  const char* tasas[] = {"21", "10,5", "27", "21"};
  for (int r = 1; r <= kLineas; ++r) {
    g.setTextMatrix(r, CA::IdArticulo, QStringLiteral("ART%1").arg(r));
    // Quantities run from 1,5 to 7,5 in steps of one: row 8 gives 1 + 8 % 7 = 2, hence 2,5.
    g.setTextMatrix(r, CA::Cant, QString::number(1 + r % 7) + QStringLiteral(",5"));
    g.setTextMatrix(r, CA::AuxPrecioSinIVA, QStringLiteral("1.234,5678"));
    // The price without tax plus 21 %: 1.234,5678 * 1,21 = 1.493,83. It is the same on every row,
    // whatever the row's own quantity and rate.
    g.setTextMatrix(r, CA::Importe, QStringLiteral("1.493,83"));
    // The index is r % 4, so row 1 gets 10,5, row 2 gets 27, and rows 3 and 4 get 21; half of the
    // lines are at 21.
    g.setTextMatrix(r, CA::IVA, QString::fromLatin1(tasas[r % 4]));
    g.setTextMatrix(r, CA::PorcDto, r % 5 == 0 ? QStringLiteral("10") : QString());
    g.setTextMatrix(r, CA::AuxEsExento, r % 11 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
    g.setTextMatrix(r, CA::Impuestos, r % 3 == 0 ? QStringLiteral("12,75") : QString());
    g.setTextMatrix(r, CA::AuxRedondeoLinea, QStringLiteral("0"));
  }
  return g;
}

void porLinea(benchmark::State& state) {
  // A rate divides the count by the elapsed time, and the inversion turns lines per second into
  // seconds per line: 10 passes of 1,000 lines in 20 ms give 2 µs. The iteration count is complete
  // only after the timed loop, so callers call this last.
  state.counters["per_line"] = benchmark::Counter(static_cast<double>(state.iterations()) * kLineas,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The grid's texts use a comma for decimals and a dot for thousands, so each benchmark calls this
// before it builds or reads a grid. The settings are global to the program.
void preparaFormato() {
  rt::setRegional(rt::Regional::esAR());
  common::formatoSettings().CantidadDecimales = QStringLiteral("2");
}

void BM_ArticlePass(benchmark::State& state) {
  preparaFormato();
  Entorno e;
  totals::clsTotales t(e, muda());
  t.mTc = QStringLiteral("FC");
  ui::FlexGrid g = grillaArticulos();
  for (auto _ : state) {
    // Only the article grid is given; the other two pointers are null, so no other kind of line
    // enters the measure.
    totals::RunningTotals r = t.TotalizaLineas(nullptr, &g, nullptr, QStringLiteral("B"));
    benchmark::DoNotOptimize(r.vatTotal);
  }
  porLinea(state);
}
BENCHMARK(BM_ArticlePass)->Unit(benchmark::kMicrosecond);

void BM_ObtieneImporte(benchmark::State& state) {
  preparaFormato();
  Entorno e;
  totals::clsTotales t(e, muda());
  ui::FlexGrid g = grillaArticulos();
  // The result goes straight to DoNotOptimize; without a use of it the compiler could drop work
  // whose outcome nobody reads.
  for (auto _ : state) benchmark::DoNotOptimize(t.ObtieneImporte(nullptr, &g, nullptr, QStringLiteral("1"), QStringLiteral("A")));
  porLinea(state);
}
BENCHMARK(BM_ObtieneImporte)->Unit(benchmark::kMicrosecond);

void BM_TotalizaLineaArticulos(benchmark::State& state) {
  preparaFormato();
  Entorno e;
  totals::clsTotales t(e, muda());
  ui::FlexGrid g = grillaArticulos();
  for (auto _ : state) {
    for (int r = 1; r <= kLineas; ++r) {
      // The letter is a fresh variable for each line, so a change made by the call cannot carry
      // over to the next line.
      QString letra = QStringLiteral("B");
      t.TotalizaLineaArticulos(g, r, letra, QString(), false, false, false, true, QStringLiteral("FC"));
    }
    // The results land in the grid and are not returned, so the barrier makes the compiler treat
    // those writes as seen. The grid is not rebuilt between passes: what one pass writes is the
    // input of the next.
    benchmark::ClobberMemory();
  }
  porLinea(state);
}
BENCHMARK(BM_TotalizaLineaArticulos)->Unit(benchmark::kMicrosecond);

void BM_ObtieneImporteConPercepcionesSQLite(benchmark::State& state) {
  preparaFormato();
  // Declared first and so destroyed last: the folder with the database goes only after the
  // connections to it.
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath(QStringLiteral("totales.db"));
  {
    db::Connection c;
    c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(ruta));
    benchmain::aplicaEsquema(c);
    // Two perceptions, '   1' at 3 and '   2' at 2.5, both with a minimum of 0, and the settings
    // that go with them. The timed call names both codes, without padding, in its last two
    // arguments.
    c.Execute(QStringLiteral(
        "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('V', 'PIVA', '21')\n"
        "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('V', 'AGENTEDERETENCIONGAN', 'SI')\n"
        "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('V', 'AGENTEDERETENCION', 'SI')\n"
        "INSERT INTO V_Ta_Percepcion (IdPercepcion, DESCRIPCION, Percepcion, MinimoNoImponible) VALUES ('   1', 'IVA', 3, 0)\n"
        "INSERT INTO V_Ta_Percepcion (IdPercepcion, DESCRIPCION, Percepcion, MinimoNoImponible) VALUES ('   2', 'IIBB', 2.5, 0)"));
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = ruta;
  base.OpenServerADODB(false, 3, QString(), true, false);
  {
    // The inner block destroys the totals object before its environment, and both before the
    // session is reset below. The totals object holds on to the environment it was built with, so
    // the order of these two lines matters.
    std::unique_ptr<totals::TotalesEntorno> e = totals::CreaTotalesEntorno();
    totals::clsTotales t(*e, muda());
    ui::FlexGrid g(201, CA::kColumnas);
    for (int r = 1; r <= 200; ++r) {
      g.setTextMatrix(r, CA::IdArticulo, QStringLiteral("ART%1").arg(r));
      g.setTextMatrix(r, CA::Cant, QStringLiteral("2"));
      g.setTextMatrix(r, CA::AuxPrecioSinIVA, QStringLiteral("1.234,5678"));
      g.setTextMatrix(r, CA::Importe, QStringLiteral("1.234,5678"));
      g.setTextMatrix(r, CA::IVA, QStringLiteral("21"));
    }
    for (auto _ : state)
      benchmark::DoNotOptimize(t.ObtieneImporte(nullptr, &g, nullptr, QStringLiteral("1"), QStringLiteral("A"),
                                                QStringLiteral("2"), QStringLiteral("1")));
  }
  data::Session::reset();
}
BENCHMARK(BM_ObtieneImporteConPercepcionesSQLite)->Unit(benchmark::kMicrosecond);

// ImporteLista of one article of a 200,000-row price list with the voucher date given, as the
// field validation of an article line prices it (a line grid, a quantity below the breaks).
// Argument 0: a different article each call; 1: the same article again (its statement text
// repeats, so the engine's prepared statement is reused).
const int kFilasLista = benchmain::tamano(200000);

// Builds the price list once, at the first call, and returns the same path afterwards, so both
// arguments of the benchmark share one load. The folder is declared before the path because the
// path's initializer uses it.
const QString& listaDePrecios() {
  static QTemporaryDir carpeta;
  static const QString ruta = [] {
    const QString r = carpeta.filePath(QStringLiteral("precios.db"));
    db::Connection c;
    c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(r));
    benchmain::aplicaEsquema(c);
    c.Execute(QStringLiteral("BEGIN TRANSACTION"));
    for (int i = 0; i < kFilasLista; ++i) {
      // The code is padded on the left to 25 characters. Row 4242 has 4242 % 977 = 334, hence
      // prices 434 and 444 and cost 394. The quantity breaks are at 6 and 12, above the 2 units of
      // the timed call.
      c.Execute(QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, "
                               "cantidadof2, cantidadof3, precio9, precio10, IdMoneda, ConIva, Exento, Impuestos) VALUES ('%1', "
                               "'   1', 'V', %2, %3, %4, 6, 12, 50, 90, '1', 1, 0, 0)")
                    .arg(i, 25)
                    .arg(100 + i % 977)
                    .arg(110 + i % 977)
                    .arg(60 + i % 977));
    }
    c.Execute(QStringLiteral("COMMIT TRANSACTION"));
    c.Close();
    return r;
  }();
  return ruta;
}

void BM_ImporteListaLista200000(benchmark::State& state) {
  preparaFormato();
  const QString& ruta = listaDePrecios();
  const bool mismo = state.range(0) == 1;
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = ruta;
  base.OpenServerADODB(false, 3, QString(), true, false);
  {
    std::unique_ptr<totals::TotalesEntorno> e = totals::CreaTotalesEntorno();
    totals::clsTotales t(*e, muda());
    ui::FlexGrid g(2, CA::kColumnas);
    g.setRow(1);
    int n = 0;
    for (auto _ : state) {
      // These variables are passed by address or set again in each pass, so that every call starts
      // from the same input.
      int16_t clase = 1;
      bool tieneIva = false;
      rt::Money conIva;
      QString fecha = QStringLiteral("15/03/2024");
      QString codPro;
      rt::Money lista;
      // The remainder keeps the code within the loaded list even when the list is scaled down to
      // fewer than 4,243 rows.
      const QString codigo = QString::number(mismo ? 4242 % kFilasLista : (n++ * 7919) % kFilasLista);
      benchmark::DoNotOptimize(t.ImporteLista(QStringLiteral("1"), clase, codigo, &tieneIva, &conIva,
                                              QStringLiteral("V"), 21, &fecha, 0, QStringLiteral("1"), &codPro,
                                              &lista, false, &g, false, 2));
    }
  }
  // Runs after the block above has destroyed the environment and the totals object that work on
  // this session.
  data::Session::reset();
}
BENCHMARK(BM_ImporteListaLista200000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
