// The next customer code, the customer found by document under two spellings, and the two rows
// of a new account written together.
#include "customers/AgregarCliente.h"

#include "customers/CustomersFixture.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace agregarcliente_test {
using namespace customerstest;

namespace {

// The document is pasted in as an SQL literal, so callers bring their own quotes, or pass NULL or
// ''. The closing line break lets several rows be joined into one script.
QString cliente(const char* codigo, const char* documento) {
  return QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, NUMERO_DOCUMENTO) VALUES ('%1', 'Cliente %1', 'CL', %2)\n")
      .arg(QLatin1String(codigo), QLatin1String(documento));
}

// Reads the first row only, each column as text in the order asked for. When no row exists the
// list is empty, so a comparison against expected values fails instead of reading past the end.
QStringList fila(Sesion& s, const QString& sql, const QStringList& columnas) {
  db::Recordset rs;
  rs.Open(sql, &s.db.connection());
  QStringList r;
  if (rs.EOF()) return r;
  for (const QString& c : columnas) r << db::fieldText(rs, c);
  return r;
}

// The expected lists below are matched by position, so a column added or moved here needs the same
// change in each of them.
const QStringList kAdic = {"CODIGO",  "CONTACTO", "IDCOND_CPRA_VTA", "IdLISTA", "CLASE", "IDMOTIVOVTA",
                           "CALLE",   "CPOSTAL",  "LOCALIDAD",       "PROVINCIA", "PAIS", "DOCUMENTO_TIPO",
                           "NUMERO_DOCUMENTO", "IVA", "MAIL", "FAX"};
const QStringList kCuenta = {"CODIGO", "DV", "DESCRIPCION", "TITULO", "AJUSTE", "INDICE", "BLOQUEO", "LIBRO_IVA_COMPRAS",
                             "LIBRO_IVA_VENTAS", "BIENES", "DADA_DE_BAJA", "TIPOVISTA", "CAJAYBANCO"};

}  // namespace

TEST(UltimoClienteProveedor, ElSiguienteBajoElTitulo) {
  // The code after the heading is read as a number and raised by one: 117 under 11 leaves 7,
  // giving 8 and so 118. With 119 the 9 becomes 10 and the result grows to 1110.
  const struct {
    const char* codigos;
    const char* titulo;
    const char* esperado;
  } casos[] = {
      {"117", "11", "118"},
      {"", "11", "111"},
      {"119", "11", "1110"},       // written whole
      {"119 1120", "11", "1110"},  // "119" ranks above "1120" as text
      {"117 127", "11", "118"},    // another heading's codes
      {"11x 2", "11", "111"},      // no number after the prefix
      {"117", " 11 ", " 11 8"},    // the prefix as passed, its length trimmed
      {"1%5 115", "1%", "1%6"},    // "%" is no wildcard
      {"1_5 115", "1_", "1_6"},
      {"1[5 115", "1[", "1[6"},
  };
  for (const auto& c : casos) {
    QString filas;
    // Skipping empty parts makes the empty string mean no customers at all, not one with an empty
    // code.
    for (const QString& k : QString::fromLatin1(c.codigos).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      filas += cliente(k.toLatin1().constData(), "NULL");
    Sesion s(filas);
    EXPECT_EQ(customers::UltimoClienteProveedor(QLatin1String(c.titulo)), QLatin1String(c.esperado)) << c.codigos << " / " << c.titulo;
  }
}

TEST(UltimoClienteProveedor, AnchoSegunLosNivelesYTituloMasAncho) {
  {
    // The levels add up to 9. Under 21 the rest of 2101 is 01, the next number is 2, and it is
    // filled with zeros to the seven places left: 21 followed by 0000002.
    Sesion s(cliente("2101", "NULL") + digitos(1, 1, 1, 1, 2, 3), false);
    EXPECT_EQ(customers::UltimoClienteProveedor(QStringLiteral("21")), QStringLiteral("210000002"));  // 9 wide
  }
  {
    Sesion s(cliente("2101", "NULL") + digitos(1, 0, 1, 1, 1, 1), false);
    // Without a heading the whole code is the number, so 2101 simply becomes 2102.
    EXPECT_EQ(customers::UltimoClienteProveedor(QString()), QStringLiteral("2102"));  // width 0: no filling
    s.dialogs.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error")).answer(ui::vbAbort);
    // The heading is longer than the width of 0, which ends in the error box; once aborted, the
    // caller gets an empty code.
    EXPECT_EQ(customers::UltimoClienteProveedor(QStringLiteral("11")), QString());
  }
}

TEST(AgregarCliente, DosFormasDelDocumento) {
  EXPECT_EQ(customers::SegundaFormaDocumento(QStringLiteral("20-12345678-9")), QStringLiteral("20123456789"));
  EXPECT_EQ(customers::SegundaFormaDocumento(QStringLiteral("20123456789")), QStringLiteral("20-12345678-9"));
  // Eight digits are cut like eleven: the first two, what follows them, and the last digit again,
  // which is why the 8 appears twice.
  EXPECT_EQ(customers::SegundaFormaDocumento(QStringLiteral("12345678")), QStringLiteral("12-345678-8"));
  // The stored side is an SQL literal with its quotes, the typed side is plain text. Each pair
  // differs in dashes or outer blanks, so a plain comparison of the two would miss.
  const struct {
    const char* guardado;
    const char* tecleado;
  } casos[] = {{"'20123456789'", "20-12345678-9"}, {"'20-12345678-9'", "20123456789"}, {"'12-345678-8'", "12345678"},
               {"'20123456789'", " 20123456789 "}};
  for (const auto& c : casos) {
    Sesion s(cliente("C7", c.guardado));
    QString codigo;
    customers::DatosCliente d;
    d.NUMERO_DOCUMENTO = QLatin1String(c.tecleado);
    customers::AgregarCliente(d, true, codigo);  // the occasional path looks it up too
    EXPECT_EQ(codigo, QStringLiteral("C7")) << c.tecleado;
    // The count shows that finding the customer adds no second account.
    EXPECT_EQ(s.filas(QStringLiteral("MA_CUENTAS")), 1) << c.tecleado;
  }
}

// An empty document must not hand back the first customer without one.
TEST(AgregarCliente, DocumentoVacioNoBuscaYDaDeAlta) {
  // Covers both kinds of missing document, NULL and empty text. Getting 007 means that neither row
  // was matched and that the code continues from 006 with its zeros kept.
  Sesion s(cliente("005", "NULL") + cliente("006", "''"));
  QString codigo;
  customers::DatosCliente d;
  d.CONTACTO = QStringLiteral("Nuevo");
  customers::AgregarCliente(d, false, codigo);
  EXPECT_EQ(codigo, QStringLiteral("007"));
  EXPECT_EQ(fila(s, QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CODIGO = '007'"), {"DESCRIPCION"}), QStringList{"Nuevo"});
}

TEST(AgregarCliente, FilasDeUnClienteHabitualYDelConsumidorFinal) {
  // Defaults that the test does not set on the customer. The sale reason and the condition are
  // configured as 3 and 4 but are expected in the row with blanks in front, four wide.
  const QString config = cfg(QStringLiteral("VELM_LISTAPR"), QStringLiteral("   2")) + cfg(QStringLiteral("ClaseDePrecioDefault"), QStringLiteral("1")) +
                         cfg(QStringLiteral("MotivoVentasDefault"), QStringLiteral("3")) +
                         cfg(QStringLiteral("CondicionVentaDefault"), QStringLiteral("4"));
  {
    Sesion s(config);
    // With no customers under heading 11 the first code is 111.
    data::Session::current().TextoClientes = QStringLiteral("11");
    customers::DatosCliente d;
    // Longer than the street below to show different limits: all 150 characters reach DESCRIPCION,
    // while the 80 of CALLE are cut to 50.
    d.CONTACTO = QString(150, u'N');
    // Ends up in the CONTACTO column of the second row, whereas the CONTACTO field becomes the
    // account's description. The apostrophe must survive the insert.
    d.FANTASIA = QStringLiteral("La O'Higgins");
    d.CALLE = QString(80, u'c');
    d.LOCALIDAD = QStringLiteral("Parana");
    d.CPOSTAL = QStringLiteral("3100");
    d.PROVINCIA = QStringLiteral("2");
    d.IVA = QStringLiteral("1");
    d.DOCUMENTOTIPO = QStringLiteral("1");
    d.NUMERO_DOCUMENTO = QStringLiteral("20444444445");
    d.MAIL = QStringLiteral("a@b.c");
    d.FAX = QStringLiteral(" 343-1 ");
    QString codigo;
    customers::AgregarCliente(d, false, codigo);
    ASSERT_EQ(codigo, QStringLiteral("111"));
    EXPECT_EQ(fila(s, QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CODIGO = '111'"), kCuenta),
              (QStringList{"111", "0", QString(150, u'N'), "0", "0", "0", "0", "0", "1", "0", "Falso", "CL", "Falso"}));
    // The province is padded to four places but the document type is not, the country is filled in
    // although none was given, and the fax loses its outer blanks.
    EXPECT_EQ(fila(s, QStringLiteral("SELECT * FROM MA_CUENTASADIC WHERE CODIGO = '111'"), kAdic),
              (QStringList{"111", "La O'Higgins", "   4", "   2", "1", "   3", QString(50, u'c'), "3100", "Parana", "   2", "   1", "1",
                           "20444444445", "1", "a@b.c", "343-1"}));
    // The customer's own row answers the voucher's reads too.
    EXPECT_EQ(fila(s, QStringLiteral("SELECT * FROM VT_CLIENTES WHERE CODIGO = '111'"), {"NUMERO_DOCUMENTO", "IVA", "CALLE"}),
              (QStringList{"20444444445", "1", QString(50, u'c')}));
  }
  {
    // A new session, so the account made above is gone and the code is 111 again.
    Sesion s(config);
    data::Session::current().TextoClientes = QStringLiteral("11");
    customers::DatosCliente d;
    // Given only to show that the occasional customer does not use it: the description is fixed
    // and CONTACTO stays empty.
    d.CONTACTO = QStringLiteral("ignorado");
    QString codigo;
    customers::AgregarCliente(d, true, codigo);
    ASSERT_EQ(codigo, QStringLiteral("111"));
    EXPECT_EQ(fila(s, QStringLiteral("SELECT * FROM MA_CUENTAS WHERE CODIGO = '111'"), {"DESCRIPCION"}),
              QStringList{"Consumidor Final"});
    // Address, document and tax values are fixed ones, while price list, class, reason and
    // condition still come from the configuration, as for a regular customer.
    EXPECT_EQ(fila(s, QStringLiteral("SELECT * FROM MA_CUENTASADIC WHERE CODIGO = '111'"), kAdic),
              (QStringList{"111", "", "   4", "   2", "1", "   3", ".", "1", ".", "   1", "   1", "3", "99999999995", "3", "", ""}));
  }
}

// Both rows or neither: a refused second row leaves no account and no code for the voucher.
TEST(AgregarCliente, SegundaFilaRechazadaNoDejaNada) {
  Sesion s;
  // The pattern matches only the second table's insert, since the first one has a blank after
  // MA_CUENTAS. The account row is therefore accepted before the failure, and only a rollback can
  // explain the count of 0 below.
  s.script->failWhen.emplace_back(QRegularExpression(QStringLiteral("INSERT INTO MA_CUENTASADIC")),
                                  QList<db::Error>{dbtest::TestEngine::error(db::err::kIntegrityViolation, 547,
                                                                              QStringLiteral("23000"), QStringLiteral("rechazada"))});
  s.dialogs.expectMsgBox().promptContains(QStringLiteral("rechazada")).answer(ui::vbOK);
  // Starts filled, so an empty result proves that the code was cleared and not just left alone.
  QString codigo = QStringLiteral("previo");
  customers::DatosCliente d;
  d.CONTACTO = QStringLiteral("Nuevo");
  customers::AgregarCliente(d, false, codigo);
  EXPECT_TRUE(codigo.isEmpty());
  EXPECT_EQ(s.filas(QStringLiteral("MA_CUENTAS")), 0);
}

TEST(AgregarCliente, CodigoTomadoNoEscribeNada) {
  // "111" is taken by an account that is no customer: VT_CLIENTES does not see it.
  Sesion s(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA) VALUES ('111', 'Caja', NULL)\n"));
  // Code numbering looks at customers only, so it proposes 111 although the account exists.
  data::Session::current().TextoClientes = QStringLiteral("11");
  QString codigo = QStringLiteral("antes");
  customers::DatosCliente d;
  customers::AgregarCliente(d, false, codigo);
  // Unlike after a refused insert, the caller's code stays as it was; the single row left is the
  // one set up at the start.
  EXPECT_EQ(codigo, QStringLiteral("antes"));
  EXPECT_EQ(s.filas(QStringLiteral("MA_CUENTAS")), 1);
}
}  // namespace agregarcliente_test
