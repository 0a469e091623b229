-- Stock of an article in a deposit counted in kilograms, read instead of the unit balances when
-- the setting USA_STK_STOCK_UDKG is "SI".
CREATE TABLE STK_STOCK_UDKG (
  IDARTICULO varchar(25) NOT NULL,
  IDDEPOSITO varchar(4) NOT NULL,
  CantidadUd float NULL,
  CONSTRAINT PK_STK_STOCK_UDKG PRIMARY KEY (IDARTICULO, IDDEPOSITO)
)
GO
