/*
 * Parses the texts that come with a print into checked pieces for the query and the bands. The
 * selection goes through a small recursive descent reader: leeSeleccion starts conjuncion, which
 * calls condicion for each comparison and alternativas for OR groups, all moving one shared Lector
 * forward and adding to one Seleccion. The sort list and the named formulas are matched by regular
 * expressions instead. Names must pass nombreValido and values are rebuilt as literals, and text
 * that does not fit raises rt::RuntimeError.
 */
#include "platform/report/Formulas.h"

#include "platform/db/Literals.h"
#include "platform/runtime/RuntimeError.h"

#include <QRegularExpression>

namespace report {

namespace {

[[noreturn]] void rechaza(const QString& texto, const QString& porque) {
  throw rt::RuntimeError(5, QStringLiteral("La fórmula de selección \"%1\" no se puede usar: %2").arg(texto, porque),
                         QStringLiteral("report"));
}

// The name may hold blanks but no bracket, so identificador can wrap it in [ ] without escaping.
bool nombreValido(const QString& n) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_ ]*$"));
  return re.match(n).hasMatch();
}

// A cursor over the selection text.
struct Lector {
  // A reference, so the text must outlive the reader. The methods below skip leading blanks even
  // when they then match nothing.
  const QString& t;
  int i = 0;
  void blancos() {
    while (i < t.size() && t[i].isSpace()) ++i;
  }
  bool come(QChar c) {
    blancos();
    if (i < t.size() && t[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  bool comePalabra(const char* palabra) {
    blancos();
    const int n = int(qstrlen(palabra));
    if (t.mid(i, n).compare(QLatin1String(palabra), Qt::CaseInsensitive) != 0) return false;
    // The word must end at a blank, "(", "{" or the end of the text: "AND{T.F}" is read as AND,
    // "ANDES" is not.
    if (i + n < t.size() && !t[i + n].isSpace() && t[i + n] != QLatin1Char('(') && t[i + n] != QLatin1Char('{')) return false;
    i += n;
    return true;
  }
  bool comeAnd() { return comePalabra("and"); }
  bool comeOr() { return comePalabra("or"); }
  bool fin() {
    blancos();
    return i >= t.size();
  }
};

// Reads one {TABLE.FIELD} = value and leaves the reader just after it. For {T.F} = 'It''s  ' it
// gives tabla T, campo F and a literal built from "It's", with texto set.
Condicion condicion(Lector& l) {
  if (!l.come(QLatin1Char('{'))) rechaza(l.t, QStringLiteral("se esperaba un campo entre llaves en la posición %1").arg(l.i + 1));
  const int cierre = l.t.indexOf(QLatin1Char('}'), l.i);
  if (cierre < 0) rechaza(l.t, QStringLiteral("falta la llave de cierre"));
  const QString nombre = l.t.mid(l.i, cierre - l.i);
  l.i = cierre + 1;
  const int punto = nombre.indexOf(QLatin1Char('.'));
  Condicion c;
  c.tabla = nombre.left(punto).trimmed();
  c.campo = nombre.mid(punto + 1).trimmed();
  // Without a dot, left(-1) and mid(0) both return the whole name and could pass the check, so
  // punto < 0 is tested on its own. A second dot ends up in campo, which nombreValido refuses.
  if (punto < 0 || !nombreValido(c.tabla) || !nombreValido(c.campo))
    rechaza(l.t, QStringLiteral("\"{%1}\" no es un campo TABLA.CAMPO").arg(nombre));
  if (!l.come(QLatin1Char('='))) rechaza(l.t, QStringLiteral("solo se admite la comparación por igual"));
  l.blancos();
  if (l.i < l.t.size() && l.t[l.i] == QLatin1Char('\'')) {
    QString v;
    for (++l.i;; ++l.i) {
      if (l.i >= l.t.size()) rechaza(l.t, QStringLiteral("falta el apóstrofo de cierre"));
      if (l.t[l.i] == QLatin1Char('\'')) {
        // Two apostrophes in a row stand for one inside the value; a single one ends it.
        if (l.i + 1 < l.t.size() && l.t[l.i + 1] == QLatin1Char('\'')) {
          v += QLatin1Char('\'');
          ++l.i;
          continue;
        }
        ++l.i;
        break;
      }
      v += l.t[l.i];
    }
    while (v.endsWith(QLatin1Char(' '))) v.chop(1);
    // Trailing blanks are gone by now, so 'AB  ' and 'AB' give the same literal.
    c.literal = db::textLiteral(v);
    c.texto = true;
    return c;
  }
  // Anchored only at the start: for "12abc" it takes 12 and leaves "abc", which the caller then
  // refuses. A number with a point is built as a double, one without as a 64-bit integer.
  static const QRegularExpression num(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?"));
  const auto m = num.match(l.t.mid(l.i));
  if (!m.hasMatch()) rechaza(l.t, QStringLiteral("el valor de {%1} no es un texto entre apóstrofos ni un número").arg(nombre));
  l.i += m.capturedLength();
  const QString n = m.captured(0);
  c.literal = n.contains(QLatin1Char('.')) ? db::numberLiteral(n.toDouble()) : db::numberLiteral(int64_t(n.toLongLong()));
  return c;
}

// After "(": condition OR condition ... ")" on one field, read as one condition with several
// values; false (nothing read) when the group is no such list.
bool alternativas(Lector& l, Seleccion& s) {
  // Reads the first condition on trial. If no OR follows, the position goes back here and
  // conjuncion reads the group again as a conjunction. "{T.F} = 'a' OR {T.F} = 'b')" becomes one
  // condition with literal 'a' and 'b' in otros.
  const int inicio = l.i;
  l.blancos();
  if (l.i >= l.t.size() || l.t[l.i] != QLatin1Char('{')) return false;
  Condicion c = condicion(l);
  if (!l.comeOr()) {
    l.i = inicio;
    return false;
  }
  do {
    const Condicion otra = condicion(l);
    // The group becomes a single Condicion with one name and one texto flag, so each alternative
    // must share both.
    if (otra.tabla.compare(c.tabla, Qt::CaseInsensitive) != 0 || otra.campo.compare(c.campo, Qt::CaseInsensitive) != 0 ||
        otra.texto != c.texto)
      rechaza(l.t, QStringLiteral("OR solo une valores de un mismo campo"));
    c.otros << otra.literal;
  } while (l.comeOr());
  if (!l.come(QLatin1Char(')'))) rechaza(l.t, QStringLiteral("falta un paréntesis de cierre"));
  s.condiciones << c;
  return true;
}

// term := condition | "(" conjunction ")" | "(" condition OR condition ... ")"
void conjuncion(Lector& l, Seleccion& s, int nivel) {
  for (;;) {
    if (l.come(QLatin1Char('('))) {
      if (!alternativas(l, s)) {
        // Nested groups add to the same flat list: everything is joined by AND, so the parentheses
        // change nothing in the result.
        conjuncion(l, s, nivel + 1);
        if (!l.come(QLatin1Char(')'))) rechaza(l.t, QStringLiteral("falta un paréntesis de cierre"));
      }
    } else {
      s.condiciones << condicion(l);
    }
    if (!l.comeAnd()) break;
  }
  l.blancos();
  // Only the outermost level must reach the end of the text; an inner one stops at the ")" its
  // caller consumes.
  if (nivel == 0 && !l.fin()) rechaza(l.t, QStringLiteral("solo se admiten condiciones unidas por AND (posición %1)").arg(l.i + 1));
}

}  // namespace

QString identificador(const QString& nombre) {
  const QString n = nombre.trimmed();
  if (!nombreValido(n))
    throw rt::RuntimeError(5, QStringLiteral("\"%1\" no es un nombre de columna válido").arg(nombre), QStringLiteral("report"));
  return QLatin1Char('[') + n + QLatin1Char(']');
}

Seleccion leeSeleccion(const QString& texto) {
  Seleccion s;
  if (texto.trimmed().isEmpty()) return s;
  Lector l{texto};
  conjuncion(l, s, 0);
  return s;
}

QString leeOrden(const QStringList& orden) {
  static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)\\s*\\{([^.}]+)\\.([^}]+)\\}\\s*$"));
  QStringList r;
  for (const QString& o : orden) {
    if (o.trimmed().isEmpty()) continue;
    const auto m = re.match(o);
    if (!m.hasMatch() || !nombreValido(m.captured(2).trimmed()))
      throw rt::RuntimeError(5, QStringLiteral("El orden \"%1\" no es un campo {TABLA.CAMPO}").arg(o), QStringLiteral("report"));
    // The table part is checked but dropped: "-{T.F}" gives "[F] DESC", while "+{T.F}" and "{T.F}"
    // give "[F]".
    r << identificador(m.captured(3)) + (m.captured(1) == QLatin1String("-") ? QStringLiteral(" DESC") : QString());
  }
  return r.join(QStringLiteral(", "));
}

QHash<QString, QString> leeFormulas(const QStringList& textos) {
  // The name ends at the first "=", so it cannot contain one, while the value between apostrophes
  // can.
  static const QRegularExpression re(QStringLiteral("^\\s*([^=]*[^=\\s])\\s*=\\s*'((?:[^']|'')*)'\\s*$"),
                                     QRegularExpression::DotMatchesEverythingOption);
  QHash<QString, QString> r;
  for (const QString& t : textos) {
    if (t.trimmed().isEmpty()) continue;
    const auto m = re.match(t);
    if (!m.hasMatch()) {
      // A value without apostrophes (a number) is taken as written.
      const int igual = t.indexOf(QLatin1Char('='));
      // Taken for any text the pattern refuses that has a name before "=": "Total = 12" stores
      // "12" under "total".
      if (igual > 0 && !t.left(igual).trimmed().isEmpty()) {
        r.insert(t.left(igual).trimmed().toLower(), t.mid(igual + 1).trimmed());
        continue;
      }
      throw rt::RuntimeError(5, QStringLiteral("La fórmula \"%1\" no tiene la forma Nombre = 'valor'").arg(t),
                             QStringLiteral("report"));
    }
    QString v = m.captured(2);
    v.replace(QStringLiteral("''"), QStringLiteral("'"));
    r.insert(m.captured(1).trimmed().toLower(), v);
  }
  return r;
}

}  // namespace report
