/*
 * Looks up accounts, document numbers and tasks through short queries, trying the next form of a
 * code only after the last one gave no result. The two account lookups go through Consultas, which
 * opens its queries in the caller's recordset, so a new attempt replaces the rows of the one
 * before. Their statements run as steps of a StepRunner, with results kept outside the step
 * lambdas so that a failed step leaves the value reached so far. The document and task lookups
 * read into a recordset of their own and hand no row back.
 */
#include "lookup/ExisteCliPro.h"

#include "common/Codigos.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace lookup {

namespace {

constexpr int kAnchoTarea = 4;

QString texto(const rt::Value& v) { return rt::toText(helper::utiles().ValorCampo(v)); }

// The queries of one lookup, in the caller's recordset.
class Consultas {
 public:
  Consultas(db::Recordset& rs, bool soloLectura)
      : db_(data::gDB()), rs_(rs), cursor_(soloLectura ? db::adOpenForwardOnly : db::adOpenDynamic),
        bloqueo_(soloLectura ? db::adLockReadOnly : db::adLockOptimistic) {}

  QString literal(const QString& valor) { return db_.SQLValue(rt::Value(valor), QStringLiteral("'")); }

  // Whether a row came back.
  bool hay(const QString& tabla, const QString& condicion) {
    // Table and condition enter the text as they are, so values must have gone through literal
    // first. With nolock the read does not wait for other sessions' locks and may see uncommitted
    // rows.
    QString sql = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" with(nolock) WHERE ") + condicion;
    db_.AbrirRecordset(sql, rs_, nullptr, cursor_, bloqueo_);
    return !rs_.EOF();
  }
  bool porCodigo(const QString& tabla, const QString& codigo) {
    return hay(tabla, QStringLiteral("CODIGO = ") + literal(codigo));
  }
  bool porCodigoOpcional(const QString& tabla, const QString& codigo) {
    return hay(tabla, QStringLiteral("CODIGOOPCIONAL = ") + literal(codigo));
  }
  QString codigo() { return texto(rs_.value(QStringLiteral("CODIGO"))); }

 private:
  data::DB_Dll& db_;
  db::Recordset& rs_;
  int cursor_;
  int bloqueo_;
};

using common::sinBlancos::es;

}  // namespace

bool ExisteCliPro(const QString& Tabla, QString& Codigo, db::Recordset& Rs, bool SoloLectura, int32_t Sucursal) {
  Consultas q(Rs, SoloLectura);
  common::StepRunner paso(QStringLiteral("ExisteCliPro"));
  // The searches use this trimmed copy; the caller's Codigo is written only on an optional-code
  // match.
  const QString codigo = Codigo.trimmed();
  bool existe = false;
  paso.ejecuta([&] {
    // 1. A customer branch: only the branch table.
    if (Sucursal >= 1) {
      paso([&] {
        existe = q.hay(QStringLiteral("MA_CUENTASSUC"),
                       QStringLiteral("CODIGO = ") + q.literal(codigo) + QStringLiteral(" AND SUCURSAL = ") +
                           QString::number(Sucursal));
      });
      // Leaves the outer lambda only; a missing branch ends as false, with no search by account or
      // optional code.
      return;
    }
    // 2. By code.
    const QString tabla = es(Tabla, "MA_CUENTASSUC") ? QStringLiteral("MA_CUENTAS") : Tabla;
    paso([&] { existe = q.porCodigo(tabla, codigo); });
    if (existe) return;

    // 3. A ledger account under the customers' heading becomes a customer.
    const QString titulo = data::Session::current().TextoClientes.trimmed();
    // The heading itself is left out: with a heading of 112, code 112 has only three characters,
    // while 1120001 passes. A heading shorter than three characters never matches, as the left
    // side has exactly three.
    if (codigo.size() > 3 && es(Tabla, "vt_clientes") &&
        codigo.left(3).compare(titulo.left(3), Qt::CaseInsensitive) == 0) {
      bool cuenta = false;
      paso([&] { cuenta = q.porCodigo(QStringLiteral("MA_CUENTAS"), codigo); });
      if (cuenta) {
        // Stays false when the update fails or the connection reports errors; the search then goes
        // on to the optional code.
        bool marcada = false;
        paso([&] {
          // The row the query above found: the same trimmed code.
          QString sql = QStringLiteral("UPDATE MA_CUENTAS SET TIPOVISTA = 'CL' WHERE CODIGO = ") + q.literal(codigo);
          long afectadas = 0;
          data::gDB().EjecutaConsultaSQL(sql, afectadas);
          marcada = data::gDB().gCnn().errors().isEmpty();
        });
        if (marcada) {
          // Searched again because the recordset stands on the MA_CUENTAS row, while the caller
          // asked for the row of Tabla.
          paso([&] { existe = q.porCodigo(Tabla, codigo); });
          if (existe) return;
        }
      }
    }

    // 4 and 5. By optional code.
    paso([&] {
      const bool hay = q.porCodigoOpcional(tabla, codigo);
      if (hay) Codigo = q.codigo();
      // Set last, so that a failure while reading the code leaves the result false.
      existe = hay;
    });
  });
  return existe;
}

bool ExisteCuenta(QString& Codigo, db::Recordset& Rs, bool SoloLectura, bool& PorCodigoOpcional) {
  Consultas q(Rs, SoloLectura);
  common::StepRunner paso(QStringLiteral("ExisteCuenta"));
  const QString tabla = QStringLiteral("MA_CUENTAS");
  bool existe = false;
  paso.ejecuta([&] {
    // 1 and 2. The column PorCodigoOpcional names, the code as passed.
    paso([&] {
      const bool hay = PorCodigoOpcional ? q.porCodigoOpcional(tabla, Codigo) : q.porCodigo(tabla, Codigo);
      if (hay) Codigo = q.codigo();
      existe = hay;
    });
    if (existe) return;
    // 3. The other column.
    paso([&] {
      if (PorCodigoOpcional) {
        existe = q.porCodigo(tabla, Codigo);
      } else if (q.porCodigoOpcional(tabla, Codigo)) {
        Codigo = q.codigo();
        // Changed only after the code was read, because a repeated step picks its column by this
        // flag.
        PorCodigoOpcional = true;
        existe = true;
      }
    });
  });
  return existe;
}

QString ExisteNumeroDocumento(QString& NumeroDocumento, bool EsCliente) {
  data::DB_Dll& db = data::gDB();
  const QString tabla = EsCliente ? QStringLiteral("VT_CLIENTES") : QStringLiteral("VT_PROVEEDORES");
  db::Recordset rs;
  auto busca = [&](const QString& candidato, QString& codigo) {
    if (!db.ExisteEnTabla(tabla, candidato, QStringLiteral("NUMERO_DOCUMENTO"), &rs, rt::Value(int32_t(8)), QString(),
                          true))
      return false;
    codigo = texto(rs.value(QStringLiteral("CODIGO")));
    return true;
  };

  QString codigo;
  // 1. As typed.
  if (busca(NumeroDocumento, codigo)) return codigo;
  // 2. Without separators.
  const helper::ClsUtiles& u = helper::utiles();
  const QString limpio =
      u.QuitaCaracteres(u.QuitaCaracteres(NumeroDocumento, QStringLiteral("-"), QStringLiteral("/"), QStringLiteral("\\")),
                        QStringLiteral("."), QStringLiteral(" "))
          .trimmed();
  if (busca(limpio, codigo)) return codigo;
  // A match on either earlier try leaves the number as typed.
  NumeroDocumento = limpio;
  // 3. Two, the middle and one characters joined by each usual separator.
  if (limpio.size() > 6) {
    for (const char* separador : {"-", "/", "\\", ".", " "}) {
      const QString s = QLatin1String(separador);
      // The middle part takes all but three characters: 20123456789 gives 20-12345678-9, and the
      // shortest length allowed here, as in 1234567, gives 12-3456-7.
      const QString candidato = limpio.left(2) + s + limpio.mid(2, limpio.size() - 3) + s + limpio.right(1);
      if (busca(candidato, codigo)) return codigo;
    }
  }
  return QString();
}

bool PuedeModificarImporte(const QString& IdTarea) {
  data::DB_Dll& db = data::gDB();
  common::StepRunner paso(QStringLiteral("PuedeModificarImporte"));
  db::Recordset rs;
  bool puede = false;
  paso.ejecuta([&] {
    QString tarea;
    paso([&] { tarea = helper::utiles().AjustaCodigo(IdTarea.trimmed(), kAnchoTarea); });
    paso([&] {
      QString sql = QStringLiteral("SELECT * FROM V_TA_TAREAS with(nolock) WHERE IDTAREA = ") +
                    db.SQLValue(rt::Value(tarea), QStringLiteral("'"));
      db.AbrirRecordset(sql, rs);
    });
    paso([&] {
      if (!rs.EOF()) puede = rt::CBool(rs.value(QStringLiteral("modificavalor")));
    });
  });
  // Stands outside the runner, so the recordset is closed also when a failed step ends the run
  // early.
  db.CierraRecordset(rs);
  return puede;
}

}  // namespace lookup
