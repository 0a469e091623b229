#pragma once
// The voucher form over a SQLite session, not shown, with one article line laid out, the
// company of VAT condition 1 and a general rate of 21; the neighbours the line pricing calls are
// recorded or scripted.

#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"
#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "totals/clsTotales.h"
#include "platform/ui/FlexGrid.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/pricing/Precios.h"
#include "voucher/services/Servicios.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace preciostest {

namespace col = common::ColArticulo;

// Article 1001 comes in boxes of 12: CJ read against UN gives "*" 12, UN against CJ "/" 12.
inline QString cajaDeDoce() {
  return QStringLiteral("INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES "
                        "('                     1001', 'CJ  ', 'UN  ', 12)\n");
}

// The totals shown through the grids' service, recorded.
class GrillasRegistro : public voucher::Grillas {
 public:
  using Grillas::Grillas;
  QStringList mostrados;
  void MuestraImporte(const QString& Importe, const QString& neto) override {
    mostrados << Importe;
    Grillas::MuestraImporte(Importe, neto);
  }
};

inline QString articulo(const QString& codigo, const QString& unidad = QStringLiteral("UN")) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, SUSPENDIDO, pesable) VALUES (") +
         vouchertest::lit(helper::utiles().AjustaCodigo(codigo, 25)) + QStringLiteral(", 'ARTICULO ") + codigo +
         QStringLiteral("', ") + vouchertest::lit(helper::utiles().AjustaCodigo(unidad, 4)) + QStringLiteral(", 0, 0)\n");
}

struct FormPrecios : vouchertest::SesionVentas {
  explicit FormPrecios(const QString& filas = QString(), int lineas = 1)
      : SesionVentas(vouchertest::cfg(QStringLiteral("PIVA"), QStringLiteral("21")) + cajaDeDoce() + filas) {
    vouchertest::disponeGrillas(f, lineas);
    f.estado.CondicionIVAEmpresa = QStringLiteral("1");
    f.estado.PIVA = 21;
    condicion(QStringLiteral("1"));  // letter A
    f.LblTotal->setText(QStringLiteral("sin total"));
  }
  void condicion(const QString& c) { f.CampoCabecera(QStringLiteral("CONDICIONIVA"))->setText(c); }
  ui::FlexGrid& art() { return f.MSFlexGrid2; }
  QString c(int columna, int fila = 1) { return f.MSFlexGrid2.TextMatrix(fila, columna); }
  rt::Money m(int columna, int fila = 1) { return helper::utiles().TextoACurrency(c(columna, fila)); }
  void pon(std::initializer_list<std::pair<int, const char*>> celdas, int fila = 1) {
    for (const auto& [columna, texto] : celdas) f.MSFlexGrid2.setTextMatrix(fila, columna, QString::fromUtf8(texto));
  }
  // The status bar's total panel.
  QString barra() const { return f.StatB.Text(QStringLiteral("Total")); }
  void maderera(bool on, const char* mlp2 = "0,25", const char* m2p2 = "0,5", const char* mlm2 = "0,01") {
    data::Session& s = data::Session::current();
    s.ModoMaderera = on;
    s.UnidadesMaderera = {QStringLiteral("TI"), QStringLiteral("P2"), QStringLiteral("ML"), QStringLiteral("M2"),
                          QStringLiteral("HO"), QString::fromUtf8(mlp2), QString::fromUtf8(m2p2), QString::fromUtf8(mlm2)};
  }

  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  GrillasRegistro& grillas = f.instala<GrillasRegistro>();
};

inline rt::Money dinero(const char* texto) { return helper::utiles().TextoACurrency(QString::fromUtf8(texto)); }

}  // namespace preciostest
