// The frame of a stored voucher's load: settings, line limit, sources, the correction of stored
// orders of point of sale 9999, the article loop and the other concepts.
#include "voucher/loading/CargaComprobante.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/ExisteArticulo.h"
#include "lookup/ExisteCliPro.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "stock/Stock.h"
#include "voucher/grids/ClsCmnCptes.h"

#include <QScopeGuard>
#include <QStringList>
#include <cstdio>
#include <utility>

namespace voucher {

namespace {

namespace colA = common::ColArticulo;
namespace colO = common::ColOtroConcepto;

using common::sinBlancos::es;

QString campo(const db::Recordset& rs, const char* nombre) {
  return db::fieldText(rs, nombre, db::Blanks::Kept, db::Absent::ColumnEmpty);
}
// Codes and keys compared for exact equality are read through this one, since campo leaves the
// stored blanks in place.
QString campoRecortado(const db::Recordset& rs, const char* nombre) { return campo(rs, nombre).trimmed(); }

// State is tested first, so EOF is not asked of a recordset that is not open.
bool hayFila(const db::Recordset& rs) { return rs.State() != 0 && !rs.EOF(); }

// A stored number, Null or empty as 0.
double numero(const rt::Value& v) {
  // Text made only of blanks also counts as 0, so the conversion to double is reached only with
  // something to convert.
  const rt::Value c = helper::utiles().ValorCampo(v);
  return c.isNull() || rt::toText(c).trimmed().isEmpty() ? 0.0 : rt::toDouble(c);
}

}  // namespace

// The name is compared without regard to case, and one that matches none of the three constants
// gives the ordinary edition. A new edition therefore needs its own line here before any edition
// rule can tell it apart.
Edicion EdicionPrograma() {
  const QString p = data::gDB().programa();
  if (p.compare(QLatin1String(kProgramaSoloEntregas), Qt::CaseInsensitive) == 0) return Edicion::SoloEntregas;
  if (p.compare(QLatin1String(kProgramaEnComprobante), Qt::CaseInsensitive) == 0) return Edicion::EnComprobante;
  if (p.compare(QLatin1String(kProgramaFacturacionPedidos), Qt::CaseInsensitive) == 0) return Edicion::FacturacionPedidos;
  return Edicion::Ordinaria;
}

CargaComprobante::CargaComprobante(ClsCmnCptes& cmn, ArgumentosCarga args) : cmn_(cmn), a_(std::move(args)) {
  edicion_ = EdicionPrograma();
}

// After a complete run four of the five recordsets have been closed already, so this relies on
// CierraRecordset accepting one that is closed.
CargaComprobante::~CargaComprobante() { libera(); }

// Recordsets are opened read-only here, which is why corrigePedido9999 sends its changes as
// separate UPDATE statements.
void CargaComprobante::abre(db::Recordset& rs, QString sql) {
  data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
}

void CargaComprobante::libera() {
  data::DB_Dll& base = data::gDB();
  for (db::Recordset* rs : {&rsTareas_, &rsLineas_, &rsOtros_, &rsArticulo_, &rsCabecera_}) base.CierraRecordset(*rs);
}

// The text begins with WHERE, so callers may append only AND conditions and an ORDER BY. The
// branch follows the caller's Compras flag and not esTipoCompras_, which abreFuentes has not yet
// worked out when corrigePedido9999 needs this key.
QString CargaComprobante::condicionClave() const {
  auto& u = helper::utiles();
  QString c = QStringLiteral(" WHERE TC = ") + db::textLiteral(u.AjustaCodigo(a_.TC.trimmed(), 4)) +
              QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(a_.SucNroLetra.trimmed());
  // A purchase is told apart by its supplier's account as well as type and number; any other
  // voucher by its complement number.
  if (a_.Compras) return c + QStringLiteral(" AND CUENTA = ") + db::textLiteral(a_.Proveedor);
  return c + QStringLiteral(" AND IdComplemento = ") + db::numberLiteral(rt::toLong(rt::Value(a_.IdComplemento.trimmed())));
}

QString CargaComprobante::importe(const rt::Value& valor) {
  // An amount of a stored line into a cell: converted to the voucher's currency on request.
  QString texto = rt::toText(helper::utiles().ValorCampo(valor)).trimmed();
  if (a_.ConvertirMoneda) {
    // The rate comes from the header row, so the header must be open when this is called. The
    // product is held as Money before it is formatted: a stored 10 at a rate of 1.5 becomes 15.
    const rt::Money producto = rt::CCur(rt::Value(texto)) * numero(cabecera().value(QStringLiteral("Cotizacion")));
    texto = rt::CStr(rt::Value(producto)).trimmed();
  }
  return common::FmtMoneda(texto, -1, false, 0);
}

// ---- The run ----

void CargaComprobante::Ejecuta() {
  // The order of the steps matters: the settings feed the correction and the choice of lines, and
  // the line limit feeds the article loop.
  common::StepRunner paso(QStringLiteral("AsignarDatosComprobante"));
  const bool completa = paso.ejecuta([&] {
    paso([&] { leeConfiguracion(); });
    paso([&] { leeLimiteLineas(); });
    // This has to follow leeConfiguracion, which replaces the whole of cfg_ and would undo it.
    paso([&] { cfg_.EntregaParcialRemito = common::TextoABooleano(data::Cfg(QStringLiteral("EntregaParcialRemito")), true); });
    // The correction must come before abreFuentes, which queries the lines afresh; the other way
    // round the grid would show the amounts from before the updates.
    if (es(a_.TC, "NP") && a_.SucNroLetra.left(4) == QLatin1String("9999")) paso([&] { corrigePedido9999(); });
    paso([&] { abreFuentes(); });
    paso([&] { cargaTareas(paso); });
    paso([&] { cargaArticulos(paso); });
    paso([&] { cargaOtrosConceptos(paso); });
  });
  if (!completa) {
    // Leaving hands nothing back: the header recordset the caller gave is closed too.
    libera();
    if (a_.LrcsCpte) data::gDB().CierraRecordset(*a_.LrcsCpte);
    return;
  }
  // The header stays open, on its first row, in the caller's recordset.
  data::DB_Dll& base = data::gDB();
  // Unlike libera, this list leaves out rsCabecera_, which is closed only when the object is
  // destroyed.
  for (db::Recordset* rs : {&rsTareas_, &rsLineas_, &rsOtros_, &rsArticulo_}) base.CierraRecordset(*rs);
}

void CargaComprobante::leeConfiguracion() {
  // The settings are gathered in a local and assigned in one go, so a read that fails leaves cfg_
  // as it was. Fields not read here, such as PideDepositoEnCptes, go back to their initial values
  // and must be set later.
  Configuracion c;
  c.PideBultosAPP = es(data::Cfg(QStringLiteral("PideBultosAPP")), "SI");
  c.NoConvertirBLaKG = es(data::Cfg(QStringLiteral("NoConvertirBLaKG")), "SI");
  c.FacturaNPPreparadas = es(data::Cfg(QStringLiteral("FacturaNPPreparadas")), "SI");
  c.PreciosFinales = es(data::Cfg(QStringLiteral("PreciosFinales")), "SI");
  c.DescargaStockRemitos = es(data::Cfg(QStringLiteral("DescargaStockRemitos")), "SI");
  cfg_ = c;
  // The mark -98 has to be read now, because abreFuentes later overwrites the caller's variable
  // with the header's IdReparto. A null pointer means no such mark.
  cargaDevolucion_ = a_.IdRepartoRM && *a_.IdRepartoRM == -98;
}

void CargaComprobante::leeLimiteLineas() {
  // Looked up for the destination's type and letter as they were passed.
  const QString letra = a_.LetraDestino ? *a_.LetraDestino : QString();
  db::Recordset rs;
  abre(rs, QStringLiteral("SELECT CANTLINEAS FROM TA_CONFIG_IMP_CPTE with(nolock) WHERE TC = ") + db::textLiteral(a_.CpteDestino) +
               QStringLiteral(" AND LETRA = ") + db::textLiteral(letra) + QStringLiteral(" ORDER BY ID"));
  // 9999 stands when no row is configured, and avisoHojas takes it as no limit at all. When
  // several rows match, the one with the lowest ID decides.
  int limite = 9999;
  if (hayFila(rs)) {
    auto& u = helper::utiles();
    limite = static_cast<int>(rt::CInt(rt::Value(u.TextoACurrency(rt::toText(u.ValorCampo(rs.value(QStringLiteral("CANTLINEAS"))))))));
  }
  data::gDB().CierraRecordset(rs);
  limiteLineas_ = limite;
}

void CargaComprobante::corrigePedido9999() {
  // One order's corrections go in one transaction, all or none: a half-corrected order would
  // price its lines two ways. The first failure is shown and the load goes on.
  data::DB_Dll& base = data::gDB();
  abre(cabecera(), QStringLiteral("SELECT * FROM ") + prefijo() + QStringLiteral("MV_CPTE with(nolock)") + condicionClave() +
                       QStringLiteral(" ORDER BY ID"));
  db::Recordset lineas;
  abre(lineas, QStringLiteral("SELECT * FROM ") + prefijo() + QStringLiteral("MV_CPTEINSUMOS with(nolock)") + condicionClave());
  // Without a header row this is false, and then no price is corrected; the internal taxes below
  // still can be.
  const bool letraA =
      hayFila(cabecera()) &&
      accounting::ObtieneLetraComprobante(data::Cfg(QStringLiteral("CONDIVA")), campo(cabecera(), "CondicionIva")) ==
          QLatin1String("A");
  QStringList sentencias;
  // The loop only collects statements. They run after both recordsets are closed, so nothing is
  // updated while the lines are still being read.
  for (; hayFila(lineas); lineas.MoveNext()) {
    QString codigo = helper::utiles().AjustaCodigo(campoRecortado(lineas, "IdArticulo"), 25);
    bool porBarra = false;
    QString desc, unidad, lote;
    double cantidad = 0;
    rt::Money etiqueta;
    int16_t aviso = 0;
    const QString id = db::numberLiteral(rt::toLong(lineas.value(QStringLiteral("ID"))));
    if (lookup::ExisteArticulo(codigo, rsArticulo_, true, porBarra, desc, QString(), unidad, QString(), cantidad, etiqueta, lote,
                               a_.TC, aviso)) {
      const double impArticulo = numero(rsArticulo_.value(QStringLiteral("Impuestos")));
      // The article's internal tax fills in only a line that holds none; a tax already stored on
      // the line is kept.
      if (impArticulo > 0 && numero(lineas.value(QStringLiteral("Impuestos"))) == 0)
        sentencias << QStringLiteral("update v_mv_cpteinsumos set impuestos = ") +
                          base.SQLValue(rsArticulo_.value(QStringLiteral("Impuestos")), QStringLiteral("@")) +
                          QStringLiteral(" where id = ") + id;
    }
    const rt::Money importe = rt::Money::fromDouble(numero(lineas.value(QStringLiteral("Importe"))));
    const rt::Money sinIva = rt::Money::fromDouble(numero(lineas.value(QStringLiteral("Importe_S_IVA"))));
    // Equal amounts mean the price was stored without VAT. Both are compared as Money, so a stray
    // difference far down in the decimals of a double does not count.
    if (cfg_.PreciosFinales && !rt::toBool(lineas.value(QStringLiteral("Exento"))) && letraA && importe == sinIva) {
      // A net price of 100 at a rate of 21 with a quantity of 3 gives an IMPORTE of 121 and a
      // TOTAL of 363. Importe then differs from Importe_S_IVA, so loading the order again does not
      // add the VAT twice.
      const rt::Money i = sinIva * (1 + numero(lineas.value(QStringLiteral("alicIva"))) / 100);
      const rt::Money t = i * numero(lineas.value(QStringLiteral("Cantidad")));
      sentencias << QStringLiteral("update v_mv_cpteinsumos set IMPORTE = ") + base.SQLValue(rt::Value(i), QStringLiteral("@")) +
                        QStringLiteral(", TOTAL = ") + base.SQLValue(rt::Value(t), QStringLiteral("@")) +
                        QStringLiteral(" where id = ") + id;
    }
  }
  base.CierraRecordset(lineas);
  base.CierraRecordset(cabecera());
  if (sentencias.isEmpty()) return;
  db::Errors& errores = base.gCnn().errors();
  // The error list is emptied before each statement, so whatever it holds afterwards belongs to
  // that statement alone.
  const auto corre = [&](QString sql) {
    long n = 0;
    errores.Clear();
    base.EjecutaConsultaSQL(sql, n);
    return errores.isEmpty();
  };
  bool bien = corre(QStringLiteral("BEGIN TRANSACTION"));
  for (int i = 0; bien && i < sentencias.size(); ++i) bien = corre(sentencias[i]);
  if (bien) bien = corre(QStringLiteral("COMMIT TRANSACTION"));
  if (bien) return;
  // The message is copied before the rollback, because corre clears the error list on entry and
  // the cause would be lost.
  const QString mensaje = errores.isEmpty() ? QString() : errores.first().description;
  corre(QStringLiteral("ROLLBACK TRANSACTION"));
  ui::MsgBox(mensaje, ui::vbOKOnly, QString());
}

void CargaComprobante::abreFuentes() {
  // This is settled first because abreLineas and the later stages branch on it.
  esTipoCompras_ = es(data::gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), a_.TC.trimmed(), QStringLiteral("SISTEMA"),
                                                 QStringLiteral("Codigo")),
                         "COMPRAS");
  abre(cabecera(), QStringLiteral("SELECT * FROM ") + prefijo() + QStringLiteral("MV_CPTE with(nolock)") + condicionClave() +
                       QStringLiteral(" ORDER BY ID"));
  abre(rsTareas_, QStringLiteral("SELECT * FROM ") + prefijo() + QStringLiteral("MV_CPTETAREAS with(nolock)") + condicionClave() +
                      QStringLiteral(" ") + a_.WhrTareas + QStringLiteral(" ORDER BY ID"));
  abreLineas();
  abre(rsOtros_, QStringLiteral("SELECT * FROM ") + prefijo() + QStringLiteral("MV_CPTE_Observ with(nolock)") + condicionClave() +
                     QStringLiteral(" AND TIPO_OBS = 'OC' ORDER BY ID"));
  if (!esTipoCompras_ && a_.IdRepartoRM) {
    // A key with no header row fails here, as reading its first column would.
    *a_.IdRepartoRM = static_cast<int32_t>(rt::CInt(rt::Value(numero(cabecera().value(QStringLiteral("IdReparto"))))));
  }
}

void CargaComprobante::abreLineas() {
  const QString base = QStringLiteral("SELECT * FROM ") + prefijo() + QStringLiteral("MV_CPTEINSUMOS with(nolock)") + condicionClave();
  const QString porId = QStringLiteral(" ORDER BY ID");
  const QString porCodigo = QStringLiteral(" ORDER BY IDARTICULO");
  // Prepared orders are read without the caller's WhrInsumos filter; the other two branches apply
  // it.
  if (es(data::Cfg(QStringLiteral("FacturaNPPreparadas")), "SI") && es(a_.TC, "NP") && !esTipoCompras_)
    abre(rsLineas_, base + porId);
  else if (es(data::Cfg(QStringLiteral("OrdenaPorCodigo")), "SI"))
    abre(rsLineas_, base + QStringLiteral(" ") + a_.WhrInsumos + porCodigo);
  else
    abre(rsLineas_, base + QStringLiteral(" ") + a_.WhrInsumos + porId);
  if ((es(a_.CpteDestino, "FC") || es(a_.CpteDestino, "FP")) && es(a_.TC, "NP")) {
    // An order being invoiced: the caller gets letter A for an empty one.
    if (a_.LetraDestino && a_.LetraDestino->isEmpty()) *a_.LetraDestino = QStringLiteral("A");
    // For an order going to an invoice the recordset just opened is thrown away and queried again
    // without WhrInsumos. With FacturaNPPreparadas on, a line of quantity 10 whose
    // CANTIDADAFACTURAR is 0 is not loaded.
    data::gDB().CierraRecordset(rsLineas_);
    if (cfg_.FacturaNPPreparadas)
      abre(rsLineas_, base + QStringLiteral(" AND Cantidad >= 0 AND CANTIDADAFACTURAR > 0") + porId);
    else if (es(data::Cfg(QStringLiteral("OrdenaPorCodigo")), "SI"))
      abre(rsLineas_, base + porCodigo);
    else
      abre(rsLineas_, base + porId);
  }
}

// ---- The article loop ----

void CargaComprobante::avisoHojas(long registros) {
  // This must run before the article loop: a filled NPP_Cliente makes the loop skip the lines
  // whose Recepcion is -999, and the other branch clears it so that a previous voucher's value has
  // no effect.
  if (es(a_.TC, "NP") && (es(a_.CpteDestino, "FC") || es(a_.CpteDestino, "FP")) && limiteLineas_ != 9999 &&
      limiteLineas_ != 0 && registros > limiteLineas_) {
    cmn_.NPP_Cliente = campo(cabecera(), "Cuenta");
    cmn_.NPP_IDCpte = campo(cabecera(), "IdComprobante");
    // The division is rounded up: 45 lines at 20 a sheet give 2 and a remainder of 5, hence 3
    // sheets.
    const long hojas = registros / limiteLineas_ + (registros % limiteLineas_ ? 1 : 0);
    ui::MsgBox(QStringLiteral("Recuerde que para facturar este pedido completo necesita ") + QString::number(hojas) +
                             QStringLiteral(" Hojas (El sistema tiene configurado ") + QString::number(limiteLineas_) +
                             QStringLiteral(" por hoja)"),
                         ui::vbInformation | ui::vbOKOnly, QStringLiteral("Aviso al operador"));
  } else {
    cmn_.NPP_Cliente.clear();
    cmn_.NPP_IDCpte.clear();
  }
}

bool CargaComprobante::iniciaLineaArticulo() {
  // False: the line ends here (an article already loaded on a delivery run).
  ui::FlexGrid& g = grillaArticulos();
  cfg_.PideDepositoEnCptes = es(data::Cfg(QStringLiteral("PideDepositoEnCptes")), "SI");
  const QString articulo = campoRecortado(rsLineas_, "IdArticulo");
  if (edicion_ != Edicion::SoloEntregas && campoRecortado(cabecera(), "IdReparto") == QLatin1String("-1") &&
      !es(campo(cabecera(), "TC"), "PR")) {
    for (const QString& item : articulosCargados_.split(QLatin1Char(',')))
      if (item.trimmed().compare(articulo, Qt::CaseInsensitive) == 0) {
        // Takes back the grid's last row, since the repeated article will not fill it.
        g.setRows(g.Rows() - 1);
        return false;
      }
    // The list lives in a member, so it carries over from line to line; the comparison above
    // ignores case, so "a1" after "A1" is dropped.
    articulosCargados_ += QLatin1Char(',') + articulo;
  }
  // A last row with text in its first column is already taken, so a new one is added rather than
  // overwriting it.
  if (!g.TextMatrix(g.Rows() - 1, 0).trimmed().isEmpty()) g.setRows(g.Rows() + 1);
  return true;
}

void CargaComprobante::cargaArticulos(rt::StepRunner& paso) {
  ui::FlexGrid& g = grillaArticulos();
  lineasCargadas_ = 0;
  if (!hayFila(rsLineas_)) return;
  // Every line asks the same settings: each is read once for the whole load.
  const data::PasadaCfg pasada;
  // The lines' unit equivalences in a few statements, not two a line.
  paso([&] {
    const long desde = rsLineas_.AbsolutePosition();
    QStringList codigos;
    // The guard runs however the step ends, by failure too. Without it the main loop would start
    // at the end of the recordset and load nothing. A position of 0 or less cannot be returned to,
    // so the first row is used.
    const auto vuelve = qScopeGuard([&] {
      if (desde > 0) rsLineas_.setAbsolutePosition(desde);
      else rsLineas_.MoveFirst();
    });
    for (; !rsLineas_.EOF(); rsLineas_.MoveNext()) codigos << campoRecortado(rsLineas_, "IdArticulo");
    stock::LeeEquivalencias(codigos);
  });
  bool primera = true;
  paso([&] { avisoHojas(rsLineas_.RecordCount()); });
  for (; !rsLineas_.EOF(); rsLineas_.MoveNext()) {
    // The skip comes before any row is added, so these lines leave no gap in the grid and do not
    // count towards the limit.
    if (campoRecortado(rsLineas_, "Recepcion") == QLatin1String("-999") && !cmn_.NPP_Cliente.isEmpty()) continue;
    // When the previous line left modoUnegocio_ at 2, this line is handled like the first one: it
    // reuses the last row and is not checked for a repeated article.
    if (modoUnegocio_ == 2) primera = true;
    if (primera) {
      primera = false;
    } else {
      if (edicion_ == Edicion::EnComprobante && cmn_.ExisteEnGrid(g, campoRecortado(rsLineas_, "IdArticulo"))) continue;
      g.setRows(g.Rows() + 1);
    }
    ++lineasCargadas_;
    // With a limit of 20 the loop ends as the twenty-first line is counted, before its article is
    // loaded; a limit of 0 never stops it.
    if (lineasCargadas_ > limiteLineas_ && limiteLineas_ > 0) break;
    modoUnegocio_ = 0;
    bool sigue = true;
    paso([&] { sigue = iniciaLineaArticulo(); });
    // The row is worked out only now, because iniciaLineaArticulo may have added one.
    if (sigue) paso([&] { CargaLineaArticulo(g.Rows() - 1); });
  }
  g.setRows(g.Rows() + 1);
}

// ---- Other concepts ----

void CargaComprobante::cargaOtrosConceptos(rt::StepRunner& paso) {
  ui::FlexGrid& g = *a_.MSFlexGrid3;
  if (!hayFila(rsOtros_)) return;
  bool primera = true;
  for (; !rsOtros_.EOF(); rsOtros_.MoveNext()) {
    // The first concept goes into the row the grid already ends with; only later ones add a row.
    if (primera)
      primera = false;
    else
      g.setRows(g.Rows() + 1);
    filaOtroConcepto(paso, g.Rows() - 1);
  }
  g.setRows(g.Rows() + 1);
}

void CargaComprobante::filaOtroConcepto(rt::StepRunner& paso, int fila) {
  ui::FlexGrid& g = *a_.MSFlexGrid3;
  if (edicion_ == Edicion::SoloEntregas && es(a_.TC, "RM") && es(campo(rsOtros_, "NroViaje"), "TROPA")) return;
  paso([&] { g.setTextMatrix(fila, colO::Detalle, campoRecortado(rsOtros_, "Observacion")); });
  paso([&] { g.setTextMatrix(fila, colO::Importe, importe(rsOtros_.value(QStringLiteral("Importe")))); });
  paso([&] { g.setTextMatrix(fila, colO::ImporteSIva, importe(rsOtros_.value(QStringLiteral("Importe_S_IVA")))); });
  paso([&] {
    // The account code is the first word of the detail, read back from the cell written above, so
    // that step has to come first.
    const QString detalle = g.TextMatrix(fila, colO::Detalle).trimmed();
    const int p = detalle.indexOf(QLatin1Char(' ')) + 1;  // 1-based, as the position of the first blank
    if (p <= 1) return;
    // For "4110 Flete" the blank is at position 5, so the code is looked up as "4110 " with its
    // blank and trimmed when written. A detail of a single word gives 0 and has no account.
    QString codigo = detalle.left(p);
    db::Recordset rs;
    bool opcional = false;
    // The Titulo flag is read only once the account is found; an account flagged as a title is not
    // put in the row.
    if (lookup::ExisteCuenta(codigo, rs, true, opcional) && !rt::toBool(rs.value(QStringLiteral("Titulo"))))
      g.setTextMatrix(fila, colO::Cuenta, codigo.trimmed());
    data::gDB().CierraRecordset(rs);
  });
}

}  // namespace voucher
