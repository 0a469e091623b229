#pragma once
// The common error routine and the error table.
//
// ManejaError shows a trapped failure ("Ha ocurrido el Siguiente Error (n) ...", titled with the
// error's source, the routine and " Aviso al operador!!! - 2 "), appends a line to KVERR.LOG in
// the temporary folder (rt::tempFolder(), which stands for the TMP/TEMP rule of the Windows
// program) and returns the answer; callers follow the protocol of StepRunner.h. Error 0 shows
// nothing and writes nothing. The data layer reaches this routine through the hook of
// data/RutinaErrores.h, which InstalaServiciosComunes (ServiciosComunes.h) fills.
//
// RegistraError records a failed statement as an AUX_ERR row; MensajeErrorActualizacion turns
// the usual failures of a data-entry save into operator texts.

#include "platform/runtime/RuntimeError.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace common {

// Returns the answer pressed (1 OK ... 7 No), or 0 for error number 0. Never raises.
int ManejaError(const rt::RuntimeError& error, int botones = 18, const QString& rutina = QString());

// The log's name of an answer: "Abortar", "Reintentar", "Ignorar", "Cancelar", "Sí", "No";
// empty for OK and anything else.
QString NombreRespuesta(int respuesta);
// The log line without its CR LF ("MM-DD-YYYY HH:MM:SS Rutina: - r Mensaje m Respondió : a").
QString LineaLogError(const QDateTime& momento, const QString& rutina, const QString& mensaje, int respuesta);
// KVERR.LOG in the temporary folder, found without regard to case.
QString ArchivoLogError();

// The clock of the log line and of AUX_ERR.fecha. An empty clock restores the system's;
// returns the one it replaces (tests pin a fixed time).
using Reloj = std::function<QDateTime()>;
Reloj setReloj(Reloj reloj);
QDateTime Ahora();

// Adds an AUX_ERR row through gDB. An empty `proceso` is replaced, in the caller's variable
// too, by the program's name. Failures are swallowed, but the row is never lost: when the table
// does not take it, it goes to KVERR.LOG (RegistraErrorEnLog). True when the table took it.
bool RegistraError(const QString& sentencia, QString& proceso, long numero, const QString& descripcion);
// The AUX_ERR row as one KVERR.LOG line ("AUX_ERR no disponible, la fila: Proceso: ... | fecha:
// ... | Error: ... | Descripcion: ... | Sql: ... | PC: ... | Usuario: ..."), the description
// fitted to 250 characters as the table would hold it; line breaks inside a value are written
// as \r and \n (a backslash as \\). Never fails.
void RegistraErrorEnLog(const QString& sentencia, const QString& proceso, long numero, const QString& descripcion);

// A failed save, judged by `error` and by the first error of the main connection's collection:
// 3421 / native 1010 "Error en conversion de datos", native 515 nulls, native 2627 (a real
// unique violation) "Clave Duplicada". These show their box, clear the collection (not for
// 3421) and return 0; anything else goes to ManejaError as "Actualizar Datos" and returns its
// answer when it is 3, 4 or 5, else 0.
int MensajeErrorActualizacion(const rt::RuntimeError& error, const QString& columna);

}  // namespace common
