// The consult command's lookups of the header codes, and of the price-list and warehouse cells
// that share them.
#include "voucher/header/Cabecera.h"

#include "common/Codigos.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/loading/Carga.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

using common::sinBlancos::es;

// The seller filter of the account lookups: an operator who is a seller sees only its accounts.
QString filtroVendedor(const QString& vendedor) {
  if (vendedor.trimmed().isEmpty()) return QString();
  return QStringLiteral(" IDVENDEDOR = ") + db::textLiteral(vendedor);
}

}  // namespace

QString Cabecera::ConsultaClasePrecio(Consulta&) {
  return ConsultaLista(
      QStringLiteral("select right(Clave,1) as Codigo,Valor from ta_configuracion where clave like '%NOM_PCLASE%'"),
      QStringLiteral("Codigo"));
}

QString Cabecera::ConsultaFecha(Consulta& c) { return ConsultaPideFecha(c.caja->text()); }

QString Cabecera::ConsultaCondicion(Consulta&) {
  return ConsultaLista(QStringLiteral("SELECT DESCRIPCION, IDCOND_CPRA_VTA , CANTIDADDIAS, HABILITADOPARA FROM "
                                      "V_TA_CPRA_VTA WHERE CHARINDEX('V',HABILITADOPARA,1)>0 ORDER BY DESCRIPCION "),
                       QStringLiteral("IDCOND_CPRA_VTA"));
}

QString Cabecera::ConsultaFacturaAplicada(Consulta& c) {
  QString id, complemento, proveedor;
  form.carga().ConsultaComprobante(QStringLiteral("FC"), id, QStringLiteral("CUENTA = ") + db::textLiteral(c.cuenta),
                                       complemento, proveedor);
  const struct {
    const char* campo;
    int desde, largo;
  } partes[] = {{"AP_SUCURSAL", 0, 4}, {"AP_NUMERO", 4, 8}, {"AP_LETRA", 12, 1}};
  for (const auto& p : partes)
    if (QLineEdit* caja = form.CampoCabecera(QLatin1String(p.campo))) caja->setText(id.mid(p.desde, p.largo));
  int enter = ui::vbKeyReturn;
  TXTFIELDS_KeyDown(ui::Index(c.caja), enter, 0);
  c.fin = true;
  return id;
}

QString Cabecera::ConsultaOrdenTrabajo(Consulta& c) {
  QString id, complemento, proveedor;
  form.carga().ConsultaComprobante(QStringLiteral("OT"), id, QStringLiteral("CUENTA = ") + db::textLiteral(c.cuenta),
                                       complemento, proveedor);
  if (QLineEdit* caja = form.CampoCabecera(QStringLiteral("ADICIONALDMD"))) caja->setText(id);
  c.fin = true;
  return id;
}

QString Cabecera::ConsultaCliente(Consulta& c) {
  data::DB_Dll& db = data::gDB();
  if (estado.SoloNotasPedidoCD) {
    const QString unidad = ConsultaLista(QStringLiteral("v_ta_unidadnegocio"), QStringLiteral("CODIGO"));
    estado.gUnegocioDestino = unidad;
    if (QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("Cuenta"))) cuenta->setText(estado.CuentaCtroDist);
    const QString base = form.tipos().FNTC();
    const auto descripcion = [&] {
      return db.DatosTabla(QStringLiteral("v_ta_unidadnegocio"), unidad, QStringLiteral("Descripcion"),
                           QStringLiteral("Codigo"));
    };
    if (es(base, "NP")) form.setWindowTitle(QStringLiteral("Nota de Pedido a: ") + unidad + QLatin1Char(' ') + descripcion());
    else if (es(base, "RM")) form.setWindowTitle(QStringLiteral("Transferencia a: ") + unidad + QLatin1Char(' ') + descripcion());
    c.fin = true;
    return unidad;
  }
  if (estado.EnvioRepuesto) {
    const QString tecnico = ConsultaLike(QStringLiteral("v_ta_tecnicos"), QString(), false, QString());
    if (tecnico.trimmed().isEmpty()) {
      c.fin = true;
      return QString();
    }
    QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"));
    if (!cuenta) {
      c.fin = true;
      return QString();
    }
    cuenta->setText(db.Cfg(QStringLiteral("TECNICO_PROVEEDOR_") + tecnico.trimmed()).trimmed());
    if (cuenta->text().isEmpty()) {
      ui::MsgBox(QStringLiteral("Debe asociar un proveedor al tecnico ") + tecnico, ui::vbInformation + ui::vbOKOnly,
                           QStringLiteral("Atencion"));
      c.fin = true;
      return QString();
    }
    return cuenta->text();
  }
  const QString filtro = filtroVendedor(estado.VendedorUsuario);
  if (data::Session::current().BusquedaLike) return ConsultaLike(estado.TablaCuentas, c.caja->text(), false, filtro);
  return ConsultaLista(estado.TablaCuentas, QStringLiteral("CODIGO"), filtro);
}

QString Cabecera::ConsultaSucursalCuenta(Consulta& c) {
  return ConsultaLista(QStringLiteral("SELECT SUCURSAL, RAZON_SOCIAL, CONTACTO, LOCALIDAD FROM MA_CUENTASSUC WHERE CODIGO = ") +
                           db::textLiteral(c.cuenta) + QStringLiteral(" AND DADA_DE_BAJA = 0"),
                       QStringLiteral("sucursal"));
}

QString Cabecera::ConsultaImputacion(Consulta&) {
  const QString excluidas = data::CargaCuentasImpuestos();
  QString sql = QStringLiteral(
      "SELECT CODIGO,DESCRIPCION FROM MA_CUENTAS WHERE  (TIPOVISTA IS NULL OR TIPOVISTA = '') AND  (MEDIODEPAGO IS "
      "NULL OR MEDIODEPAGO = '' OR MEDIODEPAGO = 'RI' OR MEDIODEPAGO = 'RG' OR  MEDIODEPAGO = 'RB') AND TITULO = 0");
  if (!excluidas.trimmed().isEmpty()) sql += QStringLiteral(" and not codigo in(") + excluidas + QStringLiteral(")");
  sql += QStringLiteral(" ORDER BY DESCRIPCION");
  QString descripcion;
  const QString codigo = ConsultaLista(sql, QStringLiteral("CODIGO"), QString(), QStringLiteral("DESCRIPCION"), &descripcion);
  if (codigo.isEmpty()) return QString();
  if (QLineEdit* caja = form.CampoCabecera(QStringLiteral("CodigoImputacion"))) caja->setText(codigo);
  if (form.LblImputacion) form.LblImputacion->setText(descripcion);
  return codigo;
}

QString Cabecera::ConsultaVendedor(Consulta&) {
  return ConsultaLista(QStringLiteral("SELECT IDVENDEDOR, NOMBRE FROM V_TA_VENDEDORES"), QStringLiteral("IDVENDEDOR"));
}

QString Cabecera::ConsultaListaPrecios(Consulta&) {
  if (estado.DetalleBloqueado)
    estado.DetalleBloqueado = es(data::gDB().Cfg(QStringLiteral("ModificaFaturaDeOT")), "NO");
  if (estado.DetalleBloqueado) return QString();
  return ConsultaLista(QStringLiteral("SELECT IDLISTA, NOMBRE FROM V_MA_PRECIOSCAB WHERE TIPOLISTA = ") +
                           db::textLiteral(estado.SistemaCuenta),
                       QStringLiteral("IDLISTA"));
}

QString Cabecera::ConsultaDeposito(Consulta&) {
  if (estado.DetalleBloqueado) return QString();
  return ConsultaLista(QStringLiteral("SELECT IDDEPOSITO, DESCRIPCION FROM V_TA_DEPOSITO"), QStringLiteral("IDDEPOSITO"));
}

QString Cabecera::ConsultaReparto(Consulta& c) {
  const QString valor = ConsultaLista(QStringLiteral("MV_VIAJES"), QStringLiteral("IdComprobante"));
  c.fin = true;
  if (!form.txtReparto) return valor;
  form.txtReparto->setText(valor);
  int enter = ui::vbKeyReturn;
  txtReparto_KeyDown(enter, 0);
  return valor;
}

QString Cabecera::ConsultaGenerica(Consulta& c) { return ConsultaDefineQ(c.tag); }

}  // namespace voucher
