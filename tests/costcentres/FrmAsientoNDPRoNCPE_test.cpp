// The pending-differences window prepared from a supplier return: its lines, the totals over
// lines with an account, the balancing of line 12, the line rule of the amount boxes, the bar's
// commands, the lookups and the code search.
#include "FrmAsientoNDPRoNCPEFixture.h"

#include "platform/runtime/Units.h"
#include "platform/ui/CodeSearchPopup.h"
#include "platform/ui/DialogService.h"
#include "lookup/Lib_FrmCons3.h"
#include "support/Texto.h"

#include <QFrame>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace frmasientondproncpe_test {
using cctest::Pendientes;
using costcentres::FrmAsientoNDPRoNCPE;

namespace {
QColor colorDe(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
}  // namespace

TEST(PendientesVentana, ControlesDeDiseno) {
  Pendientes p;
  const ui::ControlArray a = ui::WidgetRegistry::of(p.f.get()).array(QStringLiteral("txtFields"));
  EXPECT_EQ(a.Count(), 42);
  EXPECT_EQ(a.LBound(), 0);
  EXPECT_EQ(a.UBound(), 41);
  // A few of the table's rows: index -> DataField.
  const std::pair<int, const char*> filas[] = {{0, "LETRA"}, {1, "NUMERO"}, {2, "SUCURSAL"}, {3, "12H"}, {4, "FECHA"},
                                               {5, "CONCEPTO"}, {11, "1H"}, {12, "3H"}, {21, "7D"}, {30, "11"},
                                               {33, "12"}, {36, "1D"}, {39, "2H"}, {40, "12D"}, {41, "Motivo"}};
  for (const auto& [i, campo] : filas) EXPECT_EQ(str(ui::DataField(a(i))), campo) << i;
  EXPECT_EQ(p.f->EstadosNuevos().size(), 5);
  QStringList items;
  for (int i = 0; i < p.f->dpdEstadoNuevo->count(); ++i) items << p.f->dpdEstadoNuevo->itemText(i);
  EXPECT_EQ(items, FrmAsientoNDPRoNCPE::EstadosNuevos());
  EXPECT_EQ(str(items[0]), "0 - Pendiente de revision ");
  EXPECT_EQ(str(items[4]), "4 - Regularizado. ");
  EXPECT_TRUE(p.f->frmMotivo->isHidden());
  EXPECT_TRUE(p.f->chkImprimir->isChecked());
  EXPECT_FALSE(p.campo("1H").isEnabled());
  EXPECT_FALSE(p.campo("1D").isEnabled());
}

TEST(PendientesVentana, NotaDeCreditoPendienteConIVA) {
  Pendientes p;
  p.prepara();
  EXPECT_EQ(str(p.f->windowTitle()), "Diferencias Pendientes");
  EXPECT_EQ(str(p.f->TC), "NCPE");
  EXPECT_EQ(str(p.f->CmbTC->currentText()), "NC Pendiente");
  EXPECT_FALSE(p.f->CmbTC->isEnabled());
  EXPECT_EQ(str(p.texto("SUCURSAL") + p.texto("NUMERO") + p.texto("LETRA")), "000100000001X");
  // The numbering may not be edited: locked.
  for (const char* c : {"SUCURSAL", "NUMERO", "LETRA", "1"}) EXPECT_FALSE(p.campo(c).isEnabled()) << c;
  EXPECT_EQ(str(p.texto("1")), "P1");
  EXPECT_EQ(str(p.f->lblFields(1)->text()), "Proveedor Uno S.A.");
  EXPECT_EQ(str(p.texto("2")), "1160");
  EXPECT_EQ(str(p.f->lblFields(2)->text()), "Diferencias de mercaderia");
  EXPECT_EQ(str(p.texto("12")), "1150");
  EXPECT_EQ(str(p.f->lblFields(12)->text()), "IVA Credito Fiscal");
  EXPECT_EQ(str(p.f->lblFields(5)->text()), "...");
  EXPECT_EQ(str(p.texto("FECHA")), "15/06/2026");
  EXPECT_EQ(str(p.texto("CONCEPTO")), "Por Devolucion Remito: 0001 00000007R Proveedor Uno");
  EXPECT_EQ(str(p.texto("1D")), "121,00");
  EXPECT_EQ(str(p.texto("2H")), "100,00");
  // Unbalanced until a box is left.
  EXPECT_EQ(str(p.f->lblDif->text()), "21,00");
  EXPECT_EQ(colorDe(p.f->lblDif), rt::colorFromBgr(0xFF0000));
  EXPECT_FALSE(p.grabarActivo());
  p.sale();
  EXPECT_EQ(str(p.texto("12H")), "21,00");
  EXPECT_EQ(str(p.f->LblTotalDebe->text()), "121,00");
  EXPECT_EQ(str(p.f->LblTotalHaber->text()), "121,00");
  EXPECT_EQ(str(p.f->lblDif->text()), "0,00");
  EXPECT_EQ(colorDe(p.f->lblDif), QColor(Qt::black));
  EXPECT_TRUE(p.grabarActivo());
  // A credit above the debit is red and writes nothing.
  p.campo("12H").setText(QStringLiteral("30,00"));
  EXPECT_EQ(str(p.f->lblDif->text()), "-9,00");
  EXPECT_EQ(colorDe(p.f->lblDif), rt::colorFromBgr(0xFF));
  p.sale();
  EXPECT_EQ(str(p.texto("12H")), "30,00");
}

TEST(PendientesVentana, NotaDeDebitoSinIVA) {
  Pendientes p(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'NCPE_H2', '1160')\n"
                              "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'NCPE_H3', 'GASTO')\n"));
  p.prepara(true);
  EXPECT_TRUE(p.campo("1").isEnabled());
  EXPECT_TRUE(p.texto("1").isEmpty());
  EXPECT_EQ(str(p.texto("1H")), "100,00");
  EXPECT_EQ(str(p.texto("2D")), "100,00");
  EXPECT_TRUE(p.texto("1D").isEmpty());
  EXPECT_TRUE(p.texto("2H").isEmpty());
  // The other side's lines come from "NCPE_H" + line and every amount box is open.
  EXPECT_EQ(str(p.texto("3")), "GASTO");
  for (int n = 1; n <= 12; ++n)
    for (const char* lado : {"D", "H"}) {
      const QByteArray campo = QByteArray::number(n) + lado;
      EXPECT_TRUE(p.campo(campo.constData()).isEnabled()) << campo.constData();
    }
  const ui::WidgetRegistry& r = ui::WidgetRegistry::of(p.f.get());
  EXPECT_EQ(r.TabIndex(&p.campo("1")), 5);
  EXPECT_EQ(r.TabIndex(&p.campo("1D")), 6);
  EXPECT_EQ(r.TabIndex(&p.campo("12H")), 40);
  EXPECT_EQ(p.campo("1D").palette().color(QPalette::Base), rt::colorFromBgr(0x80000004));
  // Line 1 has no account yet: its credit is not counted, line 12 takes it all.
  p.sale();
  EXPECT_EQ(str(p.texto("12H")), "100,00");
  EXPECT_TRUE(p.grabarActivo());
}

TEST(PendientesVentana, Linea12SinCuentaTomaLaDeIVACompras) {
  Pendientes p(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'CuentaDifMercaderiaIVA'\n"));
  p.prepara();
  EXPECT_TRUE(p.texto("12").trimmed().isEmpty());
  p.sale();
  EXPECT_EQ(str(p.f->CondIVA), "   1");
  EXPECT_EQ(str(p.texto("12")), "1150");
  EXPECT_EQ(str(p.texto("12H")), "21,00");
}

TEST(PendientesVentana, ImportesSinCuentaNoCuentan) {
  Pendientes p;
  p.prepara();
  p.campo("5D").setText(QStringLiteral("50,00"));
  EXPECT_EQ(str(p.f->LblTotalDebe->text()), "121,00");
  p.campo("5").setText(QStringLiteral("GASTO"));
  EXPECT_EQ(str(p.f->LblTotalDebe->text()), "171,00");
}

TEST(PendientesVentana, ReglaDeLineaEnCadaLinea) {
  Pendientes p;
  p.prepara();
  for (int n = 2; n <= 12; ++n) {
    const QByteArray linea = QByteArray::number(n), debe = linea + "D", haber = linea + "H";
    p.campo(debe.constData()).clear();
    p.campo(haber.constData()).clear();
    p.campo(linea.constData()).clear();
    EXPECT_EQ(p.teclea(debe.constData(), QLatin1Char('5')), 0) << n << " sin cuenta";
    EXPECT_EQ(p.teclea(haber.constData(), QLatin1Char('5')), 0) << n << " sin cuenta";
    p.campo(linea.constData()).setText(QStringLiteral("GASTO"));
    EXPECT_EQ(p.teclea(debe.constData(), QLatin1Char('5')), '5') << n;
    p.campo(haber.constData()).setText(QStringLiteral("1"));
    EXPECT_EQ(p.teclea(debe.constData(), QLatin1Char('5')), 0) << n << " con haber";
    p.campo(haber.constData()).clear();
    p.campo(debe.constData()).setText(QStringLiteral("1"));
    EXPECT_EQ(p.teclea(haber.constData(), QLatin1Char('5')), 0) << n << " con debe";
  }
  // Enter never reaches a box; letters never reach an amount.
  EXPECT_EQ(p.teclea("CONCEPTO", QChar(13)), 0);
  EXPECT_EQ(p.teclea("CONCEPTO", QLatin1Char('a')), 'a');
  p.campo("3").setText(QStringLiteral("GASTO"));
  p.campo("3D").clear();
  p.campo("3H").clear();
  EXPECT_EQ(p.teclea("3D", QLatin1Char('a')), 0);
}

TEST(PendientesAcciones, CerrarCancelarYLoQueNoHaceNada) {
  Pendientes p;
  p.prepara();
  p.f->SQLTemp = QStringLiteral("\rALGO");
  for (const char* a : {"NUEVO", "BORRAR", "PLANILLA", "REPORTE", "OTRA"}) {
    p.f->UtilKit1_click(QLatin1String(a));
    EXPECT_EQ(str(p.f->SQLTemp), "\rALGO") << a;
  }
  // CANCELAR empties the boxes; only the remembered accounts come back, the locks stay.
  p.f->UtilKit1_click(QStringLiteral("cancelar"));
  EXPECT_TRUE(p.texto("1D").isEmpty());
  EXPECT_TRUE(p.texto("CONCEPTO").isEmpty());
  EXPECT_TRUE(p.texto("SUCURSAL").isEmpty());
  EXPECT_EQ(str(p.texto("2")), "1160");
  EXPECT_FALSE(p.campo("1").isEnabled());
  EXPECT_TRUE(p.grabarActivo());  // both totals zero
  p.f->UtilKit1_click(QStringLiteral("CERRAR"));
  EXPECT_TRUE(p.f->SQLTemp.isEmpty());
  EXPECT_EQ(p.f->result(), QDialog::Rejected);
}

TEST(PendientesAcciones, ConsultarSegunElTagDelCuadro) {
  Pendientes p;
  p.prepara();
  // No box focused yet, and a box without a Tag: nothing is asked.
  p.f->CmdConsultar();
  p.f->txtFields_GotFocus(p.campo("CONCEPTO"));
  p.f->UtilKit1_click(QStringLiteral("CONSULTAR"));
  EXPECT_TRUE(p.dialogs.asked().empty());
  // An account picked in the lookup is checked at once: its description shows. Headings are
  // not offered.
  p.f->txtFields_GotFocus(p.campo("4"));
  p.dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    auto& lista = static_cast<lookup::Lib_FrmCons3&>(d);
    QTreeWidgetItem* elegida = nullptr;
    for (int i = 0; i < lista.ListView1->topLevelItemCount(); ++i) {
      QTreeWidgetItem* fila = lista.ListView1->topLevelItem(i);
      for (int c = 0; c < fila->columnCount(); ++c) {
        EXPECT_NE(str(fila->text(c).trimmed()), "TIT");
        if (fila->text(c).trimmed() == QLatin1String("GASTO")) elegida = fila;
      }
    }
    ASSERT_NE(elegida, nullptr);
    lista.ListView1->setCurrentItem(elegida);
    elegida->setSelected(true);
    lista.CmdAceptar_Click();
  });
  p.f->UtilKit1_click(QStringLiteral("CONSULTAR"));
  EXPECT_EQ(str(p.texto("4")), "GASTO");
  EXPECT_EQ(str(p.f->lblFields(4)->text()), "Gastos varios");
  // A refused pick shows its message at once.
  p.f->txtFields_GotFocus(p.campo("5"));
  p.dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([](QDialog& d) {
    auto& lista = static_cast<lookup::Lib_FrmCons3&>(d);
    for (int i = 0; i < lista.ListView1->topLevelItemCount(); ++i) {
      QTreeWidgetItem* fila = lista.ListView1->topLevelItem(i);
      for (int c = 0; c < fila->columnCount(); ++c)
        if (fila->text(c).trimmed() == QLatin1String("CAJA")) {
          lista.ListView1->setCurrentItem(fila);
          fila->setSelected(true);
        }
    }
    lista.CmdAceptar_Click();
  });
  p.dialogs.expectMsgBox().prompt(QStringLiteral("La cuenta ingresada no puede ser un Medio de Pago.")).style(16).title(
      QStringLiteral("Aviso al operador..."));
  p.f->UtilKit1_click(QStringLiteral("CONSULTAR"));
  EXPECT_TRUE(p.f->HayError);
}

TEST(PendientesBusqueda, ElCodigoElegidoSeValidaYLaCajaNoVeConexion) {
  Pendientes p;
  p.prepara();
  p.f->txtFields_GotFocus(p.campo("4"));
  p.campo("4").setText(QStringLiteral("GA"));
  int k = 'A';
  p.f->txtFields_KeyUp(p.campo("4"), k, 0);
  EXPECT_TRUE(p.f->BusquedaCodigo1->CadenaConexion.isEmpty());
  EXPECT_EQ(str(p.f->BusquedaCodigo1->TextoBusqueda), "GA");
  ASSERT_TRUE(p.f->BusquedaCodigo1->isVisibleTo(p.f.get()));
  EXPECT_EQ(p.f->BusquedaCodigo1->filas(), 1);
  // Enter in the list chooses; the box takes the code, is checked and the list goes.
  QTest::keyClick(p.f->BusquedaCodigo1->focusProxy() ? p.f->BusquedaCodigo1->focusProxy() : p.f->BusquedaCodigo1,
                  Qt::Key_Return);
  EXPECT_EQ(str(p.texto("4")), "GASTO");
  EXPECT_EQ(str(p.f->lblFields(4)->text()), "Gastos varios");
  EXPECT_FALSE(p.f->BusquedaCodigo1->isVisibleTo(p.f.get()));
  // Motives list only those of "NCPE".
  costcentres::FuenteBusquedaNCPE fuente;
  const auto motivos = fuente.busca(QStringLiteral("V_TA_MOTIVOCPRA"), QString(), QString());
  ASSERT_EQ(motivos.size(), 1u);
  EXPECT_EQ(str(motivos[0].codigo), "DEV");
  EXPECT_FALSE(fuente.puedeBuscar(QStringLiteral("FECHA")));
}

TEST(PendientesCampoValida, CadaCuadroYSuMensaje) {
  struct Caso {
    const char* campo;
    const char* valor;
    const char* mensaje;   // nullptr: passes
    const char* queda;     // the box afterwards
  };
  const Caso casos[] = {
      {"FECHA", "", "Debe informar la fecha del Asiento Contable!!!", "15/06/2026"},
      {"FECHA", "31/02/2026", "La Fecha Ingresada no es válida!!!", "31/02/2026"},
      {"FECHA", "01/07/2026", nullptr, "01/07/2026"},
      {"SUCURSAL", "", "Se requiere un valor numerico", ""},
      {"NUMERO", "", "Se requiere un valor numerico", ""},
      {"NUMERO", "42", nullptr, "00000042"},
      {"LETRA", "Q", " La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M", "Q"},
      {"MOTIVO", "DEV", nullptr, "DEV"},
      {"MOTIVO", "OTRO", "El motivo ingresado es inexistente", "OTRO"},
      {"MOTIVO", "", nullptr, ""},
      {"4", "G1", nullptr, "GASTO"},
      {"4", "NOPE", "Cuenta Inexistente...", "NOPE"},
      {"4", "TIT", "La cuenta ingresada no es imputable.", "TIT"},
      {"4", "CAJA", "La cuenta ingresada no puede ser un Medio de Pago.", "CAJA"},
      {"4", "RESERV", "La Cuenta: RESERV está reservada.", "RESERV"},
      {"4", "p1", "La Cuenta: P1 ya esta informada en la linea 1.", "p1"},
      {"1", "P1", nullptr, "P1"},
      {"4", "", nullptr, ""},
      {"2D", "-5", "El importe no puede estar en negativo ", "-5,00"},
      {"12H", "7", nullptr, "7,00"},
  };
  for (const Caso& c : casos) {
    Pendientes p;
    p.prepara();
    p.campo("1").setText(QStringLiteral("P1"));
    if (c.mensaje)
      p.dialogs.expectMsgBox().prompt(QString::fromUtf8(c.mensaje)).style(16).title(QStringLiteral("Aviso al operador..."));
    p.campo(c.campo).setText(QString::fromUtf8(c.valor));
    p.f->CampoValida(p.campo(c.campo));
    EXPECT_EQ(p.f->HayError, c.mensaje != nullptr) << c.campo << " " << c.valor;
    EXPECT_EQ(str(p.texto(c.campo)), c.queda) << c.campo << " " << c.valor;
  }
}

TEST(PendientesCampoValida, DescripcionesYNumeracion) {
  Pendientes p;
  p.prepara();
  p.campo("4").setText(QStringLiteral("G1"));
  p.f->CampoValida(p.campo("4"));
  EXPECT_EQ(str(p.f->lblFields(4)->text()), "Gastos varios");
  p.campo("4").clear();
  p.f->CampoValida(p.campo("4"));
  EXPECT_EQ(str(p.f->lblFields(4)->text()), "...");
  p.campo("MOTIVO").setText(QStringLiteral("DEV"));
  p.f->CampoValida(p.campo("MOTIVO"));
  EXPECT_EQ(str(p.f->lblMot->text()), "Devolucion");
  // "7" becomes "0007" and brings the next number, not while saving.
  p.campo("NUMERO").setText(QStringLiteral("99"));
  p.campo("SUCURSAL").setText(QStringLiteral("7"));
  p.f->Grabando = true;
  p.f->CampoValida(p.campo("SUCURSAL"));
  EXPECT_EQ(str(p.texto("SUCURSAL")), "0007");
  EXPECT_EQ(str(p.texto("NUMERO")), "99");
  p.f->Grabando = false;
  p.campo("SUCURSAL").setText(QStringLiteral("7"));
  p.f->CampoValida(p.campo("SUCURSAL"));
  EXPECT_EQ(str(p.texto("SUCURSAL")), "0007");
  EXPECT_EQ(str(p.texto("NUMERO")), "00000001");
  EXPECT_FALSE(p.f->HayError);
}

TEST(PendientesCampoValida, ComprobanteYaCargadoSalvoAlModificar) {
  Pendientes p(QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA) VALUES (1, 'NCPE', '0001', "
                              "'00000001', 'X', 'P1')\n"));
  p.prepara();
  // The proposal skips the stored number; the operator types it.
  EXPECT_EQ(str(p.texto("NUMERO")), "00000002");
  p.campo("NUMERO").setText(QStringLiteral("00000001"));
  p.dialogs.expectMsgBox().prompt(QStringLiteral("El Comprobante ya fue cargado.")).style(16);
  p.f->CampoValida(p.campo("LETRA"));
  EXPECT_TRUE(p.f->HayError);
  p.f->Modificando = true;
  p.sale();
  ASSERT_TRUE(p.grabarActivo());
  p.campo("FECHA").setEnabled(true);
  p.f->CampoValida(p.campo("LETRA"));
  EXPECT_FALSE(p.f->HayError);
  // The letter's check switches the save off and locks the date.
  EXPECT_FALSE(p.grabarActivo());
  EXPECT_FALSE(p.campo("FECHA").isEnabled());
}

TEST(PendientesCampoValida, TopeDelComprobanteOrigen) {
  for (const double tope : {0.0, 150.0, 100.0}) {
    Pendientes p;
    p.prepara();
    p.f->Tope = rt::Money::fromDouble(tope);
    if (tope == 100.0)
      p.dialogs.expectMsgBox().prompt(QStringLiteral("El importe no puede superar el valor del comprobante origen: 100")).style(16);
    p.f->CampoValida(p.campo("1D"));
    EXPECT_EQ(p.f->HayError, tope == 100.0) << tope;
  }
}
}  // namespace frmasientondproncpe_test
