// The quick-entry bar on the shown voucher form under offscreen, with real key events and a
// scripted field validation: sequences of codes, quantities and prices against the grid's last
// row; the ticket price written back to the sale list on SQLite; the scale command.
#include "voucher/VoucherFixture.h"

#include "common/Balanza.h"
#include "common/LineRecord.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/scale/Balanza.h"
#include "voucher/services/Servicios.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAction>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace cargarapida_test {
using vouchertest::SesionVentas;

namespace {

namespace col = common::ColArticulo;

// What the scripted validation knows of a code typed into the code box.
struct Articulo {
  // The text written back can differ from the text typed: 7790001000017 comes back as 1001, so the
  // grid shows the own code whichever way the article was entered.
  QString propio;       // the article's own code written back into the box
  QString descripcion;
  // Kept as text with a comma for decimals. "0,00" is a price too, and it is the one that makes
  // the bar stop in the price box.
  QString precio;       // column 16 as the validation prices it
  bool pesable = false;
  // Left empty for an article that is not read from a label. The quantity box and its cell are
  // then not touched by the validation.
  QString cantidad;     // a scale label's quantity, put into the quantity box
};

// The field validation scripted: the code box by the table above (an unknown code refused);
// a quantity "0" and a price of 13 characters or more refused; what it validated recorded as
// "box=text@row,col".
class ValidacionRapida : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  // Looked up by the trimmed text of the code box. Barra fills it from kArticulos; a code that is
  // not a key here is refused.
  std::map<QString, Articulo> articulos;
  // Refused entries are listed too, because the entry is added before the verdict and before the
  // box is rewritten. A barcode therefore appears as typed, "TxtAux1=7790001000017@1,0", although
  // the box holds 1001 afterwards.
  QStringList validados;
  bool CampoValida(QLineEdit& Control) override {
    ui::FlexGrid& g = form.MSFlexGrid2;
    validados << QStringLiteral("%1=%2@%3,%4").arg(Control.objectName(), Control.text()).arg(g.Row()).arg(g.Col());
    // Cleared at the start of every call, so that a refusal of one field does not count against
    // the next one.
    estado.mErrorValidacion = false;
    // The bar has already moved the grid's current cell when it calls this. The expected lists
    // show column 0 for the code, 8 for the quantity and 16 for the price.
    const int r = g.Row();
    if (&Control == form.TxtAux1) {
      const auto it = articulos.find(Control.text().trimmed());
      if (it == articulos.end()) {
        // A refused code returns before anything is written, so the row stays empty and the next
        // code can use it: 9999 and then 1001 both validate on row 1.
        estado.mErrorValidacion = true;
        return false;
      }
      const Articulo& a = it->second;
      Control.setText(a.propio);
      g.setTextMatrix(r, col::IdArticulo, a.propio);
      g.setTextMatrix(r, col::Descripcion, a.descripcion);
      g.setTextMatrix(r, col::Importe, a.precio);
      g.setTextMatrix(r, col::Pesable, a.pesable ? QStringLiteral("-1") : QStringLiteral("0"));
      // A label brings its own quantity. It goes into the box as well as the cell, and the bar
      // then validates the box: typing 2012340125099 gives "TxtAux2=1,25@1,8" as the second entry.
      if (!a.cantidad.isEmpty()) {
        form.TxtAux2->setText(a.cantidad);
        g.setTextMatrix(r, col::Cant, a.cantidad);
      }
    } else if (&Control == form.TxtAux2) {
      // A refused quantity leaves both the cell and the box as they were. Only the flag tells the
      // caller.
      if (Control.text().trimmed() == QLatin1String("0")) estado.mErrorValidacion = true;
      else g.setTextMatrix(r, col::Cant, Control.text());
    } else if (&Control == form.TxtAux3) {
      // A barcode read as a price, and one price the list refuses.
      if (Control.text().trimmed().size() >= 13 || Control.text().trimmed() == QLatin1String("999")) {
        // Unlike a refused quantity, a refused price also empties its box. The cell keeps the
        // earlier price, so the 13-character case ends with 1.500,00 in the grid and nothing in
        // TxtAux3.
        estado.mErrorValidacion = true;
        Control.clear();
      } else {
        // Stored exactly as typed: 250 stays "250" in the grid and is not turned into "250,00".
        g.setTextMatrix(r, col::Importe, Control.text());
      }
    } else if (&Control == form.txtEdit2) {
      // The grid's own editor, which BalanzaFalsa types into. It takes any text without the
      // article table, so 2001 enters although kArticulos has no such key.
      g.setText(Control.text());
    }
    // The result is the negation of the flag, so a caller may look at either one.
    return !estado.mErrorValidacion;
  }
};

// The weighing dialog adds two lines through the article editor's keys, as the real one does.
class BalanzaFalsa : public voucher::Balanza {
 public:
  using Balanza::Balanza;
  // Names of the dialogs asked for, in order. It keeps growing through the test, so a second
  // opening adds a second entry.
  QStringList abiertos;
  void FrmPesaje() override {
    abiertos << QStringLiteral("FrmPesaje");
    for (const char* codigo : {"01234", "2001"}) {
      ui::FlexGrid& g = form.MSFlexGrid2;
      // Each code goes to the last row, and a row is added only when that one already has a code.
      // An empty last row is reused, which keeps the weighed lines together with no gap before
      // them.
      g.setRow(g.Rows() - 1);
      if (!g.TextMatrix(g.Row(), col::IdArticulo).isEmpty()) {
        g.AddItem(QString());
        // The row has to be chosen again after the addition; otherwise the code would be written
        // over the line before it.
        g.setRow(g.Rows() - 1);
      }
      g.setCol(col::IdArticulo);
      form.txtEdit2->setText(QLatin1String(codigo));
      // Key code 13 is Enter. The handler is called directly, so the lines enter without key
      // events or focus, and the variable is set anew for each code whatever the handler does with
      // it.
      int enter = 13;
      form.grillas().TxtEdit2_KeyDown(enter, 0);
    }
  }
  // Records the request and configures nothing, so the scale is still unconfigured when the
  // command runs again.
  void frmProps() override { abiertos << QStringLiteral("frmProps"); }
};

// The key is what gets typed and the first value is the article's own code, so two keys may lead
// to one article. Entries that stop early leave pesable false and cantidad empty. The label
// quantity comes from this table and not from the digits. The zero prices are there to make the
// bar stop at the price box.
const std::map<QString, Articulo> kArticulos = {
    {QStringLiteral("1001"), {QStringLiteral("1001"), QStringLiteral("YERBA MATE 1 KG"), QStringLiteral("1.500,00")}},
    {QStringLiteral("7790001000017"), {QStringLiteral("1001"), QStringLiteral("YERBA MATE 1 KG"), QStringLiteral("1.500,00")}},
    {QStringLiteral("01234"), {QStringLiteral("01234"), QStringLiteral("QUESO CREMOSO"), QStringLiteral("8.000,00"), true}},
    {QStringLiteral("2012340125099"),
     {QStringLiteral("01234"), QStringLiteral("QUESO CREMOSO"), QStringLiteral("8.000,00"), true, QStringLiteral("1,25")}},
    {QStringLiteral("-2012340125099"),
     {QStringLiteral("01234"), QStringLiteral("QUESO CREMOSO"), QStringLiteral("8.000,00"), true, QStringLiteral("1,25")}},
    {QStringLiteral("*"), {QStringLiteral("*"), QString(), QStringLiteral("0,00")}},
    {QStringLiteral("A"), {QStringLiteral("A"), QStringLiteral("ARTICULO GENERICO"), QStringLiteral("0,00")}},
    {QStringLiteral("7010"), {QStringLiteral("7010"), QStringLiteral("BOLSA DE REGALO"), QStringLiteral("0,00")}},
    {QStringLiteral("1234"), {QStringLiteral("1234"), QStringLiteral("1234 INEXISTENTE ***"), QStringLiteral("0,00")}},
};

// A sales session with the form shown, the quick-entry bar open and the cursor in the code box.
// The session is the base class, so it is set up before the form member is built and outlives it.
struct Barra : SesionVentas {
  explicit Barra(const QString& filas = QString()) : SesionVentas(filas) {
    // A copy, so Ticket can add an article of its own without changing the table for other tests.
    validacion.articulos = kArticulos;
    // Each grid starts with two rows, the heading row 0 and one empty row 1. That empty row is the
    // one the first code takes, hence "@1,0" in most of the expected lists.
    form.MSFlexGrid1 = ui::FlexGrid(2, 40);
    form.MSFlexGrid2 = ui::FlexGrid(2, 117);
    form.MSFlexGrid3 = ui::FlexGrid(2, 10);
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    form.show();
    form.activateWindow();
    // Focus and typed keys need an active window. The outcome is kept in a field because
    // ASSERT_TRUE returns from the function it is in and cannot be used in a constructor; each
    // test asserts it first.
    activa = QTest::qWaitForWindowActive(&form);
    form.SSTab1->setCurrentIndex(1);
    // Ticking the box is what shows the bar. It must come before the setFocus below, because a
    // hidden box cannot take the focus.
    form.ChkCodigoBarra->setChecked(true);
    form.TxtAux1->setFocus();
  }
  // Types the text into the box (replacing what it holds) and presses Enter there.
  void teclea(QLineEdit* caja, const QString& texto) {
    // Focus is set first because the tests judge the bar by where it leaves the focus afterwards.
    // Dialogs that the Enter raises open inside this call, so they must be scripted before it.
    caja->setFocus();
    caja->clear();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Return);
  }
  // Rows 1 .. last as "code|description|quantity|price", joined by "/".
  QString lineas() {
    QStringList l;
    const ui::FlexGrid& g = form.MSFlexGrid2;
    // Row 0 is the heading and is skipped. An empty row prints as "|||", so a trailing "/|||" in
    // an expected text means that the line was completed and a new row was added.
    for (int r = 1; r < g.Rows(); ++r)
      l << QStringList{g.TextMatrix(r, col::IdArticulo), g.TextMatrix(r, col::Descripcion), g.TextMatrix(r, col::Cant),
                       g.TextMatrix(r, col::Importe)}
               .join(QLatin1Char('|'));
    return l.join(QLatin1Char('/'));
  }
  // Gives the object name of the focused widget, or an empty text when nothing has the focus, so
  // that a lost focus fails the comparison and does not crash the test.
  QString foco() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
  }
  void tipo(const char* codigo) {
    // Signals are held back while the item is added and chosen, so the combo's own change handlers
    // do not run and the form keeps the state the test gave it.
    QSignalBlocker b(form.CmbTC);
    // The item text is a description, thirty blanks and then the type code, so the code is the
    // tail of the text: "Comprobante", the blanks, "TK".
    form.CmbTC->addItem(QStringLiteral("Comprobante") + QString(30, QLatin1Char(' ')) + QLatin1String(codigo));
    form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
  }

  // Declared before the form so that the scripted answers exist while the form is built and until
  // after it is destroyed.
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  // The scripted validation takes the place of the form's own one. It must stay below form, which
  // its initialiser uses.
  ValidacionRapida& validacion = form.instala<ValidacionRapida>();
  bool activa = false;
};

// Both overloads turn Qt texts into std::string, which gtest compares with a literal and prints
// readably on failure. A list is joined with ";", the separator used in the expected validations.
std::string s(const QString& t) { return t.toStdString(); }
std::string s(const QStringList& l) { return l.join(QLatin1Char(';')).toStdString(); }

// One sequence: what is typed into which box, the dialogs it must raise, what the grid and
// the boxes hold at the end and where the focus is.
struct Tecleo {
  // Any character other than '1' or '2' selects the price box in the loop below.
  char caja;  // '1' code, '2' quantity, '3' price
  const char* texto;
};
// One row of the table below: the starting state, the keys, the scripted dialogs and the state
// expected after the last key.
struct Caso {
  const char* nombre;
  bool confirmaPrecio;
  // nullptr leaves row 1 empty. Otherwise only the code cell is filled, which is enough for the
  // row to count as used.
  const char* filaPrevia;  // an article already on the last row
  std::vector<Tecleo> tecleos;
  // nullptr makes an empty function, which the loop skips. The sequence must then raise no dialog.
  std::function<void(testsupport::ScriptedDialogs&)> dialogos;
  const char* lineas;
  const char* foco;
  const char* cantidad;  // TxtAux2 at the end
  const char* precio;    // TxtAux3 at the end
  // Every validation the bar asked for, in order and joined by ";". An empty text means that it
  // asked for none.
  const char* validados;
};

// A finished line followed by the new empty row that the bar adds.
const char kYerba[] = "1001|YERBA MATE 1 KG|1|1.500,00/|||";

TEST(CargaRapida, SecuenciasDeCodigoCantidadYPrecio) {
  // Traced for 1001: the code validates at 1,0, the bar puts 1 in the quantity box and validates
  // it at 1,8, and the price of 1.500,00 lets it finish. A row is added, the quantity box is
  // emptied, the price box keeps its text and the focus returns to the code. A zero price, a
  // weighed article without a quantity, or ConfirmaPrecio stops the bar in the price box with no
  // new row. A quantity entered while the last row has no code sends the focus back to the code
  // box and is not validated.
  const std::vector<Caso> casos = {
      {"codigo y Enter completa una linea con precio", false, nullptr, {{'1', "1001"}}, nullptr, kYerba, "TxtAux1", "",
       "1.500,00", "TxtAux1=1001@1,0;TxtAux2=1@1,8"},
      {"el codigo de barras da el codigo propio", false, nullptr, {{'1', "7790001000017"}}, nullptr, kYerba, "TxtAux1", "",
       "1.500,00", "TxtAux1=7790001000017@1,0;TxtAux2=1@1,8"},
      {"una ultima fila usada recibe una fila nueva antes", false, "2001", {{'1', "1001"}}, nullptr,
       "2001|||/1001|YERBA MATE 1 KG|1|1.500,00/|||", "TxtAux1", "", "1.500,00", "TxtAux1=1001@2,0;TxtAux2=1@2,8"},
      {"un codigo rechazado deja la celda vacia y la fila se reusa", false, nullptr, {{'1', "9999"}, {'1', "1001"}}, nullptr,
       kYerba, "TxtAux1", "", "1.500,00", "TxtAux1=9999@1,0;TxtAux1=1001@1,0;TxtAux2=1@1,8"},
      {"asterisco pide el detalle", false, nullptr, {{'1', "*"}},
       [](testsupport::ScriptedDialogs& d) {
         // The answer becomes the line's description. When the box is cancelled, as in the next
         // case, the description is VSS and the entry goes on to the price all the same.
         d.expectInputBox().prompt(QStringLiteral("INGRESE EL DETALLE")).title(QStringLiteral("ARTICULO MANUAL")).answer(
             "Servicio tecnico");
       },
       "*|Servicio tecnico|1|0,00", "TxtAux3", "1", "0,00", "TxtAux1=*@1,0;TxtAux2=1@1,8"},
      {"asterisco cancelado es VSS", false, nullptr, {{'1', "*"}},
       [](testsupport::ScriptedDialogs& d) { d.expectInputBox().prompt(QStringLiteral("INGRESE EL DETALLE")).cancel(); },
       "*|VSS|1|0,00", "TxtAux3", "1", "0,00", "TxtAux1=*@1,0;TxtAux2=1@1,8"},
      {"un pesable por codigo va al precio", false, nullptr, {{'1', "01234"}}, nullptr, "01234|QUESO CREMOSO||8.000,00",
       "TxtAux3", "", "8.000,00", "TxtAux1=01234@1,0"},
      {"un pesable por etiqueta confirma su cantidad", false, nullptr, {{'1', "2012340125099"}}, nullptr,
       "01234|QUESO CREMOSO|1,25|8.000,00/|||", "TxtAux1", "", "8.000,00", "TxtAux1=2012340125099@1,0;TxtAux2=1,25@1,8"},
      {"la etiqueta de 14 con guion tambien", false, nullptr, {{'1', "-2012340125099"}}, nullptr,
       "01234|QUESO CREMOSO|1,25|8.000,00/|||", "TxtAux1", "", "8.000,00", "TxtAux1=-2012340125099@1,0;TxtAux2=1,25@1,8"},
      {"precio 0 del generico sin mensaje", false, nullptr, {{'1', "A"}}, nullptr, "A|ARTICULO GENERICO|1|0,00", "TxtAux3", "1",
       "0,00", "TxtAux1=A@1,0;TxtAux2=1@1,8"},
      {"precio 0 de otro codigo avisa", false, nullptr, {{'1', "7010"}},
       [](testsupport::ScriptedDialogs& d) {
         // The generic codes "A" and "*" also have a price of 0,00 but raise no box. 7010 does,
         // and it ends in the price box like them.
         d.expectMsgBox()
             .prompt(QStringLiteral("FALTA INFORMAR EL PRECIO DEL ARTICULO..."))
             .style(16)
             .title(QStringLiteral("AVISO AL OPERADOR!"));
       },
       "7010|BOLSA DE REGALO|1|0,00", "TxtAux3", "1", "0,00", "TxtAux1=7010@1,0;TxtAux2=1@1,8"},
      {"el precio tipeado del generico completa la linea", false, nullptr, {{'1', "A"}, {'3', "250"}}, nullptr,
       "A|ARTICULO GENERICO|1|250/|||", "TxtAux1", "", "250", "TxtAux1=A@1,0;TxtAux2=1@1,8;TxtAux3=250@1,16"},
      {"con ConfirmaPrecio se detiene en el precio", true, nullptr, {{'1', "1001"}}, nullptr, "1001|YERBA MATE 1 KG|1|1.500,00",
       "TxtAux3", "1", "1.500,00", "TxtAux1=1001@1,0;TxtAux2=1@1,8"},
      {"con ConfirmaPrecio Enter en el precio completa", true, nullptr, {{'1', "1001"}, {'3', "1.450,00"}}, nullptr,
       "1001|YERBA MATE 1 KG|1|1.450,00/|||", "TxtAux1", "", "1.450,00",
       "TxtAux1=1001@1,0;TxtAux2=1@1,8;TxtAux3=1.450,00@1,16"},
      {"un precio de 13 caracteres no se escribe", true, nullptr, {{'1', "1001"}, {'3', "7790001000017"}}, nullptr,
       "1001|YERBA MATE 1 KG|1|1.500,00", "TxtAux3", "1", "", "TxtAux1=1001@1,0;TxtAux2=1@1,8;TxtAux3=7790001000017@1,16"},
      {"una cantidad rechazada vuelve al codigo", false, nullptr, {{'1', "1001"}, {'2', "0"}}, nullptr, kYerba, "TxtAux1", "0",
       "1.500,00", "TxtAux1=1001@1,0;TxtAux2=1@1,8"},
      {"inexistente avisa y el proximo va a otra fila", false, nullptr, {{'1', "1234"}, {'1', "1001"}},
       [](testsupport::ScriptedDialogs& d) {
         // This code is accepted, so it keeps row 1 even though its quantity is never validated,
         // and 1001 goes to row 2. A refused code such as 9999 leaves row 1 free.
         d.expectMsgBox().prompt(QStringLiteral("1234 INEXISTENTE ***")).style(16).title(QStringLiteral("AVISO AL OPERADOR"));
       },
       "1234|1234 INEXISTENTE ***||0,00/1001|YERBA MATE 1 KG|1|1.500,00/|||", "TxtAux1", "", "1.500,00",
       "TxtAux1=1234@1,0;TxtAux1=1001@2,0;TxtAux2=1@2,8"},
      {"cantidad sin codigo vuelve al codigo", false, nullptr, {{'2', "3"}}, nullptr, "|||", "TxtAux1", "3", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new session and form for every case, so rows, boxes and recorded validations do not pass
    // from one case to the next.
    Barra b;
    ASSERT_TRUE(b.activa);
    ASSERT_TRUE(b.form.FrmCB->isVisible());
    // Set after the form is built and before the first key, as it decides whether a line with a
    // price finishes by itself or waits in the price box.
    b.form.estado.ConfirmaPrecio = c.confirmaPrecio;
    // With 2001 already on row 1 the bar has to add a row first, so 1001 validates at 2,0 and the
    // empty row after it is row 3.
    if (c.filaPrevia) b.form.MSFlexGrid2.setTextMatrix(1, col::IdArticulo, QLatin1String(c.filaPrevia));
    if (c.dialogos) c.dialogos(b.dialogs);
    for (const Tecleo& t : c.tecleos) {
      QLineEdit* caja = t.caja == '1' ? b.form.TxtAux1 : t.caja == '2' ? b.form.TxtAux2 : b.form.TxtAux3;
      b.teclea(caja, QString::fromUtf8(t.texto));
    }
    EXPECT_EQ(s(b.lineas()), c.lineas);
    EXPECT_EQ(s(b.foco()), c.foco);
    EXPECT_EQ(s(b.form.TxtAux2->text()), c.cantidad);
    EXPECT_EQ(s(b.form.TxtAux3->text()), c.precio);
    EXPECT_EQ(s(b.validacion.validados), c.validados);
    // Without this check a dialog that was scripted but not raised would go unnoticed.
    EXPECT_EQ(b.dialogs.remaining(), 0);
  }
}

TEST(CargaRapida, LaDescripcionSeMuestraYElTildeMuestraLaBarra) {
  Barra b;
  ASSERT_TRUE(b.activa);
  b.teclea(b.form.TxtAux1, QStringLiteral("1001"));
  // Enter has completed the line and the current row has moved on, yet both labels still show the
  // article just entered.
  EXPECT_EQ(b.form.LBLDetalle->text(), QStringLiteral("YERBA MATE 1 KG"));
  EXPECT_EQ(b.form.LblDescAux->text(), QStringLiteral("YERBA MATE 1 KG"));
  // The close button hides the bar and keeps the box ticked; the box shows it again.
  b.form.cabecera().CmdCerrarAux_Click();
  EXPECT_FALSE(b.form.FrmCB->isVisible());
  EXPECT_TRUE(b.form.ChkCodigoBarra->isChecked());
  // The box is still ticked, and setChecked(true) on a ticked box does nothing. It has to be
  // cleared first so that ticking it is a change the form reacts to.
  b.form.ChkCodigoBarra->setChecked(false);
  b.form.ChkCodigoBarra->setChecked(true);
  EXPECT_TRUE(b.form.FrmCB->isVisible());
}

// ---- The ticket price back to the sale list ----

const char kLista[] = "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO4) VALUES ('   1', "
                      "'                     2001', 'V', 100)\n";

// Barra plus a sale list holding one row: article 2001 at 100 in list 1.
struct Ticket : Barra {
  Ticket() : Barra(QString::fromLatin1(kLista)) {
    // The header holds the plain "1", while the table stores the list number padded with blanks to
    // four places.
    if (QLineEdit* lista = form.CampoCabecera(QStringLiteral("IDLISTA"))) lista->setText(QStringLiteral("1"));
    // Makes the bar wait in the price box even for an article with a price, so the price typed
    // next is the one that completes the line.
    form.estado.ConfirmaPrecio = true;
    // The same price as the stored row, 100, so that typing 100 is the case with nothing to
    // change.
    validacion.articulos[QStringLiteral("2001")] = {QStringLiteral("2001"), QStringLiteral("CAFE"), QStringLiteral("100,00")};
  }
  // Each sale-list row of list 1 as "article:NOMBRE|CONIVA|PRECIO4" (null as "null").
  QString filas() {
    QStringList l;
    // The codes are asked for one by one, which fixes the order of the result whatever order the
    // database would return.
    for (const char* a : {"1001", "01234", "2001"}) {
      // Article codes are stored right-justified in 25 places: 2001 has 21 blanks before it.
      // Without the padding no row would match.
      const QString donde = QStringLiteral(" FROM V_MA_PRECIOS WHERE IDLISTA = '   1' AND TIPOLISTA = 'V' AND IDARTICULO = '") +
                            QString::fromLatin1(a).rightJustified(25) + QStringLiteral("'");
      // An article with no row is left out altogether. Otherwise it could not be told from a row
      // whose columns are all null.
      if (db.count(QStringLiteral("V_MA_PRECIOS WHERE IDLISTA = '   1' AND TIPOLISTA = 'V' AND IDARTICULO = '") +
                   QString::fromLatin1(a).rightJustified(25) + QStringLiteral("'")) == 0)
        continue;
      QStringList c;
      for (const char* campo : {"NOMBRE", "CONIVA", "PRECIO4"}) {
        const rt::Value v = db.firstValue(QStringLiteral("SELECT ") + QLatin1String(campo) + donde, QLatin1String(campo));
        // Null and empty text are kept apart on purpose: the seeded row reads "null|null|100",
        // while a row inserted by the program has an empty NOMBRE and reads "|Verdadero|125,5".
        c << (v.isNull() ? QStringLiteral("null") : rt::toText(v));
      }
      l << QLatin1String(a) + QLatin1Char(':') + c.join(QLatin1Char('|'));
    }
    return l.join(QLatin1Char('/'));
  }
};

TEST(CargaRapida, ElPrecioDelTicketVuelveALaLista) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* codigo;
    const char* precio;
    const char* filas;
  };
  // What filas() gives while the seeded row is the only one and is untouched.
  const char kSinCambio[] = "2001:null|null|100";
  // With type TK, 1001 at 125,50 has no row, so one is inserted and reads 125,5. 2001 at 130 has a
  // row, and only its PRECIO4 changes: the other two columns stay null. An equal price, a weighed
  // article, type FC and the refused price 999 all leave the table alone.
  const Caso casos[] = {
      {"sin fila: una fila con el precio", "TK", "1001", "125,50", "1001:|Verdadero|125,5/2001:null|null|100"},
      {"fila a 100: actualizada", "TK", "2001", "130", "2001:null|null|130"},
      {"mismo precio: nada", "TK", "2001", "100", kSinCambio},
      {"pesable: nada", "TK", "01234", "9000", kSinCambio},
      {"factura: nada", "FC", "1001", "125,50", kSinCambio},
      {"precio rechazado: nada", "TK", "1001", "999", kSinCambio},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ticket t;
    ASSERT_TRUE(t.activa);
    // The voucher type must be chosen before the price is entered, because the price is written
    // back during that Enter.
    t.tipo(c.tc);
    t.teclea(t.form.TxtAux1, QLatin1String(c.codigo));
    t.teclea(t.form.TxtAux3, QLatin1String(c.precio));
    EXPECT_EQ(s(t.filas()), c.filas);
  }
}

// The statement's first error in a plain box; the entry goes on.
TEST(CargaRapida, UnUpdateFallidoMuestraSuErrorEnUnaCajaSimple) {
  Ticket t;
  ASSERT_TRUE(t.activa);
  t.tipo("TK");
  // A list that reads but cannot be written: the update fails.
  t.ejecuta(QStringLiteral("DROP TABLE V_MA_PRECIOS"));
  // SQLite lets a view be read but not updated. This one returns the row for 2001 in list 1 at
  // 100, so the typed 130 counts as a change and the update is tried.
  t.ejecuta(QStringLiteral("CREATE VIEW V_MA_PRECIOS AS SELECT '   1' AS IDLISTA, '                     2001' AS IDARTICULO, "
                           "'V' AS TIPOLISTA, 100 AS PRECIO4"));
  // Only the table name is looked for in the message, as the rest of the wording belongs to the
  // database. Style 0 is a box with no icon.
  t.dialogs.expectMsgBox().promptContains(QStringLiteral("V_MA_PRECIOS")).style(0);
  t.teclea(t.form.TxtAux1, QStringLiteral("2001"));
  t.teclea(t.form.TxtAux3, QStringLiteral("130"));
  EXPECT_EQ(t.dialogs.remaining(), 0);
  EXPECT_EQ(s(t.foco()), "TxtAux1");  // the line was completed all the same
  // The heading, the completed line and the new empty row.
  EXPECT_EQ(t.form.MSFlexGrid2.Rows(), 3);
}

// ---- The scale ----

TEST(CargaRapida, LaBalanzaSinConfigurarPideConfigurarla) {
  Barra b;
  ASSERT_TRUE(b.activa);
  // Installed after the form is shown. From here on the scale command opens the recording dialogs.
  auto& servicios = b.form.instala<BalanzaFalsa>();
  b.dialogs.expectMsgBox().prompt(QStringLiteral("Debe configurar la balanza")).style(64).title(QStringLiteral("Atencion"));
  b.form.CMdPesar->click();
  EXPECT_EQ(s(servicios.abiertos), "frmProps");
  // "no" is no scale either.
  helper::archivoIni().GrabaIni(QLatin1String(common::ArchivoConfigBalanza), QStringLiteral("PROPIEDADES"),
                                QStringLiteral("USABALANZA"), QStringLiteral("no"));
  b.dialogs.expectMsgBox().prompt(QStringLiteral("Debe configurar la balanza"));
  // Calls the handler itself, where the first run went through the button.
  b.form.cabecera().CMdPesar_Click();
  EXPECT_EQ(s(servicios.abiertos), "frmProps;frmProps");
}

TEST(CargaRapida, LaBalanzaPesaYVuelveALaBarraOALaGrilla) {
  // The bar visible and hidden: the weighing is the same, but the place the cursor returns to is
  // not.
  for (const bool barraVisible : {true, false}) {
    SCOPED_TRACE(barraVisible ? "barra" : "sin barra");
    Barra b;
    ASSERT_TRUE(b.activa);
    auto& servicios = b.form.instala<BalanzaFalsa>();
    helper::archivoIni().GrabaIni(QLatin1String(common::ArchivoConfigBalanza), QStringLiteral("PROPIEDADES"),
                                  QStringLiteral("USABALANZA"), QStringLiteral("si"));
    if (!barraVisible) b.form.ChkCodigoBarra->setChecked(false);
    // The boxes are filled beforehand so that finding them empty afterwards proves that the
    // command cleared them.
    b.form.TxtAux1->setText(QStringLiteral("x"));
    b.form.TxtAux2->setText(QStringLiteral("2"));
    b.form.TxtAux3->setText(QStringLiteral("3"));
    // Goes through the menu action and not the button, so this entry to the command is covered
    // too.
    b.form.Mnu_LeerBalanza->trigger();
    EXPECT_EQ(s(servicios.abiertos), "FrmPesaje");
    for (QLineEdit* c : {b.form.TxtAux1, b.form.TxtAux2, b.form.TxtAux3}) EXPECT_TRUE(c->text().isEmpty());
    const ui::FlexGrid& g = b.form.MSFlexGrid2;
    QStringList codigos;
    // Empty rows are skipped, because the number of them after the weighed lines depends on
    // whether the bar is visible.
    for (int r = 1; r < g.Rows(); ++r)
      if (!g.TextMatrix(r, col::IdArticulo).isEmpty()) codigos << g.TextMatrix(r, col::IdArticulo);
    EXPECT_EQ(s(codigos), "01234;2001");
    if (barraVisible) {
      EXPECT_EQ(s(b.foco()), "TxtAux1");
    } else {
      // A new current last row in the grid, after the weighed lines.
      EXPECT_EQ(s(g.TextMatrix(g.Rows() - 2, col::IdArticulo)), "2001");
      EXPECT_EQ(g.Row(), g.Rows() - 1);
      EXPECT_EQ(g.Col(), 0);
      EXPECT_EQ(s(b.foco()), "MSFlexGrid2");
    }
  }
}

}  // namespace
}  // namespace cargarapida_test
