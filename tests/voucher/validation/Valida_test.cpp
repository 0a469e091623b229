// The field validation frame: the dispatch table, the checks every field has, acceptance and
// refusal (box, or the article line in barcode and automatic entry), the error protocol and a
// validation nested in another.
#include "voucher/validation/ValidacionFixture.h"

#include "data/DB_Dll.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/KeyCodes.h"
#include "data/Session.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace valida_test {
using validaciontest::Form;

namespace {

// Several tests below rely on this refusal because it comes before the field's own rule, whichever
// field is validated.
const QString kSinCondicion = QStringLiteral(
    "No se ha Informado la Condición de Iva de la empresa, no podrá continuar. Infórmela en la configuración y vuelva a "
    "intentarlo!!!");

void esperaAviso(testsupport::ScriptedDialogs& d, const QString& mensaje) {
  d.expectMsgBox().prompt(mensaje).style(ui::vbCritical).title(QStringLiteral("Aviso al operador"));
}

}  // namespace

// Some names contain others, such as SUCURSALCUENTA with SUCURSAL and CUENTA, and each must still
// find its own index. A new table entry has to be added to this list at the same position.
TEST(TablaReglasCampo, CadaCampoTieneUnaEntradaEnElOrden) {
  const char* orden[] = {"CodigoPostal", "IDREPARTO", "FECHA", "CUENTA", "SUCURSALCUENTA", "SUCURSAL", "NUMERO", "LETRA",
                         "IdMotivoVta", "DOCUMENTOTIPO", "IdDeposito", "IDLISTA", "IdListaPrecioArticulo", "IdDepositoArt",
                         "IdUnidad", "UD_PR", "IdUnidadEquiv", "IDCOND_CPRA_VTA", "IDPROVINCIA", "AP_SUCURSAL", "AP_NUMERO",
                         "AP_LETRA", "IDARTICULO", "CANTIDAD", "PorcDtoArticulo", "ARTIMPORTE", "Importe_Ud", "Impuestos", "ITC",
                         "LARGO", "Espesor", "Ancho", "IDTAREA", "HORASESTIMADAS", "VALORHORA", "OCDESCRIPCION",
                         "OCIMPORTESINIVA", "OCIMPORTE"};
  const auto& tabla = voucher::TablaReglasCampo();
  // ASSERT, since the loop indexes orden by the table's size and would run past its end if the
  // table were longer.
  ASSERT_EQ(tabla.size(), std::size(orden));
  for (size_t i = 0; i < tabla.size(); ++i) {
    EXPECT_STREQ(tabla[i].campo, orden[i]);
    // No earlier entry takes a later one's field, whatever its case.
    EXPECT_EQ(voucher::IndiceReglaCampo(QString::fromLatin1(orden[i]).toLower()), static_cast<int>(i)) << orden[i];
  }
  EXPECT_EQ(voucher::IndiceReglaCampo(QStringLiteral("DOMICILIO")), -1);
  EXPECT_EQ(voucher::IndiceReglaCampo(QString()), -1);
}

// A field without a rule is accepted, and the header rules still see it, with the VAT condition
// trimmed: " 4 " arrives as "4". VerRelacion follows for a box with a tag, but not while the whole
// voucher is validated.
TEST(CampoValida, UnCampoSinReglaSeAceptaYPasaPorLasReglasDeCabecera) {
  struct Caso {
    const char* tag;
    bool revalidando;
    bool verRelacion;
  };
  const Caso casos[] = {{"", false, false}, {"TA_OTRA", false, true}, {"TA_OTRA", true, false}};
  for (const Caso& c : casos) {
    Form f;
    f.caja("CONDICIONIVA").setText(QStringLiteral(" 4 "));
    ui::setTag(&f.caja("DOMICILIO"), QLatin1String(c.tag));
    f.form.estado.mRevalidando = c.revalidando;
    EXPECT_TRUE(f.valida("DOMICILIO", QStringLiteral("Calle 1")));
    EXPECT_FALSE(f.form.estado.mErrorValidacion);
    QStringList esperado{QStringLiteral("CampoValida2 DOMICILIO 4")};
    if (c.verRelacion) esperado << QStringLiteral("VerRelacion");
    // The whole log is compared, which fixes the order of the calls as well as the absence of
    // other recorded ones.
    EXPECT_EQ(f.registro, esperado) << c.tag << c.revalidando;
    EXPECT_EQ(ui::Tag(&f.form), QLatin1String(c.tag));
  }
}

// A single blank counts as no condition at all. The same refusal is expected for a header box and
// for a cell editor, whether or not the whole voucher is being validated.
TEST(CampoValida, SinCondicionDeIvaDeLaEmpresaTodoCampoSeRechaza) {
  for (bool revalidando : {false, true}) {
    Form f;
    f.form.estado.CondicionIVAEmpresa = QStringLiteral(" ");  // an absent setting reads one blank
    f.form.estado.mRevalidando = revalidando;
    esperaAviso(f.dialogs, kSinCondicion);
    EXPECT_FALSE(f.valida("DOMICILIO", QStringLiteral("Calle 1")));
    EXPECT_TRUE(f.form.estado.mErrorValidacion);

    ui::setDataField(f.form.txtEdit2, QStringLiteral("Cantidad"));
    f.form.txtEdit2->setText(QStringLiteral("3"));
    esperaAviso(f.dialogs, kSinCondicion);
    EXPECT_FALSE(f.form.validacion().CampoValida(*f.form.txtEdit2));
    // Refused before any rule: the cell keeps its text, the header rules never ran.
    EXPECT_EQ(f.form.MSFlexGrid2.Text(), QString());
    EXPECT_TRUE(f.registro.isEmpty());
  }
}

// An empty Nombre passes while it is being typed and is refused when the whole voucher is
// validated. AP_NUMERO and TELEFONO may stay empty even then.
TEST(CampoValida, CamposObligatoriosSoloAlValidarElComprobante) {
  struct Caso {
    const char* campo;
    const char* valor;
    bool revalidando;
    bool aceptado;
  };
  const Caso casos[] = {
      {"Nombre", "", false, true},        {"Nombre", "", true, false},       {"Nombre", "Juan", true, true},
      {"AP_NUMERO", "", true, true},      {"AP_NUMERO", "", false, true},    {"DOMICILIO", "", true, false},
      {"TELEFONO", "", true, true},
  };
  for (const Caso& c : casos) {
    Form f;
    f.form.estado.mRevalidando = c.revalidando;
    if (!c.aceptado) esperaAviso(f.dialogs, QStringLiteral("Se debe informar el Campo: ") + QLatin1String(c.campo));
    EXPECT_EQ(f.valida(c.campo, QLatin1String(c.valor)), c.aceptado) << c.campo << c.revalidando;
    EXPECT_EQ(f.form.estado.mErrorValidacion, !c.aceptado) << c.campo;
  }
}

// These values are set even for a field without a rule. The voucher is branch, number and letter
// joined: 0001 + 00000015 + B gives 000100000015B, with the letter's trailing blank dropped. The
// account is kept as typed, blanks included.
TEST(CampoValida, ElPrologoDejaElComprobanteYLaCuentaValidada) {
  Form f;
  f.tipo("Factura", "FC");
  f.caja("CUENTA").setText(QStringLiteral(" C0001 "));
  f.caja("SUCURSAL").setText(QStringLiteral("0001"));
  f.caja("NUMERO").setText(QStringLiteral("00000015"));
  f.caja("LETRA").setText(QStringLiteral("B "));
  EXPECT_TRUE(f.valida("DOMICILIO", QStringLiteral("x")));
  EXPECT_EQ(f.form.estado.mTCActual, QStringLiteral("FC"));
  EXPECT_EQ(f.form.estado.mCpteActual, QStringLiteral("000100000015B"));
  EXPECT_EQ(f.form.estado.mCuentaValidada, QStringLiteral(" C0001 "));
}

// Without a rule, the editor's text goes to the current cell of its own grid: TxtEdit to
// MSFlexGrid1 and TxtAux1 to MSFlexGrid2, where " 1001 " arrives trimmed.
TEST(CampoValida, UnaCajaDeGrillaSinReglaLlevaSuTextoALaCelda) {
  Form f;
  // The task's description has no rule of its own.
  f.form.MSFlexGrid1.setCol(1);
  ui::setDataField(f.form.TxtEdit, QStringLiteral("Descripcion"));
  f.form.TxtEdit->setText(QStringLiteral("2:30"));
  EXPECT_TRUE(f.form.validacion().CampoValida(*f.form.TxtEdit));
  EXPECT_EQ(f.form.MSFlexGrid1.TextMatrix(1, 1), QStringLiteral("2:30"));

  f.form.MSFlexGrid2.setCol(0);
  f.form.TxtAux1->setText(QStringLiteral(" 1001 "));
  EXPECT_TRUE(f.form.validacion().CampoValida(*f.form.TxtAux1));
  EXPECT_EQ(f.form.MSFlexGrid2.TextMatrix(1, 0), QStringLiteral("1001"));
  // Cell boxes are no header boxes.
  EXPECT_TRUE(f.registro.isEmpty());
}

// One refusal, several destinations. Barcode entry writes it on the line and shows the box,
// automatic entry writes it on the line alone, and normal entry shows the box alone.
// PorcDtoArticulo with both modes on gets neither, so the error flag is the one sign left.
TEST(CampoValida, UnRechazoDeLineaEnCodigoDeBarrasOCargaAutomaticaVaALaLinea) {
  struct Caso {
    const char* campo;
    bool barras, automatica;
    bool enLinea, caja;
  };
  const Caso casos[] = {
      {"IdArticulo", true, false, true, true},  {"IdArticulo", false, true, true, false},
      {"Cantidad", false, false, false, true},  {"IdUnidad", true, false, true, true},
      {"PorcDtoArticulo", true, true, false, false},
  };
  for (const Caso& c : casos) {
    Form f;
    // With no company condition the fields are refused for the same reason, so the cases differ in
    // the destination alone.
    f.form.estado.CondicionIVAEmpresa.clear();
    f.form.ChkCodigoBarra->setChecked(c.barras);
    f.form.estado.mCargaAutomatica = c.automatica;
    // Row 2 shows that the message follows the current line. The text goes to column 1, while the
    // bold marks the refused cell in column 0.
    f.form.MSFlexGrid2.setRow(2);
    f.form.MSFlexGrid2.setCol(0);
    ui::setDataField(f.form.txtEdit2, QLatin1String(c.campo));
    f.form.txtEdit2->setText(QStringLiteral("779"));
    if (c.caja) esperaAviso(f.dialogs, kSinCondicion);
    EXPECT_FALSE(f.form.validacion().CampoValida(*f.form.txtEdit2)) << c.campo;
    EXPECT_EQ(f.form.MSFlexGrid2.TextMatrix(2, 1), c.enLinea ? kSinCondicion : QString()) << c.campo;
    EXPECT_EQ(f.form.MSFlexGrid2.cellFontBold(2, 0), c.enLinea) << c.campo;
    EXPECT_TRUE(f.form.estado.mErrorValidacion);
  }
}

// The recording header answers no with an empty message, so the validation has to build its own
// text from the field and its value.
TEST(CampoValida, UnRechazoSinMensajeNombraCampoYValor) {
  Form f(QStringLiteral("INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('01', 'VENTA')"));
  f.cabecera.imputacion = false;
  esperaAviso(f.dialogs, QStringLiteral("Error en validacion del campo IdMotivoVta valor 01"));
  EXPECT_FALSE(f.valida("IdMotivoVta", QStringLiteral("01")));
}

// The first imputation call raises and a second would succeed. Retry therefore logs it twice and
// accepts, ignore carries on after one call and accepts, and abort refuses. Automatic entry shows
// no box and ends as abort does.
TEST(CampoValida, UnErrorSigueElProtocoloYSiTerminaRechaza) {
  struct Caso {
    const char* nombre;
    int respuesta;  // to the error box; 0: no box (automatic entry)
    bool aceptado;
  };
  const Caso casos[] = {{"reintentar", ui::vbRetry, true}, {"ignorar", ui::vbIgnore, true}, {"abortar", ui::vbAbort, false},
                        {"carga automatica", 0, false}};
  for (const Caso& c : casos) {
    Form f(QStringLiteral("INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('01', 'VENTA')"));
    f.cabecera.fallas = 1;
    f.form.estado.mCargaAutomatica = c.respuesta == 0;
    if (c.respuesta)
      f.dialogs.expectMsgBox()
          .promptContains(QStringLiteral("(91) Variable de objeto no establecida"))
          .style(18)
          .answer(c.respuesta);
    EXPECT_EQ(f.valida("IdMotivoVta", QStringLiteral("01")), c.aceptado) << c.nombre;
    EXPECT_EQ(f.form.estado.mErrorValidacion, !c.aceptado) << c.nombre;
    // Retry asks the failing step again; abort never reaches the header rules.
    const int imputaciones = static_cast<int>(f.registro.filter(QStringLiteral("ObtieneCuentaImputacion")).size());
    EXPECT_EQ(imputaciones, c.respuesta == ui::vbRetry ? 2 : 1) << c.nombre;
    EXPECT_EQ(f.registro.filter(QStringLiteral("CampoValida2")).size(), c.aceptado ? 1 : 0) << c.nombre;
  }
}

TEST(CampoValida, UnErrorEnCargaAutomaticaDejaSuMensajeEnLaLinea) {
  // The unit is accepted (a known unit of an article with a base unit); the error comes after.
  class SinCalculo : public validaciontest::PreciosRegistra {
   public:
    using PreciosRegistra::PreciosRegistra;
    // Both recalculations do nothing here, which leaves the error raised by VerRelacion as the one
    // under test.
    void CalculaLineaArticulo(bool&, QLineEdit*, const QString&) override {}
    void CalculaMedidasLinea(bool&) override {}
  };
  // The article is stored under its code as AjustaCodigo returns it, while the grid line holds the
  // plain A1.
  Form f(QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('KG', 'KILO')\n"
                        "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) VALUES ('") +
         helper::utiles().AjustaCodigo(QStringLiteral("A1"), 25) + QStringLiteral("', 'UNO', 'KG')"));
  f.form.instala<SinCalculo>(f.registro);
  f.form.MSFlexGrid2.setTextMatrix(1, 0, QStringLiteral("A1"));
  f.form.estado.mCargaAutomatica = true;
  // A tagged box leads to VerRelacion, and this flag makes that call raise once the unit's rule
  // has accepted KG.
  f.cabecera.fallaRelacion = true;
  f.form.MSFlexGrid2.setRow(1);
  f.form.MSFlexGrid2.setCol(5);
  ui::setDataField(f.form.txtEdit2, QStringLiteral("IdUnidad"));
  ui::setTag(f.form.txtEdit2, QStringLiteral("V_TA_UNIDAD"));
  f.form.txtEdit2->setText(QStringLiteral("KG "));
  EXPECT_FALSE(f.form.validacion().CampoValida(*f.form.txtEdit2));
  EXPECT_TRUE(f.form.estado.mErrorValidacion);
  // The line gets the general text with the trimmed value, not the text of the error raised. The
  // bold goes to column 5, where the editor stood.
  EXPECT_EQ(f.form.MSFlexGrid2.TextMatrix(1, 1), QStringLiteral("Error en validacion del campo IdUnidad valor KG"));
  EXPECT_TRUE(f.form.MSFlexGrid2.cellFontBold(1, 5));
  // Logged, since nobody was asked.
  EXPECT_EQ(f.db.count(QStringLiteral("AUX_ERR WHERE Proceso = 'CAMPO_VALIDA'")), 1);
}

// The hook runs a second CampoValida in the middle of the motive's rule. The inner one accepts
// DOMICILIO, and the outer must still refuse with its own field and value. If the two shared their
// context, the message could name DOMICILIO or the inner acceptance could clear the error flag.
TEST(CampoValida, UnaValidacionAnidadaNoTocaElContextoDeLaExterior) {
  Form f(QStringLiteral("INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('01', 'VENTA')"));
  bool anidada = false;
  f.cabecera.imputacion = false;
  f.cabecera.alImputar = [&] {
    f.caja("DOMICILIO").setText(QStringLiteral("Calle 1"));
    anidada = f.form.validacion().CampoValida(f.caja("DOMICILIO"));
  };
  esperaAviso(f.dialogs, QStringLiteral("Error en validacion del campo IdMotivoVta valor 01"));
  EXPECT_FALSE(f.valida("IdMotivoVta", QStringLiteral("01")));
  EXPECT_TRUE(anidada);
  EXPECT_TRUE(f.form.estado.mErrorValidacion);
}

// Column 5 is copied to 69, 9 to 86 and 16 to 15 with either setting. Column 5 also goes to 14
// when MADERERA is NO; with SI the M2 already there stays.
TEST(AchicoCampoValida, CopiaLasColumnasDeLaLinea) {
  for (const char* maderera : {"NO", "SI"}) {
    Form f;
    f.setCfg(QStringLiteral("MADERERA"), QLatin1String(maderera));
    ui::FlexGrid& g = f.form.MSFlexGrid2;
    g.setRow(1);
    g.setTextMatrix(1, 5, QStringLiteral("KG"));
    g.setTextMatrix(1, 9, QStringLiteral("2,5"));
    g.setTextMatrix(1, 14, QStringLiteral("M2"));
    g.setTextMatrix(1, 16, QStringLiteral("100"));
    f.form.validacion().AchicoCampoValida();
    EXPECT_EQ(g.TextMatrix(1, 69), QStringLiteral("KG"));
    EXPECT_EQ(g.TextMatrix(1, 86), QStringLiteral("2,5"));
    EXPECT_EQ(g.TextMatrix(1, 14), QLatin1String(maderera) == QLatin1String("NO") ? QStringLiteral("KG") : QStringLiteral("M2"));
    EXPECT_EQ(g.TextMatrix(1, 15), QStringLiteral("100"));
  }
}

// The demo database: price class 9 typed in the header and Enter: refused, the operator stays.
TEST(DemoValidacion, ClaseDePrecioFueraDeRangoRetieneElFoco) {
  vouchertest::SesionDemo demo;
  {
    // The inner block destroys the form before the session is reset below.
    testsupport::ScriptedDialogs dialogs;
    voucher::FrmMvVentas f;
    data::Session::current().ModificaClasePrecio = true;  // the operator may change the class
    ASSERT_TRUE(vouchertest::abreParaEntrada(f));
    ASSERT_TRUE(vouchertest::muestraActivo(f));
    QLineEdit& clase = *f.CampoCabecera(QStringLiteral("CLASEPR"));
    clase.setFocus();
    // Focus arrives through the event loop, so the test waits for it; without this, the later
    // check that the focus stayed would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clase.hasFocus(); }, 5000));
    clase.setText(QStringLiteral("9"));
    dialogs.expectMsgBox()
        .prompt(QStringLiteral("La Clase de Precio Informada es Incorrecta Debe ser de 1 a 8 o 0 para el costo"))
        .style(ui::vbCritical)
        .title(QStringLiteral("Aviso al operador"));
    int tecla = ui::vbKeyReturn;
    f.cabecera().TXTFIELDS_KeyDown(f.IndiceCampo(QStringLiteral("CLASEPR")), tecla, 0);
    // Lets queued events, a focus change among them, run first, so the checks see where the focus
    // settles.
    QApplication::processEvents();
    EXPECT_TRUE(f.estado.mErrorValidacion);
    EXPECT_TRUE(clase.hasFocus());
    EXPECT_EQ(clase.text(), QStringLiteral("9"));
  }
  // The permission was set on the shared session and must not carry over into later tests.
  data::Session::reset();
}
}  // namespace valida_test
