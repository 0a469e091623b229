#pragma once
// The program folder and the temporary folder.
// Program folder: VENTAS_HOME when set, else ~/.local/share/ventas (created on first use).
// Temporary folder: VENTAS_TMP when set, else the user's own, $XDG_CACHE_HOME/ventas/tmp
// (~/.cache/ventas/tmp), readable by its owner only; never the system's shared one.

#include <QString>

namespace rt {

QString programFolder();
QString tempFolder();
// The folder of the open database's own files (its pictures, its company's logo), under which
// the relative picture paths of its settings are read and written: the program folder until
// the start-up names the database's (a shop's database never shows another one's pictures).
QString databaseFolder();
void setDatabaseFolder(const QString& folder);
// A file in `folder` whose name matches `name` without regard to case; when none exists,
// the path with `name` as given (the file the system would create).
QString findFileNoCase(const QString& folder, const QString& name);
// programFolder()/name and tempFolder()/name, found without regard to case.
QString programFile(const QString& name);
QString tempFile(const QString& name);

}  // namespace rt
