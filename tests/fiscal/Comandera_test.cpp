// The kitchen-order ticket on a pseudo-terminal: the bytes of the kitchen, bar and priced
// tickets of the demo order, the choice of the printer record, the detail rules and pieces,
// and the failures (no record, a port that does not open, a write that fails).
#include "fiscal/ModImprimeEnComandera.h"

#include "fiscal/EstadoFiscal.h"

#include "Apoyo.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/serial/MSComm.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

using testsupport::ScriptedDialogs;

namespace {

// A pseudo-terminal whose far end keeps what the printer would receive.
class Impresora {
 public:
  Impresora() {
    char nombre[256] = {};
    if (::openpty(&maestro_, &esclavo_, nombre, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
    dispositivo_ = QString::fromLocal8Bit(nombre);
    ::fcntl(maestro_, F_SETFL, ::fcntl(maestro_, F_GETFL) | O_NONBLOCK);
    hilo_ = std::thread([this] {
      for (;;) {
        pollfd p{maestro_, POLLIN, 0};
        const int n = ::poll(&p, 1, 20);
        if (n > 0 && (p.revents & POLLIN)) {
          char b[512];
          const ssize_t r = ::read(maestro_, b, sizeof b);
          if (r > 0) {
            std::lock_guard<std::mutex> l(mutex_);
            recibido_.append(b, int(r));
            llega_.notify_all();
            continue;
          }
        }
        if (fin_) return;
      }
    });
  }
  ~Impresora() {
    fin_ = true;
    hilo_.join();
    ::close(esclavo_);
    ::close(maestro_);
  }
  const QString& dispositivo() const { return dispositivo_; }
  // What arrived, once it holds at least `n` bytes (the kernel hands the bytes over on its own
  // time), or what there is after 10 s.
  QByteArray recibido(qsizetype n = 0) {
    std::unique_lock<std::mutex> l(mutex_);
    llega_.wait_for(l, std::chrono::seconds(10), [&] { return recibido_.size() >= n; });
    return recibido_;
  }

 private:
  int maestro_ = -1, esclavo_ = -1;
  QString dispositivo_;
  std::atomic<bool> fin_{false};
  std::mutex mutex_;
  std::condition_variable llega_;
  QByteArray recibido_;
  std::thread hilo_;
};

QByteArray demo() {
  QFile f(QStringLiteral(VENTAS_SOURCE_DIR "/db/demo/150_kitchen_order.sql"));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// A session on a database with the rows, this workstation's ticket printers, the clock fixed
// and the port pointed at the pseudo-terminal.
struct Comandera {
  explicit Comandera(const QString& filas = QString::fromUtf8(demo()))
      : base(filas, QStringLiteral("CREATE TABLE TA_CONFIGURACION_DUMMY (X int NULL)")) {
    data::Session::reset();
    data::DB_Dll& b = data::gDB();
    b.gCnn().Open(base.connectionString());
    b.gOpenFlag = true;
    b.gServidor = QStringLiteral("SQLITE");
    fiscal::FijaRelojComandera([] { return QDateTime(QDate(2026, 12, 2), QTime(21, 5)); });
    fiscal::MSComm1().usaDispositivo(impresora.dispositivo());
  }
  ~Comandera() {
    fiscal::FijaRelojComandera({});
    data::Session::reset();
  }
  static void registros(const std::vector<apoyo::Valores>& rs) {
    QByteArray datos;
    for (apoyo::Valores v : rs) {
      v.push_back({"Estacion", apoyo::clave()});
      datos += apoyo::comandera(v);
    }
    apoyo::escribe(QStringLiteral("Comanderas.cfg"), datos);
  }
  // The ticket's bytes, once `esperado` bytes came (0: what came by the time it returned).
  QByteArray imprime(const char* tc, const char* id, const char* impresoraTexto, bool cocina, bool barra,
                     qsizetype esperado = 0) {
    fiscal::ImprimeEnComandera(QLatin1String(tc), QLatin1String(id), QString::fromLatin1(impresoraTexto), cocina, barra);
    return impresora.recibido(esperado);
  }

  Impresora impresora;
  testsupport::TestDatabase base;
};

const apoyo::Valores kCocina{{"Impresora", "Cocina"}, {"Puerto", "COM3"}, {"ImprimeTitulo", "S"}, {"Titulo", "LA PARRILLA"},
                             {"ImprimeComprobante", "S"}, {"ImprimePie", "S"}, {"Pie", "GRACIAS"}};

QByteArray M(int n, int j) { return fiscal::ModoComanda(n, j); }
QByteArray L(const char* t) { return QByteArray(t) + '\n'; }
const QByteArray kCorte("\x1D\x56\x00", 3);

}  // namespace

TEST(ImprimeEnComandera, LosTresTicketsDelPedidoDeDemostracion) {
  Comandera c;
  Comandera::registros({kCocina});
  const QByteArray cabecera = M(32, 1) + L("LA PARRILLA") + M(0, 2) + L("") + L("02/12/26 21:05") +
                              L("MESA:4  Mozo:CARLOS GOMEZ") + M(0, 2) + L("PE 000100000001X");
  const QByteArray cocina = cabecera + L("1,00  MILANESA NAPOLITANA CON PAP") + L("      AS FRITAS Y ENSALADA") +
                            L("1,00  FLAN CASERO CON DULCE DE LE") + L("      CHE") + L("") + L("") + M(32, 2) + L("") +
                            L("") + L("** COCINA **") + L("") + L("") + L("") + L("") + L("") + kCorte;
  EXPECT_EQ(c.imprime("PE", "000100000001X", "Comandera : Cocina", true, false, cocina.size()), cocina);
  Impresora otra;
  fiscal::MSComm1().usaDispositivo(otra.dispositivo());
  const QByteArray barra = cabecera + L("2,00  CERVEZA RUBIA 1 L") + L("1,00  FLAN CASERO CON DULCE DE LE") + L("      CHE") +
                           L("") + L("") + M(32, 2) + L("") + L("") + L("** BARRA **") + L("") + L("") + L("") + L("") + L("") +
                           kCorte;
  fiscal::ImprimeEnComandera(QStringLiteral("PE"), QStringLiteral("000100000001X"), QStringLiteral("Comandera : Cocina"), false,
                             true);
  EXPECT_EQ(otra.recibido(barra.size()), barra);
  Impresora tercera;
  fiscal::MSComm1().usaDispositivo(tercera.dispositivo());
  const QByteArray valorizado = cabecera + L("[2,00 X $ 3500,00] MILAN$ 7000,00") + L("[2,00 X $ 1200,00] CERVE$ 2400,00") +
                                L("[1,00 X $ 900,00] FLAN C$  900,00") + L("") + L("") + M(32, 2) + L("TOTAL $ 10700,00") +
                                L("") + L("") + L("") + M(0, 1) + L("GRACIAS") + L("") + L("") + L("") + kCorte;
  fiscal::ImprimeEnComandera(QStringLiteral("PE"), QStringLiteral("000100000001X"), QStringLiteral("Comandera : Cocina"), false,
                             false);
  EXPECT_EQ(tercera.recibido(valorizado.size()), valorizado);
}
