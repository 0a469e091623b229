// The article's picture on the registration window: chosen from a file, pasted from the
// clipboard (through a temporary file in the picture folder, which the save then stores),
// removed, looked for on the web by description, or downloaded by barcode from the picture
// server (off the user-interface thread, with time-outs; only shown, never saved).
#include "articles/FrmArtAlta.h"

#include "articles/GuardiaOcupado.h"

#include "common/Archivos.h"
#include "common/ManejaError.h"
#include "common/Rt_ImgThumbs.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsDialogoArchivo.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

namespace articles {

namespace {

// Every trailing slash goes, so "/search?q=" and "/UPC/" can be joined on with exactly one. A
// setting that is blank or only slashes comes back empty, and both callers test for that.
QString direccionSinBarra(QString d) {
  d = d.trimmed();
  while (d.endsWith(QLatin1Char('/'))) d.chop(1);
  return d;
}

}  // namespace

// Paste and download both build their path here, so for the same text in IdArticulo they share one
// file, and a second paste writes over the first.
QString FrmArtAlta::ArchivoTemporal() const {
  QString carpeta = estado().CarpetaImagenes;
  if (!common::EsRutaAbsoluta(carpeta)) {
    const QString programa = rt::databaseFolder();
    // An empty folder setting means the database folder itself; a relative one is taken below that
    // folder.
    carpeta = carpeta.isEmpty() ? programa : helper::utiles().AgregaBarra(programa) + carpeta;
  }
  const QString codigo = common::NombreArchivoImagen(Campo(QStringLiteral("IdArticulo"))->text().trimmed());
  return helper::utiles().AgregaBarra(carpeta) + QStringLiteral("TMP_") + codigo + QStringLiteral(".jpg");
}

QString FrmArtAlta::DireccionBusqueda(const QString& Descripcion) const {
  QString base = direccionSinBarra(data::gDB().Cfg(QLatin1String(kCfgBuscadorWeb)));
  if (base.isEmpty()) base = QLatin1String(kBuscadorWebDefecto);
  // The blank is left out of the encoding so that the next line can turn it into "+". A real plus
  // sign is already "%2B" by then: "Pan + queso" becomes "Pan+%2B+queso".
  QString consulta = QString::fromLatin1(QUrl::toPercentEncoding(Descripcion.trimmed(), " "));
  consulta.replace(QLatin1Char(' '), QLatin1Char('+'));
  return base + QStringLiteral("/search?q=") + consulta;
}

void FrmArtAlta::CmdBuscar1_Click() {
  try {
    helper::ClsDialogoArchivo& dlg = helper::dialogoArchivo();
    dlg.Filtro = QStringLiteral("Archivos de Imagenes|*.Bmp;*.Wmf;*.Jpg;*.Gif;*.ico");
    dlg.Titulo = QStringLiteral("Buscar Archivos");
    // Emptied before the dialog shows, so that a name left by an earlier use is not taken for a
    // new choice. Leaving the dialog without a file changes nothing on the window.
    dlg.NombreArchivo.clear();
    if (!dlg.MuestraAbrir() || dlg.NombreArchivo.isEmpty()) return;
    Campo(QStringLiteral("RutaImagen"))->setText(dlg.NombreArchivo.trimmed());
    AsignarFoto(dlg.NombreArchivo);
  } catch (const std::exception&) {
    // Errors end the choice without a word.
  }
}

void FrmArtAlta::CmdPegar_Click() {
  common::StepRunner pasos(QStringLiteral("CmdPegar_Click"));
  QString ruta;
  pasos.ejecuta([&] {
    pasos([&] {
      imglogoImagen = QGuiApplication::clipboard()->image();
      imglogo->clear();
    });
    pasos([&] { ruta = ArchivoTemporal(); });
    // A clipboard without a picture gives a null image and ends in the same error 75 as a failed
    // write.
    pasos([&] {
      // A bitmap from the clipboard is written as one, whatever the name says.
      if (imglogoImagen.isNull() || !imglogoImagen.save(common::RutaEnDisco(ruta), "BMP"))
        throw rt::RuntimeError(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
    });
    // The path enters the box after the write step, since the save takes the picture from there.
    pasos([&] { Campo(QStringLiteral("RutaImagen"))->setText(ruta); });
    pasos([&] {
      // The picture shown is read back from the file, so the window shows what was stored. The
      // content is a bitmap under a .jpg name, which QImageReader recognises by looking at the
      // data.
      QImageReader lector(common::RutaEnDisco(ruta));
      const QImage leida = lector.read();
      if (leida.isNull()) throw rt::RuntimeError(481, QStringLiteral("Imagen no valida"));
      imglogoImagen = leida;
      Escalar_Imagen(imglogoImagen, PicLogo);
    });
  });
}

// Only the window's state is emptied: the image held, both picture controls and the path. No file
// on disk is touched here.
void FrmArtAlta::CmdQuitar1_Click() {
  imglogoImagen = QImage();
  imglogo->clear();
  PicLogo->clear();
  Campo(QStringLiteral("RutaImagen"))->clear();
}

void FrmArtAlta::CmdGoogle_Click() {
  AbreDireccion(DireccionBusqueda(Campo(QStringLiteral("Descripcion"))->text()));
}

void FrmArtAlta::AbreDireccion(const QString& Direccion) { helper::sistema().AbreDocumento(Direccion); }

void FrmArtAlta::DescargarImagen() {
  lblMensaje->setText(QStringLiteral("Descargando imagen..."));
  QLineEdit* caja = Campo(QStringLiteral("Codigo"));
  QString codigo = caja->text();
  if (codigo.trimmed().isEmpty())
    codigo = ui::InputBox(QStringLiteral("Ingrese el codigo de barras"), QStringLiteral("Codigo de Barra"));
  codigo = codigo.trimmed();
  if (codigo.isEmpty()) {
    lblMensaje->setText(QStringLiteral("para descargar la imagen debe informar el codigo de barras..."));
    return;
  }
  // The code typed in the input box is put back in Codigo. setText starts no validation, which
  // hangs on keys and focus changes.
  caja->setText(codigo);
  const QString noEncontrada = QStringLiteral("No se encontro la imagen para el Codigo ") + codigo;
  const QString base = direccionSinBarra(data::gDB().Cfg(QLatin1String(kCfgServidorImagenes)));
  // Without a picture server nothing is asked.
  if (base.isEmpty()) {
    lblMensaje->setText(noEncontrada);
    return;
  }
  // Encoding keeps the code within one part of the path: "779/1" is asked for as "779%2F1.png".
  const QString direccion =
      base + QStringLiteral("/UPC/") + QString::fromLatin1(QUrl::toPercentEncoding(codigo)) + QStringLiteral(".png");
  const QString temporal = ArchivoTemporal();
  const QString enDisco = common::RutaEnDisco(temporal);
  // A file left from before must go first; otherwise, after a failed request, the check below
  // would find it and show it as this code's picture.
  QFile::remove(enDisco);
  lblMensaje->setText(QStringLiteral("Descargando imagen..."));
  lblMensaje->repaint();
  QByteArray cuerpo;
  // This local hides the method estado() for the rest of the function.
  long estado = 0;
  QString error;
  // The returned bool is not looked at: status 200 and a body that is not empty decide whether a
  // file is written.
  PideDireccion(direccion, cuerpo, estado, error);
  if (estado == 200 && !cuerpo.isEmpty()) {
    // The block ends before the file is read: the destructor of archivo closes it and so flushes
    // the data.
    QFile archivo(enDisco);
    if (archivo.open(QIODevice::WriteOnly)) archivo.write(cuerpo);
  }
  // A reply that is no picture counts as none.
  QImage leida;
  if (common::VerificaArchivo(temporal)) leida = QImageReader(enDisco).read();
  if (leida.isNull()) {
    QFile::remove(enDisco);
    lblMensaje->setText(noEncontrada);
    return;
  }
  lblMensaje->setText(QStringLiteral("Imagen descargada con exito..."));
  // The picture passed is a local one; imglogoImagen and RutaImagen are not set here, and the
  // temporary file is deleted straight after.
  Escalar_Imagen(leida, PicLogo);
  QFile::remove(enDisco);
}

}  // namespace articles
