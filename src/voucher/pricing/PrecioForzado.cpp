// A typed price held to the discount cap of the voucher, and the stock motive of a line.
#include "voucher/pricing/Precios.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/services/Servicios.h"
#include "voucher/side/Laterales.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace voucher {

namespace {
namespace precioforzado {

using common::es;

rt::Money tope(const char* clave) {
  return helper::utiles().TextoACurrency(rt::Trim(data::Cfg(QLatin1String(clave))));
}

QString importe(rt::Money m) { return rt::CStr(rt::Value(m)); }

QString cabecera(const FrmMvVentas& form, const char* campo) {
  const QLineEdit* caja = form.CampoCabecera(QLatin1String(campo));
  return caja ? caja->text() : QString();
}

}  // namespace precioforzado
}  // namespace

void Precios::AnalizaPrecioForzado(QString& Mensaje) {
  using namespace precioforzado;
  namespace col = common::ColArticulo;
  const helper::ClsUtiles& u = helper::utiles();
  EstadoVentas& m = estadoVentas();

  Mensaje.clear();
  if (estado.mDescuentoAutorizado) return;  // authorised once in this action: every line passes
  const QString tc = form.tipos().FNTC().trimmed();
  if (!es(tc, {"FC", "FP", "TK", "TKFC", "RM", "NP"})) return;
  const QString destino = rt::Trim(estado.gUnegocioDestino);
  if (es(tc, {"NP", "RM"}) && !destino.isEmpty() &&
      destino.compare(rt::Trim(data::Session::current().UnegocioSesion), Qt::CaseInsensitive) != 0)
    return;

  // The seller's and the condition of sale's maxima, then the settings.
  if (m.gDtoMaximoVendedor > rt::Money() && m.gDtoMaximoVendedor < m.gDtoMaximoCondVta)
    m.MaxDto = m.MaxDtoProforma = m.gDtoMaximoVendedor;
  else if (m.gDtoMaximoCondVta > rt::Money())
    m.MaxDto = m.MaxDtoProforma = m.gDtoMaximoCondVta;
  rt::Money cap;
  if (es(tc, {"FP"})) {
    const rt::Money proforma = tope("MaxDtoProforma");
    if (m.MaxDtoProforma <= rt::Money())
      m.MaxDtoProforma = proforma;
    else if (proforma < m.MaxDtoProforma && proforma > rt::Money())
      m.MaxDtoProforma = proforma;
    cap = m.MaxDtoProforma;
  } else {
    const rt::Money general = tope("MaxDto");
    if (general < m.MaxDto && general > rt::Money()) m.MaxDto = general;
    cap = m.MaxDto;  // 0 stays 0: no fall-back as for proformas
  }
  if (cap == rt::Money::fromUnits(100)) return;

  const ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const auto celda = [&](int c) { return g.TextMatrix(r, c); };
  const double q = u.TextoACurrency(celda(col::Cant)).toDouble();
  rt::Money L = u.TextoACurrency(celda(col::PrecioSinIVAAnterior));
  rt::Money P = common::RedondeaMoneda(u.TextoACurrency(celda(col::AuxPrecioSinIVA)));
  const rt::Money dtoLinea = u.TextoACurrency(celda(col::PorcDto));
  if (dtoLinea > rt::Money()) P = P - rt::Money::fromDouble(P.toDouble() * dtoLinea.toDouble() / 100);

  // Both prices in the line's unit.
  const rt::Money coef = u.TextoACurrency(celda(col::AuxCoeficiente));
  if (rt::Trim(celda(col::UD)).compare(rt::Trim(celda(col::IdUnidadBase)), Qt::CaseInsensitive) != 0 && coef > rt::Money()) {
    if (rt::Trim(celda(col::AuxTipoCoeficiente)) == QLatin1String("*")) {
      P = P / coef.toDouble();
      L = L / coef.toDouble();
    } else {
      P = P * coef;
      L = L * coef;
    }
  }
  if (form.CmbTC && form.CmbTC->currentText().contains(QLatin1String("Factura por Cuenta y Orden"), Qt::CaseInsensitive)) return;
  if (std::fabs(L.toDouble() * q - P.toDouble() * q) <= 0.1) return;

  const totals::clsTotales& t = form.Totales();
  const double generales =
      t.MPorcMDescuento1 + t.mDescuento + t.MPorcMDescuento2 + t.MPorcMDescuento3 + t.MPorcMDescuento4 + t.MPorcMDescuento5;
  const auto minimo = [&] { return L - (L * cap) / 100.0; };
  if (generales == 0 && minimo().rounded(1) <= P.rounded(1)) return;
  if (L <= rt::Money()) return;

  rt::Money D = rt::Money::fromDouble((rt::Money::fromUnits(100) * (L - P)) / L);
  if (estado.mRevalidando) {
    // The voucher's general discounts count only in the whole-voucher check.
    for (double d : {t.mDescuento, t.MPorcMDescuento1, t.MPorcMDescuento2, t.MPorcMDescuento3, t.MPorcMDescuento4,
                     t.MPorcMDescuento5})
      D += rt::Money::fromDouble(d);
  }
  if (D.rounded(2) <= cap.rounded(2)) return;

  estado.MotivoAutorizacion = QStringLiteral("03");
  const auto texto = [&](const char* cola) {
    return QStringLiteral("Articulo: ") + rt::Trim(celda(col::IdArticulo)) +
           QStringLiteral(" No se puede ingresar un descuento mayor al ") + rt::Str(cap.toDouble()) + QStringLiteral(" %") +
           QStringLiteral("\r\nPrecio de Lista: ") + importe(L) + QStringLiteral(" precio ingresado: ") + importe(P) +
           QStringLiteral(" dto calculado: ") + importe(D) + QLatin1String(cola) + importe(minimo());
  };
  const bool pideClave = data::Cfg(QStringLiteral("PideClave_Descuentos")).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
  if (estado.mRevalidando && pideClave) {
    // Asked for every type: a ticket or an order under the cap is the supervisor's to allow.
    // The voucher's key is only the supervisor prompt's: read when it is asked.
    const QString clave = cabecera(form, "sucursal") + cabecera(form, "numero") + cabecera(form, "letra");
    if (form.laterales().ClaveAutorizacion(tc, clave, true)) {
      estado.MotivoAutorizacion.clear();
      Mensaje.clear();
      estado.mDescuentoAutorizado = true;
    } else {
      Mensaje = texto("% El precio no puede ser menor a: ");
      estado.MotivoAutorizacion.clear();
    }
  } else if (estado.mRevalidando) {
    Mensaje = texto("% El precio no puede ser menor a: ");
  } else {
    Mensaje = texto("%, El precio no puede ser menor a: ");
  }
  const int condicion = data::Session::current().CondIvaEmpresa;
  const QString letra = accounting::ObtieneLetraComprobante(QString::number(condicion == 0 ? 1 : condicion),
                                                            rt::Trim(cabecera(form, "CONDICIONIVA")));
  if (letra.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0 && !Mensaje.isEmpty()) Mensaje += QStringLiteral(" mas iva");
}

void Precios::AsignaCodigoMotivoLinea(const QString& Cantidad, double Limite) {
  const double cantidad = rt::Val(Cantidad);
  if (!(cantidad > 0)) return;
  const QString clave = rt::Trim(data::gDB().Cfg(QStringLiteral("PideClave_StockNeg")));
  if (clave.isEmpty() || clave.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0) return;
  // Marked only; a line under the limit keeps a mark it had.
  if (cantidad > Limite)
    form.MSFlexGrid2.setTextMatrix(form.MSFlexGrid2.Row(), common::ColArticulo::CodError, QStringLiteral("00"));
}

}  // namespace voucher
