-- The article master as the quick registration writes and reads it: the marker of rows edited
-- through an open recordset, the dates of the last cost and of registration, the picture kept in
-- the row; and the sale-list row's copies of the article (description, cost, margin, category,
-- currency); the price per class and the last cost's date come with the article search.
ALTER TABLE V_MA_ARTICULOS ADD DesdeTrigger bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD fhalta datetime NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD Imagen image NULL
GO
-- The row number the server gives each article (an identity column there; the embedded engine
-- cannot add one to a table that exists, so its rows carry what the loading gives them).
ALTER TABLE V_MA_ARTICULOS ADD ID int NULL
GO
ALTER TABLE V_MA_PRECIOS ADD DESDETRIGGER bit NULL
GO
ALTER TABLE V_MA_PRECIOS ADD DESCRIPCIONARTICULO varchar(150) NULL
GO
ALTER TABLE V_MA_PRECIOS ADD Costo money NULL
GO
ALTER TABLE V_MA_PRECIOS ADD Utilidad money NULL
GO
ALTER TABLE V_MA_PRECIOS ADD IDMONEDA varchar(4) NULL
GO
ALTER TABLE V_MA_PRECIOS ADD RUBRO varchar(4) NULL
GO
-- One row per list, list type and article.
CREATE UNIQUE INDEX UX_V_MA_PRECIOS_LISTA_TIPO ON V_MA_PRECIOS (IDLISTA, TIPOLISTA, IDARTICULO)
GO
