// A delivery run's order turned into a delivery note: its article lines re-priced from the first
// purchase document ("RMC" or "FCC") applied to the trip, each line re-totalled and its price
// validated again as if typed. Nothing is trapped here: a failure reaches the start-up.
#include "voucher/pending/AplicacionPendientes.h"

#include "accounting/ast.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "totals/clsTotales.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/FilaOrigen.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QLineEdit>

namespace voucher {

namespace colA = common::ColArticulo;

void AplicacionPendientes::CargarRepartoArticulos() {
  using namespace origen;
  data::DB_Dll& base = data::gDB();
  helper::ClsUtiles& u = helper::utiles();
  const QString viaje = form.txtReparto ? form.txtReparto->text() : QString();
  QString sql = QStringLiteral("SELECT * FROM MV_APLICACION WHERE TC = 'VJ' AND SUCURSAL = ") + db::textLiteral(viaje.mid(0, 4)) +
                QStringLiteral(" AND NUMERO = ") + db::textLiteral(viaje.mid(4, 8)) + QStringLiteral(" AND LETRA = ") +
                db::textLiteral(viaje.mid(12, 1)) + QStringLiteral(" AND (TCO_ORIGEN = 'RMC' OR TCO_ORIGEN = 'FCC')");
  db::Recordset a;
  base.AbrirRecordset(sql, a, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  if (a.State() == 0 || a.EOF()) {
    base.CierraRecordset(a);
    return;
  }
  a.MoveFirst();
  ui::FlexGrid& g = form.MSFlexGrid2;
  const bool exentos = form.ChkInsumosExentos && form.ChkInsumosExentos->isChecked();
  const auto letra = [&] {
    return accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, form.TextoCaja("CONDICIONIVA").trimmed());
  };
  const int filas = g.Rows() - 1;
  for (int i = 1; i <= filas; ++i) {
    const QString codigo = u.AjustaCodigo(g.TextMatrix(i, colA::IdArticulo), 25);
    QString consulta = QStringLiteral("SELECT * FROM C_MV_CPTEINSUMOS WHERE TC = ") + db::textLiteral(texto(a, "Tco_Origen")) +
                       QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(texto(a, "IDCOMPROBANTE_ORIGEN")) +
                       QStringLiteral(" AND IDARTICULO = ") + db::textLiteral(codigo);
    db::Recordset b;
    base.AbrirRecordset(consulta, b, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    if (b.State() != 0 && !b.EOF()) {
      g.setRow(i);
      g.setTextMatrix(i, colA::Importe, textoMoneda(rt::CCur(valor(b, "Importe"))));
      QString l = letra();
      const bool exento = common::TextoABooleano(g.TextMatrix(i, colA::AuxEsExento), true);
      const rt::Money neto = form.Totales().ImporteSinIvaSegunLetra(moneda(g.TextMatrix(i, colA::Importe)), l, exento, exentos,
                                                                    u.TextoADouble(g.TextMatrix(i, colA::IVA)));
      g.setTextMatrix(i, colA::AuxPrecioSinIVA, textoMoneda(neto));
      g.setTextMatrix(i, colA::Impuestos, textoMoneda(rt::CCur(valor(b, "Impuestos"))));
      g.setTextMatrix(i, colA::ITC, textoMoneda(rt::CCur(valor(b, "iTc"))));
      l = letra();
      form.Totales().TotalizaLineaArticulos(g, i, l, codigo, false, false, exentos, true, form.tipos().FNTC(),
                                            estado.RobaIvaProforma);
      // Entered again through the price cell, as the operator confirms a typed price.
      if (form.txtEdit2) {
        form.txtEdit2->setText(g.TextMatrix(i, colA::Importe));
        form.txtEdit2->setDataField(QStringLiteral("ArtImporte"));
        form.validacion().CampoValida(*form.txtEdit2);
      }
    }
    base.CierraRecordset(b);
  }
  base.CierraRecordset(a);
}

}  // namespace voucher
