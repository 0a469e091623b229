#pragma once
// The secrets of the command line: the "@Password" value, which is the operator's password or
// the secret with which a calling program vouches for the operator. The family's programs pass
// them on the command line, so the program reads its arguments into memory of its own and at
// once writes over the secrets in the process's argument memory: `ps` and /proc/<pid>/cmdline
// never show them for the rest of the run.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace data {

// The [start, end) ranges of a command-line text that hold secrets: after every occurrence of
// "@Password" (found as the start-up finds items, without regard to case), from the first
// character that is neither "=" nor a blank up to the next ";" (the end of the text without one).
QList<QPair<qsizetype, qsizetype>> TramosSecretosLinea(const QString& linea);

// The text with those ranges written over with "x" (same length).
QString OcultaSecretosLinea(const QString& linea);

// The same on the arguments as the process holds them (bytes in the local encoding, joined by
// blanks into the command-line text): each argument keeps its length, the bytes of its secrets
// become "x". An argument that does not decode exactly and holds part of a secret is written
// over whole, its ";" kept.
QList<QByteArray> OcultaSecretosArgumentos(const QList<QByteArray>& argumentos);

// Writes over the secrets of argv[1] .. argv[argc - 1] in place.
void BorraSecretosArgumentos(int argc, char** argv);

}  // namespace data
