#pragma once
// A fresh session on a temporary database for the registration window: the operator and the
// workstation set, settings and rows as the test gives them, scripted dialogs, and the run's
// window unloaded (its saves done) before the database goes.

#include "articles/FrmArtAlta.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace artaltatest {

inline QString config(const QString& clave, const QString& valor) {
  return QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', '") + clave +
         QStringLiteral("', '") + valor + QStringLiteral("')\n");
}

// An article row: code fitted as the system writes it, then the columns given ("COSTO=100").
inline QString articulo(const QString& codigo, const QString& descripcion, const QStringList& columnas = {}) {
  QString nombres = QStringLiteral("IDARTICULO, DESCRIPCION");
  QString valores = QStringLiteral("'") + codigo.rightJustified(25, QLatin1Char(' ')) + QStringLiteral("', '") +
                    descripcion + QStringLiteral("'");
  for (const QString& c : columnas) {
    const int igual = c.indexOf(QLatin1Char('='));
    nombres += QStringLiteral(", ") + c.left(igual);
    valores += QStringLiteral(", ") + c.mid(igual + 1);
  }
  return QStringLiteral("INSERT INTO V_MA_ARTICULOS (") + nombres + QStringLiteral(") VALUES (") + valores +
         QStringLiteral(")\n");
}

class Sesion {
 public:
  explicit Sesion(const QString& filas = QString()) : db(filas) {
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    base.gCnn().Open(db.connectionString());
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.gConnString = db.connectionString();
    base.gOpenFlag = true;
    data::Session::current().UsuarioLogeado = QStringLiteral("OPERADOR");
    data::Session::current().ClaveEstacion = QStringLiteral("PC1|CAJERO");
  }
  ~Sesion() {
    articles::FrmArtAlta::Descarga();
    data::Session::reset();
  }

  void setCfg(const QString& clave, const QString& valor) {
    db.execute(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = '") + clave + QStringLiteral("'\n") +
               config(clave, valor));
  }
  articles::FrmArtAlta& f() { return articles::FrmArtAlta::Ventana(); }
  articles::EstadoArtAlta& e() { return articles::estadoArtAlta(); }
  QLineEdit& campo(const char* dataField) { return *f().Campo(QLatin1String(dataField)); }
  // The article row of `codigo` into RsArticulo, as the barcode check finds it.
  void busca(const QString& codigo) {
    QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS WHERE IDARTICULO = '") +
                  codigo.rightJustified(25, QLatin1Char(' ')) + QStringLiteral("'");
    data::gDB().AbrirRecordset(sql, f().RsArticulo);
  }

  testsupport::TestDatabase db;
  testsupport::ScriptedDialogs dialogs;
};

}  // namespace artaltatest
