// The consult command: the lookup the current box's Tag chooses, the value written back and
// confirmed through the box's own Enter, so the field validation runs as for a typed code.
#include "voucher/header/Cabecera.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Def_QConsulta.h"
#include "lookup/ExisteArticulo.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/SubConsultaLike.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <array>

namespace voucher {

namespace {

using common::es;

using Lookup = QString (Cabecera::*)(Cabecera::Consulta&);

struct Entrada {
  const char* tag;  // nullptr: any other Tag
  Lookup lookup;
};

// In the order the Tags are compared; the first match decides. The brand boxes and the empty
// Tag are settled before the table is read.
const std::array<Entrada, 19> kSelector = {{
    {"CLASEPR", &Cabecera::ConsultaClasePrecio},
    {"FECHA", &Cabecera::ConsultaFecha},
    {"V_TA_CPRA_VTA", &Cabecera::ConsultaCondicion},
    {"AP_COMPROBANTES", &Cabecera::ConsultaFacturaAplicada},
    {"V_MV_OTS", &Cabecera::ConsultaOrdenTrabajo},
    {"VT_CLIENTES", &Cabecera::ConsultaCliente},
    {"ma_cuentassuc", &Cabecera::ConsultaSucursalCuenta},
    {"V_MA_ARTICULOS", &Cabecera::ConsultaArticulo},
    {"V_TA_TAREAS", &Cabecera::ConsultaTarea},
    {"IMPUTACION", &Cabecera::ConsultaImputacion},
    {"V_TA_VENDEDORES", &Cabecera::ConsultaVendedor},
    {"V_MA_PRECIOS", &Cabecera::ConsultaListaPrecios},
    {"V_MA_PRECIOSCAB", &Cabecera::ConsultaListaPrecios},
    {"V_TA_DEPOSITO", &Cabecera::ConsultaDeposito},
    {"V_MV_REPARTO", &Cabecera::ConsultaReparto},
    {"V_TA_Unidad", &Cabecera::ConsultaUnidad},
    {"MA_CUENTAS/SOLOIMPUTABLES", &Cabecera::ConsultaCuentaOtroConcepto},
    {nullptr, &Cabecera::ConsultaGenerica},
    {nullptr, nullptr},
}};

}  // namespace

void Cabecera::CmdConsultar() {
  if (form.BusquedaCodigo1) form.BusquedaCodigo1->hide();
  auto* caja = qobject_cast<QLineEdit*>(estado.mCampoActivo);
  if (!caja) return;
  Consulta c;
  c.caja = caja;
  if (QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"))) c.cuenta = cuenta->text();
  c.tag = ui::Tag(caja);
  if (es(c.tag, "V_TA_MotivoVta")) c.tag = estado.TablaMotivos;
  if (es(c.tag, "ArticuloMarca")) {
    ConsultaArticuloMarca(c);
    return;
  }
  if (es(c.tag, "Marca")) {
    ConsultaMarca(c);
    return;
  }
  if (c.tag.isEmpty()) return;
  const QString valor = SeleccionaConsulta(c);
  if (c.fin) return;
  DevuelveConsulta(*caja, c.tag, valor);
}

QString Cabecera::SeleccionaConsulta(Consulta& c) {
  for (const Entrada& e : kSelector) {
    if (!e.lookup) break;
    if (!e.tag || es(c.tag, e.tag)) return (this->*e.lookup)(c);
  }
  return QString();
}

void Cabecera::DevuelveConsulta(QLineEdit& caja, const QString& tag, const QString& valor) {
  if (valor.isEmpty()) return;
  caja.setText(es(tag, "Fecha") ? valor : valor.trimmed());
  int enter = ui::vbKeyReturn;
  const QString nombre = ui::Name(&caja);
  Grillas& g = form.grillas();
  if (es(nombre, "txtfields")) {
    // A value of blanks leaves the box empty and unvalidated.
    if (!valor.trimmed().isEmpty()) TXTFIELDS_KeyDown(ui::Index(&caja), enter, 0);
  } else if (es(nombre, "txtedit")) {
    form.TxtEdit->setVisible(true);
    form.TxtEdit->setFocus();
    g.txtEdit_KeyDown(enter, 0);
  } else if (es(nombre, "txtaux1")) {
    ConfirmaTxtAux1();
  } else if (es(nombre, "txtedit2")) {
    form.txtEdit2->setVisible(true);
    form.txtEdit2->setFocus();
    g.TxtEdit2_KeyDown(enter, 0);
  } else if (es(nombre, "txtedit3")) {
    form.txtEdit3->setVisible(true);
    form.txtEdit3->setFocus();
    g.txtEdit3_KeyDown(enter, 0);
  }
}

// ---- The lookup service's calls ----

QString Cabecera::ConsultaLista(const QString& Sql, const QString& Campo, const QString& Where, const QString& Segundo,
                                QString* ValorSegundo) {
  lookup::Lib_ClsCons3& g = lookup::gConsulta();
  g.CampoDevuelto = Campo;
  g.ValorDevuelto = rt::Value();
  QString campoBusqueda, where = Where;
  if (Segundo.isEmpty()) {
    g.ConsultaSearch(Sql, nullptr, QString(), campoBusqueda, where, QString(), false, QString());
  } else {
    g.CmpsDevueltos = QStringList{Segundo};
    g.ConsultaSearch(Sql, &g.CmpsDevueltos, QString(), campoBusqueda, where, QString(), false, QString());
  }
  const QString valor = rt::toText(g.ValorDevuelto);
  if (ValorSegundo) {
    const QStringList valores = g.Valores.value_or(QStringList());
    *ValorSegundo = valores.isEmpty() ? QString() : valores.first();
  }
  return valor;
}

QString Cabecera::ConsultaLike(const QString& Tabla, const QString& Buscado, bool PorCodigo, const QString& Filtro) {
  lookup::gConsulta().ValorDevuelto = rt::Value();
  QString resultado;
  lookup::SubConsultaLike(Tabla, Buscado, resultado, false, PorCodigo, Filtro);
  return resultado;
}

std::optional<QStringList> Cabecera::ConsultaLikeMultiple(const QString& Tabla, const QString& Buscado,
                                                          const QString& Filtro) {
  lookup::Lib_ClsCons3& g = lookup::gConsulta();
  g.Checks = true;
  g.UsaCantidades = true;  // stays set for the later lists, as the service keeps it
  g.CampoDevuelto = QStringLiteral("IDARTICULO");
  g.ValorDevuelto = rt::Value();
  g.Valores.reset();
  QString resultado;
  lookup::SubConsultaLike(Tabla, Buscado, resultado, false, false, Filtro);
  return g.Valores;
}

QString Cabecera::ConsultaDefineQ(const QString& Tabla) {
  QString tabla = Tabla, descripcion, clave, adicional, where;
  lookup::DefineQConsulta(tabla, descripcion, clave, adicional, true, where);
  return clave;
}

QString Cabecera::ConsultaPideFecha(const QString& Fecha) {
  QString fecha = Fecha;
  helper::utiles().PideFecha(fecha);
  return fecha;
}

bool Cabecera::ConsultaBuscaArticulo(const QString& Codigo, db::Recordset& Rs) {
  QString codigo = Codigo, descripcion, unidad, lote;
  bool porBarra = false;
  double cantidad = 0;
  rt::Money etiqueta;
  int16_t aviso = 0;
  return lookup::ExisteArticulo(codigo, Rs, true, porBarra, descripcion, QString(), unidad, QString(), cantidad, etiqueta,
                                lote, QString(), aviso);
}

void Cabecera::ConfirmaTxtAux1() {
  // The quick-entry bar takes the code through its own key handling, as a typed Enter.
  if (!form.TxtAux1) return;
  QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QCoreApplication::sendEvent(form.TxtAux1, &pulsa);
}

}  // namespace voucher
