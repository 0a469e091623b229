// What the voucher takes from what other forms and stations share, read again inside the save's
// transaction once its own statements ran: the pending quantity of every source line it applies
// to, and, where the shop refuses negative stock, the lots, serials and positions it takes from.
// The embedded engine's transaction holds the write lock from its first statement (two
// processes on one file take turns); on a server the voucher's own writes lock the source's
// rows and balances first, so the reading waits for a station still saving. One query per kind.
// Last, the customer's credit where the save checks it: the balance read again now holds what
// other stations saved meanwhile and this voucher's own entry.
#include "voucher/save/Grabacion.h"

#include "common/Codigos.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "lookup/SaldoCuenta.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/types/Tipos.h"

#include <cmath>

using data::gDB;

namespace voucher {

namespace {

constexpr double kTolerancia = 0.00005;

using common::sinBlancos::es;

// "0001-00000012", with "-A" when the letter is asked for.
QString numero(const QString& id, bool letra) {
  QString t = id.trimmed();
  QString out = t.left(4) + u'-' + t.mid(4, 8);
  if (letra && t.size() > 12) out += u'-' + t.mid(12, 1);
  return out;
}

// The source's name and the participle agreeing with it.
QString fuente(const QString& tc, const QString& tomador) {
  const bool femenino = es(tc, {"NP", "OT"});
  QString nombre = es(tc, {"NP"})   ? QStringLiteral("La Nota de Pedido")
                   : es(tc, {"RM"}) ? QStringLiteral("El Remito")
                   : es(tc, {"PR"}) ? QStringLiteral("El Presupuesto")
                   : es(tc, {"OT"}) ? QStringLiteral("La Orden de Trabajo")
                                    : (QStringLiteral("El comprobante ") + tc.trimmed());
  const QString verbo = es(tomador, {"RM"}) ? QStringLiteral("remitid") : QStringLiteral("facturad");
  return nombre + u'|' + verbo + (femenino ? u'a' : u'o');
}

// A quantity as the operator reads it: "5", "2,5".
QString cantidad(double v) {
  QString t = QString::number(v, 'f', 4);
  while (t.endsWith(u'0')) t.chop(1);
  if (t.endsWith(u'.')) t.chop(1);
  return t.replace(u'.', u',');
}

struct Lectura {
  db::Recordset rs;
  explicit Lectura(QString sql) { gDB().AbrirRecordset(sql, rs, &gDB().gCnn()); }
  ~Lectura() { gDB().CierraRecordset(rs); }
};

}  // namespace

QString Grabacion::VerificaTomado() {
  const ValoresGrabacion& v = estado.Grabacion;
  const QString tc = helper::utiles().AjustaCodigo(estado.TCGrabacion.trimmed(), 4);
  const QString propio = db::textLiteral(v.IdComprobante);
  const QString tcPropio = db::textLiteral(tc);

  // 1. The sources' lines: what every other voucher applied to the source took of the article,
  // and what this one takes of it in the lines it brought from a source.
  if (!v.IdAplicado.trimmed().isEmpty() || es(v.TCOrigen, {"RMS", "OTS", "PRS"})) {
    const QString otros = QStringLiteral(
        "SELECT SUM(S.CANTIDAD) FROM MV_APLICACION B INNER JOIN V_MV_CPTEINSUMOS S ON S.TC = B.TC AND S.IDCOMPROBANTE = "
        "B.IDCOMPROBANTE WHERE B.TCO_ORIGEN = o.TC AND B.IDCOMPROBANTE_ORIGEN = o.IDCOMPROBANTE AND S.IDARTICULO = "
        "o.IDARTICULO AND NOT (B.TC = %1 AND B.IDCOMPROBANTE = %2)")
                              .arg(tcPropio, propio);
    const QString mio = QStringLiteral(
        "SELECT SUM(S.CANTIDAD) FROM V_MV_CPTEINSUMOS S WHERE S.TC = %1 AND S.IDCOMPROBANTE = %2 AND S.IDARTICULO = "
        "o.IDARTICULO AND ISNULL(S.CANTIDAD_ORIGEN, 0) <> 0")
                            .arg(tcPropio, propio);
    Lectura l(QStringLiteral("SELECT o.TC, o.IDCOMPROBANTE, o.IDARTICULO, o.Pedido, ISNULL((") + otros +
              QStringLiteral("), 0) AS Otros, ISNULL((") + mio +
              QStringLiteral("), 0) AS Propio FROM (SELECT i.TC, i.IDCOMPROBANTE, i.IDARTICULO, SUM(i.CANTIDAD) AS Pedido "
                             "FROM MV_APLICACION a INNER JOIN V_MV_CPTEINSUMOS i ON i.TC = a.TCO_ORIGEN AND "
                             "i.IDCOMPROBANTE = a.IDCOMPROBANTE_ORIGEN WHERE a.TC = ") +
              tcPropio + QStringLiteral(" AND a.IDCOMPROBANTE = ") + propio +
              QStringLiteral(" AND a.TCO_ORIGEN IN ('NP', 'RM', 'PR', 'OT') AND i.IDARTICULO IS NOT NULL "
                             "GROUP BY i.TC, i.IDCOMPROBANTE, i.IDARTICULO) o"));
    for (; !l.rs.EOF(); l.rs.MoveNext()) {
      const double pedido = rt::toDouble(l.rs.value(QStringLiteral("Pedido")));
      const double tomado = rt::toDouble(l.rs.value(QStringLiteral("Otros")));
      const double mios = rt::toDouble(l.rs.value(QStringLiteral("Propio")));
      if (mios <= kTolerancia || tomado <= kTolerancia || tomado + mios <= pedido + kTolerancia) continue;
      const QString tcOrigen = db::fieldText(l.rs, "TC").trimmed();
      const QString idOrigen = db::fieldText(l.rs, "IDCOMPROBANTE").trimmed();
      const QString articulo = db::fieldText(l.rs, "IDARTICULO").trimmed();
      QStringList quienes;
      {
        Lectura q(QStringLiteral("SELECT DISTINCT TC, IDCOMPROBANTE FROM MV_APLICACION WHERE TCO_ORIGEN = ") +
                  db::textLiteral(tcOrigen) + QStringLiteral(" AND IDCOMPROBANTE_ORIGEN = ") + db::textLiteral(idOrigen) +
                  QStringLiteral(" AND NOT (TC = ") + tcPropio + QStringLiteral(" AND IDCOMPROBANTE = ") + propio +
                  QStringLiteral(") ORDER BY TC, IDCOMPROBANTE"));
        for (; !q.rs.EOF(); q.rs.MoveNext())
          quienes << db::fieldText(q.rs, "TC").trimmed() + u' ' + numero(db::fieldText(q.rs, "IDCOMPROBANTE"), true);
      }
      const QStringList partes = fuente(tcOrigen, tc).split(u'|');
      return QStringLiteral("%1 %2 ya fue %3 por %4: quedan %5 de %6 del artículo %7 y este comprobante toma %8.\r\n"
                            "No se grabó nada: cargue de nuevo lo pendiente y grabe lo que queda.")
          .arg(partes[0], numero(idOrigen, false), partes[1], quienes.join(QStringLiteral(", ")),
               cantidad(std::max(0.0, pedido - tomado)), cantidad(pedido), articulo, cantidad(mios));
    }
  }

  // 2. The lots, serials and positions the voucher takes from, where the shop sells no stock
  // it does not have.
  if (estado.NoFacturaSinStock && v.DescargaStock && es(tc, {"FP", "FC", "ND", "TK", "TKFC"})) {
    const auto igual = [](const char* c) {
      return QStringLiteral(" AND UPPER(LTRIM(RTRIM(ISNULL(l.%1, '')))) = UPPER(LTRIM(RTRIM(ISNULL(m.%1, ''))))").arg(QLatin1String(c));
    };
    Lectura l(QStringLiteral("SELECT l.IDARTICULO, l.NROLOTE, l.NROSERIE, l.IDPOSICION, l.IDDEPOSITO, l.CANTIDAD, SUM(m.CANTIDAD) AS "
                             "Toma FROM V_MV_STOCK m INNER JOIN STK_SERIES_Y_LOTES l ON l.IDARTICULO = m.IDARTICULO AND "
                             "l.IDDEPOSITO = m.IDDEPOSITO") +
              igual("NROLOTE") + igual("NROSERIE") + igual("IDPOSICION") + QStringLiteral(" WHERE m.TC = ") + tcPropio +
              QStringLiteral(" AND m.IDCOMPROBANTE = ") + propio +
              QStringLiteral(" AND ISNULL(m.ANULADO, 0) = 0 AND m.CANTIDAD < 0 AND (LTRIM(RTRIM(ISNULL(m.NROLOTE, ''))) <> '' OR "
                             "LTRIM(RTRIM(ISNULL(m.NROSERIE, ''))) <> '') AND l.CANTIDAD < -0.00005 GROUP BY l.IDARTICULO, "
                             "l.NROLOTE, l.NROSERIE, l.IDPOSICION, l.IDDEPOSITO, l.CANTIDAD"));
    if (!l.rs.EOF()) {
      const double queda = rt::toDouble(l.rs.value(QStringLiteral("CANTIDAD")));
      const double toma = -rt::toDouble(l.rs.value(QStringLiteral("Toma")));
      const QString serie = db::fieldText(l.rs, "NROSERIE").trimmed();
      const QString lote = db::fieldText(l.rs, "NROLOTE").trimmed();
      const QString posicion = db::fieldText(l.rs, "IDPOSICION").trimmed();
      QString que = serie.isEmpty() ? QStringLiteral("El lote ") + lote : QStringLiteral("La serie ") + serie;
      if (!posicion.isEmpty()) que += QStringLiteral(" en la posición ") + posicion;
      return QStringLiteral("%1 del artículo %2 (depósito %3) ya fue tomado por otro comprobante: quedan %4 y este "
                            "comprobante toma %5.\r\nNo se grabó nada: elija de nuevo los lotes y grabe.")
          .arg(que, db::fieldText(l.rs, "IDARTICULO").trimmed(), db::fieldText(l.rs, "IDDEPOSITO").trimmed(),
               cantidad(std::max(0.0, queda + toma)), cantidad(toma));
    }
  }
  return VerificaCredito();
}

// The credit-limit check the save ran at its start found the account within its limit (an
// excess the operator accepted, or left to a supervisor's key, is not judged again): the balance
// now, with the pending cheques as the check counts them and this voucher (its entry is in the
// balance already; a voucher without one adds its total less what was collected), must still be
// within it.
QString Grabacion::VerificaCredito() {
  const QString base = form.tipos().FNTC().trimmed();
  if (!es(base, {"RM", "FP", "FC"}) || estado.ModificacionRemitos || estado.ModificacionFacturas) return QString();
  if (estado.LimiteExcedido || estado.MotivoAutorizacion.trimmed() == QLatin1String("02")) return QString();
  const QString cuenta = form.TextoCaja("CUENTA").trimmed();
  if (cuenta.isEmpty()) return QString();
  rt::Money limite;
  QString nombre;
  {
    Lectura c(QStringLiteral("SELECT LIMITE_CREDITO, NOMBRE FROM vt_clientes WHERE CODIGO = ") + db::textLiteral(cuenta));
    if (c.rs.EOF()) return QString();
    limite = helper::utiles().TextoACurrency(db::fieldText(c.rs, "LIMITE_CREDITO"));
    nombre = db::fieldText(c.rs, "NOMBRE").trimmed();
  }
  if (limite <= rt::Money()) return QString();
  rt::Money saldo = lookup::ObtieneSaldoCuenta(cuenta, QString());
  if (!estado.LimiteSinCheques) saldo = saldo + form.cabecera().ChequesPendientes(cuenta);
  const ValoresGrabacion& v = estado.Grabacion;
  const totals::clsTotales& t = form.Totales();
  if (!v.GeneraAsientoVentas) saldo = saldo + t.Importes().total;
  if (!t.mTienePagos) saldo = saldo - t.mTotalCobrado;
  if (saldo <= limite) return QString();
  // The next save reads the balance again rather than the one the header remembered.
  estado.SaldoCliente = QStringLiteral("No Obtenido");
  const auto importe = [](rt::Money m) { return common::FmtMoneda(m, -1, true); };
  return QStringLiteral("El cliente %1%2 pasa su límite de crédito de %3: su saldo, con lo que otro puesto grabó mientras "
                        "tanto y este comprobante, sería %4.\r\nNo se grabó nada: grabe de nuevo para que el límite se "
                        "controle con el saldo de ahora.")
      .arg(cuenta, nombre.isEmpty() ? QString() : QStringLiteral(" (") + nombre + u')', importe(limite), importe(saldo));
}

}  // namespace voucher
