// A cash ticket to the final consumer on a station whose fiscal controller is the simulator on a
// pseudo-terminal, in a process of its own that the parent test kills at a chosen moment: at a
// statement of the save's transaction, at its commit, once committed (the engine's batch hook,
// here), or at a frame on the line (the parent, from the simulator's journal). The parent holds
// the database file, the program folder (Printers.Fis and Puertos.ini naming the unit's
// pseudo-terminal) and the unit.
//
//   ticket_cortado <file> <folder> inicio                 the form's start only (what a crash left is settled)
//   ticket_cortado <file> <folder> venta <n> [corte [k]]  the start, then a ticket of n lines saved;
//                                                         corte: sentencia <k> | commit | hecho
//
// Writes "listo" once the form is up and waits for a line on its input before the ticket; each
// message the operator was shown as "aviso <text>"; "grabado <IdComprobante>" after the save.
#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "platform/fiscal/DriverRed.h"
#include "platform/fiscal/DriverSerie.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "voucher/EstacionArchivo.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/TotalesOperador.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

using db::sqlite::BatchPoint;

enum class Corte { Ninguno, Sentencia, Commit, Hecho };
Corte gCorte = Corte::Ninguno;
int gObjetivo = -1, gVistas = 0;
bool gHecho = false;

void gancho(BatchPoint punto, int, bool enTransaccion) {
  if (gHecho) return;
  switch (punto) {
    case BatchPoint::Statement:
      if (!enTransaccion) return;
      if (gCorte == Corte::Sentencia && gVistas == gObjetivo) raise(SIGKILL);
      ++gVistas;
      return;
    case BatchPoint::Commit:
      if (gCorte == Corte::Commit) raise(SIGKILL);
      return;
    case BatchPoint::Committed:
      if (gCorte == Corte::Hecho) raise(SIGKILL);
      gHecho = true;
      return;
  }
}

// Unbuffered: the parent reads each line while this process may die any moment after.
void dice(const QString& linea) {
  QString una = linea;
  una.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
  const QByteArray b = (una + QLatin1Char('\n')).toUtf8();
  if (::write(1, b.constData(), size_t(b.size())) < 0) std::_Exit(3);
}

[[noreturn]] void falla(const QString& motivo) {
  const QByteArray b = (QStringLiteral("falla ") + motivo + QLatin1Char('\n')).toUtf8();
  if (::write(2, b.constData(), size_t(b.size())) < 0) {}
  std::_Exit(2);
}

// Every message told at once (the process may die before its end).
struct Avisos : testsupport::ScriptedDialogs {
  int msgBox(const QString& prompt, int style, const QString& title) override {
    dice(QStringLiteral("aviso ") + prompt);
    return ScriptedDialogs::msgBox(prompt, style, title);
  }
};

class Puesto {
 public:
  explicit Puesto(const QString& archivo)
      : instala_([] {
          return fiscal::Controles{std::make_unique<controlador::DriverSerie>(), std::make_unique<controlador::DriverRed>()};
        }) {
    vouchertest::abreEstacion(archivo);
    data::Session::current().DecimalesImportes = QStringLiteral("2");
    dialogs.allowUnasked();
    f = std::make_unique<voucher::FrmMvVentas>();
    if (!data::CargaParametros().completa() || !vouchertest::abreParaEntrada(*f)) falla(QStringLiteral("el formulario no cargó"));
    f->estado.pLlamadaInterna = false;
  }

  // "TK" to the final consumer, the lines 1001, 1002, ... one unit each, paid in cash.
  void escribe(int lineas) {
    f->acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    const int i = f->tipos().ObtieneIndexTC(QStringLiteral("TK"));
    if (i < 0) falla(QStringLiteral("sin el tipo TK"));
    f->CmbTC->setCurrentIndex(i);
    caja("Fecha").setText(QStringLiteral("02/04/2024"));
    caja("CUENTA").setText(QStringLiteral("C9999"));
    if (!f->validacion().CampoValida(caja("CUENTA"))) falla(QStringLiteral("la cuenta C9999"));
    for (int l = 0; l < lineas; ++l)
      if (!vouchertest::entraEnGrilla(*f, l + 1, common::ColArticulo::IdArticulo, QString::number(1001 + l)))
        falla(QStringLiteral("el artículo ") + QString::number(1001 + l));
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado));
  }
  void graba() { f->acciones().UtilKit1_click(QStringLiteral("GRABAR")); }

  Avisos dialogs;
  const bool contado = true;
  std::unique_ptr<voucher::FrmMvVentas> f;

 private:
  QLineEdit& caja(const char* campo) { return *f->CampoCabecera(QLatin1String(campo)); }
  fiscal::InstalaControles instala_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc < 4) falla(QStringLiteral("uso: ticket_cortado <archivo> <carpeta> inicio | venta <n> [corte [k]]"));
  const bool venta = !std::strcmp(argv[3], "venta");
  const int lineas = venta && argc > 4 ? std::max(1, std::atoi(argv[4])) : 1;
  if (venta && argc > 5) {
    if (!std::strcmp(argv[5], "commit")) gCorte = Corte::Commit;
    else if (!std::strcmp(argv[5], "hecho")) gCorte = Corte::Hecho;
    else if (!std::strcmp(argv[5], "sentencia") && argc > 6) {
      gCorte = Corte::Sentencia;
      gObjetivo = std::atoi(argv[6]);
    }
  }
  QApplication app(argc, argv);
  testsupport::installTestEnvironment();
  // The parent's program folder: the station's fiscal record and its port.
  qputenv("VENTAS_HOME", QByteArray(argv[2]));
  Puesto puesto(QString::fromLocal8Bit(argv[1]));
  dice(QStringLiteral("listo"));
  if (!venta) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
  std::string linea;
  std::getline(std::cin, linea);
  puesto.escribe(lineas);
  db::sqlite::setBatchHook(gancho);
  puesto.graba();
  db::sqlite::setBatchHook(nullptr);
  dice(QStringLiteral("grabado ") + puesto.f->estado.mIdCpteGrabado + (puesto.f->estado.mDatosConError ? QStringLiteral(" error") : QString()));
  std::fflush(nullptr);
  std::_Exit(0);
}
