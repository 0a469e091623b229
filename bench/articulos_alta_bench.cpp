// The registration window among 200,000 articles on the embedded engine, not shown: loading an
// existing article (AsignarDatos: fields, general-list price, rate, margin, picture search) with
// its labels (VerRelacion), goal under 3 ms; the barcode rule finding an article, goal under
// 5 ms; the save of a new article (code search, lookup rows, article and price rows), goal under
// 50 ms; and reading a 100 KB catalogue reply with the JSON reader, goal under 5 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "ArticulosBench.h"
#include "BenchMain.h"
#include "Sesion.h"
#include "articles/FrmArtAlta.h"
#include "common/JSON.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

namespace {

// The benchmarks choose article 123456 % kArticulos, which stays inside the table at any size:
// with 2,000 articles it is 1456.
const int kArticulos = benchmain::tamano(200000);

// Besides the articles it stores the rows behind their labels, since the load benchmark checks one
// of those labels by its text.
void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("alta"));
  const QString archivo = dir.filePath(QStringLiteral("alta.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  // Zero lifts the time limit of a statement, as the updates below touch every article.
  c.setCommandTimeout(0);
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  ok = ok && benchdemo::insertaArticulos(c, kArticulos);
  // Gives all articles the same category, type and supplier. The keys carry leading blanks and
  // have to match those of the lookup rows inserted next, character by character.
  ok = ok && c.tryExecuteBound(QStringLiteral("UPDATE V_MA_ARTICULOS SET idRubro = '   1', idTipo = '   2', "
                                              "CuentaProveedor = '2110100001'"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("UPDATE V_MA_PRECIOS SET PRECIO1 = PRECIO"), {});
  // 'ALMACEN' is the text that the load benchmark expects in its first label; change both
  // together.
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO V_TA_RUBROS (IdRubro, Descripcion) VALUES ('   1', 'ALMACEN')"), {});
  ok = ok && c.tryExecuteBound(
                 QStringLiteral("INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   2', 'MARCA')"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO V_TA_UNIDAD (IdUnidad, Descripcion) VALUES ('UN  ', 'UNIDAD')"), {});
  // The account that CuentaProveedor was set to above, so the supplier of an article resolves to a
  // row.
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, TIPOVISTA) VALUES "
                                              "('2110100001', 'P', 'PROVEEDOR', 'PR')"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES "
                                              "('DATOS', 'Velm_ListaPR', '1', 0), ('DATOS', 'RutaImagenes', 'Imagenes', 0)"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  // No ANALYZE: with statistics of barcode columns that are all null, SQLite reads the whole
  // table for a lookup by them (the article lookup asks five of them).
  if (!ok) {
    // Shows the engine's message first, because "ok" tells only that some statement failed.
    std::fprintf(stderr, "%s\n", qPrintable(c.errors().summary()));
    std::abort();
  }
  c.Close();
  benchmain::abreSesion(archivo);
}

// The article is selected once, before the loop, so the timing covers the filling of fields and
// labels and not the query for the article's own row.
void CargaDeUnArticuloExistente(benchmark::State& state) {
  articles::FrmArtAlta& f = articles::FrmArtAlta::Ventana();
  // arg() with a width of 25 pads the number on the left, the form in which the keys are stored.
  // The result goes into the window's own recordset, from which AsignarDatos takes the article.
  QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = '%1'").arg(123456 % kArticulos, 25);
  data::gDB().AbrirRecordset(sql, f.RsArticulo);
  if (f.RsArticulo.EOF()) std::abort();
  for (auto _ : state) {
    f.AsignarDatos();
    f.VerRelacion();
  }
  // Checks both halves of the work: a price in its field, and the category label resolved to its
  // name. Without this a load that found nothing would pass as a very quick one.
  if (f.Campo(QStringLiteral("Precio"))->text().isEmpty() || f.lblDesc(0)->text() != QStringLiteral("ALMACEN"))
    state.SkipWithError("no se cargo el articulo");
  state.counters["articulos"] = kArticulos;
  // Comes last, since the check above still reads the window through f.
  articles::FrmArtAlta::Descarga();
}
BENCHMARK(CargaDeUnArticuloExistente)->Unit(benchmark::kMicrosecond);

void ReglaDelCodigoDeBarras(benchmark::State& state) {
  articles::FrmArtAlta& f = articles::FrmArtAlta::Ventana();
  QLineEdit* barra = f.Campo(QStringLiteral("Codigo"));
  // Gives 7790000123456 at full size with a blank on either side, so the rule has to cope with
  // untrimmed text. The LL suffix matters: the number does not fit in 32 bits.
  const QString codigo = QStringLiteral(" %1 ").arg(7790000000000LL + 123456 % kArticulos);
  for (auto _ : state) {
    // Typed anew in every round, so the rule starts from the same text whatever the round before
    // left in the field.
    barra->setText(codigo);
    f.CampoValida(*barra);
  }
  // The flag says that the window has passed to editing an existing article, which is how a found
  // barcode shows.
  if (!f.estado().EsModificacion) state.SkipWithError("no se encontro el articulo");
  articles::FrmArtAlta::Descarga();
}
BENCHMARK(ReglaDelCodigoDeBarras)->Unit(benchmark::kMicrosecond);

// A round types the fields and saves, so the time includes setting five texts as well as the save
// itself.
void AltaDeUnArticuloNuevo(benchmark::State& state) {
  articles::FrmArtAlta& f = articles::FrmArtAlta::Ventana();
  int n = 0;
  for (auto _ : state) {
    // Six digits filled with zeros complete a code of 13: the first is 8800000000001.
    f.Campo(QStringLiteral("Codigo"))->setText(QStringLiteral("8800000%1").arg(++n, 6, 10, QLatin1Char('0')));
    f.Campo(QStringLiteral("Descripcion"))->setText(QStringLiteral("NUEVO %1").arg(n));
    f.Campo(QStringLiteral("Precio"))->setText(QStringLiteral("150"));
    f.Campo(QStringLiteral("Costo"))->setText(QStringLiteral("100"));
    // The category is typed by name and takes ten values, so from the eleventh save on the names
    // come round again.
    f.TxtDesc(0)->setText(QStringLiteral("RUBRO %1").arg(n % 10));
    f.AltaArticulos();
    if (f.estado().HayError) {
      state.SkipWithError("no se grabo el articulo");
      // SkipWithError does not leave a range loop by itself; without the break further saves would
      // follow the failed one.
      break;
    }
  }
  articles::FrmArtAlta::Descarga();
}
BENCHMARK(AltaDeUnArticuloNuevo)->Unit(benchmark::kMillisecond);

// The reply is built ahead of the loop, so the time is that of reading it.
void RespuestaJSONDe100KB(benchmark::State& state) {
  QString respuesta = QStringLiteral("{");
  for (int i = 0; respuesta.size() < 100 * 1024; ++i)
    respuesta += QStringLiteral("%3'clave%1': {'descripcion': 'ARTICULO %1', 'precio': %1.25, 'activo': true, "
                                "'codigos': [%1, %2, 'x\\u00e9']}\n")
                     .arg(i)
                     .arg(i + 1)
                     .arg(i == 0 ? QString() : QStringLiteral(","));
  respuesta += QLatin1Char('}');
  // The count is handed to DoNotOptimize so that the compiler cannot drop the parse as unused.
  for (auto _ : state) benchmark::DoNotOptimize(common::AnalizaJSON(respuesta).Count());
  if (!common::ObtieneErroresJSON().isEmpty()) state.SkipWithError("la respuesta no se leyo limpia");
  // Characters equal bytes here, as the text is plain ASCII: the accented letter is written as an
  // escape.
  state.counters["bytes"] = static_cast<double>(respuesta.size());
}
BENCHMARK(RespuestaJSONDe100KB)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The session is dropped while the application still exists; app is destroyed later, on return.
  data::Session::reset();
  return 0;
}
