/*
 * Turns a trapped failure into an operator message plus a line in a Windows-1252 text log, and
 * records failed statements as rows of a database table, with that same log as the fallback. The
 * log lines are all built by LineaLogError and take their time from Ahora, as the table's date
 * does, so replacing the clock changes both. The database paths go through gDB; after a failed
 * save the error collection of its main connection picks the message, and is emptied once a known
 * error has been shown. The logging and recording routines swallow exceptions, since they run
 * while another failure is being handled; MensajeErrorActualizacion has no such guard.
 */
#include "common/ManejaError.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/DialogService.h"

#include <QFile>

using namespace helper;
using namespace data;

namespace common {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A function-local static is built on first use, so the clock can be set or read during another
// file's static initialisation without depending on construction order.
Reloj& reloj() {
  static Reloj r;
  return r;
}

// The helper library's computer name.
QString nombreEquipo() { return sistema().NombreEquipo(); }

}  // namespace

Reloj setReloj(Reloj r) {
  // Moving leaves the stored function in an unspecified state; the assignment that follows gives
  // it a definite value again.
  Reloj anterior = std::move(reloj());
  reloj() = std::move(r);
  return anterior;
}

QDateTime Ahora() {
  const Reloj& r = reloj();
  // An empty std::function tests false, and calling it would throw, so the system clock answers
  // until a clock has been set.
  return r ? r() : QDateTime::currentDateTime();
}

QString NombreRespuesta(int respuesta) {
  switch (respuesta) {
    case ui::vbAbort: return QStringLiteral("Abortar");
    case ui::vbRetry: return QStringLiteral("Reintentar");
    case ui::vbIgnore: return QStringLiteral("Ignorar");
    case ui::vbCancel: return QStringLiteral("Cancelar");
    case ui::vbYes: return QStringLiteral("Sí");
    case ui::vbNo: return QStringLiteral("No");
    default: return QString();
  }
}

QString LineaLogError(const QDateTime& momento, const QString& rutina, const QString& mensaje, int respuesta) {
  // The trim drops the separator's leading blank: routine "Grabar" becomes "- Grabar". An empty
  // routine adds nothing, which leaves two blanks between "Rutina:" and "Mensaje".
  const QString parteRutina = rutina.isEmpty() ? QString() : (QStringLiteral(" - ") + rutina).trimmed();
  return momento.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(" ") +
         momento.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" Rutina: ") + parteRutina +
         QStringLiteral(" Mensaje ") + mensaje.trimmed() + QStringLiteral(" Respondió : ") +
         NombreRespuesta(respuesta);
}

QString ArchivoLogError() { return rt::tempFile(QStringLiteral("KVERR.LOG")); }

int ManejaError(const rt::RuntimeError& error, int botones, const QString& rutina) {
  int respuesta = 0;
  try {
    // The file is opened (and so created) even when nothing will be written, as it always was.
    QFile log(ArchivoLogError());
    // Append keeps the earlier lines. A failed open is only remembered, so the operator still gets
    // the message when the log cannot be written.
    const bool abierto = log.open(QIODevice::WriteOnly | QIODevice::Append);
    const QString mensaje = QStringLiteral("Ha ocurrido el Siguiente Error (") +
                            QString::number(error.number()).trimmed() + QStringLiteral(") ") +
                            error.description().trimmed();
    const QString titulo = error.source() + (rutina.isEmpty() ? QString() : QStringLiteral(" - ") + rutina) +
                           QStringLiteral(" Aviso al operador!!! - 2 ");
    if (error.number() != 0) {
      // The box comes before the log line because the line carries the answer. The answer is
      // stored before any writing, so an exception while logging still returns what the operator
      // pressed.
      respuesta = ui::MsgBox(mensaje, botones, titulo);
      if (abierto) {
        log.write(rt::toCp1252(LineaLogError(Ahora(), rutina, mensaje, respuesta) + kCrLf));
        log.flush();
      }
    }
  } catch (...) {
    // Nothing of this routine may reach its caller: the answer already given stands.
  }
  return respuesta;
}

namespace {

// The row's date: to the minute, as the "dd/mm/yy hh:mm" text the row always carried.
QDateTime fechaFila() {
  // Rebuilding the time from hour and minute alone drops seconds and milliseconds: 10:45:37
  // becomes 10:45:00.
  QDateTime fecha = Ahora();
  fecha.setTime(QTime(fecha.time().hour(), fecha.time().minute()));
  return fecha;
}

// A text on one log line: line breaks (and the backslash) written as escapes, nothing lost.
QString enUnaLinea(QString texto) {
  // The backslash has to go first. Replaced later, it would double the ones just written for CR
  // and LF, and a real line break would look like a typed backslash and letter.
  texto.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  texto.replace(QLatin1Char('\r'), QLatin1String("\\r"));
  texto.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return texto;
}

}  // namespace

bool RegistraError(const QString& sentencia, QString& proceso, long numero, const QString& descripcionDada) {
  // Taken before the recordset opens: a caller may pass the text of a connection error, and
  // opening a recordset clears the connection's errors.
  const QString descripcion = descripcionDada;
  bool escrita = false;
  try {
    // Inside the try, so a failure to get the program's name also ends in the log, with proceso
    // still empty.
    if (proceso.isEmpty()) proceso = gDB().programa();
    DB_Dll& base = gDB();
    db::Recordset rs;
    // The selected row is not used. The query only gives the recordset the table's columns for
    // AddNew, and top 1 keeps it from bringing more rows.
    QString sql = QStringLiteral("select  top 1 * from AUX_ERR  with(nolock) ");
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenDynamic, db::adLockOptimistic, -1, true);
    // This inner try catches a refused row here, so that the recordset is still closed below.
    try {
      rs.AddNew();
      rs.Fields(QStringLiteral("Proceso")) = rt::Value(proceso);
      rs.Fields(QStringLiteral("fecha")) = rt::Value(fechaFila());
      rs.Fields(QStringLiteral("Error")) = rt::Value(static_cast<int32_t>(numero));
      rs.Fields(QStringLiteral("Descripcion")) = rt::Value(utiles().RellenaDerecha(descripcion, 250));
      rs.Fields(QStringLiteral("Sql")) = rt::Value(sentencia);
      rs.Fields(QStringLiteral("PC")) = rt::Value(nombreEquipo());
      rs.Fields(QStringLiteral("Usuario")) = rt::Value(Session::current().UsuarioLogeado);
      rs.Update();
      // Reached only when Update has returned, so a failure in a field or in the save itself sends
      // the row to the log. It stays true if closing fails afterwards, which keeps a saved row
      // from being logged as well.
      escrita = true;
    } catch (...) {
      try {
        // Drops the half-filled new row before the recordset is closed. A failure here is ignored
        // because the log fallback runs in either case.
        rs.CancelUpdate();
      } catch (...) {
      }
    }
    base.CierraRecordset(rs);
  } catch (...) {
  }
  if (!escrita) RegistraErrorEnLog(sentencia, proceso, numero, descripcion);
  return escrita;
}

void RegistraErrorEnLog(const QString& sentencia, const QString& proceso, long numero, const QString& descripcion) {
  try {
    QString pc, usuario;
    // Missing names must not cost the line: if the computer name raises, both stay empty; if only
    // the user does, the computer name is kept.
    try {
      pc = nombreEquipo();
      usuario = Session::current().UsuarioLogeado;
    } catch (...) {
    }
    // The description is fitted and trimmed before it is escaped, so the escapes do not count
    // towards the 250 characters and none is cut in half. The date and the number need no
    // escaping, as they cannot hold a line break.
    const QString fila =
        QStringLiteral("AUX_ERR no disponible, la fila: Proceso: ") + enUnaLinea(proceso) + QStringLiteral(" | fecha: ") +
        fechaFila().toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral(" | Error: ") +
        QString::number(numero) + QStringLiteral(" | Descripcion: ") +
        enUnaLinea(rt::RellenaDerecha(descripcion, 250).trimmed()) + QStringLiteral(" | Sql: ") + enUnaLinea(sentencia) +
        QStringLiteral(" | PC: ") + enUnaLinea(pc) + QStringLiteral(" | Usuario: ") + enUnaLinea(usuario);
    QFile log(ArchivoLogError());
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // Nobody was asked anything, so the answer is 0; NombreRespuesta gives an empty text for it
    // and the line ends after "Respondió : ".
    log.write(rt::toCp1252(LineaLogError(Ahora(), QStringLiteral("RegistraError"), fila, 0) + kCrLf));
    log.flush();
  } catch (...) {
  }
}

int MensajeErrorActualizacion(const rt::RuntimeError& error, const QString& columna) {
  const QString conversion = QStringLiteral("Verifique las siguientes opciones: ") + kCrLf + kCrLf +
                             QStringLiteral("1) Ha ingresado letras donde debe ingresar numeros") + kCrLf + kCrLf +
                             QStringLiteral("2) Debe ingresar una fecha y el formato es incorrecto") + kCrLf + kCrLf +
                             QStringLiteral("En el campo: ") + columna;
  const int estilo = ui::vbOKOnly | ui::vbCritical;
  // Judged by the raised error alone, before the connection's collection is looked at.
  if (error.number() == 3421) {
    ui::MsgBox(conversion, estilo, QStringLiteral("Error en conversion de datos"));
    return 0;
  }
  db::Errors& errores = gDB().gCnn().errors();
  if (!errores.isEmpty()) {
    // Only the first entry decides the message; later ones are not examined.
    const db::Error primero = errores.first();
    const QString descripcion = QStringLiteral("Descripcion del Error: ") + QString::number(primero.nativeError) +
                                QStringLiteral(" - ") + primero.description;
    bool tratado = true;
    switch (primero.nativeError) {
      case 1010:
        ui::MsgBox(conversion, estilo, QStringLiteral("Error en conversion de datos "));
        break;
      case 515:
        ui::MsgBox(descripcion, estilo, QStringLiteral("Error en conversion de datos - NULOS NO PERMITIDO"));
        break;
      case 2627:
      case 2601:  // the server's unique index: the same duplicate for the operator
        ui::MsgBox(descripcion + kCrLf + kCrLf +
                       QStringLiteral("La grabacion se ha cancelado... Cambie el campo principal e intente grabar "
                                      "nuevamente"),
                   estilo, QStringLiteral("Clave Duplicada"));
        break;
      default:
        // An unknown native code leaves the collection as it is and goes on to ManejaError, just
        // as an empty collection does.
        tratado = false;
    }
    if (tratado) {
      errores.Clear();
      return 0;
    }
  }
  const int r = ManejaError(error, ui::vbAbortRetryIgnore | ui::vbCritical, QStringLiteral("Actualizar Datos"));
  // The comparisons bind tighter than the conditional, so together they choose between r and 0.
  // ManejaError gives 0 when the error number is 0 or the box itself fails, and that 0 is passed
  // on.
  return r == ui::vbAbort || r == ui::vbRetry || r == ui::vbIgnore ? r : 0;
}

}  // namespace common
