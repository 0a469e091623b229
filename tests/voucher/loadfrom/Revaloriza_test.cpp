// The loaded prices compared with today's: the report, the question and the re-pricing.
#include "voucher/loadfrom/FixtureCarga.h"

#include "common/LineRecord.h"
#include "platform/runtime/StepProtocol.h"
#include "support/Texto.h"
#include "voucher/FormFixture.h"
#include "voucher/pricing/Precios.h"

#include <QMap>
#include <gtest/gtest.h>

namespace revaloriza_test {
namespace {

using namespace common::ColArticulo;
using cargatest::Toolbar;

// Today's prices by code, with VAT when the list includes it.
class CargaConPrecios : public cargatest::CargaPendientesGrabada {
 public:
  using CargaPendientesGrabada::CargaPendientesGrabada;
  QMap<QString, double> precios;
  bool conIva = false;
  rt::Money PrecioActual(int fila, bool& TieneIVA, rt::Money& PrecioConIVA) override {
    const double p = precios.value(form.MSFlexGrid2.TextMatrix(fila, IdArticulo).trimmed());
    TieneIVA = conIva;
    PrecioConIVA = rt::Money::fromDouble(p * 1.21);
    return rt::Money::fromDouble(p);
  }
};

class PreciosGrabados : public voucher::Precios {
 public:
  PreciosGrabados(voucher::FrmMvVentas& f, QStringList& r) : Precios(f), r_(r) {}
  void TotalizarDetalleArticulos(bool& Calcular, int16_t& ClasePrecio, QString& IdLista) override {
    r_ << QStringLiteral("TotalizarDetalleArticulos %1 %2 [%3]").arg(Calcular).arg(ClasePrecio).arg(IdLista);
  }

 private:
  QStringList& r_;
};

struct Revaloriza : Toolbar {
  Revaloriza() {
    carga = &form.instala<CargaConPrecios>(r);
    form.instala<PreciosGrabados>(r);
    vouchertest::disponeGrillas(form, 3);
    form.estado.RevalorizaRemitos = true;
    form.estado.MonedaCpte = QStringLiteral("1");
    caja("CLASEPR").setText(QStringLiteral("2"));
    caja("IDLISTA").setText(QStringLiteral("1"));
    linea(1, "A1", "100,00", "121,00");
    linea(2, "B2", "50,00", "60,50");
  }
  CargaConPrecios& precios() { return static_cast<CargaConPrecios&>(*carga); }
  void linea(int fila, const char* art, const char* sinIva, const char* conIva) {
    form.MSFlexGrid2.setTextMatrix(fila, IdArticulo, QLatin1String(art));
    form.MSFlexGrid2.setTextMatrix(fila, AuxPrecioSinIVA, QLatin1String(sinIva));
    form.MSFlexGrid2.setTextMatrix(fila, AuxPrecioConIVA, QLatin1String(conIva));
  }
  void corre(const char* tc = "RM") {
    voucher::CargaEnCurso c;
    c.TipoPendiente = QLatin1String(tc);
    rt::StepRunner paso(QStringLiteral("TbarCargaCpte"), [](rt::RuntimeError&) { return 0; });
    c.paso = &paso;
    r.clear();
    paso.ejecuta([&] { carga->CargaPendientes::RevalorizaArticulos(c); });
  }
};

// A report line as laid out: code in 25, a blank, loaded price in 15, two blanks, today's in 15.
QString fila(const char* codigo, const char* cargado, const char* actual) {
  return QString::fromLatin1(codigo).leftJustified(25) + QLatin1Char(' ') + QString::fromLatin1(cargado).rightJustified(15) +
         QStringLiteral("  ") + QString::fromLatin1(actual).rightJustified(15);
}

const char kPregunta[] =
    "Se detectaron diferencias de precios (entre la fecha de carga del comprobante y la fecha actual); en los siguientes articulos\r\n"
    "CODIGO           -  PRECIO ORIGINAL   - P. ACTUAL \r\n";

TEST(RevalorizaArticulos, InformeYPregunta) {
  Revaloriza t;
  t.precios().precios = {{QStringLiteral("A1"), 110.5}, {QStringLiteral("B2"), 50.005}};
  // A1 differs; B2 is within 0,01. The blank third row is skipped.
  const QString informe = QString::fromUtf8(kPregunta) + fila("A1", "100,00", "110,5") +
                          QStringLiteral("\r\n-DESEA QUE EL SISTEMA ACTUALICE A LOS PRECIOS ACTUALES");
  t.dialogs.expectMsgBox().prompt(informe).style(ui::vbYesNo + ui::vbQuestion).title(QStringLiteral("Atención")).answer(ui::vbYes);
  t.corre();
  EXPECT_EQ(str(t.r.join(QLatin1Char('|'))), "TotalizarDetalleArticulos 1 2 [   1]");
  // No keeps the prices.
  t.dialogs.expectMsgBox().answer(ui::vbNo);
  t.corre();
  EXPECT_TRUE(t.r.isEmpty());
}

TEST(RevalorizaArticulos, ColumnaConIvaParaLaLetraB) {
  Revaloriza t;
  t.precios().conIva = true;
  t.precios().precios = {{QStringLiteral("A1"), 100}, {QStringLiteral("B2"), 60}};
  t.setCfg(QStringLiteral("CONDIVA"), QStringLiteral("1"));
  t.caja("CONDICIONIVA").setText(QStringLiteral("4"));  // letter B: prices with VAT
  t.dialogs.expectMsgBox().promptContains(fila("B2", "60,50", "72,6")).answer(ui::vbNo);
  t.corre();
  EXPECT_EQ(t.dialogs.remaining(), 0);
}

TEST(RevalorizaArticulos, CuandoNoSeCompara) {
  struct Caso {
    const char* nombre;
    std::function<void(Revaloriza&)> prepara;
    const char* tc;
  } casos[] = {
      {"sin diferencias", [](Revaloriza& t) { t.precios().precios = {{QStringLiteral("A1"), 100.01}, {QStringLiteral("B2"), 50}}; }, "RM"},
      {"moneda extranjera", [](Revaloriza& t) { t.form.estado.MonedaCpte = QStringLiteral("2"); }, "RM"},
      {"sin revalorizar remitos", [](Revaloriza& t) { t.form.estado.RevalorizaRemitos = false; }, "RM"},
      {"transferencia", [](Revaloriza& t) { t.form.estado.mEsTransferencia = true; }, "RM"},
      {"pedidos al centro", [](Revaloriza& t) { t.form.estado.SoloNotasPedidoCD = true; }, "RM"},
      {"pedido con las reglas de la firma", [](Revaloriza& t) {
         t.form.estado.FacturacionPedidosPlinto = true;
         t.setCfg(QStringLiteral("analizaCambioPreciosNP"), QStringLiteral("si"));
       }, "NP"},
  };
  for (const Caso& c : casos) {
    Revaloriza t;
    t.precios().precios = {{QStringLiteral("A1"), 999}};
    c.prepara(t);
    t.corre(c.tc);
    EXPECT_TRUE(t.r.isEmpty()) << c.nombre;
    EXPECT_TRUE(t.dialogs.asked().empty()) << c.nombre;
  }
  // The firm's rules leave a delivery note's load compared.
  Revaloriza t;
  t.form.estado.FacturacionPedidosPlinto = true;
  t.setCfg(QStringLiteral("analizaCambioPreciosNP"), QStringLiteral("SI"));
  t.precios().precios = {{QStringLiteral("A1"), 999}};
  t.dialogs.expectMsgBox().answer(ui::vbNo);
  t.corre("RM");
}

TEST(RevalorizaArticulos, LineaDelInforme) {
  EXPECT_EQ(str(voucher::LineaDiferenciaPrecio(QStringLiteral(" X9 "), QStringLiteral("1.234,50"), rt::Money::fromDouble(1300))),
            "\r\n" + str(fila("X9", "1.234,50", "1300")));
}

}  // namespace
}  // namespace revaloriza_test
