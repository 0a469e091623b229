// What a crash left between a fiscal voucher's commit and its print, settled against the
// controller: a voucher the unit closed stays as stored, one it never printed is annulled with
// the statements the save stored for it and logged "Error Fiscal", one it printed but the books
// annulled asks for a credit note with the controller's ticket number, and with the unit silent
// the voucher keeps waiting. Each case tells the operator with the number and the total; another
// station's row is not this controller's to settle.
#include "fiscal/PendientesFiscales.h"

#include "fiscal/Conexion.h"

#include "Apoyo.h"

#include "data/DB_Dll.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using testsupport::ScriptedDialogs;

namespace {

std::string str(const QString& s) { return s.toStdString(); }

}  // namespace

TEST(PendientesFiscales, CadaVoucherQueEsperaSeResuelveContraElControlador) {
  using D = fiscal::DesenlacePendiente;
  struct Caso {
    const char* nombre;
    int ultimoDelControlador;  // the last ticket B the unit closed
    bool anuladoEnLibros;
    bool unidadCallada;
    D::Tipo tipo;
    const char* aviso;
    bool quedaAnulado, quedaPendiente;
  };
  const Caso casos[] = {
      {"cerrado por el controlador", 42, false, false, D::Impreso,
       "queda grabado con el número del controlador (0001-00000042)", false, false},
      {"nunca impreso", 41, false, false, D::Anulado, "no llegó a imprimirlo: se anuló (Error Fiscal)", true, false},
      {"impreso y anulado en los libros", 42, true, false, D::ImpresoAnulado,
       "Emita una nota de crédito por el ticket 0001-00000042 del controlador fiscal", true, false},
      {"el controlador no responde", 41, false, true, D::SinRespuesta, "que no respondió", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    apoyo::ConSimulador s;
    testsupport::TestDatabase base(
        QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Nombre, IMPORTE, ANULADA) VALUES "
                       "('TK', '000100000042B', 0, 'Consumidor Final', 1815, %1)")
            .arg(c.anuladoEnLibros ? 1 : 0));
    data::gDB().gCnn().Open(base.connectionString());
    data::gDB().gOpenFlag = true;
    fiscal::estadoFiscal().RegistroImpresoraFiscal = fiscal::decodificaImpresoraFiscal(
        apoyo::impresora({{"Estacion", apoyo::clave()}, {"Modelo", "HASAR SMH/P-615F"}, {"Puerto", "COM1"}}));
    fiscal::AsignarCom();
    s.nucleo.puntoDeVenta(1);
    s.nucleo.ultimoNumero(QStringLiteral("BC"), c.ultimoDelControlador);
    // The save's row, with the annulment it would run; and another station's, left alone.
    base.execute(fiscal::SentenciaAltaPendiente(
        QStringLiteral("TK"), QStringLiteral("000100000042B"), rt::Money::fromUnits(1815), QString(), QString(),
        {QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1 WHERE TC = 'TK' AND IDCOMPROBANTE = '000100000042B'")}));
    base.execute(QStringLiteral("INSERT INTO MV_FISCAL_PENDIENTE (TC, IDCOMPROBANTE, ESTACION, TOTAL) VALUES "
                                "('TK', '000100000043B', 'OTRA|PC', 10)"));
    if (c.unidadCallada) s.nucleo.fallas({.dejaDeResponderEn = 1, .numeroError = 8001});
    ScriptedDialogs dialogos;
    dialogos.allowUnasked();
    dialogos.expectMsgBox().promptContains(QString::fromUtf8(c.aviso)).title(QStringLiteral("AVISO AL OPERADOR"));
    const QList<D> hechos = fiscal::ResuelvePendientesFiscales();
    ASSERT_EQ(hechos.size(), 1);
    EXPECT_EQ(hechos.at(0).tipo, c.tipo);
    EXPECT_TRUE(hechos.at(0).texto.contains(QStringLiteral("TK 0001-00000042 B (total $ 1.815,00)"))) << str(hechos.at(0).texto);
    EXPECT_EQ(dialogos.remaining(), 0);
    for (const auto& a : dialogos.asked())
      if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << str(a.prompt);
    EXPECT_EQ(rt::toBool(base.firstValue(QStringLiteral("SELECT ANULADA FROM V_MV_CPTE WHERE IDCOMPROBANTE = '000100000042B'"),
                                         QStringLiteral("ANULADA"))),
              c.quedaAnulado);
    EXPECT_EQ(base.count(QStringLiteral("MV_FISCAL_PENDIENTE WHERE IDCOMPROBANTE = '000100000042B'")), c.quedaPendiente ? 1 : 0);
    EXPECT_EQ(base.count(QStringLiteral("MV_FISCAL_PENDIENTE WHERE ESTACION = 'OTRA|PC'")), 1);
    EXPECT_EQ(base.count(QStringLiteral("V_MV_CPTEACCIONES WHERE SYSTEMUSER = 'Error Fiscal'")), c.tipo == D::Anulado ? 1 : 0);
    data::gDB().gCnn().Close();
  }
}
