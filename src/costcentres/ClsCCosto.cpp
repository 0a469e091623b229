// The kept entry lines of a save and their scripts (the save's road), and the operations
// without a statement list (a line given as text, placeholders, copies of stored rows).
#include "costcentres/ClsCCosto.h"

#include "costcentres/EstadoCCosto.h"
#include "costcentres/SentenciasCCosto.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"

#include <limits>
#include <utility>

namespace costcentres {

namespace {

const QString kCRLF = QStringLiteral("\r\n");
const QChar kCR(QLatin1Char('\r'));

// Statement indexes and line numbers are 16-bit: beyond them is an overflow, as it always was.
void cabeEn16(qsizetype n) {
  if (n > std::numeric_limits<int16_t>::max()) rt::raiseOverflow(QStringLiteral("ClsCCosto"));
}

// The save writes its amounts with a point, whatever the workstation's format.
rt::Money importeDeSentencia(const QString& pieza) { return rt::CCurOfText(rt::Val(pieza)); }

// The counter back to 0 however the script ends.
struct Secuencia {
  explicit Secuencia(bool numerar) { estadoCCosto().gSecuenciaCCosto = numerar ? 0 : -1; }
  ~Secuencia() { estadoCCosto().gSecuenciaCCosto = 0; }
};

// A stored value that must be there: a null cannot be converted.
const rt::Value& presente(const db::Recordset& rs, const char* campo) {
  const rt::Value& v = rs.value(QLatin1String(campo));
  if (v.isNull()) rt::raiseInvalidUseOfNull(QStringLiteral("LeeCCosto"));
  return v;
}

QString entero(const QString& v) {
  bool ok = false;
  const qlonglong n = v.trimmed().toLongLong(&ok);
  if (!ok) rt::raiseTypeMismatch(QStringLiteral("LeeCCosto"));
  return db::numberLiteral(int64_t(n));
}

}  // namespace

ClsCCosto::ClsCCosto(FabricaDialogoCCosto Fabrica) : fabrica_(std::move(Fabrica)) { nuevasLineas(); }

void ClsCCosto::nuevasLineas() { mLineas = QVector<LineaCCosto>(1); }

void ClsCCosto::agrega(LineaCCosto l) {
  cabeEn16(mLineas.size());
  mLineas.append(std::move(l));
}

bool ClsCCosto::usaCentros(const QString& Cuenta, bool SinRecortar) {
  data::DB_Dll& base = data::gDB();
  const QString conTabla = QStringLiteral("CODIGO = ") + db::textLiteral(Cuenta) +
                           QStringLiteral(" AND LTRIM(RTRIM(ISNULL(CC_DIST, ''))) <> ''");
  // Both are asked, always.
  const bool propios = SinRecortar ? base.ExisteEnTablaST(QStringLiteral("MA_CUENTASCCOSTO"), Cuenta, QStringLiteral("CODIGO"))
                                   : base.ExisteEnTabla(QStringLiteral("MA_CUENTASCCOSTO"), Cuenta, QStringLiteral("CODIGO"));
  const bool tabla = base.ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QString(), QString(), nullptr,
                                        rt::Value(int32_t(8)), conTabla);
  return propios || tabla;
}

// ---- The save's road ----

bool ClsCCosto::HayCuentasCC(const QStringList& ListaDeSentencias) {
  nuevasLineas();
  cabeEn16(ListaDeSentencias.size() - 1);
  for (const QString& s : ListaDeSentencias) {
    InsertLeido r;
    if (!LeeInsert(s, QStringLiteral("MV_ASIENTOS"), r)) continue;
    const QString cuenta = r.Texto(QStringLiteral("CUENTA"));
    const rt::Money importe = importeDeSentencia(r.Pieza(QStringLiteral("IMPORTE")));
    if (!usaCentros(cuenta, false)) continue;
    LineaCCosto l;
    l.Cuenta = cuenta;
    l.Importe = importe;
    l.DebeHaber = r.Texto(QStringLiteral("[Debe-Haber]"));
    l.Fecha = r.Texto(QStringLiteral("Fecha"));
    l.Moneda = r.Texto(QStringLiteral("Moneda"));
    l.NumeroAsiento = r.Texto(QStringLiteral("[NUMERO ASIENTO]"));
    l.Periodo = r.Texto(QStringLiteral("Periodo"));
    l.TipoReg = r.Texto(QStringLiteral("Tipo_Reg"));
    l.TC = r.Texto(QStringLiteral("TC"));
    l.Sucursal = r.Texto(QStringLiteral("Sucursal"));
    l.Numero = r.Texto(QStringLiteral("Numero"));
    l.Letra = r.Texto(QStringLiteral("Letra"));
    l.Secuencia = r.Texto(QStringLiteral("Secuencia"));
    agrega(std::move(l));
  }
  return mLineas.size() > 1;
}

QString ClsCCosto::SCriptCCosto(bool NumerarSecuencia, const QString& CCostoActual) {
  Secuencia contador(NumerarSecuencia);
  QString resultado;
  for (qsizetype i = 1; i < mLineas.size(); ++i) {
    const LineaCCosto& l = mLineas[i];
    std::unique_ptr<DialogoCCosto> dialogo = fabrica_();
    QString cuenta = l.Cuenta, dist, actual = CCostoActual;
    dialogo->CargarCcostos(cuenta, l.Importe, dist, actual);
    if (!dialogo->HayCCostos()) continue;
    dialogo->Titulo(l.TC + QLatin1Char(' ') + l.Sucursal + QLatin1Char('-') + l.Numero + QLatin1Char(' ') + l.Letra);
    if (dialogo->Pideconfirmacion())
      dialogo->MuestraModal();
    else
      dialogo->setCancelado(false);
    if (dialogo->Cancelado()) return QStringLiteral("CANCELADO");
    QString numero = l.NumeroAsiento;
    resultado += kCRLF + dialogo->SCriptCCosto(l.Periodo, numero, l.DebeHaber, l.TipoReg, l.Moneda, l.Fecha, l.Secuencia);
  }
  return resultado;
}

// ---- Without a statement list ----

bool ClsCCosto::HayCuentasCC2(QString& LineaVariables, const QString& CCostoActual) {
  nuevasLineas();
  if (LineaVariables.trimmed().isEmpty()) return false;
  // The next item and the text after its "|"; an item without one is the caller's fault.
  auto item = [&LineaVariables]() {
    const qsizetype p = LineaVariables.indexOf(QLatin1Char('|'));
    if (p < 0) rt::raiseInvalidProcedureCall(QStringLiteral("HayCuentasCC2"));
    QString v = LineaVariables.left(p);
    LineaVariables = LineaVariables.mid(p + 1);
    return v;
  };
  const QString cuenta = item();
  if (!usaCentros(cuenta, true)) return false;
  helper::ClsUtiles& u = helper::utiles();
  const rt::Money importe = u.TextoACurrency(item());
  const QString dh = item(), moneda = item(), fecha = item(), tc = item(), suc = item(), nro = item(),
                letra = item();
  QString tipoReg = data::gDB().DatosTabla(QStringLiteral("MA_SUBDIARIOSCOMPROBANTES"), tc,
                                           QStringLiteral("SUBDIARIO"), QStringLiteral("TC"));
  if (tipoReg.trimmed().isEmpty()) tipoReg = QStringLiteral("    ");

  LineaCCosto l;
  l.Cuenta = cuenta.trimmed();
  l.Importe = importe;
  l.DebeHaber = dh;
  l.Fecha = fecha;
  l.Moneda = moneda.isEmpty() ? QStringLiteral("   1") : u.AjustaCodigo(moneda, 4);
  if (CCostoActual.isEmpty()) {
    l.NumeroAsiento = QLatin1String(kMarcaAsiento);
  } else {
    // The first statement; a leading CR LF is passed over.
    const qsizetype cr = CCostoActual.indexOf(kCR, 1);
    const QString primera = cr < 0 ? CCostoActual : CCostoActual.left(cr + 1);
    InsertLeido r;
    if (LeeInsert(primera, QStringLiteral("MV_ASIENTOSCCOSTO"), r)) l.NumeroAsiento = r.Texto(QStringLiteral("[numero asiento]"));
  }
  l.Secuencia = QLatin1String(kMarcaSecuencia);
  l.Periodo = QString::number(data::Session::current().PeriodoActual);
  l.TipoReg = tipoReg;
  l.TC = tc;
  l.Sucursal = suc;
  l.Numero = nro;
  l.Letra = letra;
  agrega(std::move(l));
  return true;
}

QString ClsCCosto::ActualizaHayCuentasCC2(QString& sTmp, const QString& Asiento) {
  helper::ClsUtiles& u = helper::utiles();
  sTmp = u.ReemplazaEn(sTmp, QLatin1String(kMarcaAsiento), Asiento);
  sTmp = u.ReemplazaEn(sTmp, QLatin1String(kMarcaSecuencia), QString::number(estadoCCosto().gSecuenciaCCosto));
  return sTmp;
}

QString ClsCCosto::LeeCCosto(const QString& Periodo, const QString& Mes, const QString& Asiento, const QString& Cuenta,
                             const QString& Secuencia, const QString& TipoReg, const QString& TC, const QString& Suc,
                             const QString& Nro, const QString& Letra, const QString& NewNroAsiento,
                             const QString& NewPeriodo, bool BuscaSinSecuencia) {
  nuevasLineas();
  data::DB_Dll& base = data::gDB();
  helper::ClsUtiles& u = helper::utiles();
  const QString linea = QStringLiteral("Select * from MV_ASIENTOSCCOSTO  with(nolock)  WHERE  PERIODO = ") +
                        db::textLiteral(Periodo) + QStringLiteral(" AND  MES_OPERATIVO = ") + entero(Mes) +
                        QStringLiteral(" AND  [NUMERO ASIENTO] = ") + entero(Asiento) +
                        QStringLiteral(" AND  CUENTA = ") + db::textLiteral(Cuenta) +
                        QStringLiteral(" AND  TIPO_REG = ") + db::textLiteral(TipoReg);
  db::Recordset rs;
  QString sql = linea + QStringLiteral(" and Secuencia = ") + entero(Secuencia);
  base.AbrirRecordset(sql, rs);
  if (rs.EOF()) {
    if (!BuscaSinSecuencia) return QString();
    sql = linea + QLatin1Char(' ');
    base.AbrirRecordset(sql, rs);
  }
  QString resultado;
  for (; !rs.EOF(); rs.MoveNext()) {
    LineaCCosto l;
    l.Cuenta = Cuenta.trimmed();
    l.Importe = rt::CCur(presente(rs, "Importe"));
    l.DebeHaber = db::fieldText(rs, "Debe-Haber");
    l.Fecha = rt::CDate(presente(rs, "fecha")).date().toString(QStringLiteral("dd/MM/yyyy"));
    l.Moneda = u.AjustaCodigo(db::fieldText(rs, "Moneda"), 4);
    l.NumeroAsiento = NewNroAsiento.isEmpty() ? rt::CStr(presente(rs, "numero asiento")) : NewNroAsiento;
    l.Periodo = NewPeriodo.isEmpty() ? db::fieldText(rs, "Periodo") : NewPeriodo;
    l.TipoReg = db::fieldText(rs, "Tipo_Reg");
    l.TC = TC;
    l.Sucursal = Suc;
    l.Numero = Nro;
    l.Letra = Letra;
    l.CCosto = db::fieldText(rs, "CCosto");
    l.Porcentaje = static_cast<float>(rt::CDbl(presente(rs, "Porcentaje")));
    FilaCCosto f{l.Periodo, l.NumeroAsiento, l.DebeHaber, l.TipoReg, l.Moneda, l.Fecha, l.Cuenta,
                 QLatin1String(kMarcaSecuencia), l.CCosto, rt::Value(double(l.Porcentaje)), rt::Value(l.Importe)};
    resultado += kCR + InsertCCosto(f) + kCR;
    agrega(std::move(l));
  }
  base.CierraRecordset(rs);
  return resultado;
}

QString ClsCCosto::SCriptCCosto2() {
  QString resultado;
  for (qsizetype i = 1; i < mLineas.size(); ++i) {
    LineaCCosto& l = mLineas[i];
    l.CCosto = l.CCosto.trimmed();
    if (l.Porcentaje <= 0 || l.CCosto.isEmpty()) continue;
    const FilaCCosto f{l.Periodo, l.NumeroAsiento, l.DebeHaber, l.TipoReg, l.Moneda, l.Fecha, l.Cuenta,
                       QString::number(i), l.CCosto, rt::Value(double(l.Porcentaje)), rt::Value(l.Importe)};
    resultado.prepend(InsertCCosto(f) + kCRLF);
  }
  return resultado;
}

}  // namespace costcentres
