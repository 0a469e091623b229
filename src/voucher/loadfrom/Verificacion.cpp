// The picked voucher checked against its kind before its lines come in: refused when annulled,
// unapproved, of the wrong sign or unprepared; the applied-voucher boxes, business unit, carrier,
// delivery run and lock flags set from it. The transport mode copies the pending deliveries.
#include "voucher/loadfrom/CargaPendientes.h"

#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace voucher {

namespace {

using common::sinBlancos::es;

// A flag column: a null or empty value is false.
bool marcado(const db::Recordset& rs, const char* campo) {
  const rt::Value v = rs.value(QLatin1String(campo));
  if (v.isNull() || v.isEmpty()) return false;
  bool si = false;
  rt::pasaPorAlto<rt::TodaFalla>([&] { si = rt::CBool(v); });
  return si;
}

// The source's total: null reads 0.
double importe(const db::Recordset& rs) { return rt::toDouble(rs.value(QStringLiteral("Importe"))); }

bool esNotaCredito(const QString& tc) { return es(tc, "NC") || es(tc, "NCFP"); }

}  // namespace

void CargaPendientes::pone(const char* campo, const QString& texto) {
  if (QLineEdit* caja = form.CampoCabecera(QLatin1String(campo))) caja->setText(texto);
}

void CargaPendientes::poneAplicado(const QString& IdCpte) {
  pone("AP_SUCURSAL", IdCpte.mid(0, 4));
  pone("AP_NUMERO", IdCpte.mid(4, 8));
  pone("AP_LETRA", IdCpte.mid(12, 1));
}

void CargaPendientes::Rechaza(const QString& Mensaje, int Estilo, const QString& Titulo) {
  ui::MsgBox(Mensaje, Estilo, Titulo);
  HabilitaGrabar(true);
}

void CargaPendientes::disponeGrillas() {
  const MedidorVentana medidor(&form);
  form.mCmnCptes.InicializaGrids(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, form.TxtEdit, form.txtEdit2,
                                 form.txtEdit3, medidor, form.tipos().FNTC().trimmed(), nullptr);
}

void CargaPendientes::CopiaRemitoTransporte(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  paso([&] {
    estado.ComplementoOrigen = c.IdComplementoPendiente;
    estado.CantidadesBloqueadas = estado.DetalleBloqueado = estado.CodigosBloqueados = true;
  });
  paso([&] { disponeGrillas(); });
  paso([&] { form.reinicio().LeeAnchoColumnas(); });
  paso([&] {
    int16_t reparto = 0;
    form.pendientes().AsignarDatosComprobantePendientesENtrega(c.TipoPendiente, c.IdCptePendiente, c.IdComplementoPendiente,
                                                                form.MSFlexGrid2, &c.RsCptePendiente, reparto,
                                                                form.tipos().FNTC().trimmed(), form.TextoCaja("LETRA"));
    estado.IdRepartoCarga = reparto;
  });
  paso([&] {
    poneAplicado(c.IdCptePendiente);
    form.lblTC->setText(c.TipoPendiente);
  });
}

CargaPendientes::Verificacion CargaPendientes::VerificaComprobante(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  bool hay = false;
  paso([&] {
    const QString condicion = QStringLiteral(" WHERE IDCOMPROBANTE = ") + db::textLiteral(c.IdCptePendiente.trimmed()) +
                              QStringLiteral(" AND IDCOMPLEMENTO = ") + c.IdComplementoPendiente + QStringLiteral(" AND TC = ") +
                              db::textLiteral(helper::utiles().AjustaCodigo(c.TipoPendiente, 4));
    hay = common::BuscaEnTabla(QStringLiteral("V_MV_CPTE"), c.IdCptePendiente, QStringLiteral("IdComprobante"),
                               &c.RsCptePendiente, common::kTipoTexto, condicion);
  });
  if (!hay) return Verificacion::NoEncontrado;
  const db::Recordset& rs = c.RsCptePendiente;
  if (marcado(rs, "anulada")) {
    Rechaza(QStringLiteral("El Comprobante seleccionado fue anulado previamente!!!!"), ui::vbCritical,
            QStringLiteral("Aviso al Operador!!!"));
    return Verificacion::Rechazado;
  }
  paso([&] {
    const QString unegocio = db::fieldText(rs, "UNegocio");
    if (!unegocio.isEmpty() && db::fieldText(rs, "Cuenta").compare(estado.CuentaCtroDist.trimmed(), Qt::CaseInsensitive) == 0)
      estado.gUnegocioDestino = unegocio;
  });
  paso([&] {
    // The save splits the text at 100 characters: the name padded to them keeps the address apart.
    const QString nombre = db::fieldText(rs, "transporte_nombre");
    if (!nombre.isEmpty())
      estado.LugarEntrega = helper::utiles().RellenaDerecha(nombre, 100) + db::fieldText(rs, "transporte_domicilio");
  });
  if (es(c.TipoPendiente, "OT")) {
    paso([&] { estado.DetalleBloqueado = estado.EncabezadoBloqueado = es(data::Cfg(QStringLiteral("ModificaFaturaDeOT")), "NO"); });
    return Verificacion::Aprobado;
  }
  if (es(c.TipoPendiente, "PR")) return VerificaPresupuesto(c);
  if (es(c.TipoPendiente, "RM")) return VerificaRemito(c);
  if (es(c.TipoPendiente, "NP")) return VerificaPedido(c);
  return Verificacion::Aprobado;
}

CargaPendientes::Verificacion CargaPendientes::VerificaPresupuesto(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  const db::Recordset& rs = c.RsCptePendiente;
  const rt::Value aprobado = rs.value(QStringLiteral("APROBADO"));
  if (es(data::Cfg(QStringLiteral("NPSinAprobar")), "NO") && !aprobado.isNull() && !aprobado.isEmpty() &&
      !marcado(rs, "APROBADO")) {
    Rechaza(QStringLiteral("El Comprobante seleccionado no fue aprobado!!!!"), ui::vbCritical,
            QStringLiteral("Aviso al Operador!!!"));
    return Verificacion::Rechazado;
  }
  // A work order made from the quotation may be invoiced instead.
  paso([&] {
    helper::ClsUtiles& u = helper::utiles();
    QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TCORIGEN=") +
                  db::textLiteral(u.AjustaCodigo(c.TipoPendiente.trimmed(), 4)) + QStringLiteral(" AND COMPROBANTEORIGEN=") +
                  db::textLiteral(c.IdCptePendiente.trimmed()) + QStringLiteral(" AND TC = ") +
                  db::textLiteral(u.AjustaCodigo(QStringLiteral("OT"), 4)) + QStringLiteral(" AND ANULADA = 0");
    data::DB_Dll& base = data::gDB();
    db::Recordset ot;
    base.AbrirRecordset(sql, ot, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    if (ot.State() == 0 || ot.EOF()) return;
    const QString idOT = db::fieldText(ot, "IdComprobante");
    const QString pregunta = QStringLiteral("El Presupuesto Seleccionado ( ") + c.IdCptePendiente.trimmed() +
                             QStringLiteral(" ) está incluido en la Orden de Trabajo ( ") + idOT.trimmed() +
                             QStringLiteral(") ¿Desea Realizar la Factura en base a la Orden de Trabajo ?");
    const bool si = ui::MsgBox(pregunta, ui::vbYesNo + ui::vbQuestion, QStringLiteral("Aviso al operador")) == ui::vbYes;
    if (si) {
      c.TipoPendiente = QStringLiteral("OT");
      c.IdCptePendiente = idOT;
      c.IdComplementoPendiente = db::fieldText(ot, "IdComplemento");
    }
    base.CierraRecordset(ot);
  });
  return Verificacion::Aprobado;
}

CargaPendientes::Verificacion CargaPendientes::VerificaRemito(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  const QString destino = form.tipos().FNTC().trimmed();
  paso([&] {
    estado.DetalleBloqueado = estado.EncabezadoBloqueado =
        es(data::Cfg(QStringLiteral("ModificaFaturaDeRemito")), "NO") && !es(destino, "RM");
  });
  paso([&] {
    if (estado.ModificacionRemitos) {
      pone("SUCURSAL", c.IdCptePendiente.mid(0, 4));
      pone("NUMERO", c.IdCptePendiente.mid(4, 8));
      pone("LETRA", c.IdCptePendiente.mid(12, 1));
      poneAplicado(QString());
    } else {
      poneAplicado(c.IdCptePendiente);
    }
  });
  paso([&] {
    if (!es(destino, "RM") && form.cabecera().RepartoPorRemito()) {
      estado.RemitoEnReparto = true;
      form.ChkReparto->setEnabled(false);
      form.ChkReparto->setChecked(true);
      estado.DetalleBloqueado = true;
    } else {
      form.tipos().DetalleAplicacion();
    }
  });
  paso([&] {
    if (!estado.RemitosReparto) return;
    estado.RemitoEnReparto = true;
    form.ChkReparto->setEnabled(false);
    form.ChkReparto->setChecked(true);
    form.ChkReparto->setVisible(true);
  });
  const double total = importe(c.RsCptePendiente);
  if (total < 0 && !esNotaCredito(destino)) {
    Rechaza(QStringLiteral("Para procesar un Remito con total en negativo debe generar una Nota de Credito"), ui::vbInformation,
            QStringLiteral("Aviso al Operador"));
    return Verificacion::Rechazado;
  }
  if (total < 0) {
    estado.IdRepartoCarga = -99;
    estado.DetalleBloqueado = estado.FacturaNPPreparada = true;
  } else if (total > 0 && esNotaCredito(destino)) {
    Rechaza(QStringLiteral("Solamente puede hacer Nota de Credito por Remitos generados por Devolucion (Totales en negativo)"),
            ui::vbInformation, QStringLiteral("Aviso al Operador"));
    return Verificacion::Rechazado;
  }
  return Verificacion::Aprobado;
}

CargaPendientes::Verificacion CargaPendientes::VerificaPedido(CargaEnCurso& c) {
  rt::StepRunner& paso = *c.paso;
  const QString destino = form.tipos().FNTC().trimmed();
  paso([&] {
    estado.DetalleBloqueado = es(data::Cfg(QStringLiteral("ModificaFaturaDeRemito")), "NO");
    estado.EncabezadoBloqueado = false;
  });
  if (importe(c.RsCptePendiente) < 0 && !esNotaCredito(destino)) {
    Rechaza(QStringLiteral("Para procesar un Pedido con total en negativo debe generar una Nota de Credito"), ui::vbInformation,
            QStringLiteral("Aviso al Operador"));
    return Verificacion::Rechazado;
  }
  paso([&] { estado.ReglaNPPreparadas = es(data::Cfg(QStringLiteral("FacturaNPPreparadas")), "SI"); });
  if (!estado.ReglaNPPreparadas || es(destino, "NP")) return Verificacion::Aprobado;
  estado.FacturaNPPreparada = true;
  bool preparado = false;
  paso([&] {
    QString sql =
        QStringLiteral(" Select v_mv_cpteinsumos.idarticulo, v_mv_cpteinsumos.cantidadafacturar from mv_preparacion_detalles "
                       " inner join mv_preparacion on mv_preparacion_detalles.idpreparacion = mv_preparacion.idpreparacion and "
                       "not mv_preparacion.fecha_finalizacion is null inner join v_mv_cpteinsumos on "
                       "mv_preparacion_detalles.tc=v_mv_cpteinsumos.tc  and "
                       "mv_preparacion_detalles.idcomprobante=v_mv_cpteinsumos.idcomprobante and "
                       "mv_preparacion_detalles.IdArticulo = v_mv_cpteinsumos.IdArticulo   and "
                       "v_mv_cpteinsumos.cantidadafacturar > 0  WHERE  v_mv_cpteinsumos.TC=") +
        db::textLiteral(c.TipoPendiente) + QStringLiteral(" and  v_mv_cpteinsumos.idcomprobante= ") +
        db::textLiteral(c.IdCptePendiente);
    data::DB_Dll& base = data::gDB();
    db::Recordset rs;
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    preparado = rs.State() != 0 && !rs.EOF();
    base.CierraRecordset(rs);
  });
  if (preparado) return Verificacion::Aprobado;
  Rechaza(QStringLiteral("No puede Facturar esta nota de Pedido\r\nDebe ser preparada previamente"), ui::vbCritical,
          QStringLiteral("Imposible Facturar NP"));
  return Verificacion::Rechazado;
}

}  // namespace voucher
