// The picker's statements run on stored vouchers: what each kind lists as pending.
#include "voucher/loadfrom/FixturePendientes.h"

#include <gtest/gtest.h>

namespace consultapendientes_test {
namespace {

using pickertest::Pendientes;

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

namespace {

// The demo customer's pending quotations.
TEST(ConsultaPendientes, LosPresupuestosDelDemo) {
  vouchertest::SesionDemo demo;
  // A window wide enough for the demo's December quotations, whatever today is; June's stays out.
  const int dias = int(QDate(2026, 11, 1).daysTo(QDate::currentDate()));
  demo.db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = '%1' WHERE Clave = 'VigenciaPresupuestos'").arg(dias));
  const auto c = voucher::ClaseDeClave(QStringLiteral("PR/PENDIENTES"));
  const auto lista = [&](const QString& busqueda) {
    const auto s = voucher::SentenciaConsultaCptes(c, QStringLiteral(" CUENTA = 'C0001'"), busqueda, voucher::LeeAjustesConsultaCptes(c));
    QStringList r;
    db::Recordset rs;
    QString sql = s.Sql;
    data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) r << db::fieldText(rs, "IDCOMPROBANTE");
    return r;
  };
  // With the account filter the list reads the vouchers themselves: an annulled one shows (with
  // its picture), the expired and the finished ones do not.
  EXPECT_EQ(lista(QString()), (QStringList{"000100000105X", "000100000102X", "000100000101X"}));
  EXPECT_EQ(lista(voucher::CondicionBusqueda(QStringLiteral("O'Neil"), QString())), QStringList{"000100000102X"});
}

}  // namespace
}  // namespace consultapendientes_test
