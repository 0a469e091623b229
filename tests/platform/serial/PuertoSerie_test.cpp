// The serial port on a pseudo-terminal: bytes both ways, reads that give up at their time-out,
// the port-to-device setting and the failures a workstation meets.
#include "platform/serial/PuertoSerie.h"
#include "platform/serial/MSComm.h"

#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"

#include <QFile>

#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

namespace puertoserie_test {
namespace {

// Holds both ends of a pseudo-terminal and closes them on destruction. A test talks through
// `maestro` while the port opens the slave by `nombre`. It is declared before the port, so it
// outlives it.
struct Pty {
  int maestro = -1, esclavo = -1;
  QString nombre;
  Pty() {
    char n[256] = {};
    // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_EQ(::openpty(&maestro, &esclavo, n, nullptr, nullptr), 0);
    nombre = QString::fromLocal8Bit(n);
  }
  ~Pty() {
    ::close(maestro);
    ::close(esclavo);
  }
};

}  // namespace

TEST(PuertoSerie, ElPuertoSeTraduceADispositivoPorSuConfiguracion) {
  const QString ini = rt::programFile(QStringLiteral("Puertos.ini"));
  // A file left by an earlier run would alter the defaults checked next.
  QFile::remove(ini);
  EXPECT_EQ(serie::dispositivoDePuerto(1), QStringLiteral("/dev/ttyS0"));
  // Without a setting, port n is ttyS(n - 1): 12 gives ttyS11.
  EXPECT_EQ(serie::dispositivoDePuerto(12), QStringLiteral("/dev/ttyS11"));
  {
    // The block closes the file, and so flushes it, before the lookups read it. The earlier
    // lookups found no file, and that absence must not be remembered.
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Puertos]\r\nCOM3=/dev/ttyUSB0\r\nCOM4=   \r\n");
  }
  EXPECT_EQ(serie::dispositivoDePuerto(3), QStringLiteral("/dev/ttyUSB0"));
  EXPECT_EQ(serie::dispositivoDePuerto(4), QStringLiteral("/dev/ttyS3"));  // blank: the default
  // A port the file does not name keeps its default.
  EXPECT_EQ(serie::dispositivoDePuerto(1), QStringLiteral("/dev/ttyS0"));
  QFile::remove(ini);
}

TEST(PuertoSerie, LosBytesVanYVienenYUnaLecturaSinDatosVuelveAlVencer) {
  Pty pty;
  serie::PuertoSerie p;
  p.abre(pty.nombre, 9600);
  ASSERT_TRUE(p.abierto());
  p.escribe(QByteArray("\x02\x1c\xff", 3));
  char buf[8] = {};
  ASSERT_EQ(::read(pty.maestro, buf, sizeof buf), 3);
  EXPECT_EQ(QByteArray(buf, 3), QByteArray("\x02\x1c\xff", 3));
  // The length of 2 sends the zero byte as well.
  ASSERT_EQ(::write(pty.maestro, "A\x00", 2), 2);
  EXPECT_EQ(p.leeByte(2000), 'A');
  // A zero byte is data and comes back as 0; only the lack of data gives -1.
  EXPECT_EQ(p.leeByte(2000), 0);
  EXPECT_EQ(p.leeByte(20), -1);
  p.cierra();
  EXPECT_FALSE(p.abierto());
  EXPECT_EQ(p.leeByte(20), -1);
}

TEST(PuertoSerie, LasFallasDicenQueDispositivoYPorQue) {
  struct Caso {
    QString dispositivo;
    int baudios;
    long numero;
    QString texto;
  };
  // A plain file that exists, so the complaint has to be about its kind and not about its absence.
  const QString archivo = rt::programFile(QStringLiteral("no_es_puerto.txt"));
  {
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  Pty pty;
  // The first two causes share an error number, so only the text tells them apart. The third
  // device is a real terminal, which leaves the speed as the one thing to refuse.
  const Caso casos[] = {
      {QStringLiteral("/dev/no-existe-ttyS9"), 9600, serie::kErrPuerto, QStringLiteral("No se puede abrir el puerto /dev/no-existe-ttyS9")},
      {archivo, 9600, serie::kErrPuerto, QStringLiteral("no es un puerto serie")},
      {pty.nombre, 12345, serie::kErrVelocidad, QStringLiteral("Velocidad de puerto no válida: 12345")},
  };
  for (const Caso& c : casos) {
    serie::PuertoSerie p;
    try {
      p.abre(c.dispositivo, c.baudios);
      ADD_FAILURE() << c.dispositivo.toStdString();
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), c.numero);
      EXPECT_TRUE(e.description().contains(c.texto)) << e.description().toStdString();
    }
    // A failed opening leaves the port closed, even where the device itself exists.
    EXPECT_FALSE(p.abierto());
  }
  serie::PuertoSerie cerrado;
  EXPECT_THROW(cerrado.escribe("x"), rt::RuntimeError);
  QFile::remove(archivo);
}

TEST(MSComm, SoloEscribeConElPuertoAbiertoYNoCambiaDePuertoAbierto) {
  serie::MSComm p;
  EXPECT_EQ(p.CommPort(), 1);
  p.CommPort(12);
  EXPECT_EQ(p.CommPort(), 12);
  EXPECT_THROW(p.Output("x"), rt::RuntimeError);
  // The device named here wins over the one port 12 stands for, as the error text below shows.
  p.usaDispositivo(QStringLiteral("/dev/no-existe-ttyS11"));
  try {
    p.PortOpen(true);
    ADD_FAILURE() << "abrió";
  } catch (const rt::RuntimeError& e) {
    EXPECT_TRUE(e.description().contains(QStringLiteral("/dev/no-existe-ttyS11")));
  }
  EXPECT_FALSE(p.PortOpen());
  p.PortOpen(false);  // closing a closed port is nothing
}
}  // namespace puertoserie_test
