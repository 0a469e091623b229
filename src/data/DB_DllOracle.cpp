// DB_Dll: the Oracle dialect. The system's texts are written for SQL Server; an Oracle
// connection gets each query through ORACLE_Dicc and each batch through EjecutaScriptOracle.
//
// The rules are textual, as the family's other programs apply them, with two guards: quoted
// texts are never altered (they are set aside before the rules run and put back after), and
// "TOP" and the statement keywords match whole words only, so a column "LAPTOP" or
// "FECHA_UPDATE" is a column.
#include "data/DB_Dll.h"

#include "platform/db/Connection.h"
#include "platform/db/TSqlTokenizer.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

#include <QRegularExpression>
#include <vector>

using namespace helper;

namespace data {

namespace {

namespace tsql = db::tsql;

// A quoted text set aside: the text keeps U+E000 n U+E001 in its place.
constexpr QChar kMarcaInicio(0xE000);
constexpr QChar kMarcaFin(0xE001);

struct Enmascarado {
  QString texto;             // the statement with every quoted text replaced by its mark
  QStringList literales;     // the quoted texts, quotes included, by mark number
};

[[noreturn]] void argumentoInvalido(const QString& detalle) {
  throw rt::RuntimeError(rt::kErrInvalidProcedureCall, QStringLiteral("Argumento o llamada a procedimiento no válida: ") + detalle,
                         QStringLiteral("ORACLE_Dicc"));
}

QString marca(int n) { return QString(kMarcaInicio) + QString::number(n) + QString(kMarcaFin); }

Enmascarado enmascara(const QString& sql) {
  std::vector<tsql::Token> tokens;
  QString error;
  if (!tsql::tokenize(sql, tokens, error)) argumentoInvalido(error);
  Enmascarado r;
  int desde = 0;
  for (const tsql::Token& t : tokens) {
    if (t.type != tsql::TokType::String && t.type != tsql::TokType::NString) continue;
    r.texto += sql.mid(desde, t.pos - desde);
    r.texto += marca(int(r.literales.size()));
    r.literales << sql.mid(t.pos, t.len);
    desde = t.pos + t.len;
  }
  r.texto += sql.mid(desde);
  return r;
}

QString desenmascara(const Enmascarado& e) {
  static const QRegularExpression re(QStringLiteral("\\x{E000}(\\d+)\\x{E001}"));
  QString out;
  out.reserve(e.texto.size() + 64);
  qsizetype desde = 0;
  for (auto it = re.globalMatch(e.texto); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += QStringView(e.texto).mid(desde, m.capturedStart() - desde);
    out += e.literales.value(m.captured(1).toInt());
    desde = m.capturedEnd();
  }
  out += QStringView(e.texto).mid(desde);
  return out;
}

// The content of a plain quoted text ('...' with '' for an apostrophe); empty for N'...'.
QString contenido(const QString& literal, bool* plano = nullptr) {
  const bool esPlano = literal.startsWith(QLatin1Char('\''));
  if (plano) *plano = esPlano;
  if (!esPlano) return QString();
  return literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// A whole word: no letter, digit or underscore on either side.
bool esLetra(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#') || c == QLatin1Char('@'); }

// First whole-word occurrence of `palabra` (case ignored) at or after `desde`; -1 when none.
// `finAbierto`: the word may be followed by more letters ("IF EXIST" finds "IF EXISTS").
qsizetype buscaPalabra(const QString& texto, const QString& palabra, qsizetype desde = 0, bool finAbierto = false) {
  for (qsizetype i = texto.indexOf(palabra, desde, Qt::CaseInsensitive); i >= 0;
       i = texto.indexOf(palabra, i + 1, Qt::CaseInsensitive)) {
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
  QString cuerpo = resto.mid(blanco + 1);
  QString grupo, orden;
  const qsizetype g = t.indexOf(QLatin1String(" GROUP BY "), 0, Qt::CaseInsensitive);
  if (g >= 0) {
    grupo = t.mid(g);
  } else {
    const qsizetype o = t.indexOf(QLatin1String("ORDER BY "), 0, Qt::CaseInsensitive);
    if (o >= 0) orden = t.mid(o);
  }
  const QString clausula = (t.contains(QLatin1String(" WHERE "), Qt::CaseInsensitive) ? QStringLiteral(" AND ROWNUM <= ")
                                                                                      : QStringLiteral(" WHERE ROWNUM <= ")) +
                           limite;
  if (!grupo.trimmed().isEmpty()) cuerpo.replace(grupo.trimmed(), QStringLiteral(" "), Qt::CaseInsensitive);
  if (!orden.trimmed().isEmpty()) cuerpo.replace(orden.trimmed(), QStringLiteral(" "), Qt::CaseInsensitive);
  t = cabeza + QLatin1Char(' ') + cuerpo + QLatin1Char(' ') + clausula + QLatin1Char(' ') + grupo + QLatin1Char(' ') + orden;
}

// Rule 4: a quoted date becomes TO_DATE, its time kept; a time alone stays a text.
void fechas(Enmascarado& e) {
  static const QRegularExpression re(QStringLiteral("\\x{E000}(\\d+)\\x{E001}"));
  static const QRegularExpression soloHora(QStringLiteral("^\\s*\\d{1,2}:\\d{2}(:\\d{2})?\\s*([AaPp]\\.?[Mm]\\.?)?\\s*$"));
  QString out;
  qsizetype desde = 0;
  for (auto it = re.globalMatch(e.texto); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += QStringView(e.texto).mid(desde, m.capturedStart() - desde);
    desde = m.capturedEnd();
    bool plano = false;
    const QString valor = contenido(e.literales.value(m.captured(1).toInt()), &plano);
    const bool yaConvertida = out.trimmed().endsWith(QLatin1String("TO_DATE("), Qt::CaseInsensitive);
    // A date holds a digit and something else; codes and words never reach the date test.
    bool digito = false, otro = false;
    for (QChar c : valor) (c.isDigit() ? digito : otro) = true;
    if (!plano || yaConvertida || !digito || !otro || valor.trimmed().isEmpty() || soloHora.match(valor).hasMatch() ||
        !rt::IsDate(rt::Value(valor))) {
      out += m.captured(0);
      continue;
    }
    const QDateTime f = rt::CDate(rt::Value(valor));
    const bool conHora = f.time() != QTime(0, 0) || valor.contains(QLatin1Char(':'));
    if (conHora)
      out += QStringLiteral("TO_DATE('") + f.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
             QStringLiteral("','DD/MM/YYYY HH24:MI:SS')");
    else
      out += QStringLiteral("TO_DATE('") + f.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("','DD/MM/YYYY')");
  }
  out += QStringView(e.texto).mid(desde);
  e.texto = out;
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
  QString cola = e.texto.mid(w);
  static const QRegularExpression re(QStringLiteral("(?<![<>!])= ?\\x{E000}(\\d+)\\x{E001}"));
  QString out;
  qsizetype desde = 0;
  for (auto it = re.globalMatch(cola); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += QStringView(cola).mid(desde, m.capturedStart() - desde);
    desde = m.capturedEnd();
    const QString lit = e.literales.value(m.captured(1).toInt());
    out += lit == QLatin1String("''") ? QStringLiteral(" IS NULL ") : m.captured(0);
  }
  out += QStringView(cola).mid(desde);
  e.texto = e.texto.left(w) + out;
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
  if (utiles().CantidadPalabras(Valor) < 2)
    return Valor.trimmed().compare(QLatin1String("LEN"), Qt::CaseInsensitive) == 0 ? QStringLiteral("LENGTH") : Valor;

  Enmascarado e = enmascara(Valor);
  QString& t = e.texto;

  // Hints SQL Server reads and Oracle refuses; the server's clock.
  static const QRegularExpression sinBloqueo(QStringLiteral("\\s*with\\s*\\(\\s*nolock\\s*\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
  t.remove(sinBloqueo);
  static const QRegularExpression fechaServidor(QStringLiteral("(?<![\\w@#])getdate\\s*\\(\\s*\\)"),
                                                QRegularExpression::CaseInsensitiveOption);
  t.replace(fechaServidor, QStringLiteral("SYSDATE"));

  limiteDeFilas(t);                                                                       // 1
  static const QRegularExpression largo(QStringLiteral("(?<![\\w@#])LEN {0,4}\\("), QRegularExpression::CaseInsensitiveOption);
  t.replace(largo, QStringLiteral("LENGTH("));                                            // 2
  t.replace(QLatin1Char('['), QLatin1Char('"')).replace(QLatin1Char(']'), QLatin1Char('"'));  // 3
  fechas(e);                                                                              // 4
  posicionDeTexto(t);                                                                     // 5
  t.replace(QLatin1String("CONVERT(NVARCHAR,"), QLatin1String("TO_CHAR("), Qt::CaseInsensitive);   // 6
  t.replace(QLatin1String("CONVERT(INT,"), QLatin1String("TO_NUMBER("), Qt::CaseInsensitive);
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
