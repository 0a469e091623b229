// The automatic e-mail of a saved voucher: the rule of its type (or the forced mail), the
// attachments, the window filled, and the send at once or the window shown for the operator.
// Every step runs under the error routine as "VerificaeMail".
#include "common/Archivos.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/ArchivosCorreo.h"
#include "sending/EstadoEnvio.h"
#include "sending/FrmEnviar.h"
#include "sending/MailsComprobante.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QUrl>

namespace sending {

namespace {

QString descripcionCuenta(const QString& cuenta) {
  return data::Session::current().gDB().DatosTabla(QStringLiteral("ma_cuentas"), cuenta, QStringLiteral("descripcion"),
                                                   QStringLiteral("codigo"));
}

}  // namespace

// Shows the footer page in the browser control while the mail is prepared; CompletaVentanaEnvio
// hides that control again. An empty path from GeneraArchivoPie leaves the control's page as it
// was.
void FrmEnviar::PreparaVistaPrevia() {
  ui::Move(webBrowser1_, 10, ui::Top(webBrowser1_), ui::Width(this) - 260, ui::Height(webBrowser1_));
  webBrowser1_->setVisible(true);
  QString pie;
  GeneraArchivoPie(pie);
  if (!pie.isEmpty()) webBrowser1_->setSource(QUrl::fromLocalFile(common::RutaEnDisco(pie)));
  // Painted at once, because the caller goes straight on to fill the window without returning to
  // the event loop.
  repaint();
}

// Takes one of two paths. A forced mail lets ModoEnvioMail decide between sending at once and
// showing the window; otherwise the first active rule whose codigoactivador contains TC decides
// through SinConfirmacion. Both build the attachments before CompletaVentanaEnvio, which receives
// them. With no matching rule nothing is filled or sent, and the run goes on to remove the page
// file and unload. PorPantalla and ForzarEnvio are references, so the caller sees the changes made
// here.
void FrmEnviar::VerificaeMail(QString& Cuenta, QString& TC, const QString& IdComprobante, bool& PorPantalla, bool& ForzarEnvio,
                              const QString& eMailFijo) {
  Carga();
  common::StepRunner paso(QStringLiteral("VerificaeMail"));
  bool inmediato = false;
  QString adjuntos, pagina;
  std::optional<ReglaMail> regla;
  const bool completa = paso.ejecuta([&] {
    paso([&] {
      if (chkAutomatico_->isChecked()) ForzarEnvio = true;
    });
    if (ForzarEnvio) {
      paso([&] { inmediato = estadoEnvio().ModoEnvioMail == 1; });
      paso([&] { PorPantalla = false; });
      // Without a type no attachment is built and no preview is shown, but the window is still
      // completed below.
      if (!TC.isEmpty()) {
        paso([&] { adjuntos = ArmaAdjuntoComprobante(Cuenta, TC, IdComprobante, PorPantalla, pagina); });
        paso([&] { PreparaVistaPrevia(); });
      }
      paso([&] { CompletaVentanaEnvio(Cuenta, TC, IdComprobante, eMailFijo, true, inmediato, adjuntos, nullptr); });
    } else {
      paso([&] {
        data::DB_Dll& base = data::Session::current().gDB();
        db::Recordset rs;
        // Only the first row is used, and the query sets no order: with several matching rules the
        // database decides which one comes first.
        QString sql = QStringLiteral("select * from v_ma_email where codigoactivador like ") + db::likeContainsLiteral(TC) +
                      QStringLiteral(" and baja = 0");
        base.AbrirRecordset(sql, rs);
        // A recordset still closed after the read is raised as an error, so that a failed read is
        // not taken for "no rule".
        if (rs.State() == db::adStateClosed)
          throw rt::RuntimeError(3704, QStringLiteral("No se pudieron leer las reglas de correo"), QStringLiteral("VerificaeMail"));
        if (!rs.EOF()) {
          ReglaMail r;
          const rt::Value sin = rs.Fields(QStringLiteral("SinConfirmacion")).Value();
          // Null and empty are ruled out before CBool and count as false, so the window is shown
          // before sending.
          r.SinConfirmacion = !sin.isNull() && !sin.isEmpty() && rt::CBool(sin);
          r.De = db::fieldText(rs, "De");
          r.Para = db::fieldText(rs, "Para");
          r.Asunto = db::fieldText(rs, "Asunto");
          r.Mensaje = db::fieldText(rs, "Mensaje");
          // Assigned after every field has been read: a field that raises leaves no half-filled
          // rule behind.
          regla = r;
        }
        base.CierraRecordset(rs);
      });
      if (regla) {
        inmediato = regla->SinConfirmacion;
        paso([&] { adjuntos = ArmaAdjuntoComprobante(Cuenta, TC, IdComprobante, PorPantalla, pagina); });
        if (PorPantalla) throw rt::SalirRutina{};  // the documents went to the screen: no mail
        paso([&] { PreparaVistaPrevia(); });
        paso([&] { CompletaVentanaEnvio(Cuenta, TC, IdComprobante, eMailFijo, false, inmediato, adjuntos, &*regla); });
      }
    }
    // A page file that was never written (no type, a report that was not found) is not there
    // to delete: nothing to tell.
    paso([&] {
      if (!pagina.isEmpty() && common::ExisteArchivo(pagina)) QFile::remove(common::RutaEnDisco(pagina));
    });
    paso([&] { Descarga(); });
  });
  Q_UNUSED(completa);
}

// Fills the window from the forced defaults or from the rule, then sends or shows it. The
// parameters TC, IdComprobante and Cuenta hide the members of the same name, hence the this-> when
// the members are set.
void FrmEnviar::CompletaVentanaEnvio(QString& Cuenta, QString& TC, const QString& IdComprobante, const QString& eMailFijo,
                                     bool Forzado, bool EnvioInmediato, const QString& Adjuntos, const ReglaMail* Regla) {
  common::StepRunner paso(QStringLiteral("VerificaeMail"));
  paso.ejecuta([&] {
    paso([&] {
      QString pie;
      GeneraArchivoPie(pie);
      MostrarAntes = !EnvioInmediato;
      ArchivoWeb = pie;
      this->TC = TC;
      this->IdComprobante = IdComprobante;
      this->Cuenta = Cuenta;
    });
    paso([&] {
      txtAttach_->setText(Adjuntos);
      archAdjunto = Adjuntos;
    });
    paso([&] {
      // This return ends the step alone; the ones after it still run.
      if (Cuenta.trimmed().isEmpty()) return;
      auto* whatsapp = ui::WidgetRegistry::of(this).as<QLineEdit>(QStringLiteral("txtParaWhatsapp"));
      whatsapp->setText(data::Session::current().gDB().DatosTabla(QStringLiteral("vt_clientes"), Cuenta, QStringLiteral("fax"),
                                                                  QStringLiteral("Codigo")));
      lblMailWSapp_->setText(whatsapp->text());
    });
    // A forced mail fills only the fields that are still blank, while a rule overwrites them. In
    // both, eMailFijo goes ahead of the addresses ObtieneMailsComprobante finds.
    if (Forzado) {
      paso([&] {
        if (de_->text().trimmed().isEmpty()) de_->setText(data::Cfg(QStringLiteral("email_de")).trimmed());
      });
      paso([&] {
        if (!Cuenta.trimmed().isEmpty() && para_->text().trimmed().isEmpty())
          para_->setText(!eMailFijo.isEmpty() ? eMailFijo : ObtieneMailsComprobante(TC, Cuenta));
      });
      paso([&] {
        if (asunto_->text().trimmed().isEmpty())
          asunto_->setText(TC + QLatin1Char(' ') + IdComprobante + QLatin1Char(' ') + descripcionCuenta(Cuenta));
      });
    } else if (Regla) {
      paso([&] { de_->setText(Regla->De); });
      paso([&] {
        QString para = !eMailFijo.isEmpty() ? eMailFijo : ObtieneMailsComprobante(TC, Cuenta);
        // The rule's own recipient is the last resort, used when neither source gave an address.
        if (para.trimmed().isEmpty()) para = Regla->Para;
        para_->setText(para);
      });
      paso([&] {
        // With subject "Aviso", type "FC" and number "000100000123A" this gives "Aviso(FC
        // 000100000123A) " followed by the account's description.
        asunto_->setText(Regla->Asunto + QLatin1Char('(') + TC + QLatin1Char(' ') + IdComprobante + QStringLiteral(") ") +
                         descripcionCuenta(Cuenta));
      });
      paso([&] { mensaje_->setPlainText(Regla->Mensaje); });
    }
    paso([&] {
      if (TC.compare(QStringLiteral("PR"), Qt::CaseInsensitive) == 0 &&
          GeneraLinkPresupuesto.trimmed().compare(QStringLiteral("SI"), Qt::CaseInsensitive) == 0)
        ObtenerLink(IdComprobante.mid(0, 4), IdComprobante.mid(4, 8), IdComprobante.mid(12, 1), true, QString(), Adjuntos);
    });
    paso([&] {
      webBrowser1_->setVisible(false);
      ui::Move(mensaje_, ui::Left(mensaje_), ui::Top(mensaje_), ui::Width(mensaje_), 5440);
    });
    paso([&] { CargaMensaje(); });
    paso([&] { MostrarAntes = false; });
    paso([&] {
      // An immediate send calls Descarga here, and VerificaeMail calls it again at its end.
      // Otherwise pSalir is cleared before the modal window opens, so a value left by an earlier
      // exit does not carry over.
      if (EnvioInmediato) {
        cmdSend_Click();
        Descarga();
      } else {
        pSalir = false;
        MostrarAntes = true;
        ui::dialogs().showModal(*this);
      }
    });
  });
}

}  // namespace sending
