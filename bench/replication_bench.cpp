// Replication on SQLite files: one article replayed from the main database into five points of
// sale and the group company (goal: under 250 ms), and 100,000 key-catalogue lookups over names
// of every kind (goal: under 100 ms).
#include "BaseDemo.h"
#include "BenchMain.h"
#include "Sesion.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "replication/Catalogo.h"
#include "replication/GruposEmp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

QString base(const QString& nombre) { return carpeta().filePath(nombre + QStringLiteral(".db")); }

void crea(const QString& ruta) {
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(ruta));
  benchmain::aplicaEsquema(c);
  c.Close();
}

void preparaSesion() {
  static bool listo = false;
  if (listo) return;
  crea(base(QStringLiteral("principal")));
  // The targets are copies of an empty database.
  for (int i = 1; i <= 5; ++i) QFile::copy(base(QStringLiteral("principal")), base(QStringLiteral("pv%1").arg(i)));
  QFile::copy(base(QStringLiteral("principal")), base(QStringLiteral("grupo")));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(base(QStringLiteral("principal"))));
  c.Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PRECIO1, SUSPENDIDO) VALUES "
                           "('                       A1', 'D''Angelo 1,5 kg', 1234.56, 0)"));
  for (int i = 1; i <= 5; ++i)
    c.Execute(QStringLiteral("INSERT INTO V_TA_TPV (Codigo, Descripcion, Server, Dbname, Usuario, Password, INTERNET, BAJA) "
                             "VALUES ('%1', 'Sucursal %1', 'SQLITE', '%2', '', '', 0, 0)")
                  .arg(i)
                  .arg(base(QStringLiteral("pv%1").arg(i))));
  for (const auto& [clave, valor, aux] :
       {std::tuple{"GRP_Deshabilitado", "0", ""}, std::tuple{"GRP_Tablas", " ", "|V_MA_ARTICULOS|"},
        std::tuple{"GRP_Tipos", "111", ""}, std::tuple{"GRP_Server", "SQLITE", ""}})
    c.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, ValorAux) VALUES ('GRUPOS', '%1', '%2', '%3')")
                  .arg(QLatin1String(clave), QLatin1String(valor), QLatin1String(aux)));
  c.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('GRUPOS', 'GRP_Base', '%1')")
                .arg(base(QStringLiteral("grupo"))));
  c.Close();
  benchmain::abreSesion(base(QStringLiteral("principal")));
  listo = true;
}

using benchmain::SinDialogos;

void BM_UnArticuloACincoPuntosYElGrupo(benchmark::State& state) {
  preparaSesion();
  static SinDialogos sin;
  ui::installDialogService(&sin);
  int vez = 0;
  for (auto _ : state) {
    // Each round changes the description, so every target gets an update.
    data::gDB().gCnn().Execute(QStringLiteral("UPDATE V_MA_ARTICULOS SET DESCRIPCION = 'Descripcion %1'").arg(++vez));
    QString t = QStringLiteral("V_MA_ARTICULOS");
    replication::ActualizaGEmpresas(t, 2, QStringLiteral("'                       A1'"), QString(), QString(), QString(),
                                    QString(), QString(), QString());
  }
}

void BM_CienMilClaves(benchmark::State& state) {
  const QString nombres[] = {QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("@admin_MV_ASIENTOS"), QStringLiteral("v_ta_bancos"),
                             QStringLiteral("P_TA_TITULOs"),   QStringLiteral("TA_OTRA"),            QStringLiteral("MA_CUEX"),
                             QStringLiteral("MV_XYZ"),         QStringLiteral("NADA")};
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) benchmark::DoNotOptimize(replication::ObtieneCamposClave(nombres[i % 8]));
  }
}

}  // namespace

BENCHMARK(BM_UnArticuloACincoPuntosYElGrupo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CienMilClaves)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
