#pragma once
// Where a database's own files live (its article pictures, thumbnails and the company's logo,
// the relative "RutaImagenes" of its settings): the demo database's in the program folder, where
// they always were; a shop's embedded file's in the folder "<name>-archivos" beside it; a server
// database's in "bases/<server>_<database>" of the program folder. So the demo's logo never shows
// in a shop's company corner, and two shops on one computer keep theirs apart.

#include <QString>

namespace data {

QString CarpetaArchivosBase(const QString& servidor, const QString& baseDatos);

// On the first start of a database whose folder is not there yet, its relative picture folder is
// brought from the program folder, where every database read it before: the files the demo left
// there (the same bytes as the demo's own) stay behind, the others are copied, so a shop's files
// are still found and the demo's are not. Then rt::databaseFolder() names its folder.
void PreparaCarpetaBase(const QString& servidor, const QString& baseDatos, const QString& rutaImagenes);

}  // namespace data
