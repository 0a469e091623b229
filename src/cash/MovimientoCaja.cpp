// The cash movement's statements, its batch and the judgement of the batch by the error
// collection of the main connection.
#include "cash/MovimientoCaja.h"

#include "cash/FrmSalidaCaja.h"

#include "accounting/ast.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Periodos.h"
#include "platform/db/Errors.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>

namespace cash {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The native error number by which GrabaMovimiento tells a taken voucher number from any other
// failure.
constexpr int32_t kClaveDuplicada = 2627;

// A text value as the pair builder of the entry lines writes it: between apostrophes, every
// apostrophe of the value removed.
void texto(const QString& campo, QString valor, bool reinicia = false) {
  // An apostrophe left in the value would end the literal early. "D'Angelo" is written as DAngelo.
  valor.remove(QLatin1Char('\''));
  common::AgregaValorSQL(campo, valor, QStringLiteral("'"), reinicia);
}

// Adds the literal without quotes, so it must already be valid SQL, as numberLiteral returns it.
// It continues the current pair list and cannot start a new one.
void numero(const QString& campo, const QString& literal) { common::AgregaValorSQL(campo, literal, QString(), false); }

// The values every line shares, derived once per save.
struct Derivados {
  // The amount keeps its sign here; lineaAsiento writes it as it is in CabImporte and without sign
  // in Importe.
  rt::Money importe;
  int mes = 0;
  int16_t periodo = 0;
  QString tipoReg;
  int32_t asiento = 0;
  QString unegocio, caja, fechaHora;
};

// Gathers what both entry lines must agree on, so the two carry the same entry number and time
// stamp. Each step feeds the next: the date gives month and period, the voucher type gives the
// journal, and month, period and journal give the entry number.
Derivados deriva(const DatosMovimiento& d) {
  Derivados v;
  helper::ClsUtiles& u = helper::utiles();
  v.importe = u.TextoACurrency(d.Importe);
  const QDate fecha = QDate::fromString(d.Fecha.trimmed(), QStringLiteral("dd/MM/yyyy"));
  // An unreadable date, such as 31/02/2024 or one with a two-digit year, stops the save here with
  // error 13, before the lookups below and before any transaction is opened.
  if (!fecha.isValid()) throw rt::RuntimeError(13, QStringLiteral("No coinciden los tipos"));
  v.mes = fecha.month();
  v.periodo = lookup::ObtienePeriodo(d.Fecha);
  v.tipoReg = accounting::ObtieneTipoRegCont(d.TC);
  v.asiento = accounting::ValidaTCRegistraciones(v.mes, rt::Value(int32_t(v.periodo)), v.tipoReg);
  v.unegocio = u.AjustaCodigo(d.Unegocio.left(4), 4);
  v.caja = u.AjustaCodigo(d.IdCaja, 4);
  // This is the workstation's clock, not the server's. Being read once, it is the same on both
  // lines.
  v.fechaHora = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  return v;
}

QString lineaAsiento(const DatosMovimiento& d, const Derivados& v, const QString& cuenta, int secuencia,
                     const QString& lado) {
  // The `true` starts a new pair list. The list lives in the common builder and outlives the call,
  // so without it the second entry line would be added to the pairs of the first. This field must
  // therefore stay the first one written.
  texto(QStringLiteral("Fecha"), d.Fecha, true);
  texto(QStringLiteral("MES_OPERATIVO"), QString::number(v.mes));
  numero(QStringLiteral("[NUMERO ASIENTO]"), db::numberLiteral(int(v.asiento)));
  texto(QStringLiteral("CUENTA"), cuenta);
  numero(QStringLiteral("Secuencia"), db::numberLiteral(secuencia));
  numero(QStringLiteral("CabImporte"), db::numberLiteral(v.importe));
  texto(QStringLiteral("FechaSubdiario"), d.Fecha);
  texto(QStringLiteral("[DEBE-HABER]"), lado);
  // The direction is carried by the debit or credit side alone, so the line amount goes without a
  // sign.
  numero(QStringLiteral("Importe"), db::numberLiteral(v.importe.abs()));
  texto(QStringLiteral("Periodo"), QString::number(v.periodo));
  texto(QStringLiteral("TC"), d.TC);
  texto(QStringLiteral("Sucursal"), d.Sucursal);
  texto(QStringLiteral("Numero"), d.Numero);
  texto(QStringLiteral("Letra"), d.Letra);
  texto(QStringLiteral("Tipo_Reg"), v.tipoReg);
  texto(QStringLiteral("Detalle"), d.Concepto);
  // Written at width four, with leading blanks, the same width the box and business-unit codes are
  // fitted to.
  texto(QStringLiteral("Moneda"), QStringLiteral("   1"));
  numero(QStringLiteral("Cotizacion"), QStringLiteral("1"));
  texto(QStringLiteral("Cpte_Origen"), d.Recepcion);
  texto(QStringLiteral("IdCajas"), v.caja);
  texto(QStringLiteral("UNegocio"), v.unegocio);
  texto(QStringLiteral("USUARIO_LOGEADO"), d.Operador);
  texto(QStringLiteral("Fechahora_Grabacion"), v.fechaHora);
  QStringList salida;
  // Turns the gathered pairs into one MV_ASIENTOS statement. Reading it with value(0) yields an
  // empty text instead of failing when the builder returns nothing.
  common::ArmaSentencia(common::ParesSQL(), salida, QStringLiteral("MV_ASIENTOS"), false);
  return salida.value(0);
}

QString filaAplicacion(const DatosMovimiento& d, const QString& cuentaContra) {
  data::DB_Dll& b = data::gDB();
  auto t = [&](const QString& v) { return b.SQLValue(rt::Value(v), QStringLiteral("'")); };
  // The origin voucher is cut by position into branch, number and letter: "000100000123A" gives
  // "0001", "00000123" and "A". An empty one gives three empty texts, and the row is still
  // written.
  const QString r = d.Recepcion;
  return QStringLiteral("\rINSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, "
                        "NUMERO_ORIGEN, LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN, "
                        "IDCOMPLEMENTO_ORIGEN) VALUES (") +
         QStringList{t(cuentaContra), t(QStringLiteral("VJ")), t(r.mid(0, 4)), t(r.mid(4, 8)), t(r.mid(12, 1)), t(d.TC),
                     t(d.Sucursal), t(d.Numero), t(d.Letra), QStringLiteral("0"), t(r),
                     t(d.Sucursal + d.Numero + d.Letra), t(QStringLiteral("0"))}
             .join(QLatin1String(", ")) +
         QLatin1Char(')');
}

// Works out the number after the one being saved, so "00000123" asks for "124". It returns the
// update as text and does not run it here: inside the batch, a rollback takes the series back
// together with the entry.
QString serieNumeracion(const DatosMovimiento& d) {
  QString tc = d.TC, letra = d.Letra, script;
  const QString sistema =
      data::gDB().DatosTabla(QStringLiteral("VT_TA_CPTE"), d.TC, QStringLiteral("SISTEMA"), QStringLiteral("CODIGO"));
  const QString siguiente = QString::number(helper::utiles().TextoALong(d.Numero) + int64_t(1));
  accounting::ActualizaNumeroComprobante(tc, sistema, d.Sucursal, siguiente, letra, true, script, true, false);
  return script;
}

// Tells the operator itself, so a caller that gets true has only to stop.
bool faltaCuenta(const QString& cuenta) {
  if (!cuenta.trimmed().isEmpty()) return false;
  ui::MsgBox(QStringLiteral("Faltan configurar las cuentas.") + kCrLf + QStringLiteral("Imposible realizar el asiento."),
             ui::vbCritical, QString::fromUtf8("Atención"));
  return true;
}

}  // namespace

bool EsIngreso(const QString& Tipo) { return Tipo.compare(QLatin1String("INGRESOS"), Qt::CaseInsensitive) == 0; }

// The derivation runs before the account checks, so a bad date is raised ahead of a missing
// account. An income puts the means of payment on the debit side and the counter-account on the
// credit side; an expense swaps them. A missing counter-account also discards the first line,
// already built, because an entry of one line would not balance.
QStringList SentenciasMovimiento(const DatosMovimiento& d) {
  const Derivados v = deriva(d);
  const bool ingreso = EsIngreso(d.Tipo);
  const QString cuenta = d.Cuenta.trimmed(), contra = d.CuentaContra.trimmed();
  QStringList lista;
  if (faltaCuenta(cuenta)) return {};
  lista << lineaAsiento(d, v, cuenta, 1, ingreso ? QStringLiteral("D") : QStringLiteral("H"));
  if (faltaCuenta(contra)) return {};
  lista << lineaAsiento(d, v, contra, 2, ingreso ? QStringLiteral("H") : QStringLiteral("D"));
  lista << filaAplicacion(d, contra);
  lista << serieNumeracion(d);
  return lista;
}

// The text opens a transaction and does not end it. Whoever runs it must follow with a commit or a
// rollback on the same connection.
QString LoteMovimiento(const QStringList& sentencias) {
  QString lote = QStringLiteral("BEGIN TRANSACTION") + kCrLf;
  for (const QString& s : sentencias) lote += s + kCrLf;
  return lote;
}

// Goes through three guarded steps: build the statements, run the batch, end the transaction. The
// outcome is one of three: both flags false when the movement was written, Duplicado alone for a
// taken number, Error for the rest.
ResultadoMovimiento GrabaMovimiento(const DatosMovimiento& d) {
  ResultadoMovimiento r;
  QStringList sentencias;
  bool armado = false;
  rt::StepRunner paso(QString(), [](rt::RuntimeError& e) { return helper::utiles().MuestraError(e, QString()); });
  const bool completa = paso.ejecuta([&] {
    paso([&] {
      // `armado` is set after the build, so a build that failed and was waved on in the error
      // dialog is not taken for a finished one. An empty list means the account message has
      // already been shown; neither case opens a transaction.
      sentencias = SentenciasMovimiento(d);
      armado = true;
    });
    if (!armado || sentencias.isEmpty()) {
      r.Error = true;
      return;
    }
    data::DB_Dll& b = data::gDB();
    QString descripcion;
    int32_t nativo = 0;
    bool fallo = false;
    paso([&] {
      QString lote = LoteMovimiento(sentencias);
      long filas = 0;
      b.EjecutaConsultaSQL(lote, filas);
      // The batch is judged by the connection's errors, not by the row count. Description and
      // native number are copied at once, because the next step runs another statement on the same
      // connection.
      const db::Errors& errores = b.gCnn().errors();
      fallo = errores.Count() > 0;
      if (fallo) {
        descripcion = errores.first().description;
        nativo = errores.first().nativeError;
      }
    });
    paso([&] {
      long filas = 0;
      // This step runs after a failed batch too: the transaction would otherwise stay open on the
      // main connection, which the rest of the program shares.
      QString fin = fallo ? QStringLiteral("ROLLBACK TRANSACTION") : QStringLiteral("COMMIT TRANSACTION");
      b.EjecutaConsultaSQL(fin, filas);
      // A commit that fails leaves nothing saved: the movement is not reported as written.
      if (!fallo && b.gCnn().errors().Count() > 0) {
        fallo = true;
        descripcion = b.gCnn().errors().first().description;
        nativo = b.gCnn().errors().first().nativeError;
        QString vuelta = QStringLiteral("ROLLBACK TRANSACTION");
        b.EjecutaConsultaSQL(vuelta, filas);
      }
    });
    if (!fallo) return;
    // No message for a taken number, since the window is going to renumber and try again.
    // Everything else is shown with the database's own text.
    if (nativo == kClaveDuplicada) {
      r.Duplicado = true;
      return;
    }
    ui::MsgBox(descripcion, ui::vbCritical, QStringLiteral("KV - Aviso al Usuario"));
    r.Error = true;
  });
  // The runner returns false when the operator chose to leave from the error dialog, so the part
  // that sets the flags may not have been reached.
  if (!completa) r.Error = true;
  return r;
}

// ---- The window's half: its actions and the save's reading of the boxes ----

DatosMovimiento FrmSalidaCaja::Datos() const {
  DatosMovimiento d;
  // The result of Campo is used without a check, so each name below must match the DataField of an
  // existing box.
  auto caja = [this](const char* campo) { return Campo(QString::fromLatin1(campo))->text(); };
  d.TC = caja("TC");
  d.Sucursal = caja("SUCURSAL");
  d.Numero = caja("NUMERO");
  d.Letra = caja("LETRA");
  d.Cuenta = caja("Cuenta").trimmed();
  d.CuentaContra = caja("CuentaContra").trimmed();
  d.Importe = caja("Importe");
  d.Fecha = caja("Fecha");
  d.Concepto = caja("Observaciones");
  d.Tipo = CmbTipo->currentText();
  d.Unegocio = cboUNegocio->currentText().left(4);
  d.Recepcion = Recepcion;
  d.IdCaja = data::Session::current().IdCaja;
  d.Operador = data::Session::current().UsuarioLogeado;
  return d;
}

// A failed check sets mError and leaves mDuplicado alone. EjecutaAccion resets that flag before
// each retry, so a refused form ends its loop instead of starting another round.
void FrmSalidaCaja::GrabaMovimientoCaja() {
  if (!CamposValidos()) {
    mError = true;
    return;
  }
  const ResultadoMovimiento r = GrabaMovimiento(Datos());
  mError = r.Error;
  mDuplicado = r.Duplicado;
}

void FrmSalidaCaja::imprime() {
  auto caja = [this](const char* campo) { return Campo(QString::fromLatin1(campo))->text(); };
  const bool pantalla = Optdonde[0]->isChecked();
  // Plain printer and roll are independent: with both ticked the entry is printed twice. Each
  // print is guarded separately, so one that fails does not hold back the other.
  for (const auto& salida : {std::pair{ChkImprimir, false}, std::pair{ChkImprimirComandera, true}}) {
    if (!salida.first->isChecked()) continue;
    const bool rollo = salida.second;
    rt::pasaPorAlto<std::exception>([&] {
      accounting::ImprimeAsiento(caja("TC"), caja("SUCURSAL"), caja("NUMERO"), caja("LETRA"), QStringLiteral("0"),
                                 QStringLiteral("0"), rt::Value(int32_t(0)), false, pantalla, rollo);
    });
  }
}

// Names are compared without regard to case, and an unknown one does nothing. Saving repeats while
// the number is taken, then reports the new number, prints, and readies the boxes for the next
// movement.
void FrmSalidaCaja::EjecutaAccion(const QString& Accion) {
  // Failures of the routine's own steps are passed over; the save reports its own.
  auto paso = [](auto&& f) { rt::pasaPorAlto<std::exception>(f); };
  if (Accion.compare(QLatin1String("CONSULTAR"), Qt::CaseInsensitive) == 0) {
    paso([&] { ConsultaCampoActivo(); });
    return;
  }
  if (Accion.compare(QLatin1String("SALIR"), Qt::CaseInsensitive) == 0) {
    done(QDialog::Rejected);
    return;
  }
  if (Accion.compare(QLatin1String("GRABAR"), Qt::CaseInsensitive) != 0) return;

  int16_t intentos = 0;
  QString nota;
  for (;;) {
    // Five saves at most: the fifth duplicate raises the counter to 5 and the test stops the
    // sixth. Returning here skips the clearing below, so the operator still has the amount and the
    // text.
    if (intentos > 4) {
      ui::MsgBox(QStringLiteral("Se ha detectado la numeracion duplicada!") + kCrLf +
                     QStringLiteral("Cambie la misma y vuelva a intentarlo!"),
                 ui::vbInformation, QString::fromUtf8("Atención"));
      return;
    }
    paso([&] { GrabaMovimientoCaja(); });
    if (!mDuplicado) break;
    ++intentos;
    mError = false;
    // Both flags are cleared before the retry. If the next save raised before storing its result,
    // an old mDuplicado would be read as another duplicate.
    mDuplicado = false;
    paso([&] { AsignaNumeracion(); });
    // Holds the renumbered voucher, for example "0001 00000124A". It is shown after a save without
    // error, so a number that turns out to be taken as well is never announced; a first attempt
    // that succeeds leaves it empty.
    nota = Campo(QStringLiteral("SUCURSAL"))->text() + QLatin1Char(' ') + Campo(QStringLiteral("NUMERO"))->text() +
           Campo(QStringLiteral("LETRA"))->text();
  }
  if (!mError) {
    if (!nota.isEmpty())
      paso([&] { ui::MsgBox(QStringLiteral("El numero asignado es: ") + nota, ui::vbInformation, QStringLiteral("Aviso al Operador")); });
    paso([&] { imprime(); });
  }
  paso([&] { Campo(QStringLiteral("Importe"))->clear(); });
  paso([&] { Campo(QStringLiteral("Observaciones"))->setText(QStringLiteral("Egreso de caja")); });
  // Proposes a fresh number once the movement is done, as the one in the boxes may just have been
  // used.
  paso([&] { AsignaNumeracion(); });
  paso([&] { Campo(QStringLiteral("Importe"))->setFocus(Qt::OtherFocusReason); });
}

}  // namespace cash
