// A voucher of 300 article lines painted to a PDF through the shipped invoice layout.
#include "platform/report/Datos.h"
#include "platform/report/Layout.h"
#include "platform/report/Pintor.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

report::Datos filas(int lineas) {
  report::Datos d;
  d.columnas = {QStringLiteral("usuario"), QStringLiteral("tc"), QStringLiteral("idcomprobante"), QStringLiteral("tipo"),
                QStringLiteral("seccion"), QStringLiteral("encabezado"), QStringLiteral("formadepago"),
                QStringLiteral("importeenletras"), QStringLiteral("piedepagina")};
  for (int i = 1; i <= 17; ++i) d.columnas << QStringLiteral("columna%1").arg(i);
  for (int n = 0; n < lineas; ++n) {
    QVector<rt::Value> f{rt::Value("CAJA1|ANA"), rt::Value("FC  "), rt::Value("0001000001234"), rt::Value("IN"), rt::Value(""),
                         rt::Value("."), rt::Value("Contado"), rt::Value("mil Pesos"), rt::Value("")};
    for (int i = 1; i <= 17; ++i) f << rt::Value(QStringLiteral("L%1C%2").arg(n).arg(i));
    d.filas << f;
  }
  return d;
}

void BM_Factura300LineasAPdf(benchmark::State& state) {
  const report::Layout l = report::leeLayout(QStringLiteral(VENTAS_SOURCE_DIR "/reports/FC-A.rpt"));
  const report::Datos d = filas(300);
  report::Datos cabecera;
  cabecera.columnas = {QStringLiteral("fecha"), QStringLiteral("nombre"), QStringLiteral("cuenta"), QStringLiteral("importe")};
  cabecera.filas << QVector<rt::Value>{rt::Value("18/12/2026"), rt::Value("Cliente"), rt::Value("000123"), rt::Value("1000")};
  report::Impresion imp{l, d, {}, {}, {{QStringLiteral("v_mv_cpte"), cabecera}}};
  for (auto _ : state) {
    QBuffer salida;
    salida.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&salida);
    pdf.setResolution(300);
    benchmark::DoNotOptimize(report::pinta(imp, pdf));
  }
}
BENCHMARK(BM_Factura300LineasAPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
