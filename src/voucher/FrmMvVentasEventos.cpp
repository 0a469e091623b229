// The detail grids' keys and events, and their cell editors' events. The grids are never edited
// in place: a typed key or a double click opens the grid's floating editor (MsflexGridEdt); the
// editor's Enter, Up and Down validate the cell (CampoValida) and move on (EditKeyCode). While
// the form's own code moves a cursor (ValidacionFinal, AgregandoLinea, RecorriendoArticulos)
// the events skip their panel work.
#include "voucher/FrmMvVentas.h"

#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/Grillas.h"
#include "common/LineRecord.h"
#include "common/cFormulas.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "totals/clsTotales.h"
#include "voucher/ReglasEdicion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace voucher {

namespace {

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Cells of these two fields accept a formula, so their editor follows other key rules in
// TxtEdit2_KeyDown and TxtEdit2_KeyPress.
bool esCeldaCalculada(const QString& campo) {
  return igual(campo, QStringLiteral("Cantidad")) || igual(campo, QStringLiteral("Artimporte"));
}

// Arithmetic typed into a quantity or a price ("3*12") becomes its value, with the configured
// decimals.
QString evalua(const QString& texto) {
  // One evaluator is built on first use and shared by later calls.
  static common::cFormulas formulas;
  return common::FmtMoneda(formulas.Calcular(texto), -1, false, 0);
}

// Undoes the focus colours when an editor loses focus. The palette is copied and put back so that
// only these two colours change.
void pintaNormal(QLineEdit& Caja) {
  QPalette p = Caja.palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  Caja.setPalette(p);
}

// Looked for as part of the voucher combo's text, so changing the wording of that entry would
// switch off the rules tied to it in MsflexKey.
const QString kCuentaYOrden = QStringLiteral("Factura por Cuenta y Orden");

// Events may come while the form is still being built.
bool marcado(const QCheckBox* caja) { return caja && caja->checkState() != Qt::Unchecked; }

}  // namespace

// ---- Grid keys ----

void FrmMvVentas::MsflexKey(ui::FlexGridView& Grilla, int& KeyCode) {
  // Common key handling for the three grids: the grid's name tells which one it is, because some
  // rules below apply only to articles or to other concepts.
  const voucher::Grilla cual = GrillaDeNombre(Grilla.Name());
  ui::FlexGrid& g = Grilla.grid();
  const int key = KeyCode;
  const QString rutina = QStringLiteral("MsflexKey");
  // Each step runs under this runner, which hands its errors to TratamientoErrores together with
  // the routine's name.
  rt::StepRunner paso(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  // A grid always keeps one line: the last one is emptied instead of removed.
  auto quita = [&] {
    // Row 0 is the heading, so two rows mean a single line. With Rows() at 3 a Delete leaves 2; at
    // 2 the line is only blanked.
    if (g.Rows() > 2) {
      g.RemoveItem(g.Row());
    } else {
      common::LimpiaFilaGrilla(g, g.Row(), 0);
    }
  };
  // The new empty line goes directly below the cursor, not at the end of the grid.
  auto agrega = [&] { g.AddItem(QString(), g.Row() + 1); };
  paso.ejecuta([&] {
    if (!estado.ModificaArtLuegoDeCargado) return;
    bool cuentaYOrden = false;
    paso([&] { cuentaYOrden = CmbTC->currentText().contains(kCuentaYOrden, Qt::CaseInsensitive); });
    // In this voucher type the other concepts cannot be changed by these keys, neither deleting
    // nor inserting.
    if (cuentaYOrden && cual == voucher::Grilla::OtrosConceptos) return;
    // A locked detail still lets Delete through during distribution, except for a
    // DevolucionComodato. It has to stand before the general return for locked details.
    if (estado.EnReparto && estado.DetalleBloqueado && key == ui::vbKeyDelete && !estado.DevolucionComodato) paso(quita);
    if (estado.DetalleBloqueado) return;
    switch (key) {
      case ui::vbKeyDelete:
        if (estado.DevolucionComodato) break;
        // Article lines of an invoice prepared from an order are kept; the other two grids still
        // allow Delete.
        if (estado.FacturaNPPreparada && cual == voucher::Grilla::Articulos) return;
        paso(quita);
        break;
      case ui::vbKeyEnd:
        paso([&] { focusNextChild(); });  // as a Tab
        break;
      case ui::vbKeyInsert: {
        if (estado.DevolucionComodato) break;
        // This voucher type adds lines without consulting the line limit.
        if (cuentaYOrden) {
          paso(agrega);
          break;
        }
        // Starts as false, so a line is added only once the check has run and accepted one more.
        bool cabe = false;
        int CantLineas = 0, CantLineasUsadas = 0;
        paso([&] {
          const QLineEdit* letra = CampoCabecera(QStringLiteral("LETRA"));
          // The limit is looked up by voucher type and letter. CantLineas comes back with the
          // authorised number, which the message below quotes.
          cabe = ValidaCantidadLineasCpte(FNTC(), letra ? letra->text().trimmed() : QString(), CantLineas,
                                          CantLineasUsadas, 1, 0);
        });
        if (cabe) {
          paso(agrega);
          break;
        }
        paso([&] {
          ui::MsgBox(QStringLiteral("No se pueden agregar lineas porque superarían a las autorizadas en Confuiguración de "
                                    "Comprobantes ") +
                         QString::number(CantLineas),
                     ui::vbQuestion | ui::vbOKOnly, QStringLiteral("Aviso al Operador!!!"));
        });
        // Nothing was added, so the counters in the status bar need no refresh.
        return;
      }
      default:
        break;
    }
    paso([&] {
      int32_t tareas = 0, articulos = 0, otros = 0;
      // CuentaItems also updates TotUnidades, so it must run before that value is shown in panel
      // 3.
      const int32_t n = mCmnCptes.CuentaItems(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, tareas, articulos, otros,
                                              estado.TotUnidades);
      mCmnCptes.MuestraDetalle(QStringLiteral("Items: ") + QString::number(n), StatB, 2);
      mCmnCptes.MuestraDetalle(QStringLiteral("Uds: ") + rt::CStr(rt::Value(estado.TotUnidades)), StatB, 3);
    });
    // Inserting adds an empty line, so only Delete calls for a new total.
    if (key == ui::vbKeyDelete) paso([&] { retotaliza(); });
  });
}

// Recomputes the whole amount from the three grids instead of subtracting the removed line,
// because the tax condition, letter, withholdings and exemptions all take part. A missing header
// box counts as empty text and a missing check box as unticked.
void FrmMvVentas::retotaliza() {
  auto texto = [this](const char* campo) {
    const QLineEdit* caja = CampoCabecera(QLatin1String(campo));
    return caja ? caja->text() : QString();
  };
  const rt::Money total = Totales().ObtieneImporte(
      &MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, texto("CONDICIONIVA"), texto("LETRA"), texto("RETIBR_IDRetencion"),
      texto("RETIVA_IDRetencion"), marcado(ChkServiciosExentos),
      marcado(ChkInsumosExentos), marcado(ChkOtrosExentos));
  MuestraImporte(rt::CStr(rt::Value(total)), QString());
}

// ---- Steps the handlers share ----

void FrmMvVentas::prepara(ui::FlexGridView& Grilla) {
  // Makes the grid's floating editor the active field and sets it up for the current column. It
  // must be repeated whenever the cursor changes column, or the editor would keep the previous
  // column's properties.
  ui::FlexGridEditor* editor = EditorDe(Grilla);
  if (!editor) return;
  estado.mCampoActivo = editor;
  TextPropiedades(*editor, Grilla.grid().Col());
}

void FrmMvVentas::panelesLaterales() {
  // The code comes from the cursor's row, whichever column is current. A blank code does not load
  // the article, but it is still passed to the brand panel.
  const QString codigo = MSFlexGrid2.TextMatrix(MSFlexGrid2.Row(), common::ColArticulo::IdArticulo);
  if (!codigo.trimmed().isEmpty() && marcado(chkDatosImg))
    cargarArticulo(codigo, estado.mRevalidando);
  if (marcado(ChkMarca)) MostrarMarcaCodArtProv(codigo);
}

int32_t FrmMvVentas::muestraItems(const QString& texto, bool unidades) {
  int32_t tareas = 0, articulos = 0, otros = 0;
  double otrasUnidades = 0;
  // The flag picks where the unit count lands: in TotUnidades, or in a local that is thrown away.
  // Callers passing false refresh the item panel without touching the stored units.
  const int32_t n = mCmnCptes.CuentaItems(&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, tareas, articulos, otros,
                                          unidades ? estado.TotUnidades : otrasUnidades);
  mCmnCptes.MuestraDetalle(texto + QString::number(n), StatB, 2);
  return n;
}

// ---- Tasks ----

void FrmMvVentas::MSFlexGrid1_Click() { prepara(*VistaMSFlexGrid1); }

void FrmMvVentas::MSFlexGrid1_EnterCell() {
  // The editor follows the cursor even during revalidation; only the status bar work is skipped
  // then.
  prepara(*VistaMSFlexGrid1);
  if (estado.mRevalidando) return;
  mCmnCptes.MuestraDetalleTareas(&MSFlexGrid1, StatB);
  muestraItems(QStringLiteral("Items:  "), false);
}

void FrmMvVentas::MSFlexGrid1_LeaveCell() {
  if (!estado.mRevalidando) {
    mCmnCptes.MuestraDetalleTareas(&MSFlexGrid1, StatB);
    muestraItems(QStringLiteral("Items:  "), false);
  }
  // Stands outside the test above, so the editor is put back during revalidation too.
  DevuelveEditor(*VistaMSFlexGrid1);
}

void FrmMvVentas::MSFlexGrid1_GotFocus() {
  prepara(*VistaMSFlexGrid1);
  DevuelveEditor(*VistaMSFlexGrid1);
}

void FrmMvVentas::MSFlexGrid1_KeyDown(int& KeyCode, int) {
  // Runs first so that the editor already matches the current column when the key is handled.
  prepara(*VistaMSFlexGrid1);
  MsflexKey(*VistaMSFlexGrid1, KeyCode);
}

void FrmMvVentas::MSFlexGrid1_KeyPress(int& KeyAscii) {
  // MsflexGridEdt works on a 16-bit key by reference, so the value is copied in and then back,
  // which passes any change it makes on to the caller.
  int16_t k = static_cast<int16_t>(KeyAscii);
  MsflexGridEdt(*VistaMSFlexGrid1, *TxtEdit, k);
  KeyAscii = k;
}

void FrmMvVentas::MSFlexGrid1_DblClick() {
  // 32 is the space character: a double click opens the editor as if a space had been typed.
  int16_t k = 32;
  MsflexGridEdt(*VistaMSFlexGrid1, *TxtEdit, k);
}

// ---- Articles ----

void FrmMvVentas::MSFlexGrid2_Click() {
  prepara(*VistaMSFlexGrid2);
  panelesLaterales();
  // Clicking a quantity cell also calls PideBLKG, as entering the cell does.
  if (MSFlexGrid2.Col() == common::ColArticulo::Cant) PideBLKG();
}

void FrmMvVentas::MSFlexGrid2_EnterCell() {
  // Text left from an earlier cell is dropped while the editor is hidden. A visible editor is in
  // use and keeps its contents.
  if (!txtEdit2->isVisible()) txtEdit2->clear();
  prepara(*VistaMSFlexGrid2);
  if (!estado.mRevalidando && !estado.AgregandoLinea) {
    mCmnCptes.MuestraDetalleArticulos(&MSFlexGrid2, StatB, 4);
    // Passing true updates TotUnidades, which the next line shows; swapping the two would display
    // the previous figure.
    muestraItems(QStringLiteral("Items: "), true);
    mCmnCptes.MuestraDetalle(QStringLiteral("Cant: ") + rt::CStr(rt::Value(estado.TotUnidades)), StatB, 3);
    MuestraMarca();
    // While code runs through the article lines, the status bar still follows but the image and
    // brand panels are not reloaded for each row.
    if (!estado.RecorriendoArticulos) panelesLaterales();
  }
  if (MSFlexGrid2.Col() == common::ColArticulo::Cant) PideBLKG();
}

void FrmMvVentas::MSFlexGrid2_LeaveCell() {
  // Unlike entering a cell, leaving one does nothing at all while the lines are being run through.
  if (estado.RecorriendoArticulos) return;
  if (!estado.mRevalidando && !estado.AgregandoLinea) {
    mCmnCptes.MuestraDetalleArticulos(&MSFlexGrid2, StatB, 4);
    muestraItems(QStringLiteral("Items:  "), false);
    MuestraMarca();
    if (marcado(ChkUltimosDiez)) UltimosDiezPrecios();
  }
  // With the editor hidden there is nothing to put back, and the quantity step below is skipped as
  // well.
  if (!txtEdit2->isVisible()) return;
  DevuelveEditor(*VistaMSFlexGrid2);
  if (MSFlexGrid2.Col() == common::ColArticulo::Cant) PideBLKG();
}

void FrmMvVentas::MSFlexGrid2_GotFocus() {
  estado.mCampoActivo = txtEdit2;
  // Tested because the grid may receive focus before the toolkit control exists.
  if (UtilKit1) UtilKit1->setPermiteConsulta(true);
  TextPropiedades(*txtEdit2, MSFlexGrid2.Col());
  // With the bar code box ticked and loaded articles not open to change, focus goes on to TxtAux1,
  // ready for the next input.
  if (marcado(ChkCodigoBarra) && !estado.ModificaArtLuegoDeCargado)
    TxtAux1->setFocus(Qt::OtherFocusReason);
  DevuelveEditor(*VistaMSFlexGrid2);
}

void FrmMvVentas::MSFlexGrid2_KeyDown(int& KeyCode, int) {
  prepara(*VistaMSFlexGrid2);
  MsflexKey(*VistaMSFlexGrid2, KeyCode);
}

void FrmMvVentas::MSFlexGrid2_KeyPress(int& KeyAscii) {
  int16_t k = static_cast<int16_t>(KeyAscii);
  MsflexGridEdt(*VistaMSFlexGrid2, *txtEdit2, k);
  KeyAscii = k;
}

void FrmMvVentas::MSFlexGrid2_DblClick() {
  int16_t k = 32;
  MsflexGridEdt(*VistaMSFlexGrid2, *txtEdit2, k);
  if (MSFlexGrid2.Col() == common::ColArticulo::Cant) PideBLKG();
}

// ---- Other concepts ----

void FrmMvVentas::MSFlexGrid3_Click() { prepara(*VistaMSFlexGrid3); }

void FrmMvVentas::MSFlexGrid3_EnterCell() {
  prepara(*VistaMSFlexGrid3);
  if (estado.mRevalidando) return;
  mCmnCptes.MuestraDetalleOtrosConceptos(&MSFlexGrid3, StatB);
  // Passing true also refreshes TotUnidades from the three grids.
  muestraItems(QStringLiteral("Items: "), true);
}

void FrmMvVentas::MSFlexGrid3_LeaveCell() {
  mCmnCptes.MuestraDetalleOtrosConceptos(&MSFlexGrid3, StatB);
  muestraItems(QStringLiteral("Items:  "), false);
  DevuelveEditor(*VistaMSFlexGrid3);
}

void FrmMvVentas::MSFlexGrid3_GotFocus() {
  prepara(*VistaMSFlexGrid3);
  DevuelveEditor(*VistaMSFlexGrid3);
}

void FrmMvVentas::MSFlexGrid3_KeyDown(int& KeyCode, int) {
  // Here the key is handled first, so the editor is prepared for the cell where a deletion or
  // insertion leaves the cursor.
  MsflexKey(*VistaMSFlexGrid3, KeyCode);
  prepara(*VistaMSFlexGrid3);
}

void FrmMvVentas::MSFlexGrid3_KeyPress(int& KeyAscii) {
  int16_t k = static_cast<int16_t>(KeyAscii);
  MsflexGridEdt(*VistaMSFlexGrid3, *txtEdit3, k);
  KeyAscii = k;
}

void FrmMvVentas::MSFlexGrid3_DblClick() {
  int16_t k = 32;
  MsflexGridEdt(*VistaMSFlexGrid3, *txtEdit3, k);
}

// ---- The editors ----

void FrmMvVentas::txtEdit_GotFocus() {
  // KeyDown switches this off after validating by itself; gaining focus switches it on again for
  // the next cell.
  TxtEdit->setCausesValidation(true);
  pintaFoco(*TxtEdit);
  estado.mCampoActivo = TxtEdit;
  TextPropiedades(*TxtEdit, MSFlexGrid1.Col());
}

void FrmMvVentas::txtEdit_LostFocus() { pintaNormal(*TxtEdit); }

void FrmMvVentas::TxtEdit2_GotFocus() {
  txtEdit2->setCausesValidation(true);
  pintaFoco(*txtEdit2);
  estado.mCampoActivo = txtEdit2;
  TextPropiedades(*txtEdit2, MSFlexGrid2.Col());
}

// Besides restoring the colours, closes PicCalc and turns validation back on, since KeyDown may
// have left it off.
void FrmMvVentas::TxtEdit2_LostFocus() {
  pintaNormal(*txtEdit2);
  PicCalc->hide();
  txtEdit2->setCausesValidation(true);
}

void FrmMvVentas::txtEdit_KeyDown(int& KeyCode, int) {
  // Keeps the text as it stood before this key took effect. The search object may not exist yet,
  // hence the test.
  if (BusquedaCodigo2) BusquedaCodigo2->TextoKeyDown = TxtEdit->text();
  // A key that ClsValidar does not accept is ordinary typing and leaves the cell open.
  if (!common::gTexto().ClsValidar(KeyCode)) return;
  CampoValida(*TxtEdit);
  TxtEdit->setCausesValidation(false);
  if (estado.mErrorValidacion) return;  // the editor stays open on its cell
  EditKeyCode(*VistaMSFlexGrid1, *TxtEdit, KeyCode, 0);
}

void FrmMvVentas::TxtEdit2_KeyDown(int& KeyCode, int) {
  if (BusquedaCodigo2) BusquedaCodigo2->TextoKeyDown = txtEdit2->text();
  // Ordinary cells follow the same path as the other two editors. Formula cells skip ClsValidar
  // and are handled by the branches below.
  if (!esCeldaCalculada(txtEdit2->DataField())) {
    if (!common::gTexto().ClsValidar(KeyCode)) return;
    CampoValida(*txtEdit2);
    txtEdit2->setCausesValidation(false);
  } else if (KeyCode == ui::vbKeyDown && MSFlexGrid2.Col() == common::ColArticulo::Importe) {
    // Down in the price enters the last prices when they are shown.
    if (List3->isVisible() && List3->count() > 0) {
      List3->setCurrentRow(0);
      List3->setFocus(Qt::OtherFocusReason);
    }
    // Down in the price never moves to the next row, whether or not the list was there to receive
    // focus.
    return;
  } else if (KeyCode == ui::vbKeyReturn || KeyCode == ui::vbKeyUp || KeyCode == ui::vbKeyDown) {
    // The formula must be resolved before validating: "3*12" becomes 36 with the configured
    // decimals, and CampoValida then sees a number.
    txtEdit2->setText(evalua(txtEdit2->text()));
    CampoValida(*txtEdit2);
  } else {
    return;
  }
  // CampoValida reports through this flag, not a return value. On an error the cursor stays where
  // it is so that the cell can be corrected.
  if (estado.mErrorValidacion) return;
  EditKeyCode(*VistaMSFlexGrid2, *txtEdit2, KeyCode, 0);
}

void FrmMvVentas::txtEdit3_KeyDown(int& KeyCode, int) {
  if (!common::gTexto().ClsValidar(KeyCode)) return;
  CampoValida(*txtEdit3);
  txtEdit3->setCausesValidation(false);
  // Moving on depends on the flag CampoValida has just set, so this test has to stay between the
  // two calls.
  if (estado.mErrorValidacion) return;
  EditKeyCode(*VistaMSFlexGrid3, *txtEdit3, KeyCode, 0);
}

void FrmMvVentas::txtEdit_KeyPress(int& KeyAscii) {
  // Estimated hours are typed through an hour mask; the remaining task fields go through the
  // general character filter.
  if (igual(TxtEdit->DataField(), QStringLiteral("HorasEstimadas"))) common::MascaraHora(*TxtEdit, KeyAscii);
  else common::gTexto().ClsDatosOk(*TxtEdit, KeyAscii);
  // KeyDown has already acted on the Enter, so the character is cancelled here and does not act
  // twice.
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
}

void FrmMvVentas::TxtEdit2_KeyPress(int& KeyAscii) {
  // Formula cells bypass ClsDatosOk, which could otherwise reject the characters of an expression.
  if (esCeldaCalculada(txtEdit2->DataField())) {
    // Digits, operators and parentheses all pass. The Enter that KeyDown already took on to
    // the next cell leaves the hidden editor alone.
    if (KeyAscii == ui::vbKeyReturn && txtEdit2->isVisible()) txtEdit2->setText(evalua(txtEdit2->text()));
    return;
  }
  common::gTexto().ClsDatosOk(*txtEdit2, KeyAscii);
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
}

void FrmMvVentas::txtEdit3_KeyPress(int& KeyAscii) {
  // A detail as wide as its column takes no further key (Backspace included).
  if (estado.AcotaLargoOCenFC && MSFlexGrid3.Col() == 0) {
    // Column widths are kept in twips, so the text's pixel width is converted before comparing. At
    // 15 twips per pixel, 200 pixels give 3000, and a column of 3000 is already full.
    const int ancho = rt::pixelsToTwips(QFontMetrics(font()).horizontalAdvance(txtEdit3->text()));
    if (ancho >= MSFlexGrid3.ColWidth(0)) KeyAscii = 0;
  }
  common::gTexto().ClsDatosOk(*txtEdit3, KeyAscii);
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
}

// ---- Code searches ----

void FrmMvVentas::CierraBusquedaCodigo() {
  // Each search has its own try block, so an error while hiding the first does not keep the second
  // on screen. Runtime errors are dropped, as closing is only a convenience; a search never
  // created is skipped.
  try {
    if (BusquedaCodigo1 && BusquedaCodigo1->Visible()) BusquedaCodigo1->setVisible(false);
  } catch (const rt::RuntimeError&) {
  }
  try {
    if (BusquedaCodigo2 && BusquedaCodigo2->Visible()) BusquedaCodigo2->setVisible(false);
  } catch (const rt::RuntimeError&) {
  }
}

// ---- Neighbours' services, least form ----

void FrmMvVentas::cargarArticulo(const QString& IdArticulo, bool lValidacionfinal) {
  // During the final validation, or with a blank code, the article remembered earlier stays in
  // place. panelesLaterales passes mRevalidando as this flag.
  if (lValidacionfinal || IdArticulo.trimmed().isEmpty()) return;
  ArticuloDatosImagen = IdArticulo.trimmed();
}

}  // namespace voucher
