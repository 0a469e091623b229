// The save of a 200-line invoice on the demo database (customer C0001, paid in cash), from its
// first step to the commit (the steps after the commit left out): goal under 50 ms, and within
// 1.5x of its own rows written through raw sqlite3 (each round of the save is followed by that
// raw round; the ratio is the counter "cociente", bench/Cociente.h). And its
// database part, the batch as the save sent it and its commit through the main connection,
// against the same rows written in one transaction through raw sqlite3 prepared statements in
// the same run: goal within 1.5x. Every round writes the same voucher: the rows of the round
// before and the number series are put back, untimed.
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "payments/FrmMvVentasTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/save/Grabacion.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include "Cociente.h"
#include "FacturaDemo.h"
#include "GrabacionDemo.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <vector>

namespace {

namespace col = common::ColArticulo;
constexpr int kLineas = 200;
using benchdemo::crudo;
using benchdemo::numero;
using benchdemo::Vuelta;

// The batch the save sent, read once from a save, and the rows that save wrote.
struct Lote {
  QString texto;
  struct Filas {
    QString insert;  // "INSERT INTO [t] ([a], [b]) VALUES (?, ?)"
    int columnas = 0;
    std::vector<std::vector<sqlite3_value*>> filas;
  };
  std::vector<Filas> tablas;
  QString series;  // the series' rows after the save, rewritten as an UPDATE
  ~Lote() {
    for (auto& t : tablas)
      for (auto& f : t.filas)
        for (sqlite3_value* v : f) sqlite3_value_free(v);
  }
};

void leeFilas(sqlite3* db, const Vuelta& vuelta, Lote& lote) {
  for (const QString& t : vuelta.crecidas()) {
    Lote::Filas filas;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM [%1] WHERE rowid > %2").arg(t).arg(vuelta.maximo(t)).toUtf8().constData(),
                       -1, &st, nullptr);
    filas.columnas = sqlite3_column_count(st);
    QStringList nombres, marcas;
    for (int i = 0; i < filas.columnas; ++i) {
      nombres << QStringLiteral("[%1]").arg(QString::fromUtf8(sqlite3_column_name(st, i)));
      marcas << QStringLiteral("?");
    }
    filas.insert = QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(t, nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<sqlite3_value*> fila;
      for (int i = 0; i < filas.columnas; ++i) fila.push_back(sqlite3_value_dup(sqlite3_column_value(st, i)));
      filas.filas.push_back(std::move(fila));
    }
    sqlite3_finalize(st);
    lote.tablas.push_back(std::move(filas));
  }
  lote.series = QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = %1 WHERE CODIGO = 'FC' AND TALONARIO = 1")
                    .arg(numero(db, QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1")));
}

// The rows of the save written through raw sqlite3: each table's INSERT prepared once per round,
// the values bound, and the series' UPDATE, between BEGIN IMMEDIATE and COMMIT.
bool escribeCrudo(sqlite3* db, const Lote& lote) {
  bool bien = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (const Lote::Filas& t : lote.tablas) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = t.insert.toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr);
    for (const auto& fila : t.filas) {
      for (int i = 0; i < t.columnas; ++i) sqlite3_bind_value(st, i + 1, fila[size_t(i)]);
      bien = bien && sqlite3_step(st) == SQLITE_DONE;
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
  }
  const QByteArray series = lote.series.toUtf8();
  sqlite3_exec(db, series.constData(), nullptr, nullptr, nullptr);
  return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && bien;
}

void GrabacionDe200Lineas(benchmark::State& state) {
  benchdemo::Demo d(kLineas);
  if (!d.cargado) return state.SkipWithError("the demo invoice could not be typed");
  bool grabo = true;
  // The goal is 1.5x (docs/benchmarks.md says what the save sends beyond its rows); the smoke
  // run, one round a repetition, fails it beyond 2x (a third above its 1.4-1.45x there).
  benchmain::Cociente cociente(1.5, 1, 2.0);
  d.graba([&] {
    voucher::FrmMvVentas& f = *d.form;
    voucher::Grabacion& g = f.grabacion();
    sqlite3* db = crudo();
    Vuelta vuelta(db);
    auto deshace = [&] {
      vuelta.deshace();
      f.estado.mDatosConError = f.estado.mRenumerar = false;
      f.estado.mIdCpteGrabado.clear();
    };
    // One save untimed: the tables it writes and its rows, the raw side's work.
    g.Grabacion::ActualizarDatos();
    grabo = !f.estado.mDatosConError && !f.estado.mIdCpteGrabado.isEmpty();
    vuelta.aprende();
    Lote lote;
    leeFilas(db, vuelta, lote);
    deshace();
    // One more of each untimed: the first rounds grow the file and its journal, which the later
    // ones reuse (a single round, as in the smoke run, measured that growth on the save's side).
    g.Grabacion::ActualizarDatos();
    deshace();
    grabo = escribeCrudo(db, lote) && grabo;
    deshace();
    for (auto _ : state) {
      cociente.medida([&] { g.Grabacion::ActualizarDatos(); });
      state.PauseTiming();
      grabo = grabo && !f.estado.mDatosConError && !f.estado.mIdCpteGrabado.isEmpty();
      deshace();
      grabo = cociente.base([&] { return escribeCrudo(db, lote); }) && grabo;
      deshace();
      state.ResumeTiming();
    }
  });
  if (!grabo) state.SkipWithError("the save failed");
  cociente.informa(state);
}
BENCHMARK(GrabacionDe200Lineas)->Unit(benchmark::kMillisecond);

// Arg 0: the save's batch and its COMMIT through the main connection. Arg 1: the same rows
// through raw sqlite3 (each table's INSERT prepared once per round, the values bound), and the
// series' UPDATE, between BEGIN IMMEDIATE and COMMIT.
void BaseDeLaGrabacion(benchmark::State& state) {
  benchdemo::Demo d(kLineas);
  if (!d.cargado) return state.SkipWithError("the demo invoice could not be typed");
  bool bien = true;
  QString error;
  d.graba([&] {
    voucher::FrmMvVentas& f = *d.form;
    sqlite3* db = crudo();
    Vuelta vuelta(db);
    f.grabacion().Grabacion::ActualizarDatos();
    Lote lote;
    lote.texto = f.estado.TextoLote;
    vuelta.aprende();
    leeFilas(db, vuelta, lote);
    vuelta.deshace();
    if (lote.texto.isEmpty() || f.estado.mDatosConError) {
      bien = false;
      error = QStringLiteral("the save kept no batch text");
      return;
    }
    db::Connection& cnn = data::gDB().gCnn();
    long filas = 0;
    for (auto _ : state) {
      if (state.range(0) == 0) {
        bien = bien && cnn.tryExecute(lote.texto, &filas) && cnn.tryExecute(QStringLiteral("COMMIT TRANSACTION"));
      } else {
        bien = escribeCrudo(db, lote) && bien;
      }
      state.PauseTiming();
      if (!bien && error.isEmpty()) error = cnn.errors().summary();
      vuelta.deshace();
      state.ResumeTiming();
    }
    long long escritas = 0;
    for (const auto& t : lote.tablas) escritas += static_cast<long long>(t.filas.size());
    state.counters["filas"] = double(escritas);
  });
  if (!bien) {
    const std::string motivo = error.isEmpty() ? std::string("failed") : error.toStdString();
    state.SkipWithError(motivo.c_str());
  }
}
BENCHMARK(BaseDeLaGrabacion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
