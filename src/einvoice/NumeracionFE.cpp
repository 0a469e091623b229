// The numbering check of the electronic points of sale and the numbering-row update.
#include "einvoice/NumeracionFE.h"

#include "common/ManejaError.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

namespace einvoice {

namespace {

const QString kProceso = QStringLiteral("ActualizaNumeracionTalonario");

// The fixed texts of a created row.
struct Codigo {
  const char* tc;
  const char* descripcion;
  const char* debeHaber;
  const char* es;
  const char* signo;
};
constexpr Codigo kCodigos[] = {{"FC", "FACTURA", "D", "S", "1"},
                               {"NC", "NOTA DE CREDITO", "H", "E", "0"},
                               {"ND", "NOTA DE DEBITO", "D", "S", "1"},
                               {"CBCT", "COBRANZA CONTADO", "H", "", "0"},
                               {"CBFP", "COBRANZA PROFORMA", "H", "", "0"}};

const Codigo* buscaCodigo(const QString& tc) {
  for (const Codigo& c : kCodigos)
    if (tc.compare(QLatin1String(c.tc), Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

void progreso(const QString& linea) { DisplayFE().agregaMensaje(linea); }

QString texto(const char* t) { return db::textLiteral(QString::fromLatin1(t)); }

// Runs one statement; a failure goes to the progress log and the error log.
bool ejecuta(QString sql) {
  data::DB_Dll& db = data::gDB();
  long filas = 0;
  db.EjecutaConsultaSQL(sql, filas);
  const db::Errors& errores = db.gCnn().errors();
  if (errores.isEmpty()) return true;
  // A copy: recording the error opens a recordset, which clears the connection's errors.
  const db::Error e = errores.first();
  progreso(QStringLiteral("* ERROR: ") + e.description);
  QString proceso = kProceso;
  common::RegistraError(sql, proceso, e.number, e.description);
  return false;
}

// The first row of a read-only query: its `campo`, or nothing. `abierta` false when the query
// could not be opened (AbrirRecordset has said why).
std::optional<QString> primera(QString sql, const char* campo, bool& abierta) {
  data::DB_Dll& db = data::gDB();
  db::Recordset rs;
  db.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  abierta = rs.State() == db::adStateOpen;
  if (!abierta) return std::nullopt;
  std::optional<QString> r;
  if (!rs.EOF()) r = db::fieldText(rs, campo);
  db.CierraRecordset(rs);
  return r;
}

// The book of the point of sale in `tabla`: the one whose A_SUC_DEFAULT is that point of sale,
// else the code's highest plus one (0 for a code without any). -1 when a query failed.
int libro(const QString& tabla, const QString& codigo, const QString& sucursal) {
  bool abierta = false;
  const std::optional<QString> propio =
      primera(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE [CODIGO] = ") + codigo +
                  QStringLiteral(" AND A_SUC_DEFAULT = ") + sucursal,
              "Talonario", abierta);
  if (!abierta) return -1;
  if (propio) return static_cast<int>(rt::Val(*propio));
  const std::optional<QString> maximo =
      primera(QStringLiteral("SELECT max(talonario) as talonario FROM ") + tabla + QStringLiteral(" WHERE [CODIGO] = ") + codigo,
              "talonario", abierta);
  if (!abierta) return -1;
  if (!maximo || maximo->trimmed().isEmpty()) return 0;
  return static_cast<int>(rt::Val(*maximo)) + 1;
}

// Whether the book's row exists; nothing when the query failed.
std::optional<bool> existe(const QString& tabla, const QString& codigo, int talonario) {
  bool abierta = false;
  const std::optional<QString> fila = primera(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE [CODIGO] = ") +
                                                  codigo + QStringLiteral(" AND [TALONARIO] = ") + QString::number(talonario),
                                              "CODIGO", abierta);
  if (!abierta) return std::nullopt;
  return fila.has_value();
}

struct Siguientes {
  QString a, b, c, m, x;
};

QString alta(const Codigo& k, const QString& codigo, const QString& sucursal, const QString& unegocio, int talonario,
             const Siguientes& s) {
  QStringList columnas{QStringLiteral("CODIGO"), QStringLiteral("DESCRIPCION"), QStringLiteral("DEBEHABER"), QStringLiteral("ES"),
                       QStringLiteral("Signo"), QStringLiteral("SISTEMA"), QStringLiteral("PIDEVENCIMIENTO"),
                       QStringLiteral("ModificaNumeracion")};
  QStringList valores{codigo, texto(k.descripcion), texto(k.debeHaber), texto(k.es), texto(k.signo),
                      QStringLiteral("'Ventas'"), QStringLiteral("1"), QStringLiteral("1")};
  auto letra = [&](QChar l, const QString& ultimo, const QString& desde, const QString& hasta, const QString& suc) {
    for (const char* sufijo : {"_ULTIMO_NRO", "_NRO_DESDE", "_NRO_HASTA", "_SUC_DEFAULT"}) columnas << l + QLatin1String(sufijo);
    valores << ultimo << desde << hasta << suc;
  };
  const QString uno = QStringLiteral("1"), tope = QStringLiteral("99999999"), cero = QStringLiteral("0");
  letra(QLatin1Char('A'), s.a, uno, tope, sucursal);
  letra(QLatin1Char('B'), s.b, uno, tope, sucursal);
  letra(QLatin1Char('C'), s.c, uno, tope, sucursal);
  letra(QLatin1Char('X'), s.x, uno, tope, sucursal);
  letra(QLatin1Char('M'), s.m, uno, tope, sucursal);
  letra(QLatin1Char('E'), cero, cero, cero, cero);
  letra(QLatin1Char('R'), cero, cero, cero, cero);
  columnas << QStringLiteral("LETRAS");
  valores << QStringLiteral("'ABCMX'");
  for (const char* n : {"FechaHora_Grabacion", "FechaHora_Modificacion", "IdDeposito", "VenceM", "ObservacionesM"}) {
    columnas << QLatin1String(n);
    valores << QStringLiteral("Null");
  }
  columnas << QStringLiteral("TALONARIO") << QStringLiteral("Externo");
  valores << QString::number(talonario) << cero;
  for (const char* n : {"VenceA", "VenceB", "VenceC", "VenceE", "VenceX", "VenceR", "ObservacionesA", "ObservacionesB",
                        "ObservacionesC", "ObservacionesE", "ObservacionesX", "ObservacionesR", "CpteDGIA", "CpteDGIB",
                        "CpteDGIC", "CpteDGIE", "CpteDGIM", "CpteDGIR", "CpteDGIX"}) {
    columnas << QLatin1String(n);
    valores << QStringLiteral("Null");
  }
  columnas << QStringLiteral("UNEGOCIO");
  valores << unegocio;
  return QStringLiteral(" INSERT INTO V_TA_CPTE(") + columnas.join(QLatin1Char(',')) + QStringLiteral(") ") +
         QStringLiteral(" VALUES(") + valores.join(QLatin1Char(',')) + QStringLiteral(")");
}

// The rewrite of an existing book: A, B, C and M (the authority does not number X, whose
// numbers stay as they are).
QString cambio(const QString& tabla, const QString& codigo, int talonario, const QString& sucursal, const Siguientes& s) {
  QStringList grupos;
  auto grupo = [&](QChar l, const QString& ultimo) {
    grupos << QStringLiteral(" [%1_ULTIMO_NRO] = %2,[%1_NRO_DESDE] = 1,[%1_NRO_HASTA] = 99999999,[%1_SUC_DEFAULT] = %3")
                  .arg(l)
                  .arg(ultimo, sucursal);
  };
  grupo(QLatin1Char('A'), s.a);
  grupo(QLatin1Char('B'), s.b);
  grupo(QLatin1Char('C'), s.c);
  grupo(QLatin1Char('M'), s.m);
  return QStringLiteral("UPDATE ") + tabla + QStringLiteral(" SET ") + grupos.join(QLatin1Char(',')) +
         QStringLiteral(" WHERE CODIGO = ") + codigo + QStringLiteral(" AND TALONARIO = ") + QString::number(talonario);
}

QString siguiente(const QString& ultimo) {
  const rt::Money n = helper::utiles().TextoACurrency(ultimo);
  return QString::number(static_cast<qlonglong>(n.toDouble()) + 1);
}

// The query failed: a failure of the check, said once.
bool consultaFallida() {
  progreso(QStringLiteral("* ERROR: no se pudo leer la numeracion"));
  return false;
}

}  // namespace

bool ActualizaNumeracionTalonario(QString TC, QString Sucursal, QString Unegocio, QString UltimoA, QString UltimoB,
                                  QString UltimoC, QString UltimoM, QString UltimoX, bool SoloCrear) {
  // 1. The point of sale in four digits; always a number, so it goes into the text bare.
  const QString suc = QStringLiteral("%1").arg(static_cast<qlonglong>(rt::Val(Sucursal)), 4, 10, QLatin1Char('0'));
  helper::utiles().LiberaVentana(DisplayFE());
  // 2. The business unit.
  const QString u = Unegocio.trimmed();
  const QString unegocio = u.isEmpty() || u.contains(QLatin1String("NULL"), Qt::CaseInsensitive)
                               ? QStringLiteral("NULL")
                               : db::textLiteral(helper::utiles().AjustaCodigo(u, 4));
  // 3. The next numbers.
  const Siguientes s{siguiente(UltimoA), siguiente(UltimoB), siguiente(UltimoC), siguiente(UltimoM), siguiente(UltimoX)};
  // 4. Only the five codes have a row to create.
  const Codigo* k = buscaCodigo(TC.trimmed());
  if (!k) return false;
  const QString codigo = db::textLiteral(QString::fromLatin1(k->tc));

  // 5. V_TA_CPTE.
  bool ok = true;
  const int talonario = libro(QStringLiteral("V_TA_CPTE"), codigo, suc);
  if (talonario < 0) return consultaFallida();
  const std::optional<bool> hay = existe(QStringLiteral("V_TA_CPTE"), codigo, talonario);
  if (!hay) return consultaFallida();
  if (!*hay)
    ok = ejecuta(alta(*k, codigo, suc, unegocio, talonario, s));
  else if (!SoloCrear)
    ok = ejecuta(cambio(QStringLiteral("V_TA_CPTE"), codigo, talonario, suc, s));

  // 6. TA_COMPROBANTES: an existing book brought into step (its point of sale as text).
  const int talonarioComp = libro(QStringLiteral("TA_COMPROBANTES"), codigo, suc);
  if (talonarioComp < 0) return consultaFallida();
  const std::optional<bool> hayComp = existe(QStringLiteral("TA_COMPROBANTES"), codigo, talonarioComp);
  if (!hayComp) return consultaFallida();
  if (*hayComp && !SoloCrear)
    ok = ejecuta(cambio(QStringLiteral("TA_COMPROBANTES"), codigo, talonarioComp, db::textLiteral(suc), s)) && ok;
  return ok;
}

void VerificaPuntosDeVenta(clsCpteElect& c, const QString& unidad, ResCpteEleC& r, const UltimoAutorizado& ultimo) {
  bool escrito = true;
  auto puntoDeVenta = [&](const QString& sucursal) {
    if (sucursal.trimmed().isEmpty()) return;
    for (const char* tc : {"FC", "NC", "ND"}) {
      const QString codigo = QString::fromLatin1(tc);
      QString n[4];  // A, B, M, C
      const char* letras[] = {"A", "B", "M", "C"};
      for (int i = 0; i < 4; ++i) {
        const QString letra = QString::fromLatin1(letras[i]);
        const int16_t tipo = ObtieneTipoCpteAFIP(codigo, letra, c.pEsMiPyMEsFCE ? 1 : 0);
        const rt::Value v = ultimo(tipo, sucursal);
        n[i] = v.isNull() ? QStringLiteral("0") : QString::number(static_cast<qlonglong>(rt::Val(rt::toText(v))));
        progreso(QStringLiteral("Ultimo Comprobante: ") + n[i] + QStringLiteral(" Suc: ") + sucursal + QStringLiteral(" Letra ") +
                 letra + QStringLiteral(" TC: ") + codigo);
        r.success = true;
        r.UltimoNumero = n[i];
      }
      escrito = ActualizaNumeracionTalonario(codigo, sucursal, unidad, n[0], n[1], n[3], n[2], QString(), false) && escrito;
    }
    for (const char* tc : {"CBCT", "CBFP"}) {
      const QString cero = QStringLiteral("0");
      escrito = ActualizaNumeracionTalonario(QString::fromLatin1(tc), sucursal, unidad, cero, cero, cero, cero, QString(), true) &&
                escrito;
    }
  };

  c.pEsMiPyMEsFCE = true;
  puntoDeVenta(data::Cfg(QStringLiteral("PV_eFacturaCredito")));
  c.pEsMiPyMEsFCE = false;
  for (const char* clave : {"PV_EFACTURA", "PV_EFACTURA1", "PV_EFACTURA2", "PV_EFACTURA3", "PV_EFACTURA4"})
    puntoDeVenta(data::Cfg(QString::fromLatin1(clave)));
  if (!escrito) {
    r.success = false;
    r.Mensaje = QStringLiteral("No se pudo actualizar la numeracion de los puntos de venta electronicos");
  }
}

}  // namespace einvoice
