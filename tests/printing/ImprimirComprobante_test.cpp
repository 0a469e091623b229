// The report choice of a stored voucher's print on a recording renderer: per kind the report, the
// selection and the sort field; accounting kinds print their entries; company formulas, the
// payment footer and the apostrophes in the values.
#include "printing/ImprimirFixture.h"

#include <gtest/gtest.h>

namespace imprimircomprobante_test {
using namespace imprimirtest;

namespace {

const QString kEmpresa = cfg(QStringLiteral("NOMBRE"), QStringLiteral("Comercio O'Brien S.A.")) +
                         cfg(QStringLiteral("cuit"), QStringLiteral("30-71234567-9")) +
                         cfg(QStringLiteral("CONDIVAEMPRESA"), QStringLiteral("1")) +
                         cfg(QStringLiteral("CALLE"), QStringLiteral("O'Higgins")) +
                         cfg(QStringLiteral("LOCALIDAD"), QStringLiteral("Rosario")) +
                         cfg(QStringLiteral("CPOSTAL"), QStringLiteral("2000")) +
                         cfg(QStringLiteral("TELEFONO"), QStringLiteral(" 341-4440000 ")) +
                         QStringLiteral("INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('1', 'Responsable Inscripto')\n");

const char* const kClave = "'PC1|ANA'";

struct CasoTipo {
  const char* tc;
  const char* id;
  const char* reporte;    // the caller's code
  const char* archivo;    // the report printed
  const char* seleccion;
  const char* orden;
  const char* textos;     // the three trailing texts joined by "|"
};

}  // namespace

TEST(ImprimirComprobante, CadaTipoEligeReporteSeleccionYOrden) {
  const QString sel = QStringLiteral("{Aux_MV_CPte.USUARIO} = ") + QLatin1String(kClave);
  const CasoTipo casos[] = {
      {"FC", "000100000042A", "", "FC-A.rpt",
       " {V_MV_CPTE.TC} = 'FC  ' AND {V_MV_CPTE.IDCOMPROBANTE} = '000100000042A' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 AND "
       "{Aux_MV_CPte.USUARIO} = 'PC1|ANA'",
       "", "||"},
      {"OP", "000100000007X", "", "OP-X.rpt",
       " {V_MV_CPTE.TC} = 'OP  ' AND {V_MV_CPTE.IDCOMPROBANTE} = '000100000007X' ", "+{V_Mv_CpteInsumos.Id}", "opSub||"},
      {"PEC", "000100000001X", "", "COMANDA.rpt",
       "{V_MV_CPTE.IDCOMPROBANTE} = '000100000001X' AND {V_MV_CPTE.TC} = 'PE'", "", "||"},
      {"T3", "000100000003X", "", "RP_MV_3ros.rpt", "({v_mv_cpte.tc} = 'OT') and ({V_MV_CPTE.IDCOMPROBANTE} = '000100000003X' )",
       "", "||"},
      {"LQ", "000100000004X", "", "RP_Liq_Com.rpt", "{V_MV_CPTE.IDCOMPROBANTE} = '000100000004X' AND {V_MV_CPTE.TC} = 'OT'", "",
       "||"},
      {"OPG", "000100000005X", "RETIGAN", "RETIGAN",
       "{V_MV_CPTE.TC} = 'OPG ' AND  {V_MV_CPTE.IDCOMPROBANTE} = '000100000005X'", "", "||"},
      {"OPG", "000100000005X", "", "OPG-X.rpt",
       "{V_MV_CPTE.TC} = 'OPG ' AND  {V_MV_CPTE.IDCOMPROBANTE} = '000100000005X' and {AUX_MV_CPTE.USUARIO} = 'PC1|ANA'", "",
       "||"},
      {"PG", "000100000006X", "RETIGAN", "RETIGAN.rpt",
       "{V_MV_CPTE.TC} = 'PG  ' AND  {V_MV_CPTE.IDCOMPROBANTE} = '000100000006X'", "", "||"},
      {"PG", "000100000006X", "", "LiqOPG.rpt",
       "{AUX_MV_CPTE.TC} = 'PG  ' AND {AUX_MV_CPTE.USUARIO} = 'PC1|ANA' AND  {AUX_MV_CPTE.IDCOMPROBANTE} = '000100000006X' AND "
       "{AUX_MV_CPTE.IDCOMPLEMENTO} = 0",
       "", "||"},
      {"CBCT", "000300000020X", "", "CBCT-X.rpt",
       " {AUX_MV_CPTE.TC} = 'CBCT' AND  {AUX_MV_CPTE.IDCOMPROBANTE} = '000300000020X' AND {AUX_MV_CPTE.IDCOMPLEMENTO} = 0 AND "
       " {AUX_MV_CPTE.USUARIO} = 'PC1|ANA'",
       "", "||"},
      {"AutOt", "000100000008X", "", "AutOT.rpt",
       " {V_MV_CPTE.TC} = 'OT  ' AND {V_MV_CPTE.IDCOMPROBANTE} = '000100000008X' AND {V_MV_CPTE.IDCOMPLEMENTO} = 0 AND "
       "{Aux_MV_CPte.USUARIO} = 'PC1|ANA'",
       "+{Aux_Mv_Cpte.ID}", "||"},
      {"RMC", "000100000009R", "", "RMC-R.rpt",
       "{C_MV_CPTE.IDCOMPROBANTE} = '000100000009R' AND {C_MV_CPTE.TC} = 'RMC'", "", "RP_CPTESER||RP_CpteObs"},
      // A kind in no row prints with what the caller gave.
      {"ZZ", "000100000010X", "", "", "", "", "||"},
  };
  for (const CasoTipo& c : casos) {
    // "AutOt" has no print setting of its own (the kind column holds four characters).
    Prueba p(kEmpresa + (qstrlen(c.tc) > 4 ? QString()
                                           : ajuste(QLatin1String(c.tc), QString(QLatin1String(c.id)).right(1), QStringLiteral("Pantalla"))));
    p.formularios({"FC-A.rpt", "OP-X.rpt", "COMANDA.rpt", "RP_MV_3ros.rpt", "RP_Liq_Com.rpt", "OPG-X.rpt", "RETIGAN.rpt",
                   "LiqOPG.rpt", "CBCT-X.rpt", "AutOT.rpt", "RMC-R.rpt"});
    if (QLatin1String(c.tc) == QLatin1String("ZZ")) p.dialogos.expectMsgBox().promptContains(QStringLiteral("No se encuentra el Formulario"));
    p.imprime(QLatin1String(c.tc), QLatin1String(c.id), QLatin1String(c.reporte));
    SCOPED_TRACE(std::string(c.tc) + " " + c.reporte);
    if (!*c.archivo) {
      EXPECT_TRUE(p.grabador.copias.isEmpty());
      continue;
    }
    ASSERT_EQ(p.grabador.copias.size(), 1);
    const Copia& k = p.grabador.copias[0];
    EXPECT_EQ(k.reporte, QLatin1String(c.archivo));
    EXPECT_EQ(k.seleccion, QLatin1String(c.seleccion));
    EXPECT_EQ(k.orden, QLatin1String(c.orden));
    EXPECT_EQ(QStringList(k.textos.begin(), k.textos.end()).join(QLatin1Char('|')), QLatin1String(c.textos));
    EXPECT_EQ(p.grabador.fines, QList<int>{30});
  }
  (void)sel;
}

TEST(ImprimirComprobante, LosTiposContablesImprimenSusAsientos) {
  Prueba p(kEmpresa + tipo(QStringLiteral("AJ"), QStringLiteral("CONTABLE")));
  p.imprime(QStringLiteral("RN"), QStringLiteral("000100000011X"));
  p.imprime(QStringLiteral("AJ"), QStringLiteral("000100000012X"));
  EXPECT_TRUE(p.grabador.copias.isEmpty());
  EXPECT_TRUE(p.grabador.fines.isEmpty());
  EXPECT_EQ(p.impresion.asientos, (QStringList{QStringLiteral("RN|000100000011X||0"), QStringLiteral("AJ|000100000012X||0")}));
  EXPECT_TRUE(p.contable);
}

TEST(ImprimirComprobante, FormulasDeEmpresaSegunElTipo) {
  Prueba p(kEmpresa + tipo(QStringLiteral("FC"), QStringLiteral("STOCK")) + ajuste(QStringLiteral("FC"), QStringLiteral("A"), QStringLiteral("Pantalla")) +
           ajuste(QStringLiteral("IR"), QStringLiteral("X"), QStringLiteral("Pantalla")) +
           ajuste(QStringLiteral("NC"), QStringLiteral("A"), QStringLiteral("Pantalla")));
  p.formularios({"FC-A.rpt", "IR-OC.rpt", "NC-A.rpt", "STK5.rpt"});
  const QStringList adicional{QStringLiteral("Recibo = '1'"), QString()};

  // An ordinary voucher: the company, its VAT condition and CUIT, the caller's formulas.
  p.imprime(QStringLiteral("NC"), QStringLiteral("000100000013A"), QString(), -1, adicional);
  ASSERT_EQ(p.grabador.copias.size(), 1);
  const Copia& nc = p.grabador.copias[0];
  EXPECT_EQ(nc.formulas.mid(0, 7),
            (QStringList{QStringLiteral("NombreEmpresa = 'Comercio O''Brien S.A.'"), nc.formulas[1],
                         QStringLiteral("Localidad= 'Rosario'"), QStringLiteral("CodigoPostal= '2000'"),
                         QStringLiteral("Telefono= 'Telefono:341-4440000'"), QStringLiteral("Condicion IVA= 'IVA:Responsable Inscripto'"),
                         QStringLiteral("CUIT= 'CUIT:30-71234567-9'")}));
  EXPECT_EQ(nc.formula(QStringLiteral("Direccion")).trimmed(), QStringLiteral("O'Higgins"));
  EXPECT_EQ(nc.formulas.last(), QString());  // always ends empty
  EXPECT_TRUE(nc.formulas.contains(QStringLiteral("Recibo = '1'")));
  // The renderer reads the doubled apostrophe as one.
  EXPECT_EQ(nc.formula(QStringLiteral("NombreEmpresa")), QStringLiteral("Comercio O'Brien S.A."));
  EXPECT_FALSE(nc.formulas.join(QLatin1Char('|')).contains(QLatin1String("PieDePagina")));

  // "IR": no company, VAT or CUIT formulas, the caller's still.
  p.imprime(QStringLiteral("IR"), QStringLiteral("000100000014X"), QString(), -1, adicional);
  ASSERT_EQ(p.grabador.copias.size(), 2);
  EXPECT_EQ(p.grabador.copias[1].formulas, (QStringList{QStringLiteral("Recibo = '1'"), QString(), QString()}));
  EXPECT_EQ(p.grabador.copias[1].reporte, QStringLiteral("IR-OC.rpt"));

  // A stock voucher: only the footer of an "FC"; its selection starts from the stock view.
  p.imprime(QStringLiteral("FC"), QStringLiteral("000100000015A"), QString(), -1, adicional);
  ASSERT_EQ(p.grabador.copias.size(), 3);
  const Copia& stk = p.grabador.copias[2];
  EXPECT_EQ(stk.formulas.size(), 2);
  EXPECT_TRUE(stk.formulas[0].startsWith(QLatin1String("PieDePagina = '")));
  EXPECT_TRUE(stk.seleccion.startsWith(QLatin1String(" {V_MV_STOCK.TC} = 'FC' AND {V_MV_STOCK.IDCOMPROBANTE} = '000100000015A'  AND  {V_MV_CPTE.TC}")))
      << stk.seleccion.toStdString();
}

TEST(ImprimirComprobante, PieDePaginaDelPago) {
  auto cuenta = [](const char* c, const char* d, const char* m) {
    return QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, DESCRIPCION, MedioDePago) VALUES ('%1', '%2', '%3')\n")
        .arg(QLatin1String(c), QLatin1String(d), QLatin1String(m));
  };
  const QString cobro =
      cuenta("1110", "Caja d''Italia", "EF") +
      QStringLiteral("INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) "
                     "VALUES ('CBCT', '0003', '00000020', 'X', '0001', '00000043', 'A')\n"
                     "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, FECHA) "
                     "VALUES (1, 'CBCT', '0003', '00000020', 'X', '1110', 'D', 1210.5, '2026-12-10T00:00:00')\n");
  Prueba p(kEmpresa + cobro + ajuste(QStringLiteral("FC"), QStringLiteral("A"), QStringLiteral("Pantalla")));
  p.formularios({"FC-A.rpt"});
  p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042A"));  // no receipt settled it
  p.imprime(QStringLiteral("FC"), QStringLiteral("000100000043A"));  // cash only
  ASSERT_EQ(p.grabador.copias.size(), 2);
  auto pie = [](const Copia& c) {
    for (const QString& f : c.formulas)
      if (f.startsWith(QLatin1String("PieDePagina"))) return f;
    return QString();
  };
  EXPECT_EQ(pie(p.grabador.copias[0]), QStringLiteral("PieDePagina = '      '"));
  EXPECT_EQ(pie(p.grabador.copias[1]), QStringLiteral("PieDePagina = 'Su pago: Caja d''Italia 1.210,50     '"));
  EXPECT_EQ(p.grabador.copias[1].formula(QStringLiteral("PieDePagina")), QStringLiteral("Su pago: Caja d'Italia 1.210,50     "));
}

TEST(ImprimirComprobante, ApostrofosEnLaSeleccionYUnaOpcionDesconocida) {
  Prueba p(kEmpresa + ajuste(QStringLiteral("FC"), QStringLiteral("A"), QStringLiteral("Pantalla")));
  p.formularios({"FC-A.rpt"});
  data::Session::current().ClaveEstacion = QStringLiteral("PC1|O'NEIL");
  p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042A"));
  ASSERT_EQ(p.grabador.copias.size(), 1);
  EXPECT_TRUE(p.grabador.copias[0].seleccion.endsWith(QLatin1String("{Aux_MV_CPte.USUARIO} = 'PC1|O''NEIL'")));
  // The renderer reads the whole text as conditions: the key is one value.
  const report::Seleccion s = report::leeSeleccion(p.grabador.copias[0].seleccion);
  EXPECT_EQ(s.condiciones.last().literal, QStringLiteral("'PC1|O''NEIL'"));

  p.dialogos.expectMsgBox().promptContains(QStringLiteral("\"Resumen\" no corresponde")).title(QStringLiteral("Aviso al Operador"));
  p.imprime(QStringLiteral("FC"), QStringLiteral("000100000042A"), QString(), -1, QStringList{QString()}, false,
            QStringLiteral("Resumen"));
  EXPECT_EQ(p.grabador.copias.size(), 1);
}

TEST(ImprimirComprobante, LaVarianteDosDeUnaOrdenDeTrabajo) {
  Prueba p(kEmpresa + ajuste(QStringLiteral("OT"), QStringLiteral("X"), QStringLiteral("Impresora"), 4, QStringLiteral("HP")) +
           reporte(QStringLiteral("OT-X"), {QStringLiteral("OT-X.rpt"), QStringLiteral("OT-X.RPT")}));
  p.formularios({"OT-X.rpt", "OT-X2.rpt"});
  p.imprime(QStringLiteral("OT"), QStringLiteral("000100000016X"), QStringLiteral("OT2"));
  EXPECT_EQ(p.reportes(), (QStringList{QStringLiteral("OT-X2.rpt"), QStringLiteral("OT-X2.rpt"), QStringLiteral("OT-X2.rpt"),
                                       QStringLiteral("OT-X2.rpt")}));
}
}  // namespace imprimircomprobante_test
