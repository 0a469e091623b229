-- What the voucher form shows of the current article and what it groups lines by: the rubros
-- and the article types (brands). The article names its type in idTipo and carries the
-- supplier's code in CodigoArtProveedor (both added with the lookup codes).
CREATE TABLE V_ta_Rubros (
  IdRubro varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(100) NULL
)
GO
CREATE TABLE V_TA_TIPOARTICULO (
  IdTipo varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(100) NULL
)
GO
CREATE INDEX IX_V_TA_TIPOARTICULO_Descripcion ON V_TA_TIPOARTICULO (Descripcion)
GO
