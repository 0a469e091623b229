/*
 * Tests the saving of a dialog's controls to a file of fixed-width records and their restoring
 * from it. registro builds a record independently of the code under test, both to check what
 * GuardaControlesPRM writes and to prepare files for RecuperaControlesPRM. The path depends on the
 * form's name and the suffix, so the Dialogo instances share their files, and building one deletes
 * them. A test must therefore build its dialogs before it saves or writes.
 */
#include "common/ControlesPRM.h"
#include "common/Ventana.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Units.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

namespace controlesprm_test {
using namespace common;

namespace {

// A record is 25 bytes of name, 254 of value and a line end, 281 in all; short fields are padded
// with blanks and long ones cut. Converting to code page 1252 first makes the widths count bytes,
// with Ñ as one.
QByteArray registro(const QString& nombre, const QString& valor) {
  QByteArray n = rt::toCp1252(nombre).left(25), v = rt::toCp1252(valor).left(254);
  return n + QByteArray(25 - n.size(), ' ') + v + QByteArray(254 - v.size(), ' ') + "\r\n";
}

struct Dialogo {
  Dialogo() {
    rt::setLogicalDpi(96);
    form = std::make_unique<QWidget>();
    form->setObjectName(QStringLiteral("FrmImagenDatos"));
    auto& r = ui::WidgetRegistry::of(form.get());
    texto = r.add(new QLineEdit(form.get()), QStringLiteral("txtFields"), 3);
    marca = r.add(new QCheckBox(form.get()), QStringLiteral("ChkA"));
    opcion = r.add(new QRadioButton(form.get()), QStringLiteral("OptB"));
    otra = r.add(new QRadioButton(form.get()), QStringLiteral("OptC"));
    combo = r.add(new QComboBox(form.get()), QStringLiteral("CboC"));
    combo->addItems({QStringLiteral("uno"), QStringLiteral("dos"), QStringLiteral("tres")});
    // A control with no value to keep: the expected file has no record for it.
    r.add(new QWidget(form.get()), QStringLiteral("Marco"), -1, QStringLiteral("Frame"));
    ui::Move(form.get(), 1500, 1200, 6000, 4500);
    // Files left by an earlier test would otherwise be read as this dialog's own.
    QFile::remove(ArchivoPRM(*form, QString()));
    QFile::remove(ArchivoPRM(*form, QStringLiteral("X")));
  }
  ~Dialogo() { rt::setLogicalDpi(0); }
  // A file that can't be opened gives the same empty result as an empty one, so existence has to
  // be tested separately.
  QByteArray archivo(const QString& sufijo = QString()) const {
    QFile f(ArchivoPRM(*form, sufijo));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A failed ASSERT leaves only this function, not the calling test. The file is closed on return,
  // so its contents are there for the restore that follows.
  void escribe(const QByteArray& contenido) const {
    QFile f(ArchivoPRM(*form, QString()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
  }

  std::unique_ptr<QWidget> form;
  QLineEdit* texto;
  QCheckBox* marca;
  QRadioButton* opcion;
  QRadioButton* otra;
  QComboBox* combo;
};

TEST(ControlesPRM, BytesDelArchivo) {
  Dialogo d;
  d.texto->setText(QStringLiteral("Ñandú"));
  d.marca->setTristate(true);
  d.marca->setCheckState(Qt::PartiallyChecked);
  d.opcion->setChecked(true);
  d.combo->setCurrentIndex(1);
  GuardaControlesPRM(*d.form, QString());
  // Records follow the order of registration. An array control is named with its index, a greyed
  // box is stored as 2, an option as Verdadero or Falso, and a combo box as its index.
  const QByteArray controles = registro("txtFields3", QStringLiteral("Ñandú")) + registro("ChkA", "2") +
                               registro("OptB", "Verdadero") + registro("OptC", "Falso") + registro("CboC", "1");
  EXPECT_EQ(d.archivo(), controles + registro("Top", "1200") + registro("Left", "1500") + registro("Width", "6000") +
                             registro("Height", "4500"));
  // Five controls and four window values make nine records, 2529 bytes.
  EXPECT_EQ(d.archivo().size(), 9 * 281);
  EXPECT_EQ(d.archivo().indexOf(char(0xD1)), 25) << "Ñ is one byte";

  GuardaControlesPRM(*d.form, QStringLiteral("X"));
  EXPECT_EQ(d.archivo(QStringLiteral("X")), controles) << "the form's records only without suffix";
}

TEST(ControlesPRM, IdaYVuelta) {
  Dialogo d;
  d.texto->setText(QStringLiteral("O'Brien"));
  d.marca->setTristate(true);
  d.marca->setCheckState(Qt::PartiallyChecked);
  d.otra->setChecked(true);
  d.combo->setCurrentIndex(2);
  // Has to be built before the save, since its constructor deletes the file.
  Dialogo nuevo;  // the dialog opened again, as designed
  GuardaControlesPRM(*d.form, QString());
  // Drops only the form. Destroying d itself would set the dpi to 0 while nuevo still needs it.
  d.form.reset();
  RecuperaControlesPRM(*nuevo.form, QString());
  EXPECT_EQ(nuevo.texto->text(), QStringLiteral("O'Brien"));
  EXPECT_EQ(nuevo.marca->checkState(), Qt::PartiallyChecked) << "saved as 2: greyed";
  EXPECT_TRUE(nuevo.otra->isChecked());
  EXPECT_FALSE(nuevo.opcion->isChecked());
  EXPECT_EQ(nuevo.combo->currentIndex(), 2);
}

TEST(ControlesPRM, LecturaDeRegistros) {
  Dialogo d;
  d.opcion->setChecked(true);
  d.texto->setText(QStringLiteral("diseño"));
  // Names are matched in any case and blanks around the value are dropped. The combo box stays on
  // item 0 because its record has only 200 of the 281 bytes.
  d.escribe(registro("TXTFIELDS3", "  con blancos  ") + registro("optb", "FALSO") + registro("ChkA", "1") +
            registro("ChkA", "0") +  // the first match wins
            registro("CboC", "2").left(200));  // a cut record does not count
  RecuperaControlesPRM(*d.form, QString());
  EXPECT_EQ(d.texto->text(), QStringLiteral("con blancos"));
  // Qt ignores setChecked(false) on the selected button of an auto-exclusive group, so the restore
  // can't rely on that call alone.
  EXPECT_FALSE(d.opcion->isChecked()) << "FALSO in any case: unselected";
  EXPECT_EQ(d.marca->checkState(), Qt::Checked);
  EXPECT_EQ(d.combo->currentIndex(), 0);
}

TEST(ControlesPRM, UnSoloControlYArchivoAusente) {
  Dialogo d;
  d.escribe(registro("txtFields3", "nuevo") + registro("ChkA", "1"));
  RecuperaControlesPRM(*d.form, QString(), QStringLiteral("CHKA"));
  EXPECT_EQ(d.texto->text(), QString());
  EXPECT_EQ(d.marca->checkState(), Qt::Checked);

  // Building this dialog already removes the file written above, which has the same path.
  Dialogo sin;
  QFile::remove(ArchivoPRM(*sin.form, QString()));
  RecuperaControlesPRM(*sin.form, QString());
  EXPECT_EQ(sin.texto->text(), QString());
  EXPECT_TRUE(QFile::exists(ArchivoPRM(*sin.form, QString()))) << "created empty, as the old open did";
}

TEST(ControlesPRM, NombreConIndiceDeMasDe25NoSeEncuentra) {
  Dialogo d;
  // The name has 26 letters, 28 with its index 12. The record keeps 25, so the value follows
  // directly after Larg, and on restoring the full name no longer equals the cut one: the box
  // keeps its text.
  auto* largo = ui::WidgetRegistry::of(d.form.get())
                    .add(new QLineEdit(d.form.get()), QStringLiteral("TxtNombreDeControlMuyLargo"), 12);
  largo->setText(QStringLiteral("guardado"));
  GuardaControlesPRM(*d.form, QString());
  EXPECT_TRUE(d.archivo().contains("TxtNombreDeControlMuyLargguardado"));
  largo->setText(QStringLiteral("actual"));
  RecuperaControlesPRM(*d.form, QString());
  EXPECT_EQ(largo->text(), QStringLiteral("actual"));
}

TEST(ControlesPRM, LugarYTamanioDeLaVentana) {
  const int anchoPantalla = AnchoPantalla(nullptr);
  const int altoPantalla = AltoPantalla(nullptr);
  // Both sides list top before left. Unlike the table-based restore, the fourth case cuts the
  // height to the screen as well as the width.
  struct Caso {
    int borde;
    QString sufijo;
    int top, left, width, height;     // saved
    int eTop, eLeft, eWidth, eHeight;  // restored
  } casos[] = {
      {kBordeAjustable, "", 300, 450, 4500, 3000, 300, 450, 4500, 3000},
      {kBordeDialogoFijo, "", 300, 450, 9000, 7500, 300, 450, 6000, 4500},   // keeps its size
      {kBordeAjustable, "", -15, anchoPantalla + 15, 6000, 4500, 0, 0, 6000, 4500},  // off the screen
      {kBordeAjustable, "", altoPantalla + 15, -30, anchoPantalla + 300, altoPantalla + 300, 0, 0, anchoPantalla,
       altoPantalla},
      {kBordeAjustable, "X", 300, 450, 4500, 3000, 1200, 1500, 6000, 4500},  // with a suffix it stays
  };
  for (const Caso& c : casos) {
    Dialogo d;
    setBorderStyle(d.form.get(), c.borde);
    QFile f(ArchivoPRM(*d.form, c.sufijo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(registro("Top", QString::number(c.top)) + registro("Left", QString::number(c.left)) +
            registro("Width", QString::number(c.width)) + registro("Height", QString::number(c.height)));
    // Buffered bytes reach the disk only on closing, and f is still in scope when the restore
    // opens the file.
    f.close();
    RecuperaControlesPRM(*d.form, c.sufijo);
    EXPECT_EQ(QList<int>({ui::Top(d.form.get()), ui::Left(d.form.get()), ui::Width(d.form.get()),
                          ui::Height(d.form.get())}),
              QList<int>({c.eTop, c.eLeft, c.eWidth, c.eHeight}))
        << c.borde << " " << c.top << " " << c.left;
  }
}

}  // namespace
}  // namespace controlesprm_test
