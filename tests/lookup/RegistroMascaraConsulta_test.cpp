/*
 * Checks the fixed-width mask file that tells the lookup which columns of a table to show and
 * which one to search. The fixture gives a test its own file path; agrega appends hand-made
 * records, porDefecto adds the default ones through Lib_ClsCons3, and columnas reads the answer
 * back through ColumnasMascara. The first matching record wins, so a test that wants its own
 * record to count adds it before calling porDefecto.
 */
#include "lookup/Lib_ClsCons3.h"
#include "lookup/RegistroMascaraConsulta.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace registromascaraconsulta_test {
using namespace lookup;

namespace {

class ColumnasDeMascara : public ::testing::Test {
 protected:
  ColumnasDeMascara()
      : ruta(QDir(testsupport::freshFolder(QStringLiteral("columnas"))).filePath(QStringLiteral("consultas.kvw"))) {}

  void agrega(const char* tabla, const char* columnas) {
    RegistroMascaraConsulta r;
    r.Nombre = QStringLiteral("M");
    r.Tabla = QString::fromUtf8(tabla);
    r.Columnas = QString::fromUtf8(columnas);
    AgregaMascarasConsulta(ruta, {r});
  }
  void porDefecto() {
    Lib_ClsCons3 c;
    c.gRutaMascaraConsultas = ruta;
    c.DefineMascarasConsulta();
  }
  // Both outputs start as junk, so a result of * and empty text proves that ColumnasMascara sets
  // them itself even when it finds no record or no file.
  std::pair<QString, QString> columnas(const char* tabla, bool conStock = false) {
    QString col = QStringLiteral("basura"), busqueda = QStringLiteral("basura");
    ColumnasMascara(ruta, QString::fromUtf8(tabla), conStock, col, busqueda);
    return {col, busqueda};
  }

  QString ruta;
};

TEST_F(ColumnasDeMascara, ArchivoPorDefectoDeOnceRegistros) {
  porDefecto();
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray datos = f.readAll();
  // A record is 1202 bytes: name at 0, table at 100, columns at 200, CR LF at 1200. Eleven of them
  // make 11 * 1202 = 13222 bytes, and record 8 starts at 9616.
  ASSERT_EQ(datos.size(), 13222);
  for (int i = 0; i < 11; ++i) {
    const QByteArray r = datos.mid(i * 1202, 1202);
    EXPECT_NE(r.at(0), ' ') << i;
    EXPECT_EQ(r.mid(1200), QByteArray("\r\n")) << i;
  }
  EXPECT_TRUE(datos.mid(100).startsWith("V_MA_ARTICULOS "));
  EXPECT_TRUE(datos.mid(200).startsWith("|DESCRIPCION|IDARTICULO| "));
  EXPECT_TRUE(datos.mid(8 * 1202 + 100).startsWith("V_TA_Tareas   "));
}

TEST_F(ColumnasDeMascara, DeLasMascarasPorDefecto) {
  porDefecto();
  // Table names match whatever their case or surrounding blanks. STK_MA_ARTICULOS has no default
  // record and borrows the article one: its columns get the requested view's name as prefix,
  // Deposito follows, and Stock and PuntoPedido come only when conStock is true.
  struct Caso {
    const char* tabla;
    bool stock;
    const char* columnas;
    const char* busqueda;
  } casos[] = {
      {"MA_CUENTAS", false, "DESCRIPCION,CODIGO", "DESCRIPCION"},
      {" vt_clientes ", false, "RAZON_SOCIAL,CODIGO,CONTACTO", "RAZON_SOCIAL"},
      {"v_ta_tareas", false, "Descripcion,IdTarea", "Descripcion"},
      {"v_ma_articulos", false, "V_MA_ARTICULOS.DESCRIPCION,V_MA_ARTICULOS.IDARTICULO", "V_MA_ARTICULOS.DESCRIPCION"},
      {"STK_MA_ARTICULOS", false, "STK_MA_ARTICULOS.DESCRIPCION,STK_MA_ARTICULOS.IDARTICULO,Deposito",
       "STK_MA_ARTICULOS.DESCRIPCION"},
      {"stk_ma_articulos", true, "STK_MA_ARTICULOS.DESCRIPCION,STK_MA_ARTICULOS.IDARTICULO,Deposito,Stock,PuntoPedido",
       "STK_MA_ARTICULOS.DESCRIPCION"},
      {"SIN_MASCARA", false, "*", ""},
  };
  for (const Caso& k : casos) {
    const auto [col, busqueda] = columnas(k.tabla, k.stock);
    EXPECT_EQ(col, QString::fromUtf8(k.columnas)) << k.tabla;
    EXPECT_EQ(busqueda, QString::fromUtf8(k.busqueda)) << k.tabla;
  }
}

TEST_F(ColumnasDeMascara, RegistrosPropios) {
  agrega("STK_MA_ARTICULOS", "|IDARTICULO|Stock|");
  agrega("UNA", "|NOMBRE|");
  agrega("VACIA", "");
  porDefecto();
  // A record of the stock view itself, before the article one, wins without the extra columns.
  EXPECT_EQ(columnas("STK_MA_ARTICULOS", true),
            std::make_pair(QStringLiteral("STK_MA_ARTICULOS.IDARTICULO,STK_MA_ARTICULOS.Stock"),
                           QStringLiteral("STK_MA_ARTICULOS.IDARTICULO")));
  EXPECT_EQ(columnas("UNA"), std::make_pair(QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE")));
  EXPECT_EQ(columnas("VACIA"), std::make_pair(QStringLiteral("*"), QString()));
  // No file: no error, no columns.
  QFile::remove(ruta);
  EXPECT_EQ(columnas("MA_CUENTAS"), std::make_pair(QStringLiteral("*"), QString()));
}

TEST_F(ColumnasDeMascara, TablaConRellenoNulo) {
  RegistroMascaraConsulta r;
  r.Tabla = QStringLiteral("V_TA_TECNICOS");
  r.Columnas = QStringLiteral("|NOMBRE|IDTECNICO|");
  QByteArray b = r.Bytes();
  // V_TA_TECNICOS has 13 characters, so its padding runs from 113 to 199. Odd positions get a null
  // and even ones 0xFF; the name must end at the null in 113, and the bytes behind it must not
  // spoil the match.
  for (int i = 100 + 13; i < 200; ++i) b[i] = i % 2 ? '\0' : '\xFF';
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(b);
  f.close();
  EXPECT_EQ(columnas("v_ta_tecnicos"), std::make_pair(QStringLiteral("NOMBRE,IDTECNICO"), QStringLiteral("NOMBRE")));
}

}  // namespace
}  // namespace registromascaraconsulta_test
