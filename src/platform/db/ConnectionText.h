#pragma once
// Connection texts in the old ADO form ("Provider=...;Server=...;Database =...;Pwd=...;"): the
// one reader and the one writer of their items. Everything that reads an item (the engine
// choice, the SQLite file, the ODBC translation, the trace's password mask) goes through
// connectionItems(); everything that writes a value into such a text goes through
// connectionValue(), so that a value read back is the value written: a password holding
// ";Data Source=x.db;" stays one password and adds no item of its own.
//
// Reading: items are "key=value" separated by ";"; a key is compared without regard to case or
// to blanks around and inside it ("Database =x" names "Database"). A value is taken trimmed, or
// between quotes ("..." or '...', the quote doubled inside) or, as ODBC writes it, between
// braces ({...}, "}}" inside); after a closing quote the rest of the item is ignored. An item
// without "=" is no item.

#include <QList>
#include <QString>

namespace db {

struct ConnectionItem {
  QString key;    // trimmed, as written
  QString value;  // unquoted
  // Where the item lies in the text: [begin, end) the whole item, [valueBegin, valueEnd) its
  // value as written (quotes included).
  qsizetype begin = 0;
  qsizetype end = 0;
  qsizetype valueBegin = 0;
  qsizetype valueEnd = 0;
};

QList<ConnectionItem> connectionItems(const QString& connectionString);

// The value of the first item named `key`; a null QString when there is none.
QString connectionItem(const QString& connectionString, const QString& key);

// A value as an item holds it: as it stands when the reader gives it back unchanged, otherwise
// between double quotes with every double quote doubled.
QString connectionValue(const QString& value);

// "key=value;" with the value written by connectionValue().
QString connectionItemText(const QString& key, const QString& value);

}  // namespace db
