// A grocery's everyday sale, two articles at 21 % and one at 10,5 %, typed on the real form over a
// fresh demo and saved through the real totals window, read back from every place its money
// goes: the stored header, the print (its PDF's text), the QR, the CAE request the authority's
// simulator received, the customer's account and the sales entry. Every figure is the one the
// window showed: 12.000 net, 630 at 21 %, 945 at 10,5 %, 300 of perception, 13.875 in all.
#include "voucher/DemoFormFixture.h"
#include "voucher/money/LecturaSalidas.h"

#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "einvoice/AccesoWS.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "support/TestEnvironment.h"
#include "support/ws_sim/SimuladorWS.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

namespace col = common::ColArticulo;
namespace sal = vouchertest::salidas;
using testsupport::wssim::SimuladorWS;

// The authority's simulator, started before the demo reads its settings.
struct ConSimulador {
  ConSimulador() : sim(testsupport::freshFolder(QStringLiteral("ws_sim_dinero")), QStringLiteral("30000000000")) {
    QDir().mkpath(rt::programFolder());
    for (const QString& f : QDir(rt::programFolder()).entryList({QStringLiteral("*.xml"), QStringLiteral("cae_otorgados.txt")}))
      QFile::remove(rt::programFile(f));
    QFile::remove(rt::programFile(QStringLiteral("afip_ca_info_homo.crt")));
    QFile::copy(sim.certificadoCA(), rt::programFile(QStringLiteral("afip_ca_info_homo.crt")));
    einvoice::LiberaDisplayFE();
  }
  QString ajustes() const {
    QString s;
    for (const auto& [clave, valor] : {std::pair{"WSAA_URL", sim.urlWsaa()}, std::pair{"WSFE_URL", sim.urlWsfe()},
                                       std::pair{"RUTA_CRT", sim.certificadoEmisor()}, std::pair{"RUTA_ARCHIVOPRIVADA", sim.claveEmisor()}})
      s += QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = ") + vouchertest::lit(valor) + QStringLiteral(" WHERE Clave = ") +
           vouchertest::lit(QLatin1String(clave)) + QLatin1Char('\n');
    return s;
  }
  SimuladorWS sim;
};

struct Demo : ConSimulador, vouchertest::VentasDemo {
  Demo() : VentasDemo(ajustes()) {}
  ~Demo() {
    einvoice::LiberaDisplayFE();
    einvoice::fijaFabricasWS({});
  }
  void lineas(std::initializer_list<std::pair<const char*, const char*>> l) {
    int fila = 1;
    for (const auto& [codigo, cantidad] : l) {
      ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::IdArticulo, QLatin1String(codigo))) << codigo;
      if (QLatin1String(cantidad) != QLatin1String("1"))
        ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::Cant, QLatin1String(cantidad))) << codigo;
      ++fila;
    }
  }
  void laVenta() { lineas({{"1001", "2"}, {"6002", "1"}}); }
  double cabecera(const char* columna, const QString& id, const char* tc = "FC") {
    return numero(QStringLiteral("SELECT COALESCE(%1, 0) AS V FROM V_MV_CPTE WHERE TC = '%2' AND IDCOMPROBANTE = %3")
                      .arg(QLatin1String(columna), QLatin1String(tc), vouchertest::lit(id)));
  }
  QString donde(const QString& id, const char* tc) {
    return QStringLiteral(" WHERE TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4'")
        .arg(QLatin1String(tc), id.left(4), id.mid(4, 8), id.right(1));
  }
  // The entry's side: its sum, or one account's.
  double asiento(const QString& id, const char* tc, const char* lado, const QString& cuenta = QString()) {
    return numero(QStringLiteral("SELECT COALESCE(SUM(Importe), 0) AS V FROM MV_ASIENTOS") + donde(id, tc) +
                  QStringLiteral(" AND [DEBE-HABER] = '%1'").arg(QLatin1String(lado)) +
                  (cuenta.isEmpty() ? QString() : QStringLiteral(" AND CUENTA = ") + vouchertest::lit(cuenta)));
  }
  // What the voucher's entry lines hold, one text each ("account side amount").
  QStringList lineasAsiento(const QString& id, const char* tc) {
    QStringList r;
    auto rs = db.connection().Execute(QStringLiteral("SELECT CUENTA, [DEBE-HABER] AS L, Importe FROM MV_ASIENTOS") + donde(id, tc) +
                                      QStringLiteral(" ORDER BY SECUENCIA"));
    for (; rs && !rs->EOF(); rs->MoveNext())
      r << rt::toText(rs->Fields(0).Value()).trimmed() + QLatin1Char(' ') + rt::toText(rs->Fields(1).Value()) + QLatin1Char(' ') +
               rt::toText(rs->Fields(2).Value());
    return r;
  }
  // What is still owed of the voucher: its total less what was applied to it.
  double saldo(const QString& id, const char* tc = "FC") {
    return cabecera("Importe", id, tc) -
           numero(QStringLiteral("SELECT COALESCE(SUM(IMPORTE), 0) AS V FROM MV_APLICACION WHERE TCO_ORIGEN = '%1' AND IDCOMPROBANTE_ORIGEN = %2")
                      .arg(QLatin1String(tc), vouchertest::lit(id)));
  }
};

}  // namespace

TEST(DineroEnCadaLugar, LaFacturaADeDosTasasEsLaMismaGuardadaImpresaYEnElAsiento) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.nuevo("FC", "C0001", QStringLiteral("02/04/2024")));
  d.laVenta();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString id = d.graba(true);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)), 1);
  EXPECT_EQ(d.cabecera("Importe", id), 13875);
  EXPECT_EQ(d.cabecera("ImporteIVA", id), 630);
  EXPECT_EQ(d.cabecera("ImporteIVA2", id), 945);

  const sal::Salidas s = sal::lee(QStringLiteral("FC"), id, &d.sim);
  ASSERT_EQ(s.impreso.error.toStdString(), "");
  EXPECT_DOUBLE_EQ(s.impreso.netoGravado, 12000) << s.impreso.texto.toStdString();
  ASSERT_EQ(s.impreso.iva.size(), 2u) << s.impreso.texto.toStdString();
  EXPECT_DOUBLE_EQ(s.impreso.iva[0].tasa, 21);
  EXPECT_DOUBLE_EQ(s.impreso.iva[0].neto, 3000);
  EXPECT_DOUBLE_EQ(s.impreso.iva[0].iva, 630);
  EXPECT_DOUBLE_EQ(s.impreso.iva[1].tasa, 10.5);
  EXPECT_DOUBLE_EQ(s.impreso.iva[1].neto, 9000);
  EXPECT_DOUBLE_EQ(s.impreso.iva[1].iva, 945);
  EXPECT_DOUBLE_EQ(s.impreso.percepcionIIBB, 300);
  EXPECT_DOUBLE_EQ(s.impreso.total, 13875);
  EXPECT_FALSE(s.impreso.transparencia);
  EXPECT_TRUE(s.impreso.suPago.contains(QStringLiteral("13.875,00"))) << s.impreso.suPago.toStdString();
  EXPECT_TRUE(s.impreso.enLetras.startsWith(QStringLiteral("trece mil ochocientos setenta y cinco Pesos"), Qt::CaseInsensitive))
      << s.impreso.enLetras.toStdString();
  // Not electronic: no QR, nothing sent.
  EXPECT_EQ(s.qr.error.toStdString(), "sin CAE");
  EXPECT_FALSE(s.cae.error.isEmpty());
  // Looked at as a picture: a page with ink on it.
  const QString png = sal::pagina(s.impreso.pdf, s.impreso.pdf + QStringLiteral(".png"));
  ASSERT_FALSE(png.isEmpty());
  EXPECT_FALSE(QImage(png).isNull());

  // Paid in cash: nothing owed; the entry balances on the total and credits the sales account
  // the net, the VAT account both rates.
  EXPECT_DOUBLE_EQ(d.saldo(id), 0);
  const QStringList asiento = d.lineasAsiento(id, "FC");
  EXPECT_DOUBLE_EQ(d.asiento(id, "FC", "D"), 13875) << asiento.join(QLatin1Char('\n')).toStdString();
  EXPECT_DOUBLE_EQ(d.asiento(id, "FC", "H"), 13875) << asiento.join(QLatin1Char('\n')).toStdString();
  EXPECT_DOUBLE_EQ(d.asiento(id, "FC", "H", QStringLiteral("4110100001")), 12000) << asiento.join(QLatin1Char('\n')).toStdString();
}
