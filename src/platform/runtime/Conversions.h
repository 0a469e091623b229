#pragma once
// The old runtime's conversions, in the current regional format (rt::regional()).
//
// Strict conversions (CStr, CDbl, CCur, CLng, CInt, CBool, CDate) behave as the old runtime:
//   Empty reads as 0, "" or False; Null raises 94 (invalid use of Null); a text that is not a
//   number raises 13 (type mismatch); a value out of the target's range raises 6 (overflow).
// Lenient helpers (toText, toDouble, toMoney, toLong, toBool, toDate) are the same except that
//   Null reads as Empty, as a field value read through the helper library does.
//
// Numbers in text, regional (CDbl and the rest): blanks around, a sign before or after (or
// parentheses), the currency sign "$", thousands separators after the first digit, one decimal
// separator, an exponent ("1,5E3"), or "&H" / "&O" integers. With es-AR "1.5" reads 15 and
// "1,5" reads 1.5, as the old runtime read them.
// Val is locale independent: blanks anywhere are skipped, a sign, digits, one point and an
// exponent are read up to the first other character; "1,5" gives 1.
//
// Text of a value (CStr): Double with up to 15 significant digits and the regional decimal
// separator, no grouping ("1234,5", "0,1", "1E+20", "1E-05"); Currency with up to four
// decimals, trailing zeros dropped; Boolean "Verdadero" / "Falso" as the Spanish runtime wrote
// them (CBool reads these and "True" / "False"); Date "dd/mm/yyyy", with " hh:mm:ss" when it has
// a time; a time alone (on the zero date 30/12/1899) as "hh:mm:ss".
//
// Dates: a Date value is a QDateTime; numbers convert as day serials from 30/12/1899, the
// fraction being the time of day. Text reads day first ("dd/mm/yyyy", "d/m/yy", "-" also
// separates), with an optional time "hh:mm[:ss]"; ISO "yyyy-mm-dd[ hh:mm:ss[.fff]]" is read too;
// a time alone gives a time on the zero date. Two-digit years 00-29 are 2000-2029, 30-99 are
// 1930-1999. A text whose day or month is out of range is not a date (it is not reread month
// first).

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>

namespace rt {

// ---- Conversions of a value ----

QString CStr(const Value& v);
double CDbl(const Value& v);
Money CCur(const Value& v);
int32_t CLng(const Value& v);  // half to even
int16_t CInt(const Value& v);  // half to even
bool CBool(const Value& v);
QDateTime CDate(const Value& v);
// CDbl and CCur of a text value, without making the value (the cells of a save, by the thousand).
double CDblText(const QString& text);
Money CCurText(const QString& text);
// CCur(CStr(v)) without writing the text: the Double at 15 significant digits, as Currency.
Money CCurOfText(double v);

QString toText(const Value& v);
double toDouble(const Value& v);
Money toMoney(const Value& v);
int32_t toLong(const Value& v);
bool toBool(const Value& v);
QDateTime toDate(const Value& v);

// Whether CDbl / CDate would succeed. Empty is numeric; Null is neither.
bool IsNumeric(const Value& v);
bool IsDate(const Value& v);

// Leading number of a text, locale independent. A result outside Double raises 6.
double Val(const QString& text);
// A number as the old Str wrote it: a point, a leading blank for a non-negative number,
// no zero before the point (" 1.5", "-.25").
QString Str(double number);

// ---- Dates ----

QDate zeroDate();                              // 30/12/1899, serial 0
double dateToSerial(const QDateTime& d);       // days since the zero date, time as fraction
QDateTime serialToDate(double serial);         // raises 6 outside years 100..9999
QDateTime timeValue(const QTime& t);           // a time alone, on the zero date

// Years outside 0..99 as given, 0..29 -> 2000s, 30..99 -> 1900s; months and days overflow
// into the next or previous month or year (DateSerial(2024, 13, 1) is 01/01/2025, day 0 the
// last day of the previous month). Out of years 100..9999 raises 5.
QDate DateSerial(int year, int month, int day);
// Intervals "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s" (any case). A month or year
// step keeps the day when it exists, else the month's last day. `number` is rounded half to
// even. An unknown interval or a result outside years 100..9999 raises 5.
QDateTime DateAdd(const QString& interval, double number, const Value& date);
// Boundaries crossed from date1 to date2 ("d": calendar days, ignoring the time).
int64_t DateDiff(const QString& interval, const Value& date1, const Value& date2);
int Year(const Value& date);
int Month(const Value& date);
int Day(const Value& date);
int Hour(const Value& date);
int Minute(const Value& date);
int Second(const Value& date);
int Weekday(const Value& date);  // 1 Sunday ... 7 Saturday

// ---- Text ----

enum CompareMethod { vbBinaryCompare = 0, vbTextCompare = 1 };

// Blanks only (U+0020); tabs and other spaces stay, as with the old runtime.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
QString UCase(const QString& s);
QString LCase(const QString& s);
int Len(const QString& s);
// A length or start beyond the text gives what there is; a negative length or a start
// below 1 raises 5, as the old runtime did.
QString Left(const QString& s, int length);
QString Right(const QString& s, int length);
QString Mid(const QString& s, int start);
QString Mid(const QString& s, int start, int length);
// 1-based position of `find` in `s` from `start`, 0 when absent or when `start` lies beyond
// the text; an empty `find` gives `start`. A start below 1 raises 5.
int InStr(const QString& s, const QString& find);
int InStr(int start, const QString& s, const QString& find, CompareMethod compare = vbBinaryCompare);
// Last position at or before `start` (-1: the whole text); 0 when absent.
int InStrRev(const QString& s, const QString& find, int start = -1,
             CompareMethod compare = vbBinaryCompare);
// As the old runtime: the result begins at `start` (the part before it is dropped);
// `count` -1 replaces every occurrence.
QString Replace(const QString& s, const QString& find, const QString& replacement, int start = 1,
                int count = -1, CompareMethod compare = vbBinaryCompare);
QString Space(int n);
QString String(int n, QChar ch);
QString String(int n, const QString& ch);  // the first character; an empty text raises 5
// Chr and Asc in Windows-1252 (Chr(13) + Chr(10), Chr(209) "Ñ"); outside 0..255 Chr raises 5,
// Asc of an empty text raises 5, a character outside the code page gives 63 ("?").
QString Chr(int code);
int Asc(const QString& s);

// Right-justified in a field of `width`: blanks on the left. A longer text is kept whole:
// it is an amount or a code, and cutting it would change what it says.
QString RellenaIzquierda(const QString& text, int width);
// Left-justified in exactly `width`: blanks on the right, a longer text cut to `width`.
QString RellenaDerecha(const QString& text, int width);

// ---- Format ----
// Numbers: "0" digit, "#" optional digit, "." the regional decimal separator (written even
// when no decimal digit follows: Format(1234, "0.") is "1234,"), "," between digits groups
// thousands with the regional separator, "," just before the decimal point divides by 1000,
// "%" multiplies by 100; other characters, "\x" and "..." are literal; up to four sections
// "positive;negative;zero;null". Halves round away from zero on the decimal value (Doubles at
// 15 significant digits); a value that rounds to zero is written without a sign.
// Named formats: "General Number", "Fixed", "Standard", "Percent", "Short Date", "Long Date",
// "Short Time", "Long Time".
// Dates: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss AM/PM, "/" the regional date
// separator, ":"; "m" right after an hour or before seconds is minutes.
// A text that is a number (regional) or a date is formatted as one; any other text comes back
// unchanged. Empty and Null give "" (unless a fourth section is given for Null). An empty
// pattern gives CStr.
QString Format(const Value& v, const QString& pattern = QString());

}  // namespace rt
