// The picked voucher's lines through the stored-voucher loader: the tasks picked, the account or
// the recommender copied, a foreign-currency source converted on request.
#include "voucher/loadfrom/FixtureCarga.h"

#include "platform/runtime/Conversions.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/Texto.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QDate>
#include <gtest/gtest.h>

namespace cargalineas_test {
namespace {

using cargatest::Registro;
using cargatest::Toolbar;

class ValidacionGrabada : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  QStringList validados;
  bool CampoValida(QLineEdit& Control) override {
    validados << ui::DataField(&Control) + QLatin1Char('=') + Control.text();
    return true;
  }
};

QString fixture() {
  const QString hoy = QDate::currentDate().toString(Qt::ISODate);
  return QStringLiteral(
             "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Importe, Moneda, COTIZACION, recomendado_por) VALUES "
             "('NP  ', '000100000001X', 0, 'C7 ', 100, 2, NULL, 'Ana'), ('NP  ', '000100000002X', 0, 'C7 ', 100, 1, NULL, 'Ana'), "
             "('RM  ', '000100000001R', 0, 'C1', 100, 2, NULL, ' Juan '), ('RM  ', '000100000002R', 0, 'C1', 100, 1, NULL, NULL), "
             "('OT  ', '000100000001T', 0, 'C1', 100, 1, NULL, NULL)\n"
             "INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA) VALUES "
             "('NP  ', '000100000001X', 0, 'OC', 'Flete', 121, 100), ('RM  ', '000100000001R', 0, 'OC', 'Flete', 121, 100)\n"
             "INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, Horas, ValorHora, Total) VALUES "
             "('OT  ', '000100000001T', 0, '0001', 'Service', 60, 10, 10)\n"
             "INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2) VALUES (") +
         vouchertest::lit(hoy) + QStringLiteral(", 1, 2)\n");
}

struct Lineas : Toolbar {
  Lineas() : Toolbar(fixture()) {
    carga->verificaReal = carga->cargaReal = true;
    validacion = &form.instala<ValidacionGrabada>();
    caja("FECHA").setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    form.CmbMoneda->setCurrentIndex(1);
    form.estado.MonedaCpte = QStringLiteral("2");
  }
  Registro carga_(int boton, const char* id) {
    selector->id = QLatin1String(id);
    return pulsa(boton);
  }
  // Other concept 1's amounts (with and without VAT) as numbers.
  QString otro() const {
    return form.MSFlexGrid3.TextMatrix(1, 2).trimmed() + QLatin1Char('/') + form.MSFlexGrid3.TextMatrix(1, 1).trimmed();
  }
  rt::Value cotizacionGuardada(const char* id) {
    return db.firstValue(QStringLiteral("SELECT COTIZACION FROM V_MV_CPTE WHERE IDCOMPROBANTE = '") + QLatin1String(id) +
                             QLatin1Char('\''),
                         QStringLiteral("COTIZACION"));
  }
  ValidacionGrabada* validacion = nullptr;
};

const char kPregunta[] =
    "El comprobante seleccionado fue cargado en la moneda 2 Cotizacion actual: 2\r\n¿Desea realizar la conversión a la moneda de curso "
    "legal ?";

TEST(CargaLineas, MonedaExtranjeraSinConvertir) {
  Lineas t;
  t.dialogs.expectMsgBox().prompt(QString::fromUtf8(kPregunta)).style(ui::vbYesNo + ui::vbQuestion).title(QStringLiteral("Atención")).answer(ui::vbNo);
  const Registro r = t.carga_(4, "000100000001X");
  EXPECT_TRUE(r.contains(QStringLiteral("CierraCarga")));
  EXPECT_EQ(str(t.otro()), "121,00/100,00");
  EXPECT_TRUE(t.cotizacionGuardada("000100000001X").isNull());
  EXPECT_TRUE(t.form.CmbMoneda->isEnabled());
  EXPECT_EQ(t.form.CmbMoneda->currentIndex(), 1);
  EXPECT_TRUE(t.validacion->validados.isEmpty());  // the account is the foreign road's to keep
}

TEST(CargaLineas, MonedaExtranjeraConvertida) {
  Lineas t;
  t.form.estado.CotizacionCpte = rt::Money::fromUnits(3);
  t.dialogs.expectMsgBox().prompt(QString::fromUtf8(kPregunta)).answer(ui::vbYes);
  t.dialogs.allowUnasked();
  t.carga_(4, "000100000001X");
  EXPECT_EQ(rt::toDouble(t.cotizacionGuardada("000100000001X")), 2.0);
  EXPECT_EQ(str(t.otro()), "242,00/200,00");
  EXPECT_EQ(t.form.estado.CotizacionCpte, rt::Money::fromUnits(1));
  EXPECT_FALSE(t.form.CmbMoneda->isEnabled());
  EXPECT_EQ(str(t.form.estado.MonedaPrecios), str(t.form.estado.MonedaCpte));
}

TEST(CargaLineas, UnaCotizacionQueNoSeGuardaNoConvierte) {
  Lineas t;
  t.ejecuta(QStringLiteral("ALTER TABLE V_MV_CPTE DROP COLUMN COTIZACION"));
  t.dialogs.expectMsgBox().prompt(QString::fromUtf8(kPregunta)).answer(ui::vbYes);
  t.dialogs.expectMsgBox().promptContains(QStringLiteral("COTIZACION")).style(ui::vbCritical).title(QStringLiteral("Aviso al operador!!!"));
  const Registro r = t.carga_(4, "000100000001X");
  EXPECT_EQ(str(r.last()), "CargaLineas");  // the press ends there
  EXPECT_EQ(str(t.form.MSFlexGrid3.TextMatrix(1, 2).trimmed()), "");
  EXPECT_TRUE(t.form.CmbMoneda->isEnabled());
}

TEST(CargaLineas, MonedaLocalValidaLaCuentaDelOrigen) {
  Lineas t;
  t.caja("RECOMENDADO_POR").setText(QStringLiteral("Previo"));
  t.carga_(4, "000100000002X");
  EXPECT_EQ(t.validacion->validados, QStringList{QStringLiteral("CUENTA=C7 ")});
  EXPECT_EQ(str(t.texto("RECOMENDADO_POR")), "Previo");
}

TEST(CargaLineas, RemitosYOrdenesDeTrabajo) {
  Lineas t;
  // No currency question for a delivery note, whatever its currency; the recommender comes.
  t.carga_(3, "000100000001R");
  EXPECT_EQ(str(t.texto("RECOMENDADO_POR")), "Juan");
  EXPECT_EQ(str(t.otro()), "121,00/100,00");
  t.carga_(3, "000100000002R");
  EXPECT_EQ(str(t.texto("RECOMENDADO_POR")), "");

  // Every task comes, unless the tasks are picked; none picked loads none.
  t.carga_(2, "000100000001T");
  EXPECT_EQ(str(t.form.MSFlexGrid1.TextMatrix(1, 0).trimmed()), "0001");
  t.setCfg(QStringLiteral("OTFacturaTareasParciales"), QStringLiteral("si"));
  const Registro r = t.carga_(2, "000100000001T");
  EXPECT_TRUE(r.contains(QStringLiteral("SeleccionaTareasOT OT 000100000001T")));
  EXPECT_EQ(str(t.form.MSFlexGrid1.TextMatrix(1, 0).trimmed()), "");
}

TEST(CargaLineas, DevolucionEnComodatoMarcaElReparto) {
  Lineas t;
  t.form.estado.DevolucionComodato = true;
  t.form.estado.IdRepartoCarga = -99;
  t.carga_(3, "000100000002R");
  // The loader read the marker and handed back the source's run (none stored: 0).
  EXPECT_NE(t.form.estado.IdRepartoCarga, -99);
}

}  // namespace
}  // namespace cargalineas_test
