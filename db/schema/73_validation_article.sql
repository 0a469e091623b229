-- What the article code and quantity rules read of an article besides what its line brings:
-- blocked for sales (SUSPENDIDOV, apart from the general SUSPENDIDO), lent for use (EnComodato),
-- the stock and purchase units (UD_STOCK, UD_CPRA), whether it asks for measures (pidemedidas)
-- with its length (Largo) beside Espesor and Ancho, and its perception code (IdPercepcion).
ALTER TABLE V_MA_ARTICULOS ADD SUSPENDIDOV bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD EnComodato bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD UD_STOCK varchar(4) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD UD_CPRA varchar(4) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD pidemedidas bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD Largo money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD IdPercepcion varchar(4) NULL
GO
-- A supplier that is local to the branch: its articles are not ordered from the distribution
-- centre.
ALTER TABLE MA_CUENTASADIC ADD ProveedorLocal bit NULL
GO
-- When an order was prepared; the same-day orders offered for change are those not prepared.
ALTER TABLE V_MV_CPTE ADD FECHAPREPARACION datetime NULL
GO
