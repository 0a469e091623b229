#include "voucher/reset/ConfigCpte.h"

#include "common/Codigos.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/helper/ClsUtiles.h"

namespace voucher {

namespace {

using common::es;
using data::CfgEsSi;


// A caption of rows 36 to 38: trimmed, the default when empty, in proper case.
QString solapa(const QString& v, const char* defecto) {
  const QString t = v.trimmed();
  return NombrePropio(t.isEmpty() ? QString::fromUtf8(defecto) : t);
}

rt::Money importe(const QString& v) { return helper::utiles().TextoACurrency(v.trimmed()); }

// clang-format off
const std::vector<FilaConfigCpte> kFilas = {
    {1, "UsaItemDevoluciones", [](const QString& v, DestinoConfig& d) { d.c.Devoluciones = CfgEsSi(v); }},
    {2, "NoUsaServicios", [](const QString& v, DestinoConfig& d) { d.s.UsaServicios = !CfgEsSi(v); }},
    {3, "NoUsaArticulos", [](const QString& v, DestinoConfig& d) { d.s.UsaArticulos = !CfgEsSi(v); }},
    {4, "NoUsaOtrosConceptos", [](const QString& v, DestinoConfig& d) { d.s.UsaOtrosConceptos = !CfgEsSi(v); }},
    {5, "UsaListasDePreciosProveedores", [](const QString& v, DestinoConfig& d) { d.c.ListasPreciosProveedores = CfgEsSi(v); }},
    {6, "UsaListasDePrecios", [](const QString& v, DestinoConfig& d) { d.c.ListaPrecios = CfgEsSi(v); }},
    {7, "RobaIvaProforma", [](const QString& v, DestinoConfig& d) { d.s.RobaIvaProforma = CfgEsSi(v); }},
    {8, "PideOrdenDeCompraFC", [](const QString& v, DestinoConfig& d) { d.s.PideOrdenDeCompraFC = CfgEsSi(v); }},
    {9, "AcotaLargoOCenFC", [](const QString& v, DestinoConfig& d) { d.s.AcotaLargoOCenFC = CfgEsSi(v); }},
    {10, "UsaTipoArtEnDescripcionDeArt", [](const QString& v, DestinoConfig& d) { d.s.UsaTipoArtEnDescripcionDeArt = CfgEsSi(v); }},
    {11, "UsaPresentacionEnDescripcionDeArt", [](const QString& v, DestinoConfig& d) { d.s.UsaPresentacionEnDescripcionDeArt = !es(v, "NO"); }},
    {12, "TPV_ClaveCancelar", [](const QString& v, DestinoConfig& d) { d.s.ClaveCancelar = v.trimmed(); }},
    {13, "TPV_PedirClaveNC", [](const QString& v, DestinoConfig& d) { d.s.PedirClaveNC = CfgEsSi(v.trimmed()); }},
    {14, "UsaFacturaProformaSinRegistracion", [](const QString& v, DestinoConfig& d) { d.s.UsaFacturaProformaSinRegistracion = CfgEsSi(v); }},
    {15, "ConsultaArticulosSelectiva", [](const QString& v, DestinoConfig& d) {
       d.s.ConsultaArticulosNoSelectiva = v.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0; }},
    {16, "LimiteSinCheques", [](const QString& v, DestinoConfig& d) { d.s.LimiteSinCheques = CfgEsSi(v); }},
    {17, "MaxDto", [](const QString& v, DestinoConfig& d) {
       d.m.MaxDto = importe(v);
       data::Session::current().DescuentoMaximo = d.m.MaxDto;  // the same setting, as the start-up named it
     }},
    {18, "MaxDtoProforma", [](const QString& v, DestinoConfig& d) {
       d.m.MaxDtoProforma = importe(v);
       data::Session::current().DescuentoMaximoProforma = d.m.MaxDtoProforma;
     }},
    {19, "usaCertificadoAvance", [](const QString& v, DestinoConfig& d) { d.s.usaCertificadoAvance = CfgEsSi(v); }},
    {20, "AsignacionAutomaticaDeLote", [](const QString& v, DestinoConfig& d) { d.c.LoteTildado = !CfgEsSi(v); }},
    {21, "PideSerie", [](const QString& v, DestinoConfig& d) {
       d.c.LoteVisible = CfgEsSi(v);
       if (d.c.LoteVisible) d.c.LoteTildado = true;
     }},
    {22, "V_DescuentoPorArticulos", [](const QString& v, DestinoConfig& d) { d.s.DescuentoPorArticulos = CfgEsSi(v); }},
    {23, "VentasModificaDescuento", [](const QString& v, DestinoConfig& d) { d.s.VentasModificaDescuento = CfgEsSi(v); },
     [](const FormState& s) { return s.DescuentoPorArticulos; }},
    {24, "DescuentoRecAuto", [](const QString& v, DestinoConfig& d) { d.s.DescuentoRecAuto = CfgEsSi(v); }},
    {25, "VentasModificaPrecio", [](const QString& v, DestinoConfig& d) { d.s.VentasModificaPrecio = CfgEsSi(v); }},
    {26, "PideDepositoEnCptes", [](const QString& v, DestinoConfig& d) { d.s.PideDepositoEnCptes = CfgEsSi(v); }},
    {27, "V_ListaPreciosPorItemArticulos", [](const QString& v, DestinoConfig& d) { d.s.V_ListaPreciosPorItemArticulos = CfgEsSi(v); }},
    {28, "NoHabilitaPREnVentas", [](const QString& v, DestinoConfig& d) { d.c.Presupuestos = !CfgEsSi(v); }},
    {29, "NoHabilitaOTEnVentas", [](const QString& v, DestinoConfig& d) { d.c.OrdenesTrabajo = !CfgEsSi(v); }},
    {30, "NoHabilitaNPEnVentas", [](const QString& v, DestinoConfig& d) { d.c.NotasPedido = !CfgEsSi(v); }},
    {31, "NPReposicionFiltro", [](const QString& v, DestinoConfig& d) { d.s.NPReposicionFiltro = CfgEsSi(v); }},
    {32, "CuentaCtroDist", [](const QString& v, DestinoConfig& d) { d.s.CuentaCtroDist = v.trimmed(); }},
    {33, "PideNroReparto", [](const QString& v, DestinoConfig& d) { d.s.PideNroReparto = CfgEsSi(v); }},
    {34, "ConfirmaUDEquiv", [](const QString& v, DestinoConfig& d) { d.s.ConfirmaUDEquiv = CfgEsSi(v); }},
    {35, "NombreClases", [](const QString& v, DestinoConfig& d) {
       d.c.TituloClases = v.trimmed().isEmpty() ? QStringLiteral("Clase Precio") : v; }},
    {36, "SolapaServicios", [](const QString& v, DestinoConfig& d) { d.c.Solapas[0] = solapa(v, "Detalle de Servicios"); }},
    {37, "SolapaArticulos", [](const QString& v, DestinoConfig& d) { d.c.Solapas[1] = solapa(v, "Detalle de Artículos"); }},
    {38, "SolapaOConceptos", [](const QString& v, DestinoConfig& d) { d.c.Solapas[2] = solapa(v, "Detalle de Otros Conceptos"); }},
    {39, "UsaSucursalCliente", [](const QString& v, DestinoConfig& d) { d.c.SucursalCuenta = CfgEsSi(v); }},
};
// clang-format on

double numeroIni(const QString& seccion, const QString& clave) {
  return data::CfgNumero(helper::archivoIni().LeeIni(QLatin1String(kIniVentas), seccion, clave));
}

}  // namespace

FuenteConfig ConfigDeBase() {
  return [](const QString& clave) { return data::Cfg(clave); };
}

const std::vector<FilaConfigCpte>& FilasConfigCpte() { return kFilas; }

void LeeFilasConfigCpte(int desde, int hasta, DestinoConfig& d, const FuenteConfig& fuente) {
  for (const FilaConfigCpte& f : kFilas) {
    if (f.numero < desde || f.numero > hasta) continue;
    if (f.seLee && !f.seLee(d.s)) continue;
    f.lee(fuente(QLatin1String(f.clave)), d);
  }
}

QString NombrePropio(const QString& texto) {
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& ch : r) {
    if (ch.isSpace()) {
      inicio = true;
    } else if (inicio) {
      ch = ch.toUpper();
      inicio = false;
    }
  }
  return r;
}

bool LeeIniImprime(const QString& ClaveEstacion, const QString& TC) {
  return numeroIni(ClaveEstacion + QStringLiteral("ImpresionVentas"), TC) == 1;
}

bool LeeIniMensaje(const QString& ClaveEstacion, const QString& TC) {
  return numeroIni(ClaveEstacion + QStringLiteral("MensajeVentas"), TC) == 1;
}

QString LeeIniTipoConsulta() {
  return helper::archivoIni().LeeIni(QLatin1String(kIniVentas), QStringLiteral("TipoConsulta"),
                                     QStringLiteral("TipoConsultaFacturador"), QStringLiteral("NAA"));
}

bool fnEsModoTrabajoTPV(const FormState& s, const QString& NombreEquipo, const FuenteConfig& fuente) {
  // The delivery-run and TR modes set SoloRemitos themselves; their own flags do not count.
  if (s.SoloRemitos || s.SoloNotasPedido || s.DebitosProveedores || s.RemitoTransferencia || s.SoloNotasPedidoCD)
    return false;
  const QString modo = fuente(QStringLiteral("ModoTpv_") + NombreEquipo.toUpper().trimmed()).trimmed();
  if (modo.compare(QLatin1String("P"), Qt::CaseInsensitive) == 0) return true;
  if (modo.compare(QLatin1String("N"), Qt::CaseInsensitive) == 0) return false;
  return CfgEsSi(fuente(QStringLiteral("ModoTPVConsFinal")));
}

}  // namespace voucher
