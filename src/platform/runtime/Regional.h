#pragma once
// The workstation's regional format. es-AR unless configured otherwise:
// decimal comma, thousands point, two currency digits, dates day/month/year.
// Every conversion of platform/runtime reads the current one; tests switch it with the guard.

#include <QChar>
#include <QString>

namespace rt {

struct Regional {
  QChar decimalSeparator = QLatin1Char(',');
  QChar thousandsSeparator = QLatin1Char('.');
  QChar dateSeparator = QLatin1Char('/');
  int currencyDigits = 2;
  bool dayFirst = true;  // dates read and written day/month/year

  static Regional esAR() { return Regional{}; }
  static Regional decimalPoint() {
    Regional r;
    r.decimalSeparator = QLatin1Char('.');
    r.thousandsSeparator = QLatin1Char(',');
    return r;
  }
};

const Regional& regional();
void setRegional(const Regional& r);

// Switches the regional format for a scope and puts the previous one back.
class RegionalGuard {
 public:
  explicit RegionalGuard(const Regional& r) : saved_(regional()) { setRegional(r); }
  ~RegionalGuard() { setRegional(saved_); }
  RegionalGuard(const RegionalGuard&) = delete;
  RegionalGuard& operator=(const RegionalGuard&) = delete;

 private:
  Regional saved_;
};

}  // namespace rt
