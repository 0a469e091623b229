#include "common/Formato.h"

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/StepProtocol.h"

#include <QDate>
#include <QHash>
#include <QLineEdit>

#include <cstdlib>
#include <functional>
#include <optional>

namespace common {

namespace {

FormatoErrorHandler& errorHandler() {
  static FormatoErrorHandler h;
  return h;
}

// The error protocol of a listed step: 4 runs it again, 5 goes on with the next one,
// anything else leaves. Returns false when the routine must leave, keeping in `gaveUp` the
// failure that made it leave.
template <typename Step>
bool runStep(const QString& routine, Step&& step, std::optional<rt::RuntimeError>* gaveUp = nullptr) {
  return rt::intentaPaso(std::forward<Step>(step), [&](const rt::RuntimeError& e) {
    const FormatoErrorHandler& h = errorHandler();
    const int answer = h ? h(e, routine) : 0;
    if (answer != kRespuestaReintentar && answer != kRespuestaIgnorar && gaveUp) gaveUp->emplace(e);
    return answer;
  });
}

// Whether a text's leading number carries a minus sign (so "-0" and "-" are told from "0").
bool leadingMinus(const QString& text) {
  for (QChar c : text) {
    if (c == u' ' || c == u'\t' || c == u'\n') continue;
    return c == u'-';
  }
  return false;
}

// The helper's text-to-currency reading: the regional form, a text that is no number as 0.
rt::Money textoACurrency(const QString& text) {
  const rt::Value v(text);
  return rt::IsNumeric(v) && !rt::Trim(text).isEmpty() ? rt::CCur(v) : rt::Money();
}

// Hours and minutes around the first ":".
double readHoursMinutes(const QString& hora) {
  const qsizetype p = hora.indexOf(u':');
  if (p < 0) return rt::Val(hora) * 60;
  return rt::Val(hora.left(p)) * 60 + rt::Val(hora.mid(p + 1));
}

}  // namespace

FormatoSettings& formatoSettings() {
  static FormatoSettings s;
  return s;
}

QString formatoCfg(const QString& key) {
  const FormatoSettings& s = formatoSettings();
  return s.Cfg ? s.Cfg(key) : QStringLiteral(" ");
}

FormatoErrorHandler setFormatoErrorHandler(FormatoErrorHandler handler) {
  FormatoErrorHandler old = std::move(errorHandler());
  errorHandler() = std::move(handler);
  return old;
}

double NumeroInicial(const QString& text) { return rt::Val(text); }

namespace {

// One FmtMoneda: the amount given as text, or as an amount (then never written to be read
// back); `failed` tells whether some step failed, whatever the answer.
struct FmtMonedaCall {
  const QString* text = nullptr;
  rt::Money amount;
  std::optional<rt::RuntimeError>* gaveUp = nullptr;
  bool failed = false;
  rt::Money value;  // the amount rounded, once its step ran
  // Only the rounded amount is wanted: with every step clean so far the text is not written
  // (writing an amount with a valid pattern cannot fail).
  bool onlyValue = false;
};

// The amount decimals setting as last read: the same text gives the same count, and each amount
// written would read it again.
struct DecimalsRead {
  QString text;
  int n = 0;
  bool valid = false;
};
thread_local DecimalsRead tDecimals;

QString fmtMoneda(FmtMonedaCall& call, int decimals, bool thousands, int width) {
  static const QString kRoutine = QStringLiteral("FmtMoneda");
  if (decimals == -3) return call.text ? *call.text : rt::CStr(rt::Value(call.amount));
  const auto step = [&](auto&& f) {
    return runStep(kRoutine, [&] {
      try {
        f();
      } catch (...) {
        call.failed = true;
        throw;
      }
    }, call.gaveUp);
  };

  int n = decimals;
  if (n == -1) {
    const QString& setting = formatoSettings().CantidadDecimales;
    if (tDecimals.valid && tDecimals.text == setting) {
      n = tDecimals.n;
    } else {
      tDecimals.valid = false;
      if (!step([&] { n = rt::CInt(rt::Val(setting)); })) return {};
      if (!call.failed) tDecimals = {setting, n, true};
    }
  }
  if (n == 0) n = rt::regional().currencyDigits;
  if (n == -2) n = 0;

  QString pattern;
  if (!step([&] {
        // The usual patterns made once.
        static const struct Patterns {
          QString plain[9], grouped[9];
          Patterns() {
            for (int k = 0; k < 9; ++k) {
              plain[k] = QStringLiteral("############0.") + QString(k, QLatin1Char('0'));
              grouped[k] = QStringLiteral("###,###,###,###0.") + QString(k, QLatin1Char('0'));
            }
          }
        } kPatterns;
        if (n >= 0 && n < 9) {
          pattern = thousands ? kPatterns.grouped[n] : kPatterns.plain[n];
          return;
        }
        const QString zeros = rt::String(n, QLatin1Char('0'));  // a negative count raises 5
        pattern = (thousands ? QStringLiteral("###,###,###,###0.") : QStringLiteral("############0.")) + zeros;
      }))
    return {};

  rt::Money value;
  if (!step([&] { value = call.text ? textoACurrency(*call.text) : call.amount; })) return {};

  if (!step([&] {
        if (n < 0) rt::raiseInvalidProcedureCall(kRoutine);
        value = value.rounded(n);  // halves to the even neighbour
      }))
    return {};
  call.value = value;
  if (call.onlyValue && !call.failed) return {};

  // An empty pattern (its step failed and the answer went on) writes the value plainly.
  QString text;
  if (!step([&] { text = rt::Format(rt::Value(value), pattern); })) return {};
  if (n == 0 && (text.endsWith(u'.') || text.endsWith(u','))) text.chop(1);
  if (width > 0) text = rt::RellenaIzquierda(text, std::min(width, 25));
  return text;
}

}  // namespace

namespace {

// The last amounts written, by what the text depends on: the amount, the arguments, the
// decimals setting and the regional format. A scan writes the same line's and the same total's
// amounts several times (the line, the status bar, the total label). Only a call with every step
// clean is kept, so a failure is reported each time.
struct Written {
  bool valid = false;
  bool isText = false;
  QString text;
  int64_t raw = 0;
  int decimals = 0, width = 0;
  bool thousands = false;
  QString setting;
  QChar decimal, grouping, dates;
  int currencyDigits = 0;
  bool dayFirst = true;
  QString result;
};
constexpr size_t kWritten = 64;
thread_local Written tWritten[kWritten];

Written& writtenSlot(bool isText, const QString* text, int64_t raw, int decimals, bool thousands, int width) {
  size_t h = isText ? qHash(*text) : std::hash<int64_t>()(raw);
  h ^= static_cast<size_t>(decimals + 3) * 31u + (thousands ? 7u : 0u) + static_cast<size_t>(width) * 131u;
  return tWritten[h % kWritten];
}

bool sameCall(const Written& w, bool isText, const QString* text, int64_t raw, int decimals, bool thousands, int width) {
  if (!w.valid || w.isText != isText || w.decimals != decimals || w.thousands != thousands || w.width != width) return false;
  if (isText ? w.text != *text : w.raw != raw) return false;
  const rt::Regional& r = rt::regional();
  return w.decimal == r.decimalSeparator && w.grouping == r.thousandsSeparator && w.dates == r.dateSeparator &&
         w.currencyDigits == r.currencyDigits && w.dayFirst == r.dayFirst &&
         (decimals != -1 || w.setting == formatoSettings().CantidadDecimales);
}

QString fmtMonedaKept(FmtMonedaCall& call, int decimals, bool thousands, int width) {
  if (decimals == -3) return fmtMoneda(call, decimals, thousands, width);
  const bool isText = call.text != nullptr;
  const int64_t raw = isText ? 0 : call.amount.raw();
  Written& w = writtenSlot(isText, call.text, raw, decimals, thousands, width);
  if (sameCall(w, isText, call.text, raw, decimals, thousands, width)) return w.result;
  QString result = fmtMoneda(call, decimals, thousands, width);
  if (call.failed) {
    w.valid = false;
    return result;
  }
  const rt::Regional& r = rt::regional();
  w = Written{true, isText, isText ? *call.text : QString(), raw, decimals, width, thousands,
              decimals == -1 ? formatoSettings().CantidadDecimales : QString(), r.decimalSeparator, r.thousandsSeparator,
              r.dateSeparator, r.currencyDigits, r.dayFirst, result};
  return result;
}

}  // namespace

QString FmtMoneda(const QString& amount, int decimals, bool thousands, int width) {
  FmtMonedaCall call;
  call.text = &amount;
  return fmtMonedaKept(call, decimals, thousands, width);
}

QString FmtMoneda(rt::Money amount, int decimals, bool thousands, int width) {
  FmtMonedaCall call;
  call.amount = amount;
  return fmtMonedaKept(call, decimals, thousands, width);
}

rt::Money RedondeaMoneda(rt::Money amount) {
  std::optional<rt::RuntimeError> gaveUp;
  FmtMonedaCall call;
  call.amount = amount;
  call.gaveUp = &gaveUp;
  call.onlyValue = true;
  const QString text = fmtMoneda(call, -1, false, 0);
  if (gaveUp) throw *gaveUp;  // an empty text is no zero
  // Every step clean: the text shows the rounded amount exactly, no need to read it back.
  if (!call.failed) return call.value;
  return rt::CCur(rt::Value(text));
}

QString NormalizaDecimal(const QString& amount, int decimals, bool thousands) {
  return FmtMoneda(amount, decimals, thousands, 0).replace(u',', u'.');
}

QString FormateaNumeroAS400(const QString& number, int integerWidth, int decimalDigits) {
  if (integerWidth < 0) rt::raiseInvalidProcedureCall(QStringLiteral("FormateaNumeroAS400"));
  const QString sep = SeparadorDecimal();
  const qsizetype p = number.indexOf(sep);
  // Width 0 keeps the integer whole, rounded as any width does.
  const QString integerPattern = rt::String(std::max(integerWidth, 1), QLatin1Char('0'));

  const QString integerText = p < 0 ? number : number.left(p);
  QString integerPart = rt::Format(rt::Value(rt::Val(integerText)), integerPattern);
  QString decimalPart;
  if (p < 0) {
    decimalPart = rt::String(decimalDigits, QLatin1Char('0'));
  } else {
    const QString after = number.mid(p + sep.size());
    const QString trimmed = rt::Trim(after);
    decimalPart = trimmed.size() >= decimalDigits
                      ? rt::Left(trimmed, decimalDigits)
                      : trimmed + rt::String(decimalDigits - static_cast<int>(trimmed.size()), QLatin1Char('0'));
  }
  // A negative amount under one keeps its sign: "-0,50" is not "0,50".
  bool decimalsNonZero = false;
  for (QChar c : decimalPart) decimalsNonZero = decimalsNonZero || (c.isDigit() && c != u'0');
  if (!integerPart.startsWith(u'-') && leadingMinus(integerText) && decimalsNonZero)
    integerPart.prepend(u'-');
  return integerPart + decimalPart;
}

bool TextoABooleano(const QString& text, bool defaultValue) {
  static const QStringList kTrue = {QStringLiteral("TRUE"), QStringLiteral("VERDADERO"),
                                    QStringLiteral("-1"),   QStringLiteral("1"),
                                    QStringLiteral("SI"),   QStringLiteral("S")};
  static const QStringList kFalse = {QStringLiteral("FALSE"), QStringLiteral("FALSO"),
                                     QStringLiteral("0"),     QStringLiteral("NO"),
                                     QStringLiteral("N")};
  // The grids' own marks, read by the thousand in a save, answered without the lists.
  if (text.isEmpty() || text == QLatin1String("0")) return false;
  if (text == QLatin1String("1") || text == QLatin1String("-1")) return true;
  const QString t = text.toUpper();
  return defaultValue ? !kFalse.contains(t) : kTrue.contains(t);
}

QString FormatoFechaHora() { return QStringLiteral("dd/mm/yy hh:mm"); }
QString FormatoFecha() { return QStringLiteral("dd/mm/yy"); }
QString FormatoHora() { return QStringLiteral("hh:mm"); }

double ConvierteHora(const QString& hora, const QString& horas, const QString& minutos, bool parse) {
  if (parse) return readHoursMinutes(hora);
  const rt::Value v(hora);
  if (rt::IsDate(v)) return rt::Hour(v) * 60 + rt::Minute(v);
  if (!rt::Trim(hora).isEmpty()) return readHoursMinutes(hora);
  const double h = rt::Val(horas), m = rt::Val(minutos);
  return (h > 0 || m > 0) ? h * 60 + m : 0;
}

QString FormateaHora(double minutes, long& hours, long& rest, bool colon) {
  QString sep = formatoCfg(QStringLiteral("SeparadorHora"));
  if (colon) sep = QStringLiteral(":");
  if (rt::Trim(sep).isEmpty()) sep = QStringLiteral(":");
  if (sep != u".") {
    const int32_t whole = rt::CLng(rt::Value(minutes));  // halves to even; out of range raises 6
    hours = whole / 60;
    rest = whole % 60;
    // A negative time carries its sign once, in front, not on both parts.
    const QString sign = whole < 0 ? QStringLiteral("-") : QString();
    return sign + rt::Format(rt::Value(static_cast<int32_t>(std::abs(hours))), QStringLiteral("00")) + sep +
           rt::Format(rt::Value(static_cast<int32_t>(std::abs(rest))), QStringLiteral("00"));
  }
  // Decimal hours with a point whatever the regional separator.
  QString t = rt::Format(rt::Value(minutes / 60.0), QStringLiteral("#.00"));
  return t.replace(rt::regional().decimalSeparator, u'.');
}

QString FormateaHora(double minutes, bool colon) {
  long hours = 0, rest = 0;
  return FormateaHora(minutes, hours, rest, colon);
}

void MascaraHora(QLineEdit& box, int& key) {
  // A Qt line edit's "no limit" is its largest length, where the old box used 0.
  constexpr int kNoLimit = 32767;
  const QString routine;
  const QString typed = key > 0 && key <= 0xFFFF ? QString(QChar(key)) : QString();
  const QString candidate = rt::Trim(box.text()) + rt::Trim(typed);
  const qsizetype colon = candidate.indexOf(u':');
  if (key != 32) return;
  key = 0;
  if (candidate.isEmpty()) box.setMaxLength(kNoLimit);

  const auto show = [&](const QString& text, int maxLength) {
    // The limit goes first: a line edit cuts a text longer than its current limit.
    box.setMaxLength(std::max(maxLength, static_cast<int>(text.size())));
    box.setText(text);
    box.setSelection(static_cast<int>(text.size()) - 2, 2);
  };
  if (colon >= 0) {
    runStep(routine, [&] {
      if (rt::Val(candidate.mid(colon + 1)) > 60)
        show(candidate.left(colon) + QStringLiteral(":00"), box.maxLength());
    });
    return;
  }
  runStep(routine, [&] {
    const QString text = rt::Format(rt::Value(rt::Val(candidate)), QStringLiteral("00")) + QStringLiteral(":00");
    show(text, static_cast<int>(text.size()) + 2);
  });
}

QString SeparadorDecimal() {
  return rt::CStr(rt::Value(10.0 / 3.0)).contains(u',') ? QStringLiteral(",") : QStringLiteral(".");
}

int DiasDelMes(const QString& month, const QString& year) {
  const int m = rt::CInt(rt::Value(month));
  const int y = rt::CInt(rt::Value(year));
  // A month out of 1..12 is no month, rather than one of the next or previous year.
  if (m < 1 || m > 12) rt::raiseInvalidProcedureCall(QStringLiteral("DiasDelMes"));
  return rt::DateSerial(y, m, 1).addMonths(1).addDays(-1).day();
}

QString LimpiaCaracteresControl(const QString& value) {
  QString t = value;
  t.remove(QChar(0)).remove(rt::Chr(255)).remove(QChar(10));
  return rt::Trim(t);
}

}  // namespace common
