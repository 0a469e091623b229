// The master catalogue: a GET of the setting WSArticulos followed by the barcode, answered with
// JSON whose "descripcion", "descRubro", "descMarca" and "descUnidad" fill the window (codes by
// ElCodigo). The request runs off the user-interface thread with time-outs and a size cap, the
// window held meanwhile; a request that fails goes to the common error routine.
#include "articles/FrmArtAlta.h"

#include "articles/GuardiaOcupado.h"
#include "common/Formato.h"
#include "common/JSON.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "platform/ws/Inet.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

namespace articles {

namespace {

// A null fondo keeps the label's present colour. With repinta the text is drawn at once, which
// matters when the caller goes on working before it returns to the event loop.
void estadoProceso(QLabel* l, const QString& texto, const QColor* fondo, bool repinta) {
  l->setText(texto);
  if (fondo) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, *fondo);
    l->setPalette(p);
  }
  if (repinta) l->repaint();
}

}  // namespace

// To its callers this is a blocking call. It returns true when LastError is empty, whatever the
// HTTP status, so a caller that cares about the status must test Estado. If Execute throws, the
// three output arguments keep the values they came with.
bool FrmArtAlta::PideDireccion(const QString& Direccion, QByteArray& Cuerpo, long& Estado, QString& Error) {
  // Held as a local so that it ends with the method on every path, a throw included.
  GuardiaOcupado guardia(this);
  descargando_ = true;
  ws::Inet inet;
  inet.setTimeouts(conexionMs_, transferenciaMs_);
  QEventLoop espera;
  // Connected before Execute so that the end of the request cannot be missed.
  connect(&inet, &ws::Inet::finished, &espera, &QEventLoop::quit);
  try {
    inet.Execute(Direccion, QStringLiteral("GET"));
    // quit() has no effect on a loop that is not yet running, so a request already over when
    // Execute returns must not enter exec(): nothing would be left to end the wait.
    if (inet.StillExecuting()) espera.exec();
  } catch (...) {
    // The flag has to come down on this path too before the exception goes on to the caller.
    descargando_ = false;
    throw;
  }
  descargando_ = false;
  Cuerpo.clear();
  // Read in parts until an empty one comes: a body of 150000 bytes arrives as 65536, 65536 and
  // 18928.
  for (QByteArray parte = inet.GetChunk(65536); !parte.isEmpty(); parte = inet.GetChunk(65536)) Cuerpo += parte;
  Estado = inet.ResponseCode();
  Error = inet.LastError();
  return Error.isEmpty();
}

// The description comes back empty in every case but success. pError tells a missing code or an
// article not found from a lookup that is switched off or not set up, where the result is empty
// without an error.
QString FrmArtAlta::ObtenerDescMaestra(const QString& Codigo, bool& pError, QString& Mensaje) {
  static const QColor amarillo(Qt::yellow), blanco(Qt::white), verde(Qt::green);
  static const QString noExiste = QStringLiteral("Actualmente el codigo informado no existe en la base maestra");
  // Only an unchecked box gives "0"; a partially checked one passes as "1".
  if (!common::TextoABooleano(ChkBaseMaestra->checkState() == Qt::Unchecked ? QStringLiteral("0") : QStringLiteral("1"), true)) {
    estadoProceso(LblProceso, QStringLiteral("Consultando Base Maestra DESACTIVADA..."), &amarillo, true);
    return QString();
  }
  estadoProceso(LblProceso, QStringLiteral("Consultando Base Maestra..."), &amarillo, true);
  const QString base = data::gDB().Cfg(QStringLiteral("WSArticulos")).trimmed();
  if (base.isEmpty()) {
    // CmdMaestro_Click recognises this text by its opening words, "NO ESTA CONFIGURADO", so that
    // its own message does not replace it. Changing the wording means changing that test.
    estadoProceso(LblProceso,
                  QStringLiteral("NO ESTA CONFIGURADO EL WEB SERVICE DE ARTICULOS,  Vaya a Utilidades, Configuracion del "
                                 "Sistema, Solapa Articulos"),
                  nullptr, false);
    pError = false;
    return QString();
  }
  const QString codigo = Codigo.trimmed();
  if (codigo.isEmpty()) {
    Mensaje = QStringLiteral("Debe informar el codigo.");
    ui::MsgBox(QStringLiteral("Debe informar el numero de Codigo de Barras"), ui::vbCritical, QStringLiteral("Aviso al Operador"));
    pError = true;
    return QString();
  }
  QString descripcion;
  common::StepRunner paso(QStringLiteral("ObtenerDescMaestra"));
  paso.ejecuta([&] {
    QString respuesta;
    common::JsonValor objeto;
    paso([&] {
      // Written before the request, so the text is already on the label if the request fails; the
      // outcomes below overwrite it.
      estadoProceso(LblProceso, QStringLiteral("NO SE PUDO CONECTAR AL WEB SERVICE DE ARTICULOS"), nullptr, false);
      QByteArray cuerpo;
      long estado = 0;
      QString error;
      // The code is joined directly to the setting, which must therefore end with its own
      // separator. The HTTP status is not tested: any reply that arrives without a transport error
      // is parsed.
      if (!PideDireccion(base + QString::fromLatin1(QUrl::toPercentEncoding(codigo)), cuerpo, estado, error))
        throw rt::RuntimeError(-2147012867, QStringLiteral("NO SE PUDO CONECTAR AL WEB SERVICE DE ARTICULOS: ") + error);
      respuesta = QString::fromUtf8(cuerpo);
      // A list holding one object becomes the object itself, and "[]" becomes an empty text, which
      // counts below as not found. Brackets inside the texts are removed as well.
      respuesta.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    });
    paso([&] { objeto = common::AnalizaJSON(respuesta); });
    if (respuesta.trimmed().isEmpty()) {
      estadoProceso(LblProceso, QStringLiteral("NO HAY INFO"), nullptr, true);
      pError = true;
      Mensaje = noExiste;
      estadoProceso(LblProceso, noExiste, &blanco, true);
      // Leaves the remaining steps while descripcion is still empty, so the caller gets an empty
      // text together with pError.
      throw common::SalirRutina();
    }
    // A reply that is no object has no members to read.
    if (objeto.tipo() != common::JsonValor::Tipo::Dictionary)
      paso([&] { throw rt::RuntimeError(424, QStringLiteral("Se requiere un objeto")); });
    // An object without a description counts as not found, even if the other three texts are
    // filled.
    if (objeto.Item(QStringLiteral("descripcion")).aTexto().trimmed().isEmpty()) {
      pError = true;
      Mensaje = noExiste;
      estadoProceso(LblProceso, noExiste, &blanco, true);
      throw common::SalirRutina();
    }
    QString rubro, marca, unidad;
    paso([&] {
      descripcion = objeto.Item(QStringLiteral("descripcion")).aTexto();
      rubro = objeto.Item(QStringLiteral("descRubro")).aTexto();
      marca = objeto.Item(QStringLiteral("descMarca")).aTexto();
      unidad = objeto.Item(QStringLiteral("descUnidad")).aTexto();
    });
    // The three codes are looked up before any box is written, each in a step of its own.
    QString cRubro, cMarca, cUnidad;
    paso([&] { cRubro = ElCodigo(QStringLiteral("v_ta_rubros"), rubro); });
    paso([&] { cMarca = ElCodigo(QStringLiteral("V_TA_TipoArticulo"), marca); });
    paso([&] { cUnidad = ElCodigo(QStringLiteral("v_ta_unidad"), unidad); });
    paso([&] {
      // The rows hold references to the locals above, not copies. The last number is the index of
      // the lblDesc label, in the order ReglaTabla also uses: 0 category, 1 brand, 2 unit.
      const struct {
        const char* campo;
        const QString& codigo;
        const QString& texto;
        int etiqueta;
      } filas[] = {{"IdRubro", cRubro, rubro, 0}, {"IdTipo", cMarca, marca, 1}, {"IdUnidad", cUnidad, unidad, 2}};
      for (const auto& f : filas) {
        Campo(QLatin1String(f.campo))->setText(f.codigo);
        lblDesc(f.etiqueta)->setText(f.texto);
      }
    });
    estadoProceso(LblProceso, QStringLiteral("Encontrado..."), &verde, true);
  });
  return descripcion;
}

void FrmArtAlta::CmdMaestro_Click() {
  // Each step passes over its own failure, so the later ones run with whatever values are there,
  // at first an empty text and no error.
  const auto paso = [](auto&& f) { rt::pasaPorAlto<rt::TodaFalla>(f); };
  QString codigo;
  paso([&] { codigo = Campo(QStringLiteral("Codigo"))->text(); });
  bool error = false;
  QString mensaje, descripcion;
  paso([&] { descripcion = ObtenerDescMaestra(codigo, error, mensaje); });
  QLineEdit* desc = Campo(QStringLiteral("Descripcion"));
  // On a missing code or an unknown article the description is emptied and takes the focus, so
  // that the operator can type it.
  if (error) {
    paso([&] {
      desc->clear();
      desc->setFocus();
    });
    return;
  }
  paso([&] {
    if (!LblProceso->text().startsWith(QStringLiteral("NO ESTA CONFIGURADO"))) {
      LblProceso->setText(QStringLiteral("Correcto."));
      LblProceso->repaint();
    }
  });
  paso([&] {
    desc->setText(descripcion);
    Campo(QStringLiteral("Precio"))->setFocus();
  });
}

}  // namespace articles
