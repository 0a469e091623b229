/*
 * Copies the public fields into a dialog, shows it through ui::dialogs() and writes the answer
 * back into the same fields, so one choice becomes the next proposal. Callers set the fields
 * before a Muestra call and read them after it. SeparaSeleccion turns a multiple answer into full
 * paths. dialogoArchivo() shares one object, so settings left by one caller meet the next.
 */
#include "platform/helper/ClsDialogoArchivo.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"

#include <QColorDialog>
#include <QFontDialog>

namespace helper {

bool ClsDialogoArchivo::MuestraAbrir() {
  ui::FileDialogRequest request;
  request.title = Titulo;
  request.filter = Filtro;
  request.initialDir = CarpetaInicial;
  request.fileName = NombreArchivo;
  request.multiple = MultiSeleccion;
  NombreArchivo = ui::dialogs().openFile(request);
  return !NombreArchivo.isEmpty();
}

bool ClsDialogoArchivo::MuestraGuardar() {
  ui::FileDialogRequest request;
  request.title = Titulo;
  request.filter = Filtro;
  request.initialDir = CarpetaInicial;
  request.fileName = NombreArchivo;
  request.save = true;
  NombreArchivo = ui::dialogs().openFile(request);
  return !NombreArchivo.isEmpty();
}

QStringList SeparaSeleccion(const QString& NombreArchivo) {
  // "/data", "a.txt" and "b.txt" joined by NULs give "/data/a.txt" and "/data/b.txt". An empty
  // text splits into one empty part, which the loop below drops.
  QStringList partes = NombreArchivo.split(QChar(0));
  while (!partes.isEmpty() && partes.last().isEmpty()) partes.removeLast();
  if (partes.size() < 2) return partes;
  const QString carpeta = utiles().AgregaBarra(partes.takeFirst());
  QStringList rutas;
  for (const QString& p : partes) rutas << carpeta + p;
  return rutas;
}

bool ClsDialogoArchivo::MuestraColor() {
  QColorDialog dialogo(Color);
  dialogo.setObjectName(QStringLiteral("DialogoColor"));
  if (ui::dialogs().showModal(dialogo) != QDialog::Accepted) return false;
  Color = dialogo.currentColor();
  return true;
}

bool ClsDialogoArchivo::MuestraFuente() {
  QFont inicial(NombreFuente.isEmpty() ? QStringLiteral("Liberation Sans") : NombreFuente);
  // setPointSizeF takes only sizes above zero, so the initial 0 leaves the default size.
  if (TamanoFuente > 0) inicial.setPointSizeF(TamanoFuente);
  QFontDialog dialogo(inicial);
  dialogo.setObjectName(QStringLiteral("DialogoFuente"));
  if (ui::dialogs().showModal(dialogo) != QDialog::Accepted) return false;
  NombreFuente = dialogo.currentFont().family();
  TamanoFuente = dialogo.currentFont().pointSizeF();
  return true;
}

ClsDialogoArchivo& dialogoArchivo() {
  static ClsDialogoArchivo instance;
  return instance;
}

}  // namespace helper
