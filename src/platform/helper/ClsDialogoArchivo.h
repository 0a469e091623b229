#pragma once
// The helper library's open-file, colour and font dialogs, over the dialog service. The colour
// and font dialogs leave the choice in Color, NombreFuente and TamanoFuente; a cancel keeps
// what they held.

#include <QColor>
#include <QString>
#include <QStringList>

namespace helper {

class ClsDialogoArchivo {
 public:
  QString Filtro;          // "description|pattern|description|pattern"
  QString Titulo;
  QString CarpetaInicial;
  QString NombreArchivo;   // the chosen file; empty after a cancel
  // Several files may be chosen: NombreArchivo then holds, for more than one, the folder and
  // each file's name separated by NUL characters (read it with SeparaSeleccion).
  bool MultiSeleccion = false;

  QColor Color = Qt::black;
  QString NombreFuente;
  double TamanoFuente = 0;

  // Shows the dialog; true when a file was chosen (then in NombreArchivo).
  bool MuestraAbrir();
  // The same for a file to write.
  bool MuestraGuardar();
  // True when a colour (or a font, with its colour kept) was chosen.
  bool MuestraColor();
  bool MuestraFuente();
};

// The paths a dialog's answer names: split at NUL; with two or more parts the first is the
// folder (a separator added when missing) and each further part a file in it; one part is the
// whole path; an empty answer names none. Empty parts at the end (the terminator) are dropped.
QStringList SeparaSeleccion(const QString& NombreArchivo);

// The shared instance, created on first use.
ClsDialogoArchivo& dialogoArchivo();

}  // namespace helper
