// The print rows of a payment order on SQLite settling 500 vouchers (each with its header and
// balance row) with 50 entry lines (cash, cheques and the supplier's line), 3 copies on the page.
// Goal: under 250 ms.
#include "BaseDemo.h"
#include "Sesion.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "printing/IMP_Recibos.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kVouchers = 500;
constexpr int kLineas = 50;

class SinDialogos : public ui::DialogService {
 public:
  int msgBox(const QString& prompt, int, const QString&) override {
    std::fprintf(stderr, "dialogo: %s\n", prompt.toLocal8Bit().constData());
    std::abort();
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest&) override { std::abort(); }
  QString openFile(const ui::FileDialogRequest&) override { std::abort(); }
  int showModal(QDialog&) override { std::abort(); }
};
SinDialogos gDialogos;

void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("recibos"));
  const QString archivo = dir.filePath(QStringLiteral("recibos.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  const QStringList filas = {
      QStringLiteral("BEGIN"),
      QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('1110100001', 'Caja', '', "
                     "'EF'), ('1110100002', 'Valores a depositar', '', 'CH'), ('P0001', 'Proveedor', 'PR', NULL)"),
      QStringLiteral("INSERT INTO V_TA_BANCOS (IDBANCO, DESCRIPCION) VALUES ('11', 'Banco Demo')"),
      QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, Sistema) VALUES ('FCC', 'COMPRAS')"),
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA, IMPORTE) SELECT 'FCC', "
                     "'0002' || printf('%08d', i) || 'A', '0002', printf('%08d', i), 'A', '2026-11-01T00:00:00', 100 + i FROM n")
          .arg(kVouchers),
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "INSERT INTO VE_SALDOAPLICACION (CUENTA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, SALDO) "
                     "SELECT 'P0001', 'FCC', '0002', printf('%08d', i), 'A', i FROM n")
          .arg(kVouchers),
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, TCO_ORIGEN, SUCURSAL_ORIGEN, "
                     "NUMERO_ORIGEN, LETRA_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE, TC_PRINT, IDCOMPROBANTE_PRINT) SELECT 'P0001', "
                     "'PG', '0001', '00000001', 'X', '000100000001X', 'FCC', '0002', printf('%08d', i), 'A', "
                     "'0002' || printf('%08d', i) || 'A', 100 + i, 'PG', '000100000001X' FROM n")
          .arg(kVouchers),
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, DETALLE, "
                     "NroComprobanteBancario, IdBanco) SELECT i, 'PG', '0001', '00000001', 'X', CASE WHEN i = 1 THEN 'P0001' "
                     "WHEN i % 2 = 0 THEN '1110100001' ELSE '1110100002' END, CASE WHEN i = 1 THEN 'D' ELSE 'H' END, 1000 + i, "
                     "'Pago a proveedor', printf('%08d', i), '11' FROM n")
          .arg(kLineas),
      QStringLiteral("COMMIT"),
  };
  for (const QString& f : filas)
    if (!c.tryExecuteBound(f, {})) std::abort();
  c.Close();
  data::Session::reset();
  data::Session::current().ClaveEstacion = QStringLiteral("PC1|ANA");
  data::DB_Dll& base = data::gDB();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.OpenServerADODB(false, 3, QString(), true, false);
  if (!base.gOpenFlag) std::abort();
  common::formatoSettings().Cfg = [](const QString& clave) { return data::Cfg(clave); };
  common::formatoSettings().CantidadDecimales = QStringLiteral("2");
}

void OrdenDePagoDe500Comprobantes(benchmark::State& state) {
  for (auto _ : state) {
    QString tc = QStringLiteral("PG"), suc = QStringLiteral("0001"), num = QStringLiteral("00000001"), let = QStringLiteral("X");
    QString cuenta;
    QStringList formulas{QString()};
    printing::GeneraAuxiliarRecibo_PagoCobranza(tc, suc, num, let, cuenta, formulas, 3, 10);
    if (formulas.size() != 13) state.SkipWithError("la orden de pago no se preparo entera");
  }
}
BENCHMARK(OrdenDePagoDe500Comprobantes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ui::installDialogService(&gDialogos);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
