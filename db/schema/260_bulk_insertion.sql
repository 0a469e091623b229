-- Bulk insertion of article lines: the filter and category columns of the priced article view,
-- the per-deposit stock views of deposits that keep their own minimums, the day's stock
-- movements, the order lines still pending and the order-form templates.
ALTER TABLE VT_MA_PRECIOS_ARTICULOS ADD IdFamilia varchar(15) NULL
GO
ALTER TABLE VT_MA_PRECIOS_ARTICULOS ADD IdTipo varchar(4) NULL
GO
ALTER TABLE VT_MA_PRECIOS_ARTICULOS ADD RUBRO varchar(4) NULL
GO
ALTER TABLE VT_MA_PRECIOS_ARTICULOS ADD EnComodato bit NULL
GO
-- Daily stock movements by deposit (sales are negative).
CREATE TABLE STK_MOVDIARIO1 (
  FECHA varchar(10) NOT NULL,
  IDDEPOSITO varchar(4) NOT NULL,
  IDARTICULO varchar(25) NOT NULL,
  Cantidad money NULL,
  PRIMARY KEY (FECHA, IDDEPOSITO, IDARTICULO)
)
GO
-- Order lines still pending, with the deposit they are for.
CREATE TABLE MV_NP_PENDIENTES (
  IDCOMPROBANTE varchar(20) NOT NULL,
  IDARTICULO varchar(25) NOT NULL,
  IDDEPOSITO varchar(4) NOT NULL,
  PENDIENTE money NULL,
  PRIMARY KEY (IDCOMPROBANTE, IDARTICULO, IDDEPOSITO)
)
GO
CREATE INDEX IX_MV_NP_PENDIENTES_Articulo ON MV_NP_PENDIENTES (IDARTICULO, IDDEPOSITO)
GO
CREATE VIEW VT_V_MV_Insumos_NPPend_ConDep AS
SELECT IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, PENDIENTE FROM MV_NP_PENDIENTES
GO
-- The articles of a deposit with its own minimums: stock and minimum side by side.
CREATE VIEW STK_MA_ARTICULOS_DEPOSITOS_MM AS
SELECT M.iddeposito AS IDDEPOSITO, A.IDARTICULO AS IDARTICULO, A.IdFamilia AS IDFAMILIA, A.DESCRIPCION AS Descripcion,
       A.idTipo AS IdTipo, A.CuentaProveedor AS CUENTAPROVEEDOR, A.idRubro AS IdRubro, A.EnComodato AS EnComodato,
       ISNULL(S.Stock, 0) AS STOCK, ISNULL(M.Minimo, 0) AS MINIMO
FROM V_TA_DEPOSITO_MM M
INNER JOIN V_MA_ARTICULOS A ON A.IDARTICULO = M.idarticulo
LEFT JOIN STK_MA_ARTICULOS S ON S.IDARTICULO = M.idarticulo AND S.Deposito = M.iddeposito
GO
CREATE VIEW STK_MA_PRECIOS_DEPOSITOS_MM AS
SELECT D.IDDEPOSITO, D.IDARTICULO, D.IDFAMILIA, D.Descripcion, D.IdTipo, D.CUENTAPROVEEDOR, D.IdRubro, D.EnComodato,
       D.STOCK, D.MINIMO, P.IDLISTA AS IDLISTA, P.TIPOLISTA AS TIPOLISTA
FROM STK_MA_ARTICULOS_DEPOSITOS_MM D
INNER JOIN V_MA_PRECIOS P ON P.IDARTICULO = D.IDARTICULO
GO
-- Order-form templates: one row per article of a template.
CREATE TABLE V_MV_FORMPEDIDOS (
  IdFormPedido int NOT NULL,
  IdArticulo varchar(25) NOT NULL,
  Cantidad money NULL,
  FechaCarga datetime NULL,
  DepositoLocal varchar(4) NULL,
  DepositoCD varchar(4) NULL,
  IdLista varchar(4) NULL,
  Observaciones varchar(100) NULL,
  TituloPrimerFiltro varchar(50) NULL,
  PrimerFiltro varchar(50) NULL,
  PRIMARY KEY (IdFormPedido, IdArticulo)
)
GO
