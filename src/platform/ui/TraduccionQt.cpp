/*
 * Answers Qt's requests for a few fixed texts from a table in the code, and puts Qt's Spanish
 * catalogue in front of it when that loads.
 */
#include "platform/ui/TraduccionQt.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

namespace {

class TraduccionPropia : public QTranslator {
 public:
  QString translate(const char* contexto, const char* texto, const char* desambiguacion, int n) const override {
    Q_UNUSED(desambiguacion);
    Q_UNUSED(n);
    static const QHash<QByteArray, QString> textos{
        {"QPrintDialog|%1 already exists.\nDo you want to overwrite it?",
         QStringLiteral("%1 ya existe.\n¿Desea reemplazarlo? El archivo anterior se pierde.")},
        {"QPrintDialog|%1 is a directory.\nPlease choose a different file name.",
         QStringLiteral("%1 es una carpeta.\nElija otro nombre de archivo.")},
        {"QPrintDialog|File %1 is not writable.\nPlease choose a different file name.",
         QStringLiteral("No se puede escribir el archivo %1.\nElija otro nombre de archivo.")},
        {"QPrintDialog|Print To File ...", QStringLiteral("Imprimir a un archivo...")},
        {"QPlatformTheme|&Yes", QStringLiteral("&Sí")},
        {"QPlatformTheme|&No", QStringLiteral("&No")},
    };
    // Context and source text form the key: "QPlatformTheme" and "&Yes" look up
    // "QPlatformTheme|&Yes" and give "&Sí". A text not in the table gives a null string, which
    // tells Qt to go on to the next translator or the source text.
    return textos.value(QByteArray(contexto) + '|' + texto);
  }
  // The base class counts a translator without a loaded catalogue as empty; this one has its texts
  // in code.
  bool isEmpty() const override { return false; }
};

}  // namespace

void InstalaTraduccionQt(QCoreApplication& app) {
  // Static because installTranslator keeps only the pointer.
  static TraduccionPropia propia;
  static QTranslator deQt;
  app.installTranslator(&propia);
  // Installed last, looked at first: Qt's whole translation where there is one.
  if (deQt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) app.installTranslator(&deQt);
}

}  // namespace ui
