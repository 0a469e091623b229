#include "data/Settings.h"

#include "data/DB_Dll.h"
#include "platform/runtime/StepProtocol.h"
#include "data/RutinaErrores.h"
#include "data/Secrets.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace helper;

namespace data {

namespace {

const QString kTablaConfiguracion = QStringLiteral("TA_CONFIGURACION");

// The session's settings table, set to TA_CONFIGURACION when blank.
QString tablaSesion() {
  Session& s = Session::current();
  if (s.TablaConfiguracion.trimmed().isEmpty()) s.TablaConfiguracion = kTablaConfiguracion;
  return s.TablaConfiguracion;
}

bool esClaveFecha(const QString& clave) {
  const QString t = rt::Trim(clave);
  return t.compare(QLatin1String("[FECHA DESDE]"), Qt::CaseInsensitive) == 0 ||
         t.compare(QLatin1String("[FECHA HASTA]"), Qt::CaseInsensitive) == 0;
}

QString textoCampo(const rt::Value& v) { return rt::toText(utiles().ValorCampo(v)); }

void cierraSinFalla(DB_Dll& base, db::Recordset& rs) {
  try {
    base.CierraRecordset(rs);
  } catch (const rt::RuntimeError&) {
  }
}

struct Lectura {
  QString valor;
  QString aux;
  bool auxLeido = false;
  bool fallo = false;
};

// The row of `clave` as the readers answer it: the value (the auxiliary one for `soloAux`, a
// secret deciphered) and the auxiliary value.
void leeFila(const db::Recordset& rs, const QString& clave, bool soloAux, Lectura& r) {
  const QString aux = textoCampo(rs.value(QStringLiteral("ValorAux")));
  QString valor = soloAux ? aux : textoCampo(rs.value(QStringLiteral("Valor")));
  if (!soloAux && secretos::EsClaveSecreta(clave)) valor = secretos::Descifra(clave, valor);
  r.valor = valor;
  r.aux = aux;
}

// What Cfg answers after the THEME rule.
QString conTema(const QString& clave, const QString& valor) {
  if (rt::Trim(clave).compare(QLatin1String("THEME"), Qt::CaseInsensitive) == 0 && rt::Trim(valor).isEmpty())
    return QStringLiteral("1");
  return valor;
}

// Steps 2 to 8 of the readers: `soloAux` is CfgAux (its value condition, its result, no THEME
// rule).
Lectura lee(DB_Dll& base, db::Connection* conexion, const QString& tabla, const QString& clave,
            const QString& rutina, bool soloAux, const QString& valorBuscado) {
  Lectura r;
  db::Recordset rs;
  QString sql;
  // Ignore goes on with the next step; any other answer (Retry too: the step would read the
  // recordset that could not be opened) closes the recordset and returns "".
  rt::StepRunner paso(rutina, [&](const rt::RuntimeError& e) {
    r.fallo = true;
    const int respuesta = data::ManejaError(e, ui::vbAbortRetryIgnore | ui::vbCritical, rutina);
    return respuesta == ui::vbIgnore ? respuesta : 0;
  });
  try {
    paso([&] {
      QString s = QStringLiteral("SELECT VALOR, valoraux FROM ") + tabla +
                  QStringLiteral(" with(nolock)  WHERE CLAVE = ") + db::textLiteral(rt::Trim(clave));
      if (soloAux && !valorBuscado.isEmpty()) s += QStringLiteral(" AND VALOR = ") + db::textLiteral(valorBuscado);
      sql = s;
    });
    paso([&] {
      if (esClaveFecha(clave)) sql = sql.toUpper();
    });
    paso([&] { base.AbrirRecordset(sql, rs, conexion, db::adOpenForwardOnly, db::adLockReadOnly, -1, true); });
    paso([&] {
      if (rs.EOF()) {
        r.valor = QStringLiteral(" ");
        r.aux = QString();
      } else {
        leeFila(rs, clave, soloAux, r);
      }
      r.auxLeido = true;
    });
    paso([&] { base.CierraRecordset(rs); });
  } catch (const rt::SalirRutina&) {
    cierraSinFalla(base, rs);
    r.valor = QString();
    return r;
  }
  if (!soloAux) r.valor = conTema(clave, r.valor);
  return r;
}

// GrabaCfg and GrabaCfgKV. Each failing step goes to the common error routine with Retry and
// Cancel: Retry repeats it, Cancel gives up and the write is reported as not done.
bool escribe(DB_Dll& base, const QString& tabla, const QString& clave, const rt::Value& valor,
             const QString& valorAux, bool politica, const QString& grupo, bool recorta, bool borra,
             bool auxSiempreRecortado, const QString& rutina) {
  db::Recordset rs;
  QString sql;
  bool borrado = false;
  rt::StepRunner paso(rutina, [&](const rt::RuntimeError& e) {
    const int r = data::ManejaError(e, ui::vbRetryCancel | ui::vbCritical, rutina);
    return r == ui::vbRetry ? r : 0;
  });
  try {
    paso([&] {
      sql = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" with(nolock)  WHERE CLAVE = ") +
            db::textLiteral(rt::Trim(clave));
    });
    paso([&] { base.AbrirRecordset(sql, rs, &base.gCnn(), db::adOpenDynamic, db::adLockOptimistic, -1, true); });
    paso([&] {
      if (rs.EOF()) {
        rs.AddNew();
      } else if (borra) {
        rs.Delete();
        borrado = true;
      } else {
        rs.MoveFirst();
      }
    });
    if (!borrado) {
      paso([&] {
        const ClsUtiles& u = utiles();
        const QString claveGuardada = rt::UCase(rt::Trim(clave));
        QString texto = rt::toText(u.ValorCampo(valor));
        if (recorta) texto = rt::Trim(texto);
        if (secretos::EsClaveSecreta(clave)) texto = secretos::Cifra(clave, texto);
        rs.Fields(QStringLiteral("Grupo")) = u.ValorCampo(rt::Value(grupo));
        rs.Fields(QStringLiteral("Clave")) = u.ValorCampo(rt::Value(claveGuardada));
        rs.Fields(QStringLiteral("Valor")) = u.ValorCampo(rt::Value(texto));
        rs.Fields(QStringLiteral("PoliticaNegocio")) = rt::Value(politica);
        if (!valorAux.isEmpty()) {
          const QString aux = recorta || auxSiempreRecortado ? rt::Trim(valorAux) : valorAux;
          rs.Fields(QStringLiteral("ValorAux")) = u.ValorCampo(rt::Value(aux));
        }
      });
      paso([&] { rs.Update(); });
    }
    paso([&] { base.CierraRecordset(rs); });
  } catch (const rt::SalirRutina&) {
    cierraSinFalla(base, rs);
    return false;
  }
  return true;
}

struct MemoriaPasada {
  int nivel = 0;
  QHash<QString, std::pair<QString, QString>> leidas;
};

MemoriaPasada& memoriaPasada() {
  static MemoriaPasada m;
  return m;
}

QString claveCfg(const QString& tabla, const QString& clave) {
  // Built in one piece: every setting a pass asks for makes one.
  QString k;
  k.reserve(5 + tabla.size() + clave.size());
  k += QLatin1String("Cfg|");
  k += tabla;
  k += QLatin1Char('|');
  k += clave;
  return k;
}

}  // namespace

// The pass's reads on the main connection share one read transaction of the embedded engine
// (db::Engine::shareReads): what they read is as fresh as what the pass keeps of the settings.
PasadaCfg::PasadaCfg() {
  if (++memoriaPasada().nivel == 1) gDB().gCnn().shareReads(true);
}

PasadaCfg::~PasadaCfg() {
  MemoriaPasada& m = memoriaPasada();
  if (--m.nivel == 0) {
    m.leidas.clear();
    gDB().gCnn().shareReads(false);
  }
}

bool PasadaCfg::abierta() { return memoriaPasada().nivel > 0; }

bool PasadaCfg::busca(const QString& clave, QString& valor, QString& aux) {
  const MemoriaPasada& m = memoriaPasada();
  if (m.nivel == 0) return false;
  const auto it = m.leidas.constFind(clave);
  if (it == m.leidas.cend()) return false;
  valor = it->first;
  aux = it->second;
  return true;
}

void PasadaCfg::guarda(const QString& clave, const QString& valor, const QString& aux) {
  MemoriaPasada& m = memoriaPasada();
  if (m.nivel > 0) m.leidas.insert(clave, {valor, aux});
}

void PasadaCfg::olvida() { memoriaPasada().leidas.clear(); }

namespace {

// What leeAntes makes of a list of keys, kept for the next call with the same list and table
// (a scan asks for the same four every time): texts of the keys alone, no setting's value.
struct ClavesAntes {
  struct Pedida {
    QString clave;    // trimmed
    QString llave;    // the pass's key
    QString literal;  // as the statement writes it
  };
  QString tabla;
  std::vector<std::string> nombres;
  std::vector<Pedida> pedidas;  // the keys a read can answer, in the order given
  QString sql;                  // the statement for all of them
};

QString sentenciaAntes(const QString& tabla, const std::vector<const ClavesAntes::Pedida*>& pedidas) {
  // One equality per key, joined by UNION ALL: each part is one look in the key's index, where
  // an IN list of more than two values makes the embedded engine build a table of them first
  // (most of the statement's work). The keys are distinct, so each row comes once, as with IN.
  const QString cabeza = QStringLiteral("SELECT CLAVE, VALOR, valoraux FROM ") + tabla +
                         QStringLiteral(" with(nolock)  WHERE CLAVE = ");
  QString sql;
  for (const ClavesAntes::Pedida* p : pedidas) {
    if (!sql.isEmpty()) sql += QStringLiteral(" UNION ALL ");
    sql += cabeza + p->literal;
  }
  return sql;
}

const ClavesAntes& clavesAntes(const QString& tabla, std::initializer_list<const char*> claves) {
  static ClavesAntes hechas;
  bool iguales = hechas.tabla == tabla && hechas.nombres.size() == claves.size();
  if (iguales) {
    auto n = hechas.nombres.cbegin();
    for (const char* c : claves)
      if (*n++ != c) iguales = false;
  }
  if (iguales) return hechas;
  hechas = ClavesAntes{};
  hechas.tabla = tabla;
  std::vector<const ClavesAntes::Pedida*> todas;
  for (const char* c : claves) {
    hechas.nombres.emplace_back(c);
    const QString clave = rt::Trim(QLatin1String(c));
    if (clave.isEmpty() || esClaveFecha(clave)) continue;
    hechas.pedidas.push_back({clave, claveCfg(tabla, clave), db::textLiteral(clave)});
  }
  for (const ClavesAntes::Pedida& p : hechas.pedidas) todas.push_back(&p);
  hechas.sql = sentenciaAntes(tabla, todas);
  return hechas;
}

}  // namespace

void PasadaCfg::leeAntes(std::initializer_list<const char*> claves) {
  DB_Dll& base = gDB();
  if (!abierta() || !base.gOpenFlag) return;
  const QString tabla = tablaSesion();
  const ClavesAntes& hechas = clavesAntes(tabla, claves);
  std::vector<const ClavesAntes::Pedida*> faltan;
  QStringList pedidas, llaves;
  for (const ClavesAntes::Pedida& p : hechas.pedidas) {
    QString v, aux;
    // A key asked twice (letter case aside) would find its row twice: it is read on its own.
    if (busca(p.llave, v, aux) || pedidas.contains(p.clave, Qt::CaseInsensitive)) continue;
    pedidas << p.clave;
    llaves << p.llave;
    faltan.push_back(&p);
  }
  if (pedidas.isEmpty()) return;
  // Copies: a read that waits on the operator may run another pass's list meanwhile.
  QString sql = faltan.size() == hechas.pedidas.size() ? hechas.sql : sentenciaAntes(tabla, faltan);
  db::Recordset rs;
  QHash<int, Lectura> halladas;
  QSet<int> repetidas;
  bool ajena = false;
  try {
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    if (rs.State() == 0) return;
    for (; !rs.EOF(); rs.MoveNext()) {
      // The server matched the row to one of the keys; which one, without regard to case or
      // trailing blanks, as it compares.
      const QString guardada = rt::Trim(textoCampo(rs.value(QStringLiteral("Clave"))));
      qsizetype i = pedidas.size() - 1;
      while (i >= 0 && pedidas[i].compare(guardada, Qt::CaseInsensitive) != 0) --i;
      if (i < 0) {
        ajena = true;
        continue;
      }
      if (halladas.contains(int(i))) repetidas.insert(int(i));
      Lectura r;
      leeFila(rs, pedidas[i], false, r);
      halladas.insert(int(i), r);
    }
    base.CierraRecordset(rs);
  } catch (const rt::RuntimeError&) {
    cierraSinFalla(base, rs);
    return;
  }
  for (qsizetype i = 0; i < pedidas.size(); ++i) {
    if (repetidas.contains(int(i))) continue;
    const auto it = halladas.constFind(int(i));
    if (it != halladas.cend()) {
      guarda(llaves[i], conTema(pedidas[i], it->valor), it->aux);
    } else if (!ajena) {
      // A row the keys cannot name (the server's comparison is wider than ours) might be this
      // one's: then the absent ones are left to their own reads.
      guarda(llaves[i], QStringLiteral(" "), QString());
    }
  }
}

LecturaCfg LeeCfg(const QString& Clave) {
  LecturaCfg out;
  DB_Dll& base = gDB();
  if (!base.gOpenFlag) {
    out.fallo = true;
    return out;
  }
  const Lectura r = lee(base, nullptr, tablaSesion(), Clave, QStringLiteral("Cfg"), false, QString());
  out.valor = r.valor;
  out.aux = r.aux;
  out.fallo = r.fallo;
  return out;
}

QString Cfg(const QString& Clave, QString& ValorAux) {
  DB_Dll& base = gDB();
  if (!base.gOpenFlag) return QString();
  const QString tabla = tablaSesion();
  const bool pasada = PasadaCfg::abierta();
  if (pasada) {
    QString valor;
    if (PasadaCfg::busca(claveCfg(tabla, Clave), valor, ValorAux)) return valor;
  }
  const Lectura r = lee(base, nullptr, tabla, Clave, QStringLiteral("Cfg"), false, QString());
  if (r.auxLeido) ValorAux = r.aux;
  if (pasada && r.auxLeido && !r.fallo) PasadaCfg::guarda(claveCfg(tabla, Clave), r.valor, r.aux);
  return r.valor;
}

QString Cfg(const QString& Clave) {
  QString aux;
  return Cfg(Clave, aux);
}

QString CfgAux(const QString& Clave, const QString& Valor) {
  DB_Dll& base = gDB();
  return lee(base, nullptr, tablaSesion(), Clave, QStringLiteral("CfgAux"), true, Valor).valor;
}

QString CfgKV(const QString& Clave, QString& ValorAux) {
  DB_Dll& base = gDBEstadisticas();
  const Lectura r = lee(base, &base.gCnn(), kTablaConfiguracion, Clave, QStringLiteral("CfgKV"), false, QString());
  if (r.auxLeido) ValorAux = r.aux;
  return r.valor;
}

QString CfgKV(const QString& Clave) {
  QString aux;
  return CfgKV(Clave, aux);
}

bool GrabaCfg(const QString& Clave, const rt::Value& Valor, const QString& ValorAux, bool PoliticaNegocio,
              const QString& Grupo, bool Recorta, bool Borra) {
  PasadaCfg::olvida();
  const QString tabla = tablaSesion();
  return escribe(gDB(), tabla, Clave, Valor, ValorAux, PoliticaNegocio, Grupo, Recorta, Borra, false,
                 QStringLiteral("GrabaCfg"));
}

bool GrabaCfgKV(const QString& Clave, const rt::Value& Valor, const QString& ValorAux, bool PoliticaNegocio,
                const QString& Grupo, bool Recorta) {
  PasadaCfg::olvida();
  return escribe(gDBEstadisticas(), kTablaConfiguracion, Clave, Valor, ValorAux, PoliticaNegocio, Grupo, Recorta,
                 false, true, QStringLiteral("GrabaCfgKV"));
}

bool CfgEsSi(const QString& texto) { return texto.compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0; }

bool CfgEsSiRecortado(const QString& texto) { return CfgEsSi(rt::Trim(texto)); }

bool CfgNoEsNo(const QString& texto) {
  const QString t = rt::Trim(texto);
  return !t.isEmpty() && t.compare(QLatin1String("NO"), Qt::CaseInsensitive) != 0;
}

double CfgNumero(const QString& texto) { return rt::Val(texto); }

int32_t CfgEntero(const QString& texto) { return rt::CLng(rt::Value(rt::Val(texto))); }

QString CarpetaFormulariosEfactura() {
  const QString propia =
      Cfg(helper::sistema().NombreEquipo().toUpper() + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA")).trimmed();
  return propia.isEmpty() ? Cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA")).trimmed() : propia;
}

}  // namespace data
