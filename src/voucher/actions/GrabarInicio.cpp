// The save's first steps: its start and header prompts, the delivery data, the counted sale
// with the whole-voucher validation, and the order's finalisation; then the caption again and
// the later steps.
#include "voucher/actions/Acciones.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "einvoice/FrmSistemaDeTransmisionFacturaDeCredito.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/rules/Reglas.h"
#include "voucher/side/FrmDatosReparto.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

using namespace data;

namespace voucher {

namespace {

using common::sinBlancos::es;


// Left-justified in `ancho` characters: blanks added on the right, a longer text cut.
QString justifica(const QString& texto, int ancho) { return texto.leftJustified(ancho, QLatin1Char(' '), true); }

}  // namespace

// Runs the first stages in order and hands over to SigueGrabacion, which ends the save on its own
// paths. The delivery data is asked for only when the header prompts did not stop the save.
void Acciones::Grabar() {
  rt::StepRunner& paso = *paso_;
  if (!InicioGrabacion() || !DatosRepartoGrabacion()) {
    Desbloquea();  // exit A: the voucher as it was
    return;
  }
  // TerminaGrabacion also runs after a refused validation and loads the next pending order when
  // this says NP. Left uncleared, the value of an earlier save could trigger that load.
  estado.mAccion.TCAplicado.clear();
  if (!ContadoYValidacion()) {
    // ContadoYValidacion has raised Grabando and mRevalidando by now, and TerminaGrabacion lowers
    // them; the plain unlock of the first exit comes before they are set.
    TerminaGrabacion();  // exit B
    return;
  }
  FinalizacionPedido();
  paso([&] { ActualizaCaption(); });
  SigueGrabacion();
}

// ---- Save start and header prompts ----

bool Acciones::InicioGrabacion() {
  rt::StepRunner& paso = *paso_;
  paso([&] {
    form.SSTab1->setEnabled(false);
    form.FrmEnc->setEnabled(false);
    form.UtilKit1->setListo(false);
  });
  // The reasons belong to one save, so those of the previous one are dropped before anything can
  // add to them.
  paso([&] { estado.MotivoAutorizacion.clear(); });
  // The place is two lines of 100 characters in one text, and the delivery step cuts it at
  // position 100. A 7-character place gets 193 blanks; a text longer than 200 is not cut here.
  paso([&] { estado.LugarEntrega = estado.LugarEntrega.leftJustified(200, QLatin1Char(' ')); });
  paso([&] {
    if (!modulo().gEsMiPyMEsFCE) return;
    estado.pSistemaDeTransmisionMiPymeFCE.clear();
    einvoice::FrmSistemaDeTransmisionFacturaDeCredito dialogo(&form);
    ui::dialogs().showModal(dialogo);
    // Cancelling cannot stop the save: a fresh dialog keeps its empty value then.
    estado.pSistemaDeTransmisionMiPymeFCE = dialogo.pSistemaDeTransmisionMiPymeFCE;
  });

  bool pide = false;
  paso([&] { pide = CfgEsSi(Cfg(QStringLiteral("valida_recomendadopor_NP"))) && es(form.tipos().FNTC(), {"NP"}); });
  if (!pide) return true;
  QLineEdit* campo = form.CampoCabecera(QStringLiteral("recomendado_por"));
  if (campo && !campo->text().trimmed().isEmpty()) return true;
  // Ends with a non-empty answer or with a refusal to try again. Cancelling and accepting an empty
  // text are handled alike: both lead to the question.
  for (;;) {
    QString respuesta;
    paso([&] {
      ui::InputBoxRequest pedido;
      pedido.prompt = QStringLiteral("Ingrese el dato Recomendado por : ");
      pedido.title = QStringLiteral("Recomendado Por");
      pedido.defaultText = campo ? campo->text() : QString();
      const ui::InputBoxResult r = ui::dialogs().inputBox(pedido);
      respuesta = r.accepted ? r.text : QString();
    });
    if (!respuesta.isEmpty()) {
      paso([&] {
        if (campo) campo->setText(respuesta);  // as typed, blanks included
      });
      return true;
    }
    // Starts as No so that a question that failed leaves the loop instead of asking again without
    // end.
    int otraVez = ui::vbNo;
    paso([&] {
      otraVez = ui::MsgBox(QStringLiteral("Debe ingresar el campo recomendado por para continuar. ¿Ingresar?"),
                           ui::vbYesNo | ui::vbInformation, QStringLiteral("Aviso al Operador"));
    });
    if (otraVez == ui::vbYes) continue;
    paso([&] {
      if (campo) campo->clear();
    });
    paso([&] {
      ui::MsgBox(QStringLiteral("No podra continuar con la Nota de Pedido hasta informar el campo"), ui::vbInformation,
                 QStringLiteral("Aviso"));
    });
    // Makes Grabar unlock the form and stop before the delivery data and the validation.
    return false;
  }
}

// ---- Delivery data ----

bool Acciones::DatosRepartoGrabacion() {
  rt::StepRunner& paso = *paso_;
  bool corre = false;
  paso([&] {
    form.tipos().FNTC();  // the type flags of the selected entry
    // A hidden tick box does not count even when it is ticked, nor does a ticked one when the form
    // was opened from the delivery notes.
    const bool enReparto = !form.ChkReparto->isHidden() && form.ChkReparto->checkState() != Qt::Unchecked &&
                           !estado.DesdeRemitosDeReparto;
    // A transport delivery note asks even without articles; the other two reasons need at least
    // one article on the voucher.
    corre = estado.EsRemitoTransporte || ((enReparto || estado.PideLugarEntrega) && form.cabecera().HayArticulos());
  });
  // True means that the save goes on, here with nothing to ask. False is kept for a dialog not
  // accepted or a missing driver.
  if (!corre) return true;

  FrmDatosReparto& dialogo = form.DatosReparto();
  // The dialog's fields go by index: 0 is the date, 1 and 2 the two lines of the place, 3 the
  // driver and 4 the zone.
  auto campo = [&](int i) -> QLineEdit& { return *dialogo.TXTFIELDS[static_cast<std::size_t>(i)]; };
  auto zonaCliente = [&] {
    return gDB().DatosTabla(QStringLiteral("MA_CUENTASADIC"), form.TextoCaja("CUENTA").trimmed(), QStringLiteral("ZONA"),
                            QStringLiteral("Codigo"));
  };
  // Fills only empty fields, so what was already typed in a dialog opened earlier from the menu is
  // kept.
  auto llenaVacios = [&] {
    if (campo(3).text().isEmpty()) campo(3).setText(estado.mChoferReparto.trimmed());
    if (campo(0).text().isEmpty()) campo(0).setText(form.TextoCaja("Fecha"));
    if (campo(1).text().isEmpty()) campo(1).setText(estado.LugarEntrega.mid(0, 100));
    if (campo(2).text().isEmpty()) campo(2).setText(estado.LugarEntrega.mid(100, 100));
    if (campo(4).text().isEmpty()) campo(4).setText(zonaCliente());
  };
  // Without a carrier, or with one that is not on file, the form's own data fills the gaps; a
  // carrier on file brings its name and address. The return for the empty carrier leaves this step
  // only, and the steps below still run.
  paso([&] {
    const QString transporte = estado.CuentaPrincipal.trimmed();
    if (transporte.isEmpty()) {
      llenaVacios();
      return;
    }
    db::Recordset rs;
    if (gDB().ExisteEnTabla(QStringLiteral("VT_PROVEEDORES"), transporte, QStringLiteral("CODIGO"), &rs)) {
      // The carrier's name and address replace whatever the lines held; the driver stays.
      if (campo(0).text().isEmpty()) campo(0).setText(form.TextoCaja("Fecha"));
      campo(1).setText(db::fieldText(rs, "razon_social"));
      // Street "Mitre", number "120" and town "Rosario" give "Mitre 120  Rosario". The cut at 100
      // matches the width kept for each line of the place.
      campo(2).setText((db::fieldText(rs, "Calle").trimmed() + QStringLiteral(" ") + db::fieldText(rs, "Numero").trimmed() +
                        QStringLiteral("  ") + db::fieldText(rs, "Localidad").trimmed())
                           .left(100));
      campo(4).setText(zonaCliente());
    } else {
      llenaVacios();
    }
    gDB().CierraRecordset(rs);
  });
  paso([&] {
    // Removes the blanks that padded the two halves of the place, which would otherwise show in
    // the dialog and make an empty line look filled.
    for (QLineEdit* c : dialogo.TXTFIELDS) c->setText(c->text().trimmed());
  });
  // Comes after the earlier filling, so the configured driver is a last resort for a field that is
  // still empty.
  paso([&] {
    if (estado.RemitosReparto && campo(3).text().trimmed().isEmpty())
      campo(3).setText(Cfg(QStringLiteral("ChoferRepartoDefault")));
  });
  bool aceptado = false;
  paso([&] {
    // With this setting the dialog is not shown and the fields are taken as filled above; the
    // driver check below still applies.
    if (CfgEsSi(Cfg(QStringLiteral("IncluirEnRepartoNoPideChofer")))) {
      aceptado = true;
      return;
    }
    // The instance may have been accepted before, so the answer is lowered first; closing the
    // dialog without accepting then stops the save.
    dialogo.Aceptar = false;
    // Opened from the menu and still up: the same instance, now modal.
    if (dialogo.isVisible()) dialogo.hide();
    ui::dialogs().showModal(dialogo);
    aceptado = dialogo.Aceptar;
  });
  if (!aceptado) {
    form.frmDatosReparto.reset();
    return false;
  }
  paso([&] { estado.mChoferReparto = campo(3).text(); });
  if (estado.RemitosReparto) {
    if (estado.mChoferReparto.trimmed().isEmpty()) {
      paso([&] {
        ui::MsgBox(QStringLiteral("DEBE INFORMAR EL CODIGO DE CHOFER"), ui::vbInformation, QStringLiteral("Aviso al operador"));
      });
      form.frmDatosReparto.reset();
      return false;
    }
    // Stored under the same key that the default above reads, so the next delivery run starts with
    // this driver.
    paso([&] {
      GrabaCfg(QStringLiteral("ChoferRepartoDefault"), rt::Value(estado.mChoferReparto.trimmed()), QString(), false,
               QStringLiteral("DATOS"));
    });
  }
  paso([&] {
    estado.FechaEntrega = campo(0).text();
    // Both halves are padded or cut to exactly 100, so the second line starts at position 100
    // however short the first one is. Joining them unpadded would make the next cut split the
    // place at the wrong character.
    estado.LugarEntrega = justifica(campo(1).text(), 100) + justifica(campo(2).text(), 100);
    estado.mZonaEntrega = campo(4).text().trimmed();
  });
  form.frmDatosReparto.reset();
  return true;
}

// ---- Counted sale, currency notice and whole-voucher validation ----

bool Acciones::ContadoYValidacion() {
  rt::StepRunner& paso = *paso_;
  DatosAccion& a = estado.mAccion;
  // Both identifiers are fixed before the validation, because the order's finalisation looks up
  // the applied voucher by its own.
  paso([&] {
    a.IdComprobante =
        (form.TextoCaja("SUCURSAL") + form.TextoCaja("NUMERO") + form.TextoCaja("LETRA")).trimmed();
    a.IdComprobanteOrigen =
        (form.TextoCaja("AP_SUCURSAL") + form.TextoCaja("AP_NUMERO") + form.TextoCaja("AP_LETRA")).trimmed();
  });
  paso([&] {
    const QString tc = form.tipos().FNTC();
    // Fewer than one day means a counted sale, and the tests below can only take that away. An FC
    // with 0 days stays counted, an NP with 0 days does not.
    bool contado = a.DiasCondicionVenta < 1;
    if (es(tc, {"NP", "PR", "REC"})) contado = false;
    if (es(tc, {"FP"}) && estado.UsaFacturaProformaSinRegistracion) contado = false;
    if (estado.DebitosProveedores) contado = false;
    if (estado.pLlamadaInterna) {
      contado = false;
      // An internal call with 0 days goes on with 2, so later readers of the days do not take it
      // for a counted sale. The test above has already used the original value.
      if (a.DiasCondicionVenta == 0) a.DiasCondicionVenta = 2;
    }
    // The type code is read from the last four characters of the selected entry.
    if (es(form.CmbTC->currentText().right(4), {"RM"}) && !CfgEsSi(Cfg(QStringLiteral("UsaRemitoContado")))) contado = false;
    a.esContado = contado;
  });
  paso([&] {
    // A hidden box or its first entry needs no conversion notice. For another currency the rate is
    // loaded whatever the type, and the message is kept for the four types listed below.
    if (form.CmbMoneda->isHidden() || form.CmbMoneda->currentIndex() <= 0) return;
    form.cabecera().CargaMonedaCotizacion();
    if (!es(form.tipos().FNTC(), {"FC", "NC", "NCFP", "ND"})) return;
    ui::MsgBox(QStringLiteral("Los Totales estan expresados en la moneda ") + form.CmbMoneda->currentText() +
                   QStringLiteral(", recuerde que para su registracion al Libro de IVA, y control en Cuenta Corriente, se "
                                  "realizará la conversión a la moneda local, segun cotización actual: ") +
                   form.CmbMoneda->toolTip(),
               ui::vbInformation, QStringLiteral("Aviso al operador"));
  });
  // Has to follow the step that assigns esContado, which would overwrite these exceptions.
  // SoloRemitos is dropped first when the type is not RM, so a stale flag does not take the
  // counted sale away from an invoice.
  paso([&] {
    if (estado.SoloRemitos && !es(form.tipos().FNTC(), {"RM"})) estado.SoloRemitos = false;
    if (estado.SoloRemitos || estado.SoloNotasPedido) a.esContado = false;
    if (es(form.lblTC->text(), {"RM"}) && form.TextoCaja("AP_SUCURSAL").trimmed() == QLatin1String("9999"))
      a.esContado = false;
  });
  // Raised before DatosValidos so that the checks run with both flags set; TerminaGrabacion lowers
  // them, also after a refusal.
  paso([&] {
    estado.mRevalidando = true;
    estado.Grabando = true;
  });
  // A validation that raised is a refusal, whatever was answered.
  bool valido = false;
  paso([&] { valido = form.reglas().DatosValidos(); });
  return valido;
}

// ---- Order finalisation ----

void Acciones::FinalizacionPedido() {
  rt::StepRunner& paso = *paso_;
  // Copied now because the follow-up may reset the form before TerminaGrabacion tests the applied
  // type.
  paso([&] { estado.mAccion.TCAplicado = form.lblTC->text().trimmed(); });
  paso([&] {
    // The pending flag comes from the validation, so this must run after it. Each early return
    // here leaves mFinalizarPedido with the value it had.
    if (estado.ModificacionPedidos || !es(form.lblTC->text(), {"NP"}) || !estado.mPedidoConPendientes) return;
    if (CfgEsSi(Cfg(QStringLiteral("FINALIZARSIEMPREPEDIDOS")))) {
      estado.mFinalizarPedido = true;
      return;
    }
    const QString origen = estado.mAccion.IdComprobanteOrigen;
    // The mark decides: empty or "0" asks the operator, "1" or "-1" finalises without asking
    // unless FacturaNPPreparadas is set, and any other text does not finalise. The type filter
    // keeps a voucher of another type with the same number out.
    const QString cerrada =
        gDB().DatosTabla(QStringLiteral("V_MV_CPTE"), origen, QStringLiteral("CERRADA"), QStringLiteral("IDCOMPROBANTE"),
                         rt::Value(int32_t(8)), QStringLiteral("LTRIM(RTRIM(TC)) = 'NP'"), false)
            .trimmed();
    // A bit column reads "0"/"1" on some engines and "False"/"True" on others.
    if (cerrada.isEmpty() || es(cerrada, {"Falso", "False", "0"})) {
      // The flag is assigned from the answer, so a No also lowers a value left by an earlier save.
      estado.mFinalizarPedido =
          ui::MsgBox(QStringLiteral("La nota de pedido ") + origen + QStringLiteral(" quedará con artículos pendientes.") +
                         QStringLiteral("\r\n") + QStringLiteral("¿Desea Finalizar la Nota de Pedido?"),
                     ui::vbYesNo | ui::vbQuestion, QStringLiteral("ATENCIÓN")) == ui::vbYes;
    } else if (es(cerrada, {"Verdadero", "True", "1", "-1"})) {
      estado.mFinalizarPedido = !estado.FacturaNPPreparadas;
    } else {
      estado.mFinalizarPedido = false;
    }
  });
}

}  // namespace voucher
