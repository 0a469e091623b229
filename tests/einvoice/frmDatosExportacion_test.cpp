// The export data dialog: its lists, the checks of Guardar datos in their order, the payment date
// typed through its mask, what Cancelar and the close box leave, and the lists kept between
// showings.
#include "einvoice/frmDatosExportacion.h"

#include "einvoice/PaisesDestino.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "support/Texto.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace frmdatosexportacion_test {
using einvoice::frmDatosExportacion;

namespace {

int indice(QComboBox* c, const QString& descripcion) {
  for (int i = 0; i < c->count(); ++i)
    if (einvoice::DescripcionItem(c->itemText(i)) == descripcion) return i;
  return -1;
}

struct Datos {
  const char* tipo = "";
  const char* pais = "";
  const char* incoterm = "";
  const char* cuit = "";
  const char* id = "";
  const char* teclasFecha = "";  // typed into the date box
};

void llena(frmDatosExportacion& d, const Datos& x) {
  d.cmbTipoExportacion->setCurrentIndex(indice(d.cmbTipoExportacion, QString::fromUtf8(x.tipo)));
  d.cmbPaises->setCurrentIndex(indice(d.cmbPaises, QString::fromUtf8(x.pais)));
  d.cmbIncoterms->setCurrentIndex(d.cmbIncoterms->findText(QLatin1String(x.incoterm)));
  d.txtCuitPaisDestino->setText(QString::fromUtf8(x.cuit));
  d.txtIdImpositivo->setText(QString::fromUtf8(x.id));
  if (*x.teclasFecha) {
    d.txtFechaPago->setFocus();
    QTest::keyClicks(d.txtFechaPago, QString::fromUtf8(x.teclasFecha));
  }
}

}  // namespace

TEST(frmDatosExportacion, ListasCargadasSinSeleccion) {
  frmDatosExportacion d;
  d.PreparaMuestra();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Datos de exportación"));
  ASSERT_EQ(d.cmbTipoExportacion->count(), 3);
  EXPECT_EQ(einvoice::CodigoItem(d.cmbTipoExportacion->itemText(2)), QStringLiteral("4"));
  EXPECT_EQ(d.cmbTipoExportacion->itemText(1), QStringLiteral("Servicios") + QString(100, QLatin1Char(' ')) + QStringLiteral("2"));
  EXPECT_EQ(d.cmbIncoterms->count(), 15);
  EXPECT_EQ(d.cmbIncoterms->itemText(14), QStringLiteral("DAT"));
  EXPECT_EQ(d.cmbPaises->count(), 255);
  for (QComboBox* c : {d.cmbTipoExportacion, d.cmbPaises, d.cmbIncoterms}) EXPECT_EQ(c->currentIndex(), -1);
  EXPECT_EQ(einvoice::DescripcionItem(d.cmbPaises->itemText(0)), QStringLiteral("BURKINA FASO"));
  EXPECT_EQ(einvoice::DescripcionItem(d.cmbPaises->itemText(254)), QStringLiteral("INDET.(CONTINENTE)"));
}

TEST(frmDatosExportacion, LosPaisesSonLosDeLaTablaPublicadaEnOrden) {
  // The published code ranges.
  const int rangos[][2] = {{101, 105}, {107, 113}, {115, 142}, {144, 147}, {149, 153}, {155, 161}, {197, 198},
                           {200, 241}, {250, 265}, {270, 271}, {280, 288}, {291, 291}, {295, 298}, {301, 310},
                           {312, 313}, {315, 335}, {337, 337}, {341, 341}, {344, 346}, {348, 357}, {397, 398},
                           {401, 401}, {404, 407}, {409, 431}, {433, 433}, {435, 436}, {438, 451}, {453, 454},
                           {497, 498}, {501, 501}, {503, 521}, {597, 598}, {997, 998}};
  QList<int> esperados;
  for (const auto& r : rangos)
    for (int c = r[0]; c <= r[1]; ++c) esperados << c;
  QList<int> codigos;
  for (const einvoice::PaisDestino& p : einvoice::PaisesDestino()) {
    codigos << p.codigo;
    EXPECT_LE(QString::fromUtf8(reinterpret_cast<const char*>(p.nombre)).size(), 42) << p.codigo;
  }
  EXPECT_EQ(codigos, esperados);
  EXPECT_EQ(codigos.size(), 255);
  const auto nombre = [](int codigo) {
    for (const einvoice::PaisDestino& p : einvoice::PaisesDestino())
      if (p.codigo == codigo) return QString::fromUtf8(reinterpret_cast<const char*>(p.nombre));
    return QString();
  };
  EXPECT_EQ(nombre(209), QStringLiteral("REPÚBLICA DOMINICANA"));
  EXPECT_EQ(nombre(271), QStringLiteral("ZF Winner (Sta. C. de la Sierra) - BOLIVIA"));
  EXPECT_EQ(nombre(410), QStringLiteral("ESPAÑA"));
  EXPECT_EQ(nombre(510), QStringLiteral("TER VINCULADOS A NUEVA. ZELANDA"));
}

TEST(frmDatosExportacion, GuardarDatosRevisaEnOrdenYSoloLaPrimeraFalla) {
  struct Caso {
    const char* nombre;
    Datos datos;
    const char* aviso;  // empty: accepted
  } casos[] = {
      {"todo vacio", {}, "Debe informar el ID Impositivo!"},
      {"sin pais", {"Otros", "", "FOB", "", "X1"}, "Debe informar el país destino!"},
      {"sin tipo", {"", "BRASIL", "", "", "X1"}, "Debe informar el tipo de exportación!"},
      {"sin incoterm", {"Otros", "BRASIL", "", "", "X1"}, "Debe informar el código de INCOTERMs!"},
      {"sin cuit", {"Otros", "BRASIL", "FOB", "   ", "X1"}, "Debe informar el cuit de país destino!"},
      {"servicios sin fecha", {"Servicios", "BRASIL", "FOB", "55000002207", "X1"},
       "Debe informar la fecha de pago para los tipos de exportación Servicio/Otros!"},
      {"otros con la fecha borrada", {"Otros", "BRASIL", "FOB", "55000002207", "X1", "12\b\b"},
       "Debe informar la fecha de pago para los tipos de exportación Servicio/Otros!"},
      {"bienes sin fecha", {"Exportación definitiva de Bienes", "BRASIL", "FOB", "55000002207", "X1"}, ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    testsupport::ScriptedDialogs dialogs;
    if (*k.aviso)
      dialogs.expectMsgBox().prompt(QString::fromUtf8(k.aviso)).title(QStringLiteral("Aviso")).style(ui::vbInformation);
    frmDatosExportacion d;
    d.PreparaMuestra();
    d.show();
    llena(d, k.datos);
    if (*k.datos.teclasFecha) EXPECT_EQ(str(d.txtFechaPago->text()), "  /  /    ");  // digits erased
    d.cmdGuardar->click();
    EXPECT_EQ(dialogs.remaining(), 0);
    EXPECT_EQ(d.pAceptar, !*k.aviso);
    EXPECT_EQ(d.isVisible(), bool(*k.aviso));
    if (!*k.aviso) EXPECT_TRUE(d.pFechaPago.isEmpty());
  }
}

TEST(frmDatosExportacion, LosMiembrosGuardadosConLaFechaPorSuMascara) {
  testsupport::ScriptedDialogs dialogs;
  frmDatosExportacion d;
  d.PreparaMuestra();
  d.show();
  llena(d, {"Otros", "ZF Manaos - BRASIL", "CIF", "  55000002207 ", " 12.345.678/0001-90  ", "20072026"});
  d.cmdGuardar->click();
  ASSERT_TRUE(d.pAceptar);
  EXPECT_EQ(str(d.pTipoExportacion), "4");
  EXPECT_EQ(str(d.pNombreTipoExportacion), "Otros");
  EXPECT_EQ(str(d.pPaisDestino), "291");
  EXPECT_EQ(str(d.pNombrePais), "ZF Manaos - BRASIL");
  EXPECT_EQ(str(d.pIncoterms), "CIF");
  EXPECT_EQ(str(d.pCuitPaisDestino), "55000002207");
  EXPECT_EQ(str(d.pIdImpositivo), "12.345.678/0001-90");
  EXPECT_EQ(str(d.pFechaPago), "20/07/2026");
}

TEST(frmDatosExportacion, LaSegundaMuestraConservaLasListasYVaciaLasCajas) {
  testsupport::ScriptedDialogs dialogs;
  dialogs.expectModal()
      .form(QStringLiteral("frmDatosExportacion"))
      .drive([](QDialog& q) {
        auto& d = static_cast<frmDatosExportacion&>(q);
        llena(d, {"Exportación definitiva de Bienes", "BRASIL", "FOB", "55000002207", "X1"});
        d.cmdGuardar->click();
      });
  dialogs.expectModal().form(QStringLiteral("frmDatosExportacion")).drive([](QDialog& q) {
    auto& d = static_cast<frmDatosExportacion&>(q);
    EXPECT_EQ(einvoice::DescripcionItem(d.cmbPaises->currentText()), QStringLiteral("BRASIL"));
    EXPECT_EQ(d.cmbIncoterms->currentText(), QStringLiteral("FOB"));
    EXPECT_TRUE(d.txtCuitPaisDestino->text().isEmpty());
    EXPECT_TRUE(d.txtIdImpositivo->text().isEmpty());
    EXPECT_TRUE(d.txtFechaPago->text().isEmpty());
    d.cmdCancelar->click();
  });
  frmDatosExportacion& d = einvoice::DatosExportacion();
  d.PreparaMuestra();
  ui::dialogs().showModal(d);
  EXPECT_TRUE(d.pAceptar);
  frmDatosExportacion& otra = einvoice::DatosExportacion();
  EXPECT_EQ(&otra, &d);
  otra.PreparaMuestra();
  ui::dialogs().showModal(otra);
  EXPECT_FALSE(otra.pAceptar);  // whatever the first showing returned
  EXPECT_EQ(str(otra.pPaisDestino), "203");  // the members stay until the next Guardar datos
  EXPECT_EQ(dialogs.remaining(), 0);

  // The close box unloads it: the next one starts with nothing chosen.
  otra.show();
  otra.close();
  EXPECT_FALSE(otra.pAceptar);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frmDatosExportacion& nueva = einvoice::DatosExportacion();
  nueva.PreparaMuestra();
  EXPECT_EQ(nueva.cmbPaises->currentIndex(), -1);
}
}  // namespace frmdatosexportacion_test
