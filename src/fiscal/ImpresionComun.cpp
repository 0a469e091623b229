// What the steps of the fiscal print share: numbers in the controller's form, the fitting of
// an item's text, the rows of the line tables, the short status check, the cancel, the
// configured decimals and the voucher form's print settings.
#include "fiscal/ImpresionFiscal.h"

#include "fiscal/AyudasFiscales.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <cmath>

namespace fiscal {

namespace {

// Not owned here: it is null until a UsaImpresoraComprobante sets it, and CopiasRemito accepts
// null.
ImpresoraComprobante* gImpresora = nullptr;

// The longest text a long description keeps.
constexpr int kLargoDescripcionLarga = 50;

}  // namespace

// The previous pointer is saved before the body replaces it, so nested scopes each put back what
// they found. The object passed in must outlive the scope.
UsaImpresoraComprobante::UsaImpresoraComprobante(ImpresoraComprobante* impresora) : anterior_(gImpresora) {
  gImpresora = impresora;
}
UsaImpresoraComprobante::~UsaImpresoraComprobante() { gImpresora = anterior_; }

QString TextoFiscal(const QString& Numero, int16_t Enteros, int16_t Decimales) {
  // NormalizaImporteFiscal gets a local copy, so the caller's text cannot change.
  QString numero = Numero;
  return NormalizaImporteFiscal(numero, Enteros, Decimales);
}

QString TextoNumero(double Valor) {
  // Infinity and NaN would otherwise be formatted as words and reach the controller as a number.
  if (!std::isfinite(Valor)) rt::raiseOverflow(QStringLiteral("TextoNumero"));
  // 12.5 is written "12.50000000" and trimmed to "12.5". For 100 the trimming stops at the point,
  // which is dropped next, so the zeros of the integer part survive.
  QString t = QString::number(Valor, 'f', 8);
  while (t.endsWith(QLatin1Char('0'))) t.chop(1);
  if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  // A tiny negative such as -0.000000001 rounds to "-0.00000000" and is trimmed to "-0", which
  // must not go out with a sign.
  return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

double ImporteCierre(rt::Money Importe, int16_t Decimales) {
  const QString texto = TextoFiscal(Importe.toPlainString().trimmed(), 9, Decimales);
  // The double is read back from the text just cut, so the controller gets the amount with the
  // decimals asked for.
  return rt::Money::fromDouble(rt::Val(texto)).toDouble();
}

// With a width of 21, a text of 30 characters stays whole when Larga is set and is cut to 21
// otherwise; one of 60 becomes 50 or 21.
QString AjustaDescripcionFiscal(const QString& Texto, int Ancho, bool Larga) {
  if (Texto.size() <= Ancho) return Texto;
  if (!Larga) return Texto.left(Ancho);
  return Texto.size() <= kLargoDescripcionLarga ? Texto : Texto.left(kLargoDescripcionLarga);
}

int AnchoDescripcionFiscal() {
  const double ancho = rt::Val(estadoFiscal().RegistroImpresoraFiscal.AnchoDescripcion.trimmed());
  return ancho <= 1 ? 21 : int(ancho);
}

QString ImpresionCpteFiscal::CampoDe(const db::Recordset& rs, const char* columna) {
  return rt::toText(helper::utiles().ValorCampo(rs.value(QLatin1String(columna))));
}

// Blank text is caught before the conversion, so it counts as 0 just like Null.
double ImpresionCpteFiscal::NumeroDe(const db::Recordset& rs, const char* columna) {
  const rt::Value& v = rs.value(QLatin1String(columna));
  return v.isNull() || rt::toText(v).trimmed().isEmpty() ? 0.0 : rt::toDouble(v);
}

void ImpresionCpteFiscal::Abre(const QString& sql, db::Recordset& rs) {
  QString texto = sql;
  Paso([&] {
    data::gDB().AbrirRecordset(texto, rs, &data::gDB().gCnn(), db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  });
}

bool ImpresionCpteFiscal::ListoSinPapel() {
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  return !h.IndicadorError() && !h.IndicadorErrorMecanico() && !h.IndicadorFaltaPapel();
}

void ImpresionCpteFiscal::CancelaDocumento() {
  CancelaCpteFiscal();
  if (!r_.segunda) return;
  // The first control is cancelled by the call above. An error here is swallowed because callers
  // still have to report the failure and end the print.
  try {
    prnFiscal().hasarkv().Cancelar();
  } catch (const rt::RuntimeError&) {
  }
}

int ImpresionCpteFiscal::DecimalesImportes() {
  // A negative setting counts as 0 decimals.
  return std::max(0, int(helper::utiles().TextoALong(data::Session::current().DecimalesImportes.trimmed())));
}

void ImpresionCpteFiscal::TotalesDistintos(rt::Money guardado, const QString& desenlace) {
  const auto importe = [](rt::Money m) { return rt::Format(rt::Value(m), QStringLiteral("#,##0.00")); };
  ui::MsgBox(QStringLiteral("El total del controlador fiscal (") + importe(r_.TotalFiscal) +
                 QStringLiteral(") no coincide con el del comprobante (") + importe(guardado) + QStringLiteral("). ") + desenlace,
             ui::vbCritical | ui::vbOKOnly, QStringLiteral("Aviso al operador"));
  // The flags are set before the throw because the frame that catches FinImpresion leaves the
  // results in the state.
  r_.ErrorFiscal = true;
  r_.ImpresionOk = false;
  throw FinImpresion{};
}

rt::Money ImpresionCpteFiscal::ToleranciaRedondeo() const {
  // With 2 decimals and 5 printed lines the tolerance is 0.05; with 0 decimals and 3 lines it is
  // 3. The unit never goes below 0.0001, and a voucher with no lines counted still gets one unit.
  const rt::Money unidad = rt::Money::fromDouble(std::pow(10.0, -std::min(DecimalesImportes(), 4)));
  return unidad * double(std::max(r_.LineasImpresas, 1));
}

void ImpresionCpteFiscal::CopiasRemito() {
  // Stays 0 when no printer object is set, so the loop below sends nothing.
  int16_t copias = 0;
  Paso([&] {
    if (!gImpresora) return;
    QString impresora, destino, usuario;
    int32_t lineas = 0;
    gImpresora->ObtieneImpresoraComprobante(r_.TC, r_.Letra, impresora, copias, lineas, destino, usuario);
  });
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  // Starts at 2 because the document itself is the first copy: a setting of 3 sends two more, and
  // 0 or 1 none.
  for (int copia = 2; copia <= copias; ++copia) {
    Paso([&] { h.CopiaDocumento(); });
    // A setting above 5 ends the loop after a single extra copy.
    if (copias > 5) break;
  }
}

}  // namespace fiscal
