// The article data panel beside the form: the articles library's window, handed the form's
// place and its price list.
#include "voucher/side/Laterales.h"

#include "articles/frmDatosImagen.h"
#include "voucher/FrmMvVentas.h"

namespace voucher {

QWidget* Laterales::frmDatosImagen() { return &articles::DatosImagen(&form); }

void Laterales::InicializaDatosImagen() { articles::DatosImagen(&form).inicializa(form); }

void Laterales::cargarArticulo(const QString& IdArticulo, bool lValidacionfinal) {
  articles::DatosImagen(&form).cargarArticulo(IdArticulo, form.TextoCaja("IDLISTA"), lValidacionfinal);
}

}  // namespace voucher
