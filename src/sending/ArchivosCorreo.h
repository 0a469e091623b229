#pragma once
// The files a mail takes with it: a report exported to a disk file (the attachment), the HTML
// footer with the company name, the HTML page around a plain message and the style sheet of
// the special mail whose body is an HTML file. None keeps state between calls; each writes or
// names one file. The footer and the style sheet are shared with the family's Windows programs:
// Windows-1252, lines ending in CR LF.

#include "common/ManejaError.h"

#include <QString>

namespace sending {

// The mail's temporary folder: TMP when TEMP is not empty; when TEMP is empty, or TMP blank,
// the helper library's temporary folder. Always with a trailing separator.
QString CarpetaTemporalCorreo();

// The clock of the temporary names; an empty one restores the system's. Returns the one it
// replaces (tests pin a time).
common::Reloj setRelojArchivos(common::Reloj reloj);

// The path of a temporary file in the mail's folder: `nombre` + extension, or for an empty
// name the current time as "hhmmss". The extension gets its leading "." when missing (also in
// the caller's variable). An existing file of that path is deleted. Errors are passed over.
QString ArmaArchivoTemporal(const QString& nombre, QString& extension);

// The report file exported into `destino` in the format (31 PDF, 22 HTML, 15 RTF, 25
// spreadsheet, 7 saved report). A missing report is told ("No se encontró el Reporte: ");
// any other failure is silent: the caller sees the target file absent.
void ExportarReporteArchivo(const QString& reporte, const QString& destino, int formato);
// The same export, a failing step told with Abort, Retry and Ignore ("ExportarArchivo").
void ExportarArchivo(const QString& reporte, const QString& destino, int formato);

// Writes "PiePag.htm" (the company name in bold) into the mail's folder and gives its path back
// in `ruta`; a step abandoned under the error routine leaves `ruta` as it was.
void GeneraArchivoPie(QString& ruta);

// Every CR of the body becomes "<BR>" (the LF after it stays), in the caller's variable too;
// returns the body inside "<HTML><BODY>" ... "</BODY></HTML>".
QString ArmaCuerpoHTML(QString& cuerpo);

// "Style_CtrlDIFF.css" in `carpeta`: the fixed classes and one row class per classification
// with a colour. Traps nothing: a failure goes to the caller, the file then incomplete.
void GeneraEstiloCtrlDiff(const QString& carpeta);

// A colour number in the Windows layout (red in the low byte) as "#RRGGBB"; digits above six
// are lost. A text that is not a number raises 13.
QString ColorHTML(const QString& color);

}  // namespace sending
