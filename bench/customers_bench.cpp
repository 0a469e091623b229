// An occasional customer's F2 among 50,000 customers on SQLite with the schema of db/schema: the
// customer found by the document's second spelling, nothing written (goal: under 5 ms); and the
// next code below the heading among them, which a new account needs.
#include "BaseDemo.h"
#include "Escala.h"
#include "BenchMain.h"
#include "customers/AgregarCliente.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times a customer search by document number and the working out of the next free code, both on
// one database filled at first use. Customer i gets a code and a document derived from i, so each
// benchmark can compute the answer it expects. Both share the same rows, so the expected next code
// holds only while the search adds no account.
const int kClientes = benchmain::tamano(50000);

QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

void preparaSesion() {
  // Lets repeated calls and the second benchmark reuse the filled database.
  static bool listo = false;
  if (listo) return;
  const QString ruta = carpeta().filePath(QStringLiteral("clientes.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(ruta);
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    c.Execute(QStringLiteral("BEGIN TRANSACTION"));
    // Customer 41234 becomes C000041234 with document 20-00041234-4. Only one arg call may be made
    // on this text: it fills %1, the lowest marker, while another could take the %08 or %09 of the
    // printf formats for a marker.
    c.tryExecuteBound(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                             "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, NUMERO_DOCUMENTO) SELECT "
                             "printf('C%09d', i), 'CLIENTE ' || i, 'CL', printf('20-%08d-%d', i, i % 10) FROM n")
                  .arg(kClientes), {});
    // Six lengths of 2 add up to 12, the length of the new code expected below: C and 11 digits.
    for (const char* clave : {"Digitos_Capitulo", "Digitos_SubCapitulo", "Digitos_Rubro", "Digitos_SubRubro",
                              "Digitos_Cuenta", "Digitos_SubCuenta"})
      c.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('CONTABLE', '%1', '2')")
                    .arg(QLatin1String(clave)));
    c.Execute(QStringLiteral("COMMIT TRANSACTION"));
    c.Close();
  }
  data::Session::reset();
  data::Session::current().TextoClientes = QStringLiteral("C");
  data::DB_Dll& d = data::gDB();
  d.gCnn().Open(cadena);
  d.gServidor = QStringLiteral("SQLITE");
  d.gDbName = ruta;
  d.gConnString = cadena;
  d.gOpenFlag = true;
  listo = true;
}

void BM_AgregarClienteHallaPorDocumento(benchmark::State& state) {
  preparaSesion();
  customers::DatosCliente datos;
  datos.CONTACTO = QStringLiteral("Nuevo");
  // The remainder brings the number down to the rows present when the size is reduced: with 500
  // customers it is 234.
  const int buscado = 41234 % kClientes;
  // For 41234 this gives 20000412344, the stored digits without their separators, so a plain
  // comparison with the stored text would not match.
  datos.NUMERO_DOCUMENTO = QStringLiteral("20%1%2").arg(buscado, 8, 10, QLatin1Char('0')).arg(buscado % 10);  // typed without dashes
  QString codigo;
  for (auto _ : state) {
    // Emptied on every pass, so a code left by the previous one cannot pass for a find.
    codigo.clear();
    customers::AgregarCliente(datos, false, codigo);
    benchmark::DoNotOptimize(codigo);
  }
  // The width of 9 repeats the format used when the customers were inserted; the two must change
  // together.
  if (codigo != QStringLiteral("C%1").arg(buscado, 9, 10, QLatin1Char('0'))) state.SkipWithError("the customer was not found");
}

void BM_UltimoClienteProveedor(benchmark::State& state) {
  preparaSesion();
  QString codigo;
  for (auto _ : state) {
    codigo = customers::UltimoClienteProveedor(QStringLiteral("C"));
    benchmark::DoNotOptimize(codigo);
  }
  // With 50,000 customers the answer is C00000050001: the number follows the highest one stored,
  // but is padded to 11 digits where the seeded codes have 9.
  if (codigo != QStringLiteral("C%1").arg(kClientes + 1, 11, 10, QLatin1Char('0'))) state.SkipWithError("unexpected code");
}

}  // namespace

BENCHMARK(BM_AgregarClienteHallaPorDocumento)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UltimoClienteProveedor)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
