// A line below its family's base markup refuses an invoice or a delivery note, blocks an order
// until a supervisor approves it, marks the line for authorisation, or only warns.
#include "voucher/rules/MarkUp.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/Tipos.h"

namespace voucher {

namespace {

using common::sinBlancos::es;

}  // namespace

rt::Money MarkUpReal(rt::Money PrecioSinIVA, rt::Money ImporteDescuento, rt::Money Costo) {
  if (Costo <= rt::Money()) return rt::Money::fromUnits(100);
  if (PrecioSinIVA <= rt::Money()) return rt::Money::fromUnits(100);
  const double cociente = (PrecioSinIVA - ImporteDescuento) / Costo;
  return rt::Money::fromDouble((cociente - 1) * 100);
}

DecisionMarkUp DecideMarkUp(const LineaMarkUp& l) {
  DecisionMarkUp d;
  d.CpteBloqueado = l.CpteBloqueado;
  const bool aplica =
      l.MarkUpBase || (es(l.TC, {"NP", "FC", "ND", "RM", "FP"}) && l.PideClaveMarkUpBase && !l.SoloPedidosCD);
  if (!aplica) return d;
  const helper::ClsUtiles& u = helper::utiles();
  const rt::Money base = u.TextoACurrency(l.MKBaseFamilia);
  if (base <= rt::Money()) return d;
  d.Controlada = true;
  d.Real = MarkUpReal(u.TextoACurrency(l.PrecioSinIVA), u.TextoACurrency(l.ImporteDescuento), u.TextoACurrency(l.Costo));
  if (!(base > d.Real)) return d;

  if (es(l.TC, {"FC", "RM"})) d.Rechaza = true;
  else if (es(l.TC, {"NP"})) d.CpteBloqueado = true;
  const QString aviso = QStringLiteral("Articulo: ") + rt::Trim(l.Codigo) + QLatin1Char(' ') + rt::Trim(l.Descripcion) +
                        QStringLiteral("\r\n") + QStringLiteral("El Mark UP Real informado (") + rt::CStr(rt::Value(d.Real)) +
                        QStringLiteral("%) esta por debajo del Mark Up base informado para la familia del producto! (") +
                        l.MKBaseFamilia + QStringLiteral("%)");
  if (d.CpteBloqueado)
    d.Mensaje = aviso + QStringLiteral("\r\n\r\n") + QStringLiteral("EL COMPROBANTE QUEDARA BLOQUEADO HASTA SU APROBACION!");
  else if (l.PideClaveMarkUpBase)
    d.Motivo = QStringLiteral("01");
  else
    d.Mensaje = aviso;
  return d;
}

void Reglas::ControlMarkUp(int Fila) {
  namespace col = common::ColArticulo;
  const ui::FlexGrid& g = form.MSFlexGrid2;
  LineaMarkUp l;
  l.TC = form.tipos().FNTC();
  l.MarkUpBase = estado.MarkUpBase;
  l.PideClaveMarkUpBase = data::Session::current().PideClaveMarkUp;
  l.SoloPedidosCD = estado.SoloNotasPedidoCD;
  l.CpteBloqueado = estado.CpteBloqueado;
  l.Codigo = g.TextMatrix(Fila, col::IdArticulo);
  l.Descripcion = g.TextMatrix(Fila, col::Descripcion);
  l.PrecioSinIVA = g.TextMatrix(Fila, col::AuxPrecioSinIVA);
  l.ImporteDescuento = g.TextMatrix(Fila, col::AuxImporteDescuentoArticulo);
  l.Costo = g.TextMatrix(Fila, col::Costo);
  l.MKBaseFamilia = g.TextMatrix(Fila, col::MKBaseFamilia);
  const DecisionMarkUp d = DecideMarkUp(l);
  if (d.Rechaza) estado.mErrorValidacion = true;
  estado.CpteBloqueado = d.CpteBloqueado;
  if (!d.Motivo.isEmpty()) form.MSFlexGrid2.setTextMatrix(Fila, col::CodError, d.Motivo);
  if (!d.Mensaje.isEmpty()) ui::MsgBox(d.Mensaje, ui::vbInformation, QStringLiteral("Aviso al Operador!"));
}

}  // namespace voucher
