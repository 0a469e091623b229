// The voucher picker shown over stored vouchers: its rows, its search, its sorting and its answer.
#include "voucher/loadfrom/FixturePendientes.h"

#include "platform/ui/DialogService.h"
#include "support/ScriptedDialogs.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/loadfrom/ColumnasConsulta.h"
#include "voucher/loadfrom/FrmConsComprobantes.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace frmconscomprobantes_test {
namespace {

using voucher::FrmConsComprobantes;

struct Picker : pickertest::Pendientes {
  Picker() { cmn.NuevoFrmConsComprobantes = voucher::FabricaFrmConsComprobantes(nullptr); }

  // Opens the picker for the key; the script drives it while shown.
  void consulta(const char* clave, const char* filtro, std::function<void(FrmConsComprobantes&)> guion) {
    dialogs.expectModal().form(QStringLiteral("FrmConsComprobantes")).title(QStringLiteral("Consulta de Comprobantes")).drive([&](QDialog& d) {
      guion(static_cast<FrmConsComprobantes&>(d));
    });
    respuesta = complemento = proveedor = QStringLiteral("previo");
    cmn.ConsultaComprobante(QLatin1String(clave), respuesta, QLatin1String(filtro), complemento, proveedor);
  }

  static QStringList columna(const FrmConsComprobantes& f, int c) {
    QStringList r;
    for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i) r << f.ListView1->topLevelItem(i)->text(c);
    return r;
  }
  static void elige(FrmConsComprobantes& f, int fila) {
    f.ListView1->setCurrentItem(f.ListView1->topLevelItem(fila));
  }

  testsupport::ScriptedDialogs dialogs;
  voucher::ClsCmnCptes cmn;
  QString respuesta, complemento, proveedor;
};

TEST(FrmConsComprobantes, ListaVaciaYCancelarNoRespondenNada) {
  Picker p;
  p.consulta("FC/ANTICIPOS", " CUENTA = 'C9'", [](FrmConsComprobantes& f) {
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(f.ListView1->headerItem()->text(0), QStringLiteral("FECHA"));
    f.CmdAceptar->click();
  });
  EXPECT_EQ(p.respuesta, QString());
  EXPECT_EQ(p.complemento, QString());
  p.consulta("PR/PENDIENTES", "", [](FrmConsComprobantes& f) {
    Picker::elige(f, 0);
    f.CmdCancelar->click();
  });
  EXPECT_EQ(p.respuesta, QString());
  // The close box answers nothing either.
  p.consulta("PR/PENDIENTES", "", [](FrmConsComprobantes& f) {
    Picker::elige(f, 0);
    f.close();
  });
  EXPECT_EQ(p.respuesta, QString());
}

TEST(FrmConsComprobantes, PresupuestosYBusqueda) {
  Picker p;
  p.consulta("PR/PENDIENTES", "", [](FrmConsComprobantes& f) {
    EXPECT_EQ(f.TC, QStringLiteral("PR"));
    EXPECT_EQ(Picker::columna(f, 1), (QStringList{"000100000003P", "000100000002P", "000100000001P"}));
    EXPECT_EQ(Picker::columna(f, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(f.TxtNombre->text(), QStringLiteral("Buscar por nombre..."));
    // A number part and a name part: the number wins.
    f.TxtNombre->setText(QStringLiteral("O'Neil"));
    f.TxtNumero->setText(QStringLiteral("0003"));
    f.CmdBuscar->click();
    EXPECT_EQ(Picker::columna(f, 1), QStringList{"000100000003P"});
    f.TxtNumero->setText(QStringLiteral("BUSCAR POR NUMERO..."));
    f.CmdBuscar->click();
    EXPECT_EQ(Picker::columna(f, 1), QStringList{"000100000001P"});
    EXPECT_EQ(Picker::columna(f, 2), QStringList{"O'Neil"});
    Picker::elige(f, 0);
    QTest::keyClick(f.ListView1, Qt::Key_Return);  // Enter accepts
  });
  EXPECT_EQ(p.respuesta, QStringLiteral("000100000001P"));
  EXPECT_EQ(p.complemento, QStringLiteral("0"));
  EXPECT_EQ(p.proveedor, QString());
}

// By keys alone, as a cashier picks: the list taken by Tab (its first row made current), Home,
// Enter: the first row is the answer; Down moves to the next.
TEST(FrmConsComprobantes, ConTeclasLaFilaDelCursorEsLaRespuesta) {
  for (const bool baja : {false, true}) {
    SCOPED_TRACE(baja);
    Picker p;
    p.consulta("PR/PENDIENTES", "", [&](FrmConsComprobantes& f) {
      f.ListView1->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(QTest::qWaitFor([&] { return f.ListView1->hasFocus(); }, 5000));
      QTest::keyClick(f.ListView1, Qt::Key_Home);
      if (baja) QTest::keyClick(f.ListView1, Qt::Key_Down);
      QTest::keyClick(f.ListView1, Qt::Key_Return);
    });
    EXPECT_EQ(p.respuesta, baja ? QStringLiteral("000100000002P") : QStringLiteral("000100000003P"));
  }
}

TEST(FrmConsComprobantes, FilasDeOrdenesPedidosYRemitos) {
  Picker p;
  p.consulta("OT/PENDIENTES", "", [](FrmConsComprobantes& f) {
    EXPECT_EQ(Picker::columna(f, 2), (QStringList{"3", "0"}));
    EXPECT_EQ(Picker::columna(f, 4), (QStringList{"", ""}));
    // Without a filter the statement has no recording time: the date.
    EXPECT_EQ(f.ListView1->topLevelItem(1)->text(0), QDate::currentDate().toString(QStringLiteral("dd/MM/yy")));
    Picker::elige(f, 0);
    f.CmdAceptar->click();
  });
  EXPECT_EQ(p.respuesta, QStringLiteral("000100000002T"));
  EXPECT_EQ(p.complemento, QStringLiteral("3"));
  p.consulta("OT/PENDIENTES", " CUENTA = 'C1'", [](FrmConsComprobantes& f) {
    ASSERT_EQ(f.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), QStringLiteral("18/12/2026 10:11:12"));
    f.CmdCancelar->click();
  });
  // Pending orders: the unprepared one left out; the reference bold orange.
  p.consulta("NP/PENDIENTES", "", [](FrmConsComprobantes& f) {
    ASSERT_EQ(Picker::columna(f, 1), QStringList{"000100000001X"});
    QTreeWidgetItem* fila = f.ListView1->topLevelItem(0);
    EXPECT_EQ(fila->text(4), QStringLiteral("Entregar tarde"));
    EXPECT_TRUE(fila->font(4).bold());
    EXPECT_EQ(fila->foreground(4).color(), QColor(0xFF, 0x80, 0x00));
    EXPECT_FALSE(fila->icon(0).isNull());
    f.CmdCancelar->click();
  });
  p.consulta("RM/PENDIENTES", " CUENTA = 'C1'", [](FrmConsComprobantes& f) {
    ASSERT_EQ(Picker::columna(f, 1), (QStringList{"000100000003R", "000100000001R"}));
    QTreeWidgetItem* fila = f.ListView1->topLevelItem(1);
    EXPECT_EQ(fila->text(4), QStringLiteral("Obs remito"));
    EXPECT_FALSE(fila->font(4).bold());
    f.CmdCancelar->click();
  });
}

TEST(FrmConsComprobantes, OrdenesDeCompraMarcadas) {
  Picker p;
  p.ejecuta(QStringLiteral("INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, FECHA, Importe, ANULADA, APROBADO, "
                           "FINALIZADO, Garantia) VALUES ('OC  ', '000100000004O', 0, 'P1', 'Prov', '2026-12-04', 40, 0, 1, 0, 0)"));
  p.consulta("OC", "", [](FrmConsComprobantes& f) {
    ASSERT_EQ(Picker::columna(f, 2), (QStringList{"000100000004O", "000100000002O", "000100000001O"}));
    EXPECT_EQ(f.ListView1->topLevelItem(0)->text(1), QStringLiteral("P1 Prov"));
    for (int i = 0; i < 3; ++i) f.ListView1->topLevelItem(i)->setCheckState(0, Qt::Checked);
    Picker::elige(f, 1);
    f.CmdAceptar->click();
  });
  EXPECT_EQ(p.respuesta, QStringLiteral("000100000004O,000100000002O,000100000001O"));
  EXPECT_EQ(p.complemento, QStringLiteral("0"));
  p.consulta("OC", "", [](FrmConsComprobantes& f) {
    Picker::elige(f, 1);
    f.CmdAceptar->click();
  });
  EXPECT_EQ(p.respuesta, QStringLiteral("000100000002O"));
}

TEST(FrmConsComprobantes, ColumnasImagenesYOrden) {
  struct {
    const char* clave;
    const char* primera;
    int columnas;
  } sets[] = {{"rm-t", "ID", 5}, {"NP", "FECHA", 6}, {"T3", "Nº Int.", 6}, {"XYZ", "FECHA", 6}};
  for (const auto& s : sets) {
    const auto c = voucher::ColumnasDeClave(QLatin1String(s.clave));
    ASSERT_EQ(int(c.size()), s.columnas) << s.clave;
    EXPECT_EQ(c[0].Titulo, QString::fromUtf8(s.primera)) << s.clave;
  }
  EXPECT_EQ(voucher::ColumnasDeClave(QStringLiteral("NCPE"))[2].Titulo, QStringLiteral("PROVEEDOR"));
  EXPECT_EQ(voucher::ColumnasDeClave(QStringLiteral("NP"))[0].Letras, 20);
  EXPECT_EQ(voucher::ColumnasDeClave(QStringLiteral("XYZ"))[2].Titulo, QStringLiteral("CUENTA"));
  EXPECT_EQ(FrmConsComprobantes::ObtieneIndiceImagen(QStringLiteral("anulado ")), 2);
  EXPECT_EQ(FrmConsComprobantes::ObtieneIndiceImagen(QStringLiteral("NP")), 8);
  EXPECT_EQ(FrmConsComprobantes::ObtieneIndiceImagen(QStringLiteral("BONO")), 8);  // the bonus window's only
  EXPECT_EQ(voucher::ObtieneIndiceImagen(voucher::TagsImagenes(true), QStringLiteral("bono")), 12);
  EXPECT_EQ(voucher::ObtieneIndiceImagen(voucher::TagsImagenes(true), QStringLiteral("OCG")), 11);

  QTreeWidget lista;
  int aceptadas = 0;
  voucher::PreparaLista(lista, voucher::ClickPrimeraColumna::Ignora, [&] { ++aceptadas; });
  voucher::Encolumnar(lista, voucher::ColumnasDeClave(QStringLiteral("NP")));
  for (const char* i : {"20,00", "100,00", "3,00"}) new QTreeWidgetItem(&lista, {QLatin1String(i), QString(), QString(), QString(), QString(), QLatin1String(i)});
  const auto importes = [&] {
    QStringList r;
    for (int i = 0; i < lista.topLevelItemCount(); ++i) r << lista.topLevelItem(i)->text(5);
    return r;
  };
  lista.header()->sectionClicked(0);  // the first column does not sort
  EXPECT_EQ(importes(), (QStringList{"20,00", "100,00", "3,00"}));
  lista.header()->sectionClicked(5);  // the list starts ascending: the first click flips it
  EXPECT_EQ(importes(), (QStringList{"3,00", "20,00", "100,00"}));
  lista.header()->sectionClicked(5);
  EXPECT_EQ(importes(), (QStringList{"100,00", "20,00", "3,00"}));  // ascending, by text
  lista.header()->sectionClicked(4);  // another column: the order opposite to the last
  EXPECT_EQ(lista.header()->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(lista.sortColumn(), 4);
  lista.setCurrentItem(lista.topLevelItem(0));
  QTest::keyClick(&lista, Qt::Key_Return);
  EXPECT_EQ(aceptadas, 1);
  EXPECT_EQ(lista.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(FrmConsComprobantes, ElFocoSeleccionaLaPistaDeLaCaja) {
  FrmConsComprobantes f;
  for (QLineEdit* caja : {f.TxtNombre, f.TxtNumero}) {
    caja->setCursorPosition(0);
    QFocusEvent foco(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(caja, &foco);
    QCoreApplication::processEvents();
    EXPECT_EQ(caja->selectedText(), caja->text()) << str(caja->objectName());
  }
  EXPECT_EQ(f.TxtNumero->toolTip(), QStringLiteral("Ingrese parte del numero buscado"));
}

TEST(FrmConsComprobantes, CancelarDuranteElLlenadoLoDetiene) {
  Picker p;
  QString filas;
  for (int i = 0; i < 200; ++i)
    filas += QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Nombre, FINALIZADA, anulada, Complementario, BLOQUEADA) "
                            "VALUES ('GF  ', '%1', 0, 'x', 0, 0, 0, 0)\n").arg(i, 13, 10, QLatin1Char('0'));
  p.ejecuta(filas);
  FrmConsComprobantes f;
  f.TC = QStringLiteral("GF");
  int vistas = 0;
  // The click arrives while the first rows are being added.
  QMetaObject::invokeMethod(&f, [&] {
    vistas = f.ListView1->topLevelItemCount();
    EXPECT_TRUE(f.Llenando());
    f.CmdCancelar->click();
    EXPECT_TRUE(f.Llenando());  // the fill stops first; the window closes after it
  }, Qt::QueuedConnection);
  f.Muestra();
  EXPECT_LT(vistas, 200);
  EXPECT_FALSE(f.Llenando());
  EXPECT_EQ(f.NroComprobante, QString());
  EXPECT_TRUE(p.dialogs.asked(testsupport::DialogKind::modal).empty());  // closed before it was shown
}

TEST(FrmConsComprobantes, VigenciaFueraDeRangoVaALaCajaDeError) {
  Picker p;
  p.setCfg(QStringLiteral("VigenciaPresupuestos"), QStringLiteral("70000"));
  p.dialogs.expectMsgBox().promptContains(QStringLiteral("(6)")).answer(int(ui::vbAbort));
  p.consulta("PR/PENDIENTES", "", [](FrmConsComprobantes& f) {
    EXPECT_EQ(f.ListView1->topLevelItemCount(), 0);
    EXPECT_TRUE(f.CmdBuscar->isEnabled());
    f.CmdCancelar->click();
  });
  ASSERT_EQ(p.dialogs.asked(testsupport::DialogKind::msgBox).size(), 1u);
  EXPECT_TRUE(p.dialogs.asked(testsupport::DialogKind::msgBox)[0].title.contains(QStringLiteral("ConsultarCptes")));
  EXPECT_EQ(p.respuesta, QString());
}

}  // namespace
}  // namespace frmconscomprobantes_test
