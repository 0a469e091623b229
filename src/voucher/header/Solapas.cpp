// The detail tabs, the status bar's item count and the print and message toggles, which each
// workstation keeps per base voucher type.
#include "voucher/header/Cabecera.h"

#include "data/Session.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridView.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/grids/Grillas.h"
#include "voucher/reset/ConfigCpte.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>

namespace voucher {

namespace {

int pasaPorAlto(rt::RuntimeError&) { return rt::kRespuestaIgnorar; }

// The grid to its first cell of a row and focused.
void enfoca(ui::FlexGrid& g, ui::FlexGridView* vista, int fila) {
  if (g.Rows() > fila) g.setRow(fila);
  if (g.Cols() > 0) g.setCol(0);
  if (vista) vista->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void Cabecera::SSTab1_Click(int PreviousTab) {
  rt::StepRunner paso(QStringLiteral("SSTab1_Click"), pasaPorAlto);
  const int tab = form.SSTab1->currentIndex();
  paso.ejecuta([&] {
    if (tab == 0 || tab == 1 || tab == 2) {
      paso([&] {
        if (tab == 0) enfoca(form.MSFlexGrid1, form.VistaMSFlexGrid1, 1);
        if (tab == 1) enfoca(form.MSFlexGrid2, form.VistaMSFlexGrid2, 1);
        if (tab == 2) enfoca(form.MSFlexGrid3, form.VistaMSFlexGrid3, 1);
      });
      paso([&] { form.LBLDetalle->clear(); });
      paso([&] {
        if (estado.mRevalidando) return;
        if (tab == 0) form.mCmnCptes.MuestraDetalleTareas(&form.MSFlexGrid1, form.StatB);
        if (tab == 1) form.mCmnCptes.MuestraDetalleArticulos(&form.MSFlexGrid2, form.StatB, 4);
        if (tab == 2) form.mCmnCptes.MuestraDetalleOtrosConceptos(&form.MSFlexGrid3, form.StatB);
      });
    }
    paso([&] {
      if (tab == 3) form.grillas().SSTab1_Click(PreviousTab);
    });
    if (estado.mRevalidando) return;
    paso([&] {
      int32_t tareas = 0, articulos = 0, otros = 0;
      estado.TotUnidades = 0;
      const int32_t n = form.mCmnCptes.CuentaItems(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, tareas,
                                                   articulos, otros, estado.TotUnidades);
      form.mCmnCptes.MuestraDetalle(QStringLiteral("Items:  ") + QString::number(n), form.StatB, 2);
    });
    paso([&] {
      form.mCmnCptes.MuestraDetalle(QStringLiteral("Uds: ") + rt::CStr(rt::Value(estado.TotUnidades)), form.StatB, 3);
    });
  });
}

void Cabecera::SSTab1_GotFocus() {
  rt::StepRunner paso(QStringLiteral("SSTab1_GotFocus"), pasaPorAlto);
  paso.ejecuta([&] {
    const int tab = form.SSTab1->currentIndex();
    paso([&] {
      if (tab == 0) enfoca(form.MSFlexGrid1, form.VistaMSFlexGrid1, 1);
      if (tab == 1) enfoca(form.MSFlexGrid2, form.VistaMSFlexGrid2, form.MSFlexGrid2.Row());
      if (tab == 2) enfoca(form.MSFlexGrid3, form.VistaMSFlexGrid3, 1);
    });
    paso([&] {
      int enter = 13;
      form.grillas().MSFlexGrid2_KeyDown(enter, 0);
    });
  });
}

void Cabecera::StatB_PanelDblClick(int Panel) {
  if (Panel != 2) return;
  int32_t cuentas[3] = {0, 0, 0};
  double unidades = 0;
  form.mCmnCptes.CuentaItems(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, cuentas[0], cuentas[1], cuentas[2],
                             unidades);
  QString texto = QStringLiteral("Detalle de la Cantidad de Item's según Sección") + QStringLiteral("\r\n\r\n");
  for (int i = 0; i < 3; ++i)
    texto += form.SSTab1->tabText(i) + QStringLiteral(": ") + QString::number(cuentas[i]) + QString(50, QLatin1Char(' ')) +
             QStringLiteral("\r\n");
  ui::MsgBox(texto, ui::vbQuestion, QStringLiteral("Cantidad de Item's"));
}

void Cabecera::TbarImp_ButtonClick(int Boton) {
  QAction* boton = form.Boton(form.TbarImp, Boton);
  if (!boton) return;
  const char* seccion = Boton == 1 ? "ImpresionVentas" : Boton == 5 ? "MensajeVentas" : nullptr;
  if (seccion) {
    helper::archivoIni().GrabaIni(QLatin1String(kIniVentas), data::Session::current().ClaveEstacion + QLatin1String(seccion),
                                  form.tipos().FNTC(), boton->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return;
  }
  if (Boton == 4) form.tipos().CambiaUsuario();
}

}  // namespace voucher
