#pragma once
// Receipts and payment orders in print: a test database with the payment-method accounts, a
// bank and the discount account, row builders for entry lines, applications, voucher headers
// and balances, and one call of the receipt rows with the workstation's rows read back.

#include "printing/IMP_Recibos.h"
#include "printing/ImpresionFixture.h"
#include "support/ScriptedDialogs.h"

namespace recibostest {

inline QString lit(const QString& s) {
  if (s.isNull()) return QStringLiteral("NULL");
  return QStringLiteral("'") + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QStringLiteral("'");
}

inline const QString kCuentas = QStringLiteral(
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('1110100001', 'Caja', '', 'EF')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('1110100002', 'Valores a depositar', '', 'CH')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('1110207', 'Banco Demo', 'BC', 'CH')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('1130100001', 'Tarjetas a cobrar', '', 'TJ')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('1120100001', 'Debito automatico', '', 'DB')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('1110100005', 'Deposito en cuenta', '', 'DC')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('RI01', 'Retencion IVA', '', 'RI')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('RB01', 'Retencion IIBB', '', 'RB')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('RG01', 'Retencion Ganancias', '', 'RG')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('RO01', 'Retencion SUSS', '', 'RO')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('RO02', 'Otra retencion', '', 'RO')\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('DESC01', 'Descuentos otorgados', '', NULL)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, TIPOVISTA, MedioDePago) VALUES ('C0001', 'Juan Perez', 'CL', NULL)\n"
    "INSERT INTO V_TA_BANCOS (IDBANCO, DESCRIPCION) VALUES ('11', 'Banco Demo')\n");

// The document's entry line; `extra` adds "col = value" pairs already written as SQL.
inline QString asiento(const QString& tc, const QString& id, const QString& cuenta, const QString& dh,
                       const QString& importe, const QList<QPair<QString, QString>>& extra = {}) {
  QString cols = QStringLiteral("TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe");
  QString vals = lit(tc) + QLatin1Char(',') + lit(id.mid(0, 4)) + QLatin1Char(',') + lit(id.mid(4, 8)) + QLatin1Char(',') +
                 lit(id.mid(12, 1)) + QLatin1Char(',') + lit(cuenta) + QLatin1Char(',') + lit(dh) + QLatin1Char(',') + importe;
  for (const auto& [c, v] : extra) {
    cols += QStringLiteral(", ") + c;
    vals += QStringLiteral(", ") + v;
  }
  return QStringLiteral("INSERT INTO MV_ASIENTOS (") + cols + QStringLiteral(") VALUES (") + vals + QStringLiteral(")\n");
}

// An application listed on the print of (tcPrint, idPrint), made by (tc, idAplica).
inline QString aplicacion(const QString& tcPrint, const QString& idPrint, const QString& tco, const QString& idOrigen,
                          const QString& importe, const QString& cuenta = QStringLiteral("C0001"),
                          const QString& tc = QString(), const QString& idAplica = QString()) {
  const QString t = tc.isNull() ? tcPrint : tc;
  const QString a = idAplica.isNull() ? idPrint : idAplica;
  return QStringLiteral("INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, IDCOMPROBANTE, TCO_ORIGEN, "
                        "SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE, TC_PRINT, "
                        "IDCOMPROBANTE_PRINT) VALUES (") +
         lit(cuenta) + QLatin1Char(',') + lit(t) + QLatin1Char(',') + lit(a.mid(0, 4)) + QLatin1Char(',') +
         lit(a.mid(4, 8)) + QLatin1Char(',') + lit(a.mid(12, 1)) + QLatin1Char(',') + lit(a) + QLatin1Char(',') + lit(tco) +
         QLatin1Char(',') + lit(idOrigen.mid(0, 4)) + QLatin1Char(',') + lit(idOrigen.mid(4, 8)) + QLatin1Char(',') +
         lit(idOrigen.mid(12, 1)) + QLatin1Char(',') + lit(idOrigen) + QLatin1Char(',') + importe + QLatin1Char(',') +
         lit(tcPrint) + QLatin1Char(',') + lit(idPrint) + QStringLiteral(")\n");
}

inline QString ventas(const QString& tc, const QString& id, const QString& fecha, const QString& importe,
                      const QString& cuenta = QStringLiteral("C0001")) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Fecha, Importe) VALUES (") +
         lit(tc) + QLatin1Char(',') + lit(id) + QStringLiteral(", 0, ") + lit(cuenta) + QLatin1Char(',') + lit(fecha) +
         QLatin1Char(',') + importe + QStringLiteral(")\n");
}

inline QString saldo(const QString& tco, const QString& id, const QString& importe,
                     const QString& cuenta = QStringLiteral("C0001")) {
  return QStringLiteral("INSERT INTO VE_SALDOAPLICACION (CUENTA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN, "
                        "SALDO) VALUES (") +
         lit(cuenta) + QLatin1Char(',') + lit(tco) + QLatin1Char(',') + lit(id.mid(0, 4)) + QLatin1Char(',') +
         lit(id.mid(4, 8)) + QLatin1Char(',') + lit(id.mid(12, 1)) + QLatin1Char(',') + importe + QStringLiteral(")\n");
}

struct Sesion : impresiontest::Sesion {
  // The demo database brings its own accounts.
  explicit Sesion(const QString& filas = QString(), bool demo = false)
      : impresiontest::Sesion(demo ? filas : kCuentas + impresiontest::cfg(QStringLiteral("CuentaDesCuentosOtorgados"), QStringLiteral("DESC01")) +
                                  impresiontest::cfg(QStringLiteral("CuentaDesCuentosObtenidos"), QStringLiteral("DESC01")) +
                                  filas,
                              QString(), demo) {}

  // Every box of a run is expected by the test.
  testsupport::ScriptedDialogs dialogos;

  // One run; the formula list comes back.
  QStringList recibo(const QString& tc, const QString& id, const QString& cuenta = QString(), long copias = 1,
                     long items = -1, QStringList formulas = {QString()}) {
    QString t = tc, suc = id.mid(0, 4), num = id.mid(4, 8), let = id.mid(12, 1), c = cuenta;
    printing::GeneraAuxiliarRecibo_PagoCobranza(t, suc, num, let, c, formulas, copias, items);
    return formulas;
  }
  QList<QStringList> filas(const QStringList& columnas, const QString& usuario = QStringLiteral("PC1|ANA")) {
    return filasDe(columnas, usuario);
  }
  // One column of every row of the workstation, in order.
  QStringList columna(const QString& c, const QString& usuario = QStringLiteral("PC1|ANA")) {
    QStringList r;
    for (const QStringList& f : filasDe({c}, usuario)) r << f[0];
    return r;
  }
};

}  // namespace recibostest
