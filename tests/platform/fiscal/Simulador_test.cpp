// The controller simulator's device through its in-process controls: the document's life, the
// counters of each kind, the VAT of each rate and the rounding of the total, and the scripted
// faults the print tests rely on.
#include "Frentes.h"
#include "Nucleo.h"

#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace simulador_test {
using namespace controlador;

namespace {

// Two drivers, one of each generation, work in the same process on a single core. They therefore
// share its phase, counters, diary and scripted faults, and a call through one is visible to the
// other.
struct Local {
  simfiscal::Nucleo nucleo;
  std::unique_ptr<PrimeraGeneracion> h = simfiscal::primeraLocal(nucleo);
  std::unique_ptr<SegundaGeneracion> kv = simfiscal::segundaLocal(nucleo);
  Local() {
    h->Puerto(1);
    h->Comenzar();
    kv->Conecta(QStringLiteral("127.0.0.1"), 6000);
  }
  // The text is read as Latin-1, so plain ASCII names are the ones that come through unchanged
  // from this source.
  void item(const char* texto, double cantidad, double precio, double iva) {
    QString t = QString::fromLatin1(texto);
    h->ImprimirItem(t, cantidad, precio, iva, 0);
  }
};

}  // namespace

TEST(Simulador, ElDocumentoSigueSuOrdenYRechazaLoQueNoCorresponde) {
  Local u;
  // The steps form one sequence on a single Local: each starts in the phase the previous one left,
  // so they cannot be reordered or run alone. A refused step must leave the phase as it was.
  struct Paso {
    const char* nombre;
    std::function<void(Local&)> llamada;
    bool rechazado;
    simfiscal::Fase fase;
  };
  const Paso pasos[] = {
      {"pago sin documento", [](Local& l) { l.h->ImprimirPago(QStringLiteral("EFECTIVO"), 1); }, true, simfiscal::Fase::Inactivo},
      {"cliente", [](Local& l) { QString d = QStringLiteral("1"); l.h->DatosCliente(QStringLiteral("X"), d, 'C', 'C', QString()); }, false,
       simfiscal::Fase::Cliente},
      {"apertura", [](Local& l) { l.h->AbrirComprobanteFiscal('B'); }, false, simfiscal::Fase::Abierto},
      {"cierre sin items", [](Local& l) { l.h->CerrarComprobanteFiscal(); }, true, simfiscal::Fase::Abierto},
      {"segunda apertura", [](Local& l) { l.h->AbrirComprobanteFiscal('B'); }, true, simfiscal::Fase::Abierto},
      {"item", [](Local& l) { l.item("A", 1, 121, 21); }, false, simfiscal::Fase::Items},
      {"subtotal", [](Local& l) { double a, b, c, d; l.h->Subtotal(true, a, b, c, d, 0); }, false, simfiscal::Fase::Subtotal},
      {"pago", [](Local& l) { l.h->ImprimirPago(QStringLiteral("EFECTIVO"), 121); }, false, simfiscal::Fase::Pagos},
      {"item tras el pago", [](Local& l) { l.item("B", 1, 1, 21); }, true, simfiscal::Fase::Pagos},
      {"cierre", [](Local& l) { l.h->CerrarComprobanteFiscal(); }, false, simfiscal::Fase::Cerrado},
  };
  for (const Paso& p : pasos) {
    p.llamada(u);
    // A refusal shows in the indicator and not as an exception, and the next accepted step has to
    // clear it.
    EXPECT_EQ(u.h->IndicadorError(), p.rechazado) << p.nombre;
    EXPECT_EQ(u.nucleo.fase(), p.fase) << p.nombre << ": " << simfiscal::nombreFase(u.nucleo.fase()).toStdString();
  }
  // Two refused openings or closings happened along the way, yet only the one good closing takes a
  // number.
  EXPECT_EQ(u.nucleo.ultimo(QStringLiteral("BC")), 1);
}

TEST(Simulador, ElIVAPorAlicuotaYElRedondeoDelTotal) {
  Local u;
  // Only the total is rounded. The lines are 121 + 3 x 10.56 = 152.68, while the tax of each rate
  // is still worked out from the unrounded amounts.
  u.nucleo.decimalesTotal(1);
  u.h->AbrirComprobanteFiscal('T');
  u.item("A", 1, 121, 21);
  u.item("B", 3, 10.56, 10.5);
  double items = 0, total = 0, iva = 0, pagado = 0;
  u.h->Subtotal(false, items, total, iva, pagado, 0);
  EXPECT_DOUBLE_EQ(total, 152.7);  // 152.68 rounded to one decimal
  u.h->ImprimirPago(QStringLiteral("EFECTIVO"), total);
  u.h->CerrarComprobanteFiscal();
  int32_t indice = 0;
  double alicuota = 0, montoIva = 0, otro = 0, recargo = 0, neto = 0;
  // The lower rate comes first although it was printed second. Its net is 31.68 / 1.105 = 28.67,
  // and at 21 % it is 121 / 1.21 = 100.
  ASSERT_TRUE(u.h->IVAComprobanteLinea(indice, alicuota, montoIva, otro, recargo, neto));
  EXPECT_DOUBLE_EQ(alicuota, 10.5);
  EXPECT_NEAR(neto, 28.67, 0.005);
  ASSERT_TRUE(u.h->IVAComprobanteLinea(indice, alicuota, montoIva, otro, recargo, neto));
  EXPECT_DOUBLE_EQ(alicuota, 21);
  EXPECT_NEAR(montoIva, 21, 0.005);
  EXPECT_NEAR(neto, 100, 0.005);
  // Past the last rate the call returns false and leaves the index at 2.
  EXPECT_FALSE(u.h->IVAComprobanteLinea(indice, alicuota, montoIva, otro, recargo, neto));
  EXPECT_EQ(indice, 2);
}

TEST(Simulador, CadaClaseDeDocumentoLlevaSuContadorYCancelarNoConsumeNumero) {
  Local u;
  u.h->AbrirDNFH('R');  // credit note A
  u.item("A", 1, 10, 21);
  u.h->CerrarDNFH();
  u.h->AbrirComprobanteFiscal('A');
  u.item("A", 1, 10, 21);
  // The cancelled 'A' document had an item but was not closed, so its counter must still read 0
  // below.
  u.h->AnulaComprobante();
  u.kv->AbrirDocumento(111);
  u.kv->ImprimirItem(QStringLiteral("C"), 1, 5, 7, 21, 77, 36, 0, 48, 84, 1, QString());
  u.kv->CerrarDocumento(0, QString());
  EXPECT_EQ(u.nucleo.ultimo(QStringLiteral("NCA")), 1);
  EXPECT_EQ(u.nucleo.ultimo(QStringLiteral("A")), 0);
  // The second generation asks for a counter by document code: 111 was closed once, and 81 was not
  // used.
  EXPECT_EQ(u.kv->PideUltimoNumero(111), 1);
  EXPECT_EQ(u.kv->PideUltimoNumero(81), 0);
  u.h->SolicitaContadores();
  // Field 14 is the counter kept as "NCA", which the credit note above raised to 1. Field 13
  // belongs to another kind and stays at 0.
  EXPECT_EQ(u.h->CampoRespuesta(14), QStringLiteral("1"));
  EXPECT_EQ(u.h->CampoRespuesta(13), QStringLiteral("0"));
  u.nucleo.puntoDeVenta(12);
  u.h->SolicitaDatosInicio();
  EXPECT_EQ(u.h->CampoRespuesta(7), QStringLiteral("12"));
}

TEST(Simulador, UnaLlamadaQueLevantaLevantaEnElProcesoYSeAnotaCadaLlamada) {
  Local u;
  u.nucleo.limpiaDiario();
  simfiscal::Fallas f;
  // Opening the ticket is call 1 and the item is call 2. The count belongs to the core, so the
  // second-generation call that follows is the third and goes through.
  f.lanzaEnLlamada = 2;
  u.nucleo.fallas(f);
  u.h->AbrirComprobanteFiscal('T');
  EXPECT_THROW(u.item("A", 1, 1, 21), rt::RuntimeError);
  EXPECT_EQ(u.kv->FechaHora(), QDate::currentDate());  // only the second call raises
  const QStringList d = u.nucleo.diarioTexto();
  ASSERT_GE(d.size(), 4);
  // Each call leaves two lines, the driver's method and then the device operation. 84 is the
  // character 'T', and 64 is the opening's command byte, 0x40.
  EXPECT_EQ(d.at(0), QStringLiteral("HASAR1 8 AbrirComprobanteFiscal(84)"));
  EXPECT_EQ(d.at(1), QStringLiteral("serie 64 Abrir(F, BC, T)"));
  // Only the start is compared, so the line may carry more text after the call. The raised call is
  // noted all the same.
  EXPECT_TRUE(d.at(2).startsWith(QStringLiteral("HASAR1 10 ImprimirItem(A, 1, 1, 21, 0)")));
}
}  // namespace simulador_test
