// The voucher's article lines in V_MV_CPTEINSUMOS, the quantities they take from the lines of
// their source voucher, and the grouping of each line's lots.
#include "voucher/save/DatosCabecera.h"
#include "voucher/save/DatosLineas.h"
#include "voucher/save/Grabacion.h"

#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/SqlBuilders.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/WidgetRegistry.h"
#include "stock/SeriesLotes.h"
#include "stock/Stock.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pricing/Precios.h"
#include "voucher/types/Tipos.h"

#include <QString>
#include <QStringList>
#include <cmath>
#include <initializer_list>

using helper::utiles;

namespace voucher {

namespace col = common::ColArticulo;

namespace {

const QString kTabla = QStringLiteral("V_MV_CPTEINSUMOS");

bool es(const QString& valor, std::initializer_list<const char*> tipos) {
  const QString t = rt::Trim(valor);
  for (const char* x : tipos)
    if (t.compare(QLatin1String(x), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Kind T: without apostrophes; a value reading NULL is the SQL NULL.
QString texto(QString valor) {
  valor.remove(QLatin1Char('\''));
  if (valor.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return QStringLiteral("NULL");
  return db::textLiteral(valor);
}
QString codigo(const QString& valor, int ancho) { return texto(utiles().AjustaCodigo(rt::Trim(valor), ancho)); }
QString codigoONulo(const QString& valor, int ancho) {
  return rt::Trim(valor).isEmpty() ? QStringLiteral("NULL") : codigo(valor, ancho);
}
// Kind N.
QString numero(rt::Money m) { return db::numberLiteral(m); }
QString numero(double v) { return db::numberLiteral(rt::Money::fromDouble(v)); }
rt::Money importe(const QString& celda) { return utiles().TextoACurrency(celda); }

class Celdas {
 public:
  Celdas(const ui::FlexGrid& g, int r) : g_(g), r_(r) {}
  const QString& operator()(int c) const { return g_.TextMatrix(r_, c); }
  rt::Money m(int c) const { return importe(g_.TextMatrix(r_, c)); }

 private:
  const ui::FlexGrid& g_;
  int r_;
};

double alicuotaIVA(const Celdas& f, const DatosLineas& d) {
  if (es(d.FNTC, {"FP", "NCFP"}) && !d.RobaIvaProforma) return 0;
  if (f.m(col::IVA).isZero() && !common::TextoABooleano(f(col::AuxEsExento), false)) return d.PIVA;
  return f.m(col::IVA).toDouble();
}

double cantidadControlada(const Celdas& f, const DatosLineas& d) {
  if (rt::Trim(f(col::PIDEEQUIVALENCIA)) == QLatin1String("-1")) return f.m(col::CANT_BL).toDouble();
  if (rt::Trim(d.UnidadBL).isEmpty()) return 0;
  return stock::CantidadEnUnidadBase(utiles().AjustaCodigo(rt::Trim(f(col::IdArticulo)), 25), rt::Trim(f(col::UD)),
                                     f.m(col::Cant).toDouble(), rt::Trim(d.UnidadBL));
}

void agregaFila(const ui::FlexGrid& g, int r, const DatosLineas& d, QStringList& lista) {
  const Celdas f(g, r);
  common::ListaParesSQL& pares = common::ParesSQL();
  pares.clear();
  auto par = [&](const char* c, const QString& v) { pares.append({QLatin1String(c), v}); };

  QString lotes, cantidades;
  AgrupaLotesFila(g, r, lotes, cantidades);
  lotes = rt::Trim(lotes).left(250);
  cantidades = lotes.isEmpty() ? QString() : rt::Trim(cantidades).left(250);

  const rt::Money cant = f.m(col::Cant);
  const rt::Money equiv = f.m(col::CantEquiv);
  QString lista2 = rt::Trim(f(col::Lista));
  if (lista2.isEmpty()) lista2 = rt::Trim(d.IdListaCabecera);
  const bool remitoGorve = es(d.TC, {"RM"}) && d.FacturacionPedidosGorve;
  const double controlada = cantidadControlada(f, d);
  const double exento = std::fabs(rt::Val(f(col::AuxEsExento)));

  par("TC", codigo(d.TC, 4));
  par("IdComprobante", texto(d.SucNroLetra));
  par("IdComplemento", QStringLiteral("0"));
  par("IdArticulo", codigo(f(col::IdArticulo), 25));
  par("Descripcion", texto(rt::Trim(rt::Trim(f(col::Descripcion)).left(d.LenDescripcion))));
  par("Nro_Lote", texto(lotes));
  if (!rt::Trim(f(col::Lote_Origen)).isEmpty()) par("IdOrigen", codigo(f(col::Lote_Origen), 4));
  par("Nro_Serie", texto(cantidades));
  par("IdUnidad", codigoONulo(f(col::UD), 4));
  par("IdUnidadBase", codigoONulo(f(col::IdUnidadBase), 4));
  par("Cantidad", numero(d.DevolucionEnComodato ? -cant : cant));
  par("CantidadUD", numero(f.m(col::AuxCoeficiente)));
  if (d.Maderera) {
    par("EQUIV_UDBASE", numero(f.m(col::AuxCoeficiente)));
  } else {
    par("EQUIV_UDBASE", equiv.raw() > 0 ? numero(cant / equiv) : numero(rt::Money::fromUnits(1)));
  }
  par("Costo", numero(f.m(col::Costo)));
  par("Importe", numero(d.ImporteLinea ? d.ImporteLinea(r, d.ProporcionalPercep) : f.m(col::Importe)));
  par("Importe_S_IVA", numero(f.m(col::AuxPrecioSinIVA)));
  par("Impuestos", numero(f.m(col::Impuestos)));
  par("ITC", numero(f.m(col::ITC)));
  par("Total", numero(f.m(col::Total)));
  par("Exento", numero(exento));
  par("IdLista", codigoONulo(lista2, 4));
  par("PorcDto", numero(f.m(col::PorcDto)));
  par("ImporteDto", numero(f.m(col::AuxImporteDescuentoArticulo)));
  par("AlicIVA", numero(alicuotaIVA(f, d)));
  if (es(d.CondIVA, {"2", "6"}) && rt::Val(f(col::AuxEsExento)) != -1)
    par("AlicIVARec", numero(f.m(col::RecargoIVANoInscripto)));
  par("TotalFinal", numero(d.ImporteBruto ? d.ImporteBruto(r, d.ProporcionalPercep) : f.m(col::TotalFinal)));
  par("IdCaja", codigo(d.IdCaja, 4));
  par("Presentacion", texto(f(col::Presentacion)));
  par("PrecioOld", numero(f.m(col::PrecioSinIVAAnterior)));
  if (d.Maderera) {
    par("Espesor", numero(f.m(col::Espesor)));
    par("Ancho", numero(f.m(col::Ancho)));
    par("UD_PR", codigo(f(col::Ud_Pr), 4));
    par("IMPORTE_UD", numero(f.m(col::Importe_Ud)));
  }
  if (controlada > 0) par("ControladoPor", texto(rt::CStr(rt::Value(controlada))));
  par("CANTIDAD_ORIGEN", numero(f.m(col::AuxRestoPorAplicar)));
  par("Secuencia", QString::number(r));
  par("IdDeposito", codigoONulo(f(col::Dep), 4));
  par("CANTIDADPREPARADA", QStringLiteral("0"));
  par("CANTIDADAFACTURAR", remitoGorve ? numero(cant) : QStringLiteral("0"));
  par("CANTIDADPREPARADAUD", remitoGorve ? numero(cant) : QStringLiteral("0"));
  par("StockAct", numero(f.m(col::AuxStockDisponible)));
  par("CANT_BL", numero(utiles().TextoADouble(f(col::CANT_BL))));
  par("CANT_KG", numero(utiles().TextoADouble(f(col::CANT_KG))));
  par("CANT_M3", numero(utiles().TextoADouble(f(col::CANT_M3))));
  common::ArmaSentencia(pares, lista, kTabla, false);

  // The source voucher's lines of the article: the quantities are computed inside the statements.
  const QString ap = rt::Trim(d.AP_TC);
  const QString clave = QStringLiteral(" WHERE TC = ") + db::textLiteral(d.AP_TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                        db::textLiteral(d.AP_SucNroLetra) + QStringLiteral(" AND IDarticulo = ") +
                        db::textLiteral(utiles().AjustaCodigo(rt::Trim(f(col::IdArticulo)), 25));
  const QString q = numero(cant);
  const QString qUD = numero(f.m(col::AuxCoeficiente));
  const bool reduce = (d.FacturacionPedidosGorve && es(ap, {"RM"}) && !es(d.FNTC, {"RM"})) ||
                      (d.FacturaNPPreparadas && es(ap, {"NP"}) && !es(d.FNTC, {"NP"}));
  const QString secuenciaOrigen = rt::Trim(f(col::AuxSecuenciaOrigen));
  if (reduce) {
    AgregaSentencia(lista, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = CANTIDADAFACTURAR - ") + q +
                               QStringLiteral(", CANTIDADAFACTURARUD = CANTIDADAFACTURARUD - ") + qUD +
                               QStringLiteral(", RECEPCION = -999") + clave);
    AgregaSentencia(lista, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = 0") + clave +
                               QStringLiteral(" AND CANTIDADAFACTURAR < 0"));
    AgregaSentencia(lista, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURARUD = 0") + clave +
                               QStringLiteral(" AND CANTIDADAFACTURARUD < 0"));
  } else if (!d.FacturaNPPreparadas && es(ap, {"NP", "PR"}) && !es(d.FNTC, {"NP"}) && !secuenciaOrigen.isEmpty()) {
    AgregaSentencia(lista, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADPREPARADA = ISNULL(CANTIDADPREPARADA, 0) + ") +
                               q + QStringLiteral(", CANTIDADPREPARADAUD = ISNULL(CANTIDADPREPARADAUD, 0) + ") + qUD +
                               QStringLiteral(", CANTIDADAFACTURAR = 0, CANTIDADAFACTURARUD = 0, RECEPCION = -999") +
                               clave + QStringLiteral(" AND Secuencia = ") +
                               db::numberLiteral(static_cast<int64_t>(rt::Val(secuenciaOrigen))));
  }
}

// The number a lot quantity starts with, "." as decimal separator.
double cantidadLote(const QString& pieza) { return rt::Val(pieza); }

QString textoCantidad(double v) { return QString::number(v, 'g', 15); }

}  // namespace

void AgregaSentenciasLineas(QStringList& ListaDeSentencias, const ui::FlexGrid& Grilla, const DatosLineas& d) {
  for (int r = 1; r < Grilla.Rows(); ++r) {
    if (Grilla.TextMatrix(r, col::IdArticulo).isEmpty()) continue;
    agregaFila(Grilla, r, d, ListaDeSentencias);
  }
}

void AgrupaLotesFila(const ui::FlexGrid& Grilla, int Fila, QString& Lotes, QString& Cantidades) {
  Lotes.clear();
  Cantidades.clear();
  const Celdas f(Grilla, Fila);
  const bool agrupa = rt::Trim(f(col::AuxPideSerie)) == QLatin1String("-1") ||
                      rt::Trim(f(col::AuxPidelote)) == QLatin1String("1") || !f(col::AuxNroLote).isEmpty();
  if (!agrupa) return;
  const QString lista = f(col::AuxNroLote);
  const QStringList piezasLote = stock::DescomponeSerieLote(lista);
  const QStringList piezasCantidad = stock::DescomponeSerieLote(f(col::AuxNroSerie));
  QStringList distintos{QString()};
  QList<double> sumas{0};
  for (qsizetype i = 0; i < piezasLote.size(); ++i) {
    const QString lote = stock::ExtraeSerieLote(lista, static_cast<int16_t>(i + 1));
    const double valor = i < piezasCantidad.size() ? cantidadLote(piezasCantidad[i]) : 0;
    const int16_t k = common::BuscaEnArreglo(distintos, lote, 0);
    if (k >= 0) {
      sumas[k] += valor;
    } else {
      distintos.append(lote);
      sumas.append(valor);
    }
  }
  QString l, c;
  for (qsizetype k = 1; k < distintos.size(); ++k) {
    l += QLatin1Char('|') + distintos[k];
    c += QLatin1Char('|') + textoCantidad(sumas[k]);
  }
  Lotes = l + QLatin1Char('|');
  Cantidades = c + QLatin1Char('|');
}

// ---- The form's side ----

void Grabacion::AgruparLotes(ui::FlexGrid& Grilla, QString& Lotes, QString& Cantidades, int32_t Fila) {
  Lotes.clear();
  Cantidades.clear();
  common::StepRunner paso(QStringLiteral("AgruparLotes"));
  paso.ejecuta([&] { paso([&] { AgrupaLotesFila(Grilla, Fila, Lotes, Cantidades); }); });
}

DatosLineas Grabacion::LeeDatosLineas() {
  DatosLineas d;
  const ui::ControlArray cajas = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
  QWidget* lista = cajas(common::gTexto().ClsID(QStringLiteral("idlista"), cajas));
  d.IdListaCabecera = lista ? ui::Text(lista) : QString();
  d.FNTC = form.tipos().FNTC();
  d.LenDescripcion = form.mCmnCptes.gLenDesc;
  d.PIVA = estado.PIVA;
  d.RobaIvaProforma = estado.RobaIvaProforma;
  d.FacturacionPedidosGorve = estado.FacturacionPedidosGorve;
  d.FacturaNPPreparadas = estado.FacturaNPPreparadas;
  d.DevolucionEnComodato = estado.DevolucionComodato;
  data::Session& s = data::Session::current();
  d.Maderera = s.ModoMaderera;
  d.UnidadBL = rt::Trim(s.UnidadBL);
  d.IdCaja = s.IdCaja;
  Precios& precios = form.precios();
  d.ImporteLinea = [&precios](int r, rt::Money p) { return precios.ObtieneImporteLineaPercepcion(r, p); };
  d.ImporteBruto = [&precios](int r, rt::Money p) { return precios.ObtieneImporteBrutoLinea(r, p); };
  return d;
}

void Grabacion::ActualizaInsumosComprobante(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra,
                                            QString& CondIVA, QString& /*CondVta*/, QString& AP_SucNroLetra,
                                            QString& AP_TC, rt::Money& /*Cotiza*/, bool& /*DescargaStock*/,
                                            rt::Money& ProporcionalPercep, rt::Money& /*PorIVA*/,
                                            bool& /*EnComodato*/) {
  ProporcionalPercep =
      form.Totales().ImporteProporcionalPercep(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3);
  DatosLineas d = LeeDatosLineas();
  d.TC = TC;
  d.SucNroLetra = SucNroLetra;
  d.CondIVA = CondIVA;
  d.AP_SucNroLetra = AP_SucNroLetra;
  d.AP_TC = AP_TC;
  d.ProporcionalPercep = ProporcionalPercep;
  AgregaSentenciasLineas(ListaDeSentencias, form.MSFlexGrid2, d);
}

}  // namespace voucher
