// Article lines from a text file: the layout the setting ImportaMov names (or the fixed "OC_"
// layout), one article per line, each through the insertion sequence.
#include "voucher/bulk/InsercionMasiva.h"

#include "voucher/FrmMvVentas.h"
#include "voucher/types/Tipos.h"

#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/Settings.h"
#include "lookup/ExisteArticulo.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"

#include <QCoreApplication>
#include <QFile>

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

// The quantity as the grid takes it: read and written in the workstation's number format (a
// point would be read as a thousands separator here); a text that is no number goes as it was
// read, for the quantity cell's check to refuse.
QString textoCantidad(const QString& leido, double& valor, bool& numerico) {
  const helper::ClsUtiles& u = helper::utiles();
  // A missing quantity reads 0, as the amount reading gives for an empty text.
  numerico = leido.trimmed().isEmpty() || u.ValidaNumero(leido);
  if (!numerico) {
    valor = 0;
    return leido.trimmed();
  }
  valor = leido.trimmed().isEmpty() ? 0 : u.TextoADouble(leido);
  return rt::CStr(rt::Value(valor));
}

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

bool InsercionMasiva::EsArchivoOC(const QString& Nombre) {
  const QString n = Nombre.trimmed();
  return n.size() > 20 && n.startsWith(QLatin1String("OC_"), Qt::CaseInsensitive);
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
    // Every line asks the same settings again (its validation, the re-total's agent marks):
    // read once for the whole file, as within one field's validation.
    const data::PasadaCfg pasada;
    for (const QString& linea : lineas) {
      QCoreApplication::processEvents();
      bool detener = false;
      progreso.Actualiza(detener, linea);
      if (detener || estado.DetieneCarga) break;
      QString Codigo, Descripcion, Unidad, Cantidad;
      bool saltea = false;
      leeLineaArchivo(paso, linea, Tipo, Separador, OC, Codigo, Descripcion, Unidad, Cantidad, saltea);
      if (saltea) continue;
      if (Codigo.trimmed().isEmpty()) {
        QCoreApplication::processEvents();
        continue;
      }
      paso([&] { insertaLineaArchivo(Codigo, Descripcion, Unidad, Cantidad); });
      QCoreApplication::processEvents();
    }
  });
  progreso.Cierra();
  if (completo && sigue) ui::MsgBox(QStringLiteral("Proceso Completado!"), ui::vbOKOnly);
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

void InsercionMasiva::insertaLineaArchivo(QString Codigo, QString Descripcion, const QString& Unidad, QString Cantidad) {
  Codigo = Codigo.trimmed();
  double valor = 0;
  bool numerico = false;
  QString texto = textoCantidad(Cantidad, valor, numerico);

  db::Recordset rs;
  bool porCodigoBarra = false;
  QString descripcion, unidadBase, lote;
  double cantidadEtiqueta = 0;
  rt::Money importeEtiqueta;
  int16_t aviso = 0;
  QString buscado = Codigo;
  if (lookup::ExisteArticulo(buscado, rs, true, porCodigoBarra, descripcion, QString(), unidadBase, QString(),
                             cantidadEtiqueta, importeEtiqueta, lote, form.tipos().FNTC(), aviso)) {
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
