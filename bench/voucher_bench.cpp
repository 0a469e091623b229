// Form_Load of the voucher form as another form opens it (pLlamadaInterna: no start-up of its
// own) on the demo database, offscreen: the settings, the command line, the voucher-type list,
// the currencies and the status bar. Goal: under 300 ms.
// The grid services run at every cell move: CuentaItems and ValidaCantidadLineasCpte over 1,000
// lines under 100 us each; InicializaGrids of the four grids under 1 ms.
#include "BaseDemo.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "common/LineRecord.h"
// Inicializa: a new empty voucher on the loaded form. Goal: under 50 ms.
// AccionEntrada: an action that only runs the entry steps and the common end (the busy state,
// the code searches closed, the caption, the condition-of-sale days read) on the loaded invoice.
// Goal: under 0.5 ms.
// TipoComprobante: a change of voucher type in CmbTC on the loaded form (the click: FNTC, the
// adaptation, the header closed). Goal: under 20 ms.
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/grids/Grillas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/validation/Validacion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

// Answers any box with its default button, so that a surprise cannot stop the run.
class SinDialogos : public ui::DialogService {
 public:
  int msgBox(const QString&, int style, const QString&) override { return ui::msgBoxLayout(style).defaultAnswer; }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override { return 0; }
};

// The demo database, new in a temporary program folder, on the main connection; any box answered
// with its default.
class BaseDemo {
 public:
  BaseDemo() {
    qputenv("VENTAS_HOME", carpeta_.path().toUtf8());
    qputenv("VENTAS_TMP", carpeta_.path().toUtf8());
    const QString archivo = QDir(carpeta_.path()).filePath(QStringLiteral("demo.db"));
    benchmain::creaBaseDemo(archivo);
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    base.gCnn().Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";"));
    base.gConnString = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QStringLiteral(";");
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = archivo;
    base.gOpenFlag = true;
    ui::installDialogService(&dialogos_);
  }
  ~BaseDemo() {
    ui::installDialogService(nullptr);
    data::Session::reset();
  }

 private:
  QTemporaryDir carpeta_;
  SinDialogos dialogos_;
};

void FormLoad(benchmark::State& state) {
  BaseDemo demo;
  data::DB_Dll& base = data::gDB();
  base.gEsAdmin = true;
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().IdCaja = QStringLiteral("1");
  data::Session::current().MultiplesMonedas = true;
  int tipos = 0;
  for (auto _ : state) {
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    benchmark::DoNotOptimize(form.arranque().Form_Load());
    tipos = form.tipos().EntradasTC().size();
  }
  state.counters["tipos"] = tipos;
}
BENCHMARK(FormLoad)->Unit(benchmark::kMillisecond);


// 1,000 article lines with codes and quantities, and their empty last line.
ui::FlexGrid milLineas() {
  ui::FlexGrid g(1, common::ColArticulo::kColumnas);
  for (int i = 0; i < 1000; ++i) {
    g.AddItem(QStringLiteral("ART%1\tArticulo %1").arg(i));
    g.setTextMatrix(g.Rows() - 1, common::ColArticulo::Cant, QStringLiteral("%1,25").arg(i % 7));
  }
  g.AddItem(QString());
  return g;
}

void CuentaItemsMilLineas(benchmark::State& state) {
  voucher::ClsCmnCptes cmn;
  const ui::FlexGrid tareas(2, common::ColTarea::kColumnas), otros(2, common::ColOtroConcepto::kColumnas);
  const ui::FlexGrid articulos = milLineas();
  int32_t t = 0, a = 0, o = 0;
  double unidades = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cmn.CuentaItems(&tareas, &articulos, &otros, t, a, o, unidades));
  state.counters["lineas"] = a;
}
BENCHMARK(CuentaItemsMilLineas)->Unit(benchmark::kMicrosecond);

void ValidaCantidadLineasMilLineas(benchmark::State& state) {
  BaseDemo demo;
  voucher::ClsCmnCptes cmn;
  const ui::FlexGrid tareas(2, common::ColTarea::kColumnas), otros(2, common::ColOtroConcepto::kColumnas);
  const ui::FlexGrid articulos = milLineas();
  // Read from the table (the demo invoice A holds 10 lines) or with the capacity already known.
  const bool anteriores = state.range(0) != 0;
  int16_t cant = 0, usadas = 0;
  for (auto _ : state) {
    cant = 10;
    benchmark::DoNotOptimize(cmn.ValidaCantidadLineasCpte(QStringLiteral("FC"), QStringLiteral("A"), &tareas, &articulos,
                                                          &otros, cant, usadas, 1, anteriores));
  }
  state.counters["capacidad"] = cant;
  state.counters["usadas"] = usadas;
}
BENCHMARK(ValidaCantidadLineasMilLineas)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

struct MedidorFijo : voucher::MedidorTexto {
  int TextWidth(const QString& texto) const override { return 100 * static_cast<int>(texto.size()); }
};

void InicializaGridsCuatroGrillas(benchmark::State& state) {
  BaseDemo demo;
  voucher::ClsCmnCptes cmn;
  ui::FlexGrid tareas, articulos, otros, resumen;
  const MedidorFijo medidor;
  for (auto _ : state)
    cmn.InicializaGrids(&tareas, &articulos, &otros, nullptr, nullptr, nullptr, medidor, QStringLiteral("FC"), &resumen);
  state.counters["columnas"] = articulos.Cols();
}
BENCHMARK(InicializaGridsCuatroGrillas)->Unit(benchmark::kMicrosecond);

void TipoComprobante(benchmark::State& state) {
  BaseDemo demo;
  data::DB_Dll& base = data::gDB();
  base.gEsAdmin = true;
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().IdCaja = QStringLiteral("1");
  {
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    form.arranque().Form_Load();
    // Invoice and ticket in turn (the credit note would stop at its password prompt).
    QList<int> indices;
    for (int i = 0; i < form.CmbTC->count(); ++i) {
      const QString codigo = form.CmbTC->itemText(i).right(4).trimmed();
      if (codigo == QLatin1String("FC") || codigo == QLatin1String("TK")) indices << i;
    }
    int n = 0;
    for (auto _ : state) {
      form.tipos().SeleccionaTC(indices[n++ % indices.size()]);
      benchmark::ClobberMemory();
    }
    state.counters["tipos"] = indices.size();
  }
}
BENCHMARK(TipoComprobante)->Unit(benchmark::kMillisecond);

void AccionEntrada(benchmark::State& state) {
  BaseDemo demo;
  data::DB_Dll& base = data::gDB();
  base.gEsAdmin = true;
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().IdCaja = QStringLiteral("1");
  voucher::FrmMvVentas form;
  form.estado.pLlamadaInterna = true;
  form.arranque().Form_Load();
  form.tipos().SeleccionaTC(form.tipos().ObtieneIndexTC(QStringLiteral("FC")));
  if (QLineEdit* condicion = form.CampoCabecera(QStringLiteral("IDCOND_CPRA_VTA"))) condicion->setText(QStringLiteral("   2"));
  for (auto _ : state) form.acciones().UtilKit1_click(QStringLiteral("IMPRIMIR"));
  state.counters["dias"] = form.estado.mAccion.DiasCondicionVenta;
}
BENCHMARK(AccionEntrada)->Unit(benchmark::kMicrosecond);

// An article line as the benchmarks' grids hold it: code, description, quantity, prices, VAT.
void llenaLineaArticulo(ui::FlexGrid& g, int r) {
  g.setTextMatrix(r, 0, QStringLiteral("1001"));
  g.setTextMatrix(r, 1, QStringLiteral("YERBA MATE 1 KG"));
  g.setTextMatrix(r, 8, QStringLiteral("2"));
  for (int c : {16, 19, 29}) g.setTextMatrix(r, c, QStringLiteral("100"));
  for (int c : {17, 20}) g.setTextMatrix(r, c, QStringLiteral("200"));
  g.setTextMatrix(r, 35, QStringLiteral("21"));
}

// The loaded form shown with `lineas` article lines, as the operator has it before the key.
ui::FlexGrid& muestraConLineas(voucher::FrmMvVentas& form, int lineas) {
  form.estado.pLlamadaInterna = true;
  form.arranque().Form_Load();
  ui::FlexGrid& g = form.MSFlexGrid2;
  g.setFixedCols(0);
  g.setCols(117);
  g.setRows(lineas + 1);
  for (int r = 1; r <= lineas; ++r) llenaLineaArticulo(g, r);
  form.show();
  QApplication::processEvents();
  return g;
}

// ---- Cell editor keys ----
// Enter on the price of the last line of an article grid, on the shown form: the editor's text
// written back, one line added, the voucher re-totalled and the total shown. Goal: under 3 ms
// with 1,000 lines, within 1.3 times the 10-line figure (nothing on the way grows with the lines
// but the totalling).
void enterUltimaCelda(benchmark::State& state, int kLineas) {
  BaseDemo demo;
  {
    voucher::FrmMvVentas form;
    ui::FlexGrid& g = muestraConLineas(form, kLineas);
    for (auto _ : state) {
      state.PauseTiming();
      g.setRows(kLineas + 1);
      g.setRow(kLineas);
      g.setCol(16);
      form.txtEdit2->setText(QStringLiteral("100"));
      form.txtEdit2->show();
      state.ResumeTiming();
      form.grillas().EditKeyCode(*form.VistaMSFlexGrid2, *form.txtEdit2, 13, 0);
    }
    state.counters["filas"] = g.Rows();
  }
}
void EnterUltimaCeldaDeMilLineas(benchmark::State& state) { enterUltimaCelda(state, 1000); }
void EnterUltimaCeldaDeDiezLineas(benchmark::State& state) { enterUltimaCelda(state, 10); }
BENCHMARK(EnterUltimaCeldaDeMilLineas)->Unit(benchmark::kMillisecond);
BENCHMARK(EnterUltimaCeldaDeDiezLineas)->Unit(benchmark::kMillisecond);

// ---- New voucher ----
// inicializa on the loaded form, shown offscreen, on the demo database: the per-voucher flags,
// the settings rows and INI entries read again, the header cleared and limited, the grids laid
// out, the defaults put back. Goal: under 50 ms.
void Inicializa(benchmark::State& state) {
  BaseDemo demo;
  data::gDB().gEsAdmin = true;
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().IdCaja = QStringLiteral("1");
  {
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    form.arranque().Form_Load();
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
      form.reinicio().inicializa();
      benchmark::ClobberMemory();
    }
    state.counters["columnas"] = form.MSFlexGrid2.Cols();
  }
}
BENCHMARK(Inicializa)->Unit(benchmark::kMillisecond);

// ---- Grid keys ----
// Delete on a line of an article grid, on the shown form: the line removed, the lines and units
// counted into the status bar, the voucher re-totalled and the total shown. Goal: under 3 ms
// with 1,000 lines, within 1.3 times the 10-line figure.
void deleteEnLineas(benchmark::State& state, int kLineas) {
  BaseDemo demo;
  {
    voucher::FrmMvVentas form;
    ui::FlexGrid& g = muestraConLineas(form, kLineas);
    for (auto _ : state) {
      state.PauseTiming();
      if (g.Rows() <= kLineas) {
        g.AddItem(QString(), kLineas / 2);
        llenaLineaArticulo(g, kLineas / 2);
      }
      g.setRow(kLineas / 2);
      g.setCol(0);
      int tecla = 46;
      state.ResumeTiming();
      form.grillas().MsflexKey(*form.VistaMSFlexGrid2, tecla);
    }
    state.counters["filas"] = g.Rows();
  }
}
void DeleteEnMilLineas(benchmark::State& state) { deleteEnLineas(state, 1000); }
void DeleteEnDiezLineas(benchmark::State& state) { deleteEnLineas(state, 10); }
BENCHMARK(DeleteEnMilLineas)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteEnDiezLineas)->Unit(benchmark::kMillisecond);

// ---- Field validation ----
// Leaving the province box of the loaded form, its code found in a 10,000-row table: the
// prologue, the code check against the table, the header rules. Goal: under 1 ms.
void ValidaCodigoCabecera(benchmark::State& state) {
  BaseDemo demo;
  data::gDB().gEsAdmin = true;
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  {
    db::Connection& c = data::gDB().gCnn();
    c.Execute(QStringLiteral("BEGIN TRANSACTION"));
    for (int i = 0; i < 10000; ++i)
      c.Execute(QStringLiteral("INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('P%1', 'PROVINCIA %1')").arg(i, 3, 36, QLatin1Char('0')));
    c.Execute(QStringLiteral("COMMIT TRANSACTION"));
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    form.arranque().Form_Load();
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    QLineEdit* provincia = form.CampoCabecera(QStringLiteral("IDPROVINCIA"));
    provincia->setText(QStringLiteral("P7PI"));  // near the end: 9,990 in base 36
    bool aceptado = false;
    for (auto _ : state) aceptado = form.validacion().CampoValida(*provincia);
    state.counters["aceptado"] = aceptado;
  }
}
BENCHMARK(ValidaCodigoCabecera)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
