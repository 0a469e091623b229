// The post-sale coupons on SQLite, with the report renderer recorded and the random source
// fixed: which rule applies, the coupons recorded, buffered, printed and logged, the raffle
// numbers taken one per coupon (also from a second connection), the bar code, the printers, the
// logo; and the material and labour amounts of a saved quotation.
#include "voucher/VoucherFixture.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsReportes.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace cupones_test {
using data::Session;
using vouchertest::cfg;
using vouchertest::SesionVentas;

namespace {

std::string s(const QString& t) { return t.toStdString(); }

// Becomes the program's report renderer for as long as it lives: each request is copied into
// `pedidos` and nothing is printed. The constructor keeps the renderer it displaced and the
// destructor puts that one back, so nested instances must be destroyed in reverse order of
// creation.
class Grabador : public helper::RenderizadorReportes {
 public:
  Grabador() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~Grabador() override { helper::instalaRenderizadorReportes(anterior_); }
  void imprime(const helper::PedidoReporte& p) override { pedidos.push_back(p); }
  void finImpresion(int) override {}
  std::vector<helper::PedidoReporte> pedidos;

 private:
  helper::RenderizadorReportes* anterior_;
};

class AccionesFijas : public voucher::Acciones {
 public:
  using Acciones::Acciones;
  // The expected rows and bar codes below depend on this value: 4521 appears as `numero_control`
  // and as the last digits of "0000000134521". Change them together.
  double azar = 4520.5 / 100000000.0;  // control number 4521
  double Aleatorio() override { return azar; }
};

// Branch "0003", number "00000001" and letter "B" run together, the same parts the header row in
// `venta` stores separately.
const QString kId = QStringLiteral("000300000001B");

// The saved sale: FC 0003-00000001-B of 10/05/2024 for 150, lines of articles A10 (category 10)
// and A20 (category 20) as `lineas` says.
QString venta(const QString& lineas) {
  // Each statement ends in a newline so that the scripts of `venta`, `regla` and `cfg` can simply
  // be concatenated. The date and the 150 sit exactly on the upper limits of a default `Regla`, so
  // the default cases also test that both limits are inclusive.
  QString r = QStringLiteral(
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, Importe) "
      "VALUES ('FC', '000300000001B', 0, 'C0001', 'Juan', '0003', '00000001', 'B', '2024-05-10T00:00:00', 150)\n"
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idRubro) VALUES ('A10', 'Diez', '10')\n"
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idRubro) VALUES ('A20', 'Veinte', '20')\n");
  // Skipping empty parts makes "" mean a sale without article lines; otherwise the split would
  // yield one empty part and insert a line with a blank article. "A10,A20" gives two lines.
  for (const QString& a : lineas.split(QLatin1Char(','), Qt::SkipEmptyParts))
    r += QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('FC', "
                        "'000300000001B', 0, '%1')\n")
             .arg(a);
  return r;
}

// The defaults describe a rule that applies to the sale of `venta`, so each case names only the
// fields that matter to it. Keep the order of the fields: the designated initialisers in the tests
// must follow the order of declaration.
struct Regla {
  const char* desde = "2024-05-01";
  const char* hasta = "2024-05-10";
  int condicion = 0;
  const char* lista = "";
  // With 1 the rule applies on its period even though the list is empty; the cases that test
  // `lista` set it to 0.
  int solo = 1;
  // 2 is the raffle, limited by `proximo` and `tope`; with 1 the same two values do not cut the
  // quantity.
  int opcion = 0;
  int proximo = 0;
  // Exclusive limit of the raffle numbers: with `proximo` 10 and `tope` 12 only 10 and 11 are
  // left, so a quantity of 5 is cut to 2.
  int tope = 0;
  // One string for two columns: it is pasted unquoted into the VALUES list, so it must hold
  // exactly two numbers separated by a comma.
  const char* banda = "100, 150";  // desde, hasta
  int cantidad = 2;
  int baja = 0;
};

// `id` links the amount band to its rule through `id_padre`. The rule's own INSERT names no ID, so
// the caller must pass the one the row will get: 1 for the first rule, 2 for the second. Each
// `arg` call fills the lowest markers still left, so the calls must follow the order of the
// columns.
QString regla(const Regla& r, int id) {
  return QStringLiteral(
             "INSERT INTO V_MA_PUNTOS (baja, fh_desde, fh_hasta, condicion, lista_condiciones, solo_vigencia, opcion, "
             "cupon_proximo, cupon_hasta, impresora, ruta_formulario) VALUES (%1, '%2T00:00:00', '%3T00:00:00', %4, '%5', %6, "
             "%7, %8, %9, 'EPSON|LPT1', 'Cupon')\n")
             .arg(r.baja)
             .arg(QLatin1String(r.desde), QLatin1String(r.hasta))
             .arg(r.condicion)
             .arg(QLatin1String(r.lista))
             .arg(r.solo)
             .arg(r.opcion)
             .arg(r.proximo)
             .arg(r.tope) +
         QStringLiteral("INSERT INTO V_MA_PUNTOS_DET (id_padre, desde, hasta, cantidad) VALUES (%1, %2, %3)\n")
             .arg(id)
             .arg(QLatin1String(r.banda))
             .arg(r.cantidad);
}

// The base class receives the settings and rows before any member is built, so the form `f` starts
// on a filled database. `dialogs` and `impresos` are declared before `f` so that they are in place
// while the form is built and outlive it.
struct Cupones : SesionVentas {
  // A null `usa` leaves the setting's row out altogether, which is different from storing a value
  // other than "SI". The apostrophe in the shop's name is there for the printing test, which
  // expects it doubled inside the report formula.
  explicit Cupones(const QString& filas, const QString& usa = QStringLiteral("SI"))
      : SesionVentas((usa.isNull() ? QString() : cfg(QStringLiteral("USA_CUPONES_DESCUENTO"), usa)) +
                     cfg(QStringLiteral("NOMBRE"), QStringLiteral("Comercio O'Demo")) +
                     cfg(QStringLiteral("CALLE"), QStringLiteral("Mitre")) + cfg(QStringLiteral("NUMERO"), QStringLiteral("12")) +
                     cfg(QStringLiteral("LOCALIDAD"), QStringLiteral("Lanus")) +
                     cfg(QStringLiteral("CPOSTAL"), QStringLiteral("1824")) +
                     cfg(QStringLiteral("TELEFONO"), QStringLiteral("4444")) + filas) {
    acciones = &f.instala<AccionesFijas>();
    // User and till come back in the expected rows: "ANA" in the buffer and the log, and the till
    // in `Caja_emision`, padded on the left to four characters as "   3".
    Session::current().UsuarioLogeado = QStringLiteral("ANA");
    Session::current().IdCaja = QStringLiteral("3");
  }
  // Turns each row into one string, its columns joined with ";", so that a whole result can be
  // compared with a literal. A column without text leaves an empty field, as in "0000005734521;".
  // Numbers come out in the regional format, with a decimal comma.
  QStringList filas(const QString& sql) {
    QStringList r;
    db::Recordset rs;
    rs.Open(sql, &data::gDB().gCnn());
    for (; !rs.EOF(); rs.MoveNext()) {
      QStringList c;
      for (int i = 0; i < rs.fieldCount(); ++i) c << rt::toText(rs.value(i));
      r << c.join(QLatin1Char(';'));
    }
    rs.Close();
    return r;
  }
  // Joins the rows with "|"; a query that returns no rows gives an empty string.
  std::string uno(const QString& sql) { return s(filas(sql).join(QLatin1Char('|'))); }
  testsupport::ScriptedDialogs dialogs;
  Grabador impresos;
  voucher::FrmMvVentas f;
  AccionesFijas* acciones = nullptr;
};

}  // namespace

TEST(ObtieneReglasCupon, FechasBandasYListas) {
  // Cases come in pairs around a limit: the band ending at 149.99 just misses the 150 of the sale,
  // and the one starting at 151 lies above it. A blank after a comma counts as part of the entry:
  // in "10, 20" category 10 matches, but 20 does not until the blank is removed.
  struct Caso {
    const char* nombre;
    Regla r;
    const char* lineas;
    bool aplica;
    int cantidad;
  } casos[] = {
      {"los dos extremos incluidos", {}, "", true, 2},
      {"banda por encima", {.banda = "151, 200"}, "", false, 0},
      {"banda por debajo", {.banda = "10, 149.99"}, "", false, 0},
      {"antes del periodo", {.desde = "2024-05-11", .hasta = "2024-06-01"}, "", false, 0},
      {"retirada", {.baja = 1}, "", false, 0},
      {"solo vigencia con la lista vacia", {.solo = 1}, "", true, 2},
      {"rubro 10 con blanco tras la coma", {.condicion = 0, .lista = "10, 20", .solo = 0}, "A10", true, 2},
      {"rubro 20 con blanco tras la coma", {.condicion = 0, .lista = "10, 20", .solo = 0}, "A20", false, 0},
      {"rubro 20 sin blanco", {.condicion = 0, .lista = "10,20", .solo = 0}, "A20", true, 2},
      {"articulo sin importar mayusculas", {.condicion = 1, .lista = "x,a20", .solo = 0}, "A10,A20", true, 2},
      {"articulo ausente", {.condicion = 1, .lista = "A30", .solo = 0}, "A10", false, 0},
      {"sorteo recortado al tope", {.opcion = 2, .proximo = 10, .tope = 12, .cantidad = 5}, "", true, 2},
      {"sorteo agotado", {.opcion = 2, .proximo = 12, .tope = 12, .cantidad = 5}, "", false, 0},
      {"comun sin tope", {.opcion = 1, .proximo = 12, .tope = 12, .cantidad = 5}, "", true, 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new session for every case, so the rule always gets ID 1 and no row of an earlier case can
    // match.
    Cupones k(venta(QLatin1String(c.lineas)) + regla(c.r, 1));
    voucher::Acciones::ReglaCupon r;
    EXPECT_EQ(k.acciones->ObtieneReglasCupon(QStringLiteral("FC"), kId, r), c.aplica);
    // A refused rule promises nothing about the contents of `r`, so the `cantidad` of those cases
    // is not compared.
    if (!c.aplica) continue;
    EXPECT_EQ(r.Cantidad, c.cantidad);
    EXPECT_EQ(r.IdRegla, 1.0);
    EXPECT_EQ(r.Opcion, c.r.opcion);
    EXPECT_EQ(s(r.Impresora), "EPSON|LPT1");
    EXPECT_EQ(s(r.Formulario), "Cupon");
  }
  // Two rules match: the first returned is used.
  Cupones k(venta(QString()) + regla(Regla{.cantidad = 3}, 1) + regla(Regla{.cantidad = 7}, 2));
  voucher::Acciones::ReglaCupon r;
  ASSERT_TRUE(k.acciones->ObtieneReglasCupon(QStringLiteral("FC"), kId, r));
  EXPECT_EQ(r.Cantidad, 3);
  // No such voucher: nothing applies.
  EXPECT_FALSE(k.acciones->ObtieneReglasCupon(QStringLiteral("FC"), QStringLiteral("000300000009B"), r));
}

TEST(ImprimeCupones, ApagadoSalvoSiExacto) {
  // The rule and the sale match in all three rounds, so only the setting can hold the coupons
  // back. The null string tests a missing row, and "si" that the comparison is case-sensitive.
  for (const QString& usa : {QString(), QStringLiteral("NO"), QStringLiteral("si")}) {
    SCOPED_TRACE(s(usa));
    Cupones k(venta(QString()) + regla(Regla{}, 1), usa);
    k.acciones->ImprimeCupones(QStringLiteral("FC"), kId, false);
    EXPECT_TRUE(k.impresos.pedidos.empty());
    EXPECT_EQ(k.uno(QStringLiteral("SELECT COUNT(*) FROM V_MV_PUNTOS_IMPRESOS")), "0");
    EXPECT_EQ(k.uno(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES")), "0");
  }
}

TEST(ImprimeCupones, SorteoRegistraImprimeYAnota) {
  // Five coupons are due but only the numbers 10 and 11 remain below 12, so two are granted.
  Cupones k(venta(QString()) + regla(Regla{.opcion = 2, .proximo = 10, .tope = 12, .cantidad = 5}, 1));
  k.acciones->ImprimeCupones(QStringLiteral("FC"), kId, false);

  const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  EXPECT_EQ(k.uno(QStringLiteral("SELECT ID, Id_padre, fh_impreso, Sucursal, numero_control, Caja_emision, Numero_sorteo, "
                                 "CODIGOBARRA FROM V_MV_PUNTOS_IMPRESOS ORDER BY ID")),
            s(QStringLiteral("1;1;%1;3;4521;   3;10;0000000134521|2;1;%1;3;4521;   3;11;0000000234521").arg(hoy)));
  // The counter advanced once per coupon, 10 to 12, and now equals the limit: the raffle is spent.
  EXPECT_EQ(k.uno(QStringLiteral("SELECT cupon_proximo FROM V_MA_PUNTOS")), "12");
  // The buffer holds the last coupon only.
  EXPECT_EQ(k.uno(QStringLiteral("SELECT usuario, id_barra, cbarra, es_pruebas, id_padre FROM AUX_MA_PUNTOS")),
            "ANA;2;0000000234521;0;1");
  // One log row for the whole grant, not one per coupon. `Periodo` carries the number of coupons
  // granted: 2 here, 0 and 1 in the two tests that follow.
  EXPECT_EQ(k.uno(QStringLiteral("SELECT TC, IdComprobante, IdComplemento, Tipo_accion, Usuario, NUMEROASIENTO, Tipo_Reg, "
                                 "Periodo FROM V_MV_CPTEACCIONES")),
            "FC  ;000300000001B;0;I;ANA;1;CUPO;2");

  // Must stop the test on failure: `back()` on an empty vector is undefined behaviour.
  ASSERT_EQ(k.impresos.pedidos.size(), 2u);
  const helper::PedidoReporte& p = k.impresos.pedidos.back();
  EXPECT_EQ(s(p.reporte), "Cupon");
  // The report picks its coupon from the buffer by `ID_BARRA` and user. As the buffer keeps only
  // the last coupon, each one has to be printed before the next is buffered.
  EXPECT_EQ(s(p.seleccion), "{V_MA_PUNTOS.ID}=1 and {AUX_MA_PUNTOS.ID_BARRA}=2 and {AUX_MA_PUNTOS.USUARIO}='ANA'");
  // The apostrophe is doubled because the formula's text is itself delimited by apostrophes.
  EXPECT_EQ(s(p.formulasNombradas[0]), "EMPRESA = 'Comercio O''Demo'");
  EXPECT_EQ(s(p.formulasNombradas[1]), "DIRECCION = 'Mitre 12 Lanus(1824)'");
  EXPECT_EQ(s(p.formulasNombradas[2]), "TELEFONO = '4444'");
  EXPECT_TRUE(p.formulasNombradas[3].isEmpty());
  EXPECT_EQ(p.orden, QStringList{QString()});
  EXPECT_EQ(p.destino, helper::ClsReportes::DestinoImpresora());
  EXPECT_TRUE(p.indicador && p.indicador2);
  EXPECT_EQ(p.opcion, 1);
  EXPECT_EQ(s(QStringList(p.impresoras.begin(), p.impresoras.end()).join(QLatin1Char('|'))), "EPSON|EPSON|LPT1");
  EXPECT_EQ(p.conexion, &data::gDB().gCnn());
  // The next report of the run does not inherit the coupon printer.
  EXPECT_TRUE(helper::reportes().Impresoras[2].isEmpty());
  EXPECT_FALSE(helper::reportes().Indicador2);

  // The range is spent: nothing granted, no second log row.
  k.acciones->ImprimeCupones(QStringLiteral("FC"), kId, false);
  EXPECT_EQ(k.impresos.pedidos.size(), 2u);
  EXPECT_EQ(k.uno(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEACCIONES")), "1");
}

TEST(ImprimeCupones, BandaSinCuponesSoloAnota) {
  // A band with quantity 0 still counts as a rule that applies, so the grant is logged with 0
  // coupons. A spent raffle, in contrast, does not apply and leaves no log row.
  Cupones k(venta(QString()) + regla(Regla{.cantidad = 0}, 1));
  k.acciones->ImprimeCupones(QStringLiteral("FC"), kId, false);
  EXPECT_TRUE(k.impresos.pedidos.empty());
  EXPECT_EQ(k.uno(QStringLiteral("SELECT Tipo_accion, NUMEROASIENTO, Periodo FROM V_MV_CPTEACCIONES")), "I;1;0");
}

TEST(ImprimeCupones, BufferQueFallaAvisaYSigue) {
  Cupones k(venta(QString()) + regla(Regla{.cantidad = 1}, 1));
  // Removing the table makes only the write to the buffer fail. With a quantity of 1 exactly one
  // warning is due, and it has to be scripted before the call.
  k.ejecuta(QStringLiteral("DROP TABLE AUX_MA_PUNTOS"));
  k.dialogs.expectMsgBox().title(QStringLiteral("Aviso"));
  k.acciones->ImprimeCupones(QStringLiteral("FC"), kId, false);
  // The coupon is recorded and printed all the same, and the grant logged.
  EXPECT_EQ(k.impresos.pedidos.size(), 1u);
  EXPECT_EQ(k.uno(QStringLiteral("SELECT COUNT(*) FROM V_MV_PUNTOS_IMPRESOS")), "1");
  EXPECT_EQ(k.uno(QStringLiteral("SELECT Periodo FROM V_MV_CPTEACCIONES")), "1");
}

TEST(RegistraCuponImpreso, IdentidadPuntoDeVentaYControlDanElCodigo) {
  Cupones k(venta(QString()) + regla(Regla{}, 1));
  // An existing ID of 56 makes the next one 57, which shows that the bar code is built on the
  // identity of the inserted row and not on a count of coupons.
  k.ejecuta(QStringLiteral("INSERT INTO V_MV_PUNTOS_IMPRESOS (ID, Id_padre) VALUES (56, 1)"));
  // Option 0 is no raffle, so `Numero_sorteo` stays empty in the row read back below.
  EXPECT_EQ(k.acciones->RegistraCuponImpreso(1, QStringLiteral("0003"), 0), 57);
  EXPECT_EQ(k.uno(QStringLiteral("SELECT CODIGOBARRA, Numero_sorteo FROM V_MV_PUNTOS_IMPRESOS WHERE ID = 57")),
            "0000005734521;");

  // The code is the ID, the branch without its leading zeros and the control number, filled with
  // zeros on the left up to 13 digits: 57, 3 and 4521 give "5734521" and then "0000005734521".
  struct Caso {
    int id;
    const char* sucursal;
    int control;
    const char* codigo;
  } casos[] = {
      {57, "0003", 4521, "0000005734521"},
      {1, "0001", 1, "0000000000111"},
      // Longer than 13 digits: kept whole.
      {123456, "0012", 100000000, "12345612100000000"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(s(voucher::Acciones::CodigoBarraCupon(c.id, QLatin1String(c.sucursal), c.control)), c.codigo);
}

TEST(ImpresorasCupon, PrimeraParteDosVecesYLaSegunda) {
  // The parts are trimmed and the first one is repeated in front: "A|B|C" gives four entries. A
  // name without a separator goes to the third place after two empty ones, and a blank text gives
  // three empty entries.
  struct Caso {
    const char* impresora;
    const char* textos;
  } casos[] = {
      {"EPSON|LPT1", "EPSON|EPSON|LPT1"},
      {" EPSON | LPT1 ", "EPSON|EPSON|LPT1"},
      {"EPSON", "||EPSON"},
      {"  ", "||"},
      {"A|B|C", "A|A|B|C"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(s(voucher::Acciones::ImpresorasCupon(QLatin1String(c.impresora)).join(QLatin1Char('|'))), c.textos)
        << c.impresora;
}

TEST(ObtieneLogoCupon, ElLogoDeLaEmpresaSoloCuandoElArchivoExiste) {
  QTemporaryDir carpeta;
  const QString logo = carpeta.filePath(QStringLiteral("logo.jpg"));
  {
    // The inner block closes the file, so its contents are on disk before anything reads it.
    QFile f(logo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("JPEG");
  }
  // The first case finds the logo in spite of the blank before the identifier and the quotes
  // around the path. In the other two, a missing file and another identifier, "viejo" means that
  // the stored logo was left untouched.
  struct Caso {
    QString filas;
    const char* logo;
  } casos[] = {
      {QStringLiteral("INSERT INTO TA_LOGOS (IDLOGO, ruta) VALUES (' LOGOEMPRESA', '\"%1\"')").arg(logo), "JPEG"},
      {QStringLiteral("INSERT INTO TA_LOGOS (IDLOGO, ruta) VALUES ('LOGOEMPRESA', '%1')").arg(carpeta.filePath("no.jpg")), "viejo"},
      {QStringLiteral("INSERT INTO TA_LOGOS (IDLOGO, ruta) VALUES ('OTRO', '%1')").arg(logo), "viejo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(s(c.filas));
    // The logo an earlier grant stored.
    const QString viejo = carpeta.filePath(QStringLiteral("viejo.jpg"));
    {
      QFile f(viejo);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("viejo");
    }
    Cupones k(regla(Regla{}, 1) + QStringLiteral("INSERT INTO TA_LOGOS (IDLOGO, ruta) VALUES ('LOGOEMPRESA', '%1')").arg(viejo));
    // This first call stores "viejo" in the rule as the starting point. Its row is then replaced
    // by the one of the case, so the second call shows whether the logo changes or stays.
    k.acciones->ObtieneLogoCupon(1);
    k.ejecuta(QStringLiteral("DELETE FROM TA_LOGOS"));
    k.ejecuta(c.filas);
    k.acciones->ObtieneLogoCupon(1);
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT logo FROM V_MA_PUNTOS"), &data::gDB().gCnn());
    EXPECT_EQ(rt::toText(rs.value(0)).toStdString(), c.logo);
    rs.Close();
  }
}

// Two workstations granting the same raffle at once: the second waits for the first's
// reservation and takes the next number.
TEST(ReservaNumeroSorteo, DosConexionesNuncaTomanElMismoNumero) {
  Cupones k(regla(Regla{.opcion = 2, .proximo = 10, .tope = 20, .cantidad = 1}, 1));
  std::atomic<bool> tomado{false};
  int otro = 0;
  // Plays the other workstation on a connection of its own, reserving by hand inside a transaction
  // that it keeps open.
  std::thread estacion([&] {
    db::Connection c;
    c.Open(k.db.connectionString());
    c.Execute(QStringLiteral("BEGIN TRANSACTION"));
    // Incrementing before reading takes the write lock first, so no other connection can reserve
    // between the two steps. The number taken is the new value less one: 10 becomes 11 and `otro`
    // is 10. The condition on `CUPON_HASTA` stops the counter at the limit.
    c.Execute(QStringLiteral("UPDATE V_MA_PUNTOS SET CUPON_PROXIMO=CUPON_PROXIMO+1 WHERE ID=1 AND CUPON_PROXIMO < CUPON_HASTA"));
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT CUPON_PROXIMO FROM V_MA_PUNTOS WHERE ID=1"), &c);
    otro = rt::CLng(rs.value(0)) - 1;
    rs.Close();
    tomado = true;
    tomado.notify_one();
    // Holds its reservation a while, so that the other one most likely finds it taken; the
    // numbers below are the same either way.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    c.Execute(QStringLiteral("COMMIT TRANSACTION"));
    c.Close();
  });
  // Returns at once if the flag is already set. From here on the other station has its number, so
  // the reservation below is always the second one.
  tomado.wait(false);
  const int32_t mio = k.acciones->ReservaNumeroSorteo(1);
  // Joined before the checks, so the other transaction is over and its connection closed when the
  // counter is read.
  estacion.join();
  EXPECT_EQ(otro, 10);
  EXPECT_EQ(mio, 11);
  EXPECT_EQ(k.uno(QStringLiteral("SELECT cupon_proximo FROM V_MA_PUNTOS")), "12");

  // The range spent (the number equal to the top is never handed out): none, nothing raised.
  k.ejecuta(QStringLiteral("UPDATE V_MA_PUNTOS SET cupon_proximo = 20"));
  EXPECT_EQ(k.acciones->ReservaNumeroSorteo(1), 0);
  // For a raffle (option 2) the lack of a number prevents the coupon itself: 0 is returned and no
  // row is inserted, as the count below confirms.
  EXPECT_EQ(k.acciones->RegistraCuponImpreso(1, QStringLiteral("0003"), 2), 0);
  EXPECT_EQ(k.uno(QStringLiteral("SELECT cupon_proximo FROM V_MA_PUNTOS")), "20");
  EXPECT_EQ(k.uno(QStringLiteral("SELECT COUNT(*) FROM V_MV_PUNTOS_IMPRESOS")), "0");
}

TEST(ActualizaMaterialesManoObra, PreciosActualesEnLasLineas) {
  // `PRECIO8` goes to `espesor` and `PRECIO7` to `ancho`. The initial 9 tells a line set to zero
  // from one never touched: M2 without prices and the article that no longer exists end at 0,
  // while the line of the other quotation keeps its 9.
  Cupones k(QStringLiteral(
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PRECIO7, PRECIO8) VALUES ('M1', 'Muro', 0.25, 1234.5)\n"
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, PRECIO7, PRECIO8) VALUES ('M2', 'Sin precios', NULL, NULL)\n"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Espesor, Ancho) VALUES ('PR', '000100000005X', 0, 'M1', 9, 9)\n"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Espesor, Ancho) VALUES ('PR', '000100000005X', 0, 'M2', 9, 9)\n"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Espesor, Ancho) VALUES ('PR', '000100000005X', 0, 'BORRADO', 9, 9)\n"
      "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Espesor, Ancho) VALUES ('PR', '000100000006X', 0, 'M1', 9, 9)\n"));
  k.acciones->ActualizaMaterialesManoObra(QStringLiteral("PR"), QStringLiteral("000100000005X"), false);
  // Under es-AR the amounts still reach the statement with a decimal point.
  EXPECT_EQ(k.uno(QStringLiteral("SELECT IDARTICULO, espesor, ancho FROM V_MV_CPTEINSUMOS ORDER BY ID")),
            "M1;1234,5;0,25|M2;0;0|BORRADO;0;0|M1;9;9");
  // A quotation without article lines: no statement, nothing shown.
  k.acciones->ActualizaMaterialesManoObra(QStringLiteral("PR"), QStringLiteral("000100000099X"), false);
  // The 9 still there belongs to the quotation ending in 6X, which neither call named.
  EXPECT_EQ(k.uno(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE espesor = 9")), "1");
}
}  // namespace cupones_test
