#pragma once
// A status bar of numbered panels, each with a key, a text and a tooltip, as the voucher form's
// `StatB` is used: panels are addressed by position (from 1) or by key (without regard to case,
// like the old collection keys). It works without a window; attached to a QStatusBar it shows
// every panel as a label and keeps them in step.

#include <QString>
#include <QVector>

#include <functional>

class QStatusBar;
class QLabel;

namespace ui {

struct PanelEstado {
  QString Key;
  QString Text;
  QString ToolTipText;
  bool Visible = true;
  int MinWidth = 0;  // in twips; 0 = as wide as the text
};

class StatusPanels {
 public:
  StatusPanels() = default;
  ~StatusPanels();
  StatusPanels(const StatusPanels&) = delete;
  StatusPanels& operator=(const StatusPanels&) = delete;

  // Adds a panel at the end and returns its position (from 1). A key already used raises 35602
  // ("Key is not unique in collection"), as the old control did.
  int Add(const QString& Key = {}, const QString& Text = {}, const QString& ToolTipText = {});
  void Clear();
  int Count() const { return static_cast<int>(paneles_.size()); }

  // Position of a key (without regard to case); 0 when no panel has it.
  int IndiceDeClave(const QString& Key) const;
  bool Existe(int Indice) const { return Indice >= 1 && Indice <= Count(); }
  bool Existe(const QString& Key) const { return IndiceDeClave(Key) > 0; }

  // The panel at a position or with a key; a missing one raises 35600 ("Index out of bounds")
  // for a position, 35601 ("Element not found") for a key.
  const PanelEstado& Panel(int Indice) const;
  const PanelEstado& Panel(const QString& Key) const;

  QString Text(int Indice) const { return Panel(Indice).Text; }
  QString Text(const QString& Key) const { return Panel(Key).Text; }
  void SetText(int Indice, const QString& Texto);
  void SetText(const QString& Key, const QString& Texto);
  void SetToolTipText(int Indice, const QString& Texto);
  void SetVisible(int Indice, bool Visible);
  void SetMinWidth(int Indice, int Twips);

  // Shows the panels on a bar (null detaches). The labels are the bar's children, named
  // "StatB_<position>"; the object must outlive the attachment or be detached first.
  void Attach(QStatusBar* Barra);
  QStatusBar* Barra() const { return barra_; }
  // The label of a panel while attached, else null (for tests and double-click wiring).
  QLabel* Etiqueta(int Indice) const;

  // Told after any change of a panel's text (position from 1).
  std::function<void(int)> AlCambiarTexto;

 private:
  PanelEstado& mutablePanel(int Indice);
  void refresca(int Indice);
  void reconstruye();

  QVector<PanelEstado> paneles_;
  QStatusBar* barra_ = nullptr;
  QVector<QLabel*> etiquetas_;
};

}  // namespace ui
