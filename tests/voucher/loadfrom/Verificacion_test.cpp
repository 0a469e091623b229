// The picked voucher's checks on stored vouchers: what is refused, what is locked, what is taken
// from the source's header.
#include "voucher/loadfrom/FixtureCarga.h"

#include "support/Texto.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>

namespace verificacion_test {
namespace {

using cargatest::Registro;
using cargatest::Toolbar;
using vouchertest::lit;

// A stored header: type, id, total (nullptr: NULL) and further columns with their SQL values.
QString cab(const char* tc, const char* id, const char* importe, const QString& columnas = QString(),
            const QString& valores = QString()) {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Importe") +
         (columnas.isEmpty() ? QString() : QStringLiteral(", ") + columnas) + QStringLiteral(") VALUES (") +
         lit(QLatin1String(tc)) + QStringLiteral(", ") + lit(QLatin1String(id)) + QStringLiteral(", 0, 'C1', ") +
         (importe ? QLatin1String(importe) : QLatin1String("NULL")) + (valores.isEmpty() ? QString() : QStringLiteral(", ") + valores) +
         QStringLiteral(")\n");
}

QString fixture() {
  return cab("RM  ", "000100000001R", "0") + cab("RM  ", "000100000002R", nullptr) + cab("RM  ", "000100000003R", "-10") +
         cab("RM  ", "000100000004R", "10") + cab("NP  ", "000100000001X", "10") + cab("NP  ", "000100000002X", "-5") +
         cab("NP  ", "000100000003X", "10") + cab("PR  ", "000100000001P", "5", QStringLiteral("APROBADO"), QStringLiteral("0")) +
         cab("PR  ", "000100000002P", "5") + cab("PR  ", "000100000003P", "5") +
         cab("RM  ", "000100000009R", "5", QStringLiteral("anulada"), QStringLiteral("1")) + cab("OT  ", "000100000001T", "5") +
         cab("OT  ", "000100000002T", "5", QStringLiteral("TCORIGEN, COMPROBANTEORIGEN, ANULADA"),
             QStringLiteral("'PR  ', '000100000003P', 0")) +
         cab("OT  ", "000100000003T", "5", QStringLiteral("TCORIGEN, COMPROBANTEORIGEN, ANULADA"),
             QStringLiteral("'PR  ', '000100000002P', 1")) +
         cab("FP  ", "000100000001F", "5", QStringLiteral("transporte_nombre, transporte_domicilio, UNegocio"),
             QStringLiteral("'Transportes Sur', 'Ruta 3 km 40', '0002'")) +
         // The order 3X has a finished preparation of a line still to invoice.
         QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD, CANTIDADAFACTURAR) VALUES "
                        "('NP  ', '000100000003X', 0, 'A1', 5, 5), ('NP  ', '000100000001X', 0, 'A1', 5, 5)\n"
                        "INSERT INTO MV_PREPARACION (IDPREPARACION, TC, IDCOMPROBANTE, FECHA_INICIO, FECHA_FINALIZACION) VALUES "
                        "(1, 'NP  ', '000100000003X', '2026-12-01', '2026-12-01'), (2, 'NP  ', '000100000001X', '2026-12-01', NULL)\n"
                        "INSERT INTO MV_PREPARACION_DETALLES (IDPREPARACION, IDARTICULO, TC, IDCOMPROBANTE) VALUES "
                        "(1, 'A1', 'NP  ', '000100000003X'), (2, 'A1', 'NP  ', '000100000001X')\n");
}

struct Verifica : Toolbar {
  Verifica() : Toolbar(fixture()) { carga->verificaReal = true; }
  // A press of `boton` picking `id` into a voucher of type `destino`; true when the lines came.
  bool carga_(int boton, const char* id, const char* destino) {
    tipo(destino);
    selector->id = QLatin1String(id);
    return pulsa(boton).contains(QStringLiteral("CargaLineas"));
  }
};

constexpr int kRM = 3, kNP = 4, kPR = 1, kOT = 2, kFP = 7;

TEST(VerificaComprobante, RechazosYCandadosPorClase) {
  struct Caso {
    const char* nombre;
    int boton;
    const char* id;
    const char* destino;
    std::vector<std::pair<const char*, const char*>> ajustes;
    const char* mensaje;  // nullptr: accepted
    bool detalle, encabezado, fijas;
    int reparto;
  } casos[] = {
      {"remito total 0", kRM, "000100000001R", "FC", {}, nullptr, false, false, false, 0},
      {"remito total nulo a NC", kRM, "000100000002R", "NC", {}, nullptr, false, false, false, 0},
      {"devolucion a NC", kRM, "000100000003R", "NC", {}, nullptr, true, false, true, -99},
      {"devolucion a FC", kRM, "000100000003R", "FC", {}, "Para procesar un Remito con total en negativo debe generar una Nota de Credito",
       false, false, false, 0},
      {"remito positivo a NC", kRM, "000100000004R", "NC", {},
       "Solamente puede hacer Nota de Credito por Remitos generados por Devolucion (Totales en negativo)", false, false, false, 0},
      {"remito a remito sin modificar", kRM, "000100000004R", "RM", {{"ModificaFaturaDeRemito", "NO"}}, nullptr, false, false, false, 0},
      {"remito a factura sin modificar", kRM, "000100000004R", "FC", {{"ModificaFaturaDeRemito", "no"}}, nullptr, true, true, false, 0},
      {"pedido sin modificar", kNP, "000100000003X", "FC", {{"ModificaFaturaDeRemito", "NO"}}, nullptr, true, false, false, 0},
      {"pedido a pedido sin preparar", kNP, "000100000001X", "NP", {{"FacturaNPPreparadas", "SI"}}, nullptr, false, false, false, 0},
      {"pedido sin preparar", kNP, "000100000001X", "FC", {{"FacturaNPPreparadas", "SI"}},
       "No puede Facturar esta nota de Pedido\r\nDebe ser preparada previamente", false, false, true, 0},
      {"pedido preparado", kNP, "000100000003X", "FC", {{"FacturaNPPreparadas", "SI"}}, nullptr, false, false, true, 0},
      {"pedido negativo", kNP, "000100000002X", "FC", {}, "Para procesar un Pedido con total en negativo debe generar una Nota de Credito",
       false, false, false, 0},
      {"pedido negativo a NC", kNP, "000100000002X", "NC", {}, nullptr, false, false, false, 0},
      {"presupuesto sin aprobar", kPR, "000100000001P", "FC", {{"NPSinAprobar", "NO"}}, "El Comprobante seleccionado no fue aprobado!!!!",
       false, false, false, 0},
      {"aprobacion nula", kPR, "000100000002P", "FC", {{"NPSinAprobar", "NO"}}, nullptr, false, false, false, 0},
      {"sin la clave no se pide aprobacion", kPR, "000100000001P", "FC", {}, nullptr, false, false, false, 0},
      {"anulado", kRM, "000100000009R", "FC", {}, "El Comprobante seleccionado fue anulado previamente!!!!", false, false, false, 0},
      {"ot sin modificar", kOT, "000100000001T", "FC", {{"ModificaFaturaDeOT", "NO"}}, nullptr, true, true, false, 0},
  };
  for (const Caso& c : casos) {
    Verifica t;
    for (const auto& [k, v] : c.ajustes) t.setCfg(QLatin1String(k), QLatin1String(v));
    if (c.mensaje) t.dialogs.expectMsgBox().prompt(QString::fromUtf8(c.mensaje));
    EXPECT_EQ(t.carga_(c.boton, c.id, c.destino), c.mensaje == nullptr) << c.nombre;
    EXPECT_EQ(t.form.estado.DetalleBloqueado, c.detalle) << c.nombre;
    EXPECT_EQ(t.form.estado.EncabezadoBloqueado, c.encabezado) << c.nombre;
    EXPECT_EQ(t.form.estado.FacturaNPPreparada, c.fijas) << c.nombre;
    EXPECT_EQ(t.form.estado.IdRepartoCarga, c.reparto) << c.nombre;
    EXPECT_EQ(t.dialogs.remaining(), 0) << c.nombre;
  }
}

TEST(VerificaComprobante, EstilosDeLosRechazos) {
  Verifica t;
  t.dialogs.expectMsgBox().style(ui::vbCritical).title(QStringLiteral("Aviso al Operador!!!"));
  t.carga_(kRM, "000100000009R", "FC");
  t.dialogs.expectMsgBox().style(ui::vbInformation).title(QStringLiteral("Aviso al Operador"));
  t.carga_(kRM, "000100000004R", "NC");
  t.setCfg(QStringLiteral("FacturaNPPreparadas"), QStringLiteral("SI"));
  t.dialogs.expectMsgBox().style(ui::vbCritical).title(QStringLiteral("Imposible Facturar NP"));
  t.carga_(kNP, "000100000001X", "FC");
  EXPECT_TRUE(t.form.estado.ReglaNPPreparadas);
}

TEST(VerificaComprobante, ElAplicadoYLosDatosDelOrigen) {
  Verifica t;
  ASSERT_TRUE(t.carga_(kRM, "000100000004R", "FC"));
  EXPECT_EQ(str(t.texto("AP_SUCURSAL") + t.texto("AP_NUMERO") + t.texto("AP_LETRA")), "000100000004R");

  // Changing a stored delivery note: its own number, no applied voucher.
  t.form.estado.ModificacionRemitos = true;
  ASSERT_TRUE(t.carga_(kRM, "000100000001R", "FC"));
  EXPECT_EQ(str(t.texto("SUCURSAL") + t.texto("NUMERO") + t.texto("LETRA")), "000100000001R");
  EXPECT_EQ(str(t.texto("AP_SUCURSAL") + t.texto("AP_NUMERO") + t.texto("AP_LETRA")), "");
  t.form.estado.ModificacionRemitos = false;

  // The delivery run's mode joins the note to the run.
  t.form.estado.RemitosReparto = true;
  ASSERT_TRUE(t.carga_(kRM, "000100000001R", "FC"));
  EXPECT_TRUE(t.form.estado.RemitoEnReparto);
  EXPECT_TRUE(t.form.ChkReparto->isChecked());
  EXPECT_FALSE(t.form.ChkReparto->isEnabled());
  t.form.estado.RemitosReparto = false;

  // The carrier: the name fills its 100 characters, so the save finds the address after them.
  t.form.estado.CuentaCtroDist = QStringLiteral("c1");
  ASSERT_TRUE(t.carga_(kFP, "000100000001F", "FC"));
  EXPECT_EQ(str(t.form.estado.LugarEntrega.mid(0, 100).trimmed()), "Transportes Sur");
  EXPECT_EQ(str(t.form.estado.LugarEntrega.mid(100, 100)), "Ruta 3 km 40");
  EXPECT_EQ(str(t.form.estado.gUnegocioDestino), "0002");  // the distribution centre's account
  // A source without a carrier name leaves the carrier as it was.
  ASSERT_TRUE(t.carga_(kRM, "000100000001R", "FC"));
  EXPECT_EQ(str(t.form.estado.LugarEntrega.mid(100, 100)), "Ruta 3 km 40");
  EXPECT_EQ(str(t.form.estado.gUnegocioDestino), "0002");

  // Not stored: no check, no lines, on to the supplier differences.
  t.tipo("FC");
  t.selector->id = QStringLiteral("000100000077R");
  const Registro r = t.pulsa(kRM);
  EXPECT_EQ(str(r.mid(2).join(QLatin1Char('|'))), "DiferenciasProveedor|CierraCarga");
}

TEST(VerificaComprobante, PresupuestoIncluidoEnUnaOrdenDeTrabajo) {
  for (const int respuesta : {ui::vbYes, ui::vbNo}) {
    Verifica t;
    t.dialogs.expectMsgBox()
        .prompt(QStringLiteral("El Presupuesto Seleccionado ( 000100000003P ) está incluido en la Orden de Trabajo ( 000100000002T) "
                               "¿Desea Realizar la Factura en base a la Orden de Trabajo ?"))
        .style(ui::vbYesNo + ui::vbQuestion)
        .title(QStringLiteral("Aviso al operador"))
        .answer(respuesta);
    ASSERT_TRUE(t.carga_(kPR, "000100000003P", "FC"));
    EXPECT_EQ(str(t.carga->fuente), respuesta == ui::vbYes ? "OT 000100000002T|0" : "PR 000100000003P| 0");
  }
  // Only an annulled work order holds the quotation: nothing is asked.
  Verifica t;
  ASSERT_TRUE(t.carga_(kPR, "000100000002P", "FC"));
  EXPECT_EQ(str(t.carga->fuente), "PR 000100000002P| 0");
}

TEST(CopiaRemitoTransporte, LasEntregasPendientesDelRemito) {
  Toolbar t;
  t.tipo("RM-O");
  t.caja("LETRA").setText(QStringLiteral("R"));
  t.selector->id = QStringLiteral("000100000008R");
  t.selector->complemento = QStringLiteral("0");
  t.carga->verificaReal = true;
  // The stage itself, in place of the recorded one.
  struct Real : cargatest::CargaPendientesGrabada {
    using CargaPendientesGrabada::CargaPendientesGrabada;
    void CopiaRemitoTransporte(voucher::CargaEnCurso& c) override { CargaPendientes::CopiaRemitoTransporte(c); }
  };
  t.carga = &t.form.instala<Real>(t.r);
  const Registro r = t.pulsa(8);
  EXPECT_EQ(str(r.value(1)), "Entregas RM 000100000008R| 0 [0] RM R");
  EXPECT_EQ(str(t.form.estado.ComplementoOrigen), " 0");
  EXPECT_TRUE(t.form.estado.CantidadesBloqueadas && t.form.estado.DetalleBloqueado && t.form.estado.CodigosBloqueados);
  EXPECT_EQ(str(t.texto("AP_SUCURSAL") + t.texto("AP_NUMERO") + t.texto("AP_LETRA")), "000100000008R");
  EXPECT_EQ(str(t.form.lblTC->text()), "RM");
}

}  // namespace
}  // namespace verificacion_test
