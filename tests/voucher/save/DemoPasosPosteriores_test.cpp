// On a demo-database copy, through the loaded form and "GRABAR" with the real save and the real
// totals window: a cash invoice whose print on the workstation's fiscal controller fails is
// annulled whole in one transaction (or, when the database refuses a statement of the annulment,
// left exactly as saved and the failure shown); an order saved on a workstation with a
// point-of-sale server ends up with the same rows on both databases.
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SchemaLoader.h"
#include "platform/db/sqlite/SqliteEngine.h"
#include "platform/db/sqlite/SqliteFunctions.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FrmMsgBox.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/Texto.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/save/EstadoGrabacion.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace demopasosposteriores_test {
namespace {

namespace col = common::ColArticulo;
using vouchertest::lit;

// The workstation's voucher printer is its fiscal controller (the simulator, on the record of a
// first-generation model), which takes the voucher and stops answering at its close.
// `alImprimir` runs while the controller prints.
class ControladorQueFalla : public voucher::Servicios {
 public:
  explicit ControladorQueFalla(voucher::FrmMvVentas& f) : Servicios(f) {
    QByteArray reg(fiscal::kLargoRegistroImpresora, ' ');
    for (const auto& c : fiscal::camposImpresoraFiscal()) {
      const QByteArray v = c.nombre == QLatin1String("Estacion") ? rt::toCp1252(fiscal::ClaveEstacion())
                           : c.nombre == QLatin1String("Modelo")  ? QByteArray("HASAR SMH/P-615F")
                           : c.nombre == QLatin1String("Puerto")  ? QByteArray("COM1")
                                                                  : QByteArray();
      reg.replace(c.offset, c.ancho, v.left(c.ancho).leftJustified(c.ancho, ' '));
    }
    QFile archivo(rt::programFolder() + QStringLiteral("/Printers.Fis"));
    archivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
    archivo.write(reg);
    archivo.close();
    data::Session::current().DecimalesImportes = QStringLiteral("2");
    // The controller proposes the number: point of sale 1, last A number 3.
    nucleo.puntoDeVenta(1);
    nucleo.ultimoNumero(QStringLiteral("A"), 3);
    nucleo.alAnotar([this](const simfiscal::Llamada& l) {
      if (l.frente != QLatin1String("HASAR1")) return;
      if (l.nombre == QLatin1String("AbrirComprobanteFiscal")) impresos << l.nombre + QLatin1Char('(') + l.argumentos.join(QStringLiteral(", ")) + QLatin1Char(')');
      if (l.nombre == QLatin1String("ImprimirPago")) efectivo = rt::Money::fromDouble(l.argumentos.value(1).toDouble());
      if (l.nombre == QLatin1String("CerrarComprobanteFiscal")) {
        if (alImprimir) alImprimir();
        nucleo.enciende(false);
      }
    });
  }
  ~ControladorQueFalla() override {
    nucleo.alAnotar({});
    fiscal::liberaPRNFiscal();
    QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  }
  // The print's error once the document is open (OK only), the switch-off prompt, the new attempt.
  void esperaFalla(testsupport::ScriptedDialogs& d) {
    d.expectMsgBox().promptContains(QStringLiteral("IMPRIMIRCPTEFISCAL")).style(ui::vbOKOnly | ui::vbCritical);
    d.expectMsgBox().promptContains(QStringLiteral("Apague el controlador fiscal"));
    d.expectMsgBox().promptContains(QStringLiteral("Encienda el controlador Fiscal"));
  }
  simfiscal::Nucleo nucleo;
  fiscal::InstalaControles instala{[this] {
    return fiscal::Controles{simfiscal::primeraLocal(nucleo), simfiscal::segundaLocal(nucleo)};
  }};
  QStringList impresos;
  rt::Money efectivo;
  std::function<void()> alImprimir;
};

// A statement run on the file by a connection of its own, past the database layer (which
// speaks the server's dialect only).
void directo(const QString& archivo, const char* sql) {
  sqlite3* base = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(archivo).constData(), &base, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  db::sqlite::registerServerFunctions(base);  // the collations the schema declares
  char* mensaje = nullptr;
  EXPECT_EQ(sqlite3_exec(base, sql, nullptr, nullptr, &mensaje), SQLITE_OK) << (mensaje ? mensaje : "") << " " << sql;
  sqlite3_free(mensaje);
  sqlite3_close(base);
}

// Every row of a table, one text per row with its columns in order, sorted.
QStringList filasDe(db::Connection& c, const QString& tabla, const QString& donde = QString()) {
  QStringList l;
  auto rs = c.Execute(QStringLiteral("SELECT * FROM ") + tabla + donde);
  for (; rs && !rs->EOF(); rs->MoveNext()) {
    QStringList campos;
    for (int i = 0; i < rs->fieldCount(); ++i) campos << rt::toText(rs->Fields(i).Value());
    l << campos.join(QLatin1Char('|'));
  }
  l.sort();
  return l;
}

// Every table of a database with its rows.
std::map<QString, QStringList> volcado(db::Connection& c) {
  QStringList tablas;
  auto rs = c.Execute(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
  for (; rs && !rs->EOF(); rs->MoveNext()) tablas << rt::toText(rs->Fields(0).Value());
  std::map<QString, QStringList> m;
  for (const QString& t : tablas) m[t] = filasDe(c, t);
  return m;
}

// This copy of the demo: the A series past the demo's stored A invoices; the demo's sugar stands
// below zero, and the warehouse has received some.
// Invoices and tickets of every letter print on the fiscal controller, at every workstation.
const QString kDestinoFiscal = QStringLiteral(
    "UPDATE TA_CONFIG_IMP_CPTE SET DestinoDefault = 'Controlador Fiscal: Caja 1' WHERE TC IN ('FC', 'TK')\n"
    "INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, DestinoDefault) VALUES (903, 'FC', 'C', NULL, 'Controlador Fiscal: Caja 1')\n");

const QString kPreparacion = QStringLiteral(
    "UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1\n"
    "UPDATE STK_SALDOS_UNIDADES SET STOCK = 10 WHERE IDARTICULO = '                     1002'\n");

struct Demo : vouchertest::SesionDemo {
  explicit Demo(const QString& ajustes = QString()) {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    // The business unit the start-up gives an operator without one (the stock rows ask for it).
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    db.execute(kPreparacion);
    if (!ajustes.isEmpty()) db.execute(ajustes);
  }

  bool abre() {
    if (!vouchertest::abreParaEntrada(f)) return false;
    f.estado.pLlamadaInterna = false;
    graba("NUEVO");
    return true;
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  void cliente(const char* tc) {
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QLatin1String(tc)));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
  }
  // A sale in cash (the customer buys on account otherwise).
  void deContado() {
    caja("IDCOND_CPRA_VTA").setText(QStringLiteral("1"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("IDCOND_CPRA_VTA")));
    contado = true;
  }
  // An article line as the operator enters it: the code, then the quantity when it is not 1.
  void articulo(int fila, const char* codigo, const char* cantidad) {
    ui::FlexGrid& g = f.MSFlexGrid2;
    if (g.Rows() <= fila) g.setRows(fila + 1);
    ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::IdArticulo, QLatin1String(codigo))) << codigo;
    if (QLatin1String(cantidad) != QLatin1String("1")) {
      ASSERT_TRUE(vouchertest::entraEnGrilla(f, fila, col::Cant, QLatin1String(cantidad))) << codigo;
    }
    ASSERT_FALSE(g.TextMatrix(fila, col::Total).trimmed().isEmpty()) << codigo;
  }
  void totales() {
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado, {}, &mostrada));
  }
  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }
  void graba(const char* accion = "GRABAR") { f.acciones().UtilKit1_click(QLatin1String(accion)); }
  long cuenta(const QString& desde) { return db.count(desde); }
  QString valor(const QString& sql, const char* columna) { return rt::toText(db.firstValue(sql, QLatin1String(columna))); }

  testsupport::ScriptedDialogs dialogs;
  bool contado = false;
  int mostrada = 0;
  voucher::FrmMvVentas f;
};

const QString kFF = QString(2, QChar(0xFF));

// Sum of every amount an entry row carries, over the rows of one voucher.
QString importesAsiento(const char* tc, const QString& id) {
  return QStringLiteral(
             "SELECT COUNT(*) AS N, SUM(ABS(Importe) + ABS(CABIMPORTE) + ABS(LIVA_ImpNetoGrav) + ABS(LIVA_ImpNetoNGrav) + "
             "ABS(LIVA_EXENTO) + ABS(LIVA_ImpIVA) + ABS(LIVA_ImpIVARec) + ABS(LIVA_ImpIVA2) + ABS(LIVA_ImpIVA3) + "
             "ABS(LIVA_ImpIVA4) + ABS(LIVA_Ret_Perc) + ABS(LIVA_Ret_IBtos) + ABS(LIVA_Ret_Ganancias) + ABS(LIVA_TOTAL)) AS S "
             "FROM MV_ASIENTOS WHERE TC = '") +
         QLatin1String(tc) + QStringLiteral("' AND SUCURSAL = '") + id.mid(0, 4) + QStringLiteral("' AND NUMERO = '") +
         id.mid(4, 8) + QStringLiteral("' AND LETRA = '") + id.mid(12, 1) + QStringLiteral("'");
}

// The amount as the annulment's detail writes it on this workstation: decimal comma, no
// thousands separator, no trailing zeros.
QString plano(double importe) {
  QString t = QString::number(importe, 'f', 4);
  while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
  return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

// What a save leaves of one voucher and its collection, every column of every row.
QStringList filasDelComprobante(db::Connection& c, const QString& id, const QString& cobro) {
  const QString cpte = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = ") + lit(id);
  const auto partes = [](const char* tc, const QString& k) {
    return QStringLiteral(" WHERE TC = '") + QLatin1String(tc) + QStringLiteral("' AND SUCURSAL = ") + lit(k.mid(0, 4)) +
           QStringLiteral(" AND NUMERO = ") + lit(k.mid(4, 8)) + QStringLiteral(" AND LETRA = ") + lit(k.mid(12, 1));
  };
  QStringList l;
  for (const QString& t : {QStringLiteral("V_MV_CPTE"), QStringLiteral("V_MV_STOCK"), QStringLiteral("V_MV_RESERVAS"),
                           QStringLiteral("V_MV_CPTEINSUMOS")})
    l << t << filasDe(c, t, cpte);
  l << QStringLiteral("MV_ASIENTOS") << filasDe(c, QStringLiteral("MV_ASIENTOS"), partes("FC", id))
    << filasDe(c, QStringLiteral("MV_ASIENTOS"), partes("CBCT", cobro));
  l << QStringLiteral("MV_APLICACION") << filasDe(c, QStringLiteral("MV_APLICACION"));
  return l;
}

}  // namespace

// The cash invoice of two articles, delivered by the company's run (its lines reserve stock),
// saved with F2's action and paid in cash; the controller fails. Whatever the customer's name,
// the invoice stays under its number annulled whole, and so does its collection.
TEST(FallaFiscalDemo, LaFacturaGrabadaQuedaAnuladaEntera) {
  // A name of 60 characters with an apostrophe: cut to 50 after "Anulado ** ", a valid literal.
  const QString sesenta = QStringLiteral("O'Higgins ") + QString(50, QLatin1Char('x'));
  struct Caso {
    QString nombre;  // typed over the customer's name; null keeps it
    QString cabNombre;
  };
  const Caso casos[] = {
      {QString(), QString()},
      {sesenta, QStringLiteral("Anulado ** ") + sesenta.left(39)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre.isNull() ? std::string("customer's name") : str(c.nombre));
    Demo d;
    auto& fiscal = d.f.instala<ControladorQueFalla>();
    d.db.execute(kDestinoFiscal);
    ASSERT_TRUE(d.abre());
    d.cliente("FC");
    ASSERT_FALSE(HasFatalFailure());
    d.deContado();
    ASSERT_FALSE(HasFatalFailure());
    d.articulo(1, "1001", "2");
    ASSERT_FALSE(HasFatalFailure());
    d.articulo(2, "1002", "1");
    ASSERT_FALSE(HasFatalFailure());
    d.f.ChkReparto->setCheckState(Qt::Checked);
    if (!c.nombre.isNull()) d.caja("Nombre").setText(c.nombre);
    const QString nombre = QStringLiteral("Anulado ** ") + d.caja("Nombre").text().trimmed();
    const QString cabNombre = c.nombre.isNull() ? nombre : c.cabNombre;
    d.totales();
    const QString id = d.clave();
    ASSERT_EQ(str(id), "000100000004A");
    // What the commit left, seen while the controller prints.
    long asientos = 0, stock = 0, reservas = 0, aplicaciones = 0;
    QString cobro;
    QStringList sentencias;
    fiscal.alImprimir = [&] {
      sentencias = d.f.grabacion().SentenciasAnulacion(QStringLiteral("FC"), id);
      const voucher::EstadoCobranza& k = d.f.estado.Cobranza;
      cobro = k.SucursalCobranza + k.NumeroCobranza + k.LetraCobranza;
      asientos = d.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000004' AND LETRA = 'A'"));
      stock = d.cuenta(QStringLiteral("V_MV_STOCK WHERE TC = 'FC' AND ANULADO = 0 AND IDCOMPROBANTE = ") + lit(id));
      reservas = d.cuenta(QStringLiteral("V_MV_RESERVAS WHERE TC = 'FC' AND IDCOMPROBANTE = ") + lit(id));
      aplicaciones = d.cuenta(QStringLiteral("MV_APLICACION WHERE TCO_ORIGEN = 'FC' AND NUMERO_ORIGEN = '00000004'"));
      // A mutual-society item this invoice billed, and a bonus detail under its identity (only a
      // credit note frees those).
      d.db.execute(QStringLiteral("INSERT INTO V_MV_MUTUALES (ID, FACTURA) VALUES (71, ") + lit(id) +
                   QStringLiteral(")\nINSERT INTO V_MV_BONOS_DETALLE (IDTIPOBONO, IDBONO, IDNC) VALUES ('B', 71, ") +
                   lit(id) + QStringLiteral(")"));
    };
    fiscal.esperaFalla(d.dialogs);
    d.dialogs.expectMsgBox()
        .prompt(QStringLiteral("El sistema ha detectado un error en la impresión del Comprobante\r\n\r\nEl comprobante ha "
                               "sido cancelado\r\n\r\n"))
        .title(QStringLiteral("AVISO AL OPERADOR"))
        .style(ui::vbInformation | ui::vbOKOnly);
    d.graba();
    EXPECT_EQ(d.mostrada, 1);
    ASSERT_EQ(fiscal.impresos, QStringList{QStringLiteral("AbrirComprobanteFiscal(48)")});
    EXPECT_EQ(d.dialogs.remaining(), 0);
    EXPECT_TRUE(d.f.estado.mDatosConError);
    // What the save had stored, before the annulment.
    EXPECT_GE(asientos, 2);
    EXPECT_EQ(stock, 2);
    EXPECT_EQ(reservas, 2);
    EXPECT_EQ(aplicaciones, 1);
    ASSERT_EQ(cobro.size(), 13);

    const QString cpte = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = ") + lit(id);
    EXPECT_TRUE(rt::toBool(d.db.firstValue(QStringLiteral("SELECT ANULADA FROM V_MV_CPTE") + cpte, QStringLiteral("ANULADA"))));
    const double total = d.valor(QStringLiteral("SELECT Importe FROM V_MV_CPTE") + cpte, "Importe").replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    EXPECT_GT(total, 0);
    // The voucher's statements as they were sent, in their order.
    const QString w = QStringLiteral(" AND SUCURSAL = '0001' AND NUMERO = '00000004' AND LETRA = 'A' ");
    const QStringList esperadas = {
        QStringLiteral("UPDATE V_MV_CPTE SET ANULADA = 1  WHERE TC = 'FC  ' AND IDCOMPROBANTE = '000100000004A'"),
        QStringLiteral("UPDATE MV_ASIENTOS SET Importe = 0, CABIMPORTE = 0, LIVA_ImpNetoGrav = 0, LIVA_ImpNetoNGrav = 0, "
                       "LIVA_EXENTO = 0, LIVA_ImpIVA = 0, LIVA_ImpIVARec = 0, LIVA_ImpIVA2 = 0, LIVA_ImpIVA3 = 0, "
                       "LIVA_ImpIVA4 = 0, LIVA_Ret_Perc = 0, LIVA_Ret_IBtos = 0, LIVA_Ret_Ganancias = 0, LIVA_TOTAL = 0, "
                       "CabNombre = ") +
            lit(cabNombre) + QStringLiteral(", DETALLE = ") +
            lit(kFF + QStringLiteral("Anulado ** Importe (") + plano(total) + QStringLiteral(") **")) +
            QStringLiteral(" WHERE TC = 'FC  '") + w,
        QStringLiteral("DELETE MV_APLICACION WHERE TC = 'FC  '") + w,
        QStringLiteral("DELETE MV_APLICACION WHERE TCO_ORIGEN = 'FC  ' AND SUCURSAL_ORIGEN = '0001' AND NUMERO_ORIGEN = "
                       "'00000004' AND LETRA_ORIGEN = 'A' "),
        QStringLiteral("UPDATE V_MV_STOCK SET ANULADO = 1 WHERE TC = 'FC  ' AND IDCOMPROBANTE = '000100000004A'"),
        QStringLiteral("DELETE V_MV_RESERVAS WHERE TC = 'FC  ' AND IDCOMPROBANTE = '000100000004A'"),
        QStringLiteral("UPDATE V_MV_MUTUALES SET FACTURA=NULL WHERE FACTURA= '000100000004A'\r"),
    };
    EXPECT_EQ(str(sentencias.join(QLatin1Char('\n'))), str(esperadas.join(QLatin1Char('\n'))));
    // The entry keeps its rows, every amount zero, the annulment's texts in place.
    EXPECT_EQ(d.valor(importesAsiento("FC", id), "N").toLong(), asientos);
    EXPECT_EQ(d.valor(importesAsiento("FC", id), "S").toDouble(), 0);
    EXPECT_EQ(d.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'FC' AND NUMERO = '00000004' AND LETRA = 'A' AND CabNombre = ") +
                       lit(cabNombre) + QStringLiteral(" AND DETALLE = ") +
                       lit(kFF + QStringLiteral("Anulado ** Importe (") + plano(total) + QStringLiteral(") **"))),
              asientos);
    // The collection: its entry zeroed with the amount collected, its action row and record.
    EXPECT_GE(d.valor(importesAsiento("CBCT", cobro), "N").toLong(), 2);
    EXPECT_EQ(d.valor(importesAsiento("CBCT", cobro), "S").toDouble(), 0);
    EXPECT_EQ(d.cuenta(QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = ") + lit(cobro.mid(4, 8)) +
                       QStringLiteral(" AND DETALLE = ") +
                       lit(kFF + QStringLiteral("Anulado ** Importe (") + plano(total) + QStringLiteral(") **"))),
              d.valor(importesAsiento("CBCT", cobro), "N").toLong());
    EXPECT_EQ(fiscal.efectivo, rt::Money::fromDouble(total));
    // No application either way, the stock rows annulled, the reservations gone.
    EXPECT_EQ(d.cuenta(QStringLiteral("MV_APLICACION WHERE (TC = 'FC' AND NUMERO = '00000004' AND LETRA = 'A') OR "
                                      "(TCO_ORIGEN = 'FC' AND NUMERO_ORIGEN = '00000004' AND LETRA_ORIGEN = 'A')")),
              0);
    EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_STOCK") + cpte + QStringLiteral(" AND ANULADO = 1")), 2);
    EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_STOCK") + cpte + QStringLiteral(" AND ANULADO = 0")), 0);
    EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_RESERVAS") + cpte), 0);
    EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_MUTUALES WHERE ID = 71 AND FACTURA IS NULL")), 1);
    EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_BONOS_DETALLE WHERE IDBONO = 71 AND IDNC = ") + lit(id)), 1);
    // The log: the fiscal error for the voucher and for its collection, the collection's record.
    EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_CPTEACCIONES WHERE Tipo_accion = 'B' AND IdComprobante = ") + lit(id)), 1);
    EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_CPTEACCIONES WHERE Tipo_accion = 'B' AND IdComprobante = ") + lit(cobro)), 1);
    EXPECT_EQ(d.cuenta(QStringLiteral("AUX_ERR")), 1);
    EXPECT_EQ(str(d.valor(QStringLiteral("SELECT Proceso FROM AUX_ERR"), "Proceso")), "Tambien Pago Anulacion por Error Fiscal");
    // The number stays used; the voucher stays on screen; nothing is left open.
    EXPECT_EQ(d.valor(QStringLiteral("SELECT A_ULTIMO_NRO FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 1"), "A_ULTIMO_NRO")
                  .toInt(),
              5);
    EXPECT_EQ(d.clave(), id);
    EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
  }
}

// The database refuses the annulment's third statement (its table is moved aside while the
// controller prints): the saved invoice and its collection stay exactly as the commit left them,
// the refusal is on record and shown, and the operator is not told the voucher was cancelled.
TEST(FallaFiscalDemo, UnaAnulacionRechazadaDejaLaFacturaComoSeGrabo) {
  Demo d;
  auto& fiscal = d.f.instala<ControladorQueFalla>();
  d.db.execute(kDestinoFiscal);
  ASSERT_TRUE(d.abre());
  d.cliente("FC");
  ASSERT_FALSE(HasFatalFailure());
  d.deContado();
  ASSERT_FALSE(HasFatalFailure());
  d.articulo(1, "1001", "2");
  ASSERT_FALSE(HasFatalFailure());
  d.f.ChkReparto->setCheckState(Qt::Checked);
  d.totales();
  const QString id = d.clave();
  QStringList guardado;
  QString cobro;
  fiscal.alImprimir = [&] {
    const voucher::EstadoCobranza& k = d.f.estado.Cobranza;
    cobro = k.SucursalCobranza + k.NumeroCobranza + k.LetraCobranza;
    guardado = filasDelComprobante(d.db.connection(), id, cobro);
    directo(d.db.path(), "ALTER TABLE MV_APLICACION RENAME TO MV_APLICACION_APARTE");
  };
  fiscal.esperaFalla(d.dialogs);
  d.dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!")).style(ui::vbCritical).promptContains(
      QStringLiteral("MV_APLICACION"));
  d.graba();
  directo(d.db.path(), "ALTER TABLE MV_APLICACION_APARTE RENAME TO MV_APLICACION");
  ASSERT_EQ(fiscal.impresos.size(), 1);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  for (const testsupport::AskedDialog& a : d.dialogs.asked())
    EXPECT_FALSE(a.prompt.contains(QStringLiteral("ha sido cancelado"))) << str(a.prompt);
  EXPECT_TRUE(d.f.estado.mDatosConError);
  ASSERT_GT(guardado.size(), 8);
  EXPECT_EQ(str(filasDelComprobante(d.db.connection(), id, cobro).join(QLatin1Char('\n'))), str(guardado.join(QLatin1Char('\n'))));
  EXPECT_EQ(d.cuenta(QStringLiteral("AUX_ERR WHERE Sql LIKE '%UPDATE V_MV_CPTE SET ANULADA = 1%'")), 1);
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
}

namespace {

// The point-of-sale server: a copy of the demo database of its own, as this one.
struct ServidorTPV {
  ServidorTPV() {
    db::SchemaLoader::applyDemo(db.connection(), db::SchemaLoader::sourceDemoFolder());
    db.execute(kPreparacion);
  }
  testsupport::TestDatabase db;
};

// What the form's server label shows while a batch runs, on either database.
QLabel* gEtiqueta = nullptr;
QStringList gEtiquetas;
void anotaEtiqueta(db::sqlite::BatchPoint punto, int, bool) {
  if (gEtiqueta && punto == db::sqlite::BatchPoint::Statement && !gEtiquetas.contains(gEtiqueta->text()))
    gEtiquetas << gEtiqueta->text();
}

// The workstation's settings that name the point-of-sale server, reached directly.
QString ajustesTPV(const QString& archivo) {
  return vouchertest::cfg(QStringLiteral("TPV_SERVER"), QStringLiteral("SQLITE")) +
         vouchertest::cfg(QStringLiteral("TPV_DBNAME"), archivo) +
         vouchertest::cfg(QStringLiteral("TPV_PORINTERNET"), QStringLiteral("NO")) +
         vouchertest::cfg(QStringLiteral("TPV_SUCURSAL"), QStringLiteral("0001"));
}

// An order of two boxes of yerba to C0001 typed on the form of a workstation with a
// point-of-sale server, up to its totals window.
void pedido(Demo& d) {
  // As the settings load leaves it for the demo's "UsaMultilesMonedas": the customer's orders
  // keep its currency.
  data::Session::current().MultiplesMonedas = true;
  ASSERT_TRUE(d.abre());
  ASSERT_TRUE(data::gDBRemoto().gOpenFlag);
  d.cliente("NP");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // The installation asks who recommended an order.
  d.caja("recomendado_por").setText(QStringLiteral("Mostrador"));
  // An order takes the yerba in its transport box.
  d.articulo(1, "1001", "2");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  d.totales();
}

}  // namespace

// The save's batch is replayed on the point-of-sale server: every table the save wrote holds
// the same rows on both databases.
TEST(ServidorRemotoDemo, ElPedidoQuedaEnAmbasBases) {
  ServidorTPV tpv;
  Demo d(ajustesTPV(tpv.db.path()));
  pedido(d);
  ASSERT_FALSE(HasFatalFailure());
  const QString id = d.clave();
  const std::map<QString, QStringList> antes = volcado(d.db.connection());
  const std::map<QString, QStringList> remotoAntes = volcado(tpv.db.connection());
  gEtiqueta = d.f.LblMsj;
  gEtiquetas.clear();
  db::sqlite::setBatchHook(anotaEtiqueta);
  d.graba();
  db::sqlite::setBatchHook(nullptr);
  gEtiqueta = nullptr;
  EXPECT_EQ(d.mostrada, 1);
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(str(d.f.estado.mIdCpteGrabado), str(id));
  EXPECT_TRUE(data::gDBRemoto().gOpenFlag);
  EXPECT_TRUE(gEtiquetas.contains(QStringLiteral("ACTUALIZANDO SERVIDOR... ESPERE.."))) << str(gEtiquetas.join(QLatin1Char('|')));
  const QString cpte = QStringLiteral("V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = ") + lit(id);
  ASSERT_EQ(d.cuenta(cpte), 1);
  EXPECT_EQ(tpv.db.count(cpte), 1);
  EXPECT_EQ(tpv.db.count(QStringLiteral("V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = ") + lit(id)), 1);

  // Written after the batch, on the main database only: the action log and the failure records.
  const QStringList soloPrincipal = {QStringLiteral("V_MV_CPTEACCIONES"), QStringLiteral("AUX_ERR")};
  const std::map<QString, QStringList> despues = volcado(d.db.connection());
  const std::map<QString, QStringList> remoto = volcado(tpv.db.connection());
  QStringList cambiadas;
  for (const auto& [tabla, filas] : despues) {
    if (antes.at(tabla) == filas || soloPrincipal.contains(tabla, Qt::CaseInsensitive)) continue;
    cambiadas << tabla.toUpper();
    ASSERT_TRUE(remoto.count(tabla)) << str(tabla);
    EXPECT_NE(remotoAntes.at(tabla), remoto.at(tabla)) << str(tabla);
    EXPECT_EQ(str(remoto.at(tabla).join(QLatin1Char('\n'))), str(filas.join(QLatin1Char('\n')))) << str(tabla);
  }
  // The order's header and line, and its series.
  for (const char* t : {"V_MV_CPTE", "V_MV_CPTEINSUMOS", "V_TA_CPTE"})
    EXPECT_TRUE(cambiadas.contains(QLatin1String(t))) << t << " in " << str(cambiadas.join(QLatin1Char(' ')));
  EXPECT_EQ(data::gDB().gCnn().transactionCount(), 0);
  EXPECT_EQ(data::gDBRemoto().gCnn().transactionCount(), 0);
  EXPECT_EQ(d.cuenta(QStringLiteral("AUX_ERR")), 0);
}

// The point-of-sale server already holds an order under this number (taken there by its own
// counter): the replay is refused and rolled back there, silently; the order stays saved on the
// main database, which keeps the refusal on record, and the link stays up.
TEST(ServidorRemotoDemo, UnPedidoYaTomadoEnElServidorQuedaRegistrado) {
  ServidorTPV tpv;
  Demo d(ajustesTPV(tpv.db.path()));
  pedido(d);
  ASSERT_FALSE(HasFatalFailure());
  const QString id = d.clave();
  tpv.db.execute(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, SUCURSAL, NUMERO, LETRA) "
                                "VALUES ('NP', ") +
                 lit(id) + QStringLiteral(", 0, 'MOSTRADOR', '0001', ") + lit(id.mid(4, 8)) + QStringLiteral(", 'X')"));
  const std::map<QString, QStringList> remotoAntes = volcado(tpv.db.connection());
  d.graba();
  EXPECT_EQ(d.dialogs.remaining(), 0);
  EXPECT_FALSE(d.f.estado.mDatosConError);
  EXPECT_EQ(str(d.f.estado.mIdCpteGrabado), str(id));
  EXPECT_TRUE(data::gDBRemoto().gOpenFlag);
  const QString cpte = QStringLiteral("V_MV_CPTE WHERE TC = 'NP' AND IDCOMPROBANTE = ") + lit(id);
  EXPECT_EQ(d.cuenta(cpte + QStringLiteral(" AND CUENTA = 'C0001'")), 1);
  EXPECT_EQ(d.cuenta(QStringLiteral("V_MV_CPTEINSUMOS WHERE TC = 'NP' AND IDCOMPROBANTE = ") + lit(id)), 1);
  // Nothing of the batch stays on the server.
  EXPECT_TRUE(volcado(tpv.db.connection()) == remotoAntes);
  ASSERT_EQ(d.cuenta(QStringLiteral("AUX_ERR")), 1);
  EXPECT_EQ(d.valor(QStringLiteral("SELECT Error FROM AUX_ERR"), "Error").toLong(), 2627);
  EXPECT_EQ(str(d.valor(QStringLiteral("SELECT Sql FROM AUX_ERR"), "Sql")), str(d.f.estado.TextoLote));
  EXPECT_EQ(data::gDBRemoto().gCnn().transactionCount(), 0);
}
}  // namespace demopasosposteriores_test
