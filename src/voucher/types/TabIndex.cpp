// The installation's tab order of the header and detail grids ("Sec_" settings) and the detail
// tab shown first (ObtieneTabIndex). The positions are kept in FormState; the tab order is the
// form registry's ordered list, from which the Qt focus chain is rebuilt.
#include "voucher/types/Tipos.h"

#include "data/Settings.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

using namespace data;

namespace voucher {

namespace {

// The settings, in the order the positions are applied; a control is a header box by data
// field, or a control of the registry when the name starts with "#". The keys are as the
// program passes them (Cfg trims them).
struct PosicionTab {
  const char* clave;
  const char* control;
};
constexpr PosicionTab kPosiciones[24] = {
    {"Sec_Cpte", "#CmbTC"},
    {"Sec_CUENTA", "CUENTA"},
    {"Sec_SUCURSALCUENTA", "SUCURSALCUENTA"},
    {"Sec_SUCURSAL", "SUCURSAL"},
    {"Sec_NUMERO", "NUMERO"},
    {"Sec_LETRA", "LETRA"},
    {"Sec_AP_SUCURSAL", "AP_SUCURSAL"},
    {"Sec_AP_NUMERO ", "AP_NUMERO"},
    {"Sec_AP_LETRA", "AP_LETRA"},
    {"Sec_Fecha ", "Fecha"},
    {"Sec_IDCOND_CPRA_VTA", "IDCOND_CPRA_VTA"},
    {"Sec_PorcRecargo", "PorcRecargo"},
    {"Sec_IdMotivoVta", "IdMotivoVta"},
    {"Sec_CLASEPR", "CLASEPR"},
    {"Sec_Devoluciones", "Devoluciones"},
    {"Sec_IDLISTA ", "IDLISTA"},
    {"Sec_NroComprobanteAsociado", "NroComprobanteAsociado"},
    {"Sec_IDDEPOSITO ", "IDDEPOSITO"},
    {"Sec_IdVendedor ", "IdVendedor"},
    {"Sec_CodigoImputacion", "CodigoImputacion"},
    {"Sec_IdReparto", "#txtReparto"},
    {"Sec_Servicios ", "#MSFlexGrid1"},
    {"Sec_Articulos", "#MSFlexGrid2"},
    {"Sec_Otros ", "#MSFlexGrid3"},
};
constexpr size_t kReparto = 20;
constexpr size_t kServicios = 21, kArticulos = 22, kOtros = 23;

}  // namespace

void Tipos::ObtieneTabIndex(bool Leer) {
  std::array<int16_t, 24>& pos = estado.PosicionesTab;
  if (Leer) {
    const auto lee = [&](size_t i) {
      rt::pasaPorAlto<std::exception>([&] { pos[i] = rt::CInt(rt::Value(rt::Val(Cfg(QLatin1String(kPosiciones[i].clave))))); });
    };
    for (size_t i = 0; i < pos.size(); ++i)
      if (i != kReparto) lee(i);
    lee(kReparto);
  }

  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(&form);
  for (size_t i = 0; i < pos.size(); ++i) {
    if (pos[i] <= 0) continue;
    rt::pasaPorAlto<std::exception>([&] {
      const QString nombre = QLatin1String(kPosiciones[i].control);
      QWidget* control = nombre.startsWith(QLatin1Char('#')) ? registro.control(nombre.mid(1)) : form.CampoCabecera(nombre);
      if (control) registro.setTabIndex(control, pos[i] - 1);
    });
  }

  if (pos[kServicios] == 0) pos[kServicios] = 97;
  if (pos[kArticulos] == 0) pos[kArticulos] = 98;
  if (pos[kOtros] == 0) pos[kOtros] = 98;

  const int16_t s = pos[kServicios], a = pos[kArticulos], o = pos[kOtros];
  // A hidden tab is never selected (its page would show without its tab).
  const auto elige = [this](int tab) {
    if (form.SSTab1->isTabVisible(tab)) form.SSTab1->setCurrentIndex(tab);
  };
  rt::pasaPorAlto<std::exception>([&] {
    if (s < a && s < o)
      elige(0);
    else if (a < s && a < o)
      elige(1);
    else if (o < s && o < a)
      elige(2);
  });
}

}  // namespace voucher
