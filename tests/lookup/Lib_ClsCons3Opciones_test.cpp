/*
 * Drives the modal chooser opened by Lib_ClsCons3 with options given as a list, as separate
 * arguments, as check boxes or as the lines of a file. Each test queues a handler in
 * ScriptedDialogs and then makes the call, which returns once the handler has accepted or
 * cancelled the form. A single choice comes back as the returned text, while ticked options are
 * left in Valores and the returned text is empty.
 */
#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Units.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace lib_clscons3opciones_test {
namespace {

using lookup::Lib_ClsCons3;
using lookup::Lib_FrmCons3;

class Opciones : public ::testing::Test {
 protected:
  // Pins the DPI so the widths checked here do not depend on the machine's screen; the destructor
  // passes 0 so that 96 does not carry over into later tests.
  Opciones() { rt::setLogicalDpi(96); }
  ~Opciones() override { rt::setLogicalDpi(0); }

  // Picks row `fila` (or cancels with -1), checking what the dialog shows.
  void elige(int fila, int filas, double ancho, const QString& titulo) {
    // Only queues the handler, which runs later, inside the call that opens the form. The capture
    // is by copy because elige has returned by then and its parameters are gone.
    dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([=](QDialog& d) {
      auto& f = static_cast<Lib_FrmCons3&>(d);
      EXPECT_EQ(f.windowTitle(), titulo);
      EXPECT_TRUE(f.CmdNueva->isHidden());
      ASSERT_EQ(f.ListView1->columnCount(), 1);
      EXPECT_EQ(f.ListView1->headerItem()->text(0), titulo);
      EXPECT_EQ(f.ListView1->topLevelItemCount(), filas);
      EXPECT_DOUBLE_EQ(f.AnchoVentana(), ancho);
      if (fila < 0) {
        f.cmdCancelar_Click();
        return;
      }
      QTreeWidgetItem* item = f.ListView1->topLevelItem(fila);
      // The row is made current and selected before Enter is sent, so the choice goes through the
      // form's own key handling.
      f.ListView1->setCurrentItem(item);
      item->setSelected(true);
      QTest::keyClick(f.ListView1, Qt::Key_Return);
    });
  }

  Lib_ClsCons3 c;
  testsupport::ScriptedDialogs dialogos;
};

TEST_F(Opciones, MenuDeCondicionDeVenta) {
  const QString titulo = QStringLiteral("CONDICION DE VENTA");
  const QStringList opciones = {QStringLiteral("C O N T A D O "), QStringLiteral("C U E N T A   C O R R I E N T E "),
                                QStringLiteral("Cancelar")};
  // The width is the longest text times 120: the second option has 32 characters, closing blank
  // included, and 32 * 120 = 3840.
  elige(1, 3, 3840, titulo);
  EXPECT_EQ(c.MenuOpciones(titulo, opciones), QStringLiteral("C U E N T A   C O R R I E N T E ")) << "with its blanks";
  // The same options one by one; cancelled.
  elige(-1, 3, 3840, titulo);
  EXPECT_EQ(c.MenuOpciones(titulo, QStringLiteral("C O N T A D O "), QStringLiteral("C U E N T A   C O R R I E N T E "),
                           "Cancelar"),
            QString());
  // One option; the title sets the width when it is the longer.
  elige(0, 1, 18 * 120, titulo);
  // "SI" has two characters and the title 18, so the title decides: 18 * 120 = 2160.
  EXPECT_EQ(c.MenuOpciones(titulo, QStringLiteral("SI")), QStringLiteral("SI"));
  // An empty list still opens the form, with no rows and the title's width.
  elige(-1, 0, 18 * 120, titulo);
  EXPECT_EQ(c.MenuOpciones(titulo, QStringList()), QString());
}

TEST_F(Opciones, ChecksConMarcaInicial) {
  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    auto& f = static_cast<Lib_FrmCons3&>(d);
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 3);
    // The first character of each option is its mark and is not shown: '1' starts ticked, while
    // '0' and 'X' start unticked.
    struct Fila {
      const char* texto;
      Qt::CheckState marca;
    } filas[] = {{"UNO", Qt::Checked}, {"DOS", Qt::Unchecked}, {"TRES LARGA", Qt::Unchecked}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(f.ListView1->topLevelItem(i)->text(0), QString::fromUtf8(filas[i].texto));
      EXPECT_EQ(f.ListView1->topLevelItem(i)->checkState(0), filas[i].marca) << i;
    }
    // "XTRES LARGA" counts 11 characters with its mark, though 10 are displayed.
    EXPECT_DOUBLE_EQ(f.AnchoVentana(), 11 * 120) << "measured with the flag";
    f.ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);
    f.CmdAceptar_Click();
  });
  EXPECT_EQ(c.CheckOpciones(QStringLiteral("ELIJA"), nullptr, {QStringLiteral("1UNO"), QStringLiteral("0DOS"),
                                                                QStringLiteral("XTRES LARGA")}),
            QString());
  ASSERT_TRUE(c.Valores.has_value());
  // The values come in row order, without their marks, and include the row ticked by the handler.
  EXPECT_EQ(*c.Valores, (QStringList{QStringLiteral("UNO"), QStringLiteral("TRES LARGA")}));

  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    static_cast<Lib_FrmCons3&>(d).cmdCancelar_Click();
  });
  // The same object still holds the values of the accepted call, so this shows that a cancel
  // empties Valores instead of keeping the old choice.
  EXPECT_EQ(c.CheckOpciones(QStringLiteral("ELIJA"), nullptr, QStringLiteral("1UNO"), QStringLiteral("1DOS")), QString());
  EXPECT_FALSE(c.Valores.has_value()) << "nothing after a cancel";
}

TEST_F(Opciones, LineasDeUnArchivo) {
  const QString carpeta = testsupport::freshFolder(QStringLiteral("opciones"));
  const QString ruta = QDir(carpeta).filePath(QStringLiteral("lineas.txt"));
  {
    // The inner block destroys the QFile, which flushes and closes it before the class under test
    // reads the path.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 1; i < 500; ++i) f.write(QByteArray("LINEA ") + QByteArray::number(i) + "\r\n");
    f.write(rt::toCp1252(QStringLiteral("ÑANDÚ FINAL")));  // the last line without its line end
  }
  // 499 numbered lines plus the last one make 500 rows, so index 499 is the line with no line end.
  // It is also the longest, with 11 characters against 9 in "LINEA 499". The path is passed in
  // double quotes, which must not hinder opening the file.
  elige(499, 500, 11 * 120, QStringLiteral("ARCHIVO"));
  EXPECT_EQ(c.ConsultaDesdeArchivo(QStringLiteral("ARCHIVO"), QStringLiteral("\"") + ruta + QStringLiteral("\""), ","),
            QStringLiteral("ÑANDÚ FINAL"));

  // A line wider than the screen: the screen's width.
  {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Bare "\n" ends a line as well as "\r\n" does, and the closing one adds no empty row: two
    // rows are expected. 400 * 120 = 48000 would exceed the screen's width, which takes its place.
    f.write("CORTA\n" + QByteArray(400, 'X') + "\n");
  }
  elige(0, 2, Lib_FrmCons3::AnchoPantalla(), QStringLiteral("ARCHIVO"));
  EXPECT_EQ(c.ConsultaDesdeArchivo(QStringLiteral("ARCHIVO"), ruta), QStringLiteral("CORTA"));
  EXPECT_EQ(Lib_ClsCons3::AnchoLista(10), 1200);
  EXPECT_EQ(Lib_ClsCons3::AnchoLista(1000), Lib_FrmCons3::AnchoPantalla());
}

TEST_F(Opciones, ArchivoQueNoExiste) {
  const QString ruta = QDir(testsupport::freshFolder(QStringLiteral("opciones"))).filePath(QStringLiteral("no.txt"));
  dialogos.expectMsgBox()
      .prompt(QStringLiteral("No existe el archivo ") + ruta + QStringLiteral(" que desea consultar consulta "))
      .style(ui::vbOKOnly);
  EXPECT_EQ(c.ConsultaDesdeArchivo(QStringLiteral("ARCHIVO"), ruta), QString());
  // The message box replaces the chooser: no modal form may have been opened.
  EXPECT_TRUE(dialogos.asked(testsupport::DialogKind::modal).empty());
}

}  // namespace
}  // namespace lib_clscons3opciones_test
