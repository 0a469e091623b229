// An article entered on a line (AsignaRSArtic) with the customer's last ten sales read from
// 1,000,000 stored article lines on the embedded engine: 100,000 invoices of 1,000 customers,
// ten lines each over 1,000 articles (the customer holds the article on 100 of them). The form is not shown. Goal: under 2 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "Sesion.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/rules/Reglas.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

namespace {

// Counts lines, not invoices: the fill makes one header for every ten of them.
const int kLineas = benchmain::tamano(1000000);

// The customer, article and date used by the benchmark below depend on the formulas of this fill,
// so a change here has to be checked against them.
void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("articulo"));
  const QString archivo = dir.filePath(QStringLiteral("articulo.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  c.setCommandTimeout(0);  // a million lines take longer than a query may, on a busy machine
  // Takes a row count and yields the numbers 0 to n - 1. arg() works on this prefix before the
  // INSERT is appended, so '%08d' or '%25d' in that text is not taken for a marker.
  const auto serie = [](int n) {
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n - 1);
  };
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  // Invoice i goes to customer i % 1000 on day i / 100. At full size customer C0007 has invoices
  // 7, 1007 and so on to 99007, ten days apart, the last in September 2022 and so before the date
  // typed on the form.
  ok = ok && c.tryExecuteBound(serie(kLineas / 10) + QStringLiteral(
                                   "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha) "
                                   "SELECT 'FC', printf('0001%08dB', i), 0, printf('C%04d', i % 1000), 'CLIENTE', "
                                   "date('2020-01-01', '+' || (i / 100) || ' days') FROM n"),
                               {});
  // Line i belongs to invoice i / 10. The step of 101 keeps the ten articles of an invoice
  // different: invoice 1007 holds 7, 108, 209 and on to 916. Customer C0007 therefore has article
  // 7 on the first line of each invoice, and on no other.
  ok = ok && c.tryExecuteBound(serie(kLineas) + QStringLiteral(
                                   "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IDUNIDAD, CANTIDAD, "
                                   "IMPORTE_S_IVA, AlicIVA) SELECT 'FC', printf('0001%08dB', i / 10), 0, printf('%25d', (i / 10 + (i % 10) * 101) % 1000), "
                                   "'UN  ', 1 + i % 5, 100 + i % 97, 21 FROM n"),
                               {});
  // The only article row of the base. The benchmark relies on that when it selects from the table
  // without a condition.
  ok = ok && c.tryExecuteBound(QStringLiteral(
                                   "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable, COSTO, Moneda, "
                                   "Exento, TasaIVA, UsaSerie, IdFamilia) VALUES (printf('%25d', 7), 'ARTICULO 7', 'UN  ', 0, 0, 2.5, "
                                   "'1', 0, 21, 1, 'F1')"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES "
                                              "('DATOS', 'CONDIVAEMPRESA', '1', 0), ('DATOS', 'PIVA', '21', 0)"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("ANALYZE"), {});
  // Prints what the engine reported before ending, since the chained calls keep only a yes or no.
  if (!ok) {
    std::fprintf(stderr, "%s\n", qPrintable(c.errors().summary()));
    std::abort();
  }
  // The filling connection is closed before the session opens the same file.
  c.Close();
  benchmain::abreSesion(archivo);
}

// Everything the rule reads from the form is set once, ahead of the loop, so the time is that of
// the rule alone.
void ArticuloConUltimasDiezVentas(benchmark::State& state) {
  voucher::FrmMvVentas form;
  form.estado.CondicionIVAEmpresa = QStringLiteral("1");
  form.estado.PIVA = 21;
  form.estado.MonedaCpte = QStringLiteral("1");
  form.CmbTC->addItem(QStringLiteral("Factura    FC"));
  form.ChkUltimosDiez->setCheckState(Qt::Checked);
  form.CampoCabecera(QStringLiteral("CONDICIONIVA"))->setText(QStringLiteral("1"));
  // The customer whose invoices carry article 7; another one would need another article in the
  // grid and in the master.
  form.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral("C0007"));
  form.CampoCabecera(QStringLiteral("Fecha"))->setText(QStringLiteral("15/03/2024"));
  ui::FlexGrid& g = form.MSFlexGrid2;
  g.setFixedCols(0);
  // The size is set before the current row: row 0 is the heading, and row 1, the line being
  // entered, has to exist before it can be chosen.
  g.setCols(117);
  g.setRows(2);
  g.setRow(1);
  // Pads the 7 with blanks on the left to 25 characters, which equals the key that printf('%25d',
  // 7) stored.
  g.setTextMatrix(1, 0, QStringLiteral("%1").arg(7, 25));
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS");
  data::gDB().AbrirRecordset(sql, rs);
  // Without the article row the loop would time a rule with nothing to assign.
  if (rs.EOF()) std::abort();
  // The article's recordset is opened once and handed over on the same row every time, so finding
  // the article is not measured while reading its past sales is.
  for (auto _ : state) form.reglas().AsignaRSArtic(rs, QStringLiteral("1"));
  // Looked at after the loop, so the check costs no measured time. State 0 is a closed recordset;
  // closed or without rows, the sales were not read and the time is void.
  if (form.LrcsUltimosPrecios.State() == 0 || form.LrcsUltimosPrecios.EOF())
    state.SkipWithError("no se leyeron las ultimas ventas");
  state.counters["lineas"] = kLineas;
}
BENCHMARK(ArticuloConUltimasDiezVentas)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Comes after the application and before the benchmarks, which find the session already open.
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
