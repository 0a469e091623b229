// The payment cells' rules of CampoValida: the account (completed from MA_CUENTAS with its
// card, bank and currency data), the amount, the clearing, the cheque number (checked against
// the cheque books, the signed cheques, the other lines and the portfolio on the purchase
// side), the bank and the due date.
#include "payments/FrmMvVentasTotales.h"

#include "accounting/ast.h"
#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "payments/FrmDatosTarjeta.h"
#include "payments/MediosDePago.h"
#include "payments/Rechazo.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/WidgetRegistry.h"

#include <QLineEdit>

namespace payments {

using rt::Money;
namespace CM = common::ColMedioPago;

namespace {

using common::es;

QString textoPlanoPago(Money m) { return rt::Trim(rt::CStr(rt::Value(m))); }

bool esCheque(const QString& codigo) {
  QString descripcion;
  return accounting::EsCuentaCheque(rt::Trim(codigo), descripcion);
}

// The payment line being checked (the grid's current row when the check began).
// The account asks for the card's data: its NoPideDatosTarjeta reads false.
bool pideDatos(const QString& noPide) { return es(noPide, "Falso") || es(noPide, "False") || es(noPide, "0"); }

// A card line left without its card: every cell emptied, so that nothing of it is collected.
void quitaLinea(ui::FlexGrid& g, int fila) {
  for (int c = 0; c < g.Cols(); ++c) g.setTextMatrix(fila, c, QString());
}

struct FilaPago {
  ui::FlexGrid& g;
  const int fila = g.Row();
  QString celda(int c) const { return g.TextMatrix(fila, c); }
  void pon(int c, const QString& t) const { g.setTextMatrix(fila, c, t); }
};

}  // namespace

void FrmMvVentasTotales::validaPago(const QString& f, const QString& texto, QLineEdit&, rt::StepRunner& paso) {
  if (es(f, "MP_Cuenta")) return pagoCuenta(texto, paso);
  if (es(f, "MP_Importe")) return pagoImporte(texto, paso);
  if (es(f, "MP_CLEARING")) return pagoClearing(texto, paso);
  if (es(f, "MP_Comprobante")) return pagoComprobante(texto, paso);
  if (es(f, "MP_Banco")) return pagoBanco(texto, paso);
  if (es(f, "MP_Vencimiento")) return pagoVencimiento(texto, paso);
  // MP_Serie, MP_Descripcion: no check.
}

// 1. The account.
void FrmMvVentasTotales::pagoCuenta(const QString& texto, rt::StepRunner& paso) {
  EstadoTotales& s = estado;
  const FilaPago l{pagos_};
  QString lista, cuentas;
  if (texto.isEmpty()) {
    paso([&] { accounting::ListaCuentasMedioDePago(lista, cuentas); });
    rechazaValor(s, QStringLiteral("Debe informar el Medio de Pago\r") + lista);
  }
  db::Recordset rs;
  bool hallada = false;
  paso([&] { hallada = common::BuscaEnTabla(QStringLiteral("MA_CUENTAS"), texto, QStringLiteral("CodigoOpcional"), &rs); });
  if (!hallada) {
    QString codigos;
    paso([&] { codigos = accounting::ListaCuentasMedioDePago(lista, cuentas); });
    if (!codigos.isEmpty())
      rechazaValor(s, QStringLiteral("Tipo de Movimiento Incorrecto!!!\r\rPosibles Valores:\r") + lista);
    rechazaValor(s, QStringLiteral("No se ha definido las cuentas a utilizar para medios de Pago"));
  }
  QString cuenta = texto;
  if (!ValidaCuentaMedioPago(cuenta))
    rechazaValor(s, QStringLiteral("No esta Autorizado para utilizar este Medio de Pago"));
  const QString codigo = db::fieldText(rs, "Codigo", db::Blanks::Trimmed);
  const QString medio = db::fieldText(rs, "MedioDePago", db::Blanks::Trimmed);
  const QString tipoVista = db::fieldText(rs, "TipoVista", db::Blanks::Trimmed);
  const bool tarjeta = tipoVista.isEmpty() && es(medio, "TJ");
  const rt::Value noPide = rs.value(QStringLiteral("NoPideDatosTarjeta"));
  const rt::Value moneda = rs.value(QStringLiteral("Moneda"));
  // During an acceptance a card line only gets its blank card data; one whose account asks for
  // them keeps them blank, for the save to refuse: no card sale stands on made-up data.
  if (s.Aceptando) {
    if (tarjeta && (noPide.isNull() || rt::toBool(noPide)) && rt::Trim(l.celda(CM::SocioNro)).isEmpty())
      for (int c : {CM::SocioNro, CM::CuponNro, CM::Autorizacion, CM::Observaciones}) l.pon(c, QStringLiteral("1"));
    return;
  }
  paso([&] {
    l.pon(CM::Descripcion, db::fieldText(rs, "Descripcion", db::Blanks::Trimmed));
    l.pon(CM::AuxMedioDePago, medio);
  });
  paso([&] {
    const QString solicitud = rt::Trim(data::Cfg(QStringLiteral("CtaSolicitudCredito")));
    esSolicitudCredito = es(medio, "TJ") && !solicitud.isEmpty() && codigo.compare(solicitud, Qt::CaseInsensitive) == 0;
  });
  if (es(tipoVista, "BC"))
    paso([&] { l.pon(CM::CodBanco, accounting::ObtieneBancoDeCuenta(codigo)); });
  else if (tarjeta && !noPide.isNull())
    paso([&] { completaTarjeta(codigo, rt::toBool(noPide)); });
  // The plan's window cancelled: no card line is left behind, and no message is due.
  if (s.PlanCancelado) {
    s.PlanCancelado = false;
    quitaLinea(l.g, l.fila);
    if (s.TxtActivo == TxtAux1) TxtAux1->clear();
    TxtAux2->clear();
    s.ErrorValidacion = true;
    return;
  }
  paso([&] {
    l.pon(CM::Cotizacion, QStringLiteral("1"));
    l.pon(CM::Moneda, moneda.isNull() ? QString() : rt::Trim(rt::toText(moneda)));
  });
  if (!moneda.isNull() && rt::Val(rt::toText(moneda)) > 1) {
    bool aceptada = false;
    QString m = rt::Trim(rt::toText(moneda)), cotizacion, cantidad, importe;
    paso([&] {
      aceptada = PideCotizacionMoneda(m, cotizacion, cantidad, importe,
                                      common::FechaServidor().toString(QStringLiteral("dd/MM/yyyy")));
    });
    // The operator cancelled the rate: the account is not taken, and no message is due.
    if (!aceptada) {
      s.ErrorValidacion = true;
      return;
    }
    paso([&] {
      l.pon(CM::Moneda, m);
      l.pon(CM::Cotizacion, cotizacion);
      l.pon(CM::Importe, importe);
      TxtAux2->setText(importe);
    });
  }
}

// 2. The amount.
void FrmMvVentasTotales::pagoImporte(const QString& texto, rt::StepRunner& paso) {
  EstadoTotales& s = estado;
  const helper::ClsUtiles& u = helper::utiles();
  const FilaPago l{pagos_};
  if (texto.isEmpty()) rechazaValor(s, QStringLiteral("Debe informar el Importe"));
  // A change line is negative on the sales side.
  const QString numero = pEsProveedores ? texto : u.QuitaCaracteres(texto, QStringLiteral("-"));
  if (!u.EsNumerico(rt::Value(numero))) rechazaValor(s, QStringLiteral("Campo Importe: Se requiere un valor numerico"));
  l.pon(CM::Importe, texto);
  QString descripcion;
  const QString cpte = rt::Trim(l.celda(CM::Cpte));
  bool sinDatos = false;
  if (!s.Aceptando && accounting::EsCuentaTarjeta(cpte, descripcion)) {
    paso([&] {
      QString codigo, nombre;
      db::Recordset rs;
      if (common::BuscaEnTabla(QStringLiteral("MA_CUENTAS"), cpte, QStringLiteral("CODIGOOPCIONAL"), &rs)) {
        codigo = db::fieldText(rs, "Codigo");
        nombre = db::fieldText(rs, "Descripcion");
      }
      QString socio = rt::Trim(l.celda(CM::SocioNro)), cupon = rt::Trim(l.celda(CM::CuponNro)),
              cuotas = rt::Trim(l.celda(CM::Cuotas)), autorizacion = rt::Trim(l.celda(CM::Autorizacion)),
              observaciones = rt::Trim(l.celda(CM::Observaciones));
      const QString noPide = rt::Trim(data::gDB().DatosTabla(QStringLiteral("MA_CUENTAS"), cpte,
                                                             QStringLiteral("NoPideDatosTarjeta"),
                                                             QStringLiteral("CodigoOpcional")));
      const bool conRecargo = l.celda(CM::Observaciones).startsWith(QLatin1Char('@'));
      // Data already on the line (typed in the plan's window) are not asked twice.
      auto completos = [&] { return !socio.isEmpty() && !cupon.isEmpty() && !autorizacion.isEmpty(); };
      if (pideDatos(noPide)) {
        if (!completos()) {
          PideDatosTarjetaCredito(codigo, nombre, socio, cupon, cuotas, autorizacion, observaciones);
          for (QString* t : {&socio, &cupon, &autorizacion}) *t = rt::Trim(*t);
        }
        // Left without the card's data (cancelled, or not completed): the line goes.
        if (!completos()) {
          quitaLinea(l.g, l.fila);
          sinDatos = true;
          return;
        }
      } else {
        for (QString* t : {&socio, &cupon, &autorizacion})
          if (t->isEmpty()) *t = QStringLiteral("1");
        if (!conRecargo) {
          if (observaciones.isEmpty()) observaciones = QStringLiteral("1");
          cuotas = QStringLiteral("1");
        }
      }
      // A card number typed into the member-number cell is kept masked, as a swiped one is.
      l.pon(CM::SocioNro, EnmascaraTarjeta(rt::Trim(socio)));
      l.pon(CM::CuponNro, rt::Trim(cupon));
      l.pon(CM::Cuotas, rt::Trim(cuotas));
      l.pon(CM::Autorizacion, rt::Trim(autorizacion));
      l.pon(CM::Observaciones, rt::Trim(observaciones));
    });
  }
  if (sinDatos) s.ErrorValidacion = true;
  paso([&] { PintarImportes(); });
}

// 3. The clearing, in hours.
void FrmMvVentasTotales::pagoClearing(const QString& texto, rt::StepRunner&) {
  EstadoTotales& s = estado;
  const helper::ClsUtiles& u = helper::utiles();
  const FilaPago l{pagos_};
  if (texto.isEmpty()) {
    if (!rt::Trim(l.celda(CM::CodBanco)).isEmpty()) l.pon(CM::Clearing, QStringLiteral("48"));
    return;
  }
  if (!u.EsNumerico(rt::Value(texto))) rechazaValor(s, QStringLiteral("Campo Clearing: Se requiere un valor numerico"));
  if (!ClearingValido(rt::Val(texto))) rechazaValor(s, QStringLiteral("Campo Clearing: Valor incorrecto"));
}

// 4. The cheque or document number.
void FrmMvVentasTotales::pagoComprobante(const QString& texto, rt::StepRunner&) {
  EstadoTotales& s = estado;
  const helper::ClsUtiles& u = helper::utiles();
  const FilaPago l{pagos_};
  if (texto.isEmpty()) {
    if (esCheque(l.celda(CM::Cpte))) rechazaValor(s, QStringLiteral("Numero Comprobante: Se requiere un valor"));
    return;
  }
  if (!u.EsNumerico(rt::Value(texto)))
    rechazaValor(s, QStringLiteral("Numero Comprobante: Se requiere un valor numerico"));
  if (!pEsProveedores) return;
  db::Recordset rs;
  if (!common::BuscaEnTabla(QStringLiteral("MA_CUENTAS"), rt::Trim(l.celda(CM::Cpte)), QStringLiteral("CodigoOpcional"), &rs))
    return;
  const QString medio = db::fieldText(rs, "MedioDePago");
  if (medio != QLatin1String("CH") && medio != QLatin1String("DB")) return;
  const QString banco = rt::Trim(l.celda(CM::CodBanco));
  const QString serie = rt::Trim(l.celda(CM::Serie));
  QString clave = serie + QStringLiteral("-") + texto;
  if (db::fieldText(rs, "TipoVista") == QLatin1String("BC")) {
    if (!accounting::ValidaRangoChequera(l.celda(CM::CodBanco), l.celda(CM::Serie), u.TextoADouble(texto), true))
      rechazaValor(s, QStringLiteral("El Numero informado no es valido, verifique el control de Chequeras"));
    if (accounting::ExisteChequeFirmado(accounting::ObtieneCuentasBanco(l.celda(CM::CodBanco), true, false), clave))
      rechazaValor(s, QStringLiteral("El Numero de Cheque ya se encuentra registrado"));
    int16_t otra = 0;
    if (PagoCpteMPDuplicado(QString(), banco, serie, texto, otra))
      rechazaValor(s, QStringLiteral("El Cheque Informado Ya fue Cargado en la Fila ") + QString::number(otra));
  } else {
    db::Recordset cartera;
    if (!accounting::BuscaChequeEnCartera(banco, clave, cartera, u.TextoACurrency(l.celda(CM::Importe))))
      rechazaValor(s, QStringLiteral("El Cheque Informado es Inexistente!!"));
    QString b = banco;
    AgregaCheque(b, clave);
  }
}

// 6. The bank.
void FrmMvVentasTotales::pagoBanco(const QString& texto, rt::StepRunner& paso) {
  EstadoTotales& s = estado;
  const FilaPago l{pagos_};
  if (texto.isEmpty()) {
    if (esCheque(l.celda(CM::Cpte))) rechazaValor(s, QStringLiteral("Codigo de Banco: Se requiere un valor"));
    return;
  }
  QString nombre;
  paso([&] {
    nombre = data::gDB().DatosTabla(QStringLiteral("V_TA_BANCOS"), texto, QStringLiteral("DESCRIPCION"),
                                    QStringLiteral("IDBANCO"));
    l.pon(CM::Banco, nombre);
  });
  if (rt::Trim(nombre).isEmpty()) rechazaValor(s, QStringLiteral("Codigo de Banco Inexistente!!1"));
  if (pEsProveedores) {
    QString cuenta, descripcion;
    if (accounting::EsCuentaBanco(rt::Trim(l.celda(CM::Cpte)), cuenta, QString(), descripcion) &&
        !common::BuscaEnTabla(QStringLiteral("MA_CUENTAS"), accounting::ObtieneCuentasBanco(texto, false, false),
                              QStringLiteral("Codigo")))
      rechazaValor(s, QStringLiteral("El Banco Informado no es correcto!!"));
  }
}

// 7. The due date.
void FrmMvVentasTotales::pagoVencimiento(const QString& texto, rt::StepRunner&) {
  EstadoTotales& s = estado;
  const FilaPago l{pagos_};
  if (texto.isEmpty()) {
    if (esCheque(l.celda(CM::Cpte))) rechazaValor(s, QStringLiteral("Campo Vencimiento: Se requiere una Fecha"));
    return;
  }
  if (!rt::IsDate(rt::Value(texto))) rechazaValor(s, QStringLiteral("Campo Vencimiento: Se requiere una Fecha"));
  const QString fecha = rt::Trim(pFechaCpte);
  if (!fecha.isEmpty() && rt::IsDate(rt::Value(fecha)) &&
      rt::CDate(rt::Value(texto)).date() < rt::CDate(rt::Value(fecha)).date())
    rechazaValor(s, QStringLiteral("Campo Vencimiento: La fecha no puede ser menor a la fecha del Comprobante (") +
                        pFechaCpte + QStringLiteral(")"));
}

void FrmMvVentasTotales::completaTarjeta(const QString& codigo, bool noPideDatos) {
  EstadoTotales& s = estado;
  ui::FlexGrid& g = pagos_;
  const int fila = g.Row();
  auto pon = [&](int c, const QString& t) { g.setTextMatrix(fila, c, t); };
  QString socio = g.TextMatrix(fila, CM::SocioNro), cupon = g.TextMatrix(fila, CM::CuponNro),
          autorizacion = g.TextMatrix(fila, CM::Autorizacion);
  Money importe = helper::utiles().TextoACurrency(g.TextMatrix(fila, CM::Importe));
  VerCuotas(codigo, s.mCuotasTarjeta, s.mImporteTarjeta, s.mRecargoTarjeta, importe, socio, cupon, autorizacion);
  if (s.mCuotasTarjeta == 0) s.mCuotasTarjeta = 1;
  // The card data typed in the plan's window stay on the line, so the amount does not ask them
  // again.
  const bool tomados = !rt::Trim(socio).isEmpty() && !rt::Trim(cupon).isEmpty() && !rt::Trim(autorizacion).isEmpty();
  if (!noPideDatos && tomados && s.mRecargoTarjeta <= Money()) {
    pon(CM::SocioNro, EnmascaraTarjeta(rt::Trim(socio)));
    pon(CM::CuponNro, rt::Trim(cupon));
    pon(CM::Autorizacion, rt::Trim(autorizacion));
    pon(CM::Cuotas, QString::number(s.mCuotasTarjeta));
  }
  // Made-up data only for an account that does not ask for them; the amount asks the others.
  if (noPideDatos)
    for (QString* t : {&socio, &cupon, &autorizacion})
      if (rt::Trim(*t).isEmpty()) *t = QStringLiteral("1");
  if (noPideDatos) {
    pon(CM::SocioNro, EnmascaraTarjeta(rt::Trim(socio)));
    pon(CM::CuponNro, cupon);
    pon(CM::Autorizacion, autorizacion);
    pon(CM::Observaciones, QStringLiteral("1"));
  }
  if (s.mRecargoTarjeta > Money()) {
    pon(CM::Observaciones, QStringLiteral("@") + textoPlanoPago(s.mRecargoTarjeta));
    pon(CM::Cuotas, QString::number(s.mCuotasTarjeta));
    pon(CM::Importe, textoPlanoPago(s.mImporteTarjeta));
    pon(CM::Autorizacion, autorizacion);
    pon(CM::SocioNro, EnmascaraTarjeta(rt::Trim(socio)));
    pon(CM::CuponNro, cupon);
    TxtAux2->setText(g.TextMatrix(fila, CM::Importe));
  } else {
    const QString actual = rt::Trim(g.TextMatrix(fila, CM::Importe));
    if (actual.isEmpty() || helper::utiles().TextoACurrency(actual).isZero()) {
      // What is still to pay; the typed discount is already inside the collected amount.
      const Money resto = helper::utiles().TextoACurrency(TxtTot_Debitos->text()) -
                          helper::utiles().TextoACurrency(TxtTot_Cobrado->text());
      pon(CM::Importe, textoPlanoPago(resto));
    }
    TxtAux2->setText(g.TextMatrix(fila, CM::Importe));
  }
}

}  // namespace payments
