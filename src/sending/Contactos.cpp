#include "sending/Contactos.h"

#include "common/Scripts.h"
#include "common/SqlBuilders.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "sending/CuentaCorreo.h"
#include "sending/FrmEnviar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

namespace sending {

namespace {

constexpr char kPropiedad[] = "indicacionContacto";
constexpr char kArriba[] = "contactoArriba";

// The grey-text and window-text colours of the application's palette.
void colorea(QLineEdit& c, bool gris) {
  const QPalette app;
  QPalette p = c.palette();
  p.setColor(QPalette::Text, gris ? app.color(QPalette::Disabled, QPalette::Text) : app.color(QPalette::Active, QPalette::Text));
  c.setPalette(p);
  c.setProperty("indicacionGris", gris);
}

}  // namespace

QString IndicacionDe(const QLineEdit& campo) { return campo.property(kPropiedad).toString(); }

bool MuestraIndicacion(const QLineEdit& campo) {
  const QString i = IndicacionDe(campo);
  return !i.isEmpty() && campo.text().compare(i, Qt::CaseInsensitive) == 0;
}

bool EnGris(const QLineEdit& campo) { return campo.property("indicacionGris").toBool(); }

void PonIndicacion(QLineEdit& campo) {
  campo.setText(IndicacionDe(campo));
  colorea(campo, true);
}

void PonValorContacto(QLineEdit& campo, const QString& valor) {
  if (valor.isEmpty()) {
    PonIndicacion(campo);
    return;
  }
  campo.setText(valor);
  colorea(campo, false);
}

namespace {

// Focus and Up-arrow behaviour of the three fields.
class Indicaciones : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    auto* c = qobject_cast<QLineEdit*>(objeto);
    if (!c) return false;
    if (evento->type() == QEvent::FocusIn && MuestraIndicacion(*c)) {
      c->clear();
      colorea(*c, false);
    } else if (evento->type() == QEvent::FocusOut && c->text().isEmpty()) {
      PonIndicacion(*c);
    } else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Up) {
      if (auto* arriba = c->property(kArriba).value<QLineEdit*>()) arriba->setFocus(Qt::OtherFocusReason);
    }
    return false;
  }
};

}  // namespace

void FrmEnviar::instalaIndicaciones() {
  auto* filtro = new Indicaciones(this);
  const struct {
    QLineEdit* campo;
    const char* indicacion;
    QLineEdit* arriba;
  } campos[] = {{txtNombre_, kIndicacionNombre, nullptr},
                {txtCargo_, kIndicacionCargo, txtNombre_},
                {txtTelefono_, kIndicacionCelular, txtCargo_}};
  for (const auto& f : campos) {
    f.campo->setProperty(kPropiedad, QString::fromUtf8(f.indicacion));
    if (f.arriba) f.campo->setProperty(kArriba, QVariant::fromValue(f.arriba));
    f.campo->installEventFilter(filtro);
    PonIndicacion(*f.campo);
  }
}

QString FrmEnviar::TextoContacto(const QLineEdit* campo) const {
  return MuestraIndicacion(*campo) ? QString() : campo->text();
}

void FrmEnviar::VerificarContacto() {
  const QString para = para_->text();
  bool hallado = false;
  if (!para.isEmpty()) {
    data::DB_Dll& base = data::Session::current().gDB();
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT Contacto AS Nombre_y_Apellido, Cargo, Telefono, email FROM vt_e_mail WHERE email = ") +
                  db::textLiteral(para.trimmed());
    base.AbrirRecordset(sql, rs);
    if (rs.State() != db::adStateClosed && !rs.EOF()) {
      hallado = true;
      PonValorContacto(*txtNombre_, db::fieldText(rs, "Nombre_y_Apellido"));
      PonValorContacto(*txtCargo_, db::fieldText(rs, "Cargo"));
      PonValorContacto(*txtTelefono_, db::fieldText(rs, "Telefono"));
    }
    base.CierraRecordset(rs);
  }
  if (!hallado)
    for (QLineEdit* c : {txtNombre_, txtCargo_, txtTelefono_}) PonIndicacion(*c);
  if (EsModoPrueba(data::Session::current().ParametroAdicional)) {
    asunto_->setText(AsuntoPrueba());
    mensaje_->setPlainText(MensajePrueba());
  }
}

int FrmEnviar::ObtenerIdContacto(const QString& EMail) {
  data::DB_Dll& base = data::Session::current().gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT IdContacto FROM MA_CONTACTOS WHERE email = ") + db::textLiteral(para_->text().trimmed()) +
                QStringLiteral(" OR email = ") + db::textLiteral(EMail.trimmed());
  base.AbrirRecordset(sql, rs);
  if (rs.State() == db::adStateClosed)
    throw rt::RuntimeError(3704, QStringLiteral("No se pudieron leer los contactos"), QStringLiteral("ObtenerIdContacto"));
  const int id = rs.EOF() ? 0 : db::fieldText(rs, "IdContacto", db::Blanks::Trimmed).toInt();
  base.CierraRecordset(rs);
  return id;
}

void FrmEnviar::GrabarContacto(const QString& EMail, const QString& Cuenta, const QString& NombreCuenta) {
  if (para_->text().trimmed() == QLatin1String("Seleccion Multiple")) return;
  data::DB_Dll& base = data::Session::current().gDB();
  common::StepRunner paso(QStringLiteral("GrabarContacto"));
  bool existe = false;
  int id = 0;
  QString nombre, cargo, celular, correo = EMail;
  const auto sinApostrofes = [](QString v) { return v.remove(QLatin1Char('\'')); };
  paso.ejecuta([&] {
    paso([&] {
      db::Recordset rs;
      QString sql = QStringLiteral("SELECT email FROM vt_e_mail WHERE email = ") + db::textLiteral(para_->text().trimmed()) +
                    QStringLiteral(" OR email = ") + db::textLiteral(EMail.trimmed());
      base.AbrirRecordset(sql, rs);
      if (rs.State() == db::adStateClosed)
        throw rt::RuntimeError(3704, QStringLiteral("No se pudieron leer los contactos"), QStringLiteral("GrabarContacto"));
      existe = !rs.EOF();
      base.CierraRecordset(rs);
    });
    paso([&] { id = existe ? ObtenerIdContacto(EMail) : 0; });
    if (id != 0 && NombreCuenta.isEmpty()) return;
    paso([&] {
      nombre = TextoContacto(txtNombre_);
      cargo = TextoContacto(txtCargo_);
      celular = TextoContacto(txtTelefono_);
      if (correo.isEmpty()) correo = para_->text().trimmed();
      if (nombre.isEmpty()) nombre = NombreCuenta;
    });
    paso([&] {
      QStringList sentencias;
      common::AgregaValorSQL(QStringLiteral("Nombre_y_Apellido"), sinApostrofes(nombre), QStringLiteral("'"), true);
      common::AgregaValorSQL(QStringLiteral("Cargo"), sinApostrofes(cargo), QStringLiteral("'"), false);
      common::AgregaValorSQL(QStringLiteral("CELULAR"), sinApostrofes(celular), QStringLiteral("'"), false);
      common::AgregaValorSQL(QStringLiteral("email"), sinApostrofes(correo), QStringLiteral("'"), false);
      common::ArmaSentencia(common::ParesSQL(), sentencias, QStringLiteral("MA_CONTACTOS"), id != 0,
                            id != 0 ? QStringLiteral("idcontacto = ") + QString::number(id) : QString());
      bool error = false;
      long nativo = 0;
      common::GActualizarDatoScript(sentencias, error, nativo);
    });
    if (Cuenta.trimmed().isEmpty()) return;
    paso([&] {
      const int contacto = ObtenerIdContacto(EMail);
      db::Recordset rs;
      QString sql = QStringLiteral("SELECT IDCONTACTO FROM MA_CONTACTOS_CUENTAS WHERE IDCONTACTO = ") + QString::number(contacto) +
                    QStringLiteral(" AND CUENTA = ") + db::textLiteral(Cuenta.trimmed());
      base.AbrirRecordset(sql, rs);
      if (rs.State() == db::adStateClosed)
        throw rt::RuntimeError(3704, QStringLiteral("No se pudieron leer las cuentas del contacto"), QStringLiteral("GrabarContacto"));
      const bool enlazado = !rs.EOF();
      base.CierraRecordset(rs);
      QStringList sentencias;
      common::AgregaValorSQL(QStringLiteral("IDCONTACTO"), QString::number(contacto), QStringLiteral("@"), true);
      common::AgregaValorSQL(QStringLiteral("CUENTA"), sinApostrofes(Cuenta.trimmed()), QStringLiteral("'"), false);
      common::ArmaSentencia(common::ParesSQL(), sentencias, QStringLiteral("MA_CONTACTOS_CUENTAS"), enlazado,
                            enlazado ? QStringLiteral("IDCONTACTO = ") + QString::number(contacto) + QStringLiteral(" AND CUENTA = ") +
                                           db::textLiteral(Cuenta.trimmed())
                                     : QString());
      bool error = false;
      long nativo = 0;
      common::GActualizarDatoScript(sentencias, error, nativo);
    });
  });
}

}  // namespace sending
