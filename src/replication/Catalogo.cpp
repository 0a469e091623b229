/*
 * Tells which columns identify a row of a given table, and lists a table's columns with their
 * types from the database schema. A table name, freed of its "@ADMIN_" mark and put in lower case,
 * is looked up in an index built once from two static lists: one gives the keys literally, the
 * other gives rules for forming a key from the table's name. Names in neither list fall back to
 * tests on their first three and six characters, and an unknown name gets empty slots. The index
 * points into the static lists, so these must not change once it is built. The column listing is
 * independent of all this and reads the connection it is given.
 */
#include "replication/Catalogo.h"

#include "common/Codigos.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "platform/db/Connection.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"

#include <QHash>

#include <initializer_list>
#include <memory>
#include <vector>

namespace replication {

namespace {

struct Exacta {
  // Tables in one entry share the same keys, so a table with a different key needs an entry of its
  // own.
  std::vector<const char*> tablas;
  // Handed out in this order and exactly as written, which is why a name with a blank, such as
  // [NUMERO ASIENTO], already carries its brackets.
  std::vector<const char*> claves;
};

// Tables by their exact name, with their keys from slot 1 on.
const std::vector<Exacta>& exactas() {
  // Static and constant because indice() keeps pointers to the elements. The longest entries have
  // eight keys, as many as the overload with separate outputs can return. If a name appeared in
  // two entries, ignoring case, the later one would win in the index.
  static const std::vector<Exacta> t = {
      {{"AC_VENTASDIARIA", "AC_VENTASMES"}, {"UNEGOCIO", "FECHA", "IDARTICULO"}},
      {{"s_ta_equiv"}, {"IDARTICULO", "IDUNIDAD", "IDUNIDAD_EQUIV"}},
      {{"MA_CALENDARIO"}, {"FECHA"}},
      {{"MA_CASH_CONTROL", "MA_CASH-DETALLE", "MA_CASH_PROYECTADO", "MA_CASH_CTAS_PRINCIPALES"}, {"ID"}},
      {{"MA_CASH-GRUPO"}, {"CODIGO_CASH"}},
      {{"MA_CHOFERES"}, {"CODIGO", "NOMBRES"}},
      {{"MA_ClavePIN"}, {"CUENTA", "MOTIVO", "FECHASOLICITUD"}},
      {{"MA_CONTACTOS"}, {"IDCONTACTO"}},
      {{"MA_CONTACTOS_CUENTAS"}, {"IDCONTACTO", "CUENTA"}},
      {{"MA_CUENTAS"}, {"codigo"}},
      {{"MA_CUENTASCCOSTO"}, {"CODIGO", "CCOSTO"}},
      {{"MA_CUENTASCCOSTO_UNEG"}, {"CODIGO", "CCOSTO", "UNEGOCIO"}},
      {{"MA_CUENTASSUC"}, {"CODIGO", "SUCURSAL"}},
      {{"MA_CUENTAS_AUTOCPTES"}, {"CUENTA", "SUCURSALCUENTA"}},
      {{"MA_CUENTAS_CCDIST"}, {"ID"}},
      {{"MA_CUENTAS_SALDOS"}, {"CUENTA", "IDVENDEDOR"}},
      {{"MA_CUENTAS_USUARIOS"}, {"GrupoUser", "Cuenta"}},
      {{"MA_DESTINATARIOS"}, {"CODIGO", "NOMBRE"}},
      {{"MA_MODELOS"}, {"TIPO_REG", "NOMBRE", "SECUENCIA"}},
      {{"MA_SUBDIARIOSCOMPROBANTES"}, {"SUBDIARIO", "TC"}},
      {{"MA_VEHICULOS"}, {"PATENTE", "MODELO"}},
      {{"V_MA_ARTCATREL"}, {"IDARTICULO", "IDCATEGORIA"}},
      {{"V_MA_INSUMOS"}, {"IDARTICULO", "IDARTICULOINSUMO"}},
      {{"V_MA_PRECIOS"}, {"IDLISTA", "TipoLista", "IDARTICULO"}},
      {{"V_MA_PRECIOSCAB"}, {"IDLISTA", "TIPOLISTA"}},
      {{"MV_APLICACION"},
       {"CUENTA", "TC", "SUCURSAL", "NUMERO", "LETRA", "TCO_ORIGEN", "IDCOMPROBANTE_ORIGEN", "IDCOMPROBANTE_PRINT"}},
      {{"MV_ASIENTOS"}, {"CUENTA", "SECUENCIA", "TC", "SUCURSAL", "NUMERO", "LETRA", "[NUMERO ASIENTO]", "MES_OPERATIVO"}},
      {{"MV_ASIENTOSCCOSTO"}, {"PERIODO", "MES_OPERATIVO", "[NUMERO ASIENTO]", "CUENTA", "SECUENCIA", "CCOSTO", "TIPO_REG"}},
      {{"MV_EJERCICIOS"}, {"PERIODO"}},
      {{"V_MV_COMANDA"}, {"COMANDA", "IDCOMPROBANTE", "IDCOMPROBANTEG"}},
      {{"V_MV_CPTE"}, {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO"}},
      {{"V_MV_CPTEACCIONES"}, {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "TIPO_ACCION", "FECHAHORA", "SYSTEMUSER"}},
      {{"V_MV_CPTEDOC"}, {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "DOCUMENTO"}},
      {{"V_MV_CPTEENCOMISION"}, {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "CUENTA", "IMPORTE"}},
      {{"V_MV_CPTEINSUMOS"}, {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "IDARTICULO", "SECUENCIA"}},
      {{"V_MV_CPTETAREAS"}, {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "IDTAREA", "SECUENCIA"}},
      {{"V_MV_CPTETERCEROS"}, {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "CUENTA", "DETALLE"}},
      {{"V_MV_CPTE_ELECTRONICOS"}, {"TC", "IDCOMPROBANTE", "IDREQUERIMIENTO"}},
      {{"V_MV_CPTE_OBSERV"}, {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "SECUENCIA"}},
      {{"V_MV_PRECIOSHIS"}, {"FECHAHORA", "IDARTICULO", "USUARIO"}},
      {{"V_MV_STATUS"}, {"TC", "IDCOMPROBANTE", "IDTAREA", "FECHAHORA"}},
      {{"V_MV_STOCK"}, {"TC", "IDCOMPROBANTE", "IDCOMPLEMENTO", "SECUENCIA", "IDARTICULO"}},
      {{"C_MV_CPTE"}, {"TC", "IDCOMPROBANTE", "CUENTA"}},
      {{"C_MV_CPTEINSUMOS"}, {"TC", "IDCOMPROBANTE", "CUENTA", "IDARTICULO", "CANTIDAD"}},
      {{"C_MV_CPTETAREAS"}, {"TC", "IDCOMPROBANTE", "CUENTA", "IDTAREA", "HORAS"}},
      {{"C_MV_CPTE_OBSERV"}, {"TC", "IDCOMPROBANTE", "CUENTA", "TIPO_OBS"}},
      {{"ta_cai"}, {"cuenta", "cai", "vencimiento", "tc", "Sucursal", "Letra"}},
      {{"ta_configuracion"}, {"Clave"}},
      {{"ta_config_form"}, {"Formulario", "Usuario", "TipoObjeto", "Nombre"}},
      {{"TA_CONFIG_IMP_CPTE"}, {"tc", "letra", "usuario"}},
      {{"ta_cotizacion"}, {"FECHA_HORA"}},
      {{"TA_Cpte"}, {"CODIGO", "DESCRIPCION"}},
      {{"ta_cuentasiva"}, {"CFI_IVARI"}},
      {{"TA_LOGOS"}, {"IDLOGO"}},
      {{"ta_menu"}, {"Menu", "Clave"}},
      {{"TA_MONEDAS_BILLETE"}, {"CUENTA", "DENOMINACION"}},
      {{"TA_RANGOS_DATOS_ADIC"}, {"DESCRIPCION"}},
      {{"TA_REPORTES"}, {"NOMBRE"}},
      {{"TA_TAREAS"}, {"USUARIO", "SISTEMA", "TAREA"}},
      {{"TA_USUARIOS"}, {"NOMBRE", "GRUPO"}},
      {{"TA_VISTAS"}, {"Nombre", "Campo", "TipoVista"}},
      {{"V_TA_CategoriaArticulo"}, {"IdCategoria"}},
      {{"v_ta_colores"}, {"Color"}},
      {{"V_TA_Cpte"}, {"CODIGO", "TALONARIO"}},
      {{"v_ta_ctrl_chequeras"}, {"idbanco", "Serie", "Talonario"}},
      {{"v_ta_cuentascomision"}, {"id"}},
      {{"V_TA_FAMILIAS"}, {"IdFamilia"}},
      {{"V_TA_FAMILIAS_USUARIOS"}, {"GrupoUser", "IdFamilia"}},
      {{"v_ta_input_compras"}, {"IdMotivoCpra", "CondIva"}},
      {{"v_ta_input_ventas"}, {"IdMotivoVta", "CondIva"}},
      {{"v_ta_interfaces"}, {"nombre"}},
      {{"V_TA_Interfaces_asignacionCampos"}, {"INTERFACE", "CAMPO_ORIGEN", "CAMPO_TABLA", "TABLA_ORIGEN", "CAMPO"}},
      {{"V_TA_Interfaces_Detalle"}, {"INTERFACE", "NOMBRE_CAMPO"}},
      {{"V_TA_Interfaces_EquiSueldo"}, {"TIPO", "SECUENCIA"}},
      {{"V_TA_Interfaces_Equivalencia"}, {"INTERFACE", "CAMPO_ORIGEN", "CAMPO"}},
      {{"V_TA_INTERFACES_FILTROS"}, {"NOMBRE_INTERFACE", "CAMPO"}},
      {{"V_TA_INTERODBC"}, {"Proveedor"}},
      {{"V_TA_PERCEPCION"}, {"IDPERCEPCION"}},
      {{"V_ta_PoliticaPrecios"}, {"codigo"}},
      {{"V_TA_RETENCIONES"}, {"IDRETENCION"}},
      {{"V_TA_TarifaFlete"}, {"IdTarifaFlete"}},
      {{"V_TA_UnidadNegocio"}, {"Codigo"}},
      {{"v_ta_vendedores", "v_ta_vendedorescm"}, {"idvendedor"}},
      {{"P_MA_Clientes"}, {"IDCLIENTE"}},
      {{"P_MA_FAMILIAR"}, {"IDEMPRESA", "LEGAJO", "APELLIDO", "NOMBRE"}},
      {{"P_MA_LEGAJOS"}, {"IDEMPRESA", "LEGAJO"}},
      {{"P_MV_CTROLHORARIOS"}, {"IDEMPRESA", "LEGAJO", "FECHAOPERATIVA"}},
      {{"P_MV_LIQUIDACIONES"}, {"EMPRESA", "NRO_LiQ", "LEGAJO", "PRIORIDAD", "CONCEPTO"}},
      {{"P_MV_LIQUIDACIONESCAB"}, {"EMPRESA", "NRO_LiQ", "LEGAJO"}},
      {{"P_SINDICATOS"}, {"IdSindicato"}},
  };
  return t;
}

// A key made from the table's own name: "ID" and what follows the prefix, less one final "S"
// or "s" unless the entry keeps it; or a fixed key.
struct Derivada {
  std::vector<const char*> tablas;
  // Three cases: null takes the fixed key, an empty text cuts the first five characters of the
  // table name, and other text is searched for in the name and cut off with what precedes it.
  const char* prefijo;  // nullptr: the fixed key
  // Has an effect only when the key is formed from the name; a fixed key is returned untouched.
  bool quitaS;
  // Read only when prefijo is null, and must be set then, because formada turns it into a string
  // without a test.
  const char* fija;
  const char* segunda;  // a second key, or nullptr
};

const std::vector<Derivada>& derivadas() {
  // V_TA_Bancos gives IDBanco and V_TA_Unidad, with no final S, gives IDUnidad. V_TA_Cajas has a
  // fixed key because the rule would give IDCaja instead of IDCajas. P_TA_Areas keeps its S and
  // gives IDAreas. MA_ARTICULOS gives IDARTICULO, followed by DESCRIPCION as second key.
  static const std::vector<Derivada> t = {
      {{"V_TA_Bancos", "V_TA_CATEGORIA", "V_TA_DESTINO", "V_TA_Deposito", "V_TA_MotivoCpra", "V_TA_MotivoStock",
        "V_TA_MotivoVta", "V_TA_ORIGEN", "V_TA_Rubros", "V_TA_Tareas", "V_TA_Tecnicos", "V_TA_Unidad"},
       "V_TA_", true, nullptr, nullptr},
      {{"V_TA_Cajas"}, nullptr, false, "IDCajas", nullptr},
      {{"V_TA_CPRA_VTA"}, nullptr, false, "IDCOND_CPRA_VTA", nullptr},
      {{"V_TA_TipoArticulo"}, nullptr, false, "IDTIPO", nullptr},
      {{"P_MA_Empresas", "P_TA_CONOCIMIENTOS", "P_TA_Categorizacion", "P_TA_CentroMedico", "P_TA_ESTADOPOSTULANTE",
        "P_TA_EstadoBusqueda", "P_TA_EstadoCivil", "P_TA_FormasDePago", "P_TA_Grupos", "P_TA_IDIOMAS", "P_TA_MotivoEgreso",
        "P_TA_NIVELESTUDIO", "P_TA_ObraSocial", "P_TA_Parentesco", "P_TA_TITULOs", "P_TA_ZONARESIDENCIA"},
       "", true, nullptr, nullptr},  // from the sixth character on
      {{"P_TA_Areas", "P_TA_Funciones"}, "", false, nullptr, nullptr},
      {{"TA_Categoria", "TA_Deposito", "TA_MotivoStock", "TA_Rubros"}, "TA_", true, nullptr, nullptr},
      {{"TA_TipoArticulo"}, nullptr, false, "IDTIPO", nullptr},
      {{"V_MA_ARTICULOS"}, "V_MA_", true, nullptr, nullptr},
      {{"MA_ARTICULOS"}, "MA_", true, nullptr, "DESCRIPCION"},
  };
  return t;
}

using common::es;

QString formada(const QString& tabla, const Derivada& d) {
  // Has to come first: the next test reads the prefix's first character, which a null pointer does
  // not have.
  if (!d.prefijo) return QLatin1String(d.fija);
  QString resto;
  if (!*d.prefijo) {
    // Five characters cover both "P_MA_" and "P_TA_", so one entry serves the two: P_MA_Empresas
    // leaves Empresas and, with the S cut, gives IDEmpresa.
    resto = tabla.mid(5);  // the "P_" family: from the sixth character on
  } else {
    const qsizetype i = tabla.indexOf(QLatin1String(d.prefijo), 0, Qt::CaseInsensitive);
    // The rest keeps the letter case of the caller's table name, not that of the list: v_ta_bancos
    // gives IDbanco. Without the prefix the rest is empty and the key would be just "ID".
    resto = i < 0 ? QString() : tabla.mid(i + qsizetype(qstrlen(d.prefijo)));
  }
  // Takes off one letter at most, in either case, so P_TA_TITULOs gives IDTITULO.
  if (d.quitaS && (resto.endsWith(u'S') || resto.endsWith(u's'))) resto.chop(1);
  return QStringLiteral("ID") + resto;
}

void pon(CamposClave& c, std::initializer_list<const char*> claves) {
  // Fills from the first slot and leaves the rest as they were, empty for a new CamposClave. The
  // index is not checked against the size, so the list must not be longer than the slots; the
  // calls here pass one or two names.
  size_t i = 0;
  for (const char* k : claves) c[i++] = QLatin1String(k);
}

// Every exact name and family member, in lower case, with its entry: one lookup a call.
struct Entrada {
  // Exactly one of the two pointers is set in a stored entry. ObtieneCamposClave relies on this:
  // when exacta is null it uses derivada without testing it.
  const Exacta* exacta = nullptr;
  const Derivada* derivada = nullptr;
};

const QHash<QString, Entrada>& indice() {
  // The lambda runs once, on the first call, and later calls only read the finished table.
  static const QHash<QString, Entrada> h = [] {
    QHash<QString, Entrada> r;
    // The references matter: the entry stores the address of e, which must be the element in the
    // static vector and not a copy that ends with the loop.
    for (const Exacta& e : exactas())
      for (const char* t : e.tablas) r.insert(QString::fromLatin1(t).toLower(), Entrada{&e, nullptr});
    for (const Derivada& d : derivadas())
      for (const char* t : d.tablas) {
        const QString k = QString::fromLatin1(t).toLower();
        // Exact names went in first and are not replaced, so a table listed in both places keeps
        // its literal keys.
        if (!r.contains(k)) r.insert(k, Entrada{nullptr, &d});
      }
    return r;
  }();
  return h;
}

}  // namespace

CamposClave ObtieneCamposClave(const QString& TablaDada) {
  CamposClave c;
  QString tabla = TablaDada;
  // The mark is removed wherever it stands and in any letter case: "@ADMIN_MA_CUENTAS" is looked
  // up as MA_CUENTAS and gives codigo. The test for "@" spares names without one the search.
  if (tabla.contains(QLatin1Char('@'))) tabla.remove(QStringLiteral("@ADMIN_"), Qt::CaseInsensitive);
  // The index holds lower-case names, so only the lookup uses the lowered text; tabla keeps its
  // spelling for formada.
  const auto hallada = indice().constFind(tabla.toLower());
  if (hallada != indice().constEnd()) {
    if (const Exacta* e = hallada->exacta) {
      // Stops at the shorter of the two lengths: slots beyond the entry's keys stay empty, and
      // keys beyond the slots would be dropped.
      for (size_t i = 0; i < e->claves.size() && i < c.size(); ++i) c[i] = QLatin1String(e->claves[i]);
      return c;
    }
    c[0] = formada(tabla, *hallada->derivada);
    if (hallada->derivada->segunda) c[1] = QLatin1String(hallada->derivada->segunda);
    return c;
  }
  // Reached only by names in neither list. left() returns the whole text when it is shorter, so
  // short names need no test of their own.
  const QString tres = tabla.left(3), seis = tabla.left(6);
  if (es(tres, "TA_")) {
    pon(c, {"CODIGO"});
  } else if (es(tres, "MA_")) {
    // The first six characters decide within the MA_ names, and the last branch gives Codigo to
    // those that match none. Tables with a listed entry, such as MA_CUENTAS or MA_CONTACTOS, were
    // answered above and do not get here.
    if (es(seis, "MA_PRO") || es(seis, "MA_VEN") || es(seis, "MA_TRA") || es(seis, "MA_AGE")) pon(c, {"Codigo", "Razon_Social"});
    else if (es(seis, "MA_CLI")) pon(c, {"Codigo", "Codigo_sucursal"});
    else if (es(seis, "Ma_con")) pon(c, {"id"});
    else if (es(seis, "ma_cue")) pon(c, {"CODIGO"});
    else if (es(seis, "ma_est")) pon(c, {"ID"});
    else pon(c, {"Codigo"});
  } else if (es(tres, "[MA")) {
    // The index holds names without brackets, so a bracketed one falls through to this test, where
    // the bracket counts as one of the six characters.
    if (es(seis, "[MA_CA")) pon(c, {"Codigo", "nombre"});
  } else if (es(tres, "MV_")) {
    if (es(seis, "MV_PRO")) pon(c, {"ID", "ASUNTO"});
    else if (es(seis, "MV_AGE")) pon(c, {"ID"});
  }
  // May be empty in every slot, as for an unlisted name starting with "V_", so callers have to
  // allow for a table without known keys.
  return c;
}

void ObtieneCamposClave(const QString& Tabla, QString& c1, QString& c2, QString& c3, QString& c4, QString& c5,
                        QString& c6, QString& c7, QString& c8) {
  const CamposClave c = ObtieneCamposClave(Tabla);
  // All eight outputs are overwritten, the unused ones with an empty text, so nothing from an
  // earlier call is left in them.
  c1 = c[0], c2 = c[1], c3 = c[2], c4 = c[3], c5 = c[4], c6 = c[5], c7 = c[6], c8 = c[7];
}

QString VerificaCampos(const QString& Tabla, data::DB_Dll& base, const QString& x1, const QString& x2, const QString& x3,
                       const QString& x4, bool Corchetes, QString& Tipos, const QString& x5) {
  QString resultado;
  // Cleared before any work, so a table without columns does not leave the caller's earlier types
  // in place.
  Tipos.clear();
  common::StepRunner paso(QStringLiteral("VerificaCampos"));
  const bool completa = paso.ejecuta([&] {
    std::unique_ptr<db::Recordset> rs;
    paso([&] { rs = base.gCnn().OpenSchema(db::adSchemaColumns, Tabla); });
    // No schema rows, as for a table the database does not know, ends the work with an empty list.
    if (!rs || rs->EOF()) return;
    for (; !rs->EOF(); rs->MoveNext()) {
      paso([&] {
        const QString nombre = db::fieldText(*rs, "COLUMN_NAME");
        // x1 to x5 name columns to leave out, compared without regard to case; empty ones are
        // ignored. The return leaves only this step's lambda, so the loop goes on with the next
        // column, and neither list gets an entry for the one left out.
        for (const QString* x : {&x1, &x2, &x3, &x4, &x5})
          if (!x->isEmpty() && nombre.compare(*x, Qt::CaseInsensitive) == 0) return;
        const QString escrito = Corchetes ? QLatin1Char('[') + nombre + QLatin1Char(']') : nombre;
        resultado = resultado.trimmed().isEmpty() ? escrito : resultado + QLatin1Char(',') + escrito;
        const QString tipo = db::fieldText(*rs, "DATA_TYPE");
        // Grows in step with the names, so the nth type belongs to the nth column. With columns ID
        // and NOMBRE of types 3 and 200, x1 as "id" and brackets asked for, the result is
        // "[NOMBRE]" and Tipos is "200".
        Tipos = Tipos.isEmpty() ? tipo : Tipos + QLatin1Char(',') + tipo;
      });
    }
  });
  // When the runner reports that the work did not complete, the names gathered so far are dropped,
  // so a partial column list is not taken for a whole one.
  return completa ? resultado : QString();
}

}  // namespace replication
