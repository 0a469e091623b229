-- Voucher numbering and the accounting entries: the numbering columns of the voucher types
-- (one row per number series), the family's voucher types, the record of numbers used, the
-- entry lines with their cost-centre lines and journals, and the keys of the movement tables a
-- taken number is looked for in.

-- Number series of the sales voucher types: V_TA_CPTE holds one row per series (CODIGO +
-- TALONARIO). LETRAS lists the letters the series serves, its first one being the default. Per
-- letter L: L_SUC_DEFAULT point of sale, L_ULTIMO_NRO the next number to issue (0: none issued
-- yet), L_NRO_DESDE / L_NRO_HASTA the range, VenceL the range's expiry.
ALTER TABLE V_TA_CPTE ADD UNEGOCIO varchar(4) NULL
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
  SECUENCIA int NOT NULL DEFAULT 0,
  TC varchar(4) NOT NULL,
  SUCURSAL varchar(4) NOT NULL,
  NUMERO varchar(8) NOT NULL,
  LETRA varchar(1) NOT NULL,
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
  LIVA_ImpIVA2 money NULL,
  rowguid uniqueidentifier NOT NULL DEFAULT (newid())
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

-- (Letras, Sistema and DebeHaber of V_TA_CPTE are the voucher form's: 50_voucher.sql.)

-- The tax-account row: the accounts the sales and purchase entries, receipts and payment orders
-- post VAT, perceptions, internal taxes, retentions and discounts to.
ALTER TABLE Ta_CuentasIVA ADD C_CFI_PERCIVA varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD C_CFI_PERCIB varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD C_CFI_PERCGAN varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD C_CFI_IMPINT varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD C_CFI_DESCUENTO varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD V_DFI_PERCIVA varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD V_DFI_PERCIB varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD V_DFI_IMPINT varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD V_DFI_DESCUENTO varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD CB_RETIVA varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD CB_RETGAN varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD CB_RETIB varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD CB_DESCUENTO varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD PG_RETIVA varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD PG_RETGAN varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD PG_RETIB varchar(20) NULL
GO
ALTER TABLE Ta_CuentasIVA ADD PG_DESCUENTO varchar(20) NULL
GO

-- Accounts of a purchase or sale motive for each VAT condition (codes right-aligned in 4).
CREATE TABLE V_TA_INPUT_COMPRAS (
  IDMOTIVOCPRA varchar(4) NOT NULL,
  CONDIVA varchar(4) NOT NULL,
  CFI_IVARI varchar(20) NULL,
  CFI_IVARNI varchar(20) NULL,
  C_CFI_PERCIVA varchar(20) NULL,
  C_CFI_PERCIB varchar(20) NULL,
  C_CFI_PERCGAN varchar(20) NULL,
  C_CFI_IMPINT varchar(20) NULL,
  C_CFI_IMPITC varchar(20) NULL,
  C_CFI_DESCUENTO varchar(20) NULL,
  CONSTRAINT PK_V_TA_INPUT_COMPRAS PRIMARY KEY (IDMOTIVOCPRA, CONDIVA)
)
GO
CREATE TABLE V_TA_INPUT_VENTAS (
  IDMOTIVOVTA varchar(4) NOT NULL,
  CONDIVA varchar(4) NOT NULL,
  DFI_IVARI varchar(20) NULL,
  DFI_IVARNI varchar(20) NULL,
  V_DFI_PERCIVA varchar(20) NULL,
  V_DFI_PERCIB varchar(20) NULL,
  V_DFI_IMPINT varchar(20) NULL,
  V_DFI_IMPITC varchar(20) NULL,
  V_DFI_DESCUENTO varchar(20) NULL,
  CONSTRAINT PK_V_TA_INPUT_VENTAS PRIMARY KEY (IDMOTIVOVTA, CONDIVA)
)
GO

-- The payment-method class of an account: EF cash, RI RG RB RO retentions, CH cheque, DC, DB,
-- TJ card; empty for an account that is no means of payment.
ALTER TABLE MA_CUENTAS ADD MedioDePago varchar(4) NULL
GO

-- The cheque books of the own bank accounts.
CREATE TABLE V_TA_CTRL_CHEQUERAS (
  Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  IdBanco varchar(4) NOT NULL,
  Serie varchar(10) NULL,
  Numero_Desde int NULL,
  Numero_Hasta int NULL,
  CuentaBanco varchar(15) NULL,
  CuentaBancoDiferido varchar(15) NULL
)
GO
CREATE INDEX IX_V_TA_CTRL_CHEQUERAS_Banco ON V_TA_CTRL_CHEQUERAS (IdBanco, Serie)
GO

-- Received cheques held in portfolio, and own cheques already issued.
CREATE TABLE V_ChequesEnCartera (
  Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  IdBanco varchar(4) NULL,
  NroComprobanteBancario varchar(30) NULL,
  Importe money NULL,
  FechaVencimiento datetime NULL,
  Cuenta varchar(15) NULL
)
GO
CREATE TABLE V_ChequesFirmados (
  Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  CUENTA varchar(15) NULL,
  NroComprobanteBancario varchar(30) NULL,
  Importe money NULL
)
GO

-- Applications of vouchers to the vouchers they settle.
CREATE TABLE MV_APLICACION (
  CUENTA varchar(15) NULL,
  TC varchar(4) NOT NULL,
  SUCURSAL varchar(4) NOT NULL,
  NUMERO varchar(8) NOT NULL,
  LETRA varchar(1) NOT NULL,
  TCO_ORIGEN varchar(4) NULL,
  SUCURSAL_ORIGEN varchar(4) NULL,
  NUMERO_ORIGEN varchar(8) NULL,
  LETRA_ORIGEN varchar(1) NULL,
  IDCOMPROBANTE_ORIGEN varchar(13) NULL,
  IMPORTE money NULL,
  ID int IDENTITY(1,1) NOT NULL
)
GO
CREATE INDEX IX_MV_APLICACION_Comprobante ON MV_APLICACION (TC, SUCURSAL, NUMERO, LETRA)
GO
-- The applying voucher's 13-character key.
ALTER TABLE MV_APLICACION ADD IDCOMPROBANTE varchar(13) NULL
GO

-- The outstanding balance of every voucher by customer account, over all business units.
CREATE TABLE VE_CPTES_SALDOS_TODOS_UNEG (
  Cuenta varchar(15) NOT NULL,
  TC varchar(4) NOT NULL,
  SUCURSAL varchar(4) NOT NULL,
  NUMERO varchar(8) NOT NULL,
  LETRA varchar(1) NOT NULL,
  Saldo money NULL
)
GO
CREATE INDEX IX_VE_CPTES_SALDOS_TODOS_UNEG ON VE_CPTES_SALDOS_TODOS_UNEG (Cuenta, TC, SUCURSAL, NUMERO, LETRA)
GO
-- An application names the voucher it applies to without its account.
CREATE INDEX IX_VE_CPTES_SALDOS_TODOS_UNEG_Comprobante ON VE_CPTES_SALDOS_TODOS_UNEG (TC, SUCURSAL, NUMERO, LETRA)
GO

-- A trip that was annulled takes no more delivery notes.
ALTER TABLE MV_VIAJES ADD ANULADO bit NOT NULL DEFAULT 0
GO
