#include "data/LecturasDeAntemano.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Engine.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>

namespace data {

struct LecturasDeAntemano::Memoria {
  // A key with the forms its reads compare, made once for every shape read.
  struct Clave {
    QString literal;
    QString suelta;     // suelto(): keys alike this way might match each other's rows
    QString recortada;  // trailing blanks aside
  };
  QHash<QString, qsizetype> porLiteral;  // literal -> its place in `claves`
  QList<Clave> claves;                   // in the order given
  QHash<QString, qsizetype> formas;      // shape -> how many of `claves` it was read for
  QHash<QString, db::ResultSet> respuestas;
};

namespace {

std::unique_ptr<LecturasDeAntemano::Memoria>& memoria() {
  static std::unique_ptr<LecturasDeAntemano::Memoria> m;
  return m;
}

// Looser than any server's comparison (case, accents and trailing blanks aside): two keys alike
// this way might match each other's rows.
QString suelto(const QString& t) {
  // Trailing blanks aside, as every server compares.
  QString d = rt::RTrim(t).toUpper();
  if (std::all_of(d.cbegin(), d.cend(), [](QChar c) { return c.unicode() < 0x80; })) return d;
  d = d.normalized(QString::NormalizationForm_D);
  d.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
  return d;
}

// A statement "SELECT ... WHERE ... <columna> = <literal> ..." taken apart around its key.
struct Forma {
  QString antes;    // up to the column, included
  QString igual;    // the comparison as written
  QString columna;  // without its table
  QString literal;
  QString despues;  // after the literal
};

bool esIdentificador(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.'); }

bool formaDe(const QString& sql, const LecturasDeAntemano::Memoria& m, Forma& f) {
  const QString mayus = sql.toUpper();
  if (!mayus.trimmed().startsWith(QLatin1String("SELECT ")) || mayus.count(QLatin1String("SELECT")) != 1) return false;
  const qsizetype donde = mayus.indexOf(QLatin1String(" WHERE "));
  if (donde < 0) return false;
  // Only conditions joined by AND over one table: a row IN the list is then a row of its key.
  for (const char* palabra : {" OR ", " TOP ", "ORDER BY", "GROUP BY", "DISTINCT", " JOIN ", " UNION ", ";"})
    if (mayus.contains(QLatin1String(palabra))) return false;
  bool hallada = false;
  for (qsizetype i = donde; i < sql.size(); ++i) {
    const QChar c = sql[i];
    if (c == QLatin1Char('(') || c == QLatin1Char(')')) return false;
    if (c != QLatin1Char('\'')) continue;
    qsizetype fin = i + 1;
    while (fin < sql.size()) {
      if (sql[fin] == QLatin1Char('\'')) {
        if (fin + 1 < sql.size() && sql[fin + 1] == QLatin1Char('\'')) {
          fin += 2;
          continue;
        }
        break;
      }
      ++fin;
    }
    if (fin >= sql.size()) return false;
    const QString literal = sql.mid(i, fin - i + 1);
    if (!hallada && m.porLiteral.contains(literal)) {
      qsizetype j = i - 1;
      while (j > donde && sql[j] == QLatin1Char(' ')) --j;
      if (sql[j] == QLatin1Char('=')) {
        qsizetype k = j - 1;
        while (k > donde && sql[k] == QLatin1Char(' ')) --k;
        qsizetype inicio = k;
        while (inicio > donde && esIdentificador(sql[inicio - 1])) --inicio;
        if (inicio <= k) {
          const QString columna = sql.mid(inicio, k - inicio + 1);
          f.antes = sql.left(k + 1);
          f.igual = sql.mid(k + 1, i - k - 1);
          f.columna = columna.mid(columna.lastIndexOf(QLatin1Char('.')) + 1);
          f.literal = literal;
          f.despues = sql.mid(fin + 1);
          hallada = true;
        }
      }
    }
    i = fin;
  }
  return hallada;
}

// The answers of the keys from `desde` on to the shape, in statements of up to 500 keys.
void leeForma(const Forma& f, LecturasDeAntemano::Memoria& m, qsizetype desde) {
  DB_Dll& base = gDB();
  db::Connection& con = base.gCnn();
  constexpr qsizetype kPorSentencia = 500;
  const qsizetype total = m.claves.size();
  for (qsizetype inicio = desde; inicio < total; inicio += kPorSentencia) {
    const qsizetype fin = std::min(total, inicio + kPorSentencia);
    // As AbrirRecordset sends it, without its error box: a failed read leaves the keys to
    // their own statements.
    QString lista;
    lista.reserve(f.antes.size() + f.despues.size() + (fin - inicio) * (m.claves[inicio].literal.size() + 2) + 8);
    lista += f.antes;
    lista += QLatin1String(" IN (");
    for (qsizetype k = inicio; k < fin; ++k) {
      if (k > inicio) lista += QLatin1String(", ");
      lista += m.claves[k].literal;
    }
    lista += QLatin1Char(')');
    lista += f.despues;
    QString texto = base.SS_TSinonimos(lista);
    if (DB_Dll::EsOracle(con)) texto = base.ORACLE_Dicc(texto);
    db::ExecResult r;
    if (!con.tryExecute(texto, nullptr, &r) || r.resultSets.isEmpty()) {
      con.errors().Clear();
      continue;
    }
    const db::ResultSet& filas = r.resultSets.last();
    const int columna = filas.columnIndex(f.columna);
    if (columna < 0) continue;
    // A row is a key's only when it holds that key but for trailing blanks. A row that holds no
    // key so (the server matched it by case or accents) leaves the keys alike it to their own
    // statements, and so do keys alike each other but for case or accents.
    QHash<QString, int> parecidas;
    QHash<QString, qsizetype> deClave;  // a key's trimmed form -> its place
    parecidas.reserve(fin - inicio);
    deClave.reserve(fin - inicio);
    for (qsizetype k = inicio; k < fin; ++k) {
      ++parecidas[m.claves[k].suelta];
      deClave.insert(m.claves[k].recortada, k);
    }
    constexpr qsizetype kVarias = -2;
    QHash<QString, qsizetype> filaDe;  // a key's trimmed form -> its row, kVarias for more than one
    QSet<QString> dudosas;
    for (qsizetype n = 0; n < filas.rows.size(); ++n) {
      const QString valor = rt::RTrim(rt::toText(filas.rows[n][columna]));
      if (!deClave.contains(valor)) {
        dudosas.insert(suelto(valor));
        continue;
      }
      auto donde = filaDe.find(valor);
      if (donde == filaDe.end()) filaDe.insert(valor, n);
      else *donde = kVarias;
    }
    for (qsizetype k = inicio; k < fin; ++k) {
      const LecturasDeAntemano::Memoria::Clave& c = m.claves[k];
      if (parecidas.value(c.suelta) > 1 || dudosas.contains(c.suelta)) continue;
      const qsizetype fila = filaDe.value(c.recortada, -1);
      if (fila == kVarias) continue;
      db::ResultSet respuesta;
      respuesta.columns = filas.columns;
      respuesta.baseTable = filas.baseTable;
      if (fila >= 0) respuesta.rows << filas.rows[fila];
      QString sentencia;
      sentencia.reserve(f.antes.size() + f.igual.size() + c.literal.size() + f.despues.size());
      sentencia += f.antes;
      sentencia += f.igual;
      sentencia += c.literal;
      sentencia += f.despues;
      m.respuestas.insert(std::move(sentencia), std::move(respuesta));
    }
  }
}

}  // namespace

LecturasDeAntemano::LecturasDeAntemano(const QStringList& claves) {
  if (memoria()) return;  // an inner scope adds nothing
  activa_ = true;
  memoria() = std::make_unique<Memoria>();
  agrega(claves);
}

void LecturasDeAntemano::agrega(const QStringList& claves) {
  Memoria* m = memoria().get();
  if (!m) return;
  DB_Dll& base = gDB();
  for (const QString& c : claves) {
    QString literal = base.SQLValue(rt::Value(c), QStringLiteral("'"));
    if (m->porLiteral.contains(literal)) continue;
    m->porLiteral.insert(literal, m->claves.size());
    m->claves.append(Memoria::Clave{std::move(literal), suelto(c), rt::RTrim(c)});
  }
}

LecturasDeAntemano::~LecturasDeAntemano() {
  if (activa_) memoria().reset();
}

bool LecturasDeAntemano::abre(const QString& sentencia, db::Recordset& rs) {
  Memoria* m = memoria().get();
  if (!m) return false;
  auto hallada = m->respuestas.constFind(sentencia);
  if (hallada == m->respuestas.cend()) {
    Forma f;
    if (!formaDe(sentencia, *m, f)) return false;
    const QString clave = f.antes + QLatin1Char('\x1f') + f.despues;
    // A shape is read once for the keys it has not been read for: the first time for all, after
    // agrega for those added.
    qsizetype& leidas = m->formas[clave];
    if (leidas == m->claves.size()) return false;
    const qsizetype desde = leidas;
    leidas = m->claves.size();
    leeForma(f, *m, desde);
    hallada = m->respuestas.constFind(sentencia);
    if (hallada == m->respuestas.cend()) return false;
  }
  DB_Dll& base = gDB();
  base.CierraRecordset(rs);
  rs.attach(*hallada, &base.gCnn(), db::adLockReadOnly);
  return true;
}

}  // namespace data
