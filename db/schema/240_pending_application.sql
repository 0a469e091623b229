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
ALTER TABLE V_MV_STOCK ADD ID int IDENTITY(1,1) NOT NULL
GO
-- The fuel-transfer tax of a purchase line, which re-prices a delivery run's lines.
ALTER TABLE C_MV_CPTEINSUMOS ADD ITC money NULL
GO
-- What was applied of a source voucher is asked for every line it loads.
CREATE INDEX IX_MV_APLICACION_Origen ON MV_APLICACION (TCO_ORIGEN, IDCOMPROBANTE_ORIGEN)
GO
-- Mutual-society items: the society and the item's remarks.
ALTER TABLE V_MV_MUTUALES ADD IdMutual varchar(10) NULL
GO
ALTER TABLE V_MV_MUTUALES ADD Observaciones varchar(255) NULL
GO
-- Work-order tasks still to invoice, with the customer of their order.
CREATE VIEW VT_TAREASAFACTURAR AS
SELECT c.CUENTA, t.TC, t.IdComprobante, t.IdTarea AS IDTAREA, t.Descripcion, t.Horas, t.ValorHora_S_IVA AS ValorHora_s_iva, t.ID
FROM V_MV_CPTETAREAS t INNER JOIN V_MV_CPTE c ON c.TC = t.TC AND c.IDCOMPROBANTE = t.IdComprobante AND c.IDCOMPLEMENTO = t.IdComplemento
WHERE t.TC = 'OT' AND (t.NROFACTURA IS NULL OR t.NROFACTURA = '') AND COALESCE(c.ANULADA, 0) = 0
GO
-- The pending work orders with what automatic invoicing reads of them: the customer's branch,
-- the planned start, the amount without VAT and the texts that describe the line.
DROP VIEW V_OT_Pendientes
GO
CREATE VIEW V_OT_Pendientes AS
SELECT c.CUENTA, c.SucursalCuenta, c.ANULADA, c.Nombre, c.APROBADO, c.TC, c.IDCOMPROBANTE, c.IDCOMPLEMENTO, c.ID, c.FECHA,
  c.Importe, c.Importe_S_IVA, c.FechaEstInicio, c.COMENTARIOS, c.Observaciones, c.FechaHora_Grabacion,
  c.FechaHora_Modificacion, c.FINALIZADA, c.UNEGOCIO
FROM V_MV_CPTE c
WHERE COALESCE(c.FINALIZADA, 0) = 0 AND COALESCE(c.ANULADA, 0) = 0
GO
-- Daily consumption of consigned goods: per article, day and business unit, the quantity
-- consumed and its sales value (negative on a return).
CREATE TABLE AC_VENTASDIARIA (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  IDARTICULO varchar(25) NOT NULL,
  FECHA datetime NOT NULL,
  UNEGOCIO varchar(4) NULL,
  Consumo float NULL,
  ValorVenta money NULL
)
GO
CREATE INDEX IX_AC_VENTASDIARIA_Articulo ON AC_VENTASDIARIA (IDARTICULO, FECHA)
GO
-- The customer's consignment commission percentage, as text.
ALTER TABLE MA_CUENTASADIC ADD CONSIGNACION varchar(10) NULL
GO
