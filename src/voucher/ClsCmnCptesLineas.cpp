// Line counts: against the printed form's capacity, and per grid for the status bar. Both run
// under the data-access error dialog; a step that fails is retried, skipped or ends the service.

#include "voucher/ClsCmnCptes.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"

#include <limits>

namespace voucher {

namespace {

constexpr long kErrDesbordamiento = 6;

// Never returns, so callers use it as a bare statement after a range test; `rutina` is the service
// name the error carries.
[[noreturn]] void desborda(const char* rutina) {
  throw rt::RuntimeError(kErrDesbordamiento, QStringLiteral("Desbordamiento"), QString::fromLatin1(rutina));
}

// Blank as Trim sees it: nothing but spaces.
bool enBlanco(const QString& s) {
  // An empty string is blank too, while a tab or any other character makes the cell count as
  // filled.
  for (QChar c : s)
    if (c != u' ') return false;
  return true;
}

// Every error of a step goes to the data layer's handler under the service's name; the lambda
// copies `rutina`, so it does not depend on the caller's string.
rt::StepRunner protocolo(const QString& rutina) {
  return rt::StepRunner(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
}

// The counted lines of a grid: rows 1 to Rows - 1 whose column 0 is not blank.
int32_t lineasContadas(const ui::FlexGrid& g) {
  // Blank rows are passed over, not taken as the end: with Rows() = 5 and only row 2 blank, the
  // result is 3.
  int32_t n = 0;
  for (int r = 1; r < g.Rows(); ++r)
    if (!enBlanco(g.TextMatrix(r, 0))) ++n;
  return n;
}

}  // namespace

// True when the voucher's lines plus `Agragarle` more fit the form, or when no limit applies.
// `CantLineas` is an input if `LineasAnteriores` is set and an output otherwise; null grids are
// ignored.
bool ClsCmnCptes::ValidaCantidadLineasCpte(const QString& TC, const QString& Letra, const ui::FlexGrid* MSFlexGrid1,
                                           const ui::FlexGrid* MSFlexGrid2, const ui::FlexGrid* MSFlexGrid3,
                                           int16_t& CantLineas, int16_t& CantLineasUsadas, int32_t Agragarle,
                                           bool LineasAnteriores) {
  static const QString kRutina = QStringLiteral("ValidaCantidadLineasCpte");
  rt::StepRunner paso = protocolo(kRutina);
  bool resultado = false;
  const bool completa = paso.ejecuta([&] {
    // Electronic vouchers have no limit here; `CantLineasUsadas` keeps the caller's value on this
    // path.
    if (esElectronica) {
      paso([&] { CantLineas = 0; });
      resultado = true;
      return;
    }
    if (!LineasAnteriores) {
      data::DB_Dll& base = data::gDB();
      db::Recordset rs;
      // Only the first record is read, so ORDER BY ID decides which one counts when several match
      // the type and letter.
      paso([&] {
        QString sql = QStringLiteral("SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE WHERE TC = ") +
                      base.SQLValue(rt::Value(TC), QStringLiteral("'")) + QStringLiteral(" AND LETRA = ") +
                      base.SQLValue(rt::Value(Letra), QStringLiteral("'")) + QStringLiteral(" ORDER BY ID");
        base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
      });
      paso([&] {
        if (!rs.EOF()) {
          const QString texto = rt::toText(helper::utiles().ValorCampo(rs.value(QStringLiteral("CantLineas"))));
          CantLineas = rt::CInt(rt::Value(helper::utiles().TextoACurrency(texto)));
        } else {
          CantLineas = 0;
        }
      });
      paso([&] {
        // The recordset may not be open if the opening step failed and was skipped.
        if (rs.State() != 0) base.CierraRecordset(rs);
      });
    }
    // Zero, from the table, a missing record or the caller, means no limit, and nothing is
    // counted.
    if (CantLineas == 0) {
      resultado = true;
      return;
    }
    paso([&] { CantLineasUsadas = 0; });
    for (const ui::FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) {
      if (!g) continue;
      paso([&] {
        // Added in 32 bits so that passing 32767 is seen before narrowing; the count is stored in
        // one assignment, so a step that fails while counting leaves no partial sum.
        const int32_t suma = int32_t{CantLineasUsadas} + lineasContadas(*g);
        if (suma > std::numeric_limits<int16_t>::max()) {
          CantLineasUsadas = std::numeric_limits<int16_t>::max();  // as far as the count went
          desborda("ValidaCantidadLineasCpte");
        }
        CantLineasUsadas = static_cast<int16_t>(suma);
      });
    }
    paso([&] {
      // `Agragarle` enters the comparison but not `CantLineasUsadas`. With a limit of 20 and 18
      // used, adding 2 gives 20 and fits; adding 3 gives 21 and does not.
      const int64_t total = int64_t{CantLineasUsadas} + Agragarle;
      if (total > std::numeric_limits<int32_t>::max()) desborda("ValidaCantidadLineasCpte");
      resultado = total <= CantLineas;
    });
  });
  // A service ended by an error answers false, even if a result was already set.
  return completa && resultado;
}

// Returns the sum of the three counts, which also go out by reference; a null grid leaves its
// count at 0.
int32_t ClsCmnCptes::CuentaItems(const ui::FlexGrid* MSFlexGrid1, const ui::FlexGrid* MSFlexGrid2,
                                 const ui::FlexGrid* MSFlexGrid3, int32_t& CantTareas, int32_t& CantArticulos,
                                 int32_t& CantOtrosConceptos, double& TotUnidades) {
  static const QString kRutina = QStringLiteral("CuentaItems&");
  rt::StepRunner paso = protocolo(kRutina);
  int32_t resultado = 0;
  const bool completa = paso.ejecuta([&] {
    CantTareas = 0;
    CantArticulos = 0;
    CantOtrosConceptos = 0;
    TotUnidades = 0;
    if (MSFlexGrid1) paso([&] { CantTareas = lineasContadas(*MSFlexGrid1); });
    if (MSFlexGrid2) {
      const ui::FlexGrid& g = *MSFlexGrid2;
      const helper::ClsUtiles& u = helper::utiles();
      // Each row has its own steps, so skipping a failure loses that row's contribution and not
      // the whole grid's.
      for (int r = 1; r < g.Rows(); ++r) {
        bool contada = false;
        paso([&] { contada = !enBlanco(g.TextMatrix(r, common::ColArticulo::IdArticulo)); });
        if (!contada) continue;
        // Counted before the quantity is read: an article whose quantity step is skipped still
        // counts as an item.
        paso([&] { ++CantArticulos; });
        paso([&] {
          // Summed in four-decimal fixed point, so the total never carries binary residue.
          const rt::Money cantidad = u.TextoACurrency(rt::Trim(g.TextMatrix(r, common::ColArticulo::Cant)));
          TotUnidades = (rt::Money::fromDouble(TotUnidades) + cantidad).toDouble();
        });
      }
    }
    if (MSFlexGrid3) paso([&] { CantOtrosConceptos = lineasContadas(*MSFlexGrid3); });
    paso([&] {
      const int64_t total = int64_t{CantTareas} + CantArticulos + CantOtrosConceptos;
      if (total > std::numeric_limits<int32_t>::max()) desborda("CuentaItems&");
      resultado = static_cast<int32_t>(total);
    });
  });
  // An ended service returns 0, though the reference arguments keep what was counted until then.
  return completa ? resultado : 0;
}

}  // namespace voucher
