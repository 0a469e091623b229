// Pictures added to a WhatsApp message: pasted or picked, drawn in the frame's box, reduced to at
// most 1100 x 950 pixels, uploaded to the document server and linked in the text.
#include "articles/FrmImgNew.h"
#include "common/Archivos.h"
#include "common/Rt_ImgThumbs.h"
#include "common/Scripts.h"
#include "platform/helper/ClsDialogoArchivo.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/FrmEnviar.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

namespace sending {

namespace {

QString imagenes() { return helper::utiles().AgregaBarra(rt::programFolder()) + QStringLiteral("IMAGENES/"); }
QString temporal(const QString& id) { return imagenes() + QStringLiteral("TMP_") + id + QStringLiteral(".jpg"); }

}  // namespace

QLabel* FrmEnviar::PicLogo() const { return ui::WidgetRegistry::of(const_cast<FrmEnviar*>(this)).as<QLabel>(QStringLiteral("PicLogo")); }

QString FrmEnviar::IdImagen(const QDateTime& momento) { return momento.toString(QStringLiteral("yyyyMMddHHmmss")); }

void FrmEnviar::AjustaMedidas(float ancho, float alto, float anchoMaximo, float altoMaximo, float& nuevoAncho, float& nuevoAlto) {
  common::AjustaProporcional(ancho, alto, anchoMaximo, altoMaximo, nuevoAncho, nuevoAlto);
}

void FrmEnviar::Escalar_Imagen(const QImage& Img1, QLabel* Destino) {
  if (Img1.isNull() || !Destino) return;
  Destino->clear();
  float w = 0, h = 0;
  AjustaMedidas(float(rt::pixelsToTwips(Img1.width())), float(rt::pixelsToTwips(Img1.height())), float(ui::Width(Destino)),
                float(ui::Height(Destino)), w, h);
  Destino->setPixmap(QPixmap::fromImage(Img1).scaled(rt::twipsToPixels(w), rt::twipsToPixels(h), Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));
  Destino->setProperty("anchoTwips", double(w));
  Destino->setProperty("altoTwips", double(h));
}

void FrmEnviar::AsignarFoto(const QString& Imagen) {
  auto* img = ui::WidgetRegistry::of(this).as<QLabel>(QStringLiteral("imglogo"));
  try {
    if (common::ExisteArchivo(Imagen)) {
      ImagenLogo = QImage(common::RutaEnDisco(Imagen));
      img->setToolTip(Imagen);
      Escalar_Imagen(ImagenLogo, PicLogo());
    } else {
      img->setToolTip(QStringLiteral("No existe el archivo..."));
    }
  } catch (const rt::RuntimeError& e) {
    if (!pSilencioso) ui::MsgBox(e.description(), ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
    ImagenLogo = QImage();
  }
  img->update();
}

bool FrmEnviar::GeneraThumb(QString& Tmp, const QString& ID) {
  frmEspera_->show();
  QString destino;
  const auto falla = [&] {
    frmEspera_->hide();
    ui::MsgBox(QStringLiteral("Error al subir la imagen. Intente nuevamente."), ui::vbInformation, QStringLiteral("Aviso"));
    return false;
  };
  if (!common::GeneraThumbMedida(QStringLiteral("IMAGENES\\"), Tmp, ID, 0, destino, 1100, 950)) return falla();
  LinkDocumento.clear();
  Tmp = imagenes() + QStringLiteral("thumbs5/") + ID + QStringLiteral(".bmp");
  if (!common::VerificaArchivo(Tmp)) return falla();
  uploadAdjuntoWeb(Tmp, QStringLiteral("DOCUMENTO_IMAGEN"), QStringLiteral("bmp"), false, false, false);
  AsignaCampo(QStringLiteral("RutaImagen"), Tmp);
  QFile::remove(common::RutaEnDisco(temporal(ID)));
  frmEspera_->hide();
  return true;
}

namespace {

void agregaLink(FrmEnviar& v, const QString& link) {
  if (link.isEmpty()) return;
  auto* t = ui::WidgetRegistry::of(&v).as<QPlainTextEdit>(QStringLiteral("txtMensajeWhatsapp"));
  t->setPlainText(t->toPlainText() + QStringLiteral("\nLink del documento : ") + link);
}

}  // namespace

void FrmEnviar::cmdPegar_Click() {
  frmEspera_->show();
  struct Oculta {
    QWidget* w;
    ~Oculta() { w->hide(); }
  } oculta{frmEspera_};
  const QString id = IdImagen(common::FechaServidor());
  const QImage pegada = QApplication::clipboard()->image();
  if (pegada.isNull()) {
    ui::MsgBox(QStringLiteral("Imagen no válida"), ui::vbCritical, QStringLiteral("Aviso"));
    return;
  }
  ImagenLogo = pegada;
  QString tmp = temporal(id);
  if (!ImagenLogo.save(common::RutaEnDisco(tmp), "JPG")) {
    ui::MsgBox(QStringLiteral("No se pudo guardar la imagen en ") + tmp, ui::vbCritical, QStringLiteral("Aviso"));
    return;
  }
  ImagenLogo = QImage(common::RutaEnDisco(tmp));
  Escalar_Imagen(ImagenLogo, PicLogo());
  GeneraThumb(tmp, id);
  agregaLink(*this, LinkDocumento);
}

void FrmEnviar::CmdBuscar_Click() {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    helper::ClsDialogoArchivo& d = helper::dialogoArchivo();
    d.NombreArchivo.clear();
    d.Filtro = QStringLiteral("Archivos de Imagenes|*.Bmp;*.Wmf;*.Jpg;*.Gif;*.ico");
    d.Titulo = QStringLiteral("Buscar Archivos");
    if (!d.MuestraAbrir()) return;
    const QString ruta = d.NombreArchivo.trimmed();
    AsignaCampo(QStringLiteral("RutaImagen"), ruta);
    AsignarFoto(ruta);
    const QString id = IdImagen(common::FechaServidor());
    QString tmp = temporal(id);
    if (!ImagenLogo.save(common::RutaEnDisco(tmp), "JPG")) return;
    ImagenLogo = QImage(common::RutaEnDisco(tmp));
    Escalar_Imagen(ImagenLogo, PicLogo());
    GeneraThumb(tmp, id);
    agregaLink(*this, LinkDocumento);
    AsignarFoto(ruta);
  });
}

void FrmEnviar::cmdAbrirImg_Click() {
  const QString ruta = TextoCampo(QStringLiteral("RutaImagen"));
  if (ruta.isEmpty()) return;
  VerImagen(ruta);
}

void FrmEnviar::VerImagen(const QString& ruta) {
  articles::MuestraImgNew(common::RutaEnDisco(ruta), this);
}

}  // namespace sending
