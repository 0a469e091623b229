/*
 * Checks the stored form of passwords: a text of four parts joined by "$" (scheme, iteration
 * count, salt and hash) that is made by one function and checked by another. Verifying takes the
 * count and the salt from the stored text, so a hash made with few iterations and one made with
 * the default are read the same way. Anything not in that form admits nobody, even when the typed
 * text equals it. The cancellation key is the exception: it may also be stored as plain text, and
 * it is trimmed and upper-cased before use.
 */
#include "data/PasswordHash.h"
#include "platform/runtime/RuntimeError.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace passwordhash_test {
using namespace data;

namespace {

using claves::EsHashClave;
using claves::HashClave;
using claves::VerificaClave;

// The lowest count accepted, 1000 as the prefix checked further down shows. It keeps the tests
// quick; a lower one is refused both when hashing and when verifying.
constexpr int kPocas = claves::kIteracionesMinimas;

TEST(PasswordHash, SoloLaMismaClaveExacta) {
  const QString guardado = HashClave(QStringLiteral("Clave Segura 1"), kPocas);
  struct Caso {
    const char* tecleada;
    bool admite;
  } casos[] = {
      {"Clave Segura 1", true},
      {"clave segura 1", false},   // letter case counts
      {"CLAVE SEGURA 1", false},
      {"Clave Segura 1 ", false},  // so do blanks
      {"Clave Segura", false},
      {"", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(VerificaClave(QString::fromUtf8(c.tecleada), guardado), c.admite) << c.tecleada;
}

TEST(PasswordHash, LoGuardadoQueNoEsUnHashNoAdmiteANadie) {
  const QString bueno = HashClave(QStringLiteral("x"), kPocas);
  // Index 0 is the scheme, 1 the iteration count, 2 the salt and 3 the hash.
  QStringList partes = bueno.split(QLatin1Char('$'));
  // Rebuilds the good text with one part replaced, so each row made with it has a single defect.
  // It works on a copy and leaves partes intact for the next row.
  const auto con = [&](int i, const QString& v) {
    QStringList p = partes;
    p[i] = v;
    return p.join(QLatin1Char('$'));
  };
  // The plain "x" stored and typed must fail too: equal texts are no match here. The row with the
  // hash of "y" keeps a correct form and fails just on the comparison, while 20 characters of
  // Base64 give 15 bytes instead of the 32 of SHA-256.
  struct Caso {
    const char* que;
    QString guardado;
    QString tecleada;
  } casos[] = {
      {"vacío con entrada vacía", QString(), QString()},
      {"vacío", QString(), QStringLiteral("x")},
      {"la clave en claro", QStringLiteral("x"), QStringLiteral("x")},
      {"otro esquema", con(0, QStringLiteral("pbkdf2-sha1")), QStringLiteral("x")},
      {"iteraciones por debajo del mínimo", con(1, QStringLiteral("1")), QStringLiteral("x")},
      {"iteraciones desmedidas", con(1, QStringLiteral("2000000000")), QStringLiteral("x")},
      {"iteraciones que no son número", con(1, QStringLiteral("mil")), QStringLiteral("x")},
      {"sal que no es base64", con(2, QStringLiteral("%%%")), QStringLiteral("x")},
      {"hash recortado", con(3, partes[3].left(20)), QStringLiteral("x")},
      {"hash cambiado", con(3, HashClave(QStringLiteral("y"), kPocas).split(QLatin1Char('$'))[3]), QStringLiteral("x")},
      {"partes de más", bueno + QStringLiteral("$x"), QStringLiteral("x")},
  };
  for (const Caso& c : casos) {
    EXPECT_FALSE(VerificaClave(c.tecleada, c.guardado)) << c.que;
  }
  // EsHashClave judges form alone, since it is not given a password. That is why the row with
  // another password's hash is not in the list below.
  EXPECT_TRUE(EsHashClave(bueno));
  for (const QString& malo : {QString(), QStringLiteral("x"), con(1, QStringLiteral("1")), con(3, partes[3].left(20))})
    EXPECT_FALSE(EsHashClave(malo)) << malo.toStdString();
}

TEST(PasswordHash, CadaHashLlevaSuSalYSuCuenta) {
  const QString a = HashClave(QStringLiteral("misma"), kPocas);
  const QString b = HashClave(QStringLiteral("misma"), kPocas);
  // The salt differs per call, so one password gives two texts. Stored hashes therefore cannot be
  // compared with each other; VerificaClave has to redo the calculation.
  EXPECT_NE(a, b);
  EXPECT_TRUE(VerificaClave(QStringLiteral("misma"), a));
  EXPECT_TRUE(VerificaClave(QStringLiteral("misma"), b));
  EXPECT_TRUE(a.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
  // Without a count the default of 600000 is used, which makes this line much slower than the
  // others.
  EXPECT_TRUE(HashClave(QStringLiteral("z")).startsWith(QStringLiteral("pbkdf2-sha256$600000$")));
}

TEST(PasswordHash, ReconoceHashesHechosFueraDelPrograma) {
  // PBKDF2-HMAC-SHA256 of "demo" with this salt, as any standard implementation computes it
  // (the demo rows are written so).
  const QString guardado = QStringLiteral("pbkdf2-sha256$1000$YWJjZGVmZ2hpamtsbW5vcA==$") +
                           QStringLiteral("83z+ANMLytCPYEjFk1FXI99h6t2lVQ6VlZOS8Il7SDI=");
  // A hash made elsewhere pins the format. A change made alike in HashClave and VerificaClave
  // would still pass the round trips above, but would lock out passwords already stored.
  EXPECT_TRUE(VerificaClave(QStringLiteral("demo"), guardado));
  EXPECT_FALSE(VerificaClave(QStringLiteral("Demo"), guardado));
}

TEST(PasswordHash, TextosNoAscii) {
  // Both "ñ" and "€" lie outside ASCII, and "ñ" must not be folded into "n".
  const QString guardado = HashClave(QStringLiteral("contraseña€"), kPocas);
  EXPECT_TRUE(VerificaClave(QStringLiteral("contraseña€"), guardado));
  EXPECT_FALSE(VerificaClave(QStringLiteral("contrasena€"), guardado));
}

TEST(PasswordHash, NoSeGuardaUnaClaveVacia) {
  // An empty password and a count of 10, below the minimum, throw instead of returning a text that
  // could be stored.
  EXPECT_THROW(HashClave(QString(), kPocas), rt::RuntimeError);
  EXPECT_THROW(HashClave(QStringLiteral("x"), 10), rt::RuntimeError);
}

TEST(PasswordHash, ComparacionEnTiempoConstante) {
  // The cases check the result, not the time taken. Two empty texts count as equal, so a caller
  // that must refuse an empty key has to do so itself.
  struct Caso {
    const char* a;
    const char* b;
    bool iguales;
  } casos[] = {{"secreto", "secreto", true}, {"secreto", "Secreto", false}, {"secreto", "secret", false},
               {"", "", true},               {"ñ", "n", false}};
  for (const Caso& c : casos)
    EXPECT_EQ(claves::IgualesTiempoConstante(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.iguales) << c.a << c.b;
}

// The cancellation key: typed trimmed and without regard to case, against the stored hash or
// the key as the family's other programs keep it.
TEST(PasswordHash, ClaveCancelarGuardadaComoHashOComoTexto) {
  // The key is trimmed and upper-cased before hashing. VerificaClave does neither, so it has to be
  // given "ABRE CAJA" to match.
  const QString hash = claves::HashClaveCancelar(QStringLiteral(" Abre Caja "), kPocas);
  EXPECT_TRUE(EsHashClave(hash));
  EXPECT_TRUE(VerificaClave(QStringLiteral("ABRE CAJA"), hash));  // the hash is of the trimmed upper case
  const QByteArray hashTecleado = hash.toUtf8();  // the cases point into it
  // Blanks are trimmed at the ends but kept inside, so "abrecaja" fails. A stored key that is
  // empty or all blanks admits nobody, even when the same blanks are typed.
  struct Caso {
    QString guardada;
    const char* tecleada;
    bool admite;
  } casos[] = {
      {hash, "abre caja", true},
      {hash, "  ABRE CAJA  ", true},
      {hash, "abrecaja", false},
      {hash, "", false},
      {hash, "   ", false},
      {hash, hashTecleado.constData(), false},  // the stored text itself is no key
      {QStringLiteral(" Abre Caja "), "ABRE caja", true},
      {QStringLiteral("Abre Caja"), "Abre Caja 1", false},
      {QStringLiteral("Abre Caja"), "", false},
      {QString(), "", false},
      {QStringLiteral("   "), "   ", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(claves::VerificaClaveCancelar(QString::fromUtf8(c.tecleada), c.guardada), c.admite)
        << c.guardada.left(20).toStdString() << " / '" << c.tecleada << "'";
}

}  // namespace
}  // namespace passwordhash_test
