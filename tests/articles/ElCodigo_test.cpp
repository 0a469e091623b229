// Descriptions turned into lookup codes on SQLite: the series of categories, brands and units,
// families by level, colours and sizes as settings rows, the fixed sex words; and the lookup-row
// script with its exact texts.
#include "articles/ArtAltaFixture.h"
#include "articles/GrabaFilaAuxiliar.h"

#include <gtest/gtest.h>

namespace elcodigo_test {
namespace {

using artaltatest::Sesion;
using articles::TablaAuxiliar;

// One INSERT per code, described as 'D' plus the code: "  77" becomes 'D  77', blanks kept. The
// values go in unescaped, so codes must not hold a quote; an empty list gives an empty script.
QString filas(const char* tabla, const char* columna, const QStringList& codigos) {
  QString sql;
  for (const QString& c : codigos)
    sql += QStringLiteral("INSERT INTO %1 (%2, Descripcion) VALUES ('%3', 'D%3')\n").arg(QLatin1String(tabla), QLatin1String(columna), c);
  return sql;
}

// Every code from 1000 to 9999 of the category table, straight into the engine.
void rubrosLlenos(Sesion& s) {
  // Adds 9000 rows in a single statement, and printf stores each number as text, like the codes
  // the window writes.
  ASSERT_TRUE(s.db->tryExecuteBound(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE "
                                                   "i < 9999) INSERT INTO V_TA_RUBROS (IdRubro, Descripcion) SELECT "
                                                   "printf('%d', i), 'R' FROM n"),
                                    {}));
}

// Both ends are included: 1000 to 1005 gives six codes.
QStringList serie(int desde, int hasta) {
  QStringList s;
  for (int i = desde; i <= hasta; ++i) s << QString::number(i);
  return s;
}

TEST(ElCodigo, LasSeriesDeCodigos) {
  // Each case names the rows present beforehand and the code expected next. 1005 is followed by
  // 1006, 1999 by 2000, and " 025" by " 026" with its blank kept. In the last case the description
  // already exists, so its code comes back untouched.
  struct Caso {
    const char* nombre;
    const char* tipo;
    QString filasPrevias;
    const char* descripcion;
    const char* esperado;
  } casos[] = {
      {"marca, tabla vacia", "V_TA_TipoArticulo", QString(), "NUEVA", "1000"},
      {"marca, 1000 a 1005", "V_TA_TipoArticulo", filas("V_TA_TIPOARTICULO", "IdTipo", serie(1000, 1005)), "NUEVA", "1006"},
      {"marca, 1999 sin serie 2", "V_TA_TipoArticulo", filas("V_TA_TIPOARTICULO", "IdTipo", {"1999"}), "NUEVA", "2000"},
      {"unidad, blanco y 025", "v_ta_unidad", filas("V_TA_UNIDAD", "IdUnidad", {" 025"}), "NUEVA", " 026"},
      {"rubro, A999 sigue B001", "v_ta_rubros", filas("V_TA_RUBROS", "IdRubro", {"A999"}), "NUEVA", "B001"},
      {"existente: su codigo, nada escrito", "V_TA_TipoArticulo", filas("V_TA_TIPOARTICULO", "IdTipo", {"  77"}), "D  77", "  77"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s(c.filasPrevias);
    // A999 alone would leave the numbers 1000 to 9999 free. With those taken as well, the next
    // code has to come from the letters: A999 is followed by B001.
    if (QLatin1String(c.tipo) == QLatin1String("v_ta_rubros")) rubrosLlenos(s);
    // Counted after the filling, so that the difference shows only what ElCodigo adds.
    const long antes = s.db.count(QLatin1String(c.tipo));
    QString desc = QLatin1String(c.descripcion);
    // Starts as true so that the check below proves ElCodigo itself sets it to false.
    bool fallo = true;
    EXPECT_EQ(s.f().ElCodigo(QLatin1String(c.tipo), desc, &fallo), QLatin1String(c.esperado));
    EXPECT_FALSE(fallo);
    const bool nueva = QLatin1String(c.descripcion) == QLatin1String("NUEVA");
    // A new description adds exactly one row, a known one adds none.
    EXPECT_EQ(s.db.count(QLatin1String(c.tipo)), antes + (nueva ? 1 : 0));
  }
}

TEST(ElCodigo, TodosLosNumerosTomados) {
  Sesion s;
  rubrosLlenos(s);
  // The comma and both quotes are taken out of the description, in the caller's variable as well
  // as in the stored row. The variable is passed by reference, so it must not be reused as the
  // original text.
  QString desc = QStringLiteral("Rojo, 'oscuro'");
  // With every number taken the series goes on with a letter, at A001.
  EXPECT_EQ(s.f().ElCodigo(QStringLiteral("v_ta_rubros"), desc), QStringLiteral("A001"));
  EXPECT_EQ(desc, QStringLiteral("Rojo oscuro"));
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_RUBROS WHERE Descripcion = 'Rojo oscuro' AND IdRubro = 'A001'")), 1);
}

TEST(ElCodigo, FamiliasPorNivel) {
  Sesion s;
  // Character 255 separates the levels of a family path, from the top one down to the family
  // wanted.
  QString ruta = QStringLiteral("ROPA") + QChar(255) + QStringLiteral("HOMBRE") + QChar(255) + QStringLiteral("REMERAS");
  // Each level adds two digits to its parent's code, and missing parents are created on the way:
  // ROPA 01, HOMBRE 0101, REMERAS 010101. Afterwards the caller's variable holds only the last
  // level.
  EXPECT_EQ(s.f().ElCodigo(QStringLiteral("v_ta_familias"), ruta), QStringLiteral("010101"));
  EXPECT_EQ(ruta, QStringLiteral("REMERAS"));
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_FAMILIAS WHERE (IdFamilia = '01' AND Descripcion = 'ROPA') OR (IdFamilia = "
                                      "'0101' AND Descripcion = 'HOMBRE') OR (IdFamilia = '010101' AND Descripcion = 'REMERAS')")),
            3);
  // Takes the second place under ROPA by hand. The new child must find the existing 01 instead of
  // creating another ROPA, and go after the highest child: 0101, 0102, then 0103.
  s.db.execute(QStringLiteral("INSERT INTO V_TA_FAMILIAS (IdFamilia, Descripcion) VALUES ('0102', 'MUJER')"));
  QString hijo = QStringLiteral("ROPA") + QChar(255) + QStringLiteral("NINOS");
  EXPECT_EQ(s.f().ElCodigo(QStringLiteral("v_ta_familias"), hijo), QStringLiteral("0103"));
}

TEST(ElCodigo, ColoresTallesYSexo) {
  Sesion s;
  auto& f = s.f();
  QString rojo = QStringLiteral(" ROJO ");
  const QString codigo = f.ElCodigo(QStringLiteral("Color"), rojo);
  // The code is a running number right-aligned to 25 characters, 24 blanks and "1"; comparing it
  // with a bare "1" would fail.
  EXPECT_EQ(codigo, QStringLiteral("1").rightJustified(25, QLatin1Char(' ')));
  // The blanks around " ROJO " are gone from both the key and the value.
  EXPECT_EQ(s.db.count(QStringLiteral("TA_CONFIGURACION WHERE Grupo = 'DATOS' AND Clave = 'COLOR_ART_ROJO' AND Valor = 'ROJO'")), 1);
  QString otra = QStringLiteral("ROJO");
  // A known colour gives back its first code, which is why AZUL below gets 2 and not 3.
  EXPECT_EQ(f.ElCodigo(QStringLiteral("Color"), otra), codigo);
  QString azul = QStringLiteral("AZUL");
  EXPECT_EQ(f.ElCodigo(QStringLiteral("Color"), azul), QStringLiteral("2").rightJustified(25, QLatin1Char(' ')));
  QString blanco = QStringLiteral("  ");
  EXPECT_EQ(f.ElCodigo(QStringLiteral("Talle"), blanco), QString());

  // Not simply the first letter: "Mujer" begins with M but gives U, and " M" gives U because its
  // leading blank is not removed. An empty text gives F.
  struct Sexo {
    const char* texto;
    const char* codigo;
  } sexos[] = {{"masculino", "M"}, {"Men", "M"}, {"Female", "F"}, {"", "F"}, {"Mujer", "U"}, {" M", "U"}, {"izquierda", "I"}};
  for (const Sexo& c : sexos) {
    QString d = QLatin1String(c.texto);
    EXPECT_EQ(f.ElCodigo(QStringLiteral("Sexo"), d), QLatin1String(c.codigo)) << c.texto;
  }
  // Counted again here, so the colour rows added above do not blur the check: a table name
  // ElCodigo does not handle returns an empty code and adds no settings row.
  const long antes = s.db.count(QStringLiteral("TA_CONFIGURACION"));
  QString x = QStringLiteral("X");
  EXPECT_EQ(f.ElCodigo(QStringLiteral("v_ta_colores"), x), QString());
  EXPECT_EQ(s.db.count(QStringLiteral("TA_CONFIGURACION")), antes);
}

TEST(GrabaFilaAuxiliar, TextosExactos) {
  // Two statements in a fixed order: insert when the code is missing, then update when it exists.
  // The comparison is to the letter, including the line break, the mixed case and the blank that
  // ends only the category's update.
  const QStringList rubro = articles::SentenciasFilaAuxiliar(TablaAuxiliar::Rubro, QStringLiteral("  12"), QStringLiteral("LACTEOS"));
  EXPECT_EQ(rubro, (QStringList{
                       QStringLiteral("if not exists(select idrubro from v_ta_rubros where idrubro = '  12') \r\n insert into "
                                      "v_ta_rubros (idrubro, descripcion) values ('  12','LACTEOS')"),
                       QStringLiteral("if exists(select idrubro from v_ta_rubros where idrubro = '  12') \r\n update v_ta_rubros "
                                      "set descripcion = 'LACTEOS' where idrubro = '  12' ")}));
  // Quotes are doubled in code and description alike, so O'B is written as 'O''B'.
  const QStringList marca = articles::SentenciasFilaAuxiliar(TablaAuxiliar::Marca, QStringLiteral("O'B"), QStringLiteral("D'Or"));
  EXPECT_EQ(marca, (QStringList{
                       QStringLiteral("if not exists(select idtipo from v_ta_tipoArticulo where idTipo = 'O''B') \r\n insert "
                                      "into v_ta_TipoArticulo (idTipo, descripcion) values ('O''B','D''Or')"),
                       QStringLiteral("if exists(select idtipo from v_ta_tipoArticulo where idTipo = 'O''B') \r\n update "
                                      "v_ta_TipoArticulo set descripcion = 'D''Or' where idTipo = 'O''B'")}));
  const QStringList unidad = articles::SentenciasFilaAuxiliar(TablaAuxiliar::Unidad, QStringLiteral("UD"), QStringLiteral("UNIDAD"));
  // value(1) gives an empty string when the list is too short, so the test fails here instead of
  // crashing.
  EXPECT_EQ(unidad.value(1), QStringLiteral("if exists(select idunidad from v_ta_unidad where idunidad = 'UD') \r\n update "
                                            "v_ta_unidad set descripcion = 'UNIDAD' where idunidad = 'UD'"));
}

TEST(GrabaFilaAuxiliar, InsertaODescribeDeNuevo) {
  Sesion s(QStringLiteral("INSERT INTO V_TA_RUBROS (IdRubro, Descripcion) VALUES ('  12', 'VIEJA')\n"));
  EXPECT_TRUE(articles::GrabaFilaAuxiliar(TablaAuxiliar::Rubro, QStringLiteral("  12"), QStringLiteral("NUEVA")));
  // Still one row: the insert is skipped for an existing code and the update replaces VIEJA.
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_RUBROS WHERE IdRubro = '  12'")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_RUBROS WHERE IdRubro = '  12' AND Descripcion = 'NUEVA'")), 1);
  EXPECT_TRUE(articles::GrabaFilaAuxiliar(TablaAuxiliar::Unidad, QStringLiteral("UD"), QStringLiteral("UNIDAD")));
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_UNIDAD WHERE IdUnidad = 'UD' AND Descripcion = 'UNIDAD'")), 1);
  // The doubled quotes must come out as single ones in the table, so the row is looked up by the
  // original texts.
  EXPECT_TRUE(articles::GrabaFilaAuxiliar(TablaAuxiliar::Marca, QStringLiteral("O'B"), QStringLiteral("D'Or")));
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_TIPOARTICULO WHERE IdTipo = 'O''B' AND Descripcion = 'D''Or'")), 1);
}

TEST(GrabaFilaAuxiliar, UnaInsercionRechazadaSeMuestraYSigue) {
  Sesion s;
  // The trigger makes the engine refuse each insert into this table with a text of its own, which
  // the message box must repeat.
  ASSERT_TRUE(s.db->tryExecuteBound(
      QStringLiteral("CREATE TRIGGER rechaza BEFORE INSERT ON V_TA_RUBROS BEGIN SELECT RAISE(ABORT, 'no se admite'); END"), {}));
  // Announced before the call, because the box opens while GrabaFilaAuxiliar is running.
  s.dialogs.expectMsgBox().promptContains(QStringLiteral("no se admite")).style(ui::vbOKOnly);
  EXPECT_FALSE(articles::GrabaFilaAuxiliar(TablaAuxiliar::Rubro, QStringLiteral("  13"), QStringLiteral("X")));
  // The refused insert leaves no row, so an update by code has nothing to change either.
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_RUBROS")), 0);
}

}  // namespace
}  // namespace elcodigo_test
