// The quantity of an article line: its length, number and sign, a loan return's bounds, the
// same-day order, what remains to apply, the real stock, and the lots and series step.
#include "voucher/validation/LineaFixture.h"

#include "data/DB_Dll.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "support/Texto.h"

#include <gtest/gtest.h>

namespace validacantidad_test {
using lineatest::Linea;
namespace col = common::ColArticulo;

namespace {

// A line of article A1 (quantity 1) entered on row 1.
void conArticulo(Linea& f, const char* codigo = "A1") { ASSERT_TRUE(f.articulo(QLatin1String(codigo))); }

}  // namespace

// An empty mensaje means the value is accepted. The two longest values differ by one character:
// ten digits pass, and eleven are refused for their length although they are a valid number. "-5"
// is refused when the right is missing and the voucher is not being validated as a whole; either
// the right or mRevalidando lets it through.
TEST(CantidadDeLinea, LargoNumeroYSigno) {
  struct Caso {
    const char* valor;
    bool derecho;     // PermiteCantidadNegativa
    bool validando;   // mRevalidando
    const char* mensaje;
  };
  const Caso casos[] = {
      {"1234567890", true, false, ""},
      {"12345678901", true, false, "Cantidad Incorrecta!"},
      {"abc", true, false, "Debe ingresar un valor numerico"},
      {"5-", false, false, ""},  // its leading number is 5
      {"-5", false, false, "No esta habilitado para ingresar cantidades en negativo"},
      {"-5", true, false, ""},
      {"-5", false, true, ""},
      {"5-", false, true, ""},
  };
  for (const Caso& c : casos) {
    // The form is built anew for each value, because an accepted quantity stays in the cell and a
    // refused one may clear it. A shared form would carry one case's outcome into the next.
    Linea f;
    conArticulo(f);
    f.form.estado.PermiteCantidadNegativa = c.derecho;
    f.form.estado.mRevalidando = c.validando;
    const QString mensaje = QLatin1String(c.mensaje);
    // The refusal is announced before the quantity is entered, so that it is already in place when
    // the validation reports it.
    if (!mensaje.isEmpty()) f.refusal(mensaje);
    EXPECT_EQ(f.cantidad(QLatin1String(c.valor)), mensaje.isEmpty()) << c.valor << " " << c.derecho << c.validando;
    // The accepted text is stored as typed and not as the number read from it: "5-" counts as 5
    // for the checks, yet the cell still holds "5-".
    if (mensaje.isEmpty()) EXPECT_EQ(str(f.en(col::Cant)), c.valor) << c.valor;
    // The refusal for the sign empties both the edit box and the cell, so the quantity 1 that came
    // with the article is lost too. Nothing is asserted about the box after the other two
    // refusals.
    if (mensaje.startsWith(QLatin1String("No esta"))) {
      EXPECT_TRUE(f.form.txtEdit2->text().isEmpty());
      EXPECT_TRUE(f.en(col::Cant).isEmpty());
    }
  }
}

// A row without an article takes the number without complaint but does not store it: the
// validation returns true and the quantity cell stays empty.
TEST(CantidadDeLinea, UnaLineaSinArticuloAceptaCualquierNumero) {
  Linea f;
  EXPECT_TRUE(f.cantidad(QStringLiteral("7")));
  EXPECT_TRUE(f.en(col::Cant).isEmpty());
}

// The bounds of a loan return come from the line itself: the quantity already in the cell is the
// lowest allowed and zero is the ceiling. With -10 in the cell, -10 and -4 pass, -12 falls below
// the original and 3 lies above zero.
TEST(CantidadDeLinea, LaDevolucionDeUnComodato) {
  struct Caso {
    const char* valor;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"-10", ""},
      {"-4", ""},
      {"-12", "La cantidad ingresada no puede ser menor a la cantidad original."},
      {"3", "La cantidad ingresada no puede ser mayor a cero"},
  };
  for (const Caso& c : casos) {
    Linea f;
    conArticulo(f);
    // This must follow conArticulo, which leaves quantity 1 on the row. The -10 written here is
    // the original quantity that the typed value is compared with.
    f.g.setTextMatrix(1, col::Cant, QStringLiteral("-10"));
    f.form.estado.DevolucionComodato = true;
    const QString mensaje = QLatin1String(c.mensaje);
    if (!mensaje.isEmpty()) f.refusal(mensaje);
    EXPECT_EQ(f.cantidad(QLatin1String(c.valor)), mensaje.isEmpty()) << c.valor;
    // Either refusal puts the original quantity back into the edit box, so the operator goes on
    // from -10 and not from the rejected value.
    if (!mensaje.isEmpty()) EXPECT_EQ(str(f.form.txtEdit2->text()), "-10") << c.valor;
  }
  // Without the right a return is refused at the sign.
  Linea f;
  // Here -4 lies within the bounds -10 to 0, so the loan rule alone would accept it. The refusal
  // shows that DevolucionComodato does not stand in for PermiteCantidadNegativa.
  conArticulo(f);
  f.g.setTextMatrix(1, col::Cant, QStringLiteral("-10"));
  f.form.estado.DevolucionComodato = true;
  f.form.estado.PermiteCantidadNegativa = false;
  f.refusal(QStringLiteral("No esta habilitado para ingresar cantidades en negativo"));
  EXPECT_FALSE(f.cantidad(QStringLiteral("-4")));
}

// When the article was already ordered the same day, the typed quantity can go to that earlier
// order instead of to the new line. The line is then taken off the grid and the entry ends as
// refused, since nothing is left on the row to accept.
TEST(CantidadDeLinea, ElPedidoDelMismoDia) {
  // The order is dated with the server's current date, so it counts as a same-day order whenever
  // the test is run. It is neither annulled nor finished, and its UNEGOCIO carries the same
  // leading blanks as the session value set below.
  const QString pedido = QStringLiteral(
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Fecha, anulada, FINALIZADA, UNEGOCIO) VALUES ('NP', '000100000077X', 0, "
      "getDate(), 0, 0, '   1')\n"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD) VALUES ('NP', '000100000077X', 0, '") +
                         lineatest::art("A1") + QStringLiteral("', 4)\n");
  for (const bool unaSola : {true, false}) {
    Linea f(pedido);
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    f.tipo("Pedido", "NP");
    f.form.estado.SoloNotasPedidoCD = true;
    conArticulo(f);
    // The two grid shapes lead to different removals. With two rows the line is the last one left;
    // otherwise B2 on row 2 serves as a marker that shows whether the rows below have moved up.
    if (unaSola) f.g.setRows(2);  // the title row and this line
    else f.g.setTextMatrix(2, col::IdArticulo, QStringLiteral("B2"));
    f.dialogs.expectMsgBox()
        .prompt(QStringLiteral("El articulo A1 ha sido solicitado en el\r\nPedido Nro: 000100000077X\r\nCantidad pedida: 4\r\n"
                               "¿Desea modificar la cantidad original del pedido?"))
        .style(ui::vbYesNo + ui::vbQuestion)
        .answer(ui::vbYes);
    // This second message follows the yes to the question. It goes through the same path as a
    // refusal, which is why the entry returns false although the order was changed.
    f.refusal(QStringLiteral("Se han Modificado las cantidades del pedido anterior"));
    // The row count is taken before the quantity is entered, because the removal of the line
    // changes it.
    const int filas = f.g.Rows();
    EXPECT_FALSE(f.cantidad(QStringLiteral("6,5")));
    QString sql = QStringLiteral("SELECT CANTIDAD FROM V_MV_CPTEINSUMOS WHERE TC = 'NP'");
    db::Recordset rs;
    data::gDB().AbrirRecordset(sql, rs);
    // The typed "6,5" replaces the ordered 4; it is not added to it, which would give 10.5. The
    // decimal comma has been turned into a number by the time it is stored.
    EXPECT_DOUBLE_EQ(rt::toDouble(rs.value(QStringLiteral("CANTIDAD"))), 6.5);
    // The sole line is emptied in place and the grid keeps its two rows. With other lines present
    // the row itself goes, the count drops by one and B2 is found on row 1.
    EXPECT_EQ(f.g.Rows(), unaSola ? 2 : filas - 1);
    EXPECT_EQ(str(f.en(col::IdArticulo)), unaSola ? "" : "B2");
    EXPECT_TRUE(f.form.txtEdit2->text().isEmpty());
  }
}

// Two separate ceilings are tried, both inclusive. A remainder of 5 refuses 6 and accepts 5, while
// a remainder of 0 sets no limit, so 60 passes. A real stock of 2 refuses 3 and accepts 2 on an
// FC, but NP and PR vouchers may exceed it.
TEST(CantidadDeLinea, LoQueQuedaPorAplicarYElStockReal) {
  struct Caso {
    const char* tipo;
    const char* origen;
    const char* resto;      // column 25
    bool sinStock;          // NoFacturaSinStock
    const char* stock;      // column 33
    const char* valor;
    const char* mensaje;
  };
  // The remainder is shown with two decimals and a decimal comma, so the "5" of column 25 appears
  // as 5,00. The table refers to this long text by the short mark "M".
  const QString maximo =
      QStringLiteral("La cantidad supera el maximo disponible\rMáximo Disponible a aplicar en este comprobante 5,00");
  const Caso casos[] = {
      {"TK", "RM", "5", false, "", "6", "M"},
      {"TK", "RM", "5", false, "", "5", ""},
      {"TK", "RM", "0", false, "", "60", ""},
      {"TK", "RM", "5", false, "", "5,9", ""},  // the leading number: 5
      {"FC", "...", "", true, "2", "3", "La cantidad informada supera el Stock Real: 2 Codigo: A1"},
      {"FC", "...", "", true, "2", "2", ""},
      {"NP", "...", "", true, "2", "3", ""},
      {"PR", "...", "", true, "2", "3", ""},
      {"FC", "OT", "", true, "2", "3", ""},  // a work order skips the stock
  };
  for (const Caso& c : casos) {
    Linea f;
    f.tipo("Tipo", c.tipo);
    conArticulo(f);
    f.form.lblTC->setText(QLatin1String(c.origen));
    f.caja("AP_SUCURSAL").setText(QStringLiteral("0001"));
    f.caja("AP_NUMERO").setText(QStringLiteral("00000005"));
    f.caja("AP_LETRA").setText(QStringLiteral("R"));
    // CargandoPendientes is on for all the rows, those about the stock included, so it does not
    // switch the stock check off.
    f.form.estado.CargandoPendientes = true;
    f.form.estado.NoFacturaSinStock = c.sinStock;
    f.g.setTextMatrix(1, col::AuxRestoPorAplicar, QLatin1String(c.resto));
    f.g.setTextMatrix(1, col::AuxStockDisponible, QLatin1String(c.stock));
    QString mensaje = QString::fromUtf8(c.mensaje);
    if (mensaje == QLatin1String("M")) mensaje = maximo;
    if (!mensaje.isEmpty()) f.refusal(mensaje);
    EXPECT_EQ(f.cantidad(QLatin1String(c.valor)), mensaje.isEmpty()) << c.tipo << " " << c.origen << " " << c.valor;
  }
}

// For an FC or PR the article's own mark decides: -1 opens the window. A 0 opens it on an FC when
// lots are assigned automatically, but an empty mark does not. An RM asks just when
// DescargaStockRemitos is SI, and an NP does not ask even then.
TEST(CantidadDeLinea, LotesYSeriesSegunElComprobante) {
  struct Caso {
    const char* tipo;
    const char* pideLote;   // column 22
    bool loteAutomatico;    // AsignacionAutomaticaDeLoteING
    const char* descargaRemitos;  // DescargaStockRemitos
    bool pide;              // the exit window is asked
  };
  const Caso casos[] = {
      {"FC", "-1", false, "NO", true},
      {"FC", "0", false, "NO", false},
      {"FC", "0", true, "NO", true},
      {"FC", "", true, "NO", false},
      {"RM", "-1", false, "NO", false},
      {"RM", "-1", false, "SI", true},
      {"NP", "-1", false, "SI", false},
      {"PR", "-1", false, "NO", true},
  };
  for (const Caso& c : casos) {
    Linea f;
    f.tipo("Tipo", c.tipo);
    conArticulo(f);
    f.setCfg(QStringLiteral("DescargaStockRemitos"), QLatin1String(c.descargaRemitos));
    f.form.estado.AsignacionAutomaticaDeLoteING = c.loteAutomatico;
    f.g.setTextMatrix(1, col::AuxPidelote, QLatin1String(c.pideLote));
    // The series mark is held at 0, so that a window that opens can be put down to the lot
    // settings under test.
    f.g.setTextMatrix(1, col::AuxPideSerie, QStringLiteral("0"));
    // Entering the article may leave entries of its own in the record. Clearing it here ties what
    // follows to the quantity.
    f.registro.clear();
    EXPECT_TRUE(f.cantidad(QStringLiteral("2")));
    bool pidio = false;
    // The match is on the start of the entry, because the article, the quantity, the lots and a
    // further number follow the name.
    for (const QString& r : f.registro) pidio |= r.startsWith(QLatin1String("PideSerieLote_Salidas"));
    EXPECT_EQ(pidio, c.pide) << c.tipo << " [" << c.pideLote << "] " << c.loteAutomatico << " " << c.descargaRemitos;
  }
}

// The exit window has the last word on the quantity: 2 is typed, the window answers 3, and 3 ends
// up in the edit box as well as in the cell.
TEST(CantidadDeLinea, LaVentanaDeSalidaCambiaLaCantidad) {
  Linea f;
  conArticulo(f);
  f.g.setTextMatrix(1, col::AuxPidelote, QStringLiteral("-1"));
  f.g.setTextMatrix(1, col::AuxNroLote, QStringLiteral("|VIEJO") + QChar(255) + QStringLiteral("|"));
  f.servicios.salidas = [](double& cantidad, QString& lotes, QString& cantidades) {
    cantidad = 3;
    lotes = QStringLiteral("|L7") + QChar(255) + QStringLiteral("|");
    cantidades = QStringLiteral("|3|");
  };
  EXPECT_TRUE(f.cantidad(QStringLiteral("2")));
  // A new quantity discards the lots chosen before the window opens.
  EXPECT_TRUE(f.registro.contains(QStringLiteral("PideSerieLote_Salidas A1 2 [] 101"))) << str(f.registro.join(QLatin1Char('/')));
  EXPECT_EQ(str(f.form.txtEdit2->text()), "3");
  EXPECT_EQ(str(f.en(col::Cant)), "3");
  EXPECT_EQ(f.en(col::AuxNroLote), QStringLiteral("|L7") + QChar(255) + QStringLiteral("|"));
  // The quantities per lot are kept in the column named AuxNroSerie, beside the lots in
  // AuxNroLote. Code that reads this column must expect "|3|" there and not a series number.
  EXPECT_EQ(str(f.en(col::AuxNroSerie)), "|3|");
}

TEST(CantidadDeLinea, LaNotaDeCreditoPideSerieYLote) {
  // Whole-voucher validation: an article that asks for series needs them.
  {
    Linea f;
    f.tipo("Nota de Credito", "NC");
    conArticulo(f);
    f.g.setTextMatrix(1, col::AuxPideSerie, QStringLiteral("-1"));
    // During whole-voucher validation the missing series is refused outright. In the second half,
    // where mRevalidando is left alone, the same situation leads to the series window.
    f.form.estado.mRevalidando = true;
    f.refusal(QStringLiteral("Debe informar el nro de serie para el articulo A1"));
    EXPECT_FALSE(f.cantidad(QStringLiteral("1")));
  }
  // Entered: the series window, then the dispatch of the line's lot, kept for the next line.
  Linea f;
  f.tipo("Nota de Credito", "NC");
  conArticulo(f);
  f.g.setTextMatrix(1, col::AuxPideSerie, QStringLiteral("-1"));
  // These are the series the window hands back. They must be set before the quantity is entered,
  // as the window is asked during that call.
  f.servicios.seriesNuevas = QStringLiteral("|S1|");
  EXPECT_TRUE(f.cantidad(QStringLiteral("1")));
  EXPECT_TRUE(f.registro.contains(QStringLiteral("PideSerieLote A1 1")));
  EXPECT_EQ(str(f.en(col::AuxNroSerie)), "|S1|");
  EXPECT_TRUE(f.registro.contains(QStringLiteral("FrmDespacho ")));
  EXPECT_EQ(str(f.en(col::AuxNroLote)), "D-1");
  // The lot is written to the line and also to the form's state, together with its origin, so that
  // it outlives the row it was entered for.
  EXPECT_EQ(str(f.form.estado.mLoteDespacho), "D-1");
  EXPECT_EQ(str(f.form.estado.mLoteOrigen), "CHINA");
}
}  // namespace validacantidad_test
