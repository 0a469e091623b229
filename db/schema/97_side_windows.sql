-- The article list view of the price-list button reads the description and the supplier account
-- of each article price row.
ALTER TABLE VT_MA_PRECIOS_ARTICULOS ADD DESCRIPCIONARTICULO varchar(100) NULL
GO
ALTER TABLE VT_MA_PRECIOS_ARTICULOS ADD CUENTAPROVEEDOR varchar(15) NULL
GO
