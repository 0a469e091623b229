// consarticulos: the article search window as a program of its own. None of the window's mode
// flags is set, so its load starts the session and logs the operator in, and its closing ends
// the session and the program. `--demo` starts on the embedded demo database, as `ventas` does.
#include "Comandos.h"
#include "GuionDialogos.h"
#include "LanzadorProgramas.h"
#include "articles/FrmConsArticulos.h"
#include "common/ServiciosComunes.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "lookup/ServiciosInicio.h"
#include "platform/ui/TraduccionQt.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/TeclasEnOrden.h"
#include "voucher/grids/DisposicionBorradorIR.h"

#include <QApplication>
#include <QIcon>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
  // Asked before any window: a terminal without a display gets its answer too.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(
        "Uso: consarticulos [\"@Server=...;@DbName=...;@Usuario=...;@Password=...;@Caja=...;\"]\n"
        "     consarticulos --demo\n"
        "La Consulta de Articulos como programa propio: busca articulos por descripcion, codigo,\n"
        "codigo de barras, rubro o familia, con su precio, marca, proveedor y stock. Toma los mismos\n"
        "datos de conexion que ventas; --demo abre la base de demostracion. Los datos de conexion, las\n"
        "carpetas, las variables de entorno y los codigos de salida son los de ventas (man ventas).\n",
        stdout);
    return 0;
  }
  QApplication app(argc, argv);
  ui::InstalaTraduccionQt(app);  // Qt's own questions (a PDF over an existing file) in Spanish
  QCoreApplication::setApplicationName(QStringLiteral("consarticulos"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/ICONKELVARO")));
  ui::instalaTeclasEnOrden();

  std::unique_ptr<GuionDialogos> guion;
  if (!qEnvironmentVariableIsEmpty("VENTAS_DIALOG_SCRIPT"))
    guion = std::make_unique<GuionDialogos>(qEnvironmentVariable("VENTAS_DIALOG_SCRIPT"),
                                            qEnvironmentVariable("VENTAS_DIALOG_LOG"));
  common::InstalaServiciosComunes();
  lookup::InstalaServiciosInicio();
  InstalaLanzadorProgramas();
  voucher::InstalaDisposicionBorrador();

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

  int codigo = 0;
  {
    articles::FrmConsArticulos ventana;
    int fin = 0;
    ventana.TerminaPrograma = [&fin] {
      fin = 1;
      QCoreApplication::exit(0);
    };
    if (!ventana.Form_Load()) {
      if (guion) guion->anota(QStringLiteral("fin\t") + QString::number(ventana.codigoSalida()));
      data::Session::reset();
      return ventana.codigoSalida();
    }
    if (guion) guion->anota(QStringLiteral("inicio\t") + ventana.windowTitle());
    ventana.showMaximized();
    if (guion && guion->tomaDirectiva(QStringLiteral("cerrar")))
      QTimer::singleShot(0, &ventana, [&ventana] { ventana.close(); });
    codigo = fin ? 0 : app.exec();
  }
  data::Session::reset();
  return codigo;
}
