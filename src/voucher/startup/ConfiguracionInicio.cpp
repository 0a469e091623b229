/*
 * Turns stored settings into typed members of the form's and session's state, one function per
 * group of keys. Text comes in through Cfg and is then compared with "SI", trimmed, or converted
 * to a number, with small local helpers supplying the defaults. Most functions write into the
 * state objects passed by the caller; the company texts, the currency index and the default
 * picture folder are returned instead. Nothing is kept here between calls, so running a function
 * again overwrites its members with a fresh reading.
 */
#include "voucher/startup/ConfiguracionInicio.h"

#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

using namespace data;
using namespace helper;

namespace voucher {

namespace {

QString recortado(const char* clave) { return Cfg(QLatin1String(clave)).trimmed(); }

// The whole number the text begins with, rounded to an Integer; 0 gives the default.
int16_t enteroOPorDefecto(const char* clave, int16_t porDefecto) {
  // CInt raises when the number does not fit an Integer, so the cast never cuts a value short.
  const int16_t n = rt::CInt(rt::Value(CfgNumero(Cfg(QLatin1String(clave)))));
  // A stored 0 cannot be told from an absent key, and a negative number is kept as it is.
  return n == 0 ? porDefecto : n;
}

// A stock-level colour: the text as read, a blank one the number 0.
rt::Value colorNivel(const char* clave) {
  const QString t = Cfg(QLatin1String(clave));
  // Trimming serves only the test: the text goes on with its blanks, and the result holds either a
  // string or a number.
  return t.trimmed().isEmpty() ? rt::Value(int32_t(0)) : rt::Value(t);
}

}  // namespace

QString RutaImagenesPorDefecto() { return QStringLiteral("Imagenes\\ImagenesWeb\\"); }

void LeeConfigGrillaTPV(FormState& s) {
  // The text is not trimmed, so "NO" followed by a blank still leaves the member true.
  s.ModificaArtLuegoDeCargado = Cfg(QStringLiteral("HabilitaGridTPV")).compare(QLatin1String("NO"), Qt::CaseInsensitive) != 0;
  s.CodigoCigarrillo = recortado("Codigo_Cigarrillo");
}

void LeeConfigVigencia(FormState& s, EstadoVentas& m) {
  s.VigenciaPresupuestos = enteroOPorDefecto("VigenciaPresupuestos", 15);
  // If this conversion raises, VigenciaPresupuestos has already been set.
  m.LargoDescripcion = enteroOPorDefecto("LenDescripcion", 100);
}

TextosEmpresa LeeTextosEmpresa() {
  TextosEmpresa t;
  t.nombre = Cfg(QStringLiteral("nombre"));
  // The separators and "Tel:" are fixed, so the address is never empty, even with no key stored.
  t.domicilio = Cfg(QStringLiteral("calle")) + QLatin1Char(' ') + Cfg(QStringLiteral("numero")) + QLatin1Char(' ') +
                Cfg(QStringLiteral("localidad")) + QStringLiteral("\r\nTel:") + Cfg(QStringLiteral("telefono"));
  return t;
}

// The company's VAT condition must be known before the call, since it decides whether the rates
// are read.
void LeeConfigPrimerBloque(FormState& s, EstadoVentas& m, int CondicionIVAEmpresa) {
  s.MostrarStockenConsultas = CfgEsSi(Cfg(QStringLiteral("MostrarStockenConsultas")));
  m.TipoEAN = Cfg(QStringLiteral("TIPOEAN"));
  m.DecimalesEAN = recortado("DECIMALESEAN");
  s.FacturacionPedidosPlinto = CfgEsSi(Cfg(QStringLiteral("FacturacionPedidosPlinto")));
  s.FacturacionPedidosGorve = CfgEsSi(Cfg(QStringLiteral("FacturacionPedidosGorve")));
  s.NPSinAprobar = CfgEsSi(Cfg(QStringLiteral("NPSinAprobar")));
  s.FacturaNPPreparadas = CfgEsSi(Cfg(QStringLiteral("FacturaNPPreparadas")));
  s.DescargaStockxReparto = CfgEsSi(Cfg(QStringLiteral("DescargaStockxReparto")));
  s.MaestroArticuloCostoConIVA = CfgEsSi(Cfg(QStringLiteral("MaestroArticuloCostoConIVA")));
  s.RevalorizaRemitos = CfgEsSi(Cfg(QStringLiteral("RevalorizaRemitos")));
  s.StkNivel1 = colorNivel("Stk_Nivel1");
  s.StkNivel2 = colorNivel("Stk_Nivel2");
  s.StkNivel3 = colorNivel("Stk_Nivel3");
  s.StkNivel4 = colorNivel("Stk_Nivel4");
  s.TransporteCombustibles = CfgEsSi(Cfg(QStringLiteral("TRANSPORTECOMBUSTIBLES")));
  s.NoFacturaVencidos = CfgEsSi(Cfg(QStringLiteral("NoFacturaVencidos")));
  s.MotivoStockDefault = recortado("MOTIVOSTOCKDEFAULT");
  s.TopeMPEfectivoCF = utiles().TextoACurrency(Cfg(QStringLiteral("TopeMPEfectivoCF")));
  s.TopeMPElectronicoCF = utiles().TextoACurrency(Cfg(QStringLiteral("TopeMPElectronicoCF")));
  s.AsignacionAutomaticaDeLoteING = CfgEsSi(Cfg(QStringLiteral("AsignacionAutomaticaDeLoteING")));
  const bool sinIva = CondicionIVAEmpresa == 5 || CondicionIVAEmpresa == 7;
  s.PIVA = sinIva ? 0.0 : utiles().TextoACurrency(Cfg(QStringLiteral("PIVA"))).toDouble();
  s.PIVAREC = sinIva ? 0.0 : utiles().TextoACurrency(Cfg(QStringLiteral("PIVAREC"))).toDouble();
  s.ChkStockDepositoValor = 0;
  s.ChkStockDepositoValor = CfgEsSi(Cfg(QStringLiteral("MuestraStockDeposito"))) ? 1 : 0;
}

void LeeConfigSegundoBloque(FormState& s) {
  // Also read by the first block; whichever of the two runs last decides the value.
  s.FacturaNPPreparadas = CfgEsSi(Cfg(QStringLiteral("FacturaNPPreparadas")));
  s.LimiteCreditoSoloAviso = CfgEsSi(Cfg(QStringLiteral("LimiteCreditoSoloAviso")));
  s.PideLugarEntrega = CfgEsSi(Cfg(QStringLiteral("PideLugarEntrega")));
  s.VendedorObligatorio = CfgEsSi(Cfg(QStringLiteral("VendedorObligatorio")));
  s.ListaObligatorio = CfgEsSi(Cfg(QStringLiteral("ListaObligatorio")));
  s.PFValidaNumeroAlGrabar = CfgEsSi(Cfg(QStringLiteral("PFValidaNumeroAlGrabar")));
  s.mUsaFacturaElectronica = CfgEsSi(Cfg(QStringLiteral("USAFCELECTRONICA")));
  s.SoloPedidosPreparados = CfgEsSi(Cfg(QStringLiteral("V_SoloPedidosPreparados")));
  s.RecargoTJTSinIVA = CfgEsSi(Cfg(QStringLiteral("cfgRecargoTJTSinIVA")));
  // Not a setting: calling this again discards a destination already chosen.
  s.gUnegocioDestino.clear();
  s.ConsultaPorCodigo = CfgEsSi(Cfg(QStringLiteral("ConsultaPorCodigo")));
}

void LeeConfigSinStock(FormState& s) { s.NoFacturaSinStock = CfgEsSi(Cfg(QStringLiteral("NoFacturaSinStock"))); }

void LeeConfigPrecios(FormState& s) {
  s.ModificaDescArt = CfgEsSi(Cfg(QStringLiteral("ModificaDescArt")));
  s.PreciosFinales = CfgEsSi(Cfg(QStringLiteral("PreciosFinales")));
  // Read independently of PreciosFinales, so either flag can be true without the other.
  s.PreciosFinalesNeto = CfgEsSi(Cfg(QStringLiteral("PreciosFinalesNeto")));
}

void LeeRutaImagenes(FormState& s) {
  const QString ruta = recortado("RutaImagenes");
  // The default ends in a backslash; a configured folder gets none added.
  s.RutaImagenes = ruta.isEmpty() ? RutaImagenesPorDefecto() : ruta;
}

int16_t LeeIndiceMonedaVentas(bool MultiplesMonedas) {
  if (!MultiplesMonedas) return -1;
  const double n = CfgNumero(Cfg(QStringLiteral("MonedaVentas")));
  // Tested before the conversion, so a large negative number gives -1 instead of raising.
  if (n - 1 < 0) return -1;
  // A stored 3 gives index 2, and 1 gives 0, the first entry.
  return static_cast<int16_t>(rt::CInt(rt::Value(n)) - 1);
}

}  // namespace voucher
