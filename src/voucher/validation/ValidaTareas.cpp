// The task line's cells (code, hours, hour value) and the other-concept line's cells (text,
// amount without VAT, amount). Task cells end with the voucher re-total; other-concept cells
// re-total only their line and never refuse.
#include "voucher/validation/Validacion.h"

#include "accounting/ast.h"
#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/Grillas.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/rules/Reglas.h"
#include "voucher/validation/AyudasLinea.h"
#include "voucher/validation/ContextoValidacion.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

using namespace data;

namespace voucher {

namespace ct = common::ColTarea;
namespace co = common::ColOtroConcepto;
using common::es;

namespace {

// The mark the account search puts around the code of a picked account.
constexpr QChar kMarcaCuenta(0x00FF);

// Puts the code into the filter that ValidaTarea builds, with the apostrophe passed as the
// delimiter.
QString literalTarea(const QString& texto) { return gDB().SQLValue(rt::Value(texto), QStringLiteral("'")); }

// Minutes of a task time, halves to even.
double minutosTarea(const QString& horas) {
  // A half goes to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives
  // 4, so half a minute gives 0 and ValidaHorasTarea refuses it.
  return std::nearbyint(common::ConvierteHora(horas, QStringLiteral("HHHH"), QStringLiteral("MM"), true));
}

// A null or a value that CBool cannot convert counts as false, so an odd flag in the task row does
// not stop the validation of the line.
bool marcaVerdadera(const rt::Value& v) {
  if (v.isNull()) return false;
  try {
    return rt::CBool(v);
  } catch (const rt::RuntimeError&) {
    return false;
  }
}

}  // namespace

// ---- Task lines ----

void Validacion::ValidaTarea(ContextoValidacion& c) {
  // The rule works on the grid's current row: the task is looked up, its data fills the line, and
  // the line and then the voucher are totalled. An empty code only clears the row and ends the
  // rule before any lookup.
  ui::FlexGrid& g = form.MSFlexGrid1;
  const int r = g.Row();
  const QString& valor = c.Valor;
  if (valor.isEmpty()) {
    common::LimpiaFilaGrilla(g, r, 1);
    return;
  }
  db::Recordset rs;
  // Only the lookup uses the adjusted code; the messages, the repeat check and the grid cell keep
  // the text of c.Valor.
  const QString filtro = QStringLiteral("IDTAREA = ") + literalTarea(helper::utiles().AjustaCodigo(valor, 4));
  if (!common::BuscaEnTabla(QStringLiteral("V_TA_TAREAS"), QString(), QString(), &rs, common::kTipoTexto, filtro)) {
    // Rechaza does not return, so the recordset has to be closed before it.
    gDB().CierraRecordset(rs);
    Rechaza(c, QStringLiteral("El Código de tarea (") + valor + QStringLiteral(") no es correcto o no esta habilitado para Ventas "));
  }

  // A type label starting with OT, in either case, skips the repeat check. Without the label the
  // text is empty and the check runs. A repeated task is only announced; the line goes on.
  const QString origen = form.lblTC ? form.lblTC->text() : QString();
  if (origen.left(2).compare(QLatin1String("OT"), Qt::CaseInsensitive) != 0) {
    int32_t fila = 0;
    if (form.mCmnCptes.TareaRepetida(g, valor, r, fila))
      ui::MsgBox(QStringLiteral("Tarea/Servicio ya informado en la Linea: ") + QString::number(fila), ui::vbQuestion + ui::vbOKOnly,
                 QStringLiteral("Aviso al Operador"));
  }

  // A revalidation does not load the task's data or its estimate into the line again.
  if (!estado.mRevalidando) {
    form.reglas().DatosTarea(rs);
    // A task without an estimate leaves the hours to the operator.
    const QString estimadas = db::fieldText(rs, "HorasEstimadas", db::Blanks::Kept, db::Absent::Empty).trimmed();
    // Only blank hours are filled, so hours already in the line win over the estimate. The
    // estimate is rounded first: 90.5 reaches FormateaHora as 90.
    if (g.TextMatrix(r, ct::Cantidad).trimmed().isEmpty() && !estimadas.isEmpty())
      g.setTextMatrix(r, ct::Cantidad, common::FormateaHora(std::nearbyint(helper::utiles().TextoADouble(estimadas)), false));
  }
  // This runs on a revalidation too, but a text already in the cell is kept.
  if (g.TextMatrix(r, ct::AuxObservAdic).trimmed().isEmpty())
    g.setTextMatrix(r, ct::AuxObservAdic, db::fieldText(rs, "descripcionadicional", db::Blanks::Kept, db::Absent::Empty));
  // The setting and the task's own flag must both ask for the additional data, and neither a
  // revalidation nor a line of additionals asks for it. DatosAdic receives rs, so this comes
  // before the close.
  if (es(gDB().Cfg(QStringLiteral("DatosAdicionalesTareasVentas")).trimmed(), "SI") && marcaVerdadera(rs.value(QStringLiteral("pidedatosadic"))) &&
      !estado.mRevalidando && !estado.SonAdicionales)
    form.reglas().DatosAdic(valor, rs);
  gDB().CierraRecordset(rs);

  // The voucher total counts only lines with a code: the editor's code goes in before it.
  if (g.TextMatrix(r, ct::Codigo).trimmed().compare(valor, Qt::CaseInsensitive) != 0) g.setTextMatrix(r, ct::Codigo, valor);
  const QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, c.CondicionIVACliente);
  form.Totales().TotalizaLineaTareas(g, r, letra, valor, false, lineas::marcada(form.ChkServiciosExentos));
  RetotalizaComprobante();
}

void Validacion::ValidaHorasTarea(ContextoValidacion& c) {
  // A refusal leaves the rule here, so the grid keeps its earlier hours.
  if (minutosTarea(c.Valor) <= 0) Rechaza(c, QStringLiteral("La cantidad de horas debe ser mayor a cero"));
  ui::FlexGrid& g = form.MSFlexGrid1;
  const int r = g.Row();
  // The hours are not an argument of the line total, so the cell must hold them before it is
  // called.
  g.setTextMatrix(r, ct::Cantidad, c.Valor);
  const QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, c.CondicionIVACliente);
  form.Totales().TotalizaLineaTareas(g, r, letra, g.TextMatrix(r, ct::Codigo), false, lineas::marcada(form.ChkServiciosExentos));
  RetotalizaComprobante();
}

void Validacion::ValidaValorHora(ContextoValidacion& c) {
  const helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid1;
  const int r = g.Row();
  const rt::Money monto = u.TextoACurrency(c.Valor);
  // A line with no task yet has an empty marker: not exempt.
  const bool exento = u.TextoAInteger(g.TextMatrix(r, ct::AuxEsExento)) != 0 || lineas::marcada(form.ChkServiciosExentos);
  const double tasa = u.TextoADouble(g.TextMatrix(r, ct::AuxTasaIVA));
  QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, c.CondicionIVACliente);
  // The net calculation gets its own copy of the letter, so the line total below still uses the
  // letter obtained above.
  QString letraNeto = letra;
  const rt::Money neto = form.Totales().ImporteSinIvaSegunLetra(monto, letraNeto, exento, exento, tasa);
  // The cell takes the net amount, not the typed one, and must be written before the line is
  // totalled.
  g.setTextMatrix(r, ct::ImporteSinIVA, rt::CStr(rt::Value(neto)));
  form.Totales().TotalizaLineaTareas(g, r, letra, g.TextMatrix(r, ct::Codigo), false, lineas::marcada(form.ChkServiciosExentos));
  RetotalizaComprobante();
}

// ---- Other-concept lines ----

namespace {

// Totals the grid's current row, so callers write their amounts into that row first.
void totalizaConcepto(FrmMvVentas& form, const QString& letra) {
  ui::FlexGrid& g = form.MSFlexGrid3;
  form.Totales().TotalizaLineaOtrosConceptos(g, g.Row(), letra, false, false, lineas::marcada(form.ChkOtrosExentos));
}

// An amount on a line without text gets the "..." text.
void rellenaDetalle(ui::FlexGrid& g, const QString& valor) {
  // A zero amount leaves the text blank, and a text already there is never replaced.
  if (rt::Val(valor) != 0 && g.TextMatrix(g.Row(), co::Detalle).trimmed().isEmpty()) g.setTextMatrix(g.Row(), co::Detalle, QStringLiteral("..."));
}

}  // namespace

void Validacion::ValidaConceptoTexto(ContextoValidacion& c) {
  ui::FlexGrid& g = form.MSFlexGrid3;
  const int r = g.Row();
  QString valor = c.Valor;
  if (valor.isEmpty()) {
    common::LimpiaFilaGrilla(g, r, 1);
    return;
  }
  const QString par(2, kMarcaCuenta);
  if (valor.startsWith(par)) {
    // A text without its closing pair carries no account: only its marks are blanked.
    const qsizetype cierre = valor.indexOf(par, 2);
    // With # standing for the mark, "##1101## Caja" has its closing pair at 6, so mid(2, 4) gives
    // the account 1101.
    if (cierre >= 2) g.setTextMatrix(r, co::Cuenta, valor.mid(2, cierre - 2));
    valor.replace(kMarcaCuenta, QLatin1Char(' '));
    // The opening marks are now leading blanks. Without the trim the first blank would be at 0 and
    // the account lookup below would be skipped.
    valor = valor.trimmed();
    g.setTextMatrix(r, co::Detalle, valor);
    // The editor box gets the same text as the cell, so the marks do not stay in it.
    c.Texto.setText(valor);
  }
  // The first word is tried as an account code: "1101 Caja" has its blank at 4 and looks up 1101.
  // A text with no blank, or one that starts with a blank, is not looked up.
  const qsizetype blanco = valor.indexOf(QLatin1Char(' '));
  if (blanco >= 1) {
    const QString medio = gDB()
                              .DatosTabla(QStringLiteral("MA_CUENTAS"), valor.left(blanco), QStringLiteral("MedioDePago"),
                                          QStringLiteral("Codigo"))
                              .trimmed();
    // Only these three payment means mark the line as without VAT and record the means as its
    // voucher type.
    if (es(medio, "RB") || es(medio, "RG") || es(medio, "RI")) {
      g.setTextMatrix(r, co::SinIva, QStringLiteral("-1"));
      g.setTextMatrix(r, co::IdTipoBono, medio);
    }
  }
}

void Validacion::ValidaConceptoSinIva(ContextoValidacion& c) {
  ui::FlexGrid& g = form.MSFlexGrid3;
  // The typed amount is already the net one and goes in as it is, ahead of the total that works on
  // the row.
  g.setTextMatrix(g.Row(), co::ImporteSIva, c.Valor);
  totalizaConcepto(form, accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, c.CondicionIVACliente));
  rellenaDetalle(g, c.Valor);
}

void Validacion::ValidaConceptoImporte(ContextoValidacion& c) {
  // A revalidation leaves the line's amount, net and totals as they stand.
  if (estado.mRevalidando) return;
  ui::FlexGrid& g = form.MSFlexGrid3;
  const int r = g.Row();
  const QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, c.CondicionIVACliente);
  g.setTextMatrix(r, co::Importe, common::FmtMoneda(c.Valor, -1, false, 0));
  QString letraNeto = letra;
  // The net is derived with a rate of 0, and the exemption comes from the check box alone, since
  // these lines pass no marker of their own.
  const rt::Money neto = form.Totales().ImporteSinIvaSegunLetra(helper::utiles().TextoACurrency(c.Valor), letraNeto, false,
                                                                lineas::marcada(form.ChkOtrosExentos), 0);
  g.setTextMatrix(r, co::ImporteSIva, rt::CStr(rt::Value(neto)));
  totalizaConcepto(form, letra);
  rellenaDetalle(g, c.Valor);
}

}  // namespace voucher
