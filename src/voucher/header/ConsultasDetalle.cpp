// The consult command's lookups of the line cells (article, task, unit, other-concept account)
// and of the brand frame.
#include "voucher/header/Cabecera.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/FrmMarca.h"
#include "voucher/grids/Grillas.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

namespace voucher {

namespace {

namespace CA = common::ColArticulo;

constexpr int kAnchoCodigo = 4;
constexpr int kAnchoArticulo = 25;

using common::es;

QString y(const QString& a, const QString& b) {
  if (a.isEmpty()) return b;
  if (b.isEmpty()) return a;
  return a + QStringLiteral(" AND ") + b;
}

}  // namespace

QString Cabecera::ConsultaArticulo(Consulta& c) {
  if (estado.DetalleBloqueado) return QString();
  const helper::ClsUtiles& u = helper::utiles();
  QString condicionLista;
  QLineEdit* lista = form.CampoCabecera(QStringLiteral("IdLista"));
  if (lista && !lista->text().trimmed().isEmpty()) {
    const bool compra = estado.DevolucionProveedores || estado.EnvioRepuesto;
    condicionLista = QStringLiteral("(v_ma_precios.Idlista = ") + db::textLiteral(u.AjustaCodigo(lista->text().trimmed(), kAnchoCodigo)) +
                     QStringLiteral(" AND v_ma_precios.TipoLista = ") + (compra ? QStringLiteral("'C'") : QStringLiteral("'V'")) +
                     QStringLiteral(")");
  }
  QString vista = QStringLiteral("Stk_MA_Articulos");
  if (!estado.MostrarStockenConsultas) {
    if (form.ChkStockDeposito) form.ChkStockDeposito->setChecked(false);
    vista = QStringLiteral("V_MA_Articulos");
  }
  if (form.TBarTipoConsulta && ui::Tag(form.TBarTipoConsulta).isEmpty()) ui::setTag(form.TBarTipoConsulta, QStringLiteral("NM"));
  const QString tipo = form.TBarTipoConsulta ? ui::Tag(form.TBarTipoConsulta) : QStringLiteral("NM");
  QString codigo;
  if (es(tipo, "MP")) ConsultaArticuloMultiple(c, vista);
  else if (es(tipo, "CT")) codigo = ConsultaArticuloConMarca(c);
  else codigo = ConsultaArticuloStandard(c, vista, condicionLista);
  if (codigo.trimmed().isEmpty()) return QString();
  estado.AceptandoBultos = false;
  return codigo;
}

namespace {

// The warehouse condition of the article search, when "Consultar Stock del deposito actual" is
// ticked.
QString condicionDeposito(FrmMvVentas& form) {
  QLineEdit* deposito = form.CampoCabecera(QStringLiteral("iddeposito"));
  const QString codigo = helper::utiles().AjustaCodigo(deposito ? deposito->text().trimmed() : QString(), kAnchoCodigo);
  return QStringLiteral("(Deposito = ") + db::textLiteral(codigo) + QStringLiteral(" OR DEPOSITO = '' OR DEPOSITO IS NULL)");
}

}  // namespace

QString Cabecera::ConsultaArticuloStandard(Consulta& c, const QString& Vista, const QString& CondicionLista) {
  const bool comodato = estado.ModoComodato || estado.DevolucionComodato;
  const QString enComodato = comodato ? QStringLiteral("ENCOMODATO = 1") : QString();
  QString condicion;
  if (form.ChkStockDeposito && form.ChkStockDeposito->isChecked()) {
    QString deposito = condicionDeposito(form);
    if (comodato) deposito = QStringLiteral("(") + deposito + QStringLiteral(" AND ") + enComodato + QStringLiteral(")");
    condicion = y(deposito, CondicionLista);
  } else {
    condicion = y(enComodato, CondicionLista);
  }
  const QString codigo = ConsultaLike(Vista, c.caja->text(), estado.ConsultaPorCodigo, condicion);
  c.caja->clear();
  return codigo;
}

void Cabecera::ConsultaArticuloMultiple(Consulta& c, const QString& Vista) {
  const QString condicion = form.ChkStockDeposito && form.ChkStockDeposito->isChecked() ? condicionDeposito(form) : QString();
  const std::optional<QStringList> codigos = ConsultaLikeMultiple(Vista, c.caja->text(), condicion);
  c.caja->clear();
  QLineEdit& caja = *c.caja;
  ui::FlexGrid& g = form.MSFlexGrid2;
  Grillas& grillas = form.grillas();
  estado.InsertandoSeleccion = true;
  for (const QString& codigo : codigos.value_or(QStringList())) {
    const int fila = g.Row();
    g.setTextMatrix(fila, CA::IdArticulo, codigo.trimmed());
    g.setTextMatrix(fila, CA::CantidadBase, g.TextMatrix(fila, CA::Cant));
    g.setCol(CA::IdArticulo);
    grillas.TextPropiedades(caja, CA::IdArticulo);
    caja.setText(codigo.trimmed());
    ui::setDataField(&caja, QStringLiteral("idArticulo"));
    if (&caja != form.txtEdit2) {
      form.txtEdit2->setText(codigo.trimmed());
      ui::setDataField(form.txtEdit2, QStringLiteral("idArticulo"));
    }
    int16_t tecla = ui::vbKeyReturn;
    int enter = ui::vbKeyReturn;
    if (form.VistaMSFlexGrid2) grillas.MsflexGridEdt(*form.VistaMSFlexGrid2, caja, tecla);
    grillas.TxtEdit2_KeyDown(enter, 0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    g.setCol(CA::Cant);
    // The confirmation moved to a new empty row: back to the line just entered (never onto the
    // title row).
    if (g.TextMatrix(g.Row(), CA::IdArticulo).isEmpty() && g.Row() > 1) g.setRow(g.Row() - 1);
    grillas.TextPropiedades(caja, CA::Cant);
    tecla = ui::vbKeyReturn;
    enter = ui::vbKeyReturn;
    if (form.VistaMSFlexGrid2) grillas.MsflexGridEdt(*form.VistaMSFlexGrid2, caja, tecla);
    grillas.TxtEdit2_KeyDown(enter, 0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  estado.InsertandoSeleccion = false;
  caja.clear();
}

QString Cabecera::ConsultaArticuloConMarca(Consulta& c) {
  const QString buscado = c.caja->text().trimmed();
  c.caja->clear();
  QString condicion = QStringLiteral(" WHERE ");
  if (!buscado.isEmpty())
    condicion += QStringLiteral("V_MA_ARTICULOS.DESCRIPCION LIKE ") + db::textLiteral(QStringLiteral("%") + buscado + QStringLiteral("%")) +
                 QStringLiteral(" AND ");
  condicion += QStringLiteral("V_MA_ARTICULOS.SUSPENDIDO = 0");
  const QString sql =
      QStringLiteral(" SELECT V_MA_ARTICULOS.IDARTICULO, V_MA_ARTICULOS.DESCRIPCION + ' - ' + "
                     "ISNULL(V_TA_TipoArticulo.Descripcion, ''), V_MA_ARTICULOS.COSTO, V_MA_ARTICULOS.PRECIO1, ") +
      QStringLiteral(" V_MA_ARTICULOS.PRECIO2, V_MA_ARTICULOS.PRECIO3 FROM V_MA_ARTICULOS LEFT OUTER JOIN  "
                     "V_TA_TipoArticulo ON V_MA_ARTICULOS.IdTipo = V_TA_TipoArticulo.IdTipo ") +
      condicion;
  return ConsultaLista(sql, QStringLiteral("IdArticulo")).trimmed();
}

QString Cabecera::ConsultaTarea(Consulta&) {
  if (estado.DetalleBloqueado) return QString();
  return ConsultaLista(QStringLiteral("V_TA_TAREAS"), QStringLiteral("IDTAREA"), QStringLiteral(" CHARINDEX('V',HABILITARPARA)>0"));
}

QString Cabecera::ConsultaUnidad(Consulta&) {
  const ui::FlexGrid& g = form.MSFlexGrid2;
  const QString articulo = g.Rows() > 0 ? g.TextMatrix(g.Row(), CA::IdArticulo) : QString();
  if (articulo.trimmed().isEmpty()) return ConsultaLista(QStringLiteral("v_ta_unidad"), QStringLiteral("idunidad"));
  const QString sql =
      QStringLiteral("SELECT V_TA_Unidad.Descripcion, V_TA_Unidad.IdUnidad FROM V_TA_Unidad INNER JOIN S_TA_EQUIV ON "
                     "(V_TA_Unidad.IdUnidad = S_TA_EQUIV.IDUNIDAD OR V_TA_Unidad.IdUnidad = S_TA_EQUIV.IDUNIDAD_EQUIV) "
                     "WHERE S_TA_EQUIV.IDARTICULO = ") +
      db::textLiteral(helper::utiles().AjustaCodigo(articulo.trimmed(), kAnchoArticulo)) +
      QStringLiteral(" GROUP BY V_TA_Unidad.Descripcion, V_TA_Unidad.IdUnidad");
  return ConsultaLista(sql, QStringLiteral("idunidad"));
}

QString Cabecera::ConsultaCuentaOtroConcepto(Consulta&) {
  QString descripcion;
  const QString codigo = ConsultaLista(
      QStringLiteral("MA_CUENTAS"), QStringLiteral("CODIGO"),
      QStringLiteral("(TIPOVISTA IS NULL OR TIPOVISTA = '') AND (MEDIODEPAGO IS NULL OR MEDIODEPAGO = '' OR MEDIODEPAGO = "
                     "'RI' OR MEDIODEPAGO = 'RG' OR MEDIODEPAGO = 'RB')  AND TITULO = 0"),
      QStringLiteral("DESCRIPCION"), &descripcion);
  if (codigo.isEmpty()) return QString();
  const QString marca(2, QChar(255));
  return marca + codigo.trimmed() + marca + descripcion.trimmed();
}

QString Cabecera::ConsultaMarca(Consulta&) {
  const QString marca =
      ConsultaLista(QStringLiteral("SELECT DESCRIPCION, IDTIPO FROM V_TA_TIPOARTICULO ORDER BY DESCRIPCION"), QStringLiteral("DESCRIPCION"));
  form.FrmMarca->TxtMarca_Nombre->setText(marca);
  int enter = ui::vbKeyReturn;
  form.grillas().TxtMarca_Nombre_KeyDown(enter, 0);
  return marca;
}

QString Cabecera::ConsultaArticuloMarca(Consulta& c) {
  const QString codigo = ConsultaLike(QStringLiteral("Stk_MA_Articulos"), c.caja->text(), estado.ConsultaPorCodigo,
                                      QStringLiteral("DescMarca = ") + db::textLiteral(form.FrmMarca->TxtMarca_Nombre->text()));
  if (codigo.trimmed().isEmpty()) return QString();
  if (ConsultaBuscaArticulo(codigo, form.mRsBusqueda)) {
    const helper::ClsUtiles& u = helper::utiles();
    form.FrmMarca->TxtMarca_CodArtProv->setText(rt::toText(u.ValorCampo(form.mRsBusqueda.value(QStringLiteral("codigoArtProveedor")))));
    form.FrmMarca->lblDescArticulo->setText(rt::toText(u.ValorCampo(form.mRsBusqueda.value(QStringLiteral("Descripcion")))));
  }
  int enter = ui::vbKeyReturn;
  form.grillas().TxtMarca_CodArtProv_KeyDown(enter, 0);
  return codigo;
}

}  // namespace voucher
