// The RTF reader against hostile documents (random tokens and bytes, deep nesting, escapes cut
// short) and the writer's documents read back.
#include "platform/report/Rtf.h"

#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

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
  QRandomGenerator rng(20261219);
  for (int i = 0; i < 3000; ++i) {
    const QByteArray doc = documentoAlAzar(rng);
    // Whatever comes back, the reader ends and the document it makes can be shown.
    QTextDocument d;
    d.setHtml(report::rtfAHtml(doc));
    (void)report::rtfATexto(doc);
  }
}

TEST(RtfFuzz, UnAnidamientoProfundoTermina) {
  const QByteArray abre(200000, '{');
  const QByteArray cierra(200000, '}');
  EXPECT_EQ(report::rtfATexto("{\\rtf1 " + abre + "hondo" + cierra + "}").trimmed(), QStringLiteral("hondo"));
  // Unbalanced either way still ends.
  EXPECT_EQ(report::rtfATexto("{\\rtf1 " + abre + "x").trimmed(), QStringLiteral("x"));
  EXPECT_EQ(report::rtfATexto("{\\rtf1 y" + cierra).trimmed(), QStringLiteral("y"));
}

TEST(RtfFuzz, LoEscritoSeLeeIgual) {
  QRandomGenerator rng(7);
  const QString letras = QStringLiteral("ab {}\\'áñ€Ωz");
  for (int i = 0; i < 300; ++i) {
    QTextDocument d;
    QTextCursor c(&d);
    const int parrafos = 1 + rng.bounded(3);
    for (int p = 0; p < parrafos; ++p) {
      if (p) c.insertBlock();
      const int n = 1 + rng.bounded(12);
      for (int k = 0; k < n; ++k) {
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
