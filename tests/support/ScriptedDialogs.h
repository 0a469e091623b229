#pragma once
// The dialog service for tests: answers each dialog the code under test asks from an ordered
// script, records everything asked, and fails the running test on a dialog it did not expect or
// whose prompt, style or title does not match (answering it safely so the code goes on).
//
//   testsupport::ScriptedDialogs dialogs;   // installed until it goes out of scope
//   dialogs.expectMsgBox().promptContains("Desea Intentarlo").style(20).answer(ui::vbNo);
//   dialogs.expectModal().form("frmAcceso").answer([](QDialog& f) { ...; return 1; });
//   dialogs.expectPopupMenu().menu("MNU_EmergenteII").item("MNU_EmergenteII_Reimprimir");
//
// Expectations left unasked when it is destroyed fail the test too, unless allowUnasked().

#include "platform/ui/DialogService.h"

#include <QDialog>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testsupport {

enum class DialogKind { msgBox, inputBox, openFile, modal, popupMenu };
QString dialogKindName(DialogKind kind);

// One dialog the code under test asked for.
struct AskedDialog {
  DialogKind kind = DialogKind::msgBox;
  QString prompt;       // message or input prompt; file dialog: its filter; form and popup
                        // menu: its name
  int style = 0;        // message boxes
  QString title;        // boxes: as shown (the application's title when the caller gave none);
                        // file dialog: as given; form: its window title
  QString defaultText;  // input box: the proposed text; file dialog: the proposed file
  bool password = false;
  bool expected = false;  // an expectation took it and all its checks held
};

class ScriptedDialogs : public ui::DialogService {
 public:
  class Expectation {
   public:
    // Checks; each is optional.
    Expectation& prompt(const QString& exact);
    Expectation& promptContains(const QString& part);
    Expectation& style(int style);
    Expectation& title(const QString& exact);
    Expectation& password(bool masked);       // input boxes
    Expectation& filter(const QString& exact);  // file dialogs, the old "desc|pattern" text
    Expectation& form(const QString& name);   // modal forms: object name or class name
    Expectation& menu(const QString& name);   // popup menus: the menu's object name
    // The same expectation answers this many dialogs in a row.
    Expectation& times(int count);

    // Answers. Without one: a message box gets its default button, an input box its proposed
    // text, a file dialog and a form are cancelled.
    Expectation& answer(int code);             // message box button, or a form's result
    Expectation& answer(const QString& text);  // input box text (accepted), or the chosen file
    Expectation& answer(const char* text) { return answer(QString::fromUtf8(text)); }
    Expectation& cancel();                     // any kind: the operator cancels
    // Popup menus: the item chosen, by its object name (and index, for an element of an item
    // array), else by its caption without "&" and surrounding blanks; without regard to case.
    // Without one the popup closes with no choice.
    Expectation& item(const QString& name, int index = -1);
    // Modal forms: the script drives the shown form (fills controls, presses buttons) and
    // returns the result exec() would have.
    Expectation& answer(std::function<int(QDialog&)> script);
    // Modal forms: as above, the result being the one the form set (accept(), reject(), done()).
    Expectation& drive(std::function<void(QDialog&)> script);

   private:
    friend class ScriptedDialogs;
    explicit Expectation(DialogKind kind) : kind_(kind) {}
    QString describe() const;

    DialogKind kind_;
    std::optional<QString> prompt_;
    std::optional<QString> promptPart_;
    std::optional<int> style_;
    std::optional<QString> title_;
    std::optional<bool> password_;
    std::optional<QString> filter_;
    std::optional<QString> form_;
    int times_ = 1;
    std::optional<int> code_;
    std::optional<QString> text_;
    bool cancel_ = false;
    std::function<int(QDialog&)> script_;
    std::optional<QString> item_;
    int itemIndex_ = -1;
  };

  ScriptedDialogs();
  ~ScriptedDialogs() override;
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  Expectation& expectMsgBox();
  Expectation& expectInputBox();
  Expectation& expectOpenFile();
  Expectation& expectModal();
  Expectation& expectPopupMenu();

  // Every dialog asked so far, in order; expected or not.
  const std::vector<AskedDialog>& asked() const { return asked_; }
  std::vector<AskedDialog> asked(DialogKind kind) const;
  // Expectations not yet asked.
  int remaining() const;
  // Do not fail at destruction for expectations left unasked.
  void allowUnasked(bool allow = true) { allowUnasked_ = allow; }

  // The answer given to a dialog nobody expected: Cancel when there is one, else No, Abort
  // (which leaves the error protocol) or OK.
  static int safeAnswer(int style);

  int msgBox(const QString& prompt, int style, const QString& title) override;
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& request) override;
  QString openFile(const ui::FileDialogRequest& request) override;
  int showModal(QDialog& form) override;
  QAction* popupMenu(QMenu& menu, const QPoint& globalPos) override;

 private:
  // The expectation that answers `asked` (consumed from the queue), or nothing after the
  // test has been failed with the reason.
  std::optional<Expectation> take(AskedDialog& asked, const QString& formClass = QString());

  ui::DialogService* previous_ = nullptr;
  std::deque<Expectation> queue_;
  std::vector<AskedDialog> asked_;
  bool allowUnasked_ = false;
};

}  // namespace testsupport
