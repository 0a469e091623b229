// Where a stored voucher's print goes and how many times: the default destination, the printer,
// the destinations that print no report, the copy loop with its forms and labels, and the copies
// per article category of an order.
#include "printing/ImprimirFixture.h"

#include <gtest/gtest.h>

namespace copiasimpresion_test {
using namespace imprimirtest;
using R = helper::ClsReportes;

namespace {

// The gross income number and the starting date reappear in the Localidad and Direccion formulas
// of an electronic voucher's copies, so changing them here means changing the texts expected
// there.
const QString kEmpresa = cfg(QStringLiteral("NOMBRE"), QStringLiteral("Comercio Demo")) +
                         cfg(QStringLiteral("CONDIVAEMPRESA"), QStringLiteral("1")) +
                         cfg(QStringLiteral("NROINGRESOSBRUTOS"), QStringLiteral("921-123456-7")) +
                         cfg(QStringLiteral("INICIOACTIVIDADES"), QStringLiteral("01/03/2010"));

// The labels in the order the copies were recorded. A copy that failed or was skipped leaves no
// entry.
QStringList etiquetas(const Prueba& p) {
  QStringList r;
  for (const Copia& c : p.grabador.copias) r << c.formula(QStringLiteral("Encabezado"));
  return r;
}

}  // namespace

// With -1 the setting's text decides the destination; with 0 the caller's value is kept. The text
// still has its say in the second case: "Selectivo" prints nothing even when the caller passes 0.
// An unknown text ends as 0 and prints once.
TEST(CopiasImpresion, ElDestinoPorDefectoYElDelLlamador) {
  struct Caso {
    const char* destinoDefault;
    int16_t destino;    // the caller's
    int16_t devuelto;   // what Destino holds on return
    // Zero for the texts that print no report, which is also why the check of the copy's
    // destination further down is conditional.
    int copias;         // prints recorded
  } casos[] = {
      {"Pantalla", -1, R::DestinoPantalla(), 1},
      {"Impresora", -1, R::DestinoImpresora(), 1},
      {"E-M@ail", -1, R::DestinoEmail(), 1},
      {"Ninguno", -1, R::DestinoPantalla(), 1},  // the screen value
      {"Otra cosa", -1, 0, 1},
      {"Pantalla", 0, 0, 1},                      // the caller's destination kept
      {"Selectivo", 0, 0, 0},
      {"Selectivo", -1, 0, 0},
      {"Controlador Fiscal: Caja 1", -1, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.destinoDefault);
    Prueba p(kEmpresa + ajuste(QStringLiteral("FC"), QStringLiteral("B"), QLatin1String(c.destinoDefault), 1,
                               QStringLiteral("HP Laser|superior")));
    p.formularios({"FC-B.rpt"});
    EXPECT_EQ(p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042B"), QString(), c.destino), c.devuelto);
    // Fatal on purpose: the first copy is indexed below.
    ASSERT_EQ(p.grabador.copias.size(), c.copias);
    // The end of the run is recorded once in every case, also when no copy was printed.
    EXPECT_EQ(p.grabador.fines, QList<int>{30});
    if (c.copias) EXPECT_EQ(p.grabador.copias[0].destino, c.devuelto);
    EXPECT_TRUE(p.impresion.tickets.isEmpty());
  }
}

// The same kind of setting prints nothing in the table above; with the deferred flag on, the
// voucher gets its ordinary report, once.
TEST(CopiasImpresion, ElControladorFiscalImprimeEnLaEdicionDeProcesoDiferido) {
  Prueba p(kEmpresa + ajuste(QStringLiteral("FC"), QStringLiteral("B"), QStringLiteral("Controlador Fiscal: Caja 1")));
  p.formularios({"FC-B.rpt"});
  p.impresion.diferido = true;
  p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042B"));
  EXPECT_EQ(p.grabador.copias.size(), 1);
}

// The order variants PECO, PEBA and PEBR reach the ticket as plain "PE" and differ only in the two
// closing flags: PECO turns on the first, PEBA and PEBR the second. NP keeps its own code.
TEST(CopiasImpresion, LaComanderaImprimeUnTicket) {
  struct Caso {
    const char* tc;
    const char* ticket;
  } casos[] = {
      {"PE", "PE|000100000001X|Comandera : Cocina|0|0"},   {"PECO", "PE|000100000001X|Comandera : Cocina|1|0"},
      {"PEBA", "PE|000100000001X|Comandera : Cocina|0|1"}, {"PEBR", "PE|000100000001X|Comandera : Cocina|0|1"},
      {"NP", "NP|000100000001X|Comandera : Cocina|0|0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tc);
    Prueba p(kEmpresa + ajuste(QLatin1String(c.tc), QStringLiteral("X"), QStringLiteral("Comandera : Cocina")));
    // Report forms are there for these vouchers, so the empty list of copies checked below comes
    // from the destination.
    p.formularios({"ParteConsumoPE.rpt", "COMANDA_COCINA.rpt", "COMANDA_BAR.rpt", "COMANDA_BAR2.rpt", "NP-X.rpt"});
    // The caller's 0 does not turn the ticket into a screen print.
    p.imprime(QLatin1String(c.tc), QStringLiteral("000100000001X"), QString(), 0);
    EXPECT_EQ(p.impresion.tickets, QStringList{QLatin1String(c.ticket)});
    EXPECT_TRUE(p.grabador.copias.isEmpty());
  }
}

// Form and label are chosen by the copy's number, each with its own ceiling: the form slot stops
// at 4 and the label at the third, "TRIPLICADO". Copy 5 thus prints FC-B4.rpt labelled TRIPLICADO.
TEST(CopiasImpresion, CopiasConSusFormulariosYEtiquetas) {
  const QStringList cuatro{QStringLiteral("FC-B1.rpt"), QStringLiteral("FC-B2.rpt"), QStringLiteral("FC-B3.rpt"),
                           QStringLiteral("FC-B4.rpt")};
  {  // Five to the printer: slots 1, 2, 3, 4, 4; the printer set before every copy.
    // The blanks around the bar are deliberate: printer and complement must come out trimmed, as
    // "HP Laser" and "superior".
    Prueba p(kEmpresa + ajuste(QStringLiteral("FC"), QStringLiteral("B"), QStringLiteral("Impresora"), 5,
                               QStringLiteral(" HP Laser | superior ")) +
             reporte(QStringLiteral("FC-B"), cuatro));
    p.formularios({"FC-B1.rpt", "FC-B2.rpt", "FC-B3.rpt", "FC-B4.rpt"});
    p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042B"));
    EXPECT_EQ(p.reportes(), (QStringList{QStringLiteral("FC-B1.rpt"), QStringLiteral("FC-B2.rpt"), QStringLiteral("FC-B3.rpt"),
                                         QStringLiteral("FC-B4.rpt"), QStringLiteral("FC-B4.rpt")}));
    EXPECT_EQ(etiquetas(p), (QStringList{QStringLiteral("ORIGINAL"), QStringLiteral("DUPLICADO"), QStringLiteral("TRIPLICADO"),
                                         QStringLiteral("TRIPLICADO"), QStringLiteral("TRIPLICADO")}));
    for (const Copia& c : p.grabador.copias) {
      EXPECT_EQ(c.impresora, QStringLiteral("HP Laser"));
      EXPECT_EQ(c.complemento, QStringLiteral("superior"));
      // The whole formula text is compared, blanks around "=" included; electronic vouchers write
      // the same formula without them.
      EXPECT_EQ(c.nombradas[3], QStringLiteral("Encabezado = '") + c.formula(QStringLiteral("Encabezado")) + QLatin1Char('\''));
    }
  }
  {  // No copies set: one.
    Prueba p(kEmpresa + ajuste(QStringLiteral("FC"), QStringLiteral("B"), QStringLiteral("Pantalla"), 0));
    p.formularios({"FC-B.rpt"});
    p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042B"));
    EXPECT_EQ(p.grabador.copias.size(), 1);
  }
  {  // Three to the screen of one form: one window.
    Prueba p(kEmpresa + ajuste(QStringLiteral("FC"), QStringLiteral("B"), QStringLiteral("Pantalla"), 3));
    p.formularios({"FC-B.rpt"});
    p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042B"));
    EXPECT_EQ(p.grabador.copias.size(), 1);
  }
  {  // Three to the screen of three forms: three windows.
    // Same three copies as before, but each has a form of its own, so none is dropped as a repeat.
    // The fourth slot is filled and not reached.
    Prueba p(kEmpresa + ajuste(QStringLiteral("FC"), QStringLiteral("B"), QStringLiteral("Pantalla"), 3) +
             reporte(QStringLiteral("FC-B"), cuatro));
    p.formularios({"FC-B1.rpt", "FC-B2.rpt", "FC-B3.rpt", "FC-B4.rpt"});
    p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042B"));
    EXPECT_EQ(p.grabador.copias.size(), 3);
  }
  {  // A missing second form: said once; copies 1 and 3 print. UnaCopia prints only the first.
    // FC-B2.rpt is left out of the forms given below, which makes slot 2 the missing one.
    Prueba p(kEmpresa + ajuste(QStringLiteral("FC"), QStringLiteral("B"), QStringLiteral("Impresora"), 3, QStringLiteral("HP|")) +
             reporte(QStringLiteral("FC-B"), cuatro));
    p.formularios({"FC-B1.rpt", "FC-B3.rpt", "FC-B4.rpt"});
    // The report files say the missing slot once when they look it up; the copy loop once more.
    p.dialogos.expectMsgBox().promptContains(QStringLiteral("No se encuentra el Archivo"));
    // The copy loop's message names the base form, FC-B.rpt, and not the file of the slot.
    p.dialogos.expectMsgBox()
        .prompt(QStringLiteral("No se encuentra el Formulario ") + carpeta() + QStringLiteral("FC-B.rpt"))
        .title(QStringLiteral("Atención"))
        .style(ui::vbInformation);
    // This one belongs to the second print. It looks up the slots again, so the first message
    // returns, but it stops after copy 1 and the loop does not get to the missing slot.
    p.dialogos.expectMsgBox().promptContains(QStringLiteral("No se encuentra el Archivo"));
    p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042B"));
    EXPECT_EQ(p.reportes(), (QStringList{QStringLiteral("FC-B1.rpt"), QStringLiteral("FC-B3.rpt")}));
    // The label follows the copy's number and not how many were printed: with copy 2 skipped, copy
    // 3 is still TRIPLICADO.
    EXPECT_EQ(etiquetas(p), (QStringList{QStringLiteral("ORIGINAL"), QStringLiteral("TRIPLICADO")}));
    // The recorder accumulates across prints, so it is emptied to see the second one alone.
    p.grabador.copias.clear();
    p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042B"), QString(), -1, QStringList{QString()}, true);
    EXPECT_EQ(p.reportes(), QStringList{QStringLiteral("FC-B1.rpt")});
  }
}

// For an electronic voucher the number of copies comes from "copias_efactura" and not from the
// print setting: the setting asks for 4 here, yet an absent value or "0" gives one copy and "2"
// gives two.
TEST(CopiasImpresion, ElComprobanteElectronicoLlevaLaEtiquetaEnCodigoPostal) {
  const QString electronico = QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante) VALUES ('FC', '000300000101B')\n");
  struct Caso {
    const char* copiasEfactura;  // nullptr: absent
    int copias;
  } casos[] = {{nullptr, 1}, {"0", 1}, {"2", 2}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.copiasEfactura ? c.copiasEfactura : "ausente");
    Prueba p(kEmpresa + electronico + ajuste(QStringLiteral("FC"), QStringLiteral("B"), QStringLiteral("Impresora"), 4, QStringLiteral("HP|")) +
             (c.copiasEfactura ? cfg(QStringLiteral("copias_efactura"), QLatin1String(c.copiasEfactura)) : QString()));
    // Both forms exist, so choosing the electronic one is a decision and not a fallback. Its name
    // is reported with the capitals of the file as listed.
    p.formularios({"FC-B.rpt", "eFC-B.RPT"});
    p.imprime(QStringLiteral("FC"), QStringLiteral("000300000101B"));
    ASSERT_EQ(p.grabador.copias.size(), c.copias);
    EXPECT_EQ(p.reportes().value(0), QStringLiteral("eFC-B.RPT"));
    const Copia& k = p.grabador.copias[0];
    // Positions 0 to 2 carry the company's name, gross income number and starting date under
    // formula names that say something else; the label travels in CodigoPostal, at position 4.
    EXPECT_EQ(k.nombradas[0], QStringLiteral("NombreEmpresa='Comercio Demo'"));
    EXPECT_EQ(k.nombradas[1], QStringLiteral("Localidad='Ingresos Brutos: 921-123456-7'"));
    EXPECT_EQ(k.nombradas[2], QStringLiteral("Direccion='Inicio de Actividades: 01/03/2010'"));
    EXPECT_TRUE(k.nombradas[3].startsWith(QLatin1String("Encabezado='")));
    // The blank after the closing quote is part of the text compared.
    EXPECT_EQ(k.nombradas[4], QStringLiteral("CodigoPostal='ORIGINAL' "));
    if (c.copias == 2) EXPECT_EQ(p.grabador.copias[1].formula(QStringLiteral("CodigoPostal")), QStringLiteral("DUPLICADO"));
    // Every copy is named after the voucher itself: its PDF is proposed as "FC-B-0003-00000101".
    for (const Copia& k : p.grabador.copias) EXPECT_EQ(k.documento, QStringLiteral("FC-B-0003-00000101"));
    // The document name lives in the shared report object: every copy carried it, and it must be
    // empty once the run is over.
    EXPECT_TRUE(helper::reportes().Documento.isEmpty());
  }
}

// ---- Copies per article category of an order ----

namespace {

// idRubro is what the groups' category lists are matched against, so it is written with the same
// four digits, as in "0001".
QString articulo(const char* codigo, const char* rubro) {
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, idRubro) VALUES ('%1', 'Articulo %1', '%2')\n")
      .arg(QLatin1String(codigo), QLatin1String(rubro));
}

// Ties an article to an order, with the type fixed to NP. A group finds the line's category
// through the article's row, so the article must be inserted too.
QString linea(const char* id, const char* codigo) {
  return QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION) VALUES "
                        "('NP', '%1', 0, '%2', 'Articulo %2')\n")
      .arg(QLatin1String(id), QLatin1String(codigo));
}

// The setting's value is the printer, and its auxiliary value holds the two lists as
// "categories|units", each separated by commas. The parameters come in the opposite order to
// cfg's.
QString grupo(const char* clave, const char* valorAux, const char* impresora) {
  return cfg(QLatin1String(clave), QLatin1String(impresora), QLatin1String(valorAux));
}

// Two orders: one of unit 0003 with articles of categories 0001, 0002 and 0005, one of unit 0004.
const QString kPedidos = cpte(QStringLiteral("NP"), QStringLiteral("000100000001X"), QStringLiteral("100"), QStringLiteral("NULL"),
                              QStringLiteral("'0003'")) +
                         cpte(QStringLiteral("NP"), QStringLiteral("000100000002X"), QStringLiteral("100"), QStringLiteral("NULL"),
                              QStringLiteral("'0004'")) +
                         articulo("A1", "0001") + articulo("A2", "0002") + articulo("A5", "0005") + linea("000100000001X", "A1") +
                         linea("000100000001X", "A2") + linea("000100000001X", "A5") + linea("000100000002X", "A1") +
                         ajuste(QStringLiteral("NP"), QStringLiteral("X"), QStringLiteral("Impresora"), 2, QStringLiteral("Mostrador|"));

// The articles a group copy selects, read back as the renderer reads its selection.
QStringList articulos(const Copia& c) {
  // Takes the first condition on IDARTICULO, with its first literal and the rest of the list.
  // Literals keep their quotes, hence "'A1'" in the expected values. A selection without that
  // condition gives an empty list.
  for (const report::Condicion& k : report::leeSeleccion(c.seleccion).condiciones)
    if (k.campo.compare(QLatin1String("IDARTICULO"), Qt::CaseInsensitive) == 0) return QStringList{k.literal} + k.otros;
  return {};
}

}  // namespace

// A group prints when its unit list admits the order's unit, and it selects the articles whose
// category is in its other list. One empty list sets no limit: "|0003" takes all three articles of
// the 0003 order and nothing of the 0004 one. Without a bar, or with both lists blank, there is no
// group. "0005|0003,0009" needs both to match and leaves only A5.
TEST(ImpresionPorRubro, CadaGrupoImprimeLasLineasDeSusArticulos) {
  struct Caso {
    const char* nombre;
    QString grupos;
    const char* pedido;
    // Runs parallel to impresoras: entry g of both describes the same group copy.
    QList<QStringList> copias;  // per group copy, its articles
    QStringList impresoras;
  } casos[] = {
      {"sin grupos", QString(), "000100000001X", {}, {}},
      {"dos rubros, cualquier unidad", grupo("NPS_IMPRESION_COCINA", "0001,0002|", "Cocina | bandeja 2"), "000100000001X",
       {{"'A1'", "'A2'"}},
       {"Cocina"}},
      {"la unidad 0003", grupo("NPS_IMPRESION_UN3", "|0003", ""), "000100000001X", {{"'A1'", "'A2'", "'A5'"}}, {""}},
      {"la unidad 0003 en un pedido de otra", grupo("NPS_IMPRESION_UN3", "|0003", ""), "000100000002X", {}, {}},
      {"sin barra, o sin listas", grupo("NPS_IMPRESION_A", "0001", "X|") + grupo("NPS_IMPRESION_B", " | ", "X|"),
       "000100000001X", {}, {}},
      // "_" is no wildcard: NPSXIMPRESION is not a group.
      {"otra clave", grupo("NPSXIMPRESION_COCINA", "0001|", "X|"), "000100000001X", {}, {}},
      {"rubro y unidad", grupo("NPS_IMPRESION_C", "0005|0003,0009", "Barra|"), "000100000001X", {{"'A5'"}}, {"Barra"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Prueba p(kEmpresa + kPedidos + c.grupos);
    p.formularios({"NP-X.rpt"});
    p.imprime(QStringLiteral("NP"), QLatin1String(c.pedido));
    // Two ordinary copies, each followed by its group copies.
    const int porCopia = 1 + int(c.copias.size());
    // With one group the four records are ordinary, group, ordinary, group, so porCopia is 2 and
    // the ordinary copies sit at 0 and 2.
    ASSERT_EQ(p.grabador.copias.size(), 2 * porCopia);
    for (int copia = 0; copia < 2; ++copia) {
      const QString etiqueta = copia == 0 ? QStringLiteral("ORIGINAL") : QStringLiteral("DUPLICADO");
      EXPECT_EQ(p.grabador.copias[copia * porCopia].impresora, QStringLiteral("Mostrador"));
      for (int g = 0; g < c.copias.size(); ++g) {
        const Copia& k = p.grabador.copias[copia * porCopia + 1 + g];
        EXPECT_EQ(articulos(k), c.copias[g]);
        // The part before the bar, trimmed: "Cocina | bandeja 2" gives "Cocina". A group without a
        // printer records an empty name and does not borrow "Mostrador".
        EXPECT_EQ(k.impresora, c.impresoras[g]);
        // A group copy takes the label of the ordinary copy it follows.
        EXPECT_EQ(k.nombradas[3], QStringLiteral("Encabezado = '") + etiqueta + QLatin1Char('\''));
        EXPECT_TRUE(k.nombradas[0].isEmpty());
        // The group only narrows the voucher's own selection, by adding its articles after it;
        // losing the first part would let in lines of other orders.
        EXPECT_TRUE(k.seleccion.startsWith(p.grabador.copias[0].seleccion));
      }
    }
  }
}

// The order's setting asks for two copies, but being electronic it takes the 1 of
// "copias_efactura": one ordinary copy plus its group copy make two records.
TEST(ImpresionPorRubro, UnPedidoElectronicoLlevaSoloLaEtiquetaEnSusCopias) {
  Prueba p(kEmpresa + kPedidos + grupo("NPS_IMPRESION_COCINA", "0001|", "Cocina|") +
           QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante) VALUES ('NP', '000100000001X')\n") +
           cfg(QStringLiteral("copias_efactura"), QStringLiteral("1")));
  p.formularios({"NP-X.rpt"});
  p.imprime(QStringLiteral("NP"), QStringLiteral("000100000001X"));
  ASSERT_EQ(p.grabador.copias.size(), 2);
  EXPECT_EQ(p.grabador.copias[0].nombradas[0], QStringLiteral("NombreEmpresa='Comercio Demo'"));
  EXPECT_EQ(p.grabador.copias[0].nombradas[4], QStringLiteral("CodigoPostal='ORIGINAL' "));
  const Copia& grupo = p.grabador.copias[1];
  // The company's formulas and the CodigoPostal label stay with the ordinary copy. The group copy
  // has just the label, in Encabezado and in the spaced form used for non-electronic vouchers.
  EXPECT_EQ(grupo.nombradas, (std::array<QString, 5>{QString(), QString(), QString(), QStringLiteral("Encabezado = 'ORIGINAL'"),
                                                     QString()}));
  EXPECT_EQ(grupo.impresora, QStringLiteral("Cocina"));
}

// A copy the report object could not print goes to the common error routine: Ignore prints the
// next copy and ends the run; Abort leaves at once, without ending it.
TEST(CopiasImpresion, UnaCopiaQueFallaVaAlErrorDeLaRutina) {
  // The two answers share the same failure on the first of three copies, so any difference in the
  // records comes from the answer alone.
  for (const int respuesta : {ui::vbIgnore, ui::vbAbort}) {
    SCOPED_TRACE(respuesta);
    Prueba p(kEmpresa + ajuste(QStringLiteral("FC"), QStringLiteral("B"), QStringLiteral("Impresora"), 3, QStringLiteral("HP|")));
    p.formularios({"FC-B.rpt"});
    p.grabador.fallaEn = 1;
    p.dialogos.expectMsgBox().promptContains(QStringLiteral("La impresora no responde")).answer(respuesta);
    p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042B"));
    // The failed copy is not recorded and its label is not handed on: after Ignore the list starts
    // at DUPLICADO.
    EXPECT_EQ(etiquetas(p), respuesta == ui::vbIgnore ? (QStringList{QStringLiteral("DUPLICADO"), QStringLiteral("TRIPLICADO")})
                                                      : QStringList{});
    EXPECT_EQ(p.grabador.fines, respuesta == ui::vbIgnore ? QList<int>{30} : QList<int>{});
  }
}
}  // namespace copiasimpresion_test
