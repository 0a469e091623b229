// Rules of the voucher key: point of sale, number and letter, the voucher already stored under
// the typed key, the fiscal controller's destination and numbering, the date and the delivery
// run. Every part of the key reaches SQL through SQLValue.
#include "voucher/validation/Validacion.h"

#include "renumbering/Renumeracion.h"

#include "accounting/ast.h"
#include "common/BuscaEnTabla.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Periodos.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "totals/TotalesEntorno.h"
#include "printing/ImpresoraComprobante.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/loading/Carga.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/rules/Reglas.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/ContextoValidacion.h"
#include "fiscal/ConsultasFiscales.h"
#include "fiscal/PendientesFiscales.h"
#include "fiscal/Registros.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

using namespace data;

namespace voucher {

namespace {

using common::sinBlancos::es;

// A text's whole number zero-filled to `ancho` digits ("abc" counts as 0).
QString cerosClave(const QString& valor, int ancho) {
  // Val reads the leading number, so "12" at width 4 gives "0012", while empty text or "abc" gives
  // "0000". The width is a minimum: "12345" at width 4 stays "12345", nothing is cut off.
  const qlonglong n = static_cast<qlonglong>(rt::Val(valor));
  return QStringLiteral("%1").arg(n, ancho, 10, QLatin1Char('0'));
}

QString lit(const QString& texto) { return gDB().SQLValue(rt::Value(texto), QStringLiteral("'")); }


// The first row of a read-only query, left open in `rs`; false when there is none.
bool primeraFilaClave(const QString& sql, db::Recordset& rs) {
  QString texto = sql;
  gDB().AbrirRecordset(texto, rs);
  // The state is tested before EOF, because a query that did not open has no row to ask about. The
  // recordset stays open after a true answer, so the caller reads its fields and then closes it.
  return rs.State() == db::adStateOpen && !rs.EOF();
}

// The types whose stored voucher the fiscal controller may have numbered.
bool esTipoFiscalGuardado(const QString& tc) { return es(tc, {"FC", "FC-C", "FC-R", "TK", "TKFC", "RM", "NC"}); }

// A date as the operator reads it, whatever the column's type.
QString fechaTexto(const rt::Value& v) {
  // Null and blank give an empty text, which ValidaFecha takes as "no date here". Text that does
  // not read as a date comes back trimmed but otherwise unchanged.
  if (v.isNull()) return QString();
  const QString t = rt::toText(v).trimmed();
  if (t.isEmpty()) return QString();
  return rt::IsDate(v) ? rt::CDate(v).date().toString(QStringLiteral("dd/MM/yyyy")) : t;
}

// The hourglass for as long as the destination check runs.
struct RelojClave {
  // The pair sits in a constructor and destructor because ControlDestinoFiscal leaves by several
  // early returns and by rejections; whichever way it ends, the second call still runs.
  RelojClave() { helper::utiles().RelojArena(1); }
  ~RelojClave() { helper::utiles().RelojArena(0); }
};

}  // namespace

// Builds the key in the form the queries below compare with: boxes "3", "125" and " B " give
// "0003", "00000125" and "B". A box the form lacks reads as empty text, so it yields zeros or an
// empty letter. The type comes from estado.mTCActual and not from a box.
Validacion::ClaveCpte Validacion::LeeClaveCpte() const {
  const auto texto = [this](const char* nombre) {
    QLineEdit* b = form.CampoCabecera(QLatin1String(nombre));
    return b ? b->text() : QString();
  };
  ClaveCpte k;
  k.TC = estado.mTCActual.trimmed();
  k.Sucursal = cerosClave(texto("SUCURSAL"), 4);
  k.Numero = cerosClave(texto("NUMERO"), 8);
  k.Letra = texto("LETRA").trimmed();
  return k;
}

// While an order or delivery note is being modified, the validation simply ends through
// FinValidacion, without the message; in other cases the operator gets the rejection.
// ValidaSucursal and ValidaLetra both come here when ValidaPuntoDeVenta says no.
void Validacion::PuntoDeVentaNoPermitido(ContextoValidacion& c) {
  if (estado.ModificacionPedidos || estado.ModificacionRemitos) throw FinValidacion{};
  Rechaza(c, QStringLiteral("El punto de venta informado no corresponde con la configuración del comprobante ingresado.") +
                 QStringLiteral("\r\n") + QStringLiteral("Verifique las Tablas de Comprobantes"));
}

// ---- Point of sale ----

void Validacion::ValidaSucursal(ContextoValidacion& c) {
  if (!estado.mDestinoFiscal) {
    if (estado.EsRemitoOProformaContado) {
      // Box and c.Valor are both replaced, since the checks that follow read c.Valor and not the
      // box.
      c.Texto.setText(QStringLiteral("9999"));
      c.Valor = QStringLiteral("9999");
    }
    if (!c.Valor.isEmpty()) {
      // Text without a number counts as zero here, so "0" and "abc" are both rejected. An empty
      // value skips this block and goes on to ValidaPuntoDeVenta as it is.
      if (rt::Val(c.Valor) == 0) Rechaza(c, QStringLiteral("Debe Informar la sucursal de Comprobante"));
      // The padding goes to the box alone: for a typed "3" it shows "0003", while c.Valor keeps
      // "3" and is passed on like that.
      c.Texto.setText(cerosClave(c.Valor, 4));
    }
    QLineEdit* letra = form.CampoCabecera(QStringLiteral("LETRA"));
    QString propuesto;
    const bool permitido =
        accounting::ValidaPuntoDeVenta(estado.mTCActual, c.Valor, letra ? letra->text() : QString(), propuesto, true, QString());
    if (!permitido) PuntoDeVentaNoPermitido(c);
    if (!estado.mRevalidando) {
      // A voucher under modification must keep its own number, so the validation ends before the
      // proposal could overwrite NUMERO. The perception and deposit steps at the end are not
      // reached in this case either.
      if (estado.ModificacionPedidos || estado.ModificacionRemitos) throw FinValidacion{};
      if (QLineEdit* numero = form.CampoCabecera(QStringLiteral("NUMERO"))) numero->setText(propuesto);
    }
  }
  // A new point of sale may change the customer's perception rate: it is asked again.
  data::estado<totals::EstadoTotales>().AlicuotaIIBB.clear();
  // Runs after the rate has been cleared, and also for a fiscal destination, as it stands outside
  // the block above.
  form.reglas().VerificaAlicPerc();
  form.cabecera().CargarDeposito();
}

// ---- Number ----

void Validacion::ValidaNumero(ContextoValidacion& c) {
  if (estado.mDestinoFiscal || c.Valor.isEmpty()) return;
  c.Texto.setText(cerosClave(c.Valor, 8));
  if (rt::Val(c.Valor) != 0) return;
  // At revalidation an electronic voucher may still have number zero; it gets one assigned here
  // instead of being rejected. Outside revalidation, zero is rejected for electronic vouchers too.
  if (estado.mRevalidando && (estado.mUsaFacturaElectronica || estadoVentas().gEsElectronica)) {
    form.grabacion().AsignarNumeroComprobante(false);
    return;
  }
  Rechaza(c, QStringLiteral("Debe Informar el Numero de Comprobante"));
}

// ---- Letter ----

void Validacion::ValidaLetra(ContextoValidacion& c) {
  const ClaveCpte k = LeeClaveCpte();
  QLineEdit* sucursal = form.CampoCabecera(QStringLiteral("SUCURSAL"));
  // A missing letter is an error just when the point of sale is filled in; with both boxes empty
  // the key has not been started and the check lets it pass.
  if (c.Valor.isEmpty() && sucursal && !sucursal->text().trimmed().isEmpty())
    Rechaza(c, QStringLiteral("Debe Informar la letra del Comprobante"));
  if (!c.Valor.isEmpty() && !es(c.Valor, {"A", "B", "C", "E", "R", "X", "M"}))
    Rechaza(c, QStringLiteral("La Letra Informada es Incorrecta, debe ser A, B, C, E, R, X, M"));

  if (!estado.mDestinoFiscal) {
    QString propuesto;
    // Unlike the call in ValidaSucursal, this one passes the padded point of sale and the
    // session's business unit, and the proposed number it may return is not used.
    if (!accounting::ValidaPuntoDeVenta(k.TC, k.Sucursal, k.Letra, propuesto, false, Session::current().UnegocioSesion))
      PuntoDeVentaNoPermitido(c);
    QString letra = k.Letra;
    QString mensaje;
    QLineEdit* fecha = form.CampoCabecera(QStringLiteral("Fecha"));
    if (!accounting::ValidaNumeracionComprobante(k.TC, k.Sucursal, k.Numero, letra, mensaje, fecha ? fecha->text() : QString()))
      Rechaza(c, mensaje);
  }

  // A changed letter asks for a new number: after an accepted "A", typing "B" renumbers. The first
  // letter typed does not, since mLetraAnterior is still empty, nor do orders, invoices under
  // modification or the revalidation.
  if (!es(k.TC, "NP") && !estado.mRevalidando && !estado.ModificacionFacturas && !estado.mLetraAnterior.isEmpty() &&
      estado.mLetraAnterior.compare(c.Valor, Qt::CaseInsensitive) != 0)
    form.grabacion().AsignarNumeroComprobante(false);

  ComprobanteExistente(c, k);
  // Stored after the check for an existing voucher. When that check throws, the last accepted
  // letter stays, so the next attempt is still compared with it.
  estado.mLetraAnterior = c.Valor;
  if (!estado.mRevalidando) ControlDestinoFiscal(c);
}

// ---- The voucher already stored under the key ----

void Validacion::ComprobanteExistente(ContextoValidacion& c, const ClaveCpte& k) {
  // Point of sale, number and letter run together without separators: "0003", "00000125" and "B"
  // give "000300000125B".
  const QString id = (k.Sucursal + k.Numero + k.Letra).trimmed();
  const bool modificacion = estado.ModificacionRemitos || estado.ModificacionPedidos || estado.ModificacionFacturas ||
                            estado.ModificacionRecepcion;
  // A reference to the form's own recordset, not a local one: CargaComprobanteExistente later
  // takes the row found here from form.LrcsCabecera.
  db::Recordset& rs = form.LrcsCabecera;
  const QString filtro = QStringLiteral("IDCOMPROBANTE = ") + lit(id) + QStringLiteral(" AND IDCOMPLEMENTO = 0 AND TC = ") +
                         lit(helper::utiles().AjustaCodigo(k.TC, 4));
  if (!common::BuscaEnTabla(QStringLiteral("V_MV_CPTE"), QString(), QString(), &rs, common::kTipoTexto, filtro)) {
    // A modification needs a stored voucher, so here the missing row is the error; for a new
    // voucher it is the normal case.
    if (modificacion) Rechaza(c, QStringLiteral("El Comprobante no existe!!!"));
    rt::Money neto, total, iva;
    // A key can be absent from V_MV_CPTE and still have accounting entries. Such a key counts as
    // used, so a new voucher cannot take it.
    if (accounting::ObtieneImportesAsientoCliente(k.TC, k.Sucursal, k.Numero, k.Letra, neto, total, iva))
      Rechaza(c, QStringLiteral("El Comprobante ya fue Cargado!!!"));
    return;
  }
  // Read before a load reuses the recordset.
  const QString anulada = db::fieldText(rs, "anulada", db::Blanks::Kept, db::Absent::Empty).trimmed();
  const QString tcOrigen = db::fieldText(rs, "TcOrigen", db::Blanks::Kept, db::Absent::Empty).trimmed();
  const QString cpteOrigen = db::fieldText(rs, "ComprobanteOrigen", db::Blanks::Kept, db::Absent::Empty);
  // Both conditions are needed: the type must be in the list and the current destination must
  // already be fiscal. ControlDestinoFiscal sets that flag, and in ValidaLetra it runs after this
  // method, so the value comes from an earlier pass.
  const bool fiscal = esTipoFiscalGuardado(k.TC) && estado.mDestinoFiscal;

  if (!anulada.isEmpty() && common::TextoABooleano(anulada, true)) {
    // Its number may be used again once it is deleted; one the tax authority authorised stays.
    const bool borrado = (fiscal || (estado.mUsaFacturaElectronica && estadoVentas().gEsElectronica)) &&
                         form.cabecera().AnulacionCompleta(k.TC, k.Sucursal, k.Numero, k.Letra);
    if (!borrado) {
      db::Recordset acciones;
      QString sql = QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES WHERE IDCOMPROBANTE = ") + lit(id) +
                    QStringLiteral(" AND TC = 'OT' ORDER BY ID");
      QString aviso = QStringLiteral("El Comprobante Fue Anulado Previamente ");
      // The rows come ordered by ID, so the last one is the most recent action by ID and names
      // terminal, user and time. Without such a row the short warning set above is shown.
      if (primeraFilaClave(sql, acciones)) {
        acciones.MoveLast();
        aviso = QStringLiteral("El Comprobante Fue Anulado Previamente en la Terminal ") + db::fieldText(acciones, "PC", db::Blanks::Kept, db::Absent::Empty).trimmed() +
                QStringLiteral(" Por el Usuario de Red") + db::fieldText(acciones, "Usuario", db::Blanks::Kept, db::Absent::Empty).trimmed() + QStringLiteral(" (") +
                db::fieldText(acciones, "SystemUser", db::Blanks::Kept, db::Absent::Empty).trimmed() + QStringLiteral(")") + QStringLiteral(" el ") +
                db::fieldText(acciones, "FechaHora", db::Blanks::Kept, db::Absent::Empty).trimmed();
      }
      gDB().CierraRecordset(acciones);
      ui::MsgBox(aviso, ui::vbCritical, QStringLiteral("Aviso al operador"));
    }
    // Reached whether the deletion succeeded or not: a voided voucher is not loaded, renumbered or
    // checked further in this pass.
    throw FinValidacion{};
  }

  if (fiscal) {
    const QString pregunta = QStringLiteral("Atención, el comprobante ") + k.TC + QLatin1Char(' ') + k.Sucursal + QLatin1Char(' ') +
                             k.Numero + k.Letra + QStringLiteral(" ya se encuentra registrado,") +
                             QStringLiteral("¿Desea que el Sistema lo renumere automaticamente para volver a cargar el "
                                            "comprobante actual...?");
    // On "yes" the stored voucher is copied under another point of sale and the validation ends.
    // On "no" control goes on to the fiscal rejection further down, which tells the operator to
    // delete the stored voucher.
    if (ui::MsgBox(pregunta, ui::vbYesNo + ui::vbQuestion, QStringLiteral("AVISO AL OPERADOR!")) == ui::vbYes) {
      // The new point of sale is a "1" followed by the old one in three digits: "0003" becomes
      // "1003". Number and letter are kept.
      const QString nueva = QLatin1Char('1') + QStringLiteral("%1").arg(static_cast<qlonglong>(rt::Val(k.Sucursal)), 3, 10, QLatin1Char('0'));
      // The copy with the renumbering window's boxes empty, as the form has them.
      QString sentencias;
      renumbering::Renumeracion copia;
      copia.GeneraFacturaEnBaseAOtra(k.TC, k.Sucursal, k.Numero, k.Letra, nueva, k.Numero, k.Letra, false, sentencias);
      throw FinValidacion{};
    }
  } else if (es(k.TC, "FC") && estadoVentas().gEsElectronica) {
    form.reglas().RenumeraPorElectronica(k.TC, k.Sucursal, k.Numero, k.Letra);
  }

  if (es(k.TC, "NP") && !estado.mRevalidando) {
    // Marks that the key belongs to a stored order. ValidaCuenta reads the flag and then does not
    // ask for a new number, so the order keeps its own.
    estado.mPedidoExistente = true;
    form.cabecera().ValidacionesNotasPedidos(c.Mensaje);
  } else {
    if (estado.mDestinoFiscal)
      Rechaza(c, QStringLiteral("El Comprobante ya fue Cargado!, si está utilizando un Controlador Fiscal, deberá Eliminar (Desde "
                                "el Menú utilidades) el Comprobante ") +
                     k.TC + QLatin1Char(' ') + id);
    // A duplicate found at revalidation gets another number instead of an error, since the key was
    // free when it was typed. With a stored order open that would detach it from its number, so
    // the case is excluded.
    if (estado.mRevalidando && !estado.mPedidoExistente) {
      // Taken meanwhile: the next free number.
      form.grabacion().AsignarNumeroComprobante(true);
    } else if (!modificacion) {
      Rechaza(c, QStringLiteral("El Comprobante ya fue Cargado!!!"));
    }
    if (estado.ModificacionRemitos || estado.ModificacionFacturas || estado.ModificacionRecepcion) {
      // Loaded on the first pass alone; a second load at revalidation would put the stored data
      // over what the operator has changed since.
      if (!estado.mRevalidando) CargaComprobanteExistente(k);
      if (es(tcOrigen, "NP"))
        ui::MsgBox(QStringLiteral("El Comprobante fue originado por la Nota de Pedido  ") + cpteOrigen +
                       QStringLiteral(" NO ES RECOMENDABLE MODIFICAR COMPROBANTES ORIGINADOS POR UN PEDIDO!"),
                   ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"));
      QString aplicado;
      // A voucher that a later one was made from may no longer be modified. The type is left out
      // of the message, which shows for example "000300000125B".
      if (AplicacionDe(k, aplicado, false)) Rechaza(c, QStringLiteral("El Comprobante ya fue Facturado... ") + aplicado);
    }
  }

  // What follows concerns modified orders; other vouchers are finished here.
  if (!estado.ModificacionPedidos) return;
  if (!estado.mRevalidando) CargaComprobanteExistente(k);
  db::Recordset prep;
  const QString sql = QStringLiteral("SELECT * FROM MV_PREPARACION_DETALLES WHERE TC = ") + lit(k.TC) +
                      QStringLiteral(" AND IDCOMPROBANTE = ") + lit(k.Sucursal + k.Numero + k.Letra);
  const bool preparado = primeraFilaClave(sql, prep);
  // Copied out before the recordset is closed, because the rejection message below needs it
  // afterwards.
  const QString preparacion = db::fieldText(prep, "idpreparacion", db::Blanks::Kept, db::Absent::Empty).trimmed();
  gDB().CierraRecordset(prep);
  if (preparado)
    Rechaza(c, QStringLiteral("El Comprobante se encuentra en la preparacion de pedidos numero ") + preparacion +
                   QStringLiteral(" No se puede modificar pedidos preparados"));
  QString aplicado;
  if (AplicacionDe(k, aplicado, true)) Rechaza(c, QStringLiteral("El Comprobante ya fue procesado en el comprobante... ") + aplicado);
}

// Searches the application table for a voucher of the listed types whose origin is this key.
// Aplicado is written just when a row exists: "FC 000300000125B" with ConTipo, "000300000125B"
// without. The query has no ORDER BY, so with several applications no particular one is promised.
bool Validacion::AplicacionDe(const ClaveCpte& k, QString& Aplicado, bool ConTipo) {
  db::Recordset rs;
  const QString sql = QStringLiteral("SELECT * FROM MV_APLICACION WHERE TC IN ('FC', 'RM', 'TK', 'TKFC', 'FP') AND TCO_ORIGEN = ") +
                      lit(k.TC) + QStringLiteral(" AND SUCURSAL_ORIGEN = ") + lit(k.Sucursal) +
                      QStringLiteral(" AND NUMERO_ORIGEN = ") + lit(k.Numero) + QStringLiteral(" AND LETRA_ORIGEN = ") +
                      lit(k.Letra);
  const bool hay = primeraFilaClave(sql, rs);
  if (hay)
    Aplicado = (ConTipo ? db::fieldText(rs, "TC", db::Blanks::Kept, db::Absent::Empty) + QLatin1Char(' ') : QString()) + db::fieldText(rs, "Sucursal", db::Blanks::Kept, db::Absent::Empty) + db::fieldText(rs, "Numero", db::Blanks::Kept, db::Absent::Empty) +
               db::fieldText(rs, "Letra", db::Blanks::Kept, db::Absent::Empty);
  gDB().CierraRecordset(rs);
  return hay;
}

// Rebuilds the form around the stored voucher: flags first, then empty grids for its type, their
// column widths, the voucher's data and last the header. It relies on ComprobanteExistente having
// left form.LrcsCabecera on the voucher's row.
void Validacion::CargaComprobanteExistente(const ClaveCpte& k) {
  estado.CargandoPendientes = false;
  estado.EncabezadoBloqueado = false;
  {
    // The inner braces limit the measuring object to the grid set-up; it is gone before the widths
    // and data are loaded.
    const MedidorVentana medidor(&form);
    form.mCmnCptes.InicializaGrids(&form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, form.TxtEdit, form.txtEdit2,
                                   form.txtEdit3, medidor, k.TC, &form.MSFlexGrid4);
  }
  form.reinicio().LeeAnchoColumnas();
  form.carga().AsignarDatosComprobante(k.TC, (k.Sucursal + k.Numero + k.Letra).trimmed(), QStringLiteral("0"), false,
                                           form.LrcsCabecera, false, QString(), 0, false, QString(), QString(), QString(),
                                           estado.ModificacionPedidos, QString());
  form.pendientes().AsignaDatosEncabezadoCpte(form.LrcsCabecera);
}

// ---- Fiscal controller ----

void Validacion::ControlDestinoFiscal(ContextoValidacion& c) {
  // With this setting the controller is not asked until revalidation. This return and the next
  // leave mDestinoFiscal as it was, while the later ones set it to false.
  if (estado.PFValidaNumeroAlGrabar && !estado.mRevalidando) return;
  if (estadoVentas().gEsElectronica) return;
  const RelojClave reloj;
  bool hay = false;
  fiscal::TieneControladorFiscal(hay);
  estado.HayControladorFiscal = hay;
  const QString tc = estado.mTCActual.trimmed();
  if (!es(tc, {"FC", "TK", "TKFC", "RM", "NC", "ND"}) || !estado.HayControladorFiscal) {
    estado.mDestinoFiscal = false;
    return;
  }
  QLineEdit* cajaLetra = form.CampoCabecera(QStringLiteral("LETRA"));
  QLineEdit* condicion = form.CampoCabecera(QStringLiteral("CONDICIONIVA"));
  const QString cond = condicion ? condicion->text().trimmed() : QString();
  // Codes 3, 4 and 5 select letter "B" below, for types other than TK and RM; any other code, or
  // an empty box, leaves "A".
  const bool consumidor = !cond.isEmpty() && (rt::Val(cond) == 3 || rt::Val(cond) == 4 || rt::Val(cond) == 5);
  QString letra;
  if (es(tc, "TK") || es(tc, "RM")) {
    letra = cajaLetra ? cajaLetra->text().trimmed() : QString();
    if (es(tc, "RM") && consumidor && cajaLetra) cajaLetra->setText(letra);
  } else {
    // "A" is held in the variable without touching the box, which receives it at the end if the
    // destination proves fiscal. "B" is written to the box at once and stays there even if the
    // destination is another printer.
    letra = QStringLiteral("A");
    if (consumidor) {
      letra = QStringLiteral("B");
      if (cajaLetra) cajaLetra->setText(letra);
    }
  }

  QString impresora, destino;
  int16_t copias = 0, lineas = 0;
  printing::ObtieneImpresoraComprobante(tc, letra, impresora, copias, lineas, destino, Session::current().UsuarioLogeado);
  if (form.LblDestinoDefault) form.LblDestinoDefault->setText(QStringLiteral("Destino: ") + destino);
  printing::ConfiguraImpresionFiscal(tc, letra);

  const QString caption = form.LblDestinoDefault ? form.LblDestinoDefault->text() : QStringLiteral("Destino: ") + destino;
  // The destination is recognised by its text: the first 28 characters must be exactly this
  // prefix, ignoring case. Changing the wording of the label, or of the destination it is built
  // from, would turn fiscal printing off.
  if (caption.left(28).compare(QLatin1String("Destino: Controlador Fiscal:"), Qt::CaseInsensitive) != 0) {
    estado.mDestinoFiscal = false;
    return;
  }
  QString sucursal, numero;
  // What a crash left awaiting goes first: its number is the controller's or free again.
  fiscal::ResuelvePendientesFiscales();
  fiscal::ObtieneNumeroFiscal(tc, letra, sucursal, numero);
  if (QLineEdit* b = form.CampoCabecera(QStringLiteral("SUCURSAL"))) b->setText(cerosClave(sucursal, 4));
  if (QLineEdit* b = form.CampoCabecera(QStringLiteral("NUMERO"))) b->setText(numero);
  if (cajaLetra) cajaLetra->setText(letra);
  form.reglas().NumerosEnabled(false);
  // An empty number is taken as no answer from the controller. The flag below is set after this
  // test, so a failed connection does not turn the voucher fiscal.
  if (numero.trimmed().isEmpty()) Rechaza(c, QStringLiteral("No se puede conectar al controlador Fiscal"));
  estado.mDestinoFiscal = true;
}

// ---- Date ----

void Validacion::ValidaFecha(ContextoValidacion& c) {
  if (c.Valor.isEmpty()) {
    // Today's date is put in the box as a proposal, but the empty entry is still rejected.
    c.Texto.setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    Rechaza(c, QStringLiteral("Debe informar la fecha!!!"));
  }
  const rt::Value valor(c.Valor);
  if (!rt::IsDate(valor)) Rechaza(c, QStringLiteral("La Fecha Ingresada no es válida!!!"));
  const QDateTime fecha = rt::CDate(valor);
  const QString tc = estado.mTCActual.trimmed();
  // Types NP and PR skip both the period and the range check. For the others the session's period
  // is set before the range is tested, so it also changes when the date is then refused.
  if (!es(tc, "NP") && !es(tc, "PR")) {
    Session::current().PeriodoActual = lookup::ObtienePeriodo(c.Valor);
    if (!accounting::FechaOperativaValida(fecha)) Rechaza(c, QStringLiteral("La Fecha Ingresada no esta dentro del Rango Posible"));
  }
  // A new date makes the balance held for the customer stale. The texts are compared, not the
  // dates, so "1/2" and "01/02" of the same year count as different.
  if (c.Valor != estado.FechaAnterior) estado.SaldoCliente = QStringLiteral("No Obtenido");
  estadoVentas().FechaOperativa = c.Valor;
  estado.FechaAnterior = c.Valor;

  if (!es(tc, {"FC", "NC", "ND", "TK", "TKFC"}) || es(Cfg(QStringLiteral("NOVALIDARFECHAFACTURA")), "SI") ||
      estado.mDestinoFiscal)
    return;
  QLineEdit* sucursal = form.CampoCabecera(QStringLiteral("SUCURSAL"));
  const QString punto = cerosClave(sucursal ? sucursal->text() : QString(), 4);
  // Gives one row per point of sale with its latest entry date. The N stands directly before the
  // quoted literal, making it N'FC', and nolock reads without waiting for other sessions' writes,
  // so uncommitted rows can be seen.
  QString sql = QStringLiteral(
                    "SELECT TOP 100 PERCENT TC, SUCURSAL, MAX(FECHA) AS FECHA FROM @ADMIN_MV_ASIENTOS with(nolock) WHERE "
                    "Importe > 0 GROUP BY TC, SUCURSAL HAVING TC = N") +
                lit(tc);
  db::Recordset rs;
  gDB().AbrirRecordset(sql, rs);
  // If the query cannot be opened, the order of dates is not checked and the date stands.
  if (rs.State() != db::adStateOpen) return;
  QString anterior;
  for (; !rs.EOF(); rs.MoveNext()) {
    if (db::fieldText(rs, "Sucursal", db::Blanks::Kept, db::Absent::Empty).trimmed() != punto) continue;
    const rt::Value& v = rs.value(QStringLiteral("fecha"));
    const QString texto = fechaTexto(v);
    // A stored date blocks when it is strictly later than the typed one: a stored 15th refuses a
    // typed 14th. Modified invoices and delivery notes are exempt, since they keep their place
    // among older vouchers.
    if (texto.isEmpty() || !rt::IsDate(v) || !(rt::CDate(v) > fecha) || estado.ModificacionFacturas || estado.ModificacionRemitos)
      continue;
    anterior = texto;
    break;
  }
  gDB().CierraRecordset(rs);
  if (!anterior.isEmpty())
    Rechaza(c, QStringLiteral("La fecha del comprobante no puede ser menor a la ingresada en el comprobante anterior (") +
                   anterior + QStringLiteral(")"));
}

// ---- Delivery run ----

void Validacion::ValidaIdReparto(ContextoValidacion& c) {
  bool invalido = false;
  form.pendientes().ValidaReparto(c.Valor, c.Mensaje, invalido, estado.mIdReparto);
  if (invalido) Rechaza(c, c.Mensaje);
}

}  // namespace voucher
