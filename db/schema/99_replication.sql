-- Replication to points of sale: the table families a point of sale is kept out of.
ALTER TABLE V_TA_TPV ADD OL_ExceptoArticulos bit NULL
GO
ALTER TABLE V_TA_TPV ADD OL_ExceptoPrecios bit NULL
GO
ALTER TABLE V_TA_TPV ADD OL_ExceptoCuentas bit NULL
GO
ALTER TABLE V_TA_TPV ADD OL_ExceptoTablas bit NULL
GO

-- The central server's table of points of sale has this same shape: the terminal's customer
-- identifier there, its account in the remote database, and that database and server.
ALTER TABLE V_TA_TPV ADD idcliente varchar(250) NULL
GO
ALTER TABLE V_TA_TPV ADD CodCliente varchar(15) NULL
GO
ALTER TABLE V_TA_TPV ADD baseServidor varchar(255) NULL
GO
ALTER TABLE V_TA_TPV ADD serverRemoto varchar(255) NULL
GO

-- The central server's customer accounts, as its account-data procedure reads them (the
-- embedded engine's stand-in of that procedure reads this table).
CREATE TABLE CUENTAS_NUBE (
  Cuenta varchar(250) NOT NULL PRIMARY KEY,
  FtpServer varchar(250) NULL,
  FtpUser varchar(250) NULL,
  FtpPass varchar(150) NULL,
  IdCliente varchar(250) NULL
)
GO
