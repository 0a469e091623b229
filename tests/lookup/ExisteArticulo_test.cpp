#include "lookup/ExisteArticulo.h"

#include "LookupFixture.h"
#include "lookup/ExisteCliPro.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "support/ScriptedDialogs.h"

#include <QStringList>

namespace existearticulo_test {
namespace {

using lookuptest::ajustado;

QString articulo(const QString& id, const QString& descripcion, const QString& otras = QString(),
                 const QString& valores = QString()) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo") + otras +
         QStringLiteral(") VALUES (") + ajustado(id) + QStringLiteral(", '") + descripcion +
         QStringLiteral("', 'UN  ', '   1'") + valores + QStringLiteral(")\n");
}

QString filas() {
  return articulo(QStringLiteral("1001"), QStringLiteral("YERBA"), QStringLiteral(", codigobarra"),
                  QStringLiteral(", ") + ajustado(QStringLiteral("7790001000017"))) +
         articulo(QStringLiteral("7790001"), QStringLiteral("POR CODIGO 7790001")) +
         articulo(QStringLiteral("4444"), QStringLiteral("CODIGO PROPIO 4444")) +
         articulo(QStringLiteral("4445"), QStringLiteral("BARRAS 4444"), QStringLiteral(", codigobarra"),
                  QStringLiteral(", ") + ajustado(QStringLiteral("4444"))) +
         articulo(QStringLiteral("4500"), QStringLiteral("LOTEADO")) +
         articulo(QStringLiteral("123"), QStringLiteral("CODIGO CORTO"), QStringLiteral(", codigobarra"),
                  QStringLiteral(", ") + ajustado(QStringLiteral("999"))) +
         articulo(QStringLiteral("999"), QStringLiteral("BARRAS DE OTRO")) +
         articulo(QStringLiteral("3003"), QStringLiteral("CAJA DE SEIS"),
                  QStringLiteral(", CODIGOBARRA3, UMCB3"),
                  QStringLiteral(", ") + ajustado(QStringLiteral("333000333")) + QStringLiteral(", 'CJ6 '")) +
         articulo(QStringLiteral("3004"), QStringLiteral("SIN UNIDAD DE BARRAS"), QStringLiteral(", CODIGOBARRA3"),
                  QStringLiteral(", ") + ajustado(QStringLiteral("333000444"))) +
         articulo(QStringLiteral("3005"), QStringLiteral("CAJA CERRADA"), QStringLiteral(", CODIGOBARRADUN, UD_TTE"),
                  QStringLiteral(", ") + ajustado(QStringLiteral("17790005")) + QStringLiteral(", 'CJ12'")) +
         articulo(QStringLiteral("1003"), QStringLiteral("DEL PROVEEDOR"), QStringLiteral(", CodigoArtProveedor, CuentaProveedor"),
                  QStringLiteral(", 'AB.12', 'P0001'")) +
         articulo(QStringLiteral("1004"), QStringLiteral("POR LISTA")) +
         articulo(QStringLiteral("O'HIGGINS"), QStringLiteral("CON APOSTROFO")) +
         articulo(QStringLiteral("VACIO"), QStringLiteral("BARRAS VACIAS"), QStringLiteral(", codigobarra"),
                  QStringLiteral(", ''")) +
         articulo(QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("DOCE LETRAS")) +
         articulo(QStringLiteral("ABCDE"), QStringLiteral("CINCO LETRAS")) +
         articulo(QStringLiteral("01234"), QStringLiteral("QUESO"), QStringLiteral(", pesable"), QStringLiteral(", 1")) +
         QStringLiteral("UPDATE V_MA_ARTICULOS SET IDUNIDAD = 'KG' WHERE DESCRIPCION = 'QUESO'\n") +
         articulo(QStringLiteral("2001"), QStringLiteral("DE OTRA UNIDAD")) +
         QStringLiteral("UPDATE V_MA_ARTICULOS SET idTipo = '   2' WHERE DESCRIPCION = 'DE OTRA UNIDAD'\n") +
         articulo(QStringLiteral("6006"), QStringLiteral("SIN UNIDAD")) +
         QStringLiteral("UPDATE V_MA_ARTICULOS SET IDUNIDAD = NULL WHERE DESCRIPCION = 'SIN UNIDAD'\n") +
         QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, IDARTICULOPROVEEDOR, idunidad, TIPOLISTA) VALUES (") +
         ajustado(QStringLiteral("9"), 4) + QStringLiteral(", ") + ajustado(QStringLiteral("1004")) +
         QStringLiteral(", 'XY-77', 'PAQ ', 'C')\n") +
         QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, IDARTICULOPROVEEDOR, idunidad, TIPOLISTA) VALUES (") +
         ajustado(QStringLiteral("8"), 4) + QStringLiteral(", ") + ajustado(QStringLiteral("1001")) +
         QStringLiteral(", 'XY-77', 'UN  ', 'V')\n");
}

// One call with the callers' usual arguments.
struct Llamada {
  QString codigo;
  bool porCodigoBarra = false;
  QString ctaProveedor;
  QString listaProveedor;
  QString tipoCpte;
  int16_t aviso = 0;

  bool resultado = false;
  QString desc, unidadBase, lote;
  double cantidad = 0;
  rt::Money importe;
  db::Recordset rs;

  bool operator()() {
    resultado = lookup::ExisteArticulo(codigo, rs, true, porCodigoBarra, desc, ctaProveedor, unidadBase, listaProveedor,
                                       cantidad, importe, lote, tipoCpte, aviso);
    return resultado;
  }
  QString campo(const char* nombre) const { return rt::toText(rs.value(QLatin1String(nombre))).trimmed(); }
};

class ExisteArticulo : public lookuptest::LookupFixture {
 protected:
  ExisteArticulo() : LookupFixture(filas()) {}
  int busquedas() const { return enviadas(QStringLiteral("V_MA_ARTICULOS")).size() + enviadas(QStringLiteral("V_MA_PRECIOS")).size(); }
};

TEST_F(ExisteArticulo, UnCodigoEnBlancoNoBuscaNiCambiaNada) {
  for (const char* blanco : {"", "   "}) {
    Llamada l;
    l.codigo = QString::fromLatin1(blanco);
    l.porCodigoBarra = true;
    l.desc = QStringLiteral("antes");
    l.unidadBase = QStringLiteral("UN");
    l.cantidad = 3;
    EXPECT_FALSE(l());
    EXPECT_EQ(l.codigo, QString::fromLatin1(blanco));
    EXPECT_TRUE(l.porCodigoBarra);
    EXPECT_EQ(l.desc, QStringLiteral("antes"));
    EXPECT_EQ(l.unidadBase, QStringLiteral("UN"));
    EXPECT_EQ(l.cantidad, 3);
  }
  EXPECT_TRUE(script->sent.isEmpty());
}

TEST_F(ExisteArticulo, EncuentraPorCodigoYPorBarrasYDejaLaFilaAbierta) {
  Llamada porCodigo;
  porCodigo.codigo = QStringLiteral("1001");
  EXPECT_TRUE(porCodigo());
  EXPECT_EQ(porCodigo.codigo, helper::utiles().AjustaCodigo(QStringLiteral("1001"), 25));
  EXPECT_EQ(porCodigo.desc, QStringLiteral("YERBA"));
  EXPECT_EQ(porCodigo.unidadBase, QStringLiteral("UN  "));
  EXPECT_EQ(porCodigo.campo("codigobarra"), QStringLiteral("7790001000017"));
  EXPECT_EQ(busquedas(), 1);

  script->sent.clear();
  Llamada porBarras;
  porBarras.codigo = QStringLiteral("7790001000017");
  porBarras.porCodigoBarra = true;
  EXPECT_TRUE(porBarras());
  EXPECT_EQ(porBarras.codigo.trimmed(), QStringLiteral("1001"));
  EXPECT_TRUE(porBarras.porCodigoBarra);
  EXPECT_EQ(busquedas(), 1);  // the whole barcode, nothing more
}

TEST_F(ExisteArticulo, UnCodigoCortoNuncaSeBuscaPorBarras) {
  Llamada l;
  l.codigo = QStringLiteral("999");
  l.porCodigoBarra = true;
  EXPECT_TRUE(l());
  EXPECT_FALSE(l.porCodigoBarra);
  EXPECT_EQ(l.desc, QStringLiteral("BARRAS DE OTRO"));  // not "123", whose barcode is 999
  EXPECT_TRUE(enviadas(QStringLiteral("V_MA_ARTICULOS")).first().contains(QLatin1String("IDARTICULO =")));
}

TEST_F(ExisteArticulo, CodigoPropioYBarrasDeOtroSegunElModo) {
  Llamada porCodigo;
  porCodigo.codigo = QStringLiteral("4444");
  EXPECT_TRUE(porCodigo());
  EXPECT_EQ(porCodigo.desc, QStringLiteral("CODIGO PROPIO 4444"));
  Llamada porBarras;
  porBarras.codigo = QStringLiteral("4444");
  porBarras.porCodigoBarra = true;
  EXPECT_TRUE(porBarras());
  EXPECT_EQ(porBarras.desc, QStringLiteral("BARRAS 4444"));
  EXPECT_EQ(porBarras.codigo.trimmed(), QStringLiteral("4445"));
}

TEST_F(ExisteArticulo, PrefijosDeCantidadYDeLote) {
  data::Session::current().LoteAutomaticoIngOP = true;
  const struct {
    const char* escrito;
    bool lotes;
    bool encontrado;
    const char* codigo;  // trimmed
    double cantidad;
    const char* lote;
  } casos[] = {
      {"3*7790001", false, true, "7790001", 3, "antes"},
      {"0*7790001", false, false, "0*7790001", 0, "antes"},
      {"2*120A4500", true, true, "4500", 2, "120"},
      {"120A4500", true, true, "4500", 0, "120"},
      {"120a4500", true, true, "4500", 0, "120"},
      {"A4500", true, true, "4500", 0, ""},
      {"X1A45", true, false, "X1A45", 0, "antes"},
      {"120A4500", false, false, "120A4500", 0, "antes"},
      {"A4500", false, false, "A4500", 0, "antes"},
  };
  for (const auto& c : casos) {
    data::Session::current().LoteAutomaticoIngOP = c.lotes;
    Llamada l;
    l.codigo = QString::fromLatin1(c.escrito);
    l.lote = QStringLiteral("antes");
    EXPECT_EQ(l(), c.encontrado) << c.escrito;
    EXPECT_EQ(l.codigo.trimmed(), QString::fromLatin1(c.codigo)) << c.escrito;
    EXPECT_DOUBLE_EQ(l.cantidad, c.cantidad) << c.escrito;
    EXPECT_EQ(l.lote, QString::fromLatin1(c.lote)) << c.escrito;
  }
}

TEST_F(ExisteArticulo, EnElProgramaDeArticulosNoHayPrefijos) {
  data::Session::current().LoteAutomaticoIng = true;
  for (const char* programa : {lookup::kProgramaArticulos, "qb_v_ma_articulos"}) {
    data::gDB().setPrograma(QLatin1String(programa));
    Llamada cantidad;
    cantidad.codigo = QStringLiteral("3*7790001");
    EXPECT_FALSE(cantidad());
    EXPECT_EQ(cantidad.cantidad, 0);
    Llamada lote;
    lote.codigo = QStringLiteral("120A4500");
    EXPECT_FALSE(lote());
    EXPECT_EQ(lote.codigo, QStringLiteral("120A4500"));
  }
}

TEST_F(ExisteArticulo, SoloPrefijosNoBuscanUnCodigoVacio) {
  // An article whose barcode column holds an empty text must not be taken for "5* ".
  Llamada l;
  l.codigo = QStringLiteral("5* ");
  l.porCodigoBarra = true;
  EXPECT_FALSE(l());
  EXPECT_DOUBLE_EQ(l.cantidad, 5);
  EXPECT_EQ(busquedas(), 0);
}

TEST_F(ExisteArticulo, LaUnidadDeLasBarrasQueCoincidieron) {
  const struct {
    const char* barras;
    const char* idunidad;
  } casos[] = {{"333000333", "CJ6"}, {"333000444", "UN"}, {"17790005", "CJ12"}};
  for (const auto& c : casos) {
    for (bool modo : {false, true}) {
      Llamada l;
      l.codigo = QString::fromLatin1(c.barras);
      l.porCodigoBarra = modo;
      ASSERT_TRUE(l()) << c.barras;
      EXPECT_EQ(l.campo("IDUNIDAD"), QString::fromLatin1(c.idunidad)) << c.barras;
      EXPECT_EQ(l.campo("UDBASE"), QStringLiteral("UN")) << c.barras;
      EXPECT_EQ(l.unidadBase.trimmed(), QStringLiteral("UN")) << c.barras;
    }
  }
}

TEST_F(ExisteArticulo, UnaBaseSinUnidadDejaLaUnidadVacia) {
  Llamada l;
  l.codigo = QStringLiteral("6006");
  l.unidadBase = QStringLiteral("antes");
  EXPECT_TRUE(l());
  EXPECT_EQ(l.unidadBase, QString());
}

TEST_F(ExisteArticulo, CodigoDelProveedorDevuelveElCodigoDelArticulo) {
  Llamada punto;
  punto.codigo = QStringLiteral("AB.12");
  punto.ctaProveedor = QStringLiteral(" P0001 ");
  EXPECT_TRUE(punto());
  EXPECT_EQ(punto.codigo.trimmed(), QStringLiteral("1003"));
  EXPECT_EQ(punto.desc, QStringLiteral("DEL PROVEEDOR"));

  Llamada otraCuenta;
  otraCuenta.codigo = QStringLiteral("AB.12");
  otraCuenta.ctaProveedor = QStringLiteral("P0002");
  EXPECT_FALSE(otraCuenta());

  Llamada sinCuenta;
  sinCuenta.codigo = QStringLiteral("AB.12");
  EXPECT_FALSE(sinCuenta());

  // Through the supplier's purchase list (TIPOLISTA "C"; the sales list 8 has the same code).
  Llamada lista;
  lista.codigo = QStringLiteral("XY-77");
  lista.ctaProveedor = QStringLiteral("P0001");
  lista.listaProveedor = QStringLiteral(" 9");
  EXPECT_TRUE(lista());
  EXPECT_EQ(lista.codigo.trimmed(), QStringLiteral("1004"));
  EXPECT_EQ(lista.unidadBase, QStringLiteral("UN  "));
  lista.codigo = QStringLiteral("XY-77");
  lista.listaProveedor = QStringLiteral("8");
  EXPECT_FALSE(lista());
}

TEST_F(ExisteArticulo, UnCodigoDesconocidoCuestaOnceConsultasALoSumo) {
  Llamada l;
  l.codigo = QStringLiteral("ZZ.99");
  l.porCodigoBarra = true;
  l.ctaProveedor = QStringLiteral("P0001");
  l.listaProveedor = QStringLiteral("9");
  l.desc = QStringLiteral("antes");
  EXPECT_FALSE(l());
  EXPECT_EQ(l.codigo, QStringLiteral("ZZ.99"));
  EXPECT_EQ(l.desc, QStringLiteral("antes"));
  EXPECT_EQ(l.unidadBase, QString());
  EXPECT_EQ(busquedas(), 11);
  EXPECT_TRUE(l.rs.EOF());
}

TEST_F(ExisteArticulo, UnCodigoConApostrofoSeBuscaComoSeEscribio) {
  Llamada l;
  l.codigo = QStringLiteral("O'HIGGINS");
  EXPECT_TRUE(l());
  EXPECT_EQ(l.desc, QStringLiteral("CON APOSTROFO"));
  Llamada inyeccion;
  inyeccion.codigo = QStringLiteral("X' OR '1'='1");
  EXPECT_FALSE(inyeccion());
}

TEST_F(ExisteArticulo, EtiquetaDeBalanzaDeLaMascaraDeLaSesion) {
  lookup::estadoLookup().TIPOEAN = QStringLiteral("2CCCCCTTTTTT0");
  lookup::estadoLookup().DECIMALESEAN = QStringLiteral("2");
  Llamada l;
  l.codigo = QStringLiteral("2012340125099");
  EXPECT_TRUE(l());
  EXPECT_EQ(l.desc, QStringLiteral("QUESO"));
  EXPECT_EQ(l.cantidad, 1);
  EXPECT_EQ(l.importe, rt::Money::fromDouble(125.09));

  // A quantity prefix switches decoding off.
  Llamada prefijo;
  prefijo.codigo = QStringLiteral("3*2012340125099");
  EXPECT_FALSE(prefijo());
  EXPECT_EQ(prefijo.codigo, QStringLiteral("2012340125099"));
  EXPECT_EQ(prefijo.importe, rt::Money());

  // Twelve letters are searched whole, never cut to another article's code.
  lookup::estadoLookup().TIPOEAN = QStringLiteral("CCCCCTTTTTT");
  Llamada letras;
  letras.codigo = QStringLiteral("ABCDEFGHIJKL");
  EXPECT_TRUE(letras());
  EXPECT_EQ(letras.desc, QStringLiteral("DOCE LETRAS"));
}

TEST_F(ExisteArticulo, LaCorreccionDelPesoSegunLaUnidadDelArticulo) {
  lookup::estadoLookup().TIPOEAN = QStringLiteral("0CCCCCPPPPP");
  data::Session::current().UnidadKG = QStringLiteral("KG");
  Llamada kilo;
  kilo.codigo = QStringLiteral("0001234015004");  // code 01234, 1.5 kg
  EXPECT_TRUE(kilo());
  EXPECT_DOUBLE_EQ(kilo.cantidad, 1.5);
  Llamada desconocido;
  desconocido.codigo = QStringLiteral("0099999015004");
  EXPECT_FALSE(desconocido());
  EXPECT_DOUBLE_EQ(desconocido.cantidad, 1500);  // as for an article not sold by the kilogram
  EXPECT_EQ(desconocido.codigo, QStringLiteral("99999"));
}

TEST_F(ExisteArticulo, DecimalesDeEtiquetaInvalidosLleganAlLlamador) {
  lookup::estadoLookup().TIPOEAN = QStringLiteral("2CCCCCTTTTTT0");
  lookup::estadoLookup().DECIMALESEAN = QStringLiteral("7");
  Llamada l;
  l.codigo = QStringLiteral("2012340125099");
  EXPECT_THROW(l(), rt::RuntimeError);
}

TEST_F(ExisteArticulo, ArticuloDeOtraUnidadDeNegocio) {
  Session& s = data::Session::current();
  s.RazonSocialPorUnegocio = true;
  s.UnegocioSesion = QStringLiteral("   1");
  {
    testsupport::ScriptedDialogs dialogos;
    dialogos.expectMsgBox().prompt(QLatin1String(lookup::kMensajeOtraUnidadNegocio)).style(0);
    Llamada l;
    l.codigo = QStringLiteral("2001");
    l.tipoCpte = QStringLiteral("FC");
    EXPECT_FALSE(l());
    EXPECT_EQ(l.aviso, 0);
    EXPECT_EQ(l.desc, QStringLiteral("DE OTRA UNIDAD"));
  }
  testsupport::ScriptedDialogs ninguno;
  Llamada decide;
  decide.codigo = QStringLiteral("2001");
  decide.tipoCpte = QStringLiteral("FC");
  decide.aviso = 1;
  EXPECT_TRUE(decide());
  EXPECT_EQ(decide.aviso, 2);
  for (const char* tipo : {"NP", "fp", "NCFP"}) {
    Llamada pedido;
    pedido.codigo = QStringLiteral("2001");
    pedido.tipoCpte = QLatin1String(tipo);
    EXPECT_TRUE(pedido()) << tipo;
  }
  Llamada propia;
  propia.codigo = QStringLiteral("1001");
  propia.tipoCpte = QStringLiteral("FC");
  EXPECT_TRUE(propia());
  // Another family program checks nothing.
  data::gDB().setPrograma(QLatin1String(lookup::kProgramaArticulos));
  Llamada otroPrograma;
  otroPrograma.codigo = QStringLiteral("2001");
  otroPrograma.tipoCpte = QStringLiteral("FC");
  EXPECT_TRUE(otroPrograma());
  // The delivery-note invoicing edition checks like the sales program.
  data::gDB().setPrograma(QLatin1String(lookup::kProgramaFacturaRemitos));
  Llamada remitos;
  remitos.codigo = QStringLiteral("2001");
  remitos.tipoCpte = QStringLiteral("FC");
  remitos.aviso = 1;
  EXPECT_TRUE(remitos());
  EXPECT_EQ(remitos.aviso, 2);
  // Without company data per business unit nothing is checked.
  data::gDB().setPrograma(data::DB_Dll::programaVentas());
  s.RazonSocialPorUnegocio = false;
  Llamada sinControl;
  sinControl.codigo = QStringLiteral("2001");
  sinControl.tipoCpte = QStringLiteral("FC");
  EXPECT_TRUE(sinControl());
  EXPECT_EQ(sinControl.aviso, 0);
}

}  // namespace

namespace {

class Demo : public lookuptest::LookupFixture {
 protected:
  Demo() : LookupFixture(QString()) {
    db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder());
    lookup::CargaEstadoLookup(data::Session::current());
  }
};

// The demo database as the program creates it: its articles by code, by barcode and by a label
// of the demo's scale mask.
TEST_F(Demo, LaBaseDeDemostracionEncuentraSusArticulos) {
  EXPECT_EQ(lookup::estadoLookup().TIPOEAN, QStringLiteral("2CCCCCTTTTTT0"));
  EXPECT_EQ(lookup::estadoLookup().DECIMALESEAN, QStringLiteral("2"));
  Llamada codigo;
  codigo.codigo = QStringLiteral("1001");
  EXPECT_TRUE(codigo());
  EXPECT_EQ(codigo.desc, QStringLiteral("YERBA MATE 1 KG"));
  Llamada barras;
  barras.codigo = QStringLiteral("7790002000014");
  barras.porCodigoBarra = true;
  EXPECT_TRUE(barras());
  EXPECT_EQ(barras.codigo.trimmed(), QStringLiteral("1002"));
  Llamada etiqueta;
  etiqueta.codigo = QStringLiteral("2012340125099");
  etiqueta.porCodigoBarra = true;
  EXPECT_TRUE(etiqueta());
  EXPECT_EQ(etiqueta.desc, QStringLiteral("QUESO CREMOSO (POR KILO)"));
  EXPECT_EQ(etiqueta.importe, rt::Money::fromDouble(125.09));
  EXPECT_TRUE(rt::CBool(etiqueta.rs.value(QStringLiteral("pesable"))));
  QString cliente = QStringLiteral("JPEREZ");
  db::Recordset rs;
  EXPECT_TRUE(lookup::ExisteCliPro(QStringLiteral("VT_CLIENTES"), cliente, rs, true, 0));
  EXPECT_EQ(cliente, QStringLiteral("C0001"));
}

}  // namespace
}  // namespace existearticulo_test
