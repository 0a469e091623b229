#pragma once
// The result list copied into a new workbook (.xlsx, in the temporary folder) and opened with
// the desktop's spreadsheet application: row 1 the header band (the shown columns' texts, white
// bold on blue, bordered), row 2 empty, one row per item from row 3. A column 50 twips wide or
// narrower is hidden and left out; each cell goes to the column of its header's display
// position. Cells other than the item's own text are amounts ("#,##0.00") when they read above
// zero, dates ("dd/mm/yyyy") when they read as a date whose first "/" is at position 3 or later,
// text otherwise. A workbook that cannot be written or opened is reported, never swallowed.

#include <QString>

#include <functional>

class QTreeWidget;

namespace articles {

// Writes the list to `archivo` without opening it; false with the reason in `error`.
bool EscribeListaExcel(const QTreeWidget& lista, const QString& archivo, bool vistaPrevia, bool soloMarcados,
                       int columnaFecha1, int columnaFecha2, int columnaFecha3, QString& error);

// The whole export: a workbook in the temporary folder, opened with the desktop's application;
// the wait window "Exportando a Excel" / "Espere Por Favor" meanwhile. A failure shows
// "No se pudo exportar a Excel: " and its reason. Returns the workbook's path, empty on failure.
QString ExportarListViewExcel(const QTreeWidget& lista, bool vistaPrevia, bool soloMarcados, int columnaFecha1,
                              int columnaFecha2, int columnaFecha3);

// What opens a written workbook (the desktop's application); tests put a recorder in its place.
// Returns the one it replaces.
std::function<bool(const QString& archivo)> setAbridorPlanillas(std::function<bool(const QString& archivo)> abridor);

}  // namespace articles
