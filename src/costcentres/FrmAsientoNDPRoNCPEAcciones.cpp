// The entry prepared from a return to a supplier, the action bar's commands and the lookups of
// the focused box.
#include "costcentres/FrmAsientoNDPRoNCPE.h"

#include "accounting/ast.h"
#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace costcentres {

namespace {

using common::sinBlancos::es;

}  // namespace

void FrmAsientoNDPRoNCPE::GenerarNDPRoNCPE(bool NDPR, rt::Money ImporteFCC, rt::Money ImporteOC, const QString& Proveedor,
                                          const QString& concepto) {
  data::DB_Dll& base = data::gDB();
  helper::ClsUtiles& u = helper::utiles();
  // 1-2. The side first: the opening sets the lines up for it.
  CuentaCabecera = Proveedor;
  LadoCabecera = NDPR ? QStringLiteral("H") : QStringLiteral("D");
  setWindowTitle(QStringLiteral("Diferencias Pendientes"));
  Form_Load();
  // 3. The type.
  TC = QStringLiteral("NCPE");
  CmbTC->clear();
  CmbTC->addItem(QStringLiteral("NC Pendiente"));
  CmbTC->setCurrentIndex(0);
  CmbTC->setEnabled(false);
  // 4-5. Numbering and concept.
  QString suc, nro, letra;
  // Decides whether SUCURSAL, NUMERO and LETRA can be typed over: they stay locked unless the
  // numbering call turns this flag on.
  bool modifica = false;
  accounting::Obtener_Nro_Comprobante(TC, suc, nro, letra, modifica, true, FechaFac, data::Session::current().UnegocioSesion,
                                      false);
  Campo(QStringLiteral("CONCEPTO"))->setText(concepto);
  Campo(QStringLiteral("SUCURSAL"))->setText(suc);
  Campo(QStringLiteral("NUMERO"))->setText(nro);
  Campo(QStringLiteral("LETRA"))->setText(letra);
  for (const char* c : {"SUCURSAL", "NUMERO"}) Campo(QLatin1String(c))->setEnabled(modifica);
  // 6. Line 1.
  QLineEdit* cuenta1 = Campo(QStringLiteral("1"));
  // With NDPR the account is left blank and open for the operator, and Proveedor survives only in
  // CuentaCabecera; otherwise the supplier is fixed and its box locked.
  if (NDPR) {
    cuenta1->clear();
    cuenta1->setEnabled(true);
    lblFields(1)->clear();
  } else {
    cuenta1->setText(Proveedor);
    cuenta1->setEnabled(false);
    lblFields(1)->setText(base.DatosTabla(QStringLiteral("VT_PROVEEDORES"), Proveedor, QStringLiteral("RAZON_SOCIAL"),
                                          QStringLiteral("CODIGO")));
  }
  // 7. Date.
  Campo(QStringLiteral("FECHA"))->setText(FechaFac);
  // 8. Amounts.
  const rt::Money diferencia = ImporteFCC - ImporteOC;
  if (NDPR) {
    Campo(QStringLiteral("1H"))->setText(common::FmtMoneda(diferencia, -1, false));
    Campo(QStringLiteral("2D"))->setText(common::FmtMoneda(diferencia, -1, false));
  } else {
    const double bruto = (u.TextoACurrency(TasaIVA).toDouble() / 100 + 1) * diferencia.toDouble();
    Campo(QStringLiteral("1D"))->setText(common::FmtMoneda(rt::Money::fromDouble(bruto), -1, false));
    Campo(QStringLiteral("2H"))->setText(common::FmtMoneda(diferencia, -1, false));
  }
  // 9. Letter.
  Campo(QStringLiteral("LETRA"))->setEnabled(modifica);
  // 10. The VAT line's account.
  const QString cuentaIva = data::Cfg(QStringLiteral("CuentaDifMercaderiaIVA"));
  Campo(QStringLiteral("12"))->setText(cuentaIva);
  const QString descripcion =
      base.DatosTabla(QStringLiteral("MA_CUENTAS"), cuentaIva, QStringLiteral("DESCRIPCION"), QStringLiteral("CODIGO"));
  // A blank configured account shows "..." whatever the lookup returned.
  lblFields(12)->setText(cuentaIva.trimmed().isEmpty() ? QStringLiteral("...") : descripcion);
}

// Runs one command of the action bar; the name is compared in upper case, and an unknown one does
// nothing.
void FrmAsientoNDPRoNCPE::UtilKit1_click(const QString& Accion) {
  const QString a = Accion.toUpper();
  // An invalid procedure call is ignored; any other error goes to the data layer's common handler,
  // whose answer decides how the step goes on.
  common::StepRunner paso(QStringLiteral("UtilKit1_click"), 18, [](const rt::RuntimeError& e, int b, const QString& r) {
    if (e.number() == rt::kErrInvalidProcedureCall) return rt::kRespuestaIgnorar;
    return data::gDB().TratamientoErrores(e, b, r);
  });
  paso.ejecuta([&] {
    if (a == QLatin1String("GRABAR")) {
      // Grabando is on only while the fields are checked, and is cleared before the early return
      // so that a refused save does not leave it set.
      Grabando = true;
      // Starts false so that a check cut short by an error counts as failed and nothing is built.
      bool validos = false;
      paso([&] { validos = DatosValidos(); });
      Grabando = false;
      if (!validos) return;
      paso([&] { ActualizarDatos(); });
      // When HayError is set the window stays open with the entry as typed; Accepted is the
      // caller's sign that SQLTemp can be run.
      if (!HayError) done(QDialog::Accepted);
    } else if (a == QLatin1String("CONSULTAR")) {
      paso([&] { CmdConsultar(); });
    } else if (a == QLatin1String("CERRAR")) {
      // Emptied before closing, because a caller takes an empty SQLTemp as nothing to save.
      SQLTemp.clear();
      done(QDialog::Rejected);
    } else if (a == QLatin1String("CANCELAR")) {
      paso([&] { inicializa(); });
      paso([&] { txtFields(0)->setFocus(); });
    }
  });
}

void FrmAsientoNDPRoNCPE::CmdConsultar() {
  if (!TextoActual) return;
  // The Tag of the focused box names the table or kind of lookup; a box without one has nothing to
  // consult.
  const QString tag = ui::Tag(TextoActual).trimmed();
  if (tag.isEmpty()) return;
  QLineEdit* destino = TextoActual;
  if (es(tag, "FECHA")) {
    QString fecha = TextoActual->text();
    helper::utiles().PideFecha(fecha);
    TextoActual->setText(fecha);
  } else if (es(tag, "MA_CUENTAS") || es(tag, "MA_CUENTAS1")) {
    lookup::Lib_ClsCons3& g = lookup::gConsulta();
    g.CampoDevuelto = QStringLiteral("CODIGO");
    // Limits the list to accounts with titulo 0 and a blank or null tipovista.
    QString campo, where = QStringLiteral("(( tipovista = '' or tipovista  is null) and titulo = 0) ");
    g.ConsultaSearch(QStringLiteral("ma_cuentas"), &g.CmpsDevueltos, QString(), campo, where, QString(), false, QString());
    TextoActual->setText(rt::toText(helper::utiles().ValorCampo(g.ValorDevuelto)).trimmed());
  } else if (es(tag, "V_TA_MOTIVOCPRA")) {
    lookup::Lib_ClsCons3& g = lookup::gConsulta();
    g.CampoDevuelto = QStringLiteral("IdMotivoCpra");
    QString campo, where = QStringLiteral(" CHARINDEX(HABILITADOPARA,'NCPE',1)>0");
    g.ConsultaSearch(QStringLiteral("V_TA_MOTIVOCPRA"), nullptr, QString(), campo, where, QString(), false, QString());
    // The motive is written to the MOTIVO box, found by its DataField, while the check below still
    // runs on the focused box.
    destino = Campo(QStringLiteral("MOTIVO"));
    destino->setText(rt::toText(helper::utiles().ValorCampo(g.ValorDevuelto)).trimmed());
  } else {
    return;
  }
  // The pick is checked at once, as Enter in the box would.
  if (ui::Index(TextoActual) >= 0) {
    // A variable is needed because the handler takes the key code by reference and may change it.
    // Boxes with a negative index are skipped.
    int tecla = ui::vbKeyReturn;
    txtFields_KeyDown(*TextoActual, tecla, 0);
  }
}

}  // namespace costcentres
