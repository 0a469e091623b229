// The descriptions of the six header codes, refreshed after every accepted code: VerRelacion over
// code tables of 10,000 rows each (goal: under 1 ms).
#include "BaseDemo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/types/CatalogoTC.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Made by preparaBase and deleted by main after the session is reset, so the folder is removed
// last.
QTemporaryDir* carpeta = nullptr;

// Fills the database through a connection of its own, closes it, and then sets up the session by
// hand on the same file: connection, server name, database name and open flag.
void preparaBase() {
  carpeta = new QTemporaryDir;
  qputenv("VENTAS_HOME", carpeta->path().toUtf8());
  qputenv("VENTAS_TMP", carpeta->path().toUtf8());
  const QString archivo = QDir(carpeta->path()).filePath(QStringLiteral("terminos.db"));
  const QString texto = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(texto + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    QString filas = QStringLiteral("BEGIN TRANSACTION\n");
    for (int i = 1; i <= 10000; ++i) {
      // Pads the code to four characters on the left: 7 becomes three spaces and a 7. For 10000,
      // right(4) keeps "0000", which no other row has, so the codes stay distinct.
      const QString codigo = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char(' ')).right(4);
      // The final arg applies to the last literal alone, so the code is never searched for place
      // markers. Row 7314 gives '7314', 'DESCRIPCION 7314', the two values that all six inserts
      // begin with.
      const QString d = QStringLiteral("'") + codigo + QStringLiteral("', 'DESCRIPCION %1'").arg(i);
      filas += QStringLiteral("INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES (") + d + QStringLiteral(")\n");
      filas += QStringLiteral("INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES (") + d + QStringLiteral(")\n");
      filas += QStringLiteral("INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, Nombre) VALUES (") + d + QStringLiteral(")\n");
      filas += QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, Nombre, TipoLista) VALUES (") + d + QStringLiteral(", 'V')\n");
      filas += QStringLiteral("INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion) VALUES (") + d + QStringLiteral(")\n");
      filas += QStringLiteral("INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES (") + d + QStringLiteral(")\n");
    }
    // All 60,000 inserts go in one transaction, which spares the engine a commit for each row.
    filas += QStringLiteral("COMMIT TRANSACTION\n");
    c.Execute(filas);
    c.Close();
  }
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  base.gCnn().Open(texto);
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
}

void BM_VerRelacionSeisTablasDe10000(benchmark::State& state) {
  voucher::FrmMvVentas form;
  form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
  form.CmbTC->setCurrentIndex(0);
  form.estado.SistemaCuenta = QStringLiteral("V");
  // The same code goes into the six fields because every table was filled with the same codes. It
  // has four digits, so it matches the stored form without padding.
  for (const char* campo : {"IDPROVINCIA", "CONDICIONIVA", "IdVendedor", "IDLISTA", "IDCOND_CPRA_VTA", "IdMotivoVta"})
    form.CampoCabecera(QLatin1String(campo))->setText(QStringLiteral("7314"));
  // The fields do not change between rounds, so each call looks up the same six codes.
  for (auto _ : state) form.cabecera().VerRelacion();
  state.counters["filas"] = 10000;
}

BENCHMARK(BM_VerRelacionSeisTablasDe10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Comes before the folder is deleted, so the session is reset while its database file still
  // exists.
  data::Session::reset();
  delete carpeta;
  return 0;
}
