// The counter's operations on five years of a busy shop (bench/Historia.h: a million vouchers,
// 200,000 articles) against the same operations on the fresh demo, in the same run: each round
// runs the operation on the kept history, then on a copy of the demo (bench/Cociente.h,
// "cociente" = history / demo). Goal: within 1.2x, the fifth year as fast as the first day.
// - GrabacionDeFactura: the save of a cash invoice A of 20 lines to C0001 (one of the
//   history's busiest customers, its articles among the most sold), typed once on the form;
//   each round saves it on either file and puts the file back.
// - AjusteDelTicket: the fiscal ticket's adjustment to the controller's total (its amounts
//   rewritten, its action row), the balance triggers after it.
// - AnulacionDelTicket: a ticket's annulment mark on the voucher and its stock movements, in
//   one transaction, and put back.
// - SaldoDelComprobante: a voucher's outstanding balance and the customer's balance, as the
//   collection and the credit check read them.
// - ResumenDelCliente: what C0001 owes and its pending credits, voucher by voucher (the window
//   of its balance's detail).
// - PedidosPendientes: the voucher picker over the pending orders of C0001.
// - EscaneoDeUnCodigo: a barcode through the quick-entry bar into a 5-line voucher.
// - ListadoDeArticulos: the article search's listing of the demo's yerbas.
// - ArranqueDelFormulario: the voucher form made and loaded (its settings, series and the
//   electronic numbering's check).
// - TotalesDelDia: the X and the Z's totals of one box and day (`CalculaTotalesCaja`).
#include "BenchMain.h"
#include "CargaRapida.h"
#include "Cociente.h"
#include "GrabacionDemo.h"
#include "Historia.h"
#include "Sesion.h"

#include "accounting/ast.h"
#include "articles/FrmConsArticulos.h"
#include "cash/CierreAperturaCaja.h"
#include "common/AccionesCpte.h"
#include "customers/FrmDetalleSaldoAnterior.h"
#include "customers/Reimpresion.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "voucher/grids/DisposicionBorradorIR.h"
#include "voucher/loadfrom/FrmConsComprobantes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTreeWidget>

#include <functional>

namespace {

class SinAvisos : public ui::DialogService {
 public:
  int msgBox(const QString& texto, int style, const QString&) override {
    std::fprintf(stderr, "dialogo: %s\n", qPrintable(texto.left(200)));
    ++vistos;
    return ui::msgBoxLayout(style).defaultAnswer;
  }
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& r) override { return {true, r.defaultText}; }
  QString openFile(const ui::FileDialogRequest&) override { return QString(); }
  int showModal(QDialog&) override {
    ++vistos;
    return 0;
  }
  int vistos = 0;
};

// The ticket the operations work on, the same on both files: the last one of the final consumer,
// saved with its line, its stock movement and its entry as the history's are (untimed, through
// the triggers; once on the kept history).
struct Ticket {
  QString tc = QStringLiteral("TK"), id = QStringLiteral("001000000001B");
};
bool guardaTicket(const QString& archivo) {
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QLatin1Char(';'));
  {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT 1 AS X FROM V_MV_CPTE WHERE TC = 'TK  ' AND IDCOMPROBANTE = '001000000001B' AND IDCOMPLEMENTO = 0"),
            &c, db::adOpenForwardOnly, db::adLockReadOnly);
    if (!rs.EOF()) return true;  // saved by an earlier run on the kept history
  }
  return c.tryExecute(QStringLiteral(
      "BEGIN TRANSACTION\r"
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, anulada, Importe, "
      "Importe_S_IVA, NetoGravado, AlicIva, ImporteIVA, Moneda, Cotizacion, CONDICIONIVA, UNEGOCIO, USUARIO, APROBADO, FINALIZADA) "
      "VALUES ('TK  ', '001000000001B', 0, 'C0090', 'Consumidor Final', '0010', '00000001', 'B', '2026-12-30 00:00:00', 0, 121, 100, "
      "100, 21, 21, '1', 1, '5', '   1', 'DEMO', 1, 0)\r"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, CANTIDAD, IDUNIDAD, IdUnidadBase, "
      "CantidadUD, IMPORTE, IMPORTE_S_IVA, AlicIVA, Exento, Total, TotalFinal, IdLista, Costo, Secuencia) VALUES ('TK  ', "
      "'001000000001B', 0, '                     1001', 'ARTICULO', 1, 'UN  ', 'UN  ', 1, 100, 100, 21, 0, 100, 121, '   1', 60, 1)\r"
      "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDDEPOSITO, IDARTICULO, IDUNIDAD, IDUNIDADBASE, CANTIDAD, CANTIDADUD, "
      "FECHA, ANULADO) VALUES ('TK  ', '001000000001B', 0, '   1', '                     1001', 'UN  ', 'UN  ', -1, -1, "
      "'2026-12-30 00:00:00', 0)\r"
      "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, DETALLE, FECHA, IdCajas) "
      "VALUES (1, 'TK', '0010', '00000001', 'B', 'C0090', 'D', 121, 'Venta', '2026-12-30 00:00:00', '   1')\r"
      "COMMIT TRANSACTION"));
}
Ticket ticketDe(bool) { return Ticket(); }

// The two files of the run: the kept history (worked on in place, each benchmark putting back
// what it writes) and a copy of the fresh demo.
struct Archivos {
  QString historia, demo;
  static const Archivos& una() {
    static const Archivos a = [] {
      const QDir dir(benchmain::carpetaPropia("historia"));
      Archivos r{benchmain::historia(), dir.filePath(QStringLiteral("demo.db"))};
      benchmain::creaBaseDemo(r.demo);
      if (!guardaTicket(r.historia) || !guardaTicket(r.demo)) std::abort();
      // The invoice's series and print as bench/FacturaDemo.h leaves the demo's (the history's
      // stock of its articles is their opening movements').
      db::Connection c;
      c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + r.historia + QLatin1Char(';'));
      if (!c.tryExecute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1\r"
                                       "UPDATE TA_CONFIG_IMP_CPTE SET CANTLINEAS = 1000 WHERE TC = 'FC' AND LETRA = 'A'")))
        std::abort();
      return r;
    }();
    return a;
  }
};

// Each round: `op(true)` on the history, then `op(false)` on the demo, each with the session
// on its file (the switch untimed). `op` returns false when the work it measures broke.
void pareado(benchmark::State& state, double metaHumo, const std::function<bool(bool)>& op) {
  const Archivos& a = Archivos::una();
  benchmain::carpetaPropia("historia");  // the program folder again, after a benchmark of its own
  SinAvisos avisos;
  ui::installDialogService(&avisos);
  data::Session::reset();
  benchmain::Cociente cociente(1.2, 1, metaHumo);
  bool bien = true;
  // The session's switch to the other file, and a round of the operation there, untimed: what a
  // connection does once (the schema read, its statements prepared) is no part of either side.
  const auto en = [&](bool h) {
    benchmain::abreSesionDemo(h ? a.historia : a.demo);
    bien = op(h) && bien;
  };
  for (auto _ : state) {
    state.PauseTiming();
    en(true);
    state.ResumeTiming();
    bien = cociente.medida([&] { return op(true); }) && bien;
    state.PauseTiming();
    en(false);
    bien = cociente.base([&] { return op(false); }) && bien;
    state.ResumeTiming();
  }
  data::gDB().gCnn().Close();
  data::gDB().gOpenFlag = false;
  data::Session::reset();
  ui::installDialogService(nullptr);
  if (!bien) return state.SkipWithError("the operation failed");
  if (avisos.vistos > 0) return state.SkipWithError("a box was shown");
  cociente.informa(state);
}

db::Connection& cnn() { return data::gDB().gCnn(); }

// Rounds of a repetition: a ratio is a median of a few rounds, even at the smoke size.
int vueltas(int completa, int humo) { return benchmain::humo() ? humo : completa; }

bool ejecuta(const QString& sql) {
  long filas = 0;
  return cnn().tryExecute(sql, &filas) && filas > 0;
}

void GrabacionDeFactura(benchmark::State& state) {
  const Archivos& a = Archivos::una();
  benchdemo::Demo d(benchmain::humo() ? 5 : 20);
  if (!d.cargado) return state.SkipWithError("the demo invoice could not be typed");
  const QString demo = QDir(d.carpeta.path()).filePath(QStringLiteral("demo.db"));
  benchmain::Cociente cociente(1.2, 1, 1.5);
  bool grabo = true;
  d.graba([&] {
    voucher::FrmMvVentas& f = *d.form;
    voucher::Grabacion& g = f.grabacion();
    std::unique_ptr<benchdemo::Vuelta> vuelta;
    const auto deshace = [&] {
      vuelta->deshace();
      f.estado.mDatosConError = f.estado.mRenumerar = false;
      f.estado.mIdCpteGrabado.clear();
    };
    const auto salva = [&] {
      g.Grabacion::ActualizarDatos();
      return !f.estado.mDatosConError && !f.estado.mIdCpteGrabado.isEmpty();
    };
    // The session on the file, and a save there untimed (what a connection does once).
    const auto en = [&](const QString& archivo) {
      vuelta.reset();
      data::gDB().gCnn().Close();
      data::gDB().gCnn().Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QLatin1Char(';'));
      vuelta = std::make_unique<benchdemo::Vuelta>(benchdemo::crudo());
      grabo = salva() && grabo;
      vuelta->aprende();
      deshace();
    };
    for (auto _ : state) {
      state.PauseTiming();
      en(a.historia);
      state.ResumeTiming();
      grabo = cociente.medida(salva) && grabo;
      state.PauseTiming();
      deshace();
      en(demo);
      state.ResumeTiming();
      grabo = cociente.base(salva) && grabo;
      state.PauseTiming();
      deshace();
      state.ResumeTiming();
    }
    vuelta.reset();
  });
  if (!grabo) return state.SkipWithError("the save failed");
  cociente.informa(state);
}
BENCHMARK(GrabacionDeFactura)->Unit(benchmark::kMillisecond)->Iterations(vueltas(20, 3));

void AjusteDelTicket(benchmark::State& state) {
  int vuelta = 0;
  pareado(state, 1.5, [&](bool h) {
    const Ticket t = ticketDe(h);
    if (t.id.isEmpty()) return false;
    // The adjustment's statement and its action row, as the fiscal print writes them, by turns
    // a cent up and back.
    const QString importe = (++vuelta / 2) % 2 ? QStringLiteral("Importe + 0.01") : QStringLiteral("Importe - 0.01");
    cnn().BeginTrans();
    bool bien = ejecuta(QStringLiteral("Update  V_MV_CPTE SET Importe = %1, NetoGravado = NetoGravado, ImporteIVA = ImporteIVA WHERE "
                                       "TC = '%2' AND IDCOMPROBANTE = '%3' AND IDCOMPLEMENTO = 0")
                            .arg(importe, t.tc.leftJustified(4), t.id));
    if (bien)
      common::RegistraAccion(t.tc, t.id, QStringLiteral("0"), false, true, QStringLiteral("ajuste x redondeo automatico"), QString(),
                             false);
    cnn().CommitTrans();
    return bien;
  });
}
BENCHMARK(AjusteDelTicket)->Unit(benchmark::kMillisecond)->Iterations(vueltas(50, 5));

void AnulacionDelTicket(benchmark::State& state) {
  pareado(state, 1.5, [&](bool h) {
    const Ticket t = ticketDe(h);
    if (t.id.isEmpty()) return false;
    bool bien = true;
    for (int marca : {1, 0}) {
      cnn().BeginTrans();
      bien = ejecuta(QStringLiteral("UPDATE V_MV_CPTE SET anulada = %1 WHERE TC = '%2' AND IDCOMPROBANTE = '%3' AND IDCOMPLEMENTO = 0")
                         .arg(marca)
                         .arg(t.tc.leftJustified(4), t.id)) &&
             bien;
      cnn().tryExecute(QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = %1 WHERE TC = '%2' AND IDCOMPROBANTE = '%3'")
                           .arg(marca)
                           .arg(t.tc.leftJustified(4), t.id));
      cnn().CommitTrans();
    }
    return bien;
  });
}
BENCHMARK(AnulacionDelTicket)->Unit(benchmark::kMillisecond)->Iterations(vueltas(50, 5));

void SaldoDelComprobante(benchmark::State& state) {
  pareado(state, 1.5, [&](bool h) {
    const Ticket t = ticketDe(h);
    if (t.id.isEmpty()) return false;
    const rt::Money saldo =
        accounting::ObtieneSaldoComprobante(QStringLiteral("C0090"), t.tc, t.id.left(4), t.id.mid(4, 8), t.id.right(1));
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT Saldo FROM VE_SALDOSCTA WHERE Cuenta = 'C0001'"), &cnn(), db::adOpenForwardOnly,
            db::adLockReadOnly);
    benchmark::DoNotOptimize(saldo);
    return !rs.EOF();
  });
}
BENCHMARK(SaldoDelComprobante)->Unit(benchmark::kMicrosecond)->Iterations(vueltas(200, 10));

// Nothing is reprinted here.
struct SinReimpresion : customers::Reimpresion {
  void GeneraAuxiliarRecibo_PagoCobranza(const QString&, const QString&, const QString&, const QString&, const QString&,
                                         QStringList&, long, long) override {}
  void GeneraAuxiliarComprobante(const QString&, const QString&, const QString&, const QString&, const QString&, int) override {}
  void ImprimirComprobante(const QString&, const QString&, const QString&, const QStringList&, int) override {}
};

void ResumenDelCliente(benchmark::State& state) {
  SinReimpresion sinReimpresion;
  std::unique_ptr<customers::FrmDetalleSaldoAnterior> f;
  pareado(state, 1.5, [&](bool) {
    if (!f) f = std::make_unique<customers::FrmDetalleSaldoAnterior>(sinReimpresion);
    f->CargaLvwPendientes(QStringLiteral("C0001"));
    f->CargaLvwCreditos(QStringLiteral("C0001"));
    return true;
  });
}
BENCHMARK(ResumenDelCliente)->Unit(benchmark::kMillisecond)->Iterations(vueltas(50, 5));

void PedidosPendientes(benchmark::State& state) {
  std::unique_ptr<voucher::FrmConsComprobantes> f;
  pareado(state, 2.0, [&](bool) {
    if (!f) {
      f = std::make_unique<voucher::FrmConsComprobantes>();
      f->TC = QStringLiteral("NP/PENDIENTES");
      f->Filtro = QStringLiteral(" CUENTA = 'C0001'");
    }
    f->ConsultaCptes();
    return true;
  });
}
BENCHMARK(PedidosPendientes)->Unit(benchmark::kMillisecond)->Iterations(vueltas(50, 5));

void EscaneoDeUnCodigo(benchmark::State& state) {
  std::unique_ptr<voucher::FrmMvVentas> f;
  constexpr int kLineas = 5;
  pareado(state, 1.5, [&](bool) {
    if (!f) {
      data::Session::current().ClasesPrecioUsuario = QStringLiteral("12345678");
      f = std::make_unique<voucher::FrmMvVentas>();
      benchdemo::preparaForm(*f, kLineas);
    }
    // The demo's 1001, on one line in ten of the history's.
    const bool bien = benchdemo::escanea(*f, kLineas, QStringLiteral("7790001000017"));
    benchdemo::vuelve(*f, kLineas);
    return bien;
  });
}
BENCHMARK(EscaneoDeUnCodigo)->Unit(benchmark::kMillisecond)->Iterations(vueltas(50, 5));

void ListadoDeArticulos(benchmark::State& state) {
  std::unique_ptr<articles::FrmConsArticulos> f;
  int filas = -1;
  pareado(state, 1.5, [&](bool) {
    if (!f) {
      voucher::InstalaDisposicionBorrador();
      f = std::make_unique<articles::FrmConsArticulos>();
      f->DesdeForm = f->EsVentas = true;
      f->Form_Load();
      f->txtField(QStringLiteral("DescripcionArticulo"))->setText(QStringLiteral("YERBA"));
    }
    f->CmdBuscar_Click();
    // The same rows on both files: the demo's own.
    const int n = f->ListView1->topLevelItemCount();
    if (filas < 0) filas = n;
    return n > 0 && n == filas;
  });
}
BENCHMARK(ListadoDeArticulos)->Unit(benchmark::kMillisecond)->Iterations(vueltas(50, 5));

void ArranqueDelFormulario(benchmark::State& state) {
  pareado(state, 1.5, [&](bool) {
    voucher::FrmMvVentas f;
    f.estado.pLlamadaInterna = true;
    return f.arranque().Form_Load().iniciado();
  });
}
BENCHMARK(ArranqueDelFormulario)->Unit(benchmark::kMillisecond)->Iterations(vueltas(10, 3));

void TotalesDelDia(benchmark::State& state) {
  pareado(state, 1.5, [&](bool) {
    cash::TotalesCaja t;
    QString caja = QStringLiteral("1"), fecha = QStringLiteral("15/12/2026");
    cash::CalculaTotalesCaja(caja, fecha, t);
    benchmark::DoNotOptimize(t);
    return true;
  });
}
BENCHMARK(TotalesDelDia)->Unit(benchmark::kMillisecond)->Iterations(vueltas(50, 5));

}  // namespace

int main(int argc, char** argv) { return benchmain::correConVentanas(argc, argv); }
