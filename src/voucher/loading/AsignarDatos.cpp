// The voucher form showing the stored voucher of its header recordset.
#include "data/Session.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/loading/Carga.h"

#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "platform/db/FieldText.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/types/Tipos.h"

#include <QLineEdit>

namespace voucher {

void Carga::AsignarDatos() {
  data::DB_Dll& base = data::gDB();
  rt::StepRunner paso(QStringLiteral("Asignar Datos"),
                      [&](rt::RuntimeError& e) { return base.TratamientoErrores(e, 18, QStringLiteral("Asignar Datos")); });
  db::Recordset& rs = form.LrcsCabecera;
  // Only the boxes the form has: the origin's parts have none today, and a missing box must
  // never send its value to another one.
  const auto ponCaja = [&](const char* campo, const QString& texto) {
    if (QLineEdit* caja = form.CampoCabecera(QLatin1String(campo))) caja->setText(texto);
  };
  const auto campo = [&](const char* nombre) { return db::fieldText(rs, nombre); };
  paso.ejecuta([&] {
    paso([&] { estado.SaldoCliente = QStringLiteral("No Obtenido"); });
    paso([&] {
      const MedidorVentana medidor(&form);
      form.mCmnCptes.InicializaGrids(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, form.TxtEdit, form.txtEdit2,
                                     form.txtEdit3, medidor, QString());
    });
    paso([&] { form.reinicio().LeeAnchoColumnas(); });
    bool vacio = false;
    paso([&] {
      vacio = rs.BOF();  // a recordset never opened fails here, as its first read would
    });
    if (vacio) return;
    QString tc, id, complemento, origen;
    paso([&] {
      const QString t = campo("TC").trimmed(), i = campo("IdComprobante").trimmed(), c = campo("IdComplemento"),
                    o = campo("ComprobanteOrigen");
      tc = t;
      id = i;
      complemento = c;
      origen = o;
    });
    paso([&] { ponCaja("FECHA", campo("fecha")); });
    paso([&] {
      common::gTexto().ClsAsignarDatos(ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS")), rs);
    });
    paso([&] { ponCaja("NOMBRE", campo("nombre").trimmed()); });
    paso([&] { ponCaja("SUCURSAL", id.mid(0, 4)); });
    paso([&] { ponCaja("NUMERO", id.mid(4, 8)); });
    paso([&] { ponCaja("LETRA", id.mid(12, 1)); });
    if (!origen.trimmed().isEmpty()) {
      paso([&] { ponCaja("PR_SUCURSAL", origen.mid(0, 4)); });
      paso([&] { ponCaja("PR_NUMERO", origen.mid(4, 8)); });
      paso([&] { ponCaja("PR_LETRA", origen.mid(12, 1)); });
    }
    paso([&] {
      int32_t reparto = 0;
      QString letra;
      form.mCmnCptes.AsignarDatosComprobante(tc, id, complemento, &form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, false,
                                             nullptr, false, QString(), reparto, false, QString(), form.tipos().FNTC(), letra,
                                             false, QString());
    });
  });
}

}  // namespace voucher
