// DB_Dll: single-fact lookups, aggregates, schema probes and the object's settings reader.
#include "data/DB_Dll.h"

#include "data/BuscaSinCaso.h"
#include "data/Settings.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QStringBuilder>
#include <QRegularExpression>

using namespace helper;

namespace data {

namespace {

// Looks up rows, aggregates, schema names and settings through the object's gCnn() connection. For
// a row search, the type code picks a Clase, which decides how the searched value is written as a
// literal before the finished text goes to a recordset. Lookups, probes and the settings reader
// run as steps of an rt::StepRunner, and rt::SalirRutina ends them early with what they have so
// far or an empty text. The aggregates have no such handler, so their errors reach the caller.
enum class Clase { Texto, Fecha, Numero, Otra };

// The data-type code by its value; a text of digits counts as the number it writes.
Clase claseDe(const rt::Value& tipo) {
  // -1 matches no class, so a null or empty type code ends in Otra. The text "8" counts as 8 and
  // gives Texto.
  double codigo = -1;
  if (tipo.isNumeric()) codigo = rt::toDouble(tipo);
  else if (tipo.isText()) codigo = rt::Val(tipo.textValue());
  if (codigo == 8) return Clase::Texto;
  if (codigo == 7) return Clase::Fecha;
  // Other numeric codes, such as 2 or 6, go to Otra, where literalOtro still passes a plain number
  // without quotes.
  if (codigo == 3 || codigo == 4 || codigo == 5) return Clase::Numero;
  return Clase::Otra;
}

// A searched date as an unambiguous literal. The callers' texts are day first ("31/01/2024") or
// ISO; one written between "#" follows the old month-first convention of that form.
QString literalFecha(DB_Dll& db, const QString& valor) {
  QString t = valor.trimmed();
  // The length test keeps a lone "#" from counting as both the opening and the closing mark.
  if (t.size() >= 2 && ((t.startsWith(QLatin1Char('#')) && t.endsWith(QLatin1Char('#'))))) {
    t = t.mid(1, t.size() - 2).trimmed();
    // The month comes first here: "#2/1/2024#" is the first of February. A text that fits none of
    // the three forms, such as one with 31 as its month, goes on without its marks to the general
    // conversion below.
    for (const char* f : {"M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy"}) {
      const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
      if (d.isValid()) return db.SQLValue(rt::Value(d), QStringLiteral("'"));
    }
  }
  // A date that arrives already quoted loses its quotes here, because SQLValue puts its own around
  // the result.
  if (t.size() >= 2 && t.startsWith(QLatin1Char('\'')) && t.endsWith(QLatin1Char('\''))) t = t.mid(1, t.size() - 2);
  return db.SQLValue(rt::Value(rt::CDate(rt::Value(t))), QStringLiteral("'"));  // not a date: type mismatch
}

// Only the number that Val reads reaches the statement: "12abc" searches for 12, and a text with
// no leading number searches for 0.
QString literalNumero(const QString& valor) { return db::numberLiteral(rt::Val(valor)); }

// A value of any other code: a plain number or one complete text literal as given, anything
// else as a text literal, so that no searched value can add SQL of its own.
QString literalOtro(DB_Dll& db, const QString& valor) {
  // Accepts a sign and a decimal point but no comma or exponent: "-3.50" passes as it is, while
  // "1,5" and "1e3" become text literals.
  static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?\\d+(\\.\\d+)?\\s*$"));
  // Inner apostrophes must be doubled for the text to count as one complete literal: 'a''b' passes
  // as given, while 'a'b' is quoted again as a whole.
  static const QRegularExpression texto(QStringLiteral("^\\s*'(?:[^']|'')*'\\s*$"));
  if (numero.match(valor).hasMatch() || texto.match(valor).hasMatch()) return valor;
  return db.SQLValue(rt::Value(valor), QStringLiteral("'"));
}

// Error handler shared by the row lookups; the button pressed goes back to the step runner as the
// answer to the failed step.
int cajaAviso(const rt::RuntimeError& e) {
  return ui::MsgBox(e.description(), ui::vbAbortRetryIgnore | ui::vbCritical, QStringLiteral("Aviso al Operador"));
}

QString texto(const rt::Value& v) { return rt::toText(utiles().ValorCampo(v)); }

// Whether a schema rowset has a row whose `campo`, trimmed, is `nombre` (trimmed, any case).
bool hayFila(db::Recordset* rs, const QString& campo, const QString& nombre) {
  const QString buscado = nombre.trimmed();
  // A null rowset counts as having no rows; the probes' pointer is still null when their
  // OpenSchema step failed. The scan only moves forward, so a rowset can be searched once.
  while (rs && !rs->EOF()) {
    if (texto(rs->Fields(campo).Value()).trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return true;
    rs->MoveNext();
  }
  return false;
}

// A value read as a number: numbers as they are, texts by their leading number, 0 for none.
double comoNumero(const rt::Value& v) {
  // MAX or MIN over no rows is NULL in SQL, so an empty table answers 0, which callers cannot tell
  // from a stored 0.
  if (v.isNull() || v.isEmpty()) return 0;
  if (v.isText()) return rt::Val(v.textValue());
  if (v.isDate()) return rt::dateToSerial(v.dateValue());
  try {
    return rt::toDouble(v);
  } catch (const rt::RuntimeError&) {
    return 0;
  }
}

// Decides what joins the table name to a caller's condition. The word must have a space on both
// sides to count: " INNER JOIN B ON B.ID=A.ID WHERE B.X=1" keeps its own WHERE, while "X=1" gets
// one put before it.
QString condicionDonde(const QString& condicion) {
  // Found by its "W" (Qt's search without regard to case was most of building a look-up's text).
  return indiceSinCaso(condicion, QLatin1String(" WHERE "), 1) >= 0 ? QStringLiteral(" ") : QStringLiteral(" WHERE ");
}

}  // namespace

// ---- Row search ----

namespace {

// Builds the row search for both lookups. With st the query has no TOP 1 and compares a text
// column as stored; without it, one row is asked for and both sides of a text comparison are
// trimmed.
QString consultaExiste(DB_Dll& db, bool st, const QString& T, const QString& V, const QString& C, const rt::Value& tipo,
                       const QString& cond) {
  // A condition replaces the search by value altogether: the column, the value and the type code
  // are then ignored. Table "CLI" with condition "A=1" gives SELECT TOP 1 * FROM CLI with(nolock)
  // WHERE A=1, spacing aside.
  if (!cond.isEmpty()) {
    return st ? QStringLiteral("SELECT * FROM ") + T + QStringLiteral(" with(nolock)  ") + condicionDonde(cond) + cond
              : QStringLiteral("SELECT TOP 1 * FROM ") + T + QStringLiteral(" with(nolock) ") + condicionDonde(cond) + cond;
  }
  const QString inicio = st ? QStringLiteral("SELECT * FROM ") + T + QStringLiteral(" with(nolock)   WHERE ")
                            : QStringLiteral("SELECT TOP 1 * FROM ") + T + QStringLiteral(" with(nolock)  WHERE ");
  switch (claseDe(tipo)) {
    case Clase::Texto:
      if (st) return inicio + C + QStringLiteral(" =") + db.SQLValue(rt::Value(V), QStringLiteral("'"));
      // Trimming both sides lets a stored " A1" match a searched "A1 ". The st form above leaves
      // the column bare, so spaces count there.
      return QStringLiteral("SELECT TOP 1  * FROM ") + T + QStringLiteral(" with(nolock)  WHERE LTRIM(RTRIM(") + C +
             QStringLiteral(")) =") + db.SQLValue(rt::Value(V.trimmed()), QStringLiteral("'"));
    case Clase::Fecha:
      // A text that is no date raises while the statement is being built, so it is reported as a
      // failure of that step and no query is sent.
      return inicio + C + QStringLiteral(" = ") + literalFecha(db, V) + QStringLiteral(" ");
    case Clase::Numero:
      return inicio + C + QStringLiteral(" = ") + literalNumero(V);
    case Clase::Otra:
      break;
  }
  return inicio + C + QStringLiteral(" = ") + literalOtro(db, V);
}

}  // namespace

// With Lrcs, the caller's recordset is left open on the row found and is the caller's to close.
// Without it, a local recordset answers the question and is closed here, and SoloLectura has no
// effect.
bool DB_Dll::ExisteEnTabla(const QString& Tabla, const QString& ValorBuscado, const QString& Campo, db::Recordset* Lrcs,
                           const rt::Value& Tipodato, const QString& Condicion, bool SoloLectura) {
  bool encontrado = false;
  QString sql;
  try {
    rt::StepRunner paso(QStringLiteral("ExisteEnTabla"), cajaAviso);
    paso([&] { sql = SS_TSinonimos(consultaExiste(*this, false, Tabla, ValorBuscado, Campo, Tipodato, Condicion)); });
    if (Lrcs) {
      // The caller may pass a recordset still open from an earlier search. CierraRecordset also
      // drops an edit left pending on it, so changes must be saved before calling.
      paso([&] { CierraRecordset(*Lrcs); });
      paso([&] {
        // With SoloLectura false the cursor is dynamic and the lock optimistic, so that the caller
        // can edit the row found.
        Lrcs->Open(sql, &gCnn(), SoloLectura ? db::adOpenForwardOnly : db::adOpenDynamic,
                   SoloLectura ? db::adLockReadOnly : db::adLockOptimistic, -1);
      });
      // Just after opening, BOF is true only when there are no rows, so this tells the same as the
      // EOF test in the other branch.
      paso([&] { encontrado = !Lrcs->BOF(); });
    } else {
      db::Recordset rs;
      paso([&] {
        if (EsOracle(gCnn())) sql = ORACLE_Dicc(sql);
      });
      paso([&] { rs.Open(sql, &gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1); });
      paso([&] { encontrado = !rs.EOF(); });
      paso([&] { CierraRecordset(rs); });
    }
  } catch (const rt::SalirRutina&) {
  }
  // A lookup aborted before its test answers false, so false does not prove that the row is
  // absent. A failure while closing, after the test, keeps the answer already found.
  return encontrado;
}

bool DB_Dll::ExisteEnTablaST(const QString& Tabla, const QString& ValorBuscado, const QString& Campo, db::Recordset* Lrcs,
                             const rt::Value& Tipodato, const QString& Condicion, bool SoloLectura) {
  bool encontrado = false;
  QString sql;
  try {
    rt::StepRunner paso(QStringLiteral("ExisteEnTablaST"), cajaAviso);
    // Unlike ExisteEnTabla, the statement goes to Open as built: this method applies neither the
    // synonyms nor the Oracle conversion.
    paso([&] { sql = consultaExiste(*this, true, Tabla, ValorBuscado, Campo, Tipodato, Condicion); });
    if (Lrcs) {
      paso([&] { CierraRecordset(*Lrcs); });
      paso([&] {
        Lrcs->Open(sql, &gCnn(), SoloLectura ? db::adOpenForwardOnly : db::adOpenDynamic,
                   SoloLectura ? db::adLockReadOnly : db::adLockOptimistic, -1);
      });
      paso([&] { encontrado = !Lrcs->BOF(); });
    } else {
      db::Recordset rs;
      paso([&] { rs.Open(sql, &gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1); });
      paso([&] { encontrado = !rs.EOF(); });
      paso([&] { CierraRecordset(rs); });
    }
  } catch (const rt::SalirRutina&) {
  }
  return encontrado;
}

// Gives one field of the first matching row as text. An empty result can mean no row, an empty
// field or a failure. Condicion narrows the search by value here, whereas in ExisteEnTabla it
// replaces it.
QString DB_Dll::DatosTabla(const QString& Tabla, const QString& ValorBuscado, const QString& CampoDevuelto,
                           const QString& Campo, const rt::Value& Tipodato, const QString& Condicion, bool UsaTrim,
                           bool IgnoraError) {
  const QString& T = Tabla;
  const QString& V = ValorBuscado;
  const QString& C = Campo;
  // Each text built in one piece (a look-up a line).
  auto inicio = [&]() -> QString {
    // The QString return type matters: "%" gives a builder that refers to the temporaries of its
    // expression, and returning that builder itself would leave it pointing at destroyed strings.
    return QStringLiteral("SELECT TOP 1 * FROM ") % T % QStringLiteral(" with(nolock)  WHERE ") % C;
  };
  QString resultado;
  QString sql;
  db::Recordset rs;
  bool callado = false;
  try {
    rt::StepRunner paso(QStringLiteral("DatosTabla"), [&](const rt::RuntimeError& e) -> int {
      // Covers only errors that reach the step runner. AbrirRecordset and CierraRecordset deal
      // with their own failures, so those can still show a box with IgnoraError set.
      if (IgnoraError) {
        callado = true;
        return ui::vbAbort;
      }
      return cajaAviso(e);
    });
    paso([&] {
      QString q;
      switch (claseDe(Tipodato)) {
        case Clase::Texto:
          if (UsaTrim)
            q = QStringLiteral("SELECT TOP 1 * FROM ") % T % QStringLiteral(" with(nolock)  WHERE LTRIM(RTRIM(") % C %
                QStringLiteral(")) =") % SQLValue(rt::Value(V.trimmed()), QStringLiteral("'")) % QLatin1Char(' ');
          else
            q = inicio() % QStringLiteral(" =") % SQLValue(rt::Value(V), QStringLiteral("'")) % QLatin1Char(' ');
          break;
        case Clase::Fecha:
          q = inicio() % QStringLiteral(" = ") % literalFecha(*this, V) % QLatin1Char(' ');
          break;
        case Clase::Numero:
          q = inicio() % QStringLiteral(" = ") % literalNumero(V);
          break;
        case Clase::Otra:
          q = inicio() % QStringLiteral(" = ") % literalOtro(*this, V);
          break;
      }
      // The condition comes without a leading AND: "ESTADO=1" is added as " AND ESTADO=1". One
      // made only of spaces adds no AND, which would otherwise end the statement badly.
      if (!Condicion.trimmed().isEmpty()) q += QStringLiteral(" AND ");
      sql = q % Condicion;
    });
    // AbrirRecordset applies the synonyms and the Oracle conversion itself, so the text is passed
    // as built.
    paso([&] { AbrirRecordset(sql, rs, &gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true); });
    // AbrirRecordset returns nothing about its outcome; a false flag means the connection is down.
    // If the connection is up but the query was not opened, reading the closed recordset in the
    // next step raises and reaches the handler.
    if (!gOpenFlag) return QString();
    paso([&] { resultado = rs.EOF() ? QString() : texto(rs.Fields(CampoDevuelto).Value()); });
    paso([&] { CierraRecordset(rs); });
  } catch (const rt::SalirRutina&) {
    // A silenced failure gives an empty text even if the field had already been read, for example
    // when only a later step failed.
    if (callado) return QString();
  }
  return resultado;
}

// ---- Aggregates: no rewrite, no handling of their own ----

rt::Value DB_Dll::BuscaMaximo(const QString& QueTabla, const QString& QueCampo, const std::optional<int>& Tipo,
                              const std::optional<QString>& Condicion) {
  QString sql = QStringLiteral("SELECT MAX(") + QueCampo + QStringLiteral(") AS MAYOR FROM ") + QueTabla;
  // An empty condition would leave a bare WHERE that no server accepts.
  if (Condicion && !Condicion->trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + Condicion->trimmed();
  db::Recordset rs;
  rs.Open(sql, &gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1);
  // An aggregate without GROUP BY returns one row even over an empty table, so no EOF test is
  // needed. The value is taken out before the recordset is closed.
  const rt::Value mayor = rs.Fields(QStringLiteral("MAYOR")).Value();
  rs.Close();
  // With 7, the date code, the maximum comes back as a field value; with any other type, or none,
  // it becomes a number.
  if (Tipo && *Tipo == 7) return utiles().ValorCampo(mayor);
  return rt::Value(comoNumero(mayor));
}

// The result is a number whatever type is passed, so a date minimum comes back as its serial,
// unlike BuscaMaximo with 7.
double DB_Dll::BuscaMinimo(const QString& QueTabla, const QString& QueCampo, const std::optional<int>&,
                           const std::optional<QString>& Condicion) {
  QString sql = QStringLiteral("SELECT MIN(") + QueCampo + QStringLiteral(") AS MENOR FROM ") + QueTabla +
                QStringLiteral("  with(nolock) ");
  if (Condicion && !Condicion->trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + Condicion->trimmed();
  db::Recordset rs;
  rs.Open(sql, &gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1);
  const rt::Value menor = rs.Fields(QStringLiteral("MENOR")).Value();
  rs.Close();
  return comoNumero(menor);
}

// Gives the highest code in use, not the next free one, and 0 when there is none. On a text column
// the server compares as text, so codes need equal width: "0009" and "0010" give 10.
double DB_Dll::BuscaUltimoCodigo(const QString& QueTabla, const QString& QueCampo, const std::optional<int>&,
                                 const QString& Condicion) {
  QString sql = QStringLiteral("SELECT MAX(") + QueCampo + QStringLiteral(") AS MAYOR FROM ") + QueTabla;
  if (!Condicion.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + Condicion;
  db::Recordset rs;
  rs.Open(sql, &gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1);
  const rt::Value mayor = rs.Fields(QStringLiteral("MAYOR")).Value();
  rs.Close();
  return comoNumero(mayor);
}

// ---- Schema probes ----

bool DB_Dll::ExisteTablaDB(const QString& Tabla) {
  bool existe = false;
  std::unique_ptr<db::Recordset> rs;
  try {
    rt::StepRunner paso(QStringLiteral("ExisteTablaDB"), [this](const rt::RuntimeError& e) { return TratamientoErrores(e, 18, QStringLiteral("VerificaCampos")); });
    // Asks for the whole table list and searches it by name here, so the letter case of the name
    // does not matter.
    paso([&] { rs = gCnn().OpenSchema(db::adSchemaTables); });
    paso([&] { existe = hayFila(rs.get(), QStringLiteral("TABLE_NAME"), Tabla); });
  } catch (const rt::SalirRutina&) {
  }
  return existe;
}

bool DB_Dll::ExisteCampoDB(const QString& Tabla, const QString& Campo) {
  // On Oracle every field is reported as present without looking, so VerCampoDB never adds one
  // there. The provider name is tested first, which avoids touching the connection when it already
  // tells.
  if (gProveedor.contains(QLatin1String("ORACLE"), Qt::CaseInsensitive) || EsOracle(gCnn())) return true;
  bool existe = false;
  std::unique_ptr<db::Recordset> rs;
  try {
    rt::StepRunner paso(QStringLiteral("ExisteCampoDB"), [this](const rt::RuntimeError& e) { return TratamientoErrores(e, 18, QStringLiteral("VerificaCampos")); });
    paso([&] { rs = gCnn().OpenSchema(db::adSchemaColumns, Tabla.trimmed()); });
    paso([&] { existe = hayFila(rs.get(), QStringLiteral("COLUMN_NAME"), Campo); });
  } catch (const rt::SalirRutina&) {
  }
  return existe;
}

bool DB_Dll::VerCampoDB(const QString& Tabla, const QString& Campo, bool Agregar, const QString& Tipo, bool PermiteNulos,
                        const std::optional<QString>& ValorDefault) {
  // The order matters: the field is looked for only in a table that exists, and AddField runs only
  // when it was not found. The result is true in every case, so it says nothing about whether the
  // field is there.
  if (Agregar && ExisteTablaDB(Tabla) && !ExisteCampoDB(Tabla, Campo)) AddField(Tabla, Campo, Tipo, PermiteNulos, ValorDefault);
  return true;
}

// ---- The object's settings reader ----

QString DB_Dll::Cfg(const QString& Campo, QString& ValorAux) {
  const QString clave = Campo.trimmed();
  // Within a pass of work a setting is read once (PasadaCfg); each object reads its own table.
  const bool pasada = PasadaCfg::abierta();
  // The object's address is part of the key, so two DB_Dll objects on different databases do not
  // share a remembered setting.
  const QString memoria = pasada ? QStringLiteral("DB|%1|").arg(reinterpret_cast<quintptr>(this)) + clave : QString();
  if (pasada) {
    QString valor;
    if (PasadaCfg::busca(memoria, valor, ValorAux)) return valor;
  }
  QString resultado;
  QString sql;
  db::Recordset rs;
  bool fallo = false;
  try {
    // Any answer other than Ignore ends the read, Retry included. The failure is noted even when
    // ignored, so that the result is not remembered below.
    rt::StepRunner paso(QStringLiteral("Cfg"), [&fallo](const rt::RuntimeError& e) {
      fallo = true;
      return utiles().MuestraError(e, QStringLiteral("Cfg")) == ui::vbIgnore ? ui::vbIgnore : ui::vbAbort;
    });
    paso([&] {
      sql = QStringLiteral("SELECT VALOR, valoraux FROM TA_CONFIGURACION with(nolock)  WHERE CLAVE = ") +
            SQLValue(rt::Value(clave), QStringLiteral("'"));
    });
    paso([&] {
      // For these two keys the whole statement is put in capitals, the searched key included:
      // "[Fecha desde]" is looked up as "[FECHA DESDE]".
      if (clave.compare(QLatin1String("[FECHA DESDE]"), Qt::CaseInsensitive) == 0 ||
          clave.compare(QLatin1String("[FECHA HASTA]"), Qt::CaseInsensitive) == 0)
        sql = sql.toUpper();
    });
    paso([&] { AbrirRecordset(sql, rs, &gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true); });
    paso([&] {
      if (rs.EOF()) {
        // A missing key answers one space, not an empty text; an aborted read answers empty.
        // Callers that test for "no value" need to trim.
        resultado = QStringLiteral(" ");
        ValorAux = QString();
      } else {
        // The result is set last, so if reading the auxiliary value fails, the main value is not
        // returned on its own.
        const QString valor = texto(rs.Fields(QStringLiteral("Valor")).Value());
        ValorAux = texto(rs.Fields(QStringLiteral("ValorAux")).Value());
        resultado = valor;
      }
    });
    paso([&] { CierraRecordset(rs); });
    paso([&] {
      // Both a missing key, which gave one space, and a blank value trim to empty, so THEME falls
      // back to "1" in either case.
      if (clave.compare(QLatin1String("THEME"), Qt::CaseInsensitive) == 0 && resultado.trimmed().isEmpty())
        resultado = QStringLiteral("1");
    });
  } catch (const rt::SalirRutina&) {
    // ValorAux is not cleared on this path; it keeps whatever it held when the read was abandoned.
    CierraRecordset(rs);
    return QString();
  }
  // Remembering a failed read would repeat its result for the rest of the pass; left out, the next
  // call asks the table again.
  if (pasada && !fallo) PasadaCfg::guarda(memoria, resultado, ValorAux);
  return resultado;
}

}  // namespace data
