#pragma once
// "Corrector ortografico": walks the words of a rich-text box and, for each one the dictionary
// does not know, selects it and asks the operator: "Cambiar" puts the text of "Cambiar a" (a
// suggestion, or what was typed) in its place with the word's own formatting, "Omitir" leaves
// it, "Cancelar" or the close box ends the check keeping the changes made so far.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace spell {

class Diccionario;

class FrmCorrector : public QDialog {
  Q_OBJECT

 public:
  // The results the form ends with (0 is also the close box and Escape).
  enum Respuesta { Cancelar = 0, Cambiar = 1, Omitir = 2 };

  explicit FrmCorrector(QWidget* parent = nullptr);

  // The word asked about and its suggestions; the first suggestion is proposed, else the word.
  void Pregunta(const QString& palabra, const QStringList& sugerencias);
  QString Reemplazo() const;

  QLabel* lblPalabra = nullptr;
  QLineEdit* txtCambiarA = nullptr;
  QListWidget* lstSugerencias = nullptr;
  QPushButton* cmdCambiar = nullptr;
  QPushButton* cmdOmitir = nullptr;
  QPushButton* cmdCancelar = nullptr;
};

struct Correccion {
  bool cancelada = false;
  int cambios = 0;    // words replaced
  int dudosas = 0;    // words the dictionary did not know
};

// Runs the check over `caja`'s document, in place. Each question goes through the dialog
// service; the end of a check not cancelled is told in an information box.
Correccion CorrigeTexto(QTextEdit& caja, const Diccionario& diccionario);

}  // namespace spell
