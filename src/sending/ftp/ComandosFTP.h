#pragma once
// One FTP job described by a command string of "KEY=value;" pairs (DOWNLOAD, SERVER, USUARIO,
// PASSWORD, PUERTO, ARCHIVO, DIRWEB, DIRDESTINO, PROXY, PROXYPASS): download, upload or delete
// one file, every file, or every file named in the list file "ComandosI.txt" (one retry after a
// reconnection), shown in the notification above the task bar. A blank string opens the FTP
// client window instead. A refused connection tries the installation's fallback host
// (FtpServidorAlternativo) once; with none set there is no second attempt.
//
// The error flag comes back true unless a listed file reached the server. A failing step of the
// driver is put to the operator ("Atencion", Abort/Retry/Ignore).

#include <QString>

#include <functional>

namespace sending {

inline constexpr char kArchivoComandos[] = "ComandosI.txt";

// The value of a key as the driver finds it: the first occurrence of the key's text anywhere in
// the string (any case), the character after it skipped, up to the next ";". Empty when absent;
// a key without a later ";" raises.
QString ValorComando(const QString& comando, const QString& clave);

// What the job could not do (no connection, TLS refused or cut, a certificate refused, a listing
// or a transfer that failed) is told once at its end in the client's words, which name the server
// and what to check: in `Motivo` when the caller gives it (and tells it itself), else in a box
// ("Atencion").
void EjecutaComandosFTP(QString& ComandoFTP, bool& HuboError, QString& CarpetaLista, QString* Motivo = nullptr);

// Told the notification's caption, title and information line each time the driver sets them
// (tests follow the run with it); returns the one it replaces.
using ObservadorNotificacion = std::function<void(const QString& caption, const QString& titulo, const QString& info)>;
ObservadorNotificacion setObservadorNotificacion(ObservadorNotificacion observador);

}  // namespace sending
