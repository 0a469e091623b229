// The VAT treatment an article brings to its line: exemption by law (ExentoPorLey) and the
// proforma rate of the article's abbreviated description (AsignaIvaProformaEspecial). Both only
// set, never clear, and do nothing while an order split builds its vouchers.
#include "voucher/pricing/Precios.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QLineEdit>

namespace voucher {

namespace col = common::ColArticulo;

namespace {

using common::sinEspacios::es;

}  // namespace

void Precios::ExentoPorLey(int16_t Linea, const QString& Leyenda, const QString& CF) {
  if (estado.DivisionPedidoEnCurso) return;
  const bool exentoLey = es(Leyenda, "EXENTO LEY");
  if (es(CF, "3") || es(CF, "5")) {
    if (exentoLey) form.MSFlexGrid2.setTextMatrix(Linea, col::AuxEsExento, QStringLiteral("1"));
    return;
  }
  if (!es(CF, "1") || !exentoLey) return;
  // Customers of condition 1 are exempt only when the settings name their account.
  const QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
  const QString clave = QStringLiteral("IVACERO_") + rt::Trim(cuenta ? cuenta->text() : QString());
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT clave FROM ta_configuracion WHERE clave = ") +
                base.SQLValue(rt::Value(clave), QStringLiteral("'"));
  if (base.HayFila(sql)) form.MSFlexGrid2.setTextMatrix(Linea, col::AuxEsExento, QStringLiteral("1"));
}

void Precios::AsignaIvaProformaEspecial(int16_t Linea, const QString& DescrAbrev) {
  if (estado.DivisionPedidoEnCurso) return;
  const QString tc = form.tipos().FNTC();
  const bool proforma = es(tc, "FP");
  if (!proforma && !es(tc, "NCFP")) return;
  const QString d = rt::Trim(DescrAbrev);
  if (d.compare(QLatin1String("PROFORMA"), Qt::CaseInsensitive) == 0) {
    form.MSFlexGrid2.setTextMatrix(Linea, col::AuxEsExento, QStringLiteral("1"));
    return;
  }
  if (d.left(8).compare(QLatin1String("PROFORMA"), Qt::CaseInsensitive) == 0 && d.size() > 8) {
    form.MSFlexGrid2.setTextMatrix(Linea, col::IVA, d.mid(8));
    return;
  }
  if (proforma && !estado.RobaIvaProforma) form.MSFlexGrid2.setTextMatrix(Linea, col::IVA, QStringLiteral("0"));
}

}  // namespace voucher
