// Loading a line's distribution, the grid's layout, the quick-entry boxes, the totals and the
// line's rows.
#include "costcentres/FrmConfirmaCCosto.h"

#include "costcentres/EstadoCCosto.h"
#include "costcentres/SentenciasCCosto.h"

#include "common/Formato.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

namespace costcentres {

namespace {

// Green marks the line picked for quick entry and totals that agree with the line's amount, red
// marks totals that do not, and white puts a line back to normal once its values are stored.
const QColor kVerde(0, 255, 0);
const QColor kRojo(255, 0, 0);
const QColor kBlanco(255, 255, 255);

// One format for the figures put in cells, boxes and total labels, so that equal values give equal
// texts; AsignarDatos relies on this when it compares cells as strings.
QString fmt(rt::Money m) { return common::FmtMoneda(m, -1, false); }

// Worked in double and brought back to money at the end: 12.5 percent of 80.00 gives 10.00.
rt::Money porcentajeDe(rt::Money total, double porcentaje) { return rt::Money::fromDouble(total.toDouble() * porcentaje / 100); }

// Floating-point division by zero would quietly give infinity or NaN, so a zero divisor is raised
// as a runtime error before any figure is shown.
double divide(double a, double b) {
  if (b == 0) throw rt::RuntimeError(rt::kErrDivisionByZero, QStringLiteral("División por cero"));
  return a / b;
}

// Text that is not numeric, an empty label included, counts as 0. Callers read figures back from
// the labels, so they work with the value as displayed, already rounded.
double leeEtiqueta(const QLabel* l) { return rt::IsNumeric(rt::Value(l->text())) ? rt::CDbl(rt::Value(l->text())) : 0; }

// A QLabel does not paint its palette's Window colour by itself; without the auto-fill flag the
// new colour would not show.
void colorea(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::Window, c);
  l->setPalette(p);
  l->setAutoFillBackground(true);
}

}  // namespace

// Reads the label when it exists and otherwise the text kept for it, so a split made unseen gets
// its total without building the controls. etiquetas must have stored the amount first.
rt::Money FrmConfirmaCCosto::Total() const { return helper::utiles().TextoACurrency(textoDe(lblImporte, mImporte)); }

// ---- Loading ----

void FrmConfirmaCCosto::MSFLEX_InicializaCC() {
  // Leaves an empty grid with just the heading at row 0. The loaders call this before adding
  // lines, because agregaFila appends at the end and would otherwise add to the earlier split.
  FgCCosto.Clear();
  FgCCosto.setCols(5);
  FgCCosto.setRows(1);
  FgCCosto.setFixedRows(1);
  FgCCosto.setFixedCols(0);
  const char* titulos[] = {"Línea", "C.Costo", "Descripción", "Porcentaje", "Importe"};
  for (int c = 0; c < 5; ++c) FgCCosto.setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
  // The columns' widths in "X"s of the window's font, measured once per font: a split made
  // unseen sets its grid up several times a save.
  struct Medidas {
    QString fuente;  // the font's key
    int x6 = 0, x8 = 0, x10 = 0;
  };
  // Shared by every window of the class, so a fresh window per line does not measure again; a
  // different font key replaces the stored widths.
  static Medidas medidas;
  const QString clave = font().key();
  if (medidas.fuente.isEmpty() || medidas.fuente != clave) {
    const QFontMetrics fm(font());
    auto xs = [&](int equis) { return fm.horizontalAdvance(QString(equis, QLatin1Char('X'))); };
    medidas = Medidas{clave, xs(6), xs(8), xs(10)};
  }
  FgCCosto.setColWidth(ColLinea, rt::pixelsToTwips(medidas.x6));
  FgCCosto.setColWidth(ColCCosto, rt::pixelsToTwips(medidas.x8));
  FgCCosto.setColWidth(ColPorcentaje, rt::pixelsToTwips(medidas.x10));
  FgCCosto.setColWidth(ColImporte, rt::pixelsToTwips(medidas.x10));
  // The view exists only after the first show; until then a fixed width in twips stands in for it.
  const int grilla = VistaFgCCosto ? VistaFgCCosto->Width() : 6975;
  // The description takes what the other columns leave. The amount width is subtracted twice
  // because the percentage column is equally wide. With columns of 900, 1200, 1500 and 1500 in a
  // grid of 6975, it gets 6975 - 5100 - 400 = 1475; a narrow grid gives 0, not a negative width.
  FgCCosto.setColWidth(ColDescripcion, std::max(0, grilla - FgCCosto.ColWidth(ColLinea) - FgCCosto.ColWidth(ColCCosto) -
                                                       2 * FgCCosto.ColWidth(ColImporte) - 400));
}

// The amount stored here is what Total() parses back, so this has to run before any line is
// filled: the lines' amounts are shares of that total.
void FrmConfirmaCCosto::etiquetas(const QString& Cuenta, rt::Money Importe) {
  ponTexto(lblCuenta, mCuenta,
           Cuenta + QLatin1Char(' ') +
               data::gDB().DatosTabla(QStringLiteral("MA_CUENTAS"), Cuenta, QStringLiteral("Descripcion"),
                                      QStringLiteral("Codigo")));
  ponTexto(lblImporte, mImporte, rt::CStr(rt::Value(Importe)));
}

void FrmConfirmaCCosto::agregaFila(const QString& Codigo, const QString& Porcentaje, const QString& Importe) {
  // Taken before the line is added, so it is the new line's index. With the heading at row 0, the
  // first line is row 1 and is numbered 1.
  const int r = FgCCosto.Rows();
  FgCCosto.AddItem(QString());
  FgCCosto.setTextMatrix(r, ColLinea, QString::number(r));
  FgCCosto.setTextMatrix(r, ColCCosto, Codigo);
  FgCCosto.setTextMatrix(r, ColDescripcion,
                         data::gDB().DatosTabla(QStringLiteral("TA_CCOSTO"), Codigo, QStringLiteral("DESCRIPCION"),
                                                QStringLiteral("CODIGO")));
  FgCCosto.setTextMatrix(r, ColPorcentaje, Porcentaje);
  FgCCosto.setTextMatrix(r, ColImporte, Importe);
}

void FrmConfirmaCCosto::cierraReparto() {
  const int filas = FgCCosto.Rows();
  // Only the heading is there, so there is no last line to adjust.
  if (filas < 2) return;
  const helper::ClsUtiles& u = helper::utiles();
  double porcentajes = 0;
  rt::Money otros;
  for (int r = 1; r < filas; ++r) {
    porcentajes += u.TextoACurrency(FgCCosto.TextMatrix(r, ColPorcentaje)).toDouble();
    // The last line's own amount is left out of the sum, since it is about to be replaced by the
    // remainder.
    if (r < filas - 1) otros = otros + u.TextoACurrency(FgCCosto.TextMatrix(r, ColImporte));
  }
  // A split that does not reach 100 percent is left as calculated: 60 and 30 add to 90, and giving
  // the last line the remainder would hide the missing 10 percent.
  if (std::abs(porcentajes - 100) > 0.0005) return;
  // With two decimals, 10.01 split 25/25/50 gives 2.50 and 2.50, and the last line gets 10.01 -
  // 5.00 = 5.01, however 5.005 would have rounded.
  FgCCosto.setTextMatrix(filas - 1, ColImporte, fmt(Total() - otros));
}

// One grid line per row: CCOSTO, PORCENTAJE as text and the total's share (a null
// percentage cannot be turned into text: it raises).
void FrmConfirmaCCosto::rellenaDesde(db::Recordset& rs) {
  const rt::Money total = Total();
  for (; !rs.EOF(); rs.MoveNext()) {
    const rt::Value& p = rs.value(QStringLiteral("PORCENTAJE"));
    if (p.isNull()) rt::raiseInvalidUseOfNull(QStringLiteral("CargarCcostos"));
    const QString codigo = rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("CCOSTO")))).trimmed();
    agregaFila(codigo, common::FmtMoneda(rt::CStr(p), -1, false), fmt(porcentajeDe(total, rt::CDbl(p))));
    gHayCCostos = true;
  }
  // Has to wait until every line is in, as it needs the sum of the percentages and must know which
  // line is last.
  cierraReparto();
}

// Returns true when there is something to work with: earlier statements, rows found, or an account
// flagged as using cost centres. gHayCCostos is narrower and turns true only when a line is
// actually added, so an account that uses cost centres but has no rows gives true here and false
// there.
bool FrmConfirmaCCosto::CargarCcostos(QString& Cuenta, rt::Money Importe, QString& Dist, QString& CCostoActual) {
  CuentaCC = Cuenta;
  gHayCCostos = false;
  bool resultado = false;
  if (Cuenta.trimmed().isEmpty()) return false;
  // Statements already written for the line win over every table: the split is rebuilt from them
  // and the account's defaults are not consulted.
  if (!CCostoActual.isEmpty()) {
    etiquetas(Cuenta, Importe);
    recargaScript(CCostoActual);
    return true;
  }
  data::DB_Dll& base = data::gDB();
  helper::ClsUtiles& u = helper::utiles();
  const QString cuenta = Cuenta.trimmed();
  QString sql;
  bool conTabla = false;
  db::Recordset rs;
  common::StepRunner paso(QStringLiteral("CargarCcostos"));
  paso.ejecuta([&] {
    // 4. Which rows: a table given or the account's, else its cost centres (per unit when they vary).
    paso([&] {
      const QString porTabla = QStringLiteral("SELECT * FROM MA_CUENTAS_CCDIST  with(nolock)  WHERE CODIGO = ");
      // A table passed by the caller comes before the account's own CC_DIST; either one ends the
      // search and sets conTabla, which later selects the table in the list.
      if (!Dist.isEmpty()) {
        sql = porTabla + db::textLiteral(u.AjustaCodigo(Dist, 4));
        conTabla = true;
        return;
      }
      const QString tabla = base.TextoPrimeraFila(QStringLiteral("SELECT CC_DIST FROM MA_CUENTAS WHERE CODIGO=") +
                                                      db::textLiteral(CuentaCC),
                                                  QStringLiteral("CC_DIST"));
      if (!tabla.trimmed().isEmpty()) {
        sql = porTabla + db::textLiteral(tabla);
        conTabla = true;
        return;
      }
      const QString propios = QStringLiteral("SELECT * FROM MA_CUENTASCCOSTO  with(nolock)  WHERE CODIGO = ") + db::textLiteral(cuenta);
      QString t = propios;
      base.AbrirRecordset(t, rs);
      bool varia = false;
      // The flag is read from the first row alone; no rows or a null flag count as not varying by
      // unit.
      if (rs.State() != db::adStateClosed && !rs.EOF()) {
        const rt::Value v = rs.value(QStringLiteral("VARIABLEPORUD"));
        varia = !v.isNull() && rt::CBool(v);
      }
      // Closed here because the same recordset is opened again below with the statement finally
      // chosen.
      base.CierraRecordset(rs);
      sql = propios;
      if (!varia) return;
      const QString porUnidad = QStringLiteral("SELECT * FROM MA_CUENTASCCOSTO_UNEG  with(nolock)  WHERE CODIGO = ") +
                                db::textLiteral(cuenta) + QStringLiteral(" AND UNEGOCIO = ") +
                                db::textLiteral(u.AjustaCodigo(data::Session::current().UnegocioSesion, 4));
      // The unit's rows are used only if there are some; otherwise sql keeps the account's own
      // cost centres assigned above.
      if (base.HayFila(porUnidad)) sql = porUnidad;
    });
    paso([&] { base.AbrirRecordset(sql, rs); });
    if (rs.State() == db::adStateClosed || rs.EOF()) {
      // 7. No rows: an account that uses cost centres shows its labels and asks nothing more.
      paso([&] {
        if (base.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QString(), QString(), nullptr, rt::Value(int32_t(8)),
                               QStringLiteral("CODIGO=") + db::textLiteral(Cuenta) + QStringLiteral(" AND USACCOSTOS=1"))) {
          etiquetas(Cuenta, Importe);
          resultado = true;
        }
      });
      // Leaves only the enclosing lambda, so the recordset is still closed at the end of the
      // method.
      return;
    }
    paso([&] {
      etiquetas(Cuenta, Importe);
      resultado = true;
    });
    if (conTabla) {
      paso([&] {
        // Must be composed exactly like the list's entries, spaces included, because the table is
        // found by comparing whole texts, ignoring case.
        const QString entrada = db::fieldText(rs, "CODIGO") + QStringLiteral("    - ") + db::fieldText(rs, "NOMBRE") +
                                QStringLiteral(" - ") + db::fieldText(rs, "CONCEPTO");
        const QStringList tablas = tablasDist();
        for (int i = 0; i < tablas.size(); ++i)
          if (tablas[i].compare(entrada, Qt::CaseInsensitive) == 0) {
            eligeTablaDist(i);
            cboTablasDist_Click();
            break;
          }
      });
    }
    // Comes after the table is picked in the list, so the grid starts empty and its lines come
    // from rs alone, whatever that click did to it.
    paso([&] { MSFLEX_InicializaCC(); });
    paso([&] { rellenaDesde(rs); });
  });
  base.CierraRecordset(rs);
  return resultado;
}

// Statements written earlier by SCriptCCosto, one grid line each, numbered by their piece.
void FrmConfirmaCCosto::recargaScript(const QString& CCostoActual) {
  MSFLEX_InicializaCC();
  // SCriptCCosto ends each statement with CR LF. Splitting at CR leaves the LF at the start of the
  // next piece and a last piece holding just LF, which the blank test skips.
  const QStringList piezas = CCostoActual.split(QLatin1Char('\r'));
  const rt::Money total = Total();
  for (int n = 0; n < piezas.size(); ++n) {
    if (piezas[n].trimmed().isEmpty()) continue;
    InsertLeido r;
    if (!LeeInsert(piezas[n], QStringLiteral("MV_ASIENTOSCCOSTO"), r)) r = InsertLeido{};
    const QString codigo = r.Texto(QStringLiteral("CCosto"));
    const QString pct = r.Texto(QStringLiteral("Porcentaje"));
    // The statements write their numbers with a point.
    const rt::Money p = rt::CCurOfText(rt::Val(pct));
    // The amount is not taken from the statement but worked out again from its percentage and the
    // present total, so a changed line amount carries through to the split.
    agregaFila(codigo, fmt(p), fmt(porcentajeDe(total, p.toDouble())));
    // Replaces the number agregaFila gave with the piece's index, which starts at 0 and also
    // counts blank pieces.
    FgCCosto.setTextMatrix(FgCCosto.Rows() - 1, ColLinea, QString::number(n));
    gHayCCostos = true;
  }
  cierraReparto();
}

void FrmConfirmaCCosto::CargarCcostosEdit(db::Recordset& Lrcs) {
  // Both ends at once means an empty recordset; the grid then keeps the lines it had.
  if (Lrcs.BOF() && Lrcs.EOF()) return;
  MSFLEX_InicializaCC();
  // The caller may hand over a recordset that is not at its start, so it is rewound to load every
  // row.
  Lrcs.MoveFirst();
  const rt::Money total = Total();
  for (; !Lrcs.EOF(); Lrcs.MoveNext()) {
    const rt::Value& p = Lrcs.value(QStringLiteral("PORCENTAJE"));
    if (p.isNull()) rt::raiseInvalidUseOfNull(QStringLiteral("CargarCcostosEdit"));
    agregaFila(rt::toText(helper::utiles().ValorCampo(Lrcs.value(QStringLiteral("CCOSTO")))).trimmed(),
               common::FmtMoneda(rt::CStr(p), -1, false), fmt(porcentajeDe(total, rt::CDbl(p))));
  }
  cierraReparto();
}

// ---- Quick entry ----

void FrmConfirmaCCosto::txtPorcentaje_Enter() {
  common::StepRunner paso(QStringLiteral("CAMPO_Valida_Porcentaje"));
  paso.ejecuta([&] {
    // An empty box is accepted and just moves on to the amount. A rejected value returns before
    // the focus change, so the amount box is not entered.
    const QString t = txtPorcentaje->text().trimmed();
    if (!t.isEmpty()) {
      if (!rt::IsNumeric(rt::Value(t))) return avisa(QStringLiteral("Debe ingresar un valor numérico!!!"));
      const double p = rt::CDbl(rt::Value(t));
      if (p > 100 || p < 0) return avisa(QStringLiteral("El porcentaje debe ser un valor entre 0 y 100!!!"));
      paso([&] {
        // Entering 25 for a line of 200.00 puts 50.00 in the amount box; nothing reaches the grid
        // until the amount is confirmed.
        txtImporte->setText(fmt(porcentajeDe(Total(), p)));
        txtPorcentaje->setText(common::FmtMoneda(txtPorcentaje->text(), -1, false));
      });
    }
    txtImporte->setFocus();
    txtImporte->selectAll();
  });
}

void FrmConfirmaCCosto::txtImporte_Enter() {
  common::StepRunner paso(QStringLiteral("CAMPO_Valida_Importe"));
  paso.ejecuta([&] {
    const QString t = txtImporte->text().trimmed();
    if (t.isEmpty()) {
      paso([&] { AsignarDatos(); });
      return;
    }
    if (!rt::IsNumeric(rt::Value(t))) return avisa(QStringLiteral("Debe ingresar un valor numérico!!!"));
    const double a = rt::CDbl(rt::Value(t));
    if (a < 0) return avisa(QStringLiteral("Debe ingresar un valor positivo!!!"));
    // Compared as money, not as double, so an amount equal to the total is not refused for a
    // binary rounding difference.
    if (rt::CCur(rt::Value(t)) > Total()) return avisa(QStringLiteral("El importe no puede ser mayor al importe total!!!"));
    paso([&] {
      // The amount has the last word: the percentage is worked out again from it, so 80 of 320
      // gives 25, replacing whatever was typed. A zero total raises in divide.
      txtPorcentaje->setText(fmt(rt::Money::fromDouble(divide(a * 100, Total().toDouble()))));
      txtImporte->setText(common::FmtMoneda(txtImporte->text(), -1, false));
    });
    paso([&] { AsignarDatos(); });
  });
}

// The line's cells from the code to the amount; the current cell ends on its amount.
void FrmConfirmaCCosto::pintaLinea(int Fila, const QColor& Color) {
  for (int c = ColCCosto; c <= ColImporte; ++c) FgCCosto.setCellBackColor(Fila, c, rt::bgrFromColor(Color));
  FgCCosto.setRow(Fila);
  FgCCosto.setCol(ColImporte);
}

void FrmConfirmaCCosto::TomarDatosgrid() {
  const QString n = txtCCosto->text().trimmed();
  // Starts below the heading and stops at the first line whose code or description equals the
  // typed text, ignoring case. With no match, the picked line and the boxes stay as they were.
  for (int r = 1; r < FgCCosto.Rows(); ++r) {
    if (FgCCosto.TextMatrix(r, ColDescripcion).compare(n, Qt::CaseInsensitive) != 0 &&
        FgCCosto.TextMatrix(r, ColCCosto).compare(n, Qt::CaseInsensitive) != 0)
      continue;
    mFilaEdicion = static_cast<int16_t>(r);
    pintaLinea(r, kVerde);
    txtPorcentaje->setText(FgCCosto.TextMatrix(r, ColPorcentaje));
    txtImporte->setText(FgCCosto.TextMatrix(r, ColImporte));
    mEnLista = false;
    if (list) list->hide();
    return;
  }
}

// With no line picked nothing is stored: the heading row is never written.
void FrmConfirmaCCosto::AsignarDatos() {
  // Zero means no line picked yet, so the text in the cost centre box is tried before giving up.
  if (mFilaEdicion == 0) TomarDatosgrid();
  if (mFilaEdicion <= 0 || mFilaEdicion >= FgCCosto.Rows()) return;
  const QString p = common::FmtMoneda(txtPorcentaje->text(), -1, false);
  const QString i = common::FmtMoneda(txtImporte->text(), -1, false);
  // A box worth zero leaves its cell untouched, so a zero cannot overwrite a stored figure from
  // here.
  const QString cero = fmt(rt::Money());
  if (p != cero && p != FgCCosto.TextMatrix(mFilaEdicion, ColPorcentaje)) FgCCosto.setTextMatrix(mFilaEdicion, ColPorcentaje, p);
  if (i != cero && i != FgCCosto.TextMatrix(mFilaEdicion, ColImporte)) FgCCosto.setTextMatrix(mFilaEdicion, ColImporte, i);
  pintaLinea(mFilaEdicion, kBlanco);
  txtCCosto->clear();
  txtPorcentaje->clear();
  txtImporte->clear();
  ObtenerRestoImporte();
}

// The distributed sum is a whole number: each amount above zero is added and the sum rounded,
// half to even, after every addition.
void FrmConfirmaCCosto::ObtenerRestoImporte() {
  helper::ClsUtiles& u = helper::utiles();
  rt::Money s;
  for (int r = 1; r < FgCCosto.Rows(); ++r) {
    const rt::Money a = u.TextoACurrency(FgCCosto.TextMatrix(r, ColImporte));
    if (a > rt::Money()) s = (s + a).rounded(0);
  }
  const double total = Total().toDouble();
  // The order of the labels matters: each percentage below is computed from the amount label read
  // back, so the amount has to be written first.
  lblRestoImporte->setText(fmt(s));
  lblRestoPorc->setText(fmt(rt::Money::fromDouble(divide(leeEtiqueta(lblRestoImporte) * 100, total))));
  const double importe = leeEtiqueta(lblImporte);
  // The sum is whole, so the line's cents are dropped before comparing: 60.40 and 39.60 add up to
  // 100 and match a line of 100.40, while the balance label still shows 0.40.
  const QColor color = std::floor(importe) == s.toDouble() ? kVerde : kRojo;
  for (QLabel* l : {lblRestoImporte, lblRestoPorc, lblSaldoImporte, lblSaldoPorc}) colorea(l, color);
  lblSaldoImporte->setText(fmt(rt::Money::fromDouble(importe - leeEtiqueta(lblRestoImporte))));
  lblSaldoPorc->setText(fmt(rt::Money::fromDouble(divide(leeEtiqueta(lblSaldoImporte) * 100, total))));
}

// ---- The line's rows ----

QString FrmConfirmaCCosto::SCriptCCosto(const QString& Periodo, QString& NumeroAsiento, const QString& DH,
                                        const QString& TipoReg, const QString& Moneda, const QString& fecha,
                                        const QString& Secuencia) {
  helper::ClsUtiles& u = helper::utiles();
  QString resultado;
  // Reads the grid alone, so a split that was never shown can be written. The result is empty when
  // no line has both a code and a percentage above zero.
  for (int r = 1; r < FgCCosto.Rows(); ++r) {
    const QString codigo = FgCCosto.TextMatrix(r, ColCCosto).trimmed();
    const bool conPorcentaje = u.TextoACurrency(FgCCosto.TextMatrix(r, ColPorcentaje).trimmed()) > rt::Money();
    if (codigo.isEmpty() || !conPorcentaje) continue;
    int16_t& n = estadoCCosto().gSecuenciaCCosto;
    // The counter is shared beyond this window and advances once per row written, not for skipped
    // lines; at -1 it is left alone.
    if (n != -1) ++n;
    const FilaCCosto f{Periodo, NumeroAsiento, DH, TipoReg, u.AjustaCodigo(Moneda, 4), fecha, CuentaCC, Secuencia, codigo,
                       rt::Value(FgCCosto.TextMatrix(r, ColPorcentaje)), rt::Value(FgCCosto.TextMatrix(r, ColImporte))};
    // Prepending puts the last grid line first in the text. The CR LF after each statement is what
    // recargaScript later splits on.
    resultado.prepend(InsertCCosto(f) + QStringLiteral("\r\n"));
  }
  return resultado;
}

}  // namespace costcentres
