/*
 * Fills the grid from the deposit's layout balances and turns the quantities entered there into
 * the returned lists. CargaDatos sets the flags and headings, then loads the position rows and,
 * after them, the row for balance without position. It then restores the earlier picks or has
 * quantities proposed. filaDeposito_ remembers that last row from loading until acceptance, where
 * it is written with an empty position, the same form that anteriores reads back.
 */
#include "stock/DlgLoteyPosicion.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"
#include "stock/Protocolo.h"
#include "stock/SeriesLotes.h"
#include "stock/Stock.h"

#include <QLabel>

namespace stock {

namespace {

// Compares keys without regard to case or outer spaces, so an earlier pick " a1 " finds the grid's
// "A1".
bool mismo(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

}  // namespace

DlgLoteyPosicion::DlgLoteyPosicion(QWidget* parent)
    : DlgLotes(kColCantidad, kColDisponible, 2, QStringLiteral("&Aceptar"), parent) {
  setObjectName(QStringLiteral("FrmLoteyPosicion"));
  setWindowTitle(QStringLiteral("Posiciones"));
}

void DlgLoteyPosicion::CargaDatos() {
  // Each inner step fails on its own: the handler answers ignore, so a failed title or label does
  // not keep the grid from loading. The order still matters, since the later steps read
  // EsPosicionYLote and the rows built before them.
  rt::StepRunner paso(QStringLiteral("CargaDatos"), [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
  paso.ejecuta([&] {
    paso([&] { EsPosicionYLote = EsPosicion && EsLote; });
    paso([&] {
      const QString deposito = QStringLiteral(" (Deposito: ") + Deposito + QStringLiteral(")");
      if (EsPosicion && EsLote) setWindowTitle(QStringLiteral("Posiciones y Lotes") + deposito);
      else if (EsPosicion) setWindowTitle(QStringLiteral("Posiciones") + deposito);
      else if (EsLote) setWindowTitle(QString::fromUtf8("Números de Lote") + deposito);
    });
    paso([&] { MuestraArticulo(ArticuloDescripcion); });
    paso([&] { InicializaGrid(); });
    paso([&] { VerificaAnteriores(); });
    // The cursor starts on the last row's quantity, which can only be chosen once the rows are
    // loaded.
    paso([&] {
      MSFlexGrid1.setRow(UltimaFila());
      MSFlexGrid1.setCol(kColCantidad);
    });
    // Widths are fitted last, when the cells hold their final texts.
    paso([&] { AjustaAnchoColumnas(VistaMSFlexGrid1->fontMetrics()); });
  });
}

// Leaves one heading row, so data rows start at 1. Without lots the lot column stays in place with
// no title and zero width, which keeps the other column indexes the same in both modes.
void DlgLoteyPosicion::InicializaGrid() {
  ui::FlexGrid& g = MSFlexGrid1;
  g.Clear();
  g.setCols(5);
  if (!EsPosicion) return;
  g.setRows(1);
  const char* titulos[] = {"POSICION", "LOTE", "UNIDAD", "DISPONIBLE", "CANT."};
  for (int c = 0; c < 5; ++c)
    if (EsPosicionYLote || c != kColLote) g.setTextMatrix(0, c, QLatin1String(titulos[c]));
  g.setColAlignment(kColPosicion, ui::FlexGrid::flexAlignCenterTop);
  g.setColAlignment(kColLote, ui::FlexGrid::flexAlignCenterTop);
  if (!EsPosicionYLote) g.setColWidth(kColLote, 0);
}

void DlgLoteyPosicion::VerificaAnteriores() {
  // Cleared on each load, because a row number from an earlier load would mark the wrong row as
  // the deposit's.
  filaDeposito_ = -1;
  // Consultation puts back the line's earlier picks; otherwise the requested quantity is
  // distributed over the rows just loaded.
  if (EsConsultaDePosicionLote) {
    filasPosicion(EsPosicionYLote);
    filaDeposito();
    anteriores();
    return;
  }
  if (!EsPosicion) return;
  filasPosicion(EsPosicionYLote);
  filaDeposito();
  ProponeCantidades();
}

// Adds one row per positive balance. The inner join drops balances with no position, which
// filaDeposito adds separately. Lot order comes first, then the position's entry order, even when
// the lot itself is not selected.
void DlgLoteyPosicion::filasPosicion(bool ConLote) {
  auto& u = helper::utiles();
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT s.idposicion AS IdPosicion, ") +
                (ConLote ? QStringLiteral("s.nrolote AS NroLote, ") : QString()) +
                QStringLiteral("s.idunidadbase AS IdUnidadBase, ISNULL(s.saldo, 0) AS Disponible FROM AC_SALDOSLAYOUT s "
                               "with(nolock) INNER JOIN MA_POSICIONES p with(nolock) ON p.iddeposito = s.iddeposito AND "
                               "p.idposicion = s.idposicion WHERE s.iddeposito = ") +
                Literal(u.AjustaCodigo(Deposito, 4)) + QStringLiteral(" AND s.idarticulo = ") +
                Literal(u.AjustaCodigo(Articulo, 25)) +
                QStringLiteral(" AND s.saldo > 0 ORDER BY s.nrolote, p.ordeningreso, s.idposicion");
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  ui::FlexGrid& g = MSFlexGrid1;
  const auto campo = [&](const char* n) { return rt::toText(u.ValorCampo(rs.value(QLatin1String(n)))); };
  for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
    const int r = g.Rows();
    g.setRows(r + 1);
    g.setTextMatrix(r, kColPosicion, campo("IdPosicion").trimmed());
    if (ConLote) g.setTextMatrix(r, kColLote, campo("NroLote").trimmed());
    g.setTextMatrix(r, kColUnidad, IUNIDAD);
    // Balances are held in each row's own base unit, so they are converted to IUNIDAD, the unit
    // shown beside them, before being compared with what the operator types.
    PonNumero(r, kColDisponible,
              CantidadEnUnidadEquivalente(Articulo, u.AjustaCodigo(campo("IdUnidadBase"), 4), u.TextoADouble(campo("Disponible")),
                                          IUNIDAD));
    // Without lots the cell stays empty; acceptance treats an empty cell and a zero alike as no
    // pick.
    if (ConLote) g.setTextMatrix(r, kColCantidad, QStringLiteral("0"));
  }
  base.CierraRecordset(rs);
}

// Adds the balance whose position is null as the last row. There is no filter on the amount, so
// the row appears even with a zero balance, and no row is added when the query finds none.
void DlgLoteyPosicion::filaDeposito() {
  auto& u = helper::utiles();
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT ISNULL(saldo, 0) AS Saldo FROM AC_SALDOSLAYOUT with(nolock) WHERE iddeposito = ") +
                Literal(u.AjustaCodigo(Deposito, 4)) + QStringLiteral(" AND idarticulo = ") +
                Literal(u.AjustaCodigo(Articulo, 25)) + QStringLiteral(" AND idposicion IS NULL");
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  if (rs.State() != 0 && !rs.EOF()) {
    ui::FlexGrid& g = MSFlexGrid1;
    const int r = g.Rows();
    g.setRows(r + 1);
    g.setTextMatrix(r, kColPosicion, QStringLiteral("DEPOSITO ") + Deposito);
    g.setTextMatrix(r, kColDisponible, rt::toText(u.ValorCampo(rs.value(QStringLiteral("Saldo")))));
    g.setTextMatrix(r, kColCantidad, QStringLiteral("0"));
    // Acceptance recognises the deposit by this number, not by its caption, so rows must not be
    // inserted or removed above it afterwards.
    filaDeposito_ = r;
  }
  base.CierraRecordset(rs);
}

void DlgLoteyPosicion::anteriores() {
  // The earlier list: position "*" quantity items; one that cannot be split ends the splitting
  // through the error protocol.
  QStringList posiciones, cantidades;
  rt::StepRunner paso = pasos(QStringLiteral("Cuenta_Series_Y_Lotes%"));
  paso.ejecuta([&] {
    // With "|A1*2.5|B2*1|" the leading bar is removed, the first pass takes A1 and 2.5, the second
    // B2 and 1, and the empty rest ends the loop.
    QString resto = PosicionesAnteriores.trimmed();
    if (resto.startsWith(QLatin1Char('|'))) resto.remove(0, 1);
    while (!resto.trimmed().isEmpty()) {
      paso([&] {
        // The rest moves on first, so that going on after a failure takes the next item.
        const qsizetype fin = resto.indexOf(QLatin1Char('|'));
        const QString item = (fin < 0 ? resto : resto.left(fin)).trimmed();
        resto = fin < 0 ? QString() : resto.mid(fin + 1);
        const qsizetype estrella = item.indexOf(QLatin1Char('*'));
        // An item needs both its closing bar and an asterisk. Raising before either append keeps
        // the two lists the same length.
        if (fin < 0 || estrella < 0) rt::raiseInvalidProcedureCall();
        posiciones << item.left(estrella);
        cantidades << item.mid(estrella + 1);
      });
    }
  });
  const QStringList lotes = DescomponeSerieLote(LotesAnteriores);
  ui::FlexGrid& g = MSFlexGrid1;
  for (int i = 0; i < posiciones.size(); ++i) {
    int destino = -1;
    // An empty position stands for the deposit's own balance, whose row is loaded last. The test
    // for row 1 protects the headings when there are no data rows.
    if (posiciones[i].trimmed().isEmpty()) {
      destino = UltimaFila() >= 1 ? UltimaFila() : -1;
    } else {
      // Lots pair with positions by index; a shorter lot list gives an empty lot.
      const QString lote = i < lotes.size() ? lotes[i] : QString();
      // The first matching row wins, and the lot counts only when lots are shown. A pick whose
      // position no longer has a row finds no target and is not restored.
      for (int r = 1; r < g.Rows() && destino < 0; ++r)
        if (mismo(g.TextMatrix(r, kColPosicion), posiciones[i]) && (!EsPosicionYLote || mismo(g.TextMatrix(r, kColLote), lote)))
          destino = r;
    }
    // The list carries "." as decimal point; the cell the regional format.
    if (destino >= 1) PonNumero(destino, kColCantidad, CantidadDeLista(cantidades[i]));
  }
}

// An empty result means the quantity is valid. The limit is the current row's available amount,
// inclusive: with 5 available, 0 and 5 pass and 5.01 is refused.
QString DlgLoteyPosicion::ReglaCantidad(const QString& Texto) const {
  const double valor = helper::utiles().TextoADouble(Texto);
  if (valor < 0) return QStringLiteral("La Cantidad no puede ser Menor a Cero");
  if (valor > Numero(MSFlexGrid1.Row(), kColDisponible)) return QStringLiteral("No hay disponible para esa posicion");
  return QString();
}

// Enter in the quantity column goes down a row, and from the last row to the Accept button.
// Elsewhere it steps one column right, only when lots are shown.
void DlgLoteyPosicion::MueveEnter() {
  ui::FlexGrid& g = MSFlexGrid1;
  if (g.Col() == kColCantidad) {
    if (g.Row() < UltimaFila()) g.setRow(g.Row() + 1);
    else EnfocaAceptar();
    if (EsPosicionYLote) g.setCol(kColCantidad);
    return;
  }
  if (EsPosicionYLote && g.Col() < g.Cols() - 1) g.setCol(g.Col() + 1);
}

void DlgLoteyPosicion::CmdAceptar_Click() {
  // On false the dialog stays open and the returned lists are untouched.
  if (!VerificaCantidadPedida()) return;
  if (EsPosicion) {
    // Both lists open with a bar and close every item with one. Picks of 2.5 from position A1, lot
    // L7, and 1 from the deposit give "|A1*2.5|*1|" and "|L7||"; with no picks both remain "|".
    QString posiciones = QStringLiteral("|"), lotes = QStringLiteral("|");
    for (int r = 1; r < MSFlexGrid1.Rows(); ++r) {
      const QString celda = MSFlexGrid1.TextMatrix(r, kColCantidad).trimmed();
      // A skipped row is left out of both lists, so equal indexes keep naming the same pick.
      if (celda.isEmpty() || Numero(r, kColCantidad) == 0) continue;
      const bool deposito = r == filaDeposito_;
      posiciones += (deposito ? QString() : MSFlexGrid1.TextMatrix(r, kColPosicion).trimmed()) + QStringLiteral("*") +
                    NumeroParaLista(Numero(r, kColCantidad)) + QStringLiteral("|");
      lotes += (deposito ? QString() : MSFlexGrid1.TextMatrix(r, kColLote).trimmed()) + QStringLiteral("|");
    }
    Posiciones = posiciones;
    if (EsPosicionYLote) Lotes = lotes;
  }
  accept();
}

void DlgLoteyPosicion::MuestraModal() {
  // A text supplied in lblArticulo replaces the description set during loading and is shown as
  // given, without recapitalising.
  if (!lblArticulo.isEmpty()) LblArticulo->setText(lblArticulo);
  ui::dialogs().showModal(*this);
}

}  // namespace stock
