// The voucher type chosen by menu (invoice, proforma, credit note) and the cash drawer.
#include "voucher/header/Cabecera.h"

#include "common/AccionesCpte.h"
#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace voucher {

namespace {

using common::sinBlancos::es;

}  // namespace

void Cabecera::MnuComprobante1_Click(int Index) {
  estado.SoloNotasPedidoCD = false;
  estado.RemitoTransferencia = false;
  estado.mEsTransferencia = false;
  bool electronica = false;
  rt::pasaPorAlto<std::exception>([&] { electronica = es(data::Cfg(QStringLiteral("USAFCELECTRONICA")), "SI"); });
  QString codigo;
  switch (Index) {
    case 0: codigo = electronica ? QStringLiteral("EFC") : QStringLiteral("FC"); break;
    case 1:
      if (!data::Session::current().PermiteProforma) {
        ui::MsgBox(QStringLiteral("Opcion no Disponible!!"), ui::vbInformation, QStringLiteral("Aviso al operador"));
        codigo.clear();
      } else {
        codigo = QStringLiteral("FP");
      }
      break;
    case 2: codigo = electronica ? QStringLiteral("eNC") : QStringLiteral("NC"); break;
    default: break;
  }
  if (!codigo.isEmpty()) {
    // The search reaches one past the last entry, which never matches.
    rt::pasaPorAlto<std::exception>([&] {
      const int n = form.CmbTC->count();
      for (int i = 0; i <= n; ++i) {
        const QString entrada = i < n ? form.CmbTC->itemText(i) : QString();
        if (entrada.right(4).trimmed().compare(codigo, Qt::CaseInsensitive) == 0) {
          form.tipos().SeleccionaTC(i);
          break;
        }
      }
    });
    rt::pasaPorAlto<std::exception>([&] { form.tipos().DetalleAplicacion(); });
    QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
    QString tc;
    rt::pasaPorAlto<std::exception>([&] { tc = form.tipos().FNTC(); });
    rt::pasaPorAlto<std::exception>([&] {
      if (es(tc, "TK") && cuenta) cuenta->setEnabled(false);
    });
    rt::pasaPorAlto<std::exception>([&] {
      if (cuenta && cuenta->isEnabled()) cuenta->setFocus();
    });
    rt::pasaPorAlto<std::exception>([&] {
      if (!cuenta) return;
      if (es(tc, "TKFC") || es(tc, "RM")) {
        cuenta->setFocus();
        ui::setCausesValidation(cuenta, false);
        form.UtilKit1->setPermiteConsulta(true);
        estado.mCampoActivo = cuenta;
        cuenta->clear();
        CmdConsultar();
      } else {
        form.validacion().CampoValida(*cuenta);
      }
    });
    if (Index == 0 || Index == 1)
      rt::pasaPorAlto<std::exception>([&] {
        data::GrabaCfg((helper::sistema().NombreEquipo() + QStringLiteral("_VELM_CPTE_PC")).toUpper().trimmed(),
                       rt::Value(codigo), QString(), false, QStringLiteral("DATOS"));
      });
  }
  rt::pasaPorAlto<std::exception>([&] {
    if (form.TxtAux1) form.TxtAux1->setFocus();
  });
}

void Cabecera::MnuComprobante6_Click() {
  if (!form.MnuComprobante6 || !form.MnuComprobante6->isEnabled()) return;
  helper::ClsReportes& r = helper::reportes();
  rt::pasaPorAlto<std::exception>([&] {
    r.Destino = helper::ClsReportes::DestinoImpresora();
    r.Indicador = false;
  });
  // The renderer reads through the session's open connection: no connection text is built.
  rt::pasaPorAlto<std::exception>([&] { r.Imprime(QStringLiteral("AC80MM"), QStringList{QString()}, QString(), &data::gDB().gCnn()); });
  rt::pasaPorAlto<std::exception>([&] { r.FinImpresion(10); });
  rt::pasaPorAlto<std::exception>([&] {
    common::RegistraAccion(QStringLiteral("APMC"), QString(), QStringLiteral("0"), true, false,
                           QStringLiteral("APERTURA  MANUAL DE CAJA"), QString(), false);
  });
}

}  // namespace voucher
