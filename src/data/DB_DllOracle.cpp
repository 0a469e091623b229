// DB_Dll: the Oracle dialect. The system's texts are written for SQL Server; an Oracle
// connection gets each query through ORACLE_Dicc and each batch through EjecutaScriptOracle.
//
// The rules are textual, as the family's other programs apply them, with two guards: quoted
// texts, quoted names ("x", [x] written as "x") and comments are never altered (they are set aside before the rules run and put back
// after; a marker character the text itself holds is set aside the same way), and
// "TOP" and the statement keywords match whole words only, so a column "LAPTOP" or
// "FECHA_UPDATE" is a column.
#include "data/DB_Dll.h"

#include "platform/db/Connection.h"
#include "platform/db/TSqlTokenizer.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace data {

namespace {

namespace tsql = db::tsql;

// A quoted text, a comment or a marker character of the text itself set aside: the text keeps
// U+E000 n U+E001 in its place.
constexpr QChar kMarcaInicio(0xE000);
constexpr QChar kMarcaFin(0xE001);

struct Enmascarado {
  QString texto;             // the statement with every part set aside replaced by its mark
  QStringList literales;     // the parts set aside, as written (quotes included), by mark number
};

[[noreturn]] void argumentoInvalido(const QString& detalle) {
  throw rt::RuntimeError(rt::kErrInvalidProcedureCall, QStringLiteral("Argumento o llamada a procedimiento no válida: ") + detalle,
                         QStringLiteral("ORACLE_Dicc"));
}

// One mark found in a text: where it starts, where it ends (past U+E001) and its number.
struct Marca {
  qsizetype inicio = -1;
  qsizetype fin = -1;
  int numero = 0;
};

// The next mark at or after `desde`; false when none. A hand scan: this runs for every quoted
// text of every query of an Oracle installation.
bool proximaMarca(QStringView t, qsizetype desde, Marca& m) {
  for (qsizetype i = t.indexOf(kMarcaInicio, desde); i >= 0; i = t.indexOf(kMarcaInicio, i + 1)) {
    qsizetype k = i + 1;
    // Marks are only ever ours (the text's own marker characters are set aside), so a number
    // too long for an int saturates and reads as past the parts.
    int n = 0;
    while (k < t.size() && t[k] >= QLatin1Char('0') && t[k] <= QLatin1Char('9')) {
      const int d = t[k++].unicode() - '0';
      n = n > (std::numeric_limits<int>::max() - d) / 10 ? std::numeric_limits<int>::max() : n * 10 + d;
    }
    if (k == i + 1 || k >= t.size() || t[k] != kMarcaFin) continue;
    m = {i, k + 1, n};
    return true;
  }
  return false;
}

void marca(Enmascarado& r, QString parte) {
  r.texto += kMarcaInicio;
  r.texto += QString::number(r.literales.size());
  r.texto += kMarcaFin;
  r.literales << std::move(parte);
}

bool esMarcador(QChar c) { return c == kMarcaInicio || c == kMarcaFin; }

// Text outside the tokens that are set aside, copied with its own marker characters set aside.
void copiaTexto(Enmascarado& r, QStringView trozo) {
  qsizetype desde = 0;
  for (qsizetype i = 0; i < trozo.size(); ++i) {
    if (!esMarcador(trozo[i])) continue;
    r.texto += trozo.mid(desde, i - desde);
    marca(r, trozo.mid(i, 1).toString());
    desde = i + 1;
  }
  r.texto += trozo.mid(desde);
}

// The stretch between two tokens holds only blanks and comments (the tokenizer skips nothing
// else): each comment is set aside whole, the blanks around it stay.
void copiaHueco(Enmascarado& r, QStringView hueco) {
  qsizetype i = 0;
  while (i < hueco.size()) {
    qsizetype inicio = i;
    while (inicio < hueco.size() && (hueco[inicio].isSpace() || esMarcador(hueco[inicio])) &&
           !(hueco[inicio] == QLatin1Char('-') || hueco[inicio] == QLatin1Char('/')))
      ++inicio;
    copiaTexto(r, hueco.mid(i, inicio - i));
    if (inicio >= hueco.size()) return;
    qsizetype fin = inicio + 2;
    if (hueco.mid(inicio, 2) == u"--") {
      while (fin < hueco.size() && hueco[fin] != QLatin1Char('\r') && hueco[fin] != QLatin1Char('\n')) ++fin;
    } else if (hueco.mid(inicio, 2) == u"/*") {
      int nivel = 1;
      while (fin < hueco.size() && nivel > 0) {
        if (hueco.mid(fin, 2) == u"/*") {
          ++nivel;
          fin += 2;
        } else if (hueco.mid(fin, 2) == u"*/") {
          --nivel;
          fin += 2;
        } else {
          ++fin;
        }
      }
    } else {
      fin = inicio + 1;  // not a comment after all: left as text
      copiaTexto(r, hueco.mid(inicio, 1));
      i = fin;
      continue;
    }
    fin = std::min(fin, hueco.size());
    marca(r, hueco.mid(inicio, fin - inicio).toString());
    i = fin;
  }
}

// A bracketed name as Oracle writes it: "name" ("]]" is a "]", a quote inside doubled).
QString nombreEntreComillas(QStringView corchetes) {
  QString n = corchetes.mid(1, corchetes.size() - 2).toString();
  n.replace(QStringLiteral("]]"), QStringLiteral("]")).replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + n + QLatin1Char('"');
}

Enmascarado enmascara(const QString& sql) {
  std::vector<tsql::Token> tokens;
  QString error;
  if (!tsql::tokenize(sql, tokens, error)) argumentoInvalido(error);
  Enmascarado r;
  r.texto.reserve(sql.size());
  const QStringView fuente(sql);
  qsizetype desde = 0;
  qsizetype finNombre = -1;
  for (const tsql::Token& t : tokens) {
    copiaHueco(r, fuente.mid(desde, t.pos - desde));
    const bool nombre = t.type == tsql::TokType::DQuote || t.type == tsql::TokType::Bracket;
    // Two names side by side ([a][b], a column and its alias) stay two once both are quoted.
    if (nombre && t.pos == finNombre) r.texto += QLatin1Char(' ');
    if (t.type == tsql::TokType::String || t.type == tsql::TokType::NString || t.type == tsql::TokType::DQuote)
      marca(r, sql.mid(t.pos, t.len));
    else if (t.type == tsql::TokType::Bracket) marca(r, nombreEntreComillas(fuente.mid(t.pos, t.len)));
    else copiaTexto(r, fuente.mid(t.pos, t.len));
    finNombre = nombre ? t.pos + t.len : -1;
    desde = t.pos + t.len;
  }
  copiaHueco(r, fuente.mid(desde));
  return r;
}

QString desenmascara(const Enmascarado& e) {
  const QStringView t(e.texto);
  QString out;
  out.reserve(e.texto.size() + 64);
  qsizetype desde = 0;
  for (Marca m; proximaMarca(t, desde, m); desde = m.fin) {
    out += t.mid(desde, m.inicio - desde);
    if (m.numero >= e.literales.size()) argumentoInvalido(QStringLiteral("marca sin texto apartado"));
    const QString& parte = e.literales.at(m.numero);
    out += parte;
    // A line comment that a rule left with text after it on its line ends its line here, so
    // that what follows is not taken into the comment.
    if (parte.startsWith(QLatin1String("--"))) {
      qsizetype k = m.fin;
      while (k < t.size() && (t[k] == QLatin1Char(' ') || t[k] == QLatin1Char('\t'))) ++k;
      if (k < t.size() && t[k] != QLatin1Char('\r') && t[k] != QLatin1Char('\n')) out += QLatin1Char('\n');
    }
  }
  out += t.mid(desde);
  return out;
}

// The content of a plain quoted text ('...' with '' for an apostrophe); empty for N'...'.
QString contenido(const QString& literal, bool* plano = nullptr) {
  const bool esPlano = literal.startsWith(QLatin1Char('\''));
  if (plano) *plano = esPlano;
  if (!esPlano) return QString();
  return literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// Case-blind search as QString's, done by hand: the library's own case-blind search is the main
// cost of a long query. ASCII folds by arithmetic, the rest by the Unicode table.
inline char32_t pliega(QChar c) {
  const char16_t u = c.unicode();
  if (u < 128) return (u >= u'A' && u <= u'Z') ? char32_t(u + 32) : char32_t(u);
  return QChar::toCaseFolded(char32_t(u));
}

// The few code units outside ASCII whose folding is an ASCII letter (the long s, the Kelvin sign).
const std::vector<std::pair<char16_t, char16_t>>& plieganAAscii() {
  static const std::vector<std::pair<char16_t, char16_t>> lista = [] {
    std::vector<std::pair<char16_t, char16_t>> r;
    for (char32_t u = 128; u < 0x10000; ++u)
      if (const char32_t f = QChar::toCaseFolded(u); f < 128) r.emplace_back(char16_t(u), char16_t(f));
    return r;
  }();
  return lista;
}

qsizetype buscaSinCaso(QStringView t, QStringView w, qsizetype desde = 0) {
  const qsizetype m = w.size();
  desde = std::max<qsizetype>(desde, 0);
  if (m == 0) return desde <= t.size() ? desde : -1;
  // The candidates are found with the library's fast search of one code unit: each form of the
  // first character, then the rest is compared folded.
  const char32_t primero = pliega(w[0]);
  char16_t formas[4];
  int n = 0;
  formas[n++] = char16_t(primero);
  if (const char16_t alto = QChar(char16_t(primero)).toUpper().unicode(); alto != formas[0]) formas[n++] = alto;
  if (primero < 128)
    for (const auto& [u, f] : plieganAAscii())
      if (f == primero && n < 4) formas[n++] = u;
  qsizetype proxima[4];
  for (int k = 0; k < n; ++k) proxima[k] = t.indexOf(QChar(formas[k]), desde);
  for (;;) {
    int mejor = -1;
    for (int k = 0; k < n; ++k)
      if (proxima[k] >= 0 && (mejor < 0 || proxima[k] < proxima[mejor])) mejor = k;
    if (mejor < 0) return -1;
    const qsizetype i = proxima[mejor];
    if (i + m > t.size()) return -1;
    qsizetype k = 1;
    while (k < m && pliega(t[i + k]) == pliega(w[k])) ++k;
    if (k == m) return i;
    proxima[mejor] = t.indexOf(QChar(formas[mejor]), i + 1);
  }
}

void reemplazaSinCaso(QString& t, QStringView de, QStringView por) {
  qsizetype i = buscaSinCaso(t, de);
  if (i < 0) return;
  QString out;
  out.reserve(t.size() + 16);
  qsizetype desde = 0;
  for (; i >= 0; i = buscaSinCaso(t, de, desde)) {
    out += QStringView(t).mid(desde, i - desde);
    out += por;
    desde = i + de.size();
  }
  out += QStringView(t).mid(desde);
  t = std::move(out);
}

// Whether the text holds two words or more, words being split at ASCII white space (tab to CR
// and the blank), as the count of words splits them.
bool dosPalabrasOMas(QStringView t) {
  int palabras = 0;
  bool enPalabra = false;
  for (QChar c : t) {
    const char16_t u = c.unicode();
    const bool blanco = u == u' ' || (u >= 9 && u <= 13);
    if (!blanco && !enPalabra && ++palabras == 2) return true;
    enPalabra = !blanco;
  }
  return false;
}

// A whole word: no letter, digit or underscore on either side.
bool esLetra(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#') || c == QLatin1Char('@'); }

// First whole-word occurrence of `palabra` (case ignored) at or after `desde`; -1 when none.
// `finAbierto`: the word may be followed by more letters ("IF EXIST" finds "IF EXISTS").
qsizetype buscaPalabra(const QString& texto, const QString& palabra, qsizetype desde = 0, bool finAbierto = false) {
  for (qsizetype i = buscaSinCaso(texto, palabra, desde); i >= 0; i = buscaSinCaso(texto, palabra, i + 1)) {
    const bool antes = i == 0 || !esLetra(texto[i - 1]) || esLetra(palabra[0]) == false;
    const qsizetype fin = i + palabra.size();
    const bool ultimaLetra = esLetra(palabra.back());
    const bool despues = finAbierto || !ultimaLetra || fin >= texto.size() || !esLetra(texto[fin]);
    if (antes && despues) return i;
  }
  return -1;
}

void reemplazaPalabra(QString& texto, const QString& palabra, const QString& por) {
  for (qsizetype i = buscaPalabra(texto, palabra); i >= 0; i = buscaPalabra(texto, palabra, i + por.size())) {
    texto.replace(i, palabra.size(), por);
  }
}

// Rule 1: TOP n becomes a ROWNUM condition before the GROUP BY or ORDER BY.
void limiteDeFilas(QString& t) {
  const qsizetype top = buscaPalabra(t, QStringLiteral("top"));
  if (top < 0) return;
  if (top + 3 >= t.size()) argumentoInvalido(QStringLiteral("TOP sin límite"));
  if (!t[top + 3].isSpace()) return;
  const QString cabeza = t.left(top);
  const QString resto = t.mid(top + 3).trimmed();
  const qsizetype blanco = resto.indexOf(QLatin1Char(' '));
  if (resto.isEmpty() || blanco <= 0) argumentoInvalido(QStringLiteral("TOP sin límite"));
  const QString limite = resto.left(blanco);
  // A limit that is no number is the server's to refuse: rewritten, its quotes would come apart.
  if (!std::all_of(limite.cbegin(), limite.cend(), [](QChar c) { return c.isDigit(); })) return;
  QString cuerpo = resto.mid(blanco + 1);
  QString grupo, orden;
  // The clauses after TOP only: one before it would be copied twice (its texts with it).
  const qsizetype g = buscaSinCaso(t, u" GROUP BY ", top);
  if (g >= 0) {
    grupo = t.mid(g);
  } else {
    const qsizetype o = buscaSinCaso(t, u"ORDER BY ", top);
    if (o >= 0) orden = t.mid(o);
  }
  const QString clausula = (buscaSinCaso(t, u" WHERE ") >= 0 ? QStringLiteral(" AND ROWNUM <= ")
                                                                                      : QStringLiteral(" WHERE ROWNUM <= ")) +
                           limite;
  if (!grupo.trimmed().isEmpty()) reemplazaSinCaso(cuerpo, grupo.trimmed(), u" ");
  if (!orden.trimmed().isEmpty()) reemplazaSinCaso(cuerpo, orden.trimmed(), u" ");
  t = cabeza + QLatin1Char(' ') + cuerpo + QLatin1Char(' ') + clausula + QLatin1Char(' ') + grupo + QLatin1Char(' ') + orden;
}

// Whether `t` ends, blanks aside, with "TO_DATE(" (any case).
bool terminaEnToDate(QStringView t) {
  qsizetype fin = t.size();
  while (fin > 0 && t[fin - 1].isSpace()) --fin;
  return fin >= 8 && t.mid(fin - 8, 8).compare(QLatin1String("TO_DATE("), Qt::CaseInsensitive) == 0;
}

// A time alone: h:mm or h:mm:ss, then AM/PM (with or without points), blanks around.
bool esSoloHora(QStringView v) {
  qsizetype i = 0;
  const qsizetype n = v.size();
  const auto blancos = [&] {
    while (i < n && v[i].isSpace()) ++i;
  };
  const auto digitos = [&](int minimo, int maximo) {
    int k = 0;
    while (i < n && k < maximo && v[i] >= QLatin1Char('0') && v[i] <= QLatin1Char('9')) ++i, ++k;
    return k >= minimo;
  };
  blancos();
  if (!digitos(1, 2) || i >= n || v[i] != QLatin1Char(':') || (++i, !digitos(2, 2))) return false;
  if (i < n && v[i] == QLatin1Char(':') && (++i, !digitos(2, 2))) return false;
  blancos();
  if (i < n && QStringLiteral("AaPp").contains(v[i])) {
    ++i;
    if (i < n && v[i] == QLatin1Char('.')) ++i;
    if (i >= n || (v[i] != QLatin1Char('M') && v[i] != QLatin1Char('m'))) return false;
    ++i;
    if (i < n && v[i] == QLatin1Char('.')) ++i;
    blancos();
  }
  return i == n;
}

// "dd/MM/yyyy", and " HH:mm:ss" with the time, without the locale machinery.
void agregaFecha(QString& out, const QDateTime& f, bool conHora) {
  const auto dos = [&out](int n) {
    out += QChar(u'0' + n / 10 % 10);
    out += QChar(u'0' + n % 10);
  };
  const QDate d = f.date();
  dos(d.day());
  out += QLatin1Char('/');
  dos(d.month());
  out += QLatin1Char('/');
  dos(d.year() / 100);
  dos(d.year() % 100);
  if (!conHora) return;
  const QTime h = f.time();
  out += QLatin1Char(' ');
  dos(h.hour());
  out += QLatin1Char(':');
  dos(h.minute());
  out += QLatin1Char(':');
  dos(h.second());
}

// Rule 4: a quoted date becomes TO_DATE, its time kept; a time alone stays a text.
void fechas(Enmascarado& e) {
  const QString entrada = e.texto;
  const QStringView t(entrada);
  QString& out = e.texto;
  out.clear();
  out.reserve(entrada.size() + 64);
  // A query repeats its dates (a range, one date per branch): each distinct text is read once.
  std::vector<std::pair<QString, QString>> vistas;
  qsizetype desde = 0;
  for (Marca m; proximaMarca(t, desde, m); desde = m.fin) {
    out += t.mid(desde, m.inicio - desde);
    const QStringView marcaTexto = t.mid(m.inicio, m.fin - m.inicio);
    const QString& literal = m.numero < e.literales.size() ? e.literales.at(m.numero) : QString();
    // A date holds a digit and something else; codes and words never reach the date test.
    bool digito = false, otro = false;
    const bool plano = literal.startsWith(QLatin1Char('\''));
    if (plano)
      for (qsizetype k = 1; k + 1 < literal.size(); ++k) (literal[k].isDigit() ? digito : otro) = true;
    if (!plano || !digito || !otro || terminaEnToDate(out)) {
      out += marcaTexto;
      continue;
    }
    // Every date text the run-time reads begins with a digit.
    qsizetype primero = 1;
    while (primero + 1 < literal.size() && literal[primero].isSpace()) ++primero;
    if (primero + 1 >= literal.size() || literal[primero] < QLatin1Char('0') || literal[primero] > QLatin1Char('9')) {
      out += marcaTexto;
      continue;
    }
    const auto vista = std::find_if(vistas.begin(), vistas.end(), [&](const auto& v) { return v.first == literal; });
    if (vista != vistas.end()) {
      out += vista->second.isEmpty() ? marcaTexto : QStringView(vista->second);
      continue;
    }
    const QString valor = contenido(literal);
    QDateTime f;
    bool esFecha = !esSoloHora(valor);
    if (esFecha) {
      try {
        f = rt::CDate(rt::Value(valor));
      } catch (const rt::RuntimeError&) {
        esFecha = false;
      }
    }
    if (!esFecha) {
      vistas.emplace_back(literal, QString());
      out += marcaTexto;
      continue;
    }
    const bool conHora = f.time() != QTime(0, 0) || valor.contains(QLatin1Char(':'));
    QString conversion = QStringLiteral("TO_DATE('");
    agregaFecha(conversion, f, conHora);
    conversion += conHora ? QLatin1String("','DD/MM/YYYY HH24:MI:SS')") : QLatin1String("','DD/MM/YYYY')");
    out += conversion;
    vistas.emplace_back(literal, std::move(conversion));
  }
  out += t.mid(desde);
}

// Index of the closing bracket of the one opened at `abre`; -1 when unbalanced.
qsizetype cierre(const QString& t, qsizetype abre) {
  int nivel = 0;
  for (qsizetype i = abre; i < t.size(); ++i) {
    if (t[i] == QLatin1Char('(')) ++nivel;
    else if (t[i] == QLatin1Char(')') && --nivel == 0) return i;
  }
  return -1;
}

// Rule 5: Charindex(a, b) becomes InStr(b, a): Oracle takes the searched text first.
void posicionDeTexto(QString& t) {
  for (qsizetype i = buscaPalabra(t, QStringLiteral("Charindex")); i >= 0; i = buscaPalabra(t, QStringLiteral("Charindex"), i + 1)) {
    qsizetype abre = i + 9;
    while (abre < t.size() && t[abre].isSpace()) ++abre;
    if (abre >= t.size() || t[abre] != QLatin1Char('(')) continue;
    const qsizetype cierra = cierre(t, abre);
    if (cierra < 0) continue;
    const QString args = t.mid(abre + 1, cierra - abre - 1);
    int nivel = 0;
    qsizetype coma = -1;
    for (qsizetype k = 0; k < args.size() && coma < 0; ++k) {
      if (args[k] == QLatin1Char('(')) ++nivel;
      else if (args[k] == QLatin1Char(')')) --nivel;
      else if (args[k] == QLatin1Char(',') && nivel == 0) coma = k;
    }
    if (coma < 0) {
      t.replace(i, 9, QStringLiteral("InStr"));
      continue;
    }
    // A third argument (the start) keeps its place after the two.
    QString primero = args.left(coma), resto = args.mid(coma + 1), tercero;
    nivel = 0;
    for (qsizetype k = 0; k < resto.size(); ++k) {
      if (resto[k] == QLatin1Char('(')) ++nivel;
      else if (resto[k] == QLatin1Char(')')) --nivel;
      else if (resto[k] == QLatin1Char(',') && nivel == 0) {
        tercero = resto.mid(k);
        resto = resto.left(k);
        break;
      }
    }
    const QString nuevo = QStringLiteral("InStr(") + resto.trimmed() + QStringLiteral(", ") + primero.trimmed() + tercero + QLatin1Char(')');
    t.replace(i, cierra - i + 1, nuevo);
  }
}

// Rule 7: after the first WHERE, "= ''" tests for a null (Oracle keeps no empty texts).
void textosVacios(Enmascarado& e) {
  const qsizetype w = buscaPalabra(e.texto, QStringLiteral("WHERE"));
  if (w < 0) return;
  const QString entrada = e.texto;
  const QStringView t(entrada);
  QString& out = e.texto;
  out.truncate(w);
  qsizetype desde = w;
  for (Marca m; proximaMarca(t, desde, m); desde = m.fin) {
    // "=" then at most one blank right before the mark, and no "<", ">" or "!" before the "=".
    qsizetype igual = m.inicio - 1;
    if (igual >= w && t[igual] == QLatin1Char(' ')) --igual;
    const bool comparacion = igual >= w && t[igual] == QLatin1Char('=') &&
                             (igual == 0 || (t[igual - 1] != QLatin1Char('<') && t[igual - 1] != QLatin1Char('>') &&
                                             t[igual - 1] != QLatin1Char('!')));
    const bool vacio = m.numero < e.literales.size() && e.literales.at(m.numero) == QLatin1String("''");
    if (comparacion && vacio) {
      out += t.mid(desde, igual - desde);
      out += QLatin1String(" IS NULL ");
    } else {
      out += t.mid(desde, m.fin - desde);
    }
  }
  out += t.mid(desde);
}

// Rule 8: style 103 of a TO_CHAR becomes the day-month-year picture.
void estiloFecha(QString& t) {
  for (qsizetype i = t.indexOf(QLatin1String("103")); i >= 0; i = t.indexOf(QLatin1String("103"), i + 1)) {
    const qsizetype abre = t.lastIndexOf(QLatin1Char('('), i);
    if (abre < 7) continue;
    if (t.mid(abre - 7, 8).compare(QLatin1String("TO_CHAR("), Qt::CaseInsensitive) != 0) continue;
    t.replace(i, 3, QStringLiteral("'DD/MM/YYYY'"));
  }
}

}  // namespace

QString DB_Dll::ORACLE_Dicc(const QString& Valor) const {
  if (!EsOracle(const_cast<DB_Dll*>(this)->gCnn())) return Valor;
  return ConvierteOracle(Valor);
}

QString DB_Dll::ConvierteOracle(const QString& Valor) {
  if (!dosPalabrasOMas(Valor))
    return Valor.trimmed().compare(QLatin1String("LEN"), Qt::CaseInsensitive) == 0 ? QStringLiteral("LENGTH") : Valor;

  Enmascarado e = enmascara(Valor);
  QString& t = e.texto;

  // Hints SQL Server reads and Oracle refuses; the server's clock.
  static const QRegularExpression sinBloqueo(QStringLiteral("\\s*with\\s*\\(\\s*nolock\\s*\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
  // Each pattern only runs where its word is (a scan of the whole text per pattern is the cost).
  if (buscaSinCaso(t, u"nolock") >= 0) t.remove(sinBloqueo);
  static const QRegularExpression fechaServidor(QStringLiteral("(?<![\\w@#])getdate\\s*\\(\\s*\\)"),
                                                QRegularExpression::CaseInsensitiveOption);
  if (buscaSinCaso(t, u"getdate") >= 0) t.replace(fechaServidor, QStringLiteral("SYSDATE"));

  limiteDeFilas(t);                                                                       // 1
  static const QRegularExpression largo(QStringLiteral("(?<![\\w@#])LEN {0,4}\\("), QRegularExpression::CaseInsensitiveOption);
  if (buscaSinCaso(t, u"LEN") >= 0) t.replace(largo, QStringLiteral("LENGTH("));                                          // 2
  // 3: the bracketed names were set aside written in double quotes; a stray bracket is the server's.
  fechas(e);                                                                              // 4
  posicionDeTexto(t);                                                                     // 5
  reemplazaSinCaso(t, u"CONVERT(NVARCHAR,", u"TO_CHAR(");                               // 6
  reemplazaSinCaso(t, u"CONVERT(INT,", u"TO_NUMBER(");
  textosVacios(e);                                                                        // 7
  estiloFecha(t);                                                                         // 8
  reemplazaPalabra(t, QStringLiteral("SUBSTRING("), QStringLiteral("SUBSTR("));           // 9
  reemplazaPalabra(t, QStringLiteral("ISNULL("), QStringLiteral("NVL("));                 // 10

  // A SELECT of values only reads Oracle's one-row table.
  if (t.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) && buscaPalabra(t, QStringLiteral("FROM")) < 0)
    t = t.trimmed() + QStringLiteral(" FROM DUAL");
  return desenmascara(e);
}

void DB_Dll::EjecutaScriptOracle(QString& sql, long& RecordsAffected) {
  Enmascarado e = enmascara(sql);
  QString& t = e.texto;
  auto quita = [&t](const QString& que, const QString& por) {
    QRegularExpression re(QStringLiteral("(?<![\\w@#])") + QRegularExpression::escape(que) + QStringLiteral("(?![\\w@#])"),
                          QRegularExpression::CaseInsensitiveOption);
    t.replace(re, por);
  };
  // 1. Normalise.
  quita(QStringLiteral("SET NOCOUNT ON"), QString());
  quita(QStringLiteral("SET NOCOUNT OFF"), QString());
  t.replace(QLatin1String(" GO "), QLatin1String(" "), Qt::CaseInsensitive);
  t.replace(QLatin1String("\r\nGO "), QLatin1String(" "), Qt::CaseInsensitive);
  t.replace(QLatin1String("\r\nGO "), QLatin1String(" "), Qt::CaseInsensitive);
  t.replace(QLatin1String("\r\nGO\r\n"), QLatin1String(" "), Qt::CaseInsensitive);
  t.replace(QLatin1Char('\r'), QLatin1Char(' '));
  quita(QStringLiteral("BEGIN TRANSACTION"), QStringLiteral("SET TRANSACTION"));
  quita(QStringLiteral("BEGIN TRANS"), QStringLiteral("SET TRANSACTION"));
  quita(QStringLiteral("BEGIN TRAN"), QStringLiteral("SET TRANSACTION"));
  quita(QStringLiteral("COMMIT TRANSACTION"), QStringLiteral("COMMIT"));
  quita(QStringLiteral("COMMIT TRANS"), QStringLiteral("COMMIT"));
  quita(QStringLiteral("COMMIT TRAN"), QStringLiteral("COMMIT"));
  quita(QStringLiteral("ROLLBACK TRANSACTION"), QStringLiteral("ROLLBACK"));
  quita(QStringLiteral("ROLLBACK TRANS"), QStringLiteral("ROLLBACK"));
  quita(QStringLiteral("ROLLBACK TRAN"), QStringLiteral("ROLLBACK"));

  // 2.-5. Statements run from one keyword to the next.
  struct Clave {
    QString texto;
    bool abierta;  // may be followed by letters
  };
  static const QList<Clave> claves = {
      {QStringLiteral("INSERT"), false}, {QStringLiteral("DELETE"), false},   {QStringLiteral("UPDATE"), false},
      {QStringLiteral("CREATE"), false}, {QStringLiteral("DROP"), false},     {QStringLiteral("ALTER"), false},
      {QStringLiteral("SET TRANSACTION"), false}, {QStringLiteral("COMMIT"), false}, {QStringLiteral("ROLLBACK"), false},
      {QStringLiteral("IF NOT EXIST"), true}, {QStringLiteral("IF EXIST"), true}, {QStringLiteral("GRANT"), false}};
  auto proxima = [&](qsizetype desde) {
    qsizetype mejor = -1;
    for (const Clave& c : claves) {
      const qsizetype i = buscaPalabra(t, c.texto, desde, c.abierta);
      if (i >= 0 && (mejor < 0 || i < mejor)) mejor = i;
    }
    return mejor;
  };

  db::Connection& con = gCnn();
  qsizetype inicio = proxima(0);
  // What stands before the first keyword would not run (an EXEC, a SELECT): it is reported,
  // not dropped, and nothing runs.
  const QString delante = (inicio < 0 ? t : t.left(inicio)).trimmed();
  if (!delante.isEmpty()) {
    Enmascarado parte{delante, e.literales};
    db::Error err;
    err.number = db::err::kGeneralFailure;
    err.description = QStringLiteral("Sentencia que no se puede ejecutar en Oracle: ") + desenmascara(parte);
    err.source = QStringLiteral("EjecutaScriptOracle");
    con.errors().Clear();
    con.errors().add(err);
    throw db::DbError(err);
  }
  while (inicio >= 0) {
    const qsizetype siguiente = proxima(inicio + 1);
    Enmascarado parte{(siguiente < 0 ? t.mid(inicio) : t.mid(inicio, siguiente - inicio)).trimmed(), e.literales};
    const QString sentencia = desenmascara(parte);
    if (sentencia.compare(QLatin1String("SET TRANSACTION"), Qt::CaseInsensitive) == 0) {
      con.BeginTrans();
    } else if (sentencia.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0) {
      con.CommitTrans();
    } else if (sentencia.compare(QLatin1String("ROLLBACK"), Qt::CaseInsensitive) == 0) {
      con.RollbackTrans();
    } else {
      const QString texto = FiltraSentenciaOracle(ConvierteOracle(sentencia));
      if (!texto.trimmed().isEmpty()) {
        long filas = 0;
        con.Execute(texto, &filas);  // a failure raises with the collection filled
        RecordsAffected += filas;
      }
    }
    inicio = siguiente;
  }
  // 6. The provider's notice that a statement returned no rows is no failure.
  if (con.errors().Count() == 1 && con.errors().first().number == kAvisoSinResultado) con.errors().Clear();
  sql.clear();
}

QString DB_Dll::FiltraSentenciaOracle(const QString& sql) {
  if (sql.contains(QLatin1String("SET NOCOUNT"), Qt::CaseInsensitive) ||
      sql.contains(QLatin1String("IF NOT EXIST"), Qt::CaseInsensitive))
    return QString();
  return sql;
}

}  // namespace data
