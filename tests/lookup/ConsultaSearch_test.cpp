/*
 * Checks how the lookup service turns a table name or a caller's SELECT into the statement it
 * runs, and how the list and tree dialogs hand the operator's choice back. The fixture opens a
 * seeded database, resets the service and points it to a mask file in a fresh folder. Cases then
 * add masks or settings and either build a statement and run it, or script a dialog and call
 * ConsultaSearch. The request and the result both travel in the shared object behind gConsulta, so
 * its fields must be set before each search and read after it. The last case does without the
 * fixture and uses the demo data.
 */
#include "ConsultaFixture.h"
#include "data/Startup.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "lookup/Lib_FrmCons3Tree.h"
#include "lookup/RegistroMascaraConsulta.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

namespace consultasearch_test {
namespace {

using lookup::gConsulta;
using lookup::Lib_ClsCons3;
using lookup::RegistroMascaraConsulta;

// Customers and articles come in pairs that a filter can tell apart: C1 is active and C2 has
// Dada_De_Baja set, A1 is on sale and A2 is SUSPENDIDO. T_DEF and v_mv_mutuales are created here
// because the default query takes its columns from the table, so the expected texts depend on
// their number and order.
const char* kFilas =
    "CREATE TABLE T_DEF (ID int NULL, CODIGO varchar(10) NULL, DESCRIPCION varchar(30) NULL, PRECIO money NULL);"
    // The schema's table replaced by one of the columns the default query is about.
    "DROP TABLE v_mv_mutuales;"
    "CREATE TABLE v_mv_mutuales (ID int NULL, NOMBRE varchar(30) NULL, FECHAHORA_GRABACION datetime NULL);"
    "INSERT INTO T_DEF VALUES (1, 'C1', 'UNO', 10);"
    "INSERT INTO T_DEF VALUES (2, 'C2', 'DOS', 20);"
    "INSERT INTO v_mv_mutuales VALUES (7, 'MUTUAL', NULL);"
    "INSERT INTO V_TA_Unidad VALUES ('UN', 'UNIDAD');"
    "INSERT INTO V_TA_STATUS VALUES ('1', 'ALTA', 'A');"
    "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, Unidad) VALUES ('1', 'CENTRAL', '1');"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('A1', 'TORNILLO', 0);"
    "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, SUSPENDIDO) VALUES ('A2', 'TUERCA', 1);"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, Dada_De_Baja) VALUES ('C1', 'A', 'ACME', 'CL', 0);"
    "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, RAZON_SOCIAL, TIPOVISTA, Dada_De_Baja) VALUES ('C2', 'B', 'BAJA', 'CL', 1);"
    "INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('1', 'CENTRO UNO');";

class Consulta : public consultatest::BaseConsulta {
 protected:
  // The base class has already opened the session, which the service needs because it reads
  // settings from the database when it is created. The reset comes before the two assignments so
  // that they fall on the object the case will use.
  Consulta() : BaseConsulta(QString::fromUtf8(kFilas)) {
    lookup::ReiniciaConsulta();
    mascaras = QDir(testsupport::freshFolder(QStringLiteral("mascaras"))).filePath(QStringLiteral("consultas.kvw"));
    Lib_ClsCons3& c = gConsulta();
    c.gUsarMascarasConsultas = true;
    c.gRutaMascaraConsultas = mascaras;
  }
  // A derived destructor runs before its base's, so the service is reset while the session and the
  // database still exist.
  ~Consulta() override { lookup::ReiniciaConsulta(); }

  // Appends one mask to the file, so calls add up within a case and, for a repeated table, the
  // first stays in force. The columns are a list between bars; the first one is also the search
  // column when the caller names none.
  void mascara(const char* tabla, const char* columnas, const char* filtro = "") {
    RegistroMascaraConsulta r;
    r.Nombre = QStringLiteral("M");
    r.Tabla = QString::fromUtf8(tabla);
    r.Columnas = QString::fromUtf8(columnas);
    r.Filtro = QString::fromUtf8(filtro);
    lookup::AgregaMascarasConsulta(mascaras, {r});
  }
  // The old row is deleted first, so a key ends with a single row whether or not it was there
  // before.
  void setting(const char* clave, const char* valor) {
    db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = '%1'").arg(QString::fromUtf8(clave)));
    db.execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('%1', '%2')")
                   .arg(QString::fromUtf8(clave), QString::fromUtf8(valor)));
  }
  // The statement built, checked to run on the test database.
  QString arma(const QString& sql, QString campo = QString(), QString where = QString(), const QString& opcional = QString(),
               bool corre = true) {
    QString sentencia;
    // The field and the condition are passed by reference and rewritten by the service. Here they
    // are copies, so the caller's texts stay as they were.
    EXPECT_TRUE(gConsulta().ArmaSentencia(sql, campo, where, opcional, sentencia)) << sql.toStdString();
    // What the service made of both is kept in the fixture, for cases that check more than the
    // statement.
    campoBusqueda = campo;
    whereFinal = where;
    // Comparing texts would accept a statement the engine refuses, so it is also run, wrapped as a
    // subquery and counted. A refusal is recorded as a failure with the statement and does not cut
    // the case short. Pass corre as false for a statement that is not meant to run.
    if (corre) try {
      db.count(QStringLiteral("(") + sentencia + QStringLiteral(") AS q"));
    } catch (const std::exception& e) {
      ADD_FAILURE() << "no corre: " << sentencia.toStdString() << "\n" << e.what();
    }
    return sentencia;
  }

  QString mascaras;
  QString campoBusqueda;
  QString whereFinal;
};

// Parentheses are added only to a bare comparison: "x = 1" becomes " (x = 1) " with its outer
// blanks, while a condition already in parentheses, a single word and an empty text come back
// unchanged.
TEST_F(Consulta, CondicionYLimite) {
  struct Caso {
    const char* where;
    const char* esperado;
  } casos[] = {{"x = 1", " (x = 1) "}, {"(x = 1)", "(x = 1)"}, {"x", "x"}, {"", ""}};
  for (const Caso& c : casos) {
    QString where = QString::fromUtf8(c.where), campo, s;
    gConsulta().ArmaSentencia(QStringLiteral("SELECT 1"), campo, where, QString(), s);
    // The condition returns with its keyword in front, " WHERE  (x = 1) "; taking out " WHERE "
    // leaves " (x = 1) ", the part under test.
    EXPECT_EQ(where.remove(QStringLiteral(" WHERE ")), QString::fromUtf8(c.esperado)) << c.where;
  }
  struct Tope {
    const char* valor;
    // A null value stands for a key with no row at all, as opposed to an empty text. Absent,
    // empty, zero and non-numeric values all give 1000 rows, and a fraction is rounded, 12.6 to
    // 13.
    int n;
  } topes[] = {{nullptr, 1000}, {"", 1000}, {"0", 1000}, {"abc", 1000}, {"250", 250}, {"12.6", 13}};
  for (const Tope& t : topes) {
    db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'TopConsArt'"));
    if (t.valor) setting("TopConsArt", t.valor);
    EXPECT_EQ(Lib_ClsCons3::LimiteFilas(), t.n) << (t.valor ? t.valor : "(ausente)");
  }
}

// The expected texts are exact down to the double blanks, so a change in how the pieces are joined
// shows up here even if the statement would still run.
TEST_F(Consulta, SentenciasArmadas) {
  mascara("VT_CLIENTES", "|RAZON_SOCIAL|CODIGO|");
  mascara("V_MA_ARTICULOS", "|DESCRIPCION|IDARTICULO|", "IDARTICULO <> 'A9'");
  mascara("V_TA_Unidad", "|Descripcion|IdUnidad|", "IdUnidad = 'UN'");
  mascara("MA_CUENTAS", "||CODIGO|");
  // Neither the mask nor the caller brings a condition, so the customers get Dada_De_Baja = 0 of
  // their own accord, and the order follows the mask's first column.
  EXPECT_EQ(arma(QStringLiteral("VT_CLIENTES")),
            QStringLiteral("SELECT TOP 1000 RAZON_SOCIAL,CODIGO FROM VT_CLIENTES  with(nolock)  WHERE Dada_De_Baja = 0 "
                           "ORDER BY RAZON_SOCIAL"));
  EXPECT_EQ(campoBusqueda, QStringLiteral("RAZON_SOCIAL"));
  // The mask is found although the name is in lower case, and the rows are then read from
  // VT_MA_ARTICULOS while the mask was stored for V_MA_ARTICULOS.
  EXPECT_EQ(arma(QStringLiteral("v_ma_articulos")),
            QStringLiteral("SELECT TOP 1000 DESCRIPCION,IDARTICULO FROM VT_MA_ARTICULOS  with(nolock)  WHERE "
                           "IDARTICULO <> 'A9' ORDER BY DESCRIPCION"));
  EXPECT_EQ(arma(QStringLiteral("V_TA_Unidad"), QString(), QStringLiteral("IdUnidad = 'XX'")),
            QStringLiteral("SELECT TOP 1000 Descripcion,IdUnidad FROM V_TA_Unidad  with(nolock)  WHERE IdUnidad = 'UN' "
                           "ORDER BY Descripcion"))
      << "the mask's filter beats the caller's";
  // The caller's search column replaces the mask's in the order, and the caller's condition takes
  // the place of Dada_De_Baja = 0 instead of being joined to it. A caller that wants only active
  // customers must say so in its condition.
  EXPECT_EQ(arma(QStringLiteral("VT_CLIENTES"), QStringLiteral("CODIGO"), QStringLiteral("CODIGO = 'C1'")),
            QStringLiteral("SELECT TOP 1000 RAZON_SOCIAL,CODIGO FROM VT_CLIENTES  with(nolock)  WHERE  (CODIGO = 'C1')  "
                           "ORDER BY CODIGO"));
  // A list that begins with an empty column: no order, one blank before the hint (the server
  // refuses it; the dialog reports that).
  EXPECT_EQ(arma(QStringLiteral("MA_CUENTAS"), QString(), QString(), QString(), false),
            QStringLiteral("SELECT TOP 1000 ,CODIGO FROM MA_CUENTAS with(nolock) "));
}

// No mask is written here, so the columns come from the table itself, listed from last to first.
// Of the four in T_DEF the last three are taken, PRECIO, DESCRIPCION and CODIGO, and ID is left
// out; v_mv_mutuales has just three and keeps its ID.
TEST_F(Consulta, ConsultaPorDefecto) {
  setting("TopConsArt", "250");
  EXPECT_EQ(arma(QStringLiteral("T_DEF")),
            QStringLiteral("SELECT TOP 250 PRECIO,DESCRIPCION,CODIGO FROM T_DEF  ORDER BY DESCRIPCION"));
  EXPECT_EQ(campoBusqueda, QStringLiteral("DESCRIPCION"));
  EXPECT_EQ(arma(QStringLiteral("v_mv_mutuales")),
            QStringLiteral("SELECT TOP 250 FECHAHORA_GRABACION,NOMBRE,ID FROM v_mv_mutuales  ORDER BY FECHAHORA_GRABACION"));
  // The caller's "X" does not survive: the order is DESCRIPCION, the same as when no field is
  // given, while the condition is kept.
  EXPECT_EQ(arma(QStringLiteral("T_DEF"), QStringLiteral("X"), QStringLiteral("CODIGO = 'C1'")),
            QStringLiteral("SELECT TOP 250 PRECIO,DESCRIPCION,CODIGO FROM T_DEF WHERE   (CODIGO = 'C1')  ORDER BY DESCRIPCION"));
  // These tables are searched by their code, the last column listed, and not by a description. The
  // name goes into the statement as the caller wrote it, so v_ta_deposito stays in lower case.
  struct Fija {
    const char* tabla;
    const char* columnas;
    const char* busqueda;
  } fijas[] = {{"V_TA_Unidad", "Descripcion,IdUnidad", "IdUnidad"},
               {"v_ta_deposito", "Descripcion,Unidad,IdDeposito", "IdDeposito"},
               {"V_TA_STATUS", "Descripcion,Tipo,CodigoEstado", "CodigoEstado"}};
  for (const Fija& f : fijas) {
    EXPECT_EQ(arma(QString::fromUtf8(f.tabla)), QStringLiteral("SELECT TOP 250 %1 FROM %2  ORDER BY %3")
                                                    .arg(QString::fromUtf8(f.columnas), QString::fromUtf8(f.tabla),
                                                         QString::fromUtf8(f.busqueda)));
  }
  // A fixed statement given by the caller wins over everything: it comes back untouched, without
  // the row limit or an order, although a table name was passed too.
  EXPECT_EQ(arma(QStringLiteral("T_DEF"), QString(), QString(), QStringLiteral("SELECT CODIGO FROM T_DEF")),
            QStringLiteral("SELECT CODIGO FROM T_DEF"));
  // The scripted dialogs also record what nobody expected, so this shows that no table above
  // raised a message while its columns were read.
  EXPECT_TRUE(dialogos.asked().empty());
}

// An unreachable path and an empty file must both end in the query of ConsultaPorDefecto. The
// limit is 1000 here because this case sets no TopConsArt.
TEST_F(Consulta, SinArchivoDeMascarasLaConsultaPorDefecto) {
  // Masks in use but the file is missing (its writing failed at start-up): not the bare name.
  gConsulta().gRutaMascaraConsultas = QStringLiteral("/no/existe/consultas.kvw");
  EXPECT_EQ(arma(QStringLiteral("T_DEF")), QStringLiteral("SELECT TOP 1000 PRECIO,DESCRIPCION,CODIGO FROM T_DEF  ORDER BY DESCRIPCION"));
  // An empty file, or one without the table, leads there too.
  QFile(mascaras).open(QIODevice::WriteOnly);
  gConsulta().gRutaMascaraConsultas = mascaras;
  EXPECT_EQ(arma(QStringLiteral("T_DEF")), QStringLiteral("SELECT TOP 1000 PRECIO,DESCRIPCION,CODIGO FROM T_DEF  ORDER BY DESCRIPCION"));
}

TEST_F(Consulta, SentenciaDelLlamador) {
  // The name is replaced wherever it appears and in any case, as table and as qualifier; changing
  // only one of them would leave SUSPENDIDO qualified by a table that is not in the FROM.
  EXPECT_EQ(arma(QStringLiteral("SELECT IDARTICULO FROM v_ma_articulos WHERE V_MA_ARTICULOS.SUSPENDIDO = 0")),
            QStringLiteral("SELECT IDARTICULO FROM VT_MA_ARTICULOS WHERE VT_MA_ARTICULOS.SUSPENDIDO = 0"));
  // What follows the name decides: V_MA_ARTICULOS_X goes on and is another table, so it stays,
  // whereas a prefix such as @Admin_ does not prevent the replacement.
  EXPECT_EQ(Lib_ClsCons3::VistaArticulos(QStringLiteral("select * from V_MA_ARTICULOS_X, @Admin_v_ma_articulos")),
            QStringLiteral("select * from V_MA_ARTICULOS_X, @Admin_VT_MA_ARTICULOS"));
  // A complete SELECT receives only the condition; the row limit, the hint and the order belong to
  // statements built from a table name.
  EXPECT_EQ(arma(QStringLiteral("SELECT CODIGO FROM T_DEF"), QString(), QStringLiteral("CODIGO = 'C1'")),
            QStringLiteral("SELECT CODIGO FROM T_DEF WHERE  (CODIGO = 'C1') "));
  EXPECT_EQ(whereFinal, QStringLiteral(" WHERE  (CODIGO = 'C1') "));
}

// The table does not exist, so reading its columns fails and one message appears, answered with
// Abort. The service still returns true, falls back to an asterisk and keeps the caller's field
// for the order, as it has no column to put in its place. The statement cannot run, hence the
// direct call instead of arma.
TEST_F(Consulta, ColumnasIlegiblesDanAsterisco) {
  dialogos.expectMsgBox().promptContains(QStringLiteral("AbrirRecordset")).answer(ui::vbAbort);
  QString campo = QStringLiteral("MIO"), where, s;
  EXPECT_TRUE(gConsulta().ArmaSentencia(QStringLiteral("NO_EXISTE"), campo, where, QString(), s));
  EXPECT_EQ(s, QStringLiteral("SELECT TOP 1000  *  FROM NO_EXISTE  ORDER BY MIO"));
  EXPECT_EQ(campo, QStringLiteral("MIO"));
  EXPECT_EQ(dialogos.asked().size(), 1u);
}

// Without a search column from the caller, a mask with one column or none is not enough. The
// search then ends at the notice, and no list is opened.
TEST_F(Consulta, MascaraSinColumnaDeBusqueda) {
  mascara("V_TA_TECNICOS", "|NOMBRE|");
  mascara("MA_CONTACTOS", "");
  for (const char* tabla : {"V_TA_TECNICOS", "MA_CONTACTOS"}) {
    dialogos.expectMsgBox()
        .prompt(QStringLiteral("Debe configurar la consulta para esta tabla"))
        .style(ui::vbInformation)
        .title(QStringLiteral("Aviso al operador"));
    Lib_ClsCons3& c = gConsulta();
    // Old values are planted first, so the checks below prove that the failed search erased them.
    // Otherwise a caller could take the previous result for a new choice.
    c.CampoDevuelto = QStringLiteral("IDTECNICO");
    c.ValorDevuelto = QStringLiteral("viejo");
    std::optional<QStringList> campos = QStringList{QStringLiteral("X")};
    QString campo, where;
    c.ConsultaSearch(QString::fromUtf8(tabla), &campos, QString(), campo, where);
    EXPECT_EQ(rt::toText(c.ValorDevuelto), QString());
    EXPECT_FALSE(c.Valores.has_value());
    EXPECT_FALSE(c.Cantidades.has_value());
    EXPECT_FALSE(campos.has_value());
    EXPECT_EQ(c.CampoDevuelto, QString());
  }
  // With a search column of its own the one-column mask serves.
  QString campo = QStringLiteral("NOMBRE"), where, s;
  EXPECT_TRUE(gConsulta().ArmaSentencia(QStringLiteral("V_TA_TECNICOS"), campo, where, QString(), s));
}

TEST_F(Consulta, ArchivoDeMascaras) {
  // Padded with blanks or NULs, any letter case; the first of two records wins.
  RegistroMascaraConsulta r;
  r.Tabla = QStringLiteral("V_TA_Tareas");
  r.Columnas = QStringLiteral("|PRIMERA|");
  QByteArray conNul = r.Bytes();
  // The table name starts at byte 100 and its 11 letters end at byte 110. The rest of the field,
  // 111 to 199, is overwritten with NUL at odd positions and 255 at even ones in place of its
  // normal padding.
  for (int i = 100 + 11; i < 200; ++i) conNul[i] = i % 2 ? '\0' : '\xFF';
  {
    // The inner block closes the file before mascara opens it, so the record is on disk when the
    // second one is added.
    QFile f(mascaras);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conNul);
  }
  mascara("v_ta_tareas", "|SEGUNDA|");
  RegistroMascaraConsulta hallado;
  ASSERT_TRUE(lookup::BuscaMascaraConsulta(mascaras, QStringLiteral(" v_ta_tareas "), hallado));
  EXPECT_EQ(hallado.Columnas.trimmed(), QStringLiteral("|PRIMERA|"));
  // The table name is compared after removing the filler, which the plain Tabla field still holds.
  EXPECT_EQ(hallado.TablaLimpia(), QStringLiteral("V_TA_Tareas"));
  EXPECT_FALSE(lookup::BuscaMascaraConsulta(mascaras, QStringLiteral("OTRA"), hallado));
  // A partial record at the end: the next one lands at n + 1.
  {
    QFile f(mascaras);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("a medias");
  }
  mascara("TERCERA", "|X|");
  QFile f(mascaras);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray datos = f.readAll();
  // Two whole records and 8 stray bytes stood in the file. Exactly three lengths now means the new
  // record took the third place and covered those bytes; added at the very end it would have
  // shifted itself and each record after it.
  ASSERT_EQ(datos.size(), 3 * RegistroMascaraConsulta::kLargoRegistro);
  EXPECT_EQ(datos.mid(2 * RegistroMascaraConsulta::kLargoRegistro + 100, 7), QByteArray("TERCERA"));
  // The record ends with a line break at byte 1200, which makes its length 1202.
  EXPECT_EQ(datos.mid(2 * RegistroMascaraConsulta::kLargoRegistro + 1200), QByteArray("\r\n"));
}

// ---- Lookups through gConsulta, scripted ----

TEST_F(Consulta, BusquedaEnLaListaYLimpieza) {
  // Follows one choice from the request to the cleanup. The script is queued before ConsultaSearch
  // because that call does not return until the modal form has closed.
  mascara("VT_CLIENTES", "|RAZON_SOCIAL|CODIGO|");
  Lib_ClsCons3& c = gConsulta();
  c.CampoDevuelto = QStringLiteral("CODIGO");
  c.UsaCantidades = true;
  c.CmpsDevueltos = QStringList{QStringLiteral("RAZON_SOCIAL")};
  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    auto& f = static_cast<lookup::Lib_FrmCons3&>(d);
    EXPECT_EQ(f.CampoDevuelto, QStringLiteral("CODIGO"));
    EXPECT_TRUE(f.UsaCantidades);
    EXPECT_FALSE(f.OrdenarPorLwv) << "the statement has its own order";
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 1) << "Dada_De_Baja = 0";
    EXPECT_EQ(f.FiltroInicial, QStringLiteral("AC"));
    f.ListView1->setCurrentItem(f.ListView1->topLevelItem(0));
    f.ListView1->topLevelItem(0)->setSelected(true);
    f.CmdAceptar_Click();
  });
  QString campo, where;
  // The service's own list of wanted fields is passed by pointer, so the search can empty it as
  // well; the values arrive in Valores.
  c.ConsultaSearch(QStringLiteral("VT_CLIENTES"), &c.CmpsDevueltos, QStringLiteral("AC"), campo, where);
  EXPECT_EQ(rt::Trim(rt::toText(c.ValorDevuelto)), QStringLiteral("C1")) << "callers read it trimmed";
  EXPECT_EQ(*c.Valores, (QStringList{QStringLiteral("ACME")}));
  EXPECT_TRUE(c.Cantidades.has_value());
  // The request is cleared once served, so that the next search does not inherit its field, its
  // list or its check boxes. UsaCantidades is the exception: it stays on until the caller turns it
  // off.
  EXPECT_EQ(c.CampoDevuelto, QString());
  EXPECT_FALSE(c.CmpsDevueltos.has_value());
  EXPECT_FALSE(c.Checks);
  EXPECT_TRUE(c.UsaCantidades);
  EXPECT_EQ(campo, QStringLiteral("RAZON_SOCIAL"));
}

// Checks asks for several rows at once, and the checked ones come back in Valores. It lasts for
// one search only, which is why the second search below opens without setting it.
TEST_F(Consulta, MultipleConChecksYCancelar) {
  Lib_ClsCons3& c = gConsulta();
  c.Checks = true;
  c.CampoDevuelto = QStringLiteral("CodigoEstado");
  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    auto& f = static_cast<lookup::Lib_FrmCons3&>(d);
    EXPECT_TRUE(f.CheckBoxes);
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(f.ListView1->topLevelItem(0)->checkState(0), Qt::Unchecked) << "every row unchecked first";
    f.CmdTodos_Click();
    f.CmdAceptar_Click();
  });
  QString campo, where;
  c.ConsultaSearch(QStringLiteral("V_TA_STATUS"), nullptr, QString(), campo, where, QString(), false, QStringLiteral("1"));
  EXPECT_EQ(*c.Valores, (QStringList{QStringLiteral("   1")})) << "the cell as shown";
  EXPECT_FALSE(c.Checks);

  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    static_cast<lookup::Lib_FrmCons3&>(d).cmdCancelar_Click();
  });
  // A value is planted so that cancelling must be seen to erase it: the caller recognises a
  // cancelled search by the empty value and the absent Valores.
  c.ValorDevuelto = QStringLiteral("x");
  c.ConsultaSearch(QStringLiteral("SELECT CODIGO FROM T_DEF"), nullptr, QString(), campo, where);
  EXPECT_EQ(rt::toText(c.ValorDevuelto), QString());
  EXPECT_FALSE(c.Valores.has_value());
}

TEST_F(Consulta, BusquedaEnElArbol) {
  Lib_ClsCons3& c = gConsulta();
  c.CampoDevuelto = QStringLiteral("CODIGO");
  c.UsaCantidades = true;
  // The true passed to ConsultaSearch below selects the tree in place of the list; the fields set
  // on the service reach it in the same way.
  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3Tree")).drive([](QDialog& d) {
    auto& f = static_cast<lookup::Lib_FrmCons3Tree&>(d);
    EXPECT_EQ(f.CampoDevuelto, QStringLiteral("CODIGO"));
    // The node's key is not the value returned: the cost centre with code 1 is found as A1, and
    // the search gives back 1.
    f.TreeV->setCurrentItem(f.Nodo(QStringLiteral("A1")));
    f.CmdAceptar_Click();
  });
  std::optional<QStringList> campos = QStringList{QStringLiteral("X")};
  QString campo, where;
  c.ConsultaSearch(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO"), &campos, QString(), campo, where,
                   QString(), true);
  EXPECT_EQ(rt::toText(c.ValorDevuelto), QStringLiteral("1"));
  EXPECT_EQ(c.CampoDevuelto, QString());
  EXPECT_FALSE(campos.has_value());
  EXPECT_FALSE(c.Checks);
  EXPECT_TRUE(c.UsaCantidades);
}

// The settings are written before a new object is built, because they are read on creation; the
// one behind gConsulta was already in use by the fixture.
TEST_F(Consulta, LecturaDeAjustesAlCrear) {
  setting("MostrarStockenConsultas", "SI");
  setting("Stk_Nivel1", "255");
  setting("Stk_Nivel2", "");
  setting("UsaConsultaLike", "si");
  Lib_ClsCons3 c;
  EXPECT_EQ(c.MuestraStock, QStringLiteral("SI"));
  EXPECT_EQ(rt::toText(c.StkNivel1), QStringLiteral("255"));
  EXPECT_EQ(c.StkNivel2.intValue(), 0) << "an empty text reads 0";
  EXPECT_EQ(rt::toText(c.StkNivel3), QStringLiteral(" ")) << "the blank of an absent key is kept";
  ASSERT_TRUE(c.CmpsDevueltos.has_value());
  ASSERT_TRUE(c.Valores.has_value());
  EXPECT_FALSE(c.Cantidades.has_value());
  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    // The setting was stored as "si" in lower case and still counts as yes. The form receives it
    // along with the stock levels, so it does not depend on the shared object.
    EXPECT_TRUE(static_cast<lookup::Lib_FrmCons3&>(d).CfgUsaConsultaLIKE);
    EXPECT_EQ(rt::toText(static_cast<lookup::Lib_FrmCons3&>(d).StkNivel1), QStringLiteral("255"));
  });
  QString campo, where;
  c.ConsultaSearch(QStringLiteral("SELECT CODIGO FROM T_DEF"), nullptr, QString(), campo, where);
}

// On the demo database, with the mask file the start-up writes: a customer by table name.
TEST(ConsultaDemo, ClientePorNombreDeTabla) {
  testsupport::TestDatabase base;
  // Locals are destroyed in reverse order, so this one has to be declared after the database. A
  // destructor is used because a failed ASSERT leaves the function at once and would skip cleanup
  // written at the end.
  struct Limpia {
    ~Limpia() {
      lookup::ReiniciaConsulta();
      data::Session::reset();
    }
  } limpia;  // before the database goes, whatever way the test ends
  db::SchemaLoader::applyDemo(base.connection(), db::SchemaLoader::sourceDemoFolder());
  data::Session::reset();
  lookup::ReiniciaConsulta();
  data::DB_Dll& d = data::gDB();
  d.gServidor = QStringLiteral("SQLITE");
  d.gDbName = base.path();
  d.OpenServerADODB(false, 3, QString(), true, false);
  const QString ruta = QDir(testsupport::freshFolder(QStringLiteral("demo"))).filePath(QStringLiteral("consultas.kvw"));
  Lib_ClsCons3& c = gConsulta();
  c.gUsarMascarasConsultas = true;
  c.gRutaMascaraConsultas = ruta;
  // Writes the masks to the path set just above, so the path must be assigned first. Without a
  // mask the table would get the default query and not the customers' columns.
  c.DefineMascarasConsulta();
  // The count is taken straight from the view and must match the rows of the list. That holds only
  // while the demo has no more active customers than the row limit.
  const long clientes = base.count(QStringLiteral("VT_CLIENTES WHERE Dada_De_Baja = 0"));
  ASSERT_GT(clientes, 0);
  testsupport::ScriptedDialogs dialogos;
  QString elegido;
  dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&](QDialog& dlg) {
    auto& f = static_cast<lookup::Lib_FrmCons3&>(dlg);
    ASSERT_EQ(f.ListView1->topLevelItemCount(), clientes);
    QTreeWidgetItem* fila = f.ListView1->topLevelItem(f.ListView1->topLevelItemCount() - 1);
    // IndiceColumna counts from 1 and the columns of the list from 0, hence the subtraction.
    elegido = fila->text(f.IndiceColumna(QStringLiteral("CODIGO")) - 1);
    f.ListView1->setCurrentItem(fila);
    fila->setSelected(true);
    // The choice is accepted with the Enter key on the list, so this also covers the keyboard
    // path; the cases above call the button's method.
    QTest::keyClick(f.ListView1, Qt::Key_Return);
  });
  c.CampoDevuelto = QStringLiteral("CODIGO");
  QString campo, where;
  c.ConsultaSearch(QStringLiteral("VT_CLIENTES"), &c.CmpsDevueltos, QString(), campo, where);
  // A failed ASSERT inside the script leaves only the lambda and the text stays empty. Without
  // this line, an empty choice would equal an empty result and the next check would pass.
  EXPECT_FALSE(elegido.isEmpty());
  EXPECT_EQ(rt::Trim(rt::toText(c.ValorDevuelto)), rt::Trim(elegido));
}

}  // namespace
}  // namespace consultasearch_test
