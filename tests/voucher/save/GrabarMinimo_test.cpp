// The least save transaction on SQLite: the header row stored in one transaction, a taken
// number asked about, and a failing statement that leaves nothing behind.
#include "GrabacionFixture.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

using grabaciontest::Form;

namespace {

// The key is branch, number and letter joined: "0001" + "00000042" + "B". The Minimo constructor
// types those same three parts into its boxes, so a change in one place must be made in the other.
const QString kClave = QStringLiteral("000100000042B");

// A statement after the header row that the database refuses.
class GrabacionConFalla : public voucher::Grabacion {
 public:
  using Grabacion::Grabacion;
  // Off by default, so the same class serves the tests that must succeed; a test turns it on
  // before calling ActualizarDatos.
  bool falla = false;
  void ActualizaDetalleComprobante(QStringList& Lista, QString& TC, QString& SucNroLetra, QString& CondIVA, QString& CondVta,
                                   QString& AP_SucNroLetra, QString AP_TC, rt::Money& Cotiza, rt::Value& DescargaStock,
                                   bool& EnComodato) override {
    // The base runs first so that the refused statement is added after the header's own. In the
    // other order the batch would stop before the header and prove nothing about undoing it.
    Grabacion::ActualizaDetalleComprobante(Lista, TC, SucNroLetra, CondIVA, CondVta, AP_SucNroLetra, AP_TC, Cotiza,
                                           DescargaStock, EnComodato);
    if (falla) AgregaSentencia(QStringLiteral("INSERT INTO TABLA_QUE_NO_EXISTE (X) VALUES (1)"));
  }
};

struct Minimo : Form {
  Minimo() {
    // The period covers all of 2026, so the date 15/06/2026 typed below falls inside it.
    ejecuta(QStringLiteral("INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA]) VALUES (7, '2026-01-01', '2026-12-31')"));
    // The code is stored padded to four characters, while the IDMOTIVOVTA box holds the bare "1".
    ejecuta(QStringLiteral("INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('   1', 'VENTA MOSTRADOR')"));
    tipo("FC");
    caja("SUCURSAL").setText(QStringLiteral("0001"));
    caja("NUMERO").setText(QStringLiteral("00000042"));
    caja("LETRA").setText(QStringLiteral("B"));
    caja("FECHA").setText(QStringLiteral("15/06/2026"));
    caja("CONDICIONIVA").setText(QStringLiteral("4"));
    caja("IDMOTIVOVTA").setText(QStringLiteral("1"));
    caja("CUENTA").setText(QStringLiteral("C0001"));
    caja("IDCOND_CPRA_VTA").setText(QStringLiteral("1"));
    form.estado.TablaMotivos = QStringLiteral("V_TA_MotivoVta");
  }
  // Counts every row of the table whatever its key, so a row a test inserted beforehand is
  // included.
  int filas() {
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE");
    data::gDB().AbrirRecordset(sql, rs);
    const int n = rt::toText(rs.Fields(QStringLiteral("N")).Value()).toInt();
    data::gDB().CierraRecordset(rs);
    return n;
  }
  // A member initializer runs after the Form base is built and before the constructor body, so
  // form already exists here and the replacement is installed before the boxes are filled.
  GrabacionConFalla& grabador = form.instala<GrabacionConFalla>();
};

}  // namespace

TEST(GrabacionMinima, GuardaLaCabeceraYRecuerdaLaClave) {
  Minimo f;
  f.grabador.ActualizarDatos();
  EXPECT_FALSE(f.form.estado.mDatosConError);
  EXPECT_FALSE(f.form.estado.mRenumerar);
  EXPECT_EQ(f.form.estado.mIdCpteGrabado, kClave);
  EXPECT_EQ(f.filas(), 1);
  EXPECT_EQ(data::gDB().DatosTabla(QStringLiteral("V_MV_CPTE"), kClave, QStringLiteral("CUENTA"), QStringLiteral("IDCOMPROBANTE")),
            QStringLiteral("C0001"));
}

TEST(GrabacionMinima, NumeroTomadoPregunta) {
  struct Caso {
    const char* nombre;
    int respuesta;
    bool renumera, error;
  };
  // Yes asks for a new number and is no error; No leaves the number alone and marks the data as
  // wrong.
  const Caso casos[] = {{"Si", ui::vbYes, true, false}, {"No", ui::vbNo, false, true}};
  for (const Caso& c : casos) {
    Minimo f;
    // Another account already holds the same type and key, which is what makes the save ask.
    f.ejecuta(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('FC  ', '") + kClave +
              QStringLiteral("', 0, 'OTRA')"));
    f.dialogs.expectMsgBox()
        .prompt(QStringLiteral("desea que el sistema Cambie Automaticamente el Número "))
        .style(ui::vbYesNo | ui::vbQuestion)
        .title(QStringLiteral("Aviso al Operador"))
        .answer(c.respuesta);
    f.grabador.ActualizarDatos();
    EXPECT_EQ(f.form.estado.mRenumerar, c.renumera) << c.nombre;
    EXPECT_EQ(f.form.estado.mDatosConError, c.error) << c.nombre;
    EXPECT_TRUE(f.form.estado.mIdCpteGrabado.isEmpty()) << c.nombre;
    // The one row is the one inserted above: neither answer stores a second, so after Yes this
    // call only raises the renumbering flag.
    EXPECT_EQ(f.filas(), 1) << c.nombre;
  }
}

TEST(GrabacionMinima, UnaFallaDespuesDeLaCabeceraNoDejaNada) {
  Minimo f;
  f.grabador.falla = true;
  f.dialogs.expectMsgBox().title(QStringLiteral("Aviso al Operador!")).answer(ui::vbOK);
  f.grabador.ActualizarDatos();
  EXPECT_TRUE(f.form.estado.mDatosConError);
  // The header statement came earlier in the same batch, so zero rows means that it was undone
  // with the rest.
  EXPECT_EQ(f.filas(), 0);
  EXPECT_TRUE(f.form.estado.mIdCpteGrabado.isEmpty());
}
