#pragma once
// Rows a statement returned, fully fetched (client-side), with the column facts of the old layer.

#include "platform/runtime/Value.h"

#include <QList>
#include <QString>
#include <QVector>

namespace db {

// Field type codes as the old layer numbers them.
enum FieldType : int {
  adEmpty = 0, adSmallInt = 2, adInteger = 3, adSingle = 4, adDouble = 5, adCurrency = 6, adDate = 7,
  adBSTR = 8, adBoolean = 11, adVariant = 12, adDecimal = 14, adTinyInt = 16, adUnsignedTinyInt = 17,
  adUnsignedSmallInt = 18, adUnsignedInt = 19, adBigInt = 20, adUnsignedBigInt = 21, adFileTime = 64,
  adGUID = 72, adBinary = 128, adChar = 129, adWChar = 130, adNumeric = 131, adDBDate = 133,
  adDBTime = 134, adDBTimeStamp = 135, adDBFileTime = 137, adVarChar = 200, adLongVarChar = 201,
  adVarWChar = 202, adLongVarWChar = 203, adVarBinary = 204, adLongVarBinary = 205,
};

struct Column {
  QString name;
  QString declaredType;  // as declared in the schema ("varchar(50)", "money", ...), may be empty
  int type = adVariant;  // FieldType
  int definedSize = 0;   // characters for texts, bytes for binaries, the type's size otherwise
  QString baseTable;     // the table the column comes from, when known
  QString baseColumn;
  bool keyColumn = false;  // part of the base table's primary key
};

struct ResultSet {
  QVector<Column> columns;
  QVector<QVector<rt::Value>> rows;
  // The single table the SELECT reads, when it reads one; empty otherwise (not updatable).
  QString baseTable;
  int columnIndex(const QString& name) const;  // without regard to case; -1 when absent
};

// Maps a declared column type ("varchar(20)", "money", "bit", "datetime", ...) to the old
// layer's field type and defined size.
struct TypeInfo {
  int type = adVariant;
  int definedSize = 0;
};
TypeInfo typeFromDeclared(const QString& declaredType);

}  // namespace db
