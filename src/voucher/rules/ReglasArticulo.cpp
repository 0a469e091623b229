// Article, lot and measure rules of an article line: the checks of the article just typed
// (CampoValida6), its measures in timber mode (CampoValida4), the lot of an incoming line
// (ValidaLoteIngreso) and the lots of a line that carry a quantity (LotesReales); with the least
// forms of the discount by article and the size window.
#include "voucher/rules/Reglas.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "stock/SeriesLotes.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/services/Servicios.h"

#include <QCheckBox>
#include <QLineEdit>

namespace voucher {

namespace {

// A column of the article row: its value, Null when the row lacks it.
rt::Value valorArticulo(db::Recordset& rs, const QString& nombre) {
  if (rs.State() == 0 || rs.EOF() || !rs.hasField(nombre)) return rt::Value::null();
  return rs.value(nombre);
}


constexpr ui::FlexGrid::OleColor kBlanco = 0xFFFFFF;
constexpr ui::FlexGrid::OleColor kNegro = 0;

}  // namespace

void Reglas::CampoValida6(db::Recordset& LrcsTemp, QString& Mensaje, const QString& Campo, int32_t& FilaRepetida) {
  namespace col = common::ColArticulo;
  if (estado.EnvioRepuesto || estado.EnvioMantenimiento) return;
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const auto refusa = [&](const QString& texto) {
    Mensaje = texto;
    estado.mErrorValidacion = true;
  };
  const rt::Value bloqueado = valorArticulo(LrcsTemp, QStringLiteral("SUSPENDIDOV"));
  if (!bloqueado.isNull() && common::TextoABooleano(rt::CStr(bloqueado), false) &&
      (helper::utiles().TextoACurrency(g.TextMatrix(r, col::Cant)) != rt::Money() || !estado.mRevalidando)) {
    refusa(QStringLiteral("El código ") + Campo + QStringLiteral(" informado se encuentra bloqueado para ventas.") +
           QStringLiteral("\r\n") + QStringLiteral("Para usarlo debe habilitarlo desde el maestro de artículos."));
    return;
  }
  const rt::Value lote = valorArticulo(LrcsTemp, QStringLiteral("UsaLote")),
                  serie = valorArticulo(LrcsTemp, QStringLiteral("UsaSerie"));
  if (!lote.isNull() && !serie.isNull() &&
      (common::TextoABooleano(rt::CStr(lote), true) || common::TextoABooleano(rt::CStr(serie), true))) {
    int32_t fila = 0;
    if (form.mCmnCptes.ArticuloRepetido(g, Campo, r, fila)) {
      FilaRepetida = fila;
      refusa(QStringLiteral("No Puede Repetirse un Articulo que Use Lote o Serie"));
      return;
    }
  }
  if (!ValidaClasePRe(form.TextoCaja("CLASEPR")))
    refusa(QStringLiteral("No esta habilitado a usar esta clase de precio"));
}

void Reglas::CampoValida4(db::Recordset& LrcsTemp) {
  namespace col = common::ColArticulo;
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const QString mide = db::fieldText(LrcsTemp, "pidemedidas", db::Blanks::Kept, db::Absent::Empty);
  g.setTextMatrix(r, col::PideMedidas,
                  mide.trimmed().isEmpty() ? QStringLiteral("0")
                                           : (common::TextoABooleano(mide, true) ? QStringLiteral("1") : QStringLiteral("0")));
  // Each colour is set on the current cell, so the grid's current column ends at 9.
  const auto pinta = [&](int columna, ui::FlexGrid::OleColor color) {
    g.setCol(columna);
    g.setCellForeColor(color);
  };
  ui::FlexGrid::OleColor largo = kBlanco;
  if (g.TextMatrix(r, col::PideMedidas) != QLatin1String("1")) {
    pinta(col::Espesor, kBlanco);
    pinta(col::Ancho, kBlanco);
  } else {
    g.setTextMatrix(r, col::Espesor, db::fieldText(LrcsTemp, "Espesor", db::Blanks::Kept, db::Absent::Empty));
    g.setTextMatrix(r, col::Ancho, db::fieldText(LrcsTemp, "Ancho", db::Blanks::Kept, db::Absent::Empty));
    g.setTextMatrix(r, col::AuxCoeficiente, db::fieldText(LrcsTemp, "Largo", db::Blanks::Kept, db::Absent::Empty));
    pinta(col::Espesor, kNegro);
    pinta(col::Ancho, kNegro);
    const QString unidad = g.TextMatrix(r, col::UD).trimmed();
    const auto& unidades = data::Session::current().UnidadesMaderera;
    const auto es = [&](const QString& u) { return !u.trimmed().isEmpty() && unidad.compare(u.trimmed(), Qt::CaseInsensitive) == 0; };
    if (es(unidades[0]) || es(unidades[4])) largo = kNegro;
  }
  pinta(col::AuxCoeficiente, largo);
}

void Reglas::ValidaLoteIngreso(const QString& AP_TC, QString& Lote_Despacho, QString& Lote_Origen, QString& Lote_Aduana) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const QString lotes = g.TextMatrix(g.Row(), common::ColArticulo::AuxNroLote);
  if (!lotes.trimmed().isEmpty() && AP_TC.trimmed().compare(QLatin1String("FC"), Qt::CaseInsensitive) == 0) {
    ui::MsgBox(QStringLiteral("El lote de este producto es ") +
                   helper::utiles().QuitaCaracteres(lotes, QStringLiteral("|"), QString(QChar(255))),
               ui::vbInformation + ui::vbOKCancel, QStringLiteral("Atencion"));
    return;
  }
  if ((form.ChkLote && form.ChkLote->isChecked()) || Lote_Despacho.trimmed().isEmpty())
    form.servicios().FrmDespacho(Lote_Despacho, Lote_Origen, Lote_Aduana);
}

QString Reglas::LotesReales(const QString& LoteSerieNVO, const QString& CantidadesNvo) {
  const helper::ClsUtiles& u = helper::utiles();
  QString resultado;
  for (int i = 1;; ++i) {
    const QString item = stock::ExtraeSerieLote(LoteSerieNVO, static_cast<int16_t>(i));
    if (item.trimmed().isEmpty()) return resultado;
    const QString lote = u.AjustaCodigo(item.section(QChar(255), 0, 0).trimmed(), 25);
    if (stock::CantidadDeLista(stock::ExtraeSerieLote(CantidadesNvo, static_cast<int16_t>(i))) != 0) {
      if (!resultado.isEmpty()) resultado += QLatin1Char(';');
      resultado += lote;
    }
  }
}


}  // namespace voucher
