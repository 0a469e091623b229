#pragma once
// The action bar of the data-entry forms: eight buttons ("NUEVO", "GRABAR", "BORRAR", "PLANILLA",
// "CONSULTAR", "REPORTE", "CERRAR", "CANCELAR") that raise one action signal with the button's
// text, a key method for the keys a form's key preview does not keep, and the flags the forms
// set on it. "GRABAR" or "BORRAR" arriving while the bar is not ready only show "PROCESANDO
// ESPERE...!"; "GRABAR" while saving is not allowed is ignored. The key map is in docs/voucher/window.md.
//
// The edit and start-up flags are the forms' own bookkeeping: the bar keeps them and does
// nothing else with them.

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QToolButton;
class QBoxLayout;

namespace ui {

class ActionBar : public QWidget {
  Q_OBJECT
  // The common form set-up writes the workstation's style through the property system.
  Q_PROPERTY(int StyleBar READ StyleBar WRITE setStyleBar)

 public:
  enum class Orientacion { Vertical, Horizontal };
  explicit ActionBar(QWidget* parent = nullptr, Orientacion orientacion = Orientacion::Vertical);

  // The eight action texts, in the order the bar shows them.
  static const std::array<QString, 8>& Acciones();

  // Bar style: 1 flat buttons (the workstation's "FlatToolbars", default 1), 0 raised.
  int StyleBar() const { return styleBar_; }
  void setStyleBar(int estilo);

  // Ready: false while a save or a delete runs.
  bool Listo() const { return listo_; }
  void setListo(bool listo) { listo_ = listo; }
  // Saving allowed.
  bool PermiteGrabar() const { return permiteGrabar_; }
  void setPermiteGrabar(bool permite);
  // A lookup is offered for the focused field.
  bool PermiteConsulta() const { return permiteConsulta_; }
  void setPermiteConsulta(bool permite);
  // Edit flags 1 to 5 and start-up flags 1 to 3 (out of range raises 381).
  bool Edicion(int n) const;
  void setEdicion(int n, bool valor);
  bool Inicio(int n) const;
  void setInicio(int n, bool valor);

  // Which buttons show.
  bool nuevovisible() const;
  void setNuevovisible(bool v);
  bool borrarvisible() const;
  void setBorrarvisible(bool v);
  bool reportevisible() const;
  void setReportevisible(bool v);

  // Width in twips, as the forms' layout reads it.
  int Width() const;

  // A key the form did not keep (the old key codes: 27 Escape, 113 F2 ...). True when it raised
  // an action.
  bool TeclaAccion(int16_t KeyCode);
  // The action a key raises, empty for none.
  static QString AccionDeTecla(int16_t KeyCode);

  // Raises the action as a press of its button would.
  void Dispara(const QString& Accion);
  // Whether the bar itself turns away "GRABAR" and "BORRAR" while not ready and "GRABAR" while
  // saving is not allowed (true by default). A form whose handler makes those refusals itself
  // turns it off, so that one refusal shows one message.
  bool FiltraAcciones() const { return filtraAcciones_; }
  void setFiltraAcciones(bool filtra) { filtraAcciones_ = filtra; }

  QToolButton* boton(const QString& Accion) const;

 Q_SIGNALS:
  // The action text; the handler compares it upper-cased.
  void click(const QString& Accion);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // A vertical bar is as wide as designed, or as its widest caption needs in the font shown.
  void ajustaAncho();

  bool vertical_ = true;
  std::array<QToolButton*, 8> botones_{};
  int styleBar_ = 1;
  bool listo_ = true;
  bool permiteGrabar_ = true;
  bool permiteConsulta_ = false;
  bool filtraAcciones_ = true;
  std::array<bool, 5> edicion_{};
  std::array<bool, 3> inicio_{};
};

}  // namespace ui
