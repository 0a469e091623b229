-- The lookup dialogs: stock shortages reported from the list, warehouse positions and cost
-- centres of the tree lookups, the code tables with default lookups, technicians, the article
-- stock list and the article view the lookups read. Every view here must stay valid: SQLite
-- refuses any ALTER TABLE ... DROP COLUMN while a view of the schema does not compile.

-- Stock shortages reported with F12 from an article lookup; every column is written as text.
CREATE TABLE V_MV_FALTANTES (
  FechaHora varchar(30) NULL,
  IdArticulo varchar(25) NULL,
  Descripcion varchar(100) NULL,
  Usuario varchar(50) NULL
)
GO

-- Warehouse positions, coded by prefix (a position's code begins with its parent's).
CREATE TABLE MA_POSICIONES (
  IDPOSICION varchar(20) NOT NULL PRIMARY KEY,
  DESCRIPCION varchar(50) NULL
)
GO

-- Cost centres, coded by prefix like the accounts.
CREATE TABLE TA_CCOSTO (
  CODIGO varchar(15) NOT NULL PRIMARY KEY,
  DESCRIPCION varchar(50) NULL
)
GO

CREATE TABLE V_TA_Unidad (
  IdUnidad varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL
)
GO

CREATE TABLE V_TA_STATUS (
  CodigoEstado varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL,
  Tipo varchar(4) NULL
)
GO

CREATE TABLE V_TA_TECNICOS (
  IDTECNICO varchar(4) NOT NULL PRIMARY KEY,
  NOMBRE varchar(50) NULL
)
GO

-- The article master's picture and the voucher kinds an article may be sold on.
ALTER TABLE V_MA_ARTICULOS ADD RutaImagen varchar(255) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD HABILITADOPARA varchar(10) NULL
GO

-- The article lookups read the master through this view.
CREATE VIEW VT_MA_ARTICULOS AS SELECT * FROM V_MA_ARTICULOS
GO

-- Articles with their stock per warehouse, one row per article and warehouse. A server
-- installation shares the family's view of this name; the embedded database keeps the rows.
CREATE TABLE STK_MA_ARTICULOS (
  IDARTICULO varchar(25) NOT NULL,
  Deposito varchar(4) NOT NULL,
  DESCRIPCION varchar(100) NULL,
  Stock money NULL,
  PuntoPedido money NULL,
  SUSPENDIDO bit NULL,
  PRECIO money NULL,
  RutaImagen varchar(255) NULL,
  CONSTRAINT PK_STK_MA_ARTICULOS PRIMARY KEY (IDARTICULO, Deposito)
)
GO

-- The unit column the default warehouse lookup lists.
ALTER TABLE V_TA_DEPOSITO ADD Unidad varchar(4) NULL
GO
