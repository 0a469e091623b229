// A pending delivery note of 200 lines loaded as a source into the voucher form's article grid,
// every stage of every row (pending quantity, attributes, lots, measures, the merge search): goal
// under 50 ms. SQLite, the form made but not shown.
#include "BaseDemo.h"
#include "Sesion.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kLineas = 200;
namespace colA = common::ColArticulo;

// Nobody answers a dialog in a timed run: one shown is reported and the run fails.
benchmain::DialogosVistos gDialogos;

// A delivery note RM 0001-00000002-R of kLineas distinct lines with lots, its articles, a price
// list and an invoice that took one of each.
void preparaBase() {
  // Only the path is held here; the directory itself comes from carpetaPropia.
  static const QDir dir(benchmain::carpetaPropia("pendientes"));
  const QString archivo = dir.filePath(QStringLiteral("pendientes.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  // Yields the numbers 1 to 200 for the inserts below. The count is filled in before the rest is
  // joined on, because arg() would also take the %25 of printf('%25d') for a place marker.
  const QString n = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kLineas);
  // Run in this order inside one transaction. Article 7 is written as 24 blanks and a 7 in every
  // table, so articles, prices and lines match. Each note line has 5 units at 100, hence 500 and
  // 605 with 21% tax, and its own lot. The MV_APLICACION row ties the invoice 000100000001A to the
  // note, and the invoice took 1 of each article, so 4 remain pending.
  const QStringList sentencias = {
      QStringLiteral("BEGIN"),
      QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'CONDIVA', '1', 0)"),
      QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, Sistema) VALUES ('FC', 1, 'Ventas'), ('RM', 1, 'Ventas')"),
      QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, CondicionIva, Cotizacion, IdReparto) VALUES "
                     "('RM', '000100000002R', 0, 'C0001', '4', 1, 0)"),
      QStringLiteral("INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN) "
                     "VALUES ('FC', '0001', '00000001', 'A', '000100000001A', 'RM', '000100000002R')"),
      n + QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, TasaIVA, UsaLote, COSTO, pidemedidas) SELECT "
                         "printf('%25d', i), 'ARTICULO ' || i, 21, 1, 50, 'NO' FROM n"),
      n + QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, CONIVA) SELECT printf('%25d', i), "
                         "'   1', 'V', 1 FROM n"),
      n + QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, CANTIDAD, IDUNIDAD, "
                         "IdUnidadBase, CantidadUD, IMPORTE, IMPORTE_S_IVA, AlicIVA, Exento, Total, TotalFinal, IdLista, Costo, "
                         "Nro_Lote, Secuencia) SELECT 'RM', '000100000002R', 0, printf('%25d', i), 'ARTICULO ' || i, 5, 'UN', 'UN', 5, "
                         "100, 100, 21, 0, 500, 605, '   1', 50, 'L' || i, i FROM n"),
      n + QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) SELECT 'FC', "
                         "'000100000001A', 0, printf('%25d', i), 1 FROM n"),
      QStringLiteral("COMMIT"),
  };
  // The first statement that fails stops the program, so nothing is timed on a half-loaded
  // database.
  for (const QString& s : sentencias)
    if (!c.tryExecuteBound(s, {})) std::abort();
  // The loading connection is closed before the session opens the same file.
  c.Close();
  benchmain::abreSesion(archivo);
}

void RemitoDe200LineasComoOrigen(benchmark::State& state) {
  voucher::FrmMvVentas form;
  // Separate grids, not those of the form, each with a heading and one blank row. They and the
  // form are made once, so the loop times the load alone.
  ui::FlexGrid tareas(2, common::ColTarea::kColumnas), articulos(2, colA::kColumnas), otros(2, common::ColOtroConcepto::kColumnas);
  for (auto _ : state) {
    // Down to the heading first, then one blank row: going straight to 2 would leave row 1 of the
    // previous round in place.
    articulos.setRows(1);
    articulos.setRows(2);
    form.pendientes().AsignarDatosPresupuesto(QStringLiteral("RM"), QStringLiteral("000100000002R"), QStringLiteral("0"), tareas,
                                              articulos, otros, 0);
  }
  // These checks look at the state after the last round, outside the timing. The dialog flag is
  // global and is not cleared here, so a dialog shown during the setup fails the run as well.
  if (gDialogos.visto) state.SkipWithError("se mostro un dialogo");
  // 202 rows are expected: the heading, the 200 lines and one more row after them.
  if (articulos.Rows() != kLineas + 2) state.SkipWithError("no se cargaron todas las lineas");
  // Row 200 is the last line loaded; 5 delivered less 1 invoiced must read 4. A load that ignored
  // the invoice would show 5.
  if (articulos.TextMatrix(kLineas, colA::Cant) != QLatin1String("4")) state.SkipWithError("la cantidad pendiente no es 4");
  state.counters["lineas"] = kLineas;
}
BENCHMARK(RemitoDe200LineasComoOrigen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Installed before the database is prepared and the form is built, so no dialog from either can
  // stop the run.
  ui::installDialogService(&gDialogos);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
