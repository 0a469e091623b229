// The voucher's side windows on SQLite with the schema of db/schema: the balance detail's unpaid
// list over 5,000 rows of one account, a tenth of them instalments of an earlier voucher (goal:
// under 200 ms), and the articles sold together with one article among 500,000 ticket lines, the
// article on 5,000 of the 100,000 tickets (goal: under 300 ms).
#include "BaseDemo.h"
#include "Escala.h"
#include "BenchMain.h"
#include "articles/FrmArtRelacionadosVenta.h"
#include "customers/FrmDetalleSaldoAnterior.h"
#include "customers/Reimpresion.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

void preparaSesion() {
  static bool listo = false;
  if (listo) return;
  const QString ruta = carpeta().filePath(QStringLiteral("laterales.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(ruta);
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    c.Execute(QStringLiteral("BEGIN TRANSACTION"));
    // 4,500 vouchers, the last 500 with a second instalment.
    c.tryExecuteBound(QStringLiteral(
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                          "INSERT INTO VE_CPTES_IMPAGOS (Cuenta, TC, SUCURSAL, NUMERO, LETRA, Importe, PAGO, FECHA, "
                          "Vencimiento, MONEDA) SELECT 'C1', 'FC', '0001', printf('%08d', CASE WHEN i > 4500 THEN i - 500 ELSE i END), "
                          "'A', 100 + i, 10, '2026-01-01', '2026-02-01', CASE WHEN i % 50 = 0 THEN '2' ELSE '1' END FROM n"),
                      {});
    // 100,000 tickets of five lines from 200 articles; article 1 on one ticket in twenty.
    const int tickets = benchmain::tamano(100000);
    c.tryExecuteBound(QStringLiteral(
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") + QString::number(tickets) + QStringLiteral(") "
                          "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, Fecha) SELECT 'TK', printf('0001%08dB', i), "
                          "'C1', '2026-01-01' FROM n"),
                      {});
    c.tryExecuteBound(QStringLiteral(
                          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ") + QString::number(tickets * 5 - 1) + QStringLiteral(") "
                          "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDAD) SELECT 'TK', "
                          "printf('0001%08dB', i / 5 + 1), printf('%25d', CASE WHEN i % 100 = 0 THEN 1 ELSE 2 + (i * 7) % 200 END), 1 FROM n"),
                      {});
    c.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'CantidadDecimales', '2')"));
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
  listo = true;
}

struct SinImpresion : customers::Reimpresion {
  void GeneraAuxiliarRecibo_PagoCobranza(const QString&, const QString&, const QString&, const QString&, const QString&,
                                         QStringList&, long, long) override {}
  void GeneraAuxiliarComprobante(const QString&, const QString&, const QString&, const QString&, const QString&,
                                 int) override {}
  void ImprimirComprobante(const QString&, const QString&, const QString&, const QStringList&, int) override {}
};

void BM_CargaLvwPendientes(benchmark::State& state) {
  preparaSesion();
  SinImpresion sin;
  customers::FrmDetalleSaldoAnterior d(sin);
  for (auto _ : state) d.CargaLvwPendientes(QStringLiteral("C1"));
  if (d.LvwPendientes->topLevelItemCount() != 4500) state.SkipWithError("the instalments were not merged");
}

void BM_ArticulosRelacionados(benchmark::State& state) {
  preparaSesion();
  articles::FrmArtRelacionadosVenta w;
  for (auto _ : state) {
    w.InicializaGrid();
    w.MostrarRelacionadosArt(QStringLiteral("1"));
  }
  if (w.MSFlexGrid1.Rows() < 3) state.SkipWithError("no companions listed");
}

}  // namespace

BENCHMARK(BM_CargaLvwPendientes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArticulosRelacionados)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
