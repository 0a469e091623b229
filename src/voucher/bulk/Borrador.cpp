// The article search window opened for the voucher, and its selection taken in as lines.
#include "voucher/bulk/InsercionMasiva.h"

#include "voucher/FrmMvVentas.h"

#include "articles/FrmConsArticulos.h"
#include "articles/StuffBorrador.h"
#include "common/LineRecord.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace voucher {

namespace col = common::ColArticulo;

// Fills in the search window before it is shown and returns without waiting for a choice; the
// chosen rows come in through ObtieneBorrador. The mode flags are written on every call, so values
// left by an earlier use of the window do not carry over.
void InsercionMasiva::MnuInsertarBorrador_Click() {
  common::StepRunner paso(QStringLiteral("MnuInsertarBorrador_Click"));
  paso.ejecuta([&] {
    articles::FrmConsArticulos& w = articles::FrmConsArticulos::instancia();
    w.Destino = &form;
    w.DesdeForm = true;
    w.EsCompras = false;
    w.EsVentas = true;
    // Ticked only: a grey "Cod.Barra" reads false.
    w.pBuscarPorCodigoDeBarra = form.ChkCodigoBarra && form.ChkCodigoBarra->checkState() == Qt::Checked;
    const QString deposito = form.TextoCaja("IDDEPOSITO");
    // Only a truly empty box falls back to deposit 1; any other text is passed on as typed.
    w.jDeposito = deposito.isEmpty() ? QStringLiteral("1") : deposito;
    const struct {
      int indice;
      const char* campo;
    } cajas[] = {{7, "IDLISTA"}, {3, "CLASEPR"}, {8, "IDCOND_CPRA_VTA"}};
    // The voucher's own list, class and sale condition go into the window's boxes by index, and an
    // index with no box is skipped. They must be in place before Validar runs.
    for (const auto& c : cajas)
      if (c.indice < w.txtFields.size() && w.txtFields[c.indice]) w.txtFields[c.indice]->setText(form.TextoCaja(c.campo));
    paso([&] { w.Validar(); });
    w.show();
    w.raise();
    w.activateWindow();
    paso([&] { articles::InicializaBorradorArticulos(w); });
  });
}

// Takes the grid's rows from row 1 on, one line per row that has a code in column 0. The hourglass
// set here is cleared on both ways out: at the end, and in the error handler before ManejaError is
// called.
void InsercionMasiva::ObtieneBorrador(ui::FlexGrid& Borrador) {
  helper::ClsUtiles& u = helper::utiles();
  u.RelojArena(1);
  common::StepRunner paso(QStringLiteral("ObtieneBorrador"), 18,
                          [&u](const rt::RuntimeError& e, int botones, const QString& rutina) {
                            u.RelojArena(0);
                            return common::ManejaError(e, botones, rutina);
                          });
  // Cleared first, or a stop left from an earlier run would end the loop before its first row.
  estado.DetieneCarga = false;
  paso.ejecuta([&] {
    for (int r = 1; r < Borrador.Rows() && !estado.DetieneCarga; ++r) {
      Borrador.setRow(r);
      const QString codigo = u.LimpiaTexto(Borrador.TextMatrix(r, 0)).trimmed();
      const QString leida = u.LimpiaTexto(Borrador.TextMatrix(r, col::Cant));
      if (!codigo.isEmpty()) {
        paso([&] {
          Insercion i;
          i.fila = Insercion::Fila::NuevaSiTieneCodigo;
          i.masiva = false;  // the interactive form of line entry, its messages included
          i.codigoEnCelda = true;
          i.descripcion = QString();
          const bool numerica = leida.trimmed().isEmpty() || u.ValidaNumero(leida);
          // A blank quantity and a typed 0 both give cantidad 0: the cell text becomes "0" while
          // the callback answers "1". A 3 gives "3" in both.
          if (numerica) {
            const double cantidad = leida.trimmed().isEmpty() ? 0 : u.TextoADouble(leida);
            const QString texto = rt::CStr(rt::Value(cantidad));
            i.celdaCantidad = texto;
            i.cantidad = [cantidad, texto](int) { return cantidad == 0 ? QStringLiteral("1") : texto; };
            i.enterEnCantidad = false;
          } else {
            // A quantity that is no number is typed and refused by the quantity cell's check,
            // marked in the grid, instead of taking the row before's quantity.
            i.cantidad = [leida](int) { return leida.trimmed(); };
            i.cantidadMasiva = true;
          }
          InsertaArticulo(codigo, i);
          // The blank row is added only when the box is absent or fully unticked; a grey box adds
          // none, although the search window treats grey as unticked.
          if (!form.ChkCodigoBarra || form.ChkCodigoBarra->checkState() == Qt::Unchecked) form.MSFlexGrid2.AddItem(QString());
        });
      }
      // Pending events run after each row, skipped ones included, so a stop raised meanwhile in
      // DetieneCarga is seen before the next row.
      QCoreApplication::processEvents();
    }
  });
  u.RelojArena(0);
}

}  // namespace voucher
