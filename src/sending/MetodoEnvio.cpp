// The send method switch: the window laid out for e-mail or WhatsApp; for WhatsApp the message's
// attachment is uploaded (a link to the document) and the WhatsApp text written from the e-mail
// fields, the quotation's anchor turned into its bare address and legend.
#include "platform/runtime/Units.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/FrmEnviar.h"

#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace sending {

QString FrmEnviar::TextoWhatsapp(const QString& Mensaje, const QString& Asunto, const QString& Link) {
  const auto recorta = [](const QString& t) {
    int a = 0, b = int(t.size());
    while (a < b && t.at(a) == QLatin1Char(' ')) ++a;
    while (b > a && t.at(b - 1) == QLatin1Char(' ')) --b;
    return t.mid(a, b - a);
  };
  QString t = recorta(Mensaje).isEmpty() ? QString() : Mensaje + QStringLiteral("\r\n");
  if (t.contains(QStringLiteral("SALDO CONSOLIDADO DE CAJA "), Qt::CaseInsensitive)) t.clear();
  for (const char* marca : {"<a href='", "'> '", "'>", "' </a>.", "</a>."}) t.remove(QLatin1String(marca), Qt::CaseInsensitive);
  t.replace(QStringLiteral("LINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI"),
            QStringLiteral("\r\nLINK PARA VISUALIZAR Y FIRMAR NUESTRA PROPUESTA, AQUI"));
  if (!recorta(t).isEmpty()) t += QStringLiteral(" \r\n");
  t += QStringLiteral("\r\n") + recorta(Asunto);
  if (!Link.isEmpty()) t += QStringLiteral("\r\n\r\nLink del documento : ") + recorta(Link);
  t += QStringLiteral("\r\n");
  return t;
}

void FrmEnviar::optMetodoEnvio_Click(int Index) {
  if (Index != 1) {
    setWindowTitle(QStringLiteral("Formulario Envio de eMail"));
    setFixedHeight(rt::twipsToPixels(10635));
    frameWhatsapp_->hide();
    for (QWidget* w : {static_cast<QWidget*>(frameDatos_), static_cast<QWidget*>(frameMensaje_), static_cast<QWidget*>(frameEstado_)})
      w->show();
    return;
  }
  LinkDocumento.clear();
  frameWhatsapp_->show();
  for (QWidget* w : {static_cast<QWidget*>(frameDatos_), static_cast<QWidget*>(frameMensaje_), static_cast<QWidget*>(frameEstado_)})
    w->hide();
  setFixedHeight(rt::twipsToPixels(10635));
  setWindowTitle(QStringLiteral("Formulario Envio de Whatsapp"));
  frmEspera_->show();
  if (archAdjunto.isEmpty()) archAdjunto = txtAttach_->text();
  if (!archAdjunto.trimmed().isEmpty()) {
    if (!TC.isEmpty()) {
      uploadAdjuntoWeb(archAdjunto, TC + IdComprobante, QStringLiteral("PDF"), false, false, false);
    } else {
      const QString fecha = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
      QString ext = QStringLiteral("PDF");
      if (!archAdjunto.trimmed().contains(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        if (archAdjunto.contains(QLatin1Char(';'))) archAdjunto = archAdjunto.left(archAdjunto.indexOf(QLatin1Char(';')));
        ext = QStringLiteral("HTML");
      }
      uploadAdjuntoWeb(archAdjunto, fecha, ext, false, false, false);
    }
  }
  frmEspera_->hide();
  auto* texto = ui::WidgetRegistry::of(this).as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"));
  texto->setPlainText(TextoWhatsapp(TextoMensaje(), asunto_->text(), LinkDocumento));
}

}  // namespace sending
