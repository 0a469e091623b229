// DB_Dll: recordsets, statements and the object's own error dialog and log.
#include "data/DB_Dll.h"

#include "data/BuscaSinCaso.h"

#include "platform/db/Errors.h"
#include "platform/db/FieldText.h"
#include "platform/db/TSqlTokenizer.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>
#include <QFile>

using namespace helper;

namespace data {

namespace {

// Opens and closes recordsets, runs statements and reports their errors. AbrirRecordset takes a
// query through closing, synonyms, Oracle conversion and opening, and reconnects when the link
// drops. EjecutaConsultaSQL and its variant with values leave failures in the connection's error
// collection for the caller to read. After a transaction statement, anotaTransacciones stores the
// level in transaccionesConocidas_, which transaccionAbierta reads to stop AbrirRecordset from
// reconnecting in the middle of a transaction.
bool esCaida(long numero) { return numero == db::err::kGeneralFailure || numero == db::err::kConnectionClosed; }

// The four conditions a statement's caller judges from the error collection without a box.
bool esCondicionSilenciosa(long numero) {
  return numero == db::err::kGeneralFailure || numero == db::err::kIntegrityViolation ||
         numero == db::err::kNoSuchTable || numero == db::err::kSyntax;
}

// Names the button for the log line; any other answer, such as the 0 left when the box could not
// be shown, is logged without a name.
QString nombreRespuesta(int respuesta) {
  switch (respuesta) {
    case ui::vbRetry: return QStringLiteral("Reintentar");
    case ui::vbIgnore: return QStringLiteral("Ignorar");
    case ui::vbAbort: return QStringLiteral("Abortar");
    case ui::vbCancel: return QStringLiteral("Cancelar");
    case ui::vbYes: return QStringLiteral("Sí");
    case ui::vbNo: return QStringLiteral("No");
    default: return QString();
  }
}

}  // namespace

bool DB_Dll::EsSentenciaTransaccion(const QString& sql) {
  using namespace db::tsql;
  // A batch that opens with BEGIN [DISTRIBUTED] TRAN is one (a save's): its first statement
  // tells, without reading the whole batch.
  {
    Scanner s(sql);
    Token t[3];
    int n = 0;
    while (n < 3 && s.next(t[n])) ++n;
    const auto palabra = [&](int i, uint16_t kw) { return i < n && t[i].type == TokType::Word && t[i].kw == kw; };
    if (palabra(0, K_BEGIN)) {
      // In "BEGIN DISTRIBUTED TRAN" the keyword to test is the third token, in "BEGIN TRAN" the
      // second. A BEGIN followed by anything else may open a plain block, so the full scan below
      // decides.
      const int i = palabra(1, K_DISTRIBUTED) ? 2 : 1;
      if (palabra(i, K_TRAN) || palabra(i, K_TRANSACTION)) return true;
    }
  }
  // The whole batch is read because the transaction statement may come later: "UPDATE T SET A=1;
  // COMMIT" is told by its second statement.
  std::vector<db::tsql::Token> tokens;
  QString abierto;  // an unterminated text is the server's error to report
  db::tsql::tokenize(sql, tokens, abierto);
  for (const db::tsql::StatementRange& r : db::tsql::splitStatements(tokens))
    if (db::tsql::transactionStatementOf(sql, tokens, r, false) != db::tsql::TransactionStatement::None) return true;
  return false;
}

bool DB_Dll::transaccionAbierta(db::Connection& c) {
  // The remembered level is tested first because a dropped connection can no longer be asked. It
  // is kept only for this object's own connection; any other must be open to give an answer.
  if (&c == cnn_.get() && transaccionesConocidas_ > 0) return true;
  if (c.State() != db::adStateOpen) return false;
  // Asking the level must not wipe the failure the caller is about to judge.
  const db::Errors guardados = c.errors();
  int nivel = 0;
  try {
    nivel = c.transactionCount();
  } catch (const rt::RuntimeError&) {
  }
  c.errors() = guardados;
  return nivel > 0;
}

// Records the current level after a transaction statement, taking 0 if the connection is closed or
// the question fails. The error collection is put back because EjecutaConsultaSQL reads it right
// afterwards.
void DB_Dll::anotaTransacciones() {
  db::Connection& c = gCnn();
  const db::Errors guardados = c.errors();
  int nivel = 0;
  try {
    if (c.State() == db::adStateOpen) nivel = c.transactionCount();
  } catch (const rt::RuntimeError&) {
  }
  c.errors() = guardados;
  transaccionesConocidas_ = nivel;
}

// The caller's text is changed: the synonyms stay in SentenciaSQL, while the Oracle conversion
// goes to a local copy. Failures of its steps are handled here, so the caller must check the
// recordset's state or gOpenFlag before reading.
void DB_Dll::AbrirRecordset(QString& SentenciaSQL, db::Recordset& Lrcs, db::Connection* Conexionactiva,
                            int CursorType, int LockType, int Options, bool ConvOracle) {
  db::Connection& con = Conexionactiva ? *Conexionactiva : gCnn();
  int reconexiones = 0;
  QString texto;
  // The step number is what makes the answers work: Retry repeats the same step, Ignore moves to
  // the next and anything else leaves.
  int paso = 2;
  while (paso <= 5) {
    try {
      switch (paso) {
        case 2:
          CierraRecordset(Lrcs);
          break;
        case 3:
          SentenciaSQL = SS_TSinonimos(SentenciaSQL);
          break;
        case 4:
          // Copied before converting, so that if the conversion fails and is ignored, the next
          // step still has the unconverted statement to open.
          texto = SentenciaSQL;
          if (ConvOracle && EsOracle(con)) texto = ORACLE_Dicc(texto);
          break;
        case 5:
          Lrcs.Open(texto, &con, CursorType, LockType, Options);
          break;
      }
      ++paso;
    } catch (const rt::RuntimeError& e) {
      // A dropped link is reopened and the step repeated, up to five times in one call; never
      // inside a transaction, whose work the server has already undone: going on would run
      // the rest of it in autocommit.
      if (esCaida(e.number()) && reconexiones < 5 && !con.errors().isEmpty() && !transaccionAbierta(con)) {
        bool ok;
        // The object's own connection is reopened by ReintentaConectar, which tells its outcome
        // through gOpenFlag; any other goes through reconecta. Each road gets a second attempt
        // only if the first fails.
        if (&con == &gCnn()) {
          ReintentaConectar();
          if (!gOpenFlag) ReintentaConectar();
          ok = gOpenFlag;
        } else {
          ok = reconecta(con) || reconecta(con);
        }
        if (ok) {
          // Only successful reconnections count towards the limit. The step number is unchanged,
          // so the same step runs again; if both attempts fail, the error goes to the dialog
          // below.
          ++reconexiones;
          continue;
        }
      }
      const int respuesta = utiles().MuestraError(e, QStringLiteral("AbrirRecordset"));
      if (respuesta == ui::vbRetry) continue;
      if (respuesta == ui::vbIgnore) {
        ++paso;
        continue;
      }
      return;
    }
  }
}

// The statement is taken by value because AbrirRecordset rewrites the text it receives.
bool DB_Dll::HayFila(QString SentenciaSQL, SiNoAbre siNoAbre, db::Connection* Conexionactiva, int CursorType,
                     int LockType, int Options, bool ConvOracle) {
  db::Recordset rs;
  AbrirRecordset(SentenciaSQL, rs, Conexionactiva, CursorType, LockType, Options, ConvOracle);
  // With SinFila, a closed recordset answers false before EOF is asked. With Levanta the state
  // test is skipped, so EOF on a closed recordset raises to the caller.
  const bool hay = (siNoAbre == SiNoAbre::Levanta || rs.State() != db::adStateClosed) && !rs.EOF();
  CierraRecordset(rs);
  return hay;
}

QString DB_Dll::TextoPrimeraFila(QString SentenciaSQL, const QString& Campo, SiNoAbre siNoAbre,
                                 db::Connection* Conexionactiva, int CursorType, int LockType, int Options,
                                 bool ConvOracle) {
  db::Recordset rs;
  AbrirRecordset(SentenciaSQL, rs, Conexionactiva, CursorType, LockType, Options, ConvOracle);
  QString valor;
  // Same test as HayFila; a missing row and an empty field both give an empty text.
  if ((siNoAbre == SiNoAbre::Levanta || rs.State() != db::adStateClosed) && !rs.EOF()) valor = db::fieldText(rs, Campo);
  CierraRecordset(rs);
  return valor;
}

bool DB_Dll::HoraLocalDelMotor(QDateTime& fecha) {
  db::Connection& con = gCnn();
  // On false, fecha is left untouched and the caller has to ask the server for the time.
  if (con.State() != db::adStateOpen || !con.engine() || !con.engine()->clockIsLocal()) return false;
  const QDateTime ahora = QDateTime::currentDateTime();
  // Drops the milliseconds: 10:15:30.987 becomes 10:15:30. Date and time come from one reading, so
  // they agree at midnight.
  fecha = QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
  return true;
}

void DB_Dll::CierraRecordset(db::Recordset& LrcsTemp) {
  for (;;) {
    try {
      // Closing a closed recordset does nothing, so callers may call this without checking.
      if (LrcsTemp.State() != db::adStateClosed) LrcsTemp.Close();
      return;
    } catch (const rt::RuntimeError& e) {
      // A pending edit stops the close, so it is cancelled and its unsaved values are lost.
      // Failures of this second attempt are swallowed, and no box is shown.
      if (e.number() == db::err::kEditPending) {
        try {
          LrcsTemp.CancelUpdate();
        } catch (const rt::RuntimeError&) {
        }
        try {
          if (LrcsTemp.State() != db::adStateClosed) LrcsTemp.Close();
        } catch (const rt::RuntimeError&) {
        }
        return;
      }
      const int respuesta = utiles().MuestraError(e, QStringLiteral("CierraRecordset"));
      if (respuesta == ui::vbRetry) continue;
      return;  // 5 goes on with the next step: there is none
    }
  }
}

void DB_Dll::EjecutaConsultaSQL(QString& SentenciaSQL, long& RecordsAffected, db::Recordset* Lrcs) {
  bool transaccion = false;
  try {
    // The words of the statement, not those of its quoted texts; those are read token by token
    // only when the whole text holds both words (taking out a quoted text adds no word).
    bool sinonimos = contieneSinCaso(SentenciaSQL, QLatin1String("DROP"), 3) &&
                     contieneSinCaso(SentenciaSQL, QLatin1String("CREATE"));
    if (sinonimos) {
      // Synonyms are applied only when DROP and CREATE both stand outside quoted texts, with no
      // DELETE and no admin marker. An INSERT that merely stores those words as data keeps its
      // table names.
      const QString fuera = SinTextos(SentenciaSQL);
      sinonimos = fuera.contains(QLatin1String("DROP"), Qt::CaseInsensitive) &&
                  fuera.contains(QLatin1String("CREATE"), Qt::CaseInsensitive) &&
                  !fuera.contains(QLatin1String("DELETE"), Qt::CaseInsensitive) && !TieneMarcaAdmin(SentenciaSQL);
    }
    if (sinonimos) SentenciaSQL = SS_TSinonimos(SentenciaSQL);
    else SentenciaSQL = QuitaMarcaAdmin(SentenciaSQL);
    // Worked out before running because the Oracle road consumes the text, and the handler below
    // still needs the answer.
    transaccion = EsSentenciaTransaccion(SentenciaSQL);

    if (EsOracle(gCnn())) {
      EjecutaScriptOracle(SentenciaSQL, RecordsAffected);
    } else {
      db::ExecResult resultado;
      long afectadas = 0;
      // tryExecute reports failure by its result; the throw further down turns it into an
      // exception so that both engines' failures end in the same handler.
      const bool ok = gCnn().tryExecute(SentenciaSQL, &afectadas, &resultado);
      RecordsAffected = afectadas;
      // Done even when the statement failed, since the failure may itself have changed the level.
      if (transaccion) anotaTransacciones();
      if (ok && Lrcs) {
        // The caller's recordset is touched only on success. It receives the last result set of
        // the batch, read-only, or stays closed if there was none.
        CierraRecordset(*Lrcs);
        if (!resultado.resultSets.isEmpty())
          Lrcs->attach(std::move(resultado.resultSets.last()), &gCnn(), db::adLockReadOnly);
      }
      // A truncation (8152) stays in the collection like any other failure: a save that read
      // an empty collection would commit a batch whose statement never ran.
      if (!ok && !gCnn().errors().isEmpty()) throw db::DbError(gCnn().errors().first());
    }
  } catch (const rt::RuntimeError& e) {
    // The error goes no further than this point. Failures of transaction statements and the four
    // silent conditions show no box, so the caller learns of them only from gCnn().errors().
    if (!esCondicionSilenciosa(e.number()) && !transaccion)
      ui::MsgBox(e.description(), ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
  }
}

void DB_Dll::EjecutaConsultaSQLValores(const QString& SentenciaSQL, const QList<rt::Value>& Valores,
                                       long& RecordsAffected) {
  // Cleared first so that a failure does not leave the count of an earlier statement.
  RecordsAffected = 0;
  if (EsOracle(gCnn())) {
    QString texto;
    texto.reserve(SentenciaSQL.size() + 32 * Valores.size());
    qsizetype siguiente = 0;
    bool entreComillas = false;
    for (const QChar c : SentenciaSQL) {
      // A doubled apostrophe switches the flag twice and so stays inside the text. In "VALUES (?,
      // 'a?b', ?)" the first and last marks take values and the middle one is kept.
      if (c == u'\'') entreComillas = !entreComillas;
      // Marks beyond the number of values are left as they are.
      if (c == u'?' && !entreComillas && siguiente < Valores.size()) {
        texto += SQLValue(Valores[siguiente++], QStringLiteral("'"));
        continue;
      }
      texto += c;
    }
    EjecutaConsultaSQL(texto, RecordsAffected);
    return;
  }
  try {
    db::ExecResult resultado;
    // The text goes to the engine as written: this road applies no synonyms and does not take out
    // the admin marker.
    const bool ok = gCnn().tryExecuteBound(SentenciaSQL, Valores, &resultado);
    RecordsAffected = resultado.rowsAffected;
    if (!ok && !gCnn().errors().isEmpty()) throw db::DbError(gCnn().errors().first());
  } catch (const rt::RuntimeError& e) {
    if (!esCondicionSilenciosa(e.number()))
      ui::MsgBox(e.description(), ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
  }
}

QString DB_Dll::ArchivoLogErrores() const {
  if (!gLogErr.isEmpty()) return gLogErr;
  return rt::programFile(QStringLiteral("KVERR.LOG"));
}

int DB_Dll::TratamientoErrores(const rt::RuntimeError& CodErr, int Botones, const QString& Rutina) {
  QString archivo;
  try {
    // Finding the log's path must not keep the error from being shown; if it fails, the path stays
    // empty and only the log line is skipped.
    archivo = ArchivoLogErrores();
  } catch (...) {
  }
  const QString mensaje = QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(CodErr.number()).trimmed() +
                          QStringLiteral(") ") + CodErr.description().trimmed();
  const QString parteRutina = Rutina.isEmpty() ? QString() : QStringLiteral(" - ") + Rutina;
  const QString titulo = CodErr.source() + parteRutina + QStringLiteral(" Aviso al operador!!! ");
  // Number 0 means there is no error: no box, no log line, and 0 as the answer.
  if (CodErr.number() == 0) return 0;
  int respuesta = 0;
  try {
    // If the box cannot be shown the answer stays 0, and the error is still written to the log.
    respuesta = ui::MsgBox(mensaje, Botones, titulo);
  } catch (...) {
  }
  try {
    QFile f(archivo);
    // Opened to append, so earlier lines are kept. A file that cannot be opened is passed over,
    // and the user's answer is still returned.
    if (!archivo.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Append)) {
      const QDateTime ahora = QDateTime::currentDateTime();
      const QString linea = ahora.toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char(' ') +
                            ahora.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" Rutina: ") +
                            parteRutina.trimmed() + QStringLiteral(" Mensaje ") + mensaje.trimmed() +
                            QStringLiteral(" Respondió : ") + nombreRespuesta(respuesta) + QStringLiteral("\r\n");
      // Written as single-byte Windows-1252 text, accents included. The file is not opened in text
      // mode, so the line carries its own carriage return and line feed.
      f.write(rt::toCp1252(linea));
      f.flush();
      f.close();
    }
  } catch (...) {
  }
  return respuesta;
}

}  // namespace data
