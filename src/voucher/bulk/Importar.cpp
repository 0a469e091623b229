// Article lines from a text file: the layout the setting ImportaMov names (or the fixed "OC_"
// layout), one article per line, each through the insertion sequence.
#include "voucher/bulk/InsercionMasiva.h"

#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include "articles/FrmSexoTalleColor.h"
#include "common/AccionesCpte.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/LecturasDeAntemano.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/ExisteArticulo.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "stock/Stock.h"
#include "totals/clsTotales.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <optional>
#include <utility>

namespace voucher {

namespace {

struct FormatoImportacion {
  const char* texto;
  const char* tipo;
  const char* separador;
};

// The texts are compared whole: the "Codigo,Cantidad" ones carry thirteen blanks.
constexpr FormatoImportacion kFormatos[] = {
    {"Codigo,Descripcion,Cantidad (Sep: TAB)", "CDC", "\t"},
    {"Codigo,Descripcion,Cantidad (Sep: ,) coma", "CDC", ","},
    {"Codigo,Cantidad             (Sep: TAB)", "CC", "\t"},
    {"Codigo,Cantidad             (Sep: ,) coma", "CC", ","},
    {"Codigo,Cantidad             (Sep: +) Simbolo mas", "CC", "+"},
    {"Codigo (Solo para productos Pesables)", "C", ""},
    {"Cantidad; Codigo; Descripcion; otro (sep ;)", "CCD", ";"},
};

// The file's lines: a line ends at CR, the LF of a CR LF is dropped; a lone LF ends nothing.
QStringList lineasArchivo(const QString& texto) {
  QStringList lineas;
  QString actual;
  for (qsizetype n = 0; n < texto.size(); ++n) {
    const QChar c = texto[n];
    if (c == QLatin1Char('\r')) {
      lineas << actual;
      actual.clear();
      if (n + 1 < texto.size() && texto[n + 1] == QLatin1Char('\n')) ++n;
    } else {
      actual += c;
    }
  }
  if (!actual.isEmpty()) lineas << actual;
  return lineas;
}

// The quantity as the grid takes it, written in the workstation's number format; a text that is
// no number goes as it was read, for the quantity cell's check to refuse.
QString textoCantidad(const QString& leido, const InsercionMasiva::CantidadArchivo& c, double& valor, bool& numerico) {
  numerico = c.numero;
  valor = c.valor;
  return numerico ? rt::CStr(rt::Value(valor)) : leido.trimmed();
}

// Digits grouped by three after a first group of one to three that does not begin with 0.
bool enMiles(const QStringList& grupos) {
  if (grupos.size() < 2 || grupos[0].isEmpty() || grupos[0].size() > 3 || grupos[0].startsWith(QLatin1Char('0'))) return false;
  for (qsizetype i = 1; i < grupos.size(); ++i)
    if (grupos[i].size() != 3) return false;
  return true;
}

// The file's codes as the article master stores them (fitted to 25), each once: the field that
// leeLineaArchivo takes for the code. Past a voucher's worth of codes the rest are looked up line
// by line, so that the memory held stays small.
QStringList clavesArchivo(const QStringList& lineas, const QString& Tipo, const QString& Separador, bool OC,
                          QStringList& codigos) {
  constexpr qsizetype kMaximo = 5000;
  const helper::ClsUtiles& u = helper::utiles();
  const int campo = !OC && Tipo == QLatin1String("CCD") ? 1 : 0;
  QStringList claves;
  QSet<QString> vistas;
  codigos.clear();
  for (const QString& linea : lineas) {
    const QStringList campos = Separador.isEmpty() ? QStringList{linea} : linea.split(Separador);
    if (campos.size() < 2 && !Separador.isEmpty()) continue;
    const QString codigo = u.LimpiaTexto(campos[campo]).trimmed();
    if (codigo.isEmpty()) continue;
    const QString clave = u.AjustaCodigo(codigo, 25);
    if (!vistas.contains(clave)) {
      vistas.insert(clave);
      claves << clave;
      codigos << codigo;
      if (claves.size() == kMaximo) break;
    }
  }
  return claves;
}

// When a file's lines let the window run its events, and what its wait window shows. Events run at
// the first line, then at most every 100 ms, or every 25 lines once 15 ms have passed: often enough
// for the stop button and the pointer, without a pass at every line. The wait window shows the
// line being read at the first pass, then no more than four times a second and every 50 lines (a
// text changing faster is not read), and the last line read.
class PasesArchivo {
 public:
  explicit PasesArchivo(helper::ClsProgreso& progreso) : progreso_(progreso) {}

  // Asked before each line: whether a pass is due.
  bool toca() {
    ++lineas_;
    ++lineasTexto_;
    return !pase_.isValid() || pase_.elapsed() >= 100 || (lineas_ >= 25 && pase_.elapsed() >= 15);
  }

  void pasa(const QString& linea, bool ultima) {
    const bool texto = linea != mostrada_ && (ultima || !texto_.isValid() || (lineasTexto_ >= 50 && texto_.elapsed() >= 250));
    // A shown wait window given a new text paints and runs the events itself.
    const bool pinta = texto && progreso_.ventana().isShown();
    if (texto) {
      mostrada_ = linea;
      progreso_.Actualiza(linea);
      texto_.start();
      lineasTexto_ = 0;
    }
    if (!pinta) QCoreApplication::processEvents();
    pase_.start();
    lineas_ = 0;
  }

 private:
  helper::ClsProgreso& progreso_;
  QElapsedTimer pase_, texto_;
  int lineas_ = 0, lineasTexto_ = 0;
  QString mostrada_;  // the line the wait window shows
};

}  // namespace

void InsercionMasiva::CargaFormatosImportacion(const QString& Valor, QString& Formato, QString& Tipo,
                                               QString& Separador) {
  const QString v = Valor.trimmed();
  const FormatoImportacion* elegido = &kFormatos[0];
  for (const FormatoImportacion& f : kFormatos)
    if (v.compare(QLatin1String(f.texto), Qt::CaseInsensitive) == 0) elegido = &f;
  Formato = QLatin1String(elegido->texto);
  Tipo = QLatin1String(elegido->tipo);
  Separador = QLatin1String(elegido->separador);
}

void InsercionMasiva::CargaFormatosImportacion(QString& Formato, QString& Tipo, QString& Separador) {
  CargaFormatosImportacion(data::Cfg(QStringLiteral("ImportaMov")), Formato, Tipo, Separador);
}

InsercionMasiva::CantidadArchivo InsercionMasiva::LeeCantidadArchivo(const QString& Texto) {
  CantidadArchivo r;
  const QString t = Texto.trimmed();
  if (t.isEmpty()) {
    r.numero = true;
    return r;
  }
  const QChar decimal = rt::regional().decimalSeparator, miles = rt::regional().thousandsSeparator;
  const bool signo = t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+');
  const QString cuerpo = t.mid(signo ? 1 : 0);
  const bool soloCifras = !cuerpo.isEmpty() && std::all_of(cuerpo.cbegin(), cuerpo.cend(), [&](QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == decimal || c == miles;
  });
  if (!soloCifras) {
    // Not a plain number: as the workstation reads it.
    const helper::ClsUtiles& u = helper::utiles();
    r.numero = u.ValidaNumero(t);
    if (r.numero) r.valor = u.TextoADouble(t);
    return r;
  }
  QString entera = cuerpo, fraccion;
  if (cuerpo.count(decimal) > 1) {
    r.rechazada = true;
    return r;
  }
  if (const qsizetype d = cuerpo.indexOf(decimal); d >= 0) {
    entera = cuerpo.left(d);
    fraccion = cuerpo.mid(d + 1);
    // With a decimal separator, its thousands ones stand before it between groups of three.
    if (fraccion.contains(miles) || (entera.contains(miles) && !enMiles(entera.split(miles)))) {
      r.rechazada = true;
      return r;
    }
    entera.remove(miles);
  } else if (entera.contains(miles)) {
    const QStringList grupos = entera.split(miles);
    if (enMiles(grupos)) {
      entera.remove(miles);
    } else if (grupos.size() == 2) {
      // "3.5", "0.250", "12.50": this separator cannot stand for thousands; it is the decimal one.
      entera = grupos[0];
      fraccion = grupos[1];
    } else {
      r.rechazada = true;
      return r;
    }
  }
  if (entera.isEmpty() && fraccion.isEmpty()) {
    r.rechazada = true;
    return r;
  }
  bool ok = false;
  const QString numero = (t.front() == QLatin1Char('-') ? QStringLiteral("-") : QString()) +
                         (entera.isEmpty() ? QStringLiteral("0") : entera) + QLatin1Char('.') +
                         (fraccion.isEmpty() ? QStringLiteral("0") : fraccion);
  r.valor = QLocale::c().toDouble(numero, &ok);
  r.numero = ok;
  r.rechazada = !ok;
  return r;
}

namespace {

// The end of a whole import, naming the lines whose quantity was refused.
void avisaFinImportacion(const QStringList& rechazadas) {
  QString texto = QStringLiteral("Proceso Completado!");
  if (!rechazadas.isEmpty()) {
    constexpr int kMostradas = 20;
    texto += QStringLiteral("\r\n\r\nNo se ingresaron estas líneas: su cantidad no es un número válido\r\n") +
             QStringList(rechazadas.mid(0, kMostradas)).join(QStringLiteral("\r\n"));
    if (rechazadas.size() > kMostradas) texto += QStringLiteral("\r\n... y %1 más").arg(rechazadas.size() - kMostradas);
  }
  ui::MsgBox(texto, ui::vbOKOnly);
}

}  // namespace

bool InsercionMasiva::EsArchivoOC(const QString& Nombre) {
  const QString n = Nombre.trimmed();
  return n.size() > 20 && n.startsWith(QLatin1String("OC_"), Qt::CaseInsensitive);
}

// After the lines: the voucher totalled once, its entry rows, the last line's panels and picture.
void InsercionMasiva::totalizaImportado(const rt::Money& totalAntes) {
  common::StepRunner total(QStringLiteral("importar"));
  total.ejecuta([&] {
    // The view brought to where the lines left the cursor, also after an import cut short.
    total([&] { form.grillas().AlcanzaCursorArticulos(); });
    total([&] { form.validacion().RetotalizaComprobante(); });
    total([&] {
      // A voucher without its entry row gets it from the first line and the total from the
      // next one: the same row as line by line.
      if (estado.mAccionAlFinal && common::FilaEntradaActual().FechaHora.isEmpty())
        common::RegistraAccionCpte(estado.mTCActual, estado.mCpteActual, rt::CStr(rt::Value(totalAntes)), false, false);
      estado.mAccionAlFinal = false;
      common::RegistraAccionCpte(estado.mTCActual, estado.mCpteActual, rt::CStr(rt::Value(form.Totales().mTotal)), false,
                                 false);
    });
    total([&] { form.grillas().MostrarPanelesPendientes(); });  // after a line that failed
    total([&] {
      if (const std::optional<QString> imagen = std::exchange(estado.mImagenPendiente, std::nullopt))
        form.grillas().MostrarImagen(*imagen);
    });
  });
}

void InsercionMasiva::importar() {
  helper::ClsUtiles& u = helper::utiles();
  helper::ClsProgreso& progreso = helper::progreso();
  // Every error first gives the pointer back and closes the wait window.
  common::StepRunner paso(QStringLiteral("importar"), 18,
                          [&](const rt::RuntimeError& e, int botones, const QString& rutina) {
                            u.RelojArena(0);
                            progreso.Cierra();
                            return common::ManejaError(e, botones, rutina);
                          });
  QString Formato, Tipo, Separador;
  bool OC = false;
  bool sigue = false;
  QStringList lineas;
  QStringList rechazadas;  // the lines whose quantity reads as no one number
  bool totalPendiente = false;
  const rt::Money totalAntes = form.Totales().mTotal;
  const bool completo = paso.ejecuta([&] {
    paso([&] { CargaFormatosImportacion(Formato, Tipo, Separador); });
    paso([&] {
      sigue = ui::MsgBox(QStringLiteral("Este proceso toma el contenido del archivo de texto seleccionado para ingresarlo "
                                        "a la grilla\r\n") +
                             Formato,
                         ui::vbYesNo, QStringLiteral("Atención")) == ui::vbYes;
    });
    if (!sigue) return;
    QString ruta;
    paso([&] {
      helper::ClsDialogoArchivo& d = estado.DialogoImportar;
      d.Filtro = QStringLiteral("Archivos de Texto|*.Txt;");
      d.Titulo = QStringLiteral("Buscar Archivos");
      d.NombreArchivo.clear();
      d.MuestraAbrir();
      ruta = d.NombreArchivo;
      if (EsArchivoOC(u.SeparaRuta(ruta).Nombre)) {
        OC = true;
        Separador = QStringLiteral(",");
      }
    });
    sigue = !ruta.trimmed().isEmpty();
    if (!sigue) return;
    ui::FlexGrid& g = form.MSFlexGrid2;
    if (g.Rows() > 3) g.setRows(3);
    u.RelojArena(1);
    progreso.Muestra(QStringLiteral("Importar"), true);
    paso([&] {
      QFile archivo(ruta);
      if (!archivo.open(QIODevice::ReadOnly))
        throw rt::RuntimeError(rt::kErrFileNotFound, QStringLiteral("No se encontró el archivo ") + ruta);
      lineas = lineasArchivo(rt::fromCp1252(archivo.readAll()));
    });
    estado.DetieneCarga = false;
    int numeroLinea = 0;
    // Every line asks the same settings again (its validation, the re-total's agent marks):
    // read once for the whole file, as within one field's validation.
    const data::PasadaCfg pasada;
    // The lines go in untotalled and the grid unpainted: the voucher is totalled, and the grid
    // painted, once after the last line.
    struct EnBloque {
      FormState& estado;
      QWidget* vista;
      bool pintaba;
      Grillas& grillas;
      ~EnBloque() {
        grillas.VaciaEditorArticulo();
        estado.mTotalAlFinal = false;
        estado.mModelosArchivo.reset();
        if (vista) vista->setUpdatesEnabled(pintaba);
      }
    } enBloque{estado, form.VistaMSFlexGrid2, form.VistaMSFlexGrid2 && form.VistaMSFlexGrid2->updatesEnabled(), form.grillas()};
    // Read once for the file instead of a query at every line's quantity (a line in bulk
    // registers no article, so none appears meanwhile).
    rt::pasaPorAlto<rt::TodaFalla>([&] {
      QString sql = articles::SentenciaCodigosConTalle();
      db::Recordset rs;
      data::gDB().AbrirRecordset(sql, rs);
      if (rs.State() != db::adStateOpen) return;
      QStringList codigos;
      for (; !rs.EOF(); rs.MoveNext()) codigos << rt::toText(rs.value(0));
      data::gDB().CierraRecordset(rs);
      estado.mModelosArchivo = articles::ModelosConVariantes(codigos);
    });
    // The file's articles by code and barcode, their list prices, deposit minimums and unit
    // equivalences are read for every line at once; each line's typed road takes them from there.
    AntemanoArchivo archivo;
    archivo.claves = clavesArchivo(lineas, Tipo, Separador, OC, archivo.codigos);
    const data::LecturasDeAntemano antemano(archivo.claves);
    stock::LeeEquivalencias(archivo.claves);
    estado.mTotalAlFinal = true;
    estado.mAccionAlFinal = false;
    estado.mImagenPendiente.reset();
    totalPendiente = true;
    if (enBloque.vista) enBloque.vista->setUpdatesEnabled(false);
    // The article editor takes several texts a line, each laid out at once though nobody sees it.
    const ui::FlexGridEditor::UnseenTexts sinMostrar(form.txtEdit2);
    PasesArchivo pases(progreso);
    QString ultimaLeida;
    for (const QString& linea : lineas) {
      ++numeroLinea;
      ultimaLeida = linea;
      if (pases.toca()) {
        // An editor open on a refused cell would paint where its cell was before the lines.
        if (form.txtEdit2->isVisible()) paso([&] { form.grillas().AlcanzaCursorArticulos(); });
        paso([&] { form.grillas().VaciaEditorArticulo(); });
        pases.pasa(linea, false);
      }
      // The stop button and the family rule are asked at every line.
      if (progreso.ventana().stopRequested() || estado.DetieneCarga) break;
      QString Codigo, Descripcion, Unidad, Cantidad;
      bool saltea = false;
      leeLineaArchivo(paso, linea, Tipo, Separador, OC, Codigo, Descripcion, Unidad, Cantidad, saltea);
      if (saltea) continue;
      if (Codigo.trimmed().isEmpty()) continue;
      const CantidadArchivo leida = LeeCantidadArchivo(Cantidad);
      if (leida.rechazada) {
        rechazadas << QStringLiteral("Línea %1: %2").arg(numeroLinea).arg(linea);
        continue;
      }
      paso([&] { insertaLineaArchivo(Codigo, Descripcion, Unidad, Cantidad, leida, &archivo); });
    }
    // The last line read shown, and the events left by the lines since the last pass.
    paso([&] { form.grillas().VaciaEditorArticulo(); });
    pases.pasa(ultimaLeida, true);
    // The panels of the cell the last line left, its picture with the others after the total.
    paso([&] { form.grillas().MostrarPanelesPendientes(); });
  });
  if (totalPendiente) totalizaImportado(totalAntes);
  progreso.Cierra();
  if (completo && sigue) avisaFinImportacion(rechazadas);
  u.RelojArena(0);
}

void InsercionMasiva::leeLineaArchivo(common::StepRunner& paso, const QString& Linea, const QString& Tipo,
                                      const QString& Separador, bool OC, QString& Codigo, QString& Descripcion,
                                      QString& Unidad, QString& Cantidad, bool& Saltea) {
  const helper::ClsUtiles& u = helper::utiles();
  QStringList campos;
  if (Separador.isEmpty()) {
    // The weighed articles' layout: the code alone; its scale label may carry the quantity.
    campos = QStringList{Linea, QStringLiteral("1")};
    Saltea = u.LimpiaTexto(Linea).isEmpty();
    if (Saltea) return;
  } else {
    campos = Linea.split(Separador);
    Saltea = campos.size() < 2;
    if (Saltea) return;
  }
  const auto campo = [&](int n) {
    if (n >= campos.size())
      throw rt::RuntimeError(rt::kErrSubscriptOutOfRange, QStringLiteral("Subíndice fuera del intervalo"));
    return u.LimpiaTexto(campos[n]);
  };
  if (OC) {
    paso([&] { Codigo = campo(0); });
    paso([&] { Unidad = campo(1); });
    paso([&] { Cantidad = campo(2); });
  } else if (Tipo == QLatin1String("CDC")) {
    paso([&] { Codigo = campo(0); });
    paso([&] { Descripcion = campo(1); });
    paso([&] { Cantidad = campo(2); });
  } else if (Tipo == QLatin1String("CCD")) {
    paso([&] { Cantidad = campo(0); });
    paso([&] { Codigo = campo(1); });
    paso([&] { Descripcion = campo(2); });
  } else {
    paso([&] { Codigo = campo(0); });
    paso([&] { Cantidad = campo(1); });
  }
}

// The articles the file's codes name by another code (a barcode), added to what is read
// beforehand when the first line's code is not an article's own: each code is resolved once as
// the code cell resolves it (its lookup, then the main barcode as stored), without the business
// unit's notice (each line's own lookup gives it).
void InsercionMasiva::leeOtrosCodigos(AntemanoArchivo& a) {
  a.otrosLeidos = true;
  const helper::ClsUtiles& u = helper::utiles();
  data::DB_Dll& base = data::gDB();
  const QString tc = form.tipos().FNTC();
  // The barcode column holds the code as typed, not fitted to the article's width.
  QStringList tal;
  for (const QString& codigo : std::as_const(a.codigos))
    if (codigo.size() < 25) tal << codigo;
  data::LecturasDeAntemano::agrega(tal);
  QSet<QString> vistas(a.claves.cbegin(), a.claves.cend());
  QStringList otras;
  for (const QString& codigo : std::as_const(a.codigos)) {
    db::Recordset rs;
    bool porCodigoBarra = false;
    QString buscado = codigo, descripcion, unidadBase, lote;
    double cantidad = 0;
    rt::Money importe;
    int16_t aviso = 1;
    QString propio;
    if (lookup::ExisteArticulo(buscado, rs, true, porCodigoBarra, descripcion, QString(), unidadBase, QString(), cantidad,
                               importe, lote, tc, aviso)) {
      propio = buscado.trimmed();
    } else {
      db::Recordset barra;
      if (base.ExisteEnTabla(QStringLiteral("V_MA_ARTICULOS"), codigo, QStringLiteral("CODIGOBARRA"), &barra,
                             rt::Value(int32_t(8)), QString(), true))
        propio = db::fieldText(barra, "IdArticulo", db::Blanks::Kept, db::Absent::Empty).trimmed();
      base.CierraRecordset(barra);
    }
    if (propio.isEmpty()) continue;
    const QString clave = u.AjustaCodigo(propio, 25);
    if (vistas.contains(clave)) continue;
    vistas.insert(clave);
    otras << clave;
  }
  data::LecturasDeAntemano::agrega(otras);
  stock::LeeEquivalencias(otras);
}

void InsercionMasiva::insertaLineaArchivo(QString Codigo, QString Descripcion, const QString& Unidad, const QString& Cantidad,
                                          const CantidadArchivo& Leida, AntemanoArchivo* archivo) {
  Codigo = Codigo.trimmed();
  double valor = 0;
  bool numerico = false;
  QString texto = textoCantidad(Cantidad, Leida, valor, numerico);

  db::Recordset rs;
  bool porCodigoBarra = false;
  QString descripcion, unidadBase, lote;
  double cantidadEtiqueta = 0;
  rt::Money importeEtiqueta;
  // An article of another business unit is as not found here, without its notice: the line's
  // own validation gives it, once.
  int16_t aviso = 1;
  QString buscado = Codigo;
  const bool hallado = lookup::ExisteArticulo(buscado, rs, true, porCodigoBarra, descripcion, QString(), unidadBase, QString(),
                                              cantidadEtiqueta, importeEtiqueta, lote, form.tipos().FNTC(), aviso) &&
                       aviso != 2;
  if (archivo && !archivo->otrosLeidos && (!hallado || buscado.trimmed().compare(Codigo, Qt::CaseInsensitive) != 0))
    leeOtrosCodigos(*archivo);
  if (hallado) {
    Codigo = buscado.trimmed();
    Descripcion = descripcion;
    if (cantidadEtiqueta != 0) {
      valor = cantidadEtiqueta;
      numerico = true;
      texto = rt::CStr(rt::Value(valor));
    }
  }

  Insercion i;
  i.fila = Insercion::Fila::NuevaSiLlena;
  i.codigoEnCelda = true;
  i.descripcion = Descripcion.trimmed();
  i.unidad = Unidad.trimmed();
  // A quantity that is no number is typed only: in the cell before the code it would break the
  // line's totals, while the quantity cell's check refuses it in the bulk manner.
  if (numerico) i.celdaCantidad = texto;
  i.cantidad = [numerico, valor, texto](int) { return numerico && valor == 0 ? QStringLiteral("1") : texto; };
  InsertaArticulo(Codigo, i);
}

}  // namespace voucher
