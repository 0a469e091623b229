#include "support/LoteListener.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

// A sanitizer's report ends the process without a signal, once the report is written (into the
// held output): its runtime calls this back first, when the program is built with one.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace testsupport {

namespace {

void emptyFolder(const QString& path) {
  QDir dir(path);
  dir.removeRecursively();
  QDir().mkpath(path);
}

void flushAll() {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  std::fflush(stderr);
}

// A test that crashes still shows what it wrote: the held output goes out before the signal
// ends the process (only calls safe in a signal handler).
volatile sig_atomic_t gHeldFd = -1;
volatile sig_atomic_t gRealOutFd = -1;

void showHeld() {
  if (gHeldFd >= 0 && gRealOutFd >= 0) {
    char buffer[4096];
    ssize_t n;
    ::lseek(gHeldFd, 0, SEEK_SET);
    while ((n = ::read(gHeldFd, buffer, sizeof buffer)) > 0)
      if (::write(gRealOutFd, buffer, static_cast<size_t>(n)) < 0) break;
  }
}

void showHeldAndDie(int signal) {
  showHeld();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}


class LoteListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    emptyFolder(testProgramFolder());
    emptyFolder(testTempFolder());
    flushAll();
    held_ = std::tmpfile();
    if (!held_) return;  // the output then goes through as it comes
    savedOut_ = ::dup(STDOUT_FILENO);
    savedErr_ = ::dup(STDERR_FILENO);
    ::dup2(::fileno(held_), STDOUT_FILENO);
    ::dup2(::fileno(held_), STDERR_FILENO);
    gRealOutFd = savedOut_;
    gHeldFd = ::fileno(held_);
  }

  void OnTestEnd(const ::testing::TestInfo& info) override {
    if (!held_) return;
    flushAll();
    gHeldFd = -1;
    gRealOutFd = -1;
    ::dup2(savedOut_, STDOUT_FILENO);
    ::dup2(savedErr_, STDERR_FILENO);
    ::close(savedOut_);
    ::close(savedErr_);
    if (info.result()->Failed()) {
      failed_ << QString::fromUtf8(info.test_suite_name()) + QLatin1Char('.') +
                     QString::fromUtf8(info.name());
      std::rewind(held_);
      char buffer[8192];
      size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, held_)) > 0) std::fwrite(buffer, 1, n, stdout);
      std::fflush(stdout);
    }
    std::fclose(held_);
    held_ = nullptr;
  }

  void OnTestProgramEnd(const ::testing::UnitTest&) override {
    if (failed_.isEmpty()) return;
    QStringList patterns;
    for (QString name : failed_) {
      name.replace(QRegularExpression(QStringLiteral("([.\\[\\]()*+?^$|\\\\])")), QStringLiteral("\\\\1"));
      patterns << name;
    }
    std::printf("Each failing test by itself: scripts/test -R '^(%s)$'\n",
                patterns.join(QLatin1Char('|')).toUtf8().constData());
    std::fflush(stdout);
  }

 private:
  std::FILE* held_ = nullptr;
  int savedOut_ = -1;
  int savedErr_ = -1;
  QStringList failed_;
};

}  // namespace

void installLoteListener() {
  // Appended after GoogleTest's printer: its test start line goes out before the output is held
  // and its result line after the held output is printed (end events run in reverse order).
  ::testing::UnitTest::GetInstance()->listeners().Append(new LoteListener);
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, showHeldAndDie);
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(showHeld);
}

}  // namespace testsupport
