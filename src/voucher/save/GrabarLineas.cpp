// The voucher's article lines in V_MV_CPTEINSUMOS, the quantities they take from the lines of
// their source voucher, and the grouping of each line's lots.
#include "voucher/save/DatosCabecera.h"
#include "voucher/save/DatosLineas.h"
#include "voucher/save/Grabacion.h"

#include "common/Codigos.h"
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
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/pricing/Precios.h"
#include "voucher/types/Tipos.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using helper::utiles;

namespace voucher {

namespace col = common::ColArticulo;

namespace {

// The UPDATE statements further down spell this table name out themselves, so changing it here
// alone would split the INSERT from them.
const QString kTabla = QStringLiteral("V_MV_CPTEINSUMOS");

// Blanks around removed; the text itself (no copy) when it has none.
QString recorta(const QString& s) {
  // Only the plain space character is stripped; tabs and line breaks stay, unlike with
  // QString::trimmed().
  qsizetype i = 0, n = s.size();
  while (i < n && s[i] == u' ') ++i;
  while (n > i && s[n - 1] == u' ') --n;
  return (i == 0 && n == s.size()) ? s : s.mid(i, n - i);
}

using common::sinEspacios::es;

// The statement is built in a plain UTF-16 buffer: a line writes some sixty names and values,
// and QString appends each one out of line.
using Texto = std::u16string;

void anexa(Texto& out, QLatin1String s) {
  const size_t desde = out.size();
  // The buffer grows once by the whole length and the characters are then widened in place. Going
  // through unsigned char keeps a byte above 127 from turning into a negative value that would
  // become a wrong UTF-16 unit.
  out.resize(desde + static_cast<size_t>(s.size()));
  std::transform(s.begin(), s.end(), out.begin() + static_cast<std::ptrdiff_t>(desde),
                 [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
}
// constData(): utf16() copies a literal's text to end it with a null.
void anexa(Texto& out, const QString& s) { out.append(reinterpret_cast<const char16_t*>(s.constData()), s.size()); }

// Kind T written straight into `out`: without apostrophes; a value reading NULL is the SQL NULL.
void anexaTexto(Texto& out, const QString& valor) {
  // The apostrophes are removed from a copy and the function calls itself once more; the copy has
  // none left, so the recursion ends there. Text without apostrophes, the common case, is never
  // copied.
  if (valor.contains(QLatin1Char('\''))) {
    anexaTexto(out, QString(valor).remove(QLatin1Char('\'')));
    return;
  }
  // The test comes after the apostrophes are gone and ignores case, so a description that reads
  // just "null" is stored as SQL NULL, not as text. texto() keeps the same rule and the two must
  // stay alike.
  if (valor.size() == 4 && valor.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
    anexa(out, QLatin1String("NULL"));
    return;
  }
  db::appendTextLiteral(out, valor);
}

// Kind T: without apostrophes; a value reading NULL is the SQL NULL.
QString texto(QString valor) {
  valor.remove(QLatin1Char('\''));
  if (valor.size() == 4 && valor.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return QStringLiteral("NULL");
  return db::textLiteral(valor);
}
// Trimming comes before the fitting, so blanks around the cell's text do not count towards the
// width.
QString codigo(const QString& valor, int ancho) { return texto(utiles().AjustaCodigo(recorta(valor), ancho)); }
// Kind N: the amount as db::numberLiteral writes it (a line writes thirty of them).
void anexaNumero(Texto& out, rt::Money m) { db::appendNumberLiteral(out, m); }
QString numero(rt::Money m) { return db::numberLiteral(m); }
rt::Money importe(const QString& celda) { return CantidadDeLinea(celda); }

// A view of one grid row. It holds a reference to the grid and hands out references to the cells'
// own text, so it must not outlive the grid.
class Celdas {
 public:
  Celdas(const ui::FlexGrid& g, int r) : g_(g), r_(r) {}
  const QString& operator()(int c) const { return g_.TextMatrix(r_, c); }
  rt::Money m(int c) const { return importe(g_.TextMatrix(r_, c)); }

 private:
  const ui::FlexGrid& g_;
  int r_;
};

// The VAT rate to write, first match wins: 0 when the voucher carries no VAT, the voucher's
// general rate when the cell is zero and the line is not marked exempt, otherwise the cell. With
// PIVA at 21, a cell of 10.5 gives 10.5, a zero cell gives 21, and a zero cell on an exempt line
// stays 0.
double alicuotaIVA(const Celdas& f, const DatosLineas& d, bool sinIVA) {
  if (sinIVA) return 0;
  if (f.m(col::IVA).isZero() && !common::TextoABooleano(f(col::AuxEsExento), false)) return d.PIVA;
  return f.m(col::IVA).toDouble();
}

// A line that asks for its equivalence uses the CANT_BL entered on it; another line has its
// quantity converted to the session's UnidadBL. With no such unit the result is 0, and the caller
// then leaves ControladoPor out of the row.
double cantidadControlada(const Celdas& f, const DatosLineas& d) {
  if (recorta(f(col::PIDEEQUIVALENCIA)) == QLatin1String("-1")) return f.m(col::CANT_BL).toDouble();
  if (recorta(d.UnidadBL).isEmpty()) return 0;
  return stock::CantidadEnUnidadBase(utiles().AjustaCodigo(recorta(f(col::IdArticulo)), 25), recorta(f(col::UD)),
                                     f.m(col::Cant).toDouble(), recorta(d.UnidadBL));
}

// The literals that are the same on every line of a save.
struct Fijos {
  QString tc, cpte, caja;
  // At most one of reduce and prepara is true. For an applied NP they need opposite values of
  // FacturaNPPreparadas, and the remaining cases, RM and PR, each belong to only one of them.
  bool sinIVA, remitoGorve, recargo, reduce, prepara;
  explicit Fijos(const DatosLineas& d)
      : tc(codigo(d.TC, 4)), cpte(texto(d.SucNroLetra)), caja(codigo(d.IdCaja, 4)),
        sinIVA(es(d.FNTC, {"FP", "NCFP"}) && !d.RobaIvaProforma),
        remitoGorve(es(d.TC, {"RM"}) && d.FacturacionPedidosGorve), recargo(es(d.CondIVA, {"2", "6"})) {
    const QString ap = recorta(d.AP_TC);
    reduce = (d.FacturacionPedidosGorve && es(ap, {"RM"}) && !es(d.FNTC, {"RM"})) ||
             (d.FacturaNPPreparadas && es(ap, {"NP"}) && !es(d.FNTC, {"NP"}));
    prepara = !d.FacturaNPPreparadas && es(ap, {"NP", "PR"}) && !es(d.FNTC, {"NP"});
  }
};

// The column list of the last line written and the names it was made of: the lines of a save
// name the same columns, which are joined once, not once a line.
struct Columnas {
  // The names are compared by address, not by text, so they have to be string literals that live
  // as long as the program. A different address only costs a new join, never a wrong column list.
  std::vector<const char*> campos;
  QString texto;
  // The line being written: its names and values, kept from line to line for their room.
  std::vector<const char*> fila;
  Texto valores;
  // The joined list is rebuilt whenever a row's columns differ from the previous row's, as when
  // one has IdOrigen or ControladoPor and the next has not. The returned reference is good until
  // the next call.
  const QString& de(const std::vector<const char*>& fila) {
    if (fila == campos) return texto;
    texto.clear();
    for (const char* c : fila) {
      if (!texto.isEmpty()) texto += QLatin1Char(',');
      texto += QLatin1String(c);
    }
    campos = fila;
    return texto;
  }
};

// Builds one row's INSERT by collecting names and values side by side, then, when the voucher
// applies to a source voucher, adds the statements that update the source's quantities. Nothing is
// executed here; the texts only join the list.
void agregaFila(const ui::FlexGrid& g, int r, const DatosLineas& d, const Fijos& k, Columnas& previas,
                QStringList& lista) {
  const Celdas f(g, r);
  // The pairs in the order of the row, written as ArmaSentencia writes an INSERT.
  std::vector<const char*>& campos = previas.fila;
  Texto& valores = previas.valores;
  // Clearing keeps the room already reserved, so later rows seldom allocate. Skipping it would
  // carry the previous row's values into this one.
  campos.clear();
  valores.clear();
  campos.reserve(64);
  valores.reserve(640);
  // Writes the separating comma and records the name, so it has to run just before the value is
  // appended. Adding a column through the par helpers is what keeps names and values in step.
  auto columna = [&](const char* c) {
    if (!campos.empty()) valores.push_back(u',');
    campos.push_back(c);
  };
  auto par = [&](const char* c, const QString& v) {
    columna(c);
    anexa(valores, v);
  };
  auto parN = [&](const char* c, rt::Money v) {
    columna(c);
    anexaNumero(valores, v);
  };
  auto parD = [&](const char* c, double v) { parN(c, rt::Money::fromDouble(v)); };
  auto parT = [&](const char* c, const QString& v) {
    columna(c);
    anexaTexto(valores, v);
  };
  auto parC = [&](const char* c, const QString& v, int ancho) {  // a code fitted to its width
    columna(c);
    anexaTexto(valores, utiles().AjustaCodigo(recorta(v), ancho));
  };
  // A blank code becomes SQL NULL here, whereas parC would write whatever the fitting makes of an
  // empty text.
  auto parCN = [&](const char* c, const QString& v, int ancho) {  // the same, NULL when blank
    if (recorta(v).isEmpty()) {
      par(c, QStringLiteral("NULL"));
    } else {
      parC(c, v, ancho);
    }
  };

  QString lotes, cantidades;
  // A row that does not group lots leaves both texts empty, and one that groups but has no lot
  // gives a lone bar in each.
  AgrupaLotesFila(g, r, lotes, cantidades);
  lotes = recorta(lotes).left(250);
  cantidades = lotes.isEmpty() ? QString() : recorta(cantidades).left(250);

  const rt::Money cant = f.m(col::Cant);
  const rt::Money equiv = f.m(col::CantEquiv);
  // The line's own price list wins over the header's; when both are blank, parCN writes NULL.
  QString lista2 = recorta(f(col::Lista));
  if (lista2.isEmpty()) lista2 = recorta(d.IdListaCabecera);
  const bool remitoGorve = k.remitoGorve;
  const double controlada = cantidadControlada(f, d);
  const double marcaExento = rt::Val(f(col::AuxEsExento));
  // The mark may come as -1, and the column takes it without its sign: -1 is stored as 1.
  const double exento = std::fabs(marcaExento);

  par("TC", k.tc);
  par("IdComprobante", k.cpte);
  par("IdComplemento", QStringLiteral("0"));
  parC("IdArticulo", f(col::IdArticulo), 25);
  // The second trim removes a blank left at the end when the cut falls right after a word.
  parT("Descripcion", recorta(recorta(f(col::Descripcion)).left(d.LenDescripcion)));
  // Nro_Lote receives the grouped lots and Nro_Serie, below, their summed quantities in the same
  // order, so the two are read together.
  parT("Nro_Lote", lotes);
  // When blank, the column is left out of the INSERT altogether instead of being written as NULL.
  if (!recorta(f(col::Lote_Origen)).isEmpty()) parC("IdOrigen", f(col::Lote_Origen), 4);
  parT("Nro_Serie", cantidades);
  parCN("IdUnidad", f(col::UD), 4);
  parCN("IdUnidadBase", f(col::IdUnidadBase), 4);
  // Only this column changes sign for a comodato return. The other uses of cant below keep the
  // grid's sign.
  parN("Cantidad", d.DevolucionEnComodato ? -cant : cant);
  parN("CantidadUD", f.m(col::AuxCoeficiente));
  if (d.Maderera) {
    parN("EQUIV_UDBASE", f.m(col::AuxCoeficiente));
  } else {
    // The quantity per equivalent unit: 24 with an equivalence of 2 gives 12. An equivalence of
    // zero or less gives 1, which also avoids the division by zero.
    parN("EQUIV_UDBASE", equiv.raw() > 0 ? rt::Money::fromDouble(cant / equiv) : rt::Money::fromUnits(1));
  }
  parN("Costo", f.m(col::Costo));
  // The pricing callback works the amount out with the perception share; without a callback the
  // grid's own cell is written. TotalFinal follows the same pattern with ImporteBruto.
  parN("Importe", d.ImporteLinea ? d.ImporteLinea(r, d.ProporcionalPercep) : f.m(col::Importe));
  parN("Importe_S_IVA", f.m(col::AuxPrecioSinIVA));
  parN("Impuestos", f.m(col::Impuestos));
  parN("ITC", f.m(col::ITC));
  parN("Total", f.m(col::Total));
  parD("Exento", exento);
  parCN("IdLista", lista2, 4);
  parN("PorcDto", f.m(col::PorcDto));
  parN("ImporteDto", f.m(col::AuxImporteDescuentoArticulo));
  parD("AlicIVA", alicuotaIVA(f, d, k.sinIVA));
  // The surcharge applies only to VAT conditions 2 and 6 and to lines not marked -1. For other
  // lines the column is absent, which changes the column list that Columnas caches.
  if (k.recargo && marcaExento != -1)
    parN("AlicIVARec", f.m(col::RecargoIVANoInscripto));
  parN("TotalFinal", d.ImporteBruto ? d.ImporteBruto(r, d.ProporcionalPercep) : f.m(col::TotalFinal));
  par("IdCaja", k.caja);
  parT("Presentacion", f(col::Presentacion));
  parN("PrecioOld", f.m(col::PrecioSinIVAAnterior));
  if (d.Maderera) {
    parN("Espesor", f.m(col::Espesor));
    parN("Ancho", f.m(col::Ancho));
    parC("UD_PR", f(col::Ud_Pr), 4);
    parN("IMPORTE_UD", f.m(col::Importe_Ud));
  }
  if (controlada > 0) parT("ControladoPor", rt::CStr(rt::Value(controlada)));
  parN("CANTIDAD_ORIGEN", f.m(col::AuxRestoPorAplicar));
  // The sequence is the grid row, so skipped rows leave gaps: articles in rows 1 and 3 are stored
  // as 1 and 3. A voucher that later applies this one finds its lines by this number.
  parN("Secuencia", rt::Money::fromUnits(r));
  parCN("IdDeposito", f(col::Dep), 4);
  par("CANTIDADPREPARADA", QStringLiteral("0"));
  // A delivery note under this billing mode starts with its whole quantity still to be invoiced.
  // The reduce branch below lowers it when an invoice applies the note: 10 delivered and 4
  // invoiced leave 6.
  parN("CANTIDADAFACTURAR", remitoGorve ? cant : rt::Money());
  parN("CANTIDADPREPARADAUD", remitoGorve ? cant : rt::Money());
  parN("StockAct", f.m(col::AuxStockDisponible));
  parN("CANT_BL", f.m(col::CANT_BL));
  parN("CANT_KG", f.m(col::CANT_KG));
  parN("CANT_M3", f.m(col::CANT_M3));
  const QString& nombres = previas.de(campos);
  QString sql;
  // The 48 extra places cover the fixed words, the table name and the brackets, 41 characters in
  // all, so the text is built without growing.
  sql.reserve(nombres.size() + static_cast<qsizetype>(valores.size()) + 48);
  sql += QLatin1String("INSERT INTO ");
  sql += kTabla;
  sql += QLatin1String(" (");
  sql += nombres;
  sql += QLatin1String(") VALUES (");
  sql.append(reinterpret_cast<const QChar*>(valores.data()), static_cast<qsizetype>(valores.size()));
  sql += QLatin1Char(')');
  lista.append(std::move(sql));
  lista.append(QString());

  // The source voucher's lines of the article: the quantities are computed inside the statements.
  if (!k.reduce && !k.prepara) return;
  // The key has no sequence, so it matches each line of the source voucher that holds this
  // article. Only the prepara branch narrows it to one line.
  const QString clave = QStringLiteral(" WHERE TC = ") + db::textLiteral(d.AP_TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                        db::textLiteral(d.AP_SucNroLetra) + QStringLiteral(" AND IDarticulo = ") +
                        db::textLiteral(utiles().AjustaCodigo(recorta(f(col::IdArticulo)), 25));
  const QString q = numero(cant);
  const QString qUD = numero(f.m(col::AuxCoeficiente));
  const QString secuenciaOrigen = recorta(f(col::AuxSecuenciaOrigen));
  if (k.reduce) {
    // These three statements depend on their order: the subtraction may go below zero and the next
    // two bring it back to 0. With 6 pending and 10 invoiced, the first leaves -4 and the second
    // 0.
    AgregaSentencia(lista, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = CANTIDADAFACTURAR - ") + q +
                               QStringLiteral(", CANTIDADAFACTURARUD = CANTIDADAFACTURARUD - ") + qUD +
                               QStringLiteral(", RECEPCION = -999") + clave);
    AgregaSentencia(lista, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURAR = 0") + clave +
                               QStringLiteral(" AND CANTIDADAFACTURAR < 0"));
    // The second quantity has its own floor because either one can turn negative alone, and the
    // other must then keep its value.
    AgregaSentencia(lista, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADAFACTURARUD = 0") + clave +
                               QStringLiteral(" AND CANTIDADAFACTURARUD < 0"));
  } else if (k.prepara && !secuenciaOrigen.isEmpty()) {
    // Without ISNULL, a line never prepared before would stay NULL, since NULL plus a number is
    // NULL in SQL; with it, NULL plus 5 gives 5. A line that does not know its source sequence
    // updates nothing.
    AgregaSentencia(lista, QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET CANTIDADPREPARADA = ISNULL(CANTIDADPREPARADA, 0) + ") +
                               q + QStringLiteral(", CANTIDADPREPARADAUD = ISNULL(CANTIDADPREPARADAUD, 0) + ") + qUD +
                               QStringLiteral(", CANTIDADAFACTURAR = 0, CANTIDADAFACTURARUD = 0, RECEPCION = -999") +
                               clave + QStringLiteral(" AND Secuencia = ") +
                               db::numberLiteral(static_cast<int64_t>(rt::Val(secuenciaOrigen))));
  }
}

// The number a lot quantity starts with, "." as decimal separator.
QString textoCantidad(double v) {
  if (v == std::trunc(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qint64>(v));
  // Fifteen significant digits hide the binary noise of summed fractions: 0.1 plus 0.2 is written
  // as 0.3.
  return QString::number(v, 'g', 15);
}

}  // namespace

// Appends the statements of the rows that have an article, starting at row 1 because row 0 is not
// a line. The fixed literals and the column cache are made once here and shared by the rows.
void AgregaSentenciasLineas(QStringList& ListaDeSentencias, const ui::FlexGrid& Grilla, const DatosLineas& d) {
  const Fijos k(d);
  Columnas columnas;
  for (int r = 1; r < Grilla.Rows(); ++r) {
    if (Grilla.TextMatrix(r, col::IdArticulo).isEmpty()) continue;
    agregaFila(Grilla, r, d, k, columnas, ListaDeSentencias);
  }
}

// Merges repeated lots and sums their quantities. Lots A, B, A with quantities 2, 3, 4 give |A|B|
// and |6|3|, in order of first appearance. A row with no sign of lots or series leaves both
// results empty.
void AgrupaLotesFila(const ui::FlexGrid& Grilla, int Fila, QString& Lotes, QString& Cantidades) {
  Lotes.clear();
  Cantidades.clear();
  const Celdas f(Grilla, Fila);
  const bool agrupa = recorta(f(col::AuxPideSerie)) == QLatin1String("-1") ||
                      recorta(f(col::AuxPidelote)) == QLatin1String("1") || !f(col::AuxNroLote).isEmpty();
  if (!agrupa) return;
  const QString lista = f(col::AuxNroLote);
  const QStringList piezasCantidad = stock::DescomponeSerieLote(f(col::AuxNroSerie));
  // Each lot as ExtraeSerieLote gives it, read in one walk. The split's slots past these give
  // the empty lot, which the initial empty entry takes: they change nothing.
  const QStringList elementos = stock::ElementosSerieLote(lista);
  // Entry 0 is the empty lot. It absorbs the blank pieces and their quantities, and the output
  // loop starts at 1 so that it is never written.
  QStringList distintos{QString()};
  QList<double> sumas{0};
  for (qsizetype i = 0; i < elementos.size(); ++i) {
    const QString& lote = elementos[i];
    // Lots and quantities are paired by position; a lot with no quantity at its position adds 0
    // but still appears in the result.
    const double valor = i < piezasCantidad.size() ? stock::CantidadDeLista(piezasCantidad[i]) : 0;
    const int16_t k = common::BuscaEnArreglo(distintos, lote, 0);
    if (k >= 0) {
      sumas[k] += valor;
    } else {
      distintos.append(lote);
      sumas.append(valor);
    }
  }
  QString l, c;
  l.reserve(lista.size() + 2);
  c.reserve(8 * distintos.size() + 2);
  for (qsizetype k = 1; k < distintos.size(); ++k) {
    l += QLatin1Char('|');
    l += distintos[k];
    c += QLatin1Char('|');
    c += textoCantidad(sumas[k]);
  }
  l += QLatin1Char('|');
  c += QLatin1Char('|');
  Lotes = std::move(l);
  Cantidades = std::move(c);
}

// ---- The form's side ----

void Grabacion::AgruparLotes(ui::FlexGrid& Grilla, QString& Lotes, QString& Cantidades, int32_t Fila) {
  // The results are emptied before the step runs, so a failure inside it leaves empty texts and
  // not those of another row.
  Lotes.clear();
  Cantidades.clear();
  common::StepRunner paso(QStringLiteral("AgruparLotes"));
  paso.ejecuta([&] { paso([&] { AgrupaLotesFila(Grilla, Fila, Lotes, Cantidades); }); });
}

// Gathers what the lines need from the form, the save's state and the session. The type, number,
// VAT condition, applied voucher and perception share are not set here; the caller fills them in.
DatosLineas Grabacion::LeeDatosLineas() {
  DatosLineas d;
  const ui::ControlArray cajas = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
  // The price list box is looked up by name; when the form has none, the header list stays empty
  // and lines without their own list get NULL.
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
  d.UnidadBL = recorta(s.UnidadBL);
  d.IdCaja = s.IdCaja;
  Precios& precios = form.precios();
  // The callbacks hold a reference to the form's pricing object, so the returned data must not be
  // used after the form is gone.
  d.ImporteLinea = [&precios](int r, rt::Money p) { return precios.ObtieneImporteLineaPercepcion(r, p); };
  d.ImporteBruto = [&precios](int r, rt::Money p) { return precios.ObtieneImporteBrutoLinea(r, p); };
  return d;
}

void Grabacion::ActualizaInsumosComprobante(QStringList& ListaDeSentencias, QString& TC, QString& SucNroLetra,
                                            QString& CondIVA, QString& /*CondVta*/, QString& AP_SucNroLetra,
                                            QString& AP_TC, rt::Money& /*Cotiza*/, bool& /*DescargaStock*/,
                                            rt::Money& ProporcionalPercep, rt::Money& /*PorIVA*/,
                                            bool& /*EnComodato*/) {
  // This argument is a result: its incoming value is overwritten. It has to be computed before the
  // rows are built, because the line amounts are worked out from it.
  ProporcionalPercep =
      form.Totales().ImporteProporcionalPercep(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3);
  DatosLineas d = LeeDatosLineas();
  // These fields must be set before AgregaSentenciasLineas, which derives its fixed literals and
  // the reduce and prepara flags from them at its start.
  d.TC = TC;
  d.SucNroLetra = SucNroLetra;
  d.CondIVA = CondIVA;
  d.AP_SucNroLetra = AP_SucNroLetra;
  d.AP_TC = AP_TC;
  d.ProporcionalPercep = ProporcionalPercep;
  AgregaSentenciasLineas(ListaDeSentencias, form.MSFlexGrid2, d);
}

}  // namespace voucher
