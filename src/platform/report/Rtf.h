#pragma once
// The program's one reader and writer of rich-text (RTF) documents: the task lines' descriptions,
// their print and the clipboard's "text/rtf". Read: paragraphs with their alignment and bullets;
// bold, italic, underline, font, size and colour of each run; \'hh in the document's code page
// (Windows-1252 unless \ansicpg names another), \uN with its fallback skipped; the braces and
// backslash escapes. Unknown control words are skipped, destinations ({\*...}, font and colour
// tables, pictures, headers) give no text, and groups nested beyond a bound are read flat.

#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace report {

QString rtfAHtml(const QByteArray& rtf);
// The plain text of a document (paragraphs as line breaks); a text that is not RTF is returned as is.
QString rtfATexto(const QByteArray& rtf);

// The document replaces the content of `documento`; a text that is not RTF goes in as plain text.
void rtfADocumento(const QByteArray& rtf, QTextDocument& documento);
// The document inserted, formatted, at the cursor (a paste); the cursor ends after it.
void insertaRtf(const QByteArray& rtf, QTextCursor& cursor);

// A document kept in a text column (a task line's description): RTF read by its characters,
// any other text as plain text, into `documento`.
void leeTextoRtf(const QString& texto, QTextDocument& documento);

// The plain text of a document kept in a text column; any other text as it is.
QString textoDeRtf(const QString& texto);

// A document kept in a text column as its characters (not UTF-8 bytes): RTF is 7-bit, so every
// other character goes as a \uN escape with a "?" fallback, and nothing depends on a code page.
QByteArray rtfDeTexto(const QString& texto);

}  // namespace report

namespace report {

// A text as the text of an RTF document: braces and backslashes escaped, line breaks as \line,
// control characters left out, characters outside ASCII as \uN with a "?" fallback.
QByteArray textoEnRtf(const QString& texto);

// A rich-text document as RTF: paragraphs with their alignment and bullets, bold, italic,
// underline, font, size and colour of each run; characters outside ASCII as \uN with a "?"
// fallback. The reader above reads back everything this writes.
QByteArray documentoARtf(const QTextDocument& documento);

}  // namespace report
