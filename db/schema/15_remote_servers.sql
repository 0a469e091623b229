-- One row per point of sale: its database and whether the last attempt reached it; the
-- family's master-data programs mark what is pending for it.
CREATE TABLE V_TA_TPV (
  Codigo varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL,
  Server varchar(100) NULL,
  Dbname varchar(255) NULL,
  Usuario varchar(50) NULL,
  Password varchar(255) NULL,
  INTERNET int NULL DEFAULT 0,
  BAJA int NULL DEFAULT 0,
  CONECTADO int NULL DEFAULT 0,
  ULTIMA_DETECCION datetime NULL,
  PEND_CLIENTES int NULL DEFAULT 0,
  PEND_PROVEEDORES int NULL DEFAULT 0,
  PEND_TABLAS int NULL DEFAULT 0,
  PEND_ARTICULOS int NULL DEFAULT 0,
  PEND_PRECIOS int NULL DEFAULT 0
)
GO
