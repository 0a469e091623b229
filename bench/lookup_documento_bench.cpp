// The customer found by document number among 100,000 customers (goal: under 2 ms): a number
// typed with its separators, one typed without them (found at the third form tried) and one
// nobody has (every form tried).
#include "BaseDemo.h"
#include "Escala.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/ExisteCliPro.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

// Made in preparaBase and deleted at the end of main, which takes the database file with it; the
// session is reset before that.
QTemporaryDir* carpeta = nullptr;
const int kClientes = benchmain::tamano(100000);

// The middle part alone keeps the numbers distinct: customer 73456 gets 20-10073456-6, the last
// digit being just i % 10.
QString documento(int i) { return QStringLiteral("20-%1-%2").arg(10000000 + i).arg(i % 10); }

void preparaBase() {
  carpeta = new QTemporaryDir;
  qputenv("VENTAS_HOME", carpeta->path().toUtf8());
  qputenv("VENTAS_TMP", carpeta->path().toUtf8());
  const QString archivo = QDir(carpeta->path()).filePath(QStringLiteral("documentos.db"));
  const QString texto = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(texto + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    // One transaction around all the blocks, so SQLite does not commit to disk for every insert.
    c.BeginTrans();
    for (int inicio = 0; inicio < kClientes; inicio += 1000) {
      QString filas;
      // Both %1 markers take the first arg: i = 5 gives C5, Cliente 5 and the document
      // 20-10000005-5.
      for (int i = inicio; i < inicio + 1000; ++i)
        filas += QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, TIPOVISTA, NUMERO_DOCUMENTO) VALUES ('C%1', 'Cliente %1', 'CL', '%2')\n")
                     .arg(i)
                     .arg(documento(i));
      c.Execute(filas);
    }
    c.CommitTrans();
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(texto);
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
}

void busca(benchmark::State& state, const QString& numero, bool hallado) {
  for (auto _ : state) {
    // A fresh copy each round, so a lookup that rewrote its argument could not change what the
    // next round searches for.
    QString n = numero;
    const QString codigo = lookup::ExisteNumeroDocumento(n, true);
    // True in both wrong cases: nothing found when a customer was expected, or a code returned for
    // the unknown number.
    if (codigo.isEmpty() == hallado) state.SkipWithError("resultado inesperado");
    benchmark::DoNotOptimize(codigo);
  }
  state.counters["clientes"] = kClientes;
}

// The remainder keeps the index among the loaded customers at any size: 73456 for 100,000 of them,
// 456 for 1,000.
void BM_DocumentoConSeparadores(benchmark::State& state) { busca(state, documento(73456 % kClientes), true); }
void BM_DocumentoSinSeparadores(benchmark::State& state) {
  busca(state, QString(documento(73456 % kClientes)).remove(QLatin1Char('-')), true);
}
// Every loaded number starts with 20, so one that starts with 27 cannot match in any form.
void BM_DocumentoInexistente(benchmark::State& state) { busca(state, QStringLiteral("27999999994"), false); }

BENCHMARK(BM_DocumentoConSeparadores)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DocumentoSinSeparadores)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DocumentoInexistente)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  data::Session::reset();
  delete carpeta;
  return 0;
}
