#pragma once
// The file the program made before the balances were kept: tests/data/base-anterior.sql.gz (the
// dump of its demo file, its schema and demo as they stood) loaded into a new file, not brought up.

#include <QMap>
#include <QString>

namespace testsupport {

// Writes it at `archivo`; the reason when it could not.
QString creaBaseAnterior(const QString& archivo);

// Every balance a shop sees in an embedded file, by its key: the unit balances ("u|article|unit|
// warehouse"), the lot, serial and position balances ("l|article|warehouse|lot|serial|position",
// rows of one key summed), the stock figures of the article search and panel ("m|..." of
// STK_MA_ARTICULOS, "k|..." of STK_STOCK_UDKG), the customers' balances ("c|account") and the
// account vouchers' outstanding balances ("v|account|type|key").
QMap<QString, double> saldosDelComercio(const QString& archivo);

// The keys of `antes` whose balance is not the same in `despues` ("key: before -> after"), one a
// line; empty when every one stayed.
QString saldosCambiados(const QMap<QString, double>& antes, const QMap<QString, double>& despues);

}  // namespace testsupport
