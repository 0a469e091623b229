#pragma once
// The voucher form over a SQLite fixture for the header's tests: the voucher-type list filled as
// the catalogue builds it, two currencies, the header boxes reached by DataField.

#include "voucher/VoucherFixture.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/CatalogoTC.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace cabeceratest {

inline const char* const kEntradas[][2] = {
    {"Factura", "FC"},       {"Nota de Credito", "NC"}, {"Factura Proforma", "FP"}, {"Nota de Pedido", "NP"},
    {"Presupuesto", "PR"},   {"Factura Electronica", "EFC"}, {"Factura de Credito Electronica", "EFCE"},
    {"Factura de Exportacion", "EEFC"},
};

struct Cabecera : vouchertest::SesionVentas {
  explicit Cabecera(const QString& filas = QString()) : SesionVentas(filas) {
    for (const auto& e : kEntradas) form.CmbTC->addItem(voucher::EntradaTC(QString::fromUtf8(e[0]), QLatin1String(e[1])));
    form.CmbMoneda->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
  }
  // Selects the entry of that code without running its click.
  void tipo(const char* codigo) {
    for (int i = 0; i < form.CmbTC->count(); ++i)
      if (form.CmbTC->itemText(i).right(4).trimmed() == QLatin1String(codigo)) {
        const QSignalBlocker b(form.CmbTC);
        form.CmbTC->setCurrentIndex(i);
        return;
      }
    ADD_FAILURE() << "sin entrada " << codigo;
  }
  QLineEdit& caja(const char* campo) const {
    QLineEdit* c = form.CampoCabecera(QLatin1String(campo));
    EXPECT_NE(c, nullptr) << campo;
    return *c;
  }
  QString texto(const char* campo) const { return caja(campo).text(); }

  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
};

// A customer row of MA_CUENTAS with the columns given (names and SQL values).
inline QString cuenta(const QString& codigo, const QString& tipoVista, const QString& columnas = QString(),
                      const QString& valores = QString()) {
  return QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, TIPOVISTA, RAZON_SOCIAL") + (columnas.isEmpty() ? QString() : QStringLiteral(", ") + columnas) +
         QStringLiteral(") VALUES (") + vouchertest::lit(codigo) + QStringLiteral(", ") + vouchertest::lit(tipoVista) +
         QStringLiteral(", ") + vouchertest::lit(QStringLiteral("Cliente ") + codigo) + (valores.isEmpty() ? QString() : QStringLiteral(", ") + valores) +
         QStringLiteral(")\n");
}

}  // namespace cabeceratest
