// The detail grids' keys and events, and their cell editors' events. The grids are never edited
// in place: a typed key or a double click opens the grid's floating editor (MsflexGridEdt); the
// editor's Enter, Up and Down validate the cell (CampoValida) and move on (EditKeyCode). While
// the form's own code moves a cursor (ValidacionFinal, AgregandoLinea, RecorriendoArticulos)
// the events skip their panel work.
#include "voucher/grids/Grillas.h"

#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/Grillas.h"
#include "common/LineRecord.h"
#include "common/cFormulas.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/ReglasEdicion.h"
#include "voucher/side/Laterales.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <utility>

namespace voucher {

namespace {

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool esCeldaCalculada(const QString& campo) {
  return igual(campo, QStringLiteral("Cantidad")) || igual(campo, QStringLiteral("Artimporte"));
}

// Arithmetic typed into a quantity or a price ("3*12") becomes its value, with the configured
// decimals.
QString evalua(const QString& texto) {
  static common::cFormulas formulas;
  const QString valor = formulas.Calcular(texto);
  // What works out to no number ("abc") stays as typed, for the cell's check to refuse.
  if (!texto.trimmed().isEmpty() && !helper::utiles().EsNumerico(rt::Value(valor))) return texto;
  return common::FmtMoneda(valor, -1, false, 0);
}

void pintaNormal(QLineEdit& Caja) {
  QPalette p = Caja.palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  Caja.setPalette(p);
}

const QString kCuentaYOrden = QStringLiteral("Factura por Cuenta y Orden");

// Events may come while the form is still being built.
bool marcado(const QCheckBox* caja) { return caja && caja->checkState() != Qt::Unchecked; }

}  // namespace

// ---- Grid keys ----

void Grillas::MsflexKey(ui::FlexGridView& Grilla, int& KeyCode) {
  const voucher::Grilla cual = GrillaDeNombre(Grilla.Name());
  ui::FlexGrid& g = Grilla.grid();
  const int key = KeyCode;
  const QString rutina = QStringLiteral("MsflexKey");
  rt::StepRunner paso(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  // A grid always keeps one line: the last one is emptied instead of removed.
  auto quita = [&] {
    if (g.Rows() > 2) {
      g.RemoveItem(g.Row());
    } else {
      common::LimpiaFilaGrilla(g, g.Row(), 0);
    }
  };
  auto agrega = [&] { g.AddItem(QString(), g.Row() + 1); };
  paso.ejecuta([&] {
    if (!estado.ModificaArtLuegoDeCargado) return;
    bool cuentaYOrden = false;
    paso([&] { cuentaYOrden = form.CmbTC->currentText().contains(kCuentaYOrden, Qt::CaseInsensitive); });
    if (cuentaYOrden && cual == voucher::Grilla::OtrosConceptos) return;
    if (estado.EnReparto && estado.DetalleBloqueado && key == ui::vbKeyDelete && !estado.DevolucionComodato) paso(quita);
    if (estado.DetalleBloqueado) return;
    switch (key) {
      case ui::vbKeyDelete:
        if (estado.DevolucionComodato) break;
        if (estado.FacturaNPPreparada && cual == voucher::Grilla::Articulos) return;
        paso(quita);
        break;
      case ui::vbKeyEnd:
        paso([&] { form.focusNextPrevChild(true); });  // as a Tab
        break;
      case ui::vbKeyInsert: {
        if (estado.DevolucionComodato) break;
        if (cuentaYOrden) {
          paso(agrega);
          break;
        }
        bool cabe = false;
        int CantLineas = 0, CantLineasUsadas = 0;
        paso([&] {
          const QLineEdit* letra = form.CampoCabecera(QStringLiteral("LETRA"));
          cabe = ValidaCantidadLineasCpte(form.tipos().FNTC(), letra ? letra->text().trimmed() : QString(), CantLineas,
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
        return;
      }
      default:
        break;
    }
    paso([&] {
      int32_t tareas = 0, articulos = 0, otros = 0;
      const int32_t n = form.mCmnCptes.CuentaItems(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, tareas, articulos, otros,
                                                   estado.TotUnidades);
      form.mCmnCptes.MuestraDetalle(QStringLiteral("Items: ") + QString::number(n), form.StatB, 2);
      form.mCmnCptes.MuestraDetalle(QStringLiteral("Uds: ") + rt::CStr(rt::Value(estado.TotUnidades)), form.StatB, 3);
    });
    if (key == ui::vbKeyDelete) paso([&] { retotaliza(); });
  });
}

void Grillas::retotaliza() {
  auto texto = [this](const char* campo) {
    const QLineEdit* caja = form.CampoCabecera(QLatin1String(campo));
    return caja ? caja->text() : QString();
  };
  const rt::Money total = form.Totales().ObtieneImporte(
      &form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, texto("CONDICIONIVA"), texto("LETRA"), texto("RETIBR_IDRetencion"),
      texto("RETIVA_IDRetencion"), marcado(form.ChkServiciosExentos),
      marcado(form.ChkInsumosExentos), marcado(form.ChkOtrosExentos));
  MuestraImporte(rt::CStr(rt::Value(total)), QString());
}

// ---- Steps the handlers share ----

void Grillas::prepara(ui::FlexGridView& Grilla) {
  // Every cell entered passes here with one of three grids: the last one's editor is known by
  // its name without comparing it with the grids' names again.
  const QString nombre = Grilla.Name();
  if (editorPreparado_.vista != &Grilla || editorPreparado_.nombre != nombre)
    editorPreparado_ = {&Grilla, nombre, GrillaDeNombre(nombre)};
  ui::FlexGridEditor* editor = form.EditorDe(editorPreparado_.grilla);
  if (!editor) return;
  estado.mCampoActivo = editor;
  TextPropiedades(*editor, Grilla.grid().Col());
}

void Grillas::panelesLaterales() {
  const QString codigo = form.MSFlexGrid2.TextMatrix(form.MSFlexGrid2.Row(), common::ColArticulo::IdArticulo);
  if (!codigo.trimmed().isEmpty() && marcado(form.chkDatosImg))
    form.laterales().cargarArticulo(codigo, estado.mRevalidando);
  if (marcado(form.ChkMarca)) MostrarMarcaCodArtProv(codigo);
}

int32_t Grillas::muestraItems(const QString& texto, bool unidades) {
  int32_t tareas = 0, articulos = 0, otros = 0;
  double otrasUnidades = 0;
  const int32_t n = form.mCmnCptes.CuentaItems(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, tareas, articulos, otros,
                                               unidades ? estado.TotUnidades : otrasUnidades);
  form.mCmnCptes.MuestraDetalle(texto + QString::number(n), form.StatB, 2);
  return n;
}

QString Grillas::textoCantidad(double unidades) {
  // The same count as at the last cell shows the same text (every cell entered writes it).
  const QChar decimal = rt::regional().decimalSeparator;
  if (!cantidadMostrada_.vale || cantidadMostrada_.unidades != unidades || cantidadMostrada_.decimal != decimal) {
    cantidadMostrada_ = {true, unidades, decimal, QStringLiteral("Cant: ") + rt::CStr(rt::Value(unidades))};
  }
  return cantidadMostrada_.texto;
}

// ---- Tasks ----

void Grillas::MSFlexGrid1_Click() { prepara(*form.VistaMSFlexGrid1); }

void Grillas::MSFlexGrid1_EnterCell() {
  prepara(*form.VistaMSFlexGrid1);
  if (estado.mRevalidando) return;
  form.mCmnCptes.MuestraDetalleTareas(&form.MSFlexGrid1, form.StatB);
  muestraItems(QStringLiteral("Items:  "), false);
}

void Grillas::MSFlexGrid1_LeaveCell() {
  if (!estado.mRevalidando) {
    form.mCmnCptes.MuestraDetalleTareas(&form.MSFlexGrid1, form.StatB);
    muestraItems(QStringLiteral("Items:  "), false);
  }
  DevuelveEditor(*form.VistaMSFlexGrid1);
}

void Grillas::MSFlexGrid1_GotFocus() {
  prepara(*form.VistaMSFlexGrid1);
  DevuelveEditor(*form.VistaMSFlexGrid1);
}

void Grillas::MSFlexGrid1_KeyDown(int& KeyCode, int) {
  prepara(*form.VistaMSFlexGrid1);
  MsflexKey(*form.VistaMSFlexGrid1, KeyCode);
}

void Grillas::MSFlexGrid1_KeyPress(int& KeyAscii) {
  int16_t k = static_cast<int16_t>(KeyAscii);
  MsflexGridEdt(*form.VistaMSFlexGrid1, *form.TxtEdit, k);
  KeyAscii = k;
}

void Grillas::MSFlexGrid1_DblClick() {
  int16_t k = 32;
  MsflexGridEdt(*form.VistaMSFlexGrid1, *form.TxtEdit, k);
}

// ---- Articles ----

void Grillas::MSFlexGrid2_Click() {
  prepara(*form.VistaMSFlexGrid2);
  panelesLaterales();
  if (form.MSFlexGrid2.Col() == common::ColArticulo::Cant) PideBLKG();
}

void Grillas::MSFlexGrid2_EnterCell() {
  // An empty box cleared again would lay out its empty text anew. The hidden editor is emptied
  // without clear()'s select-all and undo step: it only opens through setText, which forgets
  // both, and the text change and its Change event are the same. A file's line gives it the
  // next cell's text before anything reads it: emptied then for nobody, it is emptied later
  // unless a new text comes first (VaciaEditorArticulo).
  if (!form.txtEdit2->isVisible() && !form.txtEdit2->text().isEmpty()) {
    if (estado.mTotalAlFinal) estado.EditorPorVaciar = true;
    else form.txtEdit2->setText(QString());
  }
  prepara(*form.VistaMSFlexGrid2);
  if (!estado.mRevalidando && !estado.AgregandoLinea) panelesCeldaArticulo();
  terceraAlSalir_.reset();  // for this cell's mark only
  if (form.MSFlexGrid2.Col() == common::ColArticulo::Cant) PideBLKG();
}

void Grillas::panelesCeldaArticulo() {
  form.mCmnCptes.MuestraDetalleArticulos(&form.MSFlexGrid2, form.StatB, 4);
  muestraItems(QStringLiteral("Items: "), true);
  form.mCmnCptes.MuestraDetalle(textoCantidad(estado.TotUnidades), form.StatB, 3);
  MuestraMarca();
  if (!estado.RecorriendoArticulos) panelesLaterales();
}

void Grillas::MSFlexGrid2_LeaveCell() {
  if (estado.RecorriendoArticulos) return;
  if (!estado.mRevalidando && !estado.AgregandoLinea) {
    if (form.MSFlexGrid2.SaleHaciaOtraCelda()) {
      // The cell entered next shows its own panels and mark over these, under the same flags:
      // of this cell's only what the mark writes into the line is kept.
      marcaAlSalir();
    } else {
      form.mCmnCptes.MuestraDetalleArticulos(&form.MSFlexGrid2, form.StatB, 4);
      muestraItems(QStringLiteral("Items:  "), false);
      MuestraMarca();
    }
    if (marcado(form.ChkUltimosDiez)) UltimosDiezPrecios();
  }
  if (!form.txtEdit2->isVisible()) return;
  DevuelveEditor(*form.VistaMSFlexGrid2);
  if (form.MSFlexGrid2.Col() == common::ColArticulo::Cant) PideBLKG();
}

void Grillas::MSFlexGrid2_GotFocus() {
  estado.mCampoActivo = form.txtEdit2;
  if (form.UtilKit1) form.UtilKit1->setPermiteConsulta(true);
  TextPropiedades(*form.txtEdit2, form.MSFlexGrid2.Col());
  if (marcado(form.ChkCodigoBarra) && !estado.ModificaArtLuegoDeCargado)
    form.TxtAux1->setFocus(Qt::OtherFocusReason);
  DevuelveEditor(*form.VistaMSFlexGrid2);
}

void Grillas::MSFlexGrid2_KeyDown(int& KeyCode, int) {
  prepara(*form.VistaMSFlexGrid2);
  MsflexKey(*form.VistaMSFlexGrid2, KeyCode);
}

void Grillas::MSFlexGrid2_KeyPress(int& KeyAscii) {
  const bool enter = KeyAscii == ui::vbKeyReturn;
  const bool conTexto = !form.MSFlexGrid2.Text().trimmed().isEmpty();
  int16_t k = static_cast<int16_t>(KeyAscii);
  MsflexGridEdt(*form.VistaMSFlexGrid2, *form.txtEdit2, k);
  KeyAscii = k;
  // Enter on a cell that holds a value (the quantity proposed after a barcode) confirms it as
  // the editor's Enter does: it is not spent opening the editor, so the next code the operator
  // types starts the next line.
  if (enter && conTexto && form.txtEdit2->isVisible()) {
    int codigo = ui::vbKeyReturn;
    TxtEdit2_KeyDown(codigo, 0);
  }
}

void Grillas::MSFlexGrid2_DblClick() {
  int16_t k = 32;
  MsflexGridEdt(*form.VistaMSFlexGrid2, *form.txtEdit2, k);
  if (form.MSFlexGrid2.Col() == common::ColArticulo::Cant) PideBLKG();
}

// ---- Other concepts ----

void Grillas::MSFlexGrid3_Click() { prepara(*form.VistaMSFlexGrid3); }

void Grillas::MSFlexGrid3_EnterCell() {
  prepara(*form.VistaMSFlexGrid3);
  if (estado.mRevalidando) return;
  form.mCmnCptes.MuestraDetalleOtrosConceptos(&form.MSFlexGrid3, form.StatB);
  muestraItems(QStringLiteral("Items: "), true);
}

void Grillas::MSFlexGrid3_LeaveCell() {
  form.mCmnCptes.MuestraDetalleOtrosConceptos(&form.MSFlexGrid3, form.StatB);
  muestraItems(QStringLiteral("Items:  "), false);
  DevuelveEditor(*form.VistaMSFlexGrid3);
}

void Grillas::MSFlexGrid3_GotFocus() {
  prepara(*form.VistaMSFlexGrid3);
  DevuelveEditor(*form.VistaMSFlexGrid3);
}

void Grillas::MSFlexGrid3_KeyDown(int& KeyCode, int) {
  MsflexKey(*form.VistaMSFlexGrid3, KeyCode);
  prepara(*form.VistaMSFlexGrid3);
}

void Grillas::MSFlexGrid3_KeyPress(int& KeyAscii) {
  int16_t k = static_cast<int16_t>(KeyAscii);
  MsflexGridEdt(*form.VistaMSFlexGrid3, *form.txtEdit3, k);
  KeyAscii = k;
}

void Grillas::MSFlexGrid3_DblClick() {
  int16_t k = 32;
  MsflexGridEdt(*form.VistaMSFlexGrid3, *form.txtEdit3, k);
}

// ---- The editors ----

void Grillas::txtEdit_GotFocus() {
  form.TxtEdit->setCausesValidation(true);
  pintaFoco(*form.TxtEdit);
  estado.mCampoActivo = form.TxtEdit;
  TextPropiedades(*form.TxtEdit, form.MSFlexGrid1.Col());
}

void Grillas::txtEdit_LostFocus() { pintaNormal(*form.TxtEdit); }

void Grillas::TxtEdit2_GotFocus() {
  form.txtEdit2->setCausesValidation(true);
  pintaFoco(*form.txtEdit2);
  estado.mCampoActivo = form.txtEdit2;
  TextPropiedades(*form.txtEdit2, form.MSFlexGrid2.Col());
}

void Grillas::TxtEdit2_LostFocus() {
  pintaNormal(*form.txtEdit2);
  form.PicCalc->hide();
  form.txtEdit2->setCausesValidation(true);
}

void Grillas::txtEdit_KeyDown(int& KeyCode, int) {
  if (form.BusquedaCodigo2) form.BusquedaCodigo2->TextoKeyDown = form.TxtEdit->text();
  if (!common::gTexto().ClsValidar(KeyCode)) return;
  form.validacion().CampoValida(*form.TxtEdit);
  form.TxtEdit->setCausesValidation(false);
  if (estado.mErrorValidacion) return;  // the editor stays open on its cell
  EditKeyCode(*form.VistaMSFlexGrid1, *form.TxtEdit, KeyCode, 0);
}

void Grillas::TxtEdit2_KeyDown(int& KeyCode, int) {
  if (form.BusquedaCodigo2) form.BusquedaCodigo2->TextoKeyDown = form.txtEdit2->text();
  if (!esCeldaCalculada(form.txtEdit2->DataField())) {
    if (!common::gTexto().ClsValidar(KeyCode)) return;
    form.validacion().CampoValida(*form.txtEdit2);
    form.txtEdit2->setCausesValidation(false);
  } else if (KeyCode == ui::vbKeyDown && form.MSFlexGrid2.Col() == common::ColArticulo::Importe) {
    // Down in the price enters the last prices when they are shown.
    if (form.List3->isVisible() && form.List3->count() > 0) {
      form.List3->setCurrentRow(0);
      form.List3->setFocus(Qt::OtherFocusReason);
    }
    return;
  } else if (KeyCode == ui::vbKeyReturn || KeyCode == ui::vbKeyUp || KeyCode == ui::vbKeyDown) {
    // A letter is not written: what was typed around it ("1b5" is 15) is the value. Only letters
    // and nothing else are answered, naming the cell; it keeps its old value for the next keys.
    const QString rechazado = std::exchange(estado.TecleadoRechazado, QString());
    if (!rechazado.isEmpty() && (!std::exchange(estado.TecleadoTomado, false) || form.txtEdit2->text().trimmed().isEmpty())) {
      ui::FlexGrid& g = form.MSFlexGrid2;
      ui::MsgBox(QStringLiteral("Debe ingresar un valor numerico en ") + g.TextMatrix(0, g.Col()).trimmed() +
                     QStringLiteral(" (no toma \"") + rechazado + QStringLiteral("\")"),
                 ui::vbCritical + ui::vbOKOnly, QStringLiteral("Aviso al operador"));
      estado.mErrorValidacion = true;
      form.txtEdit2->setText(g.Text());
      form.txtEdit2->selectAll();
      return;
    }
    estado.TecleadoTomado = false;
    form.txtEdit2->setText(evalua(form.txtEdit2->text()));
    form.validacion().CampoValida(*form.txtEdit2);
    form.txtEdit2->setCausesValidation(false);  // validated: leaving it does not validate again
  } else {
    return;
  }
  if (estado.mErrorValidacion) return;
  EditKeyCode(*form.VistaMSFlexGrid2, *form.txtEdit2, KeyCode, 0);
}

void Grillas::txtEdit3_KeyDown(int& KeyCode, int) {
  if (!common::gTexto().ClsValidar(KeyCode)) return;
  form.validacion().CampoValida(*form.txtEdit3);
  form.txtEdit3->setCausesValidation(false);
  if (estado.mErrorValidacion) return;
  EditKeyCode(*form.VistaMSFlexGrid3, *form.txtEdit3, KeyCode, 0);
}

void Grillas::txtEdit_KeyPress(int& KeyAscii) {
  if (igual(form.TxtEdit->DataField(), QStringLiteral("HorasEstimadas"))) common::MascaraHora(*form.TxtEdit, KeyAscii);
  else common::gTexto().ClsDatosOk(*form.TxtEdit, KeyAscii);
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
}

void Grillas::TxtEdit2_KeyPress(int& KeyAscii) {
  if (esCeldaCalculada(form.txtEdit2->DataField())) {
    // Digits, operators and parentheses pass. The Enter that KeyDown already took on to the
    // next cell leaves the hidden editor alone, and so does the one it refused: the old value
    // stays selected for the operator's next keys to replace.
    if (KeyAscii == ui::vbKeyReturn && form.txtEdit2->isVisible() && estado.TecleadoRechazado.isEmpty() &&
        !estado.mErrorValidacion) {
      form.txtEdit2->setText(evalua(form.txtEdit2->text()));
    } else if (KeyAscii > 32 && !TeclaDeCalculo(KeyAscii)) {
      // A letter is no arithmetic: not taken into the value, kept for the Enter to answer.
      estado.TecleadoRechazado += QChar(static_cast<char16_t>(KeyAscii));
      KeyAscii = 0;
    } else if (KeyAscii > 32 || KeyAscii == 8) {
      estado.TecleadoTomado = true;
    }
    return;
  }
  common::gTexto().ClsDatosOk(*form.txtEdit2, KeyAscii);
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
}

void Grillas::txtEdit3_KeyPress(int& KeyAscii) {
  // A detail as wide as its column takes no further key (Backspace included).
  if (estado.AcotaLargoOCenFC && form.MSFlexGrid3.Col() == 0) {
    const int ancho = rt::pixelsToTwips(QFontMetrics(form.font()).horizontalAdvance(form.txtEdit3->text()));
    if (ancho >= form.MSFlexGrid3.ColWidth(0)) KeyAscii = 0;
  }
  common::gTexto().ClsDatosOk(*form.txtEdit3, KeyAscii);
  if (KeyAscii == ui::vbKeyReturn) KeyAscii = 0;
}

// ---- Code searches ----

void Grillas::CierraBusquedaCodigo() {
  try {
    if (form.BusquedaCodigo1 && form.BusquedaCodigo1->Visible()) form.BusquedaCodigo1->setVisible(false);
  } catch (const rt::RuntimeError&) {
  }
  try {
    if (form.BusquedaCodigo2 && form.BusquedaCodigo2->Visible()) form.BusquedaCodigo2->setVisible(false);
  } catch (const rt::RuntimeError&) {
  }
}

}  // namespace voucher
