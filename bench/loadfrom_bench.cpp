// The pass over the article lines of a loaded order of 300 weighable lines, prepared: the
// quantity to invoice and the second quantity of each line read, its prices divided, then the
// lots of the finished preparation joined. On a database in a file. Goal: under 150 ms.
// The loaded prices of a 300-line delivery note compared with today's list (each line's price
// looked up, the differences listed, the question answered No). Goal: under 40 ms.
#include "BaseDemo.h"
#include "BenchMain.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/loadfrom/CargaPendientes.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Data rows run from 1 to kLineas; the grids get kLineas + 2 rows, so row 0 and the last one stay
// outside the filled range.
constexpr int kLineas = 300;

// Answers every dialog without showing it, so no round stops for a user, and counts the message
// boxes so that a benchmark can check that its question was asked.
class SinAvisos : public ui::DialogService {
 public:
  int preguntas = 0;
  int msgBox(const QString&, int style, const QString&) override {
    ++preguntas;
    // The low three bits of style hold the button set. A Yes/No box is answered No, whatever its
    // default button; any other box gets its layout's default answer.
    return (style & 7) == ui::vbYesNo ? ui::vbNo : ui::msgBoxLayout(style).defaultAnswer;
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

// Builds the order in a file through a connection of its own, points the session at that file,
// then times PasoArticulos alone over a grid refilled before each round.
void PedidoPreparado(benchmark::State& state) {
  using namespace common::ColArticulo;
  QTemporaryDir carpeta;
  const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("pedido.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    // Yields i = 1 to 300 as a table, so one INSERT writes all the rows. The order lines and the
    // preparation's details both build their codes from i, which makes A1 to A300 match between
    // them.
    const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kLineas);
    // Each line has 10 to invoice and 4 as its second quantity. The two differ so that the check
    // after the pass can tell which one reached the grid.
    bool ok = c.tryExecuteBound(serie + QStringLiteral(
        "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, CANTIDADAFACTURAR, CANTIDADAFACTURARUD, "
        "IDUNIDAD, IdUnidadBase) SELECT 'NP  ', '000100000001X', 0, printf('%-25s', 'A' || i), 10, 10, 4, 'UN', 'KG' FROM n"), {});
    ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO MV_PREPARACION (IDPREPARACION, TC, IDCOMPROBANTE, FECHA_INICIO, "
                                                "FECHA_FINALIZACION) VALUES (1, 'NP  ', '000100000001X', '2026-12-01', '2026-12-01')"),
                                 {});
    // One lot for each article, '-L1' to '-L300', under preparation 1, which has its end date set.
    ok = ok && c.tryExecuteBound(serie + QStringLiteral(
        "INSERT INTO MV_PREPARACION_DETALLES (IDPREPARACION, IDARTICULO, TC, IDCOMPROBANTE, NROLOTE) "
        "SELECT 1, printf('%-25s', 'A' || i), 'NP  ', '000100000001X', '-L' || i FROM n"), {});
    if (!ok) state.SkipWithError("no se cargo el pedido");
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(cadena);
  base.gConnString = cadena;
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  SinAvisos avisos;
  // The service is installed by address, so avisos must outlive its use; it is uninstalled below
  // before it goes out of scope.
  ui::installDialogService(&avisos);
  {
    voucher::FrmMvVentas f;
    f.estado.ReglaNPPreparadas = true;
    ui::FlexGrid& g = f.MSFlexGrid2;
    for (auto _ : state) {
      // The pass writes over the quantities, prices and lots. Without this untimed refill a second
      // round would divide prices already divided and find lots left by the first.
      state.PauseTiming();
      g.setCols(117);
      g.setRows(kLineas + 2);
      for (int fila = 1; fila <= kLineas; ++fila) {
        g.setTextMatrix(fila, IdArticulo, QStringLiteral("A%1").arg(fila));
        g.setTextMatrix(fila, Pesable, QStringLiteral("-1"));
        g.setTextMatrix(fila, IdUnidadBase, QStringLiteral("KG"));
        for (int col : {Importe, AuxPrecioSinIVA, Costo, ImporteCotizado, Precio_Lista}) g.setTextMatrix(fila, col, QStringLiteral("10,00"));
        g.setTextMatrix(fila, AuxNroLote, QString());
      }
      state.ResumeTiming();
      voucher::CargaEnCurso c;
      c.TipoPendiente = QStringLiteral("NP");
      c.IdCptePendiente = QStringLiteral("000100000001X");
      // The pass runs inside this runner and also reaches it through c.paso, so paso must live
      // until the call ends.
      rt::StepRunner paso(QStringLiteral("TbarCargaCpte"), [](rt::RuntimeError&) { return 0; });
      c.paso = &paso;
      paso.ejecuta([&] { f.cargaPendientes().PasoArticulos(c); });
      // Row 300 is the last one filled, so a pass that stops early shows here. Its quantity must
      // be the 4 of the second quantity, not the 10, and its lot, emptied before the round, must
      // be filled.
      if (g.TextMatrix(kLineas, Cant) != QLatin1String("4") || g.TextMatrix(kLineas, AuxNroLote).isEmpty())
        state.SkipWithError("las lineas no pasaron");
    }
  }
  // The form is already destroyed at this point, so its destructor still had the dialog service
  // and the open session.
  ui::installDialogService(nullptr);
  data::Session::reset();
}
BENCHMARK(PedidoPreparado)->Unit(benchmark::kMillisecond)->Iterations(5);

// Same set-up as PedidoPreparado, but with a price list in place of an order, and the grid is
// filled only once.
void RevalorizaRemito(benchmark::State& state) {
  using namespace common::ColArticulo;
  QTemporaryDir carpeta;
  const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("remito.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kLineas);
    bool ok = c.tryExecuteBound(serie + QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable) "
                                                       "SELECT printf('%25d', i), 'ARTICULO ' || i, 'UN  ', 0, 0 FROM n"),
                                {});
    // Article i costs 100 + i on list 1, from 101 to 400, while every grid line is loaded at
    // 100,00. All 300 lines therefore differ from the list, the fullest case for the comparison.
    ok = ok && c.tryExecuteBound(serie + QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, "
                                                        "COSTO, IdMoneda, ConIva, Exento, Impuestos) "
                                                        "SELECT printf('%25d', i), '   1', 'V', 100 + i, 50, '1', 0, 0, 0 FROM n"),
                                 {});
    if (!ok) state.SkipWithError("no se cargo la lista");
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(cadena);
  base.gConnString = cadena;
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  SinAvisos avisos;
  ui::installDialogService(&avisos);
  {
    voucher::FrmMvVentas f;
    f.estado.RevalorizaRemitos = true;
    f.estado.MonedaCpte = QStringLiteral("1");
    f.estado.SistemaCuenta = QStringLiteral("V");
    f.CampoCabecera(QStringLiteral("IDLISTA"))->setText(QStringLiteral("1"));
    f.CampoCabecera(QStringLiteral("CLASEPR"))->setText(QStringLiteral("1"));
    ui::FlexGrid& g = f.MSFlexGrid2;
    g.setCols(117);
    g.setRows(kLineas + 2);
    // No refill between rounds: this relies on the No answer leaving the loaded prices alone, so
    // that each round finds the same differences. The codes go in as bare numbers, though the
    // tables hold them right-aligned to 25 characters.
    for (int fila = 1; fila <= kLineas; ++fila) {
      g.setTextMatrix(fila, IdArticulo, QString::number(fila));
      g.setTextMatrix(fila, AuxPrecioSinIVA, QStringLiteral("100,00"));
    }
    for (auto _ : state) {
      voucher::CargaEnCurso c;
      c.TipoPendiente = QStringLiteral("RM");
      rt::StepRunner paso(QStringLiteral("TbarCargaCpte"), [](rt::RuntimeError&) { return 0; });
      c.paso = &paso;
      // The counter runs on across rounds, so each one compares with its own start. Exactly one
      // more box is expected: none would mean no differences were found, and several that they
      // were not asked about together.
      const int antes = avisos.preguntas;
      paso.ejecuta([&] { f.cargaPendientes().RevalorizaArticulos(c); });
      if (avisos.preguntas != antes + 1) state.SkipWithError("no se pregunto por las diferencias");
    }
  }
  ui::installDialogService(nullptr);
  data::Session::reset();
}
BENCHMARK(RevalorizaRemito)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
