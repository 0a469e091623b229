// The steps after a committed save: which neighbours run for which voucher and in what order,
// the discount the fiscal controller gets, and on SQLite the amount adjustment after the
// controller changed the total, the annulment after a failed fiscal print and the certificate's
// source movement. The fiscal print is the fiscal module's on the controller simulator.
#include "GrabacionFixture.h"

#include "data/DB_Dll.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "totals/clsTotales.h"
#include "voucher/services/Servicios.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "data/Session.h"
#include "fiscal/Conexion.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"

#include <QFile>

#include <memory>

#include <gtest/gtest.h>

#include <functional>

namespace grabardespues_test {
using grabaciontest::Form;
using grabaciontest::Registro;
using namespace voucher;

namespace {

rt::Money pesos(double d) { return rt::Money::fromDouble(d); }

// Replaces the steps' neighbours with versions that write a line to registro. The actions class
// and the fiscal simulator write to the same list, so its order is the order in which the steps
// ran across all three.
class GrabacionDespues : public Grabacion {
 public:
  GrabacionDespues(FrmMvVentas& f, Registro& r) : Grabacion(f), registro(r) {}
  Registro& registro;
  bool rehaceAsiento = true;  // ArmaAsientoVentas's answer
  bool anulacionFalla = false;  // the annulment's transaction fails (recorded and shown by it)
  // The annulment's statements run for real: the tests read the collection and the origin back.
  bool AnulaComprobante(const QString& TC, const QString& Id, const QString& IdCobranza, const QString& AP_TC,
                        const QString& AP_Id) override {
    // The line is written before the failure check, so a failed annulment still shows in the
    // record as attempted.
    registro << QStringLiteral("AnulaComprobante ") + TC + QLatin1Char(' ') + Id;
    if (anulacionFalla) return false;
    return Grabacion::AnulaComprobante(TC, Id, IdCobranza, AP_TC, AP_Id);
  }
  QString LiberaAplicacionesNC(const QString& AP_TC, const QString& AP_Id, rt::Money Total, const QString& Id,
                               const QString& TC) override {
    // The total is recorded as text, so 150 pesos reads "150" in the expected lines.
    registro << QStringLiteral("LiberaAplicacionesNC %1 %2 %3 %4 %5").arg(AP_TC, AP_Id, rt::CStr(rt::Value(Total)), Id, TC);
    return QString();
  }
  void GrabaEnServerRemoto(const QString& Lote) override { registro << QStringLiteral("GrabaEnServerRemoto ") + Lote; }
  bool lanza = false;  // the remote-sending check raises
  void verificarEnvioRemoto(const QString& TC, const QString& Id) override {
    registro << QStringLiteral("verificarEnvioRemoto ") + TC + QLatin1Char(' ') + Id;
    // The throw comes after the record line: the step counts as started, and what follows depends
    // on how the caller handles the error.
    if (lanza) throw rt::RuntimeError(5, QStringLiteral("sin respuesta del servidor remoto"), QStringLiteral("Envio"));
  }
  // The rebuilt entry: one row of the new total under the type's equivalent.
  bool ArmaAsientoVentas(bool Reconstruye) override {
    // The brackets make the padding of the type visible: the adjustment test looks for "[FC  ]",
    // with two blanks. The bool prints as 1 or 0.
    registro << QStringLiteral("ArmaAsientoVentas %1 [%2]").arg(Reconstruye).arg(estado.Grabacion.TC);
    if (!rehaceAsiento) {
      // A refusal also raises the error flag. The caller has to lower it again, because a refused
      // rebuild must not turn a saved voucher into a failed one.
      estado.mDatosConError = true;
      return false;
    }
    // The amount is read from the form at this moment, so the row holds the controller's total
    // only if the total was updated before the call. One row replaces the two that asientoVenta()
    // stores, which lets a row count tell a rebuilt entry from the first one.
    AgregaSentencia(QStringLiteral("INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], "
                                   "Importe) VALUES (1, 'FCV', '0001', '00000042', 'B', 'C0001', 'D', ") +
                    data::gDB().SQLValue(rt::Value(form.Totales().mTotal), QStringLiteral("@")) + QLatin1Char(')'));
    return true;
  }
};

// The workstation's fiscal controller: the simulator, on the record of a first-generation model.
// The fiscal print reads the saved voucher back: `imprime` stores its row and one article line
// of the amount the controller will total.
struct Controlador {
  // Declared before instala, so it is built first and destroyed last: the lambda below makes both
  // controls from it.
  simfiscal::Nucleo nucleo;
  fiscal::InstalaControles instala{[this] {
    return fiscal::Controles{simfiscal::primeraLocal(nucleo), simfiscal::segundaLocal(nucleo)};
  }};
  // Writes the printer record to disk, loads the same bytes into the fiscal state, assigns the
  // port and only then starts to listen to the simulator. The print itself happens later, when the
  // steps run.
  Controlador(Registro& registro, const char* modelo) {
    // The record has a fixed length and starts as blanks. Only the station, the model and the port
    // get a value; the other fields stay blank.
    QByteArray reg(fiscal::kLargoRegistroImpresora, ' ');
    for (const auto& c : fiscal::camposImpresoraFiscal()) {
      const QByteArray v = c.nombre == QLatin1String("Estacion") ? rt::toCp1252(fiscal::ClaveEstacion())
                           : c.nombre == QLatin1String("Modelo")  ? QByteArray(modelo)
                           : c.nombre == QLatin1String("Puerto")  ? QByteArray("COM1")
                                                                  : QByteArray();
      // The value is cut to the field's width and then padded to it, so exactly that many bytes
      // are replaced. A shorter or longer piece would change the record's length and shift the
      // fields after it.
      reg.replace(c.offset, c.ancho, v.left(c.ancho).leftJustified(c.ancho, ' '));
    }
    // This is a real file in the program folder, shared by whatever runs from there; the
    // destructor deletes it.
    QFile f(rt::programFolder() + QStringLiteral("/Printers.Fis"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(reg);
    f.close();
    fiscal::estadoFiscal().RegistroImpresoraFiscal = fiscal::decodificaImpresoraFiscal(reg);
    fiscal::AsignarCom();
    // The journal is emptied after the setup, so that llamadas() returns calls of the print alone.
    nucleo.limpiaDiario();
    // The opening, as the save's other steps see it: the print ran, in its place.
    nucleo.alAnotar([&registro](const simfiscal::Llamada& l) {
      // Only the opening calls go into the shared record. One line is enough to place the print
      // among the other steps, and the remaining calls can be read through llamadas().
      if (l.frente == QLatin1String("HASAR1") && (l.nombre == QLatin1String("AbrirComprobanteFiscal") ||
                                                  l.nombre == QLatin1String("AbrirDNFH")))
        registro << QStringLiteral("Fiscal ") + l.nombre + QLatin1Char('(') + l.argumentos.join(QStringLiteral(", ")) +
                        QLatin1Char(')');
    });
  }
  ~Controlador() {
    // The listener goes first, because it holds a reference to the form's record and must not be
    // called during the rest of the teardown.
    nucleo.alAnotar({});
    fiscal::liberaPRNFiscal();
    QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis"));
  }
  // The calls of one operation, "Nombre(arg, arg)".
  QStringList llamadas(int64_t id) const {
    // Returns the calls in journal order, for one front and one operation, each as text such as
    // "DescuentoGeneral( Descuento , 121, True)". The list is empty if the operation was not
    // called.
    QStringList r;
    for (const simfiscal::Llamada& l : nucleo.diario())
      if (l.frente == QLatin1String("HASAR1") && l.id == id)
        r << l.nombre + QLatin1Char('(') + l.argumentos.join(QStringLiteral(", ")) + QLatin1Char(')');
    return r;
  }
};

// Coupons and the update of materials leave a line in the record instead of doing their work, with
// the final flag as 0 or 1.
class AccionesDespues : public grabaciontest::AccionesGuion {
 public:
  using AccionesGuion::AccionesGuion;
  void ImprimeCupones(const QString& TC, const QString& Id, bool Reimprime) override {
    registro << QStringLiteral("ImprimeCupones %1 %2 %3").arg(TC, Id).arg(Reimprime);
  }
  void ActualizaMaterialesManoObra(const QString& TC, const QString& Id, bool Pregunta) override {
    registro << QStringLiteral("ActualizaMaterialesManoObra %1 %2 %3").arg(TC, Id).arg(Pregunta);
  }
};

const QString kId = QStringLiteral("000100000042B");
// Branch 0002, number 00000007 and letter B. It differs from the invoice's key in branch and
// number, so a row filed under the wrong voucher shows up.
const QString kCobranza = QStringLiteral("000200000007B");

// The state a committed save leaves behind. A test adds what it needs with contado(),
// asientoVenta() and imprimeEnFiscal(), queues the dialogs it expects and then calls corre(). Box
// values that belong to the key must be changed before imprimeEnFiscal(), which copies them into
// the stored rows.
struct Despues : Form {
  // A reference to the object now installed in the form, so that a test can switch its answers
  // while corre() reaches it through form.grabacion().
  GrabacionDespues& g = form.instala<GrabacionDespues>(registro);
  AccionesDespues& acc = form.instala<AccionesDespues>(registro);
  // Null until imprimeEnFiscal() runs; fallaFiscal() and the checks on the controller's calls need
  // it. As a member of the derived struct it is destroyed before the base that owns the record.
  std::unique_ptr<Controlador> fiscal;
  QString tc_;

  explicit Despues(const char* tc = "FC") : tc_(QLatin1String(tc)) {
    // FC is booked under the equivalent FCV, the type in which the sales entry is stored, while
    // CBCT maps to itself. The subledger CJ given to CBCT is the value the rounding row must carry
    // in TIPO_REG.
    ejecuta(vouchertest::cfg(QStringLiteral("EQU_CBCT"), QStringLiteral("CBCT")) +
            vouchertest::cfg(QStringLiteral("EQU_FC"), QStringLiteral("FCV")) +
            QStringLiteral("INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CBCT', 'CJ')\n"
                           "INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('CJ', 'Caja')\n"));
    tipo(tc);
    caja("SUCURSAL").setText(QStringLiteral("0001"));
    caja("NUMERO").setText(QStringLiteral("00000042"));
    caja("LETRA").setText(QStringLiteral("B"));
    caja("FECHA").setText(QStringLiteral("15/06/2026"));
    // The stored rows hold C0001 without the blanks around it, so a step that compared the account
    // as typed would miss them.
    caja("CUENTA").setText(QStringLiteral(" C0001 "));
    caja("NOMBRE").setText(QStringLiteral("Perez"));
    ValoresGrabacion& v = form.estado.Grabacion;
    v.IdComprobante = kId;
    // It differs from the voucher's type, which lets the adjustment test see that the rebuild ran
    // under the right type and that this value was put back afterwards.
    v.TC = QStringLiteral("XX  ");  // the numbering type the batch left
    v.TCOrigen = QStringLiteral("FC");
    v.Periodo = 2026;
    v.Fecha = QStringLiteral("15/06/2026");
    // A width of -4 pads on the right: "FC" becomes "FC  ".
    form.estado.TCGrabacion = QStringLiteral("%1").arg(QLatin1String(tc), -4);
    form.estado.IdCpteGrabacion = kId;
    form.estado.TextoLote = QStringLiteral("BEGIN TRANSACTION \r\rlote");
    // The base amount of the tests: the controller's total is 150 or a cent away from it.
    form.Totales().mTotal = pesos(150);
  }
  // A counted sale: the collection voucher's customer row and application as the save left them.
  void contado(double cobrado = 150) {
    // Without this flag the adjustment leaves the collection alone and the annulment covers the
    // invoice only. The rows below hold 150 whatever cobrado is, so a test that passes 160 can
    // tell the charged total from the stored amounts.
    form.Totales().mTienePagos = true;
    form.Totales().mTotalCobrado = pesos(cobrado);
    EstadoCobranza& c = form.estado.Cobranza;
    c.TCCobranza = QStringLiteral("CBCT");
    c.SucursalCobranza = kCobranza.mid(0, 4);
    c.NumeroCobranza = kCobranza.mid(4, 8);
    c.LetraCobranza = kCobranza.mid(12, 1);
    // The last sequence number among the rows inserted below, so a rounding row has to get 3.
    c.SecuenciaCobranza = 2;
    c.NumeroAsientoCobranza = 31;
    // The whole amount counts as cash. A test for a mixed payment overwrites this after the call.
    c.TotalCobroEfectivo = pesos(cobrado);
    // A balanced entry, with 150 credited to the customer and 150 debited to account 1110, plus
    // the application that ties the collection to invoice 0001-00000042-B.
    ejecuta(QStringLiteral(
        "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, CabImporte, "
        "LIVA_TOTAL, [NUMERO ASIENTO], TIPO_REG) VALUES (1, 'CBCT', '0002', '00000007', 'B', 'C0001', 'H', 150, 150, 150, 31, 'CJ')\n"
        "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, [NUMERO ASIENTO], TIPO_REG) "
        "VALUES (2, 'CBCT', '0002', '00000007', 'B', '1110', 'D', 150, 31, 'CJ')\n"
        "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
        "LETRA_ORIGEN, IMPORTE) VALUES ('C0001', 'CBCT', '0002', '00000007', 'B', 'FC', '0001', '00000042', 'B', 150)\n"));
  }
  // The sales entry as first saved, under the type's equivalent; a row of another voucher.
  void asientoVenta() {
    // Two rows for invoice 42 and one of 99 for invoice 41. The 99 must survive, which shows that
    // the adjustment deletes by number and not by type alone.
    ejecuta(QStringLiteral(
        "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe) VALUES "
        "(1, 'FCV', '0001', '00000042', 'B', 'C0001', 'D', 150)\n"
        "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe) VALUES "
        "(2, 'FCV', '0001', '00000042', 'B', '4110', 'H', 150)\n"
        "INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe) VALUES "
        "(1, 'FCV', '0001', '00000041', 'B', 'C0001', 'D', 99)\n"));
  }
  // The voucher goes to the controller, which totals `total` for it (the stored total is 150).
  void imprimeEnFiscal(double total = 150, const char* modelo = "HASAR SMH/P-615F") {
    // Nothing is printed here: this prepares the controller and the rows that the print reads back
    // during corre().
    form.estado.mDestinoFiscal = true;
    data::Session::current().DecimalesImportes = QStringLiteral("2");
    fiscal = std::make_unique<Controlador>(registro, modelo);
    // The key comes from the boxes and not from kId, so a test that changed the number or the
    // letter beforehand gets rows under the new key.
    const QString id = caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text();
    // A leading E is dropped before the padding, so both "EFC" and "FC" are stored as "FC  ".
    const QString tc = QStringLiteral("%1").arg(tc_.startsWith(QLatin1Char('E')) ? tc_.mid(1) : tc_, -4);
    // The header row always says 150, while the article line carries the total under test. For
    // 150.01 the line stores 150.0100 with tax and 150.01 / 1.21 = 123.9752 without it, so the
    // controller arrives at its own total.
    ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, CONDICIONIVA, AlicIva, "
                           "Importe) VALUES ('%1', '%2', 0, 'C0001', 'Perez', '3', 21, 150)\n"
                           "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, "
                           "Cantidad, Importe, Importe_S_IVA, Exento, alicIva) VALUES ('%1', '%2', 0, '1001', 'Azucar', 1, "
                           "%3, %4, 0, 21)\n")
                .arg(tc, id)
                .arg(total, 0, 'f', 4)
                .arg(total / 1.21, 0, 'f', 4));
  }
  // The controller stops answering before the voucher: the print's error, the recovery.
  void fallaFiscal() {
    // Needs imprimeEnFiscal() first, since it switches off that simulator. The dialogs are queued
    // now because they appear while corre() is running.
    fiscal->nucleo.enciende(false);
    dialogs.expectMsgBox().promptContains(QStringLiteral("IMPRIMIRCPTEFISCAL"));
    dialogs.expectMsgBox().promptContains(QStringLiteral("Apague el controlador fiscal"));
    dialogs.expectMsgBox().promptContains(QStringLiteral("Encienda el controlador Fiscal"));
  }
  void corre() { form.grabacion().PasosPosteriores(); }
  QString lee(const QString& sql, const char* campo) { return rt::toText(db.firstValue(sql, QLatin1String(campo))); }
  // Adds up every matching row, so a leftover row changes the result: if the two first rows stayed
  // beside a rebuilt one of 150.01, the sum would be 450.01.
  double importe(const QString& where) {
    return rt::toDouble(db.firstValue(QStringLiteral("SELECT SUM(Importe) AS I FROM MV_ASIENTOS WHERE ") + where,
                                      QStringLiteral("I")));
  }
  double aplicado() {
    return rt::toDouble(db.firstValue(QStringLiteral("SELECT IMPORTE FROM MV_APLICACION WHERE TC = 'CBCT'"), QStringLiteral("IMPORTE")));
  }
  // The fiscal failure's notice.
  void esperaAvisoFiscal() {
    // Queued only where the annulment succeeds, since the text tells the operator that the voucher
    // has been cancelled.
    dialogs.expectMsgBox()
        .prompt(QStringLiteral("El sistema ha detectado un error en la impresión del Comprobante\r\n\r\nEl comprobante ha "
                               "sido cancelado\r\n\r\n"))
        .style(ui::vbInformation)
        .title(QStringLiteral("AVISO AL OPERADOR"));
  }
};

}  // namespace

// ---- Which steps run, in their order ----

TEST(PasosPosteriores, QuePasosCorrenSegunElComprobante) {
  // The ticket cases open with argument 84; the invoice in the next test opens with 49.
  const QString imprime = QStringLiteral("Fiscal AbrirComprobanteFiscal(84)");
  struct Caso {
    const char* nombre;
    const char* tc;
    // Runs on the finished form before the steps. It may be empty, and calling an empty
    // std::function throws, hence the check in the loop.
    std::function<void(Despues&)> prepara;
    // Compared as a whole list, so a missing, extra or swapped step fails the case.
    QStringList esperado;
    bool fallido;
  };
  const Caso casos[] = {
      {"factura comun: envio y cupones", "FC", {},
       {QStringLiteral("verificarEnvioRemoto FC ") + kId, QStringLiteral("ImprimeCupones FC %1 0").arg(kId)}, false},
      {"pedido: replay del lote, sin cupones", "NP", {},
       {QStringLiteral("GrabaEnServerRemoto BEGIN TRANSACTION \r\rlote"), QStringLiteral("verificarEnvioRemoto NP ") + kId},
       false},
      {"nota de credito: libera su origen", "NC",
       [](Despues& d) {
         // The applied voucher is what gets released. The expected line joins it to the origin
         // type FC and the total 150 set in the constructor.
         d.form.estado.Grabacion.IdAplicado = QStringLiteral("000100000030B");
       },
       {QStringLiteral("LiberaAplicacionesNC FC 000100000030B 150 %1 NC").arg(kId), QStringLiteral("verificarEnvioRemoto NC ") + kId},
       false},
      {"nota de credito de un viaje: no libera", "NC",
       [](Despues& d) { d.form.estado.CpteViaje = QStringLiteral("000100000005V"); },
       {QStringLiteral("verificarEnvioRemoto NC ") + kId}, false},
      {"fiscal: impresa antes del envio", "TK",
       [](Despues& d) { d.imprimeEnFiscal(); },
       {imprime, QStringLiteral("verificarEnvioRemoto TK ") + kId,
        QStringLiteral("ImprimeCupones TK %1 0").arg(kId)},
       false},
      {"fiscal y electronica: no va al controlador", "EFC", [](Despues& d) { d.imprimeEnFiscal(); },
       {QStringLiteral("verificarEnvioRemoto FC ") + kId, QStringLiteral("ImprimeCupones FC %1 0").arg(kId)}, false},
      {"falla fiscal: anulada, sin cupones", "TK",
       [](Despues& d) {
         // The controller has to exist before it can be switched off. The opening is still
         // attempted and recorded; then come the annulment and the remote check, but no coupons.
         d.imprimeEnFiscal();
         d.fallaFiscal();
         d.esperaAvisoFiscal();
       },
       {imprime, QStringLiteral("AnulaComprobante TK ") + kId,
        QStringLiteral("verificarEnvioRemoto TK ") + kId},
       true},
      {"presupuesto con certificados: importes sin preguntar", "PR",
       [](Despues& d) { d.setCfg(QStringLiteral("usaCertificadoAvance"), QStringLiteral(" si ")); },
       {QStringLiteral("verificarEnvioRemoto PR ") + kId, QStringLiteral("ActualizaMaterialesManoObra PR %1 0").arg(kId)},
       false},
      {"presupuesto sin certificados", "PR", [](Despues& d) { d.setCfg(QStringLiteral("usaCertificadoAvance"), QStringLiteral("NO")); },
       {QStringLiteral("verificarEnvioRemoto PR ") + kId}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new form for each case, because the record and the rows would otherwise pile up.
    Despues d(c.tc);
    if (c.prepara) c.prepara(d);
    d.corre();
    EXPECT_EQ(d.registro, c.esperado);
    EXPECT_EQ(d.form.estado.mDatosConError, c.fallido);
    // Holds for failures too: the annulment must not leave a transaction open.
    EXPECT_FALSE(d.form.estado.Grabacion.EnTransaccion);
  }
}

TEST(PasosPosteriores, LaIdentidadSeReleeDeLaCabecera) {
  Despues d("FC");
  // The saved state still names number 42 in its two keys. Only this box says 43, so finding 43
  // later proves that the identity was read again from the header.
  d.caja("NUMERO").setText(QStringLiteral("00000043"));
  // Only the voucher of the header's number is stored: the print finds it and opens it.
  d.imprimeEnFiscal();
  d.corre();
  const QString id = QStringLiteral("000100000043B");
  EXPECT_FALSE(d.form.estado.mDatosConError);
  // value(0) gives an empty string when the record is empty, so a print that never started fails
  // the check instead of crashing the test.
  EXPECT_EQ(d.registro.value(0), QStringLiteral("Fiscal AbrirComprobanteFiscal(49)"))
      << d.registro.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(d.registro.value(1), QStringLiteral("verificarEnvioRemoto FC ") + id);
}

TEST(PasosPosteriores, UnPasoQueFallaNoVuelveFallidoAlComprobanteGrabado) {
  struct Caso {
    const char* nombre;
    int respuesta;
    bool sigue;  // the later steps ran
  } casos[] = {{"abandonar: el resto no corre", ui::vbAbort, false}, {"ignorar: sigue", ui::vbIgnore, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Despues d("FC");
    d.g.lanza = true;
    // The operator's answer decides how the run goes on. Coupons come after the remote check, so
    // their presence in the record shows whether the steps continued.
    d.dialogs.expectMsgBox().promptContains(QStringLiteral("sin respuesta del servidor remoto")).answer(c.respuesta);
    d.corre();
    EXPECT_FALSE(d.form.estado.mDatosConError);
    EXPECT_EQ(d.registro.join(QLatin1Char('|')).contains(QStringLiteral("ImprimeCupones")), c.sigue);
  }
}

// ---- The discount the controller gets ----

TEST(DescuentoFiscal, ConIvaSegunTipoYLetra) {
  // A discount of zero or less never carries tax. TK and RM carry it with letter B only, the
  // invoice, credit and debit rows carry it with B or C but not with A, and PR does not. Type and
  // letter are matched without regard to case.
  struct Caso {
    const char* tc;
    const char* letra;
    double descuento;
    bool conIva;
  } casos[] = {
      {"TK", "B", 100, true},  {"TK", "A", 100, false}, {"RM", "C", 100, false}, {"RM", "B", 100, true},
      {"tkfc", "C", 5, true},  {"FC", "b", 5, true},    {"NC", "C", 5, true},    {"ND", "A", 5, false},
      {"TK", "B", 0, false},   {"FC", "B", -3, false},  {"PR", "X", 100, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Grabacion::DescuentoFiscalConIVA(QLatin1String(c.tc), QLatin1String(c.letra), pesos(c.descuento)), c.conIva)
        << c.tc << " " << c.letra << " " << c.descuento;
}

TEST(DescuentoFiscal, ElControladorRecibeElQueCorresponde) {
  for (const char* letra : {"B", "A"}) {
    SCOPED_TRACE(letra);
    Despues d("TK");
    // Set before imprimeEnFiscal(), because the letter is part of the key of the stored rows.
    d.caja("LETRA").setText(QLatin1String(letra));
    d.imprimeEnFiscal();
    totals::clsTotales& t = d.form.Totales();
    // Tax of 42 on a net 200 is 21 percent, so a discount of 100 is 121 with tax. That is the
    // amount expected for letter B, while letter A expects the plain 100.
    t.mImporteDescuento = pesos(100);
    t.mRepuestosSinIVA = pesos(200);
    t.mImporteIVAInsumos = pesos(42);
    t.mTotal = pesos(121);
    // The stored row's total is not the controller's here: the print fails after the close.
    d.dialogs.expectMsgBox().promptContains(QStringLiteral("no coincide con el del comprobante (150,00)"));
    d.dialogs.expectMsgBox().promptContains(QStringLiteral("El comprobante ha sido cancelado"));
    d.corre();
    EXPECT_EQ(d.fiscal->llamadas(controlador::kOpDescuentoGeneral),
              QStringList{QStringLiteral("DescuentoGeneral( Descuento , %1, True)").arg(*letra == 'B' ? 121 : 100)});
  }
}

TEST(PasosPosteriores, NotaDeCreditoFiscalSinAplicadaPreguntaLaFactura) {
  struct Caso {
    const char* aplicada;
    // nullptr means that no question is expected, because the applied invoice is already known. An
    // empty answer is different: the question is asked and left blank, and the controller gets
    // 0000-00000000.
    const char* respuesta;
    const char* pasada;
  } casos[] = {{"", "000100000077A", "000100000077A"}, {"", "", ""}, {"000100000030B", nullptr, "000100000030B"}};
  for (const Caso& c : casos) {
    Despues d("NC");
    // A model that hands the applied invoice to the controller with the customer.
    d.imprimeEnFiscal(150, "HASAR SMH/P-715F");
    d.form.estado.CpteViaje = QStringLiteral("x");  // no release: only the question matters here
    d.form.estado.Grabacion.IdAplicado = QLatin1String(c.aplicada);
    if (c.respuesta)
      d.dialogs.expectInputBox()
          .prompt(QStringLiteral("INGRESE EL NRO FACTURA APLICADA:"))
          .title(QStringLiteral("ATENCION"))
          .answer(c.respuesta);
    d.corre();
    const QString factura = *c.pasada ? QLatin1String(c.pasada) : QStringLiteral("0000-00000000");
    // The invoice has to be the last argument of the first command sent, which is why the check
    // includes the closing bracket.
    EXPECT_TRUE(d.fiscal->llamadas(controlador::kOpEnviarComando).value(0).endsWith(factura + QLatin1Char(')')))
        << d.fiscal->llamadas(controlador::kOpEnviarComando).join(QLatin1Char('|')).toStdString();
  }
}

// ---- The amount adjustment, on the database ----

TEST(AjusteFiscal, ElCobroYSuAplicacionSiguenAlTotalDelControlador) {
  struct Caso {
    const char* nombre;
    // The controller's total minus the 150 of the form: 0.01 makes it print 150.01.
    double ajuste;
    const char* redondeo;   // CompraCuentaRedondeo; nullptr: absent
    const char* descuento;  // CuentaDesCuentosOtorgados; nullptr: absent
    const char* cuenta;     // the rounding row's account; nullptr: no row
    const char* lado;
    // Paid in cash alone: the controller was paid its own total, the cash line takes the
    // difference and no rounding row is written. Otherwise a card took part of it.
    bool soloEfectivo = false;
  } casos[] = {
      {"sube un centavo", 0.01, "5900", "5210", "5900", "D"},
      {"baja un centavo", -0.01, "5900", "5210", "5900", "H"},
      {"sin cuenta de redondeo: la de descuentos", 0.01, nullptr, "5210", "5210", "D"},
      {"sin ninguna cuenta: sin fila", 0.01, nullptr, nullptr, nullptr, ""},
      {"solo en efectivo, sube: la caja lo cobra", 0.01, "5900", "5210", nullptr, "", true},
      {"solo en efectivo, baja", -0.01, "5900", "5210", nullptr, "", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Despues d("FC");
    d.imprimeEnFiscal(150 + c.ajuste);
    d.contado();
    if (!c.soloEfectivo) {
      // contado() counted all 150 as cash. Here it becomes 100 in cash and 50 by card, which makes
      // the payment a mixed one, so this has to come after that call.
      d.form.estado.Cobranza.TotalCobroEfectivo = pesos(100);
      d.form.estado.Cobranza.TotalCobroTarjetas = pesos(50);
    }
    d.asientoVenta();
    if (c.redondeo) d.setCfg(QStringLiteral("CompraCuentaRedondeo"), QLatin1String(c.redondeo));
    d.setCfg(QStringLiteral("CuentaDesCuentosOtorgados"), c.descuento ? QString::fromLatin1(c.descuento) : QString());
    d.corre();
    const double total = 150 + c.ajuste;
    EXPECT_FALSE(d.form.estado.mDatosConError);
    // The rebuild is made for the voucher's own type, and the save's numbering type comes back.
    EXPECT_TRUE(d.registro.contains(QStringLiteral("ArmaAsientoVentas 1 [FC  ]")));
    EXPECT_EQ(d.form.estado.Grabacion.TC, QStringLiteral("XX  "));
    // The first entry went (it is named by its equivalent); the rebuilt one stands; others stay.
    EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'FCV' AND NUMERO = '00000042'")), 1);
    EXPECT_DOUBLE_EQ(d.importe(QStringLiteral("TC = 'FCV' AND NUMERO = '00000042'")), total);
    EXPECT_DOUBLE_EQ(d.importe(QStringLiteral("TC = 'FCV' AND NUMERO = '00000041'")), 99);
    // The figures for a mixed payment one cent up: the customer is credited 150.01, the cash row
    // stays at 150 and a debit of 0.01 closes the gap. One cent down, the customer gets 149.99 and
    // the 0.01 is a credit. With cash alone the cash row itself moves to 150.01 or 149.99.
    EXPECT_DOUBLE_EQ(d.importe(QStringLiteral("TC = 'CBCT' AND CUENTA = 'C0001'")), total);
    EXPECT_DOUBLE_EQ(d.importe(QStringLiteral("TC = 'CBCT' AND CUENTA = '1110'")), c.soloEfectivo ? total : 150);
    EXPECT_DOUBLE_EQ(d.aplicado(), total);
    if (!c.cuenta) {
      EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT'")), 2);
      continue;
    }
    const QString fila = QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT' AND CUENTA = '%1'").arg(QLatin1String(c.cuenta));
    // A fatal check, since the reads below mean nothing without exactly one row.
    ASSERT_EQ(d.db.count(fila), 1);
    const QString sql = QStringLiteral("SELECT * FROM ") + fila;
    EXPECT_EQ(d.lee(sql, "DEBE-HABER"), QLatin1String(c.lado));
    // The amount is positive in both directions; the debit or credit side carries the sign.
    EXPECT_DOUBLE_EQ(rt::toDouble(d.db.firstValue(sql, QStringLiteral("Importe"))), 0.01);
    EXPECT_EQ(d.lee(sql, "SECUENCIA"), QStringLiteral("3"));  // it continues the collection entry
    EXPECT_EQ(d.lee(sql, "NUMERO ASIENTO"), QStringLiteral("31"));
    // The rounding row belongs to the collection voucher and not to the invoice.
    EXPECT_EQ(d.lee(sql, "SUCURSAL") + d.lee(sql, "NUMERO") + d.lee(sql, "LETRA"), kCobranza);
    EXPECT_EQ(d.lee(sql, "TIPO_REG").trimmed(), QStringLiteral("CJ"));
  }
}

TEST(AjusteFiscal, TotalSinCambioOSinPagos) {
  {
    SCOPED_TRACE("el mismo total: suma cero, sin fila de redondeo");
    Despues d("FC");
    // The stored row is a cent off the form's total; the controller's is the form's: the
    // adjustment comes with the same total.
    d.imprimeEnFiscal(150);
    // The type is written with its two trailing blanks, the way imprimeEnFiscal() stored it.
    d.ejecuta(QStringLiteral("UPDATE V_MV_CPTE SET Importe = 150.01 WHERE TC = 'FC  '"));
    d.contado();
    d.asientoVenta();
    // The rounding account is configured, so the absence of a rounding row can only be due to the
    // zero difference.
    d.setCfg(QStringLiteral("CompraCuentaRedondeo"), QStringLiteral("5900"));
    d.corre();
    EXPECT_DOUBLE_EQ(d.importe(QStringLiteral("TC = 'CBCT' AND CUENTA = 'C0001'")), 150);
    EXPECT_DOUBLE_EQ(d.aplicado(), 150);
    EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT'")), 2);
  }
  {
    SCOPED_TRACE("sin pagos: solo la entrada rehecha");
    Despues d("FC");
    // contado() is not called: the invoice's entry still follows the controller to 150.01, and no
    // collection row may appear.
    d.imprimeEnFiscal(150.01);
    d.asientoVenta();
    d.corre();
    EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'FCV' AND NUMERO = '00000042'")), 1);
    EXPECT_DOUBLE_EQ(d.importe(QStringLiteral("TC = 'FCV' AND NUMERO = '00000042'")), 150.01);
    EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT'")), 0);
  }
}

TEST(AjusteFiscal, UnaReconstruccionRechazadaDejaLaEntradaComoEstaba) {
  Despues d("FC");
  d.imprimeEnFiscal(150.01);
  d.g.rehaceAsiento = false;
  d.contado();
  d.asientoVenta();
  d.corre();
  // The voucher is saved and printed: neither a failed save nor an annulment.
  EXPECT_FALSE(d.form.estado.mDatosConError);
  EXPECT_FALSE(d.registro.join(QLatin1Char('|')).contains(QStringLiteral("AnulaComprobante")));
  // Two rows mean that the first entry was not deleted: the deletion must not reach the database
  // without the new entry.
  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'FCV' AND NUMERO = '00000042'")), 2);
  EXPECT_DOUBLE_EQ(d.importe(QStringLiteral("TC = 'CBCT' AND CUENTA = 'C0001'")), 150);
  EXPECT_DOUBLE_EQ(d.aplicado(), 150);
}

TEST(AjusteFiscal, UnaSentenciaQueFallaDeshaceTodoElAjuste) {
  Despues d("FC");
  d.imprimeEnFiscal(150.01);
  d.contado();
  d.asientoVenta();
  // Dropped after contado(), which inserts into this table. The entry and the customer row are
  // changed before this statement fails, so finding them unchanged below proves the rollback.
  d.ejecuta(QStringLiteral("DROP TABLE MV_APLICACION"));  // the last statement of the adjustment fails
  d.dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!"));
  d.corre();
  EXPECT_FALSE(d.form.estado.mDatosConError);
  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'FCV' AND NUMERO = '00000042'")), 2);
  EXPECT_DOUBLE_EQ(d.importe(QStringLiteral("TC = 'CBCT' AND CUENTA = 'C0001'")), 150);
  EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT'")), 2);
  // The failure leaves one row in the error log, and that row has to survive the rollback.
  EXPECT_EQ(d.db.count(QStringLiteral("AUX_ERR")), 1);
}

// ---- A failed fiscal print ----

TEST(FallaFiscal, ContadoAnuladoConSuCobroYSuOrigen) {
  struct Caso {
    const char* nombre;
    // The label alone decides whether the origin is reopened: with "..." it stays closed even
    // though the saved state still names RM and its key.
    const char* origen;  // lblTC
    bool contado;
    bool reabre;
  } casos[] = {
      {"contado hecho de un remito", "RM", true, true},
      {"origen de puntos: nada reabierto", "...", true, false},
      {"sin pagos", "RM", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Despues d("FC");
    d.imprimeEnFiscal();
    d.fallaFiscal();
    d.form.lblTC->setText(QLatin1String(c.origen));
    d.form.estado.Grabacion.TCOrigen = QStringLiteral("RM");
    d.form.estado.Grabacion.IdAplicado = QStringLiteral("000100000009R");
    // Stored as finished (1); reopening means that the annulment puts it back to 0.
    d.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FINALIZADA) VALUES "
                             "('RM', '000100000009R', 0, 1)"));
    // 160 is charged while the stored rows say 150, so the 160 expected in DETALLE must come from
    // the charged total and not from the row.
    if (c.contado) d.contado(160);
    d.esperaAvisoFiscal();
    d.corre();
    EXPECT_TRUE(d.form.estado.mDatosConError);
    EXPECT_TRUE(d.registro.contains(QStringLiteral("AnulaComprobante FC ") + kId));
    EXPECT_FALSE(d.registro.join(QLatin1Char('|')).contains(QStringLiteral("ImprimeCupones")));
    // Each annulled voucher leaves its own action row under this user: one for the invoice and, if
    // there were payments, one for the collection.
    const QString bajas = QStringLiteral("V_MV_CPTEACCIONES WHERE Tipo_accion = 'B' AND SYSTEMUSER = 'Error Fiscal'");
    EXPECT_EQ(d.db.count(bajas + QStringLiteral(" AND TC = 'FC' AND IdComprobante = '") + kId + QLatin1Char('\'')), 1);
    EXPECT_EQ(d.db.count(bajas + QStringLiteral(" AND TC = 'CBCT' AND IdComprobante = '") + kCobranza + QLatin1Char('\'')),
              c.contado ? 1 : 0);
    EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'RM' AND FINALIZADA = 0")), c.reabre ? 1 : 0);
    if (!c.contado) {
      EXPECT_EQ(d.db.count(QStringLiteral("AUX_ERR")), 0);
      continue;
    }
    const QString err = QStringLiteral("SELECT * FROM AUX_ERR");
    EXPECT_EQ(d.db.count(QStringLiteral("AUX_ERR")), 1);
    // For this event the Sql column holds the collection's type and key, not a statement.
    EXPECT_EQ(d.lee(err, "Sql"), QStringLiteral("CBCT ") + kCobranza);
    EXPECT_EQ(d.lee(err, "Proceso"), QStringLiteral("Tambien Pago Anulacion por Error Fiscal"));
    EXPECT_EQ(d.lee(err, "Error"), QStringLiteral("0"));
    // Every row of the collection keeps its account and loses its amounts.
    EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT'")), 2);
    // An amount left NULL is not counted here, because NULL <> 0 is not true in SQL.
    EXPECT_EQ(d.db.count(QStringLiteral("MV_ASIENTOS WHERE TC = 'CBCT' AND (Importe <> 0 OR CabImporte <> 0 OR "
                                        "LIVA_TOTAL <> 0)")),
              0);
    const QString fila = QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = 'CBCT' AND CUENTA = 'C0001'");
    EXPECT_EQ(d.lee(fila, "DETALLE"), QString(2, QChar(0xFF)) + QStringLiteral("Anulado ** Importe (160) **"));
    // contado() stores no CabNombre, so the name after the mark does not come from the row itself.
    EXPECT_EQ(d.lee(fila, "CabNombre"), QStringLiteral("Anulado ** Perez"));
  }
}

// An annulment that failed was shown by its own transaction: the operator is not told the
// voucher was cancelled, and the collection is not logged as annulled.
TEST(FallaFiscal, UnaAnulacionFallidaNoSeAnunciaComoCancelada) {
  Despues d("FC");
  d.imprimeEnFiscal();
  d.fallaFiscal();
  // The annulment is recorded and then returns false, so its real statements do not run. The
  // voucher still counts as failed, and esperaAvisoFiscal() is not queued because that notice must
  // not appear.
  d.g.anulacionFalla = true;
  d.contado(160);
  d.corre();
  EXPECT_TRUE(d.form.estado.mDatosConError);
  EXPECT_TRUE(d.registro.contains(QStringLiteral("AnulaComprobante FC ") + kId));
  EXPECT_EQ(d.db.count(QStringLiteral("V_MV_CPTEACCIONES WHERE Tipo_accion = 'B' AND TC = 'CBCT'")), 0);
  EXPECT_EQ(d.db.count(QStringLiteral("AUX_ERR")), 0);
}

// ---- The certificate's source movement ----

TEST(PasosPosteriores, ElMovimientoDelCertificadoQuedaControlado) {
  struct Caso {
    // The key is the type, the 13 characters of the voucher and the complement right-aligned in
    // four: "RM", "000100000099R", "   3". A key that is empty or only blanks marks nothing.
    const char* clave;
    const char* controlado;  // CONTROLADOPOR of the movement afterwards
  } casos[] = {{"RM000100000099R   3", "RM000100000099R   3"}, {"   ", ""}, {"", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    Despues d("FC");
    // Both rows share type and voucher and differ only in the complement, so the movement with 4
    // shows that the complement takes part in the match.
    d.ejecuta(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('RM', '000100000099R', 3)\n"
                             "INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('RM', '000100000099R', 4)\n"));
    d.form.estado.ClaveCertificadoOrigen = QLatin1String(c.clave);
    d.corre();
    // The mark written to the movement is the whole key, blanks included.
    EXPECT_EQ(d.lee(QStringLiteral("SELECT CONTROLADOPOR FROM V_MV_STOCK WHERE IDCOMPLEMENTO = 3"), "CONTROLADOPOR"),
              QLatin1String(c.controlado));
    EXPECT_EQ(d.lee(QStringLiteral("SELECT CONTROLADOPOR FROM V_MV_STOCK WHERE IDCOMPLEMENTO = 4"), "CONTROLADOPOR"), QString());
  }
}
}  // namespace grabardespues_test
