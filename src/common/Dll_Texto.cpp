#include "common/Dll_Texto.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "platform/db/Connection.h"
#include "platform/db/Errors.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>

#include <exception>

namespace common {

namespace {

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
using common::es;

// Mid$ assignment of one character at a 1-based position; beyond the text nothing changes.
void poneCaracter(QString& texto, int posicion, QChar c) {
  if (posicion >= 1 && posicion <= texto.size()) texto[posicion - 1] = c;
}

QChar caracter(const QString& texto, int posicion) {
  return posicion >= 1 && posicion <= texto.size() ? texto.at(posicion - 1) : QChar();
}

bool esDigito(int key) { return key >= '0' && key <= '9'; }
bool esDigito(QChar c) { return esDigito(static_cast<int>(c.unicode())); }

// SelStart of the old box: the selection's start, else the caret.
int selStart(const QLineEdit& box) { return box.hasSelectedText() ? box.selectionStart() : box.cursorPosition(); }

// The old box took any caret position up to its text's length.
void poneCaret(QLineEdit& box, int p) { box.setCursorPosition(std::clamp(p, 0, static_cast<int>(box.text().size()))); }

// The date and time masks: digits written over the work text, the separators jumped.
// `ancho` 10 with separators at 3 and 6 ("/"), or 5 with one at 3 (":").
void mascaraFechaHora(QLineEdit& box, int key, bool fecha) {
  const int ancho = fecha ? 10 : 5;
  const QChar sep = fecha ? QLatin1Char('/') : QLatin1Char(':');
  const auto esSeparador = [fecha](int pos) { return pos == 3 || (fecha && pos == 6); };

  int p = selStart(box);
  if (p == 0) p = 1;
  QString w = helper::utiles().RellenaDerecha(box.text(), ancho);
  poneCaracter(w, 3, sep);
  if (fecha) poneCaracter(w, 6, sep);

  if (esDigito(key)) {
    if (esSeparador(p)) ++p;
    poneCaracter(w, p, QChar(key));
    box.setText(w);
    const int limite = ui::MaxLength(box);
    p = p < limite ? p + 1 : 0;  // past the last position the caret goes back to the start
    poneCaret(box, p);
  } else if (key == 8) {
    if (esSeparador(p)) --p;
    poneCaracter(w, p, QLatin1Char(' '));
    box.setText(w);
    p = p < 2 ? 0 : p - 1;
    poneCaret(box, p);
  } else if (key == 13) {
    if (!rt::IsDate(rt::Value(box.text()))) {
      box.setText(QString());
      w.clear();
    }
  }

  for (int i = 1; i <= w.size(); ++i)
    if (!esSeparador(i) && !esDigito(caracter(w, i))) poneCaracter(w, i, QLatin1Char(' '));
  box.setText(w);
  poneCaret(box, p);
}

void mascaraPatente(QLineEdit& box, int key) {
  int p = selStart(box);
  if (p == 0) p = 1;
  p = std::min(p, 7);
  QString w = helper::utiles().RellenaDerecha(box.text(), 7);
  poneCaracter(w, 4, QLatin1Char(' '));

  if (key == 8) {
    if (p == 4) p = 3;
    poneCaracter(w, p, QLatin1Char(' '));
    box.setText(w);
    p = p < 2 ? 0 : p - 1;
    poneCaret(box, p);
  } else if (key != 13) {
    if (p == 4) p = 5;
    poneCaracter(w, p, QChar(key));
    if (p < ui::MaxLength(box)) ++p;
    box.setText(w);
    poneCaret(box, p);
  }

  for (int i = 5; i <= 7; ++i)
    if (!esDigito(caracter(w, i))) poneCaracter(w, i, QLatin1Char(' '));
  for (int i = 1; i <= 3; ++i) {
    const QChar c = caracter(w, i);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) poneCaracter(w, i, c.toUpper());
    else if (!(c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) poneCaracter(w, i, QLatin1Char(' '));
  }
  if (key == 13) {
    const QChar c = caracter(w, 3);
    if (!(c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) w.clear();
  }
  box.setText(w);
  poneCaret(box, p);
}

// QWidget::focusNextPrevChild is protected; a using-declaration makes it nameable here.
struct FocusChain : QWidget {
  using QWidget::focusNextPrevChild;
};

void mueveFoco(bool siguiente) {
  QWidget* w = QApplication::focusWidget();
  if (!w) return;
  (w->*(&FocusChain::focusNextPrevChild))(siguiente);
}

bool esTipoFecha(int tipo) {
  return tipo == db::adDate || tipo == db::adDBDate || tipo == db::adDBTime || tipo == db::adDBTimeStamp;
}

bool esTipoTexto(int tipo) {
  return tipo == db::adChar || tipo == db::adWChar || tipo == db::adVarChar || tipo == db::adLongVarChar ||
         tipo == db::adVarWChar || tipo == db::adLongVarWChar;
}

QString descripcion(const std::exception& e) {
  if (auto* r = dynamic_cast<const rt::RuntimeError*>(&e)) return r->description();
  return QString::fromLocal8Bit(e.what());
}

}  // namespace

Dll_Texto& gTexto() {
  static Dll_Texto instancia;
  return instancia;
}

void Dll_Texto::ClsAsignarDatos(const ui::ControlArray& Texto, db::Recordset& Lrcs) {
  try {
    if (Lrcs.BOF() || Lrcs.EOF()) return;
    for (int i : Texto.indexes()) {
      QWidget* caja = Texto(i);
      const QString campo = rt::Trim(ui::DataField(caja));
      if (campo.isEmpty() || !Lrcs.hasField(campo)) continue;
      const rt::Value valor = helper::utiles().ValorCampo(Lrcs.value(campo));
      QString texto;
      if (es(campo, "PeriodoDesde") || es(campo, "PeriodoHasta")) {
        texto = rt::Trim(rt::Format(valor, QStringLiteral("dd/mm/yyyy")));
      } else if (es(campo, "Importe1") || es(campo, "Importe2") || es(campo, "Importe3")) {
        texto = FmtMoneda(rt::Trim(rt::toText(valor)), 2, true, 0);
      } else {
        texto = rt::Trim(rt::toText(valor));
      }
      ui::setText(caja, texto);
    }
  } catch (const std::exception&) {
    ui::MsgBox(QStringLiteral("Error en AsignarDatos"), ui::vbCritical, QStringLiteral("Aviso al programador"));
  }
}

void Dll_Texto::ClsTabindex(const ui::ControlArray& Texto, std::optional<int> Desde, std::optional<int> Hasta,
                            std::optional<int> PrimerTab) {
  if (Texto.isEmpty()) return;
  const int desde = Desde.value_or(Texto.LBound());
  const int hasta = Hasta.value_or(Texto.UBound());
  int tab = PrimerTab.value_or(0);
  for (int i : Texto.indexes()) {
    if (i < desde || i > hasta) continue;
    QWidget* caja = Texto(i);
    ui::WidgetRegistry* registro = ui::WidgetRegistry::find(caja);
    if (!registro) return;
    registro->setTabIndex(caja, tab++);
  }
}

void Dll_Texto::ClsLimitaTextos(const ui::ControlArray& Texto, const QString& NombreTabla,
                                const QString& gCnnString) {
  try {
    db::Connection catalogo;
    catalogo.Open(gCnnString);
    std::unique_ptr<db::Recordset> columnas = catalogo.OpenSchema(db::adSchemaColumns, NombreTabla);
    for (; !columnas->EOF(); columnas->MoveNext()) {
      const QString nombre = rt::Trim(rt::toText(columnas->value(QStringLiteral("COLUMN_NAME"))));
      const int tipo = rt::toLong(columnas->value(QStringLiteral("DATA_TYPE")));
      const rt::Value tam = columnas->value(QStringLiteral("CHARACTER_MAXIMUM_LENGTH"));
      if (Texto.isEmpty()) continue;
      for (int i = Texto.LBound(); i <= Texto.UBound(); ++i) {
        QWidget* caja = Texto(i);
        if (!caja) {
          ui::MsgBox(QStringLiteral("Error en ClsLimitaTextos, falta un elemento de la matriz de controles"),
                     ui::vbCritical, QStringLiteral("Aviso al operador"));
          return;
        }
        if (!igual(rt::Trim(ui::DataField(caja)), nombre)) continue;
        auto* linea = qobject_cast<QLineEdit*>(caja);
        int largo = 0;
        if (esTipoFecha(tipo)) {
          largo = 10;
          ui::setTag(caja, QStringLiteral("FECHA"));
        } else if (esTipoTexto(tipo)) {
          const long definido = tam.isNull() ? 0 : rt::toLong(tam);
          largo = (tipo == db::adLongVarWChar || definido > 50000) ? 50000 : static_cast<int>(definido);
        }
        if (linea) ui::setMaxLength(*linea, largo);
      }
    }
  } catch (const std::exception& e) {
    ui::MsgBox(QStringLiteral("Error en ClsLimitaTextos") + QStringLiteral("\r\n") + descripcion(e), ui::vbCritical,
               QStringLiteral("Aviso al operador"));
  }
}

void Dll_Texto::ClsInicializa(QWidget& Formular, int Desde, const QString& NombreLabel, const QString& SoloObjeto) {
  ui::WidgetRegistry* registro = ui::WidgetRegistry::find(&Formular);
  if (!registro) return;
  static const char* const kCajas[] = {"BrwTxt", "BrwtxtAux", "TxtTotal", "TxtFieldsAux"};
  static const char* const kEtiquetas[] = {"lblDesc", "lblDetalle", "lblDescripcion"};
  for (QWidget* c : registro->controls()) {
    const QString nombre = ui::Name(c);
    const int indice = ui::Index(c);
    const bool enRango = indice < 0 || indice >= Desde;
    if (SoloObjeto.isEmpty()) {
      if (ui::isType(c, ui::kTextBox)) {
        bool limpia = es(nombre, "txtfields") && enRango;
        for (const char* n : kCajas) limpia = limpia || es(nombre, n);
        if (limpia) ui::setText(c, QString());
      } else if (ui::isType(c, ui::kLabel)) {
        bool limpia = igual(nombre, NombreLabel);
        for (const char* n : kEtiquetas) limpia = limpia || es(nombre, n);
        if (limpia) ui::setText(c, QString());
      }
      continue;
    }
    if (!igual(nombre, SoloObjeto)) continue;
    if (ui::isType(c, ui::kTextBox)) {
      if (enRango) ui::setText(c, QString());
    } else if (ui::isType(c, ui::kLabel)) {
      ui::setText(c, QString());
    } else if (ui::isType(c, ui::kOptionButton) || ui::isType(c, ui::kCheckBox)) {
      if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        // An exclusive option button cannot be unchecked while it is the group's choice.
        const bool exclusivo = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(exclusivo);
      }
    }
  }
}

bool Dll_Texto::ClsValidar(int KeyCode) const {
  return KeyCode == ui::vbKeyReturn || KeyCode == ui::vbKeyUp || KeyCode == ui::vbKeyDown;
}

void Dll_Texto::ClsKeyDown(int KeyCode) {
  if (KeyCode != ui::vbKeyReturn && KeyCode != ui::vbKeyDown && KeyCode != ui::vbKeyUp) return;
  const bool siguiente = KeyCode != ui::vbKeyUp;
  // The focus moves now, before the next event: keys the operator typed ahead, already queued
  // behind this one, land in the box the form moved to, not in the one it leaves (nor in the box
  // the toolkit gave the focus to when the validation disabled this one).
  mueveFoco(siguiente);
}

void Dll_Texto::ClsDatosOk(QLineEdit& Textos, int& KeyAscii) {
  const int key = KeyAscii;
  const QString tag = ui::Tag(&Textos);
  if (es(tag, "FECHA")) {
    mascaraFechaHora(Textos, key, true);
    KeyAscii = 0;  // the mask wrote the character itself
    return;
  }
  const bool patente = es(tag, "FMTPATENTE");
  if (ui::MaxLength(Textos) == 0 && !patente) {
    const QString dec = SimboloDec();
    if (key == ',' || key == '.') {
      KeyAscii = Textos.text().contains(dec) ? 0 : dec.at(0).unicode();
    } else if (!(esDigito(key) || key == '-' || key == 8)) {
      KeyAscii = 0;
    }
  }
  if (es(tag, "FMTHORA")) {
    mascaraFechaHora(Textos, key, false);
    KeyAscii = 0;
  }
  if (patente) {
    mascaraPatente(Textos, key);
    KeyAscii = 0;
  }
  if (key == 13) KeyAscii = 0;
}

QString Dll_Texto::SimboloDec() const { return rt::toText(rt::Value(10.0 / 3.0)).mid(1, 1); }

int Dll_Texto::ClsID(const QString& NombreField, const ui::ControlArray& Texto, bool MostrarError) {
  for (int i : Texto.indexes())
    if (igual(ui::DataField(Texto(i)), NombreField)) return i;
  if (MostrarError)
    ui::MsgBox(QStringLiteral("ERROR NO CODIFICADO, Campo Buscado: ") + NombreField, ui::vbCritical,
               QStringLiteral("AVISO AL PROGRAMADOR"));
  return 0;
}

IndiceCampos::IndiceCampos(const ui::ControlArray& Texto) : texto_(Texto) {
  for (int i : Texto.indexes()) {
    const QString clave = ui::DataField(Texto(i)).toCaseFolded();
    if (!indices_.contains(clave)) indices_.insert(clave, i);
  }
}

int IndiceCampos::operator()(const QString& NombreField, bool MostrarError) const {
  const auto it = indices_.constFind(NombreField.toCaseFolded());
  if (it != indices_.cend() && igual(ui::DataField(texto_(it.value())), NombreField)) return it.value();
  return gTexto().ClsID(NombreField, texto_, MostrarError);
}

void Dll_Texto::ClsEnfoque(QLineEdit& Textos, std::optional<bool> Sel) {
  if (!Sel) return;
  const QString texto = rt::Trim(Textos.text());
  if (texto.isEmpty()) return;
  Textos.setSelection(0, static_cast<int>(texto.size()));
}

ui::KeyHandlers Dll_Texto::teclado(std::function<void(QWidget* campo)> valida) {
  ui::KeyHandlers h;
  h.KeyDown = [this, valida](QWidget* campo, int& KeyCode, int) {
    if (!ClsValidar(KeyCode)) return;
    if (valida) valida(campo);
    ClsKeyDown(KeyCode);
  };
  h.KeyPress = [this](QWidget* campo, int& KeyAscii) {
    if (auto* caja = qobject_cast<QLineEdit*>(campo)) ClsDatosOk(*caja, KeyAscii);
  };
  return h;
}

}  // namespace common
