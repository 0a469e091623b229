// The detail tabs and what the form shows of the current article line: the large caption, the
// five labels under the article grid, the base-unit quantity (column 76) and the timber text
// (column 89), the article's thumbnail, and a repeated timber line aligned with the first one.
#include "common/Archivos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/Rt_ImgThumbs.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/LayoutFence.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/ControlPestanias.h"
#include "voucher/FrmMarca.h"
#include "voucher/FrmMvVentas.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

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

bool igual(const QString& a, const QString& b) { return rt::Trim(a).compare(rt::Trim(b), Qt::CaseInsensitive) == 0; }

QString texto(double d) { return rt::CStr(rt::Value(d)); }
QString texto(rt::Money m) { return rt::CStr(rt::Value(m)); }

void colores(QLabel* l, const QString& fondo, const QString& letra) {
  // A new style sheet re-polishes and repaints the label even when it is the same one.
  const QString hoja = QStringLiteral("QLabel { background-color: %1; color: %2; }").arg(fondo, letra);
  if (l->styleSheet() != hoja) l->setStyleSheet(hoja);
}

// A code names one file of the thumbnail folder, never another folder.
bool codigoDeArchivo(const QString& codigo) {
  return !codigo.contains(QLatin1Char('/')) && !codigo.contains(QLatin1Char('\\')) &&
         !codigo.contains(QLatin1String("..")) && codigo != QLatin1String(".");
}

}  // namespace

void FrmMvVentas::construyeDetalle(QWidget* contenedor) {
  auto* caja = new QVBoxLayout(contenedor);
  caja->setContentsMargins(2, 2, 2, 2);

  auto* arriba = new QHBoxLayout;
  LBLDetalle = new QLabel(contenedor);
  LBLDetalle->setObjectName(QStringLiteral("LBLDetalle"));
  LBLDetalle->setFont(QFont(QStringLiteral("Times New Roman"), 18, QFont::Bold));
  colores(LBLDetalle, QStringLiteral("black"), QStringLiteral("white"));
  arriba->addWidget(LBLDetalle, 1);
  chkDatosImg = new QCheckBox(QStringLiteral("Info"), contenedor);
  chkDatosImg->setObjectName(QStringLiteral("chkDatosImg"));
  arriba->addWidget(chkDatosImg);
  PicLogo = new QLabel(contenedor);
  PicLogo->setObjectName(QStringLiteral("PicLogo"));
  PicLogo->setFixedSize(120, 100);
  PicLogo->setAlignment(Qt::AlignCenter);
  // Until the company area paints its own picture, the box shows only an article's.
  PicLogo->hide();
  arriba->addWidget(PicLogo);
  caja->addLayout(arriba);

  // What changes on a page (a label's new text, a box shown over a grid) is laid out inside the
  // tabs, not up to the window: the tabs take the width the detail frame gives them.
  auto* marcoTabs = new ui::LayoutFence(contenedor);
  marcoTabs->setObjectName(QStringLiteral("SSTab1_Marco"));
  marcoTabs->setPassedHints(Qt::Vertical);
  SSTab1 = new QTabWidget(marcoTabs);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  const char* const kPaginas[] = {"&Tareas", "&Artículos", "&Otros Conceptos", "&Totalizador"};
  for (int i = 0; i < 4; ++i) {
    auto* pagina = new QWidget(SSTab1);
    pagina->setObjectName(QStringLiteral("SSTab1_%1").arg(i));
    new QVBoxLayout(pagina);
    SSTab1->addTab(pagina, QString::fromUtf8(kPaginas[i]));
  }
  marcoTabs->setWidget(SSTab1);
  caja->addWidget(marcoTabs, 1);

  // Article tab: the quick-entry bar and "Marca" above the grid, the brand frame, the labels.
  QWidget* articulos = SSTab1->widget(1);
  auto* filaArticulos = static_cast<QVBoxLayout*>(articulos->layout());
  auto* barra = new QHBoxLayout;
  TxtAux1 = new QLineEdit(articulos);
  TxtAux1->setObjectName(QStringLiteral("TxtAux1"));
  TxtAux2 = new QLineEdit(articulos);
  TxtAux2->setObjectName(QStringLiteral("TxtAux2"));
  ChkMarca = new QCheckBox(QStringLiteral("Marca"), articulos);
  ChkMarca->setObjectName(QStringLiteral("ChkMarca"));
  barra->addWidget(TxtAux1, 2);
  barra->addWidget(TxtAux2, 1);
  barra->addWidget(ChkMarca);
  filaArticulos->addLayout(barra);
  construyeMarca(articulos);
  filaArticulos->addWidget(FrmMarca);
  filaArticulos->addStretch(1);
  auto* etiquetas = new QHBoxLayout;
  const char* const kTips[] = {"Codigo Barra", "Marca", "Presentacion", "Unidad de Medida base", "Precio Unidad"};
  for (int i = 0; i < 5; ++i) {
    QLabel*& l = lblStockInfo[static_cast<size_t>(i)];
    l = new QLabel(articulos);
    l->setObjectName(QStringLiteral("lblStockInfo_%1").arg(i));
    l->setToolTip(QString::fromLatin1(kTips[i]));
    if (i < 4) {
      colores(l, QStringLiteral("rgb(224, 224, 224)"), QStringLiteral("black"));
    } else {
      colores(l, QStringLiteral("white"), QStringLiteral("black"));
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    etiquetas->addWidget(l, 1);
  }
  filaArticulos->addLayout(etiquetas);
  connect(ChkMarca, &QCheckBox::toggled, this, [this](bool marcado) { FrmMarca->setVisible(marcado); });

  auto* totales = SSTab1->widget(3);
  auto* titulo = new QLabel(QStringLiteral("Control de Totales"), totales);
  titulo->setObjectName(QStringLiteral("LblControlTotales"));
  totales->layout()->addWidget(titulo);
  static_cast<QVBoxLayout*>(totales->layout())->addStretch(1);

  MSFlexGrid4.setCols(3);
  int anterior = 0;
  connect(SSTab1, &QTabWidget::currentChanged, this, [this, anterior](int) mutable {
    SSTab1_Click(anterior);
    anterior = SSTab1->currentIndex();
  });
}

void FrmMvVentas::SSTab1_Click(int) {
  if (SSTab1->currentIndex() != 3) return;
  const PestaniasForm pestanias(*SSTab1);
  mCmnCptes.TotalizadorControl(MSFlexGrid1, MSFlexGrid2, MSFlexGrid3, MSFlexGrid4, pestanias, true, false);
}

void FrmMvVentas::MuestraMarca() {
  if (estado.mCargandoGrilla) return;
  ui::FlexGrid& g = MSFlexGrid2;
  const helper::ClsUtiles& u = helper::utiles();
  const data::Session& s = data::Session::current();
  const int r = g.Row();
  auto celda = [&](int c) { return g.TextMatrix(r, c); };

  muestra([&] { MostrarImagen(rt::Trim(celda(col::IdArticulo))); });
  muestra([&] {
    const int fuente = r > 1 && rt::Trim(celda(col::Descripcion)).isEmpty() ? r - 1 : r;
    // A changed text repaints the label; the same text would paint the same pixels again.
    LBLDetalle->setText(rt::RellenaDerecha(g.TextMatrix(fuente, col::Cant), 8) + QLatin1Char(' ') +
                        rt::Trim(g.TextMatrix(fuente, col::Descripcion)));
  });
  muestra([&] { lblStockInfo[0]->setText(rt::Trim(celda(col::CodigoBarras))); });
  muestra([&] { lblStockInfo[1]->setText(rt::Trim(celda(col::Marca))); });
  muestra([&] {
    // A lot without a serial number shows on red instead of the presentation.
    if (rt::Trim(celda(col::AuxNroSerie)).isEmpty() && !rt::Trim(celda(col::AuxNroLote)).isEmpty()) {
      lblStockInfo[2]->setText(u.QuitaCaracteres(rt::Trim(celda(col::AuxNroLote)), QString(QChar(255)),
                                                 QStringLiteral("|")));
      colores(lblStockInfo[2], QStringLiteral("rgb(255, 0, 0)"), QStringLiteral("white"));
    } else {
      lblStockInfo[2]->setText(rt::Trim(celda(col::Presentacion)));
      colores(lblStockInfo[2], palette().color(QPalette::Button).name(), QStringLiteral("black"));
    }
  });
  muestra([&] { lblStockInfo[4]->setText(rt::Trim(celda(col::Importe))); });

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
      if (!conCoeficiente) g.setTextMatrix(r, col::CantidadBase, celda(col::Cant));
    });
    if (conCoeficiente) {
      muestra([&] {
        const double cantidad = u.TextoADouble(celda(col::Cant));
        const double factor = u.TextoADouble(celda(col::AuxCoeficiente));
        const rt::Money precio = u.TextoACurrency(celda(col::Importe));
        QString base, unitario;
        if (celda(col::AuxTipoCoeficiente) == QLatin1String("*")) {
          base = texto(factor * cantidad);
          unitario = common::FmtMoneda(rt::Money::fromDouble(precio / coeficiente), -1, false, 0);
        } else {
          base = texto(cantidad / factor);
          unitario = common::FmtMoneda(precio * coeficiente, -1, false, 0);
        }
        g.setTextMatrix(r, col::CantidadBase, base);
        lblStockInfo[4]->setText(unitario);
      });
      muestra([&] {
        lblStockInfo[3]->setText(QStringLiteral("Equiv. ") + texto(u.TextoACurrency(celda(col::CantidadBase))) +
                                 QLatin1Char(' ') + rt::Trim(celda(col::IdUnidadBase)));
      });
    }
  } else {
    muestra([&] { g.setTextMatrix(r, col::CantidadBase, celda(col::Cant)); });
    muestra([&] { lblStockInfo[3]->setText(rt::Trim(celda(col::UD))); });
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
    lblStockInfo[3]->setText(metros);
    g.setTextMatrix(r, col::ControladoPor, metros);
  });
}

void FrmMvVentas::MostrarImagen(const QString& Articulo) {
  if (estado.mRevalidando || estado.mCargandoGrilla) return;
  const QString codigo = rt::Trim(Articulo);
  // The picture on screen is this article's already: no file is read again.
  if (igual(codigo, estado.mUltimoArticuloImagen)) return;
  estado.mUltimoArticuloImagen = Articulo;
  if (codigo.isEmpty()) return;
  if (chkDatosImg->isChecked()) {
    MostrarEmpresa();
    return;
  }
  QString ruta;
  muestra([&] {
    if (!codigoDeArchivo(codigo)) return;
    const QDir imagenes(common::RutaEnDisco(common::RutaImagenAbsoluta(estado.RutaImagenes)));
    const QDir carpeta(imagenes.filePath(QStringLiteral("thumbs3")));
    ruta = common::RutaEnDisco(carpeta.filePath(codigo + QStringLiteral(".bmp")));
  });
  if (!ruta.isEmpty() && common::VerificaArchivo(ruta)) {
    muestra([&] {
      PicLogo->show();
      QPixmap leida;
      // A file that cannot be read leaves the picture before it.
      if (leida.load(ruta)) imglogo = leida;
      Escalar_Imagen(imglogo, PicLogo);
    });
    return;
  }
  imglogo = QPixmap();
  MostrarEmpresa();
}

void FrmMvVentas::Escalar_Imagen(const QPixmap& imagen, QLabel* caja) {
  if (imagen.isNull() || !caja) return;
  caja->clear();
  caja->setAlignment(Qt::AlignCenter);
  const bool cabe = imagen.width() <= caja->width() && imagen.height() <= caja->height();
  caja->setPixmap(cabe ? imagen : imagen.scaled(caja->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void FrmMvVentas::UnificaLineaRepetida(const QString& Articulo, int16_t Fila) {
  ui::FlexGrid& g = MSFlexGrid2;
  for (int i = 1; i < g.Rows(); ++i) {
    if (i == Fila || !igual(g.TextMatrix(i, col::IdArticulo), Articulo)) continue;
    for (int c : {col::AuxCoeficiente, col::UD, col::Importe, col::Ud_Pr, col::Importe_Ud})
      g.setTextMatrix(Fila, c, g.TextMatrix(i, c));
    return;
  }
}

bool FrmMvVentas::CampoValida(QLineEdit& Control) {
  CierraBusquedaCodigo();
  estado.mErrorValidacion = false;
  // Grid-bound boxes: the text into the article grid's current cell; a cell editor's into its
  // own grid's.
  if (&Control == TxtAux1 || &Control == TxtAux2 || (FrmMarca && &Control == FrmMarca->TxtMarca_Cantidad))
    MSFlexGrid2.setText(rt::Trim(Control.text()));
  else if (&Control == TxtEdit) MSFlexGrid1.setText(Control.text());
  else if (&Control == txtEdit2) MSFlexGrid2.setText(Control.text());
  else if (&Control == txtEdit3) MSFlexGrid3.setText(Control.text());
  return true;
}

void FrmMvVentas::MostrarEmpresa() {
  PicLogo->hide();
  PicLogo->clear();
}

}  // namespace voucher
