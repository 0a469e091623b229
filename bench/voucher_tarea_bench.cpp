// A task code left in the task cell of the last line of a 200-line voucher: the task looked up,
// the repeat search over the other lines, the line filled and totalled, and the whole voucher
// re-totalled. The form is not shown. Goal: under 2 ms.
#include "BaseDemo.h"
#include "Sesion.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaLoader.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/validation/Validacion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <cstdlib>

namespace {

// Serves as the number of tasks in the table and of lines in the voucher, so the code typed on the
// last line, 200, exists as a task.
constexpr int kLineas = 200;
namespace ct = common::ColTarea;

// Nobody answers a dialog in a timed run: one shown is reported and the run fails.
benchmain::DialogosVistos gDialogos;

void preparaBase() {
  static const QDir dir(benchmain::carpetaPropia("tarea"));
  const QString archivo = dir.filePath(QStringLiteral("tarea.db"));
  db::Connection c;
  c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=%1;Create=Yes;").arg(archivo));
  benchmain::aplicaEsquema(c);
  // Each step runs only if those before it succeeded, and a failure anywhere ends the program
  // before anything is measured.
  bool ok = c.tryExecuteBound(QStringLiteral("BEGIN"), {});
  // The codes are right-aligned to four characters, so task 7 is stored as three spaces and a 7.
  // The hourly value is 100 + i, which makes it 300 for task 200.
  ok = ok && c.tryExecuteBound(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                              "INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, Exento, ValorHora, HorasEstimadas, "
                                              "descripcionadicional, pidedatosadic, CuentaContable, TasaIVA) SELECT printf('%4d', i), "
                                              "'TAREA ' || i, 0, 100 + i, 90, 'ADICIONAL', 0, '4110', 21 FROM n")
                                   .arg(kLineas),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES "
                                              "('DATOS', 'CONDIVAEMPRESA', '1', 0), ('DATOS', 'PIVA', '21', 0)"),
                               {});
  ok = ok && c.tryExecuteBound(QStringLiteral("INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   1', 'RESPONSABLE INSCRIPTO')"), {});
  ok = ok && c.tryExecuteBound(QStringLiteral("COMMIT"), {});
  if (!ok) std::abort();
  // The loading connection is closed before the session opens the same file.
  c.Close();
  benchmain::abreSesion(archivo);
}

void CeldaDeTareaEnUnComprobanteDe200Lineas(benchmark::State& state) {
  voucher::FrmMvVentas form;
  form.estado.CondicionIVAEmpresa = QStringLiteral("1");
  form.estado.PIVA = 21;
  form.CmbTC->addItem(QStringLiteral("Factura    FC"));
  form.lblTC->setText(QStringLiteral("..."));
  // Naming std::pair in the first element fixes the type of the list; the other elements are
  // converted to it.
  for (const auto& [campo, valor] : {std::pair{"CONDICIONIVA", "1"}, {"CLASEPR", "1"}, {"LETRA", "A"}})
    form.CampoCabecera(QLatin1String(campo))->setText(QLatin1String(valor));
  // The other two grids laid out empty, as the voucher type lays them.
  for (auto [otra, columnas] : {std::pair{&form.MSFlexGrid2, common::ColArticulo::kColumnas}, {&form.MSFlexGrid3, common::ColOtroConcepto::kColumnas}}) {
    otra->setFixedCols(0);
    otra->setCols(columnas);
    otra->setRows(2);
  }
  ui::FlexGrid& g = form.MSFlexGrid1;
  g.setFixedCols(0);
  g.setCols(ct::kColumnas);
  g.setRows(kLineas + 1);
  // Stops one short of kLineas: the last row stays empty for the rounds to fill. The amounts agree
  // with each other: 100 plus 21 % is 121, and 01:30 is an hour and a half, so the total is 181,5.
  for (int r = 1; r < kLineas; ++r) {
    g.setTextMatrix(r, ct::Codigo, QString::number(r));
    g.setTextMatrix(r, ct::Cantidad, QStringLiteral("01:30"));
    g.setTextMatrix(r, ct::Importe, QStringLiteral("121"));
    g.setTextMatrix(r, ct::ImporteSinIVA, QStringLiteral("100"));
    g.setTextMatrix(r, ct::AuxEsExento, QStringLiteral("0"));
    g.setTextMatrix(r, ct::Total, QStringLiteral("181,5"));
  }
  // Prepares the edit box for the task code column once, before the rounds type into it.
  form.mCmnCptes.TextPropiedades(*form.TxtEdit, ct::Codigo);
  for (auto _ : state) {
    // The row, the column and the quantity are set again every round, so that none depends on
    // where the validation left the cursor or on the quantity it filled in.
    g.setRow(kLineas);
    g.setCol(ct::Codigo);
    g.setTextMatrix(kLineas, ct::Cantidad, QString());
    // Types 200, a code that none of the other lines has (they carry 1 to 199), so the repeat
    // search goes through them without a match.
    form.TxtEdit->setText(QString::number(kLineas));
    if (!form.validacion().CampoValida(*form.TxtEdit)) state.SkipWithError("la tarea no se acepto");
  }
  // The flag belongs to a global object, so one check after the loop covers every round. The two
  // checks below make sure that the line and the voucher were really totalled, since an accepted
  // code alone does not show it.
  if (gDialogos.visto) state.SkipWithError("se mostro un dialogo");
  if (g.TextMatrix(kLineas, ct::Total).trimmed().isEmpty()) state.SkipWithError("la linea no se totalizo");
  if (form.LblTotal->text().trimmed().isEmpty()) state.SkipWithError("el comprobante no se totalizo");
  state.counters["lineas"] = kLineas;
}
BENCHMARK(CeldaDeTareaEnUnComprobanteDe200Lineas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Installed before the database and the form are made. The object is global, so the pointer
  // stays valid until main returns.
  ui::installDialogService(&gDialogos);
  preparaBase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
