// One demo "eFC" saved in a process of its own, as a program started afresh does it: the form
// loaded (its start-up numbering check included), the sale typed, "GRABAR". The parent test runs
// the simulator, points the copied demo database at it, runs this program (and kills it, or has
// it killed) and reads the database, the program folder and the simulator afterwards.
//
//   factura_electronica_cortada <file> <program folder> [<mode> [<quantity> [<voucher type>]]]
//
// Modes: "tras" (the default) dies by SIGKILL right after the road handed the CAE back, before
// the save could commit; "graba" saves and exits 0 ("grabado <IdComprobante> <CAE>"), 3 when the
// voucher was not saved; "espera" saves and waits to be killed by the parent. The quantity of
// article 1001 (1 by default) tells one sale from another. The voucher type is "EFC" (the default,
// to the final consumer) or "EEFC", an export invoice to the customer abroad, its export data
// given as the operator types them in the export data dialog.
//
// Writes "listo <IdComprobante>" before the save and, in "tras", "otorgado <CAE>" just before it
// dies; exits 2 with the reason when it could not get that far.
#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "voucher/EstacionArchivo.h"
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

[[noreturn]] void falla(const QString& motivo, int codigo = 2) {
  std::fprintf(stderr, "%s\n", motivo.toUtf8().constData());
  std::fflush(nullptr);
  std::_Exit(codigo);
}

// The real road; with `muere` the process dies as soon as it has the CAE. An export voucher's
// data as the dialog gives them.
class FacturaCortada : public voucher::FacturaElectronica {
 public:
  FacturaCortada(voucher::FrmMvVentas& f, bool muere) : FacturaElectronica(f), muere_(muere) {}
  einvoice::ResCpteEleC Autoriza(einvoice::clsCpteElect& c) override {
    const einvoice::ResCpteEleC r = FacturaElectronica::Autoriza(c);
    if (!muere_) return r;
    if (!r.success) falla(QStringLiteral("sin CAE: ") + r.Mensaje + QStringLiteral("\n") + r.DetalleError);
    dice(QStringLiteral("otorgado ") + r.Cae);
    raise(SIGKILL);
    return r;
  }
  bool PideDatosExportacion(einvoice::clsCpteElect& c) override {
    c.tipoExportacion = rt::Money::fromUnits(1);
    c.nombreTipoExportacion = QStringLiteral("Exportación definitiva de bienes");
    c.paisDestino = rt::Money::fromUnits(203);
    c.nombrePaisDestino = QStringLiteral("BRASIL");
    c.incoterm = QStringLiteral("FOB");
    c.cuitPaisCliente = QStringLiteral("55000002207");
    c.idImpositivo = QStringLiteral("12.345.678/0001-90");
    return true;
  }

 private:
  bool muere_;
};

QString unValor(const QString& sql) {
  db::Recordset rs;
  QString q = sql;
  data::gDB().AbrirRecordset(q, rs);
  const QString v = rs.State() != 0 && !rs.EOF() ? rt::toText(rs.value(QStringLiteral("V"))).trimmed() : QString();
  data::gDB().CierraRecordset(rs);
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc < 3) falla(QStringLiteral("uso: factura_electronica_cortada <archivo> <carpeta del programa> [modo [cantidad]]"));
  QApplication app(argc, argv);
  testsupport::installTestEnvironment();
  // The parent's program folder: its ticket, its authority's certificate, the journal it reads.
  qputenv("VENTAS_HOME", argv[2]);
  const QString archivo = QString::fromLocal8Bit(argv[1]);
  const QString modo = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("tras");
  const QString cantidad = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("1");
  const QString tipo = argc > 5 ? QString::fromLocal8Bit(argv[5]) : QStringLiteral("EFC");
  const bool exportacion = tipo == QLatin1String("EEFC");
  vouchertest::abreEstacion(archivo);
  // Whatever the program tells on the way (a grant waiting for its sale, the number assigned)
  // is acknowledged as an operator would.
  testsupport::ScriptedDialogs dialogs;
  dialogs.allowUnasked();
  voucher::FrmMvVentas f;
  f.instala<FacturaCortada>(modo == QLatin1String("tras"));
  if (!data::CargaParametros().completa() || !vouchertest::abreParaEntrada(f)) falla(QStringLiteral("el formulario no cargó"));
  f.estado.pLlamadaInterna = false;
  f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
  f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(tipo));
  QLineEdit& cuenta = *f.CampoCabecera(QStringLiteral("CUENTA"));
  f.CampoCabecera(QStringLiteral("Fecha"))->setText(QStringLiteral("02/04/2024"));
  cuenta.setText(exportacion ? QStringLiteral("C0115") : QStringLiteral("C9999"));
  if (!f.validacion().CampoValida(cuenta)) falla(QStringLiteral("la cuenta ") + cuenta.text());
  ui::FlexGrid& g = f.MSFlexGrid2;
  if (g.Rows() <= 1) g.setRows(2);
  if (!vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1001"))) falla(QStringLiteral("el artículo 1001"));
  if (!vouchertest::entraEnGrilla(f, 1, col::Cant, cantidad)) falla(QStringLiteral("la cantidad ") + cantidad);
  const bool contado = true;
  dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).times(6).drive(vouchertest::aceptaTotales(contado));
  dice(QStringLiteral("listo ") + f.CampoCabecera(QStringLiteral("SUCURSAL"))->text() +
       f.CampoCabecera(QStringLiteral("NUMERO"))->text() + f.CampoCabecera(QStringLiteral("LETRA"))->text());
  f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
  if (modo == QLatin1String("tras")) falla(QStringLiteral("la grabación terminó sin pedir el CAE"));
  const QString id = f.estado.mIdCpteGrabado.trimmed();
  const QString cae = id.isEmpty() ? QString()
                                   : unValor(QStringLiteral("SELECT CAE AS V FROM V_MV_CPTE_ELECTRONICOS WHERE IdComprobante = '") +
                                             id + QStringLiteral("'"));
  if (f.estado.mDatosConError || id.isEmpty() || cae.isEmpty())
    falla(QStringLiteral("no se grabó: ") + f.estado.MensajeAutorizacion, 3);
  dice(QStringLiteral("grabado ") + id + QLatin1Char(' ') + cae);
  if (modo == QLatin1String("espera")) raise(SIGKILL);  // saved before the parent's kill came
  std::fflush(nullptr);
  std::_Exit(0);
}
