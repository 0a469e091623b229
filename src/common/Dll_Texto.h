#pragma once
// The text-box binding of the forms: a form keeps its data fields in a control array
// (TXTFIELDS(i) of ui::WidgetRegistry), each naming its column in `DataField` and its kind of
// input in `Tag`; gTexto() gives them one keyboard behaviour across the system.
//
// The usual wiring, which teclado() builds: on key-down, when ClsValidar accepts the key the
// form validates the field and ClsKeyDown moves the focus; on key-press, ClsDatosOk filters or
// formats the key. ClsDatosOk writes masked boxes itself ("FECHA" DD/MM/YYYY, "FMTHORA" HH:MM,
// "FMTPATENTE" "ABC 123") and eats the key; a box without a limit (MaxLength 0) takes only
// digits, "-", backspace and one decimal symbol; Enter never reaches a box that is not a date
// box. The masks carry their state in the box's own text and caret.
//
// ClsKeyDown moves along the form's tab chain once the key being handled is done (the old
// routine queued a Tab), so the key-press of the same Enter still reaches the box it was typed
// in; tests let the events run before reading the focus.

#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

namespace db {
class Recordset;
}

namespace common {

class Dll_Texto {
 public:
  // Fills every bound element from the recordset's current row: "PeriodoDesde" and
  // "PeriodoHasta" as dd/mm/yyyy, "Importe1".."Importe3" as amounts with two decimals and
  // grouping, the rest as the trimmed text (Null empty). A column the recordset lacks leaves its
  // box; a recordset before its first row or past its last changes nothing. Any other failure
  // shows "Error en AsignarDatos" ("Aviso al programador").
  void ClsAsignarDatos(const ui::ControlArray& Texto, db::Recordset& Lrcs);
  // Numbers the tab order of the elements Desde..Hasta (default: the whole array) from
  // PrimerTab (default 0), in index order; gaps use no number.
  void ClsTabindex(const ui::ControlArray& Texto, std::optional<int> Desde = std::nullopt,
                   std::optional<int> Hasta = std::nullopt, std::optional<int> PrimerTab = std::nullopt);
  // MaxLength (and Tag "FECHA" for dates) of each bound element from the column catalogue of a
  // connection opened on `gCnnString`: dates 10, texts their defined size (50000 at most and
  // for long texts), anything else 0. An unknown table changes nothing; a gap in the array
  // shows "Error en ClsLimitaTextos, falta un elemento de la matriz de controles".
  void ClsLimitaTextos(const ui::ControlArray& Texto, const QString& NombreTabla, const QString& gCnnString);
  // Clears the data controls of the form (its registry's controls): "txtfields" boxes from
  // index Desde on, the "BrwTxt", "BrwtxtAux", "TxtTotal" and "TxtFieldsAux" boxes, and the
  // labels "lblDesc", "lblDetalle", "lblDescripcion" and NombreLabel. With SoloObjeto only the
  // controls of that name, option buttons and check boxes included.
  void ClsInicializa(QWidget& Formular, int Desde = 0, const QString& NombreLabel = QStringLiteral(".."),
                     const QString& SoloObjeto = QString());
  // True for Enter, Up and Down.
  bool ClsValidar(int KeyCode) const;
  // Enter and Down move the focus to the next control of the tab chain, Up to the previous.
  void ClsKeyDown(int KeyCode);
  // One key typed into `Textos` through its mask or filter; KeyAscii 0 on return eats it.
  void ClsDatosOk(QLineEdit& Textos, int& KeyAscii);
  // The workstation's decimal symbol.
  QString SimboloDec() const;
  // The index of the first element bound to `NombreField` (without regard to case, nothing
  // trimmed). When none is: "ERROR NO CODIFICADO, Campo Buscado: " + the name, titled
  // "AVISO AL PROGRAMADOR", unless MostrarError is false; the result is then 0.
  int ClsID(const QString& NombreField, const ui::ControlArray& Texto, bool MostrarError = true);
  // With `Sel` given (whatever its value) and some text, selects the trimmed text's length.
  void ClsEnfoque(QLineEdit& Textos, std::optional<bool> Sel = std::nullopt);

  // The usual key handlers of a form's data boxes: key-down runs `valida` (the form's field
  // validation; may be empty) and ClsKeyDown for the keys ClsValidar accepts; key-press runs
  // ClsDatosOk on line edits. Attach them with ui::KeyEvents.
  ui::KeyHandlers teclado(std::function<void(QWidget* campo)> valida = {});
};

// The shared instance, created on first use.
// The elements of one array by their data field, each field read once: for a caller that asks
// ClsID for many fields of the same array (a save reads some fifty header boxes, and every
// DataField is a property lookup). Answers as ClsID does, its message for a missing field
// included. The array must outlive it.
class IndiceCampos {
 public:
  explicit IndiceCampos(const ui::ControlArray& Texto);
  int operator()(const QString& NombreField, bool MostrarError = true) const;

 private:
  const ui::ControlArray& texto_;
  QHash<QString, int> indices_;  // case-folded field -> first index
};

Dll_Texto& gTexto();

}  // namespace common
