#pragma once
// MenuExes: starts another program of the family for the session's operator on the session's
// database, with the family's command line, and hands back its process id.
//
// No secret goes on the command line (every local user can read it): "@Password=" stays empty,
// and the installation's vouched-login secret, when one is configured, reaches the child only
// in its environment (VENTAS_VOUCHED_LOGIN), which the child's start-up reads in place of
// "@Password" and then removes.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace data {

inline constexpr const char* kVariableIngresoAvalado = "VENTAS_VOUCHED_LOGIN";

// The command line after the program's path; it begins with its blank.
QString LineaProgramaHermano(const QString& parametroAdicional);
// Whether a value would add an item of its own to that line (it holds "@").
bool AgregaItemLinea(const QString& valor);
// The name of the first value of the line that would (the additional parameter, the server, the
// database, the operator, the cash box), empty when none would.
QString DatoInseguroLinea(const QString& parametroAdicional);

// The executable a program text names: after "SHELL:" (any case) or as given, a "/..." path or
// a text holding "\" is a full path (from the seventh character when it holds a backslash, as
// the family writes it); a name is found in the program folder, then beside this program,
// without regard to case, "X.exe" also matching "X". Empty when no such file exists.
QString RutaProgramaHermano(const QString& programa);

// Steps 1-5 under the common error routine as "MenuExes": a blank in the additional parameter
// keeps only what follows it (the caller's text changes too); `tarea` gets the started process's
// id, 0 when none started, and then "Opcion no Implementada!" is shown. A value that would add an
// item to the line (DatoInseguroLinea) is refused with its own message and nothing starts.
void MenuExes(const QString& programa, QString& parametroAdicional, int64_t& tarea);

// A parameter the caller builds from its own fixed items: each item's fixed text ("@IDARTICULO=",
// ";@IdDeposito=") followed by an outside value. Only the values are checked, so the caller's
// ";" and "@" pass while a value still cannot add an item of its own.
struct ItemParametro {
  QString item;
  QString valor;
};
using ParametroArmado = QList<ItemParametro>;

// Whether a value could start an item or a line of its own: it holds ";", "@", "|" or a line break.
bool ValorInseguroItem(const QString& valor);
// The items in order, each fixed text followed by its value.
QString UneParametro(const ParametroArmado& items);

// MenuExes with a built parameter: a value ValorInseguroItem refuses shows its message and starts
// nothing; otherwise the joined text goes on as the additional parameter (cut at its first blank
// as above), the session's values still checked by DatoInseguroLinea.
void MenuExes(const QString& programa, const ParametroArmado& parametro, int64_t& tarea);

// Reads, and removes from the environment, a vouched-login secret a calling program passed.
QString TomaIngresoAvaladoDelEntorno();

}  // namespace data
