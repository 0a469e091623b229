#include "AstFixture.h"
#include "accounting/ast.h"
#include "platform/helper/ClsReportes.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace saldosimpresion_test {
namespace {

using asttest::config;
using asttest::SesionAst;
using testsupport::ScriptedDialogs;

QString saldo(const char* base, const char* cuenta, const char* tc, const char* numero, const char* importe) {
  (void)base;
  return QStringLiteral("INSERT INTO VE_CPTES_SALDOS_TODOS_UNEG (Cuenta, TC, SUCURSAL, NUMERO, LETRA, Saldo) VALUES ('%1', '%2', "
                        "'0001', '%3', 'A', %4)\n")
      .arg(QLatin1String(cuenta), QLatin1String(tc), QLatin1String(numero), QLatin1String(importe));
}

const QString kTipos = QStringLiteral(
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, DebeHaber) VALUES ('FC', 1, 'VENTAS', 'D')\n"
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, DebeHaber) VALUES ('NC', 1, 'VENTAS', 'H')\n"
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, DebeHaber) VALUES ('ND', 1, 'COMPRAS', 'D')\n");

rt::Money saldoDe(const char* tc, const char* numero, const char* cuenta = "C001") {
  return accounting::ObtieneSaldoComprobante(QString::fromLatin1(cuenta), QString::fromLatin1(tc), QStringLiteral("0001"),
                                             QString::fromLatin1(numero), QStringLiteral("A"));
}

TEST(ObtieneSaldoComprobante, LadoDelTipo) {
  SesionAst s(kTipos + saldo("", "C001", "FC", "00000001", "150.25") + saldo("", "C001", "FC", "00000002", "-10") +
              saldo("", "C001", "NC", "00000003", "-40") + saldo("", "C001", "ND", "00000004", "-7") +
              saldo("", "C001", "ZZ", "00000005", "-3"));
  ScriptedDialogs dialogs;
  EXPECT_EQ(saldoDe("FC", "00000001"), rt::Money::fromDouble(150.25));
  EXPECT_EQ(saldoDe(" FC ", "00000001"), rt::Money::fromDouble(150.25)) << "type trimmed";
  EXPECT_EQ(saldoDe("FC", "00000002"), rt::Money()) << "debit side, negative balance";
  EXPECT_EQ(saldoDe("NC", "00000003"), rt::Money::fromUnits(-40));
  EXPECT_EQ(saldoDe("ND", "00000004"), rt::Money::fromUnits(-7)) << "no sales row: any non-zero balance";
  EXPECT_EQ(saldoDe("ZZ", "00000005"), rt::Money::fromUnits(-3));
  EXPECT_EQ(saldoDe("FC", "00000009"), rt::Money());
  EXPECT_EQ(saldoDe("FC", "00000001", "C'01"), rt::Money());
}

TEST(ObtieneSaldoComprobante, ElSaldoDelServidorRemotoYElLadoLocal) {
  SesionAst s(kTipos + saldo("", "C001", "FC", "00000001", "150"));
  testsupport::TestDatabase remota(QStringLiteral(
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, SISTEMA, DebeHaber) VALUES ('FC', 1, 'VENTAS', 'H')\n") +
                                   saldo("", "C001", "FC", "00000001", "90") + saldo("", "C001", "FC", "00000002", "-5"));
  ScriptedDialogs dialogs;
  data::DB_Dll& r = data::gDBRemoto();
  r.gCnn().Open(remota.connectionString());
  r.gOpenFlag = true;
  r.gEsAdmin = true;
  EXPECT_EQ(saldoDe("FC", "00000001"), rt::Money::fromUnits(90));
  EXPECT_EQ(saldoDe("FC", "00000002"), rt::Money()) << "the local side (D) decides, not the remote one";
  r.gOpenFlag = false;
  EXPECT_EQ(saldoDe("FC", "00000001"), rt::Money::fromUnits(150));
}

TEST(ObtieneImportesAsientoCliente, LineaDeCliente) {
  SesionAst s(QStringLiteral(
      "INSERT INTO MA_CUENTAS (CODIGO, TIPOVISTA) VALUES ('C001', 'CL')\n"
      "INSERT INTO MA_CUENTAS (CODIGO, TIPOVISTA) VALUES ('4101', 'RE')\n"
      "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, LIVA_ImpNetoGrav, LIVA_TOTAL, LIVA_ImpIVA, "
      "LIVA_ImpIVA2) VALUES (1, 'FC', '0001', '00000010', 'A', 'C001', 100, 121, NULL, 21)\n"
      "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, LIVA_ImpNetoGrav) VALUES (1, 'FC', '0001', "
      "'00000011', 'A', '4101', 5)\n"));
  ScriptedDialogs dialogs;
  rt::Money neto = rt::Money::fromUnits(9), total = rt::Money::fromUnits(9), iva = rt::Money::fromUnits(9);
  ASSERT_TRUE(accounting::ObtieneImportesAsientoCliente(QStringLiteral(" FC "), QStringLiteral(" 0001 "), QStringLiteral("00000010"),
                                                        QStringLiteral("A"), neto, total, iva));
  EXPECT_EQ(neto, rt::Money::fromUnits(100));
  EXPECT_EQ(total, rt::Money::fromUnits(121));
  EXPECT_EQ(iva, rt::Money::fromUnits(21));
  total = iva = rt::Money::fromUnits(9);
  EXPECT_FALSE(accounting::ObtieneImportesAsientoCliente(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000011"),
                                                         QStringLiteral("A"), neto, total, iva));
  EXPECT_EQ(neto, rt::Money());
  EXPECT_EQ(total, rt::Money::fromUnits(9)) << "left as they were";
  EXPECT_EQ(iva, rt::Money::fromUnits(9));
}

// ---- Printing an entry ----

class Grabador : public helper::RenderizadorReportes {
 public:
  Grabador() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~Grabador() override { helper::instalaRenderizadorReportes(anterior_); }
  void imprime(const helper::PedidoReporte& p) override { pedidos.push_back(p); }
  void finImpresion(int v) override { fines.push_back(v); }
  std::vector<helper::PedidoReporte> pedidos;
  std::vector<int> fines;

 private:
  helper::RenderizadorReportes* anterior_;
};

TEST(ImprimeAsiento, SeleccionesYReportes) {
  SesionAst s(config("NOMBRE", "Comercio O''Hara"));
  ScriptedDialogs dialogs;
  Grabador g;
  accounting::ImprimeAsiento(QStringLiteral(" FC "), QStringLiteral("0001"), QStringLiteral("00000010 "), QStringLiteral("A"),
                             QStringLiteral("3"), QStringLiteral("57"), rt::Value(int32_t(0)), false, true, false);
  accounting::ImprimeAsiento(QStringLiteral("FC"), QStringLiteral(" 0001"), QStringLiteral("00000010"), QStringLiteral("A"),
                             QStringLiteral(" 3"), QStringLiteral(" 57 "), rt::Value("2024"), false, false, true);
  accounting::ImprimeAsiento(QStringLiteral("F'C"), QStringLiteral("0001"), QStringLiteral("00000010"), QStringLiteral("A"),
                             QStringLiteral("3"), QStringLiteral("57"), rt::Value("0"), true, false, true);
  ASSERT_EQ(g.pedidos.size(), 3u);
  const auto& a = g.pedidos[0];
  EXPECT_EQ(a.reporte, QStringLiteral("Asientos"));
  EXPECT_EQ(a.seleccion, QStringLiteral("{MV_ASIENTOS.TC} = 'FC' AND {MV_ASIENTOS.SUCURSAL} = '0001' AND {MV_ASIENTOS.NUMERO} = "
                                        "'00000010' AND {MV_ASIENTOS.LETRA} = 'A'"));
  EXPECT_EQ(a.destino, helper::ClsReportes::DestinoPantalla());
  EXPECT_TRUE(a.indicador);
  EXPECT_EQ(a.orden, QStringList{QString()});
  EXPECT_EQ(a.formulasNombradas[0], QStringLiteral("EMPRESA = 'Comercio O''Hara'"));
  EXPECT_EQ(a.formulasNombradas[1], QStringLiteral("ENQUEMONEDA = '1'"));
  EXPECT_EQ(a.textos[0], QString());
  EXPECT_EQ(a.conexion, &data::gDB().gCnn()) << "the session's connection, no connection text";
  const auto& b = g.pedidos[1];
  EXPECT_EQ(b.reporte, QStringLiteral("Asientos_80mm"));
  EXPECT_EQ(b.destino, helper::ClsReportes::DestinoImpresora());
  EXPECT_EQ(b.seleccion, QStringLiteral("{MV_ASIENTOS.PERIODO} = '2024' AND {MV_ASIENTOS.TC} = 'FC' AND {MV_ASIENTOS.SUCURSAL} = "
                                        "'0001' AND {MV_ASIENTOS.NUMERO} = '00000010' AND {MV_ASIENTOS.LETRA} = 'A' AND "
                                        "{MV_ASIENTOS.MES_OPERATIVO} =  3 AND {MV_ASIENTOS.NUMERO ASIENTO} = 57"));
  const auto& c = g.pedidos[2];
  EXPECT_EQ(c.reporte, QStringLiteral("AsientoCCosto")) << "cost centres win over 80 mm";
  EXPECT_EQ(c.textos[0], QStringLiteral("AsientoSueldosCC"));
  EXPECT_TRUE(c.seleccion.startsWith(QLatin1String("{MV_ASIENTOS.TC} = 'F''C'")));
  EXPECT_EQ(g.fines, (std::vector<int>{10, 10, 10}));
}

TEST(ImprimeAsiento, SinGeneradorDeReportesFallaAlLlamador) {
  SesionAst s;
  ScriptedDialogs dialogs;
  EXPECT_THROW(accounting::ImprimeAsiento(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000010"),
                                          QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("57"), rt::Value(int32_t(0)),
                                          false, true, false),
               rt::RuntimeError);
}

}  // namespace
}  // namespace saldosimpresion_test
