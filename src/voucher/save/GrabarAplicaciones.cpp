// The link of a voucher to the voucher it was made from (MV_APLICACION), chosen by the two types,
// the finishing of that origin, and the reconciliation of a debit note with a pending difference
// "NCPE" of a return to a supplier.
#include "voucher/save/SentenciasComplementarias.h"

#include "voucher/save/DatosCabecera.h"
#include "voucher/save/Grabacion.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/Scripts.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>

using data::gDB;
using helper::utiles;

namespace voucher {

namespace {

using common::sinBlancos::es;

QString texto(const QString& s) { return gDB().SQLValue(rt::Value(s), QStringLiteral("'")); }

// An entry of its own, after an empty line of the batch.
void agregaAparte(QStringList& ListaDeSentencias, const QString& Sentencia) {
  // AgregaSentencia fills a trailing empty entry, so the one added here makes it leave the earlier
  // empty entry in place: a list "A", "" becomes "A", "", "B", "". Calling AgregaSentencia
  // directly would give "A", "B", "".
  ListaDeSentencias << QString();
  voucher::AgregaSentencia(ListaDeSentencias, Sentencia);
}

// Keys are cut by position as 4 + 8 + 1 characters: "000100001234A" gives "0001", "00001234" and
// "A", so a key of another width would put its parts in the wrong columns. The ten values must
// keep the order of the column list.
QString aplicacion(const QString& Cuenta, const QString& TC, const QString& Id, const QString& TCOrigen,
                   const QString& IdOrigen, const rt::Money& Importe) {
  helper::ClsUtiles& u = utiles();
  return QStringLiteral(
             "INSERT INTO MV_APLICACION (CUENTA,TC,SUCURSAL,NUMERO,LETRA,TCO_ORIGEN,SUCURSAL_ORIGEN,NUMERO_ORIGEN,"
             "LETRA_ORIGEN,IMPORTE) VALUES (") +
         QStringList{texto(Cuenta),
                     texto(u.AjustaCodigo(TC.trimmed(), 4)),
                     texto(Id.mid(0, 4)),
                     texto(Id.mid(4, 8)),
                     texto(Id.mid(12, 1)),
                     texto(u.AjustaCodigo(TCOrigen.trimmed(), 4)),
                     texto(IdOrigen.mid(0, 4)),
                     texto(IdOrigen.mid(4, 8)),
                     texto(IdOrigen.mid(12, 1)),
                     gDB().SQLValue(rt::Value(Importe), QStringLiteral("@"))}
             .join(QLatin1Char(',')) +
         QStringLiteral(")");
}

// Sets the flag whatever its present value and writes no finishing date. The caller's key decides
// whether the voucher itself or its origin is finished.
QString finaliza(const QString& TC, const QString& Id) {
  return QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE TC = ") + texto(utiles().AjustaCodigo(TC.trimmed(), 4)) +
         QStringLiteral(" AND IDCOMPROBANTE = ") + texto(Id);
}

}  // namespace

// The test for what is still pending is part of the UPDATE, so it is made when the statement is
// executed. The origin's lines are summed by article and compared with the applied quantity: lines
// of 6 and 4 with 7 applied give 10 > 7 and the origin stays open; with 10 applied it closes. An
// article with no application counts as 0 through COALESCE, and lines without an article cannot
// hold the origin open. FINALIZADA = 0 keeps the date of an earlier closing.
QString CierreOrigenFacturado(const QString& AP_TC, const QString& AP_SucNroLetra, const QString& Ahora) {
  const QString tc = texto(utiles().AjustaCodigo(AP_TC.trimmed(), 4));
  const QString clave = texto(AP_SucNroLetra);
  return QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1, FECHAFINALIZACION = ") + texto(Ahora) +
         QStringLiteral(" WHERE TC = ") + tc + QStringLiteral(" AND IDCOMPROBANTE = ") + clave +
         QStringLiteral(" AND FINALIZADA = 0 AND NOT EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS i WHERE i.TC = ") + tc +
         QStringLiteral(" AND i.IDCOMPROBANTE = ") + clave +
         QStringLiteral(" AND i.IDARTICULO IS NOT NULL GROUP BY i.IDARTICULO HAVING SUM(i.CANTIDAD) > COALESCE((SELECT "
                        "MAX(a.CantidadAplicada) FROM VT_V_MV_INSUMOS_APLICACION a WHERE a.TCO_ORIGEN = ") +
         tc + QStringLiteral(" AND a.IDCOMPROBANTEORIGEN = ") + clave + QStringLiteral(" AND a.IDARTICULO = i.IDARTICULO), 0))");
}

// The first matching test decides, so their order is part of the result: FP from PR gives 3
// although test 4 accepts it too, and an automatic delivery note from NP gives 5, not 9. With 0
// ActualizaAplicaciones writes no link but still goes on to its finishing rules.
int FilaAplicacion(const QString& TC, const QString& AP_TC, bool RemitoAutomatico) {
  if (es(TC, "ND") && es(AP_TC, "NCPE")) return 1;
  if (es(TC, {"FC", "TKFC", "TK"}) && es(AP_TC, {"RM", "OT", "NP"})) return 2;
  if (es(TC, "FP") && es(AP_TC, {"PR", "OT", "NP", "RM"})) return 3;
  if (es(TC, {"FC", "FP", "TK"}) && es(AP_TC, "PR")) return 4;
  if (es(TC, "RM") && es(AP_TC, {"NP", "PR", "OT"})) return 5;
  if (es(TC, "NC") && es(AP_TC, "FC")) return 6;
  if (es(TC, "RM") && es(AP_TC, "RM")) return 7;
  if (es(AP_TC, {"RMS", "OTS", "PRS"})) return 8;
  if (RemitoAutomatico) return 9;
  return 0;
}

void Grabacion::finalizaCpte(const QString& SucNroLetra, const QString& TC, QStringList& ListaDeSentencias) {
  voucher::AgregaSentencia(ListaDeSentencias, QStringLiteral("UPDATE V_MV_CPTE SET FINALIZADA = 1 WHERE V_MV_CPTE.IDCOMPROBANTE = ") +
                                         texto(SucNroLetra) + QStringLiteral(" AND V_MV_CPTE.TC = ") + texto(TC.trimmed()));
}

void Grabacion::actualizaStockTransporte(const QString& SucNroLetra, const QString& TC, const QString& IdComplemento,
                                         QStringList& ListaDeSentencias) {
  // Without an origin key there are no stock rows to mark, so the batch gets nothing.
  if (SucNroLetra.trimmed().isEmpty()) return;
  agregaAparte(ListaDeSentencias,
               QStringLiteral("UPDATE V_MV_STOCK SET REVISADO = 1 WHERE TC = ") + texto(TC) +
                   QStringLiteral(" AND IDCOMPROBANTE = ") + texto(SucNroLetra) + QStringLiteral(" AND IDCOMPLEMENTO = ") +
                   gDB().SQLValue(rt::Value(utiles().TextoACurrency(IdComplemento)), QStringLiteral("@")));
}

// Two independent stages: the link chosen by FilaAplicacion, then the finishing rules, of which
// more than one may apply. Only row 1 can return false, and it does so before any finishing
// statement is added.
bool Grabacion::ActualizaAplicaciones(QStringList& ListaDeSentencias, const QString& TC, const QString& SucNroLetra,
                                      const QString& AP_TC, const QString& AP_SucNroLetra) {
  const ValoresGrabacion& v = estado.Grabacion;
  const totals::clsTotales& t = form.Totales();
  // The label's type goes into the link as the origin's type in filaA, but as the applied
  // voucher's type in row 9. The row itself is chosen by the AP_TC argument, not by this label.
  const QString origen = form.lblTC ? form.lblTC->text().trimmed() : QString();
  // Currency code 1 counts as local; from 2 upwards the amounts in filaA are multiplied by the
  // rate.
  const bool extranjera = utiles().TextoADouble(estado.MonedaCpte) > 1;
  const totals::ImportesComprobante& importes = t.Importes();
  // The same sum that the header row stores as Importe_S_IVA, so links made from it carry no VAT.
  const rt::Money neto = importes.repuestos + importes.servicios + importes.otros;

  // A. This voucher applied to its origin.
  const auto filaA = [&] {
    if (AP_SucNroLetra.isEmpty()) return;
    rt::Money importe;
    if (es(origen, "FC") && es(form.tipos().FNTC(), "NC")) {
      // A credit note never applies more than the invoice still owes, nor more than itself.
      const rt::Money tope = extranjera ? importes.total * v.Cotizacion : importes.total;
      // With 800 still owed and a credit note of 1000, 800 is applied; with 1500 owed, the note's
      // own 1000 is. The cap is the total with VAT, unlike the net used for the other pairs.
      importe = accounting::ObtieneSaldoComprobante(v.Cuenta, utiles().AjustaCodigo(origen, 4), AP_SucNroLetra.mid(0, 4),
                                                    AP_SucNroLetra.mid(4, 8), AP_SucNroLetra.mid(12, 1));
      if (importe >= tope) importe = tope;
    } else {
      importe = extranjera ? neto * v.Cotizacion : neto;
    }
    voucher::AgregaSentencia(ListaDeSentencias, aplicacion(v.Cuenta, TC, SucNroLetra, origen, AP_SucNroLetra, importe));
  };

  switch (FilaAplicacion(TC, AP_TC, estado.mCpteGenerado)) {
    case 1:
      // A refusal comes back through estado.mDatosConError, since the method returns nothing; the
      // flag has to be read right after the call.
      ConciliaNCPE(ListaDeSentencias);
      if (estado.mDatosConError) return false;
      break;
    case 2:
    case 3:
    case 4:
    case 6:
      filaA();
      break;
    case 5:
      filaA();
      // A transfer closes its origin at once, with the server's date and time, besides the link
      // just added.
      if (estado.RemitoTransferencia) {
        const QString ahora = rt::Format(rt::Value(common::FechaServidor()), common::FormatoFechaHora());
        agregaAparte(ListaDeSentencias, QStringLiteral("UPDATE V_MV_CPTE SET FechaFinalizacion = ") + texto(ahora) +
                                            QStringLiteral(", finalizada = 1 WHERE tc = ") + texto(AP_TC) +
                                            QStringLiteral(" AND idcomprobante = ") + texto(AP_SucNroLetra));
      }
      break;
    case 7:
      // A delivery note made from another one is linked only when it returns goods on loan.
      if (estado.DevolucionComodato) filaA();
      break;
    case 8: {
      QStringList& lista = ListaDeSentencias;
      // The parameters are const, so the call works on local copies of the type and key.
      QString tc = TC, clave = SucNroLetra;
      form.pendientes().ActualizaAplicacionOrigen(lista, tc, clave);
      break;
    }
    // Here the arguments change roles: AP_SucNroLetra is the invoice's key, while TC and
    // SucNroLetra belong to the generated delivery note, which goes into the origin columns.
    case 9:
      // B. The delivery note generated from the invoice on the form: the invoice is applied to it.
      voucher::AgregaSentencia(ListaDeSentencias, aplicacion(v.Cuenta, origen, AP_SucNroLetra, TC, SucNroLetra, neto));
      break;
    default:
      break;
  }

  // Finishing of the origin.
  const bool remitoDeRemito = es(TC, "RM") && es(AP_TC, "RM");
  // The setting RemitoDeRemito holds back only the RM from RM case: with it on, an RM made from an
  // RM leaves its origin open here, while an NC over an RM or any voucher from an FP still
  // finishes the origin.
  if (((es(TC, {"NC", "NCFP"}) && es(AP_TC, "RM")) || es(AP_TC, "FP") || remitoDeRemito) &&
      !(remitoDeRemito && data::CfgEsSi(data::Cfg(QStringLiteral("RemitoDeRemito")).trimmed())))
    finalizaCpte(AP_SucNroLetra, AP_TC, ListaDeSentencias);
  // The order is finished whole, without looking at the quantities still pending.
  if (es(TC, "PR") && es(AP_TC, "NP")) finalizaCpte(AP_SucNroLetra, AP_TC, ListaDeSentencias);
  // Two different vouchers are touched: the origin's stock rows are marked as checked, and the
  // voucher being saved is itself finished.
  if (estado.RemitoTR) {
    actualizaStockTransporte(AP_SucNroLetra, AP_TC, estado.ComplementoOrigen, ListaDeSentencias);
    agregaAparte(ListaDeSentencias, finaliza(TC, SucNroLetra));
  }
  // The text "..." counts as no origin type. For an RM from an RM, finalizaCpte may already have
  // queued the same flag; setting it to 1 twice does no harm.
  if (estado.DevolucionComodato && !AP_TC.trimmed().isEmpty() && AP_TC.trimmed() != QLatin1String("...") &&
      !AP_SucNroLetra.isEmpty())
    agregaAparte(ListaDeSentencias, finaliza(AP_TC, AP_SucNroLetra));
  return true;
}

void Grabacion::ConciliaNCPE(QStringList& ListaDeSentencias) {
  const QString tc = form.lblTC ? form.lblTC->text() : QString();
  const QString suc = form.TextoCaja("AP_Sucursal"), nro = form.TextoCaja("AP_Numero"), letra = form.TextoCaja("AP_Letra");
  const QString propio = form.TextoCaja("Sucursal") + form.TextoCaja("Numero") + form.TextoCaja("Letra");
  // Begins with AND, so it can only follow a condition on TC. The query, the DELETE and the final
  // UPDATE share it and thus address the same number.
  const QString claveNcpe = QStringLiteral(" AND SUCURSAL = ") + texto(suc) + QStringLiteral(" AND NUMERO = ") + texto(nro) +
                            QStringLiteral(" AND LETRA = ") + texto(letra);

  // 1-2. The pending difference: the credit side of the NCPE entry less its VAT part.
  const QString cuentaIva = data::Cfg(QStringLiteral("CuentaDifMercaderiaIVA")).trimmed();
  // Both sums start at zero and stay there if the entry has no credit lines, so any debit other
  // than zero then raises the question below.
  rt::Money total, iva;
  {
    QString sql = QStringLiteral("SELECT CUENTA, IMPORTE FROM @ADMIN_MV_ASIENTOS WHERE TC = 'NCPE'") + claveNcpe +
                  QStringLiteral(" AND [DEBE-HABER] = 'H' ORDER BY SECUENCIA");
    db::Recordset rs;
    gDB().AbrirRecordset(sql, rs, &gDB().gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    while (!rs.EOF()) {
      const rt::Money importe = rt::toMoney(utiles().ValorCampo(rs.value(QStringLiteral("IMPORTE"))));
      total += importe;
      // Credit lines of 1000 and 210, the second on the VAT account, give 1210 - 210 = 1000 to
      // compare with the debit. With no account configured nothing is subtracted.
      if (!cuentaIva.isEmpty() &&
          rt::toText(utiles().ValorCampo(rs.value(QStringLiteral("CUENTA")))).trimmed().compare(cuentaIva, Qt::CaseInsensitive) == 0)
        iva += importe;
      rs.MoveNext();
    }
    gDB().CierraRecordset(rs);
  }
  const rt::Money diferencia = total - iva;
  const rt::Money debito = form.Totales().mOtrosSinIVA;

  // 3. Amounts that disagree are the operator's call, except in the unattended supplier debits.
  if (!modulo().NDAutoEnCurso && diferencia != debito) {
    const QString pregunta = QStringLiteral("Los Importes de la Conciliación no coinciden!!!\r\nNota de Debito = ") +
                             rt::CStr(rt::Value(debito)) + QStringLiteral("\r\nNota de Credito = ") +
                             rt::CStr(rt::Value(diferencia)) + QStringLiteral("\r\n\r\n¿Desea continuar?");
    // Answering No leaves before anything has been added to the batch; the flag makes
    // ActualizaAplicaciones return false.
    if (ui::MsgBox(pregunta, ui::vbYesNo + ui::vbQuestion, QStringLiteral("ATENCIÓN")) == ui::vbNo) {
      estado.mDatosConError = true;
      return;
    }
  }
  // 4. The NCPE's applications go, whether it had any or not.
  agregaAparte(ListaDeSentencias, QStringLiteral("DELETE FROM MV_APLICACION WHERE TC = 'NCPE'") + claveNcpe);
  // 5. Its entry reversed under the debit note, and marked reconciled.
  const QString contra = accounting::GeneraContraAsiento(tc, suc, nro, letra, tc, true, form.tipos().FNTC(), propio);
  // The reversal and the UPDATE share one entry, parted by a line break, so that the marking
  // follows the script it belongs to.
  agregaAparte(ListaDeSentencias, contra + QStringLiteral("\r\nUPDATE MV_ASIENTOS SET CONCILIADO = 1 WHERE TC = ") +
                                      texto(tc) + claveNcpe);
}

}  // namespace voucher
