// The save's fiscal print through the fiscal module, on the controller simulator: a saved
// ticket is opened on the controller; a controller that goes silent leaves it annulled.
#include "GrabacionFixture.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "fiscal/Conexion.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"
#include "voucher/save/Grabacion.h"

#include <QFile>

#include <gtest/gtest.h>

namespace impresionfiscal_test {
using grabaciontest::Form;
using grabaciontest::Registro;
using namespace voucher;

namespace {

// Four digits of SUCURSAL, eight of NUMERO and the LETRA: 0001 + 00000042 + B. The inserted rows,
// the form's boxes and its state must all name this one voucher.
const QString kId = QStringLiteral("000100000042B");

// Records each annulment and then lets the real one run, so a test can check both the call and
// what it stores. The two remote steps are emptied, which keeps the save on the local database and
// the controller.
class GrabacionFiscal : public Grabacion {
 public:
  GrabacionFiscal(FrmMvVentas& f, Registro& r) : Grabacion(f), registro(r) {}
  Registro& registro;
  bool AnulaComprobante(const QString& TC, const QString& Id, const QString& IdCobranza, const QString& AP_TC,
                        const QString& AP_Id) override {
    // Noted before the base call, so an annulment that fails inside still leaves its entry.
    registro << QStringLiteral("AnulaComprobante ") + TC + QLatin1Char(' ') + Id;
    return Grabacion::AnulaComprobante(TC, Id, IdCobranza, AP_TC, AP_Id);
  }
  void GrabaEnServerRemoto(const QString&) override {}
  void verificarEnvioRemoto(const QString&, const QString&) override {}
};

// Member order matters: nucleo comes before instala, whose lambda reads it through this, and so it
// is also destroyed after it.
struct ConControlador : Form {
  simfiscal::Nucleo nucleo;
  fiscal::InstalaControles instala{[this] {
    // Both fronts wrap the same nucleo, so they share one unit state and one journal.
    return fiscal::Controles{simfiscal::primeraLocal(nucleo), simfiscal::segundaLocal(nucleo)};
  }};
  GrabacionFiscal& g = form.instala<GrabacionFiscal>(registro);

  ConControlador() {
    // A fixed-width record that starts as blanks; fields not named below stay blank.
    QByteArray reg(fiscal::kLargoRegistroImpresora, ' ');
    for (const auto& c : fiscal::camposImpresoraFiscal()) {
      const QByteArray v = c.nombre == QLatin1String("Estacion") ? rt::toCp1252(fiscal::ClaveEstacion())
                           : c.nombre == QLatin1String("Modelo")  ? QByteArray("HASAR SMH/P-615F")
                           : c.nombre == QLatin1String("Puerto")  ? QByteArray("COM1")
                                                                  : QByteArray();
      // Cut to the field's width and then padded to it, so replace swaps equal lengths. A shorter
      // value such as COM1 put in as it is would shrink the record and shift every later offset.
      reg.replace(c.offset, c.ancho, v.left(c.ancho).leftJustified(c.ancho, ' '));
    }
    QFile f(rt::programFolder() + QStringLiteral("/Printers.Fis"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(reg);
    f.close();
    // The module's state is decoded from the same bytes as the file, so the two agree before
    // AsignarCom runs.
    fiscal::estadoFiscal().RegistroImpresoraFiscal = fiscal::decodificaImpresoraFiscal(reg);
    fiscal::AsignarCom();
    // Drops whatever the setup wrote in the journal; hasar1() then sees only the calls made by the
    // save.
    nucleo.limpiaDiario();
    // The ticket as the commit left it: one line (a controller closes nothing empty).
    ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, CONDICIONIVA, AlicIva, Importe) "
                           "VALUES ('TK  ', '000100000042B', 0, 'C0001', 'Perez', '3', 21, 121)\n"
                           "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, Cantidad, "
                           "Importe, Importe_S_IVA, Exento, alicIva) VALUES ('TK  ', '000100000042B', 0, '1001', 'Azucar', 1, "
                           "121, 100, 0, 21)\n"));
    tipo("TK");
    caja("SUCURSAL").setText(QStringLiteral("0001"));
    caja("NUMERO").setText(QStringLiteral("00000042"));
    caja("LETRA").setText(QStringLiteral("B"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    // The tests call PasosPosteriores directly, so the state it starts from is filled in by hand.
    form.estado.Grabacion.IdComprobante = kId;
    form.estado.TCGrabacion = QStringLiteral("TK  ");
    form.estado.IdCpteGrabacion = kId;
    form.estado.mDestinoFiscal = true;
  }
  ~ConControlador() {
    // The destructor body runs before the members are destroyed, so the module lets go while
    // instala and nucleo still exist.
    fiscal::liberaPRNFiscal();
    QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  }

  // Keeps the journal's order, so first() is the earliest of the selected calls.
  QStringList hasar1() const {
    QStringList r;
    for (const simfiscal::Llamada& l : nucleo.diario())
      if (l.frente == QLatin1String("HASAR1") && (l.id == 8 || l.id == 13 || l.id == 97)) r << l.texto();
    return r;
  }
};

}  // namespace

TEST(ImpresionFiscalDeLaGrabacion, ElTicketSeAbreEnElControlador) {
  ConControlador c;
  c.form.grabacion().PasosPosteriores();
  EXPECT_FALSE(c.form.estado.mDatosConError);
  // Has to stop the test when it fails, because first() on an empty list is not valid.
  ASSERT_FALSE(c.hasar1().isEmpty());
  EXPECT_TRUE(c.hasar1().first().contains(QStringLiteral("AbrirComprobanteFiscal(84)"))) << c.hasar1().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(c.registro.contains(QStringLiteral("AnulaComprobante TK  ") + kId));
}

TEST(ImpresionFiscalDeLaGrabacion, UnControladorQueCallaDejaElTicketAnulado) {
  ConControlador c;
  // Switched off only after the fixture is built, so the setup ran against a unit that answers.
  c.nucleo.enciende(false);
  // The opening goes unanswered: only OK, the cancel, the switch-off prompt, the new attempt.
  c.dialogs.expectMsgBox().promptContains(QStringLiteral("IMPRIMIRCPTEFISCAL")).style(ui::vbOKOnly | ui::vbCritical);
  c.dialogs.expectMsgBox().promptContains(QStringLiteral("Apague el controlador fiscal"));
  c.dialogs.expectMsgBox().promptContains(QStringLiteral("Encienda el controlador Fiscal"));
  c.dialogs.expectMsgBox().title(QStringLiteral("AVISO AL OPERADOR")).promptContains(QStringLiteral("ha sido cancelado"));
  // The four boxes open inside this call, which is why their answers are queued above it.
  c.form.grabacion().PasosPosteriores();
  EXPECT_TRUE(c.form.estado.mDatosConError);
  // Exactly one: neither a missing annulment nor a repeated one passes.
  EXPECT_EQ(c.registro.filter(QStringLiteral("AnulaComprobante")).size(), 1) << c.registro.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(c.db.count(QStringLiteral("V_MV_CPTEACCIONES WHERE SYSTEMUSER = 'Error Fiscal'")), 1);
}
}  // namespace impresionfiscal_test
