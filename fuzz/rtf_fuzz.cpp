// The rich-text reader on any bytes: it ends, whatever the nesting, and what it makes of a
// document is stable: written back and read again, the document writes the same RTF.
#include "FuzzSupport.h"
#include "platform/report/Rtf.h"

#include <QGuiApplication>
#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  QByteArray rtf(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Half the inputs as documents, whatever their first bytes.
  if (!rtf.isEmpty() && (rtf[0] & 1)) rtf.prepend("{\\rtf1 ");
  (void)report::rtfATexto(rtf);
  (void)report::rtfAHtml(rtf);
  QTextDocument leido;
  report::rtfADocumento(rtf, leido);
  const QByteArray escrito = report::documentoARtf(leido);
  QTextDocument otra;
  report::rtfADocumento(escrito, otra);
  FUZZ_CHECK(otra.toPlainText() == leido.toPlainText(),
             QStringLiteral("the text changed on reading back: ") + fuzz::shown(leido.toPlainText()) + QStringLiteral(" / ") +
                 fuzz::shown(otra.toPlainText()));
  const QByteArray reescrito = report::documentoARtf(otra);
  FUZZ_CHECK(reescrito == escrito, QStringLiteral("written again differently:\n") + QString::fromLatin1(escrito) +
                                       QStringLiteral("\n") + QString::fromLatin1(reescrito));
  return 0;
}
