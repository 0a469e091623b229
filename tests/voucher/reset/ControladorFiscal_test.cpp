// The workstation's fiscal controller under the real form: with this workstation's record in
// "Printers.Fis" and the simulator's controls, the load sets the controller up, each new
// voucher releases it and sets it up again, and "REPORTE" opens the utilities window.
#include "voucher/VoucherFixture.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "data/CargaParametros.h"
#include "data/Session.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/startup/Arranque.h"

#include <QFile>

#include <gtest/gtest.h>

namespace controladorfiscal_test {
namespace {

// Writes a file with a single record for this station. The fields sit at fixed zero-based byte
// positions: the station key at 0, the model at 254 and the port at 554.
void escribeRegistro(const QByteArray& modelo) {
  // The blanks are the padding of the fixed-width fields. Every replacement below swaps as many
  // bytes as it inserts, so the record keeps its length and later fields do not shift.
  QByteArray r(fiscal::kLargoRegistroImpresora, ' ');
  const QByteArray clave = rt::toCp1252(fiscal::ClaveEstacion());
  r.replace(0, clave.size(), clave);
  r.replace(254, modelo.size(), modelo);
  r.replace(554, 4, "COM2");
  QFile f(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(r);
}

// The ids of the calls made to the "HASAR1" front, in the order of the simulator's journal. Other
// fronts are left out, so a test can compare the exact sequence sent to that one control.
QStringList hasar1(const simfiscal::Nucleo& n) {
  QStringList r;
  for (const simfiscal::Llamada& l : n.diario())
    if (l.frente == QLatin1String("HASAR1")) r << QString::number(l.id);
  return r;
}

}  // namespace

TEST(ControladorFiscal, LaCargaLoPreparaUnaVezYCadaComprobanteNuevoLoLiberaYPreparaDeNuevo) {
  // Declared outside the inner block so that it outlives the form, the session and the installed
  // controls that refer to it.
  simfiscal::Nucleo nucleo;
  {
    vouchertest::SesionDemo demo;
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    ASSERT_TRUE(data::CargaParametros().completa());
    // Has to be in place before Form_Load, which already sets the controller up through these
    // controls.
    fiscal::InstalaControles instala([&] {
      return fiscal::Controles{simfiscal::primeraLocal(nucleo), simfiscal::segundaLocal(nucleo)};
    });
    escribeRegistro("HASAR SMH/P-615F");
    // Switched on beforehand so that the check after the load can see it being cleared.
    fiscal::estadoFiscal().gModoPruebaFiscal = true;
    testsupport::ScriptedDialogs dialogs;
    voucher::FrmMvVentas f;
    f.estado.pLlamadaInterna = true;
    ASSERT_TRUE(f.arranque().Form_Load().iniciado());
    // The load's own set-up, then the new voucher it starts releases and sets it up again.
    const QStringList preparacion{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("28"), QStringLiteral("36")};
    // Nine calls in all: 1, 3, 28, 36 from the load, 29 as the release, then 1, 3, 28, 36 again. A
    // missing release would show as two preparations in a row.
    EXPECT_EQ(hasar1(nucleo), preparacion + QStringList{QStringLiteral("29")} + preparacion);
    EXPECT_FALSE(fiscal::estadoFiscal().gModoPruebaFiscal);  // the load clears the test mode
    EXPECT_EQ(fiscal::estadoFiscal().gErrorControlador, 0);

    // From here on the journal holds the calls of the next voucher alone.
    nucleo.limpiaDiario();
    f.reinicio().inicializa();
    EXPECT_EQ(hasar1(nucleo), QStringList{QStringLiteral("29")} + preparacion);

    // The expectation comes before the click, because the modal window opens and is answered while
    // the click is still running.
    dialogs.expectModal().form(QStringLiteral("PRNFiscal")).title(QStringLiteral("Utilidades para Controlador Fiscal"));
    f.acciones().UtilKit1_click(QStringLiteral("REPORTE"));
    EXPECT_FALSE(fiscal::estadoFiscal().prn);
    EXPECT_TRUE(dialogs.asked(testsupport::DialogKind::msgBox).empty());
    // Done while the simulator and the installed controls still exist.
    fiscal::liberaPRNFiscal();
  }
  // The record lies in the program folder and would otherwise set up a controller in later tests
  // that load the form.
  QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis"));
}

TEST(ControladorFiscal, SinRegistroDeLaEstacionNadaSePrepara) {
  simfiscal::Nucleo nucleo;
  {
    vouchertest::SesionDemo demo;
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    ASSERT_TRUE(data::CargaParametros().completa());
    fiscal::InstalaControles instala([&] {
      return fiscal::Controles{simfiscal::primeraLocal(nucleo), simfiscal::segundaLocal(nucleo)};
    });
    // Starts from no file at all, whatever ran before.
    QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis"));
    testsupport::ScriptedDialogs dialogs;
    voucher::FrmMvVentas f;
    f.estado.pLlamadaInterna = true;
    ASSERT_TRUE(f.arranque().Form_Load().iniciado());
    f.reinicio().inicializa();
    // Checked after both the load and a further new voucher, so neither of them may touch the
    // controls without a record.
    EXPECT_TRUE(nucleo.diario().isEmpty());
    // The file removed above is there again: the run creates it even though the station has no
    // record. That is why the test has to delete it at the end.
    EXPECT_TRUE(QFile::exists(rt::programFolder() + QStringLiteral("/Printers.Fis")));
    fiscal::liberaPRNFiscal();
  }
  QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis"));
}
}  // namespace controladorfiscal_test
