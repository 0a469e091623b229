/*
 * Copies the rows of a tree list into an .xlsx file with libxlsxwriter and hands the file to a
 * replaceable opener. The writer first gathers the visible columns with their display positions,
 * then sets formats, header and widths, and last walks the items, choosing a cell kind from each
 * text. The file is complete only once the workbook has been closed, so opening comes after that.
 * The export around it names the file and turns a failure to write or to open into one message.
 * The opener is a single function shared by the whole process.
 */
#include "articles/ModExportarExcel.h"

#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QTreeWidget>
#include <QUrl>

#include <xlsxwriter.h>

#include <algorithm>
#include <vector>

namespace articles {

namespace {

// Built on first use and returned by reference, so that setAbridorPlanillas can swap the stored
// function itself.
std::function<bool(const QString&)>& abridor() {
  static std::function<bool(const QString&)> a = [](const QString& archivo) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(archivo));
  };
  return a;
}

struct Columna {
  // Logical index, used to read the item's text; it stays the same when the user drags the header,
  // while posicion follows the drag.
  int indice;  // in the list
  int posicion;  // display position, from 1
  int ancho;     // twips
  QString titulo;
};

enum class Clase { Importe, Fecha, Texto };

// The cell kinds, tested in this order on the text as the list holds it.
Clase clasifica(const QString& texto, QDate& fecha) {
  // Only amounts above zero become numbers; "0" fails this test and, having no slash, ends as
  // text.
  if (helper::utiles().TextoACurrency(texto) > rt::Money()) return Clase::Importe;
  // The slash is sought in the untrimmed text, counting from 0: "01/02/2024" has it at 2 and may
  // be a date, "1/2/2024" has it at 1 and stays text.
  const qsizetype barra = texto.indexOf(QLatin1Char('/'));
  if (barra >= 2 && rt::IsDate(rt::Value(texto.trimmed()))) {
    fecha = rt::toDate(rt::Value(texto.trimmed())).date();
    if (fecha.isValid()) return Clase::Fecha;
  }
  return Clase::Texto;
}

QByteArray u8(const QString& s) { return s.toUtf8(); }

}  // namespace

// After the swap the parameter holds the former opener, which the caller can pass back later to
// restore it.
std::function<bool(const QString&)> setAbridorPlanillas(std::function<bool(const QString&)> a) {
  std::swap(abridor(), a);
  return a;
}

bool EscribeListaExcel(const QTreeWidget& lista, const QString& archivo, bool vistaPrevia, bool soloMarcados,
                       int columnaFecha1, int columnaFecha2, int columnaFecha3, QString& error) {
  const QHeaderView* cabecera = lista.header();
  std::vector<Columna> mostradas;
  for (int c = 0; c < lista.columnCount(); ++c) {
    const int ancho = rt::pixelsToTwips(lista.columnWidth(c));
    if (ancho <= 50 || lista.isColumnHidden(c)) continue;
    mostradas.push_back({c, cabecera->visualIndex(c) + 1, ancho, lista.headerItem()->text(c)});
  }
  // Index 0 of both vectors stays unused and K + 1 is the extra header cell, hence K + 2 elements.
  const int K = int(mostradas.size());
  std::vector<QString> titulos(size_t(K) + 2);
  std::vector<int> anchos(size_t(K) + 2, 0);
  for (const Columna& m : mostradas) {
    // Hidden columns still count in the display position, so it can pass the end of the vectors.
    // With 5 columns and 2 shown, K is 2, the valid indices are 0 to 3, and a column at position 5
    // is skipped here.
    if (m.posicion > K + 1) continue;
    titulos[size_t(m.posicion)] = m.titulo;
    anchos[size_t(m.posicion)] = m.ancho;
  }

  lxw_workbook* libro = workbook_new(u8(archivo).constData());
  if (!libro) {
    error = QStringLiteral("no se pudo crear ") + archivo;
    return false;
  }
  lxw_worksheet* hoja = workbook_add_worksheet(libro, nullptr);
  workbook_add_worksheet(libro, nullptr);  // new workbooks come with two sheets
  lxw_format* cabeza = workbook_add_format(libro);
  format_set_font_size(cabeza, 11);
  format_set_border(cabeza, LXW_BORDER_THIN);
  // libxlsxwriter takes colours as 0xRRGGBB, so this is blue.
  format_set_bg_color(cabeza, 0x0000FF);
  format_set_font_color(cabeza, 0xFFFFFF);
  format_set_bold(cabeza);
  lxw_format* normal = workbook_add_format(libro);
  format_set_font_size(normal, 11);
  lxw_format* importe = workbook_add_format(libro);
  format_set_font_size(importe, 11);
  format_set_num_format(importe, "#,##0.00");
  lxw_format* fecha = workbook_add_format(libro);
  format_set_font_size(fecha, 11);
  format_set_num_format(fecha, "dd/mm/yyyy");

  // Header band: columns 1 to K + 1, one more than the shown columns.
  for (int p = 1; p <= K + 1; ++p) worksheet_write_string(hoja, 0, lxw_col_t(p - 1), u8(titulos[size_t(p)]).constData(), cabeza);
  for (int p = 1; p <= int(anchos.size()) - 2; ++p) {
    // Twips to character widths: 900 twips give 10. A position whose list column was left out kept
    // width 0 and becomes a hidden sheet column.
    const double ancho = anchos[size_t(p)] / 90.0;
    lxw_row_col_options oculta = {};
    oculta.hidden = ancho == 0 ? 1 : 0;
    worksheet_set_column_opt(hoja, lxw_col_t(p - 1), lxw_col_t(p - 1), ancho, nullptr, &oculta);
  }
  // These arguments are sheet columns counted from 1; a value below 1 means none. This must follow
  // the width loop, because it replaces the width set there with the default one and adds the date
  // format.
  for (int c : {columnaFecha1, columnaFecha2, columnaFecha3})
    if (c >= 1) worksheet_set_column(hoja, lxw_col_t(c - 1), lxw_col_t(c - 1), LXW_DEF_COL_WIDTH, fecha);
  if (vistaPrevia) worksheet_set_landscape(hoja);

  helper::ClsProgreso& espera = helper::progreso();
  espera.Muestra(QStringLiteral("Exportando a Excel"));
  // The wait window's texts change at most every 50 ms: repainting it for each of thousands of
  // rows would cost more than writing them.
  QElapsedTimer reloj;
  reloj.start();
  // Raised before each row is written, so the first item gets index 2, which is sheet row 3
  // because libxlsxwriter counts rows from 0. Skipped items do not raise it and leave no gaps.
  int fila = 1;
  for (int i = 0; i < lista.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = lista.topLevelItem(i);
    if (soloMarcados && item->checkState(0) != Qt::Checked) continue;
    ++fila;
    // The first written row updates the window at once, without waiting for the 50 ms.
    if (fila == 2 || reloj.elapsed() >= 50) {
      espera.Actualiza(QStringLiteral("Exportando a Excel"), QStringLiteral("Espere Por Favor"), item->text(0).trimmed());
      reloj.restart();
    }
    // Lets the wait window repaint. The item pointer was taken before this call and is used after
    // it, so nothing handled here may delete rows of the list.
    QApplication::processEvents();
    for (const Columna& m : mostradas) {
      const QString texto = item->text(m.indice);
      const lxw_row_t r = lxw_row_t(fila);
      const lxw_col_t c = lxw_col_t(m.posicion - 1);
      // The item's own text skips the classification: a code such as "00012" keeps its zeros
      // instead of becoming the amount 12.
      if (m.indice == 0) {
        worksheet_write_string(hoja, r, c, u8(texto.trimmed()).constData(), normal);
        continue;
      }
      QDate d;
      switch (clasifica(texto, d)) {
        case Clase::Importe:
          worksheet_write_number(hoja, r, c, helper::utiles().TextoACurrency(texto).toDouble(), importe);
          break;
        case Clase::Fecha: {
          lxw_datetime dt = {d.year(), d.month(), d.day(), 0, 0, 0};
          worksheet_write_datetime(hoja, r, c, &dt, fecha);
          break;
        }
        case Clase::Texto:
          worksheet_write_string(hoja, r, c, u8(texto.trimmed()).constData(), normal);
          break;
      }
    }
  }
  espera.Cierra();
  // Writes the file and frees the workbook with its sheets and formats, also when it fails, so
  // none of those pointers may be used afterwards.
  const lxw_error e = workbook_close(libro);
  if (e != LXW_NO_ERROR) {
    error = QString::fromUtf8(lxw_strerror(e));
    return false;
  }
  return true;
}

QString ExportarListViewExcel(const QTreeWidget& lista, bool vistaPrevia, bool soloMarcados, int columnaFecha1,
                              int columnaFecha2, int columnaFecha3) {
  // The time down to the milliseconds gives successive exports different names, so a workbook
  // still open from an earlier one is not overwritten.
  const QString archivo = QDir(rt::tempFolder())
                              .filePath(QStringLiteral("Articulos_%1.xlsx")
                                            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmsszzz"))));
  QString error;
  bool ok = EscribeListaExcel(lista, archivo, vistaPrevia, soloMarcados, columnaFecha1, columnaFecha2, columnaFecha3, error);
  // An empty opener counts as a failure to open; calling it would throw.
  if (ok && !(abridor() && abridor()(archivo))) {
    ok = false;
    error = QStringLiteral("no hay una aplicación que abra ") + archivo;
  }
  helper::progreso().Cierra();
  if (ok) return archivo;
  ui::MsgBox(QStringLiteral("No se pudo exportar a Excel: ") + error, ui::vbCritical, QStringLiteral("Aviso al Operador"));
  return QString();
}

}  // namespace articles
