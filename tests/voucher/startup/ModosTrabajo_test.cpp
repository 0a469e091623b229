/*
 * Checks the functions that turn command-line text into the form's work-mode state, without a form
 * or a database. ObtieneModoTrabajo takes the mode out of a line of items ended by ";", and
 * AsignaModoTrabajo turns it into flags and account tables. LeeItemsComprobante reads a second
 * syntax, items closed by a bar, into the same FormState, from which CalculaCpteDeLineaComando
 * decides whether a source voucher was fully named.
 */
#include "voucher/startup/ModosTrabajo.h"

#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace modostrabajo_test {
using voucher::FormState;


namespace {

// The item name is found whatever its case and the value is trimmed but keeps its own case. Each
// "=" in the value is dropped, so "=Debitos=Proveedores" becomes DebitosProveedores.
TEST(ModoTrabajo, LeidoDeLaLineaDeOtroFormulario) {
  struct Caso {
    const char* linea;
    const char* modo;
  } casos[] = {
      {"@Server=X;@ParametroAdicional=SoloRemitos", "SoloRemitos"},  // last item, no ";"
      {"@parametroadicional= remitosreparto ;@Caja=1;", "remitosreparto"},
      {"@Server=X;@DbName=Y;", ""},
      {"@ParametroAdicional==Debitos=Proveedores;", "DebitosProveedores"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(voucher::ObtieneModoTrabajo(QString::fromUtf8(c.linea)), QString::fromUtf8(c.modo)) << c.linea;
}

TEST(ModoTrabajo, BanderasYTablasDeCuentas) {
  struct Caso {
    const char* modo;
    bool soloRemitos, reparto, debitos, eDebitos, pedidos, pedidosCD;
    const char* sistema;
  } casos[] = {
      {"", false, false, false, false, false, false, "V"},
      {"SoloRemitos", true, false, false, false, false, false, "V"},
      {"remitosreparto", true, true, false, false, false, false, "V"},
      {"RemitoTR", true, false, false, false, false, false, "V"},
      {"ModificacionRemitos", true, false, false, false, false, false, "V"},
      {"ModificacionPedidos", false, false, false, false, true, false, "V"},
      {"DevolucionProveedores", true, false, false, false, false, false, "C"},
      {"EnvioRepuesto", true, false, false, false, false, false, "C"},
      {"EnvioMantenimiento", false, false, false, false, false, false, "V"},
      {"DebitosProveedores0001ABC", false, false, true, false, false, false, "C"},
      {"EDebitosProveedores", false, false, true, true, false, false, "C"},
      {"SoloNotasPedidoCD", false, false, false, false, false, true, "V"},
      {"xidformx", false, false, false, false, false, false, "V"},  // only after the settings
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    FormState s;
    // Set beforehand so that the customer modes can be seen to keep this view, while the supplier
    // modes, those with system C, must replace it.
    s.TablaCuentas = QStringLiteral("VT_ClientesVs");
    voucher::AsignaModoTrabajo(QString::fromUtf8(c.modo), s);
    // The flags are not exclusive: remitosreparto sets both RemitosReparto and SoloRemitos, and
    // EDebitosProveedores sets DebitosProveedores as well.
    EXPECT_EQ(s.SoloRemitos, c.soloRemitos);
    EXPECT_EQ(s.RemitosReparto, c.reparto);
    EXPECT_EQ(s.DebitosProveedores, c.debitos);
    EXPECT_EQ(s.EDebitosProveedores, c.eDebitos);
    EXPECT_EQ(s.SoloNotasPedido, c.pedidos);
    EXPECT_EQ(s.SoloNotasPedidoCD, c.pedidosCD);
    EXPECT_EQ(s.SistemaCuenta, QString::fromUtf8(c.sistema));
    const bool proveedores = s.SistemaCuenta == QLatin1String("C");
    EXPECT_EQ(s.TablaCuentas, proveedores ? QStringLiteral("VT_Proveedores") : QStringLiteral("VT_ClientesVs"));
    EXPECT_EQ(s.TablaMotivos, proveedores ? QStringLiteral("V_TA_MotivoCpra") : QStringLiteral("V_TA_MotivoVta"));
  }
  EXPECT_TRUE(voucher::EsModoIdForm(QStringLiteral("xidformx")));
}

// A leading mark on the type is removed and forces another one: "*NP" leaves NP and forces FP,
// "#FC" leaves FC and forces TKFC. An item without its closing bar is read as empty.
TEST(ItemsComprobante, TiposForzadosYComprobanteDeOrigen) {
  struct Caso {
    const char* linea;
    const char* tc;
    const char* forzado;
    bool cpteDeLinea;
  } casos[] = {
      {"@TC=*NP|@Sucursal=0001|@Numero=00000012|@Letra=X|@Cliente=C1|", "NP", "FP", true},
      {"@TC=#FC|", "FC", "TKFC", false},
      {"@TC=NP|@Sucursal=0001|@Numero=00000012|@Letra=X|", "NP", "", false},  // no customer
      {"@TC=FC|@Sucursal=0001|@Numero=00000012|@Letra=A|@Cliente=C1|", "FC", "", false},
      {"@TC=OT|@Sucursal=0001|@Numero=1|@Letra=X|@Cliente=C1|", "OT", "", true},
      {"@TC=RM", "", "", false},  // unterminated: empty
      {"", "", "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    FormState s;
    QString modo = QStringLiteral("SoloRemitos");
    voucher::LeeItemsComprobante(QString::fromUtf8(c.linea), s, modo);
    EXPECT_EQ(s.TCLinea, QString::fromUtf8(c.tc));
    EXPECT_EQ(s.TCForzado, QString::fromUtf8(c.forzado));
    // True needs type, point of sale, number, letter and customer together, and a type that allows
    // it: NP and OT do, FC does not even with all five.
    EXPECT_EQ(voucher::CalculaCpteDeLineaComando(s), c.cpteDeLinea);
    EXPECT_EQ(modo, QStringLiteral("SoloRemitos"));
    EXPECT_FALSE(s.EsDescuentoFinanciero);
  }
}

TEST(ItemsComprobante, DescuentoFinancieroReemplazaElModo) {
  FormState s;
  QString modo = QStringLiteral("Otro");
  // The comma is the decimal separator, so "125,50" is 125.5. With the discount flag on, the
  // voucher type NC takes the place of the mode passed in.
  voucher::LeeItemsComprobante(QStringLiteral("@TC=NC|@EsDescuentoFinanciero=1|@ImporteAplicarNCDF=125,50|"), s, modo);
  EXPECT_TRUE(s.EsDescuentoFinanciero);
  EXPECT_EQ(s.ImporteAplicarNCDF, rt::Money::fromDouble(125.5));
  EXPECT_EQ(modo, QStringLiteral("NC"));

  // Not a number: the load's error handler gets it, and nothing is half-read.
  FormState t;
  QString otro = QStringLiteral("Otro");
  try {
    voucher::LeeItemsComprobante(QStringLiteral("@TC=NC|@EsDescuentoFinanciero=1|@ImporteAplicarNCDF=abc|"), t, otro);
    ADD_FAILURE() << "no error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.number(), 13);
  }
  // The amount is converted before anything is stored, so the failure leaves both the mode and the
  // type untouched.
  EXPECT_EQ(otro, QStringLiteral("Otro"));
  EXPECT_TRUE(t.TCLinea.isEmpty());
}

}  // namespace
}  // namespace modostrabajo_test
