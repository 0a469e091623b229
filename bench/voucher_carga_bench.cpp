// A stored voucher loaded into the article grid: a 1,000-line invoice through every stage of its
// lines (goal: under 300 ms), and 1,000 distinct timber lines, each compared with every earlier
// row for a merge (goal: under 500 ms). SQLite, no form.
#include "BaseDemo.h"
#include "Escala.h"
#include "Sesion.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/grids/ClsCmnCptes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Times the loading of stored lines into an article grid, for an invoice and for a delivery note.
// The database is built once per run and opened as the session; both benchmarks then go through
// the same loop and differ in the voucher asked for and in the session's timber mode. This line
// count sizes both the stored data and the checks on the loaded grid, so an incomplete load is
// reported as an error.
const int kLineas = benchmain::tamano(1000);
namespace colA = common::ColArticulo;

// Nobody answers a dialog in a timed run: one shown is reported and the run fails.
benchmain::DialogosVistos gDialogos;

// An invoice FC 0001-00000001-A and a delivery note RM 0001-00000002-R of kLineas lines each
// (the note's lines are distinct timber lines), their articles and a price list.
void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("carga"));
  const QString archivo = dir.filePath(QStringLiteral("carga.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  // Prefix that makes the rows 1 to kLineas inside SQLite, so one INSERT with a SELECT fills a
  // whole table; with 1,000 the recursion stops once i reaches 1,000.
  const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kLineas);
  // Article codes are written as printf('%25d', i) throughout, right-aligned to 25 characters (24
  // spaces and a 7 for article 7), so lines, articles and prices match as text. An invoice line is
  // 2 x 100 = 200 net and 2 x 121 = 242 with 21% VAT. The note's lines share their measures and
  // differ in article and description.
  const QStringList sentencias = {
      QStringLiteral("BEGIN"),
      QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'CONDIVA', '1', 0), "
                     "('DATOS', 'PIVA', '21', 0), ('DATOS', 'PreciosFinales', 'SI', 0)"),
      QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema) VALUES ('FC', 1, 'Ventas'), ('RM', 1, 'Ventas')"),
      QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, CondicionIva, Cotizacion, IdReparto) VALUES "
                     "('FC', '000100000001A', 0, 'C0001', '1', 1, 0), ('RM', '000100000002R', 0, 'C0001', '1', 1, 0)"),
      n + QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, TasaIVA, UsaLote, COSTO, pidemedidas) SELECT "
                         "printf('%25d', i), 'ARTICULO ' || i, 21, 0, 50, 'SI' FROM n"),
      n + QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, CONIVA) SELECT printf('%25d', i), "
                         "'   1', 'V', 1 FROM n"),
      n + QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, CANTIDAD, IDUNIDAD, "
                         "IdUnidadBase, CantidadUD, IMPORTE, IMPORTE_S_IVA, AlicIVA, Exento, Total, TotalFinal, IdLista, Costo, "
                         "Secuencia) SELECT 'FC', '000100000001A', 0, printf('%25d', i), 'ARTICULO ' || i, 2, 'UN', 'UN', 2, 121, 100, "
                         "21, 0, 200, 242, '   1', 50, i FROM n"),
      n + QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, CANTIDAD, IDUNIDAD, "
                         "IdUnidadBase, EQUIV_UDBASE, Espesor, Ancho, UD_PR, IMPORTE_UD, IMPORTE, IMPORTE_S_IVA, Total, Secuencia) "
                         "SELECT 'RM', '000100000002R', 0, printf('%25d', i), 'TABLA ' || i, 3, 'TI', 'TI', 3, 1, 4, 'P2', 7, 10, "
                         "10, 30, i FROM n"),
      QStringLiteral("COMMIT"),
  };
  // BEGIN and COMMIT are entries of the list, so its order matters and the rows go in as one
  // transaction; a failed statement ends the program before anything is timed.
  for (const QString& s : sentencias)
    if (!c.tryExecuteBound(s, {})) std::abort();
  c.Close();
  benchmain::abreSesion(archivo);
}

void carga(benchmark::State& state, const QString& tc, const QString& id) {
  voucher::ClsCmnCptes cmn;
  ui::FlexGrid tareas(2, common::ColTarea::kColumnas), articulos(2, colA::kColumnas), otros(2, common::ColOtroConcepto::kColumnas);
  for (auto _ : state) {
    articulos.setRows(1);
    articulos.setRows(2);
    int32_t reparto = 0;
    QString letra;
    cmn.AsignarDatosComprobante(tc, id, QStringLiteral("0"), &tareas, &articulos, &otros, false, nullptr, false, QString(), reparto,
                                false, QString(), QStringLiteral("FC"), letra, false, QString());
  }
  if (gDialogos.visto) state.SkipWithError("se mostro un dialogo");
  // Heading, kLineas lines and the empty last one: 1,002 rows for 1,000 lines. Merged timber lines
  // would leave fewer rows and fail here too.
  if (articulos.Rows() != kLineas + 2) state.SkipWithError("no se cargaron todas las lineas");
  if (articulos.TextMatrix(kLineas, colA::IdArticulo).trimmed().isEmpty()) state.SkipWithError("la ultima linea quedo vacia");
  state.counters["lineas"] = kLineas;
}

void FacturaDe1000LineasPorTodasLasEtapas(benchmark::State& state) {
  data::Session::current().ModoMaderera = false;
  carga(state, QStringLiteral("FC"), QStringLiteral("000100000001A"));
}
BENCHMARK(FacturaDe1000LineasPorTodasLasEtapas)->Unit(benchmark::kMillisecond);

void RemitoDe1000LineasDeMaderaDistintas(benchmark::State& state) {
  data::Session& s = data::Session::current();
  s.ModoMaderera = true;
  // TI is the unit stored on the note's lines. Comparing each line with all the earlier ones takes
  // 0 + 1 + ... + 999 = 499,500 comparisons for 1,000 lines that do not merge.
  s.UnidadesMaderera[0] = QStringLiteral("TI");
  carga(state, QStringLiteral("RM"), QStringLiteral("000100000002R"));
  // The session outlives this benchmark, so the mode is switched off again.
  s.ModoMaderera = false;
}
BENCHMARK(RemitoDe1000LineasDeMaderaDistintas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Installed before the database is prepared, so that a dialog raised during the set-up also
  // reaches gDialogos.
  ui::installDialogService(&gDialogos);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
