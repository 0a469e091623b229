// The menu's side windows and simple commands: what each hands its window, how the window is
// shown and what the form does with its answer.
#include "voucher/header/Cabecera.h"

#include "articles/FrmArtAlta.h"
#include "cash/FrmFhOperativa.h"
#include "cash/FrmSalidaCaja.h"
#include "cash/frmCierreZVentas.h"
#include "cash/frmModoTrabajo.h"

#include "common/Codigos.h"
#include "common/Grillas.h"
#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/SaldoCuenta.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/side/Laterales.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/scale/Balanza.h"
#include "voucher/services/Servicios.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"
#include "voucher/einvoice/FacturaElectronica.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace voucher {

namespace {

int pasaPorAlto(rt::RuntimeError&) { return rt::kRespuestaIgnorar; }

using common::sinBlancos::es;

QString textoDe(QLineEdit* caja) { return caja ? caja->text() : QString(); }

}  // namespace

void Cabecera::MnuDetalleDeuda_Click() {
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
  if (!data::Cfg(QStringLiteral("TPV_SERVER")).trimmed().isEmpty()) {
    const rt::Money saldo = lookup::ObtieneSaldoCuenta(textoDe(cuenta), QString());
    ui::MsgBox(QStringLiteral("Se encuentra trabajando en modo Punto de Venta, no se puede mostrar el detalle.") +
                   QStringLiteral("\r\n\r\n") + QStringLiteral("El saldo Actual del cliente es: ") + rt::CStr(rt::Value(saldo)),
               ui::vbInformation, QStringLiteral(" AVISO AL OPERADOR "));
    return;
  }
  form.laterales().FrmDetalleSaldoAnterior(textoDe(cuenta));
}

void Cabecera::MnuEgresosCaja_Click() {
  common::StepRunner paso(QStringLiteral("MenuEgresosCaja"));
  QString tc, cuenta;
  paso.ejecuta([&] {
    paso([&] { tc = data::Cfg(QStringLiteral("EQU_CYB_CreditoCaja")).trimmed(); });
    paso([&] {
      cuenta = data::gDB().DatosTabla(QStringLiteral("ma_cuentas"), data::Cfg(QStringLiteral("MedioDePagoContado")).trimmed(),
                                      QStringLiteral("Codigo"), QStringLiteral("CodigoOpcional"));
    });
    paso([&] {
      cash::FrmSalidaCaja ventana(&form);
      ventana.TC_DEFAULT = tc;
      ventana.CUENTA_DEFAULT = cuenta;
      ui::dialogs().showModal(ventana);
      ventana.Form_Unload();
    });
  });
}

void Cabecera::MnuUltimosPrecios_Click() {
  if (estado.DetalleBloqueado) return;
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int fila = g.Row();
  rt::Money importe;
  // The base type: the stored lines carry it, never the list's variant ("FC-C", "EFC").
  const bool aceptado = form.laterales().FrmMuestraUltimosPrecios(
      textoDe(form.CampoCabecera(QStringLiteral("CUENTA"))), g.TextMatrix(fila, common::ColArticulo::IdArticulo),
      form.tipos().FNTC(), importe);
  if (aceptado && estado.PermiteModificarPrecio && importe != rt::Money())
    g.setTextMatrix(fila, common::ColArticulo::Importe, rt::CStr(rt::Value(importe)));
}

void Cabecera::mnumaestroart_Click() {
  if (!es(data::gDB().Cfg(QStringLiteral("ArticulosPermitealtaAutomatica")), "SI")) {
    ui::MsgBox(QStringLiteral("Para utilizar esta opcion, debe configurar Alta Automatica de Articulos, desde "
                              "configuracion general"),
               ui::vbInformation, QStringLiteral("Aviso al operador"));
    return;
  }
  auto* activo = qobject_cast<QLineEdit*>(estado.mCampoActivo);
  articles::MuestraFrmArtAlta(true, textoDe(activo), textoDe(form.CampoCabecera(QStringLiteral("IDLISTA"))));
  const articles::EstadoArtAlta& alta = articles::estadoArtAlta();
  // Cancelled: the window stays loaded and hidden for the next time.
  if (!alta.pAceptar) return;
  const QString nuevo = alta.CodArtNuevo;
  if (!nuevo.isEmpty()) {
    form.txtEdit2->setText(nuevo);
    form.validacion().CampoValida(*form.txtEdit2);
    articles::FrmArtAlta::Descarga();
    return;
  }
  form.txtEdit2->clear();
  common::LimpiaFilaGrilla(form.MSFlexGrid2, form.MSFlexGrid2.Row(), 0);
}

void Cabecera::mnuCierreZ_Click() {
  cash::frmCierreZVentas ventana(&form);
  ventana.FhOperativa = estadoVentas().FechaOperativa;
  ventana.IdCaja = helper::utiles().AjustaCodigo(data::Session::current().IdCaja, 4);
  // After a Z the voucher form shuts down and the program ends.
  ventana.TerminaPrograma = [this] {
    form.reinicio().Form_Unload(0);
    form.TerminaPrograma(0);
  };
  ventana.Form_Load();
  ui::dialogs().showModal(ventana);
}

void Cabecera::mnuFhOperativa_Click() {
  rt::StepRunner paso(QStringLiteral("mnuFhOperativa_Click"), pasaPorAlto);
  paso.ejecuta([&] {
    paso([&] {
      // Kept hidden between calls: the next one shows it as it was left. Closed without a date
      // it goes, and the next call proposes again.
      auto* ventana = form.findChild<cash::FrmFhOperativa*>(QString(), Qt::FindDirectChildrenOnly);
      if (!ventana) {
        ventana = new cash::FrmFhOperativa(&form);
        ventana->TerminaPrograma = [this] { form.TerminaPrograma(0); };
      }
      ventana->Form_Load();
      if (ui::dialogs().showModal(*ventana) == QDialog::Accepted) {
        estadoVentas().FechaOperativa = ventana->FechaAceptada;
        return;
      }
      delete ventana;
    });
    paso([&] {
      if (form.lblOperativa) form.lblOperativa->setText(QStringLiteral("Fh.Operativa: ") + estadoVentas().FechaOperativa);
    });
  });
}

void Cabecera::Mnu_mododetrabajo_Click() {
  rt::StepRunner paso(QStringLiteral("Mnu_mododetrabajo_Click"), pasaPorAlto);
  paso.ejecuta([&] {
    paso([&] {
      // Hidden between calls; closed from its title bar it goes, and the next call reads the
      // settings again.
      auto* ventana = form.findChild<cash::frmModoTrabajo*>(QString(), Qt::FindDirectChildrenOnly);
      if (!ventana) ventana = new cash::frmModoTrabajo(&form);
      ventana->Form_Load();
      ui::dialogs().showModal(*ventana);
      if (ventana->Descargar) delete ventana;
    });
    paso([&] { estado.EsModoTrabajoTPV = form.arranque().fnEsModoTrabajoTPV(); });
    paso([&] {
      if (estado.EsModoTrabajoTPV) form.reinicio().LimpioPantalla();
    });
    QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
    paso([&] {
      if (cuenta) cuenta->setFocus(Qt::OtherFocusReason);
    });
    paso([&] {
      if (cuenta) form.validacion().CampoValida(*cuenta);
    });
  });
}

void Cabecera::Mnu_ConfigBalanza_Click() {
  rt::StepRunner paso(QStringLiteral("Mnu_ConfigBalanza_Click"), pasaPorAlto);
  paso.ejecuta([&] {
    paso([&] { form.balanza().frmProps(); });
    paso([&] { form.CMdPesar->setEnabled(es(data::Cfg(QStringLiteral("UsaBalanzaVentas")), "SI")); });
  });
}

void Cabecera::MnuDatosZona_Click() { form.servicios().FrmDatosReparto(); }

void Cabecera::MnuRelacionadosVenta_Click() {
  form.laterales().FrmArtRelacionadosVenta(form.MSFlexGrid2.TextMatrix(form.MSFlexGrid2.Row(), common::ColArticulo::IdArticulo));
}

void Cabecera::Mnu_VerificarNumeracioneFC_Click() {
  rt::StepRunner paso(QStringLiteral("Mnu_VerificarNumeracioneFC_Click"), pasaPorAlto);
  paso.ejecuta([&] { paso([&] { form.facturaElectronica().VerificaNumeracionFE(QString()); }); });
}

void Cabecera::MnuBuscarClientes_Click() {
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
  if (!cuenta) return;
  cuenta->setFocus(Qt::OtherFocusReason);
  ui::setCausesValidation(cuenta, false);
  form.UtilKit1->setPermiteConsulta(true);
  estado.mCampoActivo = cuenta;
  cuenta->clear();
  CmdConsultar();
}

void Cabecera::Mnu_CambiarUsuarios_Click() { form.tipos().CambiaUsuario(); }

bool Cabecera::ComandoLateral(const QString& Item) {
  struct Entrada {
    const char* item;
    void (Cabecera::*comando)();
  };
  static const Entrada kItems[] = {
      {"MnuDetalleDeuda", &Cabecera::MnuDetalleDeuda_Click},
      {"MnuEgresosCaja", &Cabecera::MnuEgresosCaja_Click},
      {"MnuUltimosPrecios", &Cabecera::MnuUltimosPrecios_Click},
      {"mnumaestroart", &Cabecera::mnumaestroart_Click},
      {"mnuCierreZ", &Cabecera::mnuCierreZ_Click},
      {"mnuFhOperativa", &Cabecera::mnuFhOperativa_Click},
      {"Mnu_mododetrabajo", &Cabecera::Mnu_mododetrabajo_Click},
      {"Mnu_ConfigBalanza", &Cabecera::Mnu_ConfigBalanza_Click},
      {"MnuDatosZona", &Cabecera::MnuDatosZona_Click},
      {"MnuRelacionadosVenta", &Cabecera::MnuRelacionadosVenta_Click},
      {"Mnu_VerificarNumeracioneFC", &Cabecera::Mnu_VerificarNumeracioneFC_Click},
      {"MnuBuscarClientes", &Cabecera::MnuBuscarClientes_Click},
      {"Mnu_CambiarUsuarios", &Cabecera::Mnu_CambiarUsuarios_Click},
  };
  for (const Entrada& e : kItems) {
    if (Item.compare(QLatin1String(e.item), Qt::CaseInsensitive) != 0) continue;
    (this->*e.comando)();
    return true;
  }
  return false;
}

}  // namespace voucher
