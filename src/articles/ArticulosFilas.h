#pragma once
// The article and sale-price rows the registration writes and reads: the widths its codes are
// fitted to and the price columns of a class.

#include <QString>

namespace articles {

// Article codes, barcodes and supplier article codes.
inline constexpr int kAnchoArticulo = 25;
// Category, brand, unit and price-list codes.
inline constexpr int kAnchoTabla = 4;
// Descriptions and picture paths the window takes.
inline constexpr int kLargoDescripcion = 150;
inline constexpr int kLargoRutaImagen = 150;
// Supplier accounts (not fitted).
inline constexpr int kLargoCuentaProveedor = 15;
// The list type of a sale list, and the currency the update writes.
inline constexpr const char* kListaVenta = "V";
inline constexpr const char* kMonedaPrecio = "   1";
// The unit of an article registered without one.
inline constexpr const char* kUnidadDefecto = "UD";
inline constexpr const char* kUnidadDefectoDescripcion = "UNIDAD";

// "PRECIO1" to "PRECIO8" for the classes 1 to 8; an empty text for any other class, which names
// no column.
QString ColumnaPrecio(const QString& clase);

}  // namespace articles
