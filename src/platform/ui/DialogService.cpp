#include "platform/ui/DialogService.h"

#include "platform/ui/QtDialogService.h"

#include <QCursor>
#include <QMenu>

namespace ui {

namespace {

DialogService* gInstalled = nullptr;

QString& titleStore() {
  static QString title = QStringLiteral("ventas");
  return title;
}

}  // namespace

DialogService& dialogs() {
  if (gInstalled) return *gInstalled;
  static QtDialogService qtService;
  return qtService;
}

DialogService* installDialogService(DialogService* service) {
  DialogService* previous = gInstalled;
  gInstalled = service;
  return previous;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
  return dialogs().msgBox(prompt, style, titleOrApplication(title));
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  InputBoxRequest request;
  request.prompt = prompt;
  request.title = titleOrApplication(title);
  request.defaultText = defaultText;
  const InputBoxResult result = dialogs().inputBox(request);
  return result.accepted ? result.text : QString();
}

QAction* DialogService::popupMenu(QMenu&, const QPoint&) { return nullptr; }

QAction* PopupMenu(QMenu& menu) { return dialogs().popupMenu(menu, QCursor::pos()); }

QString applicationTitle() { return titleStore(); }

void setApplicationTitle(const QString& title) { titleStore() = title; }

QString titleOrApplication(const QString& title) {
  return title.isEmpty() ? applicationTitle() : title;
}

MsgBoxLayout msgBoxLayout(int style) {
  MsgBoxLayout layout;
  switch (style & 0x0F) {
    case vbOKCancel: layout.buttons = {vbOK, vbCancel}; break;
    case vbAbortRetryIgnore: layout.buttons = {vbAbort, vbRetry, vbIgnore}; break;
    case vbYesNoCancel: layout.buttons = {vbYes, vbNo, vbCancel}; break;
    case vbYesNo: layout.buttons = {vbYes, vbNo}; break;
    case vbRetryCancel: layout.buttons = {vbRetry, vbCancel}; break;
    default: layout.buttons = {vbOK}; break;  // vbOKOnly, and sets the old runtime did not have
  }

  // A default beyond the last button falls back to the first, as the old boxes did.
  const std::size_t defaultIndex = static_cast<std::size_t>((style & 0x0F00) >> 8);
  layout.defaultAnswer =
      defaultIndex < layout.buttons.size() ? layout.buttons[defaultIndex] : layout.buttons.front();

  // Escape answers Cancel when there is one; a lone OK is answered OK; any other set
  // (Yes/No, Abort/Retry/Ignore) has to be answered with a button.
  layout.escapeAnswer = 0;
  for (int b : layout.buttons)
    if (b == vbCancel) layout.escapeAnswer = vbCancel;
  if (layout.buttons.size() == 1) layout.escapeAnswer = vbOK;

  const int icon = style & 0xF0;
  layout.icon = (icon == vbCritical || icon == vbQuestion || icon == vbExclamation ||
                 icon == vbInformation)
                    ? icon
                    : 0;
  return layout;
}

QString plainPromptText(const QString& prompt) {
  QString text = prompt;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace ui
