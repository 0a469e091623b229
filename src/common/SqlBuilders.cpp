/*
 * Turns column values into SQL literals, gathers them as pairs in one process-wide list and writes
 * that list out as INSERT or UPDATE text. Values pass through SQLValue of the main connection's
 * data object, while column names, table names and conditions are pasted as given and must come
 * from the program itself. Because the list is shared, one row has to be built and written before
 * the next begins, and its first pair must carry the reset flag. The remaining functions build
 * conditions, adapt a statement to Oracle and pick pieces out of texts, without touching the list.
 */
#include "common/SqlBuilders.h"

#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Engine.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

#include <QRegularExpression>

using namespace helper;
using namespace data;

namespace common {

namespace {

const QString kNull = QStringLiteral("Null");
const QString kTexto = QStringLiteral("'");
const QString kNumero = QStringLiteral("@");

// The pair the next value goes into: the list made one element long, or extended by one.
ParSQL& nuevoPar(bool reinicia) {
  ListaParesSQL& pares = ParesSQL();
  if (reinicia) pares.clear();
  pares.append(ParSQL{});
  return pares.last();
}

// "(columns) VALUES (values)" written into one text sized beforehand: stock rows carry some
// forty pairs each.
QString parteInsert(const ListaParesSQL& pares) {
  // 12 is the fixed text, "(" plus ") VALUES (" plus ")", and two commas are allowed per pair. For
  // a = x and b = y this reserves 12 + 4 + 4 = 20 characters and the text takes 18.
  qsizetype largo = 12 + 2 * pares.size();
  for (const ParSQL& p : pares) largo += p.Campo.size() + p.Valor.size();
  QString out;
  out.reserve(largo);
  out += QLatin1Char('(');
  for (qsizetype i = 0; i < pares.size(); ++i) {
    if (i > 0) out += QLatin1Char(',');
    out += pares[i].Campo;
  }
  out += QLatin1String(") VALUES (");
  for (qsizetype i = 0; i < pares.size(); ++i) {
    if (i > 0) out += QLatin1Char(',');
    out += pares[i].Valor;
  }
  out += QLatin1Char(')');
  return out;
}

}  // namespace

ListaParesSQL& ParesSQL() {
  // Created on first use and kept until the program ends, so pairs left by one routine are still
  // there for the next one.
  static ListaParesSQL pares;
  return pares;
}

void AgregaValorSQL(const QString& Campo, QString& Valor, const QString& Tipo, bool Reinicia) {
  // A text literal doubles its apostrophes itself; only the other kinds lose them.
  if (Tipo != kTexto) Valor.remove(QLatin1Char('\''));
  // The apostrophes are already gone when the word is tested, so with kind "@" the value 'NULL' in
  // quotes also becomes Null. Blanks are not trimmed: " NULL" is an ordinary value.
  QString literal;
  if (Valor.toUpper() == QLatin1String("NULL")) literal = kNull;
  else literal = gDB().SQLValue(rt::Value(Valor), Tipo);
  // The pair is added only once its literal exists, so a failure raised by SQLValue leaves the
  // list as it was.
  ParSQL& par = nuevoPar(Reinicia);
  par.Campo = Campo;
  par.Valor = literal;
}

// Chosen for constants and temporaries; a plain QString variable binds to the other overload,
// which may strip its apostrophes.
void AgregaValorSQL(const QString& Campo, const QString& Valor, const QString& Tipo, bool Reinicia) {
  QString copia = Valor;
  AgregaValorSQL(Campo, copia, Tipo, Reinicia);
}

void AgregaCampoSQL(db::Recordset& rs, QString& Campo, const QString& Valor, bool Reinicia) {
  Campo.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
  // The renaming below touches this copy only. The field type is then looked up under the new
  // name, so the recordset must carry that column.
  QString columna = Campo;
  if (gDB().programa() == QLatin1String(kProgramaTecnicos) &&
      columna.compare(QLatin1String("RutaImagen"), Qt::CaseInsensitive) == 0)
    columna = QStringLiteral("Fotografia");

  const db::Field campo = rs.Fields(columna);
  const int tipo = campo.Type();
  QString valor = Valor;
  QString clase = kTexto;
  if (DB_Dll::ADOText(tipo)) {
    const int largo = campo.DefinedSize();
    if (Valor.trimmed().isEmpty()) {
      // The word is enough: AgregaValorSQL recognises it and writes Null without quotes, although
      // the kind is text.
      valor = QStringLiteral("NULL");
    } else if (largo > 0 && largo < 30) {
      valor = utiles().AjustaCodigo(Valor, largo);
    } else {
      valor = Valor.trimmed();
    }
  } else if (DB_Dll::ADONumeric(tipo) || DB_Dll::ADOCurrency(tipo)) {
    clase = kNumero;
  } else if (DB_Dll::ADOBoolean(tipo)) {
    valor = TextoABooleano(Valor, true) ? QStringLiteral("1") : QStringLiteral("0");
  } else if (DB_Dll::adodate(tipo)) {
    // A date goes in as the one literal every server reads the same way, never as the
    // workstation's day/month text.
    if (!rt::IsDate(rt::Value(Valor))) {
      valor = QStringLiteral("NULL");
    } else {
      // The pair is written directly because AgregaValorSQL would pass the finished date literal
      // through SQLValue a second time, as if it were text.
      ParSQL& par = nuevoPar(Reinicia);
      par.Campo = columna;
      par.Valor = gDB().SQLValue(rt::Value(rt::CDate(rt::Value(Valor))), kTexto);
      return;
    }
  }
  AgregaValorSQL(columna, valor, clase, Reinicia);
}

void ArmaSentencia(ListaParesSQL& Pares, QStringList& Sentencias, const QString& Tabla, bool Actualiza,
                   QString& Condicion, bool Conserva) {
  QString sentencia;
  if (Actualiza) {
    QStringList asignaciones;
    asignaciones.reserve(Pares.size());
    for (const ParSQL& p : Pares) asignaciones << p.Campo + QStringLiteral(" = ") + p.Valor;
    // Once the prefix is in the caller's variable, a second call with the same condition finds
    // WHERE and does not add it again.
    if (!Condicion.contains(QLatin1String("WHERE"), Qt::CaseInsensitive))
      Condicion = QStringLiteral(" WHERE ") + Condicion;
    sentencia = QStringLiteral("UPDATE ") + Tabla + QStringLiteral(" SET ") + asignaciones.join(QLatin1Char(',')) +
                QStringLiteral(" ") + Condicion;
  } else {
    sentencia = QStringLiteral("INSERT INTO ") + Tabla + QStringLiteral(" ") + parteInsert(Pares);
  }
  Sentencias.append(sentencia);
  // GActualizarDatoScript skips blank entries, so this one never reaches the batch, but each call
  // still moves the list's indexes by two.
  Sentencias.append(QString());
  // The blank pair left behind would head the next statement if the next row's first pair came
  // without the reset flag.
  if (!Conserva) Pares = ListaParesSQL{ParSQL{}};
}

void ArmaSentencia(ListaParesSQL& Pares, QStringList& Sentencias, const QString& Tabla, bool Actualiza,
                   const QString& Condicion, bool Conserva) {
  QString copia = Condicion;
  ArmaSentencia(Pares, Sentencias, Tabla, Actualiza, copia, Conserva);
}

void ArmaInsert(QString& Texto, ListaParesSQL& Pares, bool Limpia) {
  Texto += parteInsert(Pares);
  if (Limpia) Pares.clear();
}

// The terms come back without parentheses, so a caller that joins them with OR and adds an AND
// must enclose them itself. "1=1" holds for every row: an empty list filters nothing.
QString ArmaCondicion(const QString& Campo, const QString& Operador, const QStringList& Valores,
                      const QString& Conector, const QString& Comilla, bool IncluyeNulos, bool OmiteVacios) {
  try {
    if (Valores.isEmpty()) return QStringLiteral("1=1");
    // Every value is an outside value: it goes in as a literal, never pasted between quotes.
    const QString clase = Comilla == kNumero ? kNumero : kTexto;
    DB_Dll& base = gDB();
    auto termino = [&](const QString& valor) {
      return Campo + Operador + base.SQLValue(rt::Value(valor), clase);
    };
    // The first value is written even when blank, whatever OmiteVacios says, so there is always a
    // term for the connector to follow.
    QString condicion = termino(Valores.first());
    for (qsizetype i = 1; i < Valores.size(); ++i) {
      if (OmiteVacios && Valores[i].trimmed().isEmpty()) continue;
      condicion += Conector + termino(Valores[i]);
    }
    if (IncluyeNulos) condicion += Conector + Campo + QStringLiteral(" is null ");
    return condicion;
  } catch (...) {
    return QStringLiteral("1=1");
  }
}

int16_t BuscaEnArreglo(const QStringList& Arreglo, const QString& Texto, int Inicio) {
  // An empty list raises too, even from 0, since 0 is already past its end.
  if (Inicio < 0 || Inicio >= Arreglo.size())
    throw rt::RuntimeError(rt::kErrSubscriptOutOfRange, QStringLiteral("Subíndice fuera del intervalo"),
                           QStringLiteral("BuscaEnArreglo"));
  for (int i = Inicio; i < Arreglo.size(); ++i) {
    if (Arreglo[i].compare(Texto, Qt::CaseInsensitive) == 0) {
      // Past 32767 the cast could give a negative index, which callers would confuse with the -1
      // of "not found".
      if (i > INT16_MAX) rt::raiseOverflow(QStringLiteral("BuscaEnArreglo"));
      return static_cast<int16_t>(i);
    }
  }
  return -1;
}

bool TieneComilla(const QString& Texto) { return Texto.contains(QLatin1Char('\'')); }

QString AdaptaSQLOracle(const QString& SentenciaSQL) {
  // Oracle is told by the provider the connection text names, as the data-access object tells
  // it: a database or server merely called "...oracle..." is not one.
  const QString proveedor = db::connectionItem(gDB().gConnString, QStringLiteral("Provider")).trimmed();
  if (!proveedor.contains(QLatin1String("oracle"), Qt::CaseInsensitive) &&
      !proveedor.startsWith(QLatin1String("oraoledb"), Qt::CaseInsensitive) &&
      !proveedor.startsWith(QLatin1String("msdaora"), Qt::CaseInsensitive))
    return SentenciaSQL;
  if (utiles().CantidadPalabras(SentenciaSQL) < 2) {
    if (SentenciaSQL.trimmed().compare(QLatin1String("LEN"), Qt::CaseInsensitive) == 0)
      return QStringLiteral("LENGTH");
    return SentenciaSQL;
  }
  if (!SentenciaSQL.contains(QLatin1String("top "), Qt::CaseInsensitive)) return SentenciaSQL;
  const qsizetype top = SentenciaSQL.indexOf(QLatin1String("top"), 0, Qt::CaseInsensitive);
  const qsizetype asterisco = SentenciaSQL.indexOf(QLatin1Char('*'), top + 3);
  // Only "SELECT TOP n * ..." has a shape this rewrite knows.
  if (asterisco < 0) rt::raiseInvalidProcedureCall(QStringLiteral("AdaptaSQLOracle"));
  const QString antes = SentenciaSQL.left(top);
  // In "SELECT TOP 10 * FROM T" the count is what stands between TOP and the asterisk, " 10 ", and
  // the rest is " FROM T"; together they give SELECT * FROM T WHERE ROWNUM <= 10, with some extra
  // blanks.
  const QString cuenta = SentenciaSQL.mid(top + 3, asterisco - top - 3);
  const QString resto = SentenciaSQL.mid(asterisco + 1);
  return antes + QStringLiteral(" * ") + resto + QStringLiteral(" WHERE ROWNUM <= ") + cuenta;
}

QString ObtieneValorParametro(const QString& Texto, const QString& Clave, const QString& Terminador) {
  if (Clave.isEmpty() || Terminador.isEmpty()) return QString();
  const qsizetype clave = Texto.indexOf(Clave, 0, Qt::CaseInsensitive);
  if (clave < 0) return QString();
  const qsizetype desde = clave + Clave.size();
  // The search starts at the key, not after it, so a terminator inside the key ends in the empty
  // result below, as does a missing one (-1). For key "Server" and ";" in "Server=ABC;Db=X", the
  // value runs from 6 to 10, "=ABC", and loses its "=".
  const qsizetype fin = Texto.indexOf(Terminador, clave, Qt::CaseInsensitive);
  if (fin < desde) return QString();
  return Texto.mid(desde, fin - desde).remove(QLatin1Char('=')).trimmed();
}

QString ObtieneToken(const QString& Texto, int32_t Posicion, const QString& Separador) {
  if (Posicion < 1) return QString();
  const QString texto = Texto.trimmed();
  // Empty items keep their place: in "A,,C" item 2 is empty and item 3 is "C". Without a separator
  // the whole text is item 1.
  const QStringList items = Separador.isEmpty() ? QStringList{texto}
                                                : texto.split(Separador, Qt::KeepEmptyParts, Qt::CaseInsensitive);
  if (Posicion > items.size()) return QString();
  return items[Posicion - 1].trimmed();
}

}  // namespace common
