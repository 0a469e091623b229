// DB_Dll: the confidentiality synonyms. Operators who are not administrators read a few tables
// through SS_ objects of the database; "@Admin_" before a name keeps the real table.
#include "data/DB_Dll.h"

#include "data/BuscaSinCaso.h"
#include "platform/db/TSqlTokenizer.h"

#include <vector>

namespace data {

namespace {

struct Sinonimo {
  const char* tabla;
  const char* sinonimo;
};

// In the order of rewriting.
constexpr Sinonimo kSinonimos[] = {
    {"MA_CUENTAS", "SS_MA_CUENTAS"},
    {"V_TA_DEPOSITO", "SS_V_TA_DEPOSITO"},
    {"MV_ASIENTOS", "SS_MV_ASIENTOS"},
    {"V_TA_FAMILIAS", "SS_V_TA_FAMILIAS"},
    {"V_TA_CAJAS", "SS_V_TA_CAJAS"},
    {"AC_CUENTASDIARIO", "SS_AC_CUENTASDIARIO"},
    {"AC_CUENTASDIARIO_CCOSTO", "SS_AC_CUENTAS_DIARIO_CCOSTO"},  // the database spells it so
};

struct Contexto {
  const char* antes;
  const char* despues;
};

constexpr Contexto kContextos[] = {{" ", " "}, {"(", " "}, {" ", "."}, {"(", "."}, {",", "."}};

constexpr QLatin1String kMarca("@Admin_");

using db::tsql::Token;
using db::tsql::TokType;

std::vector<Token> tokensOf(const QString& sql) {
  std::vector<Token> t;
  QString abierto;  // what is left open stays as written
  db::tsql::tokenize(sql, t, abierto);
  return t;
}

bool esTexto(const Token& t) { return t.type == TokType::String || t.type == TokType::NString; }

bool esMarca(const QString& sql, const Token& t) {
  return t.type == TokType::Var && QStringView(sql).mid(t.pos, t.len).startsWith(kMarca, Qt::CaseInsensitive);
}

// The text with the tokens of `nuevos` written in their place and the marker taken off names.
QString reescribe(const QString& sql, const std::vector<Token>& t, const std::vector<const char*>& nuevos) {
  QString out;
  out.reserve(sql.size() + 16);
  int copiado = 0;
  for (size_t k = 0; k < t.size(); ++k) {
    if (nuevos[k]) {
      out += QStringView(sql).mid(copiado, t[k].pos - copiado);
      out += QLatin1String(nuevos[k]);
      copiado = t[k].pos + t[k].len;
    } else if (esMarca(sql, t[k])) {
      out += QStringView(sql).mid(copiado, t[k].pos - copiado);
      copiado = t[k].pos + int(kMarca.size());
    }
  }
  out += QStringView(sql).mid(copiado);
  return out;
}

// texto.compare(nombre, Qt::CaseInsensitive) == 0 for an ASCII name of texto's length: ASCII
// characters fold only their letters, so they are compared here; a text with any other
// character is left to Qt's folding.
inline bool igualSinCaso(QStringView texto, QLatin1String nombre) {
  const char16_t* t = texto.utf16();
  for (qsizetype i = 0; i < nombre.size(); ++i) {
    char16_t a = t[i];
    if (a >= 0x80) return texto.compare(nombre, Qt::CaseInsensitive) == 0;
    char16_t b = uchar(nombre.data()[i]);
    if (a >= u'A' && a <= u'Z') a |= 0x20;
    if (b >= u'A' && b <= u'Z') b |= 0x20;
    if (a != b) return false;  // whatever follows, this place differs
  }
  return true;
}

// Whether the marker or a table of the list stands anywhere in the text, as a search of each
// without regard to case would find it. Each of them holds a "_", so only the places around
// the statement's own "_" are compared: most statements have a few, and a search of every name
// from every character is the bulk of the cost of a short query.
bool nombraTablaOMarca(const QString& sql) {
  // The marker and the names, each with the place of its first "_", measured once.
  // The letters on each side of that "_", folded, are looked at first: most of a statement's
  // "_" have other letters around them than every name's.
  struct Buscado {
    QLatin1String nombre;
    qsizetype guion;
    char16_t antes;
    char16_t despues;  // 0: the name ends there
  };
  static const std::vector<Buscado> buscados = [] {
    auto buscado = [](QLatin1String nombre) {
      const qsizetype g = nombre.indexOf(u'_');
      auto letra = [&](qsizetype i) {
        return i < 0 || i >= nombre.size() ? char16_t(0) : char16_t(QChar::toLower(uchar(nombre[i].toLatin1())));
      };
      return Buscado{nombre, g, letra(g - 1), letra(g + 1)};
    };
    std::vector<Buscado> b{buscado(kMarca)};
    for (const Sinonimo& s : kSinonimos) b.push_back(buscado(QLatin1String(s.tabla)));
    return b;
  }();
  const QStringView texto(sql);
  const qsizetype n = texto.size();
  const char16_t* c = texto.utf16();
  // ASCII letters folded; a character outside ASCII is left to the whole comparison (it may
  // fold onto an ASCII letter).
  auto plegada = [](char16_t u, bool& ajena) {
    if (u >= 0x80) ajena = true;
    return u >= u'A' && u <= u'Z' ? char16_t(u | 0x20) : u;
  };
  for (qsizetype p = texto.indexOf(u'_'); p >= 0; p = texto.indexOf(u'_', p + 1)) {
    bool ajena = false;
    const char16_t antes = p > 0 ? plegada(c[p - 1], ajena) : 0;
    const char16_t despues = p + 1 < n ? plegada(c[p + 1], ajena) : 0;
    for (const Buscado& b : buscados) {
      if (!ajena && (b.antes != antes || (b.despues && b.despues != despues))) continue;
      const qsizetype desde = p - b.guion;
      if (desde >= 0 && desde + b.nombre.size() <= n && igualSinCaso(texto.mid(desde, b.nombre.size()), b.nombre))
        return true;
    }
  }
  return false;
}

}  // namespace

bool DB_Dll::TieneMarcaAdmin(const QString& sql) {
  if (!contieneSinCaso(sql, kMarca)) return false;
  for (const Token& t : tokensOf(sql))
    if (esMarca(sql, t)) return true;
  return false;
}

QString DB_Dll::QuitaMarcaAdmin(const QString& sql) {
  if (!contieneSinCaso(sql, kMarca)) return sql;
  const std::vector<Token> t = tokensOf(sql);
  return reescribe(sql, t, std::vector<const char*>(t.size(), nullptr));
}

namespace {

// The text with each quoted text written as '', from its tokens.
QString sinTextosDe(const QString& sql, const std::vector<Token>& tokens) {
  QString out;
  int copiado = 0;
  for (const Token& t : tokens) {
    if (!esTexto(t)) continue;
    out += QStringView(sql).mid(copiado, t.pos - copiado);
    out += QLatin1String("''");
    copiado = t.pos + t.len;
  }
  out += QStringView(sql).mid(copiado);
  return out;
}

}  // namespace

QString DB_Dll::SinTextos(const QString& sql) { return sinTextosDe(sql, tokensOf(sql)); }

// The names of the list stand in the statement as words with one of the contexts around them;
// each context is looked for from left to right, a character taken by one match not starting
// the next (as the old text replacement did). Quoted texts, bracketed names and comments are
// never touched.
QString DB_Dll::SS_TSinonimos(const QString& sql) const {
  // Most statements name none of the tables and carry no marker: they stand as written, without
  // being read token by token (every query of the program passes here).
  if (!nombraTablaOMarca(sql)) return sql;
  if (gEsAdmin) return QuitaMarcaAdmin(sql);
  // Read token by token once, for both questions.
  const std::vector<Token> t = tokensOf(sql);
  if (!confidencialidad_ && sinTextosDe(sql, t).contains(QLatin1String("MV_ASIENTOS"), Qt::CaseInsensitive))
    return QuitaMarcaAdmin(sql);
  const bool programaDeStock = programa_.compare(programaFichaStock(), Qt::CaseInsensitive) == 0 ||
                               programa_.compare(programaInformeStock(), Qt::CaseInsensitive) == 0;
  std::vector<const char*> nuevos(t.size(), nullptr);
  const int n = int(sql.size());
  auto pasada = [&](const Sinonimo& s, QChar antes, QChar despues) {
    int libreDesde = 0;
    for (size_t k = 0; k < t.size(); ++k) {
      const Token& w = t[k];
      if (w.type != TokType::Word || nuevos[k] || w.pos < 1 || w.pos + w.len >= n) continue;
      if (w.pos - 1 < libreDesde || sql[w.pos - 1] != antes || sql[w.pos + w.len] != despues) continue;
      if (QStringView(sql).mid(w.pos, w.len).compare(QLatin1String(s.tabla), Qt::CaseInsensitive) != 0) continue;
      nuevos[k] = s.sinonimo;
      libreDesde = w.pos + w.len + 1;
    }
  };
  for (const Sinonimo& s : kSinonimos) {
    if (programaDeStock && QLatin1String(s.tabla) == QLatin1String("V_TA_DEPOSITO")) continue;
    for (const Contexto& c : kContextos) pasada(s, QLatin1Char(c.antes[0]), QLatin1Char(c.despues[0]));
    // A field of a report selection formula.
    if (QLatin1String(s.tabla) == QLatin1String("MA_CUENTAS")) pasada(s, u'{', u'.');
  }
  return reescribe(sql, t, nuevos);
}

}  // namespace data
