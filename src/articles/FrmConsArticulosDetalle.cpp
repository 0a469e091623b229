// The detail panel of the article last chosen: picture, notes, the three data labels, the
// quantity frame's description and unit and the stock per deposit. Every step runs even when
// the one before it failed; only the DatosTabla lookups report, through their own dialog.
#include "articles/FrmConsArticulos.h"

#include "common/Archivos.h"
#include "common/Rt_ImgThumbs.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/AjusteTextos.h"

#include <QCheckBox>
#include <QVariant>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTextEdit>

#include <algorithm>

namespace articles {

namespace {

const QString kRaya(52, QLatin1Char('-'));
const QString kCrLf = QStringLiteral("\r\n");

template <typename F>
void salta(F&& f) {
  rt::pasaPorAlto<rt::TodaFalla>(std::forward<F>(f));
}

// A column null-safe, as text; an absent column reads empty.
QString valor(const db::Recordset& rs, const char* nombre) {
  if (!rs.hasField(QLatin1String(nombre))) return QString();
  return rt::CStr(helper::utiles().ValorCampo(rs.value(QLatin1String(nombre))));
}

// The picture in the box, reduced in proportion when larger and centred; an unreadable file
// leaves the box empty.
void muestraImagen(QLabel* caja, const QString& archivo) {
  caja->clear();
  const QImage imagen(common::RutaEnDisco(archivo));
  if (imagen.isNull()) return;
  float ancho = 0, alto = 0;
  common::AjustaProporcional(imagen.width(), imagen.height(), caja->width(), caja->height(), ancho, alto);
  caja->setPixmap(QPixmap::fromImage(imagen.scaled(qMax(1, int(ancho)), qMax(1, int(alto)), Qt::KeepAspectRatio,
                                                   Qt::SmoothTransformation)));
  caja->setAlignment(Qt::AlignCenter);
  caja->show();
}

}  // namespace

bool FrmConsArticulos::existeEnImage(const QString& Clave) const {
  for (auto it = ImageArticulos.constBegin(); it != ImageArticulos.constEnd(); ++it)
    if (it.key().compare(Clave, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void FrmConsArticulos::MuestraDatosArticulo(const QString& IdArticulo) {
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  db::Recordset rs;
  bool hay = false;
  salta([&] {
    txtCatcantidad->setText(QStringLiteral("1"));
    TxtNotas->clear();
    lblDatos->clear();
    lblMasDatos->clear();
    lblMasdatos2->clear();
    TxtOculto->clear();
  });
  salta([&] {
    QString sql = QStringLiteral("select * from v_ma_articulos where idarticulo = ") +
                  db::textLiteral(u.AjustaCodigo(IdArticulo, 25));
    base.AbrirRecordset(sql, rs);
    hay = rs.State() != db::adStateClosed && !rs.EOF();
  });
  if (!hay) {
    salta([&] {
      PctImagen->clear();
      TxtNotas->clear();
    });
  } else {
    salta([&] { TxtOculto->setText(IdArticulo); });
    salta([&] {
      const QString carpeta = common::RutaImagenAbsoluta(CarpetaImagenes);
      if (valor(rs, "RutaImagen").isEmpty()) {
        PctImagen->clear();
        PctImagenCat->clear();
      } else if (chkImagenes->isChecked()) {
        PctImagenCat->show();
        muestraImagen(PctImagenCat, carpeta + QStringLiteral("thumbs4\\") + IdArticulo.trimmed() + QStringLiteral(".bmp"));
      } else {
        PctImagen->show();
        muestraImagen(PctImagen, carpeta + QStringLiteral("thumbs3\\") + IdArticulo.trimmed() + QStringLiteral(".bmp"));
      }
    });
    salta([&] { LblDescripcion->setText(valor(rs, "Descripcion")); });
    salta([&] {
      const auto unidad = [&](const char* columna) {
        return rs.hasField(QLatin1String(columna)) && !rs.value(QLatin1String(columna)).isNull() ? valor(rs, columna).trimmed()
                                                                                                  : valor(rs, "IdUnidad").trimmed();
      };
      TxtUnidad->setText(EsCompras ? unidad("UD_CPRA") : EsStock ? unidad("UD_STOCK") : valor(rs, "IdUnidad").trimmed());
    });
    salta([&] {
      TxtNotas->setPlainText(valor(rs, "Descripcion") + kCrLf + valor(rs, "Descripabrev") + kCrLf + kRaya + kCrLf +
                             valor(rs, "notas") + kCrLf + kRaya + kCrLf + valor(rs, "Observaciones") + kCrLf + kRaya + kCrLf);
    });
    const QString proveedor = valor(rs, "CuentaProveedor");
    salta([&] {
      const QString marca = base.DatosTabla(QStringLiteral("v_ta_tipoarticulo"), u.AjustaCodigo(valor(rs, "idTipo"), 4),
                                            QStringLiteral("Descripcion"), QStringLiteral("idTipo"));
      lblDatos->setText(QStringLiteral("Presentación: ") + valor(rs, "Presentacion") + kCrLf +
                        QStringLiteral("Marca...........: ") + marca + kCrLf + QStringLiteral("Cod. Barra....: ") +
                        valor(rs, "codigobarra").trimmed());
    });
    salta([&] {
      const QString nombre = base.DatosTabla(QStringLiteral("ma_cuentas"), proveedor, QStringLiteral("Descripcion"),
                                             QStringLiteral("codigo"));
      lblMasDatos->setText(QStringLiteral("Cod. Prov......: ") + proveedor + kCrLf + QStringLiteral("Nombre Prov.: ") +
                           nombre.left(18) + kCrLf + QStringLiteral("Art. Prov........: ") +
                           valor(rs, "codigoArtProveedor").trimmed());
    });
    bool compartido = false;
    salta([&] {
      const QString v = base.DatosTabla(QStringLiteral("ma_cuentasAdic"), proveedor, QStringLiteral("ProveedorCompartido"),
                                        QStringLiteral("codigo"));
      const rt::Value valor(v);
      compartido = rt::IsNumeric(valor) && !v.trimmed().isEmpty() ? rt::CDbl(valor) != 0
                   : v.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                       v.trimmed().compare(QLatin1String("verdadero"), Qt::CaseInsensitive) == 0;
    });
    salta([&] {
      lblMasdatos2->setText(QStringLiteral("Ud. Medida...: ") + valor(rs, "IdUnidad").trimmed() + kCrLf +
                            QStringLiteral("Compartido....: ") + (compartido ? QStringLiteral("SI") : QStringLiteral("NO")) +
                            kCrLf + QStringLiteral("Ubicacion...: ") + valor(rs, "ubicacion_habitual").trimmed());
    });
  }
  salta([&] { base.CierraRecordset(rs); });
  salta([&] { CargarDepositosGrid(u.AjustaCodigo(IdArticulo, 25)); });
  salta([&] { acomodaDatos(); });
}

void FrmConsArticulos::acomodaDatos() {
  // The three data columns side by side, each as wide as its longest line (never narrower than
  // designed), so a long brand or barcode is neither cut nor covered by the next column.
  constexpr int kSeparacion = 8;
  int x = lblDatos->x();
  for (QLabel* l : {lblDatos, lblMasDatos, lblMasdatos2}) {
    const int ancho = std::max(l->property("anchoDiseno").isValid() ? l->property("anchoDiseno").toInt() : l->width(),
                               ui::AnchoParaTexto(*l));
    if (!l->property("anchoDiseno").isValid()) l->setProperty("anchoDiseno", l->width());
    l->setGeometry(x, l->y(), ancho, l->height());
    x += ancho + kSeparacion;
  }
}

}  // namespace articles
