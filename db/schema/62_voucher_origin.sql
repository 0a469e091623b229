-- The voucher named at start as the origin of the new one: the quantity still to invoice on an
-- order's article lines, the order preparations with the lots and series they picked, and the
-- stock of each article per warehouse and unit.

ALTER TABLE V_MV_CPTEINSUMOS ADD CANTIDADAFACTURAR float NULL
GO

-- One row per preparation of an order. The voucher prepared (TC, IDCOMPROBANTE) is kept on the
-- preparation, not on each of its lines; FECHA_FINALIZACION stays null until it is finished.
CREATE TABLE MV_PREPARACION (
  IDPREPARACION int NOT NULL PRIMARY KEY,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  FECHA_INICIO datetime NULL,
  FECHA_FINALIZACION datetime NULL
)
GO
CREATE INDEX IX_MV_PREPARACION_CPTE ON MV_PREPARACION (TC, IDCOMPROBANTE)
GO

-- The articles a preparation picked, with the lot and the series of each.
CREATE TABLE MV_PREPARACION_DETALLES (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  IDPREPARACION int NOT NULL,
  IDARTICULO varchar(25) NOT NULL,
  NROSERIE varchar(255) NULL,
  NROLOTE varchar(255) NULL
)
GO
CREATE INDEX IX_MV_PREPARACION_DETALLES ON MV_PREPARACION_DETALLES (IDPREPARACION)
GO

-- Stock of an article in a warehouse, per unit equivalence.
CREATE TABLE STK_SALDOS_UNIDADES (
  IDARTICULO varchar(25) NOT NULL,
  EQUIVALENCIA varchar(4) NOT NULL,
  IDDEPOSITO varchar(4) NOT NULL,
  STOCK float NULL,
  CONSTRAINT PK_STK_SALDOS_UNIDADES PRIMARY KEY (IDARTICULO, EQUIVALENCIA, IDDEPOSITO)
)
GO

-- The order a prepared article belongs to: its type and point of sale + number + letter.
ALTER TABLE MV_PREPARACION_DETALLES ADD TC varchar(4) NULL
GO
ALTER TABLE MV_PREPARACION_DETALLES ADD IDCOMPROBANTE varchar(13) NULL
GO
CREATE INDEX IX_MV_PREPARACION_DETALLES_CPTE ON MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE)
GO
