// The print rows of a 300-line voucher on SQLite: 150 task lines (one in five with a rich-text
// description, so a companion row) and 150 other concepts, with header, footer, payment terms and
// the amount in words on every row. Goal: under 150 ms. And the article rows of a 1,000-line
// voucher whose lines carry lots (one lot in ten with its import dispatch). Goal: under 300 ms.
#include "BaseDemo.h"
#include "Escala.h"
#include "Sesion.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "printing/GeneraAuxiliarComprobantes.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kLineas = 150;  // of each kind
const int kArticulos = benchmain::tamano(1000);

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
  static const QDir dir(benchmain::carpetaPropia("printing"));
  const QString archivo = dir.filePath(QStringLiteral("impresion.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  const QString id = QStringLiteral("'000100000001B'");
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Importe, Moneda, UNEGOCIO) "
                                              "VALUES ('FC', %1, 0, 123456.78, '1', '   1')").arg(id), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion) "
                                              "VALUES ('FC', %1, 0, 'EN', 'Entrega en O''Higgins'), ('FC', %1, 0, 'PP', 'Gracias')").arg(id), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                              "INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, "
                                              "DescripcionAdicional, Horas, ValorHora, ValorHora_S_IVA, Total) SELECT 'FC', %2, 0, "
                                              "printf('%4d', i), 'TAREA ' || i, CASE WHEN i % 5 = 0 THEN '{\\rtf1\\ansi Cami\\f3n ' || i || '}' "
                                              "ELSE 'texto' END, 90, 100 + i, 80 + i, 150 + i FROM n").arg(kLineas).arg(id), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                              "INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, "
                                              "Importe, Importe_S_IVA) SELECT 'FC', %2, 0, 'OC', 'CONCEPTO ' || i, 121 + i, 100 + i FROM n")
                                   .arg(kLineas).arg(id), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio, ValorAux) VALUES "
                                              "('DATOS', 'FormaDePago_UN_1', 'SI', 0, 'Contado')"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Importe, Moneda) "
                                              "VALUES ('FC', '000100000002B', 0, 242000, '1')"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                              "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, "
                                              "IDUNIDAD, CANTIDAD, Importe, Importe_S_IVA, AlicIVA, Total, Nro_Lote, Nro_Serie) SELECT 'FC', "
                                              "'000100000002B', 0, printf('%25d', i % 200), 'ARTICULO ' || i, 'UN  ', 2, 100, 100, 21, 200, "
                                              "'L' || i || '|M' || i || '|', '2|0|' FROM n").arg(kArticulos), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                              "INSERT INTO STK_DESPACHOS (NroLote, ControladoPor, Descripcion) SELECT 'L' || (i * 10), "
                                              "'Aduana', 'Despacho ' || i FROM n").arg(kArticulos / 10), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  if (!ok) std::abort();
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

void FilasDeUnComprobanteDe300Lineas(benchmark::State& state) {
  for (auto _ : state) {
    QString tc = QStringLiteral("FC");
    const bool ok = printing::GeneraAuxiliarComprobantes(tc, QStringLiteral("0001"), QStringLiteral("00000001"), QStringLiteral("B"),
                                                         QStringLiteral("0"), 3, QString(), QString(), QString(), QString(),
                                                         QString(), QString(), QString());
    if (!ok) state.SkipWithError("el comprobante no se preparo entero");
  }
}
BENCHMARK(FilasDeUnComprobanteDe300Lineas)->Unit(benchmark::kMillisecond);

void FilasArticulosDe1000LineasConLotes(benchmark::State& state) {
  for (auto _ : state) {
    QString tc = QStringLiteral("FC");
    const bool ok = printing::GeneraAuxiliarComprobantes(tc, QStringLiteral("0001"), QStringLiteral("00000002"), QStringLiteral("B"),
                                                         QStringLiteral("0"), 3, QString(), QString(), QString(), QString(),
                                                         QString(), QString(), QString());
    if (!ok) state.SkipWithError("el comprobante no se preparo entero");
  }
}
BENCHMARK(FilasArticulosDe1000LineasConLotes)->Unit(benchmark::kMillisecond);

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
