// Journals, entry numbers and the entry lookup.
#include "accounting/ast.h"
#include "accounting/astComun.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/db/Literals.h"
#include "platform/runtime/Conversions.h"

namespace accounting {

using namespace ast_detalle;

QString ObtieneTCEquivalente(const QString& TC) {
  struct Equivalencia {
    const char* tipo;
    const char* clave;
  };
  static constexpr Equivalencia kTabla[] = {
      {"FCC", "EQU_FCC"}, {"FPC", "EQU_FPC"}, {"FP", "EQU_FP"},     {"NCC", "EQU_NCC"},   {"LNCC", "EQU_NCC"},
      {"NDC", "EQU_NDC"}, {"LNDC", "EQU_NDC"}, {"PG", "EQU_PG"},    {"FC", "EQU_FC"},     {"NC", "EQU_NC"},
      {"ND", "EQU_ND"},   {"CB", "EQU_CB"},   {"CBCT", "EQU_CBCT"}, {"TK", "EQU_TK"},     {"TKFC", "EQU_TKFC"},
  };
  const QString tipo = TC.trimmed();
  for (const Equivalencia& e : kTabla)
    if (tipo.compare(QLatin1String(e.tipo), Qt::CaseInsensitive) == 0) return data::Cfg(QLatin1String(e.clave)).trimmed();
  return tipo;
}

QString ObtieneTipoRegCont(const QString& TC) {
  QString resultado;
  common::StepRunner paso = Protocolo(QStringLiteral("ObtieneTipoRegCont$"));
  paso.ejecuta([&] {
    std::optional<rt::Value> subdiario;
    paso([&] {
      subdiario = PrimerValor(QStringLiteral("SELECT TOP 1 Subdiario FROM MA_SUBDIARIOSCOMPROBANTES with(nolock) WHERE TC = ") +
                                  Lit(helper::utiles().AjustaCodigo(TC.trimmed())),
                              QStringLiteral("Subdiario"));
    });
    if (!subdiario) {
      resultado = QStringLiteral("    ");
      return;
    }
    const QString codigo = Texto(*subdiario);
    paso([&] {
      const bool existe =
          PrimerValor(QStringLiteral("SELECT TOP 1 CODIGO FROM MA_SUBDIARIOS with(nolock) WHERE CODIGO = ") + Lit(codigo),
                      QStringLiteral("CODIGO"))
              .has_value();
      resultado = existe ? codigo : QStringLiteral("    ");
    });
  });
  return resultado;
}

namespace {

// The journal condition: a blank journal counts together with U+00FF + "RS".
QString condicionDiario(const QString& diario) {
  const QString d = diario.trimmed();
  if (!d.isEmpty()) return QStringLiteral("TIPO_REG = ") + Lit(d);
  return QStringLiteral("(TIPO_REG = ") + Lit(QString(QChar(0xFF)) + QStringLiteral("RS")) +
         QStringLiteral(" OR TIPO_REG = '')");
}

}  // namespace

int32_t ValidaTCRegistraciones(int Mes, const rt::Value& Periodo, const QString& TipoReg) {
  int32_t n = 0;
  common::StepRunner paso = Protocolo(QStringLiteral("ValidaTCRegistraciones"));
  paso.ejecuta([&] {
    QString condicion;
    paso([&] {
      const double periodo = Periodo.isNumeric() ? rt::toDouble(Periodo) : rt::Val(rt::toText(Periodo));
      condicion = QStringLiteral(" WHERE MES_OPERATIVO = ") + Num(int64_t(Mes)) + QStringLiteral(" AND ") +
                  condicionDiario(TipoReg) + QStringLiteral(" AND PERIODO = ") + db::numberLiteral(periodo);
    });
    paso([&] {
      const auto mayor = PrimerValor(
          QStringLiteral("SELECT MAX([NUMERO ASIENTO]) AS MAYOR FROM @ADMIN_MV_ASIENTOS with(nolock)") + condicion,
          QStringLiteral("MAYOR"));
      const auto m = mayor ? Numero(*mayor) : std::nullopt;
      n = m ? static_cast<int32_t>(m->raw() / rt::Money::kScale) + 1 : 1;
    });
    paso([&] {
      const bool ocupado =
          PrimerValor(QStringLiteral("SELECT TOP 1 [NUMERO ASIENTO] AS N FROM @ADMIN_MV_ASIENTOSCCOSTO with(nolock)") + condicion +
                          QStringLiteral(" AND [NUMERO ASIENTO] = ") + Num(int64_t(n)),
                      QStringLiteral("N"))
              .has_value();
      if (!ocupado) return;
      const auto mayor = PrimerValor(
          QStringLiteral("SELECT MAX([NUMERO ASIENTO]) AS MAYOR FROM @ADMIN_MV_ASIENTOSCCOSTO with(nolock)") + condicion,
          QStringLiteral("MAYOR"));
      const auto m = mayor ? Numero(*mayor) : std::nullopt;
      if (m) n = static_cast<int32_t>(m->raw() / rt::Money::kScale) + 1;
    });
  });
  return n;
}

bool ExisteAsiento(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                   QString& Referencia, const QString& Cuenta, bool SinBloqueo) {
  if (TC.trimmed().compare(QLatin1String("OC"), Qt::CaseInsensitive) == 0) return false;
  QString sql = QStringLiteral("SELECT TOP 1 MES_OPERATIVO, [NUMERO ASIENTO] FROM MV_ASIENTOS") +
                (SinBloqueo ? QStringLiteral(" with(nolock)") : QString()) + QStringLiteral(" WHERE TC = ") +
                Lit(helper::utiles().AjustaCodigo(TC, 4)) + QStringLiteral(" AND SUCURSAL = ") + Lit(Sucursal) +
                QStringLiteral(" AND NUMERO = ") + Lit(Numero) + QStringLiteral(" AND LETRA = ") + Lit(Letra);
  if (!Cuenta.isEmpty()) sql += QStringLiteral(" AND CUENTA = ") + Lit(Cuenta);
  db::Recordset rs;
  Abre(sql, rs);
  if (rs.EOF()) {
    data::gDB().CierraRecordset(rs);
    return false;
  }
  const auto mes = ast_detalle::Numero(rs.value(QStringLiteral("MES_OPERATIVO")));
  const auto asiento = ast_detalle::Numero(rs.value(QStringLiteral("NUMERO ASIENTO")));
  Referencia = Ceros(mes.value_or(rt::Money()), 2) + QStringLiteral(" - ") + Ceros(asiento.value_or(rt::Money()), 6);
  data::gDB().CierraRecordset(rs);
  return true;
}

}  // namespace accounting
