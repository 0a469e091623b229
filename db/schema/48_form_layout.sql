-- Each operator's window layout: one row per control property (control values, grid widths,
-- the window's place and size). The six key columns are stored fitted to their widths; the
-- restore reads the rows of one key in id order. USUARIO empty: rows shared by all operators.
CREATE TABLE TA_CONFIG_FORM (
  FORMULARIO varchar(100) NULL,
  USUARIO varchar(50) NULL,
  TIPOOBJETO varchar(50) NULL,
  NOMBRE varchar(50) NULL,
  PROPIEDAD varchar(50) NULL,
  DATAFIELD varchar(50) NULL,
  VALOR varchar(8000) NULL,
  id int IDENTITY(1,1) NOT NULL PRIMARY KEY
)
GO

CREATE INDEX IX_TA_CONFIG_FORM_CLAVE ON TA_CONFIG_FORM (FORMULARIO, USUARIO, NOMBRE)
GO
