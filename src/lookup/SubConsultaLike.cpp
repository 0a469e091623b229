#include "lookup/SubConsultaLike.h"

#include "common/Codigos.h"
#include "common/StepRunner.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/RegistroMascaraConsulta.h"
#include "platform/db/Literals.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QFile>

namespace lookup {

namespace {

const QString kRutina = QStringLiteral("SubConsultaLike");
const QString kTitulo = QStringLiteral("Aviso al Operador");

using common::sinEspacios::es;
bool tiene(const QString& texto, const char* parte) { return texto.contains(QLatin1String(parte), Qt::CaseInsensitive); }

// "%text%" (or "text%") as a literal, apostrophes doubled.
QString contiene(const QString& buscado) { return db::textLiteral(QStringLiteral("%") + rt::Trim(buscado) + QStringLiteral("%")); }

// The head of every statement: the row limit, the columns, the table and its hint.
QString cabeza(int n, const QString& columnas, const QString& tabla) {
  return QStringLiteral("SELECT top ") + QString::number(n) + QStringLiteral(" ") + columnas + QStringLiteral(" FROM ") +
         tabla + QStringLiteral(" with(nolock) ");
}

// The condition: the match (when there is a text) and the filter (when not blank).
QString condicion(const QString& buscado, const QString& coincide, const QString& filtro) {
  const bool conFiltro = !rt::Trim(filtro).isEmpty();
  if (!buscado.isEmpty())
    return QStringLiteral(" WHERE ") + coincide + (conFiltro ? QStringLiteral(" AND ") + filtro : QString());
  return conFiltro ? QStringLiteral(" WHERE ") + filtro : QString();
}

}  // namespace

ConsultaLike ArmaConsultaLike(const QString& Tabla, const QString& BuscadoOriginal, bool PorCodigo, const QString& Filtro,
                              rt::StepRunner& paso) {
  ConsultaLike r;
  Lib_ClsCons3& consulta = gConsulta();
  const data::Session& sesion = data::Session::current();
  QString Buscado = BuscadoOriginal;

  // 1. Settings, on every call.
  bool conImagen = false, usaLike = false;
  int n = 1000;
  paso([&] { conImagen = data::CfgEsSi(data::Cfg(QStringLiteral("ConsultaArticuloConImagen"))); });
  paso([&] { n = Lib_ClsCons3::LimiteFilas(); });
  paso([&] { usaLike = data::CfgEsSi(data::Cfg(QStringLiteral("UsaConsultaLIKE"))); });

  // 2. Normalise: the stock list takes the article rules; a heading account's code lists all.
  QString filtro = Filtro;
  QString trabajo = Tabla;
  paso([&] {
    if (es(Tabla, "STK_MA_ARTICULOS")) trabajo = QStringLiteral("V_MA_ARTICULOS");
    if (Buscado.compare(sesion.TextoClientes, Qt::CaseInsensitive) == 0 ||
        Buscado.compare(sesion.TextoProveedores, Qt::CaseInsensitive) == 0)
      Buscado.clear();
  });

  // 3. The filter stored in the work table's mask goes first.
  paso([&] {
    RegistroMascaraConsulta mascara;
    if (!QFile::exists(consulta.gRutaMascaraConsultas) ||
        !BuscaMascaraConsulta(consulta.gRutaMascaraConsultas, trabajo, mascara))
      return;
    const QString guardado = mascara.FiltroLimpio();
    if (filtro.isEmpty())
      filtro = guardado;
    else if (!rt::Trim(guardado).isEmpty())
      filtro = guardado + QStringLiteral(" and ") + filtro;
  });

  // 4. The rules of the table.
  QString columnas, busqueda;
  if (es(trabajo, "VT_CLIENTES") || es(trabajo, "VT_CLIENTESvs")) {
    paso([&] { consulta.ColumnasMascara(QStringLiteral("VT_CLIENTES"), columnas, busqueda); });
    r.CampoDevuelto = QStringLiteral("CODIGO");
    if (columnas == QLatin1String("*")) {
      r.mensaje = QStringLiteral("No hay seleccionados campos personalizados para la consulta de Clientes");
      r.estilo = ui::vbOKOnly | ui::vbCritical;
      r.Sentencia = cabeza(n, QStringLiteral("*"), QStringLiteral("VT_CLIENTES"));
      r.devuelve = false;
      r.consulta = true;
      return r;
    }
    paso([&] {
      filtro = filtro.isEmpty() ? QStringLiteral("Dada_De_Baja = 0") : filtro + QStringLiteral(" and Dada_De_Baja = 0");
    });
    paso([&] {
      const QString lit = contiene(Buscado);
      const QString coincide = QStringLiteral("(") + busqueda + QStringLiteral(" LIKE ") + lit +
                               QStringLiteral(" OR NUMERO_DOCUMENTO LIKE ") + lit + QStringLiteral(")");
      r.Sentencia = cabeza(n, columnas, Tabla) + condicion(Buscado, coincide, filtro);
      r.consulta = true;
    });
    return r;
  }
  if (es(trabajo, "VT_PROVEEDORES") || es(trabajo, "V_TA_TECNICOS")) {
    const bool proveedores = es(trabajo, "VT_PROVEEDORES");
    const QString tabla = proveedores ? QStringLiteral("VT_PROVEEDORES") : Tabla;
    paso([&] { consulta.ColumnasMascara(tabla, columnas, busqueda); });
    r.CampoDevuelto = proveedores ? QStringLiteral("CODIGO") : QStringLiteral("IDTECNICO");
    if (columnas == QLatin1String("*")) {
      r.mensaje = QStringLiteral("No hay seleccionados campos personalizados para la consulta de ") +
                  (proveedores ? QStringLiteral("Proveedores") : QStringLiteral("Tecnicos"));
      r.estilo = ui::vbOKOnly | ui::vbCritical;
      return r;
    }
    paso([&] {
      if (proveedores && filtro.isEmpty()) filtro = QStringLiteral("Dada_De_Baja = 0");
    });
    paso([&] {
      r.Sentencia = cabeza(n, columnas, tabla) +
                    condicion(Buscado, busqueda + QStringLiteral(" LIKE ") + contiene(Buscado), filtro);
      r.consulta = true;
    });
    return r;
  }
  if (!es(trabajo, "V_MA_ARTICULOS")) return r;

  // Articles. 1: a setting may forbid listing them without any text.
  if (rt::Trim(Buscado).isEmpty() && sesion.ClaveConsultaLikeArticulos) {
    r.mensaje = QStringLiteral(
        "Atención, por la gran cantidad de Artículos existentes al consultar se debe ingresar al menos parte de la "
        "clave...");
    r.estilo = ui::vbOKOnly | ui::vbQuestion;
    return r;
  }
  r.CampoDevuelto = QStringLiteral("IDARTICULO");
  r.coleccionPropia = true;
  const QString tablaMayus = rt::Trim(Tabla).toUpper();
  // 2. A price-list filter reads the price from that list.
  QString union_;
  bool conLista = false;
  paso([&] {
    conLista = tiene(filtro, "idlista");
    if (conLista)
      union_ = QStringLiteral(" LEFT OUTER JOIN V_MA_Precios ON ") + Tabla +
               QStringLiteral(".IdArticulo = V_MA_Precios.IdArticulo ");
  });
  // 3. By code: only articles not suspended. Beside the price list's join both tables have
  // IdArticulo, so the columns are qualified and the list's condition stays.
  const bool porCodigo = !Buscado.isEmpty() && PorCodigo;
  paso([&] {
    if (!porCodigo) return;
    if (conLista)
      filtro = Tabla + QStringLiteral(".SUSPENDIDO = 0 AND ") + filtro;
    else
      filtro = QStringLiteral("SUSPENDIDO = 0");
  });
  // 4. Columns of the mask, the picture, the list's price.
  paso([&] { consulta.ColumnasMascara(Tabla, columnas, busqueda); });
  paso([&] {
    if (busqueda.isEmpty()) busqueda = tablaMayus + QStringLiteral(".DESCRIPCION");  // no mask: the description
    if (porCodigo) busqueda = conLista ? Tabla + QStringLiteral(".IdArticulo") : QStringLiteral("IdArticulo");
  });
  paso([&] {
    if (conImagen)
      columnas += tiene(columnas, "STK_MA_ARTICULOS") ? QStringLiteral(",STK_MA_ARTICULOS.RutaImagen ")
                                                      : QStringLiteral(",RutaImagen ");
  });
  paso([&] {
    if (!tiene(filtro, "idlista")) return;
    columnas.replace(QStringLiteral("STK_MA_ARTICULOS.PRECIO"), QStringLiteral("V_MA_PRECIOS.PRECIO"), Qt::CaseInsensitive);
    columnas.replace(QStringLiteral("V_MA_ARTICULOS.PRECIO"), QStringLiteral("V_MA_PRECIOS.PRECIO"), Qt::CaseInsensitive);
  });
  // 5. The match: anywhere, the words in order, or from the start as typed.
  QString coincide;
  paso([&] {
    QString patron = rt::Trim(Buscado);
    if (usaLike) {
      if (!porCodigo) patron.replace(QLatin1Char(' '), QLatin1Char('%'));
      patron = QStringLiteral("%") + patron + QStringLiteral("%");
    } else {
      patron += QStringLiteral("%");
    }
    coincide = busqueda + QStringLiteral(" LIKE ") + db::textLiteral(patron);
  });
  // 6. The statement.
  paso([&] {
    r.Sentencia = cabeza(n, columnas, Tabla) + union_ + condicion(Buscado, coincide, filtro);
    r.consulta = true;
  });
  return r;
}

ConsultaLike ArmaConsultaLike(const QString& Tabla, const QString& Buscado, bool PorCodigo, const QString& Filtro) {
  common::StepRunner paso(kRutina);
  ConsultaLike r;
  paso.ejecuta([&] { r = ArmaConsultaLike(Tabla, Buscado, PorCodigo, Filtro, paso); });
  return r;
}

void SubConsultaLike(const QString& Tabla, const QString& Buscado, QString& Resultado, bool, bool PorCodigo,
                     const QString& Filtro, QString*, QString*, QString*) {
  common::StepRunner paso(kRutina);
  paso.ejecuta([&] {
    const ConsultaLike plan = ArmaConsultaLike(Tabla, Buscado, PorCodigo, Filtro, paso);
    if (!plan.mensaje.isEmpty()) paso([&] { ui::MsgBox(plan.mensaje, plan.estilo, kTitulo); });
    if (!plan.consulta) return;
    Lib_ClsCons3& consulta = gConsulta();
    paso([&] {
      consulta.CampoDevuelto = plan.CampoDevuelto;
      QString campoBusqueda, where;
      consulta.ConsultaSearch(plan.Sentencia, plan.coleccionPropia ? &consulta.CmpsDevueltos : nullptr, QString(),
                              campoBusqueda, where, QString(), false, QString());
    });
    paso([&] {
      if (plan.devuelve) Resultado = rt::Trim(rt::toText(consulta.ValorDevuelto));
    });
  });
}

}  // namespace lookup
