// Where the form sells and whose company it shows: the point-of-sale work mode of the workstation
// and the company corner (the three labels and the logo "logo.jpg" of the picture folder, fitted
// and centred over them).
#include "voucher/startup/Arranque.h"

#include "common/Archivos.h"
#include "common/Rt_ImgThumbs.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/reset/ConfigCpte.h"
#include "voucher/startup/EsquinaEmpresa.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace voucher {

namespace {

float twips(int pixeles) { return static_cast<float>(rt::pixelsToTwips(pixeles)); }
int pixeles(float twips) { return rt::twipsToPixels(twips); }

void coloca(QWidget* w, const QRectF& r) {
  if (!w) return;
  w->setGeometry(pixeles(static_cast<float>(r.left())), pixeles(static_cast<float>(r.top())),
                 pixeles(static_cast<float>(r.width())), pixeles(static_cast<float>(r.height())));
}

}  // namespace

bool Arranque::fnEsModoTrabajoTPV() {
  estado.EsModoTrabajoTPV = voucher::fnEsModoTrabajoTPV(estado, helper::sistema().NombreEquipo());
  return estado.EsModoTrabajoTPV;
}

void Arranque::DatosEmpresaPantalla() {
  QWidget* esquina = form.LblEmpresa[0] ? form.LblEmpresa[0]->parentWidget() : nullptr;
  if (!esquina) return;
  DisposicionEmpresa d;
  rt::pasaPorAlto<rt::TodaFalla>([&] { form.PicLogo->hide(); });
  rt::pasaPorAlto<rt::TodaFalla>([&] { d = DisponeEmpresa(twips(form.LblEmpresa[0]->x()), twips(esquina->width())); });
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    for (int i = 0; i < 3; ++i) coloca(form.LblEmpresa[static_cast<size_t>(i)], d.Etiquetas[i]);
  });
  QString ruta;
  rt::pasaPorAlto<rt::TodaFalla>([&] { ruta = common::RutaImagenAbsoluta(estado.RutaImagenes + QStringLiteral("logo.jpg")); });
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    if (!ruta.isEmpty() && common::ExisteArchivo(ruta)) {
      const QFileInfo archivo(common::RutaEnDisco(ruta));
      const qint64 fecha = archivo.lastModified().toMSecsSinceEpoch();
      // The same file as last time: the picture already decoded stands.
      const bool igual = !form.ImgEmpre.isNull() && ruta == estado.LogoRuta && archivo.size() == estado.LogoTamanio &&
                         fecha == estado.LogoFecha;
      if (!igual) {
        QImage leida(archivo.filePath());
        // A file that is no picture leaves the one before it.
        if (!leida.isNull()) {
          form.ImgEmpre = leida;
          estado.LogoRuta = ruta;
          estado.LogoTamanio = archivo.size();
          estado.LogoFecha = fecha;
        }
      }
      Escalar_Imagen(form.ImgEmpre, form.PicEmpre);
    } else {
      form.ImgEmpre = QImage();
      estado.LogoRuta.clear();
      estado.LogoTamanio = -1;
      form.PicEmpre->hide();
    }
  });
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    coloca(form.PicEmpre, d.Imagen);
    form.PicEmpre->raise();
    // The article's picture takes the logo's place, over it.
    if (form.PicLogo->parentWidget() == esquina) {
      coloca(form.PicLogo, d.Imagen);
      form.PicLogo->raise();
    }
  });
  rt::pasaPorAlto<rt::TodaFalla>([&] { Escalar_Imagen(form.ImgEmpre, form.PicEmpre); });
  // The logo stands for the labels: they show only when there is none. The logo box is narrower
  // than they are, and their text would peep out beside it.
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    const bool conLogo = !form.ImgEmpre.isNull() && !form.PicEmpre->isHidden();
    for (QLabel* l : form.LblEmpresa)
      if (l) l->setVisible(!conLogo);
  });
}

void Arranque::MostrarEmpresa() {
  form.PicLogo->hide();
  form.PicLogo->clear();
  if (!form.ImgEmpre.isNull()) Escalar_Imagen(form.ImgEmpre, form.PicEmpre);
}

void Arranque::Escalar_Imagen(const QImage& Img1, QLabel* Destino) { common::Escalar_Imagen(Img1, Destino); }

}  // namespace voucher
