/*
 * Builds the SELECT for a lookup, runs it through a modal list or tree dialog and copies the pick
 * back into public members. ConsultaSearch gets its statement from ArmaSentencia, which tries in
 * turn a caller's SELECT, a mask record, the caller's optional statement and the table's own
 * columns. The pick lists go through eligeDeLista, which fills the same list dialog with texts
 * instead of rows. Results stay in ValorDevuelto, Valores and Cantidades, so read them before the
 * next lookup overwrites them. Work is cut into steps whose failure is skipped, so later steps
 * must cope with values left unset.
 */
#include "lookup/Lib_ClsCons3.h"

#include "common/Archivos.h"
#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Lib_FrmCons3.h"
#include "lookup/Lib_FrmCons3Tree.h"
#include "lookup/RegistroMascaraConsulta.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QFile>
#include <QHeaderView>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

namespace lookup {

namespace {

// The lookup passes over its failures step by step, without a word.
rt::StepRunner silencioso(const QString& rutina) {
  return rt::StepRunner(rutina, [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
}

using common::sinEspacios::es;

rt::Value nivelStock(const QString& texto) { return texto.isEmpty() ? rt::Value(int32_t(0)) : rt::Value(texto); }

// The column list of a mask record: "|" as ",", trimmed, one leading and one trailing "," off;
// "*" when nothing is left.
QString columnasDeMascara(const QString& campo) {
  // "|DESCRIPCION|IDARTICULO|" becomes ",DESCRIPCION,IDARTICULO," and then
  // "DESCRIPCION,IDARTICULO". One comma goes from each end, so a doubled bar at an end still
  // leaves one.
  QString l = rt::Trim(QString(campo).replace(QLatin1Char('|'), QLatin1Char(',')));
  if (l.startsWith(QLatin1Char(','))) l.remove(0, 1);
  if (l.endsWith(QLatin1Char(','))) l.chop(1);
  return rt::Trim(l).isEmpty() ? QStringLiteral("*") : l;
}

// Owns the shared instance; the pointer is null until gConsulta() first needs it and again after
// ReiniciaConsulta().
struct EstadoConsulta {
  std::unique_ptr<Lib_ClsCons3> consulta;
};

}  // namespace

// Each setting has its own step, so one that fails to read leaves its member at the default and
// the others still load. A setting changed later is not seen until the object is made anew.
Lib_ClsCons3::Lib_ClsCons3() {
  rt::StepRunner paso = silencioso(QStringLiteral("Lib_ClsCons3"));
  paso.ejecuta([&] {
    paso([&] { MuestraStock = data::Cfg(QStringLiteral("MostrarStockenConsultas")); });
    paso([&] { StkNivel1 = nivelStock(data::Cfg(QStringLiteral("Stk_Nivel1"))); });
    paso([&] { StkNivel2 = nivelStock(data::Cfg(QStringLiteral("Stk_Nivel2"))); });
    paso([&] { StkNivel3 = nivelStock(data::Cfg(QStringLiteral("Stk_Nivel3"))); });
    paso([&] { StkNivel4 = nivelStock(data::Cfg(QStringLiteral("Stk_Nivel4"))); });
    paso([&] { usaConsultaLike_ = data::CfgEsSi(data::Cfg(QStringLiteral("UsaConsultaLike"))); });
  });
}

Lib_ClsCons3::~Lib_ClsCons3() = default;

// The underscore counts as part of a name, so "@admin_V_MA_ARTICULOS" needs the second lookbehind
// to match at all. The result does not hold the old name, so a second pass over the same text
// changes nothing.
QString Lib_ClsCons3::VistaArticulos(const QString& sql) {
  // As a whole name: "V_MA_ARTICULOS.PRECIO" changes, "V_MA_ARTICULOS_X" does not.
  static const QRegularExpression nombre(QStringLiteral("((?<![A-Za-z0-9_])|(?<=@admin_))V_MA_ARTICULOS(?![A-Za-z0-9_])"),
                                         QRegularExpression::CaseInsensitiveOption);
  return QString(sql).replace(nombre, QStringLiteral("VT_MA_ARTICULOS"));
}

int Lib_ClsCons3::LimiteFilas() {
  const int n = data::CfgEntero(data::Cfg(QStringLiteral("TopConsArt")));
  return n == 0 ? 1000 : n;
}

// The first source that applies ends the build. A return inside an inner step leaves that step
// alone; a return directly in the outer block ends the whole build, which is why `muestra` is
// tested again after the mask's message.
bool Lib_ClsCons3::ArmaSentencia(const QString& Sql, QString& CampoBusqueda, QString& Where,
                                 const QString& SentenciaOpcional, QString& Sentencia) {
  rt::StepRunner paso = silencioso(QStringLiteral("ConsultaSearch"));
  bool muestra = true;
  paso.ejecuta([&] {
    paso([&] {
      // The parentheses keep an OR in the caller's condition together: "A = 1" becomes " (A = 1)
      // ". A text that already starts with "(" stays as it is.
      if (rt::Trim(Where).size() > 1 && !Where.startsWith(QLatin1Char('(')))
        Where = QStringLiteral(" (") + Where + QStringLiteral(") ");
    });
    int n = 1000;
    paso([&] { n = LimiteFilas(); });

    if (Sql.contains(QLatin1String("SELECT"), Qt::CaseInsensitive)) {
      // A caller's statement gets no TOP limit and no ORDER BY here, and CampoBusqueda is left as
      // passed.
      paso([&] {
        Sentencia = Sql;
        if (Sentencia.contains(QLatin1String("V_MA_ARTICULOS"), Qt::CaseInsensitive)) Sentencia = VistaArticulos(Sentencia);
      });
      paso([&] {
        // The condition is added at the very end, so the statement must stop where a WHERE may
        // follow, before any ORDER BY. " (A = 1) " is added as " WHERE  (A = 1) ".
        if (rt::Trim(Where).isEmpty()) return;
        if (!Where.contains(QLatin1String("WHERE"), Qt::CaseInsensitive)) Where = QStringLiteral(" WHERE ") + Where;
        Sentencia += Where;
      });
      return;
    }

    // Masks in use and a record for the table: the mask's columns and filter. Without the file
    // (its writing failed at start-up) the default query serves, as for a table without a mask.
    RegistroMascaraConsulta mascara;
    bool conMascara = false;
    paso([&] {
      conMascara = gUsarMascarasConsultas && QFile::exists(gRutaMascaraConsultas) &&
                   BuscaMascaraConsulta(gRutaMascaraConsultas, Sql, mascara);
    });
    if (conMascara) {
      QString tabla, columnas, filtro;
      paso([&] { tabla = mascara.TablaLimpia(); });
      paso([&] { columnas = columnasDeMascara(mascara.Columnas); });
      paso([&] {
        // A search column from the caller wins. Otherwise the first mask column serves:
        // "DESCRIPCION,IDARTICULO" gives "DESCRIPCION". Without a comma, as with "*", there is
        // none to take and the lookup ends after the message.
        if (!CampoBusqueda.isEmpty()) return;
        const int coma = columnas.indexOf(QLatin1Char(','));
        if (coma < 0) {
          ui::MsgBox(QStringLiteral("Debe configurar la consulta para esta tabla"), ui::vbInformation,
                     QStringLiteral("Aviso al operador"));
          muestra = false;
          return;
        }
        CampoBusqueda = columnas.left(coma);
      });
      if (!muestra) return;
      paso([&] {
        // The mask's own filter takes precedence; the caller's Where is used when the mask has
        // none, and the two are not combined.
        filtro = mascara.FiltroLimpio();
        if (rt::Trim(filtro).isEmpty() && !rt::Trim(Where).isEmpty()) filtro = Where;
      });
      // The default conditions fill a filter that is still empty after the mask and the caller.
      // The articles view is exchanged in either case, even when a filter exists.
      paso([&] {
        QString porDefecto;
        if (es(tabla, "VT_CLIENTES") || es(tabla, "VT_PROVEEDORES")) {
          porDefecto = QStringLiteral("Dada_De_Baja = 0");
        } else if (es(tabla, "V_MA_ARTICULOS")) {
          tabla = QStringLiteral("VT_MA_ARTICULOS");
          porDefecto = QStringLiteral("SUSPENDIDO = 0");
        }
        if (rt::Trim(filtro).isEmpty()) filtro = porDefecto;
      });
      paso([&] {
        // An articles mask with no filter gives "SELECT TOP 1000 DESCRIPCION,IDARTICULO FROM
        // VT_MA_ARTICULOS  with(nolock)  WHERE SUSPENDIDO = 0 ORDER BY DESCRIPCION" when the limit
        // is 1000.
        const QString condicion = rt::Trim(filtro).isEmpty() ? QString() : QStringLiteral(" WHERE ") + filtro;
        const QString cabeza = QStringLiteral("SELECT TOP ") + QString::number(n) + QStringLiteral(" ") + columnas +
                               QStringLiteral(" FROM ") + tabla;
        if (!CampoBusqueda.isEmpty())
          Sentencia = cabeza + QStringLiteral("  with(nolock) ") + condicion + QStringLiteral(" ORDER BY ") + CampoBusqueda;
        else
          Sentencia = cabeza + QStringLiteral(" with(nolock) ") + condicion;
      });
      return;
    }

    // The default query.
    if (!SentenciaOpcional.isEmpty()) {
      // Taken whole: neither the row limit nor Where nor an order is added to it.
      paso([&] { Sentencia = SentenciaOpcional; });
      return;
    }
    QString columnas, busqueda;
    paso([&] {
      if (es(Sql, "V_TA_Unidad")) {
        columnas = QStringLiteral("Descripcion,IdUnidad");
        busqueda = QStringLiteral("IdUnidad");
      } else if (es(Sql, "V_TA_DEPOSITO")) {
        columnas = QStringLiteral("Descripcion,Unidad,IdDeposito");
        busqueda = QStringLiteral("IdDeposito");
      } else if (es(Sql, "V_TA_STATUS")) {
        columnas = QStringLiteral("Descripcion,Tipo,CodigoEstado");
        busqueda = QStringLiteral("CodigoEstado");
      }
    });
    if (columnas.isEmpty()) {
      data::DB_Dll& base = data::gDB();
      db::Recordset rs;
      QString consulta = QStringLiteral("select top 1 * from ") + Sql;
      // One row is enough, since the step below reads the column names and not the values.
      paso([&] { base.AbrirRecordset(consulta, rs, nullptr, 0, 1, -1, true); });
      paso([&] {
        const bool conId = es(Sql, "v_mv_mutuales") || es(Sql, "V_MV_TROPA_STOCK");
        const int campos = rs.fieldCount();
        // Each name goes in front, so the list comes out reversed: CODIGO, DESCRIPCION, PRECIO
        // gives "PRECIO,DESCRIPCION,CODIGO,", and the last comma is cut below. The search column
        // starts as the first one kept, CODIGO, and moves to the last descriptive one found,
        // DESCRIPCION.
        for (int i = 0; i < campos; ++i) {
          const QString nombre = rs.column(i).name;
          const bool fijo = es(nombre, "ID") || es(nombre, "FECHAHORA_MODIFICACION") ||
                            es(nombre, "FECHAHORA_GRABACION");
          const bool descriptivo = es(nombre, "DESCRIPCION") || es(nombre, "NOMBRE") || es(nombre, "DETALLE");
          if (fijo && !conId) continue;
          const bool primero = rt::Trim(columnas).isEmpty();
          columnas = nombre + QStringLiteral(",") + columnas;
          if (fijo || descriptivo || primero) busqueda = nombre;
        }
      });
      paso([&] { base.CierraRecordset(rs); });
    }
    paso([&] {
      if (!busqueda.isEmpty()) CampoBusqueda = busqueda;
      if (rt::Trim(columnas).isEmpty())
        columnas = QStringLiteral(" * ");
      else if (columnas.endsWith(QLatin1Char(',')))
        columnas.chop(1);
      // Where must come without the word WHERE, which is added here when there is a condition. The
      // blank in front does not count as one, because the test trims it.
      const QString filtro = QStringLiteral(" ") + Where;
      Sentencia = QStringLiteral("SELECT TOP ") + QString::number(n) + QStringLiteral(" ") + columnas +
                  QStringLiteral(" FROM ") + Sql + (rt::Trim(filtro).isEmpty() ? QString() : QStringLiteral(" WHERE ")) +
                  filtro + QStringLiteral(" ORDER BY ") + CampoBusqueda;
    });
  });
  return muestra;
}

void Lib_ClsCons3::ConsultaSearch(const QString& Sql, std::optional<QStringList>* CmpsDevueltosLlamador,
                                  const QString& Clave, QString& CampoBusqueda, QString& Where,
                                  const QString& SentenciaOpcional, bool TreeView, const QString& ValoresDefault) {
  rt::StepRunner paso = silencioso(QStringLiteral("ConsultaSearch"));
  paso.ejecuta([&] {
    paso([&] {
      if (gConnString.isEmpty()) gConnString = data::gDB().gConnString;
    });
    QString sentencia;
    bool muestra = true;
    // `muestra` starts true, so a build that fails still reaches the dialog; an explicit false is
    // what stops the lookup and resets the results.
    paso([&] { muestra = ArmaSentencia(Sql, CampoBusqueda, Where, SentenciaOpcional, sentencia); });
    if (!muestra) {
      ValorDevuelto = QString();
      Valores.reset();
      Cantidades.reset();
      return;
    }
    if (TreeView) {
      Lib_FrmCons3Tree arbol;
      paso([&] {
        arbol.Sql = sentencia;
        arbol.CampoDevuelto = CampoDevuelto;
        arbol.CheckBoxes = Checks;
        Valores.reset();
      });
      paso([&] {
        arbol.Carga();
        ui::dialogs().showModal(arbol);
      });
      paso([&] {
        // The pick is copied before the dialog is unloaded and destroyed. Checks goes back to
        // false here as in the list branch, so a caller sets it again before another lookup with
        // check boxes.
        ValorDevuelto = arbol.ValorDevuelto;
        Valores = arbol.Valores;
        Checks = false;
      });
      paso([&] { arbol.Form_Unload(); });
      return;
    }
    Lib_FrmCons3 lista;
    paso([&] {
      lista.StkNivel1 = StkNivel1;
      lista.StkNivel2 = StkNivel2;
      lista.StkNivel3 = StkNivel3;
      lista.StkNivel4 = StkNivel4;
      lista.MuestraStock = MuestraStock;
      lista.CfgUsaConsultaLIKE = usaConsultaLike_;
      // The list sorts itself when the statement brings no order; otherwise its sorting would undo
      // the ORDER BY.
      lista.OrdenarPorLwv = !sentencia.contains(QLatin1String("ORDER BY"), Qt::CaseInsensitive);
      lista.FiltroInicial = Clave;
      lista.CampoBusqueda = CampoBusqueda;
      lista.Sql = sentencia;
      lista.gConnString = gConnString;
      lista.CampoDevuelto = CampoDevuelto;
      lista.CheckBoxes = Checks;
      lista.UsaCantidades = UsaCantidades;
      lista.ValoresDefault = ValoresDefault;
    });
    paso([&] {
      Valores.reset();
      Cantidades.reset();
      lista.CmpsDevueltos.reset();
      lista.Valores.reset();
      lista.Cantidades.reset();
      if (CmpsDevueltosLlamador) lista.CmpsDevueltos = *CmpsDevueltosLlamador;
      lista.Valores = Valores;
      lista.Cantidades = Cantidades;
    });
    paso([&] {
      if (!Checks) return;
      // The rows must exist before their boxes can be cleared, hence this early load. The Carga of
      // the next step then returns at once, because the dialog loads a single time.
      lista.Carga();
      for (int i = 0; i < lista.ListView1->topLevelItemCount(); ++i)
        lista.ListView1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    });
    paso([&] {
      lista.Carga();
      ui::dialogs().showModal(lista);
    });
    paso([&] {
      Checks = false;
      Valores = lista.Valores;
      Cantidades = lista.Cantidades;
      ValorDevuelto = lista.ValorDevuelto;
      lista.CampoDevuelto.clear();
    });
    paso([&] {
      lista.Valores.reset();
      lista.Cantidades.reset();
      lista.Form_Unload();
    });
  });
  // After every lookup, whatever it reached.
  CampoDevuelto.clear();
  if (CmpsDevueltosLlamador) {
    if (*CmpsDevueltosLlamador) (*CmpsDevueltosLlamador)->clear();
    CmpsDevueltosLlamador->reset();
  }
}

// ---- Pick lists ----

double Lib_ClsCons3::AnchoLista(int caracteres) {
  // 40 characters give 4800 twips; on a screen 15360 twips wide the limit is reached at 128
  // characters.
  const double ancho = double(caracteres) * 120;
  const double pantalla = Lib_FrmCons3::AnchoPantalla();
  return ancho < pantalla ? ancho : pantalla;
}

// Returns the chosen text for a menu or a file. For check boxes it returns "" and leaves the
// outcome in Valores, which the other two kinds do not touch.
QString Lib_ClsCons3::eligeDeLista(Lista tipo, const QString& Titulo, const QList<Opcion>& opciones, int ancho) {
  rt::StepRunner paso = silencioso(QStringLiteral("Lib_ClsCons3"));
  QString elegida;
  Lib_FrmCons3 lista;
  const bool checks = tipo == Lista::checks;
  paso.ejecuta([&] {
    paso([&] {
      lista.setWindowTitle(Titulo);
      lista.CmdNueva->hide();
      lista.OrdenarPorLwv = true;
      lista.Sql.clear();
      lista.gConnString.clear();
      // The title is also the header of the single column made below, so the field to return and
      // the column carry the same name.
      lista.CampoDevuelto = Titulo;
      lista.CheckBoxes = checks;
      lista.Carga();  // without a statement it only places the window
    });
    paso([&] {
      QRectF caja = lista.Twips(lista.CmbSearch(0));
      caja.setWidth(lista.Twips(lista.ListView1).width());
      lista.PonTwips(lista.CmbSearch(0), caja);
    });
    paso([&] {
      lista.ListView1->clear();
      lista.ListView1->setColumnCount(1);
      lista.ListView1->setHeaderLabels({Titulo});
      lista.ListView1->header()->resizeSection(0, rt::twipsToPixels(lista.Twips(lista.ListView1).width()));
    });
    paso([&] {
      QList<QTreeWidgetItem*> filas;
      filas.reserve(opciones.size());
      for (const Opcion& o : opciones) {
        auto* fila = new QTreeWidgetItem(QStringList{o.texto});
        // Qt draws a check box as soon as an item has a check state, so plain lists must leave it
        // unset.
        if (checks) fila->setCheckState(0, o.marcada ? Qt::Checked : Qt::Unchecked);
        filas.append(fila);
      }
      // The list takes ownership of the rows here; until then nothing else would delete them.
      lista.ListView1->addTopLevelItems(filas);
    });
    paso([&] {
      lista.PonAnchoVentana(AnchoLista(ancho));
      lista.update();
    });
    paso([&] { ui::dialogs().showModal(lista); });
    paso([&] {
      if (checks)
        Valores = lista.Valores;
      else
        elegida = rt::toText(lista.ValorDevuelto);
    });
    paso([&] { lista.Form_Unload(); });
  });
  return elegida;
}

QString Lib_ClsCons3::MenuOpciones(const QString& Titulo, const QStringList& Opc) {
  QList<Opcion> opciones;
  int ancho = int(Titulo.size());
  for (const QString& o : Opc) {
    opciones.append({o, false});
    ancho = std::max(ancho, int(o.size()));
  }
  return eligeDeLista(Lista::menu, Titulo, opciones, ancho);
}

QString Lib_ClsCons3::CheckOpciones(const QString& Titulo, std::optional<QStringList>* /*CmpsDevueltos*/,
                                    const QStringList& Opc) {
  QList<Opcion> opciones;
  int ancho = int(Titulo.size());
  // The first character is cut off whatever it is: "1Contado" is "Contado" checked, "0Contado" is
  // "Contado" unchecked. An option without a flag would lose its first letter.
  for (const QString& o : Opc) {
    // The width counts the flag too.
    opciones.append({o.mid(1), o.startsWith(QLatin1Char('1'))});
    ancho = std::max(ancho, int(o.size()));
  }
  eligeDeLista(Lista::checks, Titulo, opciones, ancho);
  return QString();
}

QString Lib_ClsCons3::ConsultaDesdeArchivo(const QString& Titulo, const QString& QueArchivo, const QString&) {
  if (!common::VerificaArchivo(QueArchivo)) {
    ui::MsgBox(QStringLiteral("No existe el archivo ") + QueArchivo + QStringLiteral(" que desea consultar consulta "),
               ui::vbOKOnly);
    return QString();
  }
  QList<Opcion> opciones;
  int ancho = int(Titulo.size());
  QFile f(common::RutaEnDisco(QString(QueArchivo).remove(QLatin1Char('"'))));
  if (f.open(QIODevice::ReadOnly)) {
    while (!f.atEnd()) {
      QByteArray linea = f.readLine();
      // The line feed goes first, so that the carriage return of a Windows line end is then the
      // last byte. A last line without an end is kept whole, and a blank line becomes an empty
      // option.
      if (linea.endsWith('\n')) linea.chop(1);
      if (linea.endsWith('\r')) linea.chop(1);
      const QString texto = rt::fromCp1252(linea);
      opciones.append({texto, false});
      ancho = std::max(ancho, int(texto.size()));
    }
  }
  return eligeDeLista(Lista::archivo, Titulo, opciones, ancho);
}

// ---- Mask columns ----

void Lib_ClsCons3::ColumnasMascara(const QString& Tabla, QString& Columnas, QString& ColumnaBusqueda) const {
  // The qualifier picks the namespace function; the bare name would find this member instead.
  lookup::ColumnasMascara(gRutaMascaraConsultas, Tabla, data::Session::current().VerStockEnConsultas, Columnas,
                          ColumnaBusqueda);
}

// ---- The query-mask file ----

const QList<Lib_ClsCons3::MascaraConsulta>& Lib_ClsCons3::MascarasPorDefecto() {
  // The order of the fields matters: the first becomes the search column when the caller names
  // none, so articles are searched by DESCRIPCION.
  static const QList<MascaraConsulta> m = {
      {QStringLiteral("ARTICULOS"), QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("|DESCRIPCION|IDARTICULO|")},
      {QStringLiteral("CLIENTES"), QStringLiteral("VT_CLIENTES"), QStringLiteral("|RAZON_SOCIAL|CODIGO|CONTACTO|")},
      {QStringLiteral("PROVEEDORES"), QStringLiteral("VT_PROVEEDORES"), QStringLiteral("|RAZON_SOCIAL|CODIGO|")},
      {QStringLiteral("CONTACTOS"), QStringLiteral("MA_CONTACTOS"),
       QStringLiteral("|Nombre_y_Apellido|Domicilio|Localidad|Telefono|")},
      {QStringLiteral("VENDEDORES"), QStringLiteral("V_TA_VENDEDORES"), QStringLiteral("|NOMBRE|IDVENDEDOR|")},
      {QStringLiteral("TECNICOS"), QStringLiteral("V_TA_TECNICOS"), QStringLiteral("|NOMBRE|IDTECNICO|")},
      {QStringLiteral("MANTENIMIENTOS"), QStringLiteral("V_MA_MANTENIMIENTOS"), QStringLiteral("|DESCRIPCION|CODIGO|")},
      {QStringLiteral("CUENTAS"), QStringLiteral("MA_CUENTAS"), QStringLiteral("|DESCRIPCION|CODIGO|")},
      {QStringLiteral("TAREAS"), QStringLiteral("V_TA_Tareas  "), QStringLiteral("|Descripcion|IdTarea|")},
      {QStringLiteral("UnidadNegocio"), QStringLiteral("V_TA_UnidadNegocio"), QStringLiteral("|Descripcion|Codigo|")},
      {QStringLiteral("DEPOSITO"), QStringLiteral("V_TA_DEPOSITO"), QStringLiteral("|Descripcion|IdDeposito|")},
  };
  return m;
}

QByteArray Lib_ClsCons3::RegistroMascara(const MascaraConsulta& m) {
  RegistroMascaraConsulta r;
  r.Nombre = m.titulo;
  r.Tabla = m.tabla;
  r.Columnas = m.campos;
  return r.Bytes();
}

// The full set is collected first and handed over in one call. No step runner is used here, so a
// write failure reaches the caller.
void Lib_ClsCons3::DefineMascarasConsulta() {
  QList<RegistroMascaraConsulta> registros;
  for (const MascaraConsulta& m : MascarasPorDefecto()) {
    RegistroMascaraConsulta r;
    r.Nombre = m.titulo;
    r.Tabla = m.tabla;
    r.Columnas = m.campos;
    registros.append(r);
  }
  AgregaMascarasConsulta(gRutaMascaraConsultas, registros);
}

Lib_ClsCons3& gConsulta() {
  EstadoConsulta& e = data::estado<EstadoConsulta>();
  if (!e.consulta) e.consulta = std::make_unique<Lib_ClsCons3>();
  return *e.consulta;
}

// References obtained earlier from gConsulta() dangle after this, so callers must ask for the
// object again.
void ReiniciaConsulta() { data::estado<EstadoConsulta>().consulta.reset(); }

}  // namespace lookup
