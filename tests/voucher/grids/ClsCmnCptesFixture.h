#pragma once
// What the tests of the voucher-services object share: a measurer of 100 twips per character and
// a session with voucher types of the three systems.

#include "voucher/VoucherFixture.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/grids/ClsCmnCptes.h"

#include <map>

namespace cmntest {

struct Medidor100 : voucher::MedidorTexto {
  int TextWidth(const QString& texto) const override { return 100 * static_cast<int>(texto.size()); }
};

inline QString tipoSistema(const QString& codigo, const QString& sistema) {
  return QStringLiteral("INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber) VALUES (") +
         vouchertest::lit(codigo) + QStringLiteral(", 1, 'Tipo', ") + vouchertest::lit(sistema) +
         QStringLiteral(", 'AB', 'D')\n");
}

// FC, OP, OT, PR, DVPE of sales AJ of stock, FCP of
// purchases, SN with a null system.
inline QString tiposDeTresSistemas() {
  return tipoSistema(QStringLiteral("FC"), QStringLiteral("VENTAS")) + tipoSistema(QStringLiteral("OP"), QStringLiteral("Ventas")) +
         tipoSistema(QStringLiteral("OT"), QStringLiteral(" ventas ")) + tipoSistema(QStringLiteral("PR"), QStringLiteral("VENTAS")) +
         tipoSistema(QStringLiteral("DVPE"), QStringLiteral("VENTAS")) + tipoSistema(QStringLiteral("AJ"), QStringLiteral("STOCK")) +
         tipoSistema(QStringLiteral("FCP"), QStringLiteral("Compras")) + tipoSistema(QStringLiteral("SN"), QString());
}

// Column -> width of the columns shown.
inline std::map<int, int> visibles(const ui::FlexGrid& g) {
  std::map<int, int> r;
  for (int c = 0; c < g.Cols(); ++c)
    if (g.ColWidth(c) != 0) r[c] = g.ColWidth(c);
  return r;
}

}  // namespace cmntest
