// The quantity of an article line ("CANTIDAD"): length, number, sign and loan-return bounds, the
// same-day order offered for change, the stock mark, the lots and series of the line, what
// remains to apply of the origin voucher and the real stock, then the line recomputed and
// refreshed.
#include "voucher/validation/Validacion.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/Grillas.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "stock/PideLotes.h"
#include "stock/Stock.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pricing/Precios.h"
#include "voucher/rules/Reglas.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/AyudasLinea.h"
#include "voucher/validation/ContextoValidacion.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <utility>

using namespace data;

namespace voucher {

namespace col = common::ColArticulo;
using common::es;

// The order of the checks matters. The text is judged first, then the rules that compare it with
// the quantity still in the cell, and the cell is overwritten late. LotesYSeriesCantidad, halfway,
// may replace c.Valor and sets the conversion flags of c again, so the limits after it work with
// the new values.
void Validacion::ValidaCantidad(ContextoValidacion& c) {
  helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const QString tc = form.tipos().FNTC().trimmed();
  const auto celda = [&](int k) { return g.TextMatrix(r, k); };

  // The length is that of the untrimmed text, so eleven characters are refused even if some are
  // blanks. A visible TxtAux2 is emptied and its focus handler run before the refusal.
  if (c.Valor.size() > 10) {
    if (form.TxtAux2 && form.TxtAux2->isVisible()) {
      form.TxtAux2->clear();
      form.cabecera().TxtAux2_GotFocus();
    }
    Rechaza(c, QStringLiteral("Cantidad Incorrecta!"));
  }
  // An empty cell on Enter (the cell's filter dropped what was typed) is no quantity either.
  const bool vacia = c.Valor.trimmed().isEmpty() && !estado.mRevalidando && !celda(col::IdArticulo).trimmed().isEmpty();
  // Minus signs are taken out before the numeric test, so "-5" counts as a number here and its
  // sign is judged by the next rule. While revalidating, a blank does not count as vacia.
  if (vacia || !u.EsNumerico(rt::Value(u.QuitaCaracteres(c.Valor, QStringLiteral("-")))))
    Rechaza(c, QStringLiteral("Debe ingresar un valor numerico"));
  // The sign, like the limits below that say so, is read as the leading number ("5-" is 5).
  if (rt::Val(c.Valor) < 0 && !estado.mRevalidando && !estado.PermiteCantidadNegativa) {
    // Editor and grid cell are both emptied, so the refused negative stays in neither of them.
    c.Texto.clear();
    g.setTextMatrix(r, col::Cant, QString());
    Rechaza(c, QStringLiteral("No esta habilitado para ingresar cantidades en negativo"));
  }
  if (estado.DevolucionComodato) {
    // The quantity must lie between the one in the line and zero. With -5 in the cell, -3 passes,
    // -6 is below the original and 1 is above zero. Either refusal first puts the line's quantity
    // back in the editor.
    const rt::Money cantidad = u.TextoACurrency(c.Valor), original = u.TextoACurrency(celda(col::Cant));
    if (cantidad < original) {
      c.Texto.setText(celda(col::Cant));
      Rechaza(c, QStringLiteral("La cantidad ingresada no puede ser menor a la cantidad original."));
    }
    if (cantidad > rt::Money()) {
      c.Texto.setText(celda(col::Cant));
      Rechaza(c, QStringLiteral("La cantidad ingresada no puede ser mayor a cero"));
    }
  }

  // Taken before LotesYSeriesCantidad sets c.FacturacionOTS again, so the stock steps below all
  // follow the value the check began with.
  const bool otsDelMarco = c.FacturacionOTS;
  if (!celda(col::IdArticulo).trimmed().isEmpty()) {
    // Skipped while revalidating, since the question can change a stored order and take the line
    // out of the grid.
    if (es(tc, "NP") && estado.SoloNotasPedidoCD && !estado.mRevalidando) CantidadPedidoCD(c, r);

    // The line's stock (column 33) is what there was before this voucher, in the article's base
    // unit: the line takes its quantity in that unit (a case of ten is ten) and what the earlier
    // lines of the same article and deposit took. Counted once a check, each earlier row compared
    // without copying its cells: a file of a thousand lines would otherwise spend most of its
    // time here.
    std::optional<std::pair<QString, double>> tomado;  // for the quantity it was counted with
    // The count is kept with the quantity text it was made for. LotesYSeriesCantidad may change
    // c.Valor between two uses; a different text forces a new count and an equal one reuses the
    // old.
    const auto tomaDelStock = [&] {
      if (tomado && tomado->first == c.Valor) return tomado->second;
      const QString articulo = celda(col::IdArticulo).trimmed(), deposito = celda(col::Dep).trimmed();
      const auto mismo = [&](int k, int columna, const QString& valor) {
        // The comparison is exact in upper and lower case; just the surrounding blanks are
        // ignored.
        return QStringView(g.TextMatrix(k, columna)).trimmed() == valor;
      };
      // The current row counts with the quantity being checked, because its cell may still hold
      // the old one, and the earlier rows count with their cells. Two cases of ten typed under a
      // line of 5 units take 20 + 5 = 25.
      double toma = Precios::CantidadEnUnidadBase(g, r, u.TextoADouble(c.Valor));
      // The loop stops before r: a line is measured against what the lines above it take, and the
      // rows below it do not reduce its stock.
      for (int k = 1; k < r; ++k)
        if (mismo(k, col::IdArticulo, articulo) && mismo(k, col::Dep, deposito))
          toma += Precios::CantidadEnUnidadBase(g, k, u.TextoADouble(g.TextMatrix(k, col::Cant)));
      tomado.emplace(c.Valor, toma);
      return toma;
    };
    // Remains true for a work-order conversion, where LotesYSeriesCantidad is not called.
    bool descarga = true;
    if (!otsDelMarco) {
      if (es(data::Cfg(QStringLiteral("UsaResalteStockFacturacion")).trimmed(), "SI")) {
        const double cantidad = u.TextoADouble(c.Valor);
        constexpr ui::FlexGrid::OleColor kFondoAviso = 0x80000018, kFondoVentana = 0x80000005;
        // A quantity of zero is not marked and skips the count. A take of 25 against a stock of 20
        // gets the notice colour, while 20 against 20 gets the window colour, which also removes a
        // mark left by an earlier quantity.
        g.setCellBackColor(cantidad != 0 && tomaDelStock() > u.TextoADouble(celda(col::AuxStockDisponible)) ? kFondoAviso
                                                                                                             : kFondoVentana);
      }
      // Must run before the limits below: it settles descarga and the conversion flags, and may
      // leave another quantity in c.Valor.
      LotesYSeriesCantidad(c, descarga);
    }

    // A remainder of zero, or a blank cell, sets no limit here, as the test below asks for maximo
    // above zero. With 10 left, 10 passes and 12 is refused.
    const double maximo = rt::Val(celda(col::AuxRestoPorAplicar));
    // Both conversions need CargandoPendientes. An order is held to the remainder just outside
    // revalidation, a remittance in both cases.
    const bool aplica = ((c.FacturacionPedidos || c.FacturacionRemitos) && !estado.mRevalidando && estado.CargandoPendientes) ||
                        (c.FacturacionRemitos && estado.CargandoPendientes);
    if (aplica && rt::Val(c.Valor) > maximo && maximo > 0)
      Rechaza(c, QStringLiteral("La cantidad supera el maximo disponible") + QStringLiteral("\r") +
                     QStringLiteral("Máximo Disponible a aplicar en este comprobante ") +
                     rt::Format(rt::Value(maximo), QStringLiteral("########0.00")));

    // When descarga is false this voucher does not take the goods out of stock, so the real stock
    // is no limit for it.
    if (!otsDelMarco && rt::Val(c.Valor) > 0 && estado.NoFacturaSinStock && descarga) {
      const rt::Money stock = u.TextoACurrency(celda(col::AuxStockDisponible));
      if (tomaDelStock() > stock.toDouble() && es(tc, {"FP", "FC", "ND", "TK", "TKFC"}))
        Rechaza(c, QStringLiteral("La cantidad informada supera el Stock Real: ") + rt::CStr(rt::Value(stock)) +
                       QStringLiteral(" Codigo: ") + celda(col::IdArticulo));
    }
    // The limit is the line's available stock, as the code and deposit rules left it; the
    // quantity what the voucher takes of it up to this line.
    if (!otsDelMarco && estado.mRevalidando && rt::Val(c.Valor) > 0)
      form.precios().AsignaCodigoMotivoLinea(QString::number(tomaDelStock(), 'f', 4),
                                             u.TextoADouble(celda(col::AuxStockDisponible)));
    // The cell is written this late because the loan-return bounds and the lot step compare its
    // old value with the new one. When verificaTalle answers true for the article, the quantity is
    // not written here.
    if (!form.reglas().verificaTalle(celda(col::IdArticulo))) g.setTextMatrix(r, col::Cant, c.Valor);

    // Needs the quantity already in the grid, since the recalculation is handed the grid and row,
    // and takes the line's values from there.
    if (!estado.mRevalidando) RecalculaLineaCantidad(c, r);
  }

  bool largo = false;
  // Outside the block above, so it also runs for a row without an article and while revalidating.
  form.precios().CalculaMedidasLinea(largo);

  // A line with offer quantities asks for its special price once more, now that the new quantity
  // is in place. The line's own measures, colour and sex go into c first because VerPrecioEsp is
  // given them from there, and the prices used below are those c holds after the call.
  if (!estado.mRevalidando && u.TextoADouble(celda(col::cantidadof2)) + u.TextoADouble(celda(col::cantidadof3)) > 0) {
    QString codigo = celda(col::IdArticulo);
    c.Espesor = u.TextoASingle(celda(col::Espesor));
    c.Ancho = u.TextoACurrency(celda(col::Ancho));
    c.ColorDefault = celda(col::ColorDefault);
    c.SexoDefault = celda(col::SexoDefault);
    form.reglas().VerPrecioEsp(c.PrecioEsp, c.ListaPrecio, codigo, c.ListaConIVA, c.PrecioConIVA, c.ImporteSinIVA, c.PrecioCal,
                               c.CantidadEsp, c.ClasePrecio, c.Espesor, c.Ancho, c.ColorDefault, c.SexoDefault, nullptr);
    // The offer's price is a unit's: a line in a larger unit (a case of ten by its barcode)
    // takes it times the line's coefficient, as the list price did.
    const QString operador = celda(col::AuxTipoCoeficiente).trimmed();
    const double coeficiente = u.TextoADouble(celda(col::AuxCoeficiente));
    const QString unidad = celda(col::UD).trimmed(), base = celda(col::IdUnidadBase).trimmed();
    // A blank unit or a blank base unit counts as the same unit, and the price then stays as it
    // is.
    const bool otraUnidad = !unidad.isEmpty() && !base.isEmpty() && unidad.compare(base, Qt::CaseInsensitive) != 0;
    // A coefficient of 1 would change nothing, and 0 would wipe out the price or divide by zero.
    // With "*" and 10, a unit price of 12.50 becomes 125.
    if (otraUnidad && (operador == QLatin1String("*") || operador == QLatin1String("/")) && coeficiente != 0 && coeficiente != 1) {
      c.ImporteSinIVA = stock::AplicaCoeficiente(c.ImporteSinIVA, operador, coeficiente);
      c.PrecioConIVA = stock::AplicaCoeficiente(c.PrecioConIVA, operador, coeficiente);
    }
    // Rounding follows the coefficient, so that a rounding difference is not multiplied by it.
    c.ImporteSinIVA = common::RedondeaMoneda(c.ImporteSinIVA);
    c.PrecioConIVA = common::RedondeaMoneda(c.PrecioConIVA);
    g.setTextMatrix(r, col::AuxPrecioSinIVA, rt::CStr(rt::Value(c.ImporteSinIVA)));
    g.setTextMatrix(r, col::PrecioSinIVAAnterior, rt::CStr(rt::Value(c.ImporteSinIVA)));
    g.setTextMatrix(r, col::AuxPrecioConIVA, rt::CStr(rt::Value(c.PrecioConIVA)));
    // Flags are kept in the grid as text, "-1" for true and "0" for false, which is the form the
    // comparisons with "-1" in this code expect.
    g.setTextMatrix(r, col::AuxListaConIVA, c.ListaConIVA ? QStringLiteral("-1") : QStringLiteral("0"));
    QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, c.CondicionIVACliente);
    // RecalculaLineaCantidad totalled the line before this price was known, so the totals have to
    // be made again.
    form.Totales().TotalizaLineaArticulos(g, r, letra, celda(col::IdArticulo), false, false,
                                          lineas::marcada(form.ChkInsumosExentos), true, form.tipos().FNTC(),
                                          estado.RobaIvaProforma);
  }

  RefrescaLineaArticulo(c);
  RegistraAccionLinea();
}

// A stored order to the distribution centre that asked for the article: the operator may change
// its quantity there instead (the line then goes).
void Validacion::CantidadPedidoCD(ContextoValidacion& c, int r) {
  helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  const auto celda = [&](int k) { return g.TextMatrix(r, k); };
  DB_Dll& base = gDB();
  QString sql = form.pendientes().SentenciaSQL1(celda(col::IdArticulo));
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  if (rs.State() != 0 && !rs.EOF()) {
    const QString id = db::fieldText(rs, "id", db::Blanks::Kept, db::Absent::Empty), pedido = db::fieldText(rs, "IDCOMPROBANTE", db::Blanks::Kept, db::Absent::Empty),
                  pedida = db::fieldText(rs, "Cantidad", db::Blanks::Kept, db::Absent::Empty);
    // Closed before the message box, so the recordset is not held open while the operator decides.
    // The three texts needed afterwards have been copied out by then.
    base.CierraRecordset(rs);
    const int respuesta = ui::MsgBox(QStringLiteral("El articulo ") + celda(col::IdArticulo).trimmed() +
                                         QStringLiteral(" ha sido solicitado en el") + QStringLiteral("\r\n") +
                                         QStringLiteral("Pedido Nro: ") + pedido + QStringLiteral("\r\n") +
                                         QStringLiteral("Cantidad pedida: ") + pedida + QStringLiteral("\r\n") +
                                         QStringLiteral("¿Desea modificar la cantidad original del pedido?"),
                                     ui::vbYesNo + ui::vbQuestion);
    // With any answer but yes the stored order is untouched and the check goes on with the new
    // line.
    if (respuesta == ui::vbYes) {
      // The typed quantity replaces the ordered one and is not added to it: an order for 10 with 4
      // typed ends at 4.
      QString update = QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDAD = ") +
                       base.SQLValue(rt::Value(c.Valor), QStringLiteral("@")) + QStringLiteral(" WHERE ID = ") +
                       base.SQLValue(rt::Value(u.TextoALong(id)), QStringLiteral("@"));
      long afectados = 0;
      base.EjecutaConsultaSQL(update, afectados);
      // The grid keeps one line: the only one is emptied instead of removed.
      if (g.Rows() == 2) common::LimpiaFilaGrilla(g, r, 0);
      else g.RemoveItem(r);
      if (form.txtEdit2) {
        form.txtEdit2->clear();
        form.txtEdit2->hide();
      }
      // Reported as a rejection although the order was updated, because row r no longer holds the
      // line being checked.
      Rechaza(c, QStringLiteral("Se han Modificado las cantidades del pedido anterior"));
    }
  } else {
    base.CierraRecordset(rs);
  }
}

// The line again after its quantity: base unit, equivalence, special price and its totals.
void Validacion::RecalculaLineaCantidad(ContextoValidacion& c, int r) {
  helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  const auto celda = [&](int k) { return g.TextMatrix(r, k); };
  // The totals come last in this method, so that they take in what the conversion, the equivalence
  // and the special price wrote into the line.
  stock::ConvierteGrillaUnidadBase(g);
  if (celda(col::PIDEEQUIVALENCIA) == QLatin1String("-1")) {
    bool largo = false;
    form.precios().PideEquivalenciaUnidad();
    form.precios().CalculaLineaArticulo(largo, &c.Texto, c.Campo);
    form.precios().CalculaMedidasLinea(largo);
    // Read from the grid after the calculations, so the recorded unit is the one the line ended up
    // with.
    g.setTextMatrix(r, col::IdUnidadGrabada, celda(col::UD));
  }
  const float espesor = u.TextoASingle(celda(col::Espesor));
  const rt::Money ancho = u.TextoACurrency(celda(col::Ancho));
  // The special price by measures needs a thickness and a width above zero, and a line flagged as
  // using sizes is left out.
  if (espesor > 0 && ancho > rt::Money() && celda(col::UsaTalle) != QLatin1String("-1")) {
    QString codigo = celda(col::IdArticulo);
    c.Espesor = espesor;
    c.Ancho = ancho;
    form.reglas().VerPrecioEsp(c.PrecioEsp, c.ListaPrecio, codigo, c.ListaConIVA, c.PrecioConIVA, c.ImporteSinIVA,
                               c.PrecioCal, c.CantidadEsp, c.ClasePrecio, c.Espesor, c.Ancho, c.ColorDefault, c.SexoDefault,
                               nullptr);
    form.precios().AchicoCampoValida3(c.ImporteSinIVA, c.PrecioConIVA, c.ListaConIVA);
  }
  QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, c.CondicionIVACliente);
  form.Totales().TotalizaLineaArticulos(g, r, letra, celda(col::IdArticulo), false, false,
                                        lineas::marcada(form.ChkInsumosExentos), true, form.tipos().FNTC(),
                                        estado.RobaIvaProforma);
}

// Works in three stages: it finds which conversion is under way, decides whether the voucher takes
// stock, and then settles lots and series, one way for credit notes and another for goods going
// out. The flags of c and DescargaStock are set before the first return, so the caller can use
// them even when the line asks for no lot.
void Validacion::LotesYSeriesCantidad(ContextoValidacion& c, bool& DescargaStock) {
  helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const auto celda = [&](int k) { return g.TextMatrix(r, k); };
  const auto menosUno = [&](int k) { return celda(k) == QLatin1String("-1"); };

  bool PideLote = menosUno(col::AuxPidelote);
  // "-1" asks for a lot and "0" leaves it to AsignacionAutomaticaDeLoteING. Other texts, a blank
  // included, do not ask.
  if (celda(col::AuxPidelote) == QLatin1String("0")) PideLote = estado.AsignacionAutomaticaDeLoteING;
  const bool PideSerie = menosUno(col::AuxPideSerie), Perecedero = menosUno(col::Perecedero),
             PideTalle = menosUno(col::UsaTalle);
  const QString origen = lineas::tipoOrigen(form);
  QString TipoOrigen = origen;
  // The default applies to the value given to ValidaLoteIngreso. The flags below compare origen as
  // it came, so a voucher without an origin is not taken for a conversion.
  if (TipoOrigen.isEmpty()) TipoOrigen = QStringLiteral("FC");

  // The conversion flags again; here a ticket does not invoice an order.
  const QString tc = form.tipos().FNTC().trimmed();
  const bool aplicado = !c.AP_SucNroLetra.trimmed().isEmpty();
  c.FacturacionRemitos = aplicado && es(origen, "RM") && es(tc, {"FC", "TKFC", "TK", "FP"});
  c.FacturacionPedidos = aplicado && es(origen, "NP") && es(tc, {"FC", "TKFC", "FP"});
  c.FacturacionOTS = aplicado && es(origen, "OT") && es(tc, {"FC", "TKFC", "FP"});

  // Document types that no branch below names keep this value.
  DescargaStock = true;
  const QString actual = estado.mTCActual.trimmed();
  const bool descargaRemitos = es(data::Cfg(QStringLiteral("DescargaStockRemitos")).trimmed(), "SI");
  if (es(actual, "RM")) {
    DescargaStock = descargaRemitos;
  } else if (es(actual, {"FC", "TK", "TKFC"})) {
    if (c.FacturacionRemitos) {
      // The opposite of the RM branch, so the goods leave stock once: with the setting at SI the
      // remittance takes them and its invoice does not, and otherwise the invoice does.
      // RepartoPorRemito overrides this and takes nothing.
      DescargaStock = !descargaRemitos;
      if (form.cabecera().RepartoPorRemito()) DescargaStock = false;
    }
    // An order takes no stock of its own, as its branch below shows, so the invoice made from it
    // does.
    if (c.FacturacionPedidos) DescargaStock = true;
  } else if (es(actual, "NP")) {
    DescargaStock = false;
  }

  // A perishable article alone does not get past this point. Perecedero just adds the lot to the
  // request when the line already asks for a lot, a series or a size.
  if (!DescargaStock || !(PideLote || PideSerie || PideTalle)) return;
  double cantidad = u.TextoADouble(c.Valor);
  // A new quantity discards the lots chosen before.
  if (cantidad != u.TextoACurrency(celda(col::Cant)).toDouble()) g.setTextMatrix(r, col::AuxNroLote, QString());
  // Comes after the discard above: lots still present here match the quantity, and a revalidation
  // then has nothing to ask.
  if (estado.mRevalidando && !celda(col::AuxNroLote).trimmed().isEmpty()) return;

  if (es(tc, {"NC", "NCFP"})) {
    if (PideSerie) {
      // A revalidation opens no window for the series of a credit note; it just insists that the
      // line has one.
      if (estado.mRevalidando) {
        if (celda(col::AuxNroSerie).trimmed().isEmpty())
          Rechaza(c, QStringLiteral("Debe informar el nro de serie para el articulo ") + celda(col::IdArticulo));
      } else {
        // Without a window the lists stay as the line holds them.
        QString series = celda(col::AuxNroSerie), lotes = celda(col::AuxNroLote);
        stock::PideSerieLote(form.mCmnCptes.DialogosLotes, celda(col::IdArticulo), cantidad, celda(col::AuxNroSerie),
                             celda(col::AuxNroLote), series, lotes, PideSerie, PideLote || Perecedero, PideTalle);
        g.setTextMatrix(r, col::AuxNroSerie, series);
      }
    }
    // A lot already in the line replaces estado.mLoteDespacho, and a blank cell leaves that value
    // as it stands. What is there after ValidaLoteIngreso goes into the line.
    if (!celda(col::AuxNroLote).trimmed().isEmpty()) estado.mLoteDespacho = celda(col::AuxNroLote);
    form.reglas().ValidaLoteIngreso(TipoOrigen, estado.mLoteDespacho, estado.mLoteOrigen, estado.mLoteAduana);
    g.setTextMatrix(r, col::AuxNroLote, estado.mLoteDespacho);
    return;
  }

  // Despite its name, cantidades carries the series: it is loaded from AuxNroSerie and written
  // back there. Lists that come back unchanged leave the line as it was.
  QString lotes = celda(col::AuxNroLote), cantidades = celda(col::AuxNroSerie), deposito = celda(col::Dep);
  stock::PideSerieLote_Salidas(form.mCmnCptes.DialogosLotes, g, celda(col::IdArticulo), celda(col::Descripcion), cantidad,
                               celda(col::AuxNroLote), celda(col::AuxNroSerie), lotes, cantidades,
                               PideLote || Perecedero || PideTalle, PideSerie, PideTalle, deposito,
                               lineas::marcada(form.ChkLote));
  g.setTextMatrix(r, col::AuxNroLote, lotes);
  g.setTextMatrix(r, col::AuxNroSerie, cantidades);
  // The quantity goes to the editor, c.Valor and the cell alike, so the three agree when
  // ValidaCantidad goes on to its limits.
  const QString texto = rt::CStr(rt::Value(cantidad));
  c.Texto.setText(texto);
  c.Valor = texto;
  g.setTextMatrix(r, col::Cant, texto);
}

}  // namespace voucher
