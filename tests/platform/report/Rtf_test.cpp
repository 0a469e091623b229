// The RTF reader against hostile documents (random tokens and bytes, deep nesting, escapes cut
// short) and the writer's documents read back.
#include "platform/report/Rtf.h"

#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace rtf_test {
namespace {

// Glues 0 to 59 pieces together: about one in five is a raw byte, zero included, and the rest are
// RTF tokens, some cut short. Half the documents lack the {\rtf1 header, so the path for text that
// is not RTF is fed as well. The generator is the caller's, and each call moves it on.
QByteArray documentoAlAzar(QRandomGenerator& rng) {
  static const char* piezas[] = {"{", "}", "\\b ", "\\b0 ", "\\i", "\\par ", "\\'", "\\'e1", "\\'zz", "\\u", "\\u-3",
                                 "\\u8364?", "\\uc2 ", "{\\*\\x ", "{\\fonttbl ", "\\\\", "\\{", "\\", "texto ", "\xff\xfe",
                                 "\\pard\\qc ", "\\fs24 ", "\\cf1 ", "\\line "};
  QByteArray r = rng.bounded(2) ? "{\\rtf1 " : "";
  const int n = rng.bounded(60);
  for (int i = 0; i < n; ++i) {
    if (rng.bounded(5) == 0)
      r += char(rng.bounded(256));
    else
      r += piezas[rng.bounded(int(std::size(piezas)))];
  }
  return r;
}

}  // namespace

TEST(RtfFuzz, NingunDocumentoRompeElLector) {
  // The fixed seed makes a failure repeatable, but one generator feeds all 3000 rounds: a document
  // can be rebuilt only by drawing the ones before it too.
  QRandomGenerator rng(20261219);
  for (int i = 0; i < 3000; ++i) {
    const QByteArray doc = documentoAlAzar(rng);
    // Whatever comes back, the reader ends and the document it makes can be shown.
    QTextDocument d;
    // No result is compared. The test passes when both readers return and Qt accepts the HTML.
    d.setHtml(report::rtfAHtml(doc));
    (void)report::rtfATexto(doc);
  }
}

TEST(RtfFuzz, UnAnidamientoProfundoTermina) {
  // Far deeper than a call stack could follow if each brace cost one recursive call, so the depth
  // must not turn into recursion.
  const QByteArray abre(200000, '{');
  const QByteArray cierra(200000, '}');
  EXPECT_EQ(report::rtfATexto("{\\rtf1 " + abre + "hondo" + cierra + "}").trimmed(), QStringLiteral("hondo"));
  // Unbalanced either way still ends.
  EXPECT_EQ(report::rtfATexto("{\\rtf1 " + abre + "x").trimmed(), QStringLiteral("x"));
  // The first closing brace ends the {\rtf1 group and the other 199999 have nothing to close; the
  // text read before them must survive.
  EXPECT_EQ(report::rtfATexto("{\\rtf1 y" + cierra).trimmed(), QStringLiteral("y"));
}

TEST(RtfFuzz, LoEscritoSeLeeIgual) {
  QRandomGenerator rng(7);
  // Braces, backslash and apostrophe belong to RTF's own syntax, so the writer has to escape them.
  // Of the others, á, ñ and € exist in Windows-1252 but Ω does not, so a code page escape alone
  // cannot carry it.
  const QString letras = QStringLiteral("ab {}\\'áñ€Ωz");
  for (int i = 0; i < 300; ++i) {
    QTextDocument d;
    QTextCursor c(&d);
    const int parrafos = 1 + rng.bounded(3);
    for (int p = 0; p < parrafos; ++p) {
      // A new QTextDocument already holds one empty block, so a break is needed only from the
      // second paragraph on.
      if (p) c.insertBlock();
      const int n = 1 + rng.bounded(12);
      for (int k = 0; k < n; ++k) {
        // Each character gets its own random weight and slant, so the formatting may change
        // between any two neighbours, also right beside an escaped brace.
        QTextCharFormat f;
        f.setFontWeight(rng.bounded(2) ? QFont::Bold : QFont::Normal);
        f.setFontItalic(rng.bounded(2));
        c.insertText(QString(letras.at(rng.bounded(int(letras.size())))), f);
      }
    }
    const QByteArray rtf = report::documentoARtf(d);
    // The plain text comes trimmed, as the print rows take it.
    EXPECT_EQ(report::rtfATexto(rtf), d.toPlainText().trimmed()) << rtf.toStdString();
  }
}

// ---- What the reader keeps of a document ----

namespace {

// Returns a pointer because a QTextDocument cannot be copied or moved. The caller owns it; the
// tests below put it straight into a unique_ptr.
QTextDocument* lee(const QByteArray& rtf) {
  auto* d = new QTextDocument;
  report::rtfADocumento(rtf, *d);
  return d;
}

// The format of the character at the position of the first occurrence of `texto`.
QTextCharFormat formatoDe(const QTextDocument& d, const QString& texto) {
  // A text that is not found gives a default format, not an error, so callers compare the plain
  // text first.
  const QTextCursor c = d.find(texto);
  if (c.isNull()) return QTextCharFormat();
  QTextCursor x(c);
  // QTextCursor::charFormat describes the character before the cursor. Standing at the start of
  // the match would read its left neighbour, hence one step further.
  x.setPosition(c.selectionStart() + 1);
  return x.charFormat();
}

}  // namespace

// Each row is read into a fresh document and its plain text compared; the rows that also care
// about formatting add a function to check it.
TEST(RtfLector, FormatoDeParrafosYCaracteres) {
  struct Caso {
    const char* nombre;
    QByteArray rtf;
    QString texto;  // the document's plain text, paragraphs as '\n'
    std::function<void(const QTextDocument&)> verifica;
  };
  // The group opened here is left open, and the row that uses it supplies the closing brace. The
  // lone semicolon at the head of the colour table is entry 0, the automatic colour, which makes
  // red 1 and blue 2.
  const QByteArray encabezado = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman "
                                "Liberation Serif;}}{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
  const Caso casos[] = {
      {"alineacion", "{\\rtf1 \\pard\\qc centro\\par\\pard\\qr derecha\\par\\pard\\qj junto\\par\\pard izquierda}",
       QStringLiteral("centro\nderecha\njunto\nizquierda"),
       [](const QTextDocument& d) {
         EXPECT_EQ(d.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
         EXPECT_EQ(d.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignRight);
         EXPECT_EQ(d.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignJustify);
         // The fourth paragraph names no alignment: \pard alone has to undo the \qj before it.
         EXPECT_EQ(d.findBlockByNumber(3).blockFormat().alignment(), Qt::AlignLeft);
       }},
      {"negrita, cursiva y subrayado", "{\\rtf1 {\\b negra}{\\i tilde}{\\ul raya}\\ul doble\\ulnone  nada\\b\\i\\plain  llano}",
       QStringLiteral("negratilderayadoble nada llano"),
       [](const QTextDocument& d) {
         EXPECT_EQ(formatoDe(d, QStringLiteral("negra")).fontWeight(), QFont::Bold);
         // Bold ends with its group, so it must not leak into the text that follows the brace.
         EXPECT_FALSE(formatoDe(d, QStringLiteral("negra")).fontItalic());
         EXPECT_TRUE(formatoDe(d, QStringLiteral("tilde")).fontItalic());
         EXPECT_TRUE(formatoDe(d, QStringLiteral("raya")).fontUnderline());
         EXPECT_TRUE(formatoDe(d, QStringLiteral("doble")).fontUnderline());
         EXPECT_FALSE(formatoDe(d, QStringLiteral("nada")).fontUnderline());
         // \plain has to clear the \b and \i set just before it in the same group.
         EXPECT_LT(formatoDe(d, QStringLiteral("llano")).fontWeight(), QFont::Bold);
       }},
      {"fuente, tamano y color", encabezado + "\\f1\\fs28\\cf1 rojo\\cf2  azul\\cf0\\f0\\fs20  negro}",
       QStringLiteral("rojo azul negro"),
       [](const QTextDocument& d) {
         const QTextCharFormat rojo = formatoDe(d, QStringLiteral("rojo"));
         EXPECT_EQ(rojo.fontFamilies().toStringList(), QStringList{QStringLiteral("Liberation Serif")});
         // \fs counts half points: 28 is 14 points, and the 20 further on is 10.
         EXPECT_EQ(rojo.fontPointSize(), 14);
         EXPECT_EQ(rojo.foreground().color(), QColor(255, 0, 0));
         EXPECT_EQ(formatoDe(d, QStringLiteral("azul")).foreground().color(), QColor(0, 0, 255));
         const QTextCharFormat negro = formatoDe(d, QStringLiteral("negro"));
         // \cf0 must leave the colour unset. An explicit black would look alike but would no
         // longer follow the default text colour.
         EXPECT_FALSE(negro.hasProperty(QTextFormat::ForegroundBrush));
         EXPECT_EQ(negro.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
         EXPECT_EQ(negro.fontPointSize(), 10);
       }},
      // Word's bullets: the paragraph's {\*\pn} and the visible {\pntext} fallback, which is no text.
      {"vinetas", "{\\rtf1\\pard{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'b7}}\\fi-360\\li360 uno\\par{\\pntext\\'b7\\tab}dos\\par"
                  "\\pard tres\\par\\pard\\ls1 cuatro}",
       QStringLiteral("uno\ndos\ntres\ncuatro"),
       [](const QTextDocument& d) {
         QTextList* l = d.findBlockByNumber(0).textList();
         ASSERT_NE(l, nullptr);
         EXPECT_EQ(l->format().style(), QTextListFormat::ListDisc);
         // The second paragraph does not repeat the bullet group. It stays in the same list
         // because no \pard came between them.
         EXPECT_EQ(d.findBlockByNumber(1).textList(), l);
         EXPECT_EQ(d.findBlockByNumber(2).textList(), nullptr);
         // \ls1 is enough to make a list item, even though this document has no list table.
         EXPECT_NE(d.findBlockByNumber(3).textList(), nullptr);
       }},
      // \'hh is Windows-1252 (0x80 is the euro, not a control character), or the code page named.
      {"escapes de la pagina de codigos", "{\\rtf1\\ansi Cami\\'f3n \\'80 \\'93ok\\'94}", QString::fromUtf8("Camión € “ok”"), {}},
      {"otra pagina de codigos", "{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1}", QString::fromUtf8("Аб"), {}},
      {"unicode y su sustituto", "{\\rtf1 Peque\\u241?o \\uc2\\u8364\\'80\\'80 x\\uc0\\u-3\\u9472 y}",
       QString::fromUtf8("Pequeño € x\uFFFD─y"), {}},
      {"palabras desconocidas y destinos", "{\\rtf1\\foo12 a\\bar b{\\*\\nuevo oculto}{\\info{\\author Ana}} c\\~d\\-e}",
       QStringLiteral("ab c de"), {}},
      // Word's closing \par makes no empty paragraph; a \par more does.
      {"parrafo final", "{\\rtf1\\pard Texto\\par\n}", QStringLiteral("Texto"), {}},
      {"parrafo vacio al final", "{\\rtf1\\pard Texto\\par\\par}", QStringLiteral("Texto\n"), {}},
      {"escapes cortados", "{\\rtf1 a\\'4", QStringLiteral("a"), {}},
      {"escape cortado en medio", "{\\rtf1 a\\'4x\\'}", QStringLiteral("ax"), {}},
      {"texto que no es rtf", "linea {uno}\\b", QStringLiteral("linea {uno}\\b"), {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::unique_ptr<QTextDocument> d(lee(c.rtf));
    EXPECT_EQ(d->toPlainText(), c.texto);
    // Rows that check only text leave the function empty, and calling an empty std::function would
    // throw.
    if (c.verifica) c.verifica(*d);
  }
}

// Groups beyond the reader's bound are read flat, and their closing braces still take the
// formatting back to where the document had it.
TEST(RtfLector, MasAllaDelLimiteDeGruposElFormatoVuelve) {
  // The bold is set in the innermost group, past the bound, and has to be gone once the 150 braces
  // are closed and the outer group goes on.
  const QByteArray abre(150, '{'), cierra(150, '}');
  std::unique_ptr<QTextDocument> d(lee("{\\rtf1 " + abre + "\\b hondo" + cierra + " llano}"));
  EXPECT_EQ(d->toPlainText(), QStringLiteral("hondo llano"));
  EXPECT_EQ(formatoDe(*d, QStringLiteral("hondo")).fontWeight(), QFont::Bold);
  EXPECT_LT(formatoDe(*d, QStringLiteral("llano")).fontWeight(), QFont::Bold);
}

// What the dialog edits comes back equal: written, read into another document and written again.
TEST(RtfLector, UnDocumentoVaYVuelveIgual) {
  // Builds four paragraphs: a centred one with two formats, two items of one list, and a last one
  // with its own font.
  QTextDocument a;
  QTextCursor c(&a);
  QTextBlockFormat centro;
  centro.setAlignment(Qt::AlignHCenter);
  c.setBlockFormat(centro);
  QTextCharFormat rojo;
  rojo.setFontWeight(QFont::Bold);
  rojo.setForeground(QColor(Qt::red));
  c.insertText(QStringLiteral("Camión"), rojo);
  // The default format is passed explicitly, as insertText would otherwise go on in bold red. The
  // braces in the text make the writer escape them.
  c.insertText(QStringLiteral(" de {reparto}"), QTextCharFormat());
  // A bare insertBlock would copy the centring to the new paragraph, so fresh formats are given.
  c.insertBlock(QTextBlockFormat(), QTextCharFormat());
  c.createList(QTextListFormat::ListDisc);
  c.insertText(QStringLiteral("primera viñeta"));
  // Here the copying is wanted: the new block inherits its membership of the list and becomes its
  // second item.
  c.insertBlock();
  c.insertText(QStringLiteral("segunda"));
  c.insertBlock(QTextBlockFormat(), QTextCharFormat());
  QTextCharFormat otra;
  otra.setFontItalic(true);
  otra.setFontUnderline(true);
  otra.setFontFamilies(QStringList{QStringLiteral("Liberation Serif")});
  otra.setFontPointSize(14);
  c.insertText(QStringLiteral("fin €"), otra);

  const QByteArray rtf = report::documentoARtf(a);
  QTextDocument b;
  report::rtfADocumento(rtf, b);
  EXPECT_EQ(b.toPlainText(), a.toPlainText());
  // Equal bytes on the second writing show that nothing the writer expresses was lost or changed
  // in reading, which equal plain text would not show.
  EXPECT_EQ(report::documentoARtf(b), rtf);
  EXPECT_EQ(b.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
  const QTextCharFormat camion = formatoDe(b, QStringLiteral("Camión"));
  EXPECT_EQ(camion.fontWeight(), QFont::Bold);
  EXPECT_EQ(camion.foreground().color(), QColor(Qt::red));
  EXPECT_FALSE(formatoDe(b, QStringLiteral("reparto")).hasProperty(QTextFormat::ForegroundBrush));
  ASSERT_NE(b.findBlockByNumber(1).textList(), nullptr);
  // The same pointer means one list with two items, not two lists of one item each.
  EXPECT_EQ(b.findBlockByNumber(2).textList(), b.findBlockByNumber(1).textList());
  EXPECT_EQ(b.findBlockByNumber(3).textList(), nullptr);
  EXPECT_TRUE(formatoDe(b, QStringLiteral("fin")).fontUnderline());
}

// A paste lands at the cursor: the first paragraph joins the line it falls in, keeping that
// line's alignment.
TEST(RtfLector, PegarEnMedioDeUnaLinea) {
  QTextDocument d;
  d.setPlainText(QStringLiteral("antes despues"));
  QTextCursor c(&d);
  // Position 6 is just after the blank of "antes ", so "despues" is the part of the line that the
  // paste pushes along.
  c.setPosition(6);
  report::insertaRtf("{\\rtf1\\pard\\qc {\\b uno}\\par\\pard\\qr dos }", c);
  EXPECT_EQ(d.toPlainText(), QStringLiteral("antes uno\ndos despues"));
  EXPECT_EQ(d.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignLeft);
  // The pasted text does not end in \par, so "despues" joins the second pasted paragraph, which
  // brings its own alignment because it is a new line.
  EXPECT_EQ(d.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignRight);
  EXPECT_EQ(formatoDe(d, QStringLiteral("uno")).fontWeight(), QFont::Bold);
}
}  // namespace rtf_test
