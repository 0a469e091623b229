// The voucher's mail step after a save: the header's fixed recipient, the period and seller
// rules as tables, and VerificaMail on the form with the "Mensaje" toggle, the automatic-invoicing
// templates and their exceptions, handing the voucher to a recording sending window.
#include "voucher/mail/Correo.h"

#include "sending/EstadoEnvio.h"
#include "sending/FrmEnviar.h"
#include "support/ScriptedDialogs.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/types/CatalogoTC.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolBar>
#include <gtest/gtest.h>

namespace correo_test {
using namespace voucher;

namespace {

TEST(CorreoTextos, DestinatarioFijoPeriodoYVendedores) {
  EXPECT_EQ(MailFijo(QStringLiteral("ab@cd.ar")), QStringLiteral("ab@cd.ar"));
  for (const char* s : {"a@b.c", "sinarroba.com.ar", "      ", ""}) EXPECT_TRUE(MailFijo(QLatin1String(s)).isEmpty()) << s;
  // The day is dropped and the month loses its leading zero, so 05/01/2025 becomes 1-2025.
  EXPECT_EQ(TextoPeriodo(QStringLiteral("05/01/2025")), QStringLiteral("1-2025"));
  EXPECT_EQ(TextoPeriodo(QStringLiteral("31/12/2024")), QStringLiteral("12-2024"));
  EXPECT_TRUE(VendedorExceptuado(QStringLiteral(" 3 , 12 "), QStringLiteral("12")));
  // Entries are compared whole after trimming: seller 1 is not found inside 12.
  EXPECT_FALSE(VendedorExceptuado(QStringLiteral(" 3 , 12 "), QStringLiteral("1")));
  EXPECT_TRUE(VendedorExceptuado(QStringLiteral("7"), QStringLiteral(" 7 ")));
  // A blank list excepts nobody, not even a voucher with no seller, though both sides trim to the
  // same empty text.
  EXPECT_FALSE(VendedorExceptuado(QStringLiteral("  "), QString()));
  // Markers match in either case, and each occurrence is replaced.
  EXPECT_EQ(ReemplazaMarca(QStringLiteral("Hola <nombre> y <NOMBRE>"), QStringLiteral("<NOMBRE>"), QStringLiteral("Ana")),
            QStringLiteral("Hola Ana y Ana"));
}

// The sending window with the hand-over recorded.
class Enviar : public sending::FrmEnviar {
 public:
  // The base version is not called, and the reference arguments stay as the caller set them.
  void VerificaeMail(QString& Cuenta, QString& TC, const QString& Id, bool& PorPantalla, bool& ForzarEnvio,
                     const QString& eMailFijo) override {
    // One text per call, fields split by "|"; the two flags print as 0 or 1, PorPantalla before
    // ForzarEnvio.
    llamadas << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(Cuenta, TC, Id).arg(PorPantalla).arg(ForzarEnvio).arg(eMailFijo);
  }
  QStringList llamadas;
};

// A voucher form ready to mail: FC 0001-00001234-A for account C0001. The base takes `filas`
// first, so the test's rows are handed over before `f` is built.
struct Form : vouchertest::SesionVentas {
  explicit Form(const QString& filas = QString()) : SesionVentas(filas) {
    anterior = sending::instalaFrmEnviar(&enviar);
    // Keeps the type combo's signals from reaching the form while the entry is added and chosen;
    // it holds until the constructor ends.
    const QSignalBlocker quieto(f.CmbTC);
    f.CmbTC->addItem(EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    f.CmbTC->setCurrentIndex(f.CmbTC->count() - 1);
    pon("SUCURSAL", "0001");
    pon("NUMERO", "00001234");
    pon("LETRA", "A");
    pon("CUENTA", "C0001");
    pon("Fecha", "05/01/2025");
    pon("Nombre", "Juan Perez");
    pon("SOLICITANTE", "ab@cd.ar");
  }
  // Runs before the members are destroyed, so the earlier window is back in place while `enviar`
  // still exists. ModoAutomatico is shared state and would otherwise leak into the next test.
  ~Form() {
    sending::instalaFrmEnviar(anterior);
    estadoVentas().ModoAutomatico = false;
  }
  void pon(const char* campo, const char* texto) { f.CampoCabecera(QLatin1String(campo))->setText(QString::fromUtf8(texto)); }
  void mensaje(bool pulsado) { FrmMvVentas::Boton(f.TbarImp, 5)->setChecked(pulsado); }

  // Declared before `f`, so it is destroyed after the form.
  Enviar enviar;
  sending::FrmEnviar* anterior = nullptr;
  FrmMvVentas f;
  testsupport::ScriptedDialogs dialogos;
};

// The message and payment texts sit in ValorAux, with 'x' in Valor as a decoy. The V_MV_CPTE key
// is branch, number and letter joined: 0001 + 00001234 + A.
const QString kPlantillas = vouchertest::cfg(QStringLiteral("TP_V_factAutomatica_txtAsunto"), QStringLiteral("Factura <periodo> <NOMBRE>")) +
                            QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, ValorAux) VALUES ('DATOS', "
                                           "'TP_V_factAutomatica_txtmensaje', 'x', 'Sr. <NOMBRE>: <detallefactura> <FORMADEPAGO>')\n"
                                           "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, ValorAux) VALUES ('DATOS', "
                                           "'FormaDePago_UN_1', 'x', 'Debito')\n"
                                           "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Fecha, Importe) VALUES ('FC', "
                                           "'000100001234A', 0, '2025-01-05T00:00:00', 1234.56)\n");

// Automatic mode and templates are both present, yet with the button up the window is still called
// once, unforced and with its subject untouched.
TEST(VerificaMail, SinElBotonMensajeNoSeForzaNiSeLeenPlantillas) {
  Form t(kPlantillas);
  estadoVentas().ModoAutomatico = true;
  t.mensaje(false);
  t.f.correo().VerificaMail();
  EXPECT_EQ(t.enviar.llamadas, QStringList{QStringLiteral("C0001|FC|000100001234A|0|0|ab@cd.ar")});
  EXPECT_TRUE(t.enviar.Asunto()->text().isEmpty());
}

TEST(VerificaMail, ElBotonEnModoAutomaticoLlenaLasPlantillasYFuerza) {
  Form t(kPlantillas);
  // The blanks must be trimmed for the session's unit to reach the key FormaDePago_UN_1 and bring
  // "Debito" into the message.
  data::Session::current().UnegocioSesion = QStringLiteral(" 1 ");
  estadoVentas().ModoAutomatico = true;
  sending::estadoEnvio().ModoEnvioMail = 1;
  t.mensaje(true);
  t.f.correo().VerificaMail();
  EXPECT_EQ(t.enviar.llamadas, QStringList{QStringLiteral("C0001|FC|000100001234A|0|1|ab@cd.ar")});
  EXPECT_EQ(t.enviar.Asunto()->text(), QStringLiteral("Factura 1-2025 Juan Perez"));
  // The detail comes from the stored header row: its date turned to day/month/year and 1234.56
  // written as 1.234,56.
  EXPECT_EQ(t.enviar.TextoMensaje(),
            QStringLiteral("Sr. Juan Perez: Fecha Cpte: 05/01/2025 Nro: 000100001234A Total: $ 1.234,56 Debito"));
  EXPECT_TRUE(t.enviar.ChkAutomatico()->isChecked());
  EXPECT_FALSE(t.enviar.MostrarAntes);
}

TEST(VerificaMail, SinLaCabeceraGrabadaLaMarcaDelDetalleQueda) {
  // The DELETE must follow the templates' INSERT, since it removes the header row they add. The
  // other markers are still filled and the mail still goes out.
  Form t(kPlantillas + QStringLiteral("DELETE FROM V_MV_CPTE\n"));
  data::Session::current().UnegocioSesion = QStringLiteral("1");
  estadoVentas().ModoAutomatico = true;
  t.mensaje(true);
  t.f.correo().VerificaMail();
  EXPECT_EQ(t.enviar.TextoMensaje(), QStringLiteral("Sr. Juan Perez: <detallefactura> Debito"));
  EXPECT_EQ(t.enviar.llamadas.size(), 1);
}

TEST(VerificaMail, LasExcepcionesDelModoAutomatico) {
  // One row per exception: `prof` and `vendedores` are the configured values, `tc` and `vendedor`
  // the voucher's own, `llama` whether the window is called.
  struct Caso {
    const char* prof;
    const char* tc;
    const char* vendedores;
    const char* vendedor;
    bool llama;
  };
  // For an FP, "si" stops the mail while "SI " and "NO" let it through. For an FC the seller list
  // decides: 12 is listed in " 3 , 12 ", 1 is not.
  const Caso casos[] = {{"si", "FP", "", "", false}, {"SI ", "FP", "", "", true},  {"NO", "FP", "", "", true},
                        {"", "FC", " 3 , 12 ", "12", false}, {"", "FC", " 3 , 12 ", "1", true}};
  for (const Caso& c : casos) {
    // A new form per row gives an empty recorder, so the size checked below counts this row's
    // calls alone.
    Form t(vouchertest::cfg(QStringLiteral("TP_V_factAutomatica_ExceMailProf"), QLatin1String(c.prof)) +
           QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, ValorAux) VALUES ('DATOS', "
                          "'TP_V_factAutomatica_ExceMailVdor', 'x', '%1')\n")
               .arg(QLatin1String(c.vendedores)));
    {
      // The constructor already chose FC; this adds the row's type last and selects it by
      // position, with the signals held only for this block.
      const QSignalBlocker quieto(t.f.CmbTC);
      t.f.CmbTC->addItem(EntradaTC(QStringLiteral("Tipo"), QLatin1String(c.tc)));
      t.f.CmbTC->setCurrentIndex(t.f.CmbTC->count() - 1);
    }
    t.pon("IdVendedor", c.vendedor);
    estadoVentas().ModoAutomatico = true;
    t.mensaje(true);
    t.f.correo().VerificaMail();
    EXPECT_EQ(t.enviar.llamadas.size(), c.llama ? 1 : 0) << c.prof << c.tc << c.vendedor;
  }
}

TEST(VerificaMail, FueraDelModoAutomaticoSoloLaCasillaYMostrarAntes) {
  Form t(kPlantillas);
  sending::estadoEnvio().ModoEnvioMail = 2;
  t.pon("SOLICITANTE", "a@b.c");
  t.mensaje(true);
  t.f.correo().VerificaMail();
  EXPECT_EQ(t.enviar.llamadas, QStringList{QStringLiteral("C0001|FC|000100001234A|0|1|")});
  EXPECT_TRUE(t.enviar.Asunto()->text().isEmpty());
  EXPECT_FALSE(t.enviar.ChkAutomatico()->isChecked());
  EXPECT_TRUE(t.enviar.MostrarAntes);
}

}  // namespace
}  // namespace correo_test
