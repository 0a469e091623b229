#pragma once
// The two small windows of FTP work and the notification placement. FrmMsg (status line,
// detail line, progress bar) takes the client's progress outside notification mode and is shown
// by nobody; FrmNotificacionRecepcioon (title, information, progress text and bar) is shown only
// through MuestraNotificacion. Each is one shared instance, created hidden when first touched.
//
// MuestraNotificacion places a window as a semi-transparent, topmost notification that takes no
// focus beside the task bar, whose side and size come from the difference between the screen's
// geometry and its available geometry (no panel: the bottom-right corner), and grows or shrinks
// it by timer steps (at most 1001). Sizes in twips at 15 per pixel.

#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QProgressBar;

namespace sending {

class FrmMsg : public QWidget {
 public:
  FrmMsg();
  QLabel* lbllinea1;
  QLabel* Label1;
  QProgressBar* pb;
};

class FrmNotificacionRecepcioon : public QWidget {
 public:
  FrmNotificacionRecepcioon();
  QLabel* LblTitulo;
  QLabel* LblInfo;
  QLabel* LblProgreso;
  QProgressBar* pb;
};

FrmMsg& frmMsg();
FrmNotificacionRecepcioon& frmNotificacionRecepcioon();
// Whether the notification window exists now (it is closed by MuestraNotificacion).
bool NotificacionAbierta();

enum class LadoBarra { Abajo, Derecha, Izquierda, Arriba, Ninguno };
struct UbicacionBarra {
  LadoBarra lado = LadoBarra::Abajo;
  int desplazamiento = 0;  // twips
};

// The task bar's rectangle (pixels) from a screen and its available area; none without a panel.
std::optional<QRect> BarraDeTareas(const QRect& pantalla, const QRect& disponible);
// The side and offset the task bar's rectangle gives (none found: bottom, 0).
UbicacionBarra LadoDeLaBarra(const std::optional<QRect>& barra);

// Shows (cerrar 0) or shrinks and closes (any other) the window. Returns the passes of the
// movement made.
int MuestraNotificacion(QWidget& ventana, int cerrar, int opacidad, int paso, int ancho, int alto);

}  // namespace sending
