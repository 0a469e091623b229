// The side windows the menu and the form's side controls open: the libraries' windows, and
// stand-ins that show the values the voucher hands them until their subsystems land.
#include "voucher/services/Servicios.h"

#include "articles/FrmArtRelacionadosVenta.h"
#include "articles/FrmMuestraUltimosPrecios.h"
#include "customers/FrmDetalleSaldoAnterior.h"
#include "customers/Reimpresion.h"
#include "platform/helper/ClsVistaConsulta.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/printing/Impresion.h"
#include "voucher/side/FrmDatosReparto.h"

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

// The balance detail's reprint through the form's print flow, always to the screen preview.
class ReimpresionFormulario : public customers::Reimpresion {
 public:
  explicit ReimpresionFormulario(FrmMvVentas& form) : form_(form) {}
  void GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                         const QString& Letra, const QString& Cuenta, QStringList& Formulas,
                                         long CopiasPorPagina, long ItemsPorPagina) override {
    form_.impresion().GeneraAuxiliarRecibo_PagoCobranza(TC, Sucursal, Numero, Letra, Cuenta, Formulas, CopiasPorPagina,
                                                        ItemsPorPagina);
  }
  void GeneraAuxiliarComprobante(const QString& TC, const QString& Sucursal, const QString& Numero,
                                 const QString& Letra, const QString&, int LineasSeparacion) override {
    form_.acciones().GeneraAuxiliarComprobantes(TC, Sucursal, Numero, Letra, int16_t(LineasSeparacion));
  }
  void ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                           const QStringList& FormulasAdicionales, int Destino) override {
    QStringList orden{QString()};
    QStringList formulas = FormulasAdicionales;
    QString seleccion;
    int16_t destino = int16_t(Destino);
    bool contable = false;
    form_.impresion().ImprimirComprobante(TC, IdComprobante, IdComplemento, QString(), orden, seleccion, formulas,
                                          destino, false, QString(), QString(), contable, false);
  }

 private:
  FrmMvVentas& form_;
};

}  // namespace

bool Servicios::FrmDetalleSaldoAnterior(const QString& pCuenta) {
  ReimpresionFormulario reimpresion(form);
  customers::FrmDetalleSaldoAnterior dialogo(reimpresion, &form);
  dialogo.pCuenta = pCuenta;
  dialogo.Form_Load();
  return ui::dialogs().showModal(dialogo) == QDialog::Accepted;
}

bool Servicios::FrmMuestraUltimosPrecios(const QString& pCuenta, const QString& pIdArticulo, const QString& pTC,
                                         rt::Money& pImporte) {
  articles::FrmMuestraUltimosPrecios dialogo(&form);
  dialogo.pCuenta = pCuenta;
  dialogo.pIdArticulo = pIdArticulo;
  dialogo.pTC = pTC;
  dialogo.Form_Load();
  ui::dialogs().showModal(dialogo);
  pImporte = dialogo.pImporte;
  return dialogo.pAceptar;
}

void Servicios::FrmArtRelacionadosVenta(const QString& jArt) { articles::MuestraArtRelacionadosVenta(jArt, &form); }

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
