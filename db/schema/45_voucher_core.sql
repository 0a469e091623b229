-- The voucher tables that several areas extend. Each area adds its own columns with
-- ALTER TABLE ... ADD in its own file (numbered after this one), so this file keeps only keys.

-- Voucher types: one row per type and series.
CREATE TABLE V_TA_CPTE (
  CODIGO varchar(4) NOT NULL,
  TALONARIO int NOT NULL DEFAULT 1,
  DESCRIPCION varchar(50) NULL,
  CONSTRAINT PK_V_TA_CPTE PRIMARY KEY (CODIGO, TALONARIO)
)
GO

-- Sales voucher headers: type, point of sale + number + letter (13 characters), complement.
CREATE TABLE V_MV_CPTE (
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  CONSTRAINT PK_V_MV_CPTE PRIMARY KEY (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
)
GO

-- The article master.
CREATE TABLE V_MA_ARTICULOS (
  IDARTICULO varchar(25) NOT NULL PRIMARY KEY,
  DESCRIPCION varchar(100) NULL
)
GO

-- Print settings per voucher type and letter, for one workstation (USUARIO = machine name, "|",
-- login user) or for all (USUARIO null): printer, copies, lines of the printed form, default
-- destination. Read by the line-capacity check, the type change and the print flow.
CREATE TABLE TA_CONFIG_IMP_CPTE (
  ID int NOT NULL PRIMARY KEY,
  TC varchar(4) NOT NULL,
  LETRA varchar(1) NULL,
  USUARIO varchar(100) NULL,
  impresora varchar(255) NULL,
  CantCopias smallint NULL,
  CANTLINEAS int NULL,
  DestinoDefault varchar(50) NULL
)
GO
CREATE INDEX IX_TA_CONFIG_IMP_CPTE_TC ON TA_CONFIG_IMP_CPTE (TC, LETRA, ID)
GO

-- Article lines of the sales vouchers (each area adds its columns).
CREATE TABLE V_MV_CPTEINSUMOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  IDARTICULO varchar(25) NULL
)
GO
CREATE INDEX IX_V_MV_CPTEINSUMOS_CPTE ON V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
GO

-- Additional customer data (classification, sellers, conditions): one row per account.
CREATE TABLE MA_CUENTASADIC (
  CODIGO varchar(15) NOT NULL PRIMARY KEY
)
GO

-- Sellers.
CREATE TABLE V_TA_VENDEDORES (
  IDVENDEDOR varchar(4) NOT NULL PRIMARY KEY,
  DESCRIPCION varchar(50) NULL
)
GO

-- Price-list headers.
CREATE TABLE V_MA_PRECIOSCAB (
  IDLISTA varchar(4) NOT NULL PRIMARY KEY,
  DESCRIPCION varchar(50) NULL
)
GO

-- Vouchers authorised as electronic: type and point of sale + number + letter.
CREATE TABLE V_MV_CPTE_ELECTRONICOS (
  tc varchar(4) NOT NULL,
  idcomprobante varchar(13) NOT NULL,
  CONSTRAINT PK_V_MV_CPTE_ELECTRONICOS PRIMARY KEY (tc, idcomprobante)
)
GO
