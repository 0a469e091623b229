#pragma once
// The report file of a report name and its four copy slots. A voucher's report is its kind, "-"
// and its letter ("FC-A"). TA_REPORTES gives the files, a workstation's own row
// ("machine|user|report") before the plain one; a delivery note of letter R may take its
// business unit's "RM-R.rpt"; an electronic voucher takes "e" + name from its unit's or the
// settings' form folder, "_SINQR" before FechaInicioeFacQR. Every file from the table passes
// ValidaArchivoReporte.
//
// Paths are the system's texts ("\" accepted, names found without regard to case when tested);
// the program folder is written with its trailing separator.

#include <QString>
#include <array>

namespace printing {

using CopiasReporte = std::array<QString, 4>;

// `Marca` blank: the workstation's own rows are looked for first. `IdComprobante`: the voucher's
// 13 characters, or empty for a report that is no voucher. Errors go to the common error routine
// as "NombreReporte$" (4 repeats, 5 goes on, anything else returns what was reached).
QString NombreReporte(const QString& Reporte, const QString& Marca, CopiasReporte& Archivos,
                      const QString& IdComprobante);

// The file to use for report `Reporte`: an empty file is the report's default form, or the
// kind's form ("FC.RPT" for "FC-A"), or "CpteCompras.RPT" for a purchase kind; a bare name is
// completed with the program folder and ".rpt"; a file still missing is said once ("No se
// encuentra el Archivo ...", once per NombreReporte call for one missing file, not once per
// slot) and the default form of the report name taken in its place.
QString ValidaArchivoReporte(const QString& Archivo, const QString& Reporte);

}  // namespace printing
