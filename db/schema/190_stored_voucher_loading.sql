-- What the stored voucher loading and the relation queries read that no earlier area adds.
-- The sign of a voucher type in the customer balance and the VAT books (NULL: by its system
-- and side).
ALTER TABLE V_TA_CPTE ADD Signo int NULL
GO
-- The complement of the voucher a voucher was made from.
ALTER TABLE V_MV_CPTE ADD ComplementoOrigen int NULL
GO
-- A task line's work data.
ALTER TABLE V_MV_CPTETAREAS ADD FechaEstInicio datetime NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD FechaEstFin datetime NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD IdTecnico varchar(4) NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD FechaREALInicio datetime NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD FechaREALFin datetime NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD Prioridad varchar(10) NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD Usuario varchar(20) NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD FHPRESENTACION datetime NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD FhEmision datetime NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD NroExp varchar(20) NULL
GO
ALTER TABLE V_MV_CPTETAREAS ADD FhEntrega datetime NULL
GO
-- The trip an other-concept line belongs to ("TROPA" marks a cattle trip).
ALTER TABLE V_MV_CPTE_OBSERV ADD NroViaje varchar(20) NULL
GO
-- The purchase twins the loading reads with its purchase flag.
ALTER TABLE C_MV_CPTE ADD CUENTA varchar(10) NULL
GO
ALTER TABLE C_MV_CPTE ADD IdReparto int NULL
GO
ALTER TABLE C_MV_CPTE ADD Cotizacion money NULL
GO
ALTER TABLE C_MV_CPTE ADD CondicionIva varchar(2) NULL
GO
ALTER TABLE C_MV_CPTE ADD ID int IDENTITY(1,1) NOT NULL
GO
CREATE TABLE C_MV_CPTEINSUMOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDCOMPLEMENTO int NOT NULL DEFAULT 0,
  CUENTA varchar(10) NULL,
  IDARTICULO varchar(25) NULL,
  Descripcion varchar(100) NULL,
  IDUNIDAD varchar(4) NULL,
  IdUnidadBase varchar(4) NULL,
  CANTIDAD float NULL,
  CANTIDADAFACTURAR float NULL,
  Importe money NULL,
  IMPORTE_S_IVA money NULL,
  Impuestos money NULL,
  AlicIVA money NULL,
  Exento bit NULL,
  Total money NULL,
  RECEPCION int NULL
)
GO
CREATE INDEX IX_C_MV_CPTEINSUMOS_Comprobante ON C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE)
GO
CREATE TABLE C_MV_CPTETAREAS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  TC varchar(4) NOT NULL,
  IdComprobante varchar(13) NOT NULL,
  IdComplemento int NOT NULL DEFAULT 0,
  CUENTA varchar(10) NULL,
  IdTarea varchar(4) NULL,
  Descripcion varchar(255) NULL,
  Horas float NULL,
  ValorHora money NULL,
  ValorHora_S_IVA money NULL,
  Total money NULL
)
GO
CREATE TABLE C_MV_CPTE_OBSERV (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  TC varchar(4) NOT NULL,
  IdComprobante varchar(13) NOT NULL,
  IdComplemento int NOT NULL DEFAULT 0,
  CUENTA varchar(10) NULL,
  Tipo_Obs varchar(2) NULL,
  Observacion varchar(255) NULL,
  Importe money NULL,
  Importe_S_IVA money NULL,
  NroViaje varchar(20) NULL
)
GO
-- Stand-ins of the consultation views the relation queries read.
CREATE VIEW VT_V_MV_CPTEINSUMOS_CONS2 AS
SELECT TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD AS Cantidad FROM V_MV_CPTEINSUMOS
GO
CREATE VIEW VT_V_MV_Stock_Cons AS
SELECT TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, CANTIDAD FROM V_MV_STOCK
GO
-- The applied charges of an account (kept by the collections program): a charge, its
-- registration, amount and outstanding balance.
CREATE TABLE V_MV_CargosAplicados (
  ID int NOT NULL PRIMARY KEY,
  CUENTA varchar(10) NOT NULL,
  fecha datetime NULL,
  Matricula varchar(20) NULL,
  concepto varchar(100) NULL,
  Importe money NULL,
  SALDO money NULL,
  Observaciones varchar(255) NULL
)
GO
