// Picking articles into the selection grid: the quantity frame, Insertar, the quick
// description search, "Vaciar", the two ways of closing; and the grid itself: its floating
// cell editor, the keys that move it, the totals and the selection kept around a saved list's
// loading.
#include "articles/FrmConsArticulos.h"

#include "articles/DisposicionBorrador.h"
#include "articles/StuffBorrador.h"
#include "common/Dll_Texto.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "stock/Stock.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace articles {

namespace {

// Gives the grid's flag text, "-1" for true and "0" otherwise. A column the recordset lacks, a
// null and a blank all count as false, and they are sorted out before toBool has to convert them.
QString bandera(const db::Recordset& rs, const char* campo) {
  if (!rs.hasField(QLatin1String(campo))) return QStringLiteral("0");
  const rt::Value& v = rs.value(QLatin1String(campo));
  if (v.isNull() || rt::CStr(v).trimmed().isEmpty()) return QStringLiteral("0");
  return rt::toBool(v) ? QStringLiteral("-1") : QStringLiteral("0");
}

// A column the recordset lacks reads as empty text, so Insertar can ask for it without failing.
QString texto(const db::Recordset& rs, const char* campo) {
  return rs.hasField(QLatin1String(campo)) ? db::fieldText(rs, campo) : QString();
}

// Each statement on its own: a failure is passed over and the next one runs.
template <typename F>
void salta(F&& f) {
  rt::pasaPorAlto<rt::TodaFalla>(std::forward<F>(f));
}

}  // namespace

// The widgets and grid views must exist before this runs, since they are used directly. It is
// meant for one call: a second would connect each button again and run its handler twice per
// click.
void FrmConsArticulos::conectaSeleccion() {
  connect(CmdAceptarCantidad, &QPushButton::clicked, this, [this] { CmdAceptarCantidad_Click(); });
  connect(CmdCerrarCantidad, &QPushButton::clicked, this, [this] { CmdCerrarCantidad_Click(); });
  connect(CmdAceptarBusqueda, &QPushButton::clicked, this, [this] { CmdAceptarBusqueda_Click(); });
  connect(CmdCerrarBusqueda, &QPushButton::clicked, this, [this] { CmdCerrarBusqueda_Click(); });
  connect(CmdVaciar, &QPushButton::clicked, this, [this] { CmdVaciar_Click(); });
  connect(CmdGuardaBorrador, &QPushButton::clicked, this, [this] { ActualizarDatos(); });
  connect(CmdSolicitudCpra, &QPushButton::clicked, this, [this] { CmdSolicitudCpra_Click(); });
  connect(CmdAceptaCierra, &QPushButton::clicked, this, [this] { CmdAceptaCierra_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(TxtCantidad, &QLineEdit::returnPressed, this, [this] { CmdAceptarCantidad_Click(); });
  ui::FlexGridView& v = *VistaMSFlexGrid2;
  // Clicking a cell and arriving at it both refresh the detail of the article in the current row.
  v.Click = [this] { MuestraDatosArticulo(MSFlexGrid2.TextMatrix(MSFlexGrid2.Row(), 0)); };
  v.EnterCell = [this] { MuestraDatosArticulo(MSFlexGrid2.TextMatrix(MSFlexGrid2.Row(), 0)); };
  // Returning to the grid closes an open editor just as leaving the cell does. The handler writes
  // to the grid's current row and column, so these must still name the edited cell when it runs.
  v.GotFocus = [this] { MSFlexGrid2_LeaveCell(); };
  v.LeaveCell = [this] { MSFlexGrid2_LeaveCell(); };
  // Space counts as a key that types nothing, so a double click opens the editor with the cell's
  // own text.
  v.DblClick = [this] { MsflexGridEdt(ui::vbKeySpace); };
  v.KeyPress = [this](int& KeyAscii) { MsflexGridEdt(KeyAscii); };
  // A similar article into the quantity frame: a double click on a coded row, or Enter.
  VistaMSFlexGrid1->DblClick = [this] {
    salta([&] {
      if (!MSFlexGrid1.TextMatrix(MSFlexGrid1.Row(), 1).trimmed().isEmpty()) MuestraCantidad(true);
    });
  };
  VistaMSFlexGrid1->KeyPress = [this](int& KeyAscii) {
    if (KeyAscii == ui::vbKeyReturn) MuestraCantidad(true);
  };
  txtEdit2->KeyDown = [this](int& KeyCode, int Shift) { txtEdit2_KeyDown(KeyCode, Shift); };
  txtEdit2->KeyPress = [this](int& KeyAscii) { txtEdit2_KeyPress(KeyAscii); };
}

// ---- Picking ----

void FrmConsArticulos::Insertar(const QString& IdArticulo, bool esCatalogo) {
  // Blank codes end here, which lets the quantity frame pass an empty code when no row is chosen
  // in the list.
  const QString codigo = IdArticulo.trimmed();
  if (codigo.isEmpty()) return;
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  // The code is fitted to 25 characters, the same form the list save writes, and compared without
  // a function on the column.
  QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
                db::textLiteral(helper::utiles().AjustaCodigo(codigo, 25));
  base.AbrirRecordset(sql, rs);
  // An article not found adds no row. ObtieneArt relies on that to notice it.
  if (rs.State() == db::adStateClosed || rs.EOF()) return;
  // The quantity comes from a text box, not from the caller: the catalogue's box or the frame's.
  // ObtieneArt therefore writes its own quantity afterwards.
  const rt::Money cantidad = helper::utiles().TextoACurrency((esCatalogo ? txtCatcantidad : TxtCantidad)->text());
  ui::FlexGrid& g = MSFlexGrid2;
  int fila = g.Rows() - 1;
  // The last row is used if it has no code; otherwise a new one is added, so an article never
  // overwrites another.
  if (!g.TextMatrix(fila, 0).isEmpty()) {
    g.AddItem(QString());
    fila = g.Rows() - 1;
  }
  g.setRow(fila);
  txtEdit2->setText(codigo);
  g.setTextMatrix(fila, 0, texto(rs, "IdArticulo").trimmed());
  g.setTextMatrix(fila, 1, texto(rs, "Descripcion").trimmed());
  g.setTextMatrix(fila, 8, rt::CStr(rt::Value(cantidad)));
  g.setTextMatrix(fila, 5, TxtUnidad->text());
  g.setTextMatrix(fila, 42, texto(rs, "Impuestos"));
  g.setTextMatrix(fila, 18, bandera(rs, "Exento"));
  g.setTextMatrix(fila, 21, bandera(rs, "UsaSerie"));
  g.setTextMatrix(fila, 22, bandera(rs, "UsaLote"));
  g.setTextMatrix(fila, 48, bandera(rs, "Perecedero"));
  g.setTextMatrix(fila, 63, bandera(rs, "UsaTalle"));
  g.setTextMatrix(fila, 70, bandera(rs, "InsumosPorPorcentaje"));
  // Leaves a blank row at the end, so the article just inserted stands at Rows() - 2. With a
  // heading and one blank row, the article takes row 1, Rows() becomes 3, and 3 - 2 is 1.
  g.AddItem(QString());
  base.CierraRecordset(rs);
}

// Opens the quantity frame and notes where the article comes from. TxtSimilarTmp holds "1" for the
// similar-articles grid and is empty for the main list; CmdAceptarCantidad_Click reads it to
// choose the source.
void FrmConsArticulos::MuestraCantidad(bool Similares) {
  // While the frame is open, another call must not reset the quantity being typed or change its
  // source.
  if (FrmCantidad->isVisible()) return;
  TxtCantidad->setText(QStringLiteral("1"));
  TxtSimilarTmp->clear();
  if (Similares) {
    TxtSimilarTmp->setText(QStringLiteral("1"));
    LblDescripcion->setText(MSFlexGrid1.TextMatrix(MSFlexGrid1.Row(), 2));
  }
  FrmCantidad->show();
  FrmCantidad->raise();
  TxtCantidad->show();
  TxtCantidad->setFocus();
  // The proposed 1 is selected, so the first digit typed replaces it.
  TxtCantidad->selectAll();
}

// A blank quantity inserts nothing but still closes the frame. Otherwise the chosen row is marked
// in its source and its code goes to Insertar, which reads the quantity again from the same box.
void FrmConsArticulos::CmdAceptarCantidad_Click() {
  const QString cantidad = TxtCantidad->text().trimmed();
  if (!cantidad.isEmpty()) {
    if (TxtSimilarTmp->text().isEmpty()) {
      QTreeWidgetItem* item = nullptr;
      salta([&] { item = ListView1->currentItem(); });
      // Without a current row the code is empty, and Insertar returns at once.
      const QString codigo = item ? item->text(0) : QString();
      salta([&] {
        if (!item) return;
        QFont negrita = ListView1->font();
        negrita.setBold(true);
        for (int c = 0; c < ListView1->columnCount(); ++c) {
          item->setForeground(c, QColor(0x00, 0x00, 0x80));
          item->setFont(c, negrita);
          // The quantity column is found by its heading, ignoring case, because its position is
          // not fixed here. If no heading matches, the row is only coloured.
          if (ListView1->headerItem()->text(c).trimmed().compare(QLatin1String("Cantidad seleccionada"), Qt::CaseInsensitive) == 0)
            item->setText(c, cantidad);
        }
      });
      salta([&] { ListView1->viewport()->update(); });
      salta([&] { Insertar(codigo, false); });
    } else {
      salta([&] { TxtSimilarTmp->clear(); });
      const int fila = MSFlexGrid1.Row();
      const QString codigo = MSFlexGrid1.TextMatrix(fila, 1);
      salta([&] {
        MSFlexGrid1.setCellBackColor(fila, 1, 0xFFFF00);
        MSFlexGrid1.setCellFontBold(fila, 1, true);
      });
      salta([&] { Insertar(codigo, false); });
    }
  }
  // Hiding and focusing are separate statements, so a failure above or in one of them does not
  // stop the next.
  salta([&] { FrmCantidad->hide(); });
  salta([&] { ListView1->setFocus(); });
}

void FrmConsArticulos::CmdCerrarCantidad_Click() {
  salta([&] { FrmCantidad->hide(); });
  salta([&] { ListView1->setFocus(); });
}

void FrmConsArticulos::CmdAceptarBusqueda_Click() {
  const QString t = TxtBusqueda->text().trimmed();
  if (!t.isEmpty()) {
    // With the second option checked the words may stand anywhere, in the order typed: "tornillo
    // 5" becomes "%tornillo%5%". Otherwise the description must begin with the text: "tornillo
    // 5%".
    const QString patron = OptSearch[1]->isChecked()
                               ? QStringLiteral("%") + QString(t).replace(QLatin1Char(' '), QLatin1Char('%')) + QStringLiteral("%")
                               : t + QStringLiteral("%");
    cargarArticulos(QString(), QString(), QString(), QString(), QStringLiteral(" Descripcion like ") + db::textLiteral(patron),
                    true, false);
  }
  // The box is emptied even when nothing was searched.
  TxtBusqueda->clear();
  ListView1->setFocus();
}

void FrmConsArticulos::CmdCerrarBusqueda_Click() {
  TxtBusqueda->clear();
  ListView1->setFocus();
}

void FrmConsArticulos::CmdVaciar_Click() {
  if (ui::MsgBox(QStringLiteral("Esta seguro de vaciar los datos de la pantalla actual?"), ui::vbYesNo,
                 QStringLiteral("Aviso al Operador!!!")) == ui::vbYes)
    InicializaGrids();
  txtFields[9]->clear();
  txtFields[10]->clear();
}

void FrmConsArticulos::CmdAceptaCierra_Click() {
  // Written as the family's programs write it; nothing here reads it back.
  data::GrabaCfg(data::gDB().gUsuario + QStringLiteral("_Contiene"),
                 rt::Value(OptSearch[1]->isChecked() ? QStringLiteral("SI") : QStringLiteral("NO")), QString(), false,
                 QStringLiteral("DATOS"));
  // Opened from another form, the selection goes back to it; opened alone, the chosen article is
  // cleared instead.
  if (DesdeForm) {
    // Text still in the editor has not reached its cell, so it is written there before the grid is
    // handed over.
    if (txtEdit2->isVisible()) MSFlexGrid2_LeaveCell();
    DevuelveBorradorAVentas(*this);
  } else {
    pIdArticulo.clear();
    pDescripcion.clear();
  }
  int cancel = 0;
  Form_Unload(cancel);
}

// Leaves no chosen article behind and closes without handing the grid over.
void FrmConsArticulos::CmdCancelar_Click() {
  pIdArticulo.clear();
  pDescripcion.clear();
  int cancel = 0;
  Form_Unload(cancel);
}

// ---- The selection grid and its editor ----

void FrmConsArticulos::MSFlexGrid2_LeaveCell() {
  // The editor takes the properties of the current column and becomes the active box even when it
  // is hidden.
  if (DisposicionBorrador* d = disposicionBorrador()) d->TextPropiedades(*txtEdit2, MSFlexGrid2.Col());
  TxtActivo = txtEdit2;
  // A hidden editor holds old text, and writing it would overwrite the cell. Hiding it below also
  // makes repeated calls harmless, which matters because focus, cell and key handling all end
  // here.
  if (!txtEdit2->isVisible()) return;
  MSFlexGrid2.setTextMatrix(MSFlexGrid2.Row(), MSFlexGrid2.Col(), txtEdit2->text());
  txtEdit2->hide();
}

// Opens the editor over the current cell, filled either with the key just typed or with the cell's
// text. Its text returns to the grid through MSFlexGrid2_LeaveCell.
void FrmConsArticulos::MsflexGridEdt(int KeyAscii) {
  ui::FlexGrid& g = MSFlexGrid2;
  ui::FlexGridView& v = *VistaMSFlexGrid2;
  const int fila = g.Row(), col = g.Col();
  // These columns are not edited by hand; among them are the description and taxes that Insertar
  // fills and the amount that ObtieneImporte adds up.
  if (col == 1 || col == 13 || col == 16 || col == 17 || col == 42) return;
  // A quantity needs an article in its row first.
  if (col == 8 && g.TextMatrix(fila, 0).trimmed().isEmpty()) return;
  salta([&] {
    // Typing "A" (65) over a cell holding "123" starts the editor with "A"; Enter (13) or space
    // (32) opens it with "123".
    if (KeyAscii > 32 || KeyAscii < 0) {
      txtEdit2->setText(QString(QChar(KeyAscii)));
      txtEdit2->setSelStart(1);
    } else {
      txtEdit2->setText(g.TextMatrix(fila, col));
      txtEdit2->setSelStart(1000);
    }
  });
  salta([&] {
    // Cell positions are relative to the grid, so the grid's own corner is added to place the
    // editor.
    ui::Move(txtEdit2, v.Left() + v.CellLeft(), v.Top() + v.CellTop(), v.CellWidth(), v.CellHeight());
    if (DisposicionBorrador* d = disposicionBorrador()) d->TextPropiedades(*txtEdit2, col);
    txtEdit2->show();
    txtEdit2->raise();
  });
  salta([&] {
    double stock = 0;
    // If the stock query fails, the next line is skipped too: column 33 keeps its value and the
    // editor still gets the focus.
    stock::ControlStock(g.TextMatrix(fila, 6), g.TextMatrix(fila, 0), g.TextMatrix(fila, 5).trimmed(), stock);
    g.setTextMatrix(fila, 33, rt::CStr(rt::Value(stock)));
  });
  salta([&] {
    if (v.Height() < v.CellTop() + v.CellHeight()) g.setTopRow(g.TopRow() + 1);
  });
  salta([&] { txtEdit2->setFocus(); });
}

void FrmConsArticulos::txtEdit2_KeyPress(int& KeyAscii) {
  // Column 0 holds the article code, where comma and point are ordinary characters.
  if (MSFlexGrid2.Col() == 0) return;
  if (KeyAscii != ',' && KeyAscii != '.') return;
  const QString simbolo = common::gTexto().SimboloDec();
  // A number takes one decimal symbol; setting the key to 0 drops a second one. With "," as the
  // symbol, typing "12.5" gives "12,5", and another point is ignored.
  if (txtEdit2->text().trimmed().contains(simbolo)) {
    KeyAscii = 0;
    return;
  }
  KeyAscii = simbolo.isEmpty() ? KeyAscii : simbolo.at(0).unicode();
}

void FrmConsArticulos::txtEdit2_KeyDown(int& KeyCode, int Shift) {
  Q_UNUSED(Shift);
  // Keys that ClsValidar does not accept stay with the editor as normal typing.
  if (!common::gTexto().ClsValidar(KeyCode)) return;
  CampoValida(*txtEdit2);
  // CampoValida answers through lHayError. On an error the editor keeps its text and the current
  // cell does not move.
  if (lHayError) return;
  const int tecla = KeyCode;
  // The key is cleared so that it is not handled again, and its copy drives the movement.
  KeyCode = 0;
  EditKeyCode(tecla, 0);
}

// Moves the current cell after an accepted edit: Enter goes on through the row, Up and Down change
// row. The order is to store the text, move, then scroll.
void FrmConsArticulos::EditKeyCode(int KeyCode, int Shift) {
  Q_UNUSED(Shift);
  ui::FlexGrid& g = MSFlexGrid2;
  ui::FlexGridView& v = *VistaMSFlexGrid2;
  common::StepRunner paso(QStringLiteral("EditKeyCode"), 18, [](const rt::RuntimeError& e, int b, const QString& r) {
    // Error 5 is ignored without telling the operator; others go to ManejaError.
    return e.number() == 5 ? rt::kRespuestaIgnorar : common::ManejaError(e, b, r);
  });
  paso.ejecuta([&] {
    // The editor's text reaches the cell it stands over before the current cell moves.
    paso([&] {
      v.setFocus();
      // Pending focus events run now, and the grid's GotFocus may already store the text. The
      // check below covers the case where it has not.
      QApplication::processEvents();
      if (txtEdit2->isVisible()) MSFlexGrid2_LeaveCell();
    });
    const auto nuevaLinea = [&] {
      // Goes to the next row if there is one, otherwise adds one, and stops at the code column.
      if (g.Row() < g.Rows() - 1) {
        g.setRow(g.Row() + 1);
      } else {
        g.setRows(g.Rows() + 1);
        g.setRow(g.Rows() - 1);
      }
      g.setCol(0);
    };
    paso([&] {
      if (KeyCode == ui::vbKeyReturn) {
        // From the code, Enter jumps to the quantity in column 8, and from there to the code of
        // the next line. Elsewhere it moves one column: from 5 to 6.
        if (g.Col() == 0) g.setCol(8);
        else if (g.Col() == 8 || g.Col() == 17) nuevaLinea();
        else g.setCol(g.Col() + 1);
      } else if (KeyCode == ui::vbKeyUp) {
        // Up stops at the first row below the headings and keeps the column; Down stops at the
        // last row and returns to the code.
        if (g.Row() > g.FixedRows()) g.setRow(g.Row() - 1);
      } else if (KeyCode == ui::vbKeyDown) {
        if (g.Row() < g.Rows() - 1) {
          g.setRow(g.Row() + 1);
          g.setCol(0);
        }
      }
    });
    paso([&] {
      // If the new cell ends below the visible height, the grid scrolls by one row.
      if (v.Height() < v.CellTop() + v.CellHeight()) g.setTopRow(g.TopRow() + 1);
    });
  });
}

// ---- Totals and the kept selection ----

void FrmConsArticulos::ObtieneImporte(rt::Money& Importe) const {
  // Starts from zero, since the caller's variable may hold an earlier total.
  Importe = rt::Money();
  for (int r = 1; r < MSFlexGrid2.Rows(); ++r) Importe += helper::utiles().TextoACurrency(MSFlexGrid2.TextMatrix(r, 17));
}

// Items counts the rows whose quantity is not zero, while TotCantidades adds the quantities: 2, 0
// and 3 give 2 items and a total of 5.
void FrmConsArticulos::ObtieneTotales(rt::Money& Items, rt::Money& TotCantidades) const {
  Items = rt::Money();
  TotCantidades = rt::Money();
  for (int r = 1; r < MSFlexGrid2.Rows(); ++r) {
    const rt::Money c = helper::utiles().TextoACurrency(MSFlexGrid2.TextMatrix(r, 8));
    TotCantidades += c;
    if (c != rt::Money()) Items += rt::Money::fromUnits(1);
  }
}

// Called with true it keeps the codes and quantities of the grid; with false it inserts them
// again. The two lists run in parallel, one entry in each per row.
void FrmConsArticulos::ObtieneArt(bool Obtiene) {
  ui::FlexGrid& g = MSFlexGrid2;
  if (Obtiene) {
    ArtRetenidos.clear();
    CantRetenidas.clear();
    // The last row is the blank one Insertar leaves, so with 4 rows only 1 and 2 are read.
    for (int r = 1; r <= g.Rows() - 2; ++r) {
      if (g.TextMatrix(r, 0).trimmed().isEmpty()) continue;
      ArtRetenidos << g.TextMatrix(r, 0);
      CantRetenidas << g.TextMatrix(r, 8);
    }
    return;
  }
  for (int i = 0; i < ArtRetenidos.size(); ++i) {
    // Insertar returns nothing, so the row count tells whether it found the article.
    const int antes = g.Rows();
    Insertar(ArtRetenidos[i], false);
    if (g.Rows() == antes) continue;  // no longer in the master: the pair is dropped
    // Insertar has just put the quantity box's value here; the kept quantity replaces it.
    g.setTextMatrix(g.Rows() - 2, 8, CantRetenidas[i]);
  }
}

}  // namespace articles
