// The quick-entry bar FrmCB: article lines added one after another (typically with a barcode
// reader) on the last row of the article grid. Code, quantity and price are each confirmed with
// Enter and handed to the field validation, which resolves codes, barcodes and scale labels and
// prices the line; the bar only decides where the focus goes next and when a line is complete.
// Also the scale command, which opens the weighing dialog and comes back to the bar.
#include "voucher/header/Cabecera.h"

#include "common/Balanza.h"
#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/scale/Balanza.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTransform>

namespace voucher {

namespace {

namespace col = common::ColArticulo;

// These handlers skip a step that fails and go on with the next one.
rt::StepRunner sigue(const char* rutina) {
  // Each error is answered with kRespuestaIgnorar, so a later step can run although an earlier one
  // failed. Values that cross steps are therefore declared outside them with a harmless start
  // value.
  return rt::StepRunner(QLatin1String(rutina), [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
}

// Touches only the Base colour, so the text colour set by the focus painting stays until
// pintaNormal resets it.
void fondoBlanco(QLineEdit* caja) {
  if (!caja) return;
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, Qt::white);
  caja->setPalette(p);
}

// A brush as QBrush(color) makes it: solid, of that colour, untransformed (compared without
// making one: each scan asks this six times).
bool solida(const QBrush& b, const QColor& color) {
  // Colour alone is not enough: a patterned or gradient brush can carry the same colour and still
  // draw differently.
  return b.style() == Qt::SolidPattern && b.color() == color && b.transform() == QTransform();
}

// Whether the box already holds its own palette with these colours in every group (painting it
// again would change nothing).
bool pintada(const QLineEdit& caja, const QColor& fondo, const QColor& letra) {
  // Without its own palette a box shows inherited colours, which may change with the parent, so a
  // match there does not count as painted.
  if (!caja.testAttribute(Qt::WA_SetPalette)) return false;
  const QPalette& p = caja.palette();
  // setColor(role, colour) writes all three groups at once, so one group that differs is enough to
  // need painting again.
  for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    if (!p.isBrushSet(g, QPalette::Base) || !p.isBrushSet(g, QPalette::Text) || !solida(p.brush(g, QPalette::Base), fondo) ||
        !solida(p.brush(g, QPalette::Text), letra))
      return false;
  return true;
}

// Skips the setPalette call, and the palette change event that goes with it, when the box already
// has these colours.
void pintaNormal(QLineEdit* caja) {
  if (!caja || pintada(*caja, Qt::white, Qt::black)) return;
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  caja->setPalette(p);
}

// Exact match on one, two or three asterisks; "****" or "*A" is an ordinary code. The text is not
// trimmed here, so callers pass it trimmed.
bool esGenerico(const QString& codigo) {
  return codigo == QLatin1String("*") || codigo == QLatin1String("**") || codigo == QLatin1String("***");
}

// A scale label as read: 13 characters, or 14 with a leading "-".
bool pareceEtiqueta(const QString& texto) {
  // Only the length and the leading sign are looked at: 13 characters pass whatever they are, "-"
  // plus 13 passes, and 14 characters without the "-" do not.
  const QString t = texto.trimmed();
  return t.size() == 13 || (t.size() == 14 && t.startsWith(QLatin1Char('-')));
}

void ultimaFila(ui::FlexGrid& g, int columna) {
  g.setRow(g.Rows() - 1);
  g.setCol(columna);
}

}  // namespace

// Makes the code box the active field and puts the grid cursor on the last row, the one the bar
// fills. This is the only one of the three boxes that switches PermiteConsulta on; the other two
// switch it off when they get the focus.
void Cabecera::TxtAux1_GotFocus() {
  QLineEdit* caja = form.TxtAux1;
  if (!caja) return;
  rt::StepRunner paso = sigue("TxtAux1_GotFocus");
  paso.ejecuta([&] {
    paso([&] {
      if (!form.UtilKit1) return;
      form.UtilKit1->setPermiteConsulta(true);
      form.UtilKit1->setPermiteGrabar(true);
    });
    paso([&] { form.grillas().pintaFoco(*caja); });
    paso([&] { caja->setSelection(0, caja->text().trimmed().size()); });
    paso([&] {
      fondoBlanco(form.TxtAux2);
      fondoBlanco(form.TxtAux3);
    });
    paso([&] { ultimaFila(form.MSFlexGrid2, col::IdArticulo); });
    paso([&] {
      form.grillas().TextPropiedades(*caja, col::IdArticulo);
      estado.mCampoActivo = caja;
    });
  });
}

// Does not set mCampoActivo: for the quantity that happens in TxtAux2_KeyPress, just before the
// validation.
void Cabecera::TxtAux2_GotFocus() {
  QLineEdit* caja = form.TxtAux2;
  if (!caja) return;
  rt::StepRunner paso = sigue("TxtAux2_GotFocus");
  paso.ejecuta([&] {
    paso([&] {
      if (form.UtilKit1) form.UtilKit1->setPermiteConsulta(false);
    });
    paso([&] { form.grillas().pintaFoco(*caja); });
    paso([&] {
      fondoBlanco(form.TxtAux1);
      fondoBlanco(form.TxtAux3);
    });
    // No quantity without a code.
    paso([&] {
      if (form.TxtAux1->text().trimmed().isEmpty()) form.TxtAux1->setFocus(Qt::OtherFocusReason);
    });
  });
}

// Runs without a step runner, so an error here ends the handler instead of skipping to the next
// statement. As with the quantity, an empty code sends the focus back to the code box.
void Cabecera::TxtAux3_GotFocus() {
  QLineEdit* caja = form.TxtAux3;
  if (!caja) return;
  if (form.UtilKit1) form.UtilKit1->setPermiteConsulta(false);
  form.grillas().pintaFoco(*caja);
  caja->setSelection(0, caja->text().trimmed().size());
  fondoBlanco(form.TxtAux1);
  fondoBlanco(form.TxtAux2);
  if (form.TxtAux1->text().trimmed().isEmpty()) form.TxtAux1->setFocus(Qt::OtherFocusReason);
}

// Any key, not only Enter, makes the code box the active field again; neither argument is used.
void Cabecera::TxtAux1_KeyDown(int&, int) {
  form.grillas().TextPropiedades(*form.TxtAux1, col::IdArticulo);
  estado.mCampoActivo = form.TxtAux1;
}

void Cabecera::TxtAux1_LostFocus() { pintaNormal(form.TxtAux1); }

// On Enter: find a free last row, validate the code, ask for a description if the code is generic,
// copy description and price to the bar, then stop at the price box or carry on as if the quantity
// had been confirmed too.
void Cabecera::TxtAux1_KeyPress(int& KeyAscii) {
  if (KeyAscii != ui::vbKeyReturn) return;
  KeyAscii = 0;
  // A scan validates the code and the quantity and re-totals: each setting read once for all.
  const data::PasadaCfg pasada;
  // Lives until the handler returns, so it also spans the nested call to TxtAux2_KeyPress.
  const Validacion::EsperaAcciones acciones(form.validacion());
  // The settings the code and the quantity ask for, in one statement.
  data::PasadaCfg::leeAntes({"MADERERA", "UsaResalteStockFacturacion", "DescargaStockRemitos", "MaxDto"});
  ui::FlexGrid& g = form.MSFlexGrid2;
  QLineEdit* codigo = form.TxtAux1;
  bool etiqueta = false;
  rt::StepRunner paso = sigue("TxtAux1_KeyPress");
  paso.ejecuta([&] {
    // A confirmed line is never overwritten: a used last row gets a new row after it.
    paso([&] {
      // With 5 rows and a code in row 4, a row is added and row 5 becomes current. If row 4 has no
      // code it is used again, so rejected entries do not pile up empty rows.
      ultimaFila(g, col::IdArticulo);
      if (!g.TextMatrix(g.Row(), col::IdArticulo).trimmed().isEmpty()) {
        g.AddItem(QString());
        ultimaFila(g, col::IdArticulo);
      }
    });
    paso([&] {
      form.grillas().TextPropiedades(*codigo, col::IdArticulo);
      estado.mCampoActivo = codigo;
    });
    // Judged on the text as typed: the validation may put the article's own code in its place.
    paso([&] { etiqueta = pareceEtiqueta(codigo->text()); });
    paso([&] {
      estado.mImportando = false;
      form.validacion().CampoValida(*codigo);
      estado.mImportando = false;
    });
    // CampoValida reports through this flag. Emptying the code cell makes the row count as free on
    // the next Enter. The return below leaves the whole handler, while a return inside a step ends
    // only that step.
    if (estado.mErrorValidacion) {
      paso([&] { g.setTextMatrix(g.Row(), col::IdArticulo, QString()); });
      paso([&] { codigo->setFocus(Qt::OtherFocusReason); });
      return;
    }
    paso([&] {
      if (!esGenerico(codigo->text().trimmed())) return;
      QString detalle = ui::InputBox(QStringLiteral("INGRESE EL DETALLE"), QStringLiteral("ARTICULO MANUAL"), QString());
      // An empty answer still needs a description on the line, so "VSS" stands in for it.
      if (detalle.isEmpty()) detalle = QStringLiteral("VSS");
      g.setTextMatrix(g.Row(), col::Descripcion, detalle);
    });
    QString descripcion;
    paso([&] {
      descripcion = g.TextMatrix(g.Row(), col::Descripcion);
      form.LBLDetalle->setText(descripcion);
      // Paints at once, so the operator sees the description before a message box or the quantity
      // validation holds up the handler.
      form.LBLDetalle->repaint();
      form.LblDescAux->setText(descripcion);
    });
    // Must come before the quantity is confirmed: TxtAux2_KeyPress decides on the text of this
    // box, not on the grid cell.
    paso([&] { form.TxtAux3->setText(g.TextMatrix(g.Row(), col::Importe)); });
    // The suffix is exactly 16 characters, counting its leading space. An unknown article is
    // recognised by this description even when the validation raised no error, so the error flag
    // is raised here by hand.
    if (descripcion.right(16) == QLatin1String(" INEXISTENTE ***")) {
      paso([&] { ui::MsgBox(descripcion, ui::vbCritical, QStringLiteral("AVISO AL OPERADOR")); });
      paso([&] { codigo->setFocus(Qt::OtherFocusReason); });
      estado.mErrorValidacion = true;
      return;
    }
    bool pesable = false;
    paso([&] { pesable = g.TextMatrix(g.Row(), col::Pesable).trimmed() == QLatin1String("-1"); });
    // A weighable article typed by its short code stops at the price box. The same article read
    // from a 13-character label goes straight on to the quantity.
    if (pesable && !etiqueta) {
      paso([&] { form.TxtAux3->setFocus(Qt::OtherFocusReason); });
      return;
    }
    paso([&] {
      if (codigo->text().isEmpty()) return;
      // A quantity already typed is kept; only an empty box becomes 1.
      if (form.TxtAux2->text().isEmpty()) form.TxtAux2->setText(QStringLiteral("1"));
      // The handler takes the key by reference and sets it to zero, so it needs a variable of its
      // own.
      int enter = ui::vbKeyReturn;
      TxtAux2_KeyPress(enter);
    });
  });
}

// Reached by Enter in the quantity box and also straight from TxtAux1_KeyPress after a scan, so it
// cannot assume that the quantity box has the focus.
void Cabecera::TxtAux2_KeyPress(int& KeyAscii) {
  if (KeyAscii != ui::vbKeyReturn) return;
  KeyAscii = 0;
  ui::FlexGrid& g = form.MSFlexGrid2;
  QLineEdit* cantidad = form.TxtAux2;
  rt::StepRunner paso = sigue("TxtAux2_KeyPress");
  paso.ejecuta([&] {
    if (form.TxtAux1->text().trimmed().isEmpty()) {
      paso([&] { form.TxtAux1->setFocus(Qt::OtherFocusReason); });
      return;
    }
    paso([&] {
      ultimaFila(g, col::Cant);
      form.grillas().TextPropiedades(*cantidad, col::Cant);
      estado.mCampoActivo = cantidad;
    });
    paso([&] {
      estado.mImportando = false;
      form.validacion().CampoValida(*cantidad);
      estado.mImportando = false;
    });
    if (estado.mErrorValidacion) {
      // When ModificaArtLuegoDeCargado is set, the focus stays wherever the validation left it.
      if (!estado.ModificaArtLuegoDeCargado) paso([&] { form.TxtAux1->setFocus(Qt::OtherFocusReason); });
      return;
    }
    // Starts at zero, so a conversion that fails is treated like a missing price and leads to the
    // price box.
    rt::Money precio;
    paso([&] { precio = helper::utiles().TextoACurrency(form.TxtAux3->text()); });
    if (precio != rt::Money()) {
      // With ConfirmaPrecio a priced article still waits for Enter in the price box. Without it
      // the line is completed here, so one scan can finish a line with no further key.
      if (estado.ConfirmaPrecio) paso([&] { form.TxtAux3->setFocus(Qt::OtherFocusReason); });
      else paso([&] { completaLineaRapida(); });
      return;
    }
    // The generic articles' price is always typed; any other article lacks one.
    paso([&] {
      // Code "A10" without a price shows the warning; "*" or the code in CodPidePrecio does not.
      // Both then go to the price box.
      const QString c = form.TxtAux1->text().trimmed();
      if (!esGenerico(c) && c.compare(estado.CodPidePrecio, Qt::CaseInsensitive) != 0)
        ui::MsgBox(QStringLiteral("FALTA INFORMAR EL PRECIO DEL ARTICULO..."), ui::vbCritical,
                   QStringLiteral("AVISO AL OPERADOR!"));
    });
    paso([&] { form.TxtAux3->setFocus(Qt::OtherFocusReason); });
  });
}

// Enter here is the last confirmation of a line. Its runner is common::StepRunner, without the
// ignore answer that sigue gives the other two key handlers.
void Cabecera::TxtAux3_KeyPress(int& KeyAscii) {
  if (KeyAscii != ui::vbKeyReturn) return;
  KeyAscii = 0;
  ui::FlexGrid& g = form.MSFlexGrid2;
  QLineEdit* caja = form.TxtAux3;
  common::StepRunner paso(QStringLiteral("TxtAux3_KeyPress"));
  paso.ejecuta([&] {
    paso([&] {
      ultimaFila(g, col::Importe);
      form.grillas().TextPropiedades(*caja, col::Importe);
      estado.mCampoActivo = caja;
    });
    // Taken before the validation, which may rewrite the box: the list later receives the price as
    // typed.
    const QString texto = caja->text().trimmed();
    // A barcode read into the price box (13 characters or more) is never written.
    const bool escribe = texto.size() < 13 && helper::utiles().TextoACurrency(texto) > rt::Money();
    // Decided before the validation but acted on after it. Stays false when the price is zero,
    // negative or too long, and the cell then keeps the price it had.
    bool aLista = false;
    if (escribe) {
      paso([&] { g.setTextMatrix(g.Row(), col::Importe, texto); });
      // The list is updated only for voucher type "TK", with price confirmation on and an article
      // that is not weighable.
      aLista = form.tipos().FNTC().trimmed().compare(QLatin1String("TK"), Qt::CaseInsensitive) == 0 &&
               estado.ConfirmaPrecio && g.TextMatrix(g.Row(), col::Pesable).trimmed() != QLatin1String("-1");
    }
    paso([&] {
      estado.mImportando = false;
      form.validacion().CampoValida(*caja);
      estado.mImportando = false;
    });
    if (estado.mErrorValidacion) return;  // the validation gave the box the focus again
    // Only a price the validation accepted reaches the list.
    if (aLista) paso([&] { GrabaPrecioTicket(texto); });
    paso([&] { completaLineaRapida(); });
  });
}

// Closes the current line by opening the next one. The empty row added here is the one
// TxtAux1_KeyPress finds free, so the next scan adds no second row.
void Cabecera::completaLineaRapida() {
  ui::FlexGrid& g = form.MSFlexGrid2;
  g.AddItem(QString());
  ultimaFila(g, col::IdArticulo);
  // The cell measures belong to the current cell, so the cursor must already be on the new row. A
  // cell at 190 with height 20 in a view of 200 scrolls one row; at 180 it just fits and nothing
  // moves.
  if (ui::FlexGridView* v = form.VistaMSFlexGrid2; v && v->CellTop() + v->CellHeight() > v->Height())
    g.setTopRow(g.TopRow() + 1);
  form.TxtAux1->setFocus(Qt::OtherFocusReason);
  form.TxtAux1->clear();
  // The price box is left alone: the next code handled by TxtAux1_KeyPress overwrites it with its
  // own price.
  form.TxtAux2->clear();
}

// Leaving the quantity box recalculates the voucher total from the three grids and the header
// fields, and shows it.
void Cabecera::TxtAux2_LostFocus() {
  pintaNormal(form.TxtAux2);
  if (form.PicCalc) form.PicCalc->hide();
  const data::PasadaCfg pasada;
  common::StepRunner paso(QStringLiteral("TxtAux2_LostFocus"));
  paso.ejecuta([&] {
    paso([&] {
      // A header field that does not exist counts as empty text, and a check box that does not
      // exist as unmarked.
      auto texto = [this](const char* campo) {
        const QLineEdit* caja = form.CampoCabecera(QLatin1String(campo));
        return caja ? caja->text() : QString();
      };
      auto marcada = [](const QCheckBox* c) { return c && c->checkState() != Qt::Unchecked; };
      const rt::Money total = form.Totales().ObtieneImporte(
          &form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, texto("CONDICIONIVA"), texto("LETRA"),
          texto("RETIBR_IDRetencion"), texto("RETIVA_IDRetencion"), marcada(form.ChkServiciosExentos),
          marcada(form.ChkInsumosExentos), marcada(form.ChkOtrosExentos));
      form.grillas().MuestraImporte(rt::CStr(rt::Value(total)), QString());
    });
  });
}

// Inserts or updates the article's PRECIO4 in the voucher's price list. The article comes from the
// current grid row, so this must run before completaLineaRapida moves the cursor to the new empty
// row.
void Cabecera::GrabaPrecioTicket(const QString& Precio) {
  data::DB_Dll& base = data::gDB();
  helper::ClsUtiles& u = helper::utiles();
  const QString comilla = QStringLiteral("'");
  const QLineEdit* lista = form.CampoCabecera(QStringLiteral("IDLISTA"));
  // Both codes are fitted once, to 25 and 4, and the same values serve the SELECT, the UPDATE and
  // the INSERT, so all three address the same key.
  const QString articulo = u.AjustaCodigo(form.MSFlexGrid2.TextMatrix(form.MSFlexGrid2.Row(), col::IdArticulo).trimmed(), 25);
  const QString idLista = u.AjustaCodigo(lista ? lista->text().trimmed() : QString(), 4);
  const rt::Money precio = u.TextoACurrency(Precio);
  const QString donde = QStringLiteral(" WHERE IDARTICULO = ") + base.SQLValue(rt::Value(articulo), comilla) +
                        QStringLiteral(" AND IDLISTA = ") + base.SQLValue(rt::Value(idLista), comilla) +
                        QStringLiteral(" AND TIPOLISTA = 'V'");
  try {
    QString sql = QStringLiteral("SELECT PRECIO4 FROM V_MA_PRECIOS with(nolock)") + donde;
    db::Recordset rs;
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    if (rs.State() == 0) return;  // the read reported its own failure
    QString sentencia;
    if (rs.EOF()) {
      // The row's first price is the one typed.
      sentencia = QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, TIPOLISTA, IDARTICULO, NOMBRE, CONIVA, PRECIO4) VALUES (") +
                  base.SQLValue(rt::Value(idLista), comilla) + QStringLiteral(", 'V', ") +
                  base.SQLValue(rt::Value(articulo), comilla) + QStringLiteral(", '', 1, ") +
                  base.SQLValue(rt::Value(precio), QStringLiteral("@")) + QStringLiteral(")");
    } else {
      // A stored 150 with 150 typed leaves the statement empty and nothing is written; 160 typed,
      // or a NULL stored, produces the UPDATE.
      const rt::Value actual = rs.value(0);
      if (actual.isNull() || rt::toMoney(actual) != precio)
        sentencia = QStringLiteral("UPDATE V_MA_PRECIOS SET PRECIO4 = ") + base.SQLValue(rt::Value(precio), QStringLiteral("@")) +
                    donde;
    }
    // The reading is closed before the write is sent.
    base.CierraRecordset(rs);
    if (sentencia.isEmpty()) return;
    long filas = 0;
    base.EjecutaConsultaSQL(sentencia, filas);
    // Covers errors the connection records without throwing; thrown ones reach the catch below.
    // Either way the operator is told and the caller goes on to complete the line.
    const db::Errors& errores = base.gCnn().errors();
    if (!errores.isEmpty()) ui::MsgBox(errores.first().description, ui::vbOKOnly);
  } catch (const rt::RuntimeError& e) {
    ui::MsgBox(e.description(), ui::vbOKOnly);
  }
}

// Without a configured scale it opens the scale settings and ends there, without weighing.
// Otherwise it runs the weighing dialog and leaves the bar or the grid ready for the next line.
void Cabecera::CMdPesar_Click() {
  rt::StepRunner paso = sigue("CMdPesar_Click");
  paso.ejecuta([&] {
    // Also the result when the ini file cannot be read, which then leads to the settings dialog.
    QString usa = QStringLiteral("NO");
    paso([&] {
      usa = helper::archivoIni().LeeIni(QLatin1String(common::ArchivoConfigBalanza), QLatin1String(common::kSeccionBalanza),
                                        QStringLiteral("USABALANZA"), QStringLiteral("NO"));
    });
    if (usa.trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) != 0) {
      paso([&] { ui::MsgBox(QStringLiteral("Debe configurar la balanza"), ui::vbInformation, QStringLiteral("Atencion")); });
      paso([&] { form.balanza().frmProps(); });
      return;
    }
    paso([&] { form.balanza().FrmPesaje(); });
    paso([&] {
      // Whatever was half typed in the bar before weighing is dropped.
      for (QLineEdit* c : {form.TxtAux1, form.TxtAux2, form.TxtAux3}) c->clear();
    });
    if (form.TxtAux1->isVisible()) {
      paso([&] { form.TxtAux1->setFocus(Qt::OtherFocusReason); });
      return;
    }
    // With the bar hidden, entry continues in the grid itself, on an empty row appended for it.
    ui::FlexGrid& g = form.MSFlexGrid2;
    paso([&] { form.VistaMSFlexGrid2->setFocus(Qt::OtherFocusReason); });
    paso([&] { g.AddItem(QString()); });
    paso([&] { ultimaFila(g, col::IdArticulo); });
    paso([&] { form.VistaMSFlexGrid2->setFocus(Qt::OtherFocusReason); });
  });
}

void Cabecera::ChkCodigoBarra_Click() {
  // Only a full check shows the bar; a partially checked state hides it.
  if (form.FrmCB) form.FrmCB->setVisible(form.ChkCodigoBarra->checkState() == Qt::Checked);
}

void Cabecera::CmdCerrarAux_Click() {
  if (form.FrmCB) form.FrmCB->hide();
}

}  // namespace voucher
