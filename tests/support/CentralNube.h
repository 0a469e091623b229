#pragma once
// The central server of a customer account and the database of its distribution centre, each a
// SQLite file: the account "K1" (customer identifier "C001") with its FTP data, and the terminal
// "12" listed for it with the account "CL01" and the name "Sucursal Norte" in the remote
// database. `ajustes()` is the terminal's settings rows that point it at both.

#include "support/TestDatabase.h"

#include <QString>

namespace testsupport {

struct CentralNube {
  CentralNube() {
    central.execute(QStringLiteral("INSERT INTO CUENTAS_NUBE (Cuenta, FtpServer, FtpUser, FtpPass, IdCliente) VALUES "
                                   "('K1', 'ftp.central', 'usuario1', 'cl''ave', 'C001')"));
    central.execute(QStringLiteral("INSERT INTO V_TA_TPV (Codigo, Descripcion, idcliente, CodCliente, baseServidor, serverRemoto) "
                                   "VALUES (' 12', 'Sucursal Norte', 'C001', 'CL01', ") +
                    literal(remota.path()) + QStringLiteral(", 'SQLITE')"));
  }

  static QString literal(const QString& s) {
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
  }
  static QString fila(const char* clave, const QString& valor) {
    return QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE Clave = '") + QLatin1String(clave) +
           QStringLiteral("'\nINSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', '") +
           QLatin1String(clave) + QStringLiteral("', ") + literal(valor) + QStringLiteral(", 0)\n");
  }
  // The central server's login (family settings), the account key and the terminal's code.
  QString ajustes() const {
    return fila("grServer", QStringLiteral("SQLITE")) + fila("grdbname", central.path()) + fila("gruser", QStringLiteral("central")) +
           fila("grpass", QStringLiteral("clave")) + fila("CUENTA_NUBE", QStringLiteral("K1")) +
           fila("TPV_CODIGO", QStringLiteral("12"));
  }

  TestDatabase central, remota;
};

}  // namespace testsupport
