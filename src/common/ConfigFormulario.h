#pragma once
// Each operator's window as it was left: control values, data-grid widths and page size,
// list-view columns and the window's place and size, kept in TA_CONFIG_FORM. Controls are
// walked in the registry's form order; TIPOOBJETO holds the old type names ("TextBox",
// "CheckBox", "OptionButton", "ComboBox", "ListBox", "ListView", "KVDBGRID"), as the family's
// other programs store them.

#include <QString>

class QWidget;

namespace common {

inline constexpr const char* kListView = "ListView";
// Restoring leaves a window at least this wide and high (twips).
inline constexpr int kMinimoVentana = 3500;

// `nombre` empty: every control and, without suffix, the window; else only the controls whose
// name or type name is `nombre`. A suffix holding "@" keeps the rows for every operator.
// Never reports; a failed row does not stop the others.
void GrabaConfigFormulario(QWidget& formulario, const QString& sufijo, const QString& nombre = QString(),
                           bool incluyeListas = false);
// `nombreControl` empty: every control; else that one. Without suffix the window takes its
// place and size (kept on the screen). Never reports.
void RecuperaConfigFormulario(QWidget& formulario, const QString& sufijo, const QString& nombreControl = QString());

}  // namespace common
