// A whole "GRABAR" of a 100-line cash invoice on the loaded demo form, offscreen, from the action
// bar's click to the end of the save: the save members (the transaction and the number) recorded
// instead of run, the totals window scripted, the whole-voucher rules accepting and the new
// empty voucher left out, so that what is timed is the actions' own work around the save. Goal
// under 10 ms. Every round saves the same typed invoice again.
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "totals/TotalesEntorno.h"
#include "totals/VentanaTotales.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/rules/Reglas.h"
#include "voucher/save/Grabacion.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include "FacturaDemo.h"
#include "Sesion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

namespace col = common::ColArticulo;
constexpr int kLineas = 100;

// The totals window, accepted at once paid in cash in full.
class VentanaContado : public totals::VentanaTotales {
 public:
  void setApTC(const QString&) override {}
  void setApCpte(const QString&) override {}
  QString pCondicionIVA() const override { return condicion_; }
  void setPCondicionIVA(const QString& c) override { condicion_ = c; }
  void Show() override {
    // The total the window works out from what it was handed, as its acceptance does.
    pTotal = pNetoGravado + pNetoNoGravado + pImporteIVA + pImporteIVA2 + pImporteIVA3 + pImporteIVARec +
             pImpuestoInterno + pimpuestoITC + pPercepcionIVA + pPercepcionIBrutos;
    pAcepto = true;
    pCargoMediosDePago = true;
    const QString total = texto(totals::CajaTotales::TxtTot_Debitos);
    setTexto(totals::CajaTotales::TxtTot_Cobrado, total);
    setTexto(totals::CajaTotales::TxtTot_Creditos, QStringLiteral("0"));
    pagos_.setRows(2);  // one cash line for the whole total
    pagos_.setTextMatrix(1, common::ColMedioPago::Cpte, QStringLiteral("01"));
    pagos_.setTextMatrix(1, common::ColMedioPago::Importe, total);
  }
  void Hide() override {}
  void Unload() override {}
  void CalcularTotales(bool, bool) override {}
  void InicializaGrids() override {}
  void MediosPagoDefault() override {}
  void ObtieneTotales(bool&) override { Show(); }
  void setTabVisible(int, bool) override {}
  void setCampoHabilitado(const QString&, bool) override {}
  void setTextoCampo(const QString&, const QString&) override {}
  QString texto(totals::CajaTotales c) const override { return cajas_.value(int(c)); }
  void setTexto(totals::CajaTotales c, const QString& t) override { cajas_[int(c)] = t; }
  QString ChkNoPasarACosto() const override { return QStringLiteral("0"); }
  ui::FlexGrid& MSFlexGrid2() override { return pagos_; }

 private:
  QString condicion_;
  QHash<int, QString> cajas_;
  ui::FlexGrid pagos_{2, common::ColMedioPago::kColumnas};
};

// What the save members were asked for, in order.
struct Registro {
  QStringList llamadas;
};

class GrabacionGuion : public voucher::Grabacion {
 public:
  GrabacionGuion(voucher::FrmMvVentas& f, Registro& r) : Grabacion(f), r_(r) {}
  void ActualizarDatos() override {
    r_.llamadas << QStringLiteral("ActualizarDatos");
    estado.mRenumerar = estado.mDatosConError = false;
    estado.mIdCpteGrabado = form.CampoCabecera(QStringLiteral("SUCURSAL"))->text() +
                            form.CampoCabecera(QStringLiteral("NUMERO"))->text() +
                            form.CampoCabecera(QStringLiteral("LETRA"))->text();
  }
  void AsignarNumeroComprobante(bool) override { r_.llamadas << QStringLiteral("AsignarNumeroComprobante"); }

 private:
  Registro& r_;
};

class ReglasAceptan : public voucher::Reglas {
 public:
  using Reglas::Reglas;
  bool DatosValidos() override { return true; }
};

// The new empty voucher is left out: the invoice stays typed for the next round.
class ReinicioGuion : public voucher::Reinicio {
 public:
  ReinicioGuion(voucher::FrmMvVentas& f, Registro& r) : Reinicio(f), r_(r) {}
  void inicializa() override { r_.llamadas << QStringLiteral("inicializa"); }
  void Form_Unload(int) override { r_.llamadas << QStringLiteral("Form_Unload"); }

 private:
  Registro& r_;
};

// The demo database, the form loaded on it and the 100-line cash invoice to C0001 typed.
struct Demo {
  Demo() {
    cargado = benchdemo::abreFacturaContado(carpeta, dialogos, form, kLineas);
    form->instala<GrabacionGuion>(registro);
    form->instala<ReglasAceptan>();
    form->instala<ReinicioGuion>(registro);
    entorno = totals::CreaTotalesEntorno();
  }
  ~Demo() { benchdemo::cierra(form); }
  // The save's end drops the totals object; the next round's one, as the form makes it.
  void totales() { form->mTotales = std::make_unique<totals::clsTotales>(*entorno, [] { return std::make_unique<VentanaContado>(); }); }

  QTemporaryDir carpeta;
  benchmain::DialogosPorDefecto dialogos;
  Registro registro;
  std::unique_ptr<totals::TotalesEntorno> entorno;
  std::unique_ptr<voucher::FrmMvVentas> form;
  bool cargado = false;
};

void GrabarFacturaDe100Lineas(benchmark::State& state) {
  Demo d;
  if (!d.cargado) return state.SkipWithError("the demo invoice could not be typed");
  voucher::FrmMvVentas& f = *d.form;
  const QStringList esperadas{QStringLiteral("ActualizarDatos"), QStringLiteral("inicializa")};
  bool bien = true;
  for (auto _ : state) {
    state.PauseTiming();
    d.registro.llamadas.clear();
    f.estado.mIdCpteGrabado.clear();
    d.totales();
    state.ResumeTiming();
    f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    state.PauseTiming();
    if (bien && (d.registro.llamadas != esperadas || f.estado.mDatosConError)) {
      std::fprintf(stderr, "calls: %s\n", qPrintable(d.registro.llamadas.join(QStringLiteral(", "))));
      bien = false;
    }
    state.ResumeTiming();
  }
  if (!bien) state.SkipWithError("the save did not run whole");
}
BENCHMARK(GrabarFacturaDe100Lineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
