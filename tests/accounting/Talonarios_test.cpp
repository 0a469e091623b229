#include "AstFixture.h"
#include "accounting/EstadoAst.h"
#include "accounting/ast.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace talonarios_test {
namespace {

using asttest::serie;
using asttest::SesionAst;
using testsupport::ScriptedDialogs;
using M = QMap<QString, QString>;

struct Salida {
  QString sucursal, numero, letra, hasta = QStringLiteral("99999999");
  bool modifica = false;
};

Salida elige(const QString& tc, const QString& sucursal, const QString& letra, const QString& unidad = QString(),
             const QString& fecha = QString()) {
  Salida s;
  s.sucursal = sucursal;
  s.letra = letra;
  accounting::Obtener_Nro_Comprobante_Contable(tc, s.sucursal, s.numero, s.letra, s.modifica, fecha, unidad, s.hasta);
  return s;
}

const QString kOperador = QStringLiteral(
    "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, sucot, letot) VALUES ('OPERADOR', 'KQ000PR', '0003', 'B')\n");

// ---- The choice of a series ----

TEST(ObtenerNroComprobanteContable, PuntoDeVentaYLetraDeOrdenesDeTrabajo) {
  SesionAst s(kOperador +
              serie("OT", 1, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "1"}, {"B_SUC_DEFAULT", "1"}, {"B_ULTIMO_NRO", "40"},
                              {"B_NRO_HASTA", "100"}}) +
              serie("OT", 2, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "3"}, {"B_SUC_DEFAULT", "3"}, {"B_ULTIMO_NRO", "7"},
                              {"B_NRO_HASTA", "100"}, {"Modificanumeracion", "'SI'"}}));
  ScriptedDialogs dialogs;
  const Salida r = elige(QStringLiteral("OT"), QString(), QStringLiteral("A"));
  EXPECT_EQ(r.sucursal, QStringLiteral("0003"));
  EXPECT_EQ(r.numero, QStringLiteral("00000007"));
  EXPECT_EQ(r.letra, QStringLiteral("B")) << "the work-order letter, though the series' LETRAS lack it";
  EXPECT_EQ(r.hasta, QStringLiteral("00000100"));
  EXPECT_TRUE(r.modifica);
  EXPECT_EQ(accounting::estadoAst().TalonarioActual, 2);
}

TEST(ObtenerNroComprobanteContable, OrdenDeTrabajoSinSerieDelPuntoForzado) {
  // No series at 3: the filter goes, every series is read and the point of sale still steers
  // the choice, so the fallback of the only series comes back.
  SesionAst s(kOperador + serie("OT", 1, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "1"}, {"B_SUC_DEFAULT", "1"},
                                          {"B_ULTIMO_NRO", "40"}, {"B_NRO_HASTA", "100"}}));
  ScriptedDialogs dialogs;
  const Salida r = elige(QStringLiteral("OT"), QString(), QStringLiteral("A"));
  EXPECT_EQ(r.sucursal, QStringLiteral("0001"));
  EXPECT_EQ(r.numero, QStringLiteral("00000040"));
  EXPECT_EQ(r.letra, QStringLiteral("B"));
  EXPECT_EQ(accounting::estadoAst().TalonarioActual, 0) << "no series was chosen";
}

TEST(ObtenerNroComprobanteContable, SucotCerosNoFuerzaNada) {
  SesionAst s(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, sucot, letot) VALUES ('OPERADOR', 'KQ000PR', '0000', 'B')\n") +
              serie("OT", 1, {{"LETRAS", "'AB'"}, {"A_SUC_DEFAULT", "1"}, {"A_ULTIMO_NRO", "5"}, {"A_NRO_HASTA", "100"}}));
  ScriptedDialogs dialogs;
  const Salida r = elige(QStringLiteral("OT"), QString(), QStringLiteral("A"));
  EXPECT_EQ(r.sucursal, QStringLiteral("0001"));
  EXPECT_EQ(r.numero, QStringLiteral("00000005"));
  EXPECT_EQ(r.letra, QStringLiteral("A"));
}

TEST(ObtenerNroComprobanteContable, FiltrosForzados) {
  const QString filas =
      serie("FC", 1, {{"LETRAS", "'B'"}, {"A_SUC_DEFAULT", "1"}, {"B_SUC_DEFAULT", "1"}, {"B_ULTIMO_NRO", "9"},
                      {"B_NRO_HASTA", "100"}});
  {
    SesionAst s(filas);
    ScriptedDialogs dialogs;
    const Salida r = elige(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("*A"));
    EXPECT_EQ(r.sucursal, QStringLiteral("1"));
    EXPECT_EQ(r.numero, QStringLiteral("1"));
    EXPECT_EQ(r.letra, QStringLiteral("X")) << "no series serves A";
  }
  {
    // The point-of-sale filter replaces the letter filter, and with no series at 5 it goes too.
    SesionAst s(filas);
    ScriptedDialogs dialogs;
    const Salida r = elige(QStringLiteral("RM"), QStringLiteral("*0005"), QStringLiteral("*A"));
    EXPECT_EQ(r.sucursal, QStringLiteral("1"));  // RM has no series at all
    const Salida f = elige(QStringLiteral("FC"), QStringLiteral("*0005"), QStringLiteral("*A"));
    EXPECT_EQ(f.letra, QStringLiteral("B")) << "every series read: the letter fits the first";
    EXPECT_EQ(f.sucursal, QStringLiteral("0001")) << "the fallback: point of sale 5 is still preferred for FC";
    EXPECT_EQ(f.numero, QStringLiteral("00000009"));
  }
}

TEST(ObtenerNroComprobanteContable, ContadoresYAgotados) {
  struct Caso {
    const char* nombre;
    const char* ultimo;
    const char* hasta;
    const char* sucursal;
    const char* numero;
    bool mensaje;
  } casos[] = {
      {"nothing issued", "0", "100", "0001", "00000001", false},
      {"next number", "57", "100", "0001", "00000057", false},
      {"counter NULL: used up", "NULL", "100", "", "", true},
      {"at the upper bound: used up", "100", "100", "", "", true},
      {"bound NULL: used up", "5", "NULL", "", "", true},
  };
  for (const Caso& c : casos) {
    SesionAst s(serie("FC", 1, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "1"}, {"A_ULTIMO_NRO", c.ultimo},
                                {"A_NRO_HASTA", c.hasta}}));
    ScriptedDialogs dialogs;
    if (c.mensaje)
      dialogs.expectMsgBox()
          .prompt(QStringLiteral("Todos los talonarios del comprobante FC se encuentran utilizados, debe dar de alta un "
                                 "nuevo talonario para el comprobante FC"))
          .style(0);
    const Salida r = elige(QStringLiteral("FC"), QString(), QStringLiteral("A"));
    EXPECT_EQ(r.sucursal, QString::fromLatin1(c.sucursal)) << c.nombre;
    EXPECT_EQ(r.numero, QString::fromLatin1(c.numero)) << c.nombre;
  }
}

TEST(ObtenerNroComprobanteContable, SegundaSerieCuandoLaPrimeraSeAgoto) {
  SesionAst s(serie("FC", 1, {{"LETRAS", "'B'"}, {"B_SUC_DEFAULT", "1"}, {"B_ULTIMO_NRO", "100"}, {"B_NRO_HASTA", "100"}}) +
              serie("FC", 2, {{"LETRAS", "'AB'"}, {"A_SUC_DEFAULT", "2"}, {"A_ULTIMO_NRO", "1"}, {"A_NRO_HASTA", "100"},
                              {"B_SUC_DEFAULT", "2"}, {"B_ULTIMO_NRO", "101"}, {"B_NRO_HASTA", "200"}}));
  ScriptedDialogs dialogs;
  const Salida r = elige(QStringLiteral("FC"), QString(), QStringLiteral("A"));
  EXPECT_EQ(r.letra, QStringLiteral("B")) << "A became B at the first series and stayed B";
  EXPECT_EQ(r.sucursal, QStringLiteral("0002"));
  EXPECT_EQ(r.numero, QStringLiteral("00000101"));
  EXPECT_EQ(r.hasta, QStringLiteral("00000200"));
  EXPECT_EQ(accounting::estadoAst().TalonarioActual, 2);
}

TEST(ObtenerNroComprobanteContable, PuntoDeVentaSoloRestringeSeisTipos) {
  const auto fila = [](const char* tc) {
    return serie(QString::fromLatin1(tc), 1,
                 {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "1"}, {"A_ULTIMO_NRO", "8"}, {"A_NRO_HASTA", "100"}});
  };
  SesionAst s(fila("FC") + fila("RM"));
  ScriptedDialogs dialogs;
  accounting::estadoAst().TalonarioActual = 9;
  const Salida fc = elige(QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A"));
  EXPECT_EQ(fc.sucursal, QStringLiteral("0001")) << "the fallback pair";
  EXPECT_EQ(fc.numero, QStringLiteral("00000008"));
  EXPECT_EQ(fc.hasta, QStringLiteral("99999999")) << "left as passed";
  EXPECT_EQ(accounting::estadoAst().TalonarioActual, 9) << "no series chosen: the earlier one stays";
  const Salida rm = elige(QStringLiteral("RM"), QStringLiteral("0002"), QStringLiteral("A"));
  EXPECT_EQ(rm.sucursal, QStringLiteral("0001"));
  EXPECT_EQ(rm.hasta, QStringLiteral("00000100")) << "RM takes the series";
  EXPECT_EQ(accounting::estadoAst().TalonarioActual, 1);
}

TEST(ObtenerNroComprobanteContable, UnidadDeNegocioPrimeroLaPropia) {
  const QString filas =
      serie("FC", 1, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "1"}, {"A_ULTIMO_NRO", "10"}, {"A_NRO_HASTA", "100"}}) +
      serie("FC", 2, {{"LETRAS", "'A'"}, {"UNEGOCIO", "'   2'"}, {"A_SUC_DEFAULT", "2"}, {"A_ULTIMO_NRO", "20"},
                      {"A_NRO_HASTA", "100"}}) +
      serie("FC", 3, {{"LETRAS", "'A'"}, {"UNEGOCIO", "'   3'"}, {"A_SUC_DEFAULT", "3"}, {"A_ULTIMO_NRO", "30"},
                      {"A_NRO_HASTA", "100"}});
  SesionAst s(filas);
  ScriptedDialogs dialogs;
  EXPECT_EQ(elige(QStringLiteral("FC"), QString(), QStringLiteral("A"), QStringLiteral("2")).sucursal, QStringLiteral("0002"));
  EXPECT_EQ(elige(QStringLiteral("FC"), QString(), QStringLiteral("A"), QStringLiteral("9")).sucursal, QStringLiteral("0001"))
      << "the shared series";
  EXPECT_EQ(elige(QStringLiteral("FC"), QString(), QStringLiteral("A")).sucursal, QStringLiteral("0001"));
}

TEST(ObtenerNroComprobanteContable, UnidadSinSeriesLeeTodas) {
  SesionAst s(serie("FC", 1, {{"LETRAS", "'A'"}, {"UNEGOCIO", "'   2'"}, {"A_SUC_DEFAULT", "2"}, {"A_ULTIMO_NRO", "20"},
                              {"A_NRO_HASTA", "100"}}));
  ScriptedDialogs dialogs;
  const Salida r = elige(QStringLiteral("FC"), QString(), QStringLiteral("A"), QStringLiteral("7"));
  EXPECT_EQ(r.sucursal, QStringLiteral("0002"));
  EXPECT_EQ(r.numero, QStringLiteral("00000020"));
}

TEST(ObtenerNroComprobanteContable, SinSeriesYCodigosConApostrofo) {
  SesionAst s;
  ScriptedDialogs dialogs;
  for (const char* tc : {"FC", "F'C"}) {
    const Salida r = elige(QString::fromUtf8(tc), QString(), QStringLiteral("A"));
    EXPECT_EQ(r.sucursal, QStringLiteral("1")) << tc;
    EXPECT_EQ(r.numero, QStringLiteral("1")) << tc;
    EXPECT_EQ(r.letra, QStringLiteral("X")) << tc;
  }
  EXPECT_TRUE(dialogs.asked().empty());
}

TEST(ObtenerNroComprobanteContable, VencimientoSaltaLaSerie) {
  SesionAst s(serie("FC", 1, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "1"}, {"A_ULTIMO_NRO", "10"}, {"A_NRO_HASTA", "100"},
                              {"VenceA", "'2024-03-01T00:00:00'"}}) +
              serie("FC", 2, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "1"}, {"A_ULTIMO_NRO", "101"}, {"A_NRO_HASTA", "200"}}));
  ScriptedDialogs dialogs;
  EXPECT_EQ(elige(QStringLiteral("FC"), QString(), QStringLiteral("A"), QString(), QStringLiteral("15/03/2024")).numero,
            QStringLiteral("00000101"));
  EXPECT_EQ(elige(QStringLiteral("FC"), QString(), QStringLiteral("A"), QString(), QStringLiteral("15/02/2024")).numero,
            QStringLiteral("00000010"));
}

TEST(ObtenerNroComprobanteContable, LetraQueNoEsDeComprobanteVaAlProtocolo) {
  SesionAst s(serie("FC", 1, {{"LETRAS", "'Z'"}, {"A_SUC_DEFAULT", "1"}, {"A_ULTIMO_NRO", "10"}, {"A_NRO_HASTA", "100"}}));
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().promptContains(QStringLiteral("no es una letra de comprobante")).answer(ui::vbAbort);
  const Salida r = elige(QStringLiteral("FC"), QString(), QStringLiteral("A"));
  EXPECT_EQ(r.numero, QString()) << "left as it stood";
  EXPECT_EQ(dialogs.asked().front().title.contains(QLatin1String("Obtener_Nro_Comprobante_Contable")), true);
}

// ---- The point-of-sale check ----

TEST(ValidaPuntoDeVenta, PuntosPropuestasYUnidades) {
  SesionAst s(serie("FC", 1, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "2"}, {"A_ULTIMO_NRO", "125"}, {"A_NRO_HASTA", "999"},
                              {"UNEGOCIO", "'   1'"}}) +
              serie("FC", 2, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "4"}, {"A_ULTIMO_NRO", "3"}, {"A_NRO_HASTA", "999"}}) +
              serie("EX", 1, {{"Externo", "'SI'"}}));
  ScriptedDialogs dialogs;
  QString p = QStringLiteral("sin tocar");
  EXPECT_TRUE(accounting::ValidaPuntoDeVenta(QStringLiteral("FC"), QStringLiteral("9900"), QStringLiteral("A"), p, false, QString()));
  EXPECT_EQ(p, QStringLiteral("sin tocar"));
  EXPECT_FALSE(accounting::ValidaPuntoDeVenta(QStringLiteral("FC"), QStringLiteral("0003"), QStringLiteral("A"), p, false, QString()));
  EXPECT_TRUE(accounting::ValidaPuntoDeVenta(QStringLiteral("EX"), QStringLiteral("0003"), QStringLiteral("A"), p, false, QString()));
  EXPECT_TRUE(accounting::ValidaPuntoDeVenta(QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A"), p, true, QString()));
  EXPECT_EQ(p, QStringLiteral("00000125"));
  EXPECT_TRUE(accounting::ValidaPuntoDeVenta(QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A"), p, false,
                                             QStringLiteral("1")));
  EXPECT_TRUE(accounting::ValidaPuntoDeVenta(QStringLiteral("FC"), QStringLiteral("0004"), QStringLiteral("A"), p, false,
                                             QStringLiteral("2")))
      << "NULL UNEGOCIO serves every unit";
  dialogs.expectMsgBox()
      .prompt(QStringLiteral("La unidad de negocio actual es distinta al punto de venta utilizado"))
      .style(ui::vbInformation)
      .title(QStringLiteral("Aviso al operador"));
  EXPECT_FALSE(accounting::ValidaPuntoDeVenta(QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A"), p, false,
                                              QStringLiteral("2")));
  dialogs.expectMsgBox().promptContains(QStringLiteral("distinta al punto de venta"));
  EXPECT_FALSE(accounting::ValidaPuntoDeVenta(QStringLiteral("ZZ"), QStringLiteral("0002"), QStringLiteral("A"), p, false,
                                              QStringLiteral("2")))
      << "a type without series refuses a business unit";
  EXPECT_TRUE(accounting::ValidaPuntoDeVenta(QStringLiteral("ZZ"), QStringLiteral("0002"), QStringLiteral("A"), p, false, QString()));
}

TEST(ValidaPuntoDeVenta, PropuestaPasaLosAsientos) {
  SesionAst s(serie("FC", 1, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "2"}, {"A_ULTIMO_NRO", "125"}, {"A_NRO_HASTA", "999"}}) +
              asttest::asiento("FC", "0002", "00000125", "A", 3, 1) + asttest::asiento("FC", "0002", "00000130", "A", 3, 2) +
              asttest::asiento("FC", "0002", "00000900", "B", 3, 3));
  ScriptedDialogs dialogs;
  QString p;
  EXPECT_TRUE(accounting::ValidaPuntoDeVenta(QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A"), p, true, QString()));
  EXPECT_EQ(p, QStringLiteral("00000131"));
  EXPECT_TRUE(accounting::ValidaPuntoDeVenta(QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A"), p, false, QString()));
  EXPECT_EQ(p, QStringLiteral("00000125")) << "no check asked";
}

TEST(ValidaPuntoDeVenta, UnaFallaDeLaUnidadRechaza) {
  // The business-unit read cannot run (its column is gone): the check refuses instead of
  // letting the point of sale through.
  SesionAst s(serie("FC", 1, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "2"}, {"A_ULTIMO_NRO", "125"}, {"A_NRO_HASTA", "999"}}),
              QStringLiteral("DROP TABLE V_TA_CPTE\nGO\n"
                             "CREATE TABLE V_TA_CPTE (CODIGO varchar(4) NOT NULL, TALONARIO int NOT NULL, LETRAS varchar(7) NULL, "
                             "Externo varchar(2) NULL, A_SUC_DEFAULT int NULL, A_ULTIMO_NRO int NULL, A_NRO_HASTA int NULL)\nGO\n"));
  ScriptedDialogs dialogs;
  dialogs.expectMsgBox().promptContains(QStringLiteral("UNEGOCIO")).answer(ui::vbAbort);
  QString p;
  EXPECT_FALSE(accounting::ValidaPuntoDeVenta(QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A"), p, false,
                                              QStringLiteral("1")));
  EXPECT_EQ(p, QStringLiteral("00000125")) << "the steps that could run still ran";
}

// ---- The number-range check ----

struct Rango {
  bool ok;
  QString letra;
  QString mensaje;
};

Rango valida(const QString& tc, const QString& suc, const QString& nro, const QString& letra, const QString& fecha = QString()) {
  Rango r;
  r.letra = letra;
  r.ok = accounting::ValidaNumeracionComprobante(tc, suc, nro, r.letra, r.mensaje, fecha);
  return r;
}

const QString kCierre = QStringLiteral("\r\rVerifique los datos desde la TABLA DE COMPROBANTES y vuelta a Intentarlo");

TEST(ValidaNumeracionComprobante, LetrasYRangos) {
  SesionAst s(serie("FC", 1, {{"LETRAS", "'AX'"}, {"A_SUC_DEFAULT", "1"}, {"A_NRO_DESDE", "1"}, {"A_NRO_HASTA", "1000"},
                              {"X_SUC_DEFAULT", "1"}, {"X_NRO_DESDE", "1"}, {"X_NRO_HASTA", "50"}}) +
              serie("FC", 2, {{"LETRAS", "'A'"}, {"A_SUC_DEFAULT", "1"}, {"A_NRO_DESDE", "1001"}, {"A_NRO_HASTA", "2000"},
                              {"VenceA", "'2024-03-31T00:00:00'"}}));
  ScriptedDialogs dialogs;
  const QString letraMala = QStringLiteral(" La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M");
  for (const char* l : {"Z", "1"}) {
    const int antes = s.guion->enviados.size();
    const Rango r = valida(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("5"), QString::fromLatin1(l));
    EXPECT_FALSE(r.ok) << l;
    EXPECT_EQ(r.mensaje, letraMala) << l;
    EXPECT_EQ(s.guion->enviados.size(), antes) << "nothing read for " << l;
  }
  Rango r = valida(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("1500"), QStringLiteral("a"));
  EXPECT_TRUE(r.ok) << r.mensaje.toStdString();
  EXPECT_EQ(r.mensaje, QString());
  EXPECT_EQ(accounting::estadoAst().TalonarioActual, 2);
  r = valida(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("00000040"), QString());
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.letra, QStringLiteral("X")) << "an empty letter becomes X in the caller's variable";
  EXPECT_EQ(accounting::estadoAst().TalonarioActual, 1);

  // Outside every range: the series matched last keeps its messages.
  r = valida(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("2500"), QStringLiteral("A"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(accounting::estadoAst().TalonarioActual, 1);
  EXPECT_EQ(r.mensaje, QStringLiteral("\rEl Número de comprobante (2500) no respeta el parametro NRO HASTA del comprobante "
                                      "(1000) , Nro de Control: 1") + kCierre);
  r = valida(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("0"), QStringLiteral("A"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.mensaje, kCierre) << "zero: only the closing sentence";

  // Expired on the voucher date.
  r = valida(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("1500"), QStringLiteral("A"), QStringLiteral("01/04/2024"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.mensaje, QStringLiteral("El rango de numeracion del comprobante FC Control nro: 2 se encuenta vencida...! Debe "
                                      "dar de alta un nuevo talonario para el comprobante FC") + kCierre);
  r = valida(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("1500"), QStringLiteral("A"), QStringLiteral("31/03/2024"));
  EXPECT_TRUE(r.ok);
}

TEST(ValidaNumeracionComprobante, SinSerieLibresExternosYNulos) {
  SesionAst s(serie("FC", 1, {{"A_SUC_DEFAULT", "1"}, {"A_NRO_DESDE", "0"}, {"A_NRO_HASTA", "0"},
                              {"Modificanumeracion", "'SI'"}}) +
              serie("ND", 1, {{"A_SUC_DEFAULT", "1"}, {"A_NRO_DESDE", "NULL"}, {"A_NRO_HASTA", "100"}}) +
              serie("EX", 1, {{"Externo", "'1'"}, {"A_SUC_DEFAULT", "1"}}));
  ScriptedDialogs dialogs;
  EXPECT_FALSE(valida(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("777777"), QStringLiteral("A")).ok)
      << "the free series stops the scan without becoming the current one";
  accounting::estadoAst().TalonarioActual = 1;  // chosen when the number was proposed
  EXPECT_TRUE(valida(QStringLiteral("FC"), QStringLiteral("0001"), QStringLiteral("777777"), QStringLiteral("A")).ok)
      << "free numbering";
  accounting::estadoAst().TalonarioActual = 5;
  Rango r = valida(QStringLiteral("EX"), QStringLiteral("0009"), QStringLiteral("3"), QStringLiteral("A"));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(accounting::estadoAst().TalonarioActual, 5) << "an external type leaves the series alone";
  r = valida(QStringLiteral("NC"), QStringLiteral("0001"), QStringLiteral("3"), QStringLiteral("A"));
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.mensaje, QStringLiteral("Debe configurar la numeracióN de Comprobantes"));
  accounting::estadoAst().TalonarioActual = 1;
  r = valida(QStringLiteral("ND"), QStringLiteral("0001"), QStringLiteral("3"), QStringLiteral("A"));
  EXPECT_FALSE(r.ok) << "a NULL bound refuses every number";
  EXPECT_EQ(r.mensaje, QStringLiteral("\rEl Número de comprobante (3) no respeta el parametro NRO DESDE del comprobante () , "
                                      "Nro de Control: 1") + kCierre);
}

}  // namespace
}  // namespace talonarios_test
