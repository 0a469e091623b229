// The weighing scale the demo reads: a pseudo-terminal whose path is written to the file given,
// answering every request with the weight given (kilograms, "1,250" or "1.250").
//   scale_sim --archivo-dispositivo FILE [--peso KG] [--modelo 0|1]

#include "support/scale_sim/SimuladorBalanza.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  QString archivo;
  double kilos = 1.25;
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--archivo-dispositivo")) archivo = args[i + 1];
    else if (args[i] == QLatin1String("--peso")) kilos = QString(args[i + 1]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  }
  simbalanza::SimuladorBalanza sim;
  const int decimas = int(std::lround(kilos * 10));
  sim.setDecimas(decimas);
  sim.setTextoW(QByteArray::number(kilos, 'f', 3).replace('.', ',') + '\r');
  std::printf("%s\n", qPrintable(sim.dispositivo()));
  std::fflush(stdout);
  if (!archivo.isEmpty()) {
    QFile f(archivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    f.write(sim.dispositivo().toLocal8Bit() + '\n');
  }
  return app.exec();
}
