#pragma once
// Date texts as the server reads them (day-month-year login) and the form date columns are
// stored in on SQLite: "YYYY-MM-DD HH:MM:SS".

#include <QDate>
#include <QString>
#include <QStringView>

namespace db::tsql {

struct SrvDateTime {
  QDate date;
  int secs = 0;  // seconds since midnight
  int msecs = 0;

  bool isValid() const { return date.isValid(); }
};

// The forms accepted for a quoted date in the system's texts: "dd/mm/yyyy[ hh:mm[:ss]]"
// (also d/m/yy), "yyyy-mm-dd[( |T)hh:mm[:ss[.fff]]]", "yyyymmdd[ hh:mm[:ss]]" and a time alone
// "hh:mm[:ss]" (on 1900-01-01). Returns false for any other text or an impossible date.
bool parseDateLiteral(QStringView text, SrvDateTime& out);

// True when `text` may be a date literal (digits first, with date or time separators, or
// eight digits); cheap pre-check before asking for a column's type.
bool looksLikeDate(QStringView text);

// Only the stored form "YYYY-MM-DD[ HH:MM:SS[.fff]]": what a date column or a date function
// yields. A text in any other form is a text, not a date, to CONVERT's styles and to "+".
bool parseStoredDate(QStringView text, SrvDateTime& out);

// Reads a stored or written date for the server functions: the literal forms, also with "-" or
// "." between day, month and year. `style` (CONVERT's) picks month-day-year order for 101/110.
bool parseDateValue(QStringView text, SrvDateTime& out, int style = -1);

// Days since 1900-01-01 (the server's numeric form of a date) to a date-time.
SrvDateTime fromServerDays(double days);

QString canonicalDateTime(const SrvDateTime& v);  // "YYYY-MM-DD HH:MM:SS"

// Formats by CONVERT's style (103 "dd/mm/yyyy", 108 "hh:mm:ss", 112, 120, ...). Empty when
// the style is not known.
QString formatDateStyle(const SrvDateTime& v, int style);

// The server's first canonical day (1900-01-01 00:00:00), what an empty text means as a date.
SrvDateTime serverZeroDate();

}  // namespace db::tsql
