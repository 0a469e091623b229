#pragma once
// A QString as a std::string, for GoogleTest's comparisons and messages. One for every test file:
// a copy of its own in each file kept those files out of each other's unity batches.

#include <QString>

#include <string>

inline std::string str(const QString& s) { return s.toStdString(); }
