// The print aids and the small queries: amounts as the controller takes them, the paper-out
// prompt, the cancel, the controller's generation and date.
#include "fiscal/AyudasFiscales.h"

#include "fiscal/Conexion.h"
#include "fiscal/ConsultasFiscales.h"

#include "Apoyo.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"

#include <QDate>

#include <gtest/gtest.h>

namespace ayudas_test {
using apoyo::ConSimulador;
using testsupport::ScriptedDialogs;

namespace {

void cargaYAsigna(const char* modelo) {
  fiscal::estadoFiscal().RegistroImpresoraFiscal =
      fiscal::decodificaImpresoraFiscal(apoyo::impresora({{"Estacion", apoyo::clave()}, {"Modelo", modelo}, {"Puerto", "COM1"}}));
  fiscal::AsignarCom();
}

}  // namespace

TEST(NormalizaImporteFiscal, AnchosFijosCortadosSinRedondear) {
  struct Caso {
    const char* numero;
    int16_t enteros, decimales;
    const char* texto;
    const char* argumento;
  } casos[] = {
      {"1", 5, 3, "00001.000", "1"},
      {"12.5", 7, 4, "0000012.5000", "12.5"},
      {"150", 7, 2, "0000150.00", "150"},
      {"10.125", 9, 2, "000000010.12", "10.125"},
      {"123.4", 9, 2, "000000123.40", "123.4"},
      {"0.125", 9, 2, "000000000.12", "0.125"},
      {" 15.5 ", 2, 2, "15.50", "15.5"},
      {"12.5", 5, 0, "00012.", "12.5"},
      {"12", 5, 0, "00012.", "12"},
      {"12,5", 5, 2, "00012.50", "12.5"},
      {"1.234,5", 7, 2, "0000001.23", "1.234,5"},  // a point and a comma: the comma is carried
      {"-3.5", 4, 1, "00-3.5", "-3.5"},
  };
  for (const Caso& c : casos) {
    QString numero = QString::fromLatin1(c.numero);
    int16_t e = c.enteros, d = c.decimales;
    EXPECT_EQ(fiscal::NormalizaImporteFiscal(numero, e, d), QString::fromLatin1(c.texto)) << c.numero;
    EXPECT_EQ(numero, QString::fromLatin1(c.argumento)) << c.numero;
    EXPECT_EQ(e, c.enteros);
    EXPECT_EQ(d, c.decimales);
  }
  // Keeping the first digits would send another amount: a number wider than its field raises.
  QString ancho = QStringLiteral("1234567890.5");
  int16_t e = 9, d = 2;
  EXPECT_THROW(fiscal::NormalizaImporteFiscal(ancho, e, d), rt::RuntimeError);
}

TEST(ControlaPapelFiscal, PreguntaHastaQueVuelveElPapelOCancela) {
  const QString texto = QStringLiteral("FALTA PAPEL EN IMPRESORA FISCAL");
  {
    ConSimulador s;
    ScriptedDialogs dialogos;
    bool sinPapel = false;
    EXPECT_FALSE(fiscal::ControlaPapelFiscal(sinPapel));
    EXPECT_TRUE(dialogos.asked().empty());
  }
  {
    ConSimulador s;
    cargaYAsigna("HASAR SMH/P-615F");
    simfiscal::Fallas f;
    f.faltaPapelHastaOk = 2;
    s.nucleo.fallas(f);
    ScriptedDialogs dialogos;
    dialogos.expectMsgBox().prompt(texto).style(ui::vbOKCancel).title(QStringLiteral("Atencion")).times(2).answer(ui::vbOK);
    bool sinPapel = true;
    EXPECT_TRUE(fiscal::ControlaPapelFiscal(sinPapel));
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("SolicitaEstado")), 2);
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("AnulaComprobante")), 0);
  }
  {
    ConSimulador s;
    cargaYAsigna("HASAR SMH/P-615F");
    simfiscal::Fallas f;
    f.faltaPapelHastaOk = 9;
    s.nucleo.fallas(f);
    ScriptedDialogs dialogos;
    dialogos.expectMsgBox().prompt(texto).answer(ui::vbOK);
    dialogos.expectMsgBox().prompt(texto).answer(ui::vbCancel);
    bool sinPapel = true;
    EXPECT_FALSE(fiscal::ControlaPapelFiscal(sinPapel));
    const QStringList h = s.de("HASAR1");
    EXPECT_EQ(h.mid(h.size() - 2), (QStringList{QStringLiteral("13 AnulaComprobante"), QStringLiteral("97 AnulaDocumento")}));
  }
}

TEST(CancelaCpteFiscal, AbandonaElDocumentoYNuncaLevanta) {
  {
    ConSimulador s;
    cargaYAsigna("HASAR SMH/P-615F");
    fiscal::prnFiscal().HASAR1().AbrirComprobanteFiscal('T');
    fiscal::CancelaCpteFiscal();
    EXPECT_EQ(s.nucleo.fase(), simfiscal::Fase::Inactivo);
  }
  {
    ConSimulador s;  // never started: both calls raise inside, nothing comes out
    EXPECT_NO_THROW(fiscal::CancelaCpteFiscal());
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("AnulaDocumento")), 1);
  }
}

TEST(Consultas, LaGeneracionSaleDelModeloCargado) {
  struct Caso {
    const char* modelo;
    bool nueva;
  } casos[] = {{"HASAR SMH/PT-250F", true}, {"  hasar smh/pt-250f ", true}, {"HASAR SMH/PT-272F", false}, {"", false}};
  for (const Caso& c : casos) {
    data::Session::reset();
    fiscal::estadoFiscal().RegistroImpresoraFiscal.Modelo = QString::fromLatin1(c.modelo);
    EXPECT_EQ(fiscal::EsImpresoraNuevaGeneracion(), c.nueva) << c.modelo;
  }
}

TEST(Consultas, LaFechaLaDaElControladorOElEquipoSinControlador) {
  const QDate fecha(2027, 1, 31);
  for (const char* modelo : {"HASAR SMH/P-615F", "HASAR SMH/PT-250F"}) {
    ConSimulador s;
    s.nucleo.fecha(fecha);
    cargaYAsigna(modelo);
    EXPECT_EQ(fiscal::ObtieneFechaFiscal(), QStringLiteral("270131")) << modelo;
    s.nucleo.enciende(false);
    EXPECT_EQ(fiscal::ObtieneFechaFiscal(), QString()) << modelo;
    fiscal::estadoFiscal().gSinControladorFiscal = true;
    const int antes = s.nucleo.diario().size();
    EXPECT_EQ(fiscal::ObtieneFechaFiscal(), QDate::currentDate().toString(QStringLiteral("yyMMdd"))) << modelo;
    EXPECT_EQ(s.nucleo.diario().size(), antes) << modelo;
  }
}
}  // namespace ayudas_test
