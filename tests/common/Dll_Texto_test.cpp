#include "common/Dll_Texto.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Regional.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/Texto.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace dll_texto_test {
using common::gTexto;

namespace {

// Types a sequence into the box: "\b" backspace, "\r" Enter, "<" Home, ">" End, anything else
// the character's key.
void teclea(QWidget* box, const char* teclas) {
  for (const char* c = teclas; *c; ++c) {
    switch (*c) {
      case '\b': QTest::keyClick(box, Qt::Key_Backspace); break;
      case '\r': QTest::keyClick(box, Qt::Key_Return); break;
      case '<': QTest::keyClick(box, Qt::Key_Home); break;
      case '>': QTest::keyClick(box, Qt::Key_End); break;
      default: QTest::keyClick(box, *c); break;
    }
  }
}

// A form whose boxes get the system's keyboard.
class Formulario : public QWidget {
 public:
  Formulario() : keys(gTexto().teclado([this](QWidget* w) { validados << ui::DataField(w); }), this) {}

  QLineEdit* caja(int index, const QString& field, const QString& tag, int maxLength) {
    auto* box = ui::WidgetRegistry::of(this).add(new QLineEdit(this), QStringLiteral("txtfields"), index);
    ui::setDataField(box, field);
    ui::setTag(box, tag);
    ui::setMaxLength(*box, maxLength);
    box->move(10, 30 * (index + 1));
    keys.attach(box);
    return box;
  }
  ui::ControlArray txt() { return ui::WidgetRegistry::of(this).array(QStringLiteral("TXTFIELDS")); }

  ui::KeyEvents keys;
  QStringList validados;
};

class DllTexto : public ::testing::Test {
 protected:
  rt::RegionalGuard regional_{rt::Regional::esAR()};
};

TEST_F(DllTexto, MasksAndNumericFilterKeyByKey) {
  struct Case {
    const char* tag;
    int maxLength;
    const char* before;  // the box's text, caret at its end unless `caret` says otherwise
    int caret;
    const char* keys;
    const char* text;
    int caretAfter;
  };
  const Case cases[] = {
      // Date: digits over the blanks, the slashes jumped, the caret back at the start at the end.
      {"FECHA", 10, "", 0, "01012024", "01/01/2024", 0},
      {"fecha", 10, "", 0, "0101", "01/01/    ", 6},
      {"FECHA", 10, "01/01/2024", 10, "\b\b\b\b\b", "01/0 /    ", 4},
      {"FECHA", 10, "01/01/2024", 3, "\b", "0 /01/2024", 1},
      {"FECHA", 10, "", 0, "ab", "  /  /    ", 1},  // letters refused
      {"FECHA", 10, "29/02/2024", 0, "\r", "29/02/2024", 1},
      {"FECHA", 10, "31/02/2024", 0, "\r", "", 0},
      // Time.
      {"FMTHORA", 5, "", 0, "1230", "12:30", 0},
      {"FMTHORA", 5, "", 0, "8x", "8 :  ", 2},
      {"FMTHORA", 5, "25:70", 0, "\r", "", 0},
      {"FMTHORA", 5, "12:30", 0, "\r", "12:30", 1},
      // Plate.
      {"FMTPATENTE", 7, "", 0, "abc123", "ABC 123", 7},
      {"FMTPATENTE", 7, "", 0, "1b2xy9", " B    9", 7},
      {"FMTPATENTE", 7, "AB", 2, "\r", "", 0},
      {"FMTPATENTE", 7, "ABC 123", 7, "\b\b", "ABC 1  ", 5},
      // Numeric: "." and "," become the decimal symbol, once; "-" anywhere.
      {"", 0, "", 0, "12.5", "12,5", -1},
      {"V_MA_ARTICULOS", 0, "", 0, "12,5.3", "12,53", -1},
      {"", 0, "", 0, "-7a+1", "-71", -1},
      {"", 0, "7", 1, "\r", "7", -1},
      // Any other box takes everything but Enter.
      {"", 20, "", 0, "ab.c\r", "ab.c", -1},
  };
  for (const Case& c : cases) {
    Formulario f;
    QLineEdit* box = f.caja(0, QStringLiteral("X"), QString::fromLatin1(c.tag), c.maxLength);
    box->setText(QString::fromLatin1(c.before));
    box->setCursorPosition(c.caret);
    teclea(box, c.keys);
    EXPECT_EQ(str(box->text()), c.text) << c.tag << " typing " << c.keys << " over \"" << c.before << '"';
    if (c.caretAfter >= 0) { EXPECT_EQ(box->cursorPosition(), c.caretAfter) << c.tag << " typing " << c.keys; }
  }
}

// Ctrl+V reaches the masks as code 22: a box that takes only what it lists refuses the paste, a
// box without a mask pastes as usual.
TEST_F(DllTexto, PasteGoesThroughTheMask) {
  struct Case {
    const char* tag;
    int maxLength;
    const char* text;
  };
  const Case cases[] = {
      {"", 0, ""},  // numeric
      {"FECHA", 10, "  /  /    "},
      {"FMTHORA", 5, "  :  "},
      {"", 20, "abc"},
  };
  for (const Case& c : cases) {
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    ASSERT_EQ(str(QApplication::clipboard()->text()), "abc");
    Formulario f;
    QLineEdit* box = f.caja(0, QStringLiteral("X"), QString::fromLatin1(c.tag), c.maxLength);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(str(box->text()), c.text) << "tag \"" << c.tag << "\" length " << c.maxLength;
  }
}

TEST_F(DllTexto, DecimalSymbolFollowsTheWorkstation) {
  EXPECT_EQ(str(gTexto().SimboloDec()), ",");
  rt::RegionalGuard us{rt::Regional::decimalPoint()};
  EXPECT_EQ(str(gTexto().SimboloDec()), ".");
  Formulario f;
  QLineEdit* box = f.caja(0, QStringLiteral("X"), QString(), 0);
  teclea(box, "1,5.2");
  EXPECT_EQ(str(box->text()), "1.52");
}

TEST_F(DllTexto, ValidarAcceptsEnterAndTheArrowsOnly) {
  for (int code = 0; code < 256; ++code)
    EXPECT_EQ(gTexto().ClsValidar(code), code == 13 || code == 38 || code == 40) << code;
}

// The test form of the whole keyboard: masked boxes filled by keys alone, Enter walking the
// boxes in the registry's tab order (not the order they were made in).
TEST_F(DllTexto, EnterWalksTheFormInTabOrderWhileTheMasksWrite) {
  Formulario f;
  QLineEdit* importe = f.caja(3, QStringLiteral("Importe1"), QString(), 0);
  QLineEdit* fecha = f.caja(0, QStringLiteral("FECHA"), QStringLiteral("FECHA"), 10);
  QLineEdit* patente = f.caja(2, QStringLiteral("PATENTE"), QStringLiteral("FMTPATENTE"), 7);
  QLineEdit* hora = f.caja(1, QStringLiteral("HORA"), QStringLiteral("FMTHORA"), 5);
  gTexto().ClsTabindex(f.txt());  // index order: fecha, hora, patente, importe
  f.show();
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  fecha->setFocus();

  const auto escribe = [](const char* keys) {
    teclea(QApplication::focusWidget(), keys);
    QCoreApplication::processEvents();  // the move of Enter runs once the key is done
  };
  escribe("01012024\r");
  EXPECT_EQ(QApplication::focusWidget(), hora);
  escribe("1230\r");
  EXPECT_EQ(QApplication::focusWidget(), patente);
  escribe("abc123\r");
  EXPECT_EQ(QApplication::focusWidget(), importe);
  escribe("12.5");
  EXPECT_EQ(str(fecha->text()), "01/01/2024");
  EXPECT_EQ(str(hora->text()), "12:30");
  EXPECT_EQ(str(patente->text()), "ABC 123");
  EXPECT_EQ(str(importe->text()), "12,5");
  EXPECT_EQ(str(f.validados.join(' ')), "FECHA HORA PATENTE");

  // Up goes back, Down forward.
  QTest::keyClick(importe, Qt::Key_Up);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), patente);
  QTest::keyClick(patente, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), importe);

  // Enter on a date that does not exist empties the box, then moves on.
  fecha->setFocus();
  fecha->setText(QStringLiteral("31/02/2024"));
  escribe("\r");
  EXPECT_EQ(str(fecha->text()), "");
  EXPECT_EQ(QApplication::focusWidget(), hora);
}

// The move of Enter belongs to the window it was pressed in: a window closed before the move
// runs takes it along, and with nothing focused there is nothing to move.
TEST_F(DllTexto, TheMoveOfEnterStaysWithItsWindow) {
  const auto ventana = [](QWidget& w) {
    auto* a = new QLineEdit(&w);
    auto* b = new QLineEdit(&w);
    a->setObjectName(QStringLiteral("a"));
    b->setObjectName(QStringLiteral("b"));
    a->move(0, 0);
    b->move(0, 40);
    return std::pair{a, b};
  };
  QWidget otra;
  auto [primera, segunda] = ventana(otra);
  {
    auto cerrada = std::make_unique<QWidget>();
    auto [a, b] = ventana(*cerrada);
    cerrada->show();
    QApplication::setActiveWindow(cerrada.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(cerrada.get()));
    a->setFocus();
    gTexto().ClsKeyDown(ui::vbKeyReturn);
  }
  QWidget* nada = QApplication::focusWidget();
  if (nada) nada->clearFocus();
  gTexto().ClsKeyDown(ui::vbKeyDown);  // nothing focused: goes nowhere
  otra.show();
  QApplication::setActiveWindow(&otra);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
  primera->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), primera);
  gTexto().ClsKeyDown(ui::vbKeyReturn);
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), segunda);
}

// Keys typed ahead of the move are already queued behind the Enter: the focus has to be in the
// next box before any of them is read, also when the validation disabled the box (the toolkit
// then hands the focus to the box after it, and the move goes on from there).
TEST_F(DllTexto, TheMoveOfEnterComesBeforeTheKeysTypedAhead) {
  QWidget w;
  auto* cuenta = new QLineEdit(&w);
  auto* fecha = new QLineEdit(&w);
  auto* detalle = new QLineEdit(&w);
  fecha->move(0, 40);
  detalle->move(0, 80);
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  cuenta->setFocus();
  cuenta->setEnabled(false);
  ASSERT_EQ(QApplication::focusWidget(), fecha);
  gTexto().ClsKeyDown(ui::vbKeyReturn);
  EXPECT_EQ(QApplication::focusWidget(), detalle);  // before the event loop reads another key
}

TEST_F(DllTexto, ClsIDFindsABoxByColumnOverGaps) {
  Formulario f;
  f.caja(0, QStringLiteral("CODIGO"), QString(), 4);
  f.caja(2, QStringLiteral("FECHA"), QString(), 10);
  f.caja(5, QStringLiteral("Importe1"), QString(), 0);
  testsupport::ScriptedDialogs dialogs;
  EXPECT_EQ(gTexto().ClsID(QStringLiteral("fecha"), f.txt()), 2);
  EXPECT_EQ(gTexto().ClsID(QStringLiteral("IMPORTE1"), f.txt()), 5);
  EXPECT_EQ(gTexto().ClsID(QStringLiteral("Codigo"), f.txt()), 0);

  dialogs.expectMsgBox()
      .prompt(QStringLiteral("ERROR NO CODIFICADO, Campo Buscado:  FECHA"))
      .style(16)
      .title(QStringLiteral("AVISO AL PROGRAMADOR"));
  EXPECT_EQ(gTexto().ClsID(QStringLiteral(" FECHA"), f.txt()), 0);  // nothing is trimmed
  EXPECT_EQ(gTexto().ClsID(QStringLiteral("NADA"), f.txt(), false), 0);  // silently
}

TEST_F(DllTexto, ClsLimitaTextosReadsTheColumnCatalogue) {
  testsupport::TestDatabase base(
      QString(),
      QStringLiteral("CREATE TABLE T_LIMITES (Nombre varchar(20) NULL, Notas varchar(60000) NULL, "
                     "Alta datetime NULL, Cantidad int NULL, Importe money NULL, Texto ntext NULL)"));
  testsupport::ScriptedDialogs dialogs;
  Formulario f;
  QLineEdit* nombre = f.caja(0, QStringLiteral(" nombre "), QString(), 5);
  QLineEdit* notas = f.caja(1, QStringLiteral("NOTAS"), QString(), 5);
  QLineEdit* alta = f.caja(2, QStringLiteral("Alta"), QString(), 5);
  QLineEdit* cantidad = f.caja(3, QStringLiteral("Cantidad"), QString(), 5);
  QLineEdit* importe = f.caja(4, QStringLiteral("Importe"), QString(), 5);
  QLineEdit* texto = f.caja(5, QStringLiteral("Texto"), QString(), 5);
  QLineEdit* otro = f.caja(6, QStringLiteral("NoEsColumna"), QStringLiteral("X"), 5);
  gTexto().ClsLimitaTextos(f.txt(), QStringLiteral("T_LIMITES"), base.connectionString());
  EXPECT_EQ(ui::MaxLength(*nombre), 20);
  EXPECT_EQ(ui::MaxLength(*notas), 50000);
  EXPECT_EQ(ui::MaxLength(*alta), 10);
  EXPECT_EQ(str(ui::Tag(alta)), "FECHA");
  EXPECT_EQ(ui::MaxLength(*cantidad), 0);
  EXPECT_EQ(ui::MaxLength(*importe), 0);
  EXPECT_EQ(ui::MaxLength(*texto), 50000);
  EXPECT_EQ(ui::MaxLength(*otro), 5);
  EXPECT_EQ(str(ui::Tag(otro)), "X");

  // An unknown table changes nothing and says nothing.
  gTexto().ClsLimitaTextos(f.txt(), QStringLiteral("NO_EXISTE"), base.connectionString());
  EXPECT_EQ(ui::MaxLength(*nombre), 20);

  // A gap in the array is reported.
  Formulario g;
  g.caja(0, QStringLiteral("Nombre"), QString(), 5);
  g.caja(2, QStringLiteral("Notas"), QString(), 5);
  dialogs.expectMsgBox()
      .prompt(QStringLiteral("Error en ClsLimitaTextos, falta un elemento de la matriz de controles"))
      .style(16)
      .title(QStringLiteral("Aviso al operador"));
  gTexto().ClsLimitaTextos(g.txt(), QStringLiteral("T_LIMITES"), base.connectionString());

  // A connection that does not open.
  dialogs.expectMsgBox().promptContains(QStringLiteral("Error en ClsLimitaTextos\r\n")).style(16);
  gTexto().ClsLimitaTextos(f.txt(), QStringLiteral("T_LIMITES"),
                           testsupport::sqliteConnectionString(base.folder() + QStringLiteral("/no.db")));
}

TEST_F(DllTexto, ClsAsignarDatosFillsBoundBoxesFromTheCurrentRow) {
  testsupport::TestDatabase base(
      QStringLiteral("INSERT INTO T_DATOS (Codigo, Importe1, PeriodoDesde, Nota) "
                     "VALUES ('  A1 ', 1234.5, '2024-03-05', NULL)"),
      QStringLiteral("CREATE TABLE T_DATOS (Codigo varchar(10) NULL, Importe1 money NULL, "
                     "PeriodoDesde datetime NULL, Nota varchar(20) NULL)"));
  Formulario f;
  QLineEdit* codigo = f.caja(0, QStringLiteral("CODIGO "), QString(), 10);
  QLineEdit* importe = f.caja(1, QStringLiteral("importe1"), QString(), 0);
  QLineEdit* periodo = f.caja(3, QStringLiteral("PeriodoDesde"), QString(), 10);
  QLineEdit* nota = f.caja(4, QStringLiteral("Nota"), QString(), 10);
  QLineEdit* falta = f.caja(5, QStringLiteral("NoEsta"), QString(), 10);
  QLineEdit* libre = f.caja(6, QString(), QString(), 10);
  nota->setText(QStringLiteral("vieja"));
  falta->setText(QStringLiteral("queda"));
  libre->setText(QStringLiteral("queda"));

  db::Recordset vacio;
  vacio.Open(QStringLiteral("SELECT * FROM T_DATOS WHERE 1 = 0"), &base.connection());
  gTexto().ClsAsignarDatos(f.txt(), vacio);
  EXPECT_EQ(str(codigo->text()), "");

  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT * FROM T_DATOS"), &base.connection());
  gTexto().ClsAsignarDatos(f.txt(), rs);
  EXPECT_EQ(str(codigo->text()), "A1");
  EXPECT_EQ(str(importe->text()), "1.234,50");
  EXPECT_EQ(str(periodo->text()), "05/03/2024");
  EXPECT_EQ(str(nota->text()), "");  // Null
  EXPECT_EQ(str(falta->text()), "queda");
  EXPECT_EQ(str(libre->text()), "queda");

  // A closed recordset is a fault of the caller.
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectMsgBox().prompt(QStringLiteral("Error en AsignarDatos")).style(16).title(QStringLiteral("Aviso al programador"));
  db::Recordset cerrado;
  gTexto().ClsAsignarDatos(f.txt(), cerrado);
}

TEST_F(DllTexto, ClsTabindexNumbersARangeOverGaps) {
  Formulario f;
  auto& r = ui::WidgetRegistry::of(&f);
  QWidget* boton = r.add(new QLabel(&f), QStringLiteral("lblDesc"));
  QLineEdit* a = f.caja(0, QString(), QString(), 1);
  QLineEdit* b = f.caja(3, QString(), QString(), 1);
  QLineEdit* c = f.caja(1, QString(), QString(), 1);
  QLineEdit* d = f.caja(5, QString(), QString(), 1);
  gTexto().ClsTabindex(f.txt(), 1, 3, 0);  // c then b first
  EXPECT_EQ(r.TabIndex(c), 0);
  EXPECT_EQ(r.TabIndex(b), 1);
  EXPECT_EQ(r.TabIndex(boton), 2);
  // Each number moves its box there and closes up the rest, as the old forms renumbered: c
  // leaving place 0 pulls a down again.
  gTexto().ClsTabindex(f.txt(), std::nullopt, std::nullopt, 1);
  EXPECT_EQ(r.TabIndex(a), 0);
  EXPECT_EQ(r.TabIndex(c), 1);
  EXPECT_EQ(r.TabIndex(boton), 2);
  EXPECT_EQ(r.TabIndex(b), 3);
  EXPECT_EQ(r.TabIndex(d), 4);
}

TEST_F(DllTexto, ClsInicializaClearsTheDataControls) {
  const auto arma = [](QWidget& f) {
    auto& r = ui::WidgetRegistry::of(&f);
    for (int i = 0; i < 3; ++i) r.add(new QLineEdit(QStringLiteral("t%1").arg(i), &f), QStringLiteral("TXTFIELDS"), i);
    r.add(new QLineEdit(QStringLiteral("brw"), &f), QStringLiteral("brwtxt"));
    r.add(new QLineEdit(QStringLiteral("otra"), &f), QStringLiteral("TxtOtra"));
    r.add(new QLabel(QStringLiteral("desc"), &f), QStringLiteral("LBLDESC"));
    r.add(new QLabel(QStringLiteral("mia"), &f), QStringLiteral("lblMia"));
    r.add(new QLabel(QStringLiteral("fija"), &f), QStringLiteral("lblFija"));
    auto* op = r.add(new QRadioButton(&f), QStringLiteral("optTipo"));
    op->setChecked(true);
    auto* chk = r.add(new QCheckBox(&f), QStringLiteral("chkTipo"));
    chk->setChecked(true);
  };
  const auto texto = [](QWidget& f, const char* name, int index = -1) {
    return str(ui::Text(ui::WidgetRegistry::of(&f).control(QString::fromLatin1(name), index)));
  };

  QWidget f;
  arma(f);
  gTexto().ClsInicializa(f, 1, QStringLiteral("lblmia"));
  EXPECT_EQ(texto(f, "txtfields", 0), "t0");
  EXPECT_EQ(texto(f, "txtfields", 1), "");
  EXPECT_EQ(texto(f, "txtfields", 2), "");
  EXPECT_EQ(texto(f, "BrwTxt"), "");
  EXPECT_EQ(texto(f, "TxtOtra"), "otra");
  EXPECT_EQ(texto(f, "lblDesc"), "");
  EXPECT_EQ(texto(f, "lblMia"), "");
  EXPECT_EQ(texto(f, "lblFija"), "fija");
  auto& r = ui::WidgetRegistry::of(&f);
  EXPECT_TRUE(r.as<QRadioButton>(QStringLiteral("optTipo"))->isChecked());
  EXPECT_TRUE(r.as<QCheckBox>(QStringLiteral("chkTipo"))->isChecked());

  gTexto().ClsInicializa(f, 0, QStringLiteral(".."), QStringLiteral("OPTTIPO"));
  gTexto().ClsInicializa(f, 0, QStringLiteral(".."), QStringLiteral("chkTipo"));
  gTexto().ClsInicializa(f, 0, QStringLiteral(".."), QStringLiteral("txtotra"));
  EXPECT_FALSE(r.as<QRadioButton>(QStringLiteral("optTipo"))->isChecked());
  EXPECT_FALSE(r.as<QCheckBox>(QStringLiteral("chkTipo"))->isChecked());
  EXPECT_EQ(texto(f, "TxtOtra"), "");
  EXPECT_EQ(texto(f, "txtfields", 0), "t0");
}

TEST_F(DllTexto, ClsEnfoqueSelectsOnlyWhenAsked) {
  QLineEdit box(QStringLiteral(" 123  "));
  box.setCursorPosition(0);
  gTexto().ClsEnfoque(box);
  EXPECT_FALSE(box.hasSelectedText());
  gTexto().ClsEnfoque(box, false);  // its presence counts, not its value
  EXPECT_EQ(box.selectionStart(), 0);
  EXPECT_EQ(box.selectedText().size(), 3);
}

}  // namespace
}  // namespace dll_texto_test
