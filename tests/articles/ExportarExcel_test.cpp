// The result list's workbook, read back with openpyxl: header band, rows from 3, hidden columns,
// ticked items only, cell kinds; and a workbook that cannot be written or opened is reported.
#include "articles/ModExportarExcel.h"

#include "platform/helper/ClsProgreso.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Units.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QHeaderView>
#include <QProcess>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace exportarexcel_test {
namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// Each cell of the first sheet as "A1=value|type|format", rows from 1, and the widths of the
// hidden columns as "hidden:B".
QStringList lee(const QString& archivo) {
  // The workbook's path goes in as an argument, not inside the script, so it needs no quoting.
  // Cells without a value are listed too when they have a fill, which is how the blank parts of
  // the header band show up. Dates are printed as dd/mm/yyyy, and a fourth field says "band" for
  // bold cells.
  QProcess p;
  p.start(t("/usr/bin/python3"),
          {t("-c"), t("import sys, openpyxl\n"
                      "wb = openpyxl.load_workbook(sys.argv[1])\n"
                      "ws = wb.worksheets[0]\n"
                      "for row in ws.iter_rows():\n"
                      "  for c in row:\n"
                      "    if c.value is not None or c.fill.fgColor.rgb not in (None, '00000000'):\n"
                      "      v = c.value.strftime('%d/%m/%Y') if hasattr(c.value, 'strftime') else c.value\n"
                      "      print('%s=%s|%s|%s|%s' % (c.coordinate, v, c.data_type, c.number_format, "
                      "'band' if c.font.b else ''))\n"
                      "for k, d in sorted(ws.column_dimensions.items()):\n"
                      "  if d.hidden: print('hidden:' + k)\n"),
           archivo});
  // The output is complete only once the process has ended. If Python or openpyxl cannot run, the
  // list comes back empty and the expected cells are missed.
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A bare tree with the traits of the result list that the export reads: column titles C0, C1 and
// so on, and widths, where 0 means hidden.
struct Lista {
  QTreeWidget w;
  explicit Lista(int columnas) {
    w.setColumnCount(columnas);
    w.header()->setMinimumSectionSize(0);  // as the result list: width 0 hides a column
    QStringList h;
    for (int c = 0; c < columnas; ++c) {
      h << QStringLiteral("C%1").arg(c);
      w.setColumnWidth(c, rt::twipsToPixels(900));
    }
    w.setHeaderLabels(h);
  }
  QTreeWidgetItem* fila(const QStringList& textos) {
    // Giving the tree as parent both appends the item and hands over its ownership, so nobody has
    // to delete it.
    auto* i = new QTreeWidgetItem(&w, textos);
    return i;
  }
};

// Each test names its own folder, so no workbook from another one is read by mistake.
QString archivo(const char* nombre) { return QDir(testsupport::freshFolder(t(nombre))).filePath(t("lista.xlsx")); }

}  // namespace

TEST(ExportarExcel, ListaVaciaSoloLaCabecera) {
  Lista l(2);
  const QString a = archivo("vacia");
  QString error;
  ASSERT_TRUE(articles::EscribeListaExcel(l.w, a, false, false, -1, -1, -1, error)) << error.toStdString();
  const QStringList c = lee(a);
  // The band reaches one cell beyond the last column, hence an empty C1 for a list of two. The
  // whole list is compared, so nothing else may be written.
  EXPECT_EQ(c, (QStringList{t("A1=C0|s|General|band"), t("B1=C1|s|General|band"), t("C1=None|n|General|band")}));
  EXPECT_FALSE(helper::progreso().ventana().isShown());
}

TEST(ExportarExcel, ColumnaOcultaFilasDesdeLaTresYClasesDeCelda) {
  Lista l(4);
  // Column 1 is hidden but keeps its place: column 2 still goes to C and column 3 to D, while B
  // stays empty and hidden.
  l.w.setColumnWidth(1, 0);  // hidden between shown ones
  l.fila({t("A1"), t("x"), t("0"), t("05/03/2024")});
  l.fila({t("123"), t("x"), t("0,00"), t("5/03/2024")});
  l.fila({t("B2"), t("x"), t("-12,50"), t("110,50")});
  const QString a = archivo("clases");
  QString error;
  ASSERT_TRUE(articles::EscribeListaExcel(l.w, a, true, false, -1, -1, -1, error));
  const QStringList c = lee(a);
  // Shown: 0 (pos 1), 2 (pos 3), 3 (pos 4); K = 3, the band covers A to D.
  EXPECT_TRUE(c.contains(t("A1=C0|s|General|band")));
  EXPECT_TRUE(c.contains(t("B1=None|n|General|band"))) << c.join(QLatin1Char(10)).toStdString();
  EXPECT_TRUE(c.contains(t("C1=C2|s|General|band")));
  EXPECT_TRUE(c.contains(t("hidden:B")));
  // Row 2 is left blank between the band and the data.
  EXPECT_TRUE(c.filter(QRegularExpression(t("^[A-D]2="))).isEmpty());
  EXPECT_TRUE(c.contains(t("A3=A1|s|General|")));
  EXPECT_TRUE(c.contains(t("A4=123|s|General|")));  // the item's own text is always text
  EXPECT_TRUE(c.contains(t("C3=0|s|General|")));
  EXPECT_TRUE(c.contains(t("C4=0,00|s|General|")));
  // "0", "0,00" and "-12,50" all stay as text, decimal comma included; among these samples only
  // "110,50" becomes a number, 110.5.
  EXPECT_TRUE(c.contains(t("C5=-12,50|s|General|")));
  // "05/03/2024" becomes a real date, whereas "5/03/2024", with a one-digit day, stays text.
  EXPECT_TRUE(c.contains(t("D3=05/03/2024|d|dd/mm/yyyy|")));
  EXPECT_TRUE(c.contains(t("D4=5/03/2024|s|General|")));
  EXPECT_TRUE(c.contains(t("D5=110.5|n|#,##0.00|")));
}

TEST(ExportarExcel, SoloMarcadosVanALasFilasTresACinco) {
  Lista l(1);
  for (int i = 0; i < 10; ++i) {
    QTreeWidgetItem* f = l.fila({QStringLiteral("R%1").arg(i)});
    // Items 2, 5 and 9 are ticked. They must fill rows 3, 4 and 5 without gaps, and nothing may
    // follow in row 6.
    f->setCheckState(0, (i == 2 || i == 5 || i == 9) ? Qt::Checked : Qt::Unchecked);
  }
  const QString a = archivo("marcados");
  QString error;
  // The second flag restricts the export to ticked items.
  ASSERT_TRUE(articles::EscribeListaExcel(l.w, a, false, true, -1, -1, -1, error));
  const QStringList c = lee(a);
  EXPECT_TRUE(c.contains(t("A3=R2|s|General|")));
  EXPECT_TRUE(c.contains(t("A4=R5|s|General|")));
  EXPECT_TRUE(c.contains(t("A5=R9|s|General|")));
  EXPECT_TRUE(c.filter(QRegularExpression(t("^A6="))).isEmpty());
}

TEST(ExportarExcel, SinAplicacionQueLoAbraSeAvisaYSeCierraLaEspera) {
  testsupport::ScriptedDialogs dialogs;
  Lista l(1);
  l.fila({t("X")});
  QStringList abiertos;
  // Replaces the opener for the whole program and returns the former one. It has to be put back at
  // the end, because these lambdas refer to a local list that dies with the test.
  auto anterior = articles::setAbridorPlanillas([&](const QString& a) {
    abiertos << a;
    return false;
  });
  dialogs.expectMsgBox().promptContains(t("No se pudo exportar a Excel: ")).style(ui::vbCritical);
  // When the opener returns false the result is an empty path, after the message; the opener has
  // been tried just once and the waiting window is closed.
  EXPECT_TRUE(articles::ExportarListViewExcel(l.w, true, false, -1, -1, -1).isEmpty());
  EXPECT_EQ(abiertos.size(), 1);
  EXPECT_FALSE(helper::progreso().ventana().isShown());
  articles::setAbridorPlanillas([&](const QString& a) {
    abiertos << a;
    return true;
  });
  // Once the opener accepts the file, its path is returned and the workbook stays in the temporary
  // folder for the application that shows it.
  const QString hecho = articles::ExportarListViewExcel(l.w, true, false, -1, -1, -1);
  EXPECT_TRUE(QFile::exists(hecho));
  EXPECT_TRUE(hecho.startsWith(rt::tempFolder()));
  articles::setAbridorPlanillas(anterior);
}

TEST(ExportarExcel, UnArchivoQueNoSePuedeEscribirDaSuMotivo) {
  Lista l(1);
  QString error;
  // The folder does not exist, so saving fails. The reason comes back in error instead of a
  // message box, and the progress window must be closed on this path too.
  EXPECT_FALSE(articles::EscribeListaExcel(l.w, t("/no/existe/lista.xlsx"), false, false, -1, -1, -1, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(helper::progreso().ventana().isShown());
}
}  // namespace exportarexcel_test
