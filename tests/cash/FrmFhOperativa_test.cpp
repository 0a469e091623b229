/*
 * Drives the form that asks for the operating date and checks which date it proposes, which ones
 * it refuses, which it accepts with a warning and what happens when it is left. Each test builds a
 * Ventana over the rows it needs with a fixed server clock, then calls the form's methods or, in
 * the last test, sends real key presses. An expected message box is queued on ScriptedDialogs
 * before the step that raises it. An acceptance shows in FechaAceptada and, outside the form, in
 * cash::estadoCaja().mAceptado.
 */
#include "CajaFixture.h"
#include "cash/EstadoCaja.h"
#include "cash/FrmFhOperativa.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace frmfhoperativa_test {
namespace {

using scriptstest::texto;
using testsupport::ScriptedDialogs;

// The number is filled with zeros to eight digits, so 2 gives the voucher id 000100000002A. Rows
// of one test take different numbers to keep their ids apart.
QString cpte(const char* tc, const char* fecha, int n) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, FECHA) VALUES ('%1', '0001%2A', '%3')\n")
      .arg(QLatin1String(tc))
      .arg(n, 8, 10, QLatin1Char('0'))
      .arg(QLatin1String(fecha));
}
// Only the date is quoted here. The other values go into the SQL as they come, so a text must
// bring its own quotes, as in "'ANA'", and NULL leaves the column unset.
QString dia(const char* fecha, const char* cerrada = "NULL", const char* usuario = "NULL", const char* cuando = "NULL") {
  return QStringLiteral("INSERT INTO V_MV_COMANDACAB (FECHA, CERRADA, USUARIO, FECHAHORA) VALUES ('%1', %2, %3, %4)\n")
      .arg(QLatin1String(fecha), QLatin1String(cerrada), QLatin1String(usuario), QLatin1String(cuando));
}

struct Ventana {
  explicit Ventana(const QString& filas = QString(), QDateTime reloj = QDateTime(QDate(2024, 3, 20), QTime(9, 30))) : s(filas) {
    // The clock is fixed before the form is built, so the form never sees the real time.
    s.guion->relojServidor = reloj;
    f = std::make_unique<cash::FrmFhOperativa>();
    // Counts the calls that would end the program, so the test process goes on.
    f->TerminaPrograma = [this] { ++terminado; };
  }
  QLineEdit& caja() { return *f->txtFields(0); }
  // The box given a date and the accept button pressed.
  void acepta(const QString& fecha) {
    caja().setText(fecha);
    f->CmdSearch_Click();
  }
  long dias(const char* condicion = "1 = 1") {
    return s.cuenta(QStringLiteral("V_MV_COMANDACAB WHERE ") + QLatin1String(condicion));
  }
  // The order of the members matters: the form comes after the session and the dialogs, so it is
  // destroyed before them.
  cajatest::SesionCaja s;
  ScriptedDialogs dialogs;
  std::unique_ptr<cash::FrmFhOperativa> f;
  int terminado = 0;
};

TEST(FrmFhOperativa, LaPropuesta) {
  // In the second case the NC and RM vouchers are newer but of types that do not count, and the
  // time 18:40 is dropped from the date. In the third the newest voucher is of the 12th, which is
  // closed, so the 13th is proposed although it is closed as well: the form steps forward once and
  // does not search for an open day.
  const struct {
    const char* caso;
    QString filas;
    const char* propuesta;
  } casos[] = {
      {"no vouchers: the server's day", QString(), "20/03/2024"},
      {"the newest of TK, TKFC, FP and FC", cpte("TK", "2024-03-10", 1) + cpte("FC", "2024-03-12 18:40", 2) +
                                                 cpte("NC", "2024-03-15", 3) + cpte("RM", "2024-03-16", 4),
       "12/03/2024"},
      {"a closed day: the next one, only one", cpte("FP", "2024-03-12", 1) + dia("2024-03-12", "1") + dia("2024-03-13", "1"),
       "13/03/2024"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Ventana v(c.filas);
    v.f->Form_Load();
    EXPECT_EQ(v.caja().text(), QLatin1String(c.propuesta));
    const QDate d = QDate::fromString(QLatin1String(c.propuesta), QStringLiteral("dd/MM/yyyy"));
    // Loading the form also leaves one day record for the proposed date: added in the first two
    // cases, already there in the third.
    EXPECT_EQ(v.s.cuenta(QStringLiteral("V_MV_COMANDACAB WHERE FECHA = '%1'").arg(d.toString(Qt::ISODate))), 1);
  }
  // Opening twice inserts one row.
  Ventana v;
  v.f->Form_Load();
  cash::FrmFhOperativa otra;
  otra.Form_Load();
  EXPECT_EQ(v.dias(), 1);
}

TEST(FrmFhOperativa, LasNegativasYSusMensajes) {
  Ventana v(cajatest::config(QStringLiteral("CIERREVENTAS"), QStringLiteral("15/03/2024")) +
            dia("2024-03-17", "1", "'ANA'", "'2024-03-17 21:05:00'") + dia("2024-03-18", "1", "NULL", "NULL") +
            dia("2024-03-19"));
  v.f->Form_Load();
  v.dialogs.expectMsgBox().prompt(QStringLiteral("FECHA INCORRECTA")).style(ui::vbOKOnly);
  v.acepta(QStringLiteral("31/02/2024"));
  v.dialogs.expectMsgBox()
      .prompt(QStringLiteral("La fecha operativa ingresada debe ser mayor al cierre de ventas: 15/03/2024"))
      .title(QStringLiteral("Aviso al Usuario"))
      .style(ui::vbInformation);
  // The day of the sales closing itself is refused, as the date has to be later than it.
  v.acepta(QStringLiteral("15/03/2024"));
  v.dialogs.expectMsgBox()
      .prompt(QStringLiteral("La fecha operativa ingresada se encuentra cerrada!!!\r\n\r\nDatos de Cierre:\r\nUsuario: ANA\r\n"
                             "Fecha: 17/03/2024 21:05:00"))
      .title(QString::fromUtf8("Atención"))
      .style(ui::vbCritical);
  v.acepta(QStringLiteral("17/03/2024"));
  // The 18th is closed with neither user nor time, and the message must keep its labels with
  // nothing after them.
  v.dialogs.expectMsgBox()
      .prompt(QStringLiteral("La fecha operativa ingresada se encuentra cerrada!!!\r\n\r\nDatos de Cierre:\r\nUsuario: \r\nFecha: "));
  v.acepta(QStringLiteral("18/03/2024"));
  EXPECT_TRUE(v.f->FechaAceptada.isEmpty());
  EXPECT_FALSE(cash::estadoCaja().mAceptado);
  // The dialog's result is still 0, so no refusal has closed it as accepted.
  EXPECT_EQ(v.f->result(), 0);
}

TEST(FrmFhOperativa, SinCierreDeVentasUtilNoSeControla) {
  // A setting that cannot be read as a date turns the check against the sales closing off, and the
  // date is accepted without a message.
  for (const char* cierre : {"", " ", "no es fecha"}) {
    Ventana v(cajatest::config(QStringLiteral("CIERREVENTAS"), QLatin1String(cierre)) + dia("2024-03-20"));
    v.acepta(QStringLiteral("20/03/2024"));
    EXPECT_EQ(v.f->FechaAceptada, QStringLiteral("20/03/2024")) << cierre;
  }
}

TEST(FrmFhOperativa, LasAdvertenciasNoRechazan) {
  // Two warnings come from one press. The 18th is still open, and the last closing, on the 19th at
  // 08:10, lies 24 hours and 50 minutes before the server's 09:00 on the 20th.
  Ventana v(dia("2024-03-18") + dia("2024-03-19", "1", "'ANA'", "'2024-03-19 08:10:00'"),
            QDateTime(QDate(2024, 3, 20), QTime(9, 0)));
  v.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Antes de abrir una nueva fecha operativa debe cerrar el dia 18/03/2024!!!\r\n\r\n"))
      .title(QStringLiteral("AVISO AL OPERADOR"))
      .style(ui::vbCritical);
  v.dialogs.expectMsgBox()
      .promptContains(QStringLiteral(" Ultimo cierre: 19/03/2024 08:10:00\r\n Dato Actual: 20/03/2024 09:00:00"))
      .title(QStringLiteral("AVISO AL OPERADOR"));
  v.acepta(QStringLiteral("21/03/2024"));
  EXPECT_EQ(v.f->FechaAceptada, QStringLiteral("21/03/2024")) << "accepted on the same press";
  EXPECT_TRUE(cash::estadoCaja().mAceptado);
}

TEST(FrmFhOperativa, VeinticuatroLimitesDeHoraNoAvisan) {
  // Against the clock of 09:05 on the 20th, 09:59 on the 19th is 23 hours and 6 minutes back and
  // 08:59 is 24 hours and 6 minutes back. Counted by full hours struck in between they are 24 and
  // 25, and 24 must not warn.
  const struct {
    const char* ultimo;
    bool avisa;
  } casos[] = {{"2024-03-19 09:59:00", false}, {"2024-03-19 08:59:00", true}};
  for (const auto& c : casos) {
    Ventana v(dia("2024-03-19", "1", "'ANA'", (QStringLiteral("'") + QLatin1String(c.ultimo) + QStringLiteral("'")).toLatin1().constData()),
              QDateTime(QDate(2024, 3, 20), QTime(9, 5)));
    if (c.avisa) v.dialogs.expectMsgBox().promptContains(QStringLiteral("hace mas de 24 horas,  se recomienda"));
    v.acepta(QStringLiteral("20/03/2024"));
    EXPECT_EQ(v.f->FechaAceptada, QStringLiteral("20/03/2024")) << c.ultimo;
  }
}

TEST(FrmFhOperativa, CerrarSinAceptarTerminaElPrograma) {
  {
    Ventana v;
    // No date was accepted, so leaving the form must end the program, and only once.
    v.f->reject();
    EXPECT_EQ(v.terminado, 1);
  }
  Ventana v;
  v.acepta(QStringLiteral("20/03/2024"));
  v.f->reject();
  EXPECT_EQ(v.terminado, 0) << "after an acceptance the date stays";
  EXPECT_EQ(v.f->FechaAceptada, QStringLiteral("20/03/2024"));
}

TEST(FrmFhOperativa, EnterValidaYMueveElFoco) {
  Ventana v;
  v.f->show();
  QApplication::setActiveWindow(v.f.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(v.f.get()));
  v.caja().setFocus();
  v.caja().setText(QStringLiteral("31/02/2024"));
  v.dialogs.expectMsgBox().prompt(QString::fromUtf8("La Fecha Ingresada no es válida!!!")).title(QStringLiteral("Aviso al operador..."));
  // Return in the box checks the date with a message of its own, different from the one the accept
  // button gives for the same 31/02/2024.
  QTest::keyClick(&v.caja(), Qt::Key_Return);
  // Lets pending events run before the focus is read, as the form may move it through the event
  // queue.
  QApplication::processEvents();
  EXPECT_TRUE(v.f->mError);
  EXPECT_EQ(QApplication::focusWidget(), &v.caja());
  v.caja().setText(QStringLiteral("20/03/2024"));
  QTest::keyClick(&v.caja(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(v.f->mError);
  // A valid date only moves the focus on to the accept button; here the button is not pressed.
  EXPECT_EQ(QApplication::focusWidget(), v.f->CmdSearch);
}

}  // namespace
}  // namespace frmfhoperativa_test
