#pragma once
// The helper library's report class: where the report files are and where they go. Printing
// itself (`Imprime`) arrives with the report renderer; until then the class holds what the
// start-up and the print settings give it.

#include <QString>

namespace helper {

class ClsReportes {
 public:
  QString CarpetaReportes;  // folder of the report files
  QString Destino;          // screen, printer or file, as the print settings name it
};

// The shared instance, created on first use.
ClsReportes& reportes();

}  // namespace helper
