#pragma once
// The helper library's open-file dialog, over the dialog service.

#include <QString>

namespace helper {

class ClsDialogoArchivo {
 public:
  QString Filtro;          // "description|pattern|description|pattern"
  QString Titulo;
  QString CarpetaInicial;
  QString NombreArchivo;   // the chosen file; empty after a cancel

  // Shows the dialog; true when a file was chosen (then in NombreArchivo).
  bool MuestraAbrir();
};

// The shared instance, created on first use.
ClsDialogoArchivo& dialogoArchivo();

}  // namespace helper
