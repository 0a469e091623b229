// The picker's statements, one per kind of list, as the server reads them.
#include "voucher/loadfrom/SentenciaConsultaCptes.h"

#include "common/Codigos.h"
#include "common/Scripts.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

#include <QRegularExpression>

namespace voucher {

namespace {


using common::sinBlancos::es;

// The quantity to invoice of an order's line lying in a finished preparation, still not applied.
const QString kPreparado = QStringLiteral(
    " (Select top 1 v_mv_cpteinsumos.cantidadafacturar from mv_preparacion_detalles  inner join mv_preparacion on "
    "mv_preparacion_detalles.idpreparacion = mv_preparacion.idpreparacion and not mv_preparacion.fecha_finalizacion is null "
    "inner join v_mv_cpteinsumos on mv_preparacion_detalles.tc=v_mv_cpteinsumos.tc  and "
    "mv_preparacion_detalles.idcomprobante=v_mv_cpteinsumos.idcomprobante and mv_preparacion_detalles.IdArticulo = "
    "v_mv_cpteinsumos.IdArticulo"
    " LEFT JOIN VT_V_MV_INSUMOS_APLICACION on mv_preparacion_detalles.TC=VT_V_MV_INSUMOS_APLICACION.TCO_ORIGEN and "
    "mv_preparacion_detalles.IDCOMPROBANTE = VT_V_MV_INSUMOS_APLICACION.IdComprobanteOrigen and "
    "ltrim(mv_preparacion_detalles.IDARTICULO)=ltrim(VT_V_MV_INSUMOS_APLICACION.IDARTICULO) WHERE  "
    "v_mv_cpteinsumos.cantidadafacturar > 0"
    " and (V_MV_CPTEINSUMOS.cantidadafacturar - isnull(VT_V_MV_INSUMOS_APLICACION.CantidadAplicada,0)) > 0 and "
    "v_mv_cpteinsumos.TC=V_MV_CPTE.tc and  v_mv_cpteinsumos.idcomprobante= V_MV_CPTE.idcomprobante) as preparado");

// Newest first, with the voucher number deciding within a date. It begins with a blank so it can
// follow any condition directly.
const QString kOrdenFecha = QStringLiteral(" ORDER BY  fecha DESC, idcomprobante desc  ");

// The pieces that the statement builders below paste together. It holds a reference to the
// settings, so it must not outlive the AjustesConsultaCptes it was built from.
struct Partes {
  QString tc;  // "TC = 'XX  '"
  // Pasted between ANDs without parentheses, so a filter containing OR must bring its own.
  QString f;   // the filter
  bool conFiltro;
  // Either empty or starting with its own AND, as CondicionBusqueda builds it, so it has to follow
  // a complete condition. It may touch the tc text because that ends in a closing quote.
  QString b;   // the search
  const AjustesConsultaCptes& a;
};

// Chooses between the view V_RemitosPendientes and the voucher view V_MV_CPTE. The statements on
// V_MV_CPTE have to state for themselves that a note is neither complementary, finished nor
// blocked; those on V_RemitosPendientes leave what counts as pending to the view.
QString remitosPendientes(const Partes& p) {
  const bool contado = es(p.a.UsaRemitoContado, "SI");
  if (p.conFiltro && contado)
    return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, '' AS OBSERVACIONES "
                          "FROM V_RemitosPendientes with(nolock) WHERE ") +
           p.tc + QStringLiteral(" ") + p.b + QStringLiteral(" AND ") + p.f + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
  // The CASE shows the comments where the observations are NULL, and gives the same text under
  // both column names.
  if (p.conFiltro)
    return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, CASE WHEN OBSERVACIONES "
                          "IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS OBSERVACIONES ,CASE WHEN OBSERVACIONES IS NULL THEN  "
                          "COMENTARIOS ELSE OBSERVACIONES END AS COMENTARIOS ,FechaHora_Grabacion FROM V_MV_CPTE with(nolock) WHERE "
                          "COMPLEMENTARIO = 0 AND ") +
           p.tc + p.b + QStringLiteral(" AND ") + p.f +
           QStringLiteral("  AND FINALIZADA = 0 AND BLOQUEADA = 0 ORDER BY IDCOMPROBANTE DESC");
  // EntregaParcialRemito counts only when there is no filter: with UsaRemitoContado and
  // EntregaParcialRemito both at "SI", an unfiltered list comes from V_MV_CPTE, and a filtered one
  // from V_RemitosPendientes.
  if (contado && !es(p.a.EntregaParcialRemito, "SI"))
    return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe FROM V_RemitosPendientes "
                          "with(nolock) WHERE ") +
           p.tc + p.b + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
  return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe,Fechahora_grabacion,"
                        "fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE COMPLEMENTARIO = 0 AND ") +
         p.tc + p.b + QStringLiteral(" AND FINALIZADA = 0 AND BLOQUEADA = 0 ORDER BY IDCOMPROBANTE DESC");
}

// Pending work orders with a filter are handled in SentenciaConsultaCptes before this is called,
// so the filtered branch serves the plain "OT" key. Both branches read the pending view, whichever
// key was used.
QString ordenesTrabajo(const Partes& p) {
  if (p.conFiltro)
    return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento , ID,FECHA, Importe,"
                          "FechaHora_Grabacion,FechaHOra_Modificacion FROM V_OT_Pendientes with(nolock) WHERE ") +
           p.tc + p.b + QStringLiteral(" AND ") + p.f + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
  return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento , ID,FECHA, Importe FROM "
                        "V_OT_Pendientes with(nolock) WHERE ") +
         p.tc + p.b + QStringLiteral(" ") + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
}

QString pedidosPendientes(const Partes& p) {
  // The prepared quantity is a computed column, and SQL Server does not let a WHERE use an alias
  // of its own SELECT. The statement is therefore wrapped in an outer one that tests preparado>0.
  // That test also drops the orders for which the subquery finds no row, since their preparado is
  // NULL.
  if (es(p.a.FacturaNPPreparadas, "SI")) {
    if (p.conFiltro)
      return QStringLiteral(" SELECT * FROM ( SELECT *  ,") + kPreparado + QStringLiteral(" FROM V_MV_CPTE  with(nolock) WHERE ") +
             p.tc + p.b + QStringLiteral(" AND ") + p.f + QStringLiteral(" AND FINALIZADA = 0 and anulada = 0 ") +
             QStringLiteral(") as a WHERE preparado>0 ORDER BY IDCOMPROBANTE DESC");
    return QStringLiteral(" SELECT * FROM ( SELECT *  ,") + kPreparado + QStringLiteral(" FROM V_MV_CPTE  with(nolock)  WHERE ") +
           p.tc + p.b + QStringLiteral(" AND FINALIZADA = 0 and anulada = 0") +
           QStringLiteral(") as a WHERE preparado>0 ORDER BY IDCOMPROBANTE DESC");
  }
  // Without the prepared-orders setting the list depends only on the order's own state: not
  // finished and not annulled.
  if (p.conFiltro)
    return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE,IDCOMPLEMENTO, ID,FECHA, Importe, "
                          "FechaPreparacion, fechahora_grabacion,IdPalm,CASE WHEN OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE "
                          "OBSERVACIONES END AS OBSERVACIONES ,CASE WHEN OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES "
                          "END AS COMENTARIOS ,Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE  with(nolock)  WHERE ") +
           p.tc + p.b + QStringLiteral(" AND ") + p.f + QStringLiteral(" AND FINALIZADA = 0 and anulada = 0 ORDER BY IDCOMPROBANTE DESC");
  return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE,IDCOMPLEMENTO, ID,FECHA, Importe,"
                        "FechaPreparacion,fechahora_grabacion,IdPalm,Observaciones,Fechahora_grabacion,fechahora_modificacion,CASE "
                        "WHEN OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS OBSERVACIONES ,CASE WHEN "
                        "OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS COMENTARIOS  FROM V_MV_CPTE with(nolock) "
                        "WHERE ") +
         p.tc + p.b + QStringLiteral(" AND FINALIZADA = 0 and anulada = 0 ORDER BY IDCOMPROBANTE DESC");
}

// The date goes in as a date literal: a workstation's short date form reads month first on some
// servers and compares as text on the embedded engine.
QString vigencia(const AjustesConsultaCptes& a) {
  // Zero or a negative number of days means no age limit. LeeAjustesConsultaCptes leaves
  // FechaServidor unset in that case, so it must not be used before this test.
  if (a.VigenciaDias <= 0) return QString();
  // The limit day itself is included: with 30 days and a server date of 31 March, quotations from
  // 1 March on are listed. The text carries its own " and ", so it can follow any complete
  // condition.
  return QStringLiteral(" and fecha >= ") + db::dateLiteral(a.FechaServidor.addDays(-a.VigenciaDias)) + QStringLiteral(" ");
}

QString presupuestosPendientes(const Partes& p) {
  // Only an explicit "NO" limits the list to approved quotations; an empty setting lists the
  // unapproved ones too.
  const bool soloAprobados = es(p.a.NPSinAprobar, "NO");
  const QString v = vigencia(p.a);
  // With a filter the rows come from V_MV_CPTE, and FINALIZADA = 0 must be stated; without one,
  // V_PR_PENDIENTES is read and no such condition is added.
  if (p.conFiltro) {
    const QString inicio = QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, "
                                          "comentarios,Fechahora_grabacion,fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE ") +
                           p.tc + p.b;
    return inicio + (soloAprobados ? QStringLiteral(" AND APROBADO = 1 AND ") : QStringLiteral(" AND   ")) + p.f + v +
           QStringLiteral(" AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC");
  }
  return QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, comentarios FROM "
                        "V_PR_PENDIENTES with(nolock)  WHERE ") +
         p.tc + p.b + v + (soloAprobados ? QStringLiteral(" AND APROBADO = 1") : QString()) +
         QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
}

// The type is fixed in the text instead of coming from the tc part. Although the join is a LEFT
// one, the WHERE on the application's type drops notes with no matching application, so only those
// applied to an FC, TKFC or TK remain. The GROUP BY folds the repeated rows that several stock
// lines or applications of one note would give.
QString transporte(const Partes& p) {
  return QStringLiteral("SELECT dbo.V_MV_Stock.TC, dbo.V_MV_Stock.IDCOMPROBANTE, dbo.V_MV_Stock.IDCOMPLEMENTO, "
                        "dbo.V_MV_Stock.FECHA,dbo.V_MV_Stock.CUENTAPROVEEDOR "
                        " FROM         dbo.V_MV_Stock LEFT OUTER JOIN"
                        " dbo.MV_APLICACION ON dbo.V_MV_Stock.IDCOMPROBANTE = dbo.MV_APLICACION.IDComprobante_Origen AND"
                        " dbo.V_MV_Stock.TC = dbo.MV_APLICACION.Tco_Origen"
                        " WHERE     (dbo.V_MV_Stock.TC = N'RM') AND (dbo.V_MV_Stock.IDVIAJE = N'TTE') AND "
                        "(dbo.V_MV_Stock.Revisado = 0) AND (dbo.MV_APLICACION.TC = N'FC' OR dbo.MV_APLICACION.TC = N'TKFC' OR "
                        "dbo.MV_APLICACION.TC = N'TK') ") +
         (p.conFiltro ? QStringLiteral(" AND ") : QString()) + p.f +
         QStringLiteral(" GROUP BY dbo.V_MV_Stock.TC,dbo.V_MV_Stock.IDCOMPROBANTE,dbo.V_MV_Stock.IDCOMPLEMENTO,dbo.V_MV_Stock.FECHA,"
                        "dbo.V_MV_Stock.CUENTAPROVEEDOR ORDER BY dbo.V_MV_Stock.FECHA DESC,dbo.V_MV_Stock.IDCOMPROBANTE,"
                        "dbo.V_MV_Stock.IDCOMPLEMENTO");
}

// Serves the types and keys that have no branch of their own in SentenciaConsultaCptes, such as
// the plain "RM", "NP" or "PR". It selects whole rows and sorts by date, unlike the pending lists,
// which sort by voucher number.
QString general(const ClaseConsulta& c, const Partes& p) {
  const bool np = es(c.Tipo, "NP");
  const bool rm = es(c.Tipo, "RM");
  const bool preparadas = np && es(p.a.FacturaNPPreparadas, "SI");
  if (p.conFiltro) {
    // Must come before the next test, which also accepts "NP" and would skip the check for a
    // finished preparation.
    if (preparadas)
      return QStringLiteral(" SELECT * FROM ( SELECT *  ,") + kPreparado +
             QStringLiteral(" FROM V_MV_CPTE  with(nolock) WHERE COMPLEMENTARIO = 0 AND ") + p.tc + p.b + QStringLiteral(" AND ") +
             p.f + QStringLiteral(" AND FINALIZADA = 0 AND BLOQUEADA = 0 ") +
             QStringLiteral(") as a WHERE preparado>0 ORDER BY  fecha DESC, idcomprobante desc ");
    // A filter narrows delivery notes and orders to unfinished, unblocked ones. Other types get
    // just the type, the search and the filter.
    if (rm || np)
      return QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE COMPLEMENTARIO = 0 AND ") + p.tc + p.b +
             QStringLiteral(" AND ") + p.f + QStringLiteral(" AND FINALIZADA = 0 AND BLOQUEADA = 0 ") + kOrdenFecha;
    return QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE ") + p.tc + p.b + QStringLiteral(" AND ") + p.f + kOrdenFecha;
  }
  // Without a filter FINALIZADA is not tested, so finished delivery notes are listed too; only
  // blocked and complementary ones stay out.
  if (rm)
    return QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE COMPLEMENTARIO = 0 AND BLOQUEADA = 0 AND ") + p.tc + p.b +
           kOrdenFecha;
  // Here preparado>0 is the only condition on the order's state, so finished orders are not
  // excluded as such.
  if (preparadas)
    return QStringLiteral(" SELECT * FROM ( SELECT *  ,") + kPreparado + QStringLiteral(" FROM V_MV_CPTE  with(nolock) WHERE   ") +
           p.tc + p.b + QStringLiteral(" ") + QStringLiteral(") as a WHERE preparado>0") + kOrdenFecha;
  return QStringLiteral("SELECT * FROM V_MV_CPTE  with(nolock)  WHERE   ") + p.tc + p.b + kOrdenFecha;
}

}  // namespace

// Splits a picker key into the document type, the two flags that steer the choice of statement,
// and the name of the column set.
ClaseConsulta ClaseDeClave(const QString& clave) {
  struct Fila {
    const char* clave;
    const char* tipo;
    bool pendientes, transporte;
    const char* columnas;
  };
  // FP/PENDIENTES carries no pending flag because its branch in SentenciaConsultaCptes is chosen
  // by type alone and adds FINALIZADA = 0 itself. The two RM rows share a type and differ by their
  // flags, so code that looks only at Tipo cannot tell them apart.
  static const Fila filas[] = {
      {"RM/PENDIENTES", "RM", true, false, "RM"},          {"NP/PENDIENTES", "NP", true, false, "NP"},
      {"OT/PENDIENTES", "OT", true, false, "OT"},          {"RM/PENDIENTES_COMPRAS", "RMC", true, false, "RMC"},
      {"PR/PENDIENTES", "PR", true, false, "PR"},          {"FC/ANTICIPOS", "FC", false, false, "FC"},
      {"RM/TRANSPORTE", "RM", false, true, "RM-T"},        {"FP/PENDIENTES", "FP", false, false, "FP"},
  };
  for (const Fila& f : filas)
    if (clave.compare(QLatin1String(f.clave), Qt::CaseInsensitive) == 0)
      return {QLatin1String(f.tipo), f.pendientes, f.transporte, QLatin1String(f.columnas)};
  // An unlisted key is taken as the type itself, with both flags off: "OC" gives type "OC" and
  // columns "OC".
  return {clave, false, false, clave};
}

// Reads only the settings that the statement of this kind will look at; the rest keep their
// defaults. A plain "RM", for instance, reads none. A builder that starts using another setting
// needs it read here for its kind as well.
AjustesConsultaCptes LeeAjustesConsultaCptes(const ClaseConsulta& c) {
  data::DB_Dll& base = data::gDB();
  AjustesConsultaCptes a;
  if (c.Pendientes && es(c.Tipo, "RM")) {
    a.UsaRemitoContado = base.Cfg(QStringLiteral("UsaRemitoContado"));
    a.EntregaParcialRemito = base.Cfg(QStringLiteral("EntregaParcialRemito"));
  }
  // Not tied to Pendientes, because both pedidosPendientes and general look at this setting.
  if (es(c.Tipo, "NP")) a.FacturaNPPreparadas = base.Cfg(QStringLiteral("FacturaNPPreparadas")).trimmed();
  if (c.Pendientes && es(c.Tipo, "PR")) {
    a.NPSinAprobar = base.Cfg(QStringLiteral("NPSinAprobar"));
    a.VigenciaDias = rt::CInt(rt::Value(rt::Val(base.Cfg(QStringLiteral("VigenciaPresupuestos")))));
    // The server's date is asked for only when there is an age limit to apply, and it is used
    // instead of the workstation's so that every station gets the same limit.
    if (a.VigenciaDias > 0) a.FechaServidor = common::FechaServidor().date();
  }
  return a;
}

// Builds one LIKE condition at most. The number outranks the name: with both boxes filled, the
// name is ignored.
QString CondicionBusqueda(const QString& nombre, const QString& numero) {
  // A box still showing its hint counts as empty; otherwise the hint text itself would be searched
  // for.
  const auto usa = [](const QString& texto, const QString& hint) {
    return !texto.isEmpty() && texto.compare(hint, Qt::CaseInsensitive) != 0;
  };
  // The typed text is joined on after arg() has run, so a "%1" in it is not taken for a
  // placeholder. The number "123" gives "AND IDCOMPROBANTE LIKE '%123%' ". The column name goes in
  // unquoted and has to be a constant of the code.
  const auto como = [](const char* columna, const QString& texto) {
    return QStringLiteral("AND %1 LIKE ").arg(QLatin1String(columna)) +
           db::textLiteral(QStringLiteral("%") + texto.trimmed() + QStringLiteral("%")) + QStringLiteral(" ");
  };
  if (usa(numero, kHintNumero)) return como("IDCOMPROBANTE", numero);
  if (usa(nombre, kHintNombre)) return como("NOMBRE", nombre);
  return QString();
}

// Takes its own copy because remove() edits in place; the caller's filter keeps its text.
QString SinWhere(QString filtro) {
  static const QRegularExpression where(QStringLiteral("where"), QRegularExpression::CaseInsensitiveOption);
  return filtro.remove(where);
}

// Picks the statement by type and flags, testing the branches from top to bottom. Several types
// appear in more than one test, so the narrower test has to stay above the wider one. The result
// also carries the filter as it was really used.
SentenciaCptes SentenciaConsultaCptes(const ClaseConsulta& c, const QString& filtro, const QString& busqueda,
                                      const AjustesConsultaCptes& ajustes) {
  const QString& t = c.Tipo;
  // For these three kinds the filter may arrive with its own WHERE, which would be a syntax error
  // after the AND that the statement already puts in front.
  const bool sinWhere = es(t, "OC") || es(t, "FP") || (es(t, "RM") && c.Transporte);
  SentenciaCptes r{QString(), sinWhere ? SinWhere(filtro) : filtro};
  // The type is brought to its stored width of four, so "NP" is compared as 'NP  '.
  const QString codigo = helper::utiles().AjustaCodigo(t.trimmed(), 4);
  // A filter of blanks only counts as none, which avoids a dangling AND in the statement.
  const Partes p{QStringLiteral("TC = ") + db::textLiteral(codigo), r.Filtro, !r.Filtro.trimmed().isEmpty(), busqueda, ajustes};
  const QString conFiltro = p.conFiltro ? QStringLiteral(" AND ") + p.f : QString();
  // Has to precede the purchase list further down, which also names RMC: the pending key reads
  // C_RemitosPendientes, the plain type C_MV_CPTE.
  if (es(t, "RMC") && c.Pendientes) {
    r.Sql = QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, TC,IDCOMPROBANTE, ID,FECHA, Importe FROM C_RemitosPendientes "
                           "with(nolock) WHERE ") +
            p.tc + QStringLiteral(" ") + p.b + conFiltro + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
  } else if (es(t, "RM") && c.Pendientes) {
    r.Sql = remitosPendientes(p);
  } else if (es(t, "T3")) {
    // This list is always whole: neither the filter nor the search goes into it.
    r.Sql = QStringLiteral("SELECT * FROM V_MV_CPTETERCEROS  with(nolock)  ORDER BY ID,IDCOMPROBANTE, IDCOMPLEMENTO");
  } else if (es(t, {"NCPE", "NDPR"})) {
    // A filter replaces the SECUENCIA = 1 condition instead of adding to it. The search text is
    // not used for these types.
    r.Sql = QStringLiteral("SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE ") + p.tc +
            (p.conFiltro ? QStringLiteral(" AND ") + p.f + QStringLiteral(" ORDER BY SUCURSAL, NUMERO, LETRA DESC ")
                         : QStringLiteral(" AND SECUENCIA = 1 ORDER BY SUCURSAL, NUMERO, LETRA DESC"));
  } else if (es(t, {"FCC", "NCC", "LNCC", "NCCP", "NDC", "LNDC", "RMC"})) {
    // The conFiltro text already starts with " AND ", so it follows the search directly.
    r.Sql = QStringLiteral("SELECT * FROM C_MV_CPTE  with(nolock)  WHERE ") + p.tc + p.b +
            (p.conFiltro ? conFiltro + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC ") : QStringLiteral(" ORDER BY IDCOMPROBANTE DESC"));
  } else if (es(t, "OT") && c.Pendientes && p.conFiltro) {
    r.Sql = QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento,ID,FECHA, Importe,"
                           "FechaHora_Grabacion,FechaHOra_Modificacion FROM V_OT_Pendientes with(nolock) WHERE ") +
            p.tc + p.b + conFiltro + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
  } else if (es(t, "OT")) {
    // Takes the remaining work order cases: the pending key without a filter, and the plain key
    // with or without one.
    r.Sql = ordenesTrabajo(p);
  } else if (es(t, "NP") && c.Pendientes) {
    r.Sql = pedidosPendientes(p);
  } else if (es(t, "PR") && c.Pendientes) {
    r.Sql = presupuestosPendientes(p);
  } else if (es(t, "OC")) {
    // Only approved orders that are neither finished nor annulled are offered, whatever the filter
    // says. Adding p.f without a test is harmless, as it holds at most blanks when there is no
    // filter.
    r.Sql = QStringLiteral(" SELECT FECHA, CUENTA , NOMBRE, ANULADA, APROBADO, TC,IDCOMPROBANTE, ID,Importe, comentarios, Garantia "
                           "FROM C_MV_CPTE  with(nolock) WHERE ") +
            p.tc + p.b + QStringLiteral(" AND (APROBADO = 1) AND (FINALIZADO = 0) AND (ANULADA = 0)") +
            (p.conFiltro ? QStringLiteral(" AND ") : QString()) + p.f + QStringLiteral(" ORDER BY IDCOMPROBANTE DESC");
  } else if (es(t, "FP")) {
    // The filter comes before the search here. Both orders work, since each part brings its own
    // AND.
    r.Sql = QStringLiteral(" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe,Fechahora_grabacion,"
                           "fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE ") +
            p.tc + QStringLiteral(" ") + (p.conFiltro ? QStringLiteral(" AND ") : QString()) + p.f + QStringLiteral(" ") + p.b +
            QStringLiteral("  AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC");
  } else if (es(t, "RM") && c.Transporte) {
    // A plain or pending "RM" does not get here with Transporte set: in the key table only
    // RM/TRANSPORTE carries that flag, and it is not marked as pending.
    r.Sql = transporte(p);
  } else {
    r.Sql = general(c, p);
  }
  return r;
}

}  // namespace voucher
