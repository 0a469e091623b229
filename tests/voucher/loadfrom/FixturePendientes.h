#pragma once
// Stored vouchers of every kind, pending and not, over which the picker's lists run.

#include "voucher/VoucherFixture.h"

#include "data/DB_Dll.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "support/Texto.h"
#include "voucher/loadfrom/SentenciaConsultaCptes.h"

#include <QDate>
#include <gtest/gtest.h>

namespace pickertest {

using vouchertest::lit;

// A sales voucher: finished, blocked, annulled and approved as given.
inline QString cpte(const char* tc, const char* id, const char* cuenta, const char* nombre, const QDate& fecha, int finalizada, int anulada,
             int aprobado, int bloqueada = 0, const char* preparacion = nullptr) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha, FINALIZADA, anulada, APROBADO, "
                        "BLOQUEADA, Complementario, Importe, FECHAPREPARACION) VALUES (") +
         lit(QLatin1String(tc)) + QStringLiteral(", ") + lit(QLatin1String(id)) + QStringLiteral(", 0, ") + lit(QLatin1String(cuenta)) +
         QStringLiteral(", ") + lit(QString::fromUtf8(nombre)) + QStringLiteral(", ") + lit(fecha.toString(Qt::ISODate)) +
         QStringLiteral(", %1, %2, %3, %4, 0, 100, ").arg(finalizada).arg(anulada).arg(aprobado).arg(bloqueada) +
         (preparacion ? lit(QLatin1String(preparacion)) : QStringLiteral("NULL")) + QStringLiteral(")\n");
}

inline QString linea(const char* tc, const char* id, const char* articulo, double aFacturar) {
  return QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, CANTIDADAFACTURAR) VALUES (") +
         lit(QLatin1String(tc)) + QStringLiteral(", ") + lit(QLatin1String(id)) + QStringLiteral(", 0, ") + lit(QLatin1String(articulo)) +
         QStringLiteral(", %1, %1)\n").arg(aFacturar);
}

struct Pendientes : vouchertest::SesionVentas {
  Pendientes() : SesionVentas(filas()) {}

  static QString filas() {
    const QDate hoy = QDate::currentDate();
    return
        // Delivery notes: pending, finished, annulled, blocked, one with nothing left to invoice.
        cpte("RM  ", "000100000001R", "C1", "O'Neil", hoy, 0, 0, 1) + linea("RM  ", "000100000001R", "A1", 2) +
        cpte("RM  ", "000100000002R", "C1", "Perez", hoy, 1, 0, 1) + linea("RM  ", "000100000002R", "A1", 2) +
        cpte("RM  ", "000100000003R", "C1", "Perez", hoy, 0, 1, 1) + linea("RM  ", "000100000003R", "A1", 2) +
        cpte("RM  ", "000100000004R", "C2", "Gomez", hoy, 0, 0, 1, 1) + linea("RM  ", "000100000004R", "A1", 2) +
        cpte("RM  ", "000100000005R", "C2", "Gomez", hoy, 0, 0, 1) + linea("RM  ", "000100000005R", "A1", 0) +
        // Orders: one prepared (a finished preparation of its article), one not.
        cpte("NP  ", "000100000001X", "C1", "O'Neil", hoy, 0, 0, 1, 0, "2026-12-01") + linea("NP  ", "000100000001X", "A1", 5) +
        cpte("NP  ", "000100000002X", "C1", "Perez", hoy, 0, 0, 1) + linea("NP  ", "000100000002X", "A1", 5) +
        cpte("NP  ", "000100000003X", "C1", "Perez", hoy, 1, 0, 1) + linea("NP  ", "000100000003X", "A1", 5) +
        QStringLiteral("INSERT INTO MV_PREPARACION (IDPREPARACION, TC, IDCOMPROBANTE, FECHA_INICIO, FECHA_FINALIZACION) VALUES "
                       "(1, 'NP  ', '000100000001X', '2026-12-01', '2026-12-01')\n"
                       "INSERT INTO MV_PREPARACION_DETALLES (IDPREPARACION, IDARTICULO, TC, IDCOMPROBANTE) VALUES "
                       "(1, 'A1', 'NP  ', '000100000001X')\n") +
        // Quotations: approved, unapproved, old, finished.
        cpte("PR  ", "000100000001P", "C1", "O'Neil", hoy.addDays(-2), 0, 0, 1) +
        cpte("PR  ", "000100000002P", "C1", "Perez", hoy.addDays(-5), 0, 0, 0) +
        cpte("PR  ", "000100000003P", "C1", "Perez", hoy.addDays(-60), 0, 0, 1) +
        cpte("PR  ", "000100000004P", "C1", "Perez", hoy, 1, 0, 1) +
        // Work orders.
        cpte("OT  ", "000100000001T", "C1", "Perez", hoy, 0, 0, 1) + cpte("OT  ", "000100000002T", "C2", "Gomez", hoy, 0, 0, 1) +
        cpte("OT  ", "000100000003T", "C1", "Perez", hoy, 1, 0, 1) +
        // Purchase orders: open, with a guarantee, finished.
        QStringLiteral("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, FECHA, Importe, ANULADA, APROBADO, "
                       "FINALIZADO, Garantia) VALUES ('OC  ', '000100000001O', 0, 'P1', 'Prov', '2026-12-01', 10, 0, 1, 0, 0), "
                       "('OC  ', '000100000002O', 0, 'P1', 'Prov', '2026-12-02', 20, 0, 1, 0, 1), "
                       "('OC  ', '000100000003O', 0, 'P1', 'Prov', '2026-12-03', 30, 0, 1, 1, 0)\n"
                       // The texts and times the rows show.
                       "UPDATE V_MV_CPTE SET Observaciones = 'Entregar tarde' WHERE TC = 'NP  ' AND IDCOMPROBANTE = '000100000001X'\n"
                       "UPDATE V_MV_CPTE SET Observaciones = 'Obs remito' WHERE TC = 'RM  ' AND IDCOMPROBANTE = '000100000001R'\n"
                       "UPDATE V_MV_CPTE SET IDCOMPLEMENTO = 3 WHERE TC = 'OT  ' AND IDCOMPROBANTE = '000100000002T'\n"
                       "UPDATE V_MV_CPTE SET FechaHora_Grabacion = '2026-12-18T10:11:12' WHERE TC = 'OT  ' AND "
                       "IDCOMPROBANTE = '000100000001T'\n");
  }

  QStringList ids(const char* clave, const char* filtro = "", const char* nombre = "", const char* numero = "") {
    const auto c = voucher::ClaseDeClave(QLatin1String(clave));
    const auto s = voucher::SentenciaConsultaCptes(c, QLatin1String(filtro),
                                                   voucher::CondicionBusqueda(QString::fromUtf8(nombre), QLatin1String(numero)),
                                                   voucher::LeeAjustesConsultaCptes(c));
    data::DB_Dll& base = data::gDB();
    db::Recordset rs;
    QString sql = s.Sql;
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    EXPECT_NE(rs.State(), 0) << str(s.Sql);
    QStringList r;
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) r << db::fieldText(rs, "IDCOMPROBANTE").right(2);
    base.CierraRecordset(rs);
    return r;
  }
};

}  // namespace pickertest
