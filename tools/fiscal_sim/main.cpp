// The fiscal-controller simulator as a program, for the demo and for trying the drivers by
// hand: a first-generation unit on a pseudo-terminal and a second-generation one over HTTP on
// 127.0.0.1, both on one device. Prints the pseudo-terminal's device and the HTTP port on the
// first two lines, then one journal line per call.
//
//   fiscal_sim [--puerto-red N] [--archivo-dispositivo FILE] [--punto-de-venta N]
#include "Frentes.h"
#include "Nucleo.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

#include <csignal>
#include <memory>
#include <cstdio>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t gTermina = 0;
void alTerminar(int) { gTermina = 1; }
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
  opciones.process(app);

  simfiscal::Nucleo nucleo;
  nucleo.puntoDeVenta(opciones.value(QStringLiteral("punto-de-venta")).toInt());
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
  const QString archivo = opciones.value(QStringLiteral("archivo-dispositivo"));
  if (!archivo.isEmpty()) {
    QFile f(archivo);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(serie.dispositivo().toUtf8() + '\n');
  }
  std::signal(SIGTERM, alTerminar);
  std::signal(SIGINT, alTerminar);
  while (!gTermina) ::pause();
  return 0;
}
