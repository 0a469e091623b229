// The sales entry of a save: the customer on its side, VAT, the sales accounts, discounts, taxes
// and perceptions on the other, the cost-of-goods text, the rounding line and, for a foreign
// currency, the re-expression of the whole entry.
#include "voucher/save/Asiento.h"
#include "voucher/save/Grabacion.h"

#include "accounting/ast.h"
#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QComboBox>
#include <QLineEdit>

using helper::utiles;

namespace voucher {

namespace {

using common::es;

// An amount as the listing shows it: no thousands separator, the decimals it has.
QString plano(rt::Money m) { return rt::CStr(rt::Value(m)); }

// The voucher's amounts the entry books; zero when the form has no totals object yet.
totals::ImportesComprobante leeTotales(const totals::clsTotales* t) { return t ? t->Importes() : totals::ImportesComprobante(); }

bool modoDebitosProveedores() {
  const QString& p = data::Session::current().ParametroAdicional;
  return p.startsWith(QLatin1String("DebitosProveedores"), Qt::CaseInsensitive) ||
         p.startsWith(QLatin1String("EDebitosProveedores"), Qt::CaseInsensitive);
}

}  // namespace

bool Grabacion::ExisteCuentaEnConceptos(const QString& Cuenta) {
  const ui::FlexGrid& g = form.MSFlexGrid3;
  for (int r = 1; r < g.Rows(); ++r) {
    if (g.TextMatrix(r, 0).trimmed().isEmpty()) continue;
    if (utiles().TextoACurrency(g.TextMatrix(r, 1)).isZero()) continue;
    if (g.TextMatrix(r, 3).trimmed().compare(Cuenta, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

namespace {

// The sales entry being built: what its steps share.
struct AsientoVentasEnCurso {
  AsientoVentasEnCurso(Grabacion& grabacion, FrmMvVentas& f, FormState& e, bool reconstruye)
      : g(grabacion), form(f), estado(e), Reconstruye(reconstruye) {}

  Grabacion& g;
  FrmMvVentas& form;
  FormState& estado;
  bool Reconstruye;
  ValoresGrabacion& v = estado.Grabacion;
  DatosAsiento& a = estado.mDatosAsiento;
  const ui::ControlArray cajas = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
  const totals::ImportesComprobante t = leeTotales(form.mTotales.get());

  bool debitosProveedores = false;
  QString fecha;
  QString cuentaDtoServicios, cuentaDtoInsumos, cuentaDtoOtros;
  QString tc, ladoCliente, ladoOpuesto;
  int condicion = 0;
  QString cuentaIVA, cuentaIVARec, cuentaPercIVA, cuentaPercIB, cuentaImpInterno, cuentaDescuento, cuentaITC;
  QString tcContable;
  int mes = 0;

  QString caja(const char* campo) const {
    QWidget* b = cajas(common::gTexto().ClsID(QLatin1String(campo), cajas));
    return b ? ui::Text(b) : QString();
  }
  // The voucher's own key is stored already (by another station's save).
  bool numeroTomado() const {
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE LTRIM(RTRIM(TC)) = ") + db::textLiteral(v.TC.trimmed()) +
                  QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(v.IdComprobante.trimmed());
    data::gDB().AbrirRecordset(sql, rs, &data::gDB().gCnn());
    const bool hay = !rs.EOF();
    data::gDB().CierraRecordset(rs);
    return hay;
  }
  bool rechaza(const QString& mensaje) {
    g.SalidaRechazo(mensaje);
    return false;
  }

  // 1. Start.
  void inicio() {
    estado.ListadoAsiento.clear();
    a.Secuencia = 0;
    debitosProveedores = modoDebitosProveedores();
    form.mCmnCptes.DebitoProveedor = debitosProveedores;
    fecha = caja("FECHA");
  }

  // 2-5. The accounts: discounts by kind, the customer's side, the taxes, the discount fallbacks.
  void cuentas() {
    cuentaDtoServicios = data::Cfg(QStringLiteral("CuentaDesCuentosOtorgados-servicios")).trimmed();
    cuentaDtoInsumos = data::Cfg(QStringLiteral("CuentaDesCuentosOtorgados-insumos")).trimmed();
    cuentaDtoOtros = data::Cfg(QStringLiteral("CuentaDesCuentosOtorgados-otrosc")).trimmed();
    lados();
    condicion = static_cast<int>(rt::Val(v.CondicionIVA));
    if (debitosProveedores) {
      QString cuentaPercGan;
      accounting::CuentaIVACF(static_cast<int16_t>(condicion), cuentaIVA, cuentaIVARec, cuentaImpInterno, cuentaDescuento,
                              cuentaPercIVA, cuentaPercIB, cuentaPercGan, v.MotivoVta, cuentaITC);
    } else {
      accounting::CuentaIVADF(static_cast<int16_t>(condicion), cuentaIVA, cuentaIVARec, cuentaPercIVA, cuentaPercIB,
                              cuentaImpInterno, cuentaDescuento, v.MotivoVta, cuentaITC);
    }
    if (cuentaDtoServicios.isEmpty() && !t.impDescuento[1].isZero()) cuentaDtoServicios = cuentaDescuento;
    if (cuentaDtoInsumos.isEmpty() && !t.impDescuento[2].isZero()) cuentaDtoInsumos = cuentaDescuento;
    if (cuentaDtoOtros.isEmpty() && !t.impDescuento[3].isZero()) cuentaDtoOtros = cuentaDescuento;
  }

  // 3. Which side the customer stands on.
  void lados() {
    tc = v.TC.trimmed();
    bool EsDebito = false;
    if (es(tc, "FC") || es(tc, "ND") || es(tc, "FP") || es(tc, "TK") || es(tc, "TKFC")) {
      EsDebito = !(es(form.tipos().FNTC().trimmed(), "FC") && form.CmbTC &&
                   form.CmbTC->currentText().left(30).trimmed() == QLatin1String("Factura por Cuenta y Orden"));
    } else if (es(tc, "NC") || es(tc, "NCFP")) {
      EsDebito = false;
    } else {
      bool genera = false, descarga = false, libro = false;
      g.DatosCpte(v.TC, genera, descarga, libro, EsDebito);
    }
    ladoCliente = EsDebito ? QStringLiteral("D") : QStringLiteral("H");
    ladoOpuesto = EsDebito ? QStringLiteral("H") : QStringLiteral("D");
  }

  // 6. Refusals.
  bool rechazos() {
    for (const QString& cuenta : {cuentaIVA, cuentaIVARec, cuentaPercIVA, cuentaPercIB}) {
      const QString c = cuenta.trimmed();
      if (!c.isEmpty() && !common::BuscaEnTabla(QStringLiteral("ma_cuentas"), c, QStringLiteral("Codigo")))
        return rechaza(QStringLiteral("No existe la cuenta ") + cuenta + QStringLiteral(" Informada en la Configuracion de IVA"));
    }
    auto sinCuenta = [&](const char* que) {
      return rechaza(QStringLiteral("No se ha informado la cuenta para imputar los %1, corrija esto desde configuración y "
                                    "vuelva a intentarlo")
                         .arg(QString::fromUtf8(que)));
    };
    if (cuentaImpInterno.isEmpty() && !t.impuestoInterno.isZero()) return sinCuenta("impuestos internos");
    if (cuentaITC.isEmpty() && !t.impuestoITC.isZero()) return sinCuenta("impuestos ITC");
    if (cuentaDescuento.isEmpty() && !t.impDescuento[0].isZero()) return sinCuenta("Descuentos");
    tcContable = accounting::ObtieneTCEquivalente(tc);
    if (tcContable.isEmpty())
      return rechaza(QStringLiteral("No se ha informado la equivalencia del Tipo de comprobante al sistema contable"));
    return true;
  }

  // 7-10. The entry's header values, an entry already recorded, the journal and entry number.
  bool cabecera() {
    a.TC = tcContable;
    a.Periodo = QString::number(v.Periodo);
    a.Sucursal = caja("SUCURSAL").trimmed();
    a.Numero = caja("NUMERO").trimmed();
    a.Letra = caja("LETRA").trimmed();
    if (!estado.ModificacionFacturas) {
      QString referencia;
      if (accounting::ExisteAsiento(tcContable, a.Sucursal, a.Numero, a.Letra, referencia, QString(), true)) {
        const QString mensaje = QStringLiteral("El comprobante ya ha Sido Cargado. Asiento ") + referencia;
        // Another station saved a voucher under this number since it was shown: as with a
        // duplicate key, the save takes the next free number and runs again.
        if (!estado.mDestinoFiscal && numeroTomado()) {
          estado.mRenumerar = true;
          estado.mDatosConError = true;
          return false;
        }
        if (!estado.mDestinoFiscal) return rechaza(mensaje);
        // The fiscal controller has printed it already: the entry is made anyway.
        if (!Reconstruye)
          ui::MsgBox(QStringLiteral("POR FAVOR, PONGASE EN CONTACTO CON EL ADMINISTRADOR DEL SISTEMA\r\n\r\n") + mensaje,
                     ui::vbInformation, QStringLiteral("Aviso al operador"));
      }
    }
    const QString diario = accounting::ObtieneTipoRegCont(tcContable).trimmed();
    if (diario.isEmpty())
      return rechaza(QStringLiteral("No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde "
                                    "configuración y vuelva a intentarlo"));
    const QDate dia = LeeFechaAsiento(fecha);
    if (!dia.isValid())
      throw rt::RuntimeError(rt::kErrTypeMismatch, QStringLiteral("La fecha \"%1\" no es válida").arg(fecha),
                             QStringLiteral("ArmaAsientoVentas"));
    mes = dia.month();
    a.TipoReg = diario;
    a.NumeroAsiento = accounting::ValidaTCRegistraciones(mes, rt::Value(a.Periodo), diario);
    // The first written line carries the header and VAT-book columns.
    a.CabeceraPendiente = v.AfectaLibroDeIVA;
    return true;
  }

  void entrega(const QString& cuenta, const QString& lado, rt::Money importe) {
    estado.mLineaAsiento = LineaAsiento();
    estado.mLineaAsiento.Cuenta = cuenta;
    estado.mLineaAsiento.DebeHaber = lado;
    estado.mLineaAsiento.Importe = importe;
    g.GrabaLineaAsiento();
  }
  void linea(const QString& texto, const QString& cuenta, const QString& lado, rt::Money importe) {
    estado.ListadoAsiento += QLatin1Char('\r') + texto + cuenta + QStringLiteral("  ") + lado + QLatin1Char(' ') + plano(importe);
    entrega(cuenta, lado, importe);
  }
  // An element of the sales table: on `lado`, a negative amount on the other side.
  void ventas(const CuentasVentas& tabla, const QString& lado, const QString& otro) {
    for (const LineaCuentaVenta& e : tabla) {
      const QString cuenta = e.Cuenta.trimmed();
      if (cuenta.isEmpty() || e.Importe.isZero()) continue;
      const QString l = e.Importe.isNegative() ? otro : lado;
      estado.ListadoAsiento += QStringLiteral("\r Cuenta de Ventas  (") + cuenta + QStringLiteral(")  ") + l +
                               QLatin1Char(' ') + plano(e.Importe.abs());
      entrega(cuenta, l, e.Importe.abs());
    }
  }

  // 11. The lines. False when a routine of the save told the operator itself.
  bool lineas() {
    linea(QStringLiteral("Cliente "), caja("CUENTA").trimmed(), ladoCliente, t.total);
    if (t.anticipo > rt::Money()) {
      // The advance lines are written under the advance motive; the voucher's own comes back after.
      const QString motivo = v.MotivoVta;
      v.MotivoVta = utiles().AjustaCodigo(data::Cfg(QStringLiteral("MotivoVentasAnticipo")).trimmed(), 4);
      const CuentasVentas anticipo = g.ArmaCuentasVentas(true);
      if (!estado.mDatosConError) ventas(anticipo, ladoCliente, ladoOpuesto);
      v.MotivoVta = motivo;
      if (estado.mDatosConError) return false;
    }
    if (condicion >= 1 && condicion <= 8)
      linea(QStringLiteral("IVA "), cuentaIVA, ladoOpuesto, t.tasas[0].iva + t.tasas[1].iva + t.tasas[2].iva);
    if (condicion == 2 || condicion == 6) linea(QStringLiteral("IVAREC "), cuentaIVARec, ladoOpuesto, t.recargo.iva);
    const CuentasVentas tabla = g.ArmaCuentasVentas(false);
    if (estado.mDatosConError) return false;
    ventas(tabla, ladoOpuesto, ladoCliente);
    linea(QStringLiteral("Descuentos Otorgados  "), cuentaDescuento, ladoCliente, t.impDescuento[0]);
    linea(QStringLiteral("Descuentos Otorgados  (Servicios)"), cuentaDtoServicios, ladoCliente, t.impDescuento[1]);
    linea(QStringLiteral("Descuentos Otorgados  (Insumos)"), cuentaDtoInsumos, ladoCliente, t.impDescuento[2]);
    linea(QStringLiteral("Descuentos Otorgados  (Otros Conceptos)"), cuentaDtoOtros, ladoCliente, t.impDescuento[3]);
    if (!t.impuestoInterno.isZero())
      linea(QStringLiteral("IMPUESTO INTERNO "), cuentaImpInterno, ladoOpuesto, t.impuestoInterno);
    if (!t.impuestoITC.isZero()) linea(QStringLiteral("IMPUESTO ITC"), cuentaITC, ladoOpuesto, t.impuestoITC);
    // A perception entered as an other concept on its own account is posted by that line.
    if (!t.percepcionIIBB.isZero() && !g.ExisteCuentaEnConceptos(cuentaPercIB))
      linea(QStringLiteral("Percepcion Ing. Brutos "), cuentaPercIB, ladoOpuesto, t.percepcionIIBB);
    if (!t.percepcionIVA.isZero() && !g.ExisteCuentaEnConceptos(cuentaPercIVA))
      linea(QStringLiteral("Percepcion IVA "), cuentaPercIVA, ladoOpuesto, t.percepcionIVA);
    // 12. A routine of the save that told the operator itself.
    return !estado.mDatosConError;
  }

  // 13. The cost-of-goods entry, one element (also when empty).
  void costo() {
    const QString& id = v.IdComprobante;
    QString motivoCosto = v.MotivoVta, tcCosto = form.tipos().FNTC(), sucCosto = id.mid(0, 4), nroCosto = id.mid(4, 8),
            letraCosto = id.mid(12, 1), fechaCosto = fecha;
    bool debitoCosto = true;
    int16_t secuenciaCosto = 1;
    g.AgregaSentencia(form.mCmnCptes.GeneraAsientoStock(form.MSFlexGrid2, motivoCosto, tcCosto, sucCosto, nroCosto,
                                                        letraCosto, fechaCosto, debitoCosto, 99, 0, secuenciaCosto));
  }

  // Rounding before the currency: the UPDATE then re-expresses the rounding line with the rest,
  // so the entry balances in pesos as it did in the voucher's currency.
  void redondeoYMoneda() {
    QString cuentaAjuste, ladoAjuste;
    rt::Money importeAjuste;
    if (g.ObtieneAjusteRedondeo(a.TotalDebe, a.TotalHaber, cuentaAjuste, importeAjuste, ladoAjuste)) {
      entrega(cuentaAjuste, ladoAjuste, importeAjuste);
      estado.ListadoAsiento += QStringLiteral("Ajuste por Redondeo (") + cuentaAjuste + QStringLiteral(")  DebeHaber = ") +
                               ladoAjuste + QStringLiteral("  Importe  ") + plano(importeAjuste) + QLatin1Char('\r');
    }
    if (form.CmbMoneda && !form.CmbMoneda->isHidden() && form.CmbMoneda->currentIndex() > 0) {
      QString script;
      ConvierteAsientoMoneda(a.TC, a.Sucursal, a.Numero, a.Letra, static_cast<int16_t>(mes),
                             static_cast<int32_t>(a.NumeroAsiento), a.TipoReg, a.Periodo, v.Moneda, v.Cotizacion, script);
      g.AgregaSentencia(script);
    }
  }
};

}  // namespace

bool Grabacion::ArmaAsientoVentas(bool Reconstruye) {
  AsientoVentasEnCurso k(*this, form, estado, Reconstruye);
  k.inicio();
  k.cuentas();
  if (!k.rechazos() || !k.cabecera() || !k.lineas()) return false;
  k.costo();
  k.redondeoYMoneda();
  return true;
}

}  // namespace voucher
