/*
 * Stands in for the user at every dialog, so the program can run unattended. The constructor loads
 * an answer script and installs the object as the dialog service; each request then compares
 * itself with the script's current line through siguiente, which advances only on a match.
 * Requests are logged by anota, and one the script did not foresee is marked "inesperado" and
 * declined. For forms, the line's remaining words are actions that actua carries out on the
 * controls.
 */
#include "GuionDialogos.h"

#include "platform/ui/WidgetRegistry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstdio>

namespace {

// Log entries are one line each with tab-separated fields, so a line break becomes a visible \n
// and a tab becomes a blank.
QString unaLinea(const QString& t) {
  QString s = ui::plainPromptText(t);
  s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
  s.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return s;
}

// Picks the button that commits to least: Cancel, then No, then Abort. A Yes/No/Cancel box gives
// Cancel, a Yes/No box gives No, and a box with only OK gives OK.
int respuestaSegura(int style) {
  const ui::MsgBoxLayout layout = ui::msgBoxLayout(style);
  const auto tiene = [&](int c) { return std::find(layout.buttons.begin(), layout.buttons.end(), c) != layout.buttons.end(); };
  if (tiene(ui::vbCancel)) return ui::vbCancel;
  if (tiene(ui::vbNo)) return ui::vbNo;
  if (tiene(ui::vbAbort)) return ui::vbAbort;
  return layout.buttons.empty() ? ui::vbOK : layout.buttons.front();
}

// Accepts a button's name or its number. Any other word gives 0, which msgBox then looks up among
// the box's buttons.
int codigoRespuesta(const QString& palabra) {
  static const std::pair<const char*, int> nombres[] = {{"ok", ui::vbOK},       {"cancel", ui::vbCancel},
                                                        {"abort", ui::vbAbort}, {"retry", ui::vbRetry},
                                                        {"ignore", ui::vbIgnore}, {"yes", ui::vbYes},
                                                        {"no", ui::vbNo}};
  for (const auto& [n, c] : nombres)
    if (palabra.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return c;
  bool ok = false;
  const int c = palabra.toInt(&ok);
  return ok ? c : 0;
}

// Sets the control named `nombre` of the form to `valor`; false when there is no such control.
// A box of a control array (which share one name) is named by its data field.
bool fija(QDialog& form, const QString& nombre, const QString& valor) {
  QWidget* w = form.findChild<QWidget*>(nombre);
  if (!w)
    for (auto* e : form.findChildren<QLineEdit*>())
      if (ui::DataField(e).compare(nombre, Qt::CaseInsensitive) == 0) w = e;
  if (!w) return false;
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(valor);
    return true;
  }
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    // Matches the whole text without regard to case; a value missing from the list fails instead
    // of changing the selection.
    const int i = c->findText(valor, Qt::MatchFixedString);
    if (i < 0) return false;
    c->setCurrentIndex(i);
    return true;
  }
  if (auto* l = qobject_cast<QListWidget*>(w)) {
    const auto hallados = l->findItems(valor, Qt::MatchFixedString);
    if (hallados.isEmpty()) return false;
    l->setCurrentItem(hallados.first());
    return true;
  }
  if (auto* k = qobject_cast<QCheckBox*>(w)) {
    // Only "1" ticks the box; any other value clears it.
    k->setChecked(valor == QLatin1String("1"));
    return true;
  }
  return false;
}

}  // namespace

GuionDialogos::GuionDialogos(const QString& guion, const QString& registro) {
  if (!guion.isEmpty()) {
    QFile f(guion);
    // A script that cannot be opened leaves no lines, so every dialog is then unexpected; leido_
    // records the difference.
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
      leido_ = true;
      const QStringList todas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
      for (const QString& l : todas) {
        const QString t = l.trimmed();
        if (!t.isEmpty() && !t.startsWith(QLatin1Char('#'))) lineas_ << t;
      }
    }
  }
  if (registro == QLatin1String("-")) {
    aError_ = true;
  } else if (!registro.isEmpty()) {
    registro_.setFileName(registro);
    (void)registro_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
  }
  // The former service is kept and put back by the destructor, so nested objects must end in the
  // reverse order of their creation.
  anterior_ = ui::installDialogService(this);
}

GuionDialogos::~GuionDialogos() { ui::installDialogService(anterior_); }

// Flushed after each line, so the log is complete up to the last dialog even if the program ends
// abruptly. With neither destination the line is dropped.
void GuionDialogos::anota(const QString& linea) {
  const QByteArray b = linea.toUtf8() + '\n';
  if (aError_) {
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stderr);
    std::fflush(stderr);
  } else if (registro_.isOpen()) {
    registro_.write(b);
    registro_.flush();
  }
}

// Splits at blanks, except inside double quotes, where a doubled quote stands for one: input "a
// ""b"" c" gives the two words input and a "b" c. hay lets "" count as an empty word.
QStringList GuionDialogos::palabras(const QString& linea) {
  QStringList r;
  QString actual;
  bool hay = false;
  bool comillas = false;
  for (qsizetype i = 0; i < linea.size(); ++i) {
    const QChar c = linea[i];
    if (comillas) {
      if (c == QLatin1Char('"')) {
        if (i + 1 < linea.size() && linea[i + 1] == QLatin1Char('"')) {
          actual += c;
          ++i;
        } else {
          comillas = false;
        }
      } else {
        actual += c;
      }
      continue;
    }
    if (c == QLatin1Char('"')) {
      comillas = true;
      hay = true;
    } else if (c.isSpace()) {
      if (hay) r << actual;
      actual.clear();
      hay = false;
    } else {
      actual += c;
      hay = true;
    }
  }
  if (hay) r << actual;
  return r;
}

// On a mismatch neither the position nor p changes, so the line waits for the dialog it was
// written for.
bool GuionDialogos::siguiente(const QString& tipo, QStringList& p) {
  if (pos_ >= lineas_.size()) return false;
  const QStringList w = palabras(lineas_[pos_]);
  if (w.isEmpty() || w.first().compare(tipo, Qt::CaseInsensitive) != 0) return false;
  ++pos_;
  p = w.mid(1);
  return true;
}

bool GuionDialogos::tomaDirectiva(const QString& nombre) {
  QStringList p;
  return siguiente(nombre, p);
}

int GuionDialogos::msgBox(const QString& prompt, int style, const QString& title) {
  const QString pedido = QStringLiteral("msgbox\t") + QString::number(style) + QLatin1Char('\t') +
                         unaLinea(ui::titleOrApplication(title)) + QLatin1Char('\t') + unaLinea(prompt);
  const ui::MsgBoxLayout layout = ui::msgBoxLayout(style);
  QStringList p;
  if (!siguiente(QStringLiteral("msgbox"), p)) {
    anota(QStringLiteral("inesperado\t") + pedido);
    return respuestaSegura(style);
  }
  anota(pedido);
  // A line without an answer takes the box's default button.
  if (p.isEmpty()) return layout.defaultAnswer;
  const int c = codigoRespuesta(p.first());
  // The answer must be a button the box really shows: "yes" to a box with only OK is logged and
  // answered with OK.
  if (std::find(layout.buttons.begin(), layout.buttons.end(), c) == layout.buttons.end()) {
    anota(QStringLiteral("inesperado\trespuesta ") + p.first());
    return respuestaSegura(style);
  }
  return c;
}

ui::InputBoxResult GuionDialogos::inputBox(const ui::InputBoxRequest& request) {
  const QString pedido = QStringLiteral("input\t") + unaLinea(ui::titleOrApplication(request.title)) +
                         QLatin1Char('\t') + unaLinea(request.prompt);
  QStringList p;
  if (!siguiente(QStringLiteral("input"), p)) {
    anota(QStringLiteral("inesperado\t") + pedido);
    return {};
  }
  anota(pedido);
  // Cancels only as the sole word; "cancel order" is entered as text.
  if (p.size() == 1 && p.first().compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0) return {};
  // Words are rejoined with one blank, so text with several blanks in a row needs quotes. A line
  // without words accepts an empty text.
  return {true, p.join(QLatin1Char(' '))};
}

QString GuionDialogos::openFile(const ui::FileDialogRequest& request) {
  const QString pedido = QStringLiteral("file\t") + unaLinea(request.title);
  QStringList p;
  if (!siguiente(QStringLiteral("file"), p)) {
    anota(QStringLiteral("inesperado\t") + pedido);
    return QString();
  }
  anota(pedido);
  // Here a line without a path counts as cancelled, unlike an empty answer in inputBox.
  if (p.isEmpty() || (p.size() == 1 && p.first().compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0))
    return QString();
  return p.join(QLatin1Char(' '));
}

int GuionDialogos::showModal(QDialog& form) {
  const QString pedido = QStringLiteral("modal\t") + form.objectName() + QLatin1Char('\t') + unaLinea(form.windowTitle());
  QStringList p;
  // Looks at the line without consuming it, since siguiente checks only the first word. The form
  // may be named by its object name or its class, in exact case.
  const bool mismoForm = pos_ < lineas_.size() && [&] {
    const QStringList w = palabras(lineas_[pos_]);
    return w.size() >= 2 && w[0].compare(QLatin1String("modal"), Qt::CaseInsensitive) == 0 &&
           (w[1] == form.objectName() || w[1] == QLatin1String(form.metaObject()->className()));
  }();
  if (!mismoForm || !siguiente(QStringLiteral("modal"), p)) {
    anota(QStringLiteral("inesperado\t") + pedido);
    form.done(QDialog::Rejected);
    return QDialog::Rejected;
  }
  anota(pedido);
  // A script that neither accepts nor clicks a button that does so ends as rejected. The form is
  // never run as a dialog here: the actions work on it directly.
  form.setResult(QDialog::Rejected);
  actua(form, p.mid(1));
  return form.result();
}

bool GuionDialogos::actuaVentana(QDialog& ventana) {
  QStringList p;
  const bool esta = pos_ < lineas_.size() && [&] {
    const QStringList w = palabras(lineas_[pos_]);
    return w.size() >= 2 && w[0].compare(QLatin1String("ventana"), Qt::CaseInsensitive) == 0 && w[1] == ventana.objectName();
  }();
  // Unlike showModal, a window the script does not name is no error: nothing is logged and the
  // caller gets false.
  if (!esta || !siguiente(QStringLiteral("ventana"), p)) return false;
  anota(QStringLiteral("ventana\t") + ventana.objectName());
  actua(ventana, p.mid(1));
  return true;
}

// Carries out the actions in their order and goes on after one that fails, which is only logged. A
// value with blanks needs quotes around the whole action, as in "Nombre=uno dos".
void GuionDialogos::actua(QDialog& form, const QStringList& acciones) {
  for (const QString& accion : acciones) {
    if (accion.compare(QLatin1String("accept"), Qt::CaseInsensitive) == 0) {
      form.accept();
    } else if (accion.compare(QLatin1String("reject"), Qt::CaseInsensitive) == 0 ||
               accion.compare(QLatin1String("cancel"), Qt::CaseInsensitive) == 0) {
      form.reject();
    } else if (accion.startsWith(QLatin1String("click="), Qt::CaseInsensitive)) {
      const QString nombre = accion.mid(6);
      auto* b = form.findChild<QAbstractButton*>(nombre);
      if (!b) {
        anota(QStringLiteral("inesperado\tno hay boton ") + nombre);
        continue;
      }
      b->click();
    } else {
      // Splits at the first sign, so the value may hold others: "A=b=c" sets A to "b=c". A word
      // with no sign, or with nothing before it, is logged as a missing control.
      const qsizetype igual = accion.indexOf(QLatin1Char('='));
      const QString nombre = igual > 0 ? accion.left(igual) : accion;
      if (igual <= 0 || !fija(form, nombre, accion.mid(igual + 1)))
        anota(QStringLiteral("inesperado\tno hay control ") + nombre);
    }
  }
}
