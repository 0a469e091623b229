#pragma once
// The data-access object: one database connection and every operation the system performs on
// it (recordsets with reconnection, statements, SQL literals, confidentiality synonyms, single-
// fact lookups, the object's own error dialog and settings reader).

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Value.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

namespace helper {
class ClsDialogoArchivo;
}

namespace data {

class frmAcceso;

class DB_Dll {
 public:
  DB_Dll();
  ~DB_Dll();
  DB_Dll(const DB_Dll&) = delete;
  DB_Dll& operator=(const DB_Dll&) = delete;

  // Public variables, in the order the class declares them.
  helper::ClsDialogoArchivo& CmdDlg();  // created on first use
  bool gOpenFlag = false;
  rt::Value gIgnoraPassWord;
  QString gProveedor;
  QString gServidor;
  QString gDbName;
  QString gUsuario;
  bool gEsAdmin = false;
  QString gUserPassWord;
  QString gConnString;
  QString gExtended;
  QString gLogErr;
  db::Connection& gCnn();  // created on first use

  QString pJETOLEDB40() const { return QStringLiteral("Microsoft.Jet.OLEDB.4.0"); }
  QString pJETOLEDB35() const { return QStringLiteral("Microsoft.Jet.OLEDB.3.51"); }
  QString pSQLOLEDB() const { return QStringLiteral("SQLOLEDB"); }
  // The embedded engine's provider and server name (a server "SQLITE", any case, selects it).
  static QString pSQLITE() { return QStringLiteral("SQLITE"); }
  static QString pORAOLEDB() { return QStringLiteral("OraOLEDB.Oracle.1"); }

  // Connection.
  void OpenServerADODB(bool PideParametrosSQL, long lCursor, const QString& ConnString, bool ValidaAdmin,
                       bool MuestraError);
  void ReintentaConectar();
  void OpenLocalADODB(const QString& ConnString, const QString& CadenaID, const QString& CadenaPWD);
  // The connection text OpenServerADODB builds from gServidor, gDbName, gUsuario,
  // gUserPassWord and gExtended (Oracle, the embedded engine or SQL Server).
  QString ArmaCadenaConexion() const;
  // Oracle is told by the provider the connection text names, never by "ORACLE" elsewhere in it.
  static bool EsOracle(const db::Connection& connection);
  static bool EsSqlite(const QString& servidor);

  // Recordsets, statements and the error dialog.
  void AbrirRecordset(QString& SentenciaSQL, db::Recordset& Lrcs, db::Connection* Conexionactiva = nullptr,
                      int CursorType = 0, int LockType = 1, int Options = -1, bool ConvOracle = true);
  void CierraRecordset(db::Recordset& LrcsTemp);
  // The server's date and time to the second when the open connection's engine keeps this
  // machine's clock (the embedded engine): read without a statement, as getDate() answers there.
  bool HoraLocalDelMotor(QDateTime& fecha);
  // Whether a query gives a row: opened as AbrirRecordset opens it, tested and closed. A query
  // that could not be opened (AbrirRecordset has said why) gives none, or raises as a closed
  // recordset does with SiNoAbre::Levanta.
  enum class SiNoAbre { SinFila, Levanta };
  bool HayFila(QString SentenciaSQL, SiNoAbre siNoAbre = SiNoAbre::SinFila, db::Connection* Conexionactiva = nullptr,
               int CursorType = 0, int LockType = 1, int Options = -1, bool ConvOracle = true);
  // The same query's first row: `Campo` as text (db::fieldText), empty without a row.
  QString TextoPrimeraFila(QString SentenciaSQL, const QString& Campo, SiNoAbre siNoAbre = SiNoAbre::SinFila,
                           db::Connection* Conexionactiva = nullptr, int CursorType = 0, int LockType = 1,
                           int Options = -1, bool ConvOracle = true);
  // Never raises; callers judge the outcome from gCnn().errors().
  void EjecutaConsultaSQL(QString& SentenciaSQL, long& RecordsAffected, db::Recordset* Lrcs = nullptr);
  // A statement written again and again with other values (the action log's row at every line):
  // "?" markers outside quoted texts and their values, prepared once by the engine instead of
  // read and converted each time. The same failures and messages as EjecutaConsultaSQL; on
  // Oracle the values are written into the text as SQLValue literals and it goes that road.
  void EjecutaConsultaSQLValores(const QString& SentenciaSQL, const QList<rt::Value>& Valores, long& RecordsAffected);
  int TratamientoErrores(const rt::RuntimeError& CodErr, int Botones = 18, const QString& Rutina = QString());
  // The log file TratamientoErrores writes to: ArchivoErrores, else KVERR.LOG in the program folder.
  QString ArchivoLogErrores() const;
  // Transaction control (BEGIN/COMMIT/ROLLBACK/SAVE TRAN...) told by the leading keywords of
  // any statement of the text, outside quoted texts.
  static bool EsSentenciaTransaccion(const QString& sql);
  QString ArchivoErrores() const { return gLogErr; }
  void setArchivoErrores(const QString& file) { gLogErr = file; }

  // SQL literals and identifiers.
  QString SQLValue(const rt::Value& value, const QString& kind);
  void AddField(const QString& Tabla, const QString& Campo, const QString& Tipo, bool PermiteNulos,
                const std::optional<QString>& ValorDefault = std::nullopt);
  static bool adodate(int Qtype);
  static bool ADOText(int Qtype);
  static bool ADONumeric(int Qtype);
  static bool ADOCurrency(int Qtype);
  static bool ADOBoolean(int Qtype);
  static QString ADOComilla(int Qtype);
  static QString stSTF(QString& rsName, bool rnPart);
  static QString AddBrackets(const QString& rObjName);
  static QString StripConnect(const QString& rsTblName);
  static QString StripBrackets(const QString& rsObjName);
  static QString StripOwner(QString& rsTblName);
  static QString StripFileName(const QString& rsFileName);

  // Confidentiality synonyms, applied to the statement and never inside its quoted texts; the
  // "@Admin_" marker likewise.
  QString SS_TSinonimos(const QString& sql) const;
  static bool TieneMarcaAdmin(const QString& sql);
  static QString QuitaMarcaAdmin(const QString& sql);
  // The text with every quoted literal left empty (''), for looking at its words.
  static QString SinTextos(const QString& sql);
  bool confidencialidad() const { return confidencialidad_; }
  void setConfidencialidad(bool on) { confidencialidad_ = on; }
  // The family program running (the stock-card and stock-report programs keep the real
  // warehouse table); the sales program unless told otherwise.
  static QString programaVentas() { return QStringLiteral("V_MV_VENTAS"); }
  static QString programaFichaStock() { return QStringLiteral("V_MV_FICHASTOCK"); }
  static QString programaInformeStock() { return QStringLiteral("V_RP_STOCK"); }
  const QString& programa() const { return programa_; }
  void setPrograma(const QString& name) { programa_ = name; }

  // The Oracle dialect (DB_DllOracle.cpp). ORACLE_Dicc converts one text on an Oracle
  // connection (the provider tells) and returns any other unchanged; ConvierteOracle is the
  // conversion itself. Both raise 5 on an unclosed apostrophe or a "top" without its limit.
  // EjecutaScriptOracle runs a batch statement by statement, the transaction statements as
  // calls on the connection, adding every count to RecordsAffected; it consumes `sql` and
  // raises the connection's failures.
  QString ORACLE_Dicc(const QString& sql) const;
  static QString ConvierteOracle(const QString& sql);
  void EjecutaScriptOracle(QString& sql, long& RecordsAffected);
  // The provider's notice that a statement returned no rows.
  static constexpr int32_t kAvisoSinResultado = 265929;
  // A statement holding "SET NOCOUNT" or "IF NOT EXIST" becomes empty (not run); any other
  // comes back unchanged.
  static QString FiltraSentenciaOracle(const QString& sql);

  // Table lookups and schema probes.
  bool ExisteEnTabla(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                     db::Recordset* Lrcs = nullptr, const rt::Value& Tipodato = rt::Value(int32_t(8)),
                     const QString& Condicion = QString(), bool SoloLectura = true);
  bool ExisteEnTablaST(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                       db::Recordset* Lrcs = nullptr, const rt::Value& Tipodato = rt::Value(int32_t(8)),
                       const QString& Condicion = QString(), bool SoloLectura = true);
  QString DatosTabla(const QString& Tabla, const QString& ValorBuscado, const QString& CampoDevuelto,
                     const QString& Campo, const rt::Value& Tipodato = rt::Value(int32_t(8)),
                     const QString& Condicion = QString(), bool UsaTrim = true, bool IgnoraError = false);
  rt::Value BuscaMaximo(const QString& QueTabla, const QString& QueCampo,
                        const std::optional<int>& Tipo = std::nullopt,
                        const std::optional<QString>& Condicion = std::nullopt);
  double BuscaMinimo(const QString& QueTabla, const QString& QueCampo, const std::optional<int>& Tipo = std::nullopt,
                     const std::optional<QString>& Condicion = std::nullopt);
  double BuscaUltimoCodigo(const QString& QueTabla, const QString& QueCampo, const std::optional<int>& Tipo,
                           const QString& Condicion);
  bool ExisteTablaDB(const QString& Tabla);
  bool ExisteCampoDB(const QString& Tabla, const QString& Campo);
  bool VerCampoDB(const QString& Tabla, const QString& Campo, bool Agregar, const QString& Tipo,
                  bool PermiteNulos, const std::optional<QString>& ValorDefault = std::nullopt);

  // The object's own settings reader on its own connection ("TA_CONFIGURACION").
  QString Cfg(const QString& Campo, QString& ValorAux);
  QString Cfg(const QString& Campo) { QString aux; return Cfg(Campo, aux); }

  // Both no-ops kept for their callers.
  void QConsulta(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&) {}
  void QGridConsulta(const QString&, const QString&, const QString&, const QString&, const QString&) {}

 private:
  bool PideParametros();
  bool OfreceBaseNueva(frmAcceso& form);
  bool reconecta(db::Connection& connection);
  bool transaccionAbierta(db::Connection& connection);
  void anotaTransacciones();

  std::unique_ptr<db::Connection> cnn_;
  std::unique_ptr<helper::ClsDialogoArchivo> cmdDlg_;
  bool confidencialidad_ = false;
  QString programa_ = programaVentas();
  int transaccionesConocidas_ = 0;  // last level seen after a transaction statement
};

}  // namespace data
