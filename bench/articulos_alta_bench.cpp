// The registration window loading an existing article (AsignarDatos: its fields, its general-list
// price, rate and margin, the picture search) and its description labels (VerRelacion) among
// 200,000 articles on the embedded engine. The window is not shown. Goal: under 3 ms.
#include "ArticulosBench.h"
#include "BenchMain.h"
#include "articles/FrmArtAlta.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kArticulos = 200000;

void preparaBase() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-alta-bench-XXXXXX"));
  qputenv("VENTAS_HOME", dir.path().toUtf8());
  qputenv("VENTAS_TMP", dir.path().toUtf8());
  const QString archivo = dir.filePath(QStringLiteral("alta.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  db::SchemaLoader::applySchema(c, db::SchemaLoader::sourceSchemaFolder());
  c.setCommandTimeout(0);
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  ok = ok && benchdemo::insertaArticulos(c, kArticulos);
  ok = ok && c.tryExecuteBound(QStringLiteral("UPDATE V_MA_ARTICULOS SET idRubro = '   1', idTipo = '   2', "
                                              "CuentaProveedor = '2110100001'"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("UPDATE V_MA_PRECIOS SET PRECIO1 = PRECIO"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO V_TA_RUBROS (IdRubro, Descripcion) VALUES ('   1', 'ALMACEN')"), {});
  ok = ok && c.tryExecuteBound(
                 QStringLiteral("INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   2', 'MARCA')"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO V_TA_UNIDAD (IdUnidad, Descripcion) VALUES ('UN  ', 'UNIDAD')"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, TIPOVISTA) VALUES "
                                              "('2110100001', 'P', 'PROVEEDOR', 'PR')"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES "
                                              "('DATOS', 'Velm_ListaPR', '1', 0), ('DATOS', 'RutaImagenes', 'Imagenes', 0)"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("ANALYZE"), {});
  if (!ok) {
    std::fprintf(stderr, "%s\n", qPrintable(c.errors().summary()));
    std::abort();
  }
  c.Close();
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.OpenServerADODB(false, 3, QString(), true, false);
  if (!base.gOpenFlag) std::abort();
}

void CargaDeUnArticuloExistente(benchmark::State& state) {
  articles::FrmArtAlta& f = articles::FrmArtAlta::Ventana();
  QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = '%1'").arg(123456, 25);
  data::gDB().AbrirRecordset(sql, f.RsArticulo);
  if (f.RsArticulo.EOF()) std::abort();
  for (auto _ : state) {
    f.AsignarDatos();
    f.VerRelacion();
  }
  if (f.Campo(QStringLiteral("Precio"))->text().isEmpty() || f.lblDesc(0)->text() != QStringLiteral("ALMACEN"))
    state.SkipWithError("no se cargo el articulo");
  state.counters["articulos"] = kArticulos;
  articles::FrmArtAlta::Descarga();
}
BENCHMARK(CargaDeUnArticuloExistente)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  data::Session::reset();
  return 0;
}
