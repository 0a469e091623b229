// The first-generation driver against the simulator on a pseudo-terminal: the frames it sends,
// the status words read as its indicators, the repeat of a frame whose answer was lost (never
// executed twice), the time-out of a silent unit, and a control that was never started.
#include "platform/fiscal/DriverSerie.h"
#include "platform/fiscal/Trama.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace driverserie_test {
using namespace controlador;

namespace {

// Members are destroyed in reverse order, so the driver goes first, then the front it talks to,
// then the core the front was built on. Keep the declarations in this order.
struct Unidad {
  simfiscal::Nucleo nucleo;
  simfiscal::FrenteSerie frente{nucleo};
  DriverSerie driver;
  // Comenzar runs here, so the start's own exchanges are already in the diary when a test body
  // begins. A test that compares the whole diary calls limpiaDiario first.
  explicit Unidad(DriverSerie::Tiempos t = {}) : driver(t) {
    driver.usaDispositivo(frente.dispositivo());
    driver.Comenzar();
  }
  // The device operations the unit executed, in order.
  QStringList ejecutadas() const {
    QStringList r;
    // The diary is shared by all fronts of the core, hence the filter. An entry here means a frame
    // arrived, not always that it was carried out: a recognised repeat is listed as "Repetida",
    // and frames sent to a switched-off unit are listed too.
    for (const simfiscal::Llamada& l : nucleo.diario())
      if (l.frente == QLatin1String("serie")) r << l.nombre;
    return r;
  }
};

// Each item is 2 x 10.50 = 21.00, so a ticket of n items totals 21n: 42.00 for two. The document
// is left open, and the caller closes it or goes on with it.
void imprimeTicket(PrimeraGeneracion& h, int items) {
  h.AbrirComprobanteFiscal('T');
  for (int i = 0; i < items; ++i) {
    // Numbering starts at 0, so the first printed line reads "ARTICULO 0", which the tests on
    // impreso() compare literally.
    QString texto = QStringLiteral("ARTICULO ") + QString::number(i);
    h.ImprimirItem(texto, 2, 10.5, 21, 0);
  }
}

}  // namespace

TEST(DriverSerie, UnTicketCompletoDejaSuNumeroYSuTotal) {
  Unidad u;
  // With 41 as the last number used, the ticket takes 42 when it closes. A 'T' ticket counts under
  // "BC".
  u.nucleo.ultimoNumero(QStringLiteral("BC"), 41);
  imprimeTicket(u.driver, 2);
  double items = 0, total = 0, iva = 0, pagado = 0;
  // The four variables are filled by reference from the unit's answer: 2 items, and 2 x (2 x
  // 10.50) = 42.00.
  u.driver.Subtotal(true, items, total, iva, pagado, 0);
  EXPECT_EQ(items, 2);
  EXPECT_DOUBLE_EQ(total, 42.0);
  u.driver.ImprimirPago(QStringLiteral("Efectivo"), 50);
  u.driver.CerrarComprobanteFiscal();
  EXPECT_EQ(u.nucleo.ultimo(QStringLiteral("BC")), 42);
  EXPECT_EQ(u.nucleo.fase(), simfiscal::Fase::Cerrado);
  u.driver.SolicitaEstado();
  // Fields of the last answer are read as text by position. Field 3 of the status answer holds the
  // last "BC" number, so another command in between would change what is read here.
  EXPECT_EQ(u.driver.CampoRespuesta(3), QStringLiteral("42"));
  EXPECT_FALSE(u.driver.IndicadorError());
}

TEST(DriverSerie, LosBitsDeEstadoDanLosIndicadores) {
  struct Caso {
    const char* nombre;
    simfiscal::Fallas fallas;
    bool faltaPapel, errorMecanico, error;
  };
  // Each case sets one fault alone, so an indicator that reacts to another fault's bit fails its
  // row.
  simfiscal::Fallas papel, impresora, rechazo;
  papel.faltaPapelHastaOk = 5;
  impresora.falloImpresora = true;
  rechazo.rechazaLlamada = 1;
  const Caso casos[] = {
      {"sin fallas", {}, false, false, false},
      {"sin papel", papel, true, false, false},
      {"falla de impresora", impresora, false, true, false},
      {"comando rechazado", rechazo, false, false, true},
  };
  for (const Caso& c : casos) {
    // A new unit for each case keeps a fault or an indicator from one row out of the next.
    Unidad u;
    // Calls are counted from the moment the faults are set: the start has already talked to the
    // unit, yet rechazaLlamada = 1 hits the SolicitaEstado below.
    u.nucleo.fallas(c.fallas);
    u.driver.SolicitaEstado();
    EXPECT_EQ(u.driver.IndicadorFaltaPapel(), c.faltaPapel) << c.nombre;
    EXPECT_EQ(u.driver.IndicadorErrorMecanico(), c.errorMecanico) << c.nombre;
    EXPECT_EQ(u.driver.IndicadorError(), c.error) << c.nombre;
    // -7 is neither of the two valid results, so the check shows that DescripcionEstado writes the
    // indicator even when there is nothing to report.
    int32_t indicador = -7;
    const QString texto = u.driver.DescripcionEstado(indicador);
    EXPECT_EQ(indicador, (c.faltaPapel || c.errorMecanico || c.error) ? 1 : 0) << c.nombre;
    // Text and indicator must agree: 0 goes with an empty text, 1 with a description.
    EXPECT_EQ(texto.isEmpty(), indicador == 0) << c.nombre;
  }
}

TEST(DriverSerie, UnComandoFueraDeLugarSeVeEnElIndicadorYElDocumentoAbiertoEnElEstadoFiscal) {
  Unidad u;
  QString texto = QStringLiteral("SIN DOCUMENTO");
  // The unit answers this item with a refusal. That is not an exception: the call returns normally
  // and the caller has to look at IndicadorError.
  u.driver.ImprimirItem(texto, 1, 1, 21, 0);
  EXPECT_TRUE(u.driver.IndicadorError());
  int32_t indicador = 0;
  EXPECT_TRUE(u.driver.DescripcionEstado(indicador).contains(QStringLiteral("Comando no válido para el estado fiscal")));
  u.driver.AbrirComprobanteFiscal('B');
  // The indicator follows the latest answer, so an accepted command clears the earlier refusal.
  EXPECT_FALSE(u.driver.IndicadorError());
  EXPECT_TRUE(u.driver.estadoFiscal() & kFisDocumentoFiscalAbierto);
  u.driver.LimpiaEstado();  // nothing pending afterwards
  // Both flags must drop, and the core must be back in Inactivo: the open document is gone in the
  // unit itself, not only in the driver's copy of the status.
  EXPECT_FALSE(u.driver.estadoFiscal() & (kFisDocumentoFiscalAbierto | kFisDocumentoAbierto));
  EXPECT_EQ(u.nucleo.fase(), simfiscal::Fase::Inactivo);
}

TEST(DriverSerie, UnaRespuestaPerdidaSeRepiteSinEjecutarDosVeces) {
  // The second value is the number of tries. It must be above 1 here, since the lost answer is
  // recovered by sending the frame again.
  Unidad u(DriverSerie::Tiempos{300, 3});
  u.nucleo.limpiaDiario();
  simfiscal::Fallas f;
  // Counted from the call to fallas below: opening the ticket is 1 and its item is 2.
  f.pierdeRespuestaDe = 2;  // the item's
  u.nucleo.fallas(f);
  imprimeTicket(u.driver, 1);
  // The item is carried out before its answer is lost. The driver sends the frame again, and the
  // unit recognises it and only repeats the answer, so there is one "Item" and one "Repetida".
  EXPECT_EQ(u.ejecutadas(), (QStringList{QStringLiteral("Abrir"), QStringLiteral("Item"), QStringLiteral("Repetida")}));
  double items = 0, total = 0, iva = 0, pagado = 0;
  u.driver.Subtotal(false, items, total, iva, pagado, 0);
  // The unit's own count confirms it: one item and 21.00. A second execution would give 2 and
  // 42.00.
  EXPECT_EQ(items, 1);
  EXPECT_DOUBLE_EQ(total, 21.0);
}

TEST(DriverSerie, UnaUnidadQueDejaDeResponderVenceTrasLosReintentos) {
  Unidad u(DriverSerie::Tiempos{150, 3});
  u.nucleo.limpiaDiario();
  // Switched off only after Unidad has started the driver, so the time-out falls on a working
  // connection and not on the start.
  u.nucleo.enciende(false);
  try {
    u.driver.SolicitaEstado();
    // Reached only if nothing was thrown. The try block replaces EXPECT_THROW because the number
    // and the text of the error are checked as well.
    ADD_FAILURE() << "sin error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), kErrSinRespuesta);
    EXPECT_TRUE(e.description().contains(QStringLiteral("no responde")));
  }
  EXPECT_EQ(u.ejecutadas().size(), 3);  // the frame went out three times
  EXPECT_THROW(u.driver.FechaControlador(), rt::RuntimeError);
  u.nucleo.enciende(true);
  // A time-out does not end the connection: once the unit is back on, the next command works
  // without another Comenzar.
  EXPECT_EQ(u.driver.FechaControlador(), QDate::currentDate());
}

TEST(DriverSerie, UnControlQueNoArrancoGuardaPropiedadesYRechazaLosDocumentos) {
  // Comenzar is not called in this test, so the properties below have to be kept without a unit to
  // send them to.
  DriverSerie h;
  h.Puerto(3);
  h.Modelo(8);
  h.Opcion11(true);
  h.Opcion27(true);
  h.PreciosSinIVA(true);
  h.Encabezado(11, QStringLiteral("LINEA"));
  h.DocumentoReferencia(1, QStringLiteral("FC 0001-00000001"));
  EXPECT_EQ(h.Modelo(), 8);
  EXPECT_TRUE(h.PreciosSinIVA());
  EXPECT_FALSE(h.IndicadorFaltaPapel());
  EXPECT_FALSE(h.IndicadorErrorMecanico());
  EXPECT_FALSE(h.IndicadorError());
  int32_t indicador = 0;
  EXPECT_TRUE(h.DescripcionEstado(indicador).isEmpty());
  // The lambdas below capture these by reference, so they must stay alive until the loop has run.
  QString texto = QStringLiteral("X"), documento = QStringLiteral("20123456789");
  // Calls that need the unit, each paired with a label used only in failure messages. Each one
  // must fail with the same number and the same text, whatever its arguments.
  const std::pair<const char*, std::function<void()>> documentos[] = {
      {"4", [&] { h.EnviarComando(QStringLiteral("b")); }},
      {"8", [&] { h.AbrirComprobanteFiscal('A'); }},
      {"15", [&] { h.ComprobanteSinTipo(); }},
      {"17", [&] { h.ImprimirTextoNoFiscal(texto); }},
      {"30", [&] { h.DatosCliente(texto, documento, 'C', 'I', texto); }},
      {"72", [&] { h.AbrirDNFH(114, 1); }},
      {"73", [&] { h.ImprimirItemRemito(texto, 1); }},
      {"76", [&] { h.CerrarDNFH(); }},
      {"78", [&] { h.CopiaDocumento(); }},
  };
  for (const auto& [id, llamada] : documentos) {
    try {
      llamada();
      ADD_FAILURE() << id;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), kErrNoConectado) << id;
      EXPECT_EQ(e.description(), QStringLiteral("controlador fiscal no conectado")) << id;
    }
  }
}

TEST(DriverSerie, ElComandoCrudoSaleTalCual) {
  Unidad u;
  u.nucleo.limpiaDiario();
  // The literal is cut after each \x1C because a hex escape takes in all the hex digits that
  // follow it: "\x1C" joined to "C" would be read as \x1CC.
  const QString cliente = QStringLiteral("b\x1C" "PEREZ JUAN\x1C" "20123456789\x1C" "C\x1C" "C\x1C" "CALLE 1");
  u.driver.EnviarComando(cliente);
  const QList<simfiscal::Llamada> d = u.nucleo.diario();
  // ASSERT and not EXPECT, because at(0) below needs an entry to read.
  ASSERT_EQ(d.size(), 1);
  // 98 is the character 'b' (0x62): the first byte of the raw text is the command and the rest,
  // split at 0x1C, its arguments.
  EXPECT_EQ(d.at(0).id, 98);
  EXPECT_EQ(d.at(0).argumentos, (QStringList{QStringLiteral("PEREZ JUAN"), QStringLiteral("20123456789"),
                                             QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("CALLE 1")}));
  EXPECT_EQ(u.nucleo.fase(), simfiscal::Fase::Cliente);
}

TEST(DriverSerie, UnDispositivoQueNoAbreNoDejaElControlArrancado) {
  DriverSerie h;
  h.usaDispositivo(QStringLiteral("/dev/no-existe-ttyS42"));
  EXPECT_THROW(h.Comenzar(), rt::RuntimeError);
  // The failed open has to leave the object as if Comenzar had not been called.
  EXPECT_FALSE(h.conectado());
  // Neither a port nor a device was given, and Comenzar must refuse that too.
  DriverSerie sinPuerto;
  EXPECT_THROW(sinPuerto.Comenzar(), rt::RuntimeError);
}

// The command bytes and answer fields of the maker's command manual, as the unit sees them.
TEST(DriverSerie, LasConsultasUsanLosComandosYCamposDelManual) {
  Unidad u;
  EXPECT_EQ(u.driver.version(), QStringLiteral("SIMULADOR - Version 1.00 - 01/01/24"));
  // Every counter gets a different value, so a query that reads a neighbouring field cannot pass
  // by chance.
  u.nucleo.ultimoNumero(QStringLiteral("BC"), 7);
  u.nucleo.ultimoNumero(QStringLiteral("A"), 8);
  u.nucleo.ultimoNumero(QStringLiteral("NCBC"), 13);
  u.nucleo.ultimoNumero(QStringLiteral("NCA"), 14);
  u.nucleo.ultimoNumero(QStringLiteral("RM"), 20);
  u.nucleo.puntoDeVenta(3);
  u.nucleo.limpiaDiario();
  // One row per field: the query to run, the command byte the unit must receive, and the position
  // and text of the field in the answer.
  struct Caso {
    std::function<void()> consulta;
    int64_t byte;
    int campo;
    const char* valor;
  };
  const Caso casos[] = {
      {[&] { u.driver.SolicitaEstado(); }, 0x2A, 3, "7"},
      {[&] { u.driver.SolicitaEstado(); }, 0x2A, 5, "8"},
      {[&] { u.driver.SolicitaContadores(); }, 0x67, 13, "13"},
      {[&] { u.driver.SolicitaContadores(); }, 0x67, 14, "14"},
      {[&] { u.driver.SolicitaContadores(); }, 0x67, 20, "20"},
      {[&] { u.driver.SolicitaDatosInicio(); }, 0x73, 7, "3"},
  };
  for (const Caso& c : casos) {
    // Only the diary is emptied. The counters set above stay, and the single entry left afterwards
    // belongs to this query.
    u.nucleo.limpiaDiario();
    c.consulta();
    ASSERT_EQ(u.nucleo.diario().size(), 1);
    EXPECT_EQ(u.nucleo.diario().at(0).id, c.byte);
    // CampoRespuesta reads the answer that consulta has just brought, so no other command may come
    // between the two.
    EXPECT_EQ(u.driver.CampoRespuesta(c.campo), QString::fromLatin1(c.valor)) << c.byte << " " << c.campo;
  }
}

TEST(DriverSerie, ElIVADelUltimoDocumentoSeLeeTasaPorTasaYElNoFiscalCierraConSuComando) {
  Unidad u;
  u.driver.AbrirComprobanteFiscal('B');
  QString a = QStringLiteral("A"), b = QStringLiteral("B");
  // Prices include the tax: 121 at 21 % is 100 net, and 110.50 at 10.5 % is 100 net as well.
  u.driver.ImprimirItem(a, 1, 121, 21, 0);
  u.driver.ImprimirItem(b, 1, 110.5, 10.5, 0);
  u.driver.CerrarComprobanteFiscal();
  u.nucleo.limpiaDiario();
  // The index is both input and output: it starts at 0 and the driver advances it, so the same
  // variable must be handed to each call of the loop.
  int32_t indice = 0;
  double alicuota = 0, iva = 0, otro = 0, recargo = 0, neto = 0;
  QList<double> tasas;
  while (u.driver.IVAComprobanteLinea(indice, alicuota, iva, otro, recargo, neto)) tasas << alicuota;
  // Rates come in ascending order and not in the order of the items, which were printed at 21
  // first.
  EXPECT_EQ(tasas, (QList<double>{10.5, 21}));
  EXPECT_EQ(indice, 2);
  QList<int64_t> bytes;
  for (const simfiscal::Llamada& l : u.nucleo.diario()) bytes << l.id;
  // Two rates take three queries: 0x70 for the first line, 0x71 for the second, and one more 0x71
  // whose answer ends the loop.
  EXPECT_EQ(bytes, (QList<int64_t>{0x70, 0x71, 0x71}));

  u.nucleo.limpiaDiario();
  u.driver.ComprobanteSinTipo();
  u.driver.ImprimirTextoNoFiscal(QStringLiteral("TEXTO"));
  u.driver.CerrarDNFH();
  bytes.clear();
  for (const simfiscal::Llamada& l : u.nucleo.diario()) bytes << l.id;
  // CerrarDNFH closes the document opened by ComprobanteSinTipo with 0x4A, the non-fiscal
  // document's own closing command.
  EXPECT_EQ(bytes, (QList<int64_t>{0x48, 0x49, 0x4A}));
}

TEST(DriverSerie, UnPuertoSinNadaConectadoSeInformaTrasElSondeoCorto) {
  simfiscal::Nucleo nucleo;
  simfiscal::FrenteSerie frente{nucleo};
  // Off before Comenzar, while the pseudo-terminal still exists: the device opens, but nobody
  // answers on it.
  nucleo.enciende(false);
  DriverSerie h;
  // The start has times of its own, apart from those of normal work. The second value is again the
  // number of tries, here 2, and it must be set before Comenzar.
  h.tiemposSondeo({100, 2});
  h.usaDispositivo(frente.dispositivo());
  EXPECT_THROW(h.Comenzar(), rt::RuntimeError);
  EXPECT_FALSE(h.conectado());
  int estados = 0;
  // The comparison adds 1 for each status frame and 0 for any other entry.
  for (const simfiscal::Llamada& l : nucleo.diario()) estados += l.nombre == QLatin1String("Estado");
  EXPECT_EQ(estados, 2);  // two short tries, not the three of a working unit
}

// The handshake over a noisy line and a busy unit: each fault on the item of a ticket, with one
// try only, so that nothing passes by repeating the frame after a wait. The item is printed
// once, every good answer is taken with ACK, and a damaged one with NAK.
TEST(DriverSerie, ElProtocoloDeAcusesSaneaLaLineaYReenviaLoQueLaUnidadNoTomo) {
  struct Caso {
    const char* nombre;
    simfiscal::Fallas fallas;
    int naksDelHost;  // damaged answers the driver sent back
    QStringList unidad;  // what the unit received, in order
  };
  // Fires on the first "Item" after the faults are set, whatever the number of calls before it.
  const simfiscal::Disparo item{QStringLiteral("Item"), 1};
  const Caso casos[] = {
      {"la unidad toma la trama con NAK: va de nuevo enseguida", {.nak = item}, 0, {"Abrir", "Item", "Item"}},
      {"respuesta dañada: NAK y la unidad la repite", {.respuestaDaniada = item}, 1, {"Abrir", "Item"}},
      {"memoria de impresión llena dos veces: se reenvía hasta que corre",
       {.ocupado = item, .vecesOcupado = 2}, 0, {"Abrir", "Item", "Item", "Item"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The second value is the single try. A resend after a NAK or a busy answer is therefore not
    // counted as a try, or these cases would fail.
    Unidad u(DriverSerie::Tiempos{3000, 1, 1000, 5, 10});
    simfiscal::Nucleo& nucleo = u.nucleo;
    simfiscal::FrenteSerie& frente = u.frente;
    DriverSerie& driver = u.driver;
    QStringList avisos;
    driver.AvisoEspera([&](const QString& t) { avisos << t; });
    // Removes the start's frames, so the lists compared below begin with "Abrir".
    nucleo.limpiaDiario();
    nucleo.fallas(c.fallas);
    imprimeTicket(driver, 1);
    EXPECT_FALSE(driver.IndicadorError());
    EXPECT_EQ(u.ejecutadas(), c.unidad);
    // Printed and received are checked apart: the unit may get the item up to three times, but it
    // prints it once.
    EXPECT_EQ(nucleo.impreso(), (QStringList{"Abrir T", "Item ARTICULO 0 x 2.000 a 10.50"}));
    EXPECT_EQ(frente.rechazos(), c.naksDelHost);
    // The start's status and version, the opening's answer, the item's and each busy answer.
    const int respuestas = 4 + (c.fallas.ocupado.activo() ? c.fallas.vecesOcupado : 0);
    // The last ACK may still be on the line when the driver call returns, so the count is awaited
    // before it is compared. A NAK to a frame adds no answer (4), a damaged answer is acknowledged
    // only once repeated (4), and two busy answers add two (6).
    EXPECT_TRUE(frente.esperaAcuses(respuestas));
    EXPECT_EQ(frente.acuses(), respuestas);
    if (c.fallas.ocupado.activo()) {
      // One notice for each busy answer. ASSERT protects the at(0) that follows.
      ASSERT_EQ(avisos.size(), 2);
      EXPECT_TRUE(avisos.at(0).contains(QStringLiteral("memoria de impresión llena"))) << avisos.at(0).toStdString();
    }
  }
}

TEST(DriverSerie, UnItemQueLaUnidadNuncaTomaNoCuentaComoImpreso) {
  Unidad u(DriverSerie::Tiempos{3000, 3, 1000, 3, 10});
  simfiscal::Nucleo& nucleo = u.nucleo;
  DriverSerie& driver = u.driver;
  nucleo.limpiaDiario();
  // From the second item on the unit answers busy 99 times, more than the driver is willing to
  // resend, so the first item prints and the second is given up.
  nucleo.fallas({.ocupado = {QStringLiteral("Item"), 2}, .vecesOcupado = 99});
  try {
    imprimeTicket(driver, 2);
    ADD_FAILURE() << "sin error";
  } catch (const rt::RuntimeError& e) {
    // A unit that answers busy is told apart from one that does not answer: the error is
    // kErrOcupado and not kErrSinRespuesta.
    EXPECT_EQ(e.number(), kErrOcupado);
    EXPECT_TRUE(e.description().contains(QStringLiteral("ítem"))) << e.description().toStdString();
  }
  EXPECT_EQ(nucleo.impreso(), (QStringList{"Abrir T", "Item ARTICULO 0 x 2.000 a 10.50"}));
  double items = 0, total = 0, iva = 0, pagado = 0;
  // The fault concerns items only, so the unit can still be asked. Its count of 1 shows that the
  // refused item did not enter the ticket.
  driver.Subtotal(false, items, total, iva, pagado, 0);
  EXPECT_EQ(items, 1);
}

// A unit silent from the second item on: the item's three tries, then one short try for each
// command after it (the cancels and the date query of the recovery), until it answers again.
TEST(DriverSerie, UnaUnidadCalladaSeConoceYLosComandosSiguientesSeIntentanUnaVez) {
  Unidad u(DriverSerie::Tiempos{3000, 3, 50, 20, 250});
  simfiscal::Nucleo& nucleo = u.nucleo;
  DriverSerie& driver = u.driver;
  QStringList avisos;
  driver.AvisoEspera([&](const QString& t) { avisos << t; });
  nucleo.limpiaDiario();
  nucleo.fallas({.silencioDesde = {QStringLiteral("Item"), 2}});
  try {
    imprimeTicket(driver, 2);
    ADD_FAILURE() << "sin error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), kErrSinRespuesta);
    EXPECT_TRUE(e.description().contains(QStringLiteral("ítem, 3 intentos"))) << e.description().toStdString();
  }
  // Set once the tries of a command have run out, and the reason later commands get one try
  // instead of three.
  EXPECT_TRUE(driver.silencioso());
  // The first try gives no notice. One is raised for each repeat, naming the command and the try.
  EXPECT_EQ(avisos, (QStringList{QStringLiteral("Esperando respuesta del controlador fiscal\nítem: intento 2 de 3"),
                                 QStringLiteral("Esperando respuesta del controlador fiscal\nítem: intento 3 de 3")}));
  EXPECT_THROW(driver.AnulaComprobante(), rt::RuntimeError);
  EXPECT_THROW(driver.FechaControlador(), rt::RuntimeError);
  // The first item answered and the second was tried three times, which makes four "Item" entries.
  // "Cancelar" and "Fecha" appear once each, as the unit was already known to be silent.
  EXPECT_EQ(u.ejecutadas(), (QStringList{"Abrir", "Item", "Item", "Item", "Item", "Cancelar", "Fecha"}));
  // Back on: the next command is answered and the unit is no longer known silent.
  nucleo.fallas({});
  // One answered command is enough to clear the silent state. No restart is needed.
  EXPECT_EQ(driver.FechaControlador(), QDate::currentDate());
  EXPECT_FALSE(driver.silencioso());
}

// A program started again begins its sequence bytes afresh; when its first frame carries the
// byte the unit's last command had, the unit answers that command again without running this
// one. The driver sees the other command byte, sends the command under the next byte, and it
// runs once.
TEST(DriverSerie, UnProgramaQueVuelveAEmpezarEnLaSecuenciaDeLaUnidadNoPierdeSuComando) {
  simfiscal::Nucleo nucleo;
  simfiscal::FrenteSerie frente{nucleo};
  nucleo.ultimoNumero(QStringLiteral("BC"), 41);
  {
    // The inner scope ends this driver before the next one opens the same device, while the unit
    // keeps its memory of the last frame.
    DriverSerie antes;
    antes.usaDispositivo(frente.dispositivo());
    antes.Comenzar();
    int tramas = 0;
    // Counts the frames the start has used, leaving out "Puerto" entries, which are not frames. If
    // the start sent 2, the loop adds 94 to complete the 96 sequence bytes.
    for (const simfiscal::Llamada& l : nucleo.diario()) tramas += l.frente == QLatin1String("serie") && l.nombre != QLatin1String("Puerto");
    // Its last frame under 0x20, the byte a fresh driver starts on (96 bytes go round).
    for (int i = tramas; i < 0x60; ++i) antes.SolicitaEstado();
    // It must differ from the first command of a start. With equal command bytes the new driver
    // could not tell the repeated answer from one to its own command.
    antes.SolicitaContadores();  // another command than the first of a start
  }
  nucleo.limpiaDiario();
  DriverSerie despues;
  despues.usaDispositivo(frente.dispositivo());
  despues.Comenzar();
  despues.AbrirComprobanteFiscal('T');
  QString texto = QStringLiteral("ARTICULO");
  despues.ImprimirItem(texto, 1, 10, 21, 0);
  QStringList ejecutadas;
  for (const simfiscal::Llamada& l : nucleo.diario())
    if (l.frente == QLatin1String("serie") && l.nombre != QLatin1String("Puerto")) ejecutadas << l.nombre;
  // Exactly one collision, at the first frame of the new driver. "Abrir" and "Item" once each show
  // that it neither lost nor doubled the work that followed.
  EXPECT_EQ(ejecutadas.count(QStringLiteral("Repetida")), 1) << ejecutadas.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(ejecutadas.count(QStringLiteral("Abrir")), 1);
  EXPECT_EQ(ejecutadas.count(QStringLiteral("Item")), 1);
  EXPECT_EQ(nucleo.fase(), simfiscal::Fase::Items);
  EXPECT_FALSE(despues.IndicadorError());
}
}  // namespace driverserie_test
