#include "support/TestEnvironment.h"

#include "platform/runtime/Regional.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace testsupport {

namespace {
QTemporaryDir& root() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/ventas-test-XXXXXX"));
  return dir;
}
}  // namespace

void installTestEnvironment() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
  rt::setRegional(rt::Regional::esAR());
  QDir().mkpath(testProgramFolder());
  QDir().mkpath(testTempFolder());
  qputenv("VENTAS_HOME", testProgramFolder().toUtf8());
  qputenv("VENTAS_TMP", testTempFolder().toUtf8());
}

QString testProgramFolder() { return root().path() + QStringLiteral("/home"); }
QString testTempFolder() { return root().path() + QStringLiteral("/tmp"); }

QString freshFolder(const QString& name) {
  QString path = root().path() + QStringLiteral("/") + name + QStringLiteral("-") +
                 QUuid::createUuid().toString(QUuid::Id128).left(8);
  QDir().mkpath(path);
  return path;
}

}  // namespace testsupport
