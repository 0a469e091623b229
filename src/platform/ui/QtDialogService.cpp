#include "platform/ui/QtDialogService.h"

#include "platform/ui/TeclasEnOrden.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <map>

namespace ui {

namespace {

// A box that, like the old ones, cannot be dismissed when it has neither Cancel nor a lone OK.
// Qt picks an Escape button by role on its own (No, Abort); this keeps it out of the choice.
class OldStyleMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool dismissable = true;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!dismissable && event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!dismissable) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }
};

// The room a title bar takes beside its text: the window's icon and its three buttons.
constexpr int kBotonesTitulo = 140;

QWidget* dialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

// The window a modal box returns the keys to: its parent's window, or the one active when it
// opened. Without a window manager nobody else gives them back: the keyboard stays with the
// closed box (keys typed then are lost) or goes to the screen's root (nowhere).
QWidget* ventanaDeRetorno(const QWidget& dialogo) {
  if (QWidget* padre = dialogo.parentWidget()) return padre->window();
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &dialogo) return modal->window();
  return QApplication::activeWindow();
}

// Runs one modal box: it takes the keyboard when it shows, and when it closes the window it
// came from takes the keyboard back at once, its focus on the box the form named (its focus
// widget, which the form may have moved while the box was open).
int ejecutaModal(QDialog& dialogo) {
  QPointer<QWidget> retorno = ventanaDeRetorno(dialogo);
  QTimer::singleShot(0, &dialogo, [&dialogo] {
    if (dialogo.isVisible()) dialogo.activateWindow();
  });
  const int resultado = dialogo.exec();
  devuelveTeclado(retorno);
  return resultado;
}


QMessageBox::Icon qtIcon(int icon) {
  switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

void devuelveTeclado(QWidget* ventana) {
  if (!ventana || !ventana->isVisible()) return;
  ventana = ventana->window();
  // A box opened over another box gives the keys back to that one.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->window() != ventana) return;
  ventana->activateWindow();
  QApplication::setActiveWindow(ventana);
  if (QWidget* foco = ventana->focusWidget(); foco && foco->isVisible() && foco->isEnabled()) {
    if (QApplication::focusWidget() != foco) foco->setFocus(Qt::ActiveWindowFocusReason);
  }
}

QString msgBoxButtonText(int answer) {
  switch (answer) {
    case vbOK: return QStringLiteral("Aceptar");
    case vbCancel: return QStringLiteral("Cancelar");
    case vbAbort: return QStringLiteral("Anular");
    case vbRetry: return QStringLiteral("Reintentar");
    case vbIgnore: return QStringLiteral("Omitir");
    case vbYes: return QStringLiteral("Sí");
    case vbNo: return QStringLiteral("No");
    default: return QString();
  }
}

int QtDialogService::msgBox(const QString& prompt, int style, const QString& title) {
  const MsgBoxLayout layout = msgBoxLayout(style);

  OldStyleMessageBox box(dialogParent());
  box.setWindowTitle(titleOrApplication(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(plainPromptText(prompt));
  box.setIcon(qtIcon(layout.icon));

  // One role for every button keeps them in the old left-to-right order on any desktop.
  std::map<QAbstractButton*, int> answers;
  QPushButton* defaultButton = nullptr;
  QPushButton* escapeButton = nullptr;
  for (int answer : layout.buttons) {
    QPushButton* button = box.addButton(msgBoxButtonText(answer), QMessageBox::ActionRole);
    answers[button] = answer;
    if (answer == layout.defaultAnswer && !defaultButton) defaultButton = button;
    if (answer == layout.escapeAnswer) escapeButton = button;
  }
  box.setDefaultButton(defaultButton);
  box.setEscapeButton(escapeButton);
  box.dismissable = escapeButton != nullptr;
  // A box narrower than its title gets the title elided by the window manager ("Aviso al
  // ...erador"): the box is at least the title wide, plus the title bar's icon and buttons.
  if (auto* grilla = qobject_cast<QGridLayout*>(box.layout())) {
    const int ancho = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + kBotonesTitulo;
    grilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grilla->rowCount(), 0, 1,
                    grilla->columnCount());
  }

  soloRespuestas(box);
  ejecutaModal(box);

  const auto it = answers.find(box.clickedButton());
  if (it != answers.end()) return it->second;
  // Closed without a button (the window was torn down from outside).
  return layout.escapeAnswer ? layout.escapeAnswer : layout.defaultAnswer;
}

InputBoxResult QtDialogService::inputBox(const InputBoxRequest& request) {
  QInputDialog dialog(dialogParent());
  dialog.setWindowTitle(titleOrApplication(request.title));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setLabelText(plainPromptText(request.prompt));
  // The prompt is the caller's text, never markup.
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setTextEchoMode(request.password ? QLineEdit::Password : QLineEdit::Normal);
  dialog.setTextValue(request.defaultText);
  dialog.setOkButtonText(QStringLiteral("Aceptar"));
  dialog.setCancelButtonText(QStringLiteral("Cancelar"));

  InputBoxResult result;
  result.accepted = ejecutaModal(dialog) == QDialog::Accepted;
  if (result.accepted) result.text = dialog.textValue();
  return result;
}

QStringList qtNameFilters(const QString& filter) {
  QStringList out;
  if (filter.trimmed().isEmpty()) return out;
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patternText = i + 1 < parts.size() ? parts[i + 1] : QString();
    QStringList patterns;
    for (const QString& p : patternText.split(QLatin1Char(';'))) {
      for (const QString& one : p.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // "*.*" matched every file on the old system, including names without a dot.
        patterns << (one == QStringLiteral("*.*") ? QStringLiteral("*") : one);
      }
    }
    if (description.isEmpty() && patterns.isEmpty()) continue;  // a stray "|"
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    const QString joined = patterns.join(QLatin1Char(' '));
    out << (description.isEmpty() ? joined : description) + QStringLiteral(" (") + joined +
               QLatin1Char(')');
  }
  return out;
}

QString QtDialogService::openFile(const FileDialogRequest& request) {
  QFileDialog dialog(dialogParent(),
                     request.title.isEmpty() ? QStringLiteral("Abrir") : request.title,
                     request.initialDir);
  // Qt's own dialog matches the patterns without regard to case, as the old one did;
  // a desktop's native dialog may not.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile
                                  : (request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre de archivo:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo de archivo:"));
  dialog.setLabelText(QFileDialog::Accept, request.save ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
  const QStringList filters = qtNameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);

  if (ejecutaModal(dialog) != QDialog::Accepted) return QString();
  const QStringList elegidos = dialog.selectedFiles();
  if (elegidos.size() < 2) return elegidos.value(0);
  QStringList partes{QFileInfo(elegidos.first()).absolutePath()};
  for (const QString& e : elegidos) partes << QFileInfo(e).fileName();
  return partes.join(QChar(0));
}

int QtDialogService::showModal(QDialog& form) { return ejecutaModal(form); }

QAction* QtDialogService::popupMenu(QMenu& menu, const QPoint& globalPos) { return menu.exec(globalPos); }

}  // namespace ui
