// DB_Dll: SQL literals, column type classes, adding a column and object-name helpers.
#include "data/DB_Dll.h"

#include "platform/db/Literals.h"
#include "platform/db/ResultSet.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QRegularExpression>
#include <cmath>

using namespace helper;

namespace data {

namespace {

// A plain or bracketed name of a table or column; nothing else reaches ALTER TABLE.
bool esIdentificador(const QString& name) {
  // One leading letter or underscore plus up to 127 more characters gives the 128-character
  // ceiling. A point is not accepted, so "dbo.Clientes" fails here; AddField writes the "dbo."
  // itself.
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_@#$]{0,127}$"));
  // Between 1 and 128 characters with no bracket among them, so a name holding an escaped "]]" is
  // refused. Blanks and points are accepted inside the brackets.
  static const QRegularExpression bracketed(QStringLiteral("^\\[[^\\[\\]]{1,128}\\]$"));
  return plain.match(name).hasMatch() || bracketed.match(name).hasMatch();
}

}  // namespace

// The kind picks the form of the literal: "@" a number, "'" a date or quoted text, anything else
// the value's text as it stands. A null becomes 0 under "@" but NULL under the other two, so a
// numeric column written with "@" never receives NULL.
QString DB_Dll::SQLValue(const rt::Value& value, const QString& kind) {
  if (kind == QLatin1String("@")) {
    if (value.isNull()) return QStringLiteral("0");
    // A Double or Currency reads back from its own text as below, without writing it.
    if (value.kind() == rt::Value::Kind::Currency) return db::numberLiteral(value.moneyValue());
    if (value.kind() == rt::Value::Kind::Double) {
      const double d = value.doubleValue();
      // Infinity and NaN have no currency value, so they are replaced by a default Money before
      // the conversion is tried.
      return db::numberLiteral(std::isfinite(d) ? rt::CCurOfText(d) : rt::Money());
    }
    return db::numberLiteral(utiles().TextoACurrency(rt::toText(value)));
  }
  if (kind == QLatin1String("'")) {
    if (value.isNull()) return QStringLiteral("NULL");
    // A date is written in the one form every server reads the same way, whatever its
    // language or date format: never as the workstation's day/month text.
    if (value.isDate()) return db::dateLiteral(value.dateValue());
    return db::textLiteral(rt::toText(value));
  }
  if (value.isNull()) return QStringLiteral("NULL");
  return rt::toText(value);
}

// Both names are checked before any SQL is built, and the first bad one is reported and ends the
// call. Failures go to TratamientoErrores and the method returns nothing, so a caller can't tell
// from the call whether the column was added.
void DB_Dll::AddField(const QString& Tabla, const QString& Campo, const QString& Tipo, bool PermiteNulos,
                      const std::optional<QString>& ValorDefault) {
  for (const QString& name : {Tabla, Campo}) {
    if (!esIdentificador(name.trimmed())) {  // blanks around a name are harmless
      TratamientoErrores(rt::RuntimeError(rt::kErrInvalidProcedureCall,
                                          QStringLiteral("\"%1\" no es un nombre de tabla o columna válido.").arg(name),
                                          QStringLiteral("DB_Dll")),
                         ui::vbOKOnly | ui::vbCritical, QStringLiteral("errAddField"));
      return;
    }
  }
  const QString nulos = PermiteNulos ? QStringLiteral(" Null ") : QStringLiteral(" Not Null ");
  // Without a default there is no constraint clause at all. For table Clientes, column Saldo and
  // default 0 it reads CONSTRAINT DF_Clientes_Saldo DEFAULT (0).
  const QString porDefecto = ValorDefault ? QStringLiteral(" CONSTRAINT DF_") + Tabla.trimmed() + QStringLiteral("_") +
                                                Campo.trimmed() + QStringLiteral(" DEFAULT (") + *ValorDefault +
                                                QStringLiteral(")")
                                          : QString();
  QString sql = QStringLiteral("ALTER TABLE dbo.") + Tabla + QStringLiteral(" ADD ") + Campo + QStringLiteral(" ") + Tipo +
                nulos + porDefecto;
  // The same statement runs again for as long as the error handler answers vbRetry; success or any
  // other answer leaves the loop.
  for (;;) {
    try {
      long afectadas = 0;
      EjecutaConsultaSQL(sql, afectadas);
      return;
    } catch (const rt::RuntimeError& e) {
      if (TratamientoErrores(e, 18, QStringLiteral("errAddField")) == ui::vbRetry) continue;
      return;
    }
  }
}

bool DB_Dll::adodate(int Qtype) {
  switch (Qtype) {
    case db::adDate: case db::adDBDate: case db::adDBTime: case db::adDBTimeStamp: case db::adDBFileTime:
    case db::adFileTime:
      return true;
    default:
      return false;
  }
}

bool DB_Dll::ADOText(int Qtype) {
  switch (Qtype) {
    case db::adBSTR: case db::adChar: case db::adWChar: case db::adVarChar: case db::adLongVarChar:
    case db::adVarWChar: case db::adLongVarWChar:
      return true;
    default:
      return false;
  }
}

// Currency and boolean are not in this list: they have their own tests, so a caller wanting every
// number-like type must ask those too.
bool DB_Dll::ADONumeric(int Qtype) {
  switch (Qtype) {
    case db::adSmallInt: case db::adInteger: case db::adSingle: case db::adDouble: case db::adDecimal:
    case db::adTinyInt: case db::adUnsignedTinyInt: case db::adUnsignedSmallInt: case db::adUnsignedInt:
    case db::adBigInt: case db::adUnsignedBigInt: case db::adNumeric:
      return true;
    default:
      return false;
  }
}

bool DB_Dll::ADOCurrency(int Qtype) { return Qtype == db::adCurrency; }

bool DB_Dll::ADOBoolean(int Qtype) { return Qtype == db::adBoolean; }

// The quote returned for dates and texts is the same mark SQLValue takes as its quoting kind.
QString DB_Dll::ADOComilla(int Qtype) {
  return adodate(Qtype) || ADOText(Qtype) ? QStringLiteral("'") : QString();
}

// With one point, "dbo.Clientes" gives "Clientes" when rnPart is true and "dbo" when false. With
// two or more, rnPart is ignored and StripOwner also shortens the caller's string.
QString DB_Dll::stSTF(QString& rsName, bool rnPart) {
  if (rsName.count(QLatin1Char('.')) >= 2) return StripOwner(rsName);
  const int punto = rt::InStr(rsName, QStringLiteral("."));
  if (rnPart) return punto > 0 ? rt::Mid(rsName, punto + 1) : rsName;
  return rt::Left(rsName, punto - 1);  // a name without a point: invalid argument
}

QString DB_Dll::AddBrackets(const QString& rObjName) {
  if (rObjName.contains(QLatin1Char(' ')) && !rObjName.startsWith(QLatin1Char('[')))
    return QStringLiteral("[") + rObjName + QStringLiteral("]");
  return rObjName;
}

QString DB_Dll::StripConnect(const QString& rsTblName) {
  const int flecha = rt::InStr(rsTblName, QStringLiteral("->"));
  if (flecha == 0) return rsTblName;
  // The character before the arrow goes too: in "Clientes -> X" the arrow is at 10, so 8
  // characters stay.
  return rt::Left(rsTblName, flecha - 2);
}

QString DB_Dll::StripBrackets(const QString& rsObjName) {
  if (!rsObjName.startsWith(QLatin1Char('['))) return rsObjName;
  // Positions count from 1: "[Mi tabla]" has 10 characters, so 8 are taken from the second. The
  // closing bracket is taken for granted.
  return rt::Mid(rsObjName, 2, rt::Len(rsObjName) - 2);
}

// Cuts through the first point only, so "srv.dbo.T" becomes "dbo.T". The argument itself is
// changed as well as returned; pass a copy if the full name is still needed.
QString DB_Dll::StripOwner(QString& rsTblName) {
  const int punto = rt::InStr(rsTblName, QStringLiteral("."));
  if (punto > 0) rsTblName = rt::Mid(rsTblName, punto + 1);
  return rsTblName;
}

// Returns the folder, without its final separator, and not the file's name: "datos/x.txt" gives
// "datos". A name with no separator gives an empty text.
QString DB_Dll::StripFileName(const QString& rsFileName) {
  // Paths of this platform use "/", those written by the family's Windows programs "\".
  const int barra = std::max(rsFileName.lastIndexOf(QLatin1Char('\\')), rsFileName.lastIndexOf(QLatin1Char('/')));
  if (barra < 0) return QString();
  return rsFileName.left(barra);
}

}  // namespace data
