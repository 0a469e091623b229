#pragma once
// The set-up that many windows share: ConfiguraFormulario on load (icon, action-bar style),
// AplicaSkin (the window skin the INI file names for the login user and the database; a Qt style
// sheet per skin number stands in for the skin packages), and MuestraBarraEstado (the session's
// server, operator, database, cash box and version on the status bar's panels).

#include <QString>

class QStatusBar;
class QWidget;

namespace data {


// Every step passes over its own failure.
void ConfiguraFormulario(QWidget& Formulario);

// ---- Skins ----

struct Skin {
  int numero = 4;
  QString archivo;  // the skin package the system loads, under the program folder
  QString ini;      // its INI name; empty for most skins
};
// 1 Vista, 2 WinXP.Luna, 3 WinXP.Royale, 4 iTunes (with "Normalitunes.ini"), any other Office2007.
Skin SkinDeNumero(int numero);
// The INI section of the choice: the login user in upper case, "_", the database in upper case
// and "Styles".
QString SeccionSkin();
// The whole-number value of the key "Styles" of that section in "kq000pr.ini"; 4 without it.
int NumeroSkin();
// The style sheet of a skin: a file "<skin>.qss" beside the skin package in the program folder
// when there is one, else the built-in sheet of the skin.
QString HojaEstiloSkin(const Skin& skin);
// Loads the chosen skin's style sheet on the form (its property "skin" keeps the number).
void AplicaSkin(QWidget& Formulario);

// ---- Status bar ----

// The panels, as labels named by their keys: "MENSAJE" (stretching), "SERVER", "USUARIO",
// "BASEDEDATOS", "CAJA", "VERSION". A form that builds its own bar names its labels the same.
void CreaPanelesBarraEstado(QStatusBar& Barra);
// "V." + major + "." + minor + "." + revision of the application's version.
QString VersionPrograma();
// Sets the message; on the first call also the other panels. A session cash box that does not
// exist is created ("CAJA " and its code) only when the operator is an administrator; otherwise
// the operator is told that it does not exist and nothing is written.
void MuestraBarraEstado(QStatusBar& Barra, const QString& Mensaje);

}  // namespace data
