#pragma once
// The limit of three VAT rates on a voucher's article lines.

namespace ui {
class FlexGrid;
}

namespace voucher {

// True when the article lines (rows 1 to Rows - 1) carry at most three distinct VAT rates in
// column 35. Blank and zero rates never count; rates are told apart by value, as the totals'
// rate slots take them, so "21" and "21,00" are one rate.
bool ValidaCantidadAlicuotas(const ui::FlexGrid& Grilla);

}  // namespace voucher
