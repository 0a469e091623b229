-- The article data panel beside the voucher: the article with its brand's and supplier's names,
-- the stock per warehouse in units (STK_STOCK_UDKG, 100_stock_lots.sql), the customer orders
-- still pending, the purchase orders with their warehouse, pending quantity and delivery date,
-- and the dated offers of a price list.

-- Brands of the articles, named in the panel.
CREATE TABLE V_TA_MARCAS (
  IdMarca varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL
)
GO
ALTER TABLE V_MA_ARTICULOS ADD IdMarca varchar(4) NULL
GO

-- The article master as the panel reads it: every column of the master, its brand's and its
-- supplier's names.
DROP VIEW VT_MA_ARTICULOS
GO
CREATE VIEW VT_MA_ARTICULOS AS
SELECT a.*, m.Descripcion AS descMarca, p.NOMBRE AS descPRoveedor
FROM V_MA_ARTICULOS a
LEFT OUTER JOIN V_TA_MARCAS m ON m.IdMarca = a.IdMarca
LEFT OUTER JOIN MA_CUENTAS p ON p.CODIGO = a.CuentaProveedor
GO

-- Purchase orders: the delivery date of the order, and per line the warehouse it goes to and
-- what is still to be delivered in the base unit.
ALTER TABLE C_MV_CPTE ADD FechaEntrega datetime NULL
GO
ALTER TABLE C_MV_CPTEINSUMOS ADD IdDeposito varchar(4) NULL
GO
ALTER TABLE C_MV_CPTEINSUMOS ADD CANTIDADAFACTURARUD float NULL
GO
CREATE INDEX IX_C_MV_CPTEINSUMOS_Articulo ON C_MV_CPTEINSUMOS (IDARTICULO, IdDeposito)
GO

-- The lines of customer orders with what is still pending of them, in units.
CREATE VIEW VT_V_MV_INSUMOS_NPPENDIENTEud AS
SELECT i.IDARTICULO AS idarticulo, COALESCE(i.CANTIDADAFACTURARUD, i.CANTIDADAFACTURAR) AS pendiente, i.TC,
  i.IDCOMPROBANTE, i.IDCOMPLEMENTO, i.IdDeposito
FROM V_MV_CPTEINSUMOS i
WHERE i.TC = 'NP' AND COALESCE(i.CANTIDADAFACTURAR, 0) > 0
GO

-- The dated offer of a price-list row: its period, the offer price and two quantity breaks.
ALTER TABLE V_MA_PRECIOS ADD FhOfertaDesde datetime NULL
GO
ALTER TABLE V_MA_PRECIOS ADD FhOfertaHasta datetime NULL
GO
ALTER TABLE V_MA_PRECIOS ADD precio9 money NULL
GO
ALTER TABLE V_MA_PRECIOS ADD PRECIO10 money NULL
GO
ALTER TABLE V_MA_PRECIOS ADD cantidadof2 money NULL
GO
ALTER TABLE V_MA_PRECIOS ADD CantidadOf3 money NULL
GO
