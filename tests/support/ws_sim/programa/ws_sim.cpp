// ws-sim: the tax authority's web services on 127.0.0.1 for the demo. It writes what the demo
// settings name into the program folder (the authority's certificate "afip_ca_info_homo.crt" and
// "afip_ca_info.crt", the issuer's "demo_fe.crt" and "demo_fe.key", and the same certificate and
// key as "Certificado.crt" and "CPrivada.key" for the taxpayer register) and answers until it is
// stopped. A new simulator knows no ticket, so the tickets the program kept for this issuer are
// dropped when it starts.
//
//   ws-sim [--puerto 18443] [--cuit 30000000000] [--carpeta <program folder>]

#include "platform/runtime/Paths.h"
#include "support/ws_sim/SimuladorWS.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Stopped by a signal (the demo launcher ends it with SIGTERM), it still ends through its
// destructors: the server's temporary folder goes with it.
int gSenal[2] = {-1, -1};
void alTerminar(int) {
  const char c = 1;
  [[maybe_unused]] const auto n = ::write(gSenal[1], &c, 1);
}

bool copia(const QString& de, const QString& a) {
  QFile::remove(a);
  return QFile::copy(de, a);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  quint16 puerto = 18443;
  QString cuit = QStringLiteral("30000000000");
  QString carpeta;
  const QStringList args = app.arguments();
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--puerto")) puerto = static_cast<quint16>(args[i + 1].toUInt());
    else if (args[i] == QLatin1String("--cuit")) cuit = args[i + 1];
    else if (args[i] == QLatin1String("--carpeta")) carpeta = args[i + 1];
    else {
      std::fprintf(stderr, "ws-sim: opción desconocida %s\n", qPrintable(args[i]));
      return 2;
    }
  }
  if (carpeta.isEmpty()) carpeta = rt::programFolder();
  if (::pipe(gSenal) != 0) return 1;
  QSocketNotifier senal(gSenal[0], QSocketNotifier::Read);
  QObject::connect(&senal, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
  for (int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, alTerminar);
  const QDir dir(carpeta);
  try {
    testsupport::wssim::SimuladorWS sim(dir.filePath(QStringLiteral("ws_sim")), cuit, puerto);
    // The demo database keeps its numbers between runs; so does the simulator.
    sim.fijaArchivoUltimos(dir.filePath(QStringLiteral("ws_sim_ultimos.txt")));
    // The taxpayer register's lookup reads the company's files by their fixed names.
    const bool ok = copia(sim.certificadoCA(), dir.filePath(QStringLiteral("afip_ca_info_homo.crt"))) &&
                    copia(sim.certificadoCA(), dir.filePath(QStringLiteral("afip_ca_info.crt"))) &&
                    copia(sim.certificadoEmisor(), dir.filePath(QStringLiteral("demo_fe.crt"))) &&
                    copia(sim.claveEmisor(), dir.filePath(QStringLiteral("demo_fe.key"))) &&
                    copia(sim.certificadoEmisor(), dir.filePath(QStringLiteral("Certificado.crt"))) &&
                    copia(sim.claveEmisor(), dir.filePath(QStringLiteral("CPrivada.key")));
    if (!ok) {
      std::fprintf(stderr, "ws-sim: no se pudieron escribir los certificados en %s\n", qPrintable(carpeta));
      return 1;
    }
    for (const char* clave : {"demo_fe.key", "CPrivada.key"})
      QFile::setPermissions(dir.filePath(QLatin1String(clave)), QFile::ReadOwner | QFile::WriteOwner);
    for (const char* sufijo : {"_HOMO.xml", "_HOMO_EX.xml", "_PADRON_A5.xml"}) QFile::remove(dir.filePath(cuit + QLatin1String(sufijo)));
    QTextStream out(stdout);
    out << "ws-sim: " << sim.urlWsaa() << "\n        " << sim.urlWsfe() << "\n        " << sim.urlWsfex() << "\n        "
        << sim.urlPadronA5(false) << "\n";
    out.flush();
    return app.exec();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ws-sim: %s\n", e.what());
    return 1;
  }
}
