// The automatic replenishment on the loaded demo form, offscreen: a deposit with its own
// minimums over 20,000 articles of which 2,000 lie below their minimum (goal: under 10 s the
// run, every one computed from its sales, minimum, stock and pending orders and entered); and
// the computation itself with the seasonal window (goal: well under 1 ms an article).
#include "Escala.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/db/Connection.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/bulk/InsercionMasiva.h"

#include "BenchMain.h"
#include "FacturaDemo.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

namespace col = common::ColArticulo;
const int kArticulos = benchmain::tamano(20000);
const int kBajoMinimo = benchmain::tamano(2000);

// Yes to the question; the option list closed (the automatic way).
class Dialogos : public ui::DialogService {
 public:
  int msgBox(const QString& texto, int style, const QString&) override {
    ultimo = texto;
    return (style & 0xF) == ui::vbYesNo ? ui::vbYes : ui::msgBoxLayout(style).defaultAnswer;
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
  QString ultimo;
};

QString codigo(int n) { return QStringLiteral("%1").arg(8000000 + n, 25); }

void deposito() {
  db::Connection& c = data::gDB().gCnn();
  long n = 0;
  c.Execute(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CANTLINEAS = 5000 WHERE TC = 'FC'"), &n);
  c.Execute(QStringLiteral("BEGIN TRANSACTION"), &n);
  for (int i = 0; i < kArticulos; ++i) {
    const QString k = codigo(i);
    c.Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, "
                             "pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, IdFamilia) VALUES ('%1', "
                             "'ARTICULO %2', 'UN  ', 'UN  ', '   1', 0, 0, 100, 60, '1', 0, 0, 21, 'F%3')")
                  .arg(k)
                  .arg(i)
                  .arg(i % 50),
              &n);
    c.Execute(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', "
                             "'%1', 'UN  ', 'V', 100)")
                  .arg(k),
              &n);
    c.Execute(QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, DDMM_DESDE, DDMM_HASTA, "
                             "Minimo_DDMM) VALUES ('%1', '   2', 10, '01/03', '31/03', 12)")
                  .arg(k),
              &n);
    // One in ten below its minimum.
    c.Execute(QStringLiteral("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, "
                             "SUSPENDIDO, ENCOMODATO) VALUES ('%1', '   2', 'ARTICULO', %2, 0, 0, 0)")
                  .arg(k)
                  .arg(i % (kArticulos / kBajoMinimo) == 0 ? 3 : 50),
              &n);
    if (i % 20 == 0)
      c.Execute(QStringLiteral("INSERT INTO STK_MOVDIARIO1 (FECHA, IDDEPOSITO, IDARTICULO, Cantidad) VALUES ('15/03/2024', "
                               "'   2', '%1', -2)")
                    .arg(k),
                &n);
  }
  c.Execute(QStringLiteral("COMMIT TRANSACTION"), &n);
}

void ReposicionAutomatica(benchmark::State& state) {
  QTemporaryDir carpeta;
  Dialogos dialogos;
  std::unique_ptr<voucher::FrmMvVentas> form;
  if (!benchdemo::abreFacturaContado(carpeta, dialogos, form, 0)) {
    benchdemo::cierra(form);
    return state.SkipWithError("the demo invoice could not be opened");
  }
  deposito();
  voucher::FrmMvVentas& f = *form;
  f.CampoCabecera(QStringLiteral("IDDEPOSITO"))->setText(QStringLiteral("2"));
  for (auto _ : state) {
    state.PauseTiming();
    f.MSFlexGrid2.setRows(2);
    for (int c = 0; c < f.MSFlexGrid2.Cols(); ++c) f.MSFlexGrid2.setTextMatrix(1, c, QString());
    state.ResumeTiming();
    f.insercionMasiva().TBPedidos_ButtonClick(QStringLiteral("Reposicion"));
  }
  // The demo's own yerba and sugar lie below their minimum in that deposit too.
  const bool bien =
      dialogos.ultimo == QStringLiteral("Se encontraron %1 artículos que necesitan reposición.").arg(kBajoMinimo + 2);
  if (!bien) std::fprintf(stderr, "last box: %s\n", qPrintable(dialogos.ultimo));
  benchdemo::cierra(form);
  if (!bien) state.SkipWithError("not every article below its minimum was entered");
}
BENCHMARK(ReposicionAutomatica)->Unit(benchmark::kMillisecond)->Iterations(1);

void CantidadAReponer(benchmark::State& state) {
  const QDate fecha(2024, 3, 15);
  rt::Money total;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      rt::Money minimo = rt::Money::fromUnits(10);
      if (voucher::InsercionMasiva::MinimoEstacionalVigente(QStringLiteral("01/03"), QStringLiteral("31/03"), fecha, 2024))
        minimo = rt::Money::fromUnits(12);
      total = total + voucher::InsercionMasiva::CantidadAReponer(rt::Money::fromUnits(i % 3), minimo,
                                                                 rt::Money::fromUnits(i % 7 - 3), rt::Money::fromUnits(1));
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(CantidadAReponer);

}  // namespace

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
