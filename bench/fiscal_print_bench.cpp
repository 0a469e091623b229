// The fiscal print of a saved 500-line ticket on the controller simulator's in-process
// first-generation control: the selection, the header and opening, every article line with its
// status check, the subtotal, the payment and the close, and the totals check. The simulator's
// own frame handling is inside the figure. Goal: under 20 ms.
#include "BaseDemo.h"
#include "fiscal/Conexion.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/ImpresionFiscal.h"
#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"

#include "Frentes.h"
#include "Nucleo.h"
#include "Sesion.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/DialogService.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kLineas = 500;

// Nobody answers a dialog in a timed run: one shown is reported and the run fails.
benchmain::DialogosVistos gDialogos;

void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("fiscal"));
  const QString archivo = dir.filePath(QStringLiteral("fiscal.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                              "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, "
                                              "Cantidad, Importe, Importe_S_IVA, Exento, alicIva) SELECT 'TK  ', '000100000042B', 0, "
                                              "printf('A%04d', i), 'ARTICULO ' || i, 1, 1.21, 1, 0, 21 FROM n")
                                   .arg(kLineas),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, "
                                              "DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO, DOCUMENTONUMERO, AlicIva, Importe) VALUES "
                                              "('TK  ', '000100000042B', 0, 1, 'C1', 'Consumidor Final', 'Calle 1', '3', '', '', "
                                              "21, %1)")
                                   .arg(kLineas * 1.21, 0, 'f', 2),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  if (!ok) std::abort();
  c.Close();
  data::Session::reset();
  data::Session::current().DecimalesImportes = QStringLiteral("2");
  data::DB_Dll& base = data::gDB();
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.OpenServerADODB(false, 3, QString(), true, false);
  if (!base.gOpenFlag) std::abort();
}

// The workstation's record in Printers.Fis: a first-generation model on COM1.
void escribeRegistro() {
  QByteArray r(fiscal::kLargoRegistroImpresora, ' ');
  const std::pair<const char*, QByteArray> campos[] = {
      {"Estacion", rt::toCp1252(fiscal::ClaveEstacion())}, {"Modelo", "HASAR SMH/P-615F"}, {"Puerto", "COM1"}};
  for (const auto& [nombre, valor] : campos)
    for (const auto& c : fiscal::camposImpresoraFiscal())
      if (QLatin1String(nombre) == QLatin1String(c.nombre)) r.replace(c.offset, c.ancho, valor.left(c.ancho).leftJustified(c.ancho, ' '));
  QFile f(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(r);
}

void ImprimeUnTicketDe500Lineas(benchmark::State& state) {
  simfiscal::Nucleo nucleo;
  fiscal::InstalaControles instala([&] { return fiscal::Controles{simfiscal::primeraLocal(nucleo), simfiscal::segundaLocal(nucleo)}; });
  escribeRegistro();
  bool encontrado = false;
  fiscal::TieneControladorFiscal(encontrado);
  if (!encontrado) state.SkipWithError("sin registro del controlador");
  fiscal::AsignarCom();
  bool impreso = true;
  for (auto _ : state) {
    fiscal::EjecucionFiscal r;
    r.TC = QStringLiteral("TK");
    r.Sucursal = QStringLiteral("0001");
    r.Numero = QStringLiteral("00000042");
    r.Letra = QStringLiteral("B");
    r.IdComplemento = QStringLiteral("0");
    r.ImporteEfectivo = rt::Money::fromDouble(kLineas * 1.21);
    fiscal::ImpresionCpteFiscal impresion(r);
    impresion.Imprime();
    impreso = impreso && !r.ErrorFiscal && r.LineasImpresas == kLineas && r.MarcaAjuste.isEmpty();
    state.PauseTiming();
    nucleo.limpiaDiario();
    state.ResumeTiming();
  }
  fiscal::liberaPRNFiscal();
  if (!impreso) state.SkipWithError("el ticket no se imprimio entero");
  if (gDialogos.visto) state.SkipWithError("se mostro un dialogo");
  state.counters["lineas"] = kLineas;
}
BENCHMARK(ImprimeUnTicketDe500Lineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ui::installDialogService(&gDialogos);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
