// Small helpers of the save: the form's shared recordset, the flags of a voucher type, the
// discount with VAT and the blinking status label.
#include "voucher/save/Grabacion.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"

#include <QLabel>
#include <QPalette>

using namespace data;

namespace voucher {

void Grabacion::AbrirRecordset(const QString& Tabla) {
  rt::StepRunner paso(QStringLiteral("Abrir Recordser"),
                      [](rt::RuntimeError& e) { return gDB().TratamientoErrores(e, 18, QStringLiteral("Abrir Recordser")); });
  paso.ejecuta([&] {
    // The recordset is the form's own, made with the form: nothing to create here.
    paso([&] {
      QString sql = QStringLiteral("SELECT TOP 1 * FROM ") + Tabla;
      gDB().AbrirRecordset(sql, form.LrcsCabecera, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    });
  });
}

bool Grabacion::DatosCpte(const QString& TC, bool& GeneraAsientoVentas, bool& DescargaStock, bool& AfectaLibroDeIVA,
                          bool& EsDebito) {
  QString sql = QStringLiteral("select * from v_ta_cpte where codigo = ") +
                gDB().SQLValue(rt::Value(helper::utiles().AjustaCodigo(TC, 4)), QStringLiteral("'"));
  db::Recordset rs;
  gDB().AbrirRecordset(sql, rs, &gDB().gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  const bool existe = !rs.EOF();
  if (existe) {
    const QString debeHaber = rt::toText(rs.Fields(QStringLiteral("DebeHaber")).Value()).trimmed();
    const QString es = rt::toText(rs.Fields(QStringLiteral("ES")).Value()).trimmed();
    GeneraAsientoVentas = !debeHaber.isEmpty();
    DescargaStock = !es.isEmpty();
    AfectaLibroDeIVA = GeneraAsientoVentas;
    EsDebito = debeHaber.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0;
  }
  gDB().CierraRecordset(rs);
  return existe;
}

rt::Money Grabacion::fnImpDtoConIVA() {
  const totals::clsTotales& t = form.Totales();
  return t.mRepuestosSinIVA + t.mServiciosSinIVA + t.mOtrosSinIVA + t.mImporteIVAInsumos + t.mImporteIVAOtros +
         t.mImpuestoInterno - t.mImpuestoITC + t.mPercepcionIVA + t.mPercepcionIBrutos - t.mTotal;
}

void Grabacion::MuestraMensaje(const QString& Cual) {
  ui::EtiquetaColor* l = form.LBLDetalle;
  if (!l) return;
  // Only the letters' colour: a new style sheet re-polished the label, some 150,000
  // instructions eleven times a save, and the e-invoice mode's blue panel stays blue.
  l->setLetras(l->letras() == QColor(Qt::white) ? QColor(Qt::yellow) : QColor(Qt::white));
  if (!Cual.isEmpty()) l->setText(Cual);
}

}  // namespace voucher
