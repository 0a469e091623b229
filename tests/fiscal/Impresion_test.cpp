// The fiscal print of saved vouchers on the simulator's in-process controls: the selection,
// the header and opening for each kind and model, the item routine, the refusals and the
// recovery.
#include "ImpresionFixture.h"

namespace impresion_test {
using namespace impresiontest;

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
       "79 DocumentoReferencia(1, 000100000007R)\n72 AbrirDNFH(114, 1)\n73 ImprimirItemRemito(TORNILLO, 1)\n76 CerrarDNFH",
       ""},
      {"factura B a consumidor final", "HASAR SMH/P-615F", "FC", "000100000011B", "",
       "30 DatosCliente(JUAN PEREZ, 012345678, 48, 67, MITRE 5)\n8 AbrirComprobanteFiscal(49)", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    modelo(c.modelo);
    ScriptedDialogs dialogos;
    // A delivery note with nothing on it is refused at its close.
    std::vector<Linea> l;
    if (std::string(c.tc) == "RM") l.push_back({"Tornillo", "00001.000", "0000150.00"});
    const fiscal::EjecucionFiscal r =
        imprime(c.tc, c.id, l, [&](fiscal::EjecucionFiscal& e) { e.FacturaAsociada = QString::fromUtf8(c.factura); });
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
                                 "17 ImprimirTextoNoFiscal(DEV 00001.000 0000001.00)", "76 CerrarDNFH"}));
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
  EXPECT_EQ(de("HASAR1", {"10", "50"}), lineas({"10 ImprimirItem(TORNILLO, 1, 150, 21, 0)", "10 ImprimirItem(VINO, 2, 14, 21, 0.8333)",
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

// A unit whose print buffer stays full took the second line never: it is not counted, the print
// fails as after any error once the document is open (the unit answers, so the recovery asks
// all five times), and the save will annul the voucher.
TEST_F(Impresion, UnaLineaQueLaUnidadNoTomaNoCuentaComoImpresa) {
  modelo("HASAR SMH/P-615F");
  ScriptedDialogs dialogos;
  fiscal::EjecucionFiscal r = ejecucion("TK", "000100000042B");
  ConLineas impresion(r, {{"Tornillo", "00001.000", "0000150.00"}, {"Tuerca", "00001.000", "0000010.00"}});
  s.nucleo.limpiaDiario();
  s.nucleo.fallas({.ocupado = {QStringLiteral("Item"), 2}, .vecesOcupado = 1000});
  dialogos.expectMsgBox().promptContains(QStringLiteral("El controlador fiscal no tomó el comando (ítem)")).style(ui::vbOKOnly | ui::vbCritical);
  esperaRecuperacion(dialogos);
  impresion.Imprime();
  EXPECT_TRUE(r.ErrorFiscal);
  EXPECT_TRUE(r.FallaControlador);
  EXPECT_EQ(r.LineasImpresas, 1);
  QStringList items;
  for (const QString& l : s.nucleo.impreso())
    if (l.startsWith(QLatin1String("Item "))) items << l;
  EXPECT_EQ(items, (QStringList{QStringLiteral("Item TORNILLO x 1.000 a 150.00")}));
  EXPECT_EQ(dialogos.remaining(), 0);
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
}  // namespace impresion_test
