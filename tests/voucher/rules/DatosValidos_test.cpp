// The whole-voucher validation of a save: the pre-checks (account, letter, electronic points of
// sale), the header boxes again, the empty voucher, the other-concept amounts, the printed
// form's capacity and the closing checks of number, letter and total.
#include "voucher/rules/DatosValidosFixture.h"

#include "common/Formato.h"
#include "data/Session.h"
#include "platform/ui/DialogService.h"
#include "support/Texto.h"
#include "voucher/EstadoVentas.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace datosvalidos_test {
using datosvalidostest::Cpte;

namespace {

const QString kLetraA = QStringLiteral(
    "LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, DEBE SER LETRA A");
// The blank at the end belongs to the expected text; the message for letter A has none.
const QString kLetraB = QStringLiteral(
    "LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, DEBE SER LETRA B ");
const QString kAtencion = QStringLiteral("Atencion");

}  // namespace

TEST(DatosValidos, UnaFacturaCompletaPasaYSeValidaEnOrden) {
  Cpte f;
  // The fixture line carries no discount; with one set, the discount validation shows up as the
  // third cell of the line.
  f.form.MSFlexGrid2.setTextMatrix(1, datosvalidostest::col::PorcDto, QStringLiteral("10"));
  ASSERT_TRUE(f.valida());
  EXPECT_FALSE(f.form.estado.mRevalidando);
  EXPECT_TRUE(f.form.LBLDetalle->text().isEmpty());
  // Every header box in index order under mRevalidando, the province never; then the line's
  // unit, quantity and discount, each in its own cell of the line.
  const ui::ControlArray cajas = ui::WidgetRegistry::of(&f.form).array(QStringLiteral("TXTFIELDS"));
  // The expected list is built after the validation ran, from the texts the boxes hold by then,
  // and so needs the correction for padding further down.
  QStringList esperado;
  for (int i : cajas.indexes()) {
    auto* b = cajas.as<QLineEdit>(i);
    if (ui::DataField(b) == QLatin1String("IDPROVINCIA")) continue;
    esperado << ui::DataField(b) + QLatin1Char('=') + b->text();
  }
  esperado << QStringLiteral("IdUnidad=UN [1,5]") << QStringLiteral("Cantidad=2 [1,8]") << QStringLiteral("PorcDtoArticulo=10 [1,13]");
  // The number is padded after the boxes were validated.
  esperado.replaceInStrings(QStringLiteral("SUCURSAL=0001"), QStringLiteral("SUCURSAL=1"));
  // The boxes now hold the padded texts, while the record holds what was validated: "00000123"
  // goes back to "123", and the branch likewise from "0001" to "1".
  esperado.replaceInStrings(QStringLiteral("NUMERO=00000123"), QStringLiteral("NUMERO=123"));
  // Joined into one string, the comparison covers order as well as content. It also proves
  // mRevalidando was on for all the fields, since an entry made with it off would end in "
  // (fuera)".
  EXPECT_EQ(str(f.registro.join(QLatin1Char('|'))), str(esperado.join(QLatin1Char('|'))));
  EXPECT_EQ(str(f.caja("SUCURSAL").text()), "0001");
  EXPECT_EQ(str(f.caja("NUMERO").text()), "00000123");
}

TEST(DatosValidos, ValidacionesPrevias) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* cuenta;     // typed in the account box (validated: "C0001")
    const char* condicion;
    const char* letra;
    const char* sucursal;
    const char* cbu;        // nullptr: no CBU row
    QString mensaje;        // empty: it passes
    int estilo;
    QString titulo;
    bool seleccionaCuenta;
  };
  const QString pv = QStringLiteral("El punto de venta 0003 esta configurado para comprobantes Electronicos, cambie el comprobante o punto de veta");
  const QString cbu = QStringLiteral(
      "Los comprobantes de Credito Electronico debe informar el CBU, desde configuracion del sistema, solapa Factura Electronica");
  // Conditions 1 and 5 refuse letter B and condition 4 refuses letter A. The check is for that one
  // wrong letter, not for the right one: under condition 1, M, C and a lower-case a all pass. It
  // applies to FC, ND and NC here, while EEFC, RM and NP go through with the same mismatch. The
  // account is compared without regard to case or outer blanks, so "  c0001 " matches the
  // validated "C0001".
  const Caso casos[] = {
      {"cuenta validada", "FC", "C0001", "1", "A", "1", nullptr, {}, 0, {}, false},
      {"otra caja y blancos", "FC", "  c0001 ", "1", "A", "1", nullptr, {}, 0, {}, false},
      {"otra cuenta", "FC", "C0002", "1", "A", "1", nullptr, QStringLiteral("VALIDE LA CUENTA ANTES DE GRABAR"), ui::vbInformation,
       kAtencion, true},
      {"cond 1 letra B", "FC", "C0001", "1", "B", "1", nullptr, kLetraA, ui::vbInformation, kAtencion, true},
      {"cond 1 letra M", "FC", "C0001", "1", "M", "1", nullptr, {}, 0, {}, false},
      {"cond 1 letra C", "FC", "C0001", "1", "C", "1", nullptr, {}, 0, {}, false},
      {"cond 1 letra a", "FC", "C0001", "1", "a", "1", nullptr, {}, 0, {}, false},
      {"cond 5 letra B", "FC", "C0001", "5", "B", "1", nullptr, kLetraA, ui::vbInformation, kAtencion, true},
      {"cond 4 letra A", "FC", "C0001", "4", "A", "1", nullptr, kLetraB, ui::vbInformation, kAtencion, true},
      {"cond 3 letra B", "FC", "C0001", "3", "B", "1", nullptr, {}, 0, {}, false},
      {"cond 2 sin control", "FC", "C0001", "2", "B", "1", nullptr, {}, 0, {}, false},
      {"sin condicion", "FC", "C0001", "", "B", "1", nullptr, {}, 0, {}, false},
      {"exportacion", "EEFC", "C0001", "1", "B", "1", nullptr, {}, 0, {}, false},
      {"nota de debito", "ND", "C0001", "1", "B", "1", nullptr, kLetraA, ui::vbInformation, kAtencion, true},
      {"nota de credito", "NC", "C0001", "4", "A", "1", nullptr, kLetraB, ui::vbInformation, kAtencion, true},
      {"remito", "RM", "C0001", "1", "B", "1", nullptr, {}, 0, {}, false},
      {"pedido", "NP", "C0001", "1", "B", "0003", nullptr, {}, 0, {}, false},
      {"credito electronico sin CBU", "EFCE", "C0001", "1", "A", "1", nullptr, cbu, ui::vbInformation, kAtencion, false},
      {"credito electronico CBU blanco", "EFCE", "C0001", "1", "A", "1", "  ", cbu, ui::vbInformation, kAtencion, false},
      {"credito electronico con CBU", "EFCE", "C0001", "1", "A", "1", "0110", {}, 0, {}, false},
      {"punto electronico", "FC", "C0001", "1", "A", "0003", nullptr, pv, ui::vbCritical, QStringLiteral("Aviso al Operador!!!"), false},
      {"punto 3 no es 0003", "FC", "C0001", "1", "A", "3", nullptr, {}, 0, {}, false},
      {"factura electronica", "EFC", "C0001", "1", "A", "0003", nullptr, {}, 0, {}, false},
      {"debito en punto electronico", "ND", "C0001", "1", "A", "0003", nullptr, pv, ui::vbCritical, QStringLiteral("Aviso al Operador!!!"),
       false},
  };
  for (const Caso& c : casos) {
    // The setting is stored with blanks around it and must still match the branch "0003". The
    // branch typed as "3" does not match, because this check works on the text as typed and the
    // padding to four digits comes later. NP and EFC are let through on the electronic point; FC
    // and ND are not.
    Cpte f(vouchertest::cfg(QStringLiteral("PV_EFACTURA2"), QStringLiteral(" 0003 ")));
    // A null cbu leaves the setting without a row, and "  " stores a blank one; both must be
    // refused for EFCE.
    if (c.cbu) f.setCfg(QStringLiteral("CBU"), QLatin1String(c.cbu));
    f.tipo("Comprobante", c.tipo);
    f.caja("CUENTA").setText(QLatin1String(c.cuenta));
    f.caja("CONDICIONIVA").setText(QLatin1String(c.condicion));
    f.caja("LETRA").setText(QLatin1String(c.letra));
    f.caja("SUCURSAL").setText(QLatin1String(c.sucursal));
    const bool refusa = !c.mensaje.isEmpty();
    // The dialog is scripted just for the refusing cases; a passing case has no message to
    // announce.
    if (refusa) f.aviso(c.mensaje, c.estilo, c.titulo);
    EXPECT_EQ(f.valida(), !refusa) << c.nombre;
    // A refusing pre-check raises the flag itself, without any field validation having run; a
    // passing voucher must end with it down.
    EXPECT_EQ(f.form.estado.mErrorValidacion, refusa) << c.nombre;
    if (!refusa) continue;
    // Nothing ran after the failing check: no box validated, the number left as typed.
    EXPECT_TRUE(f.registro.isEmpty()) << c.nombre;
    EXPECT_EQ(str(f.caja("NUMERO").text()), "123") << c.nombre;
    // The account and letter refusals select the text of the account box, as that is what the
    // operator has to validate again. The CBU and point of sale refusals leave it unselected.
    EXPECT_EQ(f.caja("CUENTA").hasSelectedText(), c.seleccionaCuenta) << c.nombre;
    EXPECT_FALSE(f.form.estado.mRevalidando) << c.nombre;
  }
}

TEST(DatosValidos, LaProvinciaVaciaSeCompletaYNuncaSeValida) {
  struct Caso {
    const char* nombre;
    const char* provincia;  // typed
    const char* cuenta;
    const char* esperada;
  };
  // The stored province is copied with its leading blanks. A typed 9 is kept although the customer
  // has another one on file, and a customer without a row leaves the box empty, which does not
  // refuse the voucher.
  const Caso casos[] = {
      {"vacia", "", "C0001", "   2"},
      {"escrita", "9", "C0001", "9"},
      {"cliente sin datos", "", "C0009", ""},
  };
  for (const Caso& c : casos) {
    // Only C0001 gets a row; C0009 is the customer with nothing to copy.
    Cpte f(QStringLiteral("INSERT INTO MA_CUENTASADIC (CODIGO, provincia) VALUES ('C0001', '   2')\n"));
    f.caja("CUENTA").setText(QLatin1String(c.cuenta));
    // The validated account has to follow the typed one, or the account pre-check would refuse
    // C0009 before the province is looked at.
    f.form.estado.mCuentaValidada = QLatin1String(c.cuenta);
    f.caja("IDPROVINCIA").setText(QLatin1String(c.provincia));
    EXPECT_TRUE(f.valida()) << c.nombre;
    EXPECT_EQ(str(f.caja("IDPROVINCIA").text()), c.esperada) << c.nombre;
    EXPECT_FALSE(f.registro.join(QLatin1Char('|')).contains(QStringLiteral("IDPROVINCIA"))) << c.nombre;
  }
}

TEST(DatosValidos, UnaCajaRechazadaDetieneLaCabeceraPeroNoLosControlesFinales) {
  Cpte f;
  f.validacion.rechaza << QStringLiteral("Fecha");
  // The missing letter is a second fault, placed to be caught by the closing checks. Its message
  // shows that they still run after the header has been refused.
  f.caja("LETRA").clear();
  f.caja("CONDICIONIVA").setText(QStringLiteral("2"));  // no letter check
  f.aviso(QStringLiteral("Debe informar la Letra del Comprobante!"), ui::vbInformation, QStringLiteral("Atención"));
  EXPECT_FALSE(f.valida());
  // Box 10 is the date: nothing after it, and no line.
  EXPECT_EQ(str(f.registro.last()), "Fecha=");
  EXPECT_TRUE(f.celdas().isEmpty());
  // Padding belongs to the closing checks, so it happens here despite the refusal. A failing
  // pre-check, by contrast, leaves "123" as typed.
  EXPECT_EQ(str(f.caja("NUMERO").text()), "00000123");
  EXPECT_EQ(str(f.caja("SUCURSAL").text()), "0001");
  EXPECT_FALSE(f.form.estado.mRevalidando);
}

TEST(DatosValidos, ComprobanteSinLineas) {
  for (int respuesta : {ui::vbYes, ui::vbNo}) {
    Cpte f;
    // Clearing column 0 is enough for the line to stop counting, although its quantity and unit
    // are still in the grid. The other-concept grid is empty as well, so the voucher has no
    // content and the question comes up.
    f.form.MSFlexGrid2.setTextMatrix(1, 0, QString());
    f.dialogs.expectMsgBox()
        .prompt(QStringLiteral("Atención!!!, no se han informado datos en el detalle del Comprobante, ¿Es esto Correcto?"))
        .style(ui::vbYesNo | ui::vbQuestion)
        .title(QStringLiteral("Aviso al Operador!!!"))
        .answer(respuesta);
    // Yes lets the voucher through; No refuses it without a further message.
    EXPECT_EQ(f.valida(), respuesta == ui::vbYes);
    // No: straight to the closing checks, which pad the number.
    EXPECT_EQ(str(f.caja("NUMERO").text()), "00000123");
    // One question for the whole validation, whichever the answer.
    EXPECT_EQ(f.dialogs.asked().size(), 1u);
  }
}

TEST(DatosValidos, ControlesFinales) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* sucursal;
    const char* numero;
    double total;
    QString mensaje;
    const char* sucursalFinal;
    const char* numeroFinal;
  };
  const QString sinNumero = QStringLiteral("Debe informar el numero del Comprobante!");
  const QString negativo = QStringLiteral("El total del comprobante no puede ser inferior a 0");
  // Padding comes before the number check, so a refused "0" or empty number is still left as
  // "00000000". A total of -1 refuses FC but not RM or NP, and a total of exactly 0 passes.
  const Caso casos[] = {
      {"relleno", "FC", "1", "123", 10, {}, "0001", "00000123"},
      {"numero cero", "FC", "1", "0", 10, sinNumero, "0001", "00000000"},
      {"numero vacio", "FC", "1", "", 10, sinNumero, "0001", "00000000"},
      {"factura negativa", "FC", "1", "5", -1, negativo, "0001", "00000005"},
      {"remito negativo", "RM", "1", "5", -1, {}, "0001", "00000005"},
      {"pedido negativo", "NP", "1", "5", -1, {}, "0001", "00000005"},
      {"total cero", "FC", "2", "5", 0, {}, "0002", "00000005"},
  };
  for (const Caso& c : casos) {
    Cpte f;
    f.tipo("Comprobante", c.tipo);
    f.caja("SUCURSAL").setText(QLatin1String(c.sucursal));
    f.caja("NUMERO").setText(QLatin1String(c.numero));
    // The total is set directly, since the fixture line has no price that could make it negative.
    f.form.Totales().mTotal = rt::Money::fromDouble(c.total);
    // The message decides which title goes with it, as the two checks use different ones. A
    // passing case has an empty message, matches neither line and scripts no dialog.
    if (c.mensaje == sinNumero) f.aviso(c.mensaje, ui::vbInformation, QStringLiteral("Atención"));
    if (c.mensaje == negativo) f.aviso(c.mensaje, ui::vbInformation, QStringLiteral("Aviso al Operador!"));
    EXPECT_EQ(f.valida(), c.mensaje.isEmpty()) << c.nombre;
    EXPECT_EQ(str(f.caja("SUCURSAL").text()), c.sucursalFinal) << c.nombre;
    EXPECT_EQ(str(f.caja("NUMERO").text()), c.numeroFinal) << c.nombre;
  }
}

TEST(DatosValidos, ImportesDeOtrosConceptos) {
  struct Caso {
    const char* nombre;
    Qt::CheckState exentos;
    const char* letra;
    const char* sinIva;  // column 1
    const char* conIva;  // column 2 before
    const char* marca;   // column 6
    const char* esperado;
  };
  // With exempt concepts column 2 takes the text of column 1, whatever it held: 121 goes back to
  // 100. The grey state of the box counts as checked. With taxed concepts, VAT is added only when
  // both columns are equal, 100 plus 21% giving "121,00"; a 50 that differs is kept as the
  // operator's own amount. A -1 in column 6 or the letter C leaves the equal amounts alone.
  const Caso casos[] = {
      {"exento con importe", Qt::Checked, "A", "100", "0", "", "100"},
      {"exento gris con importe", Qt::PartiallyChecked, "A", "100", "121", "", "100"},
      {"exento iguales en cero", Qt::Checked, "A", "0", "0", "", "0"},
      {"gravado iguales", Qt::Unchecked, "A", "100", "100", "", "121,00"},
      {"gravado sin iva", Qt::Unchecked, "A", "100", "100", "-1", "100"},
      {"gravado letra C", Qt::Unchecked, "C", "100", "100", "", "100"},
      {"gravado distintos", Qt::Unchecked, "A", "100", "50", "", "50"},
  };
  // This setting is shared beyond the voucher under test. The two decimals are what makes the
  // computed amount come out as "121,00"; amounts that are merely copied keep their text, such as
  // "100".
  common::formatoSettings().CantidadDecimales = QStringLiteral("2");
  for (const Caso& c : casos) {
    Cpte f;
    f.form.estado.PIVA = 21;
    f.form.ChkOtrosExentos->setCheckState(c.exentos);
    f.caja("LETRA").setText(QLatin1String(c.letra));
    // Condition 2 has no letter check, so changing the letter affects nothing but the VAT.
    f.caja("CONDICIONIVA").setText(QStringLiteral("2"));
    ui::FlexGrid& g = f.form.MSFlexGrid3;
    g.setTextMatrix(1, 0, QStringLiteral("Flete"));
    g.setTextMatrix(1, 1, QLatin1String(c.sinIva));
    g.setTextMatrix(1, 2, QLatin1String(c.conIva));
    g.setTextMatrix(1, 6, QLatin1String(c.marca));
    EXPECT_TRUE(f.valida()) << c.nombre;
    EXPECT_EQ(str(g.TextMatrix(1, 2)), c.esperado) << c.nombre;
  }
  // Puts back a blank setting for the tests that follow. The loop uses EXPECT and not ASSERT, so a
  // failed comparison does not jump past this line.
  common::formatoSettings().CantidadDecimales = QStringLiteral(" ");
}

TEST(DatosValidos, ModoPuntoDeVentaNoValidaLineasNiCompletaOtrosConceptos) {
  Cpte f;
  f.form.estado.EsModoTrabajoTPV = true;
  f.form.MSFlexGrid3.setTextMatrix(1, 0, QStringLiteral("Flete"));
  f.form.MSFlexGrid3.setTextMatrix(1, 1, QStringLiteral("100"));
  // Equal amounts in columns 1 and 2 are the case in which ImportesDeOtrosConceptos has VAT added;
  // in this mode column 2 must keep its 100.
  f.form.MSFlexGrid3.setTextMatrix(1, 2, QStringLiteral("100"));
  EXPECT_TRUE(f.valida());
  EXPECT_TRUE(f.celdas().isEmpty());
  EXPECT_EQ(str(f.form.MSFlexGrid3.TextMatrix(1, 2)), "100");
}

TEST(DatosValidos, CapacidadDelFormularioImpreso) {
  // Capacity 10 for FC A; eleven lines.
  Cpte f(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (1, 'FC', 'A', 10)\n"));
  // The first pass rewrites the fixture's own line, which makes eleven lines in all, one above the
  // capacity.
  for (int i = 1; i <= 11; ++i) f.linea(i, "A1", "1");
  const QString mensaje = QStringLiteral(
      "La Cantidad de Lineas del Comprobante ( 11) Supera a las autorizadas desde la Asignación de Comprobantes( 10)");
  f.aviso(mensaje, ui::vbCritical, QStringLiteral("Aviso al Operador"));
  EXPECT_FALSE(f.valida());
  // Read once per voucher: a larger capacity stored meanwhile applies from the next voucher.
  f.ejecuta(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CANTLINEAS = 50"));
  // The same text is expected again, still with 10 in it, although the table now says 50.
  f.aviso(mensaje, ui::vbCritical, QStringLiteral("Aviso al Operador"));
  EXPECT_FALSE(f.valida());
  // Emptying the remembered capacity stands for starting a new voucher: the next validation reads
  // the table again, finds 50, and the eleven lines fit.
  f.form.estado.mCapacidadLineas = {};
  EXPECT_TRUE(f.valida());
  // A third-party invoice is never held to it.
  f.ejecuta(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CANTLINEAS = 2"));
  f.form.estado.mCapacidadLineas = {};
  // The code is still FC, so it is the description that lifts the limit. Eleven lines pass against
  // a stored capacity of 2.
  f.tipo("Factura por Cuenta y Orden", "FC");
  EXPECT_TRUE(f.valida());
}

TEST(DatosValidos, UnErrorDentroDaSuMensajeYFalso) {
  Cpte f;
  // CampoValida throws a RuntimeError when it reaches this field, in the middle of the header
  // boxes.
  f.validacion.falla = QStringLiteral("Nombre");
  f.dialogs.expectMsgBox().prompt(QStringLiteral("Error en DatosValidos")).style(ui::vbOKOnly);
  // The error does not escape to the caller of the save's validation; it turns into the message
  // and a plain false.
  EXPECT_FALSE(f.valida());
  // The flag was switched on before the call, so the error path has to switch it off too, or later
  // edits would be taken as part of a save.
  EXPECT_FALSE(f.form.estado.mRevalidando);
}

TEST(DatosValidos, UnViajeDesmarcaElReparto) {
  Cpte f;
  // Any trip voucher will do; what matters is that the field is not empty.
  f.form.estado.CpteViaje = QStringLiteral("000100000001X");
  f.form.ChkReparto->setChecked(true);
  // Checked and enabled beforehand, so that both changes can be seen. The trip does not refuse the
  // voucher, it just takes the option away.
  f.form.ChkReparto->setEnabled(true);
  EXPECT_TRUE(f.valida());
  EXPECT_FALSE(f.form.ChkReparto->isChecked());
  EXPECT_FALSE(f.form.ChkReparto->isEnabled());
}
}  // namespace datosvalidos_test
