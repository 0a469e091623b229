#include "lookup/Def_QConsulta.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <vector>

namespace lookup {

namespace {

// A rule for whole names. The key is fixed, or built from the name after `prefijo` characters
// (a final "s" removed when `quitaS`).
struct Regla {
  QStringList nombres;
  const char* descripcion;
  const char* clave;  // nullptr: from the name
  int prefijo;
  bool quitaS;
  const char* adicional;
  bool renombra;  // the caller's table becomes "VT_TA_Cpte"
};

Regla fija(QStringList nombres, const char* descripcion, const char* clave, const char* adicional = "") {
  return {std::move(nombres), descripcion, clave, 0, false, adicional, false};
}
Regla deNombre(QStringList nombres, const char* descripcion, int prefijo, bool quitaS = true, const char* adicional = "") {
  return {std::move(nombres), descripcion, nullptr, prefijo, quitaS, adicional, false};
}

// Rules 1 to 24, in order; within a group the names with an exception come first.
const std::vector<Regla>& reglas() {
  static const std::vector<Regla> r = [] {
    std::vector<Regla> v;
    v.push_back(fija({QStringLiteral("vt_proveedores"), QStringLiteral("vt_clientes")}, "Razon_Social", "Codigo"));
    Regla cpte = fija({QStringLiteral("TA_COMPROBANTES"), QStringLiteral("V_TA_Cpte")}, "Descripcion", "Codigo");
    cpte.renombra = true;
    v.push_back(cpte);
    v.push_back(fija({QStringLiteral("V_TA_PERCEPCION")}, "DESCRIPCION", "IDPERCEPCION"));
    v.push_back(fija({QStringLiteral("V_TA_RETENCIONES")}, "DESCRIPCION", "IDRETENCION"));
    v.push_back(fija({QStringLiteral("V_TA_UNIDADNEGOCIO")}, "DESCRIPCION", "CODIGO"));
    v.push_back(fija({QStringLiteral("V_ta_PoliticaPrecios")}, "Descripcion", "codigo"));
    v.push_back(fija({QStringLiteral("V_TA_CATEGORIAARTICULO")}, "DESCRIPCION", "idcategoria"));
    // 8: the sales code tables.
    v.push_back(fija({QStringLiteral("V_TA_CPRA_VTA")}, "DESCRIPCION", "IDCOND_CPRA_VTA"));
    v.push_back(fija({QStringLiteral("V_TA_TipoArticulo")}, "DESCRIPCION", "IDTIPO"));
    v.push_back(fija({QStringLiteral("V_TA_Cajas")}, "DESCRIPCION", "IDCajas"));
    v.push_back(deNombre({QStringLiteral("V_TA_Tecnicos")}, "NOMBRE", 5));
    v.push_back(deNombre({QStringLiteral("V_TA_Bancos"), QStringLiteral("V_TA_MotivoVta"), QStringLiteral("V_TA_MotivoCpra"),
                          QStringLiteral("V_TA_Deposito"), QStringLiteral("V_TA_Tareas"), QStringLiteral("V_TA_Unidad"),
                          QStringLiteral("V_TA_Rubros"), QStringLiteral("V_TA_MotivoStock"), QStringLiteral("V_TA_CATEGORIA"),
                          QStringLiteral("V_TA_DESTINO"), QStringLiteral("V_TA_ORIGEN")},
                         "DESCRIPCION", 5));
    // 9: the personnel code tables.
    v.push_back(deNombre({QStringLiteral("P_TA_Areas")}, "Descripcion", 5, false));
    v.push_back(deNombre({QStringLiteral("P_MA_Empresas")}, "NombreEmpresa", 5));
    v.push_back(deNombre({QStringLiteral("P_TA_NIVELESTUDIO"), QStringLiteral("P_TA_CONOCIMIENTOS"),
                          QStringLiteral("P_TA_Categorizacion"), QStringLiteral("P_TA_CentroMedico"),
                          QStringLiteral("P_TA_FormasDePago"), QStringLiteral("P_TA_ZONARESIDENCIA"),
                          QStringLiteral("P_TA_ObraSocial"), QStringLiteral("P_TA_MotivoEgreso"), QStringLiteral("P_TA_Grupos"),
                          QStringLiteral("P_TA_EstadoBusqueda"), QStringLiteral("P_TA_IDIOMAS"), QStringLiteral("P_TA_TITULOs"),
                          QStringLiteral("P_TA_ESTADOPOSTULANTE"), QStringLiteral("P_TA_Parentesco"),
                          QStringLiteral("P_TA_EstadoCivil")},
                         "Descripcion", 5));
    v.push_back(fija({QStringLiteral("P_SINDICATOS")}, "Descripcion", "IdSindicato"));
    v.push_back(deNombre({QStringLiteral("P_TA_Funciones")}, "DESCRIPCION", 5, false));
    // 12.
    v.push_back(fija({QStringLiteral("TA_TipoArticulo")}, "DESCRIPCION", "IDTIPO"));
    v.push_back(deNombre({QStringLiteral("TA_Categoria"), QStringLiteral("TA_Deposito"), QStringLiteral("TA_MotivoStock"),
                          QStringLiteral("TA_Rubros")},
                         "DESCRIPCION", 3));
    v.push_back(fija({QStringLiteral("P_MA_Clientes")}, "RAZON_SOCIAL", "IDCLIENTE"));
    v.push_back(fija({QStringLiteral("TA_Cpte")}, "DESCRIPCION", "CODIGO", "DESCRIPCION"));
    v.push_back(fija({QStringLiteral("V_TA_VENDEDORES")}, "NOMBRE", "idvendedor", "NOMBRE"));
    v.push_back(deNombre({QStringLiteral("V_MA_ARTICULOS")}, "DESCRIPCION", 5, true, "DESCRIPCION"));
    v.push_back(fija({QStringLiteral("V_MV_COTIZAR")}, "COT_OBSERVACIONES", "IDARTICULO", "COT_OBSERVACIONES"));
    v.push_back(deNombre({QStringLiteral("MA_ARTICULOS")}, "DESCRIPCION", 3, true, "DESCRIPCION"));
    v.push_back(fija({QStringLiteral("MA_MODELOS")}, "NOMBRE", "NOMBRE", "NOMBRE"));
    v.push_back(fija({QStringLiteral("MA_CHOFERES")}, "APELLIDO", "CODIGO", "NOMBRES"));
    v.push_back(fija({QStringLiteral("MA_DESTINATARIOS")}, "NOMBRE", "CODIGO", "NOMBRE"));
    v.push_back(fija({QStringLiteral("MA_VEHICULOS")}, "PATENTE,TIPO_VEHICULO,MODELO,TIPO", "PATENTE", "MODELO"));
    v.push_back(fija({QStringLiteral("MV_EJERCICIOS")}, "DESCRIPCION", "PERIODO", "DESCRIPCION"));
    v.push_back(fija({QStringLiteral("TA_USUARIOS")}, "NOMBRE", "NOMBRE"));
    return v;
  }();
  return r;
}

// Rule 25, by prefix: the first three characters, then (when listed) the first six.
struct Prefijo {
  const char* tres;
  QStringList seis;  // empty: any
  const char* descripcion;
  const char* clave;
  const char* adicional;
};

const std::vector<Prefijo>& prefijos() {
  static const std::vector<Prefijo> p = {
      {"TA_", {}, "DESCRIPCION", "CODIGO", "DESCRIPCION"},
      {"MA_",
       {QStringLiteral("MA_PRO"), QStringLiteral("MA_VEN"), QStringLiteral("MA_TRA"), QStringLiteral("MA_CON"),
        QStringLiteral("MA_AGE")},
       "Razon_Social",
       "Codigo",
       "Razon_Social"},
      {"MA_", {QStringLiteral("MA_CLI")}, "Razon_Social", "Codigo", "Codigo_sucursal"},
      {"MA_", {}, "Descripcion", "Codigo", "Descripcion"},
      {"[MA", {QStringLiteral("[MA_CA")}, "nombre", "Codigo", "nombre"},
      {"MV_", {QStringLiteral("MV_PRO")}, "ASUNTO", "ID", "ASUNTO"},
  };
  return p;
}

// The clause's condition without its keyword, as the lookup service takes it.
QString sinPalabraWhere(const QString& clausula) {
  const QString t = rt::Trim(clausula);
  if (t.startsWith(QLatin1String("WHERE"), Qt::CaseInsensitive) && (t.size() == 5 || (!t.at(5).isLetterOrNumber() && t.at(5) != QLatin1Char('_'))))
    return rt::Trim(t.mid(5));
  return clausula;
}

}  // namespace

QString ClaveDesdeNombre(const QString& tabla, int largoPrefijo) {
  QString clave = QStringLiteral("ID") + rt::Trim(tabla).mid(largoPrefijo);
  if (clave.endsWith(QLatin1Char('s'), Qt::CaseInsensitive)) clave.chop(1);
  return clave;
}

bool ColumnasQConsulta(QString& Tabla, QString& CamposDescripcion, QString& CampoClave, QString& CampoAdicional) {
  const QString nombre = rt::Trim(Tabla);
  bool hallada = false;
  for (const Regla& r : reglas()) {
    if (!r.nombres.contains(nombre, Qt::CaseInsensitive)) continue;
    CamposDescripcion = QString::fromLatin1(r.descripcion);
    CampoClave = r.clave ? QString::fromLatin1(r.clave)
                         : (r.quitaS ? ClaveDesdeNombre(nombre, r.prefijo) : QStringLiteral("ID") + nombre.mid(r.prefijo));
    CampoAdicional = QString::fromLatin1(r.adicional);
    if (r.renombra) Tabla = QStringLiteral("VT_TA_Cpte");
    hallada = true;
    break;
  }
  if (!hallada) {
    for (const Prefijo& p : prefijos()) {
      if (!nombre.startsWith(QLatin1String(p.tres), Qt::CaseInsensitive)) continue;
      if (!p.seis.isEmpty() && !p.seis.contains(nombre.left(6), Qt::CaseInsensitive)) continue;
      CamposDescripcion = QString::fromLatin1(p.descripcion);
      CampoClave = QString::fromLatin1(p.clave);
      CampoAdicional = QString::fromLatin1(p.adicional);
      hallada = true;
      break;
    }
  }
  // 26: after all the others.
  if (nombre.compare(QLatin1String("ta_codigospostales"), Qt::CaseInsensitive) == 0) {
    CamposDescripcion = QStringLiteral("LOCALIDAD");
    CampoClave = QStringLiteral("cp");
    CampoAdicional = QStringLiteral("LOCALIDAD");
    hallada = true;
  }
  return hallada;
}

const QStringList& ProgramasSinMascaras() {
  static const QStringList p = {QStringLiteral("Personal"), QStringLiteral("Transferencias"), QStringLiteral("Legajos")};
  return p;
}

bool UsaMascarasQConsulta() {
  // The program's identity, never its file's name: a copy renamed keeps its masks.
  const QString& propio = data::gDB().programa();
  return QFile::exists(rt::programFile(QStringLiteral("consultas.kvw"))) &&
         !ProgramasSinMascaras().contains(propio, Qt::CaseInsensitive);
}

void DefineQConsulta(QString& Tabla, QString& CamposDescripcion, QString& CampoClave, QString& CampoAdicional,
                     bool MostrarConsulta, QString& Where) {
  ColumnasQConsulta(Tabla, CamposDescripcion, CampoClave, CampoAdicional);
  Lib_ClsCons3& consulta = gConsulta();
  if (UsaMascarasQConsulta()) {
    const QString sentencia = QStringLiteral("select ") + CamposDescripcion + QStringLiteral(",") + CampoClave +
                              QStringLiteral(" from ") + Tabla + QStringLiteral(" ") + Where;
    consulta.CampoDevuelto = CampoClave;
    if (!CampoAdicional.isEmpty()) {
      // A lookup before this one may have left the collection as nothing.
      if (!consulta.CmpsDevueltos) consulta.CmpsDevueltos = QStringList();
      consulta.CmpsDevueltos->append(CampoAdicional);
    }
    QString campoBusqueda;
    QString condicion = sinPalabraWhere(Where);
    consulta.ConsultaSearch(Tabla, &consulta.CmpsDevueltos, QString(), campoBusqueda, condicion, sentencia, false,
                            QString());
    const QString valor = rt::toText(consulta.ValorDevuelto);
    if (!rt::Trim(valor).isEmpty()) {
      CampoClave = valor;
      if (consulta.Valores && !consulta.Valores->isEmpty()) CampoAdicional = consulta.Valores->first();
    } else {
      CampoClave.clear();
      CampoAdicional.clear();
    }
    return;
  }
  if (!MostrarConsulta) return;
  if (rt::Trim(CamposDescripcion).isEmpty()) CamposDescripcion = QStringLiteral(" * ");
  consulta.CampoDevuelto = CampoClave;
  QString campoBusqueda, condicion;
  consulta.ConsultaSearch(QStringLiteral("select ") + CamposDescripcion + QStringLiteral(",") + CampoClave +
                              QStringLiteral(" from ") + Tabla + QStringLiteral(" ") + Where,
                          nullptr, QString(), campoBusqueda, condicion, QString(), false, QString());
  const QString valor = rt::toText(consulta.ValorDevuelto);
  CampoClave = rt::Trim(valor).isEmpty() ? QString() : valor;
}

}  // namespace lookup
