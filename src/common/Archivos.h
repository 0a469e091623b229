#pragma once
// Starting a command and waiting for it, and the file tests and copy the picture module and the
// cash-register closing use. Paths are texts in the system's own form: "C:\..." or "\\server\..."
// (and "/..." here) count as absolute, anything else as relative to the program folder; a "\"
// stands for the folder separator whenever a file is touched, and a name is found without
// regard to case when no file of the exact name exists.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace common {

// Starts `comando` (split into program and arguments as a shell would, but no shell runs it).
// With `noEspera` false it returns once the program ended, the event loop running meanwhile.
// A program that does not exist raises 53; any other failed start returns false with the
// reason in `error` ("Acceso denegado", "Error desconocido"); `error` is untouched on success.
bool EjecutaYEspera(const QString& comando, QString& error, bool noEspera);
// The same for a program and its arguments as given (a family command line is one argument),
// started with `entorno` (where a secret travels instead of the command line).
bool EjecutaYEspera(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& entorno,
                    QString& error, bool noEspera);

// Whether the file can be opened for reading (a folder cannot).
bool ExisteArchivo(const QString& ruta);
// The same after every double quote of the path has been removed.
bool VerificaArchivo(const QString& ruta);

// Copies the whole file, any size. The destination is written beside itself and put in place
// only once the copy is whole, so a failed copy keeps the old destination; a file copied onto
// itself stays as it was. False when the source cannot be read or any step fails.
bool CopiaArchivo(const QString& origen, const QString& destino);
// The same, `alAvanzar` told the bytes copied after every block; returning false stops the copy
// as a failure (progress shown by the caller; tests inject a failure with it).
bool CopiaArchivo(const QString& origen, const QString& destino, const std::function<bool(int64_t)>& alAvanzar);

// The path completed under the program folder when relative; a folder (no "." from the second
// character on) gets a trailing separator. Under 3 characters: "".
QString RutaAbsoluta(const QString& ruta);
// The same, completed under `carpeta`.
QString RutaAbsolutaBajo(const QString& ruta, const QString& carpeta);
// Whether the path counts as absolute (drive letter, "\\" or "/" at the start).
bool EsRutaAbsoluta(const QString& ruta);

// The path as the file system takes it: "\" becomes "/" and every part of it is found without
// regard to case when the exact name does not exist (a missing part stays as written).
QString RutaEnDisco(const QString& ruta);
// The same, for a path looked up again and again (a thumbnail per scanned article): a folder's
// listing is kept while the folder's modification time stays, once that time is two seconds in
// the past (so that no change within the file system's time step goes unseen).
QString RutaEnDiscoListada(const QString& ruta);
// A folder resolved as RutaEnDiscoListada does, as an absolute path; empty when it is no folder.
QString CarpetaListada(const QString& carpeta);
// A file of a folder CarpetaListada gave: its path when the exact name exists or the folder holds
// one equal to it without regard to case (the listing kept as RutaEnDiscoListada keeps it);
// empty when there is none. Resolving the folder once serves many names.
QString NombreEnCarpetaListada(const QString& carpeta, const QString& nombre);

}  // namespace common
