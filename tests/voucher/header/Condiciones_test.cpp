// The header's commercial terms on SQLite rows: the warehouse and the seller's condition
// (CargarDeposito), the due date by days and by day bands (ObtieneVencimiento), the days the
// customer file allows the seller (CondicionVendedorValido) and the counted or current-account
// question at a point of sale (ConfirmaCondicionVenta).
#include "voucher/header/CabeceraFixture.h"

#include "data/Session.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/ui/DialogService.h"
#include "voucher/header/Cabecera.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/CatalogoTC.h"

#include <QTest>
#include <QTreeWidget>

namespace condiciones_test {
using cabeceratest::cuenta;
using vouchertest::lit;

namespace {

// Starting rows for Terminos. Codes carry blanks on purpose: V5's warehouse is stored as '   5'
// and slot 2 as ' V5 ' with ' 30 ', so the tests show which values come back trimmed and which as
// stored. Business unit '   2' leads to branch 3 and '   4' to branch 4; '   9' has no row here.
// Statements are separated by a line end, so a new row must keep its \n.
const QString kFilas =
    cuenta(QStringLiteral("C1"), QStringLiteral("CL")) +
    QStringLiteral(
        "INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION, IdDeposito) VALUES ('V5', 'CON DEPOSITO', '   5')\n"
        "INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION, IdDeposito) VALUES ('V0', 'SIN DEPOSITO', NULL)\n"
        "INSERT INTO TA_USUARIOS (NOMBRE, IDDEPOSITO) VALUES ('OPER3', '   3')\n"
        "INSERT INTO TA_USUARIOS (NOMBRE, IDDEPOSITO) VALUES ('SINDEP', NULL)\n"
        "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION) VALUES ('FC', 1, 'Factura')\n"
        // The seller V5 in slots 2 and 4, V0 in slot 1 with no condition.
        "INSERT INTO MA_CUENTASADIC (CODIGO, idVendedor1, IDCOND_CPRA_VTA_VDOR1, idVendedor2, IDCOND_CPRA_VTA_VDOR2, idVendedor4, "
        "IDCOND_CPRA_VTA_VDOR4) VALUES ('C1', 'V0', NULL, ' V5 ', ' 30 ', 'V5', '  60')\n"
        "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, sucursalcuenta) VALUES ('   1', 'Central', NULL)\n"
        "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, sucursalcuenta) VALUES ('   2', 'Norte', 3)\n"
        "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, sucursalcuenta) VALUES ('   4', 'Sur', 4)\n"
        "INSERT INTO MA_CUENTASSUC (CODIGO, SUCURSAL, DESCRIPCION, IdLista, idlistarmtrf) VALUES ('C1', 3, 'Norte', '   6', ' 7 ')\n"
        "INSERT INTO MA_CUENTASSUC (CODIGO, SUCURSAL, DESCRIPCION, IdLista, idlistarmtrf) VALUES ('C1', 4, 'Sur', '   6', NULL)\n");

// Starts each case with the voucher type, account C1 and an operator whose warehouse is NULL. No
// operator or seller supplies a value until the case names one, so whatever appears in a box can
// be traced to the source that case switched on.
struct Terminos : cabeceratest::Cabecera {
  Terminos() : Cabecera(kFilas) {
    tipo("FC");
    caja("CUENTA").setText(QStringLiteral("C1"));
    estado().TablaCuentas = QStringLiteral("VT_Clientes");
    // The transfer cases measure the destination against this unit: '   1' is the session's own,
    // and any other code makes the price list change.
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    operador(QStringLiteral("SINDEP"));
  }
  voucher::FormState& estado() { return form.estado; }
  // The operator's name lives in two places, the connection's gUsuario and the session's
  // UsuarioLogeado. Both are set so that a case cannot pass on a name left in one of them; the
  // PEREZ test overrides the second alone to tell them apart.
  void operador(const QString& nombre) {
    data::gDB().gUsuario = nombre;
    data::Session::current().UsuarioLogeado = nombre;
  }
  // The deposit the lookup proposes for an operator: the one associated with his business unit.
  void unidadConDeposito(const QString& usuario, const QString& deposito) {
    // SINDEP and OPER3 already have a row in kFilas, while NADIE and PEREZ do not. Updating
    // blindly would touch no row for the latter, and inserting blindly would give the former a
    // second row with another unit.
    if (db.count(QStringLiteral("TA_USUARIOS WHERE NOMBRE = ") + lit(usuario)) > 0)
      ejecuta(QStringLiteral("UPDATE TA_USUARIOS SET UNegocio = '   4' WHERE NOMBRE = ") + lit(usuario));
    else
      ejecuta(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, UNegocio) VALUES (") + lit(usuario) + QStringLiteral(", '   4')"));
    // Every operator passed here is tied to unit '   4', so its associated warehouse is the one
    // value to vary. The unit row comes from kFilas; without it this update would change nothing.
    ejecuta(QStringLiteral("UPDATE v_ta_unidadNegocio SET depositosasociados = ") + lit(deposito) +
            QStringLiteral(" WHERE codigo = '   4'"));
  }
};

// The rows walk down the order of precedence. The seller's warehouse wins even over a typed one:
// V5 turns "2" into "5". The others apply to an empty box, in the order operator, voucher type,
// DEPOSITODEFAULT, business unit. Two blanks count as filled and stay as they are, and the values
// taken from the tables or the setting arrive trimmed.
TEST(CargarDeposito, DepositoDelVendedorDelOperadorDelTipoYDeLaUnidad) {
  struct Caso {
    const char* caso;
    const char* vendedor;
    const char* inicial;
    const char* operador;
    const char* depositoTipo;  // nullptr: none
    const char* depositoDefault;  // nullptr: setting absent
    const char* unidad;
    const char* esperado;
  } casos[] = {
      {"the seller's replaces a typed one", "V5", "2", "SINDEP", nullptr, nullptr, "", "5"},
      {"the operator's fills an empty box", "V0", "", "OPER3", "   8", nullptr, "", "3"},
      {"a filled box is kept", "V0", "7", "OPER3", "   8", nullptr, "", "7"},
      {"blanks count as filled", "V0", "  ", "OPER3", "   8", nullptr, "   4", "  "},
      {"the voucher type's", "V0", "", "SINDEP", "   8", " 9 ", "   4", "8"},
      {"the installation's default", "", "", "SINDEP", nullptr, " 9 ", "   4", "9"},
      {"the business unit's", "", "", "NADIE", nullptr, nullptr, "   4", "4"},
      {"nothing gives a warehouse", "", "", "NADIE", nullptr, nullptr, "", ""},
  };
  for (const Caso& c : casos) {
    Terminos t;
    t.operador(QLatin1String(c.operador));
    // The update has no WHERE because kFilas inserts a single voucher type, FC. A nullptr leaves
    // its IdDeposito NULL, which lets the search go on to the next source.
    if (c.depositoTipo) t.ejecuta(QStringLiteral("UPDATE V_TA_CPTE SET IdDeposito = ") + lit(QLatin1String(c.depositoTipo)));
    // Skipping the call keeps the setting absent, which is a different state from a setting
    // present with empty text.
    if (c.depositoDefault) t.setCfg(QStringLiteral("DEPOSITODEFAULT"), QLatin1String(c.depositoDefault));
    if (*c.unidad) t.unidadConDeposito(QLatin1String(c.operador), QLatin1String(c.unidad));
    t.caja("IdVendedor").setText(QLatin1String(c.vendedor));
    t.caja("IDDEPOSITO").setText(QLatin1String(c.inicial));
    t.form.cabecera().CargarDeposito();
    EXPECT_EQ(t.texto("IDDEPOSITO"), QLatin1String(c.esperado)) << c.caso;
  }
}

// Only UsuarioLogeado becomes PEREZ; gUsuario is still SINDEP from the constructor. SINDEP has no
// business unit, so the "4" can come only from a search by the session's user, and it arrives
// trimmed from '   4'.
TEST(CargarDeposito, ElDeLaUnidadParaElOperadorDeLaSesion) {
  Terminos t;
  data::Session::current().UsuarioLogeado = QStringLiteral("PEREZ");
  t.unidadConDeposito(QStringLiteral("PEREZ"), QStringLiteral("   4"));
  t.form.cabecera().CargarDeposito();
  EXPECT_EQ(t.texto("IDDEPOSITO"), QStringLiteral("4"));
}

// V5 stands in slots 2 and 4, with ' 30 ' and '  60'. The first match wins, so ' 30 ' is written,
// and with its blanks, unlike the warehouse. The seller is compared without blanks or case. When
// the slot holds NULL, no slot matches or the account has no additional row, the box keeps the '
// 1' it started with.
TEST(CargarDeposito, CondicionDelPrimerCasilleroDelVendedor) {
  struct Caso {
    const char* vendedor;
    const char* cuenta;
    const char* esperada;
  } casos[] = {
      {"V5", "C1", " 30 "},  // slots 2 and 4 name it: slot 2's, as stored
      {"v5", "C1", " 30 "},  // without regard to case
      {"V0", "C1", "   1"},   // its slot has no condition: kept
      {"V9", "C1", "   1"},   // no slot names it
      {"V5", "C2", "   1"},   // no additional data
      {"", "C1", "   1"},
  };
  for (const Caso& c : casos) {
    Terminos t;
    t.caja("CUENTA").setText(QLatin1String(c.cuenta));
    t.caja("IdVendedor").setText(QLatin1String(c.vendedor));
    t.caja("IDCOND_CPRA_VTA").setText(QStringLiteral("   1"));
    t.form.cabecera().CargarDeposito();
    EXPECT_EQ(t.texto("IDCOND_CPRA_VTA"), QLatin1String(c.esperada)) << c.vendedor << " " << c.cuenta;
  }
}

// The destination unit leads to a branch of the account, and the branch to a list. Unit '   2'
// gives branch 3, whose ' 7 ' arrives as "7"; unit '   4' gives branch 4, which has no transfer
// list, so its IdLista '   6' is used untrimmed. Unit '   9' has no branch and falls back to the
// account's own '  12'.
TEST(CargarDeposito, ListaDeTransferenciaAOtraUnidad) {
  struct Caso {
    const char* caso;
    bool transferencia;
    const char* destino;
    const char* esperada;
  } casos[] = {
      {"to the session's unit: untouched", true, "   1", "   1"},
      {"branch 3 has a transfer list", true, "   2", "7"},
      {"branch 4 has none: its list", true, "   4", "   6"},
      {"no branch for the unit: the account's row", true, "   9", "  12"},
      {"not a transfer", false, "   2", "   1"},
  };
  for (const Caso& c : casos) {
    Terminos t;
    // Gives the account row a list no branch has, so '  12' in the box proves the fallback was
    // taken. It differs from the box's initial '   1' as well.
    t.ejecuta(QStringLiteral("UPDATE MA_CUENTAS SET IdLista = '  12' WHERE CODIGO = 'C1'"));
    t.estado().RemitoTransferencia = c.transferencia;
    t.estado().gUnegocioDestino = QLatin1String(c.destino);
    t.caja("IDLISTA").setText(QStringLiteral("   1"));
    t.form.cabecera().CargarDeposito();
    EXPECT_EQ(t.texto("IDLISTA"), QLatin1String(c.esperada)) << c.caso;
  }
}

// V5 would normally bring warehouse 5 and condition ' 30 ', and OPER3 warehouse 3. With
// mRevalidando on, both boxes keep what they held, yet the transfer list is still worked out: unit
// '   2', branch 3, list "7".
TEST(CargarDeposito, AlRevalidarSoloLaListaDeTransferencia) {
  Terminos t;
  t.estado().mRevalidando = true;
  t.estado().RemitoTransferencia = true;
  t.estado().gUnegocioDestino = QStringLiteral("   2");
  t.operador(QStringLiteral("OPER3"));
  t.caja("IdVendedor").setText(QStringLiteral("V5"));
  t.caja("IDDEPOSITO").setText(QStringLiteral("2"));
  t.caja("IDCOND_CPRA_VTA").setText(QStringLiteral("   1"));
  t.form.cabecera().CargarDeposito();
  EXPECT_EQ(t.texto("IDDEPOSITO"), QStringLiteral("2"));
  EXPECT_EQ(t.texto("IDCOND_CPRA_VTA"), QStringLiteral("   1"));
  EXPECT_EQ(t.texto("IDLISTA"), QStringLiteral("7"));
}

// ---- Due date ----

struct Vencimientos : cabeceratest::Cabecera {
  // Hasta closes a band of days of the month and Vence is the due day in the following month.
  // Condition 999 is inserted as 25, 10, 31, so a search that trusted insertion order would put
  // day 8 in the wrong band. Properly ordered, days 1 to 10 fall due on the 20th, 11 to 25 on the
  // 5th and 26 to 31 on the 15th.
  Vencimientos()
      : Cabecera(QStringLiteral(
            "INSERT INTO v_ta_cpra_vtadias (idcond_cpra_vta, Hasta, Vence) VALUES (' 999', 25, 5)\n"
            "INSERT INTO v_ta_cpra_vtadias (idcond_cpra_vta, Hasta, Vence) VALUES (' 999', 10, 20)\n"
            "INSERT INTO v_ta_cpra_vtadias (idcond_cpra_vta, Hasta, Vence) VALUES (' 999', 31, 15)\n"
            "INSERT INTO v_ta_cpra_vtadias (idcond_cpra_vta, Hasta, Vence) VALUES ('  20', 20, 10)\n"
            "INSERT INTO v_ta_cpra_vtadias (idcond_cpra_vta, Hasta, Vence) VALUES ('  31', 31, 31)\n"
            "INSERT INTO v_ta_cpra_vtadias (idcond_cpra_vta, Hasta, Vence) VALUES ('  29', 31, 29)\n")) {}
};

// A dias of 999 selects the bands of the condition; other values are added as calendar days, so
// 31/01/2024 plus 30 gives 01/03/2024 in a leap year. A band's due date that falls on a Sunday
// moves to Monday: 12/12/2024 gives 5 January, hence 06/01/2025. The texts are compared exactly,
// and the month is unpadded in "20/4/2024" but padded once the date was moved or cut to the
// month's end.
TEST(ObtieneVencimiento, PorDiasYPorTramos) {
  struct Caso {
    const char* fecha;
    int16_t dias;
    const char* condicion;
    const char* esperado;
  } casos[] = {
      {"15/01/2024", 0, "1", "15/01/2024"},
      {"15/01/2024", 30, "2", "14/02/2024"},
      {"31/01/2024", 30, "2", "01/03/2024"},   // calendar days, no weekday rule
      {"08/03/2024", 999, "999", "20/4/2024"},  // a Saturday stays
      {"10/03/2024", 999, "999", "20/4/2024"},  // the band's own Hasta is in
      {"11/03/2024", 999, " 999 ", "05/4/2024"},
      {"26/03/2024", 999, "999", "15/4/2024"},
      {"12/12/2024", 999, "999", "06/01/2025"},  // 5 January is a Sunday
      {"25/03/2024", 999, "20", "25/03/2024"},   // after the last band
      {"25/03/2024", 999, "777", "25/03/2024"},  // no bands
      {"26/03/2024", 999, "31", "30/04/2024"},   // April has no 31st: its last day
      {"26/01/2025", 999, "29", "28/02/2025"},
      {"26/05/2024", 999, "31", "01/07/2024"},   // 30 June 2024 is a Sunday
  };
  for (const Caso& c : casos) {
    Vencimientos t;
    t.caja("Fecha").setText(QLatin1String(c.fecha));
    EXPECT_EQ(t.form.cabecera().ObtieneVencimiento(c.dias, QLatin1String(c.condicion)), QLatin1String(c.esperado))
        << c.fecha << " " << c.dias << " " << c.condicion;
  }
}

// Two different steps fail. With the table gone, the band search cannot read its rows; with "sin
// fecha", the day count has no date to start from. Both times the text of the Fecha box comes back
// as it was, and the empty dialog list shows that the operator was not told.
TEST(ObtieneVencimiento, UnPasoQueFallaDejaLaFechaSinMensaje) {
  Vencimientos t;
  t.caja("Fecha").setText(QStringLiteral("08/03/2024"));
  t.ejecuta(QStringLiteral("DROP TABLE v_ta_cpra_vtadias"));
  EXPECT_EQ(t.form.cabecera().ObtieneVencimiento(999, QStringLiteral("999")), QStringLiteral("08/03/2024"));
  t.caja("Fecha").setText(QStringLiteral("sin fecha"));
  EXPECT_EQ(t.form.cabecera().ObtieneVencimiento(30, QStringLiteral("2")), QStringLiteral("sin fecha"));
  EXPECT_TRUE(t.dialogs.asked().empty());
}

// ---- Days the customer file allows the seller ----

const QString kCondiciones = QStringLiteral(
    "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('   1', 'CONTADO', 0)\n"
    "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('  15', '15 DIAS', 15)\n"
    "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('  30', '30 DIAS', 30)\n"
    "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('  31', '31 DIAS', 31)\n"
    "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('   7', '7 DIAS', 7)\n");

// Sellers are stored with trailing blanks ('V1  ') and conditions with leading ones ('  30'),
// while the tests type "V1" and "30", so matching has to disregard the padding.
struct DiasVendedor : cabeceratest::Cabecera {
  DiasVendedor()
      : Cabecera(kCondiciones +
                 QStringLiteral(
                     // V1 the main seller (15 days) and seller 3 (30); V2 seller 1 (30); V3 seller 2 without condition.
                     "INSERT INTO MA_CUENTASADIC (CODIGO, idvendedor, idcond_cpra_vta, idVendedor1, IDCOND_CPRA_VTA_VDOR1, "
                     "idVendedor2, IDCOND_CPRA_VTA_VDOR2, idVendedor3, IDCOND_CPRA_VTA_VDOR3) VALUES "
                     "('C1', 'V1  ', '  15', 'V2  ', '  30', 'V3  ', NULL, 'V1  ', '  30')\n")) {
    caja("CUENTA").setText(QStringLiteral("C1"));
  }
};

// Days are compared, not condition codes. V2's file condition allows 30 days: 30 and 7 pass, 31 is
// refused. V1 appears twice, and the main entry's 15 days count rather than slot 3's 30. V3's NULL
// condition means 0 days, so cash alone passes. An empty seller, an empty condition or a seller
// the file does not name is accepted.
TEST(CondicionVendedorValido, DiasDeLaCondicionContraLosDeLaFicha) {
  struct Caso {
    const char* regla;  // nullptr: setting absent
    const char* vendedor;
    const char* condicion;
    bool valido;
    int permitidos;  // the days the message names
  } casos[] = {
      {nullptr, "V2", "31", true, 0},  // rule off
      {"NO", "V2", "31", true, 0},
      {" SI", "V2", "31", true, 0},  // not trimmed
      {"si", "", "31", true, 0},
      {"SI", "V2", "", true, 0},
      {"SI", "V1", "30", false, 15},  // main seller, also seller 3: the main condition
      {"SI", "V1", "15", true, 0},
      {"SI", "V3", "30", false, 0},  // no condition in the file: 0 days
      {"SI", "V3", "1", true, 0},    // cash passes
      {"SI", "V2", "30", true, 0},   // as many days
      {"SI", "V2", "31", false, 30}, // one more
      {"SI", "V2", "7", true, 0},
      {"SI", "V9", "31", true, 0},   // a seller the file does not name
  };
  for (const Caso& c : casos) {
    DiasVendedor t;
    // A null QString stands for the absent setting. " SI" with its leading blank leaves the rule
    // off, so the value is compared as stored.
    t.setCfg(QStringLiteral("DiasSegunCV"), c.regla ? QString::fromLatin1(c.regla) : QString());
    t.caja("IdVendedor").setText(QLatin1String(c.vendedor));
    t.caja("IDCOND_CPRA_VTA").setText(QLatin1String(c.condicion));
    // The expected message is registered before the call because the box opens during it. It is
    // registered for refusals alone, and its number is the file's limit, for example 15 for V1
    // with condition 30, not the days of the condition typed.
    if (!c.valido)
      t.dialogs.expectMsgBox()
          .prompt(QStringLiteral("La cantidad de dias informados en la condicion de venta, no pueden superar los ") +
                  QString::number(c.permitidos) + QStringLiteral(" dias, segun ficha del cliente"))
          .style(ui::vbInformation)
          .title(QStringLiteral("Aviso al operador"));
    EXPECT_EQ(t.form.cabecera().CondicionVendedorValido(), c.valido) << c.vendedor << " " << c.condicion;
  }
}

// V1 with condition 30 would be refused if the rule applied, since the file allows 15 days.
// DiasSegunCV is not set and the table is gone, so true also shows that the rule is tested before
// the customer file is needed.
TEST(CondicionVendedorValido, ReglaApagadaNoLeeNada) {
  DiasVendedor t;
  t.ejecuta(QStringLiteral("DROP TABLE MA_CUENTASADIC"));
  t.caja("IdVendedor").setText(QStringLiteral("V1"));
  t.caja("IDCOND_CPRA_VTA").setText(QStringLiteral("30"));
  EXPECT_TRUE(t.form.cabecera().CondicionVendedorValido());
}

// ---- Counted or current account ----

struct Contado : cabeceratest::Cabecera {
  // Puts the form in the state where the question is asked: point of sale, type FC, a named
  // account. Each test then changes what it needs. The final consumer's code is stored as ' CF '
  // so that a box holding '  CF ' matches only if both sides are trimmed.
  Contado() : Cabecera(kCondiciones + cuenta(QStringLiteral("C1"), QStringLiteral("CL"))) {
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Ticket"), QStringLiteral("TK")));
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Remito"), QStringLiteral("RM")));
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Ticket Factura"), QStringLiteral("TKFC")));
    setCfg(QStringLiteral("CuentaConsunmidorFinal"), QStringLiteral(" CF "));
    tipo("FC");
    form.estado.EsModoTrabajoTPV = true;
    form.estado.VentaContado = true;
    caja("CUENTA").setText(QStringLiteral("C1"));
    caja("IDCOND_CPRA_VTA").setText(QStringLiteral("  30"));
  }
  // The operator picks that option of the list, or closes it (nullptr).
  void elige(const char* opcion) {
    // Registers what to do when the list opens and returns at once, so it has to be called before
    // ConfirmaCondicionVenta. The pointer is captured by value and read later, which works because
    // callers pass string literals or nullptr.
    dialogs.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([opcion](QDialog& d) {
      auto& f = static_cast<lookup::Lib_FrmCons3&>(d);
      EXPECT_EQ(f.windowTitle(), QStringLiteral("CONDICION DE VENTA"));
      // ASSERT rather than EXPECT: it leaves the lambda if the count is wrong, before topLevelItem
      // is used on rows that may not exist.
      ASSERT_EQ(f.ListView1->topLevelItemCount(), 3);
      EXPECT_EQ(f.ListView1->topLevelItem(0)->text(0), QStringLiteral("C O N T A D O "));
      EXPECT_EQ(f.ListView1->topLevelItem(1)->text(0), QStringLiteral("C U E N T A   C O R R I E N T E "));
      EXPECT_EQ(f.ListView1->topLevelItem(2)->text(0), QStringLiteral("Cancelar"));
      if (!opcion) {
        f.cmdCancelar_Click();
        return;
      }
      for (int i = 0; i < 3; ++i)
        if (f.ListView1->topLevelItem(i)->text(0) == QLatin1String(opcion)) {
          // The row is made both current and selected before Enter is sent, so the answer does not
          // depend on which of the two the list reads. Option texts are matched with all their
          // inner blanks.
          f.ListView1->setCurrentItem(f.ListView1->topLevelItem(i));
          f.ListView1->topLevelItem(i)->setSelected(true);
        }
      QTest::keyClick(f.ListView1, Qt::Key_Return);
    });
  }
  // Done in the destructor so the lookup is reset after every case of a loop, including one whose
  // checks failed, before the next Contado is built.
  ~Contado() { lookup::ReiniciaConsulta(); }
};

// Each row lacks one thing the question needs: point of sale mode, a type that is asked, or a
// named account that is not the final consumer.
TEST(ConfirmaCondicionVenta, SinPreguntaFueraDeLaVentaConNombre) {
  struct Caso {
    const char* caso;
    bool tpv;
    const char* tipo;
    const char* cuenta;
  } casos[] = {
      {"outside point of sale", false, "FC", "C1"}, {"ticket", true, "TK", "C1"},          {"delivery note", true, "RM", "C1"},
      {"credit note", true, "NC", "C1"},            {"final consumer", true, "FC", "  CF "}, {"no account", true, "FC", ""},
  };
  for (const Caso& c : casos) {
    Contado t;
    t.form.estado.EsModoTrabajoTPV = c.tpv;
    // The constructor leaves this flag true. Starting from false makes a silent change to a
    // counted sale visible, just as the '  30' still in the condition box shows it was not
    // replaced.
    t.form.estado.VentaContado = false;
    t.tipo(c.tipo);
    t.caja("CUENTA").setText(QLatin1String(c.cuenta));
    t.form.cabecera().ConfirmaCondicionVenta();
    EXPECT_TRUE(t.dialogs.asked().empty()) << c.caso;
    EXPECT_FALSE(t.form.estado.VentaContado) << c.caso;
    EXPECT_EQ(t.texto("IDCOND_CPRA_VTA"), QStringLiteral("  30")) << c.caso;
  }
}

// Choosing counted sets the flag and leaves the condition alone. Choosing current account clears
// the flag and picks the credit condition with the fewest days above zero: of 0, 15, 30, 31 and 7
// that is 7, although it was inserted last. "Cancelar" and closing the list change neither. The
// four types also show that TKFC is asked although TK is not.
TEST(ConfirmaCondicionVenta, RespuestasDelOperador) {
  struct Caso {
    const char* tipo;
    const char* opcion;
    bool contadoAntes;
    bool contado;
    const char* condicion;
  } casos[] = {
      {"FC", "C O N T A D O ", false, true, "  30"},
      {"TKFC", "C U E N T A   C O R R I E N T E ", true, false, "   7"},  // the shortest credit condition
      {"FP", "Cancelar", false, false, "  30"},
      {"EFC", nullptr, true, true, "  30"},
  };
  for (const Caso& c : casos) {
    Contado t;
    t.tipo(c.tipo);
    t.form.estado.VentaContado = c.contadoAntes;
    t.elige(c.opcion);
    t.form.cabecera().ConfirmaCondicionVenta();
    EXPECT_EQ(t.form.estado.VentaContado, c.contado) << c.tipo;
    EXPECT_EQ(t.texto("IDCOND_CPRA_VTA"), QLatin1String(c.condicion)) << c.tipo;
  }
}

// With every condition at 0 days there is no credit condition to pick. The flag is still cleared
// by the answer, and the box keeps '  30' instead of being emptied.
TEST(ConfirmaCondicionVenta, CuentaCorrienteSinCondicionDeCredito) {
  Contado t;
  t.ejecuta(QStringLiteral("UPDATE V_TA_CPRA_VTA SET CantidadDias = 0"));
  t.elige("C U E N T A   C O R R I E N T E ");
  t.form.cabecera().ConfirmaCondicionVenta();
  EXPECT_FALSE(t.form.estado.VentaContado);
  EXPECT_EQ(t.texto("IDCOND_CPRA_VTA"), QStringLiteral("  30"));
}

}  // namespace
}  // namespace condiciones_test
