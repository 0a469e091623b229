#include "platform/db/sqlite/SqliteFunctionHelpers.h"

#include "platform/db/ServerTypes.h"
#include "platform/db/TSqlDate.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/TSqlDialect.h"

#include <QChar>
#include <QString>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

// CONVERT and CAST, and the date functions, as the server has them.
namespace db::sqlite::fn {

// ---- CONVERT / CAST ------------------------------------------------------------------------------

// The stored form, with the milliseconds when there are any ("2006-12-12 15:50:59.997").
QString storedDateTime(const SrvDateTime& dt) {
  QString s = tsql::canonicalDateTime(dt);
  if (dt.msecs != 0) s += QStringLiteral(".%1").arg(dt.msecs, 3, 10, QLatin1Char('0'));
  return s;
}

// The server's datetime keeps time in steps of 1/300 second (.000, .003, .007).
void roundToDatetimeTicks(SrvDateTime& dt) {
  const int ticks = int(std::lround(dt.msecs * 0.3));
  dt.msecs = int(std::lround(ticks / 0.3));
  if (dt.msecs >= 1000) {
    dt.msecs -= 1000;
    if (++dt.secs >= 86400) {
      dt.secs -= 86400;
      dt.date = dt.date.addDays(1);
    }
  }
}

// A GUID as the server reads one: 8-4-4-4-12 hexadecimal digits, optionally in braces.
bool guidText(const QString& text, QString& out) {
  QString t = text.trimmed();
  if (t.startsWith(u'{') && t.endsWith(u'}')) t = t.mid(1, t.size() - 2);
  if (t.size() != 36) return false;
  for (qsizetype i = 0; i < t.size(); ++i) {
    const QChar c = t[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != u'-') return false;
    } else if (!(c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'))) {
      return false;
    }
  }
  out = t.toUpper();
  return true;
}

// The server's failures of CONVERT / CAST, by the type converted to.
void notInteger(sqlite3_context* ctx, sqlite3_value* v, const char* type) {
  serverFail(ctx, 245, QStringLiteral("Error de conversión al convertir el valor varchar '%1' al tipo de datos %2.")
                           .arg(valueText(v), QLatin1String(type)));
}

void integerOverflow(sqlite3_context* ctx, sqlite3_value* v, const char* type) {
  if (sqlite3_value_type(v) == SQLITE_TEXT)
    serverFail(ctx, 248, QStringLiteral("La conversión del valor varchar '%1' ha desbordado una columna %2.")
                             .arg(valueText(v), QLatin1String(type)));
  else
    serverFail(ctx, 8115, QStringLiteral("Error de desbordamiento aritmético al convertir expression al tipo de datos %1.")
                              .arg(QLatin1String(type)));
}

void notNumber(sqlite3_context* ctx, const char* type) {
  serverFail(ctx, 8114, QStringLiteral("Error al convertir el tipo de datos varchar a %1.").arg(QLatin1String(type)));
}

void notDate(sqlite3_context* ctx) {
  serverFail(ctx, 241, QStringLiteral("Error de conversión al convertir la fecha y/u hora a partir de una cadena de caracteres."));
}

void convertFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const tsql::DeclaredType type = tsql::parseDeclaredType(argText(argv[0]));
  sqlite3_value* v = argv[1];
  const int style = (argc > 2 && sqlite3_value_type(argv[2]) != SQLITE_NULL) ? int(sqlite3_value_int64(argv[2])) : -1;
  if (sqlite3_value_type(v) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  using tsql::TypeId;
  const tsql::ServerType* t = type.type && type.type->serverName ? type.type : nullptr;
  const tsql::TypeKind kind = t ? t->kind : tsql::TypeKind::Other;
  const TypeId id = t ? t->id : TypeId::SqlVariant;
  const bool max = type.length == tsql::DeclaredType::kMax;
  int64_t i = 0;
  double d = 0;
  // No number converts to these: the server refuses the cast itself.
  const bool numberRefused = id == TypeId::Date || id == TypeId::DateTime2 || id == TypeId::Time ||
                             id == TypeId::DateTimeOffset || id == TypeId::UniqueIdentifier || id == TypeId::Xml;
  const int vt = sqlite3_value_type(v);
  if (t && numberRefused && (vt == SQLITE_INTEGER || vt == SQLITE_FLOAT)) {
    const int64_t n = sqlite3_value_int64(v);
    const char* from = vt == SQLITE_FLOAT ? "float" : (n < -2147483648LL || n > 2147483647LL) ? "bigint" : "int";
    serverFail(ctx, 529, QStringLiteral("No se permite la conversión explícita del tipo de datos %1 a %2.")
                             .arg(QLatin1String(from), QLatin1String(t->name)));
    return;
  }
  if (id == TypeId::UniqueIdentifier) {
    QString guid;
    if (!guidText(valueText(v), guid)) {
      serverFail(ctx, 8169, QStringLiteral("Error de conversión al convertir una cadena de caracteres en uniqueidentifier."));
      return;
    }
    resultText(ctx, guid);
    return;
  }
  if (kind == tsql::TypeKind::Text) {
    QString out;
    SrvDateTime dt;
    if (style >= 0 && sqlite3_value_type(v) == SQLITE_TEXT && tsql::parseStoredDate(argText(v), dt)) {
      out = tsql::formatDateStyle(dt, style);
      if (out.isEmpty()) {
        resultError(ctx, QStringLiteral("Estilo de fecha no soportado (%1)").arg(style));
        return;
      }
    } else {
      out = valueText(v);
    }
    // Without a length the server gives 30 characters; the long types and uniqueidentifier
    // keep the value whole.
    int len = max || !t->sized ? -1 : type.length;
    if (len < 0 && !max && t->sized) len = 30;
    if (id == TypeId::SysName) len = t->size;
    if (len >= 0 && out.size() > len) out.truncate(len);
    if (len >= 0 && (id == TypeId::Char || id == TypeId::NChar)) out = out.leftJustified(len, u' ');
    resultText(ctx, out);
    return;
  }
  const bool integer = id == TypeId::Int || id == TypeId::SmallInt || id == TypeId::TinyInt ||
                       id == TypeId::BigInt || id == TypeId::Bit;
  if (kind == tsql::TypeKind::Number && integer) {
    const Num k = numberOf(v, i, d);
    if (k == Num::None) {
      const QString text = valueText(v).trimmed().toLower();
      if (id == TypeId::Bit && (text == QLatin1String("true") || text == QLatin1String("false"))) {
        sqlite3_result_int(ctx, text == QLatin1String("true") ? 1 : 0);
        return;
      }
      notInteger(ctx, v, t->name);
      return;
    }
    if (k == Num::Real) {
      if (sqlite3_value_type(v) == SQLITE_TEXT && id != TypeId::Bit) {
        notInteger(ctx, v, t->name);  // the server reads no decimals into an int
        return;
      }
      if (!std::isfinite(d) || std::fabs(d) > 9.2e18) {
        integerOverflow(ctx, v, t->name);
        return;
      }
      i = int64_t(std::trunc(d));
      if (id == TypeId::Bit && d != 0) i = 1;
    }
    if (id == TypeId::Bit) {
      sqlite3_result_int(ctx, i != 0 ? 1 : 0);
      return;
    }
    const int64_t lo = id == TypeId::TinyInt ? 0 : id == TypeId::SmallInt ? -32768 : id == TypeId::BigInt ? std::numeric_limits<int64_t>::min() : -2147483648LL;
    const int64_t hi = id == TypeId::TinyInt ? 255 : id == TypeId::SmallInt ? 32767 : id == TypeId::BigInt ? std::numeric_limits<int64_t>::max() : 2147483647LL;
    if (i < lo || i > hi) {
      integerOverflow(ctx, v, t->name);
      return;
    }
    sqlite3_result_int64(ctx, i);
    return;
  }
  if (kind == tsql::TypeKind::Number) {
    const Num k = numberOf(v, i, d);
    if (k == Num::None) {
      notNumber(ctx, id == TypeId::Decimal ? "numeric" : t->name);
      return;
    }
    double x = k == Num::Int ? double(i) : d;
    int scale = -1;
    if (id == TypeId::Money || id == TypeId::SmallMoney) scale = 4;
    else if (id == TypeId::Decimal) scale = type.scale < 0 ? 0 : type.scale;
    if (scale == 0) {
      if (k == Num::Int) {
        sqlite3_result_int64(ctx, i);
        return;
      }
      x = roundAway(x, 0);
      if (std::fabs(x) < 9.2e18) {
        sqlite3_result_int64(ctx, int64_t(x));
        return;
      }
    }
    if (scale > 0) x = roundAway(x, scale);
    if (k == Num::Int && scale != -1) {
      sqlite3_result_int64(ctx, i);
      return;
    }
    sqlite3_result_double(ctx, x);
    return;
  }
  if (kind == tsql::TypeKind::Date || kind == tsql::TypeKind::Time) {
    SrvDateTime dt;
    if (!valueToDate(v, dt, style)) {
      notDate(ctx);
      return;
    }
    if (id == TypeId::Date) dt.secs = 0;
    if (id == TypeId::SmallDateTime && dt.secs % 60 >= 30) {
      dt.secs += 60 - dt.secs % 60;
      if (dt.secs >= 86400) {
        dt.secs -= 86400;
        dt.date = dt.date.addDays(1);
      }
    }
    if (id == TypeId::SmallDateTime) dt.secs -= dt.secs % 60;
    if (id == TypeId::Date || id == TypeId::SmallDateTime) dt.msecs = 0;
    if (id == TypeId::DateTime) roundToDatetimeTicks(dt);
    if (id == TypeId::Time) {
      resultText(ctx, tsql::formatDateStyle(dt, 108));
      return;
    }
    resultText(ctx, storedDateTime(dt));
    return;
  }
  resultError(ctx, QStringLiteral("Tipo no soportado en la conversión (%1)").arg(argText(argv[0])));
}

// ---- dates ---------------------------------------------------------------------------------------

Part partOf(sqlite3_value* v) { return tsql::datePartOf(argText(v)); }

bool dateArg(sqlite3_context* ctx, sqlite3_value* v, SrvDateTime& dt) {
  if (valueToDate(v, dt)) return true;
  resultError(ctx, conversionFailed(v, "fecha"));
  return false;
}

void normalize(SrvDateTime& dt, qint64 extraMs) {
  qint64 ms = qint64(dt.secs) * 1000 + dt.msecs + extraMs;
  qint64 days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  ms -= days * 86400000;
  dt.date = dt.date.addDays(days);
  dt.secs = int(ms / 1000);
  dt.msecs = int(ms % 1000);
}

void dateaddFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  const Part part = partOf(argv[0]);
  int64_t i = 0;
  double d = 0;
  const Num k = numberOf(argv[1], i, d);
  if (k == Num::None) {
    resultError(ctx, conversionFailed(argv[1], "entero"));
    return;
  }
  const qint64 n = k == Num::Int ? i : qint64(std::trunc(d));
  SrvDateTime dt;
  if (!dateArg(ctx, argv[2], dt)) return;
  switch (part) {
    case Part::Year: dt.date = dt.date.addYears(int(n)); break;
    case Part::Quarter: dt.date = dt.date.addMonths(int(n * 3)); break;
    case Part::Month: dt.date = dt.date.addMonths(int(n)); break;
    case Part::DayOfYear:
    case Part::Day:
    case Part::Weekday: dt.date = dt.date.addDays(n); break;
    case Part::Week: dt.date = dt.date.addDays(n * 7); break;
    case Part::Hour: normalize(dt, n * 3600000); break;
    case Part::Minute: normalize(dt, n * 60000); break;
    case Part::Second: normalize(dt, n * 1000); break;
    case Part::Millisecond: normalize(dt, n); break;
    case Part::None:
      sqlite3_result_error(ctx, "Parte de fecha no válida", -1);
      return;
  }
  if (!dt.date.isValid() || dt.date.year() < 1753 || dt.date.year() > 9999) {
    sqlite3_result_error(ctx, "Fecha fuera de rango", -1);
    return;
  }
  resultText(ctx, storedDateTime(dt));
}

void datediffFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  const Part part = partOf(argv[0]);
  SrvDateTime a, b;
  if (!dateArg(ctx, argv[1], a) || !dateArg(ctx, argv[2], b)) return;
  const qint64 days = a.date.daysTo(b.date);
  // Counts the boundaries crossed between the two, as the server does.
  qint64 r = 0;
  switch (part) {
    case Part::Year: r = b.date.year() - a.date.year(); break;
    case Part::Quarter:
      r = (b.date.year() * 4 + (b.date.month() - 1) / 3) - (a.date.year() * 4 + (a.date.month() - 1) / 3);
      break;
    case Part::Month: r = (b.date.year() * 12 + b.date.month()) - (a.date.year() * 12 + a.date.month()); break;
    case Part::DayOfYear:
    case Part::Day:
    case Part::Weekday: r = days; break;
    case Part::Week: r = (b.date.toJulianDay() + 1) / 7 - (a.date.toJulianDay() + 1) / 7; break;  // Sunday starts
    case Part::Hour: r = days * 24 + b.secs / 3600 - a.secs / 3600; break;
    case Part::Minute: r = days * 1440 + b.secs / 60 - a.secs / 60; break;
    case Part::Second: r = days * 86400 + b.secs - a.secs; break;
    case Part::Millisecond: r = (days * 86400 + b.secs - a.secs) * 1000 + b.msecs - a.msecs; break;
    case Part::None:
      sqlite3_result_error(ctx, "Parte de fecha no válida", -1);
      return;
  }
  sqlite3_result_int64(ctx, r);
}

qint64 datePartValue(Part part, const SrvDateTime& dt, bool& ok) {
  ok = true;
  const QDate& d = dt.date;
  switch (part) {
    case Part::Year: return d.year();
    case Part::Quarter: return (d.month() - 1) / 3 + 1;
    case Part::Month: return d.month();
    case Part::DayOfYear: return d.dayOfYear();
    case Part::Day: return d.day();
    case Part::Week: {
      const int jan1 = QDate(d.year(), 1, 1).dayOfWeek();  // 1 = Monday
      return (d.dayOfYear() - 1 + (jan1 - 1)) / 7 + 1;
    }
    case Part::Weekday: return d.dayOfWeek();
    case Part::Hour: return dt.secs / 3600;
    case Part::Minute: return (dt.secs / 60) % 60;
    case Part::Second: return dt.secs % 60;
    case Part::Millisecond: return dt.msecs;
    case Part::None: break;
  }
  ok = false;
  return 0;
}

void datepartFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  SrvDateTime dt;
  if (!dateArg(ctx, argv[1], dt)) return;
  bool ok;
  const qint64 r = datePartValue(partOf(argv[0]), dt, ok);
  if (!ok) {
    sqlite3_result_error(ctx, "Parte de fecha no válida", -1);
    return;
  }
  sqlite3_result_int64(ctx, r);
}

void datenameFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) {
    sqlite3_result_null(ctx);
    return;
  }
  SrvDateTime dt;
  if (!dateArg(ctx, argv[1], dt)) return;
  static const char* months[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                 "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  static const char* days[] = {"Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado", "Domingo"};
  const Part part = partOf(argv[0]);
  if (part == Part::Month) {
    resultText(ctx, QString::fromUtf8(months[dt.date.month() - 1]));
    return;
  }
  if (part == Part::Weekday) {
    resultText(ctx, QString::fromUtf8(days[dt.date.dayOfWeek() - 1]));
    return;
  }
  bool ok;
  const qint64 r = datePartValue(part, dt, ok);
  if (!ok) {
    sqlite3_result_error(ctx, "Parte de fecha no válida", -1);
    return;
  }
  resultText(ctx, QString::number(r));
}

template <Part P>
void partFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  SrvDateTime dt;
  if (!dateArg(ctx, argv[0], dt)) return;
  bool ok;
  sqlite3_result_int64(ctx, datePartValue(P, dt, ok));
}

void soloFechaFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  SrvDateTime dt;
  if (!dateArg(ctx, argv[0], dt)) return;
  dt.secs = 0;
  dt.msecs = 0;
  resultText(ctx, tsql::canonicalDateTime(dt));
}

void isdateFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  SrvDateTime dt;
  sqlite3_result_int(ctx, sqlite3_value_type(argv[0]) == SQLITE_TEXT && tsql::parseDateValue(argText(argv[0]), dt) ? 1 : 0);
}

void trancountFn(sqlite3_context* ctx, int, sqlite3_value**) {
  sqlite3_result_int(ctx, sqlite3_get_autocommit(sqlite3_context_db_handle(ctx)) ? 0 : 1);
}

template void partFn<Part::Year>(sqlite3_context*, int, sqlite3_value**);
template void partFn<Part::Month>(sqlite3_context*, int, sqlite3_value**);
template void partFn<Part::Day>(sqlite3_context*, int, sqlite3_value**);

}  // namespace db::sqlite::fn
