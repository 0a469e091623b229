// ventas: the sales and point-of-sale program.
#include "Comandos.h"
#include "GuionDialogos.h"
#include "LanzadorProgramas.h"
#include "common/ServiciosComunes.h"
#include "data/DB_Dll.h"
#include "data/Secrets.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "data/StartupArgumentos.h"
#include "einvoice/EstadoFE.h"
#include "lookup/ServiciosInicio.h"
#include "platform/db/SchemaLoader.h"
#include "platform/report/InstalaReportes.h"
#include "platform/report/RenderizadorQt.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/TeclasEnOrden.h"
#include "platform/ui/TraduccionQt.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/DisposicionBorradorIR.h"
#include "voucher/startup/Arranque.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QProgressDialog>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace data;
using namespace lookup;

namespace {

// The arguments in memory of the program's own: Qt and the start-up read them from here, so
// the process's argument memory can lose its secrets before anything else runs.
struct ArgumentosPropios {
  ArgumentosPropios(int n, char** v) : argc(n) {
    for (int i = 0; i < n; ++i) copias.emplace_back(v[i]);
    for (QByteArray& c : copias) punteros.push_back(c.data());
    punteros.push_back(nullptr);
    BorraSecretosArgumentos(n, v);
  }
  // Once the start-up has its command line, the copies lose the secrets too.
  void borra() { BorraSecretosArgumentos(argc, punteros.data()); }
  int argc;
  std::vector<QByteArray> copias;
  std::vector<char*> punteros;
};

QStringList argumentos(int argc, char** argv) {
  QStringList l;
  for (int i = 1; i < argc; ++i) l << QString::fromLocal8Bit(argv[i]);
  return l;
}

// What an unattended run leaves in its log once started: who, with which box and time-out, and
// whether a password was kept (never the password).
QString resumenSesion() {
  const Session& s = Session::current();
  return QStringLiteral("inicio\tUsuarioLogeado=") + s.UsuarioLogeado + QStringLiteral("\tIdCaja=") + s.IdCaja +
         QStringLiteral("\tSegundosTimeOut=") + QString::number(s.SegundosTimeOut) + QStringLiteral("\tgEsAdmin=") +
         QString::number(gDB().gEsAdmin ? 1 : 0) + QStringLiteral("\tIdControlAcceso=") +
         QString::number(s.IdControlAcceso) + QStringLiteral("\tClaveUsuarioLogeado=") +
         (s.ClaveUsuarioLogeado.isEmpty() ? QStringLiteral("vacia") : QStringLiteral("retenida")) +
         QStringLiteral("\tParametroAdicional=") + s.ParametroAdicional;
}

// The form's first paint, then what its load left for then (once the window is on the screen,
// so the operator sees it while that runs).
class TrasPrimeraPintura : public QObject {
 public:
  explicit TrasPrimeraPintura(voucher::FrmMvVentas& ventana) : QObject(&ventana), ventana_(ventana) {
    ventana.installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == &ventana_ && e->type() == QEvent::Paint && !pedido_) {
      pedido_ = true;
      QTimer::singleShot(0, &ventana_, [this] { ventana_.arranque().TrasMostrar(); });
    }
    return false;
  }

 private:
  voucher::FrmMvVentas& ventana_;
  bool pedido_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  ArgumentosPropios propios(argc, argv);
  const QStringList args = argumentos(propios.argc, propios.punteros.data());
  if (!args.isEmpty() && (args.first() == QLatin1String("--set-password") || args.first() == QLatin1String("--set-config") ||
                          args.first() == QLatin1String("--crea-base") || args.first() == QLatin1String("--carga-sql") ||
                          args.first() == QLatin1String("--help") || args.first() == QLatin1String("--recalcula-saldos"))) {
    QCoreApplication app(propios.argc, propios.punteros.data());
    QCoreApplication::setApplicationName(QStringLiteral("ventas"));
    const QString orden = args.first();
    if (orden == QLatin1String("--help")) {
      MuestraAyuda();
      return 0;
    }
    if (orden == QLatin1String("--recalcula-saldos")) return ComandoRecalculaSaldos(args.mid(1));
    if (args.size() < 2) {
      MuestraAyuda();
      return 2;
    }
    if (orden == QLatin1String("--crea-base")) return ComandoCreaBase(args.mid(1));
    if (orden == QLatin1String("--carga-sql")) return ComandoCargaSql(args.mid(1));
    if (orden == QLatin1String("--set-config")) return ComandoSetConfig(args[1], args.mid(2));
    return ComandoSetPassword(args[1], args.mid(2));
  }

  QApplication app(propios.argc, propios.punteros.data());
  ui::InstalaTraduccionQt(app);  // Qt's own questions (a PDF over an existing file) in Spanish
  QCoreApplication::setApplicationName(QStringLiteral("ventas"));
  QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/ICONKELVARO")));
  // A cashier types ahead of the screen: every key reaches, in order, where the form has got to.
  ui::instalaTeclasEnOrden();
  // Opening a file of years of a shop made by an earlier version brings it up (its balances
  // recomputed): a window shows how it goes when that takes more than a second.
  std::unique_ptr<QProgressDialog> progreso;
  db::SchemaLoader::setAvance([&progreso](int hechos, int total, const QString& paso) {
    if (!progreso) {
      progreso = std::make_unique<QProgressDialog>();
      progreso->setWindowTitle(QStringLiteral("Ventas"));
      progreso->setCancelButton(nullptr);
      progreso->setWindowModality(Qt::ApplicationModal);
      progreso->setMinimumDuration(1000);
    }
    progreso->setMaximum(total);
    progreso->setLabelText(paso.isEmpty() ? QString() : QStringLiteral("Actualizando la base de datos: ") + paso);
    progreso->setValue(hechos);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });

  std::unique_ptr<GuionDialogos> guion;
  if (!qEnvironmentVariableIsEmpty("VENTAS_DIALOG_SCRIPT"))
    guion = std::make_unique<GuionDialogos>(qEnvironmentVariable("VENTAS_DIALOG_SCRIPT"),
                                            qEnvironmentVariable("VENTAS_DIALOG_LOG"));

  common::InstalaServiciosComunes();
  // The revenue agency's password is read and written encrypted from the start.
  data::secretos::RegistraClaveSecreta(QStringLiteral("PasswordRentas"));
  InstalaServiciosInicio();
  InstalaLanzadorProgramas();
  // The article search's selection grid is laid out as the voucher's line record.
  voucher::InstalaDisposicionBorrador();
  // Vouchers and entries print through our renderer, from the layouts in the program folder.
  report::RenderizadorQt renderizador;
  helper::instalaRenderizadorReportes(&renderizador);
  // A release's new layouts replace the copies an earlier release left; a shop's edited one stays,
  // told once.
  for (const QString& n : report::instalaReportes(rt::programFolder()).avisar)
    std::fputs(QStringLiteral("Se conserva el reporte %1 de la carpeta del programa (%2), modificado en esta instalación; "
                              "el de esta versión está en /usr/share/ventas/reports: para usarlo, borre el de la "
                              "carpeta del programa.\n")
                   .arg(n, rt::programFolder())
                   .toLocal8Bit()
                   .constData(),
               stderr);

  // The start-up's command line: the arguments QApplication left, without the program's options.
  QStringList resto = QCoreApplication::arguments().mid(1);
  const bool demo = resto.removeAll(QStringLiteral("--demo")) > 0;
  // The menu entry's start: the station's own connection, remembered once it got in.
  const bool estacion = resto.removeAll(QStringLiteral("--estacion")) > 0 && !demo;
  // The family's deferred-processing and viewer editions are this program started with their option.
  for (auto it = resto.begin(); it != resto.end();) {
    einvoice::Edicion edicion = einvoice::Edicion::Ventas;
    if (einvoice::EdicionDeOpcion(*it, edicion)) {
      einvoice::setEdicion(edicion);
      it = resto.erase(it);
    } else {
      ++it;
    }
  }
  if (demo) {
    QString motivo;
    if (!PreparaBaseDemo(motivo)) {
      ui::MsgBox(QStringLiteral("No se pudo crear la base de demostración:\r\n") + motivo, ui::vbCritical,
                 QStringLiteral("Atencion!"));
      return 2;
    }
    setLineaComandosProceso(LineaComandosDemo(ArchivoBaseDemo()));
  } else {
    const QString linea = resto.join(QLatin1Char(' '));
    setLineaComandosProceso(estacion && linea.trimmed().isEmpty() ? ConexionEstacion() : linea);
  }
  propios.borra();

  int codigo = 0;
  {
    voucher::FrmMvVentas ventana;
    ventana.arranque().DifiereNumeracionFE(true);
    const voucher::ResultadoCarga r = ventana.arranque().Form_Load();
    setLineaComandosProceso(OcultaSecretosLinea(LineaComandosProceso()));  // read once; kept no longer
    if (!r.iniciado()) {
      if (guion) guion->anota(QStringLiteral("fin\t") + QString::number(r.codigoSalida()));
      Session::reset();
      return r.codigoSalida();
    }
    if (guion) guion->anota(resumenSesion());
    if (estacion) GrabaConexionEstacion(LineaConexionSesion());
    new TrasPrimeraPintura(ventana);
    ventana.show();
    // A scripted run closed at once still makes the checks its load left for the window.
    if (guion && guion->tomaDirectiva(QStringLiteral("cerrar")))
      QTimer::singleShot(0, &ventana, [&ventana] {
        ventana.arranque().TrasMostrar();
        ventana.close();
      });
    // A run the start-up already ended (its exit came before the loop, which would not see it)
    // does not wait for a window that has gone.
    codigo = ventana.Terminado() ? ventana.CodigoFin() : app.exec();
    // However the event loop ended, the run ends through the form's end (the leaving time).
    ventana.TerminaPrograma(codigo);
  }
  Session::reset();
  return codigo;
}
