// The automatic vouchers of the work-mode text: the header filled, the account's standing
// charges in the other-concepts grid, the save raised at once or the voucher left on screen;
// and one unattended save run through the real action handler to its end.
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"
#include "voucher/actions/GrabarFixture.h"

#include "common/LineRecord.h"
#include "data/Session.h"
#include "einvoice/EstadoFE.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "totals/TotalesFake.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace autocptes_test {
using data::Session;
using vouchertest::SesionVentas;
using vouchertest::tipo;

namespace {

namespace oc = common::ColOtroConcepto;

// Converts to std::string so that a failed comparison prints readable text.
std::string s(const QString& t) { return t.toStdString(); }

// One log shared by both substitutes, so the order of calls between validation and saving is kept.
struct Registro {
  QStringList llamadas;
};

// Accepts whatever it is given and logs the field with its text. No lookup or date check runs,
// which is why even an invalid date gets as far as the charge lines.
class ValidacionAuto : public voucher::Validacion {
 public:
  ValidacionAuto(voucher::FrmMvVentas& f, Registro& r) : Validacion(f), r_(r) {}
  bool CampoValida(QLineEdit& Control) override {
    r_.llamadas << QStringLiteral("CampoValida:%1=%2").arg(ui::DataField(&Control), Control.text());
    return true;
  }

 private:
  Registro& r_;
};

// Records the save instead of carrying it out, together with the totals flag as it stands at that
// moment: "totales=0" proves that it was off during the save.
class AccionesAuto : public voucher::Acciones {
 public:
  AccionesAuto(voucher::FrmMvVentas& f, Registro& r) : Acciones(f), r_(r) {}
  void UtilKit1_click(const QString& Accion) override {
    r_.llamadas << QStringLiteral("UtilKit1:%1 totales=%2").arg(Accion).arg(estado.mMostrarTotales);
  }

 private:
  Registro& r_;
};

// The text arguments go into the SQL as they are, so a caller supplies the quotes around the
// detail and can pass NULL for the instalments or the amount.
QString cargo(const char* cuenta, int sucursal, const char* cuotas, const char* ultima, const char* detalle,
              const char* importe) {
  return QStringLiteral(
             "INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SucursalCuenta, CUOTAS, NROULTIMACUOTA, Detalle, Importe) "
             "VALUES ('%1', %2, %3, %4, %5, %6)\n")
      .arg(QLatin1String(cuenta))
      .arg(sucursal)
      .arg(QLatin1String(cuotas), QLatin1String(ultima), QLatin1String(detalle), QLatin1String(importe));
}

// Each charge covers one rule: instalment 3 of 12 is current, 13 of 12 is past the end, 0 means no
// instalments, and the period mark appears in both letter cases. One row belongs to branch 2 only,
// and C0009 has a NULL amount.
QString cargosPrueba() {
  return tipo(QStringLiteral("FC"), QStringLiteral("AB"), QStringLiteral("Factura")) +
         tipo(QStringLiteral("FP"), QStringLiteral("X"), QStringLiteral("Proforma")) +
         cargo("C0001", 0, "12", "3", "'Abono'", "1500.5") + cargo("C0001", 0, "12", "13", "'Vencido'", "10") +
         cargo("C0001", 0, "0", "0", "'Servicio <periodo> y <PERIODO>'", "200") +
         cargo("C0001", 0, "0", "0", "'ESTAMPCABA '", "35.25") + cargo("C0001", 2, "NULL", "0", "'Sucursal dos'", "7") +
         cargo("C0009", 0, "0", "0", "'Sin importe'", "NULL");
}

// The log is declared before the form because the installed substitutes hold a reference to it;
// the form is then destroyed first.
struct Auto : SesionVentas {
  Auto() : SesionVentas(cargosPrueba()) {
    vouchertest::disponeGrillas(form, 1);
    // The substitutes must be installed before the mode runs, or its calls would miss the log.
    form.instala<ValidacionAuto>(registro);
    form.instala<AccionesAuto>(registro);
    form.estado.pLlamadaInterna = true;
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Proforma"), QStringLiteral("FP")));
    // Blocks the combo's signals until the constructor ends, so this selection triggers no
    // type-change handling.
    const QSignalBlocker quieto(form.CmbTC);
    form.CmbTC->setCurrentIndex(0);
  }
  // The flag lives outside the form, so it is cleared here to keep one case from leaving automatic
  // mode on for the next.
  ~Auto() { voucher::estadoVentas().ModoAutomatico = false; }
  // The text is put in the session as well as passed as an argument, so both places agree during
  // the run.
  void corre(const QString& modo) {
    Session::current().ParametroAdicional = modo;
    form.arranque().ModoAutoCptes(modo);
  }
  QString campo(const char* dataField) const { return form.CampoCabecera(QLatin1String(dataField))->text(); }
  // Every grid row: columns 0, 1, 2 and 6.
  std::string grilla() const {
    QStringList r;
    const ui::FlexGrid& g = form.MSFlexGrid3;
    // Row 0 is the header and is skipped, so a grid without charges gives an empty string.
    for (int f = 1; f < g.Rows(); ++f)
      r << QStringList{g.TextMatrix(f, oc::Detalle), g.TextMatrix(f, oc::ImporteSIva), g.TextMatrix(f, oc::Importe),
                       g.TextMatrix(f, oc::SinIva)}
               .join(QLatin1Char(';'));
    return s(r.join(QLatin1Char('|')));
  }
  std::string llamadas() const {
    QStringList r;
    // Selecting a type renumbers and describes it: only this step's own calls are compared.
    for (const QString& l : registro.llamadas)
      if (l.startsWith(QLatin1String("CampoValida")) || l.startsWith(QLatin1String("UtilKit1"))) r << l;
    return s(r.join(QLatin1Char('|')));
  }
  testsupport::ScriptedDialogs dialogs;
  Registro registro;
  voucher::FrmMvVentas form;
};

// The charge past its last instalment leaves an empty row instead of being dropped. The period
// comes from the voucher's date without a leading zero, 05/05/2024 giving 5/2024. The ESTAMPCABA
// line also gets its amount in the Importe column and -1 in SinIva.
const char* const kCargosCero =
    "Abono Cuota 3 de 12;1500,5;;|;;;|Servicio 5/2024 y 5/2024;200;;|ESTAMPCABA ;35,25;35,25;-1";

}  // namespace

TEST(ModoAutoCptes, LlenaCabeceraYCargosYGrabaSegunLaBandera) {
  // The text has six parts split by "|": mark, type, account, date, concept and flag. "C0001@2"
  // separates into account and branch. A flag of "0", "FALSO" or "false" saves at once, while "1"
  // or "si" leaves the voucher on screen. Mark and type are matched without regard to case.
  struct Caso {
    const char* modo;
    const char* tc;  // the type selected afterwards
    bool electronica;  // the electronic mode afterwards (it starts on)
    const char* cuenta;
    const char* sucursal;
    const char* grilla;
    int pestania;  // the tab shown (it starts on the first)
    const char* llamadas;
  } casos[] = {
      {"AUTOCptes|FP|C0001|05/05/2024|Cuota|0", "FP", false, "C0001", "", kCargosCero, 2,
       "CampoValida:CUENTA=C0001|CampoValida:Fecha=05/05/2024|UtilKit1:GRABAR totales=0"},
      {"xx autocptes|FC|C0001@2|05/05/2024|Cuota|1", "FC", true, "C0001", "2", "Sucursal dos;7;;", 2,
       "CampoValida:CUENTA=C0001|CampoValida:Fecha=05/05/2024"},
      {"AUTOCPTES|FC|C0001|05/11/2024|Mes|FALSO", "FC", true, "C0001", "",
       "Abono Cuota 3 de 12;1500,5;;|;;;|Servicio 11/2024 y 11/2024;200;;|ESTAMPCABA ;35,25;35,25;-1", 2,
       "CampoValida:CUENTA=C0001|CampoValida:Fecha=05/11/2024|UtilKit1:GRABAR totales=0"},
      // The account whole when "@" opens it; it has no charges: header row only, the tab stays.
      {"AUTOCptes|fp|@C0001|05/05/2024|Cuota|false", "FP", false, "@C0001", "", "", 0,
       "CampoValida:CUENTA=@C0001|CampoValida:Fecha=05/05/2024|UtilKit1:GRABAR totales=0"},
      // An unknown type leaves the selection as it was.
      {"AUTOCptes|ZZ|C0001@7|05/05/2024|Cuota|si", "FC", true, "C0001", "7", "", 0,
       "CampoValida:CUENTA=C0001|CampoValida:Fecha=05/05/2024"},
      // An empty account: the flags only.
      {"AUTOCptes|FP||05/05/2024|Cuota|0", "FC", false, "", "", "", 0, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    Auto a;
    // The starting values are mostly the opposite of what a full run leaves, so a step that is
    // skipped shows up in the checks below.
    a.form.estado.EsModoFacturaElectronica = true;
    a.form.chkDatosImg->setChecked(true);
    a.form.SSTab1->setCurrentIndex(0);
    // Three leftover rows under the header: a filled account must clear them even when it has no
    // charges, and an empty account must leave them.
    a.form.MSFlexGrid3.setRows(4);
    a.form.estado.mMostrarTotales = false;
    a.corre(QString::fromLatin1(c.modo));
    EXPECT_TRUE(voucher::estadoVentas().ModoAutomatico);
    EXPECT_TRUE(einvoice::estadoFE().gCptesAutomaticos);  // no progress window for generated vouchers
    EXPECT_EQ(s(voucher::CodigoDeEntrada(a.form.CmbTC->currentText())), c.tc);
    // The flag follows the type named in the text, not the selected one: with FP and an empty
    // account the list stays on FC, yet electronic mode goes off.
    EXPECT_EQ(a.form.estado.EsModoFacturaElectronica, c.electronica);
    EXPECT_EQ(s(a.campo("CUENTA")), c.cuenta);
    EXPECT_EQ(s(a.campo("SUCURSALCUENTA")), c.sucursal);
    EXPECT_EQ(a.llamadas(), c.llamadas);
    // Without an account the run ends after the flags, so the remaining checks are about nothing
    // having changed.
    const bool lleno = *c.cuenta != '\0';
    if (!lleno) {
      // Nothing touched: the grid, the box and the info check stay as they were.
      EXPECT_EQ(a.form.MSFlexGrid3.Rows(), 4);
      EXPECT_TRUE(a.form.chkDatosImg->isChecked());
      EXPECT_FALSE(a.form.estado.mMostrarTotales);
      continue;
    }
    EXPECT_EQ(a.grilla(), c.grilla);
    EXPECT_EQ(a.form.SSTab1->currentIndex(), c.pestania);
    EXPECT_FALSE(a.form.chkDatosImg->isChecked());
    // Section 4, counting from zero, is the concept, for example "Cuota" or "Mes".
    EXPECT_EQ(s(a.campo("CONCEPTO")), s(QString::fromLatin1(c.modo).section(QLatin1Char('|'), 4, 4)));
    // Left on screen the next save shows the totals window; an automatic one does not.
    EXPECT_EQ(a.form.estado.mMostrarTotales, !QString::fromLatin1(c.llamadas).contains(QLatin1String("GRABAR")));
  }
}

TEST(ModoAutoCptes, SinLaMarcaSoloApagaElModoYTextosIncompletosFallanAntesDeTocarNada) {
  {
    Auto a;
    // Both flags start on, so the test shows that a text without the mark turns them off rather
    // than just leaving them alone.
    voucher::estadoVentas().ModoAutomatico = einvoice::estadoFE().gCptesAutomaticos = true;
    a.corre(QStringLiteral("FacturaElectronica|AUTO"));
    EXPECT_FALSE(voucher::estadoVentas().ModoAutomatico);
    EXPECT_FALSE(einvoice::estadoFE().gCptesAutomaticos);
    EXPECT_TRUE(a.registro.llamadas.isEmpty());
  }
  struct Caso {
    const char* modo;
    bool electronica;
  } casos[] = {
      {"AUTOCptes|FP|C0001", false},
      {"AUTOCptes|FC|C0001|05/05/2024|Cuota", true},
      {"AUTOCptes", true},
  };
  // With the type present, FP has already switched electronic mode off when the missing part
  // fails. With the mark alone the failure comes earlier and the mode stays on. Five parts are not
  // enough either, since the sixth is read before the header is written.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    Auto a;
    a.form.estado.EsModoFacturaElectronica = true;
    try {
      a.corre(QString::fromLatin1(c.modo));
      // Reached only if nothing was thrown; otherwise the catch checks the error number.
      ADD_FAILURE() << "sin error";
    } catch (const rt::RuntimeError& e) {
      // A missing part is read as an index past the end of the split text, hence this error.
      EXPECT_EQ(e.number(), rt::kErrSubscriptOutOfRange);
    }
    // Automatic mode is raised before the missing part is read and is not lowered by the failure.
    EXPECT_TRUE(voucher::estadoVentas().ModoAutomatico);
    EXPECT_EQ(a.form.estado.EsModoFacturaElectronica, c.electronica);
    EXPECT_TRUE(a.campo("CUENTA").isEmpty());
    EXPECT_TRUE(a.registro.llamadas.isEmpty());
  }
}

TEST(ModoAutoCptes, FechasNoValidasEImportesNulosFallanAlEscribirLaLinea) {
  // In the first case the instalment line and the empty one are done, and the row for "Servicio"
  // has been added but not filled when the period needs a date. In the second the detail is
  // written before the NULL amount is reached, so "Sin importe" remains.
  struct Caso {
    const char* modo;
    long error;
    const char* grilla;  // what was written before the failure stays
  } casos[] = {
      // The instalment line needs no date; the first charge without instalments does.
      {"AUTOCptes|FC|C0001|no es fecha|Cuota|1", rt::kErrTypeMismatch, "Abono Cuota 3 de 12;1500,5;;|;;;|;;;"},
      {"AUTOCptes|FC|C0009|05/05/2024|Cuota|1", rt::kErrInvalidUseOfNull, "Sin importe;;;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    Auto a;
    a.form.SSTab1->setCurrentIndex(0);
    try {
      a.corre(QString::fromLatin1(c.modo));
      ADD_FAILURE() << "sin error";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), c.error);
    }
    EXPECT_EQ(a.grilla(), c.grilla);
    // The tab changes after the charges are written, so a failure among them leaves the first tab
    // showing.
    EXPECT_EQ(a.form.SSTab1->currentIndex(), 0);
  }
}

// The real action handler saves unattended: no totals window, the form emptied and hidden and,
// started for this voucher alone, the run ended.
TEST(ModoAutoCptes, GrabaSinOperadorYTerminaLaCorrida) {
  // Runs both as a call from inside the program and as a run started for this voucher, since only
  // the ending differs.
  for (const bool interna : {false, true}) {
    SCOPED_TRACE(interna);
    grabartest::Form g;
    Registro validados;
    // Validation is replaced by the one that accepts everything, but AccionesAuto is not installed
    // here, so the save really runs.
    g.f.instala<ValidacionAuto>(validados);
    g.ejecuta(cargo("C0001", 0, "0", "0", "'Cuota <PERIODO>'", "100"));
    g.f.estado.pLlamadaInterna = interna;
    // The totals object's windows recorded: an automatic save totals without showing one.
    auto ventana = std::make_shared<totals::test::RegistroVentana>();
    // The log is held by shared pointer and captured by value, so it can still be read after the
    // totals object has destroyed its window. The replacement has to be in place before the mode
    // runs, because that call also saves.
    g.f.mTotales = std::make_unique<totals::clsTotales>(*g.entorno, [ventana] {
      auto v = std::make_unique<totals::test::VentanaFalsa>(ventana);
      // Takes the operator's part: accepts and enters figures that balance, debits of 100 against
      // 100 collected and no credits, matching the single charge of 100.
      v->operador = [](totals::test::VentanaFalsa& w) {
        w.pAcepto = true;
        w.pCargoMediosDePago = true;
        w.setTexto(totals::CajaTotales::TxtTot_Debitos, QStringLiteral("100"));
        w.setTexto(totals::CajaTotales::TxtTot_Cobrado, QStringLiteral("100"));
        w.setTexto(totals::CajaTotales::TxtTot_Creditos, QStringLiteral("0"));
      };
      return v;
    });
    const QString modo = QStringLiteral("AUTOCptes|FC|C0001|05/05/2024|Cuota|0");
    Session::current().ParametroAdicional = modo;
    g.f.arranque().ModoAutoCptes(modo);
    // Exactly one voucher is written; a second save in the same run would show here.
    EXPECT_EQ(g.escritos(), 1);
    // The count of "Show" entries must be zero: the window may be created and used for the sums,
    // but not displayed.
    EXPECT_FALSE(std::count(ventana->llamadas.begin(), ventana->llamadas.end(), QStringLiteral("Show")));
    EXPECT_TRUE(g.r.llamadas.contains(QStringLiteral("Form_Unload")));
    EXPECT_TRUE(g.r.llamadas.contains(QStringLiteral("inicializa")));
    EXPECT_TRUE(g.f.isHidden());
    // A voucher called from inside the program must leave the run going, so it ends only when
    // interna is false.
    EXPECT_EQ(g.f.Terminado(), !interna);
    // The totals flag is still off after the save, unlike a voucher left on screen, where it is
    // switched on.
    EXPECT_FALSE(g.f.estado.mMostrarTotales);
  }
}
}  // namespace autocptes_test
