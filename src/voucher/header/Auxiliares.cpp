// The small controls around the header and the detail grids: the code-search picks, the side
// panels, the price-list view, the commission and balance buttons.
#include "voucher/header/Cabecera.h"

#include "common/StepRunner.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/side/Laterales.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/grids/Grillas.h"
#include "voucher/services/Servicios.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace voucher {

namespace {

// Answers any failure with "ignore", so that the step runner goes on to the next step.
int pasaPorAlto(rt::RuntimeError&) { return rt::kRespuestaIgnorar; }

// Positions are written in twips, 1440 to the inch; at 96 dots per inch 690 twips are 46 pixels.
int px(int twips) { return rt::twipsToPixels(twips); }

}  // namespace

void Cabecera::BusquedaCodigo1_Elegido() {
  // Each action is a step of its own, so a failure in one does not keep the pop-up from being
  // hidden at the end. The box is declared outside because the steps share it.
  rt::StepRunner paso(QStringLiteral("BusquedaCodigo1_Elegido"), pasaPorAlto);
  QLineEdit* caja = nullptr;
  paso.ejecuta([&] {
    paso([&] {
      // The target is the box whose index TXTFIELDS_GotFocus stored last. When no box has that
      // index, the pick is dropped and the pop-up just closes.
      caja = ui::WidgetRegistry::of(&form).as<QLineEdit>(QStringLiteral("TXTFIELDS"), estado.mIndiceCampo);
      if (caja) caja->setText(form.BusquedaCodigo1->CodigoElegido().trimmed());
    });
    paso([&] {
      if (caja) caja->setFocus(Qt::OtherFocusReason);
    });
    paso([&] {
      // The key handler takes the code by reference, so it needs a variable rather than a
      // constant.
      int enter = 13;
      if (caja) TXTFIELDS_KeyDown(estado.mIndiceCampo, enter, 0);
    });
    paso([&] { form.BusquedaCodigo1->hide(); });
  });
}

void Cabecera::BusquedaCodigo2_Elegido() {
  rt::StepRunner paso(QStringLiteral("BusquedaCodigo2_Elegido"), pasaPorAlto);
  paso.ejecuta([&] {
    // The tab is read once, so that the text and the Enter go to the same grid even if a step
    // changes the tab.
    const int tab = form.SSTab1->currentIndex();
    // Only tabs 0 and 1 have an editor here; on another tab the steps do nothing except hide the
    // pop-up.
    ui::FlexGridEditor* editor = tab == 0 ? form.TxtEdit : tab == 1 ? form.txtEdit2 : nullptr;
    paso([&] {
      if (editor) editor->setText(form.BusquedaCodigo2->CodigoElegido().trimmed());
    });
    paso([&] {
      if (editor) editor->setFocus(Qt::OtherFocusReason);
    });
    paso([&] {
      int enter = 13;
      if (tab == 0) form.grillas().txtEdit_KeyDown(enter, 0);
      if (tab == 1) form.grillas().TxtEdit2_KeyDown(enter, 0);
    });
    paso([&] { form.BusquedaCodigo2->hide(); });
  });
}

void Cabecera::BusquedaCodigo_LostFocus(int Indice) {
  // Any index other than 1 means the grid's pop-up.
  ui::CodeSearchPopup* caja = Indice == 1 ? form.BusquedaCodigo1 : form.BusquedaCodigo2;
  if (caja) caja->hide();
}

void Cabecera::cmdAbrirInfoRep_Click() {
  // The button and the panel take turns: opening hides the button, and cmdCerrarInfo_Click
  // restores it. The panel is raised so that other controls do not cover it.
  form.cmdAbrirInfoRep->hide();
  form.frmInfoRep->setGeometry(px(690), px(1200), px(8580), px(1605));
  form.frmInfoRep->show();
  form.frmInfoRep->raise();
}

void Cabecera::cmdCerrarInfo_Click() {
  form.frmInfoRep->hide();
  form.cmdAbrirInfoRep->show();
}

void Cabecera::chkDatosImg_Click() {
  rt::StepRunner paso(QStringLiteral("chkDatosImg_Click"), pasaPorAlto);
  QWidget* datos = nullptr;
  paso([&] { datos = form.laterales().frmDatosImagen(); });
  // Unchecking hides the data window and brings the form back from maximised or minimised.
  if (!form.chkDatosImg->isChecked()) {
    paso([&] {
      if (datos) datos->setVisible(false);
    });
    // Only these two bits are cleared, so the window's other state flags are kept.
    paso([&] { form.setWindowState(form.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized)); });
    return;
  }
  // The maximised place, then the form beside the window in it.
  QRect maximo = form.geometry();
  // If no screen is known, the form's present geometry stands in for the available area.
  paso([&] {
    if (QScreen* pantalla = form.screen()) maximo = pantalla->availableGeometry();
  });
  // The maximised state has to go before the new geometry is set, because a maximised window does
  // not keep a size of its own.
  paso([&] { form.setWindowState(form.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized)); });
  const int ancho = datos ? datos->width() : 0;
  // With an area 1920 wide, a data window of 400 and a gap of 1, the form gets 1519. The data
  // window then starts at 1520 and ends at the screen's edge.
  paso([&] { form.setGeometry(maximo.left(), maximo.top(), maximo.width() - (ancho + px(20)), maximo.height()); });
  if (!datos) return;
  paso([&] { datos->setVisible(true); });
  // The position is taken from the form's geometry after it was resized, so this step must follow
  // that one.
  paso([&] { datos->move(form.geometry().left() + form.geometry().width() + px(20), 0); });
  paso([&] { datos->resize(datos->width(), maximo.height()); });
  paso([&] { datos->update(); });
  paso([&] { datos->show(); });
}

void Cabecera::CmdLista_Click() {
  QLineEdit* caja = form.CampoCabecera(QStringLiteral("IDLISTA"));
  const QString lista = helper::utiles().AjustaCodigo(caja ? caja->text().trimmed() : QString(), 4);
  // The test trims again because the adjusted code may consist of blanks; without a list there is
  // nothing to show.
  if (lista.trimmed().isEmpty()) return;
  data::DB_Dll& db = data::gDB();
  // The lists' names are kept in their header table, as the header's own list lookup reads them.
  const QString nombre = db.DatosTabla(QStringLiteral("V_MA_PRECIOSCAB"), lista, QStringLiteral("NOMBRE"),
                                       QStringLiteral("IDLISTA"), rt::Value(int32_t(8)),
                                       QStringLiteral("TIPOLISTA = 'V'"), false);
  // The same list type, V, limits the name lookup and the articles, so the title and the rows
  // refer to the same list.
  const QString sql =
      QStringLiteral("SELECT IDARTICULO, DESCRIPCIONARTICULO, CUENTAPROVEEDOR, COSTO, PRECIO1, PRECIO2, PRECIO3, "
                     "PRECIO4, PRECIO5 FROM VT_MA_PRECIOS_ARTICULOS WHERE IDLISTA = ") +
      db.SQLValue(rt::Value(lista), QStringLiteral("'")) + QStringLiteral(" AND TIPOLISTA = 'V'");
  form.servicios().MuestraConsulta(sql, db.gConnString, QStringLiteral("Lista de Precios ") + nombre);
}

void Cabecera::cmdRecalComision_Click() {
  // The button has no caller to hand a failure to: it gets the common error box.
  common::StepRunner paso(QStringLiteral("cmdRecalComision_Click"));
  paso.ejecuta([&] { paso([&] { form.pendientes().RecalculaComision(); }); });
}

void Cabecera::CmdSaldo_Click() {
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
  // Without an account box the detail is asked for with an empty account.
  form.laterales().FrmDetalleSaldoAnterior(cuenta ? cuenta->text() : QString());
}

}  // namespace voucher
