// The print settings of a kind and letter: this workstation's row over the one for all, never
// another workstation's; no row keeps the caller's lines and destination; numbers read as the
// settings store them.
#include "printing/ImpresoraComprobante.h"

#include "platform/helper/ClsSistema.h"
#include "printing/ImpresionFixture.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace impresoracomprobante_test {
using namespace impresiontest;

namespace {

QString fila(int id, const char* letra, const QString& usuario, const char* impresora, const char* copias, const char* lineas,
             const char* destino) {
  return QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) "
                        "VALUES (%1, 'FC', '%2', %3, %4, %5, %6, %7)\n")
      .arg(id)
      .arg(QLatin1String(letra), usuario.isNull() ? QStringLiteral("NULL") : QStringLiteral("'") + usuario + QLatin1Char('\''),
           QLatin1String(impresora), QLatin1String(copias), QLatin1String(lineas), QLatin1String(destino));
}

struct Leido {
  QString impresora, destino;
  int16_t copias = -1, lineas = -1;
};

Leido lee(const char* letra, const QString& usuario = QString()) {
  Leido l;
  l.destino = QStringLiteral("del llamador");
  l.lineas = 7;
  printing::ObtieneImpresoraComprobante(QStringLiteral("FC"), QLatin1String(letra), l.impresora, l.copias, l.lineas, l.destino,
                                        usuario);
  return l;
}

}  // namespace

TEST(ImpresoraComprobante, PuestoPropioSobreElGeneral) {
  const QString propio = helper::sistema().NombreEquipo() + QLatin1Char('|') + helper::sistema().UsuarioWindows();
  Sesion s(fila(1, "A", QString(), "' General '", "2", "30", "' Impresora '") +
           fila(2, "A", propio, "'Propia|superior'", "3", "40", "'Pantalla'") +
           fila(3, "B", QStringLiteral("OTRA|ana"), "'Ajena'", "9", "90", "'Pantalla'") +
           fila(4, "C", QString(), "NULL", "NULL", "NULL", "NULL") +
           fila(5, "M", QString(), "'X'", "'2,5'", "'12abc'", "'Impresora'"));
  Leido l = lee("A");
  EXPECT_EQ(l.impresora, QStringLiteral("Propia|superior"));
  EXPECT_EQ(l.copias, 3);
  EXPECT_EQ(l.lineas, 40);
  EXPECT_EQ(l.destino, QStringLiteral("Pantalla"));
  l = lee("A", QStringLiteral("CAJA9|luis"));  // a workstation without a row of its own
  EXPECT_EQ(l.impresora, QStringLiteral("General"));
  EXPECT_EQ(l.destino, QStringLiteral("Impresora"));
  l = lee("B");  // only another workstation's row
  EXPECT_EQ(l.impresora, QString());
  EXPECT_EQ(l.copias, 0);
  EXPECT_EQ(l.lineas, 7);
  EXPECT_EQ(l.destino, QStringLiteral("del llamador"));
  l = lee("C");  // Null columns
  EXPECT_EQ(l.copias, 0);
  EXPECT_EQ(l.lineas, 0);
  EXPECT_EQ(l.destino, QString());
  l = lee("M");  // texts read by their leading number
  EXPECT_EQ(l.copias, 2);
  EXPECT_EQ(l.lineas, 12);
}

// Copies beyond 16 bits: the common error routine, named; ignoring it goes on with the next value.
TEST(ImpresoraComprobante, CopiasFueraDeRangoVanAlManejadorDeErrores) {
  Sesion s(fila(1, "A", QString(), "'Laser'", "40000", "20", "'Pantalla'"));
  testsupport::ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error (6)")).answer(ui::vbIgnore);
  const Leido l = lee("A");
  ASSERT_EQ(dialogos.asked().size(), 1u);
  EXPECT_TRUE(dialogos.asked()[0].title.contains(QLatin1String("ObtieneImpresoraComprobante")));
  EXPECT_EQ(l.impresora, QStringLiteral("Laser"));
  EXPECT_EQ(l.lineas, 20);
  EXPECT_EQ(l.destino, QStringLiteral("Pantalla"));
}

TEST(ImpresoraComprobante, ConfiguraImpresionFiscalSiempreAcepta) {
  Sesion s;
  EXPECT_TRUE(printing::ConfiguraImpresionFiscal(QStringLiteral("FC"), QStringLiteral("A")));
}
}  // namespace impresoracomprobante_test
