#pragma once
// Every message box, input box, file dialog and modal form goes through this service.
// The program installs the Qt implementation; tests and unattended runs install a scripted
// responder that answers in turn and records what was asked. No other code calls
// QMessageBox or QDialog::exec.

#include <QString>
#include <QStringList>

#include <vector>

class QAction;
class QDialog;
class QMenu;
class QPoint;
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
  // Several files may be chosen: more than one comes back as the folder and each name joined
  // by NUL characters, one as its whole path (the old dialog's answer).
  bool multiple = false;
  // A file to write (a save dialog): it need not exist.
  bool save = false;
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
  // Pops `menu` up at `globalPos` (screen pixels) and returns the item chosen, already
  // triggered, or nullptr when the popup closed without a choice. A service without menus
  // (unattended runs) answers nullptr, as an operator who closes the popup.
  virtual QAction* popupMenu(QMenu& menu, const QPoint& globalPos);
};

// The service in use. Unless one was installed, the Qt implementation.
DialogService& dialogs();
// Not owned; nullptr restores the Qt one. Returns the service installed before (nullptr when
// it was the Qt one), so that a temporary service can put it back.
DialogService* installDialogService(DialogService* service);

// Shortcuts with the old signatures.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
// The menu at the pointer.
QAction* PopupMenu(QMenu& menu);

// The title a box gets when the caller gives none: "ventas" unless the program sets another.
QString applicationTitle();
void setApplicationTitle(const QString& title);
// `title`, or applicationTitle() when it is empty.
QString titleOrApplication(const QString& title);

// What a message-box style asks for, as the old runtime read it. Shared by the Qt
// implementation and the scripted responder so both agree on buttons and Escape.
struct MsgBoxLayout {
  std::vector<int> buttons;  // answer codes, left to right
  int defaultAnswer = vbOK;  // the button Enter presses
  int escapeAnswer = vbOK;   // what Escape or closing the window answers; 0: cannot be dismissed
  int icon = 0;              // vbCritical, vbQuestion, vbExclamation, vbInformation or 0
};
MsgBoxLayout msgBoxLayout(int style);

// The old line breaks (CR, CR LF) as "\n", for showing a prompt as plain text.
QString plainPromptText(const QString& prompt);

}  // namespace ui
