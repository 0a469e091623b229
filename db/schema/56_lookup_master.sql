-- Master data the voucher asks about: account balances, currencies and their rates, document
-- types, fiscal years, which user groups may use an account, and the deposit and business-unit
-- columns the default deposit is chosen from.

-- Balance of each account (in a server installation a view over the current-account vouchers).
CREATE TABLE VE_SALDOSCTA (
  Cuenta varchar(15) NOT NULL PRIMARY KEY,
  Saldo money NULL
)
GO

-- Unpaid vouchers and credit vouchers not yet applied, with their open amounts per seller.
CREATE TABLE VE_CPTES_IMPAGOS (
  Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Cuenta varchar(15) NOT NULL,
  IdVendedor varchar(4) NULL,
  TC varchar(4) NULL,
  IDCOMPROBANTE varchar(13) NULL,
  SALDO money NULL
)
GO
CREATE INDEX IX_VE_CPTES_IMPAGOS_Cuenta ON VE_CPTES_IMPAGOS (Cuenta, IdVendedor)
GO

CREATE TABLE VE_CPTES_CREDITOS_PENDIENTES (
  Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Cuenta varchar(15) NOT NULL,
  IdVendedor varchar(4) NULL,
  TC varchar(4) NULL,
  IDCOMPROBANTE varchar(13) NULL,
  SALDO money NULL
)
GO
CREATE INDEX IX_VE_CPTES_CREDITOS_PENDIENTES_Cuenta ON VE_CPTES_CREDITOS_PENDIENTES (Cuenta, IdVendedor)
GO

-- The running balance a point-of-sale workstation keeps per account and seller; the row with an
-- empty seller holds the account's total.
CREATE TABLE MA_CUENTAS_SALDOS (
  Cuenta varchar(15) NOT NULL,
  idvendedor varchar(4) NOT NULL DEFAULT (''),
  Saldo money NULL,
  CONSTRAINT PK_MA_CUENTAS_SALDOS PRIMARY KEY (Cuenta, idvendedor)
)
GO

-- Currencies 1 to 5 (1 the local one); the list shows them in CODIGO order.
CREATE TABLE TA_MONEDAS (
  CODIGO int NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL,
  Simbolo varchar(5) NULL
)
GO

-- Rates recorded at a date and time: Moneda1 to Moneda5 the rate of currency 1 to 5.
CREATE TABLE TA_COTIZACION (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  FECHA_HORA datetime NOT NULL,
  Moneda1 money NULL,
  Moneda2 money NULL,
  Moneda3 money NULL,
  Moneda4 money NULL,
  Moneda5 money NULL
)
GO
CREATE INDEX IX_TA_COTIZACION_FECHA_HORA ON TA_COTIZACION (FECHA_HORA)
GO

-- Identity document types (CUIT, CUIL, DNI...).
CREATE TABLE TA_TIPODOCUMENTO (
  Codigo varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL
)
GO

-- Fiscal years: first and last day (both included) and the period number.
CREATE TABLE MV_EJERCICIOS (
  Periodo int NOT NULL PRIMARY KEY,
  [FECHA DESDE] datetime NOT NULL,
  [FECHA HASTA] datetime NOT NULL,
  Descripcion varchar(50) NULL
)
GO

-- The user groups that may use an accounting account; an account listed for no group is open.
CREATE TABLE MA_CUENTAS_USUARIOS (
  CUENTA varchar(15) NOT NULL,
  GRUPOUSER varchar(50) NOT NULL,
  CONSTRAINT PK_MA_CUENTAS_USUARIOS PRIMARY KEY (CUENTA, GRUPOUSER)
)
GO

-- The operator's group and own deposit (the business unit, UNegocio, is there already).
ALTER TABLE TA_USUARIOS ADD GRUPO varchar(50) NULL
GO
ALTER TABLE TA_USUARIOS ADD IDDEPOSITO varchar(4) NULL
GO

-- A business unit's associated deposit, its deposit and reason for differences, and whether
-- differences may be modified.
ALTER TABLE v_ta_unidadNegocio ADD depositosasociados varchar(100) NULL
GO
ALTER TABLE v_ta_unidadNegocio ADD IDDEPOSITODIF varchar(4) NULL
GO
ALTER TABLE v_ta_unidadNegocio ADD MOTIVOPARADIFERENCIAS varchar(4) NULL
GO
ALTER TABLE v_ta_unidadNegocio ADD MODIFICADIFERENCIAS bit NULL
GO

-- The business unit a deposit belongs to; empty: every unit.
ALTER TABLE V_TA_DEPOSITO ADD UnidadNegocio varchar(4) NULL
GO
