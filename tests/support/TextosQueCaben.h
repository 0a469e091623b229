#pragma once
// The texts a window shows that do not fit where they are shown: captions of buttons, labels,
// check boxes and the sections of grid headers, measured in the font each widget paints with.
// Each entry names the widget and its text, for a failure to show.

#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace testsupport {

inline QString sinAtajo(QString t) { return t.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// A caption on several lines needs its widest line.
inline int anchoDe(const QFontMetrics& fm, const QString& t) {
  int ancho = 0;
  for (const QString& linea : t.split(QLatin1Char('\n'))) ancho = std::max(ancho, fm.horizontalAdvance(linea));
  return ancho;
}

inline QStringList textosCortados(const QWidget& ventana) {
  QStringList cortados;
  const auto anota = [&](const QWidget* w, const QString& t, int necesita, int tiene) {
    cortados << QStringLiteral("%1 \"%2\": %3 px, needs %4").arg(w->objectName(), t).arg(tiene).arg(necesita);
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
        necesita += 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
      if (!b->icon().isNull()) necesita += b->iconSize().width();
      if (necesita > b->width()) anota(b, t, necesita, b->width());
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
      if (l->wordWrap() || l->textFormat() == Qt::RichText || l->text().trimmed().isEmpty() || !l->pixmap().isNull()) continue;
      const QString t = l->text();
      const int necesita = anchoDe(l->fontMetrics(), t) + 2 * l->margin() + 2 * l->frameWidth();
      if (necesita > l->contentsRect().width() + 2 * l->frameWidth() + 1) anota(l, t, necesita, l->width());
    } else if (const auto* v = qobject_cast<const QTableView*>(w)) {
      const QHeaderView* h = v->horizontalHeader();
      if (!h || h->isHidden() || !v->model()) continue;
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

}  // namespace testsupport
