/*
 * Keeps the panels as plain records and, while a bar is attached, mirrors them in one label per
 * panel, matched by position. Every setter changes the record first and the label after it, so
 * text, tooltips and widths set with no bar appear once Attach runs. Keys are turned into
 * positions from 1, and the vectors are indexed from 0.
 */
#include "platform/ui/StatusPanels.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>

namespace ui {

namespace {
constexpr long kErrIndiceFuera = 35600;
constexpr long kErrNoEncontrado = 35601;
constexpr long kErrClaveRepetida = 35602;
}  // namespace

StatusPanels::~StatusPanels() { Attach(nullptr); }

int StatusPanels::IndiceDeClave(const QString& Key) const {
  // An empty key matches nothing, so several panels may go without a key; they are reached by
  // position only.
  if (Key.isEmpty()) return 0;
  for (int i = 0; i < paneles_.size(); ++i)
    if (paneles_[i].Key.compare(Key, Qt::CaseInsensitive) == 0) return i + 1;
  return 0;
}

int StatusPanels::Add(const QString& Key, const QString& Text, const QString& ToolTipText) {
  if (IndiceDeClave(Key) > 0)
    throw rt::RuntimeError(kErrClaveRepetida, QStringLiteral("La clave no es única en la colección"),
                           QStringLiteral("StatB"));
  paneles_.push_back(PanelEstado{Key, Text, ToolTipText});
  reconstruye();
  return Count();
}

void StatusPanels::Clear() {
  paneles_.clear();
  reconstruye();
}

const PanelEstado& StatusPanels::Panel(int Indice) const {
  if (!Existe(Indice))
    throw rt::RuntimeError(kErrIndiceFuera, QStringLiteral("Índice fuera de los límites"),
                           QStringLiteral("StatB"));
  return paneles_[Indice - 1];
}

const PanelEstado& StatusPanels::Panel(const QString& Key) const {
  const int i = IndiceDeClave(Key);
  if (i == 0)
    throw rt::RuntimeError(kErrNoEncontrado, QStringLiteral("No se encontró el elemento"),
                           QStringLiteral("StatB"));
  return paneles_[i - 1];
}

PanelEstado& StatusPanels::mutablePanel(int Indice) {
  // Panel does the range check, so a bad position raises 35600 here too, before anything is
  // written.
  return const_cast<PanelEstado&>(Panel(Indice));
}

void StatusPanels::SetText(int Indice, const QString& Texto) {
  PanelEstado& p = mutablePanel(Indice);
  // The same text again neither touches the label nor calls AlCambiarTexto.
  if (p.Text == Texto) return;
  p.Text = Texto;
  // Only the text is new: tooltip, visibility and width stay as their own setters left them
  // (every cell entered writes a panel).
  if (QLabel* l = Etiqueta(Indice)) l->setText(p.Text);
  if (AlCambiarTexto) AlCambiarTexto(Indice);
}

void StatusPanels::SetText(const QString& Key, const QString& Texto) {
  const int i = IndiceDeClave(Key);
  if (i == 0) (void)Panel(Key);  // raises
  SetText(i, Texto);
}

void StatusPanels::SetToolTipText(int Indice, const QString& Texto) {
  mutablePanel(Indice).ToolTipText = Texto;
  refresca(Indice);
}

void StatusPanels::SetVisible(int Indice, bool Visible) {
  mutablePanel(Indice).Visible = Visible;
  refresca(Indice);
}

void StatusPanels::SetMinWidth(int Indice, int Twips) {
  // A negative width is stored as 0: -50 leaves the panel as wide as its text.
  mutablePanel(Indice).MinWidth = Twips < 0 ? 0 : Twips;
  refresca(Indice);
}

void StatusPanels::Attach(QStatusBar* Barra) {
  if (barra_ == Barra) return;
  // The old labels go before barra_ changes, so reconstruye starts from none and creates them all
  // as children of the new bar. With null it returns at once and only the records remain.
  for (QLabel* l : etiquetas_) delete l;
  etiquetas_.clear();
  barra_ = Barra;
  reconstruye();
}

QLabel* StatusPanels::Etiqueta(int Indice) const {
  if (!barra_ || Indice < 1 || Indice > etiquetas_.size()) return nullptr;
  return etiquetas_[Indice - 1];
}

void StatusPanels::refresca(int Indice) {
  QLabel* l = Etiqueta(Indice);
  if (!l) return;
  const PanelEstado& p = paneles_[Indice - 1];
  l->setText(p.Text);
  l->setToolTip(p.ToolTipText);
  l->setVisible(p.Visible);
  l->setMinimumWidth(p.MinWidth > 0 ? rt::twipsToPixels(p.MinWidth) : 0);
}

// Labels are added and removed only at the end, so those that stay keep their position and name.
// The refresh of all of them then brings each in step with its record; after Clear no label is
// left.
void StatusPanels::reconstruye() {
  if (!barra_) return;
  while (etiquetas_.size() > paneles_.size()) delete etiquetas_.takeLast();
  while (etiquetas_.size() < paneles_.size()) {
    auto* l = new QLabel(barra_);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // The label is not in the list yet: with two there, size() + 1 names it StatB_3.
    l->setObjectName(QStringLiteral("StatB_%1").arg(etiquetas_.size() + 1));
    barra_->addPermanentWidget(l);
    etiquetas_.push_back(l);
  }
  for (int i = 1; i <= Count(); ++i) refresca(i);
}

}  // namespace ui
