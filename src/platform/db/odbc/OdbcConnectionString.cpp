#include "platform/db/odbc/OdbcConnectionString.h"

#include <QtGlobal>

namespace db::odbc {

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

bool keyIs(const QString& key, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (key.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool hasItem(const QList<ConnectionItem>& items, std::initializer_list<const char*> keys) {
  for (const ConnectionItem& it : items)
    if (keyIs(it.key, keys)) return true;
  return false;
}

QString envValue(const char* name) { return qEnvironmentVariable(name).trimmed(); }

QString bracedDriver(const QString& name) {
  QString n = name;
  n.replace(QLatin1String("}"), QLatin1String("}}"));
  return QLatin1Char('{') + n + QLatin1Char('}');
}

// "tcp:host,port" and "(local)\instance" as FreeTDS takes them; "host,port" and
// "host\instance" it understands as they stand.
QString freeTdsServer(QString server) {
  if (server.startsWith(QLatin1String("tcp:"), Qt::CaseInsensitive)) server = server.mid(4).trimmed();
  qsizetype cut = server.indexOf(QLatin1Char('\\'));
  qsizetype comma = server.indexOf(QLatin1Char(','));
  if (cut < 0 || (comma >= 0 && comma < cut)) cut = comma;
  QString host = cut < 0 ? server : server.left(cut);
  const QString rest = cut < 0 ? QString() : server.mid(cut);
  if (host.trimmed() == QLatin1String(".") || host.trimmed().compare(QLatin1String("(local)"), Qt::CaseInsensitive) == 0)
    host = QStringLiteral("127.0.0.1");
  return host.trimmed() + rest.trimmed();
}

bool truthy(const QString& v) {
  return keyIs(v, {"SSPI", "true", "yes"});
}

OdbcConnectionText failure(const QString& message) {
  OdbcConnectionText r;
  r.ok = false;
  r.error = message;
  return r;
}

int parseTimeout(const QList<ConnectionItem>& items) {
  const QString t = itemValue(items, {"Connect Timeout", "Connection Timeout"});
  if (t.isNull()) return -1;
  bool ok = false;
  const int seconds = t.toInt(&ok);
  return ok && seconds >= 0 ? seconds : -1;
}

OdbcConnectionText sqlServerText(const QList<ConnectionItem>& items) {
  const QString server = itemValue(items, {"Server", "Data Source", "Address", "Addr", "Network Address"});
  if (server.trimmed().isEmpty())
    return failure(QStringLiteral("La cadena de conexión no indica el servidor."));
  QString driver = envValue(kSqlServerDriverVariable);
  if (driver.isEmpty()) driver = QLatin1String(kDefaultSqlServerDriver);

  const QString database = itemValue(items, {"Database", "Initial Catalog"});
  QString text = QStringLiteral("DRIVER=") + bracedDriver(driver) + QStringLiteral(";SERVER=") +
                 quoteOdbcValue(freeTdsServer(server)) + QLatin1Char(';');
  if (!database.isEmpty()) text += QStringLiteral("DATABASE=") + quoteOdbcValue(database) + QLatin1Char(';');
  const QString trusted = itemValue(items, {"Integrated Security", "Trusted_Connection"});
  if (!trusted.isNull() && truthy(trusted)) {
    text += QStringLiteral("Trusted_Connection=Yes;");
  } else {
    text += QStringLiteral("UID=") + quoteOdbcValue(itemValue(items, {"UId", "User Id", "UserId", "User", "User Name"})) +
            QStringLiteral(";PWD=") + quoteOdbcValue(itemValue(items, {"Pwd", "Password"})) + QLatin1Char(';');
  }
  // Texts travel as UTF-8 between us and the driver, whatever the server's code page.
  text += QStringLiteral("TDS_Version=7.4;ClientCharset=UTF-8;");
  const QString app = itemValue(items, {"Application Name", "App"});
  if (!app.isEmpty()) text += QStringLiteral("APP=") + quoteOdbcValue(app) + QLatin1Char(';');
  const QString wsid = itemValue(items, {"Workstation ID", "WSID"});
  if (!wsid.isEmpty()) text += QStringLiteral("WSID=") + quoteOdbcValue(wsid) + QLatin1Char(';');

  OdbcConnectionText r;
  r.ok = true;
  r.kind = ServerKind::SqlServer;
  r.text = text;
  r.loginTimeoutSeconds = parseTimeout(items);
  return r;
}

OdbcConnectionText oracleText(const QList<ConnectionItem>& items) {
  const QString driver = envValue(kOracleDriverVariable);
  if (driver.isEmpty())
    return failure(QStringLiteral("No está configurado el controlador ODBC de Oracle: indíquelo en la "
                                  "variable de entorno %1.").arg(QLatin1String(kOracleDriverVariable)));
  OdbcConnectionText r;
  r.ok = true;
  r.kind = ServerKind::Oracle;
  r.text = QStringLiteral("DRIVER=") + bracedDriver(driver) + QStringLiteral(";DBQ=") +
           quoteOdbcValue(itemValue(items, {"Data Source", "DBQ", "Server"})) + QStringLiteral(";UID=") +
           quoteOdbcValue(itemValue(items, {"User Id", "UId", "UserId", "User", "User Name"})) +
           QStringLiteral(";PWD=") + quoteOdbcValue(itemValue(items, {"Password", "Pwd"})) + QLatin1Char(';');
  r.loginTimeoutSeconds = parseTimeout(items);
  return r;
}

// The text as it stands, less the Provider item.
OdbcConnectionText passThroughText(const QString& text, const QList<ConnectionItem>& items) {
  QString out = text;
  for (qsizetype i = items.size() - 1; i >= 0; --i) {
    const ConnectionItem& it = items[i];
    if (!keyIs(it.key, {"Provider"})) continue;
    qsizetype end = it.end;
    while (end < out.size() && (isBlank(out[end]) || out[end] == QLatin1Char(';'))) ++end;
    out.remove(it.begin, end - it.begin);
  }
  OdbcConnectionText r;
  r.ok = true;
  r.kind = ServerKind::PassThrough;
  r.text = out.trimmed();
  r.loginTimeoutSeconds = parseTimeout(items);
  return r;
}

}  // namespace

QString itemValue(const QList<ConnectionItem>& items, std::initializer_list<const char*> keys) {
  for (const ConnectionItem& it : items)
    if (keyIs(it.key, keys)) return it.value.isNull() ? QString(QLatin1String("")) : it.value;
  return QString();
}

QString quoteOdbcValue(const QString& value) {
  const bool needs = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('{')) ||
                     value.contains(QLatin1Char('}')) ||
                     (!value.isEmpty() && (isBlank(value.front()) || isBlank(value.back())));
  if (!needs) return value;
  QString v = value;
  v.replace(QLatin1String("}"), QLatin1String("}}"));
  return QLatin1Char('{') + v + QLatin1Char('}');
}

OdbcConnectionText translateConnectionString(const QString& adoText) {
  const QList<ConnectionItem> items = parseConnectionItems(adoText);
  const QString provider = itemValue(items, {"Provider"}).trimmed();
  if (!provider.isNull() && !provider.isEmpty()) {
    const QString p = provider.toLower();
    if (p.startsWith(QLatin1String("sqloledb")) || p.startsWith(QLatin1String("sqlncli")) ||
        p.startsWith(QLatin1String("msoledbsql")))
      return sqlServerText(items);
    if (p.contains(QLatin1String("oraoledb")) || p.startsWith(QLatin1String("msdaora")))
      return oracleText(items);
    if (p.startsWith(QLatin1String("msdasql"))) return passThroughText(adoText, items);
    return failure(QStringLiteral("El proveedor de datos \"%1\" no está disponible en este sistema.").arg(provider));
  }
  if (hasItem(items, {"Driver", "DSN", "FileDSN"})) return passThroughText(adoText, items);
  if (hasItem(items, {"Server", "Address", "Addr", "Network Address"})) return sqlServerText(items);
  return failure(QStringLiteral("La cadena de conexión no indica el proveedor ni el controlador ODBC."));
}

QString redactConnectionString(const QString& text) {
  QString out = text;
  const QList<ConnectionItem> items = parseConnectionItems(text);
  for (qsizetype i = items.size() - 1; i >= 0; --i) {
    const ConnectionItem& it = items[i];
    if (!keyIs(it.key, {"Pwd", "Password"})) continue;
    out.replace(it.valueBegin, it.valueEnd - it.valueBegin, QStringLiteral("****"));
  }
  return out;
}

}  // namespace db::odbc
