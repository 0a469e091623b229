-- Stock of an article in a deposit counted in kilograms, read instead of the unit balances when
-- the setting USA_STK_STOCK_UDKG is "SI".
CREATE TABLE STK_STOCK_UDKG (
  IDARTICULO varchar(25) NOT NULL,
  IDDEPOSITO varchar(4) NOT NULL,
  CantidadUd float NULL,
  CONSTRAINT PK_STK_STOCK_UDKG PRIMARY KEY (IDARTICULO, IDDEPOSITO)
)
GO

-- Balance of an article in each warehouse position (and lot) of a deposit; the row without a
-- position is the deposit's balance not yet placed.
CREATE TABLE AC_SALDOSLAYOUT (
  iddeposito varchar(4) NOT NULL,
  idposicion varchar(15) NULL,
  idarticulo varchar(25) NOT NULL,
  nrolote varchar(25) NULL,
  idunidadbase varchar(4) NULL,
  saldo float NULL
)
GO

CREATE INDEX IX_AC_SALDOSLAYOUT ON AC_SALDOSLAYOUT (iddeposito, idarticulo, idposicion)
GO

-- The deposit a position belongs to and the order positions are picked in.
ALTER TABLE MA_POSICIONES ADD iddeposito varchar(4) NULL
GO

ALTER TABLE MA_POSICIONES ADD ordeningreso int NULL
GO
