// The chart's level digits, and the bank and cheque lookups that size bank accounts by them.
#include "accounting/EstadoAst.h"
#include "accounting/ast.h"
#include "accounting/astComun.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <cfenv>
#include <cmath>

namespace accounting {

using namespace ast_detalle;

namespace {

// A setting's leading number rounded half to even into 16 bits; a larger one overflows.
int16_t entero16(double valor) {
  const double r = std::nearbyint(valor);  // the default rounding mode: halves to even
  if (r > 32767 || r < -32768) rt::raiseOverflow(QStringLiteral("ast"));
  return static_cast<int16_t>(r);
}

double numeroDe(const char* clave) { return data::CfgNumero(data::Cfg(QLatin1String(clave))); }

// The digits of the level below the one the title account ends at; 0 (after the message) when
// its length ends no level. Both loads run first, on every call.
int anchoBanco(const QString& titulo) {
  CargaDigitosPlanCuentas();
  SumaDigitosPlanCuentas();
  const EstadoAst& e = estadoAst();
  const int largo = titulo.size();
  if (largo == e.HastaCapitulo) return e.DigitosSubCapitulo;
  if (largo == e.HastaSubCapitulo) return e.DigitosRubro;
  if (largo == e.HastaRubro) return e.DigitosSubRubro;
  if (largo == e.HastaSubRubro) return e.DigitosCuenta;
  if (largo == e.HastaCuenta) return e.DigitosSubCuenta;
  ui::MsgBox(QStringLiteral("Incoherencia en la configuracion del Total de Digitos del Plan de Cuentas!, detectado al "
                            "intentar asignar la cuenta Banco"),
             ui::vbCritical, QStringLiteral("Atención"));
  return 0;
}

QString chequerasDeCuenta(const QString& cuenta) {
  return QStringLiteral("SELECT * FROM V_TA_CTRL_CHEQUERAS with(nolock) WHERE CuentaBanco = ") + Lit(cuenta) +
         QStringLiteral(" OR CuentaBancoDiferido = ") + Lit(cuenta);
}

QString banco4(const QString& banco) { return helper::utiles().AjustaCodigo(banco.trimmed(), 4); }

}  // namespace

// ---- Chart digits ----

void CargaDigitosPlanCuentas() {
  EstadoAst& e = estadoAst();
  e.DigitosCapitulo = entero16(numeroDe("Digitos_Capitulo"));
  e.DigitosSubCapitulo = entero16(numeroDe("Digitos_SubCapitulo"));
  e.DigitosRubro = entero16(numeroDe("Digitos_Rubro"));
  e.DigitosSubRubro = entero16(numeroDe("Digitos_SubRubro"));
  e.DigitosCuenta = entero16(numeroDe("Digitos_Cuenta"));
  e.DigitosSubCuenta = entero16(numeroDe("Digitos_SubCuenta"));
}

void SumaDigitosPlanCuentas() {
  EstadoAst& e = estadoAst();
  e.HastaCapitulo = entero16(numeroDe("DIGITOS_CAPITULO"));
  e.HastaSubCapitulo = entero16(numeroDe("DIGITOS_SUBCAPITULO") + e.HastaCapitulo);
  e.HastaRubro = entero16(numeroDe("DIGITOS_RUBRO") + e.HastaSubCapitulo);
  e.HastaSubRubro = entero16(numeroDe("DIGITOS_SUBRUBRO") + e.HastaRubro);
  e.HastaCuenta = entero16(numeroDe("DIGITOS_CUENTA") + e.HastaSubRubro);
  e.HastaSubCuenta = entero16(numeroDe("DIGITOS_SUBCUENTA") + e.HastaCuenta);
}

// ---- Banks and cheques ----

QString ObtieneBancoDeCuenta(const QString& Cuenta, const QString&, bool) {
  const QString titulo = data::Cfg(QStringLiteral("TituloBancos")).trimmed();
  const int ancho = anchoBanco(titulo);
  const QString cuenta = Cuenta.trimmed();
  if (cuenta.size() < ancho) return Cuenta;
  QString banco = cuenta.mid(cuenta.size() - ancho);
  while (banco.startsWith(QLatin1Char('0'))) banco.remove(0, 1);
  const auto libro = PrimerValor(chequerasDeCuenta(Cuenta), QStringLiteral("IdBanco"));
  if (libro) {
    if (libro->isNull()) rt::raiseInvalidUseOfNull(QStringLiteral("ObtieneBancoDeCuenta"));
    return rt::toText(*libro);
  }
  return banco;
}

QString ObtieneCuentasBanco(const QString& Valor, bool Diferido, bool EsCuenta) {
  QString titulo = data::Cfg(QStringLiteral("TituloBancos")).trimmed();
  if (EsCuenta || Valor.trimmed().size() > titulo.trimmed().size()) {
    const bool hay = PrimerValor(chequerasDeCuenta(Valor), QStringLiteral("IdBanco")).has_value();
    return hay ? Valor : QString();
  }
  if (Diferido) titulo = data::Cfg(QStringLiteral("TITULOBANCOSDIFERIDO")).trimmed();
  const int ancho = anchoBanco(titulo);
  QString parte;
  if (helper::utiles().EsNumerico(rt::Value(Valor)) && !Valor.trimmed().isEmpty()) {
    parte = Valor.trimmed().rightJustified(ancho, QLatin1Char('0'));
    parte = parte.right(ancho);
    if (ancho == 0) parte.clear();
  } else {
    parte = rt::Format(rt::Value(Valor), QString(ancho, QLatin1Char('0')));
  }
  const auto libro = PrimerValor(QStringLiteral("SELECT TOP 1 * FROM V_TA_CTRL_CHEQUERAS with(nolock) WHERE IdBanco = ") +
                                     Lit(banco4(Valor)),
                                 Diferido ? QStringLiteral("CuentaBancoDiferido") : QStringLiteral("CuentaBanco"));
  if (libro) return Texto(*libro);
  return titulo + parte;
}

bool BuscaChequeEnCartera(const QString& Banco, const QString& NroComprobanteBancario, db::Recordset& Lrcs,
                          rt::Money Importe) {
  Abre(QStringLiteral("SELECT * FROM V_ChequesEnCartera with(nolock) WHERE IdBanco = ") + Lit(banco4(Banco)) +
           QStringLiteral(" AND NroComprobanteBancario = ") + Lit(NroComprobanteBancario.trimmed()),
       Lrcs);
  if (Lrcs.EOF()) return false;
  if (Importe > rt::Money() && Lrcs.RecordCount() > 1) {
    for (; !Lrcs.EOF(); Lrcs.MoveNext())
      if (rt::toMoney(Lrcs.value(QStringLiteral("Importe"))) == Importe) return true;
    Lrcs.MoveFirst();
  }
  return true;
}

bool ExisteChequeFirmado(const QString& Cuenta, const QString& NroComprobanteBancario) {
  return PrimerValor(QStringLiteral("SELECT TOP 1 * FROM V_ChequesFirmados with(nolock) WHERE CUENTA = ") +
                         Lit(Cuenta.trimmed()) + QStringLiteral(" AND NroComprobanteBancario = ") +
                         Lit(NroComprobanteBancario.trimmed()),
                     QStringLiteral("CUENTA"))
      .has_value();
}

bool ValidaRangoChequera(const QString& Banco, const QString& Serie, double Numero, bool Muestra) {
  const QString crlf = QStringLiteral("\r\n");
  const QString base = QStringLiteral("SELECT * FROM V_TA_CTRL_CHEQUERAS with(nolock) WHERE IdBanco = ") + Lit(banco4(Banco));
  db::Recordset rs;
  Abre(base + QStringLiteral(" AND Serie = ") + Lit(Serie.trimmed()), rs);
  if (!rs.EOF()) {
    QString desde, hasta;
    for (; !rs.EOF(); rs.MoveNext()) {
      const rt::Value d = rs.value(QStringLiteral("Numero_Desde"));
      const rt::Value h = rs.value(QStringLiteral("Numero_Hasta"));
      if (!d.isNull() && !h.isNull() && rt::toDouble(d) <= Numero && Numero <= rt::toDouble(h)) {
        data::gDB().CierraRecordset(rs);
        return true;
      }
      desde = Texto(d);
      hasta = Texto(h);
    }
    data::gDB().CierraRecordset(rs);
    if (Muestra)
      ui::MsgBox(QStringLiteral("Rangos Habilitados: ") + crlf + QStringLiteral("Serie: ") + Serie + QStringLiteral(" Desde: ") +
                     desde + QStringLiteral(" Hasta: ") + hasta,
                 ui::vbInformation, QStringLiteral("Atención!"));
    return false;
  }
  Abre(base, rs);
  if (rs.EOF()) {
    ui::MsgBox(QStringLiteral("No hay Chequeras Habilitadas "), ui::vbInformation, QStringLiteral("Atención!"));
  } else {
    QString lineas;
    for (; !rs.EOF(); rs.MoveNext())
      lineas = QStringLiteral("Serie: ") + Texto(rs.value(QStringLiteral("Serie"))) + QStringLiteral(" Desde: ") +
               Texto(rs.value(QStringLiteral("Numero_Desde"))) + QStringLiteral(" Hasta: ") +
               Texto(rs.value(QStringLiteral("Numero_Hasta"))) + crlf + lineas;
    ui::MsgBox(QStringLiteral("Chequeras Habilitadas:") + crlf + lineas, ui::vbInformation, QStringLiteral("Atención!"));
  }
  data::gDB().CierraRecordset(rs);
  return false;
}

}  // namespace accounting
