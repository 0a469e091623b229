// The controller queries on the simulator: the date by generation and in test mode, the point
// of sale, and the next number by the table of type, letter and generation, with the model's
// refusals, the status check, the paper loop and the two kinds of controller error.
#include "fiscal/ConsultasFiscales.h"

#include "fiscal/Conexion.h"

#include "Apoyo.h"

#include "accounting/ast.h"
#include "data/DB_Dll.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

namespace consultasfiscales_test {
using apoyo::ConSimulador;
using testsupport::ScriptedDialogs;

namespace {

void cargaYAsigna(const char* modelo) {
  fiscal::estadoFiscal().RegistroImpresoraFiscal =
      fiscal::decodificaImpresoraFiscal(apoyo::impresora({{"Estacion", apoyo::clave()}, {"Modelo", modelo}, {"Puerto", "COM1"}}));
  fiscal::AsignarCom();
}

struct Numero {
  QString resultado, letra, sucursal, numero;
};
Numero pide(const char* tc, const char* letra, const char* sucursal = "", const char* numero = "") {
  Numero n{QString(), QString::fromLatin1(letra), QString::fromLatin1(sucursal), QString::fromLatin1(numero)};
  n.resultado = fiscal::ObtieneNumeroFiscal(QString::fromLatin1(tc), n.letra, n.sucursal, n.numero);
  return n;
}

// The simulator's call count from here on (the scripted faults count from the reset).
void desdeAqui(ConSimulador& s, simfiscal::Fallas f = {}) {
  s.nucleo.limpiaDiario();
  s.nucleo.fallas(f);
}

}  // namespace

TEST(ObtieneFechaFiscal, ElViejoLeeTresVecesYElNuevoPideLaFecha) {
  {
    ConSimulador s;
    s.nucleo.fecha(QDate(2026, 3, 9));
    cargaYAsigna("HASAR SMH/P-615F");
    desdeAqui(s);
    EXPECT_EQ(fiscal::ObtieneFechaFiscal(), QStringLiteral("260309"));
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("FechaControlador")), 3);
  }
  {
    ConSimulador s;
    s.nucleo.fecha(QDate(2026, 3, 9));
    cargaYAsigna("HASAR SMH/PT-250F");
    desdeAqui(s);
    EXPECT_EQ(fiscal::ObtieneFechaFiscal(), QStringLiteral("260309"));
    EXPECT_EQ(s.de("hasarkv"), QStringList{QString::number(controlador::kOpFechaHora) + QStringLiteral(" FechaHora")});
  }
  {
    ConSimulador s;  // test mode: the workstation's date, no control touched
    cargaYAsigna("HASAR SMH/P-615F");
    desdeAqui(s);
    fiscal::estadoFiscal().gModoPruebaFiscal = true;
    EXPECT_EQ(fiscal::ObtieneFechaFiscal(), QDate::currentDate().toString(QStringLiteral("yyMMdd")));
    EXPECT_TRUE(s.nucleo.diario().isEmpty());
  }
}

TEST(ObtienePuntoVentaFiscal, CadaGeneracionLoPideASuControl) {
  for (const char* modelo : {"HASAR SMH/P-615F", "HASAR SMH/PT-250F"}) {
    ConSimulador s;
    s.nucleo.puntoDeVenta(2);
    cargaYAsigna(modelo);
    QString tc = QStringLiteral("FC");
    EXPECT_EQ(fiscal::ObtienePuntoVentaFiscal(tc), QStringLiteral("2")) << modelo;
    s.nucleo.enciende(false);
    EXPECT_EQ(fiscal::ObtienePuntoVentaFiscal(tc), QString::fromLatin1(fiscal::EsImpresoraNuevaGeneracion() ? "0" : ""))
        << modelo;
    EXPECT_EQ(tc, QStringLiteral("FC"));
  }
}

TEST(ObtieneNumeroFiscal, LaTablaPorTipoLetraYGeneracion) {
  struct Caso {
    const char* modelo;
    const char* tc;
    const char* letra;
    const char* clave;  // the simulator's counter read
    const char* consulta;  // the control's query in the journal
    const char* resultado;
  } casos[] = {
      {"HASAR SMH/PT-250F", "FC", "B", "82", "PideUltimoNumero(82)", "000200000124B"},
      {"HASAR SMH/PT-250F", "FC", "A", "81", "PideUltimoNumero(81)", "000200000124A"},
      {"HASAR SMH/PT-250F", "TK", "c", "111", "PideUltimoNumero(111)", "000200000124c"},
      {"HASAR SMH/PT-250F", "TK", "X", "83", "PideUltimoNumero(83)", "000200000124X"},
      {"HASAR SMH/PT-250F", "NC", "A", "112", "PideUltimoNumero(112)", "000200000124A"},
      {"HASAR SMH/PT-250F", "NC", "C", "114", "PideUltimoNumero(114)", "000200000124C"},
      {"HASAR SMH/P-615F", "FC", "A", "A", "SolicitaEstado", "000200000124A"},
      {"HASAR SMH/P-615F", "FC", "B", "BC", "SolicitaEstado", "000200000124B"},
      {"HASAR SMH/P-615F", "NC", "a", "NCA", "SolicitaContadores", "000200000124a"},
      {"HASAR SMH/P-615F", "NC", "B", "NCBC", "SolicitaContadores", "000200000124B"},
      {"HASAR SMH/P-615F", "RM", "R", "RM", "SolicitaContadores", "000200000124R"},
  };
  for (const Caso& c : casos) {
    ConSimulador s;
    s.nucleo.puntoDeVenta(2);
    s.nucleo.ultimoNumero(QString::fromLatin1(c.clave), 123);
    cargaYAsigna(c.modelo);
    desdeAqui(s);
    ScriptedDialogs dialogos;
    const Numero n = pide(c.tc, c.letra);
    EXPECT_EQ(n.resultado, QString::fromLatin1(c.resultado)) << c.tc << c.letra;
    EXPECT_EQ(n.sucursal, QStringLiteral("0002")) << c.tc << c.letra;
    EXPECT_EQ(n.numero, QStringLiteral("00000124")) << c.tc << c.letra;
    const char* control = QByteArray(c.consulta).startsWith("Pide") ? "hasarkv" : "HASAR1";
    bool consultado = false;
    for (const QString& l : s.de(control)) consultado |= l.endsWith(QLatin1Char(' ') + QLatin1String(c.consulta));
    EXPECT_TRUE(consultado) << c.tc << c.letra << " " << s.de(control).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogos.asked().empty());
  }
}

TEST(ObtieneNumeroFiscal, SinLetraFiscalNoPreguntaYFormateaLoRecibido) {
  ConSimulador s;
  cargaYAsigna("HASAR SMH/P-615F");
  desdeAqui(s);
  const Numero n = pide("TK", "M", "7", "12");
  EXPECT_EQ(n.resultado, QString());
  EXPECT_EQ(n.sucursal, QStringLiteral("0007"));
  EXPECT_EQ(n.numero, QStringLiteral("00000012"));
  EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("SolicitaEstado")), 0);
  EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("SolicitaDatosInicio")), 0);
}

TEST(ObtieneNumeroFiscal, ElPT272FRechazaYNoProponeNumero) {
  struct Caso {
    const char* tc;
    const char* letra;
    const char* mensaje;
  } casos[] = {
      {"NC", "B", "Comprobante NC no soportado por el modelo de impresora actual HASAR SMH/PT-272F"},
      {"FC", "A", "Comprobante no soportado por el modelo de impresora actual HASAR SMH/PT-272F"},
  };
  for (const Caso& c : casos) {
    ConSimulador s;
    cargaYAsigna("HASAR SMH/PT-272F");
    ScriptedDialogs dialogos;
    dialogos.expectMsgBox().prompt(QString::fromLatin1(c.mensaje)).style(ui::vbOKOnly);
    const Numero n = pide(c.tc, c.letra, "3", "9");
    EXPECT_EQ(n.resultado, QString()) << c.tc;
    EXPECT_EQ(n.sucursal, QStringLiteral("0003")) << c.tc;
    EXPECT_EQ(n.numero, QStringLiteral("00000009")) << c.tc;
  }
}

TEST(ObtieneNumeroFiscal, FaltaDePapelYOtrosIndicadores) {
  const QString papel = QStringLiteral("FALTA PAPEL EN IMPRESORA FISCAL");
  {
    // Paper out, Cancel: empty, both cancels sent.
    ConSimulador s;
    s.nucleo.ultimoNumero(QStringLiteral("A"), 5);
    cargaYAsigna("HASAR SMH/P-615F");
    simfiscal::Fallas f;
    f.faltaPapelHastaOk = 99;
    desdeAqui(s, f);
    ScriptedDialogs dialogos;
    dialogos.expectMsgBox().prompt(papel).answer(ui::vbCancel);
    const Numero n = pide("FC", "A", "", "55");
    EXPECT_EQ(n.resultado, QString());
    EXPECT_EQ(n.numero, QStringLiteral("55"));  // as the caller passed it
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("AnulaComprobante")), 1);
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("AnulaDocumento")), 1);
  }
  {
    // Paper back after OK: the number.
    ConSimulador s;
    s.nucleo.ultimoNumero(QStringLiteral("A"), 5);
    s.nucleo.puntoDeVenta(4);
    cargaYAsigna("HASAR SMH/P-615F");
    simfiscal::Fallas f;
    f.faltaPapelHastaOk = 3;  // LimpiaEstado's and the query's status requests, then the loop's
    desdeAqui(s, f);
    ScriptedDialogs dialogos;
    dialogos.expectMsgBox().prompt(papel).answer(ui::vbOK);
    EXPECT_EQ(pide("FC", "A").resultado, QStringLiteral("000400000006A"));
  }
  {
    // A refused command with paper present: empty, no paper box.
    ConSimulador s;
    cargaYAsigna("HASAR SMH/P-615F");
    simfiscal::Fallas f;
    f.rechazaLlamada = 4;  // cancel, status, start data, then the status query
    desdeAqui(s, f);
    ScriptedDialogs dialogos;
    EXPECT_EQ(pide("FC", "B").resultado, QString());
    EXPECT_TRUE(dialogos.asked().empty());
  }
  {
    // A printer fault: the same.
    ConSimulador s;
    cargaYAsigna("HASAR SMH/P-615F");
    simfiscal::Fallas f;
    f.falloImpresora = true;
    desdeAqui(s, f);
    ScriptedDialogs dialogos;
    EXPECT_EQ(pide("FC", "B").resultado, QString());
    EXPECT_TRUE(dialogos.asked().empty());
  }
}

TEST(ObtieneNumeroFiscal, ElRechazoSilenciosoNoPreguntaYOtroErrorPregunta) {
  {
    ConSimulador s;
    cargaYAsigna("HASAR SMH/PT-250F");
    simfiscal::Fallas f;
    f.lanzaEnLlamada = 2;  // start data, then the last-number query
    f.numeroError = fiscal::kErrRechazoSilencioso;
    desdeAqui(s, f);
    fiscal::estadoFiscal().gErrorControlador = -1;
    ScriptedDialogs dialogos;
    EXPECT_EQ(pide("FC", "B").resultado, QString());
    EXPECT_TRUE(dialogos.asked().empty());
    EXPECT_EQ(fiscal::estadoFiscal().gErrorControlador, 0);
  }
  {
    ConSimulador s;
    cargaYAsigna("HASAR SMH/PT-250F");
    simfiscal::Fallas f;
    f.lanzaEnLlamada = 2;
    desdeAqui(s, f);
    ScriptedDialogs dialogos;
    dialogos.expectMsgBox().promptContains(QStringLiteral("OBTENER NUMERO FISCAL HASSAR"))
        .style(ui::vbRetryCancel | ui::vbCritical).answer(ui::vbCancel);
    EXPECT_EQ(pide("FC", "B").resultado, QString());
    EXPECT_EQ(fiscal::estadoFiscal().gErrorControlador, -1);
  }
  {
    // Retry runs the failed step again.
    ConSimulador s;
    s.nucleo.ultimoNumero(QStringLiteral("82"), 9);
    s.nucleo.puntoDeVenta(1);
    cargaYAsigna("HASAR SMH/PT-250F");
    simfiscal::Fallas f;
    f.lanzaEnLlamada = 2;
    desdeAqui(s, f);
    ScriptedDialogs dialogos;
    dialogos.expectMsgBox().promptContains(QStringLiteral("OBTENER NUMERO FISCAL HASSAR")).answer(ui::vbRetry);
    EXPECT_EQ(pide("FC", "B").resultado, QStringLiteral("000100000010B"));
    EXPECT_EQ(s.cuenta("hasarkv", QStringLiteral("PideUltimoNumero")), 2);
  }
}

TEST(ObtieneNumeroFiscal, EnModoPruebaEsElProximoNumeroDeLaSerie) {
  ConSimulador s;
  cargaYAsigna("HASAR SMH/P-615F");
  testsupport::TestDatabase base(QStringLiteral(
      "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, LETRAS, SISTEMA, B_SUC_DEFAULT, B_ULTIMO_NRO, B_NRO_DESDE, B_NRO_HASTA) "
      "VALUES ('FC', 1, 'B', 'VENTAS', 5, 41, 1, 99999999)"));
  data::gDB().gCnn().Open(base.connectionString());
  data::gDB().gOpenFlag = true;
  QString suc, num, letra = QStringLiteral("B");
  bool modifica = false;
  accounting::Obtener_Nro_Comprobante(QStringLiteral("FC"), suc, num, letra, modifica, false, QString(), QString(), false);
  ASSERT_FALSE(num.isEmpty());
  desdeAqui(s);
  fiscal::estadoFiscal().gModoPruebaFiscal = true;
  ScriptedDialogs dialogos;
  const Numero n = pide("FC", "A");
  EXPECT_EQ(n.numero, num.rightJustified(8, QLatin1Char('0')));  // that number, not the one after it
  EXPECT_EQ(n.sucursal, suc);
  EXPECT_EQ(n.letra, letra);
  EXPECT_EQ(n.resultado, suc + n.numero + letra);
  QString fc = QStringLiteral("FC");
  EXPECT_EQ(fiscal::ObtienePuntoVentaFiscal(fc), suc);
  EXPECT_TRUE(s.nucleo.diario().isEmpty());
  data::gDB().gCnn().Close();
}
}  // namespace consultasfiscales_test
