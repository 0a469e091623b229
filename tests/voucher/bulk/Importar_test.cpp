// Article lines from a text file on the demo invoice: the layouts the setting names, the fixed
// "OC_" layout, Windows-1252 files with CR LF, refusals marked in the grid, the wait window's
// stop, and the errors of a file that cannot be read or of a line short of fields.
#include "voucher/bulk/BulkFixture.h"

#include "articles/FrmSexoTalleColor.h"
#include "common/AccionesCpte.h"
#include "data/DB_Dll.h"
#include "data/LecturasDeAntemano.h"
#include "data/Settings.h"
#include "data/Session.h"
#include "lookup/EstadoLookup.h"
#include "lookup/ExisteArticulo.h"
#include "platform/db/Recordset.h"
#include "platform/db/Trace.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "platform/ui/WaitWindow.h"
#include "support/TestEnvironment.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "totals/clsTotales.h"
#include "voucher/grids/Grillas.h"
#include "voucher/validation/Validacion.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace importar_test {
namespace {

using bulktest::col::Cant;
using bulktest::col::Descripcion;
using bulktest::col::IdArticulo;

TEST(CargaFormatosImportacion, EligeElFormatoPorElTextoCompleto) {
  struct Caso {
    const char* valor;
    const char* formato;
    const char* tipo;
    const char* separador;
  } casos[] = {
      {"", "Codigo,Descripcion,Cantidad (Sep: TAB)", "CDC", "\t"},
      {" ", "Codigo,Descripcion,Cantidad (Sep: TAB)", "CDC", "\t"},
      {"otra cosa", "Codigo,Descripcion,Cantidad (Sep: TAB)", "CDC", "\t"},
      {"codigo,descripcion,cantidad (sep: ,) COMA", "Codigo,Descripcion,Cantidad (Sep: ,) coma", "CDC", ","},
      {"  Codigo,Cantidad             (Sep: TAB)  ", "Codigo,Cantidad             (Sep: TAB)", "CC", "\t"},
      {"Codigo,Cantidad             (Sep: +) Simbolo mas", "Codigo,Cantidad             (Sep: +) Simbolo mas", "CC", "+"},
      // One inner blank fewer is another text.
      {"Codigo,Cantidad            (Sep: TAB)", "Codigo,Descripcion,Cantidad (Sep: TAB)", "CDC", "\t"},
      {"Codigo (Solo para productos Pesables)", "Codigo (Solo para productos Pesables)", "C", ""},
      {"Cantidad; Codigo; Descripcion; otro (sep ;)", "Cantidad; Codigo; Descripcion; otro (sep ;)", "CCD", ";"},
  };
  for (const Caso& c : casos) {
    QString formato, tipo, separador;
    voucher::InsercionMasiva::CargaFormatosImportacion(QString::fromUtf8(c.valor), formato, tipo, separador);
    EXPECT_EQ(str(formato), c.formato) << c.valor;
    EXPECT_EQ(str(tipo), c.tipo) << c.valor;
    EXPECT_EQ(str(separador), c.separador) << c.valor;
  }
}

TEST(CargaFormatosImportacion, ArchivoOCPorNombreDeMasDeVeinteCaracteres) {
  EXPECT_TRUE(voucher::InsercionMasiva::EsArchivoOC(QStringLiteral("OC_2024_000123_PEDIDO")));   // 21
  EXPECT_TRUE(voucher::InsercionMasiva::EsArchivoOC(QStringLiteral("oc_2024_0001234_PEDIDO")));  // 22
  EXPECT_FALSE(voucher::InsercionMasiva::EsArchivoOC(QStringLiteral("OC_2024_00012_PEDIDO")));   // 20
  EXPECT_FALSE(voucher::InsercionMasiva::EsArchivoOC(QStringLiteral("XOC_2024_000123_PEDIDO")));
}

// A file's quantity: the workstation's thousands separator only between groups of three digits,
// any other single one the decimal separator; what reads as no one number is refused.
TEST(LeeCantidadArchivo, ElPuntoQueNoPuedeSerDeMilesEsElDecimal) {
  using C = voucher::InsercionMasiva;
  struct Caso {
    const char* texto;
    bool numero, rechazada;
    double valor;
  };
  const Caso esAR[] = {
      {"3.5", true, false, 3.5},       {"3,5", true, false, 3.5},      {"1.500", true, false, 1500},
      {"1.234.567", true, false, 1234567}, {"1.234,5", true, false, 1234.5}, {"0.250", true, false, 0.25},
      {"12.50", true, false, 12.5},    {"1.5000", true, false, 1.5},   {"1234.500", true, false, 1234.5},
      {".5", true, false, 0.5},        {"-2.5", true, false, -2.5},    {"", true, false, 0},
      {"7", true, false, 7},           {"1.23.4", false, true, 0},     {"1,5,2", false, true, 0},
      {"3.5,2", false, true, 0},       {"1,234.5", false, true, 0},    {".", false, true, 0},
      {"abc", false, false, 0},
  };
  for (const Caso& c : esAR) {
    const C::CantidadArchivo r = C::LeeCantidadArchivo(QString::fromUtf8(c.texto));
    EXPECT_EQ(r.numero, c.numero) << c.texto;
    EXPECT_EQ(r.rechazada, c.rechazada) << c.texto;
    if (c.numero) EXPECT_DOUBLE_EQ(r.valor, c.valor) << c.texto;
  }
  // A workstation with the decimal point reads the comma by the same rule.
  rt::RegionalGuard punto(rt::Regional::decimalPoint());
  const Caso conPunto[] = {{"3.5", true, false, 3.5}, {"3,5", true, false, 3.5}, {"1,500", true, false, 1500},
                           {"1,234.5", true, false, 1234.5}, {"1.234,5", false, true, 0}};
  for (const Caso& c : conPunto) {
    const C::CantidadArchivo r = C::LeeCantidadArchivo(QString::fromUtf8(c.texto));
    EXPECT_EQ(r.numero, c.numero) << c.texto;
    EXPECT_EQ(r.rechazada, c.rechazada) << c.texto;
    if (c.numero) EXPECT_DOUBLE_EQ(r.valor, c.valor) << c.texto;
  }
}

// The demo invoice, a file written in Windows-1252 and the dialogs of one import.
struct Importacion : bulktest::Comprobante {
  QString archivo(const QString& nombre, const QString& texto) {
    const QString ruta = testsupport::freshFolder(QStringLiteral("importar")) + QLatin1Char('/') + nombre;
    QFile f(ruta);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(rt::toCp1252(texto));
    return ruta;
  }
  void formato(const char* valor) { data::GrabaCfg(QStringLiteral("ImportaMov"), rt::Value(QString::fromUtf8(valor))); }
  void espera(const QString& ruta, const char* formato = "Codigo,Descripcion,Cantidad (Sep: TAB)") {
    dialogs.expectMsgBox()
        .prompt(QStringLiteral("Este proceso toma el contenido del archivo de texto seleccionado para ingresarlo a la "
                               "grilla\r\n") +
                QString::fromUtf8(formato))
        .title(QStringLiteral("Atención"))
        .answer(ui::vbYes);
    dialogs.expectOpenFile().filter(QStringLiteral("Archivos de Texto|*.Txt;")).answer(ruta);
  }
  void completa() { dialogs.expectMsgBox().prompt(QStringLiteral("Proceso Completado!")); }
};

TEST(Importar, FormatoTabConCrLfYAcentos) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  const QString ruta = t.archivo(QStringLiteral("lineas.txt"),
                                 QStringLiteral("1001\tÑandú\t2\r\n\r\nsin separador\r\n \t \t5\r\n1002\tAzucar\t0\r\n"));
  t.espera(ruta);
  t.completa();
  t.bulk().importar();
  EXPECT_EQ(t.dialogs.remaining(), 0);
  ASSERT_GE(t.f.MSFlexGrid2.Rows(), 3);
  EXPECT_EQ(str(t.celda(1, IdArticulo)), "1001");
  EXPECT_EQ(str(t.celda(1, Descripcion)), "YERBA MATE 1 KG");
  EXPECT_EQ(str(t.celda(1, Cant)), "2,00");
  EXPECT_EQ(str(t.celda(2, IdArticulo)), "1002");
  EXPECT_EQ(str(t.celda(2, Cant)), "1,00");  // a quantity of 0 enters as 1
  EXPECT_FALSE(t.f.estado.mCargaAutomatica);
  EXPECT_FALSE(helper::progreso().ventana().isShown());
}

// The lines go in untotalled and the grid unpainted: after the last one the voucher stands
// totalled as any re-total leaves it, its action row carries that total, and the grid paints.
TEST(Importar, ElComprobanteSeTotalizaUnaVezTrasLaUltimaLinea) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  const QString ruta = t.archivo(QStringLiteral("total.txt"), QStringLiteral("1001\tYERBA\t2\r\n1002\tAZUCAR\t3\r\n1003\tX\t1\r\n"));
  t.espera(ruta);
  t.completa();
  t.bulk().importar();
  EXPECT_EQ(t.dialogs.remaining(), 0);
  EXPECT_FALSE(t.f.estado.mTotalAlFinal);
  const rt::Money total = t.f.Totales().mTotal;
  EXPECT_GT(total, rt::Money());
  t.f.validacion().RetotalizaComprobante();
  EXPECT_EQ(t.f.Totales().mTotal, total);
  ASSERT_NE(t.f.VistaMSFlexGrid2, nullptr);
  EXPECT_TRUE(t.f.VistaMSFlexGrid2->updatesEnabled());
  const common::FilaEntradaCpte& entrada = common::FilaEntradaActual();
  ASSERT_FALSE(entrada.FechaHora.isEmpty());
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN' AND FECHAHORA = '") +
                entrada.FechaHora + QLatin1Char('\'');
  data::gDB().AbrirRecordset(sql, rs);
  ASSERT_FALSE(rs.EOF());
  EXPECT_TRUE(rt::toText(rs.value(0)).endsWith(QStringLiteral("$ ") + rt::CStr(rt::Value(total)))) << str(rt::toText(rs.value(0)));
}

// The same lines entered one at a time as the operator enters them: the line's cells written,
// the code cell opened with a double click, its code typed and confirmed with Enter, then the
// quantity the same way once the code passed; each re-totalled and logged as it goes in (the
// road of a file before it was entered as a whole). What the import must leave.
void lineaAlaVez(Importacion& t, const QString& texto) {
  voucher::FrmMvVentas& f = t.f;
  voucher::Grillas& grillas = f.grillas();
  ui::FlexGrid& g = f.MSFlexGrid2;
  const auto teclea = [&](int fila, int columna, const QString& valor) {
    g.setRow(fila);
    g.setCol(columna);
    grillas.MSFlexGrid2_DblClick();
    f.txtEdit2->setText(valor);
    f.estado.mErrorValidacion = false;
    int enter = ui::vbKeyReturn;
    grillas.TxtEdit2_KeyDown(enter, 0);
    return !f.estado.mErrorValidacion;
  };
  for (const QString& linea : texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
    const QStringList campos = linea.split(QLatin1Char('\t'));
    const QString cantidad = campos.value(2);
    const voucher::InsercionMasiva::CantidadArchivo c = voucher::InsercionMasiva::LeeCantidadArchivo(cantidad);
    if (c.rechazada) continue;
    const QString escrita = c.numero ? rt::CStr(rt::Value(c.valor)) : cantidad.trimmed();
    grillas.MostrarPanelesPendientes();
    if (f.txtEdit2->isVisible()) f.txtEdit2->hide();  // a refused quantity's editor, not written back
    int fila = g.Rows() - 1;
    if (!g.TextMatrix(fila, IdArticulo).trimmed().isEmpty() && !f.estado.mErrorValidacion) {
      g.AddItem(QString());
      fila = g.Rows() - 1;
    }
    g.setTextMatrix(fila, IdArticulo, campos.value(0).trimmed());
    g.setTextMatrix(fila, Descripcion, campos.value(1).trimmed());
    if (c.numero) g.setTextMatrix(fila, Cant, escrita);
    f.estado.mCargaAutomatica = true;
    if (teclea(fila, IdArticulo, campos.value(0).trimmed())) {
      grillas.MostrarPanelesPendientes();
      teclea(fila, Cant, c.numero && c.valor == 0 ? QStringLiteral("1") : escrita);
    }
    f.estado.mCargaAutomatica = false;
  }
}

// Everything the voucher shows of its lines: every cell, the refusal marks and the total; the
// dialogs the lines asked for (the import's own aside).
QStringList comprobante(Importacion& t) {
  QStringList l;
  // What the cell events show where the lines left the cursor (the status bar's line panels and
  // the line's labels), before the cells below are visited. The totals' panels (from "BL: " on)
  // are the voucher's total's, written once after the file.
  for (int i = 1; i <= t.f.StatB.Count(); ++i) {
    if (t.f.StatB.Text(i).startsWith(QLatin1String("BL: "))) break;
    l << QStringLiteral("panel %1: ").arg(i) + t.f.StatB.Text(i);
  }
  if (t.f.LBLDetalle) l << QStringLiteral("detalle: ") + t.f.LBLDetalle->text();
  for (const QLabel* info : t.f.lblStockInfo)
    if (info) l << QStringLiteral("info: ") + info->text();
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  // Where the lines left the cursor, the scroll and the cell editor (open on a refused last cell).
  l << QStringLiteral("cursor %1,%2 top %3").arg(g.Row()).arg(g.Col()).arg(g.TopRow());
  const ui::FlexGridEditor& editor = *t.f.txtEdit2;
  l << QStringLiteral("editor %1 '%2' %3 %4 calc %5")
           .arg(editor.isVisible() ? QStringLiteral("open") : QStringLiteral("closed"), editor.text(), editor.DataField())
           .arg(editor.maxLength())
           .arg(t.f.PicCalc->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
  // The window's own: the import's wait window may hold the activation.
  if (const QWidget* foco = t.f.window()->focusWidget()) l << QStringLiteral("focus ") + foco->objectName();
  for (int r = 1; r < g.Rows(); ++r) {
    QStringList celdas;
    for (int c = 0; c < g.Cols(); ++c) celdas << g.TextMatrix(r, c);
    l << QStringLiteral("%1: %2").arg(r).arg(celdas.join(QLatin1Char('|')));
    for (int c : {IdArticulo, Cant}) {
      g.setRow(r);
      g.setCol(c);
      if (g.CellFontBold()) l << QStringLiteral("%1,%2 bold").arg(r).arg(c);
    }
  }
  l << QStringLiteral("total ") + rt::CStr(rt::Value(t.f.Totales().mTotal));
  for (const testsupport::AskedDialog& d : t.dialogs.asked()) {
    if (d.kind == testsupport::DialogKind::openFile || d.prompt.startsWith(QLatin1String("Este proceso")) ||
        d.prompt.startsWith(QLatin1String("Proceso Completado")))
      continue;
    l << testsupport::dialogKindName(d.kind) + QLatin1Char(' ') + d.prompt;
  }
  return l;
}

// The text of the voucher's action row.
QString accion() {
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT SYSTEMUSER FROM V_MV_CPTEACCIONES WHERE Tipo_accion = 'IN' AND FECHAHORA = '") +
                common::FilaEntradaActual().FechaHora + QLatin1Char('\'');
  data::gDB().AbrirRecordset(sql, rs);
  return rs.EOF() ? QString() : rt::toText(rs.value(0));
}

// The file entered as a whole (totalled, logged and shown once, the models with sizes read once)
// leaves the voucher its lines leave one at a time: cells, prices, taxes, refusals, totals and
// the same questions; its action row carries the voucher's total.
TEST(Importar, ElArchivoDejaElComprobanteQueDejanSusLineasUnaAUna) {
  const char* const fueraDeLista = "El Artículo informado no existe en la lista de precios especificada";
  const char* const listaBase = "se tomaran los precios de la lista base";
  struct Caso {
    const char* nombre;
    const char* texto;
    std::vector<std::pair<testsupport::DialogKind, const char*>> avisos;  // in order
    bool otraUnidad = false;  // 1002 of another business unit than the session's
  } casos[] = {
      {"buenas", "1001\tA\t2\r\n1002\tB\t3,5\r\n1004\tC\t1\r\n1001\tD\t0\r\n", {{testsupport::DialogKind::modal, "FrmPideEquivalencia"}}},
      {"inexistentes", "1001\tA\t1\r\nNOEXISTE\tB\t1\r\n1002\tC\t2\r\nZZZ\tD\t1\r\n", {}},
      {"fuera de la lista", "1003\tA\t1\r\n1001\tB\t1\r\n1003\tC\t2\r\n",
       {{testsupport::DialogKind::msgBox, fueraDeLista}, {testsupport::DialogKind::msgBox, fueraDeLista}}},
      {"cantidades malas", "1001\tA\tabc\r\n1002\tB\t2\r\n1001\tC\t1.23.4\r\n1001\tD\t-5\r\n1002\tE\txyz\r\n", {}},
      {"repetidas", "1001\tA\t1\r\n1001\tA\t2\r\n1002\tB\t1\r\n1001\tA\t3\r\n", {}},
      // Read beforehand by code and then by barcode: each line finds what its own lookups find.
      {"por codigo de barras", "7790000005001\tA\t1\r\n1001\tB\t1\r\n7790000005002\tC\t2\r\n2503\tD\t1\r\n",
       {{testsupport::DialogKind::msgBox, listaBase}, {testsupport::DialogKind::msgBox, listaBase},
        {testsupport::DialogKind::msgBox, listaBase}}},
      // Its notice once, from the line's validation, as typed.
      {"otra unidad de negocio", "1001\tA\t1\r\n1002\tB\t2\r\n1004\tC\t1\r\n",
       {{testsupport::DialogKind::msgBox, lookup::kMensajeOtraUnidadNegocio}, {testsupport::DialogKind::modal, "FrmPideEquivalencia"}},
       true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString texto = QString::fromUtf8(c.texto);
    const auto prepara = [&](Importacion& t) {
      if (!t.prepara()) return false;
      long n = 0;
      // 1003 leaves the invoice's list.
      data::gDB().gCnn().Execute(QStringLiteral("DELETE FROM VT_MA_PRECIOS_ARTICULOS WHERE LTRIM(IDARTICULO) = '1003'"), &n);
      // 1001 has minimums in the invoice's deposit.
      data::gDB().gCnn().Execute(QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo) VALUES "
                                                "('                     1001', '   1', 5000, 9000)"),
                                 &n);
      data::Session& s = data::Session::current();
      s.RazonSocialPorUnegocio = c.otraUnidad;
      if (c.otraUnidad) {
        s.UnegocioSesion = QStringLiteral("   1");
        data::gDB().gCnn().Execute(QStringLiteral("UPDATE V_MA_ARTICULOS SET idTipo = CASE WHEN LTRIM(IDARTICULO) = '1002' "
                                                  "THEN '   2' ELSE '   1' END"),
                                   &n);
      }
      return true;
    };
    const auto avisos = [&](Importacion& t) {
      for (const auto& [tipo, texto] : c.avisos) {
        if (tipo == testsupport::DialogKind::modal) t.dialogs.expectModal().form(QString::fromUtf8(texto));
        else t.dialogs.expectMsgBox().promptContains(QString::fromUtf8(texto));
      }
    };
    QStringList esperado, importado;
    {
      Importacion t;
      ASSERT_TRUE(prepara(t)) << c.nombre;
      avisos(t);
      SCOPED_TRACE("una a una");
      lineaAlaVez(t, texto);
      esperado = comprobante(t);
    }
    {
      Importacion t;
      ASSERT_TRUE(prepara(t)) << c.nombre;
      t.espera(t.archivo(QStringLiteral("lineas.txt"), texto));
      avisos(t);
      t.dialogs.expectMsgBox().promptContains("Proceso Completado!");
      t.bulk().importar();
      EXPECT_EQ(t.dialogs.remaining(), 0) << c.nombre;
      importado = comprobante(t);
      EXPECT_TRUE(accion().endsWith(QStringLiteral("$ ") + rt::CStr(rt::Value(t.f.Totales().mTotal)))) << c.nombre << " " << str(accion());
    }
    EXPECT_EQ(str(importado.join(QLatin1Char('\n'))), str(esperado.join(QLatin1Char('\n')))) << c.nombre;
  }
  data::Session::current().RazonSocialPorUnegocio = false;
}

// The answers read beforehand for a run of keys are those of each key's own statement: the
// rows (or none), their columns and values; a key with more than one row, a statement of
// another form and a key not given are not answered.
TEST(LecturasDeAntemano, CadaClaveRespondeLoQueSuPropiaSentencia) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  long n = 0;
  // 1001 gets minimums in a second deposit.
  data::gDB().gCnn().Execute(QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo) VALUES "
                                            "('                     1001', '   1', 5000, 9000)"),
                             &n);
  // An article the server finds by a code typed in other case.
  data::gDB().gCnn().Execute(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK) VALUES "
                                            "('CASO1                    ', 'OTRA CAJA', 'UN  ', 'UN  ')"),
                             &n);
  const auto clave = [](const char* c) { return helper::utiles().AjustaCodigo(QString::fromUtf8(c), 25); };
  const auto literal = [&](const char* c) { return data::gDB().SQLValue(rt::Value(clave(c)), QStringLiteral("'")); };
  const auto filas = [](db::Recordset& rs) {
    QStringList l;
    if (rs.State() == db::adStateClosed) return QStringList{QStringLiteral("cerrado")};
    QStringList nombres;
    for (int c = 0; c < rs.fieldCount(); ++c) nombres << rs.column(c).name;
    l << nombres.join(QLatin1Char('|'));
    for (; !rs.EOF(); rs.MoveNext()) {
      QStringList v;
      for (int c = 0; c < rs.fieldCount(); ++c) v << (rs.value(c).isNull() ? QStringLiteral("<null>") : rt::toText(rs.value(c)));
      l << v.join(QLatin1Char('|'));
    }
    return l;
  };
  const QString articulo = QStringLiteral("SELECT *, IDUNIDAD AS UDBASE FROM V_MA_ARTICULOS WHERE IDARTICULO = ");
  const QString barra = QStringLiteral("SELECT *, IDUNIDAD AS UDBASE FROM V_MA_ARTICULOS WHERE codigobarra = ");
  const QString lista = QStringLiteral("SELECT * FROM V_MA_PRECIOS with(nolock) WHERE IDARTICULO = ");
  const QString minimos = QStringLiteral("SELECT * FROM V_TA_DEPOSITO_MM with(nolock) WHERE idarticulo = ");
  const QString enLista = QStringLiteral(" AND IDLISTA = '   1' AND TIPOLISTA = 'V'");
  struct Caso {
    QString sentencia;
    bool respondida;
  } casos[] = {
      {articulo + literal("1001"), true},
      {articulo + literal("NOEXISTE"), true},  // read and not found: no row
      {barra + literal("7790000005001"), true},
      {barra + literal("1001"), true},
      {lista + literal("1001") + enLista, true},
      {minimos + literal("1002"), true},
      {minimos + literal("1001"), false},  // two rows
      {articulo + literal("1003"), false},         // not among the keys
      {articulo + literal("caso1"), false},        // its row holds the code in other case
      {articulo + literal("1001") + QStringLiteral(" OR IDARTICULO = ") + literal("1002"), false},
      {QStringLiteral("SELECT TOP 1 * FROM V_MA_PRECIOS with(nolock) WHERE IDARTICULO = ") + literal("1001"), false},
  };
  const data::LecturasDeAntemano antemano(
      {clave("1001"), clave("1002"), clave("NOEXISTE"), clave("7790000005001"), clave("caso1")});
  for (const Caso& c : casos) {
    db::Recordset propia;
    QString sql = c.sentencia;
    data::gDB().AbrirRecordset(sql, propia);
    db::Recordset leida;
    EXPECT_EQ(data::LecturasDeAntemano::abre(c.sentencia, leida), c.respondida) << str(c.sentencia);
    if (c.respondida) EXPECT_EQ(filas(leida), filas(propia)) << str(c.sentencia);
  }
  // Keys added later (codes found by another one) are read by the shapes already read, for
  // themselves; a key added twice or already there changes nothing.
  data::LecturasDeAntemano::agrega({clave("1003"), clave("1003"), clave("1001")});
  for (const QString& sentencia : {articulo + literal("1003"), articulo + literal("1001"), lista + literal("1003") + enLista}) {
    db::Recordset propia;
    QString sql = sentencia;
    data::gDB().AbrirRecordset(sql, propia);
    db::Recordset leida;
    EXPECT_TRUE(data::LecturasDeAntemano::abre(sentencia, leida)) << str(sentencia);
    EXPECT_EQ(filas(leida), filas(propia)) << str(sentencia);
  }
}

// The articles a file names by their barcodes are read beforehand as the file's own codes: no
// line sends its own statements for their list price, minimums or unit equivalence.
TEST(Importar, LosArticulosHalladosPorCodigoDeBarrasSeLeenDeAntemano) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  t.espera(t.archivo(QStringLiteral("barras.txt"),
                     QStringLiteral("1001\tA\t1\r\n7790000005001\tB\t1\r\n7790000005002\tC\t2\r\n1002\tD\t1\r\n")));
  for (int n = 0; n < 2; ++n) t.dialogs.expectMsgBox().promptContains("se tomaran los precios de la lista base");
  t.completa();
  QFile::remove(db::trace::filePath());
  db::trace::setEnabled(true);
  t.bulk().importar();
  db::trace::setEnabled(false);
  EXPECT_EQ(t.dialogs.remaining(), 0);
  EXPECT_EQ(t.filas().mid(0, 4), (QStringList{QStringLiteral("1001|1,00"), QStringLiteral("2501|1,00"), QStringLiteral("2502|2,00"),
                                              QStringLiteral("1002|1,00")}));
  QFile traza(db::trace::filePath());
  ASSERT_TRUE(traza.open(QIODevice::ReadOnly));
  QStringList propias;
  for (const QByteArray& l : traza.readAll().split('\n')) {
    const QString linea = QString::fromUtf8(l);
    // A first row (TOP 1) is never read beforehand.
    if (!linea.startsWith(QLatin1String("  = SELECT")) || linea.contains(QLatin1String(" LIMIT 1"))) continue;
    for (const char* forma : {"VT_MA_PRECIOS_ARTICULOS WHERE IDARTICULO = '", "V_MA_PRECIOS WHERE IDARTICULO = '",
                              "V_TA_DEPOSITO_MM WHERE idarticulo = '", "s_ta_equiv WHERE idarticulo = '"})
      if (linea.contains(QLatin1String(forma), Qt::CaseInsensitive) &&
          (linea.contains(QLatin1String("2501'")) || linea.contains(QLatin1String("2502'"))))
        propias << linea;
  }
  traza.close();
  QFile::remove(db::trace::filePath());
  EXPECT_TRUE(propias.isEmpty()) << str(propias.join(QLatin1Char('\n')));
}

// A model with size variants still asks for their distribution within a file.
TEST(Importar, UnModeloConTallesPideSuDistribucion) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  t.espera(t.archivo(QStringLiteral("lineas.txt"), QStringLiteral("1001\tA\t1\r\n8002\tZ\t2\r\n")));
  t.dialogs.expectModal().form(QStringLiteral("FrmSexoTalleColor"));
  t.dialogs.expectMsgBox().promptContains("Proceso Completado!");
  t.bulk().importar();
  EXPECT_EQ(t.dialogs.remaining(), 0);
}

TEST(ModelosConVariantes, CadaParteAntesDeUnaBarraSinMayusculas) {
  const QSet<QString> m = articles::ModelosConVariantes({QStringLiteral("8002|H|40|NEGRO   "), QStringLiteral("Ab|1")});
  EXPECT_EQ(m, (QSet<QString>{QStringLiteral("8002"), QStringLiteral("8002|h"), QStringLiteral("8002|h|40"), QStringLiteral("ab")}));
  EXPECT_TRUE(articles::ModelosConVariantes({QStringLiteral("SINBARRA")}).isEmpty());
}

// Stops the wait window at the given line: its stop button pressed while that line is typed.
class GrillasQueDetienen : public voucher::Grillas {
 public:
  GrillasQueDetienen(voucher::FrmMvVentas& f, int enLinea) : Grillas(f), enLinea_(enLinea) {}
  void TxtEdit2_KeyDown(int& KeyCode, int Shift) override {
    Grillas::TxtEdit2_KeyDown(KeyCode, Shift);
    if (form.MSFlexGrid2.Col() != 0 && ++lineas_ == enLinea_) {
      QWidget* w = helper::progreso().ventana().window();
      if (auto* b = w ? w->findChild<QPushButton*>(QStringLiteral("stop")) : nullptr) b->click();
    }
  }

 private:
  int enLinea_;
  int lineas_ = 0;
};

TEST(Importar, FormatosDeLaConfiguracion) {
  struct Caso {
    const char* nombre;
    const char* formato;
    const char* texto;
    QStringList filas;
  } casos[] = {
      {"cuatro campos", "Cantidad; Codigo; Descripcion; otro (sep ;)", "3;1001;Yerba;x\r\n2;1003;Aceite;y;z\r\n",
       {"1001|3,00", "1003|2,00", "|"}},
      {"codigo y cantidad con mas", "Codigo,Cantidad             (Sep: +) Simbolo mas", "1001+4\r1002+5\r",
       {"1001|4,00", "1002|5,00", "|"}},
      // Weighed articles: the code alone; a quantity the code carries wins, a plain code enters 1.
      {"solo codigo", "Codigo (Solo para productos Pesables)", "3*1002\r\n1001\r\n\r\n",
       {"1002|3,00", "1001|1,00", "|"}},
      // Quantities are doubles: eight digits arrive whole (the form then refuses so long a quantity).
      {"cantidad grande", "Codigo,Cantidad             (Sep: ,) coma", "1001,12345678\r\n", {"1001|12345678"}},
      {"decimales", "Codigo,Cantidad             (Sep: +) Simbolo mas", "1001+2,5\r\n", {"1001|2,50", "|"}},
  };
  for (const Caso& c : casos) {
    Importacion t;
    ASSERT_TRUE(t.prepara()) << c.nombre;
    t.formato(c.formato);
    t.espera(t.archivo(QStringLiteral("lineas.txt"), QString::fromUtf8(c.texto)), c.formato);
    t.completa();
    t.bulk().importar();
    EXPECT_EQ(t.dialogs.remaining(), 0) << c.nombre;
    EXPECT_EQ(t.filas(), c.filas) << c.nombre << " " << str(t.filas().join(QLatin1Char(' ')));
  }
}

// Quantities written with a point and with a comma enter as their value; a line whose quantity
// reads as no one number does not enter and the end names it.
TEST(Importar, CantidadesConPuntoYConComa) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  t.espera(t.archivo(QStringLiteral("lineas.txt"),
                     QStringLiteral("1001\tA\t3.5\r\n1002\tB\t3,5\r\n1003\tC\t1.500\r\n1001\tD\t1.23.4\r\n1002\tE\t0.25\r\n")));
  t.dialogs.expectMsgBox().prompt(
      QStringLiteral("Proceso Completado!\r\n\r\nNo se ingresaron estas líneas: su cantidad no es un número válido\r\n"
                     "Línea 4: 1001\tD\t1.23.4"));
  t.bulk().importar();
  EXPECT_EQ(t.dialogs.remaining(), 0);
  EXPECT_EQ(t.filas(), (QStringList{"1001|3,50", "1002|3,50", "1003|1500,00", "1002|0,25", "|"})) << str(t.filas().join(QLatin1Char(' ')));
}

TEST(Importar, ElPesoDeLaEtiquetaDeBalanzaGana) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  lookup::estadoLookup().TIPOEAN = QStringLiteral("0CCCCCPPPPPP");  // labels with the weight
  data::Session::current().UnidadKG = QStringLiteral("KG");
  t.formato("Codigo (Solo para productos Pesables)");
  t.espera(t.archivo(QStringLiteral("lineas.txt"), QStringLiteral("012340015000\r\n")),
           "Codigo (Solo para productos Pesables)");
  t.completa();
  t.bulk().importar();
  // The cheese by the kilo: the label's 1,5 kg, not the line's 1.
  EXPECT_EQ(t.filas().value(0), QStringLiteral("01234|1,50"));
}

TEST(Importar, ArchivoOCLeeCodigoUnidadYCantidadConComas) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  t.formato("Codigo,Cantidad             (Sep: TAB)");  // the setting does not count for OC_ files
  const QString ruta = t.archivo(QStringLiteral("OC_0001_00001234_PEDIDO.txt"), QStringLiteral("1001,UN,6\r\n"));
  t.espera(ruta, "Codigo,Cantidad             (Sep: TAB)");
  t.completa();
  t.bulk().importar();
  EXPECT_EQ(t.filas(), (QStringList{"1001|6,00", "|"}));
}

TEST(Importar, RechazosMarcadosSinCuadrosYLaGrillaCortadaATresFilas) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  g.setRows(6);  // five rows before the import
  for (int r = 1; r < 6; ++r) g.setTextMatrix(r, 50, QStringLiteral("x"));
  // An unknown code mid-file leaves no trace; a quantity that is no number is refused in the
  // grid and the next line goes on; an unknown code at the end stays, bold.
  const QString ruta = t.archivo(QStringLiteral("lineas.txt"),
                                 QStringLiteral("1001\tA\t1\r\nNOEXISTE\tB\t1\r\n1002\tC\tabc\r\n1003\tD\t2\r\nÑ99\tE\t1\r\n"));
  t.espera(ruta);
  t.completa();
  t.bulk().importar();
  EXPECT_EQ(t.dialogs.remaining(), 0);
  const QStringList filas = t.filas();
  ASSERT_GE(filas.size(), 4) << str(filas.join(QLatin1Char(' ')));
  // The cut kept rows 1 and 2; the file's lines begin in the last one.
  EXPECT_EQ(str(filas[0]), "|");
  EXPECT_EQ(str(filas[1]), "1001|1,00");
  // "abc" was refused on 1002's row; 1003 then took that row.
  EXPECT_EQ(str(filas[2]), "1003|2,00");
  ASSERT_EQ(filas.size(), 4) << str(filas.join(QLatin1Char(' ')));
  EXPECT_EQ(str(t.celda(4, IdArticulo)), "Ñ99");
  EXPECT_EQ(str(t.celda(4, Descripcion)), "Codigo Inexistente");
  g.setRow(4);
  g.setCol(IdArticulo);
  EXPECT_TRUE(g.CellFontBold());
}

TEST(Importar, CantidadNoNumericaEnLaUltimaLineaQuedaMarcada) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  t.espera(t.archivo(QStringLiteral("lineas.txt"), QStringLiteral("1001\tA\tabc\r\n")));
  t.completa();
  t.bulk().importar();
  ui::FlexGrid& g = t.f.MSFlexGrid2;
  EXPECT_EQ(str(t.celda(1, IdArticulo)), "1001");
  EXPECT_FALSE(t.celda(1, Descripcion).isEmpty());
  EXPECT_NE(str(t.celda(1, Descripcion)), "YERBA MATE 1 KG");  // the refusal's message
  g.setRow(1);
  g.setCol(Cant);
  EXPECT_TRUE(g.CellFontBold());
}

TEST(Importar, LaDetencionTerminaConProcesoCompletadoYConservaLoIngresado) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  t.f.instala<GrillasQueDetienen>(1);
  t.espera(t.archivo(QStringLiteral("lineas.txt"), QStringLiteral("1001\tA\t1\r\n1002\tB\t1\r\n1003\tC\t1\r\n")));
  t.completa();
  t.bulk().importar();
  EXPECT_EQ(t.dialogs.remaining(), 0);
  EXPECT_EQ(t.filas().first(), QStringLiteral("1001|1,00"));
  EXPECT_FALSE(t.filas().join(QLatin1Char(' ')).contains(QLatin1String("1002")));
}

TEST(Importar, NoAlConfirmarOArchivoCanceladoNoCambiaNada) {
  Importacion t;
  ASSERT_TRUE(t.prepara());
  t.dialogs.expectMsgBox().promptContains("Este proceso toma").answer(ui::vbNo);
  t.bulk().importar();
  t.dialogs.expectMsgBox().promptContains("Este proceso toma").answer(ui::vbYes);
  t.dialogs.expectOpenFile();  // cancelled
  t.bulk().importar();
  EXPECT_EQ(t.dialogs.remaining(), 0);
  EXPECT_EQ(t.filas(), QStringList{QStringLiteral("|")});
}

TEST(Importar, ErroresDelArchivoPorManejaError) {
  {  // A file that cannot be opened: the error box, then no completion message.
    Importacion t;
    ASSERT_TRUE(t.prepara());
    t.espera(QStringLiteral("/nonexistent/lineas.txt"));
    t.dialogs.expectMsgBox().promptContains("lineas.txt").answer(ui::vbAbort);
    t.bulk().importar();
    EXPECT_EQ(t.dialogs.remaining(), 0);
  }
  {  // A line short of its description and quantity: Ignore leaves the missing fields empty.
    Importacion t;
    ASSERT_TRUE(t.prepara());
    t.espera(t.archivo(QStringLiteral("lineas.txt"), QStringLiteral("1001\tA\t7\r\n1002\tB\r\n")));
    t.dialogs.expectMsgBox().promptContains("Subíndice").answer(ui::vbIgnore);
    t.completa();
    t.bulk().importar();
    EXPECT_EQ(t.dialogs.remaining(), 0);
    // 1002 takes 1, not the 7 of the line before.
    EXPECT_EQ(t.filas(), (QStringList{"1001|7,00", "1002|1,00", "|"})) << str(t.filas().join(QLatin1Char(' ')));
  }
}

}  // namespace
}  // namespace importar_test
