#pragma once
// A cash box's day on 15/03/2024 over the cash fixture: the cash account C (optional code EF),
// a card account TJ1, a cheque account CH1, the expense account K; a sale with its cash and card
// lines, a proforma, two collections, an expense and a transfer on box "   1", and a cash income
// on box "   2".

#include "CajaFixture.h"

namespace cierretest {

inline QString linea(const char* tc, const char* numero, int secuencia, const char* cuenta, const char* lado, const char* importe,
                     const char* caja = "   1", const char* extra = nullptr, const char* valorExtra = nullptr) {
  QString columnas = QStringLiteral("TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, [DEBE-HABER], Importe, FECHA, IdCajas");
  QString valores = QStringLiteral("'%1', '0001', '%2', 'A', %3, '%4', '%5', %6, '2024-03-15', '%7'")
                        .arg(QLatin1String(tc), QLatin1String(numero))
                        .arg(secuencia)
                        .arg(QLatin1String(cuenta), QLatin1String(lado), QLatin1String(importe), QLatin1String(caja));
  if (extra) {
    columnas += QStringLiteral(", ") + QLatin1String(extra);
    valores += QStringLiteral(", ") + QLatin1String(valorExtra);
  }
  return QStringLiteral("INSERT INTO MV_ASIENTOS (") + columnas + QStringLiteral(") VALUES (") + valores + QStringLiteral(")\n");
}

inline QString diaDeCaja() {
  return QStringLiteral(
             "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago, Titulo) VALUES ('TJ1', 'TARJETA', 'TJ', 0)\n"
             "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago, Titulo) VALUES ('CH1', 'CHEQUES', 'CH', 0)\n"
             "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION) VALUES ('CLI', 'CLIENTE')\n") +
         cajatest::config(QStringLiteral("MedioDePagoContado"), QStringLiteral("EF")) +
         cajatest::config(QStringLiteral("VELM_CUENTAEGRESO"), QStringLiteral("K")) +
         // The sale: customer line with its VAT book, paid in cash and by card.
         linea("FC", "00000001", 1, "CLI", "D", "161", "   1", "LIVA_TOTAL, LIVA_ImpIVA", "161, 21") +
         linea("FC", "00000001", 2, "C", "D", "121") + linea("FC", "00000001", 3, "TJ1", "D", "40") +
         linea("FP", "00000002", 1, "CLI", "D", "50", "   1", "LIVA_ImpIVA", "8") + linea("CB", "00000003", 1, "C", "D", "30") +
         linea("CBFP", "00000004", 1, "C", "D", "20") + linea("EGC", "00000005", 1, "C", "H", "15") +
         linea("EGC", "00000005", 2, "K", "D", "15") + linea("EGC", "00000006", 1, "C", "D", "10", "   2") +
         linea("FC", "00000007", 2, "C", "D", "99", "   1", "CPTE_ORIGEN", "'TRANSF:0001'") + linea("FC", "00000008", 2, "CH1", "D", "25") +
         // Another day, which nothing counts.
         QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, CUENTA, [DEBE-HABER], Importe, FECHA, IdCajas) "
                        "VALUES ('CB', '0001', '00000009', 'A', 1, 'C', 'D', 1000, '2024-03-16', '   1')\n");
}

}  // namespace cierretest
