// The picker's statements run on stored vouchers: what each kind lists as pending.
#include "voucher/VoucherFixture.h"

#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "support/Texto.h"
#include "voucher/loadfrom/SentenciaConsultaCptes.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using vouchertest::lit;

// A sales voucher: finished, blocked, annulled and approved as given.
QString cpte(const char* tc, const char* id, const char* cuenta, const char* nombre, const QDate& fecha, int finalizada, int anulada,
             int aprobado, int bloqueada = 0, const char* preparacion = nullptr) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, Fecha, FINALIZADA, anulada, APROBADO, "
                        "BLOQUEADA, Complementario, Importe, FECHAPREPARACION) VALUES (") +
         lit(QLatin1String(tc)) + QStringLiteral(", ") + lit(QLatin1String(id)) + QStringLiteral(", 0, ") + lit(QLatin1String(cuenta)) +
         QStringLiteral(", ") + lit(QString::fromUtf8(nombre)) + QStringLiteral(", ") + lit(fecha.toString(Qt::ISODate)) +
         QStringLiteral(", %1, %2, %3, %4, 0, 100, ").arg(finalizada).arg(anulada).arg(aprobado).arg(bloqueada) +
         (preparacion ? lit(QLatin1String(preparacion)) : QStringLiteral("NULL")) + QStringLiteral(")\n");
}

QString linea(const char* tc, const char* id, const char* articulo, double aFacturar) {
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
                       "('OC  ', '000100000003O', 0, 'P1', 'Prov', '2026-12-03', 30, 0, 1, 1, 0)\n");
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

TEST(ConsultaPendientes, CadaClaseListaLoPendiente) {
  Pendientes p;
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> ajustes;
    const char* clave;
    const char* filtro;
    QStringList esperados;
  } casos[] = {
      {"2d", {}, "RM/PENDIENTES", "", {"5R", "3R", "1R"}},
      {"2b", {}, "RM/PENDIENTES", " CUENTA = 'C1'", {"3R", "1R"}},
      {"2c", {{"UsaRemitoContado", "SI"}}, "RM/PENDIENTES", "", {"1R"}},
      {"2a", {{"UsaRemitoContado", "SI"}, {"EntregaParcialRemito", "SI"}}, "RM/PENDIENTES", " CUENTA = 'C2'", {}},
      {"2d parcial", {{"UsaRemitoContado", "SI"}, {"EntregaParcialRemito", "SI"}}, "RM/PENDIENTES", "", {"5R", "3R", "1R"}},
      {"8d", {}, "NP/PENDIENTES", "", {"2X", "1X"}},
      {"8b", {{"FacturaNPPreparadas", " SI "}}, "NP/PENDIENTES", "", {"1X"}},
      {"8a", {{"FacturaNPPreparadas", "SI"}}, "NP/PENDIENTES", " CUENTA = 'C1'", {"1X"}},
      {"13e", {{"FacturaNPPreparadas", "SI"}}, "NP", "", {"1X"}},
      {"9c", {}, "PR/PENDIENTES", "", {"3P", "2P", "1P"}},
      {"9c 30 days", {{"VigenciaPresupuestos", "30"}}, "PR/PENDIENTES", "", {"2P", "1P"}},
      {"9d", {{"NPSinAprobar", "no"}, {"VigenciaPresupuestos", "30"}}, "PR/PENDIENTES", "", {"1P"}},
      {"9a", {{"VigenciaPresupuestos", "30"}}, "PR/PENDIENTES", " CUENTA = 'C1'", {"2P", "1P"}},
      {"9b", {{"NPSinAprobar", "NO"}}, "PR/PENDIENTES", " CUENTA = 'C1'", {"3P", "1P"}},
      {"6", {}, "OT/PENDIENTES", " CUENTA = 'C1'", {"1T"}},
      {"7b", {}, "OT/PENDIENTES", "", {"2T", "1T"}},
      {"10", {}, "OC", " where CUENTA = 'P1'", {"2O", "1O"}},
      {"13f", {}, "PR", "", {"4P", "1P", "2P", "3P"}},
      {"13a", {{"FacturaNPPreparadas", "SI"}}, "NP", " CUENTA = 'C1'", {"1X"}},
      {"13b", {}, "RM", " CUENTA = 'C1'", {"3R", "1R"}},
      {"13c", {}, "FC/ANTICIPOS", " CUENTA = 'C1'", {}},
      {"13d", {}, "RM", "", {"5R", "3R", "2R", "1R"}},
      // The kinds without rows in the fixture still run.
      {"1", {}, "RM/PENDIENTES_COMPRAS", " CUENTA = 'P1'", {}},
      {"3", {}, "T3", "", {}},
      {"4b", {}, "NCPE", "", {}},
      {"5a", {}, "FCC", " CUENTA = 'P1'", {}},
      {"11", {}, "FP/PENDIENTES", " CUENTA = 'C1' where", {}},
      {"12", {}, "RM/TRANSPORTE", "", {}},
  };
  for (const Caso& c : casos) {
    for (const char* k : {"UsaRemitoContado", "EntregaParcialRemito", "FacturaNPPreparadas", "NPSinAprobar", "VigenciaPresupuestos"})
      p.setCfg(QLatin1String(k), QString());
    for (const auto& [k, v] : c.ajustes) p.setCfg(QLatin1String(k), QLatin1String(v));
    EXPECT_EQ(p.ids(c.clave, c.filtro), c.esperados) << c.nombre;
  }
}

TEST(ConsultaPendientes, BusquedaPorNombreYNumero) {
  Pendientes p;
  // An apostrophe finds the name and keeps the statement whole.
  EXPECT_EQ(p.ids("RM/PENDIENTES", "", "O'Neil"), QStringList{QStringLiteral("1R")});
  EXPECT_EQ(p.ids("PR/PENDIENTES", "", "o'n"), QStringList{QStringLiteral("1P")});
  // The operator's % keeps its meaning; the number part wins over the name part.
  EXPECT_EQ(p.ids("PR/PENDIENTES", "", "P%z"), (QStringList{QStringLiteral("3P"), QStringLiteral("2P")}));
  EXPECT_EQ(p.ids("PR/PENDIENTES", "", "O'Neil", "0002"), QStringList{QStringLiteral("2P")});
  EXPECT_EQ(p.ids("OT/PENDIENTES", " CUENTA = 'C1'", "Gomez"), QStringList{});
}

}  // namespace
