// The stock cost entry on SQLite with the schema of db/schema: the whole-grid entry of a delivery
// note of 1,000 article lines over 200 articles on 10 accounts, under 50 ms.
#include "BaseDemo.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/FlexGrid.h"
#include "stock/ActualizaStock.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

namespace col = common::ColArticulo;

QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

// Builds the database through a connection of its own, closes it, then points the session at the
// file. The flag goes up only at the end, so an exception on the way leaves it down.
void preparaSesion() {
  static bool listo = false;
  if (listo) return;
  const QString ruta = carpeta().filePath(QStringLiteral("costo.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(ruta);
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    c.Execute(QStringLiteral("BEGIN TRANSACTION"));
    // Articles 1000 to 1199 share ten accounts by the last digit of i: i = 37 gives article 1037
    // on account 1140107. Each account thus serves 20 articles.
    for (int i = 0; i < 200; ++i)
      c.Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, cuentacontableC) VALUES ('%1', 'A', "
                               "'114010%2')")
                    .arg(QString::number(1000 + i).rightJustified(25))
                    .arg(i % 10));
    // This row and the next three belong together: reason '   1' has account M1, type RM falls
    // under ST, and MotivoStockRemito names reason 1. The benchmark passes the same reason and
    // type.
    c.Execute(QStringLiteral("INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion, CUENTACONTABLE) VALUES ('   1', "
                             "'REMITOS', 'M1')"));
    c.Execute(QStringLiteral("INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('ST', 'Stock')"));
    c.Execute(QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('RM', 'ST')"));
    c.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'MotivoStockRemito', '1')"));
    c.Execute(QStringLiteral("COMMIT TRANSACTION"));
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& d = data::gDB();
  d.gCnn().Open(cadena);
  d.gServidor = QStringLiteral("SQLITE");
  d.gDbName = ruta;
  d.gConnString = cadena;
  d.gOpenFlag = true;
  data::Session::current().UnegocioSesion = QStringLiteral("   1");
  // The same year as the date of the delivery note below.
  data::Session::current().PeriodoActual = 2024;
  listo = true;
}

void BM_GeneraAsientoStock_1000Lineas200Articulos(benchmark::State& state) {
  preparaSesion();
  ui::FlexGrid g(1001, col::kColumnas);
  for (int r = 1; r <= 1000; ++r) {
    // Every article appears on five lines: 1001 on rows 1, 201, 401, 601 and 801. The remainder
    // keeps the codes within the 200 loaded.
    g.setTextMatrix(r, col::IdArticulo, QString::number(1000 + r % 200));
    g.setTextMatrix(r, col::Cant, QStringLiteral("3"));
    g.setTextMatrix(r, col::Costo, QStringLiteral("12.5"));
  }
  stock::PosteoStock p;
  p.AsientosXStock = true;
  int lineas = 0;
  for (auto _ : state) {
    // The reason already carries its SQL quotes inside the string. These variables are set again
    // in each pass, as is secuencia, so every entry starts from the same values.
    QString motivo = QStringLiteral("'   1'"), tc = QStringLiteral("RM"), suc = QStringLiteral("0001"),
            nro = QStringLiteral("00000001"), letra = QStringLiteral("R"), fecha = QStringLiteral("15/03/2024");
    bool debito = true;
    int16_t secuencia = 1;
    const QString sql = p.GeneraAsientoStock(g, motivo, tc, suc, nro, letra, fecha, debito, 1, 0, secuencia);
    lineas = static_cast<int>(sql.count(QStringLiteral("INSERT INTO MV_ASIENTOS")));
    benchmark::DoNotOptimize(sql);
  }
  // Ten article accounts and one balancing line make 11, so the check also proves that the 1,000
  // lines were merged by account.
  if (lineas != 11) state.SkipWithError("unexpected line count");
}
BENCHMARK(BM_GeneraAsientoStock_1000Lineas200Articulos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
