-- Stock limits of an article in a depot, with a second pair that holds within a window of the
-- year given by day and month (dd/mm); the line shows its stock level against them.
CREATE TABLE V_TA_DEPOSITO_MM (
  idarticulo varchar(25) NOT NULL,
  iddeposito varchar(4) NOT NULL,
  Minimo money NULL,
  Maximo money NULL,
  DDMM_DESDE varchar(5) NULL,
  DDMM_HASTA varchar(5) NULL,
  Minimo_DDMM money NULL,
  Maximo_DDMM money NULL,
  PRIMARY KEY (idarticulo, iddeposito)
)
GO
-- The default size of a size and colour variant; the variants of a model are the articles
-- whose code is the model's followed by "|" and that have one. Only variants carry it, so the
-- index keeps the lookup at every quantity short.
ALTER TABLE V_MA_ARTICULOS ADD TalleDefault varchar(10) NULL
GO
CREATE INDEX IX_V_MA_ARTICULOS_TalleDefault ON V_MA_ARTICULOS (TalleDefault)
GO
