/*
 * Runs the editing of a quantity grid kept in a plain cell store, while the deriving dialog
 * supplies its rules through virtual methods. An edit goes from MsflexGridEdt, which opens the
 * editor, through CampoValida, which judges the text, to EditKeyCode, which moves the current
 * cell. The cells are the only store of the quantities, so sums are read back from their text,
 * leaving out row 0. CantidadPedida gives a reference into the dialog, and VerificaCantidadPedida
 * may overwrite the requested quantity through it.
 */
#include "stock/GrillaLotes.h"

#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Units.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "stock/Protocolo.h"

#include <QFontMetrics>
#include <algorithm>

namespace stock {

namespace {

const QString kAvisoOperador = QStringLiteral("Aviso al Operador");
const QString kAvisoOperadorExcl = QStringLiteral("Aviso al Operador!!!");

// Compares as Money, so that the binary residue of a sum, such as 0.1 + 0.2 against 0.3, does not
// count as a difference.
bool iguales(double a, double b) { return rt::Money::fromDouble(a) == rt::Money::fromDouble(b); }

}  // namespace

QString NumeroParaLista(double Valor) {
  // Four decimals, then the zeros go: 2.5 gives "2.5000" and "2.5". For 10 the point stops the
  // loop at "10.", so the zero of the ten survives. A tiny negative value would end as "-0", hence
  // the last line.
  QString t = QString::number(Valor, 'f', 4);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

GrillaLotes::GrillaLotes(int ColCantidad, int ColDisponible, int ColCopia)
    : MSFlexGrid1(2, 2), ColCantidad(ColCantidad), ColDisponible(ColDisponible), ColCopia(ColCopia) {}

double GrillaLotes::Numero(int Fila, int Columna) const {
  return helper::utiles().TextoADouble(MSFlexGrid1.TextMatrix(Fila, Columna));
}

void GrillaLotes::PonNumero(int Fila, int Columna, double Valor) {
  MSFlexGrid1.setTextMatrix(Fila, Columna, rt::CStr(rt::Value(Valor)));
}

GrillaLotes::Propiedades GrillaLotes::Text_Propiedades(int Columna) const {
  Propiedades p;
  if (ColumnaCantidad(Columna)) {
    p.DataField = QStringLiteral("Cantidad");
    p.MaxLength = 0;
  }
  return p;
}

bool GrillaLotes::MsflexGridEdt(int KeyAscii, QString& Texto, int& SelStart) const {
  if (!ColumnaEditable(MSFlexGrid1.Col())) return false;
  if (KeyAscii >= 0 && KeyAscii <= 32) {
    Texto = MSFlexGrid1.TextMatrix(MSFlexGrid1.Row(), MSFlexGrid1.Col());
    SelStart = 1000;
  } else {
    Texto = QString(QChar(KeyAscii));
    SelStart = 1;
  }
  return true;
}

// An accepted quantity is not written into the cell here; the caller does that. Other fields are
// accepted without a rule.
bool GrillaLotes::CampoValida(const QString& Texto, const QString& DataField) {
  error_ = false;
  const QString texto = Texto.trimmed();
  if (DataField.trimmed().compare(QLatin1String("Cantidad"), Qt::CaseInsensitive) != 0) {
    if (MSFlexGrid1.Row() == 1) {
      MSFlexGrid1.setTextMatrix(1, MSFlexGrid1.Col(), texto);
      CompletaTodoIgual();
    }
    return true;
  }
  QString mensaje;
  rt::StepRunner paso = pasos(QStringLiteral("CampoValida"));
  // A rule that fails with an error refuses the text, as a refused value does.
  if (!paso.ejecuta([&] { paso([&] { mensaje = ReglaCantidad(texto); }); })) {
    error_ = true;
    return false;
  }
  if (mensaje.isEmpty()) return true;
  ui::MsgBox(mensaje, ui::vbCritical, kAvisoOperador);
  error_ = true;
  return false;
}

void GrillaLotes::EditKeyCode(int KeyCode) {
  ui::FlexGrid& g = MSFlexGrid1;
  switch (KeyCode) {
    case ui::vbKeyReturn:
      MueveEnter();
      break;
    case ui::vbKeyUp:
      if (g.Row() > g.FixedRows()) g.setRow(g.Row() - 1);
      break;
    case ui::vbKeyDown:
      if (g.Row() < UltimaFila()) {
        g.setRow(g.Row() + 1);
        g.setCol(0);
      }
      break;
    default:
      break;
  }
}

void GrillaLotes::CompletaTodoIgual() {
  ui::FlexGrid& g = MSFlexGrid1;
  if (g.Rows() < 2 || ColCopia >= g.Cols()) return;
  // Only empty cells are filled, so a code already typed on another row is kept.
  const QString valor = g.TextMatrix(1, ColCopia).trimmed();
  for (int r = 1; r < g.Rows(); ++r)
    if (g.TextMatrix(r, ColCopia).trimmed().isEmpty()) g.setTextMatrix(r, ColCopia, valor);
}

void GrillaLotes::Toolbar1_ButtonClick(int Boton) {
  ui::FlexGrid& g = MSFlexGrid1;
  const int c = g.Col();
  if (Boton == 3) {
    if (!TieneProponer()) return;
    g.setRow(0);
    // The proposal adds to what the cells hold, so they must be zeroed first.
    for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, ColCantidad, QStringLiteral("0"));
    ProponeCantidades();
    g.setRow(UltimaFila());
    g.setCol(ColCantidad);
    return;
  }
  if ((Boton != 1 && Boton != 2) || !BotonesEnColumna(c)) return;
  const QString valor = Boton == 1 ? g.TextMatrix(g.Row(), c).trimmed() : ValorBlanco();
  // Starts below the current row: its own cell keeps its text, also when blanking.
  for (int r = g.Row() + 1; r < g.Rows(); ++r) g.setTextMatrix(r, c, valor);
}

double GrillaLotes::SumaFilas(int MenosCual) const {
  double total = 0;
  for (int r = 1; r < MSFlexGrid1.Rows(); ++r)
    if (r != MenosCual) total += Numero(r, ColCantidad);
  return total;
}

bool GrillaLotes::ValidaCantidadCantidadPedida() const {
  return iguales(SumaFilas(-1), const_cast<GrillaLotes*>(this)->CantidadPedida());
}

// Expects a zeroed column, since the remainder starts as the full request. With 10 requested and
// availabilities 4, 3 and 8, the rows get 4, 3 and 3. If the rows cannot cover the request, the
// shortage simply remains.
void GrillaLotes::ProponeCantidades() {
  const double pedida = CantidadPedida();
  double resto = pedida;
  if (MSFlexGrid1.Rows() == 2) {
    PonNumero(1, ColCantidad, resto);
    return;
  }
  for (int r = 1; r < MSFlexGrid1.Rows(); ++r) {
    const double q = Numero(r, ColCantidad);
    const double a = Numero(r, ColDisponible);
    if (q + resto <= a) {
      PonNumero(r, ColCantidad, q + resto);
      resto = 0;
    } else {
      PonNumero(r, ColCantidad, a);
      // Recomputed from the whole column, because the row may have held a quantity before.
      resto = pedida - SumaFilas(-1);
    }
    if (iguales(resto, 0)) return;
  }
}

void GrillaLotes::AjustaAnchoColumnas(const QFontMetrics& Fuente) {
  ui::FlexGrid& g = MSFlexGrid1;
  for (int c = 0; c < g.Cols(); ++c) {
    qsizetype largo = 0;
    for (int r = 0; r < g.Rows(); ++r) largo = std::max(largo, g.TextMatrix(r, c).size());
    if (largo == 0) continue;
    g.setColWidth(c, rt::pixelsToTwips(Fuente.horizontalAdvance(QString(largo, QLatin1Char('X')))));
  }
}

bool GrillaLotes::VerificaCantidadPedida() {
  if (ValidaCantidadCantidadPedida()) return true;
  // A reference: assigning the sum below changes the dialog's own value. With 10 requested and 8
  // entered, Yes leaves 8 as the request, while No keeps 10 and refuses.
  double& pedida = CantidadPedida();
  const double suma = SumaFilas(-1);
  const QString ajustar = QStringLiteral("\r\n") + QString::fromUtf8("¿Desea Ajustar la Cantidad Solicitada en el Formulario?");
  QString pregunta;
  // An excess is asked about even when the dialog is not shown; a shortage in that case is only
  // reported and refused.
  if (suma > pedida) {
    pregunta = QStringLiteral("La suma de las cantidades Informadas, supera a la solicitada en el Formulario de Carga de Datos");
  } else if (!MostrarDialogo()) {
    ui::MsgBox(MensajeFaltante(), ui::vbInformation, kAvisoOperadorExcl);
    return false;
  } else {
    pregunta = QStringLiteral("La suma de las cantidades Informadas, Es Menor a la solicitada en el Formulario de Carga de Datos");
  }
  if (ui::MsgBox(pregunta + ajustar, ui::vbYesNo + ui::vbQuestion, kAvisoOperadorExcl) == ui::vbYes) {
    pedida = suma;
    return true;
  }
  ui::MsgBox(QStringLiteral("Debe Ajustar la suma de las cantidades a :") + rt::CStr(rt::Value(pedida)), ui::vbCritical,
             kAvisoOperador);
  return false;
}

}  // namespace stock
