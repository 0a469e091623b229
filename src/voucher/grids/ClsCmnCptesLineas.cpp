// Line counts: against the printed form's capacity, and per grid for the status bar. Both run
// under the data-access error dialog; a step that fails is retried, skipped or ends the service.

#include "voucher/grids/ClsCmnCptes.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"

#include <algorithm>
#include <limits>

namespace voucher {

namespace {

// Counts the filled rows of up to three detail grids, to tell whether a voucher fits its printed
// form and to give the numbers of lines and units. Both services take the task and other-concept
// counts from lineasContadas; CuentaItems walks the article grid itself because it also sums
// quantities. Running totals are kept per row together with the row's text stamp, so a recount
// starts at the first row that changed. The work is cut into steps of a StepRunner, whose failures
// go to the data-access error handler. A result of CuentaItems is kept whole only after a run
// without failures.
constexpr long kErrDesbordamiento = 6;

[[noreturn]] void desborda() { throw rt::RuntimeError(kErrDesbordamiento, QStringLiteral("Desbordamiento")); }

// Blank as Trim sees it: nothing but spaces.
bool enBlanco(const QString& s) {
  for (QChar c : s)
    if (c != u' ') return false;
  return true;
}

}  // namespace

// The plain quantities typed in a grid (digits, a leading minus, up to four decimals after the
// regional separator) read straight into an amount; anything else goes to TextoACurrency, so
// the result is always the helper's. It keeps the count cheap enough for every cell move.
rt::Money CantidadDeLinea(const QString& texto) {
  const qsizetype n = texto.size();
  const QChar separador = rt::regional().decimalSeparator;
  qsizetype i = 0;
  const bool negativo = n > 0 && texto[0] == u'-';
  if (negativo) ++i;
  int64_t entero = 0;
  int digitosEnteros = 0, decimales = 0;
  bool enDecimales = false;
  int64_t fraccion = 0;
  for (; i < n; ++i) {
    const QChar c = texto[i];
    if (c >= u'0' && c <= u'9') {
      const int d = c.unicode() - u'0';
      if (enDecimales) {
        if (++decimales > 4) return helper::utiles().TextoACurrency(texto);
        fraccion = fraccion * 10 + d;
      } else {
        // Fourteen digits times the scale of 10000 stay below 10^18 and fit in 64 bits; a
        // fifteenth could overflow, so longer numbers go to the helper.
        if (++digitosEnteros > 14) return helper::utiles().TextoACurrency(texto);
        entero = entero * 10 + d;
      }
    } else if (c == separador && !enDecimales && digitosEnteros > 0) {
      enDecimales = true;
    } else {
      return helper::utiles().TextoACurrency(texto);
    }
  }
  // Catches what the loop lets through: an empty text, a lone minus, and a number that ends in its
  // separator such as "12,".
  if (digitosEnteros == 0 || (enDecimales && decimales == 0)) return helper::utiles().TextoACurrency(texto);
  // Fills the decimals up to four places. With a comma as separator, "12,5" has entero 12 and
  // fraccion 5, which becomes 5000, so raw is 125000.
  for (int k = decimales; k < 4; ++k) fraccion *= 10;
  const int64_t raw = entero * rt::Money::kScale + fraccion;
  return rt::Money::fromRaw(negativo ? -raw : raw);
}

namespace {

rt::StepRunner protocolo(const QString& rutina) {
  // Failures without a source carry the program's name, as the old run-time errors did.
  return rt::StepRunner(
      rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); },
      data::gDB().programa());
}

}  // namespace

// The counted lines of a grid: rows 1 to Rows - 1 whose column 0 is not blank.
int32_t ClsCmnCptes::lineasContadas(const ui::FlexGrid& g) {
  CodigosContados* c = nullptr;
  for (CodigosContados& k : codigosContados_)
    if (k.grilla == &g) c = &k;
  // A grid seen for the first time takes the first free slot; when there is none, slot 0 is given
  // to it.
  for (CodigosContados& k : codigosContados_)
    if (!c && !k.grilla) c = &k;
  if (!c) c = &codigosContados_[0];
  c->grilla = &g;
  // k is the number of leading rows, from row 1, whose stamps still match. It is asked with the
  // previous reading mark, so that mark is renewed only afterwards.
  const size_t k = g.SameStampsSince(c->sellos, 1, c->leida);
  c->leida = g.ReadingNow();
  c->sellos.resize(k);
  c->hasta.resize(k);
  // hasta[i] is the count up to row i + 1. For codes A, blank, B, C it holds 1, 1, 2, 3; if row 3
  // changes, k is 2, the count resumes from 1 and only rows 3 and 4 are read.
  int32_t n = k > 0 ? c->hasta[k - 1] : 0;
  for (int r = static_cast<int>(k) + 1; r < g.Rows(); ++r) {
    if (!enBlanco(g.TextMatrix(r, 0))) ++n;
    // Stamp and count are added together once the row has been read, so a read that throws leaves
    // both lists the same length.
    c->sellos.push_back(g.TextStamp(r));
    c->hasta.push_back(n);
  }
  return n;
}

bool ClsCmnCptes::ValidaCantidadLineasCpte(const QString& TC, const QString& Letra, const ui::FlexGrid* MSFlexGrid1,
                                           const ui::FlexGrid* MSFlexGrid2, const ui::FlexGrid* MSFlexGrid3,
                                           int16_t& CantLineas, int16_t& CantLineasUsadas, int32_t Agragarle,
                                           bool LineasAnteriores) {
  static const QString kRutina = QStringLiteral("ValidaCantidadLineasCpte");
  rt::StepRunner paso = protocolo(kRutina);
  bool resultado = false;
  CapacidadLeida = false;
  const bool completa = paso.ejecuta([&] {
    // An electronic voucher has no form to fill: the capacity is reported as 0, the answer is true
    // and the used lines are not counted.
    if (esElectronica) {
      paso([&] { CantLineas = 0; });
      resultado = true;
      return;
    }
    // With LineasAnteriores the caller's CantLineas is taken as the capacity, the table is not
    // read and CapacidadLeida stays false.
    if (!LineasAnteriores) {
      data::DB_Dll& base = data::gDB();
      db::Recordset rs;
      paso([&] {
        QString sql = QStringLiteral("SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE WHERE TC = ") +
                      base.SQLValue(rt::Value(TC), QStringLiteral("'")) + QStringLiteral(" AND LETRA = ") +
                      base.SQLValue(rt::Value(Letra), QStringLiteral("'")) + QStringLiteral(" ORDER BY ID");
        // The rows come ordered by ID and only the first is used.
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
      // Closing is a step of its own, so it is still reached when the reading step before it
      // failed and was skipped.
      paso([&] {
        if (rs.State() != 0) base.CierraRecordset(rs);
      });
      CapacidadLeida = !paso.huboFallas();
    }
    // A capacity of 0 means no limit, also when no row was found for the type and letter;
    // CantLineasUsadas then keeps the caller's value.
    if (CantLineas == 0) {
      resultado = true;
      return;
    }
    paso([&] { CantLineasUsadas = 0; });
    for (const ui::FlexGrid* g : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3}) {
      if (!g) continue;
      paso([&] {
        // Added in 32 bits, as the 16-bit result could wrap before the comparison sees it.
        const int32_t suma = int32_t{CantLineasUsadas} + lineasContadas(*g);
        if (suma > std::numeric_limits<int16_t>::max()) {
          CantLineasUsadas = std::numeric_limits<int16_t>::max();  // as far as the count went
          desborda();
        }
        CantLineasUsadas = static_cast<int16_t>(suma);
      });
    }
    paso([&] {
      // With 18 lines used and a capacity of 20, Agragarle 2 gives 20 and fits, while 3 gives 21
      // and does not. If this step fails and is skipped, the answer stays false.
      const int64_t total = int64_t{CantLineasUsadas} + Agragarle;
      if (total > std::numeric_limits<int32_t>::max()) desborda();
      resultado = total <= CantLineas;
    });
  });
  return completa && resultado;
}

int32_t ClsCmnCptes::CuentaItems(const ui::FlexGrid* MSFlexGrid1, const ui::FlexGrid* MSFlexGrid2,
                                 const ui::FlexGrid* MSFlexGrid3, int32_t& CantTareas, int32_t& CantArticulos,
                                 int32_t& CantOtrosConceptos, double& TotUnidades) {
  // One stamp per grid, taken before the count; 0 stands for a missing grid. Together with the
  // separators they decide whether the last full count can be given back as it is.
  const std::array<uint64_t, 3> sellos = {MSFlexGrid1 ? MSFlexGrid1->TextsStamp() : 0,
                                           MSFlexGrid2 ? MSFlexGrid2->TextsStamp() : 0,
                                           MSFlexGrid3 ? MSFlexGrid3->TextsStamp() : 0};
  {
    const rt::Regional& regional = rt::regional();
    CuentaHecha& h = cuentaHecha_;
    if (h.vale && h.sellos == sellos && h.decimal == regional.decimalSeparator && h.miles == regional.thousandsSeparator) {
      CantTareas = h.tareas;
      CantArticulos = h.articulos;
      CantOtrosConceptos = h.otros;
      TotUnidades = h.unidades;
      return h.total;
    }
    // Dropped before counting again, so a run that is cut short does not leave the old result
    // marked as good.
    h.vale = false;
  }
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
      const rt::Regional& regional = rt::regional();
      if (lineasContadas_.size() < static_cast<size_t>(g.Rows())) lineasContadas_.resize(static_cast<size_t>(g.Rows()));
      // Summed in four-decimal fixed point, so the total never carries binary residue.
      rt::Money suma;
      ConteoArticulos& conteo = conteoArticulos_;
      // The same text can be a different amount under other separators: "1.234" is either a
      // decimal or a thousand and more. The running totals are therefore discarded when they
      // change.
      if (conteo.decimal != regional.decimalSeparator || conteo.miles != regional.thousandsSeparator) {
        conteo = {};
        conteo.decimal = regional.decimalSeparator;
        conteo.miles = regional.thousandsSeparator;
      }
      const size_t k = g.SameStampsSince(conteo.sellos, 1, conteo.leida);
      conteo.leida = g.ReadingNow();
      conteo.sellos.resize(k);
      conteo.trasFila.resize(k);
      int desde = 1;
      if (k > 0) {
        // Resumes from the totals after the last unchanged row. With k = 5 rows 1 to 5 are not
        // read and the loop starts at row 6.
        CantArticulos = conteo.trasFila[k - 1].articulos;
        suma = conteo.trasFila[k - 1].unidades;
        if (CantArticulos > 0) TotUnidades = suma.toDouble();
        desde = static_cast<int>(k) + 1;
      }
      // Kept while every row went clean and stayed as it was counted.
      bool guardaConteo = true;
      for (int r = desde; r < g.Rows(); ++r) {
        // Taken before the row is read and compared again below, so a row that changed meanwhile
        // is not kept in the running totals.
        const uint64_t sello = g.TextStamp(r);
        const int fallasFila = paso.fallas();
        LineaContada& l = lineasContadas_[static_cast<size_t>(r)];
        // Stamp 0 marks an entry that was never filled. A match saves reading the row's code and
        // quantity, even when the running totals stopped at an earlier row.
        const bool guardada = l.stamp != 0 && l.stamp == g.TextStamp(r) && l.decimal == regional.decimalSeparator &&
                              l.miles == regional.thousandsSeparator;
        // A row read with a failure is read again next time, so its failure is reported again.
        const int fallasAntes = paso.fallas();
        bool contada = guardada && l.contada;
        bool leida = guardada;
        rt::Money cantidad = guardada ? l.cantidad : rt::Money();
        if (!guardada) paso([&] { contada = !enBlanco(g.TextMatrix(r, common::ColArticulo::IdArticulo)); });
        if (contada) {
          // Counted in a step apart from the quantity, so a line whose quantity cannot be read
          // still counts as an article.
          paso([&] { ++CantArticulos; });
          paso([&] {
            const rt::Money c = leida ? cantidad : CantidadDeLinea(g.TextMatrix(r, common::ColArticulo::Cant));
            // The new total is worked out before anything is assigned: if the conversion or the
            // addition fails, suma and TotUnidades still agree on the previous rows.
            const rt::Money nueva = suma + c;
            cantidad = c;
            leida = true;
            suma = nueva;
            TotUnidades = nueva.toDouble();
          });
        }
        // A blank row is kept without a quantity; a counted one needs its quantity read.
        if (!guardada && paso.fallas() == fallasAntes && (leida || !contada) && r < g.Rows()) {
          l.stamp = g.TextStamp(r);
          l.decimal = regional.decimalSeparator;
          l.miles = regional.thousandsSeparator;
          l.contada = contada;
          l.cantidad = cantidad;
        }
        guardaConteo = guardaConteo && paso.fallas() == fallasFila && r < g.Rows() && g.TextStamp(r) == sello;
        // Once one row is not kept, the following ones are counted but not stored either: position
        // i of the lists must belong to row i + 1, with no gaps.
        if (!guardaConteo) continue;
        conteo.sellos.push_back(sello);
        conteo.trasFila.push_back({CantArticulos, suma});
      }
    }
    if (MSFlexGrid3) paso([&] { CantOtrosConceptos = lineasContadas(*MSFlexGrid3); });
    paso([&] {
      // Added in 64 bits so that an overflow is detected rather than wrapped.
      const int64_t total = int64_t{CantTareas} + CantArticulos + CantOtrosConceptos;
      if (total > std::numeric_limits<int32_t>::max()) desborda();
      resultado = static_cast<int32_t>(total);
    });
  });
  // A count with a failure is made again, so its failure is reported again.
  if (completa && !paso.huboFallas()) {
    const rt::Regional& regional = rt::regional();
    cuentaHecha_ = {true, sellos, regional.decimalSeparator, regional.thousandsSeparator, CantTareas, CantArticulos,
                    CantOtrosConceptos, resultado, TotUnidades};
  }
  // A service that was ended returns 0, while the output counts keep whatever had been reached.
  return completa ? resultado : 0;
}

}  // namespace voucher
