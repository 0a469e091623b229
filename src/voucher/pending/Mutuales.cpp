// Mutual-society items: the customer's pending items picked and added as other-concept lines
// (net of VAT, marked "Mutual" with their ID), and the save's statement that marks them invoiced.
#include "voucher/pending/AplicacionPendientes.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/ExisteCliPro.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/Literals.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/FormState.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/FilaOrigen.h"

#include <QCoreApplication>
#include <QTabWidget>

namespace voucher {

namespace {

namespace colO = common::ColOtroConcepto;

// Adds picked mutual items to MSFlexGrid3 and later builds the statement that marks them as
// invoiced. CargarMutuales first makes sure the configured account exists, then lets the user pick
// items and writes one grid row for each one found. The row keeps the item's id in IdBono and the
// word "Mutual" in IdTipoBono, and ActualizaMutualesFacturadas relies on just those two cells at
// save time. The UPDATE is returned as text and not run here.
void aviso(const QString& texto, const QString& titulo) { ui::MsgBox(texto, ui::vbInformation, titulo); }

}  // namespace

void AplicacionPendientes::CargarMutuales() {
  using namespace origen;
  QString cuenta = data::Cfg(QStringLiteral("CuentaMutuales")).trimmed();
  if (cuenta.isEmpty()) {
    aviso(QStringLiteral("Debe configurar la cuenta para Mutuales a Facturar desde configuración del sistema"),
          QStringLiteral("Aviso al Usuario"));
    return;
  }
  common::StepRunner paso(QStringLiteral("CargarMutuales"));
  paso.ejecuta([&] {
    // Starts as false, so the load goes on only when the lookup has answered that the account
    // exists.
    bool existe = false;
    paso([&] {
      db::Recordset rs;
      bool opcional = false;
      existe = lookup::ExisteCuenta(cuenta, rs, true, opcional);
      data::gDB().CierraRecordset(rs);
    });
    if (!existe) {
      aviso(QStringLiteral("La cuenta configurada ") + cuenta +
                QStringLiteral(" no existe. Debe configurar correctamente la cuenta para Mutuales a Facturar desde configuración "
                               "del sistema"),
            QStringLiteral("Aviso al Usuario"));
      return;
    }
    lookup::Lib_ClsCons3& consulta = lookup::gConsulta();
    QStringList elegidos;
    paso([&] {
      // The lookup object is shared with other code, so its returned field and check mode are set
      // before the search.
      consulta.CampoDevuelto = QStringLiteral("Id");
      consulta.Checks = true;
      if (form.SSTab1) form.SSTab1->setCurrentIndex(2);
      QString campo;
      // The brackets matter: AND binds tighter than OR, and without them items of other customers
      // with a null invoice would be listed.
      QString where = QStringLiteral("(FACTURA IS NULL OR FACTURA = '') AND CUENTA = ") + db::textLiteral(form.TextoCaja("CUENTA"));
      consulta.ConsultaSearch(QStringLiteral("V_MV_MUTUALES"), nullptr, QString(), campo, where);
      // No selection becomes an empty list, and the loop below then adds nothing.
      elegidos = consulta.Valores.value_or(QStringList());
    });
    ui::FlexGrid& g = form.MSFlexGrid3;
    const QString condicion = form.TextoCaja("condicioniva").trimmed();
    // Under these two VAT conditions the PIVAREC rate is added to PIVA when the net is worked out.
    const bool conRecargo = condicion == QLatin1String("2") || condicion == QLatin1String("6");
    for (const QString& id : elegidos) {
      QCoreApplication::processEvents();
      // A blank id means the lookup did not return the Id column, so the load stops with a
      // message; rows already added stay.
      if (id.trimmed().isEmpty()) {
        aviso(QStringLiteral("Debe incluir en la configuración de consultas el campo Id para la tabla Mutuales"),
              QStringLiteral("Atención"));
        return;
      }
      db::Recordset item;
      paso([&] {
        QString sql = QStringLiteral("SELECT * FROM V_MV_MUTUALES WHERE ID = ") + db::numberLiteral(int64_t(rt::CLng(rt::Value(id.trimmed()))));
        data::gDB().AbrirRecordset(sql, item, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
      });
      if (item.State() != 0 && !item.EOF()) {
        paso([&] {
          // A last row with no account is reused, so the first item fills the blank row and later
          // ones each add a row.
          if (!g.TextMatrix(g.Rows() - 1, colO::Cuenta).trimmed().isEmpty()) g.setRows(g.Rows() + 1);
        });
        const int n = g.Rows() - 1;
        paso([&] { g.setTextMatrix(n, colO::IdBono, id.trimmed()); });
        paso([&] { g.setTextMatrix(n, colO::IdTipoBono, QStringLiteral("Mutual")); });
        paso([&] { g.setTextMatrix(n, colO::Cuenta, cuenta); });
        paso([&] {
          g.setTextMatrix(n, colO::Detalle, QStringLiteral("(") + texto(item, "CUENTA") + QStringLiteral(") ") + texto(item, "IdMutual") +
                                                QStringLiteral(" ") + texto(item, "Observaciones"));
        });
        paso([&] {
          const double tasa = conRecargo ? estado.PIVA + estado.PIVAREC : estado.PIVA;
          // The stored amount includes the tax: with a rate of 21, 121 / 1.21 = 100 goes in as the
          // net.
          g.setTextMatrix(n, colO::ImporteSIva, textoMoneda(rt::CCur(valor(item, "Importe")) / (1 + tasa / 100)));
        });
        // The gross amount is kept beside the net, as stored apart from its formatting.
        paso([&] { g.setTextMatrix(n, colO::Importe, common::FmtMoneda(texto(item, "Importe"), -1, false, 0)); });
      }
      paso([&] { data::gDB().CierraRecordset(item); });
    }
  });
}

QString AplicacionPendientes::ActualizaMutualesFacturadas(const QString& SucNroLetra) {
  const ui::FlexGrid& g = form.MSFlexGrid3;
  QString condicion;
  for (int r = 1; r < g.Rows(); ++r) {
    QCoreApplication::processEvents();
    // The grid can hold other concepts as well; only rows with this mark carry a mutual item's id.
    if (g.TextMatrix(r, colO::IdTipoBono).compare(QLatin1String("Mutual"), Qt::CaseInsensitive) != 0) continue;
    // Rows with ids 7 and 9 give " where ID =7 or ID =9".
    condicion += (condicion.isEmpty() ? QStringLiteral(" where ID =") : QStringLiteral(" or ID =")) +
                 db::numberLiteral(int64_t(rt::CLng(rt::Value(g.TextMatrix(r, colO::IdBono).trimmed()))));
  }
  // Needed before the UPDATE is built: without a condition it would mark every item in the view.
  if (condicion.isEmpty()) return QString();
  // Set only when there is at least one item to mark.
  estado.Grabacion.AsientoMutuales = true;
  return QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA=") + db::textLiteral(SucNroLetra) + QStringLiteral(" ") + condicion;
}

}  // namespace voucher
