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
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

namespace cadalugar_test {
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
  // `mas`: settings of the test's own, after the simulator's.
  explicit Demo(const QString& mas = QString()) : VentasDe(ajustes() + mas) {}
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
  QString filas(const QString& sql) {
    QStringList r;
    auto rs = db.connection().Execute(sql);
    for (; rs && !rs->EOF(); rs->MoveNext()) {
      QStringList l;
      for (int i = 0; i < rs->fieldCount(); ++i) l << rt::toText(rs->Fields(i).Value()).trimmed();
      r << l.join(QLatin1Char('|'));
    }
    return r.join(QLatin1Char('\n'));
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

// The same sale as an electronic B to the final consumer whose DNI is stored with dots: the CAE
// request carries each rate in its own AlicIva, the print the contained VAT of both rates, the
// QR the stored total and the DNI's digits as a number.
TEST(DineroEnCadaLugar, LaMismaVentaComoFacturaElectronicaB) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.nuevo("EFC", "C0090", QStringLiteral("02/04/2024")));
  d.laVenta();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString id = d.graba(true);
  ASSERT_FALSE(d.f.estado.mDatosConError);
  ASSERT_EQ(id.right(1).toStdString(), "B");
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)), 1);
  const double total = d.cabecera("Importe", id), percepcion = d.cabecera("RETIBR_Importe", id);
  EXPECT_DOUBLE_EQ(d.cabecera("NetoGravado", id), 12000);
  EXPECT_DOUBLE_EQ(d.cabecera("ImporteIVA", id), 630);
  EXPECT_DOUBLE_EQ(d.cabecera("ImporteIVA2", id), 945);
  EXPECT_DOUBLE_EQ(total, 13575 + percepcion);

  const sal::Salidas s = sal::lee(QStringLiteral("FC"), id, &d.sim);
  ASSERT_EQ(s.impreso.error.toStdString(), "");
  EXPECT_DOUBLE_EQ(s.impreso.total, total) << s.impreso.texto.toStdString();
  EXPECT_TRUE(s.impreso.transparencia) << s.impreso.texto.toStdString();
  EXPECT_DOUBLE_EQ(s.impreso.ivaContenido, 1575);
  EXPECT_TRUE(s.impreso.iva.empty()) << "a B prints no VAT apart";
  ASSERT_EQ(s.qr.error.toStdString(), "");
  EXPECT_DOUBLE_EQ(s.qr.importe, total);
  EXPECT_EQ(s.qr.moneda.toStdString(), "PES");
  EXPECT_TRUE(s.qr.nroDocRecEsNumero);
  EXPECT_EQ(s.qr.nroDocRec.toStdString(), "12345678");
  EXPECT_EQ(s.qr.tipoDocRec, 96);
  // The code on the page is the code the print built.
  const sal::Qr pagina = sal::leeQrDeLaPagina(s.impreso.pdf);
  EXPECT_EQ(pagina.error.toStdString(), "");
  EXPECT_EQ(pagina.valores, s.qr.valores);

  ASSERT_EQ(s.cae.error.toStdString(), "");
  EXPECT_DOUBLE_EQ(s.cae.impTotal, total);
  EXPECT_DOUBLE_EQ(s.cae.impNeto, 12000);
  EXPECT_DOUBLE_EQ(s.cae.impIVA, 1575);
  EXPECT_DOUBLE_EQ(s.cae.impTrib, percepcion);
  EXPECT_DOUBLE_EQ(s.cae.impTotConc + s.cae.impOpEx, 0);
  ASSERT_EQ(s.cae.iva.size(), 2u);
  std::vector<std::tuple<double, double, double>> alicuotas;
  for (const auto& a : s.cae.iva) alicuotas.emplace_back(a.tasa, a.neto, a.iva);
  std::sort(alicuotas.begin(), alicuotas.end());
  EXPECT_EQ(alicuotas, (std::vector<std::tuple<double, double, double>>{{10.5, 9000, 945}, {21, 3000, 630}}));

  EXPECT_DOUBLE_EQ(d.saldo(id), 0);
  const QStringList asiento = d.lineasAsiento(id, "FC");
  EXPECT_DOUBLE_EQ(d.asiento(id, "FC", "D"), total) << asiento.join(QLatin1Char('\n')).toStdString();
  EXPECT_DOUBLE_EQ(d.asiento(id, "FC", "H"), total) << asiento.join(QLatin1Char('\n')).toStdString();
  EXPECT_DOUBLE_EQ(d.asiento(id, "FC", "H", QStringLiteral("4110100001")), 12000) << asiento.join(QLatin1Char('\n')).toStdString();
}

// The invoice A on account, then its credit note applied to it: the note holds, prints and
// books the invoice's own figures, and the invoice owes nothing after it.
TEST(DineroEnCadaLugar, LaNotaDeCreditoDeLaFacturaLaCancelaACero) {
  Demo d;
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.nuevo("FC", "C0001", QStringLiteral("02/04/2024")));
  // Sold on account at 30 days (the demo's surcharge for it left out: the figures are the cash sale's).
  d.db.execute(QStringLiteral("UPDATE V_TA_CPRA_VTA SET porcrecargo = 0 WHERE IDCOND_CPRA_VTA = '   2'"));
  d.caja("IDCOND_CPRA_VTA").setText(QStringLiteral("2"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("IDCOND_CPRA_VTA")));
  d.laVenta();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  const QString fc = d.graba(false);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(fc)), 1);
  EXPECT_DOUBLE_EQ(d.saldo(fc), 13875);

  d.notaDeCredito();
  d.caja("Fecha").setText(QStringLiteral("02/04/2024"));
  d.caja("CUENTA").setText(QStringLiteral("C0001"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("CUENTA")));
  ASSERT_EQ(vouchertest::aplicaComprobante(d.f, fc), nullptr);
  EXPECT_EQ(d.f.LblTotal->text().toStdString(), "13.875,00");
  const QString nc = d.graba(false);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = ") + vouchertest::lit(nc)), 1) << nc.toStdString();
  for (const auto& [columna, esperado] : {std::pair{"NetoGravado", 12000.0}, std::pair{"ImporteIVA", 630.0}, std::pair{"ImporteIVA2", 945.0},
                                          std::pair{"RETIBR_Importe", 300.0}, std::pair{"Importe", 13875.0}})
    EXPECT_DOUBLE_EQ(d.cabecera(columna, nc, "NC"), esperado) << columna;
  EXPECT_DOUBLE_EQ(d.saldo(fc), 0) << d.filas(QStringLiteral("SELECT TC, IDCOMPROBANTE, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE FROM MV_APLICACION")).toStdString();

  const sal::Impreso p = sal::leeImpreso(QStringLiteral("NC"), nc);
  ASSERT_EQ(p.error.toStdString(), "");
  EXPECT_DOUBLE_EQ(p.total, 13875) << p.texto.toStdString();
  ASSERT_EQ(p.iva.size(), 2u) << p.texto.toStdString();
  EXPECT_DOUBLE_EQ(p.iva[0].iva, 630);
  EXPECT_DOUBLE_EQ(p.iva[1].iva, 945);
  EXPECT_DOUBLE_EQ(p.percepcionIIBB, 300);

  const QStringList asiento = d.lineasAsiento(nc, "NC");
  EXPECT_DOUBLE_EQ(d.asiento(nc, "NC", "D"), 13875) << asiento.join(QLatin1Char('\n')).toStdString();
  EXPECT_DOUBLE_EQ(d.asiento(nc, "NC", "H"), 13875) << asiento.join(QLatin1Char('\n')).toStdString();
  // The note takes back the sale from the account the invoice credited.
  EXPECT_DOUBLE_EQ(d.asiento(nc, "NC", "D", QStringLiteral("4110100001")), 12000) << asiento.join(QLatin1Char('\n')).toStdString();
}

// Each kind of sale the demo books credits its net to the sales account, whatever the customer's
// imputation or VAT condition: the invoice A and B, the electronic one, the debit note and the
// proforma (offered once the business uses proformas); one line of 1.500 net.
TEST(DineroEnCadaLugar, CadaTipoDeVentaAcreditaLaCuentaDeVentas) {
  const struct {
    const char* tc;
    const char* cuenta;
    const char* guardado;  // the stored type
    const char* ajustes = "";
  } casos[] = {{"FC", "C0001", "FC"}, {"FC", "C0090", "FC"}, {"FC", "C0002", "FC"}, {"EFC", "C9999", "FC"},
               {"ND", "C0001", "ND"},
               {"FP", "C0001", "FP", "UPDATE TA_CONFIGURACION SET Valor = 'SI' WHERE Clave = 'USAFACTURAPROFORMA'"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + " " + c.cuenta);
    Demo d(QString::fromLatin1(c.ajustes));
    ASSERT_TRUE(d.cargado);
    ASSERT_TRUE(d.nuevo(c.tc, c.cuenta, QStringLiteral("02/04/2024")));
    d.lineas({{"1001", "1"}});
    if (testing::Test::HasFatalFailure()) return;
    const QString id = d.graba(true);
    ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = ").arg(QLatin1String(c.guardado)) + vouchertest::lit(id)),
              1);
    const QStringList asiento = d.lineasAsiento(id, c.guardado);
    EXPECT_DOUBLE_EQ(d.asiento(id, c.guardado, "H", QStringLiteral("4110100001")), 1500) << asiento.join(QLatin1Char('\n')).toStdString();
    EXPECT_DOUBLE_EQ(d.asiento(id, c.guardado, "D"), d.asiento(id, c.guardado, "H")) << asiento.join(QLatin1Char('\n')).toStdString();
  }
}

// The perception minimums are in pesos: an invoice kept in dollars is held against them at its
// rate, in the voucher's totals and again when a discount typed in the totals window changes the
// net. A minimum of 2.800 pesos, the yerba at 1.500 pesos (1.010 pesos the dollar on the day), sold
// on account to the customer who perceives 2,5 %.
TEST(DineroEnCadaLugar, ElMinimoDeLaPercepcionSeComparaEnPesos) {
  const double cotizacion = 1010, minimo = 2800, precio = 1500, tasa = 2.5;
  const struct {
    bool dolares;
    int cantidad;
    int descuento;  // typed in the totals window
  } casos[] = {{false, 2, 0}, {false, 1, 0}, {true, 2, 0}, {true, 1, 0}, {true, 3, 10}, {true, 2, 10}};
  for (const auto& c : casos) {
    SCOPED_TRACE((c.dolares ? "USD x " : "ARS x ") + std::to_string(c.cantidad) + " dto " + std::to_string(c.descuento));
    Demo d(QStringLiteral("UPDATE V_Ta_Percepcion SET MinimoNoImponible = %1\n"
                          "UPDATE V_TA_CPRA_VTA SET porcrecargo = 0 WHERE IDCOND_CPRA_VTA = '   2'\n")
               .arg(minimo));
    ASSERT_TRUE(d.cargado);
    ASSERT_TRUE(d.nuevo("FC", "C0001", QStringLiteral("02/04/2024")));
    d.caja("IDCOND_CPRA_VTA").setText(QStringLiteral("2"));
    ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("IDCOND_CPRA_VTA")));
    if (c.dolares) {
      // Dollars chosen in the currency list before any line.
      d.f.CmbMoneda->setCurrentIndex(1);
      Q_EMIT d.f.CmbMoneda->activated(1);
    }
    const QByteArray cantidad = QByteArray::number(c.cantidad);
    d.lineas({{"1001", cantidad.constData()}});
    if (testing::Test::HasFatalFailure()) return;

    // The reckoning: the unit price at the rate, in cents; the window's discount off the net; the
    // perception when the net in pesos passes the minimum.
    const double factor = c.dolares ? cotizacion : 1;
    const double unitario = std::round(precio / factor * 100) / 100;
    const double neto = std::round(c.cantidad * unitario * (100 - c.descuento)) / 100;
    const bool percibe = std::abs(neto * factor) > minimo;
    const double percepcion = percibe ? std::round(neto * tasa) / 100 : 0;

    if (c.dolares) d.dialogs.expectMsgBox().promptContains(QStringLiteral("Los Totales estan expresados en la moneda DOLARES"));
    double totalVentana = 0;
    d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([&](QDialog& v) {
      auto& w = static_cast<payments::FrmMvVentasTotales&>(v);
      if (c.descuento) {
        QLineEdit* p = w.campo(QStringLiteral("PorcentDescuento"));
        p->setFocus();
        p->setText(QString::number(c.descuento));
        QTest::keyClick(p, Qt::Key_Return);
      }
      totalVentana = helper::utiles().TextoACurrency(w.campo(QStringLiteral("TOTAL"))->text()).toDouble();
      d.contado = false;
      vouchertest::aceptaTotales(d.contado)(v);
    });
    const QString id = d.clave();
    d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)), 1);
    EXPECT_EQ(d.cabecera("Moneda", id), c.dolares ? 2 : 1);
    EXPECT_NEAR(d.cabecera("NetoGravado", id), neto, 0.005);
    EXPECT_NEAR(d.cabecera("RETIBR_Importe", id), percepcion, 0.005);
    EXPECT_NEAR(d.cabecera("Importe", id), d.cabecera("NetoGravado", id) + d.cabecera("ImporteIVA", id) + percepcion, 0.005);
    EXPECT_DOUBLE_EQ(d.cabecera("Importe", id), totalVentana);
  }
}

// An electronic A at two rates with a line discount and a discount typed in the totals window:
// 8.750 at 27 % and 2.955 at 21 %, less 2,5 %, are 8.531,25 and 2.881,125. The taxed net is the
// sum of the two bases each to the cent, 11.412,37 (the whole net discounted apart from them read
// 11.412,38), and stored, printed, sent and coded it is the same, with the total the sum of its
// parts.
TEST(DineroEnCadaLugar, ElDescuentoDeLaVentanaSobreDosTasasEsLaSumaDeSusBases) {
  // The line's 10 % and the window's 2,5 % within the discounts allowed (the demo's: 10 %, none in cash).
  Demo d(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = '15' WHERE Clave = 'MAXDTO'\n"
                        "UPDATE V_TA_CPRA_VTA SET dtomaximo = 15 WHERE IDCOND_CPRA_VTA = '   1'\n"));
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.nuevo("EFC", "C0002", QStringLiteral("02/04/2024")));
  d.lineas({{"1105", "2,35"}, {"1103", "1,75"}, {"1002", "3"}, {"1003", "0,25"}});
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  ASSERT_TRUE(vouchertest::entraEnGrilla(d.f, 3, col::PorcDto, QStringLiteral("10")));
  double ventana = 0, netoVentana = 0;
  d.dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([&](QDialog& v) {
    auto& w = static_cast<payments::FrmMvVentasTotales&>(v);
    w.SSTab1->setCurrentIndex(0);
    QLineEdit* p = w.campo(QStringLiteral("PorcentDescuento"));
    p->setFocus();
    p->setText(QStringLiteral("2,5"));
    QTest::keyClick(p, Qt::Key_Return);
    ventana = helper::utiles().TextoACurrency(w.campo(QStringLiteral("TOTAL"))->text()).toDouble();
    netoVentana = helper::utiles().TextoACurrency(w.campo(QStringLiteral("NetoGravado"))->text()).toDouble();
    d.contado = true;
    vouchertest::aceptaTotales(d.contado)(v);
  });
  const QString id = d.clave();
  d.f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)), 1);
  EXPECT_DOUBLE_EQ(netoVentana, 11412.37);
  EXPECT_DOUBLE_EQ(d.cabecera("NetoGravado", id), 11412.37);
  EXPECT_DOUBLE_EQ(d.cabecera("AlicIva", id), 27);
  EXPECT_DOUBLE_EQ(d.cabecera("NetoGravado1", id), 8531.25);
  EXPECT_DOUBLE_EQ(d.cabecera("AlicIva2", id), 21);
  EXPECT_DOUBLE_EQ(d.cabecera("NetoGravado2", id), 2881.12);
  const double total = d.cabecera("Importe", id);
  EXPECT_DOUBLE_EQ(total, ventana);
  double partes = 0;
  for (const char* c : {"NetoGravado", "NetoNoGravado", "ImporteIVA", "ImporteIVA2", "ImporteIVA3", "importeImpuestosInternos", "RETIBR_Importe"})
    partes += d.cabecera(c, id);
  EXPECT_NEAR(total, partes, 0.0001);

  const sal::Salidas s = sal::lee(QStringLiteral("FC"), id, &d.sim);
  ASSERT_EQ(s.impreso.error.toStdString(), "");
  EXPECT_DOUBLE_EQ(s.impreso.netoGravado, 11412.37) << s.impreso.texto.toStdString();
  ASSERT_EQ(s.impreso.iva.size(), 2u) << s.impreso.texto.toStdString();
  EXPECT_DOUBLE_EQ(s.impreso.iva[0].neto, 8531.25);
  EXPECT_DOUBLE_EQ(s.impreso.iva[0].iva, d.cabecera("ImporteIVA", id));
  EXPECT_DOUBLE_EQ(s.impreso.iva[1].neto, 2881.12);
  EXPECT_DOUBLE_EQ(s.impreso.iva[1].iva, d.cabecera("ImporteIVA2", id));
  EXPECT_DOUBLE_EQ(s.impreso.total, total);
  EXPECT_EQ(s.impreso.signo.toStdString(), "$");
  // The discounted line shows its discount.
  ASSERT_EQ(s.impreso.lineas.size(), 4u) << s.impreso.texto.toStdString();
  EXPECT_DOUBLE_EQ(s.impreso.lineas[2].descuento, 10);
  EXPECT_DOUBLE_EQ(s.impreso.lineas[0].descuento, 0);
  ASSERT_EQ(s.qr.error.toStdString(), "");
  EXPECT_DOUBLE_EQ(s.qr.importe, total);
  ASSERT_EQ(s.cae.error.toStdString(), "");
  EXPECT_DOUBLE_EQ(s.cae.impNeto, 11412.37);
  EXPECT_DOUBLE_EQ(s.cae.impTotal, total);
  double bases = 0;
  for (const auto& a : s.cae.iva) bases += a.neto;
  EXPECT_NEAR(bases, s.cae.impNeto, 0.0001);
  EXPECT_FALSE(sal::pagina(s.impreso.pdf, QDir::temp().filePath(QStringLiteral("i184-dos-tasas.png"))).isEmpty());
}

// An electronic A in dollars at the voucher's rate, 1.010 on its day: each rate's base is printed
// as stored and sent (not worked back from its rounded VAT), the print names the currency and
// the rate and signs the total with the dollar's sign, and the QR carries the rate the CAE
// request sent.
TEST(DineroEnCadaLugar, LaFacturaEnDolaresImprimeSuMonedaYSuCotizacion) {
  Demo d(QStringLiteral("UPDATE V_TA_CPRA_VTA SET porcrecargo = 0 WHERE IDCOND_CPRA_VTA = '   2'\n"));
  ASSERT_TRUE(d.cargado);
  ASSERT_TRUE(d.nuevo("EFC", "C0001", QStringLiteral("02/04/2024")));
  d.caja("IDCOND_CPRA_VTA").setText(QStringLiteral("2"));
  ASSERT_TRUE(d.f.validacion().CampoValida(d.caja("IDCOND_CPRA_VTA")));
  d.f.CmbMoneda->setCurrentIndex(1);
  Q_EMIT d.f.CmbMoneda->activated(1);
  const double cotizacion = d.f.estado.CotizacionCpte.toDouble();
  ASSERT_DOUBLE_EQ(cotizacion, 1010);
  // A rate recorded later the same day is not the voucher's.
  d.db.execute(QStringLiteral("INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES ('2024-04-02T18:00:00', 1, 1020, 0, 0, 0)"));
  d.laVenta();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  d.dialogs.expectMsgBox().promptContains(QStringLiteral("Los Totales estan expresados en la moneda DOLARES"));
  const QString id = d.graba(false);
  ASSERT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + vouchertest::lit(id)), 1);
  // 1.500 and 9.000 pesos at 1.010: 1,49 and 8,91 the unit.
  EXPECT_DOUBLE_EQ(d.cabecera("Moneda", id), 2);
  EXPECT_DOUBLE_EQ(d.cabecera("Cotizacion", id), 1010);
  EXPECT_DOUBLE_EQ(d.cabecera("NetoGravado1", id), 2.98);
  EXPECT_DOUBLE_EQ(d.cabecera("NetoGravado2", id), 8.91);
  EXPECT_DOUBLE_EQ(d.cabecera("NetoGravado", id), 11.89);
  const double iva1 = d.cabecera("ImporteIVA", id), iva2 = d.cabecera("ImporteIVA2", id), total = d.cabecera("Importe", id);

  const sal::Salidas s = sal::lee(QStringLiteral("FC"), id, &d.sim);
  ASSERT_EQ(s.impreso.error.toStdString(), "");
  ASSERT_EQ(s.impreso.iva.size(), 2u) << s.impreso.texto.toStdString();
  EXPECT_DOUBLE_EQ(s.impreso.iva[0].neto, 2.98) << s.impreso.texto.toStdString();
  EXPECT_DOUBLE_EQ(s.impreso.iva[0].iva, iva1);
  EXPECT_DOUBLE_EQ(s.impreso.iva[1].neto, 8.91);
  EXPECT_DOUBLE_EQ(s.impreso.iva[1].iva, iva2);
  EXPECT_DOUBLE_EQ(s.impreso.total, total);
  EXPECT_EQ(s.impreso.signo.toStdString(), "U$S") << s.impreso.texto.toStdString();
  EXPECT_EQ(s.impreso.moneda.toStdString(), "Dolares (U$S)");
  EXPECT_DOUBLE_EQ(s.impreso.cotizacion, 1010);
  ASSERT_EQ(s.cae.error.toStdString(), "");
  EXPECT_EQ(s.cae.monId.toStdString(), "DOL");
  EXPECT_DOUBLE_EQ(s.cae.monCotiz, 1010);
  ASSERT_EQ(s.cae.iva.size(), 2u);
  ASSERT_EQ(s.qr.error.toStdString(), "");
  EXPECT_EQ(s.qr.moneda.toStdString(), "DOL");
  EXPECT_DOUBLE_EQ(s.qr.ctz, 1010);
  EXPECT_DOUBLE_EQ(s.qr.importe, total);
  const sal::Qr pagina = sal::leeQrDeLaPagina(s.impreso.pdf);
  EXPECT_EQ(pagina.error.toStdString(), "");
  EXPECT_DOUBLE_EQ(pagina.ctz, 1010);
  EXPECT_FALSE(sal::pagina(s.impreso.pdf, QDir::temp().filePath(QStringLiteral("i184-dolares.png"))).isEmpty());
}
}  // namespace cadalugar_test
