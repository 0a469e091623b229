// The save of one demo "eFC" in a process of its own, killed (SIGKILL) right after the tax
// authority granted its CAE and before the save could commit, as a killed program or a power
// cut would leave it. The parent test runs the simulator, points the copied demo database at it,
// runs this program and reads the database and the program folder afterwards.
//
//   factura_electronica_cortada <file> <program folder>
//
// Writes "listo <IdComprobante>" before the save and "otorgado <CAE>" just before it dies; exits
// 2 with the reason when the save did not reach the grant.
#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/TotalesOperador.h"
#include "voucher/actions/Acciones.h"
#include "voucher/einvoice/FacturaElectronica.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

namespace col = common::ColArticulo;

void dice(const QString& t) {
  std::printf("%s\n", t.toUtf8().constData());
  std::fflush(stdout);
}

[[noreturn]] void falla(const QString& motivo) {
  std::fprintf(stderr, "%s\n", motivo.toUtf8().constData());
  std::fflush(nullptr);
  std::_Exit(2);
}

// The real road; the process dies as soon as it has the CAE.
class FacturaCortada : public voucher::FacturaElectronica {
 public:
  using FacturaElectronica::FacturaElectronica;
  einvoice::ResCpteEleC Autoriza(einvoice::clsCpteElect& c) override {
    const einvoice::ResCpteEleC r = FacturaElectronica::Autoriza(c);
    if (!r.success) falla(QStringLiteral("sin CAE: ") + r.Mensaje + QStringLiteral("\n") + r.DetalleError);
    dice(QStringLiteral("otorgado ") + r.Cae);
    raise(SIGKILL);
    return r;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc != 3) falla(QStringLiteral("uso: factura_electronica_cortada <archivo> <carpeta del programa>"));
  QApplication app(argc, argv);
  testsupport::installTestEnvironment();
  // The parent's program folder: its ticket, its authority's certificate, the journal it reads.
  qputenv("VENTAS_HOME", argv[2]);
  const QString archivo = QString::fromLocal8Bit(argv[1]);
  data::Session::reset();
  data::DB_Dll& base = data::gDB();
  const QString cnn = QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + archivo + QLatin1Char(';');
  base.gCnn().Open(cnn);
  base.gConnString = cnn;
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  base.gUsuario = QStringLiteral("DEMO");
  data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
  data::Session::current().UnegocioSesion = QStringLiteral("   1");
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  f.instala<FacturaCortada>();
  if (!data::CargaParametros().completa() || !vouchertest::abreParaEntrada(f)) falla(QStringLiteral("el formulario no cargó"));
  f.estado.pLlamadaInterna = false;
  f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QStringLiteral("EFC")));
  QLineEdit& cuenta = *f.CampoCabecera(QStringLiteral("CUENTA"));
  f.CampoCabecera(QStringLiteral("Fecha"))->setText(QStringLiteral("02/04/2024"));
  cuenta.setText(QStringLiteral("C9999"));
  if (!f.validacion().CampoValida(cuenta)) falla(QStringLiteral("la cuenta C9999"));
  ui::FlexGrid& g = f.MSFlexGrid2;
  if (g.Rows() <= 1) g.setRows(2);
  g.setRow(1);
  g.setCol(col::IdArticulo);
  f.mCmnCptes.TextPropiedades(*f.txtEdit2, col::IdArticulo);
  f.txtEdit2->setText(QStringLiteral("1001"));
  if (!f.validacion().CampoValida(*f.txtEdit2)) falla(QStringLiteral("el artículo 1001"));
  const bool contado = true;
  dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado));
  dice(QStringLiteral("listo ") + f.CampoCabecera(QStringLiteral("SUCURSAL"))->text() +
       f.CampoCabecera(QStringLiteral("NUMERO"))->text() + f.CampoCabecera(QStringLiteral("LETRA"))->text());
  f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  falla(QStringLiteral("la grabación terminó sin pedir el CAE"));
}
