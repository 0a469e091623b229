// A run of 100 renumbered vouchers on SQLite with the schema of db/schema: each invoice with ten
// article lines and a four-sequence entry moved to another point of sale; under 2 s the run.
#include "BaseDemo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "renumbering/Renumeracion.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

constexpr int kComprobantes = 100;

QTemporaryDir& carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-bench-XXXXXX"));
  return dir;
}

void ejecuta(db::Connection& c, const QString& sql, const QList<rt::Value>& p = {}) {
  if (!c.tryExecuteBound(sql, p)) throw std::runtime_error(c.errors().summary().toStdString());
}

// The vouchers from point of sale `suc`, numbers 1 to 100.
void llena(db::Connection& c, const QString& suc) {
  c.Execute(QStringLiteral("BEGIN TRANSACTION"));
  for (int v = 1; v <= kComprobantes; ++v) {
    const QString nro = QString::number(v).rightJustified(8, QLatin1Char('0'));
    const QString id = suc + nro + QStringLiteral("A");
    ejecuta(c, QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, SUCURSAL, NUMERO, LETRA, FECHA) VALUES ('FC', ?, ?, ?, 'A', "
                              "'2024-03-15 00:00:00')"),
            {rt::Value(id), rt::Value(suc), rt::Value(nro)});
    for (int a = 0; a < 10; ++a)
      ejecuta(c, QStringLiteral("INSERT INTO V_mv_CpteInsumos (TC, IDCOMPROBANTE, IDARTICULO) VALUES ('FC', ?, ?)"),
              {rt::Value(id), rt::Value(QStringLiteral("ART%1").arg(a))});
    for (int s = 1; s <= 4; ++s)
      ejecuta(c, QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, [DEBE-HABER], Importe, FECHA, "
                                "MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, PERIODO) VALUES ('FC', ?, ?, 'A', ?, 'C', 'D', 10, "
                                "'2024-03-15 00:00:00', 3, ?, 'V1', 2024)"),
              {rt::Value(suc), rt::Value(nro), rt::Value(int32_t(s)), rt::Value(int32_t(v))});
  }
  c.Execute(QStringLiteral("COMMIT TRANSACTION"));
}

void preparaSesion() {
  static bool listo = false;
  if (listo) return;
  const QString ruta = carpeta().filePath(QStringLiteral("renumera.db"));
  const QString cadena = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;").arg(ruta);
  {
    db::Connection c;
    c.Open(cadena + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    c.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'EQU_FC', 'FC')\r\n"
                             "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('V1', 'VENTAS')\r\n"
                             "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'V1')\r\n"
                             "INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA]) VALUES (2024, '2024-01-01', "
                             "'2024-12-31')"));
    llena(c, QStringLiteral("0001"));
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& d = data::gDB();
  d.gCnn().Open(cadena);
  d.gServidor = QStringLiteral("SQLITE");
  d.gDbName = ruta;
  d.gConnString = cadena;
  d.gOpenFlag = true;
  d.gEsAdmin = true;
  listo = true;
}

// Each iteration moves the 100 vouchers to the other point of sale (0001 and 1001 by turns).
void BM_TandaDeRenumeracion(benchmark::State& state) {
  preparaSesion();
  bool ida = true;
  renumbering::Renumeracion r;
  r.Cajas.NROHASTA = QString::number(kComprobantes);
  for (auto _ : state) {
    const QString desde = ida ? QStringLiteral("0001") : QStringLiteral("1001");
    const QString hacia = ida ? QStringLiteral("1001") : QStringLiteral("0001");
    for (int v = 1; v <= kComprobantes; ++v) {
      const QString nro = QString::number(v).rightJustified(8, QLatin1Char('0'));
      QString sql;
      r.GeneraFacturaEnBaseAOtra(QStringLiteral("FC"), desde, nro, QStringLiteral("A"), hacia, nro, QStringLiteral("A"), false, sql);
      if (!r.SinError) state.SkipWithError("a copy failed");
    }
    ida = !ida;
  }
}

}  // namespace

BENCHMARK(BM_TandaDeRenumeracion)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
