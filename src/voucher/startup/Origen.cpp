// The voucher named at start as the origin of the new one: the customer validated, the stored
// voucher loaded into the grids with its header, the prepared order's quantities, lots and
// series, the voucher it becomes the one applied to, and the business unit of the point of sale.
#include "voucher/startup/Arranque.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/db/FieldText.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "stock/Stock.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/TextoCelda.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/loading/Carga.h"
#include "voucher/services/Servicios.h"
#include "voucher/startup/TextosPosicionales.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

using namespace data;
using namespace helper;

namespace voucher {

namespace {

using common::ColArticulo::AuxNroLote;
using common::ColArticulo::AuxNroSerie;
using common::ColArticulo::AuxStockDisponible;
using common::ColArticulo::Cant;
using common::ColArticulo::IdArticulo;
using common::ColArticulo::IdUnidadBase;

// Width to which grid codes are fitted before they are compared or sent to the stock query.
constexpr int kAnchoArticulo = 25;


// The first article line, from row 1 down, whose code fitted to 25 equals `articulo`; the grid's
// current row follows the search and stays on the line found. 0 when none.
int BuscaLineaArticulo(ui::FlexGrid& grilla, const QString& articulo) {
  // Row 0 is skipped, which leaves 0 free to mean "not found". After a miss the current row stays
  // on the last line of the grid.
  for (int fila = 1; fila < grilla.Rows(); ++fila) {
    grilla.setRow(fila);
    if (utiles().AjustaCodigo(grilla.TextMatrix(fila, IdArticulo), kAnchoArticulo) == articulo) return fila;
  }
  return 0;
}

}  // namespace

// Acts as if the operator had typed the customer and picked the voucher: validate, load, fill the
// header, adjust the lines, then note the origin. The adjustments work on the rows the load put in
// the grid, so they cannot come earlier.
void Arranque::CpteLineaComandoOrigen() {
  if (!estado.CpteDeLineaComando) return;
  QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
  if (!cuenta) return;
  cuenta->setText(estado.ClienteLinea);
  // Cleared first so that the test below sees the outcome of this validation and not an older one.
  // On an error nothing is loaded.
  estado.mErrorValidacion = false;
  form.validacion().CampoValida(*cuenta);
  if (estado.mErrorValidacion) return;  // the validation has said why

  // The key is branch, number and letter joined without padding or separators: "0001", "00001234"
  // and "A" give "000100001234A". The items must therefore arrive at full width.
  const QString sucNroLetra = estado.SucursalLinea + estado.NumeroLinea + estado.LetraLinea;
  const QLineEdit* letra = form.CampoCabecera(QStringLiteral("LETRA"));
  db::Recordset cabecera;
  form.carga().AsignarDatosComprobante(estado.TCLinea, sucNroLetra, QStringLiteral("0"), true, cabecera, false, QString(), 0, false,
                                           QString(), form.tipos().FNTC(), letra ? letra->text() : QString(),
                                           estado.ModificacionPedidos || estado.ModificacionRemitos, QString());
  // Uses the recordset that was handed to the load just above, so the two calls have to stay in
  // this order.
  form.pendientes().AsignaDatosEncabezadoCpte(cabecera);

  const bool esPedido = estado.TCLinea.compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0;
  // A prepared order takes its quantities from the preparation. When both settings are on this
  // branch wins and the stock column is not filled here.
  if (esPedido && estado.FacturaNPPreparadas) {
    CargaDatosNPPreparada(estado.TCLinea, sucNroLetra);
  } else if (esPedido && estado.NoFacturaSinStock) {
    const QLineEdit* deposito = form.CampoCabecera(QStringLiteral("IdDeposito"));
    for (int fila = 1; fila < form.MSFlexGrid2.Rows(); ++fila) {
      const QString articulo = utiles().AjustaCodigo(form.MSFlexGrid2.TextMatrix(fila, IdArticulo), kAnchoArticulo);
      if (articulo.isEmpty()) continue;  // the empty line for a new article
      // Starts at 0 for each line, so the figure of the previous article cannot carry over.
      double stock = 0;
      stock::ControlStock(deposito ? deposito->text() : QString(), articulo,
                          form.MSFlexGrid2.TextMatrix(fila, IdUnidadBase).trimmed(), stock);
      const QString t = rt::CStr(rt::Value(stock));
      // A stock of zero or more gets a blank where the minus sign would stand: 5 is written " 5"
      // and -3 is written "-3".
      form.MSFlexGrid2.setTextMatrix(fila, AuxStockDisponible, stock >= 0 ? QStringLiteral(" ") + t : t);
    }
  }

  // The origin is written once the load is done, so these values replace whatever the load left in
  // the label and the AP_ boxes.
  form.lblTC->setText(estado.TCLinea.trimmed());
  const QString aplicados[][2] = {{QStringLiteral("AP_SUCURSAL"), estado.SucursalLinea},
                                  {QStringLiteral("AP_NUMERO"), estado.NumeroLinea},
                                  {QStringLiteral("AP_LETRA"), estado.LetraLinea}};
  for (const auto& a : aplicados)
    if (QLineEdit* caja = form.CampoCabecera(a[0])) caja->setText(a[1]);
}

// Works in two passes over the grid the load has filled. The first sets the quantities to invoice
// and drops lines with none; the second adds lots and series to the lines that remain. In this
// order, the lots of a dropped article find no line and are passed over.
void Arranque::CargaDatosNPPreparada(const QString& TC, const QString& SucNroLetra) {
  estado.DesdeNPPreparada = true;
  DB_Dll& base = gDB();
  // Both values are quoted once and used in the two queries below.
  const QString tc = base.SQLValue(rt::Value(TC), QStringLiteral("'"));
  const QString clave = base.SQLValue(rt::Value(SucNroLetra), QStringLiteral("'"));

  db::Recordset rs;
  QString sql = QStringLiteral("SELECT IDARTICULO, CANTIDADAFACTURAR FROM V_MV_CPTEINSUMOS with(nolock) WHERE TC = ") + tc +
                QStringLiteral(" AND IDCOMPROBANTE = ") + clave;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  // A recordset that did not open has state 0, and the loop is then skipped without reading it.
  while (rs.State() != 0 && !rs.EOF()) {
    const int fila = BuscaLineaArticulo(form.MSFlexGrid2, db::fieldText(rs, "IDARTICULO"));
    const rt::Value cantidad = rs.value(QStringLiteral("CANTIDADAFACTURAR"));
    // A quantity never recorded (null) says nothing about the line: it stays as loaded.
    if (fila > 0 && !cantidad.isNull() && !cantidad.isEmpty()) {
      // With a line loaded at 10, a quantity of 6 writes 6 over it, while a quantity of 0 takes
      // the line out.
      if (rt::toDouble(cantidad) != 0) {
        form.MSFlexGrid2.setTextMatrix(fila, Cant, rt::CStr(cantidad));
      } else if (form.MSFlexGrid2.Rows() - form.MSFlexGrid2.FixedRows() > 1) {
        form.MSFlexGrid2.RemoveItem(fila);
      } else {
        // The grid keeps one line at least: the only one is emptied instead.
        for (int c = 0; c < form.MSFlexGrid2.Cols(); ++c) form.MSFlexGrid2.setTextMatrix(fila, c, QString());
      }
    }
    rs.MoveNext();
  }
  // Closed here because the same recordset is opened again for the second query.
  base.CierraRecordset(rs);

  // Lots and series come from finished preparations only, those with a finishing date. The ORDER
  // BY fixes the sequence in which they are added to a line.
  sql = QStringLiteral(
            "SELECT D.IDARTICULO, D.NROSERIE, D.NROLOTE FROM MV_PREPARACION_DETALLES D with(nolock) "
            "INNER JOIN MV_PREPARACION P with(nolock) ON P.IDPREPARACION = D.IDPREPARACION WHERE P.TC = ") +
        tc + QStringLiteral(" AND P.IDCOMPROBANTE = ") + clave +
        QStringLiteral(" AND P.FECHA_FINALIZACION IS NOT NULL ORDER BY P.IDPREPARACION, D.ID");
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  while (rs.State() != 0 && !rs.EOF()) {
    const int fila = BuscaLineaArticulo(form.MSFlexGrid2, db::fieldText(rs, "IDARTICULO"));
    if (fila > 0) {
      // Rows with the same article lead to the same line, the first that holds it, so its lots and
      // series are handed over one after another.
      AgregaTexto(form.MSFlexGrid2, fila, AuxNroLote, db::fieldText(rs, "NROLOTE"));
      AgregaTexto(form.MSFlexGrid2, fila, AuxNroSerie, db::fieldText(rs, "NROSERIE"));
    }
    rs.MoveNext();
  }
  base.CierraRecordset(rs);
}

// Looks for the applied voucher in the session's mode first and in the program's command line
// second. With neither, the form is left untouched.
void Arranque::ComprobanteAplicado() {
  const QString& modo = data::Session::current().ParametroAdicional;
  QString valor;
  bool deLineaComandos = false;
  if (modo.contains(QLatin1String("CPTE_AP"), Qt::CaseInsensitive)) {
    // A copy is edited, because `modo` refers to the session's own text.
    valor = modo;
    valor.remove(QStringLiteral("CPTE_AP:"), Qt::CaseInsensitive);
  } else {
    bool presente = false;
    valor = ValorHastaBarra(LineaComandosProceso(), QStringLiteral("@CPTE_AP"), QStringLiteral("@CPTE_AP:"), &presente);
    if (!presente) return;
    deLineaComandos = true;
  }
  const CpteAplicado ap = DivideCpteAplicado(valor);
  form.lblTC->setText(ap.TC.trimmed());
  const QString aplicados[][2] = {{QStringLiteral("AP_SUCURSAL"), ap.Sucursal},
                                  {QStringLiteral("AP_NUMERO"), ap.Numero},
                                  {QStringLiteral("AP_LETRA"), ap.Letra}};
  for (const auto& a : aplicados)
    if (QLineEdit* caja = form.CampoCabecera(a[0])) caja->setText(a[1]);
  const QLineEdit* letra = form.CampoCabecera(QStringLiteral("LETRA"));
  db::Recordset cabecera;
  // Unlike CpteLineaComandoOrigen, the header recordset is not passed on to the form afterwards;
  // the label and the AP_ boxes were already set from the parsed text.
  form.carga().AsignarDatosComprobante(ap.TC, ap.Sucursal + ap.Numero + ap.Letra, QStringLiteral("0"), false, cabecera, false, QString(),
                                           0, true, QString(), form.tipos().FNTC(), letra ? letra->text() : QString(), false, QString());
  // The customer item belongs to the command line, so it is used only when the voucher came from
  // there. It is written after the load in order to prevail over the account the load may have
  // set.
  if (deLineaComandos && !estado.ClienteLinea.trimmed().isEmpty())
    if (QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"))) cuenta->setText(estado.ClienteLinea);
}

}  // namespace voucher
