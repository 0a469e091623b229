#pragma once
// The helper library's open-file, colour and font dialogs, over the dialog service. The colour
// and font dialogs leave the choice in Color, NombreFuente and TamanoFuente; a cancel keeps
// what they held.

#include <QColor>
#include <QString>

namespace helper {

class ClsDialogoArchivo {
 public:
  QString Filtro;          // "description|pattern|description|pattern"
  QString Titulo;
  QString CarpetaInicial;
  QString NombreArchivo;   // the chosen file; empty after a cancel

  QColor Color = Qt::black;
  QString NombreFuente;
  double TamanoFuente = 0;

  // Shows the dialog; true when a file was chosen (then in NombreArchivo).
  bool MuestraAbrir();
  // True when a colour (or a font, with its colour kept) was chosen.
  bool MuestraColor();
  bool MuestraFuente();
};

// The shared instance, created on first use.
ClsDialogoArchivo& dialogoArchivo();

}  // namespace helper
