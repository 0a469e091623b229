// The print after the save on the voucher form: what is built and printed for the work mode, the
// default destination, the print toggle and a counted sale's receipt, with the settings read.
#include "voucher/printing/Impresion.h"

#include "support/ScriptedDialogs.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/VoucherFixture.h"
#include "voucher/actions/Acciones.h"
#include "voucher/types/CatalogoTC.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolBar>

#include <gtest/gtest.h>

namespace imprimircpte_test {
namespace {

// Stands in for the building of the print rows: it logs the call and answers as told. The log is
// shared with ImpresionRegistrada, so the order of calls across both classes can be checked.
class AccionesRegistradas : public voucher::Acciones {
 public:
  AccionesRegistradas(voucher::FrmMvVentas& f, QStringList& r) : Acciones(f), r_(r) {}
  bool GeneraAuxiliarComprobantes(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                  int16_t Lineas) override {
    r_ << QStringLiteral("filas %1 %2%3%4 %5").arg(TC, Suc, Nro, Letra).arg(Lineas);
    // The failed step's name is what the operator's message quotes in the last test; a success
    // clears it.
    estado.PasoImpresionFallido = completas ? QString() : QStringLiteral("Otros Conceptos");
    return completas;
  }
  bool completas = true;

 private:
  QStringList& r_;
};

// Replaces only the two calls that would print or build a receipt; ImprimirCpte itself runs as in
// the program.
class ImpresionRegistrada : public voucher::Impresion {
 public:
  ImpresionRegistrada(voucher::FrmMvVentas& f, QStringList& r) : Impresion(f), r_(r) {}
  void ImprimirComprobante(const QString& TC, const QString& Id, const QString& Comp, const QString& Reporte,
                           QStringList& Orden, QString& Seleccion, QStringList& Adicionales, int16_t& Destino, bool Sin,
                           const QString& Fecha, const QString& Opcion, bool& Contable, bool Una) override {
    // The last five fields are written without separators. With both texts empty and the three
    // flags false they read "000", the end of kImprime.
    r_ << QStringLiteral("imprime %1 %2 %3 [%4] orden=%5 formulas=%6 destino=%7 %8%9%10%11%12")
              .arg(TC, Id, Comp, Reporte, Orden.join(QLatin1Char(',')), Adicionales.join(QLatin1Char(',')))
              .arg(Destino)
              .arg(int(Sin))
              .arg(Fecha, Opcion)
              .arg(int(Contable))
              .arg(int(Una));
    // Dirties the caller's list on purpose, after logging. If it were not emptied before the next
    // print, that print's line would show this field after "orden=". The list must arrive with at
    // least one entry.
    Orden[0] = QStringLiteral("+{Aux_Mv_Cpte.ID}");  // as some kinds leave it
    Seleccion = QStringLiteral("x");
  }
  void GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                         const QString& Cuenta, QStringList& Formulas, long Copias, long Items) override {
    r_ << QStringLiteral("recibo %1 %2%3%4 [%5] %6 %7").arg(TC, Suc, Nro, Letra, Cuenta).arg(Copias).arg(Items);
    // The empty second entry is what leaves the comma after Recibo='1' in the expected lines.
    Formulas = QStringList{QStringLiteral("Recibo='1'"), QString()};
  }

 private:
  QStringList& r_;
};

struct Formulario : vouchertest::SesionVentas {
  explicit Formulario(const QString& filas = QString()) : SesionVentas(filas) {
    // Keeps the combo's signals from running the form's own handlers while the only kind is added
    // and chosen.
    const QSignalBlocker quieto(f.CmbTC);
    f.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    f.CmbTC->setCurrentIndex(0);
    acciones = &f.instala<AccionesRegistradas>(r);
    f.instala<ImpresionRegistrada>(r);
    // Starting point for each test: screen destination and print button pressed, which prints the
    // voucher.
    f.LblDestinoDefault->setText(QStringLiteral("Destino: Pantalla"));
    voucher::FrmMvVentas::Boton(f.TbarImp, 1)->setChecked(true);
  }
  // Prints voucher 000100000042B with receipt 0003, 00000020, X. The log is returned as a copy and
  // is not cleared, so a second call would return both runs.
  QStringList imprime(const QString& cobranza = QString()) {
    f.estado.Cobranza.TCCobranza = cobranza;
    f.impresion().ImprimirCpte(QStringLiteral("000100000042B"), QStringLiteral("0003"), QStringLiteral("00000020"),
                               QStringLiteral("X"));
    return r;
  }
  testsupport::ScriptedDialogs dialogos;
  // Declared before the form, hence destroyed after it, because the installed recorders hold a
  // reference to this list.
  QStringList r;
  voucher::FrmMvVentas f;
  AccionesRegistradas* acciones = nullptr;
};

// Ends in 3, the separation lines used when the setting is absent.
const QString kComprobante = QStringLiteral("filas FC 000100000042B 3");
const QString kImprime = QStringLiteral("imprime FC 000100000042B 0 [] orden= formulas= destino=-1 000");

}  // namespace

// Each case compares the whole log, so an extra call, a missing one or a changed order fails. In
// electronic mode nothing is logged even with the button pressed and a receipt due.
TEST(ImprimirCpte, QueSeImprimeSegunModoDestinoBotonYRecibo) {
  struct Caso {
    const char* nombre;
    bool electronico, boton, recibo;
    const char* destino;
    const char* cobranza;  // the collection's type the save left
    QStringList esperado;
  } casos[] = {
      {"comprobante", false, true, false, "Destino: Pantalla", "", {kComprobante, kImprime}},
      {"modo factura electronica: nada", true, true, true, "Destino: Pantalla", "CBCT", {}},
      {"boton sin pulsar: solo el recibo", false, false, true, "Destino: Pantalla", "CBCT",
       {QStringLiteral("recibo CBCT 000300000020X [] 1 -1"),
        QStringLiteral("imprime CBCT 000300000020X 0 [] orden= formulas=Recibo='1', destino=-1 000")}},
      {"controlador fiscal: solo el recibo", false, true, true, "DESTINO: controlador fiscal: Caja 1", "CBCT",
       {QStringLiteral("recibo CBCT 000300000020X [] 1 -1"),
        QStringLiteral("imprime CBCT 000300000020X 0 [] orden= formulas=Recibo='1', destino=-1 000")}},
      // The receipt after the voucher: the sort field the voucher's print left is emptied.
      {"venta FP: el recibo es CBFP", false, true, true, "Destino: Pantalla", "CBFP",
       {kComprobante, kImprime, QStringLiteral("recibo CBFP 000300000020X [] 1 -1"),
        QStringLiteral("imprime CBFP 000300000020X 0 [] orden= formulas=Recibo='1', destino=-1 000")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new form for each case, so neither log nor state carries over.
    Formulario p;
    p.f.estado.EsModoFacturaElectronica = c.electronico;
    voucher::FrmMvVentas::Boton(p.f.TbarImp, 1)->setChecked(c.boton);
    p.f.LblDestinoDefault->setText(QLatin1String(c.destino));
    p.f.Totales().mImprimirRecibo = c.recibo;
    EXPECT_EQ(p.imprime(QLatin1String(c.cobranza)), c.esperado);
    // The detail label must end empty in every case, also when nothing was printed.
    EXPECT_TRUE(p.f.LBLDetalle->text().isEmpty());
  }
}

// Lines take the leading whole number: "5 lineas" gives 5, "2,5" gives 2, a blank gives 3. Copies
// of 0 or -3 become 1, and items of 0 or -1 become -1, while 2 and 12 pass unchanged.
TEST(ImprimirCpte, AjustesDeSeparacionCopiasEItems) {
  struct Caso {
    const char* lineas;   // nullptr: absent
    const char* copias;
    const char* items;
    const char* filas;
    const char* recibo;
  } casos[] = {
      {nullptr, nullptr, nullptr, "filas FC 000100000042B 3", "recibo CBCT 000300000020X [] 1 -1"},
      {" ", "0", "0", "filas FC 000100000042B 3", "recibo CBCT 000300000020X [] 1 -1"},
      {"5 lineas", "2", "12", "filas FC 000100000042B 5", "recibo CBCT 000300000020X [] 2 12"},
      {"2,5", "-3", "-1", "filas FC 000100000042B 2", "recibo CBCT 000300000020X [] 1 -1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lineas ? c.lineas : "ausente");
    Formulario p;
    // A null pointer becomes a null QString, the absent setting.
    p.setCfg(QStringLiteral("LineasSeparacionCapitulos"), c.lineas ? QLatin1String(c.lineas) : QString());
    p.setCfg(QStringLiteral("CobranzasCopiasPorPagina"), c.copias ? QLatin1String(c.copias) : QString());
    p.setCfg(QStringLiteral("CobranzasItems"), c.items ? QLatin1String(c.items) : QString());
    p.f.Totales().mImprimirRecibo = true;
    // No collection type is passed, yet the receipt is expected as CBCT, the type used when the
    // save left none.
    const QStringList r = p.imprime();
    // Voucher rows, voucher print, receipt rows, receipt print; the settings show in the first and
    // third.
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0], QLatin1String(c.filas));
    EXPECT_EQ(r[2], QLatin1String(c.recibo));
  }
}

// When the rows cannot be completed the log stops after them: no print follows, and the message
// names the step that failed. The identifier is shown split after its fourth character,
// 0001-00000042B.
TEST(ImprimirCpte, FilasIncompletasNoSeImprimenYSeNombraElPaso) {
  Formulario p;
  p.acciones->completas = false;
  // Scripted before the call, since the message box opens during it.
  p.dialogos.expectMsgBox()
      .prompt(QStringLiteral("No se pudieron preparar todos los datos de impresion del comprobante FC 0001-00000042B "
                             "(paso: Otros Conceptos): no se imprime. El detalle quedo registrado en el registro de errores."))
      .title(QStringLiteral("Aviso al Operador"));
  EXPECT_EQ(p.imprime(), QStringList{kComprobante});
}
}  // namespace imprimircpte_test
