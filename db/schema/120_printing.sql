-- The print work tables: the rows of the vouchers a workstation prints (one row per printed line
-- or block) and their QR and logo pictures, keyed by the workstation (Usuario = ClaveEstacion).
-- The report layouts read them; every print deletes and rewrites its workstation's rows.
CREATE TABLE Aux_MV_Cpte (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Usuario varchar(50) NOT NULL,
  TC varchar(4) NULL,
  IdComprobante varchar(13) NULL,
  IdComplemento int NULL,
  Tipo varchar(4) NULL,
  -- A section title, or all the lot numbers of a voucher ("ZZ"): no fixed length.
  Seccion text NULL,
  Columna1 varchar(255) NULL,
  -- A task's rich-text description, an article's whole description.
  Columna2 text NULL,
  Columna3 varchar(255) NULL,
  Columna4 varchar(255) NULL,
  Columna5 varchar(255) NULL,
  Columna6 varchar(255) NULL,
  Columna7 varchar(255) NULL,
  Columna8 varchar(255) NULL,
  -- The serial numbers of a line.
  Columna9 text NULL,
  Columna10 varchar(255) NULL,
  Columna11 varchar(255) NULL,
  Columna12 varchar(255) NULL,
  Columna13 varchar(255) NULL,
  Columna14 varchar(255) NULL,
  Columna15 varchar(255) NULL,
  Columna16 varchar(255) NULL,
  COLUMNA17 varchar(255) NULL,
  CANTIDAD_ORIGEN float NULL,
  Encabezado text NULL,
  PieDePagina text NULL,
  FormaDePago varchar(250) NULL,
  IMPORTEENLETRAS varchar(500) NULL,
  -- The article of an article row: the copies printed per article category select on it.
  IDARTICULO varchar(25) NULL
)
GO
CREATE INDEX IX_Aux_MV_Cpte_Comprobante ON Aux_MV_Cpte (Usuario, TC, IdComprobante, IdComplemento)
GO

-- One row per voucher printed: the logo position ("IZ", "CE", "NO") and three pictures. ID only
-- keys the row for the updatable recordset that writes the pictures.
CREATE TABLE Aux_MV_CpteQR (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Usuario varchar(50) NOT NULL,
  TC varchar(4) NULL,
  IdComprobante varchar(13) NULL,
  muestra_logo varchar(2) NULL,
  QR_AFIP image NULL,
  IMG_AFIP image NULL,
  LOGO_EMPRESA image NULL
)
GO
CREATE INDEX IX_Aux_MV_CpteQR_Comprobante ON Aux_MV_CpteQR (Usuario, TC, IdComprobante)
GO

-- The trip date of an other-concept line (observation rows of kind "OC"); its trip number
-- (NroViaje) comes with the stored voucher loading (190_stored_voucher_loading.sql).
ALTER TABLE V_MV_CPTE_OBSERV ADD fechavj datetime NULL
GO

-- The report files: a report name (or a workstation's own name for it, "machine|user|report"),
-- its file and the files of copies 2 to 4.
CREATE TABLE TA_REPORTES (
  NOMBRE varchar(200) NOT NULL,
  Archivo varchar(255) NULL,
  Archivo2 varchar(255) NULL,
  Archivo3 varchar(255) NULL,
  Archivo4 varchar(255) NULL
)
GO
CREATE INDEX IX_TA_REPORTES_NOMBRE ON TA_REPORTES (NOMBRE)
GO

-- The folder of a business unit's own forms (its delivery note "RM-R.rpt", its electronic forms).
ALTER TABLE v_ta_unidadNegocio ADD ruta_reporte varchar(255) NULL
GO
