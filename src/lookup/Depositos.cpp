#include "lookup/Depositos.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace lookup {

namespace {

constexpr int kAnchoCodigo = 4;


bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

QString ObtieneDepositoDefault(const QString& Usuario, bool DepositoDiferencias, QString& MotivoDiferencias,
                               bool& BloqueaDiferencias) {
  data::DB_Dll& db = data::gDB();
  auto literal = [&db](const QString& v) { return db.SQLValue(rt::Value(v), QStringLiteral("'")); };

  // 1. The distribution centre and the default deposit.
  const QString centro = data::Cfg(QStringLiteral("DEPOSITO_CENTRODISTRIBUCION")).trimmed();
  const QString porDefecto = data::Cfg(QStringLiteral("DepositoDefault")).trimmed();

  // 2. The operator's deposit and business unit.
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT IDDEPOSITO, UNEGOCIO FROM TA_USUARIOS with(nolock) WHERE LTRIM(RTRIM(NOMBRE)) = ") +
                literal(Usuario.trimmed());
  db.AbrirRecordset(sql, rs);
  QString propio, unidad;
  if (!rs.EOF()) {
    propio = db::fieldText(rs, "IDDEPOSITO");
    unidad = db::fieldText(rs, "UNEGOCIO");
  }
  if (unidad.trimmed().isEmpty()) unidad = data::Cfg(QStringLiteral("UNEGOCIO"));

  // 3 and 4. A unit with associated deposits: an empty text counts as none.
  QString resultado;
  sql = QStringLiteral("SELECT * FROM v_ta_unidadnegocio with(nolock) WHERE codigo = ") +
        literal(helper::utiles().AjustaCodigo(unidad, kAnchoCodigo)) +
        QStringLiteral(" AND depositosasociados IS NOT NULL AND depositosasociados <> ''");
  db.AbrirRecordset(sql, rs);
  if (!rs.EOF()) {
    resultado = db::fieldText(rs, DepositoDiferencias ? "IDDEPOSITODIF" : "DEPOSITOSASOCIADOS");
    MotivoDiferencias = db::fieldText(rs, "MOTIVOPARADIFERENCIAS");
    const rt::Value modifica = rs.value(QStringLiteral("MODIFICADIFERENCIAS"));
    BloqueaDiferencias = modifica.isNull() || rt::toText(modifica).isEmpty() || !rt::CBool(modifica);
    db.CierraRecordset(rs);
  } else {
    // 5. The unit's deposits in code order.
    sql = QStringLiteral("SELECT * FROM @admin_v_ta_deposito with(nolock) WHERE UNIDADNEGOCIO = ") + literal(unidad) +
          QStringLiteral(" ORDER BY IDDEPOSITO");
    db.AbrirRecordset(sql, rs);
    bool vistoPorDefecto = false;
    while (!rs.EOF()) {
      resultado = db::fieldText(rs, "IdDeposito");
      const QString r = resultado.trimmed();
      if (igual(r, centro)) {
        resultado = centro;
        break;
      }
      if (igual(r, propio.trimmed())) {
        resultado = propio;
        break;
      }
      if (igual(r, porDefecto)) vistoPorDefecto = true;
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    if (!igual(resultado, centro) && !porDefecto.isEmpty() && !igual(resultado, porDefecto) && vistoPorDefecto)
      resultado = porDefecto;
  }

  // 6.
  return resultado.trimmed().isEmpty() ? propio : resultado;
}

QString ObtieneDepositoDefault(const QString& Usuario) {
  QString motivo;
  bool bloquea = false;
  return ObtieneDepositoDefault(Usuario, false, motivo, bloquea);
}

bool DepositoPerteneceUnegocio(const QString& Unegocio, const QString& Deposito) {
  data::DB_Dll& db = data::gDB();
  QString sql = QStringLiteral("SELECT * FROM v_ta_deposito with(nolock) WHERE iddeposito = ") +
                db.SQLValue(rt::Value(helper::utiles().AjustaCodigo(Deposito, kAnchoCodigo)), QStringLiteral("'"));
  db::Recordset rs;
  db.AbrirRecordset(sql, rs);
  bool pertenece = false;
  if (!rs.EOF()) {
    const QString unidad = db::fieldText(rs, "UnidadNegocio").trimmed();
    pertenece = unidad.isEmpty() || igual(unidad, Unegocio.trimmed());
  }
  db.CierraRecordset(rs);
  return pertenece;
}

}  // namespace lookup
