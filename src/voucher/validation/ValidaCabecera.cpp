// Rules of the header code fields (sale motive, document type, province, deposit) and of the
// applied voucher (point of sale, number, letter), and the code check they share: the code of
// a field looked up in the table its box's tag names.
#include "voucher/validation/Validacion.h"

#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Money.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/ContextoValidacion.h"

#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

using common::es;

// A whole number zero-filled to `ancho` digits; a text that is no number stays as typed.
QString ceros(const QString& valor, int ancho) {
  // The text is trimmed before parsing, so " 12 " at width 4 becomes "0012". A number already
  // wider than ancho keeps all its digits, because arg pads and does not cut.
  bool ok = false;
  const qlonglong n = valor.trimmed().toLongLong(&ok);
  if (!ok) return valor;
  return QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0'));
}

QString ceros(int32_t n, int ancho) {
  // The sign takes one of the ancho places, so -5 at width 4 gives "-005". The value is widened
  // before the minus because the lowest int32_t has no positive counterpart in 32 bits.
  if (n < 0) return QLatin1Char('-') + QStringLiteral("%1").arg(-static_cast<qlonglong>(n), ancho - 1, 10, QLatin1Char('0'));
  return QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0'));
}

}  // namespace

void Validacion::ValidaCodigoCampo(ContextoValidacion& c) {
  // The form's tag and c.Valor are the fallback. The two control names below take both table and
  // code from the box, and if no box of the array answers for c.Campo the fallback stands.
  QString tabla = ui::Tag(&form);
  QString codigo = c.Valor;
  const QString nombre = ui::Name(&c.Texto);
  if (es(nombre, "txtEdit2")) {
    tabla = ui::Tag(&c.Texto);
    codigo = c.Texto.text();
  } else if (es(nombre, "txtfields")) {
    const ui::ControlArray cajas = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
    const int i = common::gTexto().ClsID(c.Campo, cajas);
    if (QWidget* caja = cajas(i)) {
      tabla = ui::Tag(caja);
      codigo = ui::Text(caja);
    }
  }
  // The chosen table is stored in the form's tag, which is where the next call starts when it has
  // no box of its own to ask.
  ui::setTag(&form, tabla);
  bool error = false;
  form.tipos().ValidaCodigoTabla(c.Campo, codigo, tabla, error, c.Mensaje, &c.Texto, c.LrcsTemp);
  if (error) Rechaza(c, c.Mensaje);
}

void Validacion::ValidaMotivoVta(ContextoValidacion& c) {
  ValidaCodigoCampo(c);
  QString mensaje;
  // Starts false, so a lookup that leaves it untouched counts as a refusal.
  bool resultado = false;
  form.cabecera().ObtieneCuentaImputacion(c.Valor, mensaje, resultado);
  if (!resultado) Rechaza(c, mensaje);
}

void Validacion::ValidaCodigoCabecera(ContextoValidacion& c) { ValidaCodigoCampo(c); }

void Validacion::ValidaDepositoCabecera(ContextoValidacion& c) {
  ValidaCodigoCampo(c);
  // A first deposit, with mDepositoAnterior still blank, touches no line, and neither does a
  // change of case alone.
  if (c.Valor.compare(estado.mDepositoAnterior, Qt::CaseInsensitive) != 0 && !estado.mDepositoAnterior.trimmed().isEmpty() &&
      !estado.PideDepositoEnCptes) {
    ui::FlexGrid& g = form.MSFlexGrid2;
    for (int r = 1; r < g.Rows(); ++r)
      if (!g.TextMatrix(r, 0).trimmed().isEmpty()) g.setTextMatrix(r, 6, c.Valor);
  }
  // Remembered even when no line was changed, so the next call compares with this value.
  estado.mDepositoAnterior = c.Valor;
}

void Validacion::ValidaAPSucursal(ContextoValidacion& c) {
  if (!c.Valor.isEmpty()) c.Texto.setText(ceros(c.Valor, 4));
}

void Validacion::ValidaAPNumero(ContextoValidacion& c) {
  if (!c.Valor.isEmpty()) c.Texto.setText(ceros(c.Valor, 8));
}

void Validacion::ValidaAPLetra(ContextoValidacion& c) {
  const auto texto = [this](const char* campo) {
    QLineEdit* b = form.CampoCabecera(QLatin1String(campo));
    return b ? b->text() : QString();
  };
  const helper::ClsUtiles& u = helper::utiles();
  QString sucursal = ceros(u.TextoALong(texto("AP_SUCURSAL")), 4);
  QString numero = ceros(u.TextoALong(texto("AP_NUMERO")), 8);
  QString letra = texto("AP_LETRA").trimmed();

  const QString tc = form.tipos().FNTC().trimmed();
  if (!(es(tc, "ND") || es(tc, "NC") || es(tc, "NCFP") || es(tc, "NDFP"))) return;
  // A number of zero or less counts as no applied voucher, so ValidacionesFactura is not reached.
  if (u.TextoACurrency(numero) <= rt::Money()) {
    form.reglas().BlanqueaAP();
    sucursal.clear();
    numero.clear();
    letra.clear();
    return;
  }
  const QString aplicado = form.lblTC ? form.lblTC->text() : QString();
  // A missing label, an empty one or "..." goes through the same check as the four listed types.
  // Another type skips it.
  if (es(aplicado, "FC") || es(aplicado, "TKFC") || es(aplicado, "FP") || es(aplicado, "TK") ||
      aplicado.isEmpty() || aplicado == QLatin1String("...")) {
    QString mensaje;
    form.cabecera().ValidacionesFactura(mensaje, sucursal, numero, letra, c.LrcsTemp, false);
    // The outcome is read from estado.mErrorValidacion; mensaje carries just the text to show.
    if (estado.mErrorValidacion) Rechaza(c, mensaje);
  }
}

}  // namespace voucher
