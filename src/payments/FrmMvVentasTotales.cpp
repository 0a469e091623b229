// The totals window object: its loading on first touch, the control methods the totals object
// calls, showing and hiding, and the key preview.
#include "payments/FrmMvVentasTotales.h"

#include "common/Dll_Texto.h"
#include "common/LineRecord.h"
#include "payments/ComprobanteTotales.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>

namespace payments {

FrmMvVentasTotales::FrmMvVentasTotales(ComprobanteTotales& comprobante, QWidget* parent)
    : QDialog(parent), comprobante_(comprobante) {
  setObjectName(QStringLiteral("FrmMvVentasTotales"));
  setWindowTitle(QStringLiteral("Totales"));
  // The payments grid belongs to the object and not to its controls, so it has its columns before
  // anything is loaded.
  pagos_.setCols(common::ColMedioPago::kColumnas);
}

FrmMvVentasTotales::~FrmMvVentasTotales() = default;

// Builds the controls on first use. It is const because const readers such as caja and
// ChkNoPasarACosto can be that first use. The flag is set before the work, so an accessor called
// while loading does not start it again.
void FrmMvVentasTotales::carga() const {
  if (cargado_) return;
  auto* self = const_cast<FrmMvVentasTotales*>(this);
  self->cargado_ = true;
  self->construyeControles();
  self->Form_Load();
}

void FrmMvVentasTotales::Show() {
  carga();
  ui::dialogs().showModal(*this);
}

void FrmMvVentasTotales::Hide() {
  carga();
  // Ends the modal show when it runs; a window not on screen just stays hidden.
  if (isVisible()) done(estadoAceptado());
  hide();
}

// Gives the modal show its result from pAcepto, which must therefore be set before Hide is called.
int FrmMvVentasTotales::estadoAceptado() const { return pAcepto ? QDialog::Accepted : QDialog::Rejected; }

// Returns the window to its unloaded state while the object lives on. Deleting the direct children
// takes their own children with them, so nothing is deleted twice.
void FrmMvVentasTotales::Unload() {
  hide();
  if (!cargado_) return;
  // The controls go; a later touch builds and loads them again.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete w;
  // A QWidget holds one layout at a time, so the old one has to go before a rebuild can set
  // another.
  delete layout();
  // These pointers now refer to deleted widgets. A control member added to the class has to be
  // reset here as well, or it would dangle until the next load.
  SSTab1 = nullptr;
  Command2 = Command1 = CmdAceptar = CmdConsulta = CmdCancelar = CmdCargaPercepciones = nullptr;
  FrameTot = Frame1 = FrmTotales = Frame2 = nullptr;
  ChkNoPasarACosto_ = ChkImprimeCobranza = nullptr;
  Label1 = lblTotalDescontado = lblLineaDtos = nullptr;
  Label2 = LBLTOTAL = lblVuelto = LblDescAux = nullptr;
  TxtAux1 = TxtAux2 = txtEdit2 = nullptr;
  TxtTot_Debitos = TxtTot_Cobrado = TxtTot_Creditos = TxtTot_Descuentos = TxtAnticipo = TxtImporteRecargo = nullptr;
  TxtTot_RetGan2 = TxtTot_RetIB2 = TxtTot_RetIVA2 = nullptr;
  MSFlexGrid2View = nullptr;
  estado.TxtActivo = nullptr;
  // The grid outlives the controls, so its data is reset by hand: two rows remain, row 1 is
  // blanked and row 0 keeps its text.
  pagos_.setRows(2);
  for (int c = 0; c < pagos_.Cols(); ++c) pagos_.setTextMatrix(1, c, QString());
  // Cleared last, so that the next touch runs carga in full.
  cargado_ = false;
}

void FrmMvVentasTotales::setTabVisible(int tab, bool visible) {
  carga();
  SSTab1->setTabVisible(tab, visible);
}

void FrmMvVentasTotales::setCampoHabilitado(const QString& dataField, bool habilitado) {
  campo(dataField)->setEnabled(habilitado);
}

void FrmMvVentasTotales::setTextoCampo(const QString& dataField, const QString& texto) {
  campo(dataField)->setText(texto);
}

QLineEdit* FrmMvVentasTotales::caja(totals::CajaTotales c) const {
  carga();
  switch (c) {
    case totals::CajaTotales::TxtTot_Debitos: return TxtTot_Debitos;
    case totals::CajaTotales::TxtTot_Cobrado: return TxtTot_Cobrado;
    case totals::CajaTotales::TxtTot_Creditos: return TxtTot_Creditos;
    case totals::CajaTotales::TxtTot_Descuentos: return TxtTot_Descuentos;
    case totals::CajaTotales::TxtAnticipo: return TxtAnticipo;
  }
  // Reached only by a value outside the five cases, which then gets the debits box rather than a
  // null pointer.
  return TxtTot_Debitos;
}

QString FrmMvVentasTotales::texto(totals::CajaTotales c) const { return caja(c)->text(); }

void FrmMvVentasTotales::setTexto(totals::CajaTotales c, const QString& texto) { caja(c)->setText(texto); }

QString FrmMvVentasTotales::ChkNoPasarACosto() const {
  carga();
  return ChkNoPasarACosto_->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

ui::FlexGrid& FrmMvVentasTotales::MSFlexGrid2() {
  carga();
  return pagos_;
}

// Fetched afresh on each call, since Unload deletes the controls; an array kept across an unload
// would no longer match them.
ui::ControlArray FrmMvVentasTotales::TxtFields() {
  carga();
  return ui::WidgetRegistry::of(this).array(QStringLiteral("TxtFields"));
}

ui::ControlArray FrmMvVentasTotales::lblTotales() {
  carga();
  return ui::WidgetRegistry::of(this).array(QStringLiteral("lblTotales"));
}

QLineEdit* FrmMvVentasTotales::campo(const QString& dataField) {
  const ui::ControlArray txt = TxtFields();
  return txt.as<QLineEdit>(common::gTexto().ClsID(dataField, txt));
}

QString FrmMvVentasTotales::textoCampo(const QString& dataField) { return campo(dataField)->text(); }

rt::Money FrmMvVentasTotales::importeCampo(const QString& dataField) {
  return helper::utiles().TextoACurrency(textoCampo(dataField));
}

// A null, hidden or disabled control, or a window not on screen, makes this do nothing; the
// request is dropped and not kept for later.
void FrmMvVentasTotales::enfoca(QWidget* control) {
  if (control && isVisible() && control->isVisible() && control->isEnabled()) control->setFocus();
}

// ---- Keys and activation ----

bool FrmMvVentasTotales::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && cargado_) {
    auto* k = static_cast<QKeyEvent*>(event);
    int codigo = ui::keyCodeOf(*k);
    // The window sees the key before the control does, and a true result keeps it from the
    // control. A code of 0 is not offered to Form_KeyDown.
    if (codigo != 0 && Form_KeyDown(codigo, ui::shiftOf(k->modifiers()))) return true;
  }
  // The order matters: whatever the quick entry takes never reaches the field handler, and a
  // FocusIn taken by either of them does not update IndiceCampoFoco.
  if (cargado_ && eventoEntradaRapida(watched, event)) return true;
  if (cargado_ && eventoCampos(watched, event)) return true;
  if (event->type() == QEvent::FocusIn && cargado_) {
    // The totals field that last had the focus, for the acceptance's second look.
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && ui::Name(w).compare(QLatin1String("TxtFields"), Qt::CaseInsensitive) == 0)
      estado.IndiceCampoFoco = static_cast<int16_t>(ui::Index(w));
  }
  return QDialog::eventFilter(watched, event);
}

bool FrmMvVentasTotales::event(QEvent* e) {
  // An activation before the controls exist is passed over, as is a key press below.
  if (e->type() == QEvent::WindowActivate && cargado_) Form_Activate();
  if (e->type() == QEvent::KeyPress && cargado_) {
    auto* k = static_cast<QKeyEvent*>(e);
    int codigo = ui::keyCodeOf(*k);
    if (codigo != 0 && Form_KeyDown(codigo, ui::shiftOf(k->modifiers()))) return true;
  }
  return QDialog::event(e);
}

// Esc handled by QDialog itself goes through the same path as the cancel button.
void FrmMvVentasTotales::reject() { cmdCancelar_Click(); }

}  // namespace payments
