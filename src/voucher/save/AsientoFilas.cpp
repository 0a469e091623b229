// The MV_ASIENTOS row of one entry line: its columns in statement order and their literals, the
// header and VAT-book columns on the entry's first written line, the running debit and credit
// totals; and the save's writer GrabaLineaAsiento over the form.
#include "voucher/save/Asiento.h"
#include "voucher/save/Grabacion.h"

#include "stock/Stock.h"

#include "common/Dll_Texto.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>
#include <limits>

using data::gDB;
using helper::utiles;

namespace voucher {

namespace {

// The literal makers are split by type: amounts and whole numbers share the name `numero`, and the
// int64_t casts in the calls below pick the whole-number one.
QString texto(const QString& v) { return db::textLiteral(v); }
QString numero(rt::Money m) { return db::numberLiteral(m); }
QString numero(int64_t n) { return db::numberLiteral(n); }
// A rate held as text ("21", "10,5"), read as an amount.
QString tasa(double v) { return gDB().SQLValue(rt::Value(v), QStringLiteral("@")); }
QString ajusta(const QString& v, int ancho) { return utiles().AjustaCodigo(v, ancho); }
// Fitted, or NULL when blank.
QString ajustaONulo(const QString& v, int ancho) {
  // A blank code has to become NULL here, before fitting, as fitting could pad it into a text that
  // is no longer empty.
  const QString t = v.trimmed();
  return t.isEmpty() ? QStringLiteral("NULL") : texto(ajusta(t, ancho));
}
// The leading whole number of a text; 0 without one.
int64_t numeroInicial(const QString& v) {
  // "3 x" gives 3 and a text without a number gives 0; a value that is not finite also gives 0,
  // since converting it to an integer would be undefined.
  const double d = rt::Val(v);
  return std::isfinite(d) ? static_cast<int64_t>(d) : 0;
}

// For the entry's own date, which the row cannot do without: an unreadable one raises. Due dates
// call LeeFechaAsiento directly and become NULL instead.
QDate fechaDeCabecera(const QString& Texto) {
  const QDate d = LeeFechaAsiento(Texto);
  if (!d.isValid())
    throw rt::RuntimeError(rt::kErrTypeMismatch, QStringLiteral("La fecha \"%1\" no es válida").arg(Texto),
                           QStringLiteral("GrabaLineaAsiento"));
  return d;
}

}  // namespace

// Day first, with a four-digit year: "5/3/2024" is 5 March 2024. "5/3/24" does not match and
// "31/02/2024" matches but is no real day; both come back as an invalid date, never as an
// exception.
QDate LeeFechaAsiento(const QString& Texto) {
  static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
  const auto m = forma.match(Texto);
  if (!m.hasMatch()) return QDate();
  return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

// Only builds the column list and changes nothing, so `a` must already carry the sequence number
// of this line. Optional blocks add columns, so rows of one entry can differ in their columns.
common::ListaParesSQL ParesLineaAsiento(const FuenteAsiento& f, const DatosAsiento& a, const LineaAsiento& l,
                                        bool Cabecera) {
  common::ListaParesSQL p;
  auto par = [&](const char* campo, const QString& valor) { p.append({QLatin1String(campo), valor}); };
  const QDate fecha = fechaDeCabecera(f.FECHA);
  const QString fechaSql = db::dateLiteral(fecha);
  par("Fecha", fechaSql);
  par("FechaSubDiario", fechaSql);
  par("Mes_Operativo", texto(QString::number(fecha.month())));
  par("[NUMERO ASIENTO]", numero(static_cast<int64_t>(std::llround(a.NumeroAsiento))));
  par("Cuenta", texto(l.Cuenta));
  par("SucursalCuenta", numero(numeroInicial(l.SucursalCuenta)));
  par("Secuencia", numero(int64_t(a.Secuencia)));
  // Written on every line with the voucher's total as it stands; the sign is applied to the LIVA
  // columns alone.
  par("CabImporte", numero(f.Totales.importes.total));
  par("[Debe-Haber]", texto(l.DebeHaber));
  par("Importe", numero(l.Importe));
  par("Periodo", texto(a.Periodo));
  par("TC", texto(a.TC));
  par("Sucursal", texto(a.Sucursal));
  par("Numero", texto(a.Numero));
  par("Letra", texto(a.Letra));
  par("Tipo_Reg", texto(a.TipoReg));
  // Cut to 200 characters first and stripped of apostrophes afterwards, so the result can be
  // shorter than 200.
  par("Detalle", texto(f.CONCEPTO.trimmed().left(200).remove(QLatin1Char('\''))));
  par("Moneda", texto(ajusta(f.Moneda, 4)));
  par("cotizacion", numero(f.Cotizacion));
  par("IdVendedor", ajustaONulo(f.IdVendedor, 4));
  par("IdMotivo", texto(ajusta(f.MotivoVta.trimmed(), 4)));

  if (Cabecera) {
    const totals::ImportesComprobante& t = f.Totales.importes;
    const rt::Money insumos = f.Totales.mNetoNOGravadoInsumos;
    // Any sign that is not negative counts as 1, zero included. With a negative sign a total of
    // 121 enters the VAT columns as -121, while the rates further down stay unsigned.
    const rt::Money s = rt::Money::fromUnits(f.Signo < 0 ? -1 : 1);  // an exact product
    par("CabCuenta", texto(f.CUENTA.trimmed()));
    par("CabNombre", texto(f.NOMBRE.trimmed()));
    par("CabCuit", texto(f.DOCUMENTONUMERO.trimmed()));
    par("CabCondIVA", texto(ajusta(f.CONDICIONIVA.trimmed(), 4)));
    par("LIVA_TIPO", texto(f.Proveedor ? QStringLiteral("Compras") : QStringLiteral("Ventas")));
    par("LIVA_TOTAL", numero(t.total * s));
    par("LIVA_IMPNETOGRAV", numero(t.netoGravado * s));
    // With ArtExentoaNoGrav set, the supplies move from this column to LIVA_EXENTO. Untaxed 50,
    // internal tax 5 and supplies 20 give 30 here and 25 there; the sum stays 55, so the two
    // expressions must change together.
    par("LIVA_IMPNETONGRAV", numero(f.ArtExentoaNoGrav ? t.netoNoGravado * s - insumos * s : t.netoNoGravado * s));
    par("LIVA_IMPIVA", numero(t.tasas[0].iva * s));
    par("LIVA_IMPIVAREC", numero(t.recargo.iva * s));
    par("LIVA_IMPIVA2", numero(t.tasas[1].iva * s));
    par("LIVA_IMPIVA3", numero(t.tasas[2].iva * s));
    par("LIVA_EXENTO", numero(f.ArtExentoaNoGrav ? t.impuestoInterno * s + insumos * s : t.impuestoInterno * s));
    par("LIVA_ITC", numero(t.impuestoITC * s));
    par("LIVA_RET_GANANCIAS", QStringLiteral("0"));
    par("LIVA_RET_IBTOS", numero(t.percepcionIIBB * s));
    par("LIVA_RET_PERC", numero(t.percepcionIVA * s));
    par("LIVA_ALICIVA", tasa(t.tasas[0].tasa));
    par("LIVA_ALICIVAREC", tasa(t.recargo.tasa));
    par("LIVA_ALICIVA2", tasa(t.tasas[1].tasa));
    par("LIVA_ALICIVA3", tasa(t.tasas[2].tasa));
  }

  // Vencimiento is written in both branches, because the INSERT must name the column exactly once.
  // A bank line uses its own date, and one without a date, as class DB leaves it, gets NULL.
  if (!l.IdBanco.trimmed().isEmpty()) {
    par("IdBanco", texto(ajusta(l.IdBanco, 4)));
    par("NroComprobanteBancario", texto(utiles().AjustaCodigo(l.NroComprobanteBancario)));
    par("Clearing", numero(int64_t(l.Clearing)));
    par("ChPropio", l.ChPropio ? QStringLiteral("1") : QStringLiteral("0"));
    par("Vencimiento", l.Vencimiento.isValid() ? db::dateLiteral(l.Vencimiento) : QStringLiteral("NULL"));
    par("CuentaOrigen", texto(f.CuentaCliente));
  } else {
    // Lines without a bank take the due date shown on the form; a label that is no date gives NULL
    // and does not stop the save.
    const QDate vence = LeeFechaAsiento(f.lblDescVencimiento);
    par("Vencimiento", vence.isValid() ? db::dateLiteral(vence) : QStringLiteral("NULL"));
  }

  if (l.EsTarjeta) {
    par("TJ_NroSocio", texto(l.TJ_NroSocio.trimmed()));
    par("TJ_NroCupon", texto(l.TJ_NroCupon.trimmed()));
    par("TJ_Cuotas", numero(numeroInicial(l.TJ_Cuotas)));
    par("TJ_Autorizo", texto(l.TJ_Autorizo));
    par("TJ_Observaciones", texto(l.TJ_Observaciones));
  }

  par("USUARIO_LOGEADO", ajustaONulo(f.Usuario, 50));
  par("IdCajas", ajustaONulo(f.IdCaja, 4));
  // The session may hold the word "Null" in any case, which must become a real NULL and not a
  // quoted text.
  par("Unegocio", f.Unegocio.compare(QLatin1String("Null"), Qt::CaseInsensitive) == 0 ? QStringLiteral("NULL")
                                                                                       : texto(f.Unegocio));
  par("FechaHora_Grabacion", db::dateLiteral(f.Hoy));

  if (f.LineasOrigen) {
    par("Tc_Origen", texto(f.TcOrigen));
    par("CPTE_ORIGEN", texto(f.CpteOrigen));
  }
  return p;
}

// Returns the INSERT and advances the entry: sequence, header flag and the total of the line's
// side. A blank account or a zero amount returns an empty text and uses up no sequence number, so
// callers must test for it before appending.
QString SentenciaLineaAsiento(const FuenteAsiento& f, DatosAsiento& a, const LineaAsiento& l) {
  if (l.Cuenta.trimmed().isEmpty() || l.Importe.isZero()) return QString();
  if (a.Secuencia == std::numeric_limits<int16_t>::max())
    throw rt::RuntimeError(rt::kErrOverflow, QStringLiteral("Desbordamiento"), QStringLiteral("GrabaLineaAsiento"));
  // All changes are made on a copy that replaces `a` in the last step, so an exception while
  // building the row leaves numbering and totals untouched.
  DatosAsiento siguiente = a;
  ++siguiente.Secuencia;
  common::ListaParesSQL pares = ParesLineaAsiento(f, siguiente, l, a.CabeceraPendiente);
  QString sql = QStringLiteral("INSERT INTO MV_ASIENTOS ");
  common::ArmaInsert(sql, pares, true);
  // Only a line that was built counts: a failure above leaves the entry as it was.
  siguiente.CabeceraPendiente = false;
  // A side other than D or H is still written, but adds to neither total.
  if (l.DebeHaber.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
    siguiente.TotalDebe += l.Importe;
  else if (l.DebeHaber.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
    siguiente.TotalHaber += l.Importe;
  a = siguiente;
  return sql;
}

// ---- The save's writer ----

int Grabacion::ObtieneSignoComprobante(const QString& TC, bool LibroIVA) {
  return stock::ObtieneSignoComprobante(TC, LibroIVA, form.mCmnCptes.DebitoProveedor);
}

// Gathers what the row needs from the form, the save's values, the session and the totals, so that
// building the row touches no window. The sign is looked up only on request, because only the
// header columns use it.
FuenteAsiento Grabacion::LeeFuenteAsiento(bool ConSigno) {
  FuenteAsiento f;
  // The header boxes as the form keeps them found (an entry writes several lines a save).
  auto caja = [&](const char* campo) {
    if (QLineEdit* b = form.CampoCabecera(QLatin1String(campo))) return b->text();
    // Not there: asked as before, its message included.
    const ui::ControlArray cajas = ui::WidgetRegistry::of(&form).array(QStringLiteral("TXTFIELDS"));
    QWidget* b = cajas(common::gTexto().ClsID(QLatin1String(campo), cajas));
    return b ? ui::Text(b) : QString();
  };
  f.FECHA = caja("FECHA");
  f.CONCEPTO = caja("CONCEPTO");
  f.IdVendedor = caja("IdVendedor");
  f.CUENTA = caja("CUENTA");
  f.NOMBRE = caja("NOMBRE");
  f.DOCUMENTONUMERO = caja("DOCUMENTONUMERO");
  f.CONDICIONIVA = caja("CONDICIONIVA");
  f.lblDescVencimiento = form.lblDescVencimiento ? form.lblDescVencimiento->text() : QString();

  const ValoresGrabacion& v = estado.Grabacion;
  f.Moneda = v.Moneda;
  f.Cotizacion = v.Cotizacion;
  f.MotivoVta = v.MotivoVta;
  f.CuentaCliente = v.Cuenta;
  f.ArtExentoaNoGrav = v.ArtExentoaNoGrav;
  if (ConSigno) f.Signo = ObtieneSignoComprobante(v.TC, true);

  const data::Session& s = data::Session::current();
  const bool modoDebitos = s.ParametroAdicional.startsWith(QLatin1String("DebitosProveedores"), Qt::CaseInsensitive) ||
                           s.ParametroAdicional.startsWith(QLatin1String("EDebitosProveedores"), Qt::CaseInsensitive);
  // Compares the first 30 characters of the combo's text, trimmed, and only for type "FC". The
  // result, like the supplier modes, makes the VAT book type "Compras".
  const bool porCuentaYOrden = v.TC.trimmed().compare(QLatin1String("FC"), Qt::CaseInsensitive) == 0 &&
                               form.CmbTC && form.CmbTC->currentText().left(30).trimmed() ==
                                                  QLatin1String("Factura por Cuenta y Orden");
  f.Proveedor = modoDebitos || estado.DebitosProveedores || estado.EDebitosProveedores || porCuentaYOrden;
  // The supplier-debit mode that names its account: the mode's text goes on past its name.
  const bool debitosConCuenta =
      s.ParametroAdicional.trimmed().startsWith(QLatin1String("DebitosProveedores"), Qt::CaseInsensitive) &&
      s.ParametroAdicional.trimmed().size() > int(qstrlen("DebitosProveedores"));
  f.LineasOrigen = debitosConCuenta || !v.IdAplicado.trimmed().isEmpty() || v.AsientoMutuales;
  // "..." as origin type stands for no type of its own: the one kept in TCCpteMutuales is used.
  // The origin number falls back in the same way when nothing is applied.
  f.TcOrigen = v.TCOrigen == QLatin1String("...") ? estado.TCCpteMutuales : v.TCOrigen;
  f.CpteOrigen = v.IdAplicado.isEmpty() ? estado.IdCpteMutuales : v.IdAplicado;

  f.Usuario = s.UsuarioLogeado;
  f.IdCaja = s.IdCaja;
  f.Unegocio = s.UnegocioSesion;
  f.Hoy = QDate::currentDate();

  // A form whose totals do not exist yet leaves the amounts at their defaults.
  if (totals::clsTotales* t = form.mTotales.get()) {
    f.Totales.importes = t->Importes();
    f.Totales.mNetoNOGravadoInsumos = t->mNetoNOGravadoInsumos;
  }
  return f;
}

// Writes the line in estado.mLineaAsiento, reading the form anew each time. The check comes first
// so that an empty line costs no form reading, and the sign is requested only while the header
// columns are still to be written.
void Grabacion::GrabaLineaAsiento() {
  const LineaAsiento& l = estado.mLineaAsiento;
  if (l.Cuenta.trimmed().isEmpty() || l.Importe.isZero()) return;
  const FuenteAsiento f = LeeFuenteAsiento(estado.mDatosAsiento.CabeceraPendiente);
  const QString sql = SentenciaLineaAsiento(f, estado.mDatosAsiento, l);
  if (!sql.isEmpty()) AgregaSentencia(sql);
}

// Does not throw or undo anything: it shows the message and sets the error flag, so the caller
// itself must stop after it.
void Grabacion::SalidaRechazo(const QString& Mensaje) {
  ui::MsgBox(Mensaje, ui::vbOKOnly | ui::vbCritical, QStringLiteral("Atención!!!"));
  estado.mDatosConError = true;
}

}  // namespace voucher
