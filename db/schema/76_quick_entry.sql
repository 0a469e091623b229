-- The sale-list row a ticket's confirmed price goes back to: the list's name, whether its prices
-- include VAT, and the fourth class price.
ALTER TABLE V_MA_PRECIOS ADD NOMBRE varchar(50) NULL
GO
ALTER TABLE V_MA_PRECIOS ADD CONIVA bit NULL
GO
ALTER TABLE V_MA_PRECIOS ADD PRECIO4 money NULL
GO
