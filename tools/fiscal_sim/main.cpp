// The fiscal-controller simulator as a program, for the demo and for trying the drivers by
// hand: a first-generation unit on a pseudo-terminal and a second-generation one over HTTP on
// 127.0.0.1, both on one device. Prints the pseudo-terminal's device and the HTTP port on the
// first two lines, then one journal line per call.
//
// With --registro-comandera, a ticket printer on a second pseudo-terminal too: what it receives
// is appended to that file (its device is the second line of the device file).
//
// The serial line's faults on demand, each naming a command by its operation and occurrence
// (Item:2 is the second item): --ocupado Item:2:N (the print buffer full for N sends),
// --nak Item:3 (the frame taken with NAK once), --respuesta-daniada Pago:1 (its answer damaged
// once), --silencio-desde Item:2 (nothing answers from it on).
//
//   fiscal_sim [--puerto-red N] [--archivo-dispositivo FILE] [--punto-de-venta N]
//              [--registro-comandera FILE] [--ocupado OP:VEZ:N] [--nak OP:VEZ]
//              [--respuesta-daniada OP:VEZ] [--silencio-desde OP:VEZ]
#include "Frentes.h"
#include "Nucleo.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t gTermina = 0;

// "Item:2" (and ":N" after it, for the busy buffer's sends).
simfiscal::Disparo disparo(const QString& texto, int* veces = nullptr) {
  const QStringList p = texto.split(QLatin1Char(':'));
  if (veces && p.size() > 2) *veces = p.at(2).toInt();
  return {p.value(0), p.value(1).toInt()};
}
void alTerminar(int) { gTermina = 1; }

// A ticket printer: a pseudo-terminal whose bytes go to `registro` as they come.
struct Comandera {
  int maestro = -1, esclavo = -1;
  QString dispositivo;
  std::thread hilo;
  explicit Comandera(const QString& registro) {
    char nombre[256] = {};
    if (::openpty(&maestro, &esclavo, nombre, nullptr, nullptr) != 0) return;
    dispositivo = QString::fromLocal8Bit(nombre);
    hilo = std::thread([this, registro] {
      QFile f(registro);
      if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return;
      while (!gTermina) {
        pollfd p{maestro, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0) continue;
        char b[512];
        const ssize_t n = ::read(maestro, b, sizeof b);
        if (n > 0) {
          f.write(b, n);
          f.flush();
        }
      }
    });
  }
  ~Comandera() {
    if (hilo.joinable()) hilo.join();
    if (esclavo >= 0) ::close(esclavo);
    if (maestro >= 0) ::close(maestro);
  }
};
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser opciones;
  opciones.addHelpOption();
  opciones.addOption({QStringLiteral("puerto-red"), QStringLiteral("Puerto HTTP en 127.0.0.1 (0: cualquiera)."),
                      QStringLiteral("N"), QStringLiteral("6000")});
  opciones.addOption({QStringLiteral("archivo-dispositivo"), QStringLiteral("Escribe aquí el dispositivo del seudoterminal."),
                      QStringLiteral("FILE")});
  opciones.addOption({QStringLiteral("punto-de-venta"), QStringLiteral("Punto de venta del equipo."), QStringLiteral("N"),
                      QStringLiteral("1")});
  opciones.addOption({QStringLiteral("registro-comandera"), QStringLiteral("Una comandera que escribe aquí lo que recibe."),
                      QStringLiteral("FILE")});
  opciones.addOption({QStringLiteral("ocupado"), QStringLiteral("Ese comando halla la memoria de impresión llena N veces."),
                      QStringLiteral("OP:VEZ:N")});
  opciones.addOption({QStringLiteral("nak"), QStringLiteral("Ese comando se toma una vez con NAK."), QStringLiteral("OP:VEZ")});
  opciones.addOption({QStringLiteral("respuesta-daniada"), QStringLiteral("La respuesta a ese comando sale dañada una vez."),
                      QStringLiteral("OP:VEZ")});
  opciones.addOption({QStringLiteral("silencio-desde"), QStringLiteral("Desde ese comando el equipo no responde."),
                      QStringLiteral("OP:VEZ")});
  opciones.process(app);

  simfiscal::Nucleo nucleo;
  nucleo.puntoDeVenta(opciones.value(QStringLiteral("punto-de-venta")).toInt());
  simfiscal::Fallas fallas;
  fallas.ocupado = disparo(opciones.value(QStringLiteral("ocupado")), &fallas.vecesOcupado);
  fallas.nak = disparo(opciones.value(QStringLiteral("nak")));
  fallas.respuestaDaniada = disparo(opciones.value(QStringLiteral("respuesta-daniada")));
  fallas.silencioDesde = disparo(opciones.value(QStringLiteral("silencio-desde")));
  nucleo.fallas(fallas);
  nucleo.alAnotar([](const simfiscal::Llamada& l) {
    std::fprintf(stdout, "%s\n", l.texto().toUtf8().constData());
    std::fflush(stdout);
  });
  simfiscal::FrenteSerie serie(nucleo);
  // The second generation's own port (6000) may be taken by another program: any free one then.
  std::unique_ptr<simfiscal::FrenteRed> red;
  try {
    red = std::make_unique<simfiscal::FrenteRed>(nucleo, quint16(opciones.value(QStringLiteral("puerto-red")).toUInt()));
  } catch (const std::exception&) {
    red = std::make_unique<simfiscal::FrenteRed>(nucleo, 0);
  }
  std::fprintf(stdout, "serie %s\nred 127.0.0.1:%u\n", serie.dispositivo().toUtf8().constData(), unsigned(red->puerto()));
  std::fflush(stdout);
  std::unique_ptr<Comandera> comandera;
  if (opciones.isSet(QStringLiteral("registro-comandera")))
    comandera = std::make_unique<Comandera>(opciones.value(QStringLiteral("registro-comandera")));
  const QString archivo = opciones.value(QStringLiteral("archivo-dispositivo"));
  if (!archivo.isEmpty()) {
    QFile f(archivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      f.write(serie.dispositivo().toUtf8() + '\n' + (comandera ? comandera->dispositivo.toUtf8() + '\n' : QByteArray()));
  }
  std::signal(SIGTERM, alTerminar);
  std::signal(SIGINT, alTerminar);
  while (!gTermina) ::pause();
  return 0;
}
