#pragma once
// The three contact fields of the sending window (name, position, mobile) with their prompts:
// a field without data shows its prompt in the grey-text colour; focusing a field that shows
// it empties the field; leaving an empty field shows it again; Up moves to the field above.

#include <QString>

class QLineEdit;

namespace sending {

inline constexpr char kIndicacionNombre[] = "Ingrese el Nombre";
inline constexpr char kIndicacionCargo[] = "Ingrese el Cargo";
inline constexpr char kIndicacionCelular[] = "Ingrese el Celular";

// The field's prompt (empty for a field that has none).
QString IndicacionDe(const QLineEdit& campo);
// Whether the field shows its prompt (compared in any letter case).
bool MuestraIndicacion(const QLineEdit& campo);
// The prompt in grey, or a value in the window-text colour (a blank value shows the prompt).
void PonIndicacion(QLineEdit& campo);
void PonValorContacto(QLineEdit& campo, const QString& valor);
// Whether the field's text is drawn in the grey-text colour.
bool EnGris(const QLineEdit& campo);

}  // namespace sending
