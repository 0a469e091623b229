#include "platform/spell/FrmCorrector.h"

#include "platform/spell/Diccionario.h"
#include "platform/ui/DialogService.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace spell {

namespace {

const QString kTitulo = QStringLiteral("Corrector ortografico");

// The word's own format: that of its first character (the cursor's format is the one before it).
QTextCharFormat formatoDe(QTextDocument& doc, int inicio) {
  QTextCursor c(&doc);
  c.setPosition(inicio + 1);
  return c.charFormat();
}

}  // namespace

FrmCorrector::FrmCorrector(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCorrector"));
  setWindowTitle(kTitulo);
  auto* grilla = new QGridLayout(this);
  grilla->addWidget(new QLabel(QStringLiteral("No está en el diccionario:"), this), 0, 0);
  lblPalabra = new QLabel(this);
  lblPalabra->setObjectName(QStringLiteral("lblPalabra"));
  grilla->addWidget(lblPalabra, 0, 1);
  grilla->addWidget(new QLabel(QStringLiteral("Cambiar a:"), this), 1, 0);
  txtCambiarA = new QLineEdit(this);
  txtCambiarA->setObjectName(QStringLiteral("txtCambiarA"));
  grilla->addWidget(txtCambiarA, 1, 1);
  grilla->addWidget(new QLabel(QStringLiteral("Sugerencias:"), this), 2, 0, Qt::AlignTop);
  lstSugerencias = new QListWidget(this);
  lstSugerencias->setObjectName(QStringLiteral("lstSugerencias"));
  grilla->addWidget(lstSugerencias, 2, 1, 3, 1);
  cmdCambiar = new QPushButton(QStringLiteral("Cambiar"), this);
  cmdCambiar->setObjectName(QStringLiteral("cmdCambiar"));
  cmdOmitir = new QPushButton(QStringLiteral("Omitir"), this);
  cmdOmitir->setObjectName(QStringLiteral("cmdOmitir"));
  cmdCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
  cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
  grilla->addWidget(cmdCambiar, 0, 2);
  grilla->addWidget(cmdOmitir, 1, 2);
  grilla->addWidget(cmdCancelar, 2, 2, Qt::AlignTop);
  cmdCambiar->setDefault(true);

  connect(lstSugerencias, &QListWidget::currentTextChanged, txtCambiarA, &QLineEdit::setText);
  connect(lstSugerencias, &QListWidget::itemDoubleClicked, this, [this] { done(Cambiar); });
  // A word is replaced by something: an emptied box cannot delete it.
  connect(txtCambiarA, &QLineEdit::textChanged, this,
          [this](const QString& t) { cmdCambiar->setEnabled(!t.trimmed().isEmpty()); });
  connect(cmdCambiar, &QPushButton::clicked, this, [this] {
    if (!txtCambiarA->text().trimmed().isEmpty()) done(Cambiar);
  });
  connect(cmdOmitir, &QPushButton::clicked, this, [this] { done(Omitir); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { done(Cancelar); });
}

void FrmCorrector::Pregunta(const QString& palabra, const QStringList& sugerencias) {
  lblPalabra->setText(palabra);
  lstSugerencias->clear();
  lstSugerencias->addItems(sugerencias);
  if (sugerencias.isEmpty())
    txtCambiarA->setText(palabra);
  else
    lstSugerencias->setCurrentRow(0);
  txtCambiarA->setFocus(Qt::OtherFocusReason);
  txtCambiarA->selectAll();
}

QString FrmCorrector::Reemplazo() const { return txtCambiarA->text().trimmed(); }

Correccion CorrigeTexto(QTextEdit& caja, const Diccionario& diccionario) {
  Correccion r;
  QTextDocument& doc = *caja.document();
  FrmCorrector form(&caja);
  for (QTextBlock b = doc.begin(); b.isValid() && !r.cancelada; b = b.next()) {
    int desde = 0;  // within the block: what is before has been seen
    while (!r.cancelada) {
      const QString texto = b.text();
      const std::vector<Palabra> ps = palabras(texto.mid(desde));
      auto duda = std::find_if(ps.begin(), ps.end(),
                               [&](const Palabra& p) { return !diccionario.correcta(texto.mid(desde + p.inicio, p.largo)); });
      if (duda == ps.end()) break;
      ++r.dudosas;
      const int inicio = b.position() + desde + duda->inicio;
      const QString palabra = texto.mid(desde + duda->inicio, duda->largo);
      QTextCursor sel(&doc);
      sel.setPosition(inicio);
      sel.setPosition(inicio + duda->largo, QTextCursor::KeepAnchor);
      caja.setTextCursor(sel);
      caja.ensureCursorVisible();
      form.Pregunta(palabra, diccionario.sugerencias(palabra));
      const int respuesta = ui::dialogs().showModal(form);
      if (respuesta == FrmCorrector::Cambiar && !form.Reemplazo().isEmpty()) {
        const QString nuevo = form.Reemplazo();
        sel.insertText(nuevo, formatoDe(doc, inicio));
        caja.setTextCursor(sel);
        ++r.cambios;
        desde += duda->inicio + int(nuevo.size());
      } else if (respuesta == FrmCorrector::Omitir) {
        desde += duda->inicio + duda->largo;
      } else {
        r.cancelada = true;
      }
    }
  }
  if (!r.cancelada)
    ui::MsgBox(QStringLiteral("La corrección ortográfica ha finalizado."), ui::vbInformation, kTitulo);
  return r;
}

}  // namespace spell
