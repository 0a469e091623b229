// The current article line on the voucher form: caption, labels, columns 76 and 89, the
// article's thumbnail from a temporary picture folder, and repeated timber lines.
#include "voucher/VoucherFixture.h"
#include "common/Formato.h"
#include "data/Session.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Money.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"
#include "voucher/grids/Grillas.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <utime.h>

#include <ctime>
#include <map>

namespace marca_test {
using vouchertest::SesionVentas;

namespace {

// The company picture's showings counted.
class ArranqueRegistra : public voucher::Arranque {
 public:
  using Arranque::Arranque;
  // Tests read this count to tell the two pictures apart: 1 means the company picture was asked
  // for, 0 means the article's own thumbnail was used or nothing was shown anew.
  int empresa = 0;
  void MostrarEmpresa() override {
    ++empresa;
    // The base version still runs after the count, so the form ends up in the same state as it
    // would with a plain Arranque.
    Arranque::MostrarEmpresa();
  }
};

// Member order matters here. The dialogs exist before the form is built and outlive it, and
// arranque is a reference obtained from form, so it has to be declared after it.
struct Form : SesionVentas {
  // Three rows give row 0 for the heading, row 1 for a line and row 2 for the empty row at the
  // end. With 117 columns, the computed columns 76 and 89 exist.
  Form() { form.MSFlexGrid2 = ui::FlexGrid(3, 117); }
  // Writes just the cells named in the map and leaves the rest of the row alone. Tests count on
  // this to build a line in several calls, or to change one cell of a line already shown.
  void fila(int r, const std::map<int, QString>& celdas) {
    for (const auto& [c, t] : celdas) form.MSFlexGrid2.setTextMatrix(r, c, t);
  }
  QString celda(int r, int c) const { return form.MSFlexGrid2.TextMatrix(r, c); }
  QString info(int i) const { return form.lblStockInfo[static_cast<size_t>(i)]->text(); }
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  ArranqueRegistra& arranque = form.instala<ArranqueRegistra>();
};

// Expected prices go through the same FmtMoneda formatter the application has, so the table can
// hold plain numbers such as 31.25 and does not fix a decimal sign or a number of decimals.
QString monto(double d) { return common::FmtMoneda(rt::Money::fromDouble(d), -1, false, 0); }

// Checks what MuestraMarca derives from the unit cells: the converted quantity in column 76, the
// texts of labels 3 and 4, and the timber text in column 89.
TEST(MuestraMarca, EquivalenciasDeUnidadYMaderera) {
  struct Caso {
    const char* nombre;
    std::map<int, QString> celdas;
    bool maderera;
    QString col76, info3, info4, col89;
  };
  const QString KG = QStringLiteral("KG"), BOL = QStringLiteral("BOL");
  // The coefficient in column 9 acts on quantity and price in opposite ways. With "*", 2 BOL of 25
  // KG give 2 * 25 = 50 KG at 500 / 25 = 20; with "/", a quantity of 50 gives 50 / 25 = 2 at 500 *
  // 25 = 12500. For timber strips, 10 pieces of 3,2 give 32 running metres, times the width 0,15
  // gives 4,8 square metres, and the price is 100 / 3,2 = 31,25.
  const Caso casos[] = {
      {"multiplica",
       {{5, BOL}, {43, KG}, {9, QStringLiteral("25")}, {32, QStringLiteral("*")}, {8, QStringLiteral("2")}, {16, QStringLiteral("500")}},
       false, QStringLiteral("50"), QStringLiteral("Equiv. 50 KG"), monto(20), QString()},
      {"divide",
       {{5, BOL}, {43, KG}, {9, QStringLiteral("25")}, {32, QStringLiteral("/")}, {8, QStringLiteral("50")}, {16, QStringLiteral("500")}},
       false, QStringLiteral("2"), QStringLiteral("Equiv. 2 KG"), monto(12500), QString()},
      {"unidad base: la unidad y ningun texto de maderera",
       {{5, KG}, {43, QStringLiteral("kg")}, {9, QStringLiteral("3")}, {8, QStringLiteral("7")}, {16, QStringLiteral("9")}},
       true, QStringLiteral("7"), QStringLiteral("KG"), QStringLiteral("9"), QString()},
      {"sin unidad base", {{5, BOL}, {8, QStringLiteral("4")}, {16, QStringLiteral("9")}}, false, QStringLiteral("4"),
       QStringLiteral("BOL"), QStringLiteral("9"), QString()},
      {"coeficiente 0: la cantidad y el precio tal cual",
       {{5, BOL}, {43, KG}, {9, QStringLiteral("0")}, {32, QStringLiteral("*")}, {8, QStringLiteral("3")}, {16, QStringLiteral("500")}},
       false, QStringLiteral("3"), QStringLiteral("antes"), QStringLiteral("500"), QString()},
      {"tiras de madera",
       {{5, QStringLiteral("TIR")}, {43, QStringLiteral("M")}, {9, QStringLiteral("3,2")}, {32, QStringLiteral("*")},
        {8, QStringLiteral("10")}, {4, QStringLiteral("0,15")}, {16, QStringLiteral("100")}},
       true, QStringLiteral("32"), QStringLiteral("ML= 32 M2=4,8"), monto(31.25), QStringLiteral("ML= 32 M2=4,8")},
      {"maderera con otra unidad: queda la equivalencia",
       {{5, BOL}, {43, KG}, {9, QStringLiteral("25")}, {32, QStringLiteral("*")}, {8, QStringLiteral("2")}, {16, QStringLiteral("500")}},
       true, QStringLiteral("50"), QStringLiteral("Equiv. 50 KG"), monto(20), QString()},
  };
  // A form is built for each case, because labels and computed cells keep what the previous line
  // left in them.
  for (const Caso& c : casos) {
    Form f;
    data::Session& s = data::Session::current();
    // The session is reached through a global accessor and not through the form, so the timber
    // mode is set in both directions and a case with false cannot inherit true from the one
    // before.
    s.ModoMaderera = c.maderera;
    s.UnidadesMaderera[0] = QStringLiteral("TIR");
    s.UnidadesMaderera[7] = QStringLiteral(" 1 ");
    f.fila(1, c.celdas);
    // The second call adds code and description to the same row. No case uses columns 0 or 1, so
    // nothing from the table is overwritten.
    f.fila(1, {{0, QStringLiteral("A1")}, {1, QStringLiteral("ARTICULO")}});
    // A marker text put there beforehand. The case with coefficient 0 expects to find it again,
    // which proves that label 3 is left unwritten there; in the other cases it must be replaced.
    f.form.lblStockInfo[3]->setText(QStringLiteral("antes"));
    // MuestraMarca takes no argument and works on the grid's current row, so the row has to be
    // selected before the call.
    f.form.MSFlexGrid2.setRow(1);
    f.form.grillas().MuestraMarca();
    EXPECT_EQ(f.celda(1, 76), c.col76) << c.nombre;
    EXPECT_EQ(f.info(3), c.info3) << c.nombre;
    EXPECT_EQ(f.info(4), c.info4) << c.nombre;
    EXPECT_EQ(f.celda(1, 89), c.col89) << c.nombre;
  }
}

// The caption: the quantity in eight places (cut when longer), a blank, the description trimmed.
TEST(MuestraMarca, LeyendaDeCantidadYDescripcion) {
  struct Caso {
    const char* cant;
    const char* descripcion;
    const char* leyenda;
  } casos[] = {{"2", " YERBA ", "2        YERBA"},   {"", "YERBA", "         YERBA"},
               {"12345678", "Y", "12345678 Y"},      {"1234567890", "Y", "12345678 Y"},
               {"2,5", "", "2,5      "},             {"", "", "         "}};
  // The text is padded to eight places before the blank, so "2" is followed by seven spaces of
  // padding and one separator. An empty quantity with no description still leaves nine spaces,
  // since the caption is not trimmed as a whole.
  for (const Caso& c : casos) {
    Form f;
    f.fila(1, {{0, QStringLiteral("A1")}, {1, QString::fromLatin1(c.descripcion)}, {8, QString::fromLatin1(c.cant)}});
    f.form.MSFlexGrid2.setRow(1);
    f.form.grillas().MuestraMarca();
    EXPECT_EQ(f.form.LBLDetalle->text(), QString::fromLatin1(c.leyenda)) << c.cant << "|" << c.descripcion;
  }
}

// Follows one form through several states, so each step starts from the cells and labels the
// previous step left.
TEST(MuestraMarca, LeyendaEtiquetasYLote) {
  Form f;
  // Column 79 feeds label 0 and column 61 feeds label 1, both trimmed. Label 2 is shared: it shows
  // the lot of column 23 or the presentation of column 62, depending on whether column 24 holds a
  // serial number.
  f.fila(1, {{0, QStringLiteral("A1")}, {1, QStringLiteral(" YERBA ")}, {8, QStringLiteral("2")}, {79, QStringLiteral(" 779 ")},
             {61, QStringLiteral("ACME ")}, {62, QStringLiteral("CAJA")}, {23, QStringLiteral("L1|")}});
  f.form.MSFlexGrid2.setRow(1);
  f.form.grillas().MuestraMarca();
  EXPECT_EQ(f.form.LBLDetalle->text(), QStringLiteral("2        YERBA"));
  EXPECT_EQ(f.info(0), QStringLiteral("779"));
  EXPECT_EQ(f.info(1), QStringLiteral("ACME"));
  // A lot without a serial number: the lot, without its bar, on red.
  EXPECT_EQ(f.info(2), QStringLiteral("L1"));
  // The colour is looked for inside the style sheet, so other style settings of the label do not
  // matter to the check.
  EXPECT_TRUE(f.form.lblStockInfo[2]->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")));

  // With a serial number the presentation shows, on the normal background.
  f.fila(1, {{24, QStringLiteral("S9")}});
  f.form.grillas().MuestraMarca();
  EXPECT_EQ(f.info(2), QStringLiteral("CAJA"));
  EXPECT_FALSE(f.form.lblStockInfo[2]->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")));

  // The empty row at the end shows the line above it; row 1 empty shows itself.
  f.form.MSFlexGrid2.setRow(2);
  f.form.grillas().MuestraMarca();
  EXPECT_EQ(f.form.LBLDetalle->text(), QStringLiteral("2        YERBA"));
  // A separate form is needed because row 1 of the first one is filled. Here the row above the
  // current one is the heading, which must not be taken for a line.
  Form vacio;
  vacio.form.MSFlexGrid2.setRow(1);
  vacio.form.grillas().MuestraMarca();
  EXPECT_EQ(vacio.form.LBLDetalle->text(), QStringLiteral("         "));

  // While the program fills the grid nothing is shown.
  f.form.estado.mCargandoGrilla = true;
  f.form.MSFlexGrid2.setRow(1);
  // Cleared after the row change, so that text found afterwards could come only from the
  // MuestraMarca call.
  f.form.LBLDetalle->clear();
  f.form.grillas().MuestraMarca();
  EXPECT_TRUE(f.form.LBLDetalle->text().isEmpty());
}

// The cell events show the same line again and again: what it shows stays right when the line
// changes, when a label was written by someone else, and when the line above changes for an
// empty row; the line itself is not written again (its stamp stays).
TEST(MuestraMarca, LaMismaLineaOtraVezSoloRepone) {
  Form f;
  f.fila(1, {{0, QStringLiteral("A1")}, {1, QStringLiteral("YERBA")}, {8, QStringLiteral("2")}, {79, QStringLiteral("779")},
             {5, QStringLiteral("KG")}, {16, QStringLiteral("10")}});
  f.form.MSFlexGrid2.setRow(1);
  f.form.grillas().MuestraMarca();
  // The stamp is taken after the first showing, which may itself write computed cells such as
  // column 76. From then on the line is up to date and showing it again must leave the stamp as it
  // is.
  const uint64_t sello = f.form.MSFlexGrid2.TextStamp(1);
  f.form.grillas().MuestraMarca();
  EXPECT_EQ(f.form.MSFlexGrid2.TextStamp(1), sello);
  EXPECT_EQ(f.info(0), QStringLiteral("779"));

  // The grid has not changed at this point, so a shortcut that looked at the line alone would
  // leave these foreign texts standing.
  f.form.LBLDetalle->setText(QStringLiteral("otra cosa"));
  f.form.lblStockInfo[3]->setText(QStringLiteral("otra"));
  f.form.grillas().MuestraMarca();
  EXPECT_EQ(f.form.LBLDetalle->text(), QStringLiteral("2        YERBA"));
  EXPECT_EQ(f.info(3), QStringLiteral("KG"));

  // One cell feeding a label directly and one feeding the price are changed together, while the
  // current row stays the same.
  f.fila(1, {{79, QStringLiteral("780")}, {16, QStringLiteral("11")}});
  f.form.grillas().MuestraMarca();
  EXPECT_EQ(f.info(0), QStringLiteral("780"));
  EXPECT_EQ(f.info(4), QStringLiteral("11"));

  f.form.MSFlexGrid2.setRow(2);
  f.form.grillas().MuestraMarca();
  EXPECT_EQ(f.form.LBLDetalle->text(), QStringLiteral("2        YERBA"));
  // Row 1 changes while the empty row 2 is the current one. What is remembered about row 2
  // therefore has to depend on the row it borrows its text from.
  f.fila(1, {{8, QStringLiteral("3")}});
  f.form.grillas().MuestraMarca();
  EXPECT_EQ(f.form.LBLDetalle->text(), QStringLiteral("3        YERBA"));
}

// A line written after its mark was shown shows what a mark made anew from it shows, whichever
// cell was written: of the line entered, or of the line above that an empty row shows.
TEST(MuestraMarca, UnaCeldaEscritaMuestraLoQueUnaMarcaNueva) {
  Form f;
  data::Session& s = data::Session::current();
  s.ModoMaderera = true;
  s.UnidadesMaderera[0] = QStringLiteral("TIR");
  s.UnidadesMaderera[7] = QStringLiteral(" 1 ");
  ui::FlexGrid& g = f.form.MSFlexGrid2;
  const auto linea = [&] {
    // All columns are blanked first, including the ones MuestraMarca computes, so a value written
    // in the previous round cannot carry over into this one.
    for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(1, c, QString());
    f.fila(1, {{0, QStringLiteral("A1")}, {1, QStringLiteral("TIRANTE")}, {5, QStringLiteral("TIR")}, {43, QStringLiteral("M")},
               {9, QStringLiteral("3,2")}, {32, QStringLiteral("*")}, {8, QStringLiteral("10")}, {4, QStringLiteral("0,15")},
               {16, QStringLiteral("100")}, {79, QStringLiteral("779")}, {61, QStringLiteral("M1")}, {62, QStringLiteral("P1")},
               {23, QStringLiteral("L1")}});
  };
  // Collects everything a showing can leave behind: the caption, five label texts, the cells of
  // the shown row, and the style of label 2, whose red background would not appear in the texts.
  const auto muestra = [&](int fila) {
    g.setRow(fila);
    f.form.grillas().MuestraMarca();
    QStringList vista{f.form.LBLDetalle->text(), f.form.lblStockInfo[2]->styleSheet()};
    for (int i = 0; i < 5; ++i) vista << f.info(i);
    for (int c = 0; c < g.Cols(); ++c) vista << g.TextMatrix(fila, c);
    return vista;
  };
  for (int fila : {1, 2}) {
    for (const QString& texto : {QStringLiteral("5"), QString()}) {
      // Column 0 is left out, so the line keeps its code. The remaining 116 columns, with two
      // texts and two rows, make 464 comparisons.
      for (int c = 1; c < g.Cols(); ++c) {
        linea();
        muestra(fila);
        g.setTextMatrix(1, c, texto);
        const QStringList escrita = muestra(fila);
        // 3 - fila is the other row: 2 for 1 and 1 for 2. Going there and back makes the next
        // showing of fila start afresh.
        muestra(3 - fila);
        EXPECT_EQ(escrita, muestra(fila)) << "fila " << fila << ", columna " << c << ", texto '" << texto.toStdString() << "'";
      }
    }
  }
}

// Adds a picture folder to the form. Red and blue files are real thumbnails; the two green ones
// lie where the codes "../x" and "a/b" would lead, so following such a code would find a picture.
struct Imagenes : Form {
  Imagenes() {
    carpeta = testsupport::freshFolder(QStringLiteral("imagenes"));
    QDir(carpeta).mkpath(QStringLiteral("Thumbs3/a"));
    // The setting ends in a backslash while the files are made with forward slashes, so the lookup
    // has to cope with both separators.
    form.estado.RutaImagenes = carpeta + QStringLiteral("\\");
    guarda(QStringLiteral("Thumbs3/A1.bmp"), Qt::red);
    // The capitals in the stored names differ from those in the codes asked for, which matters on
    // a file system that tells them apart.
    guarda(QStringLiteral("Thumbs3/b2.BMP"), Qt::blue);
    guarda(QStringLiteral("x.bmp"), Qt::green);
    guarda(QStringLiteral("Thumbs3/a/b.bmp"), Qt::green);
  }
  // A void function, as the ASSERT macros require; they could not stand in the constructor itself.
  // A failure returns from here and does not stop the constructor.
  void guarda(const QString& nombre, Qt::GlobalColor color) {
    QImage i(40, 20, QImage::Format_RGB32);
    i.fill(color);
    ASSERT_TRUE(i.save(QDir(carpeta).filePath(nombre), "BMP"));
  }
  // isHidden is asked instead of isVisible because a widget whose window was never shown is not
  // visible in Qt, even when nobody hid it.
  bool muestraArticulo() const { return !form.PicLogo->isHidden() && !form.PicLogo->pixmap().isNull(); }
  QString carpeta;
};

TEST(MostrarImagen, UnaLecturaPorArticuloSinImportarMayusculas) {
  Imagenes f;
  f.form.grillas().MostrarImagen(QStringLiteral(" a1 "));
  EXPECT_TRUE(f.muestraArticulo());
  EXPECT_FALSE(f.form.imglogo.isNull());
  // Another cell of the same line: the file is not read again (it is gone, the picture stays).
  QFile::remove(QDir(f.carpeta).filePath(QStringLiteral("Thumbs3/A1.bmp")));
  // The first call asked for " a1 " and this one for "A1". Both count as the same article,
  // otherwise the missing file would bring up the company picture.
  f.form.grillas().MostrarImagen(QStringLiteral("A1"));
  EXPECT_TRUE(f.muestraArticulo());
  EXPECT_EQ(f.arranque.empresa, 0);
  f.form.grillas().MostrarImagen(QStringLiteral("B2"));
  EXPECT_TRUE(f.muestraArticulo());
  // The file is one solid colour, so a single pixel tells which picture was loaded.
  EXPECT_EQ(f.form.imglogo.toImage().pixelColor(0, 0), QColor(Qt::blue));
}

TEST(MostrarImagen, FotoDeLaEmpresa) {
  struct Caso {
    const char* codigo;
    bool info;
  };
  // No file; "Info" ticked; codes that would reach another folder.
  for (const Caso& c : {Caso{"Z9", false}, Caso{"A1", true}, Caso{"../x", false}, Caso{"a/b", false},
                        Caso{"a\\b", false}, Caso{"..", false}}) {
    // Each case starts with no article remembered and the count at 0, so the 1 expected below
    // belongs to this one call.
    Imagenes f;
    f.form.chkDatosImg->setChecked(c.info);
    f.form.grillas().MostrarImagen(QString::fromLatin1(c.codigo));
    EXPECT_EQ(f.arranque.empresa, 1) << c.codigo;
    EXPECT_FALSE(f.muestraArticulo()) << c.codigo;
  }
}

TEST(MostrarImagen, ArchivoIlegibleDejaLaAnteriorYCodigoVacioNoCambiaNada) {
  Imagenes f;
  QFile roto(QDir(f.carpeta).filePath(QStringLiteral("Thumbs3/R.bmp")));
  ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
  roto.write("no es un bmp");
  roto.close();
  f.form.grillas().MostrarImagen(QStringLiteral("A1"));
  // The cache key identifies the contents of a QPixmap. An equal key later shows the picture was
  // not replaced, not even by an identical copy.
  const qint64 antes = f.form.imglogo.cacheKey();
  f.form.grillas().MostrarImagen(QStringLiteral("R"));
  EXPECT_EQ(f.form.imglogo.cacheKey(), antes);
  EXPECT_TRUE(f.muestraArticulo());
  EXPECT_EQ(f.arranque.empresa, 0);
  // A blank code is remembered: coming back to the same article loads it again.
  f.form.grillas().MostrarImagen(QString());
  EXPECT_TRUE(f.muestraArticulo());
  f.form.grillas().MostrarImagen(QStringLiteral("A1"));
  EXPECT_EQ(f.form.estado.mUltimoArticuloImagen, QStringLiteral("A1"));
  // Revalidating or filling the grid: nothing at all.
  f.form.estado.mRevalidando = true;
  f.form.grillas().MostrarImagen(QStringLiteral("Z9"));
  EXPECT_EQ(f.form.estado.mUltimoArticuloImagen, QStringLiteral("A1"));
  EXPECT_EQ(f.arranque.empresa, 0);
}

// The thumbnail folder found in an unchanged picture folder is not looked for again; made,
// renamed or removed (which moves the picture folder's time) it is looked for anew.
TEST(MostrarImagen, LaCarpetaDeMiniaturasSigueLoQueHayEnDisco) {
  Imagenes f;
  const auto envejece = [&] {
    // A folder changed more than two seconds ago, as one read at the counter most often is.
    const std::string ruta = QFile::encodeName(f.carpeta).toStdString();
    // Both access and modification time go back 3600 seconds, well past the two seconds, so the
    // folder counts as settled and what was found in it may be remembered.
    const utimbuf antes{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
    ASSERT_EQ(::utime(ruta.c_str(), &antes), 0);
  };
  const auto renombra = [&](const char* de, const char* a) {
    ASSERT_TRUE(QDir(f.carpeta).rename(QString::fromLatin1(de), QString::fromLatin1(a)));
  };
  struct Paso {
    const char* codigo;
    bool muestra;
  };
  // An article equal to the last one is not read again, so every list passed here begins with a
  // different code from the one the previous list ended with. Keep that when adding steps, or the
  // folder lookup goes untested.
  const auto mira = [&](std::initializer_list<Paso> pasos, const char* cuando) {
    for (const Paso& p : pasos) {
      f.form.grillas().MostrarImagen(QString::fromLatin1(p.codigo));
      EXPECT_EQ(f.muestraArticulo(), p.muestra) << cuando << ": " << p.codigo;
      // Hidden after each check, so a picture left from the previous code cannot pass for a new
      // showing.
      f.form.PicLogo->hide();
    }
  };
  envejece();
  mira({{"A1", true}, {"B2", true}, {"A1", true}}, "unchanged");
  renombra("Thumbs3", "otra");
  mira({{"B2", false}, {"A1", false}}, "renamed away");
  envejece();
  // A folder that was not found is an answer too; it has to stay right when the picture folder
  // looks unchanged.
  mira({{"B2", false}, {"A1", false}}, "renamed away, unchanged since");
  renombra("otra", "THUMBS3");
  mira({{"B2", true}, {"A1", true}}, "back under another case");
  envejece();
  mira({{"B2", true}}, "back, unchanged since");
  ASSERT_TRUE(QDir(QDir(f.carpeta).filePath(QStringLiteral("THUMBS3"))).removeRecursively());
  mira({{"A1", false}, {"B2", false}}, "removed");
  // A picture folder not there yet: the folder above it is the one that changes.
  f.form.estado.RutaImagenes = f.carpeta + QStringLiteral("/nueva\\");
  envejece();
  mira({{"A1", false}, {"B2", false}}, "no picture folder");
  ASSERT_TRUE(QDir(f.carpeta).mkpath(QStringLiteral("nueva/thumbs3")));
  f.guarda(QStringLiteral("nueva/thumbs3/A1.bmp"), Qt::red);
  f.guarda(QStringLiteral("nueva/thumbs3/B2.bmp"), Qt::blue);
  mira({{"A1", true}, {"B2", true}}, "picture folder made");
  // No picture folder set: the thumbnails of the current folder, whichever it is at the time.
  ASSERT_TRUE(QDir(f.carpeta).mkpath(QStringLiteral("otra")));
  // The current folder belongs to the whole process. The destructor puts it back even when an
  // ASSERT leaves the test early, so later tests are not affected.
  struct Vuelve {
    QString antes = QDir::currentPath();
    ~Vuelve() { QDir::setCurrent(antes); }
  } vuelve;
  f.form.estado.RutaImagenes.clear();
  ASSERT_TRUE(QDir::setCurrent(QDir(f.carpeta).filePath(QStringLiteral("nueva"))));
  const std::string nueva = QFile::encodeName(QDir::currentPath()).toStdString();
  // envejece ages only the picture folder, so the current folder gets its old time by hand here.
  const utimbuf viejo{std::time(nullptr) - 3600, std::time(nullptr) - 3600};
  ASSERT_EQ(::utime(nueva.c_str(), &viejo), 0);
  mira({{"A1", true}, {"B2", true}}, "the current folder's thumbnails");
  ASSERT_TRUE(QDir::setCurrent(QDir(f.carpeta).filePath(QStringLiteral("otra"))));
  // The setting is empty before and after the move. A thumbnail folder remembered under the
  // setting alone would still show A1 here, although "otra" holds no thumbnails.
  mira({{"A1", false}}, "another current folder");
}

// The given row takes coefficient, unit, price and columns 14 and 15 from the article's first
// line, but keeps its own quantity and width.
TEST(UnificaLineaRepetida, CopiaDeLaPrimeraLineaDelArticulo) {
  Form f;
  f.form.MSFlexGrid2.setRows(9);
  const std::map<int, QString> primera{{0, QStringLiteral("T1")}, {9, QStringLiteral("3,2")}, {5, QStringLiteral("TIR")},
                                       {16, QStringLiteral("100")}, {14, QStringLiteral("UDP")}, {15, QStringLiteral("90")},
                                       {8, QStringLiteral("4")}, {4, QStringLiteral("0,2")}};
  f.fila(2, primera);
  // A second line of the article with other values, between the first one and the target. Its 9, X
  // and 1 must not turn up in row 7, so the search has to stop at row 2.
  f.fila(5, {{0, QStringLiteral("t1 ")}, {9, QStringLiteral("9")}, {5, QStringLiteral("X")}, {16, QStringLiteral("1")}});
  f.fila(7, {{0, QStringLiteral("T1")}, {8, QStringLiteral("10")}, {4, QStringLiteral("0,5")}});
  f.form.grillas().UnificaLineaRepetida(QStringLiteral("T1"), 7);
  for (int c : {9, 5, 16, 14, 15}) EXPECT_EQ(f.celda(7, c), primera.at(c)) << c;
  EXPECT_EQ(f.celda(7, 8), QStringLiteral("10"));
  EXPECT_EQ(f.celda(7, 4), QStringLiteral("0,5"));

  Form solo;
  solo.form.MSFlexGrid2.setRows(4);
  solo.fila(2, {{0, QStringLiteral("T2")}, {9, QStringLiteral("1")}});
  // The row given is itself the first line of its article; its cells must survive the call.
  solo.form.grillas().UnificaLineaRepetida(QStringLiteral("T2"), 2);
  EXPECT_EQ(solo.celda(2, 9), QStringLiteral("1"));
}

// On the demo database: the fourth tab sums the lines by rubro, and an article line shows its
// details and the demo's thumbnail.
TEST(DetalleDemo, TotalizadorYArticuloActual) {
  Form f;
  db::SchemaLoader::applyDemo(f.db.connection(), db::SchemaLoader::sourceDemoFolder());
  f.form.estado.RutaImagenes = QStringLiteral(VENTAS_SOURCE_DIR "/db/demo/");
  f.form.MSFlexGrid2.setRows(4);
  f.fila(1, {{0, QStringLiteral("1001")}, {1, QStringLiteral("YERBA MATE 1 KG")}, {8, QStringLiteral("2")}, {27, QStringLiteral("12")},
             {5, QStringLiteral("UN")}, {79, QStringLiteral("7790001000017")}});
  f.fila(2, {{0, QStringLiteral("3001")}, {1, QStringLiteral("MARTILLO CARPINTERO 500 G")}, {8, QStringLiteral("1")},
             {27, QStringLiteral("9")}});
  // Tab indexes start at 0, so 3 is the fourth tab. The lines must be in the grid before the
  // change, because that is when the totals are made.
  f.form.SSTab1->setCurrentIndex(3);
  std::vector<std::string> filas;
  for (int r = 1; r < f.form.MSFlexGrid4.Rows(); ++r)
    filas.push_back((f.form.MSFlexGrid4.TextMatrix(r, 0) + QLatin1Char('|') + f.form.MSFlexGrid4.TextMatrix(r, 2)).toStdString());
  // The heading for articles adds all quantities, 2 + 1 = 3, and the lines below it split them by
  // column 27: 2 for rubro 12 and 1 for rubro 9.
  EXPECT_EQ(filas, (std::vector<std::string>{"&Tareas|0:0", "&Artículos|3", "-|", "12-BEBIDAS|2", "9-FERRETERIA|1", "&Otros Conceptos|", "|"}));

  f.form.MSFlexGrid2.setRow(1);
  f.form.grillas().MuestraMarca();
  EXPECT_EQ(f.form.LBLDetalle->text(), QStringLiteral("2        YERBA MATE 1 KG"));
  EXPECT_EQ(f.info(0), QStringLiteral("7790001000017"));
  EXPECT_FALSE(f.form.PicLogo->isHidden());
  EXPECT_FALSE(f.form.PicLogo->pixmap().isNull());
  // With the count at 0, the picture checked above is the article's thumbnail and not the
  // company's.
  EXPECT_EQ(f.arranque.empresa, 0);
}

}  // namespace
}  // namespace marca_test
