#include "totals/clsTotales.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"
#include "totals/Celdas.h"

#include <cmath>
#include <limits>

namespace totals {

using rt::Money;
using celda::igual;

clsTotales::clsTotales(TotalesEntorno& entorno, CreaVentanaTotales creaVentana)
    : entorno_(entorno), creaVentana_(std::move(creaVentana)) {
  const double clase = std::nearbyint(rt::Val(entorno_.Cfg(QStringLiteral("ClasePrecioOferta"))));
  if (clase < INT16_MIN || clase > INT16_MAX) rt::raiseOverflow(QStringLiteral("clsTotales"));
  mClasePrecioOferta = static_cast<int16_t>(clase);
  mOfertaCantidadPrecioUnitario = esSI(QStringLiteral("OfertaCantidadPrecioUnitario"));
  mOfertaPorDescuento = esSI(QStringLiteral("OfertaPorDescuento"));
  VerAlicIVA();
  mUsaMultiplesDescuentosCompras = esSI(QStringLiteral("UsaMultiplesDescuentosCompras"));
  mClase2ConIVA = esSI(QStringLiteral("Clase2ConIVA"));
  mMaestroArticuloConIVA = esSI(QStringLiteral("MaestroArticuloConIVA"));
  mCompraSoloLoDeLista = esSI(QStringLiteral("CompraSoloLoDeLista"));
  mPreciosFinales = esSI(QStringLiteral("PreciosFinales"));
  mPreciosFinalesPerc = esSI(QStringLiteral("PreciosFinalesPerc"));
  mPreciosFinalesNeto = esSI(QStringLiteral("PreciosFinalesNeto"));
  switch (entorno_.sesion.programa) {
    case Programa::Compras: mPreciosFinales = false; break;
    case Programa::PuntoDeVenta: mPreciosFinales = true; break;
    default: break;
  }
  mCompraImporteListaBruto = esSI(QStringLiteral("CompraImporteListaBruto"));
  MpNombreEfectivo.clear();
  MpNombreTarjeta.clear();
}

clsTotales::~clsTotales() = default;

bool clsTotales::esSI(const QString& clave) {
  return igual(entorno_.Cfg(clave), QStringLiteral("SI"));
}

VentanaTotales& clsTotales::ventanaTotales() {
  if (!FrmMvVTotales_) {
    if (creaVentana_) FrmMvVTotales_ = creaVentana_();
    // Without a window there is nothing to hand the totals to: the step fails.
    if (!FrmMvVTotales_) throw rt::RuntimeError(91, QStringLiteral("Variable de objeto o bloque With no establecido"), QStringLiteral("clsTotales"));
  }
  return *FrmMvVTotales_;
}

void clsTotales::inicializa() {
  VerAlicIVA();
  mDescuento = mDescuento1 = mDescuento2 = mDescuento3 = 0;
  for (Money* m : {&mImporteFCAnticipo, &mImporteDescuento, &mImporteDescuento1, &mImporteDescuento2,
                   &mImporteDescuento3, &mSubtotal, &mImporteIVA, &mImporteIVARec, &mImporteIVA2,
                   &mImporteIVA3, &mImporteNetoDelIVA, &mImporteNetoDelIVA1, &mImporteNetoDelIVA2,
                   &mImporteNetoDelIVA3, &mImporteIVAInsumos, &mImporteIVAOtros, &mPercepcionIVA,
                   &mPercepcionOTRAS, &mPercepcionIBrutos, &mPercepcionGanancias,
                   &mRetencionGanancias, &mImpuestoInterno, &mImpuestoITC, &mNetoGravado,
                   &mNetoNoGravado, &mNetoNOGravadoInsumos, &mTotal, &mServiciosSinIVA,
                   &mRepuestosSinIVA, &mOtrosSinIVA, &mTotalM3, &mTotalBL, &mTotalKG})
    *m = Money();
  mCtaPercepcionesOTRAS.clear();
  importes_ = ImportesComprobante();
}

void clsTotales::VerAlicIVA() {
  AlicuotasLeidas a;
  a.unidad = rt::Trim(mUnegocio);
  bool deLaUnidad = false;
  if (!a.unidad.isEmpty()) {
    const std::optional<QString> cuit = entorno_.CuitUnidadNegocio(a.unidad);
    if (cuit && !rt::Trim(*cuit).isEmpty()) {
      a.condicion = rt::Trim(entorno_.Cfg(QStringLiteral("CONDICIONIVA_UN_") + a.unidad));
      deLaUnidad = true;
    }
  }
  if (!deLaUnidad) a.condicion = entorno_.Cfg(QStringLiteral("CONDIVAEMPRESA"));
  a.iva = celda::importe(entorno_.Cfg(QStringLiteral("PIVA"))).toDouble();
  a.ivaRec = celda::importe(entorno_.Cfg(QStringLiteral("PIVARec"))).toDouble();
  alicuotas_ = a;
  if (aplicaAlicuotas(a)) return;
  a.iva2 = celda::importe(entorno_.Cfg(QStringLiteral("PIVA"))).toDouble();
  a.ivaRec2 = celda::importe(entorno_.Cfg(QStringLiteral("PIVAREC"))).toDouble();
  a.completa = true;
  alicuotas_ = a;
  aplicaAlicuotas(a);
}

bool clsTotales::aplicaAlicuotas(const AlicuotasLeidas& a) {
  mCondicionIvaEmpresa = a.condicion;
  gAlicIVA = a.iva;
  gAlicIvaRec = a.ivaRec;
  const double n = rt::Val(mCondicionIvaEmpresa);
  if (n == 5 || n == 7) {
    // Exempt and monotax companies charge no VAT; a purchase still bears the supplier's.
    gAlicIVA = 0;
    gAlicIvaRec = 0;
    if (!(entorno_.sesion.programa == Programa::Compras || mEsProveedores)) return true;
  }
  if (!a.completa) return false;
  gAlicIVA = a.iva2;
  gAlicIvaRec = a.ivaRec2;
  return true;
}

rt::Money clsTotales::ObtieneImporte(ui::FlexGrid* g1, ui::FlexGrid* g2, ui::FlexGrid* g3,
                                     const QString& CondivaCliente, const QString& Letra,
                                     const QString& IDPercIB, const QString& IdPercIVA,
                                     bool ExIvaServicios, bool ExIvaArticulos, bool ExIvaOtros) {
  Totalizar(g1, g2, g3, CondivaCliente, Letra, ExIvaServicios, ExIvaArticulos, ExIvaOtros, false,
            QStringLiteral("NOENVIADO"), QString(), true, IDPercIB, IdPercIVA);
  return mTotal;
}

rt::Money clsTotales::ObtieneImporteNeto(ui::FlexGrid* g1, ui::FlexGrid* g2, ui::FlexGrid* g3,
                                         const QString& CondivaCliente, const QString& Letra,
                                         const QString& IDPercIB, const QString& IdPercIVA,
                                         bool ExIvaServicios, bool ExIvaArticulos, bool ExIvaOtros) {
  Totalizar(g1, g2, g3, CondivaCliente, Letra, ExIvaServicios, ExIvaArticulos, ExIvaOtros, false,
            QStringLiteral("NOENVIADO"), QString(), true, IDPercIB, IdPercIVA);
  return mNetoGravado + mNetoNoGravado;
}

double clsTotales::ImporteIVA(rt::Money Importe, double TasaIVA) const {
  const double tasa = TasaIVA != 0 ? TasaIVA : gAlicIVA;
  return Importe.toDouble() * tasa / 100;
}

rt::Money clsTotales::ImporteProporcionalPercep(const ui::FlexGrid* g1, const ui::FlexGrid* g2,
                                                const ui::FlexGrid* g3) const {
  const Money p = mPercepcionOTRAS + mPercepcionIVA + mPercepcionIBrutos + mRetencionGanancias +
                  mPercepcionGanancias;
  if (p.isZero()) return {};
  long lineas = 0;
  auto cuenta = [&](const ui::FlexGrid* g, int col) {
    if (!g) return;
    for (int r = 1; r < g->Rows(); ++r)
      if (celda::importe(g->TextMatrix(r, col)) > Money()) ++lineas;
  };
  cuenta(g1, common::ColTarea::Total);
  cuenta(g2, common::ColArticulo::Total);
  cuenta(g3, common::ColOtroConcepto::Importe);
  if (lineas == 0) return {};
  return p / static_cast<double>(lineas);
}

rt::Money clsTotales::ImporteIVAREC(rt::Money Importe, rt::Money AlicuotaIREC) {
  // Only customers not registered for VAT bear the surcharge.
  const QString condicion = ventanaTotales().pCondicionIVA();
  if (!(igual(condicion, QStringLiteral("6")) || igual(condicion, QStringLiteral("2")))) return {};
  if (AlicuotaIREC > Money()) return (Importe * AlicuotaIREC) / 100.0;
  return Money::fromDouble(Importe.toDouble() * gAlicIvaRec / 100);
}

void clsTotales::EliminaRecargoTjt(ui::FlexGrid* g3) {
  // Every failure here is ignored: removing the surcharge line is best effort.
  QString cuenta;
  try {
    cuenta = rt::Trim(entorno_.Cfg(QStringLiteral("CtaRecargo")));
  } catch (const rt::RuntimeError&) {
  }
  if (cuenta.isEmpty()) cuenta = QStringLiteral("43101");
  if (!g3) return;
  for (int r = 1; r < g3->Rows(); ++r) {
    try {
      if (!igual(rt::Trim(g3->TextMatrix(r, common::ColOtroConcepto::Cuenta)), cuenta)) continue;
      for (int c = 0; c < g3->Cols(); ++c) g3->setTextMatrix(r, c, QString());
    } catch (const rt::RuntimeError&) {
    }
  }
}

rt::Money clsTotales::ImporteSinIvaSegunLetra(rt::Money Importe, QString& Letra, bool Exento,
                                              bool ClienteExento, double Alic) {
  // The rates the voucher read (for its business unit), set again as a reading would.
  if (!alicuotas_ || alicuotas_->unidad != rt::Trim(mUnegocio) || !aplicaAlicuotas(*alicuotas_)) VerAlicIVA();
  const double tasa = Alic != 0 ? Alic : gAlicIVA;
  const bool b = igual(Letra, QStringLiteral("B"));
  const bool c = igual(Letra, QStringLiteral("C"));
  if (mPreciosFinales && !b && !c) Letra = QStringLiteral("B");
  if (igual(Letra, QStringLiteral("B")) || igual(Letra, QStringLiteral("C"))) {
    if (Exento) return Importe;
    if (mPreciosFinalesNeto) return Importe;
    if (ClienteExento && !mPreciosFinales) return Importe;
    return ImporteSinAlicIva(Importe, tasa);
  }
  return Importe;
}

rt::Money clsTotales::ImporteConIvaSegunLetra(rt::Money Importe, const QString& Letra, bool,
                                              bool ClienteExentoIVA, double Alic) const {
  const double tasa = Alic != 0 ? Alic : gAlicIVA;
  if (igual(Letra, QStringLiteral("B")) && !ClienteExentoIVA) return ImporteConIva(Importe, tasa);
  return Importe;
}

rt::Money clsTotales::ImporteConIva(rt::Money Importe, double Alic) {
  // The VAT part is rounded on its own, so that net and VAT add up to the result exactly.
  return Importe + Money::fromDouble(Importe.toDouble() * Alic / 100);
}

rt::Money clsTotales::ImporteSinAlicIva(rt::Money Importe, double Alic) {
  const double divisor = Alic / 100 + 1;
  if (divisor == 0)
    throw rt::RuntimeError(rt::kErrDivisionByZero, QStringLiteral("División por cero"),
                           QStringLiteral("ImporteSinAlicIva"));
  return Money::fromDouble(Importe.toDouble() / divisor);
}

namespace {

// A percentage of an amount to the ten-thousandth, an exact half to the even. A percentage typed
// (at most four decimals) is worked in decimal: 2,97 at 2,5 % is 0,07425, an exact half, 0,0742,
// where the binary product reads 0,07425000000000001 and would round up. Any other percentage
// (one worked out of an amount) goes through the binary product as before.
Money porcentajeDe(Money importe, double porc) { return importe.timesTyped(porc, 100); }

}  // namespace

rt::Money clsTotales::ImportePorcentajeDto(rt::Money Importe, double PorcDto) {
  if (PorcDto == 0 || Importe.isZero()) return {};
  return porcentajeDe(Importe, PorcDto);
}

rt::Money clsTotales::ImporteMenosPorcDto(rt::Money Importe, double PorcDto) {
  if (PorcDto == 0 || Importe.isZero()) return Importe;
  return Importe - porcentajeDe(Importe, PorcDto);
}

}  // namespace totals
