// The header text-box rules: electronic points of sale and letters, the imputation account, the
// price class, the CUIT, the customer's VAT condition and the seller, with their own refusals.
#include "voucher/validation/ValidacionFixture.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/ui/DialogService.h"
#include "voucher/save/Grabacion.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace campovalida2_test {
using validaciontest::Form;

namespace {

class GrabacionRegistra : public voucher::Grabacion {
 public:
  GrabacionRegistra(voucher::FrmMvVentas& f, validaciontest::Registro& r) : Grabacion(f), registro(r) {}
  validaciontest::Registro& registro;
  void AsignarNumeroComprobante(bool Reasignar) override {
    registro << QStringLiteral("AsignarNumeroComprobante %1").arg(Reasignar);
  }
};

const QString kFilas = QStringLiteral(
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago, Titulo) VALUES "
    "('4110100001', 'Ventas', 'VTA', '', NULL, 0)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago, Titulo) VALUES "
    "('4110100000', 'VENTAS (titulo)', NULL, '', NULL, 1)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago, Titulo) VALUES "
    "('C0001', 'Juan Perez', NULL, 'CL', NULL, 0)\n"
    "INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago, Titulo) VALUES "
    "('1110100001', 'Caja', NULL, '', 'EF', NULL)\n"
    "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NOM_PCLASE3', ' Distribuidor ', 0)\n"
    "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, clasepusa) VALUES ('OPER', 'KQ000PR', '0,1,3')\n"
    "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('80', 'C.U.I.T.')\n"
    "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('96', 'DNI')\n"
    "INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('4', 'CONSUMIDOR FINAL')\n"
    "INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION) VALUES ('   1', 'MOSTRADOR')\n"
    "INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante) VALUES ('FC', '000300000015A')\n");

struct Reglas : Form {
  Reglas() : Form(kFilas) {
    reglas.reglasPropias = true;
    data::gDB().gUsuario = QStringLiteral("OPER");
    data::Session::current().UsuarioLogeado = QStringLiteral("OPER");
  }
  // The rules of one box with its text; true when accepted.
  bool valida(const char* campo, const QString& texto, const QString& condicion = QString()) {
    caja(campo).setText(texto);
    registro.clear();
    form.reglas().CampoValida2(caja(campo), condicion);
    registro.removeFirst();  // the fake's own line
    return !form.estado.mErrorValidacion;
  }
  void aviso(const QString& mensaje) {
    dialogs.expectMsgBox().prompt(mensaje).style(ui::vbCritical).title(QStringLiteral("Aviso al operador"));
  }
  GrabacionRegistra& grabacion = form.instala<GrabacionRegistra>(registro);
};

const QString kPregunta = QStringLiteral(
    "\r\nLAS FACTURAS ELECTRONICAS NO DEBERIAN MODIFICARSE, SI CONTINUA QUEDARA REGISTRADO EL CAMBIO\r\n-CONTINUA?");

}  // namespace

TEST(CampoValida2, UnCampoSinReglaSoloDejaSuTag) {
  Reglas f;
  f.form.estado.mErrorValidacion = true;
  ui::setTag(&f.caja("DOMICILIO"), QStringLiteral(" X "));
  EXPECT_TRUE(f.valida("DOMICILIO", QStringLiteral("Calle 1")));
  EXPECT_EQ(ui::Tag(&f.form), QStringLiteral("X"));
  EXPECT_TRUE(f.registro.isEmpty());
}

TEST(CampoValida2, SucursalDeFacturaElectronicaEnUnTipoQueNoLoEs) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    int respuesta;  // 0: nothing asked
    bool aceptado;
  };
  const Caso casos[] = {{"no", "FC", ui::vbNo, false},
                        {"si", "FC", ui::vbYes, true},
                        {"remito", "RM", 0, true},
                        {"tipo electronico", "EFC", 0, true}};
  for (const Caso& c : casos) {
    Reglas f;
    f.setCfg(QStringLiteral("PV_EFACTURA2"), QStringLiteral("0003"));
    f.tipo("Comprobante", c.tipo);
    const QString mensaje = QStringLiteral("La sucursal 0003 Esta configurado para factura electronica ");
    if (c.respuesta) {
      f.dialogs.expectMsgBox().prompt(mensaje + kPregunta).style(ui::vbCritical + ui::vbYesNo).title(QStringLiteral("ATENCION")).answer(c.respuesta);
      if (!c.aceptado) f.aviso(mensaje);
    }
    EXPECT_EQ(f.valida("SUCURSAL", QStringLiteral("0003")), c.aceptado) << c.nombre;
  }
}

TEST(CampoValida2, LetraDeUnComprobanteElectronicoEnModificacion) {
  for (bool modificacion : {false, true}) {
    Reglas f;
    f.tipo("Factura", "FC");
    f.form.estado.ModificacionFacturas = modificacion;
    f.caja("SUCURSAL").setText(QStringLiteral("0003"));
    f.caja("NUMERO").setText(QStringLiteral("00000015"));
    const QString mensaje = QStringLiteral("Los comprobantes electronicos no se pueden modificar!");
    if (modificacion) {
      f.dialogs.expectMsgBox().prompt(mensaje + kPregunta).style(ui::vbCritical + ui::vbYesNo).answer(ui::vbNo);
      f.aviso(mensaje);
    }
    EXPECT_EQ(f.valida("LETRA", QStringLiteral("A")), !modificacion);
  }
}

TEST(CampoValida2, CuentaDeImputacion) {
  struct Caso {
    const char* valor;
    const char* rechazo;  // empty: accepted
    const char* queda;    // the box's text afterwards
  };
  const Caso casos[] = {
      {"4110100001", "", "4110100001"},
      {"VTA", "", "4110100001"},
      {"", "", ""},
      {"9999", "Codigo de Cuenta Inexistente ", "9999"},
      {"4110100000", "Codigo de Cuenta no Imputable", "4110100000"},
      {"C0001", "Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser de un Cliente, Proveedor o de Bancos", "C0001"},
      {"1110100001", "Codigo de Cuenta no habilitado para Imputaciones, La cuenta no debe ser utilizada como medios de pago",
       "1110100001"},
  };
  for (const Caso& c : casos) {
    Reglas f;
    f.form.LblImputacion->setText(QStringLiteral("Imputación"));
    if (*c.rechazo) f.aviso(QLatin1String(c.rechazo));
    EXPECT_EQ(f.valida("CodigoImputacion", QLatin1String(c.valor)), !*c.rechazo) << c.valor;
    EXPECT_EQ(f.caja("CodigoImputacion").text(), QLatin1String(c.queda)) << c.valor;
    if (QLatin1String(c.queda) == QLatin1String("4110100001")) EXPECT_EQ(f.form.LblImputacion->text(), QStringLiteral("Ventas"));
  }
}

TEST(CampoValida2, ClaseDePrecio) {
  struct Caso {
    const char* valor;
    const char* rechazo;
    const char* etiqueta;
  };
  const Caso casos[] = {
      {"0", "", "Costo"},
      {"3", "", "Distribuidor"},
      {"4", "La clase informada no existe!!!", "antes"},
      {"9", "La Clase de Precio Informada es Incorrecta Debe ser de 1 a 8 o 0 para el costo", "antes"},
      {"1", "La clase informada no existe!!!", "antes"},
  };
  for (const Caso& c : casos) {
    Reglas f;
    QLabel* etiqueta = f.form.TituloCampo(QStringLiteral("NombreClases"));
    ASSERT_NE(etiqueta, nullptr);
    etiqueta->setText(QStringLiteral("antes"));
    if (*c.rechazo) f.aviso(QLatin1String(c.rechazo));
    EXPECT_EQ(f.valida("CLASEPR", QLatin1String(c.valor)), !*c.rechazo) << c.valor;
    EXPECT_EQ(etiqueta->text(), QLatin1String(c.etiqueta)) << c.valor;
  }
  // A class the operator's row does not list.
  Reglas f;
  f.ejecuta(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NOM_PCLASE2', 'May', 0)"));
  f.aviso(QStringLiteral("Usted no esta autorizado para utilizar esta clase de precio"));
  EXPECT_FALSE(f.valida("CLASEPR", QStringLiteral("2")));
}

TEST(CampoValida2, NumeroDeDocumentoDeUnTipoCuit) {
  struct Caso {
    const char* tipo;
    const char* numero;
    bool aceptado;
  };
  const Caso casos[] = {{"80", "20-12345678-6", true}, {"80", "20-12345678-5", false}, {"96", "20-12345678-5", true}};
  for (const Caso& c : casos) {
    Reglas f;
    f.caja("DOCUMENTOTIPO").setText(QLatin1String(c.tipo));
    if (!c.aceptado) f.aviso(QStringLiteral("Numero de CUIT/CUIL incorrecto!"));
    EXPECT_EQ(f.valida("DOCUMENTONUMERO", QLatin1String(c.numero)), c.aceptado) << c.tipo << c.numero;
  }
}

TEST(CampoValida2, CondicionDeIvaDelCliente) {
  for (bool revalidando : {false, true}) {
    Reglas f;
    f.form.estado.mRevalidando = revalidando;
    QStringList esperado;
    if (!revalidando) esperado << QStringLiteral("AsignarNumeroComprobante 0");
    esperado << QStringLiteral("TotalizarDetalleArticulos 0 0 []") << QStringLiteral("TotalizarDetalleTareas")
             << QStringLiteral("TotalizarDetalleOtrosConceptos 1 4");
    EXPECT_TRUE(f.valida("CONDICIONIVA", QStringLiteral("4"), QStringLiteral("4")));
    EXPECT_EQ(f.registro, esperado);
    EXPECT_EQ(f.caja("CONDICIONIVA").toolTip(), QStringLiteral("CONSUMIDOR FINAL"));
  }
  Reglas f;
  f.aviso(QStringLiteral("El Código informado para el Campo: CONDICIONIVA no existe"));
  EXPECT_FALSE(f.valida("CONDICIONIVA", QStringLiteral("7")));
  EXPECT_TRUE(f.registro.isEmpty());
}

TEST(CampoValida2, Vendedor) {
  Reglas f;
  f.tipo("Factura", "FC");
  f.caja("CUENTA").setText(QStringLiteral("C0001"));
  EXPECT_TRUE(f.valida("IdVendedor", QStringLiteral("1")));
  EXPECT_EQ(f.registro, (QStringList{QStringLiteral("CargarDeposito"), QStringLiteral("CreditoExcedido C0001"),
                                     QStringLiteral("validaDescVendedor")}));
  f.aviso(QStringLiteral("El Vendedor Informado no existe"));
  EXPECT_FALSE(f.valida("IdVendedor", QStringLiteral("7")));
  EXPECT_TRUE(f.registro.isEmpty());

  // A credit note checks no credit.
  Reglas nc;
  nc.tipo("Nota de Credito", "NC");
  EXPECT_TRUE(nc.valida("IdVendedor", QStringLiteral("1")));
  EXPECT_EQ(nc.registro, (QStringList{QStringLiteral("CargarDeposito"), QStringLiteral("validaDescVendedor")}));
}

TEST(CampoValida2, VendedorVacioObligatorioSoloAlValidarElComprobante) {
  struct Caso {
    bool obligatorio, revalidando, devolucion;
    bool aceptado;
  };
  const Caso casos[] = {{true, true, false, false}, {true, false, false, true}, {false, true, false, true}, {true, true, true, true}};
  for (const Caso& c : casos) {
    Reglas f;
    f.form.estado.VendedorObligatorio = c.obligatorio;
    f.form.estado.mRevalidando = c.revalidando;
    f.form.estado.DevolucionProveedores = c.devolucion;
    if (!c.aceptado) f.aviso(QStringLiteral("El campo Vendedor es obligatorio."));
    EXPECT_EQ(f.valida("IdVendedor", QString()), c.aceptado) << c.obligatorio << c.revalidando << c.devolucion;
  }
}

TEST(CampoValida2, EnCargaAutomaticaElRechazoNoSeMuestra) {
  Reglas f;
  f.form.estado.mCargaAutomatica = true;
  EXPECT_FALSE(f.valida("IdVendedor", QStringLiteral("7")));
  EXPECT_TRUE(f.form.estado.mErrorValidacion);
}

TEST(CampoValida2, UnErrorQueTerminaLasReglasRechaza) {
  class CabeceraFalla : public validaciontest::CabeceraRegistra {
   public:
    using CabeceraRegistra::CabeceraRegistra;
    void CreditoExcedido(const QString&, bool&) override { throw rt::RuntimeError(5, QStringLiteral("Llamada incorrecta")); }
  };
  for (int respuesta : {ui::vbIgnore, ui::vbAbort}) {
    Reglas f;
    f.form.instala<CabeceraFalla>(f.registro);
    f.dialogs.expectMsgBox().promptContains(QStringLiteral("(5) Llamada incorrecta")).style(18).answer(respuesta);
    EXPECT_EQ(f.valida("IdVendedor", QStringLiteral("1")), respuesta == ui::vbIgnore);
  }
}
}  // namespace campovalida2_test
