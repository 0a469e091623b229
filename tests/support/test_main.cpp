// Test entry point: a QApplication on the offscreen platform, the es-AR regional format pinned,
// and the program and temporary folders pointed at a fresh temporary directory.
#include "support/LoteListener.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  testsupport::installTestEnvironment();
  // CTest runs a program's tests in a few processes ("lotes", VENTAS_TEST_LOTE set): each test
  // starts on emptied program and temporary folders, and only a failing test's output is shown.
  if (!qEnvironmentVariableIsEmpty("VENTAS_TEST_LOTE")) testsupport::installLoteListener();
  return RUN_ALL_TESTS();
}
