// The ledger accounts of taxes, retentions, discounts and means of payment.
#include "accounting/ast.h"
#include "accounting/astComun.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

#include <functional>

namespace accounting {

using namespace ast_detalle;

namespace {

// The first row of a table read, or none; the read is released at once.
struct Fila {
  // Tells a missing row from a row with blank columns, which operator[] cannot do, as it gives an
  // empty text for both.
  bool hay = false;
  QHash<QString, QString> valores;  // column name in upper case -> trimmed text
  // The name is raised to upper case to match the stored keys. A column that the row does not have
  // reads as empty, so a caller simply moves on to its next source.
  QString operator[](const char* columna) const { return valores.value(QString::fromLatin1(columna).toUpper()); }
};

// All columns are copied as trimmed text before the read is closed, so the result stays usable
// without the recordset. With repeated column names the last one wins.
Fila primeraFila(const QString& sql) {
  db::Recordset rs;
  Abre(sql, rs);
  Fila f;
  if (!rs.EOF()) {
    f.hay = true;
    for (int i = 0; i < rs.fieldCount(); ++i) f.valores.insert(rs.column(i).name.toUpper(), Texto(rs.value(i)).trimmed());
  }
  data::gDB().CierraRecordset(rs);
  return f;
}

// Fills `cuenta` from the first non-empty source while it is empty.
void llena(QString& cuenta, std::initializer_list<std::function<QString()>> fuentes) {
  // The sources are functions so that a later one, such as a setting, is evaluated only when the
  // earlier ones gave nothing.
  for (const auto& f : fuentes) {
    // The test comes before each source, so an account that is already filled is never
    // overwritten. If all sources are blank, the account ends up empty.
    if (!cuenta.isEmpty()) return;
    cuenta = f().trimmed();
  }
}

// Brings motive and VAT condition to the 4-character form in which they are compared with the
// table's codes.
QString ajuste(const QString& t) { return helper::utiles().AjustaCodigo(t.trimmed(), 4); }

QString cfgRecortado(const char* clave) { return data::Cfg(QLatin1String(clave)).trimmed(); }

}  // namespace

// ---- VAT and tax accounts ----

void CuentaIVACF(int16_t CondicionIva, QString& CuentaIVA, QString& CuentaIVA2, QString& CuentaImpInterno,
                 QString& CuentaDescuento, QString& CuentaPercIVA, QString& CuentaPercIB, QString& CuentaPercGan,
                 const QString& Motivo, QString& CuentaITC) {
  // The accounts must start empty: llena leaves a filled one alone, so a value left over from the
  // caller would win over the tables.
  for (QString* c : {&CuentaIVA, &CuentaIVA2, &CuentaImpInterno, &CuentaDescuento, &CuentaPercIVA, &CuentaPercIB,
                     &CuentaPercGan, &CuentaITC})
    c->clear();
  const int cond = CondicionIva;
  common::StepRunner paso = Protocolo(QStringLiteral("CuentaIVACF"));
  paso.ejecuta([&] {
    // The row for this motive and condition has the first say. Whatever it leaves blank is
    // completed further down from TA_CUENTASIVA, and without a motive everything comes from there.
    if (!Motivo.isEmpty()) {
      Fila m;
      paso([&] {
        m = primeraFila(QStringLiteral("SELECT TOP 1 * FROM V_TA_INPUT_COMPRAS with(nolock) WHERE IDMOTIVOCPRA = ") +
                        Lit(ajuste(Motivo)) + QStringLiteral(" AND CONDIVA = ") + Lit(ajuste(QString::number(cond))));
      });
      if (m.hay) {
        CuentaIVA = m["CFI_IVARI"];
        // The second VAT account exists only for condition 2, here as well as in the general table
        // below; for the others it stays empty.
        if (cond == 2) CuentaIVA2 = m["CFI_IVARNI"];
        CuentaPercIVA = m["C_CFI_PERCIVA"];
        CuentaPercIB = m["C_CFI_PERCIB"];
        CuentaPercGan = m["C_CFI_PERCGAN"];
        CuentaImpInterno = m["C_CFI_IMPINT"];
        CuentaITC = m["C_CFI_IMPITC"];
        CuentaDescuento = m["C_CFI_DESCUENTO"];
      }
    }
    Fila t;
    paso([&] { t = primeraFila(QStringLiteral("SELECT TOP 1 * FROM TA_CUENTASIVA with(nolock)")); });
    // This return ends the whole run, yet the accounts already taken from the motive's row are
    // kept.
    if (!t.hay) return;  // no table row: no column and no setting is consulted
    // Condition 6, for example, reads CFI_IVARI2 first and falls back to CFI_IVARI when that is
    // blank. A condition outside 1 to 7 has no column of its own and goes straight to CFI_IVARI.
    const char* porCondicion = (cond == 1 || cond == 2 || cond == 4 || cond == 7) ? "CFI_IVARI"
                               : (cond == 3 || cond == 6)                         ? "CFI_IVARI2"
                               : cond == 5                                        ? "CFI_IVARI3"
                                                                                  : nullptr;
    paso([&] { llena(CuentaIVA, {[&] { return porCondicion ? t[porCondicion] : QString(); }, [&] { return t["CFI_IVARI"]; }}); });
    paso([&] {
      if (cond == 2) llena(CuentaIVA2, {[&] { return t["CFI_IVARI1"]; }});
    });
    paso([&] { llena(CuentaPercIVA, {[&] { return t["C_CFI_PERCIVA"]; }}); });
    paso([&] { llena(CuentaPercIB, {[&] { return t["C_CFI_PERCIB"]; }}); });
    paso([&] { llena(CuentaPercGan, {[&] { return t["C_CFI_PERCGAN"]; }}); });
    paso([&] {
      // The setting is read only when neither the motive's row nor the general table names an
      // account.
      llena(CuentaImpInterno, {[&] { return t["C_CFI_IMPINT"]; }, [] { return cfgRecortado("CuentaImpuestoInterno"); }});
    });
    // Has to come after the step for CuentaImpInterno, because it borrows the account settled
    // there; earlier it could find that one still empty.
    paso([&] { llena(CuentaITC, {[&] { return CuentaImpInterno; }}); });
    paso([&] {
      llena(CuentaDescuento, {[&] { return t["C_CFI_DESCUENTO"]; }, [] { return cfgRecortado("CuentaDesCuentosRecibidos"); }});
    });
  });
}

// Follows the same path as CuentaIVACF, with the sales tables: clear, take the motive's row, then
// complete the blanks from TA_CUENTASIVA and the settings. The second VAT account is filled
// whatever the condition and comes only from the general table.
void CuentaIVADF(int16_t CondicionIva, QString& CuentaIVA, QString& CuentaIVA2, QString& CuentaPercIVA,
                 QString& CuentaPercIB, QString& CuentaImpInterno, QString& CuentaDescuento, const QString& Motivo,
                 QString& CuentaITC) {
  for (QString* c : {&CuentaIVA, &CuentaIVA2, &CuentaPercIVA, &CuentaPercIB, &CuentaImpInterno, &CuentaDescuento, &CuentaITC})
    c->clear();
  const int cond = CondicionIva;
  common::StepRunner paso = Protocolo(QStringLiteral("CuentaIVADF"));
  paso.ejecuta([&] {
    if (!Motivo.isEmpty()) {
      Fila m;
      paso([&] {
        m = primeraFila(QStringLiteral("SELECT TOP 1 * FROM V_TA_INPUT_VENTAS with(nolock) WHERE IDMOTIVOVTA = ") +
                        Lit(ajuste(Motivo)) + QStringLiteral(" AND CONDIVA = ") + Lit(ajuste(QString::number(cond))));
      });
      if (m.hay) {
        // Conditions 2 and 6 take their VAT account from DFI_IVARNI, and all others take it from
        // DFI_IVARI.
        CuentaIVA = (cond == 2 || cond == 6) ? m["DFI_IVARNI"] : m["DFI_IVARI"];
        CuentaPercIVA = m["V_DFI_PERCIVA"];
        CuentaPercIB = m["V_DFI_PERCIB"];
        CuentaImpInterno = m["V_DFI_IMPINT"];
        CuentaITC = m["V_DFI_IMPITC"];
        CuentaDescuento = m["V_DFI_DESCUENTO"];
      }
    }
    Fila t;
    paso([&] { t = primeraFila(QStringLiteral("SELECT TOP 1 * FROM TA_CUENTASIVA with(nolock)")); });
    // As in CuentaIVACF, without a general row the accounts from the motive remain and no setting
    // is read.
    if (!t.hay) return;
    const char* porCondicion = (cond == 1 || cond == 7 || cond == 8) ? "DFI_IVARI"
                               : (cond == 2 || cond == 6)            ? "DFI_IVARNI"
                               : (cond == 3 || cond == 4)            ? "DFI_IVACF"
                               : cond == 5                           ? "DFI_IVARM"
                                                                     : nullptr;
    // The general column DFI_IVARI is tried first here, and the column of the condition only when
    // it is blank. For condition 5, DFI_IVARM is used only if DFI_IVARI is empty.
    paso([&] { llena(CuentaIVA, {[&] { return t["DFI_IVARI"]; }, [&] { return porCondicion ? t[porCondicion] : QString(); }}); });
    paso([&] { llena(CuentaIVA2, {[&] { return t["DFI_IVAREC"]; }}); });
    // Both perception accounts have a second column to fall back on, which the purchase side does
    // not.
    paso([&] { llena(CuentaPercIVA, {[&] { return t["V_DFI_PERCIVA"]; }, [&] { return t["DFI_RETPERC"]; }}); });
    paso([&] { llena(CuentaPercIB, {[&] { return t["V_DFI_PERCIB"]; }, [&] { return t["DFI_RETIBTOS"]; }}); });
    paso([&] {
      llena(CuentaImpInterno, {[&] { return t["V_DFI_IMPINT"]; }, [] { return cfgRecortado("CuentaImpuestoInterno"); }});
    });
    // Depends on the step before it in the same way as in CuentaIVACF: the internal tax account
    // must already be settled.
    paso([&] { llena(CuentaITC, {[&] { return CuentaImpInterno; }}); });
    paso([&] {
      llena(CuentaDescuento, {[&] { return t["V_DFI_DESCUENTO"]; }, [] { return cfgRecortado("CuentaDesCuentosOtorgados"); }});
    });
  });
}

// ---- Retention and discount accounts ----

void ObtieneCuentasRetenciones(QString& CuentaRetIVA, QString& CuentaRetIB, QString& CuentaRetGan,
                               QString& CuentaDescuento, bool Recibo) {
  // Recibo picks the setting for the discount and, further down, the CB_ columns instead of the
  // PG_ ones.
  const char* claveDescuento = Recibo ? "CuentaDesCuentosOtorgados" : "CuentaDesCuentosObtenidos";
  common::StepRunner paso = Protocolo(QStringLiteral("ObtieneCuentasRetenciones"));
  paso.ejecuta([&] {
    Fila t;
    paso([&] { t = primeraFila(QStringLiteral("SELECT TOP 1 * FROM TA_CUENTASIVA with(nolock)")); });
    // Unlike in the VAT routines, a missing row does not end the search for the discount account:
    // it still comes from the setting, while the three retention accounts are emptied.
    if (!t.hay) {
      CuentaRetIVA.clear();
      CuentaRetIB.clear();
      CuentaRetGan.clear();
      paso([&] { CuentaDescuento = cfgRecortado(claveDescuento); });
      return;
    }
    // Differs from llena in that it looks at the table's column and not at what the account
    // already holds, so a value passed in by the caller is replaced. The second source is a
    // function and runs only when the first is blank.
    const auto primera = [](const QString& a, const std::function<QString()>& b) { return a.isEmpty() ? b().trimmed() : a; };
    // With Recibo set this reads CB_RETIVA, otherwise PG_RETIVA; if that is blank, both cases
    // share CFI_RETPERC. The next two steps work alike.
    paso([&] { CuentaRetIVA = primera(t[Recibo ? "CB_RETIVA" : "PG_RETIVA"], [&] { return t["CFI_RETPERC"]; }); });
    paso([&] { CuentaRetGan = primera(t[Recibo ? "CB_RETGAN" : "PG_RETGAN"], [&] { return t["CFI_RETIGAN"]; }); });
    paso([&] { CuentaRetIB = primera(t[Recibo ? "CB_RETIB" : "PG_RETIB"], [&] { return t["CFI_RETIBTOS"]; }); });
    paso([&] {
      CuentaDescuento = primera(t[Recibo ? "CB_DESCUENTO" : "PG_DESCUENTO"], [&] { return cfgRecortado(claveDescuento); });
    });
  });
}

// ---- Means of payment ----

QString ListaCuentasMedioDePago(QString& Lista, QString& Cuentas) {
  Lista.clear();
  Cuentas.clear();
  QString resultado;
  db::Recordset rs;
  // No step runner is used here, so a failing read raises straight to the caller, with Lista and
  // Cuentas already emptied.
  Abre(QStringLiteral("SELECT Codigo, CodigoOpcional, Descripcion FROM MA_CUENTAS with(nolock) WHERE MedioDePago IS NOT NULL "
                      "AND MedioDePago <> '' ORDER BY CodigoOpcional"),
       rs);
  for (; !rs.EOF(); rs.MoveNext()) {
    const QString opcional = Texto(rs.value(QStringLiteral("CodigoOpcional")));
    // An account without an optional code is left out of all three texts, which keeps them in the
    // same order with one item per account.
    if (opcional.trimmed().isEmpty()) continue;
    Lista += opcional + QStringLiteral(": ") + Texto(rs.value(QStringLiteral("Descripcion"))) + QStringLiteral("\r\n");
    // The separator goes before each item, the first included: codes "01" and "02" give " , 01 ,
    // 02".
    resultado += QStringLiteral(" , ") + opcional;
    Cuentas += QStringLiteral(" , ") + Texto(rs.value(QStringLiteral("Codigo")));
  }
  data::gDB().CierraRecordset(rs);
  return resultado;
}

namespace {

enum class Columna { Codigo, Opcional };

// The account whose column equals the trimmed code, in `rs`.
bool porColumna(Columna c, const QString& codigo, db::Recordset& rs) {
  // The read stays open whether or not a row was found, because the callers take their columns
  // from it and close it themselves.
  Abre(QStringLiteral("SELECT * FROM MA_CUENTAS with(nolock) WHERE ") +
           (c == Columna::Codigo ? QStringLiteral("Codigo = ") : QStringLiteral("CodigoOpcional = ")) + Lit(codigo.trimmed()),
       rs);
  return !rs.EOF();
}

using common::es;

QString medio(db::Recordset& rs) { return Texto(rs.value(QStringLiteral("MedioDePago"))); }

// Shape A: by full code through ExisteEnTabla when given; else the entered code, by optional
// code and (`tambienCodigo`) then by code.
bool formaA(const QString& Codigo, QString& Descripcion, const QString& Cuenta, bool tambienCodigo,
            std::initializer_list<const char*> clases) {
  db::Recordset rs;
  bool hallada = false;
  if (!Cuenta.isEmpty()) {
    // The code as stored first (the chart's index); only a code stored with blanks around it
    // needs the trimmed comparison, which reads the whole chart.
    hallada = porColumna(Columna::Codigo, Cuenta, rs) ||
              data::gDB().ExisteEnTabla(QStringLiteral("ma_cuentas"), Cuenta, QStringLiteral("Codigo"), &rs);
  } else if (!Codigo.trimmed().isEmpty()) {
    // The typed code is looked up among the optional codes first, so if it matches one account
    // there and another by Codigo, the optional match wins.
    hallada = porColumna(Columna::Opcional, Codigo, rs) || (tambienCodigo && porColumna(Columna::Codigo, Codigo, rs));
  }
  // Descripcion is not touched when nothing is found; the three callers empty it beforehand.
  if (!hallada) {
    data::gDB().CierraRecordset(rs);
    return false;
  }
  // The class decides only the result. The description is also filled for an account that exists
  // but belongs to another class.
  const bool deLaClase = es(medio(rs).trimmed(), clases);
  Descripcion = Texto(rs.value(QStringLiteral("Descripcion"))).trimmed();
  data::gDB().CierraRecordset(rs);
  return deLaClase;
}

// Shape B: the optional code decides when given; else the account code (empty: false unless
// `vacioBusca`). `prueba` judges the row; `guardado` tells it whether it was found by optional code.
bool formaB(const QString& CodigoOpcional, QString& Cuenta, QString& Descripcion, bool vacioBusca,
            const std::function<bool(db::Recordset&, bool porOpcional)>& prueba) {
  db::Recordset rs;
  bool hallada = false;
  // An optional code that is not found gives false even if Cuenta holds a valid account, since
  // Cuenta is not tried after it.
  const bool porOpcional = !CodigoOpcional.trimmed().isEmpty();
  if (porOpcional) hallada = porColumna(Columna::Opcional, CodigoOpcional, rs);
  else if (!Cuenta.trimmed().isEmpty() || vacioBusca) hallada = porColumna(Columna::Codigo, Cuenta, rs);
  // On this way out Cuenta and Descripcion keep what the caller passed in.
  if (!hallada) {
    data::gDB().CierraRecordset(rs);
    return false;
  }
  // The test reads the open row, so it has to run before the recordset is closed.
  const bool es = prueba(rs, porOpcional);
  Descripcion = Texto(rs.value(QStringLiteral("Descripcion"))).trimmed();
  // Cuenta is both the search key and a result: after a search by optional code it holds the
  // account's Codigo. It is replaced for any account found, even when the test said no.
  Cuenta = Texto(rs.value(QStringLiteral("Codigo"))).trimmed();
  data::gDB().CierraRecordset(rs);
  return es;
}

// "as stored" when found by optional code, trimmed when found by code.
bool claseSegun(db::Recordset& rs, bool porOpcional, const char* clase) {
  // A stored "DC " therefore fails the test when the account was found by its optional code and
  // passes when it was found by Codigo. Letter case is ignored in both.
  const QString m = medio(rs);
  return (porOpcional ? m : m.trimmed()).compare(QLatin1String(clase), Qt::CaseInsensitive) == 0;
}

}  // namespace

// The only one of the three tests of this shape that also accepts the account's own Codigo as the
// typed code. Any of the five classes is enough.
bool EsCuentaEfectivo(const QString& Codigo, QString& Descripcion, const QString& Cuenta) {
  Descripcion.clear();
  return formaA(Codigo, Descripcion, Cuenta, true, {"EF", "RI", "RG", "RB", "RO"});
}

// With Cuenta empty, the typed code is looked up only among the optional codes.
bool EsCuentaCheque(const QString& Codigo, QString& Descripcion, const QString& Cuenta) {
  return formaA(Codigo, Descripcion, Cuenta, false, {"CH"});
}

bool EsCuentaTarjeta(const QString& Codigo, QString& Descripcion, const QString& Cuenta) {
  return formaA(Codigo, Descripcion, Cuenta, false, {"TJ"});
}

// Two columns must agree: TipoVista "BC" and MedioDePago "CH". Both are trimmed, however the
// account was found, so claseSegun is not used.
bool EsCuentaBanco(const QString& CodigoOpcional, QString& Cuenta, const QString&, QString& Descripcion) {
  return formaB(CodigoOpcional, Cuenta, Descripcion, false, [](db::Recordset& rs, bool) {
    return Texto(rs.value(QStringLiteral("TipoVista"))).trimmed().compare(QLatin1String("BC"), Qt::CaseInsensitive) == 0 &&
           medio(rs).trimmed().compare(QLatin1String("CH"), Qt::CaseInsensitive) == 0;
  });
}

// With both codes blank this still searches for an account whose Codigo is blank, where
// EsCuentaBanco and EsCuentaDB return false without a read.
bool EsCuentaDC(const QString& CodigoOpcional, QString& Cuenta, const QString&, QString& Descripcion) {
  return formaB(CodigoOpcional, Cuenta, Descripcion, true,
                [](db::Recordset& rs, bool porOpcional) { return claseSegun(rs, porOpcional, "DC"); });
}

bool EsCuentaDB(const QString& CodigoOpcional, QString& Cuenta, const QString&, QString& Descripcion) {
  return formaB(CodigoOpcional, Cuenta, Descripcion, false,
                [](db::Recordset& rs, bool porOpcional) { return claseSegun(rs, porOpcional, "DB"); });
}

}  // namespace accounting
