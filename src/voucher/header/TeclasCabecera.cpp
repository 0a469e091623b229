// The keys of the header boxes: Enter, Up and Down validate a box and move on; typed characters
// are filtered by the box's Tag; key up feeds the type-ahead code search; a box left by other
// means is validated once, when the voucher's number is filled. The delivery-run box and the
// customer's notes have handlers of their own.
#include "voucher/header/Cabecera.h"

#include "common/BuscaCodigo.h"
#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/validation/Validacion.h"

#include <QLineEdit>
#include <QPalette>

namespace voucher {

namespace {

QLineEdit* cajaTeclas(FrmMvVentas& form, int Index) {
  return ui::WidgetRegistry::of(&form).as<QLineEdit>(QStringLiteral("TXTFIELDS"), Index);
}

bool campoEs(const QLineEdit& caja, const char* campo) {
  return ui::DataField(&caja).compare(QLatin1String(campo), Qt::CaseInsensitive) == 0;
}

void pintaBlanco(QLineEdit& caja) {
  QPalette p = caja.palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  caja.setPalette(p);
}

}  // namespace

void Cabecera::TXTFIELDS_KeyDown(int Index, int& KeyCode, int) {
  QLineEdit* caja = cajaTeclas(form, Index);
  if (!caja) return;
  form.BusquedaCodigo1->TextoKeyDown = caja->text();
  if (!common::gTexto().ClsValidar(KeyCode)) return;
  estado.mErrorValidacion = false;
  form.validacion().CampoValida(*caja);
  // Validated by key: leaving the box does not validate it again.
  ui::setCausesValidation(caja, false);
  if (estado.mErrorValidacion) return;
  // The document number's validation decides where the operator goes next.
  if (campoEs(*caja, "DOCUMENTONUMERO")) return;
  if (campoEs(*caja, "CUENTA") && caja->text().trimmed().isEmpty()) return;
  common::gTexto().ClsKeyDown(KeyCode);
}

void Cabecera::TXTFIELDS_KeyPress(int Index, int& KeyAscii) {
  QLineEdit* caja = cajaTeclas(form, Index);
  if (!caja) return;
  common::gTexto().ClsDatosOk(*caja, KeyAscii);
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
}

void Cabecera::TXTFIELDS_KeyUp(int Index, int& KeyCode, int) {
  QLineEdit* caja = cajaTeclas(form, Index);
  if (!caja) return;
  // The search box passes its own failures over.
  try {
    ui::CodeSearchPopup& busqueda = *form.BusquedaCodigo1;
    busqueda.CadenaConexion = data::gDB().gConnString;
    busqueda.Usuario = data::Session::current().UsuarioLogeado;
    busqueda.TextoBusqueda = caja->text();
    estado.mCampoActivo = caja;
    common::BuscaCodigoTabla(busqueda, *caja, KeyCode);
  } catch (const rt::RuntimeError&) {
  }
}

void Cabecera::TXTFIELDS_LostFocus(int Index) {
  if (QLineEdit* caja = cajaTeclas(form, Index)) pintaBlanco(*caja);
}

void Cabecera::TXTFIELDS_Validate(int Index, bool& Cancel) {
  Cancel = false;  // the focus goes where the operator sent it, accepted or not
  QLineEdit* caja = cajaTeclas(form, Index);
  if (!caja || !ui::CausesValidation(caja)) return;
  // The header is not ready while the voucher has no number.
  const QLineEdit* numero = form.CampoCabecera(QStringLiteral("NUMERO"));
  if (!numero || numero->text().trimmed().isEmpty()) return;
  if (caja->text().trimmed().isEmpty()) return;
  form.validacion().CampoValida(*caja);
}

void Cabecera::txtReparto_GotFocus() {
  estado.mCampoActivo = form.txtReparto;
  QPalette p = form.txtReparto->palette();
  p.setColor(QPalette::Base, Qt::cyan);
  form.txtReparto->setPalette(p);
  form.txtReparto->selectAll();
}

void Cabecera::txtReparto_KeyDown(int& KeyCode, int) {
  if (!common::gTexto().ClsValidar(KeyCode)) return;
  estado.mErrorValidacion = false;
  form.validacion().CampoValida(*form.txtReparto);
  if (!estado.mErrorValidacion) common::gTexto().ClsKeyDown(KeyCode);
}

void Cabecera::txtReparto_LostFocus() {
  QPalette p = form.txtReparto->palette();
  p.setColor(QPalette::Base, Qt::white);
  form.txtReparto->setPalette(p);
}

void Cabecera::TxtCliente_KeyPress(int& KeyAscii) { KeyAscii = 0; }

}  // namespace voucher
