// A transport delivery note loaded from the source's stock movements: one line per movement, with
// its packages, weight and volume, no more lines than the destination's printed form holds. Each
// statement under the common error routine.
#include "voucher/pending/AplicacionPendientes.h"

#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/ui/FlexGrid.h"
#include "stock/Stock.h"
#include "voucher/pending/FilaOrigen.h"

namespace voucher {

namespace colA = common::ColArticulo;

// Fills the grid from its last existing row down, so the caller must hand it over with that row
// free. The header is read first and gives IdRepartoRM, then the stock movements give the lines.
void AplicacionPendientes::AsignarDatosComprobantePendientesENtrega(const QString& TC, const QString& SucNroLetra,
                                                                    const QString& IdComplemento, ui::FlexGrid& MSFlexGrid2,
                                                                    db::Recordset* LrcsCpte, int16_t& IdRepartoRM,
                                                                    const QString& CpteDestino, const QString& LetraDestino) {
  using namespace origen;
  common::StepRunner paso(QStringLiteral("AsignarDatosComprobantePendientesENtrega"));
  data::DB_Dll& base = data::gDB();
  const auto abre = [&](db::Recordset& rs, QString sql) {
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  };
  db::Recordset propio, movimientos;
  // The caller's recordset, when it gives one, receives the header and keeps it open.
  db::Recordset& origen = LrcsCpte ? *LrcsCpte : propio;
  // Stands as the limit when the destination's type and letter have no configuration row.
  int limite = 9999;
  paso.ejecuta([&] {
    paso([&] {
      db::Recordset r;
      abre(r, QStringLiteral("SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE WHERE TC=") + db::textLiteral(CpteDestino) +
                  QStringLiteral(" AND LETRA=") + db::textLiteral(LetraDestino) + QStringLiteral(" ORDER BY ID"));
      // Only the first row by ID counts. A limit of zero or less lifts the cap, because the loop
      // tests the count only against a positive one.
      if (!r.EOF()) limite = rt::CInt(rt::Value(moneda(texto(r, "CantLineas"))));
      base.CierraRecordset(r);
    });
    // The complement is a number: written as one, whatever text the caller hands.
    const QString seleccion = QStringLiteral(" WHERE TC = ") +
                              db::textLiteral(helper::utiles().AjustaCodigo(TC.trimmed(), 4)) +
                              QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(SucNroLetra.trimmed()) +
                              QStringLiteral(" AND IdComplemento = ") +
                              db::numberLiteral(int64_t(rt::toLong(rt::Value(IdComplemento.trimmed())))) +
                              QStringLiteral(" ORDER BY ID ");
    paso([&] { abre(origen, QStringLiteral("SELECT * FROM V_MV_CPTE  ") + seleccion); });
    paso([&] { abre(movimientos, QStringLiteral("SELECT * FROM V_MV_STOCK ") + seleccion); });
    // Set before the check for movements, so the caller gets the header's value even when there
    // are no lines. A missing header gives 0.
    paso([&] { IdRepartoRM = origen.EOF() ? int16_t(0) : rt::CInt(rt::Value(rt::Val(texto(origen, "IdReparto")))); });
    // Leaves only the lambda: the closing of the recordsets after it still runs, and the grid
    // keeps its rows as they were.
    if (movimientos.State() == 0 || movimientos.EOF()) return;
    ui::FlexGrid& g = MSFlexGrid2;
    int leidas = 0;
    bool primera = true;
    for (; !movimientos.EOF(); movimientos.MoveNext()) {
      // The first movement takes the row already there, and each later one adds its own.
      if (primera)
        primera = false;
      else
        g.setRows(g.Rows() + 1);
      ++leidas;
      // With a limit of 2, the third movement makes the count 3 and ends the loop before any of
      // its cells is written.
      if (limite > 0 && leidas > limite) break;
      const int n = g.Rows() - 1;
      // The value is computed inside the step, so a field that fails to read falls under the error
      // routine for that one cell.
      const auto pon = [&](int col, auto&& valor) { paso([&] { g.setTextMatrix(n, col, valor()); }); };
      pon(colA::IdArticulo, [&] { return recortado(movimientos, "IdArticulo"); });
      pon(colA::Descripcion, [&] { return recortado(movimientos, "Descripcion"); });
      pon(colA::UD, [&] { return recortado(movimientos, "IdUnidad"); });
      pon(colA::IdUnidadGrabada, [&] { return recortado(movimientos, "IdUnidad"); });
      pon(colA::AuxSecuenciaOrigen, [&] { return recortado(movimientos, "Secuencia"); });
      // The sign of the movement is dropped: a stored -5 is loaded as 5.
      pon(colA::Cant, [&] { return textoMoneda(moneda(texto(movimientos, "Cantidad")).abs()); });
      pon(colA::CANT_BL, [&] { return texto(movimientos, "Cant_BL"); });
      pon(colA::CANT_KG, [&] { return texto(movimientos, "CANT_KG"); });
      pon(colA::CANT_M3, [&] { return texto(movimientos, "CANT_M3"); });
      // The conversion receives the grid and no row number, so the current row has to be set
      // first. It comes last because the unit and quantity cells must be filled by then.
      paso([&] {
        g.setRow(n);
        stock::ConvierteGrillaUnidadBase(g);
      });
    }
    // Leaves an empty row below the last line.
    g.setRows(g.Rows() + 1);
  });
  base.CierraRecordset(movimientos);
  if (!LrcsCpte) base.CierraRecordset(propio);
}

}  // namespace voucher
