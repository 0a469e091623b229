// F2's save on SQLite: the next free code, the rows of a new article in one transaction, the
// update of an existing one, the pictures and the replication of the edited row.
#include "articles/ArtAltaFixture.h"

#include "common/Rt_ImgThumbs.h"
#include "platform/runtime/Paths.h"
#include "replication/Replicacion.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace altaarticulos_test {
namespace {

using artaltatest::articulo;
using artaltatest::config;
using artaltatest::Sesion;

QString cod(const QString& c) { return c.rightJustified(25, QLatin1Char(' ')); }

const QString kBase = config(QStringLiteral("Velm_ListaPR"), QStringLiteral("1")) +
                      QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, Nombre) VALUES ('   1', 'LISTA GENERAL')\n");

class Replicas : public replication::Replicacion {
 public:
  explicit Replicas(QStringList& r) : r_(r) {}
  void ActualizaGEmpresas(const QString& Tabla, int Operacion, const QStringList& Claves, bool Bandera) override {
    r_ << QStringLiteral("%1|%2|%3|%4").arg(Tabla).arg(Operacion).arg(Claves.join(QLatin1Char(','))).arg(Bandera);
  }

 private:
  QStringList& r_;
};

// The window filled as the operator leaves it before F2.
void llena(Sesion& s, const char* barra, const char* descripcion, const char* precio = "121", const char* costo = "80") {
  s.campo("Codigo").setText(QLatin1String(barra));
  s.campo("Descripcion").setText(QString::fromUtf8(descripcion));
  s.campo("Precio").setText(QLatin1String(precio));
  s.campo("Costo").setText(QLatin1String(costo));
  s.campo("Utl_P1").setText(QStringLiteral("25"));
}

TEST(AltaArticulos, ElSiguienteCodigo) {
  struct Caso {
    const char* nombre;
    QStringList codigos;  // stored as given
    const char* esperado;
  } casos[] = {
      {"ninguno con blanco inicial", {QStringLiteral("A12"), QStringLiteral("X1")}, "1"},
      {"0099 da 0100", {cod("0099")}, "0100"},
      {"99 da 100", {cod("99"), QStringLiteral("A12")}, "100"},
      {"999 da 1000", {cod("999")}, "1000"},
      {"codigos con e no cuentan", {cod("50"), cod("9e9")}, "51"},
      {"el candidato tomado: el siguiente libre", {cod("7"), QStringLiteral("8")}, "9"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString filas = kBase;
    for (const QString& x : c.codigos) filas += articulo(x.trimmed(), QStringLiteral("X"), {}).replace(cod(x.trimmed()), x);
    Sesion s(filas);
    llena(s, "", "NUEVO");
    s.f().AltaArticulos();
    EXPECT_FALSE(s.e().HayError);
    EXPECT_EQ(s.e().CodArtNuevo, cod(QLatin1String(c.esperado)));
    EXPECT_EQ(s.db.count(QStringLiteral("V_MA_ARTICULOS WHERE IDARTICULO = '") + cod(QLatin1String(c.esperado)) +
                         QStringLiteral("' AND DESCRIPCION = 'NUEVO'")),
              1);
  }
}

TEST(AltaArticulos, UnArticuloNuevoConSusFilas) {
  Sesion s(kBase + config(QStringLiteral("ClasePrecioVenta"), QStringLiteral("2")));
  llena(s, "7790001", "YOGUR D'ORO", "150,5", "100");
  s.f().TxtDesc(0)->setText(QStringLiteral("BEBIDAS NUEVAS"));
  s.f().CampoChk(QStringLiteral("Exento"))->setChecked(true);
  s.f().AltaArticulos();
  ASSERT_FALSE(s.e().HayError);
  const QString codigo = s.e().CodArtNuevo;
  EXPECT_EQ(codigo, cod(QStringLiteral("1")));
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_RUBROS WHERE IdRubro = '1000' AND Descripcion = 'BEBIDAS NUEVAS'")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_UNIDAD WHERE IdUnidad = 'UD' AND Descripcion = 'UNIDAD'")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_ARTICULOS WHERE IDARTICULO = '") + codigo +
                       QStringLiteral("' AND DESCRIPCION = 'YOGUR D''ORO' AND idRubro = '1000' AND IDUNIDAD = 'UD  ' AND "
                                      "Exento = 1 AND pesable = 0 AND PRECIO2 = 150.5 AND COSTO = 100 AND fhalta IS NOT NULL "
                                      "AND codigobarra = '") +
                       cod(QStringLiteral("7790001")) + QStringLiteral("'")),
            1);
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_PRECIOS WHERE IDARTICULO = '") + codigo +
                       QStringLiteral("' AND IDLISTA = '   1' AND TIPOLISTA = 'V' AND PRECIO2 = 150.5 AND NOMBRE = 'LISTA "
                                      "GENERAL' AND Utilidad = 25 AND Costo = 100")),
            1);
}

TEST(AltaArticulos, EnModoRetailElCostoVaALaClaseDelProveedor) {
  for (bool retail : {true, false}) {
    SCOPED_TRACE(retail);
    Sesion s(kBase + config(QStringLiteral("RETAIL"), QLatin1String(retail ? "SI" : "NO")) +
             config(QStringLiteral("ClasePrecioListaProv"), QStringLiteral("3")));
    s.f().inicializa();
    llena(s, "", "NUEVO", "150", "90");
    s.f().AltaArticulos();
    ASSERT_FALSE(s.e().HayError);
    const QString donde = QStringLiteral(" WHERE IDARTICULO = '") + s.e().CodArtNuevo + QStringLiteral("' AND PRECIO1 = 150 AND ") +
                          (retail ? QStringLiteral("PRECIO3 = 90") : QStringLiteral("PRECIO3 IS NULL"));
    EXPECT_EQ(s.db.count(QStringLiteral("V_MA_ARTICULOS") + donde), 1);
    EXPECT_EQ(s.db.count(QStringLiteral("V_MA_PRECIOS") + donde), 1);
  }
}

TEST(AltaArticulos, ElPesableSinCodigoDeBarras) {
  struct Caso {
    const char* tipoEan;
    const char* barra;
  } casos[] = {{"2CCCCCTTTTTT0", "00124"}, {"", "00124"}, {"CCCCCCC", "0000124"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipoEan);
    Sesion s(kBase + config(QStringLiteral("TIPOEAN"), QLatin1String(c.tipoEan)) + articulo(QStringLiteral("123"), QStringLiteral("X")));
    llena(s, "", "QUESO");
    s.f().CampoChk(QStringLiteral("Pesable"))->setChecked(true);
    s.f().AltaArticulos();
    ASSERT_FALSE(s.e().HayError);
    EXPECT_EQ(s.campo("Codigo").text(), QLatin1String(c.barra));
    EXPECT_EQ(s.db.count(QStringLiteral("V_MA_ARTICULOS WHERE IDARTICULO = '") + cod(QStringLiteral("124")) +
                         QStringLiteral("' AND codigobarra = '") + QLatin1String(c.barra) + QStringLiteral("' AND DesdeTrigger = 1")),
              1);
  }
}

TEST(AltaArticulos, UnaFallaNoDejaNada) {
  struct Caso {
    const char* nombre;
    QString filas;
    const char* trigger;   // makes a statement fail
    const char* mensaje;   // part of the box shown
  } casos[] = {
      {"la fila de precio falla", kBase, "CREATE TRIGGER f BEFORE INSERT ON V_MA_PRECIOS BEGIN SELECT RAISE(ABORT, 'precio rechazado'); END",
       "precio rechazado"},
      {"la fila de rubro falla", kBase, "CREATE TRIGGER f BEFORE INSERT ON V_TA_RUBROS BEGIN SELECT RAISE(ABORT, 'rubro rechazado'); END",
       "rubro rechazado"},
      {"clase fuera de 1 a 8", kBase + config(QStringLiteral("ClasePrecioVenta"), QStringLiteral("9")), nullptr,
       "debe ser un numero de 1 a 8"},
      {"clases iguales en retail", kBase + config(QStringLiteral("RETAIL"), QStringLiteral("SI")) +
                                        config(QStringLiteral("ClasePrecioListaProv"), QStringLiteral("1")),
       nullptr, "son la misma"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s(c.filas);
    if (c.trigger) ASSERT_TRUE(s.db->tryExecuteBound(QLatin1String(c.trigger), {}));
    s.dialogs.expectMsgBox().promptContains(QLatin1String(c.mensaje));
    s.dialogs.allowUnasked();
    llena(s, "", "NUEVO");
    s.f().TxtDesc(0)->setText(QStringLiteral("RUBRO X"));
    s.f().AltaArticulos();
    EXPECT_TRUE(s.e().HayError);
    EXPECT_EQ(s.e().CodArtNuevo, QString());
    EXPECT_EQ(s.db.count(QStringLiteral("V_MA_ARTICULOS")), 0);
    EXPECT_EQ(s.db.count(QStringLiteral("V_MA_PRECIOS")), 0);
    EXPECT_EQ(s.campo("Descripcion").text(), QStringLiteral("NUEVO"));  // the window keeps its contents
  }
}

TEST(AltaArticulos, UnArticuloExistenteSeActualiza) {
  struct Caso {
    const char* nombre;
    const char* barra;
    const char* descripcion;
    bool actualiza;
  } casos[] = {
      {"por codigo de barras", "7790001", "OTRA COSA", true},
      {"sin barras, por descripcion", "", " Leche ", true},
      {"barras nuevas: un articulo nuevo", "7790099", "Leche", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s(kBase + articulo(QStringLiteral("50"), QStringLiteral("Leche"),
                              {QStringLiteral("codigobarra='") + cod(QStringLiteral("7790001")) + QStringLiteral("'"),
                               QStringLiteral("idRubro='  12'")}) +
             QStringLiteral("INSERT INTO V_TA_RUBROS (IdRubro, Descripcion) VALUES ('  12', 'LACTEOS')\n"));
    llena(s, c.barra, c.descripcion, "200");
    s.campo("IdArticulo").setText(QStringLiteral("50"));
    s.f().AltaArticulos();
    EXPECT_FALSE(s.e().HayError);
    EXPECT_EQ(s.db.count(QStringLiteral("V_MA_ARTICULOS")), c.actualiza ? 1 : 2);
    if (c.actualiza) {
      EXPECT_EQ(s.e().CodArtNuevo, cod(QStringLiteral("50")));
      EXPECT_EQ(s.db.count(QStringLiteral("V_MA_ARTICULOS WHERE IDARTICULO = '") + cod(QStringLiteral("50")) +
                           QStringLiteral("' AND PRECIO1 = 200")),
                1);
    }
  }
}

TEST(ActualizarDatos, LasFilasDelArticuloExistente) {
  Sesion s(kBase + articulo(QStringLiteral("50"), QStringLiteral("Leche"), {QStringLiteral("idRubro='  12'")}) +
           QStringLiteral("INSERT INTO V_TA_RUBROS (IdRubro, Descripcion) VALUES ('  12', 'LACTEOS')\n") +
           config(QStringLiteral("CodigoBarraAutomatico"), QStringLiteral("no")));
  auto& f = s.f();
  llena(s, "", "Leche D'Oro", "300", "150");
  s.campo("IdArticulo").setText(QStringLiteral("50"));
  s.campo("CuentaProveedor").setText(QStringLiteral("null"));
  f.TxtDesc(0)->setText(QStringLiteral("LACTEOS FRESCOS"));
  f.ActualizarDatos();
  ASSERT_FALSE(s.e().HayError);
  // A changed category description: a new category (the blank series goes on), the old row kept.
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_RUBROS WHERE IdRubro = '  12' AND Descripcion = 'LACTEOS'")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_RUBROS WHERE IdRubro = ' 013' AND Descripcion = 'LACTEOS FRESCOS'")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_ARTICULOS WHERE IDARTICULO = '") + cod(QStringLiteral("50")) +
                       QStringLiteral("' AND DESCRIPCION = 'Leche D''Oro' AND idRubro = ' 013' AND IDUNIDAD = 'UD  ' AND "
                                      "CuentaProveedor IS NULL AND PRECIO1 = 300 AND COSTO = 150")),
            1);
  EXPECT_EQ(s.db.count(QStringLiteral("V_TA_UNIDAD WHERE IdUnidad = 'UD' AND Descripcion = 'UNIDAD'")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_PRECIOS WHERE IDARTICULO = '") + cod(QStringLiteral("50")) +
                       QStringLiteral("' AND IDLISTA = '   1' AND PRECIO1 = 300 AND IDMONEDA = '   1' AND RUBRO = ' 013'")),
            1);
  // A second update rewrites the same price row.
  s.campo("Precio").setText(QStringLiteral("310"));
  f.ActualizarDatos();
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_PRECIOS WHERE IDARTICULO = '") + cod(QStringLiteral("50")) + QStringLiteral("'")), 1);
  EXPECT_EQ(s.db.count(QStringLiteral("V_MA_PRECIOS WHERE PRECIO1 = 310")), 1);
}

TEST(ActualizarDatos, ElCodigoDeBarrasAutomaticoEsElNumeroDeFila) {
  for (const char* valor : {"si", "NO"}) {
    SCOPED_TRACE(valor);
    Sesion s(kBase + articulo(QStringLiteral("50"), QStringLiteral("Leche"), {QStringLiteral("ID=77")}) +
             config(QStringLiteral("CodigoBarraAutomatico"), QLatin1String(valor)));
    llena(s, "7790001", "Leche");
    s.campo("IdArticulo").setText(QStringLiteral("50"));
    s.f().ActualizarDatos();
    ASSERT_FALSE(s.e().HayError);
    const QString esperado = QLatin1String(valor) == QLatin1String("si") ? QStringLiteral("77") : QStringLiteral("7790001");
    EXPECT_EQ(s.db.count(QStringLiteral("V_MA_ARTICULOS WHERE codigobarra = '") + cod(esperado) + QStringLiteral("'")), 1);
  }
}

TEST(ActualizarDatos, UnaFallaEnElPrecioNoCambiaNadaMasQueLasFilasAuxiliares) {
  QStringList replicas;
  replication::instalaReplicacion(std::make_unique<Replicas>(replicas));
  {
    Sesion s(kBase + articulo(QStringLiteral("50"), QStringLiteral("Leche"), {QStringLiteral("PRECIO1=10")}));
    ASSERT_TRUE(s.db->tryExecuteBound(
        QStringLiteral("CREATE TRIGGER f BEFORE INSERT ON V_MA_PRECIOS BEGIN SELECT RAISE(ABORT, 'precio rechazado'); END"), {}));
    auto& f = s.f();
    llena(s, "", "Leche", "300");
    s.campo("IdArticulo").setText(QStringLiteral("50"));
    f.TxtDesc(1)->setText(QStringLiteral("MARCA NUEVA"));
    f.imglogoImagen = QImage(4, 4, QImage::Format_RGB32);
    s.dialogs.expectMsgBox().promptContains(QStringLiteral("precio rechazado"));
    s.dialogs.allowUnasked();
    f.ActualizarDatos();
    EXPECT_TRUE(s.e().HayError);
    EXPECT_EQ(s.db.count(QStringLiteral("V_MA_ARTICULOS WHERE PRECIO1 = 10")), 1);
    EXPECT_EQ(s.db.count(QStringLiteral("V_TA_TIPOARTICULO WHERE Descripcion = 'MARCA NUEVA'")), 1);
    EXPECT_TRUE(replicas.isEmpty());
  }
  replication::instalaReplicacion(nullptr);
}

TEST(ActualizarDatos, LaImagenSeGuardaYSeReplica) {
  QStringList replicas;
  replication::instalaReplicacion(std::make_unique<Replicas>(replicas));
  {
    const QString carpeta = QDir(rt::programFolder()).filePath(QStringLiteral("Imagenes"));
    QDir(carpeta).removeRecursively();
    QDir().mkpath(carpeta);
    const QString origen = QDir(rt::programFolder()).filePath(QStringLiteral("foto.jpg"));
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(origen, "JPG"));
    Sesion s(kBase + articulo(QStringLiteral("50"), QStringLiteral("Leche"), {QStringLiteral("Imagen=X'00'")}) +
             config(QStringLiteral("RutaImagenes"), QStringLiteral("Imagenes\\")));
    auto& f = s.f();
    llena(s, "", "Leche");
    s.campo("IdArticulo").setText(QStringLiteral("50"));
    s.campo("RutaImagen").setText(origen);
    f.imglogoImagen = img;
    f.ActualizarDatos();
    ASSERT_FALSE(s.e().HayError);
    for (int i = 0; i <= 4; ++i)
      EXPECT_TRUE(QFile::exists(carpeta + QStringLiteral("/thumbs%1/50.bmp").arg(i))) << i;
    EXPECT_EQ(s.db.count(QStringLiteral("V_MA_ARTICULOS WHERE Imagen IS NULL AND DesdeTrigger = 1 AND RutaImagen LIKE '%50.jpg'")), 1);
    EXPECT_EQ(replicas, QStringList{QStringLiteral("V_MA_ARTICULOS|2|'") + cod(QStringLiteral("50")) +
                                    QStringLiteral("',,,,,,,|0")});
    // An empty path removes the files.
    s.campo("RutaImagen").clear();
    f.ActualizarDatos();
    EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/thumbs4/50.bmp")));
    EXPECT_EQ(replicas.size(), 2);
  }
  replication::instalaReplicacion(nullptr);
}

}  // namespace
}  // namespace altaarticulos_test
