#pragma once
// The report layouts the program carries, put into the folder the prints read them from.

#include <QString>
#include <QStringList>

namespace report {

struct ReportesInstalados {
  QStringList nuevos;        // copied where there was none
  QStringList actualizados;  // an earlier release's copy, replaced by this one's
  QStringList conservados;   // edited in this installation and kept, though this release ships another
  QStringList avisar;        // of the kept ones, those not told of before for this release's version
};

// Copies each layout of `origen` into `carpeta`: where it is missing, and over a copy that is
// byte for byte a version some release shipped (`entregados`, "sha256  NAME" lines, this
// release's versions among them). Any other copy is the installation's own and stays. The kept
// ones are remembered in the folder's "ReportesPropios.txt" with the version they kept out, so
// each is told of once a release.
ReportesInstalados instalaReportes(const QString& carpeta, const QString& origen, const QString& entregados);
// The program's own layouts (":/reports") and their history.
ReportesInstalados instalaReportes(const QString& carpeta);

}  // namespace report
