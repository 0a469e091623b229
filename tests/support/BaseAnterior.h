#pragma once
// The file the program made before the balances were kept: tests/data/base-anterior.sql.gz (the
// dump of its demo file, its schema and demo as they stood) loaded into a new file, not brought up.

#include <QString>

namespace testsupport {

// Writes it at `archivo`; the reason when it could not.
QString creaBaseAnterior(const QString& archivo);

}  // namespace testsupport
