-- Finding articles, accounts and tasks by a code: the article master's code and barcode columns,
-- the price-list rows a supplier code is looked up in, the account columns of customers and
-- suppliers with their views, customer branches and the task catalogue.

-- Article codes and barcodes are stored fitted to 25 characters (see docs/codes.md), units to 4.
ALTER TABLE V_MA_ARTICULOS ADD codigobarra varchar(25) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD CODIGOBARRADUN varchar(25) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD UD_TTE varchar(4) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD CODIGOBARRA1 varchar(25) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD CODIGOBARRA2 varchar(25) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD CODIGOBARRA3 varchar(25) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD CODIGOBARRA4 varchar(25) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD UMCB1 varchar(4) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD UMCB2 varchar(4) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD UMCB3 varchar(4) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD UMCB4 varchar(4) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD IDUNIDAD varchar(4) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD CodigoArtProveedor varchar(25) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD CuentaProveedor varchar(15) NULL
GO
-- idTipo is read two ways: the article lines and the brand entry take it as the article's
-- type (a code of V_TA_TIPOARTICULO, whose Descripcion the line shows), while the article
-- lookup's business-unit check (with RazonSocialPorUneg on) takes it as the article's business
-- unit. The demo keeps RazonSocialPorUneg off, so its codes are types.
ALTER TABLE V_MA_ARTICULOS ADD idTipo varchar(4) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD SUSPENDIDO bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD pesable bit NULL
GO

-- One index per searched column: an unknown code runs through every one of them.
CREATE INDEX IX_V_MA_ARTICULOS_codigobarra ON V_MA_ARTICULOS (codigobarra)
GO
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRADUN ON V_MA_ARTICULOS (CODIGOBARRADUN)
GO
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA1 ON V_MA_ARTICULOS (CODIGOBARRA1)
GO
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA2 ON V_MA_ARTICULOS (CODIGOBARRA2)
GO
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA3 ON V_MA_ARTICULOS (CODIGOBARRA3)
GO
CREATE INDEX IX_V_MA_ARTICULOS_CODIGOBARRA4 ON V_MA_ARTICULOS (CODIGOBARRA4)
GO
CREATE INDEX IX_V_MA_ARTICULOS_CodigoArtProveedor ON V_MA_ARTICULOS (CodigoArtProveedor, CuentaProveedor)
GO

-- Price-list rows; TIPOLISTA "C" marks a purchase list, whose rows carry the supplier's code.
CREATE TABLE V_MA_PRECIOS (
  IDLISTA varchar(4) NOT NULL,
  IDARTICULO varchar(25) NOT NULL,
  IDARTICULOPROVEEDOR varchar(25) NULL,
  idunidad varchar(4) NULL,
  TIPOLISTA varchar(1) NULL,
  PRECIO money NULL,
  CONSTRAINT PK_V_MA_PRECIOS PRIMARY KEY (IDLISTA, IDARTICULO)
)
GO
CREATE INDEX IX_V_MA_PRECIOS_Proveedor ON V_MA_PRECIOS (IDARTICULOPROVEEDOR, IDLISTA)
GO

-- Accounts: TIPOVISTA "CL" customer, "PR" supplier, empty or null a plain ledger account.
ALTER TABLE MA_CUENTAS ADD CODIGOOPCIONAL varchar(15) NULL
GO
-- The payment means' and the customers' optional codes, looked up trimmed by every save.
CREATE INDEX IX_MA_CUENTAS_CodigoOpcionalRecortado ON MA_CUENTAS (LTRIM(RTRIM(CODIGOOPCIONAL)) COLLATE SRVCI)
GO
ALTER TABLE MA_CUENTAS ADD DESCRIPCION varchar(150) NULL
GO
ALTER TABLE MA_CUENTAS ADD TIPOVISTA varchar(2) NULL
GO
ALTER TABLE MA_CUENTAS ADD NUMERO_DOCUMENTO varchar(20) NULL
GO
ALTER TABLE MA_CUENTAS ADD RAZON_SOCIAL varchar(100) NULL
GO
ALTER TABLE MA_CUENTAS ADD CONTACTO varchar(50) NULL
GO
ALTER TABLE MA_CUENTAS ADD Dada_De_Baja bit NULL
GO
-- The customer's credit limit.
ALTER TABLE MA_CUENTAS ADD LIMITE_CREDITO money NULL
GO
CREATE INDEX IX_MA_CUENTAS_CODIGOOPCIONAL ON MA_CUENTAS (CODIGOOPCIONAL)
GO
CREATE INDEX IX_MA_CUENTAS_TIPOVISTA ON MA_CUENTAS (TIPOVISTA)
GO

-- Views, not copies: an account marked as a customer shows at once.
CREATE VIEW VT_CLIENTES AS SELECT * FROM MA_CUENTAS WHERE TIPOVISTA = 'CL'
GO
CREATE VIEW VT_PROVEEDORES AS SELECT * FROM MA_CUENTAS WHERE TIPOVISTA = 'PR'
GO

-- Branches of customer accounts, one row per account and branch number.
CREATE TABLE MA_CUENTASSUC (
  CODIGO varchar(15) NOT NULL,
  SUCURSAL int NOT NULL,
  DESCRIPCION varchar(100) NULL,
  DIRECCION varchar(100) NULL,
  CONSTRAINT PK_MA_CUENTASSUC PRIMARY KEY (CODIGO, SUCURSAL)
)
GO

-- The task catalogue; modificavalor lets the operator change a task line's amount.
CREATE TABLE V_TA_TAREAS (
  IDTAREA varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(100) NULL,
  modificavalor bit NULL
)
GO
