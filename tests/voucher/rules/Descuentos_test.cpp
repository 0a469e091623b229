// The customer's earlier discount on an article, read from stored vouchers on SQLite and
// proposed in the line; the seller's maximum folded into the caps; a new voucher's caps.
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGrid.h"
#include "support/ScriptedDialogs.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/reset/ConfigCpte.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/CatalogoTC.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <optional>

namespace descuentos_test {

namespace col = common::ColArticulo;
using vouchertest::lit;

// The earlier-discount lookup counted, the real one answering.
class ReglasCuenta : public voucher::Reglas {
 public:
  using Reglas::Reglas;
  int consultas = 0;
  // Counts the call and then lets the base class answer, so the tests can tell a lookup that found
  // nothing from one that was not made.
  double validaDescuentoArticulo(const QString& IdArticulo) override {
    ++consultas;
    return Reglas::validaDescuentoArticulo(IdArticulo);
  }
};

// A stored voucher of `cuenta` dated `fecha` (yyyymmdd) with one line of `articulo`.
QString venta(const char* tc, int numero, const char* cuenta, const char* fecha, const char* articulo, const char* dto) {
  // The number is zero-filled to eight digits between the branch and the letter: 2 gives
  // 000100000002A.
  const QString id = QStringLiteral("0001%1A").arg(numero, 8, 10, QLatin1Char('0'));
  // Header and line share type, id and complement 0, which ties them together. Each statement ends
  // in a line break, so the results of several calls can be joined into one script. The discount
  // goes in as a bare number with a decimal point, and a null pointer stores NULL.
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, FECHA) VALUES (") +
         lit(QLatin1String(tc)) + QStringLiteral(", ") + lit(id) + QStringLiteral(", 0, ") + lit(QLatin1String(cuenta)) +
         QStringLiteral(", ") + lit(QLatin1String(fecha)) + QStringLiteral(")\n") +
         QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, PorcDto) VALUES (") +
         lit(QLatin1String(tc)) + QStringLiteral(", ") + lit(id) + QStringLiteral(", 0, ") +
         lit(helper::utiles().AjustaCodigo(QLatin1String(articulo), 25)) + QStringLiteral(", ") +
         (dto ? QLatin1String(dto) : QLatin1String("NULL")) + QStringLiteral(")\n");
}

// The base class receives the rows first, so the stored vouchers exist before the form member is
// built.
struct Form : vouchertest::SesionVentas {
  explicit Form(const QString& filas = QString()) : SesionVentas(filas) {
    vouchertest::disponeGrillas(f, 1);
    // The blanks around the account are deliberate: the lookup has to find the vouchers stored
    // under C1 all the same.
    f.CampoCabecera(QStringLiteral("CUENTA"))->setText(QStringLiteral(" C1 "));
    f.estado.DescuentoPorArticulos = true;
    // The starting discount. A cell that still shows 3 after the call means that nothing was
    // proposed.
    f.MSFlexGrid2.setTextMatrix(1, col::PorcDto, QStringLiteral("3"));
  }
  QString celda() const { return f.MSFlexGrid2.TextMatrix(1, col::PorcDto); }
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  // Has to stay declared after the form, because its initialiser installs the counting rules in
  // it. From then on the form's reglas() is this object.
  ReglasCuenta& reglas = f.instala<ReglasCuenta>();
};

// The earliest date with a discount wins, and within that day the line stored last. In the second
// case the January line has 0 and is passed over, and of the two March lines the later one gives
// 7.5, shown as "7,5". NULL is passed over like 0, but a negative discount counts. Invoices,
// orders and PR vouchers are all looked at.
TEST(DescuentoAnterior, ElPrimeroPorFechaYElUltimoDeEseDia) {
  struct Caso {
    const char* que;
    QString filas;
    const char* propuesto;  // the cell after establecerDescuento; "3" kept
  } casos[] = {
      {"el de fecha mas antigua",
       venta("FC", 2, "C1", "20240615", "A1", "8") + venta("FC", 1, "C1", "20240301", "A1", "5"), "5"},
      {"el mismo dia, la linea de id mayor",
       venta("FC", 1, "C1", "20240301", "A1", "5") + venta("NP", 2, "C1", "20240301", "A1", "7.5") +
           venta("FC", 3, "C1", "20240101", "A1", "0"),
       "7,5"},
      {"negativo", venta("PR", 1, "C1", "20240301", "A1", "-2"), "-2"},
      {"ninguno: otro cliente, otro articulo, sin descuento",
       venta("FC", 1, "C2", "20240301", "A1", "5") + venta("FC", 2, "C1", "20240301", "A2", "5") +
           venta("FC", 3, "C1", "20240301", "A1", "0") + venta("FC", 4, "C1", "20240301", "A1", nullptr),
       "3"},
      {"comillas en el codigo", venta("FC", 1, "C1", "20240301", "A'1", "4"), "3"},
  };
  for (const Caso& c : casos) {
    // A new session for each case, so the vouchers of one are not found by the next.
    Form x(c.filas);
    x.f.reglas().establecerDescuento(QStringLiteral("A1"));
    EXPECT_EQ(x.celda(), QLatin1String(c.propuesto)) << c.que;
    // One lookup is made even when no discount is found.
    EXPECT_EQ(x.reglas.consultas, 1) << c.que;
  }
  // A code with a quote goes in as a value.
  Form x(venta("FC", 1, "C1", "20240301", "A'1", "4"));
  EXPECT_EQ(x.f.reglas().validaDescuentoArticulo(QStringLiteral("A'1")), 4);
}

// The stored 5 would be proposed if it were looked up. The count of 0 shows that the switch is
// tested before the database is asked.
TEST(DescuentoAnterior, SinDescuentoPorArticuloNoSeConsulta) {
  Form x(venta("FC", 1, "C1", "20240301", "A1", "5"));
  x.f.estado.DescuentoPorArticulos = false;
  x.f.reglas().establecerDescuento(QStringLiteral("A1"));
  EXPECT_EQ(x.reglas.consultas, 0);
  EXPECT_EQ(x.celda(), QStringLiteral("3"));
}

// Outside the final validation, seller and condition maxima both above 0 bring the two caps down
// to the lower one: 10 and 15 turn 20 and 20 into 10 and 10. If just one is 0 nothing changes, and
// if both are 0 the general cap takes the MaxDto setting, 0 when absent. During the final
// validation a MaxDto setting above 0 replaces the general cap, and a proforma also takes its own
// setting, unless that exceeds the general cap: 12 is taken under 20 but not under 10.
TEST(DescuentoVendedor, MaximosYTopes) {
  struct Caso {
    const char* que;
    // Null and 0 are different answers: Null keeps the seller's maximum from before, while 0
    // replaces it.
    std::optional<int> vendedor;  // dto_maximo; nullopt Null
    int vendedorAnterior, condicion;
    const char* maxDto;       // settings, nullptr absent
    const char* maxProforma;
    bool revalidando;
    const char* tipo;
    int dto, proforma;  // caps before
    int dtoFinal, proformaFinal, vendedorFinal;
  } casos[] = {
      {"vendedor 10 bajo cliente 15", 10, 0, 15, "30", nullptr, false, "FC", 20, 20, 10, 10, 10},
      {"cliente 0: no se cambia", 10, 0, 0, "30", nullptr, false, "FC", 20, 25, 20, 25, 10},
      {"vendedor sobre el cliente", 20, 0, 15, "30", nullptr, false, "FC", 15, 15, 15, 15, 20},
      {"ambos 0: el ajuste, proforma queda", 0, 7, 0, "12", "9", false, "FC", 20, 25, 12, 25, 0},
      {"ambos 0 sin ajuste", 0, 7, 0, nullptr, nullptr, false, "FC", 20, 25, 0, 25, 0},
      {"Null conserva el anterior", std::nullopt, 7, 15, "30", nullptr, false, "FC", 20, 25, 20, 25, 7},
      {"Null, al grabar, el ajuste", std::nullopt, 7, 15, "12", nullptr, true, "FC", 20, 25, 12, 25, 7},
      {"al grabar, ajuste 0 no cambia", 10, 0, 0, "0", nullptr, true, "FC", 20, 25, 20, 25, 10},
      {"al grabar una proforma", std::nullopt, 0, 0, nullptr, "12", true, "FP", 20, 5, 20, 12, 0},
      {"al grabar una proforma con el general bajo", std::nullopt, 0, 0, nullptr, "12", true, "FP", 10, 5, 10, 5, 0},
      {"al grabar otro tipo no toca proforma", std::nullopt, 0, 0, nullptr, "12", true, "FC", 20, 5, 20, 5, 0},
  };
  for (const Caso& c : casos) {
    QString filas = QStringLiteral("INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION, dto_maximo) VALUES ('   1', 'V', ") +
                    (c.vendedor ? QString::number(*c.vendedor) : QStringLiteral("NULL")) + QStringLiteral(")\n");
    if (c.maxDto) filas += vouchertest::cfg(QStringLiteral("MaxDto"), QLatin1String(c.maxDto));
    if (c.maxProforma) filas += vouchertest::cfg(QStringLiteral("MaxDtoProforma"), QLatin1String(c.maxProforma));
    Form x(filas);
    {
      // Choosing the type would otherwise fire the combo box's signals and run whatever the form
      // ties to them. The block ends with the braces, before the rule is called.
      const QSignalBlocker quieto(x.f.CmbTC);
      x.f.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Tipo"), QLatin1String(c.tipo)));
      x.f.CmbTC->setCurrentIndex(0);
    }
    // The caps and maxima live in state shared outside the form, so each case writes all four
    // after building the form and before the call.
    voucher::EstadoVentas& m = voucher::estadoVentas();
    m.gDtoMaximoVendedor = rt::Money::fromUnits(c.vendedorAnterior);
    m.gDtoMaximoCondVta = rt::Money::fromUnits(c.condicion);
    m.MaxDto = rt::Money::fromUnits(c.dto);
    m.MaxDtoProforma = rt::Money::fromUnits(c.proforma);
    x.f.estado.mRevalidando = c.revalidando;
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM V_TA_VENDEDORES");
    data::gDB().AbrirRecordset(sql, rs);
    x.f.reglas().validaDescVendedor(rs);
    EXPECT_EQ(m.MaxDto, rt::Money::fromUnits(c.dtoFinal)) << c.que;
    EXPECT_EQ(m.MaxDtoProforma, rt::Money::fromUnits(c.proformaFinal)) << c.que;
    EXPECT_EQ(m.gDtoMaximoVendedor, rt::Money::fromUnits(c.vendedorFinal)) << c.que;
    // The condition's maximum is an input here and has to come out as it went in.
    EXPECT_EQ(m.gDtoMaximoCondVta, rt::Money::fromUnits(c.condicion)) << c.que;
  }
}

// A new voucher takes the caps from the settings again; the seller's and the condition's
// maxima carry over.
TEST(DescuentoVendedor, NuevoComprobanteSoloReponeLosTopes) {
  voucher::FormState s;
  voucher::ControlesConfigCpte c;
  voucher::EstadoVentas m;
  // Stale caps lower than the settings: ending at 10 and 15 shows that they are replaced, not
  // reduced to the smaller value.
  m.MaxDto = m.MaxDtoProforma = rt::Money::fromUnits(2);
  m.gDtoMaximoVendedor = rt::Money::fromUnits(7);
  m.gDtoMaximoCondVta = rt::Money::fromUnits(3);
  voucher::DestinoConfig d{s, c, m};
  // Stands in for the settings reader. Keys are compared without regard to case, and any key other
  // than these two gets a single blank.
  voucher::LeeFilasConfigCpte(1, 39, d, [](const QString& clave) {
    if (clave.compare(QLatin1String("MaxDto"), Qt::CaseInsensitive) == 0) return QStringLiteral("10");
    if (clave.compare(QLatin1String("MaxDtoProforma"), Qt::CaseInsensitive) == 0) return QStringLiteral("15");
    return QStringLiteral(" ");
  });
  EXPECT_EQ(m.MaxDto, rt::Money::fromUnits(10));
  EXPECT_EQ(m.MaxDtoProforma, rt::Money::fromUnits(15));
  EXPECT_EQ(m.gDtoMaximoVendedor, rt::Money::fromUnits(7));
  EXPECT_EQ(m.gDtoMaximoCondVta, rt::Money::fromUnits(3));
  // This test builds no session fixture, so it clears the shared session itself and leaves nothing
  // for the next test.
  data::Session::reset();
}

}  // namespace descuentos_test
