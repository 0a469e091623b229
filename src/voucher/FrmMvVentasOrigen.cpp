// The voucher named at start as the origin of the new one: the customer validated, the stored
// voucher loaded into the grids with its header, the prepared order's quantities, lots and
// series or the order's stock, and the voucher it becomes the one applied to. Also the least
// forms of the services of other subsystems the start-up's second half calls.
#include "voucher/FrmMvVentas.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/TextosPosicionales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

using namespace data;
using namespace helper;

namespace voucher {

namespace {

using common::ColArticulo::AuxCpteOrigen;
using common::ColArticulo::AuxIdCpteOrigen;
using common::ColArticulo::AuxNroLote;
using common::ColArticulo::AuxNroSerie;
using common::ColArticulo::AuxStockDisponible;
using common::ColArticulo::Cant;
using common::ColArticulo::Descripcion;
using common::ColArticulo::IdArticulo;
using common::ColArticulo::IdUnidadBase;

constexpr int kAnchoArticulo = 25;

QString texto(const db::Recordset& rs, const char* campo) {
  return rt::toText(utiles().ValorCampo(rs.value(QLatin1String(campo))));
}

// The first article line, from row 1 down, whose code fitted to 25 equals `articulo`; the grid's
// current row follows the search and stays on the line found. 0 when none.
int BuscaLineaArticulo(ui::FlexGrid& grilla, const QString& articulo) {
  for (int fila = 1; fila < grilla.Rows(); ++fila) {
    grilla.setRow(fila);
    if (utiles().AjustaCodigo(grilla.TextMatrix(fila, IdArticulo), kAnchoArticulo) == articulo) return fila;
  }
  return 0;
}

// The stored text appended to a cell: as it is into an empty cell, without its first character
// after what the cell already holds.
void AgregaTexto(ui::FlexGrid& grilla, int fila, int columna, const QString& guardado) {
  const QString actual = grilla.TextMatrix(fila, columna);
  grilla.setTextMatrix(fila, columna, actual.trimmed().isEmpty() ? guardado : actual + guardado.mid(1));
}

}  // namespace

int FrmMvVentas::IndiceCampo(const QString& DataField) const {
  const ui::ControlArray txt = ui::WidgetRegistry::of(const_cast<FrmMvVentas*>(this)).array(QStringLiteral("TXTFIELDS"));
  for (int i : txt.indexes())
    if (ui::DataField(txt(i)).compare(DataField, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void FrmMvVentas::CpteLineaComandoOrigen() {
  if (!estado.CpteDeLineaComando) return;
  QLineEdit* cuenta = CampoCabecera(QStringLiteral("CUENTA"));
  if (!cuenta) return;
  cuenta->setText(estado.ClienteLinea);
  estado.mErrorValidacion = false;
  CampoValida(*cuenta);
  if (estado.mErrorValidacion) return;  // the validation has said why

  const QString sucNroLetra = estado.SucursalLinea + estado.NumeroLinea + estado.LetraLinea;
  const QLineEdit* letra = CampoCabecera(QStringLiteral("LETRA"));
  db::Recordset cabecera;
  AsignarDatosComprobante(estado.TCLinea, sucNroLetra, QStringLiteral("0"), true, cabecera, false, QString(), 0, false,
                          QString(), FNTC(), letra ? letra->text() : QString(),
                          estado.ModificacionPedidos || estado.ModificacionRemitos, QString());
  AsignaDatosEncabezadoCpte(cabecera);

  const bool esPedido = estado.TCLinea.compare(QLatin1String("NP"), Qt::CaseInsensitive) == 0;
  if (esPedido && estado.FacturaNPPreparadas) {
    CargaDatosNPPreparada(estado.TCLinea, sucNroLetra);
  } else if (esPedido && estado.NoFacturaSinStock) {
    const QLineEdit* deposito = CampoCabecera(QStringLiteral("IdDeposito"));
    for (int fila = 1; fila < MSFlexGrid2.Rows(); ++fila) {
      const QString articulo = utiles().AjustaCodigo(MSFlexGrid2.TextMatrix(fila, IdArticulo), kAnchoArticulo);
      if (articulo.isEmpty()) continue;  // the empty line for a new article
      double stock = 0;
      ControlStock(deposito ? deposito->text() : QString(), articulo, MSFlexGrid2.TextMatrix(fila, IdUnidadBase).trimmed(),
                   stock);
      const QString t = rt::CStr(rt::Value(stock));
      MSFlexGrid2.setTextMatrix(fila, AuxStockDisponible, stock >= 0 ? QStringLiteral(" ") + t : t);
    }
  }

  lblTC->setText(estado.TCLinea.trimmed());
  const QString aplicados[][2] = {{QStringLiteral("AP_SUCURSAL"), estado.SucursalLinea},
                                  {QStringLiteral("AP_NUMERO"), estado.NumeroLinea},
                                  {QStringLiteral("AP_LETRA"), estado.LetraLinea}};
  for (const auto& a : aplicados)
    if (QLineEdit* caja = CampoCabecera(a[0])) caja->setText(a[1]);
}

void FrmMvVentas::CargaDatosNPPreparada(const QString& TC, const QString& SucNroLetra) {
  estado.DesdeNPPreparada = true;
  DB_Dll& base = gDB();
  const QString tc = base.SQLValue(rt::Value(TC), QStringLiteral("'"));
  const QString clave = base.SQLValue(rt::Value(SucNroLetra), QStringLiteral("'"));

  db::Recordset rs;
  QString sql = QStringLiteral("SELECT IDARTICULO, CANTIDADAFACTURAR FROM V_MV_CPTEINSUMOS with(nolock) WHERE TC = ") + tc +
                QStringLiteral(" AND IDCOMPROBANTE = ") + clave;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  while (rs.State() != 0 && !rs.EOF()) {
    const int fila = BuscaLineaArticulo(MSFlexGrid2, texto(rs, "IDARTICULO"));
    const rt::Value cantidad = rs.value(QStringLiteral("CANTIDADAFACTURAR"));
    // A quantity never recorded (null) says nothing about the line: it stays as loaded.
    if (fila > 0 && !cantidad.isNull() && !cantidad.isEmpty()) {
      if (rt::toDouble(cantidad) != 0) {
        MSFlexGrid2.setTextMatrix(fila, Cant, rt::CStr(cantidad));
      } else if (MSFlexGrid2.Rows() - MSFlexGrid2.FixedRows() > 1) {
        MSFlexGrid2.RemoveItem(fila);
      } else {
        // The grid keeps one line at least: the only one is emptied instead.
        for (int c = 0; c < MSFlexGrid2.Cols(); ++c) MSFlexGrid2.setTextMatrix(fila, c, QString());
      }
    }
    rs.MoveNext();
  }
  base.CierraRecordset(rs);

  sql = QStringLiteral(
            "SELECT D.IDARTICULO, D.NROSERIE, D.NROLOTE FROM MV_PREPARACION_DETALLES D with(nolock) "
            "INNER JOIN MV_PREPARACION P with(nolock) ON P.IDPREPARACION = D.IDPREPARACION WHERE P.TC = ") +
        tc + QStringLiteral(" AND P.IDCOMPROBANTE = ") + clave +
        QStringLiteral(" AND P.FECHA_FINALIZACION IS NOT NULL ORDER BY P.IDPREPARACION, D.ID");
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  while (rs.State() != 0 && !rs.EOF()) {
    const int fila = BuscaLineaArticulo(MSFlexGrid2, texto(rs, "IDARTICULO"));
    if (fila > 0) {
      AgregaTexto(MSFlexGrid2, fila, AuxNroLote, texto(rs, "NROLOTE"));
      AgregaTexto(MSFlexGrid2, fila, AuxNroSerie, texto(rs, "NROSERIE"));
    }
    rs.MoveNext();
  }
  base.CierraRecordset(rs);
}

void FrmMvVentas::ComprobanteAplicado() {
  const QString& modo = data::Session::current().ParametroAdicional;
  QString valor;
  bool deLineaComandos = false;
  if (modo.contains(QLatin1String("CPTE_AP"), Qt::CaseInsensitive)) {
    valor = modo;
    valor.remove(QStringLiteral("CPTE_AP:"), Qt::CaseInsensitive);
  } else {
    bool presente = false;
    valor = ValorHastaBarra(LineaComandosProceso(), QStringLiteral("@CPTE_AP"), QStringLiteral("@CPTE_AP:"), &presente);
    if (!presente) return;
    deLineaComandos = true;
  }
  const CpteAplicado ap = DivideCpteAplicado(valor);
  lblTC->setText(ap.TC.trimmed());
  const QString aplicados[][2] = {{QStringLiteral("AP_SUCURSAL"), ap.Sucursal},
                                  {QStringLiteral("AP_NUMERO"), ap.Numero},
                                  {QStringLiteral("AP_LETRA"), ap.Letra}};
  for (const auto& a : aplicados)
    if (QLineEdit* caja = CampoCabecera(a[0])) caja->setText(a[1]);
  const QLineEdit* letra = CampoCabecera(QStringLiteral("LETRA"));
  db::Recordset cabecera;
  AsignarDatosComprobante(ap.TC, ap.Sucursal + ap.Numero + ap.Letra, QStringLiteral("0"), false, cabecera, false, QString(),
                          0, true, QString(), FNTC(), letra ? letra->text() : QString(), false, QString());
  if (deLineaComandos && !estado.ClienteLinea.trimmed().isEmpty())
    if (QLineEdit* cuenta = CampoCabecera(QStringLiteral("CUENTA"))) cuenta->setText(estado.ClienteLinea);
}

// ---- Least forms of the services of other subsystems ----

void FrmMvVentas::AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                                          bool, db::Recordset& LrcsCpte, bool, const QString&, int32_t, bool,
                                          const QString&, const QString&, const QString&, bool, const QString&) {
  // The stored voucher's header row, and its article lines by code, description and base unit
  // with the origin they come from; pricing and the other grids come with the stored-voucher
  // loading itself.
  DB_Dll& base = gDB();
  const QString tc = base.SQLValue(rt::Value(TC), QStringLiteral("'"));
  const QString clave = base.SQLValue(rt::Value(SucNroLetra), QStringLiteral("'"));
  const QString complemento = QString::number(rt::toLong(rt::Value(IdComplemento.trimmed())));
  QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE with(nolock) WHERE TC = ") + tc + QStringLiteral(" AND IDCOMPROBANTE = ") +
                clave + QStringLiteral(" AND IDCOMPLEMENTO = ") + complemento;
  base.AbrirRecordset(sql, LrcsCpte, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  if (LrcsCpte.State() == 0 || LrcsCpte.EOF()) return;

  db::Recordset rs;
  sql = QStringLiteral(
            "SELECT I.IDARTICULO, A.DESCRIPCION, A.IDUNIDAD FROM V_MV_CPTEINSUMOS I with(nolock) "
            "LEFT JOIN V_MA_ARTICULOS A with(nolock) ON A.IDARTICULO = I.IDARTICULO WHERE I.TC = ") +
        tc + QStringLiteral(" AND I.IDCOMPROBANTE = ") + clave + QStringLiteral(" AND I.IDCOMPLEMENTO = ") + complemento +
        QStringLiteral(" ORDER BY I.ID");
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  int fila = 1;
  while (rs.State() != 0 && !rs.EOF()) {
    if (MSFlexGrid2.Rows() <= fila + 1) MSFlexGrid2.setRows(fila + 2);  // the empty line stays last
    MSFlexGrid2.setTextMatrix(fila, IdArticulo, texto(rs, "IDARTICULO"));
    MSFlexGrid2.setTextMatrix(fila, Descripcion, texto(rs, "DESCRIPCION").trimmed());
    MSFlexGrid2.setTextMatrix(fila, IdUnidadBase, texto(rs, "IDUNIDAD"));
    MSFlexGrid2.setTextMatrix(fila, AuxCpteOrigen, TC);
    MSFlexGrid2.setTextMatrix(fila, AuxIdCpteOrigen, SucNroLetra);
    ++fila;
    rs.MoveNext();
  }
  base.CierraRecordset(rs);
}

void FrmMvVentas::AsignaDatosEncabezadoCpte(db::Recordset& LrcsCpte) {
  // The header boxes the stored row has a column for, trimmed, and the origin's type beside the
  // applied-voucher boxes. The new voucher keeps its own number and date; the rules of each
  // field come with the pending voucher application.
  if (LrcsCpte.State() == 0 || LrcsCpte.EOF()) return;
  static const char* const kPropios[] = {"SUCURSAL", "NUMERO", "LETRA", "Fecha", "AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"};
  const ui::ControlArray txt = ui::WidgetRegistry::of(this).array(QStringLiteral("TXTFIELDS"));
  for (int i : txt.indexes()) {
    auto* caja = txt.as<QLineEdit>(i);
    const QString campo = ui::DataField(caja);
    if (!caja || campo.isEmpty() || !LrcsCpte.hasField(campo)) continue;
    bool propio = false;
    for (const char* p : kPropios) propio = propio || campo.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
    if (propio) continue;
    const rt::Value v = LrcsCpte.value(campo);
    if (!v.isNull() && !v.isEmpty()) caja->setText(rt::toText(v).trimmed());
  }
  lblTC->setText(texto(LrcsCpte, "TC").trimmed());
}

void FrmMvVentas::CargarNCBonos() {}
void FrmMvVentas::TbrCargaCpte_ButtonClick(int) {}
void FrmMvVentas::VerificaNumeracionFE(const QString&) {}  // no tax authority to ask here
void FrmMvVentas::CargarDescUnegocio(const QString&) {}

void FrmMvVentas::ControlStock(const QString& Deposito, const QString& Articulo, const QString& Unidad, double& Stock) {
  const QString articulo = utiles().AjustaCodigo(Articulo, kAnchoArticulo);
  if (articulo.isEmpty()) return;
  DB_Dll& base = gDB();
  const QString deposito = utiles().AjustaCodigo(Deposito, 4);
  QString sql = QStringLiteral("SELECT SUM(STOCK) AS STOCK FROM STK_SALDOS_UNIDADES with(nolock) WHERE IDARTICULO = ") +
                base.SQLValue(rt::Value(articulo), QStringLiteral("'")) + QStringLiteral(" AND EQUIVALENCIA = ") +
                base.SQLValue(rt::Value(utiles().AjustaCodigo(Unidad, 4)), QStringLiteral("'"));
  if (!deposito.isEmpty()) sql += QStringLiteral(" AND IDDEPOSITO = ") + base.SQLValue(rt::Value(deposito), QStringLiteral("'"));
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  Stock = rs.State() != 0 && !rs.EOF() ? rt::toDouble(rs.value(QStringLiteral("STOCK"))) : 0;
  base.CierraRecordset(rs);
}

void FrmMvVentas::CmbTC_KeyDown(int& KeyCode, int) {
  // Enter goes on as Tab does, which confirms the type.
  if (KeyCode == ui::vbKeyReturn) focusNextPrevChild(true);
}

void FrmMvVentas::TXTFIELDS_KeyDown(int Index, int& KeyCode, int) {
  if (KeyCode != ui::vbKeyReturn) return;
  const ui::ControlArray txt = ui::WidgetRegistry::of(this).array(QStringLiteral("TXTFIELDS"));
  if (QLineEdit* caja = txt.as<QLineEdit>(Index)) {
    estado.mErrorValidacion = false;
    CampoValida(*caja);
  }
}

}  // namespace voucher
