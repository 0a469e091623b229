// The description labels beside the code boxes: each label lblDesc(i) shows the description of
// the code typed in the box bound to its DataField, read from the box's lookup table (its Tag);
// a supplier's name comes from MA_CUENTAS. The code enters the query as a value only.
#include "articles/FrmArtAlta.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/WidgetRegistry.h"

#include <QLabel>
#include <QLineEdit>

namespace articles {

namespace {

using common::es;

// The key column of a label's field in its lookup table.
QString columnaClave(const QString& campo) {
  for (const char* ud : {"UD_CPRA", "UD_STOCK", "UD_TTE", "UMCB1", "UMCB2", "UMCB3", "UMCB4"})
    if (es(campo, ud)) return QStringLiteral("IDUNIDAD");
  for (const char* cuenta : {"CUENTAPROVEEDOR", "CUENTACONTABLE", "CUENTACONTABLEC", "politicaprecios"})
    if (es(campo, cuenta)) return QStringLiteral("CODIGO");
  return campo;
}

}  // namespace

void FrmArtAlta::VerRelacion() {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  const ui::ControlArray etiquetas = r.array(QStringLiteral("lblDesc"));
  const ui::ControlArray cajas = r.array(QStringLiteral("txtFields"));
  data::DB_Dll& base = data::gDB();
  for (int i : etiquetas.indexes()) {
    QLabel* etiqueta = etiquetas.as<QLabel>(i);
    if (!etiqueta) continue;
    const QString campo = ui::DataField(etiqueta).trimmed();
    for (int j : cajas.indexes()) {
      QLineEdit* caja = cajas.as<QLineEdit>(j);
      if (!caja) continue;
      const QString tabla = ui::Tag(caja).trimmed();
      const QString campoCaja = ui::DataField(caja).trimmed();
      if (campoCaja.isEmpty() || tabla.isEmpty() || es(tabla, "FECHA")) continue;
      if (campo.compare(campoCaja, Qt::CaseInsensitive) != 0) continue;
      const QString codigo = caja->text().trimmed();
      if (codigo.isEmpty()) {
        etiqueta->setText(QStringLiteral("..."));
        continue;
      }
      const QString clave = columnaClave(campo);
      const QString texto =
          es(tabla, "VT_PROVEEDORES")
              ? base.DatosTabla(QStringLiteral("MA_CUENTAS"), codigo, QStringLiteral("DESCRIPCION"), clave)
              : base.DatosTabla(tabla, codigo, ui::Tag(etiqueta).trimmed(), clave);
      etiqueta->setText(texto);
      etiqueta->setToolTip(texto);
    }
  }
}

}  // namespace articles
