// The collection of a counted sale: the collection voucher's number (recorded in the batch), its
// entry (the customer, one line per payment line by its class, the discount), its application
// to the sale and its header row, all appended to the save's statement list; and the cash,
// cheque and card totals the fiscal print reads after the commit.
#include "voucher/save/AsientoCobranza.h"

#include "voucher/save/Asiento.h"
#include "voucher/save/DatosCabecera.h"
#include "voucher/save/Grabacion.h"

#include "accounting/ast.h"
#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "payments/FrmDatosTarjeta.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "totals/VentanaTotales.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include <QHash>
#include <QLineEdit>

#include <algorithm>

using data::gDB;
using helper::utiles;

namespace voucher {

namespace {

namespace C = common::ColMedioPago;

using common::es;

// Separates the lines of ListadoAsiento, which ControlaBalanceCobranza prints under its message.
const QString kCR = QStringLiteral("\r");

// Quotes a text for the WHERE clauses glued together in siguienteLibre and numeracion; a piece
// joined without it would break the statement on an apostrophe.
QString textoLit(const QString& v) { return gDB().SQLValue(rt::Value(v), QStringLiteral("'")); }

}  // namespace

// The result is compared literally with "CBCT" in aplicacion, so changing a code here also changes
// which voucher is applied to which.
QString TipoCobranza(const QString& TC) {
  const QString tc = TC.trimmed();
  return es(tc, "FP") || es(tc, "NCFP") ? QStringLiteral("CBFP") : QStringLiteral("CBCT");
}

// A column past the grid's width reads as empty text, so a narrower grid gives blank fields
// instead of an out-of-range read. The row is not checked: the caller must pass an existing one.
LineaPago LeeLineaPago(const ui::FlexGrid& g, int fila) {
  const auto celda = [&](int col) { return col < g.Cols() ? g.TextMatrix(fila, col) : QString(); };
  LineaPago p;
  p.Codigo = celda(C::Cpte).trimmed();
  p.CodBanco = celda(C::CodBanco);
  p.Serie = celda(C::Serie);
  p.Numero = celda(C::Numero);
  p.Vencimiento = celda(C::Vencimiento);
  p.Clearing = celda(C::Clearing);
  p.SocioNro = celda(C::SocioNro);
  p.CuponNro = celda(C::CuponNro);
  p.Cuotas = celda(C::Cuotas);
  p.Autorizacion = celda(C::Autorizacion);
  p.Observaciones = celda(C::Observaciones);
  p.Moneda = celda(C::Moneda);
  p.Cotizacion = celda(C::Cotizacion);
  // The window leaves the amount blank on a line where nothing was typed: nothing paid.
  const QString importe = celda(C::Importe);
  p.Importe = importe.trimmed().isEmpty() ? rt::Money() : rt::CCur(rt::Value(importe));
  return p;
}

// Works on its arguments alone, without form or database. A refusal comes back in Rechazo and is
// not shown here, so the caller has to look at it before using Asienta or Linea. Apart from the
// class without account, which returns at once, a refused line still gets its side and amount.
PagoClasificado ClasificaPago(const LineaPago& pago, const CuentaPago& cuenta, bool NotaCredito) {
  PagoClasificado r;
  LineaAsiento& l = r.Linea;
  l.SucursalCuenta = QStringLiteral("0");
  // A line carries the bank and card values of its own class only.
  const auto banco = [&] {
    // A filled IdBanco is what later makes ParesLineaAsiento write the bank columns, so only the
    // classes that call this lambda get them. Series "A" and number "123" become "A-123"; with
    // both blank the text is just "-".
    l.IdBanco = pago.CodBanco.trimmed();
    l.ChPropio = es(pago.Codigo, "CH");
    l.NroComprobanteBancario = pago.Serie.trimmed() + QStringLiteral("-") + pago.Numero.trimmed();
    if (l.IdBanco.isEmpty()) r.Rechazo = QStringLiteral("No se ha informado el Codigo de Banco, corrijalo y vuelva a grabar");
  };
  // Keeps the first refusal: a message already set is not replaced.
  const auto sinCuenta = [&](const QString& mensaje) {
    if (cuenta.Cuenta.isEmpty() && r.Rechazo.isEmpty()) r.Rechazo = mensaje;
  };
  switch (cuenta.Clase) {
    case ClasePago::Ninguna:
      return r;  // no account: no total, no line
    case ClasePago::DC:
      sinCuenta(QStringLiteral("No se ha informado la Cuenta Caja para el codigo ") + pago.Codigo +
                QStringLiteral(" , corrija esto desde configuración y vuelva a intentarlo"));
      r.Total = TotalCobro::Efectivo;
      break;
    case ClasePago::Efectivo:
      sinCuenta(QStringLiteral("No se ha informado la Cuenta Caja Efectivo, corrija esto desde configuración y vuelva a intentarlo"));
      r.Total = TotalCobro::Efectivo;
      break;
    case ClasePago::Cheque: {
      sinCuenta(QStringLiteral(
          "No se ha informado la Cuenta Caja Cheques de 3ros., corrija esto desde configuración y vuelva a intentarlo"));
      const QString clearing = pago.Clearing.trimmed();
      const QString vence = pago.Vencimiento.trimmed();
      l.Clearing = clearing.isEmpty() ? int16_t(0) : rt::CInt(rt::Value(clearing));
      l.Vencimiento = rt::CDate(rt::Value(vence)).date();
      // banco() sets its message without looking at an earlier one. The account's refusal is put
      // aside and restored, so with both account and bank missing the user reads about the
      // account.
      const QString rechazo = r.Rechazo;
      banco();
      if (!rechazo.isEmpty()) r.Rechazo = rechazo;
      r.Total = TotalCobro::Cheques;
      break;
    }
    case ClasePago::Tarjeta: {
      r.EsTarjeta = true;
      sinCuenta(QStringLiteral("La Cuenta de Tarjeta de Credito no existe corrija esto y vuelva a intentarlo"));
      l.EsTarjeta = true;
      // Stored and traced masked, whatever road left the number whole on the line.
      l.TJ_NroSocio = payments::EnmascaraTarjeta(pago.SocioNro.trimmed());
      l.TJ_NroCupon = pago.CuponNro.trimmed();
      l.TJ_Cuotas = pago.Cuotas.trimmed();
      // A blank number of instalments counts as one, which is why the check below leaves Cuotas
      // out.
      if (l.TJ_Cuotas.isEmpty()) l.TJ_Cuotas = QStringLiteral("1");
      l.TJ_Autorizo = pago.Autorizacion.trimmed();
      l.TJ_Observaciones = pago.Observaciones.trimmed();
      if (r.Rechazo.isEmpty() && (l.TJ_NroSocio.isEmpty() || l.TJ_NroCupon.isEmpty() || l.TJ_Autorizo.isEmpty()))
        r.Rechazo = QStringLiteral(
            "Los Campos Nº de Socio, Nº de Cupón, Cantidad de Cuotas y Autorización son Obligatorios, completelos y vuelva a "
            "intentarlo");
      r.Total = TotalCobro::Tarjetas;
      break;
    }
    // This class needs a bank like a cheque does, but leaves Total at Ninguno: its amount goes to
    // the entry and to none of the three printed totals. Clearing and due date keep their
    // defaults.
    case ClasePago::DB: {
      sinCuenta(QStringLiteral(
          "No se ha informado la Cuenta Caja Cheques de 3ros., corrija esto desde configuración y vuelva a intentarlo"));
      const QString rechazo = r.Rechazo;
      banco();
      if (!rechazo.isEmpty()) r.Rechazo = rechazo;
      break;
    }
  }
  l.Cuenta = cuenta.Cuenta;
  // These codes never make an entry line, yet a total set by their class above still counts them,
  // because lineasDePago adds the totals before it looks at Asienta.
  const bool nuncaSeAsienta = es(pago.Codigo, "CB") || es(pago.Codigo, "NC") || es(pago.Codigo, "NCFP");
  r.Asienta = !l.Cuenta.isEmpty() && !nuncaSeAsienta && !pago.Importe.isZero();
  // Payments sit on the side opposite to the customer line. On a sale, 80 goes to "D" as 80 and
  // -80 goes to "H" as 80; on a credit note the two sides swap.
  QString lado = NotaCredito ? QStringLiteral("H") : QStringLiteral("D");
  if (pago.Importe.isNegative()) lado = NotaCredito ? QStringLiteral("D") : QStringLiteral("H");
  l.DebeHaber = lado;
  l.Importe = pago.Importe.abs();
  return r;
}

// Gives the class by the first test that says yes, then looks for the account. When ma_cuentas has
// no row for the code, Cuenta stays empty and ClasificaPago turns that into a refusal; a code of
// no class returns empty and is passed over.
CuentaPago Grabacion::ClaseDePago(const QString& Codigo) {
  CuentaPago c;
  QString cuenta, descripcion;
  // Just the yes or no of these tests is kept; the account and its description are read from
  // ma_cuentas below. The order matters for a code that would satisfy two of them.
  if (accounting::EsCuentaDC(Codigo, cuenta, QString(), descripcion))
    c.Clase = ClasePago::DC;
  else if (accounting::EsCuentaEfectivo(Codigo, descripcion))
    c.Clase = ClasePago::Efectivo;
  else if (accounting::EsCuentaCheque(Codigo, descripcion))
    c.Clase = ClasePago::Cheque;
  else if (accounting::EsCuentaTarjeta(Codigo, descripcion))
    c.Clase = ClasePago::Tarjeta;
  else if (accounting::EsCuentaDB(Codigo, cuenta, QString(), descripcion))
    c.Clase = ClasePago::DB;
  if (c.Clase == ClasePago::Ninguna) return c;
  // Description stays empty for this class; lineasDePago uses the description for card lines only.
  if (c.Clase == ClasePago::DB) {
    c.Cuenta = gDB().DatosTabla(QStringLiteral("ma_cuentas"), Codigo, QStringLiteral("Codigo"), QStringLiteral("CodigoOpcional")).trimmed();
    return c;
  }
  db::Recordset rs;
  if (common::BuscaEnTabla(QStringLiteral("ma_cuentas"), Codigo, QStringLiteral("CodigoOpcional"), &rs)) {
    c.Cuenta = rt::toText(utiles().ValorCampo(rs.value(QStringLiteral("Codigo")))).trimmed();
    c.Descripcion = rt::toText(utiles().ValorCampo(rs.value(QStringLiteral("Descripcion"))));
  }
  gDB().CierraRecordset(rs);
  return c;
}

// Builds one MV_APLICACION row: the first four keys are the voucher that applies, the Origen ones
// the voucher it applies to. The pairs gather in a list shared through common::ParesSQL, so
// nothing else that adds pairs may run between the first AgregaValorSQL and ArmaSentencia.
void Grabacion::GrabaAplicacionCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                        const QString& Letra, const QString& TCOrigen, const QString& SucursalOrigen,
                                        const QString& NumeroOrigen, const QString& LetraOrigen, rt::Money Importe) {
  common::ListaParesSQL& pares = common::ParesSQL();
  // A form without the CUENTA box gives an empty account instead of a null access.
  const QString cuenta = form.CampoCabecera(QStringLiteral("CUENTA")) ? form.CampoCabecera(QStringLiteral("CUENTA"))->text().trimmed()
                                                                      : QString();
  common::AgregaValorSQL(QStringLiteral("CUENTA"), cuenta, QStringLiteral("'"), true);
  common::AgregaValorSQL(QStringLiteral("TC"), utiles().AjustaCodigo(TC, 4), QStringLiteral("'"), false);
  common::AgregaValorSQL(QStringLiteral("SUCURSAL"), Sucursal, QStringLiteral("'"), false);
  common::AgregaValorSQL(QStringLiteral("NUMERO"), Numero, QStringLiteral("'"), false);
  common::AgregaValorSQL(QStringLiteral("LETRA"), Letra, QStringLiteral("'"), false);
  common::AgregaValorSQL(QStringLiteral("TCO_ORIGEN"), utiles().AjustaCodigo(TCOrigen.trimmed()), QStringLiteral("'"), false);
  common::AgregaValorSQL(QStringLiteral("SUCURSAL_ORIGEN"), SucursalOrigen, QStringLiteral("'"), false);
  common::AgregaValorSQL(QStringLiteral("NUMERO_ORIGEN"), NumeroOrigen, QStringLiteral("'"), false);
  common::AgregaValorSQL(QStringLiteral("LETRA_ORIGEN"), LetraOrigen, QStringLiteral("'"), false);
  common::AgregaValorSQL(QStringLiteral("IMPORTE"), rt::toText(rt::Value(Importe)), QStringLiteral("@"), false);
  // The receipt's print lists what it settles by the print key of the collection (the applying
  // voucher, or the origin when a refunded credit note applies to it); the two voucher keys its
  // rows are read by are made by the database from the parts above.
  const QString id = Sucursal + Numero + Letra, origen = SucursalOrigen + NumeroOrigen + LetraOrigen;
  // With collection 0001, 00000012, A applied to a sale, the origin type does not start with "CB"
  // and the print key is "000100000012A". When a credit note applies to that same collection, the
  // collection is the origin and the key is again "000100000012A".
  const bool cobranzaOrigen = TCOrigen.trimmed().startsWith(QLatin1String("CB"), Qt::CaseInsensitive);
  common::AgregaValorSQL(QStringLiteral("TC_PRINT"), utiles().AjustaCodigo((cobranzaOrigen ? TCOrigen : TC).trimmed(), 4),
                         QStringLiteral("'"), false);
  common::AgregaValorSQL(QStringLiteral("IDCOMPROBANTE_PRINT"), cobranzaOrigen ? origen : id, QStringLiteral("'"), false);
  // The statement is built into a list of its own, so that it joins the save's list through
  // AgregaSentencia like the other rows.
  QStringList una;
  common::ArmaSentencia(pares, una, QStringLiteral("MV_APLICACION"), false);
  AgregaSentencia(una.value(0));
}

// Runs PasosCobranza between a copy of the state and its restoration. An exception puts the copies
// back and is thrown again. A refusal (false) restores only the currency and clears the line:
// statements appended before it stay in the list, so the caller must not go on to run them.
bool Grabacion::ArmaAsientoCobranza() {
  // Nothing of a block that raised stays behind: the save's error routine may run it again.
  const QStringList lista = estado.ListaDeSentencias;
  const DatosAsiento asiento = estado.mDatosAsiento;
  const LineaAsiento linea = estado.mLineaAsiento;
  const QString listado = estado.ListadoAsiento;
  const EstadoCobranza cobranza = estado.Cobranza;
  ValoresGrabacion& v = estado.Grabacion;
  const QString moneda = v.Moneda;
  const rt::Money cotizacion = v.Cotizacion;
  try {
    const bool sigue = PasosCobranza();
    // lineasDePago overwrites the currency and quotation with those of each payment line; the rest
    // of the save needs the voucher's own again.
    v.Moneda = moneda;
    v.Cotizacion = cotizacion;
    estado.mLineaAsiento = LineaAsiento();
    return sigue;
  } catch (...) {
    estado.ListaDeSentencias = lista;
    estado.mDatosAsiento = asiento;
    estado.mLineaAsiento = linea;
    estado.ListadoAsiento = listado;
    estado.Cobranza = cobranza;
    v.Moneda = moneda;
    v.Cotizacion = cotizacion;
    throw;
  }
}

namespace {

// The collection being built: what its steps share. The form, its state and the module's values
// come from the save, the rest of the save's routines through it.
struct CobranzaEnCurso {
  // References are bound to the caller's objects, so this object must not outlive the
  // PasosCobranza call that makes it.
  CobranzaEnCurso(Grabacion& grabacion, FrmMvVentas& f, FormState& e, EstadoVentas& m)
      : g(grabacion), form(f), estado(e), modulo(m) {}

  Grabacion& g;
  FrmMvVentas& form;
  FormState& estado;
  EstadoVentas& modulo;
  // Members are initialised in declaration order: these references read estado and form, which
  // therefore have to stay declared above them. Writing through them changes the save's state
  // directly.
  ValoresGrabacion& v = estado.Grabacion;
  DatosAsiento& a = estado.mDatosAsiento;
  EstadoCobranza& c = estado.Cobranza;
  totals::clsTotales& t = form.Totales();
  LineaAsiento& l = estado.mLineaAsiento;

  // Copied at construction, before any payment line changes v; lineaDescuentos puts them back from
  // here.
  const QString monedaCpte = v.Moneda;
  const rt::Money cotizacionCpte = v.Cotizacion;
  QString tipo, fecha, letra, base;
  bool notaCredito = false;
  QString descuentos, diario;
  QString sucursal, numero, idCobranza;
  FuenteAsiento fuente;

  // Key of the sale itself: branch "0001", number "00000045" and letter "B" give "000100000045B".
  QString claveCpte() const { return (form.TextoCaja("SUCURSAL") + form.TextoCaja("NUMERO") + form.TextoCaja("LETRA")).trimmed(); }
  // Returns false so that a step can refuse and leave in one statement.
  bool rechaza(const QString& mensaje) {
    g.SalidaRechazo(mensaje);
    return false;
  }

  // 1-3. Set-up; the collection voucher's type, the date and letter, the credit-note flag.
  void preparacion() {
    a.Periodo = QString::number(v.Periodo).trimmed();
    a.Secuencia = 0;
    // Clears the totals of an earlier attempt; lineasDePago adds to them and would otherwise count
    // the payments twice.
    c = EstadoCobranza();
    // The sale's key for now: cabeceraCobranza swaps in the collection's and fin puts this one
    // back.
    v.IdComprobante = claveCpte();
    tipo = TipoCobranza(v.TC);
    c.TCCobranza = tipo;
    fecha = form.TextoCaja("FECHA");
    letra = form.TextoCaja("LETRA").trimmed();
    base = form.tipos().FNTC().trimmed();
    notaCredito = es(base, "NC") || es(base, "NCFP");
  }

  // 4. The accounts the entry needs.
  bool cuentas() {
    // ControlaBalanceCobranza compares these two totals, so they must start from zero and hold
    // this entry alone.
    a.TotalDebe = a.TotalHaber = rt::Money();
    QString retIVA, retIB, retGan;
    accounting::ObtieneCuentasRetenciones(retIVA, retIB, retGan, descuentos, true);
    // The discount account is demanded only when there is a discount; the three retention accounts
    // below are demanded in every case. `descuentos` is kept for lineaDescuentos.
    if (descuentos.trimmed().isEmpty() && !t.mTotalDescuentos.isZero())
      return rechaza(QStringLiteral(
          "No se ha informado la cuenta para imputar los Descuentos, corrija esto desde configuración y vuelva a intentarlo"));
    if (retIVA.trimmed().isEmpty()) return rechaza(QStringLiteral("No se ha informado la Cuenta Retenciones Percepciones"));
    if (retIB.trimmed().isEmpty()) return rechaza(QStringLiteral("No se ha informado la Cuenta Retención Ingresos Brutos"));
    if (retGan.trimmed().isEmpty()) return rechaza(QStringLiteral("No se ha informado la Cuenta Retención de Ganancias"));
    // The journal is found in two steps: the collection type gives its accounting equivalent, and
    // that gives `diario`, which numeroAsiento needs.
    const QString equivalente = accounting::ObtieneTCEquivalente(tipo);
    if (equivalente.trimmed().isEmpty())
      return rechaza(QStringLiteral("No se ha informado la equivalencia del Tipo de comprobante al sistema contable"));
    diario = accounting::ObtieneTipoRegCont(equivalente);
    return true;
  }

  // The number after the last collection voucher of the branch and letter.
  void siguienteLibre() {
    // MAX over text gives the highest number because the key has fixed widths: four characters of
    // branch, eight of zero-filled number, one of letter. SUBSTRING counts from 1, while mid below
    // counts from 0.
    const QString sql = QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS ULTIMO FROM V_MV_CPTE with(nolock) WHERE TC = ") +
                        textoLit(tipo) + QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 1, 4) = ") + textoLit(sucursal) +
                        QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 13, 1) = ") + textoLit(letra);
    const QString ultimo = gDB().TextoPrimeraFila(sql, QStringLiteral("ULTIMO"), data::DB_Dll::SiNoAbre::Levanta);
    // From "000100000123A", mid(4, 8) takes "00000123" and the next number is "00000124". With no
    // earlier voucher the result is "00000001".
    const long siguiente = ultimo.trimmed().isEmpty() ? 1 : long(rt::Val(ultimo.mid(4, 8))) + 1;
    numero = QStringLiteral("%1").arg(siguiente, 8, 10, QLatin1Char('0'));
  }

  // 5-6. The collection voucher's number, recorded inside the batch; a save whose first entry is
  // this one starts its journal here.
  void numeracion() {
    {
      // `sucursal` and `numero` go in empty and are filled by the call. The letter is passed as a
      // copy, so `letra` stays the sale's whatever comes back.
      QString letraSerie = letra;
      bool modifica = false;
      accounting::Obtener_Nro_Comprobante(tipo, sucursal, numero, letraSerie, modifica, true, fecha,
                                          data::Session::current().UnegocioSesion, modulo.gEsElectronica);
    }
    // The proposed number may already belong to a saved voucher; then the one after the highest is
    // taken. This has to come before the counter statement, which is computed from `numero`.
    if (gDB().ExisteEnTabla(QStringLiteral("V_MV_CPTE"), QString(), QString(), nullptr, rt::Value(int32_t(8)),
                            QStringLiteral("TC = ") + textoLit(tipo) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                                textoLit(sucursal + numero + letra)))
      siguienteLibre();
    {
      // The counter is set to the number after the one taken: "00000123" records "00000124". The
      // call hands back a script that is appended to the list, so the counter moves together with
      // the voucher's own rows.
      QString tc = tipo, let = letra, script;
      const QString proximo = QStringLiteral("%1").arg(long(rt::Val(numero)) + 1, 8, 10, QLatin1Char('0'));
      accounting::ActualizaNumeroComprobante(tc, QStringLiteral("Ventas"), sucursal, proximo, let, true, script, false, false);
      g.AgregaSentencia(script);
    }
    {
      QString referencia;
      if (accounting::ExisteAsiento(tipo, sucursal, numero, letra, referencia)) siguienteLibre();
    }
    // Copied only after the last step that can change `numero`; the key, the entry lines and the
    // application below all take it from here.
    c.SucursalCobranza = sucursal;
    c.NumeroCobranza = numero;
    c.LetraCobranza = letra;
    idCobranza = sucursal + numero + letra;
    a.TC = tipo;
    a.Sucursal = sucursal;
    a.Numero = numero;
    a.Letra = letra;
    // An empty journal takes this entry's, which numeroAsiento then finds equal to `diario`.
    if (a.TipoReg.trimmed().isEmpty()) a.TipoReg = diario;
  }

  // 7. Debit items above what was collected and credited.
  bool debitos() {
    // Debits of 150 against 100 collected and 30 credited ask for confirmation; debits of exactly
    // 130 do not. Only Yes goes on.
    if (t.mTotalDebitos > t.mTotalCobrado + t.mTotalCreditos) {
      const int r = ui::MsgBox(QStringLiteral("La suma de Debitos Supera el Total Cobrado, El sistema ajustará los Importes a "
                                              "Aplicar, - Confirma???"),
                               ui::vbYesNo | ui::vbInformation, QStringLiteral("Atención!"));
      if (r != ui::vbYes) return rechaza(QStringLiteral("La suma de los Debitos supera el Total Cobrado!"));
    }
    return true;
  }

  // 8. The entry number: one past an entry of the same journal written earlier in this save.
  void numeroAsiento() {
    const int mes = rt::CDate(rt::Value(fecha)).date().month();
    a.NumeroAsiento = accounting::ValidaTCRegistraciones(mes, rt::Value(a.Periodo), diario);
    // If the call returns 57 and TipoReg equals `diario`, this entry becomes 58. With another
    // journal in TipoReg the 57 stands and TipoReg changes to `diario`.
    if (a.TipoReg.compare(diario, Qt::CaseInsensitive) == 0)
      a.NumeroAsiento += 1;
    else
      a.TipoReg = diario;
  }

  // Writes estado.mLineaAsiento with the currency now in v, so callers set both first. It relies
  // on `fuente`, filled in lineaCliente, and must not run before it. Sequence, debit and credit
  // move inside SentenciaLineaAsiento.
  void escribeLinea() {
    const LineaAsiento& linea = estado.mLineaAsiento;
    if (linea.Cuenta.trimmed().isEmpty() || linea.Importe.isZero()) return;
    fuente.Moneda = v.Moneda;
    fuente.Cotizacion = v.Cotizacion;
    const QString sql = SentenciaLineaAsiento(fuente, a, linea);
    if (!sql.isEmpty()) g.AgregaSentencia(sql);
  }

  // 9. The customer line; no collection line carries the header columns.
  void lineaCliente() {
    // Without the header columns the voucher's sign is not needed either, hence the false passed
    // to LeeFuenteAsiento.
    a.CabeceraPendiente = false;
    // The form is read once for the whole entry (as GrabaLineaAsiento reads it for each line);
    // a line only brings its own currency.
    fuente = g.LeeFuenteAsiento(false);
    const QString cliente = form.TextoCaja("CUENTA").trimmed();
    // The opposite side to the payments in ClasificaPago; both have to change together or the
    // entry stops balancing.
    const QString ladoCliente = notaCredito ? QStringLiteral("D") : QStringLiteral("H");
    l = LineaAsiento();
    l.Cuenta = cliente;
    // Takes the leading number of the box, so a blank one becomes "0".
    l.SucursalCuenta = QString::number(static_cast<long long>(rt::Val(form.TextoCaja("SucursalCuenta"))));
    l.DebeHaber = ladoCliente;
    l.Importe = t.mTotalCobrado;
    estado.ListadoAsiento += kCR + QStringLiteral("Cliente ") + cliente + QStringLiteral("  ") + ladoCliente +
                             QStringLiteral(" ") + rt::CStr(rt::Value(t.mTotalCobrado));
    // A collected total of zero or less writes no customer line, though the listing above still
    // shows it.
    if (t.mTotalCobrado > rt::Money()) escribeLinea();
  }

  // 10. The payment lines, each in its own currency.
  bool lineasDePago() {
    int lineasTarjeta = 0;
    // Repeated codes ask the database once per run. The key is upper case, so "ch" and "CH" share
    // one answer.
    QHash<QString, CuentaPago> clases;
    const totals::VentanaTotales* ventana = t.FrmMvVTotales();
    // Without a totals window there are no rows and the loop is skipped. The casts serve to reach
    // the grid, which is only read.
    const int filas = ventana ? const_cast<totals::VentanaTotales*>(ventana)->MSFlexGrid2().Rows() : 0;
    for (int fila = 1; fila < filas; ++fila) {
      const ui::FlexGrid& grilla = const_cast<totals::VentanaTotales*>(ventana)->MSFlexGrid2();
      const LineaPago pago = LeeLineaPago(grilla, fila);
      // A blank currency means currency 1 at quotation 1, not the voucher's own currency.
      if (pago.Moneda.trimmed().isEmpty()) {
        v.Moneda = QStringLiteral("   1");
        v.Cotizacion = rt::Money::fromUnits(1);
      } else {
        v.Moneda = pago.Moneda.trimmed();
        v.Cotizacion = utiles().TextoACurrency(pago.Cotizacion);
      }
      // `cuenta` below refers into the hash; it is used up before the next turn can insert and
      // move the entries.
      auto hallada = clases.constFind(pago.Codigo.toUpper());
      if (hallada == clases.constEnd()) hallada = clases.insert(pago.Codigo.toUpper(), g.ClaseDePago(pago.Codigo));
      const CuentaPago& cuenta = *hallada;
      const PagoClasificado p = ClasificaPago(pago, cuenta, notaCredito);
      if (p.EsTarjeta) ++lineasTarjeta;
      if (!p.Rechazo.isEmpty()) return rechaza(p.Rechazo);
      // The totals take the signed amount while the entry line takes it unsigned: cash of 100 and
      // -20 totals 80, but posts 100 on one side and 20 on the other.
      switch (p.Total) {
        case TotalCobro::Efectivo: c.TotalCobroEfectivo += pago.Importe; break;
        case TotalCobro::Cheques: c.TotalCobroCheques += pago.Importe; break;
        case TotalCobro::Tarjetas:
          c.TotalCobroTarjetas += pago.Importe;
          c.DescripcionCobroTarjeta = cuenta.Descripcion;
          break;
        case TotalCobro::Ninguno: break;
      }
      if (!p.Asienta) continue;
      l = p.Linea;
      estado.ListadoAsiento += kCR + QStringLiteral("MP ") + l.Cuenta + QStringLiteral("  ") + l.DebeHaber +
                               QStringLiteral(" ") + rt::CStr(rt::Value(l.Importe));
      escribeLinea();
    }
    // Each card line overwrites the description, so it names the card only when there is a single
    // card line.
    if (lineasTarjeta > 1) c.DescripcionCobroTarjeta = QStringLiteral("TARJETAS");
    return true;
  }

  // 11. The discount line, in the voucher's own currency and without a payment line's bank or
  // card values.
  void lineaDescuentos() {
    // v still holds the last payment line's currency here. cabeceraCobranza also depends on this,
    // as it takes its quotation from v.
    v.Moneda = monedaCpte;
    v.Cotizacion = cotizacionCpte;
    l = LineaAsiento();
    l.Cuenta = descuentos;
    l.DebeHaber = QStringLiteral("D");
    l.Importe = t.mTotalDescuentos;
    l.SucursalCuenta = QStringLiteral("0");
    if (t.mTotalDescuentos > rt::Money()) escribeLinea();
  }

  // 12. The application: the collection applies to the sale, or a credit note refunded through
  // a collection applies to it.
  void aplicacion() {
    const QString suc = form.TextoCaja("SUCURSAL").trimmed(), nro = form.TextoCaja("NUMERO").trimmed(), let = form.TextoCaja("LETRA").trimmed();
    // No more than the sale is applied: a total of 100 with 120 collected applies 100, and with 60
    // collected applies 60.
    const rt::Money importe = std::min(t.mTotal, t.mTotalCobrado);
    // Base "NC" with a "CBCT" collection puts the credit note first as the applying voucher.
    // "NCFP" makes a "CBFP" collection and takes the other branch, with the collection applying.
    if (tipo == QLatin1String("CBCT") && es(base, "NC"))
      g.GrabaAplicacionCobranza(base, suc, nro, let, tipo, sucursal, numero, letra, importe);
    else
      g.GrabaAplicacionCobranza(tipo, sucursal, numero, letra, base, suc, nro, let, importe);
  }

  // 13. The collection voucher's header row, with the save's header values and the voucher's own
  // quotation.
  void cabeceraCobranza() {
    // The call works on local copies, so changes it makes to them do not reach the save's values.
    QString tc = tipo, id = idCobranza, condIva = v.CondicionIVA, condVta = v.CondicionVenta, aplicado = v.IdAplicado;
    rt::Money cotiza = v.Cotizacion;
    rt::Value descarga(v.DescargaStock);
    bool comodato = estado.DevolucionComodato;
    // Holds the collection's key during the call only; fin restores the sale's.
    v.IdComprobante = idCobranza;
    g.ActualizaDetalleComprobante(estado.ListaDeSentencias, tc, id, condIva, condVta, aplicado, v.TCOrigen, cotiza,
                                  descarga, comodato);
  }

  // 14. Finish.
  void fin() {
    v.IdComprobante = claveCpte();
    // Kept in Cobranza, apart from mDatosAsiento, which serves whichever entry is being built. The
    // sequence is that of the last line written.
    c.NumeroAsientoCobranza = a.NumeroAsiento;
    c.SecuenciaCobranza = a.Secuencia;
  }
};

}  // namespace

// The order carries dependencies: accounts are checked before anything is appended; the number
// must exist before the lines, the application and the header row use it; lineaCliente loads the
// form values the later lines share; lineaDescuentos restores the currency before the header row.
// False means the user has already been shown the reason.
bool Grabacion::PasosCobranza() {
  CobranzaEnCurso k(*this, form, estado, modulo());
  k.preparacion();
  if (!k.cuentas()) return false;
  k.numeracion();
  if (!k.debitos()) return false;
  k.numeroAsiento();
  k.lineaCliente();
  if (!k.lineasDePago()) return false;
  k.lineaDescuentos();
  k.aplicacion();
  k.cabeceraCobranza();
  k.fin();
  return true;
}

// Needs mDatosAsiento as the collection's lines left it, so it must run before another entry
// resets the totals. On a sale, payments plus discount on the debit side must match the collected
// total on the credit side.
bool Grabacion::ControlaBalanceCobranza() {
  const DatosAsiento& a = estado.mDatosAsiento;
  // A difference of up to 2000 raw Money units, that value included, passes. Beyond it the message
  // carries the listing of lines, so the user can see which amount is off.
  if (a.TotalDebe == a.TotalHaber || (a.TotalDebe - a.TotalHaber).abs() <= rt::Money::fromRaw(2000)) return true;
  SalidaRechazo(QStringLiteral("Atencion el asiento de cobranza no Balancea Verifique los datos ingresados!!!!") + kCR +
                estado.ListadoAsiento);
  return false;
}

}  // namespace voucher
