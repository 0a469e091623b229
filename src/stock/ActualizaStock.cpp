#include "stock/ActualizaStock.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "stock/ConsultasStock.h"
#include "stock/SeriesLotes.h"
#include "stock/Stock.h"

namespace stock {

namespace col = common::ColArticulo;

namespace {

using helper::utiles;

const QString kCR = QStringLiteral("\r");
const QString kNull = QStringLiteral("NULL");

using common::es;
bool esDelGrid(const QString& v) { return es(v.trimmed(), kDelGrid); }
QString sinComillas(const QString& v) { return QString(v).remove(QLatin1Char('\'')); }
QString literal(const QString& v) { return data::gDB().SQLValue(rt::Value(v), QStringLiteral("'")); }
QString ajusta25(const QString& v) { return utiles().AjustaCodigo(v.trimmed(), 25); }

// Lenient yes/no of a grid cell: blank counts as "0".
bool marca(const QString& celda) { return common::TextoABooleano(celda.isEmpty() ? QStringLiteral("0") : celda, false); }

// The part of a lot element before the lot/series mark, and the part after it.
QString antesDeMarca(const QString& e) {
  const int p = e.indexOf(kMarcaSerieLote);
  return p < 0 ? e : e.left(p);
}
QString despuesDeMarca(const QString& e) {
  const int p = e.indexOf(kMarcaSerieLote);
  return p < 0 ? QString() : e.mid(p + 1);
}
// An element that ends with the mark (a lot without serial) loses it.
QString sinUltimo(const QString& e) {
  QString t = e.trimmed();
  t.chop(1);
  return t;
}

// Runs a statement at once and judges the connection's errors like a row's: the first one is
// shown and the run fails.
bool ejecutaAhora(QString sentencia, CorridaStock& c) {
  data::DB_Dll& base = data::gDB();
  long afectadas = 0;
  base.EjecutaConsultaSQL(sentencia, afectadas);
  const db::Errors& errores = base.gCnn().errors();
  if (errores.isEmpty()) return true;
  ui::MsgBox(errores.first().description, ui::vbCritical, QStringLiteral("Aviso al operador"));
  c.HayError = -1;
  return false;
}

// A statement of the run's own (reception date, lot reservation): into SQLTemp, or at once.
bool emite(const QString& sentencia, CorridaStock& c) {
  if (c.GeneraSentenciaSQL) {
    c.SQLTemp += kCR;
    c.SQLTemp += sentencia;
    return true;
  }
  return ejecutaAhora(sentencia, c);
}

struct Salida {};  // the run ends (a failed statement run at once)

}  // namespace

int16_t TipoAsientoStock(const QString& TC, const QString& TcOrigen, bool EnComodato, const QString& Cuenta) {
  const QString origen = utiles().LimpiaTexto(TcOrigen);
  if (es(TC.trimmed(), "IR") && es(origen, "OC")) return 5;
  if (es(TC.trimmed(), "RMC")) return 5;
  if (es(TC.trimmed(), "IR") && es(origen, "RM")) return 4;
  if (es(TC.trimmed(), "RM")) {
    if (EnComodato) return 2;
    if (Cuenta == data::Cfg(QStringLiteral("CuentaCtroDist"))) return 3;
    return 1;
  }
  return 0;
}

bool PosteoStock::TieneSPNL(const QString& Tcp, const QString& IdCptep) {
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT TOP 1 TC FROM V_MV_STOCK with(nolock) WHERE TC = 'spnl' AND TC_ORIGEN = ") +
                literal(Tcp) + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + literal(IdCptep);
  return base.HayFila(sql, data::DB_Dll::SiNoAbre::SinFila, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
}

QString PosteoStock::ObtieneLoteAutomatico() { return stock::ObtieneLoteAutomatico(); }

namespace {

QString celda(const CorridaStock& c, int columna) { return c.Grid->TextMatrix(c.Fila, columna); }
QString elemento(const CorridaStock& c, int columna, int32_t j) {
  return ExtraeSerieLote(celda(c, columna), static_cast<int16_t>(j));
}

// ---- Set-up ----

void configuracion(CorridaStock& c) {
  c.CargaInsumosProduccion = data::CfgEsSi(data::Cfg(QStringLiteral("CargaInsumosProduccion")));
  c.AsignacionAutomaticaDeLoteING = data::CfgEsSi(data::Cfg(QStringLiteral("AsignacionAutomaticaDeLoteING")));
  c.AsignacionAutomaticaDeLoteINGOP = data::CfgEsSi(data::Cfg(QStringLiteral("AsignacionAutomaticaDeLoteINGOP")));
  c.ConfirmaUDEquiv = data::CfgEsSi(data::Cfg(QStringLiteral("ConfirmaUDEquiv")));
}

void cartel(CorridaStock& c) {
  c.TipoMov = 0;
  if (c.MuestraCartel) helper::progreso().Muestra(QStringLiteral("Grabando Stock...."));
}

void cuenta(CorridaStock& c) {
  c.CuentaCorrida = c.Cuenta;
  c.TcOrigen = utiles().AjustaCodigo(c.TcOrigen.trimmed(), 4);
}

void origen(CorridaStock& c) {
  for (auto [valor, delGrid] :
       {std::pair{&c.TcOrigen, &c.TcOrigenDelGrid}, std::pair{&c.ComprobanteOrigen, &c.CpteOrigenDelGrid}}) {
    if (esDelGrid(*valor))
      *delGrid = true;
    else
      *valor = valor->trimmed().isEmpty() ? kNull : literal(*valor);
  }
}

void irObligatorio(CorridaStock& c) {
  const QString v = data::Cfg(QStringLiteral("IR_Oblig"));
  c.IR_Oblig = !(v.trimmed().isEmpty() || es(v, "NO"));
}

void fechaRecepcion(CorridaStock& c) {
  if (es(c.TC.trimmed(), {"FCC", "RMC"}) && es(sinComillas(c.TcOrigen).trimmed(), "OC") && !c.IR_Oblig) {
    // Inside the save's batch (or judged at once), so a failed save leaves no date behind.
    const QString sentencia = QStringLiteral("UPDATE C_MV_CPTE SET FechaRecepcion = ") + literal(c.fecha) +
                              QStringLiteral(" WHERE TC = ") + c.TcOrigen + QStringLiteral(" AND IDCOMPROBANTE = ") +
                              c.ComprobanteOrigen + QStringLiteral(" AND FechaRecepcion IS NULL");
    if (!emite(sentencia, c)) throw Salida{};
  }
}

void signo(CorridaStock& c) {
  int16_t s = c.SignoRemota != 0 ? c.SignoRemota : ObtieneSignoComprobante(c.TC, false);
  c.Signo = s == 0 ? int16_t(-1) : s;
}

void loteAutomatico(PosteoStock& posteo, CorridaStock& c) {
  const bool op = es(c.TC.trimmed(), "OP");
  if (c.Signo == 1 && (c.AsignacionAutomaticaDeLoteING || (op && c.AsignacionAutomaticaDeLoteINGOP))) {
    const QString lote = posteo.ObtieneLoteAutomatico();
    // The lot is reserved under a unique key in the same transaction: a second save that
    // read the same number fails on the key, and its repeat reads the next one.
    const QString reserva = QStringLiteral("INSERT INTO STK_LOTES_AUTOMATICOS (NroLote, TC, IDCOMPROBANTE) VALUES (") +
                            literal(ajusta25(lote)) + QStringLiteral(",") + literal(utiles().AjustaCodigo(c.TC, 4)) +
                            QStringLiteral(",") + literal(c.SucNroLetra) + QStringLiteral(")");
    c.LoteFijo = lote;
    if (!emite(reserva, c)) throw Salida{};
  }
}

void compras(CorridaStock& c) {
  c.EsCompras = es(data::gDB()
                          .DatosTabla(QStringLiteral("V_TA_CPTE"), c.TC, QStringLiteral("SISTEMA"), QStringLiteral("Codigo"))
                          .trimmed(),
                      "COMPRAS");
  c.EsProduccion = es(c.TC.trimmed(), "OP");
}

void deposito(CorridaStock& c) {
  if (esDelGrid(c.IdDeposito)) return;
  auto& u = utiles();
  if (!c.IdDeposito.trimmed().isEmpty()) {
    c.IdDeposito = literal(u.AjustaCodigo(c.IdDeposito.trimmed(), 4));
  } else {
    const QString defecto = u.AjustaCodigo(data::Cfg(QStringLiteral("DepositoDefault")), 4);
    c.IdDeposito = defecto.trimmed().isEmpty() ? kNull : literal(defecto);
  }
}

void motivo(CorridaStock& c) {
  if (esDelGrid(c.IdMotivoStock)) {
    c.MotivoDelGrid = true;
    return;
  }
  auto& u = utiles();
  QString m = sinComillas(c.IdMotivoStock);
  if (!m.trimmed().isEmpty()) {
    m = literal(u.AjustaCodigo(m, 4));
  } else if (m.isEmpty()) {
    const QString defecto = u.AjustaCodigo(data::Cfg(QStringLiteral("MotivoStockDefault")), 4);
    m = defecto.trimmed().isEmpty() ? QString() : literal(defecto);
  }
  c.IdMotivoStock = m.trimmed().isEmpty() ? kNull : m;
}

void depositoDestino(CorridaStock& c) {
  c.IdDepositoDestino = c.IdDepositoDestino.trimmed().isEmpty()
                            ? kNull
                            : literal(utiles().AjustaCodigo(c.IdDepositoDestino.trimmed(), 4));
}

void pasadas(CorridaStock& c) {
  c.Pasadas = (c.EsTransferencia || c.EsProduccion) ? 2 : 1;
  if (c.EsProduccion && c.HaySPNL) c.Pasadas = 1;
  c.Secuencia = c.SecuenciaFija > 0 ? c.SecuenciaFija : 0;
}

void secuenciaOP(CorridaStock& c) {
  if (!c.EsProduccion) return;
  auto& u = utiles();
  c.IdDepositoDestino = c.IdDeposito;
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT MAX(SECUENCIA) AS Maximo FROM V_MV_STOCK with(nolock) WHERE TC = ") +
                literal(u.AjustaCodigo(c.TC.trimmed(), 4)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                literal(c.SucNroLetra);
  const double maximo = u.TextoADouble(base.TextoPrimeraFila(
      sql, QStringLiteral("Maximo"), data::DB_Dll::SiNoAbre::SinFila, nullptr, db::adOpenForwardOnly, db::adLockReadOnly));
  c.Secuencia = static_cast<float>(maximo != 0 ? maximo + 1 : 0);
}

// ---- Passes ----

// Whether the run's row moves stock in pass p; reads its marks and counts its elements.
bool tomaLinea(CorridaStock& c, int16_t p) {
  auto& u = utiles();
  if (celda(c, col::IdArticulo).isEmpty()) return false;
  if (u.TextoACurrency(celda(c, col::Cant)).isZero() && u.TextoACurrency(celda(c, col::CANT_BL)).isZero()) return false;
  if (c.EsProduccion) {
    const bool entra = celda(c, col::AuxCantidadInsumo) == QLatin1String("-1");
    if ((p == 1 && !entra) || (p == 2 && entra)) return false;
  }
  c.Lote.clear();
  c.Serie.clear();
  c.PideTalle = marca(celda(c, col::UsaTalle).trimmed());
  c.PideSerie = marca(celda(c, col::AuxPideSerie).trimmed());
  c.PideLote = marca(celda(c, col::AuxPidelote).trimmed());
  c.CantidadLinea = u.TextoACurrency(celda(c, col::Cant)).toDouble();
  // Element count.
  const QString c23 = celda(c, col::AuxNroLote);
  const QString c24 = celda(c, col::AuxNroSerie);
  if (c.Signo == -1 || c.PideTalle || c.EsTransferencia)
    c.Elementos = Cuenta_Series_Lotes(c23, QString(), false);
  else
    c.Elementos = Cuenta_Series_Lotes(c24, c23, c.PideSerie);
  // Lots with a quantity each (what a sale took of every lot, given back by its return): every
  // lot an element of its own with its quantity, even where two quantities are equal.
  c.ListaCantidades = false;
  if (c.Signo == 1 && c.PideLote && !c.PideSerie && !c.PideTalle && !c.EsTransferencia && !c.EsProduccion &&
      !marca(celda(c, col::Perecedero)) && c.LoteFijo.trimmed().isEmpty()) {
    const QStringList lotes = ElementosSerieLote(c23), cantidades = ElementosSerieLote(c24);
    int32_t conCantidad = 0;
    for (qsizetype i = 0; i < lotes.size(); ++i)
      if (!lotes[i].trimmed().isEmpty() && i < cantidades.size() && CantidadDeLista(cantidades[i]) != 0) ++conCantidad;
    if (conCantidad > 0) {
      c.ListaCantidades = true;
      c.Elementos = static_cast<int32_t>(lotes.size());
    }
  }
  return true;
}

// Lot, serial and quantity of element j of an incoming row; true when the element is skipped.
bool elementoEntrada(CorridaStock& c, int32_t j) {
  bool saltea = false;
  c.Lote = ajusta25(elemento(c, col::AuxNroLote, j));
  c.Serie = ajusta25(elemento(c, col::AuxNroSerie, j));
  if (c.ListaCantidades) c.Serie.clear();  // the list holds the lots' quantities, not serials
  if (marca(celda(c, col::Perecedero))) {
    c.Lote = ajusta25(celda(c, col::AuxNroLote));
    if (c.Lote.trimmed().isEmpty() && !c.LoteFijo.trimmed().isEmpty()) c.Lote = ajusta25(c.LoteFijo);
  } else if (c.PideTalle) {
    const QString e = elemento(c, col::AuxNroLote, j);
    if (!e.trimmed().isEmpty()) {
      c.Lote = ajusta25(antesDeMarca(e));
      c.Serie.clear();
      c.CantidadElemento = CantidadDeLista(elemento(c, col::AuxNroSerie, j));
      saltea = c.CantidadElemento == 0;
    }
  } else {
    if (!c.Lote.trimmed().isEmpty() && c.Lote.contains(kMarcaSerieLote)) c.Lote = ajusta25(sinUltimo(c.Lote));
    if (c.Lote.trimmed().isEmpty() && !c.LoteFijo.trimmed().isEmpty()) c.Lote = ajusta25(c.LoteFijo);
    if (c.PideSerie) {
      const QString e = elemento(c, c.EsTransferencia ? col::AuxNroLote : col::AuxNroSerie, j);
      if (!e.trimmed().isEmpty()) {
        if (e.contains(kMarcaSerieLote)) {
          c.Lote = antesDeMarca(e);
          c.Serie = despuesDeMarca(e);
        }
        c.Lote = ajusta25(c.Lote);
        c.Serie = ajusta25(c.Serie);
        c.CantidadElemento = c.EsTransferencia ? CantidadDeLista(elemento(c, col::AuxNroSerie, j)) : 1.0;
        saltea = c.CantidadElemento == 0;
      }
    } else if (c.LoteFijo.isEmpty()) {
      if (j > 1 || (c.EsTransferencia && c.PideLote) || c.ListaCantidades)
        c.CantidadElemento = CantidadDeLista(elemento(c, col::AuxNroSerie, j));
      if (c.CantidadElemento == 0) {
        if (c.PideTalle || c.PideSerie || c.PideLote)
          saltea = true;
        else
          c.CantidadElemento = c.CantidadLinea;
      }
    }
  }
  return saltea;
}

// The same of an outgoing row.
bool elementoSalida(CorridaStock& c, int32_t j) {
  bool saltea = false;
  if (celda(c, col::UsaTalle).isEmpty()) c.Grid->setTextMatrix(c.Fila, col::UsaTalle, QStringLiteral("0"));
  if (c.PideTalle) {
    c.Lote = ajusta25(elemento(c, col::AuxNroLote, j));
    if (!c.Lote.trimmed().isEmpty()) c.Lote = ajusta25(sinUltimo(c.Lote));
    c.Serie.clear();
    c.CantidadElemento = CantidadDeLista(elemento(c, col::AuxNroSerie, j));
    saltea = c.CantidadElemento == 0;
  } else {
    const QString e = elemento(c, col::AuxNroLote, j);
    if (!e.trimmed().isEmpty()) {
      c.Lote = e.contains(kMarcaSerieLote) ? antesDeMarca(e) : e;
      c.Serie = despuesDeMarca(e);
      c.Lote = ajusta25(c.Lote);
      c.Serie = ajusta25(c.Serie);
      c.CantidadElemento = CantidadDeLista(elemento(c, col::AuxNroSerie, j));
      saltea = c.CantidadElemento == 0;
    }
  }
  return saltea;
}

// The stock row of the element, appended to SQLTemp or run at once with its cost entry.
void grabaElemento(PosteoStock& posteo, CorridaStock& c) {
  ui::FlexGrid& g = *c.Grid;
  const QString sentencia = FilaStock(c);
  if (c.MuestraCartel)
    helper::progreso().Actualiza(QStringLiteral("Grabando Stock..."),
                                 celda(c, col::IdArticulo).trimmed() + QStringLiteral("  ") + celda(c, col::Descripcion),
                                 QString::number(c.Fila) + QStringLiteral(" de ") + QString::number(g.Rows() - 1));
  if (c.GeneraSentenciaSQL) {
    c.SQLTemp += kCR;
    c.SQLTemp += sentencia;
  } else {
    QString motivo = c.IdMotivoStock, tc = c.TC, suc = c.SucNroLetra.left(4), nro = c.SucNroLetra.mid(4, 8),
            letra = c.SucNroLetra.mid(12, 1), f = c.fecha;
    bool esDebito = true;
    int16_t secuenciaAsiento = 1;
    const QString asiento =
        posteo.GeneraAsientoStock(g, motivo, tc, suc, nro, letra, f, esDebito, c.TipoMov, c.Fila, secuenciaAsiento);
    if (!ejecutaAhora(sentencia + QStringLiteral("\r\n ") + asiento, c)) throw Salida{};
  }
}

// Element j of the row: numbered, read and written. False when the rest of the row is left.
bool elementoLinea(PosteoStock& posteo, CorridaStock& c, int32_t j) {
  c.Elemento = j;
  c.CantidadElemento = utiles().TextoADouble(celda(c, col::Cant));
  const bool saltea = c.Signo == 1 ? elementoEntrada(c, j) : elementoSalida(c, j);
  if (saltea) {
    c.Secuencia -= 1;  // a skipped element uses no number
    return true;
  }
  if (c.CantidadElemento < 0 && c.EsProduccion && c.HaySPNL) return false;
  grabaElemento(posteo, c);
  return true;
}

// Whether the row has an element after j.
bool otroElemento(const CorridaStock& c, int32_t j) {
  return (c.Signo == 1 && !(c.PideTalle || c.PideSerie) && !c.ListaCantidades)
             ? (j < c.CantidadLinea && c.Elementos > 1 && j <= c.Elementos)
                                                          : (j < c.Elementos && c.Elementos > 1);
}

// One pass over the grid's rows, each element a step of its own.
void pasada(PosteoStock& posteo, CorridaStock& c, rt::StepRunner& paso, int16_t p) {
  c.Pasada = p;
  if (c.EsProduccion)
    c.Signo = p == 1 ? 1 : -1;
  else if (c.EsTransferencia)
    c.Signo = p == 1 ? -1 : 1;
  const int filas = c.Grid->Rows();
  for (int32_t r = 1; r < filas; ++r) {
    c.Fila = r;
    bool tomada = false;
    paso([&] { tomada = tomaLinea(c, p); });
    if (!tomada) continue;

    int32_t j = 0;
    for (;;) {
      const float secuencia0 = c.Secuencia;
      const int32_t j0 = j;
      bool dejaLinea = false;
      paso([&] {
        c.Secuencia = secuencia0 + 1;
        j = j0 + 1;
        dejaLinea = !elementoLinea(posteo, c, j);
      });
      if (dejaLinea || !otroElemento(c, j)) break;
    }
  }
}

// ---- End ----

void descargaInsumos(PosteoStock& posteo, CorridaStock& c) {
  c.Pasada = static_cast<int16_t>(c.Pasadas + 1);
  posteo.DescargaInsumos(c);
  if (c.HayError == -1) throw Salida{};
}

void descargaInsumosDestino(PosteoStock& posteo, CorridaStock& c) {
  if (!c.EsTransferencia) return;
  c.Pasada = 3;
  c.Signo = static_cast<int16_t>(-c.Signo);
  posteo.DescargaInsumos(c);
  if (c.HayError == -1) throw Salida{};
}

void cierraCartel(CorridaStock& c) {
  if (c.MuestraCartel) helper::progreso().Cierra();
}

void asientoStock(PosteoStock& posteo, CorridaStock& c) {
  if (!c.GeneraSentenciaSQL) return;
  const int16_t tipo = TipoAsientoStock(c.TC, c.TcOrigen, c.EnComodato, c.CuentaCorrida);
  QString motivo = c.IdMotivoStock, tc = c.TC, suc = c.SucNroLetra.left(4), nro = c.SucNroLetra.mid(4, 8),
          letra = c.SucNroLetra.mid(12, 1), f = c.fecha;
  bool esDebito = true;
  int16_t secuenciaAsiento = 1;
  const QString asiento =
      posteo.GeneraAsientoStock(*c.Grid, motivo, tc, suc, nro, letra, f, esDebito, tipo, 0, secuenciaAsiento);
  c.TipoMov = tipo;
  c.SQLTemp += kCR + asiento;
}

}  // namespace

void PosteoStock::ActualizaStock(ui::FlexGrid& MSFlexGrid2, const QString& TC, const QString& SucNroLetra,
                                 const QString& IdComplemento, QString& fecha, QString& IdDeposito,
                                 QString& IdDepositoDestino, QString& IdMotivoStock, QString& TcOrigen,
                                 QString& ComprobanteOrigen, bool EsTransferencia, QString& Cuenta,
                                 bool GeneraSentenciaSQL, QString& SQLTemp, int16_t& HayError, QString& IdTecnico,
                                 QString& LoteFijo, QString& Aduana, QString& LoteOrigen, int16_t SignoRemota,
                                 bool MuestraCartel, QString& IdVendedor, float SecuenciaFija, QString& ArtMoneda,
                                 rt::Money ArtCotizacion) {
  pasos_.clear();
  HayError = 0;
  data::Session& sesion = data::Session::current();
  if (sesion.UnegocioSesion.trimmed().isEmpty()) {
    ui::MsgBox(QStringLiteral("ERROR EN ASIGNACION DE UNIDAD DE NEGOCIO\r\nVerifique si el usuario tiene asignado una "
                              "unidad de negocio"),
               ui::vbCritical, QStringLiteral("Atencion!"));
    HayError = -1;
    return;
  }

  CorridaStock c;
  c.Grid = &MSFlexGrid2;
  c.TC = TC;
  c.SucNroLetra = SucNroLetra;
  c.IdComplemento = IdComplemento;
  c.fecha = fecha;
  c.IdDeposito = IdDeposito;
  c.IdDepositoDestino = IdDepositoDestino;
  c.IdMotivoStock = IdMotivoStock;
  c.TcOrigen = TcOrigen;
  c.ComprobanteOrigen = ComprobanteOrigen;
  c.EsTransferencia = EsTransferencia;
  c.Cuenta = Cuenta;
  c.GeneraSentenciaSQL = GeneraSentenciaSQL;
  c.SQLTemp = SQLTemp;
  c.IdTecnico = IdTecnico;
  c.LoteFijo = LoteFijo;
  c.Aduana = Aduana;
  c.LoteOrigen = LoteOrigen;
  c.SignoRemota = SignoRemota;
  c.MuestraCartel = MuestraCartel;
  c.IdVendedor = IdVendedor;
  c.SecuenciaFija = SecuenciaFija;
  c.ArtMoneda = ArtMoneda;
  c.ArtCotizacion = ArtCotizacion;
  c.PIVA = PIVA;
  c.gLenDesc = gLenDesc;

  auto& progreso = helper::progreso();
  rt::StepRunner paso(QStringLiteral("ActualizaStock"), [&](rt::RuntimeError& e) {
    progreso.Cierra();
    return data::gDB().TratamientoErrores(e, 18, QStringLiteral("ActualizaStock"));
  });
  const auto nombrado = [&](const char* nombre, auto&& cuerpo) {
    pasos_ << QString::fromLatin1(nombre);
    paso(cuerpo);
  };

  const bool completa = paso.ejecuta([&] {
    try {
      nombrado("Configuracion", [&] { configuracion(c); });
      nombrado("Cartel", [&] { cartel(c); });
      nombrado("Cuenta", [&] { cuenta(c); });
      nombrado("TieneSPNL", [&] {
        if (es(c.TC.trimmed(), "OP")) c.HaySPNL = TieneSPNL(c.TC, c.SucNroLetra);
      });
      nombrado("Origen", [&] { origen(c); });
      nombrado("IR_Oblig", [&] { irObligatorio(c); });
      nombrado("FechaRecepcion", [&] { fechaRecepcion(c); });
      nombrado("Signo", [&] { signo(c); });
      nombrado("LoteAutomatico", [&] { loteAutomatico(*this, c); });
      nombrado("Compras", [&] { compras(c); });
      nombrado("Deposito", [&] { deposito(c); });
      nombrado("Motivo", [&] { motivo(c); });
      nombrado("DepositoDestino", [&] { depositoDestino(c); });
      nombrado("Pasadas", [&] { pasadas(c); });
      nombrado("SecuenciaOP", [&] { secuenciaOP(c); });
      // Some 750 characters a row: the text grows once, not by doubling over the run.
      if (c.GeneraSentenciaSQL)
        c.SQLTemp.reserve(c.SQLTemp.size() + qsizetype(MSFlexGrid2.Rows()) * c.Pasadas * 800);
      for (int16_t p = 1; p <= c.Pasadas; ++p) {
        pasos_ << QStringLiteral("Pasada %1").arg(p);
        pasada(*this, c, paso, p);
      }
      nombrado("DescargaInsumos", [&] { descargaInsumos(*this, c); });
      nombrado("DescargaInsumosDestino", [&] { descargaInsumosDestino(*this, c); });
      nombrado("CierraCartel", [&] { cierraCartel(c); });
      nombrado("AsientoStock", [&] { asientoStock(*this, c); });
    } catch (const Salida&) {
      progreso.Cierra();
      c.HayError = -1;
    }
  });
  if (!completa) {
    progreso.Cierra();
    c.HayError = -1;
  }
  // Whatever way the run ends, the caller sees the normalised arguments and what was collected.
  IdDeposito = c.IdDeposito;
  IdDepositoDestino = c.IdDepositoDestino;
  IdMotivoStock = c.IdMotivoStock;
  TcOrigen = c.TcOrigen;
  ComprobanteOrigen = c.ComprobanteOrigen;
  LoteFijo = c.LoteFijo;
  SQLTemp = c.SQLTemp;
  HayError = c.HayError;
}

}  // namespace stock
