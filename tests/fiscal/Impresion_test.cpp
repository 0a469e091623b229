// The fiscal print of saved vouchers on the simulator's in-process controls: the selection,
// the header and opening for each kind and model, the item routine, the refusals and the
// recovery.
#include "fiscal/ImpresionFiscal.h"

#include "fiscal/Ayudas.h"
#include "fiscal/Conexion.h"

#include "Apoyo.h"

#include "data/DB_Dll.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using testsupport::ScriptedDialogs;

namespace {

const QString kEncienda = QStringLiteral("Encienda el controlador Fiscal e intente grabar el comprobante nuevamente... ");

// Customers: a registered one with CUIT, a final consumer without document.
const char* const kDatos = R"(
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, IdVendedor, IDDEPOSITO, IDCOND_CPRA_VTA, Observaciones, AlicIva, USUARIO)
VALUES ('TK  ', '000100000042B', 0, 1, 'C1', 'Consumidor Final', 'Calle 1', '3', '', '', 'V1', 'D1', 'CO', 'obs', 21, 'cajero');
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('TK  ', '000100000043B', 0, 2, 'C1', 'Consumidor Final', 'Calle 1', '3', '', '', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('TK  ', '000100000044B', 0, 3, 'C1', 'Consumidor Final', 'Calle 1', '3', '', '', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('TKFC', '000100000010A', 0, 4, 'C2', 'Ferretería Sur SA', 'Av. Siempre Viva 742', '1', '80', '20-12345678-9', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('NC  ', '000100000005A', 0, 5, 'C2', 'Ferretería Sur SA', 'Av. Siempre Viva 742', '1', '80', '20-12345678-9', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('RM  ', '000100000007R', 0, 6, 'C2', 'Ferretería Sur SA', 'Av. Siempre Viva 742', '1', '80', '20-12345678-9', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('PR  ', '000100000001X', 0, 7, 'C2', 'Ferretería Sur SA', 'Av. Siempre Viva 742', '1', '80', '20-12345678-9', 21);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ID, CUENTA, Nombre, DOMICILIO, CONDICIONIVA, DOCUMENTOTIPO,
  DOCUMENTONUMERO, AlicIva)
VALUES ('FC  ', '000100000011B', 0, 8, 'C3', 'Juan Perez', 'Mitre 5', '3', '96', '12.345.678', 21);
INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION, Nombre) VALUES ('V1', 'x', 'Vendedor de mostrador');
INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('D1', 'Central');
INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion) VALUES ('CO', 'Contado');
INSERT INTO MA_CUENTASADIC (CODIGO, ZONA) VALUES ('C1', 'Norte');
INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('96', 'DNI');
)";

struct Linea {
  const char* descripcion;
  const char* cantidad;
  const char* precio;
  const char* signo = "M";
  const char* internos = "000000000.00000000";
  const char* base = "";
};

// The print with the article pass printing the given lines.
class ConLineas : public fiscal::ImpresionCpteFiscal {
 public:
  ConLineas(fiscal::EjecucionFiscal& r, std::vector<Linea> lineas) : ImpresionCpteFiscal(r), lineas_(std::move(lineas)) {}
  std::function<void()> antesDeLinea;
  bool cierra = false;  // the closing leaves the unit with nothing open

 protected:
  void CierreConDescuento() override {
    if (cierra) fiscal::prnFiscal().HASAR1().LimpiaEstado();
  }
  void Articulos() override {
    for (const Linea& l : lineas_) {
      if (antesDeLinea) antesDeLinea();
      fiscal::DatosItemFiscal& i = r_.ItemFiscal;
      i.DescripcionItem = QString::fromUtf8(l.descripcion);
      i.CantidadItem = QLatin1String(l.cantidad);
      i.PrecioItem = QLatin1String(l.precio);
      i.AlicuotaItem = r_.AlicuotaIva;
      i.SignoItem = QLatin1String(l.signo);
      i.ImpInternosItem = QLatin1String(l.internos);
      i.PrecioBaseItem = QLatin1String(l.base);
      ImprimeItemFiscal();
    }
  }

 private:
  std::vector<Linea> lineas_;
};

class Impresion : public ::testing::Test {
 protected:
  Impresion() : base(QString::fromUtf8(kDatos)) {
    data::DB_Dll& d = data::gDB();
    d.gServidor = QStringLiteral("SQLITE");
    d.gDbName = base.path();
    d.OpenServerADODB(false, 3, QString(), true, false);
  }

  void configura(const char* clave, const char* valor) {
    base.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = '%1'").arg(QLatin1String(clave)));
    base.execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (Clave, Valor) VALUES ('%1', '%2')")
                     .arg(QLatin1String(clave), QLatin1String(valor)));
  }

  // The workstation's record (in the file too: the print reads it again), the controller set up.
  void modelo(const char* m, const char* ancho = "", const char* puerto = "COM1") {
    const QByteArray reg = apoyo::impresora({{"Estacion", apoyo::clave()}, {"Modelo", m}, {"Puerto", puerto},
                                             {"AnchoDatosCliente", ancho}});
    apoyo::escribe(QStringLiteral("Printers.Fis"), reg);
    fiscal::estadoFiscal().RegistroImpresoraFiscal = fiscal::decodificaImpresoraFiscal(reg);
    fiscal::AsignarCom();
    // Nothing of the last case stays open on the unit.
    try {
      fiscal::prnFiscal().hasarkv().Cancelar();
    } catch (const rt::RuntimeError&) {
    }
    s.nucleo.limpiaDiario();
  }

  fiscal::EjecucionFiscal ejecucion(const char* tc, const char* id) {
    fiscal::EjecucionFiscal r;
    r.TC = QLatin1String(tc);
    const QString clave = QLatin1String(id);
    r.Sucursal = clave.mid(0, 4);
    r.Numero = clave.mid(4, 8);
    r.Letra = clave.mid(12, 1);
    r.IdComplemento = QStringLiteral("0");
    return r;
  }

  fiscal::EjecucionFiscal imprime(const char* tc, const char* id, std::vector<Linea> lineas = {},
                                  std::function<void(fiscal::EjecucionFiscal&)> ajusta = {}) {
    fiscal::EjecucionFiscal r = ejecucion(tc, id);
    if (ajusta) ajusta(r);
    ConLineas impresion(r, std::move(lineas));
    impresion.Imprime();
    return r;
  }

  // A control's calls without the modes, the header lines and the status reads, one a line.
  std::string documento(const char* control = "HASAR1") const {
    QStringList r;
    for (const QString& l : s.de(control)) {
      const QString op = l.section(QLatin1Char(' '), 0, 0);
      if (!QStringList{"1", "26", "11", "27", "57", "21", "22", "23", "46"}.contains(op)) r << l;
    }
    return r.join(QLatin1Char('\n')).toStdString();
  }
  std::string de(const char* control, std::initializer_list<const char*> ops) const {
    QStringList r;
    for (const QString& l : s.de(control))
      for (const char* op : ops)
        if (l.section(QLatin1Char(' '), 0, 0) == QLatin1String(op)) r << l;
    return r.join(QLatin1Char('\n')).toStdString();
  }
  // The next device call is refused (setting faults counts the calls anew).
  void rechazaProxima() { s.nucleo.fallas(simfiscal::Fallas{.rechazaLlamada = 1}); }

  apoyo::ConSimulador s;
  testsupport::TestDatabase base;
};

std::string lineas(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* x : l) r << QString::fromUtf8(x);
  return r.join(QLatin1Char('\n')).toStdString();
}

// The recovery's prompts: switch off, five requests, then the new attempt.
void esperaRecuperacion(ScriptedDialogs& d, int pedidos = 5) {
  d.expectMsgBox().promptContains(QStringLiteral("Apague el controlador fiscal"));
  if (pedidos > 0) d.expectMsgBox().promptContains(QStringLiteral("DEBE APAGAR EL CONTROLADOR FISCAL")).times(pedidos);
  d.expectMsgBox().prompt(kEncienda).title(QStringLiteral("Aviso al operador")).style(ui::vbInformation);
}

QString sep() { return QString(QChar(28)); }

}  // namespace

TEST_F(Impresion, CadaTipoYModeloAbreSuDocumento) {
  struct Caso {
    const char* nombre;
    const char* modelo;
    const char* tc;
    const char* id;
    const char* factura;
    std::string hasar1;
    std::string hasarkv;
  };
  const QString s28 = sep();
  const auto t = [&](const char* texto) { return QString::fromUtf8(texto).replace(QLatin1Char('|'), s28).toStdString(); };
  const Caso casos[] = {
      {"ticket", "HASAR SMH/P-715F", "TK", "000100000042B", "", "8 AbrirComprobanteFiscal(84)", ""},
      {"ticket segunda generación", "HASAR SMH/PT-250F", "TK", "000100000042B", "", "",
       QString::number(controlador::kOpAbrirDocumento).toStdString() + " AbrirDocumento(83)"},
      {"ticket factura A en P-715F", "HASAR SMH/P-715F", "TKFC", "000100000010A", "",
       t("4 EnviarComando(b|FERRETERA SUR SA|20123456789|I|C|AV. SIEMPRE VIVA 742)\n8 AbrirComprobanteFiscal(65)"), ""},
      {"ticket factura en otro modelo", "HASAR SMH/P-615F", "TKFC", "000100000010A", "",
       "30 DatosCliente(FERRETERA SUR SA, 20123456789, 67, 73, )\n8 AbrirComprobanteFiscal(65)", ""},
      {"nota de crédito en P-441F", "HASAR SMH/P-441F", "NC", "000100000005A", "0001-00000003",
       t("4 EnviarComando(b|FERRETERA SUR SA|20123456789|I|C|AV. SIEMPRE VIVA 742)\n4 EnviarComando(\xe2\x80\x9c|1|)\n"
         "4 EnviarComando(\xe2\x82\xac|R|T)"),
       ""},
      {"nota de crédito en PT-272F sin factura", "HASAR SMH/PT-272F", "NC", "000100000005A", "",
       t("4 EnviarComando(\xe2\x80\x9c|1|0000-00000000)\n4 EnviarComando(b|FERRETERA SUR SA|20123456789|I|C|AV. SIEMPRE VIVA 742)\n"
         "4 EnviarComando(\xe2\x82\xac|R|T)"),
       ""},
      {"nota de crédito en otro modelo", "HASAR SMH/P-615F", "NC", "000100000005A", "",
       "30 DatosCliente(FERRETERA SUR SA, 20123456789, 67, 73, )\n79 DocumentoReferencia(1, )\n72 AbrirDNFH(82, 0)", ""},
      {"nota de crédito segunda generación", "HASAR SMH/PT-250F", "NC", "000100000005A", "", "",
       QString::number(controlador::kOpCargarDatosCliente).toStdString() +
           " CargarDatosCliente(FERRETERA SUR SA, 20123456789, 73, 67, AV. SIEMPRE VIVA 742)\n" +
           QString::number(controlador::kOpAbrirDocumento).toStdString() + " AbrirDocumento(112)"},
      {"remito", "HASAR SMH/P-615F", "RM", "000100000007R", "",
       "30 DatosCliente(FERRETERA SUR SA, 20123456789, 48, 73, AV. SIEMPRE VIVA 742)\n"
       "79 DocumentoReferencia(1, 000100000007R)\n72 AbrirDNFH(114, 1)\n76 CerrarDNFH",
       ""},
      {"factura B a consumidor final", "HASAR SMH/P-615F", "FC", "000100000011B", "",
       "30 DatosCliente(JUAN PEREZ, 012345678, 48, 67, MITRE 5)\n8 AbrirComprobanteFiscal(49)", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    modelo(c.modelo);
    ScriptedDialogs dialogos;
    const fiscal::EjecucionFiscal r =
        imprime(c.tc, c.id, {}, [&](fiscal::EjecucionFiscal& e) { e.FacturaAsociada = QString::fromUtf8(c.factura); });
    EXPECT_FALSE(r.ErrorFiscal);
    EXPECT_EQ(documento(), c.hasar1);
    EXPECT_EQ(documento("hasarkv"), c.hasarkv);
  }
}

TEST_F(Impresion, UnTipoSinDocumentoFiscalSoloLlama15YSusLineasVanComoTexto) {
  modelo("HASAR SMH/P-615F");
  ScriptedDialogs dialogos;
  const fiscal::EjecucionFiscal r = imprime("PR", "000100000001X", {{"Desc", "00001.000", "0000150.00"}, {"Dev", "00001.000", "0000001.00", "R"}});
  EXPECT_FALSE(r.ErrorFiscal);
  EXPECT_EQ(documento(), lineas({"15 ComprobanteSinTipo", "17 ImprimirTextoNoFiscal(DESC 00001.000 0000150.00)",
                                 "17 ImprimirTextoNoFiscal(DEV 00001.000 0000001.00)"}));
}

TEST_F(Impresion, LasLineasLleganComoNumerosConSuFactorDeInternos) {
  modelo("HASAR SMH/P-615F");
  ScriptedDialogs dialogos;
  const fiscal::EjecucionFiscal r =
      imprime("TK", "000100000042B",
              {{"Tornillo", "00001.000", "0000150.00"},
               {"Vino", "00002.000", "0000012.00", "M", "000000002.00000000", "0000010.00"},
               {"Devuelto", "00001.000", "0000010.00", "R", "000000001.00000000"}});
  EXPECT_FALSE(r.ErrorFiscal);
  EXPECT_EQ(de("HASAR1", {"10", "50"}), lineas({"10 ImprimirItem(TORNILLO, 1, 150, 21, 0)", "10 ImprimirItem(VINO, 2, 12, 21, 0.8333)",
                                                 "50 DevolucionDescuento(DEVUELTO, 11, True)"}));
  // The status after every line, refused, fault, paper, in that order.
  EXPECT_EQ(de("HASAR1", {"21", "22", "23"}).substr(0, 62), lineas({"23 IndicadorError", "22 IndicadorErrorMecanico", "21 IndicadorFaltaPapel"}).substr(0, 62));
}

TEST_F(Impresion, LaSeleccionYSusFiltros) {
  struct Caso {
    const char* nombre;
    std::function<void(fiscal::EjecucionFiscal&)> ajusta;
    const char* filtro;
  };
  const Caso casos[] = {
      {"una clave", [](fiscal::EjecucionFiscal&) {},
       " WHERE TC = 'TK  ' AND IDCOMPROBANTE >= '000100000042B' AND IDCOMPLEMENTO >= 0 AND IDCOMPROBANTE <= '000100000042B' AND "
       "IDCOMPLEMENTO <= 0"},
      {"un rango", [](fiscal::EjecucionFiscal& r) { r.SucursalHasta = "0001"; r.NumeroHasta = "00000044"; r.LetraHasta = "B"; r.IdComplementoHasta = "0"; },
       " WHERE TC = 'TK  ' AND IDCOMPROBANTE >= '000100000042B' AND IDCOMPLEMENTO >= 0 AND IDCOMPROBANTE <= '000100000044B' AND "
       "IDCOMPLEMENTO <= 0"},
      {"sin claves", [](fiscal::EjecucionFiscal& r) { r.Sucursal = r.Numero = r.Letra = ""; },
       " WHERE TC = 'TK  ' AND IDCOMPROBANTE >= '' AND IDCOMPLEMENTO >= 0"},
      {"lista de ids", [](fiscal::EjecucionFiscal& r) { r.ListaID = "1, 3"; }, " WHERE TC = 'TK  ' AND ID IN(1, 3)"},
      {"un id que no es número", [](fiscal::EjecucionFiscal& r) { r.ListaID = "1) OR (1=1"; },
       " WHERE TC = 'TK  ' AND ID IN(NULL)"},
      {"ids en blanco cuentan vacíos", [](fiscal::EjecucionFiscal& r) { r.ListaID = "   "; },
       " WHERE TC = 'TK  ' AND IDCOMPROBANTE >= '000100000042B' AND IDCOMPLEMENTO >= 0 AND IDCOMPROBANTE <= '000100000042B' AND "
       "IDCOMPLEMENTO <= 0"},
      {"la lista de claves gana", [](fiscal::EjecucionFiscal& r) { r.ListaID = "1"; r.ListaIdComprobante = "'000100000042B','x'' OR 1=1'"; },
       " WHERE TC = 'TK  ' AND IdComprobante IN ( '000100000042B', 'x'' OR 1=1')"},
      {"complemento que no es número", [](fiscal::EjecucionFiscal& r) { r.IdComplemento = "0 OR 1=1"; },
       " WHERE TC = 'TK  ' AND IDCOMPROBANTE >= '000100000042B' AND IDCOMPLEMENTO >= 0 AND IDCOMPROBANTE <= '000100000042B' AND "
       "IDCOMPLEMENTO <= 0"},
  };
  for (const Caso& c : casos) {
    fiscal::EjecucionFiscal r = ejecucion("TK  ", "000100000042B");
    c.ajusta(r);
    EXPECT_EQ(fiscal::FiltroSeleccionFiscal(r).toStdString(), c.filtro) << c.nombre;
  }
}

TEST_F(Impresion, UnComprobanteQueNoEstaNoSeImprime) {
  modelo("HASAR SMH/P-615F");
  ScriptedDialogs dialogos;
  dialogos.expectMsgBox().prompt(QStringLiteral("No se pudo encontrar el Documento que Intenta Imprimir: TK  000100000099B"));
  const fiscal::EjecucionFiscal r = imprime("TK", "000100000099B");
  EXPECT_TRUE(r.ErrorFiscal);
  EXPECT_EQ(documento(), "");
}

TEST_F(Impresion, DeTresComprobantesFallaElSegundo) {
  modelo("HASAR SMH/P-615F");
  ScriptedDialogs dialogos;
  int linea = 0;
  fiscal::EjecucionFiscal r = ejecucion("TK", "000100000042B");
  r.ListaID = QStringLiteral("1,2,3");
  ConLineas impresion(r, {{"Tornillo", "00001.000", "0000150.00"}});
  impresion.cierra = true;
  impresion.antesDeLinea = [&] {
    if (++linea == 2) rechazaProxima();
  };
  dialogos.expectMsgBox().prompt(QStringLiteral("Error en Formato registro TORNILLO"));
  esperaRecuperacion(dialogos);
  impresion.Imprime();
  EXPECT_TRUE(r.ErrorFiscal);
  EXPECT_TRUE(r.FallaControlador);
  EXPECT_EQ(de("HASAR1", {"8", "10"}), lineas({"8 AbrirComprobanteFiscal(84)", "10 ImprimirItem(TORNILLO, 1, 150, 21, 0)",
                                               "8 AbrirComprobanteFiscal(84)", "10 ImprimirItem(TORNILLO, 1, 150, 21, 0)"}));
  EXPECT_EQ(de("hasarkv", {}), "");
  EXPECT_EQ(s.cuenta("hasarkv", QStringLiteral("CierraConexion")), 1);
}

TEST_F(Impresion, FaltaDePapelYRechazos) {
  struct Caso {
    const char* nombre;
    simfiscal::Fallas fallas;
    int okPapel;  // OK answers to the paper prompt
    bool imprime;
  };
  const Caso casos[] = {
      {"papel dos veces, luego sigue", {.faltaPapelHastaOk = 2}, 2, true},
      {"papel y rechazo juntos fallan", {.rechazaLlamada = 1, .faltaPapelHastaOk = 1}, 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    modelo("HASAR SMH/P-615F");
    ScriptedDialogs dialogos;
    ConLineas* actual = nullptr;
    fiscal::EjecucionFiscal r = ejecucion("TK", "000100000042B");
    ConLineas impresion(r, {{"Tornillo", "00001.000", "0000150.00"}, {"Tuerca", "00001.000", "0000010.00"}});
    actual = &impresion;
    int linea = 0;
    impresion.antesDeLinea = [&] {
      if (++linea == 1) s.nucleo.fallas(c.fallas);
    };
    dialogos.expectMsgBox().prompt(QStringLiteral("FALTA PAPEL EN IMPRESORA FISCAL")).title(QStringLiteral("Atencion")).answer(ui::vbOK).times(c.okPapel);
    if (!c.imprime) {
      dialogos.expectMsgBox().prompt(QStringLiteral("Error en Formato registro TORNILLO"));
      esperaRecuperacion(dialogos);
    }
    actual->Imprime();
    EXPECT_EQ(r.ErrorFiscal, !c.imprime);
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("ImprimirItem")), c.imprime ? 2 : 1);
  }
}

TEST_F(Impresion, UnErrorDespuesDeLaAperturaCancelaSinReintentar) {
  modelo("HASAR SMH/P-615F");
  ScriptedDialogs dialogos;
  fiscal::EjecucionFiscal r = ejecucion("TK", "000100000042B");
  ConLineas impresion(r, {{"Tornillo", "00001.000", "0000150.00"}, {"Tuerca", "00001.000", "0000010.00"}});
  int linea = 0;
  impresion.antesDeLinea = [&] {
    if (++linea == 2) s.nucleo.enciende(false);
  };
  // The error dialog offers only OK: a Retry would print the line twice.
  dialogos.expectMsgBox().promptContains(QStringLiteral("IMPRIMIRCPTEFISCAL")).style(ui::vbOKOnly | ui::vbCritical);
  esperaRecuperacion(dialogos, 0);
  helper::progreso().Muestra(QStringLiteral("Grabando"));
  impresion.Imprime();
  EXPECT_TRUE(r.ErrorFiscal);
  EXPECT_TRUE(r.FallaControlador);
  EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("ImprimirItem")), 2);
  EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("AnulaComprobante")), 1);
  EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("AnulaDocumento")), 1);
  EXPECT_FALSE(helper::progreso().ventana().isShown());
}

TEST_F(Impresion, UnaDevolucionRechazadaMuestraElEstadoYTermina) {
  struct Caso {
    const char* tc;
    const char* id;
    const char* sufijo;
  } casos[] = {{"TK", "000100000042B", " articulo DEVUELTO"}, {"FC", "000100000011B", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tc);
    modelo("HASAR SMH/P-615F");
    ScriptedDialogs dialogos;
    fiscal::EjecucionFiscal r = ejecucion(c.tc, c.id);
    ConLineas impresion(r, {{"Devuelto", "00001.000", "0000010.00", "R"}});
    impresion.antesDeLinea = [&] { rechazaProxima(); };
    dialogos.expectMsgBox().prompt(QStringLiteral("Comando no válido para el estado fiscal") + QLatin1String(c.sufijo)).style(ui::vbOKOnly);
    impresion.Imprime();
    EXPECT_TRUE(r.ErrorFiscal);
    EXPECT_TRUE(r.FallaControlador);
    EXPECT_EQ(s.de("HASAR1").last(), QStringLiteral("36 LimpiaEstado"));
  }
}

TEST_F(Impresion, DatosDelClienteYLineasDeEncabezado) {
  configura("PFHeaderTrailer", "SI");
  configura("PFZona", "SI");
  modelo("HASAR SMH/P-615F", "30");
  base.execute(QStringLiteral("UPDATE V_MV_CPTE SET Nombre = 'Un nombre que pasa de treinta caracteres' WHERE ID = 1"));
  ScriptedDialogs dialogos;
  fiscal::EjecucionFiscal r = imprime("TK", "000100000042B");
  EXPECT_EQ(r.TipoCpteFiscal, QStringLiteral("G"));
  EXPECT_EQ(r.LetraIvaCliente, QStringLiteral("F"));
  EXPECT_EQ(r.RespIvaFiscal, QStringLiteral("C"));
  EXPECT_EQ(r.RespIvaFiscalCodigo, 67);
  EXPECT_EQ(r.NombreClienteFiscal, QStringLiteral("UN NOMBRE QUE PASA DE TREINTA "));
  EXPECT_EQ(r.TipoDocumentoFiscalCodigo, 48);
  EXPECT_EQ(r.NroDocumentoFiscal, QString());
  EXPECT_EQ(r.AlicuotaIva, QStringLiteral("21.00"));
  EXPECT_EQ(de("HASAR1", {"1", "26", "11", "27", "57"}),
            lineas({"1 Puerto(1)", "26 PreciosSinIVA(False)", "11 Opcion11(True)", "27 Opcion27(True)", "57 Encabezado(3, Cuenta: C1)",
                    "57 Encabezado(4, (V1) Vendedor d - Dep. (D1) Central)", "57 Encabezado(5, (CO) Contado - ( VTO: ) )",
                    "57 Encabezado(11, obs)", "57 Encabezado(12, Norte)", "57 Encabezado(13, )", "57 Encabezado(14, )"}));

  configura("PFHeaderTrailer", "NO");
  modelo("HASAR SMH/P-615F");
  r = imprime("FC", "000100000011B");
  EXPECT_EQ(r.NroDocumentoFiscal, QStringLiteral("012345678"));
  EXPECT_EQ(r.LeyendaDocumentoFiscal, QStringLiteral("DNI"));
  EXPECT_EQ(de("HASAR1", {"57"}), "");
  modelo("HASAR SMH/P-615F");
  r = imprime("TKFC", "000100000010A");
  EXPECT_EQ(r.NroDocumentoFiscal, QStringLiteral("20123456789"));
  EXPECT_EQ(r.LetraIvaCliente, QStringLiteral("I"));
  EXPECT_EQ(r.RespIvaFiscalCodigo, 73);
}

TEST_F(Impresion, SinControladorNoSeTocaNada) {
  modelo("HASAR SMH/P-615F");
  fiscal::estadoFiscal().gSinControladorFiscal = true;
  ScriptedDialogs dialogos;
  const fiscal::EjecucionFiscal r = imprime("TK", "000100000099B");
  EXPECT_FALSE(r.ErrorFiscal);
  EXPECT_TRUE(s.de("HASAR1").isEmpty());
}

TEST_F(Impresion, SegundaGeneracionRemitoVaAlPrimerControlSinArrancarYFalla) {
  modelo("HASAR SMH/PT-250F");
  ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("controlador fiscal no conectado")).answer(ui::vbAbort);
  esperaRecuperacion(dialogos);
  const fiscal::EjecucionFiscal r = imprime("RM", "000100000007R");
  EXPECT_TRUE(r.ErrorFiscal);
  EXPECT_TRUE(r.FallaControlador);
}

TEST_F(Impresion, SegundaGeneracionLineasSinEstado) {
  modelo("HASAR SMH/PT-250F");
  ScriptedDialogs dialogos;
  const fiscal::EjecucionFiscal r = imprime(
      "TK", "000100000042B", {{"Tornillo", "00001.000", "0000150.00"}, {"Devuelto", "00001.000", "0000010.00", "R", "000000001.00000000"}});
  EXPECT_FALSE(r.ErrorFiscal);
  EXPECT_EQ(r.BaseImporteFiscal, 84);
  const std::string item = QString::number(controlador::kOpImprimirItem2).toStdString();
  const std::string descuento = QString::number(controlador::kOpImprimirDescuentoItem).toStdString();
  EXPECT_EQ(de("hasarkv", {item.c_str(), descuento.c_str()}),
            item + " ImprimirItem(TORNILLO, 1, 150, 7, 21, 77, 36, 0, 48, 84, 1, )\n" + descuento +
                " ImprimirDescuentoItem(DEVUELTO, 11, 48, 84)");
  // No status is read after a line.
  EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("IndicadorError")), 1);
}
