#pragma once
// A session on a fresh database holding what a cash movement needs: the voucher type "EGC" with
// its series (next number 123), a cash account C with its means of payment, a cash-and-bank
// counter-account K, a heading account T, an account B not enabled for cash and banks, the
// business units, a fiscal year 2024 and the operating range.

#include "common/ScriptsTestSupport.h"
#include "data/Session.h"

namespace cajatest {

inline QString config(const QString& clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', '") + clave +
         QStringLiteral("', '") + valor + QStringLiteral("')\n");
}

inline const QString& filasCaja() {
  static const QString f =
      QStringLiteral(
          "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, A_SUC_DEFAULT, A_ULTIMO_NRO, "
          "A_NRO_DESDE, A_NRO_HASTA) VALUES ('EGC', 1, 'EGRESO DE CAJA', 'Contable', 'A', 1, 123, 1, 99999999)\n"
          "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, LETRAS, A_SUC_DEFAULT, A_ULTIMO_NRO, "
          "A_NRO_DESDE, A_NRO_HASTA) VALUES ('ING', 1, 'INGRESO DE CAJA', 'Contable', 'A', 7, 41, 1, 99999999)\n"
          "INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('ING', 'CJ')\n"
          "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('CJ', 'CAJA')\n"
          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MedioDePago, Titulo, CAJAYBANCO) "
          "VALUES ('C', 'CAJA EFECTIVO', 'EF', 'EF', 0, 1)\n"
          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, MedioDePago, Titulo, CAJAYBANCO) "
          "VALUES ('K', 'GASTOS VARIOS', 'GV', NULL, 0, 1)\n"
          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago, Titulo, CAJAYBANCO) VALUES ('T', 'GASTOS', '', 1, 1)\n"
          "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago, Titulo, CAJAYBANCO) VALUES ('B', 'VENTAS', NULL, 0, 0)\n"
          "INSERT INTO v_ta_unidadNegocio (codigo, descripcion) VALUES ('A001', 'CASA CENTRAL')\n"
          "INSERT INTO v_ta_unidadNegocio (codigo, descripcion) VALUES ('A002', 'SUCURSAL NORTE')\n"
          "INSERT INTO v_ta_unidadNegocio (codigo, descripcion) VALUES ('B001', 'OTRA')\n"
          "INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA]) VALUES (2024, '2024-01-01', '2024-12-31')\n") +
      config(QStringLiteral("FECHAOPERDESDE"), QStringLiteral("01/01/2020")) +
      config(QStringLiteral("FECHAOPERHASTA"), QStringLiteral("31/12/2030"));
  return f;
}

class SesionCaja : public scriptstest::SesionScripts {
 public:
  explicit SesionCaja(const QString& filas = QString(), const QString& esquema = QString())
      : scriptstest::SesionScripts(filasCaja() + filas, esquema) {
    data::gDB().gEsAdmin = true;
    data::Session::current().IdCaja = QStringLiteral("   1");
  }
  int enviadosCon(const QString& parte) const {
    int n = 0;
    for (const QString& t : guion->enviados)
      if (t.contains(parte, Qt::CaseInsensitive)) ++n;
    return n;
  }
};

}  // namespace cajatest
