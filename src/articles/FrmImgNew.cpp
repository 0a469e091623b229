// The picture viewer and the panel's thumbnail: both draw through the one fitting routine
// (common::Escalar_Imagen: centred at the largest size that fits, never enlarged).
#include "articles/FrmImgNew.h"

#include "articles/frmDatosImagen.h"
#include "common/Archivos.h"
#include "common/Rt_ImgThumbs.h"
#include "common/StepRunner.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QResizeEvent>

namespace articles {

namespace {

// The picture of a file; a missing or unreadable one raises, as loading a picture did.
QImage cargaImagen(const QString& ruta) {
  const QString archivo = common::RutaEnDisco(ruta);
  // The path as given and the file it resolves to are both tested, so an empty path or a folder
  // ends as "file not found" before the reader is opened.
  if (ruta.isEmpty() || !QFileInfo(archivo).isFile())
    throw rt::RuntimeError(rt::kErrFileNotFound, QStringLiteral("No se encontró el archivo ") + ruta);
  QImageReader lector(archivo);
  // The format is taken from the bytes, not the extension: a JPEG named .bmp still loads, which
  // matters for thumbnails, requested under that one extension.
  lector.setDecideFormatFromContent(true);
  QImage imagen = lector.read();
  // The reader reports failure with a null image; raising here gives callers a single way to learn
  // of it.
  if (imagen.isNull()) throw rt::RuntimeError(481, QStringLiteral("Imagen no valida"));
  return imagen;
}

}  // namespace

// ---- The panel's thumbnail ----

void frmDatosImagen::MostrarImagen(const QString& Codigo) {
  if (Codigo.trimmed().isEmpty()) return;
  // An article without a thumbnail is an ordinary case, so a failed load empties the picture and
  // shows no message.
  try {
    Picture1->Picture = cargaImagen(common::RutaImagenAbsoluta(CarpetaImagenes) + QStringLiteral("thumbs3\\") +
                                    Codigo.trimmed() + QStringLiteral(".bmp"));
    Picture1->update();
    Escalar_Imagen(Picture1->Picture, PicImagen);
  } catch (...) {
    vaciaImagen();
  }
}

void frmDatosImagen::Escalar_Imagen(const QImage& Img1, QLabel* Destino) { common::Escalar_Imagen(Img1, Destino); }

// ---- The viewer ----

FrmImgNew::FrmImgNew(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmImgNew"));
  setWindowTitle(QStringLiteral("Ver imagen"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  // Picture1 does not exist yet, but Qt holds back a hidden widget's resize event until it is
  // shown, so Form_Resize does not run here.
  resize(rt::twipsToPixels(QSize(7590, 7215)));
  Picture1 = new QLabel(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAutoFillBackground(true);
  Picture1->setPalette(p);
  Picture1->setGeometry(rt::twipsToPixels(QRect(0, 0, 7575, 7215)));
}

// pImagen must be set first. The caption goes before the load, so the path is in the title even
// when the picture fails.
void FrmImgNew::Form_Load() {
  common::StepRunner paso(QStringLiteral("Load"));
  paso.ejecuta([&] {
    paso([&] { setWindowTitle(pImagen); });
    paso([&] { Image1 = cargaImagen(common::RutaImagenAbsoluta(pImagen)); });
    paso([&] { Escalar_Imagen(Image1, Picture1); });
  });
}

void FrmImgNew::Escalar_Imagen(const QImage& Img1, QLabel* Destino) { common::Escalar_Imagen(Img1, Destino); }

void FrmImgNew::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Without this flag each new show would enlarge the window again through Form_Activate.
  if (activado_) return;
  activado_ = true;
  Form_Activate();
}

void FrmImgNew::Form_Activate() { resize(width() + rt::twipsToPixels(10), height() + rt::twipsToPixels(10)); }

void FrmImgNew::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Form_Resize();
}

void FrmImgNew::Form_Resize() {
  // The window's outer size, as the picture box was given it.
  const QSize exterior = frameGeometry().size().isEmpty() ? size() : frameGeometry().size();
  // The label takes its new size before the drawing, because the picture is fitted to the label.
  Picture1->setGeometry(0, 0, exterior.width(), exterior.height());
  Escalar_Imagen(Image1, Picture1);
}

void MuestraImgNew(const QString& ruta, QWidget* parent) {
  if (ruta.isEmpty()) return;
  FrmImgNew visor(parent);
  visor.pImagen = ruta;
  // Loaded before the window is shown, so the first resize already has a picture to draw.
  visor.Form_Load();
  ui::dialogs().showModal(visor);
}

}  // namespace articles
