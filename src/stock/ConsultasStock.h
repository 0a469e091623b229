#pragma once
// Stock questions of the voucher form, the article search and the stock posting: the next
// automatic lot, the stock of an article by warehouse, lot, series and position, the stock of a
// lot in one warehouse and the stock in the base unit beside an equivalent unit. They only read.

#include <QString>

namespace stock {

// The text "Ignorar" given for a filter leaves that filter out.
inline constexpr char kIgnorar[] = "Ignorar";

// The next automatic lot number (automatic lots are stored right-aligned in 25 characters, so
// they begin with a blank): the greatest one among the stock rows and the lots already reserved,
// plus 1; "1" when there is none. Traps nothing.
QString ObtieneLoteAutomatico();

// The stock of the article. With lot and series both "Ignorar" it is the unit balance
// (ControlStock): a warehouse "Ignorar" becomes the default warehouse and a unit "Ignorar" the
// article's own, both fitted, in the caller's variables. Otherwise it is the sum of
// STK_SERIES_Y_LOTES with every filter given. Failures go to the error protocol under
// "ObtieneStock"; leaving answers 0.
double ObtieneStock(const QString& IdArticulo, QString& IdDeposito, const QString& NroLote, const QString& NroSerie,
                    const QString& IdPosicion, QString& IdUnidad);

// The stock of the article and lot in the warehouse; an empty lot sums the rows without lot.
// Failures go to the error protocol under "ObtieneStockLOTE"; leaving answers 0.
double ObtieneStockLOTE(const QString& IdArticulo, const QString& IdDeposito, const QString& NroLote);

// The stock in the base unit and the same stock in udEquivBuscada (0 when that is empty).
void ObtieneStockxEquiv(const QString& IdDeposito, const QString& IdArticulo, const QString& UdBase,
                        const QString& udEquivBuscada, double& StockUdBase, double& StockEquiv);

}  // namespace stock
