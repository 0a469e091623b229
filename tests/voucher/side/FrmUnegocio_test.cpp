// The business-unit change over real rows: the operator's units, the unit's cash boxes and the
// voucher type's points of sale, and what "&Siguiente >>>" writes into the session.
#include "voucher/side/FrmUnegocio.h"

#include "data/Session.h"
#include "data/SettingsFixture.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace frmunegocio_test {
namespace {

// The units are inserted as 03, 01, 02, so an ordered list has to come from the form. Their codes
// are padded on the left while the boxes and voucher types store "01" or "02", so matching has to
// disregard padding. Boxes with a blank or NULL unit belong to every unit's list, and so does the
// voucher type row without one.
const QString kBase = QStringLiteral(
    "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, PDV) VALUES ('  03', 'Tercera', '0009')\n"
    "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, PDV) VALUES ('  01', 'Central', NULL)\n"
    "INSERT INTO v_ta_unidadNegocio (codigo, descripcion, PDV) VALUES ('  02', 'Norte', NULL)\n"
    "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION, UNIDADNEGOCIO) VALUES ('   1', 'Caja Central', '01')\n"
    "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION, UNIDADNEGOCIO) VALUES ('   2', 'Caja Norte', '02')\n"
    "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION, UNIDADNEGOCIO) VALUES ('   3', 'Caja Comun', '  ')\n"
    "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION, UNIDADNEGOCIO) VALUES ('   4', 'Caja Sin Unidad', NULL)\n"
    "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION, UNIDADNEGOCIO) VALUES ('   5', 'Caja Norte 2', '02')\n"
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, UNEGOCIO) VALUES ('FC', 1, 1, '01')\n"
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, UNEGOCIO) VALUES ('FC', 2, 3, '02')\n"
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, UNEGOCIO) VALUES ('FC', 3, 4, '02')\n"
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, UNEGOCIO) VALUES ('FC', 4, 9, NULL)\n"
    "INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, A_SUC_DEFAULT, UNEGOCIO) VALUES ('NC', 1, 7, '02')\n");

// Builds one operator row. A quote in the name is doubled to stay inside its SQL literal, and a
// nullptr unit or box becomes an unquoted NULL instead of an empty string.
QString usuario(const char* nombre, const char* unidad, const char* caja, bool admin) {
  return QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, UNegocio, IdCaja, ADMINCENTRAL) VALUES ('%1', %2, %3, %4)\n")
      .arg(QString::fromUtf8(nombre).replace(QLatin1String("'"), QLatin1String("''")), unidad ? QStringLiteral("'%1'").arg(QLatin1String(unidad)) : QStringLiteral("NULL"),
           caja ? QStringLiteral("'%1'").arg(QLatin1String(caja)) : QStringLiteral("NULL"), admin ? QStringLiteral("1") : QStringLiteral("0"));
}

// Returns the entries in display order, so comparing the lists checks their sequence as well as
// their content.
QStringList items(const QComboBox& c) {
  QStringList r;
  for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
  return r;
}

struct Prueba {
  Prueba(const QString& filas, const char* operador, bool eFAC = false) : s(kBase + filas) {
    // The operator, the voucher type and the electronic flag are set before Form_Load, because the
    // lists it fills depend on them.
    data::Session::current().UsuarioLogeado = QString::fromUtf8(operador);
    // The trailing blank is deliberate input: the rows store "FC", and they must still be found.
    d.TCpte = QStringLiteral("FC ");
    d.eFAC = eFAC;
    d.Form_Load();
  }
  settingstest::SesionPrueba s;
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmUnegocio d;
};

}  // namespace

TEST(FrmUnegocio, LasUnidadesDelOperador) {
  // An administrator sees all units by code, with the own unit moved to the front if there is one.
  // Another operator sees just the own unit, and without one the list is empty.
  const struct {
    const char* nombre;
    QString usuario;
    QStringList unidades;
  } casos[] = {
      {"administrador con unidad", usuario("ana", "  02", nullptr, true),
       {QStringLiteral("  02 Norte"), QStringLiteral("  01 Central"), QStringLiteral("  03 Tercera")}},
      {"administrador sin unidad", usuario("ana", nullptr, nullptr, true),
       {QStringLiteral("  01 Central"), QStringLiteral("  02 Norte"), QStringLiteral("  03 Tercera")}},
      {"operador", usuario("ana", "  02", nullptr, false), {QStringLiteral("  02 Norte")}},
      {"sin unidad ni administrador", usuario("ana", nullptr, nullptr, false), {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Prueba t(c.usuario, "ana");
    EXPECT_EQ(items(*t.d.cboUnegocio), c.unidades);
    if (!c.unidades.isEmpty()) EXPECT_EQ(t.d.cboUnegocio->currentIndex(), 0);
  }
}

TEST(FrmUnegocio, LasCajasDeLaUnidadConLaPropiaPrimero) {
  // Unit 02 owns boxes 2 and 5. The operator's box 5 comes first, then 2, then the shared boxes 3
  // and 4; box 1 belongs to unit 01 and is left out.
  Prueba t(usuario("ana", "  02", "   5", true), "ana");
  EXPECT_EQ(items(*t.d.cboCaja), (QStringList{QStringLiteral("   5 Caja Norte 2"), QStringLiteral("   2 Caja Norte"),
                                              QStringLiteral("   3 Caja Comun"), QStringLiteral("   4 Caja Sin Unidad")}));
  // The own unit 02 heads the list, so index 1 is unit 01. The handler is then called directly to
  // refill both dependent lists.
  t.d.cboUnegocio->setCurrentIndex(1);  // "01": the own box is not one of its boxes
  t.d.cboUnegocio_Click();
  EXPECT_EQ(items(*t.d.cboCaja), (QStringList{QStringLiteral("   1 Caja Central"), QStringLiteral("   3 Caja Comun"),
                                              QStringLiteral("   4 Caja Sin Unidad")}));
  // Unit 01 has point of sale 1 for FC and the row without a unit adds 9, both shown with four
  // digits.
  EXPECT_EQ(items(*t.d.CboPDV), (QStringList{QStringLiteral("0001"), QStringLiteral("0009")}));
}

TEST(FrmUnegocio, LosPuntosDeVentaDelTipoYLosElectronicos) {
  // For unit 02 the FC rows give 3 and 4, and the row without a unit gives 9. The 7 stays out
  // because it belongs to type NC. In electronic mode the list is narrowed to points of sale named
  // by a setting or held by a unit.
  const struct {
    const char* nombre;
    bool eFAC;
    QString cfg;
    QStringList pdv;
  } casos[] = {
      {"todos", false, QString(), {QStringLiteral("0003"), QStringLiteral("0004"), QStringLiteral("0009")}},
      // "0004" no setting names and no unit holds; "0009" is the third unit's PDV.
      {"electronicos", true, settingstest::fila(QStringLiteral("PV_eFactura2"), QStringLiteral("3")),
       {QStringLiteral("0003"), QStringLiteral("0009")}},
      {"ninguno electronico", true, QString(), {QStringLiteral("0009")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Prueba t(usuario("ana", "  02", nullptr, false) + c.cfg, "ana", c.eFAC);
    EXPECT_EQ(items(*t.d.CboPDV), c.pdv);
  }
}

TEST(FrmUnegocio, SiguienteEscribeLaSesionYElCierreNada) {
  Prueba t(usuario("o'neil", "05", "   1", false) +
               QStringLiteral("INSERT INTO v_ta_unidadNegocio (codigo, descripcion) VALUES ('05', 'Quinta')\n"),
           "o'neil");  // the quote stays in its literal
  // The code takes up four characters, "05  ", before the separating space, hence three blanks in
  // the entry.
  ASSERT_EQ(items(*t.d.cboUnegocio), QStringList{QStringLiteral("05   Quinta")});
  data::Session& s = data::Session::current();
  // Marker values that the form would not produce, so any write on closing would be noticed.
  s.IdCaja = QStringLiteral("9");
  s.UnegocioSesion = QStringLiteral("99");
  // Closing through reject must leave the session as it was; the later direct call to
  // cmdSiguiente_Click is what writes it.
  t.dialogs.expectModal().form(QStringLiteral("FrmUnegocio")).drive([](QDialog& d) { d.reject(); });
  EXPECT_EQ(ui::dialogs().showModal(t.d), QDialog::Rejected);
  EXPECT_EQ(s.IdCaja, QStringLiteral("9"));
  EXPECT_EQ(s.UnegocioSesion, QStringLiteral("99"));
  t.d.cmdSiguiente_Click();
  EXPECT_EQ(s.UnegocioSesion, QStringLiteral("05  "));
  // Box 1 belongs to unit 01, so it is not offered for unit 05; the first shared box, 3, is
  // selected and written.
  EXPECT_EQ(s.IdCaja, QStringLiteral("   3"));  // the own box is of another unit
}

TEST(FrmUnegocio, SiguienteConListasVaciasConservaLaSesion) {
  Prueba t(usuario("ana", nullptr, nullptr, false), "ana");
  data::Session& s = data::Session::current();
  // Set after Form_Load, so these values show whether the button overwrites them when nothing is
  // selected.
  s.UnegocioSesion = QStringLiteral("   7");
  s.IdCaja = QStringLiteral("   8");
  // No unit: the boxes of no unit are still there; the unit stays.
  t.d.cboCaja->clear();
  // With both lists empty there is no entry to take a code from, so neither session field may be
  // replaced by an empty string.
  t.d.cmdSiguiente_Click();
  EXPECT_EQ(s.UnegocioSesion, QStringLiteral("   7"));
  EXPECT_EQ(s.IdCaja, QStringLiteral("   8"));
}
}  // namespace frmunegocio_test
