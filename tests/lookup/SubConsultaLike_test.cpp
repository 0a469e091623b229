/*
 * Checks how a typed text becomes a LIKE statement and how the row picked in the dialog comes
 * back. ArmaConsultaLike takes columns and a filter from the mask file and its options from
 * TA_CONFIGURACION and the session, and returns a statement that the tests compare as text or run
 * on seeded rows. SubConsultaLike adds the messages and the modal form, which are scripted through
 * dialogos before the call because the call waits for the answer. gConsulta() and the session are
 * shared state, so masks, settings and flags must be in place before the statement is built.
 */
#include "ConsultaFixture.h"
#include "data/Session.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "lookup/RegistroMascaraConsulta.h"
#include "lookup/SubConsultaLike.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Conversions.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTreeWidget>
#include <algorithm>

namespace subconsultalike_test {
namespace {

using lookup::ArmaConsultaLike;
using lookup::ConsultaLike;
using lookup::gConsulta;
using lookup::Lib_ClsCons3;
using lookup::RegistroMascaraConsulta;

// The rows are chosen to tell the rules apart. A5 starts with TOR M8 while A1 only contains both
// words; A9 is the suspended article; A4 holds an apostrophe; A5 has no price, and A1 has 100 in
// list 1 and 111 in list 2. A1 sits in two warehouses, so the stock view gives it twice. C2 and P2
// are given up. Changing a row shifts the expected lists of several tests.
const char* kFilas =
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('A1', 'TORNILLO M8 X 20', 0);"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('A2', 'TORNILLO M6', 0);"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('A3', 'TUERCA M8', 0);"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('A4', 'D''ALESSANDRO CLAVO', 0);"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('A5', 'TOR M8 ESPECIAL', 0);"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('A9', 'TORNILLO VIEJO', 1);"
    "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO) VALUES ('1', 'A1', 100);"
    "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO) VALUES ('1', 'A3', 300);"
    "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO) VALUES ('2', 'A1', 111);"
    "INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, PRECIO) "
    "VALUES ('A1', '1', 'TORNILLO M8 X 20', 10, 2, 0, 50);"
    "INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, PRECIO) "
    "VALUES ('A1', '2', 'TORNILLO M8 X 20', 4, 2, 0, 50);"
    "INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, PRECIO) "
    "VALUES ('A3', '1', 'TUERCA M8', 0, 5, 0, 30);"
    "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TIPOVISTA, NUMERO_DOCUMENTO, CONTACTO, Dada_De_Baja) "
    "VALUES ('C1', 'ACME SA', 'CL', '20123456789', 'V1', 0);"
    "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TIPOVISTA, NUMERO_DOCUMENTO, CONTACTO, Dada_De_Baja) "
    "VALUES ('C2', 'ACME BAJA', 'CL', NULL, 'V1', 1);"
    "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TIPOVISTA, NUMERO_DOCUMENTO, CONTACTO, Dada_De_Baja) "
    "VALUES ('C3', 'TORRES', 'CL', '30999111', 'V2', 0);"
    "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TIPOVISTA, Dada_De_Baja) VALUES ('P1', 'PROVEEDOR NORTE', 'PR', 0);"
    "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, TIPOVISTA, Dada_De_Baja) VALUES ('P2', 'PROVEEDOR BAJA', 'PR', 1);"
    "INSERT INTO V_TA_TECNICOS (IDTECNICO, NOMBRE) VALUES ('1', 'CARLOS');"
    "INSERT INTO V_TA_TECNICOS (IDTECNICO, NOMBRE) VALUES ('2', 'MARTA');";

// Adds a private mask path and a known session to the base. A test must write the mask file
// itself, with mascara or mascarasPorDefecto, before it builds a statement. The shared
// consultation object is reset at both ends so that the masks of one test do not reach the next.
class ConsultaLikeTest : public consultatest::BaseConsulta {
 protected:
  ConsultaLikeTest() : BaseConsulta(QString::fromUtf8(kFilas)) {
    lookup::ReiniciaConsulta();
    mascaras = QDir(testsupport::freshFolder(QStringLiteral("like"))).filePath(QStringLiteral("consultas.kvw"));
    Lib_ClsCons3& c = gConsulta();
    c.gUsarMascarasConsultas = true;
    c.gRutaMascaraConsultas = mascaras;
    data::Session& s = data::Session::current();
    // With this flag off, an empty article search lists all the rows; MensajesSinDialogo turns it
    // on to get the message instead.
    s.ClaveConsultaLikeArticulos = false;
    s.VerStockEnConsultas = false;
    s.TextoClientes = QStringLiteral("1.1.3");
    s.TextoProveedores = QStringLiteral("2.1.1");
  }
  ~ConsultaLikeTest() override { lookup::ReiniciaConsulta(); }

  void mascarasPorDefecto() { gConsulta().DefineMascarasConsulta(); }
  void mascara(const char* tabla, const char* columnas, const char* filtro = "") {
    RegistroMascaraConsulta r;
    r.Nombre = QStringLiteral("M");
    r.Tabla = QString::fromUtf8(tabla);
    r.Columnas = QString::fromUtf8(columnas);
    r.Filtro = QString::fromUtf8(filtro);
    lookup::AgregaMascarasConsulta(mascaras, {r});
  }
  // The old row goes first, so a key never ends up with two values; a null valor leaves the
  // setting absent, while an empty text stores an empty value.
  void setting(const char* clave, const char* valor) {
    db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = '%1'").arg(QString::fromUtf8(clave)));
    if (valor)
      db.execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('%1', '%2')")
                     .arg(QString::fromUtf8(clave), QString::fromUtf8(valor)));
  }
  // The rows the statement gives, as the service runs it: the returned column, trimmed, sorted.
  QStringList filas(const ConsultaLike& c) {
    QString sql = Lib_ClsCons3::VistaArticulos(c.Sentencia);
    db::Recordset rs;
    data::gDB().AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
    QStringList r;
    // A closed recordset means that the statement did not open. ADD_FAILURE records it, as FAIL
    // cannot be used in a function that returns a value; without it, the empty list would pass in
    // the cases that expect no rows.
    if (rs.State() == 0) {
      ADD_FAILURE() << "no corre: " << sql.toStdString();
      return r;
    }
    for (; !rs.EOF(); rs.MoveNext()) r << rt::Trim(rt::toText(rs.value(c.CampoDevuelto)));
    data::gDB().CierraRecordset(rs);
    // The statements carry no ORDER BY, so the codes are sorted as text before comparing. Repeated
    // codes stay in the list.
    std::sort(r.begin(), r.end());
    return r;
  }

  QString mascaras;
};

// Blanks between the pieces do not count (the literals of these cases hold no runs of blanks).
QString simple(const QString& s) { return s.simplified(); }

// For articles the setting decides the pattern. With UsaConsultaLIKE at SI, blanks become % and
// the text is wrapped: tor m8 gives '%tor%m8%' and finds A1 and A5. At NO it gives 'tor m8%',
// which only A5 starts with. A search by code adds SUSPENDIDO = 0 and drops the caller's filter,
// so A2 comes back although that filter excludes it, and '%9%' finds nothing because A9 is
// suspended.
TEST_F(ConsultaLikeTest, SentenciasYFilasPorTabla) {
  mascarasPorDefecto();
  // Customers, suppliers and technicians are searched anywhere in the text even when the setting
  // is empty; customers also by document number, which is how 3099 finds C3. Customers keep the
  // Dada_De_Baja test beside a caller's filter, but suppliers lose it, so P2 appears next to P1. A
  // text equal to the session's heading code replaces the LIKE condition and leaves just the
  // Dada_De_Baja test.
  struct Caso {
    const char* nota;
    const char* tabla;
    const char* buscado;
    bool porCodigo;
    const char* filtro;
    const char* like;  // "UsaConsultaLIKE"
    bool stock;
    const char* sentencia;
    // Sorted codes, one per row: TORN on the stock view gives A1 twice, for warehouses 1 and 2,
    // while the case filtered on Deposito = '1' gets it once.
    QStringList filas;
  } casos[] = {
      {"two words, anywhere and in order", "V_MA_ARTICULOS", "tor m8", false, "", "SI", false,
       "SELECT top 1000 V_MA_ARTICULOS.DESCRIPCION,V_MA_ARTICULOS.IDARTICULO FROM V_MA_ARTICULOS with(nolock) "
       "WHERE V_MA_ARTICULOS.DESCRIPCION LIKE '%tor%m8%'",
       {"A1", "A5"}},
      {"two words from the start, as typed", "v_ma_articulos", "tor m8", false, "", "NO", false,
       "SELECT top 1000 V_MA_ARTICULOS.DESCRIPCION,V_MA_ARTICULOS.IDARTICULO FROM v_ma_articulos with(nolock) "
       "WHERE V_MA_ARTICULOS.DESCRIPCION LIKE 'tor m8%'",
       {"A5"}},
      {"by code drops the caller's filter", "V_MA_ARTICULOS", "A", true, "V_MA_ARTICULOS.IDARTICULO <> 'A2'", "", false,
       "SELECT top 1000 V_MA_ARTICULOS.DESCRIPCION,V_MA_ARTICULOS.IDARTICULO FROM V_MA_ARTICULOS with(nolock) "
       "WHERE IdArticulo LIKE 'A%' AND SUSPENDIDO = 0",
       {"A1", "A2", "A3", "A4", "A5"}},
      {"by code, anywhere, blanks kept", "V_MA_ARTICULOS", "9", true, "", "SI", false,
       "SELECT top 1000 V_MA_ARTICULOS.DESCRIPCION,V_MA_ARTICULOS.IDARTICULO FROM V_MA_ARTICULOS with(nolock) "
       "WHERE IdArticulo LIKE '%9%' AND SUSPENDIDO = 0",
       {}},
      {"an apostrophe is searched as typed", "V_MA_ARTICULOS", "d'ales", false, "", "SI", false,
       "SELECT top 1000 V_MA_ARTICULOS.DESCRIPCION,V_MA_ARTICULOS.IDARTICULO FROM V_MA_ARTICULOS with(nolock) "
       "WHERE V_MA_ARTICULOS.DESCRIPCION LIKE '%d''ales%'",
       {"A4"}},
      {"no text, no key required: all", "V_MA_ARTICULOS", "", false, "", "", false,
       "SELECT top 1000 V_MA_ARTICULOS.DESCRIPCION,V_MA_ARTICULOS.IDARTICULO FROM V_MA_ARTICULOS with(nolock)",
       {"A1", "A2", "A3", "A4", "A5", "A9"}},
      {"stock view from the article mask", "STK_MA_ARTICULOS", "TORN", false, "", "", false,
       "SELECT top 1000 STK_MA_ARTICULOS.DESCRIPCION,STK_MA_ARTICULOS.IDARTICULO,Deposito FROM STK_MA_ARTICULOS "
       "with(nolock) WHERE STK_MA_ARTICULOS.DESCRIPCION LIKE 'TORN%'",
       {"A1", "A1"}},
      {"stock columns shown, a warehouse filter", "STK_MA_ARTICULOS", "T", false, "Deposito = '1'", "", true,
       "SELECT top 1000 STK_MA_ARTICULOS.DESCRIPCION,STK_MA_ARTICULOS.IDARTICULO,Deposito,Stock,PuntoPedido FROM "
       "STK_MA_ARTICULOS with(nolock) WHERE STK_MA_ARTICULOS.DESCRIPCION LIKE 'T%' AND Deposito = '1'",
       {"A1", "A3"}},
      {"customer: name or document, not given up", "VT_CLIENTES", "acme", false, "", "", false,
       "SELECT top 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTES with(nolock) WHERE (RAZON_SOCIAL LIKE '%acme%' "
       "OR NUMERO_DOCUMENTO LIKE '%acme%') AND Dada_De_Baja = 0",
       {"C1"}},
      {"customer by document number", "vt_clientes", "3099", false, "", "", false,
       "SELECT top 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM vt_clientes with(nolock) WHERE (RAZON_SOCIAL LIKE '%3099%' "
       "OR NUMERO_DOCUMENTO LIKE '%3099%') AND Dada_De_Baja = 0",
       {"C3"}},
      {"customer with a seller's filter", "VT_CLIENTES", "a", false, "CONTACTO = 'V1'", "", false,
       "SELECT top 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTES with(nolock) WHERE (RAZON_SOCIAL LIKE '%a%' "
       "OR NUMERO_DOCUMENTO LIKE '%a%') AND CONTACTO = 'V1' and Dada_De_Baja = 0",
       {"C1"}},
      {"the customers' heading code lists them all", "VT_CLIENTES", "1.1.3", false, "", "", false,
       "SELECT top 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTES with(nolock) WHERE Dada_De_Baja = 0",
       {"C1", "C3"}},
      {"the second customers' view, on the customers' mask", "VT_CLIENTESvs", "torr", false, "", "", false,
       "SELECT top 1000 RAZON_SOCIAL,CODIGO,CONTACTO FROM VT_CLIENTESvs with(nolock) WHERE (RAZON_SOCIAL LIKE '%torr%' "
       "OR NUMERO_DOCUMENTO LIKE '%torr%') AND Dada_De_Baja = 0",
       {"C3"}},
      {"supplier without a filter", "VT_PROVEEDORES", "prov", false, "", "", false,
       "SELECT top 1000 RAZON_SOCIAL,CODIGO FROM VT_PROVEEDORES with(nolock) WHERE RAZON_SOCIAL LIKE '%prov%' AND "
       "Dada_De_Baja = 0",
       {"P1"}},
      {"supplier with a filter keeps only it", "vt_proveedores", "prov", false, "CODIGO <> 'P9'", "", false,
       "SELECT top 1000 RAZON_SOCIAL,CODIGO FROM VT_PROVEEDORES with(nolock) WHERE RAZON_SOCIAL LIKE '%prov%' AND "
       "CODIGO <> 'P9'",
       {"P1", "P2"}},
      {"the suppliers' heading code", "VT_PROVEEDORES", "2.1.1", false, "", "", false,
       "SELECT top 1000 RAZON_SOCIAL,CODIGO FROM VT_PROVEEDORES with(nolock) WHERE Dada_De_Baja = 0", {"P1"}},
      {"technician", "V_TA_TECNICOS", "mar", false, "", "", false,
       "SELECT top 1000 NOMBRE,IDTECNICO FROM V_TA_TECNICOS with(nolock) WHERE NOMBRE LIKE '%mar%'", {"2"}},
  };
  for (const Caso& k : casos) {
    // Both switches are set afresh for each case, since a value left by the previous one would
    // change the next pattern or column list.
    setting("UsaConsultaLIKE", k.like);
    data::Session::current().VerStockEnConsultas = k.stock;
    const ConsultaLike c = ArmaConsultaLike(QString::fromUtf8(k.tabla), QString::fromUtf8(k.buscado), k.porCodigo,
                                            QString::fromUtf8(k.filtro));
    ASSERT_TRUE(c.consulta) << k.nota;
    EXPECT_EQ(simple(c.Sentencia), simple(QString::fromUtf8(k.sentencia))) << k.nota;
    EXPECT_EQ(filas(c), k.filas) << k.nota;
  }
  EXPECT_TRUE(dialogos.asked().empty());
}

// The setting changes between searches without any reset, so the limit cannot be kept from one
// search to the next. Absent, 0 and abc fall back to 1000; 12.6 is rounded to 13, not cut to 12.
TEST_F(ConsultaLikeTest, LimiteDeFilasLeidoEnCadaBusqueda) {
  mascarasPorDefecto();
  struct Tope {
    const char* valor;
    const char* top;
  } topes[] = {{nullptr, "top 1000 "}, {"0", "top 1000 "}, {"abc", "top 1000 "}, {"250", "top 250 "}, {"12.6", "top 13 "}};
  for (const Tope& t : topes) {
    setting("TopConsArt", t.valor);
    EXPECT_TRUE(ArmaConsultaLike(QStringLiteral("V_TA_TECNICOS"), QStringLiteral("x"), false, QString())
                    .Sentencia.startsWith(QStringLiteral("SELECT ") + QString::fromUtf8(t.top)))
        << (t.valor ? t.valor : "(ausente)");
  }
}

// The filter stored in the mask comes first and the caller's is joined to it. The text prov
// matches P1 and P2; the stored CODIGO <> 'P2' leaves P1, and the caller's CODIGO <> 'P1' then
// leaves none. A stored filter also takes the place of the suppliers' Dada_De_Baja test, as the
// expected end has nothing after it.
TEST_F(ConsultaLikeTest, FiltroGuardadoEnLaMascara) {
  mascara("VT_PROVEEDORES", "|RAZON_SOCIAL|CODIGO|", "CODIGO <> 'P2'");
  mascara("V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO|", "V_MA_ARTICULOS.SUSPENDIDO = 0");
  struct Caso {
    const char* tabla;
    const char* filtro;
    const char* fin;  // the statement's end
    QStringList filas;
  } casos[] = {
      {"VT_PROVEEDORES", "", "WHERE RAZON_SOCIAL LIKE '%prov%' AND CODIGO <> 'P2'", {"P1"}},
      {"VT_PROVEEDORES", "CODIGO <> 'P1'", "AND CODIGO <> 'P2' and CODIGO <> 'P1'", {}},
      // The stock view takes the stored filter of the article mask.
      {"V_MA_ARTICULOS", "", "LIKE '%vie%' AND V_MA_ARTICULOS.SUSPENDIDO = 0", {}},
  };
  setting("UsaConsultaLIKE", "SI");
  for (const Caso& k : casos) {
    // The text vie matches only A9, the suspended article, so an empty result proves that the
    // stored filter took effect.
    const QString buscado = QString::fromUtf8(k.tabla).startsWith(QLatin1String("V_MA")) ? QStringLiteral("vie")
                                                                                          : QStringLiteral("prov");
    const ConsultaLike c = ArmaConsultaLike(QString::fromUtf8(k.tabla), buscado, false, QString::fromUtf8(k.filtro));
    EXPECT_TRUE(simple(c.Sentencia).endsWith(QString::fromUtf8(k.fin))) << c.Sentencia.toStdString();
    EXPECT_EQ(filas(c), k.filas) << k.fin;
  }
  const ConsultaLike stock = ArmaConsultaLike(QStringLiteral("STK_MA_ARTICULOS"), QStringLiteral("T"), false, QString());
  EXPECT_TRUE(stock.Sentencia.contains(QStringLiteral("V_MA_ARTICULOS.SUSPENDIDO = 0"))) << stock.Sentencia.toStdString();
}

// A filter on V_MA_PRECIOS.IDLISTA changes the query: PRECIO is taken from V_MA_PRECIOS, which is
// joined to the articles. The text m8 matches A1, A3 and A5; the join is outer, but the list
// condition in WHERE drops A5, whose joined columns are null, and keeps one of the two price rows
// of A1.
TEST_F(ConsultaLikeTest, ListaDePreciosImagenYPorCodigo) {
  mascara("V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO|PRECIO|");
  setting("UsaConsultaLIKE", "SI");
  const QString lista = QStringLiteral("V_MA_PRECIOS.IDLISTA = '1'");
  // The price of the chosen list, through the join.
  ConsultaLike c = ArmaConsultaLike(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("m8"), false, lista);
  EXPECT_EQ(simple(c.Sentencia),
            simple(QStringLiteral("SELECT top 1000 V_MA_ARTICULOS.DESCRIPCION,V_MA_ARTICULOS.IDARTICULO,V_MA_PRECIOS.PRECIO "
                                  "FROM V_MA_ARTICULOS with(nolock) LEFT OUTER JOIN V_MA_Precios ON "
                                  "V_MA_ARTICULOS.IdArticulo = V_MA_Precios.IdArticulo WHERE V_MA_ARTICULOS.DESCRIPCION "
                                  "LIKE '%m8%' AND V_MA_PRECIOS.IDLISTA = '1'")));
  EXPECT_EQ(filas(c), (QStringList{QStringLiteral("A1"), QStringLiteral("A3")})) << "A5 has no price in list 1";

  // By code with a price list: qualified columns, the list kept beside the suspension test, one
  // row per article at that list's price.
  c = ArmaConsultaLike(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("A1"), true, QStringLiteral("V_MA_PRECIOS.IDLISTA = '2'"));
  // IdArticulo exists in both joined tables, so it must carry the table name or the statement
  // would be ambiguous. Unlike the plain filter that a search by code drops, the price list stays;
  // without it A1 would appear once per list.
  EXPECT_TRUE(simple(c.Sentencia).endsWith(
      QStringLiteral("WHERE V_MA_ARTICULOS.IdArticulo LIKE '%A1%' AND V_MA_ARTICULOS.SUSPENDIDO = 0 AND "
                     "V_MA_PRECIOS.IDLISTA = '2'")))
      << c.Sentencia.toStdString();
  EXPECT_TRUE(c.Sentencia.contains(QStringLiteral("V_MA_PRECIOS.PRECIO")));
  EXPECT_EQ(filas(c), QStringList{QStringLiteral("A1")});
  EXPECT_DOUBLE_EQ(rt::toDouble(db.firstValue(Lib_ClsCons3::VistaArticulos(c.Sentencia), QStringLiteral("PRECIO"))), 111);

  // The picture column, qualified on the stock view.
  setting("ConsultaArticuloConImagen", "si");
  c = ArmaConsultaLike(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("tuer"), false, lista);
  // The raw text is searched here, without simple(), so the two blanks before FROM count.
  EXPECT_TRUE(c.Sentencia.contains(QStringLiteral("V_MA_PRECIOS.PRECIO,RutaImagen  FROM"))) << c.Sentencia.toStdString();
  EXPECT_EQ(filas(c), QStringList{QStringLiteral("A3")});
  // From here the stock columns are shown too. The article mask serves the stock view, which puts
  // its own name before RutaImagen. A3 has a stock of 0 and is still listed.
  data::Session::current().VerStockEnConsultas = true;
  c = ArmaConsultaLike(QStringLiteral("STK_MA_ARTICULOS"), QStringLiteral("tuer"), false, QString());
  EXPECT_TRUE(c.Sentencia.contains(QStringLiteral(",Deposito,Stock,PuntoPedido,STK_MA_ARTICULOS.RutaImagen  FROM")))
      << c.Sentencia.toStdString();
  EXPECT_EQ(filas(c), QStringList{QStringLiteral("A3")});
}

// The mask file exists but has no article record, so the column list falls back to *. The LIKE
// still needs a search column, and DESCRIPCION of the requested table takes that role; the
// returned column is known without a mask as well, so filas can read A3.
TEST_F(ConsultaLikeTest, ArticulosSinMascaraBuscanEnLaDescripcion) {
  mascara("VT_CLIENTES", "|RAZON_SOCIAL|CODIGO|");
  for (const char* tabla : {"V_MA_ARTICULOS", "STK_MA_ARTICULOS"}) {
    const ConsultaLike c = ArmaConsultaLike(QString::fromUtf8(tabla), QStringLiteral("TUER"), false, QString());
    EXPECT_EQ(simple(c.Sentencia), simple(QStringLiteral("SELECT top 1000 * FROM %1 with(nolock) WHERE %1.DESCRIPCION LIKE 'TUER%'")
                                              .arg(QString::fromUtf8(tabla))));
    EXPECT_EQ(filas(c), QStringList{QStringLiteral("A3")}) << tabla;
  }
}

// ---- Through the dialog ----

TEST_F(ConsultaLikeTest, ElegidoVuelveEnResultado) {
  mascarasPorDefecto();
  setting("UsaConsultaLIKE", "SI");
  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    auto& f = static_cast<lookup::Lib_FrmCons3&>(d);
    EXPECT_EQ(f.CampoDevuelto, QStringLiteral("IDARTICULO"));
    EXPECT_TRUE(f.Sql.contains(QStringLiteral("FROM VT_MA_ARTICULOS"))) << f.Sql.toStdString();
    // This also protects topLevelItem(1), which gives null when there are fewer rows. Inside the
    // lambda a failed assertion leaves only the callback, not the test.
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 2);
    QTreeWidgetItem* fila = f.ListView1->topLevelItem(1);
    f.ListView1->setCurrentItem(fila);
    fila->setSelected(true);
    f.CmdAceptar_Click();
  });
  QString resultado = QStringLiteral("viejo");
  lookup::SubConsultaLike(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("tor m8"), resultado);
  // The statement sets no order, so row 1 may be either article; the old value viejo must be gone
  // in both cases.
  EXPECT_TRUE(resultado == QStringLiteral("A1") || resultado == QStringLiteral("A5")) << resultado.toStdString();
  // The returned column is shared state in gConsulta() and must be empty again after use, so that
  // a later consultation does not inherit it.
  EXPECT_EQ(gConsulta().CampoDevuelto, QString());

  // Cancelled: the empty text.
  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    static_cast<lookup::Lib_FrmCons3&>(d).cmdCancelar_Click();
  });
  // The variable still holds the article chosen above, so an empty text proves that cancelling
  // clears it rather than leaving it alone.
  lookup::SubConsultaLike(QStringLiteral("V_TA_TECNICOS"), QStringLiteral("mar"), resultado);
  EXPECT_EQ(resultado, QString());
}

// Three ways to stop before the form opens: no mask record for the suppliers, a record without
// columns for the technicians, and an article text of blanks only while a key is required. In all
// three the caller's variable keeps its value, unlike a cancelled form, which empties it.
TEST_F(ConsultaLikeTest, MensajesSinDialogo) {
  mascara("V_TA_TECNICOS", "");
  mascara("V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO|");
  struct Caso {
    const char* tabla;
    const char* buscado;
    const char* mensaje;
    int estilo;
  } casos[] = {
      {"VT_PROVEEDORES", "x", "No hay seleccionados campos personalizados para la consulta de Proveedores",
       ui::vbCritical},
      {"V_TA_TECNICOS", "x", "No hay seleccionados campos personalizados para la consulta de Tecnicos", ui::vbCritical},
      {"V_MA_ARTICULOS", "  ",
       "Atención, por la gran cantidad de Artículos existentes al consultar se debe ingresar al menos parte de la "
       "clave...",
       ui::vbQuestion},
  };
  data::Session::current().ClaveConsultaLikeArticulos = true;
  for (const Caso& k : casos) {
    dialogos.expectMsgBox()
        .prompt(QString::fromUtf8(k.mensaje))
        .style(k.estilo)
        .title(QStringLiteral("Aviso al Operador"));
    QString resultado = QStringLiteral("sigue");
    lookup::SubConsultaLike(QString::fromUtf8(k.tabla), QString::fromUtf8(k.buscado), resultado);
    EXPECT_EQ(resultado, QStringLiteral("sigue")) << k.tabla;
  }
  EXPECT_EQ(dialogos.asked(testsupport::DialogKind::modal).size(), 0u);
}

// Customers differ from suppliers and technicians: after the message the form still opens, with
// acme ignored and all the columns shown. The count of 3 is C1, C2 and C3, so the given-up C2 is
// included. Accepting a row hands nothing back, and the variable keeps its value.
TEST_F(ConsultaLikeTest, ClientesSinMascaraMuestraTodoSinDevolver) {
  mascara("V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO|");
  dialogos.expectMsgBox()
      .prompt(QStringLiteral("No hay seleccionados campos personalizados para la consulta de Clientes"))
      .style(ui::vbCritical)
      .title(QStringLiteral("Aviso al Operador"));
  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    auto& f = static_cast<lookup::Lib_FrmCons3&>(d);
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 3) << "every customer, no condition";
    EXPECT_GT(f.ListView1->columnCount(), 3) << "all the columns";
    QTreeWidgetItem* fila = f.ListView1->topLevelItem(0);
    f.ListView1->setCurrentItem(fila);
    fila->setSelected(true);
    f.CmdAceptar_Click();
  });
  QString resultado = QStringLiteral("sigue");
  lookup::SubConsultaLike(QStringLiteral("VT_CLIENTES"), QStringLiteral("acme"), resultado);
  EXPECT_EQ(resultado, QStringLiteral("sigue"));
}

// A failing step goes to the common error routine: Ignore goes on, any other answer ends it.
TEST_F(ConsultaLikeTest, ErroresAlManejadorComun) {
  mascarasPorDefecto();
  setting("TopConsArt", "99999999999");  // out of range for the row limit
  // Ignore resumes after the failed read of the limit, so the statement is still built, with the
  // same 1000 as for an absent setting.
  dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error")).answer(ui::vbIgnore);
  const ConsultaLike c = ArmaConsultaLike(QStringLiteral("V_TA_TECNICOS"), QStringLiteral("mar"), false, QString());
  EXPECT_TRUE(c.Sentencia.startsWith(QStringLiteral("SELECT top 1000 "))) << c.Sentencia.toStdString();
  EXPECT_TRUE(dialogos.asked().back().title.contains(QStringLiteral("SubConsultaLike"))) << dialogos.asked().back().title.toStdString();

  // The bad setting is still in the table, so the same error comes up again; with Abort the work
  // ends before the form opens and the variable is left untouched.
  dialogos.expectMsgBox().promptContains(QStringLiteral("Ha ocurrido el Siguiente Error")).answer(ui::vbAbort);
  QString resultado = QStringLiteral("sigue");
  lookup::SubConsultaLike(QStringLiteral("V_TA_TECNICOS"), QStringLiteral("mar"), resultado);
  EXPECT_EQ(resultado, QStringLiteral("sigue"));
  EXPECT_TRUE(dialogos.asked(testsupport::DialogKind::modal).empty());
}

// On the demo database with the masks the start-up writes.
TEST(ConsultaLikeDemo, ArticuloPorParteDeLaDescripcion) {
  testsupport::TestDatabase base;
  // This test has no fixture, so a local object cleans the shared state, also when an assertion
  // ends the test early. It is declared after base and is therefore destroyed before it, while the
  // database still exists.
  struct Limpia {
    ~Limpia() {
      lookup::ReiniciaConsulta();
      data::Session::reset();
    }
  } limpia;
  db::SchemaLoader::applyDemo(base.connection(), db::SchemaLoader::sourceDemoFolder());
  data::Session::reset();
  lookup::ReiniciaConsulta();
  data::DB_Dll& d = data::gDB();
  d.gServidor = QStringLiteral("SQLITE");
  d.gDbName = base.path();
  d.OpenServerADODB(false, 3, QString(), true, false);
  Lib_ClsCons3& c = gConsulta();
  c.gUsarMascarasConsultas = true;
  c.gRutaMascaraConsultas = QDir(testsupport::freshFolder(QStringLiteral("demo"))).filePath(QStringLiteral("consultas.kvw"));
  // Writes the default masks to gRutaMascaraConsultas, so the path must be set first.
  c.DefineMascarasConsulta();
  testsupport::ScriptedDialogs dialogos;
  QString elegido;
  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&](QDialog& dlg) {
    auto& f = static_cast<lookup::Lib_FrmCons3&>(dlg);
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
    QTreeWidgetItem* fila = f.ListView1->topLevelItem(0);
    // IndiceColumna counts from 1 and QTreeWidgetItem::text from 0, hence the minus one. The code
    // is noted before the key press below accepts the form.
    elegido = fila->text(f.IndiceColumna(QStringLiteral("IDARTICULO")) - 1);
    f.ListView1->setCurrentItem(fila);
    fila->setSelected(true);
    // Return is pressed in the list instead of calling CmdAceptar_Click, so the keyboard route to
    // accepting a row is exercised as well.
    QTest::keyClick(f.ListView1, Qt::Key_Return);
  });
  QString resultado;
  // The filter compares text, so the list code carries its three leading blanks.
  lookup::SubConsultaLike(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("YERBA"), resultado, false, false,
                          QStringLiteral("V_MA_PRECIOS.IDLISTA = '   5'"));
  EXPECT_EQ(resultado, QStringLiteral("1001"));
  EXPECT_EQ(rt::Trim(elegido), resultado);
}

}  // namespace
}  // namespace subconsultalike_test
