#include "platform/db/ResultSet.h"

#include "platform/db/ServerTypes.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace db {

namespace {

// Four UTF-16 units at a time: a name is mostly ASCII letters, digits and "_".
constexpr uint64_t kFueraDeAscii = 0xFF80FF80FF80FF80ULL;
constexpr uint64_t kBitMinuscula = 0x0020002000200020ULL;

inline uint64_t cuatro(const char16_t* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// A name's hash without regard to the case of ASCII letters; nullopt for a name outside ASCII.
// Every unit is hashed with its 0x20 bit set: letters of both cases hash alike (other characters
// may meet another's hash, which the comparison tells apart).
std::optional<uint32_t> hashNombre(QStringView s) {
  const char16_t* u = s.utf16();
  const qsizetype n = s.size();
  uint64_t h = 1469598103934665603ULL;
  qsizetype i = 0;
  for (; i + 4 <= n; i += 4) {
    const uint64_t w = cuatro(u + i);
    if (w & kFueraDeAscii) return std::nullopt;
    h = (h ^ (w | kBitMinuscula)) * 1099511628211ULL;
  }
  for (; i < n; ++i) {
    const char16_t c = u[i];
    if (c >= 0x80) return std::nullopt;
    h = (h ^ (c | 0x20u)) * 1099511628211ULL;
  }
  return uint32_t(h ^ (h >> 32));
}

// Two names alike without regard to case: ASCII letters folded here, anything else (a letter
// outside ASCII may fold onto an ASCII one) by Qt's comparison of the whole names.
bool mismoNombre(const QString& a, const QString& b) {
  const qsizetype n = a.size();
  if (n != b.size()) return false;
  const char16_t* x = reinterpret_cast<const char16_t*>(a.constData());
  const char16_t* y = reinterpret_cast<const char16_t*>(b.constData());
  qsizetype i = 0;
  // Equal words pass whole; a word that differs is looked at unit by unit below.
  while (i + 4 <= n && cuatro(x + i) == cuatro(y + i)) i += 4;
  for (; i < n; ++i) {
    char16_t p = x[i], q = y[i];
    if (p == q) continue;
    if (p >= 0x80 || q >= 0x80) return a.compare(b, Qt::CaseInsensitive) == 0;
    if (p >= 'A' && p <= 'Z') p = char16_t(p + ('a' - 'A'));
    if (q >= 'A' && q <= 'Z') q = char16_t(q + ('a' - 'A'));
    if (p != q) return false;
  }
  return true;
}

// The names of the wide column lists read lately (a prepared statement hands every result the
// same shared list): an open table of each name's first column by its hash. An entry holds its
// list, so a list found by its data is that list (a changed list is a copy with data of its
// own).
struct IndiceNombres {
  QVector<Column> columnas;
  std::vector<int> celdas;  // column + 1, 0 empty; a power of two long
  bool ascii = false;
  // The column each name found lately was found at, by where the name's characters lie (a
  // literal's name asked row after row): a hint only, taken when that column has the name.
  struct Visto {
    const QChar* letras = nullptr;
    int columna = -1;
  };
  std::array<Visto, 64> vistos{};
};

IndiceNombres& indiceDe(const QVector<Column>& columnas) {
  constexpr int kListas = 16;
  thread_local IndiceNombres listas[kListas];
  thread_local int siguiente = 0;
  thread_local int ultima = 0;  // a row's fields are read one after another: its list first
  auto esa = [&columnas](const IndiceNombres& l) {
    return l.columnas.constData() == columnas.constData() && l.columnas.size() == columnas.size();
  };
  if (esa(listas[ultima])) return listas[ultima];
  for (int i = 0; i < kListas; ++i)
    if (esa(listas[i])) {
      ultima = i;
      return listas[i];
    }
  ultima = siguiente;
  IndiceNombres& l = listas[siguiente];
  siguiente = (siguiente + 1) % kListas;
  l.columnas = columnas;
  l.vistos.fill({});
  size_t largo = 32;
  while (largo < size_t(columnas.size()) * 2) largo *= 2;
  l.celdas.assign(largo, 0);
  l.ascii = true;
  for (int i = 0; i < columnas.size() && l.ascii; ++i) {
    const std::optional<uint32_t> h = hashNombre(columnas[i].name);
    if (!h) {
      l.ascii = false;
      break;
    }
    for (size_t k = *h & (largo - 1);; k = (k + 1) & (largo - 1)) {
      int& celda = l.celdas[k];
      if (celda == 0) {
        celda = i + 1;
        break;
      }
      if (mismoNombre(columnas[celda - 1].name, columnas[i].name)) break;
    }
  }
  return l;
}

}  // namespace

int ResultSet::columnIndex(const QString& name) const {
  // A wide row read field by field by name compared every name with each one asked.
  constexpr qsizetype kPorTabla = 12;
  if (columns.size() > kPorTabla) {
    IndiceNombres& l = indiceDe(columns);
    // The first column of a name is where a name alike was found: the hint holds whenever the
    // column it names has this name.
    const std::uintptr_t donde = reinterpret_cast<std::uintptr_t>(name.constData());
    IndiceNombres::Visto& visto = l.vistos[((donde * 0x9E3779B97F4A7C15ULL) >> 58) & 63];
    if (l.ascii && visto.letras == name.constData() && visto.columna >= 0 &&
        mismoNombre(columns[visto.columna].name, name))
      return visto.columna;
    const std::optional<uint32_t> h = l.ascii ? hashNombre(name) : std::nullopt;
    // A name outside ASCII may still match without regard to case: compared below.
    if (h) {
      const size_t mascara = l.celdas.size() - 1;
      for (size_t k = *h & mascara;; k = (k + 1) & mascara) {
        const int celda = l.celdas[k];
        if (celda == 0) return -1;
        if (mismoNombre(columns[celda - 1].name, name)) {
          visto = {name.constData(), celda - 1};
          return celda - 1;
        }
      }
    }
  }
  // Names of another length never match (letter case aside, the names are the same text);
  // the length is looked at first so that a wide row's lookup is not a compare per column.
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].name.size() == name.size() && mismoNombre(columns[i].name, name)) return i;
  return -1;
}

TypeInfo typeFromDeclared(const QString& declaredType) {
  using tsql::kLongText;
  const tsql::DeclaredType d = tsql::parseDeclaredType(declaredType);
  const QString& b = d.base;
  if (b.isEmpty()) return {adVariant, 0};
  if (const tsql::ServerType* t = d.type) {
    // A float of up to 24 bits of mantissa is the server's single precision.
    if (t->id == tsql::TypeId::Float && d.length >= 1 && d.length <= 24) return {adSingle, 4};
    if (!t->sized) return {t->fieldType, t->size};
    // Texts and binaries: the length is the declared one; a missing length is 1, as the server
    // declares it.
    if (d.length == tsql::DeclaredType::kMax) return {t->longFieldType, t->longSize};
    return {t->fieldType, d.length >= 0 ? d.length : t->size};
  }

  // Anything else by the embedded engine's affinity rules.
  if (b.contains(QLatin1String("int"))) return {adInteger, 4};
  if (b.contains(QLatin1String("char")) || b.contains(QLatin1String("clob")) ||
      b.contains(QLatin1String("text"))) {
    if (d.length >= 0) return {adVarChar, d.length};
    return {adLongVarChar, kLongText};
  }
  if (b.contains(QLatin1String("blob"))) return {adLongVarBinary, kLongText};
  if (b.contains(QLatin1String("real")) || b.contains(QLatin1String("floa")) ||
      b.contains(QLatin1String("doub")))
    return {adDouble, 8};
  return {adNumeric, 19};
}

}  // namespace db
