// An article found loaded into the registration window on SQLite: its fields, its price from the
// window's list and class, its rate, its picture; and the description labels of its codes.
#include "articles/ArtAltaFixture.h"

#include "platform/runtime/Paths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace frmartaltacarga_test {
namespace {

using artaltatest::articulo;
using artaltatest::config;
using artaltatest::Sesion;

// The window writes paths with backslashes while QDir builds them with slashes, so both sides go
// through here before a comparison. The argument is a copy, so the caller's string stays as it
// was.
QString barras(QString ruta) { return ruta.replace(QLatin1Char('\\'), QLatin1Char('/')); }

// Its own prices, 140 and 150, differ from every price in the list rows below, so the figure in
// the price box tells which row it was read from. The codes are stored with padding to show what
// the window strips.
const QString kArticulo = articulo(QStringLiteral("125"), QStringLiteral(" LECHE ENTERA "),
                                   {QStringLiteral("COSTO=100"), QStringLiteral("PRECIO1=140"), QStringLiteral("PRECIO3=150"),
                                    QStringLiteral("TasaIVA=21"), QStringLiteral("Exento=1"), QStringLiteral("pesable=NULL"),
                                    QStringLiteral("idRubro='  12'"), QStringLiteral("CodigoArtProveedor='  P-1 '")});
// Two lists for the same article. The second, of type C with 90 and 95, is there to be passed
// over: neither figure may reach the price box. PRECIO is 0 in both rows, so a price read from
// that column instead of the class's column would show at once.
const QString kPrecioLista =
    QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO, PRECIO1, PRECIO3) VALUES "
                   "('   1', '                      125', 'V', 0, 160, 170)\n"
                   "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO, PRECIO1, PRECIO3) VALUES "
                   "('   2', '                      125', 'C', 0, 90, 95)\n");

// List 1 is configured and no price class is, so the sale price must come out of PRECIO1 of the
// list row, and the margin is then worked out from that price and the stored cost.
TEST(AsignarDatos, LlenaLaVentanaDelArticulo) {
  Sesion s(kArticulo + kPrecioLista + config(QStringLiteral("Velm_ListaPR"), QStringLiteral("1")));
  auto& f = s.f();
  s.busca(QStringLiteral("125"));
  // Typed before the load, so the check further down can tell a box that was left alone from one
  // that was emptied.
  s.campo("Codigo").setText(QStringLiteral("7790001"));
  f.AsignarDatos();
  EXPECT_TRUE(s.e().EsModificacion);
  EXPECT_EQ(s.campo("IdArticulo").text(), QStringLiteral("125"));
  EXPECT_EQ(s.campo("Descripcion").text(), QStringLiteral(" LECHE ENTERA "));  // as stored
  // Unlike the description, the codes lose their padding: '  12' shows as 12 and '  P-1 ' as P-1.
  EXPECT_EQ(s.campo("IdRubro").text(), QStringLiteral("12"));
  EXPECT_EQ(s.campo("CodigoArtProveedor").text(), QStringLiteral("P-1"));
  EXPECT_EQ(s.campo("Codigo").text(), QStringLiteral("7790001"));  // no column of that name
  EXPECT_TRUE(f.CampoChk(QStringLiteral("Exento"))->isChecked());
  // A NULL in the column counts as not ticked.
  EXPECT_FALSE(f.CampoChk(QStringLiteral("Pesable"))->isChecked());
  EXPECT_EQ(f.LblProceso->text(), QStringLiteral("EL PRODUCTO YA EXISTE EN LA BASE DE DATOS"));
  EXPECT_EQ(s.e().CodArtNuevo, QStringLiteral("125"));
  // The test sets no ClasePrecioVenta, and the class falls back to 1.
  EXPECT_EQ(s.e().ClasePrecioVta, QStringLiteral("1"));
  EXPECT_EQ(s.campo("Precio").text(), QStringLiteral("160"));  // the sale row of the list
  EXPECT_EQ(s.e().UltimoPrecio, rt::Money::fromUnits(160));
  EXPECT_EQ(s.e().UltimoCosto, rt::Money::fromUnits(100));
  // (160 - 100) / 100 gives 60. With 21 % taken out first, 160 / 1.21 = 132.23 would have given
  // about 32.
  EXPECT_EQ(s.campo("Utl_P1").text(), QStringLiteral("60"));  // exempt: no VAT taken out
}

// The list chooses the row and the class chooses the column. List 1 with class 3 reads PRECIO3 of
// the list row, 170; an empty list with class 3 reads PRECIO3 of the article itself, 150. When the
// row or the column can't be found, the price box is not written at all.
TEST(AsignarDatos, ElPrecioSegunListaYClase) {
  struct Caso {
    const char* nombre;
    const char* lista;  // Velm_ListaPR; nullptr: missing
    const char* clase;  // ClasePrecioVenta; nullptr: missing
    // Whether the price list rows are inserted; without them list 1 is configured but has nothing
    // for the article.
    bool filaLista;
    // The value "antes" stands for a box that was not touched.
    const char* precio;
  } casos[] = {
      {"clase 3 de la lista", "1", "3", true, "170"},
      {"clase vacia: 1", "1", " ", true, "160"},
      {"sin fila de la lista: lo que habia", "1", "3", false, "antes"},
      {"lista ausente: un blanco, ninguna fila", nullptr, "3", true, "antes"},
      {"lista vacia: la fila del articulo", "", "3", true, "150"},
      {"clase fuera de 1 a 8: sin columna", "1", "9", true, "antes"},
      {"clase que no es numero", "", "X", true, "antes"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString filas = kArticulo;
    if (c.filaLista) filas += kPrecioLista;
    // A null pointer and an empty string are different cases: null adds no setting and leaves the
    // old price, while an empty string adds a setting with an empty value and leads to the
    // article's own price.
    if (c.lista) filas += config(QStringLiteral("Velm_ListaPR"), QLatin1String(c.lista));
    if (c.clase) filas += config(QStringLiteral("ClasePrecioVenta"), QLatin1String(c.clase));
    Sesion s(filas);
    s.busca(QStringLiteral("125"));
    // A text that no price can produce, so an untouched box can be told from one that was written.
    s.campo("Precio").setText(QStringLiteral("antes"));
    s.f().AsignarDatos();
    EXPECT_EQ(s.campo("Precio").text(), QLatin1String(c.precio));
  }
}

// A rate of 0 or NULL is replaced by the configured PIVA, 21. The rate shown must then survive
// inicializa; the 10.5 case is the one that proves it, because the other two would show 21 even if
// the box were filled again from PIVA.
TEST(AsignarDatos, LaTasaDelArticuloQuedaParaLasLimpiezas) {
  struct Caso {
    const char* tasa;
    // Shown with a decimal comma, though stored with a point.
    const char* mostrada;
  } casos[] = {{"0", "21"}, {"NULL", "21"}, {"10.5", "10,5"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tasa);
    // The rate is joined to the column name without quotes, so "NULL" is stored as a real NULL and
    // not as text.
    Sesion s(articulo(QStringLiteral("125"), QStringLiteral("LECHE"), {QStringLiteral("TasaIVA=") + QLatin1String(c.tasa)}) +
             config(QStringLiteral("PIVA"), QStringLiteral("21")));
    auto& f = s.f();
    s.busca(QStringLiteral("125"));
    f.AsignarDatos();
    EXPECT_EQ(s.campo("TasaIVA").text(), QLatin1String(c.mostrada));
    f.inicializa();
    EXPECT_EQ(s.campo("TasaIVA").text(), QLatin1String(c.mostrada));
  }
}

// Pictures of the article in the picture folder: which one is shown, and what the path box keeps.
TEST(AsignarDatos, LaImagenDelArticulo) {
  // The setting holds just the relative name "Imagenes", so the window has to resolve it against
  // the program folder to arrive at this same path.
  const QString carpeta = QDir(rt::programFolder()).filePath(QStringLiteral("Imagenes"));
  // With a stored path, the thumbnail in thumbs4 comes first, bmp before jpg, and then the picture
  // folder, again with bmp before jpg. With an empty stored path the thumbnail is passed over even
  // when it exists.
  struct Caso {
    const char* nombre;
    const char* archivos;    // present, comma-separated, under the picture folder
    const char* ruta;        // RutaImagen stored
    const char* mostrada;    // the file shown (under the folder); "" none
    // A leading * means the rest is relative to the picture folder and the box must hold the full
    // path; otherwise the text is compared as it stands.
    const char* rutaCaja;    // the path box afterwards
  } casos[] = {
      {"thumbs4 bmp primero", "thumbs4/125.bmp,thumbs4/125.jpg,125.bmp", "Imagenes\\125.jpg", "thumbs4\\125.bmp",
       "Imagenes\\125.jpg"},
      {"thumbs4 jpg", "thumbs4/125.jpg,125.bmp", "Imagenes\\125.jpg", "thumbs4\\125.jpg", "Imagenes\\125.jpg"},
      {"sin miniatura: la de la carpeta", "125.bmp,125.jpg", "Imagenes\\125.jpg", "125.bmp", "*125.bmp"},
      {"ruta vacia: la carpeta", "thumbs4/125.bmp,125.jpg", "", "125.jpg", "*125.jpg"},
      {"ninguna", "", "Imagenes\\125.jpg", "", "Imagenes\\125.jpg"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case needs an empty folder: thumbs4/125.bmp left from the first case would be shown in
    // the second, which expects the jpg.
    QDir(carpeta).removeRecursively();
    // Saving an image doesn't create folders, so both levels are made again after the removal.
    QDir().mkpath(carpeta + QStringLiteral("/thumbs4"));
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    // Skipping empty parts matters for the case without files: an empty name would make the save
    // aim at the folder itself and stop the test.
    for (const QString& a : QString::fromLatin1(c.archivos).split(QLatin1Char(','), Qt::SkipEmptyParts))
      ASSERT_TRUE(img.save(carpeta + QLatin1Char('/') + a, a.endsWith(QLatin1String("bmp")) ? "BMP" : "JPG"));
    Sesion s(articulo(QStringLiteral("125"), QStringLiteral("LECHE"),
                      {QStringLiteral("RutaImagen='") + QLatin1String(c.ruta) + QStringLiteral("'")}) +
             config(QStringLiteral("RutaImagenes"), QStringLiteral("Imagenes")));
    auto& f = s.f();
    f.resize(f.size());
    s.busca(QStringLiteral("125"));
    f.AsignarDatos();
    if (*c.mostrada) {
      EXPECT_FALSE(f.imglogoImagen.isNull());
      EXPECT_FALSE(f.PicLogo->pixmap().isNull());
      EXPECT_EQ(barras(f.imglogo->toolTip()), carpeta + QLatin1Char('/') + barras(QLatin1String(c.mostrada)));
    } else {
      EXPECT_TRUE(f.imglogoImagen.isNull());
      EXPECT_TRUE(f.PicLogo->pixmap().isNull());
    }
    const QString caja = s.campo("RutaImagen").text();
    // A thumbnail is for display and leaves the stored path alone, whereas a picture found in the
    // folder replaces it with its full path. The + 1 steps over the * mark.
    if (c.rutaCaja[0] == '*') EXPECT_EQ(barras(caja), carpeta + QLatin1Char('/') + QLatin1String(c.rutaCaja + 1));
    else EXPECT_EQ(caja, QLatin1String(c.rutaCaja));
  }
}

// The two failures are reported differently: a missing file by the tooltip, a file that can't be
// decoded by a critical message box.
TEST(AsignarFoto, ArchivoInexistenteOIlegible) {
  Sesion s;
  auto& f = s.f();
  f.AsignarFoto(QStringLiteral("/no/existe.bmp"));
  EXPECT_EQ(f.imglogo->toolTip(), QStringLiteral("No existe el archivo..."));
  EXPECT_TRUE(f.PicLogo->pixmap().isNull());

  const QString roto = QDir(rt::programFolder()).filePath(QStringLiteral("roto.bmp"));
  QFile archivo(roto);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  // The file exists and opens, so the call gets past the existence check and fails on the
  // contents.
  archivo.write("esto no es una imagen");
  archivo.close();
  QImage img(10, 10, QImage::Format_RGB32);
  img.fill(Qt::red);
  // Put there by hand so that the last check can tell a kept picture from a cleared one.
  f.PicLogo->setPixmap(QPixmap::fromImage(img));
  s.dialogs.expectMsgBox().style(ui::vbCritical).title(QStringLiteral("Aviso al operador!!!"));
  f.AsignarFoto(roto);
  EXPECT_TRUE(f.imglogoImagen.isNull());
  EXPECT_FALSE(f.PicLogo->pixmap().isNull());  // the box keeps what it showed
}

// An empty code gives "...", an unknown one an empty label, and a known one its description, found
// even when the code is typed with other padding than the stored one. A code with quotes in it is
// simply an unknown code.
TEST(VerRelacion, LasEtiquetasDeLosCodigos) {
  // The supplier has different texts in NOMBRE and DESCRIPCION, which shows that the label is
  // taken from DESCRIPCION.
  Sesion s(QStringLiteral("INSERT INTO V_TA_RUBROS (IdRubro, Descripcion) VALUES ('  12', 'LACTEOS')\n"
                          "INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   7', 'LA SERENISIMA')\n"
                          "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, TIPOVISTA) VALUES "
                          "('2110100001', 'X', 'MASTELLONE HNOS', 'PR')\n"));
  auto& f = s.f();
  struct Caso {
    const char* campo;
    const char* texto;
    int etiqueta;
    const char* esperado;
  } casos[] = {
      {"IdRubro", "", 0, "..."},
      {"IdRubro", " 12 ", 0, "LACTEOS"},
      {"IdRubro", "99", 0, ""},
      {"IdTipo", "7", 1, "LA SERENISIMA"},
      {"CuentaProveedor", "2110100001", 4, "MASTELLONE HNOS"},
      {"IdRubro", "1' OR '1'='1", 0, ""},
  };
  // One window serves all the cases, so the boxes keep the codes of earlier ones; each case looks
  // just at its own label.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + "=" + c.texto);
    // Old text is put in the label and its tooltip first, so that a lookup that finds nothing is
    // seen to clear them.
    f.lblDesc(c.etiqueta)->setText(QStringLiteral("antes"));
    f.lblDesc(c.etiqueta)->setToolTip(QStringLiteral("antes"));
    s.campo(c.campo).setText(QLatin1String(c.texto));
    f.VerRelacion();
    EXPECT_EQ(f.lblDesc(c.etiqueta)->text(), QLatin1String(c.esperado));
    if (*c.texto) EXPECT_EQ(f.lblDesc(c.etiqueta)->toolTip(), QLatin1String(c.esperado));
  }
}

}  // namespace
}  // namespace frmartaltacarga_test
