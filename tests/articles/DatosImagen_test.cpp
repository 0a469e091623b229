// The article data panel over real rows: the stock entries with the pending orders, the load of
// an article (its entries, shading, notes, the offer valid at the server's present moment), the
// panel's place, the stock card and the picture viewer.
#include "articles/FrmImgNew.h"
#include "articles/frmDatosImagen.h"

#include "common/Scripts.h"
#include "data/MenuExes.h"
#include "data/SettingsFixture.h"
#include "platform/db/Literals.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Value.h"
#include "platform/runtime/Units.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace datosimagen_test {
namespace {

using articles::frmDatosImagen;

// Article codes are stored aligned right in 25 characters, so "1" becomes 24 blanks and a 1. Rows
// inserted with a bare code would not match the padded code that the panel looks for.
QString art(const char* codigo) { return QStringLiteral("%1").arg(QLatin1String(codigo), 25); }

// The base class loads the rows first and the scripted dialogs come after it. Tests declare the
// session before the panel, so the panel is destroyed while the database and the dialogs still
// exist.
struct Sesion : settingstest::SesionPrueba {
  explicit Sesion(const QString& filas) : SesionPrueba(filas) {}
  testsupport::ScriptedDialogs dialogs;
};

// Caption=value of every entry of the grid, the empty last row left out.
QStringList entradas(const ui::FlexGrid& g) {
  QStringList r;
  // Starts at 1 to skip the heading row. Blank separator rows are dropped as well, so a position
  // in this list is not a row number of the grid; tests that care about position walk the grid
  // itself.
  for (int i = 1; i < g.Rows(); ++i)
    if (!g.TextMatrix(i, 1).isEmpty() || !g.TextMatrix(i, 2).isEmpty()) r << g.TextMatrix(i, 1) + u'=' + g.TextMatrix(i, 2);
  return r;
}

// The warehouse code is aligned right in four characters, "1" becoming '   1'. The statement ends
// in a line break, so the row helpers can be joined with + into one script.
QString stock(const char* codigo, const char* deposito, double cantidad) {
  return QStringLiteral("INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES ('%1', '%2', %3)\n")
      .arg(art(codigo), QStringLiteral("%1").arg(QLatin1String(deposito), 4))
      .arg(cantidad);
}

// Writes an order's header and its one line, tied by the same TC, number and complement.
// `finalizada` goes to the header, and the pending quantity fills the three quantity columns
// alike.
QString pedido(const char* id, int finalizada, const char* codigo, double pendiente) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FINALIZADA) VALUES ('NP', '%1', 0, 'C1', %2)\n"
                        "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, CANTIDADAFACTURAR, "
                        "CANTIDADAFACTURARUD) VALUES ('NP', '%1', 0, '%3', %4, %4, %4)\n")
      .arg(QLatin1String(id))
      .arg(finalizada)
      .arg(art(codigo))
      .arg(pendiente);
}

// A purchase order of the article into warehouse "   1" in the unit `unidad`.
QString ordenCompra(const char* id, const char* entrega, int finalizado, const char* codigo, const char* unidad,
                    double pendiente) {
  // The base unit is fixed as UN while the line's own unit varies. That lets a case match an
  // article through either of the two: a line in CJ still matches an article kept in UN.
  return QStringLiteral("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FechaEntrega, FINALIZADO, ANULADA) "
                        "VALUES ('OC', '%1', 0, 'P1', '%2', %3, 0)\n"
                        "INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, IDARTICULO, IDUNIDAD, "
                        "IdUnidadBase, CANTIDADAFACTURAR, CANTIDADAFACTURARUD, IdDeposito) VALUES ('OC', '%1', 0, 'P1', '%4', "
                        "'%5', 'UN', %6, %6, '   1')\n")
      .arg(QLatin1String(id), QLatin1String(entrega))
      .arg(finalizado)
      .arg(art(codigo), QLatin1String(unidad))
      .arg(pendiente);
}

// An article with no more than code, description and unit, so that the optional entries of the
// panel stay out.
QString articulo(const char* codigo, const char* unidad = "UN") {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) VALUES ('%1', 'ART %2', '%3')\n")
      .arg(art(codigo), QLatin1String(codigo), QLatin1String(unidad));
}

}  // namespace

// ---- cargaStock ----

TEST(CargaStock, EntradasDeStockPedidosYOrdenesDeCompra) {
  struct Caso {
    const char* nombre;
    // Balances of zero get no row, and the total appears from two warehouses up: 5 + 2,5 = 7,50.
    // What is available is that total less the open orders, 7,50 - 4 = 3,50, and never goes below
    // zero, as with 5 against 9.
    QString filas;
    // The purchase entry adds a date when something is pending. The quantity, 4, comes from the
    // open order, but the date, 28/12/2026, is the latest of all the article's orders, even one
    // already finished.
    QStringList esperado;
  } casos[] = {
      {"sin filas de stock, nada; ni pendientes", articulo("1") + pedido("000100000001X", 0, "1", 3), {}},
      {"todo en cero", articulo("1") + stock("1", "1", 0) + stock("1", "2", 0),
       {"Stock Disponible=0,00", "O.Compra Pendientes=0,00"}},
      {"un deposito, sin total", articulo("1") + stock("1", "1", 5),
       {"Saldo Dep. 1=5,00", "Stock Disponible=5,00", "O.Compra Pendientes=0,00"}},
      {"dos depositos, total y pedidos; el finalizado no cuenta",
       articulo("1") + stock("1", "1", 5) + stock("1", "2", 2.5) + pedido("000100000001X", 0, "1", 4) +
           pedido("000100000002X", 1, "1", 100),
       {"Saldo Dep. 1=5,00", "Saldo Dep. 2=2,50", "Saldo Total=7,50", "Pedidos Pendientes.=4", "Stock Disponible=3,50",
        "O.Compra Pendientes=0,00"}},
      {"pedidos por encima del stock: disponible 0", articulo("1") + stock("1", "1", 5) + pedido("000100000001X", 0, "1", 9),
       {"Saldo Dep. 1=5,00", "Pedidos Pendientes.=9", "Stock Disponible=0,00", "O.Compra Pendientes=0,00"}},
      {"orden de compra pendiente: la ultima entrega de cualquier orden",
       articulo("1") + stock("1", "1", 5) + ordenCompra("000100000001X", "2026-12-20T00:00:00", 0, "1", "UN", 4) +
           ordenCompra("000100000002X", "2026-12-28T00:00:00", 1, "1", "UN", 9),
       {"Saldo Dep. 1=5,00", "Stock Disponible=5,00", "O.Compra Pendientes=4,00 | 28/12/2026"}},
      {"ordenes sin cantidad pendiente: sin fecha",
       articulo("1") + stock("1", "1", 5) + ordenCompra("000100000002X", "2026-12-28T00:00:00", 1, "1", "UN", 9),
       {"Saldo Dep. 1=5,00", "Stock Disponible=5,00", "O.Compra Pendientes=0,00"}},
      {"ninguna unidad coincide: 0",
       articulo("1", "KG") + stock("1", "1", 5) + ordenCompra("000100000001X", "2026-12-20T00:00:00", 0, "1", "CJ", 4),
       {"Saldo Dep. 1=5,00", "Stock Disponible=5,00", "O.Compra Pendientes=0,00"}},
      {"la unidad base coincide", articulo("1") + stock("1", "1", 5) +
                                      ordenCompra("000100000001X", "2026-12-20T00:00:00", 0, "1", "CJ", 4),
       {"Saldo Dep. 1=5,00", "Stock Disponible=5,00", "O.Compra Pendientes=4,00 | 20/12/2026"}},
  };
  for (const Caso& c : casos) {
    // A new session and a new panel for each case, so that no rows or entries pass from one case
    // to the next.
    Sesion s(c.filas);
    frmDatosImagen panel;
    panel.cargaStock(QStringLiteral("1"));
    EXPECT_EQ(entradas(panel.MSFlexGrid1), c.esperado) << c.nombre;
    // The load leaves an empty row at the end even when it adds no entry; cargarArticulo's shading
    // reaches that row too.
    EXPECT_TRUE(panel.MSFlexGrid1.TextMatrix(panel.MSFlexGrid1.Rows() - 1, 1).isEmpty()) << c.nombre;
  }
}

TEST(CargaStock, DisponibleEnNegritaYProcedimientoConLosCodigosAjustados) {
  Sesion s(articulo("1") + stock("1", "1", 5));
  frmDatosImagen panel;
  panel.cargaStock(QStringLiteral(" 1 "));
  // Counted from the end: the last row is the empty one, the row before it holds the purchase
  // orders, and the third from the end the available stock.
  const int disponible = panel.MSFlexGrid1.Rows() - 3;
  EXPECT_EQ(panel.MSFlexGrid1.TextMatrix(disponible, 1), QStringLiteral("Stock Disponible"));
  EXPECT_TRUE(panel.MSFlexGrid1.cellFontBold(disponible, 1));
  EXPECT_TRUE(panel.MSFlexGrid1.cellFontBold(disponible, 2));
  // The code was given as " 1 ", so it must be trimmed before it is padded to 25 characters. The
  // warehouse goes padded to four in the same way.
  EXPECT_TRUE(s.script->sent.contains(QStringLiteral("EXEC DBO.KV_OC_PENDIENTE '") + art("1") + QStringLiteral("','   1'")));
  // A quote in the code reaches the procedure doubled, not as the end of its text.
  EXPECT_EQ(panel.PedidoEnOtrasOCsxDeposito(QStringLiteral("UN"), QStringLiteral("A'1"), QStringLiteral("1")), 0);
  EXPECT_TRUE(s.script->last().contains(QStringLiteral("'A''1")));
}

// ---- cargarArticulo ----

namespace {

// An article with every optional entry filled and stock of 5 and 3 in two warehouses.
// `stockoferta` is a text placed unquoted in the statement, so cases can pass a negative number.
// The blanks around the picture's path and before Misiones are deliberate: the path is expected
// trimmed, the other value as stored.
QString completo(const char* stockoferta) {
  return QStringLiteral(
             "INSERT INTO V_TA_MARCAS (IdMarca, Descripcion) VALUES ('   1', 'DEL SUR')\n"
             "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE) VALUES ('P1', 'PROVEEDOR UNO')\n"
             "INSERT INTO V_TA_UNIDAD (IdUnidad, Descripcion) VALUES ('UN', 'Unidad')\n"
             "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Descripabrev, IDUNIDAD, IdMarca, CuentaProveedor, "
             "Presentacion, codigobarra, ubicacion_habitual, PuntoPedido, PuntoMaximo, procedencia, StockOferta, notas, "
             "Observaciones, RutaImagen) VALUES ('%1', 'YERBA', 'YER', 'UN', '   1', 'P1', 'Paquete', '779', 'G1', 10, 50, "
             "' Misiones', %2, 'Nota', 'Obs', ' Imagenes\\1.jpg ')\n")
             .arg(art("1"), QLatin1String(stockoferta)) +
         stock("1", "1", 5) + stock("1", "2", 3);
}

// A sales offer in list 1: 90 as the offer price, 85 from the quantity 6 and 80 from 12. The dates
// carry no quotes in the template because dateLiteral supplies the complete literal.
QString oferta(const QDateTime& desde, const QDateTime& hasta) {
  return QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, FhOfertaDesde, FhOfertaHasta, Precio5, "
                        "cantidadof2, precio9, CantidadOf3, PRECIO10) VALUES ('   1', '%1', 'V', %2, %3, 90, 6, 85, 12, 80)\n")
      .arg(art("1"), db::dateLiteral(desde), db::dateLiteral(hasta));
}

}  // namespace

TEST(CargarArticulo, EntradasDelArticuloYSombreado) {
  Sesion s(completo("0"));
  frmDatosImagen panel;
  // The list is given, but no offer exists and StockOferta is 0, so the entries end with the
  // purchase orders.
  panel.cargarArticulo(QStringLiteral("1"), QStringLiteral("1"), false);
  EXPECT_EQ(entradas(panel.MSFlexGrid1),
            (QStringList{QString::fromUtf8("Presentación=Paquete"), "Marca=DEL SUR", "Cod. Barra=779", "Cod. Prov.=P1 PROVEEDOR UNO",
                         "Ubicacion=G1", "Minimo / Maximo =10 / 50 Unidad", "Mas datos = Misiones", "Saldo Dep. 1=5,00",
                         "Saldo Dep. 2=3,00", "Saldo Total=8,00", "Stock Disponible=8,00", "O.Compra Pendientes=0,00"}));
  // Rows 1, 3 ... 13 shaded, the trailing empty row 13 included; column 0 never.
  const ui::FlexGrid& g = panel.MSFlexGrid1;
  // Heading, twelve entries and the empty last row make 14. The loop below depends on this count,
  // so the test stops here if it differs.
  ASSERT_EQ(g.Rows(), 14);
  for (int r = 1; r < g.Rows(); ++r) {
    const int64_t esperado = r % 2 ? frmDatosImagen::kGrisClaro : ui::FlexGrid::kDefaultColor;
    EXPECT_EQ(g.cellBackColor(r, 1), esperado) << r;
    EXPECT_EQ(g.cellBackColor(r, 2), esperado) << r;
    EXPECT_EQ(g.cellBackColor(r, 0), ui::FlexGrid::kDefaultColor) << r;
  }
  // The notes box closes each of its three blocks with a line of 52 dashes: the two descriptions
  // together, then the notes, then the remarks.
  const QString guiones(52, u'-');
  EXPECT_EQ(panel.TxtNotas->toPlainText(),
            QStringLiteral("YERBA\nYER\n") + guiones + QStringLiteral("\nNota\n") + guiones + QStringLiteral("\nObs\n") + guiones +
                QStringLiteral("\n"));
  // The stored path has a blank at both ends; the panel keeps it trimmed, and the viewer later
  // shows it as its caption.
  EXPECT_EQ(panel.RutaImagenArticulo, QStringLiteral("Imagenes\\1.jpg"));
  EXPECT_EQ(panel.ArticuloFicha, QStringLiteral("1"));
}

// Presentation, brand, barcode and location vanish when empty, but supplier and minimum/maximum
// keep their rows. What remains of these are the separators: a blank between the supplier's code
// and name, and " / " plus the blank before the unit's description.
TEST(CargarArticulo, ArticuloSinDatosMuestraProveedorYMinimoMaximo) {
  Sesion s(articulo("1") + stock("1", "1", 2));
  frmDatosImagen panel;
  panel.cargarArticulo(QStringLiteral("1"), QString(), false);
  EXPECT_EQ(entradas(panel.MSFlexGrid1), (QStringList{"Cod. Prov.= ", "Minimo / Maximo = /  ", "Saldo Dep. 1=2,00",
                                                      "Stock Disponible=2,00", "O.Compra Pendientes=0,00"}));
}

TEST(CargarArticulo, ValidacionFinalMismoArticuloCodigoEnBlancoEInicializa) {
  Sesion s(completo("0"));
  QWidget voucher;
  frmDatosImagen panel;
  panel.cargarArticulo(QStringLiteral("1"), QString(), false);
  const QStringList cargado = entradas(panel.MSFlexGrid1);
  // Taken after the first load as the mark to compare with: if the number of statements sent has
  // not grown, nothing was read again.
  const qsizetype enviados = s.script->sent.size();

  // The whole-voucher validation changes nothing, not even the stock card's article.
  panel.cargarArticulo(QStringLiteral("2"), QString(), true);
  // Both codes are checked because they serve different ends: ArticuloMostrado tells whether a
  // load would repeat the article on show, and ArticuloFicha is the one handed to the stock card.
  EXPECT_EQ(panel.ArticuloFicha, QStringLiteral("1"));
  EXPECT_EQ(panel.ArticuloMostrado, QStringLiteral("1"));
  // The same article in other case or with blanks reads nothing.
  for (const char* mismo : {" 1 ", "1"}) panel.cargarArticulo(QString::fromUtf8(mismo), QString(), false);
  // Covers the calls since the count was taken, the final validation included, so neither that
  // call nor the repeated codes went to the database.
  EXPECT_EQ(s.script->sent.size(), enviados);
  EXPECT_EQ(entradas(panel.MSFlexGrid1), cargado);

  // A blank code empties nothing and leaves the stock card without an article.
  panel.cargarArticulo(QStringLiteral("  "), QString(), false);
  EXPECT_EQ(entradas(panel.MSFlexGrid1), cargado);
  // The message has to be announced before the click, because the click does not return until the
  // dialog is answered.
  s.dialogs.expectMsgBox().prompt(QStringLiteral("Debe seleccionar un articulo")).style(ui::vbOKOnly);
  panel.cmdFichaStock->click();

  // After inicializa the same article loads again.
  panel.inicializa(voucher);
  EXPECT_TRUE(entradas(panel.MSFlexGrid1).isEmpty());
  // An emptied grid keeps two rows, the heading and one blank row.
  EXPECT_EQ(panel.MSFlexGrid1.Rows(), 2);
  // The code is the one loaded at the start. It is read again because inicializa has forgotten the
  // article on show; otherwise this call would count as a repetition and leave the grid empty.
  panel.cargarArticulo(QStringLiteral("1"), QString(), false);
  EXPECT_EQ(entradas(panel.MSFlexGrid1), cargado);
}

TEST(CargarArticulo, OfertaVigenteEnElMomentoDelServidor) {
  // The limits are set around the server's clock, the one the panel compares with. An offer that
  // ended 60 seconds ago or begins in an hour tells a comparison of full moments from one of dates
  // alone.
  const QDateTime ahora = common::FechaServidor();
  struct Caso {
    const char* nombre;
    const char* stockoferta;
    QString oferta;
    const char* lista;
    // True when the three conditions meet: a stock for the offer above zero, a list on the voucher
    // and the present moment between the two limits.
    bool muestra;
  } casos[] = {
      {"vigente", "30", oferta(ahora.addDays(-1), ahora.addSecs(3600)), "1", true},
      {"termino hace un minuto, hoy", "30", oferta(ahora.addDays(-1), ahora.addSecs(-60)), "1", false},
      {"empieza en una hora", "30", oferta(ahora.addSecs(3600), ahora.addDays(2)), "1", false},
      {"stockoferta 0", "0", oferta(ahora.addDays(-1), ahora.addDays(1)), "1", false},
      {"stockoferta negativo", "-5", oferta(ahora.addDays(-1), ahora.addDays(1)), "1", false},
      {"lista del comprobante en blanco", "30", oferta(ahora.addDays(-1), ahora.addDays(1)), " ", false},
  };
  for (const Caso& c : casos) {
    Sesion s(completo(c.stockoferta) + c.oferta);
    frmDatosImagen panel;
    panel.cargarArticulo(QStringLiteral("1"), QString::fromUtf8(c.lista), false);
    const QStringList e = entradas(panel.MSFlexGrid1);
    // This entry hangs on the offer's stock alone. It is expected with 30 even when the offer has
    // expired, has not begun or the voucher has no list, and it is missing with 0 and -5.
    EXPECT_EQ(e.contains(QStringLiteral("OFERTA HASTA AGOTAR=") + QLatin1String(c.stockoferta)),
              rt::toDouble(rt::Value(QString::fromUtf8(c.stockoferta))) > 0)
        << c.nombre;
    EXPECT_EQ(e.contains(QStringLiteral("Ofertas disponibles=")), c.muestra) << c.nombre;
    if (!c.muestra) continue;
    const ui::FlexGrid& g = panel.MSFlexGrid1;
    const int fin = e.indexOf(QStringLiteral("O.Compra Pendientes=0,00"));
    // The search for the row below has no end of its own, so the test must stop here if the
    // purchase entry is not in the grid.
    ASSERT_GE(fin, 0);
    // One empty row after the stock, the offer's title in bold, an empty row before the prices.
    int r = 1;
    while (g.TextMatrix(r, 1) != QLatin1String("O.Compra Pendientes")) ++r;
    EXPECT_TRUE(g.TextMatrix(r + 1, 1).isEmpty());
    EXPECT_EQ(g.TextMatrix(r + 2, 1), QStringLiteral("Ofertas disponibles"));
    EXPECT_TRUE(g.cellFontBold(r + 2, 1));
    EXPECT_TRUE(g.TextMatrix(r + 3, 2).contains(QStringLiteral(" a "))) << g.TextMatrix(r + 3, 2).toStdString();
    EXPECT_EQ(g.TextMatrix(r + 3, 1), QStringLiteral("Vigencia"));
    EXPECT_TRUE(g.TextMatrix(r + 4, 1).isEmpty());
    // The quantity breaks read as caption and price: from CantidadOf2 = 6 comes "Más de 6" with
    // 85, and from CantidadOf3 = 12 "Más de 12" with 80.
    EXPECT_EQ(e.mid(e.size() - 3), (QStringList{"Precio Oferta=90", QString::fromUtf8("Más de 6=85"), QString::fromUtf8("Más de 12=80")}));
    // The offer rows are never shaded.
    for (int f = r + 1; f < g.Rows(); ++f) EXPECT_EQ(g.cellBackColor(f, 1), ui::FlexGrid::kDefaultColor) << f;
  }
}

// ---- Place, stock card, pictures ----

TEST(DatosImagen, AlLadoDelComprobanteConSuAltura) {
  // The braces matter: with parentheses, Sesion s(QString()) would declare a function instead of
  // creating the session.
  Sesion s{QString()};
  QWidget voucher;
  voucher.setGeometry(40, 30, 600, 500);
  frmDatosImagen panel;
  panel.inicializa(voucher);
  // The panel starts at the voucher's right edge, 40 + 600, plus a gap of 20 twips. Its top is 0
  // and does not follow the voucher's 30.
  EXPECT_EQ(panel.pos(), QPoint(40 + 600 + rt::twipsToPixels(20), 0));
  EXPECT_EQ(panel.height(), 500);
  EXPECT_EQ(panel.windowTitle(), QStringLiteral("Datos Articulos"));
}

namespace {

// A program of the family that writes its command line to `salida`.
void creaPrograma(const QString& nombre, const QString& salida) {
  QFile f(QDir(rt::programFolder()).filePath(nombre));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The script writes to a temporary name and then renames it. A rename shows the file whole, so
  // whoever waits for `salida` to exist cannot read half a line.
  f.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp'\nmv '%1.tmp' '%1'\n").arg(salida).toUtf8());
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The stock card runs as a process of its own, so its output may come after the click returns.
// Waits up to 20 seconds while events go on being handled; if the file never comes, the result is
// an empty text and the comparison fails.
QString espera(const QString& archivo) {
  (void)QTest::qWaitFor([&] { return QFile::exists(archivo); }, 20000);
  QFile f(archivo);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

}  // namespace

TEST(DatosImagen, FichaDeStockConElArticulo) {
  Sesion s(completo("0") + QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', "
                                          "'ProgramaFichaStock', 'ficha_panel')\n"));
  // A fresh folder for the output, so that a file from an earlier run cannot pass for this one's.
  const QString salida = QDir(testsupport::freshFolder(QStringLiteral("ficha"))).filePath(QStringLiteral("linea.txt"));
  creaPrograma(QStringLiteral("ficha_panel"), salida);
  frmDatosImagen panel;
  // No article has been loaded yet, so the button asks for one instead of starting the program.
  s.dialogs.expectMsgBox().prompt(QStringLiteral("Debe seleccionar un articulo"));
  panel.cmdFichaStock->click();

  panel.cargarArticulo(QStringLiteral("1"), QString(), false);
  panel.cmdFichaStock->click();
  EXPECT_EQ(espera(salida), data::LineaProgramaHermano(QStringLiteral("@IDARTICULO=1")));

  // A code that would add an item of its own starts nothing.
  QFile::remove(salida);
  // The semicolon separates items on the command line, so this code would read as the article 1
  // followed by a user item. The panel accepts it as an article, and the refusal comes when the
  // line is built.
  panel.cargarArticulo(QStringLiteral("1;@Usuario=ADMIN"), QString(), false);
  s.dialogs.expectMsgBox().promptContains(QStringLiteral("El dato IDARTICULO"));
  panel.cmdFichaStock->click();
  EXPECT_EQ(s.dialogs.remaining(), 0);
  // The earlier output was deleted, so the file would exist again if the program had been started.
  EXPECT_FALSE(QFile::exists(salida));
}

namespace {

// A picture of `ancho` x `alto` pixels, all red, written to `ruta` under the program folder.
QString imagen(const QString& ruta, int ancho, int alto) {
  // Paths come with backslashes, as the database stores them, and are turned into slashes so that
  // they name folders on any platform.
  const QString archivo = QDir(rt::programFolder()).filePath(QString(ruta).replace(u'\\', u'/'));
  QDir().mkpath(QFileInfo(archivo).path());
  QImage i(ancho, alto, QImage::Format_RGB32);
  i.fill(Qt::red);
  // The format is given because Qt would otherwise choose it by the extension, and some of these
  // files end in .jpg. BMP loses nothing, so the red stays exact for `rojo`.
  i.save(archivo, "BMP");
  return archivo;
}

// Compares for the exact colour, so a pixel blended at the picture's edge does not count as red.
bool rojo(const QLabel& l, int x, int y) { return l.pixmap().toImage().pixelColor(x, y) == QColor(Qt::red); }

}  // namespace

TEST(DatosImagen, MiniaturaYVisorDeLaImagenCompleta) {
  Sesion s(completo("0") + QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', "
                                          "'RutaImagenes', 'Imagenes\\')\n") +
           articulo("2"));
  // The thumbnail lies in thumbs3 under the article's code, while the full picture is found
  // through the path in the article's row. Both are needed: one fills the panel, the other the
  // viewer.
  imagen(QStringLiteral("Imagenes/thumbs3/1.bmp"), 40, 30);
  imagen(QStringLiteral("Imagenes/1.jpg"), 20, 20);
  frmDatosImagen panel;
  // The folder is already known before an article is loaded, so the setting has to be in the
  // database when the panel is created.
  EXPECT_EQ(panel.CarpetaImagenes, QStringLiteral("Imagenes\\"));
  panel.cargarArticulo(QStringLiteral("1"), QString(), false);
  EXPECT_FALSE(panel.Picture1->Picture.isNull());
  EXPECT_FALSE(panel.PicImagen->pixmap().isNull());

  // "Ver imagen" and the double-click open a fresh viewer captioned with the path.
  for (int vez = 0; vez < 2; ++vez) {
    // The viewer is modal and would hold the test, so what to do inside it is set beforehand. The
    // cast relies on the form's name having been matched, and reject closes the window so that the
    // click can return.
    s.dialogs.expectModal().form(QStringLiteral("FrmImgNew")).drive([](QDialog& d) {
      auto& v = static_cast<articles::FrmImgNew&>(d);
      EXPECT_EQ(v.windowTitle(), QStringLiteral("Imagenes\\1.jpg"));
      EXPECT_FALSE(v.Image1.isNull());
      d.reject();
    });
    // The first round goes through the button and the second through AbreVisor; both must lead to
    // the same viewer.
    if (vez == 0) panel.CmdVer->click();
    else panel.AbreVisor();
  }
  EXPECT_EQ(s.dialogs.remaining(), 0);

  // Without a thumbnail nor a full-size picture: no picture, no message, no viewer.
  panel.cargarArticulo(QStringLiteral("2"), QString(), false);
  // Article 2 has no pictures, so the ones from article 1 must be cleared, not left on show.
  EXPECT_TRUE(panel.Picture1->Picture.isNull());
  EXPECT_TRUE(panel.PicImagen->pixmap().isNull());
  panel.CmdVer->click();
  // The two dialogs are the viewers opened above, so the last click opened nothing and gave no
  // message.
  EXPECT_TRUE(s.dialogs.asked().size() == 2u);
}

TEST(FrmImgNew, AjustaLaImagenCentradaSinAgrandarla) {
  Sesion s{QString()};
  // The wide picture is halved, 200 x 100 to 100 x 50, leaving (100 - 50) / 2 = 25 above. The tall
  // one is reduced to a quarter, 25 x 100, and its margin of 37,5 is cut to 37. The small one
  // keeps its size, with margins of 30 and 40.
  struct Caso {
    const char* nombre;
    int ancho, alto;       // the picture, pixels
    QRect dibujada;        // where it is drawn in a 100 x 100 box
  } casos[] = {
      {"ancha: a lo ancho de la caja, centrada en alto", 200, 100, QRect(0, 25, 100, 50)},
      {"chica: su tamano, centrada", 40, 20, QRect(30, 40, 40, 20)},
      {"alta y mas grande: al alto de la caja", 100, 400, QRect(37, 0, 25, 100)},
  };
  for (const Caso& c : casos) {
    // The name comes from the size, 200 x 100 giving 200100.bmp, so the cases do not overwrite
    // each other's file.
    const QString ruta = QStringLiteral("visor/%1.bmp").arg(c.ancho * 1000 + c.alto);
    imagen(ruta, c.ancho, c.alto);
    articles::FrmImgNew v;
    v.pImagen = ruta;
    v.Form_Load();
    EXPECT_EQ(v.windowTitle(), ruta) << c.nombre;
    // The box gets its 100 x 100 after the load, so the picture must be scaled again for the new
    // size.
    v.Picture1->resize(100, 100);
    v.Escalar_Imagen(v.Image1, v.Picture1);
    const QLabel& l = *v.Picture1;
    const QRect& d = c.dibujada;
    EXPECT_TRUE(rojo(l, d.center().x(), d.center().y())) << c.nombre;
    // The corners are tested one pixel inside and the margins two pixels outside, which leaves
    // room for rounding at the edge. QRect's right and bottom are the last pixels within, not the
    // ones after.
    EXPECT_TRUE(rojo(l, d.left() + 1, d.top() + 1)) << c.nombre;
    EXPECT_TRUE(rojo(l, d.right() - 1, d.bottom() - 1)) << c.nombre;
    // Where the picture touches the side of the box there is no margin to look at, and the point
    // would fall outside the image.
    if (d.left() > 1) EXPECT_FALSE(rojo(l, d.left() - 2, d.center().y())) << c.nombre;
    if (d.top() > 1) EXPECT_FALSE(rojo(l, d.center().x(), d.top() - 2)) << c.nombre;
  }
}

TEST(FrmImgNew, ImagenQueNoCargaPasaPorLaRutinaDeErrores) {
  Sesion s{QString()};
  articles::FrmImgNew v;
  v.pImagen = QStringLiteral("no\\esta.jpg");
  // The error message must name the path. Ignore lets Form_Load go on after the failure, so the
  // window still gets its caption while Image1 stays null.
  s.dialogs.expectMsgBox().promptContains(QStringLiteral("no\\esta.jpg")).answer(ui::vbIgnore);
  v.Form_Load();
  EXPECT_EQ(v.windowTitle(), QStringLiteral("no\\esta.jpg"));
  EXPECT_TRUE(v.Image1.isNull());
  EXPECT_EQ(s.dialogs.remaining(), 0);
}
}  // namespace datosimagen_test
