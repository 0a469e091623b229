-- The inputs an article is made of: per unit of the article, the quantity of each input, in the
-- input's unit. A sale of the article moves its inputs too (unless it is itself produced).
CREATE TABLE V_MA_INSUMOS (
  IdArticulo varchar(25) NOT NULL,
  IdArticuloInsumo varchar(25) NULL,
  IdUnidadInsumo varchar(4) NULL,
  Cantidad float NULL
)
GO
CREATE INDEX IX_V_MA_INSUMOS_Articulo ON V_MA_INSUMOS (IdArticulo)
GO
-- The cost-of-goods-sold account of a sale motive.
ALTER TABLE V_TA_INPUT_VENTAS ADD COSTO_MERCADERIA varchar(20) NULL
GO
-- The columns of the stock cost entry's lines (the journal date, when and by whom the line was
-- written, its currency and rate, the counterpart's amount, business unit and box) are those of
-- the sales entry's, 85_save_entry.sql; the counterpart's motive is its own.
