/*
 * Runs the cash closing over a seeded day and checks what it leaves behind: the work rows the
 * report reads, the day record, the orders marked as closed and the print request. An X just
 * reports, while a Z also records the closing and closes the orders of the date. Cierre seeds the
 * session and records the requests; its genera runs one closing for 15/03/2024 and its filas reads
 * back the rows written for this workstation. The expected amounts add up the seeded movements, so
 * a change in cierretest::diaDeCaja moves them.
 */
#include "CierreFixture.h"
#include "cash/GeneraCierreCaja.h"
#include "platform/helper/ClsReportes.h"
#include "platform/report/RenderizadorQt.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace generacierrecaja_test {
namespace {

using cajatest::SesionCaja;
using scriptstest::texto;
using testsupport::ScriptedDialogs;

// Takes the renderer's place while it lives, so a closing leaves its request in pedidos and
// nothing is shown or printed.
class Reportes : public helper::RenderizadorReportes {
 public:
  Reportes() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~Reportes() override { helper::instalaRenderizadorReportes(anterior_); }
  void imprime(const helper::PedidoReporte& p) override { pedidos.append(p); }
  void finImpresion(int) override {}
  QList<helper::PedidoReporte> pedidos;

 private:
  // Put back by the destructor, so that later tests find the renderer that was there before.
  helper::RenderizadorReportes* anterior_;
};

struct Cierre {
  // An empty filas gives a day without sales but keeps the company name, the box and the orders.
  // Two orders belong to the 15th and one to the 14th, so a test can tell closing a date from
  // closing everything.
  explicit Cierre(const QString& filas = cierretest::diaDeCaja())
      : s(filas + cajatest::config(QStringLiteral("NOMBRE"), QStringLiteral("EMPRESA DEMO")) +
          QStringLiteral("INSERT INTO V_TA_CAJAS (IdCajas, Descripcion) VALUES ('   1', 'CAJA PRINCIPAL')\n"
                         "INSERT INTO V_MV_COMANDACAB (FECHA) VALUES ('2024-03-15')\n"
                         "INSERT INTO V_MV_COMANDACAB (FECHA) VALUES ('2024-03-15')\n"
                         "INSERT INTO V_MV_COMANDACAB (FECHA) VALUES ('2024-03-14')\n")) {
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
  }
  // Work rows are shared between workstations and told apart by USUARIO, hence the filter on this
  // station's key. Sorting by ID gives the order of insertion, which lets the tests compare rows
  // by position.
  QList<scriptstest::Fila> filas(const char* tipo) {
    return s.leer(QStringLiteral("SELECT * FROM AUX_MV_CPTE WHERE TC = 'CZ' AND TIPO = '%1' AND USUARIO = '%2' ORDER BY ID")
                      .arg(QLatin1String(tipo), cash::ClaveEstacionCierre()));
  }
  // The closing can change the box it is given, so it gets a local variable, and cajaDespues keeps
  // what that variable held afterwards.
  void genera(bool z, QString caja = QStringLiteral("   7"), bool pantalla = true) {
    QString fecha = QStringLiteral("15/03/2024");
    cash::GeneraCierreCaja(z, caja, fecha, pantalla);
    cajaDespues = caja;
  }
  SesionCaja s;
  ScriptedDialogs dialogs;
  Reportes reportes;
  QString cajaDespues;
};

TEST(GeneraCierreCaja, LaXSoloImprime) {
  Cierre c;
  // A leftover row of another type under this station's key. It shows that the clean-up before a
  // closing is not limited to the CZ rows.
  c.s.db.execute(QStringLiteral("INSERT INTO AUX_MV_CPTE (USUARIO, TC) VALUES ('%1', 'FC')").arg(cash::ClaveEstacionCierre()));
  c.genera(false);
  EXPECT_EQ(c.cajaDespues, QStringLiteral("   1")) << "the session's box, whatever the caller passed";
  EXPECT_EQ(c.s.cuenta(QStringLiteral("V_MV_CIERRECAJA")), 0);
  EXPECT_EQ(c.s.cuenta(QStringLiteral("V_MV_COMANDACAB WHERE CERRADA = 1")), 0);
  EXPECT_EQ(c.s.cuenta(QStringLiteral("AUX_MV_CPTE WHERE TC = 'FC'")), 0) << "every row of the workstation goes first";
  ASSERT_EQ(c.reportes.pedidos.size(), 1);
  const helper::PedidoReporte& p = c.reportes.pedidos[0];
  EXPECT_EQ(p.reporte, QStringLiteral("CX80MM"));
  EXPECT_EQ(p.seleccion,
            QStringLiteral("{AUX_MV_CPTE.TC} = 'CZ' AND {AUX_MV_CPTE.USUARIO}='") + cash::ClaveEstacionCierre() + QLatin1Char('\''));
  EXPECT_EQ(p.destino, helper::ClsReportes::DestinoPantalla());
  // The formulas are matched by position: slot 0 stays empty and the others keep their places from
  // 1 on.
  EXPECT_EQ(p.formulasNombradas[0], QString());
  EXPECT_EQ(p.formulasNombradas[1], QStringLiteral("FECHA = '15/03/2024'"));
  EXPECT_EQ(p.formulasNombradas[2], QStringLiteral("CAJA = '   1 CAJA PRINCIPAL'"));
  EXPECT_EQ(p.formulasNombradas[3], QStringLiteral("NOMBREEMPRESA= 'EMPRESA DEMO'"));
  // An X creates no closing record, so it has no number of its own and prints 0.
  EXPECT_EQ(p.formulasNombradas[4], QStringLiteral("ENCABEZADO = 'CIERRE NRO: 0'"));
  EXPECT_EQ(p.conexion, &data::gDB().gCnn()) << "the report reads through the open connection";

  const auto medios = c.filas("MP");
  QStringList vistos;
  // Each entry reads name=amount/count, so "CAJA EFECTIVO=255/5" is 255 over five movements.
  for (const auto& f : medios) vistos << texto(f, "COLUMNA2") + QLatin1Char('=') + texto(f, "COLUMNA3") + QLatin1Char('/') + texto(f, "COLUMNA5");
  EXPECT_EQ(vistos, (QStringList{"CAJA EFECTIVO=255/5", "CHEQUES=25/1", "TARJETA=40/1"}));
  const auto ventas = c.filas("VT");
  ASSERT_EQ(ventas.size(), 4);
  EXPECT_EQ(texto(ventas[0], "COLUMNA2"), QStringLiteral("01 ACUMULADO VENTAS"));
  EXPECT_EQ(texto(ventas[0], "COLUMNA3"), QStringLiteral("161"));
  // COLUMNA4 is the VAT contained in the amount: 21 within the 161. Proformas are kept on their
  // own line, 50 with 8 of VAT, and are not added to the sales.
  EXPECT_EQ(texto(ventas[0], "COLUMNA4"), QStringLiteral("21"));
  EXPECT_EQ(texto(ventas[0], "COLUMNA5"), QStringLiteral("1"));
  EXPECT_EQ(texto(ventas[2], "COLUMNA2"), QStringLiteral("03 ACUM PROFORMAS"));
  EXPECT_EQ(texto(ventas[2], "COLUMNA3"), QStringLiteral("50"));
  EXPECT_EQ(texto(ventas[2], "COLUMNA4"), QStringLiteral("8"));
}

TEST(GeneraCierreCaja, LaZCierraElRegistroYElDia) {
  Cierre c;
  // Another box already holds closing 4 for the same date. The numbers run across boxes, so this Z
  // takes 5, while the day record is separate for each box and a new one is created for "   1".
  c.s.db.execute(QStringLiteral("INSERT INTO V_MV_CIERRECAJA (IdCierre, IdCaja, FechaOperativa) VALUES (4, '   3', '2024-03-15')"));
  c.genera(true, QStringLiteral("1"), false);
  const auto r = c.s.leer(QStringLiteral("SELECT * FROM V_MV_CIERRECAJA WHERE IdCaja = '   1'"));
  ASSERT_EQ(r.size(), 1) << "created and closed at once";
  EXPECT_EQ(rt::toLong(r[0].value("IDCIERRE")), 5);
  EXPECT_TRUE(r[0].value("FECHACIERRE").isDate());
  EXPECT_EQ(r[0].value("TOTALVENTA").moneyValue(), rt::Money::fromUnits(161));
  EXPECT_EQ(c.s.cuenta(QStringLiteral("V_MV_COMANDACAB WHERE CERRADA = 1 AND USUARIO = 'OPERADOR' AND FECHAHORA IS NOT NULL")), 2)
      << "every row of the date";
  EXPECT_EQ(c.s.cuenta(QStringLiteral("V_MV_COMANDACAB WHERE CERRADA IS NULL")), 1) << "another day stays open";
  ASSERT_EQ(c.reportes.pedidos.size(), 1);
  EXPECT_EQ(c.reportes.pedidos[0].reporte, QStringLiteral("CZ80MM"));
  // The last argument of genera was false, which sends the closing to the printer and not to the
  // screen.
  EXPECT_EQ(c.reportes.pedidos[0].destino, helper::ClsReportes::DestinoImpresora());
  EXPECT_EQ(c.reportes.pedidos[0].formulasNombradas[4], QStringLiteral("ENCABEZADO = 'CIERRE NRO: 5'"));
}

// A station not in point-of-sale mode invoices the same date after its Z: the next X and Z print
// only what came after that Z, never the closed sales a second time.
TEST(GeneraCierreCaja, TrasLaZLaXYLaProximaZCuentanSoloLoPosterior) {
  Cierre c;
  // Returns the lines of the latest closing alone, since each run first deletes the station's
  // earlier rows.
  const auto lineas = [&](const char* tipo) {
    QStringList vistos;
    for (const auto& f : c.filas(tipo))
      vistos << texto(f, "COLUMNA2") + QLatin1Char('=') + texto(f, "COLUMNA3") + QLatin1Char('/') + texto(f, "COLUMNA5");
    return vistos;
  };
  c.genera(true);
  EXPECT_EQ(lineas("VT").value(0), QStringLiteral("01 ACUMULADO VENTAS=161/1"));
  // After the Z: one more invoice of 242 (42 of VAT), paid by card.
  c.s.db.execute(cierretest::linea("FC", "00000010", 1, "CLI", "D", "242", "   1", "LIVA_TOTAL, LIVA_ImpIVA", "242, 42") +
                 cierretest::linea("FC", "00000010", 2, "TJ1", "D", "242"));
  // The steps build on each other and must stay in this order. The X shows the new sale without
  // using it up, so the Z after it prints the same 242; once that Z is done, the last X has
  // nothing left to count.
  struct Paso {
    bool z;
    QStringList medios, ventas;
  } pasos[] = {
      {false, {"TARJETA=242/1"}, {"01 ACUMULADO VENTAS=242/1", "02 ACUM NOTA DE CREDITO=0/0", "03 ACUM PROFORMAS=0/0", "04 ACUM NC PROFORMA=0/0"}},
      {true, {"TARJETA=242/1"}, {"01 ACUMULADO VENTAS=242/1", "02 ACUM NOTA DE CREDITO=0/0", "03 ACUM PROFORMAS=0/0", "04 ACUM NC PROFORMA=0/0"}},
      // Nothing since the second Z.
      {false, {}, {"01 ACUMULADO VENTAS=0/0", "02 ACUM NOTA DE CREDITO=0/0", "03 ACUM PROFORMAS=0/0", "04 ACUM NC PROFORMA=0/0"}},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.z ? "Z" : "X");
    c.genera(p.z);
    EXPECT_EQ(lineas("MP"), p.medios);
    EXPECT_EQ(lineas("VT"), p.ventas);
    // An empty medios marks the step with no sales, where the VAT must be 0; the other steps carry
    // the 42 of the new invoice.
    EXPECT_EQ(texto(c.filas("VT").value(0), "COLUMNA4"), p.medios.isEmpty() ? QStringLiteral("0") : QStringLiteral("42"));
  }
  // The day record still holds the whole day.
  EXPECT_EQ(c.s.leer(QStringLiteral("SELECT * FROM V_MV_CIERRECAJA WHERE IdCaja = '   1'"))[0].value("TOTALVENTA").moneyValue(),
            rt::Money::fromUnits(161 + 242));
}

TEST(GeneraCierreCaja, UnDiaSinComprobantesImprimeLasCuatroLineas) {
  Cierre c{QString()};
  c.genera(false);
  const auto ventas = c.filas("VT");
  ASSERT_EQ(ventas.size(), 4);
  for (const auto& f : ventas) {
    // On a day with no vouchers at all the amount is empty, not "0", while the count is 0. After a
    // Z that took all the sales, the test above finds "0" in both.
    EXPECT_EQ(texto(f, "COLUMNA3"), QString()) << texto(f, "COLUMNA2").toStdString();
    EXPECT_EQ(texto(f, "COLUMNA5"), QStringLiteral("0"));
  }
  EXPECT_EQ(c.filas("MP").size(), 0);
  EXPECT_EQ(c.reportes.pedidos.size(), 1);
}

// The printed closing as the operator reads it: the four lines and every amount in its format
// (a card sale of 59.397,00 raises the card balance to 59.437,00 and the sales to 59.558,00).
TEST(GeneraCierreCaja, ElCierreEnPdfMuestraLasLineasYLosImportesConFormato) {
  struct Caso {
    bool z;
    const char* titulo;
    const char* numero;
  };
  for (const Caso& caso : {Caso{true, "CIERRE Z", "CIERRE NRO: 1"}, Caso{false, "CIERRE X", "CIERRE NRO: 0"}}) {
    SCOPED_TRACE(caso.titulo);
    // The extra invoice also moves the VAT: the 21 of the seeded day plus 10.308,50 gives the
    // 10.329,50 looked for below.
    Cierre c{cierretest::diaDeCaja() +
             cierretest::linea("FC", "00000010", 1, "CLI", "D", "59397", "   1", "LIVA_TOTAL, LIVA_ImpIVA", "59397, 10308.5") +
             cierretest::linea("FC", "00000010", 3, "TJ1", "D", "59397")};
    c.genera(caso.z);
    report::RenderizadorQt r;
    QString archivo;
    // The recorded request is used again, now with the real renderer. The e-mail destination makes
    // it write a file, and the path comes back through the pointer to archivo, which must outlive
    // the call.
    helper::PedidoReporte p = c.reportes.pedidos.value(0);
    p.carpeta = QStringLiteral(VENTAS_SOURCE_DIR "/reports");
    p.destino = helper::ClsReportes::DestinoEmail();
    p.archivoExportado = &archivo;
    r.imprime(p);
    ASSERT_TRUE(QFile::exists(archivo));
    QProcess pdf;
    // Needs pdftotext on the PATH. The -layout option keeps the columns as printed, and the final
    // dash sends the text to standard output.
    pdf.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
    // Waits without a time limit, and gives false when the program could not be started, so a
    // machine without it fails here and not in the text checks.
    ASSERT_TRUE(pdf.waitForFinished(-1));
    // This local hides the helper function of the same name for the rest of the loop.
    const QString texto = QString::fromUtf8(pdf.readAllStandardOutput());
    for (const char* esperado : {"EMPRESA DEMO", caso.titulo, caso.numero, "01 ACUMULADO VENTAS", "02 ACUM NOTA DE CREDITO",
                                 "03 ACUM PROFORMAS", "04 ACUM NC PROFORMA", "CAJA EFECTIVO", "TARJETA", "59.437,00", "255,00",
                                 "25,00", "59.558,00", "10.329,50", "50,00", "8,00", "Total con IVA", "IVA incluido"})
      EXPECT_TRUE(texto.contains(QLatin1String(esperado))) << esperado << "\n" << texto.toStdString();
    // Finding the formatted amount is not enough, as the raw one could be printed elsewhere;
    // without its separators 59.437,00 would contain 59437.
    EXPECT_FALSE(texto.contains(QLatin1String("59437"))) << texto.toStdString();
  }
}

}  // namespace
}  // namespace generacierrecaja_test
