#include "platform/helper/ClsDialogoArchivo.h"

#include "platform/ui/DialogService.h"

namespace helper {

bool ClsDialogoArchivo::MuestraAbrir() {
  ui::FileDialogRequest request;
  request.title = Titulo;
  request.filter = Filtro;
  request.initialDir = CarpetaInicial;
  request.fileName = NombreArchivo;
  NombreArchivo = ui::dialogs().openFile(request);
  return !NombreArchivo.isEmpty();
}

ClsDialogoArchivo& dialogoArchivo() {
  static ClsDialogoArchivo instance;
  return instance;
}

}  // namespace helper
