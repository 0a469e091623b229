#pragma once
// The demo form open for entry, with the helpers the pending application's tests share: the
// voucher type chosen by its code, the scripted list of pending vouchers, a grid's column.

#include "voucher/DemoFormFixture.h"

#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/ui/FlexGrid.h"
#include "voucher/pending/AplicacionPendientes.h"

#include <QComboBox>
#include <QStringList>
#include <QTreeWidget>

namespace pendientestest {

struct Formulario : vouchertest::FormularioDemo {
  Formulario() { lookup::ReiniciaConsulta(); }
  ~Formulario() { lookup::ReiniciaConsulta(); }

  // The voucher type the form enters (FNTC reads the list text's last four characters).
  void tipo(const QString& codigo) {
    f.CmbTC->blockSignals(true);
    f.CmbTC->addItem(QStringLiteral("Prueba") + QString(30, QLatin1Char(' ')) + codigo);
    f.CmbTC->setCurrentIndex(f.CmbTC->count() - 1);
    f.CmbTC->blockSignals(false);
  }
  // The list of pending vouchers answered by ticking the rows holding these ids (none: closed).
  void eligeEnLista(const QStringList& ids, bool todos = false) {
    dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([ids, todos](QDialog& d) {
      auto& l = static_cast<lookup::Lib_FrmCons3&>(d);
      if (ids.isEmpty() && !todos) {
        l.cmdCancelar_Click();
        return;
      }
      if (todos) l.CmdTodos_Click();
      for (int i = 0; i < l.ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = l.ListView1->topLevelItem(i);
        for (int c = 0; c < it->columnCount(); ++c)
          if (ids.contains(it->text(c).trimmed())) it->setCheckState(0, Qt::Checked);
      }
      l.CmdAceptar_Click();
    });
  }
  QStringList columna(const ui::FlexGrid& g, int col) const {
    QStringList r;
    for (int i = 1; i < g.Rows(); ++i) r << g.TextMatrix(i, col);
    return r;
  }
  void carga(const QString& tc, const QString& id, int16_t reparto = 0) {
    f.pendientes().AsignarDatosPresupuesto(tc, id, QStringLiteral("0"), f.MSFlexGrid1, f.MSFlexGrid2, f.MSFlexGrid3, reparto);
  }
  void sql(const QString& texto) { db.execute(texto); }
};

}  // namespace pendientestest
