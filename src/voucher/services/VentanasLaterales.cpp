// Stand-ins of the side windows the menu and the form's side controls open: each shows the
// values the voucher hands it, so the command can be followed, and answers as a closed window.
#include "voucher/services/Servicios.h"

#include "platform/helper/ClsVistaConsulta.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/services/DialogosGrabacion.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace voucher {

namespace {

QString lineas(std::initializer_list<std::pair<const char*, QString>> valores) {
  QStringList l;
  for (const auto& [nombre, valor] : valores) l << QLatin1String(nombre) + QStringLiteral(": ") + valor;
  return l.join(QLatin1Char('\n'));
}

// A modeless stand-in: one window per name, kept by the form.
void sinModo(FrmMvVentas& form, const QString& nombre, const QString& texto) {
  auto* w = form.findChild<QWidget*>(nombre, Qt::FindDirectChildrenOnly);
  if (!w) {
    w = new QWidget(&form, Qt::Window);
    w->setObjectName(nombre);
    w->setWindowTitle(nombre);
    auto* l = new QVBoxLayout(w);
    l->addWidget(new QLabel(w));
  }
  if (auto* etiqueta = w->findChild<QLabel*>()) etiqueta->setText(texto);
  w->show();
}

}  // namespace

void Servicios::FrmDetalleSaldoAnterior(const QString& pCuenta) {
  ui::MsgBox(lineas({{"pCuenta", pCuenta}}), ui::vbInformation, QStringLiteral("FrmDetalleSaldoAnterior"));
}

bool Servicios::FrmMuestraUltimosPrecios(const QString& pCuenta, const QString& pIdArticulo, const QString& pTC,
                                         rt::Money&) {
  // No price is chosen in the stand-in.
  ui::MsgBox(lineas({{"pCuenta", pCuenta}, {"pIdArticulo", pIdArticulo}, {"pTC", pTC}}), ui::vbInformation,
             QStringLiteral("Consulta ultimos Precios de VENTA"));
  return false;
}

void Servicios::FrmArtRelacionadosVenta(const QString& jArt) {
  sinModo(form, QStringLiteral("FrmArtRelacionadosVenta"), lineas({{"jArt", jArt}}));
}

void Servicios::FrmDatosReparto() { form.DatosReparto().show(); }

QWidget* Servicios::frmDatosImagen() {
  auto* w = form.findChild<QWidget*>(QStringLiteral("frmDatosImagen"), Qt::FindDirectChildrenOnly);
  if (!w) {
    w = new QWidget(&form, Qt::Window);
    w->setObjectName(QStringLiteral("frmDatosImagen"));
    w->setWindowTitle(QStringLiteral("Datos del Articulo"));
    w->resize(300, 400);
  }
  return w;
}

void Servicios::MuestraConsulta(const QString& Sql, const QString& CadenaConexion, const QString& Titulo) {
  helper::vistaConsulta().MuestraConsulta(Sql, CadenaConexion, Titulo);
}

}  // namespace voucher
