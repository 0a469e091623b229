// The header after the article lines: the source's delivery run and header, a letter that suits
// the customer, the source in the concept, the applied (or own) number, the exemptions.
#include "voucher/loadfrom/CargaPendientes.h"

#include "common/Codigos.h"
#include "platform/db/FieldText.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

using common::sinBlancos::es;

// Null, empty and values that cannot be converted all count as false: a failure in CBool is passed
// over and si keeps its initial value. A missing exemption therefore leaves its box unticked.
bool verdadero(const db::Recordset& rs, const char* campo) {
  const rt::Value v = rs.value(QLatin1String(campo));
  if (v.isNull() || v.isEmpty()) return false;
  bool si = false;
  rt::pasaPorAlto<rt::TodaFalla>([&] { si = rt::CBool(v); });
  return si;
}

}  // namespace

// Whether the letter suits the customer's VAT condition; conditions other than 1, 3, 4 and 5
// take every letter.
bool LetraAdmitida(const QString& CondicionIva, const QString& Letra) {
  // Case and outer blanks of the letter do not matter: condition 3 takes " c ", condition 1
  // refuses "b". An empty letter is refused under conditions 1, 3, 4 and 5.
  const QString l = Letra.trimmed().toUpper();
  if (es(CondicionIva, {"1", "5"})) return l == QLatin1String("A") || l == QLatin1String("C") || l == QLatin1String("M");
  if (es(CondicionIva, {"3", "4"})) return l == QLatin1String("B") || l == QLatin1String("C");
  return true;
}

// Later steps read what earlier ones put in the form, so keep the order: source header, letter,
// concept, number, exemptions.
void CargaPendientes::CompletaEncabezado(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  paso([&] { estado.mCargaAutomatica = false; });
  paso([&] {
    // Zero means the source belongs to no delivery run; the run and its box then keep what they
    // had.
    if (!estado.PideNroReparto || estado.IdRepartoCarga == 0) return;
    estado.IdRepartoCpte = static_cast<int16_t>(estado.IdRepartoCarga);
    form.txtReparto->setText(QString::number(estado.IdRepartoCpte));
  });
  if (es(c.TipoPendiente, {"RM", "NP", "OT", "FP", "PR", "FC"})) {
    paso([&] { form.pendientes().AsignaDatosEncabezadoCpte(c.RsCptePendiente); });
    paso([&] {
      if (modulo().gEsExportacion || estado.mEnProceso || estado.mRevalidando) return;
      // CONDICIONIVA and LETRA are read from the form after the source's header has been handed
      // over. A new number is asked for only when the letter does not suit the condition.
      if (!LetraAdmitida(form.TextoCaja("CONDICIONIVA"), form.TextoCaja("LETRA"))) form.grabacion().AsignarNumeroComprobante(false);
    });
    paso([&] {
      // The source is added after whatever concept is there. An empty concept and an RM with key
      // 000100001234A give "RM 000100001234A" followed by the date in brackets.
      const QDate fecha = rt::CDate(c.RsCptePendiente.value(QStringLiteral("fecha"))).date();
      pone("CONCEPTO", form.TextoCaja("CONCEPTO").trimmed() + c.TipoPendiente.trimmed() + QLatin1Char(' ') +
                           db::fieldText(c.RsCptePendiente, "IdComprobante") + QStringLiteral(" (") +
                           fecha.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(')'));
    });
  }
  paso([&] {
    // When an order or delivery note is being modified, the source is the voucher itself: it takes
    // back its own branch, number and letter, and nothing is applied. This comes after the letter
    // step, so the source's number replaces one assigned there.
    if (estado.ModificacionPedidos || estado.ModificacionRemitos) {
      pone("SUCURSAL", c.IdCptePendiente.mid(0, 4));
      pone("NUMERO", c.IdCptePendiente.mid(4, 8));
      pone("LETRA", c.IdCptePendiente.mid(12, 1));
      poneAplicado(QString());
    } else {
      poneAplicado(c.IdCptePendiente);
    }
  });
  paso([&] { form.lblTC->setText(c.TipoPendiente); });
  paso([&] {
    // A proforma invoiced as an invoice takes none of its exemptions.
    const bool limpia = es(c.TipoPendiente, "FP") && es(form.tipos().FNTC(), "FC");
    const db::Recordset& rs = c.RsCptePendiente;
    // The three boxes are set either way, so ticks left from a previous load do not survive. For a
    // proforma turned into an invoice the source's fields are not even read.
    form.ChkInsumosExentos->setChecked(!limpia && verdadero(rs, "ExentoIvaArticulos"));
    form.ChkServiciosExentos->setChecked(!limpia && verdadero(rs, "ExentoIvaServicios"));
    form.ChkOtrosExentos->setChecked(!limpia && verdadero(rs, "ExentoIvaotros"));
  });
  paso([&] { form.tipos().DetalleOn(true); });
}

}  // namespace voucher
