#pragma once
// The texts a print brings: the selection formula, the sort list and the named formulas.

#include <QHash>
#include <QString>
#include <QStringList>

namespace report {

// One condition of a selection: {TABLE.FIELD} = literal, the literal already built.
struct Condicion {
  QString tabla;
  QString campo;
  QString literal;
  QStringList otros;   // further values of the same field, any of which matches: "(a OR b)"
  bool texto = false;  // compared as the server compares texts: trailing blanks ignored
};

struct Seleccion {
  QVector<Condicion> condiciones;  // all joined by AND
};

// Reads conjunctions (and parentheses) of {TABLE.FIELD} = 'text' or = number; "AND" in any case.
// A parenthesised group may also list values of one field joined by OR ("({T.F} = 'a' OR
// {T.F} = 'b')", the copies per category); OR between other conditions is refused.
// Anything else raises rt::RuntimeError with a clear message; no part of the text reaches SQL
// but names checked as identifiers and values rebuilt by the literal builders.
Seleccion leeSeleccion(const QString& texto);

// "+{TABLE.FIELD}" / "-{TABLE.FIELD}" / "{TABLE.FIELD}" entries to an ORDER BY list ("" when
// none); empty entries are skipped, anything else raises.
QString leeOrden(const QStringList& orden);

// "Name = 'value'" texts (any spacing, a doubled apostrophe read as one) to values by lower-case
// name; a value without apostrophes is taken as written; empty entries are skipped, later
// entries win; an entry without a name and "=" raises.
QHash<QString, QString> leeFormulas(const QStringList& textos);

// A column name written for the query: [name], checked to hold letters, digits, "_" and blanks.
QString identificador(const QString& nombre);

}  // namespace report
