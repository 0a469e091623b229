// The voucher-type list of the form: FNTC and its services, and what a selection does.
#include "voucher/FrmMvVentas.h"

#include "data/Session.h"
#include "platform/helper/ClsSistema.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Units.h"
#include "voucher/CatalogoTC.h"
#include "voucher/TiposComprobante.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

using namespace data;
using namespace helper;

namespace voucher {

namespace {

// Statements of a handler that ignores errors: a failing one is skipped.
template <typename F>
void sinError(F&& f) {
  try {
    f();
  } catch (const rt::RuntimeError&) {
  }
}

}  // namespace

QStringList FrmMvVentas::EntradasTC() const {
  QStringList l;
  for (int i = 0; i < CmbTC->count(); ++i) l << CmbTC->itemText(i);
  return l;
}

QString FrmMvVentas::FNTC() {
  const ResultadoFNTC r = voucher::FNTC(CmbTC->currentText(), estado, modulo());
  mCmnCptes.esElectronica = false;
  if (r.sucursal9999) CampoSucursal9999();
  return r.tc;
}

int16_t FrmMvVentas::ObtieneIndexTC(const QString& TcDefault) const { return voucher::ObtieneIndexTC(EntradasTC(), TcDefault); }

bool FrmMvVentas::existeCpteTabla(const QString& TC) { return voucher::existeCpteTabla(TC); }

void FrmMvVentas::BuscaCpteDefault() {
  QString codigo;
  sinError([&] { codigo = CpteDefaultEstacion(sistema().NombreEquipo()); });
  sinError([&] { SeleccionaTC(ObtieneIndexTC(codigo)); });
}

void FrmMvVentas::MensajeMedio(const QString& Mensaje) {
  const Banner b = voucher::MensajeMedio(Mensaje, estado, Session::current().ParametroAdicional);
  lblplinto->setText(b.texto);
  lblplinto->setVisible(b.visible);
  if (!b.visible) return;
  QPalette p = lblplinto->palette();
  p.setColor(QPalette::Window, rt::colorFromBgr(b.fondo));
  p.setColor(QPalette::WindowText, rt::colorFromBgr(b.letra));
  lblplinto->setPalette(p);
}

void FrmMvVentas::SeleccionaTC(int indice) {
  // A database without voucher types leaves the list empty: nothing to select, nothing to say.
  if (CmbTC->count() == 0) return;
  if (indice < 0 || indice >= CmbTC->count())
    throw rt::RuntimeError(380, QStringLiteral("El valor de la propiedad no es válido"), QStringLiteral("CmbTC"));
  {
    const QSignalBlocker bloqueo(CmbTC);
    CmbTC->setCurrentIndex(indice);
  }
  CmbTC_Click();
}

void FrmMvVentas::CmbTC_Click() {
  QString tc;
  sinError([&] { UtilKit1->setPermiteConsulta(false); });
  sinError([&] { tc = FNTC(); });
  sinError([&] {
    if (modulo().gEsElectronica) SucursalEFC();
  });
  sinError([&] {
    if (tc == QLatin1String("FP")) SucursalFP();
  });
  sinError([&] { DetalleAplicacion(); });
  sinError([&] {
    const QString texto = CmbTC->currentText();
    const QString descripcion = texto.left(texto.size() - 4).trimmed().toUpper();
    const QString blancos(25, QLatin1Char(' '));
    if (estado.ModificacionFacturas && CmbTC->currentIndex() >= 0)
      setWindowTitle(QStringLiteral("MODIFICACION de Comprobantes") + blancos + descripcion);
    else
      setWindowTitle(QStringLiteral("Carga de Comprobantes") + blancos + descripcion);
  });
  sinError([&] { DetalleOn(false); });
}

}  // namespace voucher
