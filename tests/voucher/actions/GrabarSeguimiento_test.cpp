// The end of a successful save through "GRABAR" on the recording save members: the follow-on
// voucher of an "FC-R" invoice or "RM-F" delivery note, the blocked-order notice, the credit
// request, the electronic voucher's printout, the automatic-voucher close, the point-of-sale
// defaults and the restart after a number of saves.
#include "voucher/actions/Acciones.h"
#include "voucher/loading/Carga.h"
#include "voucher/actions/GrabarFixture.h"

#include "data/MenuExes.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsReportes.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FrmMsgBox.h"
#include "platform/ui/WidgetRegistry.h"
#include "printing/GeneraAuxiliarComprobantes.h"
#include "voucher/EstadoVentas.h"
#include "voucher/types/Tipos.h"
#include "voucher/printing/Impresion.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

#include "voucher/mail/Correo.h"

#include <gtest/gtest.h>

namespace grabarseguimiento_test {
using grabartest::Form;
namespace ca = common::ColArticulo;

namespace {

// The tests compare whole call lists, so these texts must match the recorded entries letter for
// letter: one for a write, one for taking a new number, one for emptying the form.
const QString kA = QStringLiteral("ActualizarDatos");
const QString kR = QStringLiteral("AsignarNumeroComprobante(true)");
const QString kI = QStringLiteral("inicializa");

// What the form held when the follow-on voucher was written.
struct Escritura {
  QString tc, lblTC, concepto, ap, lugar;
  // `pagos` starts true so that a write made with no totals window does not pass for one without
  // payments. A false value can come only from the window itself.
  bool generado = false, imprime = false, pagos = true;
  rt::Money cobrado;
};

// Adds to the scripted save a snapshot per write. Index 0 is the voucher the operator saved, index
// 1 the follow-on, and index 2 its second attempt when the number was a duplicate.
class GrabacionSeguimiento : public grabartest::GrabacionGuion {
 public:
  GrabacionSeguimiento(voucher::FrmMvVentas& f, grabartest::Registro& r, std::vector<Escritura>& e)
      : GrabacionGuion(f, r), e_(e) {}
  void ActualizarDatos() override {
    Escritura w;
    w.tc = form.tipos().FNTC();
    w.lblTC = form.lblTC->text();
    w.concepto = form.CampoCabecera(QStringLiteral("CONCEPTO"))->text();
    // Branch, number and letter of the applied voucher are joined with bars, so one comparison
    // covers all three, as in "0001|00001234|A".
    w.ap = form.CampoCabecera(QStringLiteral("AP_SUCURSAL"))->text() + "|" +
           form.CampoCabecera(QStringLiteral("AP_NUMERO"))->text() + "|" + form.CampoCabecera(QStringLiteral("AP_LETRA"))->text();
    w.lugar = estado.LugarEntrega.trimmed();
    w.generado = estado.mCpteGenerado;
    w.imprime = form.Boton(form.TbarImp, 1)->isChecked();
    // The totals window is a pointer that is null once a save has released it, hence the check.
    // Without a window the defaults of Escritura stay.
    if (form.mTotales) {
      w.pagos = form.mTotales->mTienePagos;
      w.cobrado = form.mTotales->mTotalCobrado;
    }
    // Recorded before the scripted step runs, so a write that the script refuses counts too: "ok",
    // "dup" and the retry give three entries.
    e_.push_back(w);
    GrabacionGuion::ActualizarDatos();
    // Leaves the stored identifier the way the steps after the write read it: "0001" + "00001234"
    // + "A" gives "000100001234A". It comes after the scripted step, from the header as that step
    // left it.
    estado.mIdCpteGrabado = (form.CampoCabecera(QStringLiteral("SUCURSAL"))->text() +
                             form.CampoCabecera(QStringLiteral("NUMERO"))->text() +
                             form.CampoCabecera(QStringLiteral("LETRA"))->text()).trimmed();
  }

 private:
  std::vector<Escritura>& e_;
};

// The print data builder recorded; `filasCompletas` is what it answers.
class AccionesSeguimiento : public voucher::Acciones {
 public:
  AccionesSeguimiento(voucher::FrmMvVentas& f, grabartest::Registro& r) : Acciones(f), r_(r) {}
  bool GeneraAuxiliarComprobantes(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                  int16_t Lineas) override {
    // The logged name lacks the method's final "s", the fifth value is a fixed "0" and the seventh
    // is empty, so a call with one line reads "GeneraAuxiliarComprobante(FC,0001,00001234,A,0,1)".
    // Expected lists have to use this spelling.
    r_.llamadas << QStringLiteral("GeneraAuxiliarComprobante(%1,%2,%3,%4,%5,%6%7)")
                       .arg(TC, Suc, Nro, Letra, QStringLiteral("0"))
                       .arg(Lineas)
                       .arg("");
    return filasCompletas;
  }
  // Set to false, it answers as if some print rows had not been written, and the caller must then
  // warn the operator instead of printing.
  bool filasCompletas = true;

 protected:
  grabartest::Registro& r_;
};

class ServiciosSeguimiento : public grabartest::ServiciosGuion {
 public:
  ServiciosSeguimiento(voucher::FrmMvVentas& f, grabartest::Registro& r) : ServiciosGuion(f, r), r_(r) {}
  void SolicitudCredito(int16_t Cuotas, const QString& Id, const QString& TC) override {
    r_.llamadas << QStringLiteral("SolicitudCredito(%1,%2,%3)").arg(Cuotas).arg(Id, TC);
  }
  // Starts no process. It keeps what the child would have received and answers true, so the caller
  // goes on as after a successful start. A second call would overwrite the first one's values, so
  // the number of starts has to be read from the log.
  bool IniciaPrograma(const QString& Programa, const QStringList& Argumentos, const QProcessEnvironment& Entorno) override {
    r_.llamadas << QStringLiteral("IniciaPrograma");
    programa = Programa;
    argumentos = Argumentos;
    entorno = Entorno;
    return true;
  }
  QString programa;
  QStringList argumentos;
  QProcessEnvironment entorno;

 private:
  grabartest::Registro& r_;
};

// The print recorded in place of the printing library's.
class ImpresionSeguimiento : public voucher::Impresion {
 public:
  ImpresionSeguimiento(voucher::FrmMvVentas& f, grabartest::Registro& r) : Impresion(f), r_(r) {}
  void ImprimirComprobante(const QString& TC, const QString& Id, const QString& Comp, const QString& Reporte,
                           QStringList& Orden, QString& Seleccion, QStringList& Adicionales, int16_t& Destino, bool, const QString&,
                           const QString&, bool&, bool) override {
    // Orden and Adicionales are logged by size, not by content.
    // "ImprimirComprobante(FC,000100001234A,0,,1,1,-1)" therefore means no report name, one order
    // entry, one additional entry and destination -1.
    r_.llamadas << QStringLiteral("ImprimirComprobante(%1,%2,%3,%4,%5,%6,%7)")
                       .arg(TC, Id, Comp, Reporte)
                       .arg(Orden.size())
                       .arg(Adicionales.size())
                       .arg(Destino);
    // Seleccion is a reference, so the caller gets this fixed filter back whatever voucher was
    // printed.
    Seleccion = QStringLiteral("{V_MV_CPTE.TC} = 'FC'");
  }
 private:
  grabartest::Registro& r_;
};

class CorreoSeguimiento : public voucher::Correo {
 public:
  CorreoSeguimiento(voucher::FrmMvVentas& f, grabartest::Registro& r) : Correo(f), r_(r) {}
  // Sends nothing. Its single entry per save also serves to show that the closing steps ran once,
  // even when two vouchers were written.
  void VerificaMail() override { r_.llamadas << QStringLiteral("VerificaMail"); }

 private:
  grabartest::Registro& r_;
};

class CargaSeguimiento : public voucher::Carga {
 public:
  CargaSeguimiento(voucher::FrmMvVentas& f, grabartest::Registro& r) : Carga(f), r_(r) {}
  void AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento, bool Inicializar,
                               db::Recordset&, bool Compras, const QString& Proveedor, int32_t IdRepartoRM, bool ConvertirMoneda,
                               const QString& WhrTareas, const QString& CpteDestino, const QString& LetraDestino,
                               bool esModificacion, const QString& WhrInsumos) override {
    // The ninth slot packs five values between bars. With delivery round 7 and target type FC the
    // entry ends in ",,7,0,|FC||0|)": empty supplier, round, no currency conversion, then task
    // filter, target type, target letter, modification flag and supplies filter.
    r_.llamadas << QStringLiteral("AsignarDatosComprobante(%1,%2,%3,%4,%5,%6,%7,%8,%9)")
                       .arg(TC, SucNroLetra, IdComplemento)
                       .arg(Inicializar)
                       .arg(Compras)
                       .arg(Proveedor)
                       .arg(IdRepartoRM)
                       .arg(ConvertirMoneda)
                       .arg(WhrTareas + "|" + CpteDestino + "|" + LetraDestino + "|" + QString::number(esModificacion) + "|" +
                            WhrInsumos);
    // The delivery note's two lines.
    ui::FlexGrid& g = form.MSFlexGrid2;
    // Row 0 is the heading, so three rows hold two articles. The quantities 2 and 3 differ so that
    // the later validation entries show which row each came from.
    g.setRows(3);
    g.setTextMatrix(1, ca::IdArticulo, QStringLiteral("5001"));
    g.setTextMatrix(1, ca::Cant, QStringLiteral("2"));
    g.setTextMatrix(2, ca::IdArticulo, QStringLiteral("5002"));
    g.setTextMatrix(2, ca::Cant, QStringLiteral("3"));
  }
 private:
  grabartest::Registro& r_;
};

class ValidacionSeguimiento : public voucher::Validacion {
 public:
  ValidacionSeguimiento(voucher::FrmMvVentas& f, grabartest::Registro& r) : Validacion(f), r_(r) {}
  bool CampoValida(QLineEdit& Control) override {
    // The grid's cell editor is recognised by its address, because what matters for it is the cell
    // it stands on: "CampoValida(txtEdit2,1,8,2)" is row 1, column 8, text "2". Other controls are
    // logged by their data field in upper case.
    if (&Control == static_cast<QLineEdit*>(form.txtEdit2))
      r_.llamadas << QStringLiteral("CampoValida(txtEdit2,%1,%2,%3)").arg(form.MSFlexGrid2.Row()).arg(form.MSFlexGrid2.Col()).arg(Control.text());
    else
      r_.llamadas << QStringLiteral("CampoValida(%1)").arg(ui::DataField(&Control).toUpper());
    // Accepts every value, so no follow-up step stops on a validation and the order of calls can
    // be checked alone.
    return true;
  }

 private:
  grabartest::Registro& r_;
};

class TiposSeguimiento : public voucher::Tipos {
 public:
  TiposSeguimiento(voucher::FrmMvVentas& f, grabartest::Registro& r) : Tipos(f), r_(r) {}
  // Records the adaptation of the form to the voucher type without doing it, so a change of type
  // shows in the log but the form's detail stays as it was.
  void DetalleAplicacion() override { r_.llamadas << QStringLiteral("DetalleAplicacion"); }

 private:
  grabartest::Registro& r_;
};

// Collects report requests instead of rendering them, for as long as the object lives. The
// constructor keeps the renderer it displaces and the destructor puts it back, so nested instances
// must end in reverse order.
class Grabador : public helper::RenderizadorReportes {
 public:
  Grabador() { anterior_ = helper::instalaRenderizadorReportes(this); }
  ~Grabador() override { helper::instalaRenderizadorReportes(anterior_); }
  void imprime(const helper::PedidoReporte& p) override { pedidos.push_back(p); }
  void finImpresion(int v) override { fines.push_back(v); }
  std::vector<helper::PedidoReporte> pedidos;
  std::vector<int> fines;

 private:
  helper::RenderizadorReportes* anterior_;
};

// The form of the save fixture with the follow-up's neighbours recorded.
struct Seguimiento : Form {
  // `instala` supplies the form as the first constructor argument, which is why just the log is
  // passed here. `seg` and `acc` point at the helpers installed by this constructor; a test that
  // installs another one of the same kind must not expect them to follow.
  Seguimiento() {
    f.instala<GrabacionSeguimiento>(r, escrituras);
    seg = &f.instala<ServiciosSeguimiento>(r);
    acc = &f.instala<AccionesSeguimiento>(r);
    f.instala<ImpresionSeguimiento>(r);
    f.instala<CargaSeguimiento>(r);
    f.instala<CorreoSeguimiento>(r);
    f.instala<ValidacionSeguimiento>(r);
    f.instala<TiposSeguimiento>(r);
    // These three fields make up the identifier "000100001234A" that the questions, the inserted
    // rows and the expected calls of the tests below repeat.
    pon("NUMERO", "00001234");
    pon("LETRA", "A");
    pon("SUCURSAL", "0001");
  }
  // The session is shared by the whole test program, so a timber-trade flag left on would change
  // the follow-on voucher in later tests.
  ~Seguimiento() { data::Session::current().ModoMaderera = false; }
  // An entry of the list, not selected.
  void entrada(const char* descripcion, const char* codigo) {
    // Inserting into a combo box can move its current index, and Qt signals that. With the signals
    // blocked, the form does not react as if the operator had picked a type.
    const QSignalBlocker quieto(f.CmbTC);
    f.CmbTC->insertItem(0, voucher::EntradaTC(QString::fromUtf8(descripcion), QLatin1String(codigo)));
  }
  QAction* imprime() { return f.Boton(f.TbarImp, 1); }
  // "FC-R" chosen, the list holding its delivery note.
  void facturaYRemito() {
    // The entry goes in before the type is chosen. A list without the delivery note's code gives
    // no question and no second voucher, as the case "SinEntradaDeRemito" checks.
    entrada("Remito", "RM");
    tipo("FC-R", "Factura y Remito");
  }
  // Returns the log without its VerificaMail entries. It works on a copy, so `r.llamadas` can
  // still be counted for them afterwards.
  QStringList sinTotales() const {
    QStringList l = r.llamadas;
    l.removeAll(QStringLiteral("VerificaMail"));
    return l;
  }
  std::vector<Escritura> escrituras;
  ServiciosSeguimiento* seg = nullptr;
  AccionesSeguimiento* acc = nullptr;
};

// Must be called before `graba()`, since the question is raised inside the save. The default
// prefix fits an "FC-R" invoice; "RM-F" tests pass their own. The number is written out, so it
// depends on the header set by Seguimiento.
void esperaRemito(Form& v, int respuesta, const QString& prefijo = QStringLiteral("Se genera el Remito de la Factura ")) {
  v.dialogs.expectMsgBox()
      .prompt(prefijo + QStringLiteral("000100001234A\r\n-Confirma..."))
      .style(ui::vbYesNo | ui::vbQuestion)
      .title(QStringLiteral("Atención!"))
      .answer(respuesta);
}

}  // namespace

// ---- Follow-on voucher ----

TEST(CpteSiguiente, RemitoDeLaFacturaSinMaderera) {
  {
    Seguimiento v;  // the session's timber-trade mode (MADERERA) off
    v.facturaYRemito();
    v.imprime()->setChecked(true);
    esperaRemito(v, ui::vbYes);
    v.graba();
    // First write: the invoice. Changing to the delivery note then adapts the form and validates
    // the account again, the second write stores the note, and the form is emptied once, after
    // both.
    EXPECT_EQ(v.sinTotales(), (QStringList{kA, QStringLiteral("DetalleAplicacion"), QStringLiteral("CampoValida(CUENTA)"), kA, kI}))
        ;
    ASSERT_EQ(v.escrituras.size(), 2u);
    const Escritura& e = v.escrituras[1];
    EXPECT_EQ(e.tc, QStringLiteral("RM"));
    // The label keeps the type of the first voucher while the form already answers with the
    // second's, so code that reads one for the other would store the wrong type.
    EXPECT_EQ(e.lblTC, QStringLiteral("FC"));
    EXPECT_EQ(e.concepto, QStringLiteral("Fac.000100001234A"));
    EXPECT_EQ(e.ap, QStringLiteral("0001|00001234|A"));
    EXPECT_TRUE(e.generado);
    EXPECT_TRUE(e.imprime);  // the type's own toggle default does not undo it
    EXPECT_FALSE(e.pagos);
    EXPECT_TRUE(e.cobrado.isZero());
    // The flag is down for the invoice, up while the delivery note is written, and down again once
    // the save is over. Left up, it would make the next voucher pass for a follow-on.
    EXPECT_FALSE(v.escrituras[0].generado);
    EXPECT_FALSE(v.f.estado.mCpteGenerado);
    EXPECT_EQ(v.r.llamadas.count(QStringLiteral("VerificaMail")), 1);  // the follow-up ran once
    EXPECT_EQ(v.f.mTotales, nullptr);
    EXPECT_TRUE(v.desbloqueado());
  }
}

TEST(CpteSiguiente, LasRespuestasYLosCasosSinCpteSiguiente) {
  struct Caso {
    const char* nombre;
    bool facturaYRemito;
    bool remitoEnLista;
    int respuesta;  // 0: no question
    // Outcomes given to the writes in order. A write beyond the end of the list succeeds, so an
    // empty list means that all go well and {"ok", "dup"} leaves the third write to pass.
    QStringList resultados;
    QStringList llamadas;
  };
  // A failed first write ends without question or emptying. A failed delivery note keeps the form
  // filled too, though the invoice is already stored. A duplicate is the one refusal that goes on:
  // new number, another write, then the emptying.
  const Caso casos[] = {
      {"Comun", false, true, 0, {}, {kA, kI}},
      {"No", true, true, ui::vbNo, {}, {kA, kI}},
      {"SinEntradaDeRemito", true, false, 0, {}, {kA, kI}},
      {"PrimeraFalla", true, true, 0, {"error"}, {kA}},
      {"FallaDelRemito", true, true, ui::vbYes, {"ok", "error"}, {kA, QStringLiteral("DetalleAplicacion"), QStringLiteral("CampoValida(CUENTA)"), kA}},
      {"DuplicadoDelRemito", true, true, ui::vbYes, {"ok", "dup"}, {kA, QStringLiteral("DetalleAplicacion"), QStringLiteral("CampoValida(CUENTA)"), kA, kR, kA, kI}},
  };
  for (const Caso& c : casos) {
    Seguimiento v;
    if (c.facturaYRemito) {
      if (c.remitoEnLista) v.entrada("Remito", "RM");
      v.tipo("FC-R", "Factura y Remito");
    }
    v.r.resultados = c.resultados;
    // Zero stands for no question and skips the set-up. This works because vbYes and vbNo are both
    // nonzero.
    if (c.respuesta) esperaRemito(v, c.respuesta);
    v.graba();  // no number message after the follow-on's renumbering
    EXPECT_EQ(v.sinTotales(), c.llamadas) << c.nombre;
    // Checked for the failures as well: a save that stops half way must still leave the form
    // unlocked.
    EXPECT_TRUE(v.desbloqueado()) << c.nombre;
  }
}

TEST(CpteSiguiente, DuplicadoDelRemitoSeGrabaConOtroNumeroYSinSegundoCpteSiguiente) {
  Seguimiento v;
  v.facturaYRemito();
  v.r.resultados = {QStringLiteral("ok"), QStringLiteral("dup")};
  esperaRemito(v, ui::vbYes);
  v.graba();
  ASSERT_EQ(v.escrituras.size(), 3u);
  EXPECT_TRUE(v.escrituras[2].generado);  // still the follow-on voucher
  EXPECT_EQ(v.escrituras[2].tc, QStringLiteral("RM"));
  // The second attempt at the delivery note must not ask for confirmation again, nor offer a
  // follow-on of its own.
  EXPECT_EQ(v.dialogs.asked().size(), 1u);
}

TEST(CpteSiguiente, FacturaDelRemitoConMaderera) {
  Seguimiento v;
  data::Session::current().ModoMaderera = true;
  // The stored delivery note has to exist under the identifier the save will produce, because its
  // transport columns are read back for the invoice.
  v.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, TRANSPORTE_NOMBRE, TRANSPORTE_DOMICILIO) "
                           "VALUES ('RM', '000100001234A', 0, 'Expreso Sur', 'Ruta 3 km 40')"));
  v.f.estado.mIdReparto = 7;
  v.f.estado.LugarEntrega = QStringLiteral("Mostrador");
  v.entrada("Factura", "FC");
  v.tipo("RM-F", "Factura y Remito");
  esperaRemito(v, ui::vbYes, QStringLiteral("Se genera la Factura del Remito "));
  v.graba();
  // In timber mode the invoice takes its lines from the delivery note just saved. After the load,
  // each article row has its quantity validated in the cell editor, row 1 with "2" and row 2 with
  // "3", and only then comes the second write.
  EXPECT_EQ(v.sinTotales(),
            (QStringList{kA, QStringLiteral("DetalleAplicacion"), QStringLiteral("CampoValida(CUENTA)"),
                         QStringLiteral("AsignarDatosComprobante(RM,000100001234A,0,0,0,,7,0,|FC||0|)"),
                         QStringLiteral("CampoValida(txtEdit2,1,8,2)"), QStringLiteral("CampoValida(txtEdit2,2,8,3)"), kA, kI}));
  ASSERT_EQ(v.escrituras.size(), 2u);
  const Escritura& e = v.escrituras[1];
  EXPECT_EQ(e.tc, QStringLiteral("FC"));
  EXPECT_EQ(e.lblTC, QStringLiteral("RM"));
  // The transport name and address replace "Mostrador" and are joined with nothing between them.
  EXPECT_EQ(e.lugar, QStringLiteral("Expreso SurRuta 3 km 40"));
  EXPECT_FALSE(e.pagos);
  EXPECT_EQ(v.mostrada, 1);  // the invoice is only totalled: no second totals window
}

TEST(CpteSiguiente, SinFilaDelRemitoElLugarQueda) {
  Seguimiento v;
  data::Session::current().ModoMaderera = true;
  // No delivery note row is inserted in this test, so the lookup of the transport finds nothing
  // and this value must reach the invoice unchanged.
  v.f.estado.LugarEntrega = QStringLiteral("Mostrador");
  v.entrada("Factura", "FC");
  v.tipo("RM-F", "Factura y Remito");
  esperaRemito(v, ui::vbYes, QStringLiteral("Se genera la Factura del Remito "));
  v.graba();
  ASSERT_EQ(v.escrituras.size(), 2u);
  EXPECT_EQ(v.escrituras[1].lugar, QStringLiteral("Mostrador"));
}

// ---- Blocked order ----

TEST(BloqueaPedido, MarcaObservacionesYCliente) {
  struct Caso {
    const char* nombre;
    const char* bloqueada;  // the column refuses NULL, as a server's does
    const char* observaciones;
    const char* cuenta;
    bool avisar;
    bool resultado;
    QString mensaje;  // empty: no message
  };
  // The fixed part ends in a line break and the order's remarks follow it directly. An order
  // without remarks therefore shows exactly this text.
  const QString fijo = QStringLiteral(
      "El comprobante ha sido bloqueado porque no cumple las condiciones.\r\nDebe esperar su autorización.\r\n");
  const Caso casos[] = {
      {"SinMarca", "0", "x", "C0001", true, false, {}},
      {"Bloqueado", "1", "Supera el credito", "C0001", true, true, fijo + "Supera el credito"},
      {"BloqueadoSinObservaciones", "1", "", "C0001", true, true, fijo},
      {"SinAviso", "1", "Supera el credito", "C0001", false, true, {}},
      {"OtroCliente", "1", "x", "C0002", true, false, {}},
  };
  for (const Caso& c : casos) {
    Form v;
    v.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, BLOQUEADA, Observaciones) "
                             "VALUES ('NP', '000300001233B', 0, '%1', %2, '%3')")
                  .arg(QLatin1String(c.cuenta), QLatin1String(c.bloqueada),
                       QLatin1String(c.observaciones)));
    // The header's account is C0001 in all cases. In "OtroCliente" the row belongs to C0002, so
    // its mark does not count and the answer is false.
    v.pon("CUENTA", QStringLiteral("C0001"));
    if (!c.mensaje.isEmpty())
      v.dialogs.expectMsgBox().prompt(c.mensaje).style(ui::vbInformation).title(QStringLiteral("Aviso al Usuario")).answer(ui::vbOK);
    QString obs;
    EXPECT_EQ(v.f.acciones().BloqueaPedidoPorPoliticas(c.avisar, obs), c.resultado) << c.nombre;
    // The remarks are handed back even when no message was wanted, and stay empty when the order
    // is not blocked, whatever the row holds.
    EXPECT_EQ(obs, c.resultado ? QString::fromLatin1(c.observaciones) : QString()) << c.nombre;
  }
}

TEST(BloqueaPedido, SoloDespuesDeGrabarUnPedido) {
  // Both types get a row marked as blocked, so the missing notice for "FC" comes from the type and
  // not from the data.
  for (const char* tc : {"NP", "FC"}) {
    Seguimiento v;
    v.tipo(tc, "Pedido");
    v.pon("CUENTA", QStringLiteral("C0001"));
    v.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, BLOQUEADA) "
                             "VALUES ('%1', '000100001234A', 0, 'C0001', 1)")
                  .arg(QLatin1String(tc)));
    if (QLatin1String(tc) == QLatin1String("NP"))
      v.dialogs.expectMsgBox().promptContains(QStringLiteral("ha sido bloqueado")).answer(ui::vbOK);
    v.graba();
    // The notice does not hold up the save: a blocked order is already stored, and the form is
    // emptied as usual.
    EXPECT_EQ(v.r.llamadas.last(), kI) << tc;
  }
}

TEST(BloqueaPedido, LecturaQueFallaIgnoradaNoBloquea) {
  Form v;
  // Without the table the read fails. Ignoring the error must give "not blocked" rather than a
  // notice based on data that was never read.
  v.ejecuta(QStringLiteral("DROP TABLE V_MV_CPTE"));
  v.dialogs.allowUnasked();
  v.dialogs.expectMsgBox().answer(ui::vbIgnore).times(4);
  QString obs;
  EXPECT_FALSE(v.f.acciones().BloqueaPedidoPorPoliticas(true, obs));
  for (const auto& a : v.dialogs.asked()) EXPECT_FALSE(a.prompt.contains(QStringLiteral("bloqueado")));
}

// ---- Credit request and electronic printout ----

TEST(FinGrabacion, SolicitudDeCreditoYSuReporte) {
  Seguimiento v;
  // Declared after the form, so it is destroyed first and the former renderer is back before the
  // form goes.
  Grabador g;
  v.f.estado.ConSolicitudCredito = true;
  v.f.estado.CuotasSolicitud = 6;
  v.graba();
  // This is the full log, mail check included, because the place of the request matters here: it
  // is recorded and its print rows are built before the mail check and the emptying, which would
  // clear the voucher's data.
  EXPECT_EQ(v.r.llamadas, (QStringList{kA, QStringLiteral("SolicitudCredito(6,000100001234A,FC)"),
                                       QStringLiteral("GeneraAuxiliarComprobante(FC,0001,00001234,A,0,1)"),
                                       QStringLiteral("VerificaMail"), kI}));
  ASSERT_EQ(g.pedidos.size(), 1u);
  const helper::PedidoReporte& p = g.pedidos[0];
  EXPECT_EQ(p.reporte, QStringLiteral("Solicitud_credito"));
  EXPECT_EQ(p.orden, (QStringList{QString(), QString()}));
  EXPECT_EQ(p.seleccion, QStringLiteral("{V_MV_CPTE.TC} = 'FC' AND {V_MV_CPTE.IDCOMPROBANTE}='000100001234A'"));
  EXPECT_EQ(p.destino, helper::ClsReportes::DestinoPantalla());
  EXPECT_FALSE(p.indicador);
  for (const QString& t : p.formulasNombradas) EXPECT_TRUE(t.isEmpty());
  for (const QString& t : p.textos) EXPECT_TRUE(t.isEmpty());
  EXPECT_EQ(g.fines, std::vector<int>{10});
}

TEST(FinGrabacion, ImpresionDelElectronico) {
  struct Caso {
    const char* nombre;
    const char* lineas;  // nullptr: absent
    bool imprime;
    QStringList llamadas;
  };
  const QString imprimir = QStringLiteral("ImprimirComprobante(FC,000100001234A,0,,1,1,-1)");
  // Absent and "0" both fall back to 3 separation lines, while "5" is used as given. With the
  // print toggle off neither the rows nor the print are asked for, whatever the setting.
  const Caso casos[] = {
      {"Ausente", nullptr, true, {QStringLiteral("GeneraAuxiliarComprobante(FC,0001,00001234,A,0,3)"), imprimir}},
      {"Cero", "0", true, {QStringLiteral("GeneraAuxiliarComprobante(FC,0001,00001234,A,0,3)"), imprimir}},
      {"Cinco", "5", true, {QStringLiteral("GeneraAuxiliarComprobante(FC,0001,00001234,A,0,5)"), imprimir}},
      {"SinImprimir", "5", false, {}},
  };
  for (const Caso& c : casos) {
    Seguimiento v;
    v.setCfg(QStringLiteral("LineasSeparacionCapitulos"), c.lineas ? QString::fromLatin1(c.lineas) : QString());
    // Chosen as "EFC", the voucher is still stored and printed as "FC", which is the type the
    // expected calls carry.
    v.tipo("EFC", "Factura Electronica");
    v.imprime()->setChecked(c.imprime);
    v.f.estado.CondicionIVAEmpresa = QStringLiteral("1");
    v.graba();
    QStringList esperadas{kA};
    esperadas << c.llamadas << QStringLiteral("VerificaMail") << kI;
    EXPECT_EQ(v.r.llamadas, esperadas) << c.nombre;
  }
}

// Print rows that could not all be written: neither the request nor the voucher is printed, and
// the operator is told once for each.
TEST(FinGrabacion, FilasIncompletasNoSeImprimenYSeAvisaUnaVez) {
  for (const bool electronico : {false, true}) {
    Seguimiento v;
    Grabador g;
    v.acc->filasCompletas = false;
    if (electronico) {
      v.tipo("EFC", "Factura Electronica");
      v.imprime()->setChecked(true);
    } else {
      v.f.estado.ConSolicitudCredito = true;
    }
    // One expected message per pass, since each pass asks for just one of the two printouts.
    v.dialogs.expectMsgBox()
        .prompt(printing::MensajeImpresionIncompleta(QStringLiteral("FC"), QStringLiteral("000100001234A"), QString()))
        .title(QStringLiteral("Aviso al Operador"))
        .style(ui::vbExclamation);
    v.graba();
    EXPECT_FALSE(v.r.llamadas.join(QLatin1Char('|')).contains(QLatin1String("ImprimirComprobante"))) << electronico;
    EXPECT_TRUE(g.pedidos.empty()) << electronico;
  }
}

// The form's seam reaches the print data builder: the saved voucher with a credit request
// leaves its rows for the workstation, and the request's report is printed.
TEST(FinGrabacion, LaSolicitudDeCreditoDejaLasFilasDeImpresion) {
  class AccionesConFilas : public AccionesSeguimiento {
   public:
    using AccionesSeguimiento::AccionesSeguimiento;
    bool GeneraAuxiliarComprobantes(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                    int16_t Lineas) override {
      // The qualified call skips the recorder of the class above and runs the production builder,
      // so this test sees real rows in the database and no entry in the log.
      return voucher::Acciones::GeneraAuxiliarComprobantes(TC, Suc, Nro, Letra, Lineas);
    }
  };
  Seguimiento v;
  Grabador g;
  v.f.instala<AccionesConFilas>(v.r);
  v.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, Importe) VALUES ('FC', '000100001234A', 0, 1210.5)\n"
                           "INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA) "
                           "VALUES ('FC', '000100001234A', 0, 'OC', 'Flete', 121, 100)"));
  // Print rows are kept per workstation. The count below filters by this key, so it must be set
  // before the save.
  data::Session::current().ClaveEstacion = QStringLiteral("CAJA1|ANA");
  v.f.estado.ConSolicitudCredito = true;
  v.graba();
  // The amount in words comes from the header's 1210.5 and begins with a blank. All three rows
  // must carry it, or the count drops below 3.
  EXPECT_EQ(v.db.count(QStringLiteral("Aux_MV_Cpte WHERE Usuario = 'CAJA1|ANA' AND TC = 'FC' AND IdComprobante = '000100001234A' "
                                      "AND IMPORTEENLETRAS = ' mil doscientos diez Pesos con 50/100'")),
            3);  // header, title, concept (one row of separation)
  EXPECT_EQ(g.pedidos.size(), 1u);
}

TEST(FinGrabacion, ElectronicoConOtroNumeroEnPantallaSeImprimeConElGuardado) {
  Seguimiento v;
  v.tipo("EFC", "Factura Electronica");
  v.imprime()->setChecked(true);
  // The header as the save's last step left it: another number than the one stored.
  class Mueve : public GrabacionSeguimiento {
   public:
    using GrabacionSeguimiento::GrabacionSeguimiento;
    void ActualizarDatos() override {
      GrabacionSeguimiento::ActualizarDatos();
      // Set after the base step, which would otherwise overwrite it with the header's number. The
      // header still shows 00001234.
      estado.mIdCpteGrabado = QStringLiteral("000100001240A");
    }
  };
  v.f.instala<Mueve>(v.r, v.escrituras);
  v.graba();
  // The parts are cut from the stored identifier, not read from the screen: "000100001240A" gives
  // "0001", "00001240" and "A".
  EXPECT_TRUE(v.r.llamadas.contains(QStringLiteral("GeneraAuxiliarComprobante(FC,0001,00001240,A,0,3)")));
  EXPECT_TRUE(v.r.llamadas.contains(QStringLiteral("ImprimirComprobante(FC,000100001240A,0,,1,1,-1)")));
}

// ---- Automatic vouchers, the new voucher and the point-of-sale defaults ----

TEST(FinGrabacion, ModoAutomaticoVaciaDescargaYOculta) {
  Seguimiento v;
  voucher::estadoVentas().ModoAutomatico = true;
  // A limit of 1 would restart the program after this very save. The expected log has no start and
  // the counter stays at 0, so the automatic close takes precedence.
  v.f.estado.LimiteMemFac = 1;
  // The form must be visible first, or the later check that it was hidden would hold without the
  // save doing anything.
  v.f.show();
  v.graba();
  EXPECT_EQ(v.r.llamadas, (QStringList{kA, QStringLiteral("VerificaMail"), kI, QStringLiteral("Form_Unload")}));
  EXPECT_TRUE(v.f.isHidden());
  EXPECT_FALSE(v.f.estado.mEnProceso);
  EXPECT_EQ(v.f.estado.mCantidadGrabaciones, 0);
  EXPECT_TRUE(v.dialogs.asked().empty());
}

TEST(FinGrabacion, DivisionDePedidoNoVaciaElFormulario) {
  Seguimiento v;
  v.f.estado.DivisionPedidoEnCurso = true;
  v.graba();
  // While an order is being split the form keeps its contents for the next part, yet the save
  // still counts towards the restart limit.
  EXPECT_FALSE(v.r.llamadas.contains(kI));
  EXPECT_EQ(v.f.estado.mCantidadGrabaciones, 1);
}

TEST(FinGrabacion, PuntoDeVentaConYSinCuenta) {
  for (const bool conCuenta : {true, false}) {
    Seguimiento v;
    v.f.estado.EsModoTrabajoTPV = true;
    // Blanks alone count as no account, so the point-of-sale defaults are not applied and the log
    // ends with the emptying.
    v.pon("CUENTA", conCuenta ? QStringLiteral("C0001") : QStringLiteral("  "));
    v.graba();
    QStringList esperadas{kA, QStringLiteral("VerificaMail"), kI};
    // The default type's selection adapts the form, and the step does it again.
    if (conCuenta) esperadas << QStringLiteral("DetalleAplicacion") << QStringLiteral("DetalleAplicacion") << QStringLiteral("CampoValida(CUENTA)")
                             << QStringLiteral("CampoValida(DOMICILIO)");
    EXPECT_EQ(v.r.llamadas, esperadas) << conCuenta;
  }
}

// ---- Restart ----

TEST(FinGrabacion, ReinicioTrasLimiteMemFac) {
  struct Caso {
    const char* nombre;
    int16_t limite;
    int grabaciones;
    int reinicioEn;  // 0: never
  };
  // With a limit of 3 the restart comes on the third save and the fourth starts nothing more. Zero
  // and negative limits turn the restart off.
  const Caso casos[] = {{"Uno", 1, 3, 1}, {"Tres", 3, 4, 3}, {"Cero", 0, 3, 0}, {"Negativo", -2, 3, 0}};
  for (const Caso& c : casos) {
    Seguimiento v;
    v.f.estado.LimiteMemFac = c.limite;
    v.f.estado.gLineaDeComando = QStringLiteral("@Server=srv; @DbName=ventas; @Usuario=ana; @Password=s3cr3t; @Caja=1;");
    int en = 0;
    for (int i = 1; i <= c.grabaciones; ++i) {
      // Emptied before every save, so a start found in the log belongs to save `i`.
      v.r.llamadas.clear();
      v.totales();  // the last save released it
      v.graba();
      if (v.r.llamadas.contains(QStringLiteral("IniciaPrograma"))) {
        EXPECT_EQ(en, 0) << c.nombre;  // once
        en = i;
        // Taken from the start to the end of the log: the unload comes straight after the child is
        // started, and nothing follows it.
        EXPECT_EQ(v.r.llamadas.mid(v.r.llamadas.indexOf(QStringLiteral("IniciaPrograma"))),
                  (QStringList{QStringLiteral("IniciaPrograma"), QStringLiteral("Form_Unload")}))
            << c.nombre;
      }
    }
    EXPECT_EQ(en, c.reinicioEn) << c.nombre;
    if (!c.reinicioEn) continue;
    EXPECT_EQ(v.seg->programa, QCoreApplication::applicationFilePath());
    // The whole command line travels as one argument, with the other settings untouched and the
    // password's value emptied while its key stays.
    EXPECT_EQ(v.seg->argumentos, QStringList{QStringLiteral("@Server=srv; @DbName=ventas; @Usuario=ana; @Password=; @Caja=1;")});
  }
}

TEST(FinGrabacion, ElSecretoSoloEnElEntornoDelHijo) {
  data::GrabaConfiguracionInstalacion(QStringLiteral("ClaveIngresoAvalado"), QStringLiteral("aval-123"));
  Seguimiento v;
  v.f.estado.LimiteMemFac = 1;
  v.f.estado.gLineaDeComando = QStringLiteral(" @Password = aval-123 ; @Usuario=ana;");
  v.graba();
  // Restored before the assertions, because a failing ASSERT leaves the test at once and the
  // stored setting would reach later tests.
  data::GrabaConfiguracionInstalacion(QStringLiteral("ClaveIngresoAvalado"), QString());
  ASSERT_EQ(v.seg->argumentos.size(), 1);
  EXPECT_FALSE(v.seg->argumentos[0].contains(QStringLiteral("aval-123")));
  EXPECT_EQ(v.seg->entorno.value(QString::fromLatin1(data::kVariableIngresoAvalado)), QStringLiteral("aval-123"));
  // The value goes into the environment prepared for the child. The running program's own
  // environment must not gain the variable.
  EXPECT_FALSE(qEnvironmentVariableIsSet(data::kVariableIngresoAvalado));
}

TEST(LineaSinClave, VaciaCadaClave) {
  // A value runs to the next semicolon or the end of the text, inner blanks included, and the key
  // matches in any case. "@password = a b ;" becomes "@password = ;": the blank after the equals
  // sign stays. A line without the key comes back unchanged.
  const std::pair<const char*, const char*> casos[] = {
      {"@Usuario=ana; @Password=abc; @Caja=1;", "@Usuario=ana; @Password=; @Caja=1;"},
      {"@password = a b ;@PASSWORD=x", "@password = ;@PASSWORD="},
      {"@Usuario=ana;", "@Usuario=ana;"},
  };
  for (const auto& [linea, esperada] : casos)
    EXPECT_EQ(voucher::Acciones::LineaSinClave(QString::fromLatin1(linea)), QString::fromLatin1(esperada)) << linea;
}
}  // namespace grabarseguimiento_test
