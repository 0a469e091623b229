/*
 * Compares a text with fixed codes, case aside. The flavours differ only in what is cut from the
 * ends of the text first: nothing, any whitespace, or the space character alone. The cutting works
 * on views, so the text is not copied, and the codes themselves are never trimmed.
 */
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

// Shortens the view one space at a time; a text of spaces ends empty. A tab stops the cut: " \tFC
// " gives "\tFC", which is not "FC".
QStringView sinEspaciosAlrededor(QStringView t) {
  while (!t.isEmpty() && t.front() == u' ') t = t.sliced(1);
  while (!t.isEmpty() && t.back() == u' ') t.chop(1);
  return t;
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

namespace sinEspacios {

bool es(const QString& texto, const char* codigo) { return igual(sinEspaciosAlrededor(texto), codigo); }

bool es(const QString& texto, std::initializer_list<const char*> codigos) {
  return alguno(sinEspaciosAlrededor(texto), codigos);
}

}  // namespace sinEspacios

}  // namespace common
