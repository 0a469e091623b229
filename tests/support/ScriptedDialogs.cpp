#include "support/ScriptedDialogs.h"
#include "support/Texto.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString describeAsked(const AskedDialog& a) {
  QString out = dialogKindName(a.kind);
  switch (a.kind) {
    case DialogKind::msgBox:
      out += QStringLiteral(" style %1 title %2 prompt %3")
                 .arg(a.style)
                 .arg(quoted(a.title), quoted(a.prompt));
      break;
    case DialogKind::inputBox:
      out += QStringLiteral(" title %1 prompt %2%3")
                 .arg(quoted(a.title), quoted(a.prompt),
                      a.password ? QStringLiteral(" (masked)") : QString());
      break;
    case DialogKind::openFile:
      out += QStringLiteral(" title %1 filter %2").arg(quoted(a.title), quoted(a.prompt));
      break;
    case DialogKind::modal:
      out += QStringLiteral(" %1 titled %2").arg(quoted(a.prompt), quoted(a.title));
      break;
    case DialogKind::popupMenu:
      out += QStringLiteral(" %1 (%2)").arg(quoted(a.prompt), quoted(a.title));
      break;
  }
  return out;
}

}  // namespace

QString dialogKindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::msgBox: return QStringLiteral("message box");
    case DialogKind::inputBox: return QStringLiteral("input box");
    case DialogKind::openFile: return QStringLiteral("open-file dialog");
    case DialogKind::modal: return QStringLiteral("modal form");
    case DialogKind::popupMenu: return QStringLiteral("popup menu");
  }
  return QString();
}

// --- Expectation -----------------------------------------------------------------------------

using Expectation = ScriptedDialogs::Expectation;

Expectation& Expectation::prompt(const QString& exact) { prompt_ = exact; return *this; }
Expectation& Expectation::promptContains(const QString& part) { promptPart_ = part; return *this; }
Expectation& Expectation::style(int style) { style_ = style; return *this; }
Expectation& Expectation::title(const QString& exact) { title_ = exact; return *this; }
Expectation& Expectation::password(bool masked) { password_ = masked; return *this; }
Expectation& Expectation::filter(const QString& exact) { filter_ = exact; return *this; }
Expectation& Expectation::form(const QString& name) { form_ = name; return *this; }
Expectation& Expectation::menu(const QString& name) { form_ = name; return *this; }
Expectation& Expectation::item(const QString& name, int index) {
  item_ = name;
  itemIndex_ = index;
  return *this;
}
Expectation& Expectation::times(int count) { times_ = std::max(1, count); return *this; }
Expectation& Expectation::answer(int code) { code_ = code; return *this; }
Expectation& Expectation::answer(const QString& text) { text_ = text; return *this; }
Expectation& Expectation::cancel() { cancel_ = true; return *this; }
Expectation& Expectation::answer(std::function<int(QDialog&)> script) {
  script_ = std::move(script);
  return *this;
}
Expectation& Expectation::drive(std::function<void(QDialog&)> script) {
  script_ = [script = std::move(script)](QDialog& form) {
    script(form);
    return form.result();
  };
  return *this;
}

QString Expectation::describe() const {
  QString out = dialogKindName(kind_);
  if (form_) out += QLatin1Char(' ') + quoted(*form_);
  if (style_) out += QStringLiteral(" style %1").arg(*style_);
  if (title_) out += QStringLiteral(" title ") + quoted(*title_);
  if (prompt_) out += QStringLiteral(" prompt ") + quoted(*prompt_);
  if (promptPart_) out += QStringLiteral(" prompt containing ") + quoted(*promptPart_);
  if (filter_) out += QStringLiteral(" filter ") + quoted(*filter_);
  if (item_) out += QStringLiteral(" choosing ") + quoted(*item_);
  return out;
}

// --- ScriptedDialogs -------------------------------------------------------------------------

ScriptedDialogs::ScriptedDialogs() { previous_ = ui::installDialogService(this); }

ScriptedDialogs::~ScriptedDialogs() {
  ui::installDialogService(previous_);
  if (allowUnasked_ || queue_.empty()) return;
  QStringList left;
  for (const Expectation& e : queue_) left << e.describe();
  ADD_FAILURE() << "dialogs expected but never asked:\n  " << str(left.join(QStringLiteral("\n  ")));
}

Expectation& ScriptedDialogs::expectMsgBox() { return queue_.emplace_back(Expectation(DialogKind::msgBox)); }
Expectation& ScriptedDialogs::expectInputBox() { return queue_.emplace_back(Expectation(DialogKind::inputBox)); }
Expectation& ScriptedDialogs::expectOpenFile() { return queue_.emplace_back(Expectation(DialogKind::openFile)); }
Expectation& ScriptedDialogs::expectModal() { return queue_.emplace_back(Expectation(DialogKind::modal)); }
Expectation& ScriptedDialogs::expectPopupMenu() { return queue_.emplace_back(Expectation(DialogKind::popupMenu)); }

std::vector<AskedDialog> ScriptedDialogs::asked(DialogKind kind) const {
  std::vector<AskedDialog> out;
  std::copy_if(asked_.begin(), asked_.end(), std::back_inserter(out),
               [kind](const AskedDialog& a) { return a.kind == kind; });
  return out;
}

int ScriptedDialogs::remaining() const {
  int n = 0;
  for (const Expectation& e : queue_) n += e.times_;
  return n;
}

int ScriptedDialogs::safeAnswer(int style) {
  const ui::MsgBoxLayout layout = ui::msgBoxLayout(style);
  const auto has = [&](int code) {
    return std::find(layout.buttons.begin(), layout.buttons.end(), code) != layout.buttons.end();
  };
  if (has(ui::vbCancel)) return ui::vbCancel;
  if (has(ui::vbNo)) return ui::vbNo;
  if (has(ui::vbAbort)) return ui::vbAbort;
  return layout.buttons.front();
}

std::optional<Expectation> ScriptedDialogs::take(AskedDialog& asked, const QString& formClass) {
  if (queue_.empty()) {
    ADD_FAILURE() << "unexpected " << str(describeAsked(asked));
    return std::nullopt;
  }
  Expectation& front = queue_.front();
  if (front.kind_ != asked.kind) {
    // Left in the queue: the dialog it describes may still come.
    ADD_FAILURE() << "expected " << str(front.describe()) << "\n  but got "
                  << str(describeAsked(asked));
    return std::nullopt;
  }
  Expectation e = front;
  if (--front.times_ <= 0) queue_.pop_front();

  QStringList wrong;
  if (e.prompt_ && asked.prompt != *e.prompt_)
    wrong << QStringLiteral("prompt should be ") + quoted(*e.prompt_);
  if (e.promptPart_ && !asked.prompt.contains(*e.promptPart_))
    wrong << QStringLiteral("prompt should contain ") + quoted(*e.promptPart_);
  if (e.style_ && asked.style != *e.style_)
    wrong << QStringLiteral("style should be %1").arg(*e.style_);
  if (e.title_ && asked.title != *e.title_)
    wrong << QStringLiteral("title should be ") + quoted(*e.title_);
  if (e.password_ && asked.password != *e.password_)
    wrong << (*e.password_ ? QStringLiteral("entry should be masked")
                           : QStringLiteral("entry should not be masked"));
  if (e.filter_ && asked.prompt != *e.filter_)
    wrong << QStringLiteral("filter should be ") + quoted(*e.filter_);
  if (e.form_ && asked.prompt.compare(*e.form_, Qt::CaseInsensitive) != 0 &&
      formClass.compare(*e.form_, Qt::CaseInsensitive) != 0)
    wrong << (e.kind_ == DialogKind::popupMenu ? QStringLiteral("menu should be ") : QStringLiteral("form should be ")) +
             quoted(*e.form_);
  if (!wrong.isEmpty()) {
    ADD_FAILURE() << str(describeAsked(asked)) << ":\n  "
                  << str(wrong.join(QStringLiteral("\n  ")));
    return std::nullopt;
  }
  asked.expected = true;
  return e;
}

int ScriptedDialogs::msgBox(const QString& prompt, int style, const QString& title) {
  AskedDialog a;
  a.kind = DialogKind::msgBox;
  a.prompt = prompt;
  a.style = style;
  a.title = ui::titleOrApplication(title);
  const std::optional<Expectation> e = take(a);
  asked_.push_back(a);
  const int safe = safeAnswer(style);
  if (!e) return safe;

  // The script's answer must be one the box can give.
  const ui::MsgBoxLayout layout = ui::msgBoxLayout(style);
  if (e->cancel_) {
    if (layout.escapeAnswer) return layout.escapeAnswer;
    asked_.back().expected = false;
    ADD_FAILURE() << str(describeAsked(a)) << ":\n  this box cannot be dismissed";
    return safe;
  }
  if (!e->code_) return layout.defaultAnswer;
  if (std::find(layout.buttons.begin(), layout.buttons.end(), *e->code_) == layout.buttons.end()) {
    asked_.back().expected = false;
    ADD_FAILURE() << str(describeAsked(a)) << ":\n  has no button answering " << *e->code_;
    return safe;
  }
  return *e->code_;
}

ui::InputBoxResult ScriptedDialogs::inputBox(const ui::InputBoxRequest& request) {
  AskedDialog a;
  a.kind = DialogKind::inputBox;
  a.prompt = request.prompt;
  a.title = ui::titleOrApplication(request.title);
  a.defaultText = request.defaultText;
  a.password = request.password;
  const std::optional<Expectation> e = take(a);
  asked_.push_back(a);
  ui::InputBoxResult result;
  if (!e || e->cancel_) return result;
  result.accepted = true;
  result.text = e->text_ ? *e->text_ : request.defaultText;
  return result;
}

QString ScriptedDialogs::openFile(const ui::FileDialogRequest& request) {
  AskedDialog a;
  a.kind = DialogKind::openFile;
  a.prompt = request.filter;
  a.title = request.title;
  a.defaultText = request.fileName;
  const std::optional<Expectation> e = take(a);
  asked_.push_back(a);
  if (!e || e->cancel_ || !e->text_) return QString();
  return *e->text_;
}

int ScriptedDialogs::showModal(QDialog& form) {
  AskedDialog a;
  a.kind = DialogKind::modal;
  const QString className = QString::fromLatin1(form.metaObject()->className());
  a.prompt = form.objectName().isEmpty() ? className : form.objectName();
  a.title = form.windowTitle();
  const std::optional<Expectation> e = take(a, className);
  asked_.push_back(a);
  if (!e || e->cancel_) return QDialog::Rejected;
  if (!e->script_) return e->code_.value_or(QDialog::Rejected);

  // As exec() would: a fresh result, the form shown while the script runs, hidden after.
  // Dialogs the form asks on its own go to the expectations after this one.
  form.setResult(0);
  form.show();
  const int result = e->script_(form);
  if (form.isVisible()) form.hide();
  return result;
}

namespace {

QString captionOf(const QAction* action) { return action->text().remove(QLatin1Char('&')).trimmed(); }

// The items an operator can reach in `menu` and its submenus, in order (hidden ones left out).
void collectItems(const QMenu& menu, QList<QAction*>& out) {
  for (QAction* a : menu.actions()) {
    if (a->isSeparator() || !a->isVisible()) continue;
    if (a->menu()) collectItems(*a->menu(), out);
    else out << a;
  }
}

}  // namespace

QAction* ScriptedDialogs::popupMenu(QMenu& menu, const QPoint&) {
  AskedDialog a;
  a.kind = DialogKind::popupMenu;
  a.prompt = menu.objectName();
  a.title = menu.title();
  const std::optional<Expectation> e = take(a);
  asked_.push_back(a);
  if (!e || e->cancel_ || !e->item_) return nullptr;

  QList<QAction*> items;
  collectItems(menu, items);
  QAction* chosen = nullptr;
  for (QAction* item : items) {
    if (item->objectName().compare(*e->item_, Qt::CaseInsensitive) != 0) continue;
    if (e->itemIndex_ >= 0 && item->property("Index").toInt() != e->itemIndex_) continue;
    chosen = item;
    break;
  }
  if (!chosen && e->itemIndex_ < 0) {
    for (QAction* item : items)
      if (captionOf(item).compare(e->item_->trimmed(), Qt::CaseInsensitive) == 0) {
        chosen = item;
        break;
      }
  }
  if (!chosen || !chosen->isEnabled()) {
    asked_.back().expected = false;
    ADD_FAILURE() << str(describeAsked(a)) << ":\n  has no item " << str(quoted(*e->item_))
                  << (chosen ? " that can be chosen (disabled)" : "");
    return nullptr;
  }
  chosen->trigger();
  return chosen;
}

}  // namespace testsupport
