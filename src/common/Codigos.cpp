#include "common/Codigos.h"

#include <QStringView>

namespace common {

namespace {

bool igual(QStringView texto, const char* codigo) {
  return texto.compare(QLatin1String(codigo), Qt::CaseInsensitive) == 0;
}

bool alguno(QStringView texto, std::initializer_list<const char*> codigos) {
  for (const char* c : codigos)
    if (igual(texto, c)) return true;
  return false;
}

}  // namespace

bool es(const QString& texto, const char* codigo) { return igual(texto, codigo); }

bool es(const QString& texto, std::initializer_list<const char*> codigos) { return alguno(texto, codigos); }

namespace sinBlancos {

bool es(const QString& texto, const char* codigo) { return igual(QStringView(texto).trimmed(), codigo); }

bool es(const QString& texto, std::initializer_list<const char*> codigos) {
  return alguno(QStringView(texto).trimmed(), codigos);
}

}  // namespace sinBlancos

}  // namespace common
