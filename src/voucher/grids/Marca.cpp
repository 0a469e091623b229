// The detail tabs and what the form shows of the current article line: the large caption, the
// five labels under the article grid, the base-unit quantity (column 76) and the timber text
// (column 89), the article's thumbnail, and a repeated timber line aligned with the first one.
#include "voucher/grids/Grillas.h"

#include "common/Archivos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/Rt_ImgThumbs.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/startup/Arranque.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStringBuilder>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

namespace voucher {

namespace {

namespace col = common::ColArticulo;

constexpr int kMadTiras = 0;  // session's UnidadesMaderera: "MAD_TIRAS"
constexpr int kMadMlM2 = 7;   // "MAD_ML_M2"

// The tab widget as the voucher services read it.
class PestaniasForm : public ControlPestanias {
 public:
  explicit PestaniasForm(const QTabWidget& t) : t_(t) {}
  bool TabVisible(int i) const override { return t_.isTabVisible(i); }
  QString TabCaption(int i) const override { return t_.tabText(i); }

 private:
  const QTabWidget& t_;
};

// A routine that only shows information: a failing step is passed over.
template <typename F>
void muestra(F&& paso) {
  rt::intentaPaso(std::forward<F>(paso), [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
}

// The same, noting that a step failed.
template <typename F>
void muestra(bool& fallo, F&& paso) {
  rt::intentaPaso(std::forward<F>(paso), [&fallo](rt::RuntimeError&) {
    fallo = true;
    return rt::kRespuestaIgnorar;
  });
}

// A cell written only when its text changes: the same text again would renew the row's stamp,
// and what is kept by that stamp (counts, totals, this line's labels) would be read anew.
void escribe(ui::FlexGrid& g, int r, int c, const QString& texto) {
  if (g.TextMatrix(r, c) != texto) g.setTextMatrix(r, c, texto);
}

bool igual(const QString& a, const QString& b) { return rt::Trim(a).compare(rt::Trim(b), Qt::CaseInsensitive) == 0; }

QString texto(double d) { return rt::CStr(rt::Value(d)); }
QString texto(rt::Money m) { return rt::CStr(rt::Value(m)); }

void colores(QLabel* l, const QString& fondo, const QString& letra) {
  // The last sheet made is made again by every line shown with the same colours.
  static QString ultimoFondo, ultimaLetra, hoja;
  if (hoja.isEmpty() || fondo != ultimoFondo || letra != ultimaLetra) {
    hoja.clear();
    hoja.reserve(48 + fondo.size() + letra.size());
    hoja.append(QLatin1String("QLabel { background-color: ")).append(fondo).append(QLatin1String("; color: ")).append(letra).append(QLatin1String("; }"));
    ultimoFondo = fondo;
    ultimaLetra = letra;
  }
  // A new style sheet re-polishes and repaints the label even when it is the same one.
  if (l->styleSheet() != hoja) l->setStyleSheet(hoja);
}

// The form's button colour by name ("#d6d6d6"), named again only when it changes.
QString nombreDeColor(const QColor& color) {
  static QRgb ultimo = 0;
  static QString nombre;
  if (nombre.isEmpty() || color.rgba() != ultimo) {
    nombre = color.name();
    ultimo = color.rgba();
  }
  return nombre;
}

// The thumbnail folder as found on disk, kept for one settings pass (a scan shows two or three
// lines); between passes another workstation may make, rename or remove it.
QString carpetaMiniaturas(const QString& rutaImagenes) {
  static const QString kClave = QStringLiteral("\x01thumbs3");
  static QString marca, carpeta;
  static uint64_t serie = 0;
  // Across passes: the answer holds while the deepest folder of the images path that exists
  // keeps its modification time (a folder made, renamed or removed in it, from any workstation,
  // moves it), for a path that needed no other letter case to be found. A time less than two
  // seconds old when read may still move within its own tick: then nothing is kept.
  static QString deRuta, desde, vigilada;
  static QDateTime modificada;
  QString valor, aux;
  if (!marca.isEmpty() && data::PasadaCfg::busca(kClave, valor, aux) && valor == marca && aux == rutaImagenes)
    return carpeta;
  const QString absoluta = common::RutaImagenAbsoluta(rutaImagenes);
  // As the disk names it when found as written (the setting may use either bar). A relative
  // path (none set) is taken from the current folder, which is part of what is kept.
  QString d = QString(absoluta).replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QString actual = QDir::isRelativePath(d) ? QDir::currentPath() : QString();
  const auto nuevaPasada = [&] {
    marca = QString::number(++serie);
    data::PasadaCfg::guarda(kClave, marca, rutaImagenes);
  };
  if (!marca.isEmpty() && !vigilada.isEmpty() && absoluta == deRuta && actual == desde) {
    const QFileInfo v(vigilada);
    if (v.isDir() && v.lastModified() == modificada) {
      nuevaPasada();
      return carpeta;
    }
  }
  const QDateTime leida = QDateTime::currentDateTimeUtc();
  const QString enDisco = common::RutaEnDisco(absoluta);
  carpeta = common::CarpetaListada(QDir(enDisco).filePath(QStringLiteral("thumbs3")));
  deRuta = absoluta;
  desde = actual;
  vigilada.clear();
  modificada = QDateTime();
  if (enDisco == d) {
    d = QFileInfo(d.isEmpty() ? QStringLiteral(".") : d).absoluteFilePath();
    while (d.size() > 1 && d.endsWith(QLatin1Char('/'))) d.chop(1);
    for (;;) {
      const QFileInfo f(d);
      if (f.isDir()) {
        const QDateTime t = f.lastModified();
        if (t.isValid() && t.msecsTo(leida) >= 2000) {
          vigilada = f.absoluteFilePath();
          modificada = t;
        }
        break;
      }
      const qsizetype barra = d.lastIndexOf(QLatin1Char('/'));
      if (barra < 0 || d == QLatin1String("/")) break;
      d = barra == 0 ? QStringLiteral("/") : d.left(barra);
    }
  }
  nuevaPasada();
  return carpeta;
}

// A code names one file of the thumbnail folder, never another folder.
bool codigoDeArchivo(const QString& codigo) {
  return !codigo.contains(QLatin1Char('/')) && !codigo.contains(QLatin1Char('\\')) &&
         !codigo.contains(QLatin1String("..")) && codigo != QLatin1String(".");
}

}  // namespace

void Grillas::SSTab1_Click(int) {
  if (form.SSTab1->currentIndex() != 3) return;
  const PestaniasForm pestanias(*form.SSTab1);
  form.mCmnCptes.TotalizadorControl(form.MSFlexGrid1, form.MSFlexGrid2, form.MSFlexGrid3, form.MSFlexGrid4, pestanias, true, false);
}

bool Grillas::marcaSigueMostrada(int fila, int fuente) const {
  const MarcaMostrada& m = marcaMostrada_;
  if (!m.vale || m.fila != fila || m.fuente != fuente) return false;
  const ui::FlexGrid& g = form.MSFlexGrid2;
  if (g.TextStamp(fila) != m.selloFila || g.TextStamp(fuente) != m.selloFuente) return false;
  const rt::Regional& regional = rt::regional();
  const data::Session& s = data::Session::current();
  if (m.decimal != regional.decimalSeparator || m.miles != regional.thousandsSeparator || m.maderera != s.ModoMaderera ||
      m.tiras != s.UnidadesMaderera[kMadTiras] || m.mlM2 != s.UnidadesMaderera[kMadMlM2] ||
      m.fondo != form.palette().color(QPalette::Button).rgba())
    return false;
  // Someone else may have written a label since.
  if (form.LBLDetalle->text() != m.detalle || form.lblStockInfo[2]->styleSheet() != m.hoja) return false;
  for (int i = 0; i < 5; ++i)
    if (form.lblStockInfo[static_cast<size_t>(i)]->text() != m.info[i]) return false;
  return true;
}

void Grillas::anotaMarcaMostrada(int fila, int fuente) {
  MarcaMostrada& m = marcaMostrada_;
  const ui::FlexGrid& g = form.MSFlexGrid2;
  const rt::Regional& regional = rt::regional();
  const data::Session& s = data::Session::current();
  m.fila = fila;
  m.fuente = fuente;
  m.selloFila = g.TextStamp(fila);
  m.selloFuente = g.TextStamp(fuente);
  m.decimal = regional.decimalSeparator;
  m.miles = regional.thousandsSeparator;
  m.maderera = s.ModoMaderera;
  m.tiras = s.UnidadesMaderera[kMadTiras];
  m.mlM2 = s.UnidadesMaderera[kMadMlM2];
  m.fondo = form.palette().color(QPalette::Button).rgba();
  m.detalle = form.LBLDetalle->text();
  m.hoja = form.lblStockInfo[2]->styleSheet();
  for (int i = 0; i < 5; ++i) m.info[i] = form.lblStockInfo[static_cast<size_t>(i)]->text();
  m.vale = true;
}

void Grillas::MuestraMarca() {
  const std::optional<QString> saliente = std::exchange(terceraAlSalir_, std::nullopt);
  if (estado.mCargandoGrilla) return;
  const ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  auto celda = [&](int c) { return g.TextMatrix(r, c); };

  muestra([&] { MostrarImagen(rt::Trim(celda(col::IdArticulo))); });
  int fuente = r;
  bool fallo = false;
  muestra(fallo, [&] { fuente = r > 1 && rt::Trim(celda(col::Descripcion)).isEmpty() ? r - 1 : r; });
  // The labels already show this line as it stands.
  QLabel* tercera = form.lblStockInfo[3];
  if (!fallo && (!saliente || *saliente == tercera->text()) && marcaSigueMostrada(r, fuente)) return;
  marcaMostrada_.vale = false;
  std::optional<QString> puesta;
  muestraMarca(fallo, r, fuente, true, puesta);
  if (!puesta && saliente) muestra([&] { tercera->setText(*saliente); });
  if (!fallo) anotaMarcaMostrada(r, fuente);
}

void Grillas::marcaAlSalir() {
  terceraAlSalir_.reset();
  if (estado.mCargandoGrilla) return;
  const ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  // The picture stays when the cell entered has no article.
  muestra([&] { MostrarImagen(rt::Trim(g.TextMatrix(r, col::IdArticulo))); });
  int fuente = r;
  bool fallo = false;
  muestra(fallo, [&] { fuente = r > 1 && rt::Trim(g.TextMatrix(r, col::Descripcion)).isEmpty() ? r - 1 : r; });
  if (!fallo && marcaSigueMostrada(r, fuente)) return;
  // The labels keep what they show: the cell entered shows its own. Its cached mark stays good,
  // checked against the labels' texts and the lines' stamps.
  muestraMarca(fallo, r, fuente, false, terceraAlSalir_);
}

void Grillas::muestraMarca(bool& fallo, int r, int fuente, bool mostrar, std::optional<QString>& tercera) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const helper::ClsUtiles& u = helper::utiles();
  const data::Session& s = data::Session::current();
  auto celda = [&](int c) { return g.TextMatrix(r, c); };
  auto muestra = [&fallo](auto&& paso) { voucher::muestra(fallo, paso); };
  auto ponTercera = [&](const QString& t) {
    tercera = t;
    if (mostrar) form.lblStockInfo[3]->setText(t);
  };

  if (mostrar) {
    muestra([&] {
      // A changed text repaints the label; the same text would paint the same pixels again.
      // The quantity fitted to eight places, a blank and the description, made in one piece.
      const QString detalle = rt::RellenaDerecha(g.TextMatrix(fuente, col::Cant), 8) % QLatin1Char(' ') %
                              rt::Trim(g.TextMatrix(fuente, col::Descripcion));
      form.LBLDetalle->setText(detalle);
    });
    muestra([&] { form.lblStockInfo[0]->setText(rt::Trim(celda(col::CodigoBarras))); });
    muestra([&] { form.lblStockInfo[1]->setText(rt::Trim(celda(col::Marca))); });
    muestra([&] {
      // A lot without a serial number shows on red instead of the presentation.
      if (rt::Trim(celda(col::AuxNroSerie)).isEmpty() && !rt::Trim(celda(col::AuxNroLote)).isEmpty()) {
        form.lblStockInfo[2]->setText(u.QuitaCaracteres(rt::Trim(celda(col::AuxNroLote)), QString(QChar(255)),
                                                        QStringLiteral("|")));
        colores(form.lblStockInfo[2], QStringLiteral("rgb(255, 0, 0)"), QStringLiteral("white"));
      } else {
        form.lblStockInfo[2]->setText(rt::Trim(celda(col::Presentacion)));
        colores(form.lblStockInfo[2], nombreDeColor(form.palette().color(QPalette::Button)), QStringLiteral("black"));
      }
    });
    muestra([&] { form.lblStockInfo[4]->setText(rt::Trim(celda(col::Importe))); });
  }

  bool equivalencia = false;
  muestra([&] {
    const QString base = rt::Trim(celda(col::IdUnidadBase));
    equivalencia = !base.isEmpty() && !igual(base, celda(col::UD));
  });
  if (equivalencia) {
    rt::Money coeficiente;
    bool conCoeficiente = false;
    muestra([&] {
      coeficiente = u.TextoACurrency(celda(col::AuxCoeficiente));
      conCoeficiente = coeficiente > rt::Money();
      if (!conCoeficiente) escribe(g, r, col::CantidadBase, celda(col::Cant));
    });
    if (conCoeficiente) {
      muestra([&] {
        const double cantidad = u.TextoADouble(celda(col::Cant));
        const double factor = u.TextoADouble(celda(col::AuxCoeficiente));
        const rt::Money precio = u.TextoACurrency(celda(col::Importe));
        const bool por = celda(col::AuxTipoCoeficiente) == QLatin1String("*");
        const QString base = texto(por ? factor * cantidad : cantidad / factor);
        QString unitario;
        if (mostrar)
          unitario = por ? common::FmtMoneda(rt::Money::fromDouble(precio / coeficiente), -1, false, 0)
                         : common::FmtMoneda(precio * coeficiente, -1, false, 0);
        escribe(g, r, col::CantidadBase, base);
        if (mostrar) form.lblStockInfo[4]->setText(unitario);
      });
      muestra([&] {
        ponTercera(QStringLiteral("Equiv. ") + texto(u.TextoACurrency(celda(col::CantidadBase))) + QLatin1Char(' ') +
                   rt::Trim(celda(col::IdUnidadBase)));
      });
    }
  } else {
    muestra([&] { escribe(g, r, col::CantidadBase, celda(col::Cant)); });
    muestra([&] { ponTercera(rt::Trim(celda(col::UD))); });
    return;
  }

  if (!s.ModoMaderera) return;
  muestra([&] {
    if (!igual(celda(col::UD), s.UnidadesMaderera[kMadTiras])) return;
    const rt::Money ml = u.TextoACurrency(celda(col::AuxCoeficiente)) * u.TextoACurrency(celda(col::Cant));
    const double m2 = (u.TextoACurrency(celda(col::Ancho)) * u.TextoACurrency(rt::Trim(s.UnidadesMaderera[kMadMlM2])))
                          .toDouble() *
                      ml.toDouble();
    const QString metros = QStringLiteral("ML= ") + texto(ml) + QStringLiteral(" M2=") + texto(m2);
    ponTercera(metros);
    escribe(g, r, col::ControladoPor, metros);
  });
}

void Grillas::MostrarImagen(const QString& Articulo) {
  if (estado.mRevalidando || estado.mCargandoGrilla) return;
  // A file's lines would read the thumbnail folder at every line for pictures nobody sees.
  if (estado.mTotalAlFinal) {
    estado.mImagenPendiente = Articulo;
    return;
  }
  const QString codigo = rt::Trim(Articulo);
  // The picture on screen is this article's already: no file is read again.
  if (codigo == estado.mUltimoArticuloImagen || igual(codigo, estado.mUltimoArticuloImagen)) return;
  estado.mUltimoArticuloImagen = Articulo;
  if (codigo.isEmpty()) return;
  if (form.chkDatosImg->isChecked()) {
    form.arranque().MostrarEmpresa();
    return;
  }
  QString ruta;
  muestra([&] {
    if (!codigoDeArchivo(codigo)) return;
    // Looked up at every article: the folders' listings are kept while they do not change.
    ruta = common::NombreEnCarpetaListada(carpetaMiniaturas(estado.RutaImagenes), codigo + QStringLiteral(".bmp"));
  });
  // The path is resolved already: a name not there as resolved is not there in any case, and
  // the check would list the folder again.
  if (!ruta.isEmpty() && QFileInfo::exists(ruta) && common::VerificaArchivo(ruta)) {
    muestra([&] {
      form.PicLogo->show();
      form.PicLogo->raise();
      QPixmap leida;
      // A file that cannot be read leaves the picture before it.
      if (leida.load(ruta)) form.imglogo = leida;
      Escalar_Imagen(form.imglogo, form.PicLogo);
    });
    return;
  }
  form.imglogo = QPixmap();
  form.arranque().MostrarEmpresa();
}

void Grillas::Escalar_Imagen(const QPixmap& imagen, QLabel* caja) {
  if (imagen.isNull() || !caja) return;
  common::Escalar_Imagen(imagen.toImage(), caja);
}

void Grillas::UnificaLineaRepetida(const QString& Articulo, int16_t Fila) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  for (int i = 1; i < g.Rows(); ++i) {
    if (i == Fila || !igual(g.TextMatrix(i, col::IdArticulo), Articulo)) continue;
    for (int c : {col::AuxCoeficiente, col::UD, col::Importe, col::Ud_Pr, col::Importe_Ud})
      g.setTextMatrix(Fila, c, g.TextMatrix(i, c));
    return;
  }
}

}  // namespace voucher
