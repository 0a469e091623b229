// The kitchen-order ticket on a pseudo-terminal: the bytes of the kitchen, bar and priced
// tickets of the demo order, the choice of the printer record, the detail rules and pieces,
// and the failures (no record, a port that does not open, a write that fails).
#include "fiscal/ModImprimeEnComandera.h"

#include "fiscal/EstadoFiscal.h"

#include "Apoyo.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/RuntimeError.h"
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

namespace comandera_test {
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
  // The whole ticket: what arrived once the cut command is there.
  QByteArray ticket() {
    std::unique_lock<std::mutex> l(mutex_);
    llega_.wait_for(l, std::chrono::seconds(10), [&] { return recibido_.endsWith(QByteArray("\x1D\x56\x00", 3)); });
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

TEST(ImprimeEnComandera, ElTextoDeLaImpresoraEligeElRegistro) {
  struct Caso {
    const char* texto;
    const char* titulo;  // the heading of the record chosen; null: none found
  } casos[] = {
      {"Comandera :", "PRIMERA"},       {"Comandera : Cocina", "COCINA"}, {"comandera : barra", "BARRA"},
      {"Comandera", nullptr},           {"Comandera : Parrilla", nullptr},
  };
  for (const Caso& c : casos) {
    Comandera x;
    Comandera::registros({{{"Impresora", "Primera"}, {"Puerto", "com2 "}, {"ImprimeTitulo", "S"}, {"Titulo", "PRIMERA"}},
                          {{"Impresora", "Cocina"}, {"Puerto", "COM3"}, {"ImprimeTitulo", "s"}, {"Titulo", "COCINA"}},
                          {{"Impresora", "BARRA"}, {"Puerto", "COM10"}, {"ImprimeTitulo", "S"}, {"Titulo", "BARRA"}}});
    ScriptedDialogs dialogos;
    if (!c.titulo)
      dialogos.expectMsgBox()
          .prompt(QStringLiteral("No se ha configurado una comandera en este equipo, verifiquelo y vuelva a intentarlo!!!"))
          .style(ui::vbCritical)
          .title(QStringLiteral("Aviso al operador!!! - 7"));
    const QByteArray esperado = c.titulo ? M(32, 1) + L(c.titulo) : QByteArray();
    const QByteArray r = x.imprime("PE", "000100000001X", c.texto, true, false, esperado.size());
    EXPECT_EQ(r.left(esperado.size()), esperado) << c.texto;
    if (!c.titulo) EXPECT_TRUE(r.isEmpty()) << c.texto;
  }
  // com2 in small letters with a blank is port 2.
  Comandera x;
  Comandera::registros({{{"Impresora", "Primera"}, {"Puerto", "com2 "}}});
  x.imprime("PE", "000100000001X", "Comandera :", true, false, 1);
  EXPECT_EQ(fiscal::MSComm1().CommPort(), 2);
}

TEST(ImprimeEnComandera, UnPuertoQueNoAbreAvisaYNoEscribe) {
  Comandera x;
  Comandera::registros({{{"Impresora", "Cocina"}, {"Puerto", "COM9"}}});
  fiscal::MSComm1().usaDispositivo(QStringLiteral("/dev/no-existe-ttyS9"));
  ScriptedDialogs dialogos;
  dialogos.expectMsgBox()
      .prompt(QStringLiteral("Error de Comunicacion con el Puerto seleccionado (COM9 ) verifiquelo y vuelva a intentarlo. EL "
                             "COMPROBANTE NO SE HA IMPRESO"))
      .style(ui::vbCritical)
      .title(QStringLiteral("Aviso al operador!!"));
  fiscal::ImprimeEnComandera(QStringLiteral("PE"), QStringLiteral("000100000001X"), QStringLiteral("Comandera : Cocina"), true,
                             false);
  EXPECT_FALSE(fiscal::MSComm1().PortOpen());
}

namespace {

// An order of one line: description, quantity, prepared, still to invoice, unit amount, talle.
QString pedido(const QString& descripcion, const char* cantidad, const char* preparada, const char* facturar,
               const char* importe, const char* talle) {
  return QStringLiteral(
             "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, TalleDefault) VALUES ('A1', 'X', '%6')\n"
             "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Nombre, TRANSPORTE, IMPORTE) VALUES ('PE', "
             "'000100000002X', 0, 'CLIENTE', '9', 300)\n"
             "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, CANTIDAD, "
             "CANTIDADPREPARADA, CANTIDADAFACTURAR, IMPORTE) VALUES ('PE', '000100000002X', 0, 'A1', '%1', %2, %3, %4, %5)\n")
      .arg(descripcion, QLatin1String(cantidad), QLatin1String(preparada), QLatin1String(facturar), QLatin1String(importe),
           QLatin1String(talle));
}

// The detail of a ticket without heading options: after "MESA:9  Mozo:" and before the two
// empty lines that close it.
QByteArray detalle(const QByteArray& ticket) {
  const QByteArray desde = L("MESA:9  Mozo:");
  const qsizetype i = ticket.indexOf(desde);
  const qsizetype fin = ticket.indexOf(L("") + L("") + M(32, 2), i);
  return i < 0 || fin < 0 ? QByteArray("?") : ticket.mid(i + desde.size(), fin - i - desde.size());
}

}  // namespace

TEST(ImprimeEnComandera, ElDetalleDeCocinaBarraYValorizado) {
  const QString d27 = QString(27, QLatin1Char('a')), d28 = d27 + QLatin1Char('b'), d55 = d27 + QString(27, QLatin1Char('b')) + 'c';
  const QString d100 = d27 + QString(27, QLatin1Char('b')) + QString(27, QLatin1Char('c')) + QString(19, QLatin1Char('z'));
  struct Caso {
    const char* nombre;
    QString descripcion;
    const char* cantidad;
    const char* preparada;
    const char* facturar;
    const char* talle;
    bool cocina, barra, dosLineas;
    QByteArray esperado;
  } casos[] = {
      {"todo preparado", QStringLiteral("BIFE"), "2", "2", "0", "C", true, false, false, QByteArray()},
      {"sin C", QStringLiteral("BIFE"), "2", "0", "0", "B", true, false, false, QByteArray()},
      {"preparado de más", QStringLiteral("BIFE"), "1", "3", "0", "C", true, false, false, L("-2,00  BIFE")},
      {"C y B en barra", QStringLiteral("FLAN"), "1", "0", "0", "cB", false, true, false, L("1,00  FLAN")},
      {"barra ya servida", QStringLiteral("FLAN"), "1", "0", "1", "B", false, true, false, QByteArray()},
      {"27", d27, "1", "0", "0", "C", true, false, false, L("1,00  " + d27.toLatin1())},
      {"28", d28, "1", "0", "0", "C", true, false, false, L("1,00  " + d27.toLatin1()) + L("      b")},
      {"55", d55, "1", "0", "0", "C", true, false, false,
       L("1,00  " + d27.toLatin1()) + L("      " + QByteArray(27, 'b')) + L("      c")},
      {"100", d100, "1", "0", "0", "C", true, false, false,
       L("1,00  " + d27.toLatin1()) + L("      " + QByteArray(27, 'b')) + L("      " + QByteArray(27, 'c'))},
      {"valorizado en una línea", QStringLiteral("SUPREMA DE POLLO"), "2", "0", "0", "", false, false, false,
       L("[2,00 X $ 150,00] SUPREM$  300,00")},
      {"valorizado en dos líneas", QStringLiteral("SUPREMA DE POLLO A LA SUIZA"), "2", "0", "0", "", false, false, true,
       M(0, 0) + L("[2,00 X $ 150,00]") + L("SUPREMA DE POLLO A LA SU$  300,00")},
      {"preparación en dos líneas", QStringLiteral("BIFE"), "1", "0", "0", "C", true, false, true, M(0, 0) + L("1,00  BIFE")},
      {"en Windows-1252", QString::fromUtf8("ÑOQUIS CON CRÉMA"), "1", "0", "0", "C", true, false, false,
       L("1,00  \xD1OQUIS CON CR\xC9MA")},
  };
  for (const Caso& c : casos) {
    Comandera x(pedido(c.descripcion, c.cantidad, c.preparada, c.facturar, "150", c.talle));
    Comandera::registros({{{"Impresora", "Cocina"}, {"Puerto", "COM3"}, {"DetalleEnDosLineas", c.dosLineas ? "S" : "N"},
                           {"ImprimePie", "S"}, {"Pie", "PIE"}}});
    fiscal::ImprimeEnComandera(QStringLiteral("PE"), QStringLiteral("000100000002X"), QStringLiteral("Comandera : Cocina"),
                               c.cocina, c.barra);
    const QByteArray completo = x.impresora.ticket();
    EXPECT_EQ(detalle(completo), c.esperado) << c.nombre;
    // A preparation ticket has no amounts and no footer; the kitchen's foot is marked.
    EXPECT_EQ(completo.contains("PIE"), !c.cocina && !c.barra) << c.nombre;
    if (c.cocina) EXPECT_TRUE(completo.contains(L("") + L("** COCINA **"))) << c.nombre;
  }
}

namespace {

// The port of a printer whose n-th write fails once.
class PuertoQueFalla : public serie::MSComm {
 public:
  explicit PuertoQueFalla(int falla) : falla_(falla) {}
  void Output(const QByteArray& datos) override {
    if (++escrituras_ == falla_) throw rt::RuntimeError(serie::kErrEscritura, QStringLiteral("Falla de escritura simulada"));
    MSComm::Output(datos);
  }

 private:
  int falla_;
  int escrituras_ = 0;
};

}  // namespace

TEST(ImprimeEnComandera, ReintentarReenviaLaLineaEIgnorarLaOmite) {
  struct Caso {
    int respuesta;
    bool conTitulo;  // the heading line (the second write) arrived
    bool completo;   // the rest of the ticket was sent
  } casos[] = {{ui::vbRetry, true, true}, {ui::vbIgnore, false, true}, {ui::vbAbort, false, false}};
  for (const Caso& c : casos) {
    Comandera x;
    Comandera::registros({kCocina});
    auto puerto = std::make_shared<PuertoQueFalla>(2);
    puerto->usaDispositivo(x.impresora.dispositivo());
    fiscal::estadoFiscal().MSComm1 = puerto;
    ScriptedDialogs dialogos;
    dialogos.expectMsgBox().promptContains(QStringLiteral("Falla de escritura simulada")).answer(c.respuesta);
    fiscal::ImprimeEnComandera(QStringLiteral("PE"), QStringLiteral("000100000001X"), QStringLiteral("Comandera : Cocina"), true,
                               false);
    const QByteArray r = c.completo ? x.impresora.ticket() : x.impresora.recibido(M(32, 1).size());
    EXPECT_EQ(r.startsWith(M(32, 1) + L("LA PARRILLA")), c.conTitulo) << c.respuesta;
    EXPECT_EQ(r.count(L("LA PARRILLA")), c.conTitulo ? 1 : 0) << c.respuesta;
    EXPECT_EQ(r.endsWith(kCorte), c.completo) << c.respuesta;
    EXPECT_FALSE(puerto->PortOpen()) << c.respuesta;
  }
}
}  // namespace comandera_test
