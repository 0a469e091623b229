#include "platform/spell/Diccionario.h"

#include <hunspell.hxx>

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStringConverter>

#include <map>

namespace spell {

namespace {

// Hunspell names its encodings "ISO8859-1"; the converters know "ISO-8859-1".
QString nombreConversor(QString e) {
  e = e.trimmed().toUpper();
  if (e.startsWith(QLatin1String("ISO8859"))) e.insert(3, QLatin1Char('-'));
  return e;
}

bool esLetra(QChar c) { return c.isLetter() || c.isMark(); }

}  // namespace

struct Diccionario::Impl {
  std::unique_ptr<Hunspell> h;
  QStringConverter::Encoding fija = QStringConverter::Utf8;
  QString nombre;  // a converter by name when none of the fixed ones fits

  std::string codifica(const QString& s) const {
    QStringEncoder e = nombre.isEmpty() ? QStringEncoder(fija) : QStringEncoder(nombre.toLatin1().constData());
    if (!e.isValid()) e = QStringEncoder(QStringConverter::Latin1);
    const QByteArray b = e(s);
    return std::string(b.constData(), size_t(b.size()));
  }
  QString decodifica(const std::string& s) const {
    QStringDecoder d = nombre.isEmpty() ? QStringDecoder(fija) : QStringDecoder(nombre.toLatin1().constData());
    if (!d.isValid()) d = QStringDecoder(QStringConverter::Latin1);
    return d(QByteArray(s.data(), qsizetype(s.size())));
  }
};

Diccionario::Diccionario(const QString& aff, const QString& dic) : d_(std::make_unique<Impl>()), aff_(aff) {
  // Hunspell reads missing files as an empty dictionary that accepts nothing: refuse them here.
  if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable()) return;
  d_->h = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
  const QString enc = nombreConversor(QString::fromStdString(d_->h->get_dict_encoding()));
  if (enc == QLatin1String("UTF-8") || enc.isEmpty())
    d_->fija = QStringConverter::Utf8;
  else if (enc == QLatin1String("ISO-8859-1"))
    d_->fija = QStringConverter::Latin1;
  else
    d_->nombre = enc;
}

Diccionario::~Diccionario() = default;

bool Diccionario::abierto() const { return d_->h != nullptr; }

bool Diccionario::correcta(const QString& palabra) const {
  if (!d_->h) return true;
  return d_->h->spell(d_->codifica(palabra));
}

QStringList Diccionario::sugerencias(const QString& palabra) const {
  QStringList r;
  if (!d_->h) return r;
  for (const std::string& s : d_->h->suggest(d_->codifica(palabra))) r << d_->decodifica(s);
  return r;
}

QStringList carpetasPredeterminadas() {
  QStringList r;
  for (const QString& c : qEnvironmentVariable("DICPATH").split(QLatin1Char(':'), Qt::SkipEmptyParts)) r << c;
  r << QStringLiteral("/usr/share/hunspell") << QStringLiteral("/usr/share/myspell");
  return r;
}

QStringList idiomasPredeterminados() {
  return {QStringLiteral("es_AR"), QStringLiteral("es_ES"), QStringLiteral("es")};
}

std::shared_ptr<Diccionario> Diccionario::busca(const QStringList& carpetas, const QStringList& idiomas) {
  auto par = [](const QDir& dir, const QString& idioma) {
    const QString aff = dir.filePath(idioma + QStringLiteral(".aff"));
    const QString dic = dir.filePath(idioma + QStringLiteral(".dic"));
    return QFileInfo::exists(aff) && QFileInfo::exists(dic) ? aff : QString();
  };
  QString aff;
  for (const QString& idioma : idiomas) {
    for (const QString& c : carpetas)
      if (aff.isEmpty()) aff = par(QDir(c), idioma);
  }
  for (const QString& c : carpetas) {
    if (!aff.isEmpty()) break;
    const QDir dir(c);
    for (const QString& f : dir.entryList({QStringLiteral("es_*.aff")}, QDir::Files, QDir::Name))
      if (aff.isEmpty()) aff = par(dir, QFileInfo(f).completeBaseName());
  }
  if (aff.isEmpty()) return nullptr;
  aff = QFileInfo(aff).absoluteFilePath();

  static QMutex cerrojo;
  static std::map<QString, std::shared_ptr<Diccionario>> leidos;
  QMutexLocker l(&cerrojo);
  auto& d = leidos[aff];
  if (!d) {
    const QString dic = aff.left(aff.size() - 4) + QStringLiteral(".dic");
    auto nuevo = std::make_shared<Diccionario>(aff, dic);
    if (!nuevo->abierto()) {
      leidos.erase(aff);
      return nullptr;
    }
    d = nuevo;
  }
  return d;
}

std::vector<Palabra> palabras(const QString& texto) {
  std::vector<Palabra> r;
  const int n = int(texto.size());
  int i = 0;
  while (i < n) {
    if (!esLetra(texto[i])) {
      ++i;
      continue;
    }
    const int inicio = i;
    while (i < n && (esLetra(texto[i]) ||
                     ((texto[i] == QLatin1Char('\'') || texto[i] == QChar(0x2019)) && i + 1 < n && esLetra(texto[i + 1]))))
      ++i;
    const bool junto = (inicio > 0 && texto[inicio - 1].isDigit()) || (i < n && texto[i].isDigit());
    const QString w = texto.mid(inicio, i - inicio);
    const bool capitales = w.size() > 1 && w == w.toUpper() && w != w.toLower();
    if (!junto && !capitales) r.push_back({inicio, i - inicio});
    while (i < n && texto[i].isLetterOrNumber()) ++i;  // the rest of a code
  }
  return r;
}

}  // namespace spell
