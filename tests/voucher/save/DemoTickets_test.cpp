// The README's tickets on a station with a fiscal controller (the simulator in this process,
// the station's record in "Printers.Fis", as `scripts/run-demo` sets it up): a ticket (TK) and
// a ticket-invoice (TKFC) B to the final consumer typed on the loaded form and saved with
// "GRABAR" through the real totals window, paid in cash. Header, lines, VAT book, stock, entry,
// collection and number series read back.
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

namespace col = common::ColArticulo;
std::string str(const QString& s) { return s.toStdString(); }
rt::Money importe(const QString& t) { return helper::utiles().TextoACurrency(t); }

// This station's record: the controller on COM2.
void escribeRegistro() {
  QByteArray r(fiscal::kLargoRegistroImpresora, ' ');
  for (const auto& c : fiscal::camposImpresoraFiscal()) {
    const QByteArray v = c.nombre == QLatin1String("Estacion") ? rt::toCp1252(fiscal::ClaveEstacion())
                         : c.nombre == QLatin1String("Modelo")  ? QByteArray("HASAR SMH/P-615F")
                         : c.nombre == QLatin1String("Puerto")  ? QByteArray("COM2")
                                                                : QByteArray();
    r.replace(c.offset, c.ancho, v.left(c.ancho).leftJustified(c.ancho, ' '));
  }
  QFile f(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(r);
}

struct Estacion {
  simfiscal::Nucleo nucleo;
  vouchertest::SesionDemo demo;
  std::unique_ptr<fiscal::InstalaControles> instala;
  std::unique_ptr<testsupport::ScriptedDialogs> dialogs;
  std::unique_ptr<voucher::FrmMvVentas> f;
  bool cargado = false;

  Estacion() {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    instala = std::make_unique<fiscal::InstalaControles>(
        [this] { return fiscal::Controles{simfiscal::primeraLocal(nucleo), simfiscal::segundaLocal(nucleo)}; });
    escribeRegistro();
    dialogs = std::make_unique<testsupport::ScriptedDialogs>();
    f = std::make_unique<voucher::FrmMvVentas>();
    cargado = data::CargaParametros().completa() && vouchertest::abreParaEntrada(*f);
    f->estado.pLlamadaInterna = false;
  }
  ~Estacion() {
    f.reset();
    dialogs.reset();
    fiscal::liberaPRNFiscal();
    instala.reset();
    QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  }
  QLineEdit& caja(const char* c) { return *f->CampoCabecera(QLatin1String(c)); }
  QString valor(const QString& sql) { return rt::toText(demo.db.firstValue(sql, QStringLiteral("V"))); }
};

}  // namespace

TEST(TicketsDemo, TicketYTicketFacturaAlConsumidorFinal) {
  for (const char* tc : {"TK", "TKFC"}) {
    SCOPED_TRACE(tc);
    Estacion e;
    ASSERT_TRUE(e.cargado);
    voucher::FrmMvVentas& f = *e.f;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    const int i = f.tipos().ObtieneIndexTC(QLatin1String(tc));
    ASSERT_GE(i, 0) << "the type list of a station with a controller";
    f.CmbTC->setCurrentIndex(i);
    e.caja("Fecha").setText(QStringLiteral("02/04/2024"));
    e.caja("CUENTA").setText(QStringLiteral("C9999"));
    ASSERT_TRUE(f.validacion().CampoValida(e.caja("CUENTA")));
    ui::FlexGrid& g = f.MSFlexGrid2;
    g.setRow(1);
    g.setCol(col::IdArticulo);
    f.mCmnCptes.TextPropiedades(*f.txtEdit2, col::IdArticulo);
    f.txtEdit2->setText(QStringLiteral("1001"));
    ASSERT_TRUE(f.validacion().CampoValida(*f.txtEdit2));
    const bool contado = true;
    int mostrada = 0;
    e.dialogs->expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado, {}, &mostrada));
    const QString id = e.caja("SUCURSAL").text() + e.caja("NUMERO").text() + e.caja("LETRA").text();
    f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    for (const auto& a : e.dialogs->asked())
      if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << str(a.prompt) << " " << str(a.title);
    EXPECT_EQ(mostrada, 1);
    EXPECT_FALSE(f.estado.mDatosConError);
    ASSERT_EQ(str(id.right(1)), "B");
    const QString tcl = vouchertest::lit(QLatin1String(tc));
    const QString cpte = QStringLiteral(" WHERE TC = ") + tcl + QStringLiteral(" AND IDCOMPROBANTE = ") + vouchertest::lit(id);
    ASSERT_EQ(e.demo.db.count(QStringLiteral("V_MV_CPTE") + cpte), 1) << str(id);
    EXPECT_EQ(str(e.valor(QStringLiteral("SELECT CUENTA AS V FROM V_MV_CPTE") + cpte).trimmed()), "C9999");
    // 1500 net and its 21 % VAT, as the invoice B to the final consumer.
    EXPECT_EQ(importe(e.valor(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTE") + cpte)), rt::Money::fromUnits(1815));
    EXPECT_EQ(importe(e.valor(QStringLiteral("SELECT Importe_S_IVA AS V FROM V_MV_CPTE") + cpte)), rt::Money::fromUnits(1500));
    EXPECT_EQ(e.demo.db.count(QStringLiteral("V_MV_CPTEINSUMOS") + cpte), 1);
    EXPECT_EQ(e.demo.db.count(QStringLiteral("V_MV_STOCK") + cpte + QStringLiteral(" AND CANTIDAD < 0")), 1);
    const QString asiento = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = ") + tcl + QStringLiteral(" AND NUMERO = ") +
                            vouchertest::lit(id.mid(4, 8));
    EXPECT_EQ(importe(e.valor(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) AS V") + asiento)),
              rt::Money());
    EXPECT_EQ(importe(e.valor(QStringLiteral("SELECT SUM(LIVA_TOTAL) AS V") + asiento)),
              importe(e.valor(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTE") + cpte)));
    EXPECT_EQ(importe(e.valor(QStringLiteral("SELECT SUM(LIVA_IMPIVA) AS V") + asiento)), rt::Money::fromUnits(315));
    EXPECT_EQ(e.demo.db.count(QStringLiteral("MV_APLICACION WHERE TC = 'CBCT' AND TCO_ORIGEN = ") + tcl +
                              QStringLiteral(" AND NUMERO_ORIGEN = ") + vouchertest::lit(id.mid(4, 8))),
              1);
    EXPECT_EQ(e.valor(QStringLiteral("SELECT B_ULTIMO_NRO AS V FROM V_TA_CPTE WHERE CODIGO = ") + tcl +
                      QStringLiteral(" AND TALONARIO = 1"))
                  .toInt(),
              id.mid(4, 8).toInt() + 1);
    EXPECT_EQ(e.demo.db.count(QStringLiteral("AUX_ERR")), 0);
  }
}
