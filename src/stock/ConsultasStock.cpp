#include "stock/ConsultasStock.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "stock/Stock.h"

#include <cmath>

namespace stock {

namespace {

using data::DB_Dll;
using helper::utiles;

QString texto(DB_Dll& base, const QString& valor) { return base.SQLValue(rt::Value(valor), QStringLiteral("'")); }

bool esIgnorar(const QString& valor) { return valor.compare(QLatin1String(kIgnorar), Qt::CaseInsensitive) == 0; }

// The first field of a one-row query, null-safely as text ("" without a row).
QString primerCampo(DB_Dll& base, const QString& sql, const QString& campo) {
  return base.TextoPrimeraFila(sql, campo, DB_Dll::SiNoAbre::SinFila, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
}

rt::StepRunner pasos(const QString& rutina) {
  return rt::StepRunner(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
}

// The greatest blank-led lot of a query, or an empty text.
QString maximoLote(DB_Dll& base, const QString& sql) { return primerCampo(base, sql, QStringLiteral("Maximo")); }

}  // namespace

QString ObtieneLoteAutomatico() {
  DB_Dll& base = data::gDB();
  const QString movimientos = maximoLote(
      base, QStringLiteral("SELECT MAX(NroLote) AS Maximo From v_mv_stock WHERE (SUBSTRING(NroLote, 1, 1) = ' ') "));
  // Lots handed out by saves that wrote no row with them still count: the reservation's unique
  // key is what keeps two saves from taking one lot.
  const QString reservados = maximoLote(
      base,
      QStringLiteral("SELECT MAX(NroLote) AS Maximo From STK_LOTES_AUTOMATICOS WHERE (SUBSTRING(NroLote, 1, 1) = ' ') "));
  const rt::Money a = utiles().TextoACurrency(movimientos);
  const rt::Money b = utiles().TextoACurrency(reservados);
  if (movimientos.isEmpty() && reservados.isEmpty()) return QStringLiteral("1");
  const rt::Money siguiente = (a > b ? a : b) + rt::Money::fromUnits(1);
  // As the old numeric-to-text conversion wrote it: no decimals for a whole number.
  QString texto = siguiente.toPlainString().trimmed();
  if (texto.contains(QLatin1Char('.'))) {
    while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
    if (texto.endsWith(QLatin1Char('.'))) texto.chop(1);
  }
  return texto;
}

double ObtieneStock(const QString& IdArticulo, QString& IdDeposito, const QString& NroLote, const QString& NroSerie,
                    const QString& IdPosicion, QString& IdUnidad) {
  DB_Dll& base = data::gDB();
  auto& u = utiles();
  double stock = 0;
  rt::StepRunner paso = pasos(QStringLiteral("ObtieneStock"));
  const bool completa = paso.ejecuta([&] {
    if (esIgnorar(NroLote) && esIgnorar(NroSerie)) {
      paso([&] {
        if (esIgnorar(IdDeposito)) IdDeposito = u.AjustaCodigo(data::Cfg(QStringLiteral("DepositoDefault")).trimmed(), 4);
      });
      paso([&] {
        if (esIgnorar(IdUnidad))
          IdUnidad = u.AjustaCodigo(base.DatosTabla(QStringLiteral("V_MA_ARTICULOS"), u.AjustaCodigo(IdArticulo.trimmed(), 25),
                                                    QStringLiteral("IdUnidad"), QStringLiteral("IDARTICULO"))
                                        .trimmed(),
                                    4);
      });
      paso([&] { stock = ControlStock(IdDeposito, IdArticulo, IdUnidad); });
      return;
    }
    const QString articulo = u.AjustaCodigo(IdArticulo.trimmed(), 25);
    bool usaSerie = false, usaLote = false;
    paso([&] {
      QString sql = QStringLiteral("SELECT USASERIE, USALOTE FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
                    texto(base, articulo);
      db::Recordset rs;
      base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
      bool serie = false, lote = false;
      if (rs.State() != 0 && !rs.EOF()) {
        const rt::Value s = rs.value(QStringLiteral("USASERIE"));
        const rt::Value l = rs.value(QStringLiteral("USALOTE"));
        serie = !s.isNull() && !s.isEmpty() && rt::toDouble(s) != 0;  // a NULL flag counts as false
        lote = !l.isNull() && !l.isEmpty() && rt::toDouble(l) != 0;
      }
      base.CierraRecordset(rs);
      usaSerie = serie;
      usaLote = lote;
    });
    const auto filtrado = [](const QString& v) { return !v.trimmed().isEmpty() && !esIgnorar(v); };
    QString sql = QStringLiteral("SELECT SUM(CANTIDAD) AS SaldoStock FROM STK_SERIES_Y_LOTES with(nolock) WHERE IDARTICULO = ") +
                  texto(base, articulo);
    if (filtrado(IdDeposito)) sql += QStringLiteral(" AND IdDeposito = ") + texto(base, u.AjustaCodigo(IdDeposito, 4));
    if (filtrado(NroLote)) sql += QStringLiteral(" AND NroLote = ") + texto(base, u.AjustaCodigo(NroLote.trimmed(), 25));
    if (filtrado(NroSerie)) sql += QStringLiteral(" AND NroSerie = ") + texto(base, u.AjustaCodigo(NroSerie.trimmed(), 25));
    if (filtrado(IdPosicion)) sql += QStringLiteral(" AND IdPosicion = ") + texto(base, u.AjustaCodigo(IdPosicion.trimmed(), 15));
    if (usaSerie && !usaLote) sql += QStringLiteral(" AND NroLote IS NULL");
    if (usaLote && !usaSerie) sql += QStringLiteral(" AND NroSerie IS NULL");
    paso([&] { stock = u.TextoADouble(primerCampo(base, sql, QStringLiteral("SaldoStock"))); });
  });
  return completa ? stock : 0;
}

double ObtieneStockLOTE(const QString& IdArticulo, const QString& IdDeposito, const QString& NroLote) {
  DB_Dll& base = data::gDB();
  auto& u = utiles();
  double stock = 0;
  rt::StepRunner paso = pasos(QStringLiteral("ObtieneStockLOTE"));
  const bool completa = paso.ejecuta([&] {
    QString sql = QStringLiteral("SELECT SUM(CANTIDAD) AS SaldoStock FROM STK_SERIES_Y_LOTES with(nolock) WHERE IDARTICULO = ") +
                  texto(base, u.AjustaCodigo(IdArticulo.trimmed(), 25)) + QStringLiteral(" AND IdDeposito = ") +
                  texto(base, u.AjustaCodigo(IdDeposito, 4));
    if (NroLote.isEmpty())
      sql += QStringLiteral(" AND (NroLote = '' OR NroLote IS NULL)");
    else
      sql += QStringLiteral(" AND NroLote = ") + texto(base, u.AjustaCodigo(NroLote.trimmed(), 25));
    paso([&] { stock = u.TextoADouble(primerCampo(base, sql, QStringLiteral("SaldoStock"))); });
  });
  return completa ? stock : 0;
}

void ObtieneStockxEquiv(const QString& IdDeposito, const QString& IdArticulo, const QString& UdBase,
                        const QString& udEquivBuscada, double& StockUdBase, double& StockEquiv) {
  StockUdBase = ControlStock(IdDeposito, IdArticulo, UdBase);
  StockEquiv = udEquivBuscada.isEmpty() ? 0 : CantidadEnUnidadBase(IdArticulo, UdBase, StockUdBase, udEquivBuscada);
}

}  // namespace stock
