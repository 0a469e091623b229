-- The article search window: its article views over the master tables, the article and price
-- columns it reads, and what the selection grid's row fill reads.

-- Purchase suspension, the last cost's date and the percentage-based inputs flag.
ALTER TABLE V_MA_ARTICULOS ADD SUSPENDIDOC bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD fhultimocosto datetime NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD InsumosPorPorcentaje bit NULL
GO
CREATE INDEX IX_V_MA_ARTICULOS_idRubro ON V_MA_ARTICULOS (idRubro, idTipo)
GO
CREATE INDEX IX_V_MA_ARTICULOS_IdFamilia ON V_MA_ARTICULOS (IdFamilia)
GO

-- A list's eight prices (PRECIO4 and CONIVA come with the quick entry).
ALTER TABLE V_MA_PRECIOS ADD PRECIO1 money NULL
GO
ALTER TABLE V_MA_PRECIOS ADD PRECIO2 money NULL
GO
ALTER TABLE V_MA_PRECIOS ADD PRECIO3 money NULL
GO
ALTER TABLE V_MA_PRECIOS ADD PRECIO5 money NULL
GO
ALTER TABLE V_MA_PRECIOS ADD PRECIO6 money NULL
GO
ALTER TABLE V_MA_PRECIOS ADD PRECIO7 money NULL
GO
ALTER TABLE V_MA_PRECIOS ADD PRECIO8 money NULL
GO
CREATE INDEX IX_V_MA_PRECIOS_Articulo ON V_MA_PRECIOS (IDARTICULO, IDLISTA)
GO

-- One row per article with the descriptions of its brand, category, family and supplier. The
-- suspension flags read 0 when null, so that an article without them is listed. The article's
-- own unit and its stock in that unit over every warehouse come last: the search lists its rows
-- with their stock in one statement (a balance row without a quantity counts 0, as before).
CREATE VIEW VT_RubroTipoArtDesc AS
SELECT a.IDARTICULO AS IdArticulo, a.DESCRIPCION AS Descripcion, a.Presentacion AS Presentacion,
       a.idTipo AS idTipo, t.Descripcion AS DescrTipo, a.idRubro AS idRubro, r.Descripcion AS DescrRubros,
       a.IdFamilia AS IdFamilia, f.DESCRIPCION AS DescrFamilia, a.CuentaProveedor AS CuentaProveedor,
       p.NOMBRE AS NombreProveedor, a.CuentaProveedor AS Proveedor, a.CodigoArtProveedor AS CodigoArtProveedor,
       a.codigobarra AS codigobarra, a.fhultimocosto AS fhultimocosto, a.COSTO AS Costo,
       a.PRECIO1 AS Precio1, a.PRECIO2 AS Precio2, a.PRECIO3 AS Precio3, a.PRECIO4 AS Precio4,
       a.PRECIO5 AS Precio5, a.PRECIO6 AS Precio6, a.PRECIO7 AS Precio7, a.PRECIO8 AS Precio8,
       ISNULL(a.SUSPENDIDO, 0) AS suspendido, ISNULL(a.SUSPENDIDOV, 0) AS suspendidov,
       ISNULL(a.SUSPENDIDOC, 0) AS suspendidoc, a.IDUNIDAD AS IdUnidadArticulo,
       (SELECT SUM(ISNULL(s.STOCK, 0)) FROM STK_SALDOS_UNIDADES s WHERE s.IDARTICULO = a.IDARTICULO AND s.EQUIVALENCIA = a.IDUNIDAD) AS StockArticulo
FROM V_MA_ARTICULOS a
LEFT JOIN V_TA_TIPOARTICULO t ON t.IdTipo = a.idTipo
LEFT JOIN V_ta_Rubros r ON r.IdRubro = a.idRubro
LEFT JOIN V_TA_FAMILIAS f ON f.IDFAMILIA = a.IdFamilia
LEFT JOIN MA_CUENTAS p ON p.CODIGO = a.CuentaProveedor
GO

-- The same rows with the supplier's company name, for the purchase price lists.
CREATE VIEW V_ConsDeRubroTipoProvArt AS
SELECT v.*, c.RAZON_SOCIAL AS Razon_Social
FROM VT_RubroTipoArtDesc v
LEFT JOIN MA_CUENTAS c ON c.CODIGO = v.Proveedor
GO

-- The category tree's rows: every category and brand pair the articles use.
CREATE VIEW VT_RubroTipoDescripciones AS
SELECT DISTINCT idRubro AS IDRubro, DescrRubros, idTipo AS IdTipo, DescrTipo
FROM VT_RubroTipoArtDesc
GO

-- The same with the family and the supplier, for the purchase price lists.
CREATE VIEW V_ConsultaDeRubroTipoProveedor AS
SELECT DISTINCT idRubro AS IDRubro, DescrRubros, idTipo AS IdTipo, DescrTipo, IdFamilia AS idfamilia,
       Proveedor, Razon_Social AS razon_social
FROM V_ConsDeRubroTipoProvArt
GO

-- What the detail panel shows of an article and of its supplier.
ALTER TABLE V_MA_ARTICULOS ADD notas varchar(2000) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD Observaciones varchar(2000) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD ubicacion_habitual varchar(50) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD ProveedorCompartido bit NULL
GO

-- Pairs of articles that stand for one another, either way round.
CREATE TABLE b_articulos_equivalencias (
  IdArticulo1 varchar(25) NOT NULL,
  IdArticulo2 varchar(25) NOT NULL,
  CONSTRAINT PK_b_articulos_equivalencias PRIMARY KEY (IdArticulo1, IdArticulo2)
)
GO
CREATE INDEX IX_b_articulos_equivalencias_2 ON b_articulos_equivalencias (IdArticulo2, IdArticulo1)
GO

-- Saved article lists: a header per list and its article lines, in the order written.
CREATE TABLE V_CPTES_MODELO_CAB (
  IdCpteModelo smallint NOT NULL PRIMARY KEY,
  nombre varchar(50) NULL,
  DETALLE varchar(50) NULL,
  TCDefault varchar(4) NULL,
  DepositoOrigen varchar(4) NULL,
  DepositoDestino varchar(4) NULL,
  IdMotivoStock varchar(4) NULL,
  AnclarAlMenu varchar(1) NULL
)
GO
CREATE INDEX IX_V_CPTES_MODELO_CAB_nombre ON V_CPTES_MODELO_CAB (nombre)
GO
CREATE TABLE V_CPTES_MODELO_DET (
  Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  IdCpteModelo smallint NOT NULL,
  IdArticulo varchar(25) NOT NULL,
  Cantidad money NULL,
  IdUnidad varchar(4) NULL
)
GO
CREATE INDEX IX_V_CPTES_MODELO_DET_Modelo ON V_CPTES_MODELO_DET (IdCpteModelo, Id)
GO

-- Purchase requests made from the article search: a header numbered point of sale + eight
-- digits + "X" and its lines.
CREATE TABLE SOLICITUDCPRA (
  NROSOLICITUD varchar(13) NOT NULL PRIMARY KEY,
  FECHACARGA datetime NULL,
  FECHACOMPROMETIDO datetime NULL,
  USUARIO varchar(50) NULL,
  COMENTARIO varchar(50) NULL,
  PROVEEDORSUG varchar(15) NULL,
  UNEGOCIO varchar(4) NULL,
  Modo varchar(20) NULL
)
GO
CREATE TABLE SOLICITUDCPRADET (
  NROSOLICITUD varchar(13) NOT NULL,
  SECUENCIA int NOT NULL,
  IDARTICULO varchar(25) NOT NULL,
  DESCRIPCION varchar(100) NULL,
  UNIMED varchar(4) NULL,
  CANTIDAD money NULL,
  ESTADO int NULL,
  USUARIO varchar(50) NULL,
  CLIENTE varchar(15) NULL,
  OT varchar(13) NULL,
  PRECIO money NULL,
  CONSTRAINT PK_SOLICITUDCPRADET PRIMARY KEY (NROSOLICITUD, SECUENCIA)
)
GO
