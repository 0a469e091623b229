// The tolerant JSON reader and the string builder it collects its texts in.
#include "common/JSON.h"
#include "common/cStringBuilder.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace json_test {
namespace {

using common::AnalizaJSON;
using common::cStringBuilder;
using common::JsonValor;
using common::ObtieneErroresJSON;

// Each reported problem is a line ended by CR LF. "Invalid JSON", for a text that holds no object
// or array at all, comes without that ending.
QString crlf(const QString& s) { return s + QStringLiteral("\r\n"); }

TEST(JSON, LoQueLee) {
  // Leading blanks, either kind of quote, comments, enclosing parentheses and an unquoted key must
  // all lead to the same dictionary, without an error being noted.
  for (const char* texto : {"  {'a':1}", "{\"a\":1}", "/* c */ ({'a' : 1}) // fin", "{a: 1}"}) {
    SCOPED_TRACE(texto);
    // The errors are fetched by a separate call without arguments and belong to the latest parse,
    // so they have to be read before the next AnalizaJSON.
    const JsonValor d = AnalizaJSON(QLatin1String(texto));
    EXPECT_EQ(d.TypeName(), QStringLiteral("Dictionary"));
    EXPECT_EQ(d.Item(QStringLiteral("a")).aTexto(), QStringLiteral("1"));
    EXPECT_EQ(d.Item(QStringLiteral("a")).tipo(), JsonValor::Tipo::Numero);
    EXPECT_EQ(ObtieneErroresJSON(), QString());
  }
  // Items of a collection count from 1, not from 0.
  const JsonValor c = AnalizaJSON(QStringLiteral("[1,'x',true,null]"));
  ASSERT_EQ(c.TypeName(), QStringLiteral("Collection"));
  ASSERT_EQ(c.Count(), 4);
  EXPECT_EQ(c.Item(1).aTexto(), QStringLiteral("1"));
  EXPECT_EQ(c.Item(2).aTexto(), QStringLiteral("x"));
  EXPECT_TRUE(c.Item(3).aBooleano());
  EXPECT_EQ(c.Item(4).tipo(), JsonValor::Tipo::Nulo);
  EXPECT_EQ(AnalizaJSON(QStringLiteral("{a: 'b'}")).Item(QStringLiteral("a")).aTexto(), QStringLiteral("b"));
  EXPECT_EQ(AnalizaJSON(QStringLiteral("{'first name': 1}")).Keys(), QStringList{QStringLiteral("firstname")});
  // An escape with no special meaning gives the character itself, so \q is read as q.
  const JsonValor s = AnalizaJSON(QStringLiteral("{'a':'\\u00e9\\n\\q'}"));
  EXPECT_EQ(s.Item(QStringLiteral("a")).aTexto(), QString::fromUtf8("é\nq"));
  const JsonValor sinComa = AnalizaJSON(QStringLiteral("{'a':[1,2] 'b':3}"));
  EXPECT_EQ(sinComa.Keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
  EXPECT_EQ(sinComa.Item(QStringLiteral("a")).Count(), 2);
  // A single "/" ends a line comment: the "b" after it is read (into the key).
  EXPECT_EQ(AnalizaJSON(QStringLiteral("{// a/b\n'c':1}")).Keys(), QStringList{QStringLiteral("bc")});
  EXPECT_EQ(AnalizaJSON(QStringLiteral("{/* x **/ 'c':1}")).Count(), 0);  // "**/" does not end it
}

TEST(JSON, LosErrores) {
  for (const char* texto : {"", "x"}) {
    EXPECT_TRUE(AnalizaJSON(QLatin1String(texto)).esNada());
    EXPECT_EQ(ObtieneErroresJSON(), QStringLiteral("Invalid JSON"));
  }
  // On a repeated key the first value stays and the second is reported, in exactly one line that
  // ends with the key.
  const JsonValor doble = AnalizaJSON(QStringLiteral("{'a':1,'a':2}"));
  EXPECT_EQ(doble.Item(QStringLiteral("a")).aTexto(), QStringLiteral("1"));
  EXPECT_TRUE(ObtieneErroresJSON().endsWith(QStringLiteral(": a\r\n")));
  EXPECT_EQ(ObtieneErroresJSON().count(QStringLiteral("\r\n")), 1);

  // Positions count from 1: the brace is 1, the quoted key takes 2 to 4, the blank is 5, and the 1
  // found in place of a colon is 6. The value is still read and stored.
  const JsonValor sinDosPuntos = AnalizaJSON(QStringLiteral("{'a' 1}"));
  EXPECT_EQ(ObtieneErroresJSON(), crlf(QStringLiteral("Invalid Key at position 6 : a")));
  EXPECT_EQ(sinDosPuntos.Item(QStringLiteral("a")).aTexto(), QStringLiteral("1"));

  // The text ends before anything closes the number, so the value is lost, but the key stays in
  // the dictionary with an empty value.
  const JsonValor cortado = AnalizaJSON(QStringLiteral("{'a':1"));
  EXPECT_EQ(ObtieneErroresJSON(), crlf(QStringLiteral("Missing '}': {'a':1")));
  EXPECT_EQ(cortado.Item(QStringLiteral("a")).tipo(), JsonValor::Tipo::Vacio);
  EXPECT_TRUE(cortado.Exists(QStringLiteral("a")));

  // A broken literal still takes its place in the array, as false, so the items after it would
  // keep their numbers.
  const JsonValor tru = AnalizaJSON(QStringLiteral("[tru]"));
  EXPECT_EQ(ObtieneErroresJSON(), crlf(QStringLiteral("Invalid Boolean at position 2 : tru]")));
  ASSERT_EQ(tru.Count(), 1);
  EXPECT_FALSE(tru.Item(1).aBooleano());
}

// A quote of the other kind inside a key or a text is one of its characters.
TEST(JSON, LaOtraComillaEsUnCaracterMas) {
  struct Caso {
    const char* texto;
    const char* clave;
    const char* valor;
  };
  // Each text closes a key or value with the same quote that opened it. In the last case the colon
  // after the apostrophe also belongs to the key; ending the key there would give "a'b" and a
  // wrong value.
  const Caso casos[] = {
      {R"({"a'b":"x"})", "a'b", "x"},
      {R"({'a"b':'y'})", "a\"b", "y"},
      {R"({"k":"it's"})", "k", "it's"},
      {R"({'k':'say "hi"'})", "k", "say \"hi\""},
      {R"({"a'b:c":1})", "a'b:c", "1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const JsonValor d = AnalizaJSON(QString::fromUtf8(c.texto));
    EXPECT_EQ(d.Keys(), QStringList{QString::fromUtf8(c.clave)});
    EXPECT_EQ(d.Item(QString::fromUtf8(c.clave)).aTexto(), QString::fromUtf8(c.valor));
    EXPECT_EQ(ObtieneErroresJSON(), QString());
  }
}

// A key's escapes decode as a text's do, so the member stays under the key it names; blanks,
// written or escaped, are still dropped from a key.
TEST(JSON, LasSecuenciasDeEscapeDeUnaClave) {
  struct Caso {
    const char* texto;
    const char* clave;
  };
  const Caso casos[] = {
      {R"({"\u00f1":"x"})", "\xc3\xb1"},
      {R"({"a\"b":"x"})", "a\"b"},
      {R"({"a\\b":"x"})", "a\\b"},
      {R"({"a\/b\u003a":"x"})", "a/b:"},
      {R"({'\'k':"x"})", "'k"},
      {R"({"a b\tc\n\u0020d":"x"})", "abcd"},
      {R"({"\ud83d\ude00":"x"})", "\xf0\x9f\x98\x80"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const JsonValor d = AnalizaJSON(QString::fromUtf8(c.texto));
    EXPECT_EQ(d.Keys(), QStringList{QString::fromUtf8(c.clave)});
    EXPECT_EQ(d.Item(QString::fromUtf8(c.clave)).aTexto(), QStringLiteral("x"));
    EXPECT_EQ(ObtieneErroresJSON(), QString());
  }
}

// As deep as the bound allows, objects and arrays in turn read whole, the innermost value
// included, and the next member of every level after it.
TEST(JSON, LoMasHondoQuePermiteSeLeeEntero) {
  QString t;
  // Even levels open an object and odd ones an array, with level 0 outermost. The closing loop
  // runs backwards so that each level gets the bracket matching its own opening, after a second
  // member.
  for (int i = 0; i < common::kProfundidadMaxima; ++i) t += i % 2 ? QStringLiteral("[") : QStringLiteral("{'n':");
  t += QStringLiteral("7");
  for (int i = common::kProfundidadMaxima - 1; i >= 0; --i) t += i % 2 ? QStringLiteral(",2]") : QStringLiteral(",'m':3}");
  JsonValor v = AnalizaJSON(t);
  EXPECT_EQ(ObtieneErroresJSON(), QString());
  for (int i = 0; i < common::kProfundidadMaxima; ++i) {
    // Two members at each level show that reading went on correctly after the nested value closed.
    // ASSERT stops here, because the steps below need both members.
    ASSERT_EQ(v.Count(), 2) << i;
    if (i % 2) {
      EXPECT_EQ(v.Item(2).aTexto(), QStringLiteral("2"));
      v = v.Item(1);
    } else {
      EXPECT_EQ(v.Item(QStringLiteral("m")).aTexto(), QStringLiteral("3"));
      v = v.Item(QStringLiteral("n"));
    }
  }
  EXPECT_EQ(v.aTexto(), QStringLiteral("7"));
}

TEST(JSON, UnAnidamientoHostilNoDesbordaLaPila) {
  const QString hostil(100000, QLatin1Char('['));
  const JsonValor v = AnalizaJSON(hostil);
  EXPECT_EQ(v.TypeName(), QStringLiteral("Collection"));
  // Each bracket opens one level, so position 513 means 512 levels were accepted. Only the start
  // is compared, which leaves room for further error lines. The parse must return normally, with
  // the outer collection, instead of exhausting the stack.
  EXPECT_TRUE(ObtieneErroresJSON().startsWith(QStringLiteral("Nesting too deep at position 513\r\n")));
}

TEST(cStringBuilder, CreceEnTrozosEnteros) {
  cStringBuilder a;
  EXPECT_EQ(a.Length(), 0);
  EXPECT_EQ(a.Capacity(), 0);
  EXPECT_EQ(a.ChunkSize(), 8192);
  a.Append(QString(10, QLatin1Char('x')));
  EXPECT_EQ(a.Capacity(), 8192);
  cStringBuilder b;
  // One character more than a chunk takes a second whole chunk: 2 * 8192 = 16384. With chunks of
  // 100, 250 characters take three, hence 300 below.
  b.Append(QString(8193, QLatin1Char('x')));
  EXPECT_EQ(b.Capacity(), 16384);
  cStringBuilder c;
  c.setChunkSize(100);
  c.Append(QString(250, QLatin1Char('x')));
  EXPECT_EQ(c.Capacity(), 300);
  cStringBuilder nl;
  nl.AppendNL(QStringLiteral("ab"));
  EXPECT_EQ(nl.toString(), QStringLiteral("ab\r\n"));
  EXPECT_EQ(nl.Length(), 4);
  // 2^31 is the first value too large for a signed 32-bit number. The call raises before changing
  // anything, so the chunk size is still 100.
  EXPECT_THROW(c.setChunkSize(int64_t(1) << 31), rt::RuntimeError);
  EXPECT_EQ(c.ChunkSize(), 100);
}

TEST(cStringBuilder, InsertarQuitarYBuscar) {
  cStringBuilder s;
  s.setTheString(QStringLiteral("abcdef"));
  // Insert counts from 0, and a position equal to the length appends. One past that raises error 9
  // and leaves the text as it was.
  s.Insert(6, QStringLiteral("g"));
  EXPECT_EQ(s.toString(), QStringLiteral("abcdefg"));
  s.Insert(0, QStringLiteral("_"));
  EXPECT_EQ(s.toString(), QStringLiteral("_abcdefg"));
  try {
    s.Insert(s.Length() + 1, QStringLiteral("z"));
    FAIL();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), 9);
  }
  EXPECT_EQ(s.toString(), QStringLiteral("_abcdefg"));
  cStringBuilder seis;
  seis.setTheString(QStringLiteral("123456"));
  // Remove takes a start counted from 0 and a length: 2 + 5 = 7 reaches past the six characters,
  // so nothing is removed.
  EXPECT_THROW(seis.Remove(2, 5), rt::RuntimeError);
  EXPECT_EQ(seis.toString(), QStringLiteral("123456"));
  // Find, unlike Insert and Remove, counts from 1, so that 0 can mean not found. Its optional
  // start counts the same way: "23" begins at 2 and is missed when searching from 3.
  EXPECT_EQ(seis.Find(QStringLiteral("6")), 6);
  seis.Remove(4, 2);
  EXPECT_EQ(seis.toString(), QStringLiteral("1234"));
  EXPECT_EQ(seis.Find(QStringLiteral("5")), 0);  // only in the spare room
  EXPECT_EQ(seis.Find(QStringLiteral("23"), 3), 0);
  // Removing all the text keeps the reserved room for later appends; Clear gives it up as well.
  seis.Remove(0, seis.Length());
  EXPECT_EQ(seis.Length(), 0);
  EXPECT_EQ(seis.Capacity(), 8192);
  seis.Clear();
  EXPECT_EQ(seis.Capacity(), 0);

  cStringBuilder h;
  h.setChunkSize(100);
  h.Append(QString(500, QLatin1Char('x')));
  // Cutting 500 characters down to 50 does not release room by itself. HeapMinimize then shrinks
  // to the fewest whole chunks that hold the text, here one of 100.
  h.Remove(50, 450);
  h.HeapMinimize();
  EXPECT_EQ(h.Capacity(), 100);
  EXPECT_EQ(h.Length(), 50);
}

}  // namespace
}  // namespace json_test
