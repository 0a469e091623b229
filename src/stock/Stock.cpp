#include "stock/Stock.h"

#include "accounting/ast.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"

#include <QString>

namespace stock {

namespace {

// The coefficient of the article's row stored from `de` to `a`; empty when none.
QString coeficiente(const QString& codigo, const QString& de, const QString& a) {
  data::DB_Dll& base = data::gDB();
  helper::ClsUtiles& u = helper::utiles();
  const QString condicion =
      QStringLiteral("idunidad = ") + base.SQLValue(rt::Value(u.AjustaCodigo(rt::Trim(de), 4)), QStringLiteral("'")) +
      QStringLiteral(" AND idunidad_equiv = ") +
      base.SQLValue(rt::Value(u.AjustaCodigo(rt::Trim(a), 4)), QStringLiteral("'"));
  return base.DatosTabla(QStringLiteral("s_ta_equiv"), codigo, QStringLiteral("Coeficiente"),
                         QStringLiteral("idarticulo"), rt::Value(int32_t(8)), condicion, true);
}

QString unidadDelArticulo(const QString& codigo) {
  return rt::Trim(data::gDB().DatosTabla(QStringLiteral("V_MA_ARTICULOS"), codigo, QStringLiteral("IDUNIDAD"),
                                         QStringLiteral("IDARTICULO"), rt::Value(int32_t(8)), QString(), true));
}

bool mismaUnidad(const QString& a, const QString& b) {
  return rt::Trim(a).compare(rt::Trim(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& UnidadEquivalente, QString& Operador,
                                  QString& IdUnidad, double& Coeficiente, bool& SinUnidad) {
  Coeficiente = 0;
  SinUnidad = false;
  bool hallada = false;
  const QString rutina = QStringLiteral("IdArticuloTieneEquivalencias");
  rt::StepRunner paso(rutina, [&rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  const QString codigo = helper::utiles().AjustaCodigo(rt::Trim(IdArticulo), 25);
  paso.ejecuta([&] {
    QString unidad = IdUnidad;
    paso([&] {
      unidad = rt::Trim(IdUnidad).isEmpty() ? unidadDelArticulo(codigo) : IdUnidad;
    });
    if (rt::Trim(unidad).isEmpty()) {
      SinUnidad = true;
      return;
    }
    IdUnidad = unidad;
    QString texto;
    paso([&] { texto = coeficiente(codigo, unidad, UnidadEquivalente); });
    if (!texto.isEmpty()) {
      Coeficiente = helper::utiles().TextoADouble(texto);
      Operador = QStringLiteral("/");
      hallada = true;
      return;
    }
    paso([&] { texto = coeficiente(codigo, UnidadEquivalente, unidad); });
    if (!texto.isEmpty()) {
      Coeficiente = helper::utiles().TextoADouble(texto);
      Operador = QStringLiteral("*");
      hallada = true;
      return;
    }
    const QString kg = data::Session::current().UnidadKG;
    if (rt::Trim(kg).isEmpty() || !mismaUnidad(UnidadEquivalente, kg)) return;
    // Kilograms reached through the article's base unit.
    paso([&] {
      const QString base = unidadDelArticulo(codigo);
      if (mismaUnidad(base, unidad)) return;
      const QString c1 = coeficiente(codigo, unidad, base);
      const QString c2 = coeficiente(codigo, UnidadEquivalente, base);
      if (c1.isEmpty() || c2.isEmpty()) return;
      Coeficiente = helper::utiles().TextoADouble(c1) * helper::utiles().TextoADouble(c2);
      Operador = QStringLiteral("/");
      hallada = true;
    });
  });
  return hallada;
}

double CantidadEnUnidadBase(const QString& IdArticulo, const QString& IdUnidad, double Cantidad,
                            const QString& UnidadEquivalente) {
  if (Cantidad == 0) return 0;
  if (mismaUnidad(UnidadEquivalente, IdUnidad)) return Cantidad;
  QString operador;
  QString unidad = IdUnidad;
  double k = 0;
  bool sinUnidad = false;
  if (!IdArticuloTieneEquivalencias(IdArticulo, UnidadEquivalente, operador, unidad, k, sinUnidad)) return 0;
  // A coefficient of 0 is a broken row: no conversion rather than a division by zero.
  if (k == 0) return 0;
  double r = 0;
  if (operador == QLatin1String("*")) {
    r = Cantidad / k;
  } else if (operador == QLatin1String("/")) {
    r = Cantidad * k;
  }
  return rt::Money::fromDouble(r).toDouble();
}

// ---- Stock balances, lot dispatch and the voucher type's sign ----
namespace {
QString literalStock(const QString& v) { return data::gDB().SQLValue(rt::Value(v), QStringLiteral("'")); }
bool igualStock(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
}  // namespace

double ControlStock(const QString& IdDeposito, const QString& IdArticulo, const QString& IdUnidad) {
  auto& u = helper::utiles();
  const QString articulo = u.AjustaCodigo(IdArticulo.trimmed(), 25);
  if (articulo.isEmpty()) return 0;
  data::DB_Dll& base = data::gDB();
  double stock = 0;
  const QString rutina = QStringLiteral("ControlStock");
  rt::StepRunner paso(rutina, [&](rt::RuntimeError& e) { return base.TratamientoErrores(e, 18, rutina); });
  const bool completa = paso.ejecuta([&] {
    QString sql = QStringLiteral("SELECT SUM(STOCK) AS STOCK FROM STK_SALDOS_UNIDADES with(nolock) WHERE IDARTICULO = ") +
                  literalStock(articulo) + QStringLiteral(" AND EQUIVALENCIA = ") +
                  literalStock(u.AjustaCodigo(IdUnidad.trimmed(), 4));
    const QString deposito = u.AjustaCodigo(IdDeposito.trimmed(), 4);
    if (!deposito.isEmpty()) sql += QStringLiteral(" AND IDDEPOSITO = ") + literalStock(deposito);
    paso([&] {
      stock = u.TextoADouble(base.TextoPrimeraFila(sql, QStringLiteral("STOCK"), data::DB_Dll::SiNoAbre::SinFila, nullptr,
                                                   db::adOpenForwardOnly, db::adLockReadOnly));
    });
  });
  return completa ? stock : 0;
}

void ObtieneDatosDespacho(const QString& Lote, QString& ControladoPor, QString& IdOrigen) {
  LeeDatosDespacho(Lote, ControladoPor, IdOrigen);
}

bool LeeDatosDespacho(const QString& Lote, QString& ControladoPor, QString& IdOrigen) {
  data::DB_Dll& base = data::gDB();
  auto& u = helper::utiles();
  QString sql = QStringLiteral("SELECT TOP 1 ControladoPor, Descripcion, IdOrigen FROM stk_despachos with(nolock) WHERE "
                               "LTRIM(RTRIM(NroLote)) = ") +
                literalStock(Lote.trimmed());
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  if (rs.State() != 0 && !rs.EOF()) {
    const QString control = rt::toText(u.ValorCampo(rs.value(QStringLiteral("ControladoPor")))).trimmed();
    if (!control.isEmpty()) ControladoPor = control;
    if (!rt::toText(u.ValorCampo(rs.value(QStringLiteral("Descripcion")))).trimmed().isEmpty())
      IdOrigen = rt::toText(u.ValorCampo(rs.value(QStringLiteral("IdOrigen")))).trimmed();
  }
  const bool leido = rs.State() != 0;
  base.CierraRecordset(rs);
  return leido;
}

int16_t ObtieneSignoComprobante(const QString& TC, bool LibroIVA) {
  const QString tc = TC.trimmed();
  data::DB_Dll& base = data::gDB();
  const QString codigo = helper::utiles().AjustaCodigo(tc, 4);
  if (LibroIVA) {
    if (igualStock(tc, "NC") || igualStock(tc, "ENC")) return -1;
    const QString lado = base.DatosTabla(QStringLiteral("V_TA_CPTE"), codigo, QStringLiteral("DebeHaber"),
                                         QStringLiteral("CODIGO"));
    return igualStock(lado.trimmed(), "H") ? int16_t(-1) : int16_t(1);
  }
  const QString es = base.DatosTabla(QStringLiteral("V_TA_CPTE"), codigo, QStringLiteral("ES"), QStringLiteral("CODIGO")).trimmed();
  if (igualStock(es, "E")) return 1;
  if (igualStock(es, "S")) return -1;
  for (const char* t : {"IR", "AJP", "FCC", "NDC", "LNDC", "FPC", "NC", "RMC"})
    if (igualStock(tc, t)) return 1;
  for (const char* t : {"VS", "AJN", "FC", "ND", "FP", "NCC", "LNCC", "RM", "TR"})
    if (igualStock(tc, t)) return -1;
  return 0;
}
// ---- end of stock balances ----

// ---- Inputs of produced articles, lots to take and stock voucher numbers ----
bool IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<Insumo>& Lista, bool SoloVerifica) {
  auto& u = helper::utiles();
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT IdArticuloInsumo, IdUnidadInsumo, Cantidad FROM V_MA_INSUMOS with(nolock) WHERE "
                               "IdArticulo = ") +
                literalStock(u.AjustaCodigo(IdArticulo.trimmed(), 25));
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  bool hay = false;
  if (!SoloVerifica) Lista.clear();
  for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
    hay = true;
    if (SoloVerifica) break;
    Insumo i;
    i.IdArticuloInsumo = rt::toText(u.ValorCampo(rs.value(QStringLiteral("IdArticuloInsumo"))));
    i.IdUnidadInsumo = rt::toText(u.ValorCampo(rs.value(QStringLiteral("IdUnidadInsumo"))));
    i.Cantidad = u.TextoADouble(rt::toText(u.ValorCampo(rs.value(QStringLiteral("Cantidad")))));
    Lista.push_back(i);
  }
  base.CierraRecordset(rs);
  return hay;
}

bool ArticuloTieneLotes(const QString& IdArticulo, const QString& IdDeposito, std::vector<LoteATomar>& Lista,
                        double Cantidad) {
  Lista.clear();
  const auto sinLotes = [&] {
    Lista.clear();
    Lista.push_back({QString(), Cantidad});
    return false;
  };
  if (igualStock(IdDeposito.trimmed(), "ELDELGRID")) return sinLotes();
  auto& u = helper::utiles();
  data::DB_Dll& base = data::gDB();
  // The deposit comes as a literal already ('   1' or NULL); anything else is quoted here.
  QString deposito = IdDeposito.trimmed();
  if (!(deposito.startsWith(QLatin1Char('\'')) && deposito.endsWith(QLatin1Char('\''))) && !igualStock(deposito, "NULL"))
    deposito = literalStock(u.AjustaCodigo(deposito, 4));
  QString sql = QStringLiteral("SELECT NROLOTE, SUM(CANTIDAD) AS CANTIDAD FROM STK_SERIES_Y_LOTES with(nolock) WHERE "
                               "IDARTICULO = ") +
                literalStock(u.AjustaCodigo(IdArticulo.trimmed(), 25)) + QStringLiteral(" AND IDDEPOSITO = ") + deposito +
                QStringLiteral(" AND CANTIDAD > 0 AND NROLOTE IS NOT NULL AND LTRIM(RTRIM(NROLOTE)) <> '' GROUP BY NROLOTE "
                               "ORDER BY NROLOTE");
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  std::vector<LoteATomar> lotes;
  for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext())
    lotes.push_back({rt::toText(u.ValorCampo(rs.value(QStringLiteral("NROLOTE")))),
                     u.TextoADouble(rt::toText(u.ValorCampo(rs.value(QStringLiteral("CANTIDAD")))))});
  base.CierraRecordset(rs);
  if (lotes.empty()) return sinLotes();
  // Amounts of four decimals, so that 0.1 + 0.2 leaves no rest.
  rt::Money resto = rt::Money::fromDouble(Cantidad);
  for (const LoteATomar& l : lotes) {
    if (resto.toDouble() <= 0) break;
    const rt::Money enLote = rt::Money::fromDouble(l.Cantidad);
    const rt::Money toma = enLote < resto ? enLote : resto;
    Lista.push_back({l.NroLote, toma.toDouble()});
    resto = resto - toma;
  }
  if (resto.toDouble() > 0) Lista.push_back({QString(), resto.toDouble()});
  if (Lista.empty()) Lista.push_back({QString(), Cantidad});
  return true;
}

QString AsignarNumeroComprobante(const QString& TC, const QString& Sucursal, const QString& Letra) {
  auto& u = helper::utiles();
  const QString tipo = u.AjustaCodigo(TC.trimmed(), 4);
  const QString suc = Sucursal.trimmed().rightJustified(4, QLatin1Char('0'));
  const QString letra = Letra.trimmed();
  QString sucSerie, numero, letraSerie = letra;
  bool modifica = false;
  accounting::Obtener_Nro_Comprobante(TC.trimmed(), sucSerie, numero, letraSerie, modifica, false, QString(),
                                      data::Session::current().UnegocioSesion, false);
  int64_t n = static_cast<int64_t>(u.TextoADouble(numero));
  if (n <= 0) n = 1;
  const auto id = [&](int64_t k) { return suc + QString::number(k).rightJustified(8, QLatin1Char('0')) + letra; };
  data::DB_Dll& base = data::gDB();
  const QString propuesto = id(n);
  QString sql = QStringLiteral("SELECT TOP 1 TC FROM V_MV_STOCK with(nolock) WHERE TC = ") + literalStock(tipo) +
                QStringLiteral(" AND IDCOMPROBANTE = ") + literalStock(propuesto);
  if (!base.HayFila(sql, data::DB_Dll::SiNoAbre::SinFila, nullptr, db::adOpenForwardOnly, db::adLockReadOnly))
    return propuesto;
  db::Recordset rs;
  sql = QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS MAYOR FROM V_MV_STOCK with(nolock) WHERE TC = ") + literalStock(tipo) +
        QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 1, 4) = ") + literalStock(suc) +
        QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 13, 1) = ") + literalStock(letra);
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  QString mayor;
  if (rs.State() != 0 && !rs.EOF()) mayor = rt::toText(u.ValorCampo(rs.value(QStringLiteral("MAYOR"))));
  base.CierraRecordset(rs);
  const int64_t guardado = static_cast<int64_t>(u.TextoADouble(mayor.mid(4, 8)));
  return id(guardado + 1);
}
// ---- end of inputs ----

}  // namespace stock
