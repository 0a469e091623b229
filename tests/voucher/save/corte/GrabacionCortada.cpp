// The save of one demo invoice in a process of its own, which the engine's batch hook can kill
// at a chosen moment (as a power cut or a killed program would leave the file). The parent test
// copies the demo database, runs this program on the copy and reads the file afterwards.
//
//   grabacion_cortada <file> cuenta           saves; reports the statements of the transaction
//   grabacion_cortada <file> sentencia <k>    killed before the k-th of them (from 0)
//   grabacion_cortada <file> commit           killed while SQLite commits
//   grabacion_cortada <file> hecho            killed once the commit is done
//   grabacion_cortada <file> espera <us>      killed that many microseconds after the save began
//
// Writes "listo <IdComprobante>" just before the save and "grabado <IdComprobante> <statements>
// <microseconds>" after it; exits 2 with the reason when the save did not go as the demo's.
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "totals/clsTotales.h"
#include "voucher/EstacionArchivo.h"
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <chrono>
#include <thread>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

namespace col = common::ColArticulo;
using db::sqlite::BatchPoint;

enum class Corte { Ninguno, Sentencia, Commit, Hecho };

struct Plan {
  Corte corte = Corte::Ninguno;
  int objetivo = -1;
  int vistas = 0;      // statements of the transaction met so far
  bool hecho = false;  // the save's commit is done: later ones are not ours
} gPlan;
long long gEspera = -1;  // microseconds from the start of the save to the kill

// Only the statements inside a transaction count: the reads before the save commit nothing.
void gancho(BatchPoint punto, int, bool enTransaccion) {
  if (gPlan.hecho) return;
  switch (punto) {
    case BatchPoint::Statement:
      if (!enTransaccion) return;
      if (gPlan.corte == Corte::Sentencia && gPlan.vistas == gPlan.objetivo) raise(SIGKILL);
      ++gPlan.vistas;
      return;
    case BatchPoint::Commit:
      if (gPlan.corte == Corte::Commit) raise(SIGKILL);
      return;
    case BatchPoint::Committed:
      if (gPlan.corte == Corte::Hecho) raise(SIGKILL);
      gPlan.hecho = true;
      return;
  }
}

// Unbuffered: the parent reads the line while this process may be killed any moment after.
void dice(const QString& linea) {
  const QByteArray b = (linea + QLatin1Char('\n')).toUtf8();
  if (::write(1, b.constData(), size_t(b.size())) < 0) std::_Exit(3);
}

[[noreturn]] void falla(const QString& motivo) {
  const QByteArray b = (QStringLiteral("falla ") + motivo + QLatin1Char('\n')).toUtf8();
  if (::write(2, b.constData(), size_t(b.size())) < 0) {}
  std::_Exit(2);
}

bool leeModo(int argc, char** argv) {
  if (argc < 3) return false;
  const char* modo = argv[2];
  if (!std::strcmp(modo, "cuenta")) return true;
  if (!std::strcmp(modo, "espera") && argc > 3) {
    gEspera = std::atoll(argv[3]);
    return true;
  }
  if (!std::strcmp(modo, "commit")) gPlan.corte = Corte::Commit;
  else if (!std::strcmp(modo, "hecho")) gPlan.corte = Corte::Hecho;
  else if (!std::strcmp(modo, "sentencia") && argc > 3) {
    gPlan.corte = Corte::Sentencia;
    gPlan.objetivo = std::atoi(argv[3]);
  } else {
    return false;
  }
  return true;
}

class Factura {
 public:
  explicit Factura(const QString& archivo) {
    vouchertest::abreEstacion(archivo);
    if (!vouchertest::abreParaEntrada(f)) falla(QStringLiteral("el formulario no cargó"));
    // Opened by the operator, not by another form; a new voucher.
    f.estado.pLlamadaInterna = false;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  }

  // "FC" to C0001: 2 x 1001 and 1 x 1002, accepted in the totals window paid in cash.
  void escribe() {
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("FC")));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    if (!f.validacion().CampoValida(caja("CUENTA"))) falla(QStringLiteral("la cuenta C0001"));
    // The customer buys on account; this sale is in cash.
    caja("IDCOND_CPRA_VTA").setText(QStringLiteral("1"));
    if (!f.validacion().CampoValida(caja("IDCOND_CPRA_VTA"))) falla(QStringLiteral("la condición de contado"));
    f.MSFlexGrid2.setRows(3);
    celda(1, col::IdArticulo, QStringLiteral("1001"));
    celda(1, col::Cant, QStringLiteral("2"));
    celda(2, col::IdArticulo, QStringLiteral("1002"));
    if (f.MSFlexGrid2.TextMatrix(2, col::Total).trimmed().isEmpty()) falla(QStringLiteral("la línea del 1002 sin total"));
    // The real totals window: paid in cash on the payments tab, accepted with F2.
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado));
  }

  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }

  void graba() { f.acciones().UtilKit1_click(QStringLiteral("GRABAR")); }

  testsupport::ScriptedDialogs dialogs;
  const bool contado = true;
  voucher::FrmMvVentas f;

 private:
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  void celda(int fila, int columna, const QString& texto) {
    ui::FlexGrid& g = f.MSFlexGrid2;
    g.setRow(fila);
    g.setCol(columna);
    f.mCmnCptes.TextPropiedades(*f.txtEdit2, columna);
    f.txtEdit2->setText(texto);
    if (!f.validacion().CampoValida(*f.txtEdit2))
      falla(QStringLiteral("la celda %1,%2 = %3").arg(fila).arg(columna).arg(texto));
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!leeModo(argc, argv)) falla(QStringLiteral("uso: grabacion_cortada <archivo> <modo> [k]"));
  QApplication app(argc, argv);
  testsupport::installTestEnvironment();
  Factura factura(QString::fromLocal8Bit(argv[1]));
  factura.escribe();
  const QString clave = factura.clave();
  db::sqlite::setBatchHook(gancho);
  dice(QStringLiteral("listo ") + clave);
  const auto desde = std::chrono::steady_clock::now();
  if (gEspera >= 0)
    std::thread([desde] {
      std::this_thread::sleep_until(desde + std::chrono::microseconds(gEspera));
      raise(SIGKILL);
    }).detach();
  factura.graba();
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - desde);
  db::sqlite::setBatchHook(nullptr);
  if (factura.f.estado.mDatosConError) {
    QString vistos;
    for (const testsupport::AskedDialog& d : factura.dialogs.asked()) vistos += QStringLiteral(" [") + d.prompt + QStringLiteral("]");
    falla(QStringLiteral("la grabación informó un error;") + vistos);
  }
  for (const testsupport::AskedDialog& d : factura.dialogs.asked())
    if (!d.expected) falla(QStringLiteral("un diálogo inesperado: ") + d.prompt + QStringLiteral(" / ") + d.title);
  if (factura.f.estado.mIdCpteGrabado != clave)
    falla(QStringLiteral("grabado como ") + factura.f.estado.mIdCpteGrabado + QStringLiteral(", mostrado ") + clave);
  dice(QStringLiteral("grabado %1 %2 %3").arg(clave).arg(gPlan.vistas).arg(qint64(us.count())));
  std::fflush(nullptr);
  std::_Exit(0);  // the form's teardown is no part of the save
}
