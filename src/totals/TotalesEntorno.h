#pragma once
// What the totals object needs of the rest of the program: settings, the session's start-up
// values, two master-data facts and the common error routine. The voucher form fills one in
// from the session and the data-access object; tests fill in a fake.

#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"

#include "platform/runtime/Money.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace db {
class Recordset;
}

namespace totals {

// Which program of the family runs; it decides the final-prices setting.
enum class Programa {
  Ventas,        // this program
  Compras,       // the purchases program: prices never final
  PuntoDeVenta,  // either point-of-sale edition: prices always final
  // The data-editing programs of articles: the master's offer class is never preferred there.
  MaestroArticulos,   // the article-master program
  PlanillaArticulos,  // the spreadsheet editor of articles
};

// Values the start-up load keeps for the run.
struct SesionTotales {
  Programa programa = Programa::Ventas;
  // Trimmed values of the unit-of-measure settings; empty when not configured.
  QString UnidadMedidaM3;  // "UNIDADDEMEDIDA_M3"
  QString UnidadMedidaBL;  // "UNIDADDEMEDIDA_BL"
  QString UnidadMedidaKG;  // "UNIDADDEMEDIDA_KG"
  bool ModoMaderera = false;  // lumber-yard mode ("MADERERA")
  bool MultiplesMonedas = false;  // prices in foreign currencies are converted ("UsaMultilesMonedas")
};

// Answers of the error routine.
inline constexpr int kReintentar = rt::kRespuestaReintentar;
inline constexpr int kIgnorar = rt::kRespuestaIgnorar;

// A perception code's row of "V_Ta_Percepcion".
struct FilaPercepcion {
  double Percepcion = 0;         // rate in percent
  rt::Money MinimoNoImponible;   // no perception unless the taxed net exceeds it
  QString CIVA_Excluir3;         // "1": the VAT perception rate is not applied (null as empty)
};

// The stored VAT book of a purchase ("libroivacompras").
struct LibroIvaCompras {
  rt::Money LIVA_TOTAL, liva_impnetograv, LIVA_ImpNetoNGrav;
  QString Liva_AlicIva, Liva_AlicIva2, Liva_AlicIva3, Liva_AlicIvaRec;
  rt::Money Liva_ImpIva, Liva_ImpIva2, Liva_ImpIva3, Liva_ImpIvaRec;
  rt::Money Liva_Exento, Liva_Ret_IBtos, Liva_Ret_Perc;
};

// Session-wide values of the totals. The provincial gross-income rate of the voucher's
// customer is left here as text by the provincial rate query; empty when none was obtained.
struct EstadoTotales {
  QString AlicuotaIIBB;
};

class TotalesEntorno {
 public:
  virtual ~TotalesEntorno() = default;

  SesionTotales sesion;

  // A setting as the settings reader returns it: the stored value, a single blank when the key
  // is absent, an empty text when the main connection is closed. Keys ignore letter case.
  virtual QString Cfg(const QString& clave) = 0;

  // The business unit's row of "v_ta_unidadNegocio" (looked up by "codigo", the trimmed unit
  // fitted to the code column): its "Cuit", a null read as empty; nullopt when there is no row.
  virtual std::optional<QString> CuitUnidadNegocio(const QString& unidad) = 0;

  // "Exento" of the task's row of "V_TA_TAREAS" (by "IDTAREA", the trimmed code fitted to the
  // code column); nullopt when the task has no row.
  virtual std::optional<bool> TareaExenta(const QString& idTarea) = 0;

  // The common error routine: shows and logs the failure under the routine's name and returns
  // the button: kReintentar runs the failing step again, kIgnorar goes on with the next one,
  // anything else leaves the routine.
  virtual int ManejaError(const rt::RuntimeError& error, const QString& rutina) = 0;

  // Called once per task line while the lines are totalled, where the window may repaint.
  virtual void DejaRepintar() {}

  // The company perceives VAT (income-tax retention agent) / gross income, for the session's unit.
  virtual bool EsAgenteRetencionGanancias() { return false; }
  virtual bool EsAgentePercepcion() { return false; }
  // The perception code's row (the code fitted to the code column); nullopt when none.
  virtual std::optional<FilaPercepcion> Percepcion(const QString& idPercepcion) {
    (void)idPercepcion;
    return std::nullopt;
  }
  // The customer's gross-income rate from the provincial agency, as text; empty when none.
  virtual QString AlicuotaIIBB() { return {}; }
  // The stored VAT book row of a purchase voucher; nullopt when none.
  virtual std::optional<LibroIvaCompras> LibroIva(const QString& cuenta, const QString& tc,
                                                   const QString& sucursal, const QString& numero,
                                                   const QString& letra) {
    (void)cuenta, (void)tc, (void)sucursal, (void)numero, (void)letra;
    return std::nullopt;
  }
  // PorDto1 to PorDto5 of the supplier's purchase condition; nullopt when no row.
  virtual std::optional<std::array<double, 5>> DescuentosCondicionCompra(const QString& proveedor,
                                                                         const QString& condicion) {
    (void)proveedor, (void)condicion;
    return std::nullopt;
  }
  // The article's row of "V_MA_ARTICULOS" into `rs` (open and empty when there is none), as the
  // article lookup finds it. By default the code, fitted to the article column, on the main
  // data-access object; failures reach the caller.
  virtual void BuscaArticulo(const QString& codigo, db::Recordset& rs);
  // The quotation of a currency on a date ("TA_COTIZACION"): the row of that moment, else the
  // latest before it. On the row of the moment codes 2 to 5 give their column and any other 1;
  // on an earlier row codes 1 to 5 give theirs and any other 0; an empty code or no row gives 1.
  // An empty date is today's. Failures reach the caller.
  virtual rt::Money ObtieneCotizacion(const QString& moneda, const QString& fecha);
  // The server's date and time.
  virtual QDateTime FechaServidor();

  // The session's operator name (empty before login).
  virtual QString Operador() { return {}; }
  // "V_Descuentos" of the operator's row of "TA_Usuarios"; nullopt when no row or null, false
  // when the read failed.
  virtual std::optional<bool> DescuentosOperador(const QString& nombre) {
    (void)nombre;
    return std::nullopt;
  }
};

// The row of "TA_COTIZACION" in force at a moment: recorded at it, else the latest before it
// (the later recorded of two at one moment). `rs` is left empty when there is none.
void LeeFilaCotizacion(const QDateTime& momento, db::Recordset& rs);

// The program's own environment: settings through Cfg, master data through the main
// DB_Dll, errors through ManejaError, the session's unit and start-up values. `buscaArticulo`,
// when given, reads the article's master row in place of the plain search by code (the
// program passes the article lookup, which knows barcodes and supplier codes).
using BuscadorArticulo = std::function<void(const QString& codigo, db::Recordset& rs)>;
std::unique_ptr<TotalesEntorno> CreaTotalesEntorno(BuscadorArticulo buscaArticulo = {});

// The step runner of the totals' routines: a failure goes to the environment's error routine
// under the routine's name.
inline rt::StepRunner pasos(TotalesEntorno& entorno, const QString& rutina) {
  return rt::StepRunner(rutina, [&entorno, rutina](rt::RuntimeError& e) { return entorno.ManejaError(e, rutina); });
}

using rt::SalirRutina;

}  // namespace totals
