/*
 * Builds the text of one INSERT into V_MV_STOCK from the current grid line and the run state in
 * CorridaStock. A short-lived Fila is made for each row; its section methods append column names
 * to one buffer and the matching SQL literals to another. The names are joined only at the end,
 * and the joined list is reused while rows name the same columns. The run state outlives the row:
 * it keeps cached literals, the deposit that a second pass needs, and values the row strips of
 * quotes. Some grid cells are rewritten and then read again, so the order of the steps matters.
 */
#include "stock/FilaStock.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FlexGrid.h"
#include "stock/Stock.h"

#include <cmath>
#include <limits>
#include <string>

namespace stock {

namespace col = common::ColArticulo;

namespace {

using helper::utiles;

const QString kTexto = QStringLiteral("'");

// Run values may arrive as quoted literals. The quotes come off here because texto() makes the
// literal itself and would otherwise quote them twice.
QString sinComillas(const QString& v) { return QString(v).remove(QLatin1Char('\'')); }

// Recognises the word NULL in either case, with blanks around it. An empty text is not NULL here,
// so callers treat it separately.
bool esNull(const QString& v) { return v.trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0; }

// A count cell: rounded half to even, beyond a 32-bit whole number it overflows.
int32_t cuentaEntera(const QString& celda) {
  // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double d = std::nearbyint(utiles().TextoADouble(celda));
  // The test is written as a negated range so that NaN, for which both comparisons are false, also
  // raises the overflow.
  if (!(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max()))
    throw rt::RuntimeError(rt::kErrOverflow, QStringLiteral("Desbordamiento"), QStringLiteral("ActualizaStock"));
  return static_cast<int32_t>(d);
}

// One row under construction. It borrows its two buffers from the run, so two Fila objects must
// not be building for the same CorridaStock at once.
class Fila {
 public:
  explicit Fila(CorridaStock& c)
      : c_(c), g_(*c.Grid), base_(data::gDB()), u_(utiles()), campos_(c.CamposEnCurso), valores_(c.ValoresEnCurso) {
    // Clearing keeps the capacity already gained, so after the first rows these buffers rarely
    // need to allocate.
    campos_.clear();
    valores_.clear();
    campos_.reserve(64);
    valores_.reserve(640);
  }

  const QString& celda(int columna) const { return g_.TextMatrix(c_.Fila, columna); }
  double monto(int columna) const { return u_.TextoACurrency(celda(columna)).toDouble(); }
  // A blank cell is read as "0" instead of being passed on as an empty text.
  bool marca(int columna) const {
    const QString t = celda(columna).trimmed();
    return common::TextoABooleano(t.isEmpty() ? QStringLiteral("0") : t, false);
  }

  // The literals as DB_Dll::SQLValue writes them for a text ("'") and a number ("@"), written
  // straight into the row: a row carries some forty of them.
  void texto(const char* campo, const QString& valor) {
    columna(campo);
    db::appendTextLiteral(valores_, valor);
  }
  // The same, made once while its source text stays the same.
  template <class F>
  void textoFijo(const char* campo, CorridaStock::LiteralFijo& l, const QString& fuente, F&& valor) {
    columna(campo);
    // The flag hecho is needed besides the comparison: a fresh entry has an empty fuente, which
    // would match an empty source text and append nothing, leaving a column without its value. The
    // function valor runs only when the literal has to be made.
    if (!l.hecho || l.fuente != fuente) {
      l.literal.clear();
      db::appendTextLiteral(l.literal, valor());
      l.fuente = fuente;
      l.hecho = true;
    }
    valores_ += l.literal;
  }
  void textoONull(const char* campo, const QString& valor) {
    // Only a text of length zero becomes NULL; one made of blanks is written as text, so callers
    // trim first where blank should mean NULL.
    if (valor.isEmpty()) return literal(campo, QStringLiteral("NULL"));
    texto(campo, valor);
  }
  void importe(const char* campo, rt::Money valor) {
    columna(campo);
    db::appendNumberLiteral(valores_, valor);
  }
  // Infinity and NaN have no SQL number, so a default Money is written in their place.
  void numero(const char* campo, double valor) { importe(campo, std::isfinite(valor) ? rt::CCurOfText(valor) : rt::Money()); }
  void numeroCelda(const char* campo, int columna) { importe(campo, u_.TextoACurrency(celda(columna))); }
  // The text goes in as it stands, without quoting, so it must already be a complete SQL literal.
  void literal(const char* campo, const QString& valor) {
    columna(campo);
    // constData(): utf16() copies a literal's text to end it with a null.
    valores_.append(reinterpret_cast<const char16_t*>(valor.constData()), size_t(valor.size()));
  }

  QString construye();

 private:
  // Starts a column: each call must be followed by exactly one value, or names and values stop
  // matching. The comma goes before every value but the first. The pointer is kept, not the text,
  // and is compared again on later rows, so names must be string literals.
  void columna(const char* campo) {
    if (!campos_.empty()) valores_ += u',';
    campos_.push_back(campo);
  }
  const QString& nombres();
  QString deposito();
  QString depositoDeCelda(const QString& linea) const;
  QString depositoDestino();
  double cantidad(bool conLoteOSerie);
  void cabecera(data::Session& sesion);
  void loteDespachoYSerie();
  double cantidades(bool conLoteOSerie, double signo);
  void cuentaProveedor();
  void motivo();
  void valores();
  void origen();
  void resto(data::Session& sesion, double signo);

  CorridaStock& c_;
  ui::FlexGrid& g_;
  data::DB_Dll& base_;
  helper::ClsUtiles& u_;
  // The row's columns and values in their order, as common::ArmaInsert joins them.
  std::vector<const char*>& campos_;
  std::u16string& valores_;
};

// On pass 1 the row belongs to the source deposit, on a later pass to the destination. The pass 1
// literal is also stored in the run, where depositoDestino() finds it on pass 2.
QString Fila::deposito() {
  if (c_.Pasada != 1) return c_.IdDepositoDestino;
  QString literal;
  if (c_.SignoRemota == 1) {
    literal = c_.IdDeposito;
  } else {
    // The run's rows mostly name one deposit: its literal is made again when the cell changes.
    const QString& linea = celda(col::Dep);
    // The key is the untrimmed cell. A blank cell caches the run's own deposit, so this relies on
    // IdDeposito not changing between the rows of a run.
    if (c_.DepositoHecho && linea == c_.DepositoCelda) {
      literal = c_.DepositoLiteral;
    } else {
      literal = depositoDeCelda(linea.trimmed());
      c_.DepositoCelda = linea;
      c_.DepositoLiteral = literal;
      c_.DepositoHecho = true;
    }
  }
  // SignoRemota 1 takes IdDeposito directly, which can still be the marker; the marker must not
  // reach the SQL.
  if (literal.compare(QLatin1String(kDelGrid), Qt::CaseInsensitive) == 0) literal = QStringLiteral("NULL");
  c_.DepositoPrimeraPasada = literal;
  return literal;
}

// The deposit literal of a line's trimmed deposit cell (blank: the run's).
QString Fila::depositoDeCelda(const QString& linea) const {
  QString valor = linea.isEmpty() ? c_.IdDeposito : linea;
  if (valor.compare(QLatin1String(kDelGrid), Qt::CaseInsensitive) == 0) valor.clear();  // no deposit to write
  if (valor.isEmpty() || valor.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return QStringLiteral("NULL");
  valor = u_.AjustaCodigo(valor, 4);
  // The run's deposit can come already quoted while a cell holds a bare code; a closing quote
  // tells them apart, so neither is quoted twice.
  return valor.endsWith(QLatin1Char('\'')) ? valor : db::textLiteral(valor);
}

// The other end of a transfer. Moving from A to B, pass 1 writes deposit A with destination B, and
// pass 2 writes deposit B with destination A. Pass 2 uses the last deposit stored by pass 1, so
// the pass 1 row of the same line must be the latest one built.
QString Fila::depositoDestino() {
  if (c_.Pasada == 1) return u_.AjustaCodigo(c_.IdDepositoDestino, 4);
  return c_.DepositoPrimeraPasada.isEmpty() ? QStringLiteral("null") : u_.AjustaCodigo(c_.DepositoPrimeraPasada, 4);
}

// Unsigned quantity of this element in the row's unit; it also refreshes CantidadLinea. For
// incoming stock, sizes and serials without a lot are tested first.
double Fila::cantidad(bool conLoteOSerie) {
  c_.CantidadLinea = monto(col::Cant);
  if (c_.Signo == 1) {
    if (marca(col::UsaTalle)) return c_.CantidadElemento;
    if (!c_.Serie.trimmed().isEmpty() && c_.Lote.trimmed().isEmpty()) return c_.CantidadElemento;
    // A line of 5 split into 5 serial elements gives 1 for each; with a single element the same
    // line gives 5.
    if (marca(col::AuxPideSerie) && conLoteOSerie) return c_.Elementos > 1 ? 1.0 : c_.CantidadLinea;
    return c_.CantidadElemento;
  }
  if (c_.CantidadElemento > 0 || conLoteOSerie) {
    const bool otraUnidad =
        celda(col::UD).trimmed().compare(celda(col::IdUnidadBase).trimmed(), Qt::CaseInsensitive) != 0;
    // In a unit other than the base one with a coefficient other than 1, the line's own quantity
    // is used and the base quantity cell is left alone.
    if (otraUnidad && monto(col::AuxCoeficiente) != 1) return c_.CantidadLinea;
    // cantidades() reads this cell afterwards for CantidadUD. For an element of 3 in a line of 10
    // it now holds 3, so the base quantity follows the element and not the line.
    g_.setTextMatrix(c_.Fila, col::CantidadBase, rt::CStr(rt::Value(c_.CantidadElemento)));
    return c_.CantidadElemento;
  }
  return c_.CantidadLinea;
}

// The order of these calls fixes the order of the columns. Keeping it the same from row to row is
// what lets nombres() reuse its list.
QString Fila::construye() {
  data::Session& sesion = data::Session::current();
  const double signo = c_.Signo;
  const bool conLoteOSerie = !c_.Lote.trimmed().isEmpty() || !c_.Serie.trimmed().isEmpty();
  cabecera(sesion);
  loteDespachoYSerie();
  cantidades(conLoteOSerie, signo);
  cuentaProveedor();
  motivo();
  valores();
  origen();
  resto(sesion, signo);
  static const QString kInicio = QStringLiteral("INSERT INTO V_MV_STOCK(");
  static const QString kValores = QStringLiteral(") VALUES (");
  QString sentencia;
  // Taken only after all the sections have run, since each of them adds names.
  const QString& columnas = nombres();
  sentencia.reserve(kInicio.size() + kValores.size() + columnas.size() + qsizetype(valores_.size()) + 1);
  sentencia += kInicio;
  sentencia += columnas;
  sentencia += kValores;
  sentencia.append(reinterpret_cast<const QChar*>(valores_.data()), qsizetype(valores_.size()));
  sentencia += QLatin1Char(')');
  return sentencia;
}

// The same names as the run's last row (the same literals, so the same texts): its list again.
const QString& Fila::nombres() {
  // Compares pointers, not texts. A column written only for some rows, such as IdTecnico or
  // CuentaProveedor, makes the lists differ and the names are joined again. The first row never
  // matches, because its list is not empty and the stored one is.
  if (campos_ == c_.CamposFila) return c_.NombresFila;
  QString& t = c_.NombresFila;
  t.clear();
  for (const char* campo : campos_) {
    if (!t.isEmpty()) t += QLatin1Char(',');
    t += QLatin1String(campo);
  }
  c_.CamposFila = campos_;
  return t;
}

void Fila::cabecera(data::Session& sesion) {
  textoFijo("TC", c_.LiteralTC, c_.TC, [&] { return u_.AjustaCodigo(c_.TC, 4); });
  texto("IdComprobante", c_.SucNroLetra);
  if (!c_.EsCompras) literal("IdComplemento", c_.IdComplemento);
  // llround takes halves away from zero, so 2.5 gives 3, unlike the rounding in cuentaEntera().
  importe("Secuencia", rt::Money::fromUnits(std::llround(c_.Secuencia)));
  texto("Fecha", c_.fecha);
  if (!sesion.IdCaja.trimmed().isEmpty()) {
    // The session's own value is corrected, not a copy, so later rows find it without quotes. With
    // a blank box the column is left out of the row altogether.
    if (sesion.IdCaja.contains(QLatin1Char('\''))) sesion.IdCaja = sinComillas(sesion.IdCaja);
    textoFijo("IdCaja", c_.LiteralCaja, sesion.IdCaja, [&] { return u_.AjustaCodigo(sesion.IdCaja, 4); });
  }
  literal("IdDeposito", deposito());
  if (c_.EsTransferencia) literal("IDDEPOSITO_DESTINO", depositoDestino());
  texto("IdPosicion", sinComillas(celda(col::Ancho).trimmed()));
  texto("IdArticulo", u_.AjustaCodigo(celda(col::IdArticulo).trimmed(), 25));
  QString descripcion = celda(col::Descripcion).trimmed();
  // The cut comes before the quotes are removed, so with a limit of 100 a text holding two quotes
  // within its first 100 characters ends up with 98.
  if (descripcion.size() > c_.gLenDesc) descripcion = descripcion.left(c_.gLenDesc);
  texto("Descripcion", sinComillas(descripcion));
}

// Lot, dispatch and serial.
void Fila::loteDespachoYSerie() {
  // A blank lot becomes empty and so NULL; otherwise the first 25 characters are written, leading
  // blanks included, while the lookup below uses the trimmed lot as its key.
  const QString lote = c_.Lote.trimmed().isEmpty() ? QString() : c_.Lote.left(25);
  textoONull("NroLote", lote);
  QString despachoControl, despachoOrigen;
  if (!lote.isEmpty()) {
    const QString clave = c_.Lote.trimmed();
    const auto leido = c_.DespachosLeidos.constFind(clave);
    if (leido != c_.DespachosLeidos.cend()) {
      despachoControl = leido->first;
      despachoOrigen = leido->second;
    } else if (LeeDatosDespacho(c_.Lote, despachoControl, despachoOrigen)) {
      // Only successful reads are remembered; a lot for which the read returns false is asked for
      // again on its next row.
      c_.DespachosLeidos.insert(clave, {despachoControl, despachoOrigen});
    }
  }
  // The first non-blank source wins: the line's control mark, the line's customs value, the run's
  // customs value, then the lot's dispatch. The origin below follows the same idea: line, run,
  // dispatch.
  QString controlado = celda(col::ControladoPor).trimmed();
  if (controlado.isEmpty()) controlado = sinComillas(celda(col::Lote_Aduana).trimmed());
  if (controlado.isEmpty()) controlado = sinComillas(c_.Aduana.trimmed());
  if (controlado.isEmpty()) controlado = despachoControl;
  texto("ControladoPor", controlado);
  QString origen = celda(col::Lote_Origen).trimmed();
  if (origen.isEmpty()) origen = c_.LoteOrigen.trimmed();
  if (origen.isEmpty()) origen = despachoOrigen.trimmed();
  textoONull("IdOrigen", u_.AjustaCodigo(origen, 4));
  // The receiving row of a transfer carries no serial when the article does not ask for one, even
  // if the element has a serial.
  if (c_.EsTransferencia && c_.Pasada == 2 && !marca(col::AuxPideSerie))
    literal("NroSerie", QStringLiteral("NULL"));
  else
    textoONull("NroSerie", c_.Serie.trimmed().isEmpty() ? QString() : c_.Serie.left(25));
}

// The quantity in the row's unit and in the base unit.
double Fila::cantidades(bool conLoteOSerie, double signo) {
  const QString unidad = celda(col::UD).trimmed();
  textoONull("IdUnidad", u_.AjustaCodigo(unidad, 4));

  // Must come before the base-unit rules, because cantidad() may rewrite the CantidadBase cell
  // they read.
  const double q = cantidad(conLoteOSerie) * signo;
  numero("Cantidad", q);
  // Adjusted in the grid first, since the ConfirmaUDEquiv branch writes this cell as the base
  // unit.
  g_.setTextMatrix(c_.Fila, col::UDEquiv, u_.AjustaCodigo(celda(col::UDEquiv).trimmed(), 4));
  if (celda(col::Pesable).trimmed().isEmpty()) g_.setTextMatrix(c_.Fila, col::Pesable, QStringLiteral("0"));

  // Base-unit quantity: the first rule that applies.
  const QString unidadBase = celda(col::IdUnidadBase).trimmed();
  if (marca(col::Pesable)) {
    // A weighable line without a base unit writes neither CantidadUD nor IdUnidadBase; both
    // columns are absent from the INSERT.
    if (!unidadBase.isEmpty()) {
      numero("CantidadUD", signo * monto(col::CantidadBase));
      texto("IdUnidadBase", u_.AjustaCodigo(unidadBase, 4));
    }
  } else if (c_.ConfirmaUDEquiv) {
    numero("CantidadUD", signo * monto(col::CantEquiv));
    texto("IdUnidadBase", u_.AjustaCodigo(celda(col::UDEquiv).trimmed(), 4));
  } else if (!unidadBase.isEmpty()) {
    // With a lot or serial the base quantity equals the row's. Otherwise it comes from the cell:
    // an outgoing line of 5 boxes with coefficient 12 and a base cell of 60 writes Cantidad -5 and
    // CantidadUD -60. An incoming line whose base cell is 0 falls back to the row's quantity.
    double ud = 0;
    if (conLoteOSerie)
      ud = q;
    else if (c_.Signo == -1)
      ud = signo * monto(col::CantidadBase);
    else
      ud = monto(col::CantidadBase) == 0 && q != 0 ? q : signo * monto(col::CantidadBase);
    numero("CantidadUD", ud);
    texto("IdUnidadBase", u_.AjustaCodigo(unidadBase, 4));
  } else {
    // Without a base unit, the row's own unit stands in for it.
    numero("CantidadUD", conLoteOSerie ? q : signo * monto(col::Cant));
    texto("IdUnidadBase", u_.AjustaCodigo(unidad, 4));
  }
  return q;
}

// Supplier account.
void Fila::cuentaProveedor() {
  QString cuenta = c_.Cuenta.trimmed();
  // "PorDefault" asks for the account on the article's record; if there is none, the word NULL
  // makes the column drop out below.
  if (cuenta.compare(QLatin1String("PorDefault"), Qt::CaseInsensitive) == 0) {
    cuenta = base_.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), u_.AjustaCodigo(celda(col::IdArticulo).trimmed(), 25),
                              QStringLiteral("CUENTAPROVEEDOR"), QStringLiteral("IDARTICULO"))
                 .trimmed();
    if (cuenta.isEmpty()) cuenta = QStringLiteral("NULL");
  }
  // Stored even when it is NULL, so the run ends with the account of its last row.
  c_.CuentaCorrida = cuenta;
  if (!esNull(cuenta)) texto("CuentaProveedor", cuenta);
}

// Stock motive.
void Fila::motivo() {
  // Read again for every row, because the run's field is overwritten below. The quotes give it the
  // same form as a prepared argument.
  if (c_.MotivoDelGrid) c_.IdMotivoStock = kTexto + u_.AjustaCodigo(celda(col::MotivoStock), 4) + kTexto;
  if (esNull(c_.IdMotivoStock)) {
    literal("IdMotivoStock", QStringLiteral("NULL"));
  } else {
    // The run keeps the bare code, and a later row that starts from it has no quotes left to
    // remove, so repeating this step is harmless.
    c_.IdMotivoStock = u_.AjustaCodigo(sinComillas(c_.IdMotivoStock).trimmed(), 4);
    textoONull("IdMotivoStock", c_.IdMotivoStock);
  }
}

// Price, cost, taxes and discount.
void Fila::valores() {
  numeroCelda("PrecioVenta", col::Importe);
  numeroCelda("Importe_S_Iva", col::AuxPrecioSinIVA);
  double costo = monto(col::Costo);
  // The cost read from the article is not written back to the grid, so each element of a line
  // without cost reads it again.
  if (costo == 0)
    costo = u_.TextoACurrency(base_.DatosTabla(QStringLiteral("V_MA_ARTICULOS"),
                                               u_.AjustaCodigo(celda(col::IdArticulo).trimmed(), 25), QStringLiteral("COSTO"),
                                               QStringLiteral("idarticulo"), rt::Value(int32_t(8)), QString(), false))
                .toDouble();
  numero("Costo", costo);
  // Added as Money, without passing through double.
  importe("Impuestos", u_.TextoACurrency(celda(col::Impuestos)) + u_.TextoACurrency(celda(col::ITC)));
  numeroCelda("DtoItem", col::PorcDto);
}

// Origin voucher.
void Fila::origen() {
  // The cell holds the type in its first 4 characters and the voucher in the next 13: "FC
  // 000100001234A" gives "FC" and "000100001234A".
  const QString cpteOrigen = celda(col::AuxCpteOrigen);
  if (c_.TcOrigenDelGrid) c_.TcOrigen = cpteOrigen.left(4).trimmed();
  if (esNull(c_.TcOrigen)) {
    literal("Tc_Origen", QStringLiteral("NULL"));
  } else {
    c_.TcOrigen = sinComillas(c_.TcOrigen);
    textoONull("Tc_Origen", c_.TcOrigen);
  }
  // SQLValue already returns a literal, hence literal() and not texto() below.
  if (c_.CpteOrigenDelGrid) c_.ComprobanteOrigen = base_.SQLValue(rt::Value(cpteOrigen.mid(4, 13).trimmed()), kTexto);
  literal("IdComprobante_Origen", c_.ComprobanteOrigen);
  numeroCelda("Id_Origen", col::AuxIdCpteOrigen);
}

// VAT, technician, equivalence and the remaining columns.
void Fila::resto(data::Session& sesion, double signo) {
  double iva = monto(col::IVA);
  // A zero rate is kept only for an exempt line, marked -1; otherwise the run's rate replaces it.
  // With PIVA 10, a line at 0 writes 10, and an exempt one writes 0.
  if (iva == 0 && static_cast<int32_t>(std::nearbyint(monto(col::AuxEsExento))) != -1) iva = c_.PIVA;
  numero("IVARI", iva);
  numeroCelda("IVARNI", col::RecargoIVANoInscripto);
  if (!esNull(c_.IdTecnico)) texto("IdTecnico", u_.AjustaCodigo(c_.IdTecnico, 4));
  // Filled in before it is read, so a blank coefficient is written as 1.
  if (celda(col::AuxCoeficiente).trimmed().isEmpty()) g_.setTextMatrix(c_.Fila, col::AuxCoeficiente, QStringLiteral("1"));
  numeroCelda("EQUIV_UDBASE", col::AuxCoeficiente);
  numeroCelda("IDINSERT", col::IDINSERT);
  numeroCelda("IDCOMPULSA", col::IDCOMPULSA);
  numeroCelda("Oferta", col::Oferta);
  texto("IdVendedor", c_.IdVendedor);
  numeroCelda("Importe_Ud", col::Importe_Ud);
  texto("Ud_Pr", u_.AjustaCodigo(celda(col::Ud_Pr), 4));
  textoFijo("UNEGOCIO", c_.LiteralUnegocio, sesion.UnegocioSesion,
            [&] { return u_.AjustaCodigo(sesion.UnegocioSesion.trimmed(), 4); });
  textoFijo("ARTMONEDA", c_.LiteralMoneda, c_.ArtMoneda, [&] { return u_.AjustaCodigo(c_.ArtMoneda, 4); });
  importe("ARTCOTIZACION", c_.ArtCotizacion);
  numeroCelda("EnComodato", col::EnComodato);
  // Stays set for the rest of the run once one row turns it on.
  if (!c_.EnComodato && monto(col::EnComodato) == 1) c_.EnComodato = true;
  // The three counts are whole numbers; one beyond 32 bits throws here, so no statement is
  // returned for the row.
  numero("CANT_BL", cuentaEntera(celda(col::CANT_BL)) * signo);
  numero("CANT_KG", cuentaEntera(celda(col::CANT_KG)) * signo);
  numero("CANT_M3", cuentaEntera(celda(col::CANT_M3)) * signo);
}

}  // namespace

QString FilaStock(CorridaStock& c) { return Fila(c).construye(); }

}  // namespace stock
