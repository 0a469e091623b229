// An article found (RsArticulo) loaded into the window: its fields, its sale price from the
// window's price list, its VAT rate and margin, and its picture. Every step runs even when an
// earlier one failed; nothing is reported but a picture file that cannot be read.
#include "articles/FrmArtAlta.h"

#include "common/Archivos.h"
#include "common/Dll_Texto.h"
#include "common/Rt_ImgThumbs.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>

namespace articles {

namespace {

// Each call is a unit of its own: a failure drops the rest of that step and keeps what it had
// already done. A return inside the lambda leaves only the step, not the method.
template <typename F>
void paso(F&& f) {
  rt::pasaPorAlto<rt::TodaFalla>(std::forward<F>(f));
}

// The price column of a class: "Precio1" to "Precio8"; any other class names no column (the
// step reads as a missing column).
QString columnaPrecio(const QString& clase) {
  // " 3 " gives "Precio3", while "0", "9" and "x" throw. The number is rebuilt from n, so "03"
  // also gives "Precio3".
  bool ok = false;
  const int n = clase.trimmed().toInt(&ok);
  if (!ok || n < 1 || n > 8) throw rt::RuntimeError(3265, QStringLiteral("Precio") + clase);
  return QStringLiteral("Precio") + QString::number(n);
}

}  // namespace

// Expects RsArticulo open on the found row. The order matters: the boxes are filled first, then
// the code is read from its box, the price is searched with that code, and the margin is worked
// out from the price and the tax rate.
void FrmArtAlta::AsignarDatos() {
  EstadoArtAlta& e = estado();
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  db::Recordset& rs = RsArticulo;
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);

  paso([&] {
    const QString clase = base.Cfg(QStringLiteral("ClasePrecioVenta"));
    e.ClasePrecioVta = clase.trimmed().isEmpty() ? QStringLiteral("1") : clase;
  });
  e.EsModificacion = true;
  paso([&] { common::gTexto().ClsAsignarDatos(r.array(QStringLiteral("txtFields")), rs); });
  paso([&] {
    // Runs after the general fill so that this text, with its blanks kept, is the one that stays.
    Campo(QStringLiteral("Descripcion"))->setText(db::fieldText(rs, "Descripcion", db::Blanks::Kept, db::Absent::Raises));
  });
  paso([&] {
    const ui::ControlArray chk = r.array(QStringLiteral("ChkFields"));
    for (int i : chk.indexes()) {
      QCheckBox* c = chk.as<QCheckBox>(i);
      // Each check box names its own column through its DataField. A NULL reads as unchecked.
      const rt::Value v = rs.value(ui::DataField(c));
      c->setChecked(!v.isNull() && rt::toBool(v));
    }
  });
  paso([&] {
    LblProceso->setText(QStringLiteral("EL PRODUCTO YA EXISTE EN LA BASE DE DATOS"));
    LblProceso->repaint();
  });
  // The price query below uses this code, so it must be taken first.
  paso([&] { e.CodArtNuevo = Campo(QStringLiteral("IdArticulo"))->text(); });
  paso([&] { e.pIdLista = base.Cfg(QStringLiteral("Velm_ListaPR")); });
  paso([&] {
    // A class outside 1 to 8 throws here and ends the step before the price box is touched.
    const QString columna = columnaPrecio(e.ClasePrecioVta);
    QLineEdit* precio = Campo(QStringLiteral("Precio"));
    // Without a price list the price comes from the article's own row.
    if (e.pIdLista.isEmpty()) {
      precio->setText(db::fieldText(rs, columna, db::Blanks::Kept, db::Absent::Raises));
      return;
    }
    QString sql = QStringLiteral("SELECT ") + columna +
                  QStringLiteral(" FROM V_MA_PRECIOS with(nolock) WHERE TIPOLISTA = 'V' AND IDLISTA = ") +
                  base.SQLValue(rt::Value(u.AjustaCodigo(e.pIdLista, 4)), QStringLiteral("'")) +
                  QStringLiteral(" AND IDARTICULO = ") +
                  base.SQLValue(rt::Value(u.AjustaCodigo(e.CodArtNuevo, 25)), QStringLiteral("'"));
    db::Recordset lista;
    base.AbrirRecordset(sql, lista);
    // If the article has no row in the list, the box keeps the text it had.
    if (lista.State() != 0 && !lista.EOF()) precio->setText(db::fieldText(lista, columna));
    base.CierraRecordset(lista);
  });
  paso([&] {
    QLineEdit* tasa = Campo(QStringLiteral("TasaIVA"));
    rt::Money valor;
    // A step within the step: a rate that cannot be converted leaves valor at zero, and the next
    // line can still supply the default.
    paso([&] { valor = u.TextoACurrency(tasa->text()); });
    // Zero counts as no rate and takes the PIVA setting; a rate of 10.5 stays 10.5.
    e.TasaIvaDefecto = valor == rt::Money() ? u.TextoACurrency(base.Cfg(QStringLiteral("PIVA"))) : valor;
    tasa->setText(rt::CStr(rt::Value(e.TasaIvaDefecto)));
  });
  // Price and cost are noted as loaded, before CalculaPrecio runs.
  paso([&] { e.UltimoPrecio = rt::CCur(rt::Value(Campo(QStringLiteral("Precio"))->text())); });
  paso([&] { e.UltimoCosto = rt::CCur(rt::Value(Campo(QStringLiteral("Costo"))->text())); });
  paso([&] { CalculaPrecio(QStringLiteral("Precio"), false); });
  paso([&] {
    const QString ruta = db::fieldText(rs, "RutaImagen", db::Blanks::Kept, db::Absent::ColumnEmpty);
    const QString codigo = db::fieldText(rs, "IdArticulo").trimmed();
    const QString carpeta = common::RutaImagenAbsoluta(e.CarpetaImagenes);
    if (!ruta.isEmpty()) {
      // A row with a picture path first tries the thumbnail named after the article code, .bmp
      // before .jpg. The return keeps the path already in the RutaImagen box.
      for (const char* ext : {".bmp", ".jpg"}) {
        const QString thumb = carpeta + QStringLiteral("thumbs4\\") + codigo + QLatin1String(ext);
        if (common::VerificaArchivo(thumb)) {
          AsignarFoto(thumb);
          return;
        }
      }
    } else {
      imglogoImagen = QImage();
      imglogo->clear();
    }
    const QString enCarpeta = u.AgregaBarra(carpeta) + codigo;
    // Reached when the row has no path or no thumbnail was found: a file named after the code in
    // the pictures folder will do. Its path goes into the box, where GuardaImagen will read it on
    // saving.
    for (const char* ext : {".bmp", ".jpg"}) {
      const QString archivo = enCarpeta + QLatin1String(ext);
      if (common::VerificaArchivo(archivo)) {
        AsignarFoto(archivo);
        Campo(QStringLiteral("RutaImagen"))->setText(archivo);
        return;
      }
    }
    // Drops the picture of the article shown before; if it stayed, GuardaImagen would store it
    // under this one.
    imglogoImagen = QImage();
    imglogo->clear();
    PicLogo->clear();
  });
}

// Shows a picture file and keeps it in imglogoImagen. On both failures that image is left null,
// which makes GuardaImagen do nothing. A missing file only changes the tooltip; one that cannot be
// read brings up a message.
void FrmArtAlta::AsignarFoto(const QString& Ruta) {
  if (!common::ExisteArchivo(Ruta)) {
    imglogo->setToolTip(QStringLiteral("No existe el archivo..."));
    imglogoImagen = QImage();
    imglogo->clear();
    PicLogo->clear();
    return;
  }
  QImageReader lector(common::RutaEnDisco(Ruta));
  // read() returns a null image on failure, and the reader then holds the reason shown to the
  // user.
  const QImage leida = lector.read();
  if (leida.isNull()) {
    ui::MsgBox(lector.errorString(), ui::vbCritical, QStringLiteral("Aviso al operador!!!"));
    imglogoImagen = QImage();
    imglogo->clear();
    return;
  }
  imglogoImagen = leida;
  Escalar_Imagen(imglogoImagen, PicLogo);
  imglogo->setToolTip(Ruta);
}

}  // namespace articles
