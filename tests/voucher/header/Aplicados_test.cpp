// Vouchers answering each other: the invoice a credit note corrects, a stored order reopened, and
// the checks around the customer's pending vouchers.
#include "voucher/header/CabeceraFixture.h"

#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/WidgetRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ActionBar.h"
#include "voucher/header/Cabecera.h"
#include "voucher/header/ReglasRelaciones.h"
#include "voucher/loading/Carga.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>

namespace aplicados_test {
namespace {

namespace colA = common::ColArticulo;
namespace colO = common::ColOtroConcepto;
using Registro = QStringList;

// The loading of a stored voucher recorded; it puts one article line with batches and series and
// a surcharge line into the grids, as the loader would.
class CargaAplicados : public voucher::Carga {
 public:
  // The list belongs to the fixture and is handed to the other recording doubles too, so a test
  // reads calls to different services in the order they were made.
  CargaAplicados(voucher::FrmMvVentas& f, Registro& r) : Carga(f), registro(r) {}
  Registro& registro;
  // Stands for the voucher the user picks: ConsultaComprobante hands it back through its reference
  // argument, so a test sets it before the call.
  QString elegido;
  // Records six of the arguments, the flags as 0 or 1, then fills the grids so that the caller's
  // work after the load has something to act on. An empty CpteDestino leaves two blanks in a row,
  // which is why a reopened order is expected to end in "0 1  1".
  void AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento, bool Inicializar,
                               db::Recordset&, bool, const QString&, int32_t, bool, const QString&, const QString& CpteDestino,
                               const QString&, bool esModificacion, const QString&) override {
    registro << QStringLiteral("AsignarDatosComprobante %1 %2 %3 %4 %5 %6")
                    .arg(TC, SucNroLetra, IdComplemento)
                    .arg(Inicializar)
                    .arg(CpteDestino)
                    .arg(esModificacion);
    ui::FlexGrid& g = form.MSFlexGrid2;
    if (g.Cols() < colA::kColumnas) g.setCols(colA::kColumnas);
    g.setRows(3);
    // Row 0 is the title row and gets the article's values too, so a caller that starts at 0
    // instead of 1 would change it and be noticed. Row 2 stays empty.
    for (int r : {0, 1}) {
      g.setTextMatrix(r, colA::IdArticulo, QStringLiteral("1001"));
      // Lots and series values match by position between the bars: L1 has 0, L2 has 5 and L3 has
      // nothing.
      g.setTextMatrix(r, colA::AuxNroLote, QStringLiteral("L1|L2|L3"));
      g.setTextMatrix(r, colA::AuxNroSerie, QStringLiteral("0|5|"));
      g.setTextMatrix(r, colA::Lote_Origen, QStringLiteral("O1"));
      g.setTextMatrix(r, colA::Lote_Aduana, QStringLiteral("AD1"));
    }
    ui::FlexGrid& o = form.MSFlexGrid3;
    if (o.Cols() < colO::kColumnas) o.setCols(colO::kColumnas);
    o.setRows(4);
    o.setTextMatrix(1, colO::Detalle, QStringLiteral("RECARGO"));
    o.setTextMatrix(2, colO::Detalle, QStringLiteral("Flete"));
    for (int r : {1, 2}) {
      o.setTextMatrix(r, colO::ImporteSIva, QStringLiteral("10"));
      o.setTextMatrix(r, colO::Importe, QStringLiteral("12,1"));
    }
  }
  void ConsultaComprobante(const QString& TC, QString& IdComprobante, const QString& Filtro, QString&, QString&) override {
    registro << QStringLiteral("ConsultaComprobante %1 [%2]").arg(TC, Filtro);
    IdComprobante = elegido;
  }
};

class CargaPendientesAplicados : public voucher::CargaPendientes {
 public:
  CargaPendientesAplicados(voucher::FrmMvVentas& f, Registro& r) : CargaPendientes(f), registro(r) {}
  Registro& registro;
  void TbrCargaCpte_ButtonClick(int Boton) override { registro << QStringLiteral("TbrCargaCpte_ButtonClick %1").arg(Boton); }
};

class ReinicioAplicados : public voucher::Reinicio {
 public:
  ReinicioAplicados(voucher::FrmMvVentas& f, Registro& r) : Reinicio(f), registro(r) {}
  Registro& registro;
  void LeeAnchoColumnas() override { registro << QStringLiteral("LeeAnchoColumnas"); }
};

class ValidacionAplicados : public voucher::Validacion {
 public:
  ValidacionAplicados(voucher::FrmMvVentas& f, Registro& r) : Validacion(f), registro(r) {}
  Registro& registro;
  bool CampoValida(QLineEdit& Control) override {
    // The text is taken at the moment of the call, so the record shows what the loaded order had
    // put in the box by then. Returning true lets the caller go on.
    registro << QStringLiteral("CampoValida ") + ui::DataField(&Control) + QLatin1Char(' ') + Control.text();
    return true;
  }
};

// DetalleOn also turns the save switch on.
class TiposAplicados : public voucher::Tipos {
 public:
  TiposAplicados(voucher::FrmMvVentas& f, Registro& r) : Tipos(f), registro(r) {}
  Registro& registro;
  void DetalleOn(bool Valor) override {
    registro << QStringLiteral("DetalleOn %1").arg(Valor);
    // A caller that wants saving off has to turn it off after this call; ElPedidoAplicadoSoloSeVe
    // depends on that order.
    form.UtilKit1->setPermiteGrabar(true);
  }
};

struct Aplicados : cabeceratest::Cabecera {
  explicit Aplicados(const QString& filas = QString()) : Cabecera(filas) {}
  // Must stay above the doubles: members are built in the order written, and each double is handed
  // this list. The form belongs to the base and already exists by then.
  Registro registro;
  CargaPendientesAplicados& servicios = form.instala<CargaPendientesAplicados>(registro);
  CargaAplicados& carga = form.instala<CargaAplicados>(registro);
  ReinicioAplicados& reinicio = form.instala<ReinicioAplicados>(registro);
  ValidacionAplicados& validacion = form.instala<ValidacionAplicados>(registro);
  TiposAplicados& tipos = form.instala<TiposAplicados>(registro);
  QStringList llamadas(const char* prefijo) const {
    QStringList l;
    for (const QString& s : registro)
      if (s.startsWith(QLatin1String(prefijo))) l << s;
    return l;
  }
};

// The last three values go in without quotes, so "NULL" becomes an SQL NULL and "120.99" a number,
// while tc, id and cuenta are quoted. IDCOMPLEMENTO is 0 throughout.
QString cpte(const char* tc, const char* id, const char* cuenta, const char* anulada, const char* importe,
             const char* descuento = "NULL") {
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, anulada, Importe, PORCDESCUENTO1) "
                        "VALUES ('%1', '%2', 0, '%3', %4, %5, %6)\n")
      .arg(QLatin1String(tc), QLatin1String(id), QLatin1String(cuenta), QLatin1String(anulada), QLatin1String(importe),
           QLatin1String(descuento));
}

const QString kNoExiste = QStringLiteral("La Factura Informada no Existe!!!");
const QString kAnulada = QStringLiteral("La Factura ya fue anulada!!!");
const QString kAjena = QStringLiteral("La Factura informada no pertenece al Cliente Informado");

struct Nota : Aplicados {
  // The ND entry is added before tipo() runs, so both types are there to choose. The customer is
  // typed with blanks and in lower case: an invoice accepted for C0001 shows that the comparison
  // ignores both.
  explicit Nota(const QString& filas, const char* tc = "NC") : Aplicados(filas) {
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Nota de Debito"), QStringLiteral("ND")));
    tipo(tc);
    caja("CUENTA").setText(QStringLiteral("  c0001 "));
  }
  // Cuts the key into 4 + 8 + 1 characters: 000100000006A becomes 0001, 00000006 and A. The result
  // is the message, empty when the invoice is accepted; the error flags and the label stay in the
  // form for the test to read.
  QString valida(const char* id, bool soloValida = false) {
    QString mensaje;
    db::Recordset rs;
    const QString k = QLatin1String(id);
    form.cabecera().ValidacionesFactura(mensaje, k.mid(0, 4), k.mid(4, 8), k.mid(12, 1), rs, soloValida);
    return mensaje;
  }
};

}  // namespace

TEST(ValidacionesFactura, ExisteNoAnuladaYDelCliente) {
  const QString filas = cpte("FP", "000100000001A", "C0001", "0", "100") + cpte("TKFC", "000100000002B", "C0001", "0", "100") +
                        cpte("EEFC", "000100000003E", "C0001", "0", "100") + cpte("RM", "000100000004R", "C0001", "0", "100") +
                        cpte("NP", "000100000005X", "C0001", "0", "100") + cpte("FC", "000100000006A", "C0001", "1", "100") +
                        cpte("FC", "000100000007A", "C0002", "0", "100") + cpte("FC", "000100000008A", "C0002", "1", "100");
  struct Caso {
    const char* id;
    QString mensaje;
    const char* etiqueta;  // lblTC afterwards
  };
  // FP, TKFC and EEFC count as invoices like FC; RM and NP are treated as missing. 000100000008A
  // is both cancelled and another customer's and gets the customer's message, so that one wins
  // over the cancellation.
  const Caso casos[] = {
      {"000100000001A", QString(), "FP"},  {"000100000002B", QString(), "TKFC"}, {"000100000003E", QString(), "EEFC"},
      {"000100000004R", kNoExiste, "..."}, {"000100000005X", kNoExiste, "..."},  {"000100000006A", kAnulada, "FC"},
      {"000100000007A", kAjena, "FC"},     {"000100000008A", kAjena, "FC"},      {"000100000099A", kNoExiste, "..."},
  };
  for (const Caso& c : casos) {
    Nota f(filas);
    // A mark that survives when no invoice is found. The label is written once one is found, even
    // if it is then refused: 000100000006A is cancelled and still leaves FC.
    f.form.lblTC->setText(QStringLiteral("..."));
    f.form.estado.mRevalidando = true;  // no loading here
    EXPECT_EQ(f.valida(c.id), c.mensaje) << c.id;
    EXPECT_EQ(f.form.estado.mErrorValidacion, !c.mensaje.isEmpty()) << c.id;
    EXPECT_EQ(f.form.lblTC->text(), QLatin1String(c.etiqueta)) << c.id;
  }
}

TEST(ValidacionesFactura, SoloValidaMiraLaExistencia) {
  // This invoice is cancelled, belongs to another customer and has a discount of 15. With
  // soloValida none of that counts or reaches the form: the label keeps its dots, the discount
  // stays at 0 and no service is called.
  const QString filas = cpte("FC", "000100000006A", "C0002", "1", "100", "15");
  {
    Nota f(filas);
    f.form.lblTC->setText(QStringLiteral("..."));
    EXPECT_EQ(f.valida("000100000006A", true), QString());
    EXPECT_FALSE(f.form.estado.mErrorValidacion);
    EXPECT_EQ(f.form.lblTC->text(), QStringLiteral("..."));
    EXPECT_EQ(f.form.estado.PorcDescuento, 0);
    EXPECT_TRUE(f.registro.isEmpty());
  }
  {
    // The save's check: an invoice that does not exist stops it.
    Nota f(filas);
    EXPECT_EQ(f.valida("000100000009A", true), kNoExiste);
    EXPECT_TRUE(f.form.estado.mErrorValidacion);
    EXPECT_TRUE(f.form.estado.mDatosConError);
  }
}

TEST(ValidacionesFactura, AvisaAlRevalidarSiLaFacturaValeMenos) {
  struct Caso {
    const char* importe;
    bool aviso;
  };
  // The note's total is 121,00. An equal invoice gives no warning and 120.99 does, so the
  // comparison is strict. A NULL amount gives none either, although taking it as 0 would.
  for (const Caso& c : {Caso{"121", false}, Caso{"120.99", true}, Caso{"200", false}, Caso{"NULL", false}}) {
    Nota f(cpte("FC", "000100000006A", "C0001", "0", c.importe, "7.5"));
    f.form.LblTotal->setText(QStringLiteral("121,00"));
    f.form.estado.mRevalidando = true;
    if (c.aviso)
      f.dialogs.expectMsgBox()
          .prompt(QStringLiteral("El valor de la Factura es inferior a la Nota de Credito!\r\n\r\nEs solo un aviso, al darle OK puede "
                                 "continuar"))
          .style(ui::vbInformation)
          .title(QStringLiteral("AVISO AL OPERADOR"));
    EXPECT_EQ(f.valida("000100000006A"), QString()) << c.importe;
    EXPECT_EQ(f.form.estado.PorcDescuento, 7.5) << c.importe;
    EXPECT_TRUE(f.llamadas("AsignarDatosComprobante").isEmpty()) << "never reloaded while revalidating";
  }
}

TEST(ValidacionesFactura, CargaLasLineasDeLaFacturaEnLaNota) {
  struct Caso {
    const char* tipo;
    bool devolucion;  // batches reduced, series and surcharge emptied
  };
  for (const Caso& c : {Caso{"NC", true}, Caso{"ND", false}}) {
    Nota f(cpte("FC", "000100000006A", "C0001", "0", "100"), c.tipo);
    EXPECT_EQ(f.valida("000100000006A"), QString());
    // Reading the note's type from FNTC() keeps the expectation free of how it is written. The
    // record then says: widths read first, then the load of the FC with complement 0, Inicializar
    // off, the note as destination and esModificacion off.
    const QString tc = f.form.tipos().FNTC();
    EXPECT_EQ(f.registro, (QStringList{QStringLiteral("LeeAnchoColumnas"),
                                       QStringLiteral("AsignarDatosComprobante FC 000100000006A 0 0 %1 0").arg(tc)}))
        << c.tipo;
    EXPECT_FALSE(f.form.estado.mCargaAutomatica);
    const ui::FlexGrid& g = f.form.MSFlexGrid2;
    // A return keeps each lot that gave a quantity, with it: the units go back where they left.
    EXPECT_EQ(g.TextMatrix(1, colA::AuxNroLote), c.devolucion ? QStringLiteral("|L2|") : QStringLiteral("L1|L2|L3")) << c.tipo;
    EXPECT_EQ(g.TextMatrix(1, colA::AuxNroSerie), c.devolucion ? QStringLiteral("|5|") : QStringLiteral("0|5|")) << c.tipo;
    EXPECT_EQ(g.TextMatrix(1, colA::Lote_Origen).isEmpty(), c.devolucion) << c.tipo;
    EXPECT_EQ(g.TextMatrix(1, colA::Lote_Aduana).isEmpty(), c.devolucion) << c.tipo;
    // The title row is left alone.
    EXPECT_EQ(g.TextMatrix(0, colA::AuxNroLote), QStringLiteral("L1|L2|L3")) << c.tipo;
    EXPECT_EQ(g.TextMatrix(0, colA::AuxNroSerie), QStringLiteral("0|5|")) << c.tipo;
    const ui::FlexGrid& o = f.form.MSFlexGrid3;
    // The surcharge row is emptied, not removed, so the freight, which has the same amounts, is
    // still found in row 2.
    EXPECT_EQ(o.TextMatrix(1, colO::Detalle).isEmpty(), c.devolucion) << c.tipo;
    EXPECT_EQ(o.TextMatrix(1, colO::Importe).isEmpty(), c.devolucion) << c.tipo;
    EXPECT_EQ(o.TextMatrix(2, colO::Detalle), QStringLiteral("Flete")) << c.tipo;
  }
  {
    // A refused invoice loads nothing.
    Nota f(cpte("FC", "000100000006A", "C0009", "0", "100"));
    EXPECT_EQ(f.valida("000100000006A"), kAjena);
    EXPECT_TRUE(f.registro.isEmpty());
  }
}

TEST(SerieLoteConValor, ElLoteDeLaPrimeraSeriePositiva) {
  struct Caso {
    const char* series;
    const char* lotes;
    const char* lote;
  };
  // Position links the two texts: in 0|5| the second value is the first above zero, so the lot is
  // L2. Without a positive value the answer is empty even when a lot is there, and a single value
  // needs no bar: 3 with L1|L2 gives L1.
  const Caso casos[] = {{"0|5|", "L1|L2|L3", "L2"}, {"0|0|", "L1|L2|L3", ""}, {"", "L1", ""}, {"3", "L1|L2", "L1"}};
  for (const Caso& c : casos) {
    cabeceratest::Cabecera f;
    QString s = QLatin1String(c.series), l = QLatin1String(c.lotes);
    EXPECT_EQ(f.form.mCmnCptes.ExtraeSerieLoteConValor(s, l), QLatin1String(c.lote)) << c.series << " " << c.lotes;
  }
}

// ---- A stored order reopened ----

namespace {

QString aplicacion(const char* tc, const char* sucursal, const char* numero, const char* letra) {
  return QStringLiteral("INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                        "LETRA_ORIGEN) VALUES ('%1', '%2', '%3', '%4', 'NP', '0001', '00000123', 'X')\n")
      .arg(QLatin1String(tc), QLatin1String(sucursal), QLatin1String(numero), QLatin1String(letra));
}

// The customer is stored with a blank on each side, and the record "CampoValida CUENTA C0001"
// shows that the box gets it trimmed. UN2 differs from the session's UN1, so a change of unit can
// be seen.
const QString kPedido = QStringLiteral(
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, UNegocio) VALUES ('NP', '000100000123X', 0, ' C0001 ', "
    "'UN2')\n");

struct PedidoGuardado : Aplicados {
  explicit PedidoGuardado(const QString& filas) : Aplicados(filas) {
    tipo("NP");
    // Typed without leading zeros. The load is expected with the key 000100000123X, so 1 and 123
    // have to be padded to 4 and 8 digits on the way.
    caja("SUCURSAL").setText(QStringLiteral("1"));
    caja("NUMERO").setText(QStringLiteral("123"));
    caja("LETRA").setText(QStringLiteral("X"));
    // The session is reached through current() and not through the form, so its unit is set here
    // for each test instead of being taken as another one left it.
    data::Session::current().UnegocioSesion = QStringLiteral("UN1");
  }
  QString abre() {
    QString mensaje;
    form.cabecera().ValidacionesNotasPedidos(mensaje);
    return mensaje;
  }
};

}  // namespace

TEST(ValidacionesNotasPedidos, ElPedidoSeAbreParaCambiarlo) {
  // An application by a VJ does not hold the order back, whereas the RM rows of the next test do.
  PedidoGuardado f(kPedido + aplicacion("VJ", "0001", "00000001", "X"));
  f.form.estado.ModificacionPedidos = true;
  f.form.estado.DetalleBloqueado = true;
  EXPECT_EQ(f.abre(), QString());
  // The order of calls matters: the load has to put the customer in the box before CampoValida
  // reads it, and the detail is enabled last. Inicializar and esModificacion are on and the
  // destination is empty, the reverse of an invoice loaded into a note.
  EXPECT_EQ(f.registro, (QStringList{QStringLiteral("LeeAnchoColumnas"),
                                     QStringLiteral("AsignarDatosComprobante %1 000100000123X 0 1  1").arg(f.form.tipos().FNTC()),
                                     QStringLiteral("CampoValida CUENTA C0001"), QStringLiteral("DetalleOn 1")}));
  EXPECT_TRUE(f.form.UtilKit1->PermiteGrabar());
  EXPECT_TRUE(f.form.estado.EncabezadoBloqueado);
  EXPECT_FALSE(f.form.estado.DetalleBloqueado);
  EXPECT_EQ(data::Session::current().UnegocioSesion, QStringLiteral("UN2"));
}

TEST(ValidacionesNotasPedidos, ElPedidoAplicadoSoloSeVe) {
  PedidoGuardado f(kPedido + aplicacion("RM", "0001", "00000123", "X") + aplicacion("RM", "0002", "00000007", "R"));
  const QString esperado = QStringLiteral(
      "La Nota de Pedido Ingresada, se encuentra afectada por los siguientes comprobantes : \rRM-000100000123X\rRM-000200000007R\r"
      "No se podrá modificar el comprobante solamente podrá visualizarlo.");
  f.dialogs.expectMsgBox().prompt(esperado).style(ui::vbYesNo + ui::vbQuestion).title(QStringLiteral("Aviso al Operador")).answer(ui::vbYes);
  EXPECT_EQ(f.abre(), esperado);
  EXPECT_EQ(f.llamadas("DetalleOn").size(), 1);
  // The double has just turned saving on, so the switch must be turned off after DetalleOn; the
  // other way round this would fail.
  EXPECT_FALSE(f.form.UtilKit1->PermiteGrabar()) << "the detail is enabled but the order may not be saved";
}

TEST(ValidacionesNotasPedidos, SinPedidoGuardadoNadaSeCarga) {
  // Neither row is the order: one is an application to it, the other an FC that shares its key.
  // The lookup must go by type as well as by key.
  PedidoGuardado f(aplicacion("RM", "0001", "00000123", "X") +
                   QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('FC', '000100000123X', 0, "
                                  "'C0001')\n"));
  // Starts off so that the change can be seen. The empty registro proves that DetalleOn was not
  // called, so the switch is turned on without that double.
  f.form.UtilKit1->setPermiteGrabar(false);
  EXPECT_TRUE(f.abre().startsWith(QStringLiteral("La Nota de Pedido Ingresada")));
  EXPECT_TRUE(f.registro.isEmpty());
  EXPECT_TRUE(f.form.UtilKit1->PermiteGrabar());
  EXPECT_EQ(data::Session::current().UnegocioSesion, QStringLiteral("UN1"));
}

// ---- Checks around pending vouchers ----

TEST(ValidaArticuloEnPedido, ElArticuloDelPedidoOLaConfirmacion) {
  // The article is stored as AjustaCodigo shapes it for 25 characters, while the method is given
  // 1001 bare or between blanks, so it has to match the code in spite of the different shape.
  const QString filas = QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO) VALUES ('NP', "
                                       "'000100000123X', 0, '%1')\n")
                            .arg(helper::utiles().AjustaCodigo(QStringLiteral("1001"), 25));
  const QString pregunta = QStringLiteral("El Articulo que esta introduciendo no existe en el pedido, es esto correcto?");
  struct Caso {
    const char* articulo;
    int respuesta;  // 0: nothing asked
    bool esperado;
  };
  // For an article of the order nothing is asked. For 1002 the answer becomes the result: yes
  // gives true, no gives false.
  for (const Caso& c : {Caso{" 1001 ", 0, true}, Caso{"1001", 0, true}, Caso{"1002", ui::vbYes, true}, Caso{"1002", ui::vbNo, false}}) {
    Aplicados f(filas + filas);  // the article twice: one row is enough
    if (c.respuesta)
      f.dialogs.expectMsgBox().prompt(pregunta).style(ui::vbYesNo + ui::vbQuestion).title(QStringLiteral("Facturación de Notas de Pedido")).answer(c.respuesta);
    EXPECT_EQ(f.form.cabecera().ValidaArticuloEnPedido(QLatin1String(c.articulo), QStringLiteral("0001"), QStringLiteral("00000123"),
                                                       QStringLiteral("X")),
              c.esperado)
        << c.articulo;
  }
}

TEST(AvisaBonosPendientes, OfreceLosBonosSinFacturar) {
  const QString pregunta = QStringLiteral("Tiene bonos pendientes de facturar.\r\n¿Desea visualizarlos?");
  const QString facturado = QStringLiteral(
      "INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO, TC, IDCOMPROBANTE, CUENTA) VALUES ('BO', 1, 'FC', '000100000001A', 'C0001')\n");
  const QString pendiente =
      QStringLiteral("INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO, TC, IDCOMPROBANTE, CUENTA) VALUES ('BO', 2, NULL, NULL, 'C0001')\n");
  {
    Aplicados f(facturado);
    f.caja("CUENTA").setText(QStringLiteral("C0001"));
    f.form.cabecera().AvisaBonosPendientes();
    EXPECT_TRUE(f.registro.isEmpty());
  }
  for (int respuesta : {ui::vbYes, ui::vbNo}) {
    Aplicados f(facturado + pendiente);
    f.caja("CUENTA").setText(QStringLiteral("C0001"));
    f.dialogs.expectMsgBox().prompt(pregunta).style(ui::vbYesNo + ui::vbQuestion).title(QStringLiteral("Atención")).answer(respuesta);
    f.form.cabecera().AvisaBonosPendientes();
    EXPECT_EQ(f.registro, respuesta == ui::vbYes ? QStringList{QStringLiteral("TbrCargaCpte_ButtonClick 5")} : QStringList{});
  }
}

TEST(HabilitaReposicionPedido, SoloElPedidoDelCentroDeDistribucion) {
  struct Caso {
    const char* tipo;
    const char* cuenta;
    bool habilitado;
    bool fija;  // date and customer toggles pressed
  };
  // The account is compared trimmed and without regard to case, so " c9999" is the distribution
  // centre. Another customer's order switches the action off. For an invoice the same account
  // presses no toggle, and the action stays as it was set.
  for (const Caso& c : {Caso{"NP", " c9999", true, true}, Caso{"NP", "C0001", false, false}, Caso{"FC", "C9999", true, false}}) {
    Aplicados f;
    f.tipo(c.tipo);
    f.form.estado.CuentaCtroDist = QStringLiteral("C9999");
    f.caja("CUENTA").setText(QLatin1String(c.cuenta));
    QAction* reposicion = f.form.TBPedidos->findChild<QAction*>(QStringLiteral("Reposicion"));
    ASSERT_NE(reposicion, nullptr);
    reposicion->setEnabled(true);  // an invoice leaves it as it was
    f.form.cabecera().HabilitaReposicionPedido();
    EXPECT_EQ(reposicion->isEnabled(), c.habilitado) << c.tipo << c.cuenta;
    for (int boton : {2, 3}) EXPECT_EQ(voucher::FrmMvVentas::Boton(f.form.TbarImp, boton)->isChecked(), c.fija) << c.tipo << c.cuenta;
  }
}

TEST(RepartoPorRemito, ElRemitoDeUnReparto) {
  struct Caso {
    const char* reparto;
    bool esperado;
  };
  // A delivery note counts when its IdReparto is below zero, as -1 and -2 show; 0 and 5 do not.
  for (const Caso& c : {Caso{"-1", true}, Caso{"-2", true}, Caso{"0", false}, Caso{"5", false}}) {
    Aplicados f(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IdReparto) VALUES ('RM', '000100000007R', 0, %1)\n")
                    .arg(QLatin1String(c.reparto)));
    f.caja("AP_SUCURSAL").setText(QStringLiteral("0001"));
    f.caja("AP_NUMERO").setText(QStringLiteral("00000007"));
    f.caja("AP_LETRA").setText(QStringLiteral("R"));
    EXPECT_EQ(f.form.cabecera().RepartoPorRemito(), c.esperado) << c.reparto;
  }
  Aplicados f;
  EXPECT_FALSE(f.form.cabecera().RepartoPorRemito()) << "no such delivery note";
}

TEST(ConsultaFCAnticipos, OfreceLosAnticiposSinAplicar) {
  const QString aviso = QStringLiteral(
      "El cliente tiene Facturas de Anticipos sin Aplicar\rSeleccione las que desee aplicar,\rpara dejarlas pendientes seleccione "
      "cancelar...");
  // C0001 has an open advance of 500 and C0002 a cancelled one of 300. The first must be offered;
  // the second must not lead to a question.
  const QString anticipos = QStringLiteral(
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Anticipo, anulada, Importe_S_IVA) VALUES ('FC', "
      "'000100000040A', 0, 'C0001', 1, 0, 500)\n"
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Anticipo, anulada, Importe_S_IVA) VALUES ('FC', "
      "'000100000041A', 0, 'C0002', 1, 1, 300)\n");
  {
    Aplicados f(anticipos);
    f.tipo("FC");
    f.carga.elegido = QStringLiteral("000100000040A");
    f.dialogs.expectMsgBox().prompt(aviso).style(ui::vbInformation).title(QStringLiteral("Atención"));
    f.form.cabecera().ConsultaFCAnticipos(QStringLiteral("C0001"));
    EXPECT_EQ(f.registro, QStringList{QStringLiteral("ConsultaComprobante FC/ANTICIPOS [ (Anticipo = 1)  AND  CUENTA = 'C0001']")});
    EXPECT_EQ(f.form.estado.NroFCAnticipo, QStringLiteral("000100000040A"));
    // ImporteAnticipo is kept as text, so it is read back as money and the check holds however the
    // 500 is formatted. The amount is the Importe_S_IVA of the chosen voucher.
    EXPECT_EQ(helper::utiles().TextoACurrency(f.form.estado.ImporteAnticipo), rt::Money::fromUnits(500));
  }
  {
    // Only cancelled advances, or another type: nothing asked, nothing changed.
    for (const char* tipo : {"FC", "NC"}) {
      Aplicados f(anticipos);
      f.tipo(tipo);
      f.form.estado.NroFCAnticipo = QStringLiteral("previo");
      // FC goes with C0002, whose one advance is cancelled, and NC with C0001, whose advance is
      // open: the first case is ruled out by the voucher, the second by the type.
      f.form.cabecera().ConsultaFCAnticipos(QString::fromLatin1(*tipo == 'F' ? "C0002" : "C0001"));
      EXPECT_TRUE(f.registro.isEmpty()) << tipo;
      EXPECT_EQ(f.form.estado.NroFCAnticipo, QStringLiteral("previo")) << tipo;
    }
  }
  // Without a customer the account condition is dropped. With one, two blanks stand before AND, as
  // the first part ends in a blank and the second begins with one; the account is trimmed and its
  // quote doubled.
  EXPECT_EQ(voucher::relaciones::FiltroAnticipos(QString()), QStringLiteral(" (Anticipo = 1) "));
  EXPECT_EQ(voucher::relaciones::FiltroAnticipos(QStringLiteral(" O'H ")), QStringLiteral(" (Anticipo = 1)  AND  CUENTA = 'O''H'"));
}
}  // namespace aplicados_test
