// The dispatch data of a lot: the completed lot text and the "XX" rows, once per text.
#include "printing/ImpresionFixture.h"

#include <gtest/gtest.h>

namespace despachoslote_test {
using namespace impresiontest;

namespace {

QString despacho(const char* lote, const char* controlado, const char* descripcion) {
  return QStringLiteral("INSERT INTO STK_DESPACHOS (NroLote, ControladoPor, Descripcion) VALUES ('%1', %2, %3)\n")
      .arg(QLatin1String(lote), QLatin1String(controlado), QLatin1String(descripcion));
}

// The builder over one voucher, its lot steps called as the article step calls them.
struct Lotes : printing::GeneradorImpresion {
  Lotes() {
    TC = QStringLiteral("FC  ");
    Sucursal = QStringLiteral("0001");
    Numero = QStringLiteral("00000001");
    Letra = QStringLiteral("B");
    Complemento = QStringLiteral("0");
  }
  // The lot column's text, and whether an "XX" row would follow.
  QString linea(const QString& lotes) {
    QString t = lotes;
    if (!t.trimmed().isEmpty()) CompletaLoteConDespacho(t);
    if (!t.trimmed().isEmpty() && t.trimmed() != u"|") InsertaFilaDespacho(t);
    return t;
  }
};

}  // namespace

TEST(DespachosLote, TextoCompletadoYFilaXX) {
  Sesion s(despacho("L1", "'Aduana BA'", "'China'") + despacho("L2", "''", "'Brasil'") + despacho("L3", "NULL", "NULL") +
           despacho("L4   ", "'Aduana'", "'Chile'"));
  Lotes g;
  EXPECT_EQ(g.linea(QStringLiteral("L1 ")), QStringLiteral("L1 /Aduana BA/Orig.China"));
  EXPECT_EQ(g.linea(QStringLiteral("L2 ")), QStringLiteral("L2/Orig.Brasil"));
  EXPECT_EQ(g.linea(QStringLiteral("L3 ")), QStringLiteral("L3"));  // nothing added: an "XX" row follows
  EXPECT_EQ(g.linea(QStringLiteral("L3")), QStringLiteral("L3"));   // the same text: no second row
  EXPECT_EQ(g.linea(QStringLiteral("L9 ")), QStringLiteral("L9 "));  // no dispatch: the text as it was
  EXPECT_EQ(g.linea(QStringLiteral("L1 L2 ")), QStringLiteral("L1 L2 "));  // two lots: the whole text finds nothing
  EXPECT_EQ(g.linea(QStringLiteral("L4")), QStringLiteral("L4 /Aduana/Orig.Chile"));  // stored with trailing blanks
  EXPECT_EQ(g.linea(QStringLiteral("|")), QStringLiteral("|"));
  EXPECT_TRUE(g.fallas().isEmpty());
  EXPECT_EQ(s.filasDe({QStringLiteral("Tipo"), QStringLiteral("Seccion")}), (QList<QStringList>{{"XX", "L3 -  Orig."}}));
}

// A lot printed raw (no quantity of it on the line) is still a lot number: its "XX" row carries the
// dispatch data.
TEST(DespachosLote, LoteSinCompletarLlevaSuFila) {
  Sesion s(despacho("L1", "'Aduana BA'", "'China'"));
  Lotes g;
  g.InsertaFilaDespacho(QStringLiteral("L1"));
  g.InsertaFilaDespacho(QStringLiteral("L1"));
  EXPECT_EQ(s.filasDe({QStringLiteral("Tipo"), QStringLiteral("Seccion"), QStringLiteral("TC"), QStringLiteral("IdComprobante")}),
            (QList<QStringList>{{"XX", "L1 - Aduana BA Orig.China", "FC  ", "000100000001B"}}));
}
}  // namespace despachoslote_test
