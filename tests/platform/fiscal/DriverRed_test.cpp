// The second-generation driver against the simulator's HTTP front end on 127.0.0.1: a whole
// ticket, every answer checked (a refused command raises with the unit's text, so a refused
// line never passes as printed), a silent unit and an address nobody listens on.
#include "platform/fiscal/DriverRed.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace driverred_test {
using namespace controlador;

namespace {

struct Unidad {
  simfiscal::Nucleo nucleo;
  simfiscal::FrenteRed frente{nucleo};
  DriverRed driver;
  explicit Unidad(DriverRed::Tiempos t = {}) : driver(t) { driver.Conecta(QStringLiteral("127.0.0.1"), frente.puerto()); }
};

void item(SegundaGeneracion& kv, const QString& texto, double cantidad, double precio) {
  kv.ImprimirItem(texto, cantidad, precio, 7, 21, 77, 36, 0, 48, 84, 1, QStringLiteral("A1"));
}

}  // namespace

TEST(DriverRed, UnTicketCompletoDejaSuNumeroYSuSubtotal) {
  Unidad u;
  u.nucleo.ultimoNumero(QStringLiteral("82"), 122);
  QString nombre = QStringLiteral("PEREZ"), numero = QStringLiteral("20123456789"), resp = QStringLiteral("C"),
          tipo = QStringLiteral("T"), dom = QStringLiteral("CALLE 1");
  u.driver.CargarDatosCliente(nombre, numero, resp, tipo, dom);
  u.driver.AbrirDocumento(82);
  item(u.driver, QStringLiteral("ARTICULO"), 3, 12.5);
  u.driver.ImprimirTextoFiscal({}, QStringLiteral("TEXTO"), 48);
  const RegistroSubtotal s = u.driver.ConsultarSubtotal(78);
  EXPECT_EQ(s.registro.size(), 64);
  EXPECT_DOUBLE_EQ(s.subtotal(), 37.5);
  u.driver.ImprimirPago(QStringLiteral("Efectivo"), 37.5, 84, 48);
  u.driver.CerrarDocumento(0, QString());
  EXPECT_EQ(u.nucleo.ultimo(QStringLiteral("82")), 123);
  EXPECT_EQ(u.driver.PideUltimoNumero(82), 123);
  u.nucleo.puntoDeVenta(7);
  EXPECT_EQ(u.driver.PideDatosInicio(), 7);
  u.nucleo.fecha(QDate(2026, 3, 9));
  EXPECT_EQ(u.driver.FechaHora(), QDate(2026, 3, 9));
}

TEST(DriverRed, UnaRespuestaQueRechazaLevantaElTextoDeLaUnidad) {
  struct Caso {
    const char* nombre;
    simfiscal::Fallas fallas;
    bool abrir;
    const char* texto;
  };
  simfiscal::Fallas rechazo, impresora, papel;
  rechazo.rechazaLlamada = 2;
  impresora.falloImpresora = true;
  papel.faltaPapelHastaOk = 3;
  const Caso casos[] = {
      {"item sin documento", {}, false, "ComandoNoValidoParaEstadoFiscal"},
      {"item rechazado", rechazo, true, "Comando rechazado"},
      {"falla de impresora", impresora, true, "ErrorImpresora"},
      {"sin papel", papel, true, "FaltaPapelReceipt"},
  };
  for (const Caso& c : casos) {
    Unidad u;
    if (c.abrir) u.driver.AbrirDocumento(83);
    u.nucleo.fallas(c.fallas);
    if (c.abrir && c.fallas.rechazaLlamada) u.driver.ImprimirTextoFiscal({}, QStringLiteral("PRIMERO"), 48);
    try {
      item(u.driver, QStringLiteral("ARTICULO"), 1, 10);
      ADD_FAILURE() << c.nombre;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), kErrRechazo) << c.nombre;
      EXPECT_TRUE(e.description().contains(QLatin1String(c.texto))) << c.nombre << ": " << e.description().toStdString();
    }
  }
}

TEST(DriverRed, UnaUnidadCalladaVenceYUnaDireccionSinUnidadNoConecta) {
  Unidad u(DriverRed::Tiempos{1000, 300});
  u.nucleo.enciende(false);
  try {
    u.driver.FechaHora();
    ADD_FAILURE() << "sin error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), kErrSinRespuesta);
  }
  u.nucleo.enciende(true);
  EXPECT_EQ(u.driver.FechaHora(), QDate::currentDate());

  quint16 libre = 0;
  {
    simfiscal::Nucleo n;
    simfiscal::FrenteRed f(n);
    libre = f.puerto();
  }
  DriverRed otro(DriverRed::Tiempos{1000, 1000});
  EXPECT_THROW(otro.Conecta(QStringLiteral("127.0.0.1"), libre), rt::RuntimeError);
  try {
    otro.FechaHora();
    ADD_FAILURE() << "sin conexión";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.description(), QStringLiteral("controlador fiscal no conectado"));
  }
  EXPECT_THROW(otro.Conecta(QStringLiteral("  "), 0), rt::RuntimeError);
}

TEST(DriverRed, LaDireccionSolaUsaElPuertoDelControlYUnaConPuertoElSuyo) {
  DriverRed d(DriverRed::Tiempos{200, 200});
  struct Caso {
    const char* direccion;
    int puerto;
    const char* url;
  } casos[] = {
      {"192.0.2.10", 0, "http://192.0.2.10:80/fiscal.json"},
      {" 192.0.2.10:8080 ", 0, "http://192.0.2.10:8080/fiscal.json"},
      {"127.0.0.1", 6000, "http://127.0.0.1:6000/fiscal.json"},
  };
  for (const Caso& c : casos) {
    d.usaEnlace([](const QByteArray&) { return std::optional<QByteArray>(R"({"ConsultarEstado":{"Estado":{}}})"); });
    d.Conecta(QString::fromLatin1(c.direccion), c.puerto);
    EXPECT_EQ(d.url(), QString::fromLatin1(c.url)) << c.direccion;
  }
}
}  // namespace driverred_test
