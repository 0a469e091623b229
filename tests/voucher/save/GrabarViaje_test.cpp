// The save's header statements from the real form (its header boxes, its state and totals):
// the trip voucher's number taken only when the batch commits, and an invoice and a trip
// delivery note saved together on the demo database and read back.
#include "voucher/save/DatosCabecera.h"

#include "common/Scripts.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/save/Grabacion.h"
#include "voucher/types/Tipos.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace grabarviaje_test {
using namespace voucher;
using vouchertest::SesionDemo;
using vouchertest::SesionVentas;

namespace {

// A list is one transaction for these tests: either its statements all stay or, when one is
// refused, none does.
bool correLote(const QStringList& lista) {
  bool error = false;
  long nativo = 0;
  common::GActualizarDatoScript(lista, error, nativo);
  return !error;
}

// Fills a header box by field name. The assertion needs a function that returns nothing, and it
// leaves just this helper: the test goes on, so a misspelt name shows as a failure here and the
// box stays as it was.
void caja(FrmMvVentas& f, const char* campo, const QString& texto) {
  QLineEdit* b = f.CampoCabecera(QLatin1String(campo));
  ASSERT_NE(b, nullptr) << campo;
  b->setText(texto);
}

// The form as a save finds it: type, number, customer, date, delivery data and totals.
void preparaFormulario(FrmMvVentas& f, const QString& entrada, const QString& cuenta, const QString& numero) {
  // The entry is added at the end and then selected by the last index, so it works whether or not
  // the list already had entries. The texts the tests pass end with the type code, "FC" or "RM-T".
  f.CmbTC->addItem(entrada);
  f.CmbTC->setCurrentIndex(f.CmbTC->count() - 1);
  caja(f, "Fecha", QStringLiteral("17/12/2026"));
  caja(f, "CUENTA", cuenta);
  caja(f, "Nombre", QStringLiteral("Cliente O'Uno"));
  caja(f, "SUCURSAL", QStringLiteral("0001"));
  caja(f, "NUMERO", numero);
  f.estado.mChoferReparto = QStringLiteral("2");
  f.estado.FechaEntrega = QStringLiteral("18/12/2026");
  // Name and address share one text by position: the name is padded to 100 characters and the
  // address starts right after it. A shorter padding would mix the two when they are stored in
  // separate columns.
  f.estado.LugarEntrega = QStringLiteral("Fletes D'Ugo").leftJustified(100) + QStringLiteral("Ruta 9");
  totals::clsTotales& t = f.Totales();
  t.mTotal = rt::Money::fromDouble(1210);
  t.mRepuestosSinIVA = rt::Money::fromDouble(1000);
  t.mTotalKG = rt::Money::fromDouble(12.5);
  // The amounts are assigned first and fixed afterwards; the statements are read back with the
  // total 1210 set here.
  t.FijaImportes();
}

// Type and key come in by value because the save takes modifiable arguments; the copies let the
// tests pass temporary texts. The other arguments are the same for both vouchers, with no origin
// voucher.
QStringList guarda(FrmMvVentas& f, QString tc, QString clave) {
  QStringList lista{QString()};
  QString condIva = QStringLiteral("   1"), condVta = QStringLiteral("1"), ap;
  rt::Money cotiza = rt::Money::fromUnits(10000);
  rt::Value descarga(false);
  bool comodato = false;
  f.grabacion().ActualizaDetalleComprobante(lista, tc, clave, condIva, condVta, ap, QString(), cotiza, descarga, comodato);
  return lista;
}

// The numbering row of the trip voucher: letter X, branch 1, a counter at 0 and a range that
// begins at 1, so the first trip is number 1.
const QString kViajes = QStringLiteral(
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, Externo, Modificanumeracion, X_SUC_DEFAULT, "
    "X_ULTIMO_NRO, X_NRO_DESDE, X_NRO_HASTA) VALUES ('VJ', 1, 'Viaje', 'Ventas', 'X', 'NO', 'NO', 1, 0, 1, 99999999)\n");

TEST(ViajeDelRemito, UnTipoQueNoEsRemitoNoAgregaNada) {
  SesionVentas sesion(kViajes);
  FrmMvVentas f;
  QStringList lista{QString()};
  // The type passed in decides: with "FC" the list comes back with just its open entry.
  f.grabacion().ActualizaViaje(lista, QStringLiteral("FC"), QStringLiteral("000100000025A"));
  EXPECT_EQ(lista, QStringList{QString()});
}

TEST(ViajeDelRemito, LaNumeracionAvanzaSoloCuandoElLoteConfirma) {
  SesionVentas sesion(kViajes);
  testsupport::ScriptedDialogs dialogos;
  FrmMvVentas f;
  // The combo says "RM-T" while the statements below are asked for with "RM": the entry marks a
  // transport note, the argument is the stored type.
  preparaFormulario(f, QStringLiteral("Remito Transporte                RM-T"), QStringLiteral("C0001"), QStringLiteral("00000025"));
  f.estado.mChoferReparto = QStringLiteral("9");  // no such driver: the code stays, fitted
  // Queries the table at each call, so it can be compared before and after a batch.
  auto ultimo = [&] { return rt::toLong(sesion.db.firstValue(QStringLiteral("SELECT X_ULTIMO_NRO AS N FROM V_TA_CPTE WHERE CODIGO = 'VJ'"), QStringLiteral("N"))); };

  QStringList lista{QString()};
  f.grabacion().ActualizaViaje(lista, QStringLiteral("RM"), QStringLiteral("000100000025R"));
  // One filled entry and the open one: the whole trip, its number included, travels as a single
  // element of the list.
  ASSERT_EQ(lista.size(), 2);
  // Placed after the trip's statements, so these have their turn before the batch is refused and
  // must then be undone.
  AgregaSentencia(lista, QStringLiteral("INSERT INTO TABLA_QUE_NO_EXISTE (A) VALUES (1)"));
  dialogos.expectMsgBox().title(QLatin1String(common::kTituloAvisoOperador));
  EXPECT_FALSE(correLote(lista));
  // Neither the counter nor the trip table has moved, so the failed save leaves no gap in the
  // numbering.
  EXPECT_EQ(ultimo(), 0);
  EXPECT_EQ(sesion.db.count(QStringLiteral("MV_VIAJES")), 0);

  // The statements are built again in a new list, since the old one still holds the refused
  // statement.
  lista = QStringList{QString()};
  f.grabacion().ActualizaViaje(lista, QStringLiteral("RM"), QStringLiteral("000100000025R"));
  ASSERT_TRUE(correLote(lista));
  // The trip took number 1 and the counter now reads 2, the number that the next trip receives
  // below. A starting 0 also gives 1, so the counter is not simply the last number used.
  EXPECT_EQ(ultimo(), 2);
  EXPECT_EQ(sesion.db.count(QStringLiteral("V_MV_CTROL_CPTE WHERE TC = 'VJ' AND SUCURSAL = '0001' AND NUMERO = '00000001'")), 1);
  // The trip's key is branch 0001, number 00000001 and letter X. An unknown driver is no error:
  // the code is padded to '   9' and the descriptive columns are written empty, not NULL.
  EXPECT_EQ(sesion.db.count(QStringLiteral("MV_VIAJES WHERE IDCOMPROBANTE = '000100000001X' AND chofer = '   9' AND "
                                           "vehiculo = '' AND Nombre_chofer = '' AND Precinto = ''")),
            1);
  // The next one takes the following number.
  lista = QStringList{QString()};
  f.grabacion().ActualizaViaje(lista, QStringLiteral("RM"), QStringLiteral("000100000026R"));
  ASSERT_TRUE(correLote(lista));
  EXPECT_EQ(sesion.db.count(QStringLiteral("MV_VIAJES WHERE IDCOMPROBANTE = '000100000002X'")), 1);
}

// An invoice to C0001 and a trip delivery note, in one transaction on the demo database.
TEST(ViajeDelRemito, FacturaYRemitoDeViajeEnUnaTransaccionSobreLaDemo) {
  SesionDemo demo;
  testsupport::ScriptedDialogs dialogos;
  // Both vouchers' lists are joined here, so the first one's open entry ends up in the middle. The
  // batch still goes through, which means empty entries must keep being accepted.
  QStringList lote;
  {
    // Each voucher has its own form, which is gone before the batch runs; the statements are plain
    // texts and do not need it any more.
    FrmMvVentas f;
    preparaFormulario(f, QStringLiteral("Factura                          FC"), QStringLiteral("C0001"), QStringLiteral("00000025"));
    caja(f, "LETRA", QStringLiteral("A"));
    lote += guarda(f, QStringLiteral("FC  "), QStringLiteral("000100000025A"));
    // The save rewrites the form's own text: the apostrophe becomes a blank instead of being
    // removed. That keeps the length, so the address still begins at character 100.
    EXPECT_EQ(f.estado.LugarEntrega.left(12), QStringLiteral("Fletes D Ugo"));
  }
  {
    FrmMvVentas f;
    preparaFormulario(f, QStringLiteral("Remito Transporte                RM-T"), QStringLiteral("C0001"), QStringLiteral("00000026"));
    caja(f, "LETRA", QStringLiteral("R"));
    lote += guarda(f, QStringLiteral("RM  "), QStringLiteral("000100000026R"));
  }
  ASSERT_TRUE(correLote(lote));
  const auto n = [&](const char* where) { return demo.db.count(QLatin1String(where)); };
  // The customer's name keeps its apostrophe, doubled in the SQL, unlike the transport name, where
  // it was replaced. The address is read back alone as 'Ruta 9', so the joined text was split.
  EXPECT_EQ(n("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000025A' AND CUENTA = 'C0001' AND "
              "Nombre = 'Cliente O''Uno' AND Importe = 1210 AND TRANSPORTE_NOMBRE LIKE 'Fletes D Ugo%' AND "
              "TRANSPORTE_DOMICILIO = 'Ruta 9'"),
            1);
  EXPECT_EQ(n("V_MV_CPTE WHERE TC = 'RM' AND IDCOMPROBANTE = '000100000026R'"), 1);
  // Driver "2" exists in the demo data, so his name and vehicle are filled in, in contrast with
  // the unknown driver "9" of the test before. Here the observations keep the joined text, name
  // and address together.
  EXPECT_EQ(n("MV_VIAJES WHERE TC = 'VJ' AND IDCOMPROBANTE = '000100000001X' AND vehiculo = 'Camion AA987ZZ' AND "
              "Nombre_chofer = 'Perez, Juan' AND Total_kilos = 12.5 AND Observaciones LIKE 'Fletes D Ugo%Ruta 9'"),
            1);
  // This row ties the delivery note to its trip: IDCOMPROBANTE is the note's key, while the origin
  // key and its branch, number and letter are the trip's. The amount is the note's total, 1210.
  EXPECT_EQ(n("MV_APLICACION WHERE TC = 'VJ' AND IDCOMPROBANTE = '000100000026R' AND IDCOMPROBANTE_ORIGEN = "
              "'000100000001X' AND SUCURSAL = '0001' AND NUMERO = '00000001' AND LETRA = 'X' AND IMPORTE = 1210"),
            1);
}

TEST(ViajeDelRemito, EnModoMadereraElFormularioQuedaSinPedidoPendiente) {
  SesionVentas sesion;
  FrmMvVentas f;
  preparaFormulario(f, QStringLiteral("Factura                          FC"), QStringLiteral("C0001"), QStringLiteral("00000025"));
  // The mode belongs to the session and not to the form, so it is set there before the save.
  data::Session::current().ModoMaderera = true;
  // Both flags start at the opposite of what is expected, so the checks can pass only if the call
  // changed them.
  f.estado.mPedidoConPendientes = true;
  f.estado.mFinalizarPedido = false;
  QStringList lista{QString()};
  QString tc = QStringLiteral("FC"), clave = QStringLiteral("000100000025A"), iva, vta, ap = QStringLiteral("000100000042X");
  rt::Money cotiza = rt::Money::fromUnits(10000);
  rt::Value descarga(false);
  bool comodato = false;
  f.grabacion().ActualizaDetalleComprobante(lista, tc, clave, iva, vta, ap, QStringLiteral("NP"), cotiza, descarga, comodato);
  EXPECT_FALSE(f.estado.mPedidoConPendientes);
  EXPECT_TRUE(f.estado.mFinalizarPedido);
  // The flags are changed on the form and add no statement of their own: there is one filled entry
  // and the open one.
  EXPECT_EQ(lista.size(), 2);
}

}  // namespace
}  // namespace grabarviaje_test
