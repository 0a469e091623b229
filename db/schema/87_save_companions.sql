-- What a save writes beside the voucher's header and lines: stock committed for delivery runs,
-- the task lines, the other-concept lines as observation rows, the bonus coupons a voucher
-- consumes, and the revision mark of the stock rows of a transport delivery note.

-- Stock committed for delivery runs: one row per article, unit and lot of a voucher. An order's
-- rows pass to the delivery note, proforma or invoice made from it.
CREATE TABLE V_MV_RESERVAS (
  IDDEPOSITO varchar(4) NULL,
  IDPREPARACION int NULL,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDARTICULO varchar(25) NULL,
  IDUNIDAD varchar(4) NULL,
  CANTIDAD float NULL,
  nrolote varchar(25) NULL,
  idunidadbase varchar(4) NULL,
  cantidadud float NULL,
  equiv_udbase float NULL
)
GO
CREATE INDEX IX_V_MV_RESERVAS_Comprobante ON V_MV_RESERVAS (TC, IDCOMPROBANTE)
GO

-- Task lines of a voucher, time in minutes, ID in the order they were saved. NROFACTURA: on a
-- task of an origin voucher, the voucher that billed it.
CREATE TABLE V_MV_CPTETAREAS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  TC varchar(4) NOT NULL,
  IdComprobante varchar(13) NOT NULL,
  IdComplemento int NOT NULL DEFAULT 0,
  IdTarea varchar(4) NULL,
  Descripcion varchar(255) NULL,
  DescripcionAdicional varchar(2000) NULL,
  Horas float NULL,
  ValorHora money NULL,
  ValorHora_S_IVA money NULL,
  Total money NULL,
  Exento varchar(2) NULL,
  AlicIVA money NULL,
  Secuencia int NULL,
  NROFACTURA varchar(13) NULL
)
GO
CREATE INDEX IX_V_MV_CPTETAREAS_Comprobante ON V_MV_CPTETAREAS (TC, IdComprobante)
GO

-- Observation rows of sales vouchers; "OC" rows are the other-concept lines. ID orders them for
-- the kitchen tickets.
CREATE TABLE V_MV_CPTE_OBSERV (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  TC varchar(4) NOT NULL,
  IdComprobante varchar(13) NOT NULL,
  IdComplemento int NOT NULL DEFAULT 0,
  Tipo_Obs varchar(2) NULL,
  Observacion varchar(500) NULL,
  Importe money NULL,
  Importe_S_IVA money NULL,
  IdTipoBono varchar(4) NULL,
  IdBono int NULL,
  secuencia int NULL
)
GO
CREATE INDEX IX_V_MV_CPTE_OBSERV_Comprobante ON V_MV_CPTE_OBSERV (TC, IdComprobante)
GO

-- Bonus coupons: a coupon (type and number) names the voucher that consumed it.
CREATE TABLE V_MV_BONOS (
  IDTIPOBONO varchar(4) NOT NULL,
  IDBONO int NOT NULL,
  TC varchar(4) NULL,
  IDCOMPROBANTE varchar(13) NULL,
  CONSTRAINT PK_V_MV_BONOS PRIMARY KEY (IDTIPOBONO, IDBONO)
)
GO

-- The stock rows of a delivery note that a transport delivery note has revised.
ALTER TABLE V_MV_STOCK ADD REVISADO bit NULL
GO
