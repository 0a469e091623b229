// The task description's rich text: the spelling check of 2,000 words (goal: under 50 ms) and
// reading a 50 KB RTF description into its box and writing it back (goal: under 5 ms each).
// The check uses the system's Spanish dictionary when installed, else the tests' small one;
// the dictionary's load, once per run, is outside the measure.
#include "BenchMain.h"
#include "platform/report/Rtf.h"
#include "platform/spell/Diccionario.h"
#include "platform/spell/FrmCorrector.h"
#include "platform/ui/DialogService.h"
#include "voucher/side/FrmDatosAdicTareas.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

// Answers every question with "Omitir" and every box with OK.
struct Omite : ui::DialogService {
  int msgBox(const QString&, int, const QString&) override { return ui::vbOK; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest&) override { return {}; }
  QString openFile(const ui::FileDialogRequest&) override { return {}; }
  int showModal(QDialog&) override { return spell::FrmCorrector::Omitir; }
};

std::shared_ptr<spell::Diccionario> diccionario() {
  auto d = spell::Diccionario::busca(spell::carpetasPredeterminadas());
  return d ? d : spell::Diccionario::busca({QStringLiteral(VENTAS_SOURCE_DIR "/tests/support/diccionario")});
}

// `n` words of a task description (every one in both dictionaries), a paragraph each 40 words,
// every seventh word bold.
void llenaDescripcion(QTextEdit& caja, int n) {
  const QStringList frase = QStringLiteral("El camión llegó tarde y la revisión del motor, el cambio de aceite, un freno y ruedas")
                                .split(QLatin1Char(' '));
  QTextCursor c(caja.document());
  QTextCharFormat normal, negrita;
  negrita.setFontWeight(QFont::Bold);
  for (int i = 0; i < n; ++i) {
    if (i > 0 && i % 40 == 0) c.insertBlock();
    c.insertText(frase[i % frase.size()], i % 7 == 0 ? negrita : normal);
    c.insertText(QStringLiteral(" "), normal);
  }
}

void BM_Ortografia2000Palabras(benchmark::State& state) {
  const auto d = diccionario();
  if (!d) return state.SkipWithError("sin diccionario");
  Omite omite;
  ui::DialogService* antes = ui::installDialogService(&omite);
  QTextEdit caja;
  llenaDescripcion(caja, 2000);
  for (auto _ : state) {
    const spell::Correccion r = spell::CorrigeTexto(caja, *d);
    if (r.dudosas != 0) state.SkipWithError("palabras desconocidas en el texto medido");
    benchmark::DoNotOptimize(r);
  }
  ui::installDialogService(antes);
}

// A description of about 50 KB of RTF: paragraphs of formatted runs.
QString rtf50KB() {
  QTextEdit caja;
  QTextCursor c(caja.document());
  QTextCharFormat f[3];
  f[1].setFontWeight(QFont::Bold);
  f[2].setFontItalic(true);
  f[2].setForeground(QColor(200, 0, 0));
  for (int i = 0; voucher::TextoRtf(caja).size() < 50 * 1024; ++i) {
    for (int j = 0; j < 40; ++j)
      c.insertText(QStringLiteral("Revisión del camión %1, cambio de aceite y frenos. ").arg(i * 40 + j), f[j % 3]);
    c.insertBlock();
  }
  return voucher::TextoRtf(caja);
}

// Into the dialog's box, as its load does.
void BM_LeeRtf50KB(benchmark::State& state) {
  const QString rtf = rtf50KB();
  QTextEdit caja;
  for (auto _ : state) {
    voucher::PoneRtf(caja, rtf);
    benchmark::DoNotOptimize(caja.document()->characterCount());
  }
  state.counters["bytes"] = double(rtf.size());
}

// The reader's share of the above.
void BM_LeeRtf50KBSoloLector(benchmark::State& state) {
  const QByteArray rtf = rtf50KB().toUtf8();
  for (auto _ : state) benchmark::DoNotOptimize(report::rtfAHtml(rtf));
}

void BM_EscribeRtf50KB(benchmark::State& state) {
  QTextEdit caja;
  voucher::PoneRtf(caja, rtf50KB());
  for (auto _ : state) benchmark::DoNotOptimize(voucher::TextoRtf(caja));
}

}  // namespace


BENCHMARK(BM_Ortografia2000Palabras)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeeRtf50KB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeeRtf50KBSoloLector)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscribeRtf50KB)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
