// A replenishment order of kLineas article lines sent from the main database into the remote
// database of its distribution centre, SQLite files all: the account refresh at the central
// server, the remote connection, the units, the header and the lines in one transaction (goal:
// under 300 ms for 200 lines).
#include "BaseDemo.h"
#include "BenchMain.h"
#include "Sesion.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/ui/DialogService.h"
#include "replication/Nube.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kLineas = 200;

// Created at the first call and kept until the program exits, when the directory and the databases
// in it are removed. Qt replaces the XXXXXX with random characters, so two runs do not share
// files.
QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

QString base(const QString& nombre) { return carpeta().filePath(nombre + QStringLiteral(".db")); }

// Names an existing file; a caller that wants a new one appends Create=Yes, as is done for the
// main database only.
QString abre(const QString& ruta) { return QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(ruta); }

void preparaSesion() {
  // The library may call the benchmark function several times while it looks for an iteration
  // count. The flag keeps the later calls from inserting the same rows again, and it is set only
  // after the whole setup has run.
  static bool listo = false;
  if (listo) return;
  {
    // The inner block ends this connection before the file is copied, so the copies are taken from
    // a database nobody here is writing.
    db::Connection c;
    c.Open(abre(base(QStringLiteral("principal"))) + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
  }
  // The central server and the remote database are copies of an empty database.
  QFile::copy(base(QStringLiteral("principal")), base(QStringLiteral("central")));
  // Copied before any row is inserted: both copies carry the schema, and the rows added below to
  // the main database reach the remote one only through the timed send.
  QFile::copy(base(QStringLiteral("principal")), base(QStringLiteral("remota")));
  {
    db::Connection c;
    c.Open(abre(base(QStringLiteral("central"))));
    // The chain the send follows starts here: account K1 belongs to client C001, the branch row
    // below has the same client, and its baseServidor holds the path of remota.db.
    c.Execute(QStringLiteral("INSERT INTO CUENTAS_NUBE (Cuenta, FtpServer, FtpUser, FtpPass, IdCliente) VALUES "
                             "('K1', 'ftp.central', 'usuario1', 'clave', 'C001')"));
    c.Execute(QStringLiteral("INSERT INTO V_TA_TPV (Codigo, Descripcion, idcliente, CodCliente, baseServidor, serverRemoto) "
                             "VALUES (' 12', 'Sucursal Norte', 'C001', 'CL01', '%1', 'SQLITE')")
                  .arg(base(QStringLiteral("remota"))));
  }
  db::Connection c;
  c.Open(abre(base(QStringLiteral("principal"))));
  // Each pair is the Clave and the Valor of one DATOS row. grdbname points at the central copy,
  // while CUENTA_NUBE names the account inserted there and TPV_CODIGO the branch, stored there
  // with a leading blank.
  const QString ajustes[][2] = {{QStringLiteral("grServer"), QStringLiteral("SQLITE")},
                                {QStringLiteral("grdbname"), base(QStringLiteral("central"))},
                                {QStringLiteral("gruser"), QStringLiteral("central")},
                                {QStringLiteral("grpass"), QStringLiteral("clave")},
                                {QStringLiteral("CUENTA_NUBE"), QStringLiteral("K1")},
                                {QStringLiteral("TPV_CODIGO"), QStringLiteral("12")}};
  for (const auto& a : ajustes)
    c.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', '%1', '%2', 0)")
                  .arg(a[0], a[1]));
  // Unit codes are padded to four characters, the same text the lines below use, so the two match
  // exactly.
  c.Execute(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('KG  ', 'Kilogramo')"));
  c.Execute(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('UN  ', 'Unidad')"));
  // The doubled quote is SQL escaping; the stored name is D'Angelo, which makes the send cope with
  // a quote in its data.
  c.Execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Importe, Fecha) VALUES "
                           "('NP', '001200000007X', 0, 'C0001', 'D''Angelo', 1500.5, '2026-12-18T10:30:00')"));
  c.BeginTrans();
  // Units alternate and quantities rise: i = 0 gives A0 in UN with 1, i = 199 gives A199 in KG
  // with 200.
  for (int i = 0; i < kLineas; ++i)
    c.Execute(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, IDUNIDAD, CANTIDAD) VALUES "
                             "('NP', '001200000007X', 'A%1', '%2', %3)")
                  .arg(i)
                  .arg(i % 2 ? QStringLiteral("KG  ") : QStringLiteral("UN  "))
                  .arg(i + 1));
  c.CommitTrans();
  c.Close();
  benchmain::abreSesion(base(QStringLiteral("principal")));
  listo = true;
}

using benchmain::SinDialogos;

void BM_PedidoDeDoscientasLineas(benchmark::State& state) {
  preparaSesion();
  // Static because the installed service is a pointer that is not withdrawn here, so the object
  // has to outlive this function.
  static SinDialogos sin;
  ui::installDialogService(&sin);
  db::Connection remota;
  remota.Open(abre(base(QStringLiteral("remota"))));
  for (auto _ : state) {
    state.PauseTiming();
    // The remote database without the order, so that every round writes it whole.
    remota.Execute(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
    remota.Execute(QStringLiteral("DELETE FROM V_MV_CPTE"));
    // The units go too, so each round has to write them again and does the same work as the first.
    remota.Execute(QStringLiteral("DELETE FROM V_TA_Unidad"));
    state.ResumeTiming();
    bool error = false;
    // A failed send ends the program at once, so its time is never reported as a result.
    if (!replication::EnviaPedidoServidorCentral(QStringLiteral("NP"), QStringLiteral("001200000007X"), error)) std::abort();
  }
  // Every round starts from an empty table, so exactly the 200 lines of the last one must remain;
  // fewer means an incomplete send, 400 would mean that lines were written twice.
  if (remota.Execute(QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTEINSUMOS"))->value(0).intValue() != kLineas) std::abort();
  state.counters["lineas"] = kLineas;
}

}  // namespace

BENCHMARK(BM_PedidoDeDoscientasLineas)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
