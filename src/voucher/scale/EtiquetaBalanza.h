#pragma once
// The scale label: one print of the layout "V_MV_ETIQUETAS_BALANZA" through the report
// renderer with the named formulas cliente, nroPedido and Ean (the bar-code text between "*").

#include <QString>

namespace voucher {

inline constexpr char kReporteEtiquetaBalanza[] = "V_MV_ETIQUETAS_BALANZA.rpt";

void ImprimeEtiquetaBalanza(const QString& cliente, const QString& pedido, const QString& ean);

}  // namespace voucher
