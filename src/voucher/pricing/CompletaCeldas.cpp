// The article line's cells completed for the field validation: unit, presentation, type and
// base unit from the article record (AchicoCampoValida1), the prices of the list or the special
// price (AchicoCampoValida3), and the VAT rate and the prices without and with VAT derived from
// the price, the letter and the final-price setting (AchicoCampoValida2).
#include "voucher/pricing/Precios.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/FlexGrid.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>

namespace voucher {

namespace col = common::ColArticulo;

namespace {


QString plano(rt::Money m) { return rt::CStr(rt::Value(m)); }

// An amount rounded to the amount decimals, as the text FmtMoneda shows.
QString conDecimales(const QString& importe) { return common::FmtMoneda(importe, -1, false, 0); }

using common::es;

// The article type's description. A file's import asks for the same few types line after line:
// within a settings pass each code is read once (a read that failed is not kept).
QString descripcionTipo(const QString& idTipo) {
  const bool pasada = data::PasadaCfg::abierta();
  const QString clave = pasada ? QStringLiteral("TIPOART|") + idTipo.trimmed() : QString();
  QString descripcion, leida;
  if (pasada && data::PasadaCfg::busca(clave, descripcion, leida)) return descripcion;
  data::DB_Dll& base = data::gDB();
  descripcion = base.DatosTabla(QStringLiteral("V_TA_TipoArticulo"), idTipo, QStringLiteral("Descripcion"), QStringLiteral("IdTipo"),
                                rt::Value(int32_t(8)), QString(), true, false);
  if (pasada && base.gOpenFlag && base.gCnn().errors().isEmpty()) data::PasadaCfg::guarda(clave, descripcion, QStringLiteral("1"));
  return descripcion;
}

}  // namespace

void Precios::AchicoCampoValida1(db::Recordset& LrcsTemp, const QString& UdBase) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  rt::pasaPorAlto<rt::RuntimeError>([&] { g.setTextMatrix(r, col::UD, rt::Trim(db::fieldText(LrcsTemp, "IdUnidad"))); });
  rt::pasaPorAlto<rt::RuntimeError>([&] { g.setTextMatrix(r, col::Presentacion, rt::Trim(db::fieldText(LrcsTemp, "Presentacion"))); });
  rt::pasaPorAlto<rt::RuntimeError>([&] { g.setTextMatrix(r, col::Marca, descripcionTipo(db::fieldText(LrcsTemp, "idTipo"))); });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (rt::Trim(UdBase).isEmpty()) {
      g.setTextMatrix(r, col::IdUnidadBase, db::fieldText(LrcsTemp, "IdUnidad"));
    } else {
      // The line's prices then refer to the base unit.
      g.setTextMatrix(r, col::IdUnidadBase, UdBase);
      g.setTextMatrix(r, col::IdUnidadGrabada, UdBase);
    }
  });
}

void Precios::AchicoCampoValida3(rt::Money& ImporteSinIVA, rt::Money& PrecioConIVA, bool ListaConIVA) {
  ImporteSinIVA = common::RedondeaMoneda(ImporteSinIVA);
  PrecioConIVA = common::RedondeaMoneda(PrecioConIVA);
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  g.setTextMatrix(r, col::AuxPrecioSinIVA, plano(ImporteSinIVA));
  g.setTextMatrix(r, col::PrecioSinIVAAnterior, plano(ImporteSinIVA));
  g.setTextMatrix(r, col::AuxPrecioConIVA, plano(PrecioConIVA));
  g.setTextMatrix(r, col::AuxListaConIVA, ListaConIVA ? QStringLiteral("-1") : QStringLiteral("0"));
}

void Precios::AchicoCampoValida2(bool& SinIncluirIVA, const QString& DtF, rt::Money PrecioEsp,
                                 const QString& CondicionIVACliente) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const helper::ClsUtiles& u = helper::utiles();
  const auto celda = [&](int c) { return g.TextMatrix(r, c); };
  const auto exentoMarcado = [&] { return celda(col::AuxEsExento) == QLatin1String("1") || celda(col::AuxEsExento) == QLatin1String("-1"); };
  const auto letraCpte = [&] { return accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, CondicionIVACliente); };

  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (u.TextoADouble(rt::Trim(celda(col::IVA))) != 0 || SinIncluirIVA) return;
    const bool proformaSinIva = es(form.tipos().FNTC(), "FP") && estado.RobaIvaProforma;
    g.setTextMatrix(r, col::IVA, proformaSinIva ? QStringLiteral("0") : rt::CStr(rt::Value(estado.PIVA)));
  });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (exentoMarcado()) g.setTextMatrix(r, col::IVA, QStringLiteral("0"));
  });
  rt::pasaPorAlto<rt::RuntimeError>([&] { g.setTextMatrix(r, col::Importe, conDecimales(celda(col::Importe))); });

  QString letra;
  double tasa = 0;
  bool clienteExento = false;
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    letra = letraCpte();
    tasa = u.TextoADouble(celda(col::IVA));
    clienteExento = form.ChkInsumosExentos && form.ChkInsumosExentos->checkState() == Qt::Checked;
  });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    totals::clsTotales& t = form.Totales();
    QString l = letra;  // the totals object may read it as another letter
    if (estado.PreciosFinales) {
      if (!es(DtF, "ArtImporte") && PrecioEsp <= rt::Money()) return;
      // A typed final price carries the internal taxes and the fuel tax: they come off first.
      const rt::Money n =
          u.TextoACurrency(celda(col::Importe)) - (u.TextoACurrency(celda(col::Impuestos)) + u.TextoACurrency(celda(col::ITC)));
      g.setTextMatrix(r, col::AuxPrecioSinIVA, plano(t.ImporteSinIvaSegunLetra(n, l, SinIncluirIVA, clienteExento, tasa)));
      g.setTextMatrix(r, col::AuxPrecioConIVA, plano(n));
      g.setTextMatrix(r, col::Importe, plano(n));
    } else {
      g.setTextMatrix(r, col::AuxPrecioSinIVA,
                      plano(t.ImporteSinIvaSegunLetra(u.TextoACurrency(celda(col::Importe)), l, SinIncluirIVA, clienteExento, tasa)));
    }
  });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (common::TextoABooleano(celda(col::AuxEsExento), true)) {
      g.setTextMatrix(r, col::AuxPrecioConIVA, conDecimales(celda(col::AuxPrecioSinIVA)));
    } else if (es(rt::Trim(letraCpte()), "B")) {
      g.setTextMatrix(r, col::AuxPrecioConIVA, celda(col::Importe));
    } else if (celda(col::AuxListaConIVA) == QLatin1String("-1")) {
      // The list's own price with VAT stays.
    } else {
      const rt::Money conIva = totals::clsTotales::ImporteConIva(u.TextoACurrency(celda(col::AuxPrecioSinIVA)), tasa);
      g.setTextMatrix(r, col::AuxPrecioConIVA, conDecimales(plano(conIva)));
    }
  });
}

}  // namespace voucher
