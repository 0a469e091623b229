// Portfolio cheques on a payment line (AgregaCheque) and the F5 lookup of the box in hand:
// payment accounts, banks, the cheque portfolio (purchase side) or the table the tag names.
#include "payments/FrmMvVentasTotales.h"

#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Def_QConsulta.h"
#include "lookup/Lib_ClsCons3.h"
#include "payments/MediosDePago.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QDateTime>
#include <QLineEdit>

namespace payments {

namespace CM = common::ColMedioPago;

namespace {

QString lit(const QString& v) { return data::gDB().SQLValue(rt::Value(v), QStringLiteral("'")); }


// The due date as the line's column holds it.
QString fechaDe(db::Recordset& rs, const char* campo) {
  const rt::Value v = rs.value(QLatin1String(campo));
  if (v.isDate()) return rt::toDate(v).toString(QStringLiteral("dd/MM/yyyy"));
  return rt::toText(helper::utiles().ValorCampo(v));
}

using common::es;

// The portfolio as the pick list shows it: the account the cheque came from, else the one it is
// held under, with that account's description.
const char kCartera[] =
    "SELECT V_ChequesEnCartera.VENCIMIENTO, V_ChequesEnCartera.IMPORTE, V_ChequesEnCartera.IdBanco AS Banco, "
    "ISNULL(V_ChequesEnCartera.CuentaOrigen, V_ChequesEnCartera.CUENTA) AS Cuenta, "
    "ISNULL(Origen.DESCRIPCION, Tenencia.DESCRIPCION) AS cDescripcion, "
    "V_ChequesEnCartera.NroComprobanteBancario, V_ChequesEnCartera.ChPropio "
    "FROM V_ChequesEnCartera "
    "LEFT OUTER JOIN MA_CUENTAS Origen ON Origen.CODIGO = V_ChequesEnCartera.CuentaOrigen "
    "LEFT OUTER JOIN MA_CUENTAS Tenencia ON Tenencia.CODIGO = V_ChequesEnCartera.CUENTA "
    "ORDER BY V_ChequesEnCartera.VENCIMIENTO";

}  // namespace

void FrmMvVentasTotales::AgregaCheque(QString& CodBanco, QString& NroCheque) {
  ui::FlexGrid& g = MSFlexGrid2();
  const int guion = NroCheque.indexOf(QLatin1Char('-'));
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_ChequesEnCartera with(nolock) WHERE IdBanco = ") +
                lit(helper::utiles().AjustaCodigo(CodBanco, 4)) + QStringLiteral(" AND NroComprobanteBancario = ") +
                lit(rt::Trim(NroCheque));
  data::gDB().AbrirRecordset(sql, rs);
  if (rs.State() == 0 || rs.EOF()) {
    data::gDB().CierraRecordset(rs);
    return;
  }
  const int fila = g.Row();
  auto pon = [&](int c, const QString& t) { g.setTextMatrix(fila, c, t); };
  // A number without "-" is all number: there is no series to split off.
  pon(CM::CodBanco, CodBanco);
  pon(CM::Serie, guion < 0 ? QString() : NroCheque.left(guion));
  pon(CM::Numero, guion < 0 ? NroCheque : NroCheque.mid(guion + 1));
  pon(CM::Importe, db::fieldText(rs, "Importe"));
  pon(CM::Vencimiento, fechaDe(rs, "VENCIMIENTO"));
  pon(CM::Clearing, db::fieldText(rs, "Clearing"));
  pon(CM::Banco, data::gDB().DatosTabla(QStringLiteral("V_TA_BANCOS"), rt::Trim(CodBanco),
                                        QStringLiteral("DESCRIPCION"), QStringLiteral("IDBANCO")));
  pon(CM::Cpte, data::gDB().DatosTabla(QStringLiteral("MA_CUENTAS"), rt::Trim(db::fieldText(rs, "Cuenta")),
                                       QStringLiteral("CodigoOpcional"), QStringLiteral("Codigo")));
  pon(CM::AuxCuentaOrigen, db::fieldText(rs, "CuentaOrigen"));
  g.setRows(g.Rows() + 1);
  int16_t otra = 0;
  if (PagoCpteMPDuplicado(QString(), g.TextMatrix(fila, CM::CodBanco), g.TextMatrix(fila, CM::Serie),
                          g.TextMatrix(fila, CM::Numero), otra)) {
    ui::MsgBox(QStringLiteral("El Cheque Informado Ya fue Cargado en la Fila ") + QString::number(otra), ui::vbOKOnly);
    PagoCpteMPVaciaLinea(otra);
  }
  data::gDB().CierraRecordset(rs);
}

void FrmMvVentasTotales::CmdConsultar() {
  QLineEdit* caja = estado.TxtActivo;
  if (!caja) return;
  const QString tag = ui::Tag(caja);
  lookup::Lib_ClsCons3& c = lookup::gConsulta();
  QString campo, where;
  if (tag.isEmpty()) {
    caja->setText(rt::Trim(ConsultaCuentasMedioPago()));
  } else if (es(tag, "V_TA_BANCOS")) {
    c.CampoDevuelto = QStringLiteral("IDBANCO");
    c.ValorDevuelto = rt::Value();
    c.ConsultaSearch(QStringLiteral("SELECT DESCRIPCION, IDBANCO FROM V_TA_BANCOS ORDER BY DESCRIPCION"), nullptr,
                     QString(), campo, where);
    caja->setText(rt::Trim(rt::toText(c.ValorDevuelto)));
  } else if (es(tag, "Serie")) {
    if (!pEsProveedores) return;
    c.CampoDevuelto = QStringLiteral("NROCOMPROBANTEBANCARIO");
    c.ValorDevuelto = rt::Value();
    c.CmpsDevueltos = QStringList{QStringLiteral("Banco"), QStringLiteral("ChPropio")};
    c.ConsultaSearch(QLatin1String(kCartera), &c.CmpsDevueltos, QString(), campo, where);
    const QString numero = rt::Trim(rt::toText(c.ValorDevuelto));
    const QStringList valores = c.Valores.value_or(QStringList());
    if (numero.isEmpty() || valores.isEmpty()) return;
    QString banco = valores.at(0), cheque = numero;
    AgregaCheque(banco, cheque);
    const int fila = MSFlexGrid2().Row();
    caja->setText(MSFlexGrid2().TextMatrix(fila, CM::Cpte));
    if (caja == txtEdit2) {
      // The open editor would write its text over the series just loaded: it is closed and the
      // current cell moves to the next line's code as Down would.
      txtEdit2->hide();
      ui::FlexGrid& g = MSFlexGrid2();
      if (fila + 1 < g.Rows()) {
        g.setRow(fila + 1);
        g.setCol(CM::Cpte);
      }
      if (MSFlexGrid2View) enfoca(MSFlexGrid2View);
      return;
    }
    return;
  } else if (data::gDB().ExisteTablaDB(tag)) {
    // "FECHA" is the date cell's mask, no table: looking it up would only raise errors.
    QString tabla = tag, descripcion, clave, adicional, condicion;
    lookup::DefineQConsulta(tabla, descripcion, clave, adicional, true, condicion);
  }
  if (caja == txtEdit2) {
    txtEdit2->show();
    enfoca(txtEdit2);
    int enter = ui::vbKeyReturn;
    txtEdit2_KeyDown(enter, 0);
  }
}

}  // namespace payments
