#pragma once
// The helper library's machine facts: the computer name, the operating-system user and the
// temporary folder. The workstation key, the error rows and the action log all take them from here.

#include <QString>

class QWidget;

namespace helper {


class ClsSistema {
 public:
  QString NombreEquipo() const;     // the host name
  QString UsuarioWindows() const;   // the login user of the operating system
  QString CarpetaTemporal() const;  // the temporary folder (VENTAS_TMP, else the system's)
  // The library's preparation of a form: the Windows fonts the forms were laid out with are
  // replaced by their metric-compatible Liberation faces, so texts fit where the layout puts them.
  void PreparaVentana(QWidget& formulario) const;
  static QString FamiliaSustituta(const QString& familia);  // empty when kept

  // Opens a file or an address with the desktop's program for it ("xdg-open", started directly
  // with the document as its one argument: no shell reads it). False when it cannot be started.
  bool AbreDocumento(const QString& documento) const;

  // The window messages the system sends, worked on the widget: WM_VSCROLL (277) and WM_HSCROLL
  // (276) with the scroll codes in `wParam` (0 line up, 1 line down, 2 page up, 3 page down,
  // 6 top, 7 bottom) move the scroll bar of a scrolling widget (a multi-line text box, a list).
  // Returns 0 when the message was worked, -1 when the widget or the message is not one of these.
  long EnviaMensaje(QWidget* ventana, int mensaje, long wParam, long lParam) const;
  static constexpr int WM_HSCROLL = 276;
  static constexpr int WM_VSCROLL = 277;
};

// The shared instance, created on first use.
ClsSistema& sistema();

}  // namespace helper
