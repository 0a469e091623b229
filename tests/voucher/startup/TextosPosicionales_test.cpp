#include "platform/runtime/RuntimeError.h"
#include "voucher/startup/TextosPosicionales.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace textosposicionales_test {
using namespace voucher;

namespace {

std::string s(const QString& t) { return t.toStdString(); }

}  // namespace

TEST(TextosPosicionales, ItemDelLoteCampoPorCampo) {
  struct Caso {
    const char* lista;
    const char* tc;
    const char* sucursal;
    const char* numero;
    const char* letra;
    const char* cuenta;
    const char* resto;
  } casos[] = {
      // type 1-4, branch 5-8, number 9-16, letter 17, account 18-32
      {"FC  000100000123AP0001          ", "FC", "0001", "00000123", "A", "P0001", ""},
      {"NC  000200000007BP000000000000012FC  000100000001AP9", "NC", "0002", "00000007", "B", "P00000000000001",
       "2FC  000100000001AP9"},
      {"ND  0003000000", "ND", "0003", "000000", "", "", ""},  // a short item still gives one
      {"FCE 0004 0000009CP7  ", "FCE", "0004", "0000009", "C", "P7", ""},
      {"  FC", "FC", "", "", "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    const QString lista = QString::fromLatin1(c.lista);
    const ItemLoteND i = PrimerItemLoteND(lista);
    EXPECT_EQ(s(i.TC), c.tc);
    EXPECT_EQ(s(i.Sucursal), c.sucursal);
    EXPECT_EQ(s(i.Numero), c.numero);
    EXPECT_EQ(s(i.Letra), c.letra);
    EXPECT_EQ(s(i.Cuenta), c.cuenta);
    EXPECT_EQ(s(RestoLoteND(lista)), c.resto);
  }
}

TEST(TextosPosicionales, ListaDelLoteRecorridaHastaElFin) {
  const QString modo = QStringLiteral("DebitosProveedoresFC  000100000123AP0001          NC  000200000007BP0002");
  QString lista = ListaLoteND(modo);
  QStringList vistos;
  while (!lista.isEmpty()) {
    const ItemLoteND i = PrimerItemLoteND(lista);
    vistos << i.TC + QLatin1Char('/') + i.Comprobante() + QLatin1Char('/') + i.Cuenta;
    lista = RestoLoteND(lista);
  }
  EXPECT_EQ(vistos, (QStringList{QStringLiteral("FC/000100000123A/P0001"), QStringLiteral("NC/000200000007B/P0002")}));
  EXPECT_TRUE(ListaLoteND(QStringLiteral("DebitosProveedores")).isEmpty());
  // The batch compares the name without regard to case, the batch window as written.
  EXPECT_EQ(s(ListaLoteND(QStringLiteral("debitosproveedoresFC"))), "FC");
  EXPECT_EQ(s(ListaLoteND(QStringLiteral("debitosproveedoresFC"), Qt::CaseSensitive)), "debitosproveedoresFC");
}

TEST(TextosPosicionales, ComprobanteAplicadoPorPosicion) {
  struct Caso {
    const char* valor;
    const char* sucursal;
    const char* numero;
    const char* letra;
    const char* tc;
  } casos[] = {
      {"000100000123AFC", "0001", "00000123", "A", "FC"},
      {"000100000123AFC  ", "0001", "00000123", "A", "FC  "},  // the type untrimmed
      {"00010000", "0001", "0000", "", ""},
      {"", "", "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    const CpteAplicado a = DivideCpteAplicado(QString::fromLatin1(c.valor));
    EXPECT_EQ(s(a.Sucursal), c.sucursal);
    EXPECT_EQ(s(a.Numero), c.numero);
    EXPECT_EQ(s(a.Letra), c.letra);
    EXPECT_EQ(s(a.TC), c.tc);
  }
}

TEST(TextosPosicionales, ValorHastaLaBarra) {
  struct Caso {
    const char* linea;
    bool presente;
    const char* valor;
    bool falla;
  } casos[] = {
      {"@Server=SQLITE;@VIAJE=000100000005X|@Cliente=C1|", true, "000100000005X", false},
      {"@viaje=000100000005X|", true, "000100000005X", false},
      {"@VIAJE=|", true, "", false},
      {"@VIAJE=0001|0002|", true, "0001", false},
      {"@Server=SQLITE;", false, "", false},
      {"@VIAJE000100000005X|", true, "", true},  // without "="
      {"@VIAJE=000100000005X", true, "", true},  // without the closing "|"
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    bool presente = !c.presente;
    try {
      const QString v =
          ValorHastaBarra(QString::fromLatin1(c.linea), QStringLiteral("@VIAJE"), QStringLiteral("@VIAJE="), &presente);
      EXPECT_FALSE(c.falla);
      EXPECT_EQ(s(v), c.valor);
    } catch (const rt::RuntimeError& e) {
      EXPECT_TRUE(c.falla);
      EXPECT_EQ(e.number(), 5);
      EXPECT_TRUE(e.description().contains(QLatin1String("@VIAJE")));
    }
    EXPECT_EQ(presente, c.presente);
  }
}

TEST(TextosPosicionales, ClavesDeLosModos) {
  struct Caso {
    const char* nombre;
    ClaveModo (*divide)(const QString&);
    const char* texto;
    const char* sucursal;
    const char* numero;
    const char* letra;
    const char* resto;
  } casos[] = {
      {"recepcion", DivideClaveRecepcion, "0001-00000123-A", "0001", "00000123", "A", ""},
      // 5 and 14 are separators whatever they hold: the letter is past the end.
      {"recepcion sin separadores", DivideClaveRecepcion, "0001000001230A", "0001", "00001230", "", ""},
      {"recepcion corta", DivideClaveRecepcion, "00", "00", "", "", ""},
      {"pedido", DivideClavePedido, "000100000042XZZ", "0001", "00000042", "X", ""},
      {"pedido corto", DivideClavePedido, "0001000", "0001", "000", "", ""},
      {"remito", DivideClaveRemitoPedido, "RM|NP000100000042X000200000007R", "0001", "00000042", "X", "000200000007R"},
      {"remito sin reparto", DivideClaveRemitoPedido, "RM|NP000100000042X", "0001", "00000042", "X", ""},
      // Counted from the first bar of the whole text.
      {"remito desplazado", DivideClaveRemitoPedido, "A|RM|NP000100000042X", "|NP0", "00100000", "0", "42X"},
      {"remito sin barra", DivideClaveRemitoPedido, "RMNP0001", "", "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const ClaveModo k = c.divide(QString::fromLatin1(c.texto));
    EXPECT_EQ(s(k.Sucursal), c.sucursal);
    EXPECT_EQ(s(k.Numero), c.numero);
    EXPECT_EQ(s(k.Letra), c.letra);
    EXPECT_EQ(s(k.Resto), c.resto);
  }
  EXPECT_EQ(s(TextoTrasBarra(QStringLiteral("ModificacionPedidos|0001|x"))), "0001|x");
  EXPECT_EQ(s(TextoTrasBarra(QStringLiteral("ModificacionPedidos"))), "");
}
}  // namespace textosposicionales_test
