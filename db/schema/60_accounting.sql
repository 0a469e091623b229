-- Voucher numbering and the accounting entries: the numbering columns of the voucher types
-- (one row per number series), the family's voucher types, the record of numbers used, the
-- entry lines with their cost-centre lines and journals, and the keys of the movement tables a
-- taken number is looked for in.

-- Number series of the sales voucher types: V_TA_CPTE holds one row per series (CODIGO +
-- TALONARIO). LETRAS lists the letters the series serves, its first one being the default. Per
-- letter L: L_SUC_DEFAULT point of sale, L_ULTIMO_NRO the next number to issue (0: none issued
-- yet), L_NRO_DESDE / L_NRO_HASTA the range, VenceL the range's expiry.
ALTER TABLE V_TA_CPTE ADD LETRAS varchar(7) NULL
GO
ALTER TABLE V_TA_CPTE ADD UNEGOCIO varchar(4) NULL
GO
ALTER TABLE V_TA_CPTE ADD SISTEMA varchar(20) NULL
GO
ALTER TABLE V_TA_CPTE ADD Externo varchar(2) NULL
GO
ALTER TABLE V_TA_CPTE ADD Modificanumeracion varchar(2) NULL
GO
ALTER TABLE V_TA_CPTE ADD A_SUC_DEFAULT int NULL
GO
ALTER TABLE V_TA_CPTE ADD A_ULTIMO_NRO int NULL
GO
ALTER TABLE V_TA_CPTE ADD A_NRO_DESDE int NULL
GO
ALTER TABLE V_TA_CPTE ADD A_NRO_HASTA int NULL
GO
ALTER TABLE V_TA_CPTE ADD VenceA datetime NULL
GO
ALTER TABLE V_TA_CPTE ADD B_SUC_DEFAULT int NULL
GO
ALTER TABLE V_TA_CPTE ADD B_ULTIMO_NRO int NULL
GO
ALTER TABLE V_TA_CPTE ADD B_NRO_DESDE int NULL
GO
ALTER TABLE V_TA_CPTE ADD B_NRO_HASTA int NULL
GO
ALTER TABLE V_TA_CPTE ADD VenceB datetime NULL
GO
ALTER TABLE V_TA_CPTE ADD C_SUC_DEFAULT int NULL
GO
ALTER TABLE V_TA_CPTE ADD C_ULTIMO_NRO int NULL
GO
ALTER TABLE V_TA_CPTE ADD C_NRO_DESDE int NULL
GO
ALTER TABLE V_TA_CPTE ADD C_NRO_HASTA int NULL
GO
ALTER TABLE V_TA_CPTE ADD VenceC datetime NULL
GO
ALTER TABLE V_TA_CPTE ADD E_SUC_DEFAULT int NULL
GO
ALTER TABLE V_TA_CPTE ADD E_ULTIMO_NRO int NULL
GO
ALTER TABLE V_TA_CPTE ADD E_NRO_DESDE int NULL
GO
ALTER TABLE V_TA_CPTE ADD E_NRO_HASTA int NULL
GO
ALTER TABLE V_TA_CPTE ADD VenceE datetime NULL
GO
ALTER TABLE V_TA_CPTE ADD R_SUC_DEFAULT int NULL
GO
ALTER TABLE V_TA_CPTE ADD R_ULTIMO_NRO int NULL
GO
ALTER TABLE V_TA_CPTE ADD R_NRO_DESDE int NULL
GO
ALTER TABLE V_TA_CPTE ADD R_NRO_HASTA int NULL
GO
ALTER TABLE V_TA_CPTE ADD VenceR datetime NULL
GO
ALTER TABLE V_TA_CPTE ADD X_SUC_DEFAULT int NULL
GO
ALTER TABLE V_TA_CPTE ADD X_ULTIMO_NRO int NULL
GO
ALTER TABLE V_TA_CPTE ADD X_NRO_DESDE int NULL
GO
ALTER TABLE V_TA_CPTE ADD X_NRO_HASTA int NULL
GO
ALTER TABLE V_TA_CPTE ADD VenceX datetime NULL
GO
ALTER TABLE V_TA_CPTE ADD M_SUC_DEFAULT int NULL
GO
ALTER TABLE V_TA_CPTE ADD M_ULTIMO_NRO int NULL
GO
ALTER TABLE V_TA_CPTE ADD M_NRO_DESDE int NULL
GO
ALTER TABLE V_TA_CPTE ADD M_NRO_HASTA int NULL
GO
ALTER TABLE V_TA_CPTE ADD VenceM datetime NULL
GO
ALTER TABLE V_TA_CPTE ADD FechaHora_Modificacion varchar(20) NULL
GO

-- The voucher types of every program of the family, with the same numbering columns; a series
-- is CODIGO + SISTEMA + TALONARIO.
CREATE TABLE TA_Comprobantes (
  CODIGO varchar(4) NOT NULL,
  SISTEMA varchar(20) NOT NULL,
  TALONARIO int NOT NULL DEFAULT 1,
  DESCRIPCION varchar(50) NULL,
  CONSTRAINT PK_TA_Comprobantes PRIMARY KEY (CODIGO, SISTEMA, TALONARIO)
)
GO
ALTER TABLE TA_Comprobantes ADD LETRAS varchar(7) NULL
GO
ALTER TABLE TA_Comprobantes ADD Externo varchar(2) NULL
GO
ALTER TABLE TA_Comprobantes ADD Modificanumeracion varchar(2) NULL
GO
ALTER TABLE TA_Comprobantes ADD A_SUC_DEFAULT int NULL
GO
ALTER TABLE TA_Comprobantes ADD A_ULTIMO_NRO int NULL
GO
ALTER TABLE TA_Comprobantes ADD A_NRO_DESDE int NULL
GO
ALTER TABLE TA_Comprobantes ADD A_NRO_HASTA int NULL
GO
ALTER TABLE TA_Comprobantes ADD VenceA datetime NULL
GO
ALTER TABLE TA_Comprobantes ADD B_SUC_DEFAULT int NULL
GO
ALTER TABLE TA_Comprobantes ADD B_ULTIMO_NRO int NULL
GO
ALTER TABLE TA_Comprobantes ADD B_NRO_DESDE int NULL
GO
ALTER TABLE TA_Comprobantes ADD B_NRO_HASTA int NULL
GO
ALTER TABLE TA_Comprobantes ADD VenceB datetime NULL
GO
ALTER TABLE TA_Comprobantes ADD C_SUC_DEFAULT int NULL
GO
ALTER TABLE TA_Comprobantes ADD C_ULTIMO_NRO int NULL
GO
ALTER TABLE TA_Comprobantes ADD C_NRO_DESDE int NULL
GO
ALTER TABLE TA_Comprobantes ADD C_NRO_HASTA int NULL
GO
ALTER TABLE TA_Comprobantes ADD VenceC datetime NULL
GO
ALTER TABLE TA_Comprobantes ADD E_SUC_DEFAULT int NULL
GO
ALTER TABLE TA_Comprobantes ADD E_ULTIMO_NRO int NULL
GO
ALTER TABLE TA_Comprobantes ADD E_NRO_DESDE int NULL
GO
ALTER TABLE TA_Comprobantes ADD E_NRO_HASTA int NULL
GO
ALTER TABLE TA_Comprobantes ADD VenceE datetime NULL
GO
ALTER TABLE TA_Comprobantes ADD R_SUC_DEFAULT int NULL
GO
ALTER TABLE TA_Comprobantes ADD R_ULTIMO_NRO int NULL
GO
ALTER TABLE TA_Comprobantes ADD R_NRO_DESDE int NULL
GO
ALTER TABLE TA_Comprobantes ADD R_NRO_HASTA int NULL
GO
ALTER TABLE TA_Comprobantes ADD VenceR datetime NULL
GO
ALTER TABLE TA_Comprobantes ADD X_SUC_DEFAULT int NULL
GO
ALTER TABLE TA_Comprobantes ADD X_ULTIMO_NRO int NULL
GO
ALTER TABLE TA_Comprobantes ADD X_NRO_DESDE int NULL
GO
ALTER TABLE TA_Comprobantes ADD X_NRO_HASTA int NULL
GO
ALTER TABLE TA_Comprobantes ADD VenceX datetime NULL
GO
ALTER TABLE TA_Comprobantes ADD M_SUC_DEFAULT int NULL
GO
ALTER TABLE TA_Comprobantes ADD M_ULTIMO_NRO int NULL
GO
ALTER TABLE TA_Comprobantes ADD M_NRO_DESDE int NULL
GO
ALTER TABLE TA_Comprobantes ADD M_NRO_HASTA int NULL
GO
ALTER TABLE TA_Comprobantes ADD VenceM datetime NULL
GO
ALTER TABLE TA_Comprobantes ADD FechaHora_Modificacion varchar(20) NULL
GO

-- One row per voucher number used (type as numbered, point of sale, number, letter): a second
-- save of the same number fails on the key and goes to the duplicate-number handling.
CREATE TABLE V_MV_CTROL_CPTE (
  TC varchar(4) NOT NULL,
  SUCURSAL varchar(4) NOT NULL,
  NUMERO varchar(8) NOT NULL,
  LETRA varchar(1) NOT NULL,
  CONSTRAINT PK_V_MV_CTROL_CPTE PRIMARY KEY (TC, SUCURSAL, NUMERO, LETRA)
)
GO

-- The operator's point of sale and letter for work orders.
ALTER TABLE TA_USUARIOS ADD sucot varchar(4) NULL
GO
ALTER TABLE TA_USUARIOS ADD letot varchar(1) NULL
GO

-- Accounting entry lines. An entry is numbered within its month (MES_OPERATIVO), journal
-- (TIPO_REG) and fiscal period (PERIODO); its lines carry the key of the voucher they belong to
-- (TC, SUCURSAL, NUMERO, LETRA) and their order (SECUENCIA). The LIVA_ columns are the VAT book
-- of the voucher's customer or supplier line.
CREATE TABLE MV_ASIENTOS (
  TC varchar(4) NOT NULL,
  SUCURSAL varchar(4) NOT NULL,
  NUMERO varchar(8) NOT NULL,
  LETRA varchar(1) NOT NULL,
  SECUENCIA int NOT NULL DEFAULT 0,
  CUENTA varchar(15) NULL,
  CabCuenta varchar(15) NULL,
  [DEBE-HABER] varchar(1) NULL,
  Importe money NULL,
  DETALLE varchar(255) NULL,
  FECHA datetime NULL,
  MES_OPERATIVO int NULL,
  [NUMERO ASIENTO] int NULL,
  TIPO_REG varchar(4) NULL,
  PERIODO int NULL,
  CONCILIADO bit NULL DEFAULT 0,
  ESTADO int NULL,
  TC_ORIGEN varchar(4) NULL,
  CPTE_ORIGEN varchar(13) NULL,
  LIVA_ImpNetoGrav money NULL,
  LIVA_TOTAL money NULL,
  LIVA_ImpIVA money NULL,
  LIVA_ImpIVA2 money NULL
)
GO
CREATE INDEX IX_MV_ASIENTOS_Comprobante ON MV_ASIENTOS (TC, SUCURSAL, LETRA, NUMERO)
GO
CREATE INDEX IX_MV_ASIENTOS_Numeracion ON MV_ASIENTOS (MES_OPERATIVO, TIPO_REG, PERIODO, [NUMERO ASIENTO])
GO
-- What an operator who is not an administrator reads (the confidentiality synonym).
CREATE VIEW SS_MV_ASIENTOS AS SELECT * FROM MV_ASIENTOS
GO

-- Cost-centre lines of the entries; they share the entry numbers of MV_ASIENTOS.
CREATE TABLE MV_ASIENTOSCCOSTO (
  TC varchar(4) NULL,
  SUCURSAL varchar(4) NULL,
  NUMERO varchar(8) NULL,
  LETRA varchar(1) NULL,
  SECUENCIA int NULL,
  CUENTA varchar(15) NULL,
  IDCCOSTO varchar(4) NULL,
  Importe money NULL,
  MES_OPERATIVO int NULL,
  [NUMERO ASIENTO] int NULL,
  TIPO_REG varchar(4) NULL,
  PERIODO int NULL
)
GO
CREATE INDEX IX_MV_ASIENTOSCCOSTO_Numeracion ON MV_ASIENTOSCCOSTO (MES_OPERATIVO, TIPO_REG, PERIODO, [NUMERO ASIENTO])
GO

-- Journals, and the journal of each voucher type.
CREATE TABLE MA_SUBDIARIOS (
  CODIGO varchar(4) NOT NULL,
  DESCRIPCION varchar(50) NULL,
  CONSTRAINT PK_MA_SUBDIARIOS PRIMARY KEY (CODIGO)
)
GO
CREATE TABLE MA_SUBDIARIOSCOMPROBANTES (
  TC varchar(4) NOT NULL,
  Subdiario varchar(4) NULL,
  CONSTRAINT PK_MA_SUBDIARIOSCOMPROBANTES PRIMARY KEY (TC)
)
GO

-- Where vouchers without an entry leave their number: trips, stock movement lines and purchase
-- voucher headers (keys only; their areas add the rest).
CREATE TABLE MV_VIAJES (
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  CONSTRAINT PK_MV_VIAJES PRIMARY KEY (TC, IDCOMPROBANTE)
)
GO
CREATE TABLE V_MV_STOCK (
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL
)
GO
CREATE INDEX IX_V_MV_STOCK_Comprobante ON V_MV_STOCK (TC, IDCOMPROBANTE)
GO
CREATE TABLE C_MV_CPTE (
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  SUCURSAL varchar(4) NULL,
  NUMERO varchar(8) NULL,
  LETRA varchar(1) NULL,
  CONSTRAINT PK_C_MV_CPTE PRIMARY KEY (TC, IDCOMPROBANTE, IDCOMPLEMENTO)
)
GO
CREATE INDEX IX_C_MV_CPTE_Numero ON C_MV_CPTE (TC, SUCURSAL, LETRA, NUMERO)
GO
