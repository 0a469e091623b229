// DB_Dll: state, connection texts, opening and reconnecting.
#include "data/DB_Dll.h"

#include "platform/runtime/StepProtocol.h"
#include "data/BaseNueva.h"
#include "data/frmAcceso.h"
#include "platform/db/Errors.h"
#include "platform/db/SchemaLoader.h"
#include "platform/helper/ClsDialogoArchivo.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

using namespace helper;

namespace data {

namespace {

const QString kCR = QStringLiteral("\r");

// A value as a connection-text item holds it (the one writer, read back by db::connectionItem).
QString valorItem(const QString& v) { return db::connectionValue(v); }

bool esVerdadero(const rt::Value& v) {
  if (v.isEmpty() || v.isNull()) return false;
  try {
    return rt::CBool(v);
  } catch (const rt::RuntimeError&) {
    return false;
  }
}

// The database a ready connection text names: from "Database" (any case) up to the first ";",
// the trimmed text after its first "=". Nothing when no ";" follows.
bool baseDeCadena(const QString& text, QString& out) {
  const int at = text.indexOf(QLatin1String("Database"), 0, Qt::CaseInsensitive);
  if (at < 0) return false;
  const int semi = text.indexOf(QLatin1Char(';'), at);
  if (semi < 0) return false;
  const QString item = text.mid(at, semi - at);
  const int eq = item.indexOf(QLatin1Char('='));
  if (eq < 0) return false;
  out = item.mid(eq + 1).trimmed();
  return true;
}

// An embedded database made by an earlier version is brought up to the schema the program
// carries before anything reads it (a server's schema is its administrator's).
void actualizaEsquema(db::Connection& c) {
  const QString esquema = QStringLiteral(":/db/schema");
  if (c.engine() && c.engine()->name() == QLatin1String("SQLite") && QFileInfo::exists(esquema))
    db::SchemaLoader::upgrade(c, esquema);
}

void cierraSinFalla(db::Connection& c) {
  try {
    if (c.State() == db::adStateOpen) c.Close();
  } catch (const rt::RuntimeError&) {
  }
}

}  // namespace

DB_Dll::DB_Dll() = default;
DB_Dll::~DB_Dll() = default;

db::Connection& DB_Dll::gCnn() {
  if (!cnn_) cnn_ = std::make_unique<db::Connection>();
  return *cnn_;
}

ClsDialogoArchivo& DB_Dll::CmdDlg() {
  if (!cmdDlg_) cmdDlg_ = std::make_unique<ClsDialogoArchivo>();
  return *cmdDlg_;
}

bool DB_Dll::EsSqlite(const QString& servidor) {
  return servidor.trimmed().compare(pSQLITE(), Qt::CaseInsensitive) == 0;
}

bool DB_Dll::EsOracle(const db::Connection& connection) {
  // Asked before every statement, of one provider text or two: the last answer is kept.
  thread_local QString ultimo;
  thread_local bool esOracle = false;
  const QString provider = connection.Provider();
  if (provider.isNull() != ultimo.isNull() || provider != ultimo) {
    const QString p = provider.trimmed();
    esOracle = p.contains(QLatin1String("oracle"), Qt::CaseInsensitive) ||
               p.startsWith(QLatin1String("oraoledb"), Qt::CaseInsensitive) ||
               p.startsWith(QLatin1String("msdaora"), Qt::CaseInsensitive);
    ultimo = provider;
  }
  return esOracle;
}

QString DB_Dll::ArmaCadenaConexion() const {
  if (gServidor.contains(QLatin1Char('#')))
    return QStringLiteral("Provider=") + pORAOLEDB() + QStringLiteral(";Data Source=") + valorItem(gDbName) +
           QStringLiteral(";User Id=") + valorItem(gUsuario) + QStringLiteral(";Password=") +
           valorItem(gUserPassWord) + QStringLiteral(";");
  if (EsSqlite(gServidor))
    return QStringLiteral("PROVIDER=") + pSQLITE() + QStringLiteral(";Server=") + pSQLITE() +
           QStringLiteral(";Database =") + valorItem(gDbName) + QStringLiteral(";") + gExtended;
  return QStringLiteral("PROVIDER=") + pSQLOLEDB() + QStringLiteral(";") + QStringLiteral("Server=") +
         valorItem(gServidor) + QStringLiteral(";") + QStringLiteral("Database =") + valorItem(gDbName) +
         QStringLiteral(";") + QStringLiteral("UId=") + valorItem(gUsuario) + QStringLiteral(";") +
         QStringLiteral("Pwd=") + valorItem(gUserPassWord) + QStringLiteral(";") + gExtended;
}

// A file the embedded engine is asked for that does not exist: the shop's own database is
// offered, made with the dialog's operator (ADMIN when blank) as its administrator and the
// password typed. True to go on with the connection (made, or refused: the open then says the
// file is not there), false to ask again (the database could not be made).
bool DB_Dll::OfreceBaseNueva(frmAcceso& form) {
  const QString archivo = form.TxtDbName->text().trimmed();
  if (archivo.isEmpty() || QFileInfo::exists(archivo)) return true;
  const QString operador = form.TxtUserId->text().trimmed().isEmpty() ? QStringLiteral("ADMIN") : form.TxtUserId->text().trimmed().toUpper();
  const int r = ui::MsgBox(QStringLiteral("No existe la base de datos ") + archivo + kCR + kCR +
                               QStringLiteral("¿Desea crearla? Se crea vacía, con la caja 1 y el operador ") + operador +
                               QStringLiteral(" como administrador, con la contraseña escrita."),
                           ui::vbYesNo | ui::vbQuestion, QStringLiteral("Control de Acceso"));
  if (r != ui::vbYes) return true;
  if (form.TxtUserPassword->text().isEmpty()) {
    ui::MsgBox(QStringLiteral("Escriba la contraseña del administrador ") + operador + QStringLiteral(" antes de crear la base."),
               ui::vbExclamation, QStringLiteral("Control de Acceso"));
    return false;
  }
  QString motivo;
  if (!CreaBaseNueva(archivo, operador, form.TxtUserPassword->text(), {}, motivo)) {
    ui::MsgBox(QStringLiteral("No se creó la base de datos:") + kCR + motivo, ui::vbCritical, QStringLiteral("Control de Acceso"));
    return false;
  }
  form.TxtUserId->setText(operador);
  return true;
}

bool DB_Dll::PideParametros() {
  frmAcceso form;
  form.TxtDbName->setText(gDbName);
  form.TxtServidor->setText(gServidor);
  form.TxtUserId->setText(gUsuario);
  form.TxtUserPassword->setText(gUserPassWord);
  // "SQL Server" whatever the server, unless the server already names the embedded engine.
  form.CboPlataformaDB->setCurrentIndex(EsSqlite(gServidor) ? frmAcceso::kSqlite : frmAcceso::kSqlServer);
  for (;;) {
    form.Aceptar = false;
    ui::dialogs().showModal(form);
    if (!form.Aceptar) {
      gOpenFlag = false;
      return false;
    }
    if (form.CboPlataformaDB->currentIndex() != frmAcceso::kSqlite || OfreceBaseNueva(form)) break;
  }
  gOpenFlag = true;
  gDbName = form.TxtDbName->text();
  gServidor = form.TxtServidor->text();
  gUsuario = form.TxtUserId->text();
  gUserPassWord = form.TxtUserPassword->text();
  switch (form.CboPlataformaDB->currentIndex()) {
    case frmAcceso::kOracle:
      gProveedor = pORAOLEDB();
      if (!gServidor.contains(QLatin1Char('#'))) gServidor = QStringLiteral("#") + gServidor;
      break;
    case frmAcceso::kSqlite:
      gProveedor = pSQLITE();
      gServidor = pSQLITE();
      break;
    default:
      gProveedor = pSQLOLEDB();
      break;
  }
  return true;
}

void DB_Dll::OpenServerADODB(bool PideParametrosSQL, long lCursor, const QString& ConnString, bool ValidaAdmin,
                             bool MuestraError) {
  QString baseTomada;
  bool tomoBase = false;
  bool reabrioAbierta = false;  // the one close-and-repeat after "already open" of this call
  // A failed or refused open leaves nothing half made: the flag false and the connection closed
  // (an open connection without its default database would read another database).
  auto falla = [this] {
    gOpenFlag = false;
    cierraSinFalla(gCnn());
  };

  int paso = 1;
  while (paso <= 6) {
    try {
      switch (paso) {
        case 1:
          gOpenFlag = true;
          if (gProveedor.isEmpty()) gProveedor = pSQLOLEDB();
          break;
        case 2:
          if (ConnString.trimmed().isEmpty()) {
            gConnString = ArmaCadenaConexion();
          } else {
            gConnString = ConnString;
            tomoBase = baseDeCadena(ConnString, baseTomada);
          }
          break;
        case 3:
          if (PideParametrosSQL) {
            if (!PideParametros()) {
              falla();
              return;
            }
            gConnString = ArmaCadenaConexion();
          }
          break;
        case 4:
          gCnn().setCursorLocation(static_cast<int>(lCursor));
          gCnn().Open(gConnString);
          actualizaEsquema(gCnn());
          break;
        case 5:
          if (!ValidaAdmin) {
            gEsAdmin = true;
          } else if (!gDbName.trimmed().isEmpty()) {
            gCnn().setDefaultDatabase(gDbName);
            if (ExisteTablaDB(QStringLiteral("TA_USUARIOS"))) {
              if (!MuestraError) {
                gEsAdmin = true;
              } else {
                const QString adm = DatosTabla(QStringLiteral("ta_usuarios"), gUsuario, QStringLiteral("Administrador"),
                                               QStringLiteral("nombre"), rt::Value(int32_t(8)), QString(), true, false);
                gEsAdmin = rt::Val(adm) == 1;
              }
            }
          } else if (tomoBase) {
            gCnn().setDefaultDatabase(baseTomada);
          }
          break;
        case 6:
          if (!gDbName.trimmed().isEmpty()) {
            QString aux;
            confidencialidad_ =
                Cfg(QStringLiteral("SS_CONFIDENCIALIDAD"), aux).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
          }
          break;
      }
      ++paso;
    } catch (const rt::RuntimeError& e) {
      db::Errors& errores = gCnn().errors();
      if (!MuestraError || errores.isEmpty()) {
        if (e.number() == db::err::kObjectOpen && !reabrioAbierta) {
          reabrioAbierta = true;
          cierraSinFalla(gCnn());
          continue;
        }
        if (MuestraError) ui::MsgBox(e.description(), ui::vbOKOnly, QString());
        falla();
        return;
      }
      const db::Error primero = errores.first();
      const QString texto = QStringLiteral(" Estado de Sql: ") + primero.sqlState + kCR +
                            QStringLiteral("Numero de Error: ") + QString::number(primero.number) + kCR +
                            QStringLiteral("Descripcion: ") + primero.description + kCR +
                            QStringLiteral("Codigo Nativo: ") + QString::number(primero.nativeError) + kCR +
                            QStringLiteral(" - Desea Intentarlo Nuevamente??? ");
      const int respuesta = ui::MsgBox(texto, ui::vbYesNo | ui::vbCritical, QStringLiteral(" Error de Conexion a Base de Datos"));
      if (respuesta != ui::vbYes) {
        falla();
        return;
      }
      errores.Clear();
      if (!PideParametros()) {
        falla();
        return;
      }
      gConnString = ArmaCadenaConexion();
      // The operator may have changed the server: a step after the open runs again on a
      // connection opened with the new answers.
      if (paso > 4) {
        cierraSinFalla(gCnn());
        paso = 4;
      }
    }
  }
}

void DB_Dll::ReintentaConectar() { gOpenFlag = reconecta(gCnn()); }

bool DB_Dll::reconecta(db::Connection& c) {
  bool ok = false;
  const int tiempo = c.CommandTimeout();
  const int aislamiento = c.IsolationLevel();
  const QString base = c.DefaultDatabase();  // a closed connection forgets it
  try {
    rt::StepRunner paso(QString(), [&](const rt::RuntimeError& e) -> int {
      if (e.number() == db::err::kObjectClosed) return ui::vbIgnore;  // already closed: no failure
      ok = false;
      if (e.number() == db::err::kGeneralFailure) return 0;  // ends silently
      return utiles().MuestraError(e, QStringLiteral("AbrirRecordset"));
    });
    paso([&] { ok = false; });
    paso([&] { c.setCommandTimeout(5); });
    paso([&] { c.Close(); });
    paso([&] {
      c.setDefaultDatabase(base);
      c.Open(QString());
    });
    paso([&] { ok = c.State() == db::adStateOpen; });
  } catch (const rt::SalirRutina&) {
  }
  // The statements after a reconnection keep the session's time-out and isolation level; the
  // default database is given again to the new open.
  c.setCommandTimeout(tiempo);
  c.setIsolationLevel(aislamiento);
  return ok;
}

void DB_Dll::OpenLocalADODB(const QString& ConnString, const QString& CadenaID, const QString& CadenaPWD) {
  auto eligeArchivo = [this]() -> bool {
    CmdDlg().Titulo = QStringLiteral("Buscar Base de Datos");
    CmdDlg().Filtro = QStringLiteral("Base de Datos SQLite|*.db;*.sqlite;*.sqlite3;*.db3|"
                                     "Base de Datos de Microsoft Access |*.MDB");
    if (!CmdDlg().MuestraAbrir()) return false;
    gDbName = CmdDlg().NombreArchivo;
    return true;
  };

  QString itemClave;
  for (;;) {
    if (gDbName.trimmed().isEmpty() && !eligeArchivo()) {
      gOpenFlag = false;
      return;
    }
    QString texto = ConnString;
    if (texto.isEmpty()) {
      texto = QStringLiteral("PROVIDER=") + pSQLITE() + QStringLiteral(";Server=") + pSQLITE() +
              QStringLiteral(";Data Source =") + valorItem(gDbName) + QStringLiteral(";");
      if (!CadenaID.trimmed().isEmpty()) texto += CadenaID + QStringLiteral("=") + valorItem(gUsuario) + QStringLiteral(";");
      if (!CadenaPWD.trimmed().isEmpty())
        texto += CadenaPWD + QStringLiteral("=") + valorItem(gUserPassWord) + QStringLiteral(";");
      texto += gExtended;
    }
    texto += itemClave;
    try {
      gCnn().Open(texto);
      actualizaEsquema(gCnn());
      gConnString = texto;
      gOpenFlag = true;
      return;
    } catch (const rt::RuntimeError& e) {
      const db::Errors& errores = gCnn().errors();
      const QString estado = errores.isEmpty() ? QString() : errores.first().sqlState.trimmed();
      // A missing, unopenable or misnamed file (the embedded engine says 08001): pick again.
      if (estado == QLatin1String("3024") || estado == QLatin1String("3051") || estado == QLatin1String("3044") ||
          estado == QLatin1String("08001")) {
        if (!eligeArchivo()) {
          gOpenFlag = false;
          return;
        }
        continue;
      }
      if (estado == QLatin1String("3031")) {
        if (esVerdadero(gIgnoraPassWord)) {
          itemClave = QStringLiteral("Jet OLEDB:Database Password=") + valorItem(gUserPassWord) + QStringLiteral(";");
        } else {
          ui::InputBoxRequest pedido;
          pedido.prompt = QStringLiteral("ingrese el password:");
          pedido.title = QStringLiteral("Password Access");
          pedido.password = true;
          const ui::InputBoxResult r = ui::dialogs().inputBox(pedido);
          if (!r.accepted) {  // asking again forever would leave no way out
            gOpenFlag = false;
            return;
          }
          itemClave = QStringLiteral(" Jet OLEDB:Database Password=") + valorItem(r.text) + QStringLiteral(";");
        }
        continue;
      }
      ui::MsgBox(QString::number(e.number()) + QStringLiteral("  ") + e.description(), ui::vbCritical, QString());
      gOpenFlag = false;
      return;
    }
  }
}

}  // namespace data
