// The electronic-voucher request as the form builds it (the road answered by the test), and the
// statements that record a granted CAE, run on the test database.
#include "support/Texto.h"
#include "voucher/VoucherFixture.h"
#include "voucher/FormFixture.h"

#include "einvoice/FrmDisplayFacturacionElectronica.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/einvoice/FacturaElectronica.h"
#include "voucher/types/CatalogoTC.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <functional>

#include <gtest/gtest.h>

namespace preparafcelectronica_test {
namespace {

// Amounts are built as Money so that the cases compare them with EXPECT_EQ as Money, not as
// doubles.
rt::Money m(double d) { return rt::Money::fromDouble(d); }

// Replaces the one step that asks for the CAE. Building the request before it and writing the
// statements after it still run in the base class, so the tests see the real result of both.
class FacturaPrueba : public voucher::FacturaElectronica {
 public:
  using FacturaElectronica::FacturaElectronica;
  // Zero proves that a check stopped the voucher before asking; one proves that a single request
  // went out.
  int llamadas = 0;
  // A copy, because the cases look at the request after PreparaFCElectronica has returned and the
  // caller's record may be gone.
  einvoice::clsCpteElect pedido;
  // The answer is handed back as it stands. Armado fills it with a grant; a test that wants a
  // refusal replaces it before calling prepara().
  einvoice::ResCpteEleC respuesta;
  einvoice::ResCpteEleC Autoriza(einvoice::clsCpteElect& c) override {
    ++llamadas;
    pedido = c;
    return respuesta;
  }
};

// An "eFC" B of point of sale 3 to a final consumer; 1000 net at 21 %.
struct Armado : vouchertest::SesionVentas {
  // The IVA conditions go in with the base class, so they are in place before the form is built.
  // The codes are right-aligned to four characters, and the header must use the same text.
  // Condition 2 has a NULL CodigoAFIP on purpose: it is the one that cannot be sent.
  Armado()
      : SesionVentas(QStringLiteral(
            "INSERT INTO TA_CONDIVA (CODIGO, Descripcion, CodigoAFIP) VALUES ('   1', 'RESPONSABLE INSCRIPTO', '1')\n"
            "INSERT INTO TA_CONDIVA (CODIGO, Descripcion, CodigoAFIP) VALUES ('   2', 'NO INSCRIPTO', NULL)\n"
            "INSERT INTO TA_CONDIVA (CODIGO, Descripcion, CodigoAFIP) VALUES ('   3', 'CONSUMIDOR FINAL', '5')\n"
            "INSERT INTO TA_CONDIVA (CODIGO, Descripcion, CodigoAFIP) VALUES ('   5', 'MONOTRIBUTO', '6')\n")) {
    vouchertest::disponeGrillas(form, 1);
    {
      // The block bounds the life of both blockers. While they live, filling the combos does not
      // run the handlers connected to their signals, which would work on a half-filled form; later
      // changes signal normally.
      const QSignalBlocker quieto(form.CmbTC);
      form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("E-Factura"), QStringLiteral("EFC")));
      form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
      const QSignalBlocker quieto2(form.CmbMoneda);
      form.CmbMoneda->clear();
      form.CmbMoneda->addItems({QStringLiteral("PESOS"), QStringLiteral("DOLARES")});
      form.CmbMoneda->setCurrentIndex(0);
    }
    // Point of sale, number and letter together make the voucher's identifier, here 000300001234B,
    // which the statements test uses as IDCOMPROBANTE.
    caja("sucursal").setText(QStringLiteral("0003"));
    caja("numero").setText(QStringLiteral("00001234"));
    caja("letra").setText(QStringLiteral("B"));
    caja("FECHA").setText(QStringLiteral("15/06/2026"));
    caja("DOCUMENTOTIPO").setText(QStringLiteral("96"));
    caja("DOCUMENTONUMERO").setText(QStringLiteral("12345678"));
    caja("CONDICIONIVA").setText(QStringLiteral("   3"));
    // The payment due date is taken from this label, and it reaches the request when services are
    // billed: 15/07/2026 becomes 20260715.
    form.lblDescVencimiento->setText(QStringLiteral("15/07/2026"));
    totals::clsTotales& t = form.Totales();
    // The figures agree with one another: 1000 at 21 % gives 210 of tax and 1210 in total. The net
    // is entered as parts and not as services, which makes the voucher one of goods (concepto 1)
    // until a case changes it.
    t.mRepuestosSinIVA = m(1000);
    t.mNetoGravado = m(1000);
    t.mNetoGravado1CDto = m(1000);
    t.mImporteIVA = m(210);
    t.mAlicIVA = QStringLiteral("21");
    t.mAlicIVA2 = t.mAlicIVA3 = t.mAlicIVARec = QStringLiteral("0");
    t.mTotal = m(1210);
    f.respuesta.success = true;
    f.respuesta.Cae = QStringLiteral("76000000000001");
    f.respuesta.vtoCae = QStringLiteral("20260625");
  }
  // The destructor's body runs before the members are destroyed, so the form and the scripted
  // dialogs still exist when the display is released.
  ~Armado() { einvoice::LiberaDisplayFE(); }
  // The result is dereferenced without a check, so the name must be that of a header field the
  // form has.
  QLineEdit& caja(const char* campo) { return *form.CampoCabecera(QLatin1String(campo)); }
  // The message starts as "sin tocar" to tell three outcomes apart: a grant leaves it alone, a
  // type with no electronic flags empties it, and a refusal or failed check replaces it. The local
  // hides the member of the same name, hence this->.
  QString prepara() {
    QString sentencias, mensaje = QStringLiteral("sin tocar");
    form.facturaElectronica().PreparaFCElectronica(sentencias, mensaje);
    this->mensaje = mensaje;
    return sentencias;
  }

  // Order matters here: members are built from top to bottom and destroyed in reverse. The dialogs
  // are ready before the form and outlive it, and f can be installed only once the form exists.
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  FacturaPrueba& f = form.instala<FacturaPrueba>();
  QString mensaje;
};

}  // namespace

// One row per rule of the request: the first function alters the standard voucher, the second
// checks what Autoriza received. A new rule needs just a new row.
TEST(PreparaFCElectronica, ElPedidoSaleDelFormulario) {
  struct Caso {
    const char* nombre;
    std::function<void(Armado&)> prepara;
    // The fixture is passed along with the request because some rules concern what is left in the
    // form, such as TCOrigen or the totals.
    std::function<void(const einvoice::clsCpteElect&, Armado&)> verifica;
  };
  const Caso casos[] = {
      {"bienes: concepto 1, sin fechas de servicio", [](Armado&) {},
       [](const einvoice::clsCpteElect& c, Armado&) {
         EXPECT_EQ(c.concepto, 1);
         EXPECT_TRUE(c.fechaServicioDesde.isEmpty());
         EXPECT_TRUE(c.fechaVencimientoPago.isEmpty());
         EXPECT_EQ(str(c.fechaComprobante), "20260615");
         EXPECT_EQ(str(c.TC), "FC");
         EXPECT_EQ(str(c.Sucursal + c.Numero + c.Letra), "000300001234B");
         EXPECT_EQ(str(c.idMonedaAFIP), "PES");
         EXPECT_EQ(str(c.cotizacionMonedaAFIP), "1.000");
         EXPECT_TRUE(c.CanMisMonExt.isEmpty());
         // The authority's code from CodigoAFIP, not the table's own: condition "   3" is sent as
         // 5.
         EXPECT_EQ(c.CondicionIVAReceptorId, 5);
         EXPECT_EQ(c.importeTotal, m(1210));
         EXPECT_EQ(c.AlicIva1, m(21));
         EXPECT_TRUE(c.itemsFactura.isEmpty());
       }},
      {"servicios: concepto 2 con fechas",
       [](Armado& a) {
         // The whole net moves from parts to services. The total stays at 1000, so the concept
         // alone depends on the change.
         a.form.Totales().mRepuestosSinIVA = rt::Money();
         a.form.Totales().mServiciosSinIVA = m(1000);
       },
       [](const einvoice::clsCpteElect& c, Armado&) {
         EXPECT_EQ(c.concepto, 2);
         // A service voucher has no period of its own in the form, so both ends take the voucher's
         // date.
         EXPECT_EQ(str(c.fechaServicioDesde), "20260615");
         EXPECT_EQ(str(c.fechaServicioHasta), "20260615");
         EXPECT_EQ(str(c.fechaVencimientoPago), "20260715");
       }},
      {"ambos: concepto 3", [](Armado& a) { a.form.Totales().mServiciosSinIVA = m(10); },
       [](const einvoice::clsCpteElect& c, Armado&) { EXPECT_EQ(c.concepto, 3); }},
      {"SAT_Servidor: concepto 2",
       [](Armado& a) { a.setCfg(QStringLiteral("SAT_Servidor"), QStringLiteral("SRV")); },
       [](const einvoice::clsCpteElect& c, Armado&) { EXPECT_EQ(c.concepto, 2); }},
      {"500 + 300 + 200 de 1000: nada se recalcula",
       [](Armado& a) {
         // The tax is deliberately not 21 % of 500, which would be 105. A base worked back from
         // 104.5 would be about 497.62; the expected 500 shows that the base is taken as given
         // when the three already add up to the net.
         totals::clsTotales& t = a.form.Totales();
         t.mNetoGravado1CDto = m(500);
         t.mNetoGravado2CDto = m(300);
         t.mNetoGravado3CDto = m(200);
         t.mImporteIVA = m(104.5);
       },
       [](const einvoice::clsCpteElect& c, Armado&) { EXPECT_EQ(c.importeNetoGravadoBI1, m(500)); }},
      // The bases add up to the taxed net as the totals made them: the first takes what is left, in
      // the record only (the form's figures are never written back).
      {"base 1 de 499,98: toma lo que falta para el neto",
       [](Armado& a) {
         // 499.98 + 300 + 200 is 999.98, so 0.02 is missing from the net of 1000 and the first
         // base goes up to 500.
         totals::clsTotales& t = a.form.Totales();
         t.mNetoGravado1CDto = m(499.98);
         t.mNetoGravado2CDto = m(300);
         t.mNetoGravado3CDto = m(200);
         t.mImporteIVA = m(105);
       },
       [](const einvoice::clsCpteElect& c, Armado& a) {
         EXPECT_EQ(c.importeNetoGravadoBI1, m(500));
         EXPECT_EQ(c.importeNetoGravadoBI1 + c.importeNetoGravadoBI2 + c.importeNetoGravadoBI3, c.importeNetoGravado);
         EXPECT_EQ(a.form.Totales().mNetoGravado1CDto, m(499.98));
       }},
      {"diferencia de 0,01: tambien la completa",
       [](Armado& a) {
         totals::clsTotales& t = a.form.Totales();
         t.mNetoGravado1CDto = m(499.99);
         t.mNetoGravado2CDto = m(300);
         t.mNetoGravado3CDto = m(200);
         t.mImporteIVA = m(105);
       },
       [](const einvoice::clsCpteElect& c, Armado&) { EXPECT_EQ(c.importeNetoGravadoBI1, m(500)); }},
      {"documento vacio", [](Armado& a) { a.caja("DOCUMENTONUMERO").setText(QStringLiteral("  ")); },
       [](const einvoice::clsCpteElect& c, Armado&) { EXPECT_EQ(str(c.nroDocCliente), "1"); }},
      {"documento 0", [](Armado& a) { a.caja("DOCUMENTONUMERO").setText(QStringLiteral("0")); },
       [](const einvoice::clsCpteElect& c, Armado&) { EXPECT_EQ(str(c.nroDocCliente), "1"); }},
      {"documento 00", [](Armado& a) { a.caja("DOCUMENTONUMERO").setText(QStringLiteral("00")); },
       [](const einvoice::clsCpteElect& c, Armado&) { EXPECT_EQ(str(c.nroDocCliente), "00"); }},
      {"asociado que no esta: sin fecha",
       [](Armado& a) {
         // The identifier is cut by position: 0003 is the point of sale, 00000007 the number and B
         // the letter. With no type of origin, FC is assumed.
         a.form.estado.Grabacion.IdAplicado = QStringLiteral("000300000007B");
         a.form.estado.Grabacion.TCOrigen.clear();
       },
       [](const einvoice::clsCpteElect& c, Armado& a) {
         EXPECT_EQ(str(c.TCAplicacion), "FC");
         EXPECT_EQ(str(c.NumeroAplicacion), "00000007");
         EXPECT_TRUE(c.FechaAplicacion.isEmpty());
         EXPECT_EQ(str(a.form.estado.Grabacion.TCOrigen), "FC");  // for the rest of the save
       }},
      {"asociado guardado: su fecha",
       [](Armado& a) {
         // The associated voucher is found by its type and identifier, and its stored date travels
         // as 20260601.
         a.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Fecha) VALUES ('FC', "
                                  "'000300000007B', 0, '2026-06-01')"));
         a.form.estado.Grabacion.IdAplicado = QStringLiteral("000300000007B");
         a.form.estado.Grabacion.TCOrigen = QStringLiteral("FC");
       },
       [](const einvoice::clsCpteElect& c, Armado&) { EXPECT_EQ(str(c.FechaAplicacion), "20260601"); }},
      {"monotributo: su codigo de la autoridad",
       [](Armado& a) { a.caja("CONDICIONIVA").setText(QStringLiteral("   5")); },
       [](const einvoice::clsCpteElect& c, Armado&) { EXPECT_EQ(c.CondicionIVAReceptorId, 6); }},
      {"condicion sin fila que es un codigo publicado",
       [](Armado& a) { a.caja("CONDICIONIVA").setText(QStringLiteral("7")); },
       [](const einvoice::clsCpteElect& c, Armado&) { EXPECT_EQ(c.CondicionIVAReceptorId, 7); }},
      {"dolares sin cobranza en dolares",
       [](Armado& a) {
         // This selection is not blocked, so the form's handlers may run; the currency code of the
         // totals is set after it and has the last word.
         a.form.CmbMoneda->setCurrentIndex(1);
         a.form.Totales().mMoneda = QStringLiteral("2");
       },
       [](const einvoice::clsCpteElect& c, Armado&) {
         EXPECT_EQ(str(c.idMonedaAFIP), "DOL");
         EXPECT_EQ(str(c.cotizacionMonedaAFIP), "1,000");  // no rate on file: 1
         EXPECT_EQ(str(c.CanMisMonExt), "N");
       }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Each case gets a fixture of its own, so one case's changes do not reach the next.
    Armado a;
    k.prepara(a);
    // It has to come after the case's changes and before the request, or the request would be
    // built on figures not yet settled.
    a.form.Totales().FijaImportes();  // what the window's acceptance makes of those figures
    const QString sentencias = a.prepara();
    // An ASSERT, because without a call pedido would be a blank record and the checks below would
    // mean nothing.
    ASSERT_EQ(a.f.llamadas, 1);
    EXPECT_FALSE(sentencias.isEmpty());
    k.verifica(a.f.pedido, a);
  }
}

// A plain "FC" asks for no CAE: no statements, no call, and the message is emptied instead of
// being left as "sin tocar".
TEST(PreparaFCElectronica, SinBanderasNoHayPedidoNiConsulta) {
  Armado a;
  {
    const QSignalBlocker quieto(a.form.CmbTC);
    a.form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    a.form.CmbTC->setCurrentIndex(a.form.CmbTC->count() - 1);
  }
  EXPECT_TRUE(a.prepara().isEmpty());
  EXPECT_EQ(a.f.llamadas, 0);
  EXPECT_TRUE(a.mensaje.isEmpty());
}

// The scripted answer would grant the CAE, so the empty result can come only from the check made
// before asking. The error flag is raised as for a refusal.
TEST(PreparaFCElectronica, UnaCondicionSinCodigoSeDetieneAntesDePedir) {
  Armado a;
  a.caja("CONDICIONIVA").setText(QStringLiteral("   2"));
  EXPECT_TRUE(a.prepara().isEmpty());
  EXPECT_EQ(a.f.llamadas, 0);
  EXPECT_EQ(str(a.mensaje),
            "La condición frente al IVA del cliente no tiene código de la AFIP: complete la tabla de condiciones de IVA");
  EXPECT_TRUE(a.form.estado.mDatosConError);
}

TEST(PreparaFCElectronica, UnRechazoDevuelveSuMensajeYNingunaSentencia) {
  Armado a;
  // A new answer drops the grant, CAE and due date that the fixture had set, leaving just the
  // message.
  a.f.respuesta = einvoice::ResCpteEleC();
  a.f.respuesta.Mensaje = QStringLiteral("Documento invalido");
  EXPECT_TRUE(a.prepara().isEmpty());
  EXPECT_EQ(str(a.mensaje), "Documento invalido");
  EXPECT_TRUE(a.form.estado.mDatosConError);
}

// The statements are run as well as read, so their syntax, quoting and target columns are all put
// to the test.
TEST(PreparaFCElectronica, LasTresSentenciasGuardanElCAETalCual) {
  Armado a;
  // The apostrophe must be doubled inside the SQL text. If it were not, the statement would break
  // when run; the stored value must come back with a single one.
  a.caja("DOCUMENTONUMERO").setText(QStringLiteral("O'Neil 1"));
  // The voucher and its journal entry must exist beforehand, since the CAE is recorded on those
  // rows and the checks at the end read them back.
  a.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC', '000300001234B', 0)"));
  a.ejecuta(QStringLiteral("INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA) VALUES ('FC', '0003', '00001234', 'B')"));
  const QString sentencias = a.prepara();
  EXPECT_EQ(str(a.mensaje), "sin tocar");
  const QStringList partes = sentencias.split(QStringLiteral("\r\n"));
  ASSERT_EQ(partes.size(), 3) << str(sentencias);
  // The point of sale goes in unquoted, as a number, and reads back as 3; the voucher numbers are
  // quoted text and keep their leading zeros.
  EXPECT_TRUE(partes[0].contains(QStringLiteral(", 0003, '00001234', '00001234', "))) << str(partes[0]);
  for (const QString& s : partes) a.ejecuta(s);
  // There is no filter in the queries: each table holds a single row here, so the first value is
  // the one wanted.
  auto valor = [&](const char* sql, const char* campo) {
    return str(rt::toText(a.db.firstValue(QLatin1String(sql), QLatin1String(campo))));
  };
  EXPECT_EQ(valor("SELECT Punto_Vta FROM V_MV_CPTE_ELECTRONICOS", "Punto_Vta"), "3");
  EXPECT_EQ(valor("SELECT Cpte_Desde FROM V_MV_CPTE_ELECTRONICOS", "Cpte_Desde"), "00001234");
  EXPECT_EQ(valor("SELECT Nro_Doc FROM V_MV_CPTE_ELECTRONICOS", "Nro_Doc"), "O'Neil 1");
  EXPECT_EQ(valor("SELECT Tipo_Cpte FROM V_MV_CPTE_ELECTRONICOS", "Tipo_Cpte"), "6");
  // The bar code checked next repeats this CAE: 06 + 0003 + 76000000000001 + 20260625 make 28
  // characters, and substr leaves out what follows them.
  EXPECT_EQ(valor("SELECT CAE FROM V_MV_CPTE_ELECTRONICOS", "CAE"), "76000000000001");
  // No issuer CUIT in this database: voucher code, point of sale, CAE, due date, check digit.
  EXPECT_EQ(valor("SELECT CodigoBarraCAE FROM V_MV_CPTE_ELECTRONICOS", "CodigoBarraCAE").substr(0, 28),
            "0600037600000000000120260625");
  EXPECT_EQ(valor("SELECT NROCAI FROM MV_ASIENTOS", "NROCAI"), "76000000000001");
  EXPECT_EQ(valor("SELECT FHVTOCAI FROM MV_ASIENTOS", "FHVTOCAI"), "20260625");
  EXPECT_EQ(valor("SELECT CodCpteAfip FROM V_MV_CPTE", "CodCpteAfip"), "6");
  EXPECT_EQ(valor("SELECT CBU_ALIAS FROM V_MV_CPTE", "CBU_ALIAS"), "");
  // The form keeps the CAE too, besides the database.
  EXPECT_EQ(str(a.form.estado.mCAE), "76000000000001");
}
}  // namespace preparafcelectronica_test
