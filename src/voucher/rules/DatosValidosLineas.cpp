// The article lines before a save: lines whose quantity exceeds the stock are painted red, a
// fourth VAT rate stops the save, and each line goes again through the rules of its unit,
// quantity and discount as if typed, with its markup, its pending quantity against the origin
// voucher and the import origin of its lots.
#include "common/LineRecord.h"
#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>

namespace voucher {

namespace col = common::ColArticulo;

namespace {


using common::sinBlancos::es;

// The progress caption, with the window repainted so that a long voucher shows it moving.
void progreso(FrmMvVentas& form, const QString& texto) {
  if (!form.LBLDetalle) return;
  form.LBLDetalle->setText(texto);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void Reglas::AgregaOrigenLotes(int Fila) {
  data::DB_Dll& base = data::gDB();
  ui::FlexGrid& otros = form.MSFlexGrid3;
  QString resto = LotesReales(form.MSFlexGrid2.TextMatrix(Fila, col::AuxNroLote), form.MSFlexGrid2.TextMatrix(Fila, col::AuxNroSerie));
  while (!rt::Trim(resto).isEmpty()) {
    const int corte = resto.indexOf(QLatin1Char(';'));
    const QString lote = corte < 0 ? resto : resto.left(corte);
    resto = corte < 0 ? QString() : resto.mid(corte + 1);
    if (rt::Trim(lote).isEmpty()) continue;
    // Trailing blanks of a fitted lot do not count, as on the server.
    QString sql = QStringLiteral("SELECT NroLote, fecha, ControladoPor, Descripcion FROM stk_despachos WHERE RTRIM(NroLote) = RTRIM(") +
                  base.SQLValue(rt::Value(lote), QStringLiteral("'")) + QStringLiteral(") AND IDORIGEN IS NOT NULL");
    db::Recordset rs;
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
    if (rs.EOF()) {
      base.CierraRecordset(rs);
      continue;
    }
    const QString origen = db::fieldText(rs, "NroLote") + QStringLiteral(" Ent.") + db::fieldText(rs, "fecha") + QStringLiteral(" Ad. ") +
                           db::fieldText(rs, "ControladoPor") + QStringLiteral(" Orig. ") + db::fieldText(rs, "Descripcion");
    base.CierraRecordset(rs);
    int32_t encontrada = 0;
    if (form.mCmnCptes.OtrosConceptosRepetidos(otros, origen, 0, encontrada)) continue;
    const int entrada = otros.Rows() - 1;
    otros.setTextMatrix(entrada, common::ColOtroConcepto::Detalle, origen);
    otros.setRows(otros.Rows() + 1);
  }
}

bool Reglas::ValidaLineasArticulos(bool OrigenLotes) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const helper::ClsUtiles& u = helper::utiles();
  const QString tc = form.tipos().FNTC();

  if (estado.NoFacturaSinStock) {
    const bool controlaStock = es(tc, {"FP", "FC", "ND", "TK", "TKFC"});
    for (int r = 0; r < g.Rows(); ++r) {
      g.setRow(r);
      progreso(form, QStringLiteral("Espere por favor... ") + QString::number(r));
      if (!controlaStock) continue;
      if (!(u.TextoACurrency(g.TextMatrix(r, col::AuxStockDisponible)) < u.TextoACurrency(g.TextMatrix(r, col::Cant)))) continue;
      for (int c = 0; c < g.Cols(); ++c) {
        g.setCol(c);
        g.setCellBackColor(255);
      }
    }
  }

  if (!VerificaAlicuotasCpte()) return false;

  estado.mRevalidando = true;
  estado.mPedidoConPendientes = false;
  if (estado.EsModoTrabajoTPV) return true;

  QLineEdit& editor = *form.txtEdit2;
  // The editor serves the cell it is prepared for, as when the operator edits it.
  const auto valida = [&](int columna, const QString& texto) {
    g.setCol(columna);
    form.grillas().TextPropiedades(editor, columna);
    editor.setText(texto);
    form.validacion().CampoValida(editor);
  };

  for (int i = 1; i < g.Rows(); ++i) {
    progreso(form, QStringLiteral("Espere por favor... ") + QString::number(i));
    g.setRow(i);
    g.setCol(col::Cant);
    if (g.TextMatrix(i, col::Cant).compare(g.TextMatrix(i, col::AuxRestoPorAplicar), Qt::CaseInsensitive) != 0)
      estado.mPedidoConPendientes = true;
    const rt::Money cantidad = u.TextoACurrency(g.TextMatrix(i, col::Cant));
    if (rt::Trim(g.TextMatrix(i, col::IdArticulo)).isEmpty() || cantidad.isZero()) continue;

    valida(col::UD, rt::Trim(g.TextMatrix(i, col::UD)));
    if (estado.mErrorValidacion) break;

    valida(col::Cant, rt::CStr(rt::Value(cantidad)));
    // The discount's own validation clears the flag: a refused quantity must still stop the save.
    const bool cantidadRechazada = estado.mErrorValidacion;

    if (OrigenLotes) AgregaOrigenLotes(i);

    const bool antes = estado.mErrorValidacion;
    estado.mErrorValidacion = false;
    ControlMarkUp(i);
    const bool markUpRechaza = estado.mErrorValidacion;
    estado.mErrorValidacion = antes || markUpRechaza;
    if (markUpRechaza) break;

    const rt::Money descuento = u.TextoACurrency(g.TextMatrix(i, col::PorcDto));
    if (descuento > rt::Money()) valida(col::PorcDto, rt::CStr(rt::Value(descuento)));
    if (cantidadRechazada) estado.mErrorValidacion = true;
    if (estado.mErrorValidacion) break;
  }
  return true;
}

}  // namespace voucher
