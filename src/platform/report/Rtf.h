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
