// The point of sale of a proforma (the operator's) and of an electronic voucher (the business
// unit's, the operator's among the company's electronic points, the settings'), as tables.
#include "voucher/header/CabeceraFixture.h"

#include "data/Session.h"
#include "voucher/header/Cabecera.h"
#include "voucher/types/Tipos.h"

#include <QLabel>

namespace sucursales_test {
using vouchertest::cfg;
using vouchertest::lit;

namespace {

// A null sucot becomes an SQL NULL, while "" goes through lit as an empty text, so the tests can
// tell the two cases apart. The name ANA has to match the user that Sucursal puts in the session,
// or the row would not belong to the logged-in operator.
QString operador(const char* sucot) {
  return QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, sucot) VALUES ('ANA', 'KQ000PR', ") +
         (sucot ? lit(QLatin1String(sucot)) : QStringLiteral("NULL")) + QStringLiteral(")\n");
}

// The parameters run code, usaefc, pdv, but the column list has PDV before Usaefc, so the two
// values are appended in swapped order. Keep both orders in step when adding a column.
QString unidad(const char* codigo, const char* usaefc, const char* pdv) {
  return QStringLiteral("INSERT INTO v_ta_unidadNegocio (codigo, descripcion, PDV, Usaefc) VALUES (") + lit(QLatin1String(codigo)) +
         QStringLiteral(", 'U', ") + lit(QLatin1String(pdv)) + QStringLiteral(", ") + lit(QLatin1String(usaefc)) + QStringLiteral(")\n");
}

// Ties the seeded rows to the form: ANA is the name operador inserts, and the label's "   1",
// padded to four, is the code unidad is called with. The box starts at 0099, a value no row or
// setting here holds, so finding it afterwards means that nothing was written.
struct Sucursal : cabeceratest::Cabecera {
  explicit Sucursal(const QString& filas) : Cabecera(filas) {
    data::Session::current().UsuarioLogeado = QStringLiteral("ANA");
    form.LblUneg->setText(QStringLiteral("   1"));
    caja("SUCURSAL").setText(QStringLiteral("0099"));
  }
  // Selects the type, runs FNTC and then looks for the point of sale. esElectronica is cleared
  // just before SucursalEFC, so a true flag afterwards can come from that call alone.
  QString efc(const char* tc) {
    tipo(tc);
    form.tipos().FNTC();
    form.mCmnCptes.esElectronica = false;
    form.cabecera().SucursalEFC();
    return texto("SUCURSAL");
  }
};

// "0", an empty text, a non-numeric text and NULL all count as no point of sale: the box keeps
// 0099 and PuntoVenta stays empty. With "12" both receive 12 as it is stored, without padding to
// four.
TEST(Sucursales, LaProformaTomaElPuntoDeVentaDelOperador) {
  const struct {
    const char* sucot;
    const char* sucursal;
  } casos[] = {{"0", "0099"}, {"", "0099"}, {"x", "0099"}, {nullptr, "0099"}, {"12", "12"}};
  for (const auto& c : casos) {
    Sucursal t(operador(c.sucot));
    t.form.cabecera().SucursalFP();
    EXPECT_EQ(t.texto("SUCURSAL"), QLatin1String(c.sucursal)) << (c.sucot ? c.sucot : "NULL");
    // Comparing with a QLatin1String compares the characters, not the two pointers, so the
    // expected state follows from the box column: "12" gives "12", and 0099 gives an empty text.
    EXPECT_EQ(t.form.estado.PuntoVenta, QLatin1String(c.sucursal == QLatin1String("12") ? "12" : "")) << (c.sucot ? c.sucot : "NULL");
  }
}

// The rows fix the order of precedence. A unit marked SI wins with its own 0010 over operator 3;
// with NO, operator 3 counts because it equals PV_EFACTURA2 and shows as 0003; without a match
// PV_eFactura's 5 shows as 0005. EEFC does not fall back on that 5: it takes the unit's 4
// unpadded, or leaves the box alone.
TEST(Sucursales, ElPuntoDeVentaElectronico) {
  const struct {
    const char* caso;
    QString filas;
    const char* tc;
    const char* sucursal;
  } casos[] = {
      {"unidad electronica", unidad("   1", "SI", "0010") + operador("3"), "EFC", "0010"},
      {"unidad sin electronica, operador entre los puntos", unidad("   1", "NO", "0010") + operador("3") +
           cfg(QStringLiteral("PV_EFACTURA2"), QStringLiteral("3")), "EFC", "0003"},
      {"sin coincidencia, el punto general", unidad("   1", "NO", "0010") + operador("3") +
           cfg(QStringLiteral("PV_EFACTURA1"), QStringLiteral("7")) + cfg(QStringLiteral("PV_eFactura"), QStringLiteral("5")), "EFC", "0005"},
      {"factura de credito", operador("3") + cfg(QStringLiteral("PV_eFactura"), QStringLiteral("5")) +
           cfg(QStringLiteral("PV_eFacturaCredito"), QStringLiteral("8")), "EFCE", "0008"},
      {"el punto de credito no es para otras", operador("8") + cfg(QStringLiteral("PV_EFACTURA1"), QStringLiteral("8")) +
           cfg(QStringLiteral("PV_eFactura"), QStringLiteral("5")) + cfg(QStringLiteral("PV_eFacturaCredito"), QStringLiteral("8")), "EFC", "0005"},
      {"exportacion sin punto: el de la unidad", unidad("   1", "S", "4") + cfg(QStringLiteral("PV_eFactura"), QStringLiteral("5")),
           "EEFC", "4"},
      {"exportacion sin punto ni unidad electronica", unidad("   1", "NO", "4") + cfg(QStringLiteral("PV_eFactura"), QStringLiteral("5")),
           "EEFC", "0099"},
      {"sin nada", operador(nullptr), "EFC", "0099"},
  };
  for (const auto& c : casos) {
    Sucursal t(c.filas);
    EXPECT_EQ(t.efc(c.tc), QLatin1String(c.sucursal)) << c.caso;
    // 0099 doubles as the mark for "nothing found", so the flag is expected to be true exactly
    // where the box has changed.
    EXPECT_EQ(t.form.mCmnCptes.esElectronica, QLatin1String(c.sucursal) != QLatin1String("0099")) << c.caso;
  }
}

// The point found by the first call is kept on the form and wins over the settings later on.
TEST(Sucursales, ElPuntoEncontradoSigueEnLaProximaLlamada) {
  Sucursal t(operador("3") + cfg(QStringLiteral("PV_eFactura"), QStringLiteral("5")));
  EXPECT_EQ(t.efc("EFC"), QStringLiteral("0005"));
  // The setting changes between the two calls, so reading it again would show up as 0006.
  t.setCfg(QStringLiteral("PV_eFactura"), QStringLiteral("6"));
  EXPECT_EQ(t.efc("EFC"), QStringLiteral("0005"));
}

// An operator's explicit choice of 0042 is tried against both sources, the unit's 0010 and the
// settings' 5. The last two blocks leave the choice unset and turn on invoice modification
// instead.
TEST(Sucursales, ElPuntoElegidoGanaYLaModificacionDeFacturasGuardaLaCaja) {
  {
    Sucursal t(unidad("   1", "SI", "0010"));
    t.form.estado.PuntoVentaElegido = QStringLiteral("0042");
    EXPECT_EQ(t.efc("EFC"), QStringLiteral("0042"));
  }
  {
    Sucursal t(operador("3") + cfg(QStringLiteral("PV_eFactura"), QStringLiteral("5")));
    t.form.estado.PuntoVentaElegido = QStringLiteral("0042");
    EXPECT_EQ(t.efc("EFC"), QStringLiteral("0042"));
  }
  {
    // The unit's point of sale shows even while invoices are modified; the settings' does not.
    Sucursal t(unidad("   1", "SI", "0010"));
    t.form.estado.ModificacionFacturas = true;
    // Called directly and not through efc, so this block neither selects a type nor resets the
    // flag.
    t.form.cabecera().SucursalEFC();
    EXPECT_EQ(t.texto("SUCURSAL"), QStringLiteral("0010"));
  }
  {
    Sucursal t(operador("3") + cfg(QStringLiteral("PV_eFactura"), QStringLiteral("5")));
    t.form.estado.ModificacionFacturas = true;
    t.form.cabecera().SucursalEFC();
    EXPECT_EQ(t.texto("SUCURSAL"), QStringLiteral("0099"));
    // The box is left at 0099, yet the point is still worked out and stored: 5 becomes 0005 in the
    // state. Code that reads PuntoVenta and code that reads the box can therefore see different
    // values here.
    EXPECT_EQ(t.form.estado.PuntoVenta, QStringLiteral("0005"));
  }
}

}  // namespace
}  // namespace sucursales_test
