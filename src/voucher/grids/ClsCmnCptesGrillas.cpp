// The column layout of the detail grids. Widths are set, read back and adjusted in a fixed
// order: later steps add to or take from widths set before, so the order is the layout.

#include "voucher/grids/ClsCmnCptes.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"

#include <QLineEdit>
#include <QWidget>

namespace voucher {

namespace {

using ui::FlexGrid;
namespace A = common::ColArticulo;
namespace T = common::ColTarea;
namespace O = common::ColOtroConcepto;
namespace R = common::ColResumen;

// Lays out the task, article, other-concept and summary grids for one voucher type.
// InicializaGrids gathers the voucher's system and the settings into an Entradas, then hands it to
// the builders of the first three grids; the summary grid does without it. Each builder clears its
// grid, sizes it and works through a Columnas, which measures widths in letters X and writes
// titles into row 0. Columns that are not shown stay in the grid with width 0, so column numbers
// do not depend on the settings. The article grid is built in four steps that must keep their
// order, because later ones reopen or empty columns set earlier.
constexpr int kMargenGrilla = 400;     // the article grid keeps this much of its width free
constexpr int kAjusteStock = 480;      // what the stock layout keeps back of the price column
constexpr double kTamanioFuente = 10;  // points

using common::es;

// First letter of every word upper case, the rest lower case.
QString properCase(const QString& texto) {
  // Only white space starts a new word: "CÓDIGO INTERNO" gives "Código Interno", but "COD-ART"
  // gives "Cod-art".
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    if (c.isSpace()) {
      inicio = true;
    } else {
      if (inicio) c = c.toUpper();
      inicio = false;
    }
  }
  return r;
}

// What the layout works out once for all grids.
struct Entradas {
  QString sistema;
  bool ventas = false, compras = false, stock = false;
  // When set, the amount columns get width 0 and the description, or the detail in the
  // other-concepts grid, takes over the room they had.
  bool ocultaImportes = false;
  bool deposito = false;
  QString tc;  // trimmed
  QString captionCodigo;
};

// Shorthand over one grid and the text measurer. It keeps references to both, so it must not
// outlive them; the builders use it as a local.
class Columnas {
 public:
  Columnas(FlexGrid& g, const MedidorTexto& obj) : g_(g), obj_(obj) {}
  // The width of n letters X, the unit in which most columns are sized.
  int x(int n) const { return obj_.TextWidth(QString(n, QLatin1Char('X'))); }
  int medida(const char* texto) const { return obj_.TextWidth(QString::fromUtf8(texto)); }
  int ancho(int col) const { return g_.ColWidth(col); }
  void ancho(int col, int twips) { g_.setColWidth(col, twips); }
  // Works on the width as the grid holds it now, so the column must have had its base width set
  // first.
  void suma(int col, int twips) { g_.setColWidth(col, g_.ColWidth(col) + twips); }
  void titulo(int col, const QString& t) { g_.setTextMatrix(0, col, t); }
  void titulo(int col, const char* t) { g_.setTextMatrix(0, col, QString::fromUtf8(t)); }
  void oculta(int col, const char* t) {
    ancho(col, 0);
    titulo(col, t);
  }
  // The empty title overwrites whatever an earlier step wrote in row 0.
  void ocultaSinTitulo(int col) { oculta(col, ""); }
  // Both ends are included, so the range depends on the numeric order of the column constants: a
  // column numbered between the two ends is hidden with them.
  void ocultaRango(int desde, int hasta) {
    for (int c = desde; c <= hasta; ++c) ocultaSinTitulo(c);
  }

 private:
  FlexGrid& g_;
  const MedidorTexto& obj_;
};

void preparaGrilla(FlexGrid& g, int filas, int columnas) {
  g.Clear();
  g.setRows(filas);
  g.setCols(columnas);
}

void grillaTareas(FlexGrid& g, const MedidorTexto& obj, const Entradas& e) {
  preparaGrilla(g, 2, T::kColumnas);
  Columnas c(g, obj);
  c.ancho(T::Codigo, c.x(7));
  c.titulo(T::Codigo, "Código");
  c.ancho(T::Descripcion, c.x(37));
  c.titulo(T::Descripcion, "Descripción");
  g.setColAlignment(T::Descripcion, FlexGrid::flexAlignLeftCenter);
  c.ancho(T::Cantidad, c.x(7));
  c.titulo(T::Cantidad, "Cantidad");
  c.ancho(T::Importe, c.x(11));
  c.titulo(T::Importe, "Importe");
  c.ancho(T::Total, c.x(11));
  c.titulo(T::Total, "Total");
  if (e.ocultaImportes) {
    // Summed before the two columns are set to 0, since the widths are read back from the grid.
    // The description grows from 37 X by the two amounts of 11 X each, and the grid keeps its
    // overall width.
    const int suma = c.ancho(T::Importe) + c.ancho(T::Total);
    c.ancho(T::Importe, 0);
    c.ancho(T::Total, 0);
    c.suma(T::Descripcion, suma);
  }
  // An OT voucher with hidden amounts gives up its quantity column as well, again to the
  // description.
  if (e.ocultaImportes && es(e.tc, "OT")) {
    c.suma(T::Descripcion, c.ancho(T::Cantidad));
    c.ancho(T::Cantidad, 0);
  }
  c.oculta(T::ImporteSinIVA, "ImporteSinIVA");
  c.oculta(T::AuxObservAdic, "AuxObservAdic");
  c.oculta(T::AuxEsExento, "AuxEsExento");
  c.oculta(T::AuxFechaInicio, "AuxFechaInicio");
  c.oculta(T::AuxFechaFin, "AuxFechaFin");
  c.oculta(T::AuxIdTecnico, "AuxIdTecnico");
  c.oculta(T::CodigoOriginal, "CodigoOriginal");
  c.oculta(T::AuxFechaREALInicio, "AuxFechaREALInicio");
  c.oculta(T::AuxFechaREALFin, "AuxFechaREALFin");
  c.oculta(T::AuxCuentaContable, "AuxCuentaContable");
  c.oculta(T::Prioridad, "Prioridad");
  c.oculta(T::Usuario, "Usuario");
  c.oculta(T::AuxTasaIVA, "AuxTasaIVA");
  c.oculta(T::AuxFhPresentacion, "AuxFhPresentacion");
  c.oculta(T::AuxFhEmision, "AuxFhEmision");
  c.oculta(T::AuxNroExp, "AuxNroExp");
  c.oculta(T::AuxFhEntrega, "AuxFhEntrega");
  g.Refresh();
}

// The code, description, list, unit, quantity and deposit columns.
void columnasCodigoYCantidad(Columnas& c, FlexGrid& g, const Entradas& e) {
  c.ancho(A::IdArticulo, c.x(15));
  c.titulo(A::IdArticulo, e.captionCodigo);
  g.setColAlignment(A::IdArticulo, FlexGrid::flexAlignLeftCenter);

  // A stock voucher starts with a description ten letters wider; columnasStockYAuxiliares later
  // adds the room of the price column to it.
  c.ancho(A::Descripcion, e.stock ? c.x(39) : c.x(29));
  c.titulo(A::Descripcion, "Descripción");
  g.setColAlignment(A::Descripcion, FlexGrid::flexAlignLeftCenter);

  c.oculta(A::Lista, "Lista");
  // Shown for sales vouchers when the setting is on. The 4 X it needs come from the code (1) and
  // the description (3), so the total width does not change. The title is already in place, as
  // oculta writes it even for a hidden column.
  if (data::CfgEsSi(data::Cfg(QStringLiteral("V_ListaPreciosPorItemArticulos"))) && e.ventas) {
    c.suma(A::IdArticulo, -c.x(1));
    c.suma(A::Descripcion, -c.x(3));
    c.ancho(A::Lista, c.x(4));
  }

  c.ancho(A::UD, c.x(4));
  c.titulo(A::UD, "UD");
  c.oculta(A::ImpLista, "Imp. Lista");
  c.oculta(A::DtoRenglon, "% Dto.");
  c.ancho(A::Cant, c.x(6));
  c.titulo(A::Cant, "Cant.");
  // Both start at 0 without a title, and get width and title together when the setting asks for
  // equivalent units.
  c.ancho(A::UDEquiv, 0);
  c.ancho(A::CantEquiv, 0);
  if (data::CfgEsSi(data::Cfg(QStringLiteral("ConfirmaUDEquiv")))) {
    c.ancho(A::UDEquiv, c.x(7));
    c.ancho(A::CantEquiv, c.x(9));
    c.titulo(A::UDEquiv, "UDEquiv");
    c.titulo(A::CantEquiv, "Cant. Equiv");
  }

  // e.deposito already carries the voucher type's exceptions, so OT and PR keep this column at 0
  // whatever the setting says.
  c.ancho(A::Dep, e.deposito ? c.x(4) : 0);
  c.titulo(A::Dep, "Dep.");
}

// The amounts, discounts, taxes and the lot and serial columns.
void columnasImportesYSeries(Columnas& c, FlexGrid& g, const Entradas& e) {
  c.ancho(A::Importe, c.x(11));
  c.titulo(A::Importe, "Importe");

  if (!e.stock) {
    c.oculta(A::PorcDto, "% Dto.");
    // Opens the discount column at 5 X, taken from the amount (1), the code (1) and the
    // description (3). It subtracts from current widths, so running it twice would narrow them
    // twice; the two conditions below need different systems, so at most one of them calls it.
    const auto columnaDescuento = [&] {
      c.suma(A::Importe, -c.x(1));
      c.suma(A::IdArticulo, -c.x(1));
      c.suma(A::Descripcion, -c.x(3));
      c.ancho(A::PorcDto, c.x(5));
    };
    if (data::CfgEsSi(data::Cfg(QStringLiteral("V_DescuentoPorArticulos"))) && e.ventas) columnaDescuento();
    if (e.compras && data::CfgEsSiRecortado(data::Cfg(QStringLiteral("ComprasDescuentoPorArticulo"))))
      columnaDescuento();
  } else {
    c.ocultaSinTitulo(A::PorcDto);
  }

  c.oculta(A::Total, "Total");
  if (!e.stock) {
    c.ancho(A::TotalFinal, c.x(10));
    c.titulo(A::TotalFinal, "TOTAL");
  } else {
    c.ocultaSinTitulo(A::TotalFinal);
  }

  // Must come after the discount and TOTAL widths are settled, because it moves what the amount
  // columns hold at this point. Columns already at 0 add nothing: a stock voucher passes on the
  // width of Importe alone.
  if (e.ocultaImportes) {
    const int suma = c.ancho(A::Importe) + c.ancho(A::Total) + c.ancho(A::TotalFinal);
    c.ancho(A::Importe, 0);
    c.ancho(A::Total, 0);
    c.ancho(A::TotalFinal, 0);
    c.suma(A::Descripcion, suma);
  }

  c.oculta(A::AuxEsExento, "AuxEsExento");
  c.oculta(A::AuxPrecioSinIVA, "AuxPrecioSinIVA");

  if (!e.stock) {
    c.ancho(A::Impuestos, c.x(10));
    c.titulo(A::Impuestos, "Impuestos");
    // The width depends on the setting but the title is written either way, so a non-stock grid
    // can hold an ITC column that is titled and not visible.
    c.ancho(A::ITC, data::CfgEsSi(data::Cfg(QStringLiteral("TransporteCombustibles"))) ? c.x(10) : 0);
    c.titulo(A::ITC, "ITC");
  } else {
    c.ocultaSinTitulo(A::ITC);
    c.ocultaSinTitulo(A::Impuestos);
  }

  c.oculta(A::AuxPideSerie, "AuxPideSerie");
  c.oculta(A::AuxPidelote, "AuxPidelote");

  // DVPE vouchers show the serial and lot numbers, sized by a caption slightly longer than the
  // title; other types keep the columns hidden under their internal names.
  if (es(e.tc, "DVPE")) {
    c.ancho(A::AuxNroSerie, c.medida("Nro. de Serie"));
    c.titulo(A::AuxNroSerie, "Nro. Serie");
    c.ancho(A::AuxNroLote, c.medida("Nro. de Lote"));
    c.titulo(A::AuxNroLote, "Nro. Lote");
  } else {
    c.oculta(A::AuxNroSerie, "AuxNroSerie");
    c.oculta(A::AuxNroLote, "AuxNroLote");
  }
  c.oculta(A::AuxRestoPorAplicar, "AuxRestoPorAplicar");
}

// The stock voucher's widths, the VAT and the auxiliary columns.
void columnasStockYAuxiliares(Columnas& c, FlexGrid& g, const Entradas& e) {
  if (e.stock) {
    // Importe is read here and emptied on the next line, so the two cannot be swapped. With a
    // price column 1500 wide the description grows by 1020 and 480 is held back.
    c.suma(A::Descripcion, c.ancho(A::Importe) - kAjusteStock);
    c.ancho(A::Importe, 0);
    c.suma(A::Descripcion, c.ancho(A::Total));
    c.ancho(A::Total, 0);
    // Added to the widths given in columnasCodigoYCantidad: the unit gains four letters X and the
    // quantity seven.
    c.suma(A::UD, c.medida("XXXX"));
    c.suma(A::Cant, c.medida("XXXXXXX"));
  }

  c.oculta(A::AuxTipoArticulo, "AuxTipoArticulo");
  c.oculta(A::AuxRubroArticulo, "AuxRubroArticulo");
  c.oculta(A::AuxListaConIVA, "AuxListaConIVA");
  c.oculta(A::AuxPrecioConIVA, "AuxPrecioConIVA");
  c.oculta(A::AuxCantidadInsumo, "AuxCantidadInsumo");
  c.oculta(A::AuxImporteDescuentoArticulo, "AuxImporteDescuentoArticulo");
  c.oculta(A::AuxTipoCoeficiente, "AuxTipoCoeficiente");
  c.oculta(A::AuxStockDisponible, "AuxStockDisponible");
  c.oculta(A::AuxStockMinimo, "AuxStockMinimo");
  // Hidden here for the general case; columnasMedidasYCompras opens it again as "Largo" in timber
  // mode.
  c.oculta(A::AuxCoeficiente, "AuxCoeficiente");

  c.ancho(A::IVA, c.x(10));
  c.titulo(A::IVA, "IVA");
  // The VAT column is sized for the other systems first and then closed for stock, which also
  // blanks its title.
  if (e.stock) {
    c.ocultaSinTitulo(A::IVA);
    c.ocultaSinTitulo(A::Impuestos);
  }

  c.oculta(A::AuxCpteOrigen, "AuxCpteOrigen");
  c.oculta(A::AuxIdCpteOrigen, "AuxIdCpteOrigen");
  c.oculta(A::Lote_Origen, "Lote_Origen");
  c.oculta(A::Lote_Aduana, "Lote_Aduana");
  c.oculta(A::AuxCodigoPercepcion, "AuxCodigoPercepcion");
  c.ocultaSinTitulo(A::Costo);
  c.ocultaSinTitulo(A::CuentaContable);
  c.ocultaRango(A::IdUnidadBase, A::UsaTalle);
  c.ocultaSinTitulo(A::InsumosPorPorcentaje);
  c.ocultaSinTitulo(A::MotivoStock);
  // Also reopened later, as "ML/M2", for timber sales.
  c.ocultaSinTitulo(A::ControladoPor);
  c.ocultaSinTitulo(A::PIDEEQUIVALENCIA);

  c.ancho(A::CANT_BL, c.medida("XXXXX"));
  c.titulo(A::CANT_BL, "Bl/Pq");
  c.ancho(A::CodProveedor, c.medida("XXXXXXXXXXX"));
  c.titulo(A::CodProveedor, "Cod.Proveedor");
  c.ocultaSinTitulo(A::CANT_M3);
  c.ocultaRango(A::CANT_KG, A::IdFamilia);
}

// The timber measures, the hidden tail and the purchase columns.
void columnasMedidasYCompras(Columnas& c, FlexGrid& g, const Entradas& e) {
  // Timber mode counts for sales vouchers alone. It reuses two columns hidden by the previous step
  // and replaces the usual amount column by Importe_Ud, so this must run after
  // columnasStockYAuxiliares, which would hide them again.
  if (e.ventas && data::Session::current().ModoMaderera) {
    c.ancho(A::Espesor, c.medida("XXXXXXX"));
    c.titulo(A::Espesor, "Espesor");
    c.ancho(A::Ancho, c.medida("XXXXXXX"));
    c.titulo(A::Ancho, "Ancho");
    c.ancho(A::AuxCoeficiente, c.medida("XXXXXXX"));
    c.titulo(A::AuxCoeficiente, "Largo");
    c.ancho(A::Ud_Pr, c.medida("XXXX"));
    c.titulo(A::Ud_Pr, "UDP");
    c.ancho(A::Importe_Ud, c.medida("XXXXXXXXX"));
    c.titulo(A::Importe_Ud, "Importe");
    c.ancho(A::Importe, 0);
    c.titulo(A::ControladoPor, "ML/M2");
    c.ancho(A::ControladoPor, c.x(10));
  } else {
    // Just the widths are closed here; the titles are not touched.
    for (int col : {A::Espesor, A::Ancho, A::Ud_Pr, A::Importe_Ud}) c.ancho(col, 0);
  }

  c.oculta(A::PideMedidas, "PideMedidas");
  c.oculta(A::LargoAnt, "LargoAnt");
  c.ocultaSinTitulo(A::Oferta);
  c.oculta(A::EnComodato, "EnComodato");
  c.oculta(A::MKBaseFamilia, "MKBaseFamilia");
  c.oculta(A::CodError, "CodError");
  c.oculta(A::Moneda, "Moneda");
  c.oculta(A::Cotizacion, "Cotizacion");
  c.oculta(A::AuxSecuenciaOrigen, "AuxSecuenciaOrigen");
  c.oculta(A::AuxRedondeoLinea, "AuxRedondeoLinea");
  c.oculta(A::ColorDefault, "ColorDefault");
  c.oculta(A::SexoDefault, "SexoDefault");
  c.ocultaRango(A::UMCB4, A::stockoferta);

  // The three supplier columns open for purchases and close otherwise, with their titles written
  // in both cases.
  const int anchoCompras = e.compras ? c.x(10) : 0;
  c.ancho(A::PrecioProveedor, anchoCompras);
  c.titulo(A::PrecioProveedor, "Precio Proveedor");
  c.ancho(A::Descuentos, anchoCompras);
  c.titulo(A::Descuentos, "Descuentos");
  c.ancho(A::Recargos, anchoCompras);
  c.titulo(A::Recargos, "Recargos");

  c.ocultaRango(A::Libre109, A::Libre115);
}

void grillaArticulos(FlexGrid& g, const MedidorTexto& obj, const Entradas& e) {
  g.Clear();
  // With the repeat fill style a cell setting reaches the whole selection, so the alignment is set
  // under it and the style goes back to single, after which cell settings touch one cell again.
  g.setFillStyle(FlexGrid::flexFillRepeat);
  g.setCellAlignment(FlexGrid::flexAlignLeftTop);
  g.setFillStyle(FlexGrid::flexFillSingle);
  g.setFontSize(kTamanioFuente);
  g.setRows(2);
  g.setCols(A::kColumnas);
  Columnas c(g, obj);

  // Fixed order: the second step narrows columns sized by the first, the third moves the amount
  // width set by the second, and the fourth reopens columns hidden by the third.
  columnasCodigoYCantidad(c, g, e);
  columnasImportesYSeries(c, g, e);
  columnasStockYAuxiliares(c, g, e);
  columnasMedidasYCompras(c, g, e);

  // A store that no view has measured has no width to cap to.
  if (g.Width() > 0) {
    // Done last because it needs the final widths. In a grid 9000 wide the limit is 8600, so a
    // description grown to 10000 is cut to 8600. The limit is per column, not for their sum, and
    // column 0 is left out.
    const int limite = g.Width() - kMargenGrilla;
    for (int col = 1; col < g.Cols(); ++col)
      if (c.ancho(col) > limite) c.ancho(col, limite);
  }
  g.Refresh();
}

void grillaOtrosConceptos(FlexGrid& g, const MedidorTexto& obj, const Entradas& e) {
  preparaGrilla(g, 2, O::kColumnas);
  Columnas c(g, obj);
  c.ancho(O::Detalle, c.x(50));
  c.titulo(O::Detalle, "Detalle");
  c.ancho(O::ImporteSIva, c.x(8));
  c.titulo(O::ImporteSIva, "Importe S/Iva");
  c.ancho(O::Importe, c.x(8));
  c.titulo(O::Importe, "Importe");
  c.oculta(O::Cuenta, "Cuenta");
  g.setColAlignment(O::Detalle, FlexGrid::flexAlignLeftCenter);
  if (e.ocultaImportes) {
    // Same exchange as in the tasks grid: the two amounts of 8 X go to the detail, summed before
    // they are emptied.
    const int suma = c.ancho(O::ImporteSIva) + c.ancho(O::Importe);
    c.ancho(O::ImporteSIva, 0);
    c.ancho(O::Importe, 0);
    c.suma(O::Detalle, suma);
  }
  c.ocultaSinTitulo(O::IdBono);
  c.ocultaSinTitulo(O::IdTipoBono);
}

void grillaResumen(FlexGrid& g, const MedidorTexto& obj) {
  preparaGrilla(g, R::kFilas, R::kColumnas);
  Columnas c(g, obj);
  c.ancho(R::Descripcion, c.x(50));
  c.titulo(R::Descripcion, "Descripcion");
  g.setColAlignment(R::Descripcion, FlexGrid::flexAlignLeftCenter);
  c.ancho(R::CantidadItems, c.x(15));
  c.titulo(R::CantidadItems, "Cantidad ITEM'S");
  c.ancho(R::Cantidad, c.x(10));
  c.titulo(R::Cantidad, "Cantidad");
}

}  // namespace

QString ClsCmnCptes::programaMovimientosStock() { return QStringLiteral("V_MV_STOCK"); }

QString ClsCmnCptes::SistemaCpte(const QString& TC) {
  data::DB_Dll& base = data::gDB();
  // The code is trimmed and brought to the four-character form before it is compared with CODIGO.
  // SQLValue adds the quotes, so the text must not be quoted here.
  const QString codigo = helper::utiles().AjustaCodigo(TC.trimmed(), 4);
  QString sql = QStringLiteral("SELECT Sistema FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") +
                base.SQLValue(rt::Value(codigo), QStringLiteral("'"));
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  QString sistema;
  // State 0 is a closed recordset, on which EOF must not be asked. A row that is found decides
  // even when its Sistema is blank; the fallback is for a code with no row.
  if (rs.State() != 0 && !rs.EOF()) {
    sistema = rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("Sistema")))).trimmed();
  } else {
    // For an unknown code the running program decides: the stock movements program gives STOCK,
    // any other one Ventas.
    sistema = data::gDB().programa().compare(programaMovimientosStock(), Qt::CaseInsensitive) == 0
                  ? QStringLiteral("STOCK")
                  : QStringLiteral("Ventas");
  }
  if (rs.State() != 0) base.CierraRecordset(rs);
  return sistema;
}

void ClsCmnCptes::InicializaGrids(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3,
                                  QWidget* txtEdit, QWidget* txtEdit2, QLineEdit* txtEdit3, const MedidorTexto& obj,
                                  const QString& TC, ui::FlexGrid* MSFlexGrid4) {
  Entradas e;
  e.tc = TC.trimmed();
  e.sistema = SistemaCpte(TC);
  e.ventas = es(e.sistema, "VENTAS");
  e.compras = es(e.sistema, "Compras");
  e.stock = es(e.sistema, "STOCK");
  // Read before the voucher types are looked at, as OT and PR then override it with false.
  e.deposito = data::CfgEsSi(data::Cfg(QStringLiteral("PideDepositoEnCptes")));
  if (es(e.tc, "OP")) {
    // OP hides the amounts without asking; OT does so only when its setting says so.
    e.ocultaImportes = true;
  } else if (es(e.tc, "OT")) {
    e.ocultaImportes = data::CfgEsSi(data::Cfg(QStringLiteral("NoMostrarImportesEnOT")));
    e.deposito = false;
  } else if (es(e.tc, "PR")) {
    e.deposito = false;
  }
  const QString nombre = data::Cfg(QStringLiteral("NombreArticulos"));
  // A name of nothing but spaces counts as not configured and gives "Código".
  e.captionCodigo = properCase(nombre.trimmed().isEmpty() ? QStringLiteral("Código") : nombre);

  // Each grid is optional, and its editing box is touched only when the grid is there. The first
  // two boxes are hidden, while the third is emptied and its visibility left alone.
  if (MSFlexGrid1) {
    grillaTareas(*MSFlexGrid1, obj, e);
    if (txtEdit) txtEdit->setVisible(false);
  }
  if (MSFlexGrid2) {
    grillaArticulos(*MSFlexGrid2, obj, e);
    if (txtEdit2) txtEdit2->setVisible(false);
  }
  if (MSFlexGrid3) {
    if (txtEdit3) txtEdit3->clear();
    grillaOtrosConceptos(*MSFlexGrid3, obj, e);
  }
  if (MSFlexGrid4) grillaResumen(*MSFlexGrid4, obj);
}

}  // namespace voucher
