#pragma once
// The rich-text documents of task lines and of the clipboard ("text/rtf"), read and written by
// the report renderer's own reader, so that a description prints as it was edited.

#include "platform/report/Rtf.h"

#include <QByteArray>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace common {

class Rtf {
 public:
  // A description as its column keeps it (RTF or plain text) into the document.
  static void Lee(const QString& texto, QTextDocument& documento) { report::leeTextoRtf(texto, documento); }
  // An RTF document inserted, formatted, at the cursor (a paste); a text that is not RTF as it is.
  static void Inserta(const QByteArray& rtf, QTextCursor& cursor) { report::insertaRtf(rtf, cursor); }
  // The document as RTF (7-bit: characters outside ASCII as \uN).
  static QByteArray Escribe(const QTextDocument& documento) { return report::documentoARtf(documento); }
};

}  // namespace common
