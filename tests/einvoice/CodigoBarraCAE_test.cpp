// The CAE bar code: the check digit's rule, each field's width and form, the issuer by the
// business unit, and a digit changed anywhere changing the check digit.
#include "einvoice/CodigoBarraCAE.h"

#include "einvoice/EinvoiceFixture.h"
#include "einvoice/EmisorFE.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace codigobarracae_test {
using namespace einvoice;

namespace {

// The expected lengths in these tests count on 14 digits here and 8 in kVto; changing either width
// moves the totals of 40, 41 and 29.
const QString kCae = QStringLiteral("71234567890123");
const QString kVto = QStringLiteral("20260630");

// Issuer rows shared by two tests. Codes are stored padded to four characters, except O'5, whose
// quote is doubled for SQL. Unit 2 has its own CUIT and files, with blanks around the first path
// to show trimming; unit 3 has a CUIT but the flag off; unit 4 has the flag on, written 'True'
// instead of '1', and a NULL CUIT.
QString unidades() {
  return QStringLiteral(
      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, Cuit, Usaefc, RUTA_CRT, RUTA_KEY) "
      "VALUES ('   2', 'Propia', '30-71111111-5', '1', ' /c/norte.crt ', '/c/norte.key')\n"
      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, Cuit, Usaefc) VALUES ('   3', 'Sin efc', '30-72222222-5', '0')\n"
      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, Cuit, Usaefc) VALUES ('   4', 'Propia sin cuit', NULL, 'True')\n"
      "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, Cuit, Usaefc) VALUES ('O''5', 'Comilla', '30-75555555-5', '1')\n");
}

}  // namespace

// Digits at odd places from the left weigh 3 and the others 1; the check digit is what brings the
// total T up to a multiple of 10. For 1234, T = 3 * (1 + 3) + (2 + 4) = 18, so 2. When T is
// already a multiple, as with 55, the digit is 0 and not 10.
TEST(CodigoBarraCAE, DigitoVerificador) {
  struct Caso {
    const char* digitos;
    const char* digito;
  } casos[] = {
      {"1234", "2"},  // S1 = 4, S2 = 6, T = 18
      {"", "0"},
      {"0", "0"},
      {"17", "0"},   // T = 3 + 7
      {"5", "5"},    // T = 15
      {"55", "0"},   // T = 20
      {"7", "9"},    // T = 21
  };
  for (const Caso& c : casos) EXPECT_EQ(DigitoVerificador(QLatin1String(c.digitos)).toStdString(), c.digito) << c.digitos;
  for (const char* malo : {"12a4", "30-1", " 1"}) {
    // A try block instead of EXPECT_THROW, because the error number is checked as well as the
    // type; the ADD_FAILURE line is reached only if nothing was thrown.
    try {
      DigitoVerificador(QLatin1String(malo));
      ADD_FAILURE() << malo;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), rt::kErrTypeMismatch) << malo;
    }
  }
}

TEST(CodigoBarraCAE, CamposYLargo) {
  // After the 11 CUIT digits come the voucher type and the branch. The branch is padded to four
  // digits, becomes 0000 if it isn't a number, and keeps a fifth digit instead of being cut. The
  // pair RM and A gives type 00, and mipyme turns 01 into 201, one digit more.
  struct Caso {
    const char* tc;
    const char* sucursal;
    const char* letra;
    int16_t mipyme;
    const char* sinDigito;  // what precedes the check digit
  } casos[] = {
      {"FC", "0002", "A", 0, "30000000000010002"},
      {"FC", "2", "A", 0, "30000000000010002"},
      {"FC", "0002", "E", 0, "30000000000190002"},
      {"FC", "0002", "A", 1, "300000000002010002"},
      {"RM", "0002", "A", 0, "30000000000000002"},
      {"FC", "abc", "B", 0, "30000000000060000"},
      {"NC", "12345", "C", 0, "300000000001312345"},
  };
  for (const char* cuit : {"30000000000", "30-00000000-0", "30.00000000.0", "30 00000000 0", "30/00000000/0", " 30-00000000-0 "}) {
    einvoicetest::Sesion s(einvoicetest::cfg(QStringLiteral("CUIT"), QLatin1String(cuit)));
    for (const Caso& c : casos) {
      const QString codigo = ArmaCodigoBarraCAE(QString(), QLatin1String(c.tc), QLatin1String(c.sucursal),
                                                QLatin1String(c.letra), kCae, kVto, c.mipyme);
      // The expected check digit comes from DigitoVerificador itself, so this loop proves the
      // layout only; the rule is pinned by the literal cases of the first test.
      const QString esperado = QLatin1String(c.sinDigito) + kCae + kVto;
      EXPECT_EQ(codigo.toStdString(), (esperado + DigitoVerificador(esperado)).toStdString()) << cuit << " " << c.tc;
    }
    // 11 + 2 + 4 + 14 + 8 + 1 = 40; the three-digit type of the mipyme voucher makes it 41.
    EXPECT_EQ(ArmaCodigoBarraCAE(QString(), QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A"), kCae, kVto, 0).size(), 40);
    EXPECT_EQ(ArmaCodigoBarraCAE(QString(), QStringLiteral("FC"), QStringLiteral("0002"), QStringLiteral("A"), kCae, kVto, 1).size(), 41);
  }
}

TEST(CodigoBarraCAE, CualquierDigitoCambiaElVerificador) {
  const QString base = QStringLiteral("3000000000001000271234567890123202606301");
  ASSERT_EQ(base.size(), 40);
  // Only the 39 digits before the check digit take part.
  const QString digito = DigitoVerificador(base.left(39));
  for (int i = 0; i < 39; ++i) {
    QString otro = base.left(39);
    // Adds one, with 9 wrapping to 0. The total moves by 1 or 3 modulo 10 according to the place's
    // weight, never by 0, so the check digit has to differ.
    otro[i] = QChar(u'0' + (otro.at(i).unicode() - u'0' + 1) % 10);
    EXPECT_NE(DigitoVerificador(otro), digito) << "posicion " << i + 1;
  }
}

TEST(CodigoBarraCAE, EmisorSegunLaUnidad) {
  struct Caso {
    const char* nombre;
    const char* unidad;
    const char* wsfeCuit;  // nullptr: no such setting
    const char* cuit;      // the bar code's first 11 digits
    // Follows the unit's flag, not where the CUIT came from: unit 4 expects true even though its
    // CUIT is taken from the settings.
    bool propios;
  } casos[] = {
      {"unidad con usaefc y su cuit", "   2", "20-11111111-1", "30711111115", true},
      {"codigo sin sus blancos", "2", nullptr, "30711111115", true},
      {"unidad sin usaefc: WSFE_CUIT", "   3", "20-11111111-1", "20111111111", false},
      {"unidad sin usaefc: CUIT", "   3", nullptr, "30000000000", false},
      {"unidad con usaefc sin cuit: WSFE_CUIT", "   4", "20-11111111-1", "20111111111", true},
      {"unidad con usaefc sin cuit: CUIT", "   4", "  ", "30000000000", true},
      {"unidad que no existe", "   9", nullptr, "30000000000", false},
      {"sin unidad", "", "20-11111111-1", "20111111111", false},
      {"codigo con comilla", "O'5", nullptr, "30755555555", true},
  };
  for (const Caso& c : casos) {
    QString filas = unidades() + einvoicetest::cfg(QStringLiteral("CUIT"), QStringLiteral("30-00000000-0"));
    // With nullptr the setting has no row at all, while the "  " case stores a blank one; both
    // must fall through to CUIT.
    if (c.wsfeCuit) filas += einvoicetest::cfg(QStringLiteral("WSFE_CUIT"), QLatin1String(c.wsfeCuit));
    einvoicetest::Sesion s(filas);
    const QString codigo = ArmaCodigoBarraCAE(QLatin1String(c.unidad), QStringLiteral("FC"), QStringLiteral("1"),
                                              QStringLiteral("A"), kCae, kVto, 0);
    EXPECT_EQ(codigo.left(11).toStdString(), c.cuit) << c.nombre;
    EXPECT_EQ(codigo.size(), 40) << c.nombre;
    const EmisorFE e = LeeEmisorFE(QLatin1String(c.unidad));
    EXPECT_EQ(e.datosPropios, c.propios) << c.nombre;
    // The issuer lookup and the bar code's prefix must agree for the same unit.
    EXPECT_EQ(CuitEmisorFE(QLatin1String(c.unidad)).toStdString(), c.cuit) << c.nombre;
  }
}

TEST(CodigoBarraCAE, EmisorComoLeidoYSusArchivos) {
  einvoicetest::Sesion s(unidades() + einvoicetest::cfg(QStringLiteral("CUIT"), QStringLiteral("30.000/000 00-0")));
  const EmisorFE propia = LeeEmisorFE(QStringLiteral("   2"));
  // A unit's own CUIT is already without its dashes here, unlike one read from the settings, which
  // keeps its punctuation in cuitLeido.
  EXPECT_EQ(propia.cuitLeido.toStdString(), "30711111115");
  EXPECT_EQ(propia.rutaCrt.toStdString(), "/c/norte.crt");
  EXPECT_EQ(propia.rutaKey.toStdString(), "/c/norte.key");
  // The setting as stored; its digits lose dashes, blanks and slashes but keep points.
  const EmisorFE ajena = LeeEmisorFE(QStringLiteral("   3"));
  EXPECT_EQ(ajena.cuitLeido.toStdString(), "30.000/000 00-0");
  EXPECT_EQ(ajena.cuitDigitos.toStdString(), "30.000000000");
  EXPECT_TRUE(ajena.rutaCrt.isEmpty());
  // The bar code has digits only.
  EXPECT_EQ(ArmaCodigoBarraCAE(QStringLiteral("   3"), QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("A"),
                               kCae, kVto, 0).left(10).toStdString(),
            "3000000000");
}

TEST(CodigoBarraCAE, SinCuitElCampoQuedaVacio) {
  einvoicetest::Sesion s;
  EXPECT_TRUE(CuitEmisorFE(QString()).isEmpty());
  const QString codigo =
      ArmaCodigoBarraCAE(QString(), QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("A"), kCae, kVto, 0);
  // A missing CUIT isn't filled with zeros: 2 + 4 + 14 + 8 + 1 = 29, and the code starts straight
  // at type 01 and branch 0001.
  EXPECT_EQ(codigo.size(), 29);
  EXPECT_TRUE(codigo.startsWith(QLatin1String("010001")));
}

TEST(CodigoBarraCAE, LetraEnElCuitFallaComoConversion) {
  // The X isn't dropped as the separators are, so building the code throws instead of returning a
  // shorter one.
  einvoicetest::Sesion s(einvoicetest::cfg(QStringLiteral("CUIT"), QStringLiteral("30-0000000X-0")));
  EXPECT_THROW(ArmaCodigoBarraCAE(QString(), QStringLiteral("FC"), QStringLiteral("1"), QStringLiteral("A"), kCae, kVto, 0),
               rt::RuntimeError);
}
}  // namespace codigobarracae_test
