#include "common/Scripts.h"

#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <optional>

using namespace data;

namespace common {

namespace {

const QString kCR = QStringLiteral("\r");
const QString kCrLf = QStringLiteral("\r\n");
const QString kInicio = QStringLiteral("BEGIN TRANSACTION ");
const QString kCommit = QStringLiteral("COMMIT TRANSACTION");
const QString kRollback = QStringLiteral("ROLLBACK TRANSACTION");

QString lineaError(const db::Error& e) {
  return QString::number(e.nativeError) + QStringLiteral(" : ") + e.description + kCrLf;
}

// One line per error; of several, the last one (the server's "statement terminated") is left out.
QString textoFalla(const db::Errors& errores, bool soloPrimero) {
  if (errores.isEmpty()) return QString();
  if (soloPrimero || errores.Count() == 1) return lineaError(errores.first());
  QString texto;
  for (int i = 0; i < errores.Count() - 1; ++i) texto += lineaError(errores[i]);
  return texto;
}

// The embedded database locked by another connection's writing, after the time-out.
bool esBaseBloqueada(const db::Error& e) {
  return e.nativeError == db::native::kDeadlockOrBusy && e.sqlState == QLatin1String("HYT00");
}

void ejecuta(DB_Dll& base, const QString& texto) {
  QString sql = texto;
  long afectadas = 0;
  base.EjecutaConsultaSQL(sql, afectadas);
}

// What differs between the two runners.
struct Modo {
  QString rutina;
  bool soloPrimero = false;         // the failure text holds the first error only
  bool silencioDuplicado = false;
  bool silencioReferencia = false;
  bool muestraMensaje = true;
  bool limpiaDespuesDelAviso = false;
};

// Runs `lote` (already built) and commits it; on any failure rolls back, records and tells.
// Never reports success unless the commit itself left the error collection empty.
void corre(const QString& lote, const Modo& modo, bool& HuboError, long& ErrorNativo, QString& TextoError) {
  DB_Dll& base = gDB();
  // A transaction the caller has open is the caller's: the batch's BEGIN and COMMIT nest inside
  // it, as on the server, and only a failure of the batch rolls back (all of it, as the server's
  // ROLLBACK does). The batch goes on after a statement error, as the server's does, so that
  // every error is reported.
  struct ModoLote {
    db::Connection& c;
    db::BatchErrors antes;
    explicit ModoLote(db::Connection& con) : c(con), antes(con.batchErrors()) {
      c.setBatchErrors(db::BatchErrors::GoOnAsServer);
    }
    ~ModoLote() { c.setBatchErrors(antes); }
  } modoLote(base.gCnn());
  StepRunner paso(modo.rutina);
  bool terminado = false;  // committed or rolled back
  paso.ejecuta([&] {
    // The batch: its errors stay in the collection. A raised failure is not asked about here,
    // but it is a failed batch all the same: nothing is committed after it.
    std::optional<rt::RuntimeError> levanto;
    try {
      ejecuta(base, lote);
    } catch (const rt::RuntimeError& e) {
      levanto = e;
    }

    // The commit, only when every statement ran (and the batch step itself did not fail); a
    // failed commit is a failed save.
    bool falla = false;
    QString registrada = lote;
    paso([&] {
      if (levanto || !base.gCnn().errors().isEmpty()) {
        falla = true;
        return;
      }
      ejecuta(base, kCommit);
      if (base.gCnn().errors().isEmpty()) {
        terminado = true;
        return;
      }
      falla = true;
      registrada = lote + kCR + kCommit;
    });
    if (!falla) return;

    QString texto;
    bool bloqueada = false;
    paso([&] {
      db::Errors errores = base.gCnn().errors();
      if (errores.isEmpty() && levanto) {
        db::Error e;
        e.number = static_cast<int32_t>(levanto->number());
        e.description = levanto->description();
        e.source = levanto->source();
        errores.add(e);
      }
      const db::Error primero = errores.isEmpty() ? db::Error{} : errores.first();
      QString lineas = textoFalla(errores, modo.soloPrimero);
      QString salida = lineas;
      if ((modo.silencioDuplicado && primero.nativeError == db::native::kDuplicateKey) ||
          (modo.silencioReferencia && primero.nativeError == db::native::kReference)) {
        salida = primero.description;
        lineas.clear();
      }
      bloqueada = esBaseBloqueada(primero);
      HuboError = true;
      ErrorNativo = primero.nativeError;
      TextoError = salida;
      texto = lineas;
    });
    paso([&] {
      base.gCnn().errors().Clear();
      ejecuta(base, kRollback);  // its own failure changes nothing: the batch is already lost
      terminado = true;
    });
    paso([&] {
      QString proceso = base.programa();
      // Blocked by another workstation's writing: the error row would wait for the same lock a
      // second time. It goes to the log file at once.
      if (bloqueada) RegistraErrorEnLog(registrada, proceso, ErrorNativo, texto);
      else RegistraError(registrada, proceso, ErrorNativo, texto);
    });
    paso([&] {
      if (!texto.isEmpty() && modo.muestraMensaje)
        ui::MsgBox(texto, ui::vbOKOnly | ui::vbCritical, QLatin1String(kTituloAvisoOperador));
    });
    if (modo.limpiaDespuesDelAviso) paso([&] { base.gCnn().errors().Clear(); });
  });
  if (!terminado) {
    // Left half-way on a raised failure: what was sent is undone and the caller told so.
    HuboError = true;
    try {
      ejecuta(base, kRollback);
    } catch (...) {
    }
  }
}

}  // namespace

void GActualizarDatoScript(const QStringList& Sentencias, bool& HuboError, long& ErrorNativo,
                           bool SilencioDuplicado, bool SilencioReferencia, QString& Lote, QString& TextoError,
                           bool MuestraMensaje) {
  HuboError = false;
  QString cuerpo;
  for (const QString& s : Sentencias)
    if (!s.trimmed().isEmpty()) cuerpo += kCR + s;
  if (cuerpo.isEmpty()) return;
  Lote = kInicio + kCR + kCR + cuerpo + kCR;
  Modo modo;
  modo.rutina = QStringLiteral("GActualizarDatoScript");
  modo.silencioDuplicado = SilencioDuplicado;
  modo.silencioReferencia = SilencioReferencia;
  modo.muestraMensaje = MuestraMensaje;
  corre(Lote, modo, HuboError, ErrorNativo, TextoError);
}

void GActualizarDatoScript(const QStringList& Sentencias, bool& HuboError, long& ErrorNativo) {
  QString lote;
  QString texto;
  GActualizarDatoScript(Sentencias, HuboError, ErrorNativo, false, false, lote, texto, true);
}

void gActualizarDatosScript2(QString& Script, bool& HuboError, long& ErrorNativo) {
  HuboError = false;
  if (Script.trimmed().isEmpty()) return;
  Script = kInicio + kCR + kCR + Script + kCR;
  Modo modo;
  modo.rutina = QStringLiteral("gActualizarDatosScript2");
  modo.soloPrimero = true;
  modo.limpiaDespuesDelAviso = true;
  QString texto;
  corre(Script, modo, HuboError, ErrorNativo, texto);
}

QDateTime FechaServidor() {
  QDateTime fecha;
  try {
    DB_Dll& base = gDB();
    // Without a connection there is nobody to ask (and no reconnection dialog to show).
    // The embedded engine's getDate() is this machine's clock: read without a statement.
    if (base.HoraLocalDelMotor(fecha)) return fecha;
    if (base.gCnn().State() == db::adStateOpen) {
      db::Recordset rs;
      try {
        QString sql = QStringLiteral("select  getDate() as fecha");
        base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
        if (rs.State() == db::adStateOpen && !rs.EOF()) {
          // To the whole second, as the text form the rows are stamped with. A date read as one
          // is cut there (each logged line asks the clock); any other answer goes through its text.
          const rt::Value& valor = rs.value(QStringLiteral("fecha"));
          QDateTime leida;
          if (valor.isDate() && valor.dateValue().isValid()) {
            const QDateTime d = valor.dateValue();
            leida = QDateTime(d.date(), QTime(d.time().hour(), d.time().minute(), d.time().second()));
          } else {
            leida = rt::CDate(rt::Value(rt::Format(valor, QStringLiteral("dd/mm/yyyy hh:mm:ss"))));
          }
          if (leida.isValid()) fecha = leida;
        }
      } catch (...) {
      }
      try {
        base.CierraRecordset(rs);
      } catch (...) {
      }
    }
  } catch (...) {
  }
  if (fecha.isValid()) return fecha;
  try {
    if (Session::current().UsaFechaDelDia) {
      const rt::Value operativa(Cfg(QStringLiteral("FECHAOPERHASTA")));
      if (rt::IsDate(operativa)) return rt::CDate(operativa);
    }
  } catch (...) {
  }
  const QDateTime ahora = QDateTime::currentDateTime();
  return QDateTime(ahora.date(), QTime(ahora.time().hour(), ahora.time().minute(), ahora.time().second()));
}

void CierraTransaccionesPendientes() {
  try {
    DB_Dll& base = gDB();
    int abiertas = 0;
    try {
      std::unique_ptr<db::Recordset> rs = base.gCnn().Execute(QStringLiteral("SELECT @@TRANCOUNT"));
      if (!rs || rs->State() != db::adStateOpen || rs->EOF()) return;
      abiertas = rt::toLong(rs->value(0));
    } catch (...) {
      return;  // no connection, or a server without the count: nothing is touched
    }
    if (abiertas <= 0) return;
    // Whatever left it open did not get to its own commit: its work is not trusted.
    ejecuta(base, kRollback);
    if (!base.gCnn().errors().isEmpty()) ui::MsgBox(base.gCnn().errors().first().description, ui::vbOKOnly);
    QString proceso = base.programa();
    RegistraError(kRollback, proceso, 0,
                  QStringLiteral("Transacción pendiente deshecha (niveles abiertos: %1)").arg(abiertas));
  } catch (...) {
  }
}

}  // namespace common
