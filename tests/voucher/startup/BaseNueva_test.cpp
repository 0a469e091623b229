// A shop's own database made as the README's install section says: the schema, the starting
// rows, the administrator, then the installer's copy of db/negocio.sql. Its first invoice is typed
// on the loaded form and saved through the totals window as on the demo.
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/BaseNueva.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Login.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridView.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "support/Texto.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace basenueva_test {
namespace {

namespace col = common::ColArticulo;

const QString kEsquema = QStringLiteral(VENTAS_SOURCE_DIR "/db/schema");
const QString kInicial = QStringLiteral(VENTAS_SOURCE_DIR "/db/inicial");
const QString kNegocio = QStringLiteral(VENTAS_SOURCE_DIR "/db/negocio.sql");

QString lit(const QString& s) { return vouchertest::lit(s); }

// The new database as the main connection of a fresh session, its administrator logged in.
struct TiendaNueva {
  explicit TiendaNueva(const QStringList& filas) {
    carpeta = testsupport::freshFolder(QStringLiteral("tienda"));
    archivo = QDir(carpeta).filePath(QStringLiteral("tienda.db"));
    creada = data::CreaBaseNueva(archivo, QStringLiteral("admin"), QStringLiteral("Clave de la tienda 1"), filas, motivo,
                                 kEsquema, kInicial);
    if (!creada) return;
    data::Session::reset();
    const QString cadena = testsupport::sqliteConnectionString(archivo);
    data::DB_Dll& base = data::gDB();
    base.gCnn().Open(cadena);
    base.gConnString = cadena;
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = archivo;
    base.gOpenFlag = true;
    base.gUsuario = QStringLiteral("ADMIN");
    data::Session::current().UsuarioLogeado = QStringLiteral("ADMIN");
    data::Session::current().IdCaja = QStringLiteral("1");
  }
  ~TiendaNueva() { data::Session::reset(); }
  // The column V of the query's first row.
  QString valor(const QString& sql) {
    db::Recordset rs;
    rs.Open(sql, &data::gDB().gCnn());
    const QString v = rs.EOF() ? QString() : rt::toText(rs.value(QStringLiteral("V")));
    rs.Close();
    return v;
  }

  QString carpeta, archivo, motivo;
  bool creada = false;
};

}  // namespace

TEST(BaseNueva, ElAdministradorEntraConLaClaveQueDioElInstalador) {
  TiendaNueva t({});
  ASSERT_TRUE(t.creada) << str(t.motivo);
  QString admin = QStringLiteral("ADMIN");
  EXPECT_TRUE(data::ValidaUsuarioClave(admin, QStringLiteral("Clave de la tienda 1")));
  EXPECT_FALSE(data::ValidaUsuarioClave(admin, QStringLiteral("admin")));
  // One operator, one cash box: nothing of the demo.
  EXPECT_EQ(t.valor(QStringLiteral("SELECT COUNT(*) AS V FROM TA_USUARIOS WHERE ESGRUPO = 0")).toInt(), 1);
  EXPECT_EQ(t.valor(QStringLiteral("SELECT COUNT(*) AS V FROM V_TA_CAJAS")).toInt(), 1);
  EXPECT_EQ(t.valor(QStringLiteral("SELECT COUNT(*) AS V FROM V_MV_CPTE")).toInt(), 0);
  EXPECT_EQ(t.valor(QStringLiteral("SELECT COUNT(*) AS V FROM V_MA_ARTICULOS")).toInt(), 0);
}

TEST(BaseNueva, SeRehusaSinDejarNadaAMedias) {
  const QString carpeta = testsupport::freshFolder(QStringLiteral("rehusa"));
  const QString existente = QDir(carpeta).filePath(QStringLiteral("existe.db"));
  {
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es una base");
  }
  const QString malo = QDir(carpeta).filePath(QStringLiteral("malo.sql"));
  {
    QFile f(malo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("INSERT INTO TABLA_QUE_NO_EXISTE (A) VALUES (1)\n");
  }
  struct Caso {
    const char* nombre;
    QString archivo;
    QString clave;
    QStringList filas;
    const char* motivo;  // part of the reason told
  } casos[] = {
      {"sobre una base existente", existente, QStringLiteral("x"), {}, "Ya existe"},
      {"sin contraseña", QDir(carpeta).filePath(QStringLiteral("a.db")), QString(), {}, "contraseña"},
      {"un archivo del instalador que falla", QDir(carpeta).filePath(QStringLiteral("b.db")), QStringLiteral("x"), {malo},
       "malo.sql"},
      {"un archivo del instalador que falta", QDir(carpeta).filePath(QStringLiteral("c.db")), QStringLiteral("x"),
       {QDir(carpeta).filePath(QStringLiteral("no-esta.sql"))}, "no-esta.sql"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString motivo;
    EXPECT_FALSE(data::CreaBaseNueva(c.archivo, QStringLiteral("ADMIN"), c.clave, c.filas, motivo, kEsquema, kInicial));
    EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.motivo))) << str(motivo);
  }
  // The existing file untouched; nothing else left in the folder.
  QFile f(existente);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("no es una base"));
  EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), (QStringList{QStringLiteral("existe.db"), QStringLiteral("malo.sql")}));
}

// The installer's usual mistakes in his copy of negocio.sql, told by file, line and column with
// that line alone and what to write instead; nothing of the file goes in (the database stays as
// it was; --crea-base then leaves no file, as SeRehusaSinDejarNadaAMedias shows).
TEST(BaseNueva, UnErrorDelArchivoDelInstaladorSeDicePorSuLinea) {
  QFile original(kNegocio);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QString negocio = QString::fromUtf8(original.readAll());
  const QString carpeta = testsupport::freshFolder(QStringLiteral("errores"));
  const QString vacia = QDir(carpeta).filePath(QStringLiteral("vacia.db"));
  QString motivo;
  ASSERT_TRUE(data::CreaBaseNueva(vacia, QStringLiteral("ADMIN"), QStringLiteral("x"), {}, motivo, kEsquema, kInicial)) << str(motivo);
  struct Caso {
    const char* nombre;
    const char* antes;
    const char* despues;
    const char* marca;   // the column points at its first character, on the changed line
    const char* consejo;
  } casos[] = {
      {"un apóstrofo sin duplicar", "'Mi Comercio S.R.L.'", "'Mi Comercio D'Angelo S.R.L.'", "'Angelo", "'D''Angelo'"},
      {"un texto sin cerrar", "'0341-400-0000', NULL, 0)", "'0341-400-0000, NULL, 0)", nullptr, "se cierra en su misma línea"},
      {"una tabla que no existe", "INTO MA_CUENTAS (CODIGO", "INTO MA_CUENTA (CODIGO", "INSERT", "nombre de la tabla"},
      {"una columna que no existe", "RAZON_SOCIAL, TIPOVISTA", "RAZON_SOCIALES, TIPOVISTA", "INSERT", "RAZON_SOCIALES"},
      {"un código de artículo sin alinear", "'                        1'", "'1'", nullptr, "'                        1'"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString texto = negocio;
    const qsizetype donde = texto.indexOf(QLatin1String(c.antes));
    ASSERT_GE(donde, 0);
    texto.replace(donde, qsizetype(strlen(c.antes)), QString::fromUtf8(c.despues));
    const QString sql = QDir(carpeta).filePath(QStringLiteral("negocio.sql"));
    {
      QFile f(sql);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(texto.toUtf8());
    }
    const QString base = QDir(carpeta).filePath(QStringLiteral("tienda.db"));
    QFile::remove(base);
    ASSERT_TRUE(QFile::copy(vacia, base));
    motivo.clear();
    EXPECT_FALSE(data::CargaArchivoSql(base, sql, motivo));
    EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.consejo))) << str(motivo);
    EXPECT_TRUE(motivo.contains(QStringLiteral("No se cargó nada"))) << str(motivo);
    const QStringList lineas = texto.split(QLatin1Char('\n'));
    const int linea = int(texto.left(donde).count(QLatin1Char('\n')));
    if (c.marca) {
      const int columna = int(lineas[linea].indexOf(QString::fromUtf8(c.marca))) + 1;
      EXPECT_TRUE(motivo.contains(QStringLiteral("negocio.sql, línea %1, columna %2:").arg(linea + 1).arg(columna))) << str(motivo);
      EXPECT_TRUE(motivo.contains(lineas[linea].trimmed())) << str(motivo);
    }
    // The statement's line, never the rest of the file after it.
    if (linea + 1 < lineas.size() && !lineas[linea + 1].trimmed().isEmpty())
      EXPECT_FALSE(motivo.contains(lineas[linea + 1].trimmed())) << str(motivo);
    db::Connection cn;
    cn.Open(testsupport::sqliteConnectionString(base));
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT COUNT(*) AS N FROM TA_CONFIGURACION WHERE Clave = 'NOMBRE'"), &cn);
    EXPECT_EQ(rs.value(0).intValue(), 0);
    rs.Close();
    cn.Close();
  }
}

// The README's first invoice: the installer's copy of db/negocio.sql as shipped (the company, its
// point of sale, a customer, an article and its price), then a cash invoice to that customer.
TEST(BaseNueva, LaPrimeraFacturaDeLaTiendaSeGraba) {
  TiendaNueva t({kNegocio});
  ASSERT_TRUE(t.creada) << str(t.motivo);
  ASSERT_TRUE(data::CargaParametros().completa());
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  ASSERT_TRUE(vouchertest::abreParaEntrada(f));
  f.estado.pLlamadaInterna = false;

  f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  const int fc = f.tipos().ObtieneIndexTC(QStringLiteral("FC"));
  ASSERT_GE(fc, 0);
  f.CmbTC->setCurrentIndex(fc);
  QLineEdit& cuenta = *f.CampoCabecera(QStringLiteral("CUENTA"));
  cuenta.setText(QStringLiteral("C0001"));
  ASSERT_TRUE(f.validacion().CampoValida(cuenta));
  ASSERT_TRUE(vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1")));
  ASSERT_FALSE(f.MSFlexGrid2.TextMatrix(1, col::Total).trimmed().isEmpty());

  bool contado = true;
  int mostrada = 0;
  dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado, {}, &mostrada));
  const QString id = f.CampoCabecera(QStringLiteral("SUCURSAL"))->text() + f.CampoCabecera(QStringLiteral("NUMERO"))->text() +
                     f.CampoCabecera(QStringLiteral("LETRA"))->text();
  f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_EQ(mostrada, 1);
  EXPECT_EQ(dialogs.remaining(), 0);
  EXPECT_FALSE(f.estado.mDatosConError);
  // Invoice A of the shop's point of sale 0002, its first number: 1000 + 21 % VAT.
  EXPECT_EQ(str(id), "000200000001A");
  const QString cpte = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = ") + lit(id);
  ASSERT_EQ(t.valor(QStringLiteral("SELECT COUNT(*) AS V FROM V_MV_CPTE") + cpte).toInt(), 1);
  EXPECT_EQ(helper::utiles().TextoACurrency(t.valor(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTE") + cpte)).toDouble(), 1210);
  EXPECT_EQ(t.valor(QStringLiteral("SELECT COUNT(*) AS V FROM V_MV_CPTEINSUMOS") + cpte).toInt(), 1);
  // The stock goes out, the entry balances, the cash collection is applied to the invoice.
  EXPECT_EQ(t.valor(QStringLiteral("SELECT SUM(CANTIDAD) AS V FROM V_MV_STOCK WHERE TC = 'FC'")).toDouble(), -1);
  const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = ") + lit(id.mid(4, 8));
  EXPECT_GE(t.valor(QStringLiteral("SELECT COUNT(*) AS V") + asiento).toInt(), 2);
  EXPECT_EQ(t.valor(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) AS V") + asiento)
                .toDouble(),
            0);
  EXPECT_EQ(t.valor(QStringLiteral("SELECT COUNT(*) AS V FROM MV_APLICACION WHERE TC = 'CBCT' AND TCO_ORIGEN = 'FC'")).toInt(), 1);
  EXPECT_EQ(t.valor(QStringLiteral("SELECT COUNT(*) AS V FROM AUX_ERR")).toInt(), 0);
}

namespace {

// Keys sent where the focus is, as the operator's keyboard does.
void teclea(const QString& texto) {
  for (const QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
std::string foco() {
  QWidget* w = QApplication::focusWidget();
  return w ? (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName()).toStdString() : "(none)";
}
bool esperaFoco(QWidget* w) { return w && QTest::qWaitFor([w] { return w->hasFocus(); }, 5000); }

}  // namespace

// The README's first invoice typed with its own keys on the shown form of the new database: the
// type list, Enter, Enter to "Cuenta", C0001 Enter to the article grid's code cell (not to a
// task page nor to "Nombre"), 1 Enter to its quantity, F2, and in the totals window Enter,
// Enter, F2; after the save the cursor is in "CPTE" and one Enter takes it to "Cuenta".
TEST(BaseNueva, LaPrimeraFacturaConLasTeclasDelReadme) {
  TiendaNueva t({kNegocio});
  ASSERT_TRUE(t.creada) << str(t.motivo);
  ASSERT_TRUE(data::CargaParametros().completa());
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  ASSERT_TRUE(vouchertest::abreParaEntrada(f));
  f.estado.pLlamadaInterna = false;
  f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  ASSERT_TRUE(vouchertest::muestraActivo(f));

  // "CPTE": the list chosen with a click and Enter (as its popup closes), then Enter.
  f.CmbTC->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(esperaFoco(f.CmbTC));
  const int fc = f.tipos().ObtieneIndexTC(QStringLiteral("FC"));
  ASSERT_GE(fc, 0);
  f.CmbTC->setCurrentIndex(fc);
  Q_EMIT f.CmbTC->activated(fc);
  tecla(Qt::Key_Return);
  QLineEdit& cuenta = *f.CampoCabecera(QStringLiteral("CUENTA"));
  ASSERT_TRUE(esperaFoco(&cuenta)) << foco();

  teclea(QStringLiteral("C0001"));
  tecla(Qt::Key_Return);
  ui::FlexGrid& g = f.MSFlexGrid2;
  ASSERT_TRUE(esperaFoco(f.VistaMSFlexGrid2)) << foco();
  EXPECT_EQ(f.SSTab1->currentIndex(), 1);
  EXPECT_EQ(g.Col(), col::IdArticulo);
  EXPECT_EQ(str(cuenta.text().trimmed()), "C0001");

  teclea(QStringLiteral("1"));
  tecla(Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(g.Col(), col::Cant) << foco();
  ASSERT_EQ(str(g.TextMatrix(1, col::IdArticulo).trimmed()), "1");

  const QString id = f.CampoCabecera(QStringLiteral("SUCURSAL"))->text() + f.CampoCabecera(QStringLiteral("NUMERO"))->text() +
                     f.CampoCabecera(QStringLiteral("LETRA"))->text();
  EXPECT_EQ(str(id), "000200000001A");
  std::string focoAlAbrir;
  dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([&](QDialog& w) {
    QApplication::setActiveWindow(&w);
    if (!QTest::qWaitForWindowActive(&w)) return 0;
    focoAlAbrir = foco();
    if (!QApplication::focusWidget()) return 0;
    tecla(Qt::Key_Return);
    tecla(Qt::Key_Return);
    for (int i = 0; i < 3 && w.isVisible() && QApplication::focusWidget(); ++i) tecla(Qt::Key_F2);
    return w.result();
  });
  tecla(Qt::Key_F2);
  EXPECT_EQ(focoAlAbrir, "TxtAux1");
  EXPECT_EQ(dialogs.remaining(), 0);
  EXPECT_EQ(t.valor(QStringLiteral("SELECT COUNT(*) AS V FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + lit(id)).toInt(), 1);
  EXPECT_EQ(helper::utiles()
                .TextoACurrency(t.valor(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") + lit(id)))
                .toDouble(),
            1210);

  // The next invoice: the cursor in "CPTE" with the same type, Enter to "Cuenta".
  // (The form's own focus: which window is active once the totals window has gone is the
  // desktop's to give back.)
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.focusWidget() == f.CmbTC; }, 5000)) << foco();
  EXPECT_EQ(f.CmbTC->currentIndex(), fc);
  ASSERT_TRUE(vouchertest::muestraActivo(f));
  ASSERT_TRUE(esperaFoco(f.CmbTC)) << foco();
  tecla(Qt::Key_Return);
  EXPECT_TRUE(esperaFoco(&cuenta)) << foco();
  f.hide();
}
}  // namespace basenueva_test
