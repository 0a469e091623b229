// The save of the pending-differences entry: its statements for the caller's batch, the settings
// it writes, its failure without a journal, change mode by state, and the GRABAR action.
#include "FrmAsientoNDPRoNCPEFixture.h"

#include "data/Settings.h"
#include "support/Texto.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace frmasientondproncpegrabar_test {
using cctest::Pendientes;

namespace {

// The save's text with its clock reading blanked, one statement a line ("|" for the CR).
QString legible(QString sql) {
  sql.replace(QRegularExpression(QStringLiteral(",'\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d'(,'P1',|,21)")),
              QStringLiteral(",AHORA\\1"));
  return sql.replace(QLatin1Char('\r'), QStringLiteral("|\n"));
}

}  // namespace

const char* const kColumnas =
    "Fecha,FechaSubDiario,UNegocio,MES_OPERATIVO,[numero asiento],Cuenta,Secuencia,CabImporte,[DEBE-HABER],Importe,Periodo,"
    "TC,Sucursal,Numero,Letra,Tipo_Reg,Detalle,Moneda,Cotizacion,IdCajas,";

TEST(PendientesGrabar, DevolucionDelLadoDebeNueva) {
  Pendientes p;
  p.prepara();
  p.sale();
  // Apostrophes never reach the statement.
  p.campo("CONCEPTO").setText(QStringLiteral("Dev. 'norte'"));
  p.campo("5").setText(QStringLiteral("GA'STO"));
  p.f->ActualizarDatos();
  EXPECT_FALSE(p.f->HayError);
  const QString valores = QStringLiteral("'2026-06-15T00:00:00','2026-06-15T00:00:00','   1',6,'@AAAAAA@',");
  const QString comunes = QStringLiteral("'7','NCPE','0001','@NNNNNN@','X','C1','Dev. norte','   1',1,'   1',");
  const QString esperado =
      QStringLiteral("|\n|\nINSERT INTO MV_ASIENTOS (") + QLatin1String(kColumnas) +
      QStringLiteral("Tc_Origen,Cpte_Origen,USUARIO_LOGEADO,Fechahora_Grabacion,CabCuenta,CabNombre,LIVA_ALICIVA) VALUES (") +
      valores + QStringLiteral("'P1',1,121,'D',121,") + comunes +
      QStringLiteral("'RM','000100000007R','DEMO',AHORA,'P1','Proveedor Uno S.A.',21)|\n|\nINSERT INTO MV_ASIENTOS (") +
      QLatin1String(kColumnas) + QStringLiteral("Tc_Origen,Cpte_Origen,USUARIO_LOGEADO,Fechahora_Grabacion,LIVA_ALICIVA) VALUES (") +
      valores + QStringLiteral("'1160',2,121,'H',100,") + comunes +
      QStringLiteral("'RM','000100000007R','DEMO',AHORA,21)|\n|\nINSERT INTO MV_ASIENTOS (") + QLatin1String(kColumnas) +
      QStringLiteral("NroCAI,Tc_Origen,Cpte_Origen,USUARIO_LOGEADO,Fechahora_Grabacion,LIVA_ALICIVA) VALUES (") + valores +
      QStringLiteral("'1150',3,121,'H',21,") + comunes +
      QStringLiteral("'ESIVA','RM','000100000007R','DEMO',AHORA,21)|\n|\n"
                     "UPDATE MV_ASIENTOS SET ESTADO = 1 WHERE TC = 'RM' AND  Sucursal = '0001' AND Numero = '00000007' AND "
                     "Letra = 'R' AND CUENTA = 'P1'|\n|\n"
                     "INSERT INTO MV_APLICACION (Cuenta,TC,Sucursal,Numero,Letra,Tco_Origen,Sucursal_Origen,numero_Origen,"
                     "Letra_Origen,Importe) VALUES ('P1','NCPE','0001','@NNNNNN@','X','RM','0001','00000007','R',121)|\n");
  EXPECT_EQ(str(legible(p.f->SQLTemp)), str(esperado));
  // The caller's members; the entry number is provisional (the caller's batch sets it).
  EXPECT_EQ(str(p.f->Suc + p.f->Nro + p.f->Letra), "0001@NNNNNN@X");
  EXPECT_EQ(str(p.f->Mes), "6");
  EXPECT_EQ(str(p.f->Periodo), "7");
  EXPECT_EQ(str(p.f->Asiento), "3");  // the next entry number plus 2
  EXPECT_EQ(str(p.texto("NUMERO")), "@NNNNNN@");
  // Lines 2 to 12 remembered, blank ones too.
  EXPECT_EQ(str(data::Cfg(QStringLiteral("NCPE_2"))), "1160");
  EXPECT_EQ(str(data::Cfg(QStringLiteral("NCPE_12"))), "1150");
  EXPECT_EQ(str(data::Cfg(QStringLiteral("NCPE_5"))), "GA'STO");
  EXPECT_EQ(p.db.count(QStringLiteral("TA_CONFIGURACION WHERE Clave = 'NCPE_7'")), 1);
}

TEST(PendientesGrabar, LaComillaDeUnaCuentaNoLlegaALaSentencia) {
  Pendientes p;
  p.prepara();
  p.campo("5").setText(QStringLiteral("GA'STO"));
  p.campo("5D").setText(QStringLiteral("10"));
  p.f->ActualizarDatos();
  EXPECT_TRUE(p.f->SQLTemp.contains(QStringLiteral(",'GASTO',3,131,'D',10,"))) << str(p.f->SQLTemp);
  EXPECT_FALSE(p.f->SQLTemp.contains(QStringLiteral("GA'"))) << str(p.f->SQLTemp);
}

TEST(PendientesGrabar, LadoHaberSinFilasDaUnRetorno) {
  Pendientes p;
  p.prepara(true);
  for (const char* c : {"1H", "2D"}) p.campo(c).clear();
  p.f->SQLTemp = QStringLiteral("ANTES");
  p.f->ActualizarDatos();
  EXPECT_EQ(str(p.f->SQLTemp), "ANTES\r");
}

TEST(PendientesGrabar, ModificacionPorEstado) {
  for (int estado = 0; estado <= 4; ++estado) {
    Pendientes p;
    p.prepara();
    p.sale();
    p.f->Modificando = true;
    p.f->AstNumero = QStringLiteral("55");
    p.f->dpdEstadoNuevo->setCurrentIndex(estado);
    p.f->ActualizarDatos();
    const QString& s = p.f->SQLTemp;
    EXPECT_EQ(s.count(QStringLiteral("INSERT INTO MV_ASIENTOS")), 3) << estado;
    EXPECT_TRUE(s.contains(QStringLiteral("'000100000007R','DEMO',"))) << estado;
    EXPECT_TRUE(s.contains(QStringLiteral(",6,55,'P1',1,"))) << estado;
    EXPECT_FALSE(s.contains(QStringLiteral("@"))) << estado;
    EXPECT_EQ(s.count(QStringLiteral(",Estado,")), 3) << estado;
    EXPECT_TRUE(s.contains(QStringLiteral("'P1','Proveedor Uno S.A.',") + QString::number(estado) + QStringLiteral(",21)")))
        << estado;
    EXPECT_FALSE(s.contains(QStringLiteral("SET ESTADO = 1"))) << estado;
    const QString cabecera = QStringLiteral("UPDATE MV_ASIENTOS SET ESTADO=%1 WHERE tc='RM' and sucursal='0001' and "
                                            "numero='00000007' and letra='R'  and CabCuenta = 'P1'")
                                 .arg(estado == 0 ? 1 : 0);
    EXPECT_EQ(s.count(cabecera), 1) << estado;
    // The application is written once, whatever the state.
    EXPECT_EQ(s.count(QStringLiteral("INSERT INTO MV_APLICACION")), 1) << estado;
    EXPECT_EQ(str(p.f->Asiento), "55");
    EXPECT_EQ(str(p.texto("NUMERO")), "00000001");
  }
}

TEST(PendientesGrabar, SinDiarioNoAgregaNiRecuerdaNada) {
  Pendientes p;
  p.prepara();
  p.sale();
  p.db.execute(QStringLiteral("DROP TABLE MA_SUBDIARIOS"));
  // The journal's read fails and is abandoned.
  p.dialogs.expectMsgBox().promptContains(QStringLiteral("MA_SUBDIARIOS")).answer(ui::vbAbort);
  p.dialogs.expectMsgBox().title(QStringLiteral("ast - ObtieneTipoRegCont$ Aviso al operador!!! ")).answer(ui::vbAbort);
  p.dialogs.expectMsgBox()
      .prompt(QString::fromUtf8("No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde "
                                "configuración y vuelva a intentarlo"))
      .style(16)
      .title(QStringLiteral("Atención!!!"));
  p.f->UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_TRUE(p.f->HayError);
  EXPECT_TRUE(p.f->SQLTemp.isEmpty());
  EXPECT_EQ(str(p.texto("NUMERO")), "@NNNNNN@");
  EXPECT_EQ(p.db.count(QStringLiteral("TA_CONFIGURACION WHERE Clave LIKE 'NCPE%'")), 0);
  EXPECT_NE(p.f->result(), QDialog::Accepted);
  EXPECT_FALSE(p.f->Grabando);
}

TEST(PendientesGrabar, GrabarValidaYCierra) {
  Pendientes p;
  p.prepara();
  // The save switch is off until the entry balances: the bar turns GRABAR away.
  p.f->UtilKit1->Dispara(QStringLiteral("GRABAR"));
  EXPECT_TRUE(p.f->SQLTemp.isEmpty());
  p.sale();
  // A failing box stops the save with its message and leaves the window open.
  p.campo("2D").setText(QStringLiteral("-1"));
  p.dialogs.expectMsgBox().prompt(QStringLiteral("El importe no puede estar en negativo ")).style(16);
  p.f->UtilKit1_click(QStringLiteral("GRABAR"));
  EXPECT_TRUE(p.f->SQLTemp.isEmpty());
  EXPECT_FALSE(p.f->Grabando);
  p.campo("2D").clear();
  p.sale();
  ASSERT_TRUE(p.grabarActivo());
  p.f->UtilKit1->Dispara(QStringLiteral("GRABAR"));
  EXPECT_FALSE(p.f->HayError);
  EXPECT_EQ(p.f->SQLTemp.count(QStringLiteral("INSERT INTO MV_ASIENTOS")), 3);
  EXPECT_EQ(p.f->result(), QDialog::Accepted);
  // CERRAR after a save still hands back nothing.
  p.f->UtilKit1_click(QStringLiteral("CERRAR"));
  EXPECT_TRUE(p.f->SQLTemp.isEmpty());
}
}  // namespace frmasientondproncpegrabar_test
