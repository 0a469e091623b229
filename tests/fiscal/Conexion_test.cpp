// The controller set-up on the simulator's in-process controls: what each control receives
// for each record, the bad records, the error dialog and its answers, the release before a new
// set-up, the text reduction, the recovery prompts and the utilities window.
#include "fiscal/Conexion.h"

#include "fiscal/ConsultasFiscales.h"

#include "Apoyo.h"

#include "platform/fiscal/Controles.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace conexion_test {
using apoyo::ConSimulador;
using testsupport::ScriptedDialogs;

namespace {

const QString kAviso = QStringLiteral("ATENCIóN! No se encuentra configurado el COM, se intentará utilizar el COM1");

void carga(const char* puerto, const char* modelo, const char* velocidad = "", const char* direccion = "") {
  fiscal::EstadoFiscal& e = fiscal::estadoFiscal();
  e.RegistroImpresoraFiscal = fiscal::decodificaImpresoraFiscal(apoyo::impresora(
      {{"Estacion", apoyo::clave()}, {"Modelo", modelo}, {"Puerto", puerto}, {"Velocidad", velocidad}, {"DireccionIP", direccion}}));
}

QString kv(int64_t id, const char* resto) { return QString::number(id) + QLatin1Char(' ') + QLatin1String(resto); }

}  // namespace

TEST(AsignarCom, CadaRegistroDaSuPuertoModeloYArranque) {
  struct Caso {
    const char* nombre;
    const char* puerto;
    const char* modelo;
    const char* velocidad;
    const char* direccion;
    bool aviso;
    QStringList hasar1;
    QStringList hasarkv;
    const char* puertoFinal;
  };
  const QStringList arranque{QStringLiteral("28 Comenzar"), QStringLiteral("36 LimpiaEstado")};
  const Caso casos[] = {
      {"COM12", "COM12", "HASAR SMH/P-615F", "", "", false,
       QStringList{QStringLiteral("1 Puerto(12)"), QStringLiteral("3 Modelo(2)")} + arranque, {}, "COM12"},
      {"puerto en blanco", "", "HASAR SMH/PT-272F", "", "", false,
       QStringList{QStringLiteral("1 Puerto(1)"), QStringLiteral("3 Modelo(2)")} + arranque, {}, "COM1"},
      {"COM sin número", "COM", "HASAR SMH/P-715F", "", "", true,
       QStringList{QStringLiteral("1 Puerto(1)"), QStringLiteral("3 Modelo(2)")} + arranque, {}, "COM1"},
      {"COM0", "COM0", "HASAR SMH/P-441F", "", "", true,
       QStringList{QStringLiteral("1 Puerto(1)"), QStringLiteral("3 Modelo(2)")} + arranque, {}, "COM1"},
      {"USB", "USB", "HASAR SMH/P-441F", "", "", true,
       QStringList{QStringLiteral("1 Puerto(1)"), QStringLiteral("3 Modelo(2)")} + arranque, {}, "COM1"},
      {"LPT2", "LPT2", "HASAR SMH/P-441F", "", "", false,
       QStringList{QStringLiteral("1 Puerto(2)"), QStringLiteral("3 Modelo(2)")} + arranque, {}, "LPT2"},
      {"P-320F en minúsculas", "COM3", "hasar smh/p-320f", "19200", "", false,
       QStringList{QStringLiteral("1 Puerto(3)"), QStringLiteral("3 Modelo(8)"), QStringLiteral("84 Velocidad(19200)")} + arranque,
       {}, "COM3"},
      {"PL-23F", "COM4", " HASAR SMH/PL-23F ", "9600", "", false,
       QStringList{QStringLiteral("1 Puerto(4)"), QStringLiteral("3 Modelo(8)"), QStringLiteral("84 Velocidad(9600)")} + arranque,
       {}, "COM4"},
      {"modelo desconocido", "COM1", "OTRO MODELO", "9600", "", false,
       QStringList{QStringLiteral("1 Puerto(1)"), QStringLiteral("3 Modelo(2)")} + arranque, {}, "COM1"},
      {"segunda generación sin dirección", "COM2", "HASAR SMH/PT-250F", "", "", false,
       {QStringLiteral("1 Puerto(2)"), QStringLiteral("3 Modelo(2)")},
       {kv(controlador::kOpConecta, "Conecta(127.0.0.1, 6000)")}, "COM2"},
      {"segunda generación con dirección", "", "hasar smh/pt-250f", "", "  192.0.2.7 ", false,
       {QStringLiteral("1 Puerto(1)"), QStringLiteral("3 Modelo(2)")}, {kv(controlador::kOpConecta, "Conecta(192.0.2.7)")},
       "COM1"},
  };
  for (const Caso& c : casos) {
    ConSimulador s;
    ScriptedDialogs dialogos;
    if (c.aviso) dialogos.expectMsgBox().prompt(kAviso).style(ui::vbCritical).title(QStringLiteral("Atención"));
    carga(c.puerto, c.modelo, c.velocidad, c.direccion);
    fiscal::estadoFiscal().gErrorControlador = 7;
    fiscal::AsignarCom();
    EXPECT_EQ(s.de("HASAR1"), c.hasar1) << c.nombre;
    EXPECT_EQ(s.de("hasarkv"), c.hasarkv) << c.nombre;
    EXPECT_EQ(fiscal::estadoFiscal().RegistroImpresoraFiscal.Puerto.trimmed(), QString::fromLatin1(c.puertoFinal)) << c.nombre;
    EXPECT_EQ(fiscal::estadoFiscal().gErrorControlador, 0) << c.nombre;
    EXPECT_EQ(fiscal::estadoFiscal().gDireccionControlador, QString::fromLatin1(c.direccion).trimmed()) << c.nombre;
    EXPECT_EQ(dialogos.remaining(), 0) << c.nombre;
  }
}

TEST(AsignarCom, SinControladorFiscalNoLlamaANadaPeroGuardaLaDireccionYAvisa) {
  ConSimulador s;
  ScriptedDialogs dialogos;
  dialogos.expectMsgBox().prompt(kAviso);
  carga("COM0", "HASAR SMH/PT-250F", "", " 192.0.2.8 ");
  fiscal::estadoFiscal().gSinControladorFiscal = true;
  fiscal::AsignarCom();
  EXPECT_TRUE(s.nucleo.diario().isEmpty());
  EXPECT_EQ(fiscal::estadoFiscal().gDireccionControlador, QStringLiteral("192.0.2.8"));
  EXPECT_EQ(fiscal::estadoFiscal().RegistroImpresoraFiscal.Puerto, QStringLiteral("COM1"));
}

TEST(AsignarCom, UnErrorPreguntaReintentarOCancelarYCancelarDejaMenosUno) {
  struct Caso {
    const char* nombre;
    const char* modelo;
    const char* velocidad;
    bool apagado;
    int reintentos;
    QStringList hasar1;
  };
  const Caso casos[] = {
      {"velocidad que no es número", "HASAR SMH/P-320F", "rapido", false, 0,
       {QStringLiteral("1 Puerto(1)"), QStringLiteral("3 Modelo(8)")}},
      {"velocidad en blanco, reintentada", "HASAR SMH/PL-23F", "", false, 1,
       {QStringLiteral("1 Puerto(1)"), QStringLiteral("3 Modelo(8)"), QStringLiteral("3 Modelo(8)")}},
      {"unidad que no responde", "HASAR SMH/P-615F", "", true, 0,
       {QStringLiteral("1 Puerto(1)"), QStringLiteral("3 Modelo(2)"), QStringLiteral("28 Comenzar")}},
  };
  for (const Caso& c : casos) {
    ConSimulador s;
    s.nucleo.enciende(!c.apagado);
    ScriptedDialogs dialogos;
    for (int i = 0; i < c.reintentos; ++i)
      dialogos.expectMsgBox().promptContains(QStringLiteral("AsignarCom")).style(ui::vbRetryCancel | ui::vbCritical).answer(ui::vbRetry);
    dialogos.expectMsgBox().promptContains(QStringLiteral("AsignarCom")).style(ui::vbRetryCancel | ui::vbCritical).answer(ui::vbCancel);
    carga("COM1", c.modelo, c.velocidad);
    fiscal::AsignarCom();
    EXPECT_EQ(fiscal::estadoFiscal().gErrorControlador, -1) << c.nombre;
    EXPECT_EQ(s.de("HASAR1"), c.hasar1) << c.nombre;
  }
}

TEST(AsignarCom, UnPuertoQueNoAbreLlegaAlDialogoConElDriverReal) {
  data::Session::reset();
  {
    QFile f(rt::programFolder() + QStringLiteral("/Puertos.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Puertos]\nCOM7=/dev/no-existe-ttyS77\n");
  }
  ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("/dev/no-existe-ttyS77")).answer(ui::vbCancel);
  carga("COM7", "HASAR SMH/P-615F");
  fiscal::AsignarCom();
  EXPECT_EQ(fiscal::estadoFiscal().gErrorControlador, -1);
  fiscal::liberaPRNFiscal();
  QFile::remove(rt::programFolder() + QStringLiteral("/Puertos.ini"));
}

TEST(AsignarCom, ElCierreLiberaElPrimerControlSoloEnLaPrimeraGeneracion) {
  {
    ConSimulador s;
    carga("COM1", "HASAR SMH/P-615F");
    fiscal::AsignarCom();
    fiscal::CierraControladorFiscal();
    fiscal::AsignarCom();
    EXPECT_EQ(s.de("HASAR1"), (QStringList{QStringLiteral("1 Puerto(1)"), QStringLiteral("3 Modelo(2)"),
                                           QStringLiteral("28 Comenzar"), QStringLiteral("36 LimpiaEstado"),
                                           QStringLiteral("29 Finalizar"), QStringLiteral("1 Puerto(1)"),
                                           QStringLiteral("3 Modelo(2)"), QStringLiteral("28 Comenzar"),
                                           QStringLiteral("36 LimpiaEstado")}));
  }
  {
    ConSimulador s;
    carga("COM1", "HASAR SMH/PT-250F");
    fiscal::CierraControladorFiscal();
    EXPECT_TRUE(s.de("HASAR1").isEmpty());
  }
}

TEST(SanitizaTextoFiscal, QuedanLosCodigosDe32A90) {
  struct Caso {
    const char* texto;
    const char* limpio;
  } casos[] = {
      {"Peña S.A. (1/2)", "PEA S.A. (1/2)"}, {"a_b", "AB"}, {"x{y}|z~`^[\\]", "XYZ"},
      {"Ñandú: 10% @ $5", "AND: 10% @ $5"},  {"línea\tuno\r\ndos", "LNEAUNODOS"}, {"", ""},
  };
  for (const Caso& c : casos) {
    QString texto = QString::fromUtf8(c.texto);
    EXPECT_EQ(fiscal::SanitizaTextoFiscal(texto), QString::fromUtf8(c.limpio)) << c.texto;
    EXPECT_EQ(texto, QString::fromUtf8(c.texto).toUpper()) << c.texto;
  }
}

TEST(RecuperaControladorFiscal, PideApagarHastaQueLaUnidadCalleOCincoVeces) {
  const QString titulo = QStringLiteral("Aviso al operador");
  {
    // Switched off: one date query, no numbered request.
    ConSimulador s;
    carga("COM1", "HASAR SMH/P-615F");
    fiscal::AsignarCom();
    s.nucleo.enciende(false);
    ScriptedDialogs dialogos;
    dialogos.expectMsgBox()
        .prompt(QStringLiteral("Error en Controlador Fiscal\r\nApague el controlador fiscal y pulse Aceptar"))
        .style(ui::vbInformation)
        .title(titulo);
    EXPECT_FALSE(fiscal::RecuperaControladorFiscal());
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("FechaControlador")), 1);
    EXPECT_EQ(s.cuenta("hasarkv", QStringLiteral("CierraConexion")), 0);
  }
  {
    // Still answering: requests 0 to 4, then the second control's last call.
    ConSimulador s;
    carga("COM1", "HASAR SMH/P-615F");
    fiscal::AsignarCom();
    ScriptedDialogs dialogos;
    dialogos.expectMsgBox().promptContains(QStringLiteral("Apague el controlador fiscal"));
    for (int i = 0; i < 5; ++i)
      dialogos.expectMsgBox()
          .prompt(QStringLiteral("DEBE APAGAR EL CONTROLADOR FISCAL Y PULSAR ACEPTAR\r\n\r\n") + QString::number(i) +
                  QStringLiteral(" de 5 "))
          .style(ui::vbInformation)
          .title(titulo);
    EXPECT_FALSE(fiscal::RecuperaControladorFiscal());
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("FechaControlador")), 15);  // five date queries of three reads
    EXPECT_EQ(s.de("hasarkv"), QStringList{kv(controlador::kOpCierraConexion, "CierraConexion")});
  }
}

TEST(MuestraUtilidadesFiscal, MuestraLaVentanaYLaLiberaAlCerrar) {
  ConSimulador s;
  carga("COM1", "HASAR SMH/P-615F");
  fiscal::AsignarCom();
  ScriptedDialogs dialogos;
  dialogos.expectModal().form(QStringLiteral("PRNFiscal")).title(QStringLiteral("Utilidades para Controlador Fiscal"));
  fiscal::MuestraUtilidadesFiscal();
  EXPECT_FALSE(fiscal::estadoFiscal().prn);
  // The next use works on new controls, not set up.
  EXPECT_THROW(fiscal::prnFiscal().HASAR1().AbrirComprobanteFiscal('T'), rt::RuntimeError);
  EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("Comenzar")), 1);
}

TEST(ConectarKV, CadaReintentoVuelveAConectarYOmitirTermina) {
  ConSimulador s;
  s.nucleo.enciende(false);
  carga("COM1", "HASAR SMH/PT-250F");
  fiscal::estadoFiscal().gDireccionControlador = QStringLiteral("192.0.2.9");
  ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("ConectarKV")).times(3).answer(ui::vbRetry);
  dialogos.expectMsgBox().promptContains(QStringLiteral("ConectarKV")).answer(ui::vbIgnore);
  fiscal::prnFiscal().ConectarKV();
  EXPECT_EQ(s.cuenta("hasarkv", QStringLiteral("Conecta")), 4);
  EXPECT_EQ(s.de("hasarkv").first(), kv(controlador::kOpConecta, "Conecta(192.0.2.9)"));
}
}  // namespace conexion_test
