// The re-expression of a foreign-currency entry: one UPDATE over the entry's rows, run in the
// save's batch after them.
#include "voucher/save/Asiento.h"

#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

#include <QStringList>

#include <cmath>

namespace voucher {

void ConvierteAsientoMoneda(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                            int16_t MesOperativo, int32_t NumeroAsiento, const QString& TipoReg,
                            const QString& Periodo, const QString& Moneda, rt::Money Cotizacion, QString& Script) {
  if (rt::Val(Moneda) < 2) return;
  const QString R = db::numberLiteral(Cotizacion);
  QStringList piezas;
  piezas << QStringLiteral("update mv_asientos set importe = importe * ") + R + QStringLiteral(", Moneda = ") +
                db::textLiteral(helper::utiles().AjustaCodigo(Moneda, 4)) + QStringLiteral(", COTIZACION =  ") + R;
  for (const char* c : {"CabImporte", "LIVA_ImpNetoGrav", "LIVA_ImpNetoNGrav", "LIVA_EXENTO", "LIVA_ImpIVA",
                        "LIVA_ImpIVARec", "LIVA_Ret_Perc", "LIVA_Ret_IBtos", "LIVA_Ret_Ganancias", "LIVA_TOTAL",
                        "LIVA_ImpIva2", "LIVA_ImpIva3", "LIVA_ImpIva4"})
    piezas << QStringLiteral(",") + QLatin1String(c) + QStringLiteral(" = ") + QLatin1String(c) + QStringLiteral(" * ") + R;
  // The period is a number; only its number enters the text.
  const double periodo = rt::Val(Periodo);
  piezas << QStringLiteral(" WHERE (MES_OPERATIVO = ") + QString::number(MesOperativo) +
                QStringLiteral(" AND [NUMERO ASIENTO] = ") + QString::number(NumeroAsiento) +
                QStringLiteral(" AND TIPO_REG = ") + db::textLiteral(TipoReg) + QStringLiteral(" AND PERIODO = ") +
                QString::number(std::isfinite(periodo) ? static_cast<int64_t>(periodo) : 0) +
                QStringLiteral(" AND (TC = ") + db::textLiteral(TC) + QStringLiteral(" AND SUCURSAL = ") +
                db::textLiteral(Sucursal) + QStringLiteral(" AND NUMERO = ") + db::textLiteral(Numero) +
                QStringLiteral(" AND LETRA = ") + db::textLiteral(Letra) + QStringLiteral("))");
  Script.clear();
  for (const QString& p : piezas) Script += QLatin1Char('\r') + p;
  Script += QLatin1Char('\r');
}

}  // namespace voucher
