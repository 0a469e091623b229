// The article lines re-priced after a change of customer or list (scripted questions, the line
// validation and the re-totalling recorded), and the header helpers of the customer rule.
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pricing/Precios.h"
#include "voucher/rules/Reglas.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include "fiscal/Apoyo.h"
#include "fiscal/Conexion.h"

#include <gtest/gtest.h>

#include <functional>

namespace cambiocliente_test {

namespace col = common::ColArticulo;
using vouchertest::lit;
using Registro = QStringList;

class ValidacionRegistra : public voucher::Validacion {
 public:
  ValidacionRegistra(voucher::FrmMvVentas& f, Registro& r) : Validacion(f), registro(r) {}
  Registro& registro;
  bool CampoValida(QLineEdit& Control) override {
    registro << QStringLiteral("CampoValida %1 [%2] %3")
                    .arg(form.MSFlexGrid2.Row())
                    .arg(Control.text())
                    .arg(ui::DataField(&Control));
    return true;
  }
};

class PreciosRegistra : public voucher::Precios {
 public:
  PreciosRegistra(voucher::FrmMvVentas& f, Registro& r) : Precios(f), registro(r) {}
  Registro& registro;
  void TotalizarDetalleArticulos(bool& Calcular, int16_t& Clase, QString& Lista) override {
    registro << QStringLiteral("Totalizar %1 %2 [%3]").arg(Calcular).arg(Clase).arg(Lista);
  }
  void ExentoPorLey(int16_t Linea, const QString& Leyenda, const QString& CF) override {
    registro << QStringLiteral("ExentoPorLey %1 [%2] %3").arg(Linea).arg(Leyenda, CF);
  }
};

class CabeceraRegistra : public voucher::Cabecera {
 public:
  CabeceraRegistra(voucher::FrmMvVentas& f, Registro& r) : Cabecera(f), registro(r) {}
  Registro& registro;
  void AsignaDatosclienteTXT(db::Recordset& Rs) override {
    registro << QStringLiteral("AsignaDatosclienteTXT ") + rt::toText(Rs.value(QStringLiteral("CODIGO"))).trimmed();
  }
};

class ServiciosPrueba : public voucher::Servicios {
 public:
  using Servicios::Servicios;
};

QString cuenta(const char* codigo, const char* iva) {
  return QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, TIPOVISTA, Iva) VALUES (") + lit(QLatin1String(codigo)) +
         QStringLiteral(", 'CLIENTE', 'CL', ") + lit(QLatin1String(iva)) + QStringLiteral(")\n");
}

QString articulo(const char* codigo, const char* procedencia) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, procedencia) VALUES (") +
         lit(helper::utiles().AjustaCodigo(QLatin1String(codigo), 25)) + QStringLiteral(", 'A', ") +
         (procedencia ? lit(QLatin1String(procedencia)) : QStringLiteral("NULL")) + QStringLiteral(")\n");
}

const QString kPreguntaCuenta = QStringLiteral(
    "Al cambiar el codigo de cuenta, el sistema revisará y ajustara los precios con la condicion del cliente\r\n"
    "Si elige no, se restaura el cliente anterior");

struct Form : vouchertest::SesionVentas {
  explicit Form(const QString& filas = QString())
      : SesionVentas(cuenta("C1", "1") + cuenta("C2", "3") + cuenta("C3", "1") + articulo("A1", "NACIONAL") +
                     articulo("A2", "EXENTO LEY") + articulo("A3", nullptr) + filas) {
    vouchertest::disponeGrillas(f, 3);
    f.estado.TablaCuentas = QStringLiteral("VT_Clientes");
    f.estado.CuentaAnterior = QStringLiteral("C1");
    caja("CUENTA").setText(QStringLiteral("C2"));
    caja("CONDICIONIVA").setText(QStringLiteral("3"));
    caja("ClasePr").setText(QStringLiteral("2"));
    caja("IdLista").setText(QStringLiteral("   5"));
    lineas({"A1", "A2", " "});
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  void lineas(std::initializer_list<const char*> codigos) {
    int r = 1;
    for (const char* c : codigos) f.MSFlexGrid2.setTextMatrix(r++, col::IdArticulo, QLatin1String(c));
  }
  void tipo(const char* codigo) {
    const QSignalBlocker quieto(f.CmbTC);
    f.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Tipo"), QLatin1String(codigo)));
    f.CmbTC->setCurrentIndex(f.CmbTC->count() - 1);
  }
  void cambia(bool lista) {
    bool esLista = lista;
    f.reglas().ValidoSiRecalculaArticulos(esLista);
  }

  Registro registro;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  ValidacionRegistra& validacion = f.instala<ValidacionRegistra>(registro);
  PreciosRegistra& precios = f.instala<PreciosRegistra>(registro);
  CabeceraRegistra& cabecera = f.instala<CabeceraRegistra>(registro);
  ServiciosPrueba& servicios = f.instala<ServiciosPrueba>();
};

TEST(CambioCliente, CuandoNoSePregunta) {
  struct Caso {
    const char* que;
    std::function<void(Form&)> prepara;
  } casos[] = {
      {"sin lineas", [](Form& x) { x.lineas({" ", "", "  "}); }},
      {"revalidando", [](Form& x) { x.f.estado.mRevalidando = true; }},
      {"cuenta anterior inexistente", [](Form& x) { x.f.estado.CuentaAnterior = QStringLiteral("C9"); }},
      {"misma condicion", [](Form& x) { x.caja("CONDICIONIVA").setText(QStringLiteral(" 1 ")); }},
      {"ningun articulo exento por ley", [](Form& x) { x.lineas({"A1", "A3", "A9"}); }},
  };
  for (const Caso& c : casos) {
    Form x;
    c.prepara(x);
    x.cambia(false);
    EXPECT_TRUE(x.registro.isEmpty()) << c.que << ": " << x.registro.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(x.f.estado.mErrorValidacion) << c.que;
    EXPECT_EQ(x.caja("CUENTA").text(), QStringLiteral("C2")) << c.que;
  }
  // A change of list asks nothing without lines either.
  Form x;
  x.lineas({" ", "", ""});
  x.cambia(true);
  EXPECT_TRUE(x.registro.isEmpty());
}

TEST(CambioCliente, SiRevalidaCadaLineaConSuExencion) {
  Form x;
  x.dialogs.expectMsgBox().prompt(kPreguntaCuenta).style(ui::vbQuestion + ui::vbYesNo).title(QStringLiteral("Atencion!")).answer(
      ui::vbYes);
  x.cambia(false);
  EXPECT_EQ(x.registro, (Registro{QStringLiteral("CampoValida 1 [A1] IdArticulo"), QStringLiteral("ExentoPorLey 1 [NACIONAL] 3"),
                                  QStringLiteral("CampoValida 2 [A2] IdArticulo"),
                                  QStringLiteral("ExentoPorLey 2 [EXENTO LEY] 3"), QStringLiteral("Totalizar 1 2 [   5]")}));
  EXPECT_FALSE(x.f.estado.mErrorValidacion);
  EXPECT_EQ(x.caja("CUENTA").text(), QStringLiteral("C2"));
  EXPECT_EQ(x.f.MSFlexGrid2.Row(), 2);
}

TEST(CambioCliente, NoRestauraLaCuentaAnterior) {
  Form x;
  x.dialogs.expectMsgBox().prompt(kPreguntaCuenta).answer(ui::vbNo);
  x.cambia(false);
  EXPECT_EQ(x.caja("CUENTA").text(), QStringLiteral("C1"));
  EXPECT_EQ(x.registro, Registro{QStringLiteral("AsignaDatosclienteTXT C1")});
  EXPECT_TRUE(x.f.estado.mErrorValidacion);
}

TEST(CambioCliente, CambioDeLista) {
  for (const int respuesta : {ui::vbYes, ui::vbNo}) {
    Form x;
    x.caja("ClasePr").setText(QString());
    x.dialogs.expectMsgBox()
        .prompt(QStringLiteral("Desea que el sistema recalcule los precios en base a la lista seleccionada?"))
        .style(ui::vbQuestion + ui::vbYesNo)
        .title(QStringLiteral("Atencion!"))
        .answer(respuesta);
    x.cambia(true);
    EXPECT_EQ(x.registro, respuesta == ui::vbYes ? Registro{QStringLiteral("Totalizar 1 0 [   5]")} : Registro{});
    EXPECT_EQ(x.caja("IdLista").text(), QStringLiteral("   5"));
  }
}

// ---- Header helpers ----

QString cliente(const char* calleFis, const char* cpostal) {
  return QStringLiteral("UPDATE MA_CUENTAS SET Calle = 'Mitre', Numero = '10', Localidad = 'Lanus', Calle_FIs = ") +
         (calleFis ? lit(QLatin1String(calleFis)) : QStringLiteral("NULL")) +
         QStringLiteral(", Numero_FIS = ' 22 ', localidad_fis = 'Cordoba', cpostal_fis = ") +
         (cpostal ? lit(QLatin1String(cpostal)) : QStringLiteral("NULL")) +
         QStringLiteral(", provincia_fis = '   2', telefono_fis = NULL WHERE CODIGO = 'C2'\n");
}

TEST(DomicilioFiscal, PreguntaSoloEnPedidosConSegundoDomicilio) {
  struct Caso {
    const char* que;
    const char* tipo;
    const char* calleFis;
    bool modificacion;
    int respuesta;  // 0: no question
  } casos[] = {
      {"sin segundo domicilio", "NP", "   ", false, 0},
      {"segundo domicilio Null", "NP", nullptr, false, 0},
      {"factura", "FC", "San Juan", false, 0},
      {"modificacion de pedidos", "NP", "San Juan", true, 0},
      {"no", "np", "San Juan", false, ui::vbNo},
      {"si", "NP", " San Juan ", false, ui::vbYes},
  };
  for (const Caso& c : casos) {
    Form x(cliente(c.calleFis, nullptr));
    x.tipo(c.tipo);
    x.f.estado.ModificacionPedidos = c.modificacion;
    for (const char* campo : {"DOMICILIO", "CODIGOPOSTAL", "LOCALIDAD", "IDPROVINCIA", "TELEFONO"})
      x.caja(campo).setText(QStringLiteral("orig"));
    if (c.respuesta)
      x.dialogs.expectMsgBox()
          .prompt(QStringLiteral("El cliente seleccionado tiene informado más de un domicilio.\r\n- Original: Mitre 10 - "
                                 "Lanus\r\n- Alternativo: San Juan 22 - Cordoba\r\nPresione SI para usar el domicilio "
                                 "alternativo, o NO para usar el original."))
          .style(ui::vbYesNo + ui::vbInformation)
          .title(QStringLiteral("Aviso"))
          .answer(c.respuesta);
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT * FROM VT_CLIENTES WHERE CODIGO = 'C2'");
    data::gDB().AbrirRecordset(sql, rs);
    x.f.reglas().UsarDomicilioFiscal(rs);
    const bool alternativo = c.respuesta == ui::vbYes;
    EXPECT_EQ(x.caja("DOMICILIO").text(), alternativo ? QStringLiteral("San Juan") : QStringLiteral("orig")) << c.que;
    // The second address's empty columns empty their boxes.
    EXPECT_EQ(x.caja("CODIGOPOSTAL").text(), alternativo ? QString() : QStringLiteral("orig")) << c.que;
    EXPECT_EQ(x.caja("LOCALIDAD").text(), alternativo ? QStringLiteral("Cordoba") : QStringLiteral("orig")) << c.que;
    EXPECT_EQ(x.caja("IDPROVINCIA").text(), alternativo ? QStringLiteral("2") : QStringLiteral("orig")) << c.que;
    EXPECT_EQ(x.caja("TELEFONO").text(), alternativo ? QString() : QStringLiteral("orig")) << c.que;
  }
}

TEST(OtrosDatos, ValoresPorOmisionYDeposito) {
  struct Caso {
    const char* que;
    const char* clase;       // box before
    const char* condicion;
    const char* claseDefault;  // settings; nullptr absent
    const char* condicionDefault;
    bool proveedor;
    const char* claseFinal;
    const char* condicionFinal;
    const char* depositoFinal;
  } casos[] = {
      {"blancos: los valores tal cual", "   ", "", " 3 ", "  2", false, " 3 ", "  2", "01"},
      {"ajustes ausentes: un blanco", "", "", nullptr, nullptr, false, " ", " ", "01"},
      {"con valores: quedan", "4", "1", "3", "2", false, "4", "1", "01"},
      {"cuenta de proveedor: el deposito del operador", "4", "1", "3", "2", true, "4", "1", "07"},
  };
  for (const Caso& c : casos) {
    // The session operator's own deposit, as the deposit lookup finds it.
    QString filas = QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, IDDEPOSITO) VALUES ('OPERADOR', '  07 ')\n");
    if (c.claseDefault) filas += vouchertest::cfg(QStringLiteral("ClaseDePrecioDefault"), QLatin1String(c.claseDefault));
    if (c.condicionDefault) filas += vouchertest::cfg(QStringLiteral("CondicionVentaDefault"), QLatin1String(c.condicionDefault));
    Form x(filas);
    data::Session::current().UsuarioLogeado = QStringLiteral("OPERADOR");
    x.caja("ClasePr").setText(QLatin1String(c.clase));
    x.caja("IDCOND_CPRA_VTA").setText(QLatin1String(c.condicion));
    x.caja("IdDeposito").setText(QStringLiteral("01"));
    x.f.estado.CuentaEsProveedor = c.proveedor;
    x.f.reglas().OtrosDatos();
    EXPECT_EQ(x.caja("ClasePr").text(), QLatin1String(c.claseFinal)) << c.que;
    EXPECT_EQ(x.caja("IDCOND_CPRA_VTA").text(), QLatin1String(c.condicionFinal)) << c.que;
    EXPECT_EQ(x.caja("IdDeposito").text(), QLatin1String(c.depositoFinal)) << c.que;
  }
}

TEST(AyudasCabecera, ExencionesAplicadoYNumeros) {
  Form x;
  x.f.reglas().ChkCambiar(1);
  for (QCheckBox* b : {x.f.ChkInsumosExentos, x.f.ChkServiciosExentos, x.f.ChkOtrosExentos})
    EXPECT_EQ(b->checkState(), Qt::Checked) << b->text().toStdString();
  x.f.reglas().ChkCambiar(0);
  for (QCheckBox* b : {x.f.ChkInsumosExentos, x.f.ChkServiciosExentos, x.f.ChkOtrosExentos})
    EXPECT_EQ(b->checkState(), Qt::Unchecked) << b->text().toStdString();

  for (const char* c : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) x.caja(c).setText(QStringLiteral("x"));
  x.f.reglas().BlanqueaAP();
  for (const char* c : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) EXPECT_TRUE(x.caja(c).text().isEmpty()) << c;

  x.caja("NUMERO").setText(QStringLiteral("00000001"));
  x.f.reglas().NumerosEnabled(false);
  for (const char* c : {"SUCURSAL", "NUMERO", "LETRA"}) EXPECT_FALSE(x.caja(c).isEnabled()) << c;
  EXPECT_EQ(x.caja("NUMERO").text(), QStringLiteral("00000001"));
  x.f.reglas().NumerosEnabled(true);
  for (const char* c : {"SUCURSAL", "NUMERO", "LETRA"}) EXPECT_TRUE(x.caja(c).isEnabled()) << c;
}

TEST(AyudasCabecera, FechaDelControladorFiscal) {
  // The controller's date fills the box and locks it; a controller that does not answer gives
  // no date and the form's stays.
  for (const bool responde : {true, false}) {
    Form x;
    apoyo::SimuladorInstalado simulador;
    simulador.nucleo.fecha(QDate(2024, 3, 15));
    fiscal::estadoFiscal().RegistroImpresoraFiscal.Modelo = QStringLiteral("HASAR SMH/P-615F");
    fiscal::estadoFiscal().RegistroImpresoraFiscal.Puerto = QStringLiteral("COM1");
    fiscal::AsignarCom();
    simulador.nucleo.enciende(responde);
    x.caja("FECHA").setText(QStringLiteral("01/01/2024"));
    x.f.reglas().PoneFechaFiscal();
    EXPECT_EQ(x.caja("FECHA").text(), QLatin1String(responde ? "15/03/24" : "01/01/2024")) << responde;
    EXPECT_EQ(x.caja("FECHA").isEnabled(), !responde) << responde;
  }
}

}  // namespace cambiocliente_test
