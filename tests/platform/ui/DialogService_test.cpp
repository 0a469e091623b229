/*
 * Checks the dialog service twice: at run time, by swapping the installed service and reading it
 * back, and at source level, by scanning the .cpp and .h files under src and app for direct uses
 * of Qt's dialog classes.
 */
#include "platform/ui/DialogService.h"
#include "platform/ui/QtDialogService.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>

namespace dialogservice_test {
namespace {

TEST(DialogService, QtServiceUnlessAnotherIsInstalled) {
  EXPECT_NE(dynamic_cast<ui::QtDialogService*>(&ui::dialogs()), nullptr);
  ui::QtDialogService other;
  // Installing returns the service it replaces, null when that was the default; passing null
  // brings the default back, which must happen before the local `other` is destroyed.
  EXPECT_EQ(ui::installDialogService(&other), nullptr);
  EXPECT_EQ(&ui::dialogs(), &other);
  EXPECT_EQ(ui::installDialogService(nullptr), &other);
  EXPECT_NE(&ui::dialogs(), &other);
}

// Every box and dialog of the program goes through the service, so that tests and unattended
// runs can answer them; a direct use would hang a test or a batch run.
TEST(DialogService, NoOtherCodeOpensQtDialogsDirectly) {
  // The word boundaries match whole names only; an #include of one of these classes counts too.
  const QRegularExpression direct(QStringLiteral("\\b(QMessageBox|QInputDialog|QFileDialog)\\b"));
  QStringList offenders;
  for (const char* dir : {"src", "app"}) {
    QDirIterator it(QStringLiteral(VENTAS_SOURCE_DIR "/") + QString::fromLatin1(dir),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      if (path.endsWith(QStringLiteral("platform/ui/QtDialogService.cpp"))) continue;
      QFile f(path);
      if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
      QTextStream in(&f);
      int lineNo = 0;
      while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNo;
        const qsizetype comment = line.indexOf(QStringLiteral("//"));
        if (comment >= 0) line.truncate(comment);
        // sizeof counts the terminating NUL, which makes up for the slash after the root: with
        // root "/w" it is 3, so "/w/src/a.cpp" is reported as "src/a.cpp:12".
        if (direct.match(line).hasMatch())
          offenders << path.mid(qsizetype(sizeof(VENTAS_SOURCE_DIR))) + QLatin1Char(':') +
                           QString::number(lineNo);
      }
    }
  }
  EXPECT_TRUE(offenders.isEmpty()) << offenders.join(QStringLiteral("\n")).toStdString();
}

}  // namespace
}  // namespace dialogservice_test
