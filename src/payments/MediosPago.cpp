// The payment store of the totals window: its set-up, whether it holds lines, the retention
// sums; and the least forms of the payment entry, the checks, the perceptions and the lookups.
#include "payments/FrmMvVentasTotales.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

#include <QLineEdit>

namespace payments {

using rt::Money;
namespace CM = common::ColMedioPago;

// Least form until the payment entry lands: the header row and one empty line.
void FrmMvVentasTotales::InicializaGrids() {
  carga();
  pagos_.Clear();
  pagos_.setCols(CM::kColumnas);
  pagos_.setRows(2);
}

// Least form until the payment entry lands: no default line is proposed.
void FrmMvVentasTotales::MediosPagoDefault() { carga(); }

bool FrmMvVentasTotales::CargoMediosDePago() {
  const ui::FlexGrid& g = MSFlexGrid2();
  for (int f = 1; f < g.Rows(); ++f)
    if (!rt::Trim(g.TextMatrix(f, CM::Cpte)).isEmpty()) return true;
  return false;
}

void FrmMvVentasTotales::Tot_Retenciones() {
  const ui::FlexGrid& g = MSFlexGrid2();
  Money iva, ib, gan;
  for (int f = 1; f < g.Rows(); ++f) {
    const QString clase = rt::Trim(g.TextMatrix(f, CM::AuxMedioDePago)).toUpper();
    const Money m = helper::utiles().TextoACurrency(g.TextMatrix(f, CM::Importe));
    if (clase == QLatin1String("RI")) iva += m;
    else if (clase == QLatin1String("RB")) ib += m;
    else if (clase == QLatin1String("RG")) gan += m;
  }
  mTotalRetGan = gan;
  mTotalRetIB = ib;
  mTotalRetIVA = iva;
}

// Least form until the field checks land: every value is accepted.
void FrmMvVentasTotales::CampoValida(QLineEdit&) {}
// Least forms until the payment entry lands.
void FrmMvVentasTotales::MuestraVuelto() {}
void FrmMvVentasTotales::TxtAux1_KeyPress(int&) {}
void FrmMvVentasTotales::TxtAux2_KeyPress(int&) {}
// Least form until the perceptions land.
void FrmMvVentasTotales::RecalculaPercepcion(bool) {}
// Least form until the lookups land.
void FrmMvVentasTotales::CmdConsultar() {}

}  // namespace payments
