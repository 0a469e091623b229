// The save loop through "GRABAR" on the recording save members: the calls per pass and the
// renumbering, the update step's locked form and status labels, the final-price conversion, the
// final article check, the failure branch and the end of the save; and the checks the save
// transaction asks for, on a SQLite fixture.
#include "voucher/actions/GrabarFixture.h"

#include "data/Session.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FrmMsgBox.h"
#include "voucher/EstadoVentas.h"
#include "voucher/pricing/Precios.h"
#include "voucher/validation/Validacion.h"

#include <gtest/gtest.h>

namespace grabarlazo_test {
using grabartest::Form;
namespace ca = common::ColArticulo;
namespace oc = common::ColOtroConcepto;

namespace {

// These texts must match, letter for letter, what the scripted save and reset members append to
// the call list, because the tests compare whole lists and so check order and count as well.
const QString kA = QStringLiteral("ActualizarDatos");
const QString kR = QStringLiteral("AsignarNumeroComprobante(true)");
const QString kI = QStringLiteral("inicializa");  // the follow-up's new voucher

// Must be called before graba(), since the dialog opens inside the save. The expected text is
// branch, space, number and letter joined, so 0003, 00001234 and B give "0003 00001234B".
void esperaNumero(Form& v, const QString& numero) {
  v.dialogs.expectModal()
      .form(QStringLiteral("FrmMsgBox"))
      .title(QStringLiteral("Aviso al Operador"))
      .drive([numero](QDialog& d) {
        // The cast is unchecked and relies on the form name asked for above to guarantee the
        // dialog's type.
        EXPECT_EQ(static_cast<ui::FrmMsgBox&>(d).Mensaje, QStringLiteral("El numero asignado es: ") + numero);
      });
}

// The totalling finds the customer's perception percentage (3 % gross income).
class AccionesConPercepcion : public voucher::Acciones {
 public:
  using Acciones::Acciones;
  // Runs the real totalling first and writes the percentage afterwards, so that 3 stands whatever
  // the totalling left there. The result is passed on untouched, so a refusal in the totals window
  // still stops the save.
  bool TotalesYPagos() override {
    const bool sigue = Acciones::TotalesYPagos();
    form.mTotales->mPorcentajeRetIB = rt::Money::fromUnits(3);
    return sigue;
  }
};

// Final prices at 21 % VAT, a line of 134,40 with 10 of fixed taxes.
void preciosFinales(Form& v) {
  // Replaces the actions object the fixture installed. The fixture's own acciones pointer is set
  // once in its constructor and does not follow this change, so the save has to be started through
  // f.acciones(), as graba() does.
  v.f.instala<AccionesConPercepcion>();
  v.f.estado.PreciosFinales = true;
  v.f.estado.PIVA = 21;
  v.linea(1, "5001", "Agua", "1", "134,4");
  v.f.MSFlexGrid2.setTextMatrix(1, ca::Impuestos, QStringLiteral("10"));
}

}  // namespace

// A taken number makes the loop ask for a new one and write again. The number is announced when a
// renumbered voucher is finally written. The sixth taken number ends the loop with a warning
// instead of a seventh write, and no new voucher is started.
TEST(LazoGrabacion, LlamadasPorPasada) {
  struct Caso {
    const char* nombre;
    QStringList resultados;
    QStringList llamadas;
    QString numero;  // the number message; empty: none
    bool duplicada;  // "Se ha detectado la numeracion duplicada!"
  };
  // Starting from 00001233, two taken numbers lead to 00001234 and then 00001235, which is the one
  // announced. In the last row the sixth write is still followed by a renumbering, so the list
  // ends in a renumbering and not in a write.
  const Caso casos[] = {
      {"SinDuplicado", {}, {kA, kI}, {}, false},
      {"DosDuplicados", {"dup", "dup"}, {kA, kR, kA, kR, kA, kI}, "0003 00001235B", false},
      {"SeisDuplicados", {"dup", "dup", "dup", "dup", "dup", "dup"}, {kA, kR, kA, kR, kA, kR, kA, kR, kA, kR, kA, kR}, {}, true},
  };
  for (const Caso& c : casos) {
    Form v;
    // Outcomes are taken from the front, one per write, and a write that finds the list empty
    // counts as "ok". That is why the third write of the second case succeeds.
    v.r.resultados = c.resultados;
    if (!c.numero.isEmpty()) esperaNumero(v, c.numero);
    if (c.duplicada)
      v.dialogs.expectMsgBox()
          .prompt(QStringLiteral("Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a intentarlo!"))
          .style(ui::vbInformation)
          .title(QStringLiteral("Atención"))
          .answer(ui::vbOK);
    v.graba();
    EXPECT_EQ(v.r.llamadas, c.llamadas) << c.nombre;
    EXPECT_TRUE(v.desbloqueado()) << c.nombre;
    // The sixth scripted write leaves this flag true, so finding it false shows that the loop
    // clears it when it gives up too.
    EXPECT_FALSE(v.f.estado.mRenumerar) << c.nombre;
  }
}

// Six renumberings take 00001233 to 00001239. The number left in the box has not been tried yet,
// so pressing save again starts from a fresh one.
TEST(LazoGrabacion, SeisDuplicadosDejanElSeptimoNumero) {
  Form v;
  v.r.resultados = QStringList(6, QStringLiteral("dup"));
  v.dialogs.expectMsgBox().promptContains(QStringLiteral("numeracion duplicada")).answer(ui::vbOK);
  v.graba();
  EXPECT_EQ(v.texto("NUMERO"), QStringLiteral("00001239"));
}

// The first write finds the number taken and the second fails. The new number is announced all the
// same, the failure branch then empties the other-concepts grid and drops the totals object, and
// no new voucher is started.
TEST(LazoGrabacion, RenumeradoQueFallaMuestraElNumeroYLaRamaFallida) {
  Form v;
  v.r.resultados = {QStringLiteral("dup"), QStringLiteral("error")};
  v.f.MSFlexGrid3.setTextMatrix(1, oc::Detalle, QStringLiteral("Recargo"));
  v.f.MSFlexGrid3.setTextMatrix(1, oc::Cuenta, QStringLiteral("43101"));
  v.f.MSFlexGrid3.setTextMatrix(1, oc::ImporteSIva, QStringLiteral("5"));
  esperaNumero(v, QStringLiteral("0003 00001234B"));
  v.graba();
  EXPECT_EQ(v.r.llamadas, (QStringList{kA, kR, kA}));
  EXPECT_TRUE(v.f.estado.mDatosConError);
  EXPECT_EQ(v.f.mTotales, nullptr);  // released: the next use creates a new one
  EXPECT_TRUE(v.f.MSFlexGrid3.TextMatrix(1, oc::Detalle).isEmpty());
  EXPECT_TRUE(v.desbloqueado());
}

// The operator does not accept the totals window, which comes before the loop: nothing is written,
// renumbered or reset.
TEST(LazoGrabacion, RechazoAntesDelLazoNoEscribe) {
  Form v;
  v.pago.acepta = false;
  v.graba();
  EXPECT_TRUE(v.r.llamadas.isEmpty());
}

TEST(LazoGrabacion, ModoAutomaticoSinMensajeYFallaOcultaElFormulario) {
  Form v;
  voucher::estadoVentas().ModoAutomatico = true;
  // A Qt widget that was never shown already reports isHidden(), so without this the check at the
  // end would pass even if the save hid nothing.
  v.f.show();
  v.r.resultados = {QStringLiteral("dup"), QStringLiteral("error")};
  v.graba();  // no number message
  EXPECT_EQ(v.r.llamadas, (QStringList{kA, kR, kA, QStringLiteral("Form_Unload")}));
  EXPECT_TRUE(v.f.isHidden());
  // True although the last write ended in "error": in automatic mode this flag does not tell
  // whether the voucher was stored.
  EXPECT_TRUE(v.f.estado.pAceptar);
  EXPECT_FALSE(v.f.estado.mEnProceso);
}

// A voucher opened from the command line unloads the form before the new voucher is prepared. The
// cancel flag starts true so that the last check proves the save clears it.
TEST(LazoGrabacion, AbiertoPorLineaDeComandoDevuelveElResultado) {
  Form v;
  v.f.estado.CpteDeLineaComando = true;
  v.f.estado.pCancelar = true;
  v.graba();
  EXPECT_EQ(v.r.llamadas, (QStringList{kA, QStringLiteral("Form_Unload"), kI}));
  EXPECT_TRUE(v.f.estado.pAceptar);
  EXPECT_FALSE(v.f.estado.pCancelar);
}

// ---- Update step ----

TEST(PasoActualizacion, FormularioBloqueadoDuranteLaEscrituraYLiberadoDespues) {
  // One taken number gives two writes, so the lock, the labels and the price conversion are
  // checked on a repeated pass as well as on the first. Each view is captured inside the write
  // itself, while the form is still locked.
  Form v;
  preciosFinales(v);
  v.r.resultados = {QStringLiteral("dup"), QStringLiteral("ok")};
  esperaNumero(v, QStringLiteral("0003 00001234B"));
  v.graba();
  // Fatal on purpose: the checks below index both views and would read past the end if a pass were
  // missing.
  ASSERT_EQ(v.r.vistas.size(), 2u);
  for (const grabartest::Vista& w : v.r.vistas) {
    EXPECT_FALSE(w.encabezado);
    EXPECT_FALSE(w.pestanias);
    EXPECT_FALSE(w.listo);
    EXPECT_FALSE(w.graba);
    EXPECT_FALSE(w.segunda);
    EXPECT_EQ(w.detalle, QStringLiteral("Actualizando base de datos... "));
    EXPECT_EQ(w.msj, QStringLiteral("Actualizando Servidor.."));
    EXPECT_EQ(w.fondoMsj, 0xFFFFFFu);
  }
  // Each pass writes the stored price and gets the final one back.
  EXPECT_EQ(v.r.vistas[0].precio, QStringLiteral("100,0806"));
  // The second pass starts from 134,3999, not 134,4: (134,3999 - 10,3) / 1,24 is 100,08056, which
  // rounds to 100,0806 again. The rounding loss of the first round trip therefore does not grow
  // with the retry.
  EXPECT_EQ(v.r.vistas[1].precio, QStringLiteral("100,0806"));
  EXPECT_EQ(v.f.MSFlexGrid2.TextMatrix(1, ca::Importe), QStringLiteral("134,3999"));
  EXPECT_EQ(v.f.LBLDetalle->text(), QString());
  EXPECT_EQ(v.f.LblMsj->text(), QStringLiteral(".."));
  EXPECT_EQ(v.f.LblMsj->palette().color(QPalette::Window).rgb() & 0xFFFFFF, 0xC0C0C0u);
  EXPECT_TRUE(v.f.UtilKit1->PermiteGrabar());
  EXPECT_TRUE(v.f.UtilKit1->Edicion(2));
  EXPECT_TRUE(v.desbloqueado());
}

// "raise" throws out of the write, unlike "error", which returns normally with a flag set. The
// prices must come back on this path too, whichever button the operator presses.
TEST(PasoActualizacion, UnaFallaDeLaEscrituraSiempreDevuelveLosPrecios) {
  struct Caso {
    const char* nombre;
    int respuesta;
  };
  const Caso casos[] = {{"Ignorar", ui::vbIgnore}, {"Anular", ui::vbAbort}};
  for (const Caso& c : casos) {
    Form v;
    preciosFinales(v);
    v.r.resultados = {QStringLiteral("raise")};
    v.dialogs.expectMsgBox().promptContains(QStringLiteral("falla de prueba")).answer(c.respuesta);
    v.graba();
    // The scripted write sets this flag to false just before it throws, so true here comes from
    // the handling of the exception.
    EXPECT_TRUE(v.f.estado.mDatosConError) << c.nombre;
    EXPECT_EQ(v.r.vistas.at(0).precio, QStringLiteral("100,0806")) << c.nombre;
    // Back to final prices whatever was answered: the next save must not divide them again.
    EXPECT_EQ(v.f.MSFlexGrid2.TextMatrix(1, ca::Importe), QStringLiteral("134,3999")) << c.nombre;
    EXPECT_FALSE(v.f.estado.RecorriendoArticulos) << c.nombre;
    EXPECT_TRUE(v.desbloqueado()) << c.nombre;
    EXPECT_EQ(v.f.LBLDetalle->text(), QString()) << c.nombre;
  }
}

// With a perception, the fixed taxes carry it as well: (134,4 - 10 x 1,03) / (1 + 0,21 + 0,03) =
// 124,1 / 1,24 = 100,0806. Going back, 100,0806 x 1,24 + 10,3 gives 134,3999 at four decimals. The
// line total becomes stored price times quantity on the way out, and final price less fixed taxes,
// times quantity, on the way back.
TEST(ConviertePreciosFinales, IdaYVuelta) {
  struct Caso {
    const char* nombre;
    const char* tc;
    bool preciosFinales;
    int ib, iva;  // perception percentages
    const char *precio, *cant, *imp42, *imp95;
    QString antes16, antes17, despues16, despues17;
  };
  // RM and NP ignore the perceptions and divide by VAT alone, 121 / 1,21 = 100, without taking the
  // fixed taxes off first. An FC with no perception keeps its price, yet its total is still
  // recalculated: 121 x 3 = 363, then (121 - 10) x 3 = 333. Without final prices nothing changes,
  // not even the total.
  const Caso casos[] = {
      {"Ejemplo", "FC", true, 3, 0, "134,4", "1", "10", "0", "100,0806", "100,0806", "134,3999", "124,3999"},
      {"FijosEnDosColumnas", "FC", true, 3, 0, "134,4", "2", "4", "6", "100,0806", "200,1612", "134,3999", "248,7998"},
      {"SoloPercepcionIVA", "FC", true, 0, 3, "134,4", "1", "10", "0", "100,0806", "100,0806", "134,3999", "124,3999"},
      {"RemitoSoloIVA", "RM", true, 3, 0, "121", "2", "10", "0", "100", "200", "121", "222"},
      {"PedidoSoloIVA", "NP", true, 0, 3, "121", "1", "0", "0", "100", "100", "121", "121"},
      {"SinPorcentaje", "FC", true, 0, 0, "121", "3", "10", "0", "121", "363", "121", "333"},
      {"SinPreciosFinales", "FC", false, 3, 0, "134,4", "1", "10", "0", "134,4", "134,4", "134,4", "134,4"},
  };
  for (const Caso& c : casos) {
    Form v;
    v.tipo(c.tc);
    v.f.estado.PreciosFinales = c.preciosFinales;
    v.f.estado.PIVA = 21;
    // Set directly on the totals object because no totalling runs here; the conversion is called
    // by itself.
    v.f.mTotales->mPorcentajeRetIB = rt::Money::fromUnits(c.ib);
    v.f.mTotales->mPorcentajeRetIVA = rt::Money::fromUnits(c.iva);
    v.linea(1, "5001", "Agua", c.cant, c.precio);
    ui::FlexGrid& g = v.f.MSFlexGrid2;
    g.setTextMatrix(1, ca::Impuestos, QLatin1String(c.imp42));
    g.setTextMatrix(1, ca::ITC, QLatin1String(c.imp95));
    // True turns final prices into stored ones and false turns them back. The second call works on
    // the rounded results of the first, hence 134,3999 and not 134,4.
    v.f.acciones().ConviertePreciosFinales(true);
    EXPECT_EQ(g.TextMatrix(1, ca::Importe), c.antes16) << c.nombre;
    EXPECT_EQ(g.TextMatrix(1, ca::Total), c.antes17) << c.nombre;
    v.f.acciones().ConviertePreciosFinales(false);
    EXPECT_EQ(g.TextMatrix(1, ca::Importe), c.despues16) << c.nombre;
    EXPECT_EQ(g.TextMatrix(1, ca::Total), c.despues17) << c.nombre;
    EXPECT_FALSE(v.f.estado.RecorriendoArticulos) << c.nombre;
  }
}

// A line without an article code is converted like the others: 124 / 1,24 = 100, its empty tax
// cells counting as zero.
TEST(ConviertePreciosFinales, LineasSinArticuloYGrillaVacia) {
  Form v;
  v.f.estado.PreciosFinales = true;
  v.f.estado.PIVA = 21;
  v.f.mTotales->mPorcentajeRetIB = rt::Money::fromUnits(3);
  v.linea(2, "", "", "1", "124");
  v.f.acciones().ConviertePreciosFinales(true);
  EXPECT_EQ(v.f.MSFlexGrid2.TextMatrix(2, ca::Importe), QStringLiteral("100"));
  v.f.MSFlexGrid2.setRows(1);
  // Raised by hand so that the check below proves the flag is lowered even when the grid has no
  // article rows to go through.
  v.f.estado.RecorriendoArticulos = true;
  v.f.acciones().ConviertePreciosFinales(false);
  EXPECT_FALSE(v.f.estado.RecorriendoArticulos);
}

// ---- Final article check ----

namespace {

// Records the grid's current row instead of analysing a price, so the caller must move the grid to
// each line before asking. A message that is not empty means the line is rejected; zero, the
// default, matches no article row.
class PreciosGuion : public voucher::Precios {
 public:
  PreciosGuion(voucher::FrmMvVentas& f, QStringList& r) : Precios(f), r_(r) {}
  int rechazaFila = 0;
  void AnalizaPrecioForzado(QString& Mensaje) override {
    r_ << QStringLiteral("fila %1").arg(form.MSFlexGrid2.Row());
    Mensaje = form.MSFlexGrid2.Row() == rechazaFila ? QStringLiteral("% El precio no puede ser menor a: 90") : QString();
  }

 private:
  QStringList& r_;
};

}  // namespace

// The check goes down the grid, skips lines with no quantity or no code, sets the VAT of exempt
// lines to zero and stops at the first rejected price. Row 4 is rejected, so row 5 keeps its 21
// although it is exempt.
TEST(DatosValidos2, ExentosAlCeroYPrecioForzado) {
  Form v;
  QStringList analizadas;
  PreciosGuion& p = v.f.instala<PreciosGuion>(analizadas);
  p.rechazaFila = 4;
  ui::FlexGrid& g = v.f.MSFlexGrid2;
  v.linea(1, "5001", "Agua", "1", "100");
  g.setTextMatrix(1, ca::AuxEsExento, QStringLiteral("1"));
  g.setTextMatrix(1, ca::IVA, QStringLiteral("21"));
  v.linea(2, "5002", "Sin cantidad", "0", "100");
  v.linea(3, "", "Sin codigo", "1", "100");
  // The spaces around the description show that the message trims it.
  v.linea(4, "5003", " Yerba ", "2", "50");
  v.linea(5, "5004", "Despues", "1", "100");
  g.setTextMatrix(5, ca::AuxEsExento, QStringLiteral("1"));
  g.setTextMatrix(5, ca::IVA, QStringLiteral("21"));
  v.dialogs.expectMsgBox()
      .prompt(QStringLiteral("Articulo: 5003 Yerba\r\n% El precio no puede ser menor a: 90"))
      .style(ui::vbInformation)
      .title(QStringLiteral("Aviso al Operador!"))
      .answer(ui::vbOK);
  v.graba();
  EXPECT_EQ(analizadas, (QStringList{"fila 1", "fila 4"}));
  EXPECT_EQ(g.TextMatrix(1, ca::IVA), QStringLiteral("0"));   // though a later line failed
  EXPECT_EQ(g.TextMatrix(5, ca::IVA), QStringLiteral("21"));  // after the stop
  EXPECT_EQ(g.Row(), 4);
  EXPECT_TRUE(v.f.estado.mDatosConError);
  EXPECT_FALSE(v.f.estado.mRevalidando);
  EXPECT_EQ(v.escritos(), 0);
  // The action is abandoned: the end of the save does not run, the form is unlocked.
  EXPECT_TRUE(v.f.estado.Grabando);
  // The totals object survives here, whereas a failed write releases it: a rejection by this check
  // does not go through the failure branch.
  EXPECT_NE(v.f.mTotales, nullptr);
  EXPECT_TRUE(v.desbloqueado());
}

// ---- End of the save ----

namespace {
// The next prepared order's account accepted as typed: its own rule is not under test here.
class ValidacionAcepta : public voucher::Validacion {
 public:
  using Validacion::Validacion;
  bool CampoValida(QLineEdit&) override { return true; }
};
}  // namespace

// What follows the write depends on the mode. A saved bonus voucher loads the next bonuses after
// the reset, while a failed one does neither. A failure with the automatic debit batch flag set
// unloads the form. A prepared order resets the form, fills in its customer and presses load
// button 4.
TEST(TerminaGrabacion, LotesYPedidoPreparado) {
  struct Caso {
    const char* nombre;
    bool bonos, error, loteFin, preparado;
    QStringList llamadas;
  };
  const Caso casos[] = {
      {"BonosGuardado", true, false, false, false, {kA, kI, "CargarNCBonos"}},
      {"BonosFallido", true, true, false, false, {kA}},
      {"FinDelLoteDeDebitos", false, true, true, false, {kA, "Form_Unload"}},
      {"PedidoPreparadoSigueConElProximo", false, false, false, true, {kA, kI, "TbrCargaCpte_ButtonClick(4)"}},
  };
  for (const Caso& c : casos) {
    Form v;
    v.f.estado.ModoNCBonos = c.bonos;
    if (c.error) v.r.resultados = {QStringLiteral("error")};
    voucher::estadoVentas().NDAutoEnCurso = c.loteFin;
    if (c.preparado) {
      v.f.instala<ValidacionAcepta>();
      v.f.lblTC->setText(QStringLiteral("NP"));
      v.f.mCmnCptes.NPP_Cliente = QStringLiteral("C0002");
      v.f.mCmnCptes.NPP_IDCpte = QStringLiteral("000100000901X");
    }
    v.graba();
    EXPECT_EQ(v.r.llamadas, c.llamadas) << c.nombre;
    if (c.preparado) EXPECT_EQ(v.texto("CUENTA"), QStringLiteral("C0002")) << c.nombre;
    EXPECT_FALSE(v.f.estado.Grabando) << c.nombre;
    EXPECT_FALSE(v.f.estado.mRevalidando) << c.nombre;
    EXPECT_TRUE(v.desbloqueado()) << c.nombre;
    // The fixture's destructor resets ModoAutomatico but not this shared flag, so it is cleared
    // here before the next form is built.
    voucher::estadoVentas().NDAutoEnCurso = false;
  }
}

// ---- Checks of the save transaction ----

namespace {

// Starts from data that passes every check, with one depot and one stock reason on file, so each
// case below has to spoil just what it tests. The keys are stored padded to four places while the
// form and the configuration hold a plain "1".
struct Previas : Form {
  Previas() {
    ejecuta(QStringLiteral("INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', 'CENTRAL')"));
    ejecuta(QStringLiteral("INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion) VALUES ('   1', 'VENTAS')"));
    setCfg(QStringLiteral("DEPOSITODEFAULT"), QStringLiteral("1"));
    pon("IDDEPOSITO", QStringLiteral("1"));
  }
  QString mensaje() {
    QString m;
    bool r = false;
    f.acciones().ValidacionesPrevias(m, r);
    // The result flag and the message must agree: true exactly when there is no message. The flag
    // starts false, so an accepted voucher also proves that the method sets it.
    EXPECT_EQ(r, m.isEmpty());
    return m;
  }
};

}  // namespace

// The checks do not stop at the first rejection; a later one overwrites the message. With both the
// number and the stock reason missing, the operator reads about the stock reason.
TEST(ValidacionesPrevias, ElUltimoRechazoEsElMensaje) {
  struct Caso {
    const char* nombre;
    std::function<void(Previas&)> prepara;
    QString mensaje;
  };
  const Caso casos[] = {
      {"Valido", [](Previas&) {}, {}},
      {"Autorizacion",
       [](Previas& v) {
         v.f.MSFlexGrid2.setTextMatrix(1, ca::CodError, QStringLiteral("01"));
         // The consent dialog closed by its close box.
         v.dialogs.expectModal().form(QStringLiteral("frmClaveAutorizacion"));
       },
       "Debe autorizar todas las Politicas de negocio que requieren autorizacion, para poder grabar el comprobante!!"},
      {"SinNumero", [](Previas& v) { v.pon("NUMERO", QStringLiteral("00000000")); }, "Debe informar el numero"},
      {"SinNumeroNiMotivo",
       [](Previas& v) {
         v.pon("NUMERO", QString());
         v.f.estado.MotivoStockDefault = QStringLiteral("  ");
       },
       "Debe configurar el Motivo de Stock por Omision"},
      {"SinDeposito",
       [](Previas& v) {
         v.pon("IDDEPOSITO", QString());
         v.setCfg(QStringLiteral("DEPOSITODEFAULT"), QString());
         // The padding is kept in the message, so "Deposito " followed by "   7" shows four spaces
         // in a row.
         v.setCfg(QStringLiteral("DepositoDefault"), QStringLiteral("   7"));
         v.ejecuta(QStringLiteral("DELETE FROM V_TA_DEPOSITO"));
       },
       "Debe dar de Alta el Deposito    7 Desde Tablas"},
      {"MotivoInexistente", [](Previas& v) { v.f.estado.MotivoStockDefault = QStringLiteral("9'"); },
       "Debe dar de Alta el Motivo de Stock 9' Desde Tablas"},
      {"FiscalEnPesos", [](Previas& v) { v.f.LblDestinoDefault->setText(QStringLiteral("Destino: Controlador Fiscal: 1")); }, {}},
      {"FiscalEnDolares",
       [](Previas& v) {
         v.f.LblDestinoDefault->setText(QStringLiteral("Destino: Controlador Fiscal: 1"));
         // The currency is the one difference from the accepted case above, so it alone causes the
         // rejection.
         v.f.estado.MonedaCpte = QStringLiteral("2");
       },
       "Los comprobantes fiscales no se pueden realizar en moneda extranjera, deberá elegir la moneda Pesos"},
      // An electronic voucher takes its stored type's destination, yet is not printed on the
      // controller: it may be in dollars.
      {"ElectronicoEnDolares",
       [](Previas& v) {
         v.tipo("EFC", "E-Factura");
         v.f.LblDestinoDefault->setText(QStringLiteral("Destino: Controlador Fiscal: 1"));
         v.f.estado.MonedaCpte = QStringLiteral("2");
       },
       {}},
  };
  for (const Caso& c : casos) {
    Previas v;
    c.prepara(v);
    EXPECT_EQ(v.mensaje(), c.mensaje) << c.nombre;
  }
}

// An EFC voucher is looked up under the stored type FC, with branch, number and letter joined:
// 0003, 00001233 and B. When it is found, the message names branch and letter without the number,
// and the number box is emptied.
TEST(ValidacionesPrevias, ElectronicoYaCargadoVaciaElNumero) {
  Previas v;
  v.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('FC  ', '000300001233B', 0)"));
  EXPECT_EQ(v.mensaje(), QString());  // not electronic: no look-up
  v.tipo("EFC", "E-Factura");
  EXPECT_EQ(v.mensaje(),
            QStringLiteral("El comprobante FC 0003B ya fue cargado, vuelva intentarlo cambiando el numero de comprobante"));
  EXPECT_EQ(v.texto("NUMERO"), QString());
}

// An FC sold for cash needs means of payment, and a condition that is not on file (77) counts as
// cash. The other types listed are exempt, and so is an FC that comes from an internal delivery
// note or was opened by another form.
TEST(ValidaCondCpraFinal, ContadoSinMediosDePago) {
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* condicion;
    bool pagos;
    std::function<void(Form&)> prepara;
    bool valido;
  };
  const auto nada = [](Form&) {};
  const Caso casos[] = {
      {"FacturaContado", "FC  ", "1", false, nada, false},
      {"FacturaConPagos", "FC  ", "1", true, nada, true},
      {"FacturaCuentaCorriente", "FC  ", "2", false, nada, true},
      {"CondicionInexistenteEsContado", "FC  ", "77", false, nada, false},
      {"Remito", "RM  ", "1", false, nada, true},
      {"Pedido", "NP", "1", false, nada, true},
      {"Presupuesto", "PR", "1", false, nada, true},
      {"NotaCredito", "NC", "1", false, nada, true},
      {"NotaCreditoFP", "NCFP", "1", false, nada, true},
      {"Recibo", "REC", "1", false, nada, true},
      {"DesdeRemitoInterno", "FC", "1", false,
       [](Form& v) {
         v.f.lblTC->setText(QStringLiteral(" RM "));
         v.pon("AP_SUCURSAL", QStringLiteral("9999"));
       },
       true},
      {"AbiertoPorOtroFormulario", "FC", "1", false, [](Form& v) { v.f.estado.pLlamadaInterna = true; }, true},
      {"AsociadoMaderera", "FC", "1", false,
       [](Form& v) {
         // A generated associated voucher is exempt in combination with ModoMaderera; the last row
         // sets this flag without that mode and is rejected.
         v.f.estado.mCpteGenerado = true;
         data::Session::current().ModoMaderera = true;
       },
       true},
      {"AsociadoSinMaderera", "FC", "1", false, [](Form& v) { v.f.estado.mCpteGenerado = true; }, false},
  };
  for (const Caso& c : casos) {
    Form v;
    v.f.mTotales->mTienePagos = c.pagos;
    c.prepara(v);
    if (!c.valido)
      v.dialogs.expectMsgBox()
          .prompt(QStringLiteral("Segun condición de venta informada, deberá Ingresar los Medios de Pago"))
          .style(ui::vbInformation)
          .title(QStringLiteral("Atención"))
          .answer(ui::vbOK);
    // Starts as the opposite of the expected answer, so the check below fails if the method leaves
    // it unwritten.
    bool error = false, valido = !c.valido;
    // The three spaces pad a one-digit condition to the stored key, "   1" or "   2".
    v.f.acciones().ValidaCondCpraFinal(QLatin1String(c.tc), QStringLiteral("   ") + QLatin1String(c.condicion), error, valido);
    EXPECT_EQ(valido, c.valido) << c.nombre;
    EXPECT_EQ(error, !c.valido) << c.nombre;
  }
}
}  // namespace grabarlazo_test
