-- What the voucher's filling from pending source vouchers reads that no earlier area adds: the
-- order of an order's lines, the maintenance plan of a work order, and the status movements of
-- work orders and their tasks.
ALTER TABLE V_MV_CPTEINSUMOS ADD PALLETS int NULL
GO
ALTER TABLE V_MV_CPTE ADD CodigoMant varchar(10) NULL
GO
-- Status movements of a work order (IDTAREA empty) or of one of its tasks; the highest NROMOV is
-- the latest.
CREATE TABLE V_MV_STATUS (
  NROMOV int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  IDTAREA varchar(4) NOT NULL DEFAULT '',
  SECUENCIA int NOT NULL DEFAULT 0,
  IDESTADO varchar(4) NULL,
  FECHA datetime NULL
)
GO
CREATE INDEX IX_V_MV_STATUS_Comprobante ON V_MV_STATUS (TC, IDCOMPROBANTE)
GO
-- Maintenance plans a work order follows.
CREATE TABLE V_MA_MANTENIMIENTOS (
  Codigo varchar(10) NOT NULL PRIMARY KEY,
  Descripcion varchar(100) NULL
)
GO
-- The order of a voucher's stock movements, as a transport delivery note loads them.
ALTER TABLE V_MV_STOCK ADD ID int NULL
GO
-- The fuel-transfer tax of a purchase line, which re-prices a delivery run's lines.
ALTER TABLE C_MV_CPTEINSUMOS ADD ITC money NULL
GO
-- What was applied of a source voucher is asked for every line it loads.
CREATE INDEX IX_MV_APLICACION_Origen ON MV_APLICACION (TCO_ORIGEN, IDCOMPROBANTE_ORIGEN)
GO
