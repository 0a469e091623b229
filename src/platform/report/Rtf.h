#pragma once
// A small reader of the rich-text documents task lines carry: paragraphs, bold, italic,
// escaped characters (\'hh in the document's code page, \uN with its fallback) and the
// braces and backslash escapes. Tables, pictures and destinations ({\*...}, font and
// colour tables) are left out. The result is HTML for a QTextDocument.

#include <QString>

namespace report {

QString rtfAHtml(const QByteArray& rtf);
// The plain text of a document (paragraphs as line breaks); a text that is not RTF is returned as is.
QString rtfATexto(const QByteArray& rtf);

}  // namespace report

class QTextDocument;

namespace report {

// A rich-text document as RTF: paragraphs with their alignment and bullets, bold, italic,
// underline, font, size and colour of each run; characters outside ASCII as \uN with a "?"
// fallback. The reader above reads back what this writes of paragraphs, bold and italic.
QByteArray documentoARtf(const QTextDocument& documento);

}  // namespace report
