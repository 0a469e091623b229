// The save after its totals: the save loop with its renumbering, the final article check, the
// update step with the final-price conversion around the transaction, the checks the
// transaction asks for, then the failure branch or the follow-up, and the end of the save.
#include "voucher/actions/Acciones.h"

#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Depositos.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FrmMsgBox.h"
#include "totals/Celdas.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pricing/Precios.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/save/Grabacion.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/services/Servicios.h"
#include "voucher/side/Laterales.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>
#include <optional>

using namespace data;

namespace voucher {

namespace {

using common::sinBlancos::es;

QString literal(const QString& texto) { return gDB().SQLValue(rt::Value(texto), QStringLiteral("'")); }

void fondo(QLabel* l, QRgb color) {
  if (!l) return;
  QPalette p = l->palette();
  p.setColor(QPalette::Window, QColor(color));
  l->setPalette(p);
  l->setAutoFillBackground(true);
}

// Written as the regional plain text (no thousands separator), which TextoACurrency reads back.
QString textoImporte(rt::Money m) { return totals::celda::textoImporte(m); }


}  // namespace

// ---- The save after the caption ----

void Acciones::SigueGrabacion() {
  if (!TotalesYPagos()) {
    TerminaGrabacion();
    return;
  }
  // The follow-on voucher's accepted duplicate goes back to the loop, which saves it again
  // (without a count of its own or a number message); its type marks no further follow-on.
  for (;;) {
    switch (LazoGrabacion()) {
      case FinLazo::Abandona:
        Desbloquea();
        return;
      case FinLazo::Termina:
        TerminaGrabacion();
        return;
      case FinLazo::Sigue:
        break;
    }
    if (estado.mDatosConError) break;
    if (CpteSiguiente() != FinSiguiente::Renumera) break;
  }
  if (estado.mDatosConError) {
    RamaFallida();
    TerminaGrabacion();
    return;
  }
  bool sigue = true;
  (*paso_)([&] { sigue = FinGrabacion(); });
  if (sigue) TerminaGrabacion();
}

// ---- Save attempts and renumbering ----

Acciones::FinLazo Acciones::LazoGrabacion() {
  rt::StepRunner& paso = *paso_;
  int16_t renumeraciones = 0;
  QString numeroAsignado;
  for (;;) {
    if (renumeraciones > 5) {
      paso([&] {
        ui::MsgBox(QStringLiteral("Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a intentarlo!"),
                   ui::vbInformation, QStringLiteral("Atención"));
      });
      return FinLazo::Termina;
    }
    paso([&] {
      if (es(form.tipos().FNTC(), {"TK", "TKFC", "FC"})) form.cabecera().MontoMaximoConsFinal();
    });
    // A check that raised is a refusal.
    bool valido = false;
    paso([&] { valido = DatosValidos2(); });
    if (!valido) return FinLazo::Abandona;
    PasoActualizacion();
    if (!estado.mRenumerar) break;
    paso([&] { form.grabacion().AsignarNumeroComprobante(true); });
    paso([&] {
      estado.mRenumerar = false;
      estado.mDatosConError = false;
      numeroAsignado = form.TextoCaja("SUCURSAL") + QStringLiteral(" ") + form.TextoCaja("NUMERO") + form.TextoCaja("LETRA");
    });
    ++renumeraciones;
  }
  if (!numeroAsignado.isEmpty()) {
    paso([&] {
      if (!modulo().ModoAutomatico)
        ui::MuestraMensajeTemporalIcono(QStringLiteral("El numero asignado es: ") + numeroAsignado, ui::vbInformation,
                                        QStringLiteral("Aviso al Operador"), 0);
    });
  }
  if ((!estado.mDatosConError && estado.CpteDeLineaComando) || estado.gAutorizacionNP) {
    paso([&] {
      estado.pAceptar = true;
      estado.pCancelar = false;
    });
    paso([&] { form.reinicio().Form_Unload(0); });
  }
  return FinLazo::Sigue;
}

// ---- Final article check ----

bool Acciones::DatosValidos2() {
  namespace ca = common::ColArticulo;
  estado.mDatosConError = false;
  estado.mRevalidando = true;
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{estado.mRevalidando};
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int filas = g.Rows();
  if (g.Cols() <= ca::IVA) return true;
  helper::ClsUtiles& u = helper::utiles();
  for (int r = 1; r < filas; ++r) {
    g.setRow(r);
    if (g.TextMatrix(r, ca::IdArticulo).isEmpty()) continue;
    if (g.TextMatrix(r, ca::AuxEsExento) == QLatin1String("1")) g.setTextMatrix(r, ca::IVA, QStringLiteral("0"));
    if (u.TextoACurrency(g.TextMatrix(r, ca::Cant)).isZero()) continue;
    QString mensaje;
    form.precios().AnalizaPrecioForzado(mensaje);
    if (mensaje.isEmpty()) continue;
    estado.mDatosConError = true;
    ui::MsgBox(QStringLiteral("Articulo: ") + g.TextMatrix(r, ca::IdArticulo).trimmed() + QStringLiteral(" ") +
                   g.TextMatrix(r, ca::Descripcion).trimmed() + QStringLiteral("\r\n") + mensaje,
               ui::vbInformation, QStringLiteral("Aviso al Operador!"));
    break;
  }
  return !estado.mDatosConError;
}

// ---- Checks of the save transaction ----

void Acciones::ValidacionesPrevias(QString& Mensaje, bool& Resultado) {
  helper::ClsUtiles& u = helper::utiles();
  Mensaje.clear();
  const QString tc = form.tipos().FNTC();
  const QString clave = (form.TextoCaja("SUCURSAL") + form.TextoCaja("NUMERO") + form.TextoCaja("LETRA")).trimmed();
  if (!form.laterales().ClaveAutorizacion(tc, clave))
    Mensaje = QStringLiteral(
        "Debe autorizar todas las Politicas de negocio que requieren autorizacion, para poder grabar el comprobante!!");
  if (u.TextoACurrency(form.TextoCaja("NUMERO")).isZero()) Mensaje = QStringLiteral("Debe informar el numero");
  const QString deposito = Cfg(QStringLiteral("DEPOSITODEFAULT")).trimmed();
  if (form.TextoCaja("IDDEPOSITO").isEmpty() && deposito.isEmpty())
    Mensaje = QStringLiteral("Debe configurar el Deposito por Omision");
  if (estado.MotivoStockDefault.trimmed().isEmpty()) Mensaje = QStringLiteral("Debe configurar el Motivo de Stock por Omision");
  // The warehouse table itself, never a synonym over it.
  if (!common::BuscaEnTabla(QStringLiteral("@ADMIN_V_TA_DEPOSITO"), deposito, QStringLiteral("IdDeposito")) &&
      lookup::ObtieneDepositoDefault(Session::current().UsuarioLogeado).trimmed().isEmpty())
    Mensaje = QStringLiteral("Debe dar de Alta el Deposito ") + Cfg(QStringLiteral("DepositoDefault")) +
              QStringLiteral(" Desde Tablas");
  // A reason that is not configured was told above; only a configured one is looked up.
  QString motivo = estado.MotivoStockDefault;
  motivo.remove(QLatin1Char('\''));
  if (!motivo.trimmed().isEmpty() &&
      !common::BuscaEnTabla(QStringLiteral("V_TA_MOTIVOSTOCK"), motivo.trimmed(), QStringLiteral("IdMotivoStock")))
    Mensaje = QStringLiteral("Debe dar de Alta el Motivo de Stock ") + estado.MotivoStockDefault + QStringLiteral(" Desde Tablas");
  if (modulo().gEsElectronica) {
    const QString filtro = QStringLiteral("IDCOMPROBANTE = ") + literal(clave) + QStringLiteral(" AND TC = ") +
                           literal(u.AjustaCodigo(tc, 4));
    if (common::BuscaEnTabla(QStringLiteral("V_MV_CPTE"), clave, QStringLiteral("IDCOMPROBANTE"), nullptr, common::kTipoTexto,
                             filtro)) {
      if (QLineEdit* numero = form.CampoCabecera(QStringLiteral("NUMERO"))) numero->clear();
      Mensaje = QStringLiteral("El comprobante ") + tc + QStringLiteral(" ") +
                (form.TextoCaja("SUCURSAL") + form.TextoCaja("NUMERO") + form.TextoCaja("LETRA")).trimmed() +
                QStringLiteral(" ya fue cargado, vuelva intentarlo cambiando el numero de comprobante");
    }
  }
  // An electronic voucher is authorised and printed apart from the controller, whatever its type's
  // print destination says: it may be in another currency.
  const QString destino = form.LblDestinoDefault ? form.LblDestinoDefault->text() : QString();
  if (!modulo().gEsElectronica && destino.left(28) == QLatin1String("Destino: Controlador Fiscal:") &&
      u.TextoALong(estado.MonedaCpte) > 1)
    Mensaje = QStringLiteral("Los comprobantes fiscales no se pueden realizar en moneda extranjera, deberá elegir la moneda Pesos");
  Resultado = Mensaje.isEmpty();
}

void Acciones::ValidaCondCpraFinal(const QString& TC, const QString& CondicionVenta, bool& HuboError, bool& Resultado) {
  // The order-splitting rules' exemption (DivisionPedidoEnCurso) needs those rules, which never
  // set it yet.
  Resultado = true;
  const QString dias = gDB().DatosTabla(QStringLiteral("V_TA_Cpra_Vta"), CondicionVenta.trimmed(), QStringLiteral("CantidadDias"),
                                        QStringLiteral("IdCond_Cpra_Vta"));
  if (helper::utiles().TextoADouble(dias) != 0) return;
  if (form.mTotales && form.mTotales->mTienePagos) return;
  if (es(TC, {"RM", "NP", "PR", "NC", "NCFP", "REC"})) return;
  if (es(form.lblTC->text(), {"RM"}) && form.TextoCaja("AP_SUCURSAL").trimmed() == QLatin1String("9999")) return;
  if ((estado.mCpteGenerado && Session::current().ModoMaderera) || estado.pLlamadaInterna) return;
  ui::MsgBox(QStringLiteral("Segun condición de venta informada, deberá Ingresar los Medios de Pago"), ui::vbInformation,
             QStringLiteral("Atención"));
  HuboError = true;
  Resultado = false;
}

// ---- Update step ----

void Acciones::PasoActualizacion() {
  rt::StepRunner& paso = *paso_;
  paso([&] {
    form.FrmEnc->setEnabled(false);
    form.SSTab1->setEnabled(false);
  });
  paso([&] {
    form.UtilKit1->setListo(false);
    form.UtilKit1->setPermiteGrabar(false);
    form.UtilKit1->setEdicion(2, false);
  });
  paso([&] { form.grillas().CierraBusquedaCodigo(); });
  paso([&] { form.LBLDetalle->setText(QStringLiteral("Actualizando base de datos... ")); });
  paso([&] { ConviertePreciosFinales(true); });
  // From here every step runs, whatever the operator answered to a failure before it: the grid
  // must get its final prices back and the form its controls, or the next save would divide
  // the stored prices again. A leave asked for is honoured after them.
  bool sale = false;
  const auto siempre = [&](auto&& f) {
    if (!paso.intenta(f)) sale = true;
  };
  siempre([&] {
    fondo(form.LblMsj, 0xFFFFFF);
    form.LblMsj->setText(QStringLiteral("Actualizando Servidor.."));
  });
  const int fallas = paso.fallas();
  siempre([&] { form.grabacion().ActualizarDatos(); });
  // A save that raised is not a save, whatever was answered.
  if (paso.fallas() > fallas) {
    estado.mDatosConError = true;
    estado.mRenumerar = false;
  }
  siempre([&] {
    fondo(form.LblMsj, 0xC0C0C0);
    form.LblMsj->setText(QStringLiteral(".."));
  });
  siempre([&] { ConviertePreciosFinales(false); });
  siempre([&] { form.LBLDetalle->setText(QString()); });
  siempre([&] {
    form.FrmEnc->setEnabled(true);
    form.SSTab1->setEnabled(true);
    form.UtilKit1->setListo(true);
    form.UtilKit1->setPermiteGrabar(true);
    form.UtilKit1->setEdicion(2, true);
  });
  if (sale) throw rt::SalirRutina{};
}

void Acciones::ConviertePreciosFinales(bool AntesDeActualizar) {
  namespace ca = common::ColArticulo;
  if (!estado.PreciosFinales) return;
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{estado.RecorriendoArticulos};
  ui::FlexGrid& g = form.MSFlexGrid2;
  if (g.Cols() <= ca::ITC) return;
  const int n = g.Rows() - 1;
  const bool soloIva = es(form.tipos().FNTC(), {"RM", "NP"});
  const rt::Money retIB = form.mTotales ? form.mTotales->mPorcentajeRetIB : rt::Money();
  const rt::Money retIVA = form.mTotales ? form.mTotales->mPorcentajeRetIVA : rt::Money();
  const double v = estado.PIVA;
  helper::ClsUtiles& u = helper::utiles();
  const auto importe = [&](int r, int c) { return u.TextoACurrency(g.TextMatrix(r, c)); };
  estado.RecorriendoArticulos = true;
  // Nothing in the walk reads the current row: the cells are reached by index and the cursor
  // is left where a row-by-row walk leaves it, without an enter-cell event per line (each one
  // recounts the whole grid for the status bar). The view hears of the written cells once.
  std::optional<ui::FlexGrid::BulkWrite> lote(std::in_place, g);
  for (int r = 1; r <= n; ++r) {
    rt::Money P = importe(r, ca::Importe);
    const rt::Money T = importe(r, ca::Impuestos) + importe(r, ca::ITC);
    double pct = 0;
    bool hay = true;
    if (retIB > rt::Money())
      pct = retIB.toDouble();
    else if (retIVA > rt::Money())
      pct = retIVA.toDouble();
    else
      hay = false;
    if (hay) {
      if (soloIva) {
        P = AntesDeActualizar ? P / (1 + v / 100) : P * (1 + v / 100);
      } else {
        const rt::Money fijos = T * (1 + pct / 100);
        if (AntesDeActualizar) {
          P = P - fijos;
          P = P / (1 + pct / 100 + v / 100);
        } else {
          P = P * (1 + pct / 100 + v / 100);
          P = P + fijos;
        }
      }
    }
    g.setTextMatrix(r, ca::Importe, textoImporte(P));
    const rt::Money q = importe(r, ca::Cant);
    const rt::Money p = P;  // the cell just written reads back as P
    g.setTextMatrix(r, ca::Total, textoImporte(AntesDeActualizar ? p * q : p * q - T * q));
  }
  lote.reset();
  if (n >= 1) g.setRow(n);
}

// ---- Failure branch and end of the save ----

void Acciones::RamaFallida() {
  rt::StepRunner& paso = *paso_;
  paso([&] {
    if (form.mTotales) form.mTotales->EliminaRecargoTjt(&form.MSFlexGrid3);
  });
  paso([&] { form.mTotales.reset(); });
}

void Acciones::TerminaGrabacion() {
  rt::StepRunner& paso = *paso_;
  EstadoVentas& m = modulo();
  paso([&] { DescargarFormTotales(); });
  paso([&] {
    estado.Grabando = false;
    estado.mRevalidando = false;
  });
  paso([&] {
    if (estado.ModoNCBonos && !estado.mDatosConError) form.pendientes().CargarNCBonos();
  });
  paso([&] {
    if (estado.PendientesNDAuto.isEmpty() && m.NDAutoEnCurso) form.reinicio().Form_Unload(0);
  });
  paso([&] {
    ClsCmnCptes& c = form.mCmnCptes;
    if (!es(form.tipos().FNTC(), {"FP", "FC"}) || !es(estado.mAccion.TCAplicado, {"NP"})) return;
    if (c.NPP_Cliente.isEmpty() || c.NPP_IDCpte.isEmpty()) return;
    if (QLineEdit* cuenta = form.CampoCabecera(QStringLiteral("CUENTA"))) {
      cuenta->setText(c.NPP_Cliente);
      form.validacion().CampoValida(*cuenta);
    }
    form.cargaPendientes().TbrCargaCpte_ButtonClick(4);
  });
  if (!estado.mDatosConError && estado.gAutorizacionNP) {
    paso([&] {
      estado.pAceptar = true;
      estado.pCancelar = false;
    });
    paso([&] { form.reinicio().Form_Unload(0); });
  }
  if (estado.mDatosConError && m.ModoAutomatico) {
    paso([&] {
      estado.pAceptar = true;
      estado.pCancelar = false;
    });
    paso([&] { form.reinicio().Form_Unload(0); });
    paso([&] { form.hide(); });
    estado.mEnProceso = false;
    return;
  }
  Desbloquea();
}

}  // namespace voucher
