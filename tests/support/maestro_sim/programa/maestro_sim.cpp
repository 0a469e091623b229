// maestro-sim: the master article catalogue on 127.0.0.1 for the demo. It answers until it is
// stopped; its address goes into the setting WSArticulos.
//
//   maestro-sim [--puerto 18444]

#include "support/maestro_sim/SimuladorMaestro.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  quint16 puerto = 18444;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--puerto")) {
      puerto = static_cast<quint16>(args[i + 1].toUInt());
    } else {
      std::fprintf(stderr, "maestro-sim: opción desconocida %s\n", qPrintable(args[i]));
      return 2;
    }
  }
  try {
    testsupport::maestrosim::SimuladorMaestro sim(puerto);
    QTextStream out(stdout);
    out << "maestro-sim: " << sim.url() << "\n";
    out.flush();
    return app.exec();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "maestro-sim: %s\n", e.what());
    return 1;
  }
}
