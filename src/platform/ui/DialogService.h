#pragma once
// Every message box, input box, file dialog and modal form goes through this service.
// The program installs the Qt implementation; tests and unattended runs install a scripted
// responder that answers in turn and records what was asked. No other code calls
// QMessageBox or QDialog::exec.

#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

namespace ui {

// Message-box style bits as the old runtime numbered them.
enum MsgBoxStyle : int {
  vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
  vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
  vbApplicationModal = 0, vbSystemModal = 4096,
};

// Answers.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct InputBoxRequest {
  QString prompt;
  QString title;
  QString defaultText;
  bool password = false;  // masked entry
};

struct InputBoxResult {
  bool accepted = false;  // false: the operator cancelled (the old runtime returned "")
  QString text;
};

struct FileDialogRequest {
  QString title;
  QString filter;      // "description|pattern|description|pattern", as the old dialog took it
  QString initialDir;
  QString fileName;
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
  virtual InputBoxResult inputBox(const InputBoxRequest& request) = 0;
  // Returns the chosen file, or an empty text when cancelled.
  virtual QString openFile(const FileDialogRequest& request) = 0;
  // Shows a form modally; returns QDialog::exec's result. The scripted responder runs the
  // form's script (which may fill controls and press buttons) instead of an event loop.
  virtual int showModal(QDialog& form) = 0;
};

// The service in use. Unless one was installed, the Qt implementation.
DialogService& dialogs();
void installDialogService(DialogService* service);  // not owned; nullptr restores the Qt one

// Shortcuts with the old signatures.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

// The title a box gets when the caller gives none.
QString applicationTitle();

}  // namespace ui
