#pragma once
// ExisteArticulo (other parts of the system call it BuscaArticulo): finds one article of
// V_MA_ARTICULOS from a code typed, scanned or passed by another routine. The code may be the
// article's own code, its main, case or one of four alternative barcodes, a supplier's code for
// it, or a scale label (EtiquetaBalanza.h); it may carry a quantity prefix ("5*1234") or, with
// automatic lots, a lot prefix ("120A4500").
//
// On true the code is the article's own IDARTICULO, `rsArticulo` is open on its row (callers
// read further columns from it, UDBASE is its base unit and, for a case or alternative barcode,
// IDUNIDAD the unit of the barcode that matched) and DescArticulo, UnidadBase, Cantidad,
// ImporteEtiqueta and Lote hold what was found and what the typed text carried. On false the
// code is left as the prefixes and the label made it, `rsArticulo` holds the last empty search.
//
// Every search runs in `rsArticulo` through the shared data::DB_Dll (forward-only and read-only with
// SoloLectura, dynamic and optimistic otherwise); codes are fitted to 25 characters and reach
// the SQL only as literals. The routine traps no errors: a failed search or a label decimals
// setting outside 0-4 on a T or Q label reaches the caller. Its one dialog is the business-unit
// message (AvisoUnegocio 0; with 1 it becomes 2 and the caller decides).

#include "platform/db/Recordset.h"
#include "platform/runtime/Money.h"

#include <QString>
#include <cstdint>

namespace lookup {

// The executable names the lookup tells apart. The program's own identity is the data-access
// object's (data::DB_Dll::programa(), "V_MV_VENTAS" for this program).
inline constexpr char kProgramaVentasQB[] = "QB_V_MV_VENTAS";
inline constexpr char kProgramaVentasQBH[] = "QB_V_MV_VENTASH";
// The family's article-master program (two editions): no quantity or lot prefixes there.
inline constexpr char kProgramaArticulos[] = "V_MA_ARTICULOS";
inline constexpr char kProgramaArticulosQB[] = "QB_V_MA_ARTICULOS";
// The edition that invoices pending delivery notes: checks business units like the sales program.
inline constexpr char kProgramaFacturaRemitos[] = "V_MV_FACTURARREMITOS";

inline constexpr char kMensajeOtraUnidadNegocio[] =
    "Este articulo pertenece a una unidad de negocio distinta a la seleccionada";

bool ExisteArticulo(QString& CodArticulo, db::Recordset& rsArticulo, bool SoloLectura, bool& PorCodigoBarra,
                    QString& DescArticulo, const QString& CtaProveedor, QString& UnidadBase,
                    const QString& ListaProveedor, double& Cantidad, rt::Money& ImporteEtiqueta, QString& Lote,
                    const QString& TipoCpte, int16_t& AvisoUnegocio);

}  // namespace lookup
