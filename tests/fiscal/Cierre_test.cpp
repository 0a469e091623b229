// The closing of the fiscal print (discount, perceptions, subtotal, payments, close; credit
// notes by model; delivery-note copies; the second generation's rounding line) and the totals
// check that brings the stored voucher in line with the controller, on the simulator and SQLite.
#include "ImpresionFixture.h"

#include "data/Session.h"
#include "platform/db/Trace.h"
#include "platform/runtime/Conversions.h"
#include "totals/TotalesEntorno.h"
#include "totals/clsTotales.h"

#include <QFile>

namespace cierre_test {
using namespace impresiontest;

namespace {

const QString kCierre129 = fiscal::ComandoFiscal(129, {});

// The print settings of the voucher form: `copias` copies of every type.
struct Copias : fiscal::ImpresoraComprobante {
  int16_t copias = 0;
  QStringList pedidos;
  void ObtieneImpresoraComprobante(const QString& TC, const QString& Letra, QString&, int16_t& Copias, int32_t&, QString&,
                                   QString&) override {
    pedidos << TC.trimmed() + QLatin1Char(' ') + Letra;
    Copias = copias;
  }
};

// The form's totals object, with no window.
struct Totales {
  std::unique_ptr<totals::TotalesEntorno> entorno = totals::CreaTotalesEntorno();
  totals::clsTotales t{*entorno, {}};
  Totales() { t.mTotal = rt::Money::fromDouble(100); }
};

class Cierre : public Impresion {
 public:
  Cierre() { data::Session::current().DecimalesImportes = QStringLiteral("2"); }

  // An article line of a voucher: quantity 1, its price with VAT, its rate (0: exempt).
  void articulo(const char* tc, const char* id, const char* descripcion, double importe, double alicuota = 21) {
    const double neto = importe / (1 + alicuota / 100);
    base.execute(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IdArticulo, Descripcion, "
                                "Cantidad, Importe, Importe_S_IVA, Exento, alicIva) VALUES ('%1', '%2', 0, 'A1', '%3', 1, %4, "
                                "%5, %6, %7)")
                     .arg(QLatin1String(tc), QLatin1String(id), QLatin1String(descripcion))
                     .arg(importe, 0, 'f', 4)
                     .arg(neto, 0, 'f', 4)
                     .arg(alicuota == 0 ? 1 : 0)
                     .arg(alicuota));
  }
  void guardado(int id, const char* columnas) {
    base.execute(QStringLiteral("UPDATE V_MV_CPTE SET %1 WHERE ID = %2").arg(QLatin1String(columnas)).arg(id));
  }
  // From the call of `nombre` on HASAR1 on, the unit behaves as `f` says.
  void alLlamar(const char* nombre, simfiscal::Fallas f) {
    const QString n = QLatin1String(nombre);
    s.nucleo.alAnotar([this, n, f](const simfiscal::Llamada& l) {
      if (l.frente == QLatin1String("HASAR1") && l.nombre == n) s.nucleo.fallas(f);
    });
  }
  QString lee(const QString& sql, const char* campo) { return rt::toText(base.firstValue(sql, QLatin1String(campo))); }
};

std::string op2(int64_t id) { return QString::number(id).toStdString(); }

}  // namespace

TEST_F(Cierre, FacturaPrimeraGeneracion) {
  modelo("HASAR SMH/P-615F");
  articulo("FC  ", "000100000011B", "Tornillo", 121);
  guardado(8, "Importe = 116.38, RETIBR_Importe = 5.5, idProvincia = '20'");
  ScriptedDialogs dialogos;
  const fiscal::EjecucionFiscal r = imprimeTodo("FC", "000100000011B", [](fiscal::EjecucionFiscal& e) {
    // The controller takes amounts with two decimals.
    e.ImporteDescuento = rt::Money::fromDouble(10.12);
    e.ImporteEfectivo = rt::Money::fromDouble(100);
    e.ImporteTarjeta = rt::Money::fromDouble(15.875);
    e.MarcaAjuste = QStringLiteral("x");
  });
  EXPECT_FALSE(r.ErrorFiscal);
  EXPECT_EQ(de("HASAR1", {"43", "32", "33", "59", "14", "9"}),
            lineas({"43 DescuentoGeneral( Descuento , 10.12, True)", "32 Percepcion(IBtos.SC: , 5.5)", "59 Subtotal(False, 0)",
                    "14 ImprimirPago(Efectivo , 100)", "14 ImprimirPago(Tarjeta , 15.87)", "9 CerrarComprobanteFiscal"}));
  EXPECT_EQ(r.TotalFiscal, rt::Money::fromDouble(116.38));
  // The totals agree: no adjustment, the mark empty.
  EXPECT_EQ(r.MarcaAjuste, QString());
  EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("IVAComprobanteLinea")), 0);
}

TEST_F(Cierre, NotaDeCreditoPorModelo) {
  articulo("NC  ", "000100000005A", "Devuelto", 121);
  guardado(5, "RETIBR_Importe = 2, RetIVA_importe = 3");
  for (const char* m : {"HASAR SMH/P-441F", "HASAR SMH/PT-272F", "HASAR SMH/P-615F"}) {
    SCOPED_TRACE(m);
    modelo(m);
    ScriptedDialogs dialogos;
    const fiscal::EjecucionFiscal r =
        imprimeTodo("NC", "000100000005A", [](fiscal::EjecucionFiscal& e) { e.ImporteDescuento = rt::Money::fromDouble(10.125); });
    EXPECT_FALSE(r.ErrorFiscal);
    // Two decimals for a credit note's discount; the VAT perception through its own operation.
    EXPECT_EQ(de("HASAR1", {"43", "32", "33"}), lineas({"43 DescuentoGeneral( Descuento , 10.12, True)", "32 Percepcion(Perc.IB: , 2)",
                                                        "33 PercepcionIVA(Perc.IVA: , 3, 0)"}));
    const bool porTexto = QLatin1String(m) != QLatin1String("HASAR SMH/P-615F");
    EXPECT_EQ(porTexto ? s.de("HASAR1").filter(QStringLiteral("EnviarComando")).last() : QString(),
              porTexto ? QStringLiteral("4 EnviarComando(") + kCierre129 + QLatin1Char(')') : QString());
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("CerrarDNFH")), porTexto ? 0 : 1);
  }
}

TEST_F(Cierre, NotaDeCreditoSinPapelSegunModelo) {
  articulo("NC  ", "000100000005A", "Devuelto", 121);
  for (const char* m : {"HASAR SMH/P-441F", "HASAR SMH/PT-272F"}) {
    SCOPED_TRACE(m);
    modelo(m);
    s.nucleo.alAnotar([this](const simfiscal::Llamada& l) {
      if (l.frente == QLatin1String("HASAR1") && l.argumentos.value(0) == kCierre129) s.nucleo.fallas({.faltaPapelHastaOk = 1});
    });
    ScriptedDialogs dialogos;
    const bool p441 = QLatin1String(m) == QLatin1String("HASAR SMH/P-441F");
    if (p441) {
      dialogos.expectMsgBox().prompt(QStringLiteral("FALTA PAPEL EN IMPRESORA FISCAL")).answer(ui::vbOK);
    } else {
      esperaRecuperacion(dialogos);
    }
    const fiscal::EjecucionFiscal r = imprimeTodo("NC", "000100000005A");
    EXPECT_EQ(r.ErrorFiscal, !p441);
    s.nucleo.alAnotar({});
    s.nucleo.fallas({});
  }
}

TEST_F(Cierre, CopiasDelRemito) {
  articulo("RM  ", "000100000007R", "Tornillo", 121);
  Copias copias;
  fiscal::UsaImpresoraComprobante usa(&copias);
  const std::pair<int16_t, int> casos[] = {{0, 0}, {1, 0}, {3, 2}, {4, 3}, {6, 1}, {8, 1}};
  for (const auto& [pedidas, llamadas] : casos) {
    SCOPED_TRACE(pedidas);
    modelo("HASAR SMH/P-615F");
    copias.copias = pedidas;
    ScriptedDialogs dialogos;
    const fiscal::EjecucionFiscal r = imprimeTodo("RM", "000100000007R");
    EXPECT_FALSE(r.ErrorFiscal);
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("CopiaDocumento")), llamadas);
  }
  EXPECT_EQ(copias.pedidos.value(0), QStringLiteral("RM R"));
}

TEST_F(Cierre, UnCierreRechazadoSinTipoFalla) {
  // A document without fiscal kind and nothing to close: the controller refuses the close.
  modelo("HASAR SMH/P-615F");
  ScriptedDialogs dialogos;
  alLlamar("CerrarDNFH", {.rechazaLlamada = 1});
  esperaRecuperacion(dialogos);
  const fiscal::EjecucionFiscal r = imprimeTodo("PR", "000100000001X");
  EXPECT_TRUE(r.ErrorFiscal);
}

// Not ready after the subtotal, or a close the controller did not take: the document is
// cancelled and the print fails. A close that went through with a fault afterwards is printed.
TEST_F(Cierre, EstadosDespuesDelSubtotalYDelCierre) {
  struct Caso {
    const char* nombre;
    const char* llamada;
    simfiscal::Fallas fallas;
    bool falla;
    int cierres;  // op 9 sent
  };
  const Caso casos[] = {
      {"subtotal rechazado: se cancela sin cerrar", "Subtotal", {.rechazaLlamada = 1}, true, 0},
      {"cierre rechazado: sigue abierto, se cancela", "CerrarComprobanteFiscal", {.rechazaLlamada = 1}, true, 1},
      {"cerrado con falla de impresora: impreso", "CerrarComprobanteFiscal", {.falloImpresora = true}, false, 1},
  };
  articulo("TK  ", "000100000042B", "Tornillo", 121);
  guardado(1, "Importe = 121");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    modelo("HASAR SMH/P-615F");
    alLlamar(c.llamada, c.fallas);
    ScriptedDialogs dialogos;
    if (c.falla)
      esperaRecuperacion(dialogos);
    else
      dialogos.expectMsgBox().promptContains(QStringLiteral("El comprobante fiscal se cerró")).title(QStringLiteral("Aviso al operador"));
    const fiscal::EjecucionFiscal r = imprimeTodo("TK", "000100000042B");
    EXPECT_EQ(r.ErrorFiscal, c.falla);
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("CerrarComprobanteFiscal")), c.cierres);
    EXPECT_EQ(s.cuenta("HASAR1", QStringLiteral("AnulaComprobante")), c.falla ? 1 : 0);
    s.nucleo.alAnotar({});
    s.nucleo.fallas({});
  }
}

TEST_F(Cierre, SegundaGeneracionRedondeo) {
  struct Caso {
    const char* nombre;
    double controlador;
    std::string ajuste;  // empty: none
    int subtotales;
    bool falla;
  };
  const std::string ajuste = op2(controlador::kOpImprimirAjuste);
  const Caso casos[] = {
      {"un centavo menos: redondeo", 99.99, ajuste + " ImprimirAjuste(Redondeo, 0.01, 48, 84, , 7, 82)", 2, false},
      {"un centavo más: ajuste", 100.01, ajuste + " ImprimirAjuste(Ajuse por Redondeo, 0.01, 48, 84, , 7, 68)", 2, false},
      {"iguales: nada", 100, "", 1, false},
      {"una línea perdida no es redondeo", 90, "", 1, true},
  };
  guardado(1, "Importe = 100");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    base.execute(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS"));
    articulo("TK  ", "000100000042B", "Tornillo", c.controlador);
    modelo("HASAR SMH/PT-250F");
    ScriptedDialogs dialogos;
    if (c.falla) dialogos.expectMsgBox().promptContains(QStringLiteral("no coincide")).style(ui::vbCritical | ui::vbOKOnly);
    const fiscal::EjecucionFiscal r = imprimeTodo("TK", "000100000042B", [](fiscal::EjecucionFiscal& e) {
      e.ImporteEfectivo = rt::Money::fromDouble(100);
      e.MarcaAjuste = QStringLiteral("x");
    });
    EXPECT_EQ(r.ErrorFiscal, c.falla);
    EXPECT_EQ(de("hasarkv", {ajuste.c_str()}), c.ajuste);
    EXPECT_EQ(s.cuenta("hasarkv", QStringLiteral("ConsultarSubtotal")), c.subtotales);
    if (c.falla) {
      EXPECT_EQ(s.cuenta("hasarkv", QStringLiteral("CerrarDocumento")), 0);
      EXPECT_EQ(s.cuenta("hasarkv", QStringLiteral("Cancelar")), 1);
      continue;
    }
    EXPECT_EQ(r.TotalFiscal, rt::Money::fromDouble(100));
    EXPECT_EQ(de("hasarkv", {op2(controlador::kOpImprimirPago2).c_str()}),
              op2(controlador::kOpImprimirPago2) + " ImprimirPago(Efectivo, 100, 84, 48)");
    // The second generation never adjusts the stored amounts.
    EXPECT_EQ(r.MarcaAjuste, QString());
  }
}

TEST_F(Cierre, SegundaGeneracionDescuentoYPercepciones) {
  articulo("TK  ", "000100000042B", "Tornillo", 121);
  guardado(1, "Importe = 116.88, RETIBR_Importe = 5, RetIVA_importe = 1, idProvincia = '20'");
  modelo("HASAR SMH/PT-250F");
  ScriptedDialogs dialogos;
  imprimeTodo("TK", "000100000042B", [](fiscal::EjecucionFiscal& e) { e.ImporteDescuento = rt::Money::fromDouble(10.125); });
  const std::string ajuste = op2(controlador::kOpImprimirAjuste), tributo = op2(controlador::kOpImprimirOtrosTributos);
  EXPECT_EQ(de("hasarkv", {ajuste.c_str(), tributo.c_str()}),
            ajuste + " ImprimirAjuste(Bonificacion General, 10.125, 48, 84, , 7, 66)\n" + tributo +
                " ImprimirOtrosTributos(7, IBtos.SC: ...., 1, 5)\n" + tributo + " ImprimirOtrosTributos(6, Percepción IVA ...., 1, 1)");
}

// ---- The totals check ----

TEST_F(Cierre, UnTotalQueRedondeaIgualNoAjusta) {
  modelo("HASAR SMH/P-615F");
  s.nucleo.decimalesTotal(4);
  articulo("TK  ", "000100000042B", "Tornillo", 100.0049);
  guardado(1, "Importe = 100");
  ScriptedDialogs dialogos;
  const fiscal::EjecucionFiscal r = imprimeTodo("TK", "000100000042B", [](fiscal::EjecucionFiscal& e) { e.MarcaAjuste = "x"; });
  EXPECT_FALSE(r.ErrorFiscal);
  EXPECT_EQ(r.MarcaAjuste, QString());
  EXPECT_DOUBLE_EQ(rt::toDouble(base.firstValue(QStringLiteral("SELECT Importe FROM V_MV_CPTE WHERE ID = 1"), QStringLiteral("Importe"))), 100);
}

TEST_F(Cierre, ElAjusteEscribeLoQueDiceElControlador) {
  modelo("HASAR SMH/P-615F");
  articulo("TK  ", "000100000042B", "Al 21", 60.5);
  articulo("TK  ", "000100000042B", "Al 10.5", 22.1, 10.5);
  articulo("TK  ", "000100000042B", "Exento", 17.39, 0);
  guardado(1, "Importe = 100");
  Totales x;
  totals::clsTotales& totales = x.t;
  db::trace::setEnabled(true);
  QFile::remove(db::trace::filePath());
  ScriptedDialogs dialogos;
  const fiscal::EjecucionFiscal r = imprimeTodo("TK", "000100000042B", [&](fiscal::EjecucionFiscal& e) { e.Totales = &totales; });
  db::trace::setEnabled(false);
  EXPECT_FALSE(r.ErrorFiscal);
  EXPECT_EQ(r.MarcaAjuste, QStringLiteral("AJUSTARIMPORTES"));
  EXPECT_EQ(totales.mTotal, rt::Money::fromDouble(99.99));
  EXPECT_EQ(totales.mNetoGravado, rt::Money::fromDouble(70));
  EXPECT_EQ(totales.mNetoNoGravado, rt::Money::fromDouble(17.39));
  EXPECT_EQ(totales.mImporteIVA, rt::Money::fromDouble(10.5));
  EXPECT_EQ(totales.mImporteIVA2, rt::Money::fromDouble(2.1));
  EXPECT_EQ(totales.mAlicIVA, QStringLiteral("21"));
  EXPECT_EQ(totales.mAlicIVA2, rt::CStr(rt::Value(10.5)));
  // The record the save reads next holds the controller's figures, each rate's base beside its VAT.
  const totals::ImportesComprobante& i = totales.Importes();
  EXPECT_EQ(i.total, rt::Money::fromDouble(99.99));
  EXPECT_EQ(i.netoGravado, rt::Money::fromDouble(70));
  EXPECT_EQ(i.tasas[0], (totals::TasaIva{21, rt::Money::fromDouble(50), rt::Money::fromDouble(10.5), rt::Money()}));
  EXPECT_EQ(i.tasas[1], (totals::TasaIva{10.5, rt::Money::fromDouble(20), rt::Money::fromDouble(2.1), rt::Money()}));
  QFile f(db::trace::filePath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(f.readAll())
                  .contains(QStringLiteral(
                      "Update  V_MV_CPTE SET Importe = 99.99, NetoGravado = 70, NetoNoGravado = 17.39, Importe_S_IVa = 87.39, "
                      "ImporteIVA = 10.5, ImporteIVArec = 0, ImporteImpuestosInternos = 0, AlicIVA = 21, AlicIVA2 = 10.5, "
                      "AlicIVA3 = 0, AlicIVA4 = 0, ImporteIVA2 = 2.1, ImporteIVA3 = 0, NetoGravado1 = 50, NetoGravado2 = 20, NetoGravado3 = 0 "
                      "WHERE TC = 'TK  ' AND IDCOMPROBANTE = '000100000042B' AND "
                      "IDCOMPLEMENTO = 0")));
  const QString fila = QStringLiteral("SELECT * FROM V_MV_CPTE WHERE ID = 1");
  EXPECT_DOUBLE_EQ(rt::toDouble(base.firstValue(fila, QStringLiteral("Importe"))), 99.99);
  EXPECT_DOUBLE_EQ(rt::toDouble(base.firstValue(fila, QStringLiteral("Importe_S_IVa"))), 87.39);
  EXPECT_DOUBLE_EQ(rt::toDouble(base.firstValue(fila, QStringLiteral("AlicIva2"))), 10.5);
  const QString accion = QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES");
  EXPECT_EQ(lee(accion, "Tipo_accion"), QStringLiteral("M"));
  EXPECT_EQ(lee(accion, "SYSTEMUSER"), QStringLiteral("ajuste x redondeo automatico"));
  EXPECT_EQ(lee(accion, "IdComprobante"), QStringLiteral("000100000042B"));
}

// Each rate the controller reports goes to the slot the voucher's totals gave it, whatever the
// rate, and the row adds up to the controller's total.
TEST_F(Cierre, ElAjusteGuardaCadaTasaEnSuRanura) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<double, double>> lineas;  // price, rate
    const char* guardado;
    double iva[3], alicuota[3], neto, noGravado, internos;
  };
  const Caso casos[] = {
      {"10,5 % y exento, el 10,5 % en la primera", {{22.1, 10.5}, {17.39, 0}}, "Importe = 39.5, AlicIva = 10.5",
       {2.1, 0, 0}, {10.5, 0, 0}, 20, 17.39, 0},
      {"27 % y 21 %, en el orden del comprobante", {{12.7, 27}, {60.5, 21}}, "Importe = 73.21, AlicIva = 27, AlicIva2 = 21",
       {2.7, 10.5, 0}, {27, 21, 0}, 60, 0, 0},
      {"5 %, 2,5 % y 21 %", {{10.5, 5}, {10.25, 2.5}, {60.5, 21}}, "Importe = 81.26, AlicIva = 5, AlicIva2 = 2.5, AlicIva3 = 21",
       {0.5, 0.25, 10.5}, {5, 2.5, 21}, 70, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    base.execute(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS\nDELETE FROM V_MV_CPTEACCIONES\nUPDATE V_MV_CPTE SET TC = 'TK  ', AlicIva = 0, "
                                "AlicIva2 = 0, AlicIva3 = 0, ImporteIVA = 0, ImporteIVA2 = 0, ImporteIVA3 = 0, NetoGravado = 0, "
                                "ImporteImpuestosInternos = 0 WHERE ID = 1"));
    for (const auto& [precio, tasa] : c.lineas) articulo("TK  ", "000100000042B", "Linea", precio, tasa);
    guardado(1, c.guardado);
    modelo("HASAR SMH/P-615F");
    Totales x;
    ScriptedDialogs dialogos;
    const fiscal::EjecucionFiscal r = imprimeTodo("TK", "000100000042B", [&](fiscal::EjecucionFiscal& e) { e.Totales = &x.t; });
    EXPECT_EQ(r.MarcaAjuste, QStringLiteral("AJUSTARIMPORTES"));
    const auto col = [&](const char* c) {
      return rt::toDouble(base.firstValue(QStringLiteral("SELECT %1 FROM V_MV_CPTE WHERE ID = 1").arg(QLatin1String(c)), QLatin1String(c)));
    };
    const char* ivas[] = {"ImporteIVA", "ImporteIVA2", "ImporteIVA3"};
    const char* tasas[] = {"AlicIva", "AlicIva2", "AlicIva3"};
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(col(ivas[k]), c.iva[k], 1e-9) << ivas[k];
      EXPECT_NEAR(col(tasas[k]), c.alicuota[k], 1e-9) << tasas[k];
    }
    EXPECT_NEAR(col("NetoGravado"), c.neto, 1e-9);
    EXPECT_NEAR(col("NetoNoGravado"), c.noGravado, 1e-9);
    EXPECT_NEAR(col("ImporteImpuestosInternos"), c.internos, 1e-9);
    EXPECT_NEAR(col("NetoGravado") + col("NetoNoGravado") + col("ImporteIVA") + col("ImporteIVA2") + col("ImporteIVA3") +
                    col("ImporteImpuestosInternos"),
                col("Importe"), 1e-9);
    EXPECT_EQ(x.t.mImporteIVA3, rt::Money::fromDouble(c.iva[2]));
  }
}

TEST_F(Cierre, UnaLecturaQueNoCierraNoSeEscribe) {
  struct Caso {
    const char* nombre;
    std::function<void(Cierre&)> prepara;
  };
  const Caso casos[] = {
      // The one-call read-back of a debit note gives nothing: the row would lose its nets.
      {"lectura única de una nota de débito",
       [](Cierre& c) {
         c.base.execute(QStringLiteral("UPDATE V_MV_CPTE SET TC = 'ND  ' WHERE ID = 1"));
         c.base.execute(QStringLiteral("UPDATE V_MV_CPTEINSUMOS SET TC = 'ND  '"));
         fiscal::prnFiscal().HASAR1().Modelo(9999);
       }},
      // A fourth rate: the row has room for three.
      {"cuatro alícuotas",
       [](Cierre& c) {
         c.articulo("TK  ", "000100000042B", "Al 27", 12.7, 27);
         c.articulo("TK  ", "000100000042B", "Al 5", 10.5, 5);
         c.articulo("TK  ", "000100000042B", "Al 2.5", 10.25, 2.5);
         c.guardado(1, "Importe = 93.96");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    base.execute(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS\nDELETE FROM V_MV_CPTEACCIONES\nUPDATE V_MV_CPTE SET TC = 'TK  ' WHERE ID = 1"));
    articulo("TK  ", "000100000042B", "Al 21", 60.5);
    guardado(1, "Importe = 60.51");
    modelo("HASAR SMH/P-615F");
    c.prepara(*this);
    const double antes = rt::toDouble(base.firstValue(QStringLiteral("SELECT Importe FROM V_MV_CPTE WHERE ID = 1"), QStringLiteral("Importe")));
    const char* tc = lee(QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE ID = 1"), "TC").trimmed() == QLatin1String("ND") ? "ND" : "TK";
    Totales x;
    totals::clsTotales& totales = x.t;
    ScriptedDialogs dialogos;
    const fiscal::EjecucionFiscal r = imprimeTodo(tc, "000100000042B", [&](fiscal::EjecucionFiscal& e) { e.Totales = &totales; });
    EXPECT_FALSE(r.ErrorFiscal);
    EXPECT_EQ(r.MarcaAjuste, QString());
    EXPECT_EQ(totales.mTotal, rt::Money::fromDouble(100));
    EXPECT_DOUBLE_EQ(rt::toDouble(base.firstValue(QStringLiteral("SELECT Importe FROM V_MV_CPTE WHERE ID = 1"), QStringLiteral("Importe"))), antes);
    EXPECT_EQ(lee(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES"), "Tipo_accion"), QStringLiteral("ER"));
  }
}

// More than rounding apart after the close: a line the controller took otherwise. The operator
// reads both totals and the print fails, so the save annuls the voucher; nothing is rewritten.
// The controller's ticket stays closed in its memory: the box says to issue a credit note for
// it, under the controller's number.
TEST_F(Cierre, UnaDiferenciaQueNoEsRedondeoFallaLaImpresionConAmbosTotales) {
  articulo("TK  ", "000100000042B", "Al 21", 60.5);
  guardado(1, "Importe = 61");
  modelo("HASAR SMH/P-615F");
  s.nucleo.ultimoNumero(QStringLiteral("BC"), 76);
  Totales x;
  totals::clsTotales& totales = x.t;
  ScriptedDialogs dialogos;
  dialogos.expectMsgBox()
      .promptContains(QStringLiteral("El total del controlador fiscal (60,50) no coincide con el del comprobante (61,00). "
                                     "El controlador fiscal ya imprimió y cerró el ticket 0001-00000077 por $ 60,50, que "
                                     "queda en su memoria fiscal; el comprobante se anulará en el sistema. Emita una nota "
                                     "de crédito por el ticket 0001-00000077 del controlador fiscal"))
      .style(ui::vbCritical | ui::vbOKOnly)
      .title(QStringLiteral("Aviso al operador"));
  const fiscal::EjecucionFiscal r = imprimeTodo("TK", "000100000042B", [&](fiscal::EjecucionFiscal& e) {
    e.Totales = &totales;
    e.MarcaAjuste = QStringLiteral("x");
  });
  EXPECT_TRUE(r.ErrorFiscal);
  EXPECT_EQ(r.MarcaAjuste, QString());
  EXPECT_EQ(totales.mTotal, rt::Money::fromDouble(100));
  EXPECT_DOUBLE_EQ(rt::toDouble(base.firstValue(QStringLiteral("SELECT Importe FROM V_MV_CPTE WHERE ID = 1"), QStringLiteral("Importe"))), 61);
  EXPECT_EQ(lee(QStringLiteral("SELECT * FROM V_MV_CPTEACCIONES"), "Tipo_accion"), QStringLiteral("ER"));
  for (const auto& a : dialogos.asked())
    if (!a.expected) ADD_FAILURE() << "unexpected dialog: " << a.prompt.toStdString();
}

TEST_F(Cierre, UnUpdateQueFallaNoDejaNada) {
  modelo("HASAR SMH/P-615F");
  articulo("TK  ", "000100000042B", "Al 21", 60.5);
  guardado(1, "Importe = 60.51");
  base.execute(QStringLiteral("ALTER TABLE V_MV_CPTE DROP COLUMN AlicIva4"));
  Totales x;
  totals::clsTotales& totales = x.t;
  ScriptedDialogs dialogos;
  dialogos.expectMsgBox().promptContains(QStringLiteral("AlicIVA4"));
  const fiscal::EjecucionFiscal r = imprimeTodo("TK", "000100000042B", [&](fiscal::EjecucionFiscal& e) { e.Totales = &totales; });
  EXPECT_FALSE(r.ErrorFiscal);
  EXPECT_EQ(r.MarcaAjuste, QString());
  EXPECT_EQ(totales.mTotal, rt::Money::fromDouble(100));
  EXPECT_DOUBLE_EQ(rt::toDouble(base.firstValue(QStringLiteral("SELECT Importe FROM V_MV_CPTE WHERE ID = 1"), QStringLiteral("Importe"))), 60.51);
  EXPECT_EQ(base.count(QStringLiteral("V_MV_CPTEACCIONES")), 0);
}

TEST_F(Cierre, DosComprobantesNoSeMezclan) {
  modelo("HASAR SMH/P-615F");
  articulo("TK  ", "000100000042B", "Uno", 60.5);
  articulo("TK  ", "000100000043B", "Dos", 24.2);
  guardado(1, "Importe = 60.51");
  guardado(2, "Importe = 24.19");
  ScriptedDialogs dialogos;
  const fiscal::EjecucionFiscal r = imprimeTodo("TK", "000100000042B", [](fiscal::EjecucionFiscal& e) { e.ListaID = "1, 2"; });
  EXPECT_FALSE(r.ErrorFiscal);
  const auto importe = [&](int id, const char* col) {
    return rt::toDouble(base.firstValue(QStringLiteral("SELECT %1 FROM V_MV_CPTE WHERE ID = %2").arg(QLatin1String(col)).arg(id),
                                        QLatin1String(col)));
  };
  EXPECT_DOUBLE_EQ(importe(1, "Importe"), 60.5);
  EXPECT_DOUBLE_EQ(importe(1, "NetoGravado"), 50);
  EXPECT_DOUBLE_EQ(importe(2, "Importe"), 24.2);
  EXPECT_DOUBLE_EQ(importe(2, "NetoGravado"), 20);
  EXPECT_DOUBLE_EQ(importe(2, "ImporteIVA"), 4.2);
}

TEST_F(Cierre, UnTotalCeroNoSeComparaNiSeEscribe) {
  struct Ajuste : fiscal::ImpresionCpteFiscal {
    using ImpresionCpteFiscal::ImpresionCpteFiscal;
    void corre() { AjusteImportes(); }
  };
  modelo("HASAR SMH/P-615F");
  fiscal::EjecucionFiscal r = ejecucion("TK", "000100000042B");
  r.MarcaAjuste = QStringLiteral("tal cual");
  Ajuste(r).corre();
  EXPECT_EQ(r.MarcaAjuste, QStringLiteral("tal cual"));
  EXPECT_TRUE(s.de("HASAR1").isEmpty());
  EXPECT_EQ(base.count(QStringLiteral("V_MV_CPTEACCIONES")), 0);
}
}  // namespace cierre_test
