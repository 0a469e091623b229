// Two stations save at the same time on one demo file in WAL mode, each a process of its own
// (puesto_concurrente): orders of 5, invoices of what is pending of them, sales of the paint kept
// by lot, each station's choices and pauses drawn from its seed. Afterwards, read from the file
// and from what the stations said: no unit of an order invoiced twice, no lot below zero, every
// balance the sum of its movements, no number used twice, nothing of a refused save written.
// VENTAS_PUESTOS_VUELTAS sets the saves of each station (a few dozen unless told).
#include "voucher/VoucherFixture.h"

#include "platform/runtime/Conversions.h"
#include "support/Texto.h"

#include <QHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>

#include <gtest/gtest.h>

namespace dospuestosalavez_test {
namespace {

// Balances that differ from the sum of their movements.
const char* kSaldosDistintos =
    "SELECT COUNT(*) AS V FROM STK_SALDOS_UNIDADES s WHERE ABS(COALESCE(s.STOCK, 0) - COALESCE((SELECT SUM(COALESCE(m.CANTIDADUD, "
    "m.CANTIDAD)) FROM V_MV_STOCK m WHERE COALESCE(m.ANULADO, 0) = 0 AND m.IDARTICULO = s.IDARTICULO AND m.IDDEPOSITO = "
    "s.IDDEPOSITO AND (CASE WHEN RTRIM(COALESCE(m.IDUNIDADBASE, '')) <> '' THEN m.IDUNIDADBASE ELSE m.IDUNIDAD END) = "
    "s.EQUIVALENCIA), 0)) > 0.0001";
const char* kLotesDistintos =
    "SELECT COUNT(*) AS V FROM STK_SERIES_Y_LOTES l WHERE ABS(COALESCE(l.CANTIDAD, 0) - COALESCE((SELECT SUM(COALESCE(m.CANTIDADUD, "
    "m.CANTIDAD)) FROM V_MV_STOCK m WHERE COALESCE(m.ANULADO, 0) = 0 AND m.IDARTICULO = l.IDARTICULO AND m.IDDEPOSITO = "
    "l.IDDEPOSITO AND RTRIM(COALESCE(m.NROLOTE, '')) = RTRIM(COALESCE(l.NROLOTE, '')) AND RTRIM(COALESCE(m.NROSERIE, '')) = "
    "RTRIM(COALESCE(l.NROSERIE, '')) AND RTRIM(COALESCE(m.IDPOSICION, '')) = RTRIM(COALESCE(l.IDPOSICION, ''))), 0)) > 0.0001";

struct Grabado {
  QString tc, id, tcOrigen, idOrigen;
  int cantidad = 0;
  QString propuesto;  // the number the form showed before the save
};

}  // namespace

TEST(DosPuestosALaVez, NingunaUnidadSeTomaDosVeces) {
  const int vueltas = qEnvironmentVariableIsSet("VENTAS_PUESTOS_VUELTAS") ? qEnvironmentVariableIntValue("VENTAS_PUESTOS_VUELTAS") : 40;
  vouchertest::SesionDemo demo;
  auto& db = demo.db;
  db.execute(vouchertest::cfg(QStringLiteral("NoFacturaSinStock"), QStringLiteral("SI")));
  // Lots that run out within the run: a few more units of the paint than the demo keeps, in
  // lots of 3, so that the end of every lot is a moment both stations may take the same units.
  for (int i = 0; i < std::max(1, vueltas / 12); ++i)
    db.execute(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDDEPOSITO, IDARTICULO, "
                              "DESCRIPCION, NROLOTE, NROSERIE, IDPOSICION, IDUNIDAD, CANTIDAD, CANTIDADUD, IDUNIDADBASE, UNEGOCIO) "
                              "VALUES ('AJP ', '000100000003X', 0, %1, '2024-01-01', '   1', '                     6103', 'PINTURA', "
                              "%2, NULL, NULL, 'UN  ', 3, 3, 'UN  ', '   1')")
                   .arg(i)
                   .arg(vouchertest::lit(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')).leftJustified(25))));
  // Enough of the ordered article for every order the stations may invoice: what is refused
  // is what the other station took of an order, not a shortage of stock.
  db.execute(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDDEPOSITO, IDARTICULO, "
                            "DESCRIPCION, NROLOTE, NROSERIE, IDPOSICION, IDUNIDAD, CANTIDAD, CANTIDADUD, IDUNIDADBASE, UNEGOCIO) "
                            "VALUES ('AJP ', '000100000004X', 0, 0, '2024-01-01', '   1', '                     1003', 'ARTICULO', "
                            "NULL, NULL, NULL, 'UN  ', %1, %1, 'UN  ', '   1')")
                 .arg(vueltas * 10));
  const auto numero = [&db](const QString& sql) { return rt::toDouble(db.firstValue(sql, QStringLiteral("V"))); };
  // The stations write orders and invoices (a cash invoice adds vouchers of its own); the
  // demo's rows without a header are not theirs.
  const QString propias = QStringLiteral("V_MV_CPTE WHERE TC IN ('NP', 'FC')");
  const long cabecerasAntes = db.count(propias);
  const auto huerfanas = [&db](const char* t) {
    return db.count(QStringLiteral("%1 x WHERE NOT EXISTS (SELECT 1 FROM V_MV_CPTE c WHERE c.TC = x.TC AND c.IDCOMPROBANTE = "
                                   "x.IDCOMPROBANTE)")
                        .arg(QLatin1String(t)));
  };
  const char* tablas[] = {"V_MV_CPTEINSUMOS", "V_MV_STOCK", "MV_APLICACION"};
  long huerfanasAntes[3];
  for (int i = 0; i < 3; ++i) huerfanasAntes[i] = huerfanas(tablas[i]);

  // Both stations started together, each with its own seed; waited for until each has finished.
  QProcess puestos[2];
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (int i = 0; i < 2; ++i) {
    puestos[i].setProcessEnvironment(env);
    puestos[i].start(QStringLiteral(PUESTO_CONCURRENTE), {db.path(), QString::number(171 + i), QString::number(vueltas)});
  }
  for (QProcess& p : puestos) {
    ASSERT_TRUE(p.waitForFinished(-1));
    ASSERT_EQ(p.exitCode(), 0) << str(QString::fromUtf8(p.readAllStandardError()));
  }

  std::vector<Grabado> grabados;
  QStringList rechazados, otros;
  int vacios = 0;
  QHash<QString, int> vaciosDe;
  for (QProcess& p : puestos) {
    const QStringList lineas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_EQ(str(lineas.last()), "fin");
    for (const QString& l : lineas) {
      const QStringList w = l.split(QLatin1Char(' '));
      if (w[0] == QLatin1String("grabado") && w.size() >= 6) grabados.push_back({w[1], w[2], w[3], w[4], w[5].toInt(), w.value(6)});
      else if (w[0] == QLatin1String("rechazado")) rechazados << l;
      else if (w[0] == QLatin1String("vacio")) {
        ++vacios;
        ++vaciosDe[w.value(1)];
      }
      else if (w[0] == QLatin1String("otro")) otros << l;
    }
  }
  int deLotes = 0, dePedidos = 0, renumerados = 0;
  for (const Grabado& g : grabados) {
    (g.tcOrigen == QLatin1String("NP") ? dePedidos : deLotes) += g.tc == QLatin1String("FC");
    // Saved under the next free number: the other station had saved the one shown.
    renumerados += !g.propuesto.isEmpty() && g.propuesto != g.id;
  }
  // What the refused saves met first: the number stored by the other station, an order's
  // pending quantity or a lot it took.
  int porNumero = 0, porPedido = 0, porLote = 0;
  for (const QString& r : rechazados) {
    porNumero += r.contains(QLatin1String("ya ha Sido Cargado"));
    porPedido += r.contains(QLatin1String("ya fue facturada"));
    porLote += r.contains(QLatin1String("El lote"));
  }
  std::printf("[ puestos ] %d vueltas por puesto: %zu grabados (%d facturas de pedidos, %d de lotes; %d con el número siguiente), "
              "%lld rechazados (%d por el número, %d por el pedido, %d por el lote), %d sin qué tomar (%d de pedidos, %d de lotes), "
              "%lld otros\n",
              vueltas, grabados.size(), dePedidos, deLotes, renumerados, qint64(rechazados.size()), porNumero, porPedido, porLote,
              vacios, vaciosDe.value(QStringLiteral("pedidos")), vaciosDe.value(QStringLiteral("lotes")), qint64(otros.size()));
  // A number the other station saved first is never a refusal: the save takes the next one.
  EXPECT_EQ(porNumero, 0) << str(rechazados.join(QLatin1Char('\n')));
  EXPECT_TRUE(otros.isEmpty()) << str(otros.join(QLatin1Char('\n')));
  if (qEnvironmentVariableIsSet("VENTAS_PUESTOS_DETALLE")) std::printf("%s\n", qPrintable(rechazados.join(QLatin1Char('\n'))));

  // No number used twice, and every saved voucher stored whole: its header, its one line.
  QSet<QString> claves;
  for (const Grabado& g : grabados) {
    const QString k = g.tc + QLatin1Char(' ') + g.id;
    EXPECT_FALSE(claves.contains(k)) << str(k);
    claves.insert(k);
    const QString de = QStringLiteral(" WHERE TC = ") + vouchertest::lit(g.tc) + QStringLiteral(" AND IDCOMPROBANTE = ") + vouchertest::lit(g.id);
    EXPECT_EQ(db.count(QStringLiteral("V_MV_CPTE") + de), 1) << str(k);
    EXPECT_EQ(db.count(QStringLiteral("V_MV_CPTEINSUMOS") + de), 1) << str(k);
  }
  // Nothing else written: no header but the saved ones, no line, movement or application
  // without its header.
  EXPECT_EQ(db.count(propias), cabecerasAntes + long(grabados.size()));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(huerfanas(tablas[i]), huerfanasAntes[i]) << tablas[i];

  // No unit of an order invoiced twice: what the stations said they invoiced of each, and what
  // the file says was applied to each order line.
  QHash<QString, int> facturado;
  for (const Grabado& g : grabados)
    if (g.tcOrigen == QLatin1String("NP")) facturado[g.idOrigen] += g.cantidad;
  for (auto it = facturado.cbegin(); it != facturado.cend(); ++it) EXPECT_LE(it.value(), 5) << str(it.key());
  EXPECT_EQ(numero(QStringLiteral(
                "SELECT COUNT(*) AS V FROM V_MV_CPTEINSUMOS o WHERE o.TC = 'NP' AND o.CANTIDAD + 0.0001 < (SELECT SUM(s.CANTIDAD) FROM "
                "MV_APLICACION a INNER JOIN V_MV_CPTEINSUMOS s ON s.TC = a.TC AND s.IDCOMPROBANTE = a.IDCOMPROBANTE WHERE "
                "a.TCO_ORIGEN = o.TC AND a.IDCOMPROBANTE_ORIGEN = o.IDCOMPROBANTE AND s.IDARTICULO = o.IDARTICULO)")),
            0);

  // The lots never below zero, every balance the sum of its movements.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) AS V FROM STK_SERIES_Y_LOTES WHERE CANTIDAD < -0.00005")), 0);
  EXPECT_EQ(numero(QLatin1String(kSaldosDistintos)), 0);
  EXPECT_EQ(numero(QLatin1String(kLotesDistintos)), 0);
}
}  // namespace dospuestosalavez_test
