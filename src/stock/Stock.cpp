#include "stock/Stock.h"
#include <array>

#include <utility>
#include <vector>

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/db/Literals.h"
#include "stock/Protocolo.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace stock {

namespace {

namespace col = common::ColArticulo;

QString literal(const QString& v) { return data::gDB().SQLValue(rt::Value(v), QStringLiteral("'")); }
// A code fitted to its width as a literal. A scan asks for its article's and units' literals many
// times over; the text alone decides the literal, so the last few are kept.
template <int Ancho>
QString codigoLiteral(const QString& codigo) {
  struct Hecho {
    QString codigo, literal;
    bool usado = false;
  };
  thread_local std::array<Hecho, 4> hechos;
  thread_local std::size_t siguiente = 0;
  for (const Hecho& h : hechos)
    if (h.usado && h.codigo == codigo) return h.literal;
  QString hecho = literal(helper::utiles().AjustaCodigo(rt::Trim(codigo), Ancho));
  hechos[siguiente] = Hecho{codigo, hecho, true};
  siguiente = (siguiente + 1) % hechos.size();
  return hecho;
}
QString articulo25(const QString& codigo) { return codigoLiteral<25>(codigo); }
QString codigo4(const QString& codigo) { return codigoLiteral<4>(codigo); }
using common::es;
bool mismaUnidad(const QString& a, const QString& b) {
  return rt::Trim(a).compare(rt::Trim(b), Qt::CaseInsensitive) == 0;
}
QString texto(const rt::Value& v) { return rt::toText(helper::utiles().ValorCampo(v)); }

// Names come as QStringLiteral: a row read field by field finds each name again where it was.
QString campo(const db::Recordset& rs, const QString& nombre) { return texto(rs.value(nombre)); }

// A stored quantity as four-decimal money: a number as it reads in text, without writing the text.
rt::Money cantidadValor(const rt::Value& v) {
  if (v.isNull() || v.isEmpty()) return rt::Money();
  if (v.isNumeric()) return rt::CCurOfText(rt::toDouble(v));
  return helper::utiles().TextoACurrency(rt::toText(v));
}

// The first row of a read-only query: `lee` gets it; false without a row.
template <typename Lee>
bool primeraFila(QString sql, Lee&& lee) {
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  const bool hay = rs.State() != 0 && !rs.EOF();
  if (hay) lee(rs);
  base.CierraRecordset(rs);
  return hay;
}

QString armaClaveEquivalencia(const QString& articulo, const QString& desde, const QString& hasta) {
  QString clave;
  clave.reserve(8 + articulo.size() + desde.size() + hasta.size());
  clave.append(QLatin1String("EQUIV|")).append(articulo).append(QLatin1Char('|')).append(desde).append(QLatin1Char('|')).append(hasta);
  return std::move(clave).toUpper();
}
// The pass's memory of a pair (article, from, to as their literals) and of an article whose pairs
// were all read; the server compares codes without regard to case.
QString claveEquivalencia(const QString& articulo, const QString& desde, const QString& hasta) {
  // A scan asks for its few pairs again and again: the last ones are kept, the texts alone
  // deciding the key.
  struct Hecha {
    QString articulo, desde, hasta, clave;
    bool usada = false;
  };
  thread_local std::array<Hecha, 4> hechas;
  thread_local std::size_t siguiente = 0;
  for (const Hecha& h : hechas)
    if (h.usada && h.desde == desde && h.hasta == hasta && h.articulo == articulo) return h.clave;
  QString clave = armaClaveEquivalencia(articulo, desde, hasta);
  hechas[siguiente] = Hecha{articulo, desde, hasta, clave, true};
  siguiente = (siguiente + 1) % hechas.size();
  return clave;
}
// The value of an article's mark when the read found no pair of it ("1": it has some).
constexpr const char* kSinPares = "0";
QString claveEquivalencias(const QString& articulo) {
  // Asked three or four times a scan for the same article: the last key is kept.
  thread_local QString ultimo, clave;
  if (clave.isEmpty() || ultimo != articulo) {
    clave = (QStringLiteral("EQUIVS|") + articulo).toUpper();
    ultimo = articulo;
  }
  return clave;
}

// The coefficient of the article's row of S_TA_EQUIV stored from `de` to `a`; nothing without
// one (a row with a null coefficient reads 0).
// Within a pass of work (a scan validates its code and its quantity, each bringing the line to
// its base unit) a pair is read once, as the settings are.
// The article of one equivalence lookup: its literal, and whether the pass read all its pairs
// (asked once per lookup; nothing in a lookup writes that mark).
struct ArticuloBuscado {
  QString literal;
  std::optional<bool> todasLeidas;
  bool ninguna = false;  // read for the pass, and without a single pair
};

// The article's mark of the pass (LeeEquivalencias): whether all its pairs were read, and none
// found. Asked once per lookup.
void marcaDeArticulo(ArticuloBuscado& articulo) {
  if (articulo.todasLeidas) return;
  QString leido, aux;
  articulo.todasLeidas = data::PasadaCfg::busca(claveEquivalencias(articulo.literal), leido, aux);
  articulo.ninguna = *articulo.todasLeidas && leido == QLatin1String(kSinPares);
}

std::optional<double> coeficiente(ArticuloBuscado& articulo, const QString& desde, const QString& hasta) {
  const bool pasada = data::PasadaCfg::abierta();
  // An article read whole without a pair has none to look for: no key of a pair is made (a file's
  // lines are mostly such articles, each one new).
  if (pasada) {
    marcaDeArticulo(articulo);
    if (articulo.ninguna) return std::nullopt;
  }
  const QString memoria = pasada ? claveEquivalencia(articulo.literal, desde, hasta) : QString();
  if (pasada) {
    QString leido, hay;
    if (data::PasadaCfg::busca(memoria, leido, hay)) {
      if (hay.isEmpty()) return std::nullopt;
      return leido.toDouble();
    }
    // Every pair of the article was read for the pass (LeeEquivalencias): this one is not stored.
    if (*articulo.todasLeidas) return std::nullopt;
  }
  QString sql = QStringLiteral("SELECT Coeficiente FROM S_TA_EQUIV with(nolock) WHERE IdArticulo = ") + articulo.literal +
                QStringLiteral(" AND IDUNIDAD = ") + desde + QStringLiteral(" AND IDUNIDAD_EQUIV = ") + hasta;
  std::optional<double> c;
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  const bool leida = rs.State() != 0;  // a read that failed is not kept
  if (leida && !rs.EOF()) c = helper::utiles().TextoADouble(campo(rs, QStringLiteral("Coeficiente")));
  base.CierraRecordset(rs);
  if (pasada && leida)
    data::PasadaCfg::guarda(memoria, c ? QString::number(*c, 'g', 17) : QString(), c ? QStringLiteral("1") : QString());
  return c;
}

// The article's unit as stored, trimmed; empty without the row (the equivalence lookup traps its
// failures and takes a missing article as one without unit).
QString unidadGuardada(const QString& articulo) {
  QString u;
  primeraFila(QStringLiteral("SELECT IDUNIDAD FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") + articulo,
              [&](db::Recordset& rs) { u = rt::Trim(campo(rs, QStringLiteral("IDUNIDAD"))); });
  return u;
}

[[noreturn]] void divisionPorCero() {
  throw rt::RuntimeError(rt::kErrDivisionByZero, QStringLiteral("División por cero"));
}

// The equivalence of the pair for a conversion: false when the units are the same or none
// exists.
bool equivalencia(const QString& IdArticulo, const QString& IdUnidad, const QString& UnidadEquivalente,
                  QString& operador, double& k) {
  QString unidad = IdUnidad;
  bool sinUnidad = false;
  return IdArticuloTieneEquivalencias(IdArticulo, UnidadEquivalente, operador, unidad, k, sinUnidad);
}

}  // namespace

// ---- Units and equivalences ----

QString ObtieneIdUnidad(const QString& IdArticulo) {
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT IDUNIDAD FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") + articulo25(IdArticulo);
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  // At the end of the rows the field raises (no current row), as for an article without its row.
  const QString unidad = rt::Trim(campo(rs, QStringLiteral("IDUNIDAD")));
  base.CierraRecordset(rs);
  return unidad;
}

bool IdArticuloTieneEquivalencias(const QString& IdArticulo, const QString& UnidadEquivalente, QString& Operador,
                                  QString& IdUnidad, double& Coeficiente, bool& SinUnidad) {
  Coeficiente = 0;
  SinUnidad = false;
  bool hallada = false;
  rt::StepRunner paso = pasos(QStringLiteral("IdArticuloTieneEquivalencias"));
  ArticuloBuscado buscado{articulo25(IdArticulo), std::nullopt};
  const QString& articulo = buscado.literal;
  paso.ejecuta([&] {
    QString unidad = IdUnidad;
    paso([&] {
      if (rt::Trim(IdUnidad).isEmpty()) unidad = unidadGuardada(articulo);
    });
    if (rt::Trim(unidad).isEmpty()) {
      SinUnidad = true;
      return;
    }
    IdUnidad = unidad;
    // Both directions of the pair name the same two units.
    QString deUnidad, deEquivalente;
    std::optional<double> c;
    paso([&] {
      deUnidad = codigo4(unidad);
      deEquivalente = codigo4(UnidadEquivalente);
      c = coeficiente(buscado, deUnidad, deEquivalente);
    });
    if (c) {
      Coeficiente = *c;
      Operador = QStringLiteral("/");
      hallada = true;
      return;
    }
    paso([&] {
      if (deUnidad.isEmpty()) deUnidad = codigo4(unidad);
      if (deEquivalente.isEmpty()) deEquivalente = codigo4(UnidadEquivalente);
      c = coeficiente(buscado, deEquivalente, deUnidad);
    });
    if (c) {
      Coeficiente = *c;
      Operador = QStringLiteral("*");
      hallada = true;
      return;
    }
    const QString kg = data::Session::current().UnidadKG;
    if (rt::Trim(kg).isEmpty() || !mismaUnidad(UnidadEquivalente, kg)) return;
    // Kilograms reached through the article's own unit.
    paso([&] {
      const QString propia = unidadGuardada(articulo);
      if (mismaUnidad(propia, unidad)) return;
      const QString dePropia = codigo4(propia);
      const std::optional<double> c1 = coeficiente(buscado, codigo4(unidad), dePropia);
      const std::optional<double> c2 = coeficiente(buscado, codigo4(UnidadEquivalente), dePropia);
      if (!c1 || !c2) return;
      Coeficiente = *c1 * *c2;
      Operador = QStringLiteral("/");
      hallada = true;
    });
  });
  return hallada;
}

double CantidadEnUnidadBase(const QString& IdArticulo, const QString& IdUnidad, double Cantidad,
                            const QString& UnidadEquivalente) {
  if (Cantidad == 0) return 0;
  if (mismaUnidad(UnidadEquivalente, IdUnidad)) return Cantidad;
  QString operador;
  double k = 0;
  if (!equivalencia(IdArticulo, IdUnidad, UnidadEquivalente, operador, k)) return 0;
  double r = 0;
  if (operador == QLatin1String("*")) {
    if (k == 0) divisionPorCero();
    r = Cantidad / k;
  } else if (operador == QLatin1String("/")) {
    r = Cantidad * k;
  }
  return rt::Money::fromDouble(r).toDouble();
}

double CantidadEnUnidadEquivalente(const QString& IdArticulo, const QString& IdUnidad, double Cantidad,
                                   const QString& UnidadEquivalente) {
  if (Cantidad == 0) return 0;
  if (mismaUnidad(UnidadEquivalente, IdUnidad)) return Cantidad;
  QString operador;
  double k = 0;
  if (!equivalencia(IdArticulo, IdUnidad, UnidadEquivalente, operador, k)) return Cantidad;
  if (operador == QLatin1String("*")) return Cantidad * k;
  if (operador == QLatin1String("/")) {
    if (k == 0) divisionPorCero();
    return Cantidad / k;
  }
  return Cantidad;
}

rt::Money AplicaCoeficiente(rt::Money Importe, const QString& Operador, double Coeficiente) {
  if (Coeficiente == 0 || Importe.isZero()) return Importe;
  if (Operador == QLatin1String("*")) return Importe * Coeficiente;
  if (Operador == QLatin1String("/")) return Importe / Coeficiente;
  return {};
}

bool SinEquivalenciaEnPasada(const QString& IdArticulo, const QString& De, const QString& A) {
  if (!data::PasadaCfg::abierta()) return false;
  const helper::ClsUtiles& u = helper::utiles();
  // The pair as the memory names it: only for codes that read the same trimmed (a code without
  // blanks at its ends is its own trimmed text).
  const auto bordeBlanco = [](const QString& t) { return !t.isEmpty() && (t.front().isSpace() || t.back().isSpace()); };
  for (const auto& [codigo, ancho] : {std::pair{&IdArticulo, 25}, {&De, 4}, {&A, 4}})
    if (bordeBlanco(*codigo) && u.AjustaCodigo(*codigo, ancho) != u.AjustaCodigo(rt::Trim(*codigo), ancho)) return false;
  ArticuloBuscado articulo{articulo25(IdArticulo), std::nullopt};
  marcaDeArticulo(articulo);
  if (!*articulo.todasLeidas) return false;
  if (articulo.ninguna) return true;
  QString leido, hay;
  return !data::PasadaCfg::busca(claveEquivalencia(articulo.literal, codigo4(De), codigo4(A)), leido, hay);
}

void LeeEquivalencias(const QStringList& IdArticulos) {
  if (!data::PasadaCfg::abierta()) return;
  QStringList articulos;
  QStringList claves;  // each article's key in the pass, made once
  QStringList mayusculas;
  QSet<QString> vistos;
  for (const QString& id : IdArticulos) {
    if (rt::Trim(id).isEmpty()) continue;
    const QString a = articulo25(id);
    QString v, aux;
    QString clave = claveEquivalencias(a);
    // Already read for the pass (a file's line asks for what the file read first).
    if (data::PasadaCfg::busca(clave, v, aux)) continue;
    QString mayus = a.toUpper();
    if (vistos.contains(mayus)) continue;
    vistos.insert(mayus);
    articulos << a;
    claves << std::move(clave);
    mayusculas << std::move(mayus);
  }
  data::DB_Dll& base = data::gDB();
  constexpr qsizetype kPorSentencia = 500;
  for (qsizetype desde = 0; desde < articulos.size(); desde += kPorSentencia) {
    const QStringList parte = articulos.mid(desde, kPorSentencia);
    // One article (a scan's) by equality, the cheaper statement to read.
    QString sql = QStringLiteral("SELECT IdArticulo, IDUNIDAD, IDUNIDAD_EQUIV, Coeficiente FROM S_TA_EQUIV with(nolock) "
                                 "WHERE IdArticulo ") +
                  (parte.size() == 1 ? QStringLiteral("= ") + parte.front()
                                     : QStringLiteral("IN (") + parte.join(QStringLiteral(", ")) + QStringLiteral(")"));
    db::Recordset rs;
    base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    // A read that failed leaves these articles to be read pair by pair.
    if (rs.State() == 0) continue;
    // The articles some pair was stored for, as the pairs' keys name them.
    QSet<QString> conPares;
    for (; !rs.EOF(); rs.MoveNext()) {
      const QString articulo = articulo25(campo(rs, QStringLiteral("IdArticulo")));
      const QString clave = claveEquivalencia(articulo, codigo4(campo(rs, QStringLiteral("IDUNIDAD"))),
                                              codigo4(campo(rs, QStringLiteral("IDUNIDAD_EQUIV"))));
      const double c = helper::utiles().TextoADouble(campo(rs, QStringLiteral("Coeficiente")));
      data::PasadaCfg::guarda(clave, QString::number(c, 'g', 17), QStringLiteral("1"));
      conPares.insert(articulo.toUpper());
    }
    base.CierraRecordset(rs);
    for (qsizetype k = desde; k < desde + parte.size(); ++k)
      data::PasadaCfg::guarda(claves[k], conPares.contains(mayusculas[k]) ? QStringLiteral("1") : QString::fromLatin1(kSinPares),
                              QString());
  }
}

void ConvierteGrillaUnidadBase(ui::FlexGrid& Grilla) {
  const data::Session& s = data::Session::current();
  const int r = Grilla.Row();
  const auto celda = [&](int c) { return Grilla.TextMatrix(r, c); };
  const QString articulo = celda(col::IdArticulo);
  const QString unidad = rt::Trim(celda(col::UD));
  const double cantidad = helper::utiles().TextoACurrency(celda(col::Cant)).toDouble();
  // The three measures are often one unit (or none set up): each distinct one is looked up once.
  std::vector<std::pair<QString, QString>> hechas;
  const auto enUnidad = [&](const QString& otra) {
    for (const auto& [u, t] : hechas)
      if (u == otra) return t;
    hechas.emplace_back(otra, rt::CStr(rt::Value(CantidadEnUnidadBase(articulo, unidad, cantidad, otra))));
    return hechas.back().second;
  };
  const QString equivalente = celda(col::UDEquiv);
  // 1. Packages, unless the line asks its package count.
  if (celda(col::PIDEEQUIVALENCIA) != QLatin1String("-1"))
    Grilla.setTextMatrix(r, col::CANT_BL, mismaUnidad(equivalente, s.UnidadBL) ? celda(col::CantEquiv) : enUnidad(s.UnidadBL));
  // 2. and 3. Cubic metres and kilograms: the line's own count when it is in that unit.
  const auto reporta = [&](int columna, const QString& medida) {
    if (!mismaUnidad(equivalente, medida)) {
      Grilla.setTextMatrix(r, columna, enUnidad(medida));
      return;
    }
    Grilla.setTextMatrix(r, columna, mismaUnidad(equivalente, celda(col::UD)) ? celda(col::Cant) : celda(col::CantEquiv));
  };
  reporta(col::CANT_M3, s.UnidadM3);
  reporta(col::CANT_KG, s.UnidadKG);
}

// ---- Stock balances, lot dispatch and the voucher type's sign ----

void ControlStock(const QString& Deposito, const QString& IdArticulo, const QString& UnidadStock, double& Stock) {
  if (rt::Trim(IdArticulo).isEmpty()) return;
  const bool enKilos = data::Session::current().StockUnidadKg;
  const bool conDeposito = !rt::Trim(Deposito).isEmpty();
  QString sql;
  if (enKilos) {
    sql = QStringLiteral("SELECT SUM(CantidadUd) AS STOCK FROM STK_STOCK_UDKG with(nolock) WHERE IDARTICULO = ") +
          articulo25(IdArticulo);
  } else {
    sql = QStringLiteral("SELECT SUM(STOCK) AS STOCK FROM STK_SALDOS_UNIDADES with(nolock) WHERE IDARTICULO = ") +
          articulo25(IdArticulo) + QStringLiteral(" AND EQUIVALENCIA = ") + codigo4(UnidadStock);
  }
  if (conDeposito) sql += QStringLiteral(" AND IDDEPOSITO = ") + codigo4(Deposito);
  rt::StepRunner paso = pasos(QStringLiteral("ControlStock"));
  paso.ejecuta([&] {
    paso([&] {
      double v = 0;
      primeraFila(sql, [&](db::Recordset& rs) { v = helper::utiles().TextoADouble(campo(rs, QStringLiteral("STOCK"))); });
      Stock = v;
    });
  });
}

void ObtieneDatosDespacho(const QString& Lote, QString& ControladoPor, QString& IdOrigen) {
  LeeDatosDespacho(Lote, ControladoPor, IdOrigen);
}

bool LeeDatosDespacho(const QString& Lote, QString& ControladoPor, QString& IdOrigen) {
  data::DB_Dll& base = data::gDB();
  QString sql = QStringLiteral("SELECT TOP 1 ControladoPor, Descripcion, IdOrigen FROM stk_despachos with(nolock) WHERE "
                               "LTRIM(RTRIM(NroLote)) = ") +
                literal(Lote.trimmed());
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  if (rs.State() != 0 && !rs.EOF()) {
    const QString control = campo(rs, QStringLiteral("ControladoPor")).trimmed();
    if (!control.isEmpty()) ControladoPor = control;
    if (!campo(rs, QStringLiteral("Descripcion")).trimmed().isEmpty()) IdOrigen = campo(rs, QStringLiteral("IdOrigen")).trimmed();
  }
  const bool leido = rs.State() != 0;
  base.CierraRecordset(rs);
  return leido;
}

namespace {

// The VAT-book sign of a type whose row was read.
int16_t signoLibro(const QString& tc, const db::Recordset& rs, bool DebitoProveedor) {
  if (es(tc, "ND")) return DebitoProveedor ? -1 : 1;
  if (es(tc, {"FCC", "NDC", "LNDC", "FC", "TK", "TKFC", "FP", "FPC"})) return 1;
  const rt::Value signo = rs.value(QStringLiteral("Signo"));
  if (!signo.isNull()) return static_cast<int16_t>(rt::CInt(signo));
  if (es(tc, {"NCC", "LNCC", "NCP", "NCCP"})) return -1;
  const QString sistema = rt::toText(rs.value(QStringLiteral("Sistema"))).trimmed();
  const QString lado = rt::toText(rs.value(QStringLiteral("DebeHaber"))).trimmed();
  if (es(sistema, "Ventas") && es(lado, "H")) return -1;
  if (es(sistema, "Compras") && es(lado, "D")) return -1;
  return 1;
}

int16_t signoStock(const QString& tc, const db::Recordset& rs) {
  const QString entradaSalida = rt::toText(rs.value(QStringLiteral("ES"))).trimmed();
  if (es(entradaSalida, "E")) return 1;
  if (es(entradaSalida, "S")) return -1;
  if (es(tc, {"IR", "AJP", "FCC", "NDC", "LNDC", "FPC", "NC", "RMC"})) return 1;
  if (es(tc, {"VS", "AJN", "FC", "ND", "FP", "NCC", "LNCC", "RM", "TR"})) return -1;
  return 1;
}

}  // namespace

int16_t ObtieneSignoComprobante(const QString& TC, bool LibroIVA, bool DebitoProveedor) {
  const QString tc = TC.trimmed();
  if (LibroIVA && (es(tc, "NC") || es(tc, "ENC"))) return -1;
  data::DB_Dll& base = data::gDB();
  int16_t signo = 0;
  bool falta = false;
  db::Recordset rs;
  rt::StepRunner paso = pasos(QStringLiteral("ObtieneSignoComprobante%"));
  const bool completa = paso.ejecuta([&] {
    paso([&] {
      QString sql = QStringLiteral("SELECT Signo, Sistema, DebeHaber, ES FROM V_TA_CPTE with(nolock) WHERE CODIGO = ") +
                    db::textLiteral(helper::utiles().AjustaCodigo(tc, 4));
      base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    });
    paso([&] {
      if (rs.State() == 0 || rs.EOF()) {
        falta = true;
        return;
      }
      signo = LibroIVA ? signoLibro(tc, rs, DebitoProveedor) : signoStock(tc, rs);
    });
  });
  base.CierraRecordset(rs);
  if (!completa) return signo;  // left on the operator's answer: what was decided so far
  if (falta) {
    ui::MsgBox(QStringLiteral("El Tipo de Comprobante informado no existe en la tabla de comprobantes"), ui::vbCritical,
               QStringLiteral("Aviso al operador!!!"));
    return 0;
  }
  return signo == 0 ? int16_t(1) : signo;
}

// ---- Components, lots to take and stock voucher numbers ----

bool IdArticuloTieneInsumos(const QString& IdArticulo, std::vector<ItemCantidad>& Insumos, bool SoloVerifica) {
  QString sql = QStringLiteral("SELECT IdArticuloInsumo, IdUnidadInsumo, Cantidad FROM V_MA_INSUMOS with(nolock) "
                                     "WHERE IdArticulo = ") +
                      articulo25(IdArticulo);
  Insumos.assign(1, ItemCantidad{});
  bool hay = false;
  rt::StepRunner paso = pasos(QStringLiteral("IdArticuloTieneInsumos"));
  paso.ejecuta([&] {
    paso([&] {
      data::DB_Dll& base = data::gDB();
      auto& u = helper::utiles();
      db::Recordset rs;
      base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
      std::vector<ItemCantidad> leidos;
      const bool alguno = rs.State() != 0 && !rs.EOF();
      for (; alguno && !SoloVerifica && !rs.EOF(); rs.MoveNext())
        leidos.push_back({campo(rs, QStringLiteral("IdArticuloInsumo")), campo(rs, QStringLiteral("IdUnidadInsumo")),
                          u.TextoADouble(campo(rs, QStringLiteral("Cantidad")))});
      base.CierraRecordset(rs);
      leidos.emplace_back();
      hay = alguno;
      Insumos = std::move(leidos);
    });
  });
  return hay;
}

bool ArticuloTieneLotes(const QString& IdArticulo, const QString& Deposito, std::vector<ItemCantidad>& Lotes,
                        double Cantidad) {
  if (es(Deposito.trimmed(), "ELDELGRID")) return false;
  // The stock posting hands the deposit as a literal already ('   1' or NULL); a code is quoted here.
  QString deposito = Deposito.trimmed();
  if (!(deposito.startsWith(QLatin1Char('\'')) && deposito.endsWith(QLatin1Char('\''))) && !es(deposito, "NULL"))
    deposito = codigo4(deposito);
  QString sql = QStringLiteral("SELECT NROLOTE, CANTIDAD FROM STK_SERIES_Y_LOTES with(nolock) WHERE IDARTICULO = ") +
                      articulo25(IdArticulo) + QStringLiteral(" AND IDDEPOSITO = ") + deposito +
                      QStringLiteral(" AND CANTIDAD > 0 AND NROLOTE IS NOT NULL AND NROLOTE <> '' ORDER BY NROLOTE");
  Lotes.assign(1, ItemCantidad{QString(), QString(), Cantidad});
  bool hay = false;
  rt::StepRunner paso = pasos(QStringLiteral("ArticuloTieneLotes"));
  paso.ejecuta([&] {
    paso([&] {
      data::DB_Dll& base = data::gDB();
      db::Recordset rs;
      base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
      std::vector<ItemCantidad> tomados;
      const bool alguno = rs.State() != 0 && !rs.EOF();
      // Four-decimal amounts, so that 0.1 + 0.2 leaves no rest; an element of 0 moves no stock
      // and is left out.
      rt::Money resto = rt::Money::fromDouble(Cantidad);
      bool cubierta = false;
      const QString colLote = QStringLiteral("NROLOTE"), colCantidad = QStringLiteral("CANTIDAD");
      for (; alguno && !rs.EOF(); rs.MoveNext()) {
        const rt::Money enLote = cantidadValor(rs.value(colCantidad));
        const bool alcanza = resto < enLote;
        const rt::Money toma = alcanza ? resto : enLote;
        if (!toma.isZero()) tomados.push_back({texto(rs.value(colLote)), QString(), toma.toDouble()});
        resto = resto - toma;
        if (alcanza) {
          cubierta = true;
          break;
        }
      }
      base.CierraRecordset(rs);
      if (!alguno) return;
      if (!cubierta && !resto.isZero()) tomados.push_back({QString(), QString(), resto.toDouble()});
      hay = true;
      Lotes = std::move(tomados);
    });
  });
  return hay;
}

QString AsignarNumeroComprobante(const QString& TC, const QString& Sucursal, const QString& Letra) {
  const QString tipo = codigo4(TC);
  const QString suc = Sucursal.trimmed().rightJustified(4, QLatin1Char('0'));
  const QString letra = Letra.trimmed();
  QString id;
  rt::StepRunner paso = pasos(QStringLiteral("AsignarNumeroComprobante"));
  paso.ejecuta([&] {
    QString numero;
    // 1. The numbering service's next number, checked against the stored vouchers.
    paso([&] {
      QString sucursal = suc, nro, letraSerie = letra;
      bool modifica = false;
      accounting::Obtener_Nro_Comprobante(TC.trimmed(), sucursal, nro, letraSerie, modifica, true, QString(),
                                          data::Session::current().UnegocioSesion, false);
      numero = nro;
    });
    const auto conNumero = [&](int64_t n) { return suc + QString::number(n).rightJustified(8, QLatin1Char('0')) + letra; };
    const QString propuesto = conNumero(qMax<int64_t>(1, static_cast<int64_t>(helper::utiles().TextoADouble(numero))));
    // 2. and 3. Free in the stock rows: taken as it is.
    bool usado = false;
    paso([&] {
      usado = primeraFila(QStringLiteral("SELECT TOP 1 TC FROM V_MV_STOCK with(nolock) WHERE TC = ") + tipo +
                              QStringLiteral(" AND IDCOMPROBANTE = ") + literal(propuesto),
                          [](db::Recordset&) {});
    });
    if (!usado) {
      id = propuesto;
      return;
    }
    // 4. Past the highest stored for the type, branch and letter; not checked again.
    paso([&] {
      QString mayor;
      primeraFila(QStringLiteral("SELECT MAX(IDCOMPROBANTE) AS MAYOR FROM V_MV_STOCK with(nolock) WHERE TC = ") + tipo +
                      QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 1, 4) = ") + literal(suc) +
                      QStringLiteral(" AND SUBSTRING(IDCOMPROBANTE, 13, 1) = ") + literal(letra),
                  [&](db::Recordset& rs) { mayor = campo(rs, QStringLiteral("MAYOR")); });
      id = conNumero(static_cast<int64_t>(helper::utiles().TextoADouble(mayor.mid(4, 8))) + 1);
    });
  });
  return id;
}

}  // namespace stock
