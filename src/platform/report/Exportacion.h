#pragma once
// A print written to a file by format code, as the old report runtime numbered its export
// formats: 31 PDF, 22 HTML, 15 RTF, 25 spreadsheet (xlsx), 7 our saved report. The saved report
// keeps the layout's path, the rows, the formulas and the texts of one print (JSON, UTF-8), so
// that it can be converted later without the database; the other text formats carry the texts
// of the printed bands, one line per band, one cell per field (docs/reports.md).

#include "platform/report/Datos.h"
#include "platform/report/Layout.h"
#include "platform/report/Pintor.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {
class Connection;
}

namespace report {

inline constexpr int kFormatoGuardado = 7;
inline constexpr int kFormatoRtf = 15;
inline constexpr int kFormatoHtml = 22;
inline constexpr int kFormatoXlsx = 25;
inline constexpr int kFormatoPdf = 31;

// Everything one print paints.
struct Trabajo {
  Layout layout;
  Datos datos;
  QHash<QString, QString> formulas;
  QStringList textos;
  QHash<QString, Datos> enlazados;
  Impresion impresion() const { return Impresion{layout, datos, formulas, textos, enlazados}; }
};

// The texts of the printed bands in print order (report header, page header, the rows' bands
// with their group footers, report footer, page footer): per band its text fields by place,
// top to bottom and left to right. Bands without any text give no line.
QVector<QStringList> textosImpresion(const Impresion& impresion);

// Writes the print to `archivo` in the format; an unknown code or a file that cannot be written
// raises rt::RuntimeError naming it. Returns the page count for a PDF, else 1.
int escribeArchivo(const Trabajo& trabajo, const QString& archivo, int formato);

// Whether the file is a saved report (format 7), and reading it back. A malformed one raises.
bool esReporteGuardado(const QString& archivo);
Trabajo leeReporteGuardado(const QString& archivo);

// A report file converted: a saved report from its stored rows, a layout with every row of its
// table read through `conexion` (no selection). Raises on any failure; nothing is left then.
void exportaReporte(const QString& origen, const QString& destino, int formato, db::Connection* conexion);

}  // namespace report
