// The one check of what is typed into the window: the price list, price class and sale
// condition boxes (their descriptions and the condition's surcharge) and the selection grid's
// code cell, which fills its row from the article's master row. A refusal shows its message
// titled "Aviso al operador..." and gives the focus back to the box or the cell editor.
#include "articles/FrmConsArticulos.h"

#include "common/Formato.h"
#include "common/Grillas.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "data/Settings.h"
#include "lookup/ExisteArticulo.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "stock/Stock.h"

#include <QLabel>
#include <QLineEdit>

namespace articles {

namespace {

// "-1" when the column holds a true value, else "0" (null and empty count as false).
QString bandera(const db::Recordset& rs, const char* campo) {
  // The column is looked for before it is read, so one that the recordset lacks gives "0" just as
  // a null does.
  if (!rs.hasField(QLatin1String(campo))) return QStringLiteral("0");
  const rt::Value& v = rs.value(QLatin1String(campo));
  if (v.isNull() || rt::CStr(v).trimmed().isEmpty()) return QStringLiteral("0");
  return rt::toBool(v) ? QStringLiteral("-1") : QStringLiteral("0");
}

// An absent column gives empty text instead of being read, so callers can ask for optional columns
// without testing for them.
QString texto(const db::Recordset& rs, const char* campo) {
  return rs.hasField(QLatin1String(campo)) ? db::fieldText(rs, campo) : QString();
}

// Goes through CDbl and back through CStr, so the cell gets the text of a number; an absent or
// null column gives "0".
QString numeroTexto(const db::Recordset& rs, const char* campo) {
  if (!rs.hasField(QLatin1String(campo))) return QStringLiteral("0");
  const rt::Value& v = rs.value(QLatin1String(campo));
  return rt::CStr(rt::Value(v.isNull() ? 0.0 : rt::CDbl(v)));
}

}  // namespace

// lHayError goes up once the message has been answered. Focus moves only when both the box and the
// window are visible, so a check run while the window is hidden does not try to focus an unseen
// control.
void FrmConsArticulos::rechaza(QWidget& Texto, const QString& Mensaje) {
  ui::MsgBox(Mensaje, ui::vbInformation, QStringLiteral("Aviso al operador..."));
  lHayError = true;
  if (Texto.isVisible() && isVisible()) Texto.setFocus();
}

// Chooses the check by the box's data field, ignoring case. lHayError is lowered on entry, so
// afterwards it speaks for this check alone; a field that matches no branch passes with nothing
// done.
void FrmConsArticulos::CampoValida(QLineEdit& Texto) {
  lHayError = false;
  data::DB_Dll& base = data::gDB();
  const QString campo = ui::DataField(&Texto);
  const QString valor = Texto.text().trimmed();
  const auto es = [&](const char* nombre) { return campo.compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0; };

  if (es("NOMBRE")) {
    // A name that BuscaListaGuardada does not find is not refused: the box keeps its text and
    // lHayError stays false.
    if (BuscaListaGuardada(valor)) {
      Texto.setText(valor);
      AsignarDatos2();
    }
    return;
  }
  if (es("LISTA")) {
    // Cleared before the lookup, so an emptied or refused code does not keep the previous list's
    // name beside it.
    lblLista->clear();
    if (valor.isEmpty()) return;
    db::Recordset rs;
    // The table searched comes from the box's tag; rs brings back the row that supplies the
    // description.
    if (base.ExisteEnTabla(ui::Tag(&Texto), valor, QStringLiteral("idlista"), &rs)) {
      lblLista->setText(texto(rs, "nombre"));
      base.CierraRecordset(rs);
      return;
    }
    rechaza(Texto, QStringLiteral("Codigo de Lista inexistente!!!"));
    return;
  }
  if (es("CLASE")) {
    // The description is a setting whose key ends in the typed class: "3" reads NOM_PCLASE3. It is
    // set before the empty test, so emptying the box refreshes the label too.
    lblClase->setText(data::Cfg(QStringLiteral("NOM_PCLASE") + valor));
    if (valor.isEmpty()) return;
    const double v = helper::utiles().TextoACurrency(valor).toDouble();
    // Both ends are accepted: 0 and 8 pass, 9 is refused.
    if (v < 0 || v > 8) rechaza(Texto, QStringLiteral("Codigo de Lista inexistente!!!"));
    return;
  }
  if (es("CVENTA")) {
    lblCondicion->clear();
    // Reset together with the label and before the returns below, so an emptied or refused
    // condition does not leave the former surcharge in force.
    PorcRecargoCVenta = 0;
    if (valor.isEmpty()) return;
    db::Recordset rs;
    if (base.ExisteEnTabla(ui::Tag(&Texto), valor, QStringLiteral("IDCOND_CPRA_VTA"), &rs)) {
      lblCondicion->setText(texto(rs, "Descripcion").trimmed() + QStringLiteral(" (Recargo: ") + texto(rs, "porcrecargo") +
                            QStringLiteral(")"));
      PorcRecargoCVenta = rs.hasField(QStringLiteral("porcrecargo")) && !rs.value(QStringLiteral("porcrecargo")).isNull()
                              ? rt::toMoney(rs.value(QStringLiteral("porcrecargo"))).toDouble()
                              : 0;
      base.CierraRecordset(rs);
      return;
    }
    rechaza(Texto, QStringLiteral("Codigo de Lista inexistente!!!"));
    return;
  }
  if (es("IDARTICULO")) ValidaCodigoBorrador(Texto, valor);
}

// Works on the grid's current row, which must still be the row being edited. The order matters:
// the code is resolved, refusals return, the cells are filled, and the stock comes last because it
// is asked for with cells written here.
void FrmConsArticulos::ValidaCodigoBorrador(QLineEdit& Texto, const QString& valor) {
  ui::FlexGrid& g = MSFlexGrid2;
  const int fila = g.Row();
  if (valor.isEmpty()) {
    common::LimpiaFilaGrilla(g, fila, 1);
    return;
  }
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  QString codigo = valor, descripcion, unidadBase, lote;
  db::Recordset rs;
  bool porBarra = false;
  double cantidad = 0;
  rt::Money precio;
  int16_t aviso = 0;
  // codigo goes in as typed and is put back in the editor below, so the operator sees whatever the
  // lookup left in it; rs brings the master row that fills the cells.
  if (!lookup::ExisteArticulo(codigo, rs, true, porBarra, descripcion, QString(), unidadBase, QString(), cantidad,
                              precio, lote, QString(), aviso)) {
    common::LimpiaFilaGrilla(g, fila, 1);
    rechaza(Texto, QStringLiteral("El Código Informado no es Correcto"));
    return;
  }
  // Column 0 takes the master row's own code, which ControlStock is given at the end, while the
  // editor shows codigo.
  g.setTextMatrix(fila, 0, texto(rs, "IdArticulo").trimmed());
  Texto.setText(codigo);
  if (bandera(rs, "suspendido") == QLatin1String("-1")) {
    rechaza(Texto, QStringLiteral("El Artículo fue dado de baja!!!"));
    return;
  }
  // Must precede the default for column 8 below, which fills only a blank cell. A lookup quantity
  // of 3 puts "3" in columns 8 and 76; with 0 and a blank cell both get "1".
  EspecialPDV(cantidad);
  // A zero price means the lookup brought none, and column 16 is left as it was.
  if (precio != rt::Money()) g.setTextMatrix(fila, 16, common::FmtMoneda(precio, -1, false));
  const auto pon = [&](int col, const QString& t) { g.setTextMatrix(fila, col, t); };
  pon(1, texto(rs, "Descripcion").trimmed());
  pon(62, texto(rs, "Presentacion").trimmed());
  pon(61, base.DatosTabla(QStringLiteral("V_TA_TipoArticulo"), texto(rs, "idTipo").trimmed(), QStringLiteral("Descripcion"),
                          QStringLiteral("IdTipo")));
  // The lookup's unit wins over the master's IdUnidad, and column 69 is written only when the
  // lookup gave one.
  pon(43, unidadBase.isEmpty() ? texto(rs, "IdUnidad") : unidadBase);
  if (!unidadBase.isEmpty()) pon(69, unidadBase);
  pon(40, texto(rs, "Costo").trimmed());
  pon(5, rs.hasField(QStringLiteral("UD_STOCK")) && !rs.value(QStringLiteral("UD_STOCK")).isNull()
             ? texto(rs, "UD_STOCK").trimmed()
             : texto(rs, "IdUnidad").trimmed());
  pon(42, texto(rs, "Impuestos"));
  pon(18, bandera(rs, "Exento"));
  pon(21, bandera(rs, "UsaSerie"));
  // With the session's LoteAutomaticoIng on, the article's own UsaLote is not consulted.
  pon(22, data::Session::current().LoteAutomaticoIng ? QStringLiteral("-1") : bandera(rs, "UsaLote"));
  pon(48, bandera(rs, "Perecedero"));
  pon(63, bandera(rs, "UsaTalle"));
  pon(70, bandera(rs, "InsumosPorPorcentaje"));
  pon(77, texto(rs, "codigoArtProveedor"));
  if (g.TextMatrix(fila, 8).trimmed().isEmpty()) pon(8, QStringLiteral("1"));
  pon(76, g.TextMatrix(fila, 8));
  // Only a blank cell takes the default, so a value already in the row survives. Column 75 copies
  // the cell further down, once this is settled.
  if (g.TextMatrix(fila, 6).trimmed().isEmpty()) pon(6, u.AjustaCodigo(data::Cfg(QStringLiteral("DepositoDefault")).trimmed(), 4));
  pon(74, numeroTexto(rs, "PuntoMaximo"));
  pon(73, numeroTexto(rs, "PuntoPedido"));
  pon(75, g.TextMatrix(fila, 6));
  base.CierraRecordset(rs);
  double stock = 0;
  // Reads columns 6, 0 and 5 back from the grid, so they must be filled by now.
  stock::ControlStock(g.TextMatrix(fila, 6), g.TextMatrix(fila, 0), g.TextMatrix(fila, 5).trimmed(), stock);
  pon(33, common::FmtMoneda(rt::Money::fromDouble(stock), -1, false));
}

void FrmConsArticulos::EspecialPDV(double CantidadEsp) {
  if (CantidadEsp == 0) return;
  MSFlexGrid2.setTextMatrix(MSFlexGrid2.Row(), 8, rt::CStr(rt::Value(CantidadEsp)));
}

}  // namespace articles
