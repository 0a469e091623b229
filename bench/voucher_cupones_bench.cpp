// The coupons of one saved sale among 100,000 coupons already printed and 50 rules (49 whose
// article list the sale misses, one plain rule granting one coupon), the print recorded:
// the grant, its row, bar code, buffer, print and log (goal: under 5 ms).
#include "BaseDemo.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/helper/ClsReportes.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

// Times the printing of the coupons of one saved sale, with a renderer that counts print requests
// in place of a printer. The database is built once by preparaBase before any benchmark runs and
// is shared by all rounds. Its rules are laid out so that exactly one of the fifty fits the sale,
// and the benchmark compares the prints counted with the rounds run.
QTemporaryDir* carpeta = nullptr;

// Takes the place of the report renderer; a print costs one increment, so no printer time enters
// the measure.
class Grabador : public helper::RenderizadorReportes {
 public:
  void imprime(const helper::PedidoReporte&) override { ++impresos; }
  void finImpresion(int) override {}
  long impresos = 0;
};

void preparaBase() {
  carpeta = new QTemporaryDir;
  qputenv("VENTAS_HOME", carpeta->path().toUtf8());
  qputenv("VENTAS_TMP", carpeta->path().toUtf8());
  const QString archivo = QDir(carpeta->path()).filePath(QStringLiteral("cupones.db"));
  const QString texto = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
  {
    db::Connection c;
    c.Open(texto + QStringLiteral("Create=Yes;"));
    benchmain::aplicaEsquema(c);
    QString filas = QStringLiteral(
        "BEGIN TRANSACTION\n"
        "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'USA_CUPONES_DESCUENTO', 'SI', 0)\n"
        "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, SUCURSAL, NUMERO, LETRA, Fecha, Importe) "
        "VALUES ('FC', '000300000001B', 0, 'C1', '0003', '00000001', 'B', '2024-05-10T00:00:00', 150)\n"
        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idRubro) VALUES ('A10', 'Diez', '10')\n"
        "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('FC', '000300000001B', 0, 'A10')\n");
    // Rule 50 has an empty list and is the one that applies. Rule 1 gets the list X101,101 and
    // rule 49 X149,149, none of which names article A10 or its group 10. All the rules cover 2024,
    // so the sale of 10 May is inside their dates.
    for (int i = 1; i <= 50; ++i) {
      const bool ultima = i == 50;
      filas += QStringLiteral(
                   "INSERT INTO V_MA_PUNTOS (baja, fh_desde, fh_hasta, condicion, lista_condiciones, solo_vigencia, opcion, "
                   "impresora, ruta_formulario) VALUES (0, '2024-01-01T00:00:00', '2024-12-31T00:00:00', %1, '%2', %3, 1, "
                   "'EPSON|LPT1', 'Cupon')\n")
                   .arg(ultima ? 1 : i % 2)
                   .arg(ultima ? QString() : QStringLiteral("X%1,%1").arg(i + 100))
                   .arg(ultima ? 1 : 0);
      // The range 0 to 1000 includes the sale's 150. Using i as the parent relies on the rules
      // being numbered from 1 in the order they are inserted.
      filas += QStringLiteral("INSERT INTO V_MA_PUNTOS_DET (id_padre, desde, hasta, cantidad) VALUES (%1, 0, 1000, 1)\n").arg(i);
    }
    // i % 50 + 1 shares the printed coupons evenly, 2,000 for each rule; the control number i * 7
    // and the 13-digit bar code are different on every row.
    for (int i = 1; i <= 100000; ++i)
      filas += QStringLiteral("INSERT INTO V_MV_PUNTOS_IMPRESOS (Id_padre, fh_impreso, Sucursal, numero_control, Caja_emision, "
                              "CODIGOBARRA) VALUES (%1, '01/05/2024', 3, %2, '   1', '%3')\n")
                   .arg(i % 50 + 1)
                   .arg(i * 7)
                   .arg(i, 13, 10, QLatin1Char('0'));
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
  // Set after the reset, since it belongs to the new session.
  data::Session::current().UsuarioLogeado = QStringLiteral("ANA");
}

void BM_ImprimeUnCupon(benchmark::State& state) {
  Grabador g;
  helper::instalaRenderizadorReportes(&g);
  voucher::FrmMvVentas form;
  // The identifier joins point of sale 0003, number 00000001 and letter B, as stored in the sale's
  // row. Nothing here undoes a round, so each one starts from what the earlier ones left in the
  // tables.
  for (auto _ : state) form.acciones().ImprimeCupones(QStringLiteral("FC"), QStringLiteral("000300000001B"), false);
  helper::instalaRenderizadorReportes(nullptr);
  // The counter starts at zero in each call of this function, so it must equal the rounds of this
  // run; no coupon, or a second one, makes the run an error.
  if (g.impresos != static_cast<long>(state.iterations())) state.SkipWithError("no se imprimio un cupon por vuelta");
  state.counters["impresos_previos"] = 100000;
  state.counters["reglas"] = 50;
}

BENCHMARK(BM_ImprimeUnCupon)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Reset before the folder is deleted, because the session holds the database file open.
  data::Session::reset();
  delete carpeta;
  return 0;
}
