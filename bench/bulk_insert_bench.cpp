// Bulk line insertion on the loaded demo form, offscreen: one article typed by the insertion
// sequence (goal: under 5 ms a line), and the import of a 1,000-line text file over an article
// master of 200,000 articles (goal: under 0.3 ms a line, the counter "ms_linea"; each round is
// followed by a 10-line file, and "cociente" is the 1,000-line file's time per line against the
// 10-line one's: at most 1, nothing that grows with the grid).
#include "Escala.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/db/Connection.h"
#include "platform/runtime/CodePage.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/bulk/InsercionMasiva.h"

#include "BenchMain.h"
#include "Cociente.h"
#include "FacturaDemo.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

namespace col = common::ColArticulo;
// The file's codes are taken from this same range, so every line of it names an article of the
// master.
const int kArticulos = benchmain::tamano(200000);
const int kLineasArchivo = benchmain::tamano(1000);
// Not scaled: it is the fixed short file against which the long one's time per line is compared.
constexpr int kLineasBase = 10;

// Yes to the confirmation, the file asked for, OK to the rest.
class Dialogos : public ui::DialogService {
 public:
  // The answer of openFile; it has to be set before an import starts.
  QString archivo;
  // Nobody is there to press a button, so each box is answered at once. The two texts expected
  // from an import stay quiet; others are printed, cut at 200 characters, so that a refusal can be
  // seen.
  int msgBox(const QString& texto, int style, const QString&) override {
    if (!texto.startsWith(QLatin1String("Este proceso")) && !texto.startsWith(QLatin1String("Proceso Completado")))
      std::fprintf(stderr, "box: %s\n", qPrintable(texto.left(200)));
    // The low four bits of the style hold the button set: 36, yes and no with a question icon,
    // leaves 4, which is vbYesNo. Other sets get the default button of their layout.
    return (style & 0xF) == ui::vbYesNo ? ui::vbYes : ui::msgBoxLayout(style).defaultAnswer;
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return archivo; }
  // Returns without showing the dialog, which would otherwise wait for somebody to close it; 0 is
  // what a rejected QDialog gives.
  int showModal(QDialog&) override { return 0; }
};

// Article n has the code 5000000 + n, padded on the left to 25 characters. The text files write
// the same number without the padding.
QString codigo(int n) { return QStringLiteral("%1").arg(5000000 + n, 25); }

// The master grown to kArticulos articles, each priced in the demo's list (the invoice's).
void agregaArticulos() {
  db::Connection& c = data::gDB().gCnn();
  long n = 0;
  // Sets the line count of the document type to 5,000, above the 1,000 lines of the long file.
  c.Execute(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CANTLINEAS = 5000 WHERE TC = 'FC'"), &n);
  // Keeps three inserts per article, 600,000 at full size, within one commit.
  c.Execute(QStringLiteral("BEGIN TRANSACTION"), &n);
  for (int i = 0; i < kArticulos; ++i) {
    const QString k = codigo(i);
    c.Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, "
                             "pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('%1', 'ARTICULO %2', "
                             "'UN  ', 'UN  ', '   1', 0, 0, 100, 60, '1', 0, 0, 21)")
                  .arg(k)
                  .arg(i),
              &n);
    c.Execute(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', "
                             "'%1', 'UN  ', 'V', 100)")
                  .arg(k),
              &n);
    // The invoice prices from its list: an article missing there would ask for the base price.
    c.Execute(QStringLiteral("INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, "
                             "ConIva, Exento, Impuestos) VALUES ('%1', '   1', 'V', 100, 60, '1', 0, 0, 0)")
                  .arg(k),
              &n);
  }
  c.Execute(QStringLiteral("COMMIT TRANSACTION"), &n);
}

// The folder and the dialogs are declared before the form, so they are destroyed after it and the
// form can use them to its end.
void UnArticuloPorLaSecuencia(benchmark::State& state) {
  QTemporaryDir carpeta;
  Dialogos dialogos;
  std::unique_ptr<voucher::FrmMvVentas> form;
  if (!benchdemo::abreFacturaContado(carpeta, dialogos, form, 0)) {
    benchdemo::cierra(form);
    return state.SkipWithError("the demo invoice could not be opened");
  }
  voucher::FrmMvVentas& f = *form;
  voucher::InsercionMasiva::Insercion i;
  i.codigoEnCelda = true;
  i.celdaCantidad = QStringLiteral("2");
  // The quantity is asked for through a function; this one answers 2 for whatever number it is
  // given.
  i.cantidad = [](int) { return QStringLiteral("2"); };
  bool bien = true;
  for (auto _ : state) {
    state.PauseTiming();
    f.MSFlexGrid2.setRows(2);
    for (int c = 0; c < f.MSFlexGrid2.Cols(); ++c) f.MSFlexGrid2.setTextMatrix(1, c, QString());
    state.ResumeTiming();
    // The call stands before "&& bien" on purpose: the other way round, one refusal would skip all
    // later insertions and the loop would time nothing.
    bien = f.insercionMasiva().InsertaArticulo(QStringLiteral("1001"), i) && bien;
  }
  benchdemo::cierra(form);
  if (!bien) state.SkipWithError("the article was refused");
}
BENCHMARK(UnArticuloPorLaSecuencia)->Unit(benchmark::kMillisecond);

// The clock of the benchmark runs for the long file alone; the short one is imported while it is
// paused and is timed just by the ratio.
void ArchivoDeMilLineas(benchmark::State& state) {
  QTemporaryDir carpeta;
  Dialogos dialogos;
  std::unique_ptr<voucher::FrmMvVentas> form;
  if (!benchdemo::abreFacturaContado(carpeta, dialogos, form, 0)) {
    benchdemo::cierra(form);
    return state.SkipWithError("the demo invoice could not be opened");
  }
  agregaArticulos();
  const auto escribe = [&](const char* nombre, int cuantas) {
    const QString ruta = carpeta.filePath(QLatin1String(nombre));
    QString texto;
    for (int l = 0; l < cuantas; ++l)
      texto += QStringLiteral("%1\tARTICULO\t%2\r\n").arg(5000000 + (l * 197) % kArticulos).arg(l % 5 + 1);
    QFile archivo(ruta);
    archivo.open(QIODevice::WriteOnly);
    archivo.write(rt::toCp1252(texto));
    return ruta;
  };
  const QString mil = escribe("lineas.txt", kLineasArchivo), diez = escribe("diez.txt", kLineasBase);
  voucher::FrmMvVentas& f = *form;
  const auto vacia = [&] {
    f.MSFlexGrid2.setRows(2);
    for (int c = 0; c < f.MSFlexGrid2.Cols(); ++c) f.MSFlexGrid2.setTextMatrix(1, c, QString());
  };
  // Counts rows with an article code, starting below the heading, so a blank line left at the end
  // for the next entry does not count.
  const auto lineas = [&] {
    int n = 0;
    for (int r = 1; r < f.MSFlexGrid2.Rows(); ++r)
      if (!f.MSFlexGrid2.TextMatrix(r, col::IdArticulo).trimmed().isEmpty()) ++n;
    return n;
  };
  const auto importa = [&](const QString& ruta) {
    dialogos.archivo = ruta;
    f.insercionMasiva().importar();
  };
  // The second value is how many times longer the long file is, 100 at full size; the cast keeps
  // the division from being done in whole numbers.
  benchmain::Cociente cociente(1.0, double(kLineasArchivo) / kLineasBase);
  bool todas = true;
  for (auto _ : state) {
    state.PauseTiming();
    vacia();
    state.ResumeTiming();
    cociente.medida([&] { importa(mil); });
    state.PauseTiming();
    // The lines are counted before the grid is emptied for the short file, whose own count follows
    // its import.
    todas = todas && lineas() == kLineasArchivo;
    vacia();
    cociente.base([&] { importa(diez); });
    todas = todas && lineas() == kLineasBase;
    state.ResumeTiming();
  }
  benchdemo::cierra(form);
  if (!todas) state.SkipWithError("not every line of the file was entered");
  cociente.informa(state);
  // The median times 1000 and divided by the lines: 0.2 seconds for 1,000 lines gives 0.2 ms a
  // line.
  state.counters["ms_linea"] = cociente.medidaMediana() * 1000 / kLineasArchivo;
}
// With the count fixed at one, Google Benchmark does not call the function again to look for a
// suitable number, which would fill the master once more.
BENCHMARK(ArchivoDeMilLineas)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
