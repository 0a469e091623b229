// Article pictures: "Descargar Imagenes" fetches each active article's picture from the picture
// server by its barcode; "Avanzado" takes the bitmaps left in the picture folder under the
// article codes. Both register one picture the same way (the picture as code + ".jpg", its
// thumbnails, the article's picture columns). And the catalogue view's buttons.
//
// File names come from article codes: a code holding "/", "\" or ".." would reach outside the
// picture folder, so such an article is passed over. The password of "Avanzado" is the setting
// ClaveAsignarImagenes, a salted one-way hash of the trimmed, upper-cased key.
#include "articles/FrmConsArticulos.h"

#include "common/Archivos.h"
#include "common/ManejaError.h"
#include "common/Rt_ImgThumbs.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/PasswordHash.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ws/HttpClient.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTreeWidget>

namespace articles {

namespace {

// The picture folder's setting, written with its default when empty.
QString carpetaImagenes() {
  QString v = data::Cfg(QStringLiteral("RutaImagenes")).trimmed();
  if (!v.isEmpty()) return v;
  data::GrabaCfg(QStringLiteral("RutaImagenes"), rt::Value(QStringLiteral("Imagenes\\ImagenesWeb\\")), QString(), false,
                 QStringLiteral("DATOS"), true, false);
  return data::Cfg(QStringLiteral("RutaImagenes")).trimmed();
}

QString carpetaEnDisco(const QString& valor) {
  const helper::ClsUtiles& u = helper::utiles();
  return u.AgregaBarra(rt::databaseFolder()) + u.AgregaBarra(valor);
}

}  // namespace

bool FrmConsArticulos::CodigoSeguroParaArchivo(const QString& Codigo) {
  return !Codigo.isEmpty() && !Codigo.contains(QLatin1Char('/')) && !Codigo.contains(QLatin1Char('\\')) &&
         !Codigo.contains(QLatin1String(".."));
}

bool FrmConsArticulos::RegistraImagen(const QString& Origen, const QString& Codigo, db::Recordset& rs,
                                      const QString& Carpeta) {
  const QString origen = common::RutaEnDisco(Origen);
  const QImage imagen(origen);
  if (imagen.isNull()) {
    QFile::remove(origen);
    return false;
  }
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    PicLogo->setPixmap(QPixmap::fromImage(imagen.scaled(PicLogo->size(), Qt::KeepAspectRatio)));
  });
  QFile::remove(origen);
  const QString destino = common::RutaEnDisco(carpetaEnDisco(Carpeta) + Codigo + QStringLiteral(".jpg"));
  QFile::remove(destino);
  // The picture is kept as a bitmap whatever its name says; readers go by the content.
  if (!imagen.save(destino, "BMP")) return false;
  QString guardada;
  const bool ok = common::GeneraThumbsArticulo(Carpeta, destino, Codigo, 0, guardada, true);
  if (ok) {
    rs.Fields(QStringLiteral("Imagen")) = rt::Value::null();
    rs.Fields(QStringLiteral("desdetrigger")) = rt::Value(int32_t(1));
    rs.Fields(QStringLiteral("RutaImagen")) = rt::Value(guardada);
  }
  rs.Update();
  return ok;
}

void FrmConsArticulos::cmdDescargar_Click() {
  data::DB_Dll& base = data::gDB();
  helper::ClsProgreso& espera = helper::progreso();
  const QString servidor = data::Cfg(QStringLiteral("UrlServidorImagenes")).trimmed();
  if (servidor.isEmpty()) {
    ui::MsgBox(QStringLiteral("No está configurado el servidor de imágenes (UrlServidorImagenes)."), ui::vbExclamation,
               QStringLiteral("Aviso al Operador"));
    return;
  }
  const QString carpeta = carpetaImagenes();
  const QString F = carpetaEnDisco(carpeta);
  PicLogo->show();
  db::Recordset rs;
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE CODIGOBARRA<>'' AND SUSPENDIDO=0 AND SUSPENDIDOV=0");
    base.AbrirRecordset(sql, rs, nullptr, 2, 3);
  });
  if (rs.State() != db::adStateClosed && !rs.EOF()) {
    espera.Muestra(QStringLiteral("Cargando"), true);
    const long total = rs.RecordCount();
    long n = 0;
    for (; !rs.EOF(); rs.MoveNext()) {
      ++n;
      const QString codigo = db::fieldText(rs, "IdArticulo").trimmed();
      const QString barra = db::fieldText(rs, "codigobarra").trimmed();
      bool detener = false;
      espera.Actualiza(detener, QStringLiteral("Descargando"), QString::number(n) + QStringLiteral(" de ") + QString::number(total),
                       barra);
      if (detener) break;
      QApplication::processEvents();
      if (!CodigoSeguroParaArchivo(codigo)) continue;
      const QString T = common::RutaEnDisco(F + QStringLiteral("TMP_") + codigo + QStringLiteral(".jpg"));
      rt::pasaPorAlto<rt::TodaFalla>([&] {
        ws::HttpRequest pedido;
        pedido.url = servidor + QStringLiteral("/UPC/") + barra + QStringLiteral(".png");
        const ws::HttpReply r = ws::perform(pedido);
        if (!r.completed || r.status != 200) return;
        QFile f(T);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(r.body);
      });
      if (!common::VerificaArchivo(T)) continue;
      rt::pasaPorAlto<rt::TodaFalla>([&] { RegistraImagen(T, codigo, rs, carpeta); });
      QFile::remove(T);
    }
    espera.Cierra();
  }
  base.CierraRecordset(rs);
  PicLogo->hide();
}

void FrmConsArticulos::cmdAsignarImagenes_Click() {
  ui::InputBoxRequest pedido;
  pedido.prompt = QStringLiteral("Ingrese la clave");
  pedido.title = QStringLiteral("Clave");
  pedido.password = true;
  ui::InputBoxResult r = ui::dialogs().inputBox(pedido);
  const bool valida = r.accepted && data::claves::VerificaClaveCancelar(r.text, data::Cfg(QStringLiteral("ClaveAsignarImagenes")));
  data::claves::BorraTexto(r.text);
  if (!valida) return;
  data::DB_Dll& base = data::gDB();
  helper::ClsProgreso& espera = helper::progreso();
  db::Recordset rs;
  QString carpeta;
  common::StepRunner paso(QStringLiteral("cmdAsignarImagenes_Click"));
  paso.ejecuta([&] {
    paso([&] { carpeta = carpetaImagenes(); });
    const QString F = carpetaEnDisco(carpeta);
    paso([&] { PicLogo->show(); });
    paso([&] {
      QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE SUSPENDIDO=0 AND SUSPENDIDOV=0 ORDER BY IDARTICULO");
      base.AbrirRecordset(sql, rs, nullptr, 2, 3);
    });
    if (rs.State() == db::adStateClosed || rs.EOF()) return;
    paso([&] { espera.Muestra(QStringLiteral("Cargando"), true); });
    for (; !rs.EOF(); rs.MoveNext()) {
      const QString codigo = db::fieldText(rs, "IdArticulo").trimmed();
      bool detener = false;
      paso([&] { espera.Actualiza(detener, QStringLiteral("Cargando"), codigo); });
      if (detener) break;
      if (!CodigoSeguroParaArchivo(codigo)) continue;
      const QString B = F + codigo + QStringLiteral(".bmp");
      if (!common::VerificaArchivo(common::RutaEnDisco(B))) continue;
      paso([&] { RegistraImagen(B, codigo, rs, carpeta); });
    }
  });
  espera.Cierra();
  base.CierraRecordset(rs);
  PicLogo->hide();
  ui::MsgBox(QStringLiteral("Finalizado"), ui::vbOKOnly, ui::applicationTitle());
}

// ---- The catalogue view ----

void FrmConsArticulos::cmdCatAgregar_Click() {
  txtCatcantidad->setText(rt::CStr(rt::Value(rt::Val(txtCatcantidad->text()) + 1)));
}

void FrmConsArticulos::cmdCatQuitar_Click() {
  const double v = rt::Val(txtCatcantidad->text());
  if (v >= 1) txtCatcantidad->setText(rt::CStr(rt::Value(v - 1)));
}

void FrmConsArticulos::cmdCatAdd_Click() {
  QTreeWidgetItem* item = ListView1->currentItem();
  if (!item) return;
  const QString codigo = item->text(0);
  QFont negrita = ListView1->font();
  negrita.setBold(true);
  for (int c = 0; c < ListView1->columnCount(); ++c) {
    item->setForeground(c, QColor(0, 0, 128));
    item->setFont(c, negrita);
    if (ListView1->headerItem()->text(c).trimmed().compare(QLatin1String("Cantidad seleccionada"), Qt::CaseInsensitive) == 0)
      item->setText(c, txtCatcantidad->text().trimmed());
  }
  ListView1->viewport()->update();
  Insertar(codigo, true);
}

}  // namespace articles
