-- The partial-text search and the lookup by table name: the customers' second view, and code
-- tables whose keys follow their names.

-- Customers as a seller's workstation lists them (in a server installation a view of the
-- family with its own restrictions).
CREATE VIEW VT_CLIENTESvs AS SELECT * FROM MA_CUENTAS WHERE TIPOVISTA = 'CL'
GO

-- V_TA_RUBROS comes with the voucher's article tables (52_voucher_articles.sql).

CREATE TABLE V_TA_ORIGEN (
  IDorigen varchar(4) NOT NULL PRIMARY KEY,
  DESCRIPCION varchar(50) NULL
)
GO

CREATE TABLE TA_CODIGOSPOSTALES (
  cp varchar(8) NOT NULL PRIMARY KEY,
  LOCALIDAD varchar(50) NULL
)
GO
