// The special price of an article line (VerPrecioEsp): the article's quantity bands applied to
// the typed quantity or to the quantity a scale label's amount buys, or else the list price with
// its quantity offers. Every price comes from one request to the totals object's ImporteLista.
#include "voucher/rules/Reglas.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace voucher {

namespace col = common::ColArticulo;

rt::Money Reglas::PidePrecioLista(const QString& IdLista, int16_t ClasePR, const QString& CodArticulo, bool& TieneIVA,
                                  rt::Money& PrecioConIVA, bool esproveedores, ui::FlexGrid* MsFlexGrid,
                                  double CantidadOferta, db::Recordset* RsArt23) {
  const helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  QString fecha = form.TextoCaja("fecha");
  QString codArtPro;
  rt::Money precioLista;
  int16_t clase = ClasePR;
  return form.Totales().ImporteLista(IdLista, clase, CodArticulo, &TieneIVA, &PrecioConIVA, estado.SistemaCuenta,
                                     u.TextoADouble(g.TextMatrix(g.Row(), col::IVA)), &fecha,
                                     u.TextoACurrency(form.TextoCaja("PorcRecargo")).toDouble(), estado.MonedaCpte,
                                     &codArtPro, &precioLista, esproveedores, MsFlexGrid, false, CantidadOferta, RsArt23);
}

void Reglas::VerPrecioEsp(rt::Money& PrecioEsp, QString& ListaPrecio, QString& CodArticulo, bool& ListaConIVA,
                          rt::Money& PrecioConIVA, rt::Money& ImporteSinIVA, rt::Money& PrecioCal, double& CantidadEsp,
                          int16_t& ClasePrecio, float& Espesor, rt::Money& Ancho, QString& ColorDefault,
                          QString& SexoDefault, db::Recordset* RsArt23) {
  if (estado.mRevalidando) return;
  const helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();

  // The bands: the first from columns 3 and 4 (its class a single-precision value, halves to
  // even), the second from 100 and 101; a band counts when its class and quantity are above 0.
  const int16_t clase1 = static_cast<int16_t>(std::nearbyint(static_cast<double>(Espesor)));
  const double desde1 = Ancho.toDouble();
  const double desde2 = u.TextoACurrency(ColorDefault).toDouble();
  const int16_t clase2 = u.TextoAInteger(SexoDefault);
  const bool banda1 = clase1 > 0 && desde1 > 0;
  const bool banda2 = clase2 > 0 && desde2 > 0;
  // A consignment voucher prices from the supplier side, without a list.
  const bool consignacion = form.CmbTC && form.CmbTC->currentText().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive);

  const auto pide = [&](const QString& lista, int16_t clase, bool proveedores, ui::FlexGrid* grilla, double oferta) {
    ImporteSinIVA = PidePrecioLista(lista, clase, CodArticulo, ListaConIVA, PrecioConIVA, proveedores, grilla, oferta, RsArt23);
  };
  const auto simple = [&] { pide(consignacion ? QString() : ListaPrecio, ClasePrecio, consignacion, nullptr, 0); };
  const auto porBanda = [&](int16_t clase) { pide(ListaPrecio, clase, false, nullptr, 0); };
  const auto sinPrecio = [&] { return PrecioConIVA <= rt::Money() && ImporteSinIVA <= rt::Money(); };
  // The quantity the label's amount buys at the price found, to three decimals.
  const auto cantidadEtiqueta = [&] {
    PrecioCal = PrecioConIVA > rt::Money() ? PrecioConIVA : ImporteSinIVA;
    const double cociente = PrecioEsp.toDouble() / PrecioCal.toDouble();
    CantidadEsp = u.TextoADouble(common::FmtMoneda(rt::CStr(rt::Value(cociente)), 3, false, 0));
  };

  const bool medidas = rt::Trim(g.TextMatrix(r, col::PideMedidas)) == QLatin1String("1");
  if (medidas || data::Session::current().ModoMaderera) {
    simple();
    return;
  }

  if (!(banda2 || (banda1 && rt::Trim(ListaPrecio).isEmpty()))) {
    // The ordinary price, with the list's quantity offers on the line.
    pide(consignacion ? QString() : ListaPrecio, ClasePrecio, consignacion, &g, u.TextoADouble(g.TextMatrix(r, col::Cant)));
    if (ImporteSinIVA.isZero()) ImporteSinIVA = PrecioEsp;
    return;
  }

  porBanda(ClasePrecio);
  if (PrecioEsp > rt::Money()) {
    // A label: the second band first, reached by a quantity equal to its from-quantity.
    if (!sinPrecio()) {
      cantidadEtiqueta();
      const auto aplica = [&](int16_t clase, double desde) {
        porBanda(clase);
        if (sinPrecio()) return;
        cantidadEtiqueta();
        if (CantidadEsp < desde) CantidadEsp = 0;
      };
      if (CantidadEsp >= desde2 && clase2 > 0) aplica(clase2, desde2);
      else if (CantidadEsp >= desde1 && clase1 > 0) aplica(clase1, desde1);
    }
  } else {
    // A typed quantity must exceed the band's from-quantity.
    const double q = u.TextoADouble(g.TextMatrix(r, col::Cant));
    int16_t clase = 0;
    if (q > desde2 && clase2 > 0) clase = clase2;
    else if (q > desde1 && clase1 > 0) clase = clase1;
    if (clase > 0) {
      porBanda(clase);
      CantidadEsp = 1;
      g.setTextMatrix(r, col::AuxPrecioSinIVA, rt::CStr(rt::Value(ImporteSinIVA)));
      g.setTextMatrix(r, col::AuxPrecioConIVA, rt::CStr(rt::Value(PrecioConIVA)));
      return;
    }
    CantidadEsp = 0;
  }
  if (CantidadEsp == 0) simple();
}

}  // namespace voucher
