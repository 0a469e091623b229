// The supervisor's consent: which vouchers need it, the policies listed, the requests written to
// and read back from MA_CLAVEPIN, and the manual code.

#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Secrets.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "support/ScriptedDialogs.h"
#include "voucher/FormFixture.h"
#include "voucher/VoucherFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/side/Laterales.h"
#include "voucher/side/frmClaveAutorizacion.h"
#include "voucher/types/CatalogoTC.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace claveautorizacion_test {

namespace col = common::ColArticulo;

// The form's consent without its window: the lines the dialog would list, and the answer given.
class LateralesVistos : public voucher::Laterales {
 public:
  using Laterales::Laterales;
  bool respuesta = true;
  int mostrados = 0;
  QStringList lineas;  // "motive|text|article|description|type|voucher"
  QString tc, comprobante;

 protected:
  bool MuestraClaveAutorizacion(voucher::frmClaveAutorizacion& d) override {
    ++mostrados;
    tc = d.TC;
    comprobante = d.IdComprobante;
    for (int i = 0; i < d.Lvw->topLevelItemCount(); ++i) {
      const QTreeWidgetItem& l = *d.Lvw->topLevelItem(i);
      lineas << QStringList{l.text(2), l.text(3), l.text(6), l.text(7), l.text(4), l.text(5)}.join(QLatin1Char('|'));
      EXPECT_EQ(l.text(0), QStringLiteral("NO"));
      EXPECT_EQ(voucher::frmClaveAutorizacion::Clave(l), QStringLiteral("A%1").arg(i + 1));
    }
    return respuesta;
  }
};

struct Form : vouchertest::SesionVentas {
  Form() {
    vouchertest::disponeGrillas(f, 3);
    const QSignalBlocker quieto(f.CmbTC);
    for (const char* t : {"FC", "ND", "RM", "FP", "TK", "NP", "NC"}) f.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Tipo"), QLatin1String(t)));
  }
  void tipo(const char* codigo) { f.CmbTC->setCurrentIndex(f.CmbTC->findText(QLatin1String(codigo), Qt::MatchEndsWith)); }
  void linea(int fila, const char* articulo, const char* descripcion, const char* marca) {
    f.MSFlexGrid2.setTextMatrix(fila, col::IdArticulo, QString::fromUtf8(articulo));
    f.MSFlexGrid2.setTextMatrix(fila, col::Descripcion, QString::fromUtf8(descripcion));
    f.MSFlexGrid2.setTextMatrix(fila, col::CodError, QString::fromUtf8(marca));
  }
  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  LateralesVistos& laterales = f.instala<LateralesVistos>();
};

TEST(ClaveAutorizacion, QueComprobantesPidenConsentimientoYQueSeLista) {
  struct Caso {
    const char* que;
    const char* tipo;
    const char* motivo;  // MotivoAutorizacion
    bool todoTipo;
    std::vector<const char*> marcas;  // column 92 of lines 1..3
    QStringList lineas;               // empty: no dialog
  };
  const Caso casos[] = {
      {"ticket marcado", "TK", "02", false, {"00", "01", ""}, {}},
      {"pedido marcado", "NP", "03", false, {"00", "", ""}, {}},
      {"nota de credito", "NC", "", false, {"00", "", ""}, {}},
      {"factura sin marcas", "FC", "", false, {"", "  ", ""}, {}},
      {"descuento: solo la fila actual, sin recortar", "FC", "03", false, {"00", "07", ""},
       {"03|Facturación por encima del descuento máximo permitido| A2 | AZUCAR |FC|000100000042A"}},
      {"precio forzado en un ticket", "TK", "03", true, {"", "", ""},
       {"03|Facturación por encima del descuento máximo permitido| A2 | AZUCAR |TK|000100000042A"}},
      {"credito y dos lineas", "RM", "02", false, {"00", "", "07"},
       {"02|CREDITO EXCEDIDO|||RM|000100000042A", "00|STOCK BAJO EL MINIMO|A1|YERBA|RM|000100000042A",
        "07|OTROS|A3|ACEITE|RM|000100000042A"}},
      {"marca con blancos", "FP", "", false, {"", " 01 ", ""},
       {"01|MARKUP INFERIOR AL BASE|A2|AZUCAR|FP|000100000042A"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    Form t;
    t.tipo(c.tipo);
    t.linea(1, "A1", "YERBA", c.marcas[0]);
    t.linea(2, " A2 ", " AZUCAR ", c.marcas[1]);
    t.linea(3, "A3", "ACEITE", c.marcas[2]);
    t.f.MSFlexGrid2.setRow(2);
    t.f.estado.MotivoAutorizacion = QLatin1String(c.motivo);
    t.laterales.respuesta = false;
    const bool r = t.laterales.ClaveAutorizacion(QLatin1String(c.tipo), QStringLiteral("000100000042A"), c.todoTipo);
    EXPECT_EQ(t.laterales.lineas, c.lineas);
    EXPECT_EQ(t.laterales.mostrados, c.lineas.isEmpty() ? 0 : 1);
    EXPECT_EQ(r, c.lineas.isEmpty());
    if (!c.lineas.isEmpty()) {
      EXPECT_EQ(t.laterales.tc, QLatin1String(c.tipo));
      EXPECT_EQ(t.laterales.comprobante, QStringLiteral("000100000042A"));
    }
  }
}

// The dialog over a database of its own, with two requests of one invoice.
struct Dialogo : vouchertest::SesionVentas {
  Dialogo()
      : SesionVentas(QStringLiteral(
            "INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, ID) VALUES ('SUPERVISOR', 'KQ000PR', 0, 'x')\n")) {
    d.Form_Load();
    d.AgregaLinea(QStringLiteral("01/01/2026 10:00:00 10:00:00"), QStringLiteral("00"),
                  QStringLiteral("STOCK BAJO EL MINIMO"), QStringLiteral("FC"), QStringLiteral("000100000042A"),
                  QStringLiteral("1001"), QStringLiteral("YERBA O'NEILL"));
    d.AgregaLinea(QStringLiteral("01/01/2026 10:00:00 10:00:00"), QStringLiteral("02"),
                  QStringLiteral("CREDITO EXCEDIDO"), QStringLiteral("FC"), QStringLiteral("000100000042A"), QString(),
                  QString());
    d.TC = QStringLiteral("FC");
    d.IdComprobante = QStringLiteral("000100000042A");
  }
  void envia() {
    dialogs.expectMsgBox().prompt(QStringLiteral("Solicitud de Autorizacion enviada...!")).title(QStringLiteral("Atencion!"));
    d.cmdEnviar_Click();
  }
  QString filas(const QString& cols, const QString& donde = QString()) {
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT ") + cols + QStringLiteral(" FROM MA_CLAVEPIN ") + donde + QStringLiteral(" ORDER BY ID"),
            &db.connection());
    QString r;
    for (; !rs.EOF(); rs.MoveNext()) {
      QStringList c;
      for (int i = 0; i < rs.fieldCount(); ++i) c << (rs.value(i).isNull() ? QString() : rt::CStr(rs.value(i)));
      r += c.join(QLatin1Char('|')) + QLatin1Char('\n');
    }
    return r;
  }
  // The PIN fixed; its code.
  QString codigoManual() {
    d.lblPIN->setText(QStringLiteral("PIN: 1234-5678"));
    return voucher::GeneraClaveAutorizacion(QStringLiteral("1234"), QStringLiteral("5678"));
  }
  // The supervisor's identifier in the first box, the code in the other two.
  void tipea(const QString& codigo, const QString& id = QStringLiteral("x")) {
    d.txtFields(0)->setText(id);
    d.txtFields(1)->setText(codigo.left(4));
    d.txtFields(2)->setText(codigo.mid(5, 4));
  }
  void rechazado() {
    dialogs.expectMsgBox().prompt(QStringLiteral("Error en la Clave o faltan autorizaciones")).title(QStringLiteral("Atencion"));
    d.lblAceptar_Click();
    EXPECT_FALSE(d.OK);
  }
  QString columna(int c) {
    // In the order the lines were added (the list itself is sorted on its first column).
    std::map<QString, QString> porClave;
    for (int i = 0; i < d.Lvw->topLevelItemCount(); ++i)
      porClave[voucher::frmClaveAutorizacion::Clave(*d.Lvw->topLevelItem(i))] = d.Lvw->topLevelItem(i)->text(c);
    QStringList r;
    for (const auto& [clave, texto] : porClave) r << texto;
    return r.join(QLatin1Char(','));
  }
  testsupport::ScriptedDialogs dialogs;
  voucher::frmClaveAutorizacion d;
};

TEST(FrmClaveAutorizacion, EnviarDosVecesDejaUnaFilaPorSolicitud) {
  Dialogo t;
  t.envia();
  t.envia();
  EXPECT_EQ(t.filas(QStringLiteral("TC, IDCOMPROBANTE, LTRIM(IDARTICULO), MOTIVO, Mensaje_1, Autorizado")),
            QStringLiteral("FC|000100000042A|1001|00|1001 YERBA O'NEILL FC |0\n"
                           "FC|000100000042A||02|  FC |0\n"));
  const QString fecha = t.filas(QStringLiteral("FECHASOLICITUD, HORASOLICITUD"), QStringLiteral("WHERE MOTIVO = '00'"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d\\|\\d\\d:\\d\\d\n$")).match(fecha).hasMatch()) << fecha.toStdString();
}

// A request that cannot be written: the database's message, never the word of success, and the
// other lines still sent.
TEST(FrmClaveAutorizacion, UnaSolicitudFallidaMuestraElMensajeDeLaBase) {
  Dialogo t;
  // A description longer than the request's message column: the server refuses the row.
  for (int i = 0; i < t.d.Lvw->topLevelItemCount(); ++i)
    if (t.d.Lvw->topLevelItem(i)->text(2) == QStringLiteral("00")) t.d.Lvw->topLevelItem(i)->setText(7, QString(300, 'D'));
  t.dialogs.expectMsgBox().promptContains(QStringLiteral("truncar")).style(ui::vbCritical).title(QStringLiteral("Aviso al operador!!!"));
  t.d.cmdEnviar_Click();
  EXPECT_EQ(t.filas(QStringLiteral("MOTIVO")), QStringLiteral("02\n"));
}

TEST(FrmClaveAutorizacion, SinRespuestasPideLaClaveYConRespuestasCierraSinEscribir) {
  Dialogo t;
  t.d.CmdLeer_Click();
  EXPECT_EQ(t.columna(0), QStringLiteral("NO,NO"));
  t.rechazado();

  t.envia();
  // Whoever decides answers one of the two.
  t.db.execute(QStringLiteral("UPDATE MA_CLAVEPIN SET Autorizado = 1, Usuario = 'SUPERVISOR' WHERE MOTIVO = '00'"));
  t.d.CmdLeer_Click();
  EXPECT_EQ(t.columna(0), QStringLiteral("SI,NO"));
  EXPECT_EQ(t.columna(8), QStringLiteral("SUPERVISOR,"));
  t.rechazado();

  t.db.execute(QStringLiteral("UPDATE MA_CLAVEPIN SET Autorizado = 1, Usuario = 'SUPERVISOR'"));
  const QString antes = t.filas(QStringLiteral("*"));
  t.d.CmdLeer_Click();
  EXPECT_EQ(t.columna(0), QStringLiteral("SI,SI"));
  t.d.lblAceptar_Click();
  EXPECT_TRUE(t.d.OK);
  EXPECT_EQ(t.filas(QStringLiteral("*")), antes);
}

TEST(FrmClaveAutorizacion, ClaveManual) {
  {
    SCOPED_TRACE("codigo correcto de un identificador que no es de nadie");
    Dialogo t;
    const QString codigo = t.codigoManual();
    t.db.execute(QStringLiteral("UPDATE TA_USUARIOS SET ID = 'zz'"));
    t.tipea(codigo);
    t.rechazado();
  }
  {
    // The code's own third and fourth digits name nobody: only the first box does.
    SCOPED_TRACE("codigo correcto sin identificador, aunque sus digitos sean el de alguien");
    Dialogo t;
    const QString codigo = t.codigoManual();
    t.db.execute(QStringLiteral("UPDATE TA_USUARIOS SET ID = ") + vouchertest::lit(codigo.mid(2, 2)));
    t.tipea(codigo, QString());
    t.rechazado();
  }
  {
    SCOPED_TRACE("identificador bien y codigo mal");
    Dialogo t;
    const QString codigo = t.codigoManual();
    t.tipea(codigo.left(4) + QStringLiteral("-") + (codigo.mid(5, 4) == QStringLiteral("0000") ? QStringLiteral("0001") : QStringLiteral("0000")));
    t.rechazado();
  }
  {
    SCOPED_TRACE("autorizacion manual: toda fila del comprobante, tambien de un intento anterior");
    Dialogo t;
    t.db.execute(QStringLiteral("INSERT INTO MA_CLAVEPIN (TC, IDCOMPROBANTE, IDARTICULO, MOTIVO, Autorizado) "
                                "VALUES ('FC', '000100000042A', 'VIEJO', '01', 0)"));
    t.db.execute(QStringLiteral("INSERT INTO MA_CLAVEPIN (TC, IDCOMPROBANTE, IDARTICULO, MOTIVO, Autorizado) "
                                "VALUES ('FC', '000100000052A', 'OTRO', '01', 0)"));
    t.tipea(t.codigoManual());
    t.d.lblAceptar_Click();
    EXPECT_TRUE(t.d.OK);
    EXPECT_EQ(t.filas(QStringLiteral("IDARTICULO, Usuario, Autorizado, MENSAJE_2, LEN(FECHA), LEN(HORA)")),
              QStringLiteral("VIEJO|SUPERVISOR|1|AUTORIZACION MANUAL|8|5\n"
                             "OTRO||0|||\n"));
    // The requests never sent have no row.
    EXPECT_EQ(t.filas(QStringLiteral("COUNT(*)")), QStringLiteral("2\n"));
  }
  {
    SCOPED_TRACE("la actualizacion falla: su mensaje, OK falso, el dialogo sigue");
    Dialogo t;
    const QString codigo = t.codigoManual();
    t.db.execute(QStringLiteral("DROP TABLE MA_CLAVEPIN"));
    t.tipea(codigo);
    t.dialogs.expectMsgBox().promptContains(QStringLiteral("MA_CLAVEPIN")).title(QStringLiteral("Atencion!"));
    t.d.lblAceptar_Click();
    EXPECT_FALSE(t.d.OK);
  }
}

TEST(GeneraClaveAutorizacion, DerivacionFijaBajoUnSecreto) {
  QByteArray secreto;
  for (int i = 1; i <= 32; ++i) secreto.append(char(i));
  EXPECT_EQ(voucher::GeneraClaveAutorizacion(QStringLiteral("1234"), QStringLiteral("5678"), secreto), QStringLiteral("2537-8878"));
  EXPECT_EQ(voucher::GeneraClaveAutorizacion(QStringLiteral("1000"), QStringLiteral("9999"), secreto), QStringLiteral("9876-3176"));
  EXPECT_NE(voucher::GeneraClaveAutorizacion(QStringLiteral("1234"), QStringLiteral("5678"), QByteArray(32, 'x')),
            QStringLiteral("2537-8878"));
}

TEST(GeneraClaveAutorizacion, ElSecretoSeCreaUnaVezSoloParaSuDuenio) {
  const QString archivo = QDir(rt::programFolder()).filePath(voucher::ArchivoSecretoAutorizacion());
  QFile::remove(archivo);
  const QString a = voucher::GeneraClaveAutorizacion(QStringLiteral("1234"), QStringLiteral("5678"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(archivo).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(voucher::GeneraClaveAutorizacion(QStringLiteral("1234"), QStringLiteral("5678")), a);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d{4}$")).match(a).hasMatch());
}

TEST(FrmClaveAutorizacion, ElPinSonDosNumerosDeCuatroCifras) {
  for (int i = 0; i < 20; ++i) {
    voucher::frmClaveAutorizacion d;
    d.Form_Load();
    const QString pin = d.lblPIN->text();
    ASSERT_TRUE(QRegularExpression(QStringLiteral("^PIN: [1-9]\\d{3}-[1-9]\\d{3}$")).match(pin).hasMatch()) << pin.toStdString();
    EXPECT_FALSE(d.OK);
  }
}

}  // namespace claveautorizacion_test

namespace claveautorizacion_test {

// Through the dialog service: the dialog shown modally; its close box refuses, a manual code
// consents.
TEST(ClaveAutorizacion, ElDialogoModalDecide) {
  for (const bool consiente : {false, true}) {
    SCOPED_TRACE(consiente ? "clave manual" : "cerrado");
    Form t;
    voucher::Laterales& real = t.f.instala<voucher::Laterales>();
    t.tipo("FC");
    t.linea(1, "A1", "YERBA", "00");
    t.ejecuta(QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, ID) VALUES ('SUPERVISOR', 'KQ000PR', 0, 'x')"));
    t.dialogs.expectModal().form(QStringLiteral("frmClaveAutorizacion")).answer([&](QDialog& q) {
      auto& d = static_cast<voucher::frmClaveAutorizacion&>(q);
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Requiere Autorización"));
      EXPECT_EQ(d.Lvw->topLevelItemCount(), 1);
      if (!consiente) return 0;
      const QString pin = d.lblPIN->text();
      EXPECT_TRUE(QRegularExpression(QStringLiteral("^PIN: \\d{4}-\\d{4}$")).match(pin).hasMatch()) << pin.toStdString();
      const QString codigo = voucher::GeneraClaveAutorizacion(pin.mid(5, 4), pin.mid(10, 4));
      d.txtFields(0)->setText(QStringLiteral("x"));
      d.txtFields(1)->setText(codigo.left(4));
      d.txtFields(2)->setText(codigo.mid(5, 4));
      d.lblAceptar_Click();
      return d.result();
    });
    EXPECT_EQ(real.ClaveAutorizacion(QStringLiteral("FC"), QStringLiteral("000100000042A")), consiente);
  }
}

}  // namespace claveautorizacion_test
