// DB_Dll: recordsets, statements and the object's own error dialog and log.
#include "data/DB_Dll.h"

#include "platform/runtime/StepProtocol.h"
#include "platform/db/Errors.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>
#include <QFile>

using namespace helper;

namespace data {

namespace {

bool esCaida(long numero) { return numero == db::err::kGeneralFailure || numero == db::err::kConnectionClosed; }

// The four conditions a statement's caller judges from the error collection without a box.
bool esCondicionSilenciosa(long numero) {
  return numero == db::err::kGeneralFailure || numero == db::err::kIntegrityViolation ||
         numero == db::err::kNoSuchTable || numero == db::err::kSyntax;
}

QString quitaMarca(const QString& sql) {
  QString t = sql;
  return t.remove(QStringLiteral("@Admin_"), Qt::CaseInsensitive);
}

bool esLetra(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }

QString palabra(const QString& s, int& i) {
  const int n = s.size();
  while (i < n && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t'))) ++i;
  const int from = i;
  while (i < n && esLetra(s[i])) ++i;
  return s.mid(from, i - from).toUpper();
}

bool empiezaTransaccion(const QString& s, int i) {
  const QString w1 = palabra(s, i);
  if (w1 == QLatin1String("COMMIT") || w1 == QLatin1String("ROLLBACK")) return true;
  if (w1 != QLatin1String("BEGIN") && w1 != QLatin1String("SAVE") && w1 != QLatin1String("SET")) return false;
  QString w2 = palabra(s, i);
  if (w1 == QLatin1String("BEGIN") && w2 == QLatin1String("DISTRIBUTED")) w2 = palabra(s, i);
  if (w1 == QLatin1String("SET")) return w2 == QLatin1String("TRANSACTION");
  return w2 == QLatin1String("TRAN") || w2 == QLatin1String("TRANSACTION");
}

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
  const int n = sql.size();
  bool inicio = true;  // at the start of a statement
  int i = 0;
  while (i < n) {
    const QChar c = sql[i];
    if (c == QLatin1Char('\'')) {
      for (++i; i < n; ++i) {
        if (sql[i] != QLatin1Char('\'')) continue;
        if (i + 1 < n && sql[i + 1] == QLatin1Char('\'')) {
          ++i;
          continue;
        }
        break;
      }
      ++i;
      inicio = false;
      continue;
    }
    if (c == QLatin1Char('[')) {
      while (i < n && sql[i] != QLatin1Char(']')) ++i;
      ++i;
      inicio = false;
      continue;
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
      while (i < n && sql[i] != QLatin1Char('\r') && sql[i] != QLatin1Char('\n')) ++i;
      continue;
    }
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(';')) {
      inicio = true;
      ++i;
      continue;
    }
    if (c.isSpace()) {
      ++i;
      continue;
    }
    if (inicio) {
      if (empiezaTransaccion(sql, i)) return true;
      inicio = false;
    }
    ++i;
  }
  return false;
}

bool DB_Dll::transaccionAbierta(db::Connection& c) {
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

void DB_Dll::AbrirRecordset(QString& SentenciaSQL, db::Recordset& Lrcs, db::Connection* Conexionactiva,
                            int CursorType, int LockType, int Options, bool ConvOracle) {
  db::Connection& con = Conexionactiva ? *Conexionactiva : gCnn();
  int reconexiones = 0;
  QString texto;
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
        if (&con == &gCnn()) {
          ReintentaConectar();
          if (!gOpenFlag) ReintentaConectar();
          ok = gOpenFlag;
        } else {
          ok = reconecta(con) || reconecta(con);
        }
        if (ok) {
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

void DB_Dll::CierraRecordset(db::Recordset& LrcsTemp) {
  for (;;) {
    try {
      if (LrcsTemp.State() != db::adStateClosed) LrcsTemp.Close();
      return;
    } catch (const rt::RuntimeError& e) {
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
    const bool drop = SentenciaSQL.contains(QLatin1String("DROP"), Qt::CaseInsensitive);
    const bool create = SentenciaSQL.contains(QLatin1String("CREATE"), Qt::CaseInsensitive);
    const bool borra = SentenciaSQL.contains(QLatin1String("DELETE"), Qt::CaseInsensitive);
    const bool marca = SentenciaSQL.contains(QLatin1String("@ADMIN_"), Qt::CaseInsensitive);
    if (drop && create && !borra && !marca) SentenciaSQL = SS_TSinonimos(SentenciaSQL);
    else SentenciaSQL = quitaMarca(SentenciaSQL);
    transaccion = EsSentenciaTransaccion(SentenciaSQL);

    if (EsOracle(gCnn())) {
      EjecutaScriptOracle(SentenciaSQL, RecordsAffected);
    } else {
      db::ExecResult resultado;
      long afectadas = 0;
      const bool ok = gCnn().tryExecute(SentenciaSQL, &afectadas, &resultado);
      RecordsAffected = afectadas;
      if (transaccion) anotaTransacciones();
      if (ok && Lrcs) {
        CierraRecordset(*Lrcs);
        if (!resultado.resultSets.isEmpty())
          Lrcs->attach(std::move(resultado.resultSets.last()), &gCnn(), db::adLockReadOnly);
      }
      // A truncation (8152) stays in the collection like any other failure: a save that read
      // an empty collection would commit a batch whose statement never ran.
      if (!ok && !gCnn().errors().isEmpty()) throw db::DbError(gCnn().errors().first());
    }
  } catch (const rt::RuntimeError& e) {
    if (!esCondicionSilenciosa(e.number()) && !transaccion)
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
    archivo = ArchivoLogErrores();
  } catch (...) {
  }
  const QString mensaje = QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(CodErr.number()).trimmed() +
                          QStringLiteral(") ") + CodErr.description().trimmed();
  const QString parteRutina = Rutina.isEmpty() ? QString() : QStringLiteral(" - ") + Rutina;
  const QString titulo = CodErr.source() + parteRutina + QStringLiteral(" Aviso al operador!!! ");
  if (CodErr.number() == 0) return 0;
  int respuesta = 0;
  try {
    respuesta = ui::MsgBox(mensaje, Botones, titulo);
  } catch (...) {
  }
  try {
    QFile f(archivo);
    if (!archivo.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Append)) {
      const QDateTime ahora = QDateTime::currentDateTime();
      const QString linea = ahora.toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char(' ') +
                            ahora.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" Rutina: ") +
                            parteRutina.trimmed() + QStringLiteral(" Mensaje ") + mensaje.trimmed() +
                            QStringLiteral(" Respondió : ") + nombreRespuesta(respuesta) + QStringLiteral("\r\n");
      f.write(rt::toCp1252(linea));
      f.flush();
      f.close();
    }
  } catch (...) {
  }
  return respuesta;
}

}  // namespace data
