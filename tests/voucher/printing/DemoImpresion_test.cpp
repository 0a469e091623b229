// On the demo database, through the loaded form and "GRABAR" with the print toggle pressed: a
// counted sale prints itself and then its receipt through the shipped layouts, each to a PDF
// (the copy's destination "E-M@ail"), read back with pdftotext.
#include "voucher/FormFixture.h"
#include "voucher/printing/RenderizadorPdf.h"
#include "voucher/TotalesOperador.h"
#include "voucher/VoucherFixture.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "payments/FrmMvVentasTotales.h"
#include "platform/helper/ClsReportes.h"
#include "platform/report/RenderizadorQt.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace demoimpresion_test {
namespace {

namespace col = common::ColArticulo;

using Renderizador = vouchertest::RenderizadorPdf;

QString texto(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  p.waitForFinished(-1);
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

struct Demo : vouchertest::SesionDemo {
  // `aArchivo`: the copies go to PDF files; else each to the destination the demo gives it.
  explicit Demo(bool aArchivo = true) {
    data::gDB().gUsuario = QStringLiteral("DEMO");
    data::Session::current().UsuarioLogeado = QStringLiteral("DEMO");
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    db.execute(QStringLiteral("UPDATE V_TA_CPTE SET A_ULTIMO_NRO = 4 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
    // The demo workstation's copies go to a file; the receipt box of the totals window is ticked.
    if (aArchivo) {
      db.execute(QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET DestinoDefault = 'E-M@ail', CantCopias = 1 WHERE TC IN ('FC', "
                                "'FP', 'CBCT', 'CBFP')"));
      db.execute(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, CantCopias, DestinoDefault) VALUES "
                                "(901, 'CBCT', 'A', NULL, 1, 'E-M@ail'), (902, 'CBCT', 'B', NULL, 1, 'E-M@ail')"));
    }
    db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = 'ImprimeRecibo_V_MV_VENTAS'"));
    db.execute(vouchertest::cfg(QStringLiteral("ImprimeRecibo_V_MV_VENTAS"), QStringLiteral("1")));
    // The shipped layouts in the program folder, as the program installs them.
    const QDir propios(QStringLiteral(VENTAS_SOURCE_DIR "/reports"));
    for (const QString& n : propios.entryList(QDir::Files)) QFile::copy(propios.filePath(n), QDir(rt::programFolder()).filePath(n));
    helper::reportes().CarpetaReportes = rt::programFolder();
    cargado = vouchertest::abreParaEntrada(f);
  }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }

  // A sale paid in cash, the print toggle pressed, saved; one line of each article.
  // `percibe`: the customer's perception, which the save adds after the totals window, leaves
  // the payment short of the voucher; the operator accepts it.
  // `antesDeGrabar`: the dialogs the save asks after the totals window.
  void vende(const char* tc, const char* cliente, std::initializer_list<const char*> articulos = {"1001"}, bool percibe = false,
             const std::function<void()>& antesDeGrabar = {}) {
    // Opened by the operator, not by another form; a new voucher.
    f.estado.pLlamadaInterna = false;
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QLatin1String(tc)));
    caja("Fecha").setText(QStringLiteral("15/03/2024"));
    caja("CUENTA").setText(QLatin1String(cliente));
    ASSERT_TRUE(f.validacion().CampoValida(caja("CUENTA")));
    caja("IDCOND_CPRA_VTA").setText(QStringLiteral("1"));
    ASSERT_TRUE(f.validacion().CampoValida(caja("IDCOND_CPRA_VTA")));
    int fila = 0;
    for (const char* a : articulos) {
      ASSERT_TRUE(vouchertest::entraEnGrilla(f, ++fila, col::IdArticulo, QLatin1String(a)));
    }
    voucher::FrmMvVentas::Boton(f.TbarImp, 1)->setChecked(true);
    contado = true;
    // The whole voucher paid in cash: its total box, perceptions included.
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive([this](QDialog& d) {
      auto& w = static_cast<payments::FrmMvVentasTotales&>(d);
      w.SSTab1->setCurrentIndex(1);
      const QString total = w.campo(QStringLiteral("Total"))->text();
      cobrado = total;
      w.TxtAux1->setFocus();
      w.TxtAux1->setText(QStringLiteral("01"));
      QTest::keyClick(w.TxtAux1, Qt::Key_Return);
      w.TxtAux2->setText(total);
      QTest::keyClick(w.TxtAux2, Qt::Key_Return);
      for (int i = 0; i < 3 && w.isVisible(); ++i) QTest::keyClick(&w, Qt::Key_F2);
    });
    // The total shown is the total accepted, perception included: paid whole, nothing is asked.
    (void)percibe;
    if (antesDeGrabar) antesDeGrabar();
    id = caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text();
    f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    ASSERT_FALSE(f.estado.mDatosConError);
  }

  testsupport::ScriptedDialogs dialogs;
  bool cargado = false;
  bool contado = false;
  QString id, cobrado;
  voucher::FrmMvVentas f;
};

}  // namespace

TEST(ImpresionDemo, UnaVentaDeContadoImprimeLaFacturaYSuRecibo) {
  struct Caso {
    const char* tc;
    const char* cliente;
    const char* nombre;
    const char* recibo;  // the collection voucher's type and its layout
    const char* formulario;
    bool transparencia;  // the consumer tax-transparency block (letter B)
  } casos[] = {
      {"FC", "C0001", "Juan Perez", "CBCT", "CBCT.RPT", false},
      {"FC", "C0090", "Consumidor Final", "CBCT", "CBCT.RPT", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cliente);
    Demo d;
    ASSERT_TRUE(d.cargado);
    Renderizador r;
    d.vende(c.tc, c.cliente);
    if (HasFatalFailure()) return;
    EXPECT_EQ(d.dialogs.remaining(), 0);
    ASSERT_EQ(r.impresos.size(), 2) << r.impresos.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(r.impresos[0], QLatin1String(c.tc) + QLatin1Char('-') + d.id.right(1) + QStringLiteral(".rpt"));
    EXPECT_EQ(r.impresos[1], QLatin1String(c.formulario));
    EXPECT_EQ(d.f.estado.Cobranza.TCCobranza.trimmed(), QLatin1String(c.recibo));
    const QString factura = texto(r.pdfs[0]);
    for (const QString& esperado : {QStringLiteral("FACTURA"), QStringLiteral("ORIGINAL"), QString(QLatin1String(c.nombre)),
                                    QStringLiteral("Su pago: Caja"), QStringLiteral("Pesos con")})
      EXPECT_TRUE(factura.contains(esperado)) << esperado.toStdString() << "\n" << factura.toStdString();
    // The block's VAT is the one the invoice stored.
    const QString iva = common::FmtMoneda(rt::toMoney(d.db.firstValue(
                                              QStringLiteral("SELECT ImporteIVA FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ") +
                                                  vouchertest::lit(d.id),
                                              QStringLiteral("ImporteIVA"))),
                                          2, true);
    EXPECT_EQ(factura.contains(QStringLiteral("Régimen de Transparencia Fiscal al Consumidor (Ley 27.743)")), c.transparencia);
    EXPECT_EQ(factura.contains(QStringLiteral("IVA Contenido: $ ") + iva), c.transparencia) << iva.toStdString() << "\n"
                                                                                                 << factura.toStdString();
    const QString recibo = texto(r.pdfs[1]);
    EXPECT_TRUE(recibo.contains(QStringLiteral("RECIBO"))) << recibo.toStdString();
    EXPECT_TRUE(d.f.LBLDetalle->text().isEmpty());
  }
}

// The invoice as a shop hands it over: both parties' tax data, the letter with its code, the number
// as point of sale and number, the amounts with two decimals and grouping; an A with its net and
// VAT by rate (21 % and 10,5 %) and its perception apart, a B with its total and the transparency
// block; the receipt of the cash sale names the invoice it settles and totals the money received.
TEST(ImpresionDemo, LaFacturaYSuReciboSonComprobantesCompletos) {
  struct Caso {
    const char* cliente;
    const char* letra;
    bool percibe;
    std::vector<QString> esperados, ausentes;
  } casos[] = {
      {"C0001", "A", true,
       {QStringLiteral("A FACTURA"), QStringLiteral("COD. 01"), QStringLiteral("Juan Perez"), QStringLiteral("CUIT: 20-12345678-6"),
        QStringLiteral("IVA 21 %"), QStringLiteral("IVA 10,5 %"), QStringLiteral("Importe neto gravado: $")},
       {QStringLiteral("Régimen de Transparencia")}},
      {"C0090", "B", true,
       {QStringLiteral("B FACTURA"), QStringLiteral("COD. 06"), QStringLiteral("Consumidor Final"),
        QStringLiteral("Condición IVA: CONSUMIDOR FINAL"), QStringLiteral("DNI: 12.345.678"), QStringLiteral("Domicilio: Mitre"),
        QStringLiteral("Régimen de Transparencia Fiscal al Consumidor (Ley 27.743)")},
       {QStringLiteral("IVA 21 %"), QStringLiteral("neto gravado")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cliente);
    Demo d;
    ASSERT_TRUE(d.cargado);
    d.db.execute(QStringLiteral("UPDATE V_MA_ARTICULOS SET TasaIVA = 10.5 WHERE LTRIM(IDARTICULO) = '1004'"));
    Renderizador r;
    d.vende("FC", c.cliente, {"1001", "1004"}, c.percibe);
    if (HasFatalFailure()) return;
    ASSERT_EQ(r.impresos.size(), 2) << r.impresos.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(d.id.right(1), QLatin1String(c.letra));
    const auto cabecera = [&](const char* campo) {
      return d.db.firstValue(QStringLiteral("SELECT %1 AS V FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = ").arg(QLatin1String(campo)) +
                                 vouchertest::lit(d.id),
                             QStringLiteral("V"));
    };
    const auto monto = [&](const char* campo) { return common::FmtMoneda(rt::toMoney(cabecera(campo)), 2, true); };
    const QString factura = texto(r.pdfs[0]);
    std::vector<QString> esperados = c.esperados;
    esperados.insert(esperados.end(),
                     {QStringLiteral("Nº ") + d.id.left(4) + QLatin1Char('-') + d.id.mid(4, 8), QStringLiteral("Fecha: 15/03/2024"),
                      QStringLiteral("Comercio Demo S.A."), QStringLiteral("IVA:RESPONSABLE INSCRIPTO"), QStringLiteral("CUIT:30-00000000-0"),
                      QStringLiteral("Ingresos Brutos: 901-000000-0"), QStringLiteral("Inicio de Actividades: 01/03/2010"),
                      QStringLiteral("TOTAL $ ") + monto("Importe")});
    if (QLatin1String(c.letra) == QLatin1String("A")) {
      esperados.push_back(QStringLiteral("Importe neto gravado: $ ") + monto("NetoGravado"));
      esperados.push_back(monto("ImporteIVA"));
      esperados.push_back(monto("ImporteIVA2"));
      if (!rt::toMoney(cabecera("RETIBR_Importe")).isZero())
        esperados.push_back(QStringLiteral("Percepción Ingresos Brutos: $ ") + monto("RETIBR_Importe"));
    }
    for (const QString& e : esperados) EXPECT_TRUE(factura.contains(e)) << e.toStdString() << "\n" << factura.toStdString();
    for (const QString& e : c.ausentes) EXPECT_FALSE(factura.contains(e)) << e.toStdString();
    // No header observation: nothing printed for it (its rows hold ".").
    EXPECT_FALSE(factura.contains(QStringLiteral(" . "))) << factura.toStdString();
    // Every amount of the lines with its two decimals.
    const QString linea = common::FmtMoneda(
        rt::toMoney(d.db.firstValue(QStringLiteral("SELECT Importe AS V FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = ") +
                                        vouchertest::lit(d.id) + QStringLiteral(" ORDER BY ID"),
                                    QStringLiteral("V"))),
        2, true);
    EXPECT_TRUE(factura.contains(linea)) << linea.toStdString() << "\n" << factura.toStdString();

    // The receipt: the invoice with its total and what the money paid of it; its total and
    // words are the money received.
    const QString recibo = texto(r.pdfs[1]);
    const QString total = monto("Importe");
    const QString cobrado = common::FmtMoneda(d.cobrado, 2, true);
    for (const QString& e : {QStringLiteral("RECIBO"), QStringLiteral("FC-") + d.id + QLatin1Char(' '), QStringLiteral("TOTAL $ ") + cobrado,
                             QStringLiteral("Comprobantes: ") + total, QStringLiteral("Aplicado: ") + cobrado,
                             QStringLiteral("Valores: ") + cobrado})
      EXPECT_TRUE(recibo.contains(e)) << e.toStdString() << "\n" << recibo.toStdString();
    // The collection's application carries the receipt's print key.
    EXPECT_EQ(d.db.count(QStringLiteral("MV_APLICACION WHERE TC_PRINT = 'CBCT' AND TCO_ORIGEN = 'FC' AND IDCOMPROBANTE_ORIGEN = ") +
                         vouchertest::lit(d.id) + QStringLiteral(" AND IDCOMPROBANTE_PRINT = IDCOMPROBANTE")),
              1);
  }
}

// "Imprimir" pressed on the demo's invoice B to the final consumer: its destination is the screen,
// so the save opens the preview of each copy, modal to the form, one after the other as the
// operator closes them; the preview's pages carry the line and the amount in words (painted again
// into a PDF through the preview's own request).
TEST(ImpresionDemo, ImprimirAbreLaVistaPreviaConSusLineasYElImporteEnLetras) {
  Demo d(false);
  ASSERT_TRUE(d.cargado);
  Renderizador r;
  QStringList vistas;
  QString paginas;
  QTemporaryDir dir;
  const auto vista = [&](QDialog& v) {
    vistas << v.windowTitle();
    EXPECT_NE(v.windowModality(), Qt::NonModal);
    if (v.windowTitle() == QLatin1String("FC-B") && paginas.isEmpty()) {
      auto* vista = v.findChild<QPrintPreviewWidget*>();
      EXPECT_NE(vista, nullptr);
      if (vista) {
        EXPECT_GE(vista->pageCount(), 1);
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(dir.filePath(QStringLiteral("vista.pdf")));
        Q_EMIT vista->paintRequested(&pdf);
        paginas = pdf.outputFileName();
      }
    }
    v.reject();
  };
  d.dialogs.allowUnasked();
  d.vende("FC", "C0090", {"1001"}, false, [&] { d.dialogs.expectModal().form(QStringLiteral("VistaPreviaReporte")).times(8).drive(vista); });
  if (HasFatalFailure()) return;
  ASSERT_GE(r.impresos.size(), 1);
  EXPECT_EQ(r.impresos[0], QStringLiteral("FC-B.rpt"));
  EXPECT_EQ(vistas.size(), r.impresos.size()) << r.impresos.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(vistas.contains(QStringLiteral("FC-B")));
  ASSERT_FALSE(paginas.isEmpty());
  const QString t = texto(paginas);
  const QString articulo =
      rt::toText(d.db.firstValue(QStringLiteral("SELECT Descripcion FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = ") +
                                     vouchertest::lit(d.id),
                                 QStringLiteral("Descripcion")))
          .trimmed();
  ASSERT_FALSE(articulo.isEmpty());
  for (const QString& e : {QStringLiteral("FACTURA"), QStringLiteral("Consumidor Final"), articulo, QStringLiteral("Pesos con")})
    EXPECT_TRUE(t.contains(e)) << e.toStdString() << "\n" << t.toStdString();
  EXPECT_FALSE(d.f.Terminado());
}
}  // namespace demoimpresion_test
