#pragma once
// The shared text conversions: amounts shown and rounded, fixed-width numbers, yes/no texts,
// display formats, times of day in hours and minutes, the decimal separator, days of a month.

#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"

#include <QString>
#include <functional>

class QLineEdit;

namespace common {

// What the conversions read of the session's settings. The settings load fills it; until
// then a setting reads as absent (" ").
struct FormatoSettings {
  QString CantidadDecimales = QStringLiteral(" ");  // amount decimals, as stored (text)
  std::function<QString(const QString& key)> Cfg;   // settings reader; empty: every key absent
};
FormatoSettings& formatoSettings();
// The settings value of `key` through the installed reader; " " when there is none.
QString formatoCfg(const QString& key);

// Where FmtMoneda and MascaraHora send a failure they trap: the answer 4 repeats the failing
// step, 5 goes on with the next one, anything else leaves (FmtMoneda then returns "").
// Without a handler the answer is "leave". Returns the handler it replaces.
using FormatoErrorHandler = std::function<int(const rt::RuntimeError& error, const QString& routine)>;
FormatoErrorHandler setFormatoErrorHandler(FormatoErrorHandler handler);
inline constexpr int kRespuestaReintentar = rt::kRespuestaReintentar;
inline constexpr int kRespuestaIgnorar = rt::kRespuestaIgnorar;

// Decimals selector: -3 unchanged, -1 the amount-decimals setting, 0 the currency digits,
// -2 none, n > 0 n decimals. Width 0 no padding; above 25 counts as 25.
QString FmtMoneda(const QString& amount, int decimals, bool thousands, int width = 0);
// The amount written as the regional text first (what -3 returns), then as above.
QString FmtMoneda(rt::Money amount, int decimals, bool thousands, int width = 0);
// Rounds as FmtMoneda shows (selector -1, no grouping) and reads the text back. When FmtMoneda
// gives up on a failure, that failure is raised here instead of turning into a zero.
rt::Money RedondeaMoneda(rt::Money amount);

// FmtMoneda without padding, every "," of it turned into ".".
QString NormalizaDecimal(const QString& amount, int decimals, bool thousands);
// Integer digits zero-filled to `integerWidth`, then `decimalDigits` decimals, no separator.
QString FormateaNumeroAS400(const QString& number, int integerWidth, int decimalDigits);
bool TextoABooleano(const QString& text, bool defaultValue);
QString FormatoFechaHora();
QString FormatoFecha();
QString FormatoHora();
// Minutes of a time text ("8:30" gives 510). The callers pass "HHHH" and "MM" as the hours
// and minutes texts, which count only for a blank time text.
double ConvierteHora(const QString& hora, const QString& horas = QStringLiteral("HHHH"),
                     const QString& minutos = QStringLiteral("MM"), bool parse = false);
// "hh:mm" (or the SeparadorHora setting between them; "." gives decimal hours "1.50").
// `hours` and `rest` receive the whole hours and the remaining minutes (not with ".").
QString FormateaHora(double minutes, long& hours, long& rest, bool colon);
QString FormateaHora(double minutes, bool colon = false);
// Key-press handler of a time box; `key` may be set to 0 (swallowed).
void MascaraHora(QLineEdit& box, int& key);
QString SeparadorDecimal();
// Raises a type mismatch for a text that is no number, an invalid call for a month out of
// 1..12 or a year out of range; two-digit years as the old date functions read them.
int DiasDelMes(const QString& month, const QString& year);
QString LimpiaCaracteresControl(const QString& value);

// Leading number of a text, whatever the regional format (rt::Val): blanks ignored, optional
// sign, digits and a point (and an exponent); 0 when none.
double NumeroInicial(const QString& text);

}  // namespace common
