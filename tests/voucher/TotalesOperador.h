#pragma once
// The real totals and payment window driven as the operator drives it, for tests that save a
// voucher typed on the form: shown modal through the scripted dialogs, the payment typed into
// the quick-entry boxes and accepted with F2.
//
//   dialogs.expectModal().form("FrmMvVentasTotales").drive(vouchertest::aceptaTotales(contado));

#include "payments/FrmMvVentasTotales.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace vouchertest {

// What the operator does in the window. `contado`: on the payments tab, the cash account's
// code ("01") and the whole total in the quick-entry boxes, each confirmed with Enter; otherwise nothing
// is paid. Then F2 until the window closes (it sends an operator without payments to the
// payments tab twice before it accepts). `entretanto` runs while the window is open, just
// before the acceptance.
inline std::function<void(QDialog&)> aceptaTotalesSi(std::function<bool()> contado, std::function<void()> entretanto,
                                                     int* mostrada) {
  return [contado, entretanto, mostrada](QDialog& d) {
    auto& w = static_cast<payments::FrmMvVentasTotales&>(d);
    if (mostrada) ++*mostrada;
    // Over a form shown on screen the window takes the keys as a modal one would: F2 is its
    // acceptance, not the form's save shortcut.
    if (QApplication::activeWindow() && QApplication::activeWindow() != &w) {
      QApplication::setActiveWindow(&w);
    }
    if (contado()) {
      w.SSTab1->setCurrentIndex(1);
      const QString total = w.TxtTot_Debitos->text();
      w.TxtAux1->setFocus();
      w.TxtAux1->setText(QStringLiteral("01"));
      QTest::keyClick(w.TxtAux1, Qt::Key_Return);
      w.TxtAux2->setText(total);
      QTest::keyClick(w.TxtAux2, Qt::Key_Return);
    }
    if (entretanto) entretanto();
    for (int i = 0; i < 3 && w.isVisible(); ++i) QTest::keyClick(&w, Qt::Key_F2);
  };
}

// A fixture's flag is read when the window shows (a test may change it after arranging the
// window); a value given as it stands is kept, not a reference to the temporary that held it.
inline std::function<void(QDialog&)> aceptaTotales(const bool& contado, std::function<void()> entretanto = {},
                                                   int* mostrada = nullptr) {
  return aceptaTotalesSi([&contado] { return contado; }, std::move(entretanto), mostrada);
}
inline std::function<void(QDialog&)> aceptaTotales(bool&& contado, std::function<void()> entretanto = {},
                                                   int* mostrada = nullptr) {
  return aceptaTotalesSi([contado] { return contado; }, std::move(entretanto), mostrada);
}

}  // namespace vouchertest
