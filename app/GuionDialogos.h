#pragma once
// The dialog service of unattended runs: when VENTAS_DIALOG_SCRIPT names a file, every message
// box, input box, file dialog and modal form is answered from its lines, in order, and what was
// asked is appended to the file VENTAS_DIALOG_LOG names (when set). Field values are never
// written to the log.
//
// One line per dialog ("#" begins a comment; blank lines are skipped):
//   msgbox [answer]              ok, cancel, abort, retry, ignore, yes, no or the code;
//                                without one, the box's default button
//   input <text> | input cancel
//   file <path>  | file cancel
//   modal <form> <action>...     the form named by its object name; the actions run in order:
//                                  Name=value   a line edit's text, a combo box's or a list's
//                                               entry with that text, a check box ("1"/"0")
//                                  click=Name   presses the button
//                                  accept | reject
//                                a value may be written between double quotes ("" for one)
//   cerrar                       (a directive for the program: close the main window once shown)
//   ventana <form> <action>...   (a program whose start window is a form: the actions of
//                                `modal` on that window, once it is shown)
// A dialog the script does not expect (no line left, or another kind or form) is answered as the
// operator who walks away would: Cancel, No, Abort, or OK; the log marks it "inesperado".

#include "platform/ui/DialogService.h"

#include <QFile>
#include <QString>
#include <QStringList>

class GuionDialogos : public ui::DialogService {
 public:
  // `guion` may be empty: every dialog is then unexpected. `registro` may be empty (no log);
  // "-" logs to the standard error.
  GuionDialogos(const QString& guion, const QString& registro);
  ~GuionDialogos() override;

  bool guionLeido() const { return leido_; }

  int msgBox(const QString& prompt, int style, const QString& title) override;
  ui::InputBoxResult inputBox(const ui::InputBoxRequest& request) override;
  QString openFile(const ui::FileDialogRequest& request) override;
  int showModal(QDialog& form) override;

  // When the next line is the directive `nombre`, takes it and returns true.
  bool tomaDirectiva(const QString& nombre);
  // When the next line is `ventana` for this window, takes it and runs its actions on it.
  bool actuaVentana(QDialog& ventana);
  // Appends a line of the program's own to the log.
  void anota(const QString& linea);

  // A line split into words, double quotes grouping ("" inside them is one quote).
  static QStringList palabras(const QString& linea);

 private:
  // The next line when its first word is `tipo` (taken); otherwise nothing is taken.
  bool siguiente(const QString& tipo, QStringList& palabras);
  // The actions of a `modal` or `ventana` line, in order.
  void actua(QDialog& form, const QStringList& acciones);

  QStringList lineas_;
  int pos_ = 0;
  bool leido_ = false;
  QFile registro_;
  bool aError_ = false;
  ui::DialogService* anterior_ = nullptr;
};
