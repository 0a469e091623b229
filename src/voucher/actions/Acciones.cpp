// The action bar's handler: the entry every action shares, the actions other than the save,
// the cancel password, the caption and the common end. The save's own steps are in
// GrabarInicio.cpp.
#include "voucher/actions/Acciones.h"

#include "common/AccionesCpte.h"
#include "common/Codigos.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/PasswordHash.h"
#include "sending/EstadoEnvio.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FrmMsgBox.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/bulk/InsercionMasiva.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"
#include "fiscal/Conexion.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace data;

namespace voucher {

namespace {

using common::sinBlancos::es;

}  // namespace

// ---- Pieces ----

QString Acciones::TextoCaption() const {
  const QString entrada = form.CmbTC->currentText();
  const QString tipo = entrada.left(std::max<qsizetype>(0, entrada.size() - 4)).toUpper().trimmed();
  QString titulo = QStringLiteral("Carga de Comprobantes");
  if (estado.DevolucionProveedores) titulo = QStringLiteral("DEVOLUCION A PROVEEDORES");
  if (estado.DebitosProveedores) titulo = QStringLiteral("DEBITOS A PROVEEDORES");
  return titulo + QString(10, QLatin1Char(' ')) + tipo + QStringLiteral(" ** ") + form.TextoCaja("SUCURSAL") +
         QStringLiteral("-") + form.TextoCaja("NUMERO") + QStringLiteral("-") + form.TextoCaja("LETRA") +
         QStringLiteral(" **");
}

void Acciones::ActualizaCaption() { form.setWindowTitle(TextoCaption()); }

bool Acciones::PideClaveCancelar() {
  if (estado.ClaveCancelar.trimmed().isEmpty()) return false;
  if (!HayImporte()) return false;
  return es(form.tipos().FNTC(), {"FP", "FC", "ND", "NC", "TK", "TKFC"});
}

// The totals object holds the amount of the last totalling only; the form shows the running one.
bool Acciones::HayImporte() {
  if (form.mTotales && !form.mTotales->mTotal.isZero()) return true;
  return form.LblTotal && !helper::utiles().TextoACurrency(form.LblTotal->text()).isZero();
}

bool Acciones::HayDatosCargados() { return HayImporte() || form.cabecera().HayArticulos(); }

bool Acciones::ClaveCancelarAceptada() {
  QString texto;
  estado.PidiendoClave = true;
  const bool acepto = form.tipos().PideClave(texto);
  estado.PidiendoClave = false;
  if (!acepto) return false;
  const bool valida = claves::VerificaClaveCancelar(texto, estado.ClaveCancelar);
  claves::BorraTexto(texto);
  if (!valida) ui::MsgBox(QStringLiteral("CLAVE INCORRECTA, INTENTELO NUEVAMENTE"), ui::vbCritical, QStringLiteral("ATENCION"));
  return valida;
}

int16_t Acciones::DiasCondicionVenta() {
  const QString condicion = form.TextoCaja("IDCOND_CPRA_VTA");
  // Without a connection there is no condition to read (as the settings read empty then).
  const QString dias = !gDB().gOpenFlag ? QString() : gDB().DatosTabla(QStringLiteral("V_TA_Cpra_Vta"), condicion, QStringLiteral("CantidadDias"),
                                        QStringLiteral("IdCond_Cpra_Vta"));
  int16_t d = helper::utiles().TextoAInteger(dias);
  if (estado.EsModoTrabajoTPV) {
    if (estado.VentaContado)
      d = 0;
    else if (d == 0)
      d = 2;
  }
  return d;
}

void Acciones::MensajeOcupado() {
  ui::MuestraMensajeTemporalIcono(QStringLiteral("PROCESANDO ESPERE...!"), ui::vbInformation, QStringLiteral("ATENCION"), 1);
  estado.mEnProceso = false;
}

void Acciones::Desbloquea() {
  form.SSTab1->setEnabled(true);
  form.FrmEnc->setEnabled(true);
  form.UtilKit1->setListo(true);
  estado.mEnProceso = false;
}

// ---- The handler ----

void Acciones::UtilKit1_click(const QString& Accion) {
  common::StepRunner paso(QStringLiteral("UtilKit1_click"), 18,
                          [](const rt::RuntimeError& e, int botones, const QString& rutina) {
                            // An invalid call or argument is passed over without a word.
                            if (e.number() == rt::kErrInvalidProcedureCall) return rt::kRespuestaIgnorar;
                            return common::ManejaError(e, botones, rutina);
                          });
  rt::StepRunner* const anterior = paso_;
  paso_ = &paso;
  const bool completa = paso.ejecuta([&] {
    const QString accion = Accion.toUpper();
    paso([&] { estado.mEnProceso = true; });
    paso([&] { estado.mDescuentoAutorizado = false; });
    paso([&] { form.grillas().CierraBusquedaCodigo(); });
    if (accion == QLatin1String("GRABAR") && !form.UtilKit1->PermiteGrabar() && !modulo().ModoAutomatico) {
      MensajeOcupado();
      return;
    }
    paso([&] { estado.mCpteGenerado = false; });
    paso([&] { ActualizaCaption(); });
    paso([&] { estado.mAccion.DiasCondicionVenta = 0; });
    paso([&] { estado.mAccion.DiasCondicionVenta = DiasCondicionVenta(); });

    if (accion == QLatin1String("NUEVO")) {
      paso([&] { form.reinicio().inicializa(); });
      paso([&] {
        estado.EsAlta = true;
        estado.EsBaja = estado.EsModificacion = false;
      });
    } else if (accion == QLatin1String("BORRAR")) {
      if (!Borrar()) return;
    } else if (accion == QLatin1String("GRABAR")) {
      if (!form.UtilKit1->Listo() && !modulo().ModoAutomatico) {
        MensajeOcupado();
        return;
      }
      // F2 typed before the cell's Enter: the voucher saves what the keys said, or nothing.
      bool confirmada = true;
      paso([&] { confirmada = modulo().ModoAutomatico || form.grillas().ConfirmaEditorAbierto(); });
      if (!confirmada) {
        Desbloquea();
        return;
      }
      Grabar();
      return;  // every way out of the save ends it itself
    } else if (accion == QLatin1String("PLANILLA")) {
      paso([&] { form.insercionMasiva().importar(); });
    } else if (accion == QLatin1String("CONSULTAR")) {
      paso([&] { form.cabecera().CmdConsultar(); });
    } else if (accion == QLatin1String("REPORTE")) {
      paso([&] { fiscal::MuestraUtilidadesFiscal(); });
    } else if (accion == QLatin1String("CERRAR")) {
      Cerrar();
    } else if (accion == QLatin1String("CANCELAR")) {
      Cancelar();
    }
    paso([&] { Desbloquea(); });
  });
  paso_ = anterior;
  if (!completa) Desbloquea();
}

bool Acciones::Borrar() {
  rt::StepRunner& paso = *paso_;
  if (!form.UtilKit1->Listo()) {
    MensajeOcupado();
    return false;
  }
  paso([&] {
    form.SSTab1->setEnabled(false);
    form.FrmEnc->setEnabled(false);
    form.UtilKit1->setListo(false);
  });
  int respuesta = ui::vbNo;
  paso([&] {
    respuesta = ui::MsgBox(QStringLiteral("Confirma la baja de este registro?"),
                           ui::vbYesNo | ui::vbDefaultButton2 | ui::vbExclamation, QStringLiteral("Atención!"));
  });
  if (respuesta != ui::vbYes) return true;
  paso([&] {
    estado.EsAlta = estado.EsModificacion = false;
    estado.EsBaja = true;
  });
  // A flag left by an earlier attempt must not keep a voucher this deletion removed.
  paso([&] { estado.mDatosConError = false; });
  const int fallas = paso.fallas();
  paso([&] { form.grabacion().ActualizarDatos(); });
  // A deletion that raised is not a deletion, whatever was answered.
  if (paso.fallas() > fallas) estado.mDatosConError = true;
  if (!estado.mDatosConError) {
    paso([&] { form.reinicio().inicializa(); });
    paso([&] { form.grabacion().AbrirRecordset(estado.TablaCabecera); });
  }
  return true;
}

void Acciones::Cerrar() {
  rt::StepRunner& paso = *paso_;
  bool pide = true;  // a check that raised asks the password
  paso([&] { pide = PideClaveCancelar(); });
  if (pide) {
    bool aceptada = false;
    paso([&] { aceptada = ClaveCancelarAceptada(); });
    if (!aceptada) {
      // The window's close reads it and keeps the window.
      estado.mDatosConError = true;
      return;
    }
  } else if (modulo().ModoAutomatico) {
    paso([&] { sending::estadoEnvio().ModoEnvioMail = 2; });
  } else {
    // Without the password, a voucher being typed is not lost without the operator's word.
    bool abandona = true;
    paso([&] {
      if (HayDatosCargados())
        abandona = ui::MsgBox(QStringLiteral("¿Realmente desea abandonar la carga de datos?"),
                              ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, QStringLiteral("Aviso al Operador")) == ui::vbYes;
    });
    if (!abandona) {
      estado.mDatosConError = true;
      return;
    }
  }
  paso([&] {
    if (estado.CpteDeLineaComando || estado.gAutorizacionNP) {
      estado.pAceptar = false;
      estado.pCancelar = true;
    }
  });
  paso([&] {
    if (modulo().ModoAutomatico) form.reinicio().inicializa();
  });
  paso([&] { form.reinicio().Form_Unload(0); });
  // From the bar, the unload only hid a form nobody else owns: the program ends as the
  // window's closing would end it.
  paso([&] {
    if (!estado.EnQueryUnload && !estado.pLlamadaInterna && !modulo().ModoAutomatico) form.TerminaPrograma(0);
  });
  if (pide) estado.mDatosConError = false;
}

void Acciones::Cancelar() {
  rt::StepRunner& paso = *paso_;
  bool pide = true;  // a check that raised asks the password
  paso([&] { pide = PideClaveCancelar(); });
  bool cancela = false;
  if (pide) {
    paso([&] { cancela = ClaveCancelarAceptada(); });
  } else {
    paso([&] {
      cancela = ui::MsgBox(QStringLiteral("¿Realmente desea abandonar la carga de datos?"),
                           ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion, QStringLiteral("Aviso al Operador")) == ui::vbYes;
    });
  }
  if (cancela) BloqueoCancelacion();
}

void Acciones::BloqueoCancelacion() {
  rt::StepRunner& paso = *paso_;
  if (estado.CpteDeLineaComando || estado.gAutorizacionNP) {
    paso([&] {
      estado.pAceptar = false;
      estado.pCancelar = true;
    });
    paso([&] { form.reinicio().Form_Unload(0); });
    return;
  }
  paso([&] {
    const rt::Money total = form.mTotales ? form.mTotales->mTotal : rt::Money();
    common::RegistraAccionCpte(QString(), QString(), rt::CStr(rt::Value(total)) + QStringLiteral(" cancelacion "), false, false);
  });
  paso([&] { form.reinicio().inicializa(); });
  paso([&] { form.grabacion().AbrirRecordset(estado.TablaCabecera); });
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
  if (form.TextoCaja("Cuenta").trimmed().isEmpty() || !estado.EsModoTrabajoTPV) {
    // The form stays for the next voucher: it takes the keys again (the password's or the
    // question's window took them) on the customer box, where the next voucher begins.
    paso([&] {
      form.activateWindow();
      if (cuenta && cuenta->isEnabled()) cuenta->setFocus(Qt::OtherFocusReason);
    });
    return;
  }
  QLineEdit* domicilio = form.CampoCabecera(QStringLiteral("DOMICILIO"));
  paso([&] { form.tipos().BuscaCpteDefault(); });
  paso([&] { form.tipos().DetalleAplicacion(); });
  paso([&] {
    if (cuenta) cuenta->setFocus();
  });
  paso([&] {
    if (cuenta) form.validacion().CampoValida(*cuenta);
  });
  paso([&] {
    if (domicilio) form.validacion().CampoValida(*domicilio);
  });
  paso([&] { form.TxtAux1->setFocus(); });
  paso([&] {
    form.UtilKit1->setEdicion(2, false);
    form.UtilKit1->setEdicion(1, true);
  });
}

void Acciones::TeclaBarra(int16_t KeyCode) { form.UtilKit1->TeclaAccion(KeyCode); }

}  // namespace voucher
