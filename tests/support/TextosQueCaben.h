#pragma once
// The texts a window shows that do not fit where they are shown: captions of buttons, labels,
// check boxes and the sections of grid headers, measured in the font each widget paints with,
// and list columns left out of sight in a window that could grow to show them.
// Each entry names the widget and its text, for a failure to show.

#include "platform/ui/AjusteTextos.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace testsupport {

// The screen the test runs on (CTest gives 1280 x 1024 and 1366 x 768): what a window that
// fills it is, and no window may pass.
inline QSize pantallaDePrueba() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().size() : QSize(1280, 1024);
}

inline QString sinAtajo(QString t) { return t.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// A caption on several lines needs its widest line.
inline int anchoDe(const QFontMetrics& fm, const QString& t) {
  int ancho = 0;
  for (const QString& linea : t.split(QLatin1Char('\n'))) ancho = std::max(ancho, fm.horizontalAdvance(linea));
  return ancho;
}

// How much of a list's columns lies out of sight to the right of what the window shows of the
// list (its own viewport, clipped by every holder up to the window) while the window could
// still be that much wider on its screen; 0 when all of them are seen or the window is as wide
// as the screen lets it be.
inline int columnasFueraDeVista(const QAbstractItemView& v, const QHeaderView& h, const QWidget& ventana) {
  const QWidget* vista = v.viewport();
  const int izquierda = vista->mapTo(&ventana, QPoint(0, 0)).x();
  QRect visible(vista->mapTo(&ventana, QPoint(0, 0)), vista->size());
  for (const QWidget* w = vista->parentWidget(); w && w != &ventana; w = w->parentWidget())
    visible &= QRect(w->mapTo(&ventana, QPoint(0, 0)), w->size());
  visible &= ventana.rect();
  const int fuera = izquierda + h.length() - (visible.x() + visible.width());
  const QScreen* s = ventana.screen();
  if (fuera <= 1 || !s) return 0;
  const int cabe = s->availableGeometry().width() - (ventana.frameGeometry().width() - ventana.width()) - ventana.width();
  return cabe > 1 ? std::min(fuera, cabe) : 0;
}

inline QStringList textosCortados(const QWidget& ventana) {
  QStringList cortados;
  const auto anota = [&](const QWidget* w, const QString& t, int necesita, int tiene) {
    cortados << QStringLiteral("%1 \"%2\": %3 px, needs %4").arg(w->objectName(), t).arg(tiene).arg(necesita);
  };
  // Columns the operator must scroll to while the window could show them.
  const auto fueraDeVista = [&](const QAbstractItemView* v, const QHeaderView* h) {
    if (const int fuera = columnasFueraDeVista(*v, *h, ventana))
      cortados << QStringLiteral("%1: %2 px of its columns out of sight, the window could show them").arg(v->objectName()).arg(fuera);
  };
  for (const QWidget* w : ventana.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&ventana) || w->width() <= 0) continue;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      const QString t = sinAtajo(b->text());
      if (t.trimmed().isEmpty()) continue;
      int necesita = anchoDe(b->fontMetrics(), t);
      if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
        necesita += b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                    b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
      else
        necesita += 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                    2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
      if (!b->icon().isNull()) necesita += b->iconSize().width();
      // The style clips a push button's caption where it draws it, inside any padding.
      if (const auto* p = qobject_cast<const QPushButton*>(b))
        necesita = std::max(necesita, anchoDe(b->fontMetrics(), t) + (b->icon().isNull() ? 0 : b->iconSize().width()) +
                                          b->width() - ui::ContenidoDeBoton(*p).width());
      if (necesita > b->width()) anota(b, t, necesita, b->width());
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
      if (l->wordWrap() || l->textFormat() == Qt::RichText || l->text().trimmed().isEmpty() || !l->pixmap().isNull()) continue;
      const QString t = l->buddy() ? sinAtajo(l->text()) : l->text();  // a buddy's mark shows underlined
      const int necesita = anchoDe(l->fontMetrics(), t) + 2 * l->margin() + 2 * l->frameWidth();
      if (necesita > l->contentsRect().width() + 2 * l->frameWidth() + 1) anota(l, t, necesita, l->width());
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
      // A drop-down's chosen entry within its box, beside the arrow (an editable one scrolls).
      // What a run of blanks pushes out of sight (a code kept at an entry's end) is not shown.
      const QString t = c->currentText().section(QRegularExpression(QStringLiteral("\\s{3,}")), 0, 0);
      if (c->isEditable() || t.trimmed().isEmpty()) continue;
      QStyleOptionComboBox o;
      o.initFrom(c);
      o.frame = c->hasFrame();
      o.currentText = t;
      const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
      // The style paints the entry a few pixels inside that field, clipped at the arrow.
      const int necesita = c->fontMetrics().horizontalAdvance(t) + 10;
      if (necesita > campo.width()) anota(c, t, necesita, campo.width());
    } else if (const auto* v = qobject_cast<const QTreeView*>(w)) {
      // A list's shown columns hold their captions and the texts of the rows on view.
      const QHeaderView* h = v->header();
      if (!h || !v->model()) continue;
      if (!h->isHidden()) fueraDeVista(v, h);
      for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
        const int necesita = std::max(h->isHidden() ? 0 : h->sectionSizeHint(c), static_cast<const QAbstractItemView*>(v)->sizeHintForColumn(c));  // public there
        if (necesita > h->sectionSize(c))
          anota(v, v->model()->headerData(c, Qt::Horizontal).toString(), necesita, h->sectionSize(c));
      }
    } else if (const auto* v = qobject_cast<const QTableView*>(w)) {
      const QHeaderView* h = v->horizontalHeader();
      if (!h || h->isHidden() || !v->model()) continue;
      fueraDeVista(v, h);
      for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c) || h->sectionSize(c) == 0) continue;
        const QString t = v->model()->headerData(c, Qt::Horizontal).toString();
        if (t.trimmed().isEmpty()) continue;
        const int necesita = h->fontMetrics().horizontalAdvance(t) +
                             2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        if (necesita > h->sectionSize(c)) anota(v, t, necesita, h->sectionSize(c));
      }
    }
  }
  return cortados;
}

// Captions and entry boxes of one holder that cover each other (a caption grown over its
// neighbour hides the neighbour's text), a pair by name for each overlap of more than two pixels (the designs let rows touch),
// and those that reach out of their holder, where it clips them.
inline QStringList superpuestos(const QWidget& ventana) {
  QStringList pares;
  const auto deTexto = [](const QWidget* w) {
    const auto* marco = qobject_cast<const QFrame*>(w);
    if (marco && !qobject_cast<const QLabel*>(w) && marco->frameShape() == QFrame::Box) return true;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           (qobject_cast<const QLabel*>(w) && !static_cast<const QLabel*>(w)->text().trimmed().isEmpty());
  };
  QList<const QWidget*> holders{&ventana};
  for (const QWidget* w : ventana.findChildren<QWidget*>()) holders << w;
  for (const QWidget* padre : holders) {
    std::vector<const QWidget*> hijos;
    for (const QObject* o : padre->children()) {
      const auto* w = qobject_cast<const QWidget*>(o);
      if (w && !w->isWindow() && w->isVisibleTo(&ventana) && deTexto(w)) hijos.push_back(w);
    }
    for (const QWidget* w : hijos)
      if (!padre->rect().contains(w->geometry()))
        pares << QStringLiteral("%1 \"%2\" out of %3").arg(w->objectName(), w->property("text").toString(), padre->objectName());
    for (size_t i = 0; i < hijos.size(); ++i)
      for (size_t j = i + 1; j < hijos.size(); ++j) {
        const QRect comun = hijos[i]->geometry().intersected(hijos[j]->geometry());
        if (comun.width() > 2 && comun.height() > 2)
          pares << QStringLiteral("%1 \"%2\" / %3 \"%4\"")
                       .arg(hijos[i]->objectName(), hijos[i]->property("text").toString(), hijos[j]->objectName(),
                            hijos[j]->property("text").toString());
      }
  }
  return pares;
}

}  // namespace testsupport
