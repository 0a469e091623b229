#include "platform/helper/ClsDialogoArchivo.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"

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
  QStringList partes = NombreArchivo.split(QChar(0));
  while (!partes.isEmpty() && partes.last().isEmpty()) partes.removeLast();
  if (partes.size() < 2) return partes;
  const QString carpeta = utiles().AgregaBarra(partes.takeFirst());
  QStringList rutas;
  for (const QString& p : partes) rutas << carpeta + p;
  return rutas;
}

ClsDialogoArchivo& dialogoArchivo() {
  static ClsDialogoArchivo instance;
  return instance;
}

}  // namespace helper
