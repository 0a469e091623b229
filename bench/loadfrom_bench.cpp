// The pass over the article lines of a loaded order of 300 weighable lines, prepared: the
// quantity to invoice and the second quantity of each line read, its prices divided, then the
// lots of the finished preparation joined. On a database in a file. Goal: under 150 ms.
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
#include <QTemporaryDir>

namespace {

constexpr int kLineas = 300;

class SinAvisos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

void PedidoPreparado(benchmark::State& state) {
  using namespace common::ColArticulo;
  QTemporaryDir carpeta;
  const QString archivo = QDir(carpeta.path()).filePath(QStringLiteral("pedido.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    db::SchemaLoader::load(c, db::SchemaLoader::sourceSchemaFolder(), QString());
    const QString serie = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(kLineas);
    bool ok = c.tryExecuteBound(serie + QStringLiteral(
        "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, CANTIDADAFACTURAR, CANTIDADAFACTURARUD, "
        "IDUNIDAD, IdUnidadBase) SELECT 'NP  ', '000100000001X', 0, printf('%-25s', 'A' || i), 10, 10, 4, 'UN', 'KG' FROM n"), {});
    ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO MV_PREPARACION (IDPREPARACION, TC, IDCOMPROBANTE, FECHA_INICIO, "
                                                "FECHA_FINALIZACION) VALUES (1, 'NP  ', '000100000001X', '2026-12-01', '2026-12-01')"),
                                 {});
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
  ui::installDialogService(&avisos);
  {
    voucher::FrmMvVentas f;
    f.estado.ReglaNPPreparadas = true;
    ui::FlexGrid& g = f.MSFlexGrid2;
    for (auto _ : state) {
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
      rt::StepRunner paso(QStringLiteral("TbarCargaCpte"), [](rt::RuntimeError&) { return 0; });
      c.paso = &paso;
      paso.ejecuta([&] { f.cargaPendientes().PasoArticulos(c); });
      if (g.TextMatrix(kLineas, Cant) != QLatin1String("4") || g.TextMatrix(kLineas, AuxNroLote).isEmpty())
        state.SkipWithError("las lineas no pasaron");
    }
  }
  ui::installDialogService(nullptr);
  data::Session::reset();
}
BENCHMARK(PedidoPreparado)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
