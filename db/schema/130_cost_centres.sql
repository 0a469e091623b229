-- Cost centres: the distribution of an entry line's amount over cost centres, and the
-- reconciliation periods the save's guard reads.

-- One row per cost centre's share of an entry line (the table's first columns are in
-- 60_accounting.sql; IDCCOSTO stays, unused).
ALTER TABLE MV_ASIENTOSCCOSTO ADD [DEBE-HABER] varchar(1) NULL
GO
ALTER TABLE MV_ASIENTOSCCOSTO ADD Moneda varchar(4) NULL
GO
ALTER TABLE MV_ASIENTOSCCOSTO ADD Fecha datetime NULL
GO
ALTER TABLE MV_ASIENTOSCCOSTO ADD CCosto varchar(4) NULL
GO
ALTER TABLE MV_ASIENTOSCCOSTO ADD Porcentaje float NULL
GO

-- The account's distribution table (a CODIGO of MA_CUENTAS_CCDIST; blank or null: none) and
-- whether it uses cost centres at all.
ALTER TABLE MA_CUENTAS ADD CC_DIST varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD USACCOSTOS bit NULL
GO

-- A heading cost centre groups others and is never assigned to a line.
ALTER TABLE TA_CCOSTO ADD TITULO bit NULL
GO

-- The cost centres of an account; the first row's flags speak for the account.
CREATE TABLE MA_CUENTASCCOSTO (
  CODIGO varchar(15) NOT NULL,
  CCOSTO varchar(4) NOT NULL,
  PORCENTAJE float NULL,
  PIDECONFIRMACION bit NULL,
  VARIABLEPORUD bit NULL
)
GO
CREATE INDEX IX_MA_CUENTASCCOSTO_Codigo ON MA_CUENTASCCOSTO (CODIGO)
GO
-- The save asks for each entry line whether the trimmed code has rows.
CREATE INDEX IX_MA_CUENTASCCOSTO_CodigoRecortado ON MA_CUENTASCCOSTO (LTRIM(RTRIM(CODIGO)) COLLATE SRVCI)
GO

-- The cost centres of an account for one business unit (VARIABLEPORUD).
CREATE TABLE MA_CUENTASCCOSTO_UNEG (
  CODIGO varchar(15) NOT NULL,
  UNEGOCIO varchar(4) NOT NULL,
  CCOSTO varchar(4) NOT NULL,
  PORCENTAJE float NULL
)
GO
CREATE INDEX IX_MA_CUENTASCCOSTO_UNEG_Codigo ON MA_CUENTASCCOSTO_UNEG (CODIGO, UNEGOCIO)
GO

-- Distribution tables: one row per table and cost centre.
CREATE TABLE MA_CUENTAS_CCDIST (
  CODIGO varchar(4) NOT NULL,
  NOMBRE varchar(50) NULL,
  CONCEPTO varchar(100) NULL,
  CCOSTO varchar(4) NOT NULL,
  PORCENTAJE float NULL,
  PIDECONFIRMACION bit NULL
)
GO
CREATE INDEX IX_MA_CUENTAS_CCDIST_Codigo ON MA_CUENTAS_CCDIST (CODIGO)
GO

-- The finished reconciliations of accounts, one row per account and period (both ends
-- inclusive). On a server this is the bank-reconciliation program's view; here a table of the
-- same columns stands in for it.
CREATE TABLE VT_CUENTAS_CONC (
  IDCONCILIACION int NOT NULL,
  CUENTA varchar(15) NOT NULL,
  FECHAD datetime NOT NULL,
  FECHAH datetime NOT NULL
)
GO
CREATE INDEX IX_VT_CUENTAS_CONC_Cuenta ON VT_CUENTAS_CONC (CUENTA)
GO
