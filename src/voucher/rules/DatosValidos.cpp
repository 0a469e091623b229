// The whole-voucher validation a save runs before it takes the payment: the pre-checks, every
// header box again through its field rule, the question on a voucher without lines, the article
// lines, the other-concept amounts, the printed form's line capacity, and the closing checks of
// number, letter and total. Nothing is written; a refusal leaves the voucher on the screen, with
// the marks the checks left, for the operator to correct and save again.
#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/Grillas.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WidgetRegistry.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

using data::Cfg;

namespace voucher {

namespace {

using common::sinBlancos::es;

void progreso(FrmMvVentas& form, const QString& texto) {
  if (!form.LBLDetalle) return;
  form.LBLDetalle->setText(texto);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A count as the old number-to-text wrote it: a blank where the sign of a negative would go.
QString conSigno(int n) { return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n); }

}  // namespace

bool Reglas::DatosValidos() {
  namespace oc = common::ColOtroConcepto;
  const helper::ClsUtiles& u = helper::utiles();
  rt::StepRunner paso(QStringLiteral("DatosValidos"), [](rt::RuntimeError&) {
    ui::MsgBox(QStringLiteral("Error en DatosValidos"), ui::vbOKOnly);
    return 0;
  });
  const auto caja = [this](const char* campo) { return form.CampoCabecera(QLatin1String(campo)); };
  const auto texto = [&](const char* campo) {
    QLineEdit* b = caja(campo);
    return b ? b->text() : QString();
  };
  const auto termina = [] { throw rt::SalirRutina{}; };

  bool resultado = false;
  paso.ejecuta([&] {
    paso([&] {
      if (!ValidacionesPreviasCpte()) termina();
    });
    QString condicionIva;
    paso([&] { condicionIva = rt::Trim(texto("CONDICIONIVA")); });
    paso([&] {
      if (estado.CpteViaje.isEmpty() || !form.ChkReparto) return;
      form.ChkReparto->setCheckState(Qt::Unchecked);
      form.ChkReparto->setEnabled(false);
    });
    bool origenLotes = false;
    paso([&] {
      estado.mErrorValidacion = false;
      estado.CpteBloqueado = false;
      origenLotes = data::CfgEsSi(Cfg(QStringLiteral("IMPRIMEORIGENLOTE")));
    });

    // Header boxes, lowest index first; the first refusal stops the loop.
    const ui::ControlArray cajas = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
    for (int indice : cajas.indexes()) {
      QLineEdit* b = cajas.as<QLineEdit>(indice);
      if (!b) continue;
      paso([&] {
        estado.mRevalidando = true;
        progreso(form, QStringLiteral("Espere... ") + QString::number(indice));
        if (ui::DataField(b).trimmed().compare(QLatin1String("IDPROVINCIA"), Qt::CaseInsensitive) == 0) {
          // The province is completed from the customer's additional data, never validated.
          if (b->text().isEmpty()) {
            QLineEdit* cuenta = caja("cuenta");
            b->setText(data::gDB().DatosTabla(QStringLiteral("ma_cuentasadic"), rt::Trim(cuenta ? cuenta->text() : QString()),
                                              QStringLiteral("provincia"), QStringLiteral("Codigo")));
          }
        } else {
          form.validacion().CampoValida(*b);
        }
        estado.mRevalidando = false;
      });
      if (estado.mErrorValidacion) break;
    }

    paso([&] {
      if (estado.mErrorValidacion || common::GrillaTieneDatos(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3)) return;
      const int r = ui::MsgBox(
          QStringLiteral("Atención!!!, no se han informado datos en el detalle del Comprobante, ¿Es esto Correcto?"),
          ui::vbYesNo | ui::vbQuestion, QStringLiteral("Aviso al Operador!!!"));
      if (r == ui::vbNo) estado.mErrorValidacion = true;
    });

    bool otrosConceptos = false;
    paso([&] {
      if (estado.mErrorValidacion) return;
      if (!ValidaLineasArticulos(origenLotes)) termina();
      otrosConceptos = !estado.EsModoTrabajoTPV;
    });

    if (otrosConceptos) {
      QString letra;
      paso([&] { letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, condicionIva); });
      ui::FlexGrid& g = form.MSFlexGrid3;
      for (int r = 1; r < g.Rows(); ++r) {
        paso([&] {
          progreso(form, QStringLiteral("Espere por favor... ") + QString::number(r));
          const rt::Money a = u.TextoACurrency(g.TextMatrix(r, oc::ImporteSIva));
          const rt::Money b = u.TextoACurrency(g.TextMatrix(r, oc::Importe));
          const Qt::CheckState exentos = form.ChkOtrosExentos ? form.ChkOtrosExentos->checkState() : Qt::Unchecked;
          if (exentos != Qt::Unchecked) {
            if (a > rt::Money()) {
              g.setTextMatrix(r, oc::Importe, g.TextMatrix(r, oc::ImporteSIva));
            } else if (a == b) {
              const bool exento = exentos == Qt::Checked;
              g.setTextMatrix(r, oc::Importe, rt::CStr(rt::Value(form.Totales().ImporteConIvaSegunLetra(a, letra, false, exento, 0))));
            }
          } else if (a == b) {
            if (g.TextMatrix(r, oc::SinIva) == QLatin1String("-1")) {
              g.setTextMatrix(r, oc::Importe, g.TextMatrix(r, oc::ImporteSIva));
            } else if (rt::Trim(texto("LETRA")) != QLatin1String("C")) {
              g.setTextMatrix(r, oc::Importe, common::FmtMoneda(totals::clsTotales::ImporteConIva(a, estado.PIVA), -1, false));
            }
          }
        });
      }
      paso([&] {
        if (estado.mErrorValidacion ||
            form.CmbTC->currentText().contains(QStringLiteral("Factura por Cuenta y Orden"), Qt::CaseInsensitive))
          return;
        int capacidad = 0, usadas = 0;
        if (!LineasCpteAdmitidas(capacidad, usadas)) {
          estado.mErrorValidacion = true;
          ui::MsgBox(QStringLiteral("La Cantidad de Lineas del Comprobante (") + conSigno(usadas) +
                         QStringLiteral(") Supera a las autorizadas desde la Asignación de Comprobantes(") + conSigno(capacidad) +
                         QStringLiteral(")"),
                     ui::vbCritical, QStringLiteral("Aviso al Operador"));
        }
      });
    }

    // Closing checks: they run even after a refusal.
    paso([&] {
      const QString sucursal = rt::Format(rt::Value(u.TextoALong(texto("SUCURSAL"))), QStringLiteral("0000"));
      const QString numero = rt::Format(rt::Value(u.TextoALong(texto("NUMERO"))), QStringLiteral("00000000"));
      const QString letra = rt::Trim(texto("LETRA"));
      if (u.TextoALong(numero) == 0) {
        ui::MsgBox(QStringLiteral("Debe informar el numero del Comprobante!"), ui::vbInformation, QStringLiteral("Atención"));
        estado.mErrorValidacion = true;
      }
      if (letra.isEmpty()) {
        ui::MsgBox(QStringLiteral("Debe informar la Letra del Comprobante!"), ui::vbInformation, QStringLiteral("Atención"));
        estado.mErrorValidacion = true;
      }
      if (QLineEdit* b = caja("SUCURSAL")) b->setText(sucursal);
      if (QLineEdit* b = caja("NUMERO")) b->setText(numero);
    });
    paso([&] {
      if (form.Totales().mTotal < rt::Money() && !es(form.tipos().FNTC(), {"RM", "NP"})) {
        ui::MsgBox(QStringLiteral("El total del comprobante no puede ser inferior a 0"), ui::vbInformation,
                   QStringLiteral("Aviso al Operador!"));
        estado.mErrorValidacion = true;
      }
    });
    paso([&] {
      estado.mRevalidando = false;
      resultado = !estado.mErrorValidacion;
      if (form.LBLDetalle) form.LBLDetalle->setText(QString());
    });
  });
  // Whatever way it left, the fields are no longer being validated for the save.
  estado.mRevalidando = false;
  return resultado;
}

bool Reglas::LineasCpteAdmitidas(int& CantLineas, int& CantLineasUsadas) {
  // As the line editor asks it: the capacity read once per voucher for its type and letter, and
  // passed in as known afterwards, so a change of the table applies from the next voucher.
  QLineEdit* caja = form.CampoCabecera(QStringLiteral("LETRA"));
  const QString tc = form.tipos().FNTC(), letra = caja ? rt::Trim(caja->text()) : QString();
  EstadoGrillas::CapacidadLineas& cap = estado.mCapacidadLineas;
  const bool conocida = estado.mLineasAnteriores == 0 && cap.leida && cap.TC == tc && cap.Letra == letra;
  CantLineas = conocida ? cap.CantLineas : 0;
  CantLineasUsadas = 0;
  form.mCmnCptes.CapacidadLeida = false;
  const bool admite =
      form.grillas().ValidaCantidadLineasCpte(tc, letra, CantLineas, CantLineasUsadas, 0, conocida ? -1 : estado.mLineasAnteriores);
  if (!conocida && estado.mLineasAnteriores == 0 && !form.mCmnCptes.esElectronica && form.mCmnCptes.CapacidadLeida)
    cap = {tc, letra, CantLineas, true};
  return admite;
}

}  // namespace voucher
