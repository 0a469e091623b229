// The customer's earlier discount on an article (validaDescuentoArticulo) read from 1,000,000
// stored article lines on the embedded engine: 100,000 vouchers of 1,000 customers, ten lines
// each over 1,000 articles, a line in five discounted. The form is not shown. Goal: under 2 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "Sesion.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/rules/Reglas.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

namespace {

// Times the search for the discount a customer was given earlier on an article. preparaBase fills
// the voucher and line tables with generated rows, closes its connection and reopens the file
// through the session, all before the benchmarks run. The timed function only creates a form, sets
// the customer and repeats the query. Customer, article and discount all derive from the row
// number, so the pair asked for is known to have a discount.
const int kLineas = benchmain::tamano(1000000);

void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("descuentos"));
  const QString archivo = dir.filePath(QStringLiteral("descuentos.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  c.setCommandTimeout(0);  // a million rows with their indexes take longer than a query may
  // Gives the numbers 0 to n - 1 as a table named n, to be put in front of an INSERT.
  const auto serie = [](int n) {
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n - 1);
  };
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  // Voucher i belongs to customer i % 1000, so C0007 owns vouchers 7, 1007, 2007 and so on. The
  // date moves one day every hundred vouchers.
  ok = ok && c.tryExecuteBound(serie(kLineas / 10) + QStringLiteral(
                                   "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha) "
                                   "SELECT 'FC', printf('0001%08dB', i), 0, printf('C%04d', i % 1000), 'CLIENTE', "
                                   "date('2020-01-01', '+' || (i / 100) || ' days') FROM n"),
                               {});
  // Line i goes to voucher i / 10. The step of 101 gives a voucher ten different articles: voucher
  // 7 has 7, 108, 209 and so on up to 916.
  ok = ok && c.tryExecuteBound(serie(kLineas) + QStringLiteral(
                                   "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IDUNIDAD, CANTIDAD, "
                                   "IMPORTE_S_IVA, AlicIVA) SELECT 'FC', printf('0001%08dB', i / 10), 0, "
                                   "printf('%25d', (i / 10 + (i % 10) * 101) % 1000), 'UN  ', 1, 100, 21 FROM n"),
                               {});
  // A line in five discounted, 1 % to 15 %.
  ok = ok && c.tryExecuteBound(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET PorcDto = CASE WHEN (ID - 1) % 5 = 0 THEN 1 + ID % 15 ELSE 0 END"), {});
  // Printed before anything else runs on the connection, so the summary is that of the failed
  // step.
  if (!ok) std::fprintf(stderr, "%s\n", c.errors().summary().toUtf8().constData());
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("ANALYZE"), {});
  if (!ok) std::abort();
  c.Close();
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  // Opens through the session's own routine, using the server and name just set; the flag tested
  // next tells whether it worked.
  base.OpenServerADODB(false, 3, QString(), true, false);
  if (!base.gOpenFlag) {
    std::fprintf(stderr, "no se abrio la base\n");
    std::abort();
  }
}

void DescuentoAnteriorEntreUnMillonDeLineas(benchmark::State& state) {
  voucher::FrmMvVentas form;
  form.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0007"));
  double dto = 0;
  for (auto _ : state) {
    // The article is passed as a bare "7", while the table holds it right-aligned in 25
    // characters.
    dto = form.reglas().validaDescuentoArticulo(QStringLiteral("7"));
    benchmark::DoNotOptimize(dto);
  }
  // Zero means that no discount was found. The first match is in voucher 7, so a reduced kLineas
  // has to be at least 80.
  if (dto == 0) state.SkipWithError("no se hallo el descuento");
  state.counters["lineas"] = kLineas;
}
BENCHMARK(DescuentoAnteriorEntreUnMillonDeLineas)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
