// A 5 MB upload over loopback with explicit TLS to the local FTP server (started here), in
// 255-byte blocks with a progress report after each one.
#include "platform/ftp/SesionFtp.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Runs the local FTP server for as long as the object lives. Members are destroyed in reverse
// order, so the process goes before the temporary folder that holds its root and certificates.
struct Servidor {
  QTemporaryDir carpeta;
  QProcess proceso;
  int puerto = 0;
  QString cert;
  Servidor() {
    proceso.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(VENTAS_SOURCE_DIR "/tests/support/ftp_server/ftp_server.py"), QStringLiteral("--root"),
                   carpeta.filePath(QStringLiteral("raiz")), QStringLiteral("--certs"), carpeta.filePath(QStringLiteral("certs"))});
    // Reads the server's output until both the PORT and CERT lines have come, in either order.
    // Thirty seconds without output, or a failed start, ends the wait; if no port was read, puerto
    // stays 0 and the benchmark is skipped.
    while (puerto == 0 || cert.isEmpty()) {
      if (!proceso.canReadLine() && !proceso.waitForReadyRead(30000)) return;
      const QString l = QString::fromUtf8(proceso.readLine()).trimmed();
      if (l.startsWith(QLatin1String("PORT "))) puerto = l.mid(5).toInt();
      if (l.startsWith(QLatin1String("CERT "))) cert = l.mid(5);
    }
  }
  ~Servidor() {
    proceso.closeWriteChannel();
    proceso.waitForFinished(10000);
  }
};

void BM_Subida5MBEnBloquesDe255(benchmark::State& state) {
  Servidor s;
  if (s.puerto == 0) {
    state.SkipWithError("the FTP server did not start");
    return;
  }
  ftp::SesionFtp f;
  f.archivoCA = s.cert;
  if (!f.Conecta(QStringLiteral("127.0.0.1"), QStringLiteral("prueba"), QStringLiteral("clave-ftp"), s.puerto)) {
    state.SkipWithError("no login");
    return;
  }
  QByteArray datos(5 * 1024 * 1024, 'x');
  int64_t bloques = 0;
  for (auto _ : state) {
    // A new buffer each round starts reading at byte 0 again; it reads datos in place, without a
    // copy.
    QBuffer b(&datos);
    b.open(QIODevice::ReadOnly);
    if (!f.Sube(b, datos.size(), QStringLiteral("cinco.bin"), [&](qint64) { ++bloques; })) state.SkipWithError("upload failed");
  }
  // Average per upload: 5,242,880 bytes in 255-byte blocks make 20,561 reports, the last for 80
  // bytes.
  state.counters["bloques"] = double(bloques) / double(state.iterations());
  state.SetBytesProcessed(int64_t(state.iterations()) * datos.size());
}
// Real time, since much of an upload is spent waiting on the other process, which this thread's
// CPU time would leave out.
BENCHMARK(BM_Subida5MBEnBloquesDe255)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
