// ventas-renumera: the family's renumbering program, whose start window is the renumbering
// window; it starts with the same connection command line as the sales program, `--demo` on the
// sales program's demo database, and answers from the same dialog script (its `ventana` lines
// fill the window's boxes and press its buttons once it is shown).
#include "Comandos.h"
#include "GuionDialogos.h"
#include "common/ServiciosComunes.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "data/StartupArgumentos.h"
#include "lookup/ServiciosInicio.h"
#include "platform/ui/TraduccionQt.h"
#include "platform/ui/DialogService.h"
#include "renumbering/FrmRenumera.h"

#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

#include <vector>

int main(int argc, char** argv) {
  // Asked before any window: a terminal without a display gets its answer too.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(
        "Uso: ventas-renumera [\"@Server=...;@DbName=...;@Usuario=...;@Password=...;@Caja=...;\"]\n"
        "     ventas-renumera --demo\n"
        "La renumeracion de comprobantes: pasa un comprobante grabado a otro tipo, punto de venta,\n"
        "numero o letra, con todo lo que depende de el, en una sola transaccion. Toma los mismos\n"
        "datos de conexion que ventas; --demo abre la base de demostracion. Los datos de conexion, las\n"
        "carpetas, las variables de entorno y los codigos de salida son los de ventas (man ventas).\n",
        stdout);
    return 0;
  }
  // Qt and the start-up read the arguments from a copy; the process's own lose their secrets.
  std::vector<QByteArray> copias;
  for (int i = 0; i < argc; ++i) copias.emplace_back(argv[i]);
  std::vector<char*> punteros;
  for (QByteArray& c : copias) punteros.push_back(c.data());
  punteros.push_back(nullptr);
  data::BorraSecretosArgumentos(argc, argv);
  int n = argc;
  QApplication app(n, punteros.data());
  ui::InstalaTraduccionQt(app);  // Qt's own questions (a PDF over an existing file) in Spanish
  QCoreApplication::setApplicationName(QStringLiteral("ventas-renumera"));
  std::unique_ptr<GuionDialogos> guion;
  if (!qEnvironmentVariableIsEmpty("VENTAS_DIALOG_SCRIPT"))
    guion = std::make_unique<GuionDialogos>(qEnvironmentVariable("VENTAS_DIALOG_SCRIPT"),
                                            qEnvironmentVariable("VENTAS_DIALOG_LOG"));
  common::InstalaServiciosComunes();
  lookup::InstalaServiciosInicio();
  data::gDB().setPrograma(QLatin1String(renumbering::kProgramaRenumera));
  QStringList resto = QCoreApplication::arguments().mid(1);
  if (resto.removeAll(QStringLiteral("--demo")) > 0) {
    QString motivo;
    if (!PreparaBaseDemo(motivo)) {
      ui::MsgBox(QStringLiteral("No se pudo crear la base de demostración:\r\n") + motivo, ui::vbCritical,
                 QStringLiteral("Atencion!"));
      return 2;
    }
    data::setLineaComandosProceso(LineaComandosDemo(ArchivoBaseDemo()));
  } else {
    data::setLineaComandosProceso(resto.join(QLatin1Char(' ')));
  }
  data::BorraSecretosArgumentos(argc, punteros.data());
  int codigo = 0;
  {
    renumbering::FrmRenumera ventana;
    if (!ventana.Form_Load()) {
      data::Session::reset();
      return 1;
    }
    ventana.show();
    if (guion) {
      guion->anota(QStringLiteral("inicio\t") + ventana.windowTitle());
      QTimer::singleShot(0, &ventana, [&] {
        while (guion->actuaVentana(ventana)) {
        }
      });
    }
    codigo = app.exec();
  }
  data::Session::reset();
  return codigo;
}
