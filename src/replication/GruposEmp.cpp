#include "replication/GruposEmp.h"

#include "common/Codigos.h"
#include "common/ConexionBaseRemota.h"
#include "common/Formato.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Secrets.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/db/Connection.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "replication/Catalogo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <vector>

namespace replication {

namespace {

using common::es;

// The table families that go to points of sale, and the exception flag that stops each.
struct Familia {
  const char* bandera;  // nullptr: always sent
  std::vector<const char*> tablas;
};

const std::vector<Familia>& familias() {
  static const std::vector<Familia> f = {
      {"OL_ExceptoArticulos", {"V_MA_ARTICULOS", "V_MA_INSUMOS", "S_TA_EQUIV", "V_MA_ARTCATREL"}},
      {"OL_ExceptoPrecios", {"V_MA_PRECIOS", "V_MA_PRECIOSCAB", "V_MA_Precios_Borrador"}},
      {"OL_ExceptoCuentas", {"MA_CUENTAS", "VT_CLIENTES", "VT_PROVEEDORES", "MA_CUENTASADIC", "MA_CLAVEPIN"}},
      {"OL_ExceptoTablas",
       {"TA_CCOSTO",        "TA_CONDIVA",       "TA_CUENTASIVA",     "TA_ESTADOS",        "TA_MONEDAS",      "TA_PAISES",
        "TA_TAREAS",        "TA_TIPODOCUMENTO", "TA_TIPOVEHICULO",   "TA_USUARIOS",       "V_TA_BANCOS",     "V_TA_CAJAS",
        "V_TA_CATEGORIA",   "V_TA_COLORES",     "V_TA_CPRA_VTA",     "V_TA_CPRA_VTADIAS", "V_TA_DEPOSITO",   "V_TA_FAMILIAS",
        "V_TA_INPUT_COMPRAS", "V_TA_INPUT_VENTAS", "V_TA_MOTIVOCPRA", "V_TA_MOTIVOVTA",    "V_TA_MOTIVOSTOCK", "V_TA_PERCEPCION",
        "V_TA_ORIGEN",      "V_TA_RUBROS",      "V_TA_STATUS",       "V_TA_TAREAS",       "V_TA_TECNICOS",   "V_TA_UNIDAD",
        "V_TA_UNIDADNEGOCIO", "V_TA_VENDEDORES"}},
      {nullptr, {"TA_CONFIGURACION"}},
  };
  return f;
}

const Familia* familiaDe(const QString& tabla) {
  for (const Familia& f : familias())
    for (const char* t : f.tablas)
      if (es(tabla, t)) return &f;
  return nullptr;
}

// The tables read after the marker that reaches the table itself, not its confidentiality
// synonym.
bool conMarca(const QString& tabla) {
  for (const char* t : {"MA_CUENTAS", "V_TA_DEPOSITO", "MV_ASIENTOS", "V_TA_FAMILIAS", "V_TA_CAJAS"})
    if (es(tabla, t)) return true;
  return false;
}

struct PuntoDeVenta {
  QString servidor, base, usuario, clave, codigo, descripcion;
  bool excepto[4] = {false, false, false, false};
};

struct Destino {
  QString mascara, servidor, base, usuario, clave;
};

QString texto(const rt::Value& v) { return rt::toText(helper::utiles().ValorCampo(v)); }

bool comoBooleano(const db::Recordset& rs, const char* columna) {
  if (!rs.hasField(QLatin1String(columna))) return false;
  const rt::Value& v = rs.value(QLatin1String(columna));
  if (v.isNull()) return false;
  return common::TextoABooleano(texto(v), false);
}

// The first error of the target connection, told as an update or delete failure is told (a row in
// AUX_ERR and the box); true when there was one.
bool fallaDeActualizacion(const QString& sentencia) {
  data::DB_Dll& grupo = data::gDBGrupo();
  const db::Errors& errores = grupo.gCnn().errors();
  if (errores.isEmpty()) return false;
  const db::Error primero = errores.first();
  QString proceso = QFileInfo(QCoreApplication::applicationFilePath()).fileName() + QLatin1Char('/') + grupo.gServidor;
  common::RegistraError(sentencia, proceso, primero.nativeError, primero.description);
  helper::progreso().Cierra();
  ui::MsgBox(primero.description + QLatin1Char('\n') + QStringLiteral("No se pudo actualizar la base de datos ") + grupo.gDbName +
                 QStringLiteral(" Server: ") + grupo.gServidor,
             ui::vbCritical, QStringLiteral("Atención"));
  return true;
}

// A value as the update binds it: a source null over a text column is the empty text, as the
// statement always wrote it.
rt::Value valorParaTexto(const rt::Value& v, bool esTexto) {
  if (v.isNull() && esTexto) return rt::Value(QString());
  return v;
}

bool esTipoTexto(int tipo) { return tipo == 8 || tipo == 129 || tipo == 130 || tipo == 200 || tipo == 201 || tipo == 202 || tipo == 203; }

class Replay {
 public:
  Replay(QString tabla, long accion, const QString (&valores)[6], QString condicion, common::StepRunner& paso)
      : tabla_(std::move(tabla)), accion_(accion), condicion_(std::move(condicion)), paso_(paso) {
    for (int i = 0; i < 6; ++i) valores_[i] = valores[i];
  }

  void destino(const Destino& d) {
    QString servidor = d.servidor, base = d.base, usuario = d.usuario;
    paso_([&] { ObtieneServidoresGrupo(servidor, base, usuario, d.clave); });
    QString claves[6];
    paso_([&] {
      const CamposClave c = ObtieneCamposClave(tabla_);
      for (int i = 0; i < 6; ++i) claves[i] = c[size_t(i)];
    });
    QString tipos;
    paso_([&] {
      QString sinMarca = tabla_;
      sinMarca.remove(QStringLiteral("@admin_"), Qt::CaseInsensitive);
      columnas_ = VerificaCampos(sinMarca, data::gDBGrupo(), QStringLiteral("ID"), QStringLiteral("IMAGEN"),
                                 QStringLiteral("TRANSMISION"), QStringLiteral("RECEPCION"), false, tipos,
                                 QStringLiteral("OBSERVACIONES"));
    });
    paso_([&] { condicion_final_ = CondicionReplica(condicion_, claves, valores_); });
    if (accion_ == 1 || accion_ == 2) insertaOActualiza(d.mascara);
    else if (accion_ == 3) borra(d.mascara);
  }

 private:
  void insertaOActualiza(const QString& mascara) {
    data::DB_Dll& grupo = data::gDBGrupo();
    db::Recordset destino;
    bool hay = false;
    paso_([&] {
      QString sql = QStringLiteral("SELECT * FROM ") + (conMarca(tabla_) ? QStringLiteral("@admin_") : QString()) + tabla_ +
                    condicion_final_;
      grupo.AbrirRecordset(sql, destino);
      if (destino.State() == db::adStateClosed) throw rt::RuntimeError(3704, QStringLiteral("No se pudo leer ") + tabla_);
      hay = !destino.EOF();
    });
    if (!hay) {
      if (mascara.left(1) == u"1") inserta();
    } else if (mascara.mid(1, 1) == u"1") {
      actualiza(destino);
    }
    grupo.CierraRecordset(destino);
  }

  void inserta() {
    data::DB_Dll& grupo = data::gDBGrupo();
    db::Recordset origen;
    paso_([&] {
      QString sql = QStringLiteral("SELECT ") + columnas_ + QStringLiteral(" FROM [") + data::gDB().gDbName +
                    QStringLiteral("].DBO.") + tabla_ + condicion_final_;
      data::gDB().AbrirRecordset(sql, origen);
    });
    if (origen.State() == db::adStateClosed || origen.EOF()) {
      data::gDB().CierraRecordset(origen);
      return;  // no source row: nothing to send
    }
    QStringList marcas;
    for (int i = 0; i < origen.fieldCount(); ++i) marcas << QStringLiteral("?");
    const QString sentencia = QStringLiteral("INSERT INTO ") + tabla_ + QStringLiteral("(") + columnas_ + QStringLiteral(")  VALUES (") +
                              marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    bool bien = true;
    paso_([&] {
      db::Connection& c = grupo.gCnn();
      c.BeginTrans();
      for (; bien && !origen.EOF(); origen.MoveNext()) {
        QCoreApplication::processEvents();
        QList<rt::Value> valores;
        for (int i = 0; i < origen.fieldCount(); ++i) valores << origen.value(i);
        bien = c.tryExecuteBound(sentencia, valores);
      }
      if (bien) {
        c.CommitTrans();
        return;
      }
      const QString descripcion = c.errors().isEmpty() ? QString() : c.errors().first().description;
      c.RollbackTrans();
      helper::progreso().Cierra();
      ui::MsgBox(QStringLiteral("Error en base de datos ") + descripcion, ui::vbInformation, QStringLiteral("Atencion"));
    });
    data::gDB().CierraRecordset(origen);
  }

  void actualiza(db::Recordset& destino) {
    db::Recordset origen;
    paso_([&] {
      QString sql = QStringLiteral("SELECT * FROM  ") + tabla_ + condicion_final_;
      data::gDB().AbrirRecordset(sql, origen);
    });
    QStringList asignaciones;
    QList<rt::Value> valores;
    if (origen.State() != db::adStateClosed && !origen.EOF()) {
      for (int i = 0; i < destino.fieldCount(); ++i) {
        paso_([&] {
          const QString columna = destino.Fields(i).Name();
          for (const char* fuera : {"ID", "IMAGE", "OBSERVACIONES", "DescripcionAdicional"})
            if (es(columna, fuera)) return;
          // A column the source lacks raises (3265): the error routine decides.
          const rt::Value& nuevo = origen.Fields(columna).Value();
          // Exact comparison: a change of letter case alone is a change; null equals the empty text.
          if (texto(destino.value(i)) == texto(nuevo)) return;
          asignaciones << columna + QStringLiteral("=?");
          valores << valorParaTexto(nuevo, esTipoTexto(destino.Fields(i).Type()));
        });
      }
    }
    data::gDB().CierraRecordset(origen);
    if (asignaciones.isEmpty()) return;
    const QString sentencia = QStringLiteral("UPDATE ") + tabla_ + QStringLiteral(" SET ") + asignaciones.join(QStringLiteral(", ")) +
                              condicion_final_;
    paso_([&] {
      data::gDBGrupo().gCnn().tryExecuteBound(sentencia, valores);
      fallaDeActualizacion(sentencia);
    });
  }

  void borra(const QString& mascara) {
    if (mascara.mid(2, 1) != u"1") return;
    paso_([&] {
      QString sentencia = QStringLiteral("DELETE ") + tabla_ + condicion_final_;
      long filas = 0;
      const QString escrita = sentencia;
      data::gDBGrupo().EjecutaConsultaSQL(sentencia, filas);
      fallaDeActualizacion(escrita);
    });
  }

  QString tabla_;
  long accion_;
  QString valores_[6];
  QString condicion_;
  QString condicion_final_;
  QString columnas_;
  common::StepRunner& paso_;
};

std::vector<PuntoDeVenta> puntosDeVenta() {
  std::vector<PuntoDeVenta> r;
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_TA_TPV  with(nolock)  WHERE INTERNET = 0 AND BAJA = 0 ORDER BY CODIGO ");
  data::gDB().AbrirRecordset(sql, rs);
  for (; rs.State() != db::adStateClosed && !rs.EOF(); rs.MoveNext()) {
    PuntoDeVenta p;
    p.servidor = db::fieldText(rs, "Server");
    p.base = db::fieldText(rs, "Dbname");
    p.usuario = db::fieldText(rs, "Usuario");
    // An older plain password comes back as it is.
    p.clave = data::secretos::Descifra(QStringLiteral("V_TA_TPV.Password"), db::fieldText(rs, "Password"));
    p.codigo = db::fieldText(rs, "Codigo");
    p.descripcion = db::fieldText(rs, "Descripcion", db::Blanks::Kept, db::Absent::ColumnEmpty);
    const char* banderas[] = {"OL_ExceptoArticulos", "OL_ExceptoPrecios", "OL_ExceptoCuentas", "OL_ExceptoTablas"};
    for (int i = 0; i < 4; ++i) p.excepto[i] = comoBooleano(rs, banderas[i]);
    r.push_back(p);
  }
  data::gDB().CierraRecordset(rs);
  return r;
}

bool exceptuado(const PuntoDeVenta& p, const Familia& f) {
  if (!f.bandera) return false;
  const char* banderas[] = {"OL_ExceptoArticulos", "OL_ExceptoPrecios", "OL_ExceptoCuentas", "OL_ExceptoTablas"};
  for (int i = 0; i < 4; ++i)
    if (qstrcmp(f.bandera, banderas[i]) == 0) return p.excepto[i];
  return false;
}

}  // namespace

QString CondicionReplica(const QString& Condicion, const QString (&claves)[6], const QString (&valores)[6]) {
  QString c;
  if (!Condicion.isEmpty())
    c = Condicion.contains(QLatin1String("WHERE "), Qt::CaseInsensitive) ? Condicion : QStringLiteral(" WHERE ") + Condicion;
  for (int i = 0; i < 6; ++i) {
    if (valores[i].isEmpty()) continue;
    if (c.isEmpty()) c = i == 1 ? QStringLiteral(" Where ") : QStringLiteral(" WHERE ");
    else c += QStringLiteral(" AND ");
    c += claves[i] + QStringLiteral(" = ") + valores[i];
  }
  return c;
}

bool ObtieneConfigGrupos(const QString& TablaDada) {
  QString tabla = TablaDada;
  tabla.remove(QStringLiteral("@ADMIN_"), Qt::CaseInsensitive);
  const QString deshabilitado = data::Cfg(QStringLiteral("GRP_Deshabilitado"));
  QString lista;
  data::Cfg(QStringLiteral("GRP_Tablas"), lista);
  if (deshabilitado.trimmed().isEmpty() || deshabilitado.trimmed() != u"0") return false;
  bool va = false;
  lista = lista.trimmed();
  if (!lista.isEmpty()) {
    if (!lista.startsWith(u'|')) lista.prepend(u'|');
    va = lista.contains(QLatin1Char('|') + tabla + QLatin1Char('|'), Qt::CaseInsensitive) ||
         tabla.contains(QLatin1String("V_MV_STATUS"), Qt::CaseInsensitive) || tabla.contains(QLatin1String("V_MV_CPTE"), Qt::CaseInsensitive);
  }
  if (es(tabla, "ma_contactos_cuentas") || es(tabla, "ma_cuentas_servicios")) va = true;
  if (!es(tabla, "MA_CUENTAS") && !es(tabla, "MA_CUENTASADIC")) return va;
  const QString checks = data::Cfg(QStringLiteral("GRP_CHECKS")).trimmed();
  if (checks.isEmpty()) return va;
  if (data::Session::current().ParametroAdicional == u"1") {
    if (checks.left(1) == u"0") va = false;
  } else if (checks.mid(2, 1) == u"0") {
    va = false;
  }
  return va;
}

void ObtieneServidoresGrupo(QString& Servidor, QString& Base, QString& Usuario, const QString& Clave) {
  if (Servidor.isEmpty()) Servidor = data::Cfg(QStringLiteral("GRP_Server"));
  if (Base.isEmpty()) Base = data::Cfg(QStringLiteral("GRP_Base"));
  if (Usuario.isEmpty()) Usuario = data::Cfg(QStringLiteral("GRP_User"));
  data::DB_Dll& grupo = data::gDBGrupo();
  if (grupo.gOpenFlag) {
    rt::pasaPorAlto<rt::RuntimeError>([&] { grupo.gCnn().Close(); });
    grupo.gOpenFlag = false;
  }
  const qsizetype dosPuntos = Servidor.indexOf(QLatin1Char(':'));
  grupo.gServidor = dosPuntos >= 0 ? Servidor.left(dosPuntos) : Servidor;
  grupo.gDbName = Base;
  grupo.gUsuario = Usuario;
  grupo.gUserPassWord = Clave;
  grupo.OpenServerADODB(false, 3, QString(), true, true);
}

void ActualizaGEmpresas(QString& Tabla, long Accion, const QString& Clave1, const QString& Clave2, const QString& Clave3,
                        const QString& Clave4, const QString& Clave5, const QString& Clave6, const QString& Condicion,
                        const QString&, bool) {
  data::secretos::RegistraClaveSecreta(QLatin1String(kClaveGrupo));
  Tabla.remove(QStringLiteral("@ADMIN_"), Qt::CaseInsensitive);
  const QString valores[6] = {Clave1, Clave2, Clave3, Clave4, Clave5, Clave6};
  // A key value without its key column would leave the row unnamed: an update or delete would
  // reach every row. Nothing is sent anywhere.
  const CamposClave claves = ObtieneCamposClave(Tabla);
  for (int i = 0; i < 6; ++i)
    if (!valores[i].isEmpty() && claves[size_t(i)].isEmpty()) {
      QString proceso = QStringLiteral("ActualizaGEmpresas");
      common::RegistraError(Tabla, proceso, 0,
                            QStringLiteral("Valor de clave %1 sin columna de clave en la tabla ").arg(i + 1) + Tabla);
      return;
    }
  common::StepRunner paso(QStringLiteral("ActualizaGEmpresas"));
  paso.ejecuta([&] {
    Replay replay(Tabla, Accion, valores, Condicion, paso);
    std::vector<PuntoDeVenta> puntos;
    paso([&] { puntos = puntosDeVenta(); });
    const Familia* familia = familiaDe(Tabla);
    for (const PuntoDeVenta& p : puntos) {
      if (!familia || exceptuado(p, *familia)) continue;
      bool responde = false;
      paso([&] { responde = common::ConexionBaseRemota(p.servidor, p.base, p.usuario, p.clave, p.codigo, QString(), true); });
      if (!responde) {
        ui::MsgBox(QStringLiteral("No se pudo conectar al Punto de ventas ") + p.descripcion, ui::vbInformation,
                   QStringLiteral("Aviso al operador"));
        continue;
      }
      paso([&] {
        data::DB_Dll& central = data::gDBCentral();
        rt::pasaPorAlto<rt::RuntimeError>([&] { central.gCnn().Close(); });
        central.gOpenFlag = false;
      });
      replay.destino({QStringLiteral("111"), data::NormalizaServidor(p.servidor.trimmed()), p.base, p.usuario, p.clave});
    }
    bool grupo = false;
    paso([&] { grupo = ObtieneConfigGrupos(Tabla); });
    if (!grupo) return;
    Destino d;
    paso([&] {
      d.mascara = data::Cfg(QStringLiteral("GRP_Tipos"));
      d.servidor = data::Cfg(QStringLiteral("GRP_Server"));
      d.base = data::Cfg(QStringLiteral("GRP_Base"));
      d.usuario = data::Cfg(QStringLiteral("GRP_User"));
      d.clave = data::Cfg(QLatin1String(kClaveGrupo));
    });
    replay.destino(d);
  });
}

}  // namespace replication
