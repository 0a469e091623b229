// The picker's statement per kind, settings, filter and search, as exact texts.
#include "support/Texto.h"
#include "voucher/loadfrom/SentenciaConsultaCptes.h"

#include <gtest/gtest.h>

namespace sentenciaconsultacptes_test {
namespace {

using voucher::AjustesConsultaCptes;
using voucher::ClaseDeClave;
using voucher::SentenciaConsultaCptes;

const char* const kPrep =
    " (Select top 1 v_mv_cpteinsumos.cantidadafacturar from mv_preparacion_detalles  inner join mv_preparacion on "
    "mv_preparacion_detalles.idpreparacion = mv_preparacion.idpreparacion and not mv_preparacion.fecha_finalizacion is null "
    "inner join v_mv_cpteinsumos on mv_preparacion_detalles.tc=v_mv_cpteinsumos.tc  and "
    "mv_preparacion_detalles.idcomprobante=v_mv_cpteinsumos.idcomprobante and mv_preparacion_detalles.IdArticulo = "
    "v_mv_cpteinsumos.IdArticulo LEFT JOIN VT_V_MV_INSUMOS_APLICACION on mv_preparacion_detalles.TC=VT_V_MV_INSUMOS_APLICACION.TCO_ORIGEN "
    "and mv_preparacion_detalles.IDCOMPROBANTE = VT_V_MV_INSUMOS_APLICACION.IdComprobanteOrigen and "
    "ltrim(mv_preparacion_detalles.IDARTICULO)=ltrim(VT_V_MV_INSUMOS_APLICACION.IDARTICULO) WHERE  "
    "v_mv_cpteinsumos.cantidadafacturar > 0 and (V_MV_CPTEINSUMOS.cantidadafacturar - "
    "isnull(VT_V_MV_INSUMOS_APLICACION.CantidadAplicada,0)) > 0 and v_mv_cpteinsumos.TC=V_MV_CPTE.tc and  "
    "v_mv_cpteinsumos.idcomprobante= V_MV_CPTE.idcomprobante) as preparado";

struct Caso {
  const char* nombre;
  const char* clave;
  const char* filtro;
  const char* busqueda;
  AjustesConsultaCptes ajustes;
  std::string esperada;
};

AjustesConsultaCptes aj(const char* contado, const char* parcial, const char* preparadas, const char* sinAprobar, int dias = 0) {
  AjustesConsultaCptes a;
  a.UsaRemitoContado = QLatin1String(contado);
  a.EntregaParcialRemito = QLatin1String(parcial);
  a.FacturaNPPreparadas = QLatin1String(preparadas);
  a.NPSinAprobar = QLatin1String(sinAprobar);
  a.VigenciaDias = dias;
  a.FechaServidor = QDate(2026, 12, 19);
  return a;
}

const AjustesConsultaCptes kNada = aj("", "", "", "");
const char* const kF = " CUENTA = 'C0001'";
const char* const kB = "AND NOMBRE LIKE '%Pe%' ";

std::string s(std::initializer_list<const char*> partes) {
  std::string r;
  for (const char* p : partes) r += p;
  return r;
}

TEST(SentenciaConsultaCptes, UnaSentenciaPorClase) {
  const Caso casos[] = {
      {"1", "RM/PENDIENTES_COMPRAS", kF, kB, kNada,
       s({" SELECT CUENTA , ANULADA, Nombre, TC,IDCOMPROBANTE, ID,FECHA, Importe FROM C_RemitosPendientes with(nolock) WHERE TC = 'RMC ' ",
          kB, " AND ", kF, " ORDER BY IDCOMPROBANTE DESC"})},
      {"1 blank", "RM/PENDIENTES_COMPRAS", "  ", "", kNada,
       " SELECT CUENTA , ANULADA, Nombre, TC,IDCOMPROBANTE, ID,FECHA, Importe FROM C_RemitosPendientes with(nolock) WHERE TC = 'RMC ' "
       " ORDER BY IDCOMPROBANTE DESC"},
      {"2a", "RM/PENDIENTES", kF, kB, aj("si", "SI", "", ""),
       s({" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, '' AS OBSERVACIONES FROM V_RemitosPendientes "
          "with(nolock) WHERE TC = 'RM  ' ",
          kB, " AND ", kF, " ORDER BY IDCOMPROBANTE DESC"})},
      {"2b", "RM/PENDIENTES", kF, "", aj("NO", "", "", ""),
       s({" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, CASE WHEN OBSERVACIONES IS NULL THEN  "
          "COMENTARIOS ELSE OBSERVACIONES END AS OBSERVACIONES ,CASE WHEN OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS "
          "COMENTARIOS ,FechaHora_Grabacion FROM V_MV_CPTE with(nolock) WHERE COMPLEMENTARIO = 0 AND TC = 'RM  ' AND ",
          kF, "  AND FINALIZADA = 0 AND BLOQUEADA = 0 ORDER BY IDCOMPROBANTE DESC"})},
      {"2c", "rm/pendientes", "", kB, aj(" SI ", "NO", "", ""),
       s({" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe FROM V_RemitosPendientes with(nolock) WHERE "
          "TC = 'RM  '",
          kB, " ORDER BY IDCOMPROBANTE DESC"})},
      {"2d", "RM/PENDIENTES", "", "", aj("SI", "si", "", ""),
       " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe,Fechahora_grabacion,fechahora_modificacion FROM "
       "V_MV_CPTE with(nolock) WHERE COMPLEMENTARIO = 0 AND TC = 'RM  ' AND FINALIZADA = 0 AND BLOQUEADA = 0 ORDER BY IDCOMPROBANTE DESC"},
      {"3 no search", "T3", kF, kB, kNada, "SELECT * FROM V_MV_CPTETERCEROS  with(nolock)  ORDER BY ID,IDCOMPROBANTE, IDCOMPLEMENTO"},
      {"4a", "ncpe", kF, kB, kNada,
       s({"SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE TC = 'ncpe' AND ", kF, " ORDER BY SUCURSAL, NUMERO, LETRA DESC "})},
      {"4b", "NDPR", "", kB, kNada,
       "SELECT * FROM MV_ASIENTOS  with(nolock)  WHERE TC = 'NDPR' AND SECUENCIA = 1 ORDER BY SUCURSAL, NUMERO, LETRA DESC"},
      {"5a", "FCC", kF, kB, kNada,
       s({"SELECT * FROM C_MV_CPTE  with(nolock)  WHERE TC = 'FCC '", kB, " AND ", kF, " ORDER BY IDCOMPROBANTE DESC "})},
      {"5b", "RMC", "", "", kNada, "SELECT * FROM C_MV_CPTE  with(nolock)  WHERE TC = 'RMC ' ORDER BY IDCOMPROBANTE DESC"},
      {"6", "OT/PENDIENTES", kF, kB, kNada,
       s({" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento,ID,FECHA, Importe,FechaHora_Grabacion,"
          "FechaHOra_Modificacion FROM V_OT_Pendientes with(nolock) WHERE TC = 'OT  '",
          kB, " AND ", kF, " ORDER BY IDCOMPROBANTE DESC"})},
      {"6 blank is 7b", "OT/PENDIENTES", "", "", kNada,
       " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento , ID,FECHA, Importe FROM V_OT_Pendientes with(nolock) "
       "WHERE TC = 'OT  '  ORDER BY IDCOMPROBANTE DESC"},
      {"7a", "OT", kF, "", kNada,
       s({" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, IDCOMPlemento , ID,FECHA, Importe,FechaHora_Grabacion,"
          "FechaHOra_Modificacion FROM V_OT_Pendientes with(nolock) WHERE TC = 'OT  ' AND ",
          kF, " ORDER BY IDCOMPROBANTE DESC"})},
      {"8a", "NP/PENDIENTES", kF, kB, aj("", "", " si ", ""),
       s({" SELECT * FROM ( SELECT *  ,", kPrep, " FROM V_MV_CPTE  with(nolock) WHERE TC = 'NP  '", kB, " AND ", kF,
          " AND FINALIZADA = 0 and anulada = 0 ) as a WHERE preparado>0 ORDER BY IDCOMPROBANTE DESC"})},
      {"8b", "np/pendientes", "", "", aj("", "", "SI", ""),
       s({" SELECT * FROM ( SELECT *  ,", kPrep,
          " FROM V_MV_CPTE  with(nolock)  WHERE TC = 'NP  ' AND FINALIZADA = 0 and anulada = 0) as a WHERE preparado>0 ORDER BY "
          "IDCOMPROBANTE DESC"})},
      {"8c", "NP/PENDIENTES", kF, "", kNada,
       s({" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE,IDCOMPLEMENTO, ID,FECHA, Importe, FechaPreparacion, "
          "fechahora_grabacion,IdPalm,CASE WHEN OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS OBSERVACIONES ,CASE WHEN "
          "OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS COMENTARIOS ,Fechahora_grabacion,fechahora_modificacion FROM "
          "V_MV_CPTE  with(nolock)  WHERE TC = 'NP  ' AND ",
          kF, " AND FINALIZADA = 0 and anulada = 0 ORDER BY IDCOMPROBANTE DESC"})},
      {"8d", "NP/PENDIENTES", "", kB, aj("", "", "NO", ""),
       s({" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE,IDCOMPLEMENTO, ID,FECHA, Importe,FechaPreparacion,"
          "fechahora_grabacion,IdPalm,Observaciones,Fechahora_grabacion,fechahora_modificacion,CASE WHEN OBSERVACIONES IS NULL THEN  "
          "COMENTARIOS ELSE OBSERVACIONES END AS OBSERVACIONES ,CASE WHEN OBSERVACIONES IS NULL THEN  COMENTARIOS ELSE OBSERVACIONES END AS "
          "COMENTARIOS  FROM V_MV_CPTE with(nolock) WHERE TC = 'NP  '",
          kB, " AND FINALIZADA = 0 and anulada = 0 ORDER BY IDCOMPROBANTE DESC"})},
      {"9a", "PR/PENDIENTES", kF, kB, aj("", "", "", "", 30),
       s({" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, comentarios,Fechahora_grabacion,"
          "fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE TC = 'PR  '",
          kB, " AND   ", kF, " and fecha >= '2026-11-19T00:00:00'  AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC"})},
      {"9b", "PR/PENDIENTES", kF, "", aj("", "", "", "no"),
       s({" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, comentarios,Fechahora_grabacion,"
          "fechahora_modificacion FROM V_MV_CPTE with(nolock) WHERE TC = 'PR  ' AND APROBADO = 1 AND ",
          kF, " AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC"})},
      {"9c", "PR/PENDIENTES", "", kB, aj("", "", "", "SI", -3),
       s({" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, comentarios FROM V_PR_PENDIENTES with(nolock)  "
          "WHERE TC = 'PR  '",
          kB, " ORDER BY IDCOMPROBANTE DESC"})},
      {"9d", "PR/PENDIENTES", "", "", aj("", "", "", "NO", 30),
       " SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe, comentarios FROM V_PR_PENDIENTES with(nolock)  "
       "WHERE TC = 'PR  ' and fecha >= '2026-11-19T00:00:00'  AND APROBADO = 1 ORDER BY IDCOMPROBANTE DESC"},
      {"10", "OC", " where CUENTA = 'P1' ", kB, kNada,
       s({" SELECT FECHA, CUENTA , NOMBRE, ANULADA, APROBADO, TC,IDCOMPROBANTE, ID,Importe, comentarios, Garantia FROM C_MV_CPTE  "
          "with(nolock) WHERE TC = 'OC  '",
          kB, " AND (APROBADO = 1) AND (FINALIZADO = 0) AND (ANULADA = 0) AND   CUENTA = 'P1'  ORDER BY IDCOMPROBANTE DESC"})},
      {"10 blank", "OC", "", "", kNada,
       " SELECT FECHA, CUENTA , NOMBRE, ANULADA, APROBADO, TC,IDCOMPROBANTE, ID,Importe, comentarios, Garantia FROM C_MV_CPTE  "
       "with(nolock) WHERE TC = 'OC  ' AND (APROBADO = 1) AND (FINALIZADO = 0) AND (ANULADA = 0) ORDER BY IDCOMPROBANTE DESC"},
      {"11", "FP/PENDIENTES", " CUENTA = 'C1' WHERE", kB, kNada,
       s({" SELECT CUENTA , ANULADA, Nombre, APROBADO, TC,IDCOMPROBANTE, ID,FECHA, Importe,Fechahora_grabacion,fechahora_modificacion FROM "
          "V_MV_CPTE with(nolock) WHERE TC = 'FP  '  AND  CUENTA = 'C1'  ",
          kB, "  AND FINALIZADA = 0 ORDER BY IDCOMPROBANTE DESC"})},
      {"12", "RM/TRANSPORTE", "", kB, kNada,
       "SELECT dbo.V_MV_Stock.TC, dbo.V_MV_Stock.IDCOMPROBANTE, dbo.V_MV_Stock.IDCOMPLEMENTO, dbo.V_MV_Stock.FECHA,"
       "dbo.V_MV_Stock.CUENTAPROVEEDOR  FROM         dbo.V_MV_Stock LEFT OUTER JOIN dbo.MV_APLICACION ON dbo.V_MV_Stock.IDCOMPROBANTE = "
       "dbo.MV_APLICACION.IDComprobante_Origen AND dbo.V_MV_Stock.TC = dbo.MV_APLICACION.Tco_Origen WHERE     (dbo.V_MV_Stock.TC = N'RM') "
       "AND (dbo.V_MV_Stock.IDVIAJE = N'TTE') AND (dbo.V_MV_Stock.Revisado = 0) AND (dbo.MV_APLICACION.TC = N'FC' OR "
       "dbo.MV_APLICACION.TC = N'TKFC' OR dbo.MV_APLICACION.TC = N'TK')  GROUP BY dbo.V_MV_Stock.TC,dbo.V_MV_Stock.IDCOMPROBANTE,"
       "dbo.V_MV_Stock.IDCOMPLEMENTO,dbo.V_MV_Stock.FECHA,dbo.V_MV_Stock.CUENTAPROVEEDOR ORDER BY dbo.V_MV_Stock.FECHA DESC,"
       "dbo.V_MV_Stock.IDCOMPROBANTE,dbo.V_MV_Stock.IDCOMPLEMENTO"},
      {"13a", "NP", kF, kB, aj("", "", "SI", ""),
       s({" SELECT * FROM ( SELECT *  ,", kPrep, " FROM V_MV_CPTE  with(nolock) WHERE COMPLEMENTARIO = 0 AND TC = 'NP  '", kB, " AND ", kF,
          " AND FINALIZADA = 0 AND BLOQUEADA = 0 ) as a WHERE preparado>0 ORDER BY  fecha DESC, idcomprobante desc "})},
      {"13b", "RM", kF, "", aj("", "", "SI", ""),
       s({"SELECT * FROM V_MV_CPTE  with(nolock)  WHERE COMPLEMENTARIO = 0 AND TC = 'RM  ' AND ", kF,
          " AND FINALIZADA = 0 AND BLOQUEADA = 0  ORDER BY  fecha DESC, idcomprobante desc  "})},
      {"13b np", "np", kF, "", kNada,
       s({"SELECT * FROM V_MV_CPTE  with(nolock)  WHERE COMPLEMENTARIO = 0 AND TC = 'np  ' AND ", kF,
          " AND FINALIZADA = 0 AND BLOQUEADA = 0  ORDER BY  fecha DESC, idcomprobante desc  "})},
      {"13c", "FC/ANTICIPOS", kF, kB, kNada,
       s({"SELECT * FROM V_MV_CPTE  with(nolock)  WHERE TC = 'FC  '", kB, " AND ", kF, " ORDER BY  fecha DESC, idcomprobante desc  "})},
      {"13d", "RM", "", kB, kNada,
       s({"SELECT * FROM V_MV_CPTE  with(nolock)  WHERE COMPLEMENTARIO = 0 AND BLOQUEADA = 0 AND TC = 'RM  '", kB,
          " ORDER BY  fecha DESC, idcomprobante desc  "})},
      {"13e", "NP", "", "", aj("", "", "SI", ""),
       s({" SELECT * FROM ( SELECT *  ,", kPrep,
          " FROM V_MV_CPTE  with(nolock) WHERE   TC = 'NP  ' ) as a WHERE preparado>0 ORDER BY  fecha DESC, idcomprobante desc  "})},
      {"13f", "PR", "", kB, aj("", "", "", "NO", 30),
       s({"SELECT * FROM V_MV_CPTE  with(nolock)  WHERE   TC = 'PR  '", kB, " ORDER BY  fecha DESC, idcomprobante desc  "})},
  };
  for (const Caso& c : casos) {
    const auto r = SentenciaConsultaCptes(ClaseDeClave(QLatin1String(c.clave)), QLatin1String(c.filtro), QLatin1String(c.busqueda), c.ajustes);
    EXPECT_EQ(str(r.Sql), c.esperada) << c.nombre;
  }
}

TEST(SentenciaConsultaCptes, ElWhereSaleDelFiltroSoloDondeCorresponde) {
  struct {
    const char* clave;
    const char* filtro;
    const char* queda;
  } casos[] = {{"FP/PENDIENTES", " CUENTA = 'C1' WhErE", " CUENTA = 'C1' "},
               {"OC", "where CUENTA = 'P1'", " CUENTA = 'P1'"},
               {"RM/TRANSPORTE", " CUENTAPROVEEDOR = 'T1' WHERE", " CUENTAPROVEEDOR = 'T1' "},
               {"RM/PENDIENTES", " CUENTA = 'C1' WHERE", " CUENTA = 'C1' WHERE"},
               {"RM", " CUENTA = 'C1' WHERE", " CUENTA = 'C1' WHERE"}};
  for (const auto& c : casos) {
    const auto r = SentenciaConsultaCptes(ClaseDeClave(QLatin1String(c.clave)), QLatin1String(c.filtro), QString(), kNada);
    EXPECT_EQ(str(r.Filtro), c.queda) << c.clave;
    EXPECT_NE(r.Sql.indexOf(r.Filtro), -1) << c.clave;
  }
}

TEST(SentenciaConsultaCptes, LaBusquedaDeLasCajas) {
  struct {
    const char* nombre;
    const char* numero;
    const char* condicion;
  } casos[] = {
      {"Buscar por nombre...", "Buscar por Numero...", ""},
      {"BUSCAR POR NOMBRE...", "buscar por numero...", ""},  // the hint in another case is no search
      {"", "", ""},
      {"  Pe ", "Buscar por Numero...", "AND NOMBRE LIKE '%Pe%' "},
      {"O'Neil", "", "AND NOMBRE LIKE '%O''Neil%' "},
      {"a_b%", "", "AND NOMBRE LIKE '%a_b%%' "},                     // the operator's wildcards keep their meaning
      {"Perez", " 0001 ", "AND IDCOMPROBANTE LIKE '%0001%' "},  // the number wins
  };
  for (const auto& c : casos)
    EXPECT_EQ(str(voucher::CondicionBusqueda(QString::fromUtf8(c.nombre), QString::fromUtf8(c.numero))), c.condicion) << c.nombre;
}

TEST(SentenciaConsultaCptes, ClaseDeCadaClave) {
  struct {
    const char* clave;
    const char* tipo;
    bool pendientes, transporte;
    const char* columnas;
  } casos[] = {{"RM/PENDIENTES", "RM", true, false, "RM"},     {"np/pendientes", "NP", true, false, "NP"},
               {"OT/PENDIENTES", "OT", true, false, "OT"},     {"RM/PENDIENTES_COMPRAS", "RMC", true, false, "RMC"},
               {"PR/PENDIENTES", "PR", true, false, "PR"},     {"FC/ANTICIPOS", "FC", false, false, "FC"},
               {"rm/transporte", "RM", false, true, "RM-T"},   {"FP/PENDIENTES", "FP", false, false, "FP"},
               {"NCPE", "NCPE", false, false, "NCPE"},         {"PR", "PR", false, false, "PR"}};
  for (const auto& c : casos) {
    const auto k = ClaseDeClave(QLatin1String(c.clave));
    EXPECT_EQ(str(k.Tipo), c.tipo) << c.clave;
    EXPECT_EQ(k.Pendientes, c.pendientes) << c.clave;
    EXPECT_EQ(k.Transporte, c.transporte) << c.clave;
    EXPECT_EQ(str(k.Columnas), c.columnas) << c.clave;
  }
}

}  // namespace
}  // namespace sentenciaconsultacptes_test
