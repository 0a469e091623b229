#pragma once
// Windows-1252, the code page of the files shared with the family's Windows programs
// (INI files, fixed-record files, logs, device files).
// Every byte decodes: the five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the control characters of the same number, as Windows itself decodes them,
// so a file read and written back is unchanged. A character the code page cannot hold is
// written as "?".

#include <QByteArray>
#include <QChar>
#include <QString>

namespace rt {

QString fromCp1252(const QByteArray& bytes);
QString fromCp1252(const char* data, qsizetype size);
QByteArray toCp1252(const QString& text);

// One byte and one character; `ok` tells whether the character has a byte of its own.
QChar cp1252ToChar(unsigned char byte);
unsigned char charToCp1252(QChar ch, bool* ok = nullptr);

}  // namespace rt
