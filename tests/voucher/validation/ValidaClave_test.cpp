// The voucher key as typed: point of sale, number and letter, the voucher stored under the key,
// the fiscal controller's destination, the date and the delivery run; and the renumbering of a
// stored voucher that holds an electronic number.
#include "data/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "totals/TotalesEntorno.h"
#include "voucher/loading/Carga.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/VoucherFixture.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/rules/Reglas.h"
#include "voucher/save/Grabacion.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/validation/ContextoValidacion.h"
#include "voucher/validation/Validacion.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include "accounting/ast.h"
#include "fiscal/Apoyo.h"
#include "fiscal/Conexion.h"

#include <QFile>
#include <gtest/gtest.h>

namespace validaclave_test {
namespace {

using Registro = QStringList;

// Keeps the shared record beside the inherited services and overrides none of them.
class ServiciosClave : public voucher::Servicios {
 public:
  ServiciosClave(voucher::FrmMvVentas& f, Registro& r) : Servicios(f), registro(r) {}
  Registro& registro;

};

// Records the request to fill the header from a stored voucher without touching any field, so the
// key a test typed stays in the boxes.
class PendientesClave : public voucher::AplicacionPendientes {
 public:
  PendientesClave(voucher::FrmMvVentas& f, Registro& r) : AplicacionPendientes(f), registro(r) {}
  Registro& registro;
  void AsignaDatosEncabezadoCpte(db::Recordset&) override { registro << QStringLiteral("AsignaDatosEncabezadoCpte"); }
};

// Stands in for the loading of a stored voucher. It notes what was asked and leaves the form
// empty, so the validation that follows works on the typed key alone.
class CargaClave : public voucher::Carga {
 public:
  CargaClave(voucher::FrmMvVentas& f, Registro& r) : Carga(f), registro(r) {}
  Registro& registro;
  void AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento, bool, db::Recordset&,
                               bool, const QString&, int32_t, bool, const QString&, const QString&, const QString&,
                               bool esModificacion, const QString&) override {
    // The entry holds the type, the joined key and the complement. The suffix " pedidos" is added
    // when esModificacion is true, which lets a test tell the loading of an order under
    // modification from the others.
    registro << QStringLiteral("AsignarDatosComprobante ") + TC + QLatin1Char(' ') + SucNroLetra + QLatin1Char(' ') + IdComplemento +
                    (esModificacion ? QStringLiteral(" pedidos") : QString());
  }
};

// Replaces the header steps that the key's validation sets off. The calls end up in the record,
// and borra chooses how a deletion appears to have ended.
class CabeceraClave : public voucher::Cabecera {
 public:
  CabeceraClave(voucher::FrmMvVentas& f, Registro& r) : Cabecera(f), registro(r) {}
  Registro& registro;
  void VerRelacion() override { registro << QStringLiteral("VerRelacion"); }
  void CargarDeposito() override { registro << QStringLiteral("CargarDeposito"); }
  bool borra = true;  // false: a voucher the tax authority authorised, or a failed script
  bool AnulacionCompleta(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra) override {
    registro << QStringLiteral("AnulacionCompleta ") + TC + QLatin1Char(' ') + Sucursal + Numero + Letra;
    // Nothing is deleted in the database. The validation learns the outcome from this result
    // alone, so a test can try the failed deletion without preparing an authorised voucher.
    return borra;
  }
  // The message argument is left as it came, so this step does not refuse an order by itself.
  void ValidacionesNotasPedidos(QString&) override { registro << QStringLiteral("ValidacionesNotasPedidos"); }
};

// Records the rules called during the validation. NumerosEnabled is also carried out, because
// tests check whether the key's boxes are enabled; the others are just noted, except that the
// renumbering can be passed on.
class ReglasClave : public voucher::Reglas {
 public:
  ReglasClave(voucher::FrmMvVentas& f, Registro& r) : Reglas(f), registro(r) {}
  Registro& registro;
  bool renumeraPropia = false;
  void CampoValida2(QLineEdit& Texto, const QString&) override { registro << QStringLiteral("CampoValida2 ") + ui::DataField(&Texto); }
  void VerificaAlicPerc() override {
    // The rate is noted as it stands at the moment of the call. That shows whether it was cleared
    // before the check or after it.
    registro << QStringLiteral("VerificaAlicPerc [") + data::estado<totals::EstadoTotales>().AlicuotaIIBB + QLatin1Char(']');
  }
  void NumerosEnabled(bool Habilitado) override {
    registro << QStringLiteral("NumerosEnabled %1").arg(Habilitado);
    Reglas::NumerosEnabled(Habilitado);
  }
  void RenumeraPorElectronica(const QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra) override {
    registro << QStringLiteral("RenumeraPorElectronica ") + TC + QLatin1Char(' ') + Sucursal + Numero + Letra;
    // With renumeraPropia at its default the stored voucher stays where it is. The tests of the
    // renumbering itself call the base method by its qualified name, which goes past this
    // override.
    if (renumeraPropia) Reglas::RenumeraPorElectronica(TC, Sucursal, Numero, Letra);
  }
};

// Notes the request for a number but assigns none, so NUMERO keeps what the validation wrote. The
// flag appears as 0 for a proposed number and 1 for a reassignment of a number found taken.
class GrabacionClave : public voucher::Grabacion {
 public:
  GrabacionClave(voucher::FrmMvVentas& f, Registro& r) : Grabacion(f), registro(r) {}
  Registro& registro;
  void AsignarNumeroComprobante(bool Reasignar) override { registro << QStringLiteral("AsignarNumeroComprobante %1").arg(Reasignar); }
};

// Notes that the column widths were to be read, which marks the start of the loading of a stored
// voucher.
class ReinicioClave : public voucher::Reinicio {
 public:
  ReinicioClave(voucher::FrmMvVentas& f, Registro& r) : Reinicio(f), registro(r) {}
  Registro& registro;
  void LeeAnchoColumnas() override { registro << QStringLiteral("LeeAnchoColumnas"); }
};

// Types FC, NC, NP and RM, numbered at point of sale 1 for every letter (next A number 21).
QString serie(const char* tc, const char* letras) {
  // The type is inserted first and its series set afterwards by the UPDATE, which needs the row to
  // exist. The next numbers differ between A (21) and B (8), so a proposed number shows which
  // letter's series was used.
  return vouchertest::tipo(QLatin1String(tc), QLatin1String(letras)) +
         QStringLiteral("UPDATE V_TA_CPTE SET Externo = 'NO', A_SUC_DEFAULT = 1, A_ULTIMO_NRO = 21, A_NRO_DESDE = 1, A_NRO_HASTA = "
                        "99999999, B_SUC_DEFAULT = 1, B_ULTIMO_NRO = 8, B_NRO_DESDE = 1, B_NRO_HASTA = 99999999, X_SUC_DEFAULT = 1, "
                        "X_ULTIMO_NRO = 30, X_NRO_DESDE = 1, X_NRO_HASTA = 99999999, R_SUC_DEFAULT = 1, R_ULTIMO_NRO = 30, R_NRO_DESDE = 1, "
                        "R_NRO_HASTA = 99999999 WHERE CODIGO = '") +
         QLatin1String(tc) + QStringLiteral("'\n");
}

// Builds the row of a stored voucher. The key joins four digits of point of sale, eight of number
// and the letter, as in 0001, 00000015 and A. With tcOrigen the row also names a fixed origin,
// 000100000005X; without it both origin columns are NULL.
QString cpte(const char* tc, const char* id, int anulada = 0, const char* tcOrigen = nullptr) {
  // The placeholders have no quotes around the origin columns. The quotes come with the value, so
  // that a missing origin is written as a real NULL and not as the text 'NULL'.
  return QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, anulada, TcOrigen, ComprobanteOrigen) VALUES ('%1', '%2', 0, %3, %4, %5)\n")
      .arg(QLatin1String(tc), QLatin1String(id))
      .arg(anulada)
      .arg(tcOrigen ? QStringLiteral("'%1'").arg(QLatin1String(tcOrigen)) : QStringLiteral("NULL"),
           tcOrigen ? QStringLiteral("'000100000005X'") : QStringLiteral("NULL"));
}

// The rows every Clave starts from: four types with their series and an operating date range from
// 2020 to 2030. Tests on dates depend on this range.
const QString kBase = serie("FC", "ABC") + serie("NC", "ABC") + serie("NP", "X") + serie("RM", "R") +
                      vouchertest::cfg(QStringLiteral("FECHAOPERDESDE"), QStringLiteral("01/01/2020")) +
                      vouchertest::cfg(QStringLiteral("FECHAOPERHASTA"), QStringLiteral("31/12/2030"));

struct Clave : vouchertest::SesionVentas {
  // The test's own rows run after kBase. That is why a test can pass an UPDATE that narrows a
  // series or changes a type.
  explicit Clave(const QString& filas = QString()) : SesionVentas(kBase + filas) {
    vouchertest::disponeGrillas(form, 3);
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    // This can be called here because the members, the form and its replacements among them, are
    // already built when the body runs. A test that needs another type adds it and selects it over
    // this one.
    tipo("Factura", "FC");
  }
  QLineEdit& caja(const char* campo) { return *form.CampoCabecera(QLatin1String(campo)); }
  void tipo(const char* descripcion, const char* codigo) {
    // Signals are blocked so that selecting the type does not set off the form's own reaction to a
    // change of type. The entry just added is the last, hence count() - 1.
    const QSignalBlocker quieto(form.CmbTC);
    form.CmbTC->addItem(voucher::EntradaTC(QString::fromUtf8(descripcion), QLatin1String(codigo)));
    form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
  }
  // Writes the text and runs the field's validation directly, without any focus change. The result
  // is true when the field may be left.
  bool valida(const char* campo, const QString& texto) {
    caja(campo).setText(texto);
    return form.validacion().CampoValida(caja(campo));
  }
  // The key typed, then the letter left.
  bool validaClave(const char* sucursal, const char* numero, const char* letra) {
    // The point of sale and the number are written but not validated, so they are not padded on
    // the way. Callers pass them in full width, "0001" and "00000050", and just the letter's rule
    // runs.
    caja("SUCURSAL").setText(QLatin1String(sucursal));
    caja("NUMERO").setText(QLatin1String(numero));
    return valida("LETRA", QLatin1String(letra));
  }
  void esperaAviso(const QString& mensaje) {
    dialogs.expectMsgBox().prompt(mensaje).style(ui::vbCritical).title(QStringLiteral("Aviso al operador"));
  }

  // The order of the members matters. The replacements keep a reference to registro, so it is
  // built before them and destroyed after them, and the form must exist before instala can be
  // called on it.
  Registro registro;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  ServiciosClave& servicios = form.instala<ServiciosClave>(registro);
  PendientesClave& pendientes = form.instala<PendientesClave>(registro);
  CargaClave& carga = form.instala<CargaClave>(registro);
  CabeceraClave& cabecera = form.instala<CabeceraClave>(registro);
  ReglasClave& reglas = form.instala<ReglasClave>(registro);
  GrabacionClave& grabacion = form.instala<GrabacionClave>(registro);
  ReinicioClave& reinicio = form.instala<ReinicioClave>(registro);
};

// The text for a point of sale that the type's series do not allow. An empty one gets it too, as
// there is no separate message for that case once the series are checked.
const QString kPuntoNoPermitido = QStringLiteral(
    "El punto de venta informado no corresponde con la configuración del comprobante ingresado.\r\nVerifique las Tablas de "
    "Comprobantes");

}  // namespace

// ---- Point of sale ----

TEST(SucursalDelComprobante, SeCompletaSeControlaYProponeElNumero) {
  // A value of 0 or one that is not a number is refused before padding, so the box keeps it as
  // typed. "5" is first padded to 0005 and then refused by the series. An accepted 1 becomes 0001
  // and the letter's next number goes to NUMERO: 21 for A, 8 for B.
  struct Caso {
    const char* valor;
    const char* letra;
    bool aceptado;
    const char* queda;
    const char* numero;  // NUMERO afterwards
    QString mensaje;
  };
  const Caso casos[] = {
      {"1", "A", true, "0001", "00000021", {}},
      {"1", "B", true, "0001", "00000008", {}},
      {"0", "A", false, "0", "", QStringLiteral("Debe Informar la sucursal de Comprobante")},
      {"abc", "A", false, "abc", "", QStringLiteral("Debe Informar la sucursal de Comprobante")},
      {"", "A", false, "", "", kPuntoNoPermitido},  // an empty point of sale is still checked
      {"5", "A", false, "0005", "", kPuntoNoPermitido},
  };
  for (const Caso& c : casos) {
    Clave f;
    // The letter is set first because it chooses the series, and with it the number proposed when
    // the point of sale is accepted.
    f.caja("LETRA").setText(QLatin1String(c.letra));
    if (!c.mensaje.isEmpty()) f.esperaAviso(c.mensaje);
    EXPECT_EQ(f.valida("SUCURSAL", QLatin1String(c.valor)), c.aceptado) << c.valor;
    EXPECT_EQ(f.caja("SUCURSAL").text(), QLatin1String(c.queda)) << c.valor;
    EXPECT_EQ(f.caja("NUMERO").text(), QLatin1String(c.numero)) << c.valor;
  }
}

// The whole record is compared, so the order counts as well: the rate, the deposit, then the
// general field rule.
TEST(SucursalDelComprobante, AlAceptarseVuelveAPedirLaAlicuotaYElDeposito) {
  Clave f;
  // A leftover rate is planted to show that it is dropped. The empty brackets in the expected
  // entry mean that it was cleared before VerificaAlicPerc was called.
  data::estado<totals::EstadoTotales>().AlicuotaIIBB = QStringLiteral("3.5");
  f.caja("LETRA").setText(QStringLiteral("A"));
  EXPECT_TRUE(f.valida("SUCURSAL", QStringLiteral("1")));
  EXPECT_EQ(f.registro, (Registro{QStringLiteral("VerificaAlicPerc []"), QStringLiteral("CargarDeposito"),
                                  QStringLiteral("CampoValida2 SUCURSAL")}));
}

TEST(SucursalDelComprobante, ModosDeTrabajoYDestinoFiscal) {
  {
    // In the order and delivery-note modification modes a point of sale outside the series, or
    // one allowed, ends the validation silently, without the acceptance steps.
    for (const char* valor : {"5", "1"}) {
      Clave f;
      f.form.estado.ModificacionPedidos = true;
      EXPECT_TRUE(f.valida("SUCURSAL", QLatin1String(valor))) << valor;
      EXPECT_TRUE(f.registro.isEmpty()) << f.registro.join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(f.caja("NUMERO").text(), QString());
    }
  }
  {
    // The controller numbers the voucher: nothing is checked or proposed.
    Clave f;
    f.form.estado.mDestinoFiscal = true;
    EXPECT_TRUE(f.valida("SUCURSAL", QStringLiteral("5")));
    // The value is not even padded: with the controller as destination the box keeps "5", yet the
    // deposit is still loaded for it.
    EXPECT_EQ(f.caja("SUCURSAL").text(), QStringLiteral("5"));
    EXPECT_TRUE(f.registro.contains(QStringLiteral("CargarDeposito")));
  }
  {
    // A counted delivery note always takes point of sale 9999, which its series allow.
    Clave f(QStringLiteral("UPDATE V_TA_CPTE SET Externo = 'SI' WHERE CODIGO = 'RM'\n"));
    f.tipo("Remito Contado", "RM-C");
    // The typed 3 is replaced by 9999 before the check, so what the operator enters has no
    // influence for this type.
    EXPECT_TRUE(f.valida("SUCURSAL", QStringLiteral("3")));
    EXPECT_EQ(f.caja("SUCURSAL").text(), QStringLiteral("9999"));
  }
}

// ---- Number ----

TEST(NumeroDelComprobante, SeCompletaYElCeroSoloSeAsignaAlValidarUnaElectronica) {
  struct Caso {
    const char* valor;
    bool revalidando;
    bool electronica;
    bool destinoFiscal;
    bool aceptado;
    const char* queda;
    bool asigna;
  };
  const Caso casos[] = {
      {"15", false, false, false, true, "00000015", false}, {" 7", false, false, false, true, "00000007", false},
      {"", false, false, false, true, "", false},           {"0", false, false, false, false, "00000000", false},
      {"0", false, true, false, false, "00000000", false},  {"0", true, false, false, false, "00000000", false},
      {"0", true, true, false, true, "00000000", true},     {"0", false, false, true, true, "0", false},
  };
  for (const Caso& c : casos) {
    Clave f;
    f.form.estado.mRevalidando = c.revalidando;
    if (c.electronica) f.tipo("Factura Electronica", "EFC");
    f.form.estado.mDestinoFiscal = c.destinoFiscal;
    if (!c.aceptado) f.esperaAviso(QStringLiteral("Debe Informar el Numero de Comprobante"));
    EXPECT_EQ(f.valida("NUMERO", QLatin1String(c.valor)), c.aceptado) << c.valor << c.revalidando << c.electronica;
    EXPECT_EQ(f.caja("NUMERO").text(), QLatin1String(c.queda)) << c.valor;
    EXPECT_EQ(f.registro.contains(QStringLiteral("AsignarNumeroComprobante 0")), c.asigna) << c.valor;
  }
}

// The type is still FC here. The workstation's setting alone is enough, during whole-voucher
// validation, to have a zero replaced by an assigned number.
TEST(NumeroDelComprobante, ElPuestoConFacturaElectronicaTambienAsignaElCero) {
  Clave f;
  f.form.estado.mRevalidando = true;
  f.form.estado.mUsaFacturaElectronica = true;
  EXPECT_TRUE(f.valida("NUMERO", QStringLiteral("0")));
  EXPECT_TRUE(f.registro.contains(QStringLiteral("AsignarNumeroComprobante 0")));
}

// ---- Letter ----

TEST(LetraDelComprobante, LetrasValidasYVacias) {
  struct Caso {
    const char* sucursal;
    const char* letra;
    bool aceptado;
    QString mensaje;
  };
  const QString incorrecta = QStringLiteral("La Letra Informada es Incorrecta, debe ser A, B, C, E, R, X, M");
  const Caso casos[] = {
      {"0001", "A", true, {}},
      {"0001", "a", true, {}},
      {"0001", "D", false, incorrecta},
      {"0001", "1", false, incorrecta},
      {"0001", "", false, QStringLiteral("Debe Informar la letra del Comprobante")},
      // Without a point of sale the empty letter passes its own step; the series then refuse.
      {"", "", false, kPuntoNoPermitido},
  };
  for (const Caso& c : casos) {
    Clave f;
    if (!c.mensaje.isEmpty()) f.esperaAviso(c.mensaje);
    EXPECT_EQ(f.validaClave(c.sucursal, "00000050", c.letra), c.aceptado) << c.sucursal << "[" << c.letra << "]";
    EXPECT_EQ(f.form.estado.mLetraAnterior, c.aceptado ? QLatin1String(c.letra) : QString()) << c.letra;
  }
}

// A new number is asked for when the letter differs from the last accepted one. The first A has
// nothing to differ from, the second is equal, and B asks exactly once. This rests on
// mLetraAnterior being updated after each acceptance.
TEST(LetraDelComprobante, OtraLetraProponeOtroNumero) {
  Clave f;
  EXPECT_TRUE(f.validaClave("0001", "00000050", "A"));
  EXPECT_FALSE(f.registro.contains(QStringLiteral("AsignarNumeroComprobante 0"))) << "the first letter";
  EXPECT_TRUE(f.validaClave("0001", "00000050", "A"));
  EXPECT_FALSE(f.registro.contains(QStringLiteral("AsignarNumeroComprobante 0"))) << "the same letter again";
  EXPECT_TRUE(f.validaClave("0001", "00000050", "B"));
  EXPECT_EQ(f.registro.count(QStringLiteral("AsignarNumeroComprobante 0")), 1);
  EXPECT_EQ(f.form.estado.mLetraAnterior, QStringLiteral("B"));

  // Not for orders, nor while the voucher is re-validated, nor in invoice modification.
  for (int caso = 0; caso < 2; ++caso) {
    Clave g;
    if (caso == 0) g.form.estado.mRevalidando = true;
    else g.form.estado.ModificacionFacturas = true;
    // The previous letter is planted so that B counts as a change. Without it the missing request
    // would prove nothing, as a first letter does not ask for a number either.
    g.form.estado.mLetraAnterior = QStringLiteral("A");
    if (caso == 1) {
      // Number 50 is not stored, so in the modification mode there is nothing to modify and the
      // key is refused. What matters for this test is that no new number was proposed on the way.
      g.esperaAviso(QStringLiteral("El Comprobante no existe!!!"));
      EXPECT_FALSE(g.validaClave("0001", "00000050", "B"));
    } else {
      EXPECT_TRUE(g.validaClave("0001", "00000050", "B"));
    }
    EXPECT_FALSE(g.registro.contains(QStringLiteral("AsignarNumeroComprobante 0"))) << caso;
  }
}

TEST(LetraDelComprobante, ElNumeroFueraDelTalonarioSeRechazaConElMensajeDeLaNumeracion) {
  // The series now ends at 100, which puts the typed 150 outside it. The point of sale is valid,
  // so the refusal comes from the number alone.
  Clave f(QStringLiteral("UPDATE V_TA_CPTE SET A_NRO_HASTA = 100 WHERE CODIGO = 'FC'\n"));
  f.esperaAviso(QStringLiteral("Debe configurar la numeracióN de Comprobantes"));
  EXPECT_FALSE(f.validaClave("0001", "00000150", "A"));
}

TEST(LetraDelComprobante, ConDestinoFiscalNoSeControlaElTalonario) {
  Clave f;
  f.form.estado.mDestinoFiscal = true;
  f.form.estado.PFValidaNumeroAlGrabar = true;  // the controller is not asked here
  // Point of sale 0009 belongs to no series and would be refused for an ordinary destination. It
  // passes because the series are skipped when the controller numbers the voucher.
  EXPECT_TRUE(f.validaClave("0009", "99999998", "A"));
}

// ---- The voucher stored under the key ----

namespace {

// The stored situations the tests choose from by number. FC 15 is in force; 16 and 18 are
// annulled, 18 with two annulment records; RM 19 comes from an order; NP 20 is both in preparation
// 7 and applied to FC 44. FC 30 has an accounting entry but no voucher row, so it shows up in the
// entries alone.
const QString kGuardados =
    cpte("FC", "000100000015A") + cpte("FC", "000100000016A", 1) + cpte("FC", "000100000018A", 1) +
    cpte("RM", "000100000019R", 0, "NP") + cpte("NP", "000100000020X") +
    QStringLiteral(
        "INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, Tipo_accion, FECHAHORA, Usuario, PC, SYSTEMUSER) VALUES ('OT', "
        "'000100000018A', 'B', '01/03/2024 10:00:00', 'ana', 'CAJA1', 'ana.srv')\n"
        "INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, Tipo_accion, FECHAHORA, Usuario, PC, SYSTEMUSER) VALUES ('OT', "
        "'000100000018A', 'B', '02/03/2024 11:30:00', 'luis', 'CAJA2', 'luis.srv')\n"
        "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES "
        "('RM', '0001', '00000015', 'A', 'FC', '0001', '00000015', 'A')\n"
        "INSERT INTO MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN) VALUES "
        "('FC', '0001', '00000044', 'X', 'NP', '0001', '00000020', 'X')\n"
        "INSERT INTO MV_PREPARACION_DETALLES (IDPREPARACION, IDARTICULO, TC, IDCOMPROBANTE) VALUES (7, '1001', 'NP', "
        "'000100000020X')\n"
        "INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, TIPOVISTA) VALUES ('C0001', 'Juan Perez', 'CL')\n"
        "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, CUENTA, Importe, FECHA, LIVA_ImpNetoGrav, LIVA_TOTAL, LIVA_ImpIVA) "
        "VALUES ('FC', '0001', '00000030', 'A', 'C0001', 121, '2024-03-01T00:00:00', 100, 121, 21)\n");

const QString kCargado = QStringLiteral("El Comprobante ya fue Cargado!!!");
// The order in which a stored voucher is loaded: column widths, then the lines, then the header.
// The lists are compared as a whole, so a change in this sequence fails the tests.
const QStringList kCarga = {QStringLiteral("LeeAnchoColumnas"), QStringLiteral("AsignarDatosComprobante FC 000100000015A 0"),
                            QStringLiteral("AsignaDatosEncabezadoCpte")};

}  // namespace

// A stored number is refused on entry, but replaced by a new one when it is found taken at saving.
// In the modification modes the voucher is loaded first and judged afterwards, so a refusal leaves
// it requested. Number 30 is refused without a voucher row, on the strength of its accounting
// entry.
TEST(ComprobanteGuardado, ModoDeTrabajoPorEstadoDelGuardado) {
  enum Modo { Normal, Revalidando, ModFacturas, ModPedidos, ModRemitos };
  struct Caso {
    const char* nombre;
    Modo modo;
    const char* tipo;
    const char* numero;
    const char* letra;
    bool aceptado;
    QString mensaje;    // the refusal, empty when accepted
    QStringList hace;   // what must have been asked, in order, among the record
  };
  const Caso casos[] = {
      {"numero tomado", Normal, "FC", "00000015", "A", false, kCargado, {}},
      {"tomado al grabar", Revalidando, "FC", "00000015", "A", true, {}, {QStringLiteral("AsignarNumeroComprobante 1")}},
      {"libre", Normal, "FC", "00000050", "A", true, {}, {}},
      {"libre con asiento del cliente", Normal, "FC", "00000030", "A", false, kCargado, {}},
      {"modificacion de un facturado", ModFacturas, "FC", "00000015", "A", false,
       QStringLiteral("El Comprobante ya fue Facturado... 000100000015A"), kCarga},
      {"modificacion al grabar no recarga", Revalidando, "FC", "00000015", "A", false,
       QStringLiteral("El Comprobante ya fue Facturado... 000100000015A"), {QStringLiteral("AsignarNumeroComprobante 1")}},
      {"modificacion de uno que no existe", ModFacturas, "FC", "00000050", "A", false, QStringLiteral("El Comprobante no existe!!!"),
       {}},
      {"pedido en preparacion", ModPedidos, "NP", "00000020", "X", false,
       QStringLiteral("El Comprobante se encuentra en la preparacion de pedidos numero 7 No se puede modificar pedidos preparados"),
       {QStringLiteral("ValidacionesNotasPedidos"), QStringLiteral("LeeAnchoColumnas"),
        QStringLiteral("AsignarDatosComprobante NP 000100000020X 0 pedidos"),
        QStringLiteral("AsignaDatosEncabezadoCpte")}},
      {"pedido tipeado por numero", Normal, "NP", "00000020", "X", true, {}, {QStringLiteral("ValidacionesNotasPedidos")}},
  };
  for (const Caso& c : casos) {
    Clave f(kGuardados);
    if (QLatin1String(c.tipo) == QLatin1String("NP")) f.tipo("Nota de Pedido", "NP");
    f.form.estado.mRevalidando = c.modo == Revalidando;
    // The name of a case takes part here: under Revalidando, a name containing "modif" also
    // switches the invoice modification on. Renaming such a case would change what it tests.
    f.form.estado.ModificacionFacturas = c.modo == ModFacturas || (c.modo == Revalidando && QByteArray(c.nombre).contains("modif"));
    f.form.estado.ModificacionPedidos = c.modo == ModPedidos;
    f.form.estado.ModificacionRemitos = c.modo == ModRemitos;
    if (!c.mensaje.isEmpty()) f.esperaAviso(c.mensaje);
    EXPECT_EQ(f.validaClave("0001", c.numero, c.letra), c.aceptado) << c.nombre;
    // The general field rule is left out, since it is no part of what the table describes.
    // Anything else recorded counts, so an unexpected extra step makes the comparison fail.
    Registro hechos;
    for (const QString& r : f.registro)
      if (!r.startsWith(QLatin1String("CampoValida2")) && !r.startsWith(QLatin1String("TieneControlador"))) hechos << r;
    EXPECT_EQ(hechos, c.hace) << c.nombre << ": " << f.registro.join(QLatin1Char('|')).toStdString();
  }
  {
    Clave f(kGuardados);
    f.tipo("Nota de Pedido", "NP");
    EXPECT_TRUE(f.validaClave("0001", "00000020", "X"));
    // An order number that is already stored does not refuse the key in normal mode. The form's
    // state notes instead that the order exists.
    EXPECT_TRUE(f.form.estado.mPedidoExistente);
  }
}

TEST(ComprobanteGuardado, ElPedidoAplicadoNoSeModifica) {
  // Order 20 is in preparation as well, and that refusal comes first. The preparation rows are
  // removed so that the check on the application to another voucher is reached.
  Clave f(kGuardados + QStringLiteral("DELETE FROM MV_PREPARACION_DETALLES\n"));
  f.tipo("Nota de Pedido", "NP");
  f.form.estado.ModificacionPedidos = true;
  f.esperaAviso(QStringLiteral("El Comprobante ya fue procesado en el comprobante... FC 000100000044X"));
  EXPECT_FALSE(f.validaClave("0001", "00000020", "X"));
}

TEST(ComprobanteGuardado, ElRemitoOriginadoPorUnPedidoAvisaYSeCarga) {
  Clave f(kGuardados);
  f.tipo("Remito", "RM");
  f.form.estado.ModificacionRemitos = true;
  // The message is for information and does not stop the operator: the validation still returns
  // true and the delivery note is loaded.
  f.dialogs.expectMsgBox()
      .prompt(QStringLiteral("El Comprobante fue originado por la Nota de Pedido  000100000005X NO ES RECOMENDABLE MODIFICAR "
                             "COMPROBANTES ORIGINADOS POR UN PEDIDO!"))
      .style(ui::vbInformation)
      .title(QStringLiteral("AVISO AL OPERADOR"));
  EXPECT_TRUE(f.validaClave("0001", "00000019", "R"));
  EXPECT_TRUE(f.registro.contains(QStringLiteral("AsignaDatosEncabezadoCpte")));
}

// An annulled voucher under the key gives a warning or is deleted, and the field is accepted
// either way. The validation ends there, so the letter is not remembered and the general field
// rule does not run.
TEST(ComprobanteGuardado, AnuladoSeAvisaOSeBorraYTerminaAceptado) {
  {
    Clave f(kGuardados);
    f.esperaAviso(QStringLiteral("El Comprobante Fue Anulado Previamente "));
    EXPECT_TRUE(f.validaClave("0001", "00000016", "A"));
    EXPECT_FALSE(f.registro.contains(QStringLiteral("CampoValida2 LETRA"))) << "the validation ended at once";
    EXPECT_TRUE(f.form.estado.mLetraAnterior.isEmpty());
  }
  {
    // The last annulment row tells where and by whom.
    Clave f(kGuardados);
    // Number 18 has two annulment records. The message quotes the later one, of 11:30 on the
    // second day, and not the first found.
    f.esperaAviso(QStringLiteral("El Comprobante Fue Anulado Previamente en la Terminal CAJA2 Por el Usuario de Redluis (luis.srv) el "
                                 "02/03/2024 11:30:00"));
    EXPECT_TRUE(f.validaClave("0001", "00000018", "A"));
  }
  for (int caso = 0; caso < 2; ++caso) {
    // Numbered by the controller or electronically: deleted, so its number is free again.
    Clave f(kGuardados);
    if (caso == 0) {
      f.form.estado.mDestinoFiscal = true;
    } else {
      f.form.estado.mUsaFacturaElectronica = true;
      // The selected type is EFC, but the voucher is looked up and deleted as FC: the electronic
      // types share the stored type of their plain counterpart.
      f.tipo("Factura Electronica", "EFC");
    }
    EXPECT_TRUE(f.validaClave("0001", "00000016", "A")) << caso;
    EXPECT_TRUE(f.registro.contains(QStringLiteral("AnulacionCompleta FC 000100000016A"))) << caso;
    // When the deletion succeeds the operator is not told, because the number can be used at once.
    EXPECT_TRUE(f.dialogs.asked().empty()) << caso;
  }  {
    // Not deleted: the number stays taken and the operator hears of the earlier cancellation.
    Clave f(kGuardados);
    f.form.estado.mDestinoFiscal = true;
    f.cabecera.borra = false;
    f.esperaAviso(QStringLiteral("El Comprobante Fue Anulado Previamente "));
    EXPECT_TRUE(f.validaClave("0001", "00000016", "A"));
    EXPECT_TRUE(f.registro.contains(QStringLiteral("AnulacionCompleta FC 000100000016A")));
  }
}

TEST(ComprobanteGuardado, ConDestinoFiscalSeOfreceRenumerar) {
  // The two answers lead to opposite ends. A yes moves the stored voucher and frees the key, so
  // the validation accepts it. A no leaves the voucher in place, brings a second message and
  // refuses the key.
  for (int respuesta : {ui::vbYes, ui::vbNo}) {
    Clave f(kGuardados);
    f.form.estado.mDestinoFiscal = true;
    f.dialogs.expectMsgBox()
        .prompt(QStringLiteral("Atención, el comprobante FC 0001 00000015A ya se encuentra registrado,¿Desea que el Sistema lo "
                               "renumere automaticamente para volver a cargar el comprobante actual...?"))
        .style(ui::vbYesNo + ui::vbQuestion)
        .title(QStringLiteral("AVISO AL OPERADOR!"))
        .answer(respuesta);
    if (respuesta == ui::vbNo)
      f.esperaAviso(QStringLiteral("El Comprobante ya fue Cargado!, si está utilizando un Controlador Fiscal, deberá Eliminar (Desde el "
                                   "Menú utilidades) el Comprobante FC 000100000015A"));
    EXPECT_EQ(f.validaClave("0001", "00000015", "A"), respuesta == ui::vbYes);
    // On yes the stored voucher moves to point of sale 1001.
    EXPECT_EQ(f.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '100100000015A'")), respuesta == ui::vbYes ? 1 : 0);
    // Together with the count above this shows a move and not a copy: exactly one of the two keys
    // exists after either answer.
    EXPECT_EQ(f.db.count(QStringLiteral("V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000015A'")), respuesta == ui::vbYes ? 0 : 1);
  }
}

TEST(ComprobanteGuardado, LaFacturaElectronicaPasaPorLaRenumeracion) {
  Clave f(kGuardados);
  f.tipo("Factura Electronica", "EFC");
  f.esperaAviso(kCargado);
  // The renumbering is asked for but the replacement moves nothing. The key is therefore still
  // taken when the validation goes on, and the usual refusal follows.
  EXPECT_FALSE(f.validaClave("0001", "00000015", "A"));
  EXPECT_TRUE(f.registro.contains(QStringLiteral("RenumeraPorElectronica FC 000100000015A")));
}

// ---- Renumbering of a stored voucher holding the electronic number ----

TEST(RenumeraPorElectronica, ElPuntoDeVentaNuevo) {
  // A point of sale below 1000 goes up by 1000, so 0003 becomes 1003. One that has already been
  // moved goes up by one, 1003 to 1004, so that a second renumbering does not land on the same
  // key.
  const std::pair<const char*, const char*> casos[] = {{"0003", "1003"}, {"0123", "1123"}, {"1003", "1004"}, {"0001", "1001"}};
  for (const auto& [viejo, nuevo] : casos) EXPECT_EQ(voucher::SucursalRenumerada(QLatin1String(viejo)), QLatin1String(nuevo)) << viejo;
}

// A voucher with a row in V_MV_CPTE_ELECTRONICOS is authorised: it is left alone and no question
// is asked. Without the row the operator decides, and only a yes moves it.
TEST(RenumeraPorElectronica, PreguntaSoloSinAutorizacion) {
  const QString pregunta = QStringLiteral(
      "Atención, el comprobante FC %1 00001234 A ya se encuentra registrado,No podra continuar haste resolver este inconveniente, "
      "¿Desea que el Sistema renumere automaticamente el comprobante existente, para poder utilizar el numero propuesto por la "
      "electronica...?");
  struct Caso {
    const char* sucursal;
    bool autorizado;
    int respuesta;
    QString mueve;
  };
  const Caso casos[] = {
      {"0003", true, 0, {}},
      {"0003", false, ui::vbYes, QStringLiteral("100300001234A")},
      {"1003", false, ui::vbYes, QStringLiteral("100400001234A")},
      {"0003", false, ui::vbNo, {}},
  };
  for (const Caso& c : casos) {
    const QString origen = QLatin1String(c.sucursal) + QStringLiteral("00001234A");
    // The temporary byte array lives until the end of this declaration, which covers the call to
    // cpte. The pointer must not be kept beyond it.
    Clave f(cpte("FC", origen.toLatin1().constData()) +
            (c.autorizado ? QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante) VALUES ('FC', '000300001234A')\n")
                          : QString()));
    if (!c.autorizado)
      f.dialogs.expectMsgBox()
          .prompt(pregunta.arg(QLatin1String(c.sucursal)))
          .style(ui::vbYesNo + ui::vbQuestion)
          .title(QStringLiteral("AVISO AL OPERADOR!"))
          .answer(c.respuesta);
    // The qualified call runs the real renumbering. Through the virtual method the replacement
    // would record the request and stop there.
    f.form.reglas().Reglas::RenumeraPorElectronica(QStringLiteral("FC"), QLatin1String(c.sucursal), QStringLiteral("00001234"),
                                                   QStringLiteral("A"));
    // The stored voucher under its new point of sale, or left where it was.
    const long movido = c.mueve.isEmpty() ? 0 : f.db.count(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '") + c.mueve + QStringLiteral("'"));
    EXPECT_EQ(movido, c.mueve.isEmpty() ? 0 : 1) << c.sucursal << c.autorizado << c.respuesta;
    EXPECT_EQ(f.db.count(QStringLiteral("V_MV_CPTE WHERE IDCOMPROBANTE = '") + origen + QStringLiteral("'")), c.mueve.isEmpty() ? 1 : 0);
  }
}

TEST(RenumeraPorElectronica, UnaLecturaFallidaNoPreguntaNiMueve) {
  Clave f;
  // With the table gone, whether the voucher is authorised cannot be read. An unreadable answer
  // must not be taken for "not authorised", which would lead to the question and perhaps to a
  // move.
  f.ejecuta(QStringLiteral("DROP TABLE V_MV_CPTE_ELECTRONICOS"));
  // The failed read is reported; the renumbering question never comes.
  f.dialogs.expectMsgBox().promptContains(QStringLiteral("V_MV_CPTE_ELECTRONICOS")).answer(ui::vbAbort);
  f.form.reglas().Reglas::RenumeraPorElectronica(QStringLiteral("FC"), QStringLiteral("0003"), QStringLiteral("00001234"),
                                                 QStringLiteral("A"));
  EXPECT_EQ(f.dialogs.asked().size(), 1u);
  EXPECT_EQ(f.db.count(QStringLiteral("V_MV_CPTEACCIONES WHERE SYSTEMUSER LIKE 'RENUMERA%'")), 0) << "nothing moved";
}

// ---- Fiscal controller ----

namespace {

// The destination check run as the letter rule runs it, for a type and VAT condition, on a
// workstation whose fiscal controller (the simulator's) has point of sale 2 and last number 122.
struct Destino : Clave {
  // The order of the preparation matters. The destination rows and the workstation's record must
  // exist before the controller is looked for, and the port is assigned before the counters are
  // set. The simulator's journal is emptied last, so that what it holds afterwards comes from the
  // check under test.
  explicit Destino(const char* tc = "FC") : tc_(QLatin1String(tc)) {
    form.estado.mTCActual = tc_;
    destino(QStringLiteral("Controlador Fiscal: Hasar 715"));
    apoyo::registraEstacion("HASAR SMH/P-615F");
    bool hay = false;
    fiscal::TieneControladorFiscal(hay);
    fiscal::AsignarCom();
    simulador.nucleo.puntoDeVenta(2);
    // All the counters stand at 122, so the next number is 123 whichever kind of voucher is asked
    // about.
    for (const char* clave : {"A", "BC", "NCA", "NCBC", "RM"}) simulador.nucleo.ultimoNumero(QLatin1String(clave), 122);
    simulador.nucleo.limpiaDiario();
  }
  // The record goes with the test: a later form's load would set the controller up.
  ~Destino() { sinControlador(); }
  // The print settings' default destination of the kind for every workstation: of every letter,
  // or of one only.
  void destino(const QString& texto, const char* soloLetra = nullptr) {
    // The old rows are removed first. A test can thus call this again and replace the destination
    // that the constructor set.
    ejecuta(QStringLiteral("DELETE FROM TA_CONFIG_IMP_CPTE"));
    int id = 1;
    for (const char* l : {"A", "B", "C", "M", "E", "R", "X"}) {
      // With soloLetra the other letters get no row at all, so a lookup under the wrong letter
      // finds no destination.
      if (soloLetra && QLatin1String(l) != QLatin1String(soloLetra)) continue;
      ejecuta(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, DestinoDefault) VALUES (%1, '%2', '%3', NULL, '%4')")
                  .arg(id++)
                  .arg(tc_, QLatin1String(l), texto));
    }
  }
  QString tc_;
  // The workstation without its record.
  void sinControlador() { QFile::remove(rt::programFolder() + QStringLiteral("/Printers.Fis")); }
  // Whether the controller was asked for a number.
  bool consultado() const {
    // Both kinds of query count, since either one shows that the controller was reached.
    return simulador.cuenta("HASAR1", QStringLiteral("SolicitaEstado")) + simulador.cuenta("HASAR1", QStringLiteral("SolicitaContadores")) > 0;
  }
  // True when accepted.
  bool corre() {
    // The check is called on its own context instead of through CampoValida. A refusal arrives as
    // an exception, and its text is kept in mensaje for the test to compare.
    voucher::ContextoValidacion c(caja("LETRA"));
    try {
      form.validacion().ControlDestinoFiscal(c);
      return true;
    } catch (const voucher::RechazoCampo&) {
      mensaje = c.Mensaje;
      return false;
    }
  }
  QString mensaje;
  apoyo::SimuladorInstalado simulador;
};

}  // namespace

// Any one of three reasons rules the controller out: the workstation has none, the type is NP or
// PR, or the default destination is a printer.
TEST(DestinoFiscal, SinControladorONoFiscalNuncaVaAlControlador) {
  struct Caso {
    const char* tc;
    bool controlador;
    const char* destino;
  };
  const Caso casos[] = {{"FC", false, "Controlador Fiscal: Hasar"}, {"NP", true, "Controlador Fiscal: Hasar"},
                        {"PR", true, "Controlador Fiscal: Hasar"}, {"FC", true, "Impresora: Laser"}};
  for (const Caso& c : casos) {
    Destino f(c.tc);
    if (!c.controlador) f.sinControlador();
    f.destino(QLatin1String(c.destino));
    // The flag starts as true, so the check has to clear it. A value left over from the previous
    // voucher must not survive a change of type or destination.
    f.form.estado.mDestinoFiscal = true;
    EXPECT_TRUE(f.corre()) << c.tc;
    EXPECT_FALSE(f.form.estado.mDestinoFiscal) << c.tc << c.destino;
    EXPECT_FALSE(f.consultado()) << c.tc;
  }
}

// For FC, condition 5 asks for B and condition 1 for A; NC with condition 4 asks for B. TK asks
// for B even with condition 1, and RM for R. The asked letter is used to find the destination,
// also where the box is not rewritten.
TEST(DestinoFiscal, LaLetraSaleDelTipoYLaCondicionDeIva) {
  struct Caso {
    const char* tc;
    const char* condicion;
    const char* letraAntes;
    const char* pedida;   // the letter asked of the controller
    const char* queda;    // the letter box afterwards
  };
  const Caso casos[] = {
      {"FC", "5", "A", "B", "B"}, {"FC", "1", "C", "A", "A"}, {"NC", "4", "", "B", "B"},
      {"TK", "1", "B", "B", "B"}, {"RM", "3", "R", "R", "R"},
  };
  for (const Caso& c : casos) {
    Destino f(c.tc);
    // The letter is decided before the destination: only the asked letter's row names one.
    f.destino(QStringLiteral("Impresora: Laser"), c.pedida);
    f.caja("CONDICIONIVA").setText(QLatin1String(c.condicion));
    f.caja("LETRA").setText(QLatin1String(c.letraAntes));
    EXPECT_TRUE(f.corre());
    // With condition 1 an invoice's letter box is left as it was.
    const QString queda = QLatin1String(c.condicion) == QLatin1String("1") && QLatin1String(c.tc) == QLatin1String("FC")
                              ? QLatin1String(c.letraAntes)
                              : QLatin1String(c.queda);
    EXPECT_EQ(f.caja("LETRA").text().trimmed(), queda.trimmed()) << c.tc << c.condicion;
    // Only the asked letter has a destination row, so this text can appear on the label just when
    // the lookup used that letter.
    EXPECT_EQ(f.form.LblDestinoDefault->text(), QStringLiteral("Destino: Impresora: Laser"));
  }
}

// The key comes from the controller: point of sale 2 is padded to 0002, last number 122 plus one
// gives 00000123, and condition 5 gives B. The three boxes are then disabled, so the operator
// cannot change a number the controller has given.
TEST(DestinoFiscal, ElControladorNumeraYBloqueaLaClave) {
  Destino f;
  f.caja("CONDICIONIVA").setText(QStringLiteral("5"));
  EXPECT_TRUE(f.corre());
  EXPECT_TRUE(f.form.estado.mDestinoFiscal);
  EXPECT_EQ(f.caja("SUCURSAL").text(), QStringLiteral("0002"));
  EXPECT_EQ(f.caja("NUMERO").text(), QStringLiteral("00000123"));
  EXPECT_EQ(f.caja("LETRA").text(), QStringLiteral("B"));
  for (const char* c : {"SUCURSAL", "NUMERO", "LETRA"}) EXPECT_FALSE(f.caja(c).isEnabled()) << c;
}

TEST(DestinoFiscal, EnModoPruebaProponeElProximoNumeroDeLaSerieSinPreguntar) {
  Destino f;
  f.caja("CONDICIONIVA").setText(QStringLiteral("1"));
  fiscal::estadoFiscal().gModoPruebaFiscal = true;
  QString suc, num, letra;
  bool modifica = false;
  // The next number of the series is read beforehand and serves as the expected value. The check
  // must arrive at the same one, so reading it here must not use it up.
  accounting::Obtener_Nro_Comprobante(QStringLiteral("FC"), suc, num, letra, modifica, false, QString(), QString(), false);
  ASSERT_FALSE(num.isEmpty());
  EXPECT_TRUE(f.corre());
  EXPECT_EQ(f.caja("NUMERO").text(), num.rightJustified(8, QLatin1Char('0')));  // that number, not the one after it
  EXPECT_EQ(f.caja("SUCURSAL").text(), suc.rightJustified(4, QLatin1Char('0')));
  // An empty journal shows that the test mode did not reach the controller at all.
  EXPECT_TRUE(f.simulador.nucleo.diario().isEmpty());
}

TEST(DestinoFiscal, ElControladorQueNoRespondeRechazaYDejaElDestino) {
  Destino f;
  f.simulador.nucleo.enciende(false);
  // The failed connection shows its own message first. Cancelling it ends the attempt, and the
  // refusal then arrives with a different text in mensaje.
  f.dialogs.expectMsgBox().promptContains(QStringLiteral("OBTENER NUMERO FISCAL HASSAR")).answer(ui::vbCancel);
  EXPECT_FALSE(f.corre());
  EXPECT_EQ(f.mensaje, QStringLiteral("No se puede conectar al controlador Fiscal"));
  EXPECT_FALSE(f.form.estado.mDestinoFiscal);
  // The boxes are already disabled when the controller fails to answer, and they stay so after the
  // refusal although mDestinoFiscal is false.
  for (const char* c : {"SUCURSAL", "NUMERO", "LETRA"}) EXPECT_FALSE(f.caja(c).isEnabled()) << c;
}

// Case 0 puts the number off until saving, so the controller is not asked while typing. Case 1 has
// the same setting during whole-voucher validation, which is when the query takes place. Case 2 is
// electronic and does not ask. The destination stays fiscal in all three.
TEST(DestinoFiscal, ConValidacionAlGrabarOElectronicaNoSeConsulta) {
  for (int caso = 0; caso < 3; ++caso) {
    Destino f;
    f.form.estado.PFValidaNumeroAlGrabar = caso < 2;
    f.form.estado.mRevalidando = caso == 1;
    f.modulo().gEsElectronica = caso == 2;
    f.form.estado.mDestinoFiscal = true;
    EXPECT_TRUE(f.corre());
    const bool consulta = caso == 1;
    EXPECT_EQ(f.consultado(), consulta) << caso;
    EXPECT_TRUE(f.form.estado.mDestinoFiscal) << caso;
  }
}

// ---- Date ----

namespace {

// The latest entry that counts for FC at 0001 is that of 10/03/2024. The later ones differ in one
// respect each: an amount of 0, point of sale 0002, or type NC. If one of these were counted, the
// accepted dates below would be refused.
const QString kAsientos = QStringLiteral(
    "INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA]) VALUES (7, '2024-01-01T00:00:00', '2024-12-31T00:00:00')\n"
    "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Importe, FECHA) VALUES ('FC', '0001', '00000001', 'A', 100, "
    "'2024-03-08T00:00:00')\n"
    "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Importe, FECHA) VALUES ('FC', '0001', '00000002', 'A', 100, "
    "'2024-03-10T00:00:00')\n"
    "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Importe, FECHA) VALUES ('FC', '0001', '00000003', 'A', 0, "
    "'2024-03-20T00:00:00')\n"
    "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Importe, FECHA) VALUES ('FC', '0002', '00000001', 'A', 100, "
    "'2024-04-20T00:00:00')\n"
    "INSERT INTO MV_ASIENTOS (TC, SUCURSAL, NUMERO, LETRA, Importe, FECHA) VALUES ('NC', '0001', '00000001', 'A', 100, "
    "'2024-05-20T00:00:00')\n");

const QString kAnterior =
    QStringLiteral("La fecha del comprobante no puede ser menor a la ingresada en el comprobante anterior (10/03/2024)");

}  // namespace

// A date equal to the last one passes and an earlier one is refused, for "1" as for "0001". Point
// of sale 0003 has no entries and so no lower limit. The modification modes, a fiscal destination
// and the setting NOVALIDARFECHAFACTURA skip the comparison.
TEST(FechaDelComprobante, OrdenCronologicoPorTipoYPuntoDeVenta) {
  enum Modo { Normal, ModFacturas, ModRemitos, Fiscal, SinControl };
  struct Caso {
    const char* fecha;
    const char* sucursal;
    Modo modo;
    bool aceptada;
  };
  const Caso casos[] = {
      {"10/03/2024", "0001", Normal, true},      {"11/03/2024", "1", Normal, true},
      {"09/03/2024", "0001", Normal, false},     {"09/03/2024", "1", Normal, false},
      {"09/03/2024", "0003", Normal, true},      {"09/03/2024", "0001", ModFacturas, true},
      {"09/03/2024", "0001", ModRemitos, true},  {"09/03/2024", "0001", Fiscal, true},
      {"09/03/2024", "0001", SinControl, true},
  };
  for (const Caso& c : casos) {
    Clave f(kAsientos);
    f.caja("SUCURSAL").setText(QLatin1String(c.sucursal));
    f.form.estado.ModificacionFacturas = c.modo == ModFacturas;
    f.form.estado.ModificacionRemitos = c.modo == ModRemitos;
    f.form.estado.mDestinoFiscal = c.modo == Fiscal;
    if (c.modo == SinControl) f.setCfg(QStringLiteral("NOVALIDARFECHAFACTURA"), QStringLiteral("SI"));
    if (!c.aceptada) f.esperaAviso(kAnterior);
    EXPECT_EQ(f.valida("Fecha", QLatin1String(c.fecha)), c.aceptada) << c.fecha << " " << c.sucursal << " " << c.modo;
    // Taken as the operating date even when the order refuses it.
    EXPECT_EQ(f.modulo().FechaOperativa, QLatin1String(c.fecha));
    EXPECT_EQ(f.form.estado.FechaAnterior, QLatin1String(c.fecha));
    EXPECT_EQ(data::Session::current().PeriodoActual, 7);
  }
}

// An impossible date changes nothing. A date no period covers sets the period to 0 and is then
// refused, while the operating date stays. An NP passes both the range and the order: it takes the
// date as the operating date but leaves the period alone.
TEST(FechaDelComprobante, VaciaInvalidaYFueraDeRango) {
  struct Caso {
    const char* tipo;
    const char* fecha;
    bool aceptada;
    QString mensaje;
    int16_t periodo;  // PeriodoActual afterwards (it starts at 3)
  };
  const Caso casos[] = {
      {"FC", "31/02/2024", false, QStringLiteral("La Fecha Ingresada no es válida!!!"), 3},
      {"FC", "abc", false, QStringLiteral("La Fecha Ingresada no es válida!!!"), 3},
      {"FC", "01/01/2010", false, QStringLiteral("La Fecha Ingresada no esta dentro del Rango Posible"), 0},
      {"NP", "01/01/2010", true, {}, 3},
      {"NP", "09/03/2024", true, {}, 3},
  };
  for (const Caso& c : casos) {
    Clave f(kAsientos);
    if (QLatin1String(c.tipo) == QLatin1String("NP")) f.tipo("Nota de Pedido", "NP");
    // The starting period is neither 0 nor 7, so it can be told whether the period was left alone,
    // reset or read.
    data::Session::current().PeriodoActual = 3;
    f.modulo().FechaOperativa = QStringLiteral("01/03/2024");
    f.caja("SUCURSAL").setText(QStringLiteral("0001"));
    if (!c.mensaje.isEmpty()) f.esperaAviso(c.mensaje);
    EXPECT_EQ(f.valida("Fecha", QLatin1String(c.fecha)), c.aceptada) << c.tipo << c.fecha;
    EXPECT_EQ(data::Session::current().PeriodoActual, c.periodo) << c.tipo << c.fecha;
    EXPECT_EQ(f.modulo().FechaOperativa, c.aceptada ? QLatin1String(c.fecha) : QStringLiteral("01/03/2024")) << c.fecha;
  }
}

TEST(FechaDelComprobante, LaVaciaTomaLaFechaDelSistemaYLaSiguienteVezPasa) {
  // The chronological check is switched off so that the second validation, with the system's date,
  // does not depend on the entries stored.
  Clave f(kAsientos + vouchertest::cfg(QStringLiteral("NOVALIDARFECHAFACTURA"), QStringLiteral("SI")));
  f.esperaAviso(QStringLiteral("Debe informar la fecha!!!"));
  EXPECT_FALSE(f.valida("Fecha", QString()));
  const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  EXPECT_EQ(f.caja("Fecha").text(), hoy);
  // The validation is called directly, because valida would first write its own text into the box
  // and lose the date just filled in.
  EXPECT_TRUE(f.form.validacion().CampoValida(f.caja("Fecha")));
  EXPECT_EQ(f.modulo().FechaOperativa, hoy);
}

// The customer's balance belongs to a date. Validating the same date again keeps the 1500; another
// date puts back "No Obtenido", the mark that the balance has still to be read.
TEST(FechaDelComprobante, OtraFechaVuelveALeerElSaldo) {
  Clave f(kAsientos);
  f.caja("SUCURSAL").setText(QStringLiteral("0001"));
  EXPECT_TRUE(f.valida("Fecha", QStringLiteral("12/03/2024")));
  f.form.estado.SaldoCliente = QStringLiteral("1500");
  EXPECT_TRUE(f.valida("Fecha", QStringLiteral("12/03/2024")));
  EXPECT_EQ(f.form.estado.SaldoCliente, QStringLiteral("1500"));
  EXPECT_TRUE(f.valida("Fecha", QStringLiteral("13/03/2024")));
  EXPECT_EQ(f.form.estado.SaldoCliente, QStringLiteral("No Obtenido"));
}

// ---- Postal code and delivery run ----

TEST(RepartoDelComprobante, ElViajeDebeExistirYEstarAbierto) {
  struct Caso {
    const char* valor;
    bool aceptado;
    int16_t reparto;  // mIdReparto afterwards (it starts at 5)
  };
  const Caso casos[] = {{"", true, 5}, {"000100000007X", true, 0}, {"12", true, 12}, {"000100000008X", false, 5}, {"99", false, 5},
                        {"12' OR '1'='1", false, 5}};
  for (const Caso& c : casos) {
    Clave f(QStringLiteral("INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, ANULADO) VALUES ('VJ', '000100000007X', 0)\n"
                           "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE) VALUES ('VJ', '12')\n"
                           "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, ANULADO) VALUES ('VJ', '000100000008X', 1)\n"
                           "INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, ANULADO) VALUES ('RM', '99', 0)\n"));
    f.form.estado.mIdReparto = 5;
    if (!c.aceptado) f.esperaAviso(QStringLiteral("El reparto informado es inexistente o se encuentra finalizado!!!"));
    f.form.txtReparto->setText(QLatin1String(c.valor));
    EXPECT_EQ(f.form.validacion().CampoValida(*f.form.txtReparto), c.aceptado) << c.valor;
    EXPECT_EQ(f.form.estado.mIdReparto, c.reparto) << c.valor;
  }
}

// Free text passes, so the field does not depend on a list of known codes.
TEST(CodigoPostal, SiempreSeAcepta) {
  Clave f;
  EXPECT_TRUE(f.valida("CODIGOPOSTAL", QStringLiteral("cualquier cosa")));
}

// ---- On the demo database ----

namespace {

// The same form on the demo data instead of a few prepared rows. The replacements for saving and
// for the reset are not installed, so those two parts run as in the program.
struct Demo : vouchertest::SesionDemo {
  Demo() {
    form.estado.CondicionIVAEmpresa = QStringLiteral("1");
    const QSignalBlocker quieto(form.CmbTC);
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Factura"), QStringLiteral("FC")));
    form.CmbTC->setCurrentIndex(form.CmbTC->count() - 1);
  }
  QLineEdit& caja(const char* campo) { return *form.CampoCabecera(QLatin1String(campo)); }
  Registro registro;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas form;
  ServiciosClave& servicios = form.instala<ServiciosClave>(registro);
  PendientesClave& pendientes = form.instala<PendientesClave>(registro);
  CargaClave& carga = form.instala<CargaClave>(registro);
  CabeceraClave& cabecera = form.instala<CabeceraClave>(registro);
  ReglasClave& reglas = form.instala<ReglasClave>(registro);
};

}  // namespace

// The steps share one form and build on each other. The letter B set at the start is still in its
// box when number 2 is refused, and the point of sale padded in the first step is used by all the
// later checks.
TEST(ClaveEnLaDemo, ProponeElSiguienteNumeroYRechazaUnaFacturaGuardada) {
  Demo d;
  d.caja("LETRA").setText(QStringLiteral("B"));
  d.caja("SUCURSAL").setText(QStringLiteral("1"));
  EXPECT_TRUE(d.form.validacion().CampoValida(d.caja("SUCURSAL")));
  EXPECT_EQ(d.caja("SUCURSAL").text(), QStringLiteral("0001"));
  EXPECT_EQ(d.caja("NUMERO").text(), QStringLiteral("00000013"));

  d.caja("NUMERO").setText(QStringLiteral("00000002"));
  d.dialogs.expectMsgBox().prompt(QStringLiteral("El Comprobante ya fue Cargado!!!")).title(QStringLiteral("Aviso al operador"));
  EXPECT_FALSE(d.form.validacion().CampoValida(d.caja("LETRA")));

  // The annulled demo invoice tells where it was annulled, and the field is left.
  d.caja("NUMERO").setText(QStringLiteral("00000003"));
  d.caja("LETRA").setText(QStringLiteral("A"));
  d.dialogs.expectMsgBox().prompt(QStringLiteral(
      "El Comprobante Fue Anulado Previamente en la Terminal CAJA1 Por el Usuario de RedDEMO (demo) el 10/03/2024 18:40:12"));
  EXPECT_TRUE(d.form.validacion().CampoValida(d.caja("LETRA")));

  // The demo's latest invoice entry of point of sale 0001 is dated 15/03/2024.
  d.caja("Fecha").setText(QStringLiteral("14/03/2024"));
  d.dialogs.expectMsgBox().prompt(
      QStringLiteral("La fecha del comprobante no puede ser menor a la ingresada en el comprobante anterior (15/03/2024)"));
  EXPECT_FALSE(d.form.validacion().CampoValida(d.caja("Fecha")));

  d.form.txtReparto->setText(QStringLiteral("000100000007X"));
  EXPECT_TRUE(d.form.validacion().CampoValida(*d.form.txtReparto));
}
}  // namespace validaclave_test
