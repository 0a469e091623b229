// The payment media of an invoice's settling receipt and the entries of an accounting voucher.
#include "printing/MediosDePago.h"

#include "platform/helper/ClsReportes.h"
#include "printing/ImpresionFixture.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace mediosdepago_test {
using namespace impresiontest;

namespace {

QString cuenta(const char* codigo, const char* descripcion, const char* medio) {
  return QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago) VALUES ('%1', '%2', %3)\n")
      .arg(QLatin1String(codigo), QLatin1String(descripcion), QLatin1String(medio));
}

QString aplicacion(const char* tc, const char* numero, const char* origen) {
  return QStringLiteral("INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) "
                        "VALUES ('%1', '0001', '%2', 'B', '0001', '%3', 'A')\n")
      .arg(QLatin1String(tc), QLatin1String(numero), QLatin1String(origen));
}

QString linea(const char* tc, const char* numero, int secuencia, const char* cuenta, const char* dh, const char* importe) {
  return QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, FECHA) "
                        "VALUES (%1, '%2', '0001', '%3', 'B', '%4', '%5', %6, '2026-12-10T00:00:00')\n")
      .arg(secuencia)
      .arg(QLatin1String(tc), QLatin1String(numero), QLatin1String(cuenta), QLatin1String(dh), QLatin1String(importe));
}

const QString kCuentas = cuenta("1110", "Caja", "'EF'") + cuenta("1111", "Caja Sucursal", "'EF'") +
                         cuenta("1120", "Cheques en cartera", "'CH'") + cuenta("1130", "Tarjeta Visa", "'TJ'") +
                         cuenta("1140", "Mercado", "'MP'") + cuenta("1300", "Deudores", "NULL");

}  // namespace

TEST(MediosDePago, PorClaseDeCuenta) {
  testsupport::ScriptedDialogs sinAvisos;
  Sesion s(kCuentas + aplicacion("CBCT", "00000010", "00000001") + aplicacion("CBCT", "00000011", "00000001") +
           linea("CBCT", "00000010", 1, "1110", "D", "300") + linea("CBCT", "00000010", 2, "1110", "H", "100") +
           linea("CBCT", "00000010", 3, "1120", "D", "50") + linea("CBCT", "00000010", 4, "1130", "D", "70") +
           linea("CBCT", "00000010", 5, "1140", "D", "5") + linea("CBCT", "00000010", 6, "1300", "H", "325") +
           linea("CBCT", "00000011", 1, "1110", "D", "999") +
           // The same invoice's two cash accounts on another receipt kind's receipt.
           aplicacion("CBFP", "00000020", "00000001") + linea("CBFP", "00000020", 1, "1110", "D", "10") +
           linea("CBFP", "00000020", 2, "1111", "D", "20"));
  printing::MediosDePago m = printing::ObtieneMediosDePago(QStringLiteral("FC"), QStringLiteral("000100000001A"));
  EXPECT_EQ(m.TextoEfectivo, QStringLiteral("Caja"));
  EXPECT_EQ(m.Efectivo, rt::Money::fromUnits(200));  // the first receipt only; a credit subtracts
  EXPECT_EQ(m.TextoCheque, QStringLiteral("Cheques en cartera"));
  EXPECT_EQ(m.Cheque, rt::Money::fromUnits(50));
  EXPECT_EQ(m.TextoTarjeta, QStringLiteral("Tarjeta Visa"));
  EXPECT_EQ(m.Tarjeta, rt::Money::fromUnits(70));
  EXPECT_EQ(m.TextoOtros, QStringLiteral("Mercado"));
  EXPECT_EQ(m.Otros, rt::Money::fromUnits(5));
  m = printing::ObtieneMediosDePago(QStringLiteral("fp"), QStringLiteral("000100000001A"));
  EXPECT_EQ(m.TextoEfectivo, QStringLiteral("EFECTIVO"));  // two cash accounts
  EXPECT_EQ(m.Efectivo, rt::Money::fromUnits(30));
  EXPECT_TRUE(m.TextoCheque.isEmpty());
  m = printing::ObtieneMediosDePago(QStringLiteral("FC"), QStringLiteral("000100000009A"));  // not settled
  EXPECT_TRUE(m.TextoEfectivo.isEmpty());
  EXPECT_EQ(m.Efectivo, rt::Money());
}

TEST(MediosDePago, AsientosDelComprobanteContable) {
  testsupport::ScriptedDialogs sinAvisos;
  Sesion s(QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, FECHA, "
                          "MES_OPERATIVO, [NUMERO ASIENTO], PERIODO) VALUES (1, 'AJ''X', '0001', '00000005', 'X', '1110', 'D', 10, "
                          "'2026-12-10T00:00:00', 12, 77, 2026)\n"
                          "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, FECHA, "
                          "MES_OPERATIVO, [NUMERO ASIENTO], PERIODO) VALUES (2, 'AJ''X', '0001', '00000005', 'X', '1300', 'H', 10, "
                          "'2026-12-10T00:00:00', 12, 77, 2026)\n"
                          "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, FECHA, "
                          "MES_OPERATIVO, [NUMERO ASIENTO], PERIODO) VALUES (3, 'AJ''X', '0001', '00000005', 'X', '1110', 'D', 10, "
                          "'2026-12-11T00:00:00', 12, 78, 2026)\n"));
  struct Graba : helper::RenderizadorReportes {
    std::vector<helper::PedidoReporte> pedidos;
    void imprime(const helper::PedidoReporte& p) override { pedidos.push_back(p); }
    void finImpresion(int) override {}
  } g;
  auto* anterior = helper::instalaRenderizadorReportes(&g);
  printing::ImprimeAsientosComprobante(QStringLiteral("AJ'X"), QStringLiteral("000100000005X"), QStringLiteral("10/12/2026"), true);
  helper::instalaRenderizadorReportes(anterior);
  ASSERT_EQ(g.pedidos.size(), 1u);  // one entry that day
  EXPECT_EQ(g.pedidos[0].reporte.section(u'/', -1), QStringLiteral("AsientoCCosto"));
  EXPECT_TRUE(g.pedidos[0].seleccion.contains(QLatin1String("77"))) << g.pedidos[0].seleccion.toStdString();
  EXPECT_EQ(g.pedidos[0].destino, helper::ClsReportes::DestinoPantalla());
}

// The demo's paid invoice: its receipt's cash, cheque and card, each by its account.
TEST(MediosDePago, LaFacturaPagadaDeDemostracion) {
  testsupport::ScriptedDialogs sinAvisos;
  Sesion s(QString(), QString(), true);
  const printing::MediosDePago m = printing::ObtieneMediosDePago(QStringLiteral("FC"), QStringLiteral("000300000101A"));
  EXPECT_EQ(m.Efectivo, rt::Money::fromUnits(300));
  EXPECT_EQ(m.Cheque, rt::Money::fromUnits(500));
  EXPECT_EQ(m.Tarjeta, rt::Money::fromUnits(400));
  EXPECT_FALSE(m.TextoEfectivo.isEmpty());
  EXPECT_FALSE(m.TextoCheque.isEmpty());
  EXPECT_FALSE(m.TextoTarjeta.isEmpty());
}
}  // namespace mediosdepago_test
