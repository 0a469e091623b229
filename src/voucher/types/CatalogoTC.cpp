#include "voucher/types/CatalogoTC.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

using namespace data;
using namespace helper;

namespace voucher {

namespace {

const QString kBlancos = QString(30, QLatin1Char(' '));


QString texto(const rt::Value& v) { return rt::toText(utiles().ValorCampo(v)); }

// The codes the table query never lists: the form offers them itself or not at all.
bool codigoPropio(const QString& codigo) {
  return common::es(codigo, {"FC", "NC", "ND", "REC", "NCFP", "FP", "NP", "RM", "TKFC", "TK", "PR", "CBFP", "CB", "CBCT",
                             "GF", "DBC"});
}

void agrega(QStringList& l, const char* descripcion, const char* codigo) {
  l << EntradaTC(QString::fromUtf8(descripcion), QString::fromUtf8(codigo));
}

void agregaTablaVentas(QStringList& l) {
  QString sql = QStringLiteral(
      "Select * from vt_ta_cpte where sistema = 'ventas' and (debehaber = 'D' or debehaber = 'H') order by descripcion");
  db::Recordset rs;
  gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  while (rs.State() != 0 && !rs.EOF()) {
    const QString codigo = texto(rs.value(QStringLiteral("Codigo"))).trimmed();
    if (!codigoPropio(codigo)) {
      const QString descripcion = texto(rs.value(QStringLiteral("Descripcion"))).trimmed();
      l << descripcion + kBlancos + utiles().RellenaDerecha(codigo, 4);
    }
    rs.MoveNext();
  }
  gDB().CierraRecordset(rs);
}

void listaVentas(QStringList& l) {
  const Session& sesion = Session::current();
  const bool fc = existeCpteTabla(QStringLiteral("FC"));
  const bool rm = existeCpteTabla(QStringLiteral("RM"));
  if (fc) agrega(l, "Factura", "FC");
  if (fc) agrega(l, "Factura Contado", "FC-C");
  if (CfgEsSi(Cfg(QStringLiteral("UsaFacturaProformaAnticipo"))) && fc) agrega(l, "Factura de Anticipo", "FC-A");
  if (CfgEsSi(Cfg(QStringLiteral("UsaFacturaYRemito")))) {
    if (sesion.ModoMaderera && rm) agrega(l, "Factura y Remito", "RM-F");
    if (!sesion.ModoMaderera && fc) agrega(l, "Factura y Remito", "FC-R");
  }
  if (existeCpteTabla(QStringLiteral("NC"))) agrega(l, "Nota de Crédito", "NC");
  if (existeCpteTabla(QStringLiteral("ND"))) agrega(l, "Nota de Débito", "ND");
  if (LetrasPrimeraFila(QStringLiteral("REC"))) agrega(l, "Recepción de Equipo", "REC");
  const bool transporte = CfgEsSi(Cfg(QStringLiteral("UsaRemitoTransporte")));
  if (transporte && rm) agrega(l, "Remito Transporte", "RM-T");
  if (!transporte && rm) agrega(l, "Remito", "RM");
  if (CfgEsSi(Cfg(QStringLiteral("UsaRemitoContado"))) && rm) agrega(l, "Remito Contado", "RM-C");
  if (rm) agrega(l, "Remito p/Transporte", "RM-O");
  if (LetrasPrimeraFila(QStringLiteral("NP"))) agrega(l, "Nota de Pedidos", "NP");
  if (LetrasPrimeraFila(QStringLiteral("PR"))) agrega(l, "Presupuestos", "PR");
  bool proforma = false;
  if (sesion.PermiteProforma && LetrasPrimeraFila(QStringLiteral("FP"))) {
    agrega(l, "Factura Proforma", "FP");
    proforma = true;
  }
  if (proforma && CfgEsSi(Cfg(QStringLiteral("UsaFacturaProformaContado"))) && LetrasPrimeraFila(QStringLiteral("FP")))
    agrega(l, "Factura Proforma Contado", "FP-C");
  if (sesion.PermiteProforma && LetrasPrimeraFila(QStringLiteral("NCFP"))) agrega(l, "Nota de Crédito Proforma", "NCFP");
  if (fc) agrega(l, "Factura por Cuenta y Orden", "FC");
  agregaTablaVentas(l);
}

}  // namespace

QString EntradaTC(const QString& descripcion, const QString& codigo) { return descripcion + kBlancos + codigo; }

QString CodigoDeEntrada(const QString& entrada) { return entrada.right(4).toUpper().trimmed(); }

bool existeCpteTabla(const QString& TC) {
  if (TC.trimmed().isEmpty()) return false;
  DB_Dll& base = gDB();
  QString sql = QStringLiteral("SELECT * FROM v_ta_cpte WHERE CODIGO = ") + base.SQLValue(rt::Value(TC), QStringLiteral("'"));
  db::Recordset rs;
  bool existe = false;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  while (!existe && rs.State() != 0 && !rs.EOF()) {
    existe = !texto(rs.value(QStringLiteral("Letras"))).isEmpty();
    rs.MoveNext();
  }
  base.CierraRecordset(rs);
  return existe;
}

bool LetrasPrimeraFila(const QString& codigo) {
  return !gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), codigo, QStringLiteral("LETRAS"), QStringLiteral("CODIGO"),
                           rt::Value(int32_t(8)), QString(), true, false)
              .isEmpty();
}

QStringList ArmaListaTC(FormState& s) {
  QStringList l;
  if (s.SoloRemitos) {
    if (CfgEsSi(Cfg(QStringLiteral("UsaRemitoTransporte")))) agrega(l, "Remito Transporte", "RM-T");
    else agrega(l, "Remito", "RM");
  } else if (s.SoloNotasPedido) {
    if (LetrasPrimeraFila(QStringLiteral("NP"))) agrega(l, "Nota de Pedidos", "NP");
  } else if (s.SoloNotasPedidoCD) {
    agrega(l, "Nota de Pedidos", "NP");
  } else if (s.RemitoTransferencia) {
    s.SoloNotasPedidoCD = true;
    agrega(l, "Remito", "RM");
  } else if (s.DebitosProveedores) {
    agrega(l, "Debito al Proveedor", "ND");
  } else {
    listaVentas(l);
  }
  return l;
}

void AgregaTiposTicketYElectronicos(QStringList& l, const FormState& s, const QString& programa) {
  const bool oficina = programa.compare(QLatin1String(kProgramaVentasOficina), Qt::CaseInsensitive) == 0;
  if (!oficina && s.HayControladorFiscal && !s.SoloRemitos && !s.DebitosProveedores && !s.RemitoTransferencia &&
      !s.SoloNotasPedido) {
    if (LetrasPrimeraFila(QStringLiteral("TK"))) agrega(l, "Ticket", "TK");
    if (LetrasPrimeraFila(QStringLiteral("TKFC"))) agrega(l, "Ticket Factura", "TKFC");
  }
  const bool electronica = CfgEsSi(Cfg(QStringLiteral("USAFCELECTRONICA")));
  if (electronica && !s.SoloRemitos && !s.SoloNotasPedido && !s.DebitosProveedores && !s.RemitoTransferencia &&
      !s.SoloNotasPedidoCD) {
    agrega(l, "E-Factura", "EFC");
    agrega(l, "E-Nota de Débito", "END");
    agrega(l, "E-Nota de Crédito", "ENC");
    if (!Cfg(QStringLiteral("PV_eFacturaExportacion")).trimmed().isEmpty()) {
      agrega(l, "E-Factura Exportación", "EEFC");
      agrega(l, "E-Nota de Crédito Exportación", "EENC");
      agrega(l, "E-Nota de Débito Exportación", "EEND");
    }
    if (!Cfg(QStringLiteral("PV_eFacturaCredito")).trimmed().isEmpty()) {
      agrega(l, "E-Factura de Crédito Electronica MiPyMEs", "EFCE");
      agrega(l, "E-Nota de Débito Electronica MiPyMEs", "ENDE");
      agrega(l, "E-Nota de Crédito Electronica MiPyMEs", "ENCE");
    }
  } else if (electronica && s.DebitosProveedores) {
    agrega(l, "E-Nota de Débito", "END");
  }
}

int PrimeraSeleccionTC(const QStringList& lista, const FormState& s) {
  if (!CfgEsSi(Cfg(QStringLiteral("PrimeroFacturaContado")))) return -1;
  if (!s.HayControladorFiscal || s.SoloRemitos || s.RemitoTransferencia) return lista.size() >= 2 ? 1 : 0;
  int tk = 0;
  int tkfc = 0;
  for (int i = 0; i < lista.size(); ++i) {
    const QString c = CodigoDeEntrada(lista[i]);
    if (c == QLatin1String("TK")) tk = i;
    if (c == QLatin1String("TKFC")) tkfc = i;
  }
  return LetrasPrimeraFila(QStringLiteral("TK")) ? tk : tkfc;
}

QString CaptionPorModo(const FormState& s) {
  QString c = (s.PEsModificacionCpte || s.ModificacionPedidos) ? QStringLiteral("Modificacion - Consulta - Comprobantes de Ventas")
                                                               : QStringLiteral("Carga de Comprobantes de Ventas");
  if (s.DevolucionProveedores) c = QStringLiteral("Carga de Comprobantes DEVOLUCION A PROVEEDORES");
  if (s.DebitosProveedores) c = QStringLiteral("Carga de Comprobantes - DEBITOS A PROVEEDORES");
  if (s.RemitosReparto) c = QStringLiteral("Carga de Comprobantes - REMITOS PARA REPARTO");
  if (s.EnvioRepuesto) c = QStringLiteral("Carga de Comprobantes - REMITOS POR REPUESTOS");
  if (s.EnvioMantenimiento) c = QStringLiteral("Carga de Comprobantes - REMITOS POR OT ");
  return c;
}

}  // namespace voucher
