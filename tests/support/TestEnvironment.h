#pragma once
// The environment every test runs in: es-AR pinned, temporary program and temporary folders
// (VENTAS_HOME, VENTAS_TMP) that are removed when the test program ends.

#include <QString>

namespace testsupport {

void installTestEnvironment();
QString testProgramFolder();
QString testTempFolder();
// A fresh, empty folder of its own for one test (under the temporary root).
QString freshFolder(const QString& name);

}  // namespace testsupport
