// Bonus-coupon credit notes: the final-consumer account's credit note filled with one line per
// reception date and credit account picked (the coupons' value, VAT taken out), and the save's
// statements that mark those coupons with the note.
#include "voucher/pending/AplicacionPendientes.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/ExisteCliPro.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/Literals.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/FilaOrigen.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace voucher {

namespace {

namespace colO = common::ColOtroConcepto;

// Turns the form into a credit note for coupons and later builds the statements that mark them
// with its number. CargarNCBonos fixes the voucher type and the account, asks for reception dates,
// and writes one row of MSFlexGrid3 per date and credit account, passing each net amount through
// the form's validation. ActualizaBonosNC reads the rows back at save time: the date comes from
// the IdBono cell, the account from the Cuenta cell. Coupons are therefore marked by date and
// account, not one by one, and the text is returned without being run.
void abre(db::Recordset& rs, QString sql) {
  data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
}

}  // namespace

void AplicacionPendientes::CargarNCBonos() {
  using namespace origen;
  rt::StepRunner paso(QString(), [](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, QString()); });
  paso.ejecuta([&] {
    paso([&] {
      form.CmbTC->clear();
      // The code "NC" ends the item's text, 30 blanks after the title.
      form.CmbTC->addItem(QStringLiteral("Nota de Crédito") + QString(30, QLatin1Char(' ')) + QStringLiteral("NC"));
      form.CmbTC->setCurrentIndex(0);
      form.CmbTC->setEnabled(false);
      estado.ModoNCBonos = true;
    });
    QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
    paso([&] { cuenta->setText(data::Cfg(QStringLiteral("CuentaConsunmidorFinal")).trimmed()); });
    bool existe = false;
    paso([&] {
      QString codigo = cuenta->text();
      db::Recordset rs;
      const int32_t sucursal = int32_t(rt::Val(form.TextoCaja("SucursalCuenta")));
      // A blank code is turned down before the lookup is tried, and existe stays false.
      existe = !codigo.trimmed().isEmpty() && lookup::ExisteCliPro(QStringLiteral("VT_ClientesVs"), codigo, rs, true, sucursal);
      data::gDB().CierraRecordset(rs);
    });
    if (!existe) {
      ui::MsgBox(QStringLiteral("Debe configurar la cuenta a utilizar como Consumidor Final, Verifique la configuracion del "
                                "sistema, solapa Ventas, y vuelva a intentarlo..."),
                 ui::vbInformation, QStringLiteral("Aviso al Operador!"));
      form.TerminaPrograma(0);
      return;
    }
    // The account was set by code, so its validation is called by hand. It comes before the box is
    // disabled and before the VAT condition is read further down.
    paso([&] { form.validacion().CampoValida(*cuenta); });
    paso([&] { cuenta->setEnabled(false); });
    paso([&] {
      // Only the tabs before the other-concepts one are hidden, and that one is made current.
      form.SSTab1->setTabVisible(0, false);
      form.SSTab1->setTabVisible(1, false);
      form.SSTab1->setCurrentIndex(2);
    });
    paso([&] {
      // The state the "CANCELAR" action leaves the bar in.
      form.UtilKit1->setEdicion(2, false);
      form.UtilKit1->setEdicion(1, true);
    });
    QStringList fechas;
    bool elegido = false;
    paso([&] {
      lookup::Lib_ClsCons3& consulta = lookup::gConsulta();
      consulta.Checks = true;
      consulta.CampoDevuelto = QStringLiteral("FECHARECEPCION");
      QString campo, where;
      // Offers one entry per reception date, with the sum of its coupons not yet on a note.
      consulta.ConsultaSearch(
          QStringLiteral("SELECT FECHARECEPCION, SUM(UNITARIO)AS IMPORTE , ' Resumen del dia...' AS X FROM V_MV_BONOS_DETALLE INNER "
                         "JOIN V_MV_BONOS ON V_MV_BONOS_DETALLE.IDBONO = V_MV_BONOS.IDBONO AND "
                         "V_MV_BONOS_DETALLE.IDTIPOBONO=V_MV_BONOS.IDTIPOBONO WHERE (IDNC='' OR IDNC IS NULL) AND "
                         "(FECHARECEPCION<>'' OR NOT FECHARECEPCION IS NULL) GROUP BY FECHARECEPCION ORDER BY FECHARECEPCION"),
          &consulta.CmpsDevueltos, QString(), campo, where);
      // No value and an empty list differ: the first unloads the form, the second goes on and adds
      // no rows.
      elegido = consulta.Valores.has_value();
      fechas = consulta.Valores.value_or(QStringList());
    });
    if (!elegido) {
      form.reinicio().Form_Unload(0);
      return;
    }
    ui::FlexGrid& g = form.MSFlexGrid3;
    const QString condicion = form.TextoCaja("condicioniva").trimmed();
    // Worked out once, since the form's VAT condition holds for all the rows. Conditions "2" and
    // "6" add PIVAREC to PIVA.
    const double tasa = condicion == QLatin1String("2") || condicion == QLatin1String("6") ? estado.PIVA + estado.PIVAREC : estado.PIVA;
    for (const QString& dia : fechas) {
      db::Recordset cuentas;
      paso([&] {
        // Repeats the not-yet-on-a-note test for the one date, now split by credit account.
        abre(cuentas, QStringLiteral("SELECT SUM(V_MV_BONOS.UNITARIO) AS IMPORTE,CuentaCredito FROM V_MV_BONOS INNER JOIN "
                                     "V_MV_BONOS_DETALLE ON V_MV_BONOS.IDBONO = V_MV_BONOS_DETALLE.IDBONO AND "
                                     "V_MV_BONOS.IDTIPOBONO=V_MV_BONOS_DETALLE.IDTIPOBONO WHERE (IDNC='' OR IDNC IS NULL) AND "
                                     "FECHARECEPCION=") +
                           db::textLiteral(dia) + QStringLiteral(" GROUP BY FECHARECEPCION, CUENTACREDITO"));
      });
      // Each credit account of the date gets a row of its own, its own amount on it.
      for (; cuentas.State() != 0 && !cuentas.EOF(); cuentas.MoveNext()) {
        // The last row is the blank one, left by the setRows call that ends each pass.
        const int n = g.Rows() - 1;
        rt::Money neto;
        const QString credito = recortado(cuentas, "CuentaCredito");
        // The coupons' sum includes the tax: with a rate of 21, 242 / 1.21 = 200.
        paso([&] { neto = rt::CCur(valor(cuentas, "IMPORTE")) / (1 + tasa / 100); });
        paso([&] { g.setTextMatrix(n, colO::Cuenta, credito); });
        paso([&] {
          g.setTextMatrix(n, colO::Detalle, QStringLiteral("Bonos Recepcionados para la Cuenta ") + credito +
                                                QStringLiteral(" en la Fecha: ") + dia);
        });
        paso([&] { g.setTextMatrix(n, colO::ImporteSIva, common::FmtMoneda(textoMoneda(neto), -1, false, 0)); });
        paso([&] {
          db::Recordset bono;
          // Reads one coupon of this account and date to stand for the whole row; the amount does
          // not depend on it.
          abre(bono, QStringLiteral("SELECT V_MV_BONOS.IDBONO,V_MV_BONOS.IDTIPOBONO FROM V_MV_BONOS INNER JOIN V_MV_BONOS_DETALLE ON "
                                    "V_MV_BONOS.IDBONO = V_MV_BONOS_DETALLE.IDBONO AND V_MV_BONOS.IDTIPOBONO = "
                                    "V_MV_BONOS_DETALLE.IDTIPOBONO AND V_MV_BONOS.CUENTACREDITO=") +
                         db::textLiteral(credito) + QStringLiteral(" AND FECHARECEPCION =") + db::textLiteral(dia) +
                         QStringLiteral(" AND IDNC IS NULL"));
          if (!bono.EOF()) {
            // The part after the bar is what the save uses: coupon 45 gives "45|" followed by the
            // date.
            g.setTextMatrix(n, colO::IdBono, texto(bono, "IDBONO") + QStringLiteral("|") + dia);
            g.setTextMatrix(n, colO::IdTipoBono, texto(bono, "IDTIPOBONO"));
          }
          data::gDB().CierraRecordset(bono);
        });
        paso([&] {
          // Puts the net through the validation the edit box has: the row, the data field and the
          // text are set first, then CampoValida runs on the box.
          g.setRow(n);
          form.txtEdit3->setDataField(QStringLiteral("OCImportesiniva"));
          form.txtEdit3->setText(textoMoneda(neto));
          form.validacion().CampoValida(*form.txtEdit3);
        });
        // Gives the next account or date a blank row to fill, so the grid ends with an unused one.
        paso([&] { g.setRows(g.Rows() + 1); });
      }
      data::gDB().CierraRecordset(cuentas);
    }
    // Leaves the first line after row 0 as the current one.
    paso([&] { g.setRow(1); });
  });
}

// Gives one UPDATE per usable row, or an empty text when there is none.
QString AplicacionPendientes::ActualizaBonosNC(const QString& SucNroLetra) {
  const ui::FlexGrid& g = form.MSFlexGrid3;
  QString texto;
  for (int r = 1; r < g.Rows(); ++r) {
    // Passes over rows without a detail, such as the blank one the load leaves at the end.
    if (g.TextMatrix(r, colO::Detalle).trimmed().isEmpty()) continue;
    const QString clave = g.TextMatrix(r, colO::IdBono);
    // A line without a coupon key names no date: it marks nothing.
    if (clave.trimmed().isEmpty()) continue;
    const int barra = clave.indexOf(QLatin1Char('|'));
    // With "45|" and a date, barra is 2 and the text from position 3 on is the date. A cell
    // without a bar is taken whole as the date.
    const QString fecha = barra < 0 ? clave : clave.mid(barra + 1);
    // The leading line break separates each statement from the one before. The IDNC test keeps
    // coupons already on another note from being overwritten, and the EXISTS is needed because the
    // credit account is a column of V_MV_BONOS, not of the detail being updated.
    texto += QStringLiteral("\r\nUPDATE V_MV_BONOS_DETALLE SET IDNC =") + db::textLiteral(SucNroLetra) +
             QStringLiteral(" WHERE FECHARECEPCION=") + db::textLiteral(fecha) +
             QStringLiteral(" AND (IDNC IS NULL OR IDNC = '') AND EXISTS (SELECT 1 FROM V_MV_BONOS B WHERE B.IDBONO = "
                            "V_MV_BONOS_DETALLE.IDBONO AND B.IDTIPOBONO = V_MV_BONOS_DETALLE.IDTIPOBONO AND B.CUENTACREDITO = ") +
             db::textLiteral(g.TextMatrix(r, colO::Cuenta).trimmed()) + QStringLiteral(")");
  }
  return texto;
}

}  // namespace voucher
